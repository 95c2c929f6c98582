#pragma once

// Derivation labels shared with the host: those of the clipboard and camera channel keys, and
// those of the SonoBus group name and password. The host derives the same keys and names from
// the same labels, so these texts must equal the host's own; only their lengths are fixed here.
// To talk to a real Corvantis host, set each to the host's value.

#include <cstddef>

namespace passthrough_labels {

inline constexpr char k_ClipboardRequest[] = "corvantis-clipboard-request-v1";
inline constexpr char k_ClipboardResponse[] = "corvantis-clipboard-response-v1";
inline constexpr char k_CameraRequest[] = "corvantis-camera-request-v1";
inline constexpr char k_CameraResponse[] = "corvantis-camera-response-v1";

// SonoBus: the seed label, then the group and password labels, each ending in a vertical bar.
inline constexpr char k_SonobusSeed[] = "corvantis-sono|";
inline constexpr char k_SonobusGroup[] = "group|";
inline constexpr char k_SonobusPassword[] = "pass|";

// Length of a label without its terminator.
template <std::size_t N>
constexpr std::size_t length(const char (&)[N]) { return N - 1; }

static_assert(length(k_ClipboardRequest) == 30);
static_assert(length(k_ClipboardResponse) == 31);
static_assert(length(k_CameraRequest) == 27);
static_assert(length(k_CameraResponse) == 28);
static_assert(length(k_SonobusSeed) == 15 && k_SonobusSeed[14] == '|');
static_assert(length(k_SonobusGroup) == 6 && k_SonobusGroup[5] == '|');
static_assert(length(k_SonobusPassword) == 5 && k_SonobusPassword[4] == '|');

} // namespace passthrough_labels
