// The video stream ends the connection when no video arrives (-100) or no key frame can be
// assembled (-101) within 10 seconds; each ends with exactly one termination notice.
#include "deadline.h"
#include "streamharness.h"

#include <gtest/gtest.h>

using namespace streamtest;

TEST(VideoTimeouts, NoTrafficAndNoSuccessfulFrame)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> hostArgs;
        bool pauseVideo;
        int code;
        const char* log;
    } cases[] = {
        { "no video traffic", {}, true, TERMINATION_NO_VIDEO_TRAFFIC, "Terminating connection due to lack of video traffic\n" },
        // Most datagrams lost: packets arrive, but no key frame is ever whole.
        { "no successful frame", { "--video-loss", R"({"loss":70,"seed":3})" }, false, TERMINATION_NO_SUCCESSFUL_FRAME,
          "Terminating connection due to lack of a successful video frame\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostProcess host;
        ASSERT_TRUE(host.start("sunshine", c.hostArgs));
        if (c.pauseVideo) host.command(R"({"action":"pauseVideo","paused":true})");
        capture().reset();
        ClientOptions o;
        const uint64_t start = SkGetMillis();
        ASSERT_EQ(startClient(host, o), 0) << capture().logText();
        ASSERT_TRUE(waitFor([] { return capture().terminations > 0; }, TestDeadline::ms())) << capture().logText();
        const uint64_t elapsed = SkGetMillis() - start;
        EXPECT_EQ(capture().terminationCode, c.code);
        EXPECT_NE(capture().logText().find(c.log), std::string::npos) << capture().logText();
        // Not before the ten seconds are up.
        EXPECT_GE(elapsed, 9900u);
        usleep(300 * 1000);
        EXPECT_EQ(capture().terminations, 1);
        SkStopConnection();
        host.stop();
        EXPECT_EQ(capture().terminations, 1);
        if (c.pauseVideo) {
            EXPECT_NE(capture().logText().find("No video traffic was ever received from the host!\n"), std::string::npos);
        }
    }
}
