#pragma once

// Whole sessions against the test host: a host process with its stream side, the host record
// the session is made for, a Qt window on a private X server for the session's monitor checks,
// and a timeline of the session's signals.

#include "backend/identitymanager.h"
#include "backend/networkservices.h"
#include "backend/nvcomputer.h"
#include "backend/nvhttp.h"
#include "deadline.h"
#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "streaming/session.h"
#include "testhostprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <memory>

// A decoder that takes every stream and every unit and draws nothing; tests override what they
// count.
class StubVideoDecoder : public IVideoDecoder
{
public:
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool isHardwareAccelerated() override { return true; }
    bool isAlwaysFullScreen() override { return false; }
    bool isHdrSupported() override { return false; }
    int getDecoderCapabilities() override { return 0; }
    int getDecoderColorspace() override { return STREAM_COLOR_SPACE_BT709; }
    int getDecoderColorRange() override { return STREAM_COLOR_RANGE_LIMITED; }
    QSize getDecoderMaxResolution() override { return QSize(); }
    int submitDecodeUnit(PDECODE_UNIT) override { return DECODE_STATUS_OK; }
    void renderFrameOnMainThread() override {}
    void setHdrMode(bool) override {}
    bool notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO) override { return true; }
};

// The test host with its stream side; the stream record lands in a folder of its own.
class SessionHost
{
public:
    bool start(const QString& preset = QStringLiteral("sunshine"), const QJsonObject& config = {},
               const QJsonObject& stream = {}, const QStringList& extraArgs = {})
    {
        QJsonObject streamJson { { "profile", "sunshine" }, { "rtsp-port", 0 }, { "video-port", 0 }, { "audio-port", 0 },
                                 { "control-port", 0 }, { "record", m_Dir.filePath(QStringLiteral("stream.json")) } };
        for (auto it = stream.begin(); it != stream.end(); ++it) {
            streamJson[it.key()] = it.value();
        }
        return host.start(preset, config,
                          QStringList { QStringLiteral("--stream"), QString::fromUtf8(QJsonDocument(streamJson).toJson(QJsonDocument::Compact)) } + extraArgs);
    }

    // The host record as the host list would have it: fetched over HTTP, certificate pinned.
    std::unique_ptr<NvComputer> computer()
    {
        NvHTTP http(NvAddress(host.address(), host.httpPort()), 0, QSslCertificate());
        const QString serverInfo = http.getServerInfo(NvHTTP::NVLL_NONE);
        auto record = std::make_unique<NvComputer>(http, serverInfo);
        record->serverCert = host.certificate();
        record->pairState = NvComputer::PS_PAIRED;
        host.clearRequests();
        return record;
    }

    // The stream side's record (rewritten within half a second of every change).
    QJsonObject streamRecord() const
    {
        QFile file(m_Dir.filePath(QStringLiteral("stream.json")));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

    // The control paths of the recorded requests, in order ("launch", "cancel", ...).
    QStringList commands()
    {
        QStringList out;
        for (const QJsonValue& r : host.requests()) {
            out << r.toObject().value("path").toString().mid(1);
        }
        return out;
    }

    bool streamCommand(const QJsonObject& command)
    {
        return !host.control("POST", QStringLiteral("/stream"), QJsonDocument(command).toJson(QJsonDocument::Compact)).isNull();
    }

    TestHostProcess host;

private:
    QTemporaryDir m_Dir;
};

// Every signal of one or more sessions, in arrival order on the GUI thread.
class SessionTimeline
{
public:
    void watch(Session* session, const QString& name = QString())
    {
        const QString p = name.isEmpty() ? QString() : name + QLatin1Char(':');
        QObject::connect(session, &Session::stageStarting, [this, p](const QString& s) { add(p + "stageStarting " + s); });
        QObject::connect(session, &Session::stageFailed, [this, p](const QString& s, int code, const QString& ports) {
            add(p + QStringLiteral("stageFailed %1 %2 %3").arg(s).arg(code).arg(ports));
        });
        QObject::connect(session, &Session::connectionStarted, [this, p] { add(p + "connectionStarted"); });
        QObject::connect(session, &Session::displayLaunchError, [this, p](const QString& t) { add(p + "displayLaunchError " + t); });
        QObject::connect(session, &Session::displayLaunchWarning, [this, p](const QString& t) { add(p + "displayLaunchWarning " + t); });
        QObject::connect(session, &Session::quitStarting, [this, p] { add(p + "quitStarting"); });
        QObject::connect(session, &Session::sessionFinished, [this, p](int r) { add(p + QStringLiteral("sessionFinished %1").arg(r)); });
        QObject::connect(session, &Session::readyForDeletion, [this, p] { add(p + "readyForDeletion"); });
    }

