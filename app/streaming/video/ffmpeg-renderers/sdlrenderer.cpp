/*
 * Turns each decoded frame into a streaming SDL texture and presents it letterboxed in the window
 * with the overlays on top. Hardware frames are first read back to system memory, unless they are
 * CUDA frames that can be copied on the GPU. The texture, its swscale context and the CUDA interop
 * are cached under one key of format, size, colour space and range, and are rebuilt when a frame's
 * key differs. Uploading relies on that step having run for the same frame, since it trusts the
 * cached texture and conversion flag. Initialization has to succeed before anything is drawn, as
 * all drawing goes through the renderer it creates.
 */
#include "sdlrenderer.h"

#include "cudarenderer.h"
#include "overlaygeometry.h"

#include "streaming/streamutils.h"
#include "streaming/video/fferror.h"
#include "streaming/video/videosession.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <SDL_syswm.h>

namespace {

// Upper limit for swscale's worker threads; machines with fewer CPUs use their own count.
constexpr int k_MaxSwsThreads = 4;

// The locked texture memory stays SDL's: the frame only borrows it.
void ffNoopFree(void*, uint8_t*)
{
}

// The J variant has the same three planes and differs only in being full range, so both share one
// texture format and upload call. The range is carried separately in the texture key.
bool isYuv420Planar(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

bool isNv(int format)
{
    return format == AV_PIX_FMT_NV12 || format == AV_PIX_FMT_NV21;
}

// Copies rows of at most rowBytes (the smaller of both pitches), or one block when they match.
void copyPlane(uint8_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int rows)
{
    // Equal pitches allow a single copy that includes the row padding. Otherwise each row is
    // copied alone: from a pitch of 1984 to one of 1920, 1920 bytes are taken per row and each
    // side advances by its own pitch.
    if (srcPitch == dstPitch) {
        std::memcpy(dst, src, size_t(dstPitch) * size_t(rows));
        return;
    }
    const int rowBytes = std::min(srcPitch, dstPitch);
    for (int row = 0; row < rows; row++) {
        std::memcpy(dst + size_t(row) * dstPitch, src + size_t(row) * srcPitch, size_t(rowBytes));
    }
}

} // namespace

// The RGB frame is allocated once as an empty shell and reused. Its size and format are set when a
// conversion is set up, its data pointers at each upload.
SdlRenderer::SdlRenderer()
    : IFFmpegRenderer(RendererType::SDL)
    , m_RgbFrame(av_frame_alloc())
    , m_SwFrameMapper(this)
{
}

// Textures go before the renderer, because destroying an SDL renderer also frees its textures and
// would leave these pointers dangling. The renderer is still null when initialization failed or
// never ran.
SdlRenderer::~SdlRenderer()
{
    destroyTexture();
    for (SDL_Texture*& texture : m_OverlayTextures) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    av_frame_free(&m_RgbFrame);
    sws_freeContext(m_SwsContext);
    if (m_Renderer != nullptr) {
        SDL_DestroyRenderer(m_Renderer);
    }
}

bool SdlRenderer::initialize(PDECODER_PARAMETERS params)
{
    m_VideoFormat = params->videoFormat;
    m_SwFrameMapper.setVideoFormat(m_VideoFormat);

    // 10-bit streams are turned down before any window or renderer work, so nothing needs undoing.
    if (m_VideoFormat & VIDEO_FORMAT_GROUP_10BIT) {
        return false;
    }

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(params->window, &info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s", SDL_GetError());
        return false;
    }

    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (params->enableVsync) {
        // The desktop full-screen flag contains the exclusive one plus an extra bit, so masking
        // with it keeps both bits. The comparison below then matches exclusive full screen only;
        // borderless full screen and windowed mode give other values.
        const Uint32 fullScreen = SDL_GetWindowFlags(params->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (info.subsystem == SDL_SYSWM_WAYLAND) {
            // The compositor paces presentation itself; V-sync here would only add latency.
        } else if (info.subsystem == SDL_SYSWM_WINDOWS) {
            // On Windows, V-sync is requested only in exclusive full screen; borderless and
            // windowed streams present without it.
            if (fullScreen == SDL_WINDOW_FULLSCREEN) {
                flags |= SDL_RENDERER_PRESENTVSYNC;
            }
        } else {
            flags |= SDL_RENDERER_PRESENTVSYNC;
        }
    }

    m_Renderer = SDL_CreateRenderer(params->window, -1, flags);
    if (m_Renderer == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_CreateRenderer() failed: %s", SDL_GetError());
    }

    // Creating a renderer can resize or re-show the window; those events are not the user's.
    IVideoSession::flushActiveWindowEvents();

    // Checked only now so that the window events are flushed after a failed creation too. This is
    // the one failure here that records a reason for the caller.
    if (m_Renderer == nullptr) {
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    return true;
}

bool SdlRenderer::prepareDecoderContext(AVCodecContext*, AVDictionary**)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using SDL renderer");
    return true;
}

// Needs the renderer to exist, as it asks SDL which driver was picked. The names are compared
// whole, so "direct3d" does not also admit "direct3d11"; drivers other than the two listed stay on
// the main thread, as does a failed query.
bool SdlRenderer::isRenderThreadSupported()
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_Renderer, &info) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetRendererInfo() failed: %s", SDL_GetError());
        return false;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "SDL renderer backend: %s", info.name);
    if (std::strcmp(info.name, "direct3d") == 0 || std::strcmp(info.name, "metal") == 0) {
        return true;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "SDL renderer backend requires main thread rendering");
    return false;
}

