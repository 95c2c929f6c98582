// Frame-loss feedback over the control stream: loss statistics or pings, frame FEC status,
// key-frame and reference-frame-invalidation requests, and the connection quality windows.
#include "ControlStream.h"

#include "RtpVideoQueue.h"
#include "VideoDepacketizer.h"

// Turns what the video path sees of arriving and missing frames into messages to the host and
// quality callbacks to the listener. The frame hooks update shared counters or queue work, and up
// to three threads send it: one for statistics or pings together with FEC reports, one for
// key-frame requests, one for invalidation ranges. A key-frame request outranks invalidations, so
// it empties their queue. lossStatsInitialize must run before the threads start; at the end come
// lossStatsSignalStop, lossStatsStopThreads and then lossStatsDestroy, because the threads use the
// queues and the event without the lifetime lock.
#define RFI_QUEUE_BOUND 20
// With this many reports waiting, a further one is dropped rather than queued.
#define FEC_STATUS_QUEUE_BOUND 8
#define LOSS_STATS_INTERVAL_MS 50
#define PERIODIC_PING_INTERVAL_MS 100
#define IDR_FALLBACK_FRAME_SPAN 32
#define QUALITY_GRACE_PERIOD_MS 3000
#define QUALITY_WINDOW_MS 3000
// The gap between the good and poor limits is hysteresis: a loss of 10 percent neither raises the
// poor status nor clears it.
#define QUALITY_GOOD_LOSS_PERCENT 5
#define QUALITY_POOR_LOSS_PERCENT 30
#define QUALITY_SUSTAINED_LOSS_PERCENT 15

// The queue entry lives inside the item, so one malloc covers both and freeing the item also frees
// its entry.
typedef struct _QUEUED_FRAME_INVALIDATION_TUPLE {
    uint32_t startFrame;
    uint32_t endFrame;
    LINKED_BLOCKING_QUEUE_ENTRY entry;
} QUEUED_FRAME_INVALIDATION_TUPLE, *PQUEUED_FRAME_INVALIDATION_TUPLE;

typedef struct _QUEUED_FRAME_FEC_STATUS {
    SS_FRAME_FEC_STATUS fecStatus;
    LINKED_BLOCKING_QUEUE_ENTRY entry;
} QUEUED_FRAME_FEC_STATUS, *PQUEUED_FRAME_FEC_STATUS;

/* SkRequestIdrFrame uses the queue and the event only while holding this shared. */
static PLT_LIFETIME_LOCK lossStatsLifetime = PLT_LIFETIME_LOCK_INITIALIZER;
// True from the end of lossStatsInitialize until lossStatsDestroy; the hooks test it before they
// touch a queue or the event.
static bool lossStatsReady;
static bool sawFirstFrame;
// Highest frame index counted so far, also the upper end of the key-frame fallback's range.
static uint32_t lastSeenFrame;
static uint32_t lastGoodFrame;
static uint64_t firstFrameTimeMs;
static uint64_t intervalStartTimeMs;
// Raised for each completed frame, even during the grace period, whereas intervalTotalFrameCount
// grows only after it.
static uint32_t intervalGoodFrameCount;
static uint32_t intervalTotalFrameCount;
// Loss of the last window that counted frames; a window without any leaves it unchanged.
static int lastIntervalLossPercentage;
static int lastConnectionStatusUpdate;

static PLT_EVENT idrFrameRequiredEvent;
static LINKED_BLOCKING_QUEUE invalidReferenceFrameTuples;
static LINKED_BLOCKING_QUEUE frameFecStatusQueue;

static PLT_THREAD lossStatsThread;
static PLT_THREAD requestIdrFrameThread;
static PLT_THREAD invalidateRefFramesThread;
// The started flags record which threads exist, so that stopping interrupts and joins just those.
static bool lossStatsThreadStarted;
static bool requestIdrFrameThreadStarted;
static bool invalidateRefFramesThreadStarted;

// Writes the low byte first whatever the machine's byte order: 1000 (0x3E8) becomes E8 03 00 00.
static inline void putLe32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

