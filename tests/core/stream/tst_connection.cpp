// Connection start-up and teardown against the test host: the stages with their log texts, the
// reverse teardown of exactly what was reached, configuration checks, the log callback hand-over
// and the single termination notice.
#include "streamharness.h"

extern "C" {
#include "deadline.h"
#include "SkarvaInternal.h"
}

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace streamtest;

namespace {

// Checks that the pieces occur in this order in text. Other threads may log between a stage's
// start text and its "done", so "X...done\n" is looked for as "X..." and then "done\n".
void expectInOrder(const std::string& text, const std::vector<std::string>& wanted)
{
    std::vector<std::string> pieces;
    for (const std::string& w : wanted) {
        const size_t dots = w.find("...done\n");
        if (dots != std::string::npos && dots + 8 == w.size()) {
            pieces.push_back(w.substr(0, dots + 3));
            pieces.push_back("done\n");
        }
        else {
            pieces.push_back(w);
        }
    }
    size_t at = 0;
    for (const std::string& p : pieces) {
        size_t found = text.find(p, at);
        ASSERT_NE(found, std::string::npos) << "missing in order: " << p << "\n--- log ---\n" << text;
        at = found + p.size();
    }
}

const std::vector<std::string> kStartLog = {
    "Initializing platform...done\n", "Resolving host name...done\n", "Initializing audio stream...done\n",
    "Starting RTSP handshake...", "done\n", "Initializing control stream...done\n",
    "Initializing video stream...done\n", "Initializing input stream...done\n", "Starting control stream...done\n",
    "Starting video stream...", "done\n", "Starting audio stream...done\n", "Starting input stream...",
};

const std::vector<std::string> kTeardownLog = {
    "Stopping input stream...done\n", "Stopping audio stream...done\n", "Stopping video stream...done\n",
    "Stopping control stream...", "done\n", "Cleaning up input stream...done\n", "Cleaning up video stream...done\n",
    "Cleaning up control stream...done\n", "Cleaning up audio stream...done\n", "Cleaning up platform...done\n",
};

std::vector<std::string> events()
{
    std::lock_guard<std::mutex> g(capture().lock);
    return capture().events;
}

size_t unitCount()
{
    std::lock_guard<std::mutex> g(capture().lock);
    return capture().units.size();
}

int failingSetup(int, int, int, int, void*, int)
{
    return -7;
}

} // namespace

TEST(StreamConnection, StagesInOrderAndTeardownInReverse)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    ASSERT_EQ(startClient(host, ClientOptions()), 0) << capture().logText();
    EXPECT_TRUE(waitFor([] { return unitCount() >= 10; }, TestDeadline::ms()));
    SkStopConnection();
    host.stop();

    std::vector<std::string> expected;
    for (int s = 1; s <= 11; s++) {
        expected.push_back("starting " + std::to_string(s));
        expected.push_back("complete " + std::to_string(s));
    }
    expected.push_back("started");
    EXPECT_EQ(events(), expected);

    const std::string log = capture().logText();
    expectInOrder(log, { "RTSP port: " + std::to_string(host.rtspPort) + "\n" });
    std::vector<std::string> all = kStartLog;
    all.insert(all.end(), kTeardownLog.begin(), kTeardownLog.end());
    expectInOrder(log, all);
    // Nothing is torn down twice, and stages without teardown stay silent.
    EXPECT_EQ(log.find("Stopping input stream...", log.find("Stopping input stream...") + 1), std::string::npos);
    EXPECT_EQ(capture().terminations, 0);
}

