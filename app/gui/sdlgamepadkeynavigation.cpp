/*
 * Turns controller input into key events for the focused window. A timer polls SDL, but runs only
 * while navigation is enabled and the window has focus; updateTimerState decides that after each
 * change of either flag. Each poll first drains the event queue, where buttons become key presses
 * and releases and new controllers are opened, then reads the left stick of each open controller.
 * Keys are delivered synchronously, so a handler may call disable() in the middle of a poll; the
 * polling code rechecks m_Enabled for that reason.
 */
#include "gui/sdlgamepadkeynavigation.h"

#include "settings/mappingmanager.h"
#include "settings/streamingpreferences.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace {

// The same mask goes to SDL_InitSubSystem and SDL_QuitSubSystem, because SDL counts references per
// subsystem and the two calls must balance.
constexpr Uint32 k_Subsystems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;

SDL_GameControllerButton swappedFaceButton(SDL_GameControllerButton button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return SDL_CONTROLLER_BUTTON_B;
    case SDL_CONTROLLER_BUTTON_B:
        return SDL_CONTROLLER_BUTTON_A;
    case SDL_CONTROLLER_BUTTON_X:
        return SDL_CONTROLLER_BUTTON_Y;
    case SDL_CONTROLLER_BUTTON_Y:
        return SDL_CONTROLLER_BUTTON_X;
    default:
        return button;
    }
}

} // namespace

SdlGamepadKeyNavigation::SdlGamepadKeyNavigation(StreamingPreferences* prefs, QObject* parent)
    : QObject(parent), m_Prefs(prefs), m_PollingTimer(new QTimer(this))
{
    m_PollingTimer->setInterval(kPollIntervalMs);
    connect(m_PollingTimer, &QTimer::timeout, this, &SdlGamepadKeyNavigation::onPollingTimerFired);
}

SdlGamepadKeyNavigation::~SdlGamepadKeyNavigation()
{
    // Runs while the timer still exists: QObject deletes its children only after this body.
    disable();
}

void SdlGamepadKeyNavigation::enable()
{
    if (m_Enabled) {
        return;
    }
    // On failure m_Enabled stays false, so a later enable() tries again from the start.
    if (SDL_InitSubSystem(k_Subsystems) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) failed: %s",
                     SDL_GetError());
        return;
    }

    // Comes before the scan below, since SDL_IsGameController accepts only joysticks that SDL has
    // a mapping for.
    MappingManager().applyMappings();

    // Controllers present now are opened below; their added events would open them twice.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_CONTROLLERDEVICEADDED);

    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (SDL_IsGameController(i)) {
            SDL_GameController* gamepad = SDL_GameControllerOpen(i);
            if (gamepad != nullptr) {
                m_Gamepads.append(gamepad);
            }
        }
    }

    // Must be set before updateTimerState, which reads it. The timer still waits if the window has
    // no focus.
    m_Enabled = true;
    updateTimerState();
}

void SdlGamepadKeyNavigation::disable()
{
    if (!m_Enabled) {
        return;
    }
    // Cleared before anything is closed: updateTimerState then stops the timer, and a poll that
    // led here through a key handler sees the flag and returns without touching a closed
    // controller.
    m_Enabled = false;
    updateTimerState();

    while (!m_Gamepads.isEmpty()) {
        SDL_GameControllerClose(m_Gamepads.takeFirst());
    }
    // Last, once every controller opened through these subsystems is closed.
    SDL_QuitSubSystem(k_Subsystems);
}

void SdlGamepadKeyNavigation::notifyWindowFocus(bool hasFocus)
{
    m_HasFocus = hasFocus;
    updateTimerState();
}

void SdlGamepadKeyNavigation::setUiNavMode(bool settingsMode)
{
    m_UiNavMode = settingsMode;
}

int SdlGamepadKeyNavigation::getConnectedGamepads()
{
    int count = 0;
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (SDL_IsGameController(i)) {
            count++;
        }
    }
    return count;
}

void SdlGamepadKeyNavigation::updateTimerState()
{
    const bool wanted = m_Enabled && m_HasFocus;
    if (m_PollingTimer->isActive() && !wanted) {
        m_PollingTimer->stop();
    } else if (!m_PollingTimer->isActive() && wanted) {
        // The first tick comes from the event loop, never from inside start(), so the flag set
        // next is in place before any poll. It makes each resumed polling run drop stale button
        // events.
        m_PollingTimer->start();
        m_FirstPoll = true;
    }
}

void SdlGamepadKeyNavigation::openGamepad(int joystickIndex)
{
    // The index is SDL's device index, as the added event carries it. Opening a controller that is
    // already open returns the same pointer with one more reference, which is what the check below
    // relies on.
    SDL_GameController* gamepad = SDL_GameControllerOpen(joystickIndex);
    if (gamepad == nullptr) {
        return;
    }
    if (m_Gamepads.contains(gamepad)) {
        // SDL counts references per open; keep exactly one.
        SDL_GameControllerClose(gamepad);
    } else {
        m_Gamepads.append(gamepad);
    }
}

