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
// sends it among the stream's own), and numbered seqAhead past the stream's next packet. Its
// frame type: 'P', or one that claims to be a repair: 'I' key frame, 'R' frame after invalidation.
Packet stray(videosim::Host& host, uint32_t n, uint32_t sentAt, StrayKind kind = Whole, uint16_t seqAhead = 0, char type = 'P')
{
    const uint16_t next = host.nextSeq;
    host.nextSeq = (uint16_t)(next + seqAhead);
    const size_t bytes = kind == Whole ? 20 : 2287;
    Packets f = host.frame(n, type == 'I' ? h264Idr(bytes, n) : h264P(bytes, n, type == 'R' ? videosim::kFramePAfterRfi : videosim::kFrameP),
                           kind == SecondBlock ? 2 : 1);
    host.nextSeq = seqAhead != 0 ? next : host.nextSeq;
    Packet p = kind == SecondBlock ? *std::find_if(f.begin(), f.end(), [](const Packet& q) { return q.block == 1; }) : f.front();
    const uint32_t timestamp = sentAt * 1500u;
    memcpy(p.bytes.data() + 4, &timestamp, sizeof(timestamp));
    return p;
}

// A whole one-packet frame from a source that is not the host, under a sequence number and packet
// index of its own: the host numbers its own packets on as if it had not been sent.
Packet forged(videosim::Host& host, uint32_t n, uint32_t sentAt, uint16_t seq, uint32_t packetIndex, char type = 'P')
{
    const uint16_t nextSeq = host.nextSeq;
    const uint32_t nextPacket = host.nextStreamPacket;
    host.nextSeq = seq;
    host.nextStreamPacket = packetIndex;
    Packet p = stray(host, n, sentAt, Whole, 0, type);
    host.nextSeq = nextSeq;
    host.nextStreamPacket = nextPacket;
    return p;
}

void setSequence(Packet& p, uint16_t seq)
{
    p.seq = seq;
    memcpy(p.bytes.data() + 2, &seq, sizeof(seq));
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
// follows the new run once two of its packets came in sequence; in both the key frame after it
// is shown. Whatever the host stamps: its clock, or 0 (hosts that leave presentation times to the
// client).
TEST(VideoStray, StreamThatMovedOnIsFollowed)
{
    struct Case {
        const char* name;
        uint32_t lostFrom, lostTo;
        std::set<uint32_t> keyFrames;
        uint32_t firstShown;
        bool far;       // the queue moves only once the new run showed itself
        uint32_t tail;  // frames sent after the loss
    } cases[] = {
        {"40 frames lost", 11, 50, {1, 51}, 51, false, 20},
        // The key frame's first packet is held back; FEC rebuilds it.
        {"200 frames lost", 11, 210, {1, 211, 250}, 211, true, 60},
    };
    for (bool zeroTimestamps : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (zeroTimestamps ? ", timestamps 0" : ""));
            Harness h;
            h.host.zeroTimestamps = zeroTimestamps;
            Packets packets;
            const uint32_t last = c.lostTo + c.tail;
            for (uint32_t n = 1; n <= last; n++) {
                Packets f = frame(h.host, n, c.keyFrames.count(n) ? 'I' : 'P');
                if (n < c.lostFrom || n > c.lostTo) packets.insert(packets.end(), f.begin(), f.end());
            }
            h.feedAll(packets);
            auto& r = fakecore::record();
            EXPECT_EQ(got(), expected({{1, c.lostFrom - 1}, {c.firstShown, last}}, c.keyFrames)) << r.log;
            EXPECT_EQ(r.log.find("Video moves to frame") != std::string::npos, c.far) << r.log;
        }
    }
}