TEST(StreamConnection, FailedVideoStartTearsDownOnlyReachedStages)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();

    ClientOptions options;
    options.codecModes = SERVER_CODEC_MODE_H264_8BIT_420;
    CONNECTION_LISTENER_CALLBACKS cl = listenerCallbacks();
    DECODER_RENDERER_CALLBACKS dr = decoderCallbacks();
    dr.setup = failingSetup;
    AUDIO_RENDERER_CALLBACKS ar = audioCallbacks();

    EXPECT_EQ(startClient(host, options, &cl, &dr, &ar), -7);
    host.stop();

    const std::vector<std::string> ev = events();
    ASSERT_FALSE(ev.empty());
    EXPECT_EQ(ev.back(), "failed 9 -7");
    EXPECT_EQ(std::count(ev.begin(), ev.end(), std::string("complete 8")), 1);
    const std::string log = capture().logText();
    expectInOrder(log, { "Starting video stream...", "Video stream start failed: -7\n", "Stopping control stream...",
                         "Cleaning up input stream...done\n", "Cleaning up video stream...done\n",
                         "Cleaning up control stream...done\n", "Cleaning up audio stream...done\n",
                         "Cleaning up platform...done\n" });
    EXPECT_EQ(log.find("Stopping video stream..."), std::string::npos);
    EXPECT_EQ(log.find("Stopping audio stream..."), std::string::npos);
    // A second stop after the failed start has nothing left to do.
    capture().reset();
    SkStopConnection();
    EXPECT_EQ(capture().logText(), "");
}

// Rejected configurations: -1 with the message, before any stage starts.
TEST(StreamConnection, RejectedConfigurations)
{
    struct Case
    {
        const char* name;
        int packetSize, audioConfiguration, codecModes, drCapabilities;
        bool submitSlot;
        const char* message;
    } cases[] = {
        { "packet size below 16", 15, AUDIO_CONFIG_STEREO, 1, 0, true, "Invalid packet size specified\n" },
        { "negative packet size", -1024, AUDIO_CONFIG_STEREO, 1, 0, true, "Invalid packet size specified\n" },
        { "audio tag", 1024, 0x000302CB, 1, 0, true, "Invalid audio configuration specified\n" },
        { "nine channels", 1024, MAKE_AUDIO_CONFIGURATION(9, 0x3), 1, 0, true, "Invalid audio configuration specified\n" },
        { "no codec modes", 1024, AUDIO_CONFIG_STEREO, 0, 0, true,
          "serverCodecModeSupport field in SERVER_INFORMATION must be set!\n" },
        { "pull with submit", 1024, AUDIO_CONFIG_STEREO, 1, CAPABILITY_PULL_RENDERER, true,
          "CAPABILITY_PULL_RENDERER cannot be set with a submitDecodeUnit callback\n" },
        { "pull with direct submit", 1024, AUDIO_CONFIG_STEREO, 1, CAPABILITY_PULL_RENDERER | CAPABILITY_DIRECT_SUBMIT,
          false, "CAPABILITY_PULL_RENDERER and CAPABILITY_DIRECT_SUBMIT cannot be set together\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capture().reset();
        STREAM_CONFIGURATION config;
        SkInitializeStreamConfiguration(&config);
        config.width = 1280;
        config.height = 720;
        config.packetSize = c.packetSize;
        config.audioConfiguration = c.audioConfiguration;
        config.supportedVideoFormats = VIDEO_FORMAT_H264_8BIT_420;
        SERVER_INFORMATION server;
        SkInitializeServerInformation(&server);
        server.address = "127.0.0.1";
        server.serverInfoAppVersion = "7.1.431.-1";
        server.serverCodecModeSupport = c.codecModes;
        CONNECTION_LISTENER_CALLBACKS cl = listenerCallbacks();
        DECODER_RENDERER_CALLBACKS dr = decoderCallbacks(c.drCapabilities);
        if (!c.submitSlot) dr.submitDecodeUnit = nullptr;
        EXPECT_EQ(SkStartConnection(&server, &config, &cl, &dr, nullptr, nullptr, 0, nullptr, 0), -1);
        EXPECT_NE(capture().logText().find(c.message), std::string::npos) << capture().logText();
        EXPECT_EQ(capture().logText().find("Initializing platform..."), std::string::npos);
        EXPECT_TRUE(events().empty());
    }
}

TEST(StreamConnection, AdjustmentsReachTheHost)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    capture().keepUnits = 0;
    ClientOptions o;
    o.height = 1081;        // odd: rounded down
    o.packetSize = 1400;    // rounded down to a multiple of 16
    ASSERT_EQ(startClient(host, o), 0) << capture().logText();
    SkStopConnection();
    const QJsonObject announce = host.stop().value("announce").toObject();
    EXPECT_EQ(announce.value("height").toInt(), 1080);
    EXPECT_EQ(announce.value("packetSize").toInt(), 1392);
    EXPECT_NE(capture().logText().find("Encoder height must not be odd. Rounding 1081 to 1080\n"), std::string::npos);
}

