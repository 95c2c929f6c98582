// Control stream: the signalling channel to the host over TCP (generations 3 and 4) or the
// reliable UDP transport, sealed with AES-GCM on the newest hosts.
#include "ControlStream.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/tcp.h>

/* ---- Message tables, by index (see CONTROL_MESSAGE_*). ---- */

#define N CONTROL_MESSAGE_NONE
// These tables are indexed by the CONTROL_MESSAGE_* constants, and N marks a message the
// generation does not have. Senders and dispatchControlMessage look types up in the same table, so
// changing an entry changes both directions at once.
static const uint16_t packetTypesGen3[CONTROL_MESSAGE_COUNT] = {
    0x1407, 0x1410, 0x1404, 0x140C, 0x1417, N, N, N, N, N, N, N, N,
};
static const uint16_t packetTypesGen4[CONTROL_MESSAGE_COUNT] = {
    0x0606, 0x0609, 0x0604, 0x060A, 0x0611, N, N, N, N, N, N, N, N,
};
static const uint16_t packetTypesGen5[CONTROL_MESSAGE_COUNT] = {
    0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0207, N, N, N, N, N, N, N,
};
static const uint16_t packetTypesGen7[CONTROL_MESSAGE_COUNT] = {
    0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0206, 0x010B, 0x0100, 0x010E, N, N, N, N,
};
// The encrypted generation differs from packetTypesGen7 in more than its extra messages: the first
// slot is 0x0302 instead of 0x0305 and the eighth 0x0109 instead of 0x0100. It is also the one
// table whose last four slots are filled.
static const uint16_t packetTypesGen7Enc[CONTROL_MESSAGE_COUNT] = {
    0x0302, 0x0307, 0x0301, 0x0201, 0x0204, 0x0206, 0x010B, 0x0109, 0x010E, 0x5500, 0x5501, 0x5502, 0x5503,
};
#undef N

// Client message payload lengths; -1 where the length varies (input) or the host sends it.
static const short payloadLengthsGen3[CONTROL_MESSAGE_COUNT] = { 2, 16, 24, 32, 64, -1, -1, -1, -1, -1, -1, -1, -1 };
// A caller has to test for -1 before narrowing a length, because cast to uint16_t it becomes
// 65535. startControlStream casts the START_A and START_B entries without such a test, so those
// two must stay non-negative in every table.
static const short payloadLengthsGen4[CONTROL_MESSAGE_COUNT] = { 2, 1, 24, 32, 64, -1, -1, -1, -1, -1, -1, -1, -1 };
static const short payloadLengthsGen5[CONTROL_MESSAGE_COUNT] = { 2, 1, 24, 32, 80, -1, -1, -1, -1, -1, -1, -1, -1 };
static const short payloadLengthsGen7[CONTROL_MESSAGE_COUNT] = { 2, 1, 24, 32, 80, -1, -1, -1, -1, -1, -1, -1, -1 };
static const short payloadLengthsGen7Enc[CONTROL_MESSAGE_COUNT] = { 2, 1, 24, 32, 80, -1, -1, -1, -1, -1, -1, -1, -1 };

// startControlStream takes the length to send from payloadLengths, not from the array, so the two
// must agree: 2 bytes here, 16 for the generation 3 start B and 1 for the later one. A larger
// table entry would make the copy read past the end of the array.
static const uint8_t startAPayload[2] = { 0, 0 };
// Generation 3: four 32-bit little-endian integers 0, 0, 0, 10.
static const uint8_t startBPayloadGen3[16] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0 };
static const uint8_t startBPayload[1] = { 0 };

#define CONTROL_TCP_PORT 47995
#define CONTROL_CHANNEL_COUNT 48
#define CONTROL_CONNECT_TIMEOUT_MS 10000
#define CONTROL_DISCONNECT_LINGER_MS 2000
#define CONTROL_SEND_WAIT_ATTEMPTS 10
#define ASYNC_CALLBACK_QUEUE_BOUND 30
#define GAME_DEVICE_FEEDBACK_QUEUE_BOUND 128
// A disconnect command alone: 4-byte header with sent time, 4-byte command header, 4-byte data.
#define ENET_DISCONNECT_DATAGRAM_LENGTH 12
#define ENET_DISCONNECT_COMMAND 4
// The low four bits of an ENet command byte hold the command and the high bits hold flags, so a
// byte of 0x84 masks to 4 and counts as a disconnect.
#define ENET_COMMAND_MASK 0x0F
#define DISCONNECT_PENDING_WAIT_MS 100
#define DISCONNECT_FINAL_WAIT_MS 1000
#define RECEIVE_WAIT_MAX_MS 100
/* Generations 3 and 4: how long a reply may take, and how often its wait looks at the interrupt
 * flag. */
#define TCP_REPLY_TIMEOUT_MS 10000
#define TCP_REPLY_POLL_MS 100

/* One host message waiting for its callback on "CtrlAsyncCb". */
typedef struct _QUEUED_ASYNC_CALLBACK {
    // A CONTROL_MESSAGE_* index, not the type number from the wire. It decides which union member
    // is valid, and it lets the callback thread work without knowing the generation. HDR messages
    // fill no member at all.
    int typeIndex;
    union {
        // The merging loop in asyncCallbackThreadFunc compares controllerNumber through this
        // member for trigger rumble and LED records too, so the field must keep the same type and
        // first position in all of them.
        struct {
            uint16_t controllerNumber;
            uint16_t lowFreqRumble;
            uint16_t highFreqRumble;
        } rumble;
        struct {
            uint16_t controllerNumber;
            uint16_t leftTriggerMotor;
            uint16_t rightTriggerMotor;
        } rumbleTriggers;
        struct {
            uint16_t controllerNumber;
            uint16_t reportRateHz;
            uint8_t motionType;
        } setMotionEventState;
        struct {
            uint16_t controllerNumber;
            uint8_t r;
            uint8_t g;
            uint8_t b;
        } setControllerLED;
        struct {
            uint16_t controllerNumber;
            uint8_t eventFlags;
            uint8_t typeLeft;
            uint8_t typeRight;
            uint8_t left[10];
            uint8_t right[10];
        } setAdaptiveTriggers;
    } data;
    // The queue node is part of the record, so queueing needs no second allocation, but the record
    // has to stay allocated for as long as it is queued.
    LINKED_BLOCKING_QUEUE_ENTRY entry;
} QUEUED_ASYNC_CALLBACK, *PQUEUED_ASYNC_CALLBACK;

typedef struct _QUEUED_GAME_DEVICE_FRAME {
    kvt_gd_frame frame;
    LINKED_BLOCKING_QUEUE_ENTRY entry;
} QUEUED_GAME_DEVICE_FRAME, *PQUEUED_GAME_DEVICE_FRAME;

// This group is set by initializeControlStream and then read by the sending and receiving code
// without a lock, so it must not change while any of the stream's threads run.
static int controlGeneration;
static const uint16_t* packetTypes;
static const short* payloadLengths;
static bool usesTcp;
static bool encryptedControlStream;
static bool controlInitialized;

/* Public queries use the state only while holding this shared; initialisation and destruction
 * hold it exclusively. */
static PLT_LIFETIME_LOCK controlLifetime = PLT_LIFETIME_LOCK_INITIALIZER;

static SOCKET ctlSock = INVALID_SOCKET;
/* Keeps a message and the reply read for it together on the TCP byte stream. */
static PLT_MUTEX tcpMutex;
// client and peer are published, used and cleared under enetMutex, because ENet itself does no
// locking and both the senders and the receive thread call into it. Code that drops the mutex has
// to check both for NULL again after taking it back.
static ENetHost* client;
static ENetPeer* peer;
static PLT_MUTEX enetMutex;
// Guarded by enetMutex. It restarts at 0 in initializeControlStream, not in startControlStream.
static uint32_t currentEnetSequenceNumber;
// Set by the intercept when a host's disconnect is held back, and from then on it stays set until
// the next initializeControlStream. It is read atomically, since some readers do not hold
// enetMutex.
static bool disconnectPending;
static bool stopping;

// Wakes the receive thread when a sender's service call took in host messages for it.
static int receiveWakeFd = -1;
static PLT_THREAD receiveThread;
static PLT_THREAD asyncCallbackThread;
static bool receiveThreadStarted;
static bool asyncCallbackThreadStarted;

static LINKED_BLOCKING_QUEUE asyncCallbackQueue;
static LINKED_BLOCKING_QUEUE kvtDeviceFeedback;

static PPLT_CRYPTO_CONTEXT encryptionCtx;
static PPLT_CRYPTO_CONTEXT decryptionCtx;

