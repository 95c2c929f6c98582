#include "streaming/input/genericinput.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <utility>

namespace GenericInput {

namespace {

constexpr int k_Slots = KVT_GD_MAX_SLOT + 1;
constexpr uint32_t k_ScanIntervalMs = 500;
constexpr uint32_t k_ArrivalResendMs = 250;
constexpr uint32_t k_PingIntervalMs = 250;
constexpr size_t k_MaxPings = 8;
constexpr uint32_t k_ReplyTimeoutMs = 1500;
constexpr uint32_t k_PongWindowMs = 1000;
constexpr size_t k_MaxEdges = 64;
constexpr uint32_t k_MinReportGapMs = 249;
constexpr uint32_t k_RetryAfterFaultMs = 1000;
constexpr uint32_t k_RetryAfterOpenFailureMs = 2000;
constexpr uint32_t k_RetryAfterHostRefusalMs = 3000;
constexpr int k_GuidLength = 32;

const char k_StatusWaiting[] = "Waiting for stream capability negotiation";
const char k_StatusPaused[] = "Paused while Client is inactive";
const char k_StatusHostUnsupported[] = "Host does not support generic devices; update the Linux Host";
const char k_StatusConnected[] = "Connected; bind the virtual device controls in the game";
const char k_StatusTimedOut[] = "Device/Host feedback timed out";
const char k_StatusListChanged[] = "Device list changed during discovery; retrying";
const char k_StatusLimits[] = "Device exceeds preview limits (16 axes / 128 buttons / 4 hats)";
const char k_StatusTransportDown[] = "Input transport unavailable";
const char k_StatusOverflow[] = "Input transition queue overflow; reconnecting device";
const char k_StatusHostRefused[] = "Linux Host could not create the virtual device (check /dev/uinput permissions)";
const char k_StatusFeedbackFailed[] = "Force-feedback output failed; reconnecting device";
const char k_HapticsNone[] = "No standard force feedback exposed by the local driver";
const char k_HapticsDisabled[] = "Force feedback disabled";
const char k_HapticsAvailable[] = "Standard force feedback available";
const char k_HapticsCommandFailed[] = "Unsupported or failed force-feedback command";

// SDL effect type of each kvt_gd_effect (periodic effects go by their waveform), and of each
// waveform.
const std::array<uint16_t, 8> k_EffectTypes = { 0, SDL_HAPTIC_CONSTANT, SDL_HAPTIC_RAMP, 0, SDL_HAPTIC_SPRING,
                                                SDL_HAPTIC_DAMPER, SDL_HAPTIC_INERTIA, SDL_HAPTIC_FRICTION };
const std::array<uint16_t, 5> k_WaveTypes = { 0, SDL_HAPTIC_SINE, SDL_HAPTIC_TRIANGLE, SDL_HAPTIC_SAWTOOTHUP,
                                              SDL_HAPTIC_SAWTOOTHDOWN };

constexpr int16_t k_MaxForce = 0x7FFF;

uint32_t generationOf(const kvt_gd_frame& frame)
{
    return kvt_gd_u32(&frame.bytes[KVT_GD_OFF_GENERATION]);
}

uint32_t requestOf(const kvt_gd_frame& frame)
{
    return kvt_gd_u32(&frame.bytes[KVT_GD_OFF_REQUEST]);
}

bool elapsed(uint32_t now, uint32_t since, uint32_t ms)
{
    return uint32_t(now - since) > ms;
}

int16_t clampForce(double value)
{
    return int16_t(std::clamp<long>(std::lround(value), -k_MaxForce, k_MaxForce));
}

// Percent (0..100) of a 16-bit gain or autocentre value, rounded.
int percentOf(uint16_t value)
{
    return int((uint32_t(value) * 100 + 32767) / 65535);
}

} // namespace

bool translateEffect(const kvt_gd_frame& frame, SDL_HapticEffect* effect)
{
    SDL_zerop(effect);
    const uint8_t* d = kvt_gd_cdata(&frame);
    if (!kvt_gd_valid(d, KVT_GD_FRAME_SIZE) || d[KVT_GD_OFF_KIND] != KVT_GD_UPLOAD) {
        return false;
    }
    const uint8_t type = d[KVT_GD_UPLOAD_OFF_TYPE];
    const uint8_t axes = d[KVT_GD_UPLOAD_OFF_AXES];
    if (type < KVT_GD_CONSTANT || type > KVT_GD_FRICTION || (axes != 1 && axes != 2) ||
        kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_EFFECT_ID) >= KVT_GD_MAX_EFFECTS || kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_TRIGGER) != 0) {
        return false;
    }
    const uint8_t wave = d[KVT_GD_UPLOAD_OFF_WAVEFORM];
    if (type == KVT_GD_PERIODIC && (wave < KVT_GD_WAVE_SINE || wave > KVT_GD_WAVE_SAW_DOWN || kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_PERIOD) == 0)) {
        return false;
    }

    // One axis: a steering force, projected onto the wheel's axis. Two: a polar direction.
    const uint16_t direction = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_DIRECTION);
    SDL_HapticDirection dir;
    SDL_zero(dir);
    double c = 1.0;
    if (axes == 1) {
        dir.type = SDL_HAPTIC_STEERING_AXIS;
        c = std::sin(double(direction) * 2.0 * M_PI / 65536.0);
    }
    else {
        dir.type = SDL_HAPTIC_POLAR;
        dir.dir[0] = Sint32(uint32_t(direction) * 36000u / 65536u);
    }
    auto level = [&](int16_t v) { return axes == 1 ? clampForce(double(v) * c) : v; };
    auto envelopeLevel = [&](uint16_t v) { return uint16_t(std::lround(double(std::min<uint16_t>(v, k_MaxForce)) * std::fabs(c))); };

    const uint16_t lengthMs = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_LENGTH);
    // Every kind of effect has these; all but the conditions have an envelope as well.
    auto common = [&](auto& e, uint16_t type) {
        e.type = type;
        e.direction = dir;
        e.length = lengthMs == 0 ? SDL_HAPTIC_INFINITY : lengthMs;
        e.delay = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_DELAY);
        e.interval = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_INTERVAL);
    };
    auto envelope = [&](auto& e) {
        e.attack_length = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_ATTACK_LENGTH);
        e.attack_level = envelopeLevel(kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_ATTACK_LEVEL));
        e.fade_length = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_FADE_LENGTH);
        e.fade_level = envelopeLevel(kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_FADE_LEVEL));
    };

    switch (type) {
    case KVT_GD_CONSTANT:
        common(effect->constant, SDL_HAPTIC_CONSTANT);
        envelope(effect->constant);
        effect->constant.level = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_LEVEL));
        break;
    case KVT_GD_RAMP:
        common(effect->ramp, SDL_HAPTIC_RAMP);
        envelope(effect->ramp);
        effect->ramp.start = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_LEVEL));
        effect->ramp.end = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_RAMP_END));
        break;
    case KVT_GD_PERIODIC: {
        SDL_HapticPeriodic& e = effect->periodic;
        const int16_t m = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_MAGNITUDE));
        uint16_t waveType = k_WaveTypes[wave];
        Uint16 phase = Uint16(uint32_t(kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_PHASE)) * 36000u / 65536u);
        // SDL takes no negative magnitude: a sawtooth flips its slope, the others half a cycle.
        if (m < 0) {
            if (waveType == SDL_HAPTIC_SAWTOOTHUP) {
                waveType = SDL_HAPTIC_SAWTOOTHDOWN;
            }
            else if (waveType == SDL_HAPTIC_SAWTOOTHDOWN) {
                waveType = SDL_HAPTIC_SAWTOOTHUP;
            }
            else {
                phase = Uint16((phase + 18000u) % 36000u);
            }
        }
        common(e, waveType);
        envelope(e);
        e.period = kvt_gd_u16(d + KVT_GD_UPLOAD_OFF_PERIOD);
        e.magnitude = m == INT16_MIN ? k_MaxForce : int16_t(std::abs(m));
        e.offset = level(kvt_gd_i16(d + KVT_GD_UPLOAD_OFF_OFFSET));
        e.phase = phase;
        break;
    }
    default: {
        SDL_HapticCondition& e = effect->condition;
        common(e, k_EffectTypes[type]);
        for (int axis = 0; axis < axes; axis++) {
            const uint8_t* p = d + KVT_GD_UPLOAD_OFF_CONDITION0 + axis * KVT_GD_CONDITION_SIZE;
            e.right_sat[axis] = kvt_gd_u16(p + KVT_GD_COND_OFF_RIGHT_SAT);
            e.left_sat[axis] = kvt_gd_u16(p + KVT_GD_COND_OFF_LEFT_SAT);
            e.right_coeff[axis] = kvt_gd_i16(p + KVT_GD_COND_OFF_RIGHT_COEFF);
            e.left_coeff[axis] = kvt_gd_i16(p + KVT_GD_COND_OFF_LEFT_COEFF);
            e.deadband[axis] = kvt_gd_u16(p + KVT_GD_COND_OFF_DEADBAND);
            e.center[axis] = kvt_gd_i16(p + KVT_GD_COND_OFF_CENTER);
        }
        break;
    }
    }
    return true;
}