// The port comes from the session URL when it parses; otherwise 48010. The refused connect on
// that port is retried until the start is interrupted.
TEST(StreamConnection, RtspPortFromSessionUrlAndInterruptedStart)
{
    const char* urls[] = { "rtsp://127.0.0.1", "rtsp://127.0.0.1:0", "rtsp://127.0.0.1:70000" };
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        capture().reset();
        HostProcess unused;
        ClientOptions o;
        o.appVersion = "7.1.431.-1";
        o.sessionUrl = url;
        std::thread interrupter([] {
            waitFor([] { return capture().logText().find("Starting RTSP handshake...") != std::string::npos; }, TestDeadline::ms());
            usleep(300 * 1000);
            SkInterruptConnection();
        });
        const uint64_t started = SkGetMillis();
        EXPECT_NE(startClient(unused, o), 0);
        interrupter.join();
        EXPECT_LT(SkGetMillis() - started, 5000u);
        EXPECT_NE(capture().logText().find("RTSP port: 48010 (RTSP URL parsing failed)\n"), std::string::npos);
        const std::vector<std::string> ev = events();
        ASSERT_FALSE(ev.empty());
        EXPECT_EQ(ev.back().rfind("failed 4 ", 0), 0u) << ev.back();
    }
}

namespace {
std::atomic<int> s_FirstLogCalls { 0 };
std::atomic<int> s_SecondLogCalls { 0 };
void firstLog(const char*, ...) { s_FirstLogCalls++; }
void secondLog(const char*, ...) { s_SecondLogCalls++; }
}

// A new connection's log replaces the previous one before its first message, and a stopped
// connection's log is never called again.
TEST(StreamConnection, LogCallbackHandOver)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    capture().keepUnits = 0;

    ClientOptions options;
    options.codecModes = SERVER_CODEC_MODE_H264_8BIT_420;

    CONNECTION_LISTENER_CALLBACKS first = listenerCallbacks();
    first.logMessage = firstLog;
    ASSERT_EQ(startClient(host, options, &first, nullptr, nullptr), 0);
    SkStopConnection();
    host.stop();
    const int firstCalls = s_FirstLogCalls;
    EXPECT_GT(firstCalls, 10);

    // Rejected at once: the message goes to the new log.
    CONNECTION_LISTENER_CALLBACKS second = listenerCallbacks();
    second.logMessage = secondLog;
    options.codecModes = 0;
    EXPECT_EQ(startClient(host, options, &second, nullptr, nullptr), -1);
    EXPECT_EQ(s_SecondLogCalls, 1);
    EXPECT_EQ(s_FirstLogCalls, firstCalls);
    // A stop with no connection says nothing to anybody.
    SkStopConnection();
    EXPECT_EQ(s_SecondLogCalls, 1);
}

namespace {
std::atomic<int> s_NoticeCalls { 0 };
std::atomic<int> s_NoticeCode { 1 };
std::string s_NoticeThread;
void noticeCallback(int code)
{
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof(name));
    s_NoticeThread = name;
    s_NoticeCode = code;
    s_NoticeCalls++;
}
}

