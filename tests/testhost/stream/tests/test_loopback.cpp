// The stream side on loopback, driven end to end by the hand-written clients: RTSP, control
// stream, input, host messages, video (decoded by libavcodec) and audio (FEC checked with ISA-L,
// decoded by libopus), per host generation, with encryption and the loss schedule.

#include "fecencoder.h"
#include "streamhost.h"
#include "streamtestclient.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixfmt.h>
}
#include <isa-l/erasure_code.h>
#include <opus/opus_multistream.h>
#include <openssl/evp.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <set>
#include <thread>

using namespace tstream;
using namespace tstest;

namespace {
// The host options, the sealed control clients and the open helpers below share this key, so both
// ends seal alike. The test for older generations swaps it for another through setStreamKey.
const uint8_t kKey[16] = { 0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87, 0x98, 0xA9, 0xBA, 0xCB, 0xDC, 0xED, 0xFE, 0x0F };
// Start value for initialisation vectors: openAudio adds the packet's sequence number to it, and
// the legacy GCM input chain begins with it as four big-endian bytes.
constexpr uint32_t kKeyId = 0x01020304;

// Builds host options for a named profile. Tests change the returned copy (frame limits, loss,
// faults) before the host is built from it.
StreamHostOptions optionsFor(const char* profile)
{
    StreamHostOptions o;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    // An unknown profile marks the test failed but does not stop it here.
    EXPECT_TRUE(StreamProfile::byName(profile, &o.profile));
    // Port 0 lets the system pick a free one, so runs side by side do not collide. Tests therefore
    // read the real ports from session() once the host has started.
    o.rtspPort = o.videoPort = o.audioPort = o.controlPort = 0;
    memcpy(o.key, kKey, 16);
    o.keyId = kKeyId;
    return o;
}

// A value that is missing or no array turns into an empty list, so a poll on size() may begin
// before the host has recorded its first entry.
QJsonArray recordList(StreamHost& h, const char* section, const char* list)
{
    return h.session().record().get(section, list).toArray();
}

// What a loaded machine may need for a step that takes milliseconds on an idle one.
constexpr int kPatienceMs = 30000;

// Polls `cond` every 10 ms until it holds or the time is up. The condition runs at least once, and
// it may do work of its own, as waitForDisconnect does when it services its client.
template <typename F>
bool waitFor(F cond, int timeoutMs = kPatienceMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!cond()) {
        // The clock is read after a failed check, so the condition gets one more try after the
        // last sleep before the wait gives up.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Collects until `sent` holds and every datagram of `section` that the host sent by then has
// arrived, or the patience runs out: a slow encoder on a loaded machine pauses longer than any
// quiet time that could stand for the end. `between` runs between slices of the wait.
std::vector<Bytes> collectUntil(TestUdpReceiver& receiver, StreamHost& h, const char* section,
                                const std::function<bool()>& sent, const std::function<void()>& between = {})
{
    std::vector<Bytes> out;
    // -1 means not taken yet; it can't be 0, since 0 is a count the host may really report.
    qint64 target = -1;   // the datagrams sent when `sent` first held
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    while (std::chrono::steady_clock::now() < end) {
        // Taken once and then kept. A host without a frame limit goes on sending, and a target
        // read anew in each round would run ahead of the receiver. If `sent` first holds at 240
        // datagrams, the loop ends at 240 received, even if the host has reached 260 by then.
        if (target < 0 && sent()) target = h.session().record().get(section, "datagrams").toInteger();
        if (target >= 0 && qint64(out.size()) >= target) break;
        // The count is out of reach on purpose, so a slice ends by its 20 ms. Short slices keep
        // `sent` and `between` running often while datagrams come in.
        std::vector<Bytes> more = receiver.collect(100000, 20);
        out.insert(out.end(), more.begin(), more.end());
        if (between) between();
    }
    return out;
}

// Everything a sender with a frame or packet limit sends.
std::vector<Bytes> collectAll(TestUdpReceiver& receiver, StreamHost& h, const char* section)
{
    // Needs a limit in the options (videoFrames or audioPackets). On a sender without an end,
    // "finished" has no reason to turn true and the wait would use up its whole patience.
    return collectUntil(receiver, h, section, [&] { return h.session().record().get(section, "finished").toBool(); });
}

// Services the client until its peer disconnected it.
bool waitForDisconnect(TestControlClient& client)
{
    // ENet reports a disconnect only while its host is serviced, so the condition has to pump the
    // client itself; sleeping alone would not let it see the event.
    return waitFor([&] {
        client.service(10);
        return client.disconnected();
    });
}

// Wraps an input body in its 8-byte head: a big-endian length that counts the magic and the body
// but not itself, then the magic in little-endian. Magic 7 with a 4-byte body gives 00 00 00 08,
// 07 00 00 00 and the body, 12 bytes in total.
Bytes inputPacket(uint32_t magic, const Bytes& body)
{
    Bytes b(8);
    putBe32(b.data(), uint32_t(body.size() + 4));
    putLe32(b.data() + 4, magic);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Opens one sealed video datagram: a 12-byte IV at offset 0, the frame number at 12, the tag at 16
// and the ciphertext from 32. Returns false on a short datagram or a wrong tag. `plain` is already
// overwritten by then, so callers must look at the result first.
bool openVideo(const Bytes& sealed, Bytes* plain)
{
    if (sealed.size() < 32) return false;
    plain->assign(sealed.size() - 32, 0);
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    int len = 0;
    // The order matters: GCM yields plaintext in the update step, before anything is verified. The
    // tag has to be set ahead of the final call, and that call is the one that fails when the
    // datagram was changed.
    bool ok = EVP_DecryptInit_ex(c, EVP_aes_128_gcm(), nullptr, kKey, sealed.data()) == 1
              && EVP_DecryptUpdate(c, plain->data(), &len, sealed.data() + 32, int(plain->size())) == 1
              && EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, 16, const_cast<uint8_t*>(sealed.data() + 16)) == 1
              && EVP_DecryptFinal_ex(c, plain->data() + len, &len) == 1;
    EVP_CIPHER_CTX_free(c);
    return ok;
}

// Opens one encrypted audio packet. The IV depends on nothing but the key id and the packet's own
// sequence number, so a packet opens without its predecessors: sequence 5 gives 0x01020309 in the
// first four bytes and zeros in the rest. The 12-byte header stays in the clear.
bool openAudio(const Bytes& packet, Bytes* plain)
{
    uint8_t iv[16] = {};
    putBe32(iv, kKeyId + getBe16(packet.data() + 2));
    plain->assign(packet.size(), 0);
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    int a = 0, b = 0;
    bool ok = EVP_DecryptInit_ex(c, EVP_aes_128_cbc(), nullptr, kKey, iv) == 1
              && EVP_DecryptUpdate(c, plain->data(), &a, packet.data() + 12, int(packet.size() - 12)) == 1
              && EVP_DecryptFinal_ex(c, plain->data() + a, &b) == 1;
    EVP_CIPHER_CTX_free(c);
    // CBC padding is removed by the final call, so the plaintext is shorter than the packet.
    // Without the trim, trailing zeros would go to the Opus decoder as part of the payload.
    plain->resize(size_t(a + b));
    return ok;
}

// Frames from datagrams; the frame header is cut off.
std::vector<Bytes> accessUnits(const std::vector<Bytes>& datagrams, int packetSize, int headerSize,
                               std::map<uint32_t, Bytes>* byFrame = nullptr)
{
    // The map is ordered by frame number, so the units come out in sending order even if datagrams
    // were reordered on the way.
    std::map<uint32_t, Bytes> frames = reassembleFrames(datagrams, packetSize);
    std::vector<Bytes> out;
    // The header length depends on the generation: the Sunshine profiles here use 8 bytes, "gfe"
    // uses 24. A wrong value would leave header bytes in front of the stream data or cut into it.
    for (auto& f : frames) out.emplace_back(f.second.begin() + headerSize, f.second.end());
    // The copy keeps the frame headers, for tests that check the frame type or need the length of
    // the last packet.
    if (byFrame) *byFrame = frames;
    return out;
}

// Checks that every FEC packet's parity matches the block's data payloads, through ISA-L.
int checkAudioFec(const std::vector<Bytes>& packets)
{
    // Payload type 97 is audio data and 127 is parity. Data is kept by sequence number without its
    // 12-byte header, since parity covers the payload alone. The function returns the number of
    // parity packets that matched, or -1 at the first contradiction.
    std::map<uint16_t, Bytes> data;
    std::vector<Bytes> fec;
    for (const Bytes& p : packets) {
        if (p[1] == 97) data[getBe16(p.data() + 2)] = Bytes(p.begin() + 12, p.end());
        else if (p[1] == 127) fec.push_back(p);
    }
    int checked = 0;
    // The coefficients come from fecencoder.h, two rows of four, while the arithmetic is left to
    // ISA-L. Its table setup expands each coefficient to 32 bytes, hence 32 * 4 * 2.
    std::vector<uint8_t> rows = audioParityRows();
    std::vector<uint8_t> tables(32 * 4 * 2);
    ec_init_tables(4, 2, rows.data(), tables.data());
    for (const Bytes& f : fec) {
        // A parity packet names its block by the sequence number of the first data packet, at
        // offset 14. Byte 12 tells which of the two parities it holds, and its payload starts at
        // 24.
        const uint16_t base = getBe16(f.data() + 14);
        // Collecting may begin or end in the middle of a block, and such blocks are skipped. With
        // base 8, packets 8 and 11 must both be there. A gap between them is not excused and ends
        // in -1 below.
        if (base % 4 || !data.count(base) || !data.count(uint16_t(base + 3))) continue;
        const size_t n = f.size() - 24;
        std::vector<uint8_t*> src;
        for (int i = 0; i < 4; i++) {
            // The parity is computed column by column over the four payloads, so they must be as
            // long as the parity itself. A different length means that the host padded or grouped
            // them wrongly.
            if (!data.count(uint16_t(base + i)) || data[uint16_t(base + i)].size() != n) return -1;
            src.push_back(data[uint16_t(base + i)].data());
        }
        Bytes p0(n), p1(n);
        std::vector<uint8_t*> dst { p0.data(), p1.data() };
        ec_encode_data(int(n), 4, 2, tables.data(), src.data(), dst.data());
        // Both parities are computed together, but this packet carries one of them, so it is
        // compared with that one alone.
        const Bytes& expect = f[12] == 0 ? p0 : p1;
        if (!std::equal(expect.begin(), expect.end(), f.begin() + 24)) return -1;
        checked++;
    }
    return checked;
}

// Decodes Opus packets with the layout the DESCRIBE reply announced for `channels`.
int decodeOpus(const std::string& describe, int channels, bool highQuality, const std::vector<Bytes>& payloads,
               int durationMs)
{
    // Stereo is fixed at one coupled stream with channels 0 and 1, so `describe` is not read for
    // it. Surround takes its layout from the host's own announcement, which tests the announcement
    // along with the audio.
    int streams = 1, coupled = 1;
    unsigned char mapping[8] = { 0, 1 };
    if (channels > 2) {
        const std::string prefix = "a=fmtp:97 surround-params=" + std::to_string(channels);
        size_t pos = describe.find(prefix);
        // Both qualities use the same prefix for a channel count, and the high-quality line is
        // expected second. If there is no second one, the result is -1.
        if (highQuality && pos != std::string::npos) pos = describe.find(prefix, pos + 1);
        if (pos == std::string::npos) return -1;
        // One digit for the streams, one for the coupled streams, then one for each channel's
        // mapping. In surround-params=642014235 the prefix ends with the 6, which leaves 4
        // streams, 2 of them coupled, and the mapping 0,1,4,2,3,5.
        const std::string p = describe.substr(pos + prefix.size());
        streams = p[0] - '0';
        coupled = p[1] - '0';
        for (int i = 0; i < channels; i++) mapping[i] = uint8_t(p[size_t(2 + i)] - '0');
    }
    int err = 0;
    OpusMSDecoder* dec = opus_multistream_decoder_create(48000, channels, streams, coupled, mapping, &err);
    if (!dec) return -1;
    // Room for one packet at 48 samples per millisecond and channel: 5 ms in 6 channels take 240 *
    // 6 = 1440 floats.
    std::vector<float> pcm(size_t(48 * durationMs * channels));
    int good = 0;
    for (const Bytes& p : payloads) {
        // A packet counts if it decodes to its full duration; an error code is negative and can't
        // match. One decoder takes the packets in order, because Opus carries state from one to
        // the next.
        if (opus_multistream_decode_float(dec, p.data(), int(p.size()), pcm.data(), 48 * durationMs, 0) == 48 * durationMs) good++;
    }
    opus_multistream_decoder_destroy(dec);
    return good;
}

// The handshake of hosts that take RTSP over reliable UDP: head and body as separate packets,
// the DESCRIBE reply as two.
bool enetRtspHandshake(uint16_t port, const std::string& offer)
{
    // Without an address this ENet host is a pure client: one peer, one channel, no bandwidth
    // limits.
    ENetHost* client = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress a;
    enet_address_set_host_ip(&a, "127.0.0.1");
    a.port = port;
    ENetPeer* peer = enet_host_connect(client, &a, 1, 0);
    ENetEvent ev;
    // Connecting is asynchronous: enet_host_connect merely queues the attempt, and servicing
    // carries it out. Anything but a connect event in time ends the handshake.
    if (enet_host_service(client, &ev, kPatienceMs) <= 0 || ev.type != ENET_EVENT_TYPE_CONNECT) {
        enet_host_destroy(client);
        return false;
    }
    // Sends one request and joins the next `replies` packets into one string. On a time-out it
    // returns what has come so far, so the caller's check of the text fails instead of the test
    // hanging.
    auto transact = [&](const std::string& head, const std::string& body, int replies) {
        enet_peer_send(peer, 0, enet_packet_create(head.data(), head.size(), ENET_PACKET_FLAG_RELIABLE));
        if (!body.empty()) enet_peer_send(peer, 0, enet_packet_create(body.data(), body.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(client);
        std::string reply;
        for (int got = 0; got < replies;) {
            if (enet_host_service(client, &ev, kPatienceMs) <= 0) break;
            // Events other than received data are not counted as replies and carry no packet to
            // free.
            if (ev.type != ENET_EVENT_TYPE_RECEIVE) continue;
            reply.append(reinterpret_cast<char*>(ev.packet->data), ev.packet->dataLength);
            // A received packet belongs to the receiver and must be destroyed here. The ones
            // handed to enet_peer_send are freed by ENet once they are sent.
            enet_packet_destroy(ev.packet);
            got++;
        }
        return reply;
    };
    const std::string url = "rtspru://127.0.0.1:" + std::to_string(port);
    const std::string session = "Session: CorvantisTestSession\r\n";
    const std::string ok = "RTSP/1.0 200";
    // rfind with position 0 tests whether the reply starts with the status line. `good &&` in the
    // steps below skips the remaining requests once one of them has failed.
    bool good = transact("OPTIONS " + url + " RTSP/1.0\r\nCSeq: 1\r\n\r\n", "", 1).rfind(ok, 0) == 0;
    // Waits for two packets. With one, the second half of the reply would still be queued and
    // would be taken for the answer to the next request.
    const std::string describe = transact("DESCRIBE " + url + " RTSP/1.0\r\nCSeq: 2\r\n\r\n", "", 2);
    good = good && describe.rfind(ok, 0) == 0 && describe.find("surround-params") != std::string::npos;
    // The first SETUP goes out without a session, as its reply is what hands one out. The requests
    // after it carry the session line.
    good = good && transact("SETUP streamid=audio/0/0 RTSP/1.0\r\nCSeq: 3\r\n\r\n", "", 1).find("Session: CorvantisTestSession;") != std::string::npos;
    good = good && transact("SETUP streamid=video/0/0 RTSP/1.0\r\nCSeq: 4\r\n" + session + "\r\n", "", 1).rfind(ok, 0) == 0;
    good = good && transact("SETUP streamid=control/1/0 RTSP/1.0\r\nCSeq: 5\r\n" + session + "\r\n", "", 1).rfind(ok, 0) == 0;
    // Content-length announces the offer, which follows as a packet of its own.
    good = good && transact("ANNOUNCE streamid=video RTSP/1.0\r\nCSeq: 6\r\n" + session + "Content-length: "
                                + std::to_string(offer.size()) + "\r\n\r\n", offer, 1).rfind(ok, 0) == 0;
    // This handshake plays video and audio separately. The TCP client sends a single PLAY when its
    // singlePlay argument is set.
    good = good && transact("PLAY streamid=video RTSP/1.0\r\nCSeq: 7\r\n" + session + "\r\n", "", 1).rfind(ok, 0) == 0;
    good = good && transact("PLAY streamid=audio RTSP/1.0\r\nCSeq: 8\r\n" + session + "\r\n", "", 1).rfind(ok, 0) == 0;
    // Tells the host at once and produces no event on this side, so nothing has to be serviced
    // before the client is destroyed.
    enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(client);
    return good;
}

// A running host together with the RTSP client that set it up. The host is declared first and
// therefore destroyed last, after the client that talks to it.
struct Streaming
{
    std::unique_ptr<StreamHost> host;
    std::unique_ptr<TestRtspClient> rtsp;
    std::string describe;

    // Starts the host and takes the client through to PLAY. The ports in the session and the ping
    // payloads are of use only after this has returned true.
    bool start(const StreamHostOptions& o, const std::string& offer, bool sealed = false)
    {
        host = std::make_unique<StreamHost>(o);
        std::string error;
        if (!host->start(&error)) {
            // The function returns bool, so an ASSERT macro would not compile here. Callers wrap
            // start() in ASSERT_TRUE to leave their test.
            ADD_FAILURE() << error;
            return false;
        }
        rtsp = std::make_unique<TestRtspClient>(host->session().rtspPort, sealed ? kKey : nullptr);
        // A separate DESCRIBE, because handshake() does not give back the session description that
        // the tests search. It goes through the same client and so shows up in the host's request
        // list and sequence numbers.
        describe = rtsp->request("DESCRIBE", "rtsp://127.0.0.1", { { "Accept", "application/sdp" } }).body;
        // Profiles from 7.1.431 on get the single PLAY, earlier ones the older sequence.
        return rtsp->handshake(offer, o.profile.atLeast(7, 1, 431));
    }
    // Yields an empty string if the host sent no such header, which is what the GFE test expects.
    std::string ping(const char* stream) { return rtsp->setups[stream].headers["X-SS-Ping-Payload"]; }
};
}

TEST(StreamLoopback, SunshineHandshakeControlInputAndHostMessages)
{
    Streaming s;
    // An offer with encryption 1 goes with negotiatedIv set on the control client below. The tests
    // that offer 0 pass false there; client and offer have to agree, or the sealed messages don't
    // open.
    ASSERT_TRUE(s.start(optionsFor("sunshine"), sdpOffer(320, 240, 30, 1024, 1, 135, 2, 5)));
    StreamHost& h = *s.host;

    // DESCRIBE carries what the client searches for; SETUP hands out ports, payloads, connect data.
    for (const char* needle : { "x-ss-general.featureFlags:268435459", "sprop-parameter-sets=AAAAAU", "AV1/90000",
                                "x-nv-video[0].refPicInvalidation", "a=fmtp:97 surround-params=642014235" }) {
        EXPECT_NE(s.describe.find(needle), std::string::npos) << needle;
    }
    EXPECT_EQ(s.ping("audio").size(), 16u);
    EXPECT_EQ(s.ping("video").size(), 16u);
    EXPECT_EQ(s.rtsp->setups["video"].headers["Transport"], "server_port=" + std::to_string(h.session().videoPort));
    EXPECT_EQ(s.rtsp->setups["control"].headers["X-SS-Connect-Data"], std::to_string(h.session().options().connectData));
    EXPECT_EQ(h.session().record().get("announce", "width").toInt(), 320);
    EXPECT_EQ(h.session().record().get("announce", "packetSize").toInt(), 1024);
    const QJsonArray requests = recordList(h, "rtsp", "requests");
    QStringList methods;
    for (const QJsonValue& r : requests) methods << r.toObject().value("method").toString();
    // The first DESCRIBE comes from Streaming::start, the other seven requests from handshake():
    // the three SETUPs are audio, video and control, followed by one PLAY.
    EXPECT_EQ(methods.join(","), "DESCRIBE,OPTIONS,DESCRIBE,SETUP,SETUP,SETUP,ANNOUNCE,PLAY");

    // Requests without the session are refused.
    TestRtspClient stranger(h.session().rtspPort);
    // A new client has an empty session string. 454 is RTSP's "Session Not Found".
    EXPECT_EQ(stranger.request("PLAY", "/").status, 454);

    // Wrong connect data is refused; the right one connects.
    {
        TestControlClient wrong(kKey, true, true);
        // The result of connect is not checked, since the refusal is expected to show as a
        // disconnect, which the next line waits for.
        wrong.connect(h.session().controlPort, 1);
        EXPECT_TRUE(waitForDisconnect(wrong));
    }
    TestControlClient control(kKey, true, true);
    ASSERT_TRUE(control.connect(h.session().controlPort, h.session().options().connectData));
    // 0x0302 and 0x0307 start the stream, A before B. The record's startA and startB are checked
    // at the end of the test.
    ASSERT_TRUE(control.send(0x0302, { 0, 0 }));
    ASSERT_TRUE(control.send(0x0307, { 0 }));
    Bytes ping(6, 0);
    putLe16(ping.data(), 4);
    ASSERT_TRUE(control.send(0x0200, ping));

    // Input of every kind on its channel.
    struct In
    {
        // Magic and body are what goes out; channel and kind are what the host's record must show
        // for the event at the same index.
        uint32_t magic;
        Bytes body;
        uint8_t channel;
        const char* kind;
    } inputs[] = {
        { 13, { 1, 0 }, 0, "hapticsEnable" },
        { 3, { 0, 0x41, 0, 0, 0, 0 }, 2, "keyboard" },
        { 7, { 0, 5, 0xFF, 0xFB }, 3, "mouseMove" },
        { 8, { 1 }, 3, "mouseButton" },
        { 10, { 0, 120, 0, 120, 0, 0 }, 3, "scroll" },
        { 23, { 'a' }, 6, "text" },
        { 0x55000002, Bytes(28, 0), 5, "touch" },
        { 0x55000003, Bytes(28, 0), 4, "pen" },
        { 0x55000004, { 0, 1, 0x3F, 0, 0xFF, 0xFF, 0x0F, 0 }, 16, "controllerArrival" },
        { 0x55000006, Bytes(16, 0), 32, "controllerMotion" },
        { 0x55000007, { 0, 2, 80, 0 }, 16, "controllerBattery" },
    };
    for (const In& in : inputs) ASSERT_TRUE(control.send(0x0206, inputPacket(in.magic, in.body), in.channel));
    // Byte 2 holds slot 3 and the word at offset 4 the generation 0xABCD. The reply must bring
    // both back, which is how a client matches it to its device.
    Bytes arrive(112, 0);
    arrive[0] = 1;
    arrive[1] = 1;
    arrive[2] = 3;
    putLe32(arrive.data() + 4, 0xABCD);
    putLe32(arrive.data() + 8, 1);
    // Device messages use channel 8 plus the slot, so slot 3 travels on 11, and the check on
    // events[11] looks for that number.
    ASSERT_TRUE(control.send(0x0206, inputPacket(0x4B565401, arrive), 8 + 3));
    // Twelve are the eleven from the table and the device arrival. Sending returns before the host
    // has handled a message, so the events may be read only after this wait.
    ASSERT_TRUE(waitFor([&] { return h.session().record().get("input", "count").toInt() >= 12; }));
    const QJsonArray events = recordList(h, "input", "events");
    for (size_t i = 0; i < std::size(inputs); i++) {
        EXPECT_EQ(events[int(i)].toObject().value("kind").toString().toStdString(), inputs[i].kind);
        EXPECT_EQ(events[int(i)].toObject().value("channel").toInt(), inputs[i].channel);
    }
    EXPECT_EQ(events[11].toObject().value("channel").toInt(), 11);

    // The arrival is answered with a game-device reply for the same slot and generation.
    uint16_t type;
    Bytes payload;
    ASSERT_TRUE(control.receive(&type, &payload, kPatienceMs));
    EXPECT_EQ(type, 0x5550);
    ASSERT_EQ(payload.size(), 112u);
    EXPECT_EQ(payload[1], 4);
    EXPECT_EQ(payload[2], 3);
    EXPECT_EQ(getLe32(payload.data() + 4), 0xABCDu);

    // Host messages on command, in the sealed generation's numbers and layouts.
    struct Cmd
    {
        // The JSON goes to execute(); type and payload length are what the client must receive for
        // it. Terminate has to stay last, because the host ends the connection after it.
        const char* json;
        uint16_t type;
        size_t length;
    } cmds[] = {
        { R"({"action":"rumble","controller":1,"low":1000,"high":2000})", 0x010B, 10 },
        { R"({"action":"hdr","enabled":true,"metadata":[1,2,3,4,5,6,7,8,9,10,11,12,13]})", 0x010E, 27 },
        { R"({"action":"triggerRumble","controller":0,"left":300,"right":400})", 0x5500, 6 },
        { R"({"action":"motion","controller":2,"rateHz":200,"motionType":2})", 0x5501, 5 },
        { R"({"action":"led","controller":0,"r":255,"g":128,"b":1})", 0x5502, 5 },
        { R"({"action":"adaptiveTriggers","controller":0,"flags":3,"typeLeft":1,"typeRight":2,"left":"01020304050607080900","right":"0a"})", 0x5503, 25 },
        { R"({"action":"terminate","reason":2147680291})", 0x0109, 4 },
    };
    for (const Cmd& c : cmds) {
        // execute() returns an error text, and an empty one means that the command was accepted.
        EXPECT_EQ(h.execute(QJsonDocument::fromJson(c.json).object()), "") << c.json;
        ASSERT_TRUE(control.receive(&type, &payload, kPatienceMs)) << c.json;
        EXPECT_EQ(type, c.type) << c.json;
        EXPECT_EQ(payload.size(), c.length) << c.json;
    }
    // `payload` still holds the last message of the loop, terminate. Its reason 2147680291 is
    // 0x80030023, sent in big-endian.
    EXPECT_EQ(getBe32(payload.data()), 0x80030023u);
    EXPECT_TRUE(waitForDisconnect(control));
    EXPECT_TRUE(h.session().record().get("control", "startA").toBool());
    EXPECT_TRUE(h.session().record().get("control", "startB").toBool());
    EXPECT_EQ(h.session().record().get("control", "pings").toInt(), 1);
    EXPECT_EQ(h.session().record().get("control", "rejectedPackets").toInt(), 0);
}

TEST(StreamLoopback, SunshineVideoDecodesAndAnswersKeyFrameAndInvalidationRequests)
{
    Streaming s;
    StreamHostOptions o = optionsFor("sunshine");
    // Encryption 0 leaves the video in plaintext, which reassembleFrames needs. The control stream
    // is sealed all the same, but without the negotiated IV.
    ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 0, 135, 2, 5)));
    StreamHost& h = *s.host;
    TestControlClient control(kKey, true, false);
    ASSERT_TRUE(control.connect(h.session().controlPort, o.connectData));
    control.send(0x0302, { 0, 0 });
    control.send(0x0307, { 0 });

