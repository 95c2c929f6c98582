/*
 * Turns Wayland frame callbacks into Pacer::signalVsync calls. initialize requests the first
 * callback, and frameDone signals the pacer and requests the next, so the chain runs until the
 * destructor destroys the outstanding callback.
 */
#include "waylandvsyncsource.h"

#include <wayland-client.h>

#include <SDL_syswm.h>

WaylandVsyncSource::WaylandVsyncSource(Pacer* pacer)
    : m_Pacer(pacer)
{
}

WaylandVsyncSource::~WaylandVsyncSource()
{
    if (m_Callback != nullptr) {
        wl_callback_destroy(m_Callback);
        // Settles the destruction with the compositor before the caller's surface goes away.
        wl_display_roundtrip(m_Display);
    }
}

bool WaylandVsyncSource::initialize(SDL_Window* window, int)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s", SDL_GetError());
        return false;
    }
    if (info.subsystem != SDL_SYSWM_WAYLAND) {
        return false;
    }
    return initialize(info.info.wl.display, info.info.wl.surface);
}

bool WaylandVsyncSource::initialize(wl_display* display, wl_surface* surface)
{
    m_Display = display;
    m_Surface = surface;
    requestFrameCallback();
    // A frame request is pending surface state that takes effect only at the commit; the flush
    // then sends it without waiting for other traffic.
    wl_surface_commit(m_Surface);
    wl_display_flush(m_Display);
    return true;
}

bool WaylandVsyncSource::isAsync()
{
    return true;
}

void WaylandVsyncSource::requestFrameCallback()
{
    // libwayland keeps the pointer to the listener, so it must outlive this call; hence static.
    static const wl_callback_listener listener = { &WaylandVsyncSource::frameDone };
    m_Callback = wl_surface_frame(m_Surface);
    wl_callback_add_listener(m_Callback, &listener, this);
}

void WaylandVsyncSource::frameDone(void* data, wl_callback* callback, uint32_t)
{
    auto self = static_cast<WaylandVsyncSource*>(data);

    // A frame callback fires once, so its proxy is destroyed and forgotten before a new one takes
    // its place.
    wl_callback_destroy(callback);
    self->m_Callback = nullptr;

    self->m_Pacer->signalVsync();

    self->requestFrameCallback();
    wl_surface_commit(self->m_Surface);
    wl_display_flush(self->m_Display);
}
