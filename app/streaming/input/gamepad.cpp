/*
 * Turns SDL controller events into messages for the host and applies the host's rumble, LED,
 * sensor and trigger requests to the pads. Each open pad occupies a slot of m_GamepadState; events
 * find it by SDL instance id, host requests by slot number. Button and axis events update the
 * slot, and sendGamepadState then sends the complete state, not the change. With m_MultiController
 * the slot number is also the controller number and the bit in m_GamepadMask; otherwise the pads
 * are merged into controller 0. While a slot's mouse emulation timer runs, the timer callback
 * turns its sticks into pointer motion and the regular state updates are held back.
 */
#include "streaming/input/input.h"

#include "settings/mappingmanager.h"
#include "streaming/session.h"
#include "streaming/streamutils.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Gamepad button flags of each SDL_GameControllerButton.
const int k_ButtonMap[SDL_CONTROLLER_BUTTON_MAX] = {
    GAMEPAD_BUTTON_A,           GAMEPAD_BUTTON_B,             GAMEPAD_BUTTON_X,          GAMEPAD_BUTTON_Y,
    GAMEPAD_BUTTON_BACK,        GAMEPAD_BUTTON_GUIDE,         GAMEPAD_BUTTON_START,      GAMEPAD_BUTTON_LEFT_STICK,
    GAMEPAD_BUTTON_RIGHT_STICK, GAMEPAD_BUTTON_LEFT_SHOULDER, GAMEPAD_BUTTON_RIGHT_SHOULDER,
    GAMEPAD_BUTTON_DPAD_UP,     GAMEPAD_BUTTON_DPAD_DOWN,     GAMEPAD_BUTTON_DPAD_LEFT,  GAMEPAD_BUTTON_DPAD_RIGHT,
    GAMEPAD_BUTTON_MISC,        GAMEPAD_BUTTON_PADDLE1,       GAMEPAD_BUTTON_PADDLE2,    GAMEPAD_BUTTON_PADDLE3,
    GAMEPAD_BUTTON_PADDLE4,     GAMEPAD_BUTTON_TOUCHPAD,
};

// Exact button sets, nothing else held.
constexpr int k_ComboQuit = GAMEPAD_BUTTON_START | GAMEPAD_BUTTON_BACK | GAMEPAD_BUTTON_LEFT_SHOULDER | GAMEPAD_BUTTON_RIGHT_SHOULDER;
constexpr int k_ComboStats = GAMEPAD_BUTTON_BACK | GAMEPAD_BUTTON_LEFT_SHOULDER | GAMEPAD_BUTTON_RIGHT_SHOULDER | GAMEPAD_BUTTON_X;

constexpr Uint32 k_MouseEmulationHoldMs = 750;
constexpr Uint32 k_MouseEmulationPeriodMs = 50;
constexpr Uint32 k_RumbleSafetyMs = 30000;
constexpr double k_RadiansToDegrees = 57.29578;
constexpr int k_MaxGamepads = 16;

QString guidString(SDL_JoystickGUID guid)
{
    // A GUID is 32 hex digits, plus one byte for the terminator.
    char text[33];
    SDL_JoystickGetGUIDString(guid, text, sizeof(text));
    return QString::fromLatin1(text);
}

const char* orText(const char* text, const char* fallback)
{
    return text != nullptr ? text : fallback;
}

// Opens a joystick only to log what it has; false when it cannot be opened.
bool logJoystickShape(int deviceIndex, bool* looksLikeGamepad = nullptr)
{
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to open joystick for query: %s", SDL_GetError());
        return false;
    }
    const int axes = SDL_JoystickNumAxes(joystick);
    const int buttons = SDL_JoystickNumButtons(joystick);
    const int hats = SDL_JoystickNumHats(joystick);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Number of axes: %d | Number of buttons: %d | Number of hats: %d", axes, buttons, hats);
    // A rough guess from the counts: 6 axes, 11 buttons and 1 hat pass, while a stick with 3 axes
    // does not. The output is left untouched when the joystick cannot be opened, so callers
    // initialize it.
    if (looksLikeGamepad != nullptr) {
        *looksLikeGamepad = axes >= 4 && axes <= 8 && buttons >= 8 && hats <= 1;
    }
    SDL_JoystickClose(joystick);
    return true;
}

} // namespace

