/*
 * Decodes video through VDPAU and presents it in an X11 window, with the overlays blended on top.
 * initialize builds a chain in which each step needs the one before: FFmpeg's device context, the
 * driver's entry points, the queue target, the output format and surfaces, then the presentation
 * queue. For each frame, renderFrame takes the next output surface of a ring, has the video mixer
 * scale the picture into it, draws the overlays over it and queues it for display.
 * notifyOverlayUpdated uploads new overlay bitmaps, and it shares the overlay bitmaps and
 * rectangles with renderOverlay under m_OverlayMutex. A handle of 0 means "not created"
 * throughout, which lets the destructor clean up after a partly finished initialize.
 */
#include "vdpaurenderer.h"

#include "overlaygeometry.h"
#include "streaming/streamutils.h"
#include "streaming/video/videosession.h"
#include "wmutils.h"

#include <QByteArray>

#include <SDL_syswm.h>
#include <vdpau/vdpau_x11.h>

extern "C" {
#include <libavutil/hwcontext_vdpau.h>
}

namespace {

// In order of preference: chooseOutputFormat takes the first entry that the driver supports at the
// display size.
const VdpRGBAFormat k_OutputFormats8Bit[] = { VDP_RGBA_FORMAT_B8G8R8A8, VDP_RGBA_FORMAT_R8G8B8A8 };
const VdpRGBAFormat k_OutputFormats10Bit[] = { VDP_RGBA_FORMAT_B10G10R10A2, VDP_RGBA_FORMAT_R10G10B10A2 };
// The length of both lists above. outputFormatCandidates returns a bare pointer that carries no
// length, so a format added to one list must be matched in the other and counted here.
constexpr int k_OutputFormatCount = 2;

// Counts attempts, not waits, and applies to each surface separately: ten attempts have nine waits
// of 250 ms between them, so one surface can hold up initialize for about 2.25 seconds.
constexpr int k_MaxSurfaceCreateAttempts = 10;
constexpr Uint32 k_SurfaceCreateRetryMs = 250;

} // namespace

VDPAURenderer::VDPAURenderer(int decoderSelectionPass)
    : IFFmpegRenderer(RendererType::VDPAU)
    , m_DecoderSelectionPass(decoderSelectionPass)
{
}

// Runs after a failed initialize too, so each handle is tested before its destroy function is
// called; the function pointer is only known to be set once something was created with it. The
// queue goes before the target it presents to. The device context is released last, because all
// other objects belong to its device.
VDPAURenderer::~VDPAURenderer()
{
    if (m_PresentationQueue != 0) {
        m_VdpPresentationQueueDestroy(m_PresentationQueue);
    }
    if (m_VideoMixer != 0) {
        m_VdpVideoMixerDestroy(m_VideoMixer);
    }
    if (m_PresentationQueueTarget != 0) {
        m_VdpPresentationQueueTargetDestroy(m_PresentationQueueTarget);
    }
    for (VdpOutputSurface surface : m_OutputSurface) {
        if (surface != 0) {
            m_VdpOutputSurfaceDestroy(surface);
        }
    }
    for (VdpBitmapSurface surface : m_OverlaySurface) {
        if (surface != 0) {
            m_VdpBitmapSurfaceDestroy(surface);
        }
    }
    if (m_OverlayMutex != nullptr) {
        SDL_DestroyMutex(m_OverlayMutex);
    }
    av_buffer_unref(&m_HwContext);
}

// Tells whether this selection pass should leave the stream to another renderer. There are three
// answers: nothing means go on, an empty string means refuse without a log line, and a text means
// refuse and log it. Only pass 0 refuses, so a later pass can still end up here.
std::optional<std::string> VDPAURenderer::passRefusal(int pass, int videoFormat, bool preferVulkan)
{
    if (pass != 0) {
        return std::nullopt;
    }
    // Tested before preferVulkan, so a 10-bit stream in pass 0 is refused silently even when
    // PREFER_VULKAN=1 is set.
    if (videoFormat & VIDEO_FORMAT_GROUP_10BIT) {
        return std::string();
    }
    if (preferVulkan) {
        return std::string("Deprioritizing Vulkan-incompatible VDPAU renderer due to PREFER_VULKAN=1");
    }
    return std::nullopt;
}

