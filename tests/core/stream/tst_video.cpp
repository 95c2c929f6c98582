// Real H.264, HEVC and AV1 streams from the test host, with FEC under loss, arrive as decode
// units equal to the host's access units, and libavcodec decodes every one of them.
#include "streamharness.h"
#include "deadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

using namespace streamtest;

#ifndef CORE_STREAM_VIDEO_ENCRYPTED
#define CORE_STREAM_VIDEO_ENCRYPTED 0
#endif

namespace {

struct Codec
{
    const char* name;
    int format;
};

const Codec kCodecs[] = {
    { "h264", VIDEO_FORMAT_H264_8BIT_420 },
    { "hevc", VIDEO_FORMAT_HEVC_8BIT_420 },
    { "av1", VIDEO_FORMAT_AV1_8BIT_420 },
    // Variants, without loss.
    { "h264_444", VIDEO_FORMAT_H264_8BIT_444 },
    { "hevc_10bit", VIDEO_FORMAT_HEVC_10BIT_420 },
    { "av1_10bit", VIDEO_FORMAT_AV1_10BIT_420 },
};

const int kFrames = 60;

// Waits until the host sent its last frame (its encoder is slow on a loaded machine) and the client
// delivered every frame. Frames may be missing when the host drops datagrams, when the kernel drops
// them on the client's full socket, or when the client drops a decode queue that overflowed; then
// the wait ends with the last frame or after seconds without a new unit. True when frames may be
// missing.
bool waitForEveryFrame(const HostProcess& host, bool lossy)
{
    const QJsonObject record = host.waitForRecord(
        [](const QJsonObject& r) { return r.value("video").toObject().value("finished").toBool(); }, TestDeadline::ms());
    const QJsonObject video = record.value("video").toObject();
    const int sent = int(video.value("framesSent").toInteger());
    const uint16_t clientPort = uint16_t(video.value("firstPing").toObject().value("port").toInt());
    auto mayMiss = [&] {
        return lossy || udpReceiveDrops(clientPort) > 0 ||
               capture().logText().find("Video decode unit queue overflow") != std::string::npos;
    };
    size_t seen = 0;
    auto lastProgress = std::chrono::steady_clock::now();
    const auto deadline = lastProgress + TestDeadline::duration();
    while (std::chrono::steady_clock::now() < deadline) {
        size_t count;
        int last;
        {
            std::lock_guard<std::mutex> g(capture().lock);
            count = capture().units.size();
            last = count > 0 ? capture().units.back().frameNumber : 0;
        }
        if (count >= size_t(sent)) break;
        if (count != seen) {
            seen = count;
            lastProgress = std::chrono::steady_clock::now();
        }
        if (mayMiss() && (last == sent || std::chrono::steady_clock::now() - lastProgress > std::chrono::seconds(5))) break;
        usleep(10 * 1000);
    }
    return mayMiss();
}

void runStream(const Codec& codec, int lossPercent, bool encrypted)
{
    HostProcess host;
    std::vector<std::string> args = { "--frames", std::to_string(kFrames) };
    if (lossPercent > 0) {
        args.push_back("--video-loss");
        args.push_back("{\"loss\":" + std::to_string(lossPercent) + ",\"seed\":" + std::to_string(11 + lossPercent) + "}");
    }
    ASSERT_TRUE(host.start("sunshine", args));
    capture().reset();
    ClientOptions o;
    o.width = 640;
    o.height = 360;
    o.fps = 60;
    o.formats = codec.format;
    o.codecModes |= SERVER_CODEC_MODE_H264_8BIT_444 | SERVER_CODEC_MODE_AV1_10BIT_420;
    o.encryption = encrypted ? ENCRYPT_STREAM_VIDEO : ENCRYPT_STREAM_NONE;
    ASSERT_EQ(startClient(host, o), 0) << capture().logText();

    const bool mayMissFrames = waitForEveryFrame(host, lossPercent > 0);
    SkStopConnection();
    const QJsonObject record = host.stop();
    EXPECT_EQ(record.value("video").toObject().value("encrypted").toBool(), encrypted);
    const qint64 dropped = record.value("video").toObject().value("dropped").toInteger();
    if (lossPercent > 0) EXPECT_GT(dropped, 0);
    else EXPECT_EQ(dropped, 0);

    std::map<int, SentFrame> sent;
    for (auto& f : sentFrames(record)) sent[f.first] = f.second;
    const std::vector<DeliveredUnit>& units = capture().units;
    ASSERT_FALSE(units.empty()) << capture().logText();
    EXPECT_EQ(units.front().frameType, DECODE_UNIT_IDR_FRAME);
    int previous = 0;
    for (const DeliveredUnit& u : units) {
        SCOPED_TRACE("frame " + std::to_string(u.frameNumber));
        ASSERT_TRUE(sent.count(u.frameNumber)) << "a frame the host never sent";
        EXPECT_GT(u.frameNumber, previous);
        previous = u.frameNumber;
        // The host's frame header is stripped: what is left is the encoder's access unit. Annex B
        // units keep the zero padding of their last packet (trailing zeros no NAL unit ends in),
        // and a key frame loses the delimiter and SEI units that precede its picture.
        size_t trimmed = u.bytes.size();
        if (codec.format & VIDEO_FORMAT_GROUP_NAL) {
            while (trimmed > 0 && u.bytes[trimmed - 1] == 0) trimmed--;
        }
        if (u.frameType == DECODE_UNIT_IDR_FRAME) EXPECT_LE(int(trimmed), sent[u.frameNumber].bytes);
        else EXPECT_EQ(int(trimmed), sent[u.frameNumber].bytes);
        EXPECT_EQ(int(u.bytes.size()), u.fullLength);
        EXPECT_EQ(u.frameType == DECODE_UNIT_IDR_FRAME, sent[u.frameNumber].keyFrame);
        if (codec.format & VIDEO_FORMAT_GROUP_NAL) {
            ASSERT_GE(u.bytes.size(), 4u);
            EXPECT_EQ(u.bytes[0] | u.bytes[1] | u.bytes[2], 0);
            EXPECT_EQ(u.bytes[3], 1);
        }
    }
    if (!mayMissFrames) {
        EXPECT_EQ(units.size(), sent.size());
    }
    else {
        // FEC repairs most losses; a lost frame costs at most the frames up to the next key frame.
        EXPECT_GE(units.size(), sent.size() / 2) << capture().logText();
    }
    EXPECT_EQ(capture().videoFormat, codec.format);
    const DecodeResult decoded = decodeUnits(capture().videoFormat, units);
    EXPECT_EQ(decoded.errors, 0);
    EXPECT_EQ(decoded.pictures, int(units.size()));
}

} // namespace

