// The SDP body of the RTSP ANNOUNCE: the stream parameters the host encodes and sends with.
#include "Rtsp.h"

// Builds the SDP text that tells the host how to encode and send the stream.
// getSdpPayloadForStreamConfig has buildAttributes collect name and value pairs in an ordered
// list, chosen by host version, stream configuration, negotiated video format and decoder
// capabilities, then measures the list and writes header, attribute lines and tail into one
// allocation. Building is not a pure read: it also settles shared connection state, such as the
// enabled encryption features, the packet size and the audio packet duration. Errors while
// collecting are remembered in the list and checked once at the end.
#define SDP_ATTRIBUTE_NAME_MAX 128
#define SDP_HEADER_MAX 128
// Room kept for the "t=" and "m=" lines and the terminating NUL. Lengthening the tail text may
// require raising it.
#define SDP_TAIL_RESERVE 257
#define SDP_LINE_OVERHEAD 6 /* "a=", ":", " \r\n" */

// Applied to the rate after scaling, not to the configured one.
#define BITRATE_CAP_KBPS 100000
#define REMOTE_BITRATE_ALLOWANCE_KBPS 500
#define LEGACY_VIDEO_PORT 47996

// One attribute in a single allocation, with the value bytes directly behind the struct. The value
// has no terminating NUL, so valueLength must be used to read it.
typedef struct _SDP_ATTRIBUTE {
    struct _SDP_ATTRIBUTE* next;
    int valueLength;
    char name[SDP_ATTRIBUTE_NAME_MAX + 1];
    char value[];
} SDP_ATTRIBUTE, *PSDP_ATTRIBUTE;

// The tail pointer makes appending cheap and keeps the lines in the order they were added. Names
// are not compared, so adding one twice yields two lines.
typedef struct _SDP_LIST {
    PSDP_ATTRIBUTE head;
    PSDP_ATTRIBUTE tail;
    bool failed; /* an allocation or a name failed: the whole offer is discarded */
} SDP_LIST;

// Copies name and value, so callers may pass stack buffers. Once one call has failed, all later
// ones return at once, which is why buildAttributes needs no checks between its calls.
static void addAttributeBytes(SDP_LIST* list, const char* name, const char* value, int valueLength)
{
    if (list->failed) {
        return;
    }
    // Guards the strcpy below: 128 characters plus the NUL fill the name field exactly.
    if (strlen(name) > SDP_ATTRIBUTE_NAME_MAX) {
        list->failed = true;
        return;
    }
    PSDP_ATTRIBUTE attr = malloc(sizeof(*attr) + (size_t)valueLength);
    if (attr == NULL) {
        list->failed = true;
        return;
    }
    attr->next = NULL;
    strcpy(attr->name, name);
    memcpy(attr->value, value, (size_t)valueLength);
    attr->valueLength = valueLength;
    if (list->tail != NULL) {
        list->tail->next = attr;
    }
    else {
        list->head = attr;
    }
    list->tail = attr;
}

static void addAttributeString(SDP_LIST* list, const char* name, const char* value)
{
    addAttributeBytes(list, name, value, (int)strlen(value));
}

static void addAttributeInt(SDP_LIST* list, const char* name, int value)
{
    // The longest int, "-2147483648", needs 12 bytes with its NUL.
    char text[16];
    snprintf(text, sizeof(text), "%d", value);
    addAttributeString(list, name, text);
}

static void addAttributeUInt(SDP_LIST* list, const char* name, unsigned int value)
{
    char text[16];
    snprintf(text, sizeof(text), "%u", value);
    addAttributeString(list, name, text);
}

// Leaves the failed mark as it is, so a failed list stays failed even when emptied.
static void freeAttributeList(SDP_LIST* list)
{
    PSDP_ATTRIBUTE attr = list->head;
    while (attr != NULL) {
        PSDP_ATTRIBUTE next = attr->next;
        free(attr);
        attr = next;
    }
    list->head = list->tail = NULL;
}

