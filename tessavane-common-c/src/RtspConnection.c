// The RTSP handshake of the connection start: capabilities, codec choice, stream set-up and
// PLAY, over TCP (plain or sealed with AES-GCM) or over the reliable UDP transport.
#include "Rtsp.h"

#include "ControlStream.h" /* serviceEnetHost */

#define RTSP_TARGET_URL_MAX 256
#define RTSP_URL_ADDR_MAX 48

#define RTSP_CONNECT_TIMEOUT_SEC 10
#define RTSP_CONNECT_ATTEMPTS 21
#define RTSP_CONNECT_RETRY_DELAY_MS 500
#define RTSP_RECEIVE_TIMEOUT_MS 15000
/* A host that trickles its reply must not hold the start forever. */
#define RTSP_REPLY_TOTAL_TIMEOUT_MS 30000
/* The reply wait looks at the interrupt flag this often. */
#define RTSP_INTERRUPT_POLL_MS 100
#define RTSP_RESPONSE_GROW_SIZE 16384
/* Far above any real reply (a DESCRIBE body is a few kilobytes). */
#define RTSP_MAX_RESPONSE_SIZE (1024 * 1024)
#define RTSP_ENET_CONNECT_TIMEOUT_MS 10000

#define RTSP_SEALED_HEADER_SIZE 24
#define RTSP_SEALED_MARKER 0x80000000u
#define RTSP_GCM_IV_SIZE 12
#define RTSP_GCM_TAG_SIZE 16

#define RTSP_TIMEOUT_ERROR 110

#define DEFAULT_AUDIO_PORT 48000
#define DEFAULT_VIDEO_PORT 47998
#define DEFAULT_CONTROL_PORT 47999

static int currentSeqNumber;
static int rtspClientVersion;
static char rtspTargetUrl[RTSP_TARGET_URL_MAX];
static char urlAddr[RTSP_URL_ADDR_MAX];
static char* sessionIdString;
static bool hasSessionId;
static bool useEnet;
static const char* controlStreamId;
static bool encryptedRtspEnabled;
/* Process-wide: a sealed request never reuses an IV under the same key. */
static uint32_t encryptionSequenceNumber;
static PPLT_CRYPTO_CONTEXT encryptionCtx;
static PPLT_CRYPTO_CONTEXT decryptionCtx;
static ENetHost* client;
static ENetPeer* peer;

uint32_t SkGetHostFeatureFlags(void)
{
    return hostFeatureFlags();
}

static bool addOption(PRTSP_MESSAGE msg, const char* name, const char* value)
{
    POPTION_ITEM item = calloc(1, sizeof(*item));
    if (item == NULL) {
        return false;
    }
    item->flags = FLAG_ALLOCATED_OPTION_FIELDS;
    item->option = strdup(name);
    item->content = strdup(value);
    if (item->option == NULL || item->content == NULL) {
        free(item->option);
        free(item->content);
        free(item);
        return false;
    }
    insertOption(&msg->options, item);
    return true;
}

static bool initializeRtspRequest(PRTSP_MESSAGE msg, char* command, char* target)
{
    char text[16];
    createRtspRequest(msg, NULL, FLAG_ALLOCATED_OPTION_ITEMS, command, target, RTSP_PROTOCOL, 0, NULL, NULL, 0);
    snprintf(text, sizeof(text), "%d", currentSeqNumber++);
    if (!addOption(msg, "CSeq", text)) {
        return false;
    }
    snprintf(text, sizeof(text), "%d", rtspClientVersion);
    if (!addOption(msg, "X-GS-ClientVersion", text)) {
        return false;
    }
    if (!useEnet && !addOption(msg, "Host", urlAddr)) {
        return false;
    }
    return true;
}

static void putBe32(unsigned char* p, uint32_t v)
{
    p[0] = (unsigned char)(v >> 24);
    p[1] = (unsigned char)(v >> 16);
    p[2] = (unsigned char)(v >> 8);
    p[3] = (unsigned char)v;
}

static uint32_t getBe32(const unsigned char* p)
{
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | (uint32_t)p[3];
}

static void makeSealIv(unsigned char* iv, uint32_t sequence, char first, char second)
{
    memset(iv, 0, RTSP_GCM_IV_SIZE);
    iv[0] = (unsigned char)sequence;
    iv[1] = (unsigned char)(sequence >> 8);
    iv[2] = (unsigned char)(sequence >> 16);
    iv[3] = (unsigned char)(sequence >> 24);
    iv[10] = (unsigned char)first;
    iv[11] = (unsigned char)second;
}

