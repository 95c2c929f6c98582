#include "mdnsresolver.h"

#include "dnsmessage.h"
#include "mdnsserver.h"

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

void MdnsResolver::handleMessage(const DnsMessage& message)
{
    QList<QHostAddress> fresh;
    const std::vector<DnsRecord>* sections[] = { &message.answers, &message.additionals };
    for (const auto* section : sections) {
        for (const DnsRecord& record : *section) {
            // A goodbye (TTL 0) withdraws an address; it is never a new one.
            if ((record.type != DRT_A && record.type != DRT_AAAA) || record.ttl == 0 ||
                    !dnsNamesEqual(record.name, m_Hostname)) {
                continue;
            }
            if (record.address.size() != (record.type == DRT_A ? 4u : 16u)) {
                continue;
            }
            QHostAddress address;
            if (record.type == DRT_A) {
                address.setAddress((quint32(record.address[0]) << 24) | (quint32(record.address[1]) << 16) |
                                   (quint32(record.address[2]) << 8) | quint32(record.address[3]));
            }
            else {
                address.setAddress(record.address.data());
            }
            if (!m_Addresses.contains(address) && !fresh.contains(address)) {
                fresh.append(address);
            }
        }
    }

    QPointer<MdnsResolver> self(this);
    for (const QHostAddress& address : fresh) {
        m_Addresses.append(address);
        emit resolved(address);
        if (!self) {
            return;
        }
    }
}
