// Service session contexts and the daily allowance fetch: queuing once per plan-zone day, the
// request, the reply, the forced re-authentication with its back-off, and the retry.
#include "usage/usagetracker.h"

#include "service/corvantisapihelpers.h"
#include "service/serviceendpoint.h"
#include "settings/downloadsources.h"
#include "usage/allowancerefresher.h"

#include <QJsonArray>
#include <QJsonParseError>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the service session of each host and uses it to fetch the daily allowance that the time
// accounting draws on. Registering a session, beginning one or asking for a refresh goes through
// prepareAllowanceFetchLocked, which marks the host as loading and puts it in a pending set;
// processPendingAllowanceRequests later turns that set into requests, and handleAllowanceReply
// stores the result in the host's usage entry. A first refusal asks for a new sign-in, while
// repeated refusals and other failures schedule a retry. Contexts, allowance states and the
// pending set are guarded by m_mutex, which is released before requests are sent or a sign-in is
// started.
QString loadFailureText()
{
    return UsageTracker::tr("Failed to load hour allowances. Please refresh.");
}

// Used for a refusal that leads to a sign-in; handleAllowanceReply replaces it with
// stillRefusedText when a sign-in was already requested shortly before.
QString reauthText()
{
    return UsageTracker::tr("Refreshing Corvantis credentials\u2026");
}

QString stillRefusedText()
{
    return UsageTracker::tr("The Corvantis service refused the daily allowance request again after signing in.");
}

} // namespace

// Leaves the output untouched when it returns false, which lets a caller chain a second source
// with ||. 2.5 hours give 9000 seconds; a -1 for "not known" is rejected.
bool UsageTracker::hoursToSeconds(double hours, qint64* seconds)
{
    if (!std::isfinite(hours) || hours < 0 || hours > kMaxServiceHours) {
        return false;
    }
    *seconds = std::llround(hours * 3600);
    return true;
}

// Writes the output only on success, so a caller's preset value survives an unreadable one.
bool UsageTracker::parseHoursValue(const QJsonValue& value, double* hours)
{
    bool ok = false;
    const double parsed = parseJsonDouble(value, &ok);
    if (ok) {
        *hours = parsed;
    }
    return ok;
}

// Takes a JSON number or a numeric string: " 4.5 " reads as 4.5, "4h" fails. Failure also returns
// 0, so only the flag tells it from a real zero; the flag pointer may be null.
double UsageTracker::parseJsonDouble(const QJsonValue& value, bool* ok)
{
    double parsed = 0;
    bool read = false;
    if (value.isDouble()) {
        parsed = value.toDouble();
        read = true;
    }
    else if (value.isString()) {
        parsed = value.toString().trimmed().toDouble(&read);
    }
    // "nan" and "inf" read as numbers but would poison every sum they enter.
    read = read && std::isfinite(parsed);
    if (ok != nullptr) {
        *ok = read;
    }
    return read ? parsed : 0;
}

// Reads either a clock text or a number of hours: "01:30" and "1.5" both give 5400 seconds.
// Callers take a negative result as "not supplied".
qint64 UsageTracker::parseAllowanceSeconds(const QJsonValue& value)
{
    auto fromHours = [](double hours) -> qint64 {
        // The range is checked before the cast, since converting a double that does not fit into
        // qint64 is undefined.
        if (!std::isfinite(hours) || std::fabs(hours) > kMaxServiceHours) {
            return -1;
        }
        return static_cast<qint64>(hours * 3600);
    };
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty()) {
            return -1;
        }
        // Clock formats are tried before the plain number; a text such as "1.5" matches none of
        // them and is read as hours below.
        for (const char* format : { "hh:mm:ss", "h:mm:ss", "hh:mm", "h:mm" }) {
            const QTime time = QTime::fromString(text, QLatin1String(format));
            if (time.isValid()) {
                return time.hour() * 3600 + time.minute() * 60 + time.second();
            }
        }
        bool ok = false;
        const double hours = text.toDouble(&ok);
        return ok ? fromHours(hours) : -1;
    }
    if (value.isDouble() && value.toDouble() >= 0) {
        return fromHours(value.toDouble());
    }
    return -1;
}