// The host ends the stream: one notice, on its own thread, and the stop may follow from there.
TEST(StreamConnection, HostTerminationNoticeOnceOnItsOwnThread)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    capture().keepUnits = 0;
    ClientOptions o;
    ASSERT_EQ(startClient(host, o), 0);
    // Let a frame arrive so the end counts as graceful.
    ASSERT_TRUE(waitFor([&] { return capture().logText().find("Received first video packet") != std::string::npos; }, TestDeadline::ms()));
    usleep(300 * 1000);
    host.command(R"({"action":"terminate","reason":2147680291})");
    ASSERT_TRUE(waitFor([] { return capture().terminations > 0; }, TestDeadline::ms())) << capture().logText();
    usleep(500 * 1000);
    EXPECT_EQ(capture().terminations, 1);
    EXPECT_EQ(capture().terminationCode, TERMINATION_GRACEFUL);
    SkStopConnection();
    host.stop();
    EXPECT_EQ(capture().terminations, 1);

    // The thread name, with a callback that records it.
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    capture().keepUnits = 0;
    ClientOptions options;
    options.codecModes = SERVER_CODEC_MODE_H264_8BIT_420;
    CONNECTION_LISTENER_CALLBACKS cl = listenerCallbacks();
    cl.connectionTerminated = noticeCallback;
    ASSERT_EQ(startClient(host, options, &cl, nullptr, nullptr), 0);
    usleep(300 * 1000);
    host.command(R"({"action":"terminate","reason":2148438786})");
    ASSERT_TRUE(waitFor([] { return s_NoticeCalls > 0; }, TestDeadline::ms()));
    EXPECT_EQ(s_NoticeThread, "AsyncTerm");
    EXPECT_EQ(s_NoticeCode, TERMINATION_HOST_START_FAILURE);
    SkStopConnection();
    host.stop();
    EXPECT_EQ(s_NoticeCalls, 1);
}

// Auto-detection on loopback: not a private network, so the stream counts as remote and the
// packet size is capped for IPv4. (The test host's control peer has no IPv6.)
TEST(StreamConnection, RemoteAutoDetectionOnLoopback)
{
    struct Case
    {
        const char* address;
        int packetSize;
        const char* log;
    } cases[] = {
        { "127.0.0.1", 1024, "Packet size capped at 1024 bytes for remote IPv4 streaming\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        HostProcess host;
        ASSERT_TRUE(host.start("sunshine", { "--address", c.address }));
        capture().reset();
        ClientOptions o;
        o.address = c.address;
        o.packetSize = 1392;
        o.streaming = STREAMING_AUTO_DETECT;
        ASSERT_EQ(startClient(host, o), 0) << capture().logText();
        EXPECT_TRUE(waitFor([] { return unitCount() >= 5; }, TestDeadline::ms())) << capture().logText();
        SkStopConnection();
        const QJsonObject announce = host.stop().value("announce").toObject();
        EXPECT_EQ(announce.value("packetSize").toInt(), c.packetSize);
        EXPECT_EQ(announce.value("attributes").toObject().value("x-nv-vqos[0].qosTrafficType").toString(), "0");
        EXPECT_NE(capture().logText().find(c.log), std::string::npos);
    }
}

// Failures reported by several threads at once still give exactly one notice.
TEST(StreamConnection, ConcurrentFailuresGiveOneNotice)
{
    for (int round = 0; round < 3; round++) {
        SCOPED_TRACE(round);
        HostProcess host;
        ASSERT_TRUE(host.start("sunshine"));
        capture().reset();
        capture().keepUnits = 0;
        ASSERT_EQ(startClient(host, ClientOptions()), 0) << capture().logText();
        // The core's own forwarder, as every stream module calls it.
        const ConnListenerConnectionTerminated report = ListenerCallbacks.connectionTerminated;
        std::atomic<bool> go { false };
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; i++) {
            threads.emplace_back([&, i] {
                while (!go) {
                }
                report(-(i + 1));
            });
        }
        go = true;
        for (std::thread& t : threads) t.join();
        ASSERT_TRUE(waitFor([] { return capture().terminations > 0; }, TestDeadline::ms()));
        usleep(200 * 1000);
        EXPECT_EQ(capture().terminations, 1);
        EXPECT_LT(capture().terminationCode, 0);
        EXPECT_GE(capture().terminationCode, -8);
        SkStopConnection();
        host.stop();
        EXPECT_EQ(capture().terminations, 1);
    }
}