static PLT_MUTEX hdrMutex;
static bool hdrEnabled;
static SS_HDR_METADATA hdrMetadata;

// A field that is only partly present counts as missing: with length 1 and offset 0 the result is
// 0, not the one byte that is there. The handlers rely on this to parse short messages without
// length checks of their own.
static inline uint16_t readLe16(const uint8_t* p, int length, int offset)
{
    // Fields beyond a short message read as 0.
    if (offset + 2 > length) {
        return 0;
    }
    return (uint16_t)(p[offset] | (p[offset + 1] << 8));
}

static inline uint8_t readU8(const uint8_t* p, int length, int offset)
{
    return offset < length ? p[offset] : 0;
}

static inline void writeLe16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}

static inline void writeLe32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

// The acquire load pairs with the release stores in the start and stop paths, so any thread may
// ask without holding a lock.
static inline bool isStopping(void)
{
    return __atomic_load_n(&stopping, __ATOMIC_ACQUIRE);
}

// Gives CONTROL_MESSAGE_NONE before the first initializeControlStream, for an index out of range
// and for a message the current generation lacks. Callers need to check just that one value.
uint16_t controlMessageType(int index)
{
    if (packetTypes == NULL || index < 0 || index >= CONTROL_MESSAGE_COUNT) {
        return CONTROL_MESSAGE_NONE;
    }
    return packetTypes[index];
}

int controlMessagePayloadLength(int index)
{
    if (payloadLengths == NULL || index < 0 || index >= CONTROL_MESSAGE_COUNT) {
        return -1;
    }
    return payloadLengths[index];
}

int controlStreamGeneration(void)
{
    return controlGeneration;
}

bool controlStreamUsesTcp(void)
{
    return usesTcp;
}

bool isControlStreamStopping(void)
{
    return isStopping();
}

bool isControlPeerEnding(void)
{
    if (usesTcp) {
        return false;
    }
    // The flag is looked at before the mutex is taken because the receive thread holds enetMutex
    // while it waits out a pending disconnect, first for 100 ms and then for up to 1000 ms. A
    // caller gets its answer without sitting through that.
    if (__atomic_load_n(&disconnectPending, __ATOMIC_ACQUIRE)) {
        return true;
    }
    PltLockMutex(&enetMutex);
    // Any state other than connected counts as ending, while a peer that is already NULL does not.
    bool ending = peer != NULL && peer->state != ENET_PEER_STATE_CONNECTED;
    PltUnlockMutex(&enetMutex);
    return ending;
}

int controlTerminationCodeForReason(uint32_t reason, bool wideReason, bool sawVideoFrame)
{
    // Short and wide reasons are separate number spaces, so each graceful constant is compared
    // only with a reason of its own width. A short reason can match nothing but the short graceful
    // value.
    if ((!wideReason && reason == HOST_TERMINATION_REASON_SHORT_GRACEFUL) ||
        (wideReason && reason == HOST_TERMINATION_REASON_GRACEFUL)) {
        // A host that ends before any frame arrived did not stream at all.
        return sawVideoFrame ? TERMINATION_GRACEFUL : TERMINATION_HOST_ENDED_EARLY;
    }
    if (wideReason && reason == HOST_TERMINATION_REASON_START_FAILURE) {
        return TERMINATION_HOST_START_FAILURE;
    }
    if (wideReason && reason == HOST_TERMINATION_REASON_ENCODER_FAILURE) {
        return TERMINATION_HOST_ENCODER_FAILURE;
    }
    // Other reasons are passed on bit for bit. A value with its top bit set, for instance
    // 0x80000001, reaches the listener as a negative number, -2147483647.
    return (int)(int32_t)reason;
}

int initializeControlStream(void)
{
    // Held exclusively to the end of the function, so a public query sees either no stream or a
    // complete one and never a half-built set of queues and mutexes.
    PltEnterExclusive(&controlLifetime);
    controlGeneration = SkVersionControlGeneration(AppVersionQuad);
    switch (controlGeneration) {
    case CONTROL_GENERATION_3:
        packetTypes = packetTypesGen3;
        payloadLengths = payloadLengthsGen3;
        break;
    case CONTROL_GENERATION_4:
        packetTypes = packetTypesGen4;
        payloadLengths = payloadLengthsGen4;
        break;
    case CONTROL_GENERATION_5:
        packetTypes = packetTypesGen5;
        payloadLengths = payloadLengthsGen5;
        break;
    case CONTROL_GENERATION_7_ENCRYPTED:
        packetTypes = packetTypesGen7Enc;
        payloadLengths = payloadLengthsGen7Enc;
        break;
    // Any generation without a case of its own is treated as the unencrypted generation 7.
    default:
        packetTypes = packetTypesGen7;
        payloadLengths = payloadLengthsGen7;
        break;
    }
    usesTcp = SkVersionUsesTcpControl(AppVersionQuad);
    encryptedControlStream = controlGeneration == CONTROL_GENERATION_7_ENCRYPTED;

    LbqInitializeLinkedBlockingQueue(&asyncCallbackQueue, ASYNC_CALLBACK_QUEUE_BOUND);
    LbqInitializeLinkedBlockingQueue(&kvtDeviceFeedback, GAME_DEVICE_FEEDBACK_QUEUE_BOUND);
    PltCreateMutex(&enetMutex);
    PltCreateMutex(&tcpMutex);
    PltCreateMutex(&hdrMutex);
    encryptionCtx = PltCreateCryptoContext();
    decryptionCtx = PltCreateCryptoContext();
    lossStatsInitialize();

    ctlSock = INVALID_SOCKET;
    client = NULL;
    peer = NULL;
    // A failed eventfd leaves -1 here and is not fatal: senders then skip the wake-up and the
    // receive thread polls the socket alone, so it finds messages taken in by a sender when its
    // wait runs out, at most 100 ms later.
    receiveWakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    currentEnetSequenceNumber = 0;
    disconnectPending = false;
    __atomic_store_n(&stopping, false, __ATOMIC_RELEASE);
    receiveThreadStarted = false;
    asyncCallbackThreadStarted = false;
    __atomic_store_n(&hdrEnabled, false, __ATOMIC_RELEASE);
    memset(&hdrMetadata, 0, sizeof(hdrMetadata));
    controlInitialized = true;
    PltLeaveExclusive(&controlLifetime);
    return 0;
}

// Releases the queue's remaining records. The node sits inside the memory that entry->data points
// to, so the next link has to be read before the free; afterwards the entry is gone as well.
static void freeQueue(PLINKED_BLOCKING_QUEUE queue)
{
    PLINKED_BLOCKING_QUEUE_ENTRY entry = LbqDestroyLinkedBlockingQueue(queue);
    while (entry != NULL) {
        PLINKED_BLOCKING_QUEUE_ENTRY next = entry->flink;
        free(entry->data);
        entry = next;
    }
}

// Expects the threads to have been joined by stopControlStream or a failed start, because it
// deletes the mutexes and queues they use. A second call finds controlInitialized false and does
// nothing, so nothing is freed twice.
void destroyControlStream(void)
{
    PltEnterExclusive(&controlLifetime);
    if (!controlInitialized) {
        PltLeaveExclusive(&controlLifetime);
        return;
    }
    // Cleared while the lock is exclusive, so queries that get in later return early instead of
    // locking a deleted mutex.
    controlInitialized = false;
    freeQueue(&asyncCallbackQueue);
    freeQueue(&kvtDeviceFeedback);
    lossStatsDestroy();
    PltDestroyCryptoContext(encryptionCtx);
    PltDestroyCryptoContext(decryptionCtx);
    encryptionCtx = NULL;
    decryptionCtx = NULL;
    PltDeleteMutex(&hdrMutex);
    PltDeleteMutex(&tcpMutex);
    PltDeleteMutex(&enetMutex);
    if (receiveWakeFd >= 0) {
        close(receiveWakeFd);
        receiveWakeFd = -1;
    }
    PltLeaveExclusive(&controlLifetime);
}

/* ---- Transport helpers. ---- */

int serviceEnetHost(ENetHost* host, ENetEvent* event, uint32_t timeoutMs)
{
    errno = 0;
    if (timeoutMs == 0) {
        return enet_host_service(host, event, 0);
    }

    uint64_t deadline = PltGetMillis() + timeoutMs;
    for (;;) {
        uint64_t now = PltGetMillis();
        uint64_t remaining = deadline > now ? deadline - now : 0;
        uint32_t slice = remaining > 100 ? 100 : (uint32_t)remaining;
        int ret = enet_host_service(host, event, slice);
        if (ret != 0) {
            return ret;
        }
        // The deadline is tested before the interrupt flag, so a wait that has already run out is
        // reported as a timeout even when the connection was interrupted meanwhile.
        if (PltGetMillis() >= deadline) {
            return 0;
        }
        if (isConnectionInterrupted()) {
            Sklog("ENet wait interrupted\n");
            errno = EINTR;
            return -1;
        }
    }
}