bool SdlRenderer::isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat)
{
    // Plain 8-bit 4:2:0 streams are limited to the layouts SDL textures hold directly. Other
    // streams are judged by depth and chroma subsampling below, and their frames take the CPU
    // conversion.
    if (!(videoFormat & (VIDEO_FORMAT_GROUP_10BIT | VIDEO_FORMAT_GROUP_444))) {
        return isYuv420Planar(pixelFormat) || isNv(pixelFormat);
    }

    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(pixelFormat);
    if (desc == nullptr) {
        return false;
    }
    // The shifts are log2 of the chroma subsampling. An 8-bit 4:4:4 stream wants depth 8 and
    // shifts 0 and 0, which YUV444P meets, while YUV420P with shifts 1 and 1 is refused.
    const int wantedDepth = (videoFormat & VIDEO_FORMAT_GROUP_10BIT) ? 10 : 8;
    const int wantedShift = (videoFormat & VIDEO_FORMAT_GROUP_444) ? 0 : 1;
    return desc->comp[0].depth == wantedDepth && desc->log2_chroma_w == wantedShift &&
           desc->log2_chroma_h == wantedShift;
}

bool SdlRenderer::notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info)
{
    // The next frame is fitted to the new output size.
    return isAbsorbableWindowChange(info->stateChangeFlags);
}

// Shows a black picture before the first frame. The draw colour stays set, so the clear before
// each later frame paints the bars around the video black as well.
void SdlRenderer::prepareToRender()
{
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);
    SDL_RenderPresent(m_Renderer);
}

bool SdlRenderer::testRenderFrame(AVFrame* frame)
{
    // A hardware frame passes if it can be read back. The copy is made only as a trial and freed
    // at once; freeing a null frame does nothing.
    if (frame->hw_frames_ctx != nullptr) {
        AVFrame* swFrame = m_SwFrameMapper.getSwFrameFromHwFrame(frame);
        const bool mapped = swFrame != nullptr;
        av_frame_free(&swFrame);
        return mapped;
    }
    if (!isPixelFormatSupported(m_VideoFormat, AVPixelFormat(frame->format))) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Swframe pixel format unsupported: %d", frame->format);
        return false;
    }
    return true;
}

void SdlRenderer::renderFrame(AVFrame* frame)
{
    // True from the CUDA path means the frame was shown or dropped and is finished. False falls
    // through to the read-back below, which handles it like other hardware frames.
    if (frame->format == AV_PIX_FMT_CUDA && drawCudaFrame(frame)) {
        return;
    }
    AVFrame* swFrame = nullptr;
    if (frame->hw_frames_ctx != nullptr) {
        swFrame = m_SwFrameMapper.getSwFrameFromHwFrame(frame);
        if (swFrame == nullptr) {
            return;
        }
        frame = swFrame;
    }
    drawSoftwareFrame(frame);
    // Frees only the copy read back here. For a frame that was already in system memory the
    // pointer is still null, and the caller's frame is left alone.
    av_frame_free(&swFrame);
}

void SdlRenderer::drawSoftwareFrame(AVFrame* frame)
{
    const TextureKey key { AVPixelFormat(frame->format), frame->width, frame->height, getFrameColorspace(frame),
                           isFrameFullRange(frame) };
    if (!ensureTexture(frame, key) || !uploadFrame(frame)) {
        return;
    }
    presentTexture(frame);
}

