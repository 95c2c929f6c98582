/*
 * Runs the local side of a stream's input: it prepares SDL's joystick and controller subsystems,
 * holds mouse and keyboard capture, carries out the special key combos and passes generic devices
 * between SDL and the host. Capture is the state most methods share: setCaptureActive() changes
 * it, and the keyboard grab is then worked out from it, the window's flags and the system key
 * setting. Keys held on the host are tracked so that they can be released when focus or capture
 * goes. Timer callbacks reach a handler through TimerScope, which looks it up in a locked set that
 * the constructor joins last and the destructor leaves first.
 */
#include "streaming/input/input.h"

#include "settings/mappingmanager.h"
#include "streaming/session.h"
#include "streaming/streamutils.h"
#include "wmutils.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <set>

namespace {

// The longest clipboard text pasted, as for the host's clipboard channel.
constexpr qsizetype k_MaxPasteBytes = 1048576;
// Only marked for translation here; pasteClipboardText() looks it up at run time, and its context
// has to stay "Session" in both places.
const char k_PasteTooLarge[] = QT_TRANSLATE_NOOP("Session", "Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.");

// Held by a TimerScope as long as that object lives. The mutex isn't recursive, so a thread inside
// one scope must not open a second or destroy a handler.
std::mutex s_TimerLock;
// Handlers whose timers may still fire; guarded by s_TimerLock.
std::set<SdlInputHandler*> s_LiveHandlers;

// An unset hint gives a null QString, so the result can be appended or stored without a check.
QString hintValue(const char* name)
{
    const char* value = SDL_GetHint(name);
    return value != nullptr ? QString::fromUtf8(value) : QString();
}

} // namespace

// The pointer is merely compared with the live set, so a timer that outlived its handler gets
// nullptr and touches no freed memory. The lock then keeps a handler that was found from being
// destroyed, because its destructor needs the same lock.
SdlInputHandler::TimerScope::TimerScope(void* handler) : m_Lock(s_TimerLock)
{
    const auto it = s_LiveHandlers.find(static_cast<SdlInputHandler*>(handler));
    m_Handler = it != s_LiveHandlers.end() ? *it : nullptr;
}

// For timers that were given a gamepad slot instead of the handler. The owner is the handler whose
// slot array encloses the address: with an array of 400 bytes at 1000, addresses 1000 to 1399
// match. The slot itself isn't read, as it may already be gone.
SdlInputHandler::TimerScope::TimerScope(GamepadState* slot) : m_Lock(s_TimerLock)
{
    const auto address = reinterpret_cast<uintptr_t>(slot);
    for (SdlInputHandler* handler : s_LiveHandlers) {
        const auto first = reinterpret_cast<uintptr_t>(handler->m_GamepadState.data());
        if (address >= first && address < first + sizeof(handler->m_GamepadState)) {
            m_Handler = handler;
        }
    }
}

// Only forgets the values. An open controller must be closed and a running timer removed
// beforehand, or their handles are lost. An SDL instance id can be 0 too, so test controller, not
// jsId, to see whether a slot is in use.
void GamepadState::clear()
{
    controller = nullptr;
    jsId = 0;
    index = 0;
    mouseEmulationTimer = 0;
    lastStartDownTime = 0;
    clickpadButtonEmulationEnabled = false;
    emulatedClickpadButtonDown = false;
    gyroReportPeriodMs = 0;
    std::fill(std::begin(lastGyroEventData), std::end(lastGyroEventData), 0.0f);
    lastGyroEventTime = 0;
    accelReportPeriodMs = 0;
    std::fill(std::begin(lastAccelEventData), std::end(lastAccelEventData), 0.0f);
    lastAccelEventTime = 0;
    buttons = 0;
    lsX = 0;
    lsY = 0;
    rsX = 0;
    rsY = 0;
    lt = 0;
    rt = 0;
}

