// TestHttpsServer: a loopback HTTPS server for client tests.
//
// It listens on 127.0.0.1 with a server certificate signed by a certificate authority that is
// generated at test time (openssl command line, once per process). The client under test is made
// to trust that authority through its own TLS configuration seam; nothing ever ignores TLS errors.
//
// The server runs on its own thread, so clients that block their thread in a local event loop
// work as well as asynchronous ones. Each request is answered by the response registered for its
// path (or by the handler); one request per connection, "Connection: close".
//
//   TestHttpsServer server;
//   QVERIFY(server.start());
//   SomeClient::setExtraCaCertificates({server.caCertificate()});
//   server.setResponse("/updates/qt.json", TestHttpsServer::ok(body));
//   QUrl url = server.url("/updates/qt.json");
//   ...
//   QCOMPARE(server.requests().last().headers.value("if-modified-since"), ...);
//
// Response kinds: ok / status (any code, optional body), notModified (304), stall (reads the
// request and never answers), oversized (announces and streams N bytes), closeWithoutReply
// (drops the connection after reading the request), truncated (announces more than it sends).
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QThread;
class TestHttpsServerWorker;

class TestHttpsServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;   // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Response
    {
        enum Kind { RK_REPLY, RK_STALL, RK_OVERSIZED, RK_CLOSE, RK_TRUNCATED };
        Kind kind = RK_REPLY;
        int status = 200;
        QByteArray reason;           // sent instead of the status's own reason phrase
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        qint64 oversizedBytes = 0;   // RK_OVERSIZED: body length announced and streamed
        qint64 announcedBytes = 0;   // RK_TRUNCATED: length announced; only body is sent
    };

    // Answers on the server thread; used for paths without a registered response.
    using Handler = std::function<Response(const Request&)>;

    static Response ok(const QByteArray& body, const QByteArray& contentType = "text/plain");
    static Response status(int code, const QByteArray& body = QByteArray());
    static Response notModified();
    static Response stall();
    static Response oversized(qint64 bytes);
    static Response closeWithoutReply();
    // Announces announcedBytes, sends only body, then closes: a download cut short.
    static Response truncated(const QByteArray& body, qint64 announcedBytes);

    TestHttpsServer();
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    // Generates (or reuses) the test authority and starts listening; false with a warning on failure.
    bool start();
    void stop();

    quint16 port() const { return m_Port; }
    // "https://127.0.0.1:<port>" + path
    QUrl url(const QString& path = QString()) const;
    QUrl baseUrl() const { return url(); }

    // The authority that signed the server certificate; add it to the client's trusted CAs.
    static QSslCertificate caCertificate();

    void setResponse(const QByteArray& path, const Response& response);
    void setHandler(Handler handler);
    void clearResponses();

    QList<Request> requests() const;
    int requestCount() const;
    void clearRequests();

private:
    friend class TestHttpsServerWorker;
    bool responseFor(const Request& request, Response* out);
    void recordRequest(const Request& request);

    mutable QMutex m_Lock;
    QMap<QByteArray, Response> m_Responses;
    Handler m_Handler;
    QList<Request> m_Requests;

    std::unique_ptr<QThread> m_Thread;
    TestHttpsServerWorker* m_Worker = nullptr;
    quint16 m_Port = 0;
};

Q_DECLARE_METATYPE(TestHttpsServer::Response)
