// The stream from exec to teardown: the threads, the launch, the stream window, the SDL event
// loop, the quit and abort paths and the deferred clean-up on the global thread pool.
#include "streaming/session.h"

#include "backend/displaymatch/localdisplay.h"
#include "backend/nvhttp.h"
#include "sdlvideo.h"
#include "streaming/input/input.h"
#include "streaming/streamutils.h"
#include "wmutils.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QReadLocker>
#include <QRunnable>
#include <QScreen>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <mutex>

namespace {

constexpr int k_PumpSliceMs = 10;
constexpr Uint32 k_PlacementTimeoutMs = 1500;
constexpr int k_QtPumpIntervalMs = 16;
constexpr int k_QtPumpBudgetMs = 1;
constexpr int k_GenericDeviceWaitMs = 4;
constexpr int k_ClipboardWaitMs = 10;
constexpr int k_IdleWaitMs = 1000;
constexpr int k_IconSize = 64;

std::mutex s_TeardownHookLock;
std::function<void()> s_TeardownHook;

// Excluded user input stays queued in Qt, so a click on the Qt window cannot act on the session
// halfway through its start.
void pumpQt()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents();
}

// Runs on the GUI thread whatever thread asks.
void onGuiThread(std::function<void()> work)
{
    // Direct on the GUI thread, queued from elsewhere: the work may run after the caller has
    // returned, so it must not capture the caller's locals by reference.
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::AutoConnection);
}

SDL_Surface* createWindowIcon()
{
    QImage image(k_IconSize, k_IconSize, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QString vectorLogo = QStringLiteral(":/res/kvtlogo.svg");
    if (QFile::exists(vectorLogo)) {
        QSvgRenderer(vectorLogo).render(&painter);
    }
    else {
        painter.drawImage(image.rect(), QImage(QStringLiteral(":/res/kvtlogo_hd_64.png")));
    }
    painter.end();

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, k_IconSize, k_IconSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    for (int row = 0; row < k_IconSize; row++) {
        // Copied row by row because SDL may pad its rows: 64 pixels take 256 bytes, but the pitch
        // can be larger. Both formats store the bytes as R, G, B, A, so nothing is converted.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, image.constScanLine(row), 4 * k_IconSize);
    }
    return surface;
}

} // namespace

// The loop of a threaded stream.
class ExecThread : public QThread
{
public:
    explicit ExecThread(Session* session) : m_Session(session) { setObjectName(QStringLiteral("Session Exec")); }

protected:
    void run() override { m_Session->execInternal(); }

private:
    Session* m_Session;
};

// The connection start of a stream whose loop runs on the GUI thread.
class AsyncConnectionStartThread : public QThread
{
public:
    explicit AsyncConnectionStartThread(Session* session) : m_Session(session)
    {
        setObjectName(QStringLiteral("Async Conn Start"));
    }

protected:
    // execInternal reads the result only after wait() on this thread has succeeded, so the field
    // needs no lock.
    void run() override { m_Session->m_AsyncConnectionSuccess = m_Session->startConnectionAsync(); }

private:
    Session* m_Session;
};

// Stops the connection, quits the application on the host when asked, and reports the end.
// Its destruction frees the active-session slot.
class DeferredSessionCleanupTask : public QRunnable
{
public:
    explicit DeferredSessionCleanupTask(Session* session) : m_Session(session) { setAutoDelete(true); }

