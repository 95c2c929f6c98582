// A host that trickles its reply cannot hold the start beyond the total reply time limit, even
// though every single wait for data succeeds.
#include "deadline.h"
#include "streamharness.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace streamtest;

TEST(RtspSlowReply, TotalWaitIsCapped)
{
    uint16_t port = 0;
    int listener = listenOnLoopback(&port);
    ASSERT_GE(listener, 0);
    std::atomic<bool> done { false };
    std::thread peer([&] {
        int c = accept(listener, nullptr, nullptr);
        if (c < 0) return;
        const std::string head = "RTSP/1.0 200 OK\r\nCSeq: 1\r\nX-Trickle: ";
        send(c, head.data(), head.size(), MSG_NOSIGNAL);
        // One byte every half second, never the end of the reply.
        while (!done && send(c, "x", 1, MSG_NOSIGNAL) == 1) usleep(500 * 1000);
        close(c);
    });

    capture().reset();
    HostProcess none;
    ClientOptions o;
    o.appVersion = "7.1.431.-1";
    o.sessionUrl = "rtsp://127.0.0.1:" + std::to_string(port);
    const uint64_t start = SkGetMillis();
    EXPECT_EQ(startClient(none, o), 110);
    const uint64_t elapsed = SkGetMillis() - start;
    done = true;
    shutdown(listener, SHUT_RDWR);
    close(listener);
    peer.join();
    EXPECT_GE(elapsed, 29000u);
    EXPECT_LT(elapsed, 40000u);
    EXPECT_NE(capture().logText().find("RTSP request timed out\n"), std::string::npos) << capture().logText();
}

// An interrupt ends the wait for a reply at once, not when the reply time-out runs out.
TEST(RtspSlowReply, InterruptEndsTheReplyWait)
{
    uint16_t port = 0;
    int listener = listenOnLoopback(&port);
    ASSERT_GE(listener, 0);
    std::atomic<bool> done { false };
    std::atomic<bool> requestRead { false };
    std::thread peer([&] {
        int c = accept(listener, nullptr, nullptr);
        if (c < 0) return;
        char request[4096];
        recv(c, request, sizeof(request), 0);
        requestRead = true;
        // Never answers.
        while (!done) usleep(10 * 1000);
        close(c);
    });

    capture().reset();
    HostProcess none;
    ClientOptions o;
    o.appVersion = "7.1.431.-1";
    o.sessionUrl = "rtsp://127.0.0.1:" + std::to_string(port);
    std::thread interrupter([&] {
        waitFor([&] { return requestRead.load(); }, TestDeadline::ms());
        usleep(200 * 1000);
        SkInterruptConnection();
    });
    const uint64_t start = SkGetMillis();
    EXPECT_EQ(startClient(none, o), -1);
    const uint64_t elapsed = SkGetMillis() - start;
    interrupter.join();
    done = true;
    shutdown(listener, SHUT_RDWR);
    close(listener);
    peer.join();
    EXPECT_LT(elapsed, 5000u);
    EXPECT_NE(capture().logText().find("RTSP request interrupted\n"), std::string::npos) << capture().logText();
}
