// Video RTP queue with Reed-Solomon recovery; see RtpVideoQueue.h.
#include "RtpVideoQueue.h"

#include "VideoDepacketizer.h"

#include <endian.h>
#include <malloc.h>

_Static_assert(sizeof(RTP_PACKET) == RTP_HEADER_SIZE, "RTP header is 12 bytes");
_Static_assert(sizeof(NV_VIDEO_PACKET) == 16, "video header is 16 bytes");
_Static_assert(sizeof(SS_FRAME_FEC_STATUS) == 21, "FEC status is 21 bytes");

// Speculative loss prediction comes back after this much presentation time without
// out-of-sequence data.
#define OOS_DATA_QUIET_PERIOD_MS 300000u

// The window of the stream's frames: a frame further than this ahead of the one being assembled
// (or, after a jump not yet confirmed, of the first frame that jump passed over), or further
// behind it, is far from the stream; so is a sequence number outside the window of RFC 3550
// (appendix A.1): more than MAX_DROPOUT ahead of the highest taken or more than MAX_MISORDER
// behind it. A far packet is held back; the queue moves to it once JUMP_PROBATION packets in
// sequence (MIN_SEQUENTIAL there) say the stream is there now (an outage, a host that moved on)
// and not a stray. The rule reads no RTP timestamp: some hosts send 0.
#define FAR_FRAME_DISTANCE ((uint32_t)RTPV_LATE_FRAMES)
#define MAX_DROPOUT 3000u
#define MAX_MISORDER 100u
#define JUMP_PROBATION 2u

static inline int rtpHeaderSize(const RTP_PACKET* packet)
{
    return (packet->header & RTP_FLAG_EXTENSION) ? MAX_RTP_HEADER_SIZE : RTP_HEADER_SIZE;
}

static inline PNV_VIDEO_PACKET videoHeader(PRTP_PACKET packet)
{
    return (PNV_VIDEO_PACKET)((char*)packet + rtpHeaderSize(packet));
}

static inline uint8_t blockIndexOf(const NV_VIDEO_PACKET* nv)
{
    return (nv->multiFecBlocks >> 4) & 0x3;
}

static inline uint8_t lastBlockIndexOf(const NV_VIDEO_PACKET* nv)
{
    return (nv->multiFecBlocks >> 6) & 0x3;
}

// ---------------------------------------------------------------------------------------------
// Receive buffer pool. Buffers come back from the receive thread and from the decoder's thread
// (decode units hold packet buffers): those go onto a stack pushed without a lock; the receive
// thread takes the whole stack at once when its own list runs dry, so no lock is ever waited
// for and no node is popped from under a pusher.

typedef struct _RTPV_FREE_BUFFER {
    struct _RTPV_FREE_BUFFER* next;
} RTPV_FREE_BUFFER;

static RTPV_FREE_BUFFER* s_ReturnedBuffers;  // pushed by any thread
static RTPV_FREE_BUFFER* s_SpareBuffers;     // receive thread only
static size_t s_PoolBufferSize;

void* RtpvAllocateBuffer(void)
{
    if (s_SpareBuffers == NULL) {
        s_SpareBuffers = __atomic_exchange_n(&s_ReturnedBuffers, NULL, __ATOMIC_ACQUIRE);
    }
    if (s_SpareBuffers != NULL) {
        RTPV_FREE_BUFFER* buffer = s_SpareBuffers;
        s_SpareBuffers = buffer->next;
        return buffer;
    }
    return malloc(RtpvReceiveBufferSize(StreamConfig.packetSize));
}

void RtpvFreeBuffer(void* buffer)
{
    if (buffer == NULL) {
        return;
    }
    // A buffer from before a change of packet size, or one a caller allocated otherwise, is only
    // kept when it is large enough for what the pool hands out.
    size_t wanted = __atomic_load_n(&s_PoolBufferSize, __ATOMIC_RELAXED);
    if (wanted == 0 || malloc_usable_size(buffer) < wanted) {
        free(buffer);
        return;
    }
    RTPV_FREE_BUFFER* node = buffer;
    node->next = __atomic_load_n(&s_ReturnedBuffers, __ATOMIC_RELAXED);
    while (!__atomic_compare_exchange_n(&s_ReturnedBuffers, &node->next, node, true, __ATOMIC_RELEASE,
                                        __ATOMIC_RELAXED)) {
    }
}

static void freeBufferList(RTPV_FREE_BUFFER* list)
{
    while (list != NULL) {
        RTPV_FREE_BUFFER* next = list->next;
        free(list);
        list = next;
    }
}

static void emptyBufferPool(size_t bufferSize)
{
    __atomic_store_n(&s_PoolBufferSize, bufferSize, __ATOMIC_RELAXED);
    freeBufferList(s_SpareBuffers);
    s_SpareBuffers = NULL;
    freeBufferList(__atomic_exchange_n(&s_ReturnedBuffers, NULL, __ATOMIC_ACQUIRE));
}

