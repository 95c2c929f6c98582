/*
 * Serves prepared HTTPS replies from a worker that lives on its own thread, while the test
 * registers replies and reads back what arrived. start() makes the certificates, starts the thread
 * and has the worker listen; stop() deletes the worker and then ends the thread. On a connection,
 * the worker buffers decrypted bytes until a full request is in, records it, picks a reply through
 * responseFor() and writes it. Replies, handler and request log are shared between threads under
 * m_Lock, while the per-socket tables are touched only on the server thread and need no lock.
 */
#include "testhttpsserver.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtDebug>

namespace {

// valid becomes true only when both certificates and the key have loaded, so check it before using
// the others. The authority's own key is not kept.
struct TestAuthority
{
    bool valid = false;
    QSslCertificate caCert;
    QSslCertificate serverCert;
    QSslKey serverKey;
};

// Blocks for up to 30 seconds; file names in args are relative to dir. A program that cannot be
// started, a timeout, a crash and a non-zero exit code all count as failure.
bool runOpenssl(const QString& dir, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "openssl" << args << "failed:" << p.readAll();
        return false;
    }
    return true;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One authority per test process: key generation is the slow part and every server may share it.
const TestAuthority& testAuthority()
{
    static TestAuthority s_Authority;
    static bool s_Tried = false;
    static QMutex s_Lock;
    QMutexLocker locker(&s_Lock);
    if (s_Tried) {
        return s_Authority;
    }
    // Set before the work starts, so a failure is remembered too: later calls get the invalid
    // authority at once instead of running openssl again.
    s_Tried = true;

    QTemporaryDir tmp;
    if (!tmp.isValid()) {
        qWarning() << "No temporary folder for the test authority";
        return s_Authority;
    }
    const QString d = tmp.path();
    {
        // The inner block destroys the QFile, which flushes and closes it before openssl reads
        // server.ext.
        QFile ext(d + "/server.ext");
        if (!ext.open(QIODevice::WriteOnly)) {
            return s_Authority;
        }
        ext.write("basicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\n"
                  "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    }
    // -nodes leaves the keys unencrypted, so they load below without a passphrase. The key type
    // must match the QSsl::Ec used there.
    const QStringList ecKey = { "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes" };
    // The order matters: the self-signed authority comes first, then the server's key and signing
    // request, then the signature that needs both. The first failing step skips the rest.
    if (!runOpenssl(d, QStringList{ "req", "-x509" } + ecKey +
                       QStringList{ "-keyout", "ca.key", "-out", "ca.crt", "-days", "3",
                                    "-subj", "/CN=Corvantis Test Authority",
                                    "-addext", "basicConstraints=critical,CA:TRUE",
                                    "-addext", "keyUsage=critical,keyCertSign,cRLSign" }) ||
        !runOpenssl(d, QStringList{ "req" } + ecKey +
                       QStringList{ "-keyout", "server.key", "-out", "server.csr",
                                    "-subj", "/CN=127.0.0.1" }) ||
        !runOpenssl(d, { "x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                         "-CAcreateserial", "-out", "server.crt", "-days", "3",
                         "-extfile", "server.ext" })) {
        return s_Authority;
    }

    // Everything is read into memory here because the temporary folder is deleted when this
    // function returns. An unreadable file gives empty data, hence a null object and valid ==
    // false.
    s_Authority.caCert = QSslCertificate(readAll(d + "/ca.crt"), QSsl::Pem);
    s_Authority.serverCert = QSslCertificate(readAll(d + "/server.crt"), QSsl::Pem);
    s_Authority.serverKey = QSslKey(readAll(d + "/server.key"), QSsl::Ec, QSsl::Pem);
    s_Authority.valid = !s_Authority.caCert.isNull() && !s_Authority.serverCert.isNull() &&
                        !s_Authority.serverKey.isNull();
    if (!s_Authority.valid) {
        qWarning() << "Test authority files could not be loaded";
    }
    return s_Authority;
}

const QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

// Lives on the server thread: accepts TLS connections, parses one request each and answers it.
class TestHttpsServerWorker : public QTcpServer
{
public:
    explicit TestHttpsServerWorker(TestHttpsServer* owner) : m_Owner(owner) {}

    // Must run on the server thread, where the sockets live. Deleting each socket while the worker
    // still exists lets the destroyed handler clear its table entries.
    void closeAll()
    {
        close();
        const auto sockets = findChildren<QSslSocket*>();
        for (QSslSocket* s : sockets) {
            s->abort();
            delete s;
        }
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        const TestAuthority& authority = testAuthority();
        // The worker is the parent, which is how closeAll() finds the connections still open.
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(authority.serverCert);
        conf.setPrivateKey(authority.serverKey);
        conf.setPeerVerifyMode(QSslSocket::VerifyNone); // the server asks for no client certificate
        socket->setSslConfiguration(conf);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] { onReadyRead(socket); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // Sockets are keyed by address, and a new socket may reuse a deleted one's address.
        connect(socket, &QObject::destroyed, this, [this, socket] {
            m_Buffers.remove(socket);
            m_Answered.remove(socket);
            m_Remaining.remove(socket);
        });
        connect(socket, &QSslSocket::bytesWritten, socket, [this, socket] { feedOversized(socket); });
        // Comes last, so the certificate, the key and the signal handlers are in place before the
        // handshake begins.
        socket->startServerEncryption();
    }

private:
    // May run several times for one request, since data arrives in pieces: it returns until the
    // blank line after the headers and then the whole body are buffered.
    void onReadyRead(QSslSocket* socket)
    {
        QByteArray& buf = m_Buffers[socket];
        buf += socket->readAll();
        if (m_Answered.contains(socket)) {
            return; // one request per connection
        }
        const int headerEnd = buf.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        TestHttpsServer::Request request;
        const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
        // "GET /a?b=1 HTTP/1.1" gives the method "GET" and the path "/a?b=1". value() yields an
        // empty array for a missing part, so a malformed line does not go out of range.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (int i = 1; i < lines.size(); i++) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0) {
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
        }
        const qint64 length = request.headers.value("content-length", "0").toLongLong();
        // The 4 is the length of the blank-line separator: with headerEnd at 60 and a length of
        // 10, parsing waits until 74 bytes are there. A missing or unreadable length counts as 0.
        if (buf.size() - (headerEnd + 4) < length) {
            return;
        }
        request.body = buf.mid(headerEnd + 4, length);
        // Marked and recorded before answering, so later data cannot trigger a second reply, and a
        // test that has received the reply already finds the request in the log.
        m_Answered.insert(socket);
        m_Owner->recordRequest(request);

        TestHttpsServer::Response response;
        if (!m_Owner->responseFor(request, &response)) {
            response = TestHttpsServer::status(404, "no response registered\n");
        }
        answer(socket, response);
    }

    void answer(QSslSocket* socket, const TestHttpsServer::Response& response)
    {
        switch (response.kind) {
        case TestHttpsServer::Response::RK_STALL:
            return; // keep the connection open and silent
        case TestHttpsServer::Response::RK_CLOSE:
            socket->disconnectFromHost();
            return;
        case TestHttpsServer::Response::RK_OVERSIZED:
        case TestHttpsServer::Response::RK_REPLY:
        case TestHttpsServer::Response::RK_TRUNCATED:
            break;
        }
        const bool oversized = response.kind == TestHttpsServer::Response::RK_OVERSIZED;
        // A truncated reply announces its own figure: with a 3-byte body and announcedBytes of 10,
        // the client is told 10, gets 3 and then sees the connection close.
        const qint64 length = oversized ? response.oversizedBytes
                            : response.kind == TestHttpsServer::Response::RK_TRUNCATED ? response.announcedBytes
                                                                                      : response.body.size();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                          (response.reason.isEmpty() ? reasonPhrase(response.status) : response.reason) + "\r\n";
        bool hasType = false;
        for (const auto& h : response.headers) {
            head += h.first + ": " + h.second + "\r\n";
            hasType = hasType || h.first.toLower() == "content-type";
        }
        if (!hasType && response.status != 304) {
            head += "Content-Type: application/octet-stream\r\n";
        }
        // A 304 gets neither a default type nor a length, as it carries no body.
        if (response.status != 304) {
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (oversized) {
            m_Remaining[socket] = length;
            feedOversized(socket);
        } else {
            socket->write(response.body);
            socket->disconnectFromHost(); // flushes first
        }
    }

    // Streams the oversized body in slices so the client sees it arrive over time.
    void feedOversized(QSslSocket* socket)
    {
        auto it = m_Remaining.find(socket);
        if (it == m_Remaining.end() || socket->encryptedBytesToWrite() + socket->bytesToWrite() > 256 * 1024) {
            return;
        }
        static const QByteArray s_Slice(64 * 1024, 'x');
        while (it.value() > 0 && socket->bytesToWrite() < 256 * 1024) {
            // The last slice may be shorter: 100000 bytes go out as 65536 and then 34464.
            const qint64 n = qMin<qint64>(it.value(), s_Slice.size());
            socket->write(s_Slice.constData(), n);
            it.value() -= n;
        }
        if (it.value() == 0) {
            // Removed before disconnecting, so bytesWritten signals from the final flush find
            // nothing more to send.
            m_Remaining.erase(it);
            socket->disconnectFromHost();
        }
    }

    // Not owned. The owner's destructor calls stop(), which deletes this worker first.
    TestHttpsServer* m_Owner;
    QHash<QSslSocket*, QByteArray> m_Buffers;
    QSet<QSslSocket*> m_Answered;
    QHash<QSslSocket*, qint64> m_Remaining;
};

TestHttpsServer::Response TestHttpsServer::ok(const QByteArray& body, const QByteArray& contentType)
{
    Response r;
    r.body = body;
    r.headers.append({ "Content-Type", contentType });
    return r;
}

TestHttpsServer::Response TestHttpsServer::status(int code, const QByteArray& body)
{
    Response r;
    r.status = code;
    r.body = body;
    return r;
}

TestHttpsServer::Response TestHttpsServer::notModified()
{
    return status(304);
}

TestHttpsServer::Response TestHttpsServer::stall()
{
    Response r;
    r.kind = Response::RK_STALL;
    return r;
}

TestHttpsServer::Response TestHttpsServer::oversized(qint64 bytes)
{
    Response r;
    r.kind = Response::RK_OVERSIZED;
    r.oversizedBytes = bytes;
    return r;
}

TestHttpsServer::Response TestHttpsServer::closeWithoutReply()
{
    Response r;
    r.kind = Response::RK_CLOSE;
    return r;
}

TestHttpsServer::Response TestHttpsServer::truncated(const QByteArray& body, qint64 announcedBytes)
{
    Response r;
    r.kind = Response::RK_TRUNCATED;
    r.body = body;
    r.announcedBytes = announcedBytes;
    return r;
}

TestHttpsServer::TestHttpsServer() = default;

TestHttpsServer::~TestHttpsServer()
{
    stop();
}

// A second call while running changes nothing. The authority is made on the calling thread, so the
// server thread later finds it ready.
bool TestHttpsServer::start()
{
    if (m_Thread) {
        return true;
    }
    if (!testAuthority().valid) {
        return false;
    }
    m_Thread = std::make_unique<QThread>();
    m_Thread->setObjectName(QStringLiteral("TestHttpsServer"));
    m_Thread->start();
    m_Worker = new TestHttpsServerWorker(this);
    m_Worker->moveToThread(m_Thread.get());
    bool listening = false;
    // listen() has to run on the thread that will handle the connections. The blocking call makes
    // the reference to the local variable valid and ensures m_Port is set before start() returns.
    // Port 0 lets the system choose a free one.
    QMetaObject::invokeMethod(m_Worker, [this, &listening] {
        listening = m_Worker->listen(QHostAddress::LocalHost, 0);
        m_Port = m_Worker->serverPort();
    }, Qt::BlockingQueuedConnection);
    if (!listening) {
        qWarning() << "Test HTTPS server could not listen on loopback";
        stop();
        return false;
    }
    return true;
}

// Must not be called from a handler: that runs on the server thread, and a blocking call to one's
// own thread deadlocks. Registered replies and recorded requests survive, but a later start()
// chooses a port anew.
void TestHttpsServer::stop()
{
    if (!m_Thread) {
        return;
    }
    TestHttpsServerWorker* worker = m_Worker;
    QMetaObject::invokeMethod(worker, [worker] {
        worker->closeAll();
        delete worker;
    }, Qt::BlockingQueuedConnection);
    m_Worker = nullptr;
    m_Thread->quit();
    m_Thread->wait();
    m_Thread.reset();
    m_Port = 0;
}

// The address matches the certificate's subjectAltName. A non-empty path must begin with a slash;
// it is inserted last, so escapes such as %20 are not taken for place markers.
QUrl TestHttpsServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_Port).arg(path));
}

