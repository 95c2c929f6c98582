#pragma once

#include "kvt_gd_frame.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Forwarding of game devices that are no gamepads (wheels, pedals, flight sticks, throttles) to
// a Corvantis host as virtual devices, in game-device frames, with the host's force feedback
// played back on the local device through SDL's haptic layer.
namespace GenericInput {

// Fills an SDL effect from a host's upload frame; false, with the effect zeroed, for anything
// SDL cannot express.
bool translateEffect(const kvt_gd_frame& frame, SDL_HapticEffect* effect);

// Up to eight forwarded devices. Every operation runs on the thread of the stream's event loop;
// a forwarder made with `enabled` false does nothing at all.
class Devices
{
public:
    // Queues a frame on the input stream; 0 when it was queued.
    using Send = std::function<int(const kvt_gd_frame&)>;
    // Publishes the diagnostic report (UTF-8).
    using Report = std::function<void(const std::string&)>;
    // Takes the place of the SDL haptic device in every force-feedback operation: the command
    // frame and, for uploads, the translated effect (null otherwise); 0 = success.
    using TestHaptics = std::function<int(const kvt_gd_frame&, const SDL_HapticEffect*)>;

    Devices(bool enabled, bool allowFeedback, Send send, Report report, bool sliderPedals);
    ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    // Releases every forwarded device (the host is told) until the next update finds them.
    void stop();
    // Whether the device at this SDL joystick index belongs to this forwarder rather than to
    // the gamepad path.
    bool handles(int deviceIndex) const;
    // Every SDL event of the loop.
    void event(const SDL_Event& event);
    // Once per pass of the loop: keeps devices alive, times them out and scans for new ones.
    void update(uint32_t now, bool hostSupported, bool clientActive);
    // One frame from the host.
    void feedback(const kvt_gd_frame& frame, uint32_t now);

    void setTestHaptics(TestHaptics haptics);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace GenericInput
