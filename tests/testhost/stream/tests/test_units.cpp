// Unit cases of the stream side: RTSP parsing and sealing, ANNOUNCE parsing, FEC parity against
// ISA-L, packetization with recovery through ISA-L, input decoding, the loss schedule and the
// replay of recorded video.

#include "fecencoder.h"
#include "inputdecoder.h"
#include "lossschedule.h"
#include "rtspmessage.h"
#include "rtspserver.h"
#include "streamcrypto.h"
#include "streamsession.h"
#include "streamtestclient.h"
#include "videodump.h"
#include "videoencoder.h"
#include "videopacketizer.h"
#include "videoreplay.h"

#include <gtest/gtest.h>
#include <isa-l/erasure_code.h>

#include <cstdio>
#include <random>
#include <unistd.h>

using namespace tstream;

namespace {
// Takes the low byte of each mt19937 output. The generator is seeded from the argument alone, so a
// failing case sees the same bytes on every run.
Bytes randomBytes(size_t n, uint32_t seed)
{
    std::mt19937 r(seed);
    Bytes b(n);
    for (auto& x : b) x = uint8_t(r());
    return b;
}

// EXPECT_TRUE rather than ASSERT_TRUE, since the ASSERT macros need a function returning void. An
// unknown name is recorded as a failure and the test goes on with whatever byName left in p.
StreamProfile profile(const char* name)
{
    StreamProfile p;
    EXPECT_TRUE(StreamProfile::byName(name, &p));
    return p;
}
}

TEST(RtspRequestParser, CasesOfCompletenessAndForm)
{
    // A result of 1 means a whole request, 0 that more bytes are needed, and -1 that the text can
    // never become a valid request. The string fields matter only for 1.
    struct Case
    {
        std::string text;
        int result;
        std::string method, target, body;
    } cases[] = {
        { "OPTIONS rtsp://127.0.0.1:48010 RTSP/1.0\r\nCSeq: 1\r\n\r\n", 1, "OPTIONS", "rtsp://127.0.0.1:48010", "" },
        { "ANNOUNCE streamid=control/13/0 RTSP/1.0\r\nCSeq: 6\r\nContent-length: 4\r\n\r\nv=0\n", 1, "ANNOUNCE",
          "streamid=control/13/0", "v=0\n" },
        { "ANNOUNCE x RTSP/1.0\r\nContent-length: 10\r\n\r\nv=0", 0, "", "", "" },    // body still arriving
        { "OPTIONS x RTSP/1.0\r\nCSeq: 1\r\n", 0, "", "", "" },                      // headers not ended
        { "OPTIONS x HTTP/1.1\r\nCSeq: 1\r\n\r\n", -1, "", "", "" },
        { "OPTIONS x RTSP/1.0\r\nno colon here\r\n\r\n", -1, "", "", "" },
    };
    for (const Case& c : cases) {
        RtspRequest r;
        size_t used = 0;
        EXPECT_EQ(parseRtspRequest(c.text, &r, &used), c.result) << c.text;
        if (c.result == 1) {
            EXPECT_EQ(r.method, c.method);
            EXPECT_EQ(r.target, c.target);
            EXPECT_EQ(r.body, c.body);
            // Holds because each complete case carries exactly one request and nothing after it.
            // For ANNOUNCE the count includes the 4 body bytes named by Content-length.
            EXPECT_EQ(used, c.text.size());
        }
    }
}

