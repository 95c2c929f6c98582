/*
 * Shows decoded video on a display plane through DRM, or hands DRM PRIME frames to an EGL frontend
 * as images. initialize opens the device, makes FFmpeg's hardware context and follows connector,
 * encoder and CRTC to a fitting plane. prepareToRender must run before renderFrame, as it sets the
 * output rectangle. A frame becomes a framebuffer in addFbForFrame, straight from its descriptor,
 * through the backend's export, or by a copy into one of two dumb buffers; renderFrame then puts
 * it on the plane and drops the previous one. The property handles found at start serve the colour
 * and HDR settings until the destructor.
 */
#include "drmrenderer.h"

#include "streaming/streamutils.h"
#include "streaming/video/videosession.h"

#include <QByteArray>

#include <drm_fourcc.h>

#include <fcntl.h>
#include <linux/dma-buf.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern "C" {
#include <libavutil/hwcontext_drm.h>
#include <libavutil/pixdesc.h>
}

namespace {

// Not yet in this libdrm's header.
constexpr uint32_t k_FourccNV30 = fourcc_code('N', 'V', '3', '0');
constexpr uint32_t k_FourccNA12 = fourcc_code('N', 'A', '1', '2');

// The packed 4:4:4 formats behind XYUV and Y410 are not in libavutil before 58; plane formats
// are judged by depth and subsampling alone, which these planar formats share with them.
#if LIBAVUTIL_VERSION_MAJOR >= 58
constexpr enum AVPixelFormat k_LayoutXYUV = AV_PIX_FMT_VUYX;
constexpr enum AVPixelFormat k_LayoutY410 = AV_PIX_FMT_XV30LE;
#else
constexpr enum AVPixelFormat k_LayoutXYUV = AV_PIX_FMT_YUV444P;
constexpr enum AVPixelFormat k_LayoutY410 = AV_PIX_FMT_YUV444P10LE;
#endif

// The two tables use this pairing in opposite directions: k_PlaneFormats is searched by fourcc,
// k_SoftwareFormats by pixel format.
struct FourccFormat
{
    uint32_t fourcc;
    enum AVPixelFormat format;
};

// Plane formats and the pixel format whose layout tells their depth and subsampling.
const FourccFormat k_PlaneFormats[] = {
    { DRM_FORMAT_NV12, AV_PIX_FMT_NV12 },
    { DRM_FORMAT_NV21, AV_PIX_FMT_NV21 },
    { DRM_FORMAT_P010, AV_PIX_FMT_P010LE },
    { DRM_FORMAT_YUV420, AV_PIX_FMT_YUV420P },
    { DRM_FORMAT_NV24, AV_PIX_FMT_NV24 },
    { DRM_FORMAT_NV42, AV_PIX_FMT_NV42 },
    { DRM_FORMAT_YUV444, AV_PIX_FMT_YUV444P },
    { DRM_FORMAT_Q410, AV_PIX_FMT_YUV444P10LE },
    { DRM_FORMAT_XYUV8888, k_LayoutXYUV },
    { DRM_FORMAT_Y410, k_LayoutY410 },
    { k_FourccNA12, AV_PIX_FMT_P010LE },
    { DRM_FORMAT_NV15, AV_PIX_FMT_P010LE },
    { DRM_FORMAT_P030, AV_PIX_FMT_P010LE },
    { k_FourccNV30, AV_PIX_FMT_P410LE },
};

// Software frame formats and the fourcc they are mapped into.
const FourccFormat k_SoftwareFormats[] = {
    { DRM_FORMAT_NV12, AV_PIX_FMT_NV12 },
    { DRM_FORMAT_NV21, AV_PIX_FMT_NV21 },
    { DRM_FORMAT_P010, AV_PIX_FMT_P010LE },
    { DRM_FORMAT_YUV420, AV_PIX_FMT_YUV420P },
    { DRM_FORMAT_YUV420, AV_PIX_FMT_YUVJ420P },
    { DRM_FORMAT_NV24, AV_PIX_FMT_NV24 },
    { DRM_FORMAT_NV42, AV_PIX_FMT_NV42 },
    { DRM_FORMAT_YUV444, AV_PIX_FMT_YUV444P },
    { DRM_FORMAT_YUV444, AV_PIX_FMT_YUVJ444P },
    { DRM_FORMAT_Q410, AV_PIX_FMT_YUV444P10LE },
#if LIBAVUTIL_VERSION_MAJOR >= 58
    { DRM_FORMAT_XYUV8888, AV_PIX_FMT_VUYX },
    { DRM_FORMAT_Y410, AV_PIX_FMT_XV30LE },
#endif
};

// These are 64 bits wide because DRM reports property values that way, and they are compared with
// the plane's "type" value.
constexpr uint64_t k_PlaneTypeOverlay = DRM_PLANE_TYPE_OVERLAY;
constexpr uint64_t k_PlaneTypePrimary = DRM_PLANE_TYPE_PRIMARY;
// setHdrMode writes this number straight to the connector's "Colorspace" property, unlike the
// plane's colour properties, whose values are looked up by name.
constexpr uint64_t k_ColorspaceBt2020Rgb = 9;

// For an unknown fourcc the result has no descriptor in libavutil, so drmFormatMatchesVideoFormat
// rejects that format.
enum AVPixelFormat planeFormatLayout(uint32_t fourcc)
{
    for (const FourccFormat& entry : k_PlaneFormats) {
        if (entry.fourcc == fourcc) {
            return entry.format;
        }
    }
    return AV_PIX_FMT_NONE;
}

// An unset variable reads as a null string, which fails to parse just like text that is not a
// number, so both give nullopt. The number must be decimal.
std::optional<uint64_t> uint64Env(const char* name)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? std::optional<uint64_t>(value) : std::nullopt;
}

} // namespace

// The backend is borrowed and not deleted here. Whether it can export DRM PRIME frames is asked
// once, at this point, so its answer must be settled before this object is made.
DrmRenderer::DrmRenderer(enum AVHWDeviceType hwDeviceType, IFFmpegRenderer* backendRenderer)
    : IFFmpegRenderer(RendererType::DRM)
    , m_BackendRenderer(backendRenderer)
    , m_DrmPrimeBackend(backendRenderer != nullptr && backendRenderer->canExportDrmPrime())
    , m_HwDeviceType(hwDeviceType)
    , m_SwFrameMapper(this)
    , m_EglImageFactory(this)
{
}