    TestUdpReceiver video(h.session().videoPort, s.ping("video"));
    auto framesSent = [&] { return h.session().record().get("video", "framesSent").toInteger(); };
    // ENet acknowledges and resends only while it is serviced. Without this, the host could take
    // the client for dead during a long video wait.
    auto serviceControl = [&] { control.service(1); };
    std::vector<Bytes> first = collectUntil(video, h, "video", [&] { return framesSent() >= 20; }, serviceControl);
    // Key frame request (start A again on the sealed generation), then an invalidation, each
    // answered by a frame of its own.
    control.send(0x0302, { 0, 0 });
    // The invalidation carries 3 and 5 as little-endian 64-bit numbers; its last eight bytes stay
    // zero.
    Bytes rfi(24, 0);
    putLe64(rfi.data(), 3);
    putLe64(rfi.data() + 8, 5);
    control.send(0x0301, rfi, 1);
    // Both answers must be listed, and the later of them must have been sent as well. If the
    // answers are frames 21 and 22, framesSent has to reach 22, or collectUntil could fix its
    // target before the last answer's datagrams are counted.
    auto answered = [&] {
        int answers = 0;
        qint64 last = 0;
        for (const QJsonValue& v : recordList(h, "video", "frames")) {
            const QString reason = v.toObject().value("reason").toString();
            if (reason == "request" || reason == "invalidation") {
                answers++;
                last = v.toObject().value("frame").toInteger();
            }
        }
        return answers >= 2 && framesSent() >= last;
    };
    std::vector<Bytes> more = collectUntil(video, h, "video", answered, serviceControl);
    // The two halves are decoded as one stream, because the frames of the second refer back to
    // pictures of the first.
    first.insert(first.end(), more.begin(), more.end());

