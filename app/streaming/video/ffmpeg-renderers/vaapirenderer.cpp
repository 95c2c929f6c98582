/*
 * Drives VA-API decoding and gets the decoded surfaces to the screen. initialize opens a display
 * for the window system in use, judges the driver by its vendor string and picks a pixel format
 * for overlays. A frame then takes one of two paths: renderFrame puts it straight into an X11
 * window with the overlays attached as subpictures, or its surface is exported as DMA-BUF
 * descriptors for EGL or DRM. Overlay updates and presentation share the overlay slots under
 * m_OverlayMutex. A failed direct presentation is recorded in the session, which the
 * direct-rendering checks consult.
 */
#include "vaapirenderer.h"

#include "overlaygeometry.h"
#include "streaming/streamutils.h"
#include "streaming/video/linuxvideopolicy.h"
#include "streaming/video/videosession.h"
#include "wmutils.h"

#include <QByteArray>

#include <SDL_syswm.h>

#include <va/va_drm.h>
#include <va/va_wayland.h>
#include <va/va_x11.h>

#include <xf86drm.h>

#include <fcntl.h>
#include <linux/dma-buf.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/hwcontext_vaapi.h>
}

namespace {

bool containsIgnoringCase(const std::string& text, const char* needle)
{
    return SDL_strcasestr(text.c_str(), needle) != nullptr;
}

bool contains(const std::string& text, const char* needle)
{
    return text.find(needle) != std::string::npos;
}

// Just the exact value 1 counts: an unset variable, or one set to "true", reads as off.
bool envIsOne(const char* name)
{
    return qgetenv(name) == "1";
}

// The VA render-target format of a video format.
unsigned int renderTargetFormat(int videoFormat)
{
    // Two independent flags give four cases. Example: 10-bit without the 4:4:4 flag gives
    // VA_RT_FORMAT_YUV420_10, 8-bit with it gives VA_RT_FORMAT_YUV444.
    const bool tenBit = (videoFormat & VIDEO_FORMAT_GROUP_10BIT) != 0;
    if (videoFormat & VIDEO_FORMAT_GROUP_444) {
        return tenBit ? VA_RT_FORMAT_YUV444_10 : VA_RT_FORMAT_YUV444;
    }
    return tenBit ? VA_RT_FORMAT_YUV420_10 : VA_RT_FORMAT_YUV420;
}

} // namespace

VAAPIRenderer::VAAPIRenderer(int decoderSelectionPass)
    : IFFmpegRenderer(RendererType::VAAPI)
    , m_DecoderSelectionPass(decoderSelectionPass)
    , m_EglImageFactory(this)
{
}

// Copes with an object whose initialize stopped halfway, as each resource is checked first. The
// order matters: overlays need a live VA display, and that display must be terminated before the
// DRM descriptor or X connection it runs on is closed.
VAAPIRenderer::~VAAPIRenderer()
{
    if (m_HwContext != nullptr) {
        for (int i = 0; i < Overlay::OverlayMax; i++) {
            OverlaySlots::Entry entry = m_OverlaySlots.take(i);
            destroyOverlay(entry);
        }
        auto* device = reinterpret_cast<AVHWDeviceContext*>(m_HwContext->data);
        auto* vaDevice = static_cast<AVVAAPIDeviceContext*>(device->hwctx);
        // Kept aside because the unref below may free the device context that holds it.
        VADisplay display = vaDevice->display;
        // FFmpeg terminates only displays it opened itself.
        vaDevice->display = nullptr;
        av_buffer_unref(&m_HwContext);
        if (display != nullptr) {
            vaTerminate(display);
        }
    }
    if (m_DrmFd >= 0) {
        close(m_DrmFd);
    }
    if (m_XDisplay != nullptr) {
        XCloseDisplay(m_XDisplay);
    }
    if (m_OverlayMutex != nullptr) {
        SDL_DestroyMutex(m_OverlayMutex);
    }
}

// The display is read from FFmpeg's device context, so m_HwContext must be allocated. The result
// is null while no display is open.
VADisplay VAAPIRenderer::vaDisplay() const
{
    auto* device = reinterpret_cast<AVHWDeviceContext*>(m_HwContext->data);
    return static_cast<AVVAAPIDeviceContext*>(device->hwctx)->display;
}

// Accepts an empty entry, since invalid ids are skipped, and resets each id so that a second call
// does nothing. The subpicture goes first because it was created from the image. A failed destroy
// is logged and the id is dropped all the same.
void VAAPIRenderer::destroyOverlay(OverlaySlots::Entry& entry)
{
    VADisplay display = vaDisplay();
    if (entry.subpicture != VA_INVALID_ID) {
        const VAStatus status = vaDestroySubpicture(display, entry.subpicture);
        if (status != VA_STATUS_SUCCESS) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaDestroySubpicture() failed: %d", status);
        }
        entry.subpicture = VA_INVALID_ID;
    }
    if (entry.image.image_id != VA_INVALID_ID) {
        const VAStatus status = vaDestroyImage(display, entry.image.image_id);
        if (status != VA_STATUS_SUCCESS) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaDestroyImage() failed: %d", status);
        }
        entry.image.image_id = VA_INVALID_ID;
    }
}

// A zeroed image_id is not VA_INVALID_ID, so without this destroyOverlay would try to destroy an
// image that was never created.
VAAPIRenderer::OverlaySlots::OverlaySlots()
{
    for (Entry& entry : m_Entries) {
        entry.image.image_id = VA_INVALID_ID;
    }
}

// The pointer leads into the slot itself, so use it under m_OverlayMutex and not after the slot is
// taken, lent or stored again.
const VAAPIRenderer::OverlaySlots::Entry* VAAPIRenderer::OverlaySlots::find(int type) const
{
    const Entry& entry = m_Entries[type];
    return entry.subpicture != VA_INVALID_ID ? &entry : nullptr;
}

// The ids now belong to the caller, who must destroy them. The change count rises even if the slot
// was already empty, because its entry may be lent to renderFrame at that moment.
VAAPIRenderer::OverlaySlots::Entry VAAPIRenderer::OverlaySlots::take(int type)
{
    Entry old = m_Entries[type];
    m_Entries[type] = Entry {};
    m_Entries[type].image.image_id = VA_INVALID_ID;
    m_Changes[type]++;
    return old;
}

// Overwrites the slot without destroying what it held, which is why notifyOverlayUpdated empties
// it with take first.
void VAAPIRenderer::OverlaySlots::store(int type, const Entry& entry)
{
    m_Entries[type] = entry;
    m_Changes[type]++;
}

// Unlike take, this leaves the change count alone and hands it out with the entry, so that
// giveBack can tell whether the slot was touched in between.
VAAPIRenderer::OverlaySlots::Lent VAAPIRenderer::OverlaySlots::lend(int type)
{
    Lent lent { m_Entries[type], m_Changes[type] };
    m_Entries[type] = Entry {};
    m_Entries[type].image.image_id = VA_INVALID_ID;
    return lent;
}

// Example: an entry is lent at count 5, then a replacement runs take (6) and store (7). 5 no
// longer matches, so the newer entry stays. After false the caller still owns the lent entry and
// must destroy it.
bool VAAPIRenderer::OverlaySlots::giveBack(int type, const Lent& lent)
{
    // An empty slot alone does not tell a hide from no change at all.
    if (m_Changes[type] != lent.changes) {
        return false;
    }
    m_Entries[type] = lent.entry;
    return true;
}

