// The video stream: the RTP socket, the receive thread that decrypts and queues packets, the
// ping thread that keeps the host's path open, and the decode thread for pushed decoders.
#include "SkarvaInternal.h"

#include "RtpVideoQueue.h"
#include "VideoDepacketizer.h"

#include <arpa/inet.h>

#define VIDEO_RECV_TIMEOUT_MS 100
#define VIDEO_PING_INTERVAL_MS 500
#define VIDEO_RCVBUF_PACKETS 2048
/* The receive buffer also holds this much of the configured bit rate (plus FEC and headers), so
 * a receive thread kept off the processor that long loses nothing; the kernel may grant less. */
#define VIDEO_RCVBUF_MS 100
#define VIDEO_RCVBUF_OVERHEAD_PERCENT 150
#define VIDEO_RCVBUF_MAX_BYTES (64 * 1024 * 1024)
#define VIDEO_FIRST_TRAFFIC_TIMEOUT_MS 10000
#define VIDEO_FIRST_FRAME_TIMEOUT_MS 10000
/* Datagrams that could be video (whole headers, sealed ones decrypted, sequence numbers in the
 * window of the stream's) keep coming but not one frame reached the decoder for this long: the
 * stream is stuck (the picture stands still) and ends as one that never showed a frame would. A
 * silence of such datagrams longer than the second value (the host paused video, sends a still
 * desktop, the network went away) starts the count over; junk that arrives meanwhile is no video. */
#define VIDEO_STALLED_FRAME_TIMEOUT_MS 10000
#define VIDEO_STALL_SILENCE_MS 1000
#define FIRST_FRAME_PORT 47996
#define FIRST_FRAME_CONNECT_TIMEOUT_SEC 10

/* Encrypted datagram: IV, frame number (little-endian), tag, then the sealed RTP packet. */
#define VIDEO_ENC_IV_SIZE 12
#define VIDEO_ENC_FRAME_OFFSET 12
#define VIDEO_ENC_TAG_OFFSET 16
#define VIDEO_ENC_TAG_SIZE 16
#define VIDEO_ENC_HEADER_SIZE 32

static RTP_VIDEO_QUEUE rtpQueue;
static SOCKET rtpSocket = INVALID_SOCKET;
static SOCKET firstFrameSocket = INVALID_SOCKET;
static PPLT_CRYPTO_CONTEXT decryptionCtx;
static PLT_THREAD udpPingThread;
static PLT_THREAD receiveThread;
static PLT_THREAD decoderThread;
static bool decoderThreadStarted;
static bool receivedDataFromPeer;
static uint64_t firstDataTimeMs;
static bool receivedFullFrame;
static uint32_t pingSequence;

void initializeVideoStream(void)
{
    initializeVideoDepacketizer(StreamConfig.packetSize);
    RtpvInitializeQueue(&rtpQueue);
    decryptionCtx = PltCreateCryptoContext();
    receivedDataFromPeer = false;
    firstDataTimeMs = 0;
    __atomic_store_n(&receivedFullFrame, false, __ATOMIC_RELEASE);
    decoderThreadStarted = false;
    pingSequence = 0;
}

void destroyVideoStream(void)
{
    PltDestroyCryptoContext(decryptionCtx);
    decryptionCtx = NULL;
    destroyVideoDepacketizer();
    RtpvCleanupQueue(&rtpQueue);
}

void notifyKeyFrameReceived(void)
{
    __atomic_store_n(&receivedFullFrame, true, __ATOMIC_RELEASE);
}

static void VideoPingThreadProc(void* context)
{
    while (!PltIsThreadInterrupted(&udpPingThread)) {
        sendStreamPing(rtpSocket, &VideoPingPayload, VideoPortNumber, &pingSequence);
        PltSleepMsInterruptible(&udpPingThread, VIDEO_PING_INTERVAL_MS);
    }
}