// Whatever was made through m_DrmFd is released while the descriptor is still open; closing it
// comes last.
DrmRenderer::~DrmRenderer()
{
    // This has to be first: it uses the connector properties and the descriptor that are released
    // below, and takes the display out of HDR.
    setHdrMode(false);
    for (DumbBuffer& buffer : m_SwFrame) {
        destroyDumbBuffer(buffer);
    }
    if (m_CurrentFbId != 0) {
        drmModeRmFB(m_DrmFd, m_CurrentFbId);
    }
    if (m_HdrOutputMetadataBlobId != 0) {
        drmModeDestroyPropertyBlob(m_DrmFd, m_HdrOutputMetadataBlobId);
    }
    drmModeFreeProperty(m_ColorEncodingProp);
    drmModeFreeProperty(m_ColorRangeProp);
    drmModeFreeProperty(m_HdrOutputMetadataProp);
    drmModeFreeProperty(m_ColorspaceProp);
    drmModeFreePlane(m_Plane);
    drmFreeVersion(m_Version);
    // The DRM context made in initialize borrows m_DrmFd and has no free callback, so releasing it
    // does not close the descriptor.
    av_buffer_unref(&m_HwContext);
    // Closing may hand DRM master back to the interface.
    if (m_MustCloseDrmFd && m_DrmFd >= 0) {
        // A descriptor shared with SDL does not get here, since m_MustCloseDrmFd stays false for
        // it.
        close(m_DrmFd);
    }
}

// Each part is released if present and then set back to its empty value. A buffer that
// prepareDumbBuffer left half built can therefore be passed in, and a second call does nothing.
void DrmRenderer::destroyDumbBuffer(DumbBuffer& buffer)
{
    if (buffer.primeFd >= 0) {
        close(buffer.primeFd);
        buffer.primeFd = -1;
    }
    if (buffer.mapping != nullptr) {
        munmap(buffer.mapping, size_t(buffer.size));
        buffer.mapping = nullptr;
    }
    if (buffer.handle != 0) {
        // This gives up the handle alone. A framebuffer made from the buffer holds its own
        // reference, so the memory lasts until that framebuffer is removed too.
        drm_mode_destroy_dumb destroy {};
        destroy.handle = buffer.handle;
        drmIoctl(m_DrmFd, DRM_IOCTL_MODE_DESTROY_DUMB, &destroy);
        buffer.handle = 0;
    }
    buffer.geometry = {};
}

// Depth and both chroma shifts must agree. A 10-bit 4:2:0 stream wants depth 10 and shifts of 1,
// so P010 matches, NV12 fails on its depth of 8, and Q410 fails on its shifts of 0. A 4:2:2 layout
// matches no stream, because its two shifts differ.
bool DrmRenderer::drmFormatMatchesVideoFormat(uint32_t fourcc, int videoFormat)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(planeFormatLayout(fourcc));
    if (desc == nullptr) {
        return false;
    }
    const int depth = (videoFormat & VIDEO_FORMAT_GROUP_10BIT) ? 10 : 8;
    const int shift = (videoFormat & VIDEO_FORMAT_GROUP_444) ? 0 : 1;
    return desc->comp[0].depth == depth && desc->log2_chroma_w == shift && desc->log2_chroma_h == shift;
}

// Zero stands for a format that cannot be mapped. The full-range YUVJ formats share a fourcc with
// their plain forms, because a fourcc says nothing about range; that travels through the plane's
// COLOR_RANGE property instead.
uint32_t DrmRenderer::fourccForPixelFormat(enum AVPixelFormat format)
{
    for (const FourccFormat& entry : k_SoftwareFormats) {
        if (entry.format == format) {
            return entry.fourcc;
        }
    }
    return 0;
}

// Takes the first plane in the driver's order that passes all the tests and returns its index in
// planes, or -1. It works on collected facts and makes no DRM calls.
int DrmRenderer::choosePlane(const std::vector<PlaneFacts>& planes, int crtcIndex, int videoFormat, bool allowPrimary,
                             uint64_t minZpos, std::set<uint32_t>* matchingFormats)
{
    for (size_t i = 0; i < planes.size(); i++) {
        const PlaneFacts& plane = planes[i];
        // The mask counts CRTCs by their position in the resource list, not by id. For index 2 the
        // tested bit is 4, so a plane with the mask 3 is skipped.
        if (!(plane.possibleCrtcs & (1u << crtcIndex))) {
            continue;
        }
        // Refilled for each candidate, so that on success the set holds the formats of the chosen
        // plane and no others.
        matchingFormats->clear();
        for (uint32_t format : plane.formats) {
            if (drmFormatMatchesVideoFormat(format, videoFormat)) {
                matchingFormats->insert(format);
            }
        }
        // A plane whose "type" could not be read is passed over, as it might be a cursor plane.
        if (matchingFormats->empty() || !plane.type) {
            continue;
        }
        if (*plane.type != k_PlaneTypeOverlay && !(allowPrimary && *plane.type == k_PlaneTypePrimary)) {
            continue;
        }
        // An equal zpos passes, which lets a plane that is already active, and so raised the
        // minimum itself, be chosen for video. With a minimum of 1, a plane at 0 is skipped and
        // one at 1 is accepted. A plane that reports no zpos cannot be judged and passes.
        if (plane.zpos && *plane.zpos < minZpos) {
            continue;
        }
        return int(i);
    }
    // Without this the formats of the last rejected plane would remain, and isPixelFormatSupported
    // would judge by them instead of falling back to depth and subsampling.
    matchingFormats->clear();
    return -1;
}

// The environment value counts when the whole string is a number: "0" forbids primary planes and
// "1" allows them. Text such as "yes" or "1x" is ignored, and the driver's name decides.
bool DrmRenderer::allowPrimaryPlanes(const std::optional<std::string>& environment, const std::string& driverName)
{
    if (environment) {
        char* end = nullptr;
        const long value = std::strtol(environment->c_str(), &end, 10);
        if (end != environment->c_str() && *end == '\0') {
            return value != 0;
        }
    }
    // This driver's primary plane cannot scale video.
    return driverName != "spacemit";
}

// The order of the tests is the priority: when both variables are "1", direct rendering wins.
// Values other than exactly "1" count as unset. The returned text is a literal, so the caller may
// keep the pointer.
std::pair<bool, const char*> DrmRenderer::eglExportDecision(const char* forceDirect, const char* forceEgl,
                                                            bool hasPlane, int videoFormat)
{
    if (forceDirect != nullptr && std::strcmp(forceDirect, "1") == 0) {
        return { false, "Using direct rendering due to environment variable" };
    }
    if (forceEgl != nullptr && std::strcmp(forceEgl, "1") == 0) {
        return { true, "Using EGL rendering due to environment variable" };
    }
    // Without a usable plane even a 10-bit stream goes to EGL, since direct rendering could not
    // show it.
    if (hasPlane && (videoFormat & VIDEO_FORMAT_GROUP_10BIT)) {
        return { false, "Using direct rendering for HDR support" };
    }
    return { true, "DRM backend supports exporting EGLImage" };
}

