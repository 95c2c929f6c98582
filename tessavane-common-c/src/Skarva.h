/*
 * Skarva: the public interface of the stream protocol core.
 *
 * The core carries one stream connection at a time. Callers fill the records below (always
 * starting from the Sk*Initialize* functions), hand them to SkStartConnection and receive video,
 * audio and host events through the callback tables. Results are int with 0 for success and
 * negative values for errors unless a function says otherwise.
 *
 * Ownership: every record passed in stays the caller's. The core copies the stream
 * configuration, the callback tables and the address text at start and keeps the copies until
 * SkStopConnection; it keeps no pointer into SERVER_INFORMATION after the start returns.
 *
 * Threads. SkStartConnection and SkStopConnection run on one caller thread and never at the same
 * time; SkStopConnection may also be called from inside connectionTerminated. Every callback
 * slot below names the thread it runs on. The core's threads of one connection are
 * "ControlRecv", "CtrlAsyncCb", "LossStats", "ReqIdrFrame", "InvRefFrames", "InputSend",
 * "VideoRecv", "VideoPing", "VideoDec", "AudioRecv", "AudioPing", "AudioDec" and "AsyncTerm";
 * all are gone when SkStopConnection returns, except "AsyncTerm" while it is still inside
 * connectionTerminated.
 *
 * Safe from any thread at any time, before, during and after a connection, and while another
 * thread starts or stops one:
 *   - SkInterruptConnection;
 *   - the host state queries SkGetHostFeatureFlags, SkGetEstimatedRttInfo,
 *     SkGetCurrentHostDisplayHdrMode, SkGetHdrMetadata, KvtPollGameDevice, and SkRequestIdrFrame
 *     (outside a connection the flags and the HDR mode are the last connection's, the others
 *     report nothing and SkRequestIdrFrame does nothing);
 *   - every input send function (SkSend*, KvtSendGameDevice): INPUT_ERROR_NOT_STARTED outside
 *     the stream;
 *   - the counts SkGetPendingAudioFrames, SkGetPendingAudioDuration, SkGetPendingVideoFrames;
 *   - SkTestClientConnectivity and SkFindExternalAddressIP4 (they block; their lines go to the
 *     log of the connection running at that moment, if any);
 *   - the functions without state: SkGetMillis, SkGetStageName, SkGetLaunchUrlQueryParameters,
 *     the Sk*Initialize* record helpers, extractVersionQuadFromString and the SkVersion* gates,
 *     and the port-flag helpers SkGetPortFlagsFromStage, SkGetPortFlagsFromTerminationErrorCode,
 *     SkGetProtocolFromPortFlagIndex, SkGetPortFromPortFlagIndex, SkStringifyPortFlags.
 * The pull interface (SkWaitForNextVideoFrame and its companions) belongs to the decoder: call
 * it from the decoder's own threads between the decoder's setup and cleanup callbacks.
 */
#ifndef SKARVA_H
#define SKARVA_H

#include <stdbool.h>
#include <stdint.h>

#include "kvt_gd_frame.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------------------------ */
/* Stream configuration                                                                       */
/* ------------------------------------------------------------------------------------------ */

/* streamingRemotely */
#define STREAMING_LOCAL 0
#define STREAMING_REMOTE 1
#define STREAMING_AUTO_DETECT 2

/* colorSpace */
#define STREAM_COLOR_SPACE_BT601 0
#define STREAM_COLOR_SPACE_BT709 1
#define STREAM_COLOR_SPACE_BT2020 2

/* colorRange */
#define STREAM_COLOR_RANGE_LIMITED 0
#define STREAM_COLOR_RANGE_FULL 1

/* encryptionFlags: which optional stream encryption the client wants. */
#define ENCRYPT_STREAM_NONE 0x0
#define ENCRYPT_STREAM_AUDIO 0x1
#define ENCRYPT_STREAM_VIDEO 0x2
#define ENCRYPT_STREAM_ALL 0xFFFFFFFF

/* Audio configuration: low byte is the tag, byte 1 the channel count, upper 16 bits the
 * speaker-position mask. */
#define AUDIO_CONFIG_TAG 0xCA
#define AUDIO_CONFIG_CHANNEL_COUNT_SHIFT 8
#define AUDIO_CONFIG_CHANNEL_MASK_SHIFT 16
#define AUDIO_CONFIGURATION_MAX_CHANNEL_COUNT 8
#define MAKE_AUDIO_CONFIGURATION(channelCount, channelMask)                                     \
    ((int)(((unsigned int)(channelMask) << AUDIO_CONFIG_CHANNEL_MASK_SHIFT) |                   \
           ((unsigned int)(channelCount) << AUDIO_CONFIG_CHANNEL_COUNT_SHIFT) | AUDIO_CONFIG_TAG))
