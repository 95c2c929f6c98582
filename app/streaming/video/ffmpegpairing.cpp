// Renderer pairing and decoder opening: one candidate of the selection becomes a running (or,
// for a probe, an opened and tested) decoder, or is torn down again by the caller's reset.
#include "ffmpeg.h"

#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/fferror.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/videosession.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Upper bound for the slice threads of a software decoder, applied in openDecoder: a 16-core
// machine gets 4 threads, a 2-core machine 2.
constexpr int k_MaxDecoderThreads = 4;
// With k_TestDecodeRetryMs this bounds the wait for a decoder that never returns a frame: 5 rounds
// of 100 ms, about half a second per test.
constexpr int k_TestDecodeRounds = 5;
constexpr int k_TestDecodeRetryMs = 100;

struct FrameFree
{
    // av_frame_free wants the address of the pointer and nulls it; here that is only the
    // parameter's copy, while unique_ptr clears its own.
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using OwnedFrame = std::unique_ptr<AVFrame, FrameFree>;

bool isVulkanWindow(SDL_Window* window)
{
    // Masking both flags and comparing with the Vulkan one alone means that a window carrying the
    // OpenGL flag does not count, whatever its Vulkan flag says.
    return window != nullptr && (SDL_GetWindowFlags(window) & (SDL_WINDOW_VULKAN | SDL_WINDOW_OPENGL)) == SDL_WINDOW_VULKAN;
}

// SDL's renderer, and the one the EGL renderer makes to set the window up for GLES, recreate a
// Vulkan window as an OpenGL one, for good: a later Vulkan renderer cannot present on it.
bool remakesVulkanWindow(RendererKind kind)
{
    return kind == RendererKind::Sdl || kind == RendererKind::Egl;
}

// Whether the decoder opens at all, as it would for a renderer that adds no decoder options.
bool decoderOpens(const AVCodec* decoder, enum AVPixelFormat pixelFormat, PDECODER_PARAMETERS params)
{
    // A throwaway context: m_VideoDecoderCtx stays untouched, so this can run before any renderer
    // has been initialised.
    AVCodecContext* context = avcodec_alloc_context3(decoder);
    if (context == nullptr) {
        return false;
    }
    context->flags |= AV_CODEC_FLAG_LOW_DELAY | AV_CODEC_FLAG_OUTPUT_CORRUPT;
    // Nothing is decoded here, so one thread is enough; openDecoder picks the real count.
    context->thread_count = 1;
    context->width = params->width;
    context->height = params->height;
    context->pix_fmt = pixelFormat;
    const bool opens = avcodec_open2(context, decoder, nullptr) >= 0;
    avcodec_free_context(&context);
    return opens;
}

} // namespace