// Returns the message of the refusal, or nothing when the window can be used. The XWayland test
// comes last because it only makes sense for a window already known to be on X11: with X11,
// runningWayland true and xwaylandAllowed false it refuses, while xwaylandAllowed true accepts the
// same window.
std::optional<std::string> VDPAURenderer::windowSystemRefusal(int subsystem, bool xwaylandAllowed,
                                                              bool runningWayland)
{
    if (subsystem == SDL_SYSWM_WAYLAND) {
        return std::string("VDPAU is not supported on Wayland");
    }
    if (subsystem != SDL_SYSWM_X11) {
        return "VDPAU is not supported on the current subsystem: " + std::to_string(int(subsystem));
    }
    if (!xwaylandAllowed && runningWayland) {
        return std::string("VDPAU is disabled on XWayland. Set VDPAU_XWAYLAND=1 to try your luck.");
    }
    return std::nullopt;
}

// A false return may leave some objects created; they stay in the members until the destructor
// frees them. NoSoftwareSupport is set only when the window system query, the window system itself
// or the device context fails. A refusal by pass and the later VDPAU errors leave
// m_InitFailureReason as it was.
bool VDPAURenderer::initialize(PDECODER_PARAMETERS params)
{
    if (std::optional<std::string> refusal =
            passRefusal(m_DecoderSelectionPass, params->videoFormat, qgetenv("PREFER_VULKAN") == "1")) {
        if (!refusal->empty()) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", refusal->c_str());
        }
        return false;
    }

    SDL_SysWMinfo info;
    // SDL reads the version from the struct to learn which layout the caller was built with, so it
    // must be filled in before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(params->window, &info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s", SDL_GetError());
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    const bool xwaylandAllowed = qgetenv("VDPAU_XWAYLAND") == "1";
    // The Wayland check is run only where its answer can matter. For other window systems, or with
    // VDPAU_XWAYLAND=1, windowSystemRefusal gets false and decides the same way without it.
    const bool checkXwayland = info.subsystem == SDL_SYSWM_X11 && !xwaylandAllowed;
    if (std::optional<std::string> refusal = windowSystemRefusal(info.subsystem, xwaylandAllowed,
                                                                 checkXwayland && WMUtils::isRunningWayland())) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", refusal->c_str());
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }

    m_VideoWidth = uint32_t(params->width);
    m_VideoHeight = uint32_t(params->height);

    // With a null device name FFmpeg opens the default X display. The VDPAU device it creates
    // there is owned by m_HwContext and is used for everything below.
    const int err = av_hwdevice_ctx_create(&m_HwContext, AV_HWDEVICE_TYPE_VDPAU, nullptr, nullptr, 0);
    if (err < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to create VDPAU context: %d", err);
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    // Must come before the first call through any m_Vdp pointer, including m_VdpGetErrorString in
    // the error messages. It also sets m_Device and the display size.
    if (!fetchEntryPoints(params->window)) {
        return false;
    }

    // The member is an untyped pointer, so it gets its real signature here, just before its only
    // use.
    auto* createX11Target = reinterpret_cast<VdpPresentationQueueTargetCreateX11*>(m_VdpPresentationQueueTargetCreateX11);
    VdpStatus status = createX11Target(m_Device, info.info.x11.window, &m_PresentationQueueTarget);
    if (status != VDP_STATUS_OK) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpPresentationQueueTargetCreateX11() failed: %s",
                     m_VdpGetErrorString(status));
        return false;
    }

    const char* information = nullptr;
    // The driver's name is only logged, so a failure here doesn't end the initialization.
    if (m_VdpGetInformationString(&information) == VDP_STATUS_OK && information != nullptr) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Driver: %s", information);
    }

    m_OutputSurfaceFormat = outputFormatCandidates(params->videoFormat)[0];
    // The order matters: the surfaces are created in the format that chooseOutputFormat stores in
    // m_OutputSurfaceFormat.
    if (!chooseOutputFormat(params->videoFormat) || !createOutputSurfaces()) {
        return false;
    }

    status = m_VdpPresentationQueueCreate(m_Device, m_PresentationQueueTarget, &m_PresentationQueue);
    if (status != VDP_STATUS_OK) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpPresentationQueueCreate() failed: %s",
                     m_VdpGetErrorString(status));
        return false;
    }
    // The queue paints this colour in window areas that the presented surface doesn't cover.
    VdpColor black { 0.0f, 0.0f, 0.0f, 1.0f };
    m_VdpPresentationQueueSetBackgroundColor(m_PresentationQueue, &black);

    // Ordinary alpha blending for pixels whose colour is not premultiplied: result = source * a +
    // destination * (1 - a). With a = 0.25, a white overlay pixel (1.0) over black video (0.0)
    // gives 0.25. The state is filled once and reused by each renderOverlay call; the constant is
    // not used by these factors.
    m_OverlayBlendState.struct_version = VDP_OUTPUT_SURFACE_RENDER_BLEND_STATE_VERSION;
    m_OverlayBlendState.blend_factor_source_color = VDP_OUTPUT_SURFACE_RENDER_BLEND_FACTOR_SRC_ALPHA;
    m_OverlayBlendState.blend_factor_source_alpha = VDP_OUTPUT_SURFACE_RENDER_BLEND_FACTOR_SRC_ALPHA;
    m_OverlayBlendState.blend_factor_destination_color = VDP_OUTPUT_SURFACE_RENDER_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA;
    m_OverlayBlendState.blend_factor_destination_alpha = VDP_OUTPUT_SURFACE_RENDER_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA;
    m_OverlayBlendState.blend_equation_color = VDP_OUTPUT_SURFACE_RENDER_BLEND_EQUATION_ADD;
    m_OverlayBlendState.blend_equation_alpha = VDP_OUTPUT_SURFACE_RENDER_BLEND_EQUATION_ADD;
    m_OverlayBlendState.blend_constant = { 0.0f, 0.0f, 0.0f, 0.0f };

    m_OverlayMutex = SDL_CreateMutex();
    if (m_OverlayMutex == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to create overlay mutex");
        return false;
    }
    return true;
}

