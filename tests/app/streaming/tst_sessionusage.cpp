// The session's usage duties in real streams against the test host, with the fake service for
// the sign-in, plan and allowance: the usage overlay key combination shows the tracker's text in
// the stream window (screenshot in build/test-artifacts/), the charged time follows the stream's
// length, the overlay preferred at start shows once the allowance is there, and the stream's end
// stops the accounting and drops the host's service context.
#include "backend/credentials/securestore.h"
#include "backend/identitymanager.h"
#include "backend/networkservices.h"
#include "deadline.h"
#include "portablesettingsfixture.h"
#include "servicetestsupport.h"
#include "sessiontestsupport.h"
#include "streamingtestsupport.h"
#include "usage/allowancerefresher.h"
#include "usage/usagetracker.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

#include <SDL.h>

namespace {

// The virtual display leaves room for the 1280x720 stream that init() sets up, so the screenshot
// can show the whole picture.
const QSize k_ScreenSize(1280, 800);

// Stands in for the real decoder where a test does not look at the picture. The factory is shared
// by all sessions of the process: a test that needs the built-in decoder sets it to nullptr and
// puts this one back afterwards.
IVideoDecoder* makeDecoder(bool testOnly)
{
    Q_UNUSED(testOnly)
    return new StubVideoDecoder();
}

// Which of the two allowances is charged depends on the time of day. Their sum falls by the
// charged seconds either way, so the test can run at any hour.
qint64 remainingTotal(const QString& uuid)
{
    const UsageTracker::HostUsageEntry entry = UsageTracker::instance()->hostUsage(uuid);
    return entry.offPeakRemainingSeconds + entry.onPeakRemainingSeconds;
}

// The application's log lines of the run, to see the overlay's refreshes.
QStringList s_Log;
// Guards s_Log, since Qt calls the message handler on whichever thread logs.
QMutex s_LogLock;
QtMessageHandler s_PreviousHandler = nullptr;

// Keeps a copy of each message and still passes it on, so the test's normal output stays complete.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        // The lock ends with this block, before the message is forwarded. QMutex is not recursive,
        // so a handler that logged something itself would otherwise deadlock here.
        QMutexLocker locker(&s_LogLock);
        s_Log.append(message);
    }
    s_PreviousHandler(type, context, message);
}

// Counts the lines that contain `text` anywhere, case-sensitively. It is a plain substring, so the
// brackets of "[Usage]" need no escaping.
int logCount(const QString& text)
{
    QMutexLocker locker(&s_LogLock);
    return int(s_Log.filter(text).size());
}

// Gives an empty string while no session is active, so the step conditions can poll it at any
// time.
QString usageText()
{
    Session* active = Session::get();
    return active != nullptr ? QString::fromStdString(active->getOverlayManager().getOverlayText(Overlay::OverlayUsage)) : QString();
}

// Without an active session this is false, so "not shown" alone does not prove that a stream is
// still running.
bool usageShown()
{
    Session* active = Session::get();
    return active != nullptr && active->getOverlayManager().isOverlayEnabled(Overlay::OverlayUsage);
}

} // namespace