// Walks the JSON tree and keeps the first match for each kind, so both outputs must come in
// negative. It knows two shapes: an object with a label, as in label "Off-Peak" with hours 6, and
// a key that names the kind itself, as in on_peak_hours with value 4.
void UsageTracker::scanAllowanceValues(const QJsonValue& value, double& offPeakHours, double& onPeakHours)
{
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) {
            scanAllowanceValues(element, offPeakHours, onPeakHours);
        }
        return;
    }
    if (!value.isObject()) {
        return;
    }
    const QJsonObject object = value.toObject();
    const QString label = object.value(QLatin1String("label")).toString();
    if (!label.isEmpty()) {
        double hours = -1;
        bool found = false;
        // The first of these keys that holds a number decides. If that number is negative the
        // label gives no value, and the remaining keys are not tried.
        for (const char* key : { "hours", "value", "daily_hours", "allowance_hours" }) {
            if (parseHoursValue(object.value(QLatin1String(key)), &hours)) {
                found = true;
                break;
            }
        }
        if (found && hours >= 0) {
            const QString lower = label.toLower();
            const bool peak = lower.contains(QLatin1String("peak"));
            if (peak && lower.contains(QLatin1String("off")) && offPeakHours < 0) {
                offPeakHours = hours;
            }
            else if (peak && lower.contains(QLatin1String("on")) && onPeakHours < 0) {
                onPeakHours = hours;
            }
        }
    }
    // An object's own label has been read by now, so it takes precedence over anything found in
    // its members.
    for (const QString& key : object.keys()) {
        const QString lower = key.toLower();
        const QJsonValue child = object.value(key);
        const bool peak = lower.contains(QLatin1String("peak"));
        double hours = 0;
        // A peak key holding an object or array fails parseHoursValue and so still reaches the
        // recursive branch below.
        if (peak && lower.contains(QLatin1String("off")) && parseHoursValue(child, &hours) && offPeakHours < 0) {
            offPeakHours = hours;
        }
        else if (peak && lower.contains(QLatin1String("on")) && parseHoursValue(child, &hours) && onPeakHours < 0) {
            onPeakHours = hours;
        }
        else if (child.isObject() || child.isArray()) {
            scanAllowanceValues(child, offPeakHours, onPeakHours);
        }
    }
}

// Stores a host's new session and at once queues a forced fetch with it. This is also how fetching
// resumes after a new sign-in.
void UsageTracker::registerHostSessionContext(const QString& hostUuid, const QUrl& baseUrl, const QString& vmid,
                                              const QString& token)
{
    if (!m_initialized.load() || hostUuid.isEmpty() || token.isEmpty()) {
        return;
    }
    bool queued = false;
    {
        QMutexLocker locker(&m_mutex);
        HostSessionContext& context = m_hostSessionContexts[hostUuid];
        // An empty id keeps the one already known, so a caller that has only a new token does not
        // lose it.
        if (!vmid.isEmpty()) {
            context.vmid = vmid;
        }
        context.token = token;
        context.baseUrl = normalizeBaseUrl(baseUrl);
        context.updatedAtUtc = nowUtc();
        qCInfo(lcUsageTracker) << "[Usage] Registered session context for host" << hostUuid << "vmid"
                               << (context.vmid.isEmpty() ? QStringLiteral("<missing>") : context.vmid) << "base"
                               << context.baseUrl.toString(QUrl::RemovePassword);
        // Without a VM id the token is kept, but nothing is fetched and sessionContextReady is not
        // emitted.
        if (context.vmid.isEmpty() || context.token.isEmpty()) {
            return;
        }
        auto entry = m_hostUsage.constFind(hostUuid);
        // Prefers the day of the host's usage entry, so the fetch is filed under the same day as
        // the time being charged.
        const QDate date = entry != m_hostUsage.constEnd() && entry->estDate.isValid() ? entry->estDate : currentEstDate();
        // Forcing it also drops a request still running with the previous token.
        queued = prepareAllowanceFetchLocked(hostUuid, date, true);
    }
    if (queued) {
        postProcessPendingAllowanceRequests();
    }
    // Emitted after the lock is released, so a directly connected slot can call methods here that
    // take m_mutex.
    emit sessionContextReady(hostUuid);
}

// Needs both VM id and token. A maximum age below 1 switches the age check off; with 300, a
// context 300 seconds old still passes and one of 301 does not.
bool UsageTracker::hasHostSessionContext(const QString& hostUuid, int maxAgeSeconds) const
{
    const QDateTime now = nowUtc();
    QMutexLocker locker(&m_mutex);
    auto it = m_hostSessionContexts.constFind(hostUuid);
    if (it == m_hostSessionContexts.constEnd() || it->vmid.isEmpty() || it->token.isEmpty()) {
        return false;
    }
    return maxAgeSeconds < 1 || it->updatedAtUtc.secsTo(now) <= maxAgeSeconds;
}

