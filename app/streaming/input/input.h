#pragma once

#include "settings/streamingpreferences.h"
#include "streaming/input/genericinput.h"

#include "Skarva.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

// One local game controller forwarded to the host as a virtual gamepad. The sticks are read by
// the mouse-emulation timer on SDL's timer thread while the loop thread writes them.
struct GamepadState
{
    SDL_GameController* controller = nullptr;
    SDL_JoystickID jsId = 0;
    short index = 0;
    SDL_TimerID mouseEmulationTimer = 0;
    uint32_t lastStartDownTime = 0;
    bool clickpadButtonEmulationEnabled = false;
    bool emulatedClickpadButtonDown = false;
    // Motion reporting; a period of 0 means off. Periods of slow rates (1000 ms at 1 Hz) do not
    // fit a byte.
    uint32_t gyroReportPeriodMs = 0;
    float lastGyroEventData[3] = {};
    uint32_t lastGyroEventTime = 0;
    uint32_t accelReportPeriodMs = 0;
    float lastAccelEventData[3] = {};
    uint32_t lastAccelEventTime = 0;
    int buttons = 0;
    std::atomic<short> lsX { 0 }, lsY { 0 }, rsX { 0 }, rsY { 0 }; // Y axes positive upwards
    unsigned char lt = 0, rt = 0;

    // Back to a free slot.
    void clear();
};

// The 47-byte body of a DualSense output report, as SDL passes it to the controller.
#pragma pack(push, 1)
struct DualSenseOutputReport
{
    uint8_t validFlag0;
    uint8_t validFlag1;
    uint8_t motorRight;
    uint8_t motorLeft;
    uint8_t reserved[4];
    uint8_t muteButtonLed;
    uint8_t powerSaveControl;
    uint8_t rightTriggerEffectType;
    uint8_t rightTriggerEffect[10];
    uint8_t leftTriggerEffectType;
    uint8_t leftTriggerEffect[10];
    uint8_t reserved2[6];
    uint8_t validFlag2;
    uint8_t reserved3[2];
    uint8_t lightbarSetup;
    uint8_t ledBrightness;
    uint8_t playerLeds;
    uint8_t lightbarRed;
    uint8_t lightbarGreen;
    uint8_t lightbarBlue;
};
#pragma pack(pop)
static_assert(sizeof(DualSenseOutputReport) == 47, "DualSense output report body is 47 bytes");

// What the touch code asks SDL about touch devices. SDL learns of touchscreens only from the
// window system and offers no way to add one, so a test without a touchscreen answers here.
class SdlTouchDevices
{
public:
    virtual ~SdlTouchDevices() = default;
    virtual SDL_TouchDeviceType deviceType(SDL_TouchID touchId) const;
    // The name of the device among SDL's touch devices; empty when it is not one of them.
    virtual QString deviceName(SDL_TouchID touchId) const;
    virtual int fingerCount(SDL_TouchID touchId) const;
    // Position of the finger in SDL's list of fingers on the device, or -1.
    virtual int fingerIndex(SDL_TouchID touchId, SDL_FingerID fingerId) const;
};

// Turns the SDL events of the stream window into the protocol core's input calls: keys with the
// in-stream key combinations, mouse, touch and pen, up to 16 gamepads, and, through
// GenericInput::Devices, the game devices that are no gamepads. One handler serves one stream.
//
// Every operation runs on the thread of the stream's event loop, except the SDL timer callbacks
// (touch gestures, gamepad mouse emulation), which run on SDL's timer thread, call only input
// stream functions and never outlive the handler.
class SdlInputHandler
{
public:
    enum KeyCombo {
        KeyComboQuit,
        KeyComboUngrabInput,
        KeyComboToggleFullScreen,
        KeyComboToggleStatsOverlay,
        KeyComboToggleUsageOverlay,
        KeyComboToggleSonobusMicMute,
        KeyComboToggleCamera,
        KeyComboToggleMouseMode,
        KeyComboToggleCursorHide,
        KeyComboToggleMinimize,
        KeyComboPasteText,
        KeyComboTogglePointerRegionLock,
        KeyComboQuitAndExit,
        KeyComboMax
    };

