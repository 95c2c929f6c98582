// Event dispatch of the stream loop, the decoder rebuild (which also makes the stream's first
// decoder), the display mode of the stream window, and the window operations that renderers
// and the input code call. Everything here runs on the loop thread.
#include "streaming/session.h"

#include "backend/displaymatch/localdisplay.h"
#include "streaming/input/input.h"
#include "streaming/streamutils.h"

#include <cmath>

namespace {

bool isFlushedWindowEvent(Uint8 event)
{
    return event == SDL_WINDOWEVENT_SHOWN || event == SDL_WINDOWEVENT_SIZE_CHANGED || event == SDL_WINDOWEVENT_DISPLAY_CHANGED;
}

uint16_t controllerOf(const SDL_UserEvent& event)
{
    return uint16_t(reinterpret_cast<uintptr_t>(event.data1));
}

// These events carry small values inside the pointer fields themselves, so data2 is not an address
// here. The adaptive trigger event is the exception: its data2 is a real pointer and the packed
// value goes unused.
uint32_t packedOf(const SDL_UserEvent& event)
{
    return uint32_t(reinterpret_cast<uintptr_t>(event.data2));
}

// An fps of zero or less gives false, which also guards the division. At 60 fps a 120 Hz mode
// passes (120 % 60 = 0) and a 144 Hz mode does not (remainder 24).
bool isMultipleOf(int refreshRate, int fps)
{
    return fps > 0 && refreshRate % fps == 0;
}

float aspectRatio(int width, int height)
{
    return height > 0 ? float(width) / float(height) : 0.0f;
}

} // namespace

// False ends runLoop and so leads to quitPath. It comes from the quit event or from a failed
// decoder rebuild, directly or by way of handleWindowEvent.
bool Session::dispatchEvent(SDL_Event& event)
{
    m_InputHandler->handleGenericDeviceEvent(event);
    notePassthroughInput(event);

    switch (event.type) {
    case SDL_QUIT:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Quit event received");
        return false;
    case SDL_WINDOWEVENT:
        return handleWindowEvent(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        m_InputHandler->handleKeyEvent(&event.key);
        break;
    case SDL_MOUSEMOTION:
        m_InputHandler->handleMouseMotionEvent(&event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        m_InputHandler->handleMouseButtonEvent(&event.button);
        break;
    case SDL_MOUSEWHEEL:
        m_InputHandler->handleMouseWheelEvent(&event.wheel);
        break;
    case SDL_JOYDEVICEADDED:
        m_InputHandler->handleJoystickArrivalEvent(&event.jdevice);
        break;
    case SDL_JOYBATTERYUPDATED:
        m_InputHandler->handleJoystickBatteryEvent(&event.jbattery);
        break;
    case SDL_CONTROLLERAXISMOTION:
        m_InputHandler->handleControllerAxisEvent(&event.caxis);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        m_InputHandler->handleControllerButtonEvent(&event.cbutton);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        m_InputHandler->handleControllerDeviceEvent(&event.cdevice);
        break;
    case SDL_CONTROLLERTOUCHPADDOWN:
    case SDL_CONTROLLERTOUCHPADMOTION:
    case SDL_CONTROLLERTOUCHPADUP:
        m_InputHandler->handleControllerTouchpadEvent(&event.ctouchpad);
        break;
    case SDL_CONTROLLERSENSORUPDATE:
        m_InputHandler->handleControllerSensorEvent(&event.csensor);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        m_InputHandler->handleTouchFingerEvent(&event.tfinger);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Recreating renderer by internal request: %d", event.type);
        return rebuildDecoder();
    case SDL_USEREVENT:
        return handleUserEvent(event.user);
    default:
        break;
    }
    return true;
}

// Works in stages: focus and capture first, then the flush filter, then an attempt to let the
// current decoder adapt, and a rebuild when it cannot.
bool Session::handleWindowEvent(const SDL_WindowEvent& event)
{
    SDL_Window* window = m_Window.load();
    if (event.windowID != SDL_GetWindowID(window)) {
        return true;
    }

    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (m_Preferences->muteOnFocusLoss) {
            m_Audio.setMuted(false);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (m_Preferences->muteOnFocusLoss) {
            m_Audio.setMuted(true);
        }
        m_InputHandler->notifyFocusLost();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        m_InputHandler->notifyMouseLeave();
        break;
    case SDL_WINDOWEVENT_ENTER:
        // openStreamWindow sets this flag under Wayland. It is cleared on first use, so later
        // entries do not capture the pointer again after the user has released it.
        if (m_CaptureOnFirstEnter) {
            m_CaptureOnFirstEnter = false;
            m_InputHandler->setCaptureActive(true);
        }
        break;
    default:
        break;
    }

    if (!isFlushedWindowEvent(event.event)) {
        return true;
    }
    // The SHOWN event that verifyWindowPlacement leaves in the queue builds the first decoder,
    // unless a size or display event did so before it. Once a decoder exists, showing the window
    // needs no work.
    if (event.event == SDL_WINDOWEVENT_SHOWN && m_VideoDecoder != nullptr) {
        return true;
    }
    // While a barrier is queued, these events describe a state older than the flush. Acting on
    // them after a rebuild would only rebuild again.
    if (m_FlushingWindowEventsRef > 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Dropping window event during flush: %d (%d %d)", event.event, event.data1,
                    event.data2);
        return true;
    }

    if (m_VideoDecoder != nullptr) {
        WINDOW_STATE_CHANGE_INFO info;
        SDL_zero(info);
        info.window = window;
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            info.stateChangeFlags |= WINDOW_CHANGE_SIZE;
            info.width = event.data1;
            info.height = event.data2;
        }
        const int displayIndex = SDL_GetWindowDisplayIndex(window);
        bool adapted = true;
        if (displayIndex != m_CurrentDisplayIndex) {
            info.stateChangeFlags |= WINDOW_CHANGE_DISPLAY;
            info.displayIndex = displayIndex;
            SDL_DisplayMode oldMode, newMode;
            // Displays with equal refresh rates let the decoder adapt. A move from 60 to 144 Hz,
            // or a mode that cannot be read, forces a new one.
            if (SDL_GetCurrentDisplayMode(m_CurrentDisplayIndex, &oldMode) != 0 ||
                SDL_GetCurrentDisplayMode(displayIndex, &newMode) != 0 || oldMode.refresh_rate != newMode.refresh_rate) {
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Forcing renderer recreation due to refresh rate change between displays");
                adapted = false;
            }
        }
        // The display index is stored only after the decoder accepted the change. On a refusal the
        // old index stays, so rebuildDecoder still sees the move and sets the display mode itself.
        if (adapted && m_VideoDecoder->notifyWindowChanged(&info)) {
            if (info.stateChangeFlags & WINDOW_CHANGE_DISPLAY) {
                updateOptimalWindowDisplayMode();
                m_CurrentDisplayIndex = displayIndex;
            }
            return true;
        }
    }

    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Recreating renderer for window event: %d (%d %d)", event.event, event.data1,
                event.data2);
    return rebuildDecoder();
}

