/*
 * Internal interface shared by the modules of the protocol core: the platform layer, the
 * process-wide connection state, logging and the small helpers every stream uses.
 */
#ifndef SKARVA_INTERNAL_H
#define SKARVA_INTERNAL_H

#include "Skarva.h"

#include "ByteBuffer.h"
#include "LinkedBlockingQueue.h"
#include "Platform.h"
#include "PlatformCrypto.h"
#include "PlatformSockets.h"
#include "PlatformThreads.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------------------------ */
/* Process-wide connection state (one connection at a time), defined in ConnectionState.c.    */
/* ------------------------------------------------------------------------------------------ */

/* The core's adjusted copy of the caller's configuration. */
extern STREAM_CONFIGURATION StreamConfig;
/* The core's copies of the three tables, every slot filled. */
extern CONNECTION_LISTENER_CALLBACKS ListenerCallbacks;
extern DECODER_RENDERER_CALLBACKS VideoCallbacks;
extern AUDIO_RENDERER_CALLBACKS AudioCallbacks;
/* Private copy of serverInfo->address. */
extern char* RemoteAddrString;
/* The resolved host address. */
extern struct sockaddr_storage RemoteAddr;
extern socklen_t AddrLen;
/* Local address of the RTSP connection. */
extern struct sockaddr_storage LocalAddr;
extern socklen_t LocalAddrLen;
/* Host version quad (VERSION_QUAD_* indexes). */
extern int AppVersionQuad[4];
/* Video format chosen in the RTSP handshake; 0 before. */
extern int NegotiatedVideoFormat;
/* Host ports. */
extern unsigned short RtspPortNumber;
extern unsigned short VideoPortNumber;
extern unsigned short AudioPortNumber;
extern unsigned short ControlPortNumber;
/* Results of the RTSP handshake (and the SDP offer) that the later stages read. */
#define HOST_ENCRYPTION_CONTROL 0x1
#define HOST_ENCRYPTION_VIDEO 0x2
#define HOST_ENCRYPTION_AUDIO 0x4
/* Written by the handshake, read by SkGetHostFeatureFlags at any time: use the accessors. */
extern uint32_t HostFeatureFlags;
extern uint32_t EncryptionFeaturesSupported;
extern uint32_t EncryptionFeaturesRequested;
extern uint32_t EncryptionFeaturesEnabled;
extern bool ReferenceFrameInvalidationSupported;
extern OPUS_MULTISTREAM_CONFIGURATION NormalQualityOpusConfig;
extern OPUS_MULTISTREAM_CONFIGURATION HighQualityOpusConfig;
extern bool HighQualitySurroundSupported;
extern bool HighQualitySurroundEnabled;
extern bool AudioEncryptionEnabled;
/* Opus packet duration in milliseconds (5 or 10), settled by the SDP offer. */
extern int AudioPacketDuration;
extern uint32_t ControlConnectData;

/* Ping datagram of the video and audio streams: the 16-byte payload from SETUP, then a
 * big-endian sequence number. */
typedef struct _SS_PING {
    char payload[16];
    uint32_t sequenceNumber;
} SS_PING, *PSS_PING;
extern SS_PING AudioPingPayload;
extern SS_PING VideoPingPayload;

static inline uint32_t hostFeatureFlags(void)
{
    return __atomic_load_n(&HostFeatureFlags, __ATOMIC_ACQUIRE);
}

static inline void setHostFeatureFlags(uint32_t flags)
{
    __atomic_store_n(&HostFeatureFlags, flags, __ATOMIC_RELEASE);
}

/* Set by SkInterruptConnection and the stop, cleared at the end of the stop; use the
 * accessors below across threads. */
extern bool ConnectionInterrupted;

static inline bool isConnectionInterrupted(void)
{
    return __atomic_load_n(&ConnectionInterrupted, __ATOMIC_ACQUIRE);
}

static inline void setConnectionInterrupted(bool interrupted)
{
    __atomic_store_n(&ConnectionInterrupted, interrupted, __ATOMIC_RELEASE);
}

/* The log slot is read by threads outside the connection too (connectivity tests), so it is
 * only accessed atomically once a connection may run; every other slot is written at start
 * only. */
static inline ConnListenerLogMessage currentLogCallback(void)
{
    return __atomic_load_n(&ListenerCallbacks.logMessage, __ATOMIC_ACQUIRE);
}

static inline void setLogCallback(ConnListenerLogMessage callback)
{
    __atomic_store_n(&ListenerCallbacks.logMessage, callback, __ATOMIC_RELEASE);
}

