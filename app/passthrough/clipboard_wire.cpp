/*
 * Derives session keys, seals and opens AES-256-GCM envelopes, and encodes the sequence number and
 * text that go inside them. The public session_keys, seal and open forward to the detail versions
 * with k_Clipboard, a table of magics, labels, limits and error texts. A session starts with
 * parse_id, whose 16 bytes go with the stream key into session_keys; seal and open then need the
 * resulting record. The reply flag selects magic and key together, so both ends must pass the same
 * value for a given message.
 */
#include "clipboard_wire.h"

#include "channellabels.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace kvt_clipboard {

namespace {

constexpr std::size_t k_MagicSize = 4;
constexpr std::size_t k_IdOffset = 4;
constexpr std::size_t k_NonceOffset = 20;
constexpr std::size_t k_NonceSize = 12;
// The nonce ends at 20 + 12 = 32 and the tag at 32 + 16 = 48. That end must stay equal to
// header_size, because the ciphertext starts there.
constexpr std::size_t k_TagOffset = 32;
constexpr std::size_t k_TagSize = 16;
constexpr std::size_t k_AadSize = 20; // magic and session id
constexpr std::size_t k_StreamKeySize = 16;
constexpr std::size_t k_SequenceSize = 8;

// Plaintexts may be 0 to 8 + 1048576 = 1048584 bytes, envelopes 48 + 8 = 56 to 1048632 bytes. The
// lower envelope limit is stricter than the lower plaintext limit, so whatever open accepts holds
// a full sequence number.
const detail::channel k_Clipboard = {
    "KCB1", "KCA1",
    passthrough_labels::k_ClipboardRequest, passthrough_labels::k_ClipboardResponse,
    0, k_SequenceSize + max_text,
    header_size + k_SequenceSize, max_request,
    "Invalid clipboard session ID",
    "Clipboard payload too large",
    "Clipboard nonce creation failed",
    "Clipboard encryption failed",
};

struct CipherFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

// Fills a 32-byte key with the derivation of label + id.
void deriveInto(std::array<unsigned char, 32>& key, byte_view streamKey, std::string_view label,
                byte_view id)
{
    // Label and id are joined without a separator. The id has a fixed 16 bytes, checked in
    // detail::session_keys, so the boundary between the two stays unambiguous.
    bytes message(label.begin(), label.end());
    message.insert(message.end(), id.begin(), id.end());
    bytes derived = derive(streamKey, view(message));
    // derive either returns exactly 32 bytes or throws, so this copy stays within both buffers.
    std::memcpy(key.data(), derived.data(), key.size());
    OPENSSL_cleanse(derived.data(), derived.size());
}

} // namespace

keys::~keys()
{
    // OPENSSL_cleanse is used because a compiler may drop a plain memset on an object that is
    // about to die.
    OPENSSL_cleanse(request.data(), request.size());
    OPENSSL_cleanse(response.data(), response.size());
}

bytes derive(byte_view streamKey, byte_view message)
{
    if (streamKey.size() != k_StreamKeySize) {
        throw std::runtime_error("Clipboard key derivation failed");
    }
    bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    static const unsigned char k_Empty = 0;
    // An empty span may carry a null pointer, so HMAC gets the address of a real byte together
    // with length 0.
    const unsigned char* data = message.empty() ? &k_Empty : message.data();
    if (HMAC(EVP_sha256(), streamKey.data(), int(streamKey.size()), data, message.size(),
             out.data(), &length) == nullptr
        || length != 32) {
        OPENSSL_cleanse(out.data(), out.size());
        throw std::runtime_error("Clipboard key derivation failed");
    }
    // Only the 32 bytes of the digest remain; the rest of the buffer was never written.
    out.resize(length);
    return out;
}

keys session_keys(byte_view streamKey, byte_view id)
{
    return detail::session_keys(k_Clipboard, streamKey, id);
}

QByteArray seal(const keys& k, bool reply, const bytes& plaintext)
{
    return detail::seal(k_Clipboard, k, reply, plaintext);
}

bool open(const keys& k, bool reply, byte_view envelope, bytes& out)
{
    return detail::open(k_Clipboard, k, reply, envelope, out);
}

bytes parse_id(byte_view text)
{
    if (text.size() != 32) {
        return {};
    }
    // Upper-case digits give -1 like any other character, so each id has just one accepted
    // spelling.
    auto nibble = [](unsigned char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    bytes id(16);
    for (std::size_t i = 0; i < 16; i++) {
        const int high = nibble(text[2 * i]);
        const int low = nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return {};
        }
        // For the digits "a7", high is 10 and low is 7, which gives (10 << 4) | 7 = 167, or 0xA7.
        id[i] = static_cast<unsigned char>((high << 4) | low);
    }
    return id;
}

void sequence(bytes& out, std::uint64_t number)
{
    // Shifts run 56, 48, down to 0, so 258 is appended as six zero bytes, then 1, then 2.
    for (int shift = 56; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>(number >> shift));
    }
}

std::uint64_t sequence(const bytes& in)
{
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < k_SequenceSize; i++) {
        number = (number << 8) | in[i];
    }
    return number;
}