struct Devices::Impl
{
    struct Device
    {
        SDL_Joystick* joystick = nullptr;
        SDL_Haptic* haptic = nullptr;
        SDL_JoystickID id = -1;
        kvt_gd_frame description {};
        kvt_gd_frame state {};
        std::array<int, KVT_GD_MAX_EFFECTS> effects;
        std::array<uint16_t, KVT_GD_MAX_EFFECTS> nativeTypes {};
        bool ready = false;
        bool dirty = false;
        bool hasFeedbackSequence = false;
        uint32_t feedbackSequence = 0;
        bool autocenterTouched = false;
        uint32_t opened = 0, lastReply = 0, lastPing = 0, lastArrival = 0;
        uint32_t sequence = 1;
        std::deque<std::pair<uint32_t, uint32_t>> pings; // (request, sent at)
        std::deque<kvt_gd_frame> edges;
        uint64_t reports = 0, feedback = 0, errors = 0;
        std::string hapticStatus;

        Device() { effects.fill(-1); }
        uint32_t generation() const { return generationOf(description); }
        uint8_t slot() const { return description.bytes[KVT_GD_OFF_SLOT]; }
        int count(int offset) const { return description.bytes[offset]; }
        bool holdsEffect(int effectId) const { return nativeTypes[size_t(effectId)] != 0; }
    };

