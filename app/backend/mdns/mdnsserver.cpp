/*
 * Owns the IPv4 and IPv6 sockets shared by the multicast DNS clients and keeps them joined to the
 * group on each suitable interface. A timer rereads the interface list, joins new interfaces and
 * tells clients through interfacesChanged so that they can query again. Outgoing messages are
 * written once and sent per address family and joined interface. Incoming datagrams are checked
 * for port, origin, format and flags before messageReceived passes them on, and those checks rely
 * on the interface table from the last refresh.
 */
#include "mdnsserver.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QVariant>
#include <QtDebug>

namespace {

// Multicast DNS packets may be up to 9000 bytes on the wire; larger ones are not ours to read.
constexpr qint64 k_MaxDatagramSize = 9000;

// Loopback is not excluded here; it qualifies if the system reports it as able to multicast.
bool isSuitableInterface(const QNetworkInterface& iface)
{
    QNetworkInterface::InterfaceFlags flags = iface.flags();
    // Point-to-point links are VPN tunnels: discovery stays on the local link.
    return (flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning) &&
           (flags & QNetworkInterface::CanMulticast) && !(flags & QNetworkInterface::IsPointToPoint);
}

bool hasAddressOf(const QNetworkInterface& iface, QAbstractSocket::NetworkLayerProtocol protocol)
{
    const QList<QNetworkAddressEntry> entries = iface.addressEntries();
    for (const QNetworkAddressEntry& entry : entries) {
        if (entry.ip().protocol() == protocol) {
            return true;
        }
    }
    return false;
}

} // namespace

// The sockets must exist before the first refresh, which joins groups on them. The
// interfacesChanged signal from that refresh finds nobody connected yet, so clients start their
// first query themselves.
MdnsServer::MdnsServer(QObject* parent)
    : QObject(parent)
{
    m_Socket4 = bindSocket(false);
    m_Socket6 = bindSocket(true);
    if (!isListening()) {
        qWarning() << "mDNS: no socket could be bound to port" << k_Port;
    }

    refreshInterfaces();
    m_InterfaceTimer.setInterval(k_InterfaceCheckIntervalMs);
    connect(&m_InterfaceTimer, &QTimer::timeout, this, &MdnsServer::refreshInterfaces);
    m_InterfaceTimer.start();
}

MdnsServer::~MdnsServer() = default;

QHostAddress MdnsServer::groupAddressV4()
{
    static const QHostAddress group(QStringLiteral("224.0.0.251"));
    return group;
}

QHostAddress MdnsServer::groupAddressV6()
{
    static const QHostAddress group(QStringLiteral("ff02::fb"));
    return group;
}

// One address family is enough; the rest of the class skips a socket that is null.
bool MdnsServer::isListening() const
{
    return m_Socket4 != nullptr || m_Socket6 != nullptr;
}

// Returns null when binding fails. Otherwise the socket is a child of the server and is deleted
// with it.
QUdpSocket* MdnsServer::bindSocket(bool v6)
{
    auto* socket = new QUdpSocket(this);
    // Other responders on this machine (avahi, browsers) hold the same port; share it with them.
    if (!socket->bind(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, k_Port,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        qWarning() << "mDNS: cannot bind" << (v6 ? "IPv6" : "IPv4") << "socket:" << socket->errorString();
        delete socket;
        return nullptr;
    }
    // Link-local scope: responders ignore packets that crossed a router, so send with 255.
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(255));
    // Keep loopback on so that a host running on this very machine is found too.
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, QVariant(1));
    connect(socket, &QUdpSocket::readyRead, this, &MdnsServer::readDatagrams);
    return socket;
}

void MdnsServer::refreshInterfaces()
{
    QSet<int> present4;
    QSet<int> present6;
    bool joinedNew = false;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    // The table is rebuilt from scratch, while the joined sets carry over from one refresh to the
    // next.
    m_Interfaces.clear();
    for (const QNetworkInterface& iface : interfaces) {
        // Recorded before the suitability test, because a packet's interface index is looked up
        // here even when the group is not joined on that interface.
        InterfaceInfo& info = m_Interfaces[iface.index()];
        info.name = iface.name();
        info.loopback = iface.flags() & QNetworkInterface::IsLoopBack;
        info.entries = iface.addressEntries();
        if (!isSuitableInterface(iface)) {
            continue;
        }
        int index = iface.index();
        if (m_Socket4 && hasAddressOf(iface, QAbstractSocket::IPv4Protocol)) {
            present4.insert(index);
            // Joins only once per interface. A failed join is not recorded, so the next timer run
            // tries it again.
            if (!m_Joined4.contains(index)) {
                if (m_Socket4->joinMulticastGroup(groupAddressV4(), iface)) {
                    m_Joined4.insert(index);
                    joinedNew = true;
                }
                else {
                    qWarning() << "mDNS: cannot join IPv4 group on" << iface.name() << m_Socket4->errorString();
                }
            }
        }
        if (m_Socket6 && hasAddressOf(iface, QAbstractSocket::IPv6Protocol)) {
            present6.insert(index);
            if (!m_Joined6.contains(index)) {
                if (m_Socket6->joinMulticastGroup(groupAddressV6(), iface)) {
                    m_Joined6.insert(index);
                    joinedNew = true;
                }
                else {
                    qWarning() << "mDNS: cannot join IPv6 group on" << iface.name() << m_Socket6->errorString();
                }
            }
        }
    }
    // Interfaces that went away lose their membership in the kernel; forget them so that they
    // are joined again should they return.
    m_Joined4.intersect(present4);
    // With 2 and 3 joined but only 2 still present, 3 is dropped. When 3 comes back it counts as
    // new, and clients are told to query again.
    m_Joined6.intersect(present6);

    // Emitted once per refresh and after the table and sets are complete, so a client that sends
    // in response reaches the new interfaces.
    if (joinedNew) {
        emit interfacesChanged();
    }
}

