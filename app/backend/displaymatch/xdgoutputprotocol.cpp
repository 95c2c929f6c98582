#include "xdgoutputprotocol.h"

#include <wayland-client-protocol.h>

namespace LocalDisplay {

namespace {

// Argument types of each message; only object and new-id arguments name an interface.
const wl_interface* const k_NoTypes[] = { nullptr, nullptr };

const wl_message k_OutputRequests[] = {
    { "destroy", "", nullptr },
};

// Signatures: "i" int, "s" string; a leading number is the version the event appeared in.
const wl_message k_OutputEvents[] = {
    { "logical_position", "ii", const_cast<const wl_interface**>(k_NoTypes) },
    { "logical_size", "ii", const_cast<const wl_interface**>(k_NoTypes) },
    { "done", "", nullptr },
    { "name", "2s", const_cast<const wl_interface**>(k_NoTypes) },
    { "description", "2s", const_cast<const wl_interface**>(k_NoTypes) },
};

} // namespace

extern const wl_interface outputInterface = {
    "zxdg_output_v1", 3,
    1, k_OutputRequests,
    5, k_OutputEvents,
};

namespace {

// get_xdg_output: the new zxdg_output_v1 ("n") for an existing wl_output ("o").
const wl_interface* const k_GetXdgOutputTypes[] = { &outputInterface, &wl_output_interface };

const wl_message k_ManagerRequests[] = {
    { "destroy", "", nullptr },
    { "get_xdg_output", "no", const_cast<const wl_interface**>(k_GetXdgOutputTypes) },
};

} // namespace

extern const wl_interface managerInterface = {
    "zxdg_output_manager_v1", 3,
    2, k_ManagerRequests,
    0, nullptr,
};

} // namespace LocalDisplay
