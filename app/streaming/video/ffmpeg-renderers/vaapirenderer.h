#pragma once

#include "eglimagefactory.h"
#include "ffmpegrenderer.h"

#include <SDL.h>

#include <va/va.h>
#include <va/va_drmcommon.h>

#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

// The backend of VA-API decoding. It opens a VA display for the stream window's window system,
// hands FFmpeg the device context and judges the driver by its vendor string. Frames reach the
// screen by direct presentation under X11 (vaPutSurface with the overlays as subpictures), as
// EGL images for the EGL renderer, or as DRM PRIME descriptors for the DRM renderer; the decoder
// selection picks the way from this renderer's answers.
//
// Threads: renderFrame, the exports and the surface waits on the render path;
// notifyOverlayUpdated on the overlay writer's thread. The overlay slots are touched only under
// m_OverlayMutex, which is not held while a frame is presented.
class VAAPIRenderer : public IFFmpegRenderer
{
public:
    enum class EglExportType { Unknown = 0, Separate = 1, Composed = 2 };

    explicit VAAPIRenderer(int decoderSelectionPass);
    ~VAAPIRenderer() override;

    void notifyOverlayUpdated(Overlay::OverlayType type) override;
    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    bool hasRenderFailure() const override;
    bool prefersDirectRendering() override;
    bool needsTestFrame() override;
    int getDecoderCapabilities() override;
    int getDecoderColorspace() override;
    bool isDirectRenderingSupported() override;
    bool notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info) override;
    bool canExportEGL() override;
    enum AVPixelFormat getEGLImagePixelFormat() override;
    bool initializeEGL(EGLDisplay display, const EGLExtensions& extensions) override;
    ssize_t exportEGLImages(AVFrame* frame, EGLDisplay display, EGLImage images[EGL_MAX_PLANES]) override;
    void freeEGLImages(EGLDisplay display, EGLImage images[EGL_MAX_PLANES]) override;
    bool canExportDrmPrime() override;
    bool mapDrmPrimeFrame(AVFrame* frame, AVDRMFrameDescriptor* drmDescriptor) override;
    void unmapDrmPrimeFrame(AVDRMFrameDescriptor* drmDescriptor) override;

    // Pure decisions, public for tests.

    // What the driver's vendor string and the environment decide. refusal is the message of a
    // refused driver (logged as warning) and final whether the refusal carries NoSoftwareSupport.
    struct VendorInput
    {
        std::string vendor;
        int pass = 0;
        int videoFormat = 0;
        int vaMajor = 1;
        bool preferVulkan = false;       // LinuxVideoPolicy::preferVulkan
        bool explicitVaapi = false;      // LinuxVideoPolicy::explicitVaapi
        bool forceVaapi = false;         // FORCE_VAAPI=1
        bool ignoreRfiLatencyBug = false; // IGNORE_RFI_LATENCY_BUG=1
        bool x11 = false;                // the stream window is on X11
        bool runningWayland = false;     // WMUtils::isRunningWayland
    };
    struct VendorDecision
    {
        std::optional<std::string> refusal;
        bool final = false;
        bool beforeDriverLine = false; // refused before the driver is even named in the log
        bool preferDirectRendering = false;
        bool hasRfiLatencyBug = false;
        bool blacklistedForDirectRendering = false;
        bool requiresExplicitPixelFormat = false;
    };
    static VendorDecision judgeVendor(const VendorInput& input);

    // isDirectRenderingSupported without the driver query: the answer and its log line, or
    // nothing when the driver's VideoProc entry point decides.
    struct DirectInput
    {
        bool sessionDisabledDirect = false;
        bool forceDirect = false;   // VAAPI_FORCE_DIRECT=1
        bool forceIndirect = false; // VAAPI_FORCE_INDIRECT=1
        bool x11 = false;
        bool blacklisted = false;
        int videoFormat = 0;
        bool hasOverlayFormat = false;
    };
    static std::optional<std::pair<bool, const char*>> directRenderingDecision(const DirectInput& input);

    // The first 32-bit ARGB-family subpicture format of the driver's list and the SDL format
    // with its memory layout; nothing when there is none.
    static std::optional<std::pair<VAImageFormat, Uint32>> chooseOverlayFormat(const std::vector<VAImageFormat>& formats);

    // The overlay's place: negative coordinates count from the right or bottom edge.
    static SDL_Rect overlayPlacement(Overlay::OverlayType type, int width, int height, int windowWidth);

    // The overlays as subpictures, one slot per type, shared by the overlay writer and the
    // presentation. Not locked itself: the owner holds m_OverlayMutex around every call.
    class OverlaySlots
    {
    public:
        struct Entry
        {
            VAImage image {};
            VASubpictureID subpicture = VA_INVALID_ID;
            SDL_Rect rect {};
        };
        // An overlay out of its slot for one presentation.
        struct Lent
        {
            Entry entry;
            unsigned changes = 0;
        };

        OverlaySlots();
        // The slot's overlay, or null when it is empty.
        const Entry* find(int type) const;
        // The writer: empties the slot and returns what it held (to be destroyed), so that an
        // overlay lent out meanwhile cannot come back.
        Entry take(int type);
        void store(int type, const Entry& entry);
        // The presentation: takes the (non-empty) slot's overlay out until giveBack.
        Lent lend(int type);
        // True when the overlay went back into its slot; false when the writer emptied or
        // refilled the slot while it was out (hidden or replaced), and the caller destroys it.
        bool giveBack(int type, const Lent& lent);

    private:
        Entry m_Entries[Overlay::OverlayMax];
        unsigned m_Changes[Overlay::OverlayMax] = {};
    };

    // The fallback driver names tried when vaInitialize fails (libva before 2.20).
    static std::vector<const char*> fallbackDriverNames(bool x11, int pass);

