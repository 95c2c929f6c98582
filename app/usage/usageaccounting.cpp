// Accounting of streamed time: session start and end, charging split at window edges, the
// credit debit, and the usage overlay text with its severity.
#include "usage/usagetracker.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

// Charges streamed time against a host's peak and off-peak allowance and its credit, and builds
// the overlay text from what is left. beginSession marks the host entry as in session and stamps
// its tick; recordActivity then charges the whole seconds since that tick, split at window edges,
// through chargeLocked and debitCredit, and shows figures gathered by bucketLocked. endSession
// clears the flag and the tick, which stops the charging. Host entries and session contexts are
// shared under m_mutex, which callers of the helpers ending in Locked already hold. A negative
// amount means "not known" and must not be mixed up with zero.
struct UsageTracker::Bucket
{
    QString title;
    qint64 remaining = -1;
    qint64 quota = -1;
    double allowanceHours = -1;
    qint64 used = -1;
};

namespace {

// Seconds are dropped: 10:59:59 gives 659, just as 10:59:00 does.
int minuteOfDay(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

// Shows the share left, not the share used: used 900 of quota 3600 leaves 0.75, which gives 8
// stars after rounding 7.5 up, and 75%.
QString progressBar(qint64 used, qint64 quota)
{
    // Keeps unknown usage from looking like a full bar, and a quota of 0 out of the division
    // below.
    if (used < 0 || quota <= 0) {
        return QStringLiteral("[----------] --%");
    }
    const double left = std::clamp(double(quota - used) / double(quota), 0.0, 1.0);
    const int filled = std::clamp(int(std::lround(left * 10)), 0, 10);
    const int percent = std::clamp(int(std::lround(left * 100)), 0, 100);
    return QStringLiteral("[%1%2] %3%").arg(QString(filled, QLatin1Char('*')), QString(10 - filled, QLatin1Char('-'))).arg(percent);
}

// Hours within 0.01 of a whole number lose their decimal: 7.995 gives "8h", while 2.5 stays
// "2.5h".
QString compactHours(double hours)
{
    if (hours <= 0) {
        return QStringLiteral("0h");
    }
    const double whole = double(std::llround(hours));
    if (std::fabs(hours - whole) < 0.01) {
        return QStringLiteral("%1h").arg(qint64(whole));
    }
    return QStringLiteral("%1h").arg(hours, 0, 'f', 1);
}

// One overlay line; angle brackets would read as markup in service texts.
void appendLine(QString& text, QString line)
{
    line.replace(QLatin1Char('<'), QLatin1Char('[')).replace(QLatin1Char('>'), QLatin1Char(']'));
    // The line break goes in front of each line but the first, so appending an empty string later
    // on leaves a blank line before the next one.
    if (!text.isEmpty()) {
        text += QLatin1Char('\n');
    }
    text += line;
}

} // namespace

// Rounds down to minutes, but 1 to 59 seconds still show as "1m" so that time left never reads as
// none. 3659 gives "1h", 5400 gives "1h 30m".
QString UsageTracker::formatDuration(qint64 seconds)
{
    if (seconds <= 0) {
        return QStringLiteral("0m");
    }
    if (seconds < 3600) {
        return QStringLiteral("%1m").arg(std::max<qint64>(seconds / 60, 1));
    }
    const qint64 hours = seconds / 3600;
    const qint64 rest = seconds % 3600;
    if (rest < 60) {
        return QStringLiteral("%1h").arg(hours);
    }
    return QStringLiteral("%1h %2m").arg(hours).arg(rest / 60);
}

// Opens charging for the host and, if a service session is already known, asks for fresh figures.
// The plan needs only a token, the allowance a VM id as well.
void UsageTracker::beginSession(const QString& hostUuid)
{
    if (!m_initialized.load() || hostUuid.isEmpty()) {
        return;
    }
    // Read once, so that the day of the entry and the tick come from the same instant.
    const QDateTime now = nowUtc();
    const QDate today = estDateOf(now);
    bool queued = false;
    bool fetchPlan = false;
    {
        QMutexLocker locker(&m_mutex);
        HostUsageEntry& entry = ensureHostEntryLocked(hostUuid, today);
        entry.inSession = true;
        // Overwrites an older tick, so time before this call is not charged to the new session.
        entry.lastTickUtcMs = now.toMSecsSinceEpoch();
        const HostSessionContext context = m_hostSessionContexts.value(hostUuid);
        if (!context.token.isEmpty()) {
            fetchPlan = true;
            if (!context.vmid.isEmpty()) {
                // Forced, so the service is asked even if today's figures are already present.
                queued = prepareAllowanceFetchLocked(hostUuid, today, true);
            }
        }
    }
    if (queued) {
        postProcessPendingAllowanceRequests();
    }
    if (fetchPlan) {
        fetchPlanSnapshotForHost(hostUuid);
    }
}

// Removes the session context together with the session; an allowance retry that fires later finds
// no context and does nothing until one is registered again.
void UsageTracker::endSession(const QString& hostUuid)
{
    if (!m_initialized.load() || hostUuid.isEmpty()) {
        return;
    }
    QMutexLocker locker(&m_mutex);
    auto it = m_hostUsage.find(hostUuid);
    if (it != m_hostUsage.end()) {
        it->inSession = false;
        // recordActivity reads 0 as "no tick yet".
        it->lastTickUtcMs = 0;
        m_hostSessionContexts.remove(hostUuid);
    }
}

// The quota set from the service's reply comes before the plan's hours. With an initial value of
// -1 and 4.5 plan hours the quota is 16200 seconds. Kinds other than OffPeak are read as on-peak,
// so the caller has to rule out Unknown first.
UsageTracker::Bucket UsageTracker::bucketLocked(const HostUsageEntry& entry, PeakBucketType kind) const
{
    Bucket bucket;
    const bool offPeak = kind == OffPeak;
    bucket.title = offPeak ? tr("OFF-PEAK") : tr("ON-PEAK");
    bucket.remaining = offPeak ? entry.offPeakRemainingSeconds : entry.onPeakRemainingSeconds;
    const qint64 initial = offPeak ? entry.offPeakInitialSeconds : entry.onPeakInitialSeconds;
    const double planHours = offPeak ? m_planOffPeakHours : m_planOnPeakHours;
    if (initial >= 0) {
        bucket.quota = initial;
        bucket.allowanceHours = initial / 3600.0;
    }
    else if (planHours >= 0) {
        bucket.quota = std::llround(planHours * 3600);
        bucket.allowanceHours = planHours;
    }
    // Usage is known only if both figures are. Remaining time above the quota, such as 4000 of
    // 3600, counts as 0 used.
    if (bucket.remaining >= 0 && bucket.quota >= 0) {
        bucket.used = std::max<qint64>(bucket.quota - bucket.remaining, 0);
    }
    return bucket;
}

// The rate is per hour: at 3.6 an hour, 100 seconds cost 0.1. Without a positive rate or a known
// credit nothing is debited.
void UsageTracker::debitCredit(HostUsageEntry& entry, qint64 seconds)
{
    if (entry.hourlyRate <= 0 || entry.remainingCredit < 0) {
        return;
    }
    const double debit = entry.hourlyRate / 3600.0 * double(seconds);
    if (debit > 0) {
        const double left = entry.remainingCredit - debit;
        // Stops at 0, because a negative credit would turn into "not known".
        entry.remainingCredit = left > 0 ? left : 0;
    }
}

// Spends the allowance first and the credit for whatever goes beyond it: with 40 seconds
// remaining, a charge of 100 leaves 0 and debits credit for 60. Time of Unknown kind goes to
// credit in full.
void UsageTracker::chargeLocked(HostUsageEntry& entry, PeakBucketType kind, qint64 seconds)
{
    if (kind == Unknown) {
        debitCredit(entry, seconds);
        return;
    }
    qint64& remaining = kind == OffPeak ? entry.offPeakRemainingSeconds : entry.onPeakRemainingSeconds;
    // With the allowance unknown there is no telling what lies beyond it, so neither it nor the
    // credit is touched.
    if (remaining < 0) {
        return;
    }
    if (remaining >= seconds) {
        remaining -= seconds;
        return;
    }
    const qint64 beyond = seconds - remaining;
    remaining = 0;
    debitCredit(entry, beyond);
}

// Charges first and builds the text afterwards under the same lock, so the overlay shows the
// amounts after this call's charge. An invalid time argument means the current time.
UsageTracker::OverlaySnapshot UsageTracker::recordActivity(const QString& hostUuid, const QDateTime& nowUtcInput)
{
    OverlaySnapshot snapshot;
    if (!m_initialized.load() || hostUuid.isEmpty()) {
        snapshot.text = tr("Usage timer unavailable.");
        return snapshot;
    }
    const QDateTime now = nowUtcInput.isValid() ? nowUtcInput.toUTC() : nowUtc();
    const QDateTime nowEst = now.toTimeZone(m_estZone);
    const int minute = minuteOfDay(nowEst.time());

    QMutexLocker locker(&m_mutex);
    // Returns before the tick is touched, so the time since then stays due for a later call that
    // has a plan.
    if (m_planWindows.isEmpty()) {
        snapshot.text = tr("Usage plan unavailable. Authenticate through Remote Power-On to download today's schedule.");
        return snapshot;
    }
    HostUsageEntry& entry = ensureHostEntryLocked(hostUuid, nowEst.date());
    snapshot.planAvailable = true;
    if (!entry.inSession) {
        snapshot.text = tr("Usage tracking paused.");
        return snapshot;
    }

    const qint64 nowMs = now.toMSecsSinceEpoch();
    const qint64 t0 = entry.lastTickUtcMs;
    qint64 elapsed = 0;
    // With no tick, or one in the future after the clock was set back, counting starts afresh and
    // nothing is charged.
    if (t0 == 0 || t0 > nowMs) {
        entry.lastTickUtcMs = nowMs;
    }
    else {
        // A tick at 10000 ms and a call at 12700 ms charge 2 seconds and move the tick to 12000.
        elapsed = (nowMs - t0) / 1000;
        if (elapsed >= 1) {
            // The fraction of a second is charged with a later call.
            entry.lastTickUtcMs = t0 + elapsed * 1000;
        }
    }

    // These lookups describe the present moment for the overlay; the loop below looks up the
    // window again for each segment it charges.
    const int activeIndex = findActiveWindowIndex(m_planWindows, minute);
    const PeakBucketType activeKind = classifyIndexLocked(activeIndex);
    int minutesUntilNext = 0;
    const int nextIndex = findNextWindowIndex(m_planWindows, minute, &minutesUntilNext);

    QDateTime cursor = QDateTime::fromMSecsSinceEpoch(t0, Qt::UTC);
    qint64 toCharge = elapsed;
    // Walks from the old tick to now, one window or gap at a time. With an edge at 18:00, a tick
    // at 17:58:20 and 200 seconds to charge, the first pass takes 100 seconds and the next looks
    // up the window from 18:00 on.
    while (toCharge > 0) {
        const QDateTime local = cursor.toTimeZone(m_estZone);
        const int segmentMinute = minuteOfDay(local.time());
        const int index = findActiveWindowIndex(m_planWindows, segmentMinute);
        qint64 length = toCharge;
        QDateTime edge;
        if (index >= 0) {
            const PlanWindow& w = m_planWindows[index];
            // A window from 22:00 to 06:00 ends tomorrow when seen at 23:00 (1380 >= 360), but
            // today when seen at 02:00 (120 < 360).
            const QDate endDate = w.wrapsMidnight && segmentMinute >= w.endMinute ? local.date().addDays(1) : local.date();
            edge = QDateTime(endDate, w.endTime, m_estZone);
        }
        else {
            const int next = findNextWindowIndex(m_planWindows, segmentMinute);
            if (next >= 0) {
                const PlanWindow& w = m_planWindows[next];
                // In a gap the edge is the next start. If that is 08:00 (480) and it is now 22:00
                // (1320), it lies on the following day.
                const QDate startDate = segmentMinute >= w.startMinute ? local.date().addDays(1) : local.date();
                edge = QDateTime(startDate, w.startTime, m_estZone);
            }
        }
        if (edge.isValid()) {
            const qint64 distance = cursor.secsTo(edge);
            if (distance >= 0) {
                length = std::min(distance, toCharge);
            }
        }
        // A cursor exactly on its edge would keep the loop from ever advancing, so it steps one
        // second on, and that second is not charged.
        if (length == 0) {
            cursor = cursor.addSecs(1);
            toCharge -= 1;
            continue;
        }
        chargeLocked(entry, classifyIndexLocked(index), length);
        cursor = cursor.addSecs(length);
        toCharge -= length;
    }

    snapshot.hasActiveWindow = activeIndex >= 0;

    QString alert;
    QString outsideLine;
    QString nextLine;
    const bool classified = activeKind == OffPeak || activeKind == OnPeak;
    const qint64 activeRemaining = activeKind == OffPeak ? entry.offPeakRemainingSeconds : entry.onPeakRemainingSeconds;
    if (classified && activeRemaining >= 0) {
        if (activeRemaining <= kLowTimeWarningSeconds) {
            snapshot.lowTimeWarning = true;
            alert = tr("Session ending. Use Credits to Extend");
            // Unknown credit (-1) counts as no credit here, so the overlay is forced then too.
            snapshot.forceDisplay = !(entry.remainingCredit > 0);
            snapshot.severity = activeRemaining <= 300 ? Critical : Warning;
        }
        else if (activeRemaining <= 900) {
            snapshot.severity = Warning;
        }
    }
    else {
        outsideLine = tr("Outside allocation window (EST)");
        if (nextIndex >= 0) {
            const PlanWindow& w = m_planWindows[nextIndex];
            // The wait is kept in minutes and formatted from seconds: 95 minutes become 5700
            // seconds and read "1h 35m".
            nextLine = tr("Next: %1 at %2 (%3)")
                           .arg(formatDuration(qint64(minutesUntilNext) * 60), formatTime(w.startTime) + QStringLiteral(" EST"),
                                w.label.isEmpty() ? formatRange(w) : w.label);
        }
    }

    const AllowanceInfo allowance = m_allowanceInfo.value(hostUuid);
    QString& text = snapshot.text;
    // An active window with unknown remaining time still gets its block, with placeholders for the
    // missing figures.
    if (activeIndex >= 0 && classified) {
        const Bucket bucket = bucketLocked(entry, activeKind);
        appendLine(text, tr("%1 (%2)").arg(bucket.title, tr("Active")));
        appendLine(text, bucket.remaining >= 0 ? tr("Remaining: %1 (%2 s)").arg(formatDuration(bucket.remaining)).arg(bucket.remaining)
                                               : tr("Remaining time unavailable"));
        appendLine(text, progressBar(bucket.used, bucket.quota));
        appendLine(text, bucket.allowanceHours >= 0 ? tr("Total Limit: %1").arg(compactHours(bucket.allowanceHours))
                                                    : tr("Total Limit: --"));
        if (!alert.isEmpty()) {
            appendLine(text, alert);
        }
        appendLine(text, QString());
    }
    // A refresh over existing data stays silent; the loading line appears only while there is
    // nothing to show yet.
    if (allowance.loading && !allowance.hasData) {
        appendLine(text, tr("Fetching daily allowance data..."));
        appendLine(text, QString());
    }
    else if (!allowance.errorMessage.isEmpty()) {
        appendLine(text, allowance.errorMessage);
        appendLine(text, QString());
    }
    if (allowance.retryScheduled) {
        // The planned time may have passed before the timer runs, hence the floor of 0.
        appendLine(text, tr("Retrying allowance fetch in %1 seconds...").arg(std::max<qint64>(now.secsTo(allowance.retryEtaUtc), 0)));
        appendLine(text, QString());
    }
    appendLine(text, tr("Remaining Credit: %1")
                         .arg(entry.remainingCredit >= 0 ? QString::number(entry.remainingCredit, 'f', 2) : QStringLiteral("--")));
    // Unknown credit is shown as "--" above and must not raise the warning, although -1 is below
    // the threshold.
    if (entry.remainingCredit >= 0 && entry.remainingCredit < kCreditWarningThreshold) {
        appendLine(text, tr("Credit Warning: Less than %1 credit remaining.").arg(QString::number(kCreditWarningThreshold, 'f', 2)));
    }
    appendLine(text, tr("Current Time (EST): %1").arg(formatTime(nowEst.time())));
    appendLine(text, QString());
    if (!outsideLine.isEmpty()) {
        appendLine(text, QString());
        appendLine(text, outsideLine);
        if (!nextLine.isEmpty()) {
            appendLine(text, nextLine);
        }
    }
    return snapshot;
}
