/*
 * Draws video frames and overlays through libplacebo on a Vulkan swapchain and, as a decoding
 * backend, lends the same device to FFmpeg. initialize builds instance, surface, device, swapchain
 * and renderer in that order, since each needs the ones before it. For each picture waitToRender
 * starts a swapchain frame, and renderFrame maps the video frame, adds the overlays, draws and
 * submits. Overlay textures are prepared in notifyOverlayUpdated and handed to renderFrame through
 * staging slots under m_OverlayLock. A failure while rendering goes through failRendering, after
 * which neither waitToRender nor renderFrame draws again.
 */
#include "plvkrenderer.h"

#include "overlaygeometry.h"
#include "plvkframemap.h"
#include "streaming/streamutils.h"
#include "streaming/video/videosession.h"

#include <SDL_vulkan.h>

#include <QByteArray>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <cstring>

extern "C" {
#include <libavutil/mastering_display_metadata.h>
}

namespace {

// Shared by the whole process, so it affects each renderer that maps a frame while it is set.
std::atomic<bool> s_FailMappingForTests { false };

// libplacebo enables those of these that the device has, so a missing one does not rule a device
// out. The video entries are what lets FFmpeg decode on the device that libplacebo creates.
const char* const k_OptionalDeviceExtensions[] = {
    "VK_KHR_push_descriptor",
    "VK_KHR_sampler_ycbcr_conversion",
    "VK_EXT_descriptor_buffer",
    "VK_EXT_physical_device_drm",
    "VK_EXT_shader_atomic_float",
    "VK_KHR_cooperative_matrix",
    "VK_KHR_external_memory_fd",
    "VK_EXT_external_memory_dma_buf",
    "VK_EXT_image_drm_format_modifier",
    "VK_KHR_external_semaphore_fd",
    "VK_EXT_external_memory_host",
    "VK_KHR_video_queue",
    "VK_KHR_video_decode_queue",
    "VK_KHR_video_decode_h264",
    "VK_KHR_video_decode_h265",
    "VK_KHR_video_decode_av1",
};

// The fallback covers both an unset variable and one that is not an integer: PLVK_LOG_LEVEL=abc
// gives PL_LOG_WARN, while a plain 0 is taken as 0.
int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

void plLogCallback(void*, enum pl_log_level level, const char* message)
{
    switch (level) {
    case PL_LOG_FATAL:
        SDL_LogCritical(SDL_LOG_CATEGORY_APPLICATION, "libplacebo: %s", message);
        break;
    case PL_LOG_ERR:
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "libplacebo: %s", message);
        break;
    case PL_LOG_WARN:
        // Optional extensions the device lacks: expected, and one line each.
        if (std::strncmp(message, "Masking `", 9) != 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "libplacebo: %s", message);
        }
        break;
    case PL_LOG_INFO:
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "libplacebo: %s", message);
        break;
    case PL_LOG_DEBUG:
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "libplacebo: %s", message);
        break;
    case PL_LOG_NONE:
    case PL_LOG_TRACE:
        SDL_LogVerbose(SDL_LOG_CATEGORY_APPLICATION, "libplacebo: %s", message);
        break;
    }
}

// Compares raw bytes, HDR metadata included. A difference in padding alone would also count as a
// change, which costs renderFrame no more than a repeated colour space hint.
bool colorSpacesEqual(const pl_color_space& a, const pl_color_space& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

} // namespace

// The log is created here, ahead of everything in initialize, because the instance, device and
// renderer are each created with it.
PlVkRenderer::PlVkRenderer(bool hwaccel, IFFmpegRenderer* backend)
    : IFFmpegRenderer(RendererType::Vulkan)
    , m_Backend(backend)
    , m_HwAccelBackend(hwaccel)
{
    pl_log_params params = pl_log_default_params;
    params.log_cb = plLogCallback;
    params.log_level = pl_log_level(envInt("PLVK_LOG_LEVEL", PL_LOG_WARN));
    m_Log = pl_log_create(PL_API_VER, &params);
}

// Teardown runs from dependents to what they depend on: textures need the GPU, the swapchain needs
// the device and surface, and the surface needs the instance. It also serves a renderer whose
// initialize stopped half way, which is why the device, the surface and the loaded function are
// tested first.
PlVkRenderer::~PlVkRenderer()
{
    if (m_Vulkan != nullptr) {
        for (OverlaySlot& slot : m_Overlays) {
            pl_tex_destroy(m_Vulkan->gpu, &slot.overlay.tex);
            pl_tex_destroy(m_Vulkan->gpu, &slot.stagingOverlay.tex);
        }
        for (pl_tex& texture : m_Textures) {
            pl_tex_destroy(m_Vulkan->gpu, &texture);
        }
    }
    pl_renderer_destroy(&m_Renderer);
    pl_swapchain_destroy(&m_Swapchain);
    pl_vulkan_destroy(&m_Vulkan);
    if (fn_vkDestroySurfaceKHR != nullptr && m_VkSurface != VK_NULL_HANDLE) {
        fn_vkDestroySurfaceKHR(m_PlVkInstance->instance, m_VkSurface, nullptr);
    }
    av_buffer_unref(&m_HwDeviceCtx);
    pl_vk_inst_destroy(&m_PlVkInstance);
    pl_log_destroy(&m_Log);
}

void PlVkRenderer::setMappingFailureForTests(bool fail)
{
    s_FailMappingForTests = fail;
}