// Returns 0 when the host acknowledges the disconnect or the peer was not connected to begin with,
// and -1 on a timeout or error. It does not look at the interrupt flag, so lingerTimeoutMs alone
// limits it. stopControlStream calls it with enetMutex held, once no other thread needs the host.
int gracefullyDisconnectEnetPeer(ENetHost* host, ENetPeer* target, uint32_t lingerTimeoutMs)
{
    if (target->state != ENET_PEER_STATE_CONNECTED) {
        Sklog("ENet peer is already disconnected\n");
        enet_peer_disconnect_now(target, 0);
        return 0;
    }

    // The "later" form lets packets already queued go out before the disconnect, where
    // enet_peer_disconnect_now would drop them.
    enet_peer_disconnect_later(target, 0);

    // The linger bounds the whole wait: a host that keeps sending must not hold the stop up.
    uint64_t deadline = PltGetMillis() + lingerTimeoutMs;
    for (;;) {
        uint64_t now = PltGetMillis();
        uint32_t remaining = deadline > now ? (uint32_t)(deadline - now) : 0;
        ENetEvent event;
        // With no time left the call is skipped and counts as a timeout. Each event leads to a new
        // calculation of the remaining time, so incoming traffic cannot stretch the wait.
        int err = remaining > 0 ? enet_host_service(host, &event, remaining) : 0;
        if (err > 0) {
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                Sklog("ENet peer acknowledged disconnection\n");
                return 0;
            }
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // A received packet belongs to whoever serviced the host, so even a message nobody
                // wants any more has to be destroyed here.
                enet_packet_destroy(event.packet);
            }
            continue;
        }
        if (err == 0) {
            Sklog("Timed out waiting for ENet peer to acknowledge disconnection\n");
        }
        else {
            Sklog("Failed to receive ENet peer disconnection acknowledgement: %d\n", LastSocketFail());
        }
        return -1;
    }
}

/* ---- Sending. ---- */

static void ENET_CALLBACK onPacketFreed(ENetPacket* packet)
{
    // ENet calls this from whichever thread happens to service the host. That thread holds
    // enetMutex, and the sender reads its flag under the same mutex, so a plain bool is enough.
    bool* freed = (bool*)packet->userData;
    if (freed != NULL) {
        *freed = true;
    }
}

// Tells whether ENet has put the packet on the wire and now waits for the acknowledgement. A
// message split into fragments has several commands for one packet, so the first fragment sent is
// enough for true. Call it with enetMutex held and before the packet is freed.
static bool isPacketSentWaitingAck(ENetPeer* target, ENetPacket* packet)
{
    for (ENetListIterator it = enet_list_begin(&target->sentReliableCommands);
         it != enet_list_end(&target->sentReliableCommands); it = enet_list_next(it)) {
        // The cast works because the list node is the first member of an ENet command.
        ENetOutgoingCommand* command = (ENetOutgoingCommand*)it;
        if (command->packet == packet) {
            return true;
        }
    }
    return false;
}

// Both ends must build the same bytes or decryption fails. With control encryption negotiated,
// sequence 0x01020304 sent by the client gives 04 03 02 01, six zero bytes, then 'C' 'C', 12 bytes
// in all; the host's messages have 'H' in the first of those two letters. Otherwise the IV is 16
// bytes, with the low byte of the sequence in front and zeros behind it.
static void buildControlIv(uint32_t seq, bool fromHost, unsigned char iv[16], int* ivLength)
{
    memset(iv, 0, 16);
    if (EncryptionFeaturesEnabled & HOST_ENCRYPTION_CONTROL) {
        writeLe32(iv, seq);
        iv[10] = fromHost ? 'H' : 'C';
        iv[11] = 'C';
        *ivLength = 12;
    }
    else {
        iv[0] = (unsigned char)seq;
        *ivLength = 16;
    }
}

// Sends one message over ENet, sealed when the generation asks for it. The mutex is held from the
// check of client and peer until the packet is queued, so messages enter ENet in the order of
// their sequence numbers. The result says whether ENet took the message and could be serviced, not
// whether the host received it.
static bool sendMessageEnet(uint16_t type, uint16_t payloadLength, const void* payload, uint8_t channelId,
                            uint32_t flags, bool moreData)
{
    if (!SkVersionIsSunshine(AppVersionQuad)) {
        // GeForce Experience expects everything reliable on one channel.
        flags = ENET_PACKET_FLAG_RELIABLE;
        channelId = 0;
    }
    // Keeps the message within the fixed plain buffer below, which has room for 4 header bytes and
    // CONTROL_MAX_SEALED_PAYLOAD.
    if (encryptedControlStream && payloadLength > CONTROL_MAX_SEALED_PAYLOAD) {
        Sklog("Failed to encrypt control stream message\n");
        return false;
    }

    PltLockMutex(&enetMutex);
    if (client == NULL || peer == NULL) {
        PltUnlockMutex(&enetMutex);
        return false;
    }
    // A peer may have fewer channels than were asked for; enet_peer_send refuses a channel number
    // outside its count, so such messages share channel 0.
    if (channelId >= peer->channelCount) {
        channelId = 0;
    }

    ENetPacket* packet;
    if (encryptedControlStream) {
        packet = enet_packet_create(NULL, (size_t)payloadLength + CONTROL_SEALED_OVERHEAD, flags);
        if (packet == NULL) {
            PltUnlockMutex(&enetMutex);
            return false;
        }
        unsigned char plain[4 + CONTROL_MAX_SEALED_PAYLOAD];
        writeLe16(plain, type);
        writeLe16(plain + 2, payloadLength);
        if (payloadLength > 0) {
            memcpy(plain + 4, payload, payloadLength);
        }
        // Taken and advanced under enetMutex, so two senders never seal with the same number. A
        // number is used up even when the encryption then fails.
        uint32_t seq = currentEnetSequenceNumber++;
        // Sealed layout: marker 0x0001 at 0, length at 2, sequence at 4, the 16-byte tag at 8 and
        // the ciphertext from 24. The ciphertext covers the inner type and length too, so it is 4
        // bytes longer than the payload. openSealedPacket reads the same layout from the host.
        uint8_t* out = packet->data;
        writeLe16(out, 0x0001);
        writeLe16(out + 2, (uint16_t)(payloadLength + CONTROL_SEALED_OVERHEAD - 4));
        writeLe32(out + 4, seq);
        unsigned char iv[16];
        int ivLength;
        buildControlIv(seq, false, iv, &ivLength);
        int outLength = 0;
        if (!PltEncryptMessage(encryptionCtx, ALGORITHM_AES_GCM_128, 0, StreamConfig.remoteInputAesKey, 16, iv,
                               ivLength, out + 8, 16, plain, 4 + payloadLength, out + 24, &outLength)) {
            Sklog("Failed to encrypt control stream message\n");
            enet_packet_destroy(packet);
            PltUnlockMutex(&enetMutex);
            return false;
        }
    }
    else {
        packet = enet_packet_create(NULL, (size_t)payloadLength + 2, flags);
        if (packet == NULL) {
            PltUnlockMutex(&enetMutex);
            return false;
        }
        writeLe16(packet->data, type);
        if (payloadLength > 0) {
            memcpy(packet->data + 2, payload, payloadLength);
        }
    }

    // Tells the loop below that ENet has released the packet. From then on the packet pointer must
    // not be used, which is why the flag is tested before each use of it.
    bool freed = false;
    packet->userData = &freed;
    packet->freeCallback = onPacketFreed;

    if (enet_peer_send(peer, channelId, packet) < 0) {
        // When enet_peer_send refuses a packet, ownership stays with the caller. The callback is
        // removed first because the flag no longer matters to anyone.
        packet->freeCallback = NULL;
        enet_packet_destroy(packet);
        PltUnlockMutex(&enetMutex);
        return false;
    }

    bool ok = true;
    // With moreData the packet just stays in ENet's queue, so a burst can share datagrams. It goes
    // out with the next send without moreData, with flushInputOnControlStream or when the receive
    // thread services the host.
    if (!moreData) {
        if (enet_host_service(client, NULL, 0) < 0) {
            Sklog("Failed to send ENet control packet\n");
            ok = false;
        }
        else if (flags & ENET_PACKET_FLAG_RELIABLE) {
            // Wait until the packet is on the wire (not for its acknowledgement), so an urgent
            // request does not sit behind a congested link unnoticed.
            int attempts = 0;
            while (!freed && peer != NULL && peer->state == ENET_PEER_STATE_CONNECTED &&
                   !isPacketSentWaitingAck(peer, packet) && attempts < CONTROL_SEND_WAIT_ATTEMPTS) {
                // The mutex is dropped while sleeping so that the receive thread and other senders
                // can go on. During that time the stream may end, hence the new test of client and
                // peer.
                PltUnlockMutex(&enetMutex);
                PltSleepMs(1);
                PltLockMutex(&enetMutex);
                if (client == NULL || peer == NULL) {
                    break;
                }
                if (enet_host_service(client, NULL, 0) < 0) {
                    Sklog("Failed to send ENet control packet\n");
                    ok = false;
                    break;
                }
                attempts++;
            }
            // Reaching the limit is only logged. The message is still queued for reliable
            // delivery, so the call reports success.
            if (ok && attempts >= CONTROL_SEND_WAIT_ATTEMPTS && !freed && peer != NULL &&
                !isPacketSentWaitingAck(peer, packet)) {
                Sklog("Control message took over 10 ms to send (net latency: %u ms | packet loss: %f%%)\n",
                      peer->roundTripTime, peer->packetLoss / (double)ENET_PEER_PACKET_LOSS_SCALE * 100.0);
            }
        }
    }

    // The packet may outlive this call; it must not point at this stack frame afterwards.
    if (!freed) {
        packet->freeCallback = NULL;
        packet->userData = NULL;
    }
    // Servicing the host above may have read incoming data as well. Those messages now wait in
    // ENet's dispatch queue and not in the socket, where the receive thread's poll would see them,
    // so without the wake-up they would lie there until its wait ends.
    bool wakeReceiver = client != NULL && !enet_list_empty(&client->dispatchQueue);
    PltUnlockMutex(&enetMutex);
    if (wakeReceiver && receiveWakeFd >= 0) {
        uint64_t one = 1;
        (void)!write(receiveWakeFd, &one, sizeof(one));
    }
    return ok;
}