#define CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(x) (((x) >> AUDIO_CONFIG_CHANNEL_COUNT_SHIFT) & 0xFF)
#define CHANNEL_MASK_FROM_AUDIO_CONFIGURATION(x) (((unsigned int)(x) >> AUDIO_CONFIG_CHANNEL_MASK_SHIFT) & 0xFFFF)
#define AUDIO_CONFIG_STEREO 0x000302CA
#define AUDIO_CONFIG_SURROUND_51 0x003F06CA
#define AUDIO_CONFIG_SURROUND_71 0x063F08CA

/* Video formats (supportedVideoFormats, the videoFormat of setup). */
#define VIDEO_FORMAT_H264_8BIT_420 0x0001  /* H.264 High, 8-bit 4:2:0 */
#define VIDEO_FORMAT_H264_8BIT_444 0x0004  /* H.264 High 4:4:4 */
#define VIDEO_FORMAT_HEVC_8BIT_420 0x0100  /* HEVC Main */
#define VIDEO_FORMAT_HEVC_10BIT_420 0x0200 /* HEVC Main10 */
#define VIDEO_FORMAT_HEVC_8BIT_444 0x0400  /* HEVC RExt 8-bit 4:4:4 */
#define VIDEO_FORMAT_HEVC_10BIT_444 0x0800 /* HEVC RExt 10-bit 4:4:4 */
#define VIDEO_FORMAT_AV1_8BIT_420 0x1000   /* AV1 Main 8-bit 4:2:0 */
#define VIDEO_FORMAT_AV1_10BIT_420 0x2000  /* AV1 Main 10-bit 4:2:0 */
#define VIDEO_FORMAT_AV1_8BIT_444 0x4000   /* AV1 High 8-bit 4:4:4 */
#define VIDEO_FORMAT_AV1_10BIT_444 0x8000  /* AV1 High 10-bit 4:4:4 */

#define VIDEO_FORMAT_GROUP_H264 0x000F
#define VIDEO_FORMAT_GROUP_HEVC 0x0F00
#define VIDEO_FORMAT_GROUP_AV1 0xF000
#define VIDEO_FORMAT_GROUP_NAL 0x0F0F /* carried as Annex B NAL units */
#define VIDEO_FORMAT_GROUP_10BIT 0xAA00
#define VIDEO_FORMAT_GROUP_444 0xCC04

/* What the client asks of the stream. The core copies and adjusts its own copy at start. */
typedef struct _STREAM_CONFIGURATION {
    int width;                            /* video width in pixels */
    int height;                           /* video height in pixels; odd values rounded down */
    int fps;                              /* frame rate the host encodes at */
    int bitrate;                          /* video bit rate in kbit/s */
    int packetSize;                       /* largest video payload per packet in bytes */
    int streamingRemotely;                /* STREAMING_* */
    int audioConfiguration;               /* AUDIO_CONFIG_* or MAKE_AUDIO_CONFIGURATION */
    int supportedVideoFormats;            /* VIDEO_FORMAT_* bits the client can decode */
    int clientRefreshRateX100;            /* client display refresh rate times 100 */
    int colorSpace;                       /* STREAM_COLOR_SPACE_* */
    int colorRange;                       /* STREAM_COLOR_RANGE_* */
    int encryptionFlags;                  /* ENCRYPT_STREAM_* bits */
    unsigned char remoteInputAesKey[16];  /* AES-128 stream key */
    unsigned char remoteInputAesIv[16];   /* initial input IV; bytes 0..3 big-endian = key id */
} STREAM_CONFIGURATION, *PSTREAM_CONFIGURATION;

/* Host codec modes (serverCodecModeSupport). */
#define SERVER_CODEC_MODE_H264_8BIT_420 0x000001
#define SERVER_CODEC_MODE_HEVC_8BIT_420 0x000100
#define SERVER_CODEC_MODE_HEVC_10BIT_420 0x000200
#define SERVER_CODEC_MODE_AV1_8BIT_420 0x010000
#define SERVER_CODEC_MODE_AV1_10BIT_420 0x020000
#define SERVER_CODEC_MODE_H264_8BIT_444 0x040000
#define SERVER_CODEC_MODE_HEVC_8BIT_444 0x080000
#define SERVER_CODEC_MODE_HEVC_10BIT_444 0x100000
#define SERVER_CODEC_MODE_AV1_8BIT_444 0x200000
#define SERVER_CODEC_MODE_AV1_10BIT_444 0x400000
#define SERVER_CODEC_MODE_GROUP_AV1 0x630000
#define SERVER_CODEC_MODE_GROUP_10BIT 0x520200

/* What the core knows of the host. Strings are the caller's and are copied at start. */
typedef struct _SERVER_INFORMATION {
    const char* address;              /* host name or address literal */
    const char* serverInfoAppVersion; /* four dot-separated integers, e.g. "7.1.431.-1"; required */
    const char* serverInfoGfeVersion; /* host software version text; informational only */
    const char* rtspSessionUrl;       /* from the launch reply, or NULL; "rtspenc://" = encrypted */
    int serverCodecModeSupport;       /* SERVER_CODEC_MODE_* bits; must not be 0 */
} SERVER_INFORMATION, *PSERVER_INFORMATION;