// Wraps a serialised request: marker and length, sequence number, tag, ciphertext.
static char* sealRtspMessage(char* plain, int plainLength, int* sealedLength)
{
    unsigned char* sealed = malloc((size_t)plainLength + RTSP_SEALED_HEADER_SIZE);
    if (sealed == NULL) {
        return NULL;
    }
    uint32_t sequence = ++encryptionSequenceNumber;
    unsigned char iv[RTSP_GCM_IV_SIZE];
    makeSealIv(iv, sequence, 'C', 'R');
    putBe32(sealed, RTSP_SEALED_MARKER | (uint32_t)plainLength);
    putBe32(sealed + 4, sequence);
    int outLength = 0;
    if (!PltEncryptMessage(encryptionCtx, ALGORITHM_AES_GCM_128, 0, StreamConfig.remoteInputAesKey, 16, iv,
                           sizeof(iv), sealed + 8, RTSP_GCM_TAG_SIZE, (unsigned char*)plain, plainLength,
                           sealed + RTSP_SEALED_HEADER_SIZE, &outLength)) {
        free(sealed);
        return NULL;
    }
    *sealedLength = RTSP_SEALED_HEADER_SIZE + outLength;
    return (char*)sealed;
}

// Opens a sealed reply in place of its buffer; false (logged) when it must be rejected.
static bool openSealedReply(char* buffer, int length, char** plain, int* plainLength)
{
    const unsigned char* header = (const unsigned char*)buffer;
    if (length <= RTSP_SEALED_HEADER_SIZE) {
        Sklog("RTSP encrypted header too small\n");
        return false;
    }
    uint32_t first = getBe32(header);
    if (!(first & RTSP_SEALED_MARKER)) {
        Sklog("Rejecting unencrypted RTSP message\n");
        return false;
    }
    uint32_t stated = first & ~RTSP_SEALED_MARKER;
    if ((uint32_t)(length - RTSP_SEALED_HEADER_SIZE) < stated) {
        Sklog("Rejecting partial encrypted RTSP message\n");
        return false;
    }
    if ((uint32_t)(length - RTSP_SEALED_HEADER_SIZE) > stated) {
        Sklog("Rejecting encrypted RTSP message with excess data\n");
        return false;
    }
    char* out = malloc(stated + 1);
    if (out == NULL) {
        return false;
    }
    unsigned char iv[RTSP_GCM_IV_SIZE];
    makeSealIv(iv, getBe32(header + 4), 'H', 'R');
    int outLength = 0;
    if (!PltDecryptMessage(decryptionCtx, ALGORITHM_AES_GCM_128, 0, StreamConfig.remoteInputAesKey, 16, iv,
                           sizeof(iv), (unsigned char*)buffer + 8, RTSP_GCM_TAG_SIZE,
                           (unsigned char*)buffer + RTSP_SEALED_HEADER_SIZE, (int)stated, (unsigned char*)out,
                           &outLength)) {
        Sklog("Failed to decrypt RTSP response\n");
        free(out);
        return false;
    }
    *plain = out;
    *plainLength = outLength;
    return true;
}

static bool parseReply(PRTSP_MESSAGE response, char* buffer, int length)
{
    if (parseRtspMessage(response, buffer, length) != RTSP_ERROR_SUCCESS) {
        Sklog("Failed to parse RTSP response\n");
        return false;
    }
    // A request has no status: its fields share the memory a status would be read from.
    if (response->type != TYPE_RESPONSE) {
        Sklog("Failed to parse RTSP response\n");
        freeMessage(response);
        return false;
    }
    return true;
}

// Waits until the socket is readable, at most timeoutMs, looking at the interrupt flag between
// slices: 1 readable, 0 timed out, -1 poll error (errno kept), -2 interrupted.
static int waitForReply(SOCKET sock, int timeoutMs)
{
    uint64_t deadline = PltGetMillis() + (uint64_t)timeoutMs;
    for (;;) {
        if (isConnectionInterrupted()) {
            return -2;
        }
        uint64_t now = PltGetMillis();
        if (now >= deadline) {
            return 0;
        }
        uint64_t remaining = deadline - now;
        struct pollfd pfd = { .fd = sock, .events = POLLIN };
        int ret = pollSockets(&pfd, 1, remaining < RTSP_INTERRUPT_POLL_MS ? (int)remaining : RTSP_INTERRUPT_POLL_MS);
        if (ret != 0) {
            return ret < 0 ? -1 : 1;
        }
    }
}

static SOCKET connectRtspSocket(int* error)
{
    for (int attempt = 0; attempt < RTSP_CONNECT_ATTEMPTS; attempt++) {
        SOCKET sock = connectTcpSocket(&RemoteAddr, AddrLen, RtspPortNumber, RTSP_CONNECT_TIMEOUT_SEC);
        if (sock != INVALID_SOCKET) {
            return sock;
        }
        *error = LastSocketFail();
        // The host opens its RTSP port shortly after the launch reply: keep knocking.
        if (*error != ECONNREFUSED || isConnectionInterrupted()) {
            return INVALID_SOCKET;
        }
        if (attempt + 1 < RTSP_CONNECT_ATTEMPTS) {
            PltSleepMs(RTSP_CONNECT_RETRY_DELAY_MS);
        }
    }
    return INVALID_SOCKET;
}