    SdlInputHandler(StreamingPreferences& prefs, int streamWidth, int streamHeight);
    ~SdlInputHandler();
    SdlInputHandler(const SdlInputHandler&) = delete;
    SdlInputHandler& operator=(const SdlInputHandler&) = delete;

    void setWindow(SDL_Window* window);

    // Capture, keyboard grab and the pointer lock.
    bool isCaptureActive();
    void setCaptureActive(bool active);
    void updateKeyboardGrabState();
    bool isSystemKeyCaptureActive();
    void updatePointerRegionLock();

    void notifyMouseLeave();
    void notifyFocusLost();
    // Releases at the host every key it was told is down.
    void raiseAllKeys();

    void handleKeyEvent(SDL_KeyboardEvent* event);

    void handleMouseButtonEvent(SDL_MouseButtonEvent* event);
    void handleMouseMotionEvent(SDL_MouseMotionEvent* event);
    void handleMouseWheelEvent(SDL_MouseWheelEvent* event);
    void handleTouchFingerEvent(SDL_TouchFingerEvent* event);
    // A negative size means the window's current size.
    bool isMouseInVideoRegion(int mouseX, int mouseY, int windowWidth = -1, int windowHeight = -1);

    void handleControllerAxisEvent(SDL_ControllerAxisEvent* event);
    void handleControllerButtonEvent(SDL_ControllerButtonEvent* event);
    void handleControllerDeviceEvent(SDL_ControllerDeviceEvent* event);
    void handleControllerSensorEvent(SDL_ControllerSensorEvent* event);
    void handleControllerTouchpadEvent(SDL_ControllerTouchpadEvent* event);
    void handleJoystickArrivalEvent(SDL_JoyDeviceEvent* event);
    void handleJoystickBatteryEvent(SDL_JoyBatteryEvent* event);

    // The host's requests for a controller (numbers above 15 and empty slots are ignored).
    void rumble(unsigned short controllerNumber, unsigned short lowFreqMotor, unsigned short highFreqMotor);
    void rumbleTriggers(uint16_t controllerNumber, uint16_t leftTrigger, uint16_t rightTrigger);
    void setMotionEventState(uint16_t controllerNumber, uint8_t motionType, uint16_t reportRateHz);
    void setControllerLED(uint16_t controllerNumber, uint8_t r, uint8_t g, uint8_t b);
    // Takes the report and frees it with SDL_free in every case.
    void setAdaptiveTriggers(uint16_t controllerNumber, DualSenseOutputReport* report);

    int getAttachedGamepadMask();
    // Names of attached joysticks that look like gamepads SDL has no mapping for, ", "-separated.
    static QString getUnmappedGamepads();

    // Whether game devices that are no gamepads are forwarded (the loop then polls them often).
    bool isGenericEnabled() const { return m_GenericEnabled; }
    // Once per pass of the loop, before it waits for the next event.
    void serviceGenericDevices();
    // Every event of the loop, before any other handling.
    void handleGenericDeviceEvent(const SDL_Event& event);

    // Replaces what the touch code learns from SDL about touch devices.
    void setTouchDevices(std::unique_ptr<SdlTouchDevices> touchDevices);
    // Takes the place of the SDL haptic device of forwarded game devices.
    void setGenericTestHaptics(GenericInput::Devices::TestHaptics haptics);

private:
    // Held by an SDL timer callback while it works. A timer may already be firing when the
    // handler removes it; the handler stops being reachable here, under the same lock, before
    // it goes away, so a late callback finds no handler and does nothing.
    class TimerScope
    {
    public:
        explicit TimerScope(void* handler);
        // For the mouse-emulation timer, whose argument is one of the handler's slots.
        explicit TimerScope(GamepadState* slot);
        SdlInputHandler* handler() const { return m_Handler; }

    private:
        std::unique_lock<std::mutex> m_Lock;
        SdlInputHandler* m_Handler = nullptr;
    };

