#pragma once

#include <QEvent>
#include <QList>
#include <QObject>

#include <SDL.h>

class QTimer;
class StreamingPreferences;

// Drives the interface with a game controller outside a stream: polls the controllers through
// SDL while the window has focus and turns buttons and the left stick into the key events the
// screens already handle (arrows, Return, Escape, Tab, Menu, Hangup). Main thread only.
class SdlGamepadKeyNavigation : public QObject
{
    Q_OBJECT

public:
    // prefs is not owned; only its swapFaceButtons flag is read, at each button event.
    explicit SdlGamepadKeyNavigation(StreamingPreferences* prefs, QObject* parent = nullptr);
    ~SdlGamepadKeyNavigation() override;

    // Opens every connected controller and allows polling; a second call does nothing.
    Q_INVOKABLE void enable();
    // Closes the controllers and stops polling, so a stream can own them; a second call does nothing.
    Q_INVOKABLE void disable();
    // Between enable and disable: the screens that hand controllers to a page ask.
    Q_INVOKABLE bool isEnabled() const { return m_Enabled; }
    // True exactly while the interface window is both visible and active.
    Q_INVOKABLE void notifyWindowFocus(bool hasFocus);
    // Settings-style navigation: Tab order instead of up and down, Space instead of Return.
    Q_INVOKABLE void setUiNavMode(bool settingsMode);
    // Joysticks SDL recognises as game controllers right now, whether enabled or not.
    Q_INVOKABLE int getConnectedGamepads();

    static constexpr int kPollIntervalMs = 50;
    // Between two keys of the stick, shared by all controllers.
    static constexpr Uint32 kAxisRepeatMs = 150;
    // A stick position beyond this (exclusive) in either direction counts as a push.
    static constexpr Sint16 kAxisThreshold = 30000;

    // The key a button sends (Qt::Key_unknown for none), with swapFaceButtons already applied
    // by the caller; modifiers is set to Shift for the upward Tab of UI navigation mode.
    static int keyForButton(SDL_GameControllerButton button, bool uiNavMode, Qt::KeyboardModifiers* modifiers);

private slots:
    void onPollingTimerFired();

private:
    void updateTimerState();
    void openGamepad(int joystickIndex);
    void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers);
    void sendButton(SDL_GameControllerButton button, bool pressed);
    void sendAxisDirection(SDL_GameControllerButton direction);

    StreamingPreferences* m_Prefs;
    QTimer* m_PollingTimer;
    QList<SDL_GameController*> m_Gamepads;
    bool m_Enabled = false;
    bool m_UiNavMode = false;
    bool m_FirstPoll = false;
    bool m_HasFocus = false;
    Uint32 m_LastAxisNavigationEventTime = 0;
};
