// The sealed envelope of the clipboard and camera channels: bounds, tampering, key derivation,
// session ids and text validity, and an exchange in both directions with the fake host, which
// seals and opens envelopes with its own code.

#include "passthroughhost.h"

#include "backend/nvhttp.h"
#include "passthrough/camera_wire.h"
#include "passthrough/channellabels.h"
#include "passthrough/clipboard_wire.h"
#include "passthrough/clipboardclient.h"

#include <QMessageAuthenticationCode>
#include <QTest>

#include <new>
#include <stdexcept>

using kvt_clipboard::bytes;

namespace {

// A 16-byte stream key and a 16-byte session id. The failure tests shorten the key to 15 bytes or
// lengthen the id to 17, so both must stay exactly 16 bytes here.
const QByteArray k_StreamKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
const QByteArray k_Id = QByteArray::fromHex("0123456789abcdef0123456789abcdef");

bytes toBytes(const QByteArray& data)
{
    return bytes(data.begin(), data.end());
}

bytes filled(std::size_t size, unsigned char value = 0x5a)
{
    return bytes(size, value);
}

// Runs the call and returns the text of the std::runtime_error it throws, or a null string if it
// returns normally. A missing throw therefore shows up as a mismatch with the expected message.
// Exceptions of another type are not caught and end the test run.
QString thrown(const std::function<void()>& call)
{
    try {
        call();
    }
    catch (const std::runtime_error& error) {
        return QString::fromLatin1(error.what());
    }
    return QString();
}

// A table of functions that lets one test body drive either channel. Both channels use the same
// keys type, so keys made for one would also compile with the other; take keys, seal and open from
// the same Channel.
struct Channel
{
    const char* name;
    std::function<kvt_clipboard::keys(const QByteArray&, const QByteArray&)> keys;
    std::function<QByteArray(const kvt_clipboard::keys&, bool, const bytes&)> seal;
    std::function<bool(const kvt_clipboard::keys&, bool, const QByteArray&, bytes&)> open;
    std::size_t minPlain;
    std::size_t maxPlain;
    const char* requestMagic;
    const char* replyMagic;
};

Channel clipboard()
{
    return { "clipboard",
             [](const QByteArray& k, const QByteArray& id) {
                 return kvt_clipboard::session_keys(kvt_clipboard::view(k), kvt_clipboard::view(id));
             },
             [](const kvt_clipboard::keys& k, bool r, const bytes& p) { return kvt_clipboard::seal(k, r, p); },
             [](const kvt_clipboard::keys& k, bool r, const QByteArray& e, bytes& out) {
                 return kvt_clipboard::open(k, r, kvt_clipboard::view(e), out);
             },
             8, 8 + kvt_clipboard::max_text, "KCB1", "KCA1" };
}

Channel camera()
{
    return { "camera",
             [](const QByteArray& k, const QByteArray& id) {
                 return kvt_camera::session_keys(kvt_camera::view(k), kvt_camera::view(id));
             },
             [](const kvt_clipboard::keys& k, bool r, const bytes& p) { return kvt_camera::seal(k, r, p); },
             [](const kvt_clipboard::keys& k, bool r, const QByteArray& e, bytes& out) {
                 return kvt_camera::open(k, r, kvt_camera::view(e), out);
             },
             9, 9 + kvt_camera::max_frame, "KVC1", "KVR1" };
}

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    // Qt takes the message first and the key second, the reverse of this helper's parameters.
    // Swapping them would still compile and give a wrong digest.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray keyBytes(const std::array<unsigned char, 32>& key)
{
    return QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
}

} // namespace

Q_DECLARE_METATYPE(std::function<void()>)