/* ------------------------------------------------------------------------------------------ */
/* Video                                                                                      */
/* ------------------------------------------------------------------------------------------ */

/* Buffer types of LENTRY. */
#define LENTRY_PICTURE_DATA 0
#define LENTRY_SPS 1
#define LENTRY_PPS 2
#define LENTRY_VPS 3

/* One buffer of a decode unit. Owned by the core; valid during submitDecodeUnit or between a
 * pull and SkCompleteVideoFrame.
 * H.264 and HEVC (VIDEO_FORMAT_GROUP_NAL): the unit's buffers, in list order, are one Annex B
 * byte stream. Each parameter-set buffer (LENTRY_SPS, LENTRY_PPS, LENTRY_VPS) and the first
 * picture-data buffer begin with a start code (00 00 01 or 00 00 00 01); a later picture-data
 * buffer is the next packet's payload, carried without copying, and continues the stream
 * where the buffer before it ended, so it need not begin with one. Feed the decoder the buffers
 * joined in order. AV1: every buffer is LENTRY_PICTURE_DATA, no start codes; joined in order
 * they are the frame's OBUs. */
typedef struct _LENTRY {
    struct _LENTRY* next; /* next buffer of the unit, or NULL */
    char* data;           /* the bytes */
    int length;           /* number of bytes at data */
    int bufferType;       /* LENTRY_* */
} LENTRY, *PLENTRY;

/* frameType */
#define DECODE_UNIT_P_FRAME 0
#define DECODE_UNIT_IDR_FRAME 1

/* One reassembled video frame. */
typedef struct _DECODE_UNIT {
    int frameNumber;                     /* host frame index */
    int frameType;                       /* DECODE_UNIT_* */
    uint16_t frameHostProcessingLatency; /* host time on the frame in 0.1 ms; 0 = not reported */
    uint64_t receiveTimeMs;              /* SkGetMillis when the first packet arrived */
    uint64_t enqueueTimeMs;              /* SkGetMillis when the frame was complete */
    unsigned int presentationTimeMs;     /* presentation time stamp of the first packet */
    int fullLength;                      /* sum of all buffer lengths */
    PLENTRY bufferList;                  /* first buffer of the frame */
    bool hdrActive;                      /* host display was in HDR mode at completion */
    uint8_t colorspace;                  /* STREAM_COLOR_SPACE_BT2020 when hdrActive */
} DECODE_UNIT, *PDECODE_UNIT;

/* Decoder results of submitDecodeUnit and SkCompleteVideoFrame. */
#define DECODE_STATUS_OK 0
#define DECODE_STATUS_NEED_IDR -1    /* flush queued units and ask the host for a key frame */
#define DECODE_STATUS_DROPPED -1000  /* reported by the core for units discarded undecoded */

/* Capability bits of DECODER_RENDERER_CALLBACKS.capabilities (CAPABILITY_DIRECT_SUBMIT is also
 * an audio capability). */
#define CAPABILITY_DIRECT_SUBMIT 0x01       /* submit on the receive thread, no decode thread */
#define CAPABILITY_RFI_H264 0x02            /* recovers from reference frame invalidation, H.264 */
#define CAPABILITY_RFI_HEVC 0x04            /* the same for HEVC */
#define CAPABILITY_AUDIO_REDUCED_LOAD 0x08  /* audio: 10 ms packets, no HQ surround */
#define CAPABILITY_AUDIO_ANY_PACKET_DURATION 0x10 /* audio: accepts 10 ms packets */
#define CAPABILITY_PULL_RENDERER 0x20       /* decoder pulls units with SkWaitForNextVideoFrame */
#define CAPABILITY_RFI_AV1 0x40             /* the same as CAPABILITY_RFI_H264 for AV1 */
#define CAPABILITY_ENCODER_SLICES_SHIFT 24  /* bits 24..31: encoder slices per frame (0 = 1) */
#define CAPABILITY_SLICES_PER_FRAME(x) ((int)(((unsigned int)(unsigned char)(x)) << CAPABILITY_ENCODER_SLICES_SHIFT))
#define SLICES_PER_FRAME_FROM_CAPABILITIES(x) ((int)(((unsigned int)(x) >> CAPABILITY_ENCODER_SLICES_SHIFT) & 0xFF))

typedef int (*DecoderRendererSetup)(int videoFormat, int width, int height, int redrawRate, void* context, int drFlags);
typedef void (*DecoderRendererStart)(void);
typedef void (*DecoderRendererStop)(void);
typedef void (*DecoderRendererCleanup)(void);
typedef int (*DecoderRendererSubmitDecodeUnit)(PDECODE_UNIT decodeUnit);