// Also records the window system in m_WindowSystem, on which later choices depend. The driver
// fallback in initialize calls this repeatedly, so an X connection or DRM descriptor that is
// already open is used again.
VADisplay VAAPIRenderer::openDisplay(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL refuses the query unless the caller states the SDL version it was built against.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s", SDL_GetError());
        return nullptr;
    }
    m_WindowSystem = info.subsystem;

    if (info.subsystem == SDL_SYSWM_X11) {
        m_XWindow = info.info.x11.window;
        if (m_XDisplay == nullptr) {
            // A connection of our own: VA-API and SDL must not interleave requests on one.
            m_XDisplay = XOpenDisplay(XDisplayString(info.info.x11.display));
            if (m_XDisplay == nullptr) {
                SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to clone SDL X11 display for VAAPI");
                return nullptr;
            }
        }
        VADisplay display = vaGetDisplay(m_XDisplay);
        if (display == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to open X11 display for VAAPI");
        }
        return display;
    }
    if (info.subsystem == SDL_SYSWM_WAYLAND) {
        // This is SDL's own Wayland connection, so the destructor has nothing to close for it.
        VADisplay display = vaGetDisplayWl(info.info.wl.display);
        if (display == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to open Wayland display for VAAPI");
        }
        return display;
    }
    if (info.subsystem == SDL_SYSWM_KMSDRM) {
        if (m_DrmFd < 0) {
            // mustClose tells whether the descriptor has to be closed here. A borrowed one is
            // duplicated before it is kept, so the destructor can close m_DrmFd in either case.
            bool mustClose = false;
            int fd = StreamUtils::getDrmFdForWindow(window, &mustClose);
            if (fd < 0) {
                fd = StreamUtils::getDrmFd(true);
                mustClose = true;
                if (fd < 0) {
                    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to open DRM render node: %d", errno);
                    return nullptr;
                }
            }
            if (drmGetNodeTypeFromFd(fd) == DRM_NODE_RENDER) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "KMSDRM FD is already a render node. Using the SDL FD directly.");
                m_DrmFd = mustClose ? fd : fcntl(fd, F_DUPFD_CLOEXEC, 0);
            } else if (char* renderNode = drmGetRenderDeviceNameFromFd(fd)) {
                // The render node's path is already in hand, so the first descriptor has no
                // further use.
                if (mustClose) {
                    close(fd);
                }
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Opening render node for VAAPI: %s", renderNode);
                m_DrmFd = open(renderNode, O_RDWR | O_CLOEXEC);
                // libdrm allocates this string and leaves it to the caller to free.
                free(renderNode);
                if (m_DrmFd < 0) {
                    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to open render node: %d", errno);
                    return nullptr;
                }
            } else {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to get render node path. Using the SDL FD directly.");
                m_DrmFd = mustClose ? fd : fcntl(fd, F_DUPFD_CLOEXEC, 0);
            }
        }
        VADisplay display = vaGetDisplayDRM(m_DrmFd);
        if (display == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to open DRM display for VAAPI");
        }
        return display;
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unsupported VAAPI rendering subsystem: %d", info.subsystem);
    return nullptr;
}

// Uses the display already set, or opens one. After a failed vaInitialize the display is
// terminated and cleared, so that the next attempt gets a fresh one and the destructor does not
// terminate it again. VA_STATUS_ERROR_INVALID_DISPLAY is returned when none could be opened, and
// initialize then skips the fallback drivers.
VAStatus VAAPIRenderer::tryVaInitialize(SDL_Window* window, int* major, int* minor)
{
    auto* vaDevice = static_cast<AVVAAPIDeviceContext*>(reinterpret_cast<AVHWDeviceContext*>(m_HwContext->data)->hwctx);
    if (vaDevice->display == nullptr) {
        vaDevice->display = openDisplay(window);
        if (vaDevice->display == nullptr) {
            return VA_STATUS_ERROR_INVALID_DISPLAY;
        }
    }
    const VAStatus status = vaInitialize(vaDevice->display, major, minor);
    if (status != VA_STATUS_SUCCESS) {
        vaTerminate(vaDevice->display);
        vaDevice->display = nullptr;
    }
    return status;
}

// Names are tried in this order. Example: X11 on pass 0 gives iHD, i965, radeonsi; pass 1, or
// another window system, adds nvidia at the end.
std::vector<const char*> VAAPIRenderer::fallbackDriverNames(bool x11, int pass)
{
    std::vector<const char*> names { "iHD", "i965", "radeonsi" };
    // NVIDIA's wrapper is deprioritised on X11 in the first pass anyway.
    if (!(x11 && pass == 0)) {
        names.push_back("nvidia");
    }
    return names;
}

// Decides from its input alone, without driver calls or environment reads. The first refusal
// returns, so fields assigned further down keep their defaults. Refusals that are not final come
// just from the pass 0 checks, so a later pass can still accept the same driver.
VAAPIRenderer::VendorDecision VAAPIRenderer::judgeVendor(const VendorInput& in)
{
    VendorDecision decision;
    const std::string& vendor = in.vendor;
    if (in.preferVulkan && !in.explicitVaapi && containsIgnoringCase(vendor, "nvdec")) {
        decision.refusal = "Preferring native VDPAU/CUDA over the VAAPI NVDEC wrapper";
        decision.final = true;
        // Makes initialize log the refusal in place of the driver line, not after it.
        decision.beforeDriverLine = true;
        return decision;
    }
    decision.preferDirectRendering =
        !in.preferVulkan && (containsIgnoringCase(vendor, "AMD") || containsIgnoringCase(vendor, "Radeon"));
    if (contains(vendor, "Splitted-Desktop Systems VDPAU backend for VA-API")) {
        decision.refusal = "Avoiding VDPAU wrapper for VAAPI decoding";
        decision.final = true;
        return decision;
    }
    // Set on any pass, so a Gallium driver accepted on pass 1 still reports no RFI capabilities.
    decision.hasRfiLatencyBug = containsIgnoringCase(vendor, "Gallium") && !in.ignoreRfiLatencyBug;
    if (in.pass == 0 && !in.forceVaapi) {
        const bool tenBit = (in.videoFormat & VIDEO_FORMAT_GROUP_10BIT) != 0;
        // Example: with VA-API 1.x on Gallium, 8-bit video is refused on this pass and 10-bit
        // video is not. With IGNORE_RFI_LATENCY_BUG=1, major version 0 is the one remaining reason
        // here.
        if ((in.vaMajor == 0 || (decision.hasRfiLatencyBug && !tenBit)) && containsIgnoringCase(vendor, "Gallium")) {
            decision.refusal = "Deprioritizing VAAPI on Gallium driver. Set FORCE_VAAPI=1 to override.";
            return decision;
        }
        if (in.x11 && containsIgnoringCase(vendor, "VA-API NVDEC")) {
            decision.refusal = "Deprioritizing VAAPI for NVIDIA driver on X11/XWayland. Set FORCE_VAAPI=1 to override.";
            return decision;
        }
    }
    // This matters for an X11 window in a Wayland session, as directRenderingDecision turns down
    // other window systems anyway. Both matches here are case-sensitive, unlike most of those
    // above.
    decision.blacklistedForDirectRendering = in.runningWayland && contains(vendor, "iHD");
    decision.requiresExplicitPixelFormat = contains(vendor, "i965");
    return decision;
}