static void listAppend(PRTPV_QUEUE_LIST list, PRTPV_QUEUE_ENTRY entry)
{
    entry->next = NULL;
    entry->prev = list->tail;
    if (list->tail != NULL) {
        list->tail->next = entry;
    } else {
        list->head = entry;
    }
    list->tail = entry;
    list->count++;
}

static void listPurge(PRTPV_QUEUE_LIST list)
{
    PRTPV_QUEUE_ENTRY entry = list->head;
    while (entry != NULL) {
        PRTPV_QUEUE_ENTRY next = entry->next;
        RtpvFreeBuffer(entry->packet);
        entry = next;
    }
    list->head = list->tail = NULL;
    list->count = 0;
}

void RtpvInitializeQueue(PRTP_VIDEO_QUEUE queue)
{
    reed_solomon_init();
    emptyBufferPool(RtpvReceiveBufferSize(StreamConfig.packetSize));
    memset(queue, 0, sizeof(*queue));
    queue->currentFrameNumber = 1;
    queue->multiFecCapable = SkVersionIsAtLeast(AppVersionQuad, 7, 1, 431);
}

void RtpvCleanupQueue(PRTP_VIDEO_QUEUE queue)
{
    listPurge(&queue->pendingFecBlockList);
    listPurge(&queue->completedFecBlockList);
    reed_solomon_release(queue->coder);
    queue->coder = NULL;
    emptyBufferPool(0);
}

static bool isSkippedFrame(PRTP_VIDEO_QUEUE queue, uint32_t frameNumber)
{
    return !isBefore32(frameNumber, queue->skippedFromFrameNumber) &&
           isBefore32(frameNumber, queue->skippedToFrameNumber);
}

// A frame behind the one being assembled but inside the window: a late packet of the stream's.
static bool isLateFrame(PRTP_VIDEO_QUEUE queue, uint32_t frameNumber)
{
    return isBefore32(frameNumber, queue->currentFrameNumber) &&
           queue->currentFrameNumber - frameNumber <= FAR_FRAME_DISTANCE;
}

bool RtpvMayTakeFrame(PRTP_VIDEO_QUEUE queue, uint32_t frameNumber)
{
    return !isLateFrame(queue, frameNumber) || isSkippedFrame(queue, frameNumber);
}

static void reportFinalFrameFecStatus(PRTP_VIDEO_QUEUE queue)
{
    SS_FRAME_FEC_STATUS status;
    status.frameIndex = htobe32(queue->currentFrameNumber);
    status.highestReceivedSequenceNumber = htobe16(queue->receivedHighestSequenceNumber);
    status.nextContiguousSequenceNumber = htobe16(queue->nextContiguousSequenceNumber);
    status.missingPacketsBeforeHighestReceived = htobe16((uint16_t)queue->missingPackets);
    status.totalDataPackets = htobe16((uint16_t)queue->bufferDataPackets);
    status.totalParityPackets = htobe16((uint16_t)queue->bufferParityPackets);
    status.receivedDataPackets = htobe16((uint16_t)queue->receivedDataPackets);
    status.receivedParityPackets = htobe16((uint16_t)queue->receivedParityPackets);
    status.fecPercentage = (uint8_t)queue->fecPercentage;
    status.multiFecBlockIndex = queue->multiFecCurrentBlockNumber;
    status.multiFecBlockCount = (uint8_t)(queue->multiFecLastBlockNumber + 1);
    connectionSendFrameFecStatus(&status);
}

// False for a duplicate.
static bool queuePacket(PRTP_VIDEO_QUEUE queue, PRTPV_QUEUE_ENTRY entry, PRTP_PACKET packet,
                        int length, bool isParity, bool isFecRecovery)
{
    bool outOfSequence = false;
    // Within the block's window (the caller rejected everything outside it).
    const uint16_t shard = (uint16_t)(packet->sequenceNumber - queue->bufferLowestSequenceNumber);
    const uint32_t bit = 1u << (shard % 32);
    if (shard >= RS_MAX_SHARDS) {
        return false;
    }

    if (queue->useFastQueuePath && packet->sequenceNumber == queue->nextContiguousSequenceNumber) {
        queue->nextContiguousSequenceNumber++;
    } else {
        // As a walk of the list would find: an equal number is a duplicate, a later one makes
        // this packet out of sequence.
        if (queue->pendingShards[shard / 32] & bit) {
            return false;
        }
        outOfSequence = queue->pendingFecBlockList.head != NULL &&
                        isBefore16(packet->sequenceNumber, queue->pendingHighestSequenceNumber);
        queue->useFastQueuePath = false;
    }
    queue->pendingShards[shard / 32] |= bit;
    if (queue->pendingFecBlockList.head == NULL || isBefore16(queue->pendingHighestSequenceNumber, packet->sequenceNumber)) {
        queue->pendingHighestSequenceNumber = packet->sequenceNumber;
    }

    entry->packet = packet;
    entry->length = length;
    entry->isParity = isParity;
    entry->presentationTimeMs = packet->timestamp / 90;
    entry->receiveTimeMs = 0;
    entry->unconfirmedJump = false;
    entry->next = entry->prev = NULL;

    if (!isFecRecovery) {
        if (outOfSequence) {
            queue->lastOosFramePresentationTimestamp = entry->presentationTimeMs;
            if (!queue->receivedOosData) {
                queue->receivedOosData = true;
                Sklog("Leaving speculative RFI mode after OOS video data at frame %u\n",
                      queue->currentFrameNumber);
            }
        } else if (queue->receivedOosData &&
                   (int32_t)(entry->presentationTimeMs - queue->lastOosFramePresentationTimestamp) > (int32_t)OOS_DATA_QUIET_PERIOD_MS) {
            queue->receivedOosData = false;
            Sklog("Entering speculative RFI mode after sequenced video data at frame %u\n",
                  queue->currentFrameNumber);
        }
    }

    listAppend(&queue->pendingFecBlockList, entry);
    return true;
}