static uint32_t readLe32(const unsigned char* p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

// Datagrams taken per system call: what a burst of one frame leaves queued, without keeping many
// idle buffers.
#define VIDEO_RECV_BATCH 32

// The datagrams of one batch receive, handed out one at a time. Plain datagrams land straight in
// a packet buffer per slot; encrypted ones in a fixed area, to be decrypted into the packet
// buffer at hand (buffers[0]).
typedef struct {
    bool encrypted;
    STREAM_DATAGRAM slots[VIDEO_RECV_BATCH];
    char* buffers[VIDEO_RECV_BATCH];
    unsigned char* sealedArea;
    int count;   // slots filled by the last receive
    int current; // slot being handed out
    uint64_t receivedAtMs; // when the last receive returned: the time of every datagram it took
} VIDEO_RECEIVE_BATCH;

static bool initReceiveBatch(VIDEO_RECEIVE_BATCH* batch, bool encrypted, int receiveSize)
{
    memset(batch, 0, sizeof(*batch));
    batch->encrypted = encrypted;
    for (int i = 0; i < VIDEO_RECV_BATCH; i++) {
        batch->slots[i].size = receiveSize;
    }
    if (encrypted) {
        batch->sealedArea = malloc((size_t)receiveSize * VIDEO_RECV_BATCH);
        if (batch->sealedArea == NULL) {
            return false;
        }
        for (int i = 0; i < VIDEO_RECV_BATCH; i++) {
            batch->slots[i].buffer = (char*)batch->sealedArea + (size_t)i * (size_t)receiveSize;
        }
    }
    return true;
}

static void freeReceiveBatch(VIDEO_RECEIVE_BATCH* batch)
{
    for (int i = 0; i < VIDEO_RECV_BATCH; i++) {
        RtpvFreeBuffer(batch->buffers[i]);
    }
    free(batch->sealedArea);
}

// Packet buffers wherever the next datagram may need one: every slot before a plain receive, the
// one decryption target otherwise. False when memory ran out.
static bool prepareReceiveBatch(VIDEO_RECEIVE_BATCH* batch)
{
    const bool receiving = batch->current + 1 >= batch->count;
    const int needed = batch->encrypted ? 1 : receiving ? VIDEO_RECV_BATCH : 0;
    for (int i = 0; i < needed; i++) {
        if (batch->buffers[i] == NULL) {
            batch->buffers[i] = RtpvAllocateBuffer();
            if (batch->buffers[i] == NULL) {
                return false;
            }
        }
        if (!batch->encrypted) {
            batch->slots[i].buffer = batch->buffers[i];
        }
    }
    return true;
}

// The next datagram as recvStreamDatagram reports it (length, 0 on time-out, -1 on error or
// STREAM_DATAGRAM_DROPPED), receiving a new batch once the last one is handed out.
static int nextReceivedDatagram(VIDEO_RECEIVE_BATCH* batch, bool useSelect)
{
    if (batch->current + 1 < batch->count) {
        batch->current++;
        return batch->slots[batch->current].length;
    }
    batch->current = 0;
    batch->count = recvStreamDatagrams(rtpSocket, batch->slots, VIDEO_RECV_BATCH, useSelect);
    if (batch->count <= 0) {
        int result = batch->count;
        batch->count = 0;
        return result;
    }
    // One clock read per receive, not per datagram.
    batch->receivedAtMs = PltGetMillis();
    return batch->slots[0].length;
}

// The packet buffer of the datagram being handed out, and where its sealed form lies.
static char** currentPacketBuffer(VIDEO_RECEIVE_BATCH* batch)
{
    return &batch->buffers[batch->encrypted ? 0 : batch->current];
}

static unsigned char* currentSealedDatagram(VIDEO_RECEIVE_BATCH* batch)
{
    return batch->encrypted ? (unsigned char*)batch->slots[batch->current].buffer : NULL;
}

static void VideoReceiveThreadProc(void* context)
{
    const bool encrypted = (EncryptionFeaturesEnabled & HOST_ENCRYPTION_VIDEO) != 0;
    const int packetSize = StreamConfig.packetSize;
    const int plainSize = packetSize + MAX_RTP_HEADER_SIZE;
    const int receiveSize = plainSize + (encrypted ? VIDEO_ENC_HEADER_SIZE : 0);
    const size_t entryOffset = RtpvEntryOffset(packetSize);
    bool useSelect = setNonFatalRecvTimeoutMs(rtpSocket, VIDEO_RECV_TIMEOUT_MS) < 0;
    VIDEO_RECEIVE_BATCH batch;
    uint64_t startTime = PltGetMillis();
    uint64_t stallStartMs = 0;
    uint64_t lastCountedMs = 0;
    uint32_t stallFramesDelivered = 0;

    if (!initReceiveBatch(&batch, encrypted, receiveSize) || (encrypted && decryptionCtx == NULL)) {
        ListenerCallbacks.connectionTerminated(TERMINATION_GENERIC_FAILURE);
        freeReceiveBatch(&batch);
        return;
    }

    while (!PltIsThreadInterrupted(&receiveThread)) {
        // Measured on every turn: datagrams that are dropped must not hold the watchdog off.
        if (!receivedDataFromPeer && PltGetMillis() - startTime >= VIDEO_FIRST_TRAFFIC_TIMEOUT_MS) {
            Sklog("Terminating connection due to lack of video traffic\n");
            ListenerCallbacks.connectionTerminated(TERMINATION_NO_VIDEO_TRAFFIC);
            break;
        }
        if (!prepareReceiveBatch(&batch)) {
            ListenerCallbacks.connectionTerminated(TERMINATION_GENERIC_FAILURE);
            break;
        }

        int length = nextReceivedDatagram(&batch, useSelect);
        char* buffer = *currentPacketBuffer(&batch);
        unsigned char* encryptedBuffer = currentSealedDatagram(&batch);
        if (length == 0 || length == STREAM_DATAGRAM_DROPPED) {
            continue;
        }
        if (length < 0) {
            int err = LastSocketError();
            Sklog("Video Receive: recvUdpSocket() failed: %d\n", err);
            ListenerCallbacks.connectionTerminated(err != 0 ? err : -1);
            break;
        }
        if (encrypted) {
            if (length < VIDEO_ENC_HEADER_SIZE + RTP_HEADER_SIZE) {
                continue;
            }
            uint32_t frameNumber = readLe32(encryptedBuffer + VIDEO_ENC_FRAME_OFFSET);
            // Packets of frames already given up on are not worth the decryption.
            if (frameNumber != 0 && !RtpvMayTakeFrame(&rtpQueue, frameNumber)) {
                continue;
            }
            int plainLength = 0;
            if (!PltDecryptMessage(decryptionCtx, ALGORITHM_AES_GCM_128, 0, StreamConfig.remoteInputAesKey,
                                   sizeof(StreamConfig.remoteInputAesKey), encryptedBuffer, VIDEO_ENC_IV_SIZE,
                                   encryptedBuffer + VIDEO_ENC_TAG_OFFSET, VIDEO_ENC_TAG_SIZE,
                                   encryptedBuffer + VIDEO_ENC_HEADER_SIZE, length - VIDEO_ENC_HEADER_SIZE,
                                   (unsigned char*)buffer, &plainLength)) {
                Sklog("Failed to decrypt video packet!\n");
                continue;
            }
            length = plainLength;
        }
        // Too short for the RTP and video headers: no video, whoever sent it.
        if (length < RtpvMinimumPacketLength((PRTP_PACKET)buffer)) {
            continue;
        }

        PRTP_PACKET packet = (PRTP_PACKET)buffer;
        packet->sequenceNumber = ntohs(packet->sequenceNumber);
        packet->timestamp = ntohl(packet->timestamp);
        packet->ssrc = ntohl(packet->ssrc);

        // Only a datagram that can be video is traffic of the host's.
        const uint64_t now = batch.receivedAtMs;
        if (!receivedDataFromPeer) {
            // The stop reads it before it joins this thread.
            __atomic_store_n(&receivedDataFromPeer, true, __ATOMIC_RELEASE);
            firstDataTimeMs = now;
            Sklog("Received first video packet after %d ms\n", (int)(firstDataTimeMs - startTime));
        }
        if (!__atomic_load_n(&receivedFullFrame, __ATOMIC_ACQUIRE)) {
            if (now - firstDataTimeMs >= VIDEO_FIRST_FRAME_TIMEOUT_MS) {
                Sklog("Terminating connection due to lack of a successful video frame\n");
                ListenerCallbacks.connectionTerminated(TERMINATION_NO_SUCCESSFUL_FRAME);
                break;
            }
        } else if (RtpvIsInSequenceWindow(&rtpQueue, packet->sequenceNumber)) {
            // Counted from the first such datagram after the last frame delivered, numbered as
            // the stream's (junk that merely has the length is not); frames are delivered on this
            // thread, by the packets it hands the queue.
            const uint32_t delivered = videoFramesDelivered();
            if (delivered != stallFramesDelivered || now - lastCountedMs > VIDEO_STALL_SILENCE_MS) {
                stallStartMs = now;
                stallFramesDelivered = delivered;
            }
            lastCountedMs = now;
            if (now - stallStartMs >= VIDEO_STALLED_FRAME_TIMEOUT_MS) {
                Sklog("Terminating connection: no video frame for %d ms while video arrives\n",
                      (int)(now - stallStartMs));
                ListenerCallbacks.connectionTerminated(TERMINATION_NO_SUCCESSFUL_FRAME);
                break;
            }
        }

        if (RtpvAddPacket(&rtpQueue, packet, length, (PRTPV_QUEUE_ENTRY)(buffer + entryOffset)) == RTPV_ADD_QUEUED) {
            *currentPacketBuffer(&batch) = NULL;
        }
    }

    freeReceiveBatch(&batch);
}

static void VideoDecoderThreadProc(void* context)
{
    while (!PltIsThreadInterrupted(&decoderThread)) {
        VIDEO_FRAME_HANDLE handle;
        PDECODE_UNIT du;
        if (!SkWaitForNextVideoFrame(&handle, &du)) {
            return;
        }
        SkCompleteVideoFrame(handle, VideoCallbacks.submitDecodeUnit(du));
    }
}

// Undoes a partial start: every argument says what was reached.
static void unwindVideoStart(bool started, bool receiveRunning, bool pingRunning)
{
    if (started) {
        VideoCallbacks.stop();
    }
    if (decoderThreadStarted) {
        stopVideoDepacketizer();
    }
    if (pingRunning) {
        PltInterruptThread(&udpPingThread);
    }
    if (receiveRunning) {
        PltInterruptThread(&receiveThread);
    }
    if (decoderThreadStarted) {
        PltInterruptThread(&decoderThread);
    }
    if (firstFrameSocket != INVALID_SOCKET) {
        shutdownTcpSocket(firstFrameSocket);
    }
    if (pingRunning) {
        PltJoinThread(&udpPingThread);
    }
    if (receiveRunning) {
        PltJoinThread(&receiveThread);
    }
    if (decoderThreadStarted) {
        PltJoinThread(&decoderThread);
        decoderThreadStarted = false;
    }
    if (firstFrameSocket != INVALID_SOCKET) {
        closeSocket(firstFrameSocket);
        firstFrameSocket = INVALID_SOCKET;
    }
    if (rtpSocket != INVALID_SOCKET) {
        closeSocket(rtpSocket);
        rtpSocket = INVALID_SOCKET;
    }
    VideoCallbacks.cleanup();
}

int readFirstFrame(void)
{
    // Hosts of this generation only need the connection opened; nothing is read from it.
    closeSocket(firstFrameSocket);
    firstFrameSocket = INVALID_SOCKET;
    return 0;
}

static int videoReceiveBufferSize(void)
{
    int64_t bytes = (int64_t)VIDEO_RCVBUF_PACKETS * (StreamConfig.packetSize + MAX_RTP_HEADER_SIZE);
    int64_t forBitrate = (int64_t)StreamConfig.bitrate * 1000 / 8 * VIDEO_RCVBUF_MS / 1000 *
                         VIDEO_RCVBUF_OVERHEAD_PERCENT / 100;
    if (forBitrate > bytes) {
        bytes = forBitrate;
    }
    return (int)(bytes < VIDEO_RCVBUF_MAX_BYTES ? bytes : VIDEO_RCVBUF_MAX_BYTES);
}

int startVideoStream(void* rendererContext, int drFlags)
{
    int err = VideoCallbacks.setup(NegotiatedVideoFormat, StreamConfig.width, StreamConfig.height, StreamConfig.fps,
                                   rendererContext, drFlags);
    if (err != 0) {
        return err;
    }

    rtpSocket = bindUdpSocket(RemoteAddr.ss_family, &LocalAddr, LocalAddrLen, videoReceiveBufferSize(), SOCKET_QOS_VIDEO);
    if (rtpSocket == INVALID_SOCKET) {
        err = LastSocketFail();
        VideoCallbacks.cleanup();
        return err;
    }

    VideoCallbacks.start();

    err = PltCreateThread("VideoRecv", VideoReceiveThreadProc, NULL, &receiveThread);
    if (err != 0) {
        unwindVideoStart(true, false, false);
        return err;
    }

    if (!(VideoCallbacks.capabilities & (CAPABILITY_DIRECT_SUBMIT | CAPABILITY_PULL_RENDERER))) {
        err = PltCreateThread("VideoDec", VideoDecoderThreadProc, NULL, &decoderThread);
        if (err != 0) {
            unwindVideoStart(true, true, false);
            return err;
        }
        decoderThreadStarted = true;
    }

    if (AppVersionQuad[VERSION_QUAD_MAJOR] == 3) {
        firstFrameSocket = connectTcpSocket(&RemoteAddr, AddrLen, FIRST_FRAME_PORT, FIRST_FRAME_CONNECT_TIMEOUT_SEC);
        if (firstFrameSocket == INVALID_SOCKET) {
            err = LastSocketFail();
            unwindVideoStart(true, true, false);
            return err;
        }
    }

    err = PltCreateThread("VideoPing", VideoPingThreadProc, NULL, &udpPingThread);
    if (err != 0) {
        unwindVideoStart(true, true, false);
        return err;
    }

    if (AppVersionQuad[VERSION_QUAD_MAJOR] == 3) {
        err = readFirstFrame();
        if (err != 0) {
            unwindVideoStart(true, true, true);
            return err;
        }
    }
    return 0;
}

void stopVideoStream(void)
{
    if (!__atomic_load_n(&receivedDataFromPeer, __ATOMIC_ACQUIRE)) {
        Sklog("No video traffic was ever received from the host!\n");
    }
    VideoCallbacks.stop();
    stopVideoDepacketizer();
    PltInterruptThread(&udpPingThread);
    PltInterruptThread(&receiveThread);
    if (decoderThreadStarted) {
        PltInterruptThread(&decoderThread);
    }
    if (firstFrameSocket != INVALID_SOCKET) {
        shutdownTcpSocket(firstFrameSocket);
    }
    PltJoinThread(&udpPingThread);
    PltJoinThread(&receiveThread);
    if (decoderThreadStarted) {
        PltJoinThread(&decoderThread);
        decoderThreadStarted = false;
    }
    if (firstFrameSocket != INVALID_SOCKET) {
        closeSocket(firstFrameSocket);
        firstFrameSocket = INVALID_SOCKET;
    }
    closeSocket(rtpSocket);
    rtpSocket = INVALID_SOCKET;
    VideoCallbacks.cleanup();
}
