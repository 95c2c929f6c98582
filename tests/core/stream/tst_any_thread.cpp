// The entry points the header calls safe from any thread at any time, hammered from threads of
// their own while connections start, stream and stop (and starts fail) on the main thread. Run
// under ThreadSanitizer too (label tsan): any race with the start or the teardown is a failure.
#include "deadline.h"
#include "streamharness.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace streamtest;

namespace {

// A loopback port nobody listens on: probes of it fail at once, and log doing so.
unsigned short closedPort()
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    socklen_t len = sizeof(a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

void sendEveryKindOfInput(int i)
{
    kvt_gd_frame frame = {};
    frame.bytes[0] = 1;
    frame.bytes[1] = 1;
    frame.bytes[4] = 1;
    SkSendMouseMoveEvent(1, -1);
    SkSendMousePositionEvent(short(i % 100), 10, 1280, 720);
    SkSendMouseMoveAsMousePositionEvent(2, 2, 1280, 720);
    SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_LEFT);
    SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, MOUSE_BUTTON_LEFT);
    SkSendKeyboardEvent(0x41, KEYBOARD_ACTION_PRESS, 0);
    SkSendKeyboardEvent2(0x41, KEYBOARD_ACTION_RELEASE, 0, 0);
    SkSendUtf8TextEvent("a", 1);
    SkSendControllerEvent(GAMEPAD_BUTTON_A, 1, 2, 3, 4, 5, 6);
    SkSendMultiControllerEvent(1, 3, GAMEPAD_BUTTON_B, 0, 0, 0, 0, 0, 0);
    SkSendScrollEvent(1);
    SkSendHighResScrollEvent(30);
    SkSendHScrollEvent(-1);
    SkSendHighResHScrollEvent(-30);
    SkSendTouchEvent(TOUCH_EVENT_MOVE, 1, 0.5f, 0.5f, 1.0f, 0.0f, 0.0f, TOUCH_ROTATION_UNKNOWN);
    SkSendPenEvent(TOUCH_EVENT_HOVER, PEN_TOOL_PEN, 0, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, TOUCH_ROTATION_UNKNOWN,
                   PEN_TILT_UNKNOWN);
    SkSendControllerArrivalEvent(2, 7, GAMEPAD_TYPE_XBOX, 0xFFFF, GAMEPAD_CAP_RUMBLE);
    SkSendControllerTouchEvent(2, TOUCH_EVENT_DOWN, 1, 0.1f, 0.1f, 1.0f);
    SkSendControllerMotionEvent(2, GAMEPAD_MOTION_GYROSCOPE, 1.0f, 2.0f, 3.0f);
    SkSendControllerBatteryEvent(2, GAMEPAD_BATTERY_CHARGING, 50);
    KvtSendGameDevice(&frame);
}

void queryHostState()
{
    uint32_t rtt = 0, variance = 0;
    SkGetEstimatedRttInfo(&rtt, &variance);
    SS_HDR_METADATA metadata;
    SkGetHdrMetadata(&metadata);
    SkGetCurrentHostDisplayHdrMode();
    SkGetHostFeatureFlags();
    kvt_gd_frame frame;
    KvtPollGameDevice(&frame);
    SkRequestIdrFrame();
    SkGetPendingAudioFrames();
    SkGetPendingAudioDuration();
    SkGetPendingVideoFrames();
    SkGetMillis();
}

} // namespace

TEST(AnyThread, EntryPointsAcrossStartAndStop)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    capture().keepUnits = 0;

    std::atomic<bool> done { false };
    std::atomic<long> calls { 0 };
    std::vector<std::thread> hammers;
    for (int t = 0; t < 2; t++) {
        hammers.emplace_back([&] {
            for (int i = 0; !done; i++) {
                sendEveryKindOfInput(i);
                calls++;
            }
        });
    }
    hammers.emplace_back([&] {
        while (!done) {
            queryHostState();
            calls++;
        }
    });
    const unsigned short port = closedPort();
    hammers.emplace_back([&] {
        // Logs through whichever listener is installed at that moment.
        while (!done) {
            SkTestClientConnectivity("127.0.0.1", port, PORT_FLAG_TCP_HTTPS);
            calls++;
        }
    });

    for (int round = 0; round < 4; round++) {
        SCOPED_TRACE(round);
        ASSERT_EQ(startClient(host, ClientOptions()), 0) << capture().logText();
        EXPECT_TRUE(waitFor([] { return capture().logText().find("Received first video packet") != std::string::npos; }, TestDeadline::ms()));
        SkStopConnection();
        // A start that fails at once installs a listener and tears down again.
        ClientOptions rejected;
        rejected.packetSize = 8;
        EXPECT_EQ(startClient(host, rejected), -1);
        capture().reset();
        capture().keepUnits = 0;
    }
    done = true;
    for (std::thread& t : hammers) t.join();
    host.stop();
    EXPECT_GT(calls.load(), 100);
    // Outside a stream every send is refused.
    EXPECT_EQ(SkSendKeyboardEvent(0x41, KEYBOARD_ACTION_PRESS, 0), INPUT_ERROR_NOT_STARTED);
    EXPECT_EQ(KvtSendGameDevice(nullptr), INPUT_ERROR_NOT_STARTED);
}