// Returns 0 for an unknown host. Unlike hasHostSessionContext it also reports a context that still
// lacks its VM id.
qint64 UsageTracker::hostSessionContextUpdatedAtUtcMs(const QString& hostUuid) const
{
    if (hostUuid.isEmpty()) {
        return 0;
    }
    QMutexLocker locker(&m_mutex);
    auto it = m_hostSessionContexts.constFind(hostUuid);
    return it == m_hostSessionContexts.constEnd() ? 0 : it->updatedAtUtc.toMSecsSinceEpoch();
}

// Disconnecting first keeps a replaced request from reaching handleAllowanceReply later. The
// pointer is cleared by hand because deleteLater leaves the object alive for a while.
void UsageTracker::dropReplyLocked(AllowanceInfo& info)
{
    if (QNetworkReply* reply = info.reply.data()) {
        disconnect(reply, nullptr, this, nullptr);
        reply->deleteLater();
    }
    info.reply.clear();
}

// Decides whether a fetch is due and marks it as loading. Returns true if the host was queued; the
// caller holds m_mutex and, after releasing it, must call postProcessPendingAllowanceRequests, or
// the host stays in the set unsent.
bool UsageTracker::prepareAllowanceFetchLocked(const QString& hostUuid, const QDate& todayEst, bool forceRefresh)
{
    if (hostUuid.isEmpty()) {
        return false;
    }
    AllowanceInfo& info = m_allowanceInfo[hostUuid];
    auto resetData = [&info] {
        info.hasData = false;
        info.offPeakHours = -1;
        info.onPeakHours = -1;
    };
    if (info.estDate.isValid() && info.estDate == todayEst) {
        // A forced fetch for the same day keeps data already received, so it remains available
        // until the reply arrives.
        if (forceRefresh) {
            info.loading = true;
            if (!info.hasData) {
                resetData();
            }
        }
        else {
            // Once per day is enough: an unforced call is turned down while a request runs or data
            // is there. After a failure without data it goes through again.
            if (info.loading || info.hasData) {
                return false;
            }
            info.loading = true;
            resetData();
        }
    }
    else {
        // On a new day the hours of the day before are cleared, even if the call was not forced.
        info.estDate = todayEst;
        info.loading = true;
        resetData();
    }
    info.errorMessage.clear();
    dropReplyLocked(info);
    // The set merges repeated calls for one host into a single request.
    m_pendingAllowanceHosts.insert(hostUuid);
    return true;
}

// Queued even when called on the tracker's own thread, so the processing starts only after the
// caller has returned, and runs on the thread the tracker belongs to.
void UsageTracker::postProcessPendingAllowanceRequests()
{
    QMetaObject::invokeMethod(this, [this] { processPendingAllowanceRequests(); }, Qt::QueuedConnection);
}

// Returns true only if a request was queued. False covers a missing session as well as a fetch
// that is running or not needed, so it does not by itself mean an error.
bool UsageTracker::refreshAllowancesForHost(const QString& hostUuid, bool forceRefresh)
{
    if (!m_initialized.load() || hostUuid.isEmpty()) {
        qCInfo(lcUsageTracker) << "[Usage] Skipping allowance refresh (disabled or uninitialized) for host" << hostUuid;
        return false;
    }
    const QDate today = currentEstDate();
    bool queued = false;
    {
        QMutexLocker locker(&m_mutex);
        auto context = m_hostSessionContexts.constFind(hostUuid);
        if (context == m_hostSessionContexts.constEnd() || context->vmid.isEmpty() || context->token.isEmpty()) {
            locker.unlock();
            qCInfo(lcUsageTracker) << "[Usage] No session context available for host" << hostUuid
                                   << "- cannot enqueue allowance refresh";
            return false;
        }
        auto existing = m_allowanceInfo.find(hostUuid);
        if (forceRefresh && existing != m_allowanceInfo.end()) {
            // A forced refresh does not interrupt a running request, unlike a newly registered
            // session, which replaces it.
            if (existing->loading) {
                qCInfo(lcUsageTracker) << "[Usage] Allowance refresh already in progress for host" << hostUuid
                                       << "- skipping forced refresh";
                return false;
            }
            dropReplyLocked(*existing);
            existing->loading = false;
            qCInfo(lcUsageTracker) << "[Usage] Forcing allowance refresh for host" << hostUuid << "while retaining last known data";
        }
        queued = prepareAllowanceFetchLocked(hostUuid, today, forceRefresh);
    }
    if (!queued) {
        qCInfo(lcUsageTracker) << "[Usage] Allowance refresh already pending or fresh for host" << hostUuid << "- skipping enqueue";
        return false;
    }
    qCInfo(lcUsageTracker) << "[Usage] Queued allowance refresh for host" << hostUuid << "(force =" << forceRefresh << ")";
    postProcessPendingAllowanceRequests();
    qCInfo(lcUsageTracker) << "[Usage] Dispatching allowance refresh job(s)";
    return true;
}

