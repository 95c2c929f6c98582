/*
 * Adapts the shared clipboard envelope code to the camera channel and turns a mode and codec into
 * rates and a start request. Key derivation, sealing and opening all pass the same k_Camera
 * description, so they share its magics, labels and limits. The video tables are indexed by mode
 * id and must keep the order of the modes table.
 */
#include "camera_wire.h"

#include "channellabels.h"

namespace kvt_camera {

namespace {

constexpr std::size_t k_MinPlaintext = 9; // sequence and operation or status

const kvt_clipboard::detail::channel k_Camera = {
    "KVC1", "KVR1",
    passthrough_labels::k_CameraRequest, passthrough_labels::k_CameraResponse,
    k_MinPlaintext, k_MinPlaintext + max_frame,
    header_size + k_MinPlaintext, max_request,
    "Invalid camera session",
    "Invalid camera payload",
    "Camera nonce creation failed",
    "Camera encryption failed",
};

// Video pacing caps in bits per second and encoder bit rates, by mode id.
constexpr std::array<std::uint32_t, 6> k_VideoCap = { 8000000, 12000000, 16000000,
                                                      24000000, 48000000, 80000000 };
constexpr std::array<std::uint32_t, 6> k_VideoBitrate = { 2000000, 4000000, 4000000,
                                                          8000000, 12000000, 24000000 };

} // namespace

bool known_mode(const mode& m)
{
    // The id test must come first because array indexing is unchecked; the comparison then rejects
    // a known id with altered fields.
    return m.id < modes.size() && modes[m.id] == m;
}

std::uint32_t rate_bytes(const mode& m, codec c)
{
    if (is_video(c) && m.id < k_VideoCap.size()) {
        // Bits become bytes: mode 0 gives 8000000 / 8 = 1000000 for video.
        return k_VideoCap[m.id] / 8;
    }
    return m.rate_bytes;
}

std::uint32_t video_bitrate(const mode& m)
{
    // An id past the table gets mode 0's 2000000.
    return m.id < k_VideoBitrate.size() ? k_VideoBitrate[m.id] : k_VideoBitrate[0];
}

std::pair<operation, bytes> start_request(const mode& m, codec c)
{
    // Testing the codec first keeps H.264 in mode 0 out of the legacy branch: it sends
    // op_start_codec with {0, 1}.
    if (is_video(c)) {
        return { op_start_codec, { static_cast<unsigned char>(m.id), static_cast<unsigned char>(c) } };
    }
    if (m.id == 0) {
        return { op_start_legacy, {} };
    }
    return { op_start_mode, { static_cast<unsigned char>(m.id) } };
}

keys session_keys(byte_view streamKey, byte_view id)
{
    return kvt_clipboard::detail::session_keys(k_Camera, streamKey, id);
}

QByteArray seal(const keys& k, bool reply, const bytes& plaintext)
{
    return kvt_clipboard::detail::seal(k_Camera, k, reply, plaintext);
}

bool open(const keys& k, bool reply, byte_view envelope, bytes& out)
{
    return kvt_clipboard::detail::open(k_Camera, k, reply, envelope, out);
}

} // namespace kvt_camera
