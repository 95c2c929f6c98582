// Audio RTP queue with RS(4,2) recovery; see RtpAudioQueue.h.
#include "RtpAudioQueue.h"

#include <endian.h>

// Puts audio RTP packets back in order and repairs losses in blocks of four data and two parity
// packets, of which four are enough. RtpaAddPacket files a packet in a list of blocks sorted by
// base sequence number, rebuilds what it can, and tells the caller to use the packet now or to
// fetch queued ones with RtpaGetQueuedPacket. nextRtpSequenceNumber is the next packet owed to the
// caller; blocks before oldestRtpBaseSequenceNumber are refused. RtpaInitializeQueue must run
// first, and nothing here locks, so calls on one queue must not overlap.
_Static_assert(sizeof(AUDIO_FEC_HEADER) == 12, "audio FEC header is 12 bytes");

// Offset of the parity bytes in a FEC packet. The cast keeps comparisons with a packet length
// signed.
#define AUDIO_FEC_PACKET_HEADER_SIZE (RTP_HEADER_SIZE + (int)sizeof(AUDIO_FEC_HEADER))

// The host's parity rows: one coefficient per data shard, for parity shards 0 and 1.
static const uint8_t s_AudioParityRows[RTPA_FEC_SHARDS][RTPA_DATA_SHARDS] = {
    {0x77, 0x40, 0x38, 0x0E},
    {0xC7, 0xA7, 0x0D, 0x6C},
};

static const char s_IncompatibleHostText[] =
    "Audio FEC has been disabled due to an incompatibility with your host's old software!\n";

// Leaves the queue in one of two modes: recovery, or pass-through when incompatibleServer is set.
// The memset discards old pointers without freeing them, so a used queue needs RtpaCleanupQueue
// beforehand.
void RtpaInitializeQueue(PRTP_AUDIO_QUEUE queue)
{
    memset(queue, 0, sizeof(*queue));
    queue->synchronizing = true;

    if (!SkVersionIsAtLeast(AppVersionQuad, 7, 1, 415)) {
        Sklog("Audio FEC has been disabled due to an incompatibility with your host's old software.\n");
        Sklog("Audio quality may suffer on unreliable network connections due to lack of FEC!\n");
        queue->incompatibleServer = true;
    }

    // The library's tables must exist before a coder is created.
    reed_solomon_init();
    queue->rs = reed_solomon_new(RTPA_DATA_SHARDS, RTPA_FEC_SHARDS);
    if (queue->rs != NULL) {
        // The host computed its parity with these rows, so solving with other coefficients would
        // produce wrong audio. The first copy starts 4 * 4 = 16 entries in, behind the rows of the
        // data shards.
        memcpy(queue->rs->m + RTPA_DATA_SHARDS * RTPA_DATA_SHARDS, s_AudioParityRows, sizeof(s_AudioParityRows));
        memcpy(queue->rs->parity, s_AudioParityRows, sizeof(s_AudioParityRows));
    } else {
        // Without a coder the queue can only pass data packets through.
        queue->incompatibleServer = true;
    }
}

static void freeBlockList(PRTPA_FEC_BLOCK block)
{
    while (block != NULL) {
        PRTPA_FEC_BLOCK next = block->next;
        free(block);
        block = next;
    }
}

// Releases both the waiting and the cached blocks. The queue has to be initialised again before it
// takes packets.
void RtpaCleanupQueue(PRTP_AUDIO_QUEUE queue)
{
    freeBlockList(queue->blockHead);
    freeBlockList(queue->freeBlockHead);
    queue->blockHead = queue->blockTail = NULL;
    queue->freeBlockHead = NULL;
    queue->freeBlockCount = 0;
    reed_solomon_release(queue->rs);
    queue->rs = NULL;
}

