/*
 * Turns raw bytes from plain or TLS sockets into one HttpRequest per connection, hands it to the
 * handler and writes the answer. listen() installs the server, acceptConnections() takes over each
 * ready socket, and tryParse() runs again on every arrival of data until a request is complete.
 * The state of a connection lives in dynamic properties of its socket ("buffer", "startedMs",
 * "answered"), not in the server object. An answer leaves at once, after a timer or through a
 * DeferredReply, and all three ways end in sendResponse().
 */
#include "httpserver.h"

#include <QDateTime>

#include <QCryptographicHash>
#include <QPointer>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

// Applies while the blank line after the headers is still missing; a longer buffer gets the
// connection aborted.
static constexpr int k_MaxHeaderBytes = 64 * 1024;
// Compared with the announced Content-Length, before any waiting for the body.
static constexpr int k_MaxBodyBytes = 16 * 1024 * 1024;
// An endless body goes out in chunks of this size, a new one whenever less than two wait.
static constexpr int k_EndlessChunkBytes = 64 * 1024;
// Even an endless body ends somewhere, so that a client that never stops reading cannot keep the
// host busy for the rest of the suite.
static constexpr qint64 k_EndlessLimitBytes = qint64(1) << 30;

// The size line is hexadecimal: 65536 bytes of data are preceded by "10000".
static QByteArray chunk(const QByteArray& data)
{
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

static QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 405: return "Method Not Allowed";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

HttpServer::HttpServer(const QString& listenerName, Handler handler, QObject* parent)
    : QObject(parent), m_ListenerName(listenerName), m_Handler(std::move(handler))
{
}

HttpServer::~HttpServer()
{
    close();
}

bool HttpServer::listen(const QHostAddress& address, quint16 port, const QSslConfiguration* tls)
{
    // A second listen() replaces the earlier server, which is gone even if the new address cannot
    // be bound.
    close();

    m_Tls = tls != nullptr;
    if (m_Tls) {
        m_TlsConfig = *tls;
        auto* sslServer = new QSslServer(this);
        sslServer->setSslConfiguration(m_TlsConfig);
        // Any client certificate is welcome; the host records it instead of judging it.
        connect(sslServer, &QSslServer::sslErrors, this,
                [](QSslSocket* socket, const QList<QSslError>&) { socket->ignoreSslErrors(); });
        connect(sslServer, &QSslServer::peerVerifyError, this,
                [](QSslSocket* socket, const QSslError&) { socket->ignoreSslErrors(); });
        m_Server = sslServer;
    }
    else {
        m_Server = new QTcpServer(this);
    }

    // A TLS socket becomes pending only after its handshake, which newConnection does not wait for.
    connect(m_Server, &QTcpServer::pendingConnectionAvailable, this, &HttpServer::acceptConnections);

    if (!m_Server->listen(address, port)) {
        // The text has to be copied before the server that owns it is deleted.
        m_ErrorString = m_Server->errorString();
        delete m_Server;
        m_Server = nullptr;
        return false;
    }

    m_Address = address;
    // Read back from the server because port 0 lets the system choose one.
    m_Port = m_Server->serverPort();
    return true;
}

void HttpServer::setTlsConfiguration(const QSslConfiguration& tls)
{
    m_TlsConfig = tls;
    // The cast gives null for a plain listener or none; the configuration is then only stored, and
    // a later TLS listen() overwrites it with its own argument.
    if (auto* sslServer = qobject_cast<QSslServer*>(m_Server)) {
        sslServer->setSslConfiguration(m_TlsConfig);
    }
}

// Ends only the listener. Accepted sockets are children of this object and live on, while
// connections not yet taken from the server die with it.
void HttpServer::close()
{
    if (m_Server != nullptr) {
        m_Server->close();
        delete m_Server;
        m_Server = nullptr;
    }
}

bool HttpServer::isListening() const
{
    return m_Server != nullptr && m_Server->isListening();
}

quint16 HttpServer::port() const
{
    // Keeps its last value after close().
    return m_Port;
}

QString HttpServer::errorString() const
{
    return m_ErrorString;
}

void HttpServer::acceptConnections()
{
    // Takes everything that is pending, as one signal may stand for several connections. The null
    // check is repeated because serve() can run the handler at once, and a handler may close this
    // server.
    while (m_Server != nullptr && m_Server->hasPendingConnections()) {
        QTcpSocket* socket = m_Server->nextPendingConnection();
        // Sockets outlive a closed listener so that delayed answers still arrive.
        socket->setParent(this);

        QByteArray sha256;
        QByteArray pem;
        if (auto* sslSocket = qobject_cast<QSslSocket*>(socket)) {
            QSslCertificate peer = sslSocket->peerCertificate();
            if (!peer.isNull()) {
                sha256 = peer.digest(QCryptographicHash::Sha256).toHex();
                pem = peer.toPem();
            }
        }
        serve(socket, sha256, pem);
    }
}

void HttpServer::serve(QTcpSocket* socket, const QByteArray& certSha256, const QByteArray& certPem)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this,
            [this, socket, certSha256, certPem]() { tryParse(socket, certSha256, certPem); });
    // Data that came before readyRead was connected would not be signalled again, so it is parsed
    // here.
    if (socket->bytesAvailable() > 0) {
        tryParse(socket, certSha256, certPem);
    }
}

