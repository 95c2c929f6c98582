// Key-frame and invalidation requests during a whole stream (SkStartConnection against the test
// host, through the stream harness): the host acts on them, and the key frame comes back.
#include "streamharness.h"
#include "deadline.h"

#include <gtest/gtest.h>

#include <algorithm>

extern "C" {
#include "VideoDepacketizer.h"
}

using namespace streamtest;

namespace {

int idrUnits()
{
    std::lock_guard<std::mutex> g(capture().lock);
    int n = 0;
    for (const DeliveredUnit& u : capture().units) n += u.frameType == DECODE_UNIT_IDR_FRAME;
    return n;
}

int lastFrameNumber()
{
    std::lock_guard<std::mutex> g(capture().lock);
    return capture().units.empty() ? 0 : capture().units.back().frameNumber;
}

std::vector<std::string> frameReasons(const QJsonObject& record)
{
    std::vector<std::string> out;
    for (const QJsonValue& v : record.value("video").toObject().value("frames").toArray()) {
        const QString r = v.toObject().value("reason").toString();
        if (!r.isEmpty()) out.push_back(r.toStdString());
    }
    return out;
}

// A live encoder on a loaded machine may take seconds for what takes milliseconds on an idle one.
const int kPatienceMs = TestDeadline::ms();

// Stops the connection however the test ends, so that a failed assertion does not leave it
// running into the next test; a second stop does nothing.
struct StopConnectionAtEnd
{
    ~StopConnectionAtEnd() { SkStopConnection(); }
};

} // namespace

class KeyFrameRequest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(KeyFrameRequest, HostSendsAKeyFrameThatReachesTheDecoder)
{
    capture().reset();
    HostProcess host;
    ASSERT_TRUE(host.start(GetParam()));
    ClientOptions options;
    StopConnectionAtEnd stopper;
    ASSERT_EQ(startClient(host, options), 0) << capture().logText();
    ASSERT_TRUE(waitFor([] { return lastFrameNumber() >= 20; }, kPatienceMs)) << capture().logText();
    ASSERT_EQ(idrUnits(), 1);

    SkRequestIdrFrame();
    EXPECT_TRUE(waitFor([] { return idrUnits() >= 2; }, kPatienceMs)) << capture().logText();
    SkStopConnection();
    const QJsonObject record = host.stop();
    const std::vector<std::string> reasons = frameReasons(record);
    ASSERT_GE(reasons.size(), 2u);
    EXPECT_EQ(reasons[0], "start");
    EXPECT_EQ(reasons[1], "request");
}

INSTANTIATE_TEST_SUITE_P(Hosts, KeyFrameRequest, ::testing::Values("sunshine", "gfe", "gfe6"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(ReferenceFrameInvalidation, LossLeadsToAnInvalidatedFrameNotAKeyFrame)
{
    capture().reset();
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    ClientOptions options;
    options.drCapabilities = CAPABILITY_RFI_H264;
    StopConnectionAtEnd stopper;
    ASSERT_EQ(startClient(host, options), 0) << capture().logText();
    ASSERT_TRUE(waitFor([] { return lastFrameNumber() >= 20; }, kPatienceMs));
    ASSERT_TRUE(isReferenceFrameInvalidationEnabled());

    const int last = lastFrameNumber();
    connectionDetectedFrameLoss(uint32_t(last - 1), uint32_t(last));
    EXPECT_TRUE(waitFor([] { return capture().logText().find("Invalidate reference frame request sent") != std::string::npos; }, kPatienceMs));
    // The host has answered once a frame of its went out for the invalidation.
    host.waitForRecord([](const QJsonObject& r) {
        const std::vector<std::string> reasons = frameReasons(r);
        return std::find(reasons.begin(), reasons.end(), "invalidation") != reasons.end();
    }, kPatienceMs);
    SkStopConnection();
    const QJsonObject record = host.stop();
    const std::vector<std::string> reasons = frameReasons(record);
    // Under load loopback can drop datagrams for real, which may add a later key-frame request;
    // what matters is that the injected loss was answered by an invalidation, not a key frame.
    ASSERT_GE(reasons.size(), 2u);
    EXPECT_EQ(reasons[0], "start");
    EXPECT_EQ(reasons[1], "invalidation");
    const std::string log = capture().logText();
    const size_t rfi = log.find("Invalidate reference frame request sent");
    ASSERT_NE(rfi, std::string::npos);
    EXPECT_GT(log.find("IDR frame request sent"), rfi);
}
