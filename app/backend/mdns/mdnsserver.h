#pragma once

#include "dnsmessage.h"

#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QTimer>

class QUdpSocket;

// Owns the multicast DNS sockets: one IPv4 socket in 224.0.0.251 and one IPv6 socket in ff02::fb,
// both on port 5353 and joined on every suitable interface (up, running, multicast-capable, not
// point-to-point). Queries from browsers and resolvers go out on every joined interface; valid
// responses come back through messageReceived. Lives on the thread that created it.
class MdnsServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 k_Port = 5353;
    // Interfaces come and go (Wi-Fi, docking, VPNs); they are checked this often.
    static constexpr int k_InterfaceCheckIntervalMs = 5000;

    explicit MdnsServer(QObject* parent = nullptr);
    ~MdnsServer() override;

    // True when at least one of the two sockets is bound to the multicast DNS port.
    bool isListening() const;

    // Sends one message on every joined interface of both families. Messages that cannot be
    // written are dropped with a warning.
    void sendMessage(const DnsMessage& message);

    static QHostAddress groupAddressV4();
    static QHostAddress groupAddressV6();

signals:
    // A response from port 5353 with opcode and result code 0. Queries of other hosts are not
    // reported: their known answers must not be taken as facts. interfaceIndex is the interface
    // it arrived on (0 when unknown); link-local addresses in it are only valid there.
    void messageReceived(const DnsMessage& message, const QHostAddress& sender, int interfaceIndex);

    // A new interface was joined; queriers restart their schedule so it is asked at once.
    void interfacesChanged();

private slots:
    void readDatagrams();
    void refreshInterfaces();

private:
    QUdpSocket* bindSocket(bool v6);
    void processDatagram(const QByteArray& data, const QHostAddress& sender, quint16 senderPort,
                         int interfaceIndex);

    QUdpSocket* m_Socket4 = nullptr;
    QUdpSocket* m_Socket6 = nullptr;
    QSet<int> m_Joined4;    // interface indexes
    QSet<int> m_Joined6;
    QTimer m_InterfaceTimer;
};