// Gives nullopt for a format that has no fourcc in k_SoftwareFormats, so a size is never computed
// for something that cannot be mapped.
std::optional<DrmRenderer::DumbBufferSize> DrmRenderer::dumbBufferSize(enum AVPixelFormat format, int width, int height)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    if (desc == nullptr || fourccForPixelFormat(format) == 0) {
        return std::nullopt;
    }
    DumbBufferSize size;
    size.width = uint32_t(width);
    size.height = uint32_t(height);
    // A dumb buffer is a single image with one pitch, so the chroma planes are reserved as extra
    // rows. Twice the chroma height covers 4:4:4, where 1080 rows need 2160 more, as two planes or
    // as one of double pitch. NV12 at 1080 rows reserves 1080 + 2 * 540 = 2160 and fills 1620.
    if (av_pix_fmt_count_planes(format) > 1) {
        size.height += 2 * uint32_t(AV_CEIL_RSHIFT(height, desc->log2_chroma_h));
    }
    // The step is the distance in bytes from one luma sample to the next: 1 for NV12 gives 8 bits
    // per pixel, and 2 for P010 gives 16.
    size.bpp = 8 * uint32_t(desc->comp[0].step);
    return size;
}

// A larger buffer is kept for smaller frames. A 1280x720 NV12 frame needs 1280 by 1440 rows at 8
// bits, which fits a buffer made for 1920 by 2160 at 8 bits.
bool DrmRenderer::dumbBufferFits(const DumbBufferSize& existing, const DumbBufferSize& needed)
{
    // More rows (a taller frame or more planes), more columns or other pixels need a new buffer;
    // writing them into the old one would run past its end.
    return needed.width <= existing.width && needed.height <= existing.height && needed.bpp == existing.bpp;
}

// Packs the planes one after another in a buffer with the given pitch. For NV12 with pitch 1920
// and height 1080, the second plane starts at 1920 * 1080 = 2073600 and has 540 rows of pitch
// 1920. For YUV420P, the second plane has pitch 960 and the third starts 960 * 540 = 518400 bytes
// after it. The format's descriptor is used unchecked, so callers must have established that the
// format is known; mapSoftwareFrame does so through dumbBufferSize.
std::vector<DrmRenderer::PlaneLayout> DrmRenderer::softwarePlaneLayout(enum AVPixelFormat format, int height,
                                                                         uint32_t pitch)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    const int planes = av_pix_fmt_count_planes(format);
    std::vector<PlaneLayout> layout;
    for (int i = 0; i < planes; i++) {
        PlaneLayout plane;
        if (i == 0) {
            plane.pitch = pitch;
            plane.height = uint32_t(height);
        } else {
            const PlaneLayout& previous = layout.back();
            plane.offset = previous.offset + previous.height * previous.pitch;
            plane.height = uint32_t(AV_CEIL_RSHIFT(height, desc->log2_chroma_h));
            plane.pitch = uint32_t(AV_CEIL_RSHIFT(int(pitch), desc->log2_chroma_w));
            // Two planes: the second interleaves both chroma components.
            if (planes == 2) {
                plane.pitch *= 2;
            }
        }
        layout.push_back(plane);
    }
    return layout;
}

// The strings have to match the kernel's enum names to the letter, because setEnumProperty
// compares them exactly. A colour space not listed here is treated as BT.601.
const char* DrmRenderer::colorEncodingName(int colorSpace)
{
    switch (colorSpace) {
    case STREAM_COLOR_SPACE_BT709:
        return "ITU-R BT.709 YCbCr";
    case STREAM_COLOR_SPACE_BT2020:
        return "ITU-R BT.2020 YCbCr";
    default:
        return "ITU-R BT.601 YCbCr";
    }
}

const char* DrmRenderer::colorRangeName(bool fullRange)
{
    return fullRange ? "YCbCr full range" : "YCbCr limited range";
}

// Starts from zeros, so without host metadata the mastering and light level fields stay 0 while
// the transfer function is still announced. Host values are copied unscaled, so they must already
// be in the units of the HDMI infoframe.
hdr_output_metadata DrmRenderer::hdrOutputMetadata(const SS_HDR_METADATA* metadata)
{
    hdr_output_metadata output {};
    output.metadata_type = 0; // static metadata type 1
    hdr_metadata_infoframe& frame = output.hdmi_metadata_type1;
    frame.eotf = 2; // SMPTE ST 2084
    frame.metadata_type = 0;
    if (metadata != nullptr) {
        for (int i = 0; i < 3; i++) {
            frame.display_primaries[i].x = metadata->displayPrimaries[i].x;
            frame.display_primaries[i].y = metadata->displayPrimaries[i].y;
        }
        frame.white_point.x = metadata->whitePoint.x;
        frame.white_point.y = metadata->whitePoint.y;
        frame.max_display_mastering_luminance = metadata->maxDisplayLuminance;
        frame.min_display_mastering_luminance = metadata->minDisplayLuminance;
        frame.max_cll = metadata->maxContentLightLevel;
        frame.max_fall = metadata->maxFrameAverageLightLevel;
    }
    return output;
}

// Property ids differ between drivers and objects, so the name is the only stable key. *value is
// left alone when the result is false.
bool DrmRenderer::getPropertyByName(drmModeObjectPropertiesPtr properties, const char* name, uint64_t* value)
{
    for (uint32_t i = 0; i < properties->count_props; i++) {
        drmModePropertyPtr property = drmModeGetProperty(m_DrmFd, properties->props[i]);
        if (property == nullptr) {
            continue;
        }
        const bool matches = std::strcmp(property->name, name) == 0;
        drmModeFreeProperty(property);
        if (matches) {
            *value = properties->prop_values[i];
            return true;
        }
    }
    return false;
}

// The caller owns the returned property and must free it. The ones kept in members are freed by
// the destructor; others have to be freed on the spot.
drmModePropertyPtr DrmRenderer::takeProperty(drmModeObjectPropertiesPtr properties, const char* name)
{
    for (uint32_t i = 0; i < properties->count_props; i++) {
        drmModePropertyPtr property = drmModeGetProperty(m_DrmFd, properties->props[i]);
        if (property != nullptr && std::strcmp(property->name, name) == 0) {
            return property;
        }
        // This also runs after a failed fetch, since drmModeFreeProperty accepts null.
        drmModeFreeProperty(property);
    }
    return nullptr;
}