bool PlVkRenderer::initialize(PDECODER_PARAMETERS params)
{
    // Once failRendering has reported a failure to the session, a new renderer for the same stream
    // is turned away here, with a reason that covers software frames too.
    IVideoSession* session = IVideoSession::get();
    if (session != nullptr && session->isVulkanDisabled()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Skipping Vulkan after a failure in this stream");
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    if (m_HwAccelBackend && !PLVK_HAS_VULKAN_DECODING) {
        // Only the decoding is missing: this renderer still draws software and imported frames.
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Vulkan video decoding is not available in this build");
        return false;
    }

    m_Window = params->window;
    m_VideoFormat = params->videoFormat;
    if (!initializeInstance(params)) {
        return false;
    }

    const bool tenBit = (params->videoFormat & VIDEO_FORMAT_GROUP_10BIT) != 0;
    // A device without an HDR10 surface can still show a 10-bit stream in SDR.
    if (!chooseVulkanDevice(params, tenBit) && !(tenBit && chooseVulkanDevice(params, false))) {
        // No device takes even an SDR picture: no other codec or frontend role changes that.
        // A decoding backend may only lack this codec's decoding, which says nothing of the rest.
        if (!m_HwAccelBackend) {
            m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        }
        return false;
    }

    VkPresentModeKHR presentMode = choosePresentMode(params->enableVsync, surfacePresentModes());

    pl_vulkan_swapchain_params swapchainParams {};
    swapchainParams.surface = m_VkSurface;
    swapchainParams.present_mode = presentMode;
    // One frame in flight at a time keeps the queue between renderer and display short, trading
    // throughput for latency.
    swapchainParams.swapchain_depth = 1;
    // A swapchain that no longer matches the surface exactly is recreated instead of being kept in
    // use.
    swapchainParams.allow_suboptimal = false;
#if PLVK_HAS_DISABLE_10BIT_SDR
    // Some drivers dither 10-bit SDR swapchains badly on 8-bit screens.
    swapchainParams.disable_10bit_sdr = true;
#endif
    m_Swapchain = pl_vulkan_create_swapchain(m_Vulkan, &swapchainParams);
    if (m_Swapchain == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_vulkan_create_swapchain() failed");
        return false;
    }

    m_Renderer = pl_renderer_create(m_Log, m_Vulkan->gpu);
    if (m_Renderer == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_renderer_create() failed");
        return false;
    }
#if PLVK_HAS_VULKAN_DECODING
    // The decoding context comes last because it borrows handles and extension lists from the
    // instance and device built above. Without it a decoding backend is useless, so failure fails
    // the whole initialisation.
    if (m_HwAccelBackend && !createHwDeviceContext()) {
        return false;
    }
#endif
    return true;
}

#if PLVK_HAS_VULKAN_DECODING
// Allocates an FFmpeg Vulkan device context, fills it with libplacebo's handles instead of letting
// FFmpeg open a device of its own, and then initialises it. The fields must be complete before
// av_hwdevice_ctx_init, which reads them.
bool PlVkRenderer::createHwDeviceContext()
{
    m_HwDeviceCtx = av_hwdevice_ctx_alloc(AV_HWDEVICE_TYPE_VULKAN);
    if (m_HwDeviceCtx == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_alloc(AV_HWDEVICE_TYPE_VULKAN) failed");
        return false;
    }
    auto* deviceContext = reinterpret_cast<AVHWDeviceContext*>(m_HwDeviceCtx->data);
    // lockQueue and unlockQueue get back to the renderer through this pointer, so the renderer
    // must stay at the same address as long as FFmpeg uses the context.
    deviceContext->user_opaque = this;
    auto* vulkanContext = static_cast<AVVulkanDeviceContext*>(deviceContext->hwctx);
    // FFmpeg decodes on libplacebo's device, so frames never leave the GPU.
    vulkanContext->get_proc_addr = m_PlVkInstance->get_proc_addr;
    vulkanContext->inst = m_PlVkInstance->instance;
    vulkanContext->phys_dev = m_Vulkan->phys_device;
    vulkanContext->act_dev = m_Vulkan->device;
    vulkanContext->device_features = *m_Vulkan->features;
    // The extension arrays are borrowed from the libplacebo objects, not copied.
    vulkanContext->enabled_inst_extensions = m_PlVkInstance->extensions;
    vulkanContext->nb_enabled_inst_extensions = m_PlVkInstance->num_extensions;
    vulkanContext->enabled_dev_extensions = m_Vulkan->extensions;
    vulkanContext->nb_enabled_dev_extensions = m_Vulkan->num_extensions;
    vulkanContext->lock_queue = &PlVkRenderer::lockQueue;
    vulkanContext->unlock_queue = &PlVkRenderer::unlockQueue;
    populateQueues(vulkanContext);

    const int err = av_hwdevice_ctx_init(m_HwDeviceCtx);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_init() failed: %d", err);
        // Also resets the pointer to null, so that prepareDecoderContext refuses instead of
        // handing out a context that never came up.
        av_buffer_unref(&m_HwDeviceCtx);
        return false;
    }
    return true;
}

// Describes the device's queue families to FFmpeg, with the codecs that each can handle. The first
// query only counts; the second fills both arrays, the video properties arriving through the pNext
// chain.
void PlVkRenderer::populateQueues(AVVulkanDeviceContext* context)
{
    uint32_t count = 0;
    fn_vkGetPhysicalDeviceQueueFamilyProperties2(m_Vulkan->phys_device, &count, nullptr);
    // Both vectors get their full size up front, because the loop stores pointers to the elements
    // and a later growth would leave them dangling.
    std::vector<VkQueueFamilyVideoPropertiesKHR> videoProperties(count);
    std::vector<VkQueueFamilyProperties2> properties(count);
    for (uint32_t i = 0; i < count; i++) {
        videoProperties[i].sType = VK_STRUCTURE_TYPE_QUEUE_FAMILY_VIDEO_PROPERTIES_KHR;
        properties[i].sType = VK_STRUCTURE_TYPE_QUEUE_FAMILY_PROPERTIES_2;
        properties[i].pNext = &videoProperties[i];
    }
    fn_vkGetPhysicalDeviceQueueFamilyProperties2(m_Vulkan->phys_device, &count, properties.data());
    // FFmpeg's table has a fixed size, so families beyond it are left out.
    count = std::min<uint32_t>(count, uint32_t(std::size(context->qf)));
    for (uint32_t i = 0; i < count; i++) {
        AVVulkanDeviceQueueFamily& family = context->qf[i];
        family.idx = int(i);
        // Reporting the family's full count is right only because tryInitializeDevice asks
        // libplacebo to create every queue; FFmpeg may pick an index up to this number.
        family.num = int(properties[i].queueFamilyProperties.queueCount);
        family.flags = VkQueueFlagBits(properties[i].queueFamilyProperties.queueFlags);
        family.video_caps = VkVideoCodecOperationFlagBitsKHR(videoProperties[i].videoCodecOperations);
    }
    context->nb_qf = int(count);
}

// FFmpeg's decoder thread and libplacebo's renderer share the queues: one lock for both.
void PlVkRenderer::lockQueue(AVHWDeviceContext* context, uint32_t queueFamily, uint32_t index)
{
    auto* self = static_cast<PlVkRenderer*>(context->user_opaque);
#if PL_API_VER >= 342
    pl_vulkan_lock_queue(self->m_Vulkan, queueFamily, index);
#else
    self->m_Vulkan->lock_queue(self->m_Vulkan, queueFamily, index);
#endif
}

// Has to release through the same interface that lockQueue used, with the same family and index;
// the version test therefore has to match the one there.
void PlVkRenderer::unlockQueue(AVHWDeviceContext* context, uint32_t queueFamily, uint32_t index)
{
    auto* self = static_cast<PlVkRenderer*>(context->user_opaque);
#if PL_API_VER >= 342
    pl_vulkan_unlock_queue(self->m_Vulkan, queueFamily, index);
#else
    self->m_Vulkan->unlock_queue(self->m_Vulkan, queueFamily, index);
#endif
}
#endif

