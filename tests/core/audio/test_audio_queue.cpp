// Audio RTP queue scenarios: what the renderer gets (packets in order, loss markers) for loss,
// reordering, duplicates, mismatching hosts and malformed packets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <unistd.h>

#include "../video/FakeCore.h"
#include "AudioHostSim.h"

using audiosim::Packet;

namespace {

constexpr int kLoss = -1;
constexpr uint16_t kCustomHeader = 4;

struct Receiver {
    RTP_AUDIO_QUEUE queue;
    audiosim::Host host;
    std::vector<int> out; // sequence numbers handed to the renderer, kLoss for markers
    std::vector<std::vector<uint8_t>> outBytes;
    std::vector<int> results;

    explicit Receiver(const char* version = "7.1.431.-1")
    {
        fakecore::reset(version);
        AudioPacketDuration = host.duration;
        RtpaInitializeQueue(&queue);
    }
    ~Receiver() { RtpaCleanupQueue(&queue); }

    void feed(const Packet& p)
    {
        std::vector<uint8_t> copy = p.bytes; // the queue must not need the caller's buffer later
        int rc = RtpaAddPacket(&queue, (PRTP_PACKET)copy.data(), (uint16_t)copy.size());
        results.push_back(rc);
        EXPECT_EQ(rc & RTPA_RESULT_PACKET_CONSUMED, 0);
        if (rc & RTPA_RESULT_HANDLE_NOW) {
            out.push_back(((PRTP_PACKET)copy.data())->sequenceNumber);
            outBytes.push_back(copy);
        }
        std::fill(copy.begin(), copy.end(), 0xEE);
        if (rc & RTPA_RESULT_PACKET_READY) drain();
    }
    void drain()
    {
        uint16_t length;
        while (uint8_t* b = (uint8_t*)RtpaGetQueuedPacket(&queue, kCustomHeader, &length)) {
            if (length == 0) {
                out.push_back(kLoss);
                outBytes.emplace_back();
            } else {
                out.push_back(((PRTP_PACKET)(b + kCustomHeader))->sequenceNumber);
                outBytes.emplace_back(b + kCustomHeader, b + kCustomHeader + length);
            }
            free(b);
        }
    }
    void feedAll(const std::vector<Packet>& ps)
    {
        for (auto& p : ps) feed(p);
    }
};

using Packets = std::vector<Packet>;
using Transform = std::function<void(Packets&)>;

Transform dropData(std::vector<int> seqs)
{
    return [=](Packets& p) {
        p.erase(std::remove_if(p.begin(), p.end(), [&](const Packet& x) {
                    return !x.fec && std::find(seqs.begin(), seqs.end(), x.seq) != seqs.end();
                }),
                p.end());
    };
}
Transform dropFec(uint16_t base, int index)
{
    return [=](Packets& p) {
        p.erase(std::remove_if(p.begin(), p.end(), [&](const Packet& x) { return x.fec && x.seq == base && x.fecIndex == index; }),
                p.end());
    };
}
Transform dropBlock(uint16_t base)
{
    return [=](Packets& p) {
        p.erase(std::remove_if(p.begin(), p.end(), [&](const Packet& x) { return x.seq >= base && x.seq < base + 4; }), p.end());
    };
}
Transform swapData(int a, int b)
{
    return [=](Packets& p) {
        auto fa = std::find_if(p.begin(), p.end(), [&](const Packet& x) { return !x.fec && x.seq == a; });
        auto fb = std::find_if(p.begin(), p.end(), [&](const Packet& x) { return !x.fec && x.seq == b; });
        std::iter_swap(fa, fb);
    };
}
Transform duplicateAll()
{
    return [](Packets& p) {
        Packets out;
        for (auto& x : p) {
            out.push_back(x);
            out.push_back(x);
        }
        p = out;
    };
}
Transform fecFirst(uint16_t base)
{
    // The block's FEC packets overtake its data.
    return [=](Packets& p) {
        Packets fec;
        for (auto& x : p)
            if (x.fec && x.seq == base) fec.push_back(x);
        p.erase(std::remove_if(p.begin(), p.end(), [&](const Packet& x) { return x.fec && x.seq == base; }), p.end());
        auto at = std::find_if(p.begin(), p.end(), [&](const Packet& x) { return !x.fec && x.seq == base; });
        p.insert(at, fec.begin(), fec.end());
    };
}
Transform all(std::vector<Transform> ts)
{
    return [=](Packets& p) {
        for (auto& t : ts) t(p);
    };
}

std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; i++) v.push_back(i);
    return v;
}
std::vector<int> cat(std::vector<std::vector<int>> parts)
{
    std::vector<int> v;
    for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

struct AudioCase {
    const char* name;
    Transform transform;
    std::vector<int> expected; // for blocks 0..4 (sequence numbers 0..19)
    std::vector<std::string> logs;
};

class AudioScenarios : public ::testing::TestWithParam<AudioCase> {};

TEST_P(AudioScenarios, RendererSees)
{
    const AudioCase& c = GetParam();
    Receiver r;
    Packets ps = r.host.blocks(0, 4);
    c.transform(ps);
    r.feedAll(ps);
    EXPECT_EQ(r.out, c.expected) << fakecore::record().log;
    // Every packet handed over is the host's packet, header and payload, recovered or not.
    for (size_t i = 0; i < r.out.size(); i++) {
        if (r.out[i] == kLoss) continue;
        EXPECT_EQ(r.outBytes[i], r.host.data((uint16_t)r.out[i]).bytes) << "seq " << r.out[i];
    }
    for (auto& l : c.logs) EXPECT_NE(fakecore::record().log.find(l), std::string::npos) << l << "\n" << fakecore::record().log;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AudioScenarios,
    ::testing::Values(
        // The first packet only synchronises; the stream starts at the next block.
        AudioCase{"in_order", [](Packets&) {}, range(4, 19), {}},
        AudioCase{"one_lost_recovered", dropData({5}), range(4, 19), {}},
        AudioCase{"two_lost_recovered", dropData({9, 10}), range(4, 19), {}},
        AudioCase{"first_and_last_lost_recovered", dropData({8, 11}), range(4, 19), {}},
        AudioCase{"two_lost_one_fec_lost", all({dropData({5}), dropFec(4, 0)}), range(4, 19), {}},
        AudioCase{"three_lost_gives_up", dropData({5, 6, 7}), cat({{4, kLoss, kLoss, kLoss}, range(8, 19)}),
                  {"Unable to recover audio data block 4 to 7 (1+2=3 received < 4 needed)"}},
        AudioCase{"two_lost_no_fec_gives_up", all({dropData({13, 14}), dropFec(12, 0), dropFec(12, 1)}),
                  cat({range(4, 12), {kLoss, kLoss}, range(15, 19)}), {"Unable to recover audio data block 12 to 15"}},
        AudioCase{"whole_block_lost", dropBlock(8), cat({range(4, 7), range(12, 19)}), {}},
        AudioCase{"reordered", swapData(5, 6), range(4, 19), {}},
        AudioCase{"fec_before_data", all({fecFirst(8), dropData({11})}), range(4, 19), {}},
        AudioCase{"duplicates", duplicateAll(), range(4, 19), {}},
        AudioCase{"duplicates_with_loss", all({dropData({6}), duplicateAll()}), range(4, 19), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioQueue, RecoveredPacketCarriesRebuiltHeader)
{
    Receiver r;
    Packets ps = r.host.blocks(0, 1);
    dropData({6})(ps);
    r.feedAll(ps);
    ASSERT_EQ(r.out, range(4, 7));
    auto* rtp = (PRTP_PACKET)r.outBytes[2].data();
    EXPECT_EQ(rtp->header, 0x80);
    EXPECT_EQ(rtp->packetType, AUDIO_PAYLOAD_TYPE_DATA);
    EXPECT_EQ(rtp->sequenceNumber, 6);
    EXPECT_EQ(rtp->timestamp, r.host.timestampOf(6));
    EXPECT_EQ(rtp->ssrc, r.host.ssrc);
}

// Hosts whose FEC the queue does not match get none: data is handed on as it comes.
TEST(AudioQueue, IncompatibleHostsPassDataThrough)
{
    struct Case {
        const char* name;
        const char* version;
        std::function<void(Packets&, audiosim::Host&)> spoil;
        const char* log;
    } cases[] = {
        {"old host", "7.1.414.0", [](Packets&, audiosim::Host&) {},
         "Audio FEC has been disabled due to an incompatibility with your host's old software.\n"},
        {"block size mismatch", "7.1.431.-1",
         [](Packets& p, audiosim::Host& h) {
             // A FEC packet of the second block with a different size.
             auto f = std::find_if(p.begin(), p.end(), [](const Packet& x) { return x.fec && x.seq == 4; });
             f->bytes.resize(f->bytes.size() - 10);
             std::rotate(p.begin() + 5, f, f + 1);
         },
         "Audio block size mismatch (got 80, expected 70)\n"},
        {"unaligned FEC base", "7.1.431.-1",
         [](Packets& p, audiosim::Host&) {
             auto f = std::find_if(p.begin(), p.end(), [](const Packet& x) { return x.fec && x.seq == 4; });
             f->bytes[12 + 2] = 0;
             f->bytes[12 + 3] = 5;
             std::rotate(p.begin() + 5, f, f + 1);
         },
         "Invalid FEC block base sequence number (got 5, expected 4)\n"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Receiver r(c.version);
        Packets ps = r.host.blocks(0, 3);
        c.spoil(ps, r.host);
        Packets sent = ps;
        dropData({9})(sent);
        r.feedAll(sent);
        EXPECT_NE(fakecore::record().log.find(c.log), std::string::npos) << fakecore::record().log;
        // From the failure on, every data packet comes back at once, FEC packets are ignored.
        std::vector<int> tail(r.out.end() - 6, r.out.end());
        EXPECT_EQ(tail, (std::vector<int>{10, 11, 12, 13, 14, 15}));
        for (size_t i = sent.size() - 6; i < sent.size(); i++) {
            int want = sent[i].fec ? 0 : RTPA_RESULT_HANDLE_NOW;
            EXPECT_EQ(r.results[i], want) << i;
        }
    }
}

TEST(AudioQueue, MalformedPacketsAreLoggedAndIgnored)
{
    struct Case {
        const char* name;
        std::function<Packet(audiosim::Host&)> make;
        const char* log;
    } cases[] = {
        {"short data", [](audiosim::Host& h) { Packet p = h.data(8); p.bytes.resize(11); return p; }, "RTP audio data packet too small: 11\n"},
        {"short FEC", [](audiosim::Host& h) { Packet p = h.fec(8)[0]; p.bytes.resize(23); return p; }, "RTP audio FEC packet too small: 23\n"},
        {"FEC index 2", [](audiosim::Host& h) { Packet p = h.fec(8)[0]; p.bytes[12] = 2; return p; }, "Too many audio FEC shards: 2\n"},
        {"payload type", [](audiosim::Host& h) { Packet p = h.data(8); p.bytes[1] = 96; return p; }, "Invalid RTP audio payload type: 96\n"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Receiver r;
        r.feedAll(r.host.blocks(0, 1));
        Packet bad = c.make(r.host);
        r.feed(bad);
        EXPECT_EQ(r.results.back(), 0);
        EXPECT_NE(fakecore::record().log.find(c.log), std::string::npos) << fakecore::record().log;
        Packets rest = r.host.blocks(2, 2);
        r.feedAll(rest);
        EXPECT_EQ(r.out, range(4, 11));
    }
}

// After out-of-sequence data the queue waits 4 packet durations + 10 ms before giving a block
// up, instead of giving up as soon as a later block exists.
TEST(AudioQueue, SlowRecoveryAfterOutOfSequenceData)
{
    Receiver r;
    Packets ps = r.host.blocks(0, 4);
    r.feedAll(Packets(ps.begin(), ps.begin() + 12)); // blocks 0 and 1
    r.feed(r.host.data(5));                            // late: its block is gone
    EXPECT_NE(fakecore::record().log.find("Leaving fast audio recovery mode after OOS audio data (5 < 8)"), std::string::npos);
    Packets block2 = r.host.blocks(2, 2);
    dropData({9, 10, 11})(block2);
    r.feedAll(block2);
    r.feed(r.host.data(12));
    EXPECT_EQ(r.out, range(4, 8)) << "given up too early";
    usleep((unsigned)(4 * r.host.duration + 10 + 20) * 1000);
    r.feed(r.host.data(13));
    EXPECT_EQ(r.out, cat({range(4, 8), {kLoss, kLoss, kLoss}, {12, 13}}));
}

// A host whose block bases run far ahead of the stream cannot grow the list of waiting blocks
// without end, in either recovery mode.
TEST(AudioQueue, WaitingBlocksAreBounded)
{
    for (bool outOfSequence : { false, true }) {
        SCOPED_TRACE(outOfSequence ? "slow recovery" : "fast recovery");
        Receiver r;
        r.feedAll(r.host.blocks(0, 2));
        if (outOfSequence) {
            r.feed(r.host.data(1)); // late: the queue leaves fast recovery
        }
        int most = 0;
        for (int i = 0; i < 2000; i++) {
            // One FEC shard of a block never completed, each further ahead.
            r.feed(r.host.fec((uint16_t)(4000 + 4 * i))[0]);
            int count = 0;
            for (PRTPA_FEC_BLOCK b = r.queue.blockHead; b != NULL; b = b->next) count++;
            most = std::max(most, count);
        }
        EXPECT_LE(most, RTPA_MAX_QUEUED_BLOCKS);
    }
}

// A stream that restarts at sequence 0 right after synchronising: block 0 becomes the head
// with an oldest base of 0, which must not be taken for the unsynchronised start again.
TEST(AudioQueue, JumpToSequenceZeroAfterSynchronising)
{
    Receiver r;
    r.feed(r.host.data(65280));
    r.feedAll(r.host.blocks(0, 3));
    EXPECT_EQ(r.out, range(0, 15));
}

// Released blocks are reused: a long steady stream allocates a bounded number of blocks and
// every packet comes out in order across the sequence wrap.
TEST(AudioQueue, LongStreamAcrossSequenceWrap)
{
    Receiver r;
    int lossEvery = 97;
    std::vector<int> expected;
    for (int b = 0; b < 20000; b++) {
        uint16_t base = (uint16_t)(b * 4);
        Packets ps = r.host.blocks(0, 0);
        ps.clear();
        for (int i = 0; i < 4; i++) ps.push_back(r.host.data((uint16_t)(base + i)));
        auto f = r.host.fec(base);
        ps.insert(ps.end(), f.begin(), f.end());
        if (b % lossEvery == 5) ps.erase(ps.begin() + 2);
        r.feedAll(ps);
        if (b > 0)
            for (int i = 0; i < 4; i++) expected.push_back((uint16_t)(base + i));
    }
    EXPECT_EQ(r.out, expected);
    EXPECT_LE(r.queue.freeBlockCount, RTPA_CACHED_BLOCK_LIMIT);
}

} // namespace