// The order of the steps matters: hints come before the subsystems that read them, joysticks
// before mappings, and mappings before controllers. A subsystem that fails to start is logged and
// construction goes on.
SdlInputHandler::SdlInputHandler(StreamingPreferences& prefs, int streamWidth, int streamHeight)
    : m_GenericEnabled(prefs.genericJoystick),
      m_GenericBackground(prefs.backgroundGamepad),
      m_MultiController(prefs.multiController),
      m_GamepadMouse(prefs.gamepadMouse),
      m_SwapMouseButtons(prefs.swapMouseButtons),
      m_ReverseScrollDirection(prefs.reverseScrollDirection),
      m_SwapFaceButtons(prefs.swapFaceButtons),
      m_CaptureSystemKeysMode(prefs.captureSysKeysMode),
      m_StreamWidth(streamWidth),
      m_StreamHeight(streamHeight),
      m_AbsoluteMouseMode(prefs.absoluteMouseMode),
      m_AbsoluteTouchMode(prefs.absoluteTouchMode),
      m_TouchDevices(std::make_unique<SdlTouchDevices>()),
      m_Prefs(prefs)
{
    // Without a desktop nothing else would want the system keys.
    if (!WMUtils::isRunningDesktopEnvironment()) {
        m_CaptureSystemKeysMode = StreamingPreferences::CSK_ALWAYS;
    }

    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, prefs.backgroundGamepad ? "1" : "0");
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    // The click that brings the window to the front is delivered as a click as well, so the user
    // needn't click twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI_PS4_RUMBLE, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI_PS5_RUMBLE, "1");

    // A full-screen console has no window manager: keep its keys for the host.
    const bool hasDesktop = !StreamUtils::isEglfsPlatform();
    // Each combo names a key code and a scancode because they differ between layouts: on a French
    // keyboard SDLK_q sits at SDL_SCANCODE_A. The entries with hasDesktop are those that leave or
    // resize the window.
    m_SpecialKeyCombos = { {
        { KeyComboQuit, SDLK_q, SDL_SCANCODE_Q, true, true },
        { KeyComboUngrabInput, SDLK_z, SDL_SCANCODE_Z, hasDesktop, true },
        { KeyComboToggleFullScreen, SDLK_x, SDL_SCANCODE_X, hasDesktop, true },
        { KeyComboToggleStatsOverlay, SDLK_s, SDL_SCANCODE_S, true, true },
        { KeyComboToggleUsageOverlay, SDLK_y, SDL_SCANCODE_Y, true, true },
        { KeyComboToggleSonobusMicMute, SDLK_p, SDL_SCANCODE_P, true, true },
        { KeyComboToggleCamera, SDLK_b, SDL_SCANCODE_B, true, true },
        { KeyComboToggleMouseMode, SDLK_m, SDL_SCANCODE_M, true, true },
        { KeyComboToggleCursorHide, SDLK_c, SDL_SCANCODE_C, true, true },
        { KeyComboToggleMinimize, SDLK_d, SDL_SCANCODE_D, hasDesktop, true },
        { KeyComboPasteText, SDLK_v, SDL_SCANCODE_V, true, true },
        { KeyComboTogglePointerRegionLock, SDLK_l, SDL_SCANCODE_L, true, true },
        { KeyComboQuitAndExit, SDLK_e, SDL_SCANCODE_E, true, true },
    } };

    // Saved before they are overwritten, for the destructor to put back.
    m_OldIgnoreDevices = hintValue(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES);
    m_OldIgnoreDevicesExcept = hintValue(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT);
    // Joins the environment's list and the hint that was already set. "0x1/0x2" and "0x3/0x4"
    // become "0x1/0x2,0x3/0x4"; the comma is added only when the first list is neither empty nor
    // already ends in one.
    QString ignore = qEnvironmentVariable("STREAM_GAMECONTROLLER_IGNORE_DEVICES");
    if (!ignore.isEmpty() && !ignore.endsWith(',')) {
        ignore += ',';
    }
    ignore += m_OldIgnoreDevices;
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES, ignore.toUtf8().constData());
    // Unlike the ignore list, the exceptions are replaced by the environment's value and not
    // merged with the earlier hint.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT,
                qEnvironmentVariable("STREAM_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT").toUtf8().constData());
    m_IgnoreDeviceGuids = qEnvironmentVariable("STREAM_IGNORE_DEVICE_GUIDS").split(',', Qt::SkipEmptyParts);

    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_JOYSTICK) failed: %s", SDL_GetError());
    }

    MappingManager mappingManager;
    mappingManager.applyMappings();

    // Controllers attached now arrive again once the controller subsystem starts.
    SDL_FlushEvents(SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMOVED);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) failed: %s", SDL_GetError());
    }

    m_GamepadMask = getAttachedGamepadMask();

    // The guard turns null when the preferences are destroyed. The report callback tests it before
    // posting and again in the posted call, which runs later, in the thread the preferences belong
    // to, so the property and its signal change only there.
    QPointer<StreamingPreferences> prefsGuard(&prefs);
    m_GenericDevices = std::make_unique<GenericInput::Devices>(
        prefs.genericJoystick, prefs.genericJoystickFeedback,
        [](const kvt_gd_frame& frame) { return KvtSendGameDevice(&frame); },
        [prefsGuard](const std::string& text) {
            if (prefsGuard.isNull()) {
                return;
            }
            // The posted call outlives the text reference, so it gets a copy of its own.
            const QString report = QString::fromStdString(text);
            QMetaObject::invokeMethod(
                prefsGuard.data(),
                [prefsGuard, report] {
                    if (!prefsGuard.isNull()) {
                        prefsGuard->joystickDiagnosticReport = report;
                        emit prefsGuard->joystickDiagnosticReportChanged();
                    }
                },
                Qt::QueuedConnection);
        },
        prefs.genericSliderPedals);

    // Comes last, so that a timer callback can't find a handler that is still being built.
    std::lock_guard<std::mutex> lock(s_TimerLock);
    s_LiveHandlers.insert(this);
}

