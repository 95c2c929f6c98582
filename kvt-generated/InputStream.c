// Input stream: fixed-layout input packets queued by the Sk*Send* functions and sent, paced,
// merged and encrypted per host generation, by the "InputSend" thread.
#include "ControlStream.h"

#include <time.h>

// Bound of both queues: a full packet queue makes a send return INPUT_QUEUE_FULL, while a full
// free list just means the surplus holder goes back to the heap.
#define INPUT_QUEUE_BOUND 150
#define INPUT_TCP_PORT 35043
// Room of a pooled holder; larger packets (long texts, game-device frames) get their own.
#define PACKET_HOLDER_POOLED_SIZE 72
// One packet per millisecond for a paced source. What callers add during the wait is merged into
// the packet about to go out, so pacing thins the packets without losing movement.
#define INPUT_PACING_INTERVAL_US 1000
#define TEXT_TRANSIT_POLL_MS 10
#define TEXT_SETTLE_MS 50
// Size of the per-gamepad arrays. Controller numbers are reduced modulo this before they index
// anything, so 16 wraps to 0.
#define MAX_GAMEPADS 16
#define MOTION_TYPES 2

/* Packet magics. */
#define MAGIC_REL_MOUSE_MOVE_GEN4 0x06
#define MAGIC_REL_MOUSE_MOVE 0x07
#define MAGIC_ABS_MOUSE_MOVE 0x05
#define MAGIC_UTF8_TEXT 0x17
#define MAGIC_SCROLL_GEN4 0x09
#define MAGIC_SCROLL 0x0A
// The numbers from here on that start with 0x55 go out little-endian like the short ones, so this
// one appears on the wire as 01 00 00 55.
#define MAGIC_HSCROLL 0x55000001
#define MAGIC_TOUCH 0x55000002
#define MAGIC_PEN 0x55000003
#define MAGIC_CONTROLLER_ARRIVAL 0x55000004
#define MAGIC_CONTROLLER_TOUCH 0x55000005
#define MAGIC_CONTROLLER_MOTION 0x55000006
#define MAGIC_CONTROLLER_BATTERY 0x55000007
// The same number as MAGIC_SCROLL, and MAGIC_HAPTICS below repeats MAGIC_MULTI_CONTROLLER_GEN4.
// The pairs don't meet on one host because hostMajor or the full version decides which of them is
// used.
#define MAGIC_CONTROLLER_GEN3 0x0A
#define MAGIC_MULTI_CONTROLLER_GEN4 0x0D
#define MAGIC_MULTI_CONTROLLER 0x0C
#define MAGIC_HAPTICS 0x0D
#define MAGIC_GAME_DEVICE 0x4B565401

/* Channels (honoured by Sunshine hosts). */
#define CHANNEL_HAPTICS 0
#define CHANNEL_KEYBOARD 2
#define CHANNEL_MOUSE 3
#define CHANNEL_PEN 4
#define CHANNEL_TOUCH 5
#define CHANNEL_UTF8 6
// The three bases are added to a slot or gamepad number. With numbers 0 to 15, gamepad channels
// cover 16 to 31 and sensor channels 32 to 47, so the ranges stay apart.
#define CHANNEL_GAME_DEVICE_BASE 8
#define CHANNEL_GAMEPAD_BASE 16
#define CHANNEL_SENSOR_BASE 32

/* What the sender does with a packet. */
enum {
    // Sent exactly as built, without pacing or merging. The other kinds tell inputSendThreadProc
    // to pace, merge, fill in or split the packet before it goes out.
    PACKET_KIND_OTHER = 0,
    PACKET_KIND_GAMEPAD_STATE,
    PACKET_KIND_REL_MOUSE,
    PACKET_KIND_ABS_MOUSE,
    PACKET_KIND_PEN,
    PACKET_KIND_MOTION,
    PACKET_KIND_TEXT,
};

// One queued packet together with its own queue link. Because the link is embedded, queueing needs
// no further allocation, but a holder can sit in just one queue at a time: packetQueue, then the
// free list.
typedef struct _PACKET_HOLDER {
    LINKED_BLOCKING_QUEUE_ENTRY entry;
    uint32_t enetPacketFlags;
    uint8_t channelId;
    int kind;
    int packetLength; /* header included */
    // Bytes available in packet. Exactly PACKET_HOLDER_POOLED_SIZE marks a holder that may return
    // to the free list; holders with their own allocation are larger than that, so the two can't
    // be confused.
    int capacity;
    uint8_t packet[];
} PACKET_HOLDER, *PPACKET_HOLDER;

// Newest reading of one sensor of one gamepad. While pending is set a packet for it is already
// queued, and further readings simply overwrite the values that packet will pick up.
typedef struct _MOTION_SAMPLE {
    float x, y, z;
    bool pending;
} MOTION_SAMPLE;

/* The send functions use the stream's state only while holding this shared; initialisation and
 * destruction hold it exclusively. */
static PLT_LIFETIME_LOCK inputLifetime = PLT_LIFETIME_LOCK_INITIALIZER;
/* Between the end of the start and the beginning of the stop. */
static bool initialized;
// When set, packets are handed over in plain form and the cipher code in sendInputPacket is
// skipped.
static bool inputOnSealedControl;
// Scroll amounts are collected in batchedScrollDelta and released as whole clicks.
static bool batchedScroll;
static bool sunshineHost;
// Selects the magics, the cipher and the transport: up to 4 a TCP socket of its own, above that
// the control stream.
static int hostMajor;
// Open between start and stop on hosts up to major version 4, otherwise INVALID_SOCKET, which is
// also how sendInputPacket chooses its transport.
static SOCKET inputSock = INVALID_SOCKET;
static PLT_THREAD inputSendThread;
static bool inputSendThreadStarted;
static LINKED_BLOCKING_QUEUE packetQueue;
static LINKED_BLOCKING_QUEUE packetHolderFreeList;
static PPLT_CRYPTO_CONTEXT cryptoContext;
// Working copy of the configured IV. The sender overwrites it as it goes on major version 7, so it
// is reloaded at each initialisation.
static unsigned char currentAesIv[16];
// Set between initialisation and destruction, and changed under the exclusive lock. It lets
// destroyInputStream return early when there is nothing to release.
static bool inputStreamReady;

// Guards the batched state below, which calling threads write and the sender thread reads and
// resets. It is not held while a packet is being sent, so a slow connection does not block callers
// here.
static PLT_MUTEX batchedInputMutex;
// Movement not sent yet. The sums are 32 bits wide so that many 16-bit moves can pile up. dirty
// means a packet is queued that will collect them, so at most one needs to wait in the queue.
static struct {
    int32_t deltaX;
    int32_t deltaY;
    bool dirty;
} currentRelativeMouseState;
// Last requested position with its reference size. Newer positions replace older ones, and dirty
// again means that a queued packet will pick up whatever is here when it is sent.
static struct {
    short x, y, width, height;
    bool dirty;
} currentAbsoluteMouseState;
static MOTION_SAMPLE currentGamepadSensorState[MAX_GAMEPADS][MOTION_TYPES];
// Buttons of the latest pen event, kept so that a motion event that also changes a button can be
// sent reliably.
static uint8_t currentPenButtonState;
// Pointer position as a fraction from 0 to 1 of the reference size. Kept as a fraction so that a
// relative move may use a different reference than the position before it.
static float absCurrentPosX;
static float absCurrentPosY;
// Scroll units still short of a whole click; used on batchedScroll hosts alone.
static int batchedScrollDelta;

// Times of the last paced sends, with 0 meaning none yet. Relative and absolute mouse packets
// share one stamp and so share one rate. After initialisation the sender thread alone touches
// them, hence no lock.
static uint64_t lastMousePacketUs;
static uint64_t lastPenPacketUs;
static uint64_t lastGamepadPacketUs[MAX_GAMEPADS];

/* ---- Byte writers; the byte order is part of each name. ---- */

static inline void putBe16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}

static inline void putBe32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)(v >> 24);
    p[1] = (uint8_t)(v >> 16);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
}