// A recovered data shard must look like the packet it replaces.
static bool isRecoveredShardSane(PRTP_VIDEO_QUEUE queue, const NV_VIDEO_PACKET* nv, uint32_t index)
{
    if (nv->flags & ~0x07) {
        return false;
    }
    // A block of one shard has it both first and last: it must carry both flags.
    if (index == 0 && !(nv->flags & VIDEO_FLAG_START_OF_FRAME)) {
        return false;
    }
    if (index == queue->bufferDataPackets - 1 && !(nv->flags & VIDEO_FLAG_END_OF_FRAME)) {
        return false;
    }
    if (index != 0 && index != queue->bufferDataPackets - 1) {
        return (nv->flags & VIDEO_FLAG_PICTURE_DATA) != 0;
    }
    return true;
}

// 0 when every data shard of the block is present (received or rebuilt), -1 while it is not.
static int reconstructFrame(PRTP_VIDEO_QUEUE queue)
{
    const uint32_t dataShards = queue->bufferDataPackets;
    const uint32_t parityShards = queue->bufferParityPackets;
    const uint32_t totalShards = dataShards + parityShards;

    if (queue->pendingFecBlockList.count < dataShards) {
        if (!queue->reportedLostFrame && !queue->receivedOosData &&
            queue->missingPackets > parityShards) {
            notifyFrameLost(queue->currentFrameNumber, true);
            queue->reportedLostFrame = true;
        }
        return -1;
    }

    if (queue->reportedLostFrame && !queue->receivedOosData) {
        queue->receivedOosData = true;
        queue->lastOosFramePresentationTimestamp = queue->pendingFecBlockList.head->presentationTimeMs;
        Sklog("Leaving speculative RFI mode due to incorrect loss prediction of frame %u\n",
              queue->currentFrameNumber);
    }

    if (queue->receivedDataPackets == dataShards) {
        return 0;
    }

    if (AppVersionQuad[VERSION_QUAD_MAJOR] < 5) {
        Sklog("FEC recovery not supported on Gen %d servers\n", AppVersionQuad[VERSION_QUAD_MAJOR]);
        return -1;
    }

    // Geometry was validated when the block started: 1 <= D and D + P <= RS_MAX_SHARDS.
    unsigned char* shards[RS_MAX_SHARDS];
    unsigned char marks[RS_MAX_SHARDS];
    const int blockSize = StreamConfig.packetSize + MAX_RTP_HEADER_SIZE;

    if (queue->coder == NULL || queue->coder->data_shards != (int)dataShards ||
        queue->coder->parity_shards != (int)parityShards) {
        reed_solomon_release(queue->coder);
        queue->coder = reed_solomon_new((int)dataShards, (int)parityShards);
        if (queue->coder == NULL) {
            return -1;
        }
    }

    memset(shards, 0, sizeof(shards));
    memset(marks, 1, totalShards);
    for (PRTPV_QUEUE_ENTRY e = queue->pendingFecBlockList.head; e != NULL; e = e->next) {
        uint16_t index = (uint16_t)(e->packet->sequenceNumber - queue->bufferLowestSequenceNumber);
        shards[index] = (unsigned char*)e->packet;
        marks[index] = 0;
        memset(shards[index] + e->length, 0, (size_t)(blockSize - e->length));
    }

    int result = 0;
    for (uint32_t i = 0; i < totalShards; i++) {
        if (marks[i]) {
            shards[i] = RtpvAllocateBuffer();
            if (shards[i] == NULL) {
                result = -1;
                break;
            }
        }
    }
    if (result == 0) {
        result = reed_solomon_reconstruct(queue->coder, shards, marks, (int)totalShards, blockSize);
        // Data had to be rebuilt: the host learns how the block went.
        reportFinalFrameFecStatus(queue);
    }

    const PRTP_PACKET first = queue->pendingFecBlockList.head->packet;
    for (uint32_t i = 0; i < totalShards; i++) {
        if (!marks[i]) {
            continue;
        }
        if (result != 0 || i >= dataShards) {
            RtpvFreeBuffer(shards[i]);
            continue;
        }

        PRTP_PACKET rtp = (PRTP_PACKET)shards[i];
        rtp->header = first->header;
        rtp->sequenceNumber = (uint16_t)(queue->bufferLowestSequenceNumber + i);
        rtp->timestamp = first->timestamp;
        rtp->ssrc = first->ssrc;

        PNV_VIDEO_PACKET nv = videoHeader(rtp);
        nv->frameIndex = htole32(queue->currentFrameNumber);
        nv->multiFecBlocks = (uint8_t)(((queue->multiFecLastBlockNumber << 2) | queue->multiFecCurrentBlockNumber) << 4);

        if (!isRecoveredShardSane(queue, nv, i)) {
            Sklog("FEC recovery returned corrupt packet %d (frame %d)", (int)i, (int)queue->currentFrameNumber);
            RtpvFreeBuffer(shards[i]);
            result = -1;
            continue;
        }

        PRTPV_QUEUE_ENTRY entry = (PRTPV_QUEUE_ENTRY)(shards[i] + RtpvEntryOffset(StreamConfig.packetSize));
        queuePacket(queue, entry, rtp, rtpHeaderSize(rtp) + StreamConfig.packetSize, false, true);
    }
    return result;
}