// Call it once per object, as it assigns m_HwContext and m_OverlayMutex without releasing earlier
// ones. After a false return the destructor releases whatever was acquired up to then.
bool VAAPIRenderer::initialize(PDECODER_PARAMETERS params)
{
    m_Window = params->window;
    m_VideoFormat = params->videoFormat;

    m_HwContext = av_hwdevice_ctx_alloc(AV_HWDEVICE_TYPE_VAAPI);
    if (m_HwContext == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to allocate VAAPI context");
        return false;
    }

    int major = 0;
    int minor = 0;
    VAStatus status = tryVaInitialize(params->window, &major, &minor);
    if (status != VA_STATUS_SUCCESS) {
        // A driver named in the environment is an explicit choice, so no other is tried in its
        // place.
        const QByteArray driverName = qgetenv("LIBVA_DRIVER_NAME");
        if (!driverName.isEmpty()) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Skipping VAAPI fallback driver names due to LIBVA_DRIVER_NAME");
        } else if (VA_CHECK_VERSION(1, 20, 0)) {
            // libva 2.20 and later try the candidate drivers themselves.
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Skipping VAAPI fallback driver names on libva 2.20+");
        } else if (status != VA_STATUS_ERROR_INVALID_DISPLAY) {
            // Named on the display itself rather than through LIBVA_DRIVER_NAME, which other
            // threads may read meanwhile.
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Trying fallback VAAPI driver names");
            auto* vaDevice =
                static_cast<AVVAAPIDeviceContext*>(reinterpret_cast<AVHWDeviceContext*>(m_HwContext->data)->hwctx);
            for (const char* name : fallbackDriverNames(m_WindowSystem == SDL_SYSWM_X11, m_DecoderSelectionPass)) {
                // Each name needs a new display, because the one from the failed attempt has been
                // terminated.
                vaDevice->display = openDisplay(params->window);
                if (vaDevice->display == nullptr) {
                    break;
                }
                // vaSetDriverName takes a pointer to non-const characters, so the literal is
                // copied into a writable string.
                std::string writableName = name;
                // If the name is refused, status keeps its earlier error and the loop goes on to
                // the next one.
                if (vaSetDriverName(vaDevice->display, writableName.data()) == VA_STATUS_SUCCESS) {
                    status = vaInitialize(vaDevice->display, &major, &minor);
                }
                if (status == VA_STATUS_SUCCESS) {
                    break;
                }
                vaTerminate(vaDevice->display);
                vaDevice->display = nullptr;
            }
        }
        if (status != VA_STATUS_SUCCESS) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to initialize VAAPI: %d", status);
            m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
            return false;
        }
    }

    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Initialized VAAPI %d.%d", major, minor);
    VADisplay display = vaDisplay();
    const char* vendorString = vaQueryVendorString(display);

    VendorInput input;
    // std::string must not be built from a null pointer, which the vendor query can return.
    input.vendor = vendorString != nullptr ? vendorString : "";
    input.pass = m_DecoderSelectionPass;
    input.videoFormat = m_VideoFormat;
    input.vaMajor = major;
    input.preferVulkan = LinuxVideoPolicy::preferVulkan();
    input.explicitVaapi = LinuxVideoPolicy::explicitVaapi();
    input.forceVaapi = envIsOne("FORCE_VAAPI");
    input.ignoreRfiLatencyBug = envIsOne("IGNORE_RFI_LATENCY_BUG");
    input.x11 = m_WindowSystem == SDL_SYSWM_X11;
    input.runningWayland = WMUtils::isRunningWayland();
    const VendorDecision decision = judgeVendor(input);
    if (decision.refusal && decision.beforeDriverLine) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", decision.refusal->c_str());
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Driver: %s", vendorString != nullptr ? vendorString : "<unknown>");
    if (decision.hasRfiLatencyBug) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "VAAPI driver is affected by RFI latency bug");
    }
    if (decision.refusal) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", decision.refusal->c_str());
        // Without final the failure reason is left as it was, so a refusal for this pass is not
        // reported as missing software support.
        if (decision.final) {
            m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        }
        return false;
    }
    m_PreferDirectRendering = decision.preferDirectRendering;
    m_HasRfiLatencyBug = decision.hasRfiLatencyBug;
    m_BlacklistedForDirectRendering = decision.blacklistedForDirectRendering;
    m_RequiresExplicitPixelFormat = decision.requiresExplicitPixelFormat;

    // FFmpeg queries the driver through the display here and fills driver_quirks, which
    // canExportSurfaceHandle reads later. It therefore has to follow a successful vaInitialize.
    const int err = av_hwdevice_ctx_init(m_HwContext);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to initialize VAAPI context: %d", err);
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    // Created before an overlay format is chosen, so a non-zero m_OverlayFormat.fourcc implies
    // that the mutex exists. notifyOverlayUpdated relies on that.
    m_OverlayMutex = SDL_CreateMutex();
    if (m_OverlayMutex == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to create overlay mutex");
        return false;
    }

    // The buffers get the driver's stated maximum, with a negative value taken as zero. The real
    // count is applied after the query and capped, so that resize cannot add blank formats.
    std::vector<VAImageFormat> formats(size_t(std::max(vaMaxNumSubpictureFormats(display), 0)));
    std::vector<unsigned int> flags(formats.size());
    unsigned int formatCount = 0;
    status = vaQuerySubpictureFormats(display, formats.data(), flags.data(), &formatCount);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaQuerySubpictureFormats() failed: %d", status);
        // Decoding works without overlays, so this is no failure. m_OverlayFormat stays unset, and
        // directRenderingDecision then picks indirect rendering unless direct is forced.
        return true;
    }
    formats.resize(std::min<size_t>(formatCount, formats.size()));
    if (const auto overlay = chooseOverlayFormat(formats)) {
        m_OverlayFormat = overlay->first;
        m_OverlaySdlPixelFormat = overlay->second;
        const uint32_t fourcc = m_OverlayFormat.fourcc;
        // A FourCC keeps its first character in the lowest byte, so the bytes are printed from low
        // to high.
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Selected overlay subpicture format: %c%c%c%c8888",
                    char(fourcc & 0xFF), char((fourcc >> 8) & 0xFF), char((fourcc >> 16) & 0xFF),
                    char((fourcc >> 24) & 0xFF));
    }
    return true;
}

// Takes the first 32-bit format with a known layout, in the driver's order. Example:
// VA_FOURCC_ARGB with VA_MSB_FIRST gives SDL_PIXELFORMAT_ARGB8888, and with the other byte order
// SDL_PIXELFORMAT_BGRA8888. nullopt leaves overlays off.
std::optional<std::pair<VAImageFormat, Uint32>> VAAPIRenderer::chooseOverlayFormat(const std::vector<VAImageFormat>& formats)
{
    struct Layout
    {
        uint32_t fourcc;
        Uint32 msbFirst; // the SDL format of the same name
        Uint32 lsbFirst; // the reversed name
    };
    const Layout layouts[] = {
        { VA_FOURCC_ARGB, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGRA8888 },
        { VA_FOURCC_ABGR, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888 },
        { VA_FOURCC_RGBA, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_ABGR8888 },
        { VA_FOURCC_BGRA, SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_ARGB8888 },
    };
    for (const VAImageFormat& format : formats) {
        if (format.depth != 32) {
            continue;
        }
        for (const Layout& layout : layouts) {
            if (format.fourcc == layout.fourcc) {
                return std::make_pair(format, format.byte_order == VA_MSB_FIRST ? layout.msbFirst : layout.lsbFirst);
            }
        }
    }
    return std::nullopt;
}

