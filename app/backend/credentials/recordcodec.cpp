/*
 * Encrypts and decrypts one credential record in memory, without touching files itself. seal
 * writes the header and the ciphertext into one buffer; open takes salt and nonce back out of that
 * header, derives the same key and accepts the text only if the tag matches. Both rely on the same
 * offsets and iteration count, so changing either makes existing records unreadable.
 */
#include "recordcodec.h"

#include "backend/securewipe.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace RecordCodec {

namespace {

constexpr char kTombstoneMarker[] = "RPO1 cleared";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key lives on the stack and is cleansed when this goes out of scope.
struct DerivedKey
{
    unsigned char bytes[kKeyBytes];
    bool valid = false;

    // The same password and salt give the same key, which is why the salt is stored in the record.
    // Callers check valid before they use bytes.
    DerivedKey(const QByteArray& password, const unsigned char* salt)
    {
        valid = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), salt, kSaltBytes,
                                  kPbkdf2Iterations, EVP_sha256(), kKeyBytes, bytes) == 1;
    }
    ~DerivedKey() { OPENSSL_cleanse(bytes, sizeof(bytes)); }
    DerivedKey(const DerivedKey&) = delete;
    DerivedKey& operator=(const DerivedKey&) = delete;
};

const unsigned char* bytesOf(const QByteArray& data, qsizetype offset = 0)
{
    return reinterpret_cast<const unsigned char*>(data.constData()) + offset;
}

} // namespace

QByteArray plainTombstone()
{
    return QByteArray(kTombstoneMarker);
}

QByteArray seal(const QByteArray& payload, const QByteArray& password)
{
    unsigned char salt[kSaltBytes];
    unsigned char nonce[kNonceBytes];
    if (RAND_bytes(salt, kSaltBytes) != 1 || RAND_bytes(nonce, kNonceBytes) != 1) {
        return {};
    }
    DerivedKey key(password, salt);
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!key.valid || !ctx) {
        return {};
    }

    // The spare block leaves room for whatever the cipher calls may write; the truncate below cuts
    // it off. GCM adds no padding, so a payload of 100 bytes gives a record of 48 + 100 = 148.
    QByteArray record(kHeaderBytes + payload.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(record.data());
    memcpy(out, kFileMagic, kMagicBytes);
    memcpy(out + kMagicBytes, salt, kSaltBytes);
    memcpy(out + kMagicBytes + kSaltBytes, nonce, kNonceBytes);
    unsigned char* tag = out + kMagicBytes + kSaltBytes + kNonceBytes;
    unsigned char* cipher = out + kHeaderBytes;

    int written = 0;
    int finalBytes = 0;
    // The nonce length is set between the two init calls because the second one reads the nonce by
    // it. The tag exists only after the final call.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes, nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), cipher, &written, bytesOf(payload), int(payload.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), cipher + written, &finalBytes) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) != 1) {
        return {};
    }
    record.truncate(kHeaderBytes + written + finalBytes);
    return record;
}

OpenResult open(const QByteArray& record, const QByteArray& password, QByteArray& plaintext)
{
    plaintext.clear();
    // Tested before the size, since the 12-byte tombstone would otherwise count as malformed.
    if (record == plainTombstone()) {
        return OR_TOMBSTONE;
    }
    // At least one byte of ciphertext must follow the 48-byte header. The upper limit also keeps
    // the size within an int.
    if (record.size() <= kHeaderBytes || record.size() > kMaxRecordBytes ||
        !record.startsWith(QByteArray::fromRawData(kFileMagic, kMagicBytes))) {
        return OR_MALFORMED;
    }
    const unsigned char* salt = bytesOf(record, kMagicBytes);
    const unsigned char* nonce = salt + kSaltBytes;
    const unsigned char* tag = nonce + kNonceBytes;
    const unsigned char* cipher = bytesOf(record, kHeaderBytes);
    const int cipherBytes = int(record.size() - kHeaderBytes);

    DerivedKey key(password, salt);
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!key.valid || !ctx) {
        return OR_MALFORMED;
    }
    QByteArray out(cipherBytes + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* plain = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalBytes = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes, nonce) != 1 ||
        EVP_DecryptUpdate(ctx.get(), plain, &written, cipher, cipherBytes) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes,
                            const_cast<unsigned char*>(tag)) != 1) {
        secureWipe(out);
        return OR_MALFORMED;
    }
    // GCM hands out decrypted bytes before it has checked the tag; this call does the check. Until
    // it succeeds the text stays in the local buffer, which is wiped on failure, so the caller
    // never sees unauthenticated data.
    if (EVP_DecryptFinal_ex(ctx.get(), plain + written, &finalBytes) != 1) {
        secureWipe(out);
        return OR_UNAUTHENTIC;
    }
    out.truncate(written + finalBytes);
    // QByteArray shares its data on assignment, so no second copy of the text is left behind here.
    plaintext = out;
    return OR_PLAINTEXT;
}

} // namespace RecordCodec