bool DrmRenderer::initialize(PDECODER_PARAMETERS params)
{
    m_Window = params->window;
    m_VideoFormat = params->videoFormat;
    m_SwFrameMapper.setVideoFormat(m_VideoFormat);

    bool mustClose = false;
    m_DrmFd = StreamUtils::getDrmFdForWindow(m_Window, &mustClose);
    if (m_DrmFd >= 0) {
        // Marks a descriptor that comes from a KMSDRM window. finishInitialization gives up on
        // direct rendering when this is not set.
        m_DrmIsMaster = true;
        m_MustCloseDrmFd = mustClose;
        if (mustClose) {
            // Taken again in prepareToRender, once SDL has set the mode.
            drmDropMaster(m_DrmFd);
        }
    } else {
        // Outside KMSDRM the descriptor serves decoding and EGL export, not display, so a render
        // node will do and is preferred.
        m_DrmFd = StreamUtils::getDrmFd(true);
        if (m_DrmFd >= 0) {
            // Opening a primary node while nobody is DRM master makes the opener master, which
            // would keep a display server from taking that role. For a render node the call fails
            // and the result does not matter.
            drmDropMaster(m_DrmFd);
            m_MustCloseDrmFd = true;
        }
    }

    if (m_HwDeviceType == AV_HWDEVICE_TYPE_DRM) {
        if (m_DrmFd < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to open DRM device: %d", errno);
            return false;
        }
        m_HwContext = av_hwdevice_ctx_alloc(AV_HWDEVICE_TYPE_DRM);
        if (m_HwContext == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_alloc(DRM) failed");
            return false;
        }
        auto* device = reinterpret_cast<AVHWDeviceContext*>(m_HwContext->data);
        // The descriptor must be set between allocation and init. That way FFmpeg works on the
        // same device as the planes instead of opening one of its own.
        static_cast<AVDRMDeviceContext*>(device->hwctx)->fd = m_DrmFd;
        const int err = av_hwdevice_ctx_init(m_HwContext);
        if (err < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_init(DRM) failed: %d", err);
            return false;
        }
    } else if (m_HwDeviceType != AV_HWDEVICE_TYPE_NONE) {
        // Other device types open their own default device, independent of m_DrmFd.
        const int err = av_hwdevice_ctx_create(&m_HwContext, m_HwDeviceType, nullptr, nullptr, 0);
        if (err < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_create(%u) failed: %d", m_HwDeviceType, err);
            return false;
        }
    }

    // Without a backend this renderer can still be the EGL renderer's frame source.
    return finishInitialization(params) || m_BackendRenderer == nullptr;
}

// Finds what direct rendering needs and sets m_SupportsDirectRendering as its last step, so an
// early return leaves that flag untouched. Whatever was stored in members before a failure is
// released by the destructor.
bool DrmRenderer::finishInitialization(PDECODER_PARAMETERS params)
{
    if (m_DrmFd < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Direct rendering via DRM is unavailable due to lack of DRM devices");
        return false;
    }
    // Kept in a member because the driver's name is needed again when the plane is chosen.
    m_Version = drmGetVersion(m_DrmFd);
    if (m_Version == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmGetVersion() failed: %d", errno);
        return false;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "GPU driver: %s", m_Version->name);
    if (!m_DrmIsMaster) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Direct rendering via DRM is disabled");
        return false;
    }

    drmModeResPtr resources = drmModeGetResources(m_DrmFd);
    if (resources == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmModeGetResources() failed: %d", errno);
        return false;
    }
    // Stops at the first connected display that has an encoder. A connector with encoder id 0 is
    // not being driven at the moment, so the search goes on past it.
    for (int i = 0; i < resources->count_connectors && m_EncoderId == 0; i++) {
        drmModeConnectorPtr connector = drmModeGetConnector(m_DrmFd, resources->connectors[i]);
        if (connector != nullptr) {
            if (connector->connection == DRM_MODE_CONNECTED && connector->count_modes > 0) {
                m_ConnectorId = resources->connectors[i];
                m_EncoderId = connector->encoder_id;
            }
            drmModeFreeConnector(connector);
        }
    }
    if (m_ConnectorId == 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No connected displays found!");
        drmModeFreeResources(resources);
        return false;
    }
    // The CRTC is the one the encoder drives now. No mode is set here, so a display that is not
    // lit has CRTC id 0 and ends in the error below.
    for (int i = 0; i < resources->count_encoders && m_CrtcId == 0; i++) {
        drmModeEncoderPtr encoder = drmModeGetEncoder(m_DrmFd, resources->encoders[i]);
        if (encoder != nullptr) {
            if (encoder->encoder_id == m_EncoderId) {
                m_CrtcId = encoder->crtc_id;
            }
            drmModeFreeEncoder(encoder);
        }
    }
    if (m_CrtcId == 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "DRM encoder not found!");
        drmModeFreeResources(resources);
        return false;
    }
    // choosePlane needs the CRTC's position in this list, so it has to be worked out before the
    // resources are freed.
    int crtcIndex = -1;
    for (int i = 0; i < resources->count_crtcs; i++) {
        if (resources->crtcs[i] == m_CrtcId) {
            crtcIndex = i;
            break;
        }
    }
    drmModeFreeResources(resources);
    if (crtcIndex < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to get CRTC!");
        return false;
    }

    // Without this capability the kernel lists overlay planes alone, and a primary plane could not
    // be found or seen as active. It has to be set before the planes are listed.
    drmSetClientCap(m_DrmFd, DRM_CLIENT_CAP_UNIVERSAL_PLANES, 1);
    drmModePlaneResPtr planeResources = drmModeGetPlaneResources(m_DrmFd);
    if (planeResources == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmGetPlaneResources() failed: %d", errno);
        return false;
    }

    // The environment sets the starting minimum. Active planes found in the loop can raise it but
    // not lower it.
    uint64_t minZpos = uint64Env("DRM_MIN_PLANE_ZPOS").value_or(0);
    // The two vectors run in parallel: choosePlane returns an index into facts that is then used
    // on planes. A plane must be added to both or to neither.
    std::vector<drmModePlanePtr> planes;
    std::vector<PlaneFacts> facts;
    for (uint32_t i = 0; i < planeResources->count_planes; i++) {
        drmModePlanePtr plane = drmModeGetPlane(m_DrmFd, planeResources->planes[i]);
        if (plane == nullptr) {
            continue;
        }
        PlaneFacts fact;
        fact.possibleCrtcs = plane->possible_crtcs;
        // The formats are copied, so the facts do not depend on the plane structures, most of
        // which are freed below.
        fact.formats.assign(plane->formats, plane->formats + plane->count_formats);
        if (drmModeObjectPropertiesPtr properties =
                drmModeObjectGetProperties(m_DrmFd, plane->plane_id, DRM_MODE_OBJECT_PLANE)) {
            uint64_t value = 0;
            if (getPropertyByName(properties, "type", &value)) {
                fact.type = value;
            }
            if (getPropertyByName(properties, "zpos", &value)) {
                fact.zpos = value;
            }
            drmModeFreeObjectProperties(properties);
        }
        if (plane->crtc_id == m_CrtcId) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Plane %u is active on CRTC %u", plane->plane_id, m_CrtcId);
            // Video must not go under a plane that is already showing something.
            if (fact.type && (*fact.type == k_PlaneTypeOverlay || *fact.type == k_PlaneTypePrimary) && fact.zpos &&
                *fact.zpos > minZpos) {
                // Cursor planes are left out of this. One lying on top of everything could
                // otherwise raise the minimum beyond the planes that can show video.
                minZpos = *fact.zpos;
            }
        }
        planes.push_back(plane);
        facts.push_back(std::move(fact));
    }
    drmModeFreePlaneResources(planeResources);

    const std::optional<std::string> allowPrimaryEnv =
        qEnvironmentVariableIsSet("DRM_ALLOW_PRIMARY_PLANE")
            ? std::optional<std::string>(qgetenv("DRM_ALLOW_PRIMARY_PLANE").toStdString())
            : std::nullopt;
    const int chosen = choosePlane(facts, crtcIndex, m_VideoFormat, allowPrimaryPlanes(allowPrimaryEnv, m_Version->name),
                                   minZpos, &m_SupportedPlaneFormats);
    for (size_t i = 0; i < planes.size(); i++) {
        if (int(i) == chosen) {
            // Ownership of the chosen plane moves to the member, and testRenderFrame later reads
            // its format list. The others are freed here.
            m_Plane = planes[i];
            m_PlaneId = planes[i]->plane_id;
        } else {
            drmModeFreePlane(planes[i]);
        }
    }
    if (m_Plane == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to find suitable primary/overlay plane!");
        return false;
    }

    if (drmModeObjectPropertiesPtr properties = drmModeObjectGetProperties(m_DrmFd, m_PlaneId, DRM_MODE_OBJECT_PLANE)) {
        // These lookups give null when the driver lacks the property, so the users of the members
        // check for that.
        m_ColorEncodingProp = takeProperty(properties, "COLOR_ENCODING");
        m_ColorRangeProp = takeProperty(properties, "COLOR_RANGE");
        drmModeFreeObjectProperties(properties);
    }
    if (drmModeObjectPropertiesPtr properties =
            drmModeObjectGetProperties(m_DrmFd, m_ConnectorId, DRM_MODE_OBJECT_CONNECTOR)) {
        m_HdrOutputMetadataProp = takeProperty(properties, "HDR_OUTPUT_METADATA");
        m_ColorspaceProp = takeProperty(properties, "Colorspace");
        if (drmModePropertyPtr maxBpc = takeProperty(properties, "max bpc")) {
            if (params->videoFormat & VIDEO_FORMAT_GROUP_10BIT) {
                const std::pair<uint64_t, const char*> depths[] = { { 16, "Enabled 48-bit HDMI Deep Color" },
                                                                    { 12, "Enabled 36-bit HDMI Deep Color" },
                                                                    { 10, "Enabled 30-bit HDMI Deep Color" } };
                bool set = false;
                // The driver refuses a depth beyond the display link's range, so the values are
                // tried from the highest down and the first accepted one stays. If 16 is refused
                // and 12 accepted, the link runs at 3 * 12 = 36 bits per pixel. Failure of all
                // three is logged and does not stop direct rendering.
                for (const auto& [bpc, message] : depths) {
                    if (drmModeObjectSetProperty(m_DrmFd, m_ConnectorId, DRM_MODE_OBJECT_CONNECTOR, maxBpc->prop_id,
                                                 bpc) == 0) {
                        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", message);
                        set = true;
                        break;
                    }
                }
                if (!set) {
                    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmModeObjectSetProperty(%s) failed: %d", maxBpc->name,
                                 errno);
                }
            }
            drmModeFreeProperty(maxBpc);
        }
        drmModeFreeObjectProperties(properties);
    }

    m_SupportsDirectRendering = true;
    return true;
}