// An index not in the table gives an empty name.
QString MdnsServer::interfaceName(int interfaceIndex) const
{
    return m_Interfaces.value(interfaceIndex).name;
}

bool MdnsServer::isLoopbackInterface(int interfaceIndex) const
{
    return m_Interfaces.value(interfaceIndex).loopback;
}

// Accepts a packet on the first sign that it came from the link: sent to the group, received on
// loopback, a link-local IPv6 source, or a source within a subnet of the receiving interface. An
// interface index not in the table is refused unless the packet was sent to the group.
bool MdnsServer::isFromLocalLink(const QHostAddress& sender, const QHostAddress& destination,
                                 int interfaceIndex) const
{
    QHostAddress target = destination;
    // A destination such as ff02::fb with an interface scope would not compare equal to the plain
    // group address.
    target.setScopeId(QString());
    // Routers do not forward these link-local groups. The conversion also recognises the IPv4
    // group when it is given in its IPv6-mapped form.
    if (target.isEqual(groupAddressV4(), QHostAddress::ConvertV4MappedToIPv4) || target.isEqual(groupAddressV6())) {
        return true;
    }
    auto it = m_Interfaces.constFind(interfaceIndex);
    if (it == m_Interfaces.constEnd()) {
        return false;
    }
    if (it->loopback) {
        return true;
    }

    QHostAddress source = sender;
    bool mapped = false;
    const quint32 v4 = sender.toIPv4Address(&mapped);
    if (mapped) {
        source = QHostAddress(v4);
    }
    source.setScopeId(QString());
    if (source.protocol() == QAbstractSocket::IPv6Protocol && source.isLinkLocal()) {
        return true;
    }
    for (const QNetworkAddressEntry& entry : it->entries) {
        if (entry.ip().protocol() == source.protocol() && entry.prefixLength() >= 0 &&
                source.isInSubnet(entry.ip(), entry.prefixLength())) {
            return true;
        }
    }
    return false;
}

// An interface joined for both families gets two copies, so hosts that speak only one of them are
// reached too. A failed send is logged and the remaining interfaces are still tried.
void MdnsServer::sendMessage(const DnsMessage& message)
{
    std::vector<uint8_t> packet;
    if (!dnsWriteMessage(message, packet)) {
        qWarning() << "mDNS: dropping a message that cannot be written";
        return;
    }
    QByteArray datagram(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));

    struct Family {
        QUdpSocket* socket;
        // A reference to the member set, not a copy; it is valid because the table lives only for
        // this call.
        const QSet<int>& joined;
        QHostAddress group;
    };
    const Family families[] = {
        { m_Socket4, m_Joined4, groupAddressV4() },
        { m_Socket6, m_Joined6, groupAddressV6() },
    };
    for (const Family& family : families) {
        if (family.socket == nullptr) {
            continue;
        }
        for (int index : family.joined) {
            QNetworkInterface iface = QNetworkInterface::interfaceFromIndex(index);
            // The interface may have vanished since the last refresh.
            if (!iface.isValid()) {
                continue;
            }
            // Must come before each write: it selects the link on which the socket sends
            // multicast, and without it the copies would not be spread over the interfaces.
            family.socket->setMulticastInterface(iface);
            if (family.socket->writeDatagram(datagram, family.group, k_Port) < 0) {
                qWarning() << "mDNS: send on" << iface.name() << "failed:" << family.socket->errorString();
            }
        }
    }
}

// Serves both sockets and learns which one has data from sender(), so it works only when invoked
// by a signal.
void MdnsServer::readDatagrams()
{
    auto* socket = qobject_cast<QUdpSocket*>(sender());
    if (socket == nullptr) {
        return;
    }
    // Reads until the queue is empty, because readyRead is not emitted again for datagrams left
    // unread.
    while (socket->hasPendingDatagrams()) {
        QNetworkDatagram datagram = socket->receiveDatagram(k_MaxDatagramSize);
        if (!datagram.isValid()) {
            break;
        }
        processDatagram(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()),
                        datagram.destinationAddress(), int(datagram.interfaceIndex()));
    }
}

// The cheap port and origin checks run before the parser. Packets that fail any step are dropped
// without a log entry, so noise on the network cannot fill the log.
void MdnsServer::processDatagram(const QByteArray& data, const QHostAddress& sender, quint16 senderPort,
                                 const QHostAddress& destination, int interfaceIndex)
{
    // Multicast responses from any other port are not from a responder and must be ignored.
    if (senderPort != k_Port) {
        return;
    }
    // Anyone on the Internet can send to our port 5353; only the local link may tell us about
    // hosts, or a stranger could plant records that are then added and saved.
    if (!isFromLocalLink(sender, destination, interfaceIndex)) {
        return;
    }
    DnsMessage message;
    if (dnsParseMessage(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), message) != DPR_OK) {
        return;
    }
    // The combined mask is 0x780F. Flags 0x8400, an authoritative answer, pass; 0x8403 leaves an
    // error code of 3 and is dropped, as are queries from other hosts, which lack the response
    // bit.
    if (!message.isResponse() || (message.flags & (DF_OPCODE_MASK | DF_RCODE_MASK)) != 0) {
        return;
    }
    // The message is a local variable, so a directly connected receiver must copy whatever it
    // wants to keep.
    emit messageReceived(message, sender, interfaceIndex);
}
