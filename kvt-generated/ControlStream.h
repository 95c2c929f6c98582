/*
 * Internal interface of the control stream, shared with the frame-loss feedback and the input
 * stream: message numbers per host generation, the send paths and the transport helpers.
 */
#ifndef KVT_CONTROL_STREAM_H
#define KVT_CONTROL_STREAM_H

#include "SkarvaInternal.h"

#include <enet/enet.h>
#include <enet/time.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Message indexes into the generation tables. */
enum {
    CONTROL_MESSAGE_START_A = 0, /* also the key-frame request where the generation has one */
    CONTROL_MESSAGE_START_B = 1,
    CONTROL_MESSAGE_INVALIDATE_REF_FRAMES = 2,
    CONTROL_MESSAGE_LOSS_STATS = 3,
    CONTROL_MESSAGE_FRAME_STATS = 4,
    CONTROL_MESSAGE_INPUT_DATA = 5,
    CONTROL_MESSAGE_RUMBLE = 6,
    CONTROL_MESSAGE_TERMINATION = 7,
    CONTROL_MESSAGE_HDR_MODE = 8,
    CONTROL_MESSAGE_TRIGGER_RUMBLE = 9,
    CONTROL_MESSAGE_MOTION_EVENT = 10,
    CONTROL_MESSAGE_RGB_LED = 11,
    CONTROL_MESSAGE_ADAPTIVE_TRIGGERS = 12,
    CONTROL_MESSAGE_COUNT = 13
};

/* Message number of a table slot that the generation lacks. */
#define CONTROL_MESSAGE_NONE 0xFFFF

/* Fixed numbers outside the tables. */
#define CONTROL_MESSAGE_PERIODIC_PING 0x0200
#define CONTROL_MESSAGE_FRAME_FEC_STATUS 0x5502
#define CONTROL_MESSAGE_GAME_DEVICE_FEEDBACK 0x5550

/* Host termination reasons. */
#define HOST_TERMINATION_REASON_SHORT_GRACEFUL 0x0100
#define HOST_TERMINATION_REASON_GRACEFUL 0x80030023
#define HOST_TERMINATION_REASON_START_FAILURE 0x800E9302
#define HOST_TERMINATION_REASON_ENCODER_FAILURE 0x800E9403

/* Largest payload of a sealed control message. */
#define CONTROL_MAX_SEALED_PAYLOAD 252
/* Bytes a sealed message adds to its payload: 4 outer header, 4 sequence, 16 tag, 4 inner header. */
#define CONTROL_SEALED_OVERHEAD 28

/* Host message numbers of the current generation by index, CONTROL_MESSAGE_NONE when absent. */
uint16_t controlMessageType(int index);
/* Payload length the generation gives a client message by index (-1 when variable). */
int controlMessagePayloadLength(int index);
/* CONTROL_GENERATION_* chosen at initialisation. */
int controlStreamGeneration(void);
/* Control stream runs over TCP (generations 3 and 4). */
bool controlStreamUsesTcp(void);
/* The stop has begun. */
bool isControlStreamStopping(void);
/* The host's disconnect has arrived; the receive thread reports the end of the stream. */
bool isControlPeerEnding(void);

/* Sends one message of the given number; on TCP the reply is read and thrown away when asked.
 * flags are ENET_PACKET_FLAG_* bits (honoured by Sunshine hosts only). */
bool sendMessageAndForget(uint16_t type, uint16_t payloadLength, const void* payload, uint8_t channelId,
                          uint32_t flags, bool moreData);
bool sendMessageAndDiscardReply(uint16_t type, uint16_t payloadLength, const void* payload, uint8_t channelId,
                                uint32_t flags, bool moreData);

/* Input over the control stream. */
int sendInputPacketOnControlStream(unsigned char* data, int length, uint8_t channelId, uint32_t flags, bool moreData);
void flushInputOnControlStream(void);
bool isControlDataInTransit(void);

/* Like enet_host_service, but waits in slices of at most 100 ms and gives up (-1, errno EINTR)
 * once the connection is interrupted. */
int serviceEnetHost(ENetHost* client, ENetEvent* event, uint32_t timeoutMs);
/* Disconnects a peer after its queued data; waits at most lingerTimeoutMs in total for the
 * acknowledgement. 0 when acknowledged or already gone, else -1. */
int gracefullyDisconnectEnetPeer(ENetHost* host, ENetPeer* peer, uint32_t lingerTimeoutMs);

/* One packet from the host: opened on a sealed stream, then dispatched by its message number
 * (host callbacks are queued for "CtrlAsyncCb"). True when it ended the stream. */
bool handleControlPacket(const uint8_t* data, int length);

/* Maps a host termination reason to a termination code. */
int controlTerminationCodeForReason(uint32_t reason, bool wideReason, bool sawVideoFrame);

/* ---- Frame-loss feedback (LossStats.c), started and stopped by the control stream. ---- */

/* Clears the statistics and creates the queues and the key-frame event. */
void lossStatsInitialize(void);
/* Frees what is still queued and the event. */
void lossStatsDestroy(void);
int lossStatsStartStatsThread(void);
int lossStatsStartIdrThread(void);
int lossStatsStartRfiThread(void);
/* Shuts the two queues down and wakes the key-frame thread. */
void lossStatsSignalStop(void);
/* Interrupts and joins whatever was started. */
void lossStatsStopThreads(void);
/* The decoder recovers from reference frame invalidation for the negotiated codec. */
bool isReferenceFrameInvalidationSupportedByDecoder(void);
/* A video frame has been seen since the control stream was initialised. */
bool lossStatsSawVideoFrame(void);

#ifdef __cplusplus
}
#endif

#endif /* KVT_CONTROL_STREAM_H */