    // Runs on the pool thread after run(), through auto-delete. The semaphore is released only
    // after the wait, so the next stream cannot take the slot while a callback still uses this
    // session. readyForDeletion comes last because its receiver may delete the session.
    ~DeferredSessionCleanupTask() override
    {
        // The slot is cleared first: a termination callback that comes in later finds no
        // session, and one that found it is waited for.
        Session::s_ActiveSession = nullptr;
        IVideoSession::setActive(nullptr);
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(s_TeardownHookLock);
            hook = s_TeardownHook;
        }
        if (hook) {
            hook();
        }
        Session::waitForTerminationCallbacks();
        Session::s_ActiveSessionSemaphore.release();
        emit m_Session->readyForDeletion();
    }

    void run() override
    {
        Session* session = m_Session;
        // After an unexpected end the application is left running on the host, even when the
        // preference asks to quit it.
        const bool quitApp = !session->m_UnexpectedTermination &&
            (session->m_Preferences->quitAppAfter || session->m_ShouldExitAfterQuit);
        if (!quitApp) {
            // Without a quit the end is reported before the connection is stopped, so the receiver
            // need not wait for that. With a quit it is reported only after the host has been
            // asked.
            markEndReported();
            emit session->sessionFinished(session->m_PortTestResults);
            SkStopConnection();
            return;
        }

        emit session->quitStarting();
        SkStopConnection();
        try {
            NvHTTP http(&session->m_Host);
            http.quitApp();
        }
        catch (const GfeHttpResponseException&) {
        }
        catch (const QtNetworkReplyException&) {
        }
        if (session->m_ShouldExitAfterQuit) {
            // Queued, because this is a pool thread and the application has to quit on its own
            // thread.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        markEndReported();
        emit session->sessionFinished(session->m_PortTestResults);
    }

private:
    // No error text may follow the end: the stream screen would keep it for the next stream.
    void markEndReported()
    {
        QMutexLocker locker(&m_Session->m_EndLock);
        m_Session->m_EndReported = true;
    }

    Session* m_Session;
};

void Session::setTeardownHookForTesting(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(s_TeardownHookLock);
    s_TeardownHook = std::move(hook);
}

// Returns when the stream has ended, though the clean-up task may still be running then. A session
// can be run once; a second call is ignored.
void Session::exec(QWindow* qtWindow)
{
    if (m_ExecCalled) {
        qWarning() << "Session::exec called twice; ignored";
        return;
    }
    m_ExecCalled = true;
    m_ExecRunning = true;
    // From here until readyForDeletion the session owns itself.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);

    // Copied under the read lock, so the stream can work on m_Host without holding the computer's
    // lock.
    if (m_Computer != nullptr) {
        QReadLocker locker(&m_Computer->lock);
        m_Host = *m_Computer;
    }

    m_QtWindow = qtWindow;
    m_LocalDisplay = LocalDisplay::capture(qtWindow);
    // Nothing has been started and no slot taken, so the end signals are emitted right here and no
    // clean-up task is needed.
    if (m_LocalDisplay.isEmpty() || (!m_MatchedDisplayId.isEmpty() && m_LocalDisplay != m_MatchedScreen)) {
        emit displayLaunchError(tr("The selected monitor or its native mode changed. Retry display setup on the monitor you want to use."));
        emit sessionFinished(0);
        emit readyForDeletion();
        m_ExecRunning = false;
        return;
    }

    m_DisplaySelectionChanged = false;
    startCameraClient();
    m_CheckingLocalDisplay = true;
    {
        // Context object of the connections below: they end with this scope, so no lambda fires
        // after the stream.
        QObject watcher;
        auto selectionChanged = [this] {
            if (m_CheckingLocalDisplay) {
                m_DisplaySelectionChanged = true;
            }
        };
        if (qtWindow != nullptr) {
            connect(qtWindow, &QWindow::screenChanged, &watcher, selectionChanged);
        }
        if (qGuiApp != nullptr) {
            connect(qGuiApp, &QGuiApplication::screenAdded, &watcher, selectionChanged);
            connect(qGuiApp, &QGuiApplication::screenRemoved, &watcher, selectionChanged);
            for (QScreen* screen : QGuiApplication::screens()) {
                connect(screen, &QScreen::geometryChanged, &watcher, selectionChanged);
                connect(screen, &QScreen::logicalDotsPerInchChanged, &watcher, selectionChanged);
            }
        }
        QTimer tokenCheck;
        tokenCheck.setInterval(100);
        // Polls for token changes next to the signals above, and stops itself once
        // openStreamWindow has cleared m_CheckingLocalDisplay.
        connect(&tokenCheck, &QTimer::timeout, &watcher, [this, &tokenCheck] {
            if (!m_CheckingLocalDisplay) {
                tokenCheck.stop();
            }
            else if (m_LocalDisplay.value(QStringLiteral("qtToken")).toString() != LocalDisplay::qtToken(m_QtWindow)) {
                m_DisplaySelectionChanged = true;
            }
        });
        tokenCheck.start();

        m_SdlWindowWasMinimizedAtExit = false;
        m_QtWindowWasMinimized = qtWindow != nullptr && (qtWindow->windowStates() & Qt::WindowMinimized);
        m_QtWindowWasMaximized = qtWindow != nullptr && (qtWindow->windowStates() & Qt::WindowMaximized);

        m_ThreadedExec = WMUtils::isRunningX11() || WMUtils::isRunningWayland();
        // The variable overrides the platform choice both ways: "1" turns threading on, while "0"
        // or text that is not a number reads as 0 and turns it off.
        if (qEnvironmentVariableIsSet("KVT_THREADED_STREAMING")) {
            m_ThreadedExec = qEnvironmentVariableIntValue("KVT_THREADED_STREAMING") != 0;
        }

        if (m_ThreadedExec) {
            ExecThread thread(this);
            thread.start();
            // The loop thread calls back into this one through clientDisplayCurrent and blocks
            // until it is answered, so this thread has to keep pumping while the launch runs.
            while (!thread.isFinished() && m_Window.load() == nullptr) {
                thread.wait(k_PumpSliceMs);
                pumpQt();
            }
            pumpQt();
            QEventLoop loop;
            // Connected before the check below, so a thread that finishes between the check and
            // exec() still gets its quit delivered to the loop.
            connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
            if (!thread.isFinished()) {
                loop.exec(QEventLoop::ExcludeUserInputEvents);
            }
            // The application is quitting under the stream: end it.
            if (!thread.isFinished()) {
                // The quit event ends runLoop. Waiting is a must: the QThread object is on this
                // stack and may not be destroyed while its thread runs.
                StreamUtils::pushQuitEvent();
                while (!thread.wait(k_PumpSliceMs)) {
                    pumpQt();
                }
            }
        }
        else {
            execInternal();
        }

        if (!m_IsFullScreen && m_QtWindow != nullptr) {
            if (m_SdlWindowWasMinimizedAtExit) {
                m_QtWindow->showMinimized();
            }
            else if (m_QtWindow->windowStates() & Qt::WindowMinimized) {
                m_QtWindow->setWindowStates(m_QtWindow->windowStates() & ~Qt::WindowMinimized);
            }
        }
    }

    stopCameraClient();
    m_ExecRunning = false;
    // The clean-up task can emit readyForDeletion while this function is still on the stack, so a
    // deletion flagged meanwhile waits until here.
    if (m_DeleteWhenExecReturns) {
        deleteLater();
    }
}

