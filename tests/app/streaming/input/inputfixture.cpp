/*
 * Runs input tests against a host process: a stream is connected, input goes out through the
 * protocol core, and the host's JSON record of what arrived is read back as events. Traffic the
 * other way, such as rumble, motion and LED requests, reaches file-scope callbacks that append to
 * one locked list shared by all streams. InputStream::start() must succeed before events are read,
 * because it sets the baseline index that hides start-up input. The remaining helpers bring up
 * settings, display, SDL and window for a test, and build handlers, virtual joysticks and key
 * events.
 */
#include "inputfixture.h"

#include <QDeadlineTimer>
#include <QTest>

using namespace streamtest;

namespace {

std::mutex s_RequestLock;
std::vector<HostRequest> s_Requests;

void addRequest(const char* kind, int controller, std::vector<int> values)
{
    // The same lock guards hostRequests() and clearHostRequests(), so a callback can append while
    // a test copies or empties the list.
    std::lock_guard<std::mutex> g(s_RequestLock);
    s_Requests.push_back(HostRequest { QString::fromLatin1(kind), controller, std::move(values) });
}

void onRumble(unsigned short controller, unsigned short low, unsigned short high)
{
    addRequest("rumble", controller, { low, high });
}

void onRumbleTriggers(uint16_t controller, uint16_t left, uint16_t right)
{
    addRequest("triggerRumble", controller, { left, right });
}

void onMotion(uint16_t controller, uint8_t motionType, uint16_t rateHz)
{
    addRequest("motion", controller, { motionType, rateHz });
}

void onLed(uint16_t controller, uint8_t r, uint8_t g, uint8_t b)
{
    addRequest("led", controller, { r, g, b });
}

void onAdaptiveTriggers(uint16_t controller, uint8_t flags, uint8_t typeLeft, uint8_t typeRight, uint8_t* left, uint8_t* right)
{
    std::vector<int> values = { flags, typeLeft, typeRight };
    // Both pointers must reach ten readable bytes. The list always has 23 values: flags and the
    // two types at 0 to 2, left bytes at 3 to 12, right bytes at 13 to 22.
    values.insert(values.end(), left, left + 10);
    values.insert(values.end(), right, right + 10);
    addRequest("adaptiveTriggers", controller, values);
}

// The marker: the release of button 0, which names no button, so no handler sends it.
constexpr int k_MarkerButton = 0;

bool isMarker(const QJsonObject& event)
{
    // Press or release is not looked at, and toInt() also gives 0 for an event without a button
    // field.
    return event.value("kind").toString() == QLatin1String("mouseButton") && event.value("button").toInt() == k_MarkerButton;
}

bool kindMatches(const QJsonObject& event, const QStringList& kinds)
{
    const QString kind = event.value("kind").toString();
    // An empty list of kinds lets every kind through, but haptics events and markers stay hidden
    // even when asked for by name.
    return kind != QLatin1String("hapticsEnable") && !isMarker(event) && (kinds.isEmpty() || kinds.contains(kind));
}

QJsonArray allEvents(const streamtest::HostProcess& host)
{
    return host.record().value("input").toObject().value("events").toArray();
}

} // namespace

bool InputStream::start(const std::string& profile, const std::vector<std::string>& extra)
{
    if (!m_Host.start(profile, extra)) return false;
    capture().reset();
    capture().keepUnits = 0;
    // The list outlives a single stream, so it is emptied before connecting; requests that arrive
    // during the connection are kept.
    clearHostRequests();
    ClientOptions options = lightVideoOptions();
    CONNECTION_LISTENER_CALLBACKS cl = listenerCallbacks();
    cl.rumble = onRumble;
    cl.rumbleTriggers = onRumbleTriggers;
    cl.setMotionEventState = onMotion;
    cl.setControllerLED = onLed;
    cl.setAdaptiveTriggers = onAdaptiveTriggers;
    m_Connected = startClient(m_Host, options, &cl, nullptr, nullptr) == 0;
    if (!m_Connected) {
        qWarning("connection failed: %s", capture().logText().c_str());
        return false;
    }
    // The core's own start-up input (haptics on, a pointer nudge) goes before the test's.
    m_Baseline = 0;
    // If this wait fails, m_Connected is already true, so stop() still closes the connection.
    if (waitForRecord(m_Host, [](const QJsonObject& r) { return r.value("input").toObject().value("count").toInt() > 0; }).isEmpty()) {
        return false;
    }
    m_MarkersSent = 0;
    mouseEventsBeforeMarker();
    // Taken after the first marker came back, so the baseline covers the start-up events and that
    // marker too.
    m_Baseline = int(allEvents(m_Host).size());
    return true;
}