// Makes up to two attempts, each on a fresh backend and with the opposite frontend choice. True
// leaves the decoder running or, for a test-only decoder, tested; after a failed attempt reset has
// cleared the candidate away, and failureReason holds what the last failing backend reported.
bool FFmpegVideoDecoder::tryInitializeRenderer(const AVCodec* decoder, enum AVPixelFormat requiredFormat,
                                               PDECODER_PARAMETERS params, const AVCodecHWConfig* hwConfig,
                                               IFFmpegRenderer::InitFailureReason* failureReason,
                                               const RendererFactory& createRendererFunc)
{
    DECODER_PARAMETERS testFrameParams = *params;
    // Only the copy gets the size of the built-in frames; window, format and rate stay those of
    // the stream, and the caller's params remain available for the real run below.
    testFrameParams.width = k_TestFrameWidth;
    testFrameParams.height = k_TestFrameHeight;
    // Set before any renderer or codec work, because wantedPixelFormat, openDecoder and
    // ffGetFormat all branch on it.
    m_HwDecodeCfg = hwConfig;
    *failureReason = IFFmpegRenderer::InitFailureReason::Unknown;

    bool useAlternateFrontend = false;
    for (int attempt = 0; attempt < 2; attempt++) {
        m_BackendRenderer = createRendererFunc();
        if (m_BackendRenderer == nullptr) {
            return false;
        }
        // A decoder that cannot open must not cost the window its Vulkan surface on the way.
        if (hwConfig == nullptr && m_BackendRenderer->getRendererType() == IFFmpegRenderer::RendererType::SDL &&
            isVulkanWindow(params->window) && !decoderOpens(decoder, requiredFormat, params)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to open decoder for format: %x", params->videoFormat);
            reset();
            return false;
        }

        // A test-only decoder always runs the test frame; a streaming one does so only when its
        // backend asks for it. Otherwise the first completeInitialization below already starts the
        // stream with the real parameters.
        const bool testFrame = m_TestOnly || m_BackendRenderer->needsTestFrame();
        PDECODER_PARAMETERS runParams = testFrame ? &testFrameParams : params;
        if (!initializeRendererInternal(m_BackendRenderer.get(), runParams)) {
            // A backend that cannot initialise gets no second attempt.
            *failureReason = m_BackendRenderer->getInitFailureReason();
            // The failure reason has to be read before this, as it comes from the backend being
            // torn down.
            reset();
            return false;
        }

        // The backend's preference is asked once and then inverted. If it prefers direct
        // rendering, attempt 0 passes false and attempt 1 true; otherwise the other way round.
        if (attempt == 0) {
            useAlternateFrontend = !m_BackendRenderer->prefersDirectRendering();
        } else {
            useAlternateFrontend = !useAlternateFrontend;
        }

        if (completeInitialization(decoder, requiredFormat, runParams, testFrame, useAlternateFrontend)) {
            // Either the test was all that was wanted, or no test was needed and the stream is
            // already running.
            if (m_TestOnly || !m_BackendRenderer->needsTestFrame()) {
                return true;
            }
            // The test and the stream never share a backend.
            reset();
            m_BackendRenderer = createRendererFunc();
            if (m_BackendRenderer == nullptr) {
                return false;
            }
            // Same frontend choice as in the passed test, but with the stream's own size and
            // testFrame false, so that this call starts the pacer and the decoder thread.
            if (initializeRendererInternal(m_BackendRenderer.get(), params) &&
                completeInitialization(decoder, requiredFormat, params, false, useAlternateFrontend)) {
                return true;
            }
            // Falls through to the common failure path, so a failure here in attempt 0 still
            // leaves the opposite frontend choice to attempt 1.
            SDL_LogCritical(SDL_LOG_CATEGORY_APPLICATION, "Decoder failed to initialize after successful test");
        }

        *failureReason = m_BackendRenderer->getInitFailureReason();
        // The codec context and a separate frontend were set up with this backend, so they must go
        // before the next attempt assigns a new one.
        reset();
    }
    return false;
}

// Serves backends and frontends alike, so a type ruled out in one role is skipped in the other
// too.
bool FFmpegVideoDecoder::initializeRendererInternal(IFFmpegRenderer* renderer, PDECODER_PARAMETERS params)
{
    const IFFmpegRenderer::RendererType type = renderer->getRendererType();
    // Unknown does not identify a renderer type, so it is never skipped, even if the insert below
    // has recorded it.
    if (type != IFFmpegRenderer::RendererType::Unknown && m_FailedRenderers.count(type) != 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Skipping '%s' due to prior failure", renderer->getRendererName());
        return false;
    }
    if (renderer->initialize(params)) {
        return true;
    }
    // Only this reason rules the type out for later candidates; after another failure it may be
    // tried again.
    if (renderer->getInitFailureReason() == IFFmpegRenderer::InitFailureReason::NoSoftwareSupport) {
        m_FailedRenderers.insert(type);
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "'%s' failed to initialize. It will not be tried again.",
                    renderer->getRendererName());
    }
    return false;
}

