/*
 * Holds the per-session state of the forwarder together with the small helpers that work on it.
 * Each slot owns at most one Device, whose description frame supplies its slot, generation and
 * control counts, and whose state frame follows the local input. Input enters through
 * Devices::event, is kept as current state and queued transitions, and leaves through sendState.
 * Host frames come back through Devices::feedback, which passes force-feedback commands on to
 * handleCommand. Nothing here is locked, so all of it relies on running on one thread.
 */
#pragma once

// What the generic-device pieces share: the timings and texts of the device links, the frame
// accessors and the per-session state behind Devices.

#include "streaming/input/genericinput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace GenericInput {

namespace detail {

// KVT_GD_MAX_SLOT is the highest slot number, not a count, hence the one added.
inline constexpr int k_Slots = KVT_GD_MAX_SLOT + 1;
inline constexpr uint32_t k_ScanIntervalMs = 500;
inline constexpr uint32_t k_ArrivalResendMs = 250;
inline constexpr uint32_t k_PingIntervalMs = 250;
inline constexpr size_t k_MaxPings = 8;
inline constexpr uint32_t k_ReplyTimeoutMs = 1500;
inline constexpr uint32_t k_PongWindowMs = 1000;
inline constexpr size_t k_MaxEdges = 64;
inline constexpr uint32_t k_MinReportGapMs = 249;
inline constexpr uint32_t k_RetryAfterFaultMs = 1000;
inline constexpr uint32_t k_RetryAfterOpenFailureMs = 2000;
inline constexpr uint32_t k_RetryAfterHostRefusalMs = 3000;
inline constexpr int k_GuidLength = 32;

inline constexpr char k_StatusWaiting[] = "Waiting for stream capability negotiation";
inline constexpr char k_StatusPaused[] = "Paused while Client is inactive";
inline constexpr char k_StatusHostUnsupported[] = "Host does not support generic devices; update the Linux Host";
inline constexpr char k_StatusConnected[] = "Connected; bind the virtual device controls in the game";
inline constexpr char k_StatusTimedOut[] = "Device/Host feedback timed out";
inline constexpr char k_StatusListChanged[] = "Device list changed during discovery; retrying";
inline constexpr char k_StatusLimits[] = "Device exceeds preview limits (16 axes / 128 buttons / 4 hats)";
inline constexpr char k_StatusTransportDown[] = "Input transport unavailable";
inline constexpr char k_StatusOverflow[] = "Input transition queue overflow; reconnecting device";
inline constexpr char k_StatusHostRefused[] = "Linux Host could not create the virtual device (check /dev/uinput permissions)";
inline constexpr char k_StatusFeedbackFailed[] = "Force-feedback output failed; reconnecting device";
inline constexpr char k_HapticsNone[] = "No standard force feedback exposed by the local driver";
inline constexpr char k_HapticsDisabled[] = "Force feedback disabled";
inline constexpr char k_HapticsAvailable[] = "Standard force feedback available";
inline constexpr char k_HapticsCommandFailed[] = "Unsupported or failed force-feedback command";

// SDL effect type of each kvt_gd_effect (periodic effects go by their waveform), and of each
// waveform.
inline const std::array<uint16_t, 8> k_EffectTypes = { 0, SDL_HAPTIC_CONSTANT, SDL_HAPTIC_RAMP, 0, SDL_HAPTIC_SPRING,
                                                       SDL_HAPTIC_DAMPER, SDL_HAPTIC_INERTIA, SDL_HAPTIC_FRICTION };
// Entry 0 has no SDL type; zero is also what nativeTypes uses for an empty slot.
inline const std::array<uint16_t, 5> k_WaveTypes = { 0, SDL_HAPTIC_SINE, SDL_HAPTIC_TRIANGLE, SDL_HAPTIC_SAWTOOTHUP,
                                                     SDL_HAPTIC_SAWTOOTHDOWN };

// The negative limit is -0x7FFF as well, so a clamped force can be negated without overflow.
inline constexpr int16_t k_MaxForce = 0x7FFF;

inline uint32_t generationOf(const kvt_gd_frame& frame)
{
    return kvt_gd_u32(&frame.bytes[KVT_GD_OFF_GENERATION]);
}

inline uint32_t requestOf(const kvt_gd_frame& frame)
{
    return kvt_gd_u32(&frame.bytes[KVT_GD_OFF_REQUEST]);
}

// Unsigned subtraction gives the right age across a wrap: since 0xFFFFFFF0 and now 100 are 116 ms
// apart. An age of exactly ms does not count as elapsed, and a since later than now reads as a
// huge age.
inline bool elapsed(uint32_t now, uint32_t since, uint32_t ms)
{
    return uint32_t(now - since) > ms;
}

inline int16_t clampForce(double value)
{
    // 40000.0 gives 32767 and -40000.0 gives -32767.
    return int16_t(std::clamp<long>(std::lround(value), -k_MaxForce, k_MaxForce));
}

// Percent (0..100) of a 16-bit gain or autocentre value, rounded.
inline int percentOf(uint16_t value)
{
    // Adding half the divisor rounds to the nearest percent: 327 gives 0, 328 gives 1 and 65535
    // gives 100. The largest sum, 6586267, fits in 32 bits.
    return int((uint32_t(value) * 100 + 32767) / 65535);
}

} // namespace detail

using namespace detail;

struct Devices::Impl
{
    struct Device
    {
        SDL_Joystick* joystick = nullptr;
        SDL_Haptic* haptic = nullptr;
        SDL_JoystickID id = -1;
        kvt_gd_frame description {};
        kvt_gd_frame state {};
        // SDL effect ids by the host's effect id, -1 for none. It is nativeTypes that tells
        // whether a slot is taken, because testHaptics creates no SDL effect.
        std::array<int, KVT_GD_MAX_EFFECTS> effects;
        std::array<uint16_t, KVT_GD_MAX_EFFECTS> nativeTypes {};
        bool ready = false;
        bool dirty = false;
        // The first command is accepted whatever its number; only after it is there something to
        // compare with.
        bool hasFeedbackSequence = false;
        uint32_t feedbackSequence = 0;
        bool autocenterTouched = false;
        uint32_t opened = 0, lastReply = 0, lastPing = 0, lastArrival = 0;
        uint32_t sequence = 1;
        std::deque<std::pair<uint32_t, uint32_t>> pings; // (request, sent at)
        // Full copies of the state, oldest first, one per accepted button or hat event, at most
        // k_MaxEdges.
        std::deque<kvt_gd_frame> edges;
        // feedback counts the answered commands, errors those answered with something other than
        // OK.
        uint64_t reports = 0, feedback = 0, errors = 0;
        std::string hapticStatus;

        // Zero is a valid SDL effect id, so empty entries need -1.
        Device() { effects.fill(-1); }
        uint32_t generation() const { return generationOf(description); }
        uint8_t slot() const { return description.bytes[KVT_GD_OFF_SLOT]; }
        int count(int offset) const { return description.bytes[offset]; }
        // Indexes without a range check, so the id must lie in 0 to KVT_GD_MAX_EFFECTS - 1.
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
    // now keeps the time of the last update for event(), which is given none.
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
    // Without a send function the result is -1, which reads as not queued.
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
        // The id must be read before remove, and the slot must hold a device.
        retryAt[devices[size_t(slot)]->id] = until;
        remove(slot);
    }
};

} // namespace GenericInput
