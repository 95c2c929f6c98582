// The tracker itself: the instance, the plan zone, plan windows and the default plan, window
// look-up and classification, the day roll-over and the small queries.
#include "usage/usagetracker.h"

#include "settings/downloadsources.h"
#include "usage/allowancerefresher.h"

#include <QCoreApplication>
#include <QGlobalStatic>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>

#include <cmath>

Q_LOGGING_CATEGORY(lcUsageTracker, "corvantis.usage")

namespace {

Q_GLOBAL_STATIC(UsageTracker, s_Instance)

} // namespace

UsageTracker* UsageTracker::instance()
{
    // Callers that may run during process exit have to handle null, since the global can be
    // destroyed before them.
    return s_Instance.isDestroyed() ? nullptr : static_cast<UsageTracker*>(s_Instance);
}

QTimeZone UsageTracker::planTimeZone(const QByteArray& ianaId)
{
    QTimeZone zone(ianaId);
    // The fixed offset knows no daylight saving time. In summer the plan day then begins at 05:00
    // UTC, where the real zone would begin it at 04:00.
    return zone.isValid() ? zone : QTimeZone(kPlanTimeZoneFallbackOffsetSeconds);
}

UsageTracker::UsageTracker(const QByteArray& zoneId, Clock clock, QObject* parent)
    : QObject(parent),
      m_estZone(planTimeZone(zoneId)),
      m_clock(std::move(clock)),
      m_network(DownloadSources::createNetworkAccessManager(this))
{
    // No TLS error is ever ignored: the reply ends at once and counts as a network failure.
    connect(m_network, &QNetworkAccessManager::sslErrors, this, [](QNetworkReply* reply, const QList<QSslError>&) {
        reply->abort();
    });
}

UsageTracker::~UsageTracker() = default;

// Repeated calls do nothing, and a plan loaded beforehand is kept. The flag is set last, so a
// thread that sees it true also finds a plan in place.
void UsageTracker::initialize()
{
    QMutexLocker locker(&m_mutex);
    if (m_initialized.load()) {
        return;
    }
    if (m_planWindows.isEmpty()) {
        applyDefaultPlanLocked();
    }
    m_initialized.store(true);
}

void UsageTracker::setAllowanceRefresher(AllowanceRefresher* refresher)
{
    QMutexLocker locker(&m_mutex);
    // The refresher is not owned: the QPointer turns null when it is destroyed. The separate flag
    // keeps that case apart from none having been set.
    m_refresher = refresher;
    m_refresherSet = refresher != nullptr;
}

QDateTime UsageTracker::nowUtc() const
{
    // An injected clock may answer in another zone, so its time is converted. Only the constant
    // m_clock is read, which lets callers use this with or without the lock.
    return m_clock ? m_clock().toUTC() : QDateTime::currentDateTimeUtc();
}

QDate UsageTracker::estDateOf(const QDateTime& utc) const
{
    // The plan day is not the UTC day: 03:30 UTC in January is 22:30 of the day before in New
    // York.
    return utc.toTimeZone(m_estZone).date();
}

bool UsageTracker::planAvailable() const
{
    QMutexLocker locker(&m_mutex);
    return !m_planWindows.isEmpty();
}

QDate UsageTracker::currentEstDate() const
{
    return estDateOf(nowUtc());
}

bool UsageTracker::hasUsageSnapshot(const QString& hostUuid) const
{
    QMutexLocker locker(&m_mutex);
    auto it = m_hostUsage.constFind(hostUuid);
    // One known counter is enough, and 0 counts as known. The entry's day is not compared.
    return it != m_hostUsage.constEnd() && (it->offPeakRemainingSeconds >= 0 || it->onPeakRemainingSeconds >= 0);
}

bool UsageTracker::hasAllowanceForDate(const QString& hostUuid, const QDate& estDate) const
{
    QMutexLocker locker(&m_mutex);
    auto it = m_allowanceInfo.constFind(hostUuid);
    // The validity check keeps two null dates from matching. Data already held does not count
    // while a new fetch is loading or an error is set.
    return it != m_allowanceInfo.constEnd() && it->estDate.isValid() && it->estDate == estDate && it->hasData &&
           !it->loading && it->errorMessage.isEmpty();
}

QList<UsageTracker::PlanWindow> UsageTracker::planWindows() const
{
    QMutexLocker locker(&m_mutex);
    // Returns a copy, so the caller can go through it after the lock is released.
    return m_planWindows;
}

