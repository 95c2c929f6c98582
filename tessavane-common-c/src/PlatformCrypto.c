// AES-128 GCM and CBC message encryption over OpenSSL EVP. Each context keeps its key schedule,
// so per message only the IV is loaded.
#include "PlatformCrypto.h"

#include <stdlib.h>
#include <string.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

// Encrypts and decrypts messages with AES-128 in GCM or CBC mode through OpenSSL. Both public
// calls go through cipherMessage, which first prepares the context and then runs the data through
// it. The context remembers the loaded mode, direction and IV length, and that decides between a
// full load and a cheaper IV change. As every message alters this state, a context must not be
// used by two threads at once.
PPLT_CRYPTO_CONTEXT PltCreateCryptoContext(void)
{
    PPLT_CRYPTO_CONTEXT ctx = (PPLT_CRYPTO_CONTEXT)malloc(sizeof(*ctx));
    if (ctx == NULL) {
        return NULL;
    }

    ctx->ctx = EVP_CIPHER_CTX_new();
    if (ctx->ctx == NULL) {
        free(ctx);
        return NULL;
    }
    ctx->initialized = false;
    return ctx;
}

void PltDestroyCryptoContext(PPLT_CRYPTO_CONTEXT ctx)
{
    if (ctx == NULL) {
        return;
    }
    EVP_CIPHER_CTX_free(ctx->ctx);
    free(ctx);
}

// A context initialised for another mode or direction must be loaded from scratch, or the IV
// alone would go to the wrong cipher.
static bool matchesLoadedCipher(PPLT_CRYPTO_CONTEXT ctx, int mode, int encrypt)
{
    return ctx->initialized && ctx->mode == mode && ctx->encrypt == encrypt;
}

// Called only after a load has succeeded, so the remembered values describe what the cipher
// context really holds.
static void rememberLoadedCipher(PPLT_CRYPTO_CONTEXT ctx, int mode, int encrypt, int ivLength)
{
    ctx->initialized = true;
    ctx->mode = mode;
    ctx->encrypt = encrypt;
    ctx->ivLength = ivLength;
}

// Does the full load for a first use, another mode, direction or IV length, or the reset flag;
// otherwise it changes just the IV. In that short path the key argument is not read, so a new key
// needs CIPHER_FLAG_RESET_IV.
static bool prepareGcm(PPLT_CRYPTO_CONTEXT ctx, int flags, unsigned char* key, unsigned char* iv, int ivLength, int encrypt)
{
    // The IV length is part of the GCM set-up, so a new length needs the full load too.
    if (!matchesLoadedCipher(ctx, EVP_CIPH_GCM_MODE, encrypt) || (flags & CIPHER_FLAG_RESET_IV) ||
        ctx->ivLength != ivLength) {
        // Cleared first, so that a failure halfway through makes the next message start with a
        // full load.
        ctx->initialized = false;
        if (EVP_CipherInit_ex(ctx->ctx, EVP_aes_128_gcm(), NULL, NULL, NULL, encrypt) != 1) {
            return false;
        }
        // The length has to be set after the cipher is chosen and before the IV is passed, because
        // OpenSSL reads as many IV bytes as are set at that moment.
        if (EVP_CIPHER_CTX_ctrl(ctx->ctx, EVP_CTRL_GCM_SET_IVLEN, ivLength, NULL) != 1) {
            return false;
        }
        if (EVP_CipherInit_ex(ctx->ctx, NULL, NULL, key, iv, encrypt) != 1) {
            return false;
        }
        rememberLoadedCipher(ctx, EVP_CIPH_GCM_MODE, encrypt, ivLength);
        return true;
    }

    return EVP_CipherInit_ex(ctx->ctx, NULL, NULL, NULL, iv, encrypt) == 1;
}

// Unlike GCM, the reset flag reloads only the IV here. The key is read just on the full load, so a
// context already set up for CBC in this direction keeps its first key.
static bool prepareCbc(PPLT_CRYPTO_CONTEXT ctx, int flags, unsigned char* key, unsigned char* iv, int encrypt)
{
    if (!matchesLoadedCipher(ctx, EVP_CIPH_CBC_MODE, encrypt)) {
        ctx->initialized = false;
        if (EVP_CipherInit_ex(ctx->ctx, EVP_aes_128_cbc(), NULL, key, iv, encrypt) != 1) {
            return false;
        }
        rememberLoadedCipher(ctx, EVP_CIPH_CBC_MODE, encrypt, 16);
    }
    else if (flags & CIPHER_FLAG_RESET_IV) {
        if (EVP_CipherInit_ex(ctx->ctx, NULL, NULL, NULL, iv, encrypt) != 1) {
            return false;
        }
    }
    // Without a reset the chain continues from the previous message.

    // Padding is only added or stripped when the message is finished; otherwise the cipher
    // would hold back the last block of a decryption.
    EVP_CIPHER_CTX_set_padding(ctx->ctx, (flags & CIPHER_FLAG_FINISH) ? 1 : 0);
    return true;
}