// Retires the head, which must exist, whether it was delivered in full or given up.
static void freeFecBlockHead(PRTP_AUDIO_QUEUE queue)
{
    PRTPA_FEC_BLOCK head = queue->blockHead;
    queue->blockHead = head->next;
    if (queue->blockHead != NULL) {
        queue->blockHead->prev = NULL;
    } else {
        queue->blockTail = NULL;
    }

    queue->synchronizing = false;
    // Stragglers of the retired block are refused from now on: after base 1000 the oldest accepted
    // base is 1004. The uint16_t cast wraps 65532 to 0.
    queue->oldestRtpBaseSequenceNumber = (uint16_t)(head->fecHeader.baseSequenceNumber + RTPA_DATA_SHARDS);

    // A few retired blocks are kept for allocateBlock, which spares a malloc and free for every
    // four packets.
    if (queue->freeBlockCount < RTPA_CACHED_BLOCK_LIMIT) {
        head->next = queue->freeBlockHead;
        head->prev = NULL;
        queue->freeBlockHead = head;
        queue->freeBlockCount++;
    } else {
        free(head);
    }
}

// Returns a block whose contents are stale or uninitialised apart from blockSize and the shard
// pointers; getFecBlockForPacket resets the rest.
static PRTPA_FEC_BLOCK allocateBlock(PRTP_AUDIO_QUEUE queue, uint16_t blockSize)
{
    PRTPA_FEC_BLOCK block = queue->freeBlockHead;
    if (block != NULL) {
        queue->freeBlockHead = block->next;
        queue->freeBlockCount--;
        // The shard pointers depend on blockSize alone, so a cached block of equal size can be
        // reused as it is. One of another size is dropped, which empties the cache step by step
        // after a size change.
        if (block->blockSize == blockSize) {
            return block;
        }
        free(block);
    }

    const size_t dataSize = RTP_HEADER_SIZE + (size_t)blockSize;
    // Struct and shards share one allocation, so a single free releases them. Data shards have
    // room for their RTP header, parity shards hold payload only.
    block = malloc(sizeof(*block) + RTPA_DATA_SHARDS * dataSize + RTPA_FEC_SHARDS * (size_t)blockSize);
    if (block == NULL) {
        return NULL;
    }
    uint8_t* area = (uint8_t*)(block + 1);
    for (int i = 0; i < RTPA_DATA_SHARDS; i++) {
        block->dataPackets[i] = area;
        area += dataSize;
    }
    for (int i = 0; i < RTPA_FEC_SHARDS; i++) {
        block->fecPackets[i] = area;
        area += blockSize;
    }
    block->blockSize = blockSize;
    return block;
}

static int queuedBlockCount(PRTP_AUDIO_QUEUE queue)
{
    int count = 0;
    for (PRTPA_FEC_BLOCK block = queue->blockHead; block != NULL; block = block->next) {
        count++;
    }
    return count;
}