    bool enabled;
    bool allowFeedback;
    bool sliderPedals;
    bool supported = false;
    bool active = false;
    bool hapticInit = false;
    Send send;
    Report report;
    TestHaptics testHaptics;
    std::array<std::unique_ptr<Device>, k_Slots> devices;
    uint32_t generation = 0;
    uint32_t lastScan = 0, lastReport = 0, now = 0;
    bool scanned = false;
    std::set<SDL_JoystickID> claimed;
    std::map<SDL_JoystickID, uint32_t> retryAt;
    std::string status = k_StatusWaiting;

    Impl(bool enabled, bool allowFeedback, Send send, Report report, bool sliderPedals)
        : enabled(enabled), allowFeedback(allowFeedback), sliderPedals(sliderPedals), send(std::move(send)),
          report(std::move(report))
    {
    }

    bool ignored(int deviceIndex) const;
    bool open(int deviceIndex, SDL_JoystickID expectedId, int slot, uint32_t now);
    void describeFeedback(Device& device);
    void remove(int slot);
    void removeAll();
    void release(Device& device);
    void sendState(Device& device);
    void publish(uint32_t now);
    void serviceSlot(int slot, uint32_t now);
    void scan(uint32_t now);
    void handleCommand(Device& device, const kvt_gd_frame& frame, uint32_t now);
    Device* deviceWithId(SDL_JoystickID id);
    int slotOf(SDL_JoystickID id) const;
    int sendFrame(const kvt_gd_frame& frame) const { return send ? send(frame) : -1; }
    void forget(SDL_JoystickID id)
    {
        claimed.erase(id);
        retryAt.erase(id);
    }
    // Removes the device and keeps it out until `until`; `reason` (when given) becomes the status.
    void removeForRetry(int slot, uint32_t until, const char* reason)
    {
        if (reason != nullptr) {
            status = reason;
        }
        retryAt[devices[size_t(slot)]->id] = until;
        remove(slot);
    }
};

bool Devices::Impl::ignored(int deviceIndex) const
{
    const QByteArray list = qgetenv("STREAM_IGNORE_DEVICE_GUIDS");
    if (list.isEmpty()) {
        return false;
    }
    char guid[k_GuidLength + 1];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof(guid));
    const QByteArray own = QByteArray(guid).toLower();
    for (const QByteArray& piece : list.split(',')) {
        if (piece.size() == k_GuidLength && piece.toLower() == own) {
            return true;
        }
    }
    return false;
}

Devices::Impl::Device* Devices::Impl::deviceWithId(SDL_JoystickID id)
{
    const int slot = slotOf(id);
    return slot >= 0 ? devices[size_t(slot)].get() : nullptr;
}

int Devices::Impl::slotOf(SDL_JoystickID id) const
{
    for (int slot = 0; slot < k_Slots; slot++) {
        if (devices[size_t(slot)] && devices[size_t(slot)]->id == id) {
            return slot;
        }
    }
    return -1;
}

bool Devices::Impl::open(int deviceIndex, SDL_JoystickID expectedId, int slot, uint32_t now)
{
    auto device = std::make_unique<Device>();
    device->joystick = SDL_JoystickOpen(deviceIndex);
    if (device->joystick == nullptr) {
        status = SDL_GetError();
        return false;
    }
    device->id = SDL_JoystickInstanceID(device->joystick);
    if (device->id != expectedId || !SDL_JoystickGetAttached(device->joystick)) {
        status = k_StatusListChanged;
        release(*device);
        return false;
    }
    const int axes = SDL_JoystickNumAxes(device->joystick);
    const int buttons = SDL_JoystickNumButtons(device->joystick);
    const int hats = SDL_JoystickNumHats(device->joystick);
    if (axes < 0 || buttons < 0 || hats < 0 || axes > KVT_GD_MAX_AXES || buttons > KVT_GD_MAX_BUTTONS ||
        hats > KVT_GD_MAX_HATS || axes + buttons + hats == 0) {
        status = k_StatusLimits;
        release(*device);
        return false;
    }

    if (++generation == 0) {
        generation = 1;
    }
    device->sequence = 1;
    kvt_gd_frame& desc = device->description;
    desc = kvt_gd_make(KVT_GD_ARRIVE, uint8_t(slot), generation, 1);
    uint8_t* d = kvt_gd_data(&desc);
    d[KVT_GD_ARRIVE_OFF_AXES] = uint8_t(axes);
    d[KVT_GD_ARRIVE_OFF_BUTTONS] = uint8_t(buttons);
    d[KVT_GD_ARRIVE_OFF_HATS] = uint8_t(hats);
    d[KVT_GD_ARRIVE_OFF_DEVICE_TYPE] =
        SDL_JoystickGetType(device->joystick) == SDL_JOYSTICK_TYPE_WHEEL ? KVT_GD_DEVICE_WHEEL : KVT_GD_DEVICE_OTHER;
    kvt_gd_put16(d + KVT_GD_ARRIVE_OFF_VENDOR, SDL_JoystickGetVendor(device->joystick));
    kvt_gd_put16(d + KVT_GD_ARRIVE_OFF_PRODUCT, SDL_JoystickGetProduct(device->joystick));
    const char* name = SDL_JoystickName(device->joystick);
    if (name != nullptr) {
        memcpy(d + KVT_GD_ARRIVE_OFF_NAME, name, std::min<size_t>(strlen(name), KVT_GD_ARRIVE_NAME_SIZE));
    }
    d[KVT_GD_ARRIVE_OFF_SLIDER_PEDALS] = sliderPedals ? 1 : 0;
    for (int axis = 0; axis < axes; axis++) {
        kvt_gd_put16(d + KVT_GD_ARRIVE_OFF_AXIS_VALUES + 2 * axis, uint16_t(SDL_JoystickGetAxis(device->joystick, axis)));
    }
    describeFeedback(*device);

    device->state = kvt_gd_make(KVT_GD_STATE, uint8_t(slot), generation, 0);
    uint8_t* s = kvt_gd_data(&device->state);
    for (int axis = 0; axis < axes; axis++) {
        kvt_gd_put16(s + KVT_GD_STATE_OFF_AXES + 2 * axis, uint16_t(SDL_JoystickGetAxis(device->joystick, axis)));
    }
    for (int button = 0; button < buttons; button++) {
        if (SDL_JoystickGetButton(device->joystick, button)) {
            s[KVT_GD_STATE_OFF_BUTTONS + button / 8] |= uint8_t(1u << (button % 8));
        }
    }
    for (int hat = 0; hat < hats; hat++) {
        s[KVT_GD_STATE_OFF_HATS + hat] = SDL_JoystickGetHat(device->joystick, hat);
    }

    device->opened = device->lastReply = device->lastArrival = now;
    device->lastPing = now - k_PingIntervalMs; // the first ping goes out on the next pass

    if (sendFrame(desc) != 0) {
        status = k_StatusTransportDown;
        release(*device);
        return false;
    }
    claimed.insert(device->id);
    devices[size_t(slot)] = std::move(device);
    return true;
}

