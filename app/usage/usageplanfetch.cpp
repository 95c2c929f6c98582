// The plan fetch: base address normalisation, the request with its cool-down, the reply shapes
// the service answers with and the parsing of one window.
#include "usage/usagetracker.h"

#include "service/corvantisapihelpers.h"
#include "service/serviceendpoint.h"
#include "settings/downloadsources.h"

#include <QJsonArray>
#include <QJsonParseError>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <limits>

namespace {

// "windows" when present (whatever its type), else "plan_windows"; empty unless an array.
QJsonArray windowList(const QJsonObject& container)
{
    // A "windows" value that is null or of another type still wins over "plan_windows" and yields
    // an empty list, which applyPlanDocument takes as the cue to try the next reply shape.
    if (container.contains(QLatin1String("windows"))) {
        return container.value(QLatin1String("windows")).toArray();
    }
    if (container.contains(QLatin1String("plan_windows"))) {
        return container.value(QLatin1String("plan_windows")).toArray();
    }
    return QJsonArray();
}

// The time of "key" as "HH:mm", else of "isoKey" as an ISO 8601 time, else of "minuteKey" as a
// minute of day; invalid when none reads.
QTime readTime(const QJsonObject& object, const char* key, const char* isoKey, const char* minuteKey)
{
    QTime time = QTime::fromString(object.value(QLatin1String(key)).toString(), QStringLiteral("HH:mm"));
    if (!time.isValid()) {
        time = QTime::fromString(object.value(QLatin1String(isoKey)).toString(), Qt::ISODate);
    }
    if (!time.isValid() && object.contains(QLatin1String(minuteKey))) {
        // The default of -1 makes a value that is not a whole number fail the range check, while 0
        // stays usable as midnight. For example, 1020 becomes 17:00.
        const int minute = object.value(QLatin1String(minuteKey)).toInt(-1);
        if (minute >= 0 && minute < UsageTracker::kMinutesPerDay) {
            time = QTime(minute / 60, minute % 60);
        }
    }
    return time;
}

// A JSON number holding a whole int; 0 otherwise.
int integerValue(const QJsonValue& value)
{
    // Callers take 0 as "not given", so text, null and fractional numbers all lead parsePlanWindow
    // on to its next source for the quota.
    return value.isDouble() ? value.toInt(0) : 0;
}

} // namespace

// Fills the gaps of an address from the default one: an invalid address is replaced whole, a
// missing scheme becomes https and a missing host is borrowed. A scheme that is present is kept,
// even http, so requestPlanSnapshot still has to check it before sending a token.
QUrl UsageTracker::normalizeBaseUrl(const QUrl& url)
{
    const QUrl fallback = ServiceEndpoint::defaultBaseUrl();
    QUrl normalized = url.isValid() ? url : fallback;
    if (normalized.scheme().isEmpty()) {
        normalized.setScheme(QStringLiteral("https"));
    }
    if (normalized.host().isEmpty()) {
        normalized.setHost(fallback.host());
    }
    // The token travels in headers only; nothing of an address's user part is ever sent.
    normalized.setUserInfo(QString());
    return normalized;
}

QString UsageTracker::canonicalBaseKey(const QUrl& url)
{
    QUrl canonical = normalizeBaseUrl(url);
    canonical.setUserInfo(QString());
    canonical.setQuery(QString());
    canonical.setFragment(QString());
    QString key = canonical.toString(QUrl::RemovePassword);
    if (key.endsWith(QLatin1Char('/'))) {
        key.chop(1);
    }
    return key;
}

// Cuts "09:00:00" down to "09:00", the form readTime accepts under "start" and "end". Text that
// reads as neither form comes back unchanged, so the caller gets no sign of failure;
// parsePlanWindow rejects such a window later.
QString UsageTracker::normalizeTimeString(const QString& text)
{
    QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    if (!time.isValid()) {
        time = QTime::fromString(text, QStringLiteral("HH:mm"));
    }
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : text;
}

void UsageTracker::refreshPlanFromApi(const QUrl& baseUrl, const QString& token)
{
    // The empty host id means that the reply updates the shared plan only and touches no host's
    // counters.
    requestPlanSnapshot(baseUrl, token, QString());
}

