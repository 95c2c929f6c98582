// Video depacketizer and frame queue; see VideoDepacketizer.h.
#include "VideoDepacketizer.h"

#include <endian.h>

_Static_assert(sizeof(LENTRY_INTERNAL) <= sizeof(RTPV_QUEUE_ENTRY),
               "a packet's spent queue entry must hold its buffer record");

// After this many frames dropped in a row the host is asked for a key frame again.
#define CONSECUTIVE_DROP_LIMIT 120

// Frame types in byte 3 of the frame header (hosts 7.1.350 and later).
enum {
    FRAME_TYPE_P = 1,
    FRAME_TYPE_IDR = 2,
    FRAME_TYPE_INTRA_REFRESH = 4,
    FRAME_TYPE_P_AFTER_RFI = 5,
    FRAME_TYPE_SUNSHINE_FIXED = 104,
};

// NAL unit types, H.264 then HEVC.
enum {
    H264_NAL_IDR_SLICE = 5,
    H264_NAL_SEI = 6,
    H264_NAL_SPS = 7,
    H264_NAL_PPS = 8,
    H264_NAL_AUD = 9,
    HEVC_NAL_BLA_FIRST = 16,
    HEVC_NAL_CRA = 21,
    HEVC_NAL_VPS = 32,
    HEVC_NAL_SPS = 33,
    HEVC_NAL_PPS = 34,
    HEVC_NAL_AUD = 35,
    HEVC_NAL_SEI_PREFIX = 39,
};

static PLENTRY_INTERNAL nalChainHead;
static PLENTRY_INTERNAL nalChainTail;
static int nalChainDataLength;

static uint32_t nextFrameNumber;
static uint32_t startFrameNumber;
static bool waitingForNextSuccessfulFrame;
static bool waitingForIdrFrame;      // also written by the decoder thread
static bool waitingForRefInvalFrame;
static uint32_t lastPacketInStream;
static int frameType;
static uint16_t lastPacketPayloadLength;
static bool strictIdrFrameWait;
static uint64_t syntheticPtsBase;
static uint16_t frameHostProcessingLatency;
static uint64_t firstPacketReceiveTime;
static uint32_t firstPacketPresentationTime;
static bool dropStatePending;        // set by the decoder thread
static bool idrFrameProcessed;       // set by the decoder thread
static int consecutiveFrameDrops;
static LINKED_BLOCKING_QUEUE decodeUnitQueue;
static bool refInvalRequested;
static bool frameDelivered;
static uint32_t lastDeliveredFrameNumber;
static uint32_t deliveredFrameCount;
// The frame being assembled came by a jump the RTP queue has not seen confirmed: it ends no wait.
static bool frameFromUnconfirmedJump;
// After the queue moved: the next frame's first packet sets where the packet indexes are.
static bool packetIndexUnknown;

// The flags the decoder thread writes while the receive thread reads them.
static inline bool loadFlag(bool* flag)
{
    return __atomic_load_n(flag, __ATOMIC_ACQUIRE);
}

static inline void storeFlag(bool* flag, bool value)
{
    __atomic_store_n(flag, value, __ATOMIC_RELEASE);
}

// Every loss report goes through here: a frame after invalidation asked for may be taken even
// when it arrives under a number the stream has already passed.
static void reportFrameLoss(uint32_t startFrame, uint32_t endFrame)
{
    refInvalRequested = true;
    connectionDetectedFrameLoss(startFrame, endFrame);
}

static inline bool isNalFormat(void)
{
    return (NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_NAL) != 0;
}

static inline bool isHevc(void)
{
    return (NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_HEVC) != 0;
}

static inline bool isDirectSubmit(void)
{
    return (VideoCallbacks.capabilities & CAPABILITY_DIRECT_SUBMIT) != 0;
}

