/*
 * Keeps a table of the instances seen for one service type and turns incoming records into added,
 * updated and removed signals. One timer sends the pointer query at growing intervals; the other
 * checks lifetimes once a second and asks again for missing details. In handleMessage a PTR
 * creates or renews an entry, SRV and TXT fill it in, and the entry is reported once it has an
 * SRV. Message handling and the expiry check both gather their reports first and emit them as the
 * last step, because a receiver may delete the browser.
 */
#include "mdnsbrowser.h"

#include "dnsmessage.h"
#include "mdnsserver.h"

#include <QtDebug>

namespace {

// Details of one instance are asked for after 1 s, 2 s, 4 s, ... up to a minute.
constexpr int k_FirstDetailsIntervalMs = 1000;
constexpr int k_MaxDetailsIntervalMs = 60 * 1000;
// Counted in names. Each name adds an SRV and a TXT question, so a full query carries 32
// questions.
constexpr qsizetype k_DetailsPerQuery = 16;
constexpr size_t k_MaxKnownAnswers = 32;

QByteArray toBytes(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Spellings that DNS treats as equal must reach the same table entry, so lookups go through this
// key and not the name as received.
QByteArray keyOf(const std::string& name)
{
    return toBytes(dnsNameKey(name));
}

// Splits at the first '=' only, so "a=1=2" gives key "a" with value "1=2". A string without '='
// becomes a key with an empty value; one that starts with '=' has no key and is skipped.
QMap<QByteArray, QByteArray> parseAttributes(const std::vector<std::string>& texts)
{
    QMap<QByteArray, QByteArray> attributes;
    for (const std::string& text : texts) {
        QByteArray entry = toBytes(text);
        qsizetype equals = entry.indexOf('=');
        QByteArray key = equals < 0 ? entry : entry.left(equals);
        if (key.isEmpty()) {
            continue;
        }
        // The first occurrence of a key counts; later ones are ignored.
        if (!attributes.contains(key)) {
            attributes.insert(key, equals < 0 ? QByteArray() : entry.mid(equals + 1));
        }
    }
    return attributes;
}

} // namespace

// With a null server neither timer starts and no signal is connected, so the object stays idle.
MdnsBrowser::MdnsBrowser(MdnsServer* server, const QByteArray& serviceType, QObject* parent)
    : QObject(parent),
      m_Server(server),
      m_Type(dnsAbsoluteName(serviceType.toStdString()))
{
    m_QueryTimer.setSingleShot(true);
    connect(&m_QueryTimer, &QTimer::timeout, this, &MdnsBrowser::sendQuery);
    m_ExpiryTimer.setInterval(k_ExpiryCheckIntervalMs);
    connect(&m_ExpiryTimer, &QTimer::timeout, this, &MdnsBrowser::checkExpiry);

    if (m_Server) {
        connect(m_Server, &MdnsServer::messageReceived, this, &MdnsBrowser::handleMessage);
        connect(m_Server, &MdnsServer::interfacesChanged, this, &MdnsBrowser::restartQueries);
        // The first query leaves the event loop a turn so that the owner can connect first.
        m_QueryTimer.start(0);
        m_ExpiryTimer.start();
    }
}

MdnsBrowser::~MdnsBrowser() = default;

QByteArray MdnsBrowser::serviceType() const
{
    return toBytes(m_Type);
}

// Instances still waiting for their first SRV are held back. The order is that of the hash, so
// callers cannot rely on it.
QList<MdnsService> MdnsBrowser::services() const
{
    QList<MdnsService> services;
    for (const Instance& instance : m_Instances) {
        if (instance.reported) {
            services.append(instance.service);
        }
    }
    return services;
}

// Restarting the single-shot timer replaces the pending wait, which may be up to an hour, so there
// is still just one chain of queries.
void MdnsBrowser::restartQueries()
{
    m_QueryIntervalMs = k_FirstQueryIntervalMs;
    m_QueryTimer.start(0);
}

// Each run schedules the next one, so returning early when the server is gone also ends the chain.
void MdnsBrowser::sendQuery()
{
    if (!m_Server) {
        return;
    }
    DnsMessage query;
    query.questions.push_back({ m_Type, DRT_PTR, DC_IN, false });
    // Known answers with more than half their lifetime left spare responders a reply. Leaving
    // some out only costs a few answers, so the query stays one small packet.
    for (const Instance& instance : m_Instances) {
        if (query.answers.size() >= k_MaxKnownAnswers) {
            break;
        }
        // With a TTL of 120 s and 90 s left, 180000 > 120000 holds and the pointer is listed with
        // TTL 90. With 50 s left it is omitted, so responders answer and renew it.
        if (instance.ptrExpiry.remainingTime() * 2 > instance.ptrTtlMs) {
            DnsRecord known;
            known.name = m_Type;
            known.type = DRT_PTR;
            known.ttl = quint32(instance.ptrExpiry.remainingTime() / 1000);
            known.target = instance.service.name().toStdString();
            query.answers.push_back(std::move(known));
        }
    }
    m_Server->sendMessage(query);

    m_QueryTimer.start(m_QueryIntervalMs);
    // The doubled value applies to the wait after the one just started: 1 s, 2 s, 4 s and so on.
    // After 2048 s the next step would be 4096 s and is cut to 3600 s.
    m_QueryIntervalMs = qMin(m_QueryIntervalMs * 2, k_MaxQueryIntervalMs);
}

void MdnsBrowser::askForDetails(const QList<QByteArray>& names)
{
    if (!m_Server || names.isEmpty()) {
        return;
    }
    // Several small queries rather than one that no link carries unfragmented.
    for (qsizetype first = 0; first < names.size(); first += k_DetailsPerQuery) {
        DnsMessage query;
        for (const QByteArray& name : names.mid(first, k_DetailsPerQuery)) {
            query.questions.push_back({ name.toStdString(), DRT_SRV, DC_IN, false });
            query.questions.push_back({ name.toStdString(), DRT_TXT, DC_IN, false });
        }
        m_Server->sendMessage(query);
    }
}

// More than a test: a true result also books the next attempt, so the caller must then really ask.
// A new entry starts with an expired deadline and interval 0, so it is due at once, then after 1
// s, 2 s, up to 32 s, then every 60 s.
bool MdnsBrowser::dueForDetails(Instance& instance)
{
    if (!instance.detailsAsked.hasExpired()) {
        return false;
    }
    instance.detailsIntervalMs = instance.detailsIntervalMs == 0
        ? k_FirstDetailsIntervalMs : qMin(instance.detailsIntervalMs * 2, k_MaxDetailsIntervalMs);
    instance.detailsAsked.setRemainingTime(instance.detailsIntervalMs);
    return true;
}

void MdnsBrowser::handleMessage(const DnsMessage& message)
{
    QList<QPair<Report, MdnsService>> reports;
    QList<QByteArray> touched;
    int ignored = 0;

    const std::vector<DnsRecord>* sections[] = { &message.answers, &message.additionals };
    // Pointers first, so that details in the same packet find their instance.
    for (const auto* section : sections) {
        for (const DnsRecord& record : *section) {
            if (record.type != DRT_PTR || !dnsNamesEqual(record.name, m_Type)) {
                continue;
            }
            QByteArray key = keyOf(record.target);
            if (record.ttl == 0) {
                auto it = m_Instances.find(key);
                if (it != m_Instances.end()) {
                    if (it->reported) {
                        reports.append({ R_REMOVED, it->service });
                    }
                    m_Instances.erase(it);
                    // A pointer earlier in this packet may have listed the key, and the later
                    // passes must not treat the erased entry as touched.
                    touched.removeAll(key);
                }
                continue;
            }
            // The limit applies to new keys only; known instances are still renewed when the table
            // is full.
            if (!m_Instances.contains(key) && m_Instances.size() >= k_MaxInstances) {
                ignored++;
                continue;
            }
            Instance& instance = m_Instances[key];
            // An empty name marks an entry that operator[] has just created. Later pointers keep
            // the first spelling, even if their letter case differs.
            if (instance.service.name().isEmpty()) {
                instance.service.setName(toBytes(record.target));
                instance.service.setType(toBytes(m_Type));
            }
            instance.ptrTtlMs = qint64(record.ttl) * 1000;
            instance.ptrExpiry.setRemainingTime(instance.ptrTtlMs);
            // Arms the refresh in checkExpiry again for the new lifetime.
            instance.refreshAsked = false;
            if (!touched.contains(key)) {
                touched.append(key);
            }
        }
    }

    if (ignored > 0) {
        qWarning() << "mDNS: ignoring" << ignored << "instances of" << toBytes(m_Type) << "beyond" << k_MaxInstances;
    }

    // Copies taken before SRV and TXT records change the entries. The last pass compares against
    // them to tell a real change from a repeated announcement.
    QHash<QByteArray, MdnsService> before;
    for (const QByteArray& key : touched) {
        before.insert(key, m_Instances.value(key).service);
    }
    for (const auto* section : sections) {
        for (const DnsRecord& record : *section) {
            if (record.type != DRT_SRV && record.type != DRT_TXT) {
                continue;
            }
            // Details for a name without a pointer are dropped, so unrelated services on the link
            // cannot create entries.
            QByteArray key = keyOf(record.name);
            auto it = m_Instances.find(key);
            // A goodbye for the details alone is not the end of the instance: its pointer is.
            if (it == m_Instances.end() || record.ttl == 0) {
                continue;
            }
            if (!before.contains(key)) {
                before.insert(key, it->service);
                touched.append(key);
            }
            if (record.type == DRT_SRV) {
                it->service.setHostname(toBytes(record.target));
                it->service.setPort(record.port);
                it->hasSrv = true;
                // The next search for details, after this SRV expires, starts again from the short
                // interval.
                it->detailsIntervalMs = 0;
                it->srvExpiry.setRemainingTime(qint64(record.ttl) * 1000);
            }
            else {
                it->service.setAttributes(parseAttributes(record.texts));
            }
        }
    }

    QList<QByteArray> needDetails;
    for (const QByteArray& key : touched) {
        auto it = m_Instances.find(key);
        if (it == m_Instances.end()) {
            continue;
        }
        // Having no SRV also covers an instance reported earlier whose SRV has expired: it stays
        // reported while its details are asked for again.
        if (!it->hasSrv) {
            if (dueForDetails(*it)) {
                needDetails.append(it->service.name());
            }
            continue;
        }
        if (!it->reported) {
            it->reported = true;
            reports.append({ R_ADDED, it->service });
        }
        else if (!(it->service == before.value(key))) {
            reports.append({ R_UPDATED, it->service });
        }
    }
    askForDetails(needDetails);
    emitReports(reports);
}

void MdnsBrowser::checkExpiry()
{
    QList<QPair<Report, MdnsService>> reports;
    bool refresh = false;
    QList<QByteArray> needDetails;
    for (auto it = m_Instances.begin(); it != m_Instances.end();) {
        if (it->ptrExpiry.hasExpired()) {
            if (it->reported) {
                reports.append({ R_REMOVED, it->service });
            }
            // erase returns the following entry, so this path must skip the increment at the end
            // of the loop.
            it = m_Instances.erase(it);
            continue;
        }
        // Ask again when only a fifth of the pointer's lifetime is left.
        if (!it->refreshAsked && it->ptrExpiry.remainingTime() * 5 < it->ptrTtlMs) {
            // Set once per lifetime; otherwise each check in the last fifth would send another
            // query. With a TTL of 120 s the refresh falls due when less than 24 s are left.
            it->refreshAsked = true;
            refresh = true;
        }
        if (it->hasSrv && it->srvExpiry.hasExpired()) {
            it->hasSrv = false;
        }
        if (!it->hasSrv && dueForDetails(*it)) {
            needDetails.append(it->service.name());
        }
        ++it;
    }
    if (refresh) {
        // Brings the next query forward without resetting its interval. The expiring pointer is
        // past half its lifetime, so sendQuery does not list it as known and responders will
        // answer.
        m_QueryTimer.start(0);
    }
    askForDetails(needDetails);
    emitReports(reports);
}

// After each signal the browser may be gone, so members must not be touched until self has been
// checked. The list belongs to the caller's stack frame and outlives the object.
void MdnsBrowser::emitReports(const QList<QPair<Report, MdnsService>>& reports)
{
    QPointer<MdnsBrowser> self(this);
    for (const auto& report : reports) {
        switch (report.first) {
        case R_ADDED:
            emit serviceAdded(report.second);
            break;
        case R_UPDATED:
            emit serviceUpdated(report.second);
            break;
        case R_REMOVED:
            emit serviceRemoved(report.second);
            break;
        }
        if (!self) {
            return;
        }
    }
}