    std::map<uint32_t, Bytes> frames;
    const std::vector<Bytes> units = accessUnits(first, 1024, 8, &frames);
    int keys = 0;
    const int pictures = decodeFrames(0, units, &keys);
    EXPECT_GE(pictures, 20);
    EXPECT_GE(keys, 3);     // start, request, invalidation answer
    // Byte 3 of the frame header is the frame type: 2 for a key frame, 5 for the frame that
    // follows an invalidation. Exactly one of the latter is expected for the single request.
    EXPECT_EQ(frames.begin()->second[3], 2);
    int afterInvalidation = 0;
    for (auto& f : frames) afterInvalidation += f.second[3] == 5;
    EXPECT_EQ(afterInvalidation, 1);
    // Start A went out twice, but the first one began the stream and is not counted as a request.
    EXPECT_EQ(h.session().record().get("control", "idrRequests").toInt(), 1);
    EXPECT_EQ(h.session().record().get("control", "rfiRequests").toInt(), 1);
    const QJsonObject firstPing = h.session().record().get("video", "firstPing").toObject();
    EXPECT_EQ(firstPing.value("counter").toInt(), 1);
}

TEST(StreamLoopback, EncryptedSunshineStreamOpensWithTheStreamKey)
{
    Streaming s;
    StreamHostOptions o = optionsFor("sunshine-strict");
    // Sealed RTSP, video and audio encryption with the negotiated control IV.
    ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 992, 7, 167, 2, 5), true));
    StreamHost& h = *s.host;
    EXPECT_TRUE(h.session().record().get("announce", "videoEncrypted").toBool());
    EXPECT_TRUE(h.session().record().get("announce", "audioEncrypted").toBool());
    // One entry for each request of start(): its own DESCRIBE and the seven of the handshake, so
    // none of them went unsealed.
    EXPECT_EQ(recordList(h, "rtsp", "sealedSequence").size(), 8);

    TestControlClient control(kKey, true, true);
    ASSERT_TRUE(control.connect(h.session().controlPort, o.connectData));
    control.send(0x0302, { 0, 0 });
    control.send(0x0307, { 0 });
    // The frame index is big-endian at the front of this 21-byte report, and the host must record
    // it as 77.
    Bytes fecStatus(21, 0);
    putBe32(fecStatus.data(), 77);
    fecStatus[20] = 2;
    control.send(0x5502, fecStatus);
    ASSERT_TRUE(waitFor([&] { return recordList(h, "control", "fecStatus").size() == 1; }));
    EXPECT_EQ(recordList(h, "control", "fecStatus")[0].toObject().value("frameIndex").toInt(), 77);

    TestUdpReceiver video(h.session().videoPort, s.ping("video"));
    std::vector<Bytes> plain;
    // The stream has no frame limit, so 120 datagrams may end in the middle of a frame. That is
    // why the decoder check below asks for a minimum and not an exact number.
    for (const Bytes& d : video.collect(120, kPatienceMs)) {
        Bytes p;
        ASSERT_TRUE(openVideo(d, &p));
        EXPECT_EQ(getLe32(d.data() + 12), getLe32(p.data() + 20));   // frame number outside and inside
        plain.push_back(p);
    }
    EXPECT_GE(decodeFrames(0, accessUnits(plain, 992, 8)), 5);

    TestUdpReceiver audio(h.session().audioPort, s.ping("audio"));
    std::vector<Bytes> packets = audio.collect(60, kPatienceMs);
    std::vector<Bytes> opus;
    for (const Bytes& p : packets) {
        if (p[1] != 97) continue;
        Bytes o2;
        ASSERT_TRUE(openAudio(p, &o2));
        opus.push_back(o2);
    }
    // Blocks are four data and two parity packets, so 60 packets hold about 20 parities. Asking
    // for more than 10 leaves room for blocks cut off at either end.
    EXPECT_GT(checkAudioFec(packets), 10);   // parity over the encrypted payloads
    EXPECT_EQ(decodeOpus(s.describe, 2, false, opus, 5), int(opus.size()));
}

