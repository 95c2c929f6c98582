#pragma once

#include <QString>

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
    // flushWindowEvents of the running session; without one, pumps SDL events and drops the
    // window events queued so far. Same thread rule as flushWindowEvents.
    static void flushActiveWindowEvents();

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

    // Whether a direct VA-API presentation failed earlier in this session; the rest of the
    // session then renders VA-API frames through a frontend. Set once, never cleared. Any thread.
    virtual bool isVaapiDirectPresentationDisabled() = 0;
    virtual void disableVaapiDirectPresentation() = 0;

    // The host whose streamed time the decoder charges once per statistics window (empty: none)
    // and the request to show the usage overlay when a charge asks for it. Any thread.
    virtual QString usageHostUuid() const { return QString(); }
    virtual void ensureUsageOverlayVisible(bool pin) { (void)pin; }

protected:
    ~IVideoSession() = default;

private:
    static std::atomic<IVideoSession*> s_Active;
};