// A stray close enough to be followed: the repair the client then asks for comes under a number
// below the stray's, and is taken. What it did not ask for is not: a P-frame, a frame after
// invalidation while a key frame is awaited. A stray numbered far ahead of the stream's packets
// is held back whatever its frame number: the stream loses nothing.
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
        // Numbered far ahead of the stream's packets: held back, so nothing is lost.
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
        if (c.seqAhead != 0) {
            EXPECT_EQ(got(), expected({{1, last}}, keys)) << r.log;
            EXPECT_NE(r.log.find("Ignoring video frame " + std::to_string(strayFrame)), std::string::npos) << r.log;
            // Frame 6 shown is the stream's, not the stray under its number.
            EXPECT_EQ(delivered()[5].picture(), h264Slice(false, 2287, 6));
        } else if (c.taken) {
            EXPECT_EQ(got(), expected({{1, 5}, {8, last}}, keys)) << r.log;
            EXPECT_NE(r.log.find("Repair frame 8 arrives behind frame"), std::string::npos) << r.log;
        } else {
            EXPECT_EQ(got(), expected({{1, 5}, {naturalKeyFrame, last}}, keys)) << r.log;
            EXPECT_EQ(r.log.find("arrives behind frame"), std::string::npos) << r.log;
        }
    }
}