// Works in two steps: under the lock it copies what each request needs, then it sends the requests
// without the lock. When several calls were posted, the first one empties the set and the later
// ones find nothing to do.
void UsageTracker::processPendingAllowanceRequests()
{
    if (!m_initialized.load()) {
        return;
    }
    QList<AllowanceDispatch> dispatches;
    {
        QMutexLocker locker(&m_mutex);
        // Swapping the set out lets hosts that are queued during sending wait for their own run.
        const QSet<QString> pending = std::exchange(m_pendingAllowanceHosts, {});
        for (const QString& host : pending) {
            AllowanceInfo& info = m_allowanceInfo[host];
            const HostSessionContext context = m_hostSessionContexts.value(host);
            // The request carries the session token, so any scheme but https is turned down before
            // sending.
            const bool https = normalizeBaseUrl(context.baseUrl).scheme() == QLatin1String("https");
            if (context.vmid.isEmpty() || context.token.isEmpty() || !info.estDate.isValid() || !https) {
                // Loading has to be cleared here, or later refreshes would be skipped as already
                // in progress. No retry is scheduled from this point.
                info.loading = false;
                if (info.errorMessage.isEmpty()) {
                    info.errorMessage = loadFailureText();
                }
                if (!https) {
                    qWarning() << "Skipping daily allowance fetch; the service address is not an HTTPS address for host" << host;
                }
                else {
                    qWarning() << "Skipping daily allowance fetch; missing context for host" << host;
                }
                continue;
            }
            dispatches.append({ host, info.estDate, context.baseUrl, context.vmid, context.token });
        }
    }

    for (const AllowanceDispatch& dispatch : std::as_const(dispatches)) {
        QUrl url = ServiceEndpoint::endpointUrl(normalizeBaseUrl(dispatch.baseUrl), QLatin1String(kAllowancesEndpoint));
        // The query is already encoded text, so it is taken strictly instead of being corrected by
        // QUrl.
        url.setQuery(QString::fromLatin1(ServiceEndpoint::encodeFields({ { QStringLiteral("vid"), dispatch.vmid } })),
                     QUrl::StrictMode);
        qCInfo(lcUsageTracker) << "[Usage] Requesting daily allowances for host" << dispatch.hostUuid << "->"
                               << url.toString(QUrl::RemovePassword);
        QNetworkReply* reply = sendServiceGet(url, dispatch.token);
        const QString host = dispatch.hostUuid;
        // The handler gets its own reply pointer so that it can tell whether that reply is still
        // the current one.
        connect(reply, &QNetworkReply::finished, this, [this, host, reply] { handleAllowanceReply(host, reply); });

        QMutexLocker locker(&m_mutex);
        AllowanceInfo& info = m_allowanceInfo[host];
        // The lock was free while sending, so another reply may have been stored meanwhile; the
        // one just sent replaces it.
        if (info.reply.data() != reply) {
            dropReplyLocked(info);
        }
        info.reply = reply;
    }
}