QString UsageTracker::planName() const
{
    QMutexLocker locker(&m_mutex);
    return m_planName;
}

double UsageTracker::planOffPeakHours() const
{
    QMutexLocker locker(&m_mutex);
    return m_planOffPeakHours;
}

double UsageTracker::planOnPeakHours() const
{
    QMutexLocker locker(&m_mutex);
    return m_planOnPeakHours;
}

UsageTracker::HostUsageEntry UsageTracker::hostUsage(const QString& hostUuid) const
{
    QMutexLocker locker(&m_mutex);
    // An unknown host yields a default entry with its counters at -1, and nothing is inserted.
    return m_hostUsage.value(hostUuid);
}

UsageTracker::AllowanceInfo UsageTracker::allowanceInfo(const QString& hostUuid) const
{
    QMutexLocker locker(&m_mutex);
    return m_allowanceInfo.value(hostUuid);
}

QString UsageTracker::formatTime(const QTime& time)
{
    return time.toString(QStringLiteral("h:mm AP"));
}

QString UsageTracker::formatRange(const PlanWindow& window)
{
    return QStringLiteral("%1\u2013%2").arg(formatTime(window.startTime), formatTime(window.endTime));
}

int UsageTracker::findActiveWindowIndex(const QList<PlanWindow>& windows, int minuteOfDay)
{
    for (int i = 0; i < windows.size(); i++) {
        const PlanWindow& w = windows[i];
        // The end is exclusive, so adjoining windows never both match: in the default plan minute
        // 1019 gives index 0 and 1020 gives index 1. A wrapping window needs "or", since its
        // minutes lie on either side of midnight. Where windows overlap, the first in the list
        // wins.
        const bool inside = w.wrapsMidnight ? (minuteOfDay >= w.startMinute || minuteOfDay < w.endMinute)
                                            : (minuteOfDay >= w.startMinute && minuteOfDay < w.endMinute);
        if (inside) {
            return i;
        }
    }
    return -1;
}

int UsageTracker::findNextWindowIndex(const QList<PlanWindow>& windows, int minuteOfDay, int* minutesUntilStart)
{
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < windows.size(); i++) {
        // At minute 600 with starts at 0 and 1020, the distances are -600 + 1440 = 840 and 420, so
        // index 1 is returned. Ties keep the earlier index; an empty list gives -1 and a distance
        // of 0.
        int d = windows[i].startMinute - minuteOfDay;
        // A window opening this very minute counts as a full day away.
        if (d <= 0) {
            d += kMinutesPerDay;
        }
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (minutesUntilStart != nullptr) {
        *minutesUntilStart = bestDistance;
    }
    return best;
}

PeakBucketType UsageTracker::classifyLabel(const QString& label)
{
    const QString lower = label.toLower();
    const bool peak = lower.contains(QLatin1String("peak"));
    // "off" is tested before "on" because these are plain substring matches: "Off-Peak Session"
    // contains both. "overnight" needs no "peak" beside it, and "Peak" alone stays Unknown.
    if (peak && lower.contains(QLatin1String("off"))) {
        return OffPeak;
    }
    if (lower.contains(QLatin1String("overnight"))) {
        return OffPeak;
    }
    if (peak && lower.contains(QLatin1String("on"))) {
        return OnPeak;
    }
    return Unknown;
}

PeakBucketType UsageTracker::classifyIndexLocked(int index) const
{
    // Accepts the -1 that findActiveWindowIndex returns when no window is open. The caller holds
    // the lock.
    if (index < 0 || index >= m_planWindows.size()) {
        return Unknown;
    }
    return classifyLabel(m_planWindows[index].label);
}