static inline void putLe64(uint8_t* p, uint64_t v)
{
    putLe32(p, (uint32_t)v);
    putLe32(p + 4, (uint32_t)(v >> 32));
}

// Frees a detached chain. Each entry sits inside the item that its data points to, so flink has to
// be read before the free.
static void freeQueuedEntries(PLINKED_BLOCKING_QUEUE_ENTRY entry)
{
    while (entry != NULL) {
        PLINKED_BLOCKING_QUEUE_ENTRY next = entry->flink;
        free(entry->data);
        entry = next;
    }
}

// Resets the state of an earlier stream and creates the queues and the event. The ready flag is
// set last, with release order, because some hooks test it without taking the lock and must then
// find the queues set up.
void lossStatsInitialize(void)
{
    PltEnterExclusive(&lossStatsLifetime);
    sawFirstFrame = false;
    lastSeenFrame = 0;
    lastGoodFrame = 0;
    firstFrameTimeMs = 0;
    intervalStartTimeMs = 0;
    intervalGoodFrameCount = 0;
    intervalTotalFrameCount = 0;
    lastIntervalLossPercentage = 0;
    lastConnectionStatusUpdate = CONNECTION_STATUS_GOOD;
    lossStatsThreadStarted = false;
    requestIdrFrameThreadStarted = false;
    invalidateRefFramesThreadStarted = false;

    PltCreateEvent(&idrFrameRequiredEvent);
    LbqInitializeLinkedBlockingQueue(&invalidReferenceFrameTuples, RFI_QUEUE_BOUND);
    LbqInitializeLinkedBlockingQueue(&frameFecStatusQueue, FEC_STATUS_QUEUE_BOUND);
    __atomic_store_n(&lossStatsReady, true, __ATOMIC_RELEASE);
    PltLeaveExclusive(&lossStatsLifetime);
}

// Waits for running SkRequestIdrFrame calls to leave the lock, then frees what is still queued. A
// second call finds the ready flag cleared and does nothing.
void lossStatsDestroy(void)
{
    PltEnterExclusive(&lossStatsLifetime);
    if (__atomic_load_n(&lossStatsReady, __ATOMIC_ACQUIRE)) {
        __atomic_store_n(&lossStatsReady, false, __ATOMIC_RELEASE);
        freeQueuedEntries(LbqDestroyLinkedBlockingQueue(&invalidReferenceFrameTuples));
        freeQueuedEntries(LbqDestroyLinkedBlockingQueue(&frameFecStatusQueue));
        PltCloseEvent(&idrFrameRequiredEvent);
    }
    PltLeaveExclusive(&lossStatsLifetime);
}

bool lossStatsSawVideoFrame(void)
{
    return __atomic_load_n(&sawFirstFrame, __ATOMIC_ACQUIRE);
}

/* ---- Decoder and host capabilities. ---- */

bool isReferenceFrameInvalidationSupportedByDecoder(void)
{
    // The capability bit that counts is the one for the negotiated codec family; an unknown format
    // counts as unsupported.
    int caps = VideoCallbacks.capabilities;
    if (NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_H264) {
        return (caps & CAPABILITY_RFI_H264) != 0;
    }
    if (NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_HEVC) {
        return (caps & CAPABILITY_RFI_HEVC) != 0;
    }
    if (NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_AV1) {
        return (caps & CAPABILITY_RFI_AV1) != 0;
    }
    return false;
}

bool isReferenceFrameInvalidationEnabled(void)
{
    return ReferenceFrameInvalidationSupported && isReferenceFrameInvalidationSupportedByDecoder();
}

/* ---- Frame hooks of the video path. ---- */

static void reportConnectionStatus(int status)
{
    lastConnectionStatusUpdate = status;
    ListenerCallbacks.connectionStatusUpdate(status);
}