/* Video decoder callbacks, in slot order. Empty slots are filled with no-ops at start. */
typedef struct _DECODER_RENDERER_CALLBACKS {
    /* Non-zero fails the video start. On the SkStartConnection thread. */
    DecoderRendererSetup setup;
    /* Decoding may begin. On the SkStartConnection thread. */
    DecoderRendererStart start;
    /* No more units will be submitted. On the SkStopConnection thread (the SkStartConnection
     * thread when the start fails). */
    DecoderRendererStop stop;
    /* Release the decoder. On the same thread as stop, after it. */
    DecoderRendererCleanup cleanup;
    /* Decode one unit; DECODE_STATUS_*. On "VideoDec", or on "VideoRecv" with
     * CAPABILITY_DIRECT_SUBMIT. Absent for pull renderers. */
    DecoderRendererSubmitDecodeUnit submitDecodeUnit;
    int capabilities;                 /* CAPABILITY_* bits and the slice-count byte */
} DECODER_RENDERER_CALLBACKS, *PDECODER_RENDERER_CALLBACKS;

/* Sets every field to zero (empty slots, no capabilities). */
void SkInitializeVideoCallbacks(PDECODER_RENDERER_CALLBACKS callbacks);

/* Opaque handle of a pulled decode unit. */
typedef void* VIDEO_FRAME_HANDLE;

/* Pull interface for CAPABILITY_PULL_RENDERER decoders. */
/* Blocks for the next unit; false when shut down, drained and empty, or woken. */
bool SkWaitForNextVideoFrame(VIDEO_FRAME_HANDLE* frameHandle, PDECODE_UNIT* decodeUnit);
/* Takes a unit without blocking; false when none is queued. */
bool SkPollNextVideoFrame(VIDEO_FRAME_HANDLE* frameHandle, PDECODE_UNIT* decodeUnit);
/* Shows the next unit without taking it. */
bool SkPeekNextVideoFrame(PDECODE_UNIT* decodeUnit);
/* Makes one current or future SkWaitForNextVideoFrame return false. */
void SkWakeWaitForVideoFrame(void);
/* Returns a pulled unit with its DECODE_STATUS_*; frees it. */
void SkCompleteVideoFrame(VIDEO_FRAME_HANDLE handle, int drStatus);
/* Number of queued decode units. */
int SkGetPendingVideoFrames(void);

/* ------------------------------------------------------------------------------------------ */
/* Audio                                                                                      */
/* ------------------------------------------------------------------------------------------ */

/* The negotiated Opus multistream layout. */
typedef struct _OPUS_MULTISTREAM_CONFIGURATION {
    int sampleRate;      /* always 48000 */
    int channelCount;
    int streams;
    int coupledStreams;
    int samplesPerFrame; /* samples per channel per packet: 48 x packet duration in ms */
    unsigned char mapping[AUDIO_CONFIGURATION_MAX_CHANNEL_COUNT]; /* stream channel per output */
} OPUS_MULTISTREAM_CONFIGURATION, *POPUS_MULTISTREAM_CONFIGURATION;

typedef int (*AudioRendererInit)(int audioConfiguration, const POPUS_MULTISTREAM_CONFIGURATION opusConfig, void* context, int arFlags);
typedef void (*AudioRendererStart)(void);
typedef void (*AudioRendererStop)(void);
typedef void (*AudioRendererCleanup)(void);
typedef void (*AudioRendererDecodeAndPlaySample)(char* sampleData, int sampleLength);

/* Audio renderer callbacks, in slot order. Empty slots are filled with no-ops at start. */
typedef struct _AUDIO_RENDERER_CALLBACKS {
    /* Non-zero fails the audio start. On the SkStartConnection thread. */
    AudioRendererInit init;
    /* Playback may begin. On the SkStartConnection thread. */
    AudioRendererStart start;
    /* No more samples will come. On the SkStopConnection thread (the SkStartConnection thread
     * when the start fails). */
    AudioRendererStop stop;
    /* Release the renderer. On the same thread as stop, after it. */
    AudioRendererCleanup cleanup;
    /* Decode and queue one Opus packet; NULL, 0 = conceal one lost packet. On "AudioDec", or on
     * "AudioRecv" with CAPABILITY_DIRECT_SUBMIT. */
    AudioRendererDecodeAndPlaySample decodeAndPlaySample;
    int capabilities;                 /* CAPABILITY_DIRECT_SUBMIT, CAPABILITY_AUDIO_* */
} AUDIO_RENDERER_CALLBACKS, *PAUDIO_RENDERER_CALLBACKS;

/* Sets every field to zero. */
void SkInitializeAudioCallbacks(PAUDIO_RENDERER_CALLBACKS callbacks);

/* Packets waiting for the audio decode thread (0 with direct submit). */
int SkGetPendingAudioFrames(void);
/* SkGetPendingAudioFrames times the packet duration, in ms. */
int SkGetPendingAudioDuration(void);

/* ------------------------------------------------------------------------------------------ */
/* Connection                                                                                 */
/* ------------------------------------------------------------------------------------------ */