class VideoStream : public ::testing::TestWithParam<std::tuple<int, int>>
{
};

TEST_P(VideoStream, FramesEqualTheHostsAccessUnits)
{
    const Codec& codec = kCodecs[std::get<0>(GetParam())];
    runStream(codec, std::get<1>(GetParam()), CORE_STREAM_VIDEO_ENCRYPTED != 0);
}

INSTANTIATE_TEST_SUITE_P(CodecsAndLoss, VideoStream,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(0, 1, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kCodecs[std::get<0>(info.param)].name) + "_loss" +
                                    std::to_string(std::get<1>(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(FormatVariants, VideoStream, ::testing::Combine(::testing::Values(3, 4, 5), ::testing::Values(0)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kCodecs[std::get<0>(info.param)].name);
                         });

#if !CORE_STREAM_VIDEO_ENCRYPTED
// The video socket asks for a receive buffer of 100 ms of the configured bit rate (with room for
// FEC and headers), never less than 2048 full packets, and logs what the kernel granted.
TEST(VideoStreamSocket, ReceiveBufferFollowsTheBitrate)
{
    struct Case
    {
        int bitrateKbps;
        int requested;
    } cases[] = {
        { 20000, 2048 * (1024 + 16) },           // 375 KB for 100 ms: the packet floor holds
        { 800000, 800000 * 125 / 10 * 3 / 2 },   // 15 MB
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitrateKbps);
        HostProcess host;
        ASSERT_TRUE(host.start("sunshine", { "--frames", "30" }));
        capture().reset();
        ClientOptions o;
        o.bitrate = c.bitrateKbps;
        ASSERT_EQ(startClient(host, o), 0) << capture().logText();
        const std::string log = capture().logText();
        SkStopConnection();
        host.stop();
        const std::string granted = "Receive buffer size: " + std::to_string(c.requested) + " bytes\n";
        const std::string limited = "(requested " + std::to_string(c.requested) + "); raise net.core.rmem_max";
        EXPECT_TRUE(log.find(granted) != std::string::npos || log.find(limited) != std::string::npos) << log;
    }
}
#endif