// Turns a finished request into figures or a failure text, without touching the tracker's state;
// an empty failure text means success. The checks run from the most telling to the least: a
// refusal message in the body, a network error, the HTTP status, a missing object, then missing
// peak data.
UsageTracker::AllowanceReading UsageTracker::readAllowanceReply(const QByteArray& body, int status,
                                                                QNetworkReply::NetworkError error,
                                                                const QString& errorText)
{
    bool authFailure = status == 401 || status == 403 || error == QNetworkReply::ContentAccessDenied ||
                       error == QNetworkReply::AuthenticationRequiredError;
    const char* errorName = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);

    QJsonParseError parseError;
    // Parsed even when the request failed, because an error body may carry the message that
    // reveals a refusal. An empty body is logged as a parse failure too and goes on as an empty
    // root.
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qWarning() << "Daily allowances parse failure" << parseError.errorString();
    }
    QJsonObject root;
    QString message;
    if (document.isObject()) {
        root = document.object();
        message = CorvantisApiHelpers::extractMessageFromObject(root);
        const QJsonObject data = root.value(QLatin1String("data")).toObject();
        // A message at the top level wins; the one inside data is only a fallback.
        if (message.isEmpty() && !data.isEmpty()) {
            message = CorvantisApiHelpers::extractMessageFromObject(data);
        }
    }
    auto logHttpFailure = [&] {
        if (error == QNetworkReply::NoError) {
            qWarning() << "Daily allowances HTTP failure" << status << "payload message"
                       << CorvantisApiHelpers::shownMessage(message);
        }
        else {
            qWarning() << "Daily allowances request failed" << status << errorName << errorText;
        }
    };

    AllowanceReading reading;
    // Comes first so that a refusal worded in the body leads to a new sign-in even when the HTTP
    // status is 200.
    if (!message.isEmpty() && CorvantisApiHelpers::isAuthFailureMessage(message)) {
        reading.failure = reauthText();
        authFailure = true;
        logHttpFailure();
    }
    else if (error != QNetworkReply::NoError) {
        reading.failure = authFailure ? reauthText() : loadFailureText();
        qWarning() << "Daily allowances request failed" << status << errorName << errorText;
    }
    else if ((status > 0 && (status < 200 || status > 299)) || authFailure) {
        reading.failure = authFailure ? reauthText() : loadFailureText();
        logHttpFailure();
    }
    else if (root.isEmpty()) {
        reading.failure = loadFailureText();
        if (!body.trimmed().isEmpty()) {
            qWarning() << "Daily allowances response not JSON object. HTTP" << status;
        }
    }
    else {
        const QJsonValue dataValue = root.value(QLatin1String("data"));
        // Accepts the figures inside a data object or directly at the top level.
        const QJsonObject data = dataValue.isObject() ? dataValue.toObject() : root;
        const QJsonObject peakInfo = data.value(QLatin1String("peak_info")).toObject();
        if (!peakInfo.isEmpty()) {
            reading.offRemaining = parseAllowanceSeconds(peakInfo.value(QLatin1String("off_peak_rem")));
            reading.onRemaining = parseAllowanceSeconds(peakInfo.value(QLatin1String("on_peak_rem")));
        }
        // One of the two remaining times is enough. With off_peak_rem "02:00" and no on_peak_rem
        // the reading is 7200 and -1, and the stored on-peak time is later left as it was.
        if (data.isEmpty() || peakInfo.isEmpty() || (reading.offRemaining < 0 && reading.onRemaining < 0)) {
            reading.failure = loadFailureText();
            qWarning() << "Daily allowances response missing peak info. HTTP" << status << "message"
                       << CorvantisApiHelpers::shownMessage(message);
        }
        else {
            const QJsonArray linuxWindows = data.value(QLatin1String("linux")).toArray();
            // The daily hours are optional; without them the handler falls back to the hours of
            // the plan.
            if (!linuxWindows.isEmpty()) {
                scanAllowanceValues(linuxWindows, reading.offHours, reading.onHours);
            }
            bool ok = false;
            reading.rate = parseJsonDouble(peakInfo.value(QLatin1String("hourly_rate")), &ok);
            // An unreadable rate becomes -1, which keeps the stored one, while a negative number
            // becomes 0 and replaces it.
            reading.rate = !ok ? -1 : std::max(reading.rate, 0.0);
            // Both spellings of the key are accepted. If both are present the first one decides,
            // even when its value is null and so yields no credit.
            const QJsonValue creditValue = peakInfo.contains(QLatin1String("remaning_credit"))
                ? peakInfo.value(QLatin1String("remaning_credit"))
                : peakInfo.value(QLatin1String("remaining_credit"));
            if (!creditValue.isNull() && !creditValue.isUndefined()) {
                reading.credit = parseJsonDouble(creditValue, &ok);
                reading.credit = !ok ? -1 : std::max(reading.credit, 0.0);
            }
        }
    }

    reading.authFailure = authFailure;
    return reading;
}

