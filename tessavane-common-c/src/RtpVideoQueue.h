/*
 * Video RTP queue: reorders the packets of each FEC block, rejects late, duplicate and
 * out-of-window packets, rebuilds lost data shards with Reed-Solomon and hands the data packets
 * of every complete frame, in sequence order, to the depacketizer. Used only by the video receive
 * thread.
 */
#ifndef SKARVA_RTP_VIDEO_QUEUE_H
#define SKARVA_RTP_VIDEO_QUEUE_H

#include "SkarvaInternal.h"

#include "rs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* RTP header; the receive thread converts sequenceNumber, timestamp and ssrc to host order. */
#define RTP_FLAG_EXTENSION 0x10 /* four more header bytes follow (16-byte header) */
#define RTP_HEADER_SIZE 12
#define MAX_RTP_HEADER_SIZE 16
typedef struct _RTP_PACKET {
    uint8_t header;
    uint8_t packetType;
    uint16_t sequenceNumber;
    uint32_t timestamp; /* 90 kHz */
    uint32_t ssrc;
} RTP_PACKET, *PRTP_PACKET;

/* Video payload header, directly after the RTP header; little-endian on the wire. */
#define VIDEO_FLAG_PICTURE_DATA 0x01
#define VIDEO_FLAG_END_OF_FRAME 0x02
#define VIDEO_FLAG_START_OF_FRAME 0x04
typedef struct _NV_VIDEO_PACKET {
    uint32_t streamPacketIndex; /* stream packet index in the upper 24 bits */
    uint32_t frameIndex;
    uint8_t flags;              /* VIDEO_FLAG_* */
    uint8_t reserved;
    uint8_t multiFecFlags;      /* 0x10 for hosts without multi-block FEC */
    uint8_t multiFecBlocks;     /* bits 4-5 block index, bits 6-7 last block index */
    uint32_t fecInfo;           /* bits 4-11 FEC %, 12-21 shard index, 22-31 data shards */
} NV_VIDEO_PACKET, *PNV_VIDEO_PACKET;

/* Final FEC state of a frame for the host; 21 bytes, every multi-byte field big-endian. */
#pragma pack(push, 1)
typedef struct _SS_FRAME_FEC_STATUS {
    uint32_t frameIndex;
    uint16_t highestReceivedSequenceNumber;
    uint16_t nextContiguousSequenceNumber;
    uint16_t missingPacketsBeforeHighestReceived;
    uint16_t totalDataPackets;
    uint16_t totalParityPackets;
    uint16_t receivedDataPackets;
    uint16_t receivedParityPackets;
    uint8_t fecPercentage;
    uint8_t multiFecBlockIndex;
    uint8_t multiFecBlockCount;
} SS_FRAME_FEC_STATUS, *PSS_FRAME_FEC_STATUS;
#pragma pack(pop)

/* Queue entry, kept in the receive buffer behind the packet area (no second allocation). */
typedef struct _RTPV_QUEUE_ENTRY {
    struct _RTPV_QUEUE_ENTRY* next;
    struct _RTPV_QUEUE_ENTRY* prev;
    PRTP_PACKET packet;          /* start of the buffer; freeing it frees the entry */
    uint64_t receiveTimeMs;      /* first receive time of the packet's block */
    uint32_t presentationTimeMs; /* RTP timestamp / 90 */
    int length;                  /* bytes received, RTP header included */
    bool isParity;
    /* Set on the packets of a frame handed on while the jump that reached it is not confirmed:
     * such a frame may be a stray's and ends no wait for a repair. */
    bool unconfirmedJump;
} RTPV_QUEUE_ENTRY, *PRTPV_QUEUE_ENTRY;

/* Late frames: frames at most this far behind the one being assembled. */
#define RTPV_LATE_FRAMES 64

/* How the stream numbered a frame's first FEC block. Every packet of a block names the block's
 * lowest sequence number (its own less its shard index) and its data shard count. */
typedef struct _RTPV_FIRST_BLOCK {
    uint32_t frameNumber;
    uint16_t lowestSequenceNumber;
    uint16_t dataShards; /* 0: not known */
} RTPV_FIRST_BLOCK;

typedef struct _RTPV_QUEUE_LIST {
    PRTPV_QUEUE_ENTRY head;
    PRTPV_QUEUE_ENTRY tail;
    uint32_t count;
} RTPV_QUEUE_LIST, *PRTPV_QUEUE_LIST;