// Creates the instance with the extensions that SDL needs for this window, loads the entry points
// and then makes the surface. The surface comes before a device is chosen because
// chooseVulkanDevice asks each device what it can do with it.
bool PlVkRenderer::initializeInstance(PDECODER_PARAMETERS params)
{
    // SDL is asked twice, first for the number of extensions and then for their names. The strings
    // belong to SDL; only the array of pointers is local.
    unsigned int extensionCount = 0;
    if (!SDL_Vulkan_GetInstanceExtensions(params->window, &extensionCount, nullptr)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_Vulkan_GetInstanceExtensions() #1 failed: %s", SDL_GetError());
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    std::vector<const char*> extensions(extensionCount);
    if (!SDL_Vulkan_GetInstanceExtensions(params->window, &extensionCount, extensions.data())) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_Vulkan_GetInstanceExtensions() #2 failed: %s", SDL_GetError());
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }

    pl_vk_inst_params instanceParams = pl_vk_inst_default_params;
    const bool debugExtra = envInt("PLVK_DEBUG_EXTRA", 0) != 0;
    instanceParams.debug_extra = debugExtra;
    // PLVK_DEBUG_EXTRA switches on the ordinary debugging too, so setting it alone is enough.
    instanceParams.debug = debugExtra || envInt("PLVK_DEBUG", 0) != 0;
    // Taking the loader function from SDL makes libplacebo and SDL use the same Vulkan library,
    // which they must as they share the instance and surface.
    instanceParams.get_proc_addr = PFN_vkGetInstanceProcAddr(SDL_Vulkan_GetVkGetInstanceProcAddr());
    instanceParams.extensions = extensions.data();
    instanceParams.num_extensions = int(extensionCount);
    m_PlVkInstance = pl_vk_inst_create(m_Log, &instanceParams);
    if (m_PlVkInstance == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_vk_inst_create() failed");
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }

    if (!loadInstanceFunctions()) {
        return false;
    }

    if (!SDL_Vulkan_CreateSurface(params->window, m_PlVkInstance->instance, &m_VkSurface)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_Vulkan_CreateSurface() failed: %s", SDL_GetError());
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    return true;
}

// Fills the fn_ members from a table of names and slots. One missing entry fails the
// initialisation, so the code that runs after this calls them without a null check.
bool PlVkRenderer::loadInstanceFunctions()
{
    struct Entry
    {
        const char* name;
        PFN_vkVoidFunction* slot;
    };
    const Entry entries[] = {
        { "vkDestroySurfaceKHR", reinterpret_cast<PFN_vkVoidFunction*>(&fn_vkDestroySurfaceKHR) },
        { "vkGetPhysicalDeviceQueueFamilyProperties2",
          reinterpret_cast<PFN_vkVoidFunction*>(&fn_vkGetPhysicalDeviceQueueFamilyProperties2) },
        { "vkGetPhysicalDeviceSurfacePresentModesKHR",
          reinterpret_cast<PFN_vkVoidFunction*>(&fn_vkGetPhysicalDeviceSurfacePresentModesKHR) },
        { "vkGetPhysicalDeviceSurfaceFormatsKHR",
          reinterpret_cast<PFN_vkVoidFunction*>(&fn_vkGetPhysicalDeviceSurfaceFormatsKHR) },
        { "vkEnumeratePhysicalDevices", reinterpret_cast<PFN_vkVoidFunction*>(&fn_vkEnumeratePhysicalDevices) },
        { "vkGetPhysicalDeviceProperties", reinterpret_cast<PFN_vkVoidFunction*>(&fn_vkGetPhysicalDeviceProperties) },
        { "vkGetPhysicalDeviceSurfaceSupportKHR",
          reinterpret_cast<PFN_vkVoidFunction*>(&fn_vkGetPhysicalDeviceSurfaceSupportKHR) },
        { "vkEnumerateDeviceExtensionProperties",
          reinterpret_cast<PFN_vkVoidFunction*>(&fn_vkEnumerateDeviceExtensionProperties) },
    };
    for (const Entry& entry : entries) {
        *entry.slot = m_PlVkInstance->get_proc_addr(m_PlVkInstance->instance, entry.name);
        if (*entry.slot == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Missing required Vulkan function: %s", entry.name);
            return false;
        }
    }
    // This entry point comes with the video extensions, so it is required only of a decoding
    // backend; a plain renderer must still start on drivers that lack it.
    if (m_HwAccelBackend) {
        const char* name = "vkGetPhysicalDeviceVideoCapabilitiesKHR";
        fn_vkGetPhysicalDeviceVideoCapabilitiesKHR =
            PFN_vkGetPhysicalDeviceVideoCapabilitiesKHR(m_PlVkInstance->get_proc_addr(m_PlVkInstance->instance, name));
        if (fn_vkGetPhysicalDeviceVideoCapabilitiesKHR == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Missing required Vulkan function: %s", name);
            return false;
        }
    }
    return true;
}

// Puts the device that Vulkan lists first at the head, then integrated GPUs, then discrete ones,
// then the rest, each group in listed order. For discrete, integrated, CPU, integrated the result
// is 0, 1, 3, 2. The tried flags keep an index from appearing twice.
std::vector<int> PlVkRenderer::deviceTryOrder(const std::vector<VkPhysicalDeviceType>& types)
{
    std::vector<int> order;
    if (types.empty()) {
        return order;
    }
    std::vector<bool> tried(types.size(), false);
    order.push_back(0);
    tried[0] = true;
    for (VkPhysicalDeviceType wanted : { VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU, VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU }) {
        for (size_t i = 0; i < types.size(); i++) {
            if (!tried[i] && types[i] == wanted) {
                order.push_back(int(i));
                tried[i] = true;
            }
        }
    }
    for (size_t i = 0; i < types.size(); i++) {
        if (!tried[i]) {
            order.push_back(int(i));
        }
    }
    return order;
}

// Tries the devices one after another and stops at the first that tryInitializeDevice turns into
// m_Vulkan. Finding no device at all sets the failure reason here; finding only unsuitable ones
// does not, since the caller may try again without HDR.
bool PlVkRenderer::chooseVulkanDevice(PDECODER_PARAMETERS params, bool hdrOutputRequired)
{
    uint32_t count = 0;
    if (fn_vkEnumeratePhysicalDevices(m_PlVkInstance->instance, &count, nullptr) != VK_SUCCESS || count == 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No Vulkan devices found!");
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    std::vector<VkPhysicalDevice> devices(count);
    // Vulkan's error codes are negative. VK_INCOMPLETE is positive and passes: it means that the
    // list grew between the two calls, and the entries that were written are still usable.
    if (fn_vkEnumeratePhysicalDevices(m_PlVkInstance->instance, &count, devices.data()) < 0 || count == 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No Vulkan devices found!");
        m_InitFailureReason = InitFailureReason::NoSoftwareSupport;
        return false;
    }
    devices.resize(count);

    std::vector<VkPhysicalDeviceProperties> properties(count);
    std::vector<VkPhysicalDeviceType> types;
    for (uint32_t i = 0; i < count; i++) {
        fn_vkGetPhysicalDeviceProperties(devices[i], &properties[i]);
        types.push_back(properties[i].deviceType);
    }
    for (int index : deviceTryOrder(types)) {
        if (tryInitializeDevice(devices[index], properties[index], params, hdrOutputRequired)) {
            return true;
        }
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No suitable %sVulkan devices found!",
                 hdrOutputRequired ? "HDR-capable " : "");
    return false;
}

// Gives the first reason against a device, or nothing when it will do. The version is tested first
// because tryInitializeDevice leaves the later facts unasked on an old device, so they mean
// nothing there.
std::optional<std::string> PlVkRenderer::deviceRefusal(const DeviceFacts& device, bool requireHdr, bool allowSoftware)
{
    const std::string quoted = "Vulkan device '" + device.name + "'";
    if (device.apiVersion < VK_API_VERSION_1_2) {
        return quoted + " does not meet minimum Vulkan version";
    }
    if (!device.canPresent) {
        return quoted + " does not support presenting on window surface";
    }
    if (requireHdr && !device.hasHdr10ColorSpace) {
        return quoted + " does not support HDR10 (ST.2084 PQ)";
    }
    // A software renderer that fails an earlier test is refused for that instead, so the hint
    // about the variable appears only where setting it would help.
    if (device.type == VK_PHYSICAL_DEVICE_TYPE_CPU && !allowSoftware) {
        return quoted +
               " is a (probably slow) software renderer. Set PLVK_ALLOW_SOFTWARE=1 to allow using this device.";
    }
    return std::nullopt;
}

bool PlVkRenderer::tryInitializeDevice(VkPhysicalDevice device, const VkPhysicalDeviceProperties& properties,
                                       PDECODER_PARAMETERS params, bool hdrOutputRequired)
{
    DeviceFacts facts;
    facts.name = properties.deviceName;
    facts.apiVersion = properties.apiVersion;
    facts.type = properties.deviceType;
    // Asked only as far as needed, in the order of the refusals.
    if (facts.apiVersion >= VK_API_VERSION_1_2) {
        // Decoding support is checked before the surface, and a device without it is skipped with
        // the messages logged in the checks themselves instead of a refusal text.
        if (m_HwAccelBackend && !isVideoDecodingSupported(device, properties.deviceName, params)) {
            return false;
        }
        facts.canPresent = isSurfacePresentationSupported(device);
        // Without the HDR requirement this is set to true unasked, so it must not be read as a
        // finding about the surface.
        facts.hasHdr10ColorSpace =
            !hdrOutputRequired || isColorSpaceSupported(device, VK_COLOR_SPACE_HDR10_ST2084_EXT);
    }
    const std::optional<std::string> refusal =
        deviceRefusal(facts, hdrOutputRequired, qgetenv("PLVK_ALLOW_SOFTWARE") == "1");
    if (refusal) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", refusal->c_str());
        return false;
    }

    pl_vulkan_params vulkanParams = pl_vulkan_default_params;
    vulkanParams.instance = m_PlVkInstance->instance;
    vulkanParams.get_proc_addr = m_PlVkInstance->get_proc_addr;
    vulkanParams.surface = m_VkSurface;
    vulkanParams.device = device;
    vulkanParams.opt_extensions = k_OptionalDeviceExtensions;
    vulkanParams.num_opt_extensions = int(SDL_arraysize(k_OptionalDeviceExtensions));
    // A CPU device got here only through PLVK_ALLOW_SOFTWARE=1.
    vulkanParams.allow_software = true;
#if PLVK_HAS_VULKAN_DECODING
    if (m_HwAccelBackend) {
        // FFmpeg picks its decode queues among these, by the family's full queue count, so
        // every queue of a family must exist.
        vulkanParams.extra_queues = VK_QUEUE_FLAG_BITS_MAX_ENUM;
        vulkanParams.queue_count = 0;
    }
#endif
    // m_Vulkan stays null on failure, so chooseVulkanDevice can go on with the next device.
    m_Vulkan = pl_vulkan_create(m_Log, &vulkanParams);
    if (m_Vulkan == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_vulkan_create() failed for '%s'", properties.deviceName);
        return false;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Vulkan rendering device chosen: %s", properties.deviceName);
    return true;
}

// Compares whole extension names. A failed query counts as not supported, so the device is passed
// over instead of failing later in use.
bool PlVkRenderer::hasDeviceExtension(VkPhysicalDevice device, const char* extension)
{
    uint32_t count = 0;
    if (fn_vkEnumerateDeviceExtensionProperties(device, nullptr, &count, nullptr) != VK_SUCCESS) {
        return false;
    }
    std::vector<VkExtensionProperties> extensions(count);
    if (fn_vkEnumerateDeviceExtensionProperties(device, nullptr, &count, extensions.data()) < 0) {
        return false;
    }
    extensions.resize(count);
    return std::any_of(extensions.begin(), extensions.end(), [extension](const VkExtensionProperties& properties) {
        return std::strcmp(properties.extensionName, extension) == 0;
    });
}

// Names the extension that decodes the format's codec, or null for a format in none of the three
// groups, which isVideoDecodingSupported treats as unsupported.
const char* PlVkRenderer::decodeExtension(int videoFormat)
{
    if (videoFormat & VIDEO_FORMAT_GROUP_H264) {
        return "VK_KHR_video_decode_h264";
    }
    if (videoFormat & VIDEO_FORMAT_GROUP_HEVC) {
        return "VK_KHR_video_decode_h265";
    }
    if (videoFormat & VIDEO_FORMAT_GROUP_AV1) {
        return "VK_KHR_video_decode_av1";
    }
    return nullptr;
}

// Fills in the Vulkan profile that matches a stream format: codec, chroma, bit depth and codec
// profile. info.pNext points into the same VideoProfile, so the structure must not be copied or
// moved afterwards. False means that the codec is unknown, or that it is AV1 and the Vulkan
// headers do not define its decoding.
bool PlVkRenderer::describeVideoProfile(int videoFormat, VideoProfile* profile)
{
    const bool yuv444 = (videoFormat & VIDEO_FORMAT_GROUP_444) != 0;
    const VkVideoComponentBitDepthFlagBitsKHR depth = (videoFormat & VIDEO_FORMAT_GROUP_10BIT)
                                                          ? VK_VIDEO_COMPONENT_BIT_DEPTH_10_BIT_KHR
                                                          : VK_VIDEO_COMPONENT_BIT_DEPTH_8_BIT_KHR;
    VkVideoProfileInfoKHR& info = profile->info;
    info = {};
    info.sType = VK_STRUCTURE_TYPE_VIDEO_PROFILE_INFO_KHR;
    info.chromaSubsampling = yuv444 ? VK_VIDEO_CHROMA_SUBSAMPLING_444_BIT_KHR : VK_VIDEO_CHROMA_SUBSAMPLING_420_BIT_KHR;
    info.lumaBitDepth = depth;
    info.chromaBitDepth = depth;
    if (videoFormat & VIDEO_FORMAT_GROUP_H264) {
        profile->h264 = {};
        profile->h264.sType = VK_STRUCTURE_TYPE_VIDEO_DECODE_H264_PROFILE_INFO_KHR;
        profile->h264.stdProfileIdc = yuv444 ? STD_VIDEO_H264_PROFILE_IDC_HIGH_444_PREDICTIVE : STD_VIDEO_H264_PROFILE_IDC_HIGH;
        profile->h264.pictureLayout = VK_VIDEO_DECODE_H264_PICTURE_LAYOUT_PROGRESSIVE_KHR;
        info.videoCodecOperation = VK_VIDEO_CODEC_OPERATION_DECODE_H264_BIT_KHR;
        info.pNext = &profile->h264;
        return true;
    }
    if (videoFormat & VIDEO_FORMAT_GROUP_HEVC) {
        profile->h265 = {};
        profile->h265.sType = VK_STRUCTURE_TYPE_VIDEO_DECODE_H265_PROFILE_INFO_KHR;
        // Chroma is decided before depth: a 4:4:4 stream of either depth uses the range
        // extensions, a 10-bit 4:2:0 one Main 10 and an 8-bit 4:2:0 one Main.
        profile->h265.stdProfileIdc = yuv444 ? STD_VIDEO_H265_PROFILE_IDC_FORMAT_RANGE_EXTENSIONS
                                      : (videoFormat & VIDEO_FORMAT_GROUP_10BIT) ? STD_VIDEO_H265_PROFILE_IDC_MAIN_10
                                                                                  : STD_VIDEO_H265_PROFILE_IDC_MAIN;
        info.videoCodecOperation = VK_VIDEO_CODEC_OPERATION_DECODE_H265_BIT_KHR;
        info.pNext = &profile->h265;
        return true;
    }
#ifdef VK_KHR_video_decode_av1
    if (videoFormat & VIDEO_FORMAT_GROUP_AV1) {
        profile->av1 = {};
        profile->av1.sType = VK_STRUCTURE_TYPE_VIDEO_DECODE_AV1_PROFILE_INFO_KHR;
        profile->av1.stdProfile = yuv444 ? STD_VIDEO_AV1_PROFILE_HIGH : STD_VIDEO_AV1_PROFILE_MAIN;
        info.videoCodecOperation = VK_VIDEO_CODEC_OPERATION_DECODE_AV1_BIT_KHR;
        info.pNext = &profile->av1;
        return true;
    }
#endif
    return false;
}

// Both limits are inclusive. With limits of 64x64 and 4096x4096, 3840x2160 passes and 7680x4320
// does not. Testing for positive sizes first keeps a negative number from turning into a huge
// unsigned one.
bool PlVkRenderer::codedExtentSupported(const VkVideoCapabilitiesKHR& capabilities, int width, int height)
{
    return width > 0 && height > 0 && uint32_t(width) >= capabilities.minCodedExtent.width &&
           uint32_t(height) >= capabilities.minCodedExtent.height &&
           uint32_t(width) <= capabilities.maxCodedExtent.width && uint32_t(height) <= capabilities.maxCodedExtent.height;
}

// Goes from the cheap test to the precise one: the extension shows that the driver knows the
// codec, and the profile query then tells whether it takes this chroma, depth and picture size.
bool PlVkRenderer::isVideoDecodingSupported(VkPhysicalDevice device, const char* deviceName, PDECODER_PARAMETERS params)
{
    const char* extension = decodeExtension(params->videoFormat);
    if (extension == nullptr) {
        return false;
    }
    if (!hasDeviceExtension(device, extension)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Vulkan device '%s' does not support %s", deviceName, extension);
        return false;
    }
    return isVideoProfileSupported(device, params);
}

// Asks the driver for its limits on exactly this profile. A profile that it does not support comes
// back as an error code, and a supported one must still cover the stream's size.
bool PlVkRenderer::isVideoProfileSupported(VkPhysicalDevice device, PDECODER_PARAMETERS params)
{
    VideoProfile profile;
    if (fn_vkGetPhysicalDeviceVideoCapabilitiesKHR == nullptr || !describeVideoProfile(params->videoFormat, &profile)) {
        return false;
    }
    VkVideoDecodeH264CapabilitiesKHR h264 {};
    h264.sType = VK_STRUCTURE_TYPE_VIDEO_DECODE_H264_CAPABILITIES_KHR;
    VkVideoDecodeH265CapabilitiesKHR h265 {};
    h265.sType = VK_STRUCTURE_TYPE_VIDEO_DECODE_H265_CAPABILITIES_KHR;
    VkVideoDecodeCapabilitiesKHR decode {};
    decode.sType = VK_STRUCTURE_TYPE_VIDEO_DECODE_CAPABILITIES_KHR;
    // Vulkan wants the capability structure of the same codec at the end of the chain. The codec
    // is recognised by which member of the profile pNext points to; AV1 first falls to the H.265
    // branch here and is corrected below.
    decode.pNext = profile.info.pNext == &profile.h264 ? static_cast<void*>(&h264) : static_cast<void*>(&h265);
#ifdef VK_KHR_video_decode_av1
    VkVideoDecodeAV1CapabilitiesKHR av1 {};
    av1.sType = VK_STRUCTURE_TYPE_VIDEO_DECODE_AV1_CAPABILITIES_KHR;
    if (profile.info.pNext == &profile.av1) {
        decode.pNext = &av1;
    }
#endif
    VkVideoCapabilitiesKHR capabilities {};
    capabilities.sType = VK_STRUCTURE_TYPE_VIDEO_CAPABILITIES_KHR;
    capabilities.pNext = &decode;
    const VkResult result = fn_vkGetPhysicalDeviceVideoCapabilitiesKHR(device, &profile.info, &capabilities);
    if (result == VK_SUCCESS && codedExtentSupported(capabilities, params->width, params->height)) {
        return true;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Vulkan Video profile/extent unsupported: format %x, %dx%d, result %d",
                params->videoFormat, params->width, params->height, int(result));
    return false;
}

// One queue family that can present to the surface is enough. A query that fails for one family
// counts as a no for that family only.
bool PlVkRenderer::isSurfacePresentationSupported(VkPhysicalDevice device)
{
    uint32_t familyCount = 0;
    fn_vkGetPhysicalDeviceQueueFamilyProperties2(device, &familyCount, nullptr);
    for (uint32_t family = 0; family < familyCount; family++) {
        VkBool32 supported = VK_FALSE;
        if (fn_vkGetPhysicalDeviceSurfaceSupportKHR(device, family, m_VkSurface, &supported) == VK_SUCCESS &&
            supported) {
            return true;
        }
    }
    return false;
}

// Looks for any surface format in the given colour space, whatever its pixel format. For HDR10 the
// answer depends on the window's surface as well as on the device.
bool PlVkRenderer::isColorSpaceSupported(VkPhysicalDevice device, VkColorSpaceKHR colorSpace)
{
    uint32_t count = 0;
    if (fn_vkGetPhysicalDeviceSurfaceFormatsKHR(device, m_VkSurface, &count, nullptr) != VK_SUCCESS) {
        return false;
    }
    std::vector<VkSurfaceFormatKHR> formats(count);
    // As with the device list, only negative results are errors; an incomplete list is searched as
    // far as it goes.
    if (fn_vkGetPhysicalDeviceSurfaceFormatsKHR(device, m_VkSurface, &count, formats.data()) < 0) {
        return false;
    }
    formats.resize(count);
    for (const VkSurfaceFormatKHR& format : formats) {
        if (format.colorSpace == colorSpace) {
            return true;
        }
    }
    return false;
}

// Returns an empty list when the query fails, which choosePresentMode turns into plain FIFO.
std::vector<VkPresentModeKHR> PlVkRenderer::surfacePresentModes()
{
    uint32_t count = 0;
    if (fn_vkGetPhysicalDeviceSurfacePresentModesKHR(m_Vulkan->phys_device, m_VkSurface, &count, nullptr) !=
        VK_SUCCESS) {
        return {};
    }
    std::vector<VkPresentModeKHR> modes(count);
    if (fn_vkGetPhysicalDeviceSurfacePresentModesKHR(m_Vulkan->phys_device, m_VkSurface, &count, modes.data()) < 0) {
        return {};
    }
    modes.resize(count);
    return modes;
}

// With V-sync the answer is FIFO without a look at the list, since Vulkan requires surfaces to
// support it. Without V-sync the order is Immediate, FIFO Relaxed, Mailbox, FIFO: an offer of FIFO
// and Mailbox gives Mailbox, and adding FIFO Relaxed to it gives FIFO Relaxed.
VkPresentModeKHR PlVkRenderer::choosePresentMode(bool enableVsync, const std::vector<VkPresentModeKHR>& offered)
{
    if (enableVsync) {
        return VK_PRESENT_MODE_FIFO_KHR;
    }
    auto offers = [&offered](VkPresentModeKHR mode) {
        return std::find(offered.begin(), offered.end(), mode) != offered.end();
    };
    if (offers(VK_PRESENT_MODE_IMMEDIATE_KHR)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using Immediate present mode with V-Sync disabled");
        return VK_PRESENT_MODE_IMMEDIATE_KHR;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "Immediate present mode is not supported by the Vulkan driver. Latency may be higher than normal with "
                "V-Sync disabled.");
    // FIFO Relaxed shows a late frame at once instead of holding it for another refresh, but
    // frames that are on time still wait for the display.
    if (offers(VK_PRESENT_MODE_FIFO_RELAXED_KHR)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using FIFO Relaxed present mode with V-Sync disabled");
        return VK_PRESENT_MODE_FIFO_RELAXED_KHR;
    }
    if (offers(VK_PRESENT_MODE_MAILBOX_KHR)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using Mailbox present mode with V-Sync disabled");
        return VK_PRESENT_MODE_MAILBOX_KHR;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using FIFO present mode with V-Sync disabled");
    return VK_PRESENT_MODE_FIFO_KHR;
}

bool PlVkRenderer::prepareDecoderContext(AVCodecContext* context, AVDictionary**)
{
    if (m_HwAccelBackend) {
        if (m_HwDeviceCtx == nullptr) {
            // Not initialised, or a build without Vulkan decoding: there is no device to hand over.
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Vulkan video decoding has no device context");
            return false;
        }
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using Vulkan video decoding");
        // The codec context gets a reference of its own and releases it when it is freed;
        // m_HwDeviceCtx stays with the renderer. A null result means that the reference could not
        // be allocated.
        context->hw_device_ctx = av_buffer_ref(m_HwDeviceCtx);
        return context->hw_device_ctx != nullptr;
    } else {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using Vulkan renderer");
    }
    return true;
}

// A frame that does not state its range is taken as full range, in line with what
// getDecoderColorRange returns.
enum pl_color_levels PlVkRenderer::mappedColorLevels(enum AVColorRange range)
{
    switch (range) {
    case AVCOL_RANGE_MPEG:
        return PL_COLOR_LEVELS_LIMITED;
    case AVCOL_RANGE_JPEG:
        return PL_COLOR_LEVELS_FULL;
    default:
        return PL_COLOR_LEVELS_FULL;
    }
}

// Only an exact 0 is replaced, by 0.000001; a value such as 0.005 passes unchanged.
float PlVkRenderer::adjustedMinLuminance(float minLuma)
{
    // libplacebo reads an exact 0 as "unknown" and substitutes its own default black level.
    return minLuma == 0.0f ? 0.000001f : minLuma;
}

// Maps the frame and then corrects what libplacebo derived from it. After true the caller owes a
// plvkUnmapAvFrame; after false there is nothing to unmap. The planes go into m_Textures, which is
// used again for the next frame.
bool PlVkRenderer::mapAvFrameToPlacebo(const AVFrame* frame, pl_frame* mappedFrame)
{
    if (s_FailMappingForTests || !plvkMapAvFrame(m_Vulkan->gpu, mappedFrame, m_Textures, frame)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_map_avframe_ex() failed");
        return false;
    }
    // Only frames with mastering metadata state a black level, so only for them is a 0 a real
    // value; on others it stays as libplacebo's mark for unknown.
    if (av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA) != nullptr) {
        mappedFrame->color.hdr.min_luma = adjustedMinLuminance(mappedFrame->color.hdr.min_luma);
    }
    // A frame that says which range it is in keeps it: forcing full range on limited-range
    // pictures washes their colours out.
    mappedFrame->repr.levels = mappedColorLevels(frame->color_range);
    return true;
}

// Checks only that the frame can be mapped. Nothing is drawn and no swapchain frame is needed, so
// it works before the first waitToRender.
bool PlVkRenderer::testRenderFrame(AVFrame* frame)
{
    pl_frame mapped {};
    if (!mapAvFrameToPlacebo(frame, &mapped)) {
        return false;
    }
    plvkUnmapAvFrame(m_Vulkan->gpu, &mapped);
    return true;
}

// Runs on the pacer's render thread before a frame is taken from the queue. Blocking here, not in
// renderFrame, means that the frame is chosen after the wait and is as recent as possible.
void PlVkRenderer::waitToRender()
{
    if (m_RenderFailed) {
        return;
    }
    if (pl_gpu_is_failed(m_Vulkan->gpu)) {
        failRendering("Vulkan GPU entered failed state");
        return;
    }
    pl_swapchain_swap_buffers(m_Swapchain);
    int width = 0;
    int height = 0;
    // The size is read each time and passed on before a frame is started, so a resized window gets
    // fitting images from the next frame on.
    SDL_Vulkan_GetDrawableSize(m_Window, &width, &height);
    // When no swapchain frame can be started the flag stays false, and renderFrame returns without
    // drawing.
    if (pl_swapchain_resize(m_Swapchain, &width, &height) &&
        pl_swapchain_start_frame(m_Swapchain, &m_SwapchainFrame)) {
        m_HasPendingSwapchainFrame = true;
    }
}

// libplacebo expects a submit for each started frame. The flag makes sure that it happens once,
// whether renderFrame, failRendering or the cleanup gets there first.
void PlVkRenderer::submitPendingFrame()
{
    if (m_HasPendingSwapchainFrame) {
        pl_swapchain_submit_frame(m_Swapchain);
        m_HasPendingSwapchainFrame = false;
    }
}

// The pacer can stop between waitToRender and renderFrame, which leaves a started frame that
// nobody will draw.
void PlVkRenderer::cleanupRenderContext()
{
    submitPendingFrame();
}

// Unlike cornerRect, this does not return negative positions. An overlay 500 wide in the right
// corner of a target 400 wide would start at -100 and is moved to 0, so its left part stays
// visible and the right end is cut off.
SDL_Point PlVkRenderer::overlayPosition(Overlay::OverlayType type, int width, int height, int targetWidth,
                                        int targetHeight)
{
    const SDL_Rect rect = OverlayGeometry::cornerRect(type, width, height, targetWidth, targetHeight);
    return SDL_Point { std::max(rect.x, 0), std::max(rect.y, 0) };
}

// Draws one video frame into the swapchain frame that waitToRender started, with the enabled
// overlays on top, and submits it. Whatever fails after the mapping, control still reaches the
// end, where retired textures are destroyed and the frame is unmapped.
void PlVkRenderer::renderFrame(AVFrame* frame)
{
    if (m_RenderFailed || !m_HasPendingSwapchainFrame) {
        return;
    }

    pl_frame mappedFrame {};
    if (!mapAvFrameToPlacebo(frame, &mappedFrame)) {
        // failRendering also submits the started swapchain frame, which would otherwise stay open.
        failRendering("Vulkan frame mapping failed");
        return;
    }

    // The swapchain is told about the colour space only when it changes, for instance when a
    // stream turns from SDR to HDR or its HDR metadata changes.
    if (!colorSpacesEqual(mappedFrame.color, m_LastColorspace)) {
        m_LastColorspace = mappedFrame.color;
        pl_swapchain_colorspace_hint(m_Swapchain, &mappedFrame.color);
    }

    pl_frame targetFrame {};
    pl_frame_from_swapchain(&targetFrame, &m_SwapchainFrame);

    // Collects textures that are no longer shown, so that they are destroyed after the spin lock
    // has been released and not while another thread may be spinning on it.
    std::vector<pl_tex> texturesToDestroy;
    pl_overlay overlays[Overlay::OverlayMax];
    // The overlays hold pointers into this array, so it has to live until pl_render_image returns.
    pl_overlay_part overlayParts[Overlay::OverlayMax];
    int overlayCount = 0;
    const int targetWidth = m_SwapchainFrame.fbo->params.w;
    const int targetHeight = m_SwapchainFrame.fbo->params.h;
    IVideoSession* session = IVideoSession::get();

    SDL_AtomicLock(&m_OverlayLock);
    for (int i = 0; i < Overlay::OverlayMax; i++) {
        const auto type = Overlay::OverlayType(i);
        OverlaySlot& slot = m_Overlays[i];
        // The staged texture becomes the shown one, and the staging slot is emptied with it.
        // Otherwise notifyOverlayUpdated would recreate or destroy a texture that is being drawn.
        if (slot.hasStagingOverlay) {
            if (slot.hasOverlay) {
                texturesToDestroy.push_back(slot.overlay.tex);
            }
            slot.overlay = slot.stagingOverlay;
            slot.stagingOverlay = {};
            slot.hasStagingOverlay = false;
            slot.hasOverlay = true;
        }
        if (!slot.hasOverlay) {
            continue;
        }
        // A disabled overlay disappears here, on the rendering side, because only this method and
        // the destructor touch the shown texture. Without a session, overlays are treated as
        // disabled.
        if (session == nullptr || !session->getOverlayManager().isOverlayEnabled(type)) {
            texturesToDestroy.push_back(slot.overlay.tex);
            slot.overlay = {};
            slot.hasOverlay = false;
            continue;
        }
        const int width = slot.overlay.tex->params.w;
        const int height = slot.overlay.tex->params.h;
        const SDL_Point corner = overlayPosition(type, width, height, targetWidth, targetHeight);
        // Entries are packed by overlayCount, not by type: with only types 1 and 4 shown, they
        // take places 0 and 1. The entries behind them stay unset and are not read.
        pl_overlay_part& part = overlayParts[overlayCount];
        part = {};
        part.src = { 0, 0, float(width), float(height) };
        part.dst = { float(corner.x), float(corner.y), float(corner.x + width), float(corner.y + height) };
        overlays[overlayCount] = slot.overlay;
        overlays[overlayCount].parts = &part;
        overlays[overlayCount].num_parts = 1;
        overlayCount++;
    }
    SDL_AtomicUnlock(&m_OverlayLock);
    targetFrame.overlays = overlays;
    targetFrame.num_overlays = overlayCount;

    // The crops become integer rectangles because the scaling helper works on SDL_Rect; it adjusts
    // dst, which then becomes the target's crop.
    SDL_Rect src { int(mappedFrame.crop.x0), int(mappedFrame.crop.y0), int(pl_rect_w(mappedFrame.crop)),
                   int(pl_rect_h(mappedFrame.crop)) };
    SDL_Rect dst { int(targetFrame.crop.x0), int(targetFrame.crop.y0), int(pl_rect_w(targetFrame.crop)),
                   int(pl_rect_h(targetFrame.crop)) };
    StreamUtils::scaleSourceToDestinationSurface(&src, &dst);
    // A crop holds two corners, not a size: a dst of x 240, y 0, 1440x1080 becomes 240, 0, 1680,
    // 1080. Overlays were placed on the whole image above, so they may lie outside the video area.
    targetFrame.crop = { float(dst.x), float(dst.y), float(dst.x + dst.w), float(dst.y + dst.h) };

    if (pl_render_image(m_Renderer, &mappedFrame, &targetFrame, &pl_render_fast_params)) {
        // Cleared before the submit in both branches, so that a following failRendering does not
        // submit the same frame again.
        m_HasPendingSwapchainFrame = false;
        if (!pl_swapchain_submit_frame(m_Swapchain)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_swapchain_submit_frame() failed");
            failRendering("Vulkan presentation failed");
        }
    } else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_render_image() failed");
        m_HasPendingSwapchainFrame = false;
        // Even after a failed render the started frame must be submitted; the result only decides
        // which failure is reported.
        if (pl_swapchain_submit_frame(m_Swapchain)) {
            failRendering("Vulkan image rendering failed");
        } else {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_swapchain_submit_frame() failed");
            failRendering("Vulkan presentation failed");
        }
    }

    for (pl_tex& texture : texturesToDestroy) {
        pl_tex_destroy(m_Vulkan->gpu, &texture);
    }
    plvkUnmapAvFrame(m_Vulkan->gpu, &mappedFrame);
}

// Acts once: the flag is set first, and later calls return at once. It then closes a started
// swapchain frame, marks Vulkan as disabled in the session and pushes a device reset event, so
// that the event loop hears of the failure instead of the rendering thread having to act on it.
void PlVkRenderer::failRendering(const char* reason)
{
    if (m_RenderFailed) {
        return;
    }
    m_RenderFailed = true;
    submitPendingFrame();
    if (IVideoSession* session = IVideoSession::get()) {
        session->disableVulkan();
    }
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s; disabling Vulkan for this stream", reason);
    SDL_Event event {};
    event.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&event);
}

