#pragma once

// Key-derivation labels of the clipboard and camera channels. The host derives the same keys
// from the same labels, so these texts must equal the host's own; only their lengths are part of
// the wire contract. To talk to a real Corvantis host, set each to the host's value.

#include <cstddef>

namespace passthrough_labels {

inline constexpr char k_ClipboardRequest[] = "corvantis-clipboard-request-v1";
inline constexpr char k_ClipboardResponse[] = "corvantis-clipboard-response-v1";
inline constexpr char k_CameraRequest[] = "corvantis-camera-request-v1";
inline constexpr char k_CameraResponse[] = "corvantis-camera-response-v1";

// Length of a label without its terminator.
template <std::size_t N>
constexpr std::size_t length(const char (&)[N]) { return N - 1; }

static_assert(length(k_ClipboardRequest) == 30);
static_assert(length(k_ClipboardResponse) == 31);
static_assert(length(k_CameraRequest) == 27);
static_assert(length(k_CameraResponse) == 28);

} // namespace passthrough_labels
