#pragma once

#include "pacer.h"

struct wl_callback;
struct wl_display;
struct wl_surface;

// V-syncs from the compositor's frame callbacks on the stream window's surface. Asynchronous:
// each callback signals the pacer and asks for the next one. Callbacks arrive on the thread that
// dispatches the display's default queue (SDL's event pump); the source is destroyed on that
// thread too.
class WaylandVsyncSource : public IVsyncSource
{
public:
    explicit WaylandVsyncSource(Pacer* pacer);
    ~WaylandVsyncSource() override;

    // Takes the display and surface from SDL's window information.
    bool initialize(SDL_Window* window, int displayFps) override;
    // The same for a surface that SDL does not describe; both stay owned by the caller.
    bool initialize(wl_display* display, wl_surface* surface);
    bool isAsync() override;

private:
    static void frameDone(void* data, wl_callback* callback, uint32_t time);
    void requestFrameCallback();

    Pacer* m_Pacer;
    wl_display* m_Display = nullptr;
    wl_surface* m_Surface = nullptr;
    wl_callback* m_Callback = nullptr;
};
