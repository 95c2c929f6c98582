// Decoder selection: the passes over FFmpeg's decoders and their hardware configurations.
#include "ffmpeg.h"

#include "streaming/video/linuxvideopolicy.h"
#include "streaming/video/videosession.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace {

// One environment override for one codec family. `initialize` tries the named decoder ahead of its
// regular search; `codec` serves only the log messages.
struct DecoderHint
{
    // A bit mask tested with & against the stream's video format, so a single entry covers each
    // format in its group.
    int formatGroup;
    const char* variable;
    const char* codec;
};

const DecoderHint k_DecoderHints[] = {
    { VIDEO_FORMAT_GROUP_H264, "H264_DECODER_HINT", "H.264" },
    { VIDEO_FORMAT_GROUP_HEVC, "HEVC_DECODER_HINT", "HEVC" },
    { VIDEO_FORMAT_GROUP_AV1, "AV1_DECODER_HINT", "AV1" },
};

// The hardware search, in order; the first success ends it.
struct HardwareStep
{
    // Decides which of the next two fields counts. The field marked for the other kind is ignored
    // and merely holds a filler value.
    enum Kind { Hwaccel, NonHwaccel } kind;
    int pass;           // Hwaccel
    bool zeroCopyOnly;  // NonHwaccel: only decoders that list a hardware output format
    enum When { Always, IfPreferVulkan, UnlessPreferVulkan } when;
    const char* message; // logged before the step, or null
};

// With Vulkan preferred the order is pass 0, pass 1, zero-copy decoders, other hardware decoders,
// pass 2. Otherwise pass 1 moves behind the two NonHwaccel steps. The second NonHwaccel step also
// meets the zero-copy decoders again, unless they were recorded as failed.
const HardwareStep k_HardwareSteps[] = {
    { HardwareStep::Hwaccel, 0, false, HardwareStep::Always, nullptr },
    { HardwareStep::Hwaccel, 1, false, HardwareStep::IfPreferVulkan,
      "Vulkan Video unavailable; trying native hardware fallback" },
    { HardwareStep::NonHwaccel, 0, true, HardwareStep::Always, nullptr },
    { HardwareStep::NonHwaccel, 0, false, HardwareStep::Always, nullptr },
    { HardwareStep::Hwaccel, 1, false, HardwareStep::UnlessPreferVulkan, nullptr },
    { HardwareStep::Hwaccel, 2, false, HardwareStep::Always, nullptr },
};

// Has to cover the pass numbers used in `k_HardwareSteps` (0 to 2), because
// `tryInitializeRendererForUnknownDecoder` counts through them by itself. A new pass needs a
// change in both places.
constexpr int k_HwaccelPasses = 3;

// The renderers tried by output pixel format for a decoder without hardware configurations.
const RendererKind k_PixelFormatCandidates[] = { RendererKind::Drm, RendererKind::Vulkan, RendererKind::Sdl };

// FFmpeg's codec iteration yields encoders as well, so those are dropped first. The first group
// that shares a bit with the format decides alone, and a format outside the three groups matches
// nothing.
bool matchesCodec(const AVCodec* decoder, int videoFormat)
{
    if (!av_codec_is_decoder(decoder)) {
        return false;
    }
    if (videoFormat & VIDEO_FORMAT_GROUP_H264) {
        return decoder->id == AV_CODEC_ID_H264;
    }
    if (videoFormat & VIDEO_FORMAT_GROUP_HEVC) {
        return decoder->id == AV_CODEC_ID_HEVC;
    }
    if (videoFormat & VIDEO_FORMAT_GROUP_AV1) {
        return decoder->id == AV_CODEC_ID_AV1;
    }
    return false;
}

// True if at least one listed output format is a hardware surface format. A decoder that lists no
// formats counts as not zero-copy and waits for the step without that demand.
bool listsZeroCopyFormat(const AVCodec* decoder)
{
    if (decoder->pix_fmts == nullptr) {
        return false;
    }
    for (const enum AVPixelFormat* format = decoder->pix_fmts; *format != AV_PIX_FMT_NONE; format++) {
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(*format);
        if (desc != nullptr && (desc->flags & AV_PIX_FMT_FLAG_HWACCEL)) {
            return true;
        }
    }
    return false;
}

bool endsWithIgnoringCase(const char* text, const char* suffix)
{
    const size_t length = std::strlen(text);
    const size_t suffixLength = std::strlen(suffix);
    // The length test comes first because the pointer arithmetic would otherwise start before the
    // text. For "h264_omx" and "_omx" the comparison starts at offset 8 - 4 = 4.
    return length >= suffixLength && SDL_strcasecmp(text + length - suffixLength, suffix) == 0;
}

} // namespace