// Reads the reply, updates the allowance state and usage entry in one locked step, and only then
// starts a sign-in or a retry, since both of those take m_mutex themselves.
void UsageTracker::handleAllowanceReply(const QString& hostUuid, QNetworkReply* reply)
{
    const QByteArray body = reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = DownloadSources::replyTooLarge(reply) ? QStringLiteral("reply too large")
                                                                    : CorvantisApiHelpers::replyFailureText(reply);
    reply->deleteLater();
    const AllowanceReading reading = readAllowanceReply(body, status, error, errorText);
    const QString& failure = reading.failure;
    const bool authFailure = reading.authFailure;
    const double offHours = reading.offHours;
    const double onHours = reading.onHours;
    const qint64 offRemaining = reading.offRemaining;
    const qint64 onRemaining = reading.onRemaining;
    const double rate = reading.rate;
    const double credit = reading.credit;

    bool reauth = false;
    int backoffSeconds = 0;
    {
        QMutexLocker locker(&m_mutex);
        AllowanceInfo& info = m_allowanceInfo[hostUuid];
        // Another current reply means this one has been replaced, so its result is dropped and the
        // loading flag is left to the newer request.
        if (!info.reply.isNull() && info.reply.data() != reply) {
            return;
        }
        info.reply.clear();
        info.loading = false;
        if (!failure.isEmpty()) {
            // Only the message changes; figures from an earlier success stay in place.
            info.errorMessage = failure;
        }
        else {
            info.hasData = true;
            info.offPeakHours = offHours;
            info.onPeakHours = onHours;
            info.errorMessage.clear();
            info.retryScheduled = false;
            info.retryEtaUtc = QDateTime();
            // Success closes the sign-in window and the streak, so the next refusal may sign in
            // again at once.
            info.lastReauthUtc = QDateTime();
            info.refusalStreak = 0;

            HostUsageEntry& entry = ensureHostEntryLocked(hostUuid, currentEstDate());
            qint64 seconds = 0;
            // Hours from the reply come first, then those of the plan: with -1 in the reply and 5
            // plan hours the quota becomes 18000 seconds. If neither is usable the old quota
            // stays.
            if (hoursToSeconds(offHours, &seconds) || hoursToSeconds(m_planOffPeakHours, &seconds)) {
                entry.offPeakInitialSeconds = seconds;
            }
            if (hoursToSeconds(onHours, &seconds) || hoursToSeconds(m_planOnPeakHours, &seconds)) {
                entry.onPeakInitialSeconds = seconds;
            }
            // A negative value was not supplied, so the count kept by recordActivity goes on.
            if (offRemaining >= 0) {
                entry.offPeakRemainingSeconds = offRemaining;
            }
            if (onRemaining >= 0) {
                entry.onPeakRemainingSeconds = onRemaining;
            }
            if (rate >= 0) {
                entry.hourlyRate = rate;
            }
            if (credit >= 0) {
                entry.remainingCredit = credit;
                // Set by the first known credit only; later replies move just the remaining
                // amount.
                if (entry.initialCredit < 0) {
                    entry.initialCredit = credit;
                }
            }
            qInfo() << "Daily allowances updated for host" << hostUuid << "(off-peak remaining" << entry.offPeakRemainingSeconds
                    << "seconds, on-peak remaining" << entry.onPeakRemainingSeconds << "seconds, credit"
                    << entry.remainingCredit << ")";
        }
        if (authFailure) {
            // One sign-in per window; a token refused right after a fresh sign-in would
            // otherwise make every retry sign in again.
            const QDateTime now = nowUtc();
            // A last sign-in that lies in the future, after the clock was set back, counts as
            // outside the window, so it cannot block new sign-ins.
            const bool windowOpen = info.lastReauthUtc.isValid() && now >= info.lastReauthUtc &&
                                    info.lastReauthUtc.secsTo(now) < kReauthWindowSeconds;
            if (!windowOpen) {
                reauth = true;
                // Noted before the sign-in is requested, so a refusal arriving in the meantime
                // already finds the window open.
                info.lastReauthUtc = now;
            }
            else {
                // The delay doubles with each refusal in a row: 1, 2, 4 times the base delay for
                // streaks 1, 2, 3, and at most 256 times from streak 9 on, all under the upper
                // limit. Capping the shift keeps the number from overflowing as the streak grows.
                info.refusalStreak = std::min(info.refusalStreak + 1, 16);
                backoffSeconds = std::min(kAllowanceRetryDelaySeconds << std::min(info.refusalStreak - 1, 8),
                                          kMaxRefusalRetryDelaySeconds);
                info.errorMessage = stillRefusedText();
            }
        }
    }

    // No retry is scheduled along with a sign-in; registering the new session queues the next
    // fetch.
    if (reauth) {
        qCWarning(lcUsageTracker) << "[Usage] Allowance request unauthorized; forcing Corvantis re-auth for host" << hostUuid;
        requestReauth(hostUuid);
    }
    else if (authFailure) {
        qCWarning(lcUsageTracker) << "[Usage] Allowance request still unauthorized after re-auth for host" << hostUuid
                                  << "- backing off";
        scheduleAllowanceRetry(hostUuid, backoffSeconds);
    }
    else if (!failure.isEmpty()) {
        scheduleAllowanceRetry(hostUuid);
    }
}