TEST(RtspSealing, RoundTripTamperAndPartial)
{
    uint8_t key[16];
    for (int i = 0; i < 16; i++) key[i] = uint8_t(i * 7);
    const std::string text = "RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n";
    const Bytes sealed = sealRtsp(key, 42, true, text);
    // Sealing adds 24 bytes: the 28-byte text becomes 52. The first four bytes are a big-endian
    // word with the top bit set over the text length, here 0x8000001C.
    ASSERT_EQ(sealed.size(), text.size() + 24);
    EXPECT_EQ(getBe32(sealed.data()), 0x80000000u | uint32_t(text.size()));
    std::string opened;
    uint32_t seq = 0;
    size_t used = 0;
    const std::string wire(sealed.begin(), sealed.end());
    EXPECT_EQ(openRtsp(key, true, wire, &opened, &seq, &used), 1);
    EXPECT_EQ(opened, text);
    EXPECT_EQ(seq, 42u);
    // The direction letters are part of the IV: a reply does not open as a request.
    EXPECT_EQ(openRtsp(key, false, wire, &opened, &seq, &used), -1);
    // Index 30 lies past the length word, so the framing still reads correctly and the refusal has
    // to come from checking the content. One flipped bit must give -1, not altered text.
    std::string tampered = wire;
    tampered[30] ^= 1;
    EXPECT_EQ(openRtsp(key, true, tampered, &opened, &seq, &used), -1);
    // With one byte short the answer is 0, which tells the caller to keep reading. Returning -1
    // here would break a connection whenever a message arrives in pieces.
    EXPECT_EQ(openRtsp(key, true, wire.substr(0, wire.size() - 1), &opened, &seq, &used), 0);
    // The 24 spaces make the plain text longer than the sealing overhead, so shortness cannot
    // explain the refusal. Its first byte is 'O' (0x4F), so the top bit of the length word is
    // clear, and the result must be -1 rather than a wait for more.
    std::string plain = "OPTIONS x RTSP/1.0\r\n\r\n" + std::string(24, ' ');
    EXPECT_EQ(openRtsp(key, true, plain, &opened, &seq, &used), -1);
}