// Finds the block of this base or makes one in order; NULL when the packet is to be ignored,
// with *listFull set when only the bound on waiting blocks stood in the way.
static PRTPA_FEC_BLOCK getFecBlockForPacket(PRTP_AUDIO_QUEUE queue, const AUDIO_FEC_HEADER* header,
                                            uint16_t blockSize, bool* listFull)
{
    *listFull = false;
    // The list is sorted by base, so the search can stop at the first later block, which is also
    // where a new one is inserted. At the end of the list later is NULL and the new block becomes
    // the tail.
    PRTPA_FEC_BLOCK later = queue->blockHead;
    for (; later != NULL; later = later->next) {
        if (later->fecHeader.baseSequenceNumber == header->baseSequenceNumber) {
            // Recovery needs shards of equal length, so differing sizes within a block rule it out
            // and the queue changes to pass-through.
            if (later->blockSize != blockSize) {
                Sklog("Audio block size mismatch (got %u, expected %u)\n", (unsigned int)blockSize,
                      (unsigned int)later->blockSize);
                Sklog("%s", s_IncompatibleHostText);
                queue->incompatibleServer = true;
                return NULL;
            }
            // A reassembled block already holds its four data packets, so whatever else arrives
            // for it is surplus.
            return later->fullyReassembled ? NULL : later;
        }
        if (isBefore16(header->baseSequenceNumber, later->fecHeader.baseSequenceNumber)) {
            break;
        }
    }

    if (queuedBlockCount(queue) >= RTPA_MAX_QUEUED_BLOCKS) {
        *listFull = true;
        return NULL;
    }
    PRTPA_FEC_BLOCK block = allocateBlock(queue, blockSize);
    if (block == NULL) {
        return NULL;
    }
    // A mark of 1 means missing and 0 present, for the four data shards first and then the two
    // parity shards.
    memset(block->marks, 1, sizeof(block->marks));
    block->fecHeader = *header;
    block->queueTimeMs = PltGetMillis();
    block->dataShardsReceived = 0;
    block->fecShardsReceived = 0;
    block->fullyReassembled = false;
    block->nextDataPacketIndex = 0;
    block->allowDiscontinuity = false;

    // Insert before the first block with a later base.
    block->next = later;
    block->prev = later != NULL ? later->prev : queue->blockTail;
    if (block->prev != NULL) {
        block->prev->next = block;
    } else {
        queue->blockHead = block;
    }
    if (later != NULL) {
        later->prev = block;
    } else {
        queue->blockTail = block;
    }
    return block;
}

// Acts once four of the six shards are there. With data 0, 1 and 3 plus one parity shard, data 2
// is computed; with four data shards there is nothing to compute.
static void completeFecBlock(PRTP_AUDIO_QUEUE queue, PRTPA_FEC_BLOCK block)
{
    if (block->fullyReassembled || block->dataShardsReceived + block->fecShardsReceived < RTPA_DATA_SHARDS) {
        return;
    }
    if (block->dataShardsReceived == RTPA_DATA_SHARDS) {
        block->fullyReassembled = true;
        return;
    }

    unsigned char* shards[RTPA_TOTAL_SHARDS];
    for (int i = 0; i < RTPA_DATA_SHARDS; i++) {
        // Parity covers the payload only, so the data pointers skip the RTP header.
        shards[i] = block->dataPackets[i] + RTP_HEADER_SIZE;
    }
    for (int i = 0; i < RTPA_FEC_SHARDS; i++) {
        shards[RTPA_DATA_SHARDS + i] = block->fecPackets[i];
    }
    // On failure the block stays incomplete, and handleMissingPackets may give it up later.
    if (reed_solomon_reconstruct(queue->rs, shards, block->marks, RTPA_TOTAL_SHARDS, block->blockSize) != 0) {
        return;
    }

    for (int i = 0; i < RTPA_DATA_SHARDS; i++) {
        if (!block->marks[i]) {
            continue;
        }
        // The payload is restored but its RTP header is not, so that is derived from the block.
        // With base 1000, base timestamp 5000 and a packet duration of 5, packet 2 gets sequence
        // number 1002 and timestamp 5010.
        PRTP_PACKET rtp = (PRTP_PACKET)block->dataPackets[i];
        rtp->header = 0x80;
        rtp->packetType = block->fecHeader.payloadType;
        rtp->sequenceNumber = (uint16_t)(block->fecHeader.baseSequenceNumber + i);
        rtp->timestamp = block->fecHeader.baseTimestamp + (uint32_t)(i * AudioPacketDuration);
        rtp->ssrc = block->fecHeader.ssrc;
        block->marks[i] = 0;
    }
    block->fullyReassembled = true;
}

// Needs a non-empty list. Besides being present, the packet must be the one owed next; otherwise a
// block behind a gap would be played too early.
static bool headCanDeliver(PRTP_AUDIO_QUEUE queue)
{
    PRTPA_FEC_BLOCK head = queue->blockHead;
    return !head->marks[head->nextDataPacketIndex] &&
           (uint16_t)(head->fecHeader.baseSequenceNumber + head->nextDataPacketIndex) == queue->nextRtpSequenceNumber;
}