static inline void putLe16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}

static inline void putLe32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

// Copies the bits through memcpy, since reading a float through an integer pointer would break the
// aliasing rules. 1.0f has the bits 0x3F800000 and is written as 00 00 80 3F.
static inline void putLeFloat(uint8_t* p, float f)
{
    uint32_t bits;
    memcpy(&bits, &f, sizeof(bits));
    putLe32(p, bits);
}

static inline uint16_t getLe16(const uint8_t* p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}

// Uses the monotonic clock, so setting the system time can't stretch or skip a pacing interval.
static uint64_t monotonicUs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * 1000000u + (uint64_t)ts.tv_nsec / 1000u;
}

static void sleepUs(uint64_t us)
{
    struct timespec ts = { .tv_sec = (time_t)(us / 1000000u), .tv_nsec = (long)(us % 1000000u) * 1000 };
    // nanosleep stores the unslept time back into ts when a signal cuts it short, so the loop
    // continues with the remainder instead of starting over.
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

static inline bool isInitialized(void)
{
    // The acquire pairs with the release store in startInputStream: a thread that sees true also
    // sees the socket and thread state written before it.
    return __atomic_load_n(&initialized, __ATOMIC_ACQUIRE);
}

/* ---- Holders. ---- */

static PPACKET_HOLDER allocatePacketHolder(int packetLength)
{
    PPACKET_HOLDER holder = NULL;
    // Small packets reuse a holder from the free list. An empty list falls through to malloc, so
    // the pool grows on demand; an interrupted list, as after the shutdown in stopInputStream,
    // refuses the packet.
    if (packetLength <= PACKET_HOLDER_POOLED_SIZE) {
        int err = LbqPollQueueElement(&packetHolderFreeList, (void**)&holder);
        if (err == LBQ_RESULT_INTERRUPTED) {
            return NULL;
        }
        if (err != LBQ_RESULT_OK) {
            holder = (PPACKET_HOLDER)malloc(sizeof(PACKET_HOLDER) + PACKET_HOLDER_POOLED_SIZE);
            if (holder == NULL) {
                return NULL;
            }
            holder->capacity = PACKET_HOLDER_POOLED_SIZE;
        }
    }
    else {
        holder = (PPACKET_HOLDER)malloc(sizeof(PACKET_HOLDER) + (size_t)packetLength);
        if (holder == NULL) {
            return NULL;
        }
        holder->capacity = packetLength;
    }
    // A reused holder still contains its previous packet. Clearing it matters because builders
    // leave reserved bytes unwritten, such as bytes 12 and 13 of a scroll packet, and those must
    // go out as zero.
    memset(holder->packet, 0, (size_t)holder->capacity);
    holder->packetLength = packetLength;
    holder->kind = PACKET_KIND_OTHER;
    holder->channelId = 0;
    holder->enetPacketFlags = ENET_PACKET_FLAG_RELIABLE;
    return holder;
}

// Ends the use of a holder by its current owner. Pool-sized holders go back to the free list;
// larger ones, and those the list refuses because it is full or shut down, are freed.
static void freePacketHolder(PPACKET_HOLDER holder)
{
    if (holder->capacity == PACKET_HOLDER_POOLED_SIZE &&
        LbqOfferQueueItem(&packetHolderFreeList, holder, &holder->entry) == LBQ_RESULT_OK) {
        return;
    }
    free(holder);
}

// Allocates a holder and writes the NV_INPUT_HEADER: size (big-endian), magic (little-endian).
static PPACKET_HOLDER newPacket(int kind, uint32_t magic, int packetLength, uint8_t channelId, uint32_t flags)
{
    PPACKET_HOLDER holder = allocatePacketHolder(packetLength);
    if (holder == NULL) {
        return NULL;
    }
    holder->kind = kind;
    holder->channelId = channelId;
    holder->enetPacketFlags = flags;
    // The size field does not count its own four bytes: a 12-byte relative mouse packet carries 8.
    putBe32(holder->packet, (uint32_t)(packetLength - 4));
    putLe32(holder->packet + 4, magic);
    return holder;
}

// Takes ownership of the holder in both outcomes: on success the sender thread will release it, on
// failure it is released here. Callers must not touch it afterwards.
static int queuePacket(PPACKET_HOLDER holder)
{
    int err = LbqOfferQueueItem(&packetQueue, holder, &holder->entry);
    if (err != LBQ_RESULT_OK) {
        Sklog("Input queue reached maximum size limit\n");
        freePacketHolder(holder);
        return err == LBQ_RESULT_FULL ? INPUT_QUEUE_FULL : INPUT_QUEUE_SHUTTING_DOWN;
    }
    return 0;
}

/* ---- Lifecycle. ---- */

int initializeInputStream(void)
{
    // Waits until no send function is inside the stream, so none sees half-initialised queues or
    // state.
    PltEnterExclusive(&inputLifetime);
    memcpy(currentAesIv, StreamConfig.remoteInputAesIv, sizeof(currentAesIv));
    LbqInitializeLinkedBlockingQueue(&packetQueue, INPUT_QUEUE_BOUND);
    LbqInitializeLinkedBlockingQueue(&packetHolderFreeList, INPUT_QUEUE_BOUND);
    cryptoContext = PltCreateCryptoContext();
    hostMajor = AppVersionQuad[VERSION_QUAD_MAJOR];
    sunshineHost = SkVersionIsSunshine(AppVersionQuad);
    inputOnSealedControl = SkVersionUsesEncryptedControl(AppVersionQuad);
    // Hosts other than Sunshine from version 7.1.409 on get whole clicks; the rest receive scroll
    // amounts as they come.
    batchedScroll = !sunshineHost && SkVersionIsAtLeast(AppVersionQuad, 7, 1, 409);
    batchedScrollDelta = 0;
    memset(&currentRelativeMouseState, 0, sizeof(currentRelativeMouseState));
    memset(&currentAbsoluteMouseState, 0, sizeof(currentAbsoluteMouseState));
    memset(currentGamepadSensorState, 0, sizeof(currentGamepadSensorState));
    currentPenButtonState = 0;
    // The pointer is assumed to be in the middle until the first absolute position arrives, so a
    // relative move converted to a position starts from there.
    absCurrentPosX = 0.5f;
    absCurrentPosY = 0.5f;
    lastMousePacketUs = 0;
    lastPenPacketUs = 0;
    memset(lastGamepadPacketUs, 0, sizeof(lastGamepadPacketUs));
    inputSock = INVALID_SOCKET;
    inputSendThreadStarted = false;
    PltCreateMutex(&batchedInputMutex);
    inputStreamReady = true;
    PltLeaveExclusive(&inputLifetime);
    return 0;
}

// Releases what initialisation created. The sender thread must have been stopped and joined
// before, because it uses the queues, the mutex and the cipher without taking the lifetime lock. A
// second call finds inputStreamReady cleared and returns.
void destroyInputStream(void)
{
    PltEnterExclusive(&inputLifetime);
    if (!inputStreamReady) {
        PltLeaveExclusive(&inputLifetime);
        return;
    }
    inputStreamReady = false;
    PltDestroyCryptoContext(cryptoContext);
    cryptoContext = NULL;
    PLINKED_BLOCKING_QUEUE_ENTRY entry = LbqDestroyLinkedBlockingQueue(&packetQueue);
    while (entry != NULL) {
        // The link lives inside the holder that entry->data points to, so the next pointer has to
        // be read before the holder is freed.
        PLINKED_BLOCKING_QUEUE_ENTRY next = entry->flink;
        free(entry->data);
        entry = next;
    }
    entry = LbqDestroyLinkedBlockingQueue(&packetHolderFreeList);
    while (entry != NULL) {
        PLINKED_BLOCKING_QUEUE_ENTRY next = entry->flink;
        free(entry->data);
        entry = next;
    }
    PltDeleteMutex(&batchedInputMutex);
    PltLeaveExclusive(&inputLifetime);
}

/* ---- Wire. ---- */

static bool sendInputPacket(uint8_t* packet, int length, uint8_t channelId, uint32_t flags, bool moreData)
{
    // A false result means the failure has already been reported through connectionTerminated.
    // Callers only need to stop sending and must not report it a second time.
    int err;
    if (inputOnSealedControl) {
        // The control stream seals it.
        err = sendInputPacketOnControlStream(packet, length, channelId, flags, moreData);
        if (err < 0) {
            Sklog("Input: sendInputPacketOnControlStream() failed: %d\n", err);
            ListenerCallbacks.connectionTerminated(err);
            return false;
        }
        return true;
    }

    // Room for the length, the tag and 232 bytes of body. Long texts don't need more, since
    // sendText splits them into packets of at most 12 bytes before they get here.
    uint8_t wire[4 + 16 + PACKET_HOLDER_POOLED_SIZE + 160];
    int wireLength;
    int outLength = 0;
    if (hostMajor == 7) {
        // 4-byte length, 16-byte tag, ciphertext; the IV follows the ciphertext's last block.
        if (length > (int)sizeof(wire) - 20 ||
            !PltEncryptMessage(cryptoContext, ALGORITHM_AES_GCM_128, 0, StreamConfig.remoteInputAesKey, 16,
                               currentAesIv, 16, wire + 4, 16, packet, length, wire + 20, &outLength)) {
            Sklog("Input: Encryption failed: %d\n", -1);
            ListenerCallbacks.connectionTerminated(-1);
            return false;
        }
        // The length covers the tag and the ciphertext but not itself. A 12-byte packet with 12
        // bytes of ciphertext gives 28 here and 32 bytes on the wire.
        putBe32(wire, (uint32_t)(16 + outLength));
        // The copy needs a full 16-byte block of ciphertext behind the tag. With 34 bytes of
        // ciphertext the sum is 50, and the new IV is taken from wire bytes 38 to 53.
        if (16 + outLength >= 32) {
            memcpy(currentAesIv, wire + 20 + outLength - 16, 16);
        }
        wireLength = 20 + outLength;
    }
    else {
        // CBC chained over the whole stream; the pad bytes hold the pad count.
        uint8_t padded[PACKET_HOLDER_POOLED_SIZE + 160];
        // Rounds up to whole 16-byte blocks: 12 becomes 16, 17 becomes 32, and 16 stays 16, so a
        // packet that already fits gets no extra block of padding.
        int paddedLength = (length + 15) & ~15;
        if (paddedLength > (int)sizeof(padded)) {
            Sklog("Input: Encryption failed: %d\n", -1);
            ListenerCallbacks.connectionTerminated(-1);
            return false;
        }
        memcpy(padded, packet, (size_t)length);
        // A 34-byte gamepad packet is padded to 48 with fourteen bytes of value 14. For an exact
        // multiple of 16 the count is zero and nothing is written.
        memset(padded + length, paddedLength - length, (size_t)(paddedLength - length));
        if (!PltEncryptMessage(cryptoContext, ALGORITHM_AES_CBC_128, 0, StreamConfig.remoteInputAesKey, 16,
                               currentAesIv, 16, NULL, 0, padded, paddedLength, wire + 4, &outLength)) {
            Sklog("Input: Encryption failed: %d\n", -1);
            ListenerCallbacks.connectionTerminated(-1);
            return false;
        }
        // On these hosts no tag is sent, so the length is that of the ciphertext alone.
        putBe32(wire, (uint32_t)outLength);
        wireLength = 4 + outLength;
    }

    if (inputSock != INVALID_SOCKET) {
        int sent = 0;
        // A TCP send may accept part of the data, so the loop goes on from where it stopped; a
        // packet cut short would shift the framing of everything after it. MSG_NOSIGNAL turns a
        // closed connection into an error return instead of a SIGPIPE that would end the process.
        while (sent < wireLength) {
            ssize_t n = send(inputSock, wire + sent, (size_t)(wireLength - sent), MSG_NOSIGNAL);
            if (n <= 0) {
                // A signal before any byte was accepted is no failure; the same remainder is sent
                // again.
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                err = LastSocketFail();
                Sklog("Input: send() failed: %d\n", err);
                ListenerCallbacks.connectionTerminated(err);
                return false;
            }
            sent += (int)n;
        }
        return true;
    }

    // Hosts above major version 4 whose control stream is not sealed: the packet encrypted here
    // travels inside a control message.
    err = sendInputPacketOnControlStream(wire, wireLength, channelId, flags, moreData);
    if (err < 0) {
        Sklog("Input: sendInputPacketOnControlStream() failed: %d\n", err);
        ListenerCallbacks.connectionTerminated(err);
        return false;
    }
    return true;
}

static bool sendHolder(PPACKET_HOLDER holder, bool moreData)
{
    return sendInputPacket(holder->packet, holder->packetLength, holder->channelId, holder->enetPacketFlags, moreData);
}

// Keeps the wire rate of one source at one packet per millisecond.
static void paceSource(uint64_t* lastSendUs)
{
    // With the last send at 5,000,000 us and now at 5,000,300, it sleeps 700 us. It flushes first
    // so that input already given to the control stream does not wait out the sleep. The stamp is
    // taken again afterwards, since the sleep may overrun.
    uint64_t now = monotonicUs();
    if (*lastSendUs != 0 && now - *lastSendUs < INPUT_PACING_INTERVAL_US) {
        flushInputOnControlStream();
        sleepUs(INPUT_PACING_INTERVAL_US - (now - *lastSendUs));
    }
    *lastSendUs = monotonicUs();
}

static bool queueHasMore(void)
{
    // A snapshot that becomes the moreData hint. Another packet may arrive right after it, which
    // merely makes the hint conservative.
    return LbqGetItemCount(&packetQueue) > 0;
}

// Folds directly following state packets into this one when the gamepad, the active mask and both
// button fields are equal. A button change ends the merge, so a quick press and release both reach
// the host. So does a packet of another kind or gamepad, which keeps the order between sources.
static void mergeGamepadState(PPACKET_HOLDER holder)
{
    for (;;) {
        PPACKET_HOLDER next;
        if (LbqPeekQueueElement(&packetQueue, (void**)&next) != LBQ_RESULT_OK ||
            next->kind != PACKET_KIND_GAMEPAD_STATE ||
            memcmp(next->packet + 10, holder->packet + 10, 4) != 0 ||  // controller number, active mask
            memcmp(next->packet + 16, holder->packet + 16, 2) != 0 ||  // buttonFlags
            memcmp(next->packet + 30, holder->packet + 30, 2) != 0) {  // buttonFlags2
            return;
        }
        // Takes the element just peeked at: the sender thread is the only consumer of this queue
        // while it runs, so nothing can slip in between.
        if (LbqPollQueueElement(&packetQueue, (void**)&next) != LBQ_RESULT_OK) {
            return;
        }
        // Triggers and sticks of the newer packet win.
        memcpy(holder->packet + 18, next->packet + 18, 10);
        freePacketHolder(next);
    }
}

// Removes as much from the sum as fits into 16 bits and leaves the rest. A sum of 40000 yields
// 32767 and keeps 7233, which the next call returns in full.
static int16_t takeChunk(int32_t* sum)
{
    int32_t chunk = *sum;
    if (chunk < INT16_MIN) {
        chunk = INT16_MIN;
    }
    else if (chunk > INT16_MAX) {
        chunk = INT16_MAX;
    }
    *sum -= chunk;
    return (int16_t)chunk;
}

// Sends the accumulated movement, reusing the one holder for as many packets as the sums need.
// Both axes are cut independently, so one may already be at zero while the other still has chunks
// left.
static bool sendRelativeMouse(PPACKET_HOLDER holder)
{
    for (;;) {
        PltLockMutex(&batchedInputMutex);
        int16_t dx = takeChunk(&currentRelativeMouseState.deltaX);
        int16_t dy = takeChunk(&currentRelativeMouseState.deltaY);
        bool more = currentRelativeMouseState.deltaX != 0 || currentRelativeMouseState.deltaY != 0;
        // Cleared in the same locked section that empties the sums. A move added later then finds
        // dirty unset and queues its own packet; clearing it outside the lock could strand that
        // move.
        if (!more) {
            currentRelativeMouseState.dirty = false;
        }
        PltUnlockMutex(&batchedInputMutex);

        // Opposite moves can cancel out before the packet is sent, for example +5 and -5. There is
        // then nothing to tell the host.
        if (dx == 0 && dy == 0) {
            return true;
        }
        putBe16(holder->packet + 8, (uint16_t)dx);
        putBe16(holder->packet + 10, (uint16_t)dy);
        if (!sendHolder(holder, more)) {
            return false;
        }
        if (!more) {
            return true;
        }
    }
}

// Reads the length from the high bits of the lead byte: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3
// and 0xF0 gives 4. Continuation bytes 0x80 to 0xBF and values from 0xF8 up give -1. The bytes
// that follow are not examined.
static int utf8CodePointLength(uint8_t lead)
{
    if ((lead & 0x80) == 0) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return -1;
}

// Sends one queued text as a series of packets with one code point in each. Invalid text ends the
// series but still returns true, because it is no reason to end the connection; a failed send
// returns false.
static bool sendText(PPACKET_HOLDER holder)
{
    // Text is replayed as key strokes on the host; let earlier input land first.
    flushInputOnControlStream();
    // Polls until the control stream has nothing in transit. The interruption check keeps a stop
    // from waiting here on a host that no longer acknowledges.
    while (isControlDataInTransit() && !PltIsThreadInterrupted(&inputSendThread)) {
        PltSleepMs(TEXT_TRANSIT_POLL_MS);
    }
    PltSleepMsInterruptible(&inputSendThread, TEXT_SETTLE_MS);

    int textLength = holder->packetLength - 8;
    const uint8_t* text = holder->packet + 8;
    // The 8-byte header and the longest code point. The magic is written once, while the size and
    // text bytes are replaced on each round.
    uint8_t packet[8 + 4];
    putLe32(packet + 4, MAGIC_UTF8_TEXT);
    int i = 0;
    while (i < textLength && !PltIsThreadInterrupted(&inputSendThread)) {
        int cpLength = utf8CodePointLength(text[i]);
        if (cpLength < 0) {
            Sklog("Invalid unicode code point starting byte: %02x\n", text[i]);
            // Without a valid lead byte there is no telling where the next code point begins, so
            // the rest of the text is dropped.
            break;
        }
        // A code point cut short at the end of the text is sent with the bytes there are.
        if (cpLength > textLength - i) {
            cpLength = textLength - i;
        }
        // The size counts the 4-byte magic and the text. A two-byte code point gives 6, in a
        // packet of 10 bytes.
        putBe32(packet, (uint32_t)(4 + cpLength));
        memcpy(packet + 8, text + i, (size_t)cpLength);
        i += cpLength;
        if (!sendInputPacket(packet, 8 + cpLength, holder->channelId, holder->enetPacketFlags, i < textLength)) {
            return false;
        }
    }
    return true;
}

// The single consumer of packetQueue. It owns each holder from the moment it is taken off the
// queue until it is released at the end of the round, and leaves when the queue stops delivering
// or a send has failed.
static void inputSendThreadProc(void* context)
{
    for (;;) {
        PPACKET_HOLDER holder;
        if (LbqWaitForQueueElement(&packetQueue, (void**)&holder) != LBQ_RESULT_OK) {
            return;
        }

        bool ok = true;
        switch (holder->kind) {
        case PACKET_KIND_GAMEPAD_STATE: {
            int gamepad = getLe16(holder->packet + 10) % MAX_GAMEPADS;
            paceSource(&lastGamepadPacketUs[gamepad]);
            // Merging comes after the pacing wait, so states that were queued during the sleep are
            // folded in as well.
            mergeGamepadState(holder);
            ok = sendHolder(holder, queueHasMore());
            break;
        }
        case PACKET_KIND_REL_MOUSE:
            // The wait comes before the sums are taken, so movement made during it travels in the
            // same packet.
            paceSource(&lastMousePacketUs);
            ok = sendRelativeMouse(holder);
            break;
        case PACKET_KIND_ABS_MOUSE:
            paceSource(&lastMousePacketUs);
            PltLockMutex(&batchedInputMutex);
            // The holder was queued with these fields empty. Reading the shared state at this
            // point sends the latest position instead of the one that caused the packet.
            putBe16(holder->packet + 8, (uint16_t)currentAbsoluteMouseState.x);
            putBe16(holder->packet + 10, (uint16_t)currentAbsoluteMouseState.y);
            // The highest coordinate of the reference is sent, not its size: a width of 1920 goes
            // out as 1919.
            putBe16(holder->packet + 14, (uint16_t)(currentAbsoluteMouseState.width - 1));
            putBe16(holder->packet + 16, (uint16_t)(currentAbsoluteMouseState.height - 1));
            currentAbsoluteMouseState.dirty = false;
            PltUnlockMutex(&batchedInputMutex);
            ok = sendHolder(holder, queueHasMore());
            break;
        case PACKET_KIND_PEN: {
            uint8_t eventType = holder->packet[8];
            // Only movement is paced and merged. Other pen events, such as contact changes, go out
            // at once and one by one.
            if (eventType == TOUCH_EVENT_MOVE || eventType == TOUCH_EVENT_HOVER) {
                paceSource(&lastPenPacketUs);
                for (;;) {
                    PPACKET_HOLDER next;
                    // The poll is the last operand, so a packet is taken off the queue only once
                    // it has proved to be the same kind of event with the same buttons. A
                    // different packet stays queued for the next round.
                    if (LbqPeekQueueElement(&packetQueue, (void**)&next) != LBQ_RESULT_OK ||
                        next->kind != PACKET_KIND_PEN || next->packet[8] != eventType ||
                        next->packet[10] != holder->packet[10] ||
                        LbqPollQueueElement(&packetQueue, (void**)&next) != LBQ_RESULT_OK) {
                        break;
                    }
                    // Pen packets carry absolute values, so the newer one can replace the older
                    // one whole, and nothing needs to be added up.
                    freePacketHolder(holder);
                    holder = next;
                }
            }
            ok = sendHolder(holder, queueHasMore());
            break;
        }
        case PACKET_KIND_MOTION: {
            int gamepad = holder->packet[8] % MAX_GAMEPADS;
            // Motion types count from one and the table from zero. queueControllerMotionEvent has
            // already rejected other types and uses the same index, so both sides meet at the same
            // sample.
            int type = holder->packet[9] - 1;
            PltLockMutex(&batchedInputMutex);
            MOTION_SAMPLE* sample = &currentGamepadSensorState[gamepad][type];
            putLeFloat(holder->packet + 12, sample->x);
            putLeFloat(holder->packet + 16, sample->y);
            putLeFloat(holder->packet + 20, sample->z);
            // A gyroscope at rest must reach the host, or the game keeps turning.
            bool stop = holder->packet[9] == GAMEPAD_MOTION_GYROSCOPE && sample->x == 0.0f && sample->y == 0.0f &&
                        sample->z == 0.0f;
            // Cleared in the same locked section as the read: a reading stored afterwards queues a
            // new packet instead of relying on this one.
            sample->pending = false;
            PltUnlockMutex(&batchedInputMutex);
            // Ordinary readings go without retransmission, since a late one would be outdated by
            // the next. This replaces the flags given when the packet was queued, because the
            // final values are known only now.
            holder->enetPacketFlags = stop ? ENET_PACKET_FLAG_RELIABLE : 0;
            ok = sendHolder(holder, queueHasMore());
            break;
        }
        case PACKET_KIND_TEXT:
            ok = sendText(holder);
            break;
        default:
            ok = sendHolder(holder, queueHasMore());
            break;
        }

        // Also reached after a failed send, so the holder is released before the thread ends. For
        // a merged pen event this is the last packet taken over.
        freePacketHolder(holder);
        if (!ok) {
            return;
        }
    }
}

// Requires initializeInputStream first. Returns 0 or an error, and on an error leaves neither a
// socket nor a thread behind.
int startInputStream(void)
{
    int err;
    if (hostMajor <= 4) {
        inputSock = connectTcpSocket(&RemoteAddr, AddrLen, INPUT_TCP_PORT, 10);
        if (inputSock == INVALID_SOCKET) {
            return LastSocketFail();
        }
        enableNoDelay(inputSock);
    }

    err = PltCreateThread("InputSend", inputSendThreadProc, NULL, &inputSendThread);
    if (err != 0) {
        if (inputSock != INVALID_SOCKET) {
            closeSocket(inputSock);
            inputSock = INVALID_SOCKET;
        }
        return err;
    }
    inputSendThreadStarted = true;
    // Opens the entry points. It comes after the socket and the thread are in place; until then
    // they return INPUT_ERROR_NOT_STARTED.
    __atomic_store_n(&initialized, true, __ATOMIC_RELEASE);

    if (SkVersionIsAtLeast(AppVersionQuad, 7, 1, 0)) {
        PPACKET_HOLDER holder = newPacket(PACKET_KIND_OTHER, MAGIC_HAPTICS, 10, CHANNEL_HAPTICS, ENET_PACKET_FLAG_RELIABLE);
        // This packet is optional: running out of memory or failing to queue it does not fail the
        // start.
        if (holder != NULL) {
            putLe16(holder->packet + 8, 1);
            queuePacket(holder);
        }
    }
    return 0;
}

// The order matters: refuse new input, wake the sender, join it, and only then close the socket.
// Memory and queues stay until destroyInputStream, because a send function that passed the check
// earlier may still be inside.
int stopInputStream(void)
{
    __atomic_store_n(&initialized, false, __ATOMIC_RELEASE);
    LbqSignalQueueShutdown(&packetHolderFreeList);
    LbqSignalQueueDrain(&packetQueue);
    // A host that stopped reading leaves the sender blocked in send(): shutting the socket down
    // is what releases it.
    if (inputSock != INVALID_SOCKET) {
        shutdownTcpSocket(inputSock);
    }
    if (inputSendThreadStarted) {
        PltJoinThread(&inputSendThread);
        inputSendThreadStarted = false;
    }
    // Closed after the join, since the sender may use the descriptor until then and a closed
    // number could be handed out again for something else. Resetting the handle leaves a second
    // call nothing to close.
    if (inputSock != INVALID_SOCKET) {
        closeSocket(inputSock);
        inputSock = INVALID_SOCKET;
    }
    return 0;
}

/* ---- Building and queueing the packets; the entry points below hold the lifetime lock. ---- */

static int queueMouseMoveEvent(short deltaX, short deltaY)
{
    // No movement needs no packet; this is reported as success.
    if (deltaX == 0 && deltaY == 0) {
        return 0;
    }

    // The deltas are added before dirty is tested, under one lock. The sender therefore either
    // takes them with the queued packet or has cleared dirty, in which case this call queues a new
    // one.
    PltLockMutex(&batchedInputMutex);
    currentRelativeMouseState.deltaX += deltaX;
    currentRelativeMouseState.deltaY += deltaY;
    if (currentRelativeMouseState.dirty) {
        // The queued packet will carry these deltas too.
        PltUnlockMutex(&batchedInputMutex);
        return 0;
    }
    currentRelativeMouseState.dirty = true;
    PltUnlockMutex(&batchedInputMutex);

    // The packet is queued without deltas; sendRelativeMouse fills them in.
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_REL_MOUSE,
                                      hostMajor >= 5 ? MAGIC_REL_MOUSE_MOVE : MAGIC_REL_MOUSE_MOVE_GEN4, 12,
                                      CHANNEL_MOUSE, ENET_PACKET_FLAG_RELIABLE);
    int err = holder != NULL ? queuePacket(holder) : INPUT_ERROR_FAILED;
    if (err != 0) {
        // Takes back this call's own share, so a move reported as failed does not show up later.
        // Resetting dirty lets the next move try again; deltas that other threads added meanwhile
        // stay in the sums and go with it.
        PltLockMutex(&batchedInputMutex);
        currentRelativeMouseState.deltaX -= deltaX;
        currentRelativeMouseState.deltaY -= deltaY;
        currentRelativeMouseState.dirty = false;
        PltUnlockMutex(&batchedInputMutex);
    }
    return err;
}

