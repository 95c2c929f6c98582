#pragma once

// The sealed envelope of the passthrough channels and the clipboard channel's wire vocabulary.
//
// Every clipboard and camera message travels, inside its TLS connection, once more in an
// AES-256-GCM envelope keyed from the stream's input key and a per-channel session id:
//
//   offset  size  field
//   0       4     magic (channel and direction), ASCII
//   4       16    session id, raw
//   20      12    nonce, fresh random bytes per envelope (the GCM IV)
//   32      16    GCM tag
//   48      n     ciphertext (n = plaintext length)
//
// The magic and the session id are authenticated, not encrypted. Plaintexts start with an
// 8-byte big-endian sequence number. The functions keep no state and may be called from any
// thread; sealing and key derivation throw std::runtime_error, opening only answers false.

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kvt_clipboard {

using bytes = std::vector<unsigned char>;
using byte_view = std::span<const unsigned char>;

inline byte_view view(const QByteArray& data)
{
    return { reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()) };
}
inline byte_view view(const bytes& data) { return { data.data(), data.size() }; }

// The keys of one channel session. Copies wipe their keys when destroyed; the id is not secret.
struct keys
{
    std::array<unsigned char, 16> id{};       // session id, raw
    std::array<unsigned char, 32> request{};  // client-to-host AES-256 key
    std::array<unsigned char, 32> response{}; // host-to-client AES-256 key

    keys() = default;
    keys(const keys&) = default;
    keys& operator=(const keys&) = default;
    ~keys();
};

inline constexpr std::size_t max_text = 1048576;    // largest clipboard text, bytes
inline constexpr std::size_t header_size = 48;      // envelope overhead
inline constexpr std::size_t max_request = 1048632; // header + sequence + max_text

// Host answer to a clipboard request.
enum class status : unsigned char {
    ready = 0,
    unavailable = 1,
    unsupported = 2,
    busy = 3,
    stale = 4,
    invalid = 5,
};

// Key gesture that pastes on the host.
enum class gesture : unsigned char {
    control_v = 1,       // Ctrl+V
    control_shift_v = 2, // Ctrl+Shift+V
    shift_insert = 3,    // Shift+Insert
};

// HMAC-SHA256 of the message keyed with the 16-byte stream key (both channels).
bytes derive(byte_view streamKey, byte_view message);
// Request and response keys of one clipboard session; the id must be 16 bytes.
keys session_keys(byte_view streamKey, byte_view id);
// The envelope of a plaintext of 0 to 8 + max_text bytes; reply selects the host-to-client
// direction.
QByteArray seal(const keys& k, bool reply, const bytes& plaintext);
// Verifies and decrypts an envelope into out (cleared first). False for every rejection.
bool open(const keys& k, bool reply, byte_view envelope, bytes& out);

// 16 raw bytes from exactly 32 lower-case hexadecimal digits; empty for anything else.
bytes parse_id(byte_view text);
// Appends the number as 8 bytes, most significant first.
void sequence(bytes& out, std::uint64_t number);
// The first 8 bytes read as a big-endian number; the caller guarantees at least 8 bytes.
std::uint64_t sequence(const bytes& in);
// Whether the text may be sent: at most max_text bytes of well-formed UTF-8 without a zero byte.
bool valid_text(byte_view text);

// The envelope machinery shared with the camera channel, which differs only in these values.
namespace detail {

struct channel
{
    std::string_view requestMagic;  // 4 bytes, client-to-host
    std::string_view replyMagic;    // 4 bytes, host-to-client
    std::string_view requestLabel;  // derivation label of the request key
    std::string_view responseLabel; // derivation label of the response key
    std::size_t sealMin, sealMax;   // plaintext lengths seal accepts
    std::size_t openMin, openMax;   // envelope lengths open accepts
    const char* invalidId;          // texts of the channel's failures
    const char* invalidPayload;
    const char* nonceFailed;
    const char* encryptionFailed;
};

keys session_keys(const channel& c, byte_view streamKey, byte_view id);
QByteArray seal(const channel& c, const keys& k, bool reply, const bytes& plaintext);
bool open(const channel& c, const keys& k, bool reply, byte_view envelope, bytes& out);

} // namespace detail

} // namespace kvt_clipboard