// The pacer asks after each renderFrame and leaves a failed frame out of the render statistics.
bool PlVkRenderer::hasRenderFailure() const
{
    return m_RenderFailed;
}

// Runs when libplacebo has finished reading the pixels of an asynchronous upload; until then the
// surface must stay alive.
void PlVkRenderer::overlayUploadComplete(void* surface)
{
    SDL_FreeSurface(static_cast<SDL_Surface*>(surface));
}

// Uploads an updated overlay into the staging slot, from where the next renderFrame takes it.
// While hasStagingOverlay is false renderFrame leaves stagingOverlay alone, so the slow texture
// work is done without the lock and only the flag changes are locked. The surface belongs to this
// method and is freed on each path, or by the upload callback.
void PlVkRenderer::notifyOverlayUpdated(Overlay::OverlayType type)
{
    IVideoSession* session = IVideoSession::get();
    if (session == nullptr || m_Vulkan == nullptr) {
        return;
    }
    Overlay::OverlayManager& overlays = session->getOverlayManager();
    OverlaySlot& slot = m_Overlays[type];
    SDL_Surface* surface = overlays.getUpdatedOverlaySurface(type);
    if (surface == nullptr) {
        // No new surface for an enabled overlay means that nothing changed, and the shown one
        // stays. For a disabled one a staged texture is dropped; renderFrame removes the shown one
        // itself.
        if (!overlays.isOverlayEnabled(type)) {
            SDL_AtomicLock(&m_OverlayLock);
            slot.hasStagingOverlay = false;
            SDL_AtomicUnlock(&m_OverlayLock);
            pl_tex_destroy(m_Vulkan->gpu, &slot.stagingOverlay.tex);
            slot.stagingOverlay = {};
        }
        return;
    }

    SDL_AtomicLock(&m_OverlayLock);
    // Withdraws a staged overlay that has not been drawn yet before its texture is reused. If
    // renderFrame took it already, the slot is empty and a new texture is made.
    slot.hasStagingOverlay = false;
    SDL_AtomicUnlock(&m_OverlayLock);

    // The pixels are uploaded without conversion, so the surface must hold them as blue, green,
    // red and alpha bytes.
    pl_fmt format = pl_find_named_fmt(m_Vulkan->gpu, "bgra8");
    if (format == nullptr) {
        SDL_FreeSurface(surface);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_find_named_fmt(bgra8) failed");
        return;
    }

    pl_tex_params textureParams {};
    textureParams.w = surface->w;
    textureParams.h = surface->h;
    textureParams.format = format;
    textureParams.sampleable = true;
    textureParams.host_writable = true;
    textureParams.blit_src = (format->caps & PL_FMT_CAP_BLITTABLE) != 0;
    // Keeps the existing staging texture when its parameters still fit and creates another when,
    // for example, the overlay's size has changed.
    if (!pl_tex_recreate(m_Vulkan->gpu, &slot.stagingOverlay.tex, &textureParams)) {
        pl_tex_destroy(m_Vulkan->gpu, &slot.stagingOverlay.tex);
        slot.stagingOverlay = {};
        SDL_FreeSurface(surface);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_tex_recreate() failed");
        return;
    }

    pl_tex_transfer_params transfer {};
    transfer.tex = slot.stagingOverlay.tex;
    // The pitch is in bytes and may be larger than the width times four when SDL pads the rows.
    transfer.row_pitch = size_t(surface->pitch);
    transfer.ptr = surface->pixels;
    // With callbacks the upload may go on after the call returns, and overlayUploadComplete frees
    // the surface. Without them the pixels are no longer needed when the call returns, and it is
    // freed below.
    const bool asynchronous = m_Vulkan->gpu->limits.callbacks;
    if (asynchronous) {
        transfer.callback = overlayUploadComplete;
        transfer.priv = surface;
    }
    if (!pl_tex_upload(m_Vulkan->gpu, &transfer)) {
        pl_tex_destroy(m_Vulkan->gpu, &slot.stagingOverlay.tex);
        slot.stagingOverlay = {};
        SDL_FreeSurface(surface);
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "pl_tex_upload() failed");
        return;
    }
    if (!asynchronous) {
        SDL_FreeSurface(surface);
    }

    slot.stagingOverlay.mode = PL_OVERLAY_NORMAL;
    // Positions count from the corner of the whole target image, not of the video's crop, which
    // fits the way renderFrame places the parts.
    slot.stagingOverlay.coords = PL_OVERLAY_COORDS_DST_FRAME;
    slot.stagingOverlay.repr = pl_color_repr_rgb;
    slot.stagingOverlay.color = pl_color_space_srgb;

    // Set last, once texture and description are complete, because from here on renderFrame may
    // take the slot at any moment.
    SDL_AtomicLock(&m_OverlayLock);
    slot.hasStagingOverlay = true;
    SDL_AtomicUnlock(&m_OverlayLock);
}