bool valid_text(byte_view text)
{
    if (text.size() > max_text) {
        return false;
    }
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = text[i];
        if (lead == 0) {
            return false;
        }
        if (lead < 0x80) {
            i++;
            continue;
        }
        std::size_t extra;
        std::uint32_t value;
        std::uint32_t minimum;
        // C0 and C1 are left out because they could only start overlong forms, and F5 and above
        // because they would exceed U+10FFFF. Stray continuation bytes, 80 to BF, end in the final
        // else.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1; value = lead & 0x1F; minimum = 0x80;
        }
        else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2; value = lead & 0x0F; minimum = 0x800;
        }
        else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3; value = lead & 0x07; minimum = 0x10000;
        }
        else {
            return false;
        }
        // The loop condition keeps i below the size, so the subtraction cannot wrap. A lead byte
        // E2 at the very end leaves 0 bytes where 2 are needed and is refused before any read past
        // the end.
        if (text.size() - i - 1 < extra) {
            return false;
        }
        for (std::size_t j = 1; j <= extra; j++) {
            const unsigned char c = text[i + j];
            if (c < 0x80 || c > 0xBF) {
                return false;
            }
            // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 130 and ends at
            // 8364, which is U+20AC.
            value = (value << 6) | (c & 0x3F);
        }
        // Rejects what the lead byte ranges let through: E0 80 80 gives 0, below the three-byte
        // minimum 0x800; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

namespace detail {

keys session_keys(const channel& c, byte_view streamKey, byte_view id)
{
    if (id.size() != 16) {
        throw std::runtime_error(c.invalidId);
    }
    // A throw below destroys, and so wipes, the partly filled record.
    keys k;
    std::memcpy(k.id.data(), id.data(), k.id.size());
    deriveInto(k.request, streamKey, c.requestLabel, id);
    deriveInto(k.response, streamKey, c.responseLabel, id);
    return k;
}

QByteArray seal(const channel& c, const keys& k, bool reply, const bytes& plaintext)
{
    if (plaintext.size() < c.sealMin || plaintext.size() > c.sealMax) {
        throw std::runtime_error(c.invalidPayload);
    }
    // The buffer may start uninitialized because every byte is written before it is returned:
    // magic, id, nonce, tag and ciphertext. Each failure on the way throws instead.
    QByteArray envelope(qsizetype(header_size + plaintext.size()), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(envelope.data());
    const std::string_view magic = reply ? c.replyMagic : c.requestMagic;
    std::memcpy(out, magic.data(), k_MagicSize);
    std::memcpy(out + k_IdOffset, k.id.data(), k.id.size());
    // All envelopes of one direction share a key, and GCM loses its protection when a nonce
    // repeats under the same key, so each envelope draws a new one.
    if (RAND_bytes(out + k_NonceOffset, int(k_NonceSize)) != 1) {
        throw std::runtime_error(c.nonceFailed);
    }

    const auto& key = reply ? k.response : k.request;
    Cipher ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    // An update with a null output feeds bytes 0 to 19 as authenticated data, which has to happen
    // before any plaintext. The nonce is not among them, but a changed nonce makes the tag check
    // fail as well.
    bool ok = ctx != nullptr
        && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out + k_NonceOffset) == 1
        && EVP_EncryptUpdate(ctx.get(), nullptr, &length, out, int(k_AadSize)) == 1;
    if (ok && !plaintext.empty()) {
        ok = EVP_EncryptUpdate(ctx.get(), out + header_size, &length, plaintext.data(),
                               int(plaintext.size())) == 1;
    }
    // The tag exists only after the final call, so the order of these two matters. GCM has no
    // padding, so the final call writes no bytes at the end of the buffer.
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), out + header_size + plaintext.size(), &length) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(k_TagSize), out + k_TagOffset) == 1;
    if (!ok) {
        throw std::runtime_error(c.encryptionFailed);
    }
    return envelope;
}

bool open(const channel& c, const keys& k, bool reply, byte_view envelope, bytes& out)
{
    out.clear();
    // The length is checked first because all later reads use fixed header offsets and the
    // subtraction of header_size must not wrap.
    if (envelope.size() < c.openMin || envelope.size() > c.openMax) {
        return false;
    }
    const std::string_view magic = reply ? c.replyMagic : c.requestMagic;
    if (std::memcmp(envelope.data(), magic.data(), k_MagicSize) != 0
        || CRYPTO_memcmp(envelope.data() + k_IdOffset, k.id.data(), k.id.size()) != 0) {
        return false;
    }

    const std::size_t length = envelope.size() - header_size;
    // GCM yields plaintext before the tag has been verified. It therefore stays in scratch, which
    // is moved to out on success and wiped on failure, so a caller never sees unverified bytes.
    bytes scratch(length);
    const auto& key = reply ? k.response : k.request;
    Cipher ctx(EVP_CIPHER_CTX_new());
    int written = 0;
    unsigned char tag[k_TagSize];
    std::memcpy(tag, envelope.data() + k_TagOffset, k_TagSize);
    bool ok = ctx != nullptr
        && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(),
                              envelope.data() + k_NonceOffset) == 1
        && EVP_DecryptUpdate(ctx.get(), nullptr, &written, envelope.data(), int(k_AadSize)) == 1;
    if (ok && length > 0) {
        ok = EVP_DecryptUpdate(ctx.get(), scratch.data(), &written, envelope.data() + header_size,
                               int(length)) == 1;
    }
    unsigned char tail[16];
    // The expected tag must be set before the final call, which does the comparison. That call
    // produces no data in GCM; tail only gives it somewhere to point.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(k_TagSize), tag) == 1
        && EVP_DecryptFinal_ex(ctx.get(), tail, &written) == 1;
    if (!ok) {
        OPENSSL_cleanse(scratch.data(), scratch.size());
        return false;
    }
    out = std::move(scratch);
    return true;
}

} // namespace detail

} // namespace kvt_clipboard