// The port of the session URL is read strictly: a host in brackets keeps its colons, and text
// after the port is no port. Rejected at once afterwards (packet size), so nothing is dialled.
TEST(StreamConnection, RtspPortOfTheSessionUrl)
{
    const struct {
        const char* url;
        const char* log;
    } cases[] = {
        { "rtsp://[fe80::1]", "RTSP port: 48010 (RTSP URL parsing failed)\n" },
        { "rtspenc://[fe80::1]:48011", "RTSP port: 48011\n" },
        { "rtsp://127.0.0.1:5000/", "RTSP port: 5000\n" },
        { "rtsp://127.0.0.1:5000x", "RTSP port: 48010 (RTSP URL parsing failed)\n" },
        { "rtsp://127.0.0.1:", "RTSP port: 48010 (RTSP URL parsing failed)\n" },
        { "rtsp://127.0.0.1:+5000", "RTSP port: 48010 (RTSP URL parsing failed)\n" },
        { "rtsp://127.0.0.1:99999999999", "RTSP port: 48010 (RTSP URL parsing failed)\n" },
        { "rtsp://host/path:48012", "RTSP port: 48010 (RTSP URL parsing failed)\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        capture().reset();
        HostProcess unused;
        ClientOptions o;
        o.appVersion = "7.1.431.-1";
        o.sessionUrl = c.url;
        o.packetSize = 15;
        EXPECT_EQ(startClient(unused, o), -1);
        EXPECT_NE(capture().logText().find(c.log), std::string::npos) << capture().logText();
    }
}

// An interrupt that comes before the start is kept: the start gives up at its first wait and
// the host hears no request. The stop clears it, so the next start and later probes run.
TEST(StreamConnection, EarlyInterruptIsKeptAndTheStopClearsIt)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    capture().keepUnits = 0;
    SkInterruptConnection();
    EXPECT_EQ(startClient(host, ClientOptions()), -1);
    const std::vector<std::string> ev = events();
    ASSERT_FALSE(ev.empty());
    EXPECT_EQ(ev.back(), "failed 4 -1");
    EXPECT_FALSE(isConnectionInterrupted());

    capture().reset();
    ASSERT_EQ(startClient(host, ClientOptions()), 0) << capture().logText();
    SkStopConnection();
    EXPECT_FALSE(isConnectionInterrupted());
    host.stop();
    EXPECT_EQ(capture().terminations, 0);
}

namespace {
// A stack no address space holds: every thread created meanwhile fails to start.
void setThreadsUncreatable(bool uncreatable)
{
    static pthread_attr_t s_Default;
    static bool s_Saved = false;
    if (!s_Saved) {
        pthread_getattr_default_np(&s_Default);
        s_Saved = true;
    }
    if (!uncreatable) {
        pthread_setattr_default_np(&s_Default);
        return;
    }
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, size_t(1) << 47);
    pthread_setattr_default_np(&attr);
    pthread_attr_destroy(&attr);
}

std::atomic<bool> s_StopFromCallbackDone { false };
std::string s_StopFromCallbackThread;
void stopFromTerminationCallback(int)
{
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof(name));
    s_StopFromCallbackThread = name;
    setThreadsUncreatable(false);
    SkStopConnection();
    s_StopFromCallbackDone = true;
}

void failThreadsOnHostTermination(const char* format, ...)
{
    // Runs on the control receive thread just before the notice is due.
    if (strstr(format, "Server notified termination reason") != nullptr) {
        setThreadsUncreatable(true);
    }
}
} // namespace

