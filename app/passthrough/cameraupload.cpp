/*
 * Sends camera operations to the host as sealed HTTPS requests and checks the replies. Uploader
 * numbers and seals an operation and gives it to the first idle UploadSocket. A socket carries one
 * operation at a time, from send through write and read to finish, which hands the Result to the
 * completion, and it keeps its connection for the next operation when the reply allows it. A 200
 * reply counts only if its body opens with the connection's keys and repeats the request's
 * sequence number. A deadline or a cancellation can end the operation earlier.
 */
#include "cameraupload.h"

#include "backend/requestcancellation.h"

#include <QNetworkProxy>

#include <openssl/crypto.h>

namespace camera_upload {

namespace {

const QByteArray k_HeadEnd("\r\n\r\n");

Result localFailure(const QString& message)
{
    Result result;
    result.message = message;
    return result;
}

QString invalidAcknowledgementText()
{
    return QObject::tr("Invalid Host camera acknowledgement.");
}

bool acceptedStatus(int operation, kvt_camera::status value)
{
    using kvt_camera::status;
    if (value == status::ready) {
        return true;
    }
    // A frame the host skipped as stale or throttled still counts as success, so that it does not
    // end the camera; the caller sees it in the status. Operations other than the two uploads are
    // accepted only with ready.
    const bool unit = operation == kvt_camera::op_frame || operation == kvt_camera::op_video_unit;
    if (unit && (value == status::stale || value == status::throttled)) {
        return true;
    }
    return operation == kvt_camera::op_video_unit
        && (value == status::keyframe || value == status::buffered);
}

// The Host header value: the endpoint's host, bracketed when it is an IPv6 literal, and port.
QByteArray hostHeader(const QUrl& endpoint)
{
    QByteArray host = endpoint.host(QUrl::FullyEncoded).toUtf8();
    // Without brackets the colons of the address could not be told from the one before the port.
    if (host.contains(':')) {
        host = '[' + host + ']';
    }
    return host + ':' + QByteArray::number(endpoint.port(443));
}

} // namespace

QString uploadFailedText()
{
    return QObject::tr("Camera upload failed. Check the Linux Host camera setup and connection.");
}

ReplyHead parseReplyHead(const QByteArray& head, int maxBody)
{
    ReplyHead result;
    // Trimming each line removes its carriage return. UploadSocket cuts the head off before the
    // blank line, so an empty line among the headers is refused below.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    bool numeric = false;
    const int code = status.size() >= 2 ? status[1].toInt(&numeric) : 0;
    if (status.size() < 2 || status[0] != "HTTP/1.1" || !numeric || (code != 200 && code != 429)) {
        return result;
    }
    result.http = code;
    bool lengthSeen = false;
    for (qsizetype i = 1; i < lines.size(); i++) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (line.isEmpty() || colon <= 0) {
            return ReplyHead();
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // read finds the end of a reply from Content-Length alone, so a body sent in another
        // framing cannot be followed.
        if (name == "transfer-encoding") {
            return ReplyHead();
        }
        if (name == "connection") {
            result.closeAfter = result.closeAfter || value.toLower().contains("close");
        }
        else if (name == "content-length") {
            // A second length would leave open where the reply ends.
            if (lengthSeen || value.isEmpty()) {
                return ReplyHead();
            }
            // toInt alone would also take a sign, as in +5. Once only digits are left, it still
            // catches a number too large for an int.
            for (char c : value) {
                if (c < '0' || c > '9') {
                    return ReplyHead();
                }
            }
            bool ok = false;
            const int length = value.toInt(&ok);
            if (!ok || length > maxBody) {
                return ReplyHead();
            }
            result.contentLength = length;
            lengthSeen = true;
        }
    }
    // A 200 reply must have exactly the size of a sealed acknowledgement. A 429 may have a body of
    // any length up to maxBody, because read does not look into it.
    result.ok = result.contentLength >= 0 &&
                (result.http != 200 || result.contentLength == int(kvt_camera::reply_size));
    return result;
}

Result classify(int operation, std::uint64_t sequence, unsigned char value)
{
    Result result;
    result.sequence = sequence;
    // Values past the last known status are not cast. The result is returned without authenticated
    // being set, which read turns into a failed upload.
    if (value > static_cast<unsigned char>(kvt_camera::status::buffered)) {
        result.message = uploadFailedText();
        return result;
    }
    result.status = static_cast<kvt_camera::status>(value);
    // Set for refusals too: the pipeline uses it to tell the host's own answer from a broken
    // connection.
    result.authenticated = true;
    if (acceptedStatus(operation, result.status)) {
        result.ok = true;
        return result;
    }
    result.message = result.status == kvt_camera::status::busy
        ? QObject::tr("The Host camera is in use by another session.")
        : QObject::tr("Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.");
    return result;
}

UploadSocket::UploadSocket(int deadlineMs, QObject* parent)
    : QObject(parent), socket(this), deadlineMs(deadlineMs), deadline(this), cancellation(this)
{
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.setReadBufferSize(k_ReadBuffer);
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);