bool SdlRenderer::drawCudaFrame(AVFrame* frame)
{
    const auto* framesContext = reinterpret_cast<const AVHWFramesContext*>(frame->hw_frames_ctx->data);
    // The interop copies two 8-bit planes.
    if (framesContext->sw_format != AV_PIX_FMT_NV12) {
        return false;
    }
    // The key of the frame read back, so that a read-back keeps the texture and the interop.
    const TextureKey key { AV_PIX_FMT_NV12, frame->width, frame->height, getFrameColorspace(frame),
                           isFrameFullRange(frame) };
    bool created;
    if (!ensureTexture(frame, key, &created)) {
        return true; // dropped
    }
    // Interop is attempted once per texture. If it fails, the helper stays null and later frames
    // with the same key go straight to the read-back instead of registering again.
    if (created) {
        m_CudaGLHelper = new CUDAGLInteropHelper(framesContext->device_ref);
        // A renderer that is not OpenGL-based has no textures to bind, let alone register.
        bool registered = false;
        // Binding makes the texture's OpenGL textures current, which is what the helper registers,
        // so registration has to happen between bind and unbind.
        if (SDL_GL_BindTexture(m_Texture, nullptr, nullptr) == 0) {
            registered = m_CudaGLHelper->registerBoundTextures();
            SDL_GL_UnbindTexture(m_Texture);
        }
        if (!registered) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "CUDA frames are read back: no OpenGL interop");
            delete m_CudaGLHelper;
            m_CudaGLHelper = nullptr;
        }
    }
    // Returning false keeps the texture just ensured. The frame read back then arrives with the
    // same key and fills that texture by the normal upload.
    if (m_CudaGLHelper == nullptr || !m_CudaGLHelper->copyCudaFrameToTextures(frame)) {
        return false;
    }
    presentTexture(frame);
    return true;
}

bool SdlRenderer::ensureTexture(const AVFrame* frame, const TextureKey& key, bool* created)
{
    if (created != nullptr) {
        *created = false;
    }
    // A texture or conversion made for another format, size or colour would read planes that
    // this frame does not have, or show wrong colours.
    if (m_Texture != nullptr && key == m_TextureKey) {
        return true;
    }
    // The old texture goes first, together with its interop helper and key. If creation then
    // fails, no texture is left, so the next frame does not match and tries again.
    destroyTexture();
    if (!createTexture(frame, key)) {
        return false;
    }
    if (created != nullptr) {
        *created = true;
    }
    return true;
}

void SdlRenderer::destroyTexture()
{
    // Its registration is of the texture's OpenGL textures.
    delete m_CudaGLHelper;
    m_CudaGLHelper = nullptr;
    if (m_Texture != nullptr) {
        SDL_DestroyTexture(m_Texture);
        m_Texture = nullptr;
    }
    m_TextureKey = TextureKey {};
}

void SdlRenderer::presentTexture(const AVFrame* frame)
{
    SDL_RenderClear(m_Renderer);

    const SDL_Rect src { 0, 0, frame->width, frame->height };
    SDL_Rect dst { 0, 0, 0, 0 };
    SDL_GetRendererOutputSize(m_Renderer, &dst.w, &dst.h);
    StreamUtils::scaleSourceToDestinationSurface(&src, &dst);

    // With the viewport set to the fitted rectangle, a copy without rectangles stretches the whole
    // texture over it. A 1280x720 frame in a 1920x1200 output fills 1920x1080. The viewport is
    // reset afterwards so that overlays are placed against the full output, bars included.
    SDL_RenderSetViewport(m_Renderer, &dst);
    SDL_RenderCopy(m_Renderer, m_Texture, nullptr, nullptr);
    SDL_RenderSetViewport(m_Renderer, nullptr);

    // Without a running session there is nobody's overlays to draw.
    if (IVideoSession* session = IVideoSession::get()) {
        for (int type = 0; type < Overlay::OverlayMax; type++) {
            renderOverlay(session->getOverlayManager(), Overlay::OverlayType(type));
        }
    }

    SDL_RenderPresent(m_Renderer);
}

