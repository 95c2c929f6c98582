#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <QUrl>

#include <atomic>
#include <functional>

class AllowanceRefresher;
class QNetworkAccessManager;

Q_DECLARE_LOGGING_CATEGORY(lcUsageTracker)

enum PeakBucketType {
    OffPeak = 0,
    OnPeak = 1,
    Unknown = 2,
};

// The service's daily usage plan and every host's usage of the day.
//
// The plan is a short list of daily windows in US Eastern time (the plan zone), each with a
// quota of streaming time. Per host (keyed by its UUID text) the tracker keeps the counters and
// the credit of the current plan-zone day, the service session context that lets it call the
// service for that host, and the state of the host's daily allowance fetch. During a stream the
// decoder charges elapsed time with recordActivity, which also builds the usage overlay text.
// Nothing is persisted.
//
// Threads: the process-wide instance lives on the main thread. Every public operation may be
// called from any thread and takes the one lock (not recursive) itself; network requests,
// replies and retry timers run on the tracker's thread (calls from elsewhere are re-posted).
// The lock is never held while a request is sent, a signal is emitted or the refresher is
// called.
class UsageTracker : public QObject
{
    Q_OBJECT

public:
    struct PlanWindow
    {
        QString label;          // never empty once parsed (the range text when the plan gives none)
        QTime startTime;
        QTime endTime;          // exclusive
        int startMinute = 0;    // 0..1439
        int endMinute = 0;      // 0..1439
        int quotaSeconds = 0;   // 0 or less: none given
        bool wrapsMidnight = false; // start not before end; start equal to end is a full day
    };

    // One host's counters for one plan-zone day; -1 means unknown.
    struct HostUsageEntry
    {
        QDate estDate;
        bool inSession = false;
        qint64 lastTickUtcMs = 0;   // accounted up to here; 0 = none
        qint64 offPeakRemainingSeconds = -1;
        qint64 onPeakRemainingSeconds = -1;
        qint64 offPeakInitialSeconds = -1;
        qint64 onPeakInitialSeconds = -1;
        double hourlyRate = 0.0;
        double remainingCredit = -1.0;
        double initialCredit = -1.0;
    };

    struct HostSessionContext
    {
        QString vmid;
        QString token;          // never logged
        QUrl baseUrl;           // normalised
        QDateTime updatedAtUtc;
    };

    // One host's daily allowance fetch.
    struct AllowanceInfo
    {
        QDate estDate;
        bool loading = false;
        bool hasData = false;
        double offPeakHours = -1.0;
        double onPeakHours = -1.0;
        QString errorMessage;   // user-facing; empty = none
        QPointer<QNetworkReply> reply;
        bool retryScheduled = false;
        QDateTime retryEtaUtc;
        // Re-authentication back-off: a rejected token forces at most one sign-in per host
        // within kReauthWindowSeconds; further rejections retry with a growing delay.
        QDateTime lastReauthUtc;
        int refusalStreak = 0;
    };

    enum UsageSeverity {
        Normal = 0,
        Warning = 1,
        Critical = 2,
    };

    struct OverlaySnapshot
    {
        QString text;           // lines separated by "\n"; never empty after a call
        UsageSeverity severity = Normal;
        bool planAvailable = false;
        bool hasActiveWindow = false;
        bool forceDisplay = false;  // low time and no credit left
        bool lowTimeWarning = false;
    };

    // The tracker's clock (UTC); tests inject one.
    using Clock = std::function<QDateTime()>;