// The head block has a packet or a loss marker to hand out.
static bool headIsReady(PRTP_AUDIO_QUEUE queue)
{
    return queue->blockHead != NULL && (queue->blockHead->allowDiscontinuity || headCanDeliver(queue));
}

// Decides whether to stop waiting for a gap. It either moves the expected number up to the head
// block or marks the head so that its missing packets are handed out as losses.
static void handleMissingPackets(PRTP_AUDIO_QUEUE queue)
{
    PRTPA_FEC_BLOCK head = queue->blockHead;
    if (head == NULL || head->allowDiscontinuity || headCanDeliver(queue)) {
        return;
    }

    // No packet of the expected block is queued. If 1004 is owed and the head starts at 1012,
    // delivery resumes at 1012 and the blocks between are refused from then on.
    if (isBefore16(queue->nextRtpSequenceNumber, head->fecHeader.baseSequenceNumber)) {
        // Whole blocks were lost in between.
        queue->nextRtpSequenceNumber = head->fecHeader.baseSequenceNumber;
        queue->oldestRtpBaseSequenceNumber = head->fecHeader.baseSequenceNumber;
    } else if (head->next != NULL &&
               (!queue->receivedOosData ||
                PltGetMillis() - head->queueTimeMs > (uint64_t)(RTPA_DATA_SHARDS * AudioPacketDuration) + 10)) {
        Sklog("Unable to recover audio data block %u to %u (%u+%u=%u received < %u needed)\n",
              (unsigned int)head->fecHeader.baseSequenceNumber,
              (unsigned int)(uint16_t)(head->fecHeader.baseSequenceNumber + RTPA_DATA_SHARDS - 1),
              (unsigned int)head->dataShardsReceived, (unsigned int)head->fecShardsReceived,
              (unsigned int)(head->dataShardsReceived + head->fecShardsReceived), (unsigned int)RTPA_DATA_SHARDS);
        head->allowDiscontinuity = true;
    }
}