GamepadState* SdlInputHandler::findStateForGamepad(SDL_JoystickID id)
{
    for (GamepadState& state : m_GamepadState) {
        // The controller test comes first because a free slot's jsId is meaningless and could
        // equal a real id.
        if (state.controller != nullptr && state.jsId == id) {
            return &state;
        }
    }
    return nullptr;
}

bool SdlInputHandler::ignoresGuid(SDL_JoystickGUID guid) const
{
    return m_IgnoreDeviceGuids.contains(guidString(guid), Qt::CaseInsensitive);
}

void SdlInputHandler::sendNeutralGamepadState(GamepadState* state)
{
    // Everything is released on the host while the slot keeps its own values, so the next regular
    // send reports whatever is still held.
    SkSendMultiControllerEvent(state->index, short(m_GamepadMask), 0, 0, 0, 0, 0, 0, 0);
}

void SdlInputHandler::notifyMouseEmulation(bool active)
{
    if (Session* session = Session::get()) {
        session->notifyMouseEmulationMode(active);
    }
}

void SdlInputHandler::stopMouseEmulation(GamepadState* state)
{
    // Callers check that the timer is running before they come here, so the session hears of the
    // end only when the mode was on.
    notifyMouseEmulation(false);
    SDL_RemoveTimer(state->mouseEmulationTimer);
    // A zero timer id is what the rest of the code reads as "not emulating", so it must be reset
    // along with the removal.
    state->mouseEmulationTimer = 0;
}

void SdlInputHandler::sendGamepadState(GamepadState* state)
{
    // The changes below are made on copies. The slot keeps the physical state, which the combo
    // checks and later merges rely on.
    int buttons = state->buttons;
    // PlayStation pads without a mapped touchpad button press it with Back + Guide.
    if (state->clickpadButtonEmulationEnabled) {
        // The comparison is exact: Back + Guide with a third button held is sent unchanged. On a
        // match, GAMEPAD_BUTTON_MISC replaces both buttons, so the host does not see Back or
        // Guide.
        if (buttons == (GAMEPAD_BUTTON_BACK | GAMEPAD_BUTTON_GUIDE)) {
            buttons = GAMEPAD_BUTTON_MISC;
            state->emulatedClickpadButtonDown = true;
        }
        else if (state->emulatedClickpadButtonDown) {
            state->emulatedClickpadButtonDown = false;
            buttons &= ~GAMEPAD_BUTTON_MISC;
        }
    }

    unsigned char lt = state->lt, rt = state->rt;
    short lsX = state->lsX, lsY = state->lsY, rsX = state->rsX, rsY = state->rsY;
    if (!m_MultiController) {
        // Every pad is controller 0: the host sees one pad made of all of them.
        for (const GamepadState& other : m_GamepadState) {
            // The pad itself is already in the copies, and free slots hold no input.
            if (&other == state || other.controller == nullptr || other.index != state->index) {
                continue;
            }
            buttons |= other.buttons;
            lt = std::max(lt, other.lt);
            rt = std::max(rt, other.rt);
            // A stick is replaced as a pair, so X and Y come from the same pad. One larger axis is
            // enough: (10000, 0) against (3000, 4000) gives (3000, 4000), because 4000 exceeds 0.
            auto takeStick = [](short* x, short* y, short otherX, short otherY) {
                if (std::abs(otherX) > std::abs(*x) || std::abs(otherY) > std::abs(*y)) {
                    *x = otherX;
                    *y = otherY;
                }
            };
            takeStick(&lsX, &lsY, other.lsX, other.lsY);
            takeStick(&rsX, &rsY, other.rsX, other.rsY);
        }
    }
    SkSendMultiControllerEvent(state->index, short(m_GamepadMask), buttons, lt, rt, lsX, lsY, rsX, rsY);
}