static void stageCompleteFecBlock(PRTP_VIDEO_QUEUE queue)
{
    PRTPV_QUEUE_ENTRY byIndex[RS_MAX_SHARDS];
    const uint32_t totalShards = queue->bufferDataPackets + queue->bufferParityPackets;
    memset(byIndex, 0, sizeof(byIndex[0]) * totalShards);

    PRTPV_QUEUE_ENTRY entry = queue->pendingFecBlockList.head;
    while (entry != NULL) {
        PRTPV_QUEUE_ENTRY next = entry->next;
        uint16_t index = (uint16_t)(entry->packet->sequenceNumber - queue->bufferLowestSequenceNumber);
        if (entry->isParity) {
            RtpvFreeBuffer(entry->packet);
        } else {
            byIndex[index] = entry;
        }
        entry = next;
    }
    queue->pendingFecBlockList.head = queue->pendingFecBlockList.tail = NULL;
    queue->pendingFecBlockList.count = 0;

    for (uint32_t i = 0; i < queue->bufferDataPackets; i++) {
        if (byIndex[i] != NULL) {
            byIndex[i]->receiveTimeMs = queue->bufferFirstRecvTimeMs;
            listAppend(&queue->completedFecBlockList, byIndex[i]);
        }
    }
}

static void submitCompletedFrame(PRTP_VIDEO_QUEUE queue)
{
    PRTPV_QUEUE_ENTRY entry = queue->completedFecBlockList.head;
    queue->completedFecBlockList.head = queue->completedFecBlockList.tail = NULL;
    queue->completedFecBlockList.count = 0;
    while (entry != NULL) {
        PRTPV_QUEUE_ENTRY next = entry->next;
        entry->unconfirmedJump = queue->jumpUnconfirmed;
        // The depacketizer owns the buffer from here on and reuses the entry area.
        queueRtpPacket(entry);
        entry = next;
    }
}

static void purgeBothLists(PRTP_VIDEO_QUEUE queue)
{
    listPurge(&queue->pendingFecBlockList);
    listPurge(&queue->completedFecBlockList);
}

static void reportLossOfCurrentFrame(PRTP_VIDEO_QUEUE queue)
{
    if (!queue->reportedLostFrame) {
        notifyFrameLost(queue->currentFrameNumber, false);
        queue->reportedLostFrame = true;
    }
}

// FEC parameters come from the network: a block is only sized from sane values.
static bool isBlockGeometryValid(uint32_t dataShards, uint32_t parityShards, uint32_t shardIndex,
                                 int length)
{
    return dataShards >= 1 && dataShards + parityShards <= RS_MAX_SHARDS &&
           shardIndex < dataShards + parityShards &&
           length <= StreamConfig.packetSize + MAX_RTP_HEADER_SIZE;
}

