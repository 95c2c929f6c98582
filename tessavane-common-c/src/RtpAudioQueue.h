/*
 * Audio RTP queue: every four Opus data packets form a block protected by two Reed-Solomon
 * parity packets. The queue copies data and FEC packets into their block, rebuilds lost data
 * packets once any four of the six shards are in, restores the order, lets in-order packets
 * through at once, and turns packets it cannot recover in time into loss markers. Used only by
 * the audio receive thread.
 */
#ifndef SKARVA_RTP_AUDIO_QUEUE_H
#define SKARVA_RTP_AUDIO_QUEUE_H

#include "SkarvaInternal.h"

#include "RtpVideoQueue.h" /* RTP_PACKET */
#include "rs.h"

#ifdef __cplusplus
extern "C" {
#endif

#define AUDIO_PAYLOAD_TYPE_DATA 97
#define AUDIO_PAYLOAD_TYPE_FEC 127

#define RTPA_DATA_SHARDS 4
#define RTPA_FEC_SHARDS 2
#define RTPA_TOTAL_SHARDS (RTPA_DATA_SHARDS + RTPA_FEC_SHARDS)
#define RTPA_CACHED_BLOCK_LIMIT 4
/* Blocks waiting at once. A stream needs a few; a host whose bases run far ahead must not
 * grow the list without end. */
#define RTPA_MAX_QUEUED_BLOCKS 16

/* FEC packet header after the RTP header; big-endian on the wire. */
#pragma pack(push, 1)
typedef struct _AUDIO_FEC_HEADER {
    uint8_t fecShardIndex;       /* 0 or 1 */
    uint8_t payloadType;         /* payload type of the block's data packets */
    uint16_t baseSequenceNumber; /* first data packet of the block; a multiple of 4 */
    uint32_t baseTimestamp;
    uint32_t ssrc;
} AUDIO_FEC_HEADER, *PAUDIO_FEC_HEADER;
#pragma pack(pop)

/* One block; a single allocation holds the record and its six shard areas. */
typedef struct _RTPA_FEC_BLOCK {
    struct _RTPA_FEC_BLOCK* prev;
    struct _RTPA_FEC_BLOCK* next;
    uint8_t* dataPackets[RTPA_DATA_SHARDS]; /* 12-byte RTP header plus blockSize each */
    uint8_t* fecPackets[RTPA_FEC_SHARDS];   /* blockSize each */
    uint8_t marks[RTPA_TOTAL_SHARDS];       /* 1 = shard missing */
    AUDIO_FEC_HEADER fecHeader;             /* host order */
    uint64_t queueTimeMs;
    uint8_t dataShardsReceived;
    uint8_t fecShardsReceived;
    bool fullyReassembled;
    uint8_t nextDataPacketIndex;            /* next data packet to hand out, 0-3 */
    bool allowDiscontinuity;                /* given up: missing packets become loss markers */
    uint16_t blockSize;
} RTPA_FEC_BLOCK, *PRTPA_FEC_BLOCK;

typedef struct _RTP_AUDIO_QUEUE {
    PRTPA_FEC_BLOCK blockHead; /* ordered by base sequence number */
    PRTPA_FEC_BLOCK blockTail;
    reed_solomon* rs;
    PRTPA_FEC_BLOCK freeBlockHead; /* released blocks kept for reuse */
    int freeBlockCount;
    uint16_t nextRtpSequenceNumber;
    uint16_t oldestRtpBaseSequenceNumber;
    uint16_t lastOosSequenceNumber;
    bool receivedOosData;
    bool synchronizing;
    bool incompatibleServer; /* FEC off: data packets pass through in arrival order */
} RTP_AUDIO_QUEUE, *PRTP_AUDIO_QUEUE;

/* RtpaAddPacket result bits. */
#define RTPA_RESULT_PACKET_CONSUMED 0x1 /* never set: this queue copies what it keeps */
#define RTPA_RESULT_PACKET_READY 0x2    /* take packets with RtpaGetQueuedPacket */
#define RTPA_RESULT_HANDLE_NOW 0x4      /* the packet just added is next in order */

void RtpaInitializeQueue(PRTP_AUDIO_QUEUE queue);
void RtpaCleanupQueue(PRTP_AUDIO_QUEUE queue);
/* packet: RTP header in host order; the caller's buffer stays the caller's. */
int RtpaAddPacket(PRTP_AUDIO_QUEUE queue, PRTP_PACKET packet, uint16_t length);
/* New buffer (caller frees): customHeaderLength bytes of room, then the RTP packet; *length is
 * the packet length, 0 for a loss marker. NULL when nothing is ready. */
void* RtpaGetQueuedPacket(PRTP_AUDIO_QUEUE queue, uint16_t customHeaderLength, uint16_t* length);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_RTP_AUDIO_QUEUE_H */