// Where a coordinate lies across a reference of more than one pixel, clamped to 0..1.
static float normalizedPosition(short value, short reference)
{
    // For a reference of 1920, -5 becomes 0 and 1919 or more becomes 1919, which is divided by
    // 1919 to give exactly 1. Callers skip references of one or less, which would make the divisor
    // zero or negative.
    short clamped = value < 0 ? 0 : (value > reference - 1 ? (short)(reference - 1) : value);
    return (float)clamped / (float)(reference - 1);
}

static int queueMousePositionEvent(short x, short y, short referenceWidth, short referenceHeight)
{

    // Position and reference are stored together under the lock, so the sender can't pair a new
    // coordinate with an old size.
    PltLockMutex(&batchedInputMutex);
    currentAbsoluteMouseState.x = x;
    currentAbsoluteMouseState.y = y;
    currentAbsoluteMouseState.width = referenceWidth;
    currentAbsoluteMouseState.height = referenceHeight;
    if (referenceWidth > 1) {
        absCurrentPosX = normalizedPosition(x, referenceWidth);
    }
    if (referenceHeight > 1) {
        absCurrentPosY = normalizedPosition(y, referenceHeight);
    }
    if (currentAbsoluteMouseState.dirty) {
        PltUnlockMutex(&batchedInputMutex);
        return 0;
    }
    currentAbsoluteMouseState.dirty = true;
    PltUnlockMutex(&batchedInputMutex);

    PPACKET_HOLDER holder = newPacket(PACKET_KIND_ABS_MOUSE, MAGIC_ABS_MOUSE_MOVE, 18, CHANNEL_MOUSE,
                                      ENET_PACKET_FLAG_RELIABLE);
    int err = holder != NULL ? queuePacket(holder) : INPUT_ERROR_FAILED;
    if (err != 0) {
        // Only dirty is reset. The position stays as the latest one known, and the next call can
        // queue a packet again.
        PltLockMutex(&batchedInputMutex);
        currentAbsoluteMouseState.dirty = false;
        PltUnlockMutex(&batchedInputMutex);
    }
    return err;
}