// The predicate has to do the waiting, as thread.wait(10) does; one that returned at once would
// make this spin. The last pump delivers what was posted just before the end.
void Session::pumpQtEventsWhileWaiting(const std::function<bool()>& finished)
{
    while (!finished()) {
        pumpQt();
    }
    pumpQt();
}

void Session::flushStaleEvents()
{
    SDL_FlushEvent(SDL_QUIT);
    SDL_Event events[32];
    int count;
    // Takes up to 32 events at a time until none are left. The type range is SDL_USEREVENT alone,
    // so other events stay. SDL_FlushEvent would leak the adaptive trigger reports.
    while ((count = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT)) > 0) {
        for (int i = 0; i < count; i++) {
            if (events[i].user.code == UE_SET_ADAPTIVE_TRIGGERS) {
                SDL_free(events[i].user.data2);
            }
        }
    }
}

void Session::execInternal()
{
    // The slot comes first: the launch probes' test renderers already reach the session through
    // it, and whatever the previous stream left queued goes.
    s_ActiveSessionSemaphore.acquire();
    s_ActiveSession = this;
    IVideoSession::setActive(this);
    flushStaleEvents();

    // No clean-up task runs for this failure, so the slot is given back here. Later failures go
    // through abortPath, whose task releases it.
    if (!initialize()) {
        s_ActiveSession = nullptr;
        IVideoSession::setActive(nullptr);
        s_ActiveSessionSemaphore.release();
        emit sessionFinished(0);
        emit readyForDeletion();
        return;
    }

    // Made before the connection starts, because the launch request asks it for the attached
    // gamepads.
    m_InputHandler = std::make_unique<SdlInputHandler>(*m_Preferences, m_StreamConfig.width, m_StreamConfig.height);

    if (m_ThreadedExec) {
        m_AsyncConnectionSuccess = startConnectionAsync();
    }
    else {
        // The start blocks for long stretches, so it gets its own thread. Its calls back to the
        // GUI thread are answered by the pump below.
        AsyncConnectionStartThread thread(this);
        thread.start();
        pumpQtEventsWhileWaiting([&thread] { return thread.wait(k_PumpSliceMs); });
    }
    if (!m_AsyncConnectionSuccess) {
        abortPath();
        return;
    }

    if (!openStreamWindow()) {
        return;
    }

    SDL_StopTextInput();
    if (m_Preferences->keepAwake) {
        SDL_DisableScreenSaver();
    }
    if (StreamUtils::isEglfsPlatform()) {
        onGuiThread([] { QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor)); });
    }
    SDL_SetHint(SDL_HINT_TIMER_RESOLUTION, "1");
    // The base that handleWindowEvent and rebuildDecoder compare with to notice a move to another
    // display.
    m_CurrentDisplayIndex = SDL_GetWindowDisplayIndex(m_Window.load());
    // The launch is over; an error the host reported meanwhile still counts.
    m_UnexpectedTermination = false;
    if (m_TerminatedWithError) {
        m_UnexpectedTermination = true;
    }

    m_NextQtPump = SDL_GetTicks();
    m_OverlayManager.setOverlayState(Overlay::OverlayDebug, m_Preferences->showPerformanceOverlay);
    startUsageTracking();

    runLoop();
    quitPath();
}