private:
    VADisplay openDisplay(SDL_Window* window);
    VAStatus tryVaInitialize(SDL_Window* window, int* major, int* minor);
    bool canExportSurfaceHandle(uint32_t layerFlag, VADRMPRIMESurfaceDescriptor* descriptor);
    bool waitForEGLSurface(EGLDisplay eglDisplay, VADisplay vaDisplay, VASurfaceID surface);
    bool tryGpuSurfaceWait(EGLDisplay eglDisplay, VADisplay vaDisplay, VASurfaceID surface);
    void closePrimeDescriptor(VADRMPRIMESurfaceDescriptor* descriptor);
    VADisplay vaDisplay() const;
    void destroyOverlay(OverlaySlots::Entry& entry);

    int m_DecoderSelectionPass;
    int m_WindowSystem = 0;
    AVBufferRef* m_HwContext = nullptr;
    bool m_BlacklistedForDirectRendering = false;
    bool m_HasRfiLatencyBug = false;
    bool m_RequiresExplicitPixelFormat = false;
    bool m_PreferDirectRendering = false;
    bool m_PresentationFailed = false;
    SDL_mutex* m_OverlayMutex = nullptr;
    VAImageFormat m_OverlayFormat {};
    Uint32 m_OverlaySdlPixelFormat = SDL_PIXELFORMAT_UNKNOWN;
    OverlaySlots m_OverlaySlots;
    _XDisplay* m_XDisplay = nullptr;
    unsigned long m_XWindow = 0;
    int m_DrmFd = -1;
    SDL_Window* m_Window = nullptr;
    int m_VideoFormat = 0;
    EglExportType m_EglExportType = EglExportType::Unknown;
    VADRMPRIMESurfaceDescriptor m_PrimeDescriptor {};
    EglImageFactory m_EglImageFactory;
    bool m_EglGpuSyncEnabled = false;
    bool m_EglGpuSyncLogged = false;
    bool m_EglGpuSyncFallbackLogged = false;
    PFNEGLCREATESYNCKHRPROC m_eglCreateSyncKHR = nullptr;
    PFNEGLDESTROYSYNCKHRPROC m_eglDestroySyncKHR = nullptr;
    PFNEGLWAITSYNCKHRPROC m_eglWaitSyncKHR = nullptr;
};
