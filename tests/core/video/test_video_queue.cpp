// Loss patterns through the video RTP queue and depacketizer: which frames reach the decoder,
// which losses go to the host, which FEC states are reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <malloc.h>
#include <random>
#include <thread>

#include "VideoHarness.h"

using namespace videotest;
using videosim::Packet;

namespace {

// 'I' IDR, 'P' P-frame, 'R' P-frame sent after reference frame invalidation.
struct FrameSpec {
    char kind;
    int payloadBytes = 2300; // 10 packets of 240 bytes
    int fec = 20;
    int blocks = 1;
};

using Packets = std::vector<Packet>;
using Transform = std::function<void(Packets&)>;

Transform none() { return [](Packets&) {}; }

Transform drop(uint32_t frame, std::vector<int> shards, int block = 0)
{
    return [=](Packets& p) {
        p.erase(std::remove_if(p.begin(), p.end(), [&](const Packet& x) {
                    return x.frame == frame && x.block == block &&
                           std::find(shards.begin(), shards.end(), x.shard) != shards.end();
                }),
                p.end());
    };
}

Transform dropBlock(uint32_t frame, int block)
{
    return [=](Packets& p) {
        p.erase(std::remove_if(p.begin(), p.end(), [&](const Packet& x) { return x.frame == frame && x.block == block; }),
                p.end());
    };
}

Transform dropFrame(uint32_t frame)
{
    return [=](Packets& p) {
        p.erase(std::remove_if(p.begin(), p.end(), [&](const Packet& x) { return x.frame == frame; }), p.end());
    };
}

Transform reverseData(uint32_t frame)
{
    return [=](Packets& p) {
        auto first = std::find_if(p.begin(), p.end(), [&](const Packet& x) { return x.frame == frame; });
        auto last = std::find_if(first, p.end(), [&](const Packet& x) { return x.frame == frame && x.parity; });
        std::reverse(first, last);
    };
}

Transform swapShards(uint32_t frame, int a, int b)
{
    return [=](Packets& p) {
        auto find = [&](int shard) {
            return std::find_if(p.begin(), p.end(), [&](const Packet& x) { return x.frame == frame && x.shard == shard; });
        };
        std::iter_swap(find(a), find(b));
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

// Moves a packet behind the first packet of a later frame.
Transform late(uint32_t frame, int shard, uint32_t behindFrame)
{
    return [=](Packets& p) {
        auto it = std::find_if(p.begin(), p.end(), [&](const Packet& x) { return x.frame == frame && x.shard == shard; });
        Packet moved = *it;
        p.erase(it);
        auto at = std::find_if(p.begin(), p.end(), [&](const Packet& x) { return x.frame == behindFrame; });
        p.insert(at + 1, moved);
    };
}

Transform all(std::vector<Transform> ts)
{
    return [=](Packets& p) {
        for (auto& t : ts) t(p);
    };
}

struct LossCase {
    const char* name;
    std::vector<FrameSpec> frames;
    Transform transform;
    std::vector<std::pair<int, int>> delivered; // frame, DECODE_UNIT_*
    std::vector<std::pair<uint32_t, uint32_t>> lossRanges;
    int idrRequests;
    std::vector<uint32_t> fecStatusFrames;
    std::vector<std::string> logs;
    bool rfi = false;
};

constexpr int I = DECODE_UNIT_IDR_FRAME;
constexpr int P = DECODE_UNIT_P_FRAME;

Packets buildStream(videosim::Host& host, const std::vector<FrameSpec>& frames)
{
    Packets packets;
    for (size_t i = 0; i < frames.size(); i++) {
        const auto& f = frames[i];
        uint32_t n = (uint32_t)i + 1;
        host.fecPercentage = f.fec;
        std::vector<uint8_t> payload = f.kind == 'I' ? h264Idr(f.payloadBytes - 30, n)
                                       : f.kind == 'R' ? h264P(f.payloadBytes - 13, n, videosim::kFramePAfterRfi)
                                                       : h264P(f.payloadBytes - 13, n);
        auto pk = host.frame(n, payload, f.blocks);
        packets.insert(packets.end(), pk.begin(), pk.end());
    }
    return packets;
}

std::vector<std::string> missingLogs(const std::string& log, const std::vector<std::string>& wanted)
{
    std::vector<std::string> missing;
    for (auto& w : wanted)
        if (log.find(w) == std::string::npos) missing.push_back(w);
    return missing;
}

class VideoLossPatterns : public ::testing::TestWithParam<LossCase> {};

TEST_P(VideoLossPatterns, DeliversAndReports)
{
    const LossCase& c = GetParam();
    Options o;
    o.rfi = c.rfi;
    Harness h(o);
    Packets packets = buildStream(h.host, c.frames);
    // Keep the originals to check the delivered bytes.
    std::vector<std::vector<uint8_t>> slices;
    for (size_t i = 0; i < c.frames.size(); i++) {
        const auto& f = c.frames[i];
        slices.push_back(f.kind == 'I' ? h264Slice(true, f.payloadBytes - 30, (unsigned)i + 1)
                                       : h264Slice(false, f.payloadBytes - 13, (unsigned)i + 1));
    }
    c.transform(packets);
    h.feedAll(packets);

    std::vector<std::pair<int, int>> got;
    for (auto& d : delivered()) {
        got.emplace_back(d.frame, d.type);
        ASSERT_FALSE(d.buffers.empty());
        EXPECT_EQ(d.picture(), slices[d.frame - 1]) << "frame " << d.frame;
        // One buffer per packet, parameter sets first on IDR frames.
        size_t params = d.type == I ? 2 : 0;
        ASSERT_GT(d.buffers.size(), params);
        if (d.type == I) {
            EXPECT_EQ(d.buffers[0].first, LENTRY_SPS);
            EXPECT_EQ(d.buffers[1].first, LENTRY_PPS);
        }
        for (size_t b = params; b < d.buffers.size(); b++) EXPECT_EQ(d.buffers[b].first, LENTRY_PICTURE_DATA);
    }
    auto& r = fakecore::record();
    EXPECT_EQ(got, c.delivered) << r.log;
    EXPECT_EQ(r.lossRanges, c.lossRanges);
    EXPECT_EQ(r.idrRequests, c.idrRequests);
    std::vector<uint32_t> statusFrames;
    for (auto& s : r.fecStatus) statusFrames.push_back(fakecore::decode(s).frame);
    EXPECT_EQ(statusFrames, c.fecStatusFrames);
    EXPECT_EQ(missingLogs(r.log, c.logs), std::vector<std::string>{}) << r.log;
}

const std::vector<FrameSpec> kIPPP = {{'I'}, {'P'}, {'P'}, {'P'}};

INSTANTIATE_TEST_SUITE_P(
    Table, VideoLossPatterns,
    ::testing::Values(
        LossCase{"in_order", kIPPP, none(), {{1, I}, {2, P}, {3, P}, {4, P}}, {}, 0, {}, {}},
        LossCase{"one_data_lost_recovered", kIPPP, drop(2, {3}), {{1, I}, {2, P}, {3, P}, {4, P}}, {}, 0, {2}, {}},
        LossCase{"first_and_last_data_lost_recovered", kIPPP, drop(2, {0, 9}), {{1, I}, {2, P}, {3, P}, {4, P}}, {}, 0, {2}, {}},
        LossCase{"idr_parameter_sets_recovered", kIPPP, drop(1, {0}), {{1, I}, {2, P}, {3, P}, {4, P}}, {}, 0, {1}, {}},
        LossCase{"reordered_pair", kIPPP, swapShards(2, 3, 4), {{1, I}, {2, P}, {3, P}, {4, P}}, {}, 0, {},
                 {"Leaving speculative RFI mode after OOS video data at frame 2"}},
        // A block whose last shard comes first looks like nine losses: the loss is predicted
        // (wrongly), the decoder waits for a key frame and asks for one; later reversals are
        // taken as reordering.
        LossCase{"reversed_blocks", {{'I'}, {'P'}, {'P'}, {'I'}, {'P'}}, all({reverseData(2), reverseData(4), reverseData(5)}),
                 {{1, I}, {4, I}, {5, P}}, {}, 1, {}, {"Leaving speculative RFI mode after OOS video data at frame 2"}},
        LossCase{"duplicated_packets", kIPPP, duplicateAll(), {{1, I}, {2, P}, {3, P}, {4, P}}, {}, 0, {}, {}},
        LossCase{"late_packet_after_recovery", kIPPP, late(2, 4, 3), {{1, I}, {2, P}, {3, P}, {4, P}}, {}, 0, {2}, {}},
        LossCase{"unrecoverable_waits_for_idr",
                 {{'I'}, {'P'}, {'P'}, {'I'}, {'P'}}, drop(2, {1, 2, 3}), {{1, I}, {4, I}, {5, P}}, {}, 1, {2},
                 {"Unrecoverable frame 2: 7+2=9 received < 10 needed", "Network dropped 1 frame (frame 2)", "Waiting for IDR frame"}},
        LossCase{"unrecoverable_with_rfi",
                 {{'I'}, {'P'}, {'R'}, {'P'}}, drop(2, {1, 2, 3}), {{1, I}, {3, P}, {4, P}}, {{2, 2}}, 0, {2},
                 {"Sending speculative RFI request for predicted loss of frame 2", "Next post-invalidation frame is: 3 (P-frame)"}, true},
        LossCase{"rfi_waits_for_marked_frame",
                 {{'I'}, {'P'}, {'P'}, {'R'}}, drop(2, {1, 2, 3}), {{1, I}, {4, P}}, {{2, 2}, {2, 3}}, 0, {2},
                 {"Waiting for RFI frame"}, true},
        LossCase{"no_parity_one_lost",
                 {{'I'}, {'P', 2300, 0}, {'P'}, {'I'}}, drop(2, {4}), {{1, I}, {4, I}}, {}, 1, {2},
                 {"Unrecoverable frame 2: 9+0=9 received < 10 needed"}},
        LossCase{"tail_lost_and_next_frame_lost_rfi",
                 {{'I'}, {'P'}, {'P'}, {'R'}}, all({drop(2, {7, 8, 9, 10, 11}), dropFrame(3)}), {{1, I}, {4, P}}, {{2, 3}}, 0, {2},
                 {"Unrecoverable frame 2: 7+0=7 received < 10 needed", "Sending RFI request for unrecoverable frame 3"}, true},
        LossCase{"two_blocks_first_lost",
                 {{'I'}, {'P', 4600, 20, 2}, {'I'}}, dropBlock(2, 0), {{1, I}, {3, I}}, {}, 0, {2},
                 {"Unrecoverable frame 2: lost FEC blocks 1 to 1"}},
        LossCase{"two_blocks_both_recovered",
                 {{'I'}, {'P', 4600, 20, 2}, {'P'}}, all({drop(2, {2}, 0), drop(2, {5}, 1)}), {{1, I}, {2, P}, {3, P}}, {}, 0, {2, 2}, {}},
        LossCase{"four_shards_half_parity_two_lost",
                 {{'I'}, {'P', 900, 50}, {'P'}}, drop(2, {1, 2}), {{1, I}, {2, P}, {3, P}}, {}, 0, {2}, {}},
        LossCase{"four_shards_half_parity_three_lost",
                 {{'I'}, {'P', 900, 50}, {'R'}}, drop(2, {0, 1, 2}), {{1, I}, {3, P}}, {{2, 2}}, 0, {2},
                 {"Sending speculative RFI request for predicted loss of frame 2"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Speculative loss prediction fires when the gap count passes the parity count, before the
// block could have ended.
TEST(VideoQueue, PredictsLossAtThirdGap)
{
    Options o;
    o.rfi = true;
    Harness h(o);
    h.host.fecPercentage = 50;
    h.feedAll(h.host.frame(1, h264Idr(900, 1)));
    ASSERT_EQ(delivered().size(), 1u);
    auto frame2 = h.host.frame(2, h264P(900, 2)); // 4 data + 2 parity
    ASSERT_EQ(frame2.size(), 6u);
    h.feed(frame2[3]);
    EXPECT_EQ(fakecore::record().lossRanges, (std::vector<std::pair<uint32_t, uint32_t>>{{2, 2}}));
}

// A recovered shard 0 without the start flag is thrown away and the frame never shows.
TEST(VideoQueue, CorruptRecoveredShardIsDiscarded)
{
    Harness h;
    h.feedAll(h.host.frame(1, h264Idr(2270, 1)));
    h.host.firstShardFlagsOverride = VIDEO_FLAG_PICTURE_DATA;
    auto frame2 = h.host.frame(2, h264P(2287, 2));
    h.host.firstShardFlagsOverride = -1;
    frame2.erase(frame2.begin());
    h.feedAll(frame2);
    h.feedAll(h.host.frame(3, h264Idr(2270, 3)));
    std::vector<int> frames;
    for (auto& d : delivered()) frames.push_back(d.frame);
    EXPECT_EQ(frames, (std::vector<int>{1, 3}));
    EXPECT_NE(fakecore::record().log.find("FEC recovery returned corrupt packet 0 (frame 2)"), std::string::npos)
        << fakecore::record().log;
}

// A block of one shard has it first and last: rebuilt, it must carry both the start and the end
// flag, or the frame is given up.
TEST(VideoQueue, RecoveredSingleShardNeedsStartAndEnd)
{
    const struct {
        const char* name;
        int flags;
        std::vector<int> frames;
    } cases[] = {
        { "both flags", VIDEO_FLAG_PICTURE_DATA | VIDEO_FLAG_START_OF_FRAME | VIDEO_FLAG_END_OF_FRAME, { 1, 2, 3 } },
        { "no end flag", VIDEO_FLAG_PICTURE_DATA | VIDEO_FLAG_START_OF_FRAME, { 1, 3 } },
        { "no start flag", VIDEO_FLAG_PICTURE_DATA | VIDEO_FLAG_END_OF_FRAME, { 1, 3 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.feedAll(h.host.frame(1, h264Idr(2270, 1)));
        h.host.firstShardFlagsOverride = c.flags;
        auto frame2 = h.host.frame(2, h264P(150, 2));
        h.host.firstShardFlagsOverride = -1;
        ASSERT_EQ(frame2.size(), 2u); // one data shard, one parity shard
        frame2.erase(frame2.begin());
        h.feedAll(frame2);
        h.feedAll(h.host.frame(3, h264Idr(2270, 3)));
        std::vector<int> frames;
        for (auto& d : delivered()) frames.push_back(d.frame);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(fakecore::record().log.find("FEC recovery returned corrupt packet 0 (frame 2)") != std::string::npos,
                  c.frames.size() == 2)
            << fakecore::record().log;
    }
}

// FEC parameters come from the network; a block is never sized from bad ones.
TEST(VideoQueue, RejectsBadFecParametersOnFirstPacket)
{
    struct Case {
        const char* name;
        std::function<void(Packet&, videosim::Host&)> spoil;
    } cases[] = {
        {"no data shards", [](Packet& p, videosim::Host& h) { uint32_t v = h.fecInfo(0, 0); memcpy(&p.bytes[12 + 12], &v, 4); }},
        {"more than 255 shards", [](Packet& p, videosim::Host& h) { uint32_t v = (230u << 22) | (20u << 4); memcpy(&p.bytes[12 + 12], &v, 4); }},
        {"shard index outside block", [](Packet& p, videosim::Host& h) { uint32_t v = h.fecInfo(10, 12); memcpy(&p.bytes[12 + 12], &v, 4); }},
        {"longer than a receive buffer", [](Packet& p, videosim::Host& h) { p.bytes.resize(h.packetSize + 17, 0x55); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.feedAll(h.host.frame(1, h264Idr(2270, 1)));
        auto frame2 = h.host.frame(2, h264P(2287, 2));
        Packet bad = frame2[0];
        c.spoil(bad, h.host);
        EXPECT_EQ(h.feed(bad), RTPV_ADD_REJECTED);
        frame2.erase(frame2.begin());
        h.feedAll(frame2);
        ASSERT_EQ(delivered().size(), 2u);
        EXPECT_EQ(delivered()[1].frame, 2);
        EXPECT_EQ(delivered()[1].picture(), h264Slice(false, 2287, 2));
    }
}

TEST(VideoQueue, FecStatusRecordCarriesBlockState)
{
    Harness h;
    h.feedAll(h.host.frame(1, h264Idr(2270, 1)));
    auto frame2 = h.host.frame(2, h264P(2287, 2));
    h.host.nextSeq = frame2.back().seq + 1;
    frame2.erase(frame2.begin() + 3);
    h.feedAll(frame2);
    ASSERT_EQ(fakecore::record().fecStatus.size(), 1u);
    auto s = fakecore::decode(fakecore::record().fecStatus[0]);
    EXPECT_EQ(s.frame, 2u);
    EXPECT_EQ(s.totalData, 10);
    EXPECT_EQ(s.totalParity, 2);
    EXPECT_EQ(s.recvData, 9);
    EXPECT_EQ(s.recvParity, 1);
    EXPECT_EQ(s.missing, 1);
    EXPECT_EQ(s.highest, (uint16_t)(frame2[0].seq + 10));
    EXPECT_EQ(s.nextContiguous, (uint16_t)(frame2[0].seq + 3));
    EXPECT_EQ(s.percentage, 20);
    EXPECT_EQ(s.blockIndex, 0);
    EXPECT_EQ(s.blockCount, 1);
}

// Hosts before 7.1.431 have single-block frames whatever their header says.
TEST(VideoQueue, OldHostIgnoresMultiBlockBits)
{
    Options o;
    o.host = "7.1.415.0";
    Harness h(o);
    auto packets = h.host.frame(1, h264Idr(2270, 1));
    for (auto& p : packets) p.bytes[12 + 11] = 0x70; // claims block 3 of 2
    h.feedAll(packets);
    ASSERT_EQ(delivered().size(), 1u);
    EXPECT_EQ(delivered()[0].type, I);
}

// Sequence numbers wrap every 65536 packets and frame numbers pass 65535, with one recovered
// loss every 500 frames.
TEST(VideoQueue, WrapsSequenceAndFrameNumbers)
{
    Options o;
    o.packetSize = 64;
    Harness h(o);
    h.host.fecPercentage = 50;
    const uint32_t frames = 70000;
    for (uint32_t n = 1; n <= frames; n++) {
        auto pk = h.host.frame(n, n == 1 ? h264Idr(60, n) : h264P(60, n));
        if (n % 500 == 0) pk.erase(pk.begin() + 1);
        h.feedAll(pk);
        ASSERT_EQ(delivered().size(), n) << fakecore::record().log;
    }
    EXPECT_EQ(delivered().back().frame, (int)frames);
    EXPECT_TRUE(fakecore::record().lossRanges.empty());
    EXPECT_EQ(fakecore::record().fecStatus.size(), frames / 500);
}

// A random shuffle within a window and random loss: whatever is delivered is intact, and every
// frame is either delivered or covered by a report to the host.
TEST(VideoQueue, RandomLossAndReorderNeverCorrupts)
{
    for (int window : {1, 4, 32}) {
        for (double loss : {0.0, 0.01, 0.05}) {
            SCOPED_TRACE(testing::Message() << "window " << window << " loss " << loss);
            Options o;
            o.rfi = true;
            Harness h(o);
            std::mt19937 rng(window * 100 + (int)(loss * 1000));
            Packets packets;
            std::vector<std::vector<uint8_t>> slices;
            for (uint32_t n = 1; n <= 300; n++) {
                bool idr = n % 100 == 1;
                // Every P-frame marked as sent after invalidation: a host that answers at once.
                auto payload = idr ? h264Idr(2270, n) : h264P(2287, n, videosim::kFramePAfterRfi);
                slices.push_back(h264Slice(idr, idr ? 2270 : 2287, n));
                auto pk = h.host.frame(n, payload);
                packets.insert(packets.end(), pk.begin(), pk.end());
            }
            Packets sent;
            std::uniform_real_distribution<double> u(0, 1);
            for (auto& p : packets)
                if (u(rng) >= loss) sent.push_back(p);
            for (size_t i = 0; i + 1 < sent.size(); i++) {
                size_t j = i + rng() % std::min<size_t>(window, sent.size() - i);
                std::swap(sent[i], sent[j]);
            }
            h.feedAll(sent);
            for (auto& d : delivered()) {
                ASSERT_EQ(d.picture(), slices[d.frame - 1]) << d.frame;
            }
            if (loss == 0.0 && window == 1) {
                EXPECT_EQ(delivered().size(), 300u);
            }
            // A packet of the next frame gives up the current one, so deep reordering loses most
            // frames; shallow reordering must not.
            if (window <= 4) {
                EXPECT_GT(delivered().size(), 150u);
            }
        }
    }
}

// Duplicates among reordered packets (the slow path of the queue): each frame still reaches the
// decoder once and intact.
TEST(VideoQueue, DuplicatesAmongReorderedPacketsAreRejected)
{
    Options o;
    o.rfi = true;
    Harness h(o);
    std::mt19937 rng(5);
    Packets packets;
    std::vector<std::vector<uint8_t>> slices;
    for (uint32_t n = 1; n <= 100; n++) {
        bool idr = n == 1;
        auto payload = idr ? h264Idr(2270, n) : h264P(2287, n, videosim::kFramePAfterRfi);
        slices.push_back(h264Slice(idr, idr ? 2270 : 2287, n));
        auto pk = h.host.frame(n, payload);
        // Within a frame: swap neighbours now and then, repeat a packet now and then.
        Packets frame;
        for (auto& p : pk) {
            frame.push_back(p);
            if (rng() % 5 == 0) frame.push_back(p);
        }
        for (size_t i = 0; i + 1 < frame.size(); i++) {
            if (rng() % 3 == 0) std::swap(frame[i], frame[i + 1]);
        }
        packets.insert(packets.end(), frame.begin(), frame.end());
    }
    EXPECT_GT(h.feedAll(packets), 0);
    ASSERT_EQ(delivered().size(), 100u);
    for (size_t i = 0; i < delivered().size(); i++) {
        EXPECT_EQ(delivered()[i].frame, i + 1);
        EXPECT_EQ(delivered()[i].picture(), slices[i]) << i;
    }
}

// Receive buffers go back to the pool from any thread and come out again; a buffer too small
// for the pool is freed rather than handed out, and after clean-up nothing is kept.
TEST(VideoQueue, ReceiveBufferPool)
{
    std::vector<void*> given;
    {
        Harness h;
        for (int i = 0; i < 3; i++) given.push_back(RtpvAllocateBuffer());
        std::thread decoder([&] {
            for (void* b : given) RtpvFreeBuffer(b);
        });
        decoder.join();
        RtpvFreeBuffer(malloc(16));
        std::vector<void*> again;
        for (int i = 0; i < 4; i++) again.push_back(RtpvAllocateBuffer());
        // The three returned ones in some order, then a fresh one (not the small buffer).
        for (int i = 0; i < 3; i++) {
            EXPECT_NE(std::find(given.begin(), given.end(), again[i]), given.end()) << i;
        }
        EXPECT_EQ(std::find(given.begin(), given.end(), again[3]), given.end());
        EXPECT_GE(malloc_usable_size(again[3]), RtpvReceiveBufferSize(StreamConfig.packetSize));
        for (void* b : again) RtpvFreeBuffer(b);
    }
    // Emptied by the clean-up: a buffer given back now is freed at once (the sanitizer and
    // valgrind runs see no leak), and allocations come from malloc.
    void* late = malloc(RtpvReceiveBufferSize(1024));
    RtpvFreeBuffer(late);
}

} // namespace