// SDL reports only coarse levels, so each gets a fixed percentage, for example 20 for low. A wired
// pad counts as charging with its percentage unknown. Any other value sends nothing.
void SdlInputHandler::sendGamepadBatteryState(GamepadState* state, SDL_JoystickPowerLevel level)
{
    uint8_t batteryState;
    uint8_t percentage;
    switch (level) {
    case SDL_JOYSTICK_POWER_UNKNOWN:
        batteryState = GAMEPAD_BATTERY_UNKNOWN;
        percentage = GAMEPAD_BATTERY_PERCENT_UNKNOWN;
        break;
    case SDL_JOYSTICK_POWER_EMPTY:
        batteryState = GAMEPAD_BATTERY_DISCHARGING;
        percentage = 5;
        break;
    case SDL_JOYSTICK_POWER_LOW:
        batteryState = GAMEPAD_BATTERY_DISCHARGING;
        percentage = 20;
        break;
    case SDL_JOYSTICK_POWER_MEDIUM:
        batteryState = GAMEPAD_BATTERY_DISCHARGING;
        percentage = 50;
        break;
    case SDL_JOYSTICK_POWER_FULL:
        batteryState = GAMEPAD_BATTERY_DISCHARGING;
        percentage = 90;
        break;
    case SDL_JOYSTICK_POWER_WIRED:
        batteryState = GAMEPAD_BATTERY_CHARGING;
        percentage = GAMEPAD_BATTERY_PERCENT_UNKNOWN;
        break;
    default:
        return;
    }
    SkSendControllerBatteryEvent(uint8_t(state->index), batteryState, percentage);
}