static int queueMouseMoveAsMousePositionEvent(short deltaX, short deltaY, short referenceWidth, short referenceHeight)
{
    // Turns a relative move into a position in the given reference: with a width of 1920, a stored
    // 0.5 and a delta of 10, x is 960 + 10 = 970. The sums are ints, so adding the delta can't
    // overflow a short before the clamping.
    PltLockMutex(&batchedInputMutex);
    int x = deltaX + (int)(referenceWidth * absCurrentPosX);
    int y = deltaY + (int)(referenceHeight * absCurrentPosY);
    // Released here because queueMousePositionEvent locks the same mutex itself.
    PltUnlockMutex(&batchedInputMutex);
    x = x < 0 ? 0 : (x > referenceWidth ? referenceWidth : x);
    y = y < 0 ? 0 : (y > referenceHeight ? referenceHeight : y);
    return queueMousePositionEvent((short)x, (short)y, referenceWidth, referenceHeight);
}

static int queueMouseButtonEvent(char action, int button)
{
    // The action code doubles as the magic and is one higher from major version 5 on: action 8
    // gives 9 there and 8 before. The cast through uint8_t prevents sign extension where char is
    // signed.
    uint32_t magic = (uint32_t)(uint8_t)action + (hostMajor >= 5 ? 1 : 0);
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_OTHER, magic, 9, CHANNEL_MOUSE, ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    holder->packet[8] = (uint8_t)button;
    return queuePacket(holder);
}