bool VAAPIRenderer::prepareDecoderContext(AVCodecContext* context, AVDictionary**)
{
    // The codec context gets a reference of its own, which FFmpeg drops together with the context,
    // so m_HwContext remains ours to release.
    context->hw_device_ctx = av_buffer_ref(m_HwContext);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using VAAPI accelerated renderer on %s", SDL_GetCurrentVideoDriver());
    return true;
}

// Once renderFrame has set this flag, nothing in the class's code here clears it.
bool VAAPIRenderer::hasRenderFailure() const
{
    return m_PresentationFailed;
}

// VAAPI_FORCE_DIRECT overrides the preference drawn from the driver, but the support check still
// has its say: after a direct presentation failure in this session the answer is false even then.
bool VAAPIRenderer::prefersDirectRendering()
{
    if (envIsOne("VAAPI_FORCE_DIRECT")) {
        return isDirectRenderingSupported();
    }
    if (!m_PreferDirectRendering || envIsOne("PREFER_VULKAN")) {
        return false;
    }
    return isDirectRenderingSupported();
}

bool VAAPIRenderer::needsTestFrame()
{
    return true;
}

// A driver with the latency bug offers no RFI at all. Otherwise it is offered for HEVC and AV1.
int VAAPIRenderer::getDecoderCapabilities()
{
    return m_HasRfiLatencyBug ? 0 : CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1;
}

// renderFrame does not rely on this value: it asks getFrameColorspace about each frame it
// presents.
int VAAPIRenderer::getDecoderColorspace()
{
    return STREAM_COLOR_SPACE_BT601;
}

// The first match wins, so the order is the precedence. An earlier presentation failure beats
// VAAPI_FORCE_DIRECT, which beats VAAPI_FORCE_INDIRECT; with both variables set to 1 the result is
// direct. nullopt means that these inputs leave the question open and the driver must be asked.
std::optional<std::pair<bool, const char*>> VAAPIRenderer::directRenderingDecision(const DirectInput& in)
{
    if (in.sessionDisabledDirect) {
        return std::make_pair(false, "Using indirect rendering after a direct VAAPI presentation failure");
    }
    if (in.forceDirect) {
        return std::make_pair(true, "Using direct rendering due to environment variable");
    }
    if (in.forceIndirect) {
        return std::make_pair(false, "Using indirect rendering due to environment variable");
    }
    if (!in.x11 || in.blacklisted) {
        return std::make_pair(false, "Using indirect rendering due to WM or blacklist");
    }
    if (in.videoFormat & VIDEO_FORMAT_GROUP_10BIT) {
        return std::make_pair(false, "Using indirect rendering for 10-bit video");
    }
    if (in.videoFormat & VIDEO_FORMAT_GROUP_444) {
        return std::make_pair(false, "Using indirect rendering for YUV 4:4:4 video");
    }
    // On the direct path overlays are drawn as subpictures, so without a format for them they
    // would not appear.
    if (!in.hasOverlayFormat) {
        return std::make_pair(false, "Using indirect rendering due to lack of overlay support");
    }
    return std::nullopt;
}

// Collects the inputs for directRenderingDecision and queries the driver when that gives no
// answer. The driver then has to offer VAEntrypointVideoProc.
bool VAAPIRenderer::isDirectRenderingSupported()
{
    IVideoSession* session = IVideoSession::get();
    DirectInput input;
    // Without a session there is no recorded failure, so direct rendering counts as not disabled.
    input.sessionDisabledDirect = session != nullptr && session->isVaapiDirectPresentationDisabled();
    input.forceDirect = envIsOne("VAAPI_FORCE_DIRECT");
    input.forceIndirect = envIsOne("VAAPI_FORCE_INDIRECT");
    input.x11 = m_WindowSystem == SDL_SYSWM_X11;
    input.blacklisted = m_BlacklistedForDirectRendering;
    input.videoFormat = m_VideoFormat;
    input.hasOverlayFormat = m_OverlayFormat.fourcc != 0;
    if (const auto decision = directRenderingDecision(input)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", decision->second);
        return decision->first;
    }

    VADisplay display = vaDisplay();
    std::vector<VAEntrypoint> entrypoints(size_t(std::max(vaMaxNumEntrypoints(display), 0)));
    int count = 0;
    // Video processing belongs to no codec profile, so its entry point is listed under
    // VAProfileNone.
    if (vaQueryConfigEntrypoints(display, VAProfileNone, entrypoints.data(), &count) == VA_STATUS_SUCCESS) {
        entrypoints.resize(std::min<size_t>(size_t(std::max(count, 0)), entrypoints.size()));
        if (std::find(entrypoints.begin(), entrypoints.end(), VAEntrypointVideoProc) != entrypoints.end()) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using direct rendering with VAEntrypointVideoProc");
            return true;
        }
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using indirect rendering due to lack of VAEntrypointVideoProc");
    return false;
}

bool VAAPIRenderer::notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info)
{
    return isAbsorbableWindowChange(info->stateChangeFlags);
}

// Each closed entry becomes -1, so a second call cannot close a number the process has since
// reused for something else. The limit of 4 is the size of the objects array. The counts and the
// layout stay readable.
void VAAPIRenderer::closePrimeDescriptor(VADRMPRIMESurfaceDescriptor* descriptor)
{
    for (uint32_t i = 0; i < descriptor->num_objects && i < 4; i++) {
        if (descriptor->objects[i].fd >= 0) {
            close(descriptor->objects[i].fd);
        }
        descriptor->objects[i].fd = -1;
    }
}