typedef struct _RTP_VIDEO_QUEUE {
    RTPV_QUEUE_LIST pendingFecBlockList;   /* packets of the block being assembled */
    RTPV_QUEUE_LIST completedFecBlockList; /* data packets of the frame's completed blocks */
    uint64_t bufferFirstRecvTimeMs;
    uint16_t bufferLowestSequenceNumber;
    uint16_t bufferHighestSequenceNumber;
    uint16_t bufferFirstParitySequenceNumber;
    uint32_t bufferDataPackets;
    uint32_t bufferParityPackets;
    uint32_t receivedDataPackets;
    uint32_t receivedParityPackets;
    uint16_t receivedHighestSequenceNumber;
    uint32_t fecPercentage;
    uint16_t nextContiguousSequenceNumber;
    uint32_t missingPackets;
    bool useFastQueuePath;
    bool reportedLostFrame;
    uint32_t currentFrameNumber;
    bool multiFecCapable;
    uint8_t multiFecCurrentBlockNumber;
    uint8_t multiFecLastBlockNumber;
    uint32_t lastOosFramePresentationTimestamp;
    bool receivedOosData;
    reed_solomon* coder; /* last coder made, reused while the block geometry repeats */
    /* Shard indexes of the pending list and its highest sequence number: duplicate and
     * out-of-sequence checks without walking the list once order breaks. */
    uint32_t pendingShards[(RS_MAX_SHARDS + 31) / 32];
    uint16_t pendingHighestSequenceNumber;
    /* Where the stream is by sequence number: the highest one taken in order and its frame. */
    bool sequenceKnown;
    uint16_t highestSequenceNumber;
    uint32_t highestSequenceFrameNumber;
    /* A packet far outside the window the stream expects (by frame or by sequence number) is
     * held back as a candidate: the queue moves there once the packets after it continue it in
     * sequence. */
    uint32_t candidatePackets; /* packets of the candidate's run so far, 0 for none */
    uint16_t candidateNextSequenceNumber;
    uint32_t candidateFrameNumber;
    uint32_t farFramesIgnored;
    /* A jump passed over frames and no two packets in sequence have come at its place since (it
     * may have been a stray's); jumpFrameNumber is where it went. */
    bool jumpUnconfirmed;
    uint32_t jumpFrameNumber;
    /* Frames the jumps forward since the stream last went on in order passed over unseen,
     * [from, to): a key frame the client asked for may still arrive under one of them. */
    uint32_t skippedFromFrameNumber;
    uint32_t skippedToFrameNumber;
    /* The first blocks of the late frames the stream took, by frame number modulo
     * RTPV_LATE_FRAMES: a late packet that names its frame's first block otherwise was sent in
     * another run of sequence numbers. */
    RTPV_FIRST_BLOCK firstBlocks[RTPV_LATE_FRAMES];
} RTP_VIDEO_QUEUE, *PRTP_VIDEO_QUEUE;

#define RTPV_ADD_QUEUED 0   /* the queue owns the buffer now */
#define RTPV_ADD_REJECTED 1 /* the caller keeps (and may reuse) the buffer */

/* Offset of the RTPV_QUEUE_ENTRY in a receive buffer: packetSize plus the largest RTP header,
 * rounded up so the entry is aligned. */
static inline size_t RtpvEntryOffset(int packetSize)
{
    return ((size_t)packetSize + MAX_RTP_HEADER_SIZE + 15) & ~(size_t)15;
}

/* Size of one receive buffer: packet area then its queue entry. */
static inline size_t RtpvReceiveBufferSize(int packetSize)
{
    return RtpvEntryOffset(packetSize) + sizeof(RTPV_QUEUE_ENTRY);
}

/* Receive buffers (RtpvReceiveBufferSize of the configured packet size) from the process's
 * pool, so a steady stream allocates nothing per packet: null when the pool is empty and memory
 * is short. Receive thread only. */
void* RtpvAllocateBuffer(void);
/* Gives a receive buffer back, from any thread; the queue and the depacketizer free packets
 * this way. Buffers of other origins are taken too when large enough, else freed. */
void RtpvFreeBuffer(void* buffer);

/* Builds the coder tables, zeroes the queue, starts at frame 1; multi-block FEC from 7.1.431.
 * Also empties the buffer pool and sizes it for StreamConfig.packetSize. */
void RtpvInitializeQueue(PRTP_VIDEO_QUEUE queue);
/* Frees every buffer in both lists and empties the buffer pool. */
void RtpvCleanupQueue(PRTP_VIDEO_QUEUE queue);
/* packet: start of a receive buffer of RtpvReceiveBufferSize(StreamConfig.packetSize) bytes, RTP
 * header in host order; length: bytes received; packetEntry: the entry area of the same buffer.
 * RTPV_ADD_QUEUED or RTPV_ADD_REJECTED. */
int RtpvAddPacket(PRTP_VIDEO_QUEUE queue, PRTP_PACKET packet, int length, PRTPV_QUEUE_ENTRY packetEntry);
/* False when the queue would reject every packet of this frame: it is a little older than the
 * frame being assembled (a late packet) and not one a requested key frame may still come under.
 * Packets far from the stream's frames are looked at: they may begin a run the queue moves to. */
bool RtpvMayTakeFrame(PRTP_VIDEO_QUEUE queue, uint32_t frameNumber);
/* True when the sequence number (host order) lies in the window of the stream's: not far ahead of
 * the highest one taken in order nor far behind it, or no number was taken yet. */
bool RtpvIsInSequenceWindow(PRTP_VIDEO_QUEUE queue, uint16_t sequenceNumber);
/* Bytes a video packet has at least: its RTP header and the video header. */
static inline int RtpvMinimumPacketLength(const RTP_PACKET* packet)
{
    return ((packet->header & RTP_FLAG_EXTENSION) ? MAX_RTP_HEADER_SIZE : RTP_HEADER_SIZE) + (int)sizeof(NV_VIDEO_PACKET);
}

/* Called out by the queue: frame-loss feedback of the control stream. */
void connectionSawFrame(uint32_t frameIndex);
/* The queue started over at this frame, behind frames it had seen or at the one it was at, in
 * another run of sequence numbers (a far run it followed was no stream, or the host started its
 * stream over): frames from here on are the stream's own again. */
void connectionStreamRestarted(uint32_t frameIndex);
void connectionSendFrameFecStatus(PSS_FRAME_FEC_STATUS fecStatus);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_RTP_VIDEO_QUEUE_H */
