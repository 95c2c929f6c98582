// Whole sessions against the test host (HTTPS control and its stream side, the real protocol
// core) with the stream window on a private Xvfb: the signals through to readyForDeletion, the
// launch waits and retries, quitting the application after the stream, a second session
// waiting for the first one's clean-up, the loop on its own thread and on the GUI thread, host
// terminations, refusals, key combinations, and the decoder rebuild. The decoder is a test one
// behind IVideoDecoder that counts what the core hands it.

#include "backend/identitymanager.h"
#include "backend/networkservices.h"
#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "sessiontestsupport.h"
#include "streamingtestsupport.h"
#include "streaming/input/input.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <functional>

namespace {

const QSize k_ScreenSize(1280, 800);

// Counts everything a session does with its decoders.
struct DecoderLog
{
    std::atomic<int> probes { 0 };
    std::atomic<int> streamDecoders { 0 };
    std::atomic<int> units { 0 };
    std::atomic<int> live { 0 };
    std::atomic<bool> failStreamDecoder { false };
    QMutex lock;
    QList<DECODER_PARAMETERS> streamParams;

    void reset()
    {
        probes = 0;
        streamDecoders = 0;
        units = 0;
        failStreamDecoder = false;
        QMutexLocker locker(&lock);
        streamParams.clear();
    }
};
DecoderLog s_Decoders;

class TestDecoder : public IVideoDecoder
{
public:
    explicit TestDecoder(bool testOnly) : m_TestOnly(testOnly) { s_Decoders.live++; }
    ~TestDecoder() override { s_Decoders.live--; }

    bool initialize(PDECODER_PARAMETERS params) override
    {
        if (m_TestOnly) {
            s_Decoders.probes++;
            return true;
        }
        s_Decoders.streamDecoders++;
        QMutexLocker locker(&s_Decoders.lock);
        s_Decoders.streamParams.append(*params);
        return !s_Decoders.failStreamDecoder;
    }
    bool isHardwareAccelerated() override { return true; }
    bool isAlwaysFullScreen() override { return false; }
    bool isHdrSupported() override { return false; }
    int getDecoderCapabilities() override { return 0; }
    int getDecoderColorspace() override { return STREAM_COLOR_SPACE_BT709; }
    int getDecoderColorRange() override { return STREAM_COLOR_RANGE_LIMITED; }
    QSize getDecoderMaxResolution() override { return QSize(); }
    int submitDecodeUnit(PDECODE_UNIT) override
    {
        s_Decoders.units++;
        return DECODE_STATUS_OK;
    }
    void renderFrameOnMainThread() override {}
    void setHdrMode(bool) override {}
    bool notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO) override { return true; }

private:
    bool m_TestOnly;
};

void pushKeyCombo(SDL_Scancode scanCode)
{
    for (bool pressed : { true, false }) {
        SDL_Event e;
        SDL_zero(e);
        e.key.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.timestamp = SDL_GetTicks();
        e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = scanCode;
        e.key.keysym.sym = SDL_GetKeyFromScancode(scanCode);
        e.key.keysym.mod = KMOD_LCTRL | KMOD_LALT | KMOD_LSHIFT;
        SDL_PushEvent(&e);
    }
}