// Starts over from the beginning of the collected buffer on each call and returns early while
// something is missing, so a request may arrive in pieces of any size.
void HttpServer::tryParse(QTcpSocket* socket, const QByteArray& certSha256, const QByteArray& certPem)
{
    // Once a request has been taken, further bytes are drained and dropped, so the handler runs at
    // most once per connection.
    if (socket->property("answered").toBool()) {
        socket->readAll();
        return;
    }

    if (!socket->property("startedMs").isValid()) {
        socket->setProperty("startedMs", QDateTime::currentMSecsSinceEpoch());
    }
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);

    qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer.size() > k_MaxHeaderBytes) {
            socket->abort();
        }
        return;
    }

    HttpRequest request;
    request.listener = m_ListenerName;
    request.clientCertSha256 = certSha256;
    request.clientCertPem = certPem;
    request.peerAddress = socket->peerAddress().toString().toLatin1();
    request.localPort = socket->localPort();
    request.startedMs = socket->property("startedMs").toLongLong();

    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // Method and target are enough; the version after them is not looked at.
    if (requestLine.size() < 2) {
        HttpResponse bad;
        bad.status = 400;
        bad.body = "bad request line\n";
        sendResponse(socket, bad);
        return;
    }
    request.method = requestLine[0];
    request.target = requestLine[1];

    qsizetype contentLength = 0;
    for (int i = 1; i < lines.size(); i++) {
        QByteArray line = lines[i].trimmed();
        qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            continue;
        }
        QByteArray name = line.left(colon).trimmed();
        QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({ name, value });
        // Without this header the length stays 0 and the body is empty. If it is repeated, the
        // last one counts.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            contentLength = value.toLongLong();
        }
    }

    // A negative length must not reach the sum and the mid() below.
    if (contentLength < 0 || contentLength > k_MaxBodyBytes) {
        socket->abort();
        return;
    }
    // The 4 is the blank line "\r\n\r\n". With headerEnd 100 and a length of 20, the body starts
    // at 104 and 124 bytes are needed.
    if (buffer.size() < headerEnd + 4 + contentLength) {
        return; // wait for the rest of the body
    }
    request.body = buffer.mid(headerEnd + 4, contentLength);

    // Split before decoding, so that an encoded question mark stays in the path: "/a%20b?x=1"
    // gives the path "/a b" and the query "x=1".
    qsizetype q = request.target.indexOf('?');
    QByteArray rawPath = q < 0 ? request.target : request.target.left(q);
    request.rawQuery = q < 0 ? QByteArray() : request.target.mid(q + 1);
    request.path = QUrl::fromPercentEncoding(rawPath);

    // Set before the handler runs, so that bytes arriving during a delayed or deferred answer are
    // not parsed as a second request.
    socket->setProperty("answered", true);
    socket->setProperty("buffer", QByteArray());

    HttpResponse response = m_Handler(request);
    // Takes precedence over every other field of the response. The socket stays open until the
    // reply is sent or the client leaves.
    if (response.defer) {
        auto deferred = std::make_shared<DeferredReply>();
        deferred->m_Server = this;
        deferred->m_Socket = socket;
        response.defer(deferred);
        return;
    }
    if (response.delayMs > 0) {
        // The client may leave during the delay and its socket be deleted; the guard is then null
        // and nothing is sent.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(response.delayMs, this, [this, guard, response]() {
            if (guard) {
                sendResponse(guard, response);
            }
        });
    }
    else {
        sendResponse(socket, response);
    }
}