// Finds out by trial: creates a surface in the stream's format, exports it and destroys it again.
// Use the descriptor only after a true return, and then not for its file descriptors, which are
// closed by that time.
bool VAAPIRenderer::canExportSurfaceHandle(uint32_t layerFlag, VADRMPRIMESurfaceDescriptor* descriptor)
{
    IVideoSession* session = IVideoSession::get();
    // Refusing the export leaves direct rendering as the path to take. Once direct presentation
    // has failed, the variable is ignored here, or no path would be left.
    if (envIsOne("VAAPI_FORCE_DIRECT") && !(session != nullptr && session->isVaapiDirectPresentationDisabled())) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using direct rendering due to environment variable");
        return false;
    }

    auto* vaDevice = static_cast<AVVAAPIDeviceContext*>(reinterpret_cast<AVHWDeviceContext*>(m_HwContext->data)->hwctx);
    VASurfaceAttrib attributes[2] {};
    int attributeCount = 0;
    // FFmpeg sets this quirk for drivers that do not support the memory type attribute, so it is
    // not passed to them.
    if (!(vaDevice->driver_quirks & AV_VAAPI_DRIVER_QUIRK_ATTRIB_MEMTYPE)) {
        VASurfaceAttrib& memoryType = attributes[attributeCount++];
        memoryType.type = VASurfaceAttribMemoryType;
        memoryType.flags = VA_SURFACE_ATTRIB_SETTABLE;
        memoryType.value.type = VAGenericValueTypeInteger;
        memoryType.value.value.i = VA_SURFACE_ATTRIB_MEM_TYPE_VA;
    }
    // Takes the next free place, index 0 or 1, so attributeCount is right with none, one or both
    // attributes. 4:4:4 video is left out because neither P010 nor NV12 can hold it.
    if (m_RequiresExplicitPixelFormat && !(m_VideoFormat & VIDEO_FORMAT_GROUP_444)) {
        VASurfaceAttrib& pixelFormat = attributes[attributeCount++];
        pixelFormat.type = VASurfaceAttribPixelFormat;
        pixelFormat.flags = VA_SURFACE_ATTRIB_SETTABLE;
        pixelFormat.value.type = VAGenericValueTypeInteger;
        pixelFormat.value.value.i = (m_VideoFormat & VIDEO_FORMAT_GROUP_10BIT) ? VA_FOURCC_P010 : VA_FOURCC_NV12;
    }

    VASurfaceID surface;
    VAStatus status = vaCreateSurfaces(vaDevice->display, renderTargetFormat(m_VideoFormat), 1280, 720, &surface, 1,
                                       attributes, unsigned(attributeCount));
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaCreateSurfaces() failed: %d", status);
        return false;
    }
    status = vaExportSurfaceHandle(vaDevice->display, surface, VA_SURFACE_ATTRIB_MEM_TYPE_DRM_PRIME_2,
                                   VA_EXPORT_SURFACE_READ_ONLY | layerFlag, descriptor);
    // The exported file descriptors hold the memory by themselves, so the surface can go at once,
    // whether or not the export worked.
    vaDestroySurfaces(vaDevice->display, &surface, 1);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaExportSurfaceHandle() failed: %d", status);
        return false;
    }
    // The caller wants only the layout: formats, layers and modifiers.
    closePrimeDescriptor(descriptor);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "VAAPI driver supports exporting DRM PRIME surface handles with %s layers",
                layerFlag == VA_EXPORT_SURFACE_COMPOSED_LAYERS ? "composed" : "separate");
    return true;
}

// With VAAPI_EGL_SEPARATE_LAYERS=1 composed support does not count, in line with the choice
// initializeEGL makes. Otherwise either form will do, and the separate one is tried after the
// composed one fails.
bool VAAPIRenderer::canExportEGL()
{
    VADRMPRIMESurfaceDescriptor descriptor {};
    if (envIsOne("VAAPI_EGL_SEPARATE_LAYERS")) {
        return canExportSurfaceHandle(VA_EXPORT_SURFACE_SEPARATE_LAYERS, &descriptor);
    }
    return canExportSurfaceHandle(VA_EXPORT_SURFACE_COMPOSED_LAYERS, &descriptor) ||
           canExportSurfaceHandle(VA_EXPORT_SURFACE_SEPARATE_LAYERS, &descriptor);
}

// Asks for composed layers alone, because that is the form mapDrmPrimeFrame exports.
bool VAAPIRenderer::canExportDrmPrime()
{
    VADRMPRIMESurfaceDescriptor descriptor {};
    return canExportSurfaceHandle(VA_EXPORT_SURFACE_COMPOSED_LAYERS, &descriptor);
}

// Answers AV_PIX_FMT_NONE until initializeEGL has chosen an export type. A composed export is
// passed on as DRM_PRIME, while separate layers are presented as the planes of NV12, or of P010
// for 10-bit video.
enum AVPixelFormat VAAPIRenderer::getEGLImagePixelFormat()
{
    switch (m_EglExportType) {
    case EglExportType::Separate:
        return (m_VideoFormat & VIDEO_FORMAT_GROUP_10BIT) ? AV_PIX_FMT_P010LE : AV_PIX_FMT_NV12;
    case EglExportType::Composed:
        return AV_PIX_FMT_DRM_PRIME;
    case EglExportType::Unknown:
        break;
    }
    return AV_PIX_FMT_NONE;
}

// Sets up GPU fences, then chooses between composed and separate layers. Composed needs three
// things: the driver exports it, EGL imports its format, and EGL imports that format with its
// modifier. If one is missing, separate layers are used, and the method fails if the driver cannot
// export those either.
bool VAAPIRenderer::initializeEGL(EGLDisplay display, const EGLExtensions& extensions)
{
    if (!m_EglImageFactory.initializeEGL(display, extensions)) {
        return false;
    }

    // Fences are on unless the variable is 0. One extension turns a sync file into an EGL sync,
    // the other lets the GPU wait on it, so both are needed.
    m_EglGpuSyncEnabled = qgetenv("VAAPI_EGL_GPU_SYNC") != "0" &&
                          extensions.isSupported(QStringLiteral("EGL_ANDROID_native_fence_sync")) &&
                          extensions.isSupported(QStringLiteral("EGL_KHR_wait_sync"));
    if (m_EglGpuSyncEnabled) {
        m_eglCreateSyncKHR = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
        m_eglDestroySyncKHR = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
        m_eglWaitSyncKHR = reinterpret_cast<PFNEGLWAITSYNCKHRPROC>(eglGetProcAddress("eglWaitSyncKHR"));
        // One entry point that fails to resolve is enough to go back to vaSyncSurface.
        m_EglGpuSyncEnabled = m_eglCreateSyncKHR != nullptr && m_eglDestroySyncKHR != nullptr && m_eglWaitSyncKHR != nullptr;
    }

    VADRMPRIMESurfaceDescriptor descriptor {};
    if (envIsOne("VAAPI_EGL_SEPARATE_LAYERS")) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Exporting separate layers due to environment variable override");
    } else if (!canExportSurfaceHandle(VA_EXPORT_SURFACE_COMPOSED_LAYERS, &descriptor)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Exporting separate layers due to lack of support for VA_EXPORT_SURFACE_COMPOSED_LAYERS");
    } else {
        // A composed export has a single layer, so its format is in layer 0. The modifier is a
        // property of the memory object and not of the layer.
        const EGLint format = EGLint(descriptor.layers[0].drm_format);
        const uint64_t modifier = descriptor.objects[0].drm_format_modifier;
        if (!m_EglImageFactory.supportsImportingFormat(display, format)) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Exporting separate layers due to lack of support for importing format: %08x", unsigned(format));
        } else if (!m_EglImageFactory.supportsImportingModifier(display, format, modifier)) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Exporting separate layers due to lack of support for importing format and modifier: %08x %016lx",
                        unsigned(format), static_cast<unsigned long>(modifier));
        } else {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Exporting composed layers with format and modifier: %08x %016lx",
                        unsigned(format), static_cast<unsigned long>(modifier));
            m_EglExportType = EglExportType::Composed;
            return true;
        }
    }

    m_EglExportType = EglExportType::Separate;
    // Cleared so that nothing from the composed attempt is mistaken for the separate layout.
    descriptor = {};
    if (!canExportSurfaceHandle(VA_EXPORT_SURFACE_SEPARATE_LAYERS, &descriptor)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Exporting separate layers is not supported by the VAAPI driver");
        return false;
    }
    // An import that looks unsupported brings a warning and no failure, as there is no further
    // layout to fall back to.
    for (uint32_t i = 0; i < descriptor.num_layers && i < 4; i++) {
        const EGLint format = EGLint(descriptor.layers[i].drm_format);
        // A layer names its memory by index, since layers can share an object. Example: NV12 with
        // both planes in one object gives index 0 for both layers, and so the same modifier.
        const uint64_t modifier = descriptor.objects[descriptor.layers[i].object_index[0]].drm_format_modifier;
        if (!m_EglImageFactory.supportsImportingFormat(display, format)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "EGL implementation lacks support for importing format: %08x",
                        unsigned(format));
        } else if (!m_EglImageFactory.supportsImportingModifier(display, format, modifier)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "EGL implementation lacks support for importing format and modifier: %08x %016lx",
                        unsigned(format), static_cast<unsigned long>(modifier));
        }
    }
    return true;
}