void initializeVideoDepacketizer(int pktSize)
{
    (void)pktSize;
    LbqInitializeLinkedBlockingQueue(&decodeUnitQueue, DECODE_UNIT_QUEUE_BOUND);

    nalChainHead = nalChainTail = NULL;
    nalChainDataLength = 0;
    nextFrameNumber = 1;
    startFrameNumber = 0;
    waitingForNextSuccessfulFrame = false;
    storeFlag(&waitingForIdrFrame, true);
    waitingForRefInvalFrame = false;
    lastPacketInStream = UINT32_MAX;
    frameType = DECODE_UNIT_P_FRAME;
    lastPacketPayloadLength = 0;
    strictIdrFrameWait = !isReferenceFrameInvalidationEnabled();
    syntheticPtsBase = 0;
    frameHostProcessingLatency = 0;
    firstPacketReceiveTime = 0;
    firstPacketPresentationTime = 0;
    storeFlag(&dropStatePending, false);
    storeFlag(&idrFrameProcessed, false);
    consecutiveFrameDrops = 0;
    frameDelivered = false;
    lastDeliveredFrameNumber = 0;
    deliveredFrameCount = 0;
    frameFromUnconfirmedJump = false;
    packetIndexUnknown = false;
    refInvalRequested = false;
}

static void freeBufferChain(PLENTRY entry)
{
    while (entry != NULL) {
        PLENTRY_INTERNAL internal = (PLENTRY_INTERNAL)entry;
        entry = entry->next;
        // A copy is its own allocation; otherwise the record sits in a packet buffer.
        if (internal->allocPtr == internal) {
            free(internal);
        } else {
            RtpvFreeBuffer(internal->allocPtr);
        }
    }
}

static void cleanupFrameState(void)
{
    freeBufferChain(nalChainHead != NULL ? &nalChainHead->entry : NULL);
    nalChainHead = nalChainTail = NULL;
    nalChainDataLength = 0;
}

static void freeQueuedDecodeUnitList(PLINKED_BLOCKING_QUEUE_ENTRY entry)
{
    while (entry != NULL) {
        PQUEUED_DECODE_UNIT qdu = (PQUEUED_DECODE_UNIT)entry->data;
        entry = entry->flink;
        SkCompleteVideoFrame(qdu, DECODE_STATUS_DROPPED);
    }
}

void stopVideoDepacketizer(void)
{
    LbqSignalQueueShutdown(&decodeUnitQueue);
}

void destroyVideoDepacketizer(void)
{
    freeQueuedDecodeUnitList(LbqDestroyLinkedBlockingQueue(&decodeUnitQueue));
    cleanupFrameState();
}

static void dropFrameState(void)
{
    storeFlag(&dropStatePending, false);

    if (strictIdrFrameWait || !loadFlag(&idrFrameProcessed) || loadFlag(&waitingForIdrFrame)) {
        storeFlag(&waitingForIdrFrame, true);
    } else {
        waitingForRefInvalFrame = true;
    }

    consecutiveFrameDrops++;
    if (consecutiveFrameDrops == CONSECUTIVE_DROP_LIMIT) {
        Sklog("Reached consecutive drop limit\n");
        consecutiveFrameDrops = 0;
        storeFlag(&waitingForIdrFrame, true);
        SkRequestIdrFrame();
    }

    cleanupFrameState();
}

// The lost range goes to the host as an IDR request while waiting for one, else for reference
// frame invalidation.
static void requestRecoveryFor(uint32_t frameIndex)
{
    if (loadFlag(&waitingForIdrFrame)) {
        SkRequestIdrFrame();
    } else {
        reportFrameLoss(startFrameNumber, frameIndex);
    }
}

void requestDecoderRefresh(void)
{
    storeFlag(&waitingForIdrFrame, true);
    freeQueuedDecodeUnitList(LbqFlushQueueItems(&decodeUnitQueue));
    // The receive thread drops its own state at the next frame boundary.
    storeFlag(&dropStatePending, true);
    SkRequestIdrFrame();
}

void notifyFrameLost(uint32_t frameNumber, bool speculative)
{
    dropFrameState();
    if (loadFlag(&waitingForIdrFrame)) {
        // A gap like any other: the next frame that ends cleanly asks for the key frame. Without
        // this, frames after a lost one that arrive in order would wait with no request sent.
        waitingForNextSuccessfulFrame = true;
    } else {
        if (speculative) {
            Sklog("Sending speculative RFI request for predicted loss of frame %d\n", (int)frameNumber);
        } else {
            Sklog("Sending RFI request for unrecoverable frame %d\n", (int)frameNumber);
        }
        nextFrameNumber = frameNumber + 1;
        reportFrameLoss(startFrameNumber, frameNumber);
    }
}