/* Start-up stages. */
#define CONNECTION_STAGE_NONE 0
#define CONNECTION_STAGE_PLATFORM_INITIALIZATION 1
#define CONNECTION_STAGE_NAME_RESOLUTION 2
#define CONNECTION_STAGE_AUDIO_STREAM_INITIALIZATION 3
#define CONNECTION_STAGE_RTSP_HANDSHAKE 4
#define CONNECTION_STAGE_CONTROL_STREAM_INITIALIZATION 5
#define CONNECTION_STAGE_VIDEO_STREAM_INITIALIZATION 6
#define CONNECTION_STAGE_INPUT_STREAM_INITIALIZATION 7
#define CONNECTION_STAGE_CONTROL_STREAM_ESTABLISHMENT 8
#define CONNECTION_STAGE_VIDEO_STREAM_ESTABLISHMENT 9
#define CONNECTION_STAGE_AUDIO_STREAM_ESTABLISHMENT 10
#define CONNECTION_STAGE_INPUT_STREAM_ESTABLISHMENT 11
#define CONNECTION_STAGE_COUNT 12

/* Termination codes of connectionTerminated; positive codes are system error numbers. */
#define TERMINATION_GRACEFUL 0
#define TERMINATION_GENERIC_FAILURE -1
#define TERMINATION_NO_VIDEO_TRAFFIC -100
#define TERMINATION_NO_SUCCESSFUL_FRAME -101
#define TERMINATION_HOST_ENDED_EARLY -102
#define TERMINATION_HOST_START_FAILURE -103
#define TERMINATION_HOST_ENCODER_FAILURE -104

/* connectionStatusUpdate */
#define CONNECTION_STATUS_GOOD 0
#define CONNECTION_STATUS_POOR 1

typedef void (*ConnListenerStageStarting)(int stage);
typedef void (*ConnListenerStageComplete)(int stage);
typedef void (*ConnListenerStageFailed)(int stage, int errorCode);
typedef void (*ConnListenerConnectionStarted)(void);
typedef void (*ConnListenerConnectionTerminated)(int errorCode);
typedef void (*ConnListenerLogMessage)(const char* format, ...);
typedef void (*ConnListenerRumble)(unsigned short controllerNumber, unsigned short lowFreqMotor, unsigned short highFreqMotor);
typedef void (*ConnListenerConnectionStatusUpdate)(int connectionStatus);
typedef void (*ConnListenerSetHdrMode)(bool enabled);
typedef void (*ConnListenerRumbleTriggers)(uint16_t controllerNumber, uint16_t leftTriggerMotor, uint16_t rightTriggerMotor);
typedef void (*ConnListenerSetMotionEventState)(uint16_t controllerNumber, uint8_t motionType, uint16_t reportRateHz);
typedef void (*ConnListenerSetControllerLED)(uint16_t controllerNumber, uint8_t r, uint8_t g, uint8_t b);
typedef void (*ConnListenerSetAdaptiveTriggers)(uint16_t controllerNumber, uint8_t eventFlags, uint8_t typeLeft, uint8_t typeRight, uint8_t* left, uint8_t* right);

/* Connection listener callbacks, in slot order. Empty slots are filled with no-ops at start. */
typedef struct _CONNECTION_LISTENER_CALLBACKS {
    /* A start-up stage begins. On the SkStartConnection thread. */
    ConnListenerStageStarting stageStarting;
    /* A start-up stage succeeded. On the SkStartConnection thread. */
    ConnListenerStageComplete stageComplete;
    /* A stage failed; the start then fails. On the SkStartConnection thread. */
    ConnListenerStageFailed stageFailed;
    /* All stages succeeded. On the SkStartConnection thread, just before it returns 0. */
    ConnListenerConnectionStarted connectionStarted;
    /* The running connection ended: TERMINATION_* or a system error number. At most once per
     * connection, on "AsyncTerm"; an end reported once SkStopConnection began gives none.
     * SkStopConnection may be called from it. */
    ConnListenerConnectionTerminated connectionTerminated;
    /* printf-style, lines carry their own "\n". On any thread of the core, and on the caller's
     * thread inside a core call (also SkTestClientConnectivity and SkFindExternalAddressIP4 on
     * whatever thread runs them); errno may be changed freely. */
    ConnListenerLogMessage logMessage;
    /* Gamepad rumble motors, 0..65535. On "CtrlAsyncCb". */
    ConnListenerRumble rumble;
    /* CONNECTION_STATUS_*. On "VideoRecv". */
    ConnListenerConnectionStatusUpdate connectionStatusUpdate;
    /* The host display entered or left HDR. On "CtrlAsyncCb". */
    ConnListenerSetHdrMode setHdrMode;
    /* Trigger rumble motors. On "CtrlAsyncCb". */
    ConnListenerRumbleTriggers rumbleTriggers;
    /* The host wants motion samples at a rate. On "CtrlAsyncCb". */
    ConnListenerSetMotionEventState setMotionEventState;
    /* Gamepad light colour. On "CtrlAsyncCb". */
    ConnListenerSetControllerLED setControllerLED;
    /* Adaptive triggers; left and right point to 10 bytes each. On "CtrlAsyncCb". */
    ConnListenerSetAdaptiveTriggers setAdaptiveTriggers;
} CONNECTION_LISTENER_CALLBACKS, *PCONNECTION_LISTENER_CALLBACKS;

