// Whole sessions against the test host (HTTPS control and its stream side, the real protocol
// core) with the stream window on a private Xvfb: the signals through to readyForDeletion, the
// launch waits and retries, quitting the application after the stream, a second session
// waiting for the first one's clean-up, the loop on its own thread and on the GUI thread, host
// terminations, refusals, key combinations, and the decoder rebuild. The decoder is a test one
// behind IVideoDecoder that counts what the core hands it.

#include "backend/displaymatch/localdisplay.h"
#include "backend/identitymanager.h"
#include "backend/networkservices.h"
#include "deadline.h"
#include "portablesettingsfixture.h"
#include "sessiontestsupport.h"
#include "streaming/input/input.h"
#include "streamingtestsupport.h"

#include <QDir>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJSEngine>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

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

class TestDecoder : public StubVideoDecoder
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
    int submitDecodeUnit(PDECODE_UNIT) override
    {
        s_Decoders.units++;
        return DECODE_STATUS_OK;
    }

private:
    bool m_TestOnly;
};

IVideoDecoder* makeTestDecoder(bool testOnly)
{
    return new TestDecoder(testOnly);
}

// A virtual game controller of SDL's and what the session's gamepad code asked of it.
struct FeedbackPad
{
    int deviceIndex = -1;
    SDL_JoystickID id = -1;
    QMutex lock;
    std::vector<std::vector<int>> rumbles, triggerRumbles, leds;
    std::vector<QByteArray> effects;

    bool attach(const char* name, Uint16 vendor, Uint16 product)
    {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 6;
        desc.nbuttons = 15;
        desc.axis_mask = (1u << 6) - 1;
        desc.button_mask = (1u << 15) - 1;
        desc.vendor_id = vendor;
        desc.product_id = product;
        desc.name = name;
        desc.userdata = this;
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) { return static_cast<FeedbackPad*>(self)->add(&FeedbackPad::rumbles, { low, high }); };
        desc.RumbleTriggers = [](void* self, Uint16 left, Uint16 right) {
            return static_cast<FeedbackPad*>(self)->add(&FeedbackPad::triggerRumbles, { left, right });
        };
        desc.SetLED = [](void* self, Uint8 r, Uint8 g, Uint8 b) { return static_cast<FeedbackPad*>(self)->add(&FeedbackPad::leds, { r, g, b }); };
        desc.SendEffect = [](void* self, const void* data, int size) {
            auto* pad = static_cast<FeedbackPad*>(self);
            QMutexLocker locker(&pad->lock);
            pad->effects.push_back(QByteArray(static_cast<const char*>(data), size));
            return 0;
        };
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        id = deviceIndex >= 0 ? SDL_JoystickGetDeviceInstanceID(deviceIndex) : -1;
        return deviceIndex >= 0;
    }

    int add(std::vector<std::vector<int>> FeedbackPad::*list, std::vector<int> values)
    {
        QMutexLocker locker(&lock);
        (this->*list).push_back(std::move(values));
        return 0;
    }
};

// A motion sample of one of the pad's sensors queued for the stream loop with its own time
// stamp (SDL_PeepEvents keeps it; SDL_PushEvent would stamp the time of queueing).
void queueSensorSample(SDL_JoystickID pad, int sensor, Uint32 timestamp, float value)
{
    SDL_Event e;
    SDL_zero(e);
    e.csensor.type = SDL_CONTROLLERSENSORUPDATE;
    e.csensor.timestamp = timestamp;
    e.csensor.which = pad;
    e.csensor.sensor = sensor;
    e.csensor.data[0] = value;
    e.csensor.data[1] = -value;
    e.csensor.data[2] = 0.5f * value;
    SDL_PeepEvents(&e, 1, SDL_ADDEVENT, 0, 0);
}

// The number after "label: " in the statistics overlay's text, or -1.
double overlayFigure(const QString& text, const QString& label)
{
    const QRegularExpression figure(QRegularExpression::escape(label) + QStringLiteral(": ([0-9.]+)"));
    const QRegularExpressionMatch match = figure.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

enum Ending { HostFirst, UserFirst, LateNotice };

// A termination notice on a thread of its own, through the session's callback table as the core
// delivers one, started while the session is active. It is held where it has counted itself as
// running and not yet read the active session: until the teardown has cleared the slot, then
// until the session has ended or 2 s passed. An SDL event watch holds it once more in the quit
// event it pushes last, still running, until the session's end or 2 s. The session must end in
// neither hold: the teardown waits for a notice under way. As the first hold ends, a session
// never started takes the cleared slot: a notice that reads the slot only after counting itself
// finds that one. One that read it first still holds the ended session, which it could outlive
// had the teardown looked between its read and its count.
class LateTerminationNotice
{
public:
    void arm(Session* session, Session* later)
    {
        m_Later = later;
        // Called on the notice's thread.
        QObject::connect(later, &Session::displayLaunchError, [this] { readAfterTheHold = true; });
        QObject::connect(session, &Session::readyForDeletion, [this] {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Ended = true;
            m_Changed.notify_all();
        });
        // Keeps SDL's event queue, and with it the watch, across the stream's own SDL shutdown.
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        SDL_AddEventWatch(&LateTerminationNotice::watch, this);
        Session::setTerminationNoticeHookForTesting([this] {
            if (!t_LateNoticeThread) {
                return;
            }
            std::unique_lock<std::mutex> lock(m_Lock);
            m_Reached = true;
            m_Changed.notify_all();
            m_Changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_Cleared; });
            heldPastTheClear = m_Cleared && !m_Ended;
            Session* cleared = nullptr;
            Session::s_ActiveSession.compare_exchange_strong(cleared, m_Later);
            hold(lock);
        });
        Session::setTeardownHookForTesting([this] {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Cleared = true;
            m_Changed.notify_all();
        });
        m_Armed = true;
    }

    // Starts the notice and returns once it is held before reading the active session.
    void start()
    {
        m_Thread = std::thread([] {
            t_LateNoticeThread = true;
            Session::connectionCallbacks().connectionTerminated(int(0x80001234));
        });
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_Reached; });
        reached = m_Reached;
    }

    void disarm()
    {
        if (!m_Armed) {
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Cleared = true;
            m_Changed.notify_all();
        }
        if (m_Thread.joinable()) {
            m_Thread.join();
        }
        Session* later = m_Later;
        Session::s_ActiveSession.compare_exchange_strong(later, nullptr);
        Session::setTerminationNoticeHookForTesting(nullptr);
        Session::setTeardownHookForTesting(nullptr);
        SDL_DelEventWatch(&LateTerminationNotice::watch, this);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        m_Armed = false;
    }

    // Read once disarmed: the notice was under way while the session was active, was still held
    // when the teardown cleared the slot, read the slot after that hold, reached its quit event,
    // and the session ended while it was held.
    bool reached = false;
    bool heldPastTheClear = false;
    std::atomic<bool> readAfterTheHold { false };
    bool held = false;
    bool endedWhileHeld = false;

