#pragma once

// Minimal HTTP/1.1 server for the test host: one request per connection, optional TLS that asks
// for (but never verifies) a client certificate. Each protocol module plugs in a handler.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>

#include <QPointer>
#include <QTcpSocket>

#include <functional>
#include <memory>

class QTcpServer;
class HttpServer;

struct HttpRequest
{
    QString listener;                 // "http", "https" or "control"
    QByteArray method;
    QByteArray target;                // request target as sent: path plus query
    QString path;                     // decoded path
    QByteArray rawQuery;              // query as sent, without "?"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray clientCertSha256;      // hex; empty when no certificate was presented
    QByteArray clientCertPem;
    QByteArray peerAddress;
    quint16 localPort = 0;
    qint64 startedMs = 0;             // wall clock (ms since the epoch) of the request's first byte
};

struct HttpResponse;

// An answer that a handler gives later (for example once a test says which PIN was typed).
class DeferredReply
{
public:
    // False once the client has gone away.
    bool isOpen() const;
    void send(const HttpResponse& response);

private:
    friend class HttpServer;
    QPointer<HttpServer> m_Server;
    QPointer<QTcpSocket> m_Socket;
    bool m_Sent = false;
};

struct HttpResponse
{
    int status = 200;
    QByteArray reason;                // reason phrase sent instead of the status's own one
    bool noReason = false;            // a status line that ends after the code: "HTTP/1.1 500 "
    QByteArray contentType = "application/xml";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> extraHeaders;
    int delayMs = 0;                  // hold the answer back this long
    bool closeWithoutReply = false;   // drop the connection instead of answering
    // Body framing, and the faults of a hostile host:
    bool chunked = false;             // Transfer-Encoding: chunked instead of Content-Length
    bool endlessBody = false;         // chunked, and after the body more chunks follow for as
                                      // long as the client reads them
    bool brokenChunks = false;        // chunked, the framing broken halfway (a chunk size that
                                      // is no number), then the connection closed
    qint64 announcedLength = -1;      // the Content-Length to claim instead of the body's size
    // When set, nothing is sent now; the handler keeps the reply and answers through it.
    std::function<void(std::shared_ptr<DeferredReply>)> defer;
};

class HttpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    // tls: null for plain HTTP.
    HttpServer(const QString& listenerName, Handler handler, QObject* parent = nullptr);
    ~HttpServer() override;

    bool listen(const QHostAddress& address, quint16 port, const QSslConfiguration* tls);
    // The TLS configuration of connections accepted from now on (a TLS listener only).
    void setTlsConfiguration(const QSslConfiguration& tls);
    void close();
    bool isListening() const;
    quint16 port() const;
    QString errorString() const;

private:
    friend class DeferredReply;
    void acceptConnections();
    void serve(QTcpSocket* socket, const QByteArray& certSha256, const QByteArray& certPem);
    void tryParse(QTcpSocket* socket, const QByteArray& certSha256, const QByteArray& certPem);
    void sendResponse(QTcpSocket* socket, const HttpResponse& response);

    QString m_ListenerName;
    Handler m_Handler;
    QTcpServer* m_Server = nullptr;
    QHostAddress m_Address;
    quint16 m_Port = 0;
    bool m_Tls = false;
    QSslConfiguration m_TlsConfig;
    QString m_ErrorString;
};
