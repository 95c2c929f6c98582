#pragma once

#include "backend/nvapp.h"
#include "backend/nvcomputer.h"
#include "settings/streamingpreferences.h"
#include "streaming/audio/audioplayback.h"
#include "streaming/launchcheck.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/videodecoder.h"
#include "streaming/video/videosession.h"
#include "streaming/videoformats.h"

#include "Skarva.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSemaphore>
#include <QSize>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <SDL.h>

#include <atomic>
#include <functional>
#include <memory>

class CameraClient;
class NvHTTP;
class QWindow;
class RequestCancellation;
class SdlInputHandler;
class SessionPassthrough;

// One stream from launch to teardown, for one host record and one application.
//
// The stream screen hands it the display-matching result (setDisplayMatch), checks the setup
// (displaySetupCurrent) and calls exec, which returns when the stream has ended. exec runs
// execInternal (configuration, launch, window, SDL event loop, teardown) on the thread
// "Session Exec" under X11 and Wayland, else on the GUI thread while pumping Qt events; the
// connection start runs on that same thread when threaded, else on "Async Conn Start". The end
// is reported by a task on the global thread pool: sessionFinished, then readyForDeletion, after
// which the object deletes itself (later, on its own thread). From exec until then it is owned
// by C++, so a QML garbage collection cannot free it while its clean-up runs.
//
// At most one session streams at a time: s_ActiveSessionSemaphore is taken before the launch
// probes and given back by the clean-up task after it cleared s_ActiveSession. The protocol
// core's callbacks reach the session only through s_ActiveSession; they push SDL user events to
// the loop (controller feedback, quit) or try the decoder lock, and never touch SDL windows.
//
// Threads: construction and the invokables on the GUI thread; initialize, the connection start
// and everything of the loop on the loop thread; the static callbacks on the core's threads.
class Session : public QObject, public IVideoSession
{
    Q_OBJECT

public:
    using DecoderAvailability = ::DecoderAvailability;

    // SDL user-event codes of the stream loop.
    enum UserEventCode {
        UE_RENDER_FRAME = 0,            // the decoder asks for renderFrameOnMainThread
        UE_FLUSH_WINDOW_EVENTS = 100,   // barrier of flushWindowEvents
        UE_RUMBLE = 101,                // data2: low motor << 16 | high motor
        UE_RUMBLE_TRIGGERS = 102,       // data2: left << 16 | right
        UE_SET_MOTION_EVENT_STATE = 103,// data2: motion type << 16 | report rate in Hz
        UE_SET_CONTROLLER_LED = 104,    // data2: r << 16 | g << 8 | b
        UE_SET_ADAPTIVE_TRIGGERS = 105, // data2: a DualSenseOutputReport from SDL_malloc
        UE_CAMERA_STATE_CHANGED = 106,  // only wakes the loop for the camera notice
    };

    // A null preferences pointer means the process-wide preferences. The host record is not
    // owned; it must outlive the session (the host list keeps records for the process).
    Session(NvComputer* computer, const NvApp& app, StreamingPreferences* preferences = nullptr);
    ~Session() override;

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs the stream on the window's monitor; returns once the stream has ended (the clean-up
    // task may still run). Call once.
    Q_INVOKABLE void exec(QWindow* qtWindow);
    // Deletes a session that never ran, once control is back in the event loop: the screens
    // cannot reach QObject::deleteLater.
    Q_INVOKABLE void discard() { deleteLater(); }

    // Display matching: the host's target map, the mode the user chose, and whether the window
    // still stands where the choice was made.
    Q_INVOKABLE QVariantMap displayMatchTarget();
    Q_INVOKABLE void setDisplayMatch(int width, int height, int fps, const QString& deviceId,
                                     const QVariantMap& screenSnapshot);
    Q_INVOKABLE bool displaySetupCurrent(QWindow* window);

    // The session whose stream runs, or null.
    static Session* get() { return s_ActiveSession.load(); }

    // IVideoSession.
    Overlay::OverlayManager& getOverlayManager() override { return m_OverlayManager; }
    void flushWindowEvents() override;