// The meaning of event->which depends on the type: a device index when a pad is added, an instance
// id when it is removed. Only the second can be looked up with findStateForGamepad.
void SdlInputHandler::handleControllerDeviceEvent(SDL_ControllerDeviceEvent* event)
{
    if (event->type == SDL_CONTROLLERDEVICEADDED) {
        // Devices that m_GenericDevices handles are left to it and take no slot here.
        if (m_GenericDevices->handles(event->which)) {
            return;
        }
        SDL_GameController* controller = SDL_GameControllerOpen(event->which);
        if (controller == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to open gamepad: %s", SDL_GetError());
            return;
        }
        // Opening a pad that is already open returns the same pointer and raises SDL's reference
        // count. The close below gives back that extra reference and leaves the first one in
        // place.
        for (const GamepadState& state : m_GamepadState) {
            if (state.controller == controller) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Received duplicate add event for controller index: %d", event->which);
                SDL_GameControllerClose(controller);
                return;
            }
        }
        // The lowest free slot is taken, so when pad 0 leaves and pad 1 stays, the next pad
        // becomes 0 again.
        const auto free = std::find_if(m_GamepadState.begin(), m_GamepadState.end(),
                                       [](const GamepadState& s) { return s.controller == nullptr; });
        if (free == m_GamepadState.end()) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No open gamepad slots found!");
            SDL_GameControllerClose(controller);
            return;
        }
        const int slot = int(free - m_GamepadState.begin());
        SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
        const QString guid = guidString(SDL_JoystickGetGUID(joystick));
        // The GUID is read from the opened joystick, so this test comes after the open and has to
        // close the controller. The slot has not been written yet and stays free.
        if (m_IgnoreDeviceGuids.contains(guid, Qt::CaseInsensitive)) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Skipping ignored device with GUID: %s", qPrintable(guid));
            SDL_GameControllerClose(controller);
            return;
        }

        GamepadState* state = &*free;
        // Without m_MultiController the index is 0 even when the pad sits in slot 3;
        // sendGamepadState merges pads by this shared index.
        state->index = m_MultiController ? short(slot) : 0;
        if (m_MultiController) {
            SDL_GameControllerSetPlayerIndex(controller, slot);
        }
        // A non-null controller is what marks the slot as taken.
        state->controller = controller;
        state->jsId = SDL_JoystickInstanceID(joystick);

        const bool hasRumble = SDL_GameControllerHasRumble(controller);
        const bool hasTriggerRumble = SDL_GameControllerHasRumbleTriggers(controller);
        char* mapping = SDL_GameControllerMapping(controller);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Gamepad %d (player %d) is: %s (VID/PID: 0x%.4x/0x%.4x) (haptic capabilities: 0x%x) (mapping: %s -> %s)",
                    slot, state->index, orText(SDL_GameControllerName(controller), "<null>"),
                    SDL_GameControllerGetVendor(controller), SDL_GameControllerGetProduct(controller),
                    (hasRumble ? 0x10000u : 0u) + (hasTriggerRumble ? 0x40000u : 0u), qPrintable(guid), orText(mapping, "<null>"));
        // SDL allocates the mapping string for the caller. Freeing it is also fine when there is
        // no mapping, since SDL_free accepts null.
        SDL_free(mapping);

        // The bit must be set before the arrival event further down, which sends the mask. Slot 2
        // adds 1 << 2 = 4.
        if (m_MultiController) {
            m_GamepadMask |= 1 << state->index;
        }

        uint32_t supportedButtons = 0;
        for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; button++) {
            if (SDL_GameControllerHasButton(controller, SDL_GameControllerButton(button))) {
                // k_ButtonMap is indexed by SDL's button number, so its entries must stay in the
                // order of SDL_GameControllerButton.
                supportedButtons |= uint32_t(k_ButtonMap[button]);
            }
        }

        uint16_t capabilities = GAMEPAD_CAP_BATTERY_STATE;
        // One trigger bound to an axis is enough. Triggers that are bound to buttons can only be
        // on or off and do not earn the flag.
        if (SDL_GameControllerGetBindForAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT).bindType == SDL_CONTROLLER_BINDTYPE_AXIS ||
            SDL_GameControllerGetBindForAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT).bindType == SDL_CONTROLLER_BINDTYPE_AXIS) {
            capabilities |= GAMEPAD_CAP_ANALOG_TRIGGERS;
        }
        capabilities |= hasRumble ? GAMEPAD_CAP_RUMBLE : 0;
        capabilities |= hasTriggerRumble ? GAMEPAD_CAP_TRIGGER_RUMBLE : 0;
        capabilities |= SDL_GameControllerGetNumTouchpads(controller) > 0 ? GAMEPAD_CAP_TOUCHPAD : 0;
        capabilities |= SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL) ? GAMEPAD_CAP_ACCELEROMETER : 0;
        capabilities |= SDL_GameControllerHasSensor(controller, SDL_SENSOR_GYRO) ? GAMEPAD_CAP_GYROSCOPE : 0;
        capabilities |= SDL_GameControllerHasLED(controller) ? GAMEPAD_CAP_RGB_LED : 0;

        uint8_t type;
        switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            type = GAMEPAD_TYPE_XBOX;
            break;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            type = GAMEPAD_TYPE_PLAYSTATION;
            break;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
            type = GAMEPAD_TYPE_NINTENDO;
            break;
        default:
            type = GAMEPAD_TYPE_UNKNOWN;
            break;
        }
        // Both conditions matter: a pad with a bound touchpad button has no need of the
        // substitute, and other pad types keep Back + Guide as ordinary buttons.
        state->clickpadButtonEmulationEnabled =
            type == GAMEPAD_TYPE_PLAYSTATION &&
            SDL_GameControllerGetBindForButton(controller, SDL_CONTROLLER_BUTTON_TOUCHPAD).bindType == SDL_CONTROLLER_BINDTYPE_NONE;

        // The host is told of the pad before its battery level. An unknown level is not worth a
        // message at this point.
        SkSendControllerArrivalEvent(uint8_t(state->index), uint16_t(m_GamepadMask), type, supportedButtons, capabilities);
        const SDL_JoystickPowerLevel level = SDL_JoystickCurrentPowerLevel(joystick);
        if (level != SDL_JOYSTICK_POWER_UNKNOWN) {
            sendGamepadBatteryState(state, level);
        }
    }
    else if (event->type == SDL_CONTROLLERDEVICEREMOVED) {
        GamepadState* state = findStateForGamepad(event->which);
        if (state == nullptr) {
            return;
        }
        // The timer callback holds a pointer to this slot, so the timer has to end before the slot
        // is cleared.
        if (state->mouseEmulationTimer != 0) {
            stopMouseEmulation(state);
        }
        SDL_GameControllerClose(state->controller);
        // The mask loses the bit before the neutral state is sent, so that message both releases
        // the pad's input and shows it as absent. Clearing the slot comes last because the log and
        // the message still need the index.
        if (m_MultiController) {
            m_GamepadMask &= ~(1 << state->index);
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Gamepad %d is gone", state->index);
        sendNeutralGamepadState(state);
        state->clear();
    }
}

