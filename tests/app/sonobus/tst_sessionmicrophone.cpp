// The session's SonoBus microphone in whole streams against the test host (the stream window on
// a private Xvfb, the build's own decoder): the instance starts with the connection, the mute
// combination writes the control file and shows the overlay, the stream's end stops the
// instance; with the preference off, or once the instance ended by itself, the combination only
// logs.

#include "deadline.h"
#include "fakesonobus.h"
#include "portablesettingsfixture.h"
#include "sessiontestsupport.h"
#include "streamingtestsupport.h"

#include "backend/identitymanager.h"
#include "backend/networkservices.h"
#include "sonobus/sonobusmanager.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QtTest>

namespace {

// Handed to startSessionDisplay() in main(); leaves room for the 400x300 window and the 640x360
// stream.
const QSize k_ScreenSize(1280, 800);

// False as well when no session exists, so step conditions may poll it at any moment.
bool micOverlayShown()
{
    Session* session = Session::get();
    return session != nullptr && session->getOverlayManager().isOverlayEnabled(Overlay::OverlayMicMute);
}

} // namespace

// Each test builds a Session on the preferences and host that init() made, drives it with
// condition and action pairs through execWithSteps(), and then judges it by three traces: the
// timeline's events, the SDL log and the fake's record files. The environment and the fake are set
// up once for the whole run.
class TestSessionMicrophone : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    QTemporaryDir m_Dir;
    FakeSonobus m_Fake;
    std::unique_ptr<QRasterWindow> m_Window;
    std::unique_ptr<SessionHost> m_Host;
    std::unique_ptr<NvComputer> m_Computer;
    std::unique_ptr<StreamingPreferences> m_Prefs;
    SessionTimeline m_Timeline;
    SdlLogCapture m_SdlLog;

    // The session receives plain pointers to m_Computer and m_Prefs, so it must be gone before
    // init() replaces them. Nobody deletes it here: callers keep a QPointer and wait for it to
    // clear. The timeline watches from before the run, so early events are recorded too.
    Session* newSession()
    {
        NvApp app;
        app.id = 1;
        app.name = QStringLiteral("Desktop");
        auto* session = new Session(m_Computer.get(), app, m_Prefs.get());
        m_Timeline.watch(session);
        return session;
    }

    // Taken by reference so that the lambda sees the pointer clear. If readyForDeletion never
    // arrives, the second wait is skipped.
    bool waitForEnd(const QPointer<Session>& session)
    {
        return m_Timeline.waitFor("readyForDeletion") && QTest::qWaitFor([&] { return session.isNull(); }, TestDeadline::ms());
    }

    QStringList controlWrites(qint64 pid) const { return m_Fake.valuesOf(pid, "control"); }