// Puts a GPU wait in place of the CPU wait in vaSyncSurface: it takes a fence from each exported
// DMA-BUF and queues an EGL wait on it. m_PrimeDescriptor must hold the export of this very
// surface. After false the caller has to wait on the CPU. A failed fence export or EGL call also
// turns fences off for later frames, whereas an unexpected surface status or a poll error affects
// just this one.
bool VAAPIRenderer::tryGpuSurfaceWait(EGLDisplay eglDisplay, VADisplay vaDisplay, VASurfaceID surface)
{
    const uint32_t objectCount = m_PrimeDescriptor.num_objects;
    // The wait is queued in the current EGL context, so one must be current on this display. The
    // limit of 4 matches the arrays below.
    if (!m_EglGpuSyncEnabled || objectCount < 1 || objectCount > 4 || eglGetCurrentDisplay() != eglDisplay ||
        eglGetCurrentContext() == EGL_NO_CONTEXT) {
        return false;
    }

    // -1 and EGL_NO_SYNC_KHR mark what is not held, so the cleanup at the end is right from
    // whichever point a step fails.
    int syncFiles[4] = { -1, -1, -1, -1 };
    EGLSyncKHR syncs[4] = { EGL_NO_SYNC_KHR, EGL_NO_SYNC_KHR, EGL_NO_SYNC_KHR, EGL_NO_SYNC_KHR };
    bool ok = true;
    for (uint32_t i = 0; i < objectCount && ok; i++) {
        dma_buf_export_sync_file request {};
        // A reader has to wait for pending writes, and this flag asks for the fences of those.
        request.flags = DMA_BUF_SYNC_READ;
        request.fd = -1;
        if (ioctl(m_PrimeDescriptor.objects[i].fd, DMA_BUF_IOCTL_EXPORT_SYNC_FILE, &request) != 0 || request.fd < 0) {
            m_EglGpuSyncEnabled = false;
            ok = false;
            break;
        }
        syncFiles[i] = request.fd;
    }

    VASurfaceStatus status = VASurfaceReady;
    // A surface that is neither ready nor rendering, or whose status cannot be read, is left to
    // the CPU wait.
    if (ok && (vaQuerySurfaceStatus(vaDisplay, surface, &status) != VA_STATUS_SUCCESS ||
               (status != VASurfaceReady && status != VASurfaceRendering))) {
        ok = false;
    }
    if (ok) {
        pollfd polls[4] {};
        for (uint32_t i = 0; i < objectCount; i++) {
            polls[i].fd = syncFiles[i];
            polls[i].events = POLLIN;
        }
        // The zero timeout samples the fences without blocking; a finished one reports POLLIN.
        // Example: with two objects and one still busy, poll returns 1, allSignalled is false and
        // the GPU wait goes ahead.
        const int ready = poll(polls, objectCount, 0);
        bool allSignalled = ready == int(objectCount);
        for (uint32_t i = 0; i < objectCount && ready >= 0; i++) {
            if (polls[i].revents & (POLLERR | POLLHUP | POLLNVAL)) {
                ok = false;
            }
            if (!(polls[i].revents & POLLIN)) {
                allSignalled = false;
            }
        }
        if (ready < 0) {
            // If a driver attaches no decode fence to the buffer, the exported files count as
            // signalled at once. Waiting on those would let an unfinished picture be drawn, hence
            // the second query.
            ok = false;
        } else if (ok && status == VASurfaceRendering && allSignalled) {
            // The fences are done although the driver still says rendering: it must say ready now.
            ok = vaQuerySurfaceStatus(vaDisplay, surface, &status) == VA_STATUS_SUCCESS && status == VASurfaceReady;
        }
    }
    for (uint32_t i = 0; i < objectCount && ok; i++) {
        const EGLint attributes[] = { EGL_SYNC_NATIVE_FENCE_FD_ANDROID, syncFiles[i], EGL_NONE };
        syncs[i] = m_eglCreateSyncKHR(eglDisplay, EGL_SYNC_NATIVE_FENCE_ANDROID, attributes);
        if (syncs[i] == EGL_NO_SYNC_KHR) {
            m_EglGpuSyncEnabled = false;
            ok = false;
            break;
        }
        // The sync object owns the file now.
        syncFiles[i] = -1;
        // Returns at once: the GPU does the waiting, before it runs the commands that follow in
        // this context.
        if (!m_eglWaitSyncKHR(eglDisplay, syncs[i], 0)) {
            m_EglGpuSyncEnabled = false;
            ok = false;
        }
    }
    // Runs after success as well as failure. EGL puts off the deletion of a sync until waits on it
    // are done, so the queued waits survive this. Files that no sync took over are closed here.
    for (uint32_t i = 0; i < objectCount; i++) {
        if (syncs[i] != EGL_NO_SYNC_KHR) {
            m_eglDestroySyncKHR(eglDisplay, syncs[i]);
        }
        if (syncFiles[i] >= 0) {
            close(syncFiles[i]);
        }
    }
    // This runs for each EGL export, so each of the two messages is logged once per object.
    if (ok && !m_EglGpuSyncLogged) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using GPU-side DMA-BUF fences for VAAPI/EGL synchronization");
        m_EglGpuSyncLogged = true;
    }
    if (!ok && !m_EglGpuSyncFallbackLogged) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "VAAPI/EGL GPU fence unavailable; retaining CPU surface synchronization");
        m_EglGpuSyncFallbackLogged = true;
    }
    return ok;
}

// After true the surface can be drawn from: either the GPU has been told to wait for it, or the
// CPU has already done so.
bool VAAPIRenderer::waitForEGLSurface(EGLDisplay eglDisplay, VADisplay vaDisplay, VASurfaceID surface)
{
    if (tryGpuSurfaceWait(eglDisplay, vaDisplay, surface)) {
        return true;
    }
    const VAStatus status = vaSyncSurface(vaDisplay, surface);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaSyncSurface() failed: %d", status);
        return false;
    }
    return true;
}

