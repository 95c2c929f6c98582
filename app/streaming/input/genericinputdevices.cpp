// Device discovery and each linked device's lifetime: open, describe, report, ping and release.

#include "streaming/input/genericinput_p.h"

#include <QByteArray>
#include <QList>

#include <cstring>

namespace GenericInput {

// Compares the device's SDL GUID with the comma-separated entries of STREAM_IGNORE_DEVICE_GUIDS,
// letter case aside. An entry counts only at exactly k_GuidLength characters, so one with a space
// after the comma is a character too long and matches nothing. The variable is read anew on each
// call.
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

// The pointer is borrowed from the slot and dies in remove(), so don't keep it across a call that
// may drop the device. An id that no slot holds gives nullptr.
Devices::Impl::Device* Devices::Impl::deviceWithId(SDL_JoystickID id)
{
    const int slot = slotOf(id);
    return slot >= 0 ? devices[size_t(slot)].get() : nullptr;
}

// Works on SDL instance ids, which stay with one attachment, unlike device indices, which shift
// when something is unplugged. The result -1 means the device isn't open, and scan() may then try
// to open it.
int Devices::Impl::slotOf(SDL_JoystickID id) const
{
    for (int slot = 0; slot < k_Slots; slot++) {
        if (devices[size_t(slot)] && devices[size_t(slot)]->id == id) {
            return slot;
        }
    }
    return -1;
}

// Builds the device aside and moves it into its slot only after the arrival frame was sent, so a
// failed open leaves the slot empty and the id unclaimed. Each failure sets status, and those
// after a successful SDL_JoystickOpen() also call release(); scan() then puts the id on the retry
// list. The slot must be free, because an occupant would be replaced without the host hearing of
// it.
bool Devices::Impl::open(int deviceIndex, SDL_JoystickID expectedId, int slot, uint32_t now)
{
    auto device = std::make_unique<Device>();
    device->joystick = SDL_JoystickOpen(deviceIndex);
    if (device->joystick == nullptr) {
        status = SDL_GetError();
        return false;
    }
    // An index may have come to mean another device since the caller read its id, so the opened
    // handle has to show the expected id and still be attached.
    device->id = SDL_JoystickInstanceID(device->joystick);
    if (device->id != expectedId || !SDL_JoystickGetAttached(device->joystick)) {
        status = k_StatusListChanged;
        release(*device);
        return false;
    }
    const int axes = SDL_JoystickNumAxes(device->joystick);
    const int buttons = SDL_JoystickNumButtons(device->joystick);
    const int hats = SDL_JoystickNumHats(device->joystick);
    // SDL returns a negative count on error. The upper limits bound the loops below, which write
    // into fixed fields of a frame, and a device without a single control would have nothing to
    // report.
    if (axes < 0 || buttons < 0 || hats < 0 || axes > KVT_GD_MAX_AXES || buttons > KVT_GD_MAX_BUTTONS ||
        hats > KVT_GD_MAX_HATS || axes + buttons + hats == 0) {
        status = k_StatusLimits;
        release(*device);
        return false;
    }

    // Zero is skipped on wrap-around, so no device is given generation 0. The number is used up
    // even when the send below fails, which keeps two successive occupants of a slot apart.
    if (++generation == 0) {
        generation = 1;
    }
    // The arrival frame carries sequence 1. Later frames increment before they are sent, so the
    // next one carries 2.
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
        // A name that fills the field is stored without a terminating zero, which is why publish()
        // reads it with strnlen().
        memcpy(d + KVT_GD_ARRIVE_OFF_NAME, name, std::min<size_t>(strlen(name), KVT_GD_ARRIVE_NAME_SIZE));
    }
    d[KVT_GD_ARRIVE_OFF_SLIDER_PEDALS] = sliderPedals ? 1 : 0;
    for (int axis = 0; axis < axes; axis++) {
        kvt_gd_put16(d + KVT_GD_ARRIVE_OFF_AXIS_VALUES + 2 * axis, uint16_t(SDL_JoystickGetAxis(device->joystick, axis)));
    }
    // Has to follow kvt_gd_make(), since it writes into the description, and precede the send,
    // since the host learns the effects from that frame.
    describeFeedback(*device);