TEST(RtspReplyEdits, HeadersAndBodyLines)
{
    RtspReply base;
    base.headers = { { "CSeq", "3" }, { "Session", "S;timeout = 90" }, { "Content-type", "application/sdp" },
                     { "Content-length", "44" } };
    base.body = "v=0\r\na=fmtp:97 surround-params=642014235\r\nt=0 0\r\n";
    struct Case
    {
        const char* name;
        // The four initializer lists are, in order: header names to remove, headers to set, texts
        // whose body lines are dropped, and body lines to append. A set header replaces its value
        // in place if it exists, as CSeq does, and otherwise goes to the end. A body line is
        // dropped if it contains the text anywhere, so an empty text matches every line.
        RtspReplyEdit edit;
        // Order counts in this comparison. Editing body lines recomputes Content-length: 5 + 7 + 7
        // = 19 in the second case. A body left empty loses both Content-type and Content-length,
        // while an edit of headers alone keeps the length as it stood.
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
    } cases[] = {
        { "headers only", { { "Session" }, { { "CSeq", "9" }, { "X-SS-Ping-Payload", "abc" } }, {}, {} },
          { { "CSeq", "9" }, { "Content-type", "application/sdp" }, { "Content-length", "44" }, { "X-SS-Ping-Payload", "abc" } },
          base.body },
        { "a line swapped", { {}, {}, { "surround-params=6" }, { "a=x:1" } },
          { { "CSeq", "3" }, { "Session", "S;timeout = 90" }, { "Content-type", "application/sdp" }, { "Content-length", "19" } },
          "v=0\r\nt=0 0\r\na=x:1\r\n" },
        { "every line dropped", { {}, {}, { "" }, {} }, { { "CSeq", "3" }, { "Session", "S;timeout = 90" } }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // apply edits the reply in place, so each case starts from a fresh copy of base.
        RtspReply reply = base;
        c.edit.apply(&reply);
        EXPECT_EQ(reply.headers, c.headers);
        EXPECT_EQ(reply.body, c.body);
    }
}

TEST(AudioCipher, BadlyPaddedPacketsDoNotOpen)
{
    uint8_t key[16] = { 9 }, iv[16] = { 1 };
    // Lengths just under, on and just over the 16-byte block, and one between multiples, so that
    // the padding takes different sizes.
    for (size_t length : { 15, 16, 17, 40 }) {
        const Bytes opus = randomBytes(length, uint32_t(length));
        Bytes good, bad, opened;
        ASSERT_TRUE(cbcEncryptPadded(key, iv, opus.data(), opus.size(), &good));
        ASSERT_TRUE(cbcEncryptBadlyPadded(key, iv, opus.data(), opus.size(), &bad));
        // Equal sizes mean that a receiver cannot tell the bad packet by its length; decryption
        // has to fail on the padding itself.
        EXPECT_EQ(bad.size(), good.size()) << length;
        EXPECT_TRUE(cbcDecryptPadded(key, iv, good.data(), good.size(), &opened));
        EXPECT_EQ(opened, opus);
        EXPECT_FALSE(cbcDecryptPadded(key, iv, bad.data(), bad.size(), &opened)) << length;
    }
}

TEST(AnnounceParser, EncryptionAndLayoutPerGeneration)
{
    // encryption is a bit mask. In the sunshine rows 1 gives only the negotiated control IV and 4
    // only audio, which leaves 2 for video in 7 = 1 + 2 + 4. The feature flags 167 and 135 differ
    // in one bit, 0x20, which is what turns audio encryption on for gfe; gfe-legacy stays
    // unencrypted even with that bit set.
    struct Case
    {
        const char* profile;
        uint32_t encryption, featureFlags;
        int channels;
        bool video, audio, negotiatedIv;
    } cases[] = {
        { "sunshine", 7, 167, 2, true, true, true },
        { "sunshine", 1, 135, 6, false, false, true },
        { "sunshine", 4, 167, 8, false, true, false },
        { "gfe", 7, 167, 2, false, true, false },   // no x-ss negotiation on GeForce Experience
        { "gfe", 0, 135, 6, false, false, false },
        { "gfe-legacy", 0, 167, 2, false, false, false },
    };
    for (const Case& c : cases) {
        const AnnouncedStream a =
            parseAnnounce(profile(c.profile), tstest::sdpOffer(640, 360, 60, 1008, c.encryption, c.featureFlags, c.channels, 10));
        SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.encryption));
        EXPECT_EQ(a.width, 640);
        EXPECT_EQ(a.height, 360);
        EXPECT_EQ(a.fps, 60);
        EXPECT_EQ(a.packetSize, 1008);
        // The bitrate, like the minimum FEC of 2 below, is not an argument of this call, so a
        // change to the offer that sdpOffer builds can break these two checks.
        EXPECT_EQ(a.bitrateKbps, 1500);
        EXPECT_EQ(a.audioChannels, c.channels);
        EXPECT_EQ(a.packetDurationMs, 10);
        EXPECT_EQ(a.minRequiredFec, 2);
        EXPECT_EQ(a.videoEncrypted, c.video);
        EXPECT_EQ(a.audioEncrypted, c.audio);
        EXPECT_EQ(a.controlIvNegotiated, c.negotiatedIv);
    }
}