// Each test prepares the account, the preferences and the decoder factory, makes a session and
// drives it through execWithSteps(), whose steps pair a condition with the action to run once it
// holds. Values that vanish with the stream are copied into locals inside the steps. The checks
// follow after waitForEnd(), so a failed one does not leave the test function while a session
// still uses its objects.
class TestSessionUsage : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    std::unique_ptr<QRasterWindow> m_Window;
    std::unique_ptr<SessionHost> m_Host;
    // A session gets plain pointers to this and to m_Prefs, so both must outlive it. That is why
    // init() may replace them only after the previous session is gone.
    std::unique_ptr<NvComputer> m_Computer;
    std::unique_ptr<StreamingPreferences> m_Prefs;
    FakeCorvantisService m_Service;
    // Shared by all tests and cleared in init(); otherwise an event of an earlier stream could
    // satisfy a wait in the next one.
    SessionTimeline m_Timeline;
    SdlLogCapture m_SdlLog;

    NvApp desktop()
    {
        NvApp app;
        app.id = 1;
        app.name = QStringLiteral("Desktop");
        return app;
    }

    // Counts from the clearRequests() in init(), so it covers the current test only.
    int allowanceRequests() const { return int(m_Service.requestsFor(QLatin1String(UsageTracker::kAllowancesEndpoint)).size()); }

    // Asks for today's allowance and a usage snapshot together. The date comes from the tracker,
    // not from the machine's clock, so the answer holds in other time zones too.
    bool dataReady() const
    {
        UsageTracker* tracker = UsageTracker::instance();
        return tracker->hasAllowanceForDate(m_Computer->uuid, tracker->currentEstDate()) && tracker->hasUsageSnapshot(m_Computer->uuid);
    }

    // The timeline is attached before the session runs, so its first signals are recorded as well.
    // The QPointer turns null when the session is deleted, which waitForEnd() relies on.
    QPointer<Session> newSession()
    {
        auto* session = new Session(m_Computer.get(), desktop(), m_Prefs.get());
        m_Timeline.watch(session);
        return session;
    }

    // Replaces whatever account and faults the service had. Called without an argument, it keeps
    // the allowance that ServiceTest::account() provides. A test that needs a fault must set it
    // after this call, because faults are cleared here.
    void useAccount(const QJsonObject& allowances = {})
    {
        FakeCorvantisService::Account account = ServiceTest::account({ ServiceTest::machine(QStringLiteral("42")) });
        if (!allowances.isEmpty()) {
            account.allowances.insert(QStringLiteral("42"), allowances);
        }
        m_Service.clearAccounts();
        m_Service.clearFaults();
        m_Service.addAccount(account);
    }

    // The end has two stages: the session first signals that it may be deleted, then the object
    // really goes. If the signal does not come, the second wait is skipped and the result is
    // false.
    bool waitForEnd(const QPointer<Session>& session)
    {
        return m_Timeline.waitFor("readyForDeletion") && QTest::qWaitFor([&] { return session.isNull(); }, TestDeadline::ms());
    }

