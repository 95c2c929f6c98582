/*
 * Turns action names into requests of the host's transfer API and judges the replies, keeping no
 * state from one call to the next. A caller gets a Request from buildRequest, makes it an address
 * with requestUrl, and passes the reply body through the JSON or XML readers and the value checks
 * before using it. The type checks take a raw QJsonValue, so a missing key, which reads as
 * undefined, fails them without a test of its own. The functions at the end derive chunk sizes,
 * the burst and the finishing time from a rate or a file size.
 */
#include "transferprotocol.h"

#include "service/corvantisapihelpers.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

namespace transfer_protocol {

namespace {

const QString k_SessionPrefix = QStringLiteral("/api/transfer/v2/");

QString number(qint64 value)
{
    return QString::number(value);
}

} // namespace

// Works on UTF-8 bytes, so "é" becomes "%C3%A9". "&", "=" and "+" are escaped too, so a name
// cannot end its own parameter or start another one.
QString encodeQueryValue(const QString& value)
{
    return QString::fromLatin1(value.toUtf8().toPercentEncoding());
}

// Method::Get is the default, so only the POST branches set a method. The session id enters the
// path unencoded, which suits the 32 hex digits that isSessionId accepts.
Request buildRequest(bool upload, const QString& action, const RequestParams& p)
{
    Request r;
    if (action.isEmpty()) {
        // The upload flag counts only here, with an empty action; a named action ignores it.
        if (upload) {
            r.method = Method::Post;
            r.path = QStringLiteral("/api/transfer/upload");
            r.query = QStringLiteral("name=") + encodeQueryValue(p.name);
            r.contentType = "application/octet-stream";
        }
        else {
            // contentType stays empty on this branch, which is how the settings request goes out
            // without a Content-Type.
            r.path = QStringLiteral("/api/transfer/capabilities");
        }
        return r;
    }

    // Preset for every named action, the GET ones included; only the three with a JSON body
    // replace it.
    r.contentType = "application/octet-stream";
    const QString session = k_SessionPrefix + p.sessionId;
    if (action == QLatin1String("create") || action == QLatin1String("plan") ||
        action == QLatin1String("download")) {
        r.method = Method::Post;
        r.path = k_SessionPrefix + action;
        r.contentType = "application/json";
    }
    else if (action == QLatin1String("lookup")) {
        r.path = k_SessionPrefix + action;
        r.query = QStringLiteral("request_id=") + encodeQueryValue(p.requestId);
    }
    else if (action == QLatin1String("status")) {
        r.path = session;
    }
    else if (action == QLatin1String("chunk")) {
        r.method = Method::Post;
        r.path = session + QStringLiteral("/chunk");
        r.query = QStringLiteral("offset=") + number(p.offset);
    }
    else if (action == QLatin1String("complete") || action == QLatin1String("cancel") ||
             action == QLatin1String("release")) {
        r.method = Method::Post;
        r.path = session + QLatin1Char('/') + action;
    }
    else if (action == QLatin1String("browse") || action == QLatin1String("manifest")) {
        // A path of "/a b" with offset 200 gives "path=%2Fa%20b&offset=200".
        r.path = k_SessionPrefix + action;
        r.query = QStringLiteral("path=") + encodeQueryValue(p.browsePath) + QStringLiteral("&offset=") +
                  number(p.offset);
    }
    else if (action == QLatin1String("read")) {
        r.path = session + QStringLiteral("/read");
        r.query = QStringLiteral("offset=") + number(p.offset) + QStringLiteral("&count=") + number(p.count);
    }
    else {
        // A fresh Request instead of r, which already carries a content type; the null path is
        // what tells the caller that the action is unknown.
        return {};
    }
    return r;
}

QUrl requestUrl(const QVariantMap& target, const Request& request)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(target.value(QStringLiteral("address")).toString());
    url.setPort(target.value(QStringLiteral("port")).toInt());
    url.setPath(request.path);
    if (!request.query.isEmpty()) {
        // The query is already percent-encoded, so it is taken as it stands; tolerant parsing
        // would try to repair it.
        url.setQuery(request.query, QUrl::StrictMode);
    }
    return url;
}

qint64 replyCap(const QString& action)
{
    return action == QLatin1String("browse") || action == QLatin1String("manifest") || action == QLatin1String("read")
               ? k_LargeReplyCap
               : k_SmallReplyCap;
}