    static constexpr const char* kPlanEndpoint = "/rest_api/account/plan";
    static constexpr const char* kAllowancesEndpoint = "/rest_api/vmid/get_VM_daily_hour_allowances";
    static constexpr const char* kPlanTimeZoneId = "America/New_York";
    static constexpr int kPlanTimeZoneFallbackOffsetSeconds = -18000;
    static constexpr int kMinutesPerDay = 1440;
    static constexpr int kPlanRefetchCooldownSeconds = 300;
    static constexpr int kPlanRequestTimeoutMs = 60000;
    static constexpr int kLowTimeWarningSeconds = 600;
    static constexpr int kAllowanceRetryDelaySeconds = 15;
    static constexpr double kCreditWarningThreshold = 1.0;
    // Longest plan or allowance reply read.
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;
    // Hour values beyond this (a year) are taken as unreadable, so seconds never overflow.
    static constexpr double kMaxServiceHours = 24.0 * 366;
    // A plan of more windows than this is refused: real plans have a few, and each is checked
    // at every charge.
    static constexpr int kMaxPlanWindows = 48;
    static constexpr int kReauthWindowSeconds = 300;
    static constexpr int kMaxRefusalRetryDelaySeconds = 300;

    // The process-wide tracker, created on first use; null after process-wide destruction.
    static UsageTracker* instance();

    // A tracker of its own (tests): plan zone from zoneId (with the fixed UTC-5 fall-back) and
    // the given clock (null: the system clock).
    explicit UsageTracker(const QByteArray& zoneId = kPlanTimeZoneId, Clock clock = Clock(), QObject* parent = nullptr);
    ~UsageTracker() override;

    // The zone for ianaId, or a fixed offset of UTC-5 when the time-zone database lacks it.
    static QTimeZone planTimeZone(const QByteArray& ianaId);

    // Installs the default plan when none is loaded and enables the tracker. Once.
    void initialize();
    bool isInitialized() const { return m_initialized.load(); }

    // The refresher asked to sign in again after a rejected token (null: the process-wide one).
    void setAllowanceRefresher(AllowanceRefresher* refresher);

    // Queries.
    bool planAvailable() const;
    QDate currentEstDate() const;
    QTimeZone planZone() const { return m_estZone; }
    bool hasUsageSnapshot(const QString& hostUuid) const;
    bool hasAllowanceForDate(const QString& hostUuid, const QDate& estDate) const;
    QList<PlanWindow> planWindows() const;
    QString planName() const;
    double planOffPeakHours() const;
    double planOnPeakHours() const;
    HostUsageEntry hostUsage(const QString& hostUuid) const;
    AllowanceInfo allowanceInfo(const QString& hostUuid) const;
    static QString formatTime(const QTime& time);
    static QString formatRange(const PlanWindow& window);
    static QString formatDuration(qint64 seconds);

    // Window look-up and classification on a list ordered by start minute.
    static int findActiveWindowIndex(const QList<PlanWindow>& windows, int minuteOfDay);
    static int findNextWindowIndex(const QList<PlanWindow>& windows, int minuteOfDay, int* minutesUntilStart = nullptr);
    static PeakBucketType classifyLabel(const QString& label);

    // Plan fetch.
    void refreshPlanFromApi(const QUrl& baseUrl, const QString& token);
    void fetchPlanSnapshotForHost(const QString& hostUuid);
    static QUrl normalizeBaseUrl(const QUrl& url);
    static QString canonicalBaseKey(const QUrl& url);
    static QString normalizeTimeString(const QString& text);
    static PlanWindow parsePlanWindow(const QJsonObject& object);

    // Session contexts and the daily allowance.
    void registerHostSessionContext(const QString& hostUuid, const QUrl& baseUrl, const QString& vmid, const QString& token);
    bool hasHostSessionContext(const QString& hostUuid, int maxAgeSeconds) const;
    qint64 hostSessionContextUpdatedAtUtcMs(const QString& hostUuid) const;
    bool refreshAllowancesForHost(const QString& hostUuid, bool forceRefresh);
    void setAllowanceError(const QString& hostUuid, const QString& message);

    // Value readers of the allowance reply.
    static bool parseHoursValue(const QJsonValue& value, double* hours);
    static double parseJsonDouble(const QJsonValue& value, bool* ok);
    static qint64 parseAllowanceSeconds(const QJsonValue& value);
    // hours x 3600 rounded, when hours lie in 0..kMaxServiceHours.
    static bool hoursToSeconds(double hours, qint64* seconds);
    static void scanAllowanceValues(const QJsonValue& value, double& offPeakHours, double& onPeakHours);