bool PlVkRenderer::needsTestFrame()
{
    return true;
}

int PlVkRenderer::getDecoderCapabilities()
{
    return CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1;
}

int PlVkRenderer::getRendererAttributes()
{
    return RENDER_ATTR_HDR_OUTPUT;
}

int PlVkRenderer::getDecoderColorspace()
{
    return STREAM_COLOR_SPACE_BT709;
}

int PlVkRenderer::getDecoderColorRange()
{
    return STREAM_COLOR_RANGE_FULL;
}

// A renderer that draws for another backend must accept what that backend decodes to, so the
// backend decides; without one the answer is Vulkan frames.
enum AVPixelFormat PlVkRenderer::getPreferredPixelFormat(int videoFormat)
{
    return m_Backend != nullptr ? m_Backend->getPreferredPixelFormat(videoFormat) : AV_PIX_FMT_VULKAN;
}

// Depth and chroma of the pixel format must both match the stream: a 10-bit 4:2:0 stream takes
// P010LE but neither NV12 nor YUV444P10LE. Vulkan frames are accepted for any stream format, since
// their layout is not visible in the pixel format.
bool PlVkRenderer::isSoftwareFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat)
{
    if (pixelFormat == AV_PIX_FMT_VULKAN) {
        return true;
    }
    const bool tenBit = (videoFormat & VIDEO_FORMAT_GROUP_10BIT) != 0;
    const bool yuv444 = (videoFormat & VIDEO_FORMAT_GROUP_444) != 0;
    switch (pixelFormat) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_NV12:
    case AV_PIX_FMT_NV21:
        return !tenBit && !yuv444;
    case AV_PIX_FMT_YUV420P10LE:
    case AV_PIX_FMT_P010LE:
        return tenBit && !yuv444;
    case AV_PIX_FMT_YUV444P:
    case AV_PIX_FMT_YUVJ444P:
    case AV_PIX_FMT_NV24:
    case AV_PIX_FMT_NV42:
        return !tenBit && yuv444;
    case AV_PIX_FMT_YUV444P10LE:
    case AV_PIX_FMT_P410LE:
        return tenBit && yuv444;
    default:
        return false;
    }
}

// Three cases in order of precedence: a decoding backend takes Vulkan frames only, a renderer with
// a separate backend asks that backend, and a renderer on its own goes by the software table.
bool PlVkRenderer::isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat)
{
    if (m_HwAccelBackend) {
        return pixelFormat == AV_PIX_FMT_VULKAN;
    }
    if (m_Backend != nullptr) {
        return m_Backend->isPixelFormatSupported(videoFormat, pixelFormat);
    }
    return isSoftwareFormatSupported(videoFormat, pixelFormat);
}

bool PlVkRenderer::notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info)
{
    // The swapchain follows the drawable size in waitToRender.
    return isAbsorbableWindowChange(info->stateChangeFlags);
}