// A still desktop: every frame one packet (its parity after it), and a host that answers each
// request of the client's with the repair at its next frame. A stray close enough to be followed
// takes the queue past that repair, whose one packet cannot show it is no stray's: it is asked
// for again, and the stream goes on.
TEST(VideoStray, OnePacketRepairBehindTheStreamIsShown)
{
    for (bool rfi : {false, true}) {
        SCOPED_TRACE(rfi ? "rfi" : "key frames");
        Options o;
        o.rfi = rfi;
        Harness h(o);
        auto& r = fakecore::record();
        const uint32_t last = 30;
        size_t answered = 0;
        for (uint32_t n = 1; n <= last; n++) {
            const size_t requests = rfi ? r.lossRanges.size() + (size_t)r.idrRequests : (size_t)r.idrRequests;
            const bool repair = n == 1 || requests > answered;
            answered = requests;
            Packets f = h.host.frame(n, !repair ? h264P(20, n) : rfi && n != 1 ? h264P(20, n, videosim::kFramePAfterRfi) : h264Idr(20, n));
            ASSERT_EQ(f.size(), 2u);
            if (n == 6) f.insert(f.begin(), stray(h.host, 25, n));
            h.feedAll(f);
        }
        const auto shown = got();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().first, (int)last) << r.log;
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
// each frame, yet it is the stream (each jump goes on in sequence): the queue follows it frame by
// frame, and its key frame is shown, whatever the host stamps.
TEST(VideoStray, StreamLosingEveryOtherFrameIsFollowed)
{
    for (bool zeroTimestamps : {false, true}) {
        SCOPED_TRACE(zeroTimestamps ? "timestamps 0" : "timestamps of the stream's clock");
        Harness h;
        h.host.zeroTimestamps = zeroTimestamps;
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
}

// After an outage of 200 frames, one late packet every k frames (a packet of the frame before
// sent after the next frame's first, a copy of it, or a copy of a frame's first packet): the
// queue still follows the stream, and from the key frame after the outage every frame is shown.
TEST(VideoStray, LatePacketsDuringRecoveryDoNotHoldItBack)
{
    enum Late { Reordered, DuplicatedLast, DuplicatedFirst };
    const uint32_t lostFrom = 11, lostTo = 210, keyFrame = 260, last = 330;
    for (bool zeroTimestamps : {false, true}) {
        for (Late late : {Reordered, DuplicatedLast, DuplicatedFirst}) {
            for (uint32_t k = 1; k <= 40; k++) {
                SCOPED_TRACE(testing::Message() << (late == Reordered ? "reordered" : late == DuplicatedLast ? "duplicated last" : "duplicated first")
                                                << " every " << k << " frames" << (zeroTimestamps ? ", timestamps 0" : ""));
                Harness h;
                h.host.zeroTimestamps = zeroTimestamps;
                std::vector<Packets> frames(last + 1);
                for (uint32_t n = 1; n <= last; n++) frames[n] = frame(h.host, n, n == 1 || n == keyFrame ? 'I' : 'P');
                for (uint32_t n = lostFrom; n <= lostTo; n++) frames[n].clear();
                Packets packets;
                for (uint32_t n = 1; n <= last; n++) {
                    Packets f = frames[n];
                    const bool boundary = n > lostTo && (n - lostTo - 1) % k == 0;
                    if (boundary && late == DuplicatedFirst) {
                        f.insert(f.begin() + 1, f.front());
                    } else if (boundary && !frames[n - 1].empty()) {
                        if (late == Reordered) packets.pop_back();
                        f.insert(f.begin() + 1, frames[n - 1].back());
                    }
                    packets.insert(packets.end(), f.begin(), f.end());
                }
                h.feedAll(packets);
                auto& r = fakecore::record();
                EXPECT_EQ(got(), expected({{1, lostFrom - 1}, {keyFrame, last}}, {1, keyFrame})) << r.log;
            }
        }
    }
}

// A stray that claims to be the repair the client waits for (a key frame, a frame after
// invalidation): near (followed as a jump, never confirmed by packets after it), behind a near
// stray under a number it passed over (where a repair may come), or far (a run of three, 33
// frames and frame times apart, the last one typed so). It ends no wait: the repair the host then
// sends is taken, and no frame of a stray reaches the decoder.
TEST(VideoStray, StrayClaimingToBeTheRepairEndsNoWait)
{
    enum Place { Near, Behind, Far };
    for (char type : {'I', 'R'}) {
        for (Place place : {Near, Behind, Far}) {
            for (bool rfi : {false, true}) {
                SCOPED_TRACE(testing::Message() << "stray typed " << type
                                                << (place == Near ? ", near" : place == Behind ? ", behind a near one" : ", far run")
                                                << (rfi ? ", rfi" : ""));
                Options o;
                o.rfi = rfi;
                Harness h(o);
                const uint32_t last = 50, repair = 8, naturalKeyFrame = 45;
                const char repairKind = rfi ? 'R' : 'I';
                Packets packets;
                for (uint32_t n = 1; n <= last; n++) {
                    Packets f = frame(h.host, n, n == 1 || n == naturalKeyFrame ? 'I' : n == repair ? repairKind : 'P');
                    if (n == 6) {
                        Packets strays;
                        if (place == Far) {
                            for (uint32_t i = 0; i < 3; i++)
                                strays.push_back(stray(h.host, 1005 + 33 * i, n + 33 * i, Whole, 0, i == 2 ? type : 'P'));
                        } else {
                            strays.push_back(stray(h.host, 35, n, Whole, 0, place == Near ? type : 'P'));
                        }
                        f.insert(f.begin(), strays.begin(), strays.end());
                    }
                    if (n == 7 && place == Behind) f.insert(f.begin(), stray(h.host, 7, n, Whole, 0, type));
                    packets.insert(packets.end(), f.begin(), f.end());
                }
                h.feedAll(packets);
                auto& r = fakecore::record();
                const std::set<uint32_t> keys = {1, naturalKeyFrame, repairKind == 'I' ? repair : 1u};
                if (place == Far) {
                    EXPECT_EQ(got(), expected({{1, last}}, keys)) << r.log;
                } else {
                    EXPECT_EQ(got(), expected({{1, 5}, {repair, last}}, keys)) << r.log;
                    // Behind the near stray, the one typed so took the queue back to 7 itself.
                    if (place == Near) EXPECT_NE(r.log.find("Repair frame 8 arrives behind frame"), std::string::npos) << r.log;
                }
            }
        }
    }
}

// A forged run of a few datagrams far ahead, back to back, stamped 33 frame times apart, the last
// one a key frame. Numbered so that each packet continues the one before (frames and sequence
// numbers in a row), it is followed, and the stream's own packets take the queue back at once:
// from the stream's next key frame every frame is shown. Numbered otherwise, it is held back and
// the stream loses nothing.
TEST(VideoStray, ForgedRunOfAFewDatagrams)
{
    for (uint32_t count : {3u, 5u}) {
        for (bool framesInRow : {false, true}) {
            for (bool sequenceInRow : {false, true}) {
                for (bool rfi : {false, true}) {
                    SCOPED_TRACE(testing::Message() << count << " datagrams, frames " << (framesInRow ? "in a row" : "33 apart")
                                                    << ", sequence numbers " << (sequenceInRow ? "in a row" : "the host's")
                                                    << (rfi ? ", rfi" : ""));
                    Options o;
                    o.rfi = rfi;
                    Harness h(o);
                    const uint32_t last = 50, naturalKeyFrame = 45;
                    Packets packets;
                    for (uint32_t n = 1; n <= last; n++) {
                        Packets f = frame(h.host, n, n == 1 || n == naturalKeyFrame ? 'I' : 'P');
                        if (n == 6) {
                            Packets run;
                            for (uint32_t i = 0; i < count; i++) {
                                run.push_back(stray(h.host, 1005 + (framesInRow ? i : 33 * i), n + 33 * i, Whole, 0,
                                                    i + 1 == count ? 'I' : 'P'));
                                if (sequenceInRow) setSequence(run.back(), (uint16_t)(run.front().seq + i));
                            }
                            f.insert(f.begin(), run.begin(), run.end());
                        }
                        packets.insert(packets.end(), f.begin(), f.end());
                    }
                    h.feedAll(packets);
                    auto& r = fakecore::record();
                    if (!(framesInRow && sequenceInRow)) {
                        EXPECT_EQ(got(), expected({{1, last}}, {1, naturalKeyFrame})) << r.log;
                        EXPECT_TRUE(r.restarts.empty());
                        continue;
                    }
                    // Frames are counted again from the stream's frame the queue started over at.
                    EXPECT_EQ(r.restarts, std::vector<uint32_t>{6}) << r.log;
                    // The stream's frames before the run, whatever the run put in between, then the
                    // stream again from its key frame on; none of its frames in between.
                    std::vector<std::pair<int, int>> stream;
                    for (auto& d : got())
                        if (d.first <= (int)last) stream.push_back(d);
                    EXPECT_EQ(stream, expected({{1, 5}, {naturalKeyFrame, last}}, {1, naturalKeyFrame})) << r.log;
                    const auto shown = got();
                    ASSERT_GE(shown.size(), last - naturalKeyFrame + 1);
                    const std::vector<std::pair<int, int>> tail(shown.end() - (last - naturalKeyFrame + 1), shown.end());
                    EXPECT_EQ(tail, expected({{naturalKeyFrame, last}}, {naturalKeyFrame})) << r.log;
                }
            }
        }
    }
}

// Datagrams the host did not send, with a packet index far ahead of the host's: a run of three
// one-packet frames in sequence, under sequence numbers of its own, far behind the stream or far
// ahead (the queue follows it, then goes on with the host's stream), or one datagram under the
// host's next frame and sequence number; and a host that starts its stream over within its first
// 64 frames, with frames of another size (one packet, a still desktop, or four): its first frames
// come under numbers of late frames, but in FEC blocks numbered otherwise, and its key frame is
// shown at once. The host answers each request at its next frame: once its stream can be followed
// again, its frames are shown from that answer on.
TEST(VideoStray, NoDatagramHoldsThePacketIndex)
{
    enum Event { RunBehind, RunAhead, NextFrame, EarlyRestartStill, EarlyRestartMoving };
    const uint32_t at = 150, restartAt = 61, last = 300, farIndex = 0x400000;
    for (Event event : {RunBehind, RunAhead, NextFrame, EarlyRestartStill, EarlyRestartMoving}) {
      const bool earlyRestart = event == EarlyRestartStill || event == EarlyRestartMoving;
      // A host that marks its frames' types, and one that does not: where the queue moved, the
      // frame it moved to sets the packet indexes without a mark; elsewhere a key frame's
      // parameter sets, or the frame after invalidation (the next one), do.
      for (bool marksTypes : {true, false}) {
        for (bool rfi : {false, true}) {
            SCOPED_TRACE(testing::Message() << (event == RunBehind ? "forged run far behind" : event == RunAhead ? "forged run far ahead"
                                                : event == NextFrame ? "one datagram as the host's next frame"
                                                : event == EarlyRestartStill ? "host starts over at frame 61, frames of one packet"
                                                                             : "host starts over at frame 61, frames of four packets")
                                            << (marksTypes ? "" : ", host without frame types") << (rfi ? ", rfi" : ""));
            Options o;
            o.rfi = rfi;
            if (!marksTypes) o.host = "7.1.300.0";
            Harness h(o);
            auto& r = fakecore::record();
            // What the host sent, in order: its frame number and whether it was a key frame, and its
            // kind ('R' an answer to invalidation).
            std::vector<std::pair<int, int>> sent;
            std::string kinds;
            // The first of the host's frames that the client can follow again after the event.
            const size_t from = earlyRestart ? restartAt : at;
            int idrAsked = 0;
            size_t lossAsked = 0;
            uint32_t n = 0;
            for (uint32_t i = 1; i <= last; i++) {
                const bool restart = earlyRestart && i == restartAt + 1;
                if (restart) h.host = videosim::Host(o.packetSize);
                n = restart ? 1 : n + 1;
                const char kind = n == 1 ? 'I' : r.idrRequests > idrAsked ? 'I' : r.lossRanges.size() > lossAsked ? 'R' : 'P';
                idrAsked = r.idrRequests;
                lossAsked = r.lossRanges.size();
                Packets forgedRun;
                if (n == at && (event == RunBehind || event == RunAhead)) {
                    const uint32_t first = event == RunBehind ? at - 100 : at + 1000;
                    for (uint32_t k = 0; k < 3; k++)
                        forgedRun.push_back(forged(h.host, first + k, n, (uint16_t)(h.host.nextSeq + 20000 + k), h.host.nextStreamPacket + farIndex + k));
                } else if (n == at && event == NextFrame) {
                    forgedRun.push_back(forged(h.host, n, n, h.host.nextSeq, h.host.nextStreamPacket + farIndex));
                }
                const size_t bytes = event == EarlyRestartStill ? 20 : 900;
                Packets f = earlyRestart && i > restartAt
                                ? h.host.frame(n, kind == 'I' ? h264Idr(bytes, n) : h264P(bytes, n, kind == 'R' ? videosim::kFramePAfterRfi : videosim::kFrameP))
                                : frame(h.host, n, kind);
                f.insert(event == NextFrame ? f.begin() : f.end(), forgedRun.begin(), forgedRun.end());
                h.feedAll(f);
                sent.emplace_back((int)n, kind == 'I' ? I : P);
                kinds += kind;
            }
            // The first frame shown once the host can be followed again is its answer to the first
            // request (a repair, at most one frame later), and from it on every frame is shown.
            using Frames = std::vector<std::pair<int, int>>;
            const auto shown = got();
            auto shownFrom = [&](size_t k) {
                const Frames own(sent.begin() + k, sent.end());
                return kinds[k] != 'P' && shown.size() >= own.size() && Frames(shown.end() - own.size(), shown.end()) == own;
            };
            EXPECT_TRUE(shownFrom(from) || shownFrom(from + 1)) << r.log;
            const size_t before = event == NextFrame ? at - 1 : earlyRestart ? restartAt : at;
            const Frames ownBefore(sent.begin(), sent.begin() + before);
            EXPECT_EQ(Frames(shown.begin(), shown.begin() + std::min(before, shown.size())), ownBefore) << r.log;
        }
      }
    }
}

// A stream whose frame numbers pass the 32-bit wrap (it starts far from where the queue does,
// which follows it once two packets came in sequence): an outage across the wrap is followed, and
// a stray far ahead across it is not.
TEST(VideoStray, JumpsAcrossTheFrameNumberWrap)
{
    const uint32_t base = 0xFFFFFF00u, count = 500, lostFrom = 230, lostTo = 429, keyFrame = 460;
    for (bool outage : {true, false}) {
        SCOPED_TRACE(outage ? "outage of 200 frames across the wrap" : "stray 1000 frames ahead across the wrap");
        Harness h;
        Packets packets;
        for (uint32_t i = 0; i < count; i++) {
            Packets f = frame(h.host, base + i, i == 0 || i == keyFrame ? 'I' : 'P');
            if (!outage && i == 250) f.insert(f.begin(), stray(h.host, base + i + 1000, base + i));
            if (!outage || i < lostFrom || i > lostTo) packets.insert(packets.end(), f.begin(), f.end());
        }
        h.feedAll(packets);
        auto& r = fakecore::record();
        std::vector<std::pair<int, int>> want;
        for (uint32_t i = 0; i < count; i++) {
            if (!outage || i < lostFrom || i >= keyFrame) want.emplace_back((int)(base + i), i == 0 || i == keyFrame ? I : P);
        }
        EXPECT_EQ(got(), want) << r.log;
    }
}

// Deep reordering in a large frame: inside one FEC block (its second half first), or behind a
// block FEC already completed (40 of its data packets come after its parity, before or among the
// next block's packets, late or twice), or behind a one-block frame FEC completed (they come
// under a late frame's number). Every packet is the stream's, however far behind the highest
// sequence number it comes: none is taken for a far one and every frame is shown.
TEST(VideoStray, DeepReorderInALargeFrameIsTheStream)
{
    enum Reorder { InsideBlock, BehindCompletedBlock, BehindCompletedBlockAmongNext, DuplicatedBehindCompletedBlock,
                   BehindCompletedFrame, DuplicatedBehindCompletedFrame };
    for (Reorder reorder : {InsideBlock, BehindCompletedBlock, BehindCompletedBlockAmongNext, DuplicatedBehindCompletedBlock,
                            BehindCompletedFrame, DuplicatedBehindCompletedFrame}) {
        SCOPED_TRACE(reorder == InsideBlock ? "inside a block" : reorder == BehindCompletedBlock ? "behind a completed block"
                     : reorder == BehindCompletedBlockAmongNext ? "behind a completed block, among the next block's packets"
                     : reorder == DuplicatedBehindCompletedBlock ? "copies behind a completed block"
                     : reorder == BehindCompletedFrame           ? "behind a completed frame"
                                                                 : "copies behind a completed frame");
        Harness h;
        Packets packets;
        for (uint32_t n = 1; n <= 4; n++) {
            const int blocks = reorder == InsideBlock || reorder == BehindCompletedFrame || reorder == DuplicatedBehindCompletedFrame ? 1 : 2;
            Packets f = n == 3 ? h.host.frame(n, h264P(blocks * 200 * 240 - 13, n), blocks) : frame(h.host, n, n == 1 ? 'I' : 'P');
            // Frame 2 comes a little out of order, which turns loss prediction off.
            if (n == 2) std::swap(f[3], f[4]);
            if (n == 3) {
                ASSERT_EQ(f.size(), 240u * blocks); // 200 data shards, 40 parity per block
                if (reorder == InsideBlock) {
                    std::rotate(f.begin(), f.begin() + 100, f.begin() + 200);
                } else {
                    // Data shards 100 to 139 of block 0 after its parity (and 30 packets of block 1).
                    const bool copies = reorder == DuplicatedBehindCompletedBlock || reorder == DuplicatedBehindCompletedFrame;
                    const Packets late(f.begin() + 100, f.begin() + 140);
                    if (!copies) f.erase(f.begin() + 100, f.begin() + 140);
                    const size_t afterParity = copies ? 240 : 200;
                    f.insert(f.begin() + afterParity + (reorder == BehindCompletedBlockAmongNext ? 30 : 0), late.begin(), late.end());
                }
            }
            packets.insert(packets.end(), f.begin(), f.end());
        }
        h.feedAll(packets);
        auto& r = fakecore::record();
        EXPECT_EQ(got(), expected({{1, 4}}, {1})) << r.log;
        EXPECT_EQ(r.log.find("Ignoring video frame"), std::string::npos) << r.log;
    }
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