private:
    static int watch(void* self, SDL_Event* event)
    {
        if (event->type == SDL_QUIT && t_LateNoticeThread) {
            auto* notice = static_cast<LateTerminationNotice*>(self);
            std::unique_lock<std::mutex> lock(notice->m_Lock);
            notice->held = true;
            notice->hold(lock);
        }
        return 0;
    }

    // No end may come while the notice runs: this wait ends at the deadline when all is well.
    void hold(std::unique_lock<std::mutex>& lock)
    {
        m_Changed.notify_all();
        if (m_Changed.wait_for(lock, std::chrono::seconds(2), [this] { return m_Ended; })) {
            endedWhileHeld = true;
        }
    }

    static thread_local bool t_LateNoticeThread;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_Ended = false;
    bool m_Reached = false;
    bool m_Cleared = false;
    bool m_Armed = false;
    Session* m_Later = nullptr;
    std::thread m_Thread;
};
thread_local bool LateTerminationNotice::t_LateNoticeThread = false;

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionBench> m_Bench;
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

    bool startHost(const QJsonObject& config = {}, const QString& preset = QStringLiteral("sunshine"))
    {
        m_Host = std::make_unique<SessionHost>();
        if (!m_Host->start(preset, config)) {
            qWarning("%s", qPrintable(m_Host->host.lastError()));
            return false;
        }
        m_Computer = m_Host->computer();
        return m_Computer->isSupportedServerVersion;
    }

    void execWith(Session* session, QList<Step> steps) { execWithSteps(session, m_Bench->window(), std::move(steps)); }

    // Steps that end a stream with the quit combination once the decoder has had some frames.
    static Step quitAfterUnits(int units)
    {
        return { [units] { return s_Decoders.units >= units; }, [] { pushKeyCombo(SDL_SCANCODE_Q); } };
    }

    Session* newSession(const NvApp& app, const QString& name = QString(), StreamingPreferences* prefs = nullptr)
    {
        auto* session = new Session(m_Computer.get(), app, prefs != nullptr ? prefs : m_Prefs.get());
        m_Timeline.watch(session, name);
        return session;
    }

    bool waitForEnd(const QPointer<Session>& session, const QString& prefix = QString())
    {
        return m_Timeline.waitFor(prefix + "readyForDeletion") && QTest::qWaitFor([&] { return session.isNull(); }, TestDeadline::ms());
    }