// Must name the same actions that buildRequest leaves at Method::Get. The empty action gives
// false, although the settings request is a GET as well.
bool isGetAction(const QString& action)
{
    return action == QLatin1String("status") || action == QLatin1String("lookup") ||
           action == QLatin1String("browse") || action == QLatin1String("manifest") ||
           action == QLatin1String("read");
}

QByteArray sessionRequestBody(const QString& requestId, const QString& name, qint64 bytes,
                              const QByteArray& sha256, const QVariantMap& details)
{
    QJsonObject body;
    body.insert(QStringLiteral("request_id"), requestId);
    body.insert(QStringLiteral("name"), name);
    // JSON numbers are doubles here, exact for whole numbers up to k_MaxExactBytes; a larger size
    // could be rounded.
    body.insert(QStringLiteral("bytes"), double(bytes));
    body.insert(QStringLiteral("sha256"), QString::fromLatin1(sha256));
    const QString conflict = details.value(QStringLiteral("conflict")).toString();
    body.insert(QStringLiteral("conflict"), conflict.isEmpty() ? QStringLiteral("keep-both") : conflict);
    // "expected" goes out only with an approval and a valid value; otherwise the key is left out
    // instead of being sent as null.
    if (details.value(QStringLiteral("approved")).toBool() && details.contains(QStringLiteral("expected")) &&
        details.value(QStringLiteral("expected")).isValid()) {
        body.insert(QStringLiteral("expected"), QJsonValue::fromVariant(details.value(QStringLiteral("expected"))));
    }
    // The four group fields travel together: without a group_id none is sent, and with one a
    // missing field is sent as an empty string.
    if (!details.value(QStringLiteral("group_id")).toString().isEmpty()) {
        for (const char* key : { "group_id", "kind", "relative_path", "group_name" }) {
            body.insert(QLatin1String(key), details.value(QLatin1String(key)).toString());
        }
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QByteArray downloadRequestBody(const QString& requestId, const QString& sessionId, const QString& path,
                               const QString& version)
{
    const QJsonObject body { { QStringLiteral("request_id"), requestId },
                             { QStringLiteral("session_id"), sessionId },
                             { QStringLiteral("path"), path },
                             { QStringLiteral("version"), version } };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QString jsonError(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue error = document.object().value(QStringLiteral("error"));
    // A body that does not parse gives an empty object, so the lookup above is harmless and this
    // test sends it back as a null string.
    if (!document.isObject() || !error.isString()) {
        return {};
    }
    return CorvantisApiHelpers::keptText(error.toString().left(k_MaxErrorLength), k_MaxErrorLength);
}

// QJsonDocument holds only an array or an object, so the value is measured inside a one-element
// array and the two brackets are taken off again. The string "abc" is written as ["abc"], 7 bytes,
// and counts as 3. Escapes count as written, so a line feed takes 2.
bool fitsSaved(const QJsonValue& value, int limit)
{
    const QByteArray text = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return text.size() - 2 - (value.isString() ? 2 : 0) <= limit;
}

QJsonObject parseObject(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

// Stops at the first start element, whatever its name, so a "root" further down is ignored and
// markup errors after that tag go unnoticed. An error before it ends the loop with present still
// false.
XmlStatus xmlStatus(const QByteArray& body)
{
    XmlStatus status;
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.name() == QLatin1String("root") && attributes.hasAttribute(QStringLiteral("status_code"))) {
                status.present = true;
                // Anything else is no status code: a number's reader would also take blanks around it.
                static const QRegularExpression s_Code(QRegularExpression::anchoredPattern(
                    QStringLiteral("-?[0-9]{1,%1}").arg(k_MaxStatusCodeDigits)));
                const QString code = attributes.value(QStringLiteral("status_code")).toString();
                // The extra 1 leaves room for a minus sign: "-1234567890" passes, while
                // "12345678901" has the same length but fails the pattern. A refused code stays
                // empty with present true, and then neither isMissingApi nor isXmlRejection reacts
                // to it.
                if (code.size() <= k_MaxStatusCodeDigits + 1 && s_Code.match(code).hasMatch()) {
                    status.code = code;
                }
                const QString message = attributes.value(QStringLiteral("status_message")).toString();
                status.message = CorvantisApiHelpers::keptText(message.left(k_MaxErrorLength), k_MaxErrorLength);
            }
            break;
        }
    }
    return status;
}

bool isMissingApi(int httpStatus, const XmlStatus& xml)
{
    return httpStatus == 404 || (httpStatus == 200 && xml.present && xml.code == QLatin1String("404"));
}

bool isXmlRejection(const XmlStatus& xml)
{
    bool ok = false;
    // Ten digits can exceed a 32-bit int, as 9999999999 does, hence the wider type. An empty code
    // fails the conversion.
    const qlonglong code = xml.code.toLongLong(&ok);
    return xml.present && !xml.code.isEmpty() && ok && code != 200;
}

bool isSessionId(const QJsonValue& value)
{
    // Anchored as a whole: "^...$" would also take a final line feed.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{32}")));
    return value.isString() && pattern.match(value.toString()).hasMatch();
}

// Lower case only, matching what toHex() produces, so accepted digests can be compared as plain
// text.
bool isDigest(const QJsonValue& value)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{64}")));
    return value.isString() && pattern.match(value.toString()).hasMatch();
}