TEST(FecParity, EqualsIsalForCauchyAndAudioRows)
{
    struct Case
    {
        int data, parity;
        size_t blockSize;
    } cases[] = { { 1, 1, 32 }, { 4, 2, 1040 }, { 10, 2, 1040 }, { 25, 5, 100 }, { 60, 12, 1040 }, { 200, 55, 64 } };
    for (const Case& c : cases) {
        std::vector<Bytes> data;
        for (int i = 0; i < c.data; i++) data.push_back(randomBytes(c.blockSize, uint32_t(i + 1)));
        std::vector<const Bytes*> ptrs;
        std::vector<uint8_t*> src;
        // Addresses are taken only after all shards are in the vector, because push_back may
        // reallocate and leave earlier pointers to its elements dangling.
        for (Bytes& d : data) {
            ptrs.push_back(&d);
            src.push_back(d.data());
        }
        const std::vector<Bytes> ours = encodeParity(cauchyParityRows(c.data, c.parity), ptrs, c.blockSize);

        // The reference: the same rows computed with ISA-L's field, encoded by ISA-L.
        std::vector<uint8_t> rows;
        for (int j = 0; j < c.parity; j++) {
            // Coefficients are stored row by row, one row per parity shard. parity + i is at least
            // parity while j is below it, so the XOR is never zero and the inverse exists. For
            // 4+2, row 0 inverts 2, 3, 4, 5 and row 1 inverts 3, 2, 5, 4. The largest case,
            // 200+55, reaches 254 and still fits the byte.
            for (int i = 0; i < c.data; i++) rows.push_back(gf_inv(uint8_t((c.parity + i) ^ j)));
        }
        // ISA-L expands each coefficient into a 32-byte lookup table. Only the parity rows are
        // passed, without the identity rows of the data shards.
        std::vector<uint8_t> tables(size_t(32 * c.data * c.parity));
        ec_init_tables(c.data, c.parity, rows.data(), tables.data());
        std::vector<Bytes> ref(size_t(c.parity), Bytes(c.blockSize));
        std::vector<uint8_t*> dst;
        for (Bytes& r : ref) dst.push_back(r.data());
        ec_encode_data(int(c.blockSize), c.data, c.parity, tables.data(), src.data(), dst.data());
        for (int j = 0; j < c.parity; j++) EXPECT_EQ(ours[size_t(j)], ref[size_t(j)]) << c.data << "+" << c.parity;
    }

    // Audio: four data shards and the two fixed rows.
    std::vector<Bytes> data;
    std::vector<const Bytes*> ptrs;
    std::vector<uint8_t*> src;
    for (int i = 0; i < 4; i++) data.push_back(randomBytes(60, uint32_t(100 + i)));
    for (Bytes& d : data) {
        ptrs.push_back(&d);
        src.push_back(d.data());
    }
    const std::vector<Bytes> ours = encodeParity(audioParityRows(), ptrs, 60);
    std::vector<uint8_t> tables(32 * 4 * 2);
    // A named copy, because ec_init_tables takes a non-const pointer to the coefficients.
    std::vector<uint8_t> rows = audioParityRows();
    ec_init_tables(4, 2, rows.data(), tables.data());
    std::vector<Bytes> ref(2, Bytes(60));
    std::vector<uint8_t*> dst { ref[0].data(), ref[1].data() };
    ec_encode_data(60, 4, 2, tables.data(), src.data(), dst.data());
    EXPECT_EQ(ours[0], ref[0]);
    EXPECT_EQ(ours[1], ref[1]);
}