static bool transactRtspMessageTcp(PRTSP_MESSAGE request, PRTSP_MESSAGE response, int* error)
{
    bool ret = false;
    char* serialized = NULL;
    char* wire = NULL;
    char* responseBuffer = NULL;
    char* plain = NULL;
    int wireLength;

    *error = -1;
    SOCKET sock = connectRtspSocket(error);
    if (sock == INVALID_SOCKET) {
        return false;
    }

    serialized = serializeRtspMessage(request, &wireLength);
    if (serialized == NULL) {
        goto done;
    }
    wire = serialized;
    if (encryptedRtspEnabled) {
        wire = sealRtspMessage(serialized, wireLength, &wireLength);
        if (wire == NULL) {
            goto done;
        }
    }

    enableNoDelay(sock);
    if (sendMtuSafe(sock, wire, wireLength) < 0) {
        *error = LastSocketFail();
        Sklog("Failed to send RTSP message: %d\n", *error);
        goto done;
    }

    int capacity = 0;
    int offset = 0;
    uint64_t deadline = PltGetMillis() + RTSP_REPLY_TOTAL_TIMEOUT_MS;
    for (;;) {
        if (offset == capacity) {
            if (capacity >= RTSP_MAX_RESPONSE_SIZE) {
                Sklog("RTSP response too large\n");
                *error = -1;
                goto done;
            }
            char* grown = realloc(responseBuffer, (size_t)capacity + RTSP_RESPONSE_GROW_SIZE);
            if (grown == NULL) {
                Sklog("Failed to allocate RTSP response buffer\n");
                goto done;
            }
            responseBuffer = grown;
            capacity += RTSP_RESPONSE_GROW_SIZE;
        }

        uint64_t now = PltGetMillis();
        int waitMs = now >= deadline ? 0 : (int)(deadline - now);
        if (waitMs > RTSP_RECEIVE_TIMEOUT_MS) {
            waitMs = RTSP_RECEIVE_TIMEOUT_MS;
        }
        int pollRet = waitMs > 0 ? waitForReply(sock, waitMs) : 0;
        if (pollRet == -2) {
            Sklog("RTSP request interrupted\n");
            *error = -1;
            goto done;
        }
        if (pollRet == 0) {
            Sklog("RTSP request timed out\n");
            *error = RTSP_TIMEOUT_ERROR;
            goto done;
        }
        if (pollRet < 0) {
            *error = LastSocketFail();
            Sklog("Failed to wait for RTSP response: %d\n", *error);
            goto done;
        }
        ssize_t n = recv(sock, responseBuffer + offset, (size_t)(capacity - offset), 0);
        if (n < 0) {
            *error = LastSocketFail();
            Sklog("Failed to read RTSP response: %d\n", *error);
            goto done;
        }
        if (n == 0) {
            break;
        }
        offset += (int)n;
    }

    char* text = responseBuffer;
    int textLength = offset;
    if (encryptedRtspEnabled) {
        if (!openSealedReply(responseBuffer, offset, &plain, &textLength)) {
            *error = -1;
            goto done;
        }
        text = plain;
    }
    if (!parseReply(response, text, textLength)) {
        *error = -1;
        goto done;
    }

    if (LocalAddrLen == 0) {
        LocalAddrLen = sizeof(LocalAddr);
        if (getsockname(sock, (struct sockaddr*)&LocalAddr, &LocalAddrLen) < 0) {
            Sklog("Failed to get local address: %d\n", LastSocketFail());
            memset(&LocalAddr, 0, sizeof(LocalAddr));
            LocalAddrLen = 0;
        }
    }
    *error = 0;
    ret = true;

done:
    if (wire != serialized) {
        free(wire);
    }
    free(serialized);
    free(responseBuffer);
    free(plain);
    closeSocket(sock);
    return ret;
}

static bool sendEnetPacket(const void* data, size_t length)
{
    ENetPacket* packet = enet_packet_create(data, length, ENET_PACKET_FLAG_RELIABLE);
    if (packet == NULL) {
        return false;
    }
    if (enet_peer_send(peer, 0, packet) < 0) {
        enet_packet_destroy(packet);
        return false;
    }
    enet_host_flush(client);
    return true;
}

// Waits for the next packet from the host; NULL (logged with text) on failure.
static ENetPacket* receiveEnetPacket(const char* failureText)
{
    ENetEvent event;
    int ret = serviceEnetHost(client, &event, RTSP_RECEIVE_TIMEOUT_MS);
    if (ret <= 0 || event.type != ENET_EVENT_TYPE_RECEIVE) {
        Sklog(failureText, ret);
        return NULL;
    }
    if (event.packet->dataLength > RTSP_MAX_RESPONSE_SIZE) {
        Sklog("RTSP response too large\n");
        enet_packet_destroy(event.packet);
        return NULL;
    }
    return event.packet;
}