bool DrmRenderer::prepareDecoderContext(AVCodecContext* context, AVDictionary** options)
{
    // Decoders with this suffix in their name are asked for NV12, which mapSoftwareFrame can map.
    if (std::strstr(context->codec->name, "_v4l2") != nullptr) {
        av_dict_set_int(options, "pixel_format", AV_PIX_FMT_NV12, 0);
    }
    // Set whatever the codec is: FFmpeg leaves options that a codec does not know in the
    // dictionary rather than failing.
    av_dict_set(options, "omx_pix_fmt", "nv12", 0);
    if (m_HwDeviceType != AV_HWDEVICE_TYPE_NONE) {
        // The codec context owns this extra reference and drops it when it is freed.
        context->hw_device_ctx = av_buffer_ref(m_HwContext);
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using DRM renderer");
    return true;
}

// Creates, maps and exports the buffer, skipping each step that an earlier call completed. For an
// unchanged video size, later frames therefore cost no DRM calls here. After a failure the
// finished steps are kept and the next call goes on from there.
bool DrmRenderer::prepareDumbBuffer(DumbBuffer& buffer, const DumbBufferSize& size)
{
    if (buffer.handle != 0 && !dumbBufferFits(buffer.geometry, size)) {
        // This sets the handle to 0, so the code below builds a new buffer of the needed size.
        destroyDumbBuffer(buffer);
    }
    if (buffer.handle == 0) {
        drm_mode_create_dumb create {};
        create.width = size.width;
        create.height = size.height;
        create.bpp = size.bpp;
        if (drmIoctl(m_DrmFd, DRM_IOCTL_MODE_CREATE_DUMB, &create) < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "DRM_IOCTL_MODE_CREATE_DUMB failed: %d", errno);
            return false;
        }
        buffer.handle = create.handle;
        // The driver chooses the pitch and may pad the rows, so the plane layout has to start from
        // this value and not from the frame's width.
        buffer.pitch = create.pitch;
        buffer.size = create.size;
        buffer.geometry = size;
    }
    if (buffer.mapping == nullptr) {
        drm_mode_map_dumb map {};
        map.handle = buffer.handle;
        if (drmIoctl(m_DrmFd, DRM_IOCTL_MODE_MAP_DUMB, &map) < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "DRM_IOCTL_MODE_MAP_DUMB failed: %d", errno);
            return false;
        }
        // The offset is a token from the driver that means something on m_DrmFd alone. The mapping
        // is for writing: nothing may read pixels back through it.
        void* mapping = mmap(nullptr, size_t(buffer.size), PROT_WRITE, MAP_SHARED, m_DrmFd, off_t(map.offset));
        if (mapping == MAP_FAILED) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "mmap() failed for dumb buffer: %d", errno);
            return false;
        }
        buffer.mapping = mapping;
    }
    if (buffer.primeFd < 0 && drmPrimeHandleToFD(m_DrmFd, buffer.handle, O_CLOEXEC, &buffer.primeFd) < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmPrimeHandleToFD() failed: %d", errno);
        // Keeps the value for "not exported", so that the next call tries again and
        // destroyDumbBuffer has nothing to close.
        buffer.primeFd = -1;
        return false;
    }
    return true;
}

