// The audio stream: Opus RTP over UDP with FEC repair, optional AES-CBC, and the hand-over to
// the session's audio renderer, directly or through a decode thread.
#include "SkarvaInternal.h"

#include "RtpAudioQueue.h"

#include <arpa/inet.h>

// Receives audio datagrams on one UDP socket and brings them, ordered and repaired by the RTP
// queue, to the renderer's decodeAndPlaySample. The receive thread either decodes on the spot
// (CAPABILITY_DIRECT_SUBMIT) or offers packets to the bounded packetQueue, which a decode thread
// empties. A ping thread sends on the same socket from port negotiation until destruction. The
// calls go initialize, port negotiation, start, stop, destroy. All state is static, so there is
// one stream at a time, and the started flags tell the later calls which threads to join.
#define AUDIO_MAX_PACKET_SIZE 1400
#define AUDIO_QUEUE_BOUND 30
#define AUDIO_INITIAL_RESYNC_MS 500
#define AUDIO_RECV_TIMEOUT_MS 100
#define AUDIO_PING_INTERVAL_MS 500
/* Room for the padding the CBC decryption may need to hold. */
#define AUDIO_DECRYPT_BUFFER_SIZE (AUDIO_MAX_PACKET_SIZE + 8)

// One heap block carries the queue link, the length and the datagram, so queueing needs no second
// allocation. The header must stay in front: its size is passed to RtpaGetQueuedPacket, whose
// result is used as this type.
typedef struct _QUEUED_AUDIO_PACKET {
    struct {
        LINKED_BLOCKING_QUEUE_ENTRY lentry;
        int size;
    } header;
    char data[AUDIO_MAX_PACKET_SIZE];
} QUEUED_AUDIO_PACKET, *PQUEUED_AUDIO_PACKET;

static SOCKET rtpSocket = INVALID_SOCKET;
static LINKED_BLOCKING_QUEUE packetQueue;
static RTP_AUDIO_QUEUE rtpAudioQueue;
static PLT_THREAD udpPingThread;
static PLT_THREAD receiveThread;
static PLT_THREAD decoderThread;
static PPLT_CRYPTO_CONTEXT audioDecryptionCtx;
static uint32_t avRiKeyId;
// Sequence number of the last packet decoded, 0 before the first. Only the thread that runs
// decodeInputData touches it while the stream runs.
static uint16_t lastSeq;
static bool pingThreadStarted;
static bool decoderThreadStarted;
static bool receivedDataFromPeer;
static uint32_t pingSequence;

static void freePacketList(PLINKED_BLOCKING_QUEUE_ENTRY entry)
{
    while (entry != NULL) {
        // The link lies inside the packet that entry->data points to, so the next pointer has to
        // be read before the free.
        PLINKED_BLOCKING_QUEUE_ENTRY next = entry->flink;
        free(entry->data);
        entry = next;
    }
}

int initializeAudioStream(void)
{
    int err = LbqInitializeLinkedBlockingQueue(&packetQueue, AUDIO_QUEUE_BOUND);
    if (err != 0) {
        return err;
    }
    RtpaInitializeQueue(&rtpAudioQueue);
    receivedDataFromPeer = false;
    lastSeq = 0;
    pingThreadStarted = false;
    decoderThreadStarted = false;
    pingSequence = 0;
    rtpSocket = INVALID_SOCKET;
    audioDecryptionCtx = PltCreateCryptoContext();
    const unsigned char* iv = StreamConfig.remoteInputAesIv;
    // The first four IV bytes, read big-endian, are the base to which decodeInputData adds each
    // packet's sequence number.
    avRiKeyId = ((uint32_t)iv[0] << 24) | ((uint32_t)iv[1] << 16) | ((uint32_t)iv[2] << 8) | (uint32_t)iv[3];
    return 0;
}

static void AudioPingThreadProc(void* context)
{
    while (!PltIsThreadInterrupted(&udpPingThread)) {
        sendStreamPing(rtpSocket, &AudioPingPayload, AudioPortNumber, &pingSequence);
        PltSleepMsInterruptible(&udpPingThread, AUDIO_PING_INTERVAL_MS);
    }
}