bool takeRepairFrameBehindStream(uint32_t frameNumber, uint32_t streamPacketIndex, int hostFrameType)
{
    if (frameDelivered && !isBefore32(lastDeliveredFrameNumber, frameNumber)) {
        return false;
    }
    if (loadFlag(&waitingForIdrFrame)) {
        // Any key frame ends the wait, asked for or not: after a jump whose frame never came
        // whole, no request may have gone out.
        if (hostFrameType != FRAME_TYPE_IDR) {
            return false;
        }
    } else if (!waitingForRefInvalFrame || !refInvalRequested ||
               (hostFrameType != FRAME_TYPE_IDR && hostFrameType != FRAME_TYPE_INTRA_REFRESH &&
                hostFrameType != FRAME_TYPE_P_AFTER_RFI)) {
        return false;
    }
    Sklog("Repair frame %u arrives behind frame %u: taking it\n", frameNumber, nextFrameNumber);
    nextFrameNumber = frameNumber;
    lastPacketInStream = (streamPacketIndex - 1) & 0xFFFFFF;
    cleanupFrameState();
    return true;
}

void notifyStreamMovedBack(uint32_t frameNumber)
{
    cleanupFrameState();
    nextFrameNumber = frameNumber;
    startFrameNumber = frameNumber;
    packetIndexUnknown = true;
    // Nothing from here on reached the decoder; what it had from the frames left behind may be
    // anything, so only a key frame goes on.
    frameDelivered = false;
    storeFlag(&waitingForIdrFrame, true);
    waitingForRefInvalFrame = false;
    waitingForNextSuccessfulFrame = false;
    SkRequestIdrFrame();
}

void notifyStreamMovedOn(void)
{
    packetIndexUnknown = true;
}

uint32_t videoFramesDelivered(void)
{
    return deliveredFrameCount;
}

void validateDecodeUnitForPlayback(PDECODE_UNIT decodeUnit)
{
    (void)decodeUnit;
}

// ---------------------------------------------------------------------------------------------
// Annex B helpers

// A 3-byte start sequence counts only with at least 4 bytes left, a 4-byte one with 5.
static bool getAnnexBStartSequence(const BUFFER_DESC* current, unsigned int* startSeqLength)
{
    if (current->length < 4) {
        return false;
    }
    const unsigned char* p = (const unsigned char*)current->data + current->offset;
    if (p[0] != 0 || p[1] != 0) {
        return false;
    }
    if (p[2] == 1) {
        if (startSeqLength != NULL) {
            *startSeqLength = 3;
        }
        return true;
    }
    if (p[2] == 0 && p[3] == 1 && current->length >= 5) {
        if (startSeqLength != NULL) {
            *startSeqLength = 4;
        }
        return true;
    }
    return false;
}

static void advance(PBUFFER_DESC current, unsigned int count)
{
    current->offset += count;
    current->length -= count;
}

// Moves to the next start sequence (or to the end); true when one was found.
static bool skipToNextStartSequence(PBUFFER_DESC current)
{
    while (current->length > 0) {
        if (getAnnexBStartSequence(current, NULL)) {
            return true;
        }
        const unsigned char* p = (const unsigned char*)current->data + current->offset;
        // A start sequence begins with a zero byte: jump to the next one.
        const unsigned char* zero = memchr(p + 1, 0, current->length - 1);
        if (zero == NULL) {
            advance(current, current->length);
            return false;
        }
        advance(current, (unsigned int)(zero - p));
    }
    return false;
}

// NAL unit type at a start sequence, or -1 when not at one.
static int nalTypeAt(const BUFFER_DESC* current)
{
    unsigned int seqLength;
    if (!getAnnexBStartSequence(current, &seqLength)) {
        return -1;
    }
    unsigned char header = (unsigned char)current->data[current->offset + seqLength];
    return isHevc() ? (header >> 1) & 0x3F : header & 0x1F;
}

// From a start sequence past the unit to the next start sequence (or the end).
static void skipNalUnit(PBUFFER_DESC current)
{
    unsigned int seqLength = 0;
    getAnnexBStartSequence(current, &seqLength);
    advance(current, seqLength);
    skipToNextStartSequence(current);
}

