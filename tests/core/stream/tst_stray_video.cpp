// Live streams from the test host with one stray video datagram ahead of the stream, clear and
// sealed: the client keeps showing the host's frames (far ahead, without a loss; near, from the
// key frame it asks for). Real losses are still repaired, an outage is followed whatever the host
// stamps and however packets come late, junk during a pause ends nothing, forged datagrams with a
// far packet index hold nothing back, and a stream whose frames all go for good ends with a reason
// the program shows.
#include "deadline.h"
#include "streamharness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace streamtest;

namespace {

ClientOptions options(bool encrypted)
{
    ClientOptions o;
    o.width = 640;
    o.height = 360;
    o.fps = 60;
    o.encryption = encrypted ? ENCRYPT_STREAM_VIDEO : ENCRYPT_STREAM_NONE;
    return o;
}

int lastUnitFrame()
{
    std::lock_guard<std::mutex> g(capture().lock);
    return capture().units.empty() ? 0 : capture().units.back().frameNumber;
}

std::vector<int> unitFrames()
{
    std::lock_guard<std::mutex> g(capture().lock);
    std::vector<int> out;
    for (auto& u : capture().units) out.push_back(u.frameNumber);
    return out;
}

uint16_t clientVideoPort(const QJsonObject& record)
{
    return uint16_t(record.value("video").toObject().value("firstPing").toObject().value("port").toInt());
}

} // namespace

// Sealed or not, how far ahead of the stream's last frame the stray is numbered, and how far ahead
// of the stream's next sequence number.
class StrayVideo : public ::testing::TestWithParam<std::tuple<bool, int, int>>
{
};

TEST_P(StrayVideo, StreamGoesOn)
{
    const bool encrypted = std::get<0>(GetParam());
    const int ahead = std::get<1>(GetParam());
    const int sequenceAhead = std::get<2>(GetParam());
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine", { "--frames", "3000" }));
    capture().reset();
    ASSERT_EQ(startClient(host, options(encrypted)), 0) << capture().logText();
    ASSERT_TRUE(waitFor([] { return lastUnitFrame() >= 30; }, TestDeadline::ms())) << capture().logText();

    host.command("{\"action\":\"strayVideo\",\"ahead\":" + std::to_string(ahead) + ",\"sequenceAhead\":" +
                 std::to_string(sequenceAhead) + "}");
    const QJsonObject sent = host.waitForRecord(
        [](const QJsonObject& r) { return !r.value("video").toObject().value("strays").toArray().isEmpty(); }, TestDeadline::ms());
    const QJsonObject strayRecord = sent.value("video").toObject().value("strays").toArray().at(0).toObject();
    ASSERT_FALSE(strayRecord.isEmpty());
    const int after = int(strayRecord.value("after").toInteger());
    const int strayFrame = int(strayRecord.value("frame").toInteger());
    ASSERT_EQ(strayFrame, after + ahead);

    // Two seconds of the host's frames past the stray.
    const bool goesOn = waitFor([&] { return lastUnitFrame() >= after + 120 || capture().terminations > 0; }, TestDeadline::ms()) &&
                        lastUnitFrame() >= after + 120;
    // Read while the client's socket is still open: closed, its row and drop count are gone.
    const long kernelDrops = udpReceiveDrops(clientVideoPort(host.record()));
    SkStopConnection();
    const QJsonObject record = host.stop();
    ASSERT_TRUE(goesOn) << "last frame shown " << lastUnitFrame() << ", stray after " << after << "\n"
                        << capture().logText();
    EXPECT_EQ(record.value("video").toObject().value("encrypted").toBool(), encrypted);

    const std::string log = capture().logText();
    const std::vector<int> frames = unitFrames();
    EXPECT_EQ(capture().terminations, 0);
    const bool machineLoss = kernelDrops > 0 ||
                             log.find("Video decode unit queue overflow") != std::string::npos;
    // Far ahead of the stream's frames or of its packets: held back.
    const bool held = ahead > 64 || sequenceAhead >= 3000;
    if (held) {
        EXPECT_NE(log.find("Ignoring video frame " + std::to_string(strayFrame)), std::string::npos) << log;
        // Nothing was lost for it: every frame around the stray was shown and no repair was
        // asked for, unless this machine's kernel or the decode queue dropped some on its own.
        if (!machineLoss) {
            std::set<int> shown(frames.begin(), frames.end());
            for (int n = after - 20; n <= after + 100; n++) EXPECT_TRUE(shown.count(n)) << "frame " << n;
            EXPECT_EQ(record.value("video").toObject().value("keyFrames").toInteger(), 1) << log;
        }
        if (ahead > 64) EXPECT_EQ(std::count(frames.begin(), frames.end(), strayFrame), 0);
        return;
    }
    if (ahead == 1) {
        // The stray took the place of the host's next frame; the host's frames after it are shown
        // (its sequence number does not shut them out).
        if (!machineLoss) {
            std::set<int> shown(frames.begin(), frames.end());
            for (int n = after + 2; n <= after + 100; n++) EXPECT_TRUE(shown.count(n)) << "frame " << n;
        }
        return;
    }
    if (!machineLoss) {
        // Close enough to be followed: the key frame the client then asked for comes under a
        // number below the stray's, and is the next frame shown.
        std::lock_guard<std::mutex> g(capture().lock);
        auto& units = capture().units;
        auto next = std::find_if(units.begin(), units.end(), [&](const DeliveredUnit& u) { return u.frameNumber > after; });
        ASSERT_NE(next, units.end());
        EXPECT_LT(next->frameNumber, strayFrame) << log;
        EXPECT_EQ(next->frameType, DECODE_UNIT_IDR_FRAME);
        EXPECT_NE(log.find("arrives behind frame"), std::string::npos) << log;
    }
}