TEST(StreamLoopback, SurroundLayoutsDecodeWithTheirFec)
{
    struct Case
    {
        // Channels and quality select the Opus layout, and the packet duration sets how many
        // samples decodeOpus demands of each packet.
        int channels;
        bool highQuality;
        int durationMs;
    } cases[] = { { 2, false, 10 }, { 6, false, 5 }, { 6, true, 5 }, { 8, false, 5 }, { 8, true, 10 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + (c.highQuality ? " hq" : ""));
        Streaming s;
        StreamHostOptions o = optionsFor("sunshine");
        // This test reads audio alone, so video stops after a single frame.
        o.videoFrames = 1;
        ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 0, 135, c.channels, c.durationMs, 0, c.highQuality)));
        TestUdpReceiver audio(s.host->session().audioPort, s.ping("audio"));
        std::vector<Bytes> packets = audio.collect(36, kPatienceMs);
        std::vector<Bytes> opus;
        for (const Bytes& p : packets) {
            // Nothing is encrypted here, so the Opus data follows the 12-byte header directly.
            if (p[1] == 97) opus.emplace_back(p.begin() + 12, p.end());
        }
        // 36 packets are six blocks with twelve parities if none is cut; eight still pass when
        // blocks at the ends are incomplete.
        EXPECT_GE(checkAudioFec(packets), 8);
        EXPECT_EQ(decodeOpus(s.describe, c.channels, c.highQuality, opus, c.durationMs), int(opus.size()));
        EXPECT_EQ(s.host->session().record().get("audio", "channels").toInt(), c.channels);
    }
}