// On false, abortPath has already run and the caller only has to return.
bool Session::openStreamWindow()
{
    int x = 0, y = 0, width = 0, height = 0;
    if (!clientDisplayCurrent() || !getWindowDimensions(x, y, width, height)) {
        emit displayLaunchError(tr("The local monitor changed before the streaming window opened. Start again on your chosen monitor."));
        abortPath();
        return false;
    }

    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Created hidden, so that placement and display mode are settled before verifyWindowPlacement
    // shows it.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    if (!m_IsFullScreen && m_QtWindow != nullptr) {
        if (m_QtWindowWasMaximized) {
            flags |= SDL_WINDOW_MAXIMIZED;
        }
        if (m_QtWindowWasMinimized) {
            flags |= SDL_WINDOW_MINIMIZED;
        }
    }

    const QByteArray title = (m_Host.name + QStringLiteral(" - Corvantis Client")).toUtf8();
    SDL_Window* window = SDL_CreateWindow(title.constData(), x, y, width, height, flags | StreamUtils::getPlatformWindowFlags());
    if (window == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "SDL_CreateWindow() failed with platform flags: %s", SDL_GetError());
        window = SDL_CreateWindow(title.constData(), x, y, width, height, flags);
        if (window == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_CreateWindow() failed: %s", SDL_GetError());
            abortPath();
            return false;
        }
    }
    // In a threaded stream this store also ends the slice loop in exec.
    m_Window = window;

    m_InputHandler->setWindow(window);
    m_IconSurface = createWindowIcon();
    if (m_IconSurface != nullptr) {
        SDL_SetWindowIcon(window, m_IconSurface);
    }

    if (!clientDisplayCurrent() || !LocalDisplay::windowMatches(window, m_LocalDisplay)) {
        emit displayLaunchError(tr("The selected monitor changed while the streaming window was being created. Retry on your chosen monitor."));
        abortPath();
        return false;
    }

    // From here the window itself is checked; screen changes no longer refuse the launch.
    m_CheckingLocalDisplay = false;
    // Set before going fullscreen, because SDL applies this mode on entering exclusive fullscreen.
    updateOptimalWindowDisplayMode();

    if (m_IsFullScreen && SDL_SetWindowFullscreen(window, m_FullScreenFlag) != 0) {
        emit displayLaunchError(tr("Unable to open fullscreen on the selected monitor: %1").arg(QString::fromUtf8(SDL_GetError())));
        abortPath();
        return false;
    }

    if (!verifyWindowPlacement()) {
        abortPath();
        return false;
    }

    // Under Wayland the pointer can only be captured once it entered the window.
    if (qstrcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0) {
        m_CaptureOnFirstEnter = true;
    }
    else {
        m_CaptureOnFirstDecoder = true;
    }
    return true;
}