void SdlInputHandler::handleControllerAxisEvent(SDL_ControllerAxisEvent* event)
{
    GamepadState* state = findStateForGamepad(event->which);
    if (state == nullptr) {
        return;
    }
    // Stores one axis value in the slot and returns false for an axis it does not know. It serves
    // both the event at hand and those merged from the queue.
    auto apply = [state](const SDL_ControllerAxisEvent& axis) {
        switch (axis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: state->lsX = axis.value; break;
        // The host's Y axes point up.
        case SDL_CONTROLLER_AXIS_LEFTY: state->lsY = short(-std::max<int>(axis.value, -32767)); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: state->rsX = axis.value; break;
        // The lower bound matters because negating -32768 gives 32768, which does not fit a short;
        // -32767 becomes 32767.
        case SDL_CONTROLLER_AXIS_RIGHTY: state->rsY = short(-std::max<int>(axis.value, -32767)); break;
        // Scales 0..32767 to 0..255 with the fraction cut off: 16384 gives 127 and 32767 gives
        // 255.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: state->lt = (unsigned char)(axis.value * 255 / 32767); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: state->rt = (unsigned char)(axis.value * 255 / 32767); break;
        default:
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unhandled controller axis: %d", axis.axis);
            return false;
        }
        return true;
    };
    if (!apply(*event)) {
        return;
    }
    // Axis motion of this pad queued right behind is the same update.
    SDL_Event next;
    // The peek covers all event types, so merging stops at the first event that is not axis motion
    // of this pad. A button press queued between two motions therefore keeps its place. The
    // filtered fetch in the loop removes exactly the event just peeked, as it is at the head of
    // the queue.
    while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           next.type == SDL_CONTROLLERAXISMOTION && next.caxis.which == event->which) {
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERAXISMOTION);
        if (!apply(next.caxis)) {
            return;
        }
    }
    // During mouse emulation the values are only stored; the timer callback picks them up from the
    // slot.
    if (state->mouseEmulationTimer == 0) {
        sendGamepadState(state);
    }
}