// The first packet of a repair frame under a number the last jump passed over, while the
// depacketizer waits for the repair it asked for: the jump went past the stream.
static bool isAwaitedRepairBehind(PRTP_VIDEO_QUEUE queue, const NV_VIDEO_PACKET* nv, int payloadLength,
                                    uint32_t frameIndex, uint32_t fecInfo, int length)
{
    if (!isSkippedFrame(queue, frameIndex)) {
        return false;
    }
    const uint32_t dataShards = fecInfo >> 22;
    const uint32_t parityShards = (dataShards * ((fecInfo >> 4) & 0xFF) + 99) / 100;
    if (blockIndexOf(nv) != 0 || ((fecInfo >> 12) & 0x3FF) != 0 || (nv->flags & 0xFC) != VIDEO_FLAG_START_OF_FRAME ||
        !isBlockGeometryValid(dataShards, parityShards, 0, length)) {
        return false;
    }
    // Only hosts that mark frame types say what a frame is before it is assembled.
    const unsigned char* frameHeader = (const unsigned char*)(nv + 1);
    if (!SkVersionIsAtLeast(AppVersionQuad, 7, 1, 350) || payloadLength < 4) {
        return false;
    }
    return takeRepairFrameBehindStream(frameIndex, le32toh(nv->streamPacketIndex) >> 8, frameHeader[3]);
}

// Where the packet's sequence number lies next to the highest one the stream took in order.
enum { SEQUENCE_AHEAD, SEQUENCE_LATE, SEQUENCE_FAR };

static int classifySequence(PRTP_VIDEO_QUEUE queue, uint16_t sequenceNumber)
{
    if (!queue->sequenceKnown) {
        return SEQUENCE_AHEAD;
    }
    const uint16_t delta = (uint16_t)(sequenceNumber - queue->highestSequenceNumber);
    if (delta == 0 || delta >= (uint16_t)(0x10000u - MAX_MISORDER)) {
        return SEQUENCE_LATE;
    }
    return delta < MAX_DROPOUT ? SEQUENCE_AHEAD : SEQUENCE_FAR;
}

bool RtpvIsInSequenceWindow(PRTP_VIDEO_QUEUE queue, uint16_t sequenceNumber)
{
    return classifySequence(queue, sequenceNumber) != SEQUENCE_FAR;
}

static void noteFirstBlock(PRTP_VIDEO_QUEUE queue, uint32_t frameIndex)
{
    RTPV_FIRST_BLOCK* first = &queue->firstBlocks[frameIndex % RTPV_LATE_FRAMES];
    first->frameNumber = frameIndex;
    first->lowestSequenceNumber = queue->bufferLowestSequenceNumber;
    first->dataShards = (uint16_t)queue->bufferDataPackets;
}

// After a move the frames behind may be another run's.
static void forgetFirstBlocks(PRTP_VIDEO_QUEUE queue)
{
    memset(queue->firstBlocks, 0, sizeof(queue->firstBlocks));
}

// A packet of a late frame's first block that names that block otherwise than the stream's
// packets did: no late packet of the stream's (a host that started its stream over, or another
// source).
static bool namesAnotherFirstBlock(PRTP_VIDEO_QUEUE queue, uint32_t frameIndex, uint8_t block,
                                   uint16_t sequenceNumber, uint32_t fecInfo)
{
    const RTPV_FIRST_BLOCK* first = &queue->firstBlocks[frameIndex % RTPV_LATE_FRAMES];
    if (block != 0 || first->dataShards == 0 || first->frameNumber != frameIndex) {
        return false;
    }
    const uint16_t lowest = (uint16_t)(sequenceNumber - ((fecInfo >> 12) & 0x3FF));
    return lowest != first->lowestSequenceNumber || (fecInfo >> 22) != first->dataShards;
}

// Far outside the window the stream expects: by frame, ahead of it or behind it, or by sequence
// number for a frame that is not late; or a late packet that cannot be the stream's. A packet
// inside the block being gathered is the stream's however late it comes.
static bool isFarFromStream(PRTP_VIDEO_QUEUE queue, uint32_t frameIndex, uint8_t block, uint16_t sequenceNumber,
                            uint32_t fecInfo, int sequence)
{
    if (isBefore32(frameIndex, queue->currentFrameNumber)) {
        return !isLateFrame(queue, frameIndex) || namesAnotherFirstBlock(queue, frameIndex, block, sequenceNumber, fecInfo);
    }
    // A block of this frame already done with: late, as a packet of an earlier frame is.
    if (frameIndex == queue->currentFrameNumber && block < queue->multiFecCurrentBlockNumber) {
        return false;
    }
    if (queue->pendingFecBlockList.head != NULL && frameIndex == queue->currentFrameNumber &&
        block == queue->multiFecCurrentBlockNumber &&
        !isBefore16(sequenceNumber, queue->bufferLowestSequenceNumber) &&
        !isBefore16(queue->bufferHighestSequenceNumber, sequenceNumber)) {
        return false;
    }
    // Until the last jump is confirmed it may have been a stray's: further jumps are measured
    // from where the stream was, so strays cannot walk the queue away in steps.
    const uint32_t from = queue->jumpUnconfirmed ? queue->skippedFromFrameNumber : queue->currentFrameNumber;
    return frameIndex - from > FAR_FRAME_DISTANCE || sequence == SEQUENCE_FAR;
}

