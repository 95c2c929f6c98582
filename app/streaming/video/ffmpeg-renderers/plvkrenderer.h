#pragma once

#include "ffmpegrenderer.h"

#include <SDL.h>

#include <libplacebo/log.h>
#include <libplacebo/renderer.h>
#include <libplacebo/swapchain.h>
#include <libplacebo/vulkan.h>

#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/hwcontext.h>
}

// Vulkan video decoding needs FFmpeg's per-family queue description (FFmpeg 7.1) and libplacebo's
// extra queues; older versions build the renderer for software frames and backend imports only.
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(59, 34, 100) && PL_API_VER >= 330
#define PLVK_HAS_VULKAN_DECODING 1
#else
#define PLVK_HAS_VULKAN_DECODING 0
#endif

#if PLVK_HAS_VULKAN_DECODING
extern "C" {
#include <libavutil/hwcontext_vulkan.h>
}
#endif

// libplacebo's switch that keeps SDR content off 10-bit swapchain formats.
#define PLVK_HAS_DISABLE_10BIT_SDR (PL_API_VER >= 349)

// Presents video through Vulkan with libplacebo, which owns the instance, device, swapchain and
// renderer. One of three roles, fixed at construction: the backend of FFmpeg's Vulkan decoding
// and its own frontend (hardware mode), the frontend over another backend whose frames
// libplacebo imports, or the renderer of software frames. Any rendering failure disables Vulkan
// for the rest of the stream and asks the session for a new decoder.
//
// Threads: initialize on the thread that builds the decoder; waitToRender, renderFrame and
// cleanupRenderContext on the render thread; notifyOverlayUpdated on the overlay writer's
// thread (texture work through libplacebo, whose GPU object is thread-safe; only the slot
// records are under m_OverlayLock).
class PlVkRenderer : public IFFmpegRenderer
{
public:
    PlVkRenderer(bool hwaccel, IFFmpegRenderer* backend);
    ~PlVkRenderer() override;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    bool hasRenderFailure() const override;
    void waitToRender() override;
    void cleanupRenderContext() override;
    bool testRenderFrame(AVFrame* frame) override;
    bool needsTestFrame() override;
    int getDecoderCapabilities() override;
    int getRendererAttributes() override;
    int getDecoderColorspace() override;
    int getDecoderColorRange() override;
    enum AVPixelFormat getPreferredPixelFormat(int videoFormat) override;
    bool isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat) override;
    bool notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info) override;
    void notifyOverlayUpdated(Overlay::OverlayType type) override;

    // Pure decisions, public for tests.

    // The present mode for the V-sync setting among the modes the surface offers; logs the
    // choice (and the latency warning when immediate mode is missing).
    static VkPresentModeKHR choosePresentMode(bool enableVsync, const std::vector<VkPresentModeKHR>& offered);
    // The order in which devices of these types are tried: the first one, then integrated,
    // then discrete GPUs, then everything else, each once.
    static std::vector<int> deviceTryOrder(const std::vector<VkPhysicalDeviceType>& types);
    // What the device test knows of a device before libplacebo opens it.
    struct DeviceFacts
    {
        std::string name;
        uint32_t apiVersion = 0;
        VkPhysicalDeviceType type = VK_PHYSICAL_DEVICE_TYPE_OTHER;
        bool canPresent = false;
        bool hasHdr10ColorSpace = false;
    };
    // The warning that refuses the device, or nothing when it may be opened. allowSoftware is
    // PLVK_ALLOW_SOFTWARE=1.
    static std::optional<std::string> deviceRefusal(const DeviceFacts& device, bool requireHdr, bool allowSoftware);
    // Top-left corner of an overlay of the size in a target of the size, clamped at 0.
    static SDL_Point overlayPosition(Overlay::OverlayType type, int width, int height, int targetWidth,
                                     int targetHeight);
    // The software formats drawn for a video format (without a backend, not in hardware mode).
    static bool isSoftwareFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat);
    // The levels the mapped frame is drawn with: the frame's own range when it carries one,
    // else full range, which this renderer asks the host for.
    static enum pl_color_levels mappedColorLevels(enum AVColorRange range);
    // The mastering minimum luminance handed on: an exact 0 becomes 0.000001.
    static float adjustedMinLuminance(float minLuma);

    // The device extension that decodes the video format's codec, or null for no known codec.
    static const char* decodeExtension(int videoFormat);
    // The Vulkan video profile of a stream of the video format, its codec record chained.
    struct VideoProfile
    {
        VideoProfile() = default;
        VideoProfile(const VideoProfile&) = delete;
        VideoProfile& operator=(const VideoProfile&) = delete;

        VkVideoProfileInfoKHR info {};
        VkVideoDecodeH264ProfileInfoKHR h264 {};
        VkVideoDecodeH265ProfileInfoKHR h265 {};
#ifdef VK_KHR_video_decode_av1
        VkVideoDecodeAV1ProfileInfoKHR av1 {};
#endif
    };
    // Fills the profile in place; false for a format of no codec Vulkan decodes in this build.
    static bool describeVideoProfile(int videoFormat, VideoProfile* profile);
    // Whether a stream of the size lies within the capabilities' coded extents.
    static bool codedExtentSupported(const VkVideoCapabilitiesKHR& capabilities, int width, int height);

    // Test seam: make every frame mapping fail, as a driver that cannot import would.
    static void setMappingFailureForTests(bool fail);