void SdlInputHandler::handleControllerButtonEvent(SDL_ControllerButtonEvent* event)
{
    // The number indexes k_ButtonMap below, so anything past its end has to be turned away first.
    if (event->button >= SDL_CONTROLLER_BUTTON_MAX) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No mapping for gamepad button: %u", unsigned(event->button));
        return;
    }
    GamepadState* state = findStateForGamepad(event->which);
    if (state == nullptr) {
        return;
    }

    int button = event->button;
    // The swap happens before both uses of the button, so it affects the flags sent to the host
    // and the mouse buttons alike.
    if (m_SwapFaceButtons) {
        switch (button) {
        case SDL_CONTROLLER_BUTTON_A: button = SDL_CONTROLLER_BUTTON_B; break;
        case SDL_CONTROLLER_BUTTON_B: button = SDL_CONTROLLER_BUTTON_A; break;
        case SDL_CONTROLLER_BUTTON_X: button = SDL_CONTROLLER_BUTTON_Y; break;
        case SDL_CONTROLLER_BUTTON_Y: button = SDL_CONTROLLER_BUTTON_X; break;
        default: break;
        }
    }

    // Read once before the switch, because a release of Start may change the mode further down.
    const bool emulating = state->mouseEmulationTimer != 0;
    auto mouseAction = [](int button, bool pressed) {
        const char action = pressed ? MOUSE_ACTION_PRESS : MOUSE_ACTION_RELEASE;
        switch (button) {
        case SDL_CONTROLLER_BUTTON_A: SkSendMouseButtonEvent(action, MOUSE_BUTTON_LEFT); break;
        case SDL_CONTROLLER_BUTTON_B: SkSendMouseButtonEvent(action, MOUSE_BUTTON_RIGHT); break;
        case SDL_CONTROLLER_BUTTON_X: SkSendMouseButtonEvent(action, MOUSE_BUTTON_MIDDLE); break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: SkSendMouseButtonEvent(action, MOUSE_BUTTON_X1); break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: SkSendMouseButtonEvent(action, MOUSE_BUTTON_X2); break;
        // The D-pad scrolls one step per press. Its release has nothing to undo, unlike that of
        // the mouse buttons.
        case SDL_CONTROLLER_BUTTON_DPAD_UP: if (pressed) SkSendScrollEvent(1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: if (pressed) SkSendScrollEvent(-1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: if (pressed) SkSendHScrollEvent(-1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: if (pressed) SkSendHScrollEvent(1); break;
        default: break;
        }
    };

    if (event->state == SDL_PRESSED) {
        state->buttons |= k_ButtonMap[button];
        if (button == SDL_CONTROLLER_BUTTON_START) {
            // The hold is judged when Start is released: down at 1000 and up at 1751 makes 751 ms
            // and switches the mode, while exactly 750 ms does not. The unsigned difference also
            // survives a wrap of the tick counter.
            state->lastStartDownTime = SDL_GetTicks();
        }
        else if (emulating) {
            mouseAction(button, true);
        }
    }
    else {
        state->buttons &= ~k_ButtonMap[button];
        if (button != SDL_CONTROLLER_BUTTON_START) {
            if (emulating) {
                mouseAction(button, false);
            }
        }
        else if (SDL_GetTicks() - state->lastStartDownTime > k_MouseEmulationHoldMs) {
            // A long press of Start switches the pad between gamepad and mouse.
            if (emulating) {
                // This zeroes the timer id, so the check at the end of the method sends the pad's
                // current state to the host again.
                stopMouseEmulation(state);
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Mouse emulation deactivated");
            }
            else if (m_GamepadMouse) {
                // The last regular send must come before the timer starts. It tells the host that
                // Start is up; afterwards state updates are suppressed and the host would keep it
                // pressed.
                sendGamepadState(state);
                state->mouseEmulationTimer = SDL_AddTimer(k_MouseEmulationPeriodMs, mouseEmulationTimerCallback, state);
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Mouse emulation active");
                notifyMouseEmulation(true);
            }
        }
    }

    // The stored buttons are compared, so the combo also works during mouse emulation. Because the
    // match is exact, releasing a fifth button can complete it as well. With NO_GAMEPAD_QUIT set
    // to 1 the four buttons go to the host like any others.
    if (state->buttons == k_ComboQuit && qgetenv("NO_GAMEPAD_QUIT") != "1") {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected quit gamepad button combo");
        StreamUtils::pushQuitEvent();
        sendNeutralGamepadState(state);
        return;
    }
    if (state->buttons == k_ComboStats) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected stats toggle gamepad combo");
        toggleStatsOverlay();
        // The host has probably seen part of the combo already, as its buttons go down one by one;
        // the neutral state releases them there.
        sendNeutralGamepadState(state);
        return;
    }
    // The timer is read afresh instead of using emulating, since the mode may just have changed
    // above.
    if (state->mouseEmulationTimer == 0) {
        sendGamepadState(state);
    }
}

void SdlInputHandler::handleControllerSensorEvent(SDL_ControllerSensorEvent* event)
{
    GamepadState* state = findStateForGamepad(event->which);
    if (state == nullptr) {
        return;
    }
    // The pointers select the fields of one sensor, so the rate limit below is written once while
    // accelerometer and gyroscope keep separate clocks and samples.
    uint32_t* period;
    float* last;
    uint32_t* lastTime;
    uint8_t motionType;
    double scale;
    if (event->sensor == SDL_SENSOR_ACCEL) {
        period = &state->accelReportPeriodMs;
        last = state->lastAccelEventData;
        lastTime = &state->lastAccelEventTime;
        motionType = GAMEPAD_MOTION_ACCELEROMETER;
        scale = 1.0;
    }
    else if (event->sensor == SDL_SENSOR_GYRO) {
        period = &state->gyroReportPeriodMs;
        last = state->lastGyroEventData;
        lastTime = &state->lastGyroEventTime;
        motionType = GAMEPAD_MOTION_GYROSCOPE;
        scale = k_RadiansToDegrees; // SDL gives radians per second, the host wants degrees
    }
    else {
        return;
    }
    // A period of 0 means the host has not asked for this sensor. With a period of 10 ms and
    // samples at 4, 8 and 12 ms after the last report, only the third goes out. A sample identical
    // to the last one sent is dropped too.
    if (*period == 0 || int32_t(event->timestamp - *lastTime) < int32_t(*period) ||
        memcmp(last, event->data, 3 * sizeof(float)) == 0) {
        return;
    }
    // The unscaled values are kept, because the comparison above is made against SDL's raw data.
    memcpy(last, event->data, 3 * sizeof(float));
    *lastTime = event->timestamp;
    // A gyroscope reading of 3.14159 radians per second goes out as about 180 degrees per second;
    // accelerometer values pass unchanged.
    SkSendControllerMotionEvent(uint8_t(state->index), motionType, float(event->data[0] * scale), float(event->data[1] * scale),
                                float(event->data[2] * scale));
}

void SdlInputHandler::handleControllerTouchpadEvent(SDL_ControllerTouchpadEvent* event)
{
    GamepadState* state = findStateForGamepad(event->which);
    if (state == nullptr) {
        return;
    }
    uint8_t eventType;
    switch (event->type) {
    case SDL_CONTROLLERTOUCHPADDOWN: eventType = TOUCH_EVENT_DOWN; break;
    case SDL_CONTROLLERTOUCHPADMOTION: eventType = TOUCH_EVENT_MOVE; break;
    case SDL_CONTROLLERTOUCHPADUP: eventType = TOUCH_EVENT_UP; break;
    // Leaving here keeps eventType from being used without a value.
    default: return;
    }
    SkSendControllerTouchEvent(uint8_t(state->index), eventType, uint32_t(event->finger), event->x, event->y, event->pressure);
}

void SdlInputHandler::handleJoystickBatteryEvent(SDL_JoyBatteryEvent* event)
{
    GamepadState* state = findStateForGamepad(event->which);
    if (state != nullptr) {
        sendGamepadBatteryState(state, event->level);
    }
}

void SdlInputHandler::handleJoystickArrivalEvent(SDL_JoyDeviceEvent* event)
{
    // Joysticks with a mapping also raise a controller event and are opened there; this method
    // only logs the rest.
    if (SDL_IsGameController(event->which)) {
        return;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Joystick discovered with no mapping: %s %s",
                orText(SDL_JoystickNameForIndex(event->which), "<UNKNOWN>"),
                qPrintable(guidString(SDL_JoystickGetDeviceGUID(event->which))));
    logJoystickShape(event->which);
}

void SdlInputHandler::rumble(unsigned short controllerNumber, unsigned short lowFreqMotor, unsigned short highFreqMotor)
{
    // The host renews or stops the rumble; the time limit is only a safety net.
    if (controllerNumber < k_MaxGamepads && m_GamepadState[controllerNumber].controller != nullptr) {
        SDL_GameControllerRumble(m_GamepadState[controllerNumber].controller, lowFreqMotor, highFreqMotor, k_RumbleSafetyMs);
    }
}

void SdlInputHandler::rumbleTriggers(uint16_t controllerNumber, uint16_t leftTrigger, uint16_t rightTrigger)
{
    if (controllerNumber < k_MaxGamepads && m_GamepadState[controllerNumber].controller != nullptr) {
        SDL_GameControllerRumbleTriggers(m_GamepadState[controllerNumber].controller, leftTrigger, rightTrigger, k_RumbleSafetyMs);
    }
}

// Turns the host's rate into the period that handleControllerSensorEvent enforces. 60 Hz gives
// 1000 / 60 = 16 ms, 2000 Hz would give 0 and is raised to 1, and a rate of 0 stores 0, which
// stops the reports.
void SdlInputHandler::setMotionEventState(uint16_t controllerNumber, uint8_t motionType, uint16_t reportRateHz)
{
    if (controllerNumber >= k_MaxGamepads || m_GamepadState[controllerNumber].controller == nullptr) {
        return;
    }
    GamepadState& state = m_GamepadState[controllerNumber];
    // Rates above 1000 Hz still report, once per millisecond at most.
    const uint32_t period = reportRateHz != 0 ? std::max<uint32_t>(1, 1000u / reportRateHz) : 0;
    // The sensor itself is switched as well, so SDL delivers no samples that would only be thrown
    // away.
    const SDL_bool enable = reportRateHz != 0 ? SDL_TRUE : SDL_FALSE;
    if (motionType == GAMEPAD_MOTION_ACCELEROMETER) {
        state.accelReportPeriodMs = period;
        SDL_GameControllerSetSensorEnabled(state.controller, SDL_SENSOR_ACCEL, enable);
    }
    else if (motionType == GAMEPAD_MOTION_GYROSCOPE) {
        state.gyroReportPeriodMs = period;
        SDL_GameControllerSetSensorEnabled(state.controller, SDL_SENSOR_GYRO, enable);
    }
}

void SdlInputHandler::setControllerLED(uint16_t controllerNumber, uint8_t r, uint8_t g, uint8_t b)
{
    if (controllerNumber < k_MaxGamepads && m_GamepadState[controllerNumber].controller != nullptr) {
        SDL_GameControllerSetLED(m_GamepadState[controllerNumber].controller, r, g, b);
    }
}

// Takes ownership of the report and frees it on every path, sent or not. It must therefore come
// from SDL's allocator, and the caller must not use it afterwards.
void SdlInputHandler::setAdaptiveTriggers(uint16_t controllerNumber, DualSenseOutputReport* report)
{
    if (controllerNumber < k_MaxGamepads && m_GamepadState[controllerNumber].controller != nullptr &&
        SDL_GameControllerGetType(m_GamepadState[controllerNumber].controller) == SDL_CONTROLLER_TYPE_PS5) {
        SDL_GameControllerSendEffect(m_GamepadState[controllerNumber].controller, report, sizeof(*report));
    }
    SDL_free(report);
}

// Predicts the mask from the devices present, without opening them or reading the slots. Ignored
// pads are left out just as they are when pads are added.
int SdlInputHandler::getAttachedGamepadMask()
{
    if (!m_MultiController) {
        return 1;
    }
    int count = 0;
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (SDL_IsGameController(i) && !ignoresGuid(SDL_JoystickGetDeviceGUID(i))) {
            count++;
        }
    }
    count = std::min(count, k_MaxGamepads);
    // Sets one low bit per pad, matching slots that fill from 0: three pads give (1 << 3) - 1 = 7,
    // and none gives 0. The cap of 16 keeps the result within 16 bits.
    return int((1u << count) - 1);
}

