#include "inputfixture.h"

#include <QDeadlineTimer>
#include <QTest>

using namespace streamtest;

namespace {

std::mutex s_RequestLock;
std::vector<HostRequest> s_Requests;

void addRequest(const char* kind, int controller, std::vector<int> values)
{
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
    values.insert(values.end(), left, left + 10);
    values.insert(values.end(), right, right + 10);
    addRequest("adaptiveTriggers", controller, values);
}

bool kindMatches(const QJsonObject& event, const QStringList& kinds)
{
    const QString kind = event.value("kind").toString();
    return kind != QLatin1String("hapticsEnable") && (kinds.isEmpty() || kinds.contains(kind));
}

} // namespace

bool InputStream::start(const std::string& profile, const std::vector<std::string>& extra)
{
    if (!m_Host.start(profile, extra)) return false;
    capture().reset();
    capture().keepUnits = 0;
    clearHostRequests();
    ClientOptions options;
    options.width = 640;
    options.height = 360;
    options.fps = 30;
    options.codecModes = SERVER_CODEC_MODE_H264_8BIT_420;
    // Little video: these tests are about other streams, and the host encodes it live.
    options.bitrate = 1000;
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
    if (waitForRecord(m_Host, [](const QJsonObject& r) { return r.value("input").toObject().value("count").toInt() > 0; }).isEmpty()) {
        return false;
    }
    settledEvents();
    m_Baseline = int(m_Host.currentRecord().value("input").toObject().value("events").toArray().size());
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
    const QJsonArray all = m_Host.currentRecord().value("input").toObject().value("events").toArray();
    for (int i = 0; i < all.size(); i++) {
        if (i >= m_Baseline && kindMatches(all[i].toObject(), kinds)) out.append(all[i]);
    }
    return out;
}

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
        if (again.size() == got.size() || deadline.hasExpired()) return again;
        got = again;
    }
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
    return keyEvent(scanCode, SDL_GetKeyFromScancode(scanCode), mod, pressed);
}

bool pumpUntil(const std::function<void(SDL_Event&)>& dispatch, const std::function<bool()>& until, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) dispatch(e);
        if (until()) return true;
        if (deadline.hasExpired()) return false;
        QTest::qWait(5);
    }
}