// Takes 80 percent of the configured rate, less an allowance on remote streams, with a cap. 20000
// gives 16000 locally and 15500 remotely; 150000 locally gives 120000 and is cut to 100000.
static int adjustedBitrateKbps(void)
{
    int bitrate = (int)(StreamConfig.bitrate * 0.8);
    if (StreamConfig.streamingRemotely == STREAMING_REMOTE) {
        // Leave headroom for the other streams on a constrained path.
        if (bitrate > REMOTE_BITRATE_ALLOWANCE_KBPS) {
            bitrate -= REMOTE_BITRATE_ALLOWANCE_KBPS;
            if (bitrate > BITRATE_CAP_KBPS) {
                bitrate = BITRATE_CAP_KBPS;
            }
        }
    }
    else if (bitrate > BITRATE_CAP_KBPS) {
        bitrate = BITRATE_CAP_KBPS;
    }
    return bitrate;
}

// Works out EncryptionFeaturesEnabled from zero. Control encryption needs only host support. Video
// and audio are each enabled if the client wants them and the host supports them, or if the client
// does not want them but the host requests them.
static void negotiateEncryption(void)
{
    EncryptionFeaturesEnabled = 0;
    if (EncryptionFeaturesSupported & HOST_ENCRYPTION_CONTROL) {
        EncryptionFeaturesEnabled |= HOST_ENCRYPTION_CONTROL;
    }
    if (StreamConfig.encryptionFlags & ENCRYPT_STREAM_VIDEO) {
        if (EncryptionFeaturesSupported & HOST_ENCRYPTION_VIDEO) {
            EncryptionFeaturesEnabled |= HOST_ENCRYPTION_VIDEO;
        }
    }
    else if (EncryptionFeaturesRequested & HOST_ENCRYPTION_VIDEO) {
        // The host's request outranks the client's choice, so the log line tells the user why the
        // stream is encrypted anyway.
        EncryptionFeaturesEnabled |= HOST_ENCRYPTION_VIDEO;
        Sklog("Enabling video encryption by host request despite client opt-out. Performance may suffer!");
    }
    if (StreamConfig.encryptionFlags & ENCRYPT_STREAM_AUDIO) {
        if (EncryptionFeaturesSupported & HOST_ENCRYPTION_AUDIO) {
            EncryptionFeaturesEnabled |= HOST_ENCRYPTION_AUDIO;
        }
    }
    else if (EncryptionFeaturesRequested & HOST_ENCRYPTION_AUDIO) {
        EncryptionFeaturesEnabled |= HOST_ENCRYPTION_AUDIO;
        Sklog("Enabling audio encryption by host request despite client opt-out. Audio quality may suffer!");
    }
}

static void addGeneration3Block(SDP_LIST* list, const char* addressText)
{
    static const char* const transferNames[] = {
        "x-nv-video[0].transferProtocol", "x-nv-video[1].transferProtocol",
        "x-nv-video[2].transferProtocol", "x-nv-video[3].transferProtocol",
    };
    static const char* const rateNames[] = {
        "x-nv-video[1].rateControlMode", "x-nv-video[2].rateControlMode", "x-nv-video[3].rateControlMode",
    };
    static const char* const dropNames[] = {
        "x-nv-vqos[0].videoQosMaxConsecutiveDrops", "x-nv-vqos[1].videoQosMaxConsecutiveDrops",
        "x-nv-vqos[2].videoQosMaxConsecutiveDrops", "x-nv-vqos[3].videoQosMaxConsecutiveDrops",
    };

    addAttributeString(list, "x-nv-general.serverAddress", addressText);
    // The 4 is the number of characters, so the literal's NUL is not copied into the value.
    addAttributeBytes(list, "x-nv-general.featureFlags", "BwAA", 4);
    for (size_t i = 0; i < sizeof(transferNames) / sizeof(transferNames[0]); i++) {
        addAttributeBytes(list, transferNames[i], "AQAA", 4);
    }
    // buildAttributes has already added this name with "4". Both lines go out, this one later.
    addAttributeBytes(list, "x-nv-video[0].rateControlMode", "BAAA", 4);
    for (size_t i = 0; i < sizeof(rateNames) / sizeof(rateNames[0]); i++) {
        addAttributeBytes(list, rateNames[i], "BQAA", 4);
    }
    addAttributeString(list, "x-nv-vqos[0].bw.flags", "14083");
    for (size_t i = 0; i < sizeof(dropNames) / sizeof(dropNames[0]); i++) {
        addAttributeString(list, dropNames[i], "0");
    }
}