// Resolves the driver functions through the lookup function in FFmpeg's device context, so
// m_HwContext must exist. The first function that can't be resolved fails the whole
// initialization, so later code calls the pointers without testing them.
bool VDPAURenderer::fetchEntryPoints(SDL_Window* window)
{
    auto* device = static_cast<AVVDPAUDeviceContext*>(reinterpret_cast<AVHWDeviceContext*>(m_HwContext->data)->hwctx);
    // Borrowed from the FFmpeg context, which is why the destructor has no destroy call for the
    // device itself.
    m_Device = device->device;
    VdpGetProcAddress* getProcAddress = device->get_proc_address;

    struct Entry
    {
        VdpFuncId id;
        void** slot;
    };
    // Each row pairs a function ID with the address of the member that receives the pointer. The
    // casts remove the type check, so the ID and the member in a row must belong together: a
    // mismatch would compile and then call a function with the wrong signature.
    const Entry entries[] = {
        { VDP_FUNC_ID_GET_ERROR_STRING, reinterpret_cast<void**>(&m_VdpGetErrorString) },
        { VDP_FUNC_ID_PRESENTATION_QUEUE_TARGET_DESTROY, reinterpret_cast<void**>(&m_VdpPresentationQueueTargetDestroy) },
        { VDP_FUNC_ID_VIDEO_MIXER_CREATE, reinterpret_cast<void**>(&m_VdpVideoMixerCreate) },
        { VDP_FUNC_ID_VIDEO_MIXER_DESTROY, reinterpret_cast<void**>(&m_VdpVideoMixerDestroy) },
        { VDP_FUNC_ID_VIDEO_MIXER_RENDER, reinterpret_cast<void**>(&m_VdpVideoMixerRender) },
        { VDP_FUNC_ID_PRESENTATION_QUEUE_CREATE, reinterpret_cast<void**>(&m_VdpPresentationQueueCreate) },
        { VDP_FUNC_ID_PRESENTATION_QUEUE_DESTROY, reinterpret_cast<void**>(&m_VdpPresentationQueueDestroy) },
        { VDP_FUNC_ID_PRESENTATION_QUEUE_DISPLAY, reinterpret_cast<void**>(&m_VdpPresentationQueueDisplay) },
        { VDP_FUNC_ID_PRESENTATION_QUEUE_SET_BACKGROUND_COLOR,
          reinterpret_cast<void**>(&m_VdpPresentationQueueSetBackgroundColor) },
        { VDP_FUNC_ID_PRESENTATION_QUEUE_BLOCK_UNTIL_SURFACE_IDLE,
          reinterpret_cast<void**>(&m_VdpPresentationQueueBlockUntilSurfaceIdle) },
        { VDP_FUNC_ID_OUTPUT_SURFACE_CREATE, reinterpret_cast<void**>(&m_VdpOutputSurfaceCreate) },
        { VDP_FUNC_ID_OUTPUT_SURFACE_DESTROY, reinterpret_cast<void**>(&m_VdpOutputSurfaceDestroy) },
        { VDP_FUNC_ID_OUTPUT_SURFACE_QUERY_CAPABILITIES, reinterpret_cast<void**>(&m_VdpOutputSurfaceQueryCapabilities) },
        { VDP_FUNC_ID_BITMAP_SURFACE_CREATE, reinterpret_cast<void**>(&m_VdpBitmapSurfaceCreate) },
        { VDP_FUNC_ID_BITMAP_SURFACE_DESTROY, reinterpret_cast<void**>(&m_VdpBitmapSurfaceDestroy) },
        { VDP_FUNC_ID_BITMAP_SURFACE_PUT_BITS_NATIVE, reinterpret_cast<void**>(&m_VdpBitmapSurfacePutBitsNative) },
        { VDP_FUNC_ID_OUTPUT_SURFACE_RENDER_BITMAP_SURFACE,
          reinterpret_cast<void**>(&m_VdpOutputSurfaceRenderBitmapSurface) },
        { VDP_FUNC_ID_VIDEO_SURFACE_GET_PARAMETERS, reinterpret_cast<void**>(&m_VdpVideoSurfaceGetParameters) },
        { VDP_FUNC_ID_GET_INFORMATION_STRING, reinterpret_cast<void**>(&m_VdpGetInformationString) },
    };
    for (const Entry& entry : entries) {
        const VdpStatus status = getProcAddress(m_Device, entry.id, entry.slot);
        if (status != VDP_STATUS_OK) {
            // Prints the bare status number, because m_VdpGetErrorString is itself fetched by this
            // loop and may not be available yet.
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "((VdpFuncId)%d) failed: %d", int(entry.id), int(status));
            return false;
        }
    }

    // Read once here. This size is used for the output surfaces, the capability check, the video
    // scaling and the overlay positions, so all of them agree with each other.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    m_DisplayWidth = uint32_t(width);
    m_DisplayHeight = uint32_t(height);

    const VdpStatus status = getProcAddress(m_Device, VDP_FUNC_ID_PRESENTATION_QUEUE_TARGET_CREATE_X11,
                                            &m_VdpPresentationQueueTargetCreateX11);
    if (status != VDP_STATUS_OK) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "(VdpFuncId)(0x1000 + 0) failed: %d", int(status));
        return false;
    }
    return true;
}