// Splits the decoders among the searches: `tryNonHwaccelDecoders` takes those for which this is
// true, `tryHwaccelDecoders` and `trySoftwareDecoders` the rest. OMX decoders count by name,
// whether or not they carry the capability flag.
bool FFmpegVideoDecoder::isHardwareDecoder(const AVCodec* decoder)
{
    return (decoder->capabilities & AV_CODEC_CAP_HARDWARE) || endsWithIgnoringCase(decoder->name, "_omx");
}

bool FFmpegVideoDecoder::passesCuvidProbe(const AVCodec* decoder)
{
    // Decoders of other kinds pass without a look at the library. The variable must be exactly
    // "1"; a value such as "true" forces nothing.
    if (!endsWithIgnoringCase(decoder->name, "_cuvid") || qgetenv("TESSAVANE_ALLOW_CUVID") == "1") {
        return true;
    }
    // CUVID decoders open without NVIDIA's driver and fail only once they decode.
    DecoderProbeRun* run = DecoderProbeRun::active();
    bool present;
    // Within a probe run the first answer is stored and reused, so the library is loaded at most
    // once per run. Without an active run each call looks again.
    if (run != nullptr && run->cuvidLibraryPresent) {
        present = *run->cuvidLibraryPresent;
    } else {
        // Loaded just to learn whether it is there, and released at once so that no reference is
        // leaked.
        void* library = SDL_LoadObject("libnvcuvid.so.1");
        present = library != nullptr;
        if (present) {
            SDL_UnloadObject(library);
        }
        if (run != nullptr) {
            run->cuvidLibraryPresent = present;
        }
    }
    // A probe run asks for the same decoders again and again: each is reported once.
    if (!present && (run == nullptr || run->skippedCuvidDecoders.insert(decoder->name).second)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Skipping %s due to missing libnvcuvid.so.1 (set TESSAVANE_ALLOW_CUVID=1 to force)", decoder->name);
    }
    return present;
}

// Tries the environment hints, then the hardware steps, then the software decoders, and stops at
// the first decoder that initializes.
bool FFmpegVideoDecoder::initialize(PDECODER_PARAMETERS params)
{
    // The decode path lowers it again once frames come out.
    av_log_set_level(AV_LOG_DEBUG);

    // Shared by the hints and all steps of this call. A decoder lands here when its hardware turns
    // out not to support the codec, and the later hardware steps then skip it. The software search
    // does not consult the set, so the same decoder can still run without acceleration.
    FailedDecoders terminallyFailedHardwareDecoders;

    for (const DecoderHint& hint : k_DecoderHints) {
        const QByteArray name = qgetenv(hint.variable);
        // An empty variable counts as unset, and a hint for another codec than the stream's is
        // passed over silently.
        if (name.isEmpty() || !(params->videoFormat & hint.formatGroup)) {
            continue;
        }
        // An unknown name gives null, which the next call turns into a plain failure.
        const AVCodec* decoder = avcodec_find_decoder_by_name(name.constData());
        if (tryInitializeRendererForUnknownDecoder(decoder, params, true, terminallyFailedHardwareDecoders)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using custom %s decoder (%s): %s", hint.codec, hint.variable,
                        name.constData());
            return true;
        }
        // A failed hint is not final: the loop goes on and the regular search follows.
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Custom %s decoder (%s) failed to load: %s", hint.codec,
                     hint.variable, name.constData());
    }

    if (params->vds != StreamingPreferences::VDS_FORCE_SOFTWARE) {
        // Read once before the loop, so that exactly one of the two pass 1 steps applies.
        const bool preferVulkan = LinuxVideoPolicy::preferVulkan();
        for (const HardwareStep& step : k_HardwareSteps) {
            if ((step.when == HardwareStep::IfPreferVulkan && !preferVulkan) ||
                (step.when == HardwareStep::UnlessPreferVulkan && preferVulkan)) {
                continue;
            }
            if (step.message != nullptr) {
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", step.message);
            }
            const bool found = step.kind == HardwareStep::Hwaccel
                                   ? tryHwaccelDecoders(params, step.pass, terminallyFailedHardwareDecoders)
                                   : tryNonHwaccelDecoders(params, step.zeroCopyOnly, terminallyFailedHardwareDecoders);
            if (found) {
                return true;
            }
        }
        // Forced hardware ends here with an error; other settings fall through to the software
        // decoders.
        if (params->vds == StreamingPreferences::VDS_FORCE_HARDWARE) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to find working decoder for format: %x",
                         params->videoFormat);
            return false;
        }
    }

    if (trySoftwareDecoders(params, terminallyFailedHardwareDecoders)) {
        return true;
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to find working decoder for format: %x", params->videoFormat);
    return false;
}