static bool transactRtspMessageEnet(PRTSP_MESSAGE request, PRTSP_MESSAGE response, bool expectingPayload,
                                    int* error)
{
    bool ret = false;
    char* payload = request->payload;
    int payloadLength = request->payloadLength;
    char* serialized = NULL;
    char* responseBuffer = NULL;
    ENetPacket* packet = NULL;
    int length;

    *error = -1;
    // The body travels as a packet of its own.
    request->payload = NULL;
    request->payloadLength = 0;
    serialized = serializeRtspMessage(request, &length);
    request->payload = payload;
    request->payloadLength = payloadLength;
    if (serialized == NULL || !sendEnetPacket(serialized, (size_t)length)) {
        goto done;
    }
    if (payload != NULL && payloadLength > 0 && !sendEnetPacket(payload, (size_t)payloadLength)) {
        goto done;
    }

    packet = receiveEnetPacket("Failed to receive RTSP reply: %d\n");
    if (packet == NULL) {
        goto done;
    }
    size_t total = packet->dataLength;
    responseBuffer = malloc(total);
    if (responseBuffer == NULL) {
        Sklog("Failed to allocate RTSP response buffer\n");
        goto done;
    }
    memcpy(responseBuffer, packet->data, total);
    enet_packet_destroy(packet);
    packet = NULL;

    if (expectingPayload) {
        packet = receiveEnetPacket("Failed to receive RTSP reply payload: %d\n");
        if (packet == NULL || total + packet->dataLength > RTSP_MAX_RESPONSE_SIZE) {
            goto done;
        }
        char* grown = realloc(responseBuffer, total + packet->dataLength);
        if (grown == NULL) {
            Sklog("Failed to extend RTSP response buffer\n");
            goto done;
        }
        responseBuffer = grown;
        memcpy(responseBuffer + total, packet->data, packet->dataLength);
        total += packet->dataLength;
    }

    if (!parseReply(response, responseBuffer, (int)total)) {
        goto done;
    }
    *error = 0;
    ret = true;

done:
    if (packet != NULL) {
        enet_packet_destroy(packet);
    }
    free(serialized);
    free(responseBuffer);
    return ret;
}

static bool transactRtspMessage(PRTSP_MESSAGE request, PRTSP_MESSAGE response, bool expectingPayload, int* error)
{
    if (isConnectionInterrupted()) {
        *error = -1;
        return false;
    }
    return useEnet ? transactRtspMessageEnet(request, response, expectingPayload, error)
                   : transactRtspMessageTcp(request, response, error);
}

// One request with its extra headers (name/value pairs, NULL-terminated). On success the
// reply is in response and its status is returned through status.
static bool requestWithOptions(char* command, char* target, const char* const* headers, char* body, int bodyLength,
                               bool expectingPayload, PRTSP_MESSAGE response, int* error)
{
    RTSP_MESSAGE request;
    bool ok = initializeRtspRequest(&request, command, target);
    for (int i = 0; ok && headers != NULL && headers[i] != NULL; i += 2) {
        ok = addOption(&request, headers[i], headers[i + 1]);
    }
    if (!ok) {
        freeMessage(&request);
        *error = -1;
        return false;
    }
    request.payload = body;
    request.payloadLength = bodyLength;
    memset(response, 0, sizeof(*response));
    ok = transactRtspMessage(&request, response, expectingPayload, error);
    request.payload = NULL;
    freeMessage(&request);
    return ok;
}

// Runs one request that must answer 200: returns 0, or the error / status (logged with text).
static int runRequest(char* command, char* target, const char* const* headers, char* body, int bodyLength,
                      bool expectingPayload, PRTSP_MESSAGE response, const char* transportText,
                      const char* statusText)
{
    int error;
    if (!requestWithOptions(command, target, headers, body, bodyLength, expectingPayload, response, &error)) {
        Sklog(transportText, error);
        return error != 0 ? error : -1;
    }
    if (response->message.response.statusCode != 200) {
        int status = response->message.response.statusCode;
        Sklog(statusText, status);
        freeMessage(response);
        return status != 0 ? status : -1;
    }
    return 0;
}

static int parseOpusConfigFromParamString(const char* paramStr, int channelCount, POPUS_MULTISTREAM_CONFIGURATION opusConfig)
{
    if (channelCount > 8) {
        Sklog("Invalid channel count: %d\n", channelCount);
        return -1;
    }
    opusConfig->channelCount = channelCount;
    if (!(paramStr[0] >= '0' && paramStr[0] <= '9')) {
        Sklog("Invalid stream count: %c\n", paramStr[0]);
        return -1;
    }
    opusConfig->streams = paramStr[0] - '0';
    if (!(paramStr[1] >= '0' && paramStr[1] <= '9')) {
        Sklog("Invalid coupled stream count: %c\n", paramStr[1]);
        return -2;
    }
    opusConfig->coupledStreams = paramStr[1] - '0';
    for (int i = 0; i < channelCount; i++) {
        char c = paramStr[2 + i];
        if (!(c >= '0' && c <= '9')) {
            Sklog("Invalid mapping value at %d: %c\n", i, c);
            return -3;
        }
        opusConfig->mapping[i] = (unsigned char)(c - '0');
    }
    return 0;
}