int notifyAudioPortNegotiationComplete(void)
{
    // Needs initializeAudioStream to have run, since that resets the socket and the flags. If the
    // ping thread then fails to start, the socket stays open and destroyAudioStream closes it
    // without joining a thread.
    rtpSocket = bindUdpSocket(RemoteAddr.ss_family, &LocalAddr, LocalAddrLen, 0, SOCKET_QOS_AUDIO);
    if (rtpSocket == INVALID_SOCKET) {
        return LastSocketFail();
    }
    int err = PltCreateThread("AudioPing", AudioPingThreadProc, NULL, &udpPingThread);
    if (err != 0) {
        return err;
    }
    pingThreadStarted = true;
    return 0;
}

static void decodeInputData(PQUEUED_AUDIO_PACKET packet)
{
    // An entry without data makes the renderer get NULL and 0. lastSeq is left alone, so if 10
    // came before it and 12 comes next, the gap is still logged.
    if (packet->header.size == 0) {
        AudioCallbacks.decodeAndPlaySample(NULL, 0);
        return;
    }
    PRTP_PACKET rtp = (PRTP_PACKET)packet->data;
    // The cast makes the comparison wrap with the 16-bit counter: after 65535 the expected number
    // is 0, not 65536. A gap is only logged; the packet is decoded all the same.
    if (lastSeq != 0 && (uint16_t)(lastSeq + 1) != rtp->sequenceNumber) {
        Sklog("Network dropped audio data (expected %d, but received %d)\n", lastSeq + 1, rtp->sequenceNumber);
    }
    lastSeq = rtp->sequenceNumber;

    char* payload = packet->data + RTP_HEADER_SIZE;
    int payloadLength = packet->header.size - RTP_HEADER_SIZE;
    if (!AudioEncryptionEnabled) {
        AudioCallbacks.decodeAndPlaySample(payload, payloadLength);
        return;
    }

    unsigned char iv[16] = { 0 };
    // The sequence number is already in host order here. With a base of 0x01020304 and sequence
    // number 5 the sum is 0x01020309, so the IV starts 01 02 03 09 and its other twelve bytes stay
    // zero. The sum wraps at 32 bits.
    uint32_t ivSeq = avRiKeyId + rtp->sequenceNumber;
    iv[0] = (unsigned char)(ivSeq >> 24);
    iv[1] = (unsigned char)(ivSeq >> 16);
    iv[2] = (unsigned char)(ivSeq >> 8);
    iv[3] = (unsigned char)ivSeq;
    unsigned char plaintext[AUDIO_DECRYPT_BUFFER_SIZE];
    int plaintextLength = 0;
    // Resetting the IV and finishing the cipher for each packet keeps packets independent, so a
    // lost one does not spoil the next. A context that could not be created at initialization
    // surfaces here, and only when encryption is on.
    if (audioDecryptionCtx == NULL ||
        !PltDecryptMessage(audioDecryptionCtx, ALGORITHM_AES_CBC_128, CIPHER_FLAG_RESET_IV | CIPHER_FLAG_FINISH,
                           StreamConfig.remoteInputAesKey, sizeof(StreamConfig.remoteInputAesKey), iv, sizeof(iv),
                           NULL, 0, (unsigned char*)payload, payloadLength, plaintext, &plaintextLength)) {
        Sklog("Failed to decrypt audio packet (sequence number: %u)\n", (unsigned int)rtp->sequenceNumber);
        return;
    }
    AudioCallbacks.decodeAndPlaySample((char*)plaintext, plaintextLength);
}

// Offers a packet to the decode thread; false once the queue is shut down. The queue owns the
// packet on success.
static bool queuePacketToLbq(PQUEUED_AUDIO_PACKET* packet)
{
    for (;;) {
        int err = LbqOfferQueueItem(&packetQueue, *packet, &(*packet)->header.lentry);
        if (err == LBQ_RESULT_OK) {
            *packet = NULL;
            return true;
        }
        if (err != LBQ_RESULT_FULL) {
            return false;
        }
        // A backlog only adds latency: drop it and start over from this packet.
        Sklog("Audio packet queue overflow\n");
        // Flushing makes room for the retry of the same packet. With 5 ms packets, a full queue of
        // 30 means 150 ms of sound is dropped at once.
        freePacketList(LbqFlushQueueItems(&packetQueue));
    }
}

