// The session's part in usage accounting: starting and stopping the tracker's accounting for the
// host, and the usage overlay with its key combination, automatic start, watchdog and redundant
// refreshes. Timers run on the session's thread with the session as their context, so one that
// fires after the session is gone does nothing.
#include "streaming/session.h"

#include "usage/allowancerefresher.h"
#include "usage/usagetracker.h"

#include <QThread>
#include <QTimer>
#include <QtDebug>

namespace {

constexpr int k_VerificationIntervalMs = 3000;
// At 3000 ms an attempt, 20 attempts keep the watchdog going for about a minute.
constexpr int k_VerificationLimit = 20;
// The second delay counts from the firing of the first timer, so the refreshes come about 750 ms
// and 2750 ms after the overlay is shown.
constexpr int k_RedundantRefreshDelaysMs[] = { 750, 2000 };
constexpr int k_AutoStartRetry3sMs = 3000;
constexpr int k_AutoStartRetry15sMs = 15000;
constexpr int k_FreshContextSeconds = 300;

void refreshThroughRefresher(const QString& uuid, bool forced)
{
    if (AllowanceRefresher* refresher = AllowanceRefresher::instance()) {
        refresher->refreshForHost(uuid, forced);
    }
}

} // namespace

// Returns an empty string without a computer or while accounting is not active, so callers must
// expect one.
QString Session::usageHostUuid() const
{
    return m_Computer != nullptr && m_UsageActive.load() ? m_Host.uuid : QString();
}

// On the session's thread the work is done by the time this returns; from another thread it is
// only queued. Work passed in must therefore capture by value and check again any state that may
// change before it runs.
void Session::runOnSessionThread(std::function<void()> work)
{
    if (QThread::currentThread() == thread()) {
        work();
    }
    else {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    }
}

void Session::startUsageTracking()
{
    m_UsageOverlayPinned = false;
    m_UsageWatchdogActive = false;
    m_UsageOverlayForceReauth = false;
    // With the preference on, the overlay is only marked as pending here;
    // maybeEnablePendingUsageOverlay shows it once there is data to display.
    m_PendingAutoUsageOverlay = m_Preferences->showUsageOverlay;
    m_OverlayManager.setOverlayState(Overlay::OverlayUsage, false);
    if (m_Computer == nullptr) {
        return;
    }
    const QString uuid = m_Host.uuid;
    // Must be set before the work below is handed over, because that work gives up when it finds
    // the flag false.
    m_UsageActive = true;
    // Accounting starts here, on the loop thread, so that the quit path's end always follows it.
    if (UsageTracker* tracker = UsageTracker::instance()) {
        tracker->beginSession(uuid);
    }
    const bool autoShow = m_Preferences->showUsageOverlay;
    runOnSessionThread([this, uuid, autoShow] {
        // The stream may have stopped while this work was queued.
        if (!m_UsageActive) {
            return;
        }
        if (UsageTracker* tracker = UsageTracker::instance()) {
            // The unique connection keeps a repeated start on the same session from running the
            // handler twice for one signal.
            connect(tracker, &UsageTracker::sessionContextReady, this, &Session::handleUsageSessionContextReady,
                    Qt::UniqueConnection);
            // A context that is already there may have been announced before the connection was
            // made, so it is handled as if the signal had just come.
            if (tracker->hasHostSessionContext(uuid, -1)) {
                handleUsageSessionContextReady(uuid);
            }
        }
        refreshThroughRefresher(uuid, true);
        if (autoShow) {
            requestUsageOverlayDataRefresh("auto-start");
            // Both timers are set at once, so they fire about 3 and 15 seconds from now, not one
            // after the other. Each does nothing if the overlay is by then neither pending nor
            // shown.
            for (const auto& retry : { std::make_pair(k_AutoStartRetry3sMs, "auto-retry-3s"),
                                       std::make_pair(k_AutoStartRetry15sMs, "auto-retry-15s") }) {
                const char* reason = retry.second;
                QTimer::singleShot(retry.first, this, [this, reason] {
                    if (usageOverlayPendingOrShown()) {
                        requestUsageOverlayDataRefresh(reason);
                    }
                });
            }
        }
    });
}