// Exports the surface, settles its synchronization and has the factory make images from it; a
// negative result means failure. After success the file descriptors stay open in
// m_PrimeDescriptor, which holds one export at a time, so call freeEGLImages before exporting the
// next frame.
ssize_t VAAPIRenderer::exportEGLImages(AVFrame* frame, EGLDisplay display, EGLImage images[EGL_MAX_PLANES])
{
    if (m_EglExportType == EglExportType::Unknown) {
        return -1;
    }
    // In a VAAPI frame data[3] carries the surface id itself and not a pointer to pixels.
    const auto surface = VASurfaceID(uintptr_t(frame->data[3]));
    auto* framesContext = reinterpret_cast<AVHWFramesContext*>(frame->hw_frames_ctx->data);
    VADisplay vaDisplay = static_cast<AVVAAPIDeviceContext*>(framesContext->device_ctx->hwctx)->display;
    const uint32_t layers = m_EglExportType == EglExportType::Composed ? VA_EXPORT_SURFACE_COMPOSED_LAYERS
                                                                       : VA_EXPORT_SURFACE_SEPARATE_LAYERS;
    const VAStatus status = vaExportSurfaceHandle(vaDisplay, surface, VA_SURFACE_ATTRIB_MEM_TYPE_DRM_PRIME_2,
                                                  VA_EXPORT_SURFACE_READ_ONLY | layers, &m_PrimeDescriptor);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaExportSurfaceHandle failed: %d", status);
        return -1;
    }
    ssize_t count = -1;
    // The fences are taken from m_PrimeDescriptor, so the export has to come before the wait.
    if (waitForEGLSurface(display, vaDisplay, surface)) {
        count = m_EglImageFactory.exportVAImages(frame, &m_PrimeDescriptor, display, images);
    }
    // A failed export closes its own file descriptors, so nothing of it is left for freeEGLImages.
    if (count < 0) {
        closePrimeDescriptor(&m_PrimeDescriptor);
        m_PrimeDescriptor.num_objects = 0;
        m_PrimeDescriptor.num_layers = 0;
    }
    return count;
}

// The images go first, then the file descriptors they were made from. Zero counts mark
// m_PrimeDescriptor as empty, which also makes tryGpuSurfaceWait refuse it.
void VAAPIRenderer::freeEGLImages(EGLDisplay display, EGLImage images[EGL_MAX_PLANES])
{
    m_EglImageFactory.freeEGLImages(display, images);
    closePrimeDescriptor(&m_PrimeDescriptor);
    m_PrimeDescriptor.num_objects = 0;
    m_PrimeDescriptor.num_layers = 0;
}

// Exports the surface as composed layers and copies the description into FFmpeg's structure. After
// true the file descriptors belong to drmDescriptor and are closed by unmapDrmPrimeFrame; after
// false none stays open.
bool VAAPIRenderer::mapDrmPrimeFrame(AVFrame* frame, AVDRMFrameDescriptor* drmDescriptor)
{
    const auto surface = VASurfaceID(uintptr_t(frame->data[3]));
    auto* framesContext = reinterpret_cast<AVHWFramesContext*>(frame->hw_frames_ctx->data);
    VADisplay vaDisplay = static_cast<AVVAAPIDeviceContext*>(framesContext->device_ctx->hwctx)->display;
    VADRMPRIMESurfaceDescriptor descriptor {};
    VAStatus status = vaExportSurfaceHandle(vaDisplay, surface, VA_SURFACE_ATTRIB_MEM_TYPE_DRM_PRIME_2,
                                            VA_EXPORT_SURFACE_READ_ONLY | VA_EXPORT_SURFACE_COMPOSED_LAYERS, &descriptor);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaExportSurfaceHandle() failed: %d", status);
        return false;
    }
    // No fence goes along with the descriptor, so decoding must be finished before it is handed
    // out.
    status = vaSyncSurface(vaDisplay, surface);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaSyncSurface() failed: %d", status);
        closePrimeDescriptor(&descriptor);
        return false;
    }
    // The counts of objects, layers and planes are capped at the size of FFmpeg's arrays.
    drmDescriptor->nb_objects = int(std::min<uint32_t>(descriptor.num_objects, AV_DRM_MAX_PLANES));
    for (int i = 0; i < drmDescriptor->nb_objects; i++) {
        drmDescriptor->objects[i].fd = descriptor.objects[i].fd;
        drmDescriptor->objects[i].size = descriptor.objects[i].size;
        drmDescriptor->objects[i].format_modifier = descriptor.objects[i].drm_format_modifier;
    }
    drmDescriptor->nb_layers = int(std::min<uint32_t>(descriptor.num_layers, AV_DRM_MAX_PLANES));
    for (int i = 0; i < drmDescriptor->nb_layers; i++) {
        AVDRMLayerDescriptor& layer = drmDescriptor->layers[i];
        layer.format = descriptor.layers[i].drm_format;
        layer.nb_planes = int(std::min<uint32_t>(descriptor.layers[i].num_planes, AV_DRM_MAX_PLANES));
        for (int j = 0; j < layer.nb_planes; j++) {
            // The objects were copied in the same order above, so the index carries over
            // unchanged.
            layer.planes[j].object_index = int(descriptor.layers[i].object_index[j]);
            layer.planes[j].offset = ptrdiff_t(descriptor.layers[i].offset[j]);
            layer.planes[j].pitch = ptrdiff_t(descriptor.layers[i].pitch[j]);
        }
    }
    return true;
}

// Call it once for each successful mapping, because the closed numbers stay in the descriptor. The
// surface itself still belongs to the frame.
void VAAPIRenderer::unmapDrmPrimeFrame(AVDRMFrameDescriptor* drmDescriptor)
{
    for (int i = 0; i < drmDescriptor->nb_objects; i++) {
        close(drmDescriptor->objects[i].fd);
    }
}

SDL_Rect VAAPIRenderer::overlayPlacement(Overlay::OverlayType type, int width, int height, int windowWidth)
{
    if (type == Overlay::OverlayUsage) {
        // Fixed against the window width of this update.
        SDL_Rect rect = OverlayGeometry::cornerRect(type, width, height, windowWidth, 0);
        // renderFrame reads a negative x as counted from the right edge, so an overlay wider than
        // the window is held at 0. Example: -40 in a window 800 wide would otherwise turn into
        // 760.
        rect.x = std::max(rect.x, 0);
        return rect;
    }
    // Placed against an empty area, right and bottom corners come out negative: counted from
    // those edges when the frame is presented.
    return OverlayGeometry::cornerRect(type, width, height, 0, 0);
}