void UsageTracker::fetchPlanSnapshotForHost(const QString& hostUuid)
{
    if (hostUuid.isEmpty()) {
        return;
    }
    HostSessionContext context;
    {
        // The context is copied and the lock released before the request, because
        // requestPlanSnapshot takes the same non-recursive mutex and would deadlock. An unknown
        // host yields a context with an empty token, so nothing is sent.
        QMutexLocker locker(&m_mutex);
        context = m_hostSessionContexts.value(hostUuid);
    }
    if (!context.token.isEmpty()) {
        requestPlanSnapshot(context.baseUrl, context.token, hostUuid);
    }
}

// Must run on the tracker's thread, where the network manager lives. The caller connects to
// finished and is responsible for releasing the reply with deleteLater.
QNetworkReply* UsageTracker::sendServiceGet(const QUrl& url, const QString& token)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const QByteArray tokenBytes = token.toUtf8();
    request.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + tokenBytes);
    request.setRawHeader(QByteArrayLiteral("X-Auth-Token"), tokenBytes);
    request.setRawHeader(QByteArrayLiteral("token"), tokenBytes);
    request.setSslConfiguration(ServiceEndpoint::sslConfiguration());

    QNetworkReply* reply = m_network->get(request);
    // The timer is a child of the reply, so it dies with it and cannot fire on a deleted object.
    // An abort makes the reply finish with an error, so a timeout reaches handlePlanReply as an
    // ordinary failure.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::CoarseTimer);
    connect(timer, &QTimer::timeout, reply, [reply] {
        if (reply->isRunning()) {
            reply->abort();
        }
    });
    timer->start(kPlanRequestTimeoutMs);
    DownloadSources::limitReplySize(reply, kMaxReplyBytes);
    return reply;
}

void UsageTracker::requestPlanSnapshot(const QUrl& baseUrl, const QString& token, const QString& hostUuid)
{
    // Calls made before initialize are dropped, not queued.
    if (!m_initialized.load() || token.isEmpty()) {
        return;
    }
    // The network manager may only be used on its own thread. The arguments are captured by value
    // because the caller's references may be gone when the queued call runs, and the call is
    // discarded if the tracker is destroyed first.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, baseUrl, token, hostUuid] { requestPlanSnapshot(baseUrl, token, hostUuid); },
                                  Qt::QueuedConnection);
        return;
    }

    const QDateTime now = nowUtc();
    const QUrl base = normalizeBaseUrl(baseUrl);
    const QString key = canonicalBaseKey(baseUrl);
    // The token goes out in request headers, so a plain HTTP address would expose it on the wire.
    // The refusal still leaves the tracker with a plan to work from.
    if (base.scheme() != QLatin1String("https")) {
        qWarning() << "Usage plan request refused: the service address is not an HTTPS address";
        QMutexLocker locker(&m_mutex);
        applyDefaultPlanIfEmptyLocked();
        return;
    }
    {
        // Only a successfully applied reply records its base and time, so a failed fetch can be
        // repeated at once, and so can a call made while the first is still under way. With the
        // 300 second limit, a call 299 seconds after the last success is held back and one at 300
        // goes out. Another base address is not held back.
        QMutexLocker locker(&m_mutex);
        // A fetch that seems to lie ahead (the clock went back) holds back as well.
        if (m_lastPlanBase == key && m_lastPlanFetchUtc.isValid() &&
            m_lastPlanFetchUtc.secsTo(now) < kPlanRefetchCooldownSeconds) {
            return;
        }
    }

    const QUrl requestUrl = ServiceEndpoint::endpointUrl(base, QLatin1String(kPlanEndpoint));
    QNetworkReply* reply = sendServiceGet(requestUrl, token);
    // With the tracker as context object, the handler is disconnected if the tracker goes first.
    // The key travels along so that the cool-down is recorded for the address actually asked.
    connect(reply, &QNetworkReply::finished, this, [this, reply, requestUrl, key, hostUuid] {
        handlePlanReply(reply, requestUrl, key, hostUuid);
    });
}

