#pragma once

// The camera channel's transport: each camera operation is one HTTP/1.1 POST over TLS to the
// host's camera endpoint, answered by one sealed acknowledgement. Runs on the thread
// "Camera Upload" with up to six keep-alive connections, pins the host's certificate on every
// operation, presents the client identity, writes its requests and parses its replies itself
// and accepts only a narrow, bounded reply format.

#include "camera_wire.h"

#include <QByteArray>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class RequestCancellation;

namespace camera_upload {

// The host's camera channel of one session; immutable once published and shared by pointer.
// Its keys wipe themselves when the last holder lets go.
struct Connection
{
    QUrl endpoint;               // https, path "/api/camera/v1", no query or fragment
    QSslCertificate certificate; // the host's pinned certificate
    QSslConfiguration identity;  // client certificate and key
    kvt_camera::keys keys;
    std::uint32_t modes = 1;     // mode mask the host offers
    std::uint32_t window = 1;    // operations allowed in flight
    std::uint32_t codecs = 1;    // codec mask the host accepts
};

// The outcome of one operation.
struct Result
{
    bool ok = false;
    QString message; // a complete user-facing sentence, or empty
    kvt_camera::status status = kvt_camera::status::invalid;
    std::uint64_t sequence = 0; // the request's sequence where known
    bool authenticated = false; // comes from a decrypted acknowledgement
};

using Completion = std::function<void(const Result&)>;

// The result of a verified acknowledgement of the given status for an operation.
Result classify(int operation, std::uint64_t sequence, unsigned char status);

// The generic transport failure text.
QString uploadFailedText();

// The head of an acknowledgement (without its blank line), as the channel accepts it: status
// line "HTTP/1.1 200" or "HTTP/1.1 429", one decimal Content-Length (an acknowledgement of 200
// is exactly a sealed reply long), no Transfer-Encoding.
struct ReplyHead
{
    bool ok = false;
    int http = 0;
    int contentLength = -1;
    bool closeAfter = false;  // "Connection: close"
};
ReplyHead parseReplyHead(const QByteArray& head, int maxBody);

// One kept-alive TLS connection carrying one operation at a time.
class UploadSocket : public QObject
{
    Q_OBJECT

public:
    static constexpr int k_ReadBuffer = 8450;
    static constexpr int k_MaxAnswer = 8449;
    static constexpr int k_MaxHead = 8192;
    static constexpr int k_MaxBody = 257;
    static constexpr int k_DeadlineMs = 1500;
    static constexpr int k_CancellationMs = 10;

    // `deadlineMs` bounds each operation from send to finish, connecting included.
    explicit UploadSocket(int deadlineMs = k_DeadlineMs, QObject* parent = nullptr);
    ~UploadSocket() override;
    UploadSocket(const UploadSocket&) = delete;
    UploadSocket& operator=(const UploadSocket&) = delete;

    // Starts one operation on this idle socket; the completion is called exactly once.
    void send(std::shared_ptr<const Connection> connection, std::uint64_t sequence, int operation,
              QByteArray envelope, std::shared_ptr<RequestCancellation> shutdown,
              Completion completion);
    bool busy() const { return static_cast<bool>(completion); }

private:
    void finish(const Result& result, bool reusable);
    void failed();
    void write();
    void read();
    bool parseHead(int end);

    QSslSocket socket;
    const int deadlineMs;
    QTimer deadline;
    QTimer cancellation;
    std::shared_ptr<const Connection> connection;
    std::shared_ptr<RequestCancellation> shutdown;
    QByteArray request;
    QByteArray answer;
    std::uint64_t sequence = 0;
    int operation = 0;
    int contentLength = -1;
    int headerEnd = -1;
    int http = 0;
    bool closeAfter = false;
    Completion completion;
};

// Builds, seals and dispatches operations on up to six sockets; lives on "Camera Upload".
class Uploader : public QObject
{
    Q_OBJECT

public:
    static constexpr int k_Sockets = 6;

    // Tests whose subject is not the deadline give their sockets a longer one.
    explicit Uploader(QObject* parent = nullptr, int deadlineMs = UploadSocket::k_DeadlineMs);

    // Calls the completion on this thread exactly once, with the outcome.
    void send(std::shared_ptr<const Connection> connection, int operation, QByteArray payload,
              std::shared_ptr<RequestCancellation> shutdown, Completion completion);

private:
    const int deadlineMs;
    std::uint64_t sequence = 0;
    std::array<UploadSocket*, k_Sockets> sockets{};
};

} // namespace camera_upload