TEST(StreamLoopback, HevcAndAv1Decode)
{
    // Codec 1 is HEVC and 2 is AV1; H.264 is 0 and is covered by the tests above.
    for (int codec : { 1, 2 }) {
        SCOPED_TRACE(codec);
        Streaming s;
        StreamHostOptions o = optionsFor("sunshine");
        o.videoFrames = 8;
        ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 0, 135, 2, 5, codec)));
        TestUdpReceiver video(s.host->session().videoPort, s.ping("video"));
        std::map<uint32_t, Bytes> frames;
        // The frame limit set above lets collectAll end, so the units are the whole stream.
        const std::vector<Bytes> units = accessUnits(collectAll(video, *s.host, "video"), 1024, 8, &frames);
        std::vector<Bytes> cut = units;
        if (codec == 2) {
            // AV1 has no Annex B: the frame header says how much of the last packet counts.
            cut.clear();
            for (auto& f : frames) {
                const size_t last = getLe16(f.second.data() + 4);
                // A packet carries 1008 payload bytes, the offered 1024 less the 16-byte video
                // header. With 3 packets (3024 bytes) and last = 500, the frame ends at 2 * 1008 +
                // 500 = 2516, and what follows is padding. Bytes 0 to 7 are the frame header, so
                // the unit runs from 8 to 2516.
                const size_t full = (f.second.size() / 1008 - 1) * 1008 + last;
                cut.emplace_back(f.second.begin() + 8, f.second.begin() + long(full));
            }
        }
        EXPECT_GE(decodeFrames(codec, cut), 6);
    }
}