void HttpServer::sendResponse(QTcpSocket* socket, const HttpResponse& response)
{
    if (response.closeWithoutReply) {
        socket->abort();
        socket->deleteLater();
        return;
    }

    // Any of the three flags selects chunked framing, and announcedLength then has no effect.
    const bool chunked = response.chunked || response.endlessBody || response.brokenChunks;

    QByteArray out;
    out += "HTTP/1.1 " + QByteArray::number(response.status) + " " +
           (response.noReason ? QByteArray()
            : response.reason.isEmpty() ? reasonPhrase(response.status) : response.reason) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    if (chunked) {
        out += "Transfer-Encoding: chunked\r\n";
    }
    else {
        // Zero counts as a claim too. A body of 10 bytes announced as 100 leaves the client 90
        // short when the connection closes.
        qint64 length = response.announcedLength >= 0 ? response.announcedLength : response.body.size();
        out += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    for (const auto& header : response.extraHeaders) {
        out += header.first + ": " + header.second + "\r\n";
    }
    out += "Connection: close\r\n\r\n";

    if (!chunked) {
        out += response.body;
    }
    else if (response.brokenChunks) {
        // A body of 10 bytes goes out as one valid chunk of 5, then "zz" where the next size
        // belongs.
        const qsizetype half = response.body.size() / 2;
        out += chunk(response.body.left(half));
        out += "zz\r\n" + response.body.mid(half);
    }
    else {
        out += chunk(response.body);
        if (!response.endlessBody) {
            out += "0\r\n\r\n";
        }
    }
    socket->write(out);

    if (response.endlessBody) {
        // Paced by the client: only what it reads is produced. A TLS socket encrypts at once,
        // so its backlog is the encrypted one.
        auto* tls = qobject_cast<QSslSocket*>(socket);
        const QByteArray filler = chunk(QByteArray(k_EndlessChunkBytes, 'a'));
        // Shared because feed is copied into each connection below, and all copies must count
        // towards one limit.
        auto sent = std::make_shared<qint64>(0);
        auto feed = [socket, tls, filler, sent]() {
            auto backlog = [&]() { return socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0); };
            // Tops the backlog up to two chunks, then returns; the next written bytes call it
            // again.
            while (socket->state() == QAbstractSocket::ConnectedState && backlog() < 2 * filler.size()) {
                if (*sent >= k_EndlessLimitBytes) {
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(filler);
                *sent += filler.size();
            }
        };
        // With the socket as context, the connection disappears together with it.
        connect(socket, &QTcpSocket::bytesWritten, socket, feed);
        if (tls) {
            connect(tls, &QSslSocket::encryptedBytesWritten, socket, feed);
        }
        feed();
        return;
    }
    // Closes only after the pending bytes are written, so the answer is not cut off.
    socket->disconnectFromHost();
}

bool DeferredReply::isOpen() const
{
    // Both pointers turn null when their object is destroyed, so a reply may be kept longer than
    // the server or the socket.
    return !m_Sent && m_Server && m_Socket && m_Socket->state() == QAbstractSocket::ConnectedState;
}

void DeferredReply::send(const HttpResponse& response)
{
    // A second send, or one after the client has left, does nothing.
    if (!isOpen()) {
        return;
    }
    m_Sent = true;
    m_Server->sendResponse(m_Socket, response);
}