void InputStream::stop()
{
    if (m_Connected) {
        SkStopConnection();
        m_Connected = false;
    }
    m_Host.stop();
}

QJsonArray InputStream::events(const QStringList& kinds) const
{
    QJsonArray out;
    const QJsonArray all = allEvents(m_Host);
    for (int i = 0; i < all.size(); i++) {
        // The baseline is an index into the whole record, not into the filtered list: with a
        // baseline of 3, events 0 to 2 are skipped whatever their kind.
        if (i >= m_Baseline && kindMatches(all[i].toObject(), kinds)) out.append(all[i]);
    }
    return out;
}

// May return more than count events, or fewer when the time runs out, so the caller has to check
// the size.
QJsonArray InputStream::waitForEvents(int count, const QStringList& kinds, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QJsonArray got = events(kinds);
    while (got.size() < count && !deadline.hasExpired()) {
        QTest::qWait(50);
        got = events(kinds);
    }
    return got;
}

QJsonArray InputStream::settledEvents(const QStringList& kinds, int quietMs) const
{
    QJsonArray got = events(kinds);
    QDeadlineTimer deadline(30000);
    for (;;) {
        QTest::qWait(quietMs);
        const QJsonArray again = events(kinds);
        // Only the sizes are compared. With sizes 2, 5, 5 the second wait ends the loop; after 30
        // seconds the latest list is returned even if it is still growing.
        if (again.size() == got.size() || deadline.hasExpired()) return again;
        got = again;
    }
}

QJsonArray InputStream::mouseEventsBeforeMarker(const QStringList& kinds)
{
    // Markers are numbered over the whole stream. start() uses number 1, so the first call from a
    // test waits for number 2.
    const int marker = ++m_MarkersSent;
    if (SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, k_MarkerButton) != 0) {
        qWarning("the marker could not be sent");
        return {};
    }
    QJsonArray out;
    bool seen = false;
    waitForRecord(m_Host, [&](const QJsonObject& record) {
        const QJsonArray all = record.value("input").toObject().value("events").toArray();
        // Each record holds the full history, so the result is rebuilt on every look; otherwise
        // events would be added twice.
        out = QJsonArray();
        int markers = 0;
        for (int i = 0; i < all.size(); i++) {
            const QJsonObject e = all[i].toObject();
            // Counting starts at the first event, ahead of the baseline, to agree with
            // m_MarkersSent. Earlier markers fall through and are dropped by kindMatches().
            if (isMarker(e) && ++markers == marker) {
                seen = true;
                return true;
            }
            if (i >= m_Baseline && kindMatches(e, kinds)) out.append(e);
        }
        return false;
    }, 60000);
    if (!seen) qWarning("the host recorded no marker within a minute");
    // Without the marker this is what the last record looked at held, which may be incomplete.
    return out;
}

std::vector<HostRequest> InputStream::hostRequests()
{
    std::lock_guard<std::mutex> g(s_RequestLock);
    return s_Requests;
}

void InputStream::clearHostRequests()
{
    std::lock_guard<std::mutex> g(s_RequestLock);
    s_Requests.clear();
}