static bool sendAll(SOCKET s, const uint8_t* data, int length)
{
    int sent = 0;
    while (sent < length) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return, where the
        // default SIGPIPE would end the process. send may also take just part of the data, so the
        // loop carries on from what was accepted.
        ssize_t n = send(s, data + sent, (size_t)(length - sent), MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) {
                continue;
            }
            return false;
        }
        sent += (int)n;
    }
    return true;
}

// Reads exactly length bytes before the deadline; false with errno set (ETIMEDOUT, EINTR when
// the connection is interrupted, or the socket's error).
static bool recvAllBefore(SOCKET s, uint8_t* data, int length, uint64_t deadline)
{
    int got = 0;
    while (got < length) {
        if (isConnectionInterrupted()) {
            errno = EINTR;
            return false;
        }
        uint64_t now = PltGetMillis();
        if (now >= deadline) {
            errno = ETIMEDOUT;
            return false;
        }
        // The wait is split into polls of at most 100 ms, which limits how long an interrupt goes
        // unnoticed even though the whole reply may take 10 seconds.
        uint64_t remaining = deadline - now;
        struct pollfd pfd = { .fd = s, .events = POLLIN };
        int ready = pollSockets(&pfd, 1, remaining < TCP_REPLY_POLL_MS ? (int)remaining : TCP_REPLY_POLL_MS);
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        // Nothing has arrived yet, or a signal cut the poll short. Going round again checks the
        // interrupt flag and the deadline before the next wait.
        if (ready <= 0) {
            continue;
        }
        ssize_t n = recv(s, data + got, (size_t)(length - got), 0);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n == 0) {
                // recv returning 0 means the host closed the connection, and errno is not set for
                // that, so an error is supplied for the caller to report.
                errno = ECONNRESET;
            }
            return false;
        }
        got += (int)n;
    }
    return true;
}

// Reads and throws away the reply to the message just sent: a 4-byte header and its payload.
static bool discardReplyTcp(void)
{
    // One deadline covers header and payload together, so a host that trickles out its reply
    // cannot extend the wait with every chunk.
    uint64_t deadline = PltGetMillis() + TCP_REPLY_TIMEOUT_MS;
    uint8_t header[4];
    if (!recvAllBefore(ctlSock, header, sizeof(header), deadline)) {
        return false;
    }
    // The length is little-endian and leaves out the 4 header bytes. The payload has to be
    // consumed to its last byte, or the next reply would be read from the middle of this one; 600
    // bytes are taken as 256, 256 and 88.
    int replyLength = header[2] | (header[3] << 8);
    uint8_t discard[256];
    while (replyLength > 0) {
        int chunk = replyLength > (int)sizeof(discard) ? (int)sizeof(discard) : replyLength;
        if (!recvAllBefore(ctlSock, discard, chunk, deadline)) {
            return false;
        }
        replyLength -= chunk;
    }
    return true;
}

// One message on the TCP stream, with its reply read when asked; several threads send, so the
// message and its reply stay together under the lock.
static bool transactMessageTcp(uint16_t type, uint16_t payloadLength, const void* payload, bool readReply)
{
    // Payloads of up to 256 bytes are built on the stack and larger ones on the heap. The
    // comparison with buffer at the end decides whether there is anything to free.
    uint8_t buffer[4 + 256];
    uint8_t* message = buffer;
    size_t total = 4 + (size_t)payloadLength;
    if (total > sizeof(buffer)) {
        message = (uint8_t*)malloc(total);
        if (message == NULL) {
            return false;
        }
    }
    writeLe16(message, type);
    writeLe16(message + 2, payloadLength);
    if (payloadLength > 0) {
        memcpy(message + 4, payload, payloadLength);
    }

    // When a reply is wanted the lock stays held until it has been read, so other senders may wait
    // here for as long as TCP_REPLY_TIMEOUT_MS.
    PltLockMutex(&tcpMutex);
    bool ok = ctlSock != INVALID_SOCKET && sendAll(ctlSock, message, (int)total);
    if (ok && readReply) {
        ok = discardReplyTcp();
    }
    PltUnlockMutex(&tcpMutex);

    if (message != buffer) {
        free(message);
    }
    return ok;
}

bool sendMessageAndForget(uint16_t type, uint16_t payloadLength, const void* payload, uint8_t channelId,
                          uint32_t flags, bool moreData)
{
    if (usesTcp) {
        return transactMessageTcp(type, payloadLength, payload, false);
    }
    return sendMessageEnet(type, payloadLength, payload, channelId, flags, moreData);
}

// Waits for a reply only on TCP. On ENet it acts just like sendMessageAndForget, since whatever
// the host answers arrives at the receive thread, where dispatchControlMessage ignores types it
// does not handle.
bool sendMessageAndDiscardReply(uint16_t type, uint16_t payloadLength, const void* payload, uint8_t channelId,
                                uint32_t flags, bool moreData)
{
    if (usesTcp) {
        return transactMessageTcp(type, payloadLength, payload, true);
    }
    return sendMessageEnet(type, payloadLength, payload, channelId, flags, moreData);
}

// Returns 0 when the message was handed over and -1 when the generation has no input message, the
// length does not fit the 16-bit field or the send failed.
int sendInputPacketOnControlStream(unsigned char* data, int length, uint8_t channelId, uint32_t flags, bool moreData)
{
    uint16_t type = controlMessageType(CONTROL_MESSAGE_INPUT_DATA);
    if (type == CONTROL_MESSAGE_NONE || length < 0 || length > 0xFFFF) {
        return -1;
    }
    return sendMessageAndForget(type, (uint16_t)length, data, channelId, flags, moreData) ? 0 : -1;
}

void flushInputOnControlStream(void)
{
    // On TCP each message was written to the socket by the call that sent it, so there is nothing
    // held back to flush.
    if (usesTcp) {
        return;
    }
    PltLockMutex(&enetMutex);
    if (client != NULL) {
        enet_host_flush(client);
    }
    PltUnlockMutex(&enetMutex);
}

bool isControlDataInTransit(void)
{
    bool inTransit = false;
    if (usesTcp || !controlInitialized) {
        return false;
    }
    PltLockMutex(&enetMutex);
    if (peer != NULL && peer->state == ENET_PEER_STATE_CONNECTED) {
        // Covers reliable data still waiting to be sent as well as data sent but not acknowledged.
        // Unreliable packets do not count.
        inTransit = !enet_list_empty(&peer->sentReliableCommands) || !enet_list_empty(&peer->outgoingReliableCommands);
    }
    PltUnlockMutex(&enetMutex);
    return inTransit;
}