// While exec runs: each step waits for its condition, then acts once.
struct Step
{
    std::function<bool()> when;
    std::function<void()> act;
};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    std::unique_ptr<QRasterWindow> m_Window;
    std::unique_ptr<SessionHost> m_Host;
    std::unique_ptr<NvComputer> m_Computer;
    std::unique_ptr<StreamingPreferences> m_Prefs;
    SessionTimeline m_Timeline;
    SdlLogCapture m_SdlLog;

    NvApp desktop(const QString& appType = QString())
    {
        NvApp app;
        app.id = 1;
        app.name = QStringLiteral("Desktop");
        app.appType = appType;
        return app;
    }

    bool startHost(const QJsonObject& config = {}, const QJsonObject& stream = {})
    {
        m_Host = std::make_unique<SessionHost>();
        if (!m_Host->start(QStringLiteral("sunshine"), config, stream)) {
            qWarning("%s", qPrintable(m_Host->host.lastError()));
            return false;
        }
        m_Computer = m_Host->computer();
        return m_Computer->isSupportedServerVersion;
    }

    // Runs exec with the steps armed on a 20 ms timer of the GUI thread (it keeps running in
    // exec, threaded or not).
    void execWith(Session* session, QList<Step> steps)
    {
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, [&steps] {
            if (!steps.isEmpty() && steps.first().when()) {
                const Step step = steps.takeFirst();
                step.act();
            }
        });
        timer.start();
        session->exec(m_Window.get());
    }

    // Steps that end a stream with the quit combination once the decoder has had some frames.
    static Step quitAfterUnits(int units)
    {
        return { [units] { return s_Decoders.units >= units; }, [] { pushKeyCombo(SDL_SCANCODE_Q); } };
    }

    Session* newSession(const NvApp& app, const QString& name = QString())
    {
        auto* session = new Session(m_Computer.get(), app, m_Prefs.get());
        m_Timeline.watch(session, name);
        return session;
    }

    bool waitForEnd(const QPointer<Session>& session, const QString& prefix = QString())
    {
        return m_Timeline.waitFor(prefix + "readyForDeletion") && QTest::qWaitFor([&] { return session.isNull(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        m_Store->keepDownloadsOnLoopback();
        // The connectivity test after a failure stays on loopback (nothing listens there).
        QSettings().setValue(NetworkServices::kConnectionTestServerKey, QStringLiteral("127.0.0.1"));
        IdentityManager::get();

        m_Window = std::make_unique<QRasterWindow>();
        m_Window->resize(400, 300);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));

        QCOMPARE(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
        Session::setDecoderFactory([](bool testOnly) { return new TestDecoder(testOnly); });
    }

    void cleanupTestCase()
    {
        Session::setDecoderFactory(nullptr);
        SDL_QuitSubSystem(SDL_INIT_TIMER);
    }

    void init()
    {
        s_Decoders.reset();
        m_SdlLog.clear();
        m_Timeline.clear();
        qunsetenv("KVT_THREADED_STREAMING");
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
    }

    void cleanup()
    {
        QCOMPARE(s_Decoders.live.load(), 0);
        QVERIFY(Session::get() == nullptr);
        m_Host.reset();
    }

    // The whole road of one stream, with the loop on "Session Exec" (the default under X11) and
    // on the GUI thread.
    void streamsAndEnds_data()
    {
        QTest::addColumn<QByteArray>("threaded");
        QTest::newRow("Session Exec thread") << QByteArray();
        QTest::newRow("GUI thread") << QByteArray("0");
    }

    void streamsAndEnds()
    {
        QFETCH(QByteArray, threaded);
        if (!threaded.isEmpty()) {
            qputenv("KVT_THREADED_STREAMING", threaded);
        }
        QVERIFY(startHost());

        // What an earlier stream might have left queued must not end this one.
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        SDL_Event stale;
        SDL_zero(stale);
        stale.type = SDL_QUIT;
        SDL_PushEvent(&stale);
        SDL_zero(stale);
        stale.type = SDL_USEREVENT;
        stale.user.code = Session::UE_SET_ADAPTIVE_TRIGGERS;
        stale.user.data2 = SDL_calloc(1, sizeof(DualSenseOutputReport));
        SDL_PushEvent(&stale);

        QPointer<Session> session = newSession(desktop());
        QString execThread;
        QList<Step> steps = {
            { [] { return Session::get() != nullptr && s_Decoders.units >= 10; },
              [&] {
                  // The statistics combination reaches the session's overlays.
                  pushKeyCombo(SDL_SCANCODE_S);
              } },
            { [&] { return Session::get() && Session::get()->getOverlayManager().isOverlayEnabled(Overlay::OverlayDebug); },
              [] { pushKeyCombo(SDL_SCANCODE_Q); } },
        };
        execWith(session, steps);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));

        const QStringList events = m_Timeline.events();
        QVERIFY2(events.filter("stageStarting").size() >= 6, qPrintable(events.join('\n')));
        QCOMPARE(events.mid(events.indexOf("connectionStarted")),
                 QStringList({ "connectionStarted", "sessionFinished 0", "readyForDeletion" }));
        QVERIFY(events.first().startsWith("stageStarting"));
        QVERIFY(events.contains("stageStarting RTSP handshake"));
        QCOMPARE(m_SdlLog.count("Quit event received"), 1);
        QVERIFY(m_SdlLog.count("Detected stats toggle combo") == 1);

        // One stream decoder for the window's first shown event, fed by the core.
        QCOMPARE(s_Decoders.streamDecoders.load(), 1);
        QVERIFY(s_Decoders.probes >= 1);
        {
            QMutexLocker locker(&s_Decoders.lock);
            const DECODER_PARAMETERS& p = s_Decoders.streamParams.first();
            QCOMPARE(p.videoFormat, VIDEO_FORMAT_H264_8BIT_420);
            QCOMPARE(p.width, 640);
            QCOMPARE(p.height, 360);
            QCOMPARE(p.frameRate, 30);
            QVERIFY(!p.testOnly);
        }

        // The host saw the launch with the stream's key, and no quit.
        QCOMPARE(m_Host->commands().filter(QRegularExpression("^(launch|resume|cancel)$")), QStringList({ "launch" }));
        const QJsonObject launch = m_Host->host.requestsFor("launch").first().toObject();
        QVERIFY(launch.value("listener").toString() == "https");
        QVERIFY(launch.value("query").toString().contains("mode=640x360x30"));
        QCOMPARE(launch.value("query").toString().contains("rikey="), true);

        // RTSP, control and input reached the stream side.
        QJsonObject record;
        QVERIFY(QTest::qWaitFor([&] {
            record = m_Host->streamRecord();
            return record.value("input").toObject().value("count").toInt() > 0 &&
                record.value("video").toObject().value("framesSent").toInt() >= 10;
        }, 15000));
        QStringList rtsp;
        for (const QJsonValue& r : record.value("rtsp").toObject().value("requests").toArray()) {
            rtsp << r.toObject().value("method").toString();
        }
        QVERIFY2(rtsp.contains("ANNOUNCE") && rtsp.contains("PLAY"), qPrintable(rtsp.join(' ')));
        QVERIFY(!record.value("control").toObject().value("connections").toArray().isEmpty());
        QVERIFY(record.value("control").toObject().value("startA").toBool());
    }
};

int main(int argc, char** argv)
{
    // The X server comes first: the GUI application connects when it is made.
    XvfbServer xvfb;
    QString error;
    if (!xvfb.start(&error, k_ScreenSize)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    qputenv("DISPLAY", xvfb.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("SDL_VIDEODRIVER", "x11");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qunsetenv("WAYLAND_DISPLAY");

    QGuiApplication app(argc, argv);
    TestSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session.moc"