// Members change only on success: a rejected frontend is destroyed with the local pointer, and the
// caller can go on to the next family.
bool FFmpegVideoDecoder::tryFrontend(RendererKind kind, PDECODER_PARAMETERS params, bool needsHdr,
                                     const FrontendGate& mayBuild)
{
    // The gate may itself open the codec and decode the test frame, so it has to answer before the
    // renderer exists.
    if (!mayBuild(kind)) {
        return false;
    }
    RendererRequest request;
    // A plain pointer without ownership: the backend has to outlive the frontend. The member order
    // ensures this at destruction, since m_SeparateFrontendRenderer is declared after
    // m_BackendRenderer and so is destroyed first.
    request.backend = m_BackendRenderer.get();
    std::unique_ptr<IFFmpegRenderer> frontend = m_Renderers.create(kind, request);
    // The order matters: the attributes are asked only of a renderer that has initialised.
    if (frontend == nullptr || !initializeRendererInternal(frontend.get(), params) ||
        (needsHdr && !(frontend->getRendererAttributes() & RENDER_ATTR_HDR_OUTPUT))) {
        return false;
    }
    m_SeparateFrontendRenderer = std::move(frontend);
    m_FrontendRenderer = m_SeparateFrontendRenderer.get();
    return true;
}

// Sets m_FrontendRenderer to the backend or to a separate renderer. The alternate choice never
// falls back to the direct one: with no alternate available it returns false, and
// tryInitializeRenderer makes the switch in its other attempt.
bool FFmpegVideoDecoder::createFrontendRenderer(PDECODER_PARAMETERS params, bool useAlternateFrontend,
                                                const FrontendGate& mayBuild)
{
    IFFmpegRenderer* backend = m_BackendRenderer.get();
    const bool backendIsVulkan = backend->getRendererType() == IFFmpegRenderer::RendererType::Vulkan;

    if (!useAlternateFrontend) {
        if (backend->isDirectRenderingSupported()) {
            m_FrontendRenderer = backend;
            return true;
        }
        // A backend that cannot present gets its frames read back.
        if (!mayBuild(RendererKind::Sdl)) {
            return false;
        }
        // Unlike in tryFrontend, the request is empty: this renderer is not told about the
        // backend.
        std::unique_ptr<IFFmpegRenderer> sdl = m_Renderers.create(RendererKind::Sdl, {});
        if (sdl == nullptr || !initializeRendererInternal(sdl.get(), params)) {
            return false;
        }
        m_SeparateFrontendRenderer = std::move(sdl);
        m_FrontendRenderer = m_SeparateFrontendRenderer.get();
        return true;
    }

    // The first family that succeeds wins and the later ones are not built. With a Vulkan backend
    // that can export only EGL, for example, just the EGL frontend is tried.
    if (params->videoFormat & VIDEO_FORMAT_GROUP_10BIT) {
        // A zero-copy frontend for a 10-bit stream must present HDR (EGL never does).
        return (!backendIsVulkan && tryFrontend(RendererKind::Vulkan, params, true, mayBuild)) ||
               (backend->canExportDrmPrime() && tryFrontend(RendererKind::Drm, params, true, mayBuild)) ||
               (backend->canExportEGL() && tryFrontend(RendererKind::Egl, params, false, mayBuild));
    }
    // DRM is not considered for other streams, and Vulkan only when the variable is exactly "1".
    // Without it, a backend that cannot export EGL fails here with nothing built.
    return (qgetenv("PREFER_VULKAN") == "1" && !backendIsVulkan &&
            tryFrontend(RendererKind::Vulkan, params, false, mayBuild)) ||
           (backend->canExportEGL() && tryFrontend(RendererKind::Egl, params, false, mayBuild));
}