QString SdlInputHandler::getUnmappedGamepads()
{
    QString result;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) failed: %s", SDL_GetError());
    }
    // Mappings are applied before the loop because SDL_IsGameController answers from the mappings
    // SDL knows at that moment.
    MappingManager mappingManager;
    mappingManager.applyMappings();

    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (SDL_IsGameController(i)) {
            continue;
        }
        const char* name = SDL_JoystickNameForIndex(i);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Unmapped joystick: %s %s", orText(name, "<UNKNOWN>"),
                    qPrintable(guidString(SDL_JoystickGetDeviceGUID(i))));
        bool looksLikeGamepad = false;
        // A joystick that cannot be opened is logged but not listed, since nothing is known about
        // its shape.
        if (logJoystickShape(i, &looksLikeGamepad) && looksLikeGamepad) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Joystick likely to be an unmapped game controller");
            if (!result.isEmpty()) {
                result += QStringLiteral(", ");
            }
            result += QString::fromUtf8(orText(name, ""));
        }
    }

    // Balances the initialization at the top. SDL counts these calls, so a subsystem in use
    // elsewhere keeps running.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Opening and closing devices queued events that no stream wants.
    SDL_FlushEvents(SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED);
    SDL_FlushEvents(SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED);
    return result;
}

// SDL runs this on its timer thread every 50 ms while emulation is on. Returning 0 ends the timer;
// returning the interval schedules the next call.
Uint32 SdlInputHandler::mouseEmulationTimerCallback(Uint32 interval, void* param)
{
    auto* state = static_cast<GamepadState*>(param);
    // The scope must stay alive for the whole callback, and the slot is read only after it has
    // yielded a handler.
    TimerScope scope(state);
    if (scope.handler() == nullptr) {
        return 0;
    }
    // Copies keep the choice of stick and the motion computed from it on the same values, even if
    // an axis event changes the slot meanwhile.
    const short lsX = state->lsX, lsY = state->lsY, rsX = state->rsX, rsY = state->rsY;
    // The stick pushed further drives the pointer (the right one on a tie); Y grows downwards.
    const bool useLeft = std::abs(lsX) + std::abs(lsY) > std::abs(rsX) + std::abs(rsY);
    const double rawX = useLeft ? lsX : rsX;
    const double rawY = -(useLeft ? lsY : rsY);
    auto contribution = [](double raw) {
        // The cubic curve makes small deflections fine and large ones fast. Half deflection,
        // 16383, gives 2 cubed = 8 and moves 6 units per tick; full deflection gives about 64 and
        // moves 62. Deflections up to roughly 10320 stay within the dead zone.
        const double speed = std::pow(raw / 32766.0 * 4.0, 3);
        // The dead zone is subtracted, not mirrored, for negative speeds too.
        return std::fabs(speed) <= 2.0 ? 0.0 : speed - 2.0;
    };
    const double dx = contribution(rawX), dy = contribution(rawY);
    // A resting stick sends nothing. Fractions are cut off toward zero, so 6.9 moves 6, and the
    // remainder is not carried into the next tick.
    if (dx != 0.0 || dy != 0.0) {
        SkSendMouseMoveEvent(short(int(dx)), short(int(dy)));
    }
    return interval;
}
