#pragma once

#include "mdnsservice.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <string>

class MdnsServer;
struct DnsMessage;

// Browses one service type (e.g. "_nvstream._tcp.local.") and reports each instance once its
// host name and port are known. Queries follow the usual continuous schedule: at once, then
// after 1 s, 2 s, 4 s, ... up to one hour, again at once when the server joins a new interface
// and when a known instance is about to expire. Announcements that nobody asked for are used
// as well. The browser keeps only what it needs to report additions, changes and removals.
class MdnsBrowser : public QObject
{
    Q_OBJECT

public:
    static constexpr int k_FirstQueryIntervalMs = 1000;
    static constexpr int k_MaxQueryIntervalMs = 3600 * 1000;
    static constexpr int k_ExpiryCheckIntervalMs = 1000;
    // Far more instances than any network offers; a flood of pointers stops here.
    static constexpr int k_MaxInstances = 512;

    // The server must outlive the browser's use of it; a browser whose server is gone is idle.
    MdnsBrowser(MdnsServer* server, const QByteArray& serviceType, QObject* parent = nullptr);
    ~MdnsBrowser() override;

    QByteArray serviceType() const;

    // The instances reported by serviceAdded and not removed since.
    QList<MdnsService> services() const;

signals:
    // All three may be emitted from within the server's message handling; receivers may delete
    // the browser from them.
    void serviceAdded(const MdnsService& service);
    void serviceUpdated(const MdnsService& service);
    void serviceRemoved(const MdnsService& service);

private slots:
    void handleMessage(const DnsMessage& message);
    void sendQuery();
    void restartQueries();
    void checkExpiry();

private:
    struct Instance {
        MdnsService service;
        QDeadlineTimer ptrExpiry;
        qint64 ptrTtlMs = 0;
        bool refreshAsked = false;  // a query went out near the end of the PTR's lifetime
        bool hasSrv = false;
        QDeadlineTimer srvExpiry;
        bool reported = false;      // serviceAdded was emitted
        QDeadlineTimer detailsAsked = QDeadlineTimer(qint64(0)); // when SRV/TXT may be asked again
        int detailsIntervalMs = 0;
    };
    enum Report {
        R_ADDED,
        R_UPDATED,
        R_REMOVED,
    };

    void askForDetails(const QList<QByteArray>& names);
    static bool dueForDetails(Instance& instance);
    void emitReports(const QList<QPair<Report, MdnsService>>& reports);

    QPointer<MdnsServer> m_Server;
    std::string m_Type;
    QHash<QByteArray, Instance> m_Instances;   // by dnsNameKey of the instance name
    QTimer m_QueryTimer;
    int m_QueryIntervalMs = k_FirstQueryIntervalMs;
    QTimer m_ExpiryTimer;
};