static bool isAud(int type)
{
    return type == (isHevc() ? HEVC_NAL_AUD : H264_NAL_AUD);
}

static bool isSei(int type)
{
    return type == (isHevc() ? HEVC_NAL_SEI_PREFIX : H264_NAL_SEI);
}

static bool isIdrSlice(int type)
{
    return isHevc() ? (type >= HEVC_NAL_BLA_FIRST && type <= HEVC_NAL_CRA) : type == H264_NAL_IDR_SLICE;
}

static bool isIdrParameterSetStart(int type)
{
    return type == (isHevc() ? HEVC_NAL_VPS : H264_NAL_SPS);
}

static bool isPps(int type)
{
    return type == (isHevc() ? HEVC_NAL_PPS : H264_NAL_PPS);
}

static int bufferTypeOf(const BUFFER_DESC* fragment)
{
    if (!isNalFormat()) {
        return LENTRY_PICTURE_DATA;
    }
    int type = nalTypeAt(fragment);
    if (isHevc()) {
        switch (type) {
        case HEVC_NAL_VPS:
            return LENTRY_VPS;
        case HEVC_NAL_SPS:
            return LENTRY_SPS;
        case HEVC_NAL_PPS:
            return LENTRY_PPS;
        default:
            return LENTRY_PICTURE_DATA;
        }
    }
    switch (type) {
    case H264_NAL_SPS:
        return LENTRY_SPS;
    case H264_NAL_PPS:
        return LENTRY_PPS;
    default:
        return LENTRY_PICTURE_DATA;
    }
}

// Appends bytes to the frame: in place when the packet's entry is still free (*existingEntry is
// then consumed), else as a copy. existingEntry may be NULL to force a copy.
static void queueFragment(PLENTRY_INTERNAL* existingEntry, char* data, unsigned int offset, unsigned int length)
{
    PLENTRY_INTERNAL entry;
    if (existingEntry != NULL && *existingEntry != NULL) {
        entry = *existingEntry;
        *existingEntry = NULL;
        entry->entry.data = data + offset;
    } else {
        entry = malloc(sizeof(*entry) + length);
        if (entry == NULL) {
            return;
        }
        entry->allocPtr = entry;
        entry->entry.data = (char*)(entry + 1);
        memcpy(entry->entry.data, data + offset, length);
    }
    BUFFER_DESC desc = {entry->entry.data, 0, length};
    entry->entry.length = (int)length;
    entry->entry.bufferType = bufferTypeOf(&desc);
    entry->entry.next = NULL;

    if (nalChainTail == NULL) {
        nalChainHead = entry;
    } else {
        nalChainTail->entry.next = &entry->entry;
    }
    nalChainTail = entry;
    nalChainDataLength += (int)length;
}

// First packet of an IDR frame: parameter sets become buffers of their own; the picture data
// from the IDR slice on stays in the packet.
static void processAvcHevcRtpPayloadSlow(PBUFFER_DESC current, PLENTRY_INTERNAL* existingEntry)
{
    while (current->length != 0) {
        if (!getAnnexBStartSequence(current, NULL) && !skipToNextStartSequence(current)) {
            break;
        }
        int type = nalTypeAt(current);
        if (isAud(type) || isSei(type)) {
            skipNalUnit(current);
            continue;
        }
        if (isIdrSlice(type)) {
            if (!frameFromUnconfirmedJump) {
                storeFlag(&waitingForIdrFrame, false);
                waitingForRefInvalFrame = false;
                waitingForNextSuccessfulFrame = false;
            }
            frameType = DECODE_UNIT_IDR_FRAME;
            queueFragment(existingEntry, current->data, current->offset, current->length);
            return;
        }
        unsigned int start = current->offset;
        skipNalUnit(current);
        queueFragment(NULL, current->data, start, current->offset - start);
    }
}

// Frame header size of the first packet by host version.
static unsigned int frameHeaderSize(unsigned char firstByte)
{
    const int* q = AppVersionQuad;
    if (SkVersionIsAtLeast(q, 7, 1, 450)) {
        return firstByte == 0x01 ? 8 : 44;
    }
    if (SkVersionIsAtLeast(q, 7, 1, 446)) {
        return firstByte == 0x01 ? 8 : 41;
    }
    if (SkVersionIsAtLeast(q, 7, 1, 415)) {
        return firstByte == 0x01 ? 8 : 24;
    }
    if (SkVersionIsAtLeast(q, 7, 1, 350)) {
        return 8;
    }
    if (SkVersionIsAtLeast(q, 7, 1, 320)) {
        return 12;
    }
    if (SkVersionIsAtLeast(q, 5, 0, 0)) {
        return 8;
    }
    return 0;
}