TEST(VideoPacketizer, BlocksFlagsAndRecoveryThroughIsal)
{
    // Each data shard carries 1008 bytes, and 8 header bytes precede the bitstream. 30000 bytes
    // need 30 shards and fit one block; 100000 need 100, so three blocks of at most 40; 300000
    // need 298, which would be five blocks of 60. Without multi-block FEC the 100 shards stay in
    // one block despite the limit of 40.
    struct Case
    {
        size_t bitstream;
        bool multi;
        int maxShards, minFec;
        int expectBlocks;
    } cases[] = {
        { 500, true, 60, 2, 1 },        // one shard: parity raised to the minimum of 2
        { 30000, true, 60, 0, 1 },
        { 100000, true, 40, 0, 3 },
        { 300000, true, 60, 0, 4 },     // would need more than four blocks: capped at four
        { 100000, false, 40, 0, 1 },    // hosts without multi-block FEC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitstream);
        VideoPacketizerSettings s;
        s.packetSize = 1024;
        s.multiFecBlocks = c.multi;
        s.maxDataShardsPerBlock = c.maxShards;
        s.minRequiredFec = c.minFec;
        VideoPacketizer p(s);
        // Six datagrams use up 65530 to 65535. The first case, with one data and two parity
        // shards, ends before the wrap; the longer frames cross it.
        p.setNextSequence(65530);   // the sequence wraps inside the frame
        const Bytes bitstream = randomBytes(c.bitstream, 7);
        const std::vector<VideoDatagram> out = p.packetize(9, 1234, FrameTypeIdr, bitstream);
        // Blocks are numbered from 0, so the block of the last datagram plus one is the block
        // count.
        EXPECT_EQ(out.back().block + 1, c.expectBlocks);

        // Every block: SOF on its first and EOF on its last data shard, parity as announced.
        std::map<int, int> dataCount, parityCount;
        std::vector<Bytes> kept;
        for (const VideoDatagram& d : out) {
            const tstest::VideoShard v = tstest::parseVideoDatagram(d.data);
            EXPECT_EQ(v.frame, 9u);
            EXPECT_EQ(v.block, d.block);
            EXPECT_EQ(v.lastBlock, c.expectBlocks - 1);
            // Holds for the last data shard and for parity too: the erasure code works on shards
            // of equal length, so a short tail is padded.
            EXPECT_EQ(d.data.size(), 1040u);
            (d.parity ? parityCount : dataCount)[d.block]++;
            if (!d.parity) {
                EXPECT_EQ((v.flags & VideoFlagStartOfFrame) != 0, v.shard == 0);
                EXPECT_EQ((v.flags & VideoFlagEndOfFrame) != 0, v.shard == v.dataShards - 1);
            }
            // The header announces parity as a percentage, and the count is rounded up: 31 data
            // shards at 20 percent give (620 + 99) / 100 = 7.
            const int parity = (v.dataShards * v.percent + 99) / 100;
            EXPECT_GE(parity, c.minFec);
            // Lose as many data shards per block as there is parity.
            if (!d.parity && d.shard < parity) continue;
            // The shards lost are the first ones of each block, the start-of-frame shard among
            // them, and as many as the code can repair at most. In the one-shard case no data
            // shard survives and the frame is rebuilt from parity alone.
            kept.push_back(d.data);
        }
        std::map<uint32_t, int> recovered;
        const auto frames = tstest::reassembleFrames(kept, 1024, &recovered);
        ASSERT_EQ(frames.count(9), 1u);
        const Bytes& f = frames.at(9);
        // The result may be longer than header plus bitstream because of the padding in the last
        // shard; the bytes after the bitstream must then be zero.
        ASSERT_GE(f.size(), bitstream.size() + 8);
        EXPECT_EQ(f[0], 0x01);
        EXPECT_EQ(f[3], FrameTypeIdr);
        EXPECT_TRUE(std::equal(bitstream.begin(), bitstream.end(), f.begin() + 8));
        EXPECT_TRUE(std::all_of(f.begin() + long(8 + bitstream.size()), f.end(), [](uint8_t b) { return b == 0; }));
        // Shows that the frame really went through recovery and was not simply put together from
        // the shards that were kept.
        EXPECT_GT(recovered[9], 0);
    }
}

TEST(VideoPacketizer, LastPayloadLengthForAv1)
{
    VideoPacketizerSettings s;
    s.packetSize = 1024;
    s.lastPayloadLengthInHeader = true;
    VideoPacketizer p(s);
    // 8 header bytes + 2100 = 2108 bytes: two full payloads of 1008 and 92 in the last.
    const std::vector<VideoDatagram> out = p.packetize(1, 0, FrameTypeP, randomBytes(2100, 3));
    // The frame header starts at offset 32, which is 1040 bytes of datagram less 1008 of payload.
    // The length is the little-endian 16-bit field at byte 4 of that header.
    EXPECT_EQ(getLe16(out.front().data.data() + 32 + 4), 92);
}

