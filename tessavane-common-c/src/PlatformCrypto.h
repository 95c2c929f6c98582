/* Message encryption of the stream: AES-128 GCM and CBC over OpenSSL's EVP interface, with one
 * context per stream direction so the key schedule is computed once. */
#ifndef SKARVA_PLATFORM_CRYPTO_H
#define SKARVA_PLATFORM_CRYPTO_H

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

struct evp_cipher_ctx_st;

typedef struct _PLT_CRYPTO_CONTEXT {
    struct evp_cipher_ctx_st* ctx;
    bool initialized; /* cipher and key are loaded */
    /* What was loaded, remembered here: asking OpenSSL costs parameter look-ups per message. */
    int mode;
    int encrypt;
    int ivLength;
} PLT_CRYPTO_CONTEXT, *PPLT_CRYPTO_CONTEXT;

#define ALGORITHM_AES_CBC_128 1
#define ALGORITHM_AES_GCM_128 2

/* Load the IV again; for GCM also reload cipher and key. */
#define CIPHER_FLAG_RESET_IV 0x1
/* CBC: finish the message, adding or checking and removing PKCS#7 padding. */
#define CIPHER_FLAG_FINISH 0x2
/* CBC encryption: pad the input in place to a whole block first (needs up to 15 spare bytes). */
#define CIPHER_FLAG_PAD_TO_BLOCK 0x4

#define PLT_AES_KEY_LENGTH 16
#define PLT_AES_BLOCK_SIZE 16

/* A new, not yet initialised context, or NULL. */
PPLT_CRYPTO_CONTEXT PltCreateCryptoContext(void);
void PltDestroyCryptoContext(PPLT_CRYPTO_CONTEXT ctx);

/* The key is always read as 16 bytes; keyLength is ignored. GCM writes tagLength bytes of tag.
 * *outputDataLength receives the number of bytes written. */
bool PltEncryptMessage(PPLT_CRYPTO_CONTEXT ctx, int algorithm, int flags,
                       unsigned char* key, int keyLength,
                       unsigned char* iv, int ivLength,
                       unsigned char* tag, int tagLength,
                       unsigned char* inputData, int inputDataLength,
                       unsigned char* outputData, int* outputDataLength);

/* GCM fails on a tag mismatch (discard the output); CBC with CIPHER_FLAG_FINISH fails on bad
 * padding. The output needs room for the input rounded up to whole blocks. */
bool PltDecryptMessage(PPLT_CRYPTO_CONTEXT ctx, int algorithm, int flags,
                       unsigned char* key, int keyLength,
                       unsigned char* iv, int ivLength,
                       unsigned char* tag, int tagLength,
                       unsigned char* inputData, int inputDataLength,
                       unsigned char* outputData, int* outputDataLength);

/* Fills length bytes with cryptographically strong random data; 1 on success. */
int PltGenerateRandomData(unsigned char* data, int length);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_PLATFORM_CRYPTO_H */