// Counts expected frames from the index distance and, once a window has elapsed, compares them
// with the completed ones to decide on a status change. The first frame sets the starting point
// and is not itself counted.
void connectionSawFrame(uint32_t frameIndex)
{
    uint64_t now = PltGetMillis();

    if (!sawFirstFrame) {
        firstFrameTimeMs = now;
        intervalStartTimeMs = now;
        __atomic_store_n(&lastSeenFrame, frameIndex, __ATOMIC_RELEASE);
        // Stored after lastSeenFrame with release order, so a thread that sees the flag set also
        // sees the first index.
        __atomic_store_n(&sawFirstFrame, true, __ATOMIC_RELEASE);
        return;
    }

    // The first seconds of a stream are noisy (encoder start, decoder warm-up).
    if (now - firstFrameTimeMs < QUALITY_GRACE_PERIOD_MS) {
        __atomic_store_n(&lastSeenFrame, frameIndex, __ATOMIC_RELEASE);
        return;
    }

    // Both periods start at the first frame and last 3000 ms, so the first frame after the grace
    // period already closes a window. Its total is 0: no status is derived, and the completed
    // frames gathered so far are discarded.
    if (now - intervalStartTimeMs >= QUALITY_WINDOW_MS) {
        uint32_t total = intervalTotalFrameCount;
        uint32_t good = __atomic_load_n(&intervalGoodFrameCount, __ATOMIC_ACQUIRE);
        if (total > 0) {
            // The division rounds the good share down and so the loss up: 59 of 60 frames give 100
            // - 98 = 2 percent. The good count can reach or pass the total, as the two are counted
            // separately; that is taken as no loss. The 64-bit product cannot overflow.
            int loss = good >= total ? 0 : (int)(100 - (uint64_t)good * 100 / total);
            // Reports changes only. Windows of 20 and 20 percent turn the status poor at the
            // second one, while a single 30 does so at once; after that, 12 keeps it poor and 5
            // brings it back to good.
            if (lastConnectionStatusUpdate == CONNECTION_STATUS_POOR) {
                if (loss <= QUALITY_GOOD_LOSS_PERCENT) {
                    reportConnectionStatus(CONNECTION_STATUS_GOOD);
                }
            }
            else if (loss >= QUALITY_POOR_LOSS_PERCENT ||
                     (loss >= QUALITY_SUSTAINED_LOSS_PERCENT &&
                      lastIntervalLossPercentage >= QUALITY_SUSTAINED_LOSS_PERCENT)) {
                reportConnectionStatus(CONNECTION_STATUS_POOR);
            }
            lastIntervalLossPercentage = loss;
        }
        // The new window starts at this frame's arrival, not at a multiple of the window length,
        // so a pause in the video makes one long window.
        intervalStartTimeMs = now;
        intervalTotalFrameCount = 0;
        __atomic_store_n(&intervalGoodFrameCount, 0, __ATOMIC_RELEASE);
    }

    // The queue went back to a repair frame behind the last one seen: counted already.
    if (isBefore32(frameIndex, lastSeenFrame)) {
        return;
    }
    // Skipped frame indexes count as lost frames.
    intervalTotalFrameCount += frameIndex - lastSeenFrame;
    __atomic_store_n(&lastSeenFrame, frameIndex, __ATOMIC_RELEASE);
}

// Setting the index one below the new start makes the next connectionSawFrame(frameIndex) add
// exactly 1, whatever was seen before.
void connectionStreamRestarted(uint32_t frameIndex)
{
    // The frames the queue had gone on to were no stream's: counting (and the key-frame
    // fallback's range) go on from here, not from them.
    __atomic_store_n(&lastSeenFrame, frameIndex - 1, __ATOMIC_RELEASE);
}

// Supplies the good count of the quality window and the frame number that the loss statistics
// message carries.
void connectionReceivedCompleteFrame(uint32_t frameIndex)
{
    __atomic_fetch_add(&intervalGoodFrameCount, 1, __ATOMIC_ACQ_REL);
    __atomic_store_n(&lastGoodFrame, frameIndex, __ATOMIC_RELEASE);
}