// Hands a packet on. The caller keeps ownership when it is still set afterwards.
static bool passOnPacket(PQUEUED_AUDIO_PACKET* packet)
{
    // Direct mode leaves the pointer set, so the caller still has to free or reuse the packet.
    // Queue mode clears it on success.
    if (AudioCallbacks.capabilities & CAPABILITY_DIRECT_SUBMIT) {
        decodeInputData(*packet);
        return true;
    }
    return queuePacketToLbq(packet);
}

static void AudioReceiveThreadProc(void* context)
{
    PQUEUED_AUDIO_PACKET packet = NULL;
    // The timeout lets the loop notice an interrupt while no data arrives; if the socket refuses
    // it, select does the waiting instead.
    bool useSelect = setNonFatalRecvTimeoutMs(rtpSocket, AUDIO_RECV_TIMEOUT_MS) < 0;
    // With 5 ms packets this is 500 / 5 = 100 packets.
    int packetsToDrop = AUDIO_INITIAL_RESYNC_MS / AudioPacketDuration;
    uint64_t startTime = PltGetMillis();

    while (!PltIsThreadInterrupted(&receiveThread)) {
        // The buffer outlives an iteration unless the decode queue took it, so each continue below
        // reuses it without a new allocation.
        if (packet == NULL) {
            packet = malloc(sizeof(*packet));
            if (packet == NULL) {
                Sklog("Audio Receive: malloc() failed\n");
                ListenerCallbacks.connectionTerminated(-1);
                break;
            }
        }

        int length = recvStreamDatagram(rtpSocket, packet->data, sizeof(packet->data), useSelect);
        if (length == STREAM_DATAGRAM_DROPPED) {
            continue;
        }
        if (length < 0) {
            int err = LastSocketError();
            Sklog("Audio Receive: recvUdpSocket() failed: %d\n", err);
            // An error code of 0 is reported as -1, so the listener never gets 0 for a failed
            // receive.
            ListenerCallbacks.connectionTerminated(err != 0 ? err : -1);
            break;
        }
        if (length == 0) {
            // The host has no backlog once it pauses: stop discarding.
            if (receivedDataFromPeer) {
                packetsToDrop = 0;
            }
            continue;
        }
        if (length < (int)RTP_HEADER_SIZE) {
            continue;
        }

        if (!receivedDataFromPeer) {
            // The stop reads it before it joins this thread.
            __atomic_store_n(&receivedDataFromPeer, true, __ATOMIC_RELEASE);
            Sklog("Received first audio packet after %d ms\n", (int)(PltGetMillis() - startTime));
            Sklog("Initial audio resync period: %d milliseconds\n", packetsToDrop * AudioPacketDuration);
        }

        PRTP_PACKET rtp = (PRTP_PACKET)packet->data;
        // Packets of other types are discarded during the resync too, but only data packets count
        // it down. Nothing discarded here reaches the RTP queue or has its byte order changed.
        if (packetsToDrop > 0) {
            if (rtp->packetType == AUDIO_PAYLOAD_TYPE_DATA) {
                packetsToDrop--;
            }
            continue;
        }

        // Converted in place, because the RTP queue and later decodeInputData read these fields in
        // host order.
        rtp->sequenceNumber = ntohs(rtp->sequenceNumber);
        rtp->timestamp = ntohl(rtp->timestamp);
        rtp->ssrc = ntohl(rtp->ssrc);

        int result = RtpaAddPacket(&rtpAudioQueue, rtp, (uint16_t)length);
        if (result & RTPA_RESULT_HANDLE_NOW) {
            packet->header.size = length;
            // On failure packet is still set, and the free at done releases it.
            if (!passOnPacket(&packet)) {
                break;
            }
        }
        // A packet handled at once can be the one that queued packets were waiting behind, so the
        // queue is drained in both cases, after that packet went out.
        if (result & (RTPA_RESULT_PACKET_READY | RTPA_RESULT_HANDLE_NOW)) {
            PQUEUED_AUDIO_PACKET ready;
            uint16_t readyLength;
            // Blocks from the queue belong to this loop. The decode thread frees them in queue
            // mode; in direct mode they are freed here after decoding.
            while ((ready = RtpaGetQueuedPacket(&rtpAudioQueue, sizeof(ready->header), &readyLength)) != NULL) {
                ready->header.size = readyLength;
                bool direct = (AudioCallbacks.capabilities & CAPABILITY_DIRECT_SUBMIT) != 0;
                if (!passOnPacket(&ready)) {
                    free(ready);
                    goto done;
                }
                if (direct) {
                    free(ready);
                }
            }
        }
    }

done:
    free(packet);
}