private:
    struct OverlaySlot
    {
        bool hasOverlay = false;
        pl_overlay overlay {};
        bool hasStagingOverlay = false;
        pl_overlay stagingOverlay {};
    };

    bool initializeInstance(PDECODER_PARAMETERS params);
    bool loadInstanceFunctions();
    bool chooseVulkanDevice(PDECODER_PARAMETERS params, bool hdrOutputRequired);
    bool tryInitializeDevice(VkPhysicalDevice device, const VkPhysicalDeviceProperties& properties,
                             PDECODER_PARAMETERS params, bool hdrOutputRequired);
    bool isSurfacePresentationSupported(VkPhysicalDevice device);
    bool isColorSpaceSupported(VkPhysicalDevice device, VkColorSpaceKHR colorSpace);
    bool isPresentModeSupported(VkPresentModeKHR mode);
    std::vector<VkPresentModeKHR> surfacePresentModes();
    bool hasDeviceExtension(VkPhysicalDevice device, const char* extension);
    bool isVideoDecodingSupported(VkPhysicalDevice device, const char* deviceName, PDECODER_PARAMETERS params);
    bool isVideoProfileSupported(VkPhysicalDevice device, PDECODER_PARAMETERS params);
#if PLVK_HAS_VULKAN_DECODING
    bool createHwDeviceContext();
    void populateQueues(AVVulkanDeviceContext* context);
    static void lockQueue(AVHWDeviceContext* context, uint32_t queueFamily, uint32_t index);
    static void unlockQueue(AVHWDeviceContext* context, uint32_t queueFamily, uint32_t index);
#endif
    bool mapAvFrameToPlacebo(const AVFrame* frame, pl_frame* mappedFrame);
    void submitPendingFrame();
    void failRendering(const char* reason);
    static void overlayUploadComplete(void* surface);

    PFN_vkGetPhysicalDeviceVideoCapabilitiesKHR fn_vkGetPhysicalDeviceVideoCapabilitiesKHR = nullptr;
    IFFmpegRenderer* m_Backend;
    bool m_HwAccelBackend;
    SDL_Window* m_Window = nullptr;
    int m_VideoFormat = 0;

    pl_log m_Log = nullptr;
    pl_vk_inst m_PlVkInstance = nullptr;
    VkSurfaceKHR m_VkSurface = VK_NULL_HANDLE;
    pl_vulkan m_Vulkan = nullptr;
    pl_swapchain m_Swapchain = nullptr;
    pl_renderer m_Renderer = nullptr;
    pl_tex m_Textures[4] = {};
    pl_color_space m_LastColorspace {};

    pl_swapchain_frame m_SwapchainFrame {};
    bool m_HasPendingSwapchainFrame = false;
    bool m_RenderFailed = false;

    SDL_SpinLock m_OverlayLock = 0;
    OverlaySlot m_Overlays[Overlay::OverlayMax];

    AVBufferRef* m_HwDeviceCtx = nullptr;

    PFN_vkDestroySurfaceKHR fn_vkDestroySurfaceKHR = nullptr;
    PFN_vkGetPhysicalDeviceQueueFamilyProperties2 fn_vkGetPhysicalDeviceQueueFamilyProperties2 = nullptr;
    PFN_vkGetPhysicalDeviceSurfacePresentModesKHR fn_vkGetPhysicalDeviceSurfacePresentModesKHR = nullptr;
    PFN_vkGetPhysicalDeviceSurfaceFormatsKHR fn_vkGetPhysicalDeviceSurfaceFormatsKHR = nullptr;
    PFN_vkEnumeratePhysicalDevices fn_vkEnumeratePhysicalDevices = nullptr;
    PFN_vkGetPhysicalDeviceProperties fn_vkGetPhysicalDeviceProperties = nullptr;
    PFN_vkGetPhysicalDeviceSurfaceSupportKHR fn_vkGetPhysicalDeviceSurfaceSupportKHR = nullptr;
    PFN_vkEnumerateDeviceExtensionProperties fn_vkEnumerateDeviceExtensionProperties = nullptr;
};
