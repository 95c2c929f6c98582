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

static void VideoReceiveThreadProc(void* context)
{
    const bool encrypted = (EncryptionFeaturesEnabled & HOST_ENCRYPTION_VIDEO) != 0;
    const int packetSize = StreamConfig.packetSize;
    const int plainSize = packetSize + MAX_RTP_HEADER_SIZE;
    const int receiveSize = plainSize + (encrypted ? VIDEO_ENC_HEADER_SIZE : 0);
    const int minimumSize = RTP_HEADER_SIZE + (encrypted ? VIDEO_ENC_HEADER_SIZE : 0);
    const size_t entryOffset = RtpvEntryOffset(packetSize);
    bool useSelect = setNonFatalRecvTimeoutMs(rtpSocket, VIDEO_RECV_TIMEOUT_MS) < 0;
    // Encrypted datagrams land in a fixed area and are decrypted into the packet buffer at hand
    // (buffers[0]); plain ones land straight in one packet buffer per slot.
    unsigned char* encryptedArea = NULL;
    char* buffers[VIDEO_RECV_BATCH] = { NULL };
    STREAM_DATAGRAM slots[VIDEO_RECV_BATCH];
    uint64_t startTime = PltGetMillis();
    bool running = true;

    if (encrypted) {
        encryptedArea = malloc((size_t)receiveSize * VIDEO_RECV_BATCH);
        if (encryptedArea == NULL || decryptionCtx == NULL) {
            ListenerCallbacks.connectionTerminated(TERMINATION_GENERIC_FAILURE);
            free(encryptedArea);
            return;
        }
        for (int i = 0; i < VIDEO_RECV_BATCH; i++) {
            slots[i].buffer = (char*)encryptedArea + (size_t)i * (size_t)receiveSize;
            slots[i].size = receiveSize;
        }
    }

    while (running && !PltIsThreadInterrupted(&receiveThread)) {
        // Every slot gets a packet buffer before the receive (only the first when decrypting).
        for (int i = 0; i < (encrypted ? 1 : VIDEO_RECV_BATCH) && running; i++) {
            if (buffers[i] == NULL) {
                buffers[i] = RtpvAllocateBuffer();
                if (buffers[i] == NULL) {
                    ListenerCallbacks.connectionTerminated(TERMINATION_GENERIC_FAILURE);
                    running = false;
                }
            }
            if (!encrypted) {
                slots[i].buffer = buffers[i];
                slots[i].size = receiveSize;
            }
        }
        if (!running) {
            break;
        }

        int received = recvStreamDatagrams(rtpSocket, slots, VIDEO_RECV_BATCH, useSelect);
        if (received < 0) {
            int err = LastSocketError();
            Sklog("Video Receive: recvUdpSocket() failed: %d\n", err);
            ListenerCallbacks.connectionTerminated(err != 0 ? err : -1);
            break;
        }
        if (received == 0) {
            // Measured rather than counted, so that dropped datagrams cannot stretch the wait.
            if (!receivedDataFromPeer && PltGetMillis() - startTime >= VIDEO_FIRST_TRAFFIC_TIMEOUT_MS) {
                Sklog("Terminating connection due to lack of video traffic\n");
                ListenerCallbacks.connectionTerminated(TERMINATION_NO_VIDEO_TRAFFIC);
                break;
            }
            continue;
        }

        for (int i = 0; i < received && running; i++) {
            int length = slots[i].length;
            if (length == STREAM_DATAGRAM_DROPPED) {
                continue;
            }
            if (!receivedDataFromPeer) {
                receivedDataFromPeer = true;
                firstDataTimeMs = PltGetMillis();
                Sklog("Received first video packet after %d ms\n", (int)(firstDataTimeMs - startTime));
            }
            if (!__atomic_load_n(&receivedFullFrame, __ATOMIC_ACQUIRE) &&
                PltGetMillis() - firstDataTimeMs >= VIDEO_FIRST_FRAME_TIMEOUT_MS) {
                Sklog("Terminating connection due to lack of a successful video frame\n");
                ListenerCallbacks.connectionTerminated(TERMINATION_NO_SUCCESSFUL_FRAME);
                running = false;
                break;
            }
            if (length < minimumSize) {
                continue;
            }

            char** packetBuffer = &buffers[encrypted ? 0 : i];
            if (encrypted) {
                const unsigned char* sealed = (const unsigned char*)slots[i].buffer;
                uint32_t frameNumber = readLe32(sealed + VIDEO_ENC_FRAME_OFFSET);
                // Packets of frames already given up on are not worth the decryption.
                if (frameNumber != 0 && frameNumber < RtpvGetCurrentFrameNumber(&rtpQueue)) {
                    continue;
                }
                if (*packetBuffer == NULL) {
                    *packetBuffer = RtpvAllocateBuffer();
                    if (*packetBuffer == NULL) {
                        ListenerCallbacks.connectionTerminated(TERMINATION_GENERIC_FAILURE);
                        running = false;
                        break;
                    }
                }
                int plainLength = 0;
                if (!PltDecryptMessage(decryptionCtx, ALGORITHM_AES_GCM_128, 0, StreamConfig.remoteInputAesKey,
                                       sizeof(StreamConfig.remoteInputAesKey), (unsigned char*)sealed,
                                       VIDEO_ENC_IV_SIZE, (unsigned char*)sealed + VIDEO_ENC_TAG_OFFSET,
                                       VIDEO_ENC_TAG_SIZE, (unsigned char*)sealed + VIDEO_ENC_HEADER_SIZE,
                                       length - VIDEO_ENC_HEADER_SIZE, (unsigned char*)*packetBuffer, &plainLength)) {
                    Sklog("Failed to decrypt video packet!\n");
                    continue;
                }
                length = plainLength;
                if (length < RTP_HEADER_SIZE) {
                    continue;
                }
            }

            PRTP_PACKET packet = (PRTP_PACKET)*packetBuffer;
            packet->sequenceNumber = ntohs(packet->sequenceNumber);
            packet->timestamp = ntohl(packet->timestamp);
            packet->ssrc = ntohl(packet->ssrc);
            if (RtpvAddPacket(&rtpQueue, packet, length, (PRTPV_QUEUE_ENTRY)(*packetBuffer + entryOffset)) ==
                RTPV_ADD_QUEUED) {
                *packetBuffer = NULL;
            }
        }
    }

    for (int i = 0; i < VIDEO_RECV_BATCH; i++) {
        RtpvFreeBuffer(buffers[i]);
    }
    free(encryptedArea);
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
    if (!receivedDataFromPeer) {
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
