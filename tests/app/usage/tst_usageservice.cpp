// The usage tracker and the allowance refresher against the fake service over real TLS on
// loopback: plan reply shapes, the cool-down keyed by the canonical base address, the default
// plan on every failure, one allowance fetch per registered context, the re-authentication on a
// rejected token and its back-off, stale replies, a refresh asked for from a worker thread, and
// the overlay texts and charges with real allowance data at injected times.
#include "deadline.h"
#include "servicetestsupport.h"

#include "backend/credentials/securestore.h"
#include "portablesettingsfixture.h"
#include "service/remotepowerapi.h"
#include "usage/allowancerefresher.h"
#include "usage/usagetracker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using Service = FakeCorvantisService;
// Lets a Fault be used as a column type in the test data. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(FakeCorvantisService::Fault)

namespace {

// The machine id of the test account. Allowances are stored under it, and it is sent as "vid" in
// the allowance request.
const char k_Vm[] = "42";

// Malformed text or a root that is not an object gives an empty object without an error.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Turns New York wall time into UTC, the form the tracker's clock uses. On 15 January the offset
// is five hours, so 10:00 becomes 15:00 UTC.
QDateTime eastern(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, QTimeZone("America/New_York")).toUTC();
}

// Warnings and information lines of the run, to wait for a reply's handling.
QStringList s_Log;
// Needed because workerThreadRefresh makes code log from a second thread.
QMutex s_LogLock;
// The handler found at the start. Each message is passed on to it, so the test output stays
// complete.
QtMessageHandler s_Previous = nullptr;

// Stores the line under the lock and forwards it after the inner block has released it, so the
// previous handler never runs while the lock is held.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker locker(&s_LogLock);
        s_Log.append(message);
    }
    s_Previous(type, context, message);
}

QStringList logLines(const QString& text)
{
    QMutexLocker locker(&s_LogLock);
    return s_Log.filter(text);
}

// Counts lines, not occurrences: a line that contains the text twice counts once.
int logCount(const QString& text)
{
    QMutexLocker locker(&s_LogLock);
    int n = 0;
    for (const QString& line : std::as_const(s_Log)) {
        n += line.contains(text) ? 1 : 0;
    }
    return n;
}

} // namespace

// The fake service and the settings live for the whole run, while reset() builds a new tracker and
// refresher, so cool-downs, contexts and back-offs do not carry over from one row to the next.
class TestUsageService : public QObject
{
    Q_OBJECT

    PortableSettingsFixture m_Settings;
    FakeCorvantisService m_Service;
    // The time the tracker sees. While it is invalid, real time is used; once set, it stands still
    // until the test moves it.
    QDateTime m_Now;
    std::unique_ptr<UsageTracker> m_Tracker;
    // Declared after the tracker, so it is destroyed first; it holds a plain pointer to the
    // tracker.
    std::unique_ptr<AllowanceRefresher> m_Refresher;

    QDateTime now() const { return m_Now.isValid() ? m_Now : QDateTime::currentDateTimeUtc(); }

