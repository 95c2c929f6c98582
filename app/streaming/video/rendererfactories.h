#pragma once

#include "streaming/video/ffmpeg-renderers/ffmpegrenderer.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
}

// The renderer families the decoder selection can build.
enum class RendererKind {
    Vaapi,   // VA-API, for one decoder selection pass
    Vdpau,   // VDPAU, for one decoder selection pass
    Cuda,    // CUDA (NVDEC)
    Drm,     // DRM planes: a backend for a device type, or a frontend over a backend
    Vulkan,  // libplacebo: a backend in hardware mode, or a frontend over a backend
    Egl,     // EGL/GLES frontend over a backend
    Sdl,     // SDL 2D renderer: software frames and read-back of hardware frames
    Generic, // generic hardware backend for a device type without a renderer of its own
    Count,
};

// What one renderer is built for; each family reads only its own fields.
struct RendererRequest
{
    int decoderSelectionPass = 0;                       // Vaapi, Vdpau
    enum AVHWDeviceType deviceType = AV_HWDEVICE_TYPE_NONE; // Drm, Generic
    bool hwaccel = false;                               // Vulkan: decodes itself (hardware mode)
    IFFmpegRenderer* backend = nullptr;                 // Drm, Vulkan, Egl frontends; null: none
};

// One factory per renderer family: the table the decoder builds its renderers from. A family
// without a factory is not part of this build; asking for it logs so and gives nothing, which
// the selection treats like any renderer that cannot be created.
class RendererFactories
{
public:
    using Factory = std::function<std::unique_ptr<IFFmpegRenderer>(const RendererRequest&)>;

    // The renderers this build has.
    static RendererFactories builtIn();

    // Replaces one family's factory (an empty one removes it).
    void set(RendererKind kind, Factory factory);
    bool has(RendererKind kind) const;

    // A new renderer of the family, or null (logged) when the family has no factory or the
    // factory made nothing.
    std::unique_ptr<IFFmpegRenderer> create(RendererKind kind, const RendererRequest& request) const;

    // The class-like name used in the selection's log lines, e.g. "DrmRenderer".
    static const char* name(RendererKind kind);

private:
    std::array<Factory, size_t(RendererKind::Count)> m_Factories;
};

// One renderer the selection asks for.
struct RendererChoice
{
    RendererKind kind;
    RendererRequest request;
};

// The renderer matrix: which renderer a hardware configuration of an FFmpeg decoder gets on a
// selection pass, or none. vulkanFirst selects the Vulkan-first order
// (LinuxVideoPolicy::preferVulkan), vaapiDisabled is CORVANTIS_DISABLE_VAAPI and vulkanDisabled
// whether the running session gave up on Vulkan. A build without Vulkan video decoding
// (PLVK_HAS_VULKAN_DECODING) gives Vulkan configurations nothing. Logs when the VA-API renderer
// is left out on purpose.
std::optional<RendererChoice> chooseHwaccelRenderer(const AVCodecHWConfig* config, int pass, bool vulkanFirst,
                                                    bool vaapiDisabled, bool vulkanDisabled);
