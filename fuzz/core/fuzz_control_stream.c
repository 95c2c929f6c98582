/* Host packets of the control stream, for every generation: opened (sealed generations) and
 * dispatched into host callbacks, HDR state and game-device feedback. The first byte selects the
 * host version (low three bits), whether the host announced game devices (0x08), whether control
 * encryption was negotiated (0x10, the 12-byte IV) and whether each packet is sealed here before
 * it is handed over (0x20: the packet is then {type, payload} in the clear, so the dispatch is
 * reached on sealed generations). Packets follow, each preceded by a 16-bit length. */
#include <string.h>

#include "ControlStream.h"
#include "fuzz_core_support.h"
#include "fuzz_input.h"

enum {
    FUZZ_CONTROL_VERSION_MASK = 7,
    FUZZ_CONTROL_GAME_DEVICE = 0x08,
    FUZZ_CONTROL_NEGOTIATED_IV = 0x10,
    FUZZ_CONTROL_SEAL_HERE = 0x20
};

static const char* const s_versions[] = {
    "3.0.0.0", "4.0.0.0", "5.0.0.0", "6.1.400.0", "7.1.430.0", "7.1.430.-1", "7.1.431.0", "7.1.431.-1",
};

static const unsigned char s_key[16] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };

/* The host's sealed form of {type, payload}: what a genuine host with the stream key sends. */
static int fuzzSeal(PPLT_CRYPTO_CONTEXT ctx, uint32_t seq, int negotiatedIv, const uint8_t* message, size_t length,
                    uint8_t* out)
{
    if (length < 2 || length - 2 > CONTROL_MAX_SEALED_PAYLOAD) {
        return -1;
    }
    uint16_t payloadLength = (uint16_t)(length - 2);
    uint8_t plain[4 + CONTROL_MAX_SEALED_PAYLOAD];
    plain[0] = message[0];
    plain[1] = message[1];
    plain[2] = (uint8_t)payloadLength;
    plain[3] = (uint8_t)(payloadLength >> 8);
    memcpy(plain + 4, message + 2, payloadLength);
    uint16_t sealedLength = (uint16_t)(payloadLength + CONTROL_SEALED_OVERHEAD - 4);
    out[0] = 1;
    out[1] = 0;
    out[2] = (uint8_t)sealedLength;
    out[3] = (uint8_t)(sealedLength >> 8);
    for (int i = 0; i < 4; i++) {
        out[4 + i] = (uint8_t)(seq >> (8 * i));
    }
    unsigned char iv[16];
    memset(iv, 0, sizeof(iv));
    int ivLength = 16;
    if (negotiatedIv) {
        memcpy(iv, out + 4, 4);
        iv[10] = 'H';
        iv[11] = 'C';
        ivLength = 12;
    }
    else {
        iv[0] = (unsigned char)seq;
    }
    int outLength = 0;
    if (!PltEncryptMessage(ctx, ALGORITHM_AES_GCM_128, CIPHER_FLAG_RESET_IV, (unsigned char*)s_key, 16, iv, ivLength,
                           out + 8, 16, plain, 4 + payloadLength, out + 24, &outLength)) {
        return -1;
    }
    return 24 + outLength;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    uint8_t mode = data[0];
    data++;
    size--;

    fuzzCoreInstallCallbacks();
    extractVersionQuadFromString(s_versions[mode & FUZZ_CONTROL_VERSION_MASK], AppVersionQuad);
    HostFeatureFlags = (mode & FUZZ_CONTROL_GAME_DEVICE) ? HOST_FEATURE_GAME_DEVICE : 0;
    EncryptionFeaturesEnabled = (mode & FUZZ_CONTROL_NEGOTIATED_IV) ? HOST_ENCRYPTION_CONTROL : 0;
    memcpy(StreamConfig.remoteInputAesKey, s_key, sizeof(s_key));
    initializeControlStream();

    PPLT_CRYPTO_CONTEXT sealer = PltCreateCryptoContext();
    int sealHere = (mode & FUZZ_CONTROL_SEAL_HERE) && SkVersionUsesEncryptedControl(AppVersionQuad);
    uint32_t seq = 0;
    const uint8_t* packet;
    size_t length;
    while (fuzzNextRecord(&data, &size, &packet, &length)) {
        uint8_t sealed[24 + 4 + CONTROL_MAX_SEALED_PAYLOAD];
        int ended;
        if (sealHere) {
            int sealedLength = fuzzSeal(sealer, seq++, mode & FUZZ_CONTROL_NEGOTIATED_IV, packet, length, sealed);
            ended = sealedLength > 0 && handleControlPacket(sealed, sealedLength);
        }
        else {
            ended = handleControlPacket(packet, (int)length);
        }
        if (ended) {
            break;
        }
    }

    kvt_gd_frame frame;
    while (KvtPollGameDevice(&frame)) {
    }
    SS_HDR_METADATA metadata;
    (void)SkGetHdrMetadata(&metadata);
    PltDestroyCryptoContext(sealer);
    destroyControlStream();
    return 0;
}