TEST(InputDecoder, PacketKinds)
{
    // Builds a packet as it arrives: a big-endian size, a little-endian magic, then the body. The
    // size counts the magic and body but not itself, so four body bytes give a size of 8 in a
    // packet of 12.
    auto packet = [](uint32_t magic, std::initializer_list<uint8_t> body) {
        Bytes b(8);
        putBe32(b.data(), uint32_t(body.size() + 4));
        putLe32(b.data() + 4, magic);
        for (uint8_t x : body) b.push_back(x);
        return b;
    };
    // One field is checked per row, so the same mouse packet appears twice: 01 00 is a deltaX of
    // 256 and FF FF a deltaY of -1, both signed big-endian. Mouse buttons use magic 8 on
    // gfe-legacy but 9 on sunshine. The position packet carries its height less one: 0x0437 is
    // 1079 and decodes to 1080.
    struct Case
    {
        const char* profile;
        Bytes packet;
        const char* kind;
        const char* field;
        int value;
    } cases[] = {
        { "sunshine", packet(7, { 0x01, 0x00, 0xFF, 0xFF }), "mouseMove", "deltaY", -1 },
        { "sunshine", packet(7, { 0x01, 0x00, 0xFF, 0xFF }), "mouseMove", "deltaX", 256 },
        { "gfe-legacy", packet(8, { 3 }), "mouseButton", "button", 3 },
        { "sunshine", packet(9, { 1 }), "mouseButton", "button", 1 },
        { "sunshine", packet(3, { 0, 0x41, 0, 0x02, 0, 0 }), "keyboard", "keyCode", 0x41 },
        { "sunshine", packet(10, { 0, 120, 0, 120, 0, 0 }), "scroll", "amount", 120 },
        { "sunshine", packet(0x55000001, { 0xFF, 0x88 }), "hscroll", "amount", -120 },
        { "sunshine", packet(0x55000007, { 2, 3, 50, 0 }), "controllerBattery", "batteryPercentage", 50 },
        { "sunshine", packet(13, { 1, 0 }), "hapticsEnable", "enable", 1 },
        { "sunshine", packet(0x55000004, { 1, 2, 0xFF, 0, 0, 0, 0, 0 }), "controllerArrival", "capabilities", 255 },
        { "sunshine", packet(5, { 0, 10, 0, 20, 0, 0, 0x07, 0x7F, 0x04, 0x37 }), "mousePosition", "height", 1080 },
        { "sunshine", packet(0x12345, {}), "unknown", nullptr, 0 },
    };
    for (const Case& c : cases) {
        const QJsonObject o = decodeInputPacket(profile(c.profile), c.packet.data(), c.packet.size());
        EXPECT_EQ(o.value("kind").toString().toStdString(), c.kind);
        // toInt gives 0 for a missing or non-numeric field, so the rows that name a field expect
        // non-zero values; otherwise an absent field would pass.
        if (c.field) EXPECT_EQ(o.value(c.field).toInt(), c.value) << c.kind << "." << c.field;
    }
    // The three bytes are the UTF-8 form of U+20AC, sent without a terminator, so the text length
    // has to come from the packet size.
    const Bytes text = packet(23, { 0xE2, 0x82, 0xAC });
    EXPECT_EQ(decodeInputPacket(profile("sunshine"), text.data(), text.size()).value("text").toString(), QString::fromUtf8("\u20AC"));
    Bytes bad = packet(7, { 1, 2, 3, 4 });
    // Changes the low byte of the size from 8 to 9, one more than the bytes present. The decoder
    // must report this as malformed rather than read past the end.
    bad[3] = 9;
    EXPECT_EQ(decodeInputPacket(profile("sunshine"), bad.data(), bad.size()).value("kind").toString(), "malformed");
}