// Takes a copy, so the caller keeps its own structure. The report waits for the statistics
// thread's next round; if the queue refuses it, the copy is freed and the report is lost.
void connectionSendFrameFecStatus(PSS_FRAME_FEC_STATUS fecStatus)
{
    if (!SkVersionIsSunshine(AppVersionQuad) || !__atomic_load_n(&lossStatsReady, __ATOMIC_ACQUIRE)) {
        return;
    }
    PQUEUED_FRAME_FEC_STATUS queued = (PQUEUED_FRAME_FEC_STATUS)malloc(sizeof(*queued));
    if (queued == NULL) {
        return;
    }
    queued->fecStatus = *fecStatus;
    if (LbqOfferQueueItem(&frameFecStatusQueue, queued, &queued->entry) != LBQ_RESULT_OK) {
        free(queued);
    }
}

// Only records the wish and wakes the request thread, so the caller never waits for a send.
// Holding the lock shared lets several callers in at once but keeps lossStatsDestroy out until
// they are done.
void SkRequestIdrFrame(void)
{
    PltEnterShared(&lossStatsLifetime);
    if (__atomic_load_n(&lossStatsReady, __ATOMIC_ACQUIRE)) {
        // A key frame repairs everything; pending invalidations are moot.
        freeQueuedEntries(LbqFlushQueueItems(&invalidReferenceFrameTuples));
        PltSetEvent(&idrFrameRequiredEvent);
    }
    PltLeaveShared(&lossStatsLifetime);
}

// Queues the range for invalidation, or falls back to a key frame when invalidation is disabled,
// memory runs out or the queue is full.
void connectionDetectedFrameLoss(uint32_t startFrame, uint32_t endFrame)
{
    if (!isReferenceFrameInvalidationEnabled() || !__atomic_load_n(&lossStatsReady, __ATOMIC_ACQUIRE)) {
        SkRequestIdrFrame();
        return;
    }
    PQUEUED_FRAME_INVALIDATION_TUPLE tuple = (PQUEUED_FRAME_INVALIDATION_TUPLE)malloc(sizeof(*tuple));
    if (tuple == NULL) {
        SkRequestIdrFrame();
        return;
    }
    tuple->startFrame = startFrame;
    tuple->endFrame = endFrame;
    int err = LbqOfferQueueItem(&invalidReferenceFrameTuples, tuple, &tuple->entry);
    if (err == LBQ_RESULT_FULL) {
        Sklog("RFI range list reached maximum size limit\n");
        free(tuple);
        // This also flushes the ranges already waiting, since the key frame replaces them all.
        SkRequestIdrFrame();
    }
    else if (err != LBQ_RESULT_OK) {
        // Shut down: the stream is stopping.
        free(tuple);
    }
}

/* ---- Threads. ---- */

// error: the failed send's code, taken before anything else could change errno.
static void endStream(int error)
{
    // Sends fail once the host has disconnected. The receive thread reports that end with its
    // own code; errno here would only be left over from an earlier call.
    if (isControlPeerEnding()) {
        Sklog("Loss Stats: the host is disconnecting\n");
        return;
    }
    ListenerCallbacks.connectionTerminated(error);
}