enum AVPixelFormat FFmpegVideoDecoder::wantedPixelFormat() const
{
    // A hardware configuration outranks a required format, which outranks the frontend's
    // preference.
    if (m_HwDecodeCfg != nullptr) {
        return m_HwDecodeCfg->pix_fmt;
    }
    if (m_RequiredPixelFormat != AV_PIX_FMT_NONE) {
        return m_RequiredPixelFormat;
    }
    // Needs a frontend. The decoder may therefore be opened before the frontend exists only when
    // one of the two cases above applies; formatWithoutFrontend in completeInitialization checks
    // exactly that.
    return m_FrontendRenderer->getPreferredPixelFormat(m_VideoFormat);
}

// Returns false with whatever was built so far still in the members; the caller must call reset
// before trying again.
bool FFmpegVideoDecoder::completeInitialization(const AVCodec* decoder, enum AVPixelFormat requiredFormat,
                                                PDECODER_PARAMETERS params, bool testFrame, bool useAlternateFrontend)
{
    // These three are set before the frontend is created, because the gate may open the codec and
    // decode from inside createFrontendRenderer, which reads them.
    m_RequiredPixelFormat = requiredFormat;
    m_StreamFps = params->frameRate;
    m_VideoFormat = params->videoFormat;

    // A test run whose output format needs no frontend to be chosen builds a frontend that would
    // remake a Vulkan window only once the decoder has decoded the test frame: a decoder that
    // cannot decode (a GPU without this codec) leaves the window to the candidates after it.
    OwnedFrame decoded;
    // Empty means not tried yet, false means tried and failed: the gate decodes at most once,
    // however many families ask it.
    std::optional<bool> decodes;
    const bool formatWithoutFrontend = m_HwDecodeCfg != nullptr || requiredFormat != AV_PIX_FMT_NONE;
    const FrontendGate mayBuild = [&](RendererKind kind) {
        // Four cases need no early decode: a real run, a format only the frontend can name, a
        // family that leaves the window alone, and a window that is not a Vulkan one.
        if (!testFrame || !formatWithoutFrontend || !remakesVulkanWindow(kind) || !isVulkanWindow(params->window)) {
            return true;
        }
        if (!decodes) {
            if (openDecoder(decoder, params)) {
                decoded.reset(decodeTestFrame());
            }
            decodes = decoded != nullptr;
        }
        return *decodes;
    };
    // A frame already decoded by the gate means that the codec is open and tested, so it is not
    // opened a second time.
    if (!createFrontendRenderer(params, useAlternateFrontend, mayBuild) ||
        (decoded == nullptr && !openDecoder(decoder, params))) {
        return false;
    }

    if (testFrame) {
        if (decoded == nullptr) {
            decoded.reset(decodeTestFrame());
        }
        if (decoded == nullptr) {
            return false;
        }
        // The frontend must also accept the decoded frame. A test run ends here, without overlay,
        // pacer or decoder thread.
        if (!m_FrontendRenderer->testRenderFrame(decoded.get())) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Test decode failed (testRenderFrame)");
            return false;
        }
        return true;
    }

    // Only a candidate whose codec opened touches the output (a DRM mode set, a first clear),
    // and before the pacer starts its render thread, which then owns the frontend's context.
    if (IVideoSession* session = IVideoSession::get()) {
        session->getOverlayManager().setOverlayRenderer(m_FrontendRenderer);
    }
    m_FrontendRenderer->prepareToRender();

    m_Pacer = std::make_unique<Pacer>(m_FrontendRenderer, &m_ActiveWndVideoStats);
    // Pacing is on when the user asked for it, or when V-Sync is on and the frontend says it needs
    // pacing then; the attribute alone does not enable it.
    const bool pacing = params->enableFramePacing ||
                        (params->enableVsync && (m_FrontendRenderer->getRendererAttributes() & RENDER_ATTR_PACE_ON_VSYNC));
    if (!m_Pacer->initialize(params->window, m_StreamFps, pacing)) {
        return false;
    }

    if ((m_VideoFormat & VIDEO_FORMAT_GROUP_H264) && !(m_BackendRenderer->getDecoderCapabilities() & CAPABILITY_RFI_H264)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using H.264 SPS fixup");
        m_NeedsSpsFixup = true;
    } else {
        m_NeedsSpsFixup = false;
    }

    // Created last: the thread gets this object at once, so the codec, renderers, pacer and fixup
    // flag must be in place, and no later step can fail with the thread running.
    m_DecoderThread = SDL_CreateThread(&FFmpegVideoDecoder::decoderThreadEntry, "FFDecoder", this);
    if (m_DecoderThread == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to create decoder thread: %s", SDL_GetError());
        return false;
    }

    // Compares types, not objects, so a separate frontend of the backend's own type is logged
    // under a single name.
    if (m_FrontendRenderer->getRendererType() == m_BackendRenderer->getRendererType()) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Renderer '%s' chosen", m_FrontendRenderer->getRendererName());
    } else {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Renderer '%s' with '%s' backend chosen",
                    m_FrontendRenderer->getRendererName(), m_BackendRenderer->getRendererName());
    }
    return true;
}