// Returns RTPA_RESULT_HANDLE_NOW when the caller should use this very packet,
// RTPA_RESULT_PACKET_READY when RtpaGetQueuedPacket has something, and 0 when there is nothing to
// do. Fields of the RTP header are read as they stand, so they must already be in host byte order.
int RtpaAddPacket(PRTP_AUDIO_QUEUE queue, PRTP_PACKET packet, uint16_t length)
{
    AUDIO_FEC_HEADER header;
    uint16_t blockSize;

    // Pass-through: data goes straight to the caller without reordering, and parity is discarded.
    // Only a new initialisation leaves this mode.
    if (queue->incompatibleServer) {
        return packet->packetType == AUDIO_PAYLOAD_TYPE_DATA ? RTPA_RESULT_HANDLE_NOW : 0;
    }

    if (packet->packetType == AUDIO_PAYLOAD_TYPE_DATA) {
        if (length < RTP_HEADER_SIZE) {
            Sklog("RTP audio data packet too small: %u\n", (unsigned int)length);
            return 0;
        }

        // A packet older than the oldest accepted block proves that the network reorders, so
        // handleMissingPackets grants later gaps more time.
        if (!queue->synchronizing && isBefore16(packet->sequenceNumber, queue->oldestRtpBaseSequenceNumber)) {
            queue->lastOosSequenceNumber = packet->sequenceNumber;
            if (!queue->receivedOosData) {
                queue->receivedOosData = true;
                Sklog("Leaving fast audio recovery mode after OOS audio data (%u < %u)\n",
                      (unsigned int)packet->sequenceNumber, (unsigned int)queue->oldestRtpBaseSequenceNumber);
            }
        } else if (queue->receivedOosData && isBefore16(queue->oldestRtpBaseSequenceNumber, queue->lastOosSequenceNumber)) {
            queue->receivedOosData = false;
            Sklog("Entering fast audio recovery mode after sequenced audio data\n");
        }

        // Data packets carry no block information, so it is worked out from the sequence number:
        // 1002 has position 2, hence base 1000 and a timestamp two durations earlier. The mask
        // works because the shard count is a power of two.
        uint16_t position = packet->sequenceNumber & (RTPA_DATA_SHARDS - 1);
        header.fecShardIndex = 0;
        header.payloadType = packet->packetType;
        header.baseSequenceNumber = (uint16_t)(packet->sequenceNumber - position);
        header.baseTimestamp = packet->timestamp - (uint32_t)(position * AudioPacketDuration);
        header.ssrc = packet->ssrc;
        blockSize = (uint16_t)(length - RTP_HEADER_SIZE);
    } else if (packet->packetType == AUDIO_PAYLOAD_TYPE_FEC) {
        if (length < AUDIO_FEC_PACKET_HEADER_SIZE) {
            Sklog("RTP audio FEC packet too small: %u\n", (unsigned int)length);
            return 0;
        }
        const AUDIO_FEC_HEADER* wire = (const AUDIO_FEC_HEADER*)((const uint8_t*)packet + RTP_HEADER_SIZE);
        // The index later selects an entry of fecPackets, so it is checked before use.
        if (wire->fecShardIndex >= RTPA_FEC_SHARDS) {
            Sklog("Too many audio FEC shards: %u\n", (unsigned int)wire->fecShardIndex);
            return 0;
        }
        header.fecShardIndex = wire->fecShardIndex;
        header.payloadType = wire->payloadType;
        header.baseSequenceNumber = be16toh(wire->baseSequenceNumber);
        header.baseTimestamp = be32toh(wire->baseTimestamp);
        header.ssrc = be32toh(wire->ssrc);
        // Data packets are grouped on multiples of four. A parity base such as 1002 would describe
        // a block that no data packet is filed under.
        if (header.baseSequenceNumber % RTPA_DATA_SHARDS != 0) {
            Sklog("Invalid FEC block base sequence number (got %u, expected %u)\n",
                  (unsigned int)header.baseSequenceNumber,
                  (unsigned int)(header.baseSequenceNumber & ~(RTPA_DATA_SHARDS - 1)));
            Sklog("%s", s_IncompatibleHostText);
            queue->incompatibleServer = true;
            return 0;
        }
        blockSize = (uint16_t)(length - AUDIO_FEC_PACKET_HEADER_SIZE);
    } else {
        Sklog("Invalid RTP audio payload type: %u\n", (unsigned int)packet->packetType);
        return 0;
    }

    // Only the very first packet: once a block exists, an oldest base of 0 is a real base (the
    // head of a stream that jumped to sequence 0).
    if (queue->synchronizing && queue->oldestRtpBaseSequenceNumber == 0 && queue->blockHead == NULL) {
        // Start at the next block boundary.
        queue->nextRtpSequenceNumber = (uint16_t)(header.baseSequenceNumber + RTPA_DATA_SHARDS);
        queue->oldestRtpBaseSequenceNumber = queue->nextRtpSequenceNumber;
        return 0;
    }
    // The block was already retired or skipped, and making it anew would put old audio at the head
    // of the list.
    if (isBefore16(header.baseSequenceNumber, queue->oldestRtpBaseSequenceNumber)) {
        return 0;
    }

    bool listFull;
    PRTPA_FEC_BLOCK block = getFecBlockForPacket(queue, &header, blockSize, &listFull);
    if (block == NULL) {
        if (!listFull) {
            return 0;
        }
        // The packet is dropped, but the head may still be given up, which makes room again.
        handleMissingPackets(queue);
        return headIsReady(queue) ? RTPA_RESULT_PACKET_READY : 0;
    }

    if (packet->packetType == AUDIO_PAYLOAD_TYPE_DATA) {
        uint16_t index = (uint16_t)(packet->sequenceNumber - header.baseSequenceNumber);
        // A duplicate. Counting it would raise dataShardsReceived above the number of distinct
        // shards and start a recovery too early.
        if (!block->marks[index]) {
            return 0;
        }
        // Stored even if the caller plays it at once, because recovering its neighbours may need
        // it as a shard.
        memcpy(block->dataPackets[index], packet, length);
        block->marks[index] = 0;
        block->dataShardsReceived++;

        // In order only for the head block's next packet: bases far apart compare inconsistently
        // modulo 2^16, and a later block must never be advanced past its four packets.
        if (packet->sequenceNumber == queue->nextRtpSequenceNumber && block == queue->blockHead &&
            index == block->nextDataPacketIndex) {
            // The caller takes this packet directly, so both positions advance here and
            // RtpaGetQueuedPacket will not return it a second time.
            queue->nextRtpSequenceNumber++;
            block->nextDataPacketIndex++;
            if (block->nextDataPacketIndex == RTPA_DATA_SHARDS) {
                freeFecBlockHead(queue);
            } else {
                // This packet may be the fourth shard: rebuild the later ones now rather than
                // giving the block up when the next block starts.
                completeFecBlock(queue, block);
            }
            return RTPA_RESULT_HANDLE_NOW;
        }
    } else {
        uint16_t index = RTPA_DATA_SHARDS + header.fecShardIndex;
        if (!block->marks[index]) {
            return 0;
        }
        // Only the bytes behind both headers are kept; the FEC header's contents already live in
        // the block.
        memcpy(block->fecPackets[header.fecShardIndex], (const uint8_t*)packet + AUDIO_FEC_PACKET_HEADER_SIZE, blockSize);
        block->marks[index] = 0;
        block->fecShardsReceived++;
    }

    completeFecBlock(queue, block);
    handleMissingPackets(queue);
    return headIsReady(queue) ? RTPA_RESULT_PACKET_READY : 0;
}

