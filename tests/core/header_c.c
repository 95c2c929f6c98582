/* Compiled as C: reports the layout the C compiler gives the public records, so the C++ side
 * can check that both languages agree on every offset the core and the client share. */
#include <stddef.h>

#include "Skarva.h"

#define LAYOUT(type, field) offsetof(type, field)

const size_t g_CLayout[] = {
    sizeof(STREAM_CONFIGURATION),
    LAYOUT(STREAM_CONFIGURATION, encryptionFlags),
    LAYOUT(STREAM_CONFIGURATION, remoteInputAesKey),
    LAYOUT(STREAM_CONFIGURATION, remoteInputAesIv),
    sizeof(SERVER_INFORMATION),
    LAYOUT(SERVER_INFORMATION, serverCodecModeSupport),
    sizeof(DECODER_RENDERER_CALLBACKS),
    LAYOUT(DECODER_RENDERER_CALLBACKS, capabilities),
    sizeof(AUDIO_RENDERER_CALLBACKS),
    LAYOUT(AUDIO_RENDERER_CALLBACKS, capabilities),
    sizeof(CONNECTION_LISTENER_CALLBACKS),
    LAYOUT(CONNECTION_LISTENER_CALLBACKS, logMessage),
    LAYOUT(CONNECTION_LISTENER_CALLBACKS, setAdaptiveTriggers),
    sizeof(DECODE_UNIT),
    LAYOUT(DECODE_UNIT, frameHostProcessingLatency),
    LAYOUT(DECODE_UNIT, receiveTimeMs),
    LAYOUT(DECODE_UNIT, bufferList),
    LAYOUT(DECODE_UNIT, hdrActive),
    LAYOUT(DECODE_UNIT, colorspace),
    sizeof(LENTRY),
    LAYOUT(LENTRY, bufferType),
    sizeof(OPUS_MULTISTREAM_CONFIGURATION),
    LAYOUT(OPUS_MULTISTREAM_CONFIGURATION, mapping),
    sizeof(SS_HDR_METADATA),
    LAYOUT(SS_HDR_METADATA, maxFullFrameLuminance),
    sizeof(kvt_gd_frame),
};
const size_t g_CLayoutCount = sizeof(g_CLayout) / sizeof(g_CLayout[0]);

/* The inline frame helpers as the C compiler builds them. */
kvt_gd_frame cMakePing(void)
{
    return kvt_gd_make(KVT_GD_PING, 3, 258, 5);
}