int SdlGamepadKeyNavigation::keyForButton(SDL_GameControllerButton button, bool uiNavMode,
                                          Qt::KeyboardModifiers* modifiers)
{
    *modifiers = Qt::NoModifier;
    // A gives Return in normal mode and Space in UI navigation mode. Y and Start share one key,
    // and left and right are the same in both modes.
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return uiNavMode ? Qt::Key_Space : Qt::Key_Return;
    case SDL_CONTROLLER_BUTTON_B:
        return Qt::Key_Escape;
    case SDL_CONTROLLER_BUTTON_X:
        return Qt::Key_Menu;
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_START:
        return Qt::Key_Hangup;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        if (uiNavMode) {
            *modifiers = Qt::ShiftModifier;
            return Qt::Key_Tab;
        }
        return Qt::Key_Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return uiNavMode ? Qt::Key_Tab : Qt::Key_Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Qt::Key_Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Qt::Key_Right;
    default:
        return Qt::Key_unknown;
    }
}

void SdlGamepadKeyNavigation::sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
{
    // With no focus window the key is dropped, not queued.
    QWindow* focusWindow = QGuiApplication::focusWindow();
    if (focusWindow == nullptr) {
        return;
    }
    QKeyEvent event(type, key, modifiers, QString(), false, 1);
    // Returns only after the window's handlers have run, so the state of this object, m_Enabled
    // included, may differ afterwards.
    QGuiApplication::sendEvent(focusWindow, &event);
}

void SdlGamepadKeyNavigation::sendButton(SDL_GameControllerButton button, bool pressed)
{
    // The swap comes before the key lookup: with it on, the button SDL reports as B is looked up
    // as A and sends Return, or Space in UI navigation mode.
    if (m_Prefs != nullptr && m_Prefs->swapFaceButtons) {
        button = swappedFaceButton(button);
    }
    Qt::KeyboardModifiers modifiers;
    const int key = keyForButton(button, m_UiNavMode, &modifiers);
    if (key != Qt::Key_unknown) {
        sendKey(pressed ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers);
    }
}

void SdlGamepadKeyNavigation::sendAxisDirection(SDL_GameControllerButton direction)
{
    Qt::KeyboardModifiers modifiers;
    const int key = keyForButton(direction, m_UiNavMode, &modifiers);
    // A held stick has no release event of its own, so each step is a complete press and release.
    sendKey(QEvent::KeyPress, key, modifiers);
    sendKey(QEvent::KeyRelease, key, modifiers);
    // Taken after the handlers have run, so the repeat delay counts from the end of the key's
    // handling.
    m_LastAxisNavigationEventTime = SDL_GetTicks();
}

void SdlGamepadKeyNavigation::onPollingTimerFired()
{
    if (m_FirstPoll) {
        // Buttons pressed while the window had no focus belong to whatever had it.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP);
        m_FirstPoll = false;
    }

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            QCoreApplication::quit();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            sendButton(SDL_GameControllerButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            openGamepad(event.cdevice.which);
            break;
        default:
            break;
        }
        // A key may start a stream, whose screen disables navigation before the stream takes
        // the controllers.
        if (!m_Enabled) {
            return;
        }
    }

    // Iterates over a copy because a key sent below may reach disable(), which empties m_Gamepads.
    // The check at the top of each pass then keeps the closed pointers in the copy from being
    // used.
    const QList<SDL_GameController*> gamepads = m_Gamepads;
    for (SDL_GameController* gamepad : gamepads) {
        if (!m_Enabled) {
            return;
        }
        const Sint16 x = SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX);
        const Sint16 y = SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY);
        // Unsigned subtraction stays right when the tick counter wraps. With the last key at 1000,
        // a poll at 1100 skips the stick and one at 1150 may send. Since the time is shared, a key
        // from one controller also holds back the others in this pass.
        if (SDL_GetTicks() - m_LastAxisNavigationEventTime < kAxisRepeatMs) {
            continue;
        }
        // SDL's Y axis is negative upwards. Vertical is tested first, so a diagonal push sends one
        // key only: x = 31000 with y = -31000 gives up, not right. A value of exactly 30000 sends
        // nothing.
        if (y < -kAxisThreshold) {
            sendAxisDirection(SDL_CONTROLLER_BUTTON_DPAD_UP);
        } else if (y > kAxisThreshold) {
            sendAxisDirection(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        } else if (x < -kAxisThreshold) {
            sendAxisDirection(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        } else if (x > kAxisThreshold) {
            sendAxisDirection(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        }
    }
}