bool FFmpegVideoDecoder::openDecoder(const AVCodec* decoder, PDECODER_PARAMETERS params)
{
    // Can run again for the same candidate, so an earlier context is freed first; the call accepts
    // a null one. After a failure the new context stays in the member until the next call or
    // reset.
    avcodec_free_context(&m_VideoDecoderCtx);
    m_VideoDecoderCtx = avcodec_alloc_context3(decoder);
    if (m_VideoDecoderCtx == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to allocate video decoder context");
        return false;
    }

    // Any detected error fails the frame, so that the host is asked for a key frame at once.
    m_VideoDecoderCtx->err_recognition = AV_EF_EXPLODE;
    m_VideoDecoderCtx->flags |= AV_CODEC_FLAG_LOW_DELAY | AV_CODEC_FLAG_OUTPUT_CORRUPT;
    m_VideoDecoderCtx->flags2 |= AV_CODEC_FLAG2_SHOW_ALL;
    if (m_HwDecodeCfg != nullptr || isHardwareDecoder(decoder)) {
        m_VideoDecoderCtx->thread_count = 1;
    } else {
        // Slice threads add no frame of delay.
        m_VideoDecoderCtx->thread_type = FF_THREAD_SLICE;
        m_VideoDecoderCtx->thread_count = std::min(SDL_GetCPUCount(), k_MaxDecoderThreads);
    }
    m_VideoDecoderCtx->width = params->width;
    m_VideoDecoderCtx->height = params->height;
    // A hardware configuration negotiates its format in the format callback.
    m_VideoDecoderCtx->pix_fmt = m_HwDecodeCfg != nullptr ? AV_PIX_FMT_NONE : wantedPixelFormat();
    // FFmpeg calls this back with the formats it can output; the choice is made there, not by
    // pix_fmt alone.
    m_VideoDecoderCtx->get_format = &FFmpegVideoDecoder::ffGetFormat;

    AVDictionary* options = nullptr;
    // The backend may change the context and add options, which takes effect only before
    // avcodec_open2.
    if (!m_BackendRenderer->prepareDecoderContext(m_VideoDecoderCtx, &options)) {
        av_dict_free(&options);
        return false;
    }
    // Set after the backend's turn, so that its value cannot remain here, and before the open,
    // since ffGetFormat casts this pointer back to the decoder.
    m_VideoDecoderCtx->opaque = this;
    const int err = avcodec_open2(m_VideoDecoderCtx, decoder, &options);
    // avcodec_open2 leaves the options it did not recognise in the dictionary, so it is freed on
    // success and failure alike.
    av_dict_free(&options);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to open decoder for format: %x", m_VideoFormat);
        return false;
    }
    return true;
}