bool InputTestEnvironment::start(Uint32 sdlFlags, int windowWidth, int windowHeight, bool xvfb)
{
    m_Store = std::make_unique<PortableSettingsFixture>();
    if (!m_Store->isValid()) return false;
    m_Store->keepDownloadsOnLoopback();
    if (xvfb) {
        QString error;
        if (!m_Xvfb.start(&error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        // Set before SDL_Init, which picks the video driver and connects to the display from these
        // variables.
        qputenv("DISPLAY", m_Xvfb.display().toUtf8());
        qputenv("SDL_VIDEODRIVER", "x11");
        qputenv("HAS_DESKTOP_ENVIRONMENT", "1");
    }
    if (SDL_Init(sdlFlags) != 0) {
        qWarning("SDL_Init failed: %s", SDL_GetError());
        return false;
    }
    m_Started = true;
    if (windowWidth > 0) {
        m_Window = SDL_CreateWindow("Corvantis input test", 0, 0, windowWidth, windowHeight, SDL_WINDOW_SHOWN);
        if (m_Window == nullptr) {
            qWarning("SDL_CreateWindow failed: %s", SDL_GetError());
            return false;
        }
        SDL_RaiseWindow(m_Window);
        // Shown once the window system says so.
        return pumpUntil([](SDL_Event&) {}, [this] { return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_SHOWN) != 0; });
    }
    return true;
}

// Undoes start() in reverse: the window needs SDL, and SDL needs the X server until it has quit.
// Each step checks its own state, so this also fits a start() that failed halfway.
void InputTestEnvironment::stop()
{
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
    }
    if (m_Started) {
        SDL_Quit();
        m_Started = false;
    }
    m_Xvfb.stop();
    m_Store.reset();
}

TestHandler makeHandler(const std::function<void(StreamingPreferences&)>& setPrefs, SDL_Window* window, int streamWidth,
                        int streamHeight)
{
    TestHandler t;
    t.prefs = std::make_unique<StreamingPreferences>();
    // The preferences are filled in before the handler is constructed, so its constructor already
    // sees them. They live on the heap, so the reference passed to it stays valid when the result
    // is moved.
    setPrefs(*t.prefs);
    t.handler = std::make_unique<SdlInputHandler>(*t.prefs, streamWidth, streamHeight);
    t.handler->setWindow(window);
    return t;
}

SDL_VirtualJoystickDesc virtualJoystick(const char* name, Uint16 vendor, Uint16 product, SDL_JoystickType type, int axes, int buttons,
                                        int hats)
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = Uint16(type);
    desc.naxes = Uint16(axes);
    desc.nbuttons = Uint16(buttons);
    desc.nhats = Uint16(hats);
    desc.vendor_id = vendor;
    desc.product_id = product;
    // Only the pointer is stored, so the name must live as long as the description is used.
    desc.name = name;
    if (type == SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
        // Sets one bit per button, lowest first: 15 buttons give 0x7FFF. The shift needs a count
        // below 32, and the same holds for the axes.
        desc.button_mask = (1u << buttons) - 1;
        desc.axis_mask = (1u << axes) - 1;
    }
    return desc;
}

SDL_Event keyEvent(SDL_Scancode scanCode, SDL_Keycode keyCode, Uint16 mod, bool pressed, Uint8 repeat)
{
    SDL_Event e;
    SDL_zero(e);
    e.key.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scanCode;
    e.key.keysym.sym = keyCode;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event keyEvent(SDL_Scancode scanCode, Uint16 mod, bool pressed)
{
    // Takes the key code from the current keyboard layout; use the longer form to set a key code
    // that differs from it.
    return keyEvent(scanCode, SDL_GetKeyFromScancode(scanCode), mod, pressed);
}

bool pumpUntil(const std::function<void(SDL_Event&)>& dispatch, const std::function<bool()>& until, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) dispatch(e);
        // Checked after the queue is drained, so it sees the effect of the events just dispatched,
        // and before the deadline, so it is tested at least once even with a timeout of zero.
        if (until()) return true;
        if (deadline.hasExpired()) return false;
        QTest::qWait(5);
    }
}