// Runs one of two protocols for its whole life, chosen by the host version: a 32-byte statistics
// message every 50 ms, or a ping every 100 ms preceded by the queued FEC reports on Sunshine
// hosts. A failed send ends the thread.
static void lossStatsThreadFunc(void* context)
{
    if (!SkVersionUsesPeriodicPing(AppVersionQuad)) {
        uint8_t* lossStats = (uint8_t*)malloc(32);
        if (lossStats == NULL) {
            Sklog("Loss Stats: malloc() failed\n");
            ListenerCallbacks.connectionTerminated(-1);
            return;
        }
        while (!PltIsThreadInterrupted(&lossStatsThread)) {
            memset(lossStats, 0, 32);
            putLe32(lossStats + 4, 50);
            putLe32(lossStats + 8, 1000);
            // The frame number is widened to 64 bits and fills bytes 12 to 19; bytes not written
            // here stay zero from the memset.
            putLe64(lossStats + 12, __atomic_load_n(&lastGoodFrame, __ATOMIC_ACQUIRE));
            putLe32(lossStats + 28, 20);
            if (!sendMessageAndForget(controlMessageType(CONTROL_MESSAGE_LOSS_STATS), 32, lossStats, 0, 0, false)) {
                int error = LastSocketFail();
                Sklog("Loss Stats: Transaction failed: %d\n", error);
                endStream(error);
                break;
            }
            // The sleep can be interrupted, so stopping need not wait for the interval to pass.
            PltSleepMsInterruptible(&lossStatsThread, LOSS_STATS_INTERVAL_MS);
        }
        free(lossStats);
        return;
    }

    bool sunshine = SkVersionIsSunshine(AppVersionQuad);
    while (!PltIsThreadInterrupted(&lossStatsThread)) {
        if (sunshine) {
            PQUEUED_FRAME_FEC_STATUS queued;
            while (LbqPollQueueElement(&frameFecStatusQueue, (void**)&queued) == LBQ_RESULT_OK) {
                // Read after the poll has removed this report, so it is true only while others are
                // still waiting behind it.
                bool more = LbqGetItemCount(&frameFecStatusQueue) > 0;
                bool ok = sendMessageAndForget(CONTROL_MESSAGE_FRAME_FEC_STATUS, sizeof(queued->fecStatus),
                                               &queued->fecStatus, 0, ENET_PACKET_FLAG_UNSEQUENCED, more);
                free(queued);
                if (!ok) {
                    int error = LastSocketFail();
                    Sklog("Loss Stats: Sending frame FEC status message failed: %d\n", error);
                    endStream(error);
                    return;
                }
            }
        }

        uint8_t ping[8] = { 4, 0, 0, 0, 0, 0, 0, 0 };
        if (!sendMessageAndForget(CONTROL_MESSAGE_PERIODIC_PING, sizeof(ping), ping, 0, ENET_PACKET_FLAG_RELIABLE,
                                  false)) {
            int error = LastSocketFail();
            Sklog("Loss Stats: Transaction failed: %d\n", error);
            endStream(error);
            return;
        }
        PltSleepMsInterruptible(&lossStatsThread, PERIODIC_PING_INTERVAL_MS);
    }
}

// Packs both frame numbers as 64-bit little-endian values; the last 8 of the 24 bytes stay zero.
static bool sendInvalidation(uint32_t startFrame, uint32_t endFrame)
{
    uint8_t payload[24] = { 0 };
    putLe64(payload, startFrame);
    putLe64(payload + 8, endFrame);
    return sendMessageAndDiscardReply(controlMessageType(CONTROL_MESSAGE_INVALIDATE_REF_FRAMES), sizeof(payload),
                                      payload, 1, ENET_PACKET_FLAG_RELIABLE, false);
}

// Sleeps until a key frame is wanted, then sends one request, in a form that depends on the
// control stream generation.
static void requestIdrFrameFunc(void* context)
{
    while (!PltIsThreadInterrupted(&requestIdrFrameThread)) {
        PltWaitForEvent(&idrFrameRequiredEvent);
        // Cleared before the work starts: requests made up to here merge into one, and one made
        // during the send sets the event again and gets its own round.
        PltClearEvent(&idrFrameRequiredEvent);
        // lossStatsSignalStop sets the same event to wake this thread, so a wake does not prove
        // that a key frame was requested.
        if (isControlStreamStopping()) {
            return;
        }
        // Drops ranges queued between the flush in SkRequestIdrFrame and this wake.
        freeQueuedEntries(LbqFlushQueueItems(&invalidReferenceFrameTuples));

        bool ok;
        int generation = controlStreamGeneration();
        if (generation == CONTROL_GENERATION_3 || generation == CONTROL_GENERATION_4 ||
            generation == CONTROL_GENERATION_7_ENCRYPTED) {
            static const uint8_t request[2] = { 0, 0 };
            ok = sendMessageAndDiscardReply(controlMessageType(CONTROL_MESSAGE_START_A), sizeof(request), request, 1,
                                            ENET_PACKET_FLAG_RELIABLE, false);
        }
        else {
            // Without a key-frame message, invalidating the recent frames makes the host send one.
            uint32_t seen = __atomic_load_n(&lastSeenFrame, __ATOMIC_ACQUIRE);
            // With 100 as the last index the range is 68 to 100; with 20 it is 0 to 20, as the
            // subtraction would otherwise wrap below zero.
            ok = sendInvalidation(seen >= IDR_FALLBACK_FRAME_SPAN ? seen - IDR_FALLBACK_FRAME_SPAN : 0, seen);
        }

        if (ok) {
            Sklog("IDR frame request sent\n");
        }
        else {
            int error = LastSocketFail();
            Sklog("Request IDR Frame: Transaction failed: %d\n", error);
            endStream(error);
        }
    }
}

