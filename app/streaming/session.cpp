/*
 * Prepares a streaming session up to the point where it can connect: it picks the window size,
 * fills the stream configuration, probes decoders and collects warnings for the user. initialize()
 * drives this in a fixed order, from the display and a hidden test window over the format order
 * and the launch checks to the decoder properties. The steps share m_StreamConfig and
 * m_SupportedVideoFormats, which validateLaunch may change before populateDecoderProperties reads
 * them. The constructor and destructor handle the object's deferred deletion and its entry as the
 * active session.
 */
#include "streaming/session.h"

#include "backend/displaymatch/localdisplay.h"
#include "backend/nvhttp.h"
#include "passthrough/cameraclient.h"
#include "passthrough/sessionpassthrough.h"
#include "sdlvideo.h"
#include "streaming/input/input.h"
#include "streaming/streamutils.h"
#include "wmutils.h"

#include <QCoreApplication>
#include <QThread>

#include <openssl/rand.h>

std::atomic<Session*> Session::s_ActiveSession { nullptr };
// Starts with a single permit, so at most one holder can have it at a time.
QSemaphore Session::s_ActiveSessionSemaphore(1);

namespace {

// Each warning stays up for 3500 ms, waited out in slices of 5 ms so that the event loop can be
// served in between.
constexpr int k_LaunchWarningMs = 3500;
constexpr int k_LaunchWarningSliceMs = 5;

// Maps the preference to the streaming library's layout constant. Stereo and any value outside the
// listed cases end at the last return.
int audioConfigurationFor(StreamingPreferences::AudioConfig config)
{
    switch (config) {
    case StreamingPreferences::AC_51_SURROUND:
        return AUDIO_CONFIG_SURROUND_51;
    case StreamingPreferences::AC_71_SURROUND:
        return AUDIO_CONFIG_SURROUND_71;
    case StreamingPreferences::AC_STEREO:
        break;
    }
    return AUDIO_CONFIG_STEREO;
}

// An unset or non-numeric variable also yields 0, so the caller has to look at the flag to tell an
// override of 0 from no override.
int overrideFromEnvironment(const char* name, bool* set)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    *set = ok;
    return value;
}

} // namespace

// Falls back to the shared preferences when none are passed. The passthrough object is built from
// m_Preferences and m_ClipboardCancellation, so the class must declare both before it: members are
// initialised in the order of declaration, not of this list.
Session::Session(NvComputer* computer, const NvApp& app, StreamingPreferences* preferences)
    : m_Preferences(preferences != nullptr ? preferences : StreamingPreferences::get()),
      m_Computer(computer),
      m_App(app),
      m_ClipboardCancellation(std::make_shared<RequestCancellation>()),
      m_CameraCancellation(std::make_shared<RequestCancellation>()),
      m_Passthrough(std::make_unique<SessionPassthrough>(*m_Preferences, &m_OverlayManager, m_ClipboardCancellation))
{
    // Windowed mode counts only where a desktop environment runs; without one the session is full
    // screen whatever the preference says.
    m_IsFullScreen = !(m_Preferences->windowMode == StreamingPreferences::WM_WINDOWED &&
                       WMUtils::isRunningDesktopEnvironment());

    // Queued behind every signal of the clean-up task, so the stream screen has dropped its
    // reference before the object goes.
    connect(this, &Session::readyForDeletion, this, [this] {
        // While m_ExecRunning is set, the object is still in use further up, so the request is
        // merely noted for later.
        if (m_ExecRunning) {
            m_DeleteWhenExecReturns = true;
        }
        else {
            deleteLater();
        }
    }, Qt::QueuedConnection);
}

Session::~Session()
{
    // compare_exchange_strong needs a variable it can overwrite, which this is not. The pointer is
    // cleared only if it still names this session, so another session registered since then keeps
    // its entry.
    Session* self = this;
    s_ActiveSession.compare_exchange_strong(self, nullptr);
}

// Despite the name nothing is emitted here: the text is queued until showLaunchWarnings() displays
// it.
void Session::emitLaunchWarning(const QString& text)
{
    m_LaunchWarnings.append(text);
}

// Keeps the stream size if it fits the usable area in both directions, and otherwise scales it
// into a box of 80 percent of that area. A 1920x1080 stream on a usable 1920x1040 fails on height
// alone and gets a box of 1536x832.
QSize Session::windowSizeFor(const SDL_Rect& usable, int streamWidth, int streamHeight)
{
    if (usable.w >= streamWidth && usable.h >= streamHeight) {
        return QSize(streamWidth, streamHeight);
    }
    SDL_Rect src = { 0, 0, streamWidth, streamHeight };
    // Clearing the lowest bit makes both sides of the box even.
    SDL_Rect dst = { 0, 0, int(usable.w * 0.8) & ~1, int(usable.h * 0.8) & ~1 };
    StreamUtils::scaleSourceToDestinationSurface(&src, &dst);
    return QSize(dst.w, dst.h);
}

