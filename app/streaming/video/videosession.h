#pragma once

#include <atomic>

namespace Overlay {
class OverlayManager;
}

// What the video code needs of the running stream session. The session implements it and
// publishes itself with setActive when its stream starts; the decoder and the renderers reach
// it only through get().
//
// Lifetime: the session clears the pointer (setActive(nullptr)) only after it has destroyed its
// decoder, so a renderer or decoder thread that finds a session may use it until it returns.
class IVideoSession
{
public:
    // The running session, or null when no stream runs. Any thread.
    static IVideoSession* get();
    // Publishes the running session (null when it has ended).
    static void setActive(IVideoSession* session);

    // The session's overlays, alive as long as the session. Any thread.
    virtual Overlay::OverlayManager& getOverlayManager() = 0;

    // Pumps SDL events and makes the session's event loop drop the window events queued so far
    // (renderers call it right after creating an SDL renderer, whose creation can resize or
    // re-show the window). Called on the thread that runs the session's SDL event loop.
    virtual void flushWindowEvents() = 0;

    // Whether Vulkan decoding or presentation failed earlier in this session (false at its
    // start). disableVulkan sets it for the rest of the session; it is never cleared. Any thread.
    virtual bool isVulkanDisabled() = 0;
    virtual void disableVulkan() = 0;

protected:
    ~IVideoSession() = default;

private:
    static std::atomic<IVideoSession*> s_Active;
};
