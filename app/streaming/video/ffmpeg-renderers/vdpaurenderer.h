#pragma once

#include "ffmpegrenderer.h"

#include <SDL.h>

#include <vdpau/vdpau.h>

#include <optional>
#include <string>

// Decodes through FFmpeg's VDPAU acceleration and presents under X11 itself: a video mixer
// scales each surface into one of three window-sized output surfaces, overlays are blended on
// top as bitmap surfaces, and a presentation queue on the X window shows the result. Not under
// Wayland, nor XWayland unless VDPAU_XWAYLAND=1; in the first selection pass it steps aside for
// 10-bit streams and for PREFER_VULKAN=1.
//
// Threads: notifyOverlayUpdated on the overlay writer's thread; waitToRender and renderFrame on
// the render thread. The overlay mutex guards the bitmap slots; the render side only tries it.
class VDPAURenderer : public IFFmpegRenderer
{
public:
    explicit VDPAURenderer(int decoderSelectionPass);
    ~VDPAURenderer() override;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    void waitToRender() override;
    bool needsTestFrame() override;
    int getDecoderCapabilities() override;
    int getDecoderColorspace() override;
    void notifyOverlayUpdated(Overlay::OverlayType type) override;

    // Pure decisions, public for tests.

    // Why the selection pass is not for this renderer, or nothing: pass 0 leaves 10-bit streams
    // (silently: an empty message) and PREFER_VULKAN=1 to others.
    static std::optional<std::string> passRefusal(int pass, int videoFormat, bool preferVulkan);
    // Why the window system rules VDPAU out for good, or nothing: only X11, and not XWayland
    // unless VDPAU_XWAYLAND=1 allows it. subsystem is an SDL_SYSWM_TYPE.
    static std::optional<std::string> windowSystemRefusal(int subsystem, bool xwaylandAllowed,
                                                          bool runningWayland);
    // Where the overlay lands on the display and which part of it shows there (as corners):
    // one larger than the display is cut at the display's edge. Nothing when no part fits.
    struct OverlayRects
    {
        VdpRect source;
        VdpRect destination;
    };
    static std::optional<OverlayRects> overlayRect(Overlay::OverlayType type, uint32_t width, uint32_t height,
                                                   uint32_t displayWidth, uint32_t displayHeight);
    // The output format candidates for the video format, in the order tried.
    static const VdpRGBAFormat* outputFormatCandidates(int videoFormat);

private:
    bool fetchEntryPoints(SDL_Window* window);
    bool chooseOutputFormat(int videoFormat);
    bool createOutputSurfaces();
    void renderOverlay(VdpOutputSurface destination, Overlay::OverlayType type);

    int m_DecoderSelectionPass;
    uint32_t m_VideoWidth = 0;
    uint32_t m_VideoHeight = 0;
    uint32_t m_DisplayWidth = 0;
    uint32_t m_DisplayHeight = 0;
    AVBufferRef* m_HwContext = nullptr;
    VdpPresentationQueueTarget m_PresentationQueueTarget = 0;
    VdpPresentationQueue m_PresentationQueue = 0;
    VdpVideoMixer m_VideoMixer = 0;
    VdpRGBAFormat m_OutputSurfaceFormat = VDP_RGBA_FORMAT_B8G8R8A8;
    VdpOutputSurface m_OutputSurface[3] = {};
    int m_NextSurfaceIndex = 0;
    VdpDevice m_Device = 0;
    SDL_mutex* m_OverlayMutex = nullptr;
    VdpBitmapSurface m_OverlaySurface[Overlay::OverlayMax] = {};
    OverlayRects m_OverlayRect[Overlay::OverlayMax] = {};
    VdpOutputSurfaceRenderBlendState m_OverlayBlendState {};

    VdpGetErrorString* m_VdpGetErrorString = nullptr;
    VdpPresentationQueueTargetDestroy* m_VdpPresentationQueueTargetDestroy = nullptr;
    VdpVideoMixerCreate* m_VdpVideoMixerCreate = nullptr;
    VdpVideoMixerDestroy* m_VdpVideoMixerDestroy = nullptr;
    VdpVideoMixerRender* m_VdpVideoMixerRender = nullptr;
    VdpPresentationQueueCreate* m_VdpPresentationQueueCreate = nullptr;
    VdpPresentationQueueDestroy* m_VdpPresentationQueueDestroy = nullptr;
    VdpPresentationQueueDisplay* m_VdpPresentationQueueDisplay = nullptr;
    VdpPresentationQueueSetBackgroundColor* m_VdpPresentationQueueSetBackgroundColor = nullptr;
    VdpPresentationQueueBlockUntilSurfaceIdle* m_VdpPresentationQueueBlockUntilSurfaceIdle = nullptr;
    VdpOutputSurfaceCreate* m_VdpOutputSurfaceCreate = nullptr;
    VdpOutputSurfaceDestroy* m_VdpOutputSurfaceDestroy = nullptr;
    VdpOutputSurfaceQueryCapabilities* m_VdpOutputSurfaceQueryCapabilities = nullptr;
    VdpBitmapSurfaceCreate* m_VdpBitmapSurfaceCreate = nullptr;
    VdpBitmapSurfaceDestroy* m_VdpBitmapSurfaceDestroy = nullptr;
    VdpBitmapSurfacePutBitsNative* m_VdpBitmapSurfacePutBitsNative = nullptr;
    VdpOutputSurfaceRenderBitmapSurface* m_VdpOutputSurfaceRenderBitmapSurface = nullptr;
    VdpVideoSurfaceGetParameters* m_VdpVideoSurfaceGetParameters = nullptr;
    VdpGetInformationString* m_VdpGetInformationString = nullptr;
    // A VdpPresentationQueueTargetCreateX11: its header brings in Xlib, whose macros clash.
    void* m_VdpPresentationQueueTargetCreateX11 = nullptr;
};