/* Sets every field to zero. */
void SkInitializeConnectionCallbacks(PCONNECTION_LISTENER_CALLBACKS callbacks);
/* Sets every field to zero. */
void SkInitializeStreamConfiguration(PSTREAM_CONFIGURATION streamConfig);
/* Sets every field to zero (NULL texts). */
void SkInitializeServerInformation(PSERVER_INFORMATION serverInfo);

/* Runs the start-up stages; 0 when the stream runs, else the failing stage's code or -1.
 * Any of the three table pointers may be NULL. */
int SkStartConnection(PSERVER_INFORMATION serverInfo, PSTREAM_CONFIGURATION streamConfig,
                      PCONNECTION_LISTENER_CALLBACKS clCallbacks, PDECODER_RENDERER_CALLBACKS drCallbacks,
                      PAUDIO_RENDERER_CALLBACKS arCallbacks, void* renderContext, int drFlags,
                      void* audioContext, int arFlags);
/* Stops and frees everything the start reached; safe after a failed start and from inside
 * connectionTerminated. Clears an interrupt at its end. */
void SkStopConnection(void);
/* Makes blocking start-up steps give up at their next check (TCP connects, RTSP replies,
 * transport waits: within about 100 ms); callable from any thread at any time. An interrupt
 * that comes before the start is kept until the next SkStopConnection, so that start fails. */
void SkInterruptConnection(void);

/* Text name of a stage; "unknown" outside 0..CONNECTION_STAGE_COUNT-1. */
const char* SkGetStageName(int stage);
/* Query text the host control layer appends to launch and resume requests. */
const char* SkGetLaunchUrlQueryParameters(void);
/* Monotonic clock in milliseconds; every time stamp of the core uses it. */
uint64_t SkGetMillis(void);

/* ------------------------------------------------------------------------------------------ */
/* Host version quad                                                                          */
/* ------------------------------------------------------------------------------------------ */

/* Indexes into a version quad (int[4]). */
#define VERSION_QUAD_MAJOR 0
#define VERSION_QUAD_MINOR 1
#define VERSION_QUAD_BUILD 2
#define VERSION_QUAD_FOURTH 3 /* negative on Sunshine hosts */

/* Reads four base-10 integers, skipping one separator after each; missing numbers are 0.
 * Never fails; a NULL string gives 0.0.0.0. */
void extractVersionQuadFromString(const char* string, int* quad);

/* Control stream generations (SkVersionControlGeneration). */
#define CONTROL_GENERATION_3 3
#define CONTROL_GENERATION_4 4
#define CONTROL_GENERATION_5 5
#define CONTROL_GENERATION_7 7
#define CONTROL_GENERATION_7_ENCRYPTED 8

/* Gates on a host version quad. */
/* Fourth number negative. */
bool SkVersionIsSunshine(const int* quad);
/* First three numbers compare at least major.minor.build. */
bool SkVersionIsAtLeast(const int* quad, int major, int minor, int build);
/* RTSP client version: 10 (major 3), 11 (4), 12 (5), 13 (6), else 14. */
int SkVersionRtspClientVersion(const int* quad);
/* CONTROL_GENERATION_* of the host. */
int SkVersionControlGeneration(const int* quad);
/* Control and input stream over TCP (majors 3 and 4). */
bool SkVersionUsesTcpControl(const int* quad);
/* Input stream over its own TCP connection (majors 3 and 4). */
bool SkVersionUsesTcpInput(const int* quad);
/* RTSP over reliable UDP: 5 <= major <= 7 and build < 404. */
bool SkVersionUsesReliableUdpRtsp(const int* quad);
/* RTSP SETUP transport "unicast;X-GS-ClientPort=50000-50001" (major 6 and up). */
bool SkVersionUsesClientPortTransport(const int* quad);
/* GeForce Experience host: reference frame invalidation off at 3840x2160. */
bool SkVersionDisablesRfiAt4k(const int* quad);
/* At least 7.1.408: HEVC split encode kept. */
bool SkVersionKeepsHevcSplitEncode(const int* quad);
/* At least 7.1.415: periodic control pings and frame FEC status instead of loss statistics. */
bool SkVersionUsesPeriodicPing(const int* quad);
/* At least 7.1.431: encrypted control stream, "streamid=control/13/0", single PLAY. */
bool SkVersionUsesEncryptedControl(const int* quad);
/* At least 7.1.446: dynamic resolution control allowed at small resolutions. */
bool SkVersionAllowsSmallResolutionDrc(const int* quad);

/* ------------------------------------------------------------------------------------------ */
/* Host state                                                                                 */
/* ------------------------------------------------------------------------------------------ */

#define HOST_FEATURE_PEN_TOUCH 0x00000001
#define HOST_FEATURE_CONTROLLER_TOUCH_MOTION 0x00000002
#define HOST_FEATURE_GAME_DEVICE 0x10000000