TEST(StreamLoopback, GeForceExperienceGenerations)
{
    // Current GFE: "PING" pings, connect data 0, 16-byte control IV, the 24-byte frame header.
    {
        Streaming s;
        StreamHostOptions o = optionsFor("gfe");
        ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 7, 135, 2, 5)));
        // This generation hands out no ping payload, so the receiver below is built with an empty
        // one and sends the plain pings.
        EXPECT_EQ(s.ping("video"), "");
        EXPECT_EQ(s.describe.find("x-ss-"), std::string::npos);
        TestControlClient control(kKey, true, false);
        ASSERT_TRUE(control.connect(s.host->session().controlPort, 0));
        control.send(0x0302, { 0, 0 });
        control.send(0x0307, { 0 });
        EXPECT_EQ(s.host->execute(QJsonDocument::fromJson(R"({"action":"terminate","reason":256,"wide":false})").object()), "");
        uint16_t type;
        Bytes payload;
        ASSERT_TRUE(control.receive(&type, &payload, kPatienceMs));
        EXPECT_EQ(type, 0x0109);
        // With "wide" off the reason takes two little-endian bytes: 256 is 00 01. The Sunshine
        // test gets four big-endian bytes for the same message type.
        EXPECT_EQ(payload, (Bytes { 0x00, 0x01 }));
        TestUdpReceiver video(s.host->session().videoPort, "");
        std::map<uint32_t, Bytes> frames;
        // The last-but-one argument strips the 24-byte frame header of this generation, whose
        // first byte must be 0x81.
        const auto units = accessUnits(video.collect(60, kPatienceMs), 1024, 24, &frames);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.begin()->second[0], 0x81);
        EXPECT_GE(decodeFrames(0, units), 1);
        EXPECT_TRUE(s.host->session().record().get("control", "startB").toBool());
    }
    // GFE 7.1.402: RTSP over reliable UDP, unsealed control, GCM input with a chained IV.
    {
        StreamHostOptions o = optionsFor("gfe-legacy");
        // Streaming is not used here, because it brings a TCP client and this generation takes
        // RTSP over ENet.
        StreamHost host(o);
        std::string error;
        ASSERT_TRUE(host.start(&error)) << error;
        ASSERT_TRUE(enetRtspHandshake(host.session().rtspPort, sdpOffer(320, 240, 30, 1024, 0, 135, 2, 5)));
        EXPECT_EQ(host.session().record().get("announce", "width").toInt(), 320);

        TestControlClient control(kKey, false, false);
        ASSERT_TRUE(control.connect(host.session().controlPort, 0));
        // Start A has the number 0x0305 on this generation; start B keeps 0x0307.
        control.send(0x0305, { 0, 0 });
        control.send(0x0307, { 0 });
        // A second start A is no key-frame request on this generation (it asks by invalidation).
        control.send(0x0305, { 0, 0 });
        // Two GCM input packets: a 12-byte one keeps the IV, an 18-byte one moves it on.
        uint8_t iv[16] = {};
        putBe32(iv, kKeyId);
        // Seals one input packet as length, tag and ciphertext. The length is big-endian and
        // counts the 16 tag bytes with the ciphertext. The lambda changes `iv`, so packets must be
        // sealed in the order in which the host will open them.
        auto sealInput = [&](const Bytes& packet) {
            Bytes wire(20 + packet.size());
            putBe32(wire.data(), uint32_t(16 + packet.size()));
            EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
            int len = 0;
            EVP_EncryptInit_ex(c, EVP_aes_128_gcm(), nullptr, nullptr, nullptr);
            // The cipher is chosen first, then the IV length, then key and IV. GCM defaults to 12
            // bytes, and with the length set any later the last four bytes of the IV would be
            // ignored.
            EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_IVLEN, 16, nullptr);
            EVP_EncryptInit_ex(c, nullptr, nullptr, kKey, iv);
            EVP_EncryptUpdate(c, wire.data() + 20, &len, packet.data(), int(packet.size()));
            EVP_EncryptFinal_ex(c, wire.data() + 20 + len, &len);
            // The tag exists only once the final call has run; it goes between the length and the
            // ciphertext.
            EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, 16, wire.data() + 4);
            EVP_CIPHER_CTX_free(c);
            // The next IV is the end of this ciphertext, provided that tag and data reach 32
            // bytes. The 12-byte packet makes 28 and keeps the IV; the 18-byte one makes 34, so
            // the last 16 bytes of the wire become the new IV.
            if (16 + packet.size() >= 32) memcpy(iv, wire.data() + wire.size() - 16, 16);
            return wire;
        };
        control.send(0x0206, sealInput(inputPacket(7, { 0, 1, 0, 2 })));
        control.send(0x0206, sealInput(inputPacket(5, { 0, 1, 0, 2, 0, 0, 0x04, 0xFF, 0x02, 0xCF })));
        control.send(0x0206, sealInput(inputPacket(7, { 0, 3, 0, 4 })));
        ASSERT_TRUE(waitFor([&] { return host.session().record().get("input", "count").toInt() == 3; }));
        const QJsonArray events = recordList(host, "input", "events");
        EXPECT_EQ(events[0].toObject().value("deltaY").toInt(), 2);
        // The packet carries 0x04FF, which is 1279. The wire value is the width less one, and the
        // host has to add it back.
        EXPECT_EQ(events[1].toObject().value("width").toInt(), 1280);
        // The third packet was sealed with the moved IV, so the host can read its 3 only if it
        // moved its own chain in the same way.
        EXPECT_EQ(events[2].toObject().value("deltaX").toInt(), 3);
        EXPECT_EQ(events[2].toObject().value("wrapping").toString(), "gcm");
        // Start A went out twice here too, but on this generation the repeat must not count as a
        // key-frame request.
        EXPECT_EQ(host.session().record().get("control", "idrRequests").toInt(), 0);

        // Single-block video, no audio FEC on this generation.
        TestUdpReceiver video(host.session().videoPort, "");
        std::vector<Bytes> dgrams = video.collect(100, kPatienceMs);
        ASSERT_FALSE(dgrams.empty());
        for (const Bytes& d : dgrams) EXPECT_EQ(parseVideoDatagram(d).lastBlock, 0);
        TestUdpReceiver audio(host.session().audioPort, "");
        for (const Bytes& p : audio.collect(20, kPatienceMs)) EXPECT_EQ(p[1], 97);
        EXPECT_EQ(host.execute(QJsonDocument::fromJson(R"({"action":"rumble","controller":0,"low":1,"high":2})").object()), "");
        uint16_t type;
        Bytes payload;
        ASSERT_TRUE(control.receive(&type, &payload, kPatienceMs));
        EXPECT_EQ(type, 0x010B);
        // Generation 7 unsealed has no trigger rumble message.
        EXPECT_NE(host.execute(QJsonDocument::fromJson(R"({"action":"triggerRumble"})").object()), "");
    }
}

TEST(StreamLoopback, LossScheduleDropsRepeatablyAndFecRecovers)
{
    // One schedule for both streams: the objects name video shards by frame and block, the bare
    // numbers 8 and 9 name audio packets by sequence.
    QJsonObject loss = QJsonDocument::fromJson(
        R"({"seed":5,"duplicate":3,"reorder":3,"drop":[{"frame":1,"block":0,"shards":[0,1]},
           {"frame":3,"block":0,"shards":[0]}, 8, 9]})").object();
    Streaming s;
    StreamHostOptions o = optionsFor("sunshine");
    // Both limits are needed, since collectAll waits for "finished" on video and on audio.
    o.videoFrames = 6;
    o.audioPackets = 40;
    o.videoLoss = LossSettings::fromJson(loss);
    o.audioLoss = LossSettings::fromJson(loss);
    ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 0, 135, 2, 5)));
    TestUdpReceiver video(s.host->session().videoPort, s.ping("video"));
    std::map<uint32_t, int> recovered;
    // Kept in a variable because it is used twice: once to count the rebuilt shards and once to
    // decode.
    std::vector<Bytes> dgrams = collectAll(video, *s.host, "video");
    const auto frames = reassembleFrames(dgrams, 1024, &recovered);
    EXPECT_EQ(frames.size(), 6u);
    EXPECT_EQ(recovered[1], 2);   // the key frame spans many shards; P-frames may be one
    EXPECT_EQ(recovered[3], 1);
    // The dropped shards were data. All six pictures decode because the parity brought those
    // shards back before the frames were joined.
    EXPECT_EQ(decodeFrames(0, accessUnits(dgrams, 1024, 8)), 6);

    TestUdpReceiver audio(s.host->session().audioPort, s.ping("audio"));
    std::set<uint16_t> seqs;
    for (const Bytes& p : collectAll(audio, *s.host, "audio")) {
        if (p[1] == 97) seqs.insert(getBe16(p.data() + 2));
    }
    // Audio packets are not rebuilt here, so the two dropped ones stay missing. Packet 10 shows
    // that the gap ends where the schedule says and that the stream went on.
    EXPECT_FALSE(seqs.count(8));
    EXPECT_FALSE(seqs.count(9));
    EXPECT_TRUE(seqs.count(10));
    int exact = 0;
    for (const QJsonValue& v : recordList(*s.host, "video", "schedule")) exact += v.toObject().value("exact").toBool();
    // Three shards were named outright: 0 and 1 of frame 1 and 0 of frame 3. The schedule holds
    // further entries that are not marked exact.
    EXPECT_EQ(exact, 3);
    EXPECT_GT(recordList(*s.host, "video", "schedule").size(), 3);
}

