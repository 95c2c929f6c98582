// Record initialisers and the small query functions of the public interface.
#include "SkarvaInternal.h"

// Connection stage codes become readable names here, and the caller-owned records of the public
// interface are cleared to zero bytes. The table is indexed directly by stage code, so its order
// must follow the stage constants, and a stage added without a name would leave a null entry. The
// initialisers wipe the whole record and must run before the caller fills in fields.
static const char* const s_StageNames[CONNECTION_STAGE_COUNT] = {
    "none",
    "platform initialization",
    "name resolution",
    "audio stream initialization",
    "RTSP handshake",
    "control stream initialization",
    "video stream initialization",
    "input stream initialization",
    "control stream establishment",
    "video stream establishment",
    "audio stream establishment",
    "input stream establishment",
};

const char* SkGetStageName(int stage)
{
    // Callers pass codes from the host side of a failure report too; never index blindly.
    if (stage < 0 || stage >= CONNECTION_STAGE_COUNT) {
        return "unknown";
    }
    return s_StageNames[stage];
}

const char* SkGetLaunchUrlQueryParameters(void)
{
    // Starts with an ampersand, so it belongs after a parameter already in the URL.
    return "&corever=1";
}

uint64_t SkGetMillis(void)
{
    return PltGetMillis();
}

void SkInitializeStreamConfiguration(PSTREAM_CONFIGURATION streamConfig)
{
    memset(streamConfig, 0, sizeof(*streamConfig));
}

void SkInitializeServerInformation(PSERVER_INFORMATION serverInfo)
{
    memset(serverInfo, 0, sizeof(*serverInfo));
}

void SkInitializeVideoCallbacks(PDECODER_RENDERER_CALLBACKS callbacks)
{
    memset(callbacks, 0, sizeof(*callbacks));
}

void SkInitializeAudioCallbacks(PAUDIO_RENDERER_CALLBACKS callbacks)
{
    memset(callbacks, 0, sizeof(*callbacks));
}

void SkInitializeConnectionCallbacks(PCONNECTION_LISTENER_CALLBACKS callbacks)
{
    memset(callbacks, 0, sizeof(*callbacks));
}
