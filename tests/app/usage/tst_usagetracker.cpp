// The usage tracker without the service: plan windows, next windows and classification at
// injected instants in the plan zone (days when daylight saving time starts and ends, and the
// fixed UTC-5 fall-back), accounting split at window edges, the carried fraction of a second,
// the day roll-over, the value readers with their range checks, window parsing, base addresses,
// formatDuration and the overlay colours.
#include "streaming/video/usageoverlay.h"
#include "usage/usagetracker.h"

#include "service/serviceendpoint.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// Checks the usage tracker and its static helpers with QtTest. Most slots come in pairs: the _data
// function fills a table, and the slot of the same name fetches one row and compares it. The
// tracker tests share m_Now, which the clock callback reads, so a test moves time by assigning it
// before beginSession and by passing an instant to recordActivity. Time is charged only between
// recordActivity calls inside an open session, and the result is read back through hostUsage as
// remaining seconds. Expected values are therefore written as the default budgets, 18000 s
// off-peak and 10800 s on-peak, minus the time used.
Q_DECLARE_METATYPE(PeakBucketType)

namespace {

// Key of the tracker's per-host entry: the session is opened, charged and read back under the same
// id, so a test that mixed ids would look at another entry.
const char k_Host[] = "6f1c2a90-3b7e-4d5a-9c1e-2a4b6d8f0e13";

// The strings carry no offset, so fromString yields local time. setTimeSpec then relabels the same
// clock digits as UTC without converting them; toUTC() would shift them by the offset of the
// machine running the test.
QDateTime utc(const char* iso)
{
    QDateTime t = QDateTime::fromString(QLatin1String(iso), Qt::ISODateWithMs);
    t.setTimeSpec(Qt::UTC);
    return t;
}

// Turns New York wall clock time into UTC, with the offset valid on that date: 16:59 on 15 January
// 2026 becomes 21:59 UTC. Rows written this way state the plan's own local times.
QDateTime eastern(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, QTimeZone("America/New_York")).toUTC();
}

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Takes minutes of the day, 0 to 1439, so 1020 becomes 17:00 and an end of 0 is midnight. An end
// that is not later than the start counts as wrapping, which makes 1020 to 0 run through the
// evening. The quota keeps its default because the lookups tested with these windows need only the
// times.
UsageTracker::PlanWindow window(const QString& label, int start, int end)
{
    UsageTracker::PlanWindow w;
    w.label = label;
    w.startTime = QTime(start / 60, start % 60);
    w.endTime = QTime(end / 60, end % 60);
    w.startMinute = start;
    w.endMinute = end;
    w.wrapsMidnight = start >= end;
    return w;
}

} // namespace

class TestUsageTracker : public QObject
{
    Q_OBJECT

    QDateTime m_Now;

    // The callback captures this and reads m_Now on each call, so assigning m_Now later moves the
    // clock of a tracker that already exists. initialize() has to run before use: without it
    // recordActivity answers only that the timer is unavailable, and beginSession opens no
    // session.
    std::unique_ptr<UsageTracker> makeTracker(const QByteArray& zone = UsageTracker::kPlanTimeZoneId)
    {
        auto tracker = std::make_unique<UsageTracker>(zone, [this] { return m_Now; });
        tracker->initialize();
        return tracker;
    }