    // What a daily-allowance reply says: failure is the text to show (empty when the reply is
    // usable), authFailure when the service refused the token; a negative number was not given.
    struct AllowanceReading
    {
        QString failure;
        bool authFailure = false;
        double offHours = -1;
        double onHours = -1;
        qint64 offRemaining = -1;
        qint64 onRemaining = -1;
        double rate = -1;
        double credit = -1;
    };
    static AllowanceReading readAllowanceReply(const QByteArray& body, int status, QNetworkReply::NetworkError error,
                                               const QString& errorText);

    // Takes a plan reply's windows, name and allowances; false (with the reason) when it is
    // unusable. The caller holds the tracker's lock (a tracker no other thread sees needs none).
    bool applyPlanDocument(const QJsonDocument& document, QString* errorMessage);

    // Accounting.
    void beginSession(const QString& hostUuid);
    void endSession(const QString& hostUuid);
    OverlaySnapshot recordActivity(const QString& hostUuid, const QDateTime& nowUtcInput);
    OverlaySnapshot recordActivity(const QString& hostUuid) { return recordActivity(hostUuid, QDateTime()); }

signals:
    // A context with both a VM id and a token was stored for the host (caller's thread).
    void sessionContextReady(const QString& hostUuid);

private:
    struct AllowanceDispatch
    {
        QString hostUuid;
        QDate estDate;
        QUrl baseUrl;
        QString vmid;
        QString token;
    };

    QDateTime nowUtc() const;
    QDate estDateOf(const QDateTime& utc) const;

    HostUsageEntry& ensureHostEntryLocked(const QString& hostUuid, const QDate& todayEst);
    void applyDefaultPlanLocked();
    void updatePlanAllowanceSummaryLocked();
    void applyDefaultPlanIfEmptyLocked();

    void requestPlanSnapshot(const QUrl& baseUrl, const QString& token, const QString& hostUuid);
    void handlePlanReply(QNetworkReply* reply, const QUrl& requestUrl, const QString& canonicalBaseKey, const QString& hostUuid);

    bool prepareAllowanceFetchLocked(const QString& hostUuid, const QDate& todayEst, bool forceRefresh);
    void dropReplyLocked(AllowanceInfo& info);
    void postProcessPendingAllowanceRequests();
    void processPendingAllowanceRequests();
    void handleAllowanceReply(const QString& hostUuid, QNetworkReply* reply);
    void scheduleAllowanceRetry(const QString& hostUuid, int delaySeconds = kAllowanceRetryDelaySeconds);
    void retryAllowanceFetch(const QString& hostUuid);
    QNetworkReply* sendServiceGet(const QUrl& url, const QString& token);
    void requestReauth(const QString& hostUuid);

    struct Bucket;
    Bucket bucketLocked(const HostUsageEntry& entry, PeakBucketType kind) const;
    void chargeLocked(HostUsageEntry& entry, PeakBucketType kind, qint64 seconds);
    static void debitCredit(HostUsageEntry& entry, qint64 seconds);
    PeakBucketType classifyIndexLocked(int index) const;

    mutable QMutex m_mutex;
    QList<PlanWindow> m_planWindows;
    QString m_planName;
    QDateTime m_planFetchedAtUtc;
    QHash<QString, HostUsageEntry> m_hostUsage;
    QHash<QString, HostSessionContext> m_hostSessionContexts;
    QHash<QString, AllowanceInfo> m_allowanceInfo;
    QSet<QString> m_pendingAllowanceHosts;
    const QTimeZone m_estZone;
    const Clock m_clock;
    QNetworkAccessManager* m_network;
    std::atomic<bool> m_initialized { false };
    QString m_lastPlanBase;
    QDateTime m_lastPlanFetchUtc;
    double m_planOffPeakHours = -1.0;
    double m_planOnPeakHours = -1.0;
    QPointer<AllowanceRefresher> m_refresher;
    bool m_refresherSet = false;
};