private slots:
    void initTestCase()
    {
        m_Bench = std::make_unique<SessionBench>();
        QVERIFY(m_Bench->start());
        Session::setDecoderFactory(makeTestDecoder);
    }

    void cleanupTestCase()
    {
        Session::setDecoderFactory(nullptr);
        m_Bench.reset();
    }

    // The launch and quit commands the host received, in order.
    QStringList launchCommands() const
    {
        return m_Host->commands().filter(QRegularExpression("^(launch|resume|cancel)$"));
    }

    // The session's signals from the connection start on.
    QStringList eventsFromStart() const
    {
        const QStringList events = m_Timeline.events();
        return events.mid(events.indexOf("connectionStarted"));
    }

    static QStringList lightPrefsTo(StreamingPreferences& prefs)
    {
        lightStreamPrefs(prefs);
        return {};
    }

    void init()
    {
        s_Decoders.reset();
        m_SdlLog.clear();
        m_Timeline.clear();
        qunsetenv("KVT_THREADED_STREAMING");
        m_Prefs = std::make_unique<StreamingPreferences>();
        lightPrefsTo(*m_Prefs);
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
        }, TestDeadline::ms()));
        QStringList rtsp;
        for (const QJsonValue& r : record.value("rtsp").toObject().value("requests").toArray()) {
            rtsp << r.toObject().value("method").toString();
        }
        QVERIFY2(rtsp.contains("ANNOUNCE") && rtsp.contains("PLAY"), qPrintable(rtsp.join(' ')));
        QVERIFY(!record.value("control").toObject().value("connections").toArray().isEmpty());
        QVERIFY(record.value("control").toObject().value("startA").toBool());
    }

    // The real thing: the host's live H.264 test pattern at 720p60, decoded in software by the
    // build's own decoder and drawn by the SDL renderer in the stream window for ten seconds,
    // with the statistics overlay on. The screenshot is kept in build/test-artifacts/.
    void softwareStreamInAWindow()
    {
        Session::setDecoderFactory(nullptr);
        const auto restoreDecoder = qScopeGuard([] { Session::setDecoderFactory(makeTestDecoder); });
        QVERIFY(startHost());
        m_Prefs->width = 1280;
        m_Prefs->height = 720;
        m_Prefs->fps = 60;
        m_Prefs->bitrateKbps = 8000;
        m_Prefs->videoDecoderSelection = StreamingPreferences::VDS_FORCE_SOFTWARE;
        m_Prefs->showPerformanceOverlay = true;
        m_Prefs->enableVsync = false;
        m_Prefs->framePacing = false;

        QPointer<Session> session = newSession(desktop());
        QElapsedTimer streaming;
        QString overlay;
        QImage screen;
        auto overlayText = [] {
            Session* active = Session::get();
            return active != nullptr ? QString::fromStdString(active->getOverlayManager().getOverlayText(Overlay::OverlayDebug))
                                     : QString();
        };
        execWith(session, {
            { [&] { return m_Timeline.contains("connectionStarted") && !overlayText().isEmpty(); }, [&] { streaming.start(); } },
            // A key and a mouse movement for the host's input record.
            { [&] { return streaming.elapsed() >= 2000; },
              [] {
                  pushKeyCombo(SDL_SCANCODE_A, KMOD_NONE);
                  SDL_Event motion;
                  SDL_zero(motion);
                  motion.type = SDL_MOUSEMOTION;
                  motion.motion.timestamp = SDL_GetTicks();
                  motion.motion.x = 200;
                  motion.motion.y = 100;
                  motion.motion.xrel = 5;
                  motion.motion.yrel = 3;
                  SDL_PushEvent(&motion);
              } },
            { [&] { return streaming.elapsed() >= 10000; },
              [&] {
                  overlay = overlayText();
                  screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                  pushKeyCombo(SDL_SCANCODE_Q);
              } },
        });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(eventsFromStart(), QStringList({ "connectionStarted", "sessionFinished 0", "readyForDeletion" }));
        QVERIFY(m_SdlLog.count("FFmpeg-based video decoder chosen") >= 1);

        QVERIFY(!screen.isNull());
        const QString artifacts = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts");
        QVERIFY(QDir().mkpath(artifacts));
        QVERIFY(screen.save(artifacts + QStringLiteral("/session-software-stream.png")));
        // The pattern fills the window: far more colours than a blank or frozen first frame of
        // one colour would give.
        QSet<QRgb> colours;
        for (int y = 0; y < screen.height(); y += 4) {
            for (int x = 0; x < screen.width(); x += 4) {
                colours.insert(screen.pixel(x, y));
            }
        }
        QVERIFY2(colours.size() > 256, qPrintable(QString::number(colours.size())));

        // The overlay names the stream and counts what was rendered; the frame rate itself
        // depends on the machine's load and is only printed.
        qInfo("Statistics overlay after 10 s:\n%s", qPrintable(overlay));
        QVERIFY2(overlay.startsWith("Video stream: 1280x720 ") && overlay.contains("(Codec: H.264)"), qPrintable(overlay));
        QVERIFY2(overlayFigure(overlay, "Rendering frame rate") > 0, qPrintable(overlay));

        // The host saw the launch, the RTSP handshake, the control stream and our input.
        QCOMPARE(launchCommands(), QStringList({ "launch" }));
        QVERIFY(m_Host->host.requestsFor("launch").first().toObject().value("query").toString().contains("mode=1280x720x60"));
        QJsonObject record;
        QVERIFY(QTest::qWaitFor([&] {
            record = m_Host->streamRecord();
            return record.value("input").toObject().value("count").toInt() > 0;
        }, TestDeadline::ms()));
        QStringList rtsp;
        for (const QJsonValue& r : record.value("rtsp").toObject().value("requests").toArray()) {
            rtsp << r.toObject().value("method").toString();
        }
        QVERIFY2(rtsp.contains("DESCRIBE") && rtsp.contains("ANNOUNCE") && rtsp.contains("PLAY"), qPrintable(rtsp.join(' ')));
        QVERIFY(record.value("control").toObject().value("startA").toBool());
        QVERIFY(record.value("video").toObject().value("framesSent").toInt() >= 100);
    }

    // Quit after the stream: the quit screen first, then the host's cancel. A display match
    // other than 60 Hz is not taken.
    void quitAfterSendsCancel()
    {
        QVERIFY(startHost());
        m_Prefs->quitAppAfter = true;
        QPointer<Session> session = newSession(desktop());
        session->setDisplayMatch(1280, 720, 120, QStringLiteral("output-1"), LocalDisplay::capture(m_Bench->window()));
        execWith(session, { quitAfterUnits(5) });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(eventsFromStart(), QStringList({ "connectionStarted", "quitStarting", "sessionFinished 0", "readyForDeletion" }));
        QCOMPARE(launchCommands(), QStringList({ "launch", "cancel" }));
        const QString query = m_Host->host.requestsFor("launch").first().toObject().value("query").toString();
        QVERIFY2(query.contains("mode=640x360x30") && !query.contains("displaymatch="), qPrintable(query));
    }

    // A matched mode replaces the preferences' one, the default bitrate follows it and the
    // host is told the display.
    void displayMatchSetsTheMode()
    {
        QVERIFY(startHost());
        m_Prefs->bitrateKbps = StreamingPreferences::getDefaultBitrate(640, 360, 30, false);
        QPointer<Session> session = newSession(desktop());
        session->setDisplayMatch(1280, 720, 60, QStringLiteral("output-1"), LocalDisplay::capture(m_Bench->window()));
        QVERIFY(session->displaySetupCurrent(m_Bench->window()));
        execWith(session, { quitAfterUnits(5) });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QVERIFY(m_Timeline.contains("connectionStarted"));

        const QString query = m_Host->host.requestsFor("launch").first().toObject().value("query").toString();
        QVERIFY2(query.contains("mode=1280x720x60") && query.contains("displaymatch=output-1"), qPrintable(query));
        QJsonObject announce;
        QVERIFY(QTest::qWaitFor([&] {
            announce = m_Host->streamRecord().value("announce").toObject();
            return announce.contains("attributes");
        }, TestDeadline::ms()));
        QCOMPARE(announce.value("width").toInt(), 1280);
        QCOMPARE(announce.value("height").toInt(), 720);
        QCOMPARE(announce.value("fps").toInt(), 60);
        QCOMPARE(announce.value("attributes").toObject().value("x-qv-video.configuredBitrateKbps").toString().toInt(),
                 StreamingPreferences::getDefaultBitrate(1280, 720, 60, false));
    }

    void monitorChangedBeforeExec()
    {
        QVERIFY(startHost());
        QVariantMap elsewhere = LocalDisplay::capture(m_Bench->window());
        elsewhere["key"] = QStringLiteral("another monitor");
        QPointer<Session> session = newSession(desktop());
        session->setDisplayMatch(1280, 720, 60, QStringLiteral("output-2"), elsewhere);
        QVERIFY(!session->displaySetupCurrent(m_Bench->window()));
        execWith(session, {});
        QVERIFY(waitForEnd(session));
        QCOMPARE(m_Timeline.events(),
                 QStringList({ "displayLaunchError The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.",
                               "sessionFinished 0", "readyForDeletion" }));
        QVERIFY(launchCommands().isEmpty());
    }

    // A refusal of the launch checks ends the session before it reaches the host.
    void launchRefused()
    {
        // GeForce Experience with HEVC Main10.
        QVERIFY(startHost({ { "codecMask", 0x301 } }, QStringLiteral("gfe7")));
        QVERIFY(m_Computer->isNvidiaServerSoftware);
        m_Prefs->width = 5120;
        m_Prefs->height = 2880;
        m_Prefs->configurationWarnings = true;
        m_Prefs->absoluteMouseMode = true;
        QPointer<Session> session = newSession(desktop());
        execWith(session, {});
        QVERIFY(waitForEnd(session));
        // The warning collected before the refusal is never shown.
        QCOMPARE(m_Timeline.events(), QStringList({ "displayLaunchError Video resolutions over 4K are not supported by the H.264 codec.",
                                                    "sessionFinished 0", "readyForDeletion" }));
        QVERIFY(launchCommands().isEmpty());
        QCOMPARE(s_Decoders.streamDecoders.load(), 0);
    }

    // Each collected warning is shown for 3.5 s before the launch goes on.
    void launchWarningsAreShown()
    {
        QVERIFY(startHost());
        m_Prefs->configurationWarnings = true;
        m_Prefs->absoluteMouseMode = true;
        QPointer<Session> session = newSession(desktop());
        QElapsedTimer shown;
        connect(session, &Session::displayLaunchWarning, [&shown] { shown.start(); });
        qint64 waited = -1;
        connect(session, &Session::connectionStarted, [&] { waited = shown.elapsed(); });
        execWith(session, { quitAfterUnits(3) });
        QVERIFY(waitForEnd(session));
        QCOMPARE(m_Timeline.startingWith("displayLaunchWarning"),
                 QStringList({ "displayLaunchWarning Your selection to enable remote desktop mouse mode may cause problems in games." }));
        QVERIFY2(waited >= 3500, qPrintable(QString::number(waited)));
    }

    // A 5.1 preference on an ALSA device that has no 5.1 form falls back to stereo, and the
    // audio renderer's capabilities announced are those of the stereo device: 10 ms packets
    // below 5000 kbit/s.
    void surroundFallbackAnnouncesStereoCapabilities()
    {
        QTemporaryDir alsa;
        QFile config(alsa.filePath(QStringLiteral("asound.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("pcm.!default {\n    type null\n}\n");
        config.close();
        qputenv("ALSA_CONFIG_PATH", config.fileName().toLocal8Bit());
        qputenv("SDL_AUDIODRIVER", "alsa");
        const auto restoreAudio = qScopeGuard([] {
            qputenv("SDL_AUDIODRIVER", "dummy");
            qunsetenv("ALSA_CONFIG_PATH");
        });

        QVERIFY(startHost());
        m_Prefs->audioConfig = StreamingPreferences::AC_51_SURROUND;
        m_Prefs->bitrateKbps = 4000;
        m_Prefs->configurationWarnings = true;
        QPointer<Session> session = newSession(desktop());
        QJsonObject announce;
        execWith(session, { { [&] {
                                 announce = m_Host->streamRecord().value("announce").toObject();
                                 return announce.contains("packetDurationMs");
                             },
                              [] { pushKeyCombo(SDL_SCANCODE_Q); } } });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(m_Timeline.startingWith("displayLaunchWarning"),
                 QStringList({ "displayLaunchWarning Your selected surround sound setting is not supported by the current audio device." }));
        QCOMPARE(announce.value("audioChannels").toInt(), 2);
        QCOMPARE(announce.value("packetDurationMs").toInt(), 10);
    }

    void vmLaunchWaitsForTheGuest()
    {
        QVERIFY(startHost());
        QVERIFY(m_Host->host.setFault("launch", { { "statusCode", 503 }, { "statusMessage", "Service Unavailable" } }));
        QPointer<Session> session = newSession(desktop(QStringLiteral("vm")));
        execWith(session, { { [&] { return m_Host->host.requestsFor("launch").size() >= 3; },
                              [&] { QVERIFY(m_Host->host.setFault("launch", {})); } },
                            quitAfterUnits(5) });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));

        QCOMPARE(m_Timeline.startingWith("stageStarting Waiting"),
                 QStringList({ "stageStarting Waiting for the VM to finish booting (attempt 1)",
                               "stageStarting Waiting for the VM to finish booting (attempt 2)",
                               "stageStarting Waiting for the VM to finish booting (attempt 3)" }));
        QVERIFY(m_Timeline.indexOf("stageStarting Waiting for the VM to finish booting (attempt 3)") < m_Timeline.indexOf("connectionStarted"));
        const QJsonArray launches = m_Host->host.requestsFor("launch");
        QCOMPARE(launches.size(), 4);
        const qint64 waited = launches[3].toObject().value("timeMs").toInteger() - launches[0].toObject().value("timeMs").toInteger();
        QVERIFY2(waited >= 15000 - 100, qPrintable(QString::number(waited)));
        QCOMPARE(m_SdlLog.countStartingWith("VM not ready for streaming yet (503, attempt "), 3);
    }

    void resumeRejectedRelaunches()
    {
        QVERIFY(startHost({ { "currentGame", 1 } }));
        QCOMPARE(m_Computer->currentGameId, 1);
        QVERIFY(m_Host->host.setFault("resume", { { "statusCode", 400 }, { "statusMessage", "stale session" } }));
        QPointer<Session> session = newSession(desktop());
        execWith(session, { quitAfterUnits(5) });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(launchCommands(), QStringList({ "resume", "cancel", "launch" }));
        QCOMPARE(m_SdlLog.count("Resume rejected (400); cancelling stale session and relaunching"), 1);
        QCOMPARE(eventsFromStart(), QStringList({ "connectionStarted", "sessionFinished 0", "readyForDeletion" }));
    }

    void launchErrorsAreReported_data()
    {
        QTest::addColumn<int>("runningGame");
        QTest::addColumn<QString>("appType");
        QTest::addColumn<QStringList>("faulted");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("error");
        QTest::newRow("a second 400 on the launch") << 1 << QString() << QStringList({ "resume", "launch" })
                                                   << QStringList({ "resume", "cancel", "launch" })
                                                   << QStringLiteral("Host returned error: refused (Error 400)");
        QTest::newRow("503 for an application that is no VM") << 0 << QString() << QStringList({ "launch" })
                                                              << QStringList({ "launch" })
                                                              << QStringLiteral("Host returned error: refused (Error 503)");
    }

    void launchErrorsAreReported()
    {
        QFETCH(int, runningGame);
        QFETCH(QString, appType);
        QFETCH(QStringList, faulted);
        QFETCH(QStringList, commands);
        QFETCH(QString, error);
        QVERIFY(startHost({ { "currentGame", runningGame } }));
        const int status = error.contains("400") ? 400 : 503;
        for (const QString& endpoint : faulted) {
            QVERIFY(m_Host->host.setFault(endpoint, { { "statusCode", status }, { "statusMessage", "refused" } }));
        }
        QPointer<Session> session = newSession(desktop(appType));
        execWith(session, {});
        QVERIFY(waitForEnd(session));
        QCOMPARE(launchCommands(), commands);
        QCOMPARE(m_Timeline.events().mid(m_Timeline.events().indexOf("displayLaunchError " + error)),
                 QStringList({ "displayLaunchError " + error, "sessionFinished 0", "readyForDeletion" }));
        QVERIFY(!m_Timeline.contains("connectionStarted"));
    }

    // A second session started while the first still cleans up waits for the slot.
    void secondSessionWaitsForTheFirst()
    {
        QVERIFY(startHost());
        QVERIFY(m_Host->host.setFault("cancel", { { "delayMs", 3000 } }));
        m_Prefs->quitAppAfter = true;
        QPointer<Session> first = newSession(desktop(), QStringLiteral("A"));
        execWith(first, { quitAfterUnits(5) });
        QVERIFY(!m_Timeline.contains("A:readyForDeletion"));

        StreamingPreferences secondPrefs;
        lightPrefsTo(secondPrefs);
        s_Decoders.units = 0;
        QPointer<Session> second = newSession(desktop(), QStringLiteral("B"), &secondPrefs);
        execWith(second, { quitAfterUnits(5) });
        QVERIFY(waitForEnd(first, QStringLiteral("A:")));
        QVERIFY2(waitForEnd(second, QStringLiteral("B:")), qPrintable(m_Timeline.events().join('\n')));

        const QStringList events = m_Timeline.events();
        QVERIFY2(events.indexOf("A:readyForDeletion") < events.indexOf(events.filter("B:stageStarting").value(0)),
                 qPrintable(events.join('\n')));
        QVERIFY(events.contains("B:connectionStarted"));
        QCOMPARE(launchCommands(), QStringList({ "launch", "cancel", "launch" }));
        const QJsonArray requests = m_Host->host.requests();
        qint64 cancelAt = -1, secondLaunchAt = -1;
        for (const QJsonValue& r : requests) {
            const QString path = r.toObject().value("path").toString();
            if (path == "/cancel") cancelAt = r.toObject().value("timeMs").toInteger();
            if (path == "/launch" && cancelAt >= 0) secondLaunchAt = r.toObject().value("timeMs").toInteger();
        }
        QVERIFY2(secondLaunchAt - cancelAt >= 3000, qPrintable(QStringLiteral("%1 %2").arg(cancelAt).arg(secondLaunchAt)));
    }

    // A session the QML engine owned when it was made is not collected with its last script
    // reference while its clean-up still runs; it deletes itself after readyForDeletion.
    void garbageCollectionDuringCleanupKeepsTheSession()
    {
        QVERIFY(startHost());
        QVERIFY(m_Host->host.setFault("cancel", { { "delayMs", 3000 } }));
        m_Prefs->quitAppAfter = true;
        QJSEngine engine;
        QPointer<Session> session = newSession(desktop());
        {
            const QJSValue wrapper = engine.newQObject(session);
            QCOMPARE(QJSEngine::objectOwnership(session), QJSEngine::JavaScriptOwnership);
        }
        execWith(session, { quitAfterUnits(5) });
        QVERIFY(m_Timeline.waitFor("quitStarting"));
        QVERIFY(!m_Timeline.contains("readyForDeletion"));
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!session.isNull());
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(launchCommands(), QStringList({ "launch", "cancel" }));
    }

    void hostTerminates_data()
    {
        QTest::addColumn<qint64>("reason");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("graceful: the application is quit") << qint64(0x80030023) << QString() << QStringList({ "launch", "cancel" });
        QTest::newRow("encoder failure")
            << qint64(0x800E9403)
            << QStringLiteral("The host PC reported a fatal video encoding error.\n\nTry disabling HDR mode, changing the streaming resolution, or changing your host PC's display resolution.")
            << QStringList({ "launch" });
        QTest::newRow("unknown status word") << qint64(0x80001234) << QStringLiteral("Connection terminated\n\nError code: 80001234")
                                             << QStringList({ "launch" });
    }

    // The host's end of the stream: an error stops the quit of the application after it.
    void hostTerminates()
    {
        QFETCH(qint64, reason);
        QFETCH(QString, error);
        QFETCH(QStringList, commands);
        QVERIFY(startHost());
        m_Prefs->quitAppAfter = true;
        QPointer<Session> session = newSession(desktop());
        execWith(session, { { [] { return s_Decoders.units >= 5; },
                              [&] { QVERIFY(m_Host->streamCommand({ { "action", "terminate" }, { "reason", reason } })); } } });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QStringList expected = { "connectionStarted" };
        if (!error.isEmpty()) {
            expected << "displayLaunchError " + error;
        }
        else {
            expected << "quitStarting";
        }
        expected << "sessionFinished 0" << "readyForDeletion";
        QCOMPARE(eventsFromStart(), expected);
        QCOMPARE(launchCommands(), commands);
        QCOMPARE(m_SdlLog.countStartingWith("Connection terminated: "), 1);
    }

    // An error the host reports before the stream window is placed still counts once the loop
    // starts: the application is not quit on the host. The loop thread is held inside
    // connectionStarted until the termination has been handled, so it lands before the window.
    void errorBeforeTheWindowKeepsTheApplication()
    {
        QVERIFY(startHost());
        m_Prefs->quitAppAfter = true;
        QPointer<Session> session = newSession(desktop());
        std::atomic<bool> handled { false };
        connect(session, &Session::connectionStarted, session, [this, &handled] {
            if (!m_Host->streamCommand({ { "action", "terminate" }, { "reason", qint64(0x800E9403) } })) {
                return;
            }
            QDeadlineTimer deadline(30000);
            while (m_SdlLog.countStartingWith("Connection terminated: ") == 0 && !deadline.hasExpired()) {
                QThread::msleep(5);
            }
            handled = m_SdlLog.countStartingWith("Connection terminated: ") == 1;
        }, Qt::DirectConnection);
        execWith(session, {});
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QVERIFY(handled);
        QCOMPARE(eventsFromStart(),
                 QStringList({ "connectionStarted",
                               "displayLaunchError The host PC reported a fatal video encoding error.\n\nTry disabling HDR mode, changing the streaming resolution, or changing your host PC's display resolution.",
                               "sessionFinished 0", "readyForDeletion" }));
        QCOMPARE(launchCommands(), QStringList({ "launch" }));
    }

    void hostEndsAsTheUserQuits_data()
    {
        QTest::addColumn<int>("ending");
        QTest::newRow("host ends, user quits") << int(HostFirst);
        QTest::newRow("user quits, host ends") << int(UserFirst);
        QTest::newRow("host's notice late for the teardown's wait") << int(LateNotice);
    }

    // The host's error end and the user's quit at the same moment: whichever wins, nothing of
    // the first stream follows its end, and the next stream starts and ends clean. The core lets
    // a termination notice run after SkStopConnection returned, so one may still be under way
    // when the teardown starts: in the last row one, as the core's "AsyncTerm" thread would, is
    // under way as the user quits, held just before it reads the active session until the
    // teardown has cleared it and 2 s more, and held again in its quit event. The teardown must
    // wait for it, and the notice count itself before it reads the slot: a notice that may have
    // read the session must not outlive it.
    void hostEndsAsTheUserQuits()
    {
        QFETCH(int, ending);
        QVERIFY(startHost());
        QPointer<Session> first = newSession(desktop(), QStringLiteral("A"));
        auto terminate = [this] { QVERIFY(m_Host->streamCommand({ { "action", "terminate" }, { "reason", qint64(0x80001234) } })); };

        LateTerminationNotice late;
        std::unique_ptr<Session> later;
        if (ending == LateNotice) {
            later.reset(new Session(m_Computer.get(), desktop(), m_Prefs.get()));
            late.arm(first, later.get());
        }
        const auto unarm = qScopeGuard([&] { late.disarm(); });
        execWith(first, { { [] { return s_Decoders.units >= 5; },
                            [&] {
                                if (ending == HostFirst) terminate();
                                if (ending == LateNotice) late.start();
                                pushKeyCombo(SDL_SCANCODE_Q);
                                if (ending == UserFirst) terminate();
                            } } });
        QVERIFY2(waitForEnd(first, QStringLiteral("A:")), qPrintable(m_Timeline.events().join('\n')));
        if (ending == LateNotice) {
            late.disarm();
            QVERIFY2(late.reached, "the termination notice was not under way while the session was active");
            QVERIFY2(late.heldPastTheClear, "the termination notice was not held as the teardown cleared the session");
            QVERIFY2(late.readAfterTheHold, "the termination notice had read the active session before its hold");
            QVERIFY2(late.held, "the termination notice did not reach its quit event");
            QVERIFY2(!late.endedWhileHeld, "the session ended while its termination notice still ran");
        }

        // A fresh host: the test host's stream side serves no stream after it ended one itself.
        QVERIFY(startHost());
        s_Decoders.units = 0;
        QPointer<Session> second = newSession(desktop(), QStringLiteral("B"));
        execWith(second, { quitAfterUnits(5) });
        QVERIFY2(waitForEnd(second, QStringLiteral("B:")), qPrintable(m_Timeline.events().join('\n')));

        const QStringList events = m_Timeline.events();
        const QStringList a = events.filter(QRegularExpression("^A:"));
        QVERIFY2(a.size() >= 3 && a.mid(a.size() - 2) == QStringList({ "A:sessionFinished 0", "A:readyForDeletion" }), qPrintable(events.join('\n')));
        const QStringList aErrors = a.filter(QRegularExpression("^A:displayLaunchError"));
        QVERIFY2(aErrors.size() <= 1, qPrintable(events.join('\n')));
        if (!aErrors.isEmpty()) {
            QCOMPARE(aErrors.first(), QStringLiteral("A:displayLaunchError Connection terminated\n\nError code: 80001234"));
        }
        // The first session's events all came before the second began.
        QVERIFY2(events.indexOf("A:readyForDeletion") < events.indexOf(events.filter("B:stageStarting").value(0)), qPrintable(events.join('\n')));
        const QStringList b = events.filter(QRegularExpression("^B:"));
        QVERIFY2(b.mid(b.indexOf("B:connectionStarted")) == QStringList({ "B:connectionStarted", "B:sessionFinished 0", "B:readyForDeletion" }),
                 qPrintable(b.mid(b.indexOf("B:connectionStarted")).join('\n')));
    }

    // The host's controller feedback through the control stream, the protocol core's callbacks
    // and the stream loop's user events to the pads the session opened: rumble, trigger rumble,
    // LED and adaptive triggers as the virtual pads receive them, the motion sensor state as the
    // samples the host then gets (a report rate of 261 Hz lets one through every 3 ms).
    void hostFeedbackReachesThePads()
    {
        QVERIFY(startHost());
        m_Prefs->multiController = true;
        m_Prefs->backgroundGamepad = true;
        m_Prefs->genericJoystick = false;
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
        FeedbackPad xbox, dualSense;
        const auto detach = qScopeGuard([] {
            while (SDL_NumJoysticks() > 0) {
                SDL_JoystickDetachVirtual(0);
            }
            SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        });
        QVERIFY(xbox.attach("Virtual pad one", 0x045e, 0x02ea));
        QVERIFY(dualSense.attach("Virtual pad two", 0x054c, 0x0ce6));

        auto inputEvents = [this](const QString& kind) {
            QJsonArray out;
            for (const QJsonValue& v : m_Host->streamRecord().value("input").toObject().value("events").toArray()) {
                if (v.toObject().value("kind").toString() == kind) out.append(v);
            }
            return out;
        };
        // Motion samples the host got from the DualSense, by sensor, as their x values.
        const double gyroScale = 57.29578;
        auto motionX = [&](int motionType, int controller) {
            QList<double> xs;
            for (const QJsonValue& v : inputEvents(QStringLiteral("controllerMotion"))) {
                const QJsonObject m = v.toObject();
                if (m.value("motionType").toInt() == motionType && m.value("controllerNumber").toInt() == controller) {
                    xs << m.value("x").toDouble();
                }
            }
            return xs;
        };
        auto gyroX = [&](float v) { return double(float(v * gyroScale)); };

        int xboxNumber = -1, sonyNumber = -1;
        const Uint32 base = SDL_GetTicks() + 100000;
        Uint32 probe = 0; // samples queued while waiting for the sensor state
        Uint32 lastProbe = 0;
        // What the pads had got once the feedback arrived.
        std::vector<std::vector<int>> xboxRumbles, sonyRumbles, xboxTriggerRumbles, sonyTriggerRumbles;
        size_t xboxEffects = 0;
        QByteArray effect;
        bool earlySampleHeld = false;
        bool done = false;
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, [] { pushKeyCombo(SDL_SCANCODE_Q); });
        giveUp.start(90000);

        QPointer<Session> session = newSession(desktop());
        execWith(session, {
            { [&] { return inputEvents(QStringLiteral("controllerArrival")).size() >= 2; },
              [&] {
                  for (const QJsonValue& v : inputEvents(QStringLiteral("controllerArrival"))) {
                      const QJsonObject a = v.toObject();
                      (a.value("type").toInt() == GAMEPAD_TYPE_XBOX ? xboxNumber : sonyNumber) = a.value("controllerNumber").toInt();
                  }
                  const QList<QJsonObject> commands = {
                      { { "action", "rumble" }, { "controller", xboxNumber }, { "low", 0x1234 }, { "high", 0xABCD } },
                      { { "action", "triggerRumble" }, { "controller", sonyNumber }, { "left", 0x0102 }, { "right", 0xF00D } },
                      { { "action", "led" }, { "controller", sonyNumber }, { "r", 0x11 }, { "g", 0x22 }, { "b", 0x33 } },
                      { { "action", "adaptiveTriggers" }, { "controller", sonyNumber }, { "flags", 0xFF }, { "typeLeft", 0x21 },
                        { "typeRight", 0x26 }, { "left", "0102030405060708090a" }, { "right", "a1a2a3a4a5a6a7a8a9aa" } },
                      { { "action", "motion" }, { "controller", sonyNumber }, { "motionType", GAMEPAD_MOTION_GYROSCOPE }, { "rateHz", 261 } },
                      { { "action", "motion" }, { "controller", sonyNumber }, { "motionType", GAMEPAD_MOTION_ACCELEROMETER }, { "rateHz", 20 } },
                  };
                  for (const QJsonObject& command : commands) {
                      QVERIFY(m_Host->streamCommand(command));
                  }
              } },
            { [&] {
                 QMutexLocker x(&xbox.lock), d(&dualSense.lock);
                 return !xbox.rumbles.empty() && !dualSense.triggerRumbles.empty() && !dualSense.effects.empty() &&
                        std::find(dualSense.leds.begin(), dualSense.leds.end(), std::vector<int> { 0x11, 0x22, 0x33 }) != dualSense.leds.end();
             },
              [&] {
                  // Taken now: closing the pads at the end stops their motors once more.
                  QMutexLocker x(&xbox.lock), d(&dualSense.lock);
                  xboxRumbles = xbox.rumbles;
                  sonyRumbles = dualSense.rumbles;
                  xboxTriggerRumbles = xbox.triggerRumbles;
                  sonyTriggerRumbles = dualSense.triggerRumbles;
                  xboxEffects = xbox.effects.size();
                  effect = dualSense.effects.front();
              } },
            // Both sensors on: samples a second apart until the host has one of each.
            { [&] {
                 lastProbe = base + probe * 1000;
                 queueSensorSample(dualSense.id, SDL_SENSOR_GYRO, lastProbe, float(probe + 1));
                 queueSensorSample(dualSense.id, SDL_SENSOR_ACCEL, lastProbe, float(probe + 1));
                 probe++;
                 return !motionX(GAMEPAD_MOTION_GYROSCOPE, sonyNumber).isEmpty() &&
                        !motionX(GAMEPAD_MOTION_ACCELEROMETER, sonyNumber).isEmpty();
             },
              [] {} },
            // A gyroscope sample 2 ms after the last is held back; the accelerometer sample behind
            // it shows when it would have arrived.
            { [] { return true; },
              [&] {
                  queueSensorSample(dualSense.id, SDL_SENSOR_GYRO, lastProbe + 2, 5000.0f);
                  queueSensorSample(dualSense.id, SDL_SENSOR_ACCEL, lastProbe + 1000, 6000.0f);
              } },
            { [&] { return motionX(GAMEPAD_MOTION_ACCELEROMETER, sonyNumber).contains(6000.0); },
              [&] {
                  earlySampleHeld = !motionX(GAMEPAD_MOTION_GYROSCOPE, sonyNumber).contains(gyroX(5000.0f));
                  // 3 ms after the last one goes out.
                  queueSensorSample(dualSense.id, SDL_SENSOR_GYRO, lastProbe + 3, 7000.0f);
              } },
            { [&] { return motionX(GAMEPAD_MOTION_GYROSCOPE, sonyNumber).contains(gyroX(7000.0f)); },
              [&] {
                  done = true;
                  pushKeyCombo(SDL_SCANCODE_Q);
              } },
        });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QVERIFY2(done, qPrintable(QStringLiteral("feedback %1, motion probes %2, gyro %3, accelerometer %4")
                                      .arg(!effect.isEmpty()).arg(probe)
                                      .arg(motionX(GAMEPAD_MOTION_GYROSCOPE, sonyNumber).size())
                                      .arg(motionX(GAMEPAD_MOTION_ACCELEROMETER, sonyNumber).size())));
        QCOMPARE(xboxNumber, 0);
        QCOMPARE(sonyNumber, 1);

        QCOMPARE(xboxRumbles, (std::vector<std::vector<int>> { { 0x1234, 0xABCD } }));
        QCOMPARE(sonyRumbles.size(), size_t(0));
        QCOMPARE(xboxTriggerRumbles.size(), size_t(0));
        QCOMPARE(sonyTriggerRumbles, (std::vector<std::vector<int>> { { 0x0102, 0xF00D } }));
        // The DualSense output report: valid flags of the event flags, the right trigger's effect,
        // then the left one's, the rest zero.
        QCOMPARE(xboxEffects, size_t(0));
        QCOMPARE(effect.size(), 47);
        QCOMPARE(uint8_t(effect[0]), uint8_t(0x0C));
        QCOMPARE(uint8_t(effect[10]), uint8_t(0x26));
        QCOMPARE(effect.mid(11, 10), QByteArray::fromHex("a1a2a3a4a5a6a7a8a9aa"));
        QCOMPARE(uint8_t(effect[21]), uint8_t(0x21));
        QCOMPARE(effect.mid(22, 10), QByteArray::fromHex("0102030405060708090a"));
        QCOMPARE(effect.left(10).mid(1), QByteArray(9, '\0'));
        QCOMPARE(effect.mid(32), QByteArray(15, '\0'));
        QVERIFY(earlySampleHeld);
    }

    // A render reset rebuilds the decoder under the lock and asks the host for a key frame;
    // a second reset queued behind the first is answered by the same rebuild.
    void renderResetRebuildsTheDecoder()
    {
        QVERIFY(startHost());
        QPointer<Session> session = newSession(desktop());
        int idrBefore = 0;
        auto idrRequests = [this] { return m_Host->streamRecord().value("control").toObject().value("idrRequests").toInt(); };
        execWith(session, {
            { [&] { return s_Decoders.units >= 5 && idrRequests() >= 1; },
              [&] {
                  idrBefore = idrRequests();
                  // Both queued in one step, so the loop cannot take the first before the
                  // second is there.
                  SDL_Event resets[2];
                  SDL_zero(resets);
                  resets[0].type = resets[1].type = SDL_RENDER_DEVICE_RESET;
                  QCOMPARE(SDL_PeepEvents(resets, 2, SDL_ADDEVENT, 0, 0), 2);
              } },
            { [&] { return s_Decoders.streamDecoders >= 2 && idrRequests() > idrBefore; }, [] { pushKeyCombo(SDL_SCANCODE_Q); } },
        });
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(s_Decoders.streamDecoders.load(), 2);
        QCOMPARE(m_SdlLog.count(QStringLiteral("Recreating renderer by internal request: %1").arg(int(SDL_RENDER_DEVICE_RESET))), 1);
    }

    void decoderFailureEndsTheStream()
    {
        QVERIFY(startHost());
        s_Decoders.failStreamDecoder = true;
        QPointer<Session> session = newSession(desktop());
        execWith(session, {});
        QVERIFY2(waitForEnd(session), qPrintable(m_Timeline.events().join('\n')));
        QCOMPARE(eventsFromStart(),
                 QStringList({ "connectionStarted", "displayLaunchError Unable to initialize video decoder. Please check your streaming settings and try again.",
                               "sessionFinished 0", "readyForDeletion" }));
        QCOMPARE(m_SdlLog.count("Failed to recreate decoder after reset"), 1);
    }
};

int main(int argc, char** argv)
{
    XvfbServer xvfb;
    if (!startSessionDisplay(xvfb, k_ScreenSize)) {
        return 1;
    }
    QGuiApplication app(argc, argv);
    TestSession test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session.moc"
