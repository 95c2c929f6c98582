#pragma once

// A connection-test server on one loopback address, for the network test of the host screens:
// TCP listeners that accept on the reference port 443 (the client connects there first to pick
// the server's address) and on the streaming TCP ports, and UDP sockets that echo on the
// streaming UDP ports, each port left out on request so that it shows as blocked. It needs the
// fixed streaming ports, so it runs inside the test's own network namespace. Main thread only.

#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <memory>
#include <vector>

class ConnectionTestServer
{
public:
    static QList<quint16> tcpPorts() { return { 443, 47984, 47989, 48010 }; }
    static QList<quint16> udpPorts() { return { 47998, 47999, 48000, 48010 }; }

    // False when a port could not be bound.
    bool start(const QHostAddress& address, const QList<quint16>& silentTcp = {},
               const QList<quint16>& silentUdp = {})
    {
        for (quint16 port : tcpPorts()) {
            if (silentTcp.contains(port)) {
                continue;
            }
            auto server = std::make_unique<QTcpServer>();
            if (!server->listen(address, port)) {
                return false;
            }
            QTcpServer* raw = server.get();
            QObject::connect(raw, &QTcpServer::newConnection, raw, [raw]() {
                while (QTcpSocket* socket = raw->nextPendingConnection()) {
                    socket->disconnectFromHost();
                    socket->deleteLater();
                }
            });
            m_Tcp.push_back(std::move(server));
        }
        for (quint16 port : udpPorts()) {
            if (silentUdp.contains(port)) {
                continue;
            }
            auto socket = std::make_unique<QUdpSocket>();
            if (!socket->bind(address, port)) {
                return false;
            }
            QUdpSocket* raw = socket.get();
            QObject::connect(raw, &QUdpSocket::readyRead, raw, [raw]() {
                while (raw->hasPendingDatagrams()) {
                    QByteArray datagram(int(raw->pendingDatagramSize()), Qt::Uninitialized);
                    QHostAddress from;
                    quint16 fromPort = 0;
                    raw->readDatagram(datagram.data(), datagram.size(), &from, &fromPort);
                    raw->writeDatagram(datagram, from, fromPort);
                }
            });
            m_Udp.push_back(std::move(socket));
        }
        return true;
    }

    void stop()
    {
        m_Tcp.clear();
        m_Udp.clear();
    }

private:
    std::vector<std::unique_ptr<QTcpServer>> m_Tcp;
    std::vector<std::unique_ptr<QUdpSocket>> m_Udp;
};