bool Session::handleUserEvent(const SDL_UserEvent& event)
{
    const uint32_t packed = packedOf(event);
    switch (event.code) {
    case UE_RENDER_FRAME:
        if (m_VideoDecoder != nullptr) {
            m_VideoDecoder->renderFrameOnMainThread();
        }
        break;
    case UE_FLUSH_WINDOW_EVENTS:
        // The barrier from flushWindowEvents has come out, so the events queued ahead of it are
        // done with. It is a count because several flushes can be pending at once.
        m_FlushingWindowEventsRef--;
        break;
    case UE_RUMBLE:
        // Two 16-bit values share one word: 0x80004000 gives 0x8000 and 0x4000.
        m_InputHandler->rumble(controllerOf(event), uint16_t(packed >> 16), uint16_t(packed & 0xFFFF));
        break;
    case UE_RUMBLE_TRIGGERS:
        m_InputHandler->rumbleTriggers(controllerOf(event), uint16_t(packed >> 16), uint16_t(packed & 0xFFFF));
        break;
    case UE_SET_MOTION_EVENT_STATE:
        m_InputHandler->setMotionEventState(controllerOf(event), uint8_t(packed >> 16), uint16_t(packed & 0xFFFF));
        break;
    case UE_SET_CONTROLLER_LED:
        // Three bytes, high to low: 0x00FF8000 gives 255, 128 and 0.
        m_InputHandler->setControllerLED(controllerOf(event), uint8_t(packed >> 16), uint8_t(packed >> 8), uint8_t(packed));
        break;
    case UE_SET_ADAPTIVE_TRIGGERS:
        // The report lives on SDL's heap; flushStaleEvents frees those that were never dispatched.
        m_InputHandler->setAdaptiveTriggers(controllerOf(event), static_cast<DualSenseOutputReport*>(event.data2));
        break;
    case UE_CAMERA_STATE_CHANGED:
        // The notice itself is taken by the poll after this batch.
        break;
    default:
        break;
    }
    return true;
}