// A number written as 5.0 passes and 5.5 does not. The bounds are compared as doubles, so keep
// them within k_MaxExactBytes.
bool isInteger(const QJsonValue& value, qint64 low, qint64 high)
{
    if (!value.isDouble()) {
        return false;
    }
    const double number = value.toDouble();
    return std::trunc(number) == number && number >= double(low) && number <= double(high);
}

bool isNumber(const QJsonValue& value, double expected)
{
    return value.isDouble() && value.toDouble() == expected;
}

// The order matters: decoding fills piece before its size and hash are checked, so its content
// counts only when the result is true. A missing "chunk_sha256" is undefined and never equals the
// computed text.
bool readPiece(const QJsonObject& object, qint64 offset, qint64 size, QByteArray* piece)
{
    return isNumber(object.value(QStringLiteral("offset")), double(offset)) &&
           decodeBase64Strict(object.value(QStringLiteral("data")).toString(), piece) && size > 0 &&
           piece->size() == size &&
           object.value(QStringLiteral("chunk_sha256")) ==
               QJsonValue(QString::fromLatin1(QCryptographicHash::hash(*piece, QCryptographicHash::Sha256).toHex()));
}

QByteArray emptyDigest()
{
    return QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256).toHex();
}

// A rate of 1000 gives 250 bytes. Below 4 the division would give 0 and the upload would never
// advance, hence the floor of 1.
qint64 uploadChunkLimit(qint64 rate, qint64 chunkLimit)
{
    if (rate <= 0) {
        return chunkLimit;
    }
    return qMin(chunkLimit, rate < 8 ? qint64(1) : rate / 4);
}

qint64 uploadChunkSize(qint64 rate, qint64 chunkLimit, qint64 remaining)
{
    return qMin(uploadChunkLimit(rate, chunkLimit), remaining);
}

// Writes out only on success. "QUI=" decodes to "AB", while "QUI" fails the length test.
bool decodeBase64Strict(const QString& text, QByteArray* out)
{
    const QByteArray bytes = text.toLatin1();
    // The decoder forgives missing padding; the wire form always carries it.
    if (bytes.isEmpty() || text.size() != bytes.size() || bytes.size() % 4 != 0) {
        return false;
    }
    // Without the abort flag the decoder would skip characters outside the alphabet and return
    // data for a damaged text.
    QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(bytes, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        return false;
    }
    *out = std::move(result.decoded);
    return true;
}

qint64 downloadPieceSize(qint64 rate, qint64 remaining)
{
    qint64 piece = k_MaxDownloadPiece;
    if (rate >= 1 && rate < 8) {
        piece = 1;
    }
    else if (rate >= 8 && rate <= 1048579) {
        // 1048579 is the last rate whose quarter, rounded down, is still k_MaxDownloadPiece
        // (262144). Faster rates, and those of 0 or less, keep that maximum.
        piece = rate / 4;
    }
    return qMin(piece, remaining);
}

// Never below 1, since a smaller bucket could not gather a whole byte. The cap of 65536 is reached
// from 262144 B/s on.
double uploadBurst(qint64 rate)
{
    if (rate < 8) {
        return 1;
    }
    return rate <= 262147 ? double(rate / 4) : 65536.0;
}

int finalizationTimeoutMs(qint64 size)
{
    if (size <= 0) {
        return k_FinalizationTimeoutMs;
    }
    // One second more for each full 4 MiB: 1 GiB holds 256 of them and gets 120000 + 256000 =
    // 376000 ms. The sum is kept in 64 bits and clamped before it is narrowed to int.
    const qint64 ms = qint64(k_FinalizationTimeoutMs) + (size / 4194304) * 1000;
    return int(qMin<qint64>(ms, 2147483647));
}

} // namespace transfer_protocol