// Undoes the constructor from the outside in: timers lose sight of the handler, devices and
// controllers are closed, and only then do the subsystems they depend on end.
SdlInputHandler::~SdlInputHandler()
{
    {
        // Waits for a timer callback that is running now; later ones find no handler.
        std::lock_guard<std::mutex> lock(s_TimerLock);
        s_LiveHandlers.erase(this);
    }

    // Must come before SDL_QuitSubSystem(), while SDL can still close what the devices hold.
    m_GenericDevices.reset();

    for (GamepadState& state : m_GamepadState) {
        if (state.mouseEmulationTimer != 0) {
            notifyMouseEmulation(false);
            SDL_RemoveTimer(state.mouseEmulationTimer);
            state.mouseEmulationTimer = 0;
        }
        if (state.controller != nullptr) {
            SDL_GameControllerClose(state.controller);
            state.controller = nullptr;
        }
    }

    // SDL_RemoveTimer() ignores an id it doesn't know, so timers that were never started need no
    // test.
    for (SDL_TimerID timer : { m_LongPressTimer, m_LeftButtonReleaseTimer, m_RightButtonReleaseTimer, m_DragTimer }) {
        SDL_RemoveTimer(timer);
    }

    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);

    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
    // Without this the next handler would add the environment's list to one that already contains
    // it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES, m_OldIgnoreDevices.toUtf8().constData());
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, m_OldIgnoreDevicesExcept.toUtf8().constData());
}

void SdlInputHandler::setWindow(SDL_Window* window)
{
    m_Window = window;
}

// Gives 0 without a window, so each flag test on the result fails.
uint32_t SdlInputHandler::windowFlags() const
{
    return m_Window != nullptr ? SDL_GetWindowFlags(m_Window) : 0;
}

// Before a window is set the stream's size stands in, so callers that scale by it get a usable
// size.
void SdlInputHandler::windowSize(int* width, int* height) const
{
    if (m_Window != nullptr) {
        SDL_GetWindowSize(m_Window, width, height);
    }
    else {
        *width = m_StreamWidth;
        *height = m_StreamHeight;
    }
}

// When the stream's size isn't known, the whole window counts as video.
SDL_Rect SdlInputHandler::videoRegion(int windowWidth, int windowHeight) const
{
    // The stream's aspect ratio fitted into the window and centred, as the video is drawn.
    SDL_Rect region = { 0, 0, windowWidth, windowHeight };
    if (m_StreamWidth > 0 && m_StreamHeight > 0) {
        const SDL_Rect stream = { 0, 0, m_StreamWidth, m_StreamHeight };
        StreamUtils::scaleSourceToDestinationSurface(&stream, &region);
    }
    return region;
}

// Capture exists in two forms: SDL's relative mode, and the flag for absolute mode or a refused
// relative mode. Ask here instead of testing one of them.
bool SdlInputHandler::isCaptureActive()
{
    return SDL_GetRelativeMouseMode() || m_FakeCaptureActive;
}