void Devices::Impl::describeFeedback(Device& device)
{
    device.hapticStatus = allowFeedback ? k_HapticsNone : k_HapticsDisabled;
    if (allowFeedback && hapticInit && SDL_JoystickIsHaptic(device.joystick) == 1) {
        device.haptic = SDL_HapticOpenFromJoystick(device.joystick);
        if (device.haptic == nullptr) {
            device.hapticStatus = std::string("Unable to open haptics: ") + SDL_GetError();
        }
    }
    if (device.haptic == nullptr && !testHaptics) {
        return;
    }

    const unsigned int caps = testHaptics ? ~0u : SDL_HapticQuery(device.haptic);
    uint32_t effectsMask = 0;
    for (int n = KVT_GD_CONSTANT; n <= KVT_GD_FRICTION; n++) {
        if (k_EffectTypes[size_t(n)] != 0 && (caps & k_EffectTypes[size_t(n)]) != 0) {
            effectsMask |= 1u << n;
        }
    }
    uint32_t waveMask = 0;
    for (int w = KVT_GD_WAVE_SINE; w <= KVT_GD_WAVE_SAW_DOWN; w++) {
        if ((caps & k_WaveTypes[size_t(w)]) != 0) {
            waveMask |= 1u << w;
        }
    }
    if (waveMask != 0) {
        effectsMask |= 1u << KVT_GD_PERIODIC;
    }
    const int effects = testHaptics ? KVT_GD_MAX_EFFECTS : SDL_HapticNumEffects(device.haptic);
    const int axes = testHaptics ? 1 : SDL_HapticNumAxes(device.haptic);
    if (effects < 1 || effectsMask == 0 || axes < 1) {
        return;
    }
    uint8_t* d = kvt_gd_data(&device.description);
    kvt_gd_put32(d + KVT_GD_ARRIVE_OFF_EFFECTS, effectsMask);
    kvt_gd_put32(d + KVT_GD_ARRIVE_OFF_WAVEFORMS, waveMask);
    kvt_gd_put16(d + KVT_GD_ARRIVE_OFF_EFFECT_SLOTS, uint16_t(std::min(effects, KVT_GD_MAX_EFFECTS)));
    d[KVT_GD_ARRIVE_OFF_FF_AXES] = uint8_t(std::min(axes, 2));
    d[KVT_GD_ARRIVE_OFF_FF_FLAGS] = uint8_t(((caps & SDL_HAPTIC_AUTOCENTER) ? KVT_GD_FF_FLAG_AUTOCENTER : 0) |
                                            ((caps & SDL_HAPTIC_GAIN) ? KVT_GD_FF_FLAG_GAIN : 0));
    device.hapticStatus = k_HapticsAvailable;
}

void Devices::Impl::release(Device& device)
{
    if (device.haptic != nullptr) {
        if (device.autocenterTouched) {
            SDL_HapticSetAutocenter(device.haptic, 0);
        }
        SDL_HapticStopAll(device.haptic);
        for (int& effect : device.effects) {
            if (effect >= 0) {
                SDL_HapticDestroyEffect(device.haptic, effect);
                effect = -1;
            }
        }
        SDL_HapticClose(device.haptic);
        device.haptic = nullptr;
    }
    if (device.joystick != nullptr) {
        SDL_JoystickClose(device.joystick);
        device.joystick = nullptr;
    }
}

void Devices::Impl::remove(int slot)
{
    std::unique_ptr<Device>& device = devices[size_t(slot)];
    if (!device) {
        return;
    }
    // The host is told even when it may already be gone.
    device->sequence++;
    kvt_gd_frame removal = kvt_gd_make(KVT_GD_REMOVE, uint8_t(slot), device->generation(), device->sequence);
    sendFrame(removal);
    if (testHaptics) {
        removal.bytes[KVT_GD_OFF_KIND] = KVT_GD_STOP;
        testHaptics(removal, nullptr);
    }
    release(*device);
    device.reset();
}