// A far packet: true once it completes a run of JUMP_PROBATION packets, each the next in sequence
// after the one before and of its frame or the next. Packets of the stream's in between neither
// end nor restart the run (a late or duplicated one is no evidence against it).
static bool completesCandidateRun(PRTP_VIDEO_QUEUE queue, uint32_t frameIndex, uint16_t sequenceNumber)
{
    if (queue->candidatePackets != 0 && sequenceNumber == queue->candidateNextSequenceNumber &&
        !isBefore32(frameIndex, queue->candidateFrameNumber) && frameIndex - queue->candidateFrameNumber <= 1) {
        queue->candidatePackets++;
    } else {
        queue->candidatePackets = 1;
        // Logged, but not without end when a source keeps sending them.
        queue->farFramesIgnored++;
        if (queue->farFramesIgnored <= 10 || queue->farFramesIgnored % 1000 == 0) {
            Sklog("Ignoring video frame %u (sequence number %u) far from frame %u (%u so far)\n", frameIndex,
                  sequenceNumber, queue->currentFrameNumber, queue->farFramesIgnored);
        }
    }
    queue->candidateNextSequenceNumber = (uint16_t)(sequenceNumber + 1);
    queue->candidateFrameNumber = frameIndex;
    if (queue->candidatePackets < JUMP_PROBATION) {
        return false;
    }
    queue->candidatePackets = 0;
    Sklog("Video moves to frame %u: %u packets in sequence far from frame %u\n", frameIndex, JUMP_PROBATION,
          queue->currentFrameNumber);
    return true;
}

// Where the stream is now: later packets are measured from this one.
static void takeSequencePlace(PRTP_VIDEO_QUEUE queue, uint32_t frameIndex, uint16_t sequenceNumber)
{
    queue->sequenceKnown = true;
    queue->highestSequenceNumber = sequenceNumber;
    queue->highestSequenceFrameNumber = frameIndex;
}

// Takes a packet's sequence number as the stream's place. Two packets in sequence at the place of
// the last jump (the second of the first one's frame or the next) confirm that jump.
static void noteSequence(PRTP_VIDEO_QUEUE queue, uint32_t frameIndex, uint16_t sequenceNumber)
{
    if (queue->jumpUnconfirmed && queue->sequenceKnown &&
        sequenceNumber == (uint16_t)(queue->highestSequenceNumber + 1) &&
        !isBefore32(queue->highestSequenceFrameNumber, queue->jumpFrameNumber) &&
        !isBefore32(frameIndex, queue->highestSequenceFrameNumber) &&
        frameIndex - queue->highestSequenceFrameNumber <= 1) {
        queue->jumpUnconfirmed = false;
    }
    takeSequencePlace(queue, frameIndex, sequenceNumber);
}

// The queue passes over frames [from, to) unseen, to a frame near the stream's run or, farMove,
// to one of a far run that has shown itself the stream's own.
static void notePassedOver(PRTP_VIDEO_QUEUE queue, uint32_t from, uint32_t to, bool farMove)
{
    if (farMove) {
        queue->skippedFromFrameNumber = from;
        queue->skippedToFrameNumber = to;
        queue->jumpUnconfirmed = false;
        return;
    }
    if (from == to) {
        if (!queue->jumpUnconfirmed) {
            queue->skippedFromFrameNumber = queue->skippedToFrameNumber = to;
        }
        return;
    }
    // Not confirmed since the last jump: the key frame asked for then may still come under a
    // number that jump passed over.
    if (!queue->jumpUnconfirmed) {
        queue->skippedFromFrameNumber = from;
    }
    queue->skippedToFrameNumber = to;
    queue->jumpUnconfirmed = true;
    queue->jumpFrameNumber = to;
}

// The queue starts over at this frame, back from the frames it went on to or inside the frame
// being assembled: nothing gathered goes on.
static void restartAtFrame(PRTP_VIDEO_QUEUE queue, uint32_t frameIndex)
{
    purgeBothLists(queue);
    queue->currentFrameNumber = frameIndex;
    queue->multiFecCurrentBlockNumber = 0;
    forgetFirstBlocks(queue);
}

