// Frames off the stream's run through the RTP queue and depacketizer: a lone frame far ahead is
// not followed, a stream that really moved on is, and the repair the client asked for is taken
// even under a number the queue had passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "VideoHarness.h"

using namespace videotest;
using videosim::Packet;

namespace {

using Packets = std::vector<Packet>;

constexpr int I = DECODE_UNIT_IDR_FRAME;
constexpr int P = DECODE_UNIT_P_FRAME;

// 'I' key frame, 'P' P-frame, 'R' P-frame sent after reference frame invalidation; 10 packets each.
Packets frame(videosim::Host& host, uint32_t n, char kind)
{
    return host.frame(n, kind == 'I' ? h264Idr(2270, n) : h264P(2287, n, kind == 'R' ? videosim::kFramePAfterRfi : videosim::kFrameP));
}

// The stray: a one-packet P-frame, its parity not sent.
Packet stray(videosim::Host& host, uint32_t n)
{
    return host.frame(n, h264P(20, n)).front();
}

std::vector<std::pair<int, int>> got()
{
    std::vector<std::pair<int, int>> out;
    for (auto& d : delivered()) out.emplace_back(d.frame, d.type);
    return out;
}

std::vector<std::pair<int, int>> expected(std::vector<std::pair<uint32_t, uint32_t>> ranges, std::set<uint32_t> keyFrames)
{
    std::vector<std::pair<int, int>> out;
    for (auto& r : ranges)
        for (uint32_t n = r.first; n <= r.second; n++) out.emplace_back((int)n, keyFrames.count(n) ? I : P);
    return out;
}

} // namespace

// One frame far ahead, between frames or inside one, with and without reference frame
// invalidation: every frame of the stream still reaches the decoder, nothing is reported lost.
TEST(VideoStray, FarAheadFrameIsNotFollowed)
{
    for (uint32_t ahead : {1000u, 65600u}) {
        for (bool insideFrame : {false, true}) {
            for (bool rfi : {false, true}) {
                SCOPED_TRACE(testing::Message() << "ahead " << ahead << (insideFrame ? " inside a frame" : " between frames")
                                                << (rfi ? " rfi" : ""));
                Options o;
                o.rfi = rfi;
                Harness h(o);
                Packets packets;
                for (uint32_t n = 1; n <= 20; n++) {
                    Packets f = frame(h.host, n, n == 1 ? 'I' : 'P');
                    if (n == 6) {
                        const Packet s = stray(h.host, 5 + ahead);
                        f.insert(insideFrame ? f.begin() + 3 : f.begin(), s);
                    }
                    packets.insert(packets.end(), f.begin(), f.end());
                }
                h.feedAll(packets);
                auto& r = fakecore::record();
                EXPECT_EQ(got(), expected({{1, 20}}, {1})) << r.log;
                EXPECT_TRUE(r.lossRanges.empty());
                EXPECT_EQ(r.idrRequests, 0);
                EXPECT_NE(r.log.find("Ignoring video frame " + std::to_string(5 + ahead)), std::string::npos) << r.log;
            }
        }
    }
}

// Real jumps: a gap the queue follows at once, and an outage far longer, after which the queue
// follows the new run once three of its frames came; in both the key frame after it is shown.
TEST(VideoStray, StreamThatMovedOnIsFollowed)
{
    struct Case {
        const char* name;
        uint32_t lostFrom, lostTo;
        std::set<uint32_t> keyFrames;
        uint32_t firstShown;
        bool runWait;   // also: the key frame after the jump was lost, so one is asked for
    } cases[] = {
        {"40 frames lost", 11, 50, {1, 51}, 51, false},
        // The key frame at 211 comes before the run is known to be one: it goes, and the one
        // after the request is shown.
        {"200 frames lost", 11, 210, {1, 211, 215}, 215, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        Packets packets;
        const uint32_t last = c.lostTo + 20;
        for (uint32_t n = 1; n <= last; n++) {
            Packets f = frame(h.host, n, c.keyFrames.count(n) ? 'I' : 'P');
            if (n < c.lostFrom || n > c.lostTo) packets.insert(packets.end(), f.begin(), f.end());
        }
        h.feedAll(packets);
        auto& r = fakecore::record();
        EXPECT_EQ(got(), expected({{1, c.lostFrom - 1}, {c.firstShown, last}}, c.keyFrames)) << r.log;
        EXPECT_EQ(r.idrRequests >= 1, c.runWait);
        EXPECT_EQ(r.log.find("Video moves to frame") != std::string::npos, c.runWait) << r.log;
    }
}

// A stray close enough to be followed: the repair the client then asks for comes under a number
// below the stray's, and is taken. What it did not ask for is not: a P-frame, a frame after
// invalidation while a key frame is awaited.
TEST(VideoStray, RequestedRepairBehindTheStreamIsTaken)
{
    struct Case {
        const char* name;
        bool rfi;
        char repairKind;
        bool taken;
    } cases[] = {
        {"key frame", false, 'I', true},
        {"after invalidation", true, 'R', true},
        {"key frame answering invalidation", true, 'I', true},
        {"invalidation answer while a key frame is awaited", false, 'R', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options o;
        o.rfi = c.rfi;
        Harness h(o);
        Packets packets;
        const uint32_t strayFrame = 5 + 30, last = 50, naturalKeyFrame = 45;
        for (uint32_t n = 1; n <= last; n++) {
            Packets f = frame(h.host, n, n == 1 || n == naturalKeyFrame ? 'I' : n == 8 ? c.repairKind : 'P');
            if (n == 6) f.insert(f.begin(), stray(h.host, strayFrame));
            packets.insert(packets.end(), f.begin(), f.end());
        }
        h.feedAll(packets);
        auto& r = fakecore::record();
        const std::set<uint32_t> keys = {1, naturalKeyFrame, c.repairKind == 'I' ? 8u : 1u};
        if (c.taken) {
            EXPECT_EQ(got(), expected({{1, 5}, {8, last}}, keys)) << r.log;
            EXPECT_NE(r.log.find("Repair frame 8 arrives behind frame"), std::string::npos) << r.log;
        } else {
            EXPECT_EQ(got(), expected({{1, 5}, {naturalKeyFrame, last}}, keys)) << r.log;
            EXPECT_EQ(r.log.find("arrives behind frame"), std::string::npos) << r.log;
        }
    }
}