TEST(StreamLoopback, OlderGenerationsChainCbcInputAcrossPackets)
{
    // Generation 7 (major 6) and generation 5 differ in the input message number.
    for (auto [profile, inputType] : { std::pair<const char*, uint16_t> { "gfe6", 0x0206 }, { "gfe5", 0x0207 } }) {
        SCOPED_TRACE(profile);
        StreamHostOptions o = optionsFor(profile);
        StreamHost host(o);
        std::string error;
        ASSERT_TRUE(host.start(&error)) << error;
        // The launch brings the key; the host takes it before the handshake.
        uint8_t key[16];
        // Differs from the key that optionsFor put into the options, so the input below can be
        // opened only if setStreamKey really replaced it.
        for (int i = 0; i < 16; i++) key[i] = uint8_t(0xA0 + i);
        host.setStreamKey(key, 0x11223344);
        ASSERT_TRUE(enetRtspHandshake(host.session().rtspPort, sdpOffer(320, 240, 30, 1024, 0, 135, 2, 5)));
        TestControlClient control(key, false, false);
        ASSERT_TRUE(control.connect(host.session().controlPort, 0));
        control.send(0x0305, { 0, 0 });
        control.send(0x0307, { 0 });

        // One CBC chain for the stream, each packet padded with its pad count.
        uint8_t iv[16] = {};
        putBe32(iv, 0x11223344);
        // One context serves all three packets. CBC feeds the last cipher block into the next
        // packet, and a new context for each would restart from `iv` and break the chain at the
        // second packet.
        EVP_CIPHER_CTX* enc = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(enc, EVP_aes_128_cbc(), nullptr, key, iv);
        // Library padding is off because seal() pads by hand and the context is not finalised
        // between packets.
        EVP_CIPHER_CTX_set_padding(enc, 0);
        auto seal = [&](Bytes packet) {
            // Fills up to a multiple of 16 with bytes that hold the pad count: 14 bytes get two of
            // value 2, 10 get six of value 6, 34 get fourteen of value 14. A packet that already
            // fits gets none, where standard CBC padding would add a whole block.
            const size_t pad = packet.size() % 16 ? 16 - packet.size() % 16 : 0;
            packet.insert(packet.end(), pad, uint8_t(pad));
            Bytes wire(4 + packet.size());
            // The length counts the padded ciphertext, not the input packet, which has its own
            // length inside.
            putBe32(wire.data(), uint32_t(packet.size()));
            int len = 0;
            EVP_EncryptUpdate(enc, wire.data() + 4, &len, packet.data(), int(packet.size()));
            return wire;
        };
        control.send(inputType, seal(inputPacket(3, { 0, 0x41, 0, 0x01, 0, 0 })));
        control.send(inputType, seal(inputPacket(23, { 'h', 'i' })));
        control.send(inputType, seal(inputPacket(12, Bytes(26, 0))));
        EVP_CIPHER_CTX_free(enc);
        ASSERT_TRUE(waitFor([&] { return host.session().record().get("input", "count").toInt() == 3; }));
        const QJsonArray events = recordList(host, "input", "events");
        EXPECT_EQ(events[0].toObject().value("kind").toString(), "keyboard");
        EXPECT_EQ(events[0].toObject().value("modifiers").toInt(), 1);
        EXPECT_EQ(events[1].toObject().value("text").toString(), "hi");
        EXPECT_EQ(events[2].toObject().value("kind").toString(), "multiController");
        EXPECT_EQ(events[2].toObject().value("wrapping").toString(), "cbc");
        EXPECT_EQ(host.session().record().get("control", "lossStats").toInt(), 0);
        if (std::string(profile) == "gfe5") {
            // Generation 5 is expected to refuse rumble with an error text.
            EXPECT_NE(host.execute(QJsonDocument::fromJson(R"({"action":"rumble"})").object()), "");
        }
    }
}

TEST(StreamLoopback, ScenarioStepsFollowTheStream)
{
    Streaming s;
    StreamHostOptions o = optionsFor("sunshine");
    ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 0, 135, 2, 5)));
    // Started before the control client connects, so the first step really has to wait. The second
    // waits for one input event and another 50 ms; the third has no condition and follows it.
    s.host->runScenario(QJsonDocument::fromJson(R"({"steps":[
        {"after":"control","action":"led","controller":1,"r":1,"g":2,"b":3},
        {"after":"input","count":1,"delay_ms":50,"action":"rumble","controller":1,"low":5,"high":6},
        {"action":"terminate","reason":2148439043}]})").object());
    TestControlClient control(kKey, true, false);
    ASSERT_TRUE(control.connect(s.host->session().controlPort, o.connectData));
    uint16_t type;
    Bytes payload;
    ASSERT_TRUE(control.receive(&type, &payload, kPatienceMs));
    EXPECT_EQ(type, 0x5502);
    // The controller number is a little-endian 16-bit value, 1 and 0, followed by red, green and
    // blue.
    EXPECT_EQ(payload, (Bytes { 1, 0, 1, 2, 3 }));
    // Here the time-out is the expected result, so the wait is short; the full patience would cost
    // 30 seconds in each good run.
    EXPECT_FALSE(control.receive(&type, &payload, 300));   // the rumble waits for input
    control.send(0x0206, inputPacket(7, { 0, 1, 0, 1 }), 3);
    ASSERT_TRUE(control.receive(&type, &payload, kPatienceMs));
    EXPECT_EQ(type, 0x010B);
    ASSERT_TRUE(control.receive(&type, &payload, kPatienceMs));
    EXPECT_EQ(type, 0x0109);
    // The reason 2148439043 from the scenario, read as big-endian.
    EXPECT_EQ(getBe32(payload.data()), 0x800E9403u);
    EXPECT_EQ(recordList(*s.host, "host", "commands").size(), 3);
}

TEST(StreamLoopback, DynamicRangeAndChromaVariantsDecode)
{
    struct Case
    {
        int codec;
        bool tenBit, yuv444;
        int csc;    // colour space * 2 + range, as announced
        // What the decoder must report. An announced 3 is 1 * 2 + 1, BT.709 in full range; 4 is 2
        // * 2 + 0, BT.2020 in limited range; 0 is BT.601 in limited range.
        int space, range;
    } cases[] = { { 0, false, true, 3, AVCOL_SPC_BT709, AVCOL_RANGE_JPEG },
                  { 1, true, false, 4, AVCOL_SPC_BT2020_NCL, AVCOL_RANGE_MPEG },
                  { 1, false, true, 0, AVCOL_SPC_SMPTE170M, AVCOL_RANGE_MPEG },
                  { 2, true, false, 5, AVCOL_SPC_BT2020_NCL, AVCOL_RANGE_JPEG } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.codec) + (c.tenBit ? " 10-bit" : "") + (c.yuv444 ? " 4:4:4" : ""));
        Streaming s;
        StreamHostOptions o = optionsFor("sunshine");
        o.videoFrames = 4;
        ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 0, 135, 2, 5, c.codec, false,
                                        { { "x-nv-video[0].dynamicRangeMode", c.tenBit ? "1" : "0" },
                                          { "x-ss-video[0].chromaSamplingType", c.yuv444 ? "1" : "0" },
                                          { "x-nv-video[0].encoderCscMode", std::to_string(c.csc) },
                                          { "x-nv-video[0].videoEncoderSlicesPerFrame", "2" } })));
        TestUdpReceiver video(s.host->session().videoPort, s.ping("video"));
        std::map<uint32_t, Bytes> frames;
        std::vector<Bytes> units = accessUnits(collectAll(video, *s.host, "video"), 1024, 8, &frames);
        if (c.codec == 2) {
            // AV1 units are cut as in HevcAndAv1Decode: the header gives the used length of the
            // last packet, and the padding behind it must not reach the decoder.
            units.clear();
            for (auto& f : frames) {
                const size_t last = getLe16(f.second.data() + 4);
                const size_t full = (f.second.size() / 1008 - 1) * 1008 + last;
                units.emplace_back(f.second.begin() + 8, f.second.begin() + long(full));
            }
        }
        // -1 matches none of the expected values, so a stream that reports no colour data fails
        // the comparison.
        int space = -1, range = -1;
        EXPECT_GE(decodeFrames(c.codec, units, nullptr, &space, &range), 3);
        EXPECT_EQ(space, c.space);
        EXPECT_EQ(range, c.range);
        EXPECT_TRUE(s.host->session().record().get("host", "errors").toArray().isEmpty());
    }
}