// Copies a frame into a dumb buffer and describes that buffer the way a DRM PRIME frame would be
// described, so addFbForFrame can treat both alike. A hardware frame is first fetched into system
// memory. The descriptor borrows the buffer's file descriptor, so the caller must not close it.
bool DrmRenderer::mapSoftwareFrame(AVFrame* frame, AVDRMFrameDescriptor* mappedFrame)
{
    AVFrame* swFrame = nullptr;
    if (frame->hw_frames_ctx != nullptr) {
        swFrame = m_SwFrameMapper.getSwFrameFromHwFrame(frame);
        if (swFrame == nullptr) {
            return false;
        }
        frame = swFrame;
    }
    // Every later exit goes through this to free the fetched copy. For a frame that was in system
    // memory already, swFrame is null and nothing is freed.
    auto done = [&swFrame](bool result) {
        av_frame_free(&swFrame);
        return result;
    };

    const auto format = AVPixelFormat(frame->format);
    const uint32_t fourcc = fourccForPixelFormat(format);
    const std::optional<DumbBufferSize> size = dumbBufferSize(format, frame->width, frame->height);
    if (fourcc == 0 || !size) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to map frame with unsupported format: %d", frame->format);
        return done(false);
    }
    DumbBuffer& buffer = m_SwFrame[m_CurrentSwFrameIdx];
    if (!prepareDumbBuffer(buffer, *size)) {
        return done(false);
    }

    const std::vector<PlaneLayout> layout = softwarePlaneLayout(format, frame->height, buffer.pitch);
    *mappedFrame = {};
    mappedFrame->nb_objects = 1;
    mappedFrame->objects[0].fd = buffer.primeFd;
    mappedFrame->objects[0].size = size_t(buffer.size);
    // Dumb buffers are laid out row by row, which is what this modifier tells the driver.
    mappedFrame->objects[0].format_modifier = DRM_FORMAT_MOD_LINEAR;
    mappedFrame->nb_layers = 1;
    AVDRMLayerDescriptor& layer = mappedFrame->layers[0];
    layer.format = fourcc;

    // The start and end marks around the copy let the kernel keep the processor's caches and the
    // device's view of the memory in step. No exit may be added between them, or the end mark
    // would be missed.
    dma_buf_sync sync {};
    sync.flags = DMA_BUF_SYNC_START | DMA_BUF_SYNC_WRITE;
    drmIoctl(buffer.primeFd, DMA_BUF_IOCTL_SYNC, &sync);
    for (size_t i = 0; i < layout.size() && i < AV_DRM_MAX_PLANES && frame->data[i] != nullptr; i++) {
        const PlaneLayout& plane = layout[i];
        uint8_t* dst = static_cast<uint8_t*>(buffer.mapping) + plane.offset;
        if (uint32_t(frame->linesize[i]) == plane.pitch) {
            std::memcpy(dst, frame->data[i], size_t(plane.pitch) * plane.height);
        } else {
            // Taking the smaller of the two strides keeps the copy inside both rows. With a source
            // stride of 1984 and a pitch of 1920, 1920 bytes are copied per row and the source's
            // padding is left behind.
            const size_t rowBytes = std::min<size_t>(plane.pitch, size_t(frame->linesize[i]));
            for (uint32_t row = 0; row < plane.height; row++) {
                std::memcpy(dst + size_t(row) * plane.pitch, frame->data[i] + size_t(row) * size_t(frame->linesize[i]),
                            rowBytes);
            }
        }
        layer.planes[i].object_index = 0;
        layer.planes[i].offset = ptrdiff_t(plane.offset);
        layer.planes[i].pitch = ptrdiff_t(plane.pitch);
        // Counts the planes actually filled, should the loop end early on a missing data pointer.
        layer.nb_planes = int(i) + 1;
    }
    sync.flags = DMA_BUF_SYNC_END | DMA_BUF_SYNC_WRITE;
    drmIoctl(buffer.primeFd, DMA_BUF_IOCTL_SYNC, &sync);

    // The buffers alternate, so the next frame is not written into the one just handed out for
    // display. A failed mapping does not get here and leaves the index as it was.
    m_CurrentSwFrameIdx = (m_CurrentSwFrameIdx + 1) % 2;
    return done(true);
}

// On success the caller owns *newFbId and must remove it with drmModeRmFB. Test mode also demands
// that the chosen plane accepts the format, and needs m_Plane to be set; testRenderFrame checks
// that beforehand.
bool DrmRenderer::addFbForFrame(AVFrame* frame, uint32_t* newFbId, bool testMode)
{
    AVDRMFrameDescriptor mapped;
    const AVDRMFrameDescriptor* descriptor;
    if (frame->format == AV_PIX_FMT_DRM_PRIME) {
        // The descriptor belongs to the frame, so there is nothing to unmap afterwards.
        descriptor = reinterpret_cast<const AVDRMFrameDescriptor*>(frame->data[0]);
    } else if (m_DrmPrimeBackend) {
        if (!m_BackendRenderer->mapDrmPrimeFrame(frame, &mapped)) {
            return false;
        }
        descriptor = &mapped;
    } else {
        if (!mapSoftwareFrame(frame, &mapped)) {
            return false;
        }
        descriptor = &mapped;
    }
    // Undoes a mapping made by the backend. A dumb buffer is left as it is, because later frames
    // reuse it.
    auto unmap = [&] {
        if (descriptor == &mapped && m_DrmPrimeBackend) {
            m_BackendRenderer->unmapDrmPrimeFrame(&mapped);
        }
    };

    const AVDRMLayerDescriptor& layer = descriptor->layers[0];
    uint32_t handles[4] = {};
    uint32_t pitches[4] = {};
    uint32_t offsets[4] = {};
    uint64_t modifiers[4] = {};
    uint32_t flags = 0;
    for (int i = 0; i < layer.nb_planes && i < 4; i++) {
        // Several planes may lie in one object: NV12 from a dumb buffer has two planes with
        // different offsets that both point at object 0.
        const AVDRMObjectDescriptor& object = descriptor->objects[layer.planes[i].object_index];
        // Framebuffers are built from handles that belong to m_DrmFd, not from file descriptors,
        // so the memory of each plane has to be imported first.
        if (drmPrimeFDToHandle(m_DrmFd, object.fd, &handles[i]) < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmPrimeFDToHandle() failed: %d", errno);
            unmap();
            return false;
        }
        pitches[i] = uint32_t(layer.planes[i].pitch);
        offsets[i] = uint32_t(layer.planes[i].offset);
        modifiers[i] = object.format_modifier;
        // The invalid modifier means that the layout was not stated. If no plane states one, the
        // flag stays off and a null array is passed, which leaves the driver to work out the
        // layout itself.
        if (modifiers[i] != DRM_FORMAT_MOD_INVALID) {
            flags |= DRM_MODE_FB_MODIFIERS;
        }
    }
    const int err = drmModeAddFB2WithModifiers(m_DrmFd, uint32_t(frame->width), uint32_t(frame->height), layer.format,
                                               handles, pitches, offsets, (flags & DRM_MODE_FB_MODIFIERS) ? modifiers : nullptr,
                                               newFbId, flags);
    // The framebuffer holds its own reference to the memory by now, so the mapping can go whether
    // or not the call succeeded.
    unmap();
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmModeAddFB2[WithModifiers]() failed: %d", errno);
        return false;
    }

    if (testMode) {
        const uint32_t* begin = m_Plane->formats;
        const uint32_t* end = m_Plane->formats + m_Plane->count_formats;
        if (std::find(begin, end, layer.format) != end) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Selected DRM plane supports chosen decoding format: %08x",
                        layer.format);
        } else {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Selected DRM plane doesn't support chosen decoding format: %08x",
                         layer.format);
            // The caller gets false and so will not remove the framebuffer; it has to be removed
            // here.
            drmModeRmFB(m_DrmFd, *newFbId);
            return false;
        }
    }
    return true;
}