void Session::stopUsageTracking()
{
    // The exchange lets only one caller through for each start, so a repeated stop doesn't end the
    // tracker's session again.
    if (!m_UsageActive.exchange(false)) {
        return;
    }
    if (UsageTracker* tracker = UsageTracker::instance()) {
        tracker->endSession(m_Host.uuid);
    }
}

bool Session::usageOverlayPendingOrShown() const
{
    return m_PendingAutoUsageOverlay || m_OverlayManager.isOverlayEnabled(Overlay::OverlayUsage);
}

// Both the allowance for the tracker's current date and a usage snapshot are required; with only
// one of them the overlay stays pending and the watchdog keeps asking.
bool Session::usageDataReady() const
{
    UsageTracker* tracker = UsageTracker::instance();
    const QString uuid = m_Host.uuid;
    return tracker != nullptr && tracker->hasAllowanceForDate(uuid, tracker->currentEstDate()) && tracker->hasUsageSnapshot(uuid);
}

void Session::requestUsageOverlayDataRefresh(const char* reason)
{
    if (m_Computer == nullptr || !m_UsageActive) {
        return;
    }
    const QString uuid = m_Host.uuid;
    const char* why = reason != nullptr ? reason : "unspecified";
    qInfo().nospace() << "[Usage] Refresh requested (" << why << ") for host " << uuid;
    UsageTracker* tracker = UsageTracker::instance();
    if (tracker == nullptr) {
        qInfo() << "[Usage] Session context missing or stale; invoking AllowanceRefresher for host" << uuid;
        refreshThroughRefresher(uuid, false);
        return;
    }
    // The flag is not cleared here, so each further request, the watchdog's included, takes this
    // path until a session context arrives or the overlay is toggled off.
    if (m_UsageOverlayForceReauth) {
        qInfo().nospace() << "[Usage] Forcing Corvantis re-auth for usage overlay request (" << why << ") for host " << uuid;
        refreshThroughRefresher(uuid, true);
        return;
    }
    tracker->fetchPlanSnapshotForHost(uuid);
    const bool started = tracker->refreshAllowancesForHost(uuid, true);
    // A fresh context ends the request here, whether the refresh was started or one was already
    // pending. Without one the refresher is asked even if the tracker reported a start.
    const bool fresh = tracker->hasHostSessionContext(uuid, k_FreshContextSeconds);
    if (started && fresh) {
        return;
    }
    if (fresh) {
        qInfo() << "[Usage] Allowance refresh already pending for host" << uuid;
        return;
    }
    qInfo() << "[Usage] Session context missing or stale; invoking AllowanceRefresher for host" << uuid;
    refreshThroughRefresher(uuid, false);
}

void Session::maybeEnablePendingUsageOverlay()
{
    if (!m_PendingAutoUsageOverlay || m_Computer == nullptr || UsageTracker::instance() == nullptr || !usageDataReady()) {
        return;
    }
    // Clearing the mark makes the automatic show happen once per start, so data arriving later
    // can't bring back an overlay the user has hidden.
    m_PendingAutoUsageOverlay = false;
    m_OverlayManager.setOverlayState(Overlay::OverlayUsage, true);
    qInfo() << "[Usage] Auto usage overlay enabled after allowance data ready for host" << m_Host.uuid;
}

void Session::handleUsageSessionContextReady(const QString& hostUuid)
{
    if (m_Computer == nullptr || !m_UsageActive || hostUuid != m_Host.uuid) {
        return;
    }
    // Has to come before the request: with the flag still set, the request would go for another
    // forced refresh instead of using the context that has just arrived.
    m_UsageOverlayForceReauth = false;
    requestUsageOverlayDataRefresh("session-context");
    maybeEnablePendingUsageOverlay();
    scheduleUsageOverlayVerification(1);
}

