/*
 * Video depacketizer and frame queue: turns the in-order data packets of each complete frame
 * into one DECODE_UNIT (parameter sets split off, picture data without copying), keeps the
 * key-frame and reference-frame-invalidation wait states, and delivers units by direct submit or
 * through a queue of at most 15 that the decoder side drains.
 */
#ifndef SKARVA_VIDEO_DEPACKETIZER_H
#define SKARVA_VIDEO_DEPACKETIZER_H

#include "SkarvaInternal.h"

#include "RtpVideoQueue.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DECODE_UNIT_QUEUE_BOUND 15

/* One buffer of a unit: either in the received packet buffer (the spent queue-entry area holds
 * this record and allocPtr is the packet buffer) or an allocation of this record plus a copy. */
typedef struct _LENTRY_INTERNAL {
    LENTRY entry;
    void* allocPtr;
} LENTRY_INTERNAL, *PLENTRY_INTERNAL;

/* A unit in the frame queue; also the frame handle of the pull interface. */
typedef struct _QUEUED_DECODE_UNIT {
    DECODE_UNIT decodeUnit;
    LINKED_BLOCKING_QUEUE_ENTRY entry;
} QUEUED_DECODE_UNIT, *PQUEUED_DECODE_UNIT;

/* Cursor over a payload. */
typedef struct _BUFFER_DESC {
    char* data;
    unsigned int offset;
    unsigned int length;
} BUFFER_DESC, *PBUFFER_DESC;

/* Creates the frame queue and resets the state (pktSize is not used). */
void initializeVideoDepacketizer(int pktSize);
/* Shuts the frame queue down, waking a waiting decoder. */
void stopVideoDepacketizer(void);
/* Completes every queued unit as DECODE_STATUS_DROPPED and frees the frame being assembled. */
void destroyVideoDepacketizer(void);

/* One data packet of a complete frame, in order; takes ownership of its buffer. */
void queueRtpPacket(PRTPV_QUEUE_ENTRY entry);
/* The RTP queue gave up on (or predicts the loss of) this frame. */
void notifyFrameLost(uint32_t frameNumber, bool speculative);
/* The RTP queue has the first packet of a frame older than the frames it went on to, of the
 * host's frame type hostFrameType: true when that is a repair the depacketizer waits for (any key
 * frame while it waits for one, or the frame after reference frame invalidation it asked for)
 * and nothing from that frame on was delivered; the depacketizer then takes the stream back to
 * it. */
bool takeRepairFrameBehindStream(uint32_t frameNumber, uint32_t streamPacketIndex, int hostFrameType);
/* The RTP queue went back to this frame, behind frames it had handed on (a run it followed
 * turned out to be no stream), or started over at the frame it was at, in another run of
 * sequence numbers: the depacketizer takes frames from there on, and waits for a key frame,
 * which it asks for. */
void notifyStreamMovedBack(uint32_t frameNumber);
/* The RTP queue moved far ahead to a run it saw confirmed: the packet indexes are wherever that
 * run has them. */
void notifyStreamMovedOn(void);
/* Frames delivered to the decoder so far (receive thread). */
uint32_t videoFramesDelivered(void);
/* Decoder side: drop queued units and wait for an IDR frame. */
void requestDecoderRefresh(void);

/* Decode thread: blocks for the next unit; false once the queue is shut down or drained. */
bool getNextQueuedDecodeUnit(PQUEUED_DECODE_UNIT* qdu);
/* Decode thread: hands the unit back with the decoder's status and frees it. */
void completeQueuedDecodeUnit(PQUEUED_DECODE_UNIT qdu, int drStatus);

/* Hook before every submit or hand-out of a unit. */
void validateDecodeUnitForPlayback(PDECODE_UNIT decodeUnit);

/* Called out by the depacketizer. */
void connectionDetectedFrameLoss(uint32_t startFrame, uint32_t endFrame);
void connectionReceivedCompleteFrame(uint32_t frameIndex);
bool isReferenceFrameInvalidationEnabled(void);
void notifyKeyFrameReceived(void);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_VIDEO_DEPACKETIZER_H */