    // Starts from the present position of the controls, so a pedal or switch already held at
    // opening is part of the first state sent. Sequence 0 is a placeholder that sendState()
    // overwrites.
    device->state = kvt_gd_make(KVT_GD_STATE, uint8_t(slot), generation, 0);
    uint8_t* s = kvt_gd_data(&device->state);
    for (int axis = 0; axis < axes; axis++) {
        kvt_gd_put16(s + KVT_GD_STATE_OFF_AXES + 2 * axis, uint16_t(SDL_JoystickGetAxis(device->joystick, axis)));
    }
    for (int button = 0; button < buttons; button++) {
        if (SDL_JoystickGetButton(device->joystick, button)) {
            // Eight buttons share a byte, lowest bit first: button 10 is bit 2 of byte 1, mask 4.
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
    // A claimed id may be opened again after a fault even if SDL has meanwhile come to list the
    // device as a game controller; see the test in scan().
    claimed.insert(device->id);
    devices[size_t(slot)] = std::move(device);
    return true;
}

// Fills the effect fields of the arrival frame and sets hapticStatus. An early return leaves those
// fields as kvt_gd_make() made them, and the status then says disabled, none, or SDL's error. A
// haptic handle that turns out to have no usable effect stays in the device until release() closes
// it.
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

    // The test hook takes the place of hardware: it claims every capability, KVT_GD_MAX_EFFECTS
    // slots and one axis, and keeps a null haptic handle away from the SDL queries.
    const unsigned int caps = testHaptics ? ~0u : SDL_HapticQuery(device.haptic);
    uint32_t effectsMask = 0;
    // Translates SDL's capability bits into the protocol's numbering, where bit n stands for
    // effect type n. If the device offers just the SDL type listed at n = 3, the mask becomes 1 <<
    // 3 = 8.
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
    // One waveform is enough to offer periodic effects; waveMask says which ones the device has.
    if (waveMask != 0) {
        effectsMask |= 1u << KVT_GD_PERIODIC;
    }
    const int effects = testHaptics ? KVT_GD_MAX_EFFECTS : SDL_HapticNumEffects(device.haptic);
    const int axes = testHaptics ? 1 : SDL_HapticNumAxes(device.haptic);
    // SDL reports a failed count as a negative number, so this covers query errors as well as
    // devices without effects.
    if (effects < 1 || effectsMask == 0 || axes < 1) {
        return;
    }
    uint8_t* d = kvt_gd_data(&device.description);
    kvt_gd_put32(d + KVT_GD_ARRIVE_OFF_EFFECTS, effectsMask);
    kvt_gd_put32(d + KVT_GD_ARRIVE_OFF_WAVEFORMS, waveMask);
    // Both numbers are cut to what this side handles: a device with three axes is described as
    // having two, the most that translateEffect() accepts.
    kvt_gd_put16(d + KVT_GD_ARRIVE_OFF_EFFECT_SLOTS, uint16_t(std::min(effects, KVT_GD_MAX_EFFECTS)));
    d[KVT_GD_ARRIVE_OFF_FF_AXES] = uint8_t(std::min(axes, 2));
    d[KVT_GD_ARRIVE_OFF_FF_FLAGS] = uint8_t(((caps & SDL_HAPTIC_AUTOCENTER) ? KVT_GD_FF_FLAG_AUTOCENTER : 0) |
                                            ((caps & SDL_HAPTIC_GAIN) ? KVT_GD_FF_FLAG_GAIN : 0));
    device.hapticStatus = k_HapticsAvailable;
}

// Can be called again on the same device, since handles are nulled and effect ids set to -1 as
// they are let go. The haptic part goes first because it was opened from the joystick and needs it
// until closed.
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

// Does nothing for an empty slot, so removeAll() can walk over every slot. References to the
// device are dangling afterwards.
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
    // The test hook has no SDL handle that release() could stop, so it gets the same frame turned
    // into a stop. The kind byte is overwritten in place, hence only after the removal was sent.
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

// Sends the queued edges, oldest first, and then the current state, so that a short press between
// two passes still reaches the host. Each frame gets its sequence number just before sending,
// which keeps the numbers rising in sending order.
void Devices::Impl::sendState(Device& device)
{
    bool sentEdge = false;
    kvt_gd_frame lastSent {};
    while (!device.edges.empty()) {
        kvt_gd_frame& edge = device.edges.front();
        kvt_gd_put32(&edge.bytes[KVT_GD_OFF_REQUEST], ++device.sequence);
        // The failed edge stays at the front of the queue and dirty makes a later pass try again.
        // That attempt takes a new sequence number, so the host may see a gap.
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
    // Skips the closing state when the last edge already carried the same payload. Only payloads
    // are compared, because the headers differ in sequence.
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

// Builds the diagnostic text from the stored frames, not from SDL, so it shows what the host is
// told. Calls that come before k_MinReportGapMs has passed are dropped; the next one after it
// reports the values of that moment.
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
        // Numbers the open devices, not the slots: with slots 0 and 3 in use the text shows Device
        // 1 and Device 2.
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

// One pass for an occupied slot; an empty one would be dereferenced. Checks run from detached to
// timed out to sending, and the first two end the pass because the device is gone by then.
void Devices::Impl::serviceSlot(int slot, uint32_t now)
{
    Device& device = *devices[size_t(slot)];
    if (!SDL_JoystickGetAttached(device.joystick)) {
        // The id has to be used before remove() destroys the device it is read from.
        forget(device.id);
        remove(slot);
        return;
    }
    bool timedOut;
    if (!device.ready) {
        // A device that isn't ready also times out by its opening time, so fresh replies alone
        // can't keep it waiting for ever. Until then the unchanged arrival frame is sent again at
        // intervals, in case the host missed it.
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
            // Only pings that were sent are noted, with their time. The oldest entry is dropped
            // beyond k_MaxPings, so a silent host can't make the list grow.
            device.pings.emplace_back(device.sequence, now);
            if (device.pings.size() > k_MaxPings) {
                device.pings.pop_front();
            }
        }
        // The state goes out with each ping interval even when nothing changed, which brings a
        // host that lost a frame up to date.
        if (device.ready) {
            sendState(device);
        }
    }
    else if (device.ready && device.dirty) {
        sendState(device);
    }
}

// Searches for devices at intervals and calls publish() on every pass. The scanned flag makes the
// first call search whatever lastScan holds.
void Devices::Impl::scan(uint32_t now)
{
    if (scanned && !elapsed(now, lastScan, k_ScanIntervalMs - 1)) {
        publish(now);
        return;
    }
    // Keeps the device list still, so that an index means the same device from the count to
    // open().
    SDL_LockJoysticks();
    scanned = true;
    lastScan = now;
    const int count = SDL_NumJoysticks();
    std::set<SDL_JoystickID> present;
    for (int index = 0; index < count; index++) {
        present.insert(SDL_JoystickGetDeviceInstanceID(index));
    }
    // Ids that are no longer present are forgotten in both lists. A retry entry also goes once its
    // time has come, which makes the device eligible again in the loop below.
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
        // Game controllers are left out unless their type is wheel, flight stick or throttle. An
        // id claimed earlier skips this test.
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
        // With every slot taken no later device can fit either, so the search ends.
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

} // namespace GenericInput
