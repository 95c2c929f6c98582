/*
 * Decides which renderer fits a decoder's hardware configuration and builds renderers by kind.
 * chooseHwaccelRenderer looks up the configuration's device type in a fixed table, by selection
 * pass and by whether Vulkan goes first, and returns a kind with its request, or nothing when that
 * pass has no renderer for it. Choosing creates nothing: RendererFactories::create takes such a
 * kind and request and runs the factory registered for it. builtIn registers the standard
 * factories, and set can replace any of them.
 */
#include "rendererfactories.h"

#include "streaming/video/ffmpeg-renderers/cudarenderer.h"
#include "streaming/video/ffmpeg-renderers/drmrenderer.h"
#include "streaming/video/ffmpeg-renderers/eglrenderer.h"
#include "streaming/video/ffmpeg-renderers/generichwaccelrenderer.h"
#include "streaming/video/ffmpeg-renderers/plvkrenderer.h"
#include "streaming/video/ffmpeg-renderers/sdlrenderer.h"
#include "streaming/video/ffmpeg-renderers/vaapirenderer.h"
#include "streaming/video/ffmpeg-renderers/vdpaurenderer.h"

#include <SDL.h>

namespace {

// One cell of the renderer matrix.
enum class Cell {
    None,
    DrmIfPrime, // the DRM renderer when the configuration outputs DRM PRIME frames
    Vdpau,      // for the pass
    Vaapi,      // for the pass
    Cuda,
    DrmDevice,  // the DRM renderer for the DRM device type
    VulkanHw,   // the Vulkan renderer in hardware mode
    Generic,    // the generic renderer for the device type
};

// Both orders of a matrix row hold one cell per pass; passes run from 0 to 2.
constexpr int k_Passes = 3;

// For one device type, the renderer to try in each pass. The Vulkan-first order holds some entries
// back: CUDA moves from pass 1 to pass 2, while VAAPI and VDPAU lose pass 0 and keep pass 1.
struct MatrixRow
{
    enum AVHWDeviceType deviceType;
    Cell native[k_Passes];
    Cell vulkanFirst[k_Passes];
};

// Device types not listed (DXVA2, QSV, VideoToolbox, D3D11VA, ...) take k_OtherDevices.
constexpr MatrixRow k_Matrix[] = {
    { AV_HWDEVICE_TYPE_VDPAU, { Cell::Vdpau, Cell::Vdpau, Cell::None }, { Cell::None, Cell::Vdpau, Cell::None } },
    { AV_HWDEVICE_TYPE_CUDA, { Cell::DrmIfPrime, Cell::Cuda, Cell::None }, { Cell::DrmIfPrime, Cell::None, Cell::Cuda } },
    { AV_HWDEVICE_TYPE_VAAPI, { Cell::Vaapi, Cell::Vaapi, Cell::None }, { Cell::None, Cell::Vaapi, Cell::None } },
    { AV_HWDEVICE_TYPE_DRM, { Cell::DrmDevice, Cell::None, Cell::None }, { Cell::DrmDevice, Cell::None, Cell::None } },
    { AV_HWDEVICE_TYPE_VULKAN, { Cell::VulkanHw, Cell::None, Cell::None }, { Cell::VulkanHw, Cell::None, Cell::None } },
    { AV_HWDEVICE_TYPE_NONE, { Cell::DrmIfPrime, Cell::None, Cell::Generic }, { Cell::DrmIfPrime, Cell::None, Cell::Generic } },
    { AV_HWDEVICE_TYPE_OPENCL, { Cell::DrmIfPrime, Cell::None, Cell::Generic }, { Cell::DrmIfPrime, Cell::None, Cell::Generic } },
    { AV_HWDEVICE_TYPE_MEDIACODEC, { Cell::DrmIfPrime, Cell::None, Cell::Generic }, { Cell::DrmIfPrime, Cell::None, Cell::Generic } },
};
// The device type here is never compared or passed on; requests take theirs from the
// configuration. With no Generic cell, these devices can get only the DRM renderer, in pass 0.
constexpr MatrixRow k_OtherDevices = { AV_HWDEVICE_TYPE_NONE, { Cell::DrmIfPrime, Cell::None, Cell::None },
                                       { Cell::DrmIfPrime, Cell::None, Cell::None } };

// The first matching row wins, so a device type belongs in the table once.
const MatrixRow& matrixRow(enum AVHWDeviceType deviceType)
{
    for (const MatrixRow& row : k_Matrix) {
        if (row.deviceType == deviceType) {
            return row;
        }
    }
    return k_OtherDevices;
}

} // namespace