// Past the access unit delimiter and the SEI units at the start of a frame's picture data.
static void skipToFirstPictureUnit(PBUFFER_DESC current)
{
    if (!getAnnexBStartSequence(current, NULL)) {
        skipToNextStartSequence(current);
    }
    if (isAud(nalTypeAt(current))) {
        skipNalUnit(current);
    }
    while (isSei(nalTypeAt(current))) {
        skipNalUnit(current);
    }
}

// A frame that starts the decoder over: a key frame, or the frame after invalidation while it is
// awaited. Hosts from 7.1.350 on say so in the frame header; on older ones a key frame begins with
// its parameter sets, and the frame after invalidation is the next one.
static bool startsDecoderOver(const BUFFER_DESC* frameStart)
{
    if (SkVersionIsAtLeast(AppVersionQuad, 7, 1, 350) && frameStart->length >= 4) {
        const unsigned char type = (unsigned char)frameStart->data[frameStart->offset + 3];
        return type == FRAME_TYPE_IDR ||
               (waitingForRefInvalFrame && (type == FRAME_TYPE_INTRA_REFRESH || type == FRAME_TYPE_P_AFTER_RFI));
    }
    if (waitingForRefInvalFrame) {
        return true;
    }
    if (!isNalFormat() || frameStart->length == 0) {
        return false;
    }
    BUFFER_DESC picture = *frameStart;
    const unsigned int size = frameHeaderSize((unsigned char)picture.data[picture.offset]);
    if (picture.length >= size) {
        advance(&picture, size);
    }
    skipToFirstPictureUnit(&picture);
    return isIdrParameterSetStart(nalTypeAt(&picture));
}

static void parseFrameHeader(PBUFFER_DESC current, uint32_t frameIndex, unsigned int* headerSize)
{
    const unsigned char* p = (const unsigned char*)current->data + current->offset;

    if (SkVersionIsAtLeast(AppVersionQuad, 7, 1, 350) && current->length >= 4) {
        switch (p[3]) {
        case FRAME_TYPE_P:
            break;
        case FRAME_TYPE_IDR:
        case FRAME_TYPE_INTRA_REFRESH:
        case FRAME_TYPE_P_AFTER_RFI:
            if (p[3] == FRAME_TYPE_IDR && !isNalFormat()) {
                if (!frameFromUnconfirmedJump) {
                    storeFlag(&waitingForIdrFrame, false);
                    waitingForNextSuccessfulFrame = false;
                }
                frameType = DECODE_UNIT_IDR_FRAME;
            }
            if (waitingForRefInvalFrame && !frameFromUnconfirmedJump) {
                Sklog("Next post-invalidation frame is: %d (%s-frame)\n", (int)frameIndex,
                      p[3] == FRAME_TYPE_P_AFTER_RFI ? "P" : "I");
                waitingForRefInvalFrame = false;
                refInvalRequested = false;
                waitingForNextSuccessfulFrame = false;
            }
            break;
        case FRAME_TYPE_SUNSHINE_FIXED:
            break;
        default:
            Sklog("Unrecognized frame type: %d", p[3]);
            break;
        }
    } else if (waitingForRefInvalFrame && !frameFromUnconfirmedJump) {
        // Older hosts do not mark post-invalidation frames: take the next one.
        reportFrameLoss(startFrameNumber, frameIndex - 1);
        waitingForRefInvalFrame = false;
        waitingForNextSuccessfulFrame = false;
    }

    if (SkVersionIsSunshine(AppVersionQuad) && current->length >= 3) {
        frameHostProcessingLatency = (uint16_t)(p[1] | (p[2] << 8));
    }
    if (!isNalFormat() && current->length > 5) {
        lastPacketPayloadLength = (uint16_t)(p[4] | (p[5] << 8));
    }

    unsigned int size = frameHeaderSize(p[0]);
    if (current->length >= size) {
        advance(current, size);
        *headerSize = size;
    }
}