    // Starts a session at start and charges up to end.
    UsageTracker::HostUsageEntry chargeBetween(UsageTracker& tracker, const QDateTime& start, const QDateTime& end)
    {
        // beginSession takes no instant, so the starting point comes from the clock callback.
        // Setting m_Now after this call would make the charged span start at the wrong time.
        m_Now = start;
        tracker.beginSession(k_Host);
        m_Now = end;
        tracker.recordActivity(k_Host, end);
        return tracker.hostUsage(k_Host);
    }

private slots:
    void defaultPlan()
    {
        auto tracker = makeTracker();
        const QList<UsageTracker::PlanWindow> windows = tracker->planWindows();
        QCOMPARE(windows.size(), 2);
        QCOMPARE(tracker->planName(), QStringLiteral("Default Usage Plan"));
        QCOMPARE(UsageTracker::formatRange(windows[0]), QStringLiteral("12:00 AM\u20135:00 PM"));
        QCOMPARE(UsageTracker::formatTime(QTime(17, 0)), QStringLiteral("5:00 PM"));
        // The hours are a budget and not the window's length: the off-peak window spans 17 hours,
        // from midnight to 5 PM, but grants 5.
        QCOMPARE(tracker->planOffPeakHours(), 5.0);
        QCOMPARE(tracker->planOnPeakHours(), 3.0);
    }

    // Each row gives the window open at a minute of the day, the index of the window that starts
    // next, and the minutes until then, counted modulo 1440. An index of -1 means that there is
    // none.
    void windowLookup_data()
    {
        QTest::addColumn<QList<UsageTracker::PlanWindow>>("windows");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("minutesUntil");
        const QList<UsageTracker::PlanWindow> plan { window("Off-Peak (Default)", 0, 1020), window("On-Peak (Default)", 1020, 0) };
        // The start is inclusive and the end exclusive: at minute 1019 on-peak is still 1020 -
        // 1019 = 1 minute away, and at 1020 it is already the open one.
        QTest::newRow("16:59 off-peak") << plan << 1019 << 0 << 1 << 1;
        // The on-peak window opens this very minute, so it counts a day away.
        QTest::newRow("17:00 on-peak") << plan << 1020 << 1 << 0 << 420;
        QTest::newRow("23:59 wraps on-peak") << plan << 1439 << 1 << 0 << 1;
        QTest::newRow("00:00 off-peak") << plan << 0 << 0 << 1 << 1020;
        const QList<UsageTracker::PlanWindow> same { window("A", 480, 720), window("B", 480, 600) };
        // Both windows contain minute 540 and start at 480, so each is 480 - 540 + 1440 = 1380
        // minutes away. The tie goes to the lower index, in both lookups.
        QTest::newRow("equal starts: first wins") << same << 540 << 0 << 0 << 1380;
        const QList<UsageTracker::PlanWindow> one { window("Morning", 480, 720) };
        // The only window has passed for the day, so the next start is tomorrow's: 480 - 810 +
        // 1440 = 1110 minutes.
        QTest::newRow("outside one window") << one << 810 << -1 << 0 << 1110;
        QTest::newRow("no windows") << QList<UsageTracker::PlanWindow>() << 600 << -1 << -1 << 0;
    }

    void windowLookup()
    {
        QFETCH(QList<UsageTracker::PlanWindow>, windows);
        QFETCH(int, minute);
        QFETCH(int, active);
        QFETCH(int, next);
        QFETCH(int, minutesUntil);
        QCOMPARE(UsageTracker::findActiveWindowIndex(windows, minute), active);
        // No row expects -7, so the comparison fails if the lookup leaves the output untouched.
        // The row without windows depends on this, as it expects 0 to be written even though no
        // window is found.
        int until = -7;
        QCOMPARE(UsageTracker::findNextWindowIndex(windows, minute, &until), next);
        QCOMPARE(until, minutesUntil);
    }

    void classification_data()
    {
        QTest::addColumn<QString>("label");
        // A column of this enum works only because of the metatype declaration at the top; QtTest
        // stores the table cells by metatype.
        QTest::addColumn<PeakBucketType>("kind");
        QTest::newRow("default off") << "Off-Peak (Default)" << OffPeak;
        QTest::newRow("default on") << "On-Peak (Default)" << OnPeak;
        QTest::newRow("overnight") << "Overnight" << OffPeak;
        QTest::newRow("just peak") << "Peak" << Unknown;
        QTest::newRow("non-peak contains on") << "Non-Peak" << OnPeak;
        // Matching ignores case, and the hyphen of the default labels is not required.
        QTest::newRow("upper case") << "OFF PEAK HOURS" << OffPeak;
        QTest::newRow("empty") << "" << Unknown;
    }