void Devices::Impl::removeAll()
{
    for (int slot = 0; slot < k_Slots; slot++) {
        remove(slot);
    }
}

void Devices::Impl::sendState(Device& device)
{
    bool sentEdge = false;
    kvt_gd_frame lastSent {};
    while (!device.edges.empty()) {
        kvt_gd_frame& edge = device.edges.front();
        kvt_gd_put32(&edge.bytes[KVT_GD_OFF_REQUEST], ++device.sequence);
        if (sendFrame(edge) != 0) {
            device.errors++;
            device.dirty = true;
            return;
        }
        device.reports++;
        lastSent = edge;
        device.edges.pop_front();
        sentEdge = true;
    }
    if (sentEdge && memcmp(lastSent.bytes + KVT_GD_PAYLOAD_OFFSET, device.state.bytes + KVT_GD_PAYLOAD_OFFSET,
                           KVT_GD_PAYLOAD_SIZE) == 0) {
        device.dirty = false;
        return;
    }
    kvt_gd_put32(&device.state.bytes[KVT_GD_OFF_REQUEST], ++device.sequence);
    if (sendFrame(device.state) == 0) {
        device.reports++;
        device.dirty = false;
    }
    else {
        device.errors++;
        device.dirty = true;
    }
}

void Devices::Impl::publish(uint32_t now)
{
    if (!report || !elapsed(now, lastReport, k_MinReportGapMs)) {
        return;
    }
    lastReport = now;

    std::string text = "Generic joystick/wheel preview v1\n" + status;
    text += sliderPedals ? "\nSlider pedals: DirectInput Slider 0 -> Linux ABS_BRAKE, Slider 1 -> Linux ABS_GAS\n" : "\n";
    int number = 0;
    for (const std::unique_ptr<Device>& device : devices) {
        if (!device) {
            continue;
        }
        const uint8_t* d = device->description.bytes;
        const uint8_t* s = device->state.bytes;
        const int axes = device->count(KVT_GD_ARRIVE_OFF_AXES);
        const int buttons = device->count(KVT_GD_ARRIVE_OFF_BUTTONS);
        const int hats = device->count(KVT_GD_ARRIVE_OFF_HATS);
        char ids[32];
        snprintf(ids, sizeof(ids), "%x/%x", unsigned(kvt_gd_u16(d + KVT_GD_ARRIVE_OFF_VENDOR)),
                 unsigned(kvt_gd_u16(d + KVT_GD_ARRIVE_OFF_PRODUCT)));
        text += "\nDevice " + std::to_string(++number) + ": ";
        text.append(reinterpret_cast<const char*>(d + KVT_GD_ARRIVE_OFF_NAME),
                    strnlen(reinterpret_cast<const char*>(d + KVT_GD_ARRIVE_OFF_NAME), KVT_GD_ARRIVE_NAME_SIZE));
        text += std::string(" [") + (device->ready ? "Host device ready" : "awaiting Host") + "]\nVID/PID: " + ids;
        text += "; axes=" + std::to_string(axes) + ", buttons=" + std::to_string(buttons) + ", hats=" + std::to_string(hats);
        text += "\nFF effect mask=" + std::to_string(kvt_gd_u32(d + KVT_GD_ARRIVE_OFF_EFFECTS)) + "; reports=" +
                std::to_string(device->reports) + "; feedback=" + std::to_string(device->feedback) +
                "; errors=" + std::to_string(device->errors);
        text += "\nAxes:";
        for (int axis = 0; axis < axes; axis++) {
            text += " " + std::to_string(axis) + "=" + std::to_string(kvt_gd_i16(s + KVT_GD_STATE_OFF_AXES + 2 * axis));
        }
        text += "\nPressed buttons:";
        for (int button = 0; button < buttons; button++) {
            if (s[KVT_GD_STATE_OFF_BUTTONS + button / 8] & (1u << (button % 8))) {
                text += " " + std::to_string(button);
            }
        }
        text += "\nHats:";
        for (int hat = 0; hat < hats; hat++) {
            text += " " + std::to_string(s[KVT_GD_STATE_OFF_HATS + hat]);
        }
        text += "\nHaptics: " + device->hapticStatus + "\n";
    }
    report(text);
}

void Devices::Impl::serviceSlot(int slot, uint32_t now)
{
    Device& device = *devices[size_t(slot)];
    if (!SDL_JoystickGetAttached(device.joystick)) {
        forget(device.id);
        remove(slot);
        return;
    }
    bool timedOut;
    if (!device.ready) {
        timedOut = elapsed(now, device.opened, k_ReplyTimeoutMs) || elapsed(now, device.lastReply, k_ReplyTimeoutMs);
        if (!timedOut && elapsed(now, device.lastArrival, k_ArrivalResendMs)) {
            device.lastArrival = now;
            if (sendFrame(device.description) != 0) {
                device.errors++;
            }
        }
    }
    else {
        timedOut = elapsed(now, device.lastReply, k_ReplyTimeoutMs);
    }
    if (timedOut) {
        removeForRetry(slot, now + k_RetryAfterFaultMs, k_StatusTimedOut);
        return;
    }

    if (elapsed(now, device.lastPing, k_PingIntervalMs)) {
        device.lastPing = now;
        device.sequence++;
        if (sendFrame(kvt_gd_make(KVT_GD_PING, uint8_t(slot), device.generation(), device.sequence)) == 0) {
            device.pings.emplace_back(device.sequence, now);
            if (device.pings.size() > k_MaxPings) {
                device.pings.pop_front();
            }
        }
        if (device.ready) {
            sendState(device);
        }
    }
    else if (device.ready && device.dirty) {
        sendState(device);
    }
}

