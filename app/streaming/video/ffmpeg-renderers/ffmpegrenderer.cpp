/*
 * Supplies the fallback behaviour of a renderer, so a subclass has to implement only the pure
 * virtual methods and overrides the rest where it differs. Left alone, these defaults describe a
 * renderer that draws no overlays, exports no EGL images or DRM buffers, absorbs no window change
 * and asks the host for limited-range BT.601. Some defaults call other virtual queries, so
 * overriding one method can change the answer of another.
 */
#include "ffmpegrenderer.h"

IFFmpegRenderer::IFFmpegRenderer(RendererType type)
    : m_Type(type)
    , m_InitFailureReason(InitFailureReason::Unknown)
{
}

const char* IFFmpegRenderer::getRendererName(RendererType type)
{
    // There is no default label, which lets a compiler that checks enum switches point out a newly
    // added enumerator; the return after the switch serves values outside the enum.
    switch (type) {
    case RendererType::Unknown: return "Unknown";
    case RendererType::Vulkan: return "Vulkan (libplacebo)";
    case RendererType::CUDA: return "CUDA";
    case RendererType::D3D11VA: return "D3D11VA";
    case RendererType::DRM: return "DRM";
    case RendererType::DXVA2: return "DXVA2 (D3D9)";
    case RendererType::EGL: return "EGL/GLES";
    case RendererType::MMAL: return "MMAL";
    case RendererType::SDL: return "SDL";
    case RendererType::VAAPI: return "VAAPI";
    case RendererType::VDPAU: return "VDPAU";
    case RendererType::VTSampleLayer: return "VideoToolbox (AVSampleBufferDisplayLayer)";
    case RendererType::VTMetal: return "VideoToolbox (Metal)";
    }
    return "Unknown";
}

bool IFFmpegRenderer::isAbsorbableWindowChange(uint32_t stateChangeFlags)
{
    // Clears the two permitted bits and accepts only if nothing is left. Size and display together
    // give 0 and true, as do no flags at all; size plus some third flag leaves that flag set and
    // gives false.
    return (stateChangeFlags & ~uint32_t(WINDOW_CHANGE_SIZE | WINDOW_CHANGE_DISPLAY)) == 0;
}

void IFFmpegRenderer::notifyOverlayUpdated(Overlay::OverlayType)
{
}

bool IFFmpegRenderer::hasRenderFailure() const
{
    return false;
}

bool IFFmpegRenderer::prefersDirectRendering()
{
    return false;
}

IFFmpegRenderer::InitFailureReason IFFmpegRenderer::getInitFailureReason()
{
    // Stays Unknown unless a subclass sets the member before its initialize returns false.
    return m_InitFailureReason;
}

void IFFmpegRenderer::waitToRender()
{
}

void IFFmpegRenderer::cleanupRenderContext()
{
}

bool IFFmpegRenderer::testRenderFrame(AVFrame*)
{
    return true;
}

bool IFFmpegRenderer::needsTestFrame()
{
    return false;
}

int IFFmpegRenderer::getDecoderCapabilities()
{
    return 0;
}

int IFFmpegRenderer::getRendererAttributes()
{
    return 0;
}

int IFFmpegRenderer::getDecoderColorspace()
{
    return STREAM_COLOR_SPACE_BT601;
}

int IFFmpegRenderer::getDecoderColorRange()
{
    return STREAM_COLOR_RANGE_LIMITED;
}

int IFFmpegRenderer::getFrameColorspace(const AVFrame* frame)
{
    switch (frame->colorspace) {
    case AVCOL_SPC_BT709:
        return STREAM_COLOR_SPACE_BT709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
        return STREAM_COLOR_SPACE_BT601;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return STREAM_COLOR_SPACE_BT2020;
    default:
        // Frames with an unspecified colour space land here. The call is virtual, so a subclass
        // that requests another space from the host also gets that space for untagged frames.
        return getDecoderColorspace();
    }
}

bool IFFmpegRenderer::isFrameFullRange(const AVFrame* frame)
{
    // An unspecified range counts as limited, because only an explicit JPEG tag gives true.
    return frame->color_range == AVCOL_RANGE_JPEG;
}

bool IFFmpegRenderer::isRenderThreadSupported()
{
    return true;
}

bool IFFmpegRenderer::isDirectRenderingSupported()
{
    return true;
}

enum AVPixelFormat IFFmpegRenderer::getPreferredPixelFormat(int videoFormat)
{
    // The two masks are tested independently, giving four outcomes. Note the layouts: 10-bit 4:2:0
    // gives P010LE, with interleaved chroma in a second plane, while 8-bit 4:2:0 gives YUV420P
    // with three separate planes.
    const bool tenBit = (videoFormat & VIDEO_FORMAT_GROUP_10BIT) != 0;
    const bool yuv444 = (videoFormat & VIDEO_FORMAT_GROUP_444) != 0;
    if (tenBit) {
        return yuv444 ? AV_PIX_FMT_YUV444P10LE : AV_PIX_FMT_P010LE;
    }
    return yuv444 ? AV_PIX_FMT_YUV444P : AV_PIX_FMT_YUV420P;
}

bool IFFmpegRenderer::isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat)
{
    // Accepts exactly one format per video format. A subclass that overrides only
    // getPreferredPixelFormat changes this answer as well.
    return pixelFormat == getPreferredPixelFormat(videoFormat);
}

void IFFmpegRenderer::setHdrMode(bool)
{
}

bool IFFmpegRenderer::prepareDecoderContextInGetFormat(AVCodecContext*, enum AVPixelFormat)
{
    return true;
}

bool IFFmpegRenderer::notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO)
{
    return false;
}

void IFFmpegRenderer::prepareToRender()
{
}

bool IFFmpegRenderer::canExportEGL()
{
    return false;
}

enum AVPixelFormat IFFmpegRenderer::getEGLImagePixelFormat()
{
    return AV_PIX_FMT_NONE;
}

bool IFFmpegRenderer::initializeEGL(EGLDisplay, const EGLExtensions&)
{
    return false;
}

ssize_t IFFmpegRenderer::exportEGLImages(AVFrame*, EGLDisplay, EGLImage[EGL_MAX_PLANES])
{
    // Negative marks failure, since the result is otherwise a count of planes.
    return -1;
}

void IFFmpegRenderer::freeEGLImages(EGLDisplay, EGLImage[EGL_MAX_PLANES])
{
}

bool IFFmpegRenderer::canExportDrmPrime()
{
    return false;
}

bool IFFmpegRenderer::mapDrmPrimeFrame(AVFrame*, AVDRMFrameDescriptor*)
{
    return false;
}

void IFFmpegRenderer::unmapDrmPrimeFrame(AVDRMFrameDescriptor*)
{
}