// Switches between the two forms of capture and then refreshes what depends on it. It may be
// called again in the same state.
void SdlInputHandler::setCaptureActive(bool active)
{
    if (active) {
        // Relative mode may be refused; capture then works as in absolute mode, but motion is
        // still sent as relative movement.
        if (m_AbsoluteMouseMode || SDL_SetRelativeMouseMode(SDL_TRUE) < 0) {
            SDL_ShowCursor(m_MouseCursorCapturedVisibilityState);
            m_FakeCaptureActive = true;
        }

        if (m_AbsoluteMouseMode && m_Window != nullptr) {
            // Bring the host's pointer to the local one at once.
            int mouseX, mouseY, windowX, windowY;
            SDL_GetGlobalMouseState(&mouseX, &mouseY);
            SDL_GetWindowPosition(m_Window, &windowX, &windowY);
            // Turns desktop coordinates into window coordinates: a pointer at (700, 500) over a
            // window at (200, 100) is at (500, 400).
            mouseX -= windowX;
            mouseY -= windowY;
            if (isMouseInVideoRegion(mouseX, mouseY)) {
                SDL_Event event;
                SDL_zero(event);
                event.motion.type = SDL_MOUSEMOTION;
                event.motion.timestamp = SDL_GetTicks();
                event.motion.windowID = SDL_GetWindowID(m_Window);
                event.motion.which = 0;
                event.motion.state = 0;
                event.motion.x = mouseX;
                event.motion.y = mouseY;
                // The made-up event goes straight to the handler, not through SDL's queue, so the
                // host's pointer is placed before later events are handled.
                handleMouseMotionEvent(&event.motion);
            }
        }
    }
    else if (m_FakeCaptureActive) {
        // The pointer may have been hidden during capture, so it is shown again whatever the
        // cursor setting; the setting itself is kept for the next capture.
        SDL_ShowCursor(SDL_ENABLE);
        m_FakeCaptureActive = false;
    }
    else {
        SDL_SetRelativeMouseMode(SDL_FALSE);
    }

    // Has to follow the change above, as the keyboard grab is decided by isCaptureActive().
    updatePointerRegionLock();
    updateKeyboardGrabState();
}

// Call it after a change of capture or of full screen. With capture of system keys off it returns
// early and leaves both grab and hint alone.
void SdlInputHandler::updateKeyboardGrabState()
{
    if (m_CaptureSystemKeysMode == StreamingPreferences::CSK_OFF || m_Window == nullptr) {
        return;
    }
    // SDL's desktop full screen contains this bit too, so the test covers both kinds of full
    // screen.
    const bool fullScreen = (windowFlags() & SDL_WINDOW_FULLSCREEN) != 0;
    const bool grab = isCaptureActive() && (m_CaptureSystemKeysMode == StreamingPreferences::CSK_ALWAYS || fullScreen);
    // While grabbed, Alt+F4 is a key for the host and must not close the local window.
    SDL_SetHint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4, grab ? "1" : "0");
    SDL_SetWindowKeyboardGrab(m_Window, grab ? SDL_TRUE : SDL_FALSE);
}

// Reads the window's real flags instead of repeating the decision made in
// updateKeyboardGrabState(), so a grab without focus, or one that isn't in force, counts as
// inactive.
bool SdlInputHandler::isSystemKeyCaptureActive()
{
    if (m_CaptureSystemKeysMode == StreamingPreferences::CSK_OFF || m_Window == nullptr) {
        return false;
    }
    const uint32_t flags = windowFlags();
    if ((flags & SDL_WINDOW_INPUT_FOCUS) == 0 || (flags & SDL_WINDOW_KEYBOARD_GRABBED) == 0) {
        return false;
    }
    if (m_CaptureSystemKeysMode == StreamingPreferences::CSK_FULLSCREEN) {
        return (flags & SDL_WINDOW_FULLSCREEN) != 0;
    }
    return true;
}