void Devices::Impl::scan(uint32_t now)
{
    if (scanned && !elapsed(now, lastScan, k_ScanIntervalMs - 1)) {
        publish(now);
        return;
    }
    SDL_LockJoysticks();
    scanned = true;
    lastScan = now;
    const int count = SDL_NumJoysticks();
    std::set<SDL_JoystickID> present;
    for (int index = 0; index < count; index++) {
        present.insert(SDL_JoystickGetDeviceInstanceID(index));
    }
    for (auto it = claimed.begin(); it != claimed.end();) {
        it = present.count(*it) ? std::next(it) : claimed.erase(it);
    }
    for (auto it = retryAt.begin(); it != retryAt.end();) {
        it = (!present.count(it->first) || SDL_TICKS_PASSED(now, it->second)) ? retryAt.erase(it) : std::next(it);
    }

    for (int index = 0; index < count; index++) {
        if (ignored(index)) {
            continue;
        }
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        if (!claimed.count(id) && SDL_IsGameController(index)) {
            const SDL_JoystickType type = SDL_JoystickGetDeviceType(index);
            if (type != SDL_JOYSTICK_TYPE_WHEEL && type != SDL_JOYSTICK_TYPE_FLIGHT_STICK && type != SDL_JOYSTICK_TYPE_THROTTLE) {
                continue;
            }
        }
        if (retryAt.count(id) || slotOf(id) >= 0) {
            continue;
        }
        const auto freeSlot = std::find_if(devices.begin(), devices.end(), [](const auto& d) { return !d; });
        if (freeSlot == devices.end()) {
            break;
        }
        if (!open(index, id, int(freeSlot - devices.begin()), now)) {
            retryAt[id] = now + k_RetryAfterOpenFailureMs;
        }
    }
    SDL_UnlockJoysticks();
    publish(now);
}

