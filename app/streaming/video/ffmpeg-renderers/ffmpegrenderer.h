#pragma once

#include "streaming/video/overlaymanager.h"
#include "streaming/video/videodecoder.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <sys/types.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext_drm.h>
}

class EGLExtensions;

// Renderer attribute bits (getRendererAttributes).
#define RENDER_ATTR_FULL_SCREEN_ONLY 0x01 // the frontend works only full screen
#define RENDER_ATTR_MAX_1080P 0x02        // the backend decodes at most 1920x1080
#define RENDER_ATTR_HDR_OUTPUT 0x04       // the frontend can present HDR
#define RENDER_ATTR_UNBUFFERED 0x08       // the pacer keeps one frame queued and no render history
#define RENDER_ATTR_PACE_ON_VSYNC 0x10    // V-sync on switches frame pacing on

// Planes of one exported EGL image array.
#define EGL_MAX_PLANES 4

// One renderer behind the video decoder. The backend renderer is the one FFmpeg decodes into
// (it owns the hardware device context, or none); the frontend presents frames. Often one object
// plays both roles.
//
// Calling order during one decoder's life: construction, initialize (backend, then a separate
// frontend), prepareDecoderContext and prepareDecoderContextInGetFormat on the backend while the
// decoder opens, testRenderFrame on the frontend for a test run; for a stream whose decoder
// opened, prepareToRender once on the same thread before the rendering thread starts; then for
// every frame
// waitToRender, renderFrame and hasRenderFailure on one rendering thread, then
// cleanupRenderContext on that thread, then destruction (frontend before backend).
// notifyOverlayUpdated, setHdrMode and notifyWindowChanged may come from other threads at any
// time; a renderer that shares state between these paths protects it itself. The queries may
// come at any point after initialize.
class IFFmpegRenderer : public Overlay::IOverlayRenderer
{
public:
    enum class RendererType {
        Unknown = 0, // the generic hardware renderer
        Vulkan = 1,
        CUDA = 2,
        D3D11VA = 3,
        DRM = 4,
        DXVA2 = 5,
        EGL = 6,
        MMAL = 7,
        SDL = 8,
        VAAPI = 9,
        VDPAU = 10,
        VTSampleLayer = 11,
        VTMetal = 12,
    };

    enum class InitFailureReason {
        Unknown = 0,           // no particular reason
        NoHardwareSupport = 1, // the GPU or driver cannot decode this codec or profile
        NoSoftwareSupport = 2, // the renderer's own software stack is unusable; not tried again
    };

    explicit IFFmpegRenderer(RendererType type);
    ~IFFmpegRenderer() override = default;

    // Default: the renderer draws no overlays.
    void notifyOverlayUpdated(Overlay::OverlayType type) override;

    // Prepares for the parameters; on failure sets m_InitFailureReason and returns false.
    virtual bool initialize(PDECODER_PARAMETERS params) = 0;
    // On the backend, after the codec context is configured and before it opens: attaches the
    // hardware device or frames context and may add decoder options. False aborts the attempt.
    virtual bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) = 0;
    // Presents one frame, on the pacer's render thread or, when isRenderThreadSupported is
    // false, on the thread that runs the session's SDL event loop. The pacer owns the frame and
    // frees it when this returns.
    virtual void renderFrame(AVFrame* frame) = 0;

    // Asked after every renderFrame; a frame rendered with a failure does not count as rendered.
    virtual bool hasRenderFailure() const;
    // True: the decoder tries this backend as its own frontend first.
    virtual bool prefersDirectRendering();
    virtual InitFailureReason getInitFailureReason();
    // Called by the render thread before it takes the next frame; may block until presenting is
    // possible.
    virtual void waitToRender();
    // On the rendering thread, just before rendering stops.
    virtual void cleanupRenderContext();
    // On the frontend with the decoded test frame; false fails the attempt.
    virtual bool testRenderFrame(AVFrame* frame);
    // True: the backend is proven against the built-in 1280x720 test frame first.
    virtual bool needsTestFrame();
    // CAPABILITY_* bits this renderer contributes.
    virtual int getDecoderCapabilities();
    // RENDER_ATTR_* bits.
    virtual int getRendererAttributes();
    // STREAM_COLOR_SPACE_* the renderer asks the host for.
    virtual int getDecoderColorspace();
    // STREAM_COLOR_RANGE_* the renderer asks the host for.
    virtual int getDecoderColorRange();
    // The frame's colour space in STREAM_COLOR_SPACE_* numbering; an unlisted FFmpeg value gives
    // getDecoderColorspace.
    virtual int getFrameColorspace(const AVFrame* frame);
    virtual bool isFrameFullRange(const AVFrame* frame);
    // False: the pacer renders on the thread that runs the session's SDL event loop.
    virtual bool isRenderThreadSupported();
    // False: a direct attempt puts the SDL renderer in front of this backend.
    virtual bool isDirectRenderingSupported();
    virtual enum AVPixelFormat getPreferredPixelFormat(int videoFormat);
    virtual bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat);
    // The host display entered or left HDR.
    virtual void setHdrMode(bool enabled);
    // From FFmpeg's format negotiation on the backend once a format is picked; false rejects it.
    virtual bool prepareDecoderContextInGetFormat(AVCodecContext* context, enum AVPixelFormat pixelFormat);
    // True when the renderer absorbs the change; false makes the session rebuild the decoder.
    virtual bool notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info);
    // Once on the frontend after the decoder opened and before the decoder thread starts.
    virtual void prepareToRender();

    // Zero-copy export to an EGL frontend.
    virtual bool canExportEGL();
    virtual enum AVPixelFormat getEGLImagePixelFormat();
    virtual bool initializeEGL(EGLDisplay display, const EGLExtensions& extensions);
    // Fills up to one EGL image per plane; the count, or -1.
    virtual ssize_t exportEGLImages(AVFrame* frame, EGLDisplay display, EGLImage images[EGL_MAX_PLANES]);
    virtual void freeEGLImages(EGLDisplay display, EGLImage images[EGL_MAX_PLANES]);

    // Zero-copy export as DRM PRIME buffers.
    virtual bool canExportDrmPrime();
    virtual bool mapDrmPrimeFrame(AVFrame* frame, AVDRMFrameDescriptor* drmDescriptor);
    virtual void unmapDrmPrimeFrame(AVDRMFrameDescriptor* drmDescriptor);

    RendererType getRendererType() const { return m_Type; }
    const char* getRendererName() const { return getRendererName(m_Type); }
    static const char* getRendererName(RendererType type);

    // The flags a renderer that adapts in place accepts: nothing beyond size and display.
    static bool isAbsorbableWindowChange(uint32_t stateChangeFlags);

protected:
    RendererType m_Type;
    InitFailureReason m_InitFailureReason;
};