std::string strayName(const ::testing::TestParamInfo<std::tuple<bool, int, int>>& info)
{
    return std::string(std::get<0>(info.param) ? "sealed" : "clear") + "_ahead" + std::to_string(std::get<1>(info.param)) +
           (std::get<2>(info.param) != 0 ? "_sequence" + std::to_string(std::get<2>(info.param)) : "");
}

INSTANTIATE_TEST_SUITE_P(ClearAndSealed, StrayVideo,
                         ::testing::Combine(::testing::Values(false, true), ::testing::Values(30, 1000, 65600),
                                            ::testing::Values(0)),
                         strayName);
// Numbered near the stream's frames but far ahead of its packets: held back as well.
INSTANTIATE_TEST_SUITE_P(FarSequence, StrayVideo,
                         ::testing::Combine(::testing::Values(false, true), ::testing::Values(1, 30),
                                            ::testing::Values(32000)),
                         strayName);

// Whole frames lost on the way, a few or two seconds' worth: the client asks for a key frame, the
// host's answer is shown and the stream goes on to its end.
TEST(StrayVideoLoss, LostFramesAreRepaired)
{
    struct Case
    {
        const char* name;
        int from, to;
    } cases[] = {
        { "one frame", 40, 40 },
        { "two seconds", 40, 159 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string drops;
        for (int n = c.from; n <= c.to; n++) drops += (drops.empty() ? "" : ",") + std::to_string(n);
        const int frames = c.to + 90;
        HostProcess host;
        ASSERT_TRUE(host.start("sunshine", { "--frames", std::to_string(frames), "--video-loss",
                                             "{\"drop_frames\":[" + drops + "]}" }));
        capture().reset();
        ASSERT_EQ(startClient(host, options(false)), 0) << capture().logText();
        // Near the end: the kernel may still drop the very last datagrams on a loaded machine.
        const bool reachedEnd = waitFor([&] { return lastUnitFrame() >= frames - 10; }, TestDeadline::ms());
        SkStopConnection();
        const QJsonObject record = host.stop();
        ASSERT_TRUE(reachedEnd) << "last frame shown " << lastUnitFrame() << "\n" << capture().logText();
        EXPECT_EQ(capture().terminations, 0);

        // The host made a key frame on request after the loss, and the first frame shown after the
        // loss is a key frame.
        int answers = 0;
        for (auto& f : sentFrames(record)) answers += f.first > c.to && f.second.keyFrame;
        EXPECT_GE(answers, 1) << capture().logText();
        std::lock_guard<std::mutex> g(capture().lock);
        auto& units = capture().units;
        auto firstAfter = std::find_if(units.begin(), units.end(), [&](const DeliveredUnit& u) { return u.frameNumber >= c.from; });
        ASSERT_NE(firstAfter, units.end());
        EXPECT_GT(firstAfter->frameNumber, c.to);
        EXPECT_EQ(firstAfter->frameType, DECODE_UNIT_IDR_FRAME);
    }
}

// A lost frame whose repair the host never sends: every later frame is dropped while video keeps
// arriving, and the connection ends as one without a successful frame.
TEST(StrayVideoLoss, StreamWithoutFramesEnds)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine", { "--frames", "6000", "--video-loss", "{\"drop_frames\":[40]}" }));
    host.command(R"({"action":"ignoreRepairs","ignore":true})");
    capture().reset();
    ASSERT_EQ(startClient(host, options(false)), 0) << capture().logText();
    const bool ended = waitFor([] { return capture().terminations > 0; }, TestDeadline::ms());
    const int lastShown = lastUnitFrame();
    SkStopConnection();
    const QJsonObject record = host.stop();
    ASSERT_TRUE(ended) << capture().logText();
    EXPECT_EQ(capture().terminationCode, TERMINATION_NO_SUCCESSFUL_FRAME);
    EXPECT_NE(capture().logText().find("no video frame for"), std::string::npos) << capture().logText();
    EXPECT_LE(lastShown, 39) << capture().logText();
    // No key frame went out after the first one, the client asked as it may.
    EXPECT_EQ(record.value("video").toObject().value("keyFrames").toInteger(), 1);
}

