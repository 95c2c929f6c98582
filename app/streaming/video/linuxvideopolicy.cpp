/*
 * Turns environment variables, read afresh on each call, into yes or no answers about VA-API and
 * Vulkan decoding.
 */
#include "linuxvideopolicy.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

bool isExactlyOne(const char* variable)
{
    return qgetenv(variable) == "1";
}

} // namespace

bool LinuxVideoPolicy::explicitVaapi()
{
    return isExactlyOne("FORCE_VAAPI") || isExactlyOne("VAAPI_FORCE_DIRECT") || isExactlyOne("VAAPI_FORCE_INDIRECT");
}

bool LinuxVideoPolicy::preferVulkan()
{
    // When set, this variable wins even over an explicit VA-API request; text that is no integer
    // reads as 0 and so means no.
    if (qEnvironmentVariableIsSet("CORVANTIS_PREFER_VULKAN_DECODING")) {
        return qEnvironmentVariableIntValue("CORVANTIS_PREFER_VULKAN_DECODING") != 0;
    }
    return !explicitVaapi();
}

bool LinuxVideoPolicy::vaapiDisabled()
{
    return qEnvironmentVariableIntValue("CORVANTIS_DISABLE_VAAPI") != 0;
}
