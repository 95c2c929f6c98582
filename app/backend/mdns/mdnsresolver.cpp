/*
 * Asks for the A and AAAA records of one host at growing intervals and collects the addresses
 * found in responses. Incoming messages are first filtered down to usable records for the host;
 * these become addresses, with a scope added to link-local IPv6 ones. An address not seen before
 * is stored and then signalled. Finding one does not stop the queries, and the stored list only
 * grows.
 */
#include "mdnsresolver.h"

#include "dnsmessage.h"
#include "mdnsserver.h"

#include <vector>

// With a null server nothing is connected or started, and the resolver stays idle.
MdnsResolver::MdnsResolver(MdnsServer* server, const QByteArray& hostname, QObject* parent)
    : QObject(parent),
      m_Server(server),
      m_Hostname(dnsAbsoluteName(hostname.toStdString()))
{
    m_QueryTimer.setSingleShot(true);
    connect(&m_QueryTimer, &QTimer::timeout, this, &MdnsResolver::sendQuery);
    if (m_Server) {
        connect(m_Server, &MdnsServer::messageReceived, this, &MdnsResolver::handleMessage);
        connect(m_Server, &MdnsServer::interfacesChanged, this, &MdnsResolver::restartQueries);
        // The first query leaves the event loop a turn so that the owner can connect first.
        m_QueryTimer.start(0);
    }
}

MdnsResolver::~MdnsResolver() = default;

QByteArray MdnsResolver::hostname() const
{
    return QByteArray(m_Hostname.data(), qsizetype(m_Hostname.size()));
}

QList<QHostAddress> MdnsResolver::addresses() const
{
    return m_Addresses;
}

void MdnsResolver::restartQueries()
{
    m_QueryIntervalMs = k_FirstQueryIntervalMs;
    m_QueryTimer.start(0);
}

// The timer is single-shot and started again here, so once the server is gone no further query is
// scheduled.
void MdnsResolver::sendQuery()
{
    if (!m_Server) {
        return;
    }
    DnsMessage query;
    query.questions.push_back({ m_Hostname, DRT_A, DC_IN, false });
    query.questions.push_back({ m_Hostname, DRT_AAAA, DC_IN, false });
    m_Server->sendMessage(query);

    m_QueryTimer.start(m_QueryIntervalMs);
    m_QueryIntervalMs = qMin(m_QueryIntervalMs * 2, k_MaxQueryIntervalMs);
}

static QHostAddress withoutScope(QHostAddress address)
{
    address.setScopeId(QString());
    return address;
}

// Ignores the scope, so fe80::1 learned on two interfaces counts as one address and keeps the
// scope it was first stored with.
static bool containsAddress(const QList<QHostAddress>& list, const QHostAddress& address)
{
    for (const QHostAddress& known : list) {
        if (withoutScope(known) == withoutScope(address)) {
            return true;
        }
    }
    return false;
}

void MdnsResolver::handleMessage(const DnsMessage& message, const QHostAddress& sender, int interfaceIndex)
{
    // Most traffic on the link is about other names: find ours before anything else.
    std::vector<const DnsRecord*> records;
    const std::vector<DnsRecord>* sections[] = { &message.answers, &message.additionals };
    for (const auto* section : sections) {
        for (const DnsRecord& record : *section) {
            // A goodbye (TTL 0) withdraws an address; it is never a new one.
            if ((record.type != DRT_A && record.type != DRT_AAAA) || record.ttl == 0 ||
                    record.address.size() != (record.type == DRT_A ? 4u : 16u) ||
                    !dnsNamesEqual(record.name, m_Hostname)) {
                continue;
            }
            // The pointers refer into message and are used only during this call. The length check
            // above is what allows the fixed indexing and the 16-byte read below.
            records.push_back(&record);
        }
    }
    if (records.empty() || !m_Server) {
        return;
    }

    // The interface the answer came in on; an IPv6 sender names it itself.
    QString scope = sender.scopeId();
    if (scope.isEmpty() && interfaceIndex > 0) {
        scope = m_Server->interfaceName(interfaceIndex);
    }
    // Our own traffic looped back locally says nothing about the link the host is on.
    const bool viaLoopback = m_Server->isLoopbackInterface(interfaceIndex);

    QList<QHostAddress> fresh;
    for (const DnsRecord* record : records) {
        QHostAddress address;
        if (record->type == DRT_A) {
            // The first byte on the wire is the highest: 192, 168, 1, 10 becomes 0xC0A8010A.
            address.setAddress((quint32(record->address[0]) << 24) | (quint32(record->address[1]) << 16) |
                               (quint32(record->address[2]) << 8) | quint32(record->address[3]));
        }
        else {
            address.setAddress(record->address.data());
            if (address.isLinkLocal()) {
                // Storing the address now would give it the loopback scope, and the duplicate
                // check would then reject the same address arriving on the real link.
                if (viaLoopback) {
                    continue;
                }
                address.setScopeId(scope);
            }
        }
        // The second list catches a record repeated within this message, for example in both
        // answers and additionals.
        if (!containsAddress(m_Addresses, address) && !containsAddress(fresh, address)) {
            fresh.append(address);
        }
    }

    // Each address is stored before its signal, so a receiver calling addresses() already finds
    // it. The receiver may also delete the resolver, hence the check before the next member
    // access.
    QPointer<MdnsResolver> self(this);
    for (const QHostAddress& address : fresh) {
        m_Addresses.append(address);
        emit resolved(address);
        if (!self) {
            return;
        }
    }
}