// Waits for a range, joins it with everything queued behind it and sends one request. Any wait
// result other than an item, such as the shutdown, ends the thread.
static void invalidateRefFramesFunc(void* context)
{
    while (!PltIsThreadInterrupted(&invalidateRefFramesThread)) {
        PQUEUED_FRAME_INVALIDATION_TUPLE tuple;
        if (LbqWaitForQueueElement(&invalidReferenceFrameTuples, (void**)&tuple) != LBQ_RESULT_OK) {
            return;
        }
        uint32_t startFrame = tuple->startFrame;
        uint32_t endFrame = tuple->endFrame;
        free(tuple);
        // One request covers every range that piled up meanwhile.
        while (LbqPollQueueElement(&invalidReferenceFrameTuples, (void**)&tuple) == LBQ_RESULT_OK) {
            // Keeps the first start and takes the latest end: 10-12 followed by 20-22 is sent as
            // 10-22, including the frames between. This relies on ranges being queued in ascending
            // order.
            endFrame = tuple->endFrame;
            free(tuple);
        }

        if (sendInvalidation(startFrame, endFrame)) {
            Sklog("Invalidate reference frame request sent (%d to %d)\n", (int)startFrame, (int)endFrame);
        }
        else {
            int error = LastSocketFail();
            Sklog("Request Invaldiate Reference Frames: Transaction failed: %d\n", error);
            endStream(error);
        }
    }
}

int lossStatsStartStatsThread(void)
{
    int err = PltCreateThread("LossStats", lossStatsThreadFunc, NULL, &lossStatsThread);
    lossStatsThreadStarted = err == 0;
    return err;
}

int lossStatsStartIdrThread(void)
{
    int err = PltCreateThread("ReqIdrFrame", requestIdrFrameFunc, NULL, &requestIdrFrameThread);
    requestIdrFrameThreadStarted = err == 0;
    return err;
}

int lossStatsStartRfiThread(void)
{
    // Without invalidation connectionDetectedFrameLoss queues no ranges, so there is nothing to
    // serve. Returning 0 makes this a success, and the started flag stays false.
    if (!isReferenceFrameInvalidationEnabled()) {
        return 0;
    }
    int err = PltCreateThread("InvRefFrames", invalidateRefFramesFunc, NULL, &invalidateRefFramesThread);
    invalidateRefFramesThreadStarted = err == 0;
    return err;
}

// Wakes the threads blocked on a queue or on the event. The control stream must already count as
// stopping, or the key-frame thread would take the wake for a real request.
void lossStatsSignalStop(void)
{
    LbqSignalQueueShutdown(&invalidReferenceFrameTuples);
    LbqSignalQueueShutdown(&frameFecStatusQueue);
    PltSetEvent(&idrFrameRequiredEvent);
}

// Interrupts every running thread before joining the first, so they wind down side by side rather
// than one after another. The cleared flags make a repeated call do nothing.
void lossStatsStopThreads(void)
{
    if (lossStatsThreadStarted) {
        PltInterruptThread(&lossStatsThread);
    }
    if (requestIdrFrameThreadStarted) {
        PltInterruptThread(&requestIdrFrameThread);
    }
    if (invalidateRefFramesThreadStarted) {
        PltInterruptThread(&invalidateRefFramesThread);
    }
    if (lossStatsThreadStarted) {
        PltJoinThread(&lossStatsThread);
        lossStatsThreadStarted = false;
    }
    if (requestIdrFrameThreadStarted) {
        PltJoinThread(&requestIdrFrameThread);
        requestIdrFrameThreadStarted = false;
    }
    if (invalidateRefFramesThreadStarted) {
        PltJoinThread(&invalidateRefFramesThread);
        invalidateRefFramesThreadStarted = false;
    }
}