    void classification()
    {
        QFETCH(QString, label);
        QFETCH(PeakBucketType, kind);
        QCOMPARE(UsageTracker::classifyLabel(label), kind);
    }

    // The open window and the clock line at instants around the daylight saving changes of
    // 2026 (8 March and 1 November in New York) and with the fixed fall-back zone.
    void planZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("clock");
        // 21:59 UTC is 16:59 at UTC-5, the last off-peak minute before the switch at 17:00.
        QTest::newRow("day before spring change") << QByteArray(UsageTracker::kPlanTimeZoneId) << utc("2026-03-07T21:59:00")
                                                  << "OFF-PEAK (Active)" << "4:59 PM";
        // The offset is UTC-4 from this day on, so 21:30 UTC is 17:30. With the previous day's
        // offset it would be 16:30 and still off-peak, which is the mistake this row would catch.
        QTest::newRow("spring change day, afternoon") << QByteArray(UsageTracker::kPlanTimeZoneId) << utc("2026-03-08T21:30:00")
                                                      << "ON-PEAK (Active)" << "5:30 PM";
        // Clocks jump from 2:00 to 3:00 at 07:00 UTC. Half an hour later the local time is 3:30,
        // while the old offset would give 2:30, a time that does not exist on this day.
        QTest::newRow("spring change day, 03:30 local") << QByteArray(UsageTracker::kPlanTimeZoneId) << utc("2026-03-08T07:30:00")
                                                        << "OFF-PEAK (Active)" << "3:30 AM";
        QTest::newRow("day before autumn change") << QByteArray(UsageTracker::kPlanTimeZoneId) << utc("2026-10-31T21:30:00")
                                                  << "ON-PEAK (Active)" << "5:30 PM";
        // The same UTC time as in the row above, one day later: the offset is back at UTC-5, so it
        // reads 16:30 and falls in off-peak.
        QTest::newRow("autumn change day") << QByteArray(UsageTracker::kPlanTimeZoneId) << utc("2026-11-01T21:30:00")
                                           << "OFF-PEAK (Active)" << "4:30 PM";
        // New York would be at 17:30 and on-peak here. The fixed UTC-5 zone ignores summer time
        // and stays at 16:30.
        QTest::newRow("fall-back zone in summer") << QByteArray("Nowhere/Not_A_Zone") << utc("2026-07-01T21:30:00")
                                                  << "OFF-PEAK (Active)" << "4:30 PM";
        // Local time is 23:59 on 14 January, the last minute of the on-peak window that ends at
        // midnight.
        QTest::newRow("midnight wrap") << QByteArray(UsageTracker::kPlanTimeZoneId) << utc("2026-01-15T04:59:00")
                                       << "ON-PEAK (Active)" << "11:59 PM";
    }

    void planZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QString, firstLine);
        QFETCH(QString, clock);
        auto tracker = makeTracker(zone);
        m_Now = now;
        // Without an open session the text would be the paused message, with no window or clock
        // line. The session starts at the instant that is then recorded, so no time is charged.
        tracker->beginSession(k_Host);
        const QString text = tracker->recordActivity(k_Host, now).text;
        QCOMPARE(text.section('\n', 0, 0), firstLine);
        QVERIFY2(text.contains(QStringLiteral("Current Time (EST): ") + clock + "\n"), qPrintable(text));
    }

    void fallbackZone()
    {
        QVERIFY(UsageTracker::planTimeZone("America/New_York").isValid());
        const QTimeZone fixed = UsageTracker::planTimeZone("Nowhere/Not_A_Zone");
        QVERIFY(fixed.isValid());
        // -18000 s is -5 hours. A July instant is used because a zone with summer time would give
        // -14400 there, while in winter the two could not be told apart.
        QCOMPARE(fixed.offsetFromUtc(utc("2026-07-01T12:00:00")), -18000);
    }

    // Elapsed time split where a window ends: 16:59 to 17:01 in the plan zone goes half to each
    // bucket, also on a summer day; the same UTC span under the fixed zone lies in off-peak.
    void chargingAtWindowEdge_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("offPeakUsed");
        QTest::addColumn<qint64>("onPeakUsed");
        QTest::newRow("winter 16:59-17:01") << QByteArray(UsageTracker::kPlanTimeZoneId)
                                            << eastern(QDate(2026, 1, 15), QTime(16, 59)) << 120 << qint64(60) << qint64(60);
        QTest::newRow("summer 16:59-17:01") << QByteArray(UsageTracker::kPlanTimeZoneId) << utc("2026-07-01T20:59:00") << 120
                                            << qint64(60) << qint64(60);
        // At a fixed UTC-5 the span runs from 15:59 to 16:01, an hour short of the window edge, so
        // all 120 s go to off-peak.
        QTest::newRow("same span, fixed zone") << QByteArray("Nowhere/Not_A_Zone") << utc("2026-07-01T20:59:00") << 120
                                               << qint64(120) << qint64(0);
        // 20:58:30 UTC is 16:58:30 at UTC-4 and the span ends at 17:01:30, which leaves 90 s on
        // each side of 17:00.
        QTest::newRow("spring change day") << QByteArray(UsageTracker::kPlanTimeZoneId) << utc("2026-03-08T20:58:30") << 180
                                           << qint64(90) << qint64(90);
        // 23:59:30 to 00:00:30 crosses into the next day: the new day starts its counters and the
        // time up to the day change is not charged.
        QTest::newRow("midnight") << QByteArray(UsageTracker::kPlanTimeZoneId) << eastern(QDate(2026, 1, 15), QTime(23, 59, 30))
                                  << 60 << qint64(0) << qint64(0);
    }

    void chargingAtWindowEdge()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, start);
        QFETCH(int, seconds);
        QFETCH(qint64, offPeakUsed);
        QFETCH(qint64, onPeakUsed);
        auto tracker = makeTracker(zone);
        const UsageTracker::HostUsageEntry entry = chargeBetween(*tracker, start, start.addSecs(seconds));
        QCOMPARE(entry.offPeakRemainingSeconds, 18000 - offPeakUsed);
        QCOMPARE(entry.onPeakRemainingSeconds, 10800 - onPeakUsed);
    }

    void fractionCarriesOver()
    {
        auto tracker = makeTracker();
        const QDateTime t0 = eastern(QDate(2026, 1, 15), QTime(10, 0));
        // Only whole seconds are charged: 90.4 s takes 90 from the budget.
        UsageTracker::HostUsageEntry entry = chargeBetween(*tracker, t0, t0.addMSecs(90400));
        QCOMPARE(entry.offPeakRemainingSeconds, qint64(18000 - 90));
        // The last tick advances by the charged 90 s and not to the current instant, which keeps
        // the remaining 400 ms. The call at 91.0 s then sees a full second. If the tick moved to
        // 90.4 s, only 600 ms would be left and nothing charged, and frequent updates would lose
        // time steadily.
        QCOMPARE(entry.lastTickUtcMs, t0.toMSecsSinceEpoch() + 90000);
        tracker->recordActivity(k_Host, t0.addMSecs(91000));
        QCOMPARE(tracker->hostUsage(k_Host).offPeakRemainingSeconds, qint64(18000 - 91));

        // A clock that goes back charges nothing and restarts from there.
        tracker->recordActivity(k_Host, t0);
        entry = tracker->hostUsage(k_Host);
        QCOMPARE(entry.offPeakRemainingSeconds, qint64(18000 - 91));
        // The tick follows the clock back to t0, so the next 10 s are charged at once, 91 + 10 =
        // 101. Had it stayed at 91 s, charging would stand still until the clock caught up.
        QCOMPARE(entry.lastTickUtcMs, t0.toMSecsSinceEpoch());
        tracker->recordActivity(k_Host, t0.addSecs(10));
        QCOMPARE(tracker->hostUsage(k_Host).offPeakRemainingSeconds, qint64(18000 - 101));
    }

    void dayRollover()
    {
        auto tracker = makeTracker();
        const QDateTime t0 = eastern(QDate(2026, 1, 15), QTime(16, 0));
        chargeBetween(*tracker, t0, t0.addSecs(600));
        QCOMPARE(tracker->hostUsage(k_Host).offPeakRemainingSeconds, qint64(18000 - 600));
        const QDateTime nextDay = eastern(QDate(2026, 1, 16), QTime(9, 0));
        // m_Now still holds the previous day here: charging and the day change follow the instant
        // passed in, not the clock callback. The new date restores the full budget, and the hours
        // since the last activity are dropped.
        tracker->recordActivity(k_Host, nextDay);
        UsageTracker::HostUsageEntry entry = tracker->hostUsage(k_Host);
        QCOMPARE(entry.estDate, QDate(2026, 1, 16));
        QCOMPARE(entry.offPeakRemainingSeconds, qint64(18000));
        // Charging resumes from the first activity of the new day, so exactly these 30 s are
        // missing from the fresh budget.
        tracker->recordActivity(k_Host, nextDay.addSecs(30));
        QCOMPARE(tracker->hostUsage(k_Host).offPeakRemainingSeconds, qint64(18000 - 30));
    }

    void textsWithoutAccounting()
    {
        // Built directly and not through makeTracker, which would call initialize().
        UsageTracker uninitialised("America/New_York", [this] { return m_Now; });
        m_Now = utc("2026-01-15T15:00:00");
        QCOMPARE(uninitialised.recordActivity(k_Host, m_Now).text, QStringLiteral("Usage timer unavailable."));
        uninitialised.beginSession(k_Host);
        QCOMPARE(uninitialised.hostUsage(k_Host).inSession, false);

        auto tracker = makeTracker();
        QCOMPARE(tracker->recordActivity(QString(), m_Now).text, QStringLiteral("Usage timer unavailable."));
        const UsageTracker::OverlaySnapshot paused = tracker->recordActivity(k_Host, m_Now);
        QCOMPARE(paused.text, QStringLiteral("Usage tracking paused."));
        // A paused tracker still has its plan; only the session is missing.
        QVERIFY(paused.planAvailable);
        tracker->beginSession(k_Host);
        QVERIFY(tracker->recordActivity(k_Host, m_Now.addSecs(5)).text.startsWith("OFF-PEAK (Active)\n"));
        tracker->endSession(k_Host);
        QCOMPARE(tracker->recordActivity(k_Host, m_Now.addSecs(10)).text, QStringLiteral("Usage tracking paused."));
        // The 5 s charged while the session was open stay charged, and the 5 s between that call
        // and the one after endSession do not count.
        QCOMPARE(tracker->hostUsage(k_Host).offPeakRemainingSeconds, qint64(18000 - 5));
    }

    // The default plan alone at 3:04 PM: the plan's 5 hours, no allowance data and no credit.
    void defaultPlanText()
    {
        auto tracker = makeTracker();
        const QDateTime t = eastern(QDate(2026, 1, 15), QTime(15, 4));
        m_Now = t;
        tracker->beginSession(k_Host);
        const UsageTracker::OverlaySnapshot s = tracker->recordActivity(k_Host, t);
        // No time has passed since beginSession, so the full quota of 18000 s shows as 100% and
        // ten stars. The total limit is the quota of 5 hours, not the window's length.
        QCOMPARE(s.text, QStringLiteral("OFF-PEAK (Active)\nRemaining: 5h (18000 s)\n[**********] 100%\nTotal Limit: 5h\n\n"
                                        "Remaining Credit: --\nCurrent Time (EST): 3:04 PM\n"));
        QCOMPARE(s.severity, UsageTracker::Normal);
        QVERIFY(s.hasActiveWindow);
        QVERIFY(!s.forceDisplay);
    }

    void formatDuration_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0m";
        // Exhausted or overdrawn time reads as 0m, without a sign.
        QTest::newRow("negative") << qint64(-5) << "0m";
        QTest::newRow("1") << qint64(1) << "1m";
        // Seconds are cut off, so 119 s is still 1m, but a rest below one minute is raised to 1m
        // so that it does not look used up.
        QTest::newRow("59") << qint64(59) << "1m";
        QTest::newRow("119") << qint64(119) << "1m";
        QTest::newRow("3599") << qint64(3599) << "59m";
        QTest::newRow("3600") << qint64(3600) << "1h";
        // 3659 s is 1 h and 59 s. The seconds are dropped, and a zero minute part is left out.
        QTest::newRow("3659") << qint64(3659) << "1h";
        QTest::newRow("3660") << qint64(3660) << "1h 1m";
        QTest::newRow("66600") << qint64(66600) << "18h 30m";
    }

    void formatDuration()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(UsageTracker::formatDuration(seconds), text);
    }

    // Remaining time of the allowance reply; hour values out of range are unreadable.
    void allowanceSeconds_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<qint64>("seconds");
        // A plain number counts hours, 1.5 x 3600 = 5400, whereas text with colons is read as
        // hours, minutes and optional seconds. The result -1 marks a value that cannot be read.
        QTest::newRow("hours") << QJsonValue(1.5) << qint64(5400);
        QTest::newRow("clock text") << QJsonValue("01:30") << qint64(5400);
        QTest::newRow("short clock with seconds") << QJsonValue(" 1:30:15 ") << qint64(5415);
        QTest::newRow("hours text") << QJsonValue("1.5") << qint64(5400);
        QTest::newRow("negative") << QJsonValue(-1) << qint64(-1);
        QTest::newRow("negative text") << QJsonValue("-1") << qint64(-3600);
        QTest::newRow("a day") << QJsonValue(24) << qint64(86400);
        // 8784 hours are 366 days, the largest accepted value; the next row is one hour more and
        // is rejected.
        QTest::newRow("a year") << QJsonValue(8784) << qint64(8784LL * 3600);
        QTest::newRow("beyond a year") << QJsonValue(8785) << qint64(-1);
        // The range has to be checked while the value is still a double, because converting one
        // that does not fit into a 64-bit integer is undefined behaviour.
        QTest::newRow("huge number") << QJsonValue(1e300) << qint64(-1);
        QTest::newRow("huge text") << QJsonValue("1e300") << qint64(-1);
        // Qt's text to double conversion accepts "nan" and "inf" as numbers, so a successful
        // conversion is not enough. NaN also compares false with any limit and needs a check that
        // allows for this.
        QTest::newRow("nan text") << QJsonValue("nan") << qint64(-1);
        QTest::newRow("inf text") << QJsonValue("inf") << qint64(-1);
        QTest::newRow("blank") << QJsonValue("  ") << qint64(-1);
        QTest::newRow("bool") << QJsonValue(true) << qint64(-1);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << qint64(-1);
    }

    void allowanceSeconds()
    {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, seconds);
        QCOMPARE(UsageTracker::parseAllowanceSeconds(value), seconds);
    }

    void hourReaders()
    {
        qint64 seconds = -7;
        QVERIFY(UsageTracker::hoursToSeconds(2.5, &seconds));
        QCOMPARE(seconds, qint64(9000));
        // 1e20 hours are finite, but 3.6e23 seconds exceed the 64-bit range of about 9.2e18.
        for (double bad : { -0.5, 1e20, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
            QVERIFY2(!UsageTracker::hoursToSeconds(bad, &seconds), qPrintable(QString::number(bad)));
        }
        bool ok = false;
        QCOMPARE(UsageTracker::parseJsonDouble(QJsonValue(" 3.5 "), &ok), 3.5);
        QVERIFY(ok);
        // Only the flag is checked, since the returned number has no meaning when reading fails.
        UsageTracker::parseJsonDouble(QJsonValue("nan"), &ok);
        QVERIFY(!ok);
        UsageTracker::parseJsonDouble(QJsonValue(QJsonArray()), &ok);
        QVERIFY(!ok);

        // The array below shows the order of precedence. The first off-peak entry gives 2 and the
        // later 9 does not replace it. The on-peak value of -3 is not accepted, so the search goes
        // on into the nested object and finds 1.5.
        double off = -1, on = -1;
        UsageTracker::scanAllowanceValues(
            QJsonDocument::fromJson(R"([{"label":"Off Peak","hours":"2"},{"label":"On Peak","value":-3},
                                         {"nested":{"on_peak_hours":1.5}},{"label":"Off Peak","hours":9}])").array(),
            off, on);
        QCOMPARE(off, 2.0);
        QCOMPARE(on, 1.5);
    }

    void planWindowParsing_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("startMinute");
        QTest::addColumn<int>("endMinute");
        QTest::addColumn<int>("quota");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<QString>("label");
        // Without a quota the window's length is used, 7 hours or 25200 s, and without a label the
        // formatted range takes its place.
        QTest::newRow("evening, no quota") << QByteArray(R"({"start":"17:00","end":"00:00"})") << true << 1020 << 0 << 25200
                                           << true << QString("5:00 PM\u201312:00 AM");
        // Equal start and end mean a whole day, 86400 s, and not an empty window; it counts as
        // wrapping.
        QTest::newRow("full day") << QByteArray(R"({"label":"All","start":"08:00","end":"08:00"})") << true << 480 << 480
                                  << 86400 << true << "All";
        // "start" accepts hours and minutes only. Times with seconds are read from "start_time",
        // as in the row with ISO times.
        QTest::newRow("seconds in start") << QByteArray(R"({"start":"17:00:00","end":"18:00"})") << false << 0 << 0 << 0
                                          << false << "";
        // The last minute of a day is 1439, so 1440 makes the whole window invalid, although its
        // end is readable.
        QTest::newRow("start minute 1440") << QByteArray(R"({"start_minute":1440,"end":"10:00"})") << false << 0 << 0 << 0
                                           << false << "";
        QTest::newRow("minutes of day") << QByteArray(R"({"label":"M","start_minute":60,"end_minute":120})") << true << 60
                                        << 120 << 3600 << false << "M";
        QTest::newRow("iso times") << QByteArray(R"({"label":"I","start_time":"08:00:00","end_time":"09:30:00"})") << true
                                   << 480 << 570 << 5400 << false << "I";
        // A quota given as text is skipped and not converted, so the length of 2 hours applies,
        // 7200 s.
        QTest::newRow("quota as text ignored") << QByteArray(R"({"label":"Q","start":"08:00","end":"10:00","quota_seconds":"3600"})")
                                               << true << 480 << 600 << 7200 << false << "Q";
        QTest::newRow("quota seconds") << QByteArray(R"({"label":"Q","start":"08:00","end":"10:00","quota_seconds":3600})")
                                       << true << 480 << 600 << 3600 << false << "Q";
        QTest::newRow("minutes") << QByteArray(R"({"label":"Q","start":"08:00","end":"10:00","minutes":30})") << true << 480
                                 << 600 << 1800 << false << "Q";
        // An unreadable "minutes" does not end the search: "duration_minutes" comes next, 45 x 60
        // = 2700.
        QTest::newRow("duration when minutes is text")
            << QByteArray(R"({"label":"Q","start":"08:00","end":"10:00","minutes":"30","duration_minutes":45})") << true << 480
            << 600 << 2700 << false << "Q";
        // 99999999 x 60 is about 6.0e9 and exceeds a 32-bit int, so the value is dropped and the
        // window's length is used.
        QTest::newRow("minutes that overflow") << QByteArray(R"({"label":"Q","start":"08:00","end":"10:00","minutes":99999999})")
                                               << true << 480 << 600 << 7200 << false << "Q";
    }

    void planWindowParsing()
    {
        QFETCH(QByteArray, object);
        QFETCH(bool, valid);
        const UsageTracker::PlanWindow w = UsageTracker::parsePlanWindow(QJsonDocument::fromJson(object).object());
        // An invalid start time is how the parser reports failure. The other columns of such rows
        // are only fillers, hence the early return.
        QCOMPARE(w.startTime.isValid(), valid);
        if (!valid) {
            return;
        }
        QTEST(w.startMinute, "startMinute");
        QTEST(w.endMinute, "endMinute");
        QTEST(w.quotaSeconds, "quota");
        QTEST(w.wrapsMidnight, "wraps");
        QTEST(w.label, "label");
    }

    void baseAddresses_data()
    {
        QTest::addColumn<QUrl>("given");
        QTest::addColumn<QString>("key");
        // Taken from the built-in address, so the rows stay right when that constant changes.
        const QString defaultHost = QUrl(QString::fromLatin1(ServiceEndpoint::kBuiltInBaseUrl)).host();
        // A URL without scheme and host gets both from the default and keeps its path. The invalid
        // one in the next row loses everything and becomes the bare default.
        QTest::newRow("path only") << QUrl("/api") << QStringLiteral("https://%1/api").arg(defaultHost);
        QTest::newRow("invalid") << QUrl("http://[bad") << QStringLiteral("https://%1").arg(defaultHost);
        // The port stays because it is part of which server is meant.
        QTest::newRow("credentials, query and slash dropped")
            << QUrl("https://user:pw@svc.example:8443/api/?q=1#f") << "https://svc.example:8443/api";
        QTest::newRow("plain http stays http (refused when sent)") << QUrl("http://svc.example") << "http://svc.example";
    }

    void baseAddresses()
    {
        QFETCH(QUrl, given);
        QFETCH(QString, key);
        QCOMPARE(UsageTracker::canonicalBaseKey(given), key);
        // The key alone would not show whether the normalised URL still carries a user name or
        // password, so that is checked for each row too.
        QVERIFY(UsageTracker::normalizeBaseUrl(given).userInfo().isEmpty());
    }

    void overlayColours_data()
    {
        QTest::addColumn<int>("severity");
        QTest::addColumn<bool>("lowTime");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("normal") << int(UsageTracker::Normal) << false << QColor(224, 224, 224);
        QTest::newRow("warning") << int(UsageTracker::Warning) << false << QColor(244, 164, 12);
        QTest::newRow("critical") << int(UsageTracker::Critical) << false << QColor(211, 47, 47);
        // The low time flag outranks the severity: the same critical state without it is red.
        QTest::newRow("low time, critical") << int(UsageTracker::Critical) << true << QColor(255, 170, 0);
    }

    void overlayColours()
    {
        QFETCH(int, severity);
        QFETCH(bool, lowTime);
        QFETCH(QColor, colour);
        UsageTracker::OverlaySnapshot s;
        // The severity travels through the table as an int, as no metatype is declared for this
        // enum here, and is cast back.
        s.severity = UsageTracker::UsageSeverity(severity);
        s.lowTimeWarning = lowTime;
        const SDL_Color c = UsageOverlay::colorFor(s);
        QCOMPARE(QColor(c.r, c.g, c.b), colour);
        // The QColor above is built from three channels and is opaque by default, so a wrong alpha
        // would go unnoticed without this line.
        QCOMPARE(int(c.a), 255);
    }
};

// Generates the main function that runs the private slots. The moc output is included after it
// because a class with Q_OBJECT that is defined in a source file needs its meta-object code
// compiled in the same file.
QTEST_MAIN(TestUsageTracker)
#include "tst_usagetracker.moc"
