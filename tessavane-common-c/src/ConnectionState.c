// Process-wide state of the one stream connection, read by every module of the core.
#include "SkarvaInternal.h"

// Defines plain globals with no lock or accessor around them. They have static storage, so
// pointers start null, flags false and ports 0 until something assigns them.
STREAM_CONFIGURATION StreamConfig;
CONNECTION_LISTENER_CALLBACKS ListenerCallbacks;
DECODER_RENDERER_CALLBACKS VideoCallbacks;
AUDIO_RENDERER_CALLBACKS AudioCallbacks;
char* RemoteAddrString;
// sockaddr_storage has room for an IPv4 or an IPv6 address, so socket calls also need the matching
// length kept beside it.
struct sockaddr_storage RemoteAddr;
socklen_t AddrLen;
struct sockaddr_storage LocalAddr;
socklen_t LocalAddrLen;
int AppVersionQuad[4];
int NegotiatedVideoFormat;
unsigned short RtspPortNumber;
unsigned short VideoPortNumber;
unsigned short AudioPortNumber;
unsigned short ControlPortNumber;
bool ConnectionInterrupted;
uint32_t HostFeatureFlags;
uint32_t EncryptionFeaturesSupported;
uint32_t EncryptionFeaturesRequested;
uint32_t EncryptionFeaturesEnabled;
bool ReferenceFrameInvalidationSupported;
OPUS_MULTISTREAM_CONFIGURATION NormalQualityOpusConfig;
OPUS_MULTISTREAM_CONFIGURATION HighQualityOpusConfig;
bool HighQualitySurroundSupported;
bool HighQualitySurroundEnabled;
bool AudioEncryptionEnabled;
int AudioPacketDuration;
uint32_t ControlConnectData;
SS_PING AudioPingPayload;
SS_PING VideoPingPayload;