void UsageTracker::handlePlanReply(QNetworkReply* reply, const QUrl& requestUrl, const QString& canonicalBaseKey,
                                   const QString& hostUuid)
{
    // Everything needed is read from the reply before it is released. The deletion has to be
    // deferred because this code runs inside the reply's own finished signal. The status is 0 when
    // no HTTP answer arrived.
    const QByteArray body = reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = DownloadSources::replyTooLarge(reply) ? QStringLiteral("reply too large")
                                                                    : CorvantisApiHelpers::replyFailureText(reply);
    reply->deleteLater();

    // Qt reports HTTP error statuses as network errors too, so the status is only logged. Like the
    // other failure paths, this one keeps a plan already loaded and installs the default only when
    // there is none.
    if (error != QNetworkReply::NoError) {
        qWarning() << "Usage plan request failed" << status << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)
                   << errorText;
        QMutexLocker locker(&m_mutex);
        applyDefaultPlanIfEmptyLocked();
        return;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qWarning() << "Failed to parse usage plan response" << parseError.errorString();
        QMutexLocker locker(&m_mutex);
        applyDefaultPlanIfEmptyLocked();
        return;
    }

    {
        QMutexLocker locker(&m_mutex);
        QString applyError;
        if (!applyPlanDocument(document, &applyError)) {
            qWarning() << "Unable to apply usage plan response:" << applyError;
            applyDefaultPlanIfEmptyLocked();
            return;
        }
        // Recorded after the plan was accepted, so an unusable reply does not start the cool-down.
        m_lastPlanBase = canonicalBaseKey;
        m_lastPlanFetchUtc = nowUtc();
    }

    if (!hostUuid.isEmpty()) {
        QMutexLocker locker(&m_mutex);
        // An entry of an earlier day is refilled from the new plan here. One already of today gets
        // new initial values, but its remaining time is replaced only where unknown: with 5 plan
        // hours, an entry at 7200 seconds keeps 7200 while its initial value becomes 18000.
        // Overwriting it would give back time already used.
        HostUsageEntry& entry = ensureHostEntryLocked(hostUuid, currentEstDate());
        qint64 seconds = 0;
        if (hoursToSeconds(m_planOffPeakHours, &seconds)) {
            entry.offPeakInitialSeconds = seconds;
            if (entry.offPeakRemainingSeconds < 0) {
                entry.offPeakRemainingSeconds = seconds;
            }
        }
        if (hoursToSeconds(m_planOnPeakHours, &seconds)) {
            entry.onPeakInitialSeconds = seconds;
            if (entry.onPeakRemainingSeconds < 0) {
                entry.onPeakRemainingSeconds = seconds;
            }
        }
    }
    qInfo() << "Updated usage plan from" << requestUrl.toString(QUrl::RemovePassword);
}