// Delivers the assembled frame.
static void reassembleFrame(uint32_t frameIndex)
{
    if (nalChainHead == NULL) {
        return;
    }

    QUEUED_DECODE_UNIT stackUnit;
    PQUEUED_DECODE_UNIT qdu = isDirectSubmit() ? &stackUnit : malloc(sizeof(*qdu));
    if (qdu == NULL) {
        dropFrameState();
        return;
    }

    PDECODE_UNIT du = &qdu->decodeUnit;
    du->bufferList = &nalChainHead->entry;
    du->fullLength = nalChainDataLength;
    du->frameType = frameType;
    du->frameNumber = (int)frameIndex;
    du->frameHostProcessingLatency = frameHostProcessingLatency;
    du->receiveTimeMs = firstPacketReceiveTime;
    du->presentationTimeMs = firstPacketPresentationTime;
    du->enqueueTimeMs = SkGetMillis();
    du->hdrActive = SkGetCurrentHostDisplayHdrMode();
    du->colorspace = (uint8_t)(du->hdrActive ? STREAM_COLOR_SPACE_BT2020 : StreamConfig.colorSpace);

    if (frameType == DECODE_UNIT_IDR_FRAME) {
        notifyKeyFrameReceived();
    }

    if (isDirectSubmit()) {
        nalChainHead = nalChainTail = NULL;
        nalChainDataLength = 0;
        validateDecodeUnitForPlayback(du);
        SkCompleteVideoFrame(qdu, VideoCallbacks.submitDecodeUnit(du));
    } else {
        const int offered = LbqOfferQueueItem(&decodeUnitQueue, qdu, &qdu->entry);
        if (offered == LBQ_RESULT_INTERRUPTED) {
            // The stream is stopping: the frame goes, with no recovery to ask the host for.
            free(qdu);
            cleanupFrameState();
            return;
        }
        if (offered != LBQ_RESULT_OK) {
            Sklog("Video decode unit queue overflow\n");
            free(qdu);
            storeFlag(&waitingForIdrFrame, true);
            // The unit's buffers are still the frame's chain.
            dropFrameState();
            freeQueuedDecodeUnitList(LbqFlushQueueItems(&decodeUnitQueue));
            SkRequestIdrFrame();
            return;
        }
        nalChainHead = nalChainTail = NULL;
        nalChainDataLength = 0;
    }

    connectionReceivedCompleteFrame(frameIndex);
    consecutiveFrameDrops = 0;
    startFrameNumber = nextFrameNumber;
    frameDelivered = true;
    lastDeliveredFrameNumber = frameIndex;
    deliveredFrameCount++;
}