// Picks the refresher under the lock but calls it after release. A refresher that was set
// explicitly is used even if it is null, in which case no sign-in is started.
void UsageTracker::requestReauth(const QString& hostUuid)
{
    AllowanceRefresher* refresher = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        refresher = m_refresherSet ? m_refresher.data() : AllowanceRefresher::instance();
    }
    if (refresher != nullptr) {
        refresher->refreshForHost(hostUuid, true);
    }
}

// Records a failure reported from outside the request itself, keeps figures already received and
// schedules a retry with the default delay.
void UsageTracker::setAllowanceError(const QString& hostUuid, const QString& message)
{
    if (hostUuid.isEmpty()) {
        return;
    }
    const QDate today = currentEstDate();
    {
        QMutexLocker locker(&m_mutex);
        AllowanceInfo& info = m_allowanceInfo[hostUuid];
        info.estDate = today;
        info.loading = false;
        info.errorMessage = message;
        if (!info.hasData) {
            info.hasData = false;
            info.offPeakHours = -1;
            info.onPeakHours = -1;
        }
        // Dropping the running request keeps a late reply from overwriting this message.
        dropReplyLocked(info);
    }
    scheduleAllowanceRetry(hostUuid);
}

// Allows one pending retry per host: while one is scheduled, a further call changes neither its
// delay nor its time. May be called from any thread, but not with m_mutex held.
void UsageTracker::scheduleAllowanceRetry(const QString& hostUuid, int delaySeconds)
{
    if (!m_initialized.load() || hostUuid.isEmpty()) {
        return;
    }
    // The timer belongs to the tracker's thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, hostUuid, delaySeconds] { scheduleAllowanceRetry(hostUuid, delaySeconds); },
                                  Qt::QueuedConnection);
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        AllowanceInfo& info = m_allowanceInfo[hostUuid];
        if (info.retryScheduled) {
            return;
        }
        info.retryScheduled = true;
        // Kept for the countdown in the overlay; the timer below runs from the delay itself.
        info.retryEtaUtc = nowUtc().addSecs(delaySeconds);
    }
    qCInfo(lcUsageTracker) << "[Usage] Allowance retry scheduled for host" << hostUuid << "in" << delaySeconds << "seconds";
    QPointer<UsageTracker> guard(this);
    QTimer::singleShot(delaySeconds * 1000, Qt::CoarseTimer, this, [guard, hostUuid] {
        if (guard) {
            guard->retryAllowanceFetch(hostUuid);
        }
    });
}

// Runs when the retry timer fires and starts a forced refresh, which is skipped if another request
// for the host is already loading.
void UsageTracker::retryAllowanceFetch(const QString& hostUuid)
{
    if (!m_initialized.load() || hostUuid.isEmpty()) {
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        auto it = m_allowanceInfo.find(hostUuid);
        if (it != m_allowanceInfo.end()) {
            // Cleared before the fetch, because a set flag would stop the next failure from
            // scheduling a retry.
            it->retryScheduled = false;
            it->retryEtaUtc = QDateTime();
        }
    }
    // An age of -1 accepts a session however old it is; if the service no longer takes its token,
    // the refusal leads to a new sign-in. Without a session the chain of retries ends here.
    if (hasHostSessionContext(hostUuid, -1)) {
        qCInfo(lcUsageTracker) << "[Usage] Retrying allowance refresh for host" << hostUuid;
        refreshAllowancesForHost(hostUuid, true);
    }
}
