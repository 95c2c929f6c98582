#pragma once

// The environment's say in which hardware decoding path the decoder selection tries first.
class LinuxVideoPolicy
{
public:
    // The policy's vocabulary for the hardware paths.
    enum class Backend { Vulkan = 0, Vaapi = 1, Vdpau = 2, Cuda = 3, Specialized = 4 };

    // "FORCE_VAAPI", "VAAPI_FORCE_DIRECT" or "VAAPI_FORCE_INDIRECT" is exactly "1".
    static bool explicitVaapi();
    // CORVANTIS_PREFER_VULKAN_DECODING when set (non-zero: yes), else no explicit VA-API request.
    static bool preferVulkan();
    // CORVANTIS_DISABLE_VAAPI is a non-zero integer: the VA-API renderer is never created.
    static bool vaapiDisabled();
};