void Devices::Impl::handleCommand(Device& device, const kvt_gd_frame& frame, uint32_t now)
{
    const uint8_t* d = kvt_gd_cdata(&frame);
    const uint32_t request = requestOf(frame);
    // A duplicate or a late command.
    if (device.hasFeedbackSequence && int32_t(request - device.feedbackSequence) <= 0) {
        return;
    }
    device.feedbackSequence = request;
    device.hasFeedbackSequence = true;

    kvt_gd_frame answer = kvt_gd_make(KVT_GD_REPLY, device.slot(), device.generation(), request);
    auto answerWith = [&](kvt_gd_status result) {
        answer.bytes[KVT_GD_OFF_STATUS] = uint8_t(result);
        device.feedback++;
        if (result != KVT_GD_OK) {
            device.errors++;
        }
        sendFrame(answer);
    };
    if (device.haptic == nullptr && !testHaptics) {
        answerWith(d[KVT_GD_OFF_STATUS] != 0 ? KVT_GD_INVALID : KVT_GD_UNSUPPORTED);
        return;
    }
    if (d[KVT_GD_OFF_STATUS] != 0) {
        answerWith(KVT_GD_INVALID);
        return;
    }

    enum class Outcome { Done, Unsupported, Failed };
    Outcome outcome = Outcome::Unsupported;
    bool addressedExisting = false;
    auto sdlResult = [](int result) { return result < 0 ? Outcome::Failed : Outcome::Done; };
    auto sinkResult = [](int result) { return result == 0 ? Outcome::Done : Outcome::Failed; };
    const uint8_t* desc = device.description.bytes;
    const uint8_t ffFlags = desc[KVT_GD_ARRIVE_OFF_FF_FLAGS];
    const int effectId = kvt_gd_u16(d + KVT_GD_CMD_OFF_EFFECT_ID);
    const bool idInRange = effectId < KVT_GD_MAX_EFFECTS;

    SDL_ClearError();
    switch (d[KVT_GD_OFF_KIND]) {
    case KVT_GD_UPLOAD: {
        SDL_HapticEffect effect;
        const bool expressible = translateEffect(frame, &effect) && effectId < kvt_gd_u16(desc + KVT_GD_ARRIVE_OFF_EFFECT_SLOTS) &&
                                 d[KVT_GD_UPLOAD_OFF_AXES] == desc[KVT_GD_ARRIVE_OFF_FF_AXES] &&
                                 (kvt_gd_u32(desc + KVT_GD_ARRIVE_OFF_EFFECTS) & (1u << d[KVT_GD_UPLOAD_OFF_TYPE])) != 0;
        if (!expressible) {
            break;
        }
        addressedExisting = device.holdsEffect(effectId);
        if (testHaptics) {
            outcome = sinkResult(testHaptics(frame, &effect));
        }
        else if (SDL_HapticEffectSupported(device.haptic, &effect) != SDL_TRUE) {
            break;
        }
        else if (addressedExisting && device.nativeTypes[size_t(effectId)] == effect.type) {
            outcome = sdlResult(SDL_HapticUpdateEffect(device.haptic, device.effects[size_t(effectId)], &effect));
        }
        else {
            outcome = Outcome::Done;
            if (addressedExisting) {
                SDL_HapticDestroyEffect(device.haptic, device.effects[size_t(effectId)]);
                device.effects[size_t(effectId)] = -1;
                device.nativeTypes[size_t(effectId)] = 0;
                if (*SDL_GetError() != '\0') {
                    outcome = Outcome::Failed;
                }
            }
            if (outcome == Outcome::Done) {
                const int created = SDL_HapticNewEffect(device.haptic, &effect);
                outcome = sdlResult(created);
                if (created >= 0) {
                    device.effects[size_t(effectId)] = created;
                }
            }
        }
        if (outcome == Outcome::Done) {
            device.nativeTypes[size_t(effectId)] = effect.type;
        }
        break;
    }
    case KVT_GD_ERASE:
        if (!idInRange) {
            break;
        }
        addressedExisting = device.holdsEffect(effectId);
        if (testHaptics) {
            outcome = sinkResult(testHaptics(frame, nullptr));
        }
        else {
            outcome = Outcome::Done;
            if (device.effects[size_t(effectId)] >= 0) {
                SDL_HapticDestroyEffect(device.haptic, device.effects[size_t(effectId)]);
                if (*SDL_GetError() != '\0') {
                    outcome = Outcome::Failed;
                }
            }
        }
        if (outcome == Outcome::Done) {
            device.effects[size_t(effectId)] = -1;
            device.nativeTypes[size_t(effectId)] = 0;
        }
        break;
    case KVT_GD_PLAY:
        // The id comes from the host: only slots of this device's table can hold an effect.
        if (!idInRange || !device.holdsEffect(effectId)) {
            break;
        }
        addressedExisting = true;
        if (testHaptics) {
            outcome = sinkResult(testHaptics(frame, nullptr));
        }
        else if (const uint32_t iterations = kvt_gd_u32(d + KVT_GD_PLAY_OFF_ITERATIONS); iterations != 0) {
            outcome = sdlResult(SDL_HapticRunEffect(device.haptic, device.effects[size_t(effectId)], iterations));
        }
        else {
            outcome = sdlResult(SDL_HapticStopEffect(device.haptic, device.effects[size_t(effectId)]));
        }
        break;
    case KVT_GD_GAIN:
        if (!(ffFlags & KVT_GD_FF_FLAG_GAIN)) {
            break;
        }
        addressedExisting = true;
        outcome = testHaptics ? sinkResult(testHaptics(frame, nullptr))
                              : sdlResult(SDL_HapticSetGain(device.haptic, percentOf(kvt_gd_u16(d + KVT_GD_GAIN_OFF_VALUE))));
        break;
    case KVT_GD_AUTOCENTER:
        if (!(ffFlags & KVT_GD_FF_FLAG_AUTOCENTER)) {
            break;
        }
        addressedExisting = true;
        device.autocenterTouched = true;
        outcome = testHaptics ? sinkResult(testHaptics(frame, nullptr))
                              : sdlResult(SDL_HapticSetAutocenter(device.haptic, percentOf(kvt_gd_u16(d + KVT_GD_AUTOCENTER_OFF_VALUE))));
        break;
    default:
        return;
    }

    if (outcome == Outcome::Done) {
        answerWith(KVT_GD_OK);
        return;
    }
    const char* error = SDL_GetError();
    device.hapticStatus = *error != '\0' ? error : k_HapticsCommandFailed;
    if (outcome == Outcome::Unsupported) {
        answerWith(KVT_GD_UNSUPPORTED);
        return;
    }
    answerWith(KVT_GD_IO);
    if (addressedExisting) {
        removeForRetry(device.slot(), now + k_RetryAfterFaultMs, k_StatusFeedbackFailed);
    }
}

Devices::Devices(bool enabled, bool allowFeedback, Send send, Report report, bool sliderPedals)
    : impl(std::make_unique<Impl>(enabled, allowFeedback, std::move(send), std::move(report), sliderPedals))
{
    if (enabled && allowFeedback) {
        impl->hapticInit = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    }
}