// Order matters: a decryption needs the expected tag before the final call, while an encryption
// has its tag only after it. Empty input skips the update but still produces or checks a tag. The
// output length is set only on success, though decrypted bytes may already be in the buffer when
// the tag check fails.
static bool runGcm(PPLT_CRYPTO_CONTEXT ctx, int encrypt, unsigned char* tag, int tagLength, unsigned char* inputData,
                   int inputDataLength, unsigned char* outputData, int* outputDataLength)
{
    int len = 0;
    if (inputDataLength > 0 && EVP_CipherUpdate(ctx->ctx, outputData, &len, inputData, inputDataLength) != 1) {
        return false;
    }

    if (!encrypt && EVP_CIPHER_CTX_ctrl(ctx->ctx, EVP_CTRL_GCM_SET_TAG, tagLength, tag) != 1) {
        return false;
    }

    // For decryption this is where the tag is checked.
    int finalLen = 0;
    if (EVP_CipherFinal_ex(ctx->ctx, outputData + len, &finalLen) != 1) {
        return false;
    }

    if (encrypt && EVP_CIPHER_CTX_ctrl(ctx->ctx, EVP_CTRL_GCM_GET_TAG, tagLength, tag) != 1) {
        return false;
    }

    *outputDataLength = len + finalLen;
    return true;
}

// Without CIPHER_FLAG_FINISH only whole blocks come out: encrypting 20 bytes on a fresh context
// writes 16, and the other 4 wait inside the context for the next call.
static bool runCbc(PPLT_CRYPTO_CONTEXT ctx, int flags, unsigned char* inputData, int inputDataLength,
                   unsigned char* outputData, int* outputDataLength)
{
    int len = 0;
    if (inputDataLength > 0 && EVP_CipherUpdate(ctx->ctx, outputData, &len, inputData, inputDataLength) != 1) {
        return false;
    }

    // When encrypting, finishing always adds padding: 16 input bytes become 32 output bytes.
    if (flags & CIPHER_FLAG_FINISH) {
        int finalLen = 0;
        if (EVP_CipherFinal_ex(ctx->ctx, outputData + len, &finalLen) != 1) {
            return false;
        }
        len += finalLen;
    }

    *outputDataLength = len;
    return true;
}

// Both directions share the algorithm dispatch; only the direction flag differs.
static bool cipherMessage(PPLT_CRYPTO_CONTEXT ctx, int algorithm, int flags, unsigned char* key, unsigned char* iv,
                          int ivLength, unsigned char* tag, int tagLength, unsigned char* inputData,
                          int inputDataLength, unsigned char* outputData, int* outputDataLength, int encrypt)
{
    if (algorithm == ALGORITHM_AES_GCM_128) {
        if (!prepareGcm(ctx, flags, key, iv, ivLength, encrypt)) {
            return false;
        }
        return runGcm(ctx, encrypt, tag, tagLength, inputData, inputDataLength, outputData, outputDataLength);
    }

    if (algorithm == ALGORITHM_AES_CBC_128) {
        if (!prepareCbc(ctx, flags, key, iv, encrypt)) {
            return false;
        }
        return runCbc(ctx, flags, inputData, inputDataLength, outputData, outputDataLength);
    }

    return false;
}

// Optionally pads CBC input in the caller's own buffer, then encrypts. For CBC, ivLength and the
// tag arguments have no effect.
bool PltEncryptMessage(PPLT_CRYPTO_CONTEXT ctx, int algorithm, int flags, unsigned char* key, int keyLength,
                       unsigned char* iv, int ivLength, unsigned char* tag, int tagLength, unsigned char* inputData,
                       int inputDataLength, unsigned char* outputData, int* outputDataLength)
{
    if (algorithm == ALGORITHM_AES_CBC_128 && (flags & CIPHER_FLAG_PAD_TO_BLOCK)) {
        // 13 bytes get three bytes of value 3; for 16 the result is a full block, which is
        // skipped, so aligned input stays as it is.
        int padLength = PLT_AES_BLOCK_SIZE - (inputDataLength % PLT_AES_BLOCK_SIZE);
        if (padLength != PLT_AES_BLOCK_SIZE) {
            memset(inputData + inputDataLength, padLength, (size_t)padLength);
            inputDataLength += padLength;
        }
    }
    return cipherMessage(ctx, algorithm, flags, key, iv, ivLength, tag, tagLength, inputData, inputDataLength,
                         outputData, outputDataLength, 1);
}

// Here the tag is an input for GCM: the caller supplies the one received with the message.
bool PltDecryptMessage(PPLT_CRYPTO_CONTEXT ctx, int algorithm, int flags, unsigned char* key, int keyLength,
                       unsigned char* iv, int ivLength, unsigned char* tag, int tagLength, unsigned char* inputData,
                       int inputDataLength, unsigned char* outputData, int* outputDataLength)
{
    return cipherMessage(ctx, algorithm, flags, key, iv, ivLength, tag, tagLength, inputData, inputDataLength,
                         outputData, outputDataLength, 0);
}

// OpenSSL can also return -1, so callers must compare with 1 instead of testing for non-zero.
int PltGenerateRandomData(unsigned char* data, int length)
{
    return RAND_bytes(data, length);
}
