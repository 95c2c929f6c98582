#pragma once

#include "eglimagefactory.h"
#include "ffmpegrenderer.h"
#include "swframemapper.h"

#include <SDL.h>

#include <xf86drm.h>
#include <xf86drmMode.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

// Shows decoded frames on a bare KMS console by putting each frame's buffer on a display plane
// of the stream window's CRTC, without composition or GPU copies. Three roles: the renderer of
// DRM-device decoders and of decoders that deliver DRM PRIME frames (no backend); the frontend
// over a backend that exports DRM PRIME descriptors (for HDR); and, when planes cannot be used,
// the source of EGL images for the EGL renderer. Software frames go through dumb buffers. It
// also sets the plane's colour properties per frame and the connector's HDR metadata.
//
// Threads: initialize and prepareToRender on the thread that builds the decoder, renderFrame on
// the render thread, setHdrMode from the session at any time; they share only the descriptor
// and the KMS objects (the HDR blob is setHdrMode's, framebuffers and colour properties
// renderFrame's). No locks.
class DrmRenderer : public IFFmpegRenderer
{
public:
    DrmRenderer(enum AVHWDeviceType hwDeviceType, IFFmpegRenderer* backendRenderer);
    ~DrmRenderer() override;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    bool testRenderFrame(AVFrame* frame) override;
    bool needsTestFrame() override;
    int getRendererAttributes() override;
    int getDecoderColorspace() override;
    bool isDirectRenderingSupported() override;
    enum AVPixelFormat getPreferredPixelFormat(int videoFormat) override;
    bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat) override;
    void setHdrMode(bool enabled) override;
    void prepareToRender() override;
    bool canExportEGL() override;
    enum AVPixelFormat getEGLImagePixelFormat() override;
    bool initializeEGL(EGLDisplay display, const EGLExtensions& extensions) override;
    ssize_t exportEGLImages(AVFrame* frame, EGLDisplay display, EGLImage images[EGL_MAX_PLANES]) override;
    void freeEGLImages(EGLDisplay display, EGLImage images[EGL_MAX_PLANES]) override;

    // Pure decisions, public for tests.

    // Whether a plane format (DRM fourcc) carries the video format's bit depth and subsampling.
    static bool drmFormatMatchesVideoFormat(uint32_t fourcc, int videoFormat);
    // The fourcc a software frame of the pixel format is mapped into; 0 when none.
    static uint32_t fourccForPixelFormat(enum AVPixelFormat format);
    // What the plane choice knows of one plane.
    struct PlaneFacts
    {
        uint32_t possibleCrtcs = 0;
        std::vector<uint32_t> formats;
        std::optional<uint64_t> type; // the "type" property
        std::optional<uint64_t> zpos; // the "zpos" property
    };
    // The first plane for the CRTC index, or -1; *matchingFormats gets its formats that match.
    static int choosePlane(const std::vector<PlaneFacts>& planes, int crtcIndex, int videoFormat, bool allowPrimary,
                           uint64_t minZpos, std::set<uint32_t>* matchingFormats);
    // Primary planes are allowed when DRM_ALLOW_PRIMARY_PLANE says so, else on every driver but
    // "spacemit". environment is the variable's value, if set.
    static bool allowPrimaryPlanes(const std::optional<std::string>& environment, const std::string& driverName);
    // canExportEGL's answer and log line.
    static std::pair<bool, const char*> eglExportDecision(const char* forceDirect, const char* forceEgl,
                                                          bool hasPlane, int videoFormat);
    // Dumb-buffer geometry of a software frame: its rows and bits per pixel.
    struct DumbBufferSize
    {
        uint32_t width = 0;
        uint32_t height = 0;
        uint32_t bpp = 0;
    };
    static std::optional<DumbBufferSize> dumbBufferSize(enum AVPixelFormat format, int width, int height);
    // Whether a dumb buffer made for one geometry can hold a frame that needs the other.
    static bool dumbBufferFits(const DumbBufferSize& existing, const DumbBufferSize& needed);
    // Where each plane of a software frame goes in a dumb buffer with that pitch.
    struct PlaneLayout
    {
        uint32_t offset = 0;
        uint32_t pitch = 0;
        uint32_t height = 0;
    };
    static std::vector<PlaneLayout> softwarePlaneLayout(enum AVPixelFormat format, int height, uint32_t pitch);
    // The enumeration names of the plane's colour properties.
    static const char* colorEncodingName(int colorSpace);
    static const char* colorRangeName(bool fullRange);
    // The kernel's HDR output metadata for the host's (all zero without one).
    static hdr_output_metadata hdrOutputMetadata(const SS_HDR_METADATA* metadata);

private:
    struct DumbBuffer
    {
        uint32_t handle = 0;
        uint32_t pitch = 0;
        uint64_t size = 0;
        DumbBufferSize geometry;
        void* mapping = nullptr;
        int primeFd = -1;
    };

    bool finishInitialization(PDECODER_PARAMETERS params);
    bool getPropertyByName(drmModeObjectPropertiesPtr properties, const char* name, uint64_t* value);
    drmModePropertyPtr takeProperty(drmModeObjectPropertiesPtr properties, const char* name);
    bool setEnumProperty(uint32_t objectId, uint32_t objectType, drmModePropertyPtr property, const char* valueName);
    bool addFbForFrame(AVFrame* frame, uint32_t* newFbId, bool testMode);
    bool mapSoftwareFrame(AVFrame* frame, AVDRMFrameDescriptor* mappedFrame);
    bool prepareDumbBuffer(DumbBuffer& buffer, const DumbBufferSize& size);
    void destroyDumbBuffer(DumbBuffer& buffer);
    void updateColorProperties(const AVFrame* frame);

    IFFmpegRenderer* m_BackendRenderer;
    SDL_Window* m_Window = nullptr;
    bool m_DrmPrimeBackend;
    enum AVHWDeviceType m_HwDeviceType;
    AVBufferRef* m_HwContext = nullptr;
    int m_DrmFd = -1;
    bool m_DrmIsMaster = false;
    bool m_MustCloseDrmFd = false;
    bool m_SupportsDirectRendering = false;
    int m_VideoFormat = 0;
    uint32_t m_ConnectorId = 0;
    uint32_t m_EncoderId = 0;
    uint32_t m_CrtcId = 0;
    uint32_t m_PlaneId = 0;
    uint32_t m_CurrentFbId = 0;
    bool m_LastFullRange = false;
    int m_LastColorSpace = -1;
    drmModePlanePtr m_Plane = nullptr;
    drmModePropertyPtr m_ColorEncodingProp = nullptr;
    drmModePropertyPtr m_ColorRangeProp = nullptr;
    drmModePropertyPtr m_HdrOutputMetadataProp = nullptr;
    drmModePropertyPtr m_ColorspaceProp = nullptr;
    drmVersionPtr m_Version = nullptr;
    uint32_t m_HdrOutputMetadataBlobId = 0;
    SDL_Rect m_OutputRect {};
    std::set<uint32_t> m_SupportedPlaneFormats;
    SwFrameMapper m_SwFrameMapper;
    int m_CurrentSwFrameIdx = 0;
    DumbBuffer m_SwFrame[2];
    EglImageFactory m_EglImageFactory;
};