void SdlInputHandler::notifyMouseLeave()
{
    // Keep the pointer reporting outside the window so that the button release arrives.
    constexpr Uint32 anyButton = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK | SDL_BUTTON_X1MASK | SDL_BUTTON_X2MASK;
    // With no button down there is no release to wait for, and in relative mode the pointer
    // doesn't leave.
    if (m_AbsoluteMouseMode && isCaptureActive() && (SDL_GetMouseState(nullptr, nullptr) & anyButton) != 0) {
        SDL_CaptureMouse(SDL_TRUE);
    }
}

// Generic devices are stopped unless they may run in the background. A full-screen window or
// absolute mode keeps its capture, but the keys are released in each case, since their key-up
// events will go to another window.
void SdlInputHandler::notifyFocusLost()
{
    if (m_GenericDevices && !m_GenericBackground) {
        m_GenericDevices->stop();
    }
    if ((windowFlags() & SDL_WINDOW_FULLSCREEN) == 0 && !m_AbsoluteMouseMode) {
        setCaptureActive(false);
    }
    raiseAllKeys();
}

// Sends a release for each key the host still believes down, then empties the set so that a second
// call sends nothing. Without it a key would repeat on the host after its local release was
// missed.
void SdlInputHandler::raiseAllKeys()
{
    if (m_KeysDown.isEmpty()) {
        return;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Raising %d keys", int(m_KeysDown.size()));
    for (short keyCode : std::as_const(m_KeysDown)) {
        SkSendKeyboardEvent(keyCode, KEYBOARD_ACTION_RELEASE, 0);
    }
    m_KeysDown.clear();
}

// Carries out a combo that was already recognised. Session::get() can return null, so those that
// need a session do nothing without one.
void SdlInputHandler::performSpecialKeyCombo(KeyCombo combo)
{
    switch (combo) {
    case KeyComboQuit:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected quit key combo");
        StreamUtils::pushQuitEvent();
        break;
    case KeyComboUngrabInput:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected mouse capture toggle combo");
        setCaptureActive(!isCaptureActive());
        raiseAllKeys();
        break;
    case KeyComboToggleFullScreen:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected full-screen toggle combo");
        if (Session* session = Session::get()) {
            session->toggleFullscreen();
        }
        raiseAllKeys();
        break;
    case KeyComboToggleStatsOverlay:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected stats toggle combo");
        toggleStatsOverlay();
        break;
    case KeyComboToggleUsageOverlay:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected usage overlay toggle combo");
        if (Session* session = Session::get()) {
            session->handleUsageOverlayToggleRequest();
        }
        break;
    case KeyComboToggleSonobusMicMute:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected SonoBus mic mute toggle combo");
        if (Session* session = Session::get()) {
            session->handleSonobusMicMuteToggleRequest();
        }
        break;
    case KeyComboToggleCamera:
        // Released before the signal, because directly connected slots run inside the emit.
        raiseAllKeys();
        if (Session* session = Session::get()) {
            emit session->cameraToggleRequested();
        }
        break;
    case KeyComboToggleMouseMode:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected mouse mode toggle combo");
        // Capture is ended and started again around the switch, since setCaptureActive(true) picks
        // its form from the mode. Capture is therefore on afterwards, even if it was off before.
        setCaptureActive(false);
        m_AbsoluteMouseMode = !m_AbsoluteMouseMode;
        setCaptureActive(true);
        break;
    case KeyComboToggleCursorHide:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected show mouse combo");
        // SDL hides the pointer itself in relative mode, so a change of visibility would have no
        // effect.
        if (SDL_GetRelativeMouseMode()) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Cursor can only be shown in remote desktop mouse mode");
            break;
        }
        // The choice is stored, so setCaptureActive() applies it again at the next capture.
        m_MouseCursorCapturedVisibilityState = m_MouseCursorCapturedVisibilityState == SDL_DISABLE ? SDL_ENABLE : SDL_DISABLE;
        SDL_ShowCursor(m_MouseCursorCapturedVisibilityState);
        break;
    case KeyComboToggleMinimize:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected minimize combo");
        if (m_Window != nullptr) {
            SDL_MinimizeWindow(m_Window);
        }
        break;
    case KeyComboPasteText:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected clipboard paste combo");
        pasteClipboardText();
        break;
    case KeyComboTogglePointerRegionLock:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected pointer region lock toggle combo");
        m_PointerRegionLockActive = !m_PointerRegionLockActive;
        m_PointerRegionLockToggledByUser = true;
        updatePointerRegionLock();
        break;
    case KeyComboQuitAndExit:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected quitAndExit key combo");
        if (Session* session = Session::get()) {
            // Set before the quit event is pushed, so that it is in place when the event is
            // handled.
            session->setShouldExitAfterQuit();
        }
        StreamUtils::pushQuitEvent();
        break;
    case KeyComboMax:
        break;
    }
}