static int parseOpusConfigurations(const char* body)
{
    const int channelCount = CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(StreamConfig.audioConfiguration);

    memset(&NormalQualityOpusConfig, 0, sizeof(NormalQualityOpusConfig));
    memset(&HighQualityOpusConfig, 0, sizeof(HighQualityOpusConfig));
    NormalQualityOpusConfig.sampleRate = 48000;
    HighQualityOpusConfig.sampleRate = 48000;
    HighQualitySurroundSupported = false;

    if (channelCount == 2) {
        NormalQualityOpusConfig.channelCount = 2;
        NormalQualityOpusConfig.streams = 1;
        NormalQualityOpusConfig.coupledStreams = 1;
        NormalQualityOpusConfig.mapping[0] = 0;
        NormalQualityOpusConfig.mapping[1] = 1;
        return 0;
    }

    char prefix[64];
    snprintf(prefix, sizeof(prefix), "a=fmtp:97 surround-params=%d", channelCount);
    const char* found = strstr(body, prefix);
    if (found == NULL) {
        Sklog("No surround parameters found for channel count: %d\n", channelCount);
        if (channelCount != 6) {
            return -4;
        }
        static const unsigned char fallbackMapping[6] = { 0, 4, 1, 5, 2, 3 };
        NormalQualityOpusConfig.channelCount = 6;
        NormalQualityOpusConfig.streams = 4;
        NormalQualityOpusConfig.coupledStreams = 2;
        memcpy(NormalQualityOpusConfig.mapping, fallbackMapping, sizeof(fallbackMapping));
        return 0;
    }

    int err = parseOpusConfigFromParamString(found + strlen(prefix), channelCount, &NormalQualityOpusConfig);
    if (err != 0) {
        return err;
    }
    if (channelCount == 6 || channelCount == 8) {
        // The host lists the low-frequency channel last; the renderer expects it fourth.
        unsigned char* mapping = NormalQualityOpusConfig.mapping;
        unsigned char last = mapping[channelCount - 1];
        memmove(&mapping[4], &mapping[3], (size_t)(channelCount - 4));
        mapping[3] = last;
    }

    found = strstr(found + strlen(prefix), prefix);
    if (found != NULL) {
        err = parseOpusConfigFromParamString(found + strlen(prefix), channelCount, &HighQualityOpusConfig);
        if (err != 0) {
            return err;
        }
        HighQualitySurroundSupported = true;
    }
    return 0;
}

static bool bothHave(int videoFormat, int serverCodecMode, int serverCodecModeSupport)
{
    return (StreamConfig.supportedVideoFormats & videoFormat) && (serverCodecModeSupport & serverCodecMode);
}

static void chooseVideoFormat(const char* body, int serverCodecModeSupport)
{
    if ((StreamConfig.supportedVideoFormats & VIDEO_FORMAT_GROUP_AV1) && strstr(body, "AV1/90000") != NULL) {
        if (bothHave(VIDEO_FORMAT_AV1_10BIT_444, SERVER_CODEC_MODE_AV1_10BIT_444, serverCodecModeSupport)) {
            NegotiatedVideoFormat = VIDEO_FORMAT_AV1_10BIT_444;
        }
        else if (bothHave(VIDEO_FORMAT_AV1_10BIT_420, SERVER_CODEC_MODE_AV1_10BIT_420, serverCodecModeSupport)) {
            NegotiatedVideoFormat = VIDEO_FORMAT_AV1_10BIT_420;
        }
        else if (bothHave(VIDEO_FORMAT_AV1_8BIT_444, SERVER_CODEC_MODE_AV1_8BIT_444, serverCodecModeSupport)) {
            NegotiatedVideoFormat = VIDEO_FORMAT_AV1_8BIT_444;
        }
        else {
            NegotiatedVideoFormat = VIDEO_FORMAT_AV1_8BIT_420;
        }
    }
    else if ((StreamConfig.supportedVideoFormats & VIDEO_FORMAT_GROUP_HEVC) &&
             strstr(body, "sprop-parameter-sets=AAAAAU") != NULL) {
        if (bothHave(VIDEO_FORMAT_HEVC_10BIT_444, SERVER_CODEC_MODE_HEVC_10BIT_444, serverCodecModeSupport)) {
            NegotiatedVideoFormat = VIDEO_FORMAT_HEVC_10BIT_444;
        }
        else if (bothHave(VIDEO_FORMAT_HEVC_10BIT_420, SERVER_CODEC_MODE_HEVC_10BIT_420, serverCodecModeSupport)) {
            NegotiatedVideoFormat = VIDEO_FORMAT_HEVC_10BIT_420;
        }
        else if (bothHave(VIDEO_FORMAT_HEVC_8BIT_444, SERVER_CODEC_MODE_HEVC_8BIT_444, serverCodecModeSupport)) {
            NegotiatedVideoFormat = VIDEO_FORMAT_HEVC_8BIT_444;
        }
        else {
            NegotiatedVideoFormat = VIDEO_FORMAT_HEVC_8BIT_420;
        }
    }
    else {
        if (bothHave(VIDEO_FORMAT_H264_8BIT_444, SERVER_CODEC_MODE_H264_8BIT_444, serverCodecModeSupport)) {
            NegotiatedVideoFormat = VIDEO_FORMAT_H264_8BIT_444;
        }
        else {
            NegotiatedVideoFormat = VIDEO_FORMAT_H264_8BIT_420;
        }
        if (StreamConfig.width > 4096 || StreamConfig.height > 4096) {
            Sklog("WARNING: Host PC doesn't support HEVC. Streaming at resolutions above 4K using H.264 will likely fail!\n");
        }
    }
}