// Returns k_OutputFormatCount formats from a static list that the caller doesn't own. Ten-bit
// streams get formats with ten bits per colour, so the output surface keeps their precision.
const VdpRGBAFormat* VDPAURenderer::outputFormatCandidates(int videoFormat)
{
    return (videoFormat & VIDEO_FORMAT_GROUP_10BIT) ? k_OutputFormats10Bit : k_OutputFormats8Bit;
}

// Stores the first candidate that is both supported and large enough. An unsupported format is
// passed over silently and one with too small a limit is passed over with a warning, while a
// failed query ends the search at once.
bool VDPAURenderer::chooseOutputFormat(int videoFormat)
{
    const VdpRGBAFormat* candidates = outputFormatCandidates(videoFormat);
    for (int i = 0; i < k_OutputFormatCount; i++) {
        VdpBool supported = VDP_FALSE;
        uint32_t maxWidth = 0;
        uint32_t maxHeight = 0;
        const VdpStatus status =
            m_VdpOutputSurfaceQueryCapabilities(m_Device, candidates[i], &supported, &maxWidth, &maxHeight);
        if (status != VDP_STATUS_OK) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpOutputSurfaceQueryCapabilities() failed: %s",
                         m_VdpGetErrorString(status));
            return false;
        }
        if (!supported) {
            continue;
        }
        // A size equal to the limit fits. For a 3840x2160 display and limits of 2048x2048 the
        // width fails, so the next candidate is tried.
        if (m_DisplayWidth <= maxWidth && m_DisplayHeight <= maxHeight) {
            m_OutputSurfaceFormat = candidates[i];
            return true;
        }
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Display size not within capabilities %dx%d vs %dx%d",
                    int(m_DisplayWidth), int(m_DisplayHeight), int(maxWidth), int(maxHeight));
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No compatible output surface format found!");
    return false;
}