/* ---- Receiving. ---- */

static int ENET_CALLBACK ignoreDisconnectIntercept(ENetHost* host, ENetEvent* event)
{
    // Hold a host's disconnect back so that messages sent just before it (the termination
    // reason) are handled first.
    if (host->receivedDataLength == ENET_DISCONNECT_DATAGRAM_LENGTH &&
        (host->receivedData[4] & ENET_COMMAND_MASK) == ENET_DISCONNECT_COMMAND) {
        // Returning 1 tells ENet the datagram has been dealt with, so the disconnect neither
        // changes the peer's state nor gets acknowledged. event is NULL when a sender is servicing
        // the host; otherwise its type is set to none so that no event is reported for it.
        Sklog("ENet disconnect event pending\n");
        __atomic_store_n(&disconnectPending, true, __ATOMIC_RELEASE);
        if (event != NULL) {
            event->type = ENET_EVENT_TYPE_NONE;
        }
        return 1;
    }
    return 0;
}

// Takes ownership of the record: the callback thread frees it after delivery, or it is freed here
// when the queue does not accept it. The caller must not touch it afterwards.
static void queueAsyncCallback(PQUEUED_ASYNC_CALLBACK callback)
{
    int err = LbqOfferQueueItem(&asyncCallbackQueue, callback, &callback->entry);
    if (err != LBQ_RESULT_OK) {
        Sklog("Failed to queue async callback: %d\n", err);
        free(callback);
    }
}

// The record is zeroed, so fields a handler leaves alone read as 0. NULL means no memory, in which
// case the handlers drop the message and the stream goes on.
static PQUEUED_ASYNC_CALLBACK newAsyncCallback(int typeIndex)
{
    PQUEUED_ASYNC_CALLBACK callback = (PQUEUED_ASYNC_CALLBACK)calloc(1, sizeof(*callback));
    if (callback != NULL) {
        callback->typeIndex = typeIndex;
    }
    return callback;
}

static void handleGameDeviceFeedback(const uint8_t* payload, int length)
{
    // The frame counts only if the host announced the feature, the size is exact and kvt_gd_valid
    // accepts the bytes. Anything else is dropped without a log line. Accepted frames skip the
    // callback thread and wait for KvtPollGameDevice.
    if (!(hostFeatureFlags() & HOST_FEATURE_GAME_DEVICE) || length != KVT_GD_FRAME_SIZE ||
        !kvt_gd_valid(payload, (size_t)length)) {
        return;
    }
    PQUEUED_GAME_DEVICE_FRAME queued = (PQUEUED_GAME_DEVICE_FRAME)malloc(sizeof(*queued));
    if (queued == NULL) {
        return;
    }
    memcpy(queued->frame.bytes, payload, KVT_GD_FRAME_SIZE);
    if (LbqOfferQueueItem(&kvtDeviceFeedback, queued, &queued->entry) != LBQ_RESULT_OK) {
        free(queued);
    }
}

static void handleHdrMode(const uint8_t* payload, int length)
{
    // The flag and its metadata change together under the mutex, so SkGetHdrMetadata cannot pair a
    // new flag with old values. The flag is stored atomically as well because
    // SkGetCurrentHostDisplayHdrMode reads it without the mutex.
    PltLockMutex(&hdrMutex);
    __atomic_store_n(&hdrEnabled, readU8(payload, length, 0) != 0, __ATOMIC_RELEASE);
    if (SkVersionIsSunshine(AppVersionQuad)) {
        memset(&hdrMetadata, 0, sizeof(hdrMetadata));
        // Byte 0 is the on/off flag. The primaries then take bytes 1 to 12, the white point 13 to
        // 16 and the five light levels 17 to 26, so a full message is 27 bytes. A shorter one
        // leaves the missing fields at 0.
        int o = 1;
        for (int i = 0; i < 3; i++) {
            hdrMetadata.displayPrimaries[i].x = readLe16(payload, length, o);
            hdrMetadata.displayPrimaries[i].y = readLe16(payload, length, o + 2);
            o += 4;
        }
        hdrMetadata.whitePoint.x = readLe16(payload, length, o);
        hdrMetadata.whitePoint.y = readLe16(payload, length, o + 2);
        o += 4;
        hdrMetadata.maxDisplayLuminance = readLe16(payload, length, o);
        hdrMetadata.minDisplayLuminance = readLe16(payload, length, o + 2);
        hdrMetadata.maxContentLightLevel = readLe16(payload, length, o + 4);
        hdrMetadata.maxFrameAverageLightLevel = readLe16(payload, length, o + 6);
        hdrMetadata.maxFullFrameLuminance = readLe16(payload, length, o + 8);
    }
    PltUnlockMutex(&hdrMutex);
    // Queued after the mutex is released. The record carries no value: the callback thread reads
    // the current flag on delivery, so several changes in a row can be merged into one call.
    PQUEUED_ASYNC_CALLBACK callback = newAsyncCallback(CONTROL_MESSAGE_HDR_MODE);
    if (callback != NULL) {
        queueAsyncCallback(callback);
    }
}

// Returns true when the message ended the stream.
static bool handleTermination(const uint8_t* payload, int length)
{
    uint32_t reason;
    // The length alone tells the two forms apart, and their byte order differs: 01 02 03 04 is
    // read as 0x01020304, but a payload of just 01 02 as 0x0201. With fewer than two bytes the
    // reason is 0.
    bool wide = length >= 4;
    if (wide) {
        reason = ((uint32_t)payload[0] << 24) | ((uint32_t)payload[1] << 16) | ((uint32_t)payload[2] << 8) | payload[3];
        Sklog("Server notified termination reason: 0x%08x\n", reason);
    }
    else {
        reason = readLe16(payload, length, 0);
        Sklog("Server notified termination reason: 0x%04x\n", reason);
    }
    int code = controlTerminationCodeForReason(reason, wide, lossStatsSawVideoFrame());

    // Reported before the peer goes: a send failing on the dropped peer must not be taken for
    // the end of the stream.
    ListenerCallbacks.connectionTerminated(code);

    PltLockMutex(&enetMutex);
    if (peer != NULL) {
        enet_peer_disconnect_now(peer, 0);
        // With the peer gone, senders fail at their first check, and stopControlStream later skips
        // the graceful disconnect and its linger.
        peer = NULL;
    }
    PltUnlockMutex(&enetMutex);
    return true;
}

// Returns true when the receive thread must end.
static bool dispatchControlMessage(uint16_t type, const uint8_t* payload, int length)
{
    // This type is a constant shared by all generations and so does not go through the table;
    // handleGameDeviceFeedback checks the host's feature flag instead.
    if (type == CONTROL_MESSAGE_GAME_DEVICE_FEEDBACK) {
        handleGameDeviceFeedback(payload, length);
        return false;
    }
    // Unused table slots hold this very value, so without the check a message of that type would
    // match the first one its generation does not have.
    if (type == CONTROL_MESSAGE_NONE) {
        return false;
    }

    PQUEUED_ASYNC_CALLBACK callback;
    if (type == packetTypes[CONTROL_MESSAGE_RUMBLE]) {
        if ((callback = newAsyncCallback(CONTROL_MESSAGE_RUMBLE)) != NULL) {
            // The rumble fields begin at offset 4, behind four bytes that are not used. The other
            // controller messages start with the controller number at offset 0.
            callback->data.rumble.controllerNumber = readLe16(payload, length, 4);
            callback->data.rumble.lowFreqRumble = readLe16(payload, length, 6);
            callback->data.rumble.highFreqRumble = readLe16(payload, length, 8);
            queueAsyncCallback(callback);
        }
    }
    else if (type == packetTypes[CONTROL_MESSAGE_HDR_MODE]) {
        handleHdrMode(payload, length);
    }
    else if (type == packetTypes[CONTROL_MESSAGE_TRIGGER_RUMBLE]) {
        if ((callback = newAsyncCallback(CONTROL_MESSAGE_TRIGGER_RUMBLE)) != NULL) {
            callback->data.rumbleTriggers.controllerNumber = readLe16(payload, length, 0);
            callback->data.rumbleTriggers.leftTriggerMotor = readLe16(payload, length, 2);
            callback->data.rumbleTriggers.rightTriggerMotor = readLe16(payload, length, 4);
            queueAsyncCallback(callback);
        }
    }
    else if (type == packetTypes[CONTROL_MESSAGE_MOTION_EVENT]) {
        if ((callback = newAsyncCallback(CONTROL_MESSAGE_MOTION_EVENT)) != NULL) {
            callback->data.setMotionEventState.controllerNumber = readLe16(payload, length, 0);
            callback->data.setMotionEventState.reportRateHz = readLe16(payload, length, 2);
            callback->data.setMotionEventState.motionType = readU8(payload, length, 4);
            queueAsyncCallback(callback);
        }
    }
    else if (type == packetTypes[CONTROL_MESSAGE_RGB_LED]) {
        if ((callback = newAsyncCallback(CONTROL_MESSAGE_RGB_LED)) != NULL) {
            callback->data.setControllerLED.controllerNumber = readLe16(payload, length, 0);
            callback->data.setControllerLED.r = readU8(payload, length, 2);
            callback->data.setControllerLED.g = readU8(payload, length, 3);
            callback->data.setControllerLED.b = readU8(payload, length, 4);
            queueAsyncCallback(callback);
        }
    }
    else if (type == packetTypes[CONTROL_MESSAGE_ADAPTIVE_TRIGGERS]) {
        if ((callback = newAsyncCallback(CONTROL_MESSAGE_ADAPTIVE_TRIGGERS)) != NULL) {
            callback->data.setAdaptiveTriggers.controllerNumber = readLe16(payload, length, 0);
            callback->data.setAdaptiveTriggers.eventFlags = readU8(payload, length, 2);
            callback->data.setAdaptiveTriggers.typeLeft = readU8(payload, length, 3);
            callback->data.setAdaptiveTriggers.typeRight = readU8(payload, length, 4);
            // The ten left bytes are at offsets 5 to 14 and the ten right ones at 15 to 24, so a
            // full message has 25 bytes.
            for (int i = 0; i < 10; i++) {
                callback->data.setAdaptiveTriggers.left[i] = readU8(payload, length, 5 + i);
                callback->data.setAdaptiveTriggers.right[i] = readU8(payload, length, 15 + i);
            }
            queueAsyncCallback(callback);
        }
    }
    else if (type == packetTypes[CONTROL_MESSAGE_TERMINATION]) {
        return handleTermination(payload, length);
    }
    return false;
}