// The result says whether the property knows the value's name, not whether setting it worked. A
// refusal by the driver is logged here and still gives true, so the callers' warning about a
// missing value stays accurate.
bool DrmRenderer::setEnumProperty(uint32_t objectId, uint32_t objectType, drmModePropertyPtr property,
                                  const char* valueName)
{
    for (int i = 0; i < property->count_enums; i++) {
        if (std::strcmp(property->enums[i].name, valueName) == 0) {
            if (drmModeObjectSetProperty(m_DrmFd, objectId, objectType, property->prop_id, property->enums[i].value) ==
                0) {
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", property->name, valueName);
            } else {
                SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmModeObjectSetProperty(%s) failed: %d", property->name,
                             errno);
            }
            return true;
        }
    }
    return false;
}

// Called for every frame, but it talks to the driver only when the range or the colour space
// differs from the last frame's.
void DrmRenderer::updateColorProperties(const AVFrame* frame)
{
    const int colorSpace = getFrameColorspace(frame);
    const bool fullRange = isFrameFullRange(frame);
    if (colorSpace == m_LastColorSpace && fullRange == m_LastFullRange) {
        return;
    }
    const char* range = colorRangeName(fullRange);
    if (m_ColorRangeProp == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "COLOR_RANGE property does not exist on output plane. Colors may be inaccurate!");
    } else if (!setEnumProperty(m_PlaneId, DRM_MODE_OBJECT_PLANE, m_ColorRangeProp, range)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Unable to find matching COLOR_RANGE value for '%s'. Colors may be inaccurate!", range);
    }
    // Stored even when the property is missing or refused, so the warning appears once per change
    // and not once per frame.
    m_LastFullRange = fullRange;

    // The range is written again on either change, the encoding just when the colour space itself
    // has changed.
    if (colorSpace != m_LastColorSpace) {
        const char* encoding = colorEncodingName(colorSpace);
        if (m_ColorEncodingProp == nullptr) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "COLOR_ENCODING property does not exist on output plane. Colors may be inaccurate!");
        } else if (!setEnumProperty(m_PlaneId, DRM_MODE_OBJECT_PLANE, m_ColorEncodingProp, encoding)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Unable to find matching COLOR_ENCODING value for '%s'. Colors may be inaccurate!", encoding);
        }
        m_LastColorSpace = colorSpace;
    }
}

// Builds the new framebuffer first, switches the plane to it and then drops the old one. If any
// step fails, the previous picture stays on the screen.
void DrmRenderer::renderFrame(AVFrame* frame)
{
    SDL_Rect src { 0, 0, frame->width, frame->height };
    SDL_Rect dst = m_OutputRect;
    StreamUtils::scaleSourceToDestinationSurface(&src, &dst);

    const uint32_t lastFbId = m_CurrentFbId;
    uint32_t newFbId = 0;
    if (!addFbForFrame(frame, &newFbId, false)) {
        return;
    }
    updateColorProperties(frame);

    // The target rectangle is in whole pixels, but the source size is 16.16 fixed point, hence the
    // shifts: a width of 1920 is passed as 1920 * 65536 = 125829120. The plane scales between the
    // two.
    if (drmModeSetPlane(m_DrmFd, m_PlaneId, m_CrtcId, newFbId, 0, dst.x, dst.y, uint32_t(dst.w), uint32_t(dst.h), 0, 0,
                        uint32_t(frame->width) << 16, uint32_t(frame->height) << 16) == 0) {
        m_CurrentFbId = newFbId;
        // The old framebuffer may go only now: removing one that is still on the plane would turn
        // the plane off. Zero means that this was the first frame.
        if (lastFbId != 0) {
            drmModeRmFB(m_DrmFd, lastFbId);
        }
    } else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmModeSetPlane() failed: %d", errno);
        // m_CurrentFbId still names the framebuffer on the screen, so just the unused new one is
        // removed.
        drmModeRmFB(m_DrmFd, newFbId);
    }
}

// Builds a real framebuffer without showing it, so a layout that the driver refuses or the plane
// cannot take is found before rendering begins. Without a plane it fails at once.
bool DrmRenderer::testRenderFrame(AVFrame* frame)
{
    if (m_Plane == nullptr) {
        return false;
    }
    uint32_t fbId = 0;
    if (!addFbForFrame(frame, &fbId, true)) {
        return false;
    }
    drmModeRmFB(m_DrmFd, fbId);
    return true;
}

bool DrmRenderer::needsTestFrame()
{
    return true;
}

int DrmRenderer::getRendererAttributes()
{
    return RENDER_ATTR_FULL_SCREEN_ONLY | RENDER_ATTR_HDR_OUTPUT | RENDER_ATTR_UNBUFFERED;
}

// Of BT.601 and BT.709, the one that the driver lists first wins, and other entries are passed
// over. BT.601 is also the answer when the property is missing or names neither.
int DrmRenderer::getDecoderColorspace()
{
    if (m_ColorEncodingProp != nullptr) {
        for (int i = 0; i < m_ColorEncodingProp->count_enums; i++) {
            if (std::strcmp(m_ColorEncodingProp->enums[i].name, "ITU-R BT.601 YCbCr") == 0) {
                return STREAM_COLOR_SPACE_BT601;
            }
            if (std::strcmp(m_ColorEncodingProp->enums[i].name, "ITU-R BT.709 YCbCr") == 0) {
                return STREAM_COLOR_SPACE_BT709;
            }
        }
    }
    return STREAM_COLOR_SPACE_BT601;
}

bool DrmRenderer::isDirectRenderingSupported()
{
    return m_SupportsDirectRendering;
}