TEST(LossSchedule, SeededAndRepeatable)
{
    LossSettings s;
    s.seed = 77;
    s.lossPercent = 10;
    s.burstLength = 3;
    s.duplicatePercent = 5;
    s.reorderPercent = 5;
    // Two schedules with the same settings must agree on every action, which is what makes a lossy
    // run repeatable.
    LossSchedule a(s), b(s);
    std::map<LossAction, int> counts;
    int longestBurst = 0, burst = 0;
    for (int i = 0; i < 5000; i++) {
        const LossAction x = a.next();
        EXPECT_EQ(x, b.next());
        counts[x]++;
        burst = x == LossAction::Drop ? burst + 1 : 0;
        longestBurst = std::max(longestBurst, burst);
    }
    // The threshold of 750 drops lies above 10 percent of 5000. It is met because lossPercent is
    // the chance of starting a burst and each burst drops several packets; a plain 10 percent
    // share would give only about 500.
    EXPECT_GT(counts[LossAction::Drop], 5000 * 0.15);
    EXPECT_GT(counts[LossAction::Duplicate], 100);
    EXPECT_GT(counts[LossAction::Reorder], 100);
    EXPECT_GE(longestBurst, 3);
    s.seed = 78;
    LossSchedule c(s);
    int differ = 0;
    // a has already advanced by 5000 steps, so a fresh schedule with its settings is needed to
    // compare both seeds from their first action.
    LossSchedule a2(LossSettings { a.settings() });
    for (int i = 0; i < 200; i++) differ += c.next() != a2.next();
    EXPECT_GT(differ, 0);
}

// What the live encoder wrote through the video dump comes back frame by frame from the replay,
// starting with the key frame; a file of the wrong kind for the codec is refused.
TEST(VideoReplay, ReadsBackTheDumpOfEachCodec)
{
    for (int codec : { 0, 1, 2 }) {
        SCOPED_TRACE(codec);
        // mkstemp overwrites the X characters in place, so the template must be a writable array,
        // set anew for each codec.
        char path[] = "/tmp/testhost-replay-XXXXXX";
        const int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        close(fd);

        VideoEncoderSettings s;
        s.codec = codec;
        s.width = 320;
        s.height = 180;
        s.fps = 30;
        VideoEncoder encoder;
        std::string error;
        ASSERT_TRUE(encoder.open(s, &error)) << error;
        VideoDump dump;
        ASSERT_TRUE(dump.open(path, codec, s.width, s.height, s.fps));
        std::vector<Bytes> written;
        for (int i = 0; i < 12; i++) {
            Bytes frame;
            bool key = false;
            ASSERT_TRUE(encoder.encode(i == 0, &frame, &key, &error)) << error;
            // The encoder may accept a picture without giving output yet. Skipping empty results
            // keeps the indices of written in step with the frames in the file.
            if (frame.empty()) continue;
            dump.write(frame);
            written.push_back(frame);
        }
        // The dump is closed before the replay opens the same path, so that the file is complete
        // when it is read.
        dump.close();
        // Twelve pictures go in, and at least six frames must come out. This also keeps
        // written.size() - 1 below from underflowing and makes the first and last frames different
        // ones.
        ASSERT_GE(written.size(), 6u);

        VideoReplay replay;
        ASSERT_TRUE(replay.open(path, codec, &error)) << error;
        ASSERT_EQ(replay.size(), written.size());
        for (size_t i = 0; i < written.size(); i++) EXPECT_EQ(replay.frame(i), written[i]) << i;
        EXPECT_TRUE(replay.keyFrame(0));
        // Only the first picture was requested as a key frame, so the last one must be reported as
        // dependent; a replay that marked every frame as key would fail here.
        EXPECT_FALSE(replay.keyFrame(written.size() - 1));

        VideoReplay wrongKind;
        // Files of codecs 0 and 1 are opened as 2, and the file of codec 2 as 1. A mix-up between
        // 0 and 1 is not tried.
        EXPECT_FALSE(wrongKind.open(path, codec == 2 ? 1 : 2, &error));
        unlink(path);
    }
}