private slots:
    void initTestCase()
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        m_Store->keepDownloadsOnLoopback();
        // Points the connection test at this machine, so the streams do not depend on an outside
        // server.
        QSettings().setValue(NetworkServices::kConnectionTestServerKey, QStringLiteral("127.0.0.1"));
        IdentityManager::get();
        QVERIFY(m_Service.start());
        ServiceTest::trustFakeService(true);
        // The return value is the handler that captureMessage() forwards to and that
        // cleanupTestCase() puts back.
        s_PreviousHandler = qInstallMessageHandler(captureMessage);
        // As start-up does.
        UsageTracker::instance()->initialize();
        QVERIFY(AllowanceRefresher::instance() != nullptr);

        m_Window = std::make_unique<QRasterWindow>();
        m_Window->resize(400, 300);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        // SDL counts the users of a subsystem. This one reference keeps the timers running from
        // one session to the next, and cleanupTestCase() gives it back.
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    }

    void cleanupTestCase()
    {
        Session::setDecoderFactory(nullptr);
        SDL_QuitSubSystem(SDL_INIT_TIMER);
        qInstallMessageHandler(s_PreviousHandler);
    }

    void init()
    {
        m_Timeline.clear();
        m_SdlLog.clear();
        m_Service.clearRequests();
        useAccount();
        {
            QMutexLocker locker(&s_LogLock);
            s_Log.clear();
        }
        // Each test gets its own host, and the computer record is read from it once it runs. The
        // address and login below are stored under that record's uuid, which is why the uuid is
        // checked first.
        m_Host = std::make_unique<SessionHost>();
        QVERIFY2(m_Host->start(), qPrintable(m_Host->host.lastError()));
        m_Computer = m_Host->computer();
        QVERIFY(m_Computer->isSupportedServerVersion);
        QVERIFY(!m_Computer->uuid.isEmpty());
        // Leads the allowance refresher to the fake service for this host; the login on the next
        // line is stored under the same uuid.
        QSettings().setValue(AllowanceRefresher::baseUrlKey(m_Computer->uuid), m_Service.baseUrl().toString());
        QVERIFY(SecureStore::setCredentials(m_Computer->uuid, SecureStore::APIAuth, { ServiceTest::user(), ServiceTest::password() }, false));

        m_Prefs = std::make_unique<StreamingPreferences>();
        m_Prefs->width = 1280;
        m_Prefs->height = 720;
        m_Prefs->fps = 30;
        m_Prefs->bitrateKbps = 6000;
        m_Prefs->videoCodecConfig = StreamingPreferences::VCC_FORCE_H264;
        m_Prefs->windowMode = StreamingPreferences::WM_WINDOWED;
        m_Prefs->configurationWarnings = false;
        m_Prefs->quitAppAfter = false;
        m_Prefs->showPerformanceOverlay = false;
        // Off by default, so in the other tests only the key combination or the tracker can bring
        // the overlay up.
        m_Prefs->showUsageOverlay = false;
        m_Prefs->enableVsync = false;
        m_Prefs->framePacing = false;
    }

    void cleanup()
    {
        // A session still active here would go on using the host that the next line destroys.
        QVERIFY(Session::get() == nullptr);
        m_Host.reset();
    }

    // With the overlay preferred at start it stays hidden until the allowance is there, then
    // shows by itself.
    void preferredOverlayShowsWhenDataIsReady()
    {
        Session::setDecoderFactory(makeDecoder);
        m_Prefs->showUsageOverlay = true;
        m_Prefs->width = 640;
        m_Prefs->height = 360;
        QPointer<Session> session = newSession();
        // A flag instead of a check on the spot: QVERIFY returns from its function without a
        // value, which a lambda returning bool cannot do. The flag is checked once the stream has
        // ended.
        bool shownBeforeData = false;
        execWithSteps(session, m_Window.get(), {
            { [&] {
                  if (usageShown() && !dataReady()) {
                      shownBeforeData = true;
                  }
                  return usageShown();
              },
              [] { pushKeyCombo(SDL_SCANCODE_Q); } },
        });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QVERIFY(!shownBeforeData);
        // At least one request, not exactly one, since the refresher may ask more than once during
        // a stream.
        QVERIFY(m_Service.requestsFor(QLatin1String(UsageTracker::kAllowancesEndpoint)).size() >= 1);
    }

    // The build's own software decoder and SDL renderer: Ctrl+Alt+Shift+Y shows the tracker's
    // text, the stream start signs in with the stored login and loads the allowance, and the
    // seconds charged match the seconds streamed.
    void overlayInARealStream()
    {
        // No factory means that the session picks its own decoder, which is part of what this test
        // covers.
        Session::setDecoderFactory(nullptr);
        m_Prefs->videoDecoderSelection = StreamingPreferences::VDS_FORCE_SOFTWARE;
        const QString uuid = m_Computer->uuid;
        QPointer<Session> session = newSession();

        QElapsedTimer quiet;
        // No real count is -1, so the first comparison always differs and starts `quiet` before
        // its elapsed time is read.
        int seenRequests = -1;
        QElapsedTimer measured;
        qint64 remainingAtStart = -1;
        qint64 remainingAtEnd = -1;
        qint64 measuredMs = 0;
        int requestsAtStart = 0;
        QString text;
        QImage screen;
        execWithSteps(session, m_Window.get(), {
            { [&] { return m_Timeline.contains("connectionStarted") && Session::get() != nullptr; },
              [] { pushKeyCombo(SDL_SCANCODE_Y); } },
            // The allowance is in and no further fetch has come for two seconds, so nothing
            // resets the counters while they are measured.
            { [&] {
                  // The counters mean nothing until the data has arrived, and the overlay must
                  // also be visible with its text filled in.
                  if (!dataReady() || !usageShown() || !usageText().contains("Remaining: ")) {
                      return false;
                  }
                  // Each new request restarts the two seconds: if another one comes after 1.5 s,
                  // the wait begins again from there.
                  if (allowanceRequests() != seenRequests) {
                      seenRequests = allowanceRequests();
                      quiet.start();
                      return false;
                  }
                  return quiet.elapsed() >= 2000;
              },
              [&] {
                  // The total is read just before the clock starts, and in the same order at the
                  // end, so both readings lag the clock about equally.
                  remainingAtStart = remainingTotal(uuid);
                  requestsAtStart = allowanceRequests();
                  measured.start();
              } },
            { [&] { return measured.isValid() && measured.elapsed() >= 6000; },
              [&] {
                  remainingAtEnd = remainingTotal(uuid);
                  measuredMs = measured.elapsed();
                  // The text and the picture are taken before the key combination below hides the
                  // overlay again.
                  text = usageText();
                  // Window 0 stands for the whole screen, so the picture includes the SDL stream
                  // window, which Qt does not own.
                  screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                  pushKeyCombo(SDL_SCANCODE_Y);
              } },
            { [] { return !usageShown(); }, [] { pushKeyCombo(SDL_SCANCODE_Q); } },
        });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QVERIFY(m_SdlLog.count("FFmpeg-based video decoder chosen") >= 1);
        // Once to show the overlay and once to hide it.
        QCOMPARE(m_SdlLog.count("Detected usage overlay toggle combo"), 2);

        qInfo("Usage overlay after the measurement:\n%s", qPrintable(text));
        QVERIFY2(text.startsWith("OFF-PEAK (Active)\nRemaining: ") || text.startsWith("ON-PEAK (Active)\nRemaining: "),
                 qPrintable(text));
        QVERIFY2(text.contains("Remaining Credit: 12.00\n") && text.contains("Current Time (EST): "), qPrintable(text));

        // The fake's allowance (1.5 h off-peak, 1 h on-peak) arrived through the refresher.
        QVERIFY(m_Service.requestsFor("/rest_api/login").size() >= 1);
        // A fetch during the measurement could have reset the counters and made the difference
        // below meaningless.
        QCOMPARE(allowanceRequests(), requestsAtStart);
        const qint64 charged = remainingAtStart - remainingAtEnd;
        // The counters move in whole seconds, so two seconds of difference are allowed: for 6000
        // ms measured, 4 to 8 charged seconds pass.
        QVERIFY2(qAbs(charged * 1000 - measuredMs) <= 2000,
                 qPrintable(QStringLiteral("charged %1 s over %2 ms").arg(charged).arg(measuredMs)));

        const QString artifacts = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts");
        QVERIFY(QDir().mkpath(artifacts));
        QVERIFY(!screen.isNull());
        QVERIFY(screen.save(artifacts + QStringLiteral("/session-usage-overlay.png")));

        // The stream's end stops the accounting and drops the service context.
        QCOMPARE(UsageTracker::instance()->recordActivity(uuid).text, QStringLiteral("Usage tracking paused."));
        QVERIFY(!UsageTracker::instance()->hasHostSessionContext(uuid, -1));
        // The factory outlives this test; a later test that sets none of its own then gets the
        // stub.
        Session::setDecoderFactory(makeDecoder);
    }

    // Four minutes left and no credit: the decoder's charge forces the overlay up, in the
    // low-time colour, without the key combination.
    void lowTimeForcesOverlay()
    {
        // Replaces the account from init() before the session starts, as the stream start loads
        // the allowance. Both periods have four minutes left, so the result is the same whichever
        // one is active.
        useAccount(QJsonObject { { "data", QJsonObject { { "peak_info", QJsonObject { { "off_peak_rem", "00:04" }, { "on_peak_rem", "00:04" },
                                                                                         { "remaning_credit", 0 } } } } } });
        Session::setDecoderFactory(nullptr);
        m_Prefs->videoDecoderSelection = StreamingPreferences::VDS_FORCE_SOFTWARE;
        m_Prefs->width = 640;
        m_Prefs->height = 360;
        QPointer<Session> session = newSession();
        QString text;
        SDL_Color colour {};
        execWithSteps(session, m_Window.get(), {
            { [&] { return usageShown() && usageText().contains("Session ending. Use Credits to Extend"); },
              [&] {
                  text = usageText();
                  // The overlay manager is reached through the active session, so the colour has
                  // to be copied before the quit combination. Session::get() is not null here,
                  // because the condition above has just seen the overlay.
                  colour = Session::get()->getOverlayManager().getOverlayColor(Overlay::OverlayUsage);
                  pushKeyCombo(SDL_SCANCODE_Q);
              } },
        });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        Session::setDecoderFactory(makeDecoder);
        QVERIFY2(text.contains("Credit Warning: Less than 1.00 credit remaining."), qPrintable(text));
        // Only red, green and blue are compared; the alpha value is left open.
        QCOMPARE(QColor(colour.r, colour.g, colour.b), QColor(255, 170, 0));
        // No combination was detected, so the overlay came up by itself.
        QCOMPARE(m_SdlLog.count("Detected usage overlay toggle combo"), 0);
    }

    // Switched on while the allowance cannot arrive, the overlay shows at once, asks again after
    // 750 ms and 2 s and its watchdog keeps checking every 3 s.
    void overlayWhileAllowanceLoads()
    {
        // The service records the request but leaves it hanging, so the steps can count it while
        // dataReady() stays false. It is set after init(), whose useAccount() call clears faults.
        m_Service.setFault(QLatin1String(UsageTracker::kAllowancesEndpoint), FakeCorvantisService::stall());
        QPointer<Session> session = newSession();
        bool shownAtOnce = false;
        execWithSteps(session, m_Window.get(), {
            // The stream's own fetch hangs at the service.
            { [&] { return Session::get() != nullptr && allowanceRequests() >= 1 && !dataReady(); },
              [] { pushKeyCombo(SDL_SCANCODE_Y); } },
            { [&] { return m_SdlLog.count("Detected usage overlay toggle combo") == 1; },
              [&] { shownAtOnce = QTest::qWaitFor([] { return usageShown(); }, TestDeadline::ms()) && !dataReady(); } },
            { [&] { return logCount("[Usage] Watchdog retry 2") == 1; }, [] { pushKeyCombo(SDL_SCANCODE_Q); } },
        });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        m_Service.clearFaults();
        QVERIFY(shownAtOnce);
        // With checks every 3 s, the second watchdog retry comes after about 6 s. Both redundant
        // attempts are long past by then, so each must have been logged exactly once when the
        // stream is told to quit.
        QCOMPARE(logCount("[Usage] Redundant refresh attempt 1"), 1);
        QCOMPARE(logCount("[Usage] Redundant refresh attempt 2"), 1);
        QCOMPARE(logCount("[Usage] Watchdog retry 1"), 1);
        QVERIFY(logCount("[Usage] Refresh requested (overlay-toggle-redundant)") >= 2);
        // The stream ended while the watchdog still had retries left.
        QCOMPARE(logCount("[Usage] Watchdog exhausted"), 0);
    }
};

int main(int argc, char** argv)
{
    // Declared first and so destroyed last: QGuiApplication connects to the display when it is
    // constructed and needs it until it is gone.
    XvfbServer xvfb;
    if (!startSessionDisplay(xvfb, k_ScreenSize)) {
        return 1;
    }
    QGuiApplication app(argc, argv);
    // Destroyed before `app`, so the window it owns goes while the application still exists.
    TestSessionUsage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionusage.moc"