static int processDescribeReply(PRTSP_MESSAGE response, int serverCodecModeSupport)
{
    if (response->payload == NULL || response->payloadLength == 0) {
        Sklog("RTSP DESCRIBE no content in response\n");
        return -1;
    }
    // The body may hold NUL bytes; the searches need a terminated copy.
    char* body = malloc((size_t)response->payloadLength + 1);
    if (body == NULL) {
        return -1;
    }
    memcpy(body, response->payload, (size_t)response->payloadLength);
    body[response->payloadLength] = '\0';

    chooseVideoFormat(body, serverCodecModeSupport);

    ReferenceFrameInvalidationSupported = strstr(body, "x-nv-video[0].refPicInvalidation") != NULL;
    if (!ReferenceFrameInvalidationSupported) {
        Sklog("Reference frame invalidation is not supported by this host\n");
    }

    unsigned int value;
    setHostFeatureFlags(parseSdpAttributeToUInt(body, "x-ss-general.featureFlags", &value) ? value : 0);
    EncryptionFeaturesSupported = parseSdpAttributeToUInt(body, "x-ss-general.encryptionSupported", &value) ? value : 0;
    EncryptionFeaturesRequested = parseSdpAttributeToUInt(body, "x-ss-general.encryptionRequested", &value) ? value : 0;
    EncryptionFeaturesEnabled = 0;

    int err = parseOpusConfigurations(body);
    free(body);
    return err;
}

// Port from "server_port=" of the Transport header, or the default (logged either way).
static unsigned short parsePortFromTransport(PRTSP_MESSAGE response, unsigned short defaultPort, const char* okText,
                                             const char* failText)
{
    const char* transport = getOptionContent(response->options, "Transport");
    if (transport != NULL) {
        const char* at = strstr(transport, "server_port=");
        if (at != NULL) {
            char* end;
            long port = strtol(at + strlen("server_port="), &end, 10);
            if (port >= 1 && port <= 65535 && end != at + strlen("server_port=")) {
                Sklog(okText, (unsigned int)port);
                return (unsigned short)port;
            }
        }
    }
    Sklog(failText, (unsigned int)defaultPort);
    return defaultPort;
}

static void parsePingPayload(PRTSP_MESSAGE response, PSS_PING ping)
{
    const char* payload = getOptionContent(response->options, "X-SS-Ping-Payload");
    if (payload != NULL && strlen(payload) == sizeof(ping->payload)) {
        memcpy(ping->payload, payload, sizeof(ping->payload));
    }
}

static void buildTargetUrl(void)
{
    snprintf(rtspTargetUrl, sizeof(rtspTargetUrl), "rtsp%s://%s:%u", useEnet ? "ru" : "", urlAddr, RtspPortNumber);
}

static void prepareTarget(PSERVER_INFORMATION serverInfo)
{
    const int channelCount = CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(StreamConfig.audioConfiguration);
    if (StreamConfig.bitrate < 15000 || (AudioCallbacks.capabilities & CAPABILITY_AUDIO_REDUCED_LOAD) ||
        (StreamConfig.streamingRemotely == STREAMING_REMOTE && channelCount > 2)) {
        PltSafeStrcpy(urlAddr, sizeof(urlAddr), "0.0.0.0");
        buildTargetUrl();
        return;
    }

    // The session URL's host as the port reader found it, when the host and the URL both fit.
    const char* url = serverInfo->rtspSessionUrl;
    SESSION_URL parts;
    if (url != NULL && strlen(url) < sizeof(rtspTargetUrl) && readSessionUrl(url, &parts) &&
        parts.hostLength < sizeof(urlAddr)) {
        memcpy(urlAddr, parts.host, parts.hostLength);
        urlAddr[parts.hostLength] = '\0';
        PltSafeStrcpy(rtspTargetUrl, sizeof(rtspTargetUrl), url);
        return;
    }

    addrToUrlSafeString(&RemoteAddr, urlAddr, sizeof(urlAddr));
    buildTargetUrl();
}