class TestChannelWire : public QObject
{
    Q_OBJECT

private slots:
    void keysFollowTheLabels_data()
    {
        // The tables carry a bool instead of a Channel, and each test builds the Channel itself,
        // so Channel needs no metatype declaration to be fetched from a row.
        QTest::addColumn<bool>("cameraChannel");
        QTest::newRow("clipboard") << false;
        QTest::newRow("camera") << true;
    }
    // Derives the keys a second time with Qt's HMAC-SHA256 over the label followed by the raw id,
    // keyed with the stream key. A change to a label, to the order of label and id, or to the hash
    // breaks this test, just as it would break a peer that derives its own keys.
    void keysFollowTheLabels()
    {
        QFETCH(bool, cameraChannel);
        const Channel c = cameraChannel ? camera() : clipboard();
        const kvt_clipboard::keys k = c.keys(k_StreamKey, k_Id);
        const QByteArray request = cameraChannel ? passthrough_labels::k_CameraRequest
                                                 : passthrough_labels::k_ClipboardRequest;
        const QByteArray response = cameraChannel ? passthrough_labels::k_CameraResponse
                                                  : passthrough_labels::k_ClipboardResponse;
        QCOMPARE(keyBytes(k.request), hmac(k_StreamKey, request + k_Id));
        QCOMPARE(keyBytes(k.response), hmac(k_StreamKey, response + k_Id));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(k.id.data()), 16), k_Id);
        // The two directions differ only in their label, so equal keys would mean that the label
        // was ignored or that both labels are the same.
        QVERIFY(k.request != k.response);
    }

    // Same stream key and id on both channels: only the labels separate them, and they must do so
    // in each direction.
    void channelsHaveUnrelatedKeys()
    {
        const kvt_clipboard::keys a = clipboard().keys(k_StreamKey, k_Id);
        const kvt_clipboard::keys b = camera().keys(k_StreamKey, k_Id);
        QVERIFY(a.request != b.request);
        QVERIFY(a.response != b.response);
    }

    // HMAC itself takes keys of any length, so a short stream key has to be refused explicitly.
    // The camera channel reports it with the clipboard's wording but has its own text for a bad
    // id; both are compared literally.
    void keyDerivationFailures_data()
    {
        QTest::addColumn<bool>("cameraChannel");
        QTest::addColumn<QByteArray>("streamKey");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("error");
        const QByteArray shortKey = k_StreamKey.left(15);
        const QByteArray longId = k_Id + QByteArray(1, 'x');
        QTest::newRow("clipboard, 15-byte stream key") << false << shortKey << k_Id << "Clipboard key derivation failed";
        QTest::newRow("camera, 15-byte stream key") << true << shortKey << k_Id << "Clipboard key derivation failed";
        QTest::newRow("clipboard, 17-byte id") << false << k_StreamKey << longId << "Invalid clipboard session ID";
        QTest::newRow("camera, 17-byte id") << true << k_StreamKey << longId << "Invalid camera session";
        QTest::newRow("camera, empty id") << true << k_StreamKey << QByteArray() << "Invalid camera session";
    }
    void keyDerivationFailures()
    {
        QFETCH(bool, cameraChannel);
        QFETCH(QByteArray, streamKey);
        QFETCH(QByteArray, id);
        QFETCH(QString, error);
        const Channel c = cameraChannel ? camera() : clipboard();
        QCOMPARE(thrown([&] { c.keys(streamKey, id); }), error);
    }

    void keysWipeThemselves()
    {
        // The object is built in a local byte array so that its destructor can be run by hand
        // while the memory still belongs to this function. An ordinary local variable would be
        // destroyed a second time at the end of the scope.
        alignas(kvt_clipboard::keys) unsigned char storage[sizeof(kvt_clipboard::keys)];
        auto* k = new (storage) kvt_clipboard::keys(clipboard().keys(k_StreamKey, k_Id));
        // Both addresses are taken before the destructor runs, because afterwards the object's
        // members may no longer be used to find them.
        const auto* request = reinterpret_cast<const unsigned char*>(k->request.data());
        const auto* response = reinterpret_cast<const unsigned char*>(k->response.data());
        k->~keys();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(request), 32), QByteArray(32, '\0'));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(response), 32), QByteArray(32, '\0'));
    }

    // Covers the smallest and largest payloads. A clipboard payload starts with an 8-byte sequence
    // number, so 8 bytes means empty text; the camera channel needs at least 9.
    void sealAndOpen_data()
    {
        QTest::addColumn<bool>("cameraChannel");
        QTest::addColumn<bool>("reply");
        QTest::addColumn<int>("size");
        QTest::newRow("clipboard request, sequence only") << false << false << 8;
        QTest::newRow("clipboard reply, 10 bytes") << false << true << 10;
        QTest::newRow("clipboard request, largest") << false << false << int(8 + kvt_clipboard::max_text);
        QTest::newRow("camera request, 9 bytes") << true << false << 9;
        QTest::newRow("camera reply, 9 bytes") << true << true << 9;
        QTest::newRow("camera request, largest") << true << false << int(9 + kvt_camera::max_frame);
    }
    void sealAndOpen()
    {
        QFETCH(bool, cameraChannel);
        QFETCH(bool, reply);
        QFETCH(int, size);
        const Channel c = cameraChannel ? camera() : clipboard();
        const kvt_clipboard::keys k = c.keys(k_StreamKey, k_Id);
        bytes plain(static_cast<std::size_t>(size));
        // The pattern wraps at 256, so byte 36 is 252 and byte 37 is 259 - 256 = 3. Neighbouring
        // bytes differ, which exposes shifted or swapped data that a constant fill would hide.
        for (std::size_t i = 0; i < plain.size(); i++) plain[i] = static_cast<unsigned char>(i * 7);
        const QByteArray envelope = c.seal(k, reply, plain);
        // Sealing adds 48 bytes and no padding: 4 of magic, 16 of id, then fields of 12 and 16
        // bytes. An 8-byte payload gives a 56-byte envelope.
        QCOMPARE(envelope.size(), size + 48);
        QCOMPARE(envelope.left(4), QByteArray(reply ? c.replyMagic : c.requestMagic));
        QCOMPARE(envelope.mid(4, 16), k_Id);
        bytes out;
        QVERIFY(c.open(k, reply, envelope, out));
        QVERIFY(out == plain);
        // The other direction has another magic and key.
        QVERIFY(!c.open(k, !reply, envelope, out));
        // At this point out still held the plaintext of the successful open, so this checks that a
        // failed open clears the caller's buffer and leaves no earlier payload to be mistaken for
        // a new one.
        QVERIFY(out.empty());
    }

    // The camera's seal checks both ends of the range: 8 bytes is one too few, and 9 + max_frame +
    // 1 is one too many. The clipboard has a row for the upper end alone, since its seal accepts
    // payloads that are too short.
    void sealRefusesSizes_data()
    {
        QTest::addColumn<bool>("cameraChannel");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("error");
        QTest::newRow("clipboard, one byte over") << false << int(8 + kvt_clipboard::max_text + 1) << "Clipboard payload too large";
        QTest::newRow("camera, 8 bytes") << true << 8 << "Invalid camera payload";
        QTest::newRow("camera, empty") << true << 0 << "Invalid camera payload";
        QTest::newRow("camera, one byte over") << true << int(9 + kvt_camera::max_frame + 1) << "Invalid camera payload";
    }
    void sealRefusesSizes()
    {
        QFETCH(bool, cameraChannel);
        QFETCH(int, size);
        QFETCH(QString, error);
        const Channel c = cameraChannel ? camera() : clipboard();
        const kvt_clipboard::keys k = c.keys(k_StreamKey, k_Id);
        QCOMPARE(thrown([&] { c.seal(k, false, filled(std::size_t(size))); }), error);
    }

    // The clipboard's minimum is enforced when opening, not when sealing. An empty payload seals
    // to the bare 48 bytes, which is less than the 48 + 8 needed to hold a sequence number, so
    // open refuses it even with the right keys.
    void emptyClipboardPlaintextIsTooShortToOpen()
    {
        const kvt_clipboard::keys k = clipboard().keys(k_StreamKey, k_Id);
        const QByteArray envelope = kvt_clipboard::seal(k, false, {});
        QCOMPARE(envelope.size(), 48);
        bytes out;
        QVERIFY(!kvt_clipboard::open(k, false, kvt_clipboard::view(envelope), out));
    }

    // Each channel is tried one byte below its minimum and one above its maximum. For the
    // clipboard these are 48 + 7 = 55 and 48 + 8 + 1048576 + 1 = 1048633; for the camera, 48 + 8 =
    // 56 and 48 + 9 + 4194304 + 1 = 4194362. The numbers are written out, so a changed limit has
    // to be changed here as well.
    void openRefusesLengthsWithoutDecrypting_data()
    {
        QTest::addColumn<bool>("cameraChannel");
        QTest::addColumn<int>("length");
        QTest::newRow("clipboard 55") << false << 55;
        QTest::newRow("clipboard 1048633") << false << 1048633;
        QTest::newRow("camera 56") << true << 56;
        QTest::newRow("camera 4194362") << true << 4194362;
    }
    void openRefusesLengthsWithoutDecrypting()
    {
        QFETCH(bool, cameraChannel);
        QFETCH(int, length);
        const Channel c = cameraChannel ? camera() : clipboard();
        const kvt_clipboard::keys k = c.keys(k_StreamKey, k_Id);
        // A well-formed head with a valid magic and id: only the length is wrong.
        QByteArray envelope = QByteArray(c.requestMagic) + k_Id;
        envelope.resize(length, '\0');
        // Starts with three bytes in it, so the emptiness check below proves that open cleared the
        // buffer and not merely that it wrote nothing.
        bytes out = filled(3);
        QVERIFY(!c.open(k, false, envelope, out));
        QVERIFY(out.empty());
    }

    void anyChangedByteFailsTheEnvelope_data()
    {
        QTest::addColumn<int>("offset");
        // The first and last byte of each part of the envelope: magic 0 to 3, id 4 to 19, the
        // 12-byte field 20 to 31, the 16-byte field 32 to 47, and the payload 48 to 57. The
        // payload sealed below is 10 bytes, so the envelope has 58 and offset 57 is its last.
        for (int offset : { 0, 3, 4, 19, 20, 31, 32, 47, 48, 57 }) {
            QTest::newRow(qPrintable(QStringLiteral("byte %1").arg(offset))) << offset;
        }
    }
    void anyChangedByteFailsTheEnvelope()
    {
        QFETCH(int, offset);
        const kvt_clipboard::keys k = camera().keys(k_StreamKey, k_Id);
        QByteArray envelope = kvt_camera::seal(k, false, filled(10));
        // Flipping one bit is certain to change the byte, whatever value sealing put there.
        // Overwriting it with a constant could by chance leave it as it was.
        envelope[offset] = char(envelope[offset] ^ 0x01);
        bytes out;
        QVERIFY(!kvt_camera::open(k, false, kvt_camera::view(envelope), out));
        QVERIFY(out.empty());
    }

    // One changed bit in the id alters both the derived keys and the id expected in the envelope's
    // head, so an envelope from one session is useless in another even though the stream key is
    // the same.
    void anotherSessionCannotOpen()
    {
        const kvt_clipboard::keys mine = clipboard().keys(k_StreamKey, k_Id);
        QByteArray otherId = k_Id;
        otherId[0] = char(otherId[0] ^ 0x80);
        const kvt_clipboard::keys other = clipboard().keys(k_StreamKey, otherId);
        const QByteArray envelope = kvt_clipboard::seal(mine, false, filled(12));
        bytes out;
        QVERIFY(!kvt_clipboard::open(other, false, kvt_clipboard::view(envelope), out));
    }

    // The same keys and payload must not give the same envelope twice. The 12-byte field at offset
    // 20 has to change with each seal, and with it the 16-byte field and the encrypted payload;
    // otherwise equal texts could be recognised from outside.
    void sealsDifferEachTime()
    {
        const kvt_clipboard::keys k = clipboard().keys(k_StreamKey, k_Id);
        const QByteArray a = kvt_clipboard::seal(k, false, filled(40));
        const QByteArray b = kvt_clipboard::seal(k, false, filled(40));
        QVERIFY(a.mid(20, 12) != b.mid(20, 12));
        QVERIFY(a.mid(32, 16) != b.mid(32, 16));
        QVERIFY(a.mid(48) != b.mid(48));
    }

    void sequenceIsBigEndian()
    {
        // The vector already holds one byte, which shows that sequence appends to its argument and
        // does not replace the contents. The one-argument overload reads the number back, so it is
        // given a copy without that first byte.
        bytes out{ 0xEE };
        kvt_clipboard::sequence(out, 0x0102030405060708ULL);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size())),
                 QByteArray::fromHex("ee0102030405060708"));
        QCOMPARE(kvt_clipboard::sequence(bytes(out.begin() + 1, out.end())), 0x0102030405060708ULL);
    }

    // An id is exactly 32 lower-case hexadecimal digits, and a refused text gives an empty result
    // instead of an exception. Refusing upper case leaves each id with a single spelling.
    void parseId_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("id");
        QTest::newRow("32 lower-case digits") << QByteArray("0123456789abcdef0f1e2d3c4b5a6978")
                                              << QByteArray::fromHex("0123456789abcdef0f1e2d3c4b5a6978");
        // The first digit of a pair is the high half: "f0" becomes 0xf0 and the last pair "01"
        // becomes 0x01. Reading the low half first would give 0x0f and 0x10.
        QTest::newRow("high nibble first") << QByteArray("f0000000000000000000000000000001")
                                           << QByteArray::fromHex("f0000000000000000000000000000001");
        QTest::newRow("an upper-case letter") << QByteArray("0123456789abcdeF0f1e2d3c4b5a6978") << QByteArray();
        QTest::newRow("31 digits") << QByteArray("0123456789abcdef0f1e2d3c4b5a697") << QByteArray();
        QTest::newRow("33 digits") << QByteArray("0123456789abcdef0f1e2d3c4b5a69780") << QByteArray();
        QTest::newRow("a letter past f") << QByteArray("0123456789abcdeg0f1e2d3c4b5a6978") << QByteArray();
        QTest::newRow("a space") << QByteArray("0123456789abcde 0f1e2d3c4b5a6978") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void parseId()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, id);
        const bytes parsed = kvt_clipboard::parse_id(kvt_clipboard::view(text));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(parsed.data()), qsizetype(parsed.size())), id);
    }

    void validText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ASCII") << QByteArray("paste me\n\t!") << true;
        QTest::newRow("two-byte é") << QByteArray("\xC3\xA9") << true;
        QTest::newRow("three-byte €") << QByteArray("\xE2\x82\xAC") << true;
        QTest::newRow("four-byte U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        QTest::newRow("U+D7FF before the surrogates") << QByteArray("\xED\x9F\xBF") << true;
        // The explicit length is needed, since building a QByteArray from a plain C string would
        // stop at the zero byte and test only "a".
        QTest::newRow("a zero byte") << QByteArray("a\0b", 3) << false;
        // Decoded without a check for the shortest form, C0 80 gives U+0000, as do the three- and
        // four-byte rows below. Accepting them would let a zero character past the rule that
        // refuses the plain zero byte.
        QTest::newRow("overlong C0 80") << QByteArray("\xC0\x80") << false;
        QTest::newRow("overlong E0 80 80") << QByteArray("\xE0\x80\x80") << false;
        QTest::newRow("overlong F0 80 80 80") << QByteArray("\xF0\x80\x80\x80") << false;
        // ED A0 80 would decode to U+D800, directly after the accepted ED 9F BF, which is U+D7FF.
        // The lead byte is the same, so the validator has to look at the second byte to tell them
        // apart.
        QTest::newRow("surrogate ED A0 80") << QByteArray("\xED\xA0\x80") << false;
        // F4 90 80 80 would decode to U+110000, one past the last code point; again it is the
        // second byte that decides, as F4 8F is still valid.
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("lead F5") << QByteArray("\xF5\x80\x80\x80") << false;
        QTest::newRow("lone continuation") << QByteArray("\x80") << false;
        QTest::newRow("cut short E2 82") << QByteArray("\xE2\x82") << false;
        QTest::newRow("bad continuation") << QByteArray("\xC3\x28") << false;
        // The limit counts bytes, not characters, and is inclusive.
        QTest::newRow("exactly 1 MiB") << QByteArray(int(kvt_clipboard::max_text), 'a') << true;
        QTest::newRow("1 MiB and one byte") << QByteArray(int(kvt_clipboard::max_text) + 1, 'a') << false;
    }
    void validText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QCOMPARE(kvt_clipboard::valid_text(kvt_clipboard::view(text)), valid);
    }

    // The fake host opens what the client sealed and the client opens what the host sealed.
    void hostOpensAndSealsEnvelopes()
    {
        PassthroughHost host;
        QVERIFY(host.start());
        // The host gets the same stream key and id as the client and derives its own keys from
        // them, so no key material passes between the two.
        QVERIFY(host.setSession(k_StreamKey, k_Id, QByteArray()));
        QVERIFY(host.setClipboardRule({ { "status", 0 }, { "gesture", 3 } }));
        // Mixes two-byte letters with a four-byte character, U+1F600. The space after \x80 also
        // ends the escape, which would otherwise take in any hexadecimal digits that follow.
        const QByteArray text = QByteArray("Grüße \xF0\x9F\x98\x80 from the client");
        const kvt_clipboard::keys k = clipboard().keys(k_StreamKey, k_Id);
        // Calls the static transfer directly, which blocks until it has a result. Unlike a
        // ClipboardClient object, it takes the complete endpoint and a sequence number chosen by
        // the caller; 41 shows that the number sent is the one given.
        const ClipboardClient::Result result = ClipboardClient::transfer(
            host.baseUrl().resolved(QUrl("/api/clipboard/v1")), host.certificate(),
            QSslConfiguration::defaultConfiguration(), k, text, 41,
            std::make_shared<RequestCancellation>());
        QVERIFY2(result.ready, qPrintable(result.message));
        QCOMPARE(result.gesture, kvt_clipboard::gesture::shift_insert);
        const QJsonArray records = host.records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0]["seq"].toInt(), 41);
        QCOMPARE(QByteArray::fromBase64(records[0]["text"].toString().toLatin1()), text);
        // The size of the whole envelope: 48 bytes around the 8-byte sequence number and the text.
        // This text is 28 bytes in UTF-8, so the host should record 84.
        QCOMPARE(records[0]["size"].toInt(), 48 + 8 + text.size());
    }
};

// Runs the tests under a QCoreApplication: the network code gets its event loop, and no display is
// needed.
QTEST_GUILESS_MAIN(TestChannelWire)
#include "tst_channelwire.moc"