// Finds the display to use and derives the window's size and position from it. An existing window
// decides the display, otherwise the chosen local display does. On false the caller must not use
// the outputs, which may be unset. The size comes from m_StreamConfig, so width and height have to
// be filled in before the call.
bool Session::getWindowDimensions(int& x, int& y, int& width, int& height)
{
    SDL_Window* window = m_Window.load();
    const int displayIndex = window != nullptr ? SDL_GetWindowDisplayIndex(window) : LocalDisplay::resolve(m_LocalDisplay);
    if (displayIndex < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Selected local display cannot be resolved; refusing primary-display fallback");
        return false;
    }

    SDL_Rect usable;
    // The usable bounds leave out areas the system reserves, such as a task bar, so a stream of
    // exactly the monitor's size may still be scaled down.
    if (SDL_GetDisplayUsableBounds(displayIndex, &usable) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDisplayUsableBounds() failed: %s", SDL_GetError());
        return false;
    }
    if (usable.w <= 0 || usable.h <= 0) {
        return false;
    }

    const QSize size = windowSizeFor(usable, m_StreamConfig.width, m_StreamConfig.height);
    width = size.width();
    height = size.height();
    // This is SDL's marker for centring on the given display, not a coordinate, and goes to
    // SDL_CreateWindow as it is.
    x = y = int(SDL_WINDOWPOS_CENTERED_DISPLAY(displayIndex));
    return width > 0 && height > 0;
}