    struct SpecialKeyCombo
    {
        KeyCombo keyCombo;
        SDL_Keycode keyCode;
        SDL_Scancode scanCode;
        bool enabled;
        bool requireShift;
    };

    void performSpecialKeyCombo(KeyCombo combo);
    // The key and gamepad statistics combinations flip the running session's overlay.
    void toggleStatsOverlay();
    // Tells the running session that a gamepad's mouse emulation started or stopped.
    static void notifyMouseEmulation(bool active);
    void pasteClipboardText();
    SDL_Rect videoRegion(int windowWidth, int windowHeight) const;
    void windowSize(int* width, int* height) const;
    uint32_t windowFlags() const;

    void handleAbsoluteFingerEvent(SDL_TouchFingerEvent* event);
    void emulateAbsoluteFingerEvent(SDL_TouchFingerEvent* event);
    void handleRelativeFingerEvent(SDL_TouchFingerEvent* event);
    void disableTouchFeedback();
    void touchPointInVideo(float touchX, float touchY, int* x, int* y, SDL_Rect* region) const;

    GamepadState* findStateForGamepad(SDL_JoystickID id);
    void sendGamepadState(GamepadState* state);
    void sendGamepadBatteryState(GamepadState* state, SDL_JoystickPowerLevel level);
    void sendNeutralGamepadState(GamepadState* state);
    void stopMouseEmulation(GamepadState* state);
    bool ignoresGuid(SDL_JoystickGUID guid) const;

    // SDL timer callbacks; the argument is the handler (or, for mouse emulation, a slot).
    static Uint32 longPressTimerCallback(Uint32 interval, void* param);
    static Uint32 releaseLeftButtonTimerCallback(Uint32 interval, void* param);
    static Uint32 releaseRightButtonTimerCallback(Uint32 interval, void* param);
    static Uint32 dragTimerCallback(Uint32 interval, void* param);
    static Uint32 mouseEmulationTimerCallback(Uint32 interval, void* param);

    SDL_Window* m_Window = nullptr;
    std::unique_ptr<GenericInput::Devices> m_GenericDevices;
    bool m_GenericEnabled;
    bool m_GenericBackground;
    bool m_MultiController;
    bool m_GamepadMouse;
    bool m_SwapMouseButtons;
    bool m_ReverseScrollDirection;
    bool m_SwapFaceButtons;
    bool m_MouseWasInVideoRegion = false;
    bool m_PendingMouseButtonsAllUpOnVideoRegionLeave = false;
    bool m_PointerRegionLockActive = false;
    bool m_PointerRegionLockToggledByUser = false;
    int m_GamepadMask = 0;
    std::array<GamepadState, 16> m_GamepadState;
    QSet<short> m_KeysDown;
    bool m_FakeCaptureActive = false;
    QString m_OldIgnoreDevices;
    QString m_OldIgnoreDevicesExcept;
    QStringList m_IgnoreDeviceGuids;
    StreamingPreferences::CaptureSysKeysMode m_CaptureSystemKeysMode;
    int m_MouseCursorCapturedVisibilityState = SDL_DISABLE;
    std::array<SpecialKeyCombo, KeyComboMax> m_SpecialKeyCombos;
    SDL_TouchFingerEvent m_LastTouchDownEvent {};
    SDL_TouchFingerEvent m_LastTouchUpEvent {};
    SDL_TimerID m_LongPressTimer = 0;
    int m_StreamWidth;
    int m_StreamHeight;
    bool m_AbsoluteMouseMode;
    bool m_AbsoluteTouchMode;
    bool m_DisabledTouchFeedback = false;
    std::array<SDL_TouchFingerEvent, 2> m_TouchDownEvent {};
    SDL_TimerID m_LeftButtonReleaseTimer = 0;
    SDL_TimerID m_RightButtonReleaseTimer = 0;
    SDL_TimerID m_DragTimer = 0;
    std::atomic<char> m_DragButton { 0 };
    std::atomic<int> m_NumFingersDown { 0 };
    std::unique_ptr<SdlTouchDevices> m_TouchDevices;
    StreamingPreferences& m_Prefs;
};
