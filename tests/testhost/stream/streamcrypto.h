#pragma once

// AES-128 through OpenSSL's EVP interface: GCM for sealed RTSP, control, input and video, CBC for
// audio and the input of older generations.

#include "bytes.h"

#include <openssl/evp.h>

namespace tstream {

// One-shot AES-128-GCM with a 16-byte tag and no additional data.
bool gcmSeal(const uint8_t key[16], const uint8_t* iv, int ivLen, const uint8_t* in, size_t inLen,
             uint8_t* out, uint8_t tag[16]);
bool gcmOpen(const uint8_t key[16], const uint8_t* iv, int ivLen, const uint8_t* in, size_t inLen,
             uint8_t* out, const uint8_t tag[16]);

// One-shot AES-128-CBC with PKCS#7 padding (audio packets).
bool cbcEncryptPadded(const uint8_t key[16], const uint8_t iv[16], const uint8_t* in, size_t inLen, Bytes* out);
bool cbcDecryptPadded(const uint8_t key[16], const uint8_t iv[16], const uint8_t* in, size_t inLen, Bytes* out);
// The same length as cbcEncryptPadded, but with padding a receiver must refuse.
bool cbcEncryptBadlyPadded(const uint8_t key[16], const uint8_t iv[16], const uint8_t* in, size_t inLen, Bytes* out);

// AES-128-CBC decryption whose chain runs across calls and that removes no padding: the input
// of older hosts is one CBC stream for the whole session.
class CbcChainDecryptor
{
public:
    CbcChainDecryptor(const uint8_t key[16], const uint8_t iv[16]);
    ~CbcChainDecryptor();
    CbcChainDecryptor(const CbcChainDecryptor&) = delete;
    CbcChainDecryptor& operator=(const CbcChainDecryptor&) = delete;

    // `inLen` must be a multiple of 16.
    bool decrypt(const uint8_t* in, size_t inLen, Bytes* out);

private:
    EVP_CIPHER_CTX* m_Ctx;
};

} // namespace tstream