// Tries the reply shapes in turn, each only while no windows have been found: the root, "plan",
// "data", then "data.linux". Members are assigned only after every check has passed, so a rejected
// reply leaves the earlier plan intact.
bool UsageTracker::applyPlanDocument(const QJsonDocument& document, QString* errorMessage)
{
    auto fail = [errorMessage](const QString& text) {
        if (errorMessage != nullptr) {
            *errorMessage = text;
        }
        return false;
    };
    if (!document.isObject()) {
        return fail(tr("Plan response missing JSON object"));
    }
    const QJsonObject root = document.object();
    QJsonArray list = windowList(root);
    QString name;
    if (list.isEmpty() && root.contains(QLatin1String("plan"))) {
        const QJsonObject plan = root.value(QLatin1String("plan")).toObject();
        list = windowList(plan);
        name = plan.value(QLatin1String("name")).toString();
    }
    const QJsonObject data = root.value(QLatin1String("data")).toObject();
    if (list.isEmpty() && root.contains(QLatin1String("data"))) {
        list = windowList(data);
        // A name found under "plan" takes precedence, even when that object had no windows.
        if (name.isEmpty()) {
            name = data.value(QLatin1String("plan_name")).toString();
        }
    }
    if (list.isEmpty() && data.contains(QLatin1String("linux"))) {
        // The allowance reply's shape: one element per window with its hours.
        QJsonArray built;
        for (const QJsonValue& element : data.value(QLatin1String("linux")).toArray()) {
            if (!element.isObject()) {
                continue;
            }
            // Each entry is rewritten with the keys parsePlanWindow reads, so both shapes share
            // one parser and its checks.
            const QJsonObject source = element.toObject();
            QJsonObject window;
            const QString label = source.value(QLatin1String("label")).toString();
            if (!label.isEmpty()) {
                window[QLatin1String("label")] = label;
            }
            for (const char* key : { "start", "end" }) {
                const QString text = source.value(QLatin1String(key)).toString();
                if (!text.isEmpty()) {
                    window[QLatin1String(key)] = normalizeTimeString(text);
                }
            }
            double hours = 0;
            // 1.5 hours become 5400 seconds. The upper bound of 8784 hours gives 31622400 seconds,
            // which still fits the int quota. Without a readable value the key is left out and
            // parsePlanWindow derives the quota from the window's length.
            if (parseHoursValue(source.value(QLatin1String("allowance_hours")), &hours) && hours >= 0 &&
                hours <= kMaxServiceHours) {
                window[QLatin1String("quota_seconds")] = static_cast<qint64>(hours * 3600);
            }
            built.append(window);
        }
        if (!built.isEmpty()) {
            list = built;
        }
    }
    if (list.isEmpty()) {
        return fail(tr("Plan response missing window definitions"));
    }

    QList<PlanWindow> windows;
    for (const QJsonValue& element : std::as_const(list)) {
        if (!element.isObject()) {
            continue;
        }
        const PlanWindow window = parsePlanWindow(element.toObject());
        // An invalid start time is how parsePlanWindow marks a rejected window; one bad entry does
        // not spoil the rest.
        if (window.startTime.isValid()) {
            windows.append(window);
        }
        // Only usable windows count towards the limit of 48, and the 49th fails the whole reply
        // rather than cutting it short.
        if (windows.size() > kMaxPlanWindows) {
            return fail(tr("Plan response has too many windows"));
        }
    }
    if (windows.isEmpty()) {
        return fail(tr("No usable windows returned by plan endpoint"));
    }
    // Orders the list as the window look-ups expect. The stable sort keeps the service's order for
    // equal starts, which matters because findActiveWindowIndex returns the first match.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const PlanWindow& a, const PlanWindow& b) { return a.startMinute < b.startMinute; });
    m_planWindows = windows;
    m_planName = CorvantisApiHelpers::shownMessage(name);
    m_planFetchedAtUtc = nowUtc();
    // Has to follow the assignment of m_planWindows, from which it computes the hours.
    updatePlanAllowanceSummaryLocked();
    return true;
}

UsageTracker::PlanWindow UsageTracker::parsePlanWindow(const QJsonObject& object)
{
    PlanWindow window;
    // Shown in the usage overlay.
    window.label = CorvantisApiHelpers::shownMessage(object.value(QLatin1String("label")).toString());
    const QTime start = readTime(object, "start", "start_time", "start_minute");
    const QTime end = readTime(object, "end", "end_time", "end_minute");
    // Both times are required; the default window returned here has an invalid start time.
    if (!start.isValid() || !end.isValid()) {
        return PlanWindow();
    }
    window.startTime = start;
    window.endTime = end;
    window.startMinute = start.hour() * 60 + start.minute();
    window.endMinute = end.hour() * 60 + end.minute();
    // 17:00 to 00:00 gives 1020 and 0, so it wraps. Equal times wrap as well and stand for a full
    // day.
    window.wrapsMidnight = window.startMinute >= window.endMinute;

    window.quotaSeconds = integerValue(object.value(QLatin1String("quota_seconds")));
    if (window.quotaSeconds < 1) {
        const QJsonValue minutesValue = object.value(QLatin1String("minutes"));
        // "duration_minutes" is read only when "minutes" is not a number. The limit of 35791394
        // minutes keeps the product within int; anything larger counts as not given.
        const qint64 minutes = integerValue(minutesValue.isDouble() ? minutesValue : object.value(QLatin1String("duration_minutes")));
        window.quotaSeconds = minutes > 0 && minutes <= std::numeric_limits<int>::max() / 60 ? int(minutes * 60) : 0;
    }
    if (window.quotaSeconds <= 0) {
        // From 1020 to 0 the span is -1020 + 1440 = 420 minutes, a quota of 25200 seconds. Equal
        // times give 1440 minutes instead of 0.
        int span = window.endMinute - window.startMinute;
        if (span <= 0) {
            span += kMinutesPerDay;
        }
        window.quotaSeconds = span * 60;
    }
    // Comes last because formatRange needs the times set above.
    if (window.label.isEmpty()) {
        window.label = formatRange(window);
    }
    return window;
}