static void processRtpPayload(PNV_VIDEO_PACKET videoPacket, int length, uint64_t receiveTimeMs,
                              uint32_t presentationTimeMs, bool unconfirmedJump, PLENTRY_INTERNAL* existingEntry)
{
    const uint32_t streamPacketIndex = le32toh(videoPacket->streamPacketIndex) >> 8;
    const uint32_t frameIndex = le32toh(videoPacket->frameIndex);
    const uint8_t flags = videoPacket->flags;
    const uint8_t blockIndex = (videoPacket->multiFecBlocks >> 4) & 0x3;
    const uint8_t lastBlockIndex = (videoPacket->multiFecBlocks >> 6) & 0x3;
    const bool firstPacket = (flags & 0xFC) == VIDEO_FLAG_START_OF_FRAME && blockIndex == 0;
    const bool lastPacket = (flags & VIDEO_FLAG_END_OF_FRAME) && blockIndex == lastBlockIndex;

    BUFFER_DESC current = {(char*)(videoPacket + 1), 0, (unsigned int)(length - (int)sizeof(NV_VIDEO_PACKET))};
    unsigned int headerSize = 0;

    if (isBefore32(frameIndex, nextFrameNumber)) {
        return;
    }
    // A repair starts the packet indexes over with the decoder: a frame the stream did not
    // continue holds them no further.
    if (firstPacket && (packetIndexUnknown || startsDecoderOver(&current))) {
        lastPacketInStream = (streamPacketIndex - 1) & 0xFFFFFF;
        packetIndexUnknown = false;
    }

    if (isBefore24(streamPacketIndex, lastPacketInStream + 1) ||
        (!(flags & VIDEO_FLAG_START_OF_FRAME) && streamPacketIndex != ((lastPacketInStream + 1) & 0xFFFFFF))) {
        Sklog("Depacketizer detected corrupt frame: %d", (int)frameIndex);
        nextFrameNumber = frameIndex + 1;
        dropFrameState();
        requestRecoveryFor(frameIndex);
        return;
    }

    if (firstPacket) {
        if (isBefore32(nextFrameNumber, frameIndex)) {
            if (frameIndex - nextFrameNumber == 1) {
                Sklog("Network dropped 1 frame (frame %d)\n", (int)nextFrameNumber);
            } else {
                Sklog("Network dropped %d frames (frames %d to %d)\n", (int)(frameIndex - nextFrameNumber),
                      (int)nextFrameNumber, (int)(frameIndex - 1));
            }
            nextFrameNumber = frameIndex;
            waitingForNextSuccessfulFrame = true;
            dropFrameState();
        }

        frameType = DECODE_UNIT_P_FRAME;
        frameFromUnconfirmedJump = unconfirmedJump;
        firstPacketReceiveTime = receiveTimeMs;
        if (syntheticPtsBase == 0) {
            syntheticPtsBase = receiveTimeMs;
        }
        if (presentationTimeMs == 0 && frameIndex != 0) {
            firstPacketPresentationTime = (uint32_t)(receiveTimeMs - syntheticPtsBase);
        } else {
            firstPacketPresentationTime = presentationTimeMs;
        }
        lastPacketInStream = streamPacketIndex;
        frameHostProcessingLatency = 0;
        lastPacketPayloadLength = 0;

        if (current.length != 0) {
            parseFrameHeader(&current, frameIndex, &headerSize);
        }

        if (isNalFormat() && current.length != 0) {
            skipToFirstPictureUnit(&current);
        }
    } else {
        lastPacketInStream = streamPacketIndex;
    }

    if (isNalFormat()) {
        if (firstPacket && isIdrParameterSetStart(nalTypeAt(&current))) {
            processAvcHevcRtpPayloadSlow(&current, existingEntry);
        } else {
            if (firstPacket && isPps(nalTypeAt(&current))) {
                skipNalUnit(&current);
            }
            if (current.length != 0) {
                queueFragment(existingEntry, current.data, current.offset, current.length);
            }
        }
    } else {
        if (lastPacket) {
            if (lastPacketPayloadLength <= headerSize) {
                Sklog("Invalid last payload length for header on frame %u: %u <= %u", frameIndex,
                      (unsigned int)lastPacketPayloadLength, headerSize);
                nextFrameNumber = frameIndex + 1;
                dropFrameState();
                requestRecoveryFor(frameIndex);
                return;
            }
            unsigned int cut = lastPacketPayloadLength - headerSize;
            if (cut > current.length) {
                Sklog("Invalid last payload length for packet size on frame %u: %u > %u", frameIndex,
                      cut, current.length);
                nextFrameNumber = frameIndex + 1;
                dropFrameState();
                requestRecoveryFor(frameIndex);
                return;
            }
            current.length = cut;
        }
        if (current.length != 0) {
            queueFragment(existingEntry, current.data, current.offset, current.length);
        }
    }

    if (lastPacket) {
        nextFrameNumber = frameIndex + 1;
        if (loadFlag(&waitingForIdrFrame)) {
            Sklog("Waiting for IDR frame\n");
            // A key frame by a jump not confirmed may have been the one asked for (a frame of one
            // packet cannot show it is no stray's): asked for again, it comes in order.
            if (waitingForNextSuccessfulFrame || (frameFromUnconfirmedJump && frameType == DECODE_UNIT_IDR_FRAME)) {
                SkRequestIdrFrame();
            }
            waitingForNextSuccessfulFrame = false;
            dropFrameState();
        } else if (waitingForRefInvalFrame) {
            Sklog("Waiting for RFI frame\n");
            reportFrameLoss(startFrameNumber, frameIndex);
            waitingForNextSuccessfulFrame = false;
            dropFrameState();
        } else if (loadFlag(&dropStatePending)) {
            if (frameType == DECODE_UNIT_IDR_FRAME && nalChainHead != NULL) {
                storeFlag(&dropStatePending, false);
                reassembleFrame(frameIndex);
            } else {
                dropFrameState();
            }
        } else {
            reassembleFrame(frameIndex);
        }
    }
}