// Chooses the renderer now but leaves its creation to the returned function, which makes a new one
// at each call. The function captures this object, so it must not outlive it.
FFmpegVideoDecoder::RendererFactory FFmpegVideoDecoder::hwaccelFactory(const AVCodecHWConfig* config, int pass)
{
    IVideoSession* session = IVideoSession::get();
    // Without a session, Vulkan counts as not disabled.
    const std::optional<RendererChoice> choice =
        chooseHwaccelRenderer(config, pass, LinuxVideoPolicy::preferVulkan(), LinuxVideoPolicy::vaapiDisabled(),
                              session != nullptr && session->isVulkanDisabled());
    if (!choice) {
        // No fitting renderer still yields a callable factory, one that returns null, so the
        // caller needs no special case.
        return [] { return std::unique_ptr<IFFmpegRenderer>(); };
    }
    return [this, choice = *choice] { return m_Renderers.create(choice.kind, choice.request); };
}

// Tries the decoder's hardware configurations in FFmpeg's order. False means either that none
// worked or that the hardware lacks the codec; only the second case adds the decoder to `failed`.
bool FFmpegVideoDecoder::tryHwaccelPass(const AVCodec* decoder, PDECODER_PARAMETERS params, int pass,
                                        FailedDecoders& failed)
{
    for (int i = 0;; i++) {
        const AVCodecHWConfig* config = avcodec_get_hw_config(decoder, i);
        // FFmpeg returns null past the last index, so a decoder without configurations leaves at i
        // = 0.
        if (config == nullptr) {
            return false;
        }
        IFFmpegRenderer::InitFailureReason reason;
        if (tryInitializeRenderer(decoder, AV_PIX_FMT_NONE, params, config, &reason, hwaccelFactory(config, pass))) {
            return true;
        }
        // This reason concerns the codec rather than the single configuration, so trying the
        // others is pointless. Any other reason just moves on to the next configuration.
        if (reason == IFFmpegRenderer::InitFailureReason::NoHardwareSupport) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Skipping remaining hwaccels due lack of hardware support for specified codec");
            failed.insert(decoder);
            return false;
        }
    }
}

bool FFmpegVideoDecoder::tryHwaccelDecoders(PDECODER_PARAMETERS params, int pass, FailedDecoders& failed)
{
    // The iteration state must start as null; FFmpeg then advances it with each call.
    void* iterator = nullptr;
    while (const AVCodec* decoder = av_codec_iterate(&iterator)) {
        if (!matchesCodec(decoder, params->videoFormat) || isHardwareDecoder(decoder) || failed.count(decoder) != 0) {
            continue;
        }
        if (tryHwaccelPass(decoder, params, pass, failed)) {
            return true;
        }
    }
    return false;
}

bool FFmpegVideoDecoder::tryNonHwaccelDecoders(PDECODER_PARAMETERS params, bool requireZeroCopy, FailedDecoders& failed)
{
    void* iterator = nullptr;
    while (const AVCodec* decoder = av_codec_iterate(&iterator)) {
        if (!matchesCodec(decoder, params->videoFormat) || !isHardwareDecoder(decoder) || !passesCuvidProbe(decoder)) {
            continue;
        }
        if ((requireZeroCopy && !listsZeroCopyFormat(decoder)) || failed.count(decoder) != 0) {
            continue;
        }
        // With true, the decoder's own hardware configurations go first, through all passes,
        // before its plain output formats.
        if (tryInitializeRendererForUnknownDecoder(decoder, params, true, failed)) {
            return true;
        }
    }
    return false;
}

// Passes false for hardware acceleration, so `failed` is handed on but neither read nor changed.
bool FFmpegVideoDecoder::trySoftwareDecoders(PDECODER_PARAMETERS params, FailedDecoders& failed)
{
    void* iterator = nullptr;
    while (const AVCodec* decoder = av_codec_iterate(&iterator)) {
        if (matchesCodec(decoder, params->videoFormat) && !isHardwareDecoder(decoder) &&
            tryInitializeRendererForUnknownDecoder(decoder, params, false, failed)) {
            return true;
        }
    }
    return false;
}