static void AudioDecoderThreadProc(void* context)
{
    while (!PltIsThreadInterrupted(&decoderThread)) {
        void* item;
        // LbqSignalQueueShutdown in stopAudioStream is what ends this wait when no packet comes.
        if (LbqWaitForQueueElement(&packetQueue, &item) != LBQ_RESULT_OK) {
            return;
        }
        decodeInputData(item);
        free(item);
    }
}

int startAudioStream(void* audioContext, int arFlags)
{
    OPUS_MULTISTREAM_CONFIGURATION config = HighQualitySurroundEnabled ? HighQualityOpusConfig : NormalQualityOpusConfig;
    // 48 samples for each millisecond: a 5 ms packet gives 240 per frame. The change is made on a
    // local copy, so the shared configurations stay as they are.
    config.samplesPerFrame = 48 * AudioPacketDuration;

    // On every failure this method undoes its own work, because the connection does not call
    // stopAudioStream for a stage that did not complete.
    int err = AudioCallbacks.init(StreamConfig.audioConfiguration, &config, audioContext, arFlags);
    if (err != 0) {
        return err;
    }
    AudioCallbacks.start();

    err = PltCreateThread("AudioRecv", AudioReceiveThreadProc, NULL, &receiveThread);
    if (err != 0) {
        AudioCallbacks.stop();
        AudioCallbacks.cleanup();
        return err;
    }
    decoderThreadStarted = false;
    if (!(AudioCallbacks.capabilities & CAPABILITY_DIRECT_SUBMIT)) {
        err = PltCreateThread("AudioDec", AudioDecoderThreadProc, NULL, &decoderThread);
        if (err != 0) {
            AudioCallbacks.stop();
            // The receive thread is already running here and may be calling the renderer, so it
            // has to be joined before cleanup.
            PltInterruptThread(&receiveThread);
            PltJoinThread(&receiveThread);
            AudioCallbacks.cleanup();
            return err;
        }
        decoderThreadStarted = true;
    }
    return 0;
}

void stopAudioStream(void)
{
    if (!__atomic_load_n(&receivedDataFromPeer, __ATOMIC_ACQUIRE)) {
        Sklog("No audio traffic was ever received from the host!\n");
    }
    // The renderer is stopped first, but cleaned up only after both threads are joined, since
    // either may still be inside decodeAndPlaySample.
    AudioCallbacks.stop();
    PltInterruptThread(&receiveThread);
    if (decoderThreadStarted) {
        LbqSignalQueueShutdown(&packetQueue);
        PltInterruptThread(&decoderThread);
    }
    PltJoinThread(&receiveThread);
    if (decoderThreadStarted) {
        PltJoinThread(&decoderThread);
        decoderThreadStarted = false;
    }
    AudioCallbacks.cleanup();
}

void destroyAudioStream(void)
{
    if (rtpSocket != INVALID_SOCKET) {
        // The ping thread uses the socket, so it is joined before the socket is closed.
        if (pingThreadStarted) {
            PltInterruptThread(&udpPingThread);
            PltJoinThread(&udpPingThread);
            pingThreadStarted = false;
        }
        closeSocket(rtpSocket);
        rtpSocket = INVALID_SOCKET;
    }
    PltDestroyCryptoContext(audioDecryptionCtx);
    audioDecryptionCtx = NULL;
    // Frees packets the decode thread never took. The receive and decode threads must have ended
    // by now.
    freePacketList(LbqDestroyLinkedBlockingQueue(&packetQueue));
    RtpaCleanupQueue(&rtpAudioQueue);
}

int SkGetPendingAudioFrames(void)
{
    // Counts only packets waiting for the decode thread, so it stays 0 in direct mode.
    return LbqGetItemCount(&packetQueue);
}

int SkGetPendingAudioDuration(void)
{
    // Four waiting packets of 5 ms give 20.
    return LbqGetItemCount(&packetQueue) * __atomic_load_n(&AudioPacketDuration, __ATOMIC_RELAXED);
}