// Runs the whole preparation and returns false if any step fails. Once the video subsystem is up,
// every failing return has to release it again, and the test window too if it exists. On success
// the subsystem stays initialised for the stream.
bool Session::initialize()
{
    if (SdlVideo::initSubSystem() != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_VIDEO) failed: %s", SDL_GetError());
        return false;
    }

    SkInitializeStreamConfiguration(&m_StreamConfig);
    // A matched value above 0 wins over the preference. The size is set this early because
    // getWindowDimensions() reads it.
    m_StreamConfig.width = m_MatchedWidth > 0 ? m_MatchedWidth : m_Preferences->width;
    m_StreamConfig.height = m_MatchedHeight > 0 ? m_MatchedHeight : m_Preferences->height;

    int x = 0, y = 0, width = 0, height = 0;
    if (!getWindowDimensions(x, y, width, height)) {
        emit displayLaunchError(tr("The selected local monitor changed or is unavailable. Start again on the monitor you want to use."));
        SdlVideo::quitSubSystem();
        return false;
    }

    // The decoder probes need a window to work with, and it stays hidden. If the platform flags
    // make creation fail, a second try without them still allows probing.
    SDL_Window* testWindow = SDL_CreateWindow("", x, y, width, height, SDL_WINDOW_HIDDEN | StreamUtils::getPlatformWindowFlags());
    if (testWindow == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to create test window with platform flags: %s", SDL_GetError());
        testWindow = SDL_CreateWindow("", x, y, width, height, SDL_WINDOW_HIDDEN);
        if (testWindow == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to create window for hardware decode test: %s", SDL_GetError());
            SdlVideo::quitSubSystem();
            return false;
        }
    }

    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Server GPU: %s", qUtf8Printable(m_Host.gpuModel));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Server GFE version: %s", qUtf8Printable(m_Host.gfeVersion));

    SkInitializeVideoCallbacks(&m_VideoCallbacks);
    m_VideoCallbacks.setup = drSetup;
    // Provisional: populateDecoderProperties() sets it again once the decoder's capabilities are
    // known.
    m_VideoCallbacks.submitDecodeUnit = drSubmitDecodeUnit;

    m_StreamConfig.fps = m_MatchedFps > 0 ? m_MatchedFps : m_Preferences->fps;
    m_StreamConfig.bitrate = m_Preferences->bitrateKbps;
    // A default bitrate follows the matched mode; one the user chose stays.
    if (m_MatchedWidth > 0 &&
        m_StreamConfig.bitrate == StreamingPreferences::getDefaultBitrate(m_Preferences->width, m_Preferences->height,
                                                                          m_Preferences->fps, m_Preferences->enableYUV444)) {
        // The test above compares with the default for the preferred mode, while this computes the
        // one for the matched mode. A user who picked exactly the default value by hand is
        // therefore treated as not having chosen.
        m_StreamConfig.bitrate = StreamingPreferences::getDefaultBitrate(m_StreamConfig.width, m_StreamConfig.height,
                                                                         m_StreamConfig.fps, m_Preferences->enableYUV444);
    }
    // Full encryption needs both fast AES and more than two CPUs. A dual-core machine gets audio
    // encryption alone, even with fast AES.
    m_StreamConfig.encryptionFlags = StreamUtils::hasFastAes() && SDL_GetCPUCount() > 2 ? int(ENCRYPT_STREAM_ALL) : ENCRYPT_STREAM_AUDIO;
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Video bitrate: %d kbps", m_StreamConfig.bitrate);

    RAND_bytes(m_StreamConfig.remoteInputAesKey, sizeof(m_StreamConfig.remoteInputAesKey));
    RAND_bytes(m_StreamConfig.remoteInputAesIv, 4);

    m_StreamConfig.audioConfiguration = audioConfigurationFor(m_Preferences->audioConfig);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio channel count: %d",
                CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(m_StreamConfig.audioConfiguration));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio channel mask: %X",
                CHANNEL_MASK_FROM_AUDIO_CONFIGURATION(m_StreamConfig.audioConfiguration));

    // Only the fields that orderVideoFormats() reads are filled in. The host's capabilities come
    // into play later, in validateLaunch().
    LaunchCheck order;
    order.vds = m_Preferences->videoDecoderSelection;
    order.vcc = m_Preferences->videoCodecConfig;
    order.enableHdr = m_Preferences->enableHdr;
    order.enableYUV444 = m_Preferences->enableYUV444;
    order.width = m_StreamConfig.width;
    order.height = m_StreamConfig.height;
    const int fps = m_StreamConfig.fps;
    // The lambda holds a plain pointer to the test window, so it may be called only while that
    // window exists.
    order.availability = [testWindow, fps](StreamingPreferences::VideoDecoderSelection vds, int format, int w, int h) {
        return getDecoderAvailability(testWindow, vds, format, w, h, fps);
    };
    m_SupportedVideoFormats = orderVideoFormats(order);

    // Exclusive full screen is used when the user asked for it or when no desktop environment
    // runs; otherwise the window takes over the desktop's current mode.
    m_FullScreenFlag = m_Preferences->windowMode != StreamingPreferences::WM_FULLSCREEN && WMUtils::isRunningDesktopEnvironment()
        ? SDL_WINDOW_FULLSCREEN_DESKTOP
        : SDL_WINDOW_FULLSCREEN;

    // Must come before the audio callbacks and the decoder set-up, as it may change the layout,
    // the size and the format list. On refusal it has already sent the error to the user.
    if (!validateLaunch(testWindow)) {
        SDL_DestroyWindow(testWindow);
        SdlVideo::quitSubSystem();
        return false;
    }
    // Probed for the layout the checks settled on: a surround layout they fell back from may
    // have no renderer at all.
    m_AudioCallbacks = AudioPlayback::callbacks(m_StreamConfig.audioConfiguration);

    // Takes the front entry alone. The list cannot be empty here, because checkLaunch() adds H.264
    // to an empty one before it accepts.
    m_StreamConfig.supportedVideoFormats = m_SupportedVideoFormats.first();
    // The result is kept so that the window is destroyed on both outcomes, and not before the
    // decoder is done with it.
    const bool decoderReady = populateDecoderProperties(testWindow);
    SDL_DestroyWindow(testWindow);
    if (!decoderReady) {
        SdlVideo::quitSubSystem();
        return false;
    }

    if (m_Preferences->configurationWarnings) {
        showLaunchWarnings();
    }
    return true;
}