// The notice's thread exists before the notice is due: even when no thread can be created at
// that moment, the callback runs on "AsyncTerm" and may stop the connection from there.
TEST(StreamConnection, StopFromTheTerminationCallbackWhenThreadsCannotBeCreated)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    capture().keepUnits = 0;
    CONNECTION_LISTENER_CALLBACKS cl = listenerCallbacks();
    cl.connectionTerminated = stopFromTerminationCallback;
    cl.logMessage = failThreadsOnHostTermination;
    ClientOptions options;
    options.codecModes = SERVER_CODEC_MODE_H264_8BIT_420;
    ASSERT_EQ(startClient(host, options, &cl, nullptr, nullptr), 0);
    host.command(R"({"action":"terminate","reason":2147680291})");
    EXPECT_TRUE(waitFor([] { return s_StopFromCallbackDone.load(); }, TestDeadline::ms()));
    setThreadsUncreatable(false);
    EXPECT_EQ(s_StopFromCallbackThread, "AsyncTerm");
    host.stop();

    // Without a thread for the notice the start does not begin.
    capture().reset();
    setThreadsUncreatable(true);
    HostProcess unused;
    EXPECT_EQ(startClient(unused, ClientOptions()), -1);
    setThreadsUncreatable(false);
    EXPECT_NE(capture().logText().find("Failed to create termination thread: "), std::string::npos)
        << capture().logText();
    EXPECT_TRUE(events().empty());
}

// A reply shaped like a request has no status: the handshake refuses it instead of reading one
// out of the request's fields.
TEST(StreamConnection, RequestShapedRtspReplyIsRefused)
{
    const char* replies[] = {
        "OPTIONS rtsp://127.0.0.1 RTSP/1.0\r\nCSeq: 1\r\n\r\n",
        "ANNOUNCE streamid=video RTSP/1.0\r\nCSeq: 1\r\nContent-length: 4\r\n\r\nbody",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        uint16_t port = 0;
        int listener = listenOnLoopback(&port);
        ASSERT_GE(listener, 0);
        std::thread peer([&] {
            int c = accept(listener, nullptr, nullptr);
            if (c < 0) return;
            char request[4096];
            recv(c, request, sizeof(request), 0);
            send(c, reply, strlen(reply), MSG_NOSIGNAL);
            close(c);
        });

        capture().reset();
        HostProcess none;
        ClientOptions o;
        o.appVersion = "7.1.431.-1";
        o.sessionUrl = "rtsp://127.0.0.1:" + std::to_string(port);
        EXPECT_EQ(startClient(none, o), -1);
        peer.join();
        close(listener);
        const std::vector<std::string> ev = events();
        ASSERT_FALSE(ev.empty());
        EXPECT_EQ(ev.back(), "failed 4 -1");
        EXPECT_NE(capture().logText().find("Failed to parse RTSP response\n"), std::string::npos)
            << capture().logText();
    }
}

// The host's reason is reported before its peer is dropped: a failure reported by any thread
// once the peer is gone cannot replace a graceful end.
TEST(StreamConnection, HostReasonWinsOverFailuresAfterThePeerIsDropped)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    capture().keepUnits = 0;
    ASSERT_EQ(startClient(host, ClientOptions()), 0) << capture().logText();
    // A frame must have arrived for the end to count as graceful.
    ASSERT_TRUE(waitFor(
        [] { return capture().logText().find("Received first video packet") != std::string::npos; }, TestDeadline::ms()));
    ASSERT_TRUE(waitFor([] { return SkGetEstimatedRttInfo(nullptr, nullptr); }, TestDeadline::ms()));
    usleep(300 * 1000);

    const ConnListenerConnectionTerminated report = ListenerCallbacks.connectionTerminated;
    std::atomic<bool> reported { false };
    std::thread sender([&] {
        // A sender that fails as soon as the peer is gone, as the loss statistics would.
        while (SkGetEstimatedRttInfo(nullptr, nullptr)) {
            sched_yield();
        }
        report(-1);
        reported = true;
    });
    host.command(R"({"action":"terminate","reason":2147680291})");
    ASSERT_TRUE(waitFor([] { return capture().terminations > 0; }, TestDeadline::ms())) << capture().logText();
    ASSERT_TRUE(waitFor([&] { return reported.load(); }, TestDeadline::ms()));
    sender.join();
    EXPECT_EQ(capture().terminationCode, TERMINATION_GRACEFUL);
    SkStopConnection();
    host.stop();
    EXPECT_EQ(capture().terminations, 1);
}
