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

// What a stray is: a whole one-packet P-frame, the first packet of a larger one, or the first
// packet of the second of two FEC blocks.
enum StrayKind { Whole, FirstOfMany, SecondBlock };

// The stray, its parity not sent, stamped with the stream's clock at frame sentAt (a source
// sends it among the stream's own), and numbered seqAhead past the stream's next packet.
Packet stray(videosim::Host& host, uint32_t n, uint32_t sentAt, StrayKind kind = Whole, uint16_t seqAhead = 0)
{
    const uint16_t next = host.nextSeq;
    host.nextSeq = (uint16_t)(next + seqAhead);
    Packets f = host.frame(n, h264P(kind == Whole ? 20 : 2287, n), kind == SecondBlock ? 2 : 1);
    host.nextSeq = seqAhead != 0 ? next : host.nextSeq;
    Packet p = kind == SecondBlock ? *std::find_if(f.begin(), f.end(), [](const Packet& q) { return q.block == 1; }) : f.front();
    const uint32_t timestamp = sentAt * 1500u;
    memcpy(p.bytes.data() + 4, &timestamp, sizeof(timestamp));
    return p;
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
              // One datagram, or a burst of frames in a row far ahead that no stream sent over time.
              for (uint32_t burst : {1u, 3u, 4u}) {
                SCOPED_TRACE(testing::Message() << "ahead " << ahead << (insideFrame ? " inside a frame" : " between frames")
                                                << (rfi ? " rfi" : "") << " burst " << burst);
                Options o;
                o.rfi = rfi;
                Harness h(o);
                Packets packets;
                for (uint32_t n = 1; n <= 20; n++) {
                    Packets f = frame(h.host, n, n == 1 ? 'I' : 'P');
                    if (n == 6) {
                        Packets strays;
                        for (uint32_t k = 0; k < burst; k++) strays.push_back(stray(h.host, 5 + ahead + k, n));
                        f.insert(insideFrame ? f.begin() + 3 : f.begin(), strays.begin(), strays.end());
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
        uint32_t tail;  // frames sent after the loss
    } cases[] = {
        {"40 frames lost", 11, 50, {1, 51}, 51, false, 20},
        // The key frame at 211 comes before the run is known to be one (its frames must span 32
        // frame times): it goes, and the one after the request is shown.
        {"200 frames lost", 11, 210, {1, 211, 250}, 250, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        Packets packets;
        const uint32_t last = c.lostTo + c.tail;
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
        StrayKind kind;
        uint16_t seqAhead;    // the stray's sequence number past the stream's next one
        uint32_t strayAhead;  // its frame number past the last frame before it
    } cases[] = {
        {"key frame", false, 'I', true, Whole, 0, 30},
        {"after invalidation", true, 'R', true, Whole, 0, 30},
        {"key frame answering invalidation", true, 'I', true, Whole, 0, 30},
        {"invalidation answer while a key frame is awaited", false, 'R', false, Whole, 0, 30},
        // Numbered far ahead of the stream's packets: the stream's next frames are not shut out.
        {"key frame, stray numbered far ahead", false, 'I', true, Whole, 32000, 30},
        {"natural key frame, stray numbered far ahead", false, 'R', false, Whole, 32000, 30},
        {"next frame, stray numbered far ahead", false, 'R', false, Whole, 32000, 1},
        // The frame the stray starts never comes whole: the key frame still ends the wait.
        {"key frame, stray never whole", false, 'I', true, FirstOfMany, 0, 30},
        // The stray's frame lost its first block: the frames it passed over are still known.
        {"key frame, stray in a second block", false, 'I', true, SecondBlock, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options o;
        o.rfi = c.rfi;
        Harness h(o);
        Packets packets;
        const uint32_t strayFrame = 5 + c.strayAhead, last = 50, naturalKeyFrame = 45;
        for (uint32_t n = 1; n <= last; n++) {
            Packets f = frame(h.host, n, n == 1 || n == naturalKeyFrame ? 'I' : n == 8 ? c.repairKind : 'P');
            if (n == 6) f.insert(f.begin(), stray(h.host, strayFrame, n, c.kind, c.seqAhead));
            packets.insert(packets.end(), f.begin(), f.end());
        }
        h.feedAll(packets);
        auto& r = fakecore::record();
        const std::set<uint32_t> keys = {1, naturalKeyFrame, c.repairKind == 'I' ? 8u : 1u};
        if (c.strayAhead == 1) {
            // The stray took the next frame's place; the stream's frames after it are shown.
            EXPECT_EQ(got(), expected({{1, last}}, keys)) << r.log;
        } else if (c.taken) {
            EXPECT_EQ(got(), expected({{1, 5}, {8, last}}, keys)) << r.log;
            EXPECT_NE(r.log.find("Repair frame 8 arrives behind frame"), std::string::npos) << r.log;
        } else {
            EXPECT_EQ(got(), expected({{1, 5}, {naturalKeyFrame, last}}, keys)) << r.log;
            EXPECT_EQ(r.log.find("arrives behind frame"), std::string::npos) << r.log;
        }
    }
}

// Strays one after the other, each close to the one before: the queue follows the first only.
// The key frame asked for after it is still taken; when none comes, the stream's next frames
// reach the queue soon enough to ask again.
TEST(VideoStray, StraysInStepsDoNotWalkTheQueueAway)
{
    for (uint32_t step : {64u, 32u}) {
        for (bool repair : {true, false}) {
            SCOPED_TRACE(testing::Message() << "steps of " << step << (repair ? "" : ", no key frame"));
            Harness h;
            Packets packets;
            const uint32_t last = 100;
            for (uint32_t n = 1; n <= last; n++) {
                Packets f = frame(h.host, n, n == 1 || (repair && n == 8) ? 'I' : 'P');
                if (n == 6) {
                    Packets strays;
                    for (uint32_t k = 1; k <= 8; k++) strays.push_back(stray(h.host, 5 + k * step, n));
                    f.insert(f.begin(), strays.begin(), strays.end());
                }
                packets.insert(packets.end(), f.begin(), f.end());
            }
            h.feedAll(packets);
            auto& r = fakecore::record();
            if (repair) {
                EXPECT_EQ(got(), expected({{1, 5}, {8, last}}, {1, 8})) << r.log;
                EXPECT_NE(r.log.find("Repair frame 8 arrives behind frame"), std::string::npos) << r.log;
            } else {
                EXPECT_EQ(got(), expected({{1, 5}}, {1})) << r.log;
                EXPECT_GE(r.idrRequests, 1) << r.log;
            }
            EXPECT_EQ(r.log.find("Video moves to frame"), std::string::npos) << r.log;
            // The queue went on with the stream's frames (its loss counts and FEC reports with
            // them), not with the strays more than a step past the stream's last frame.
            const std::set<uint32_t> seen(r.sawFrames.begin(), r.sawFrames.end());
            EXPECT_TRUE(seen.count(last));
            for (uint32_t k = 1; k <= 8; k++) {
                if (k * step > 64) EXPECT_FALSE(seen.count(5 + k * step)) << "stray " << 5 + k * step;
            }
        }
    }
}

// A near stray leaves the stream's frames behind the queue for a while; far strays coming one
// per frame among them over more than 32 frame times are still no run: those late frames are
// the stream's own.
TEST(VideoStray, FarStraysAmongLateFramesMakeNoRun)
{
    Harness h;
    Packets packets;
    const uint32_t last = 100, naturalKeyFrame = 80;
    for (uint32_t n = 1; n <= last; n++) {
        Packets f = frame(h.host, n, n == 1 || n == naturalKeyFrame ? 'I' : 'P');
        if (n == 6) f.insert(f.begin(), stray(h.host, 5 + 64, n));
        if (n >= 6 && n <= 60) f.insert(f.begin(), stray(h.host, 1000 + n, n));
        packets.insert(packets.end(), f.begin(), f.end());
    }
    h.feedAll(packets);
    auto& r = fakecore::record();
    EXPECT_EQ(r.log.find("Video moves to frame"), std::string::npos) << r.log;
    EXPECT_EQ(got(), expected({{1, 5}, {naturalKeyFrame, last}}, {1, naturalKeyFrame})) << r.log;
    const std::set<uint32_t> seen(r.sawFrames.begin(), r.sawFrames.end());
    EXPECT_TRUE(seen.count(last));
    for (uint32_t n = 1006; n <= 1060; n++) EXPECT_FALSE(seen.count(n)) << "stray " << n;
}

// The neighbouring case of strays in steps: a stream that loses every other frame makes a jump at
// each frame and never goes on in order, yet it is the stream (its numbers keep pace with its
// clock): the queue follows it frame by frame, and its key frame is shown.
TEST(VideoStray, StreamLosingEveryOtherFrameIsFollowed)
{
    Harness h;
    Packets packets;
    const uint32_t last = 200, keyFrame = 150;
    for (uint32_t n = 1; n <= last; n++) {
        Packets f = frame(h.host, n, n == 1 || n == keyFrame ? 'I' : 'P');
        if (n <= 10 || n % 2 == 0) packets.insert(packets.end(), f.begin(), f.end());
    }
    h.feedAll(packets);
    auto& r = fakecore::record();
    EXPECT_EQ(r.log.find("Ignoring video frame"), std::string::npos) << r.log;
    const std::vector<std::pair<int, int>> shown = got();
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::make_pair((int)keyFrame, I)), shown.end()) << r.log;
    const std::set<uint32_t> seen(r.sawFrames.begin(), r.sawFrames.end());
    for (uint32_t n = 12; n <= last; n += 2) EXPECT_TRUE(seen.count(n)) << "frame " << n;
}

// Frame numbers wrap: a frame just past the wrap is ahead of one just before it.
TEST(VideoStray, FrameNumbersWrap)
{
    Harness h;
    h.queue.currentFrameNumber = 0xFFFFFFF0u;
    EXPECT_TRUE(RtpvMayTakeFrame(&h.queue, 5));
    EXPECT_TRUE(RtpvMayTakeFrame(&h.queue, 0xFFFFFFF0u));
    EXPECT_FALSE(RtpvMayTakeFrame(&h.queue, 0xFFFFFFE0u));
}