// Opens a sealed packet into {type, payload}; false (logged) when it must be dropped.
static bool openSealedPacket(const uint8_t* data, int length, uint8_t* plain, int* plainLength)
{
    uint16_t headerType = readLe16(data, length, 0);
    if (headerType != 0x0001) {
        Sklog("Discarding unencrypted packet on encrypted control stream: %04x\n", headerType);
        return false;
    }
    // Bytes 4 to 7 hold the sequence number read further down, so at least 8 bytes have to be
    // present.
    if (length <= 7) {
        Sklog("Discarding runt encrypted control packet: %d < %d\n", length, 8);
        return false;
    }
    // This length leaves out the 4 bytes in front of it. A packet may be longer than it says, in
    // which case the surplus is ignored, but not shorter.
    int sealedLength = readLe16(data, length, 2);
    if (sealedLength + 4 > length) {
        Sklog("Length exceeds packet boundary (needed %d, got %d)\n", sealedLength + 4, length);
        return false;
    }
    // The smallest message needs 4 bytes of sequence, 16 of tag and 4 of inner header, which makes
    // 24. So the ciphertext length below is at least 4: a payload of 2 bytes has a sealed length
    // of 26 and a ciphertext of 6.
    if (sealedLength < 24) {
        Sklog("Received runt packet (%d). Unable to decrypt.\n", sealedLength);
        return false;
    }
    uint32_t seq = (uint32_t)data[4] | ((uint32_t)data[5] << 8) | ((uint32_t)data[6] << 16) | ((uint32_t)data[7] << 24);
    unsigned char iv[16];
    int ivLength;
    buildControlIv(seq, true, iv, &ivLength);
    int cipherLength = sealedLength - 20;
    int outLength = 0;
    if (!PltDecryptMessage(decryptionCtx, ALGORITHM_AES_GCM_128, 0, StreamConfig.remoteInputAesKey, 16, iv, ivLength,
                           (unsigned char*)data + 8, 16, (unsigned char*)data + 24, cipherLength, plain + 2,
                           &outLength) ||
        outLength < 4) {
        Sklog("Failed to decrypt control packet of size %d\n", length);
        return false;
    }
    // plain + 2 holds {type, payloadLength, payload}; move the type next to the payload.
    int payloadLength = plain[4] | (plain[5] << 8);
    // The inner length is checked against what was really decrypted, so the move below cannot read
    // beyond it. A shorter inner length is accepted and the rest is dropped.
    if (payloadLength > outLength - 4) {
        Sklog("Failed to decrypt control packet of size %d\n", length);
        return false;
    }
    plain[0] = plain[2];
    plain[1] = plain[3];
    memmove(plain + 2, plain + 6, (size_t)payloadLength);
    *plainLength = 2 + payloadLength;
    return true;
}

// Works out how long the receive thread may sleep before ENet has something to do. A resend due in
// 40 ms gives 41, but with a ping interval of 500 ms and 480 ms of silence only 20 remain, and 20
// is returned. Without unacknowledged data the wait is at most 10 ms. It must be called with
// enetMutex held and a peer present.
static uint32_t receiveWaitTimeMs(void)
{
    uint32_t now = enet_time_get();
    uint32_t waitTime;
    if (!enet_list_empty(&peer->sentReliableCommands) && ENET_TIME_GREATER_EQUAL(peer->nextTimeout, now)) {
        waitTime = ENET_TIME_DIFFERENCE(peer->nextTimeout, now) + 1;
    }
    else {
        waitTime = 10;
    }
    if (peer->lastSendTime != 0 && peer->lastReceiveTime != 0) {
        uint32_t lastActivity = ENET_TIME_GREATER(peer->lastSendTime, peer->lastReceiveTime) ? peer->lastSendTime
                                                                                               : peer->lastReceiveTime;
        uint32_t idle = ENET_TIME_DIFFERENCE(now, lastActivity);
        // A ping that is already due gives 0, which makes the receive thread service the host
        // again without sleeping.
        uint32_t untilPing = idle >= peer->pingInterval ? 0 : peer->pingInterval - idle;
        if (untilPing < waitTime) {
            waitTime = untilPing;
        }
    }
    else if (peer->pingInterval < waitTime) {
        waitTime = peer->pingInterval;
    }
    // Stop requests are noticed at least this often.
    return waitTime > RECEIVE_WAIT_MAX_MS ? RECEIVE_WAIT_MAX_MS : waitTime;
}

// Handles one raw control packet and returns true only when the receive loop has to end. Packets
// that cannot be read are logged and dropped, so a bad one does not end the stream.
bool handleControlPacket(const uint8_t* data, int length)
{
    if (length < 2) {
        Sklog("Discarding runt control packet: %d < %d\n", length, 2);
        return false;
    }
    if (!encryptedControlStream) {
        return dispatchControlMessage(readLe16(data, length, 0), data + 2, length - 2);
    }
    // Sealed messages are small (CONTROL_MAX_SEALED_PAYLOAD); anything beyond one datagram is
    // not one of them.
    uint8_t plain[ENET_PROTOCOL_MAXIMUM_MTU + 64];
    int plainLength = 0;
    // Keeps the decrypted data within plain. At the limit the ciphertext is at most the MTU plus 8
    // bytes and is written from offset 2, which stays below the MTU plus 64 reserved.
    if (length > ENET_PROTOCOL_MAXIMUM_MTU + 32) {
        Sklog("Failed to decrypt control packet of size %d\n", length);
        return false;
    }
    if (!openSealedPacket(data, length, plain, &plainLength)) {
        return false;
    }
    return dispatchControlMessage(readLe16(plain, plainLength, 0), plain + 2, plainLength - 2);
}