    NvComputer* activeComputer() const { return m_Computer; }
    bool isVaapiDirectPresentationDisabled() override { return m_VaapiDirectPresentationFailed.load(); }
    void disableVaapiDirectPresentation() override { m_VaapiDirectPresentationFailed.store(true); }
    bool isVulkanDisabled() override { return m_VulkanFailed.load(); }
    void disableVulkan() override { m_VulkanFailed.store(true); }

    // Loop thread: used by the input handler's key combinations and gamepad code.
    void toggleFullscreen();
    void notifyMouseEmulationMode(bool enabled);
    // Any thread: the quit-and-exit combination asks for the application to end after the quit.
    void setShouldExitAfterQuit() { m_ShouldExitAfterQuit.store(true); }
    // Loop thread: the microphone combination mutes or unmutes the SonoBus microphone.
    void handleSonobusMicMuteToggleRequest();

    // Usage overlay (sessionusage.cpp). Any thread; the work runs on the session's thread.
    void handleUsageOverlayToggleRequest();
    void ensureUsageOverlayVisible(bool pin) override;
    // IVideoSession: the host whose streamed time is charged, empty without a host record.
    QString usageHostUuid() const override;

    // Loop thread: the paste combination offers its text here first and types it itself when
    // this returns false; notices go to the status overlay.
    bool pasteClipboardText(const QByteArray& utf8);
    void clipboardNotice(const QString& text);

    // Decoder choice. A failed chooseDecoder leaves decoder null.
    static bool chooseDecoder(StreamingPreferences::VideoDecoderSelection vds, SDL_Window* window, int videoFormat,
                              int width, int height, int frameRate, bool enableVsync, bool enableFramePacing,
                              bool testOnly, IVideoDecoder*& decoder);
    static DecoderAvailability getDecoderAvailability(SDL_Window* window, StreamingPreferences::VideoDecoderSelection vds,
                                                      int videoFormat, int width, int height, int frameRate);
    static void getDecoderInfo(SDL_Window* window, bool& isHardwareAccelerated, bool& isFullScreenOnly,
                               bool& isHdrSupported, QSize& maxResolution);

    // Makes the decoders that chooseDecoder initialises (tests); null restores FFmpegVideoDecoder.
    using DecoderFactory = std::function<IVideoDecoder*(bool testOnly)>;
    static void setDecoderFactory(DecoderFactory factory);
    // Runs on the clean-up's thread between clearing s_ActiveSession and waiting for the
    // termination callbacks (tests: a notice late for the teardown); null removes it.
    static void setTeardownHookForTesting(std::function<void()> hook);
    // Runs in a termination notice between counting itself as running and reading the active
    // session (tests: a notice held there while the teardown starts); null removes it.
    static void setTerminationNoticeHookForTesting(std::function<void()> hook);

    // The protocol callback tables this session hands to SkStartConnection.
    static CONNECTION_LISTENER_CALLBACKS connectionCallbacks();

    // Texts of the protocol callbacks: the error for a termination code (empty for a graceful
    // end; ports names the ports that may be blocked) and the connection-quality overlay text.
    static QString terminationMessage(int errorCode, const QString& ports);
    static QString poorConnectionText(int bitrateKbps);

    // The window size for a stream of streamWidth x streamHeight on a display whose usable area
    // is usable: the stream size, or, when the area is smaller, 80% of it (even) fitted to the
    // stream's aspect ratio.
    static QSize windowSizeFor(const SDL_Rect& usable, int streamWidth, int streamHeight);

    // The display mode for the stream window among the display's modes (see
    // updateOptimalWindowDisplayMode); the desktop mode when none fits.
    static SDL_DisplayMode chooseDisplayMode(const SDL_DisplayMode& desktop, const QList<SDL_DisplayMode>& modes,
                                             int videoWidth, int videoHeight, int fps);

    static std::atomic<Session*> s_ActiveSession;
    static QSemaphore s_ActiveSessionSemaphore;

signals:
    // The launch negotiated a camera channel (key: the stream's input key; the receiver wipes it).
    void cameraConfigured(QUrl endpoint, QSslCertificate certificate, QSslConfiguration identity, QByteArray key,
                          QByteArray id, int modes, int codecs);
    // The camera key combination.
    void cameraToggleRequested();
    void stageStarting(QString stage);
    void stageFailed(QString stage, int errorCode, QString failingPorts);
    void connectionStarted();
    void displayLaunchError(QString text);
    void displayLaunchWarning(QString text);
    void quitStarting();
    void sessionFinished(int portTestResult);
    void readyForDeletion();

private:
    friend class ExecThread;
    friend class AsyncConnectionStartThread;
    friend class DeferredSessionCleanupTask;