/* The core logs only through the listener's logMessage (none before the first start). The
 * caller's logger may change errno; a failure's errno stays readable after its log line. */
#define Sklog(...)                                                                               \
    do {                                                                                         \
        ConnListenerLogMessage sklogFn_ = currentLogCallback();                                  \
        if (sklogFn_ != NULL) {                                                                  \
            int sklogErrno_ = errno;                                                             \
            sklogFn_(__VA_ARGS__);                                                               \
            errno = sklogErrno_;                                                                 \
        }                                                                                        \
    } while (0)

/* Replaces NULL table pointers by built-in no-op tables and fills every empty slot of the
 * caller's tables with the matching no-op, in place. */
void fixupMissingCallbacks(PDECODER_RENDERER_CALLBACKS* drCallbacks, PAUDIO_RENDERER_CALLBACKS* arCallbacks,
                           PCONNECTION_LISTENER_CALLBACKS* clCallbacks);

/* ------------------------------------------------------------------------------------------ */
/* Sequence numbers: a is before b when a - b, as a signed number of the width, is negative.  */
/* ------------------------------------------------------------------------------------------ */

static inline bool isBefore16(uint16_t a, uint16_t b)
{
    return (int16_t)(uint16_t)(a - b) < 0;
}

static inline bool isBefore24(uint32_t a, uint32_t b)
{
    return (((a - b) & 0xFFFFFFu) & 0x800000u) != 0;
}

static inline bool isBefore32(uint32_t a, uint32_t b)
{
    return (int32_t)(uint32_t)(a - b) < 0;
}

/* ------------------------------------------------------------------------------------------ */
/* Stage operations of the connection start (each owned by its stream module).                */
/* ------------------------------------------------------------------------------------------ */

int initializeAudioStream(void);
void destroyAudioStream(void);
int startAudioStream(void* audioContext, int arFlags);
void stopAudioStream(void);

int performRtspHandshake(PSERVER_INFORMATION serverInfo);

/* The launch reply's session URL "scheme://host[:port][/...]" as the RTSP port and the "Host"
 * header take it: the host (an IPv6 host with its brackets) ends at its ':' or '/', and the port
 * is read from that ':' on, so a colon in the path is no port. */
typedef struct _SESSION_URL {
    const char* host; /* points into the URL */
    size_t hostLength;
    unsigned int port; /* 0 when the URL names no valid port */
} SESSION_URL, *PSESSION_URL;

/* False when the URL names no host; the port is then 0 too. */
bool readSessionUrl(const char* sessionUrl, PSESSION_URL url);

/* Called by the RTSP handshake once the audio port is known: binds the audio socket and
 * starts its ping thread. 0 or an error. */
int notifyAudioPortNegotiationComplete(void);

int initializeControlStream(void);
void destroyControlStream(void);
int startControlStream(void);
int stopControlStream(void);

void initializeVideoStream(void);
void destroyVideoStream(void);
int startVideoStream(void* rendererContext, int drFlags);
void stopVideoStream(void);

int initializeInputStream(void);
void destroyInputStream(void);
int startInputStream(void);
int stopInputStream(void);

/* ------------------------------------------------------------------------------------------ */
/* Media datagrams of the video and audio streams (StreamSocket.c).                          */
/* ------------------------------------------------------------------------------------------ */

/* recvStreamDatagram result for a datagram that was received and discarded: it came from
 * another address than the host's, or it did not fit the buffer. */
#define STREAM_DATAGRAM_DROPPED (-2)

/* Datagram length, 0 on time-out, -1 on error (errno kept), or STREAM_DATAGRAM_DROPPED. */
int recvStreamDatagram(SOCKET s, char* buffer, int size, bool useSelect);

/* One buffer of a batch receive and, after it, what arrived there. */
typedef struct _STREAM_DATAGRAM {
    char* buffer;
    int size;
    int length; /* datagram length or STREAM_DATAGRAM_DROPPED */
} STREAM_DATAGRAM;

#define STREAM_DATAGRAM_BATCH_MAX 64

/* Receives up to count (at most STREAM_DATAGRAM_BATCH_MAX) datagrams in one system call,
 * waiting only for the first: the number of slots filled, 0 on time-out, -1 on error (errno
 * kept). */
int recvStreamDatagrams(SOCKET s, STREAM_DATAGRAM* slots, int count, bool useSelect);
/* Sends one ping to the host's port: the SS_PING with the next sequence number when the
 * handshake supplied a payload, else "PING". Errors are ignored. */
void sendStreamPing(SOCKET s, const SS_PING* payload, unsigned short port, uint32_t* sequence);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_INTERNAL_H */
