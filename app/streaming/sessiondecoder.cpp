// Decoder choice: the session's decoders come from the video subsystem through IVideoDecoder,
// as probes (test-only) or as the stream's decoder.
#include "streaming/session.h"

#include "streaming/video/decoderproberun.h"
#include "streaming/video/ffmpeg.h"

#include <mutex>

namespace {

std::mutex s_FactoryLock;
Session::DecoderFactory s_Factory;

// The factory is copied under the lock and called outside it, so a slow factory holds up no other
// caller and one that calls setDecoderFactory cannot deadlock. The caller owns the decoder that
// comes back.
IVideoDecoder* makeDecoder(bool testOnly)
{
    Session::DecoderFactory factory;
    {
        std::lock_guard<std::mutex> lock(s_FactoryLock);
        factory = s_Factory;
    }
    if (factory) {
        return factory(testOnly);
    }
    return new FFmpegVideoDecoder(testOnly);
}

// Tests at 1920x1080 and 60 fps without V-sync or pacing, so a success says nothing about larger
// sizes. After true the caller must delete the decoder; after false the pointer is null.
bool probe(SDL_Window* window, StreamingPreferences::VideoDecoderSelection vds, int videoFormat, IVideoDecoder*& decoder)
{
    return Session::chooseDecoder(vds, window, videoFormat, 1920, 1080, 60, false, false, true, decoder);
}

} // namespace

void Session::setDecoderFactory(DecoderFactory factory)
{
    std::lock_guard<std::mutex> lock(s_FactoryLock);
    s_Factory = std::move(factory);
}

bool Session::chooseDecoder(StreamingPreferences::VideoDecoderSelection vds, SDL_Window* window, int videoFormat, int width,
                            int height, int frameRate, bool enableVsync, bool enableFramePacing, bool testOnly,
                            IVideoDecoder*& decoder)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "V-sync %s", enableVsync ? "enabled" : "disabled");

    DECODER_PARAMETERS params;
    params.window = window;
    params.vds = vds;
    params.videoFormat = videoFormat;
    params.width = width;
    params.height = height;
    params.frameRate = frameRate;
    params.enableVsync = enableVsync;
    params.enableFramePacing = enableFramePacing;
    params.testOnly = testOnly;

    // The old pointer is overwritten, not freed. A caller that still owns a decoder must delete it
    // first, as rebuildDecoder does.
    decoder = makeDecoder(testOnly);
    if (decoder != nullptr && decoder->initialize(&params)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "FFmpeg-based video decoder chosen");
        return true;
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to load FFmpeg decoder");
    delete decoder;
    decoder = nullptr;
    return false;
}

// Unlike probe(), this tests the caller's own size and frame rate. The test decoder is deleted
// here, so the caller has nothing to release.
Session::DecoderAvailability Session::getDecoderAvailability(SDL_Window* window, StreamingPreferences::VideoDecoderSelection vds,
                                                             int videoFormat, int width, int height, int frameRate)
{
    IVideoDecoder* decoder = nullptr;
    if (!chooseDecoder(vds, window, videoFormat, width, height, frameRate, false, false, true, decoder)) {
        return DecoderAvailability::None;
    }
    const bool hardware = decoder->isHardwareAccelerated();
    delete decoder;
    return hardware ? DecoderAvailability::Hardware : DecoderAvailability::Software;
}

// One hardware decoder for 10-bit HEVC answers all four questions at once. Failing that, HDR and
// the other properties are probed apart. If nothing initialises, isHdrSupported is false and the
// other three outputs keep the caller's values, so preset them.
void Session::getDecoderInfo(SDL_Window* window, bool& isHardwareAccelerated, bool& isFullScreenOnly, bool& isHdrSupported,
                             QSize& maxResolution)
{
    // The probes below share what they learn about the devices.
    DecoderProbeRun run;
    IVideoDecoder* decoder = nullptr;

    if (probe(window, StreamingPreferences::VDS_FORCE_HARDWARE, VIDEO_FORMAT_HEVC_10BIT_420, decoder)) {
        isHardwareAccelerated = decoder->isHardwareAccelerated();
        isFullScreenOnly = decoder->isAlwaysFullScreen();
        isHdrSupported = decoder->isHdrSupported();
        maxResolution = decoder->getDecoderMaxResolution();
        delete decoder;
        return;
    }

    isHdrSupported = false;
    const struct {
        StreamingPreferences::VideoDecoderSelection vds;
        int format;
    } hdrProbes[] = {
        { StreamingPreferences::VDS_FORCE_HARDWARE, VIDEO_FORMAT_AV1_10BIT_420 },
        { StreamingPreferences::VDS_FORCE_SOFTWARE, VIDEO_FORMAT_HEVC_10BIT_420 },
        { StreamingPreferences::VDS_FORCE_SOFTWARE, VIDEO_FORMAT_AV1_10BIT_420 },
    };
    // The first decoder that initialises ends the search, even if it reports no HDR support.
    // Hardware AV1 is tried before the two software formats.
    for (const auto& hdrProbe : hdrProbes) {
        if (probe(window, hdrProbe.vds, hdrProbe.format, decoder)) {
            isHdrSupported = decoder->isHdrSupported();
            delete decoder;
            break;
        }
    }

    // A failed first probe leaves decoder null, so the second can reuse it without a leak.
    // VDS_AUTO allows a software decoder for H.264, so the acceleration is asked for below, not
    // assumed.
    if (probe(window, StreamingPreferences::VDS_FORCE_HARDWARE, VIDEO_FORMAT_HEVC_8BIT_420, decoder) ||
        probe(window, StreamingPreferences::VDS_AUTO, VIDEO_FORMAT_H264_8BIT_420, decoder)) {
        isHardwareAccelerated = decoder->isHardwareAccelerated();
        isFullScreenOnly = decoder->isAlwaysFullScreen();
        maxResolution = decoder->getDecoderMaxResolution();
        delete decoder;
        return;
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to find ANY working H.264 or HEVC decoder!");
}