int RtpvAddPacket(PRTP_VIDEO_QUEUE queue, PRTP_PACKET packet, int length, PRTPV_QUEUE_ENTRY packetEntry)
{
    const int headerSize = rtpHeaderSize(packet);
    if (length < RtpvMinimumPacketLength(packet)) {
        return RTPV_ADD_REJECTED;
    }

    PNV_VIDEO_PACKET nv = videoHeader(packet);
    if (!queue->multiFecCapable) {
        nv->multiFecFlags = 0x10;
        nv->multiFecBlocks = 0;
    }

    const uint32_t frameIndex = le32toh(nv->frameIndex);
    const uint32_t fecInfo = le32toh(nv->fecInfo);
    const uint16_t sequenceNumber = packet->sequenceNumber;
    if (isBefore32(frameIndex, queue->currentFrameNumber) &&
        isAwaitedRepairBehind(queue, nv, length - headerSize - (int)sizeof(NV_VIDEO_PACKET), frameIndex,
                                fecInfo, length)) {
        // Back to the repair; what was gathered past it belongs to no frame the stream goes on with.
        restartAtFrame(queue, frameIndex);
        queue->nextContiguousSequenceNumber = sequenceNumber;
        // A jump back like any other: confirmed by the repair's own packets in sequence, and the
        // frames before it may still carry the repair if this one turns out a stray's.
        queue->skippedToFrameNumber = frameIndex;
        queue->jumpUnconfirmed = true;
        queue->jumpFrameNumber = frameIndex;
        takeSequencePlace(queue, frameIndex, sequenceNumber);
    }

    const uint8_t block = blockIndexOf(nv);
    const int sequence = classifySequence(queue, sequenceNumber);
    bool farMove = false;
    if (isFarFromStream(queue, frameIndex, block, sequenceNumber, fecInfo, sequence)) {
        if (!completesCandidateRun(queue, frameIndex, sequenceNumber)) {
            return RTPV_ADD_REJECTED;
        }
        farMove = true;
        if (!isBefore32(queue->currentFrameNumber, frameIndex)) {
            // Back behind frames the queue went on to, or over again at the frame it was at: the
            // run the decoder's frames came from is not this one (a run it followed was no
            // stream, or the host started its stream over).
            notifyStreamMovedBack(frameIndex);
            connectionStreamRestarted(frameIndex);
            restartAtFrame(queue, frameIndex);
            queue->skippedFromFrameNumber = queue->skippedToFrameNumber = frameIndex;
            queue->jumpUnconfirmed = false;
        } else {
            notifyStreamMovedOn();
            forgetFirstBlocks(queue);
        }
        takeSequencePlace(queue, frameIndex, sequenceNumber);
    } else {
        if (sequence == SEQUENCE_AHEAD) {
            noteSequence(queue, frameIndex, sequenceNumber);
        }
        if (isBefore32(frameIndex, queue->currentFrameNumber)) {
            // Late: the stream's own, and no evidence against a candidate.
            return RTPV_ADD_REJECTED;
        }
    }
    if (frameIndex == queue->currentFrameNumber && block < queue->multiFecCurrentBlockNumber) {
        return RTPV_ADD_REJECTED;
    }
    // Only the block being gathered holds sequence numbers to compare with; a packet of a later
    // frame or block starts a new one (a stray's number must not shut the stream's out).
    if (queue->pendingFecBlockList.head != NULL && frameIndex == queue->currentFrameNumber &&
        block == queue->multiFecCurrentBlockNumber &&
        isBefore16(packet->sequenceNumber, queue->nextContiguousSequenceNumber)) {
        return RTPV_ADD_REJECTED;
    }

    if (queue->pendingFecBlockList.head == NULL || frameIndex != queue->currentFrameNumber ||
        block != queue->multiFecCurrentBlockNumber) {
        const bool currentFrameSeen = queue->pendingFecBlockList.head != NULL || queue->completedFecBlockList.head != NULL;
        const uint32_t dataShards = fecInfo >> 22;
        const uint32_t percentage = (fecInfo >> 4) & 0xFF;
        const uint32_t parityShards = (dataShards * percentage + 99) / 100;
        const uint32_t shardIndex = (fecInfo >> 12) & 0x3FF;
        if (!isBlockGeometryValid(dataShards, parityShards, shardIndex, length)) {
            return RTPV_ADD_REJECTED;
        }

        if (queue->pendingFecBlockList.head != NULL) {
            // An unfinished block is being abandoned.
            reportFinalFrameFecStatus(queue);
            if (queue->multiFecLastBlockNumber != 0) {
                Sklog("Unrecoverable frame %d (block %d of %d): %d+%d=%d received < %d needed\n",
                      (int)queue->currentFrameNumber, queue->multiFecCurrentBlockNumber + 1,
                      queue->multiFecLastBlockNumber + 1, (int)queue->receivedDataPackets,
                      (int)queue->receivedParityPackets, (int)queue->pendingFecBlockList.count,
                      (int)queue->bufferDataPackets);
                if (frameIndex == queue->currentFrameNumber) {
                    purgeBothLists(queue);
                    reportLossOfCurrentFrame(queue);
                    queue->currentFrameNumber++;
                    queue->multiFecCurrentBlockNumber = 0;
                    return RTPV_ADD_REJECTED;
                }
            } else {
                Sklog("Unrecoverable frame %d: %d+%d=%d received < %d needed\n",
                      (int)queue->currentFrameNumber, (int)queue->receivedDataPackets,
                      (int)queue->receivedParityPackets, (int)queue->pendingFecBlockList.count,
                      (int)queue->bufferDataPackets);
            }
        }

        const uint8_t expectedBlock = frameIndex == queue->currentFrameNumber ? queue->multiFecCurrentBlockNumber : 0;
        if (block != expectedBlock) {
            reportFinalFrameFecStatus(queue);
            Sklog("Unrecoverable frame %d: lost FEC blocks %d to %d\n", (int)frameIndex,
                  expectedBlock + 1, block);
            if (frameIndex != queue->currentFrameNumber) {
                notePassedOver(queue, queue->currentFrameNumber + (currentFrameSeen ? 1 : 0), frameIndex, farMove);
            }
            purgeBothLists(queue);
            reportLossOfCurrentFrame(queue);
            queue->currentFrameNumber = frameIndex + 1;
            queue->multiFecCurrentBlockNumber = 0;
            return RTPV_ADD_REJECTED;
        }

        listPurge(&queue->pendingFecBlockList);
        if (frameIndex != queue->currentFrameNumber) {
            notePassedOver(queue, queue->currentFrameNumber + (currentFrameSeen ? 1 : 0), frameIndex, farMove);
            listPurge(&queue->completedFecBlockList);
            if (frameIndex != queue->currentFrameNumber + 1 || !queue->reportedLostFrame) {
                notifyFrameLost(frameIndex - 1, false);
            }
        }

        queue->currentFrameNumber = frameIndex;
        connectionSawFrame(frameIndex);
        queue->bufferFirstRecvTimeMs = PltGetMillis();
        queue->bufferDataPackets = dataShards;
        queue->fecPercentage = percentage;
        queue->bufferParityPackets = parityShards;
        queue->bufferLowestSequenceNumber = (uint16_t)(packet->sequenceNumber - shardIndex);
        queue->bufferFirstParitySequenceNumber = (uint16_t)(queue->bufferLowestSequenceNumber + dataShards);
        queue->bufferHighestSequenceNumber = (uint16_t)(queue->bufferLowestSequenceNumber + dataShards + parityShards - 1);
        queue->nextContiguousSequenceNumber = queue->bufferLowestSequenceNumber;
        queue->receivedDataPackets = 0;
        queue->receivedParityPackets = 0;
        queue->receivedHighestSequenceNumber = 0;
        queue->missingPackets = 0;
        queue->useFastQueuePath = true;
        queue->reportedLostFrame = false;
        memset(queue->pendingShards, 0, sizeof(queue->pendingShards));
        queue->multiFecCurrentBlockNumber = block;
        queue->multiFecLastBlockNumber = lastBlockIndexOf(nv);
    }

    if (isBefore16(queue->bufferHighestSequenceNumber, packet->sequenceNumber)) {
        return RTPV_ADD_REJECTED;
    }
    if (length > StreamConfig.packetSize + MAX_RTP_HEADER_SIZE) {
        return RTPV_ADD_REJECTED;
    }

    const bool isParity = !isBefore16(packet->sequenceNumber, queue->bufferFirstParitySequenceNumber);
    if (!queuePacket(queue, packetEntry, packet, length, isParity, false)) {
        return RTPV_ADD_REJECTED;
    }

    if (queue->receivedDataPackets + queue->receivedParityPackets == 0) {
        queue->missingPackets += (uint16_t)(packet->sequenceNumber - queue->bufferLowestSequenceNumber);
        queue->receivedHighestSequenceNumber = packet->sequenceNumber;
    } else if (isBefore16(queue->receivedHighestSequenceNumber, packet->sequenceNumber)) {
        // A packet in sequence after another that names the block as its first did: the stream
        // numbered the block so (a lone stray's is not taken for it).
        if (block == 0 && packet->sequenceNumber == (uint16_t)(queue->receivedHighestSequenceNumber + 1) &&
            (uint16_t)(packet->sequenceNumber - ((fecInfo >> 12) & 0x3FF)) == queue->bufferLowestSequenceNumber &&
            (fecInfo >> 22) == queue->bufferDataPackets) {
            noteFirstBlock(queue, frameIndex);
        }
        queue->missingPackets += (uint16_t)(packet->sequenceNumber - queue->receivedHighestSequenceNumber - 1);
        queue->receivedHighestSequenceNumber = packet->sequenceNumber;
    } else if (queue->missingPackets > 0) {
        queue->missingPackets--;
    }
    if (isParity) {
        queue->receivedParityPackets++;
    } else {
        queue->receivedDataPackets++;
    }

    if (reconstructFrame(queue) != 0) {
        // Not complete yet; the packet stays queued.
        return RTPV_ADD_QUEUED;
    }

    stageCompleteFecBlock(queue);
    if (queue->multiFecCurrentBlockNumber != queue->multiFecLastBlockNumber) {
        queue->multiFecCurrentBlockNumber++;
    } else {
        submitCompletedFrame(queue);
        queue->currentFrameNumber++;
        queue->multiFecCurrentBlockNumber = 0;
    }
    return RTPV_ADD_QUEUED;
}