static int queueKeyboardEvent2(short keyCode, char keyAction, char modifiers, char flags)
{
    if (!sunshineHost) {
        // GeForce Experience takes the modifier state from the key itself.
        flags = 0;
        // Only the low byte of the key code is compared. 0xA0, 0xA2 and 0xA4 set their modifier
        // bit and 0xA1, 0xA3 and 0xA5 clear it, whatever the caller passed; other codes leave the
        // modifiers as given.
        switch (keyCode & 0xFF) {
        case 0x5B:
        case 0x5C:
            modifiers &= ~KEY_MODIFIER_META;
            break;
        case 0xA0:
            modifiers |= KEY_MODIFIER_SHIFT;
            break;
        case 0xA1:
            modifiers &= ~KEY_MODIFIER_SHIFT;
            break;
        case 0xA2:
            modifiers |= KEY_MODIFIER_CONTROL;
            break;
        case 0xA3:
            modifiers &= ~KEY_MODIFIER_CONTROL;
            break;
        case 0xA4:
            modifiers |= KEY_MODIFIER_ALT;
            break;
        case 0xA5:
            modifiers &= ~KEY_MODIFIER_ALT;
            break;
        default:
            break;
        }
    }
    // The key action is the magic itself. Casting to signed char first makes the widening the same
    // on platforms where plain char is unsigned.
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_OTHER, (uint32_t)(int32_t)(signed char)keyAction, 14,
                                      CHANNEL_KEYBOARD, ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    holder->packet[8] = (uint8_t)flags;
    // The key code begins at the odd offset 9, which the byte writer handles without an aligned
    // access.
    putLe16(holder->packet + 9, (uint16_t)keyCode);
    holder->packet[11] = (uint8_t)modifiers;
    return queuePacket(holder);
}