// Picks the capability bit that belongs to the negotiated codec. Whatever is neither H.264 nor
// HEVC is treated as AV1.
static int rfiCapabilityForFormat(int videoFormat)
{
    if (videoFormat & VIDEO_FORMAT_GROUP_H264) {
        return CAPABILITY_RFI_H264;
    }
    if (videoFormat & VIDEO_FORMAT_GROUP_HEVC) {
        return CAPABILITY_RFI_HEVC;
    }
    return CAPABILITY_RFI_AV1;
}

// Collects the attributes in sending order. Besides filling the list it updates globals used
// elsewhere in the connection, so moving blocks around can change values as well as line order.
static void buildAttributes(SDP_LIST* list, const char* addressText)
{
    const int major = AppVersionQuad[VERSION_QUAD_MAJOR];
    const bool sunshine = SkVersionIsSunshine(AppVersionQuad);
    const bool remote = StreamConfig.streamingRemotely == STREAMING_REMOTE;
    // AUDIO_CONFIG_STEREO, 0x000302CA, gives 2 channels and mask 3; AUDIO_CONFIG_SURROUND_51,
    // 0x003F06CA, gives 6 channels and mask 63.
    const int channels = (StreamConfig.audioConfiguration >> AUDIO_CONFIG_CHANNEL_COUNT_SHIFT) & 0xFF;
    const int channelMask = (StreamConfig.audioConfiguration >> AUDIO_CONFIG_CHANNEL_MASK_SHIFT) & 0xFFFF;
    const int bitrate = adjustedBitrateKbps();

    if (sunshine) {
        // Must run before the encryption attribute and the packet size below, which both depend on
        // its result.
        negotiateEncryption();
        addAttributeUInt(list, "x-qv-general.featureFlags", 3);
        addAttributeUInt(list, "x-ss-general.encryptionEnabled", EncryptionFeaturesEnabled);
        addAttributeString(list, "x-ss-video[0].chromaSamplingType",
                           (NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_444) ? "1" : "0");
    }
    // Has to come before packetSize is written to the list: 1392 is announced as 1360. The smaller
    // size also remains in the shared StreamConfig after this function returns.
    if (EncryptionFeaturesEnabled & HOST_ENCRYPTION_VIDEO) {
        // Room for the encryption header inside the host's packet.
        StreamConfig.packetSize -= 32;
    }

    addAttributeInt(list, "x-nv-video[0].clientViewportWd", StreamConfig.width);
    addAttributeInt(list, "x-nv-video[0].clientViewportHt", StreamConfig.height);
    addAttributeInt(list, "x-nv-video[0].maxFPS", StreamConfig.fps);
    addAttributeInt(list, "x-nv-video[0].packetSize", StreamConfig.packetSize);
    addAttributeString(list, "x-nv-video[0].rateControlMode", "4");
    addAttributeString(list, "x-nv-video[0].timeoutLengthMs", "7000");
    addAttributeString(list, "x-nv-video[0].framesWithInvalidRefThreshold", "0");

    // Hosts up to major 4 get bit rate attributes without the Kbps suffix, newer ones get the
    // suffixed names; the value is the same.
    if (major <= 4) {
        if (remote) {
            addAttributeString(list, "x-nv-video[0].averageBitrate", "4");
            addAttributeString(list, "x-nv-video[0].peakBitrate", "4");
        }
        addAttributeInt(list, "x-nv-vqos[0].bw.minimumBitrate", bitrate);
        addAttributeInt(list, "x-nv-vqos[0].bw.maximumBitrate", bitrate);
    }
    else {
        addAttributeInt(list, "x-nv-video[0].initialBitrateKbps", bitrate);
        addAttributeInt(list, "x-nv-video[0].initialPeakBitrateKbps", bitrate);
        addAttributeInt(list, "x-nv-vqos[0].bw.minimumBitrateKbps", bitrate);
        addAttributeInt(list, "x-nv-vqos[0].bw.maximumBitrateKbps", bitrate);
        if (sunshine) {
            // The configured rate before scaling: for a local stream at 20000 the four attributes
            // above say 16000 and this one says 20000.
            addAttributeUInt(list, "x-qv-video.configuredBitrateKbps", (unsigned int)StreamConfig.bitrate);
        }
    }

    addAttributeString(list, "x-nv-vqos[0].fec.enable", "1");
    addAttributeString(list, "x-nv-vqos[0].videoQualityScoreUpdateTime", "5000");
    addAttributeString(list, "x-nv-vqos[0].qosTrafficType", remote ? "0" : "5");
    addAttributeString(list, "x-nv-aqos.qosTrafficType", remote ? "0" : "4");

    if (major == 3) {
        addGeneration3Block(list, addressText);
    }
    else if (major == 4) {
        char serverAddress[128];
        snprintf(serverAddress, sizeof(serverAddress), "rtsp://%s:%u", addressText, RtspPortNumber);
        addAttributeString(list, "x-nv-general.serverAddress", serverAddress);
    }

    if (major >= 5) {
        if (SkVersionIsAtLeast(AppVersionQuad, 7, 1, 431)) {
            unsigned int featureFlags = 0x87;
            // Tests the client's wish as well as the negotiated result, because
            // negotiateEncryption runs only for Sunshine hosts. With the extra bit the value goes
            // from 0x87 to 0xA7, sent in decimal as 167 instead of 135.
            if ((StreamConfig.encryptionFlags & ENCRYPT_STREAM_AUDIO) ||
                (EncryptionFeaturesEnabled & HOST_ENCRYPTION_AUDIO)) {
                featureFlags |= 0x20;
                AudioEncryptionEnabled = true;
            }
            addAttributeUInt(list, "x-nv-general.featureFlags", featureFlags);
            addAttributeString(list, "x-nv-general.useReliableUdp", "13");
            addAttributeString(list, "x-nv-vqos[0].fec.minRequiredFecPackets", "2");
            addAttributeString(list, "x-nv-vqos[0].bllFec.enable", "0");
        }
        else {
            addAttributeString(list, "x-nv-general.useReliableUdp", "1");
            addAttributeString(list, "x-nv-ri.useControlChannel", "1");
            // Both dimensions must reach the limit: 3840x2160 gets 5, while 3840x1600 still gets
            // 20.
            addAttributeString(list, "x-nv-vqos[0].fec.repairPercent",
                               (StreamConfig.width >= 3840 && StreamConfig.height >= 2160) ? "5" : "20");
        }

        // One small dimension is enough: 640x480 turns it on, 1280x720 does not, and hosts before
        // 7.1.446 get "0" at any size.
        bool drc = SkVersionAllowsSmallResolutionDrc(AppVersionQuad) &&
                   (StreamConfig.width < 720 || StreamConfig.height < 540);
        addAttributeString(list, "x-nv-vqos[0].drc.enable", drc ? "1" : "0");
        if (drc) {
            addAttributeString(list, "x-nv-vqos[0].drc.tableType", "2");
        }
        addAttributeString(list, "x-nv-general.enableRecoveryMode", "0");
    }

    if (major >= 4) {
        // The count sits in the top byte of the capabilities. The mask also removes sign bits that
        // the shift may bring in, and an unset count is sent as 1.
        int slices = (VideoCallbacks.capabilities >> CAPABILITY_ENCODER_SLICES_SHIFT) & 0xFF;
        addAttributeInt(list, "x-nv-video[0].videoEncoderSlicesPerFrame", slices != 0 ? slices : 1);

        if (NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_AV1) {
            addAttributeString(list, "x-nv-vqos[0].bitStreamFormat", "2");
        }
        else if (NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_HEVC) {
            addAttributeString(list, "x-nv-clientSupportHevc", "1");
            addAttributeString(list, "x-nv-vqos[0].bitStreamFormat", "1");
            // Hosts before 7.1.408 are told to turn split encode off when HEVC is used.
            if (!SkVersionKeepsHevcSplitEncode(AppVersionQuad)) {
                Sklog("Disabling split encode for HEVC on older GFE version");
                addAttributeString(list, "x-nv-video[0].encoderFeatureSetting", "0");
            }
        }
        else {
            addAttributeString(list, "x-nv-clientSupportHevc", "0");
            addAttributeString(list, "x-nv-vqos[0].bitStreamFormat", "0");
        }
    }
    else if ((NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_HEVC) && !SkVersionKeepsHevcSplitEncode(AppVersionQuad)) {
        Sklog("Disabling split encode for HEVC on older GFE version");
        addAttributeString(list, "x-nv-video[0].encoderFeatureSetting", "0");
    }

    if (major >= 7) {
        addAttributeString(list, "x-nv-video[0].dynamicRangeMode",
                           (NegotiatedVideoFormat & VIDEO_FORMAT_GROUP_10BIT) ? "1" : "0");
        // Sends "1" unless the decoder declares that it recovers from reference frame invalidation
        // for the very codec negotiated; the bit of another codec does not count.
        addAttributeString(list, "x-nv-video[0].maxNumReferenceFrames",
                           (VideoCallbacks.capabilities & rfiCapabilityForFormat(NegotiatedVideoFormat)) ? "0" : "1");
        addAttributeInt(list, "x-nv-video[0].clientRefreshRateX100", StreamConfig.clientRefreshRateX100);
    }

    if (major >= 4) {
        addAttributeInt(list, "x-nv-audio.surround.numChannels", channels);
        addAttributeInt(list, "x-nv-audio.surround.channelMask", channelMask);
        addAttributeString(list, "x-nv-audio.surround.enable", channels > 2 ? "1" : "0");
    }

    // Audio layout and packet duration.
    HighQualitySurroundEnabled = false;
    // SkGetPendingAudioDuration reads the duration from any thread.
    __atomic_store_n(&AudioPacketDuration, 5, __ATOMIC_RELAXED);
    // Older hosts keep the defaults just set, 5 ms packets and no high quality surround, and
    // receive no attribute about either.
    if (major >= 7) {
        const bool reducedLoad = (AudioCallbacks.capabilities & CAPABILITY_AUDIO_REDUCED_LOAD) != 0;
        // Compares the configured rate, not the scaled one. 5.1 sound at 15000 qualifies if the
        // host supports it and the renderer does not ask for reduced load; at 14000 it gets
        // quality "0" and usually keeps 5 ms.
        if (channels > 2 && StreamConfig.bitrate >= 15000 && HighQualitySurroundSupported && !reducedLoad) {
            addAttributeString(list, "x-nv-audio.surround.AudioQuality", "1");
            HighQualitySurroundEnabled = true;
        }
        else {
            addAttributeString(list, "x-nv-audio.surround.AudioQuality", "0");
            if (reducedLoad) {
                __atomic_store_n(&AudioPacketDuration, 10, __ATOMIC_RELAXED);
            }
            else if ((AudioCallbacks.capabilities & CAPABILITY_AUDIO_ANY_PACKET_DURATION) &&
                     StreamConfig.bitrate < 5000) {
                __atomic_store_n(&AudioPacketDuration, 10, __ATOMIC_RELAXED);
            }
        }
        // Must follow the choices above so that the host sends the duration the client will count
        // with.
        addAttributeInt(list, "x-nv-aqos.packetDuration", AudioPacketDuration);
        // Packs two settings into one number: BT.709 with full range is 1 * 2 + 1 = 3, BT.2020
        // with limited range is 4.
        addAttributeInt(list, "x-nv-video[0].encoderCscMode", StreamConfig.colorSpace * 2 + StreamConfig.colorRange);
    }
}