// Fills every slot of m_OutputSurface or returns false. Surfaces created before a failure stay in
// their slots for the destructor.
bool VDPAURenderer::createOutputSurfaces()
{
    for (VdpOutputSurface& surface : m_OutputSurface) {
        // The loop has no condition of its own: it ends by success or through the failure branch.
        // Only VDP_STATUS_RESOURCES is worth waiting for, so any other error fails on the first
        // attempt. The count starts again at 1 for the next surface.
        for (int attempt = 1;; attempt++) {
            const VdpStatus status =
                m_VdpOutputSurfaceCreate(m_Device, m_OutputSurfaceFormat, m_DisplayWidth, m_DisplayHeight, &surface);
            if (status == VDP_STATUS_OK) {
                break;
            }
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "VdpOutputSurfaceCreate() try #%d: %s", attempt,
                        m_VdpGetErrorString(status));
            // Surfaces of the previous decoder may still be on their way out.
            if (status != VDP_STATUS_RESOURCES || attempt == k_MaxSurfaceCreateAttempts) {
                SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpOutputSurfaceCreate() failed: %s",
                             m_VdpGetErrorString(status));
                // Keeps the destructor from destroying a handle that was never validly created.
                surface = 0;
                return false;
            }
            SDL_Delay(k_SurfaceCreateRetryMs);
        }
    }
    return true;
}

bool VDPAURenderer::prepareDecoderContext(AVCodecContext* context, AVDictionary**)
{
    // The codec context gets a reference of its own, so the VDPAU device lives until both the
    // decoder and this renderer have released it.
    context->hw_device_ctx = av_buffer_ref(m_HwContext);
    // Lets FFmpeg try the hardware even when the stream's declared level or profile goes beyond
    // what the driver reports. Whether decoding works then shows only with real frames.
    context->hwaccel_flags |= AV_HWACCEL_FLAG_IGNORE_LEVEL | AV_HWACCEL_FLAG_ALLOW_PROFILE_MISMATCH;
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using VDPAU accelerated renderer");
    return true;
}

// Blocks until the surface that the next renderFrame will draw into is off the screen. The index
// is not advanced, so renderFrame picks the same surface and its own wait has little or nothing
// left to do.
void VDPAURenderer::waitToRender()
{
    VdpTime presentationTime;
    m_VdpPresentationQueueBlockUntilSurfaceIdle(m_PresentationQueue, m_OutputSurface[m_NextSurfaceIndex],
                                                &presentationTime);
}