    // Brings service, clock, tracker, refresher and log back to a known start. Tests call it first
    // and set m_Now, faults or other credentials afterwards, because it overwrites them.
    void reset(Service::Account account = ServiceTest::account({ ServiceTest::machine(k_Vm) }))
    {
        m_Service.clearAccounts();
        m_Service.clearFaults();
        m_Service.clearRequests();
        // rejectedTokenSignsInOnce changes this reply, so it has to be put back.
        m_Service.setExpiredTokenReply(Service::ET_HTTP_401);
        m_Service.addAccount(account);
        m_Now = QDateTime();
        // Goes before the tracker is replaced on the next line, as it still points to the old one.
        m_Refresher.reset();
        // The tracker asks this function for the time, so a later change of m_Now takes effect
        // without building a new tracker.
        m_Tracker = std::make_unique<UsageTracker>(UsageTracker::kPlanTimeZoneId, [this] { return now(); });
        m_Tracker->initialize();
        m_Refresher = std::make_unique<AllowanceRefresher>(m_Tracker.get());
        m_Tracker->setAllowanceRefresher(m_Refresher.get());
        // The refresher does its own sign-in, so it needs the host's address in the settings and,
        // below, the host's credentials.
        QSettings().setValue(AllowanceRefresher::baseUrlKey(ServiceTest::kHostUuid), m_Service.baseUrl().toString());
        QVERIFY(SecureStore::setCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth,
                                            { ServiceTest::user(), ServiceTest::password() }, false));
        QMutexLocker locker(&s_LogLock);
        // Cleared last, so lines logged during the set-up do not enter the counts.
        s_Log.clear();
    }

    // Returns the token, or an empty string when no sign-in succeeds before the deadline. Each
    // call adds a request to /rest_api/login, which tests that count sign-ins must allow for.
    QString signIn()
    {
        RemotePowerApi api;
        api.setBaseUrl(m_Service.baseUrl());
        // Created before the request is made, so the signal cannot be missed.
        QSignalSpy authenticated(&api, &RemotePowerApi::authenticated);
        api.authenticate(ServiceTest::user(), ServiceTest::password());
        return authenticated.wait(TestDeadline::ms()) ? authenticated.first().at(0).toString() : QString();
    }

    // Counts what the service received for a path since reset() or the last clearRequests().
    int requests(const char* path) const { return int(m_Service.requestsFor(QLatin1String(path)).size()); }

    // Runs the event loop until the tracker holds data for its current day, which follows m_Now.
    // It returns at once when such data is already there, so it does not prove a new fetch.
    bool waitForAllowance()
    {
        return QTest::qWaitFor([this] { return m_Tracker->hasAllowanceForDate(ServiceTest::kHostUuid, m_Tracker->currentEstDate()); },
                               TestDeadline::ms());
    }

    // Signs in, registers the context and waits for the allowance.
    bool registerAndLoad()
    {
        const QString token = signIn();
        // The registration itself starts the allowance fetch; no refresh call is needed.
        m_Tracker->registerHostSessionContext(ServiceTest::kHostUuid, m_Service.baseUrl(), k_Vm, token);
        return !token.isEmpty() && waitForAllowance();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Settings.isValid());
        QVERIFY(m_Service.start());
        ServiceTest::trustFakeService(true);
        s_Previous = qInstallMessageHandler(captureMessage);
    }

    void cleanupTestCase()
    {
        // The same order as in reset(). Both objects go before the old handler is put back, so
        // what they log on the way out is still captured.
        m_Refresher.reset();
        m_Tracker.reset();
        qInstallMessageHandler(s_Previous);
    }

    // A plan of one-minute windows "W0", "W1", ... from midnight on, and how the tracker lists them.
    static QByteArray windowsPlan(int count)
    {
        // Window 2 becomes label "W2", start 2 and end 3. No quota is given, so the tracker has to
        // take it from the span.
        QJsonArray windows;
        for (int i = 0; i < count; i++) {
            windows.append(QJsonObject { { "label", QString("W%1").arg(i) }, { "start_minute", i }, { "end_minute", i + 1 } });
        }
        return QJsonDocument(QJsonObject { { "windows", windows } }).toJson(QJsonDocument::Compact);
    }

    static QString windowsText(int count)
    {
        QStringList parts;
        for (int i = 0; i < count; i++) {
            // The expected side of windowsPlan: window 2 reads "W2 2-3 60", as one minute gives a
            // quota of 60 seconds.
            parts << QString("W%1 %1-%2 60").arg(i).arg(i + 1);
        }
        return parts.join('|');
    }

    // Each expected window is written as label, start and end in minutes after midnight, and quota
    // in seconds, joined by "|" in order of their start.
    void planShapes_data()
    {
        QTest::addColumn<QByteArray>("plan");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("windows");
        // 12:00 is minute 720, and without a quota the span counts: 720 times 60 is 43200 seconds.
        QTest::newRow("root windows") << QByteArray(R"({"windows":[{"label":"Off Peak","start":"00:00","end":"12:00"}]})")
                                      << "" << "Off Peak 0-720 43200";
        // On Peak comes first in the reply but last in the list, as windows are sorted by start.
        // Its 120 minutes become 7200 seconds, while quota_seconds is taken as it is, and an end
        // at midnight is listed as 0.
        QTest::newRow("plan object") << QByteArray(R"({"plan":{"name":"Gold","windows":[
                                             {"label":"On Peak","start":"17:00","end":"00:00","minutes":120},
                                             {"label":"Off Peak","start":"00:00","end":"17:00","quota_seconds":7200}]}})")
                                     << "Gold" << "Off Peak 0-1020 7200|On Peak 1020-0 7200";
        // Other key names for the same things, with the times given as minutes: 360 minutes make
        // 21600 seconds.
        QTest::newRow("data plan_name") << QByteArray(R"({"data":{"plan_name":"Silver","plan_windows":[
                                                {"label":"Overnight","start_minute":0,"end_minute":360}]}})")
                                        << "Silver" << "Overnight 0-360 21600";
        // "windows" wins by presence, so the root's plan_windows array is never read.
        QTest::newRow("windows not an array") << QByteArray(R"({"windows":{},"plan_windows":[{"label":"X","start":"01:00","end":"02:00"}],
                                                      "data":{"plan_windows":[{"label":"Y","start":"03:00","end":"04:00"}]}})")
                                              << "" << "Y 180-240 3600";
        // 2.5 hours give 9000 seconds. On Peak has no hours, so its span from 17:00 to midnight
        // counts, 420 minutes or 25200 seconds. The entry 7 is not an object and is skipped.
        QTest::newRow("allowance shape") << QByteArray(R"({"data":{"linux":[
                                                 {"label":"Off Peak","start":"00:00:00","end":"17:00:00","allowance_hours":2.5},
                                                 {"label":"On Peak","start":"17:00:00","end":"00:00:00"}, 7]}})")
                                         << "" << "Off Peak 0-1020 9000|On Peak 1020-0 25200";
        // Overlapping windows, one wrapping midnight; quotas out of range fall back to the span,
        // and a window without a readable start is dropped.
        QTest::newRow("overlapping and odd quotas")
            << QByteArray(R"({"windows":[{"label":"Off Peak","start":"22:00","end":"06:00","quota_seconds":1e12},
                                        {"label":"On Peak","start":"05:00","end":"23:00","minutes":-5},
                                        {"label":"Peak","start_minute":-1,"end":"01:00"}]})")
            << "" << "On Peak 300-1380 64800|Off Peak 1320-360 28800";
        // The number is valid JSON but no usable quota, so 1020 minutes give 61200 seconds.
        QTest::newRow("huge allowance hours fall back to the span")
            << QByteArray(R"({"data":{"linux":[{"label":"Off Peak","start":"00:00","end":"17:00","allowance_hours":1e300}]}})")
            << "" << "Off Peak 0-1020 61200";
        // As many windows as a plan may have (one more is refused, below).
        QTest::newRow("48 windows") << windowsPlan(UsageTracker::kMaxPlanWindows) << ""
                                    << windowsText(UsageTracker::kMaxPlanWindows);
        // Both are shown in the usage overlay.
        const QString gold = QString("Gold ").repeated(2000);
        // The name has 10000 characters and is cut to 299 plus an ellipsis, 300 in all. In the
        // label the tags are dropped and the line break becomes a space.
        QTest::newRow("service texts on one line, cut")
            << QByteArray(R"({"plan":{"name":"NAME","windows":[{"label":"<b>Off</b>\nPeak","start":"00:00","end":"12:00"}]}})")
                   .replace("NAME", gold.toUtf8())
            << gold.left(299) + QChar(0x2026) << "Off Peak 0-720 43200";
    }

    void planShapes()
    {
        QFETCH(QByteArray, plan);
        QFETCH(QString, name);
        QFETCH(QString, windows);
        Service::Account account = ServiceTest::account({ ServiceTest::machine(k_Vm) });
        account.plan = QJsonDocument::fromJson(plan).object();
        // Catches a typing error in a row's JSON, which would otherwise turn into an empty plan
        // without notice.
        QVERIFY(!account.plan.isEmpty());
        reset(account);
        m_Tracker->refreshPlanFromApi(m_Service.baseUrl(), signIn());
        // The plan arrives through the event loop, and this line in the log is the sign that it
        // was applied.
        QTRY_COMPARE_WITH_TIMEOUT(logCount("Updated usage plan from"), 1, TestDeadline::ms());
        QStringList got;
        for (const UsageTracker::PlanWindow& w : m_Tracker->planWindows()) {
            got << QStringLiteral("%1 %2-%3 %4").arg(w.label).arg(w.startMinute).arg(w.endMinute).arg(w.quotaSeconds);
        }
        // One joined text compares number, order and content of the windows at once, and a failure
        // shows the whole list.
        QCOMPARE(got.join('|'), windows);
        QCOMPARE(m_Tracker->planName(), name);
        const QList<Service::Request> sent = m_Service.requestsFor(QLatin1String(UsageTracker::kPlanEndpoint));
        QCOMPARE(sent.size(), 1);
        // The same token has to go out in three headers: "token", "authorization" with the Bearer
        // prefix, and "x-auth-token".
        const QByteArray token = sent.first().headers.value("token");
        QVERIFY(token.startsWith(QByteArray(Service::kTokenPrefix)));
        QCOMPARE(sent.first().headers.value("authorization"), "Bearer " + token);
        QCOMPARE(sent.first().headers.value("x-auth-token"), token);
    }

    // Each row gives a reply and the start of the warning it must cause. The warnings differ by
    // stage: the request failed, the body was no JSON, or the JSON held no plan that could be
    // used.
    void planFailuresKeepDefault_data()
    {
        QTest::addColumn<Service::Fault>("fault");
        QTest::addColumn<QString>("warning");
        QTest::newRow("HTTP 500") << Service::status(500, R"({"msg":"down"})") << "Usage plan request failed";
        QTest::newRow("not JSON") << Service::raw(200, "<html>", "text/html") << "Failed to parse usage plan response";
        QTest::newRow("no windows") << Service::status(200, R"({"plan":{"name":"Empty"}})") << "Unable to apply usage plan response:";
        // Hour 25 and the text "x" cannot be read as times, so the only window is dropped and none
        // is left.
        QTest::newRow("no usable window") << Service::status(200, R"({"windows":[{"start":"25:00","end":"x"}]})")
                                          << "Unable to apply usage plan response:";
        // One window more than the limit refuses the whole plan, while the row with 48 windows in
        // planShapes is accepted.
        QTest::newRow("49 windows") << Service::status(200, windowsPlan(UsageTracker::kMaxPlanWindows + 1))
                                    << "Unable to apply usage plan response:";
        QTest::newRow("oversized") << Service::oversized(4 * 1024 * 1024) << "Usage plan request failed";
        QTest::newRow("closed") << Service::close() << "Usage plan request failed";
        Service::Fault toHttp = Service::status(302);
        // The fake service speaks HTTPS, so following this address would mean a step down to plain
        // HTTP.
        toHttp.response.headers.append(qMakePair(QByteArray("Location"), QByteArray("http://127.0.0.1:1/rest_api/account/plan")));
        QTest::newRow("redirect to http") << toHttp << "Usage plan request failed";
    }

    void planFailuresKeepDefault()
    {
        QFETCH(Service::Fault, fault);
        QFETCH(QString, warning);
        reset();
        const QString token = signIn();
        m_Service.setFault(QLatin1String(UsageTracker::kPlanEndpoint), fault);
        m_Tracker->refreshPlanFromApi(m_Service.baseUrl(), token);
        QTRY_COMPARE_WITH_TIMEOUT(logCount(warning), 1, TestDeadline::ms());
        QCOMPARE(m_Tracker->planName(), QStringLiteral("Default Usage Plan"));
        // The default plan has two windows, so a rejected reply has not replaced part of it.
        QCOMPARE(m_Tracker->planWindows().size(), 2);
        // A failed fetch leaves no cool-down behind: the next one is sent.
        m_Service.clearFaults();
        m_Tracker->refreshPlanFromApi(m_Service.baseUrl(), token);
        // "Standard" is the plan name of the account reset() uses, so this shows that the second
        // request was sent and applied.
        QTRY_COMPARE_WITH_TIMEOUT(m_Tracker->planName(), QStringLiteral("Standard"), TestDeadline::ms());
    }

    // Qt keeps the service's whole status line in a reply's error text: what is logged of it is
    // cut, however long the reason phrase.
    void longReasonPhraseIsLoggedCut_data()
    {
        QTest::addColumn<bool>("allowance");
        QTest::addColumn<QString>("warning");
        QTest::newRow("plan") << false << "Usage plan request failed";
        QTest::newRow("allowance") << true << "Daily allowances request failed";
    }

    void longReasonPhraseIsLoggedCut()
    {
        QFETCH(bool, allowance);
        QFETCH(QString, warning);
        reset();
        const QString token = signIn();
        Service::Fault fault = Service::status(500, R"({"msg":"down"})");
        // The first letters stay recognisable, and the 200000 that follow make any line that is
        // not cut far too long.
        fault.response.reason = "Internal " + QByteArray(200000, 'r');
        // The same fault serves both fetches; only the endpoint it is set on differs.
        m_Service.setFault(QLatin1String(allowance ? UsageTracker::kAllowancesEndpoint : UsageTracker::kPlanEndpoint), fault);
        if (allowance) {
            m_Tracker->registerHostSessionContext(ServiceTest::kHostUuid, m_Service.baseUrl(), k_Vm, token);
        }
        else {
            m_Tracker->refreshPlanFromApi(m_Service.baseUrl(), token);
        }
        // At least one, because a failed allowance fetch is retried and may log the warning again.
        QTRY_VERIFY_WITH_TIMEOUT(logCount(warning) >= 1, TestDeadline::ms());
        const QString line = logLines(warning).first();
        // Shows that the reason phrase is logged at all; the size check after it shows that it was
        // cut.
        QVERIFY(line.contains("Internal r"));
        QVERIFY2(line.size() < 1000, qPrintable(QString::number(line.size())));
    }

    void planCooldown()
    {
        reset();
        // The clock stands still, so slow replies cannot let the cool-down run out by themselves.
        m_Now = QDateTime::currentDateTimeUtc();
        const QString token = signIn();
        const QUrl base = m_Service.baseUrl();
        m_Tracker->refreshPlanFromApi(base, token);
        QTRY_COMPARE_WITH_TIMEOUT(logCount("Updated usage plan from"), 1, TestDeadline::ms());
        // The same canonical base (a trailing slash, user information, a query) is held back.
        for (const char* variant : { "/", "" }) {
            QUrl same = base;
            same.setPath(QLatin1String(variant));
            same.setUserInfo(QStringLiteral("someone:secret"));
            same.setQuery(QStringLiteral("x=1"));
            // No count is checked inside the loop. A request sent from here would make the total
            // after the next fetch larger than two.
            m_Tracker->refreshPlanFromApi(same, token);
        }
        // Past the cool-down it is asked again.
        m_Now = m_Now.addSecs(UsageTracker::kPlanRefetchCooldownSeconds + 1);
        m_Tracker->refreshPlanFromApi(base, token);
        QTRY_COMPARE_WITH_TIMEOUT(logCount("Updated usage plan from"), 2, TestDeadline::ms());
        // The first fetch and the one past the cool-down, and none for the two variants of the
        // address.
        QCOMPARE(requests(UsageTracker::kPlanEndpoint), 2);
        // A clock gone back leaves the last fetch ahead of now: still held back.
        m_Now = m_Now.addSecs(-1000);
        m_Tracker->refreshPlanFromApi(base, token);
        // Another base is sent at once; the path of a base never reaches the request.
        QUrl other = base;
        other.setHost(QStringLiteral("localhost"));
        // If this path were kept, the request would not be found under kPlanEndpoint and the count
        // below would stay at two.
        other.setPath(QStringLiteral("/api/v2"));
        m_Tracker->refreshPlanFromApi(other, token);
        QTRY_COMPARE_WITH_TIMEOUT(logCount("Updated usage plan from"), 3, TestDeadline::ms());
        // Two from before and one for the other host, so the call made with the clock set back
        // sent no request.
        QCOMPARE(requests(UsageTracker::kPlanEndpoint), 3);
        for (const Service::Request& r : m_Service.requestsFor(QLatin1String(UsageTracker::kPlanEndpoint))) {
            QVERIFY(r.query.isEmpty());
            QVERIFY(!r.headers.contains("authorization") || !r.headers.value("authorization").contains("secret"));
        }

        // Plain HTTP never carries the token.
        QUrl plain = base;
        plain.setScheme(QStringLiteral("http"));
        plain.setPort(1);
        m_Tracker->refreshPlanFromApi(plain, token);
        // The refusal is logged by the tracker itself, so no server has to listen on the port.
        QTRY_COMPARE_WITH_TIMEOUT(logCount("Usage plan request refused"), 1, TestDeadline::ms());
    }

    // Follows one context through three registrations: a normal fetch, one that stalls and one
    // that replaces the stalled one.
    void contextGivesOneFetch()
    {
        reset();
        // Watches before the first registration, so that the counts below include it.
        QSignalSpy ready(m_Tracker.get(), &UsageTracker::sessionContextReady);
        QVERIFY(registerAndLoad());
        QCOMPARE(ready.count(), 1);
        const UsageTracker::HostUsageEntry entry = m_Tracker->hostUsage(ServiceTest::kHostUuid);
        // The figures belong to the account reset() uses: 5400 of 7200 off-peak seconds, so 1.5 of
        // 2 hours, are left.
        QCOMPARE(entry.offPeakRemainingSeconds, qint64(5400));
        QCOMPARE(entry.onPeakRemainingSeconds, qint64(3600));
        QCOMPARE(entry.remainingCredit, 12.0);
        QCOMPARE(entry.hourlyRate, 0.5);
        QCOMPARE(entry.offPeakInitialSeconds, qint64(7200));
        QVERIFY(m_Tracker->hasUsageSnapshot(ServiceTest::kHostUuid));
        const QList<Service::Request> sent = m_Service.requestsFor(QLatin1String(UsageTracker::kAllowancesEndpoint));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().queryValue("vid"), QLatin1String(k_Vm));
        // Fresh data of the day: an unforced refresh sends nothing.
        QVERIFY(!m_Tracker->refreshAllowancesForHost(ServiceTest::kHostUuid, false));
        // A request sent by mistake needs time to reach the service; counting at once would miss
        // it.
        QTest::qWait(300);
        QCOMPARE(requests(UsageTracker::kAllowancesEndpoint), 1);

        // A second registration without a VM id keeps the stored one and fetches again; a
        // forced refresh while that fetch is loading is refused.
        m_Service.setFault(QLatin1String(UsageTracker::kAllowancesEndpoint), Service::stall());
        m_Tracker->registerHostSessionContext(ServiceTest::kHostUuid, m_Service.baseUrl(), QString(), signIn());
        QTRY_COMPARE_WITH_TIMEOUT(requests(UsageTracker::kAllowancesEndpoint), 2, TestDeadline::ms());
        QVERIFY(m_Tracker->hasHostSessionContext(ServiceTest::kHostUuid, -1));
        QVERIFY(!m_Tracker->refreshAllowancesForHost(ServiceTest::kHostUuid, true));
        // The empty machine id of the second registration has not replaced the stored 42.
        QCOMPARE(m_Service.requestsFor(QLatin1String(UsageTracker::kAllowancesEndpoint)).last().queryValue("vid"),
                 QLatin1String(k_Vm));

        // A newer registration replaces the stalled request; the old one never lands.
        m_Service.clearFaults();
        m_Tracker->registerHostSessionContext(ServiceTest::kHostUuid, m_Service.baseUrl(), k_Vm, signIn());
        QVERIFY(waitForAllowance());
        // The first fetch, the stalled one and its replacement.
        QCOMPARE(requests(UsageTracker::kAllowancesEndpoint), 3);
        // Gives the dropped request time to report its end. An error text now would mean that its
        // failure was taken for that of the new request.
        QTest::qWait(300);
        QVERIFY(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).errorMessage.isEmpty());
        // One signal for each of the three registrations, also for the one whose fetch stalled.
        QCOMPARE(ready.count(), 3);
    }

    // A rejected token, however the service says it, gives one sign-in of the refresher and then
    // a successful fetch with the new token.
    void rejectedTokenSignsInOnce_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("401") << int(Service::ET_HTTP_401);
        QTest::newRow("403") << int(Service::ET_HTTP_403);
        // The rejection comes with status 200 and only the message tells it, so looking at the
        // status code would not be enough.
        QTest::newRow("200 Invalid Token") << int(Service::ET_MESSAGE);
    }

    void rejectedTokenSignsInOnce()
    {
        QFETCH(int, reply);
        reset();
        m_Service.setExpiredTokenReply(Service::ExpiredTokenReply(reply));
        const QString token = signIn();
        // The token must expire after the sign-in and before the registration, so the first
        // allowance request goes out with a dead one.
        m_Service.expireTokens();
        // Forgets the test's own sign-in, so the count below holds only that of the refresher.
        m_Service.clearRequests();
        m_Tracker->registerHostSessionContext(ServiceTest::kHostUuid, m_Service.baseUrl(), k_Vm, token);
        QVERIFY(waitForAllowance());
        QCOMPARE(requests("/rest_api/login"), 1);
        // One request with the expired token and one with the new one.
        QCOMPARE(requests(UsageTracker::kAllowancesEndpoint), 2);
        QCOMPARE(logCount("[Usage] Allowance request unauthorized; forcing Corvantis re-auth for host"), 1);
        // This sign-in uses credentials that are stored already, so it asks the service not to
        // save them.
        QCOMPARE(m_Service.requestsFor("/rest_api/login").first().formValue("save_credentials"), QStringLiteral("false"));
        QCOMPARE(m_Refresher->pendingJobs(), 0);
    }

    // A token refused even right after signing in: one sign-in per window, then the failure is
    // shown and retried with back-off; once the window has passed one more sign-in is allowed.
    void persistentRefusalBacksOff()
    {
        reset();
        // With the clock standing still, the sign-in window stays open until the test moves past
        // it.
        m_Now = QDateTime::currentDateTimeUtc();
        // A plan in place first: the refresher's plan fetch then falls into the cool-down, and no
        // plan change clears the allowance's failure text while it is checked.
        const QString token = signIn();
        m_Tracker->refreshPlanFromApi(m_Service.baseUrl(), token);
        QTRY_COMPARE_WITH_TIMEOUT(logCount("Updated usage plan from"), 1, TestDeadline::ms());
        // Only the allowance endpoint refuses. Signing in keeps working, so each new token is
        // refused again, which could loop without the window.
        m_Service.setFault(QLatin1String(UsageTracker::kAllowancesEndpoint), Service::status(401, R"({"msg":"Invalid token"})"));
        m_Tracker->registerHostSessionContext(ServiceTest::kHostUuid, m_Service.baseUrl(), k_Vm, token);
        const QString refused = QStringLiteral("The Corvantis service refused the daily allowance request again after signing in.");
        QTRY_COMPARE_WITH_TIMEOUT(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).errorMessage, refused, TestDeadline::ms());
        QCOMPARE(requests("/rest_api/login"), 2);   // the test's own and the refresher's
        // The first back-off waits 15 s (a loaded machine may already have run that retry and
        // armed the next, longer one).
        UsageTracker::AllowanceInfo info = m_Tracker->allowanceInfo(ServiceTest::kHostUuid);
        // The retry time is measured against the fixed clock, so it can be checked as a range from
        // the first delay to the longest one.
        QVERIFY(info.retryScheduled);
        QVERIFY(m_Now.secsTo(info.retryEtaUtc) >= UsageTracker::kAllowanceRetryDelaySeconds);
        QVERIFY(m_Now.secsTo(info.retryEtaUtc) <= UsageTracker::kMaxRefusalRetryDelaySeconds);
        // Later delays are longer, so exactly one line may name the first delay.
        QCOMPARE(logCount(QStringLiteral("in %1 seconds").arg(UsageTracker::kAllowanceRetryDelaySeconds)), 1);

        // Each forced refresh still sends its request, but within the same window it must not lead
        // to another sign-in.
        for (int i = 0; i < 3; i++) {
            const int before = requests(UsageTracker::kAllowancesEndpoint);
            QVERIFY(m_Tracker->refreshAllowancesForHost(ServiceTest::kHostUuid, true));
            // The next forced refresh would be refused while this one is loading.
            QTRY_COMPARE_WITH_TIMEOUT(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).loading, false, TestDeadline::ms());
            QVERIFY(requests(UsageTracker::kAllowancesEndpoint) > before);
        }
        QCOMPARE(requests("/rest_api/login"), 2);
        // The first refusal and the three of the loop make four; a retry started by the timer may
        // add more.
        QVERIFY(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).refusalStreak >= 4);

        // Past the window one more sign-in is allowed, and then it backs off again.
        m_Now = m_Now.addSecs(UsageTracker::kReauthWindowSeconds + 1);
        // Earlier refusals logged the same text, so only a rise above this count shows the new
        // one.
        const int backedOff = logCount("still unauthorized after re-auth");
        // A retry started by the timer may be loading, and then the call returns false; it is
        // repeated until it is accepted.
        QVERIFY(QTest::qWaitFor([this] { return m_Tracker->refreshAllowancesForHost(ServiceTest::kHostUuid, true); }, TestDeadline::ms()));
        QTRY_COMPARE_WITH_TIMEOUT(requests("/rest_api/login"), 3, TestDeadline::ms());
        QTRY_VERIFY_WITH_TIMEOUT(logCount("still unauthorized after re-auth") > backedOff, TestDeadline::ms());
        QCOMPARE(requests("/rest_api/login"), 3);

        // Once the service takes the token again the failure is gone.
        m_Service.clearFaults();
        QVERIFY(QTest::qWaitFor([this] { return m_Tracker->refreshAllowancesForHost(ServiceTest::kHostUuid, true); }, TestDeadline::ms()));
        QVERIFY(waitForAllowance());
        // A success clears the streak, so a later refusal starts again with the shortest delay.
        QCOMPARE(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).refusalStreak, 0);
    }

    void failedSignInIsReported()
    {
        reset();
        // Replaces the correct password that reset() stored; the address stays, so the sign-in is
        // tried and refused.
        QVERIFY(SecureStore::setCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth, { ServiceTest::user(), "wrong" }, false));
        m_Refresher->refreshForHost(ServiceTest::kHostUuid, true);
        // Only the prefix is compared, because the rest is the reason given by the failed sign-in.
        QTRY_VERIFY_WITH_TIMEOUT(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).errorMessage.startsWith("Failed to refresh allowances: "),
                                 TestDeadline::ms());
        QVERIFY(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).retryScheduled);
        QCOMPARE(m_Refresher->pendingJobs(), 0);

        // Without stored credentials an unforced refresh says so; a forced one stays silent.
        reset();
        // After the reset, which has just stored valid credentials again.
        QVERIFY(SecureStore::clearCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth));
        m_Refresher->refreshForHost(ServiceTest::kHostUuid, true);
        // Can be checked without waiting, because without credentials no request is started; the
        // count at the end confirms it.
        QVERIFY(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).errorMessage.isEmpty());
        m_Refresher->refreshForHost(ServiceTest::kHostUuid, false);
        QCOMPARE(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).errorMessage,
                 QStringLiteral("Stored Corvantis API credentials are required to load daily allowances."));
        QCOMPARE(requests("/rest_api/login"), 0);
    }

    // A refresh asked for on a worker thread signs in on the refresher's thread.
    void workerThreadRefresh()
    {
        reset();
        // The function runs on the new thread, while the refresher was made on the main one.
        std::unique_ptr<QThread> worker(QThread::create([this] { m_Refresher->refreshForHost(ServiceTest::kHostUuid, true); }));
        worker->start();
        // Blocks the main thread and its event loop, so the handed-over refresh can run only
        // afterwards, when waitForAllowance turns the loop again.
        QVERIFY(worker->wait(TestDeadline::ms()));
        QVERIFY(waitForAllowance());
        QCOMPARE(requests("/rest_api/login"), 1);
        QCOMPARE(logCount("from worker thread"), 1);
    }

    // Replies of odd shape and range: nothing overflows, unreadable values stay unknown, and a
    // reply without a known remainder is a failure that is retried.
    void hostileAllowanceReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::addColumn<qint64>("offRemaining");
        QTest::addColumn<qint64>("onRemaining");
        QTest::addColumn<qint64>("offInitial");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("credit");
        // Neither remainder can be read, so the reply fails. The defaults stay, 5 hours off-peak
        // and 3 hours on-peak, the rate is 0 and a credit of -1 means unknown.
        QTest::newRow("huge and not-a-number remainders")
            << QByteArray(R"({"data":{"peak_info":{"off_peak_rem":1e300,"on_peak_rem":"NaN","hourly_rate":"inf"}}})") << false
            << qint64(18000) << qint64(10800) << qint64(18000) << 0.0 << -1.0;
        // The text "2" is a readable remainder of 2 hours, 7200 seconds, and one known remainder
        // is enough for success. The credit is large but finite, so it is kept, while the hours in
        // "linux" are not used.
        QTest::newRow("negative, infinite and huge values")
            << QByteArray(R"({"data":{"peak_info":{"off_peak_rem":-5,"on_peak_rem":"2","hourly_rate":"inf","remaning_credit":1e308},
                                     "linux":[{"label":"Off Peak","hours":1e20},{"label":"On Peak","hours":-1}]}})")
            << true << qint64(18000) << qint64(7200) << qint64(18000) << 0.0 << 1e308;
        // As "data" is no object, peak_info is taken from the root: 1 hour gives 3600 seconds. The
        // negative rate becomes 0.
        QTest::newRow("data not an object") << QByteArray(R"({"data":[1,2],"peak_info":{"on_peak_rem":1,"hourly_rate":-4}})") << true
                                            << qint64(18000) << qint64(3600) << qint64(18000) << 0.0 << -1.0;
        QTest::newRow("array at the root") << QByteArray(R"([{"peak_info":{"on_peak_rem":1}}])") << false << qint64(18000)
                                           << qint64(10800) << qint64(18000) << 0.0 << -1.0;
        // A leap year has 8784 hours, so 8785 is the first whole number beyond it.
        QTest::newRow("clock text beyond a day, hours beyond a year")
            << QByteArray(R"({"data":{"peak_info":{"off_peak_rem":"99:99","on_peak_rem":"8785"}}})") << false << qint64(18000)
            << qint64(10800) << qint64(18000) << 0.0 << -1.0;
    }

    void hostileAllowanceReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        reset();
        // 10:00 lies in the off-peak window of the default plan, so the activity below is charged
        // there.
        m_Now = eastern(QDate(2026, 1, 15), QTime(10, 0));
        m_Service.setFault(QLatin1String(UsageTracker::kAllowancesEndpoint), Service::raw(200, body));
        // Accounting starts at the fixed time, so the activity 90 seconds later has an exact
        // length.
        m_Tracker->beginSession(ServiceTest::kHostUuid);
        m_Tracker->registerHostSessionContext(ServiceTest::kHostUuid, m_Service.baseUrl(), k_Vm, signIn());
        if (success) {
            QVERIFY(waitForAllowance());
        }
        else {
            // This path also needs the text, since the values alone look like those of a tracker
            // that never asked.
            QTRY_COMPARE_WITH_TIMEOUT(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).errorMessage,
                                      QStringLiteral("Failed to load hour allowances. Please refresh."), TestDeadline::ms());
            QVERIFY(m_Tracker->allowanceInfo(ServiceTest::kHostUuid).retryScheduled);
        }
        const UsageTracker::HostUsageEntry entry = m_Tracker->hostUsage(ServiceTest::kHostUuid);
        QTEST(entry.offPeakRemainingSeconds, "offRemaining");
        QTEST(entry.onPeakRemainingSeconds, "onRemaining");
        QTEST(entry.offPeakInitialSeconds, "offInitial");
        QTEST(entry.hourlyRate, "rate");
        QTEST(entry.remainingCredit, "credit");
        // Accounting on top of such values charges the off-peak window only.
        const UsageTracker::OverlaySnapshot s = m_Tracker->recordActivity(ServiceTest::kHostUuid, m_Now.addSecs(90));
        QVERIFY(s.text.startsWith("OFF-PEAK (Active)\n"));
        // Exactly the 90 seconds are taken from the window, and as it had enough time left, the
        // credit is untouched.
        QCOMPARE(m_Tracker->hostUsage(ServiceTest::kHostUuid).offPeakRemainingSeconds, entry.offPeakRemainingSeconds - 90);
        QCOMPARE(m_Tracker->hostUsage(ServiceTest::kHostUuid).remainingCredit, entry.remainingCredit);
    }

    // Overlay texts with real allowance data, at 3:04 PM Eastern.
    void overlayTexts_data()
    {
        QTest::addColumn<QByteArray>("peakInfo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("severity");
        QTest::addColumn<bool>("lowTime");
        QTest::addColumn<bool>("force");
        // 5400 of 18000 seconds are 30%, shown as three stars of ten.
        QTest::newRow("normal") << QByteArray(R"({"off_peak_rem":1.5,"remaning_credit":12.5})")
                                << "OFF-PEAK (Active)\nRemaining: 1h 30m (5400 s)\n[***-------] 30%\nTotal Limit: 5h\n\n"
                                   "Remaining Credit: 12.50\nCurrent Time (EST): 3:04 PM\n"
                                << int(UsageTracker::Normal) << false << false;
        // 600 of 18000 seconds are 3.3%, shown as 3% and no star. From here on the low-time line
        // appears, but the overlay is not yet forced to show.
        QTest::newRow("ten minutes left") << QByteArray(R"({"off_peak_rem":"00:10","remaning_credit":12.5})")
                                          << "OFF-PEAK (Active)\nRemaining: 10m (600 s)\n[----------] 3%\nTotal Limit: 5h\n"
                                             "Session ending. Use Credits to Extend\n\nRemaining Credit: 12.50\n"
                                             "Current Time (EST): 3:04 PM\n"
                                          << int(UsageTracker::Warning) << true << false;
        // 300 seconds are 1.7%, rounded to 2%. This is Critical and forces the overlay; the credit
        // below 1.00 adds its own line.
        QTest::newRow("five minutes, no credit") << QByteArray(R"({"off_peak_rem":"00:05:00","remaning_credit":0})")
                                                 << "OFF-PEAK (Active)\nRemaining: 5m (300 s)\n[----------] 2%\nTotal Limit: 5h\n"
                                                    "Session ending. Use Credits to Extend\n\nRemaining Credit: 0.00\n"
                                                    "Credit Warning: Less than 1.00 credit remaining.\nCurrent Time (EST): 3:04 PM\n"
                                                 << int(UsageTracker::Critical) << true << true;
        // 5% is half a star and is rounded up to one. The severity is already Warning, but the
        // low-time line is still missing. The credit comes as text under the correctly spelt key.
        QTest::newRow("fifteen minutes") << QByteArray(R"({"off_peak_rem":0.25,"remaining_credit":"3"})")
                                         << "OFF-PEAK (Active)\nRemaining: 15m (900 s)\n[*---------] 5%\nTotal Limit: 5h\n\n"
                                            "Remaining Credit: 3.00\nCurrent Time (EST): 3:04 PM\n"
                                         << int(UsageTracker::Warning) << false << false;
        // The misspelt key wins because it is present, even with null, so the 4 is not used and
        // the credit shows as "--". No off-peak remainder is given, so the full 5 hours are shown.
        QTest::newRow("null credit under the misspelt key") << QByteArray(R"({"on_peak_rem":1,"remaning_credit":null,"remaining_credit":4})")
                                                            << "OFF-PEAK (Active)\nRemaining: 5h (18000 s)\n[**********] 100%\n"
                                                               "Total Limit: 5h\n\nRemaining Credit: --\nCurrent Time (EST): 3:04 PM\n"
                                                            << int(UsageTracker::Normal) << false << false;
    }

    void overlayTexts()
    {
        QFETCH(QByteArray, peakInfo);
        QFETCH(QString, text);
        Service::Account account = ServiceTest::account({ ServiceTest::machine(k_Vm) });
        // Stored under the machine id, which has to be the one registerAndLoad sends.
        account.allowances.insert(k_Vm, QJsonObject { { "data", QJsonObject { { "peak_info", QJsonDocument::fromJson(peakInfo).object() } } } });
        reset(account);
        // Set after reset(), which returns the clock to real time.
        m_Now = eastern(QDate(2026, 1, 15), QTime(15, 4));
        QVERIFY(registerAndLoad());
        m_Tracker->beginSession(ServiceTest::kHostUuid);
        // Activity at the very moment the session began charges no time, so the text shows the
        // loaded figures unchanged.
        const UsageTracker::OverlaySnapshot s = m_Tracker->recordActivity(ServiceTest::kHostUuid, m_Now);
        QCOMPARE(s.text, text);
        QTEST(int(s.severity), "severity");
        QTEST(s.lowTimeWarning, "lowTime");
        QTEST(s.forceDisplay, "force");
    }

    // Beyond the allowance the time goes to credit at the hourly rate.
    void creditDebit()
    {
        Service::Account account = ServiceTest::account({ ServiceTest::machine(k_Vm) });
        // 30 seconds are left, and 3.6 per hour is 0.001 per second, which keeps the sum below
        // easy to follow.
        account.allowances.insert(k_Vm, json(R"({"data":{"peak_info":{"off_peak_rem":"0:00:30","hourly_rate":3.6,"remaning_credit":10}}})"));
        reset(account);
        m_Now = eastern(QDate(2026, 1, 15), QTime(10, 0));
        QVERIFY(registerAndLoad());
        m_Tracker->beginSession(ServiceTest::kHostUuid);
        m_Tracker->recordActivity(ServiceTest::kHostUuid, m_Now.addSecs(90));
        const UsageTracker::HostUsageEntry entry = m_Tracker->hostUsage(ServiceTest::kHostUuid);
        QCOMPARE(entry.offPeakRemainingSeconds, qint64(0));
        // Of the 90 seconds, 30 use up the allowance and 60 go to credit: 60 times 0.001 is 0.06,
        // so 9.94 is left.
        QVERIFY2(qAbs(entry.remainingCredit - 9.94) < 1e-9, qPrintable(QString::number(entry.remainingCredit, 'f', 12)));
        // The debit lowers only the remaining credit and leaves the starting figure alone.
        QCOMPARE(entry.initialCredit, 10.0);

        // The stream ends: accounting pauses and the context goes.
        m_Tracker->endSession(ServiceTest::kHostUuid);
        QCOMPARE(m_Tracker->recordActivity(ServiceTest::kHostUuid, m_Now.addSecs(120)).text, QStringLiteral("Usage tracking paused."));
        // The stored address, machine and token go with the session, so a new stream has to
        // register again.
        QVERIFY(!m_Tracker->hasHostSessionContext(ServiceTest::kHostUuid, -1));
    }

    // A plan of one window: outside it the text says when the next one opens; time in an
    // unclassified window is charged to credit. Service texts lose their angle brackets.
    void outsideWindows()
    {
        Service::Account account = ServiceTest::account({ ServiceTest::machine(k_Vm) });
        // The label "Peak" counts as neither on-peak nor off-peak, so its time has no allowance to
        // draw on.
        account.plan = json(R"({"windows":[{"label":"Morning","start":"08:00","end":"12:00"},{"label":"Peak","start":"12:00","end":"13:00"}]})");
        account.allowances.insert(k_Vm, json(R"({"data":{"peak_info":{"on_peak_rem":1,"hourly_rate":3.6,"remaning_credit":10}}})"));
        reset(account);
        m_Now = eastern(QDate(2026, 1, 15), QTime(12, 30));
        const QString token = signIn();
        m_Tracker->refreshPlanFromApi(m_Service.baseUrl(), token);
        // The plan has to be in place before any activity, or the default windows would decide
        // what is charged.
        QTRY_COMPARE_WITH_TIMEOUT(m_Tracker->planWindows().first().label, QStringLiteral("Morning"), TestDeadline::ms());
        m_Tracker->registerHostSessionContext(ServiceTest::kHostUuid, m_Service.baseUrl(), k_Vm, token);
        QVERIFY(waitForAllowance());
        m_Tracker->beginSession(ServiceTest::kHostUuid);
        m_Tracker->recordActivity(ServiceTest::kHostUuid, m_Now.addSecs(100));
        // 12:30 lies in the Peak window: 100 seconds at 0.001 each cost 0.1, although an hour of
        // on-peak time is left.
        QVERIFY(qAbs(m_Tracker->hostUsage(ServiceTest::kHostUuid).remainingCredit - 9.9) < 1e-9);

        // Sets a failure by hand, to see it in the overlay with its angle brackets turned into
        // square ones.
        m_Tracker->setAllowanceError(ServiceTest::kHostUuid, QStringLiteral("Failed to refresh allowances: <b>down</b>"));
        // 13:30 is past the end of the last window, so the next opening is at 8:00 on the
        // following day, 18 hours and 30 minutes later.
        const UsageTracker::OverlaySnapshot s = m_Tracker->recordActivity(ServiceTest::kHostUuid, eastern(QDate(2026, 1, 15), QTime(13, 30)));
        QVERIFY(!s.hasActiveWindow);
        QCOMPARE(s.severity, UsageTracker::Normal);
        // Only the beginning is compared, because the time until the retry follows here.
        QVERIFY2(s.text.startsWith("Failed to refresh allowances: [b]down[/b]\n\nRetrying allowance fetch in "), qPrintable(s.text));
        QVERIFY2(s.text.endsWith("Current Time (EST): 1:30 PM\n\n\nOutside allocation window (EST)\nNext: 18h 30m at 8:00 AM EST (Morning)"),
                 qPrintable(s.text));
    }
};

// Provides the application object whose event loop drives the network replies, timers and calls
// between threads that these tests wait for.
QTEST_MAIN(TestUsageService)
#include "tst_usageservice.moc"