private slots:
    void initTestCase()
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        m_Store->keepDownloadsOnLoopback();
        QSettings().setValue(NetworkServices::kConnectionTestServerKey, QStringLiteral("127.0.0.1"));
        QSettings().setValue("sonobus/publicServerHost", QStringLiteral("public.invalid"));
        IdentityManager::get();
        QVERIFY(m_Fake.install());
        QVERIFY(QDir().mkpath(m_Dir.filePath("run")));
        // The XDG specification wants the runtime directory accessible to its owner only; mkpath()
        // alone leaves that to the umask.
        QVERIFY(QFile::setPermissions(m_Dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", m_Dir.filePath("run").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_Dir.filePath("config").toLocal8Bit());
        // First fetched once PATH and the XDG folders point at the test's own, because the
        // executable it finds stays cached.
        SonobusManager::get();

        m_Window = std::make_unique<QRasterWindow>();
        m_Window->resize(400, 300);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        // SDL counts subsystem references; this one is held across all streams and given back in
        // cleanupTestCase().
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    }

    void cleanupTestCase() { SDL_QuitSubSystem(SDL_INIT_TIMER); }

    // Runs before every data row too. The logs and records start empty, so the exact counts the
    // tests compare belong to one stream alone.
    void init()
    {
        m_SdlLog.clear();
        m_Timeline.clear();
        m_Fake.clearRecords();
        // Set by one test and inherited by any process started later, hence removed here.
        qunsetenv("FAKE_SONOBUS_EXIT_AFTER");
        m_Prefs = std::make_unique<StreamingPreferences>();
        m_Prefs->width = 640;
        m_Prefs->height = 360;
        m_Prefs->fps = 30;
        m_Prefs->bitrateKbps = 5000;
        m_Prefs->videoCodecConfig = StreamingPreferences::VCC_FORCE_H264;
        m_Prefs->windowMode = StreamingPreferences::WM_WINDOWED;
        m_Prefs->configurationWarnings = false;
        m_Prefs->quitAppAfter = false;
        m_Prefs->showPerformanceOverlay = false;
        m_Prefs->videoDecoderSelection = StreamingPreferences::VDS_FORCE_SOFTWARE;
        m_Host = std::make_unique<SessionHost>();
        QVERIFY2(m_Host->start(), qPrintable(m_Host->host.lastError()));
        m_Computer = m_Host->computer();
    }

    // Checks that a stream leaves nothing for the next one: no session, no instance and no plain
    // file in the runtime directory.
    void cleanup()
    {
        QVERIFY(Session::get() == nullptr);
        QCOMPARE(SonobusManager::get()->headlessProcessId(), 0);
        QVERIFY(QDir(m_Dir.filePath("run")).entryList(QDir::Files).isEmpty());
        m_Host.reset();
    }

    void muteCombinationInAStream_data()
    {
        QTest::addColumn<QByteArray>("threaded");
        // An empty value means the variable is unset, not set to an empty string.
        QTest::newRow("Session Exec thread") << QByteArray();
        QTest::newRow("GUI thread") << QByteArray("0");
    }
    void muteCombinationInAStream()
    {
        QFETCH(QByteArray, threaded);
        if (threaded.isEmpty()) {
            qunsetenv("KVT_THREADED_STREAMING");
        }
        else {
            qputenv("KVT_THREADED_STREAMING", threaded);
        }
        SonobusManager* sonobus = SonobusManager::get();
        QPointer<Session> session = newSession();
        // Filled in by the first condition and kept, since the manager reports 0 once the instance
        // has stopped while the checks below still need its records.
        qint64 pid = 0;
        std::string overlayText;
        QList<Step> steps = {
            { [&] { return Session::get() != nullptr && (pid = sonobus->headlessProcessId()) > 0 &&
                           m_Timeline.contains("connectionStarted"); },
              [] { pushKeyCombo(SDL_SCANCODE_P); } },
            { [&] { return controlWrites(pid) == QStringList { "mastinmute=1\n" } && micOverlayShown(); },
              [&] {
                  // Read while the stream runs; after its end there is no session to ask.
                  overlayText = Session::get()->getOverlayManager().getOverlayText(Overlay::OverlayMicMute);
                  pushKeyCombo(SDL_SCANCODE_P);
              } },
            { [&] { return controlWrites(pid).size() == 2 && !micOverlayShown(); }, [] { pushKeyCombo(SDL_SCANCODE_Q); } },
        };
        execWithSteps(session, m_Window.get(), steps);
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(overlayText, std::string("Mic muted"));
        QCOMPARE(controlWrites(pid), QStringList({ "mastinmute=1\n", "mastinmute=0\n" }));
        // One entry per write, in Python's octal notation: the control file was readable and
        // writable by its owner only both times.
        QCOMPARE(m_Fake.valuesOf(pid, "mode"), QStringList({ "0o600", "0o600" }));
        // The stream's end stopped the instance.
        QVERIFY(QTest::qWaitFor([&] { return m_Fake.valuesOf(pid, "signal").contains("SIGTERM"); }, TestDeadline::ms()));
        // Signal 0 also reaches an exited process that was not yet reaped, so this passes only
        // when the manager has collected it.
        QVERIFY(!FakeSonobus::alive(pid));
        QCOMPARE(m_SdlLog.count("Detected SonoBus mic mute toggle combo"), 2);
        // Its group is the host's: derived from the host's pinned certificate and ours.
        QString group, password;
        // Only the group is compared, as a whole argument in the instance's first record.
        QVERIFY(SonobusManager::deriveCredentials(*m_Computer, group, password));
        QVERIFY(m_Fake.linesOf(pid).first().toObject().value("args").toVariant().toStringList().contains("--group=" + group));
    }

    void preferenceOffStartsNothing()
    {
        m_Prefs->sonobusEnabled = false;
        QPointer<Session> session = newSession();
        QList<Step> steps = {
            { [&] { return Session::get() != nullptr && m_Timeline.contains("connectionStarted"); },
              [] { pushKeyCombo(SDL_SCANCODE_P); } },
            { [&] { return m_SdlLog.count("SonoBus mic mute toggle requested but SonoBus is not active") == 1; },
              [] { pushKeyCombo(SDL_SCANCODE_Q); } },
        };
        execWithSteps(session, m_Window.get(), steps);
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(m_SdlLog.count("SonoBus mic mute toggle requested but SonoBus is not active"), 1);
        QCOMPARE(m_SdlLog.count("Sonobus session disabled by user preference"), 1);
        // A started fake would have left a record file, as init() emptied the folder.
        QVERIFY(m_Fake.runs().isEmpty());
    }

    // The first step waits for the logged exit, code 3, so the combination is pressed only when no
    // instance is left.
    void instanceEndingByItselfEndsTheMicrophone()
    {
        qputenv("FAKE_SONOBUS_EXIT_AFTER", "1");
        QPointer<Session> session = newSession();
        QList<Step> steps = {
            { [&] { return Session::get() != nullptr && m_Timeline.contains("connectionStarted") &&
                           m_SdlLog.count("Sonobus: session process exited 3 NormalExit") == 1; },
              [] { pushKeyCombo(SDL_SCANCODE_P); } },
            { [&] { return m_SdlLog.count("SonoBus mic mute toggle requested but SonoBus is not active") == 1; },
              [] { pushKeyCombo(SDL_SCANCODE_Q); } },
        };
        execWithSteps(session, m_Window.get(), steps);
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(m_SdlLog.count("SonoBus mic mute toggle requested but SonoBus is not active"), 1);
        // Zero here shows that the combination stopped at the inactive check and did not try to
        // reach the dead process.
        QCOMPARE(m_SdlLog.count("SonoBus mic mute toggle failed (unable to control session process)"), 0);
    }
};

// Written out because the display must be up before QGuiApplication connects to it. Destruction
// runs in reverse: the test with its window, the application, then the display.
int main(int argc, char** argv)
{
    XvfbServer xvfb;
    if (!startSessionDisplay(xvfb, k_ScreenSize)) {
        return 1;
    }
    QGuiApplication app(argc, argv);
    TestSessionMicrophone test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionmicrophone.moc"