void UsageTracker::updatePlanAllowanceSummaryLocked()
{
    if (m_planWindows.isEmpty()) {
        m_planOffPeakHours = -1;
        m_planOnPeakHours = -1;
        return;
    }
    double offPeak = -1;
    double onPeak = -1;
    // The first window of a kind with a quota sets that kind's hours; later ones are not added to
    // it. A quota of 18000 seconds gives 5 hours, and a kind without a window stays at -1, meaning
    // unknown.
    for (const PlanWindow& w : std::as_const(m_planWindows)) {
        if (w.quotaSeconds <= 0) {
            continue;
        }
        const double hours = w.quotaSeconds / 3600.0;
        const PeakBucketType kind = classifyLabel(w.label);
        if (kind == OffPeak && offPeak < 0) {
            offPeak = hours;
        }
        else if (kind == OnPeak && onPeak < 0) {
            onPeak = hours;
        }
    }
    if (m_planWindows.size() == 2 && (offPeak < 0 || onPeak < 0)) {
        qCWarning(lcUsageTracker) << "[Usage] Plan windows lack classifiable peak-type labels;"
                                  << "peak-specific allowance tracking will be unavailable."
                                  << "Ensure API plan response includes labels containing"
                                  << "'on peak', 'off peak', or 'overnight'."
                                  << "Windows:";
        for (const PlanWindow& w : std::as_const(m_planWindows)) {
            qCWarning(lcUsageTracker) << "  label:" << w.label << "range:" << formatRange(w);
        }
    }
    m_planOffPeakHours = offPeak;
    m_planOnPeakHours = onPeak;
    // hasAllowanceForDate rejects hosts with an error or a loading mark, so both are removed once
    // the plan itself supplies hours for at least one kind.
    if (offPeak >= 0 || onPeak >= 0) {
        for (AllowanceInfo& info : m_allowanceInfo) {
            info.errorMessage.clear();
            info.loading = false;
        }
    }
}

void UsageTracker::applyDefaultPlanLocked()
{
    auto window = [](const QString& label, int startMinute, int endMinute, int quotaSeconds) {
        PlanWindow w;
        w.label = label;
        w.startTime = QTime(startMinute / 60, startMinute % 60);
        w.endTime = QTime(endMinute / 60, endMinute % 60);
        w.startMinute = startMinute;
        w.endMinute = endMinute;
        w.quotaSeconds = quotaSeconds;
        w.wrapsMidnight = startMinute >= endMinute;
        return w;
    };
    // Five hours of quota between 00:00 and 17:00, and three from 17:00 to midnight. The second
    // window ends at 0, not 1440, because minutes run to 1439 and QTime has no 24:00; comparing
    // 1020 with 0 marks it as wrapping.
    m_planWindows = { window(tr("Off-Peak (Default)"), 0, 1020, 18000), window(tr("On-Peak (Default)"), 1020, 0, 10800) };
    m_planName = tr("Default Usage Plan");
    m_planFetchedAtUtc = nowUtc();
    updatePlanAllowanceSummaryLocked();

    // Counters measured against another plan no longer apply. The entry's day is left alone, so
    // ensureHostEntryLocked does not refill it on the same day, while handlePlanReply can fill
    // values below 0 for its host.
    for (HostUsageEntry& entry : m_hostUsage) {
        entry.lastTickUtcMs = 0;
        entry.offPeakRemainingSeconds = -1;
        entry.onPeakRemainingSeconds = -1;
        entry.offPeakInitialSeconds = -1;
        entry.onPeakInitialSeconds = -1;
        entry.hourlyRate = 0;
        entry.remainingCredit = -1;
        entry.initialCredit = -1;
    }
}

void UsageTracker::applyDefaultPlanIfEmptyLocked()
{
    if (m_planWindows.isEmpty()) {
        applyDefaultPlanLocked();
    }
}

// The reference points into the hash, so it must be used under the lock and before another host is
// inserted, which may move the entries.
UsageTracker::HostUsageEntry& UsageTracker::ensureHostEntryLocked(const QString& hostUuid, const QDate& todayEst)
{
    HostUsageEntry& entry = m_hostUsage[hostUuid];
    // A new entry and one from another day are filled alike. Clearing the last tick gives the new
    // day no earlier point to count from; session state, rate and credit carry over.
    if (!entry.estDate.isValid() || entry.estDate != todayEst) {
        entry.lastTickUtcMs = 0;
        entry.estDate = todayEst;
        // Unknown hours stay -1 instead of turning into -3600 seconds. Rounding matters because
        // hours came from dividing by 3600, and truncating the product could lose a second.
        const qint64 offPeak = m_planOffPeakHours < 0 ? -1 : std::llround(m_planOffPeakHours * 3600);
        const qint64 onPeak = m_planOnPeakHours < 0 ? -1 : std::llround(m_planOnPeakHours * 3600);
        entry.offPeakRemainingSeconds = offPeak;
        entry.offPeakInitialSeconds = offPeak;
        entry.onPeakRemainingSeconds = onPeak;
        entry.onPeakInitialSeconds = onPeak;
    }
    return entry;
}