// Places an overlay on the display and returns two rectangles: the part of the bitmap to read and
// the place where it goes. Returns nothing when clipping leaves nothing to draw.
std::optional<VDPAURenderer::OverlayRects> VDPAURenderer::overlayRect(Overlay::OverlayType type, uint32_t width,
                                                                      uint32_t height, uint32_t displayWidth,
                                                                      uint32_t displayHeight)
{
    const SDL_Rect rect =
        OverlayGeometry::cornerRect(type, int(width), int(height), int(displayWidth), int(displayHeight));
    // VDPAU refuses rectangles outside the surface.
    const std::optional<OverlayGeometry::Clip> clip =
        OverlayGeometry::clipToArea(rect, int(displayWidth), int(displayHeight));
    if (!clip) {
        return std::nullopt;
    }
    // SDL stores position and size, VDPAU two corners: x 10, y 20, w 300, h 40 becomes 10, 20,
    // 310, 60. The corners are unsigned, so a negative position would wrap to a huge value;
    // clipping has to come first.
    auto corners = [](const SDL_Rect& r) {
        return VdpRect { uint32_t(r.x), uint32_t(r.y), uint32_t(r.x + r.w), uint32_t(r.y + r.h) };
    };
    return OverlayRects { corners(clip->source), corners(clip->destination) };
}

// Replaces or removes the bitmap of one overlay. The old bitmap is taken out before the new one is
// built, so a failure on the way leaves the overlay undrawn instead of showing old content.
// newSurface belongs to this method, and each path past the first check frees it.
void VDPAURenderer::notifyOverlayUpdated(Overlay::OverlayType type)
{
    IVideoSession* session = IVideoSession::get();
    if (session == nullptr) {
        return;
    }
    Overlay::OverlayManager& overlays = session->getOverlayManager();
    SDL_Surface* newSurface = overlays.getUpdatedOverlaySurface(type);
    const bool enabled = overlays.isOverlayEnabled(type);
    // Enabled but without a new surface means nothing has changed, so the current bitmap stays. A
    // disabled overlay goes on even without a surface, since its old bitmap must be removed.
    if (newSurface == nullptr && enabled) {
        return;
    }

    // The handle leaves the slot under the lock and is destroyed after it. renderOverlay draws
    // while holding the lock, so it can't be using this bitmap any more, and the slow driver call
    // doesn't make it skip the other overlays.
    SDL_LockMutex(m_OverlayMutex);
    const VdpBitmapSurface oldBitmap = m_OverlaySurface[type];
    m_OverlaySurface[type] = 0;
    SDL_UnlockMutex(m_OverlayMutex);
    if (oldBitmap != 0) {
        const VdpStatus status = m_VdpBitmapSurfaceDestroy(oldBitmap);
        if (status != VDP_STATUS_OK) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpBitmapSurfaceDestroy() failed: %s",
                         m_VdpGetErrorString(status));
        }
    }

    if (!enabled) {
        // newSurface can be null here, which SDL_FreeSurface accepts.
        SDL_FreeSurface(newSurface);
        return;
    }

    VdpBitmapSurface bitmap = 0;
    // The upload below copies pixels without converting them, so the overlay surface must already
    // have this byte order. VDP_TRUE is a hint to the driver that the bitmap will be used often.
    VdpStatus status = m_VdpBitmapSurfaceCreate(m_Device, VDP_RGBA_FORMAT_B8G8R8A8, uint32_t(newSurface->w),
                                                uint32_t(newSurface->h), VDP_TRUE, &bitmap);
    if (status != VDP_STATUS_OK) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpBitmapSurfaceCreate() failed: %s", m_VdpGetErrorString(status));
        SDL_FreeSurface(newSurface);
        return;
    }
    const void* pixels[] = { newSurface->pixels };
    const uint32_t pitches[] = { uint32_t(newSurface->pitch) };
    // The null rectangle means the whole bitmap. The pitch is passed along because SDL rows may be
    // padded beyond their visible width.
    status = m_VdpBitmapSurfacePutBitsNative(bitmap, pixels, pitches, nullptr);
    if (status != VDP_STATUS_OK) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpBitmapSurfacePutBitsNative() failed: %s",
                     m_VdpGetErrorString(status));
        m_VdpBitmapSurfaceDestroy(bitmap);
        SDL_FreeSurface(newSurface);
        return;
    }

    const std::optional<OverlayRects> rects =
        overlayRect(type, uint32_t(newSurface->w), uint32_t(newSurface->h), m_DisplayWidth, m_DisplayHeight);
    SDL_FreeSurface(newSurface);
    // The bitmap has not been put into the slot yet, so nobody else would destroy it.
    if (!rects) {
        m_VdpBitmapSurfaceDestroy(bitmap);
        return;
    }

    // Bitmap and rectangle change under one lock, so renderOverlay can't draw the new bitmap with
    // the rectangle of the old one.
    SDL_LockMutex(m_OverlayMutex);
    m_OverlaySurface[type] = bitmap;
    m_OverlayRect[type] = *rects;
    SDL_UnlockMutex(m_OverlayMutex);
}