// An outage of 200 frames from a host whose video timestamps are 0, or with one late packet at
// every 10th frame boundary (the next frame's first datagram before the last one of the frame
// before), or both: the client follows the stream after it, and the frames the host sends after
// the outage are shown again from its key frame on.
TEST(StrayVideoLoss, OutageIsFollowed)
{
    struct Case
    {
        const char* name;
        bool zeroTimestamps;
        int reorderBoundary;
    } cases[] = {
        { "timestamps 0", true, 0 },
        { "late packet every 10 frames", false, 10 },
        { "both", true, 10 },
    };
    const int from = 40, to = 239, frames = to + 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string drops;
        for (int n = from; n <= to; n++) drops += (drops.empty() ? "" : ",") + std::to_string(n);
        HostProcess host;
        ASSERT_TRUE(host.start("sunshine", { "--frames", std::to_string(frames), "--video-zero-timestamps",
                                             c.zeroTimestamps ? "1" : "0", "--video-loss",
                                             "{\"drop_frames\":[" + drops + "],\"reorder_boundary\":" +
                                                 std::to_string(c.reorderBoundary) + "}" }));
        capture().reset();
        ASSERT_EQ(startClient(host, options(false)), 0) << capture().logText();
        // Three seconds of frames past the outage, however long this machine takes for them.
        const bool goesOn = waitFor([&] { return lastUnitFrame() >= to + 180 || capture().terminations > 0; }, TestDeadline::ms()) &&
                            lastUnitFrame() >= to + 180;
        const long kernelDrops = udpReceiveDrops(clientVideoPort(host.record()));
        SkStopConnection();
        const QJsonObject record = host.stop();
        const std::string log = capture().logText();
        EXPECT_TRUE(goesOn) << "last frame shown " << lastUnitFrame() << "\n" << log;
        if (!goesOn) continue;
        EXPECT_EQ(capture().terminations, 0);
        EXPECT_NE(log.find("Video moves to frame"), std::string::npos) << log;
        if (c.reorderBoundary != 0) {
            EXPECT_GT(record.value("video").toObject().value("boundaryReorders").toInteger(), 10);
        }
        // From the first key frame after the outage every frame the host sent is shown, unless this
        // machine's kernel or the decode queue dropped some on its own.
        const std::vector<int> shown = unitFrames();
        int keyFrame = 0;
        for (auto& f : sentFrames(record)) {
            if (f.first > to && f.second.keyFrame) {
                keyFrame = f.first;
                break;
            }
        }
        ASSERT_GT(keyFrame, to) << log;
        if (kernelDrops == 0 && log.find("Video decode unit queue overflow") == std::string::npos) {
            std::set<int> got(shown.begin(), shown.end());
            for (int n = keyFrame; n <= to + 180; n++) EXPECT_TRUE(got.count(n)) << "frame " << n;
        }
    }
}