void queueRtpPacket(PRTPV_QUEUE_ENTRY entry)
{
    const uint64_t receiveTimeMs = entry->receiveTimeMs;
    const uint32_t presentationTimeMs = entry->presentationTimeMs;
    const bool unconfirmedJump = entry->unconfirmedJump;
    PRTP_PACKET packet = entry->packet;
    const int length = entry->length;

    // The queue entry is spent: its area now carries the packet's buffer record.
    PLENTRY_INTERNAL existingEntry = (PLENTRY_INTERNAL)entry;
    existingEntry->allocPtr = packet;

    int headerSize = (packet->header & RTP_FLAG_EXTENSION) ? MAX_RTP_HEADER_SIZE : RTP_HEADER_SIZE;
    processRtpPayload((PNV_VIDEO_PACKET)((char*)packet + headerSize), length - headerSize,
                      receiveTimeMs, presentationTimeMs, unconfirmedJump, &existingEntry);

    if (existingEntry != NULL) {
        RtpvFreeBuffer(packet);
    }
}

// ---------------------------------------------------------------------------------------------
// Decoder side

bool getNextQueuedDecodeUnit(PQUEUED_DECODE_UNIT* qdu)
{
    void* data;
    if (LbqWaitForQueueElement(&decodeUnitQueue, &data) != LBQ_RESULT_OK) {
        return false;
    }
    *qdu = data;
    validateDecodeUnitForPlayback(&(*qdu)->decodeUnit);
    return true;
}

void completeQueuedDecodeUnit(PQUEUED_DECODE_UNIT qdu, int drStatus)
{
    SkCompleteVideoFrame(qdu, drStatus);
}

bool SkWaitForNextVideoFrame(VIDEO_FRAME_HANDLE* frameHandle, PDECODE_UNIT* decodeUnit)
{
    PQUEUED_DECODE_UNIT qdu;
    if (!getNextQueuedDecodeUnit(&qdu)) {
        return false;
    }
    *frameHandle = qdu;
    *decodeUnit = &qdu->decodeUnit;
    return true;
}

bool SkPollNextVideoFrame(VIDEO_FRAME_HANDLE* frameHandle, PDECODE_UNIT* decodeUnit)
{
    void* data;
    if (LbqPollQueueElement(&decodeUnitQueue, &data) != LBQ_RESULT_OK) {
        return false;
    }
    PQUEUED_DECODE_UNIT qdu = data;
    validateDecodeUnitForPlayback(&qdu->decodeUnit);
    *frameHandle = qdu;
    *decodeUnit = &qdu->decodeUnit;
    return true;
}

bool SkPeekNextVideoFrame(PDECODE_UNIT* decodeUnit)
{
    void* data;
    if (LbqPeekQueueElement(&decodeUnitQueue, &data) != LBQ_RESULT_OK) {
        return false;
    }
    *decodeUnit = &((PQUEUED_DECODE_UNIT)data)->decodeUnit;
    return true;
}

void SkWakeWaitForVideoFrame(void)
{
    LbqSignalQueueUserWake(&decodeUnitQueue);
}

void SkCompleteVideoFrame(VIDEO_FRAME_HANDLE handle, int drStatus)
{
    PQUEUED_DECODE_UNIT qdu = handle;
    if (drStatus == DECODE_STATUS_NEED_IDR) {
        Sklog("Requesting IDR frame on behalf of DR\n");
        requestDecoderRefresh();
    } else if (drStatus == DECODE_STATUS_OK && qdu->decodeUnit.frameType == DECODE_UNIT_IDR_FRAME) {
        storeFlag(&idrFrameProcessed, true);
    }

    freeBufferChain(qdu->decodeUnit.bufferList);
    qdu->decodeUnit.bufferList = NULL;
    if (!isDirectSubmit()) {
        free(qdu);
    }
}

int SkGetPendingVideoFrames(void)
{
    return LbqGetItemCount(&decodeUnitQueue);
}
