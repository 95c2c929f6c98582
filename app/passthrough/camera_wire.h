#pragma once

// The camera channel's wire vocabulary: its envelope (the clipboard channel's with other magics,
// labels and limits), operations, acknowledgement statuses, codecs and modes. Client and host
// must agree on every value here.
//
// Request plaintext: sequence (8, big-endian), operation (1), payload. Reply plaintext: exactly
// sequence (8) and status (1), so a sealed reply is always header_size + 9 = 57 bytes.

#include "clipboard_wire.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kvt_camera {

using kvt_clipboard::byte_view;
using kvt_clipboard::bytes;
using kvt_clipboard::keys;
using kvt_clipboard::sequence;
using kvt_clipboard::view;

// Operation codes of a request.
enum operation : unsigned char {
    op_start_legacy = 0, // start in mode 0 with JPEG frames; no payload
    op_frame = 1,        // one JPEG image
    op_stop = 2,         // no payload
    op_start_mode = 3,   // [mode id]: start in mode 1..5 with JPEG frames
    op_start_codec = 4,  // [mode id, codec]: start with H.264 or HEVC units
    op_video_unit = 5,   // video header, then one Annex-B access unit
};

// Acknowledgement status of a reply.
enum class status : unsigned char {
    ready = 0,
    unavailable = 1,
    unsupported = 2,
    busy = 3,
    stale = 4,     // accepted for frames and video units
    invalid = 5,   // also every locally produced failure
    throttled = 6, // accepted for frames and video units
    keyframe = 7,  // accepted for video units
    buffered = 8,  // accepted for video units
};

enum class codec : unsigned char {
    jpeg = 0,
    h264 = 1,
    hevc = 2,
};

struct mode
{
    std::uint32_t id;
    std::int32_t width;
    std::int32_t height;
    std::int32_t fps;
    std::size_t frame_bytes;  // largest JPEG payload
    std::uint32_t rate_bytes; // JPEG pacing rate, bytes per second

    bool operator==(const mode&) const = default;
};

inline constexpr std::array<mode, 6> modes = { {
    { 0, 1280, 720, 30, 262144, 1500000 },
    { 1, 1280, 720, 60, 262144, 3000000 },
    { 2, 1920, 1080, 30, 1048576, 4000000 },
    { 3, 1920, 1080, 60, 1048576, 8000000 },
    { 4, 3840, 2160, 30, 4194304, 20000000 },
    { 5, 3840, 2160, 60, 4194304, 40000000 },
} };

inline constexpr unsigned supported_modes = 63;     // every mode
inline constexpr unsigned max_in_flight = 6;        // on a host that announces modes
inline constexpr int decode_workers = 3;            // JPEG encoding threads
inline constexpr int max_source_width = 4096;       // largest camera picture accepted
inline constexpr int max_source_height = 2160;
inline constexpr std::size_t header_size = 48;      // envelope overhead
inline constexpr std::size_t max_frame = 4194304;   // largest operation payload
inline constexpr std::size_t max_request = 4194361; // max_frame + header_size + 9
inline constexpr std::size_t video_header = 16;     // epoch and index before each unit
inline constexpr std::size_t reply_size = 57;       // a sealed reply
inline constexpr std::size_t request_overhead = 57; // envelope, sequence and operation
// The legacy mode, equal to mode 0.
inline constexpr int width = 1280;
inline constexpr int height = 720;
inline constexpr int fps = 30;
inline constexpr std::uint32_t bytes_per_second = 1500000;

inline constexpr unsigned codec_bit(codec c) { return 1u << unsigned(c); }
inline constexpr unsigned jpeg_codec = 1;
inline constexpr unsigned video_codecs = 6;
inline constexpr unsigned all_codecs = 7;
inline constexpr bool known_codec(codec c) { return unsigned(c) <= 2; }
inline constexpr bool is_video(codec c) { return c == codec::h264 || c == codec::hevc; }

// True when the id is 0..5 and every field equals that table entry.
bool known_mode(const mode& m);
// Pacing rate in bytes per second: the JPEG rate, or the video cap of the mode over 8.
std::uint32_t rate_bytes(const mode& m, codec c);
// Target bit rate of the hardware encoder for the mode.
std::uint32_t video_bitrate(const mode& m);
// The start operation and its payload for a mode and codec.
std::pair<operation, bytes> start_request(const mode& m, codec c);

// Request and response keys of one camera session; the id must be 16 bytes.
keys session_keys(byte_view streamKey, byte_view id);
// The envelope of a plaintext of 9 to 9 + max_frame bytes.
QByteArray seal(const keys& k, bool reply, const bytes& plaintext);
// Verifies and decrypts an envelope into out (cleared first). False for every rejection.
bool open(const keys& k, bool reply, byte_view envelope, bytes& out);

} // namespace kvt_camera