QSslCertificate TestHttpsServer::caCertificate()
{
    return testAuthority().caCert;
}

void TestHttpsServer::setResponse(const QByteArray& path, const Response& response)
{
    QMutexLocker locker(&m_Lock);
    m_Responses.insert(path, response);
}

void TestHttpsServer::setHandler(Handler handler)
{
    QMutexLocker locker(&m_Lock);
    m_Handler = std::move(handler);
}

void TestHttpsServer::clearResponses()
{
    QMutexLocker locker(&m_Lock);
    m_Responses.clear();
    m_Handler = nullptr;
}

QList<TestHttpsServer::Request> TestHttpsServer::requests() const
{
    QMutexLocker locker(&m_Lock);
    return m_Requests;
}

int TestHttpsServer::requestCount() const
{
    QMutexLocker locker(&m_Lock);
    return m_Requests.size();
}

void TestHttpsServer::clearRequests()
{
    QMutexLocker locker(&m_Lock);
    m_Requests.clear();
}

// For "/a?v=2" this tries that exact key, then "/a", then the handler. False means none applied,
// which the worker turns into a 404.
bool TestHttpsServer::responseFor(const Request& request, Response* out)
{
    Handler handler;
    {
        QMutexLocker locker(&m_Lock);
        QByteArray path = request.path;
        const int q = path.indexOf('?');
        auto it = m_Responses.find(request.path);
        if (it == m_Responses.end() && q >= 0) {
            it = m_Responses.find(path.left(q));
        }
        if (it != m_Responses.end()) {
            *out = it.value();
            return true;
        }
        // Copied so that it runs without the lock: a handler may then call setResponse() or
        // requests() on this server without deadlocking.
        handler = m_Handler;
    }
    if (handler) {
        *out = handler(request);
        return true;
    }
    return false;
}

void TestHttpsServer::recordRequest(const Request& request)
{
    QMutexLocker locker(&m_Lock);
    m_Requests.append(request);
}