    connect(&socket, &QSslSocket::connected, this, [this] {
        // Turns off Nagle's algorithm, so that the last small piece of a request is not held back.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    });
    connect(&socket, &QSslSocket::encrypted, this, [this] {
        // This is where a new connection sends its request; on a kept one, send calls write
        // directly.
        if (busy()) {
            write();
        }
    });
    connect(&socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        // Errors are ignored only for the pinned certificate, which lets a self-signed one
        // through. With another certificate the handshake fails on its errors and errorOccurred
        // ends the operation.
        if (connection && socket.peerCertificate() == connection->certificate) {
            socket.ignoreSslErrors(errors);
        }
    });
    connect(&socket, &QSslSocket::errorOccurred, this, [this] {
        if (busy()) {
            failed();
        }
    });
    connect(&socket, &QSslSocket::disconnected, this, [this] {
        // A lost connection can raise both errorOccurred and disconnected. The first one ends the
        // operation, and the second then finds nothing to do.
        if (busy()) {
            failed();
        }
    });
    connect(&socket, &QSslSocket::readyRead, this, &UploadSocket::read);
    connect(&deadline, &QTimer::timeout, this, [this] {
        if (busy()) {
            failed();
        }
    });
    connect(&cancellation, &QTimer::timeout, this, [this] {
        // The flag is polled by a timer, so a cancelled operation ends within about one timer
        // period, with an empty Result that carries no message.
        if (busy() && shutdown && shutdown->isCancelled()) {
            finish(Result(), false);
        }
    });
}

UploadSocket::~UploadSocket()
{
    // A socket destroyed while busy drops its completion without calling it.
    completion = nullptr;
    // Disconnected before the abort, so that its signals do not reach an object that is being
    // destroyed.
    socket.disconnect(this);
    socket.abort();
}

void UploadSocket::send(std::shared_ptr<const Connection> conn, std::uint64_t seq, int op,
                        QByteArray envelope, std::shared_ptr<RequestCancellation> flag,
                        Completion done)
{
    const bool kept = socket.isEncrypted() && socket.state() == QAbstractSocket::ConnectedState;
    if (!kept) {
        // Dropped before this operation is armed, so its own signals cannot end the operation.
        socket.abort();
    }

    connection = std::move(conn);
    shutdown = std::move(flag);
    completion = std::move(done);
    sequence = seq;
    operation = op;
    contentLength = -1;
    headerEnd = -1;
    http = 0;
    closeAfter = false;
    answer.clear();

    const QUrl& endpoint = connection->endpoint;
    request = "POST /api/camera/v1 HTTP/1.1\r\nHost: " + hostHeader(endpoint)
        + "\r\nContent-Type: application/octet-stream\r\nCache-Control: no-store\r\nContent-Length: "
        + QByteArray::number(envelope.size()) + "\r\nConnection: keep-alive\r\n\r\n";
    request += envelope;

    // One deadline covers connecting, the handshake, the request and the reply together.
    deadline.start(deadlineMs);
    cancellation.start(k_CancellationMs);

    if (kept) {
        write();
        return;
    }
    socket.setSslConfiguration(connection->identity);
    socket.connectToHostEncrypted(endpoint.host(), quint16(endpoint.port(443)),
                                  QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void UploadSocket::finish(const Result& result, bool reusable)
{
    // The completion is taken out before anything else, so signals raised by abort find no
    // operation to end. It is called last, when this socket is idle again, so it may start the
    // next operation on it.
    Completion done = std::move(completion);
    completion = nullptr;
    deadline.stop();
    cancellation.stop();
    request.clear();
    answer.clear();
    if (!reusable) {
        socket.abort();
    }
    if (done) {
        done(result);
    }
}

void UploadSocket::failed()
{
    finish(localFailure(uploadFailedText()), false);
}

void UploadSocket::write()
{
    // The pin is checked on every operation, on kept-alive connections too.
    if (socket.peerCertificate() != connection->certificate) {
        failed();
        return;
    }
    if (socket.write(request) != request.size()) {
        failed();
        return;
    }
    request.clear();
}


bool UploadSocket::parseHead(int end)
{
    const ReplyHead head = parseReplyHead(answer.left(end), k_MaxBody);
    if (!head.ok) {
        return false;
    }
    http = head.http;
    contentLength = head.contentLength;
    closeAfter = closeAfter || head.closeAfter;
    return true;
}

void UploadSocket::read()
{
    if (!busy()) {
        // Nothing was asked on this connection: whatever arrives is not trusted.
        socket.readAll();
        socket.abort();
        return;
    }
    answer += socket.readAll();
    if (answer.size() > k_MaxAnswer) {
        failed();
        return;
    }
    if (headerEnd < 0) {
        // A reply can arrive in pieces, so each call appends and looks again. headerEnd is set
        // once the head is parsed, which keeps later calls from parsing it a second time.
        const qsizetype end = answer.indexOf(k_HeadEnd);
        if (end < 0) {
            if (answer.size() > k_MaxHead) {
                failed();
            }
            return;
        }
        if (end > k_MaxHead || !parseHead(int(end))) {
            failed();
            return;
        }
        headerEnd = int(end) + int(k_HeadEnd.size());
    }

    // With the blank line found at 120, the body starts at 124, and a content length of 60 makes
    // 184 bytes in all. With fewer, the next readyRead continues; more than that ends the
    // operation, since one request has one reply.
    const qsizetype complete = qsizetype(headerEnd) + contentLength;
    if (answer.size() < complete) {
        return;
    }
    if (answer.size() > complete || (shutdown && shutdown->isCancelled())) {
        finish(Result(), false);
        return;
    }

    // The body of a 429 is not opened, so authenticated is not set here. It is taken as a
    // throttled frame for the two upload operations; for any other it is a failure.
    if (http == 429) {
        if (operation == kvt_camera::op_frame || operation == kvt_camera::op_video_unit) {
            Result throttled;
            throttled.ok = true;
            throttled.status = kvt_camera::status::throttled;
            throttled.sequence = sequence;
            finish(throttled, !closeAfter);
        }
        else {
            finish(localFailure(invalidAcknowledgementText()), false);
        }
        return;
    }

    kvt_camera::bytes plaintext;
    const QByteArray body = answer.mid(headerEnd);
    // The flag tells the directions apart: replies are opened with true, while Uploader::send
    // seals with false. The plaintext is 8 bytes of sequence and 1 status byte, and the sequence
    // must match so that the reply to another request is not taken for this one.
    if (!kvt_camera::open(connection->keys, true, kvt_camera::view(body), plaintext)
        || plaintext.size() != 9 || kvt_camera::sequence(plaintext) != sequence) {
        finish(localFailure(invalidAcknowledgementText()), false);
        return;
    }
    const Result result = classify(operation, sequence, plaintext[8]);
    if (!result.authenticated) {
        failed();
        return;
    }
    finish(result, !closeAfter);
}

Uploader::Uploader(QObject* parent, int deadlineMs) : QObject(parent), deadlineMs(deadlineMs) {}

void Uploader::send(std::shared_ptr<const Connection> connection, int operation,
                    QByteArray payload, std::shared_ptr<RequestCancellation> shutdown,
                    Completion completion)
{
    // The completion runs inside send here, as it does when no socket is free or sealing fails, so
    // a caller must be ready for it before send returns.
    if (shutdown && shutdown->isCancelled()) {
        completion(Result());
        return;
    }
    // The number is used up even if the operation then fails, so a later request does not carry it
    // again.
    const std::uint64_t current = ++sequence;
    try {
        // Layout: 8 bytes of sequence, 1 byte of operation, then the payload. An empty payload
        // gives 9 bytes.
        kvt_camera::bytes plaintext;
        plaintext.reserve(9 + std::size_t(payload.size()));
        kvt_camera::sequence(plaintext, current);
        plaintext.push_back(static_cast<unsigned char>(operation));
        plaintext.insert(plaintext.end(), payload.constData(), payload.constData() + payload.size());
        QByteArray envelope;
        try {
            envelope = kvt_camera::seal(connection->keys, false, plaintext);
        }
        catch (...) {
            // Wiped on the failure path as well as after success. OPENSSL_cleanse is not optimised
            // away as a plain memset could be.
            OPENSSL_cleanse(plaintext.data(), plaintext.size());
            throw;
        }
        OPENSSL_cleanse(plaintext.data(), plaintext.size());

        UploadSocket* chosen = nullptr;
        // Sockets are created on first need and in order, so an idle one, perhaps still connected,
        // is found before a new one is made.
        for (UploadSocket*& slot : sockets) {
            if (slot == nullptr) {
                slot = new UploadSocket(deadlineMs, this);
            }
            if (!slot->busy()) {
                chosen = slot;
                break;
            }
        }
        if (chosen == nullptr) {
            completion(localFailure(QObject::tr("Camera upload capacity exceeded.")));
            return;
        }
        chosen->send(std::move(connection), current, operation, std::move(envelope),
                     std::move(shutdown), std::move(completion));
    }
    catch (...) {
        // Tested because the completion may already have been handed to the socket when the
        // exception arrives.
        if (completion) {
            completion(localFailure(QObject::tr("Camera upload failed.")));
        }
    }
}

} // namespace camera_upload