    // Configuration and launch checks.
    bool initialize();
    bool validateLaunch(SDL_Window* testWindow);
    bool populateDecoderProperties(SDL_Window* testWindow);
    bool getWindowDimensions(int& x, int& y, int& width, int& height);
    void emitLaunchWarning(const QString& text);
    void showLaunchWarnings();

    // Connection start.
    bool startConnectionAsync();
    bool clientDisplayCurrent();

    // Loop and teardown.
    void execInternal();
    void runLoop();
    bool openStreamWindow();
    bool verifyWindowPlacement();
    void quitPath();
    void abortPath();
    void startDeferredCleanup();
    void pumpQtEventsWhileWaiting(const std::function<bool()>& finished);
    static void flushStaleEvents();

    // Dispatch and decoder rebuild; false ends the loop.
    bool dispatchEvent(SDL_Event& event);
    bool handleWindowEvent(const SDL_WindowEvent& event);
    bool handleUserEvent(const SDL_UserEvent& event);
    bool rebuildDecoder();
    void updateOptimalWindowDisplayMode();

    void setStatusOverlay(bool shown, const char* text);

    // Usage accounting and overlay (sessionusage.cpp): start on the loop thread at stream
    // start, stop on the quit path; the rest on the session's thread.
    void startUsageTracking();
    void stopUsageTracking();
    void runOnSessionThread(std::function<void()> work);
    bool usageOverlayPendingOrShown() const;
    bool usageDataReady() const;
    void requestUsageOverlayDataRefresh(const char* reason);
    void maybeEnablePendingUsageOverlay();
    void handleUsageSessionContextReady(const QString& hostUuid);
    void scheduleUsageOverlayVerification(int attempt);
    void scheduleUsageOverlayRedundantRefresh(int attempt);

    // Clipboard and camera passthrough (sessionpassthroughhooks.cpp).
    void startCameraClient();
    void stopCameraClient();
    void negotiatePassthrough(const NvHTTP& http, const QString& clipboardSession, const QString& cameraSession,
                              int cameraModes, int cameraCodecs);
    void pollPassthrough();
    bool clipboardBusy() const;
    void notePassthroughInput(const SDL_Event& event);
    void cancelPassthrough();
    void endPassthrough();

    // SonoBus microphone (connection thread, then the loop's teardown).
    void startMicrophone();
    void stopMicrophone();

    // Protocol callbacks (Skarva's threads).
    static void clStageStarting(int stage);
    static void clStageFailed(int stage, int errorCode);
    static void clConnectionTerminated(int errorCode);
    static void clLogMessage(const char* format, ...);
    static void clRumble(unsigned short controllerNumber, unsigned short lowFreqMotor, unsigned short highFreqMotor);
    static void clConnectionStatusUpdate(int connectionStatus);
    static void clSetHdrMode(bool enabled);
    static void clRumbleTriggers(uint16_t controllerNumber, uint16_t leftTrigger, uint16_t rightTrigger);
    static void clSetMotionEventState(uint16_t controllerNumber, uint8_t motionType, uint16_t reportRateHz);
    static void clSetControllerLED(uint16_t controllerNumber, uint8_t r, uint8_t g, uint8_t b);
    static void clSetAdaptiveTriggers(uint16_t controllerNumber, uint8_t eventFlags, uint8_t typeLeft, uint8_t typeRight,
                                      uint8_t* left, uint8_t* right);
    static int drSetup(int videoFormat, int width, int height, int redrawRate, void* context, int drFlags);
    static int drSubmitDecodeUnit(PDECODE_UNIT du);
    static unsigned int testConnectivity(unsigned int portFlags);
    // Returns once no termination callback runs any more.
    static void waitForTerminationCallbacks();
    static QString portFlagsText(unsigned int portFlags);

