#pragma once

// The input tests' stream: the protocol core connected to the stream test host, which records
// and decodes every input packet; the host's controller requests as the core delivers them; and
// SDL events made the way SDL makes them.

#include "deadline.h"
#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "streaming/input/input.h"
#include "streamingtestsupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <SDL.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// One controller request of the host, as the protocol core's listener callbacks got it.
struct HostRequest
{
    QString kind; // "rumble", "triggerRumble", "motion", "led", "adaptiveTriggers"
    int controller = 0;
    std::vector<int> values;
};

class InputStream
{
public:
    ~InputStream() { stop(); }

    // Connects the core to a fresh host of the profile; every input call then reaches it.
    bool start(const std::string& profile = "sunshine", const std::vector<std::string>& extra = {});
    void stop();
    streamtest::HostProcess& host() { return m_Host; }

    // The input events the host decoded since the start (what the core itself sends when the
    // stream starts left out), optionally only those of some kinds ("keyboard", "mouseMove",
    // "multiController", ...).
    QJsonArray events(const QStringList& kinds = {}) const;
    // Waits until at least `count` such events arrived; returns them.
    QJsonArray waitForEvents(int count, const QStringList& kinds = {}, int timeoutMs = TestDeadline::ms()) const;
    // Waits until no new event of these kinds arrived for `quietMs` (the host rewrites its record
    // within half a second of a change); returns them all.
    QJsonArray settledEvents(const QStringList& kinds = {}, int quietMs = 1200) const;
    // Sends a marker on the mouse channel behind everything sent so far and waits until the host
    // recorded it; the channel is reliable and ordered, so every mouse event sent before has
    // arrived by then, however slow the machine. Returns the events of these kinds before it.
    QJsonArray mouseEventsBeforeMarker(const QStringList& kinds = {});

    // The host's controller requests delivered so far.
    static std::vector<HostRequest> hostRequests();
    static void clearHostRequests();

private:
    streamtest::HostProcess m_Host;
    bool m_Connected = false;
    int m_Baseline = 0;
    int m_MarkersSent = 0;
};

// What an input test needs before any handler exists: a settings store of its own in a temporary
// folder with the downloads kept on loopback (handlers start the controller database download),
// SDL with the given subsystems and, when a window size is given, one shown window; with `xvfb`
// that window stands on a private Xvfb through SDL's X11 driver.
class InputTestEnvironment
{
public:
    ~InputTestEnvironment() { stop(); }
    bool start(Uint32 sdlFlags, int windowWidth = 0, int windowHeight = 0, bool xvfb = false);
    void stop();
    SDL_Window* window() const { return m_Window; }
    QString display() const { return m_Xvfb.display(); }

private:
    std::unique_ptr<PortableSettingsFixture> m_Store;
    XvfbServer m_Xvfb;
    SDL_Window* m_Window = nullptr;
    bool m_Started = false;
};

// A handler with preferences of its own, which the test sets before the handler reads them.
struct TestHandler
{
    std::unique_ptr<StreamingPreferences> prefs;
    std::unique_ptr<SdlInputHandler> handler;
};
TestHandler makeHandler(const std::function<void(StreamingPreferences&)>& setPrefs, SDL_Window* window = nullptr,
                        int streamWidth = 1280, int streamHeight = 720);

// A virtual joystick's description; game controllers get every button and axis mapped.
SDL_VirtualJoystickDesc virtualJoystick(const char* name, Uint16 vendor, Uint16 product, SDL_JoystickType type, int axes, int buttons,
                                        int hats);

// SDL events as SDL fills them.
SDL_Event keyEvent(SDL_Scancode scanCode, SDL_Keycode keyCode, Uint16 mod, bool pressed, Uint8 repeat = 0);
SDL_Event keyEvent(SDL_Scancode scanCode, Uint16 mod, bool pressed);

// Pumps SDL and hands every queued event to `dispatch` until `until` holds or the time is up.
bool pumpUntil(const std::function<void(SDL_Event&)>& dispatch, const std::function<bool()>& until, int timeoutMs = TestDeadline::ms());