// The loop ends when it is interrupted, when client or peer is gone, or after the end of the
// stream was reported to the listener. Listener calls and message handling take place with
// enetMutex released, which handleTermination depends on because it takes the mutex itself.
static void controlReceiveThreadFunc(void* context)
{
    while (!PltIsThreadInterrupted(&receiveThread)) {
        ENetEvent event;
        int err;

        PltLockMutex(&enetMutex);
        if (client == NULL || peer == NULL) {
            PltUnlockMutex(&enetMutex);
            break;
        }
        if (__atomic_load_n(&disconnectPending, __ATOMIC_ACQUIRE)) {
            // Messages that still arrive are handled one by one, each starting a new wait of 100
            // ms. Only when such a wait passes in silence does the disconnect get its turn.
            err = enet_host_service(client, &event, DISCONNECT_PENDING_WAIT_MS);
            if (err == 0) {
                // Nothing more came before the disconnect: let it through now.
                client->intercept = NULL;
                // The held-back disconnect was swallowed, so a further one has to arrive now that
                // the intercept is off. If none does within a second, the stream is reported as
                // ended with -1 all the same.
                err = enet_host_service(client, &event, DISCONNECT_FINAL_WAIT_MS);
                if (err == 0) {
                    PltUnlockMutex(&enetMutex);
                    Sklog("Disconnect event timeout expired\n");
                    ListenerCallbacks.connectionTerminated(-1);
                    break;
                }
            }
        }
        else {
            err = enet_host_service(client, &event, 0);
            if (err == 0) {
                uint32_t waitTime = receiveWaitTimeMs();
                // Copied while the lock is held, because the poll runs without it so that senders
                // are not blocked. The socket stays open meanwhile, since the stop paths join this
                // thread before they destroy the host.
                ENetSocket socket = client->socket;
                PltUnlockMutex(&enetMutex);
                // Servicing the host, here or in a sender, may just have met the disconnect. In
                // that case the sleep is skipped and the next round goes to the branch above.
                if (!__atomic_load_n(&disconnectPending, __ATOMIC_ACQUIRE) && waitTime > 0) {
                    struct pollfd fds[2] = { { .fd = socket, .events = POLLIN }, { .fd = receiveWakeFd, .events = POLLIN } };
                    if (poll(fds, receiveWakeFd >= 0 ? 2 : 1, (int)waitTime) > 0 && (fds[1].revents & POLLIN)) {
                        // Reading resets the eventfd counter. Otherwise each later poll would
                        // return at once and the loop would spin.
                        uint64_t count;
                        (void)!read(receiveWakeFd, &count, sizeof(count));
                    }
                }
                continue;
            }
        }
        PltUnlockMutex(&enetMutex);

        if (err < 0) {
            int error = LastSocketFail();
            Sklog("Control stream connection failed: %d\n", error);
            ListenerCallbacks.connectionTerminated(error);
            break;
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            Sklog("Control stream received unexpected disconnect event\n");
            ListenerCallbacks.connectionTerminated(-1);
            break;
        }
        if (event.type != ENET_EVENT_TYPE_RECEIVE) {
            continue;
        }

        // The handlers copy what they keep, so the packet can be destroyed as soon as this
        // returns.
        bool ended = handleControlPacket(event.packet->data, (int)event.packet->dataLength);
        enet_packet_destroy(event.packet);
        if (ended) {
            break;
        }
    }
}

// Delivers host messages to the listener on a thread of its own, so a slow callback does not hold
// up the receive thread. It ends when waiting on the queue no longer gives an element.
static void asyncCallbackThreadFunc(void* context)
{
    for (;;) {
        PQUEUED_ASYNC_CALLBACK callback;
        if (LbqWaitForQueueElement(&asyncCallbackQueue, (void**)&callback) != LBQ_RESULT_OK) {
            return;
        }

        // Only the newest state of a run matters for rumble, lights and HDR.
        if (callback->typeIndex == CONTROL_MESSAGE_RUMBLE || callback->typeIndex == CONTROL_MESSAGE_TRIGGER_RUMBLE ||
            callback->typeIndex == CONTROL_MESSAGE_RGB_LED || callback->typeIndex == CONTROL_MESSAGE_HDR_MODE) {
            // Takes equal neighbours off the queue and keeps the last. Three rumbles for
            // controller 0 followed by one for controller 1 become two calls, the first with the
            // third value. Only neighbours are merged, so the order between different messages is
            // kept. Motion and adaptive trigger messages are delivered one by one.
            for (;;) {
                PQUEUED_ASYNC_CALLBACK next;
                if (LbqPeekQueueElement(&asyncCallbackQueue, (void**)&next) != LBQ_RESULT_OK ||
                    next->typeIndex != callback->typeIndex) {
                    break;
                }
                // The controller number is the first field of each of these records.
                if (callback->typeIndex != CONTROL_MESSAGE_HDR_MODE &&
                    next->data.rumble.controllerNumber != callback->data.rumble.controllerNumber) {
                    break;
                }
                // This thread is the queue's only consumer, so the element removed is the one just
                // peeked at.
                if (LbqPollQueueElement(&asyncCallbackQueue, (void**)&next) != LBQ_RESULT_OK) {
                    break;
                }
                free(callback);
                callback = next;
            }
        }

        switch (callback->typeIndex) {
        case CONTROL_MESSAGE_RUMBLE:
            ListenerCallbacks.rumble(callback->data.rumble.controllerNumber, callback->data.rumble.lowFreqRumble,
                                     callback->data.rumble.highFreqRumble);
            break;
        case CONTROL_MESSAGE_TRIGGER_RUMBLE:
            ListenerCallbacks.rumbleTriggers(callback->data.rumbleTriggers.controllerNumber,
                                             callback->data.rumbleTriggers.leftTriggerMotor,
                                             callback->data.rumbleTriggers.rightTriggerMotor);
            break;
        case CONTROL_MESSAGE_MOTION_EVENT:
            ListenerCallbacks.setMotionEventState(callback->data.setMotionEventState.controllerNumber,
                                                  callback->data.setMotionEventState.motionType,
                                                  callback->data.setMotionEventState.reportRateHz);
            break;
        case CONTROL_MESSAGE_RGB_LED:
            ListenerCallbacks.setControllerLED(callback->data.setControllerLED.controllerNumber,
                                               callback->data.setControllerLED.r, callback->data.setControllerLED.g,
                                               callback->data.setControllerLED.b);
            break;
        case CONTROL_MESSAGE_ADAPTIVE_TRIGGERS:
            ListenerCallbacks.setAdaptiveTriggers(
                callback->data.setAdaptiveTriggers.controllerNumber, callback->data.setAdaptiveTriggers.eventFlags,
                callback->data.setAdaptiveTriggers.typeLeft, callback->data.setAdaptiveTriggers.typeRight,
                callback->data.setAdaptiveTriggers.left, callback->data.setAdaptiveTriggers.right);
            break;
        case CONTROL_MESSAGE_HDR_MODE:
            ListenerCallbacks.setHdrMode(SkGetCurrentHostDisplayHdrMode());
            break;
        default:
            break;
        }
        free(callback);
    }
}

/* ---- Start and stop. ---- */

static int connectEnet(void)
{
    ENetAddress localAddress;
    ENetAddress* bindAddress = NULL;
    if (LocalAddrLen != 0 && LocalAddr.ss_family == RemoteAddr.ss_family) {
        enet_address_set_address(&localAddress, (struct sockaddr*)&LocalAddr, LocalAddrLen);
        // Binds to the same local address as the rest of the connection, with port 0 so that the
        // system chooses a free one. If the address families differ, no address is bound.
        enet_address_set_port(&localAddress, 0);
        bindAddress = &localAddress;
    }
    ENetHost* host = enet_host_create(RemoteAddr.ss_family, bindAddress, 1, CONTROL_CHANNEL_COUNT, 0, 0);
    if (host == NULL) {
        return LastSocketFail();
    }
    host->intercept = ignoreDisconnectIntercept;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_QOS, 1);

    ENetAddress remoteAddress;
    enet_address_set_address(&remoteAddress, (struct sockaddr*)&RemoteAddr, AddrLen);
    enet_address_set_port(&remoteAddress, ControlPortNumber);

    ENetPeer* newPeer = enet_host_connect(host, &remoteAddress, CONTROL_CHANNEL_COUNT, ControlConnectData);
    if (newPeer == NULL) {
        enet_host_destroy(host);
        return -1;
    }

    ENetEvent event;
    int err = serviceEnetHost(host, &event, CONTROL_CONNECT_TIMEOUT_MS);
    if (err <= 0 || event.type != ENET_EVENT_TYPE_CONNECT) {
        int ret;
        if (err < 0) {
            ret = LastSocketFail();
            Sklog("Failed to establish ENet connection on UDP port %u: error %d\n", ControlPortNumber, ret);
        }
        else if (err == 0) {
            ret = ETIMEDOUT;
            Sklog("Failed to establish ENet connection on UDP port %u: timed out\n", ControlPortNumber);
        }
        else {
            ret = LastSocketFail();
            Sklog("Failed to establish ENet connection on UDP port %u: unexpected event %d (error: %d)\n",
                  ControlPortNumber, (int)event.type, errno);
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
        enet_peer_reset(newPeer);
        enet_host_destroy(host);
        return ret;
    }

    // Sends what ENet still holds for the handshake now, as nothing services the host again until
    // the receive thread starts.
    enet_host_flush(host);
    // Minimum and maximum are both 10000 ms, so reliable data left unacknowledged drops the peer
    // after about 10 seconds, however short the round trip is.
    enet_peer_timeout(newPeer, 2, 10000, 10000);

    PltLockMutex(&enetMutex);
    client = host;
    peer = newPeer;
    PltUnlockMutex(&enetMutex);
    return 0;
}