bool Session::verifyWindowPlacement()
{
    SDL_Window* window = m_Window.load();
    SDL_ShowWindow(window);
    const Uint32 deadline = SDL_GetTicks() + k_PlacementTimeoutMs;
    for (;;) {
        // Pumps without taking events out: the SHOWN event must stay queued for runLoop, where it
        // leads to the first decoder.
        SDL_PumpEvents();
        if (LocalDisplay::windowMatches(window, m_LocalDisplay)) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Streaming window verified on selected monitor %s",
                        qUtf8Printable(m_LocalDisplay.value(QStringLiteral("name")).toString()));
            return true;
        }
        if (SDL_TICKS_PASSED(SDL_GetTicks(), deadline)) {
            break;
        }
        SDL_Delay(10);
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Streaming window output %d does not match approved local monitor %s",
                 SDL_GetWindowDisplayIndex(window), qUtf8Printable(m_LocalDisplay.value(QStringLiteral("name")).toString()));
    emit displayLaunchError(tr("The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule."));
    return false;
}

void Session::runLoop()
{
    for (;;) {
        m_InputHandler->serviceGenericDevices();
        SDL_Event event;
        // Upper bounds, since an event ends the wait at once. Generic devices and a busy clipboard
        // are polled and need 4 and 10 ms. Otherwise the loop may sleep for a second, so urgent
        // work from another thread has to push an SDL event.
        const int waitMs = m_InputHandler->isGenericEnabled() ? k_GenericDeviceWaitMs
            : clipboardBusy()                                 ? k_ClipboardWaitMs
                                                              : k_IdleWaitMs;
        if (SDL_WaitEventTimeout(&event, waitMs)) {
            // Empties the queue before the passthrough is polled, so a burst of events costs one
            // poll.
            do {
                if (!dispatchEvent(event)) {
                    return;
                }
            } while (SDL_PollEvent(&event));
        }
        pollPassthrough();

        // Runs at most every 16 ms with a budget of 1 ms, to keep Qt work from holding up the
        // stream. In a threaded stream the GUI thread runs its own event loop.
        if (!m_ThreadedExec && SDL_TICKS_PASSED(SDL_GetTicks(), m_NextQtPump)) {
            m_NextQtPump = SDL_GetTicks() + k_QtPumpIntervalMs;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, k_QtPumpBudgetMs);
        }
    }
}

void Session::quitPath()
{
    SDL_Window* window = m_Window.load();

    endPassthrough();

    m_InputHandler->setCaptureActive(false);
    SDL_EnableScreenSaver();
    SDL_SetHint(SDL_HINT_TIMER_RESOLUTION, "0");
    if (StreamUtils::isEglfsPlatform()) {
        onGuiThread([] { QGuiApplication::restoreOverrideCursor(); });
    }
    // The keys go up while the connection still stands; the clean-up task stops it later.
    m_InputHandler->raiseAllKeys();
    m_InputHandler.reset();

    // The decoder goes before the window it renders to, under the lock that rebuildDecoder also
    // takes.
    SDL_AtomicLock(&m_DecoderLock);
    delete m_VideoDecoder;
    m_VideoDecoder = nullptr;
    SDL_AtomicUnlock(&m_DecoderLock);

    m_SdlWindowWasMinimizedAtExit = !m_IsFullScreen && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
    // Cleared before the window is destroyed, so a later load() yields null and not a dead window.
    m_Window = nullptr;
    SDL_DestroyWindow(window);
    SDL_FreeSurface(m_IconSurface);
    m_IconSurface = nullptr;

    flushStaleEvents();
    SdlVideo::quitSubSystem();
    stopUsageTracking();
    stopMicrophone();
    // Kept last: the task may soon announce readyForDeletion, so no member should be touched after
    // this.
    startDeferredCleanup();
}

// Ends a launch at any stage once the input handler exists. The icon and window may still be null,
// which the calls below allow. No decoder is deleted, because the stream's first one is made in
// runLoop.
void Session::abortPath()
{
    stopMicrophone();
    m_InputHandler.reset();
    SDL_FreeSurface(m_IconSurface);
    m_IconSurface = nullptr;
    if (SDL_Window* window = m_Window.exchange(nullptr)) {
        SDL_DestroyWindow(window);
    }
    flushStaleEvents();
    SdlVideo::quitSubSystem();
    startDeferredCleanup();
}

void Session::startDeferredCleanup()
{
    // The pool deletes the task after run(), and its destructor frees the active-session slot, so
    // a task that never ran would block the next stream.
    QThreadPool::globalInstance()->start(new DeferredSessionCleanupTask(this));
}