bool SdlRenderer::createTexture(const AVFrame* frame, const TextureKey& key)
{
    // Cleared first because the previous texture may have needed conversion. The upload picks its
    // path by this flag, so it has to describe the current texture.
    m_NeedsYuvToRgbConversion = false;

    Uint32 textureFormat;
    if (isYuv420Planar(key.pixelFormat)) {
        // SDL's planar update call takes the Y, U and V planes as separate pointers, so YV12's own
        // order of V before U does not matter to the caller.
        textureFormat = SDL_PIXELFORMAT_YV12;
    } else if (key.pixelFormat == AV_PIX_FMT_NV12) {
        textureFormat = SDL_PIXELFORMAT_NV12;
    } else if (key.pixelFormat == AV_PIX_FMT_NV21) {
        textureFormat = SDL_PIXELFORMAT_NV21;
    } else {
        textureFormat = SDL_PIXELFORMAT_RGB888;
        m_NeedsYuvToRgbConversion = true;
    }

    if (!m_NeedsYuvToRgbConversion) {
        // SDL's YUV textures pick their conversion when they are made, from this process-wide
        // mode. SDL has no BT.2020 conversion: the mode stays as it was.
        switch (key.colorSpace) {
        case STREAM_COLOR_SPACE_BT601:
            SDL_SetYUVConversionMode(key.fullRange ? SDL_YUV_CONVERSION_JPEG : SDL_YUV_CONVERSION_BT601);
            break;
        case STREAM_COLOR_SPACE_BT709:
            SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT709);
            break;
        default:
            break;
        }
    } else {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Performing color conversion on CPU due to lack of SDL support for format: %s",
                    av_get_pix_fmt_name(key.pixelFormat));
        if (!createSwsContext(frame, key)) {
            return false;
        }
    }

    m_Texture = SDL_CreateTexture(m_Renderer, textureFormat, SDL_TEXTUREACCESS_STREAMING, key.width, key.height);
    if (m_Texture == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_CreateTexture() failed: %s", SDL_GetError());
        return false;
    }
    // The key is recorded only once the texture exists, so a failed attempt can't be taken for a
    // match.
    m_TextureKey = key;
    return true;
}

bool SdlRenderer::createSwsContext(const AVFrame* frame, const TextureKey& key)
{
    m_RgbFrame->width = key.width;
    m_RgbFrame->height = key.height;
    m_RgbFrame->format = AV_PIX_FMT_BGR0; // the 32-bit words 0x00RRGGBB of SDL_PIXELFORMAT_RGB888

    // A context is configured through options before it is initialized, so a new key gets a new
    // context rather than a changed one. After an error below, the partly set up context stays in
    // the member and is freed by the next call or the destructor.
    sws_freeContext(m_SwsContext);
    m_SwsContext = sws_alloc_context();
    if (m_SwsContext == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "sws_alloc_context() failed");
        return false;
    }

    AVDictionary* options = nullptr;
    av_dict_set_int(&options, "srcw", frame->width, 0);
    av_dict_set_int(&options, "srch", frame->height, 0);
    av_dict_set_int(&options, "src_format", frame->format, 0);
    av_dict_set_int(&options, "dstw", m_RgbFrame->width, 0);
    av_dict_set_int(&options, "dsth", m_RgbFrame->height, 0);
    av_dict_set_int(&options, "dst_format", m_RgbFrame->format, 0);
    // With 16 CPUs this gives 4 threads, with 2 CPUs it gives 2.
    av_dict_set_int(&options, "threads", std::min(SDL_GetCPUCount(), k_MaxSwsThreads), 0);

    char errorText[AV_ERROR_MAX_STRING_SIZE];
    int err = av_opt_set_dict(m_SwsContext, &options);
    av_dict_free(&options);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_opt_set_dict() failed: %s", ffErrorText(err, errorText));
        return false;
    }
    err = sws_init_context(m_SwsContext, nullptr, nullptr);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "sws_init_context() failed: %s", ffErrorText(err, errorText));
        return false;
    }

    // Without this swscale converts every frame as BT.601 limited range.
    const int colorspace = key.colorSpace == STREAM_COLOR_SPACE_BT709    ? SWS_CS_ITU709
                           : key.colorSpace == STREAM_COLOR_SPACE_BT2020 ? SWS_CS_BT2020
                                                                         : SWS_CS_ITU601;
    // Source range follows the key, while the RGB output is full range. Brightness 0 and 1 << 16,
    // which is 1.0 in 16.16 fixed point, leave brightness, contrast and saturation unchanged. A
    // failure is only logged: the picture is still converted, with swscale's own colour settings.
    if (sws_setColorspaceDetails(m_SwsContext, sws_getCoefficients(colorspace), key.fullRange ? 1 : 0,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16) < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "sws_setColorspaceDetails() failed for format: %s",
                    av_get_pix_fmt_name(key.pixelFormat));
    }
    return true;
}

