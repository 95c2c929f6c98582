// What a hostile host answers on the clipboard and camera channels. The first byte picks the
// reader; the rest is either a whole envelope (which a forger cannot seal, so it must be
// refused without harm) or a plaintext that the target seals with the session's keys first,
// so the readers behind the cipher are reached too.
#include "../fuzz_check.h"
#include "passthrough/camera_wire.h"
#include "passthrough/cameraupload.h"
#include "passthrough/clipboard_wire.h"
#include "passthrough/clipboardclient.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// Fixed 16-byte values, so the same input derives the same keys in every run and a saved failing
// input can be replayed.
const QByteArray k_StreamKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
const QByteArray k_SessionId = QByteArray::fromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f");

// Derived on the first call and kept for the process. Sealing and opening share this one key set,
// so a refusal never comes from mismatched keys.
const kvt_clipboard::keys& clipboardKeys()
{
    static const kvt_clipboard::keys s_Keys =
        kvt_clipboard::session_keys(kvt_clipboard::view(k_StreamKey), kvt_clipboard::view(k_SessionId));
    return s_Keys;
}

const kvt_camera::keys& cameraKeys()
{
    static const kvt_camera::keys s_Keys =
        kvt_camera::session_keys(kvt_camera::view(k_StreamKey), kvt_camera::view(k_SessionId));
    return s_Keys;
}

// Holds for every outcome of acknowledge, whether the envelope was raw input or sealed here: a
// gesture from 1 to 3 with no message, or a message that says what failed.
void checkClipboardResult(const ClipboardClient::Result& result)
{
    if (result.ready) {
        const int gesture = int(result.gesture);
        require(gesture >= 1 && gesture <= 3 && result.message.isEmpty(), "a ready result without a known gesture");
    }
    else {
        require(!result.message.isEmpty(), "a failure without a text");
    }
}

void clipboardEnvelope(const QByteArray& envelope)
{
    kvt_clipboard::bytes out;
    if (kvt_clipboard::open(clipboardKeys(), true, kvt_clipboard::view(envelope), out)) {
        // Sealing adds exactly header_size bytes, so the plaintext length follows from the
        // envelope length.
        require(out.size() + kvt_clipboard::header_size == std::size_t(envelope.size()), "a plaintext of another length");
    }
    checkClipboardResult(ClipboardClient::acknowledge(clipboardKeys(), envelope, 1));

    const kvt_clipboard::bytes id = kvt_clipboard::parse_id(kvt_clipboard::view(envelope));
    require(id.empty() || id.size() == 16, "a session id of another length");
    if (!id.empty()) {
        // toHex writes lowercase, so an accepted id must have come from exactly 32 lowercase hex
        // digits; uppercase digits or surrounding text would fail here.
        require(QByteArray(reinterpret_cast<const char*>(id.data()), 16).toHex() == envelope, "an id read from other text");
    }
    // The verdict is dropped: arbitrary bytes have no expected answer, so this call only has to
    // return.
    kvt_clipboard::valid_text(kvt_clipboard::view(envelope));
}

void clipboardPlaintext(const QByteArray& plaintext)
{
    const kvt_clipboard::bytes bytes(plaintext.begin(), plaintext.end());
    QByteArray sealed;
    // seal may refuse a plaintext by throwing; there is then no envelope to test and the input
    // ends here.
    try {
        sealed = kvt_clipboard::seal(clipboardKeys(), true, bytes);
    }
    catch (const std::runtime_error&) {
        return;
    }
    kvt_clipboard::bytes out;
    // Every message starts with its sequence number; shorter ones are never opened.
    require(kvt_clipboard::open(clipboardKeys(), true, kvt_clipboard::view(sealed), out) == (bytes.size() >= 8),
            "a sealed reply opened without its sequence number, or refused with it");
    require(bytes.size() < 8 || out == bytes, "a sealed reply that does not open to itself");
    // The flag is the direction. What was sealed with true must not open with false, or one side's
    // message could be passed back to it as the other's.
    require(!kvt_clipboard::open(clipboardKeys(), false, kvt_clipboard::view(sealed), out), "a reply opened as a request");
    // The message's own number is handed to acknowledge as the expected one, so a sequence
    // mismatch does not hide the checks behind it. Under 8 bytes there is no number to read, hence
    // 0.
    const std::uint64_t sequence = bytes.size() >= 8 ? kvt_clipboard::sequence(bytes) : 0;
    const ClipboardClient::Result result = ClipboardClient::acknowledge(clipboardKeys(), sealed, sequence);
    checkClipboardResult(result);
    if (result.ready) {
        // Ten bytes are the 8 of the sequence number, a zero at index 8 and one more.
        require(bytes.size() == 10 && bytes[8] == 0, "a ready result from another acknowledgement");
    }
}

void cameraEnvelope(const QByteArray& envelope)
{
    kvt_camera::bytes out;
    if (kvt_camera::open(cameraKeys(), true, kvt_camera::view(envelope), out)) {
        require(out.size() + kvt_camera::header_size == std::size_t(envelope.size()), "a plaintext of another length");
    }
}

void cameraPlaintext(int operation, const QByteArray& plaintext)
{
    const kvt_camera::bytes bytes(plaintext.begin(), plaintext.end());
    QByteArray sealed;
    try {
        sealed = kvt_camera::seal(cameraKeys(), true, bytes);
    }
    catch (const std::runtime_error&) {
        return;
    }
    kvt_camera::bytes out;
    // Unlike the clipboard's, a sealed camera plaintext must open at any length, even below 8
    // bytes.
    require(kvt_camera::open(cameraKeys(), true, kvt_camera::view(sealed), out) && out == bytes,
            "a sealed reply that does not open to itself");
    // Only nine-byte plaintexts go on to classify, which also keeps the read of out[8] in bounds.
    if (out.size() != 9) {
        return;
    }
    const camera_upload::Result result = camera_upload::classify(operation, kvt_camera::sequence(out), out[8]);
    require(result.ok == result.message.isEmpty(), "a result whose text disagrees with it");
    require(!result.ok || result.authenticated, "an accepted result that was not authenticated");
}

void cameraHead(const QByteArray& head)
{
    const camera_upload::ReplyHead reply = camera_upload::parseReplyHead(head, camera_upload::UploadSocket::k_MaxBody);
    if (reply.ok) {
        require(reply.http == 200 || reply.http == 429, "a status the channel does not take");
        require(reply.contentLength >= 0 && reply.contentLength <= camera_upload::UploadSocket::k_MaxBody,
                "a body length outside its limit");
        // A 200 must announce exactly reply_size bytes, while a 429 may announce any length up to
        // k_MaxBody.
        require(reply.http != 200 || reply.contentLength == int(kvt_camera::reply_size), "an acknowledgement of another size");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without a first byte there is no reader to pick, and size - 1 below would wrap around.
    if (size < 1) {
        return 0;
    }
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 5) {
    case 0:
        clipboardEnvelope(rest);
        break;
    case 1:
        clipboardPlaintext(rest);
        break;
    case 2:
        cameraEnvelope(rest);
        break;
    case 3:
        // The quotient left over from picking the reader picks the operation, 0 to 6: byte 13
        // gives 13 % 5 = 3 and 13 / 5 = 2, so operation 2; byte 38 gives 7 % 7, so operation 0.
        cameraPlaintext((data[0] / 5) % 7, rest);
        break;
    default:
        cameraHead(rest);
        break;
    }
    return 0;
}