Devices::~Devices()
{
    impl->removeAll();
    impl->active = false;
    if (impl->hapticInit) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void Devices::stop()
{
    impl->removeAll();
    impl->active = false;
}

bool Devices::handles(int deviceIndex) const
{
    if (!impl->enabled || !impl->supported || deviceIndex < 0 || deviceIndex >= SDL_NumJoysticks() || impl->ignored(deviceIndex)) {
        return false;
    }
    if (impl->claimed.count(SDL_JoystickGetDeviceInstanceID(deviceIndex)) || !SDL_IsGameController(deviceIndex)) {
        return true;
    }
    const SDL_JoystickType type = SDL_JoystickGetDeviceType(deviceIndex);
    return type == SDL_JOYSTICK_TYPE_WHEEL || type == SDL_JOYSTICK_TYPE_FLIGHT_STICK || type == SDL_JOYSTICK_TYPE_THROTTLE;
}

void Devices::event(const SDL_Event& e)
{
    if (!impl->enabled) {
        return;
    }
    if (e.type == SDL_JOYDEVICEREMOVED) {
        impl->forget(e.jdevice.which);
        const int slot = impl->slotOf(e.jdevice.which);
        if (slot >= 0) {
            impl->remove(slot);
        }
        return;
    }

    SDL_JoystickID id;
    switch (e.type) {
    case SDL_JOYAXISMOTION: id = e.jaxis.which; break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: id = e.jbutton.which; break;
    case SDL_JOYHATMOTION: id = e.jhat.which; break;
    default: return;
    }
    Impl::Device* device = impl->deviceWithId(id);
    if (device == nullptr) {
        return;
    }
    uint8_t* s = kvt_gd_data(&device->state);
    if (e.type == SDL_JOYAXISMOTION) {
        if (e.jaxis.axis < device->count(KVT_GD_ARRIVE_OFF_AXES)) {
            kvt_gd_put16(s + KVT_GD_STATE_OFF_AXES + 2 * e.jaxis.axis, uint16_t(e.jaxis.value));
            device->dirty = true;
        }
        return;
    }
    if (e.type == SDL_JOYHATMOTION) {
        if (e.jhat.hat >= device->count(KVT_GD_ARRIVE_OFF_HATS)) {
            return;
        }
        s[KVT_GD_STATE_OFF_HATS + e.jhat.hat] = e.jhat.value;
    }
    else {
        const int button = e.jbutton.button;
        if (button >= device->count(KVT_GD_ARRIVE_OFF_BUTTONS)) {
            return;
        }
        if (e.type == SDL_JOYBUTTONDOWN) {
            s[KVT_GD_STATE_OFF_BUTTONS + button / 8] |= uint8_t(1u << (button % 8));
        }
        else {
            s[KVT_GD_STATE_OFF_BUTTONS + button / 8] &= uint8_t(~(1u << (button % 8)));
        }
    }

    // Transitions reach the host one by one, even several within one pass of the loop.
    if (device->edges.size() >= k_MaxEdges) {
        impl->removeForRetry(device->slot(), impl->now + k_RetryAfterFaultMs, k_StatusOverflow);
        return;
    }
    device->edges.push_back(device->state);
    device->dirty = true;
    if (device->ready && impl->active) {
        impl->sendState(*device);
    }
}

void Devices::update(uint32_t now, bool hostSupported, bool clientActive)
{
    impl->now = now;
    impl->supported = hostSupported;
    if (!impl->enabled) {
        return;
    }
    if (!hostSupported || !clientActive) {
        impl->removeAll();
        impl->active = false;
        impl->status = hostSupported ? k_StatusPaused : k_StatusHostUnsupported;
        impl->publish(now);
        return;
    }
    if (!impl->active) {
        impl->status = k_StatusConnected;
        impl->active = true;
    }
    for (int slot = 0; slot < k_Slots; slot++) {
        if (impl->devices[size_t(slot)]) {
            impl->serviceSlot(slot, now);
        }
    }
    impl->scan(now);
}

void Devices::feedback(const kvt_gd_frame& frame, uint32_t now)
{
    const uint8_t* d = kvt_gd_cdata(&frame);
    if (!impl->enabled || !kvt_gd_valid(d, KVT_GD_FRAME_SIZE)) {
        return;
    }
    const int slot = d[KVT_GD_OFF_SLOT];
    Impl::Device* device = impl->devices[size_t(slot)].get();
    if (device == nullptr || device->generation() != generationOf(frame)) {
        return;
    }
    const uint8_t status = d[KVT_GD_OFF_STATUS];
    switch (d[KVT_GD_OFF_KIND]) {
    case KVT_GD_REPLY:
        if (d[KVT_GD_REPLY_OFF_CREATED] != 1 || requestOf(frame) != 1 || device->ready) {
            return;
        }
        if (status == KVT_GD_OK) {
            device->ready = true;
            device->lastReply = now;
            impl->status = k_StatusConnected;
            impl->sendState(*device);
        }
        else {
            impl->removeForRetry(slot, now + k_RetryAfterHostRefusalMs, k_StatusHostRefused);
            impl->publish(now);
        }
        return;
    case KVT_GD_PONG: {
        auto& pings = device->pings;
        const auto match = std::find_if(pings.begin(), pings.end(), [&](const auto& ping) {
            return ping.first == requestOf(frame) && uint32_t(now - ping.second) < k_PongWindowMs;
        });
        if (match == pings.end()) {
            return;
        }
        if (status != 0) {
            impl->removeForRetry(slot, now + k_RetryAfterFaultMs, nullptr);
            return;
        }
        device->lastReply = now;
        pings.erase(pings.begin(), std::next(match));
        return;
    }
    case KVT_GD_STOP:
        impl->status = "Host stopped virtual device (status " + std::to_string(status) + ")";
        impl->removeForRetry(slot, now + k_RetryAfterFaultMs, nullptr);
        return;
    case KVT_GD_UPLOAD:
    case KVT_GD_ERASE:
    case KVT_GD_PLAY:
    case KVT_GD_GAIN:
    case KVT_GD_AUTOCENTER:
        if (device->ready) {
            impl->handleCommand(*device, frame, now);
        }
        return;
    default:
        return;
    }
}

void Devices::setTestHaptics(TestHaptics haptics)
{
    impl->testHaptics = std::move(haptics);
}

} // namespace GenericInput