enum AVPixelFormat DrmRenderer::getPreferredPixelFormat(int videoFormat)
{
    return m_BackendRenderer != nullptr ? m_BackendRenderer->getPreferredPixelFormat(videoFormat) : AV_PIX_FMT_DRM_PRIME;
}

// A hardware device context limits the answer to DRM PRIME. Otherwise an exporting backend
// decides, and after that software formats are judged by what can be mapped.
bool DrmRenderer::isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat)
{
    if (m_HwDeviceType != AV_HWDEVICE_TYPE_NONE) {
        return pixelFormat == AV_PIX_FMT_DRM_PRIME;
    }
    if (m_DrmPrimeBackend) {
        return m_BackendRenderer->isPixelFormatSupported(videoFormat, pixelFormat);
    }
    if (pixelFormat == AV_PIX_FMT_DRM_PRIME) {
        return true;
    }
    const uint32_t fourcc = fourccForPixelFormat(pixelFormat);
    if (fourcc == 0) {
        return false;
    }
    // An empty set means that no plane was chosen. The format is then judged by depth and
    // subsampling, so NV12 still passes for an 8-bit 4:2:0 stream.
    if (m_SupportedPlaneFormats.empty()) {
        return drmFormatMatchesVideoFormat(fourcc, videoFormat);
    }
    return m_SupportedPlaneFormats.count(fourcc) != 0;
}

// Switches the connector's colour space and its HDR metadata, each if the driver has the property.
// Calling it again with true reads the host's metadata afresh. The destructor calls it with false
// to restore the defaults.
void DrmRenderer::setHdrMode(bool enabled)
{
    if (m_ColorspaceProp != nullptr) {
        if (drmModeObjectSetProperty(m_DrmFd, m_ConnectorId, DRM_MODE_OBJECT_CONNECTOR, m_ColorspaceProp->prop_id,
                                     enabled ? k_ColorspaceBt2020Rgb : 0) == 0) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Set HDMI Colorspace: %s", enabled ? "BT.2020 RGB" : "Default");
        } else {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmModeObjectSetProperty(%s) failed: %d",
                         m_ColorspaceProp->name, errno);
        }
    }
    if (m_HdrOutputMetadataProp == nullptr) {
        if (enabled) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "HDR_OUTPUT_METADATA is unavailable on this display. Unable to enter HDR mode!");
        }
        return;
    }
    // The old blob is given up before a new one is made, or each call would leave one behind. The
    // kernel keeps a blob that a property still uses until the property changes.
    if (m_HdrOutputMetadataBlobId != 0) {
        drmModeDestroyPropertyBlob(m_DrmFd, m_HdrOutputMetadataBlobId);
        m_HdrOutputMetadataBlobId = 0;
    }
    if (enabled) {
        SS_HDR_METADATA host {};
        const hdr_output_metadata metadata = hdrOutputMetadata(SkGetHdrMetadata(&host) ? &host : nullptr);
        if (drmModeCreatePropertyBlob(m_DrmFd, &metadata, sizeof(metadata), &m_HdrOutputMetadataBlobId) < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmModeCreatePropertyBlob() failed: %d", errno);
            m_HdrOutputMetadataBlobId = 0;
        }
    }
    // A blob id of 0 clears the metadata, which ends HDR output.
    if (drmModeObjectSetProperty(m_DrmFd, m_ConnectorId, DRM_MODE_OBJECT_CONNECTOR, m_HdrOutputMetadataProp->prop_id,
                                 enabled ? m_HdrOutputMetadataBlobId : 0) == 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Set display HDR mode: %s", enabled ? "enabled" : "disabled");
    } else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmModeObjectSetProperty(%s) failed: %d",
                     m_HdrOutputMetadataProp->name, errno);
    }
}

void DrmRenderer::prepareToRender()
{
    // Setting planes needs the master role, which initialize gave up for a descriptor that it
    // opened itself.
    drmSetMaster(m_DrmFd);

    // A software SDL renderer makes SDL set the display mode.
    SDL_Renderer* renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    IVideoSession::flushActiveWindowEvents();
    if (renderer != nullptr) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);
    } else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_CreateRenderer() failed: %s", SDL_GetError());
    }

    // Read after SDL has presented, since the mode may have changed. renderFrame fits the video
    // into this rectangle, so a stale size would misplace the picture.
    drmModeCrtcPtr crtc = m_DrmFd >= 0 ? drmModeGetCrtc(m_DrmFd, m_CrtcId) : nullptr;
    if (crtc != nullptr) {
        m_OutputRect = SDL_Rect { 0, 0, int(crtc->width), int(crtc->height) };
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "CRTC size after modesetting: %ux%u", crtc->width, crtc->height);
        drmModeFreeCrtc(crtc);
    } else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "drmModeGetCrtc() failed: %d", errno);
        // Only the size is filled in, and x and y keep their values. This path also serves a
        // renderer without a DRM descriptor.
        SDL_GetWindowSize(m_Window, &m_OutputRect.w, &m_OutputRect.h);
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Guessing CRTC is window size: %dx%d", m_OutputRect.w, m_OutputRect.h);
    }
}

bool DrmRenderer::canExportEGL()
{
    // The values stay in these locals because the pointers handed to eglExportDecision point into
    // them. An unset variable is passed as null.
    const QByteArray forceDirect = qgetenv("DRM_FORCE_DIRECT");
    const QByteArray forceEgl = qgetenv("DRM_FORCE_EGL");
    const auto [answer, message] =
        eglExportDecision(qEnvironmentVariableIsSet("DRM_FORCE_DIRECT") ? forceDirect.constData() : nullptr,
                          qEnvironmentVariableIsSet("DRM_FORCE_EGL") ? forceEgl.constData() : nullptr,
                          m_SupportsDirectRendering, m_VideoFormat);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", message);
    return answer;
}

enum AVPixelFormat DrmRenderer::getEGLImagePixelFormat()
{
    return AV_PIX_FMT_DRM_PRIME;
}

bool DrmRenderer::initializeEGL(EGLDisplay display, const EGLExtensions& extensions)
{
    return m_EglImageFactory.initializeEGL(display, extensions);
}

ssize_t DrmRenderer::exportEGLImages(AVFrame* frame, EGLDisplay display, EGLImage images[EGL_MAX_PLANES])
{
    // Frames in system memory have no DRM descriptor in data[0], so they must be turned away
    // before the cast below.
    if (frame->format != AV_PIX_FMT_DRM_PRIME) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "EGLImage export requires hardware-backed frames");
        return -1;
    }
    return m_EglImageFactory.exportDRMImages(frame, reinterpret_cast<AVDRMFrameDescriptor*>(frame->data[0]), display,
                                             images);
}

void DrmRenderer::freeEGLImages(EGLDisplay display, EGLImage images[EGL_MAX_PLANES])
{
    m_EglImageFactory.freeEGLImages(display, images);
}