// Returns a malloc'd, NUL-terminated text the caller frees, with its length excluding the NUL. On
// failure it returns NULL and leaves length untouched.
char* getSdpPayloadForStreamConfig(int rtspClientVersion, int* length)
{
    char addressText[INET6_ADDRSTRLEN + 2];
    addrToUrlSafeString(&RemoteAddr, addressText, sizeof(addressText));

    SDP_LIST list = { NULL, NULL, false };
    buildAttributes(&list, addressText);
    // An incomplete offer is not sent: one missing attribute discards everything.
    if (list.failed) {
        freeAttributeList(&list);
        return NULL;
    }

    // Sums the exact size of every line first, so the copy loop below needs no bounds checks.
    // "x-nv-aqos.packetDuration" with value "5" counts 24 + 1 + 6 = 31 bytes.
    size_t capacity = SDP_TAIL_RESERVE;
    for (PSDP_ATTRIBUTE attr = list.head; attr != NULL; attr = attr->next) {
        capacity += strlen(attr->name) + (size_t)attr->valueLength + SDP_LINE_OVERHEAD;
    }

    char header[SDP_HEADER_MAX];
    int headerLength = snprintf(header, sizeof(header), "v=0\r\no=android 0 %d IN %s %s\r\ns=NVIDIA Streaming Client\r\n",
                                rtspClientVersion, RemoteAddr.ss_family == AF_INET ? "IPv4" : "IPv6", addressText);
    // A result of 128 or more means the header was cut off, and capacity would be based on text
    // that was never written.
    if (headerLength < 0 || headerLength >= (int)sizeof(header)) {
        freeAttributeList(&list);
        return NULL;
    }
    capacity += (size_t)headerLength;

    char* payload = malloc(capacity);
    if (payload == NULL) {
        freeAttributeList(&list);
        return NULL;
    }
    size_t offset = 0;
    memcpy(payload, header, (size_t)headerLength);
    offset += (size_t)headerLength;
    for (PSDP_ATTRIBUTE attr = list.head; attr != NULL; attr = attr->next) {
        size_t nameLength = strlen(attr->name);
        memcpy(payload + offset, "a=", 2);
        memcpy(payload + offset + 2, attr->name, nameLength);
        payload[offset + 2 + nameLength] = ':';
        // The 3 covers "a=" and the colon. Together with the " \r\n" below it makes up
        // SDP_LINE_OVERHEAD, so a change to the line format must change that constant too.
        offset += nameLength + 3;
        memcpy(payload + offset, attr->value, (size_t)attr->valueLength);
        offset += (size_t)attr->valueLength;
        memcpy(payload + offset, " \r\n", 3);
        offset += 3;
    }
    // All names and values are now copied, so the failure path after this point has only the
    // payload to free.
    freeAttributeList(&list);

    // Hosts up to major 3 get the fixed legacy port, later ones the current VideoPortNumber, which
    // must therefore be set before this call.
    int tail = snprintf(payload + offset, capacity - offset, "t=0 0\r\nm=video %d  \r\n",
                        AppVersionQuad[VERSION_QUAD_MAJOR] <= 3 ? LEGACY_VIDEO_PORT : (int)VideoPortNumber);
    if (tail < 0 || (size_t)tail >= capacity - offset) {
        free(payload);
        return NULL;
    }
    offset += (size_t)tail;
    *length = (int)offset;
    return payload;
}