void SdlInputHandler::toggleStatsOverlay()
{
    if (Session* session = Session::get()) {
        Overlay::OverlayManager& overlays = session->getOverlayManager();
        overlays.setOverlayState(Overlay::OverlayDebug, !overlays.isOverlayEnabled(Overlay::OverlayDebug));
    }
}

// Keys go up first: the combo's modifiers are still held, and typed text would otherwise reach the
// host as shortcuts.
void SdlInputHandler::pasteClipboardText()
{
    raiseAllKeys();

    char* text = SDL_HasClipboardText() ? SDL_GetClipboardText() : nullptr;
    if (text == nullptr || *text == '\0') {
        // The caller owns SDL's clipboard text, even an empty one, and SDL_free() accepts null.
        SDL_free(text);
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No text in clipboard to paste!");
        if (Session* session = Session::get()) {
            session->clipboardNotice(QCoreApplication::translate("QObject", "The local clipboard has no text. Use Send File to transfer files."));
        }
        return;
    }
    // QByteArray makes its own copy, so SDL's buffer can be freed at once.
    QByteArray utf8(text);
    SDL_free(text);

    // The host's clipboard channel first; without one the text is typed. Text the channel would
    // refuse for its size is refused here too, whole.
    Session* session = Session::get();
    if (session != nullptr && session->pasteClipboardText(utf8)) {
        return;
    }
    // Exactly 1048576 bytes still pass; one more is refused. The size is taken before the line
    // ends are shortened, so the limit applies to the text as copied.
    if (utf8.size() > k_MaxPasteBytes) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", k_PasteTooLarge);
        if (session != nullptr) {
            session->clipboardNotice(QCoreApplication::translate("Session", k_PasteTooLarge));
        }
        return;
    }
    // Keeps a Windows line end from being typed as two characters: "a\r\nb" shrinks from 4 bytes
    // to 3.
    utf8.replace("\r\n", "\n");
    const int err = SkSendUtf8TextEvent(utf8.constData(), unsigned(utf8.size()));
    if (err != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Typing the clipboard text failed: %d", err);
    }
}

// One pass of the generic devices, with a single time stamp for the update and the feedback that
// follows it. The host's feature flag and the focus are read on each pass, so a change in either
// takes effect at the next.
void SdlInputHandler::serviceGenericDevices()
{
    if (!m_GenericEnabled) {
        return;
    }
    const uint32_t now = SDL_GetTicks();
    // Devices are active when background use is allowed or when this window has the keyboard.
    const bool active = m_GenericBackground || (m_Window != nullptr && SDL_GetKeyboardFocus() == m_Window);
    m_GenericDevices->update(now, (SkGetHostFeatureFlags() & HOST_FEATURE_GAME_DEVICE) != 0, active);
    kvt_gd_frame frame;
    // At most 128 frames are taken per pass, so a busy host can't hold up the caller; the loop
    // ends earlier once the poll returns something other than 1.
    for (int i = 0; i < 128 && KvtPollGameDevice(&frame) == 1; i++) {
        m_GenericDevices->feedback(frame, now);
    }
}

void SdlInputHandler::handleGenericDeviceEvent(const SDL_Event& event)
{
    if (m_GenericEnabled) {
        m_GenericDevices->event(event);
    }
}

// Replaces the touch device source and destroys the previous one, so pointers to the old object
// must not be kept.
void SdlInputHandler::setTouchDevices(std::unique_ptr<SdlTouchDevices> touchDevices)
{
    m_TouchDevices = std::move(touchDevices);
}

// describeFeedback() asks for the hook while a device is being opened, so install it before the
// devices whose arrival frame should announce test effects.
void SdlInputHandler::setGenericTestHaptics(GenericInput::Devices::TestHaptics haptics)
{
    m_GenericDevices->setTestHaptics(std::move(haptics));
}