// Replaces or hides one overlay. The old one is taken out and destroyed, then the new one is built
// without the lock and stored when complete, so renderFrame may miss it for a frame but does not
// see it half built. If a step fails, the slot stays empty until a later update.
void VAAPIRenderer::notifyOverlayUpdated(Overlay::OverlayType type)
{
    IVideoSession* session = IVideoSession::get();
    if (m_OverlayFormat.fourcc == 0 || session == nullptr) {
        return;
    }
    Overlay::OverlayManager& overlays = session->getOverlayManager();
    SDL_Surface* surface = overlays.getUpdatedOverlaySurface(type);
    const bool enabled = overlays.isOverlayEnabled(type);
    // Enabled but with no new picture: the overlay already in the slot stays.
    if (surface == nullptr && enabled) {
        return;
    }

    SDL_LockMutex(m_OverlayMutex);
    // If renderFrame has the entry on loan, take returns an empty one. The raised change count
    // then makes giveBack fail, and renderFrame destroys the lent entry itself.
    OverlaySlots::Entry old = m_OverlaySlots.take(type);
    SDL_UnlockMutex(m_OverlayMutex);
    // The entry has left the slot and no one else can reach it, so the lock is not needed here.
    destroyOverlay(old);

    if (!enabled) {
        // SDL_FreeSurface accepts null, so hiding works with or without a new picture.
        SDL_FreeSurface(surface);
        return;
    }

    VADisplay display = vaDisplay();
    VAImage image {};
    // surface cannot be null here: null with the overlay enabled returned early, and so did a
    // disabled overlay.
    VAStatus status = vaCreateImage(display, &m_OverlayFormat, surface->w, surface->h, &image);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaCreateImage() failed: %d", status);
        SDL_FreeSurface(surface);
        return;
    }
    void* pixels = nullptr;
    status = vaMapBuffer(display, image.buf, &pixels);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaMapBuffer() failed: %d", status);
        SDL_FreeSurface(surface);
        vaDestroyImage(display, image.image_id);
        return;
    }
    // The driver chooses the start offset and the row pitch of the image, so rows are written to
    // its layout and not to the surface's own pitch.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      m_OverlaySdlPixelFormat, static_cast<uint8_t*>(pixels) + image.offsets[0], int(image.pitches[0]));
    // The mapping has to end before the driver uses the image for a subpicture.
    status = vaUnmapBuffer(display, image.buf);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaUnmapBuffer() failed: %d", status);
        SDL_FreeSurface(surface);
        vaDestroyImage(display, image.image_id);
        return;
    }

    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    const SDL_Rect rect = overlayPlacement(type, surface->w, surface->h, windowWidth);
    SDL_FreeSurface(surface);

    VASubpictureID subpicture;
    status = vaCreateSubpicture(display, image.image_id, &subpicture);
    if (status != VA_STATUS_SUCCESS) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaCreateSubpicture() failed: %d", status);
        vaDestroyImage(display, image.image_id);
        return;
    }

    SDL_LockMutex(m_OverlayMutex);
    // From here the slot owns the image and the subpicture. Until now each failure path had to
    // destroy the image itself.
    m_OverlaySlots.store(type, OverlaySlots::Entry { image, subpicture, rect });
    SDL_UnlockMutex(m_OverlayMutex);
}

// Works in three steps: associate the overlays with this surface, put the surface into the window,
// detach the overlays. The lock is held in the first and last step but not during vaPutSurface, so
// an overlay update need not wait for the presentation. Lending the entries covers that gap.
void VAAPIRenderer::renderFrame(AVFrame* frame)
{
    // After a failed put, later frames are dropped, so the reset event is not pushed again for
    // each of them.
    if (m_PresentationFailed) {
        return;
    }
    auto surface = VASurfaceID(uintptr_t(frame->data[3]));
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    SDL_Rect src { 0, 0, frame->width, frame->height };
    SDL_Rect dst { 0, 0, windowWidth, windowHeight };
    StreamUtils::scaleSourceToDestinationSurface(&src, &dst);
    if (m_WindowSystem != SDL_SYSWM_X11) {
        return;
    }

    unsigned int flags = 0;
    switch (getFrameColorspace(frame)) {
    case STREAM_COLOR_SPACE_BT601:
        flags = VA_SRC_BT601;
        break;
    case STREAM_COLOR_SPACE_BT709:
        flags = VA_SRC_BT709;
        break;
    // Other colorspaces leave flags at 0, which names no colour standard to the driver.
    default:
        break;
    }

    VADisplay display = vaDisplay();
    OverlaySlots::Lent attached[Overlay::OverlayMax];
    // attached[i] has meaning only where this is true. Overlays that are clipped away or that the
    // driver refuses stay in their slots for the next frame.
    bool isAttached[Overlay::OverlayMax] = {};
    SDL_LockMutex(m_OverlayMutex);
    for (int i = 0; i < Overlay::OverlayMax; i++) {
        // The lock is held from here until lend, so the entry cannot be taken and destroyed while
        // it is being associated.
        const OverlaySlots::Entry* entry = m_OverlaySlots.find(i);
        if (entry == nullptr) {
            continue;
        }
        SDL_Rect rect = entry->rect;
        // Example: x = -300 in a window 1920 wide becomes 1620. This is worked out for each frame,
        // so such an overlay follows the edge when the window is resized.
        if (rect.x < 0) {
            rect.x += windowWidth;
        }
        if (rect.y < 0) {
            rect.y += windowHeight;
        }
        // An overlay larger than the window would need a negative position, which VA-API refuses.
        const std::optional<OverlayGeometry::Clip> clip = OverlayGeometry::clipToArea(rect, windowWidth, windowHeight);
        if (!clip) {
            continue;
        }
        const VAStatus status = vaAssociateSubpicture(
            display, entry->subpicture, &surface, 1, int16_t(clip->source.x), int16_t(clip->source.y),
            uint16_t(clip->source.w), uint16_t(clip->source.h), int16_t(clip->destination.x),
            int16_t(clip->destination.y), uint16_t(clip->destination.w), uint16_t(clip->destination.h), 0);
        if (status != VA_STATUS_SUCCESS) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaAssociateSubpicture() failed: %d", status);
            continue;
        }
        // Taken out for the presentation, so that an update meanwhile cannot destroy them.
        attached[i] = m_OverlaySlots.lend(i);
        isAttached[i] = true;
    }
    SDL_UnlockMutex(m_OverlayMutex);

    // The result is kept and acted on at the end, because the overlays must be detached and
    // returned whether or not the put worked.
    const VAStatus putStatus = vaPutSurface(display, surface, m_XWindow, 0, 0, uint16_t(frame->width),
                                            uint16_t(frame->height), int16_t(dst.x), int16_t(dst.y), uint16_t(dst.w),
                                            uint16_t(dst.h), nullptr, 0, flags);

    SDL_LockMutex(m_OverlayMutex);
    for (int i = 0; i < Overlay::OverlayMax; i++) {
        if (!isAttached[i]) {
            continue;
        }
        // An association lasts until it is removed, and the decoder uses its surfaces again, so a
        // leftover one would show up on a later frame. It also has to end before the entry is
        // destroyed.
        const VAStatus status = vaDeassociateSubpicture(display, attached[i].entry.subpicture, &surface, 1);
        if (status != VA_STATUS_SUCCESS) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "vaDeassociateSubpicture() failed: %d", status);
        }
        // Hidden or replaced meanwhile: this one is stale.
        if (!m_OverlaySlots.giveBack(i, attached[i])) {
            destroyOverlay(attached[i].entry);
        }
    }
    SDL_UnlockMutex(m_OverlayMutex);

    if (putStatus != VA_STATUS_SUCCESS) {
        m_PresentationFailed = true;
        // Recorded in the session, so directRenderingDecision refuses direct rendering from now
        // on, even with VAAPI_FORCE_DIRECT=1, and canExportSurfaceHandle stops honouring that
        // variable.
        if (IVideoSession* session = IVideoSession::get()) {
            session->disableVaapiDirectPresentation();
        }
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "Direct VAAPI presentation failed: %s (%d); switching to indirect rendering for this stream",
                     vaErrorStr(putStatus), putStatus);
        // The change is requested through SDL's event queue, so the renderer is not torn down from
        // inside its own renderFrame.
        SDL_Event event {};
        event.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&event);
    }
}
