// Live streams from the test host with one stray video datagram ahead of the stream, clear and
// sealed: the client keeps showing the host's frames (far ahead, without a loss; near, from the
// key frame it asks for). Real losses are still repaired, and a stream
// whose frames all go for good ends with a reason the program shows.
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
    ASSERT_TRUE(waitFor([] { return lastUnitFrame() >= 30; }, 60000)) << capture().logText();

    host.command("{\"action\":\"strayVideo\",\"ahead\":" + std::to_string(ahead) + ",\"sequenceAhead\":" +
                 std::to_string(sequenceAhead) + "}");
    const QJsonObject sent = host.waitForRecord(
        [](const QJsonObject& r) { return !r.value("video").toObject().value("strays").toArray().isEmpty(); }, 30000);
    const QJsonObject strayRecord = sent.value("video").toObject().value("strays").toArray().at(0).toObject();
    ASSERT_FALSE(strayRecord.isEmpty());
    const int after = int(strayRecord.value("after").toInteger());
    const int strayFrame = int(strayRecord.value("frame").toInteger());
    ASSERT_EQ(strayFrame, after + ahead);

    // Two seconds of the host's frames past the stray.
    const bool goesOn = waitFor([&] { return lastUnitFrame() >= after + 120 || capture().terminations > 0; }, 90000) &&
                        lastUnitFrame() >= after + 120;
    SkStopConnection();
    const QJsonObject record = host.stop();
    ASSERT_TRUE(goesOn) << "last frame shown " << lastUnitFrame() << ", stray after " << after << "\n"
                        << capture().logText();
    EXPECT_EQ(record.value("video").toObject().value("encrypted").toBool(), encrypted);

    const std::string log = capture().logText();
    const std::vector<int> frames = unitFrames();
    EXPECT_EQ(capture().terminations, 0);
    const bool machineLoss = udpReceiveDrops(clientVideoPort(record)) > 0 ||
                             log.find("Video decode unit queue overflow") != std::string::npos;
    if (ahead == 1) {
        // The stray took the place of the host's next frame; the host's frames after it are shown
        // (its sequence number does not shut them out).
        if (!machineLoss) {
            std::set<int> shown(frames.begin(), frames.end());
            for (int n = after + 2; n <= after + 100; n++) EXPECT_TRUE(shown.count(n)) << "frame " << n;
        }
        return;
    }
    if (ahead <= 64 && !machineLoss) {
        // Close enough to be followed: the key frame the client then asked for comes under a
        // number below the stray's, and is the next frame shown.
        std::lock_guard<std::mutex> g(capture().lock);
        auto& units = capture().units;
        auto next = std::find_if(units.begin(), units.end(), [&](const DeliveredUnit& u) { return u.frameNumber > after; });
        ASSERT_NE(next, units.end());
        EXPECT_LT(next->frameNumber, strayFrame) << log;
        EXPECT_EQ(next->frameType, DECODE_UNIT_IDR_FRAME);
        EXPECT_NE(log.find("arrives behind frame"), std::string::npos) << log;
        return;
    }
    if (ahead <= 64) return;
    EXPECT_NE(log.find("Ignoring video frame " + std::to_string(strayFrame)), std::string::npos) << log;
    EXPECT_EQ(std::count(frames.begin(), frames.end(), strayFrame), 0);
    // Nothing was lost for it: every frame around the stray was shown and no repair was asked
    // for, unless this machine's kernel or the decode queue dropped some on its own.
    if (!machineLoss) {
        std::set<int> shown(frames.begin(), frames.end());
        for (int n = after - 20; n <= after + 100; n++) EXPECT_TRUE(shown.count(n)) << "frame " << n;
        EXPECT_EQ(record.value("video").toObject().value("keyFrames").toInteger(), 1) << log;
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
// Numbered near the stream's frames but far ahead of its packets.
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
        const bool reachedEnd = waitFor([&] { return lastUnitFrame() >= frames - 10; }, 120000);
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
    const bool ended = waitFor([] { return capture().terminations > 0; }, 90000);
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

// The neighbouring case: video that stops (the host paused it) for longer than that and comes back
// does not end the connection; only video that arrives and yields no frame does.
TEST(StrayVideoLoss, PausedVideoGoesOn)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine", { "--frames", "3000" }));
    capture().reset();
    ASSERT_EQ(startClient(host, options(false)), 0) << capture().logText();
    ASSERT_TRUE(waitFor([] { return lastUnitFrame() >= 30; }, 60000)) << capture().logText();
    host.command(R"({"action":"pauseVideo","paused":true})");
    auto pings = [](const QJsonObject& r) { return r.value("video").toObject().value("pings").toInteger(); };
    const qint64 pingsAtPause = pings(host.record());
    // The client pings every 500 ms: 24 more pings are 12 s without video.
    const QJsonObject later = host.waitForRecord([&](const QJsonObject& r) { return pings(r) >= pingsAtPause + 24; }, 120000);
    ASSERT_GE(pings(later), pingsAtPause + 24);
    const int shownAtResume = lastUnitFrame();
    host.command(R"({"action":"pauseVideo","paused":false})");
    const bool goesOn = waitFor([&] { return lastUnitFrame() >= shownAtResume + 60 || capture().terminations > 0; }, 60000);
    SkStopConnection();
    host.stop();
    EXPECT_TRUE(goesOn) << capture().logText();
    EXPECT_EQ(capture().terminations, 0) << capture().logText();
    EXPECT_GE(lastUnitFrame(), shownAtResume + 60) << capture().logText();
}