// Fills the current texture by one of three routes: planar 4:2:0 directly, other formats through
// swscale into locked memory, and NV12 or NV21 through SDL's update call with a manual copy as
// fallback.
bool SdlRenderer::uploadFrame(AVFrame* frame)
{
    char errorText[AV_ERROR_MAX_STRING_SIZE];

    if (isYuv420Planar(frame->format)) {
        SDL_UpdateYUVTexture(m_Texture, nullptr, frame->data[0], frame->linesize[0], frame->data[1],
                             frame->linesize[1], frame->data[2], frame->linesize[2]);
        return true;
    }

    if (m_NeedsYuvToRgbConversion) {
        void* pixels;
        int pitch;
        if (SDL_LockTexture(m_Texture, nullptr, &pixels, &pitch) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_LockTexture() failed: %s", SDL_GetError());
            return false;
        }
        m_RgbFrame->data[0] = static_cast<uint8_t*>(pixels);
        m_RgbFrame->linesize[0] = pitch;
        // swscale allocates its own output when the destination frame has no buffer reference.
        // Wrapping the locked pixels in one makes it write straight into the texture, and the
        // empty free callback keeps the release from freeing SDL's memory.
        m_RgbFrame->buf[0] = av_buffer_create(static_cast<uint8_t*>(pixels), size_t(pitch) * size_t(frame->height),
                                              ffNoopFree, nullptr, 0);
        const int err = sws_scale_frame(m_SwsContext, m_RgbFrame, frame);
        // The reference is dropped before unlocking, and on failure too, because the pixel pointer
        // is valid only while the texture is locked.
        av_buffer_unref(&m_RgbFrame->buf[0]);
        SDL_UnlockTexture(m_Texture);
        if (err < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "sws_scale_frame() failed: %s", ffErrorText(err, errorText));
            return false;
        }
        return true;
    }

    // NV12 or NV21.
    if (SDL_UpdateNVTexture(m_Texture, nullptr, frame->data[0], frame->linesize[0], frame->data[1],
                            frame->linesize[1]) != 0) {
        void* pixels;
        int pitch;
        if (SDL_LockTexture(m_Texture, nullptr, &pixels, &pitch) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_LockTexture() failed: %s", SDL_GetError());
            return false;
        }
        copyNvFrameToLockedTexture(frame, static_cast<uint8_t*>(pixels), pitch);
        SDL_UnlockTexture(m_Texture);
    }
    return true;
}

void SdlRenderer::copyNvFrameToLockedTexture(const AVFrame* frame, uint8_t* pixels, int pitch)
{
    // Chroma is stored as byte pairs, so an odd pitch is rounded up: 5 gives 6, and 8 stays 8.
    // Rows round up likewise, so a height of 5 has 3 chroma rows and the last luma row keeps its
    // colour.
    const int chromaPitch = 2 * ((pitch + 1) / 2);
    const int chromaRows = (frame->height + 1) / 2;
    copyPlane(pixels, pitch, frame->data[0], frame->linesize[0], frame->height);
    copyPlane(pixels + size_t(pitch) * size_t(frame->height), chromaPitch, frame->data[1], frame->linesize[1],
              chromaRows);
}

void SdlRenderer::renderOverlay(Overlay::OverlayManager& overlays, Overlay::OverlayType type)
{
    // A disabled overlay returns before its surface is fetched, and its texture is kept for when
    // it is enabled again.
    if (!overlays.isOverlayEnabled(type)) {
        return;
    }

    // A null surface means nothing new, and the existing texture is drawn again. A returned
    // surface belongs to this method, which frees it once it is turned into a texture.
    if (SDL_Surface* surface = overlays.getUpdatedOverlaySurface(type)) {
        if (m_OverlayTextures[type] != nullptr) {
            SDL_DestroyTexture(m_OverlayTextures[type]);
        }

        SDL_Rect viewport;
        SDL_RenderGetViewport(m_Renderer, &viewport);
        m_OverlayRects[type] = OverlayGeometry::cornerRect(type, surface->w, surface->h, viewport.w, viewport.h);

        m_OverlayTextures[type] = SDL_CreateTextureFromSurface(m_Renderer, surface);
        SDL_FreeSurface(surface);
    }

    // Also covers an overlay that has had no surface yet or whose texture could not be created: it
    // is skipped and the frame is still presented.
    if (m_OverlayTextures[type] != nullptr) {
        SDL_RenderCopy(m_Renderer, m_OverlayTextures[type], nullptr, &m_OverlayRects[type]);
    }
}