// Blends one overlay onto a surface that already holds the video. A missing session, a disabled
// overlay, a busy lock or an empty slot just means that nothing is drawn.
void VDPAURenderer::renderOverlay(VdpOutputSurface destination, Overlay::OverlayType type)
{
    IVideoSession* session = IVideoSession::get();
    if (session == nullptr || !session->getOverlayManager().isOverlayEnabled(type)) {
        return;
    }
    // Never waits: an overlay being replaced just misses this frame.
    if (SDL_TryLockMutex(m_OverlayMutex) != 0) {
        return;
    }
    if (m_OverlaySurface[type] == 0) {
        SDL_UnlockMutex(m_OverlayMutex);
        return;
    }
    // Drawn with the lock held, because the writer could otherwise destroy the bitmap between
    // reading its handle and using it. The null colours leave the bitmap's own colours unchanged.
    const VdpStatus status = m_VdpOutputSurfaceRenderBitmapSurface(
        destination, &m_OverlayRect[type].destination, m_OverlaySurface[type], &m_OverlayRect[type].source, nullptr,
        &m_OverlayBlendState, 0);
    SDL_UnlockMutex(m_OverlayMutex);
    if (status != VDP_STATUS_OK) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpOutputSurfaceRenderBitmapSurface() failed: %s",
                     m_VdpGetErrorString(status));
    }
}