// Takes no lock of its own, because SkSendKeyboardEvent2 goes through the guarded entry.
int SkSendKeyboardEvent(short keyCode, char keyAction, char modifiers)
{
    return SkSendKeyboardEvent2(keyCode, keyAction, modifiers, 0);
}

static int queueUtf8TextEvent(const char* text, unsigned int length)
{
    // Tested before the pointer, so an empty text succeeds even with a null pointer.
    if (length == 0) {
        return 0;
    }
    if (text == NULL || length > 0xFFFF) {
        return INPUT_ERROR_FAILED;
    }
    // The whole text goes into one holder and is split later by the sender. Up to 64 bytes fit a
    // pooled holder with the header; longer texts get their own allocation. The text is copied, so
    // the caller may release it on return.
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_TEXT, MAGIC_UTF8_TEXT, 8 + (int)length, CHANNEL_UTF8,
                                      ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    memcpy(holder->packet + 8, text, length);
    return queuePacket(holder);
}

static int queueMultiControllerEvent(short controllerNumber, short activeGamepadMask, int buttonFlags,
                               unsigned char leftTrigger, unsigned char rightTrigger, short leftStickX,
                               short leftStickY, short rightStickX, short rightStickY)
{
    // For example 0xFFFF8000 becomes 0x8000. Without this the sign bits would end up in
    // buttonFlags2 as sixteen pressed buttons.
    if (buttonFlags < 0) {
        // A 16-bit button set sign-extended by the caller.
        buttonFlags &= 0xFFFF;
    }
    uint16_t number;
    uint16_t mask = (uint16_t)activeGamepadMask;
    uint16_t buttonFlags2;
    // Sunshine hosts take 16 gamepads and a second button field, others 4 gamepads and a 4-bit
    // mask. Flags of 0x00010010 are split into 0x0010 and, in buttonFlags2, 0x0001. The unsigned
    // cast keeps a negative number from giving a negative remainder.
    if (sunshineHost) {
        number = (uint16_t)((unsigned short)controllerNumber % 16);
        buttonFlags2 = (uint16_t)((unsigned int)buttonFlags >> 16);
    }
    else {
        number = (uint16_t)((unsigned short)controllerNumber % 4);
        mask &= 0xF;
        // These hosts don't get the upper button half, so the MISC button is sent as GUIDE rather
        // than lost.
        if (buttonFlags & GAMEPAD_BUTTON_MISC) {
            buttonFlags = (buttonFlags & ~GAMEPAD_BUTTON_MISC) | GAMEPAD_BUTTON_GUIDE;
        }
        buttonFlags2 = 0;
    }

    PPACKET_HOLDER holder;
    // This layout has no field for the gamepad number or the mask; the number merely selects the
    // channel. It is queued as PACKET_KIND_OTHER, because the merge code reads the offsets of the
    // longer layout below.
    if (hostMajor == 3) {
        holder = newPacket(PACKET_KIND_OTHER, MAGIC_CONTROLLER_GEN3, 28, (uint8_t)(CHANNEL_GAMEPAD_BASE + number),
                           ENET_PACKET_FLAG_RELIABLE);
        if (holder == NULL) {
            return INPUT_ERROR_FAILED;
        }
        uint8_t* p = holder->packet;
        putLe16(p + 8, 0x1400);
        putLe16(p + 10, (uint16_t)buttonFlags);
        p[12] = leftTrigger;
        p[13] = rightTrigger;
        putLe16(p + 14, (uint16_t)leftStickX);
        putLe16(p + 16, (uint16_t)leftStickY);
        putLe16(p + 18, (uint16_t)rightStickX);
        putLe16(p + 20, (uint16_t)rightStickY);
        putLe32(p + 22, 0x9C);
        putLe16(p + 26, 0x55);
        return queuePacket(holder);
    }

    holder = newPacket(PACKET_KIND_GAMEPAD_STATE, hostMajor >= 5 ? MAGIC_MULTI_CONTROLLER : MAGIC_MULTI_CONTROLLER_GEN4,
                       34, (uint8_t)(CHANNEL_GAMEPAD_BASE + number), ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    // mergeGamepadState and inputSendThreadProc read this layout by offset: number and mask at 10
    // to 13, buttons at 16, triggers and sticks at 18 to 27, the second buttons at 30. A change
    // here has to be made there too.
    uint8_t* p = holder->packet;
    putLe16(p + 8, 0x1A);
    putLe16(p + 10, number);
    putLe16(p + 12, mask);
    putLe16(p + 14, 0x14);
    putLe16(p + 16, (uint16_t)buttonFlags);
    p[18] = leftTrigger;
    p[19] = rightTrigger;
    putLe16(p + 20, (uint16_t)leftStickX);
    putLe16(p + 22, (uint16_t)leftStickY);
    putLe16(p + 24, (uint16_t)rightStickX);
    putLe16(p + 26, (uint16_t)rightStickY);
    putLe16(p + 28, 0x9C);
    putLe16(p + 30, buttonFlags2);
    putLe16(p + 32, 0x55);
    return queuePacket(holder);
}

// Single-gamepad form: gamepad 0, with just its bit set in the active mask.
int SkSendControllerEvent(int buttonFlags, unsigned char leftTrigger, unsigned char rightTrigger, short leftStickX,
                          short leftStickY, short rightStickX, short rightStickY)
{
    return SkSendMultiControllerEvent(0, 1, buttonFlags, leftTrigger, rightTrigger, leftStickX, leftStickY,
                                      rightStickX, rightStickY);
}

// Called with batchedInputMutex held when clicks are batched, so neither it nor what it calls may
// lock that mutex. The amount is written twice, and the last two bytes stay zero.
static int queueScrollPacket(short amount)
{
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_OTHER, hostMajor >= 5 ? MAGIC_SCROLL : MAGIC_SCROLL_GEN4, 14,
                                      CHANNEL_MOUSE, ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    putBe16(holder->packet + 8, (uint16_t)amount);
    putBe16(holder->packet + 10, (uint16_t)amount);
    return queuePacket(holder);
}

static int queueHighResScrollEvent(short scrollAmount)
{
    if (scrollAmount == 0) {
        return 0;
    }
    if (!batchedScroll) {
        return queueScrollPacket(scrollAmount);
    }

    // These hosts scroll whole clicks only: hand them over one click at a time.
    int err = 0;
    PltLockMutex(&batchedInputMutex);
    // A change of direction discards the unfinished click, so the new direction responds at once
    // instead of first working off the old remainder.
    if ((scrollAmount > 0) != (batchedScrollDelta > 0) && batchedScrollDelta != 0) {
        batchedScrollDelta = 0;
    }
    batchedScrollDelta += scrollAmount;
    // Two and a half clicks queue two packets and keep the half for later. The loop stops at the
    // first failure; that click is dropped, while what remains is kept. Holding the lock
    // throughout keeps two scrolling threads from mixing their clicks.
    while (err == 0 && (batchedScrollDelta >= SCROLL_UNITS_PER_CLICK || batchedScrollDelta <= -SCROLL_UNITS_PER_CLICK)) {
        short click = batchedScrollDelta > 0 ? SCROLL_UNITS_PER_CLICK : -SCROLL_UNITS_PER_CLICK;
        err = queueScrollPacket(click);
        batchedScrollDelta -= click;
    }
    PltUnlockMutex(&batchedInputMutex);
    return err;
}

int SkSendScrollEvent(signed char scrollClicks)
{
    return SkSendHighResScrollEvent((short)(scrollClicks * SCROLL_UNITS_PER_CLICK));
}

static int queueHighResHScrollEvent(short scrollAmount)
{
    // Checked before the zero test, so an unsupported host is reported even for an amount of zero.
    if (!sunshineHost) {
        return INPUT_ERROR_HOST_UNSUPPORTED;
    }
    if (scrollAmount == 0) {
        return 0;
    }
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_OTHER, MAGIC_HSCROLL, 10, CHANNEL_MOUSE, ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    putBe16(holder->packet + 8, (uint16_t)scrollAmount);
    return queuePacket(holder);
}

int SkSendHScrollEvent(signed char scrollClicks)
{
    return SkSendHighResHScrollEvent((short)(scrollClicks * SCROLL_UNITS_PER_CLICK));
}

static int queueTouchEvent(uint8_t eventType, uint32_t pointerId, float x, float y, float pressureOrDistance,
                     float contactAreaMajor, float contactAreaMinor, uint16_t rotation)
{
    if (!(hostFeatureFlags() & HOST_FEATURE_PEN_TOUCH)) {
        return INPUT_ERROR_HOST_UNSUPPORTED;
    }
    // Movement goes unreliably because the next event makes up for a lost one. A lost contact or
    // release would leave the pointer in the wrong state, so those are sent reliably.
    bool motion = eventType == TOUCH_EVENT_MOVE || eventType == TOUCH_EVENT_HOVER;
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_OTHER, MAGIC_TOUCH, 36, CHANNEL_TOUCH,
                                      motion ? 0 : ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    uint8_t* p = holder->packet;
    p[8] = eventType;
    putLe16(p + 10, rotation);
    putLe32(p + 12, pointerId);
    putLeFloat(p + 16, x);
    putLeFloat(p + 20, y);
    putLeFloat(p + 24, pressureOrDistance);
    putLeFloat(p + 28, contactAreaMajor);
    putLeFloat(p + 32, contactAreaMinor);
    return queuePacket(holder);
}

static int queuePenEvent(uint8_t eventType, uint8_t toolType, uint8_t penButtons, float x, float y,
                   float pressureOrDistance, float contactAreaMajor, float contactAreaMinor, uint16_t rotation,
                   uint8_t tilt)
{
    if (!(hostFeatureFlags() & HOST_FEATURE_PEN_TOUCH)) {
        return INPUT_ERROR_HOST_UNSUPPORTED;
    }
    // Comparing and replacing under one lock makes exactly one of several concurrent events see a
    // given button change.
    PltLockMutex(&batchedInputMutex);
    bool buttonsChanged = penButtons != currentPenButtonState;
    currentPenButtonState = penButtons;
    PltUnlockMutex(&batchedInputMutex);

    bool motion = eventType == TOUCH_EVENT_MOVE || eventType == TOUCH_EVENT_HOVER;
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_PEN, MAGIC_PEN, 36, CHANNEL_PEN,
                                      (!motion || buttonsChanged) ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    // Bytes 11 and 27 are left at zero; they keep the float fields at offsets divisible by four.
    uint8_t* p = holder->packet;
    p[8] = eventType;
    p[9] = toolType;
    p[10] = penButtons;
    putLeFloat(p + 12, x);
    putLeFloat(p + 16, y);
    putLeFloat(p + 20, pressureOrDistance);
    putLe16(p + 24, rotation);
    p[26] = tilt;
    putLeFloat(p + 28, contactAreaMajor);
    putLeFloat(p + 32, contactAreaMinor);
    return queuePacket(holder);
}

static int queueControllerArrivalEvent(uint8_t controllerNumber, uint16_t activeGamepadMask, uint8_t type,
                                 uint32_t supportedButtonFlags, uint16_t capabilities)
{
    uint8_t number = controllerNumber % MAX_GAMEPADS;
    // Only Sunshine hosts are told the type, capabilities and buttons. If that packet can't be
    // queued, the state packet is not sent either, so the host doesn't meet the gamepad without
    // its description.
    if (sunshineHost) {
        PPACKET_HOLDER holder = newPacket(PACKET_KIND_OTHER, MAGIC_CONTROLLER_ARRIVAL, 16,
                                          (uint8_t)(CHANNEL_GAMEPAD_BASE + number), ENET_PACKET_FLAG_RELIABLE);
        if (holder == NULL) {
            return INPUT_ERROR_FAILED;
        }
        holder->packet[8] = number;
        holder->packet[9] = type;
        putLe16(holder->packet + 10, capabilities);
        putLe32(holder->packet + 12, supportedButtonFlags);
        int err = queuePacket(holder);
        if (err != 0) {
            return err;
        }
    }
    // Every host learns of the gamepad from its first state packet.
    return queueMultiControllerEvent(number, (short)activeGamepadMask, 0, 0, 0, 0, 0, 0, 0);
}

static int queueControllerTouchEvent(uint8_t controllerNumber, uint8_t eventType, uint32_t pointerId, float x, float y,
                               float pressure)
{
    // The host's features are looked up on each call, before a holder is allocated.
    if (!(hostFeatureFlags() & HOST_FEATURE_CONTROLLER_TOUCH_MOTION)) {
        return INPUT_ERROR_HOST_UNSUPPORTED;
    }
    uint8_t number = controllerNumber % MAX_GAMEPADS;
    bool motion = eventType == TOUCH_EVENT_MOVE || eventType == TOUCH_EVENT_HOVER;
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_OTHER, MAGIC_CONTROLLER_TOUCH, 28,
                                      (uint8_t)(CHANNEL_GAMEPAD_BASE + number), motion ? 0 : ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    uint8_t* p = holder->packet;
    p[8] = number;
    p[9] = eventType;
    putLe32(p + 12, pointerId);
    putLeFloat(p + 16, x);
    putLeFloat(p + 20, y);
    putLeFloat(p + 24, pressure);
    return queuePacket(holder);
}

static int queueControllerMotionEvent(uint8_t controllerNumber, uint8_t motionType, float x, float y, float z)
{
    // Comes first because the type, less one, indexes the sample table here and again in the
    // sender thread.
    if (motionType != GAMEPAD_MOTION_ACCELEROMETER && motionType != GAMEPAD_MOTION_GYROSCOPE) {
        return INPUT_ERROR_BAD_ARGUMENT;
    }
    if (!(hostFeatureFlags() & HOST_FEATURE_CONTROLLER_TOUCH_MOTION)) {
        return INPUT_ERROR_HOST_UNSUPPORTED;
    }
    uint8_t number = controllerNumber % MAX_GAMEPADS;

    PltLockMutex(&batchedInputMutex);
    MOTION_SAMPLE* sample = &currentGamepadSensorState[number][motionType - 1];
    sample->x = x;
    sample->y = y;
    sample->z = z;
    // The packet already queued will carry this newer reading, so the call has succeeded without
    // queueing another. A fast sensor thus takes up at most one queue place for each gamepad and
    // type.
    if (sample->pending) {
        PltUnlockMutex(&batchedInputMutex);
        return 0;
    }
    sample->pending = true;
    PltUnlockMutex(&batchedInputMutex);

    PPACKET_HOLDER holder = newPacket(PACKET_KIND_MOTION, MAGIC_CONTROLLER_MOTION, 24,
                                      (uint8_t)(CHANNEL_SENSOR_BASE + number), 0);
    int err = INPUT_ERROR_FAILED;
    if (holder != NULL) {
        // Gamepad and type are what the sender uses to find the sample again; the values
        // themselves are written there.
        holder->packet[8] = number;
        holder->packet[9] = motionType;
        err = queuePacket(holder);
    }
    if (err != 0) {
        // Without this reset later readings would wait for a packet that was never queued, and the
        // sensor would fall silent for the rest of the stream.
        PltLockMutex(&batchedInputMutex);
        sample->pending = false;
        PltUnlockMutex(&batchedInputMutex);
    }
    return err;
}

static int queueControllerBatteryEvent(uint8_t controllerNumber, uint8_t batteryState, uint8_t batteryPercentage)
{
    // Battery packets have no feature flag of their own here; being a Sunshine host is the
    // condition.
    if (!sunshineHost) {
        return INPUT_ERROR_HOST_UNSUPPORTED;
    }
    uint8_t number = controllerNumber % MAX_GAMEPADS;
    PPACKET_HOLDER holder = newPacket(PACKET_KIND_OTHER, MAGIC_CONTROLLER_BATTERY, 12,
                                      (uint8_t)(CHANNEL_GAMEPAD_BASE + number), ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    holder->packet[8] = number;
    holder->packet[9] = batteryState;
    holder->packet[10] = batteryPercentage;
    return queuePacket(holder);
}

static int queueGameDevice(const kvt_gd_frame* frame)
{
    // Needs both the sealed control stream and the host's feature flag; lacking either is reported
    // as not started.
    if (!inputOnSealedControl || !(hostFeatureFlags() & HOST_FEATURE_GAME_DEVICE)) {
        return INPUT_ERROR_NOT_STARTED;
    }
    // The frame is validated before its slot byte is used to work out the channel. The null test
    // comes first because the frame is dereferenced in the same expression.
    if (frame == NULL || !kvt_gd_valid(frame->bytes, KVT_GD_FRAME_SIZE)) {
        return INPUT_ERROR_FAILED;
    }
    PPACKET_HOLDER holder =
        newPacket(PACKET_KIND_OTHER, MAGIC_GAME_DEVICE, 8 + KVT_GD_FRAME_SIZE,
                  (uint8_t)(CHANNEL_GAME_DEVICE_BASE + frame->bytes[KVT_GD_OFF_SLOT]), ENET_PACKET_FLAG_RELIABLE);
    if (holder == NULL) {
        return INPUT_ERROR_FAILED;
    }
    // The frame is copied unchanged behind the header, so the caller keeps its own and may reuse
    // it on return.
    memcpy(holder->packet + 8, frame->bytes, KVT_GD_FRAME_SIZE);
    return queuePacket(holder);
}

/* ---- Entry points: callable from any thread at any time. ---- */

// Runs one send while the stream's state cannot be destroyed under it.
#define INPUT_ENTRY(call)                                                                        \
    do {                                                                                         \
        PltEnterShared(&inputLifetime);                                                          \
        int result_ = isInitialized() ? (call) : INPUT_ERROR_NOT_STARTED;                        \
        PltLeaveShared(&inputLifetime);                                                          \
        return result_;                                                                          \
    } while (0)

// INPUT_ENTRY contains the return statement and evaluates the call only once the stream has
// started. 0 means queued or merged into a queued packet, not delivered.
int SkSendMouseMoveEvent(short deltaX, short deltaY)
{
    INPUT_ENTRY(queueMouseMoveEvent(deltaX, deltaY));
}

int SkSendMousePositionEvent(short x, short y, short referenceWidth, short referenceHeight)
{
    INPUT_ENTRY(queueMousePositionEvent(x, y, referenceWidth, referenceHeight));
}

// Both steps, computing the position and queueing it, run under a single hold of the lifetime
// lock, so the stream can't be destroyed between them.
int SkSendMouseMoveAsMousePositionEvent(short deltaX, short deltaY, short referenceWidth, short referenceHeight)
{
    INPUT_ENTRY(queueMouseMoveAsMousePositionEvent(deltaX, deltaY, referenceWidth, referenceHeight));
}

int SkSendMouseButtonEvent(char action, int button)
{
    INPUT_ENTRY(queueMouseButtonEvent(action, button));
}

int SkSendKeyboardEvent2(short keyCode, char keyAction, char modifiers, char flags)
{
    INPUT_ENTRY(queueKeyboardEvent2(keyCode, keyAction, modifiers, flags));
}

int SkSendUtf8TextEvent(const char* text, unsigned int length)
{
    INPUT_ENTRY(queueUtf8TextEvent(text, length));
}

int SkSendMultiControllerEvent(short controllerNumber, short activeGamepadMask, int buttonFlags,
                               unsigned char leftTrigger, unsigned char rightTrigger, short leftStickX,
                               short leftStickY, short rightStickX, short rightStickY)
{
    INPUT_ENTRY(queueMultiControllerEvent(controllerNumber, activeGamepadMask, buttonFlags, leftTrigger, rightTrigger,
                                          leftStickX, leftStickY, rightStickX, rightStickY));
}

int SkSendHighResScrollEvent(short scrollAmount)
{
    INPUT_ENTRY(queueHighResScrollEvent(scrollAmount));
}

int SkSendHighResHScrollEvent(short scrollAmount)
{
    INPUT_ENTRY(queueHighResHScrollEvent(scrollAmount));
}

int SkSendTouchEvent(uint8_t eventType, uint32_t pointerId, float x, float y, float pressureOrDistance,
                     float contactAreaMajor, float contactAreaMinor, uint16_t rotation)
{
    INPUT_ENTRY(queueTouchEvent(eventType, pointerId, x, y, pressureOrDistance, contactAreaMajor, contactAreaMinor,
                                rotation));
}

int SkSendPenEvent(uint8_t eventType, uint8_t toolType, uint8_t penButtons, float x, float y,
                   float pressureOrDistance, float contactAreaMajor, float contactAreaMinor, uint16_t rotation,
                   uint8_t tilt)
{
    INPUT_ENTRY(queuePenEvent(eventType, toolType, penButtons, x, y, pressureOrDistance, contactAreaMajor,
                              contactAreaMinor, rotation, tilt));
}

// May queue two packets. An error can therefore also mean that the arrival went out and the state
// packet after it did not.
int SkSendControllerArrivalEvent(uint8_t controllerNumber, uint16_t activeGamepadMask, uint8_t type,
                                 uint32_t supportedButtonFlags, uint16_t capabilities)
{
    INPUT_ENTRY(
        queueControllerArrivalEvent(controllerNumber, activeGamepadMask, type, supportedButtonFlags, capabilities));
}

int SkSendControllerTouchEvent(uint8_t controllerNumber, uint8_t eventType, uint32_t pointerId, float x, float y,
                               float pressure)
{
    INPUT_ENTRY(queueControllerTouchEvent(controllerNumber, eventType, pointerId, x, y, pressure));
}

int SkSendControllerMotionEvent(uint8_t controllerNumber, uint8_t motionType, float x, float y, float z)
{
    INPUT_ENTRY(queueControllerMotionEvent(controllerNumber, motionType, x, y, z));
}

int SkSendControllerBatteryEvent(uint8_t controllerNumber, uint8_t batteryState, uint8_t batteryPercentage)
{
    INPUT_ENTRY(queueControllerBatteryEvent(controllerNumber, batteryState, batteryPercentage));
}

// Follows the same rule as the other entry points, so before the start a bad frame is reported as
// not started rather than as failed.
int KvtSendGameDevice(const kvt_gd_frame* frame)
{
    INPUT_ENTRY(queueGameDevice(frame));
}