RendererFactories RendererFactories::builtIn()
{
    RendererFactories factories;
    factories.set(RendererKind::Sdl, [](const RendererRequest&) { return std::make_unique<SdlRenderer>(); });
    factories.set(RendererKind::Generic, [](const RendererRequest& request) {
        return std::make_unique<GenericHwAccelRenderer>(request.deviceType);
    });
    factories.set(RendererKind::Vaapi, [](const RendererRequest& request) {
        return std::make_unique<VAAPIRenderer>(request.decoderSelectionPass);
    });
    factories.set(RendererKind::Vdpau, [](const RendererRequest& request) {
        return std::make_unique<VDPAURenderer>(request.decoderSelectionPass);
    });
    factories.set(RendererKind::Cuda, [](const RendererRequest&) { return std::make_unique<CUDARenderer>(); });
    factories.set(RendererKind::Drm, [](const RendererRequest& request) {
        return std::make_unique<DrmRenderer>(request.deviceType, request.backend);
    });
    // The explicit return type is needed because nullptr and the EGLRenderer pointer would deduce
    // to different types.
    factories.set(RendererKind::Egl, [](const RendererRequest& request) -> std::unique_ptr<IFFmpegRenderer> {
        if (request.backend == nullptr) {
            return nullptr;
        }
        return std::make_unique<EGLRenderer>(request.backend);
    });
    factories.set(RendererKind::Vulkan, [](const RendererRequest& request) {
        return std::make_unique<PlVkRenderer>(request.hwaccel, request.backend);
    });
    return factories;
}

// Replaces an earlier factory of the same kind; an empty one makes the kind unavailable.
void RendererFactories::set(RendererKind kind, Factory factory)
{
    m_Factories[size_t(kind)] = std::move(factory);
}

bool RendererFactories::has(RendererKind kind) const
{
    return bool(m_Factories[size_t(kind)]);
}

std::unique_ptr<IFFmpegRenderer> RendererFactories::create(RendererKind kind, const RendererRequest& request) const
{
    const Factory& factory = m_Factories[size_t(kind)];
    // An unregistered kind and a factory that returns null both give the caller null; only the log
    // message tells them apart.
    if (!factory) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s is not available in this build", name(kind));
        return nullptr;
    }
    std::unique_ptr<IFFmpegRenderer> renderer = factory(request);
    if (!renderer) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s could not be created", name(kind));
    }
    return renderer;
}

const char* RendererFactories::name(RendererKind kind)
{
    switch (kind) {
    case RendererKind::Vaapi: return "VAAPIRenderer";
    case RendererKind::Vdpau: return "VDPAURenderer";
    case RendererKind::Cuda: return "CUDARenderer";
    case RendererKind::Drm: return "DrmRenderer";
    case RendererKind::Vulkan: return "PlVkRenderer";
    case RendererKind::Egl: return "EGLRenderer";
    case RendererKind::Sdl: return "SdlRenderer";
    case RendererKind::Generic: return "GenericHwAccelRenderer";
    case RendererKind::Count: break;
    }
    return "?";
}

// For a CUDA configuration whose pixel format is not DRM PRIME, passes 0, 1 and 2 give nothing,
// CUDA, nothing in native order, and nothing, nothing, CUDA with Vulkan first.
std::optional<RendererChoice> chooseHwaccelRenderer(const AVCodecHWConfig* config, int pass, bool vulkanFirst,
                                                    bool vaapiDisabled, bool vulkanDisabled)
{
    // The range check protects the array access below, which pass indexes. Configurations that do
    // not work through a hardware device context are skipped.
    if (pass < 0 || pass >= k_Passes || !(config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX)) {
        return std::nullopt;
    }
    const MatrixRow& row = matrixRow(config->device_type);
    // No case sets the backend, so a returned request carries its default.
    RendererRequest request;
    switch ((vulkanFirst ? row.vulkanFirst : row.native)[pass]) {
    case Cell::None:
        return std::nullopt;
    case Cell::DrmIfPrime:
        // Another pixel format ends this pass without a renderer; a later pass may still offer
        // one, as for CUDA.
        if (config->pix_fmt != AV_PIX_FMT_DRM_PRIME) {
            return std::nullopt;
        }
        request.deviceType = config->device_type;
        return RendererChoice { RendererKind::Drm, request };
    case Cell::Vdpau:
        request.decoderSelectionPass = pass;
        return RendererChoice { RendererKind::Vdpau, request };
    case Cell::Vaapi:
        if (vaapiDisabled) {
            // The message appears only in native order; with Vulkan first the skip is silent.
            if (!vulkanFirst) {
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                            "Skipping VAAPI renderer because CORVANTIS_DISABLE_VAAPI is set");
            }
            return std::nullopt;
        }
        request.decoderSelectionPass = pass;
        return RendererChoice { RendererKind::Vaapi, request };
    case Cell::Cuda:
        return RendererChoice { RendererKind::Cuda, request };
    case Cell::DrmDevice:
        request.deviceType = AV_HWDEVICE_TYPE_DRM;
        return RendererChoice { RendererKind::Drm, request };
    case Cell::VulkanHw:
        // Refused here, not by the renderer: its software frames and HDR frontend still work.
        if (vulkanDisabled || !PLVK_HAS_VULKAN_DECODING) {
            return std::nullopt;
        }
        request.hwaccel = true;
        return RendererChoice { RendererKind::Vulkan, request };
    case Cell::Generic:
        request.deviceType = config->device_type;
        return RendererChoice { RendererKind::Generic, request };
    }
    // Reached only by a value outside the enum, since every case above returns.
    return std::nullopt;
}