TEST(StreamLoopback, DelayedDatagramsArriveLateButWhole)
{
    Streaming s;
    StreamHostOptions o = optionsFor("sunshine");
    // Video is not read here and ends after one frame.
    o.videoFrames = 1;
    o.audioPackets = 60;
    o.audioLoss = LossSettings::fromJson(QJsonDocument::fromJson(R"({"seed":3,"delay_ms":40,"delay":20})").object());
    ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 0, 135, 2, 5)));
    TestUdpReceiver audio(s.host->session().audioPort, s.ping("audio"));
    std::vector<uint16_t> order;
    for (const Bytes& p : collectAll(audio, *s.host, "audio")) {
        if (p[1] == 97) order.push_back(getBe16(p.data() + 2));
    }
    // audioPackets limits the data packets, and parity comes on top of it. Every one of the 60
    // must arrive, since this schedule delays but drops nothing.
    ASSERT_EQ(order.size(), 60u);
    int passed = 0;
    // Counts the places where a lower sequence number follows a higher one: 4, 6, 7, 5 has one.
    // Without any, the delay would have had no effect on the order.
    for (size_t i = 1; i < order.size(); i++) passed += order[i] < order[i - 1];
    EXPECT_GT(passed, 0);   // later packets overtook delayed ones
    std::set<uint16_t> unique(order.begin(), order.end());
    // Together with the count above this rules out that a duplicate stands in for a lost packet.
    EXPECT_EQ(unique.size(), 60u);
}

TEST(StreamLoopback, ANewHandshakeStartsTheNextSession)
{
    Streaming s;
    StreamHostOptions o = optionsFor("sunshine");
    ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 0, 135, 2, 5)));
    {
        // The receiver lives in this scope alone, so the first client is gone before the next
        // handshake.
        TestUdpReceiver video(s.host->session().videoPort, s.ping("video"));
        EXPECT_FALSE(reassembleFrames(video.collect(30, kPatienceMs), 1024).empty());
    }
    // The next session: another resolution, another client socket, a fresh key frame.
    TestRtspClient again(s.host->session().rtspPort);
    ASSERT_TRUE(again.handshake(sdpOffer(256, 144, 30, 1008, 0, 135, 2, 5)));
    EXPECT_EQ(s.host->session().record().get("host", "sessions").toInt(), 1);
    // The payload has to come from the new handshake; s.ping would return that of the first
    // session.
    TestUdpReceiver video(s.host->session().videoPort, again.setups["video"].headers["X-SS-Ping-Payload"]);
    std::map<uint32_t, Bytes> frames;
    // The packet size must be the one from the second offer. The payload per packet follows from
    // it, and the old 1024 would split the frames wrongly.
    const auto units = accessUnits(video.collect(60, kPatienceMs), 1008, 8, &frames);
    ASSERT_FALSE(frames.empty());
    // Frame numbers start over with the session, and its first frame must be a key frame, as the
    // new client has nothing to refer to.
    EXPECT_EQ(frames.begin()->first, 1u);
    EXPECT_EQ(frames.begin()->second[3], 2);
    int keys = 0;
    EXPECT_GE(decodeFrames(0, units, &keys), 3);
    EXPECT_GE(keys, 1);
}

// The stream socket outlives its sessions: what the last session still has on the way when the
// next client pings never reaches that client, whose stream starts with its own first frame.
TEST(StreamLoopback, TheLastSessionsLateDatagramsNeverReachTheNextClient)
{
    Streaming s;
    StreamHostOptions o = optionsFor("sunshine");
    // Every video datagram leaves two seconds late: the next client pings while the last ones wait.
    o.videoLoss = LossSettings::fromJson(QJsonDocument::fromJson(R"({"delay_ms":2000})").object());
    const std::string offer = sdpOffer(256, 144, 30, 1008, 0, 135, 2, 5);
    ASSERT_TRUE(s.start(o, offer));
    {
        TestUdpReceiver video(s.host->session().videoPort, s.ping("video"));
        // One datagram proves that the session is streaming. With two seconds of delay at 30
        // frames a second, about 60 frames are still waiting at that moment.
        ASSERT_FALSE(video.collect(1, kPatienceMs).empty());
    }
    TestRtspClient again(s.host->session().rtspPort);
    ASSERT_TRUE(again.handshake(offer));
    TestUdpReceiver video(s.host->session().videoPort, again.setups["video"].headers["X-SS-Ping-Payload"]);
    // A single datagram is enough, because the first one to arrive decides whether the new stream
    // begins with its own frame 1.
    const std::vector<Bytes> received = video.collect(1, kPatienceMs);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(parseVideoDatagram(received.front()).frame, 1u);
    // Shows that old datagrams really were held back. Without this, the test would also pass if
    // none had been waiting.
    EXPECT_GT(s.host->session().record().get("video", "staleDatagrams").toInt(), 0);
}

TEST(StreamLoopback, InjectedRtspFaultsCorruptionAndMissingKeyFrames)
{
    // RTSP: a refused video SETUP, and a PLAY left unanswered.
    {
        StreamHostOptions o = optionsFor("sunshine");
        // The number is the status to answer with; 0 stands for no answer at all.
        o.rtspFaults = { { "SETUP video", 503 }, { "PLAY", 0 } };
        StreamHost host(o);
        std::string error;
        ASSERT_TRUE(host.start(&error)) << error;
        TestRtspClient c(host.session().rtspPort);
        EXPECT_EQ(c.request("OPTIONS", "rtsp://127.0.0.1").status, 200);
        RtspResult audio = c.request("SETUP", "streamid=audio/0/0");
        EXPECT_EQ(audio.status, 200);
        // The header holds the session id and, after a semicolon, its parameters. Only the id is
        // sent back, and without a semicolon find returns npos and the whole value is kept.
        c.session = audio.headers["Session"].substr(0, audio.headers["Session"].find(';'));
        EXPECT_EQ(c.request("SETUP", "streamid=video/0/0").status, 503);
        EXPECT_EQ(c.request("SETUP", "streamid=control/13/0").status, 200);
        const RtspResult play = c.request("PLAY", "/");
        // -1 is the initial value of RtspResult, so together with the empty raw data it means that
        // nothing came back.
        EXPECT_EQ(play.status, -1);
        EXPECT_TRUE(play.raw.empty());
        // The host did receive the PLAY, but a request it was told to leave unanswered must not
        // start the stream.
        EXPECT_FALSE(host.session().playing());
    }
    // Video: frame 1 (the key frame) never leaves, and some sealed datagrams fail their tag.
    Streaming s;
    StreamHostOptions o = optionsFor("sunshine");
    o.videoFrames = 10;
    o.videoLoss = LossSettings::fromJson(QJsonDocument::fromJson(R"({"seed":9,"corrupt":25,"drop_frames":[1]})").object());
    // Encryption 2 seals the video, which gives openVideo a tag to check; in plaintext a corrupted
    // datagram would not stand out.
    ASSERT_TRUE(s.start(o, sdpOffer(320, 240, 30, 1024, 2, 135, 2, 5)));
    TestUdpReceiver video(s.host->session().videoPort, s.ping("video"));
    int good = 0, bad = 0;
    std::set<uint32_t> frames;
    for (const Bytes& d : collectAll(video, *s.host, "video")) {
        Bytes p;
        if (openVideo(d, &p)) {
            good++;
            // The frame number is taken from opened datagrams only, as the content of a failed one
            // may be damaged.
            frames.insert(getLe32(p.data() + 20));
        }
        else {
            bad++;
        }
    }
    EXPECT_GT(good, 0);
    EXPECT_GT(bad, 0);
    // Frame 1 is withheld while frame 2 arrives, so the stream reaches the client without its key
    // frame.
    EXPECT_FALSE(frames.count(1));
    EXPECT_TRUE(frames.count(2));
}