bool Session::rebuildDecoder()
{
    SDL_Window* window = m_Window.load();
    // Held across the whole swap, so a thread that takes this lock does not meet a half-replaced
    // decoder. Each exit has to unlock, and the error paths do so before emitting, which keeps
    // slots from running under a spin lock.
    SDL_AtomicLock(&m_DecoderLock);

    delete m_VideoDecoder;
    m_VideoDecoder = nullptr;
    flushWindowEvents();

    const int displayIndex = SDL_GetWindowDisplayIndex(window);
    // Window events ahead of the barrier are dropped, so this comparison is what catches a move to
    // another display.
    if (displayIndex != m_CurrentDisplayIndex) {
        m_CurrentDisplayIndex = displayIndex;
        updateOptimalWindowDisplayMode();
    }

    // Resets queued meanwhile are answered by this rebuild.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_RENDER_DEVICE_RESET);
    SDL_FlushEvent(SDL_RENDER_TARGETS_RESET);

    bool enableVsync = m_Preferences->enableVsync;
    bool enableFramePacing = m_Preferences->enableVsync && m_Preferences->framePacing;
    // The slack of 5 Hz keeps V-sync for rates reported slightly low: 59 Hz at 60 fps tests 64 <
    // 60, which is false. With 60 Hz at 120 fps, 65 < 120 holds and both V-sync and pacing go off.
    if (StreamUtils::getDisplayRefreshRate(window) + 5 < m_StreamConfig.fps) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Disabling V-sync because refresh rate limit exceeded");
        enableVsync = false;
        enableFramePacing = false;
    }

    if (!chooseDecoder(m_Preferences->videoDecoderSelection, window, m_ActiveVideoFormat, m_ActiveVideoWidth,
                       m_ActiveVideoHeight, m_ActiveVideoFrameRate, enableVsync, enableFramePacing, false, m_VideoDecoder)) {
        SDL_AtomicUnlock(&m_DecoderLock);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to recreate decoder after reset");
        emit displayLaunchError(tr("Unable to initialize video decoder. Please check your streaming settings and try again."));
        return false;
    }

    if (m_VulkanFailed && m_Preferences->enableHdr && (m_ActiveVideoFormat & VIDEO_FORMAT_GROUP_10BIT) != 0 &&
        !m_VideoDecoder->isHdrSupported()) {
        SDL_AtomicUnlock(&m_DecoderLock);
        emit displayLaunchError(tr("Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format."));
        return false;
    }

    // Checked until it has passed once. After that the user may move the window to another monitor
    // without ending the stream.
    if (m_CheckFirstDecoderPlacement) {
        if (!LocalDisplay::windowMatches(window, m_LocalDisplay)) {
            SDL_AtomicUnlock(&m_DecoderLock);
            emit displayLaunchError(tr("The decoder window opened on a different monitor. Retry display setup on your chosen monitor."));
            return false;
        }
        m_CheckFirstDecoderPlacement = false;
    }

    if (m_CaptureOnFirstDecoder) {
        m_CaptureOnFirstDecoder = false;
        m_InputHandler->setCaptureActive(true);
    }
    // A new decoder has no reference frames and needs an IDR frame to start from. The HDR state
    // went with the old decoder, so it is given again.
    SkRequestIdrFrame();
    m_VideoDecoder->setHdrMode(SkGetCurrentHostDisplayHdrMode());
    m_InputHandler->updatePointerRegionLock();
    SDL_AtomicUnlock(&m_DecoderLock);
    return true;
}

// Pumping first brings pending system events into SDL's queue ahead of the marker pushed below.
// handleWindowEvent then skips size, display and show events until the marker comes out. Focus
// events still get through, which emptying the queue would prevent.
void Session::flushWindowEvents()
{
    SDL_PumpEvents();
    m_FlushingWindowEventsRef++;

    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_USEREVENT;
    event.user.timestamp = SDL_GetTicks();
    event.user.code = UE_FLUSH_WINDOW_EVENTS;
    SDL_PushEvent(&event);
}