// Datagrams from another source at the host's address, in the clear, with a packet index far ahead
// of the host's: a run of three in a row far behind the stream under sequence numbers of their own
// (the client follows it, then the host's stream again), or one under the host's next frame and
// sequence number, also from a host that does not mark frame types. The client shows the key frame
// it asks for and every frame after it; the stream does not end.
TEST(StrayVideoLoss, ForgedPacketIndexHoldsNothing)
{
    struct Case
    {
        const char* name;
        const char* profile;
        int ahead, count, sequenceAhead;
    } cases[] = {
        { "run far behind", "sunshine", -100, 3, 20000 },
        { "the host's next frame", "sunshine", 1, 1, 0 },
        { "the host's next frame, a host without frame types", "gfe6", 1, 1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostProcess host;
        ASSERT_TRUE(host.start(c.profile, { "--frames", "3000" }));
        capture().reset();
        ASSERT_EQ(startClient(host, options(false)), 0) << capture().logText();
        // Far enough for frames 100 behind the stream.
        ASSERT_TRUE(waitFor([] { return lastUnitFrame() >= 150; }, TestDeadline::ms())) << capture().logText();
        host.command(R"({"action":"forgedVideo","ahead":)" + std::to_string(c.ahead) + R"(,"count":)" + std::to_string(c.count) +
                     R"(,"sequenceAhead":)" + std::to_string(c.sequenceAhead) + R"(,"packetIndexAhead":4194304})");
        auto forged = [](const QJsonObject& r) { return r.value("video").toObject().value("forged").toArray(); };
        const QJsonArray sent = forged(host.waitForRecord([&](const QJsonObject& r) { return forged(r).size() >= c.count; },
                                                          TestDeadline::ms()));
        ASSERT_EQ(sent.size(), c.count);
        const int after = int(sent.at(0).toObject().value("after").toInteger());

        // Two seconds of the host's frames past the run.
        const bool goesOn = waitFor([&] { return lastUnitFrame() >= after + 120 || capture().terminations > 0; }, TestDeadline::ms()) &&
                            lastUnitFrame() >= after + 120;
        const long kernelDrops = udpReceiveDrops(clientVideoPort(host.record()));
        SkStopConnection();
        host.stop();
        const std::string log = capture().logText();
        EXPECT_TRUE(goesOn) << "last frame shown " << lastUnitFrame() << ", forged after " << after << "\n" << log;
        if (!goesOn) continue;
        EXPECT_EQ(capture().terminations, 0);
        std::lock_guard<std::mutex> g(capture().lock);
        auto& units = capture().units;
        auto key = std::find_if(units.begin(), units.end(),
                                [&](const DeliveredUnit& u) { return u.frameNumber > after && u.frameType == DECODE_UNIT_IDR_FRAME; });
        ASSERT_NE(key, units.end()) << log;
        if (kernelDrops == 0 && log.find("Video decode unit queue overflow") == std::string::npos) {
            std::set<int> shown;
            for (auto u = key; u != units.end(); ++u) shown.insert(u->frameNumber);
            for (int n = key->frameNumber; n <= after + 100; n++) EXPECT_TRUE(shown.count(n)) << "frame " << n;
        }
    }
}

// The host paused its video, and datagrams that are no video keep arriving from its address (too
// short, or sealed ones that fail decryption): the stream stays, and goes on when video comes
// back. So does a still desktop that sends two frames a second meanwhile (its datagrams come
// too often for a silence; the frames they make keep it).
TEST(StrayVideoLoss, JunkDuringAPauseKeepsTheStream)
{
    struct Case
    {
        const char* name;
        bool encrypted;
        int junkBytes;
        bool stillDesktop;
    } cases[] = {
        { "clear", false, 20, false },
        // Long enough for the RTP and video headers, and still no video of the stream's.
        { "clear, long enough for the headers", false, 100, false },
        { "sealed", true, 20, false },
        { "sealed, long enough to decrypt", true, 100, false },
        { "still desktop", false, 20, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostProcess host;
        ASSERT_TRUE(host.start("sunshine", { "--frames", "6000" }));
        capture().reset();
        ASSERT_EQ(startClient(host, options(c.encrypted)), 0) << capture().logText();
        ASSERT_TRUE(waitFor([] { return lastUnitFrame() >= 30; }, TestDeadline::ms())) << capture().logText();
        host.command(R"({"action":"pauseVideo","paused":true})");
        auto pings = [](const QJsonObject& r) { return r.value("video").toObject().value("pings").toInteger(); };
        const qint64 pingsAtPause = pings(host.record());
        // Junk twice a second (the client pings every 500 ms: 24 more pings are 12 s, past the 10 s
        // a stream may go without a frame while video arrives), and at least 20 datagrams of it
        // however slowly a loaded machine sends them.
        const std::string junk = R"({"action":"junkVideo","bytes":)" + std::to_string(c.junkBytes) + "}";
        for (int sent = 0; capture().terminations == 0 && (sent < 20 || pings(host.record()) < pingsAtPause + 24);
             sent++) {
            host.command(junk);
            if (c.stillDesktop) host.command(R"({"action":"stepVideo","frames":1})");
            waitFor([] { return capture().terminations > 0; }, 500);
        }
        const int shownAtResume = lastUnitFrame();
        host.command(R"({"action":"pauseVideo","paused":false})");
        const bool goesOn = waitFor([&] { return lastUnitFrame() >= shownAtResume + 60 || capture().terminations > 0; }, TestDeadline::ms());
        SkStopConnection();
        const QJsonObject record = host.stop();
        EXPECT_TRUE(goesOn) << capture().logText();
        EXPECT_EQ(capture().terminations, 0) << capture().logText();
        EXPECT_GE(lastUnitFrame(), shownAtResume + 60) << capture().logText();
        EXPECT_GE(record.value("video").toObject().value("junk").toInteger(), 20);
    }
}

// The neighbouring case: video that stops (the host paused it) for longer than that and comes back
// does not end the connection; only video that arrives and yields no frame does.
TEST(StrayVideoLoss, PausedVideoGoesOn)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine", { "--frames", "3000" }));
    capture().reset();
    ASSERT_EQ(startClient(host, options(false)), 0) << capture().logText();
    ASSERT_TRUE(waitFor([] { return lastUnitFrame() >= 30; }, TestDeadline::ms())) << capture().logText();
    host.command(R"({"action":"pauseVideo","paused":true})");
    auto pings = [](const QJsonObject& r) { return r.value("video").toObject().value("pings").toInteger(); };
    const qint64 pingsAtPause = pings(host.record());
    // The client pings every 500 ms: 24 more pings are 12 s without video.
    const QJsonObject later = host.waitForRecord([&](const QJsonObject& r) { return pings(r) >= pingsAtPause + 24; }, TestDeadline::ms());
    ASSERT_GE(pings(later), pingsAtPause + 24);
    const int shownAtResume = lastUnitFrame();
    host.command(R"({"action":"pauseVideo","paused":false})");
    const bool goesOn = waitFor([&] { return lastUnitFrame() >= shownAtResume + 60 || capture().terminations > 0; }, TestDeadline::ms());
    SkStopConnection();
    host.stop();
    EXPECT_TRUE(goesOn) << capture().logText();
    EXPECT_EQ(capture().terminations, 0) << capture().logText();
    EXPECT_GE(lastUnitFrame(), shownAtResume + 60) << capture().logText();
}
