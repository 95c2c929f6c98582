/*
 * Handles each connection from event loop signals: the request is left in the socket until its
 * header is complete, then its path is recorded, the current reply written and the connection
 * closed.
 */
#include "recordingwebserver.h"

#include <QTcpSocket>

bool RecordingWebServer::start(const QHostAddress& address, quint16 port)
{
    QObject::connect(&m_Server, &QTcpServer::newConnection, &m_Server, [this] {
        while (QTcpSocket* socket = m_Server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Peeking leaves the bytes buffered, so a header that arrives in pieces is still
                // whole at a later readyRead.
                if (!socket->peek(64 * 1024).contains("\r\n\r\n")) {
                    return;
                }
                m_Paths.append(QString::fromLatin1(socket->readAll()).section(' ', 1, 1));
                socket->write(m_Reply);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return m_Server.listen(address, port);
}

void RecordingWebServer::setPage(const QByteArray& contentType, const QByteArray& body)
{
    m_Reply = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) +
              "\r\nConnection: close\r\n\r\n" + body;
}

QUrl RecordingWebServer::url(const QString& path) const
{
    // The path goes in last, so a percent sequence in it is not taken for a placeholder.
    return QUrl(QStringLiteral("http://%1:%2%3").arg(m_Server.serverAddress().toString()).arg(m_Server.serverPort()).arg(path));
}