void Session::toggleFullscreen()
{
    SDL_Window* window = m_Window.load();
    if (window == nullptr) {
        return;
    }
    const bool fullScreen = (SDL_GetWindowFlags(window) & m_FullScreenFlag) != 0;
    SDL_SetWindowFullscreen(window, fullScreen ? 0 : m_FullScreenFlag);
    if (m_InputHandler) {
        m_InputHandler->updateKeyboardGrabState();
        m_InputHandler->updatePointerRegionLock();
    }
}

// Counted, so with two gamepads in mouse mode the first one to leave takes the count from 2 to 1
// and the overlay stays.
void Session::notifyMouseEmulationMode(bool enabled)
{
    const int count = m_MouseEmulationRefCount += enabled ? 1 : -1;
    if (count > 0) {
        setStatusOverlay(true, tr("Gamepad mouse mode active\nLong press Start to deactivate").toUtf8().constData());
    }
    else {
        setStatusOverlay(false, nullptr);
    }
}

// The first pass keeps the desktop resolution and takes the highest refresh rate that is a
// multiple of fps: a 2560x1440 desktop with 60, 120 and 144 Hz gives 120 Hz at 60 fps. The second
// pass accepts other resolutions that hold the whole video.
SDL_DisplayMode Session::chooseDisplayMode(const SDL_DisplayMode& desktop, const QList<SDL_DisplayMode>& modes, int videoWidth,
                                           int videoHeight, int fps)
{
    bool found = false;
    SDL_DisplayMode best = desktop;

    for (const SDL_DisplayMode& mode : modes) {
        if (mode.w == desktop.w && mode.h == desktop.h && isMultipleOf(mode.refresh_rate, fps)) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Found display mode with desktop resolution: %dx%dx%d", mode.w, mode.h,
                        mode.refresh_rate);
            if (!found || mode.refresh_rate > best.refresh_rate) {
                best = mode;
                found = true;
            }
        }
    }

    if (!found) {
        const float videoAspect = aspectRatio(videoWidth, videoHeight);
        for (const SDL_DisplayMode& mode : modes) {
            if (mode.w < videoWidth || mode.h < videoHeight || !isMultipleOf(mode.refresh_rate, fps)) {
                continue;
            }
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Found display mode with video resolution: %dx%dx%d", mode.w, mode.h,
                        mode.refresh_rate);
            // A later mode must be no worse in both refresh rate and aspect ratio. For 1920x1080
            // video, 1920x1080 at 60 Hz is not displaced by 2560x1080 at 120 Hz, whose ratio of
            // 2.37 is further from 1.78.
            if (!found || (mode.refresh_rate >= best.refresh_rate &&
                           std::fabs(aspectRatio(mode.w, mode.h) - videoAspect) <= std::fabs(aspectRatio(best.w, best.h) - videoAspect))) {
                best = mode;
                found = true;
            }
        }
    }

    if (!found) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No matching display mode found; using desktop mode");
        best = desktop;
    }
    return best;
}

void Session::updateOptimalWindowDisplayMode()
{
    SDL_Window* window = m_Window.load();
    const int displayIndex = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(displayIndex, &desktop) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDesktopDisplayMode() failed: %s", SDL_GetError());
        return;
    }
    // A desktop smaller than the video may be running scaled down, so the native mode is tried as
    // the base. If it cannot be read, the desktop mode stays.
    if (desktop.w < m_ActiveVideoWidth || desktop.h < m_ActiveVideoHeight) {
        SDL_DisplayMode native;
        SDL_Rect safeArea;
        if (StreamUtils::getNativeDesktopMode(displayIndex, &native, &safeArea)) {
            desktop = native;
        }
    }

    QList<SDL_DisplayMode> modes;
    const int count = SDL_GetNumDisplayModes(displayIndex);
    for (int i = 0; i < count; i++) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(displayIndex, i, &mode) == 0) {
            modes.append(mode);
        }
    }

    const SDL_DisplayMode best = chooseDisplayMode(desktop, modes, m_ActiveVideoWidth, m_ActiveVideoHeight, m_StreamConfig.fps);
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit and one more, so this
    // is true for exclusive fullscreen alone. Only the log depends on it.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Chosen best display mode: %dx%dx%d", best.w, best.h, best.refresh_rate);
    }
    SDL_SetWindowDisplayMode(window, &best);
}