static int connectEnetRtsp(void)
{
    ENetAddress address;
    memset(&address, 0, sizeof(address));
    enet_address_set_address(&address, (struct sockaddr*)&RemoteAddr, AddrLen);
    enet_address_set_port(&address, RtspPortNumber);

    client = enet_host_create(RemoteAddr.ss_family, NULL, 1, 1, 0, 0);
    if (client == NULL) {
        Sklog("RTSP: Failed to connect to UDP port %u: error %d\n", RtspPortNumber, LastSocketFail());
        return -1;
    }
    peer = enet_host_connect(client, &address, 1, 0);
    if (peer == NULL) {
        Sklog("RTSP: Failed to connect to UDP port %u: error %d\n", RtspPortNumber, -1);
        enet_host_destroy(client);
        client = NULL;
        return -1;
    }
    ENetEvent event;
    int ret = serviceEnetHost(client, &event, RTSP_ENET_CONNECT_TIMEOUT_MS);
    if (ret <= 0 || event.type != ENET_EVENT_TYPE_CONNECT) {
        if (ret > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
        Sklog("RTSP: Failed to connect to UDP port %u: error %d\n", RtspPortNumber, ret < 0 ? LastSocketFail() : -1);
        enet_peer_reset(peer);
        peer = NULL;
        enet_host_destroy(client);
        client = NULL;
        return -1;
    }
    return 0;
}

static int runHandshake(PSERVER_INFORMATION serverInfo)
{
    const int major = AppVersionQuad[VERSION_QUAD_MAJOR];
    const bool singlePlay = SkVersionIsAtLeast(AppVersionQuad, 7, 1, 431);
    const char* transportValue = SkVersionUsesClientPortTransport(AppVersionQuad) ? "unicast;X-GS-ClientPort=50000-50001" : " ";
    const char* ifModifiedSince = "Thu, 01 Jan 1970 00:00:00 GMT";
    RTSP_MESSAGE response;
    int err;

    if (useEnet && (err = connectEnetRtsp()) != 0) {
        return err;
    }

    err = runRequest("OPTIONS", rtspTargetUrl, NULL, NULL, 0, false, &response, "RTSP OPTIONS request failed: %d\n",
                     "RTSP OPTIONS request failed: %d\n");
    if (err != 0) {
        return err;
    }
    freeMessage(&response);

    {
        const char* headers[] = { "Accept", "application/sdp", "If-Modified-Since", ifModifiedSince, NULL };
        err = runRequest("DESCRIBE", rtspTargetUrl, headers, NULL, 0, true, &response,
                         "RTSP DESCRIBE request failed: %d\n", "RTSP DESCRIBE request failed: %d\n");
        if (err != 0) {
            return err;
        }
        err = processDescribeReply(&response, serverInfo->serverCodecModeSupport);
        freeMessage(&response);
        if (err != 0) {
            return err;
        }
    }

    {
        const char* headers[] = { "Transport", transportValue, "If-Modified-Since", ifModifiedSince, NULL };
        err = runRequest("SETUP", major >= 5 ? "streamid=audio/0/0" : "streamid=audio", headers, NULL, 0, false,
                         &response, "RTSP SETUP streamid=audio request failed: %d\n",
                         "RTSP SETUP streamid=audio request failed: %d\n");
        if (err != 0) {
            return err;
        }
        AudioPortNumber = parsePortFromTransport(&response, DEFAULT_AUDIO_PORT, "Audio port: %u\n",
                                                 "Audio port: %u (RTSP parsing failed)\n");
        parsePingPayload(&response, &AudioPingPayload);
        notifyAudioPortNegotiationComplete();

        const char* session = getOptionContent(response.options, "Session");
        if (session == NULL) {
            Sklog("RTSP SETUP streamid=audio is missing session attribute\n");
            freeMessage(&response);
            return -1;
        }
        size_t idLength = strcspn(session, ";");
        sessionIdString = malloc(idLength + 1);
        if (sessionIdString == NULL) {
            freeMessage(&response);
            return -1;
        }
        memcpy(sessionIdString, session, idLength);
        sessionIdString[idLength] = '\0';
        hasSessionId = true;
        freeMessage(&response);
    }

    {
        const char* headers[] = { "Session", sessionIdString, "Transport", transportValue, "If-Modified-Since",
                                  ifModifiedSince, NULL };
        err = runRequest("SETUP", major >= 5 ? "streamid=video/0/0" : "streamid=video", headers, NULL, 0, false,
                         &response, "RTSP SETUP streamid=video request failed: %d\n",
                         "RTSP SETUP streamid=video request failed: %d\n");
        if (err != 0) {
            return err;
        }
        parsePingPayload(&response, &VideoPingPayload);
        VideoPortNumber = parsePortFromTransport(&response, DEFAULT_VIDEO_PORT, "Video port: %u\n",
                                                 "Video port: %u (RTSP parsing failed)\n");
        freeMessage(&response);

        if (major >= 5) {
            err = runRequest("SETUP", (char*)controlStreamId, headers, NULL, 0, false, &response,
                             "RTSP SETUP streamid=control request failed: %d\n",
                             "RTSP SETUP streamid=control request failed: %d\n");
            if (err != 0) {
                return err;
            }
            const char* connectData = getOptionContent(response.options, "X-SS-Connect-Data");
            ControlConnectData = connectData != NULL ? (uint32_t)strtoul(connectData, NULL, 0) : 0;
            ControlPortNumber = parsePortFromTransport(&response, DEFAULT_CONTROL_PORT, "Control port: %u\n",
                                                       "Control port: %u (RTSP parsing failed)\n");
            freeMessage(&response);
        }
    }

    {
        int sdpLength = 0;
        char* sdp = getSdpPayloadForStreamConfig(rtspClientVersion, &sdpLength);
        if (sdp == NULL) {
            Sklog("RTSP ANNOUNCE request failed: %d\n", -1);
            return -1;
        }
        char lengthText[16];
        snprintf(lengthText, sizeof(lengthText), "%d", sdpLength);
        const char* headers[] = { "Session", sessionIdString, "Content-type", "application/sdp", "Content-length",
                                  lengthText, NULL };
        err = runRequest("ANNOUNCE", singlePlay ? (char*)controlStreamId : "streamid=video", headers, sdp, sdpLength,
                         false, &response, "RTSP ANNOUNCE request failed: %d\n", "RTSP ANNOUNCE request failed: %d\n");
        free(sdp);
        if (err != 0) {
            return err;
        }
        freeMessage(&response);
    }

    {
        const char* headers[] = { "Session", sessionIdString, NULL };
        if (singlePlay) {
            err = runRequest("PLAY", "/", headers, NULL, 0, false, &response, "RTSP PLAY request failed: %d\n",
                             "RTSP PLAY failed: %d\n");
            if (err != 0) {
                return err;
            }
            freeMessage(&response);
        }
        else {
            err = runRequest("PLAY", "streamid=video", headers, NULL, 0, false, &response,
                             "RTSP PLAY streamid=video request failed: %d\n", "RTSP PLAY streamid=video failed: %d\n");
            if (err != 0) {
                return err;
            }
            freeMessage(&response);
            err = runRequest("PLAY", "streamid=audio", headers, NULL, 0, false, &response,
                             "RTSP PLAY streamid=audio request failed: %d\n", "RTSP PLAY streamid=audio failed: %d\n");
            if (err != 0) {
                return err;
            }
            freeMessage(&response);
        }
    }
    return 0;
}

int performRtspHandshake(PSERVER_INFORMATION serverInfo)
{
    const int major = AppVersionQuad[VERSION_QUAD_MAJOR];
    useEnet = major >= 5 && major <= 7 && AppVersionQuad[VERSION_QUAD_BUILD] < 404;
    controlStreamId = SkVersionIsAtLeast(AppVersionQuad, 7, 1, 431) ? "streamid=control/13/0" : "streamid=control/1/0";
    currentSeqNumber = 1;
    hasSessionId = false;
    sessionIdString = NULL;
    client = NULL;
    peer = NULL;

    AudioEncryptionEnabled = false;
    encryptedRtspEnabled = serverInfo->rtspSessionUrl != NULL && strstr(serverInfo->rtspSessionUrl, "rtspenc://") != NULL;
    encryptionCtx = PltCreateCryptoContext();
    decryptionCtx = PltCreateCryptoContext();

    int err = -1;
    if (encryptionCtx != NULL && decryptionCtx != NULL) {
        prepareTarget(serverInfo);
        rtspClientVersion = SkVersionRtspClientVersion(AppVersionQuad);
        err = runHandshake(serverInfo);
    }

    if (peer != NULL) {
        enet_peer_disconnect_now(peer, 0);
        peer = NULL;
    }
    if (client != NULL) {
        enet_host_destroy(client);
        client = NULL;
    }
    free(sessionIdString);
    sessionIdString = NULL;
    hasSessionId = false;
    PltDestroyCryptoContext(encryptionCtx);
    PltDestroyCryptoContext(decryptionCtx);
    encryptionCtx = NULL;
    decryptionCtx = NULL;
    return err;
}
