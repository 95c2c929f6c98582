/*
 * Edits the ordered format list and matches it against what a host can encode. A table pairs each
 * host codec mode bit with one video format bit. The host's modes are first translated through it
 * and then intersected with the union of the list.
 */
#include "streaming/videoformats.h"

#include "Skarva.h"

#include <algorithm>
#include <iterator>

namespace {

struct CodecModeFormat
{
    int serverCodecMode;
    int videoFormat;
};

constexpr CodecModeFormat k_CodecModeFormats[] = {
    { SERVER_CODEC_MODE_H264_8BIT_420, VIDEO_FORMAT_H264_8BIT_420 },
    { SERVER_CODEC_MODE_HEVC_8BIT_420, VIDEO_FORMAT_HEVC_8BIT_420 },
    { SERVER_CODEC_MODE_HEVC_10BIT_420, VIDEO_FORMAT_HEVC_10BIT_420 },
    { SERVER_CODEC_MODE_AV1_8BIT_420, VIDEO_FORMAT_AV1_8BIT_420 },
    { SERVER_CODEC_MODE_AV1_10BIT_420, VIDEO_FORMAT_AV1_10BIT_420 },
    { SERVER_CODEC_MODE_H264_8BIT_444, VIDEO_FORMAT_H264_8BIT_444 },
    { SERVER_CODEC_MODE_HEVC_8BIT_444, VIDEO_FORMAT_HEVC_8BIT_444 },
    { SERVER_CODEC_MODE_HEVC_10BIT_444, VIDEO_FORMAT_HEVC_10BIT_444 },
    { SERVER_CODEC_MODE_AV1_8BIT_444, VIDEO_FORMAT_AV1_8BIT_444 },
    { SERVER_CODEC_MODE_AV1_10BIT_444, VIDEO_FORMAT_AV1_10BIT_444 },
};

} // namespace

int SupportedVideoFormatList::mask() const
{
    // An empty list gives 0, which matches no format.
    int result = 0;
    for (int format : *this) {
        result |= format;
    }
    return result;
}

void SupportedVideoFormatList::removeByMask(int mask)
{
    removeIf([mask](int format) { return (format & mask) != 0; });
}

void SupportedVideoFormatList::deprioritizeByMask(int mask)
{
    // The partition must be stable to keep the order inside both groups: if mask covers B and D,
    // then A B C D becomes A C B D.
    std::stable_partition(begin(), end(), [mask](int format) { return (format & mask) == 0; });
}

int SupportedVideoFormatList::formatsForServerCodecModes(int serverCodecModes)
{
    int formats = 0;
    for (const CodecModeFormat& entry : k_CodecModeFormats) {
        // Host bits without a table row add nothing to the result.
        if (serverCodecModes & entry.serverCodecMode) {
            formats |= entry.videoFormat;
        }
    }
    return formats;
}

int SupportedVideoFormatList::maskByServerCodecModes(int serverCodecModes) const
{
    return formatsForServerCodecModes(serverCodecModes) & mask();
}