// Undoes whatever part of the start has been done; the started flags and the checks for NULL and
// INVALID_SOCKET make it usable from each failure point. Unlike stopControlStream it interrupts
// the connection on ENet and drops the peer without a linger.
static void stopThreadsAfterFailedStart(void)
{
    __atomic_store_n(&stopping, true, __ATOMIC_RELEASE);
    lossStatsSignalStop();
    LbqSignalQueueDrain(&asyncCallbackQueue);
    if (usesTcp) {
        if (ctlSock != INVALID_SOCKET) {
            shutdownTcpSocket(ctlSock);
        }
    }
    else {
        setConnectionInterrupted(true);
    }
    // Threads are joined before the host is destroyed and the socket closed, because they may be
    // using both until they end.
    lossStatsStopThreads();
    if (receiveThreadStarted) {
        PltInterruptThread(&receiveThread);
        PltJoinThread(&receiveThread);
        receiveThreadStarted = false;
    }
    if (asyncCallbackThreadStarted) {
        PltInterruptThread(&asyncCallbackThread);
        PltJoinThread(&asyncCallbackThread);
        asyncCallbackThreadStarted = false;
    }
    PltLockMutex(&enetMutex);
    if (peer != NULL) {
        enet_peer_disconnect_now(peer, 0);
        peer = NULL;
    }
    if (client != NULL) {
        enet_host_destroy(client);
        client = NULL;
    }
    PltUnlockMutex(&enetMutex);
    if (ctlSock != INVALID_SOCKET) {
        closeSocket(ctlSock);
        ctlSock = INVALID_SOCKET;
    }
}

// Connects, sends the two start messages and then starts the remaining threads. It needs
// initializeControlStream first for the tables and locks. Returns 0 or an error code, and after an
// error nothing is left running or open.
int startControlStream(void)
{
    int err;

    if (!usesTcp) {
        err = connectEnet();
        if (err != 0) {
            return err;
        }
    }
    else {
        ctlSock = connectTcpSocket(&RemoteAddr, AddrLen, CONTROL_TCP_PORT, 10);
        if (ctlSock == INVALID_SOCKET) {
            return LastSocketFail();
        }
        enableNoDelay(ctlSock);
    }

    // TCP has no receive thread, since each reply is read by the thread that sent the message. On
    // ENet it runs before the first start message, so that answers are taken in from the
    // beginning.
    if (!usesTcp) {
        err = PltCreateThread("ControlRecv", controlReceiveThreadFunc, NULL, &receiveThread);
        if (err != 0) {
            stopThreadsAfterFailedStart();
            return err;
        }
        receiveThreadStarted = true;
    }

    if (!sendMessageAndDiscardReply(packetTypes[CONTROL_MESSAGE_START_A], (uint16_t)payloadLengths[CONTROL_MESSAGE_START_A],
                                    startAPayload, 0, ENET_PACKET_FLAG_RELIABLE, false)) {
        err = LastSocketFail();
        Sklog("Start A failed: %d\n", err);
        stopThreadsAfterFailedStart();
        return err;
    }
    if (!sendMessageAndDiscardReply(packetTypes[CONTROL_MESSAGE_START_B], (uint16_t)payloadLengths[CONTROL_MESSAGE_START_B],
                                    controlGeneration == CONTROL_GENERATION_3 ? startBPayloadGen3 : startBPayload, 0,
                                    ENET_PACKET_FLAG_RELIABLE, false)) {
        err = LastSocketFail();
        Sklog("Start B failed: %d\n", err);
        stopThreadsAfterFailedStart();
        return err;
    }

    if ((err = lossStatsStartStatsThread()) != 0 || (err = lossStatsStartIdrThread()) != 0) {
        stopThreadsAfterFailedStart();
        return err;
    }
    // Messages that arrive before this thread runs wait in asyncCallbackQueue, so early ones are
    // not lost as long as the queue accepts them.
    err = PltCreateThread("CtrlAsyncCb", asyncCallbackThreadFunc, NULL, &asyncCallbackThread);
    if (err != 0) {
        stopThreadsAfterFailedStart();
        return err;
    }
    asyncCallbackThreadStarted = true;
    if ((err = lossStatsStartRfiThread()) != 0) {
        stopThreadsAfterFailedStart();
        return err;
    }
    return 0;
}

int stopControlStream(void)
{
    __atomic_store_n(&stopping, true, __ATOMIC_RELEASE);
    lossStatsSignalStop();
    LbqSignalQueueDrain(&asyncCallbackQueue);
    // Shutting the socket down wakes a thread blocked on it, while the descriptor stays valid
    // until the threads are joined; the close comes last.
    if (ctlSock != INVALID_SOCKET) {
        shutdownTcpSocket(ctlSock);
    }

    lossStatsStopThreads();
    if (receiveThreadStarted) {
        PltInterruptThread(&receiveThread);
        PltJoinThread(&receiveThread);
        receiveThreadStarted = false;
    }
    if (asyncCallbackThreadStarted) {
        PltInterruptThread(&asyncCallbackThread);
        PltJoinThread(&asyncCallbackThread);
        asyncCallbackThreadStarted = false;
    }

    PltLockMutex(&enetMutex);
    if (peer != NULL) {
        // No thread of this stream is left by now, so holding the mutex through a linger of up to
        // 2 seconds does not block them. If handleTermination has already cleared the peer, this
        // wait is skipped.
        gracefullyDisconnectEnetPeer(client, peer, CONTROL_DISCONNECT_LINGER_MS);
        peer = NULL;
    }
    if (client != NULL) {
        enet_host_destroy(client);
        client = NULL;
    }
    PltUnlockMutex(&enetMutex);

    if (ctlSock != INVALID_SOCKET) {
        closeSocket(ctlSock);
        ctlSock = INVALID_SOCKET;
    }
    return 0;
}

/* ---- Public queries. ---- */

bool SkGetEstimatedRttInfo(uint32_t* estimatedRtt, uint32_t* estimatedRttVariance)
{
    bool ok = false;
    PltEnterShared(&controlLifetime);
    // Checked under the shared lock before enetMutex is touched, because that mutex exists only
    // between initialisation and destruction. Either output may be NULL, and on false neither is
    // written.
    if (controlInitialized) {
        PltLockMutex(&enetMutex);
        if (peer != NULL && peer->state == ENET_PEER_STATE_CONNECTED) {
            if (estimatedRtt != NULL) {
                *estimatedRtt = peer->roundTripTime;
            }
            if (estimatedRttVariance != NULL) {
                *estimatedRttVariance = peer->roundTripTimeVariance;
            }
            ok = true;
        }
        PltUnlockMutex(&enetMutex);
    }
    PltLeaveShared(&controlLifetime);
    return ok;
}

bool SkGetCurrentHostDisplayHdrMode(void)
{
    return __atomic_load_n(&hdrEnabled, __ATOMIC_ACQUIRE);
}

// Returns false and leaves metadata untouched when HDR is off, when there is no stream or when the
// host is not Sunshine, since handleHdrMode stores metadata for such hosts only.
bool SkGetHdrMetadata(PSS_HDR_METADATA metadata)
{
    bool enabled = false;
    PltEnterShared(&controlLifetime);
    if (controlInitialized && SkVersionIsSunshine(AppVersionQuad)) {
        PltLockMutex(&hdrMutex);
        enabled = __atomic_load_n(&hdrEnabled, __ATOMIC_ACQUIRE);
        if (enabled) {
            *metadata = hdrMetadata;
        }
        PltUnlockMutex(&hdrMutex);
    }
    PltLeaveShared(&controlLifetime);
    return enabled;
}

// Takes one frame without waiting and returns 1, or 0 when there is none, no stream or no place to
// put it. The queued record is copied out and freed here, so a caller polls until it gets 0 to
// empty the queue.
int KvtPollGameDevice(kvt_gd_frame* frame)
{
    PQUEUED_GAME_DEVICE_FRAME queued = NULL;
    PltEnterShared(&controlLifetime);
    if (controlInitialized && frame != NULL &&
        LbqPollQueueElement(&kvtDeviceFeedback, (void**)&queued) == LBQ_RESULT_OK) {
        *frame = queued->frame;
        free(queued);
    }
    PltLeaveShared(&controlLifetime);
    return queued != NULL ? 1 : 0;
}