bool FFmpegVideoDecoder::tryInitializeRendererForUnknownDecoder(const AVCodec* decoder, PDECODER_PARAMETERS params,
                                                                bool tryHwAccel, FailedDecoders& failed)
{
    // The probe is repeated here because decoders named by a hint arrive without going through
    // `tryNonHwaccelDecoders`.
    if (decoder == nullptr || !passesCuvidProbe(decoder)) {
        return false;
    }

    if (tryHwAccel) {
        for (int pass = 0; pass < k_HwaccelPasses; pass++) {
            if (tryHwaccelPass(decoder, params, pass, failed)) {
                return true;
            }
            // Tells a pass that found nothing, after which the next pass is worth a try, from
            // missing hardware support, which ends the attempt.
            if (failed.count(decoder) != 0) {
                return false;
            }
        }
    }

    IFFmpegRenderer::InitFailureReason reason;
    if (decoder->pix_fmts == nullptr) {
        // Nothing tells what comes out: the renderers that take the most formats.
        if (tryInitializeRenderer(decoder, AV_PIX_FMT_NONE, params, nullptr, &reason,
                                  [this] { return m_Renderers.create(RendererKind::Vulkan, {}); })) {
            return true;
        }
        return tryInitializeRenderer(decoder, AV_PIX_FMT_NONE, params, nullptr, &reason,
                                     [this] { return m_Renderers.create(RendererKind::Sdl, {}); });
    }

    // Turned down before its listed formats are tried, so this decoder can only succeed through a
    // hardware configuration above.
    if (std::strcmp(decoder->name, "h264_mmal") == 0) {
        return false;
    }
    // The whole list is searched for preferred matches before compatible ones. If a decoder lists
    // A then B, a renderer that prefers B beats one that merely accepts A. An empty list goes
    // straight to the warning.
    if (decoder->pix_fmts[0] != AV_PIX_FMT_NONE &&
        (tryPixelFormatPass(decoder, params, true) || tryPixelFormatPass(decoder, params, false))) {
        return true;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No renderer can handle output from decoder: %s", decoder->name);
    return false;
}

bool FFmpegVideoDecoder::tryPixelFormatPass(const AVCodec* decoder, PDECODER_PARAMETERS params, bool preferred)
{
    const char* why = preferred ? "preferred" : "compatible";
    // Formats form the outer loop, so the decoder's order outranks the order of the renderers.
    for (const enum AVPixelFormat* format = decoder->pix_fmts; *format != AV_PIX_FMT_NONE; format++) {
        for (RendererKind kind : k_PixelFormatCandidates) {
            // A throw-away renderer without a backend tells what it takes.
            if (!m_Renderers.has(kind)) {
                continue;
            }
            std::unique_ptr<IFFmpegRenderer> candidate = m_Renderers.create(kind, {});
            if (candidate == nullptr) {
                continue;
            }
            const enum AVPixelFormat preferredFormat = candidate->getPreferredPixelFormat(params->videoFormat);
            // The compatible pass leaves out the preferred format because the first pass has
            // already tried that pair.
            const bool matches = preferred ? *format == preferredFormat
                                           : *format != preferredFormat &&
                                                 candidate->isPixelFormatSupported(params->videoFormat, *format);
            // Released before the attempt below creates a renderer of the same kind, so the two do
            // not exist side by side.
            candidate.reset();
            if (!matches) {
                continue;
            }
            const char* name = RendererFactories::name(kind);
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Trying %s for codec %s due to %s pixel format: 0x%x", name,
                        decoder->name, why, unsigned(*format));
            IFFmpegRenderer::InitFailureReason reason;
            if (tryInitializeRenderer(decoder, *format, params, nullptr, &reason,
                                      [this, kind] { return m_Renderers.create(kind, {}); })) {
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Chose %s for codec %s due to %s pixel format: 0x%x", name,
                            decoder->name, why, unsigned(*format));
                return true;
            }
        }
    }
    return false;
}

// Acts only for a real, non-test decoder running on a Vulkan hardware configuration. Without a
// session there is nothing to switch off and nothing is logged.
void FFmpegVideoDecoder::disableFailedVulkanDecoder()
{
    if (m_TestOnly || m_HwDecodeCfg == nullptr || m_HwDecodeCfg->device_type != AV_HWDEVICE_TYPE_VULKAN) {
        return;
    }
    if (IVideoSession* session = IVideoSession::get()) {
        session->disableVulkan();
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Vulkan Video decoding failed; using a compatible fallback for this stream");
    }
}
