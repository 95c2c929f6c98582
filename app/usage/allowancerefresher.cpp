/*
 * Signs in with a host's stored API login and hands the resulting session to the usage tracker,
 * which loads the allowances. A request from another thread is posted as an event and handled in
 * this object's own thread, so m_jobs is used there alone and needs no lock. An entry in m_jobs
 * marks a sign-in under way: it is added before the login starts and removed by finishJob after
 * success or failure. Further requests for that host are dropped meanwhile, not queued.
 */
#include "usage/allowancerefresher.h"

#include "backend/credentials/securestore.h"
#include "backend/hostdata.h"
#include "service/remotepowerapi.h"
#include "service/serviceendpoint.h"
#include "usage/usagetracker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGlobalStatic>
#include <QSettings>
#include <QThread>

Q_LOGGING_CATEGORY(lcAllowanceRefresher, "corvantis.allowance")

namespace {

Q_GLOBAL_STATIC(AllowanceRefresher, s_Instance)

// A context this old or younger counts as fresh for an unforced refresh.
constexpr int k_FreshContextSeconds = 60;

class RefreshEvent : public QEvent
{
public:
    static QEvent::Type eventType()
    {
        // A function-local static is initialized once even if several threads arrive together, so
        // every event gets the same registered type.
        static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    RefreshEvent(const QString& hostUuid, bool forceReauth)
        : QEvent(eventType()), hostUuid(hostUuid), forceReauth(forceReauth)
    {
    }

    const QString hostUuid;
    const bool forceReauth;
};

} // namespace

// Null once the global has been destroyed at exit, so callers must check. The first call creates
// the object, and the calling thread becomes the one that refreshForHost compares against and
// where the jobs run; it must therefore be the main thread.
AllowanceRefresher* AllowanceRefresher::instance()
{
    return s_Instance.isDestroyed() ? nullptr : static_cast<AllowanceRefresher*>(s_Instance);
}

AllowanceRefresher::AllowanceRefresher(UsageTracker* tracker, QObject* parent)
    : QObject(parent), m_tracker(tracker), m_ownTracker(tracker != nullptr)
{
}

AllowanceRefresher::~AllowanceRefresher() = default;

QString AllowanceRefresher::baseUrlKey(const QString& hostUuid)
{
    return HostData::powerOnGroup(hostUuid) + QStringLiteral("/api_base_url");
}

// With a tracker passed to the constructor, that pointer is used even if it is null by now;
// falling back on the shared instance would send the results to a different tracker.
UsageTracker* AllowanceRefresher::tracker() const
{
    return m_ownTracker ? m_tracker.data() : UsageTracker::instance();
}

void AllowanceRefresher::refreshForHost(const QString& hostUuid, bool forceReauth)
{
    if (QThread::currentThread() == thread()) {
        refreshOnUiThread(hostUuid, forceReauth);
        return;
    }
    qCInfo(lcAllowanceRefresher) << "[Allowance] Scheduling refresh for host" << hostUuid << "from worker thread";
    if (QCoreApplication::instance() == nullptr) {
        // Nothing would ever deliver the event, and the sign-in needs the main thread's loop.
        qCWarning(lcAllowanceRefresher) << "[Allowance] No QCoreApplication during refresh queue for host" << hostUuid
                                        << "- dropped";
        return;
    }
    // The event queue owns the event from here on and deletes it after delivery.
    QCoreApplication::postEvent(this, new RefreshEvent(hostUuid, forceReauth));
}

bool AllowanceRefresher::event(QEvent* event)
{
    if (event->type() == RefreshEvent::eventType()) {
        // The cast is sound because this type number was registered for RefreshEvent alone.
        const auto* refresh = static_cast<RefreshEvent*>(event);
        refreshOnUiThread(refresh->hostUuid, refresh->forceReauth);
        return true;
    }
    return QObject::event(event);
}

void AllowanceRefresher::refreshOnUiThread(const QString& hostUuid, bool forceReauth)
{
    if (forceReauth) {
        qCInfo(lcAllowanceRefresher) << "[Allowance] Refresh requested for host" << hostUuid << "(forced)";
    }
    else {
        qCInfo(lcAllowanceRefresher) << "[Allowance] Refresh requested for host" << hostUuid;
    }
    UsageTracker* usage = tracker();
    if (hostUuid.isEmpty() || usage == nullptr) {
        return;
    }
    // A forced request is dropped as well, since the running job is already a new sign-in.
    if (m_jobs.contains(hostUuid)) {
        qCInfo(lcAllowanceRefresher) << "[Allowance] Refresh already in progress for host" << hostUuid;
        return;
    }

    std::optional<SecureStore::Credentials> login;
    // A forced refresh skips the freshness test, and without a login it only logs; the unforced
    // branch also reports the missing login to the tracker as an error.
    if (forceReauth) {
        login = SecureStore::getCredentials(hostUuid, SecureStore::APIAuth);
        if (!login || !login->isValid()) {
            qCInfo(lcAllowanceRefresher) << "[Allowance] Skipping forced re-auth for host" << hostUuid
                                         << "- no stored API credentials";
            return;
        }
    }
    else {
        // Both conditions are needed: with a context 45 seconds old but no plan, the sign-in still
        // goes ahead. Testing this first avoids reading the credential store when nothing is to be
        // done.
        if (usage->planAvailable() && usage->hasHostSessionContext(hostUuid, k_FreshContextSeconds)) {
            qCInfo(lcAllowanceRefresher) << "[Allowance] Skipping re-auth for host" << hostUuid << "- session context still fresh";
            return;
        }
        login = SecureStore::getCredentials(hostUuid, SecureStore::APIAuth);
        if (!login || !login->isValid()) {
            usage->setAllowanceError(hostUuid, QObject::tr("Stored Corvantis API credentials are required to load daily allowances."));
            qCWarning(lcAllowanceRefresher) << "[Allowance] Missing stored API credentials for host" << hostUuid;
            return;
        }
    }

    QUrl baseUrl = ServiceEndpoint::defaultBaseUrl();
    const QString configured = QSettings().value(baseUrlKey(hostUuid)).toString().trimmed();
    if (!configured.isEmpty()) {
        // Strict parsing makes a malformed address invalid instead of repairing it into one the
        // user did not enter.
        const QUrl url(configured, QUrl::StrictMode);
        if (ServiceEndpoint::isAcceptableBaseUrl(url)) {
            baseUrl = url;
        }
        else {
            // The login goes to HTTPS addresses only; the value may carry user information.
            qCWarning(lcAllowanceRefresher) << "[Allowance] Ignoring service address that is not a plain HTTPS address:"
                                            << baseUrlKey(hostUuid);
        }
    }

    auto* api = new RemotePowerApi(this);
    api->setBaseUrl(baseUrl);
    // Registered before authenticate() runs, so that a signal sent from within that call would
    // already find its job to finish.
    m_jobs.insert(hostUuid, PendingJob { api, baseUrl });
    qCInfo(lcAllowanceRefresher) << "[Allowance] Login job queued for host" << hostUuid << "base"
                                 << baseUrl.toString(QUrl::RemovePassword);

    // baseUrl is captured by value, so the token is registered with the address that issued it,
    // even if the setting changes during the sign-in. The tracker is fetched again because it may
    // have gone in the meantime.
    connect(api, &RemotePowerApi::authenticatedWithInfo, this,
            [this, hostUuid, baseUrl](const QString& token, const QString& vmid, bool, const QString&) {
                qCInfo(lcAllowanceRefresher) << "[Allowance] Authenticated for host" << hostUuid;
                if (UsageTracker* usage = tracker()) {
                    usage->refreshPlanFromApi(baseUrl, token);
                    usage->registerHostSessionContext(hostUuid, baseUrl, vmid, token);
                    // The error is set only when the refresh returns false and the tracker has no
                    // context for the host either; a false result alone leaves the error text as
                    // it was.
                    if (!usage->refreshAllowancesForHost(hostUuid, true) && !usage->hasHostSessionContext(hostUuid, -1)) {
                        usage->setAllowanceError(
                            hostUuid, QObject::tr("Failed to refresh allowances: Corvantis account did not return a VM identifier."));
                    }
                }
                finishJob(hostUuid);
            });
    connect(api, &RemotePowerApi::authFailed, this, [this, hostUuid](const QString& message) {
        qCWarning(lcAllowanceRefresher) << "[Allowance] API auth failed for host" << hostUuid << ":" << message;
        if (UsageTracker* usage = tracker()) {
            usage->setAllowanceError(hostUuid, QObject::tr("Failed to refresh allowances: %1").arg(message));
        }
        finishJob(hostUuid);
    });
    api->authenticate(login->username, login->password, false);
}

// Does nothing for a host without a job, so a repeated call is harmless.
void AllowanceRefresher::finishJob(const QString& hostUuid)
{
    auto it = m_jobs.find(hostUuid);
    if (it == m_jobs.end()) {
        return;
    }
    it->api->disconnect(this);
    // This runs inside a signal sent by api, so deleting it at once would destroy the sender while
    // it is still emitting. The disconnect above keeps later signals from reaching a job that is
    // over.
    it->api->deleteLater();
    m_jobs.erase(it);
}