    QStringList events() const
    {
        QMutexLocker locker(&m_Lock);
        return m_Events;
    }
    void clear()
    {
        QMutexLocker locker(&m_Lock);
        m_Events.clear();
    }
    bool contains(const QString& event) const { return events().contains(event); }
    int indexOf(const QString& event) const { return int(events().indexOf(event)); }
    QStringList startingWith(const QString& prefix) const { return events().filter(QRegularExpression("^" + QRegularExpression::escape(prefix))); }

    // Waits (generously) for an event of the session's end.
    bool waitFor(const QString& event, int timeoutMs = TestDeadline::ms()) const
    {
        return QTest::qWaitFor([&] { return contains(event); }, timeoutMs);
    }

private:
    void add(const QString& event)
    {
        QMutexLocker locker(&m_Lock);
        m_Events << event;
    }

    mutable QMutex m_Lock;
    QStringList m_Events;
};

// A small windowed H.264 stream without warnings or quitting the application afterwards.
inline void lightStreamPrefs(StreamingPreferences& prefs)
{
    prefs.width = 640;
    prefs.height = 360;
    prefs.fps = 30;
    prefs.bitrateKbps = 5000;
    prefs.videoCodecConfig = StreamingPreferences::VCC_FORCE_H264;
    prefs.windowMode = StreamingPreferences::WM_WINDOWED;
    prefs.configurationWarnings = false;
    prefs.quitAppAfter = false;
    prefs.showPerformanceOverlay = false;
}

// What whole-session tests set up once: a portable settings folder whose downloads and
// connectivity test stay on loopback, the client identity, a shown Qt window for exec, and
// SDL's timers.
class SessionBench
{
public:
    bool start()
    {
        if (!m_Store.isValid()) {
            return false;
        }
        m_Store.keepDownloadsOnLoopback();
        // The connectivity test after a failure stays on loopback (nothing listens there).
        QSettings().setValue(NetworkServices::kConnectionTestServerKey, QStringLiteral("127.0.0.1"));
        IdentityManager::get();
        m_Window.resize(400, 300);
        m_Window.show();
        return QTest::qWaitForWindowExposed(&m_Window) && SDL_InitSubSystem(SDL_INIT_TIMER) == 0;
    }
    ~SessionBench() { SDL_QuitSubSystem(SDL_INIT_TIMER); }

    QWindow* window() { return &m_Window; }

private:
    PortableSettingsFixture m_Store;
    QRasterWindow m_Window;
};

// The key combination Ctrl+Alt+Shift+key, pressed and released, queued for the stream loop.
inline void pushKeyCombo(SDL_Scancode scanCode, Uint16 modifiers = KMOD_LCTRL | KMOD_LALT | KMOD_LSHIFT)
{
    for (bool pressed : { true, false }) {
        SDL_Event e;
        SDL_zero(e);
        e.key.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.timestamp = SDL_GetTicks();
        e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = scanCode;
        e.key.keysym.sym = SDL_GetKeyFromScancode(scanCode);
        e.key.keysym.mod = modifiers;
        SDL_PushEvent(&e);
    }
}

// While exec runs: each step waits for its condition, then acts once.
struct Step
{
    std::function<bool()> when;
    std::function<void()> act;
};

// Runs exec with the steps armed on a 20 ms timer of the GUI thread (it keeps running in exec,
// threaded or not).
inline void execWithSteps(Session* session, QWindow* window, QList<Step> steps)
{
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&steps] {
        if (!steps.isEmpty() && steps.first().when()) {
            const Step step = steps.takeFirst();
            step.act();
        }
    });
    timer.start();
    session->exec(window);
}

// Starts a private X server of the given size and points Qt and SDL at it (X11 video, no audio
// device). Call it before the GUI application is made, which connects when it is built; prints
// why it failed.
inline bool startSessionDisplay(XvfbServer& xvfb, const QSize& size)
{
    QString error;
    if (!xvfb.start(&error, size)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    qputenv("DISPLAY", xvfb.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("SDL_VIDEODRIVER", "x11");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qunsetenv("WAYLAND_DISPLAY");
    return true;
}