/* HDR mastering metadata in the units of the host's message. */
typedef struct _SS_HDR_METADATA {
    struct {
        uint16_t x;
        uint16_t y;
    } displayPrimaries[3];
    struct {
        uint16_t x;
        uint16_t y;
    } whitePoint;
    uint16_t maxDisplayLuminance;
    uint16_t minDisplayLuminance;
    uint16_t maxContentLightLevel;
    uint16_t maxFrameAverageLightLevel;
    uint16_t maxFullFrameLuminance;
} SS_HDR_METADATA, *PSS_HDR_METADATA;

/* Feature flags announced in the RTSP handshake; 0 when none. */
uint32_t SkGetHostFeatureFlags(void);
/* RTT and variance in ms of the control transport; false (outputs untouched) when none. */
bool SkGetEstimatedRttInfo(uint32_t* estimatedRtt, uint32_t* estimatedRttVariance);
/* Whether the host last reported its display in HDR mode. */
bool SkGetCurrentHostDisplayHdrMode(void);
/* Copies the last HDR metadata; true while HDR is on. Always false on GeForce Experience. */
bool SkGetHdrMetadata(PSS_HDR_METADATA metadata);
/* Asks the host for a key frame and drops pending invalidation requests. */
void SkRequestIdrFrame(void);
/* 1 and one host game-device frame copied out, or 0 when none is queued. */
int KvtPollGameDevice(kvt_gd_frame* frame);

/* ------------------------------------------------------------------------------------------ */
/* Input                                                                                      */
/* ------------------------------------------------------------------------------------------ */

/* Input call results; the positive values are queue results. */
#define INPUT_ERROR_FAILED -1
#define INPUT_ERROR_NOT_STARTED -2
#define INPUT_ERROR_BAD_ARGUMENT -3
#define INPUT_ERROR_HOST_UNSUPPORTED -5501
#define INPUT_QUEUE_SHUTTING_DOWN 1
#define INPUT_QUEUE_FULL 2

#define MOUSE_BUTTON_LEFT 0x01
#define MOUSE_BUTTON_MIDDLE 0x02
#define MOUSE_BUTTON_RIGHT 0x03
#define MOUSE_BUTTON_X1 0x04
#define MOUSE_BUTTON_X2 0x05

#define MOUSE_ACTION_PRESS 0x07
#define MOUSE_ACTION_RELEASE 0x08

#define SCROLL_UNITS_PER_CLICK 120

#define KEYBOARD_ACTION_PRESS 0x03
#define KEYBOARD_ACTION_RELEASE 0x04

#define KEY_MODIFIER_SHIFT 0x01
#define KEY_MODIFIER_CONTROL 0x02
#define KEY_MODIFIER_ALT 0x04
#define KEY_MODIFIER_META 0x08

#define KEY_FLAG_NO_SCANCODE_CONVERSION 0x01

#define GAMEPAD_BUTTON_DPAD_UP 0x000001
#define GAMEPAD_BUTTON_DPAD_DOWN 0x000002
#define GAMEPAD_BUTTON_DPAD_LEFT 0x000004
#define GAMEPAD_BUTTON_DPAD_RIGHT 0x000008
#define GAMEPAD_BUTTON_START 0x000010
#define GAMEPAD_BUTTON_BACK 0x000020
#define GAMEPAD_BUTTON_LEFT_STICK 0x000040
#define GAMEPAD_BUTTON_RIGHT_STICK 0x000080
#define GAMEPAD_BUTTON_LEFT_SHOULDER 0x000100
#define GAMEPAD_BUTTON_RIGHT_SHOULDER 0x000200
#define GAMEPAD_BUTTON_GUIDE 0x000400
#define GAMEPAD_BUTTON_A 0x001000
#define GAMEPAD_BUTTON_B 0x002000
#define GAMEPAD_BUTTON_X 0x004000
#define GAMEPAD_BUTTON_Y 0x008000
#define GAMEPAD_BUTTON_PADDLE1 0x010000
#define GAMEPAD_BUTTON_PADDLE2 0x020000
#define GAMEPAD_BUTTON_PADDLE3 0x040000
#define GAMEPAD_BUTTON_PADDLE4 0x080000
#define GAMEPAD_BUTTON_TOUCHPAD 0x100000
#define GAMEPAD_BUTTON_MISC 0x200000

#define GAMEPAD_TYPE_UNKNOWN 0x00
#define GAMEPAD_TYPE_XBOX 0x01
#define GAMEPAD_TYPE_PLAYSTATION 0x02
#define GAMEPAD_TYPE_NINTENDO 0x03

#define GAMEPAD_CAP_ANALOG_TRIGGERS 0x01
#define GAMEPAD_CAP_RUMBLE 0x02
#define GAMEPAD_CAP_TRIGGER_RUMBLE 0x04
#define GAMEPAD_CAP_TOUCHPAD 0x08
#define GAMEPAD_CAP_ACCELEROMETER 0x10
#define GAMEPAD_CAP_GYROSCOPE 0x20
#define GAMEPAD_CAP_BATTERY_STATE 0x40
#define GAMEPAD_CAP_RGB_LED 0x80