    // Configuration.
    StreamingPreferences* m_Preferences;
    NvComputer* m_Computer;
    // The host record as exec found it: every thread of the stream reads this copy only.
    NvComputer m_Host;
    NvApp m_App;
    STREAM_CONFIGURATION m_StreamConfig {};
    DECODER_RENDERER_CALLBACKS m_VideoCallbacks {};
    AUDIO_RENDERER_CALLBACKS m_AudioCallbacks {};
    SupportedVideoFormatList m_SupportedVideoFormats;
    QStringList m_LaunchWarnings;

    // Display matching.
    int m_MatchedWidth = 0;
    int m_MatchedHeight = 0;
    int m_MatchedFps = 0;
    QString m_MatchedDisplayId;
    QVariantMap m_MatchedScreen;
    QVariantMap m_LocalDisplay;
    std::atomic<bool> m_DisplaySelectionChanged { false };
    std::atomic<bool> m_CheckingLocalDisplay { true };

    // Window and loop.
    std::atomic<SDL_Window*> m_Window { nullptr };
    SDL_Surface* m_IconSurface = nullptr;
    std::atomic<bool> m_IsFullScreen { true };
    Uint32 m_FullScreenFlag = SDL_WINDOW_FULLSCREEN;
    QPointer<QWindow> m_QtWindow;
    bool m_ExecCalled = false;
    bool m_QtWindowWasMaximized = false;
    bool m_QtWindowWasMinimized = false;
    std::atomic<bool> m_SdlWindowWasMinimizedAtExit { false };
    bool m_ThreadedExec = false;
    int m_FlushingWindowEventsRef = 0;
    std::atomic<int> m_MouseEmulationRefCount { 0 };
    std::unique_ptr<SdlInputHandler> m_InputHandler;
    int m_CurrentDisplayIndex = -1;
    bool m_CaptureOnFirstDecoder = false;
    bool m_CaptureOnFirstEnter = false;
    bool m_CheckFirstDecoderPlacement = true;
    Uint32 m_NextQtPump = 0;

    // Video.
    IVideoDecoder* m_VideoDecoder = nullptr;
    SDL_SpinLock m_DecoderLock = 0;
    std::atomic<bool> m_VaapiDirectPresentationFailed { false };
    std::atomic<bool> m_VulkanFailed { false };
    std::atomic<int> m_ActiveVideoFormat { 0 };
    std::atomic<int> m_ActiveVideoWidth { 0 };
    std::atomic<int> m_ActiveVideoHeight { 0 };
    std::atomic<int> m_ActiveVideoFrameRate { 0 };

    // Audio.
    AudioPlayback m_Audio;

    // Lifecycle.
    std::atomic<bool> m_UnexpectedTermination { true };
    // The host ended the stream with an error; survives the loop's start, which clears the
    // launch's own mark.
    std::atomic<bool> m_TerminatedWithError { false };
    // Set by the clean-up before sessionFinished; a termination callback still running after
    // that keeps its message to itself. Guarded by m_EndLock.
    QMutex m_EndLock;
    bool m_EndReported = false;
    std::atomic<bool> m_ShouldExitAfterQuit { false };
    std::atomic<bool> m_AsyncConnectionSuccess { false };
    std::atomic<int> m_PortTestResults { 0 };
    bool m_DeleteWhenExecReturns = false;
    bool m_ExecRunning = false;

    Overlay::OverlayManager m_OverlayManager;

    // Usage overlay; written on the session's thread except at stream start and end.
    std::atomic<bool> m_UsageActive { false };
    std::atomic<bool> m_UsageOverlayPinned { false };
    std::atomic<bool> m_PendingAutoUsageOverlay { false };
    std::atomic<bool> m_UsageWatchdogActive { false };
    std::atomic<bool> m_UsageOverlayForceReauth { false };

    // Clipboard and camera passthrough: the duties live on the loop thread, the camera client
    // on the thread of exec for the stream's length.
    std::shared_ptr<RequestCancellation> m_ClipboardCancellation;
    std::shared_ptr<RequestCancellation> m_CameraCancellation;
    std::unique_ptr<SessionPassthrough> m_Passthrough;
    std::unique_ptr<CameraClient> m_Camera;

    // SonoBus microphone.
    std::atomic<bool> m_SonobusActive { false };
    std::atomic<bool> m_SonobusMicMuted { false };
};