// Draws and queues one decoded frame. An error before the final call drops this frame only: it is
// logged and the next frame starts afresh.
void VDPAURenderer::renderFrame(AVFrame* frame)
{
    // FFmpeg's VDPAU frames carry the surface handle itself in data[3], not a pointer to pixels.
    const auto videoSurface = VdpVideoSurface(uintptr_t(frame->data[3]));
    const VdpOutputSurface outputSurface = m_OutputSurface[m_NextSurfaceIndex];
    // Steps 0, 1, 2, 0 and so on; the 3 must match the length of m_OutputSurface. It moves on
    // before anything can fail, so a dropped frame uses up its turn, and waitToRender then looks
    // at the following surface.
    m_NextSurfaceIndex = (m_NextSurfaceIndex + 1) % 3;

    VdpStatus status;
    // The mixer must be created for the size and chroma type of the decoded surfaces, which are
    // known only once a frame arrives. It is then kept for the following frames.
    if (m_VideoMixer == 0) {
        VdpChromaType chromaType;
        uint32_t width;
        uint32_t height;
        status = m_VdpVideoSurfaceGetParameters(videoSurface, &chromaType, &width, &height);
        if (status != VDP_STATUS_OK) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpVideoSurfaceGetParameters() failed: %s",
                         m_VdpGetErrorString(status));
            return;
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "VDPAU surface size: %dx%d", int(width), int(height));
        const VdpVideoMixerParameter parameters[] = { VDP_VIDEO_MIXER_PARAMETER_VIDEO_SURFACE_WIDTH,
                                                      VDP_VIDEO_MIXER_PARAMETER_VIDEO_SURFACE_HEIGHT,
                                                      VDP_VIDEO_MIXER_PARAMETER_CHROMA_TYPE };
        // Pointers to the values, in the same order as the parameter names above; the 3 in the
        // call is the length of both lists.
        const void* values[] = { &width, &height, &chromaType };
        status = m_VdpVideoMixerCreate(m_Device, 0, nullptr, 3, parameters, values, &m_VideoMixer);
        if (status != VDP_STATUS_OK) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpVideoMixerCreate() failed: %s", m_VdpGetErrorString(status));
            // With 0 the next frame tries again, and the destructor has nothing to destroy.
            m_VideoMixer = 0;
            return;
        }
    }

    VdpTime presentationTime;
    // The queue may still be showing this surface from its last turn. Drawing without waiting
    // would change the picture on screen.
    m_VdpPresentationQueueBlockUntilSurfaceIdle(m_PresentationQueue, outputSurface, &presentationTime);

    // The helper adjusts dst, which then becomes the corners of videoRect: a dst of x 0, y 60, w
    // 1920, h 960 gives 0, 60, 1920, 1020. The source is the stream's size rather than the
    // surface's, because decoder surfaces may be padded, for example to 1088 rows for 1080 visible
    // ones.
    SDL_Rect src { 0, 0, int(m_VideoWidth), int(m_VideoHeight) };
    SDL_Rect dst { 0, 0, int(m_DisplayWidth), int(m_DisplayHeight) };
    StreamUtils::scaleSourceToDestinationSurface(&src, &dst);
    const VdpRect sourceRect { 0, 0, m_VideoWidth, m_VideoHeight };
    const VdpRect videoRect { uint32_t(dst.x), uint32_t(dst.y), uint32_t(dst.x + dst.w), uint32_t(dst.y + dst.h) };

    // A whole progressive frame, so no past or future surfaces are passed. The null destination
    // rectangle updates the entire output surface, which also covers what an earlier frame left
    // outside videoRect with the background.
    status = m_VdpVideoMixerRender(m_VideoMixer, VDP_INVALID_HANDLE, nullptr, VDP_VIDEO_MIXER_PICTURE_STRUCTURE_FRAME,
                                   0, nullptr, videoSurface, 0, nullptr, &sourceRect, outputSurface, nullptr,
                                   &videoRect, 0, nullptr);
    if (status != VDP_STATUS_OK) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpVideoMixerRender() failed: %s", m_VdpGetErrorString(status));
        return;
    }

    // Must follow the mixer, which would paint over the overlays. Where two overlap, the one with
    // the higher type ends up on top.
    for (int type = 0; type < Overlay::OverlayMax; type++) {
        renderOverlay(outputSurface, Overlay::OverlayType(type));
    }

    // The zero sizes present the whole surface, and the zero time means as soon as possible.
    status = m_VdpPresentationQueueDisplay(m_PresentationQueue, outputSurface, 0, 0, 0);
    if (status != VDP_STATUS_OK) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "VdpPresentationQueueDisplay() failed: %s",
                     m_VdpGetErrorString(status));
    }
}

// A successful initialize proves little about decoding: no frame has been decoded by then, and the
// mixer is only created in renderFrame.
bool VDPAURenderer::needsTestFrame()
{
    return true;
}

// A fixed answer without a driver query: reference frame invalidation for HEVC and AV1, not for
// H.264.
int VDPAURenderer::getDecoderCapabilities()
{
    return CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1;
}

// Goes with the mixer, which is created without a colour matrix of its own and so uses VDPAU's
// default, BT.601. Another answer here would need a matching matrix set on the mixer, or the
// colours would be off.
int VDPAURenderer::getDecoderColorspace()
{
    return STREAM_COLOR_SPACE_BT601;
}