// Copies the host's data, the preferences and the stream values into a LaunchCheck, runs the
// checks on that copy and writes the outcome back only if the launch is accepted. After a refusal
// the session's formats, size and audio layout are unchanged.
bool Session::validateLaunch(SDL_Window* testWindow)
{
    LaunchCheck check;
    check.hostName = m_Host.name;
    check.isSupportedServerVersion = m_Host.isSupportedServerVersion;
    check.serverCodecModeSupport = m_Host.serverCodecModeSupport;
    check.maxLumaPixelsHEVC = m_Host.maxLumaPixelsHEVC;
    check.gfeVersion = m_Host.gfeVersion;
    check.isNvidiaServerSoftware = m_Host.isNvidiaServerSoftware;
    check.isAppCollectorGame = m_App.isAppCollectorGame;
    check.absoluteMouseMode = m_Preferences->absoluteMouseMode;
    check.vds = m_Preferences->videoDecoderSelection;
    check.vcc = m_Preferences->videoCodecConfig;
    check.enableHdr = m_Preferences->enableHdr;
    check.enableYUV444 = m_Preferences->enableYUV444;
    check.genericJoystick = m_Preferences->genericJoystick;
    const int fps = m_StreamConfig.fps;
    check.availability = [testWindow, fps](StreamingPreferences::VideoDecoderSelection vds, int format, int w, int h) {
        return getDecoderAvailability(testWindow, vds, format, w, h, fps);
    };
    check.testAudio = &AudioPlayback::testAudio;
    check.unmappedGamepads = &SdlInputHandler::getUnmappedGamepads;
    check.formats = m_SupportedVideoFormats;
    check.width = m_StreamConfig.width;
    check.height = m_StreamConfig.height;
    check.audioConfiguration = m_StreamConfig.audioConfiguration;

    const bool accepted = checkLaunch(check);
    // Queued before the result is looked at, so warnings found ahead of a refusal are kept as
    // well.
    for (const QString& warning : std::as_const(check.warnings)) {
        emitLaunchWarning(warning);
    }
    if (!accepted) {
        emit displayLaunchError(check.error);
        return false;
    }
    m_SupportedVideoFormats = check.formats;
    m_StreamConfig.width = check.width;
    m_StreamConfig.height = check.height;
    m_StreamConfig.audioConfiguration = check.audioConfiguration;
    return true;
}

// Creates a decoder for the front format at the final size and reads from it what the stream
// set-up needs. The instance belongs to this method, which deletes it after the last query.
// Without a decoder it returns false, and the caller cleans up.
bool Session::populateDecoderProperties(SDL_Window* testWindow)
{
    IVideoDecoder* decoder = nullptr;
    if (!chooseDecoder(m_Preferences->videoDecoderSelection, testWindow, m_SupportedVideoFormats.first(), m_StreamConfig.width,
                       m_StreamConfig.height, m_StreamConfig.fps, false, false, true, decoder)) {
        return false;
    }

    m_VideoCallbacks.capabilities = decoder->getDecoderCapabilities();
    // A pull renderer takes its units itself.
    m_VideoCallbacks.submitDecodeUnit = (m_VideoCallbacks.capabilities & CAPABILITY_PULL_RENDERER) ? nullptr : drSubmitDecodeUnit;

    bool overridden = false;
    const int colorSpace = overrideFromEnvironment("COLOR_SPACE_OVERRIDE", &overridden);
    // The flag is written afresh by each call, so the colour range below can reuse it without a
    // reset.
    if (overridden) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using colorspace override: %d", colorSpace);
        m_StreamConfig.colorSpace = colorSpace;
    }
    else {
        m_StreamConfig.colorSpace = decoder->getDecoderColorspace();
    }
    const int colorRange = overrideFromEnvironment("COLOR_RANGE_OVERRIDE", &overridden);
    if (overridden) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using color range override: %d", colorRange);
        m_StreamConfig.colorRange = colorRange;
    }
    else {
        m_StreamConfig.colorRange = decoder->getDecoderColorRange();
    }

    // Can only switch full screen on, overriding the constructor's choice; a decoder without this
    // need leaves that choice alone.
    if (decoder->isAlwaysFullScreen()) {
        m_IsFullScreen = true;
    }
    delete decoder;
    return true;
}

// Shows the queued warnings one after another and blocks the caller meanwhile, so two warnings
// hold up the launch for about seven seconds.
void Session::showLaunchWarnings()
{
    for (const QString& warning : std::as_const(m_LaunchWarnings)) {
        emit displayLaunchWarning(warning);
        // Long enough for the stream screen's tool tip; a GUI-thread loop keeps serving Qt.
        const Uint32 end = SDL_GetTicks() + k_LaunchWarningMs;
        // The macro compares by signed difference, so the wait also ends correctly when the 32-bit
        // tick counter wraps around.
        while (!SDL_TICKS_PASSED(SDL_GetTicks(), end)) {
            SDL_Delay(k_LaunchWarningSliceMs);
            // Without a separate exec thread this loop holds up the GUI thread, and the warning
            // would not be painted unless events are processed here. User input is left out, so
            // clicks and keys wait until the loop is over.
            if (!m_ThreadedExec) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                QCoreApplication::sendPostedEvents();
            }
        }
    }
}
