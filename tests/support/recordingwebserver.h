#pragma once

// A plain HTTP server on one loopback address that records the path of every request and
// answers each with one fixed reply (404 unless set). As the listener of the markup checks, an
// image named in outside text is fetched from it only by a label that reads the text as markup.
// Main thread only: its sockets need the application's event loop.

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class RecordingWebServer
{
public:
    // Listens on the address, on a free port unless one is given.
    bool start(const QHostAddress& address, quint16 port = 0);
    // Every later request is answered 200 with this body.
    void setPage(const QByteArray& contentType, const QByteArray& body);

    QUrl url(const QString& path) const;
    // The paths requested so far, in order.
    QStringList paths() const { return m_Paths; }
    int requestCount() const { return int(m_Paths.size()); }

private:
    QTcpServer m_Server;
    QByteArray m_Reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    QStringList m_Paths;
};
