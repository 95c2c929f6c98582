#pragma once

// Client-side interface descriptions of the xdg-output protocol (unstable, version 1 family):
// zxdg_output_manager_v1 and zxdg_output_v1, both at version 3. Only what the display
// enumeration sends and hears.

#include <wayland-client-core.h>

#include <cstdint>

namespace LocalDisplay {

// zxdg_output_manager_v1: requests destroy (0) and get_xdg_output (1).
extern const wl_interface managerInterface;
// zxdg_output_v1: request destroy (0); events logical_position, logical_size, done, name and
// description.
extern const wl_interface outputInterface;

enum XdgOutputManagerRequest : uint32_t
{
    XOMR_DESTROY = 0,
    XOMR_GET_XDG_OUTPUT = 1,
};

enum XdgOutputRequest : uint32_t
{
    XOR_DESTROY = 0,
};

// Handlers of zxdg_output_v1's events, in the protocol's event order.
struct XdgOutputListener
{
    void (*logicalPosition)(void* data, wl_proxy* xdgOutput, int32_t x, int32_t y);
    void (*logicalSize)(void* data, wl_proxy* xdgOutput, int32_t width, int32_t height);
    void (*done)(void* data, wl_proxy* xdgOutput);
    void (*name)(void* data, wl_proxy* xdgOutput, const char* name);
    void (*description)(void* data, wl_proxy* xdgOutput, const char* description);
};

} // namespace LocalDisplay