void Session::scheduleUsageOverlayVerification(int attempt)
{
    if (m_Computer == nullptr || UsageTracker::instance() == nullptr || !usageOverlayPendingOrShown()) {
        return;
    }
    if (usageDataReady()) {
        m_UsageWatchdogActive = false;
        maybeEnablePendingUsageOverlay();
        return;
    }
    // Only a first attempt checks the flag, so a second caller can't start a parallel chain of
    // timers, while attempts 2 and up, which come from the running chain, pass.
    if (attempt == 1) {
        if (m_UsageWatchdogActive) {
            return;
        }
        m_UsageWatchdogActive = true;
    }
    const QString uuid = m_Host.uuid;
    QTimer::singleShot(k_VerificationIntervalMs, this, [this, attempt, uuid] {
        // The timer can outlive the accounting it was set for, so both the flag and the host are
        // compared again before anything is requested.
        if (!m_UsageActive || uuid != m_Host.uuid) {
            return;
        }
        if (!usageOverlayPendingOrShown()) {
            m_UsageWatchdogActive = false;
            return;
        }
        if (usageDataReady()) {
            qInfo() << "[Usage] Watchdog satisfied after attempt" << attempt << "for host" << uuid;
            m_UsageWatchdogActive = false;
            maybeEnablePendingUsageOverlay();
            return;
        }
        qWarning() << "[Usage] Watchdog retry" << attempt << "re-fetching allowances for host" << uuid;
        requestUsageOverlayDataRefresh("watchdog");
        // Attempt 20 still requests a refresh but sets no further timer; clearing the flag then
        // lets a later first attempt start a new chain.
        if (attempt < k_VerificationLimit) {
            scheduleUsageOverlayVerification(attempt + 1);
        }
        else {
            qWarning() << "[Usage] Watchdog exhausted for host" << uuid;
            m_UsageWatchdogActive = false;
        }
    });
}

void Session::scheduleUsageOverlayRedundantRefresh(int attempt)
{
    // The range check also keeps the index in bounds: attempt 1 reads 750 ms and attempt 2 reads
    // 2000 ms.
    if ((attempt != 1 && attempt != 2) || m_Computer == nullptr) {
        return;
    }
    QTimer::singleShot(k_RedundantRefreshDelaysMs[attempt - 1], this, [this, attempt] {
        if (!m_UsageActive || m_Computer == nullptr || !m_OverlayManager.isOverlayEnabled(Overlay::OverlayUsage) ||
            UsageTracker::instance() == nullptr || usageDataReady()) {
            return;
        }
        qInfo() << "[Usage] Redundant refresh attempt" << attempt << "for host" << m_Host.uuid;
        requestUsageOverlayDataRefresh("overlay-toggle-redundant");
        // The second refresh is set only from the first, so data that arrives or an overlay hidden
        // within the first 750 ms cancels both.
        if (attempt == 1) {
            scheduleUsageOverlayRedundantRefresh(2);
        }
    });
}

void Session::handleUsageOverlayToggleRequest()
{
    runOnSessionThread([this] {
        // A toggle by the user overrides the automatic start in either direction.
        m_PendingAutoUsageOverlay = false;
        if (!m_OverlayManager.isOverlayEnabled(Overlay::OverlayUsage)) {
            m_OverlayManager.setOverlayState(Overlay::OverlayUsage, true);
            // Set before the request, which reads it to choose the forced refresh over the
            // tracker's own.
            m_UsageOverlayForceReauth = true;
            requestUsageOverlayDataRefresh("overlay-toggle");
            scheduleUsageOverlayVerification(1);
            scheduleUsageOverlayRedundantRefresh(1);
        }
        else {
            m_UsageOverlayPinned = false;
            // Timers still running are not cancelled; they find the overlay neither shown nor
            // pending when they fire, and stop without a request.
            m_OverlayManager.setOverlayState(Overlay::OverlayUsage, false);
            m_UsageOverlayForceReauth = false;
        }
    });
}

void Session::ensureUsageOverlayVisible(bool pin)
{
    runOnSessionThread([this, pin] {
        m_PendingAutoUsageOverlay = false;
        // Read before the overlay is switched on, since the pin branch needs to know whether this
        // call was the one that showed it.
        const bool wasShown = m_OverlayManager.isOverlayEnabled(Overlay::OverlayUsage);
        if (!wasShown) {
            m_OverlayManager.setOverlayState(Overlay::OverlayUsage, true);
        }
        // Without pin the overlay is shown but no data is requested. Pinning one that is already
        // shown only sets the flag, as the requests belong to the moment of showing.
        if (pin) {
            if (!wasShown) {
                requestUsageOverlayDataRefresh("overlay-pinned");
                scheduleUsageOverlayVerification(1);
                scheduleUsageOverlayRedundantRefresh(1);
            }
            m_UsageOverlayPinned = true;
        }
    });
}