AVFrame* FFmpegVideoDecoder::decodeTestFrame()
{
    const uint8_t* testFrame = nullptr;
    size_t testFrameSize = 0;
    if (!getTestFrame(m_VideoFormat, &testFrame, &testFrameSize)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No test frame for format: %x", m_VideoFormat);
        return nullptr;
    }

    // FFmpeg reads a little past the end of its input: the frame goes into the padded buffer.
    if (m_DecodeBuffer.size() < testFrameSize + AV_INPUT_BUFFER_PADDING_SIZE) {
        m_DecodeBuffer.resize(testFrameSize + AV_INPUT_BUFFER_PADDING_SIZE);
    }
    std::memcpy(m_DecodeBuffer.data(), testFrame, testFrameSize);
    std::memset(m_DecodeBuffer.data() + testFrameSize, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    // The packet merely points into m_DecodeBuffer, which must not be resized while the packet is
    // in use.
    m_Pkt->data = m_DecodeBuffer.data();
    m_Pkt->size = int(testFrameSize);
    m_Pkt->flags = AV_PKT_FLAG_KEY;

    OwnedFrame frame(av_frame_alloc());
    if (frame == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to allocate frame");
        return nullptr;
    }

    char errorText[AV_ERROR_MAX_STRING_SIZE];
    int err = AVERROR(EAGAIN);
    // Each round sends the same key frame again, which gives a decoder that holds back its output
    // more input as well as more time. Only EAGAIN from the receive call is retried; an error from
    // the send call ends the test.
    for (int round = 0; round < k_TestDecodeRounds; round++) {
        err = avcodec_send_packet(m_VideoDecoderCtx, m_Pkt);
        if (err < 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Test decode failed (avcodec_send_packet): %s",
                        ffErrorText(err, errorText));
            return nullptr;
        }
        err = avcodec_receive_frame(m_VideoDecoderCtx, frame.get());
        if (err == AVERROR(EAGAIN)) {
            SDL_Delay(k_TestDecodeRetryMs);
            continue;
        }
        if (err == 0) {
            // Hands the frame to the caller; on the failure paths OwnedFrame frees it.
            return frame.release();
        }
        break;
    }

    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Test decode failed (avcodec_receive_frame): %s",
                ffErrorText(err, errorText));
    return nullptr;
}

// Static because FFmpeg calls it through a C function pointer; the decoder comes from opaque. The
// list ends with AV_PIX_FMT_NONE, and returning that value tells FFmpeg that no format is
// acceptable.
enum AVPixelFormat FFmpegVideoDecoder::ffGetFormat(AVCodecContext* context, const enum AVPixelFormat* pixFmts)
{
    auto* self = static_cast<FFmpegVideoDecoder*>(context->opaque);
    IFFmpegRenderer* backend = self->m_BackendRenderer.get();
    const enum AVPixelFormat wanted = self->wantedPixelFormat();

    for (const enum AVPixelFormat* format = pixFmts; *format != AV_PIX_FMT_NONE; format++) {
        if (*format == wanted) {
            if (backend->prepareDecoderContextInGetFormat(context, *format)) {
                return *format;
            }
            // The backend refused the wanted format, so the search stops; whether another may
            // replace it is decided below.
            break;
        }
    }

    // A hardware configuration or a required format admits nothing else.
    if (self->m_HwDecodeCfg != nullptr || self->m_RequiredPixelFormat != AV_PIX_FMT_NONE) {
        return AV_PIX_FMT_NONE;
    }
    // Reached only when the wanted format was just the frontend's preference. The first listed
    // format that the frontend can show and the backend can prepare is taken; the frontend is
    // asked first, so the backend prepares nothing that could not be shown.
    for (const enum AVPixelFormat* format = pixFmts; *format != AV_PIX_FMT_NONE; format++) {
        if (self->m_FrontendRenderer->isPixelFormatSupported(self->m_VideoFormat, *format) &&
            backend->prepareDecoderContextInGetFormat(context, *format)) {
            return *format;
        }
    }
    return AV_PIX_FMT_NONE;
}
