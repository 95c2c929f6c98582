#pragma once

// The client's side of the host file-transfer API ("/api/transfer/"): the address, method and
// body of every request, the reply caps, the checks replies must pass and the piece sizes.
// Pure functions; the worker (filetransferworker*.cpp) decides what comes next.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace transfer_protocol {

constexpr qint64 k_MaxExactBytes = 9007199254740991;   // 2^53 - 1
constexpr qint64 k_MaxChunkBytes = 1048576;
constexpr qint64 k_MaxDownloadPiece = 262144;
constexpr qint64 k_SmallReplyCap = 65536;
constexpr qint64 k_LargeReplyCap = 1048576;
constexpr int k_MaxErrorLength = 1024;
// A "root" status_code is a number of at most this many digits (an optional minus sign aside).
constexpr int k_MaxStatusCodeDigits = 10;
// Host texts a job record keeps, measured as they are saved (compact JSON), so that the record
// always stays below the 64 KiB that recovery reads back.
constexpr int k_MaxHostFolderBytes = 4096;   // settings "directory", session "dir" and "saved_as"
constexpr int k_MaxVersionBytes = 1024;      // a listing entry's "version"
constexpr int k_MaxExpectedBytes = 8192;     // a plan reply's "expected"
constexpr int k_ConnectionTimeoutMs = 15000;
constexpr int k_IdleTimeoutMs = 30000;
constexpr int k_FinalizationTimeoutMs = 120000;
// A paced chunk or piece that is not due yet is tried again after at most this long.
constexpr int k_MaxPacingRetryMs = 250;

enum class Method { Get, Post };

// One request of the API. action is empty for the settings request (upload false) and the older
// single upload (upload true).
struct Request
{
    Method method = Method::Get;
    QString path;
    QString query;           // encoded, without "?"
    QByteArray contentType;  // empty: no Content-Type (settings request)
};

// Parameters a request's path and query are built from.
struct RequestParams
{
    QString name;            // older upload: the file name
    QString sessionId;       // status, chunk, complete, cancel, read, release
    QString requestId;       // lookup
    qint64 offset = 0;       // chunk, read, browse, manifest
    qint64 count = 0;        // read
    QString browsePath;      // browse, manifest
};

// Null path when the action is unknown.
Request buildRequest(bool upload, const QString& action, const RequestParams& params);

QUrl requestUrl(const QVariantMap& target, const Request& request);

// 1 MiB for "browse", "manifest" and "read", else 64 KiB.
qint64 replyCap(const QString& action);

bool isGetAction(const QString& action);

// Body of "create" and "plan". details: the job's details (name, conflict, group_id, kind,
// relative_path, group_name, approved, expected).
QByteArray sessionRequestBody(const QString& requestId, const QString& name, qint64 bytes,
                              const QByteArray& sha256, const QVariantMap& details);

// Body of "download".
QByteArray downloadRequestBody(const QString& requestId, const QString& sessionId,
                               const QString& path, const QString& version);

// The "error" text of a JSON reply: its first 1024 characters without control characters
// (CorvantisApiHelpers::keptText); a null string when there is none.
QString jsonError(const QByteArray& body);

// An unparsable body or one that is no object counts as empty.
QJsonObject parseObject(const QByteArray& body);

// The first element of an XML body, when it is "root": its "status_code" and "status_message".
struct XmlStatus
{
    bool present = false;   // the body's first element is "root" with a status_code
    QString code;           // empty unless it is a short run of digits (see k_MaxStatusCodeDigits)
    QString message;        // the first 1024 characters, without control characters
};
XmlStatus xmlStatus(const QByteArray& body);

// The settings request found no transfer API: HTTP 404, or 200 with a "root" status_code 404.
bool isMissingApi(int httpStatus, const XmlStatus& xml);
// A "root" status_code that is a number other than 200.
bool isXmlRejection(const XmlStatus& xml);

// The value's compact JSON form takes at most limit bytes (a string's quotes not counted).
bool fitsSaved(const QJsonValue& value, int limit);

bool isSessionId(const QJsonValue& value);
bool isDigest(const QJsonValue& value);
// An integer number within [low, high].
bool isInteger(const QJsonValue& value, qint64 low, qint64 high);
bool isNumber(const QJsonValue& value, double expected);

// Strict standard base64 (the alphabet only, padded to a multiple of four); false for anything
// else, an empty text included.
bool decodeBase64Strict(const QString& text, QByteArray* out);

// A "read" reply's piece: exactly the one asked for (offset and size) and matching its own
// "chunk_sha256". False, with piece untouched or partly filled, for anything else.
bool readPiece(const QJsonObject& object, qint64 offset, qint64 size, QByteArray* piece);

// Hex SHA-256 of empty content.
QByteArray emptyDigest();

// The upload chunk: the smaller of the host's limit, the bytes left and, with a positive rate,
// a quarter second's worth (1 below 8 B/s).
qint64 uploadChunkLimit(qint64 rate, qint64 chunkLimit);
qint64 uploadChunkSize(qint64 rate, qint64 chunkLimit, qint64 remaining);
// The download "read" count.
qint64 downloadPieceSize(qint64 rate, qint64 remaining);
// Burst of the older upload's token bucket.
double uploadBurst(qint64 rate);

// Time the host may take to finish a whole file ("complete", "download").
int finalizationTimeoutMs(qint64 size);

// Percent-encoding of names and paths in queries (letters, digits, "-._~" stay).
QString encodeQueryValue(const QString& value);

} // namespace transfer_protocol
