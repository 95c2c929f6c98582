// The host's commands to a linked device and the public face of Devices: SDL events, the
// per-frame update and the host's feedback.

#include "streaming/input/genericinput_p.h"

namespace GenericInput {

// Each handled kind settles on an Outcome, which the end of the method turns into an OK,
// UNSUPPORTED or IO reply carrying the command's slot, generation and request number. A failed
// command that addressed an existing effect, the gain or the autocentre also drops the device for
// a retry, so nothing may use device after that.
void Devices::Impl::handleCommand(Device& device, const kvt_gd_frame& frame, uint32_t now)
{
    const uint8_t* d = kvt_gd_cdata(&frame);
    const uint32_t request = requestOf(frame);
    // A duplicate or a late command.
    if (device.hasFeedbackSequence && int32_t(request - device.feedbackSequence) <= 0) {
        return;
    }
    // Recorded before the command runs, so one that is refused or fails also uses up its number
    // and a repeat gets no second answer. The signed difference survives wraparound: after
    // 0xFFFFFFFF, request 0 differs by 1 and is accepted.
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
    // Without a haptic device nothing can be played, but the host still gets an answer. A nonzero
    // status byte makes a command INVALID on this path as on the next.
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
    // Decides whether an IO failure costs the device its link. A failed first upload into an empty
    // slot leaves it false, so only that command is lost.
    bool addressedExisting = false;
    auto sdlResult = [](int result) { return result < 0 ? Outcome::Failed : Outcome::Done; };
    auto sinkResult = [](int result) { return result == 0 ? Outcome::Done : Outcome::Failed; };
    const uint8_t* desc = device.description.bytes;
    const uint8_t ffFlags = desc[KVT_GD_ARRIVE_OFF_FF_FLAGS];
    const int effectId = kvt_gd_u16(d + KVT_GD_CMD_OFF_EFFECT_ID);
    const bool idInRange = effectId < KVT_GD_MAX_EFFECTS;

    // SDL_HapticDestroyEffect returns nothing, so its failure shows only in SDL's error text. Old
    // text must be cleared here, or a later successful destroy would read as failed.
    SDL_ClearError();
    switch (d[KVT_GD_OFF_KIND]) {
    case KVT_GD_UPLOAD: {
        SDL_HapticEffect effect;
        // An upload must fit what the device's description announced: its number of effect slots,
        // its axes and its effect mask. Type 4, for example, needs bit 4 (0x10) set in that mask.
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
            // An effect is updated in place only while its type stays the same; for another type
            // the old one is destroyed and a new one made.
            outcome = sdlResult(SDL_HapticUpdateEffect(device.haptic, device.effects[size_t(effectId)], &effect));
        }
        else {
            outcome = Outcome::Done;
            if (addressedExisting) {
                SDL_HapticDestroyEffect(device.haptic, device.effects[size_t(effectId)]);
                // The slot is marked empty before the new effect is created, so a failure in
                // between does not leave the table pointing at a destroyed effect.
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
            // The type is what marks the slot as taken, so it is stored only on success. With
            // testHaptics it is stored too, while effects keeps its -1.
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
            // Erasing an empty slot succeeds without touching SDL.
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
        // No answer for any other kind; feedback() passes on just the five handled above.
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
        // A failed init is not passed on to the caller: hapticInit stays false and the destructor
        // then skips the matching quit.
        impl->hapticInit = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    }
}

Devices::~Devices()
{
    // Devices are removed while the haptic subsystem is still up, since their haptic handles
    // depend on it.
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
    // False until an update has reported host support, because supported starts out false.
    if (!impl->enabled || !impl->supported || deviceIndex < 0 || deviceIndex >= SDL_NumJoysticks() || impl->ignored(deviceIndex)) {
        return false;
    }
    // A claimed id stays with this forwarder whatever SDL says of it. Joysticks without a gamepad
    // mapping belong here as well.
    if (impl->claimed.count(SDL_JoystickGetDeviceInstanceID(deviceIndex)) || !SDL_IsGameController(deviceIndex)) {
        return true;
    }
    // SDL may have a gamepad mapping for a wheel, flight stick or throttle too; the reported type
    // keeps those here.
    const SDL_JoystickType type = SDL_JoystickGetDeviceType(deviceIndex);
    return type == SDL_JOYSTICK_TYPE_WHEEL || type == SDL_JOYSTICK_TYPE_FLIGHT_STICK || type == SDL_JOYSTICK_TYPE_THROTTLE;
}

void Devices::event(const SDL_Event& e)
{
    if (!impl->enabled) {
        return;
    }
    if (e.type == SDL_JOYDEVICEREMOVED) {
        // Clears the claim and the retry time even when the device holds no slot, as while it
        // waits out a retry.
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
            // Axis motion is only marked, not queued, so a burst of moves keeps just the latest
            // value.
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
            // Eight buttons share a byte: button 10 is bit 2 of byte 1, mask 0x04.
            s[KVT_GD_STATE_OFF_BUTTONS + button / 8] |= uint8_t(1u << (button % 8));
        }
        else {
            s[KVT_GD_STATE_OFF_BUTTONS + button / 8] &= uint8_t(~(1u << (button % 8)));
        }
    }

    // Transitions reach the host one by one, even several within one pass of the loop.
    if (device->edges.size() >= k_MaxEdges) {
        // With 64 transitions waiting, the next one drops the device for a second instead of being
        // lost unnoticed. The time is that of the last update, as this method is given none.
        impl->removeForRetry(device->slot(), impl->now + k_RetryAfterFaultMs, k_StatusOverflow);
        return;
    }
    // The whole state is copied, so each transition carries the axis values of its moment.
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
        // Set only on the change to active, so a fault text set later is not overwritten on the
        // next pass.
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
    // The generation tells the current device from an earlier one in the same slot; frames meant
    // for the earlier one are dropped.
    if (device == nullptr || device->generation() != generationOf(frame)) {
        return;
    }
    const uint8_t status = d[KVT_GD_OFF_STATUS];
    switch (d[KVT_GD_OFF_KIND]) {
    case KVT_GD_REPLY:
        // Only a reply to request 1 with the created byte set counts, and once the device is ready
        // a repeat is ignored.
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
            // A pong must name a ping still on the list and arrive less than 1000 ms after it; the
            // unsigned difference holds across a wrap of the clock.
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
        // Also drops the pings ahead of the answered one in the list, so a late pong for them no
        // longer matches.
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
        // Commands that come before the confirming reply are dropped without an answer.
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