#define GAMEPAD_MOTION_ACCELEROMETER 0x01 /* m/s2 */
#define GAMEPAD_MOTION_GYROSCOPE 0x02     /* degrees per second */

#define GAMEPAD_BATTERY_UNKNOWN 0x00
#define GAMEPAD_BATTERY_DISCHARGING 0x02
#define GAMEPAD_BATTERY_CHARGING 0x03
#define GAMEPAD_BATTERY_PERCENT_UNKNOWN 0xFF

#define TOUCH_EVENT_HOVER 0x00
#define TOUCH_EVENT_DOWN 0x01
#define TOUCH_EVENT_UP 0x02
#define TOUCH_EVENT_MOVE 0x03

#define PEN_TOOL_PEN 0x01
#define PEN_TILT_UNKNOWN 0xFF
#define TOUCH_ROTATION_UNKNOWN 0xFFFF

int SkSendMouseMoveEvent(short deltaX, short deltaY);
int SkSendMousePositionEvent(short x, short y, short referenceWidth, short referenceHeight);
int SkSendMouseMoveAsMousePositionEvent(short deltaX, short deltaY, short referenceWidth, short referenceHeight);
int SkSendMouseButtonEvent(char action, int button);
int SkSendKeyboardEvent(short keyCode, char keyAction, char modifiers);
int SkSendKeyboardEvent2(short keyCode, char keyAction, char modifiers, char flags);
int SkSendUtf8TextEvent(const char* text, unsigned int length);
int SkSendControllerEvent(int buttonFlags, unsigned char leftTrigger, unsigned char rightTrigger,
                          short leftStickX, short leftStickY, short rightStickX, short rightStickY);
int SkSendMultiControllerEvent(short controllerNumber, short activeGamepadMask, int buttonFlags,
                               unsigned char leftTrigger, unsigned char rightTrigger, short leftStickX,
                               short leftStickY, short rightStickX, short rightStickY);
int SkSendScrollEvent(signed char scrollClicks);
int SkSendHighResScrollEvent(short scrollAmount);
int SkSendHScrollEvent(signed char scrollClicks);
int SkSendHighResHScrollEvent(short scrollAmount);
int SkSendTouchEvent(uint8_t eventType, uint32_t pointerId, float x, float y, float pressureOrDistance,
                     float contactAreaMajor, float contactAreaMinor, uint16_t rotation);
int SkSendPenEvent(uint8_t eventType, uint8_t toolType, uint8_t penButtons, float x, float y,
                   float pressureOrDistance, float contactAreaMajor, float contactAreaMinor,
                   uint16_t rotation, uint8_t tilt);
int SkSendControllerArrivalEvent(uint8_t controllerNumber, uint16_t activeGamepadMask, uint8_t type,
                                 uint32_t supportedButtonFlags, uint16_t capabilities);
int SkSendControllerTouchEvent(uint8_t controllerNumber, uint8_t eventType, uint32_t pointerId, float x,
                               float y, float pressure);
int SkSendControllerMotionEvent(uint8_t controllerNumber, uint8_t motionType, float x, float y, float z);
int SkSendControllerBatteryEvent(uint8_t controllerNumber, uint8_t batteryState, uint8_t batteryPercentage);
/* Queues one client game-device frame on the input stream; the 112 bytes go as they are. */
int KvtSendGameDevice(const kvt_gd_frame* frame);

/* ------------------------------------------------------------------------------------------ */
/* Connectivity diagnostics                                                                   */
/* ------------------------------------------------------------------------------------------ */

#define PORT_FLAG_TCP_HTTPS 0x001   /* TCP 47984 */
#define PORT_FLAG_TCP_HTTP 0x002    /* TCP 47989 */
#define PORT_FLAG_TCP_RTSP 0x004    /* TCP 48010 */
#define PORT_FLAG_UDP_VIDEO 0x100   /* UDP 47998 */
#define PORT_FLAG_UDP_CONTROL 0x200 /* UDP 47999 */
#define PORT_FLAG_UDP_AUDIO 0x400   /* UDP 48000 */
#define PORT_FLAG_UDP_RTSP 0x800    /* UDP 48010 */
#define PORT_FLAGS_DEFINED 0xF07
#define PORT_FLAGS_ALL 0xFFFFFFFF
#define PORT_TEST_INCONCLUSIVE 0xFFFFFFFF

unsigned int SkTestClientConnectivity(const char* testServer, unsigned short referencePort, unsigned int testPortFlags);
unsigned int SkGetPortFlagsFromStage(int stage);
unsigned int SkGetPortFlagsFromTerminationErrorCode(int errorCode);
int SkGetProtocolFromPortFlagIndex(int portFlagIndex);
unsigned short SkGetPortFromPortFlagIndex(int portFlagIndex);
void SkStringifyPortFlags(unsigned int portFlags, const char* separator, char* outputBuffer, int outputBufferLength);
int SkFindExternalAddressIP4(const char* stunServer, unsigned short stunPort, unsigned int* wanAddr);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_H */
