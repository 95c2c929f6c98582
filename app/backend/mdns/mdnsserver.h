#pragma once

#include "dnsmessage.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class QUdpSocket;

// Owns the multicast DNS sockets: one IPv4 socket in 224.0.0.251 and one IPv6 socket in ff02::fb,
// both on port 5353 and joined on every suitable interface (up, running, multicast-capable, not
// point-to-point). Queries from browsers and resolvers go out on every joined interface; valid
// responses from the local link come back through messageReceived. The interface list is read
// once per check interval and kept, so that no message costs an enumeration of the machine's
// interfaces. Lives on the thread that created it.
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

    // From the kept interface list: the name of an interface (empty when unknown) and whether
    // it is the loopback interface.
    QString interfaceName(int interfaceIndex) const;
    bool isLoopbackInterface(int interfaceIndex) const;

    // Whether a datagram from sender that arrived on the interface to destination came from the
    // local link (RFC 6762 section 11). Sent to a multicast DNS group it did: routers never
    // forward link-local multicast. Sent to one of our own addresses, the sender must be an IPv6
    // link-local address or lie in a prefix of the interface it came in on; traffic of this very
    // machine arrives on the loopback interface. An unknown interface is not the local link.
    bool isFromLocalLink(const QHostAddress& sender, const QHostAddress& destination, int interfaceIndex) const;

signals:
    // A response from port 5353 of the local link with opcode and result code 0. Queries of other hosts are not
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
                         const QHostAddress& destination, int interfaceIndex);

    struct InterfaceInfo {
        QString name;
        bool loopback = false;
        QList<QNetworkAddressEntry> entries;
    };

    QUdpSocket* m_Socket4 = nullptr;
    QUdpSocket* m_Socket6 = nullptr;
    QSet<int> m_Joined4;    // interface indexes
    QSet<int> m_Joined6;
    QHash<int, InterfaceInfo> m_Interfaces;   // every interface by index, as of the last check
    QTimer m_InterfaceTimer;
};
