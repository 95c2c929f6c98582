/*
 * Wraps OpenSSL's AES-128 calls so that callers pass plain buffers and get a bool back. The
 * one-shot functions build a context per call and free it on each return path, so they share no
 * state. CbcChainDecryptor instead keeps its context between calls, which makes the order of its
 * calls matter.
 */
#include "streamcrypto.h"

#include <memory>

namespace tstream {

namespace {
struct CtxDeleter { void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); } };
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;
}

bool gcmSeal(const uint8_t key[16], const uint8_t* iv, int ivLen, const uint8_t* in, size_t inLen,
             uint8_t* out, uint8_t tag[16])
{
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The cipher is chosen first without key or IV, because the IV length must be set before the
    // IV itself is handed over.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, ivLen, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key, iv) != 1) {
        return false;
    }
    if (inLen > 0 && EVP_EncryptUpdate(ctx.get(), out, &len, in, int(inLen)) != 1) return false;
    if (EVP_EncryptFinal_ex(ctx.get(), out + len, &len) != 1) return false;
    // The tag exists only after the final step has run; an empty input skips the update and still
    // gets a tag.
    return EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, tag) == 1;
}

bool gcmOpen(const uint8_t key[16], const uint8_t* iv, int ivLen, const uint8_t* in, size_t inLen,
             uint8_t* out, const uint8_t tag[16])
{
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, ivLen, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key, iv) != 1) {
        return false;
    }
    // Plaintext reaches `out` before the tag is checked by the final call, so a caller must
    // discard `out` when this returns false.
    if (inLen > 0 && EVP_DecryptUpdate(ctx.get(), out, &len, in, int(inLen)) != 1) return false;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, const_cast<uint8_t*>(tag)) != 1) return false;
    return EVP_DecryptFinal_ex(ctx.get(), out + len, &len) == 1;
}

static bool cbcOneShot(bool encrypt, const uint8_t key[16], const uint8_t iv[16], const uint8_t* in,
                       size_t inLen, Bytes* out, bool padding = true)
{
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0) != 1) {
        return false;
    }
    // Padding can add a whole block: 16 bytes in become 32 out. The buffer gets that room first
    // and is cut to the length really written below.
    out->assign(inLen + 16, 0);
    int len1 = 0, len2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out->data(), &len1, in, int(inLen)) != 1) return false;
    if (EVP_CipherFinal_ex(ctx.get(), out->data() + len1, &len2) != 1) return false;
    out->resize(size_t(len1 + len2));
    return true;
}

bool cbcEncryptPadded(const uint8_t key[16], const uint8_t iv[16], const uint8_t* in, size_t inLen, Bytes* out)
{
    return cbcOneShot(true, key, iv, in, inLen, out);
}

bool cbcEncryptBadlyPadded(const uint8_t key[16], const uint8_t iv[16], const uint8_t* in, size_t inLen, Bytes* out)
{
    // Zero bytes where the padding belongs: the last byte of the last block cannot be a length.
    Bytes plain(in, in + inLen);
    // 20 bytes grow to 32 and 16 also grow to 32, as PKCS#7 would have it.
    plain.resize((inLen / 16 + 1) * 16, 0);
    return cbcOneShot(true, key, iv, plain.data(), plain.size(), out, false);
}

bool cbcDecryptPadded(const uint8_t key[16], const uint8_t iv[16], const uint8_t* in, size_t inLen, Bytes* out)
{
    return cbcOneShot(false, key, iv, in, inLen, out);
}

CbcChainDecryptor::CbcChainDecryptor(const uint8_t key[16], const uint8_t iv[16])
    : m_Ctx(EVP_CIPHER_CTX_new())
{
    if (m_Ctx) {
        EVP_DecryptInit_ex(m_Ctx, EVP_aes_128_cbc(), nullptr, key, iv);
        // With padding on, OpenSSL would hold back the last block of each call until a final step,
        // which this class never makes.
        EVP_CIPHER_CTX_set_padding(m_Ctx, 0);
    }
}

CbcChainDecryptor::~CbcChainDecryptor()
{
    EVP_CIPHER_CTX_free(m_Ctx);
}

bool CbcChainDecryptor::decrypt(const uint8_t* in, size_t inLen, Bytes* out)
{
    // The context carries the last ciphertext block into the next call, so pieces must arrive in
    // stream order, each in whole blocks.
    if (!m_Ctx || inLen % 16) return false;
    out->assign(inLen + 16, 0);
    int len = 0;
    if (EVP_DecryptUpdate(m_Ctx, out->data(), &len, in, int(inLen)) != 1) return false;
    out->resize(size_t(len));
    return true;
}

} // namespace tstream