// Hands out one packet or loss marker, or NULL if none is due. The buffer starts with
// customHeaderLength uninitialised bytes for the caller's use, and the queue keeps no pointer to
// it, so the caller must free it.
void* RtpaGetQueuedPacket(PRTP_AUDIO_QUEUE queue, uint16_t customHeaderLength, uint16_t* length)
{
    PRTPA_FEC_BLOCK head = queue->blockHead;
    if (head == NULL) {
        return NULL;
    }

    uint8_t index = head->nextDataPacketIndex;
    uint8_t* buffer;
    // In a block that was given up, packets that did arrive are still delivered as real data; just
    // the missing ones become markers.
    if (head->allowDiscontinuity && head->marks[index]) {
        // Loss marker: the renderer conceals one packet.
        buffer = malloc(customHeaderLength > 0 ? customHeaderLength : 1);
        if (buffer == NULL) {
            return NULL;
        }
        *length = 0;
    } else {
        if (head->marks[index] ||
            (!head->allowDiscontinuity &&
             (uint16_t)(head->fecHeader.baseSequenceNumber + index) != queue->nextRtpSequenceNumber)) {
            return NULL;
        }
        uint16_t packetLength = (uint16_t)(RTP_HEADER_SIZE + head->blockSize);
        buffer = malloc((size_t)customHeaderLength + packetLength);
        if (buffer == NULL) {
            return NULL;
        }
        memcpy(buffer + customHeaderLength, head->dataPackets[index], packetLength);
        *length = packetLength;
    }

    // Reached only with a buffer in hand, so after a failed allocation the same packet is still
    // next in line. Markers advance the positions too, which keeps the sequence in step across a
    // loss.
    head->nextDataPacketIndex++;
    queue->nextRtpSequenceNumber++;
    if (head->nextDataPacketIndex == RTPA_DATA_SHARDS) {
        freeFecBlockHead(queue);
    }
    return buffer;
}
