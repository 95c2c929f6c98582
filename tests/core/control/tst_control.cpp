// Control stream against the test host's control peer (Debian's libenet in another process):
// start-up per generation, pings and loss statistics, key-frame and invalidation requests, host
// messages and their collapsing, termination reasons, and the disconnect interceptor.
#include "deadline.h"
#include "streamhostfixture.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <thread>

using namespace coretest;

namespace {

// One host generation and what it should be seen doing. Both flags are true for sunshine and gfe
// and false for gfe-legacy and gfe6.
struct ControlCase
{
    const char* profile;
    const char* startA;   // hex payload of start A
    const char* startB;
    bool periodicPing;    // pings instead of loss statistics
    bool idrMessage;      // the generation has a key-frame request message
};

// Gives each test a fresh host process. The streams are not started in SetUp, so a test can change
// core state or queue events first.
class ControlStreamTest : public ::testing::TestWithParam<ControlCase>
{
protected:
    void SetUp() override
    {
        listenerLog().clear();
        // The host must be up before the state is prepared, because its control port is known only
        // after start().
        ASSERT_TRUE(m_Host.start(hostProfile(GetParam().profile)));
        prepareConnectionState(hostProfile(GetParam().profile), m_Host.controlPort());
    }
    void TearDown() override
    {
        // Without the flag, a test that failed before starting would stop streams that never ran.
        // The client stops first so that the host is still there to answer its disconnect.
        if (m_Started) stopStreams(false);
        m_Host.stop();
    }
    void startControl()
    {
        ASSERT_EQ(startStreams(false), 0);
        // Set only after a successful start, since startStreams has already cleaned up when it
        // fails.
        m_Started = true;
    }
    StreamHostProcess m_Host;
    bool m_Started = false;
};

// A missing section or key reads as 0, so a wait on an empty record simply goes on.
int64_t controlCount(const QJsonObject& record, const char* key)
{
    return record.value("control").toObject().value(key).toInteger();
}

} // namespace

// Runs a stream for at least a second, then checks the host's record: one connection, one message
// of each start type, the right kind of periodic message at a believable rate, and frame FEC
// status only for sunshine.
TEST_P(ControlStreamTest, StartsTheHostAndKeepsItInformed)
{
    const auto started = std::chrono::steady_clock::now();
    startControl();
    // Frame 77 should come back as lastGoodFrame in the loss statistics; hosts that get pings
    // instead are not checked for it.
    connectionReceivedCompleteFrame(77);
    // The video queue's FEC result of a damaged frame, fields in network byte order.
    SS_FRAME_FEC_STATUS fec {};
    fec.frameIndex = htonl(4321);
    fec.highestReceivedSequenceNumber = htons(700);
    fec.totalDataPackets = htons(12);
    fec.receivedParityPackets = htons(3);
    fec.fecPercentage = 20;
    fec.multiFecBlockCount = 2;
    connectionSendFrameFecStatus(&fec);
    // A second of traffic at least, and the least of it a second brings; a loaded machine may need
    // longer, so the rates are checked against the time that passed.
    const bool sunshine = GetParam().profile == std::string("sunshine");
    // Three pings or six loss reports can be there after about 300 ms, so the separate clock
    // condition is what makes the run last a full second. The 30 seconds are only a ceiling for a
    // slow machine.
    QJsonObject r = m_Host.waitForRecord([&](const QJsonObject& r) {
        const bool periodic = GetParam().periodicPing ? controlCount(r, "pings") >= 3
                                                      : controlCount(r, "lossStats") >= 6 && controlCount(r, "lastGoodFrame") == 77;
        return periodic && (!sunshine || !r.value("control").toObject().value("fecStatus").toArray().isEmpty()) &&
               std::chrono::steady_clock::now() - started >= std::chrono::seconds(1);
    }, 30000);
    // Measured from before the start until after the record was read, so it covers at least the
    // time in which messages were sent, and the upper limits below cannot be too tight.
    const int64_t elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();

    // Only Sunshine takes frame FEC status, and only with periodic pings.
    const QJsonArray fecStatus = r.value("control").toObject().value("fecStatus").toArray();
    if (sunshine) {
        ASSERT_EQ(fecStatus.size(), 1);
        const QJsonObject f = fecStatus[0].toObject();
        EXPECT_EQ(f.value("frameIndex").toInt(), 4321);
        EXPECT_EQ(f.value("highestReceivedSequenceNumber").toInt(), 700);
        EXPECT_EQ(f.value("totalDataPackets").toInt(), 12);
        EXPECT_EQ(f.value("receivedParityPackets").toInt(), 3);
        EXPECT_EQ(f.value("fecPercentage").toInt(), 20);
        EXPECT_EQ(f.value("multiFecBlockCount").toInt(), 2);
        EXPECT_EQ(f.value("channel").toInt(), 0);
    }
    else {
        EXPECT_EQ(fecStatus.size(), 0);
    }

    const QJsonArray connections = r.value("control").toObject().value("connections").toArray();
    // Must be fatal, because the next lines index the first element.
    ASSERT_EQ(connections.size(), 1);
    EXPECT_TRUE(connections[0].toObject().value("accepted").toBool());
    EXPECT_EQ(connections[0].toObject().value("channels").toInt(), 48);

    const QJsonArray startA = controlMessages(r, "startA");
    const QJsonArray startB = controlMessages(r, "startB");
    ASSERT_EQ(startA.size(), 1);
    ASSERT_EQ(startB.size(), 1);
    EXPECT_EQ(startA[0].toObject().value("payload").toString(), GetParam().startA);
    EXPECT_EQ(startB[0].toObject().value("payload").toString(), GetParam().startB);
    EXPECT_EQ(r.value("errors").toArray().size(), 0) << QJsonDocument(r.value("errors").toArray()).toJson().constData();

    // Pings every 100 ms or loss statistics every 50 ms, never both, and never more often.
    if (GetParam().periodicPing) {
        EXPECT_GE(controlCount(r, "pings"), 3);
        // The extra 2 allows for messages at the edges of the interval: after 1000 ms up to 1000 /
        // 100 + 2 = 12 pings pass, or 1000 / 50 + 2 = 22 loss reports below.
        EXPECT_LE(controlCount(r, "pings"), elapsedMs / 100 + 2);
        EXPECT_EQ(controlCount(r, "lossStats"), 0);
    }
    else {
        EXPECT_GE(controlCount(r, "lossStats"), 6);
        EXPECT_LE(controlCount(r, "lossStats"), elapsedMs / 50 + 2);
        EXPECT_EQ(controlCount(r, "pings"), 0);
        EXPECT_EQ(controlCount(r, "lastGoodFrame"), 77);
    }

    uint32_t rtt = 0, variance = 0;
    // Either output may be null, so each is asked for on its own. The values are not checked,
    // since they depend on the machine's timing.
    EXPECT_TRUE(SkGetEstimatedRttInfo(&rtt, nullptr));
    EXPECT_TRUE(SkGetEstimatedRttInfo(nullptr, &variance));
}

TEST_P(ControlStreamTest, KeyFrameRequestReachesTheHost)
{
    startControl();
    // The fallback range reaches 32 frames back from the last one seen. From frame 20 that would
    // fall below zero, so the expected range starts at 0 and ends at 20.
    connectionSawFrame(20);
    SkRequestIdrFrame();
    // The log line shows that the client sent the request; the record polled below shows that the
    // host received it.
    ASSERT_TRUE(listenerLog().waitForLog("IDR frame request sent\n", TestDeadline::ms()));
    if (GetParam().idrMessage) {
        QJsonObject r = m_Host.waitForRecord([](const QJsonObject& r) { return controlCount(r, "idrRequests") >= 1; });
        EXPECT_EQ(controlCount(r, "idrRequests"), 1);
        EXPECT_EQ(controlCount(r, "rfiRequests"), 0);
    }
    else {
        // Without the message, invalidating the recent frames asks for a key frame.
        QJsonObject r = m_Host.waitForRecord([](const QJsonObject& r) { return controlCount(r, "rfiRequests") >= 1; });
        const QJsonArray rfi = controlMessages(r, "invalidateRefFrames");
        ASSERT_EQ(rfi.size(), 1);
        EXPECT_EQ(rfi[0].toObject().value("startFrame").toInteger(), 0);
        EXPECT_EQ(rfi[0].toObject().value("endFrame").toInteger(), 20);
        EXPECT_EQ(rfi[0].toObject().value("channel").toInt(), 0) << "GeForce Experience gets everything on channel 0";
    }
}

// prepareConnectionState leaves reference frame invalidation off, so a reported loss has to be
// answered with a key-frame request, in whichever form the generation has.
TEST_P(ControlStreamTest, LossWithoutInvalidationAsksForAKeyFrame)
{
    startControl();
    connectionSawFrame(300);
    connectionDetectedFrameLoss(290, 295);
    ASSERT_TRUE(listenerLog().waitForLog("IDR frame request sent\n", TestDeadline::ms()));
    // Gives a second, unwanted request time to arrive; polling for the first one would stop too
    // early to notice it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QJsonObject r = m_Host.record();
    if (GetParam().idrMessage) {
        EXPECT_EQ(controlCount(r, "idrRequests"), 1);
        EXPECT_EQ(controlCount(r, "rfiRequests"), 0);
    }
    else {
        // The key-frame fallback is an invalidation of the last 32 frames, not of the lost range.
        const QJsonArray rfi = controlMessages(r, "invalidateRefFrames");
        ASSERT_EQ(rfi.size(), 1);
        // The last frame seen is 300, and 300 - 32 = 268. The lost range 290 to 295 plays no part.
        EXPECT_EQ(rfi[0].toObject().value("startFrame").toInteger(), 268);
        EXPECT_EQ(rfi[0].toObject().value("endFrame").toInteger(), 300);
    }
}

TEST_P(ControlStreamTest, QueuedLossRangesMergeIntoOneInvalidation)
{
    // Both the connection flag and the renderer's H.264 capability are set here, to go with the
    // H.264 format that prepareConnectionState negotiates.
    ReferenceFrameInvalidationSupported = true;
    VideoCallbacks.capabilities = CAPABILITY_RFI_H264;
    // Does the steps of startStreams by hand, because the losses must be queued between
    // initialising and starting.
    initializeControlStream();
    // Queued before the invalidation thread runs.
    connectionDetectedFrameLoss(100, 101);
    // The single request spans from the lowest start to the highest end, 100 to 111, so it also
    // takes in frames 102 to 104 and 107 to 109, which were not reported lost.
    connectionDetectedFrameLoss(105, 106);
    connectionDetectedFrameLoss(110, 111);
    ASSERT_EQ(startControlStream(), 0);
    m_Started = true;
    ASSERT_TRUE(listenerLog().waitForLog("Invalidate reference frame request sent (100 to 111)\n", TestDeadline::ms()));
    QJsonObject r = m_Host.waitForRecord([](const QJsonObject& r) { return controlCount(r, "rfiRequests") >= 1; });
    // Reads the record again after a pause, so that a second request sent for one of the later
    // ranges would be counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    r = m_Host.record();
    const QJsonArray rfi = controlMessages(r, "invalidateRefFrames");
    ASSERT_EQ(rfi.size(), 1);
    EXPECT_EQ(rfi[0].toObject().value("startFrame").toInteger(), 100);
    EXPECT_EQ(rfi[0].toObject().value("endFrame").toInteger(), 111);
    EXPECT_EQ(controlCount(r, "idrRequests"), 0);
    // VideoCallbacks is global and prepareConnectionState does not reset this field, so a value
    // left here would change how later tests answer a loss.
    VideoCallbacks.capabilities = 0;
}

// A disconnect without a termination message must end the stream with code -1. TearDown stops the
// host a second time, which does nothing because the process is already gone.
TEST_P(ControlStreamTest, HostThatVanishesEndsTheStream)
{
    startControl();
    // The host drops the peer at once (an unreliable disconnect, which nothing holds back).
    m_Host.stop();
    ASSERT_TRUE(listenerLog().waitForTermination(4000));
    EXPECT_EQ(listenerLog().terminationCode, -1);
    EXPECT_TRUE(listenerLog().logContains("Control stream received unexpected disconnect event\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Generations, ControlStreamTest,
    ::testing::Values(ControlCase { "sunshine", "0000", "00", true, true }, ControlCase { "gfe", "0000", "00", true, true },
                      ControlCase { "gfe-legacy", "0000", "00", false, false },
                      ControlCase { "gfe6", "0000", "00", false, false }),
    [](const ::testing::TestParamInfo<ControlCase>& info) {
        // Test names may hold only letters, digits and underscores, so "gfe-legacy" becomes
        // "gfe_legacy".
        std::string n = info.param.profile;
        for (char& c : n) {
            if (c == '-') c = '_';
        }
        return n;
    });

/* ---- Host messages. ---- */

class HostMessageTest : public ::testing::Test
{
protected:
    // Takes the place of SetUp because each test picks its own profile; it must be the first call
    // in the test body.
    void start(const char* profile)
    {
        listenerLog().clear();
        ASSERT_TRUE(m_Host.start(hostProfile(profile)));
        prepareConnectionState(hostProfile(profile), m_Host.controlPort());
        ASSERT_EQ(startStreams(false), 0);
        m_Started = true;
    }
    void TearDown() override
    {
        if (m_Started) stopStreams(false);
        m_Host.stop();
    }
    bool send(const QJsonObject& c) { return m_Host.command(c); }
    StreamHostProcess m_Host;
    bool m_Started = false;
};

// Blocks the callback thread inside its first rumble, lets the host send twelve more messages,
// then releases it. Of the thirteen messages eight callbacks should remain, because consecutive
// ones of the same kind for the same controller keep only the newest, while motion requests are
// all delivered.
TEST_F(HostMessageTest, RunsOfRumbleLightAndHdrCollapseToTheNewest)
{
    start("sunshine");
    // Hold the callback thread in the first rumble so that what follows piles up in its queue.
    std::mutex gateLock;
    std::condition_variable gate;
    // Both flags are guarded by gateLock: the hook sets entered, and the test sets open.
    bool open = false, entered = false;
    // onRumble is read on the callback thread, so it is set under the log's lock. The lock is
    // released before the first rumble is sent, since rumble() needs it to copy the hook.
    std::unique_lock<std::mutex> hookLock(listenerLog().lock);
    listenerLog().onRumble = [&] {
        std::unique_lock<std::mutex> g(gateLock);
        // Only the first rumble waits; later ones pass straight through.
        if (entered) return;
        entered = true;
        gate.notify_all();
        // Waiting releases gateLock, which lets the test thread take it to set open.
        gate.wait(g, [&] { return open; });
    };
    hookLock.unlock();
    ASSERT_TRUE(send({ { "action", "rumble" }, { "controller", 0 }, { "low", 1 }, { "high", 1 } }));
    {
        std::unique_lock<std::mutex> g(gateLock);
        // The steps may be sent only once the callback thread is held. Before that, messages could
        // be delivered one by one and there would be nothing to collapse.
        ASSERT_TRUE(gate.wait_for(g, TestDeadline::duration(), [&] { return entered; }));
    }
    // Controller 0 goes from 2 to 3 and keeps only 3, while the rumble for controller 1 has
    // another target and stays. The three HDR changes shrink to the last one, so the "off" in
    // between is not reported.
    const QJsonObject steps[] = {
        { { "action", "rumble" }, { "controller", 0 }, { "low", 2 }, { "high", 2 } },
        { { "action", "rumble" }, { "controller", 0 }, { "low", 3 }, { "high", 3 } },
        { { "action", "rumble" }, { "controller", 1 }, { "low", 4 }, { "high", 4 } },
        { { "action", "led" }, { "controller", 2 }, { "r", 1 }, { "g", 2 }, { "b", 3 } },
        { { "action", "led" }, { "controller", 2 }, { "r", 4 }, { "g", 5 }, { "b", 6 } },
        { { "action", "triggerRumble" }, { "controller", 3 }, { "left", 10 }, { "right", 11 } },
        { { "action", "triggerRumble" }, { "controller", 3 }, { "left", 12 }, { "right", 13 } },
        { { "action", "hdr" }, { "enabled", true }, { "metadata", QJsonArray { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 } } },
        { { "action", "hdr" }, { "enabled", false } },
        { { "action", "hdr" }, { "enabled", true }, { "metadata", QJsonArray { 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33 } } },
        { { "action", "motion" }, { "controller", 0 }, { "rateHz", 100 }, { "motionType", 1 } },
        { { "action", "motion" }, { "controller", 0 }, { "rateHz", 200 }, { "motionType", 1 } },
    };
    // The answer says that the host took the command, not that the client has handled the message,
    // hence the pause that follows.
    for (const QJsonObject& s : steps) ASSERT_TRUE(send(s));
    // The host sends them in order; the last one is there once the motion message was handled.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    {
        std::lock_guard<std::mutex> g(gateLock);
        open = true;
    }
    gate.notify_all();
    // Waits up to 3 seconds for the eight expected entries. The pause after the loop gives a
    // surplus ninth time to appear and fail the comparison.
    for (int i = 0; i < 300 && listenerLog().callbacksSnapshot().size() < 8; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<std::string> expected = {
        "rumble 0 1 1", "rumble 0 3 3", "rumble 1 4 4", "led 2 4 5 6", "triggers 3 12 13", "hdr 1",
        "motion 0 1 100", "motion 0 1 200",
    };
    EXPECT_EQ(listenerLog().callbacksSnapshot(), expected);

    SS_HDR_METADATA meta;
    // The values must come from the last HDR message, 21 to 33, and not from the first, 1 to 13.
    // The fields checked run from the first number to the last, so a shifted field would show.
    ASSERT_TRUE(SkGetHdrMetadata(&meta));
    EXPECT_EQ(meta.displayPrimaries[0].x, 21);
    EXPECT_EQ(meta.displayPrimaries[2].y, 26);
    EXPECT_EQ(meta.whitePoint.x, 27);
    EXPECT_EQ(meta.maxDisplayLuminance, 29);
    EXPECT_EQ(meta.maxFullFrameLuminance, 33);
    EXPECT_TRUE(SkGetCurrentHostDisplayHdrMode());
}

// Adaptive trigger effects arrive through a listener callback, while game device frames are queued
// and must be polled for. Both paths are checked, along with frames that must be refused.
TEST_F(HostMessageTest, AdaptiveTriggersAndGameDeviceFeedback)
{
    start("sunshine");
    ASSERT_TRUE(send({ { "action", "adaptiveTriggers" }, { "controller", 1 }, { "flags", 3 }, { "typeLeft", 4 },
                       { "typeRight", 5 }, { "left", "0102030405060708090a" }, { "right", "a1a2a3a4a5a6a7a8a9aa" } }));
    // A valid frame is queued; one with a zero generation, kind 13 or kind 0 is dropped.
    std::string frame(224, '0');
    // Works on hex text, where byte i takes up digits 2i and 2i + 1: byte 4 is digits 8 and 9. The
    // 224 digits make a frame of 112 bytes.
    auto setByte = [](std::string& f, int i, const char* v) { f.replace(size_t(2 * i), 2, v); };
    std::string good = frame;
    setByte(good, 0, "01");
    setByte(good, 1, "04");
    setByte(good, 2, "03");
    setByte(good, 4, "2a");
    std::string zeroGeneration = good;
    setByte(zeroGeneration, 4, "00");
    std::string badKind = good;
    setByte(badKind, 1, "0d");
    std::string noKind = good;
    setByte(noKind, 1, "00");
    // The good frame goes last, so a bad one that slipped into the queue would be polled first and
    // fail a check below: each differs from it in byte 1 or byte 4.
    for (const std::string& f : { zeroGeneration, badKind, noKind, good }) {
        ASSERT_TRUE(send({ { "action", "gameDevice" }, { "frame", QString::fromStdString(f) } }));
    }
    // Dropping the first two digits leaves 111 bytes, one too few, so this message must be refused
    // for its size although it is sent as is.
    ASSERT_TRUE(send({ { "action", "raw" }, { "type", 0x5550 }, { "payload", QString::fromStdString(good.substr(2)) } }));
    kvt_gd_frame out;
    int polled = 0;
    // Stops at the first non-zero result, or after about 3 seconds with polled still 0.
    for (int i = 0; i < 300 && polled == 0; i++) {
        polled = KvtPollGameDevice(&out);
        if (!polled) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(polled, 1);
    EXPECT_EQ(out.bytes[1], 4);
    EXPECT_EQ(out.bytes[2], 3);
    EXPECT_EQ(out.bytes[4], 0x2a);
    // Leaves time for the short frame sent after the good one to arrive before the queue is
    // checked to be empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(KvtPollGameDevice(&out), 0) << "only the one valid frame of 112 bytes is queued";
    const std::vector<std::string> expected = { "adaptive 1 3 4 5 0102030405060708090a a1a2a3a4a5a6a7a8a9aa" };
    EXPECT_EQ(listenerLog().callbacksSnapshot(), expected);
}

// The mode change must still reach the callback and the current mode on this host; only the
// metadata query has to report that there is none.
TEST_F(HostMessageTest, HdrMetadataStaysHiddenOnGeForceExperience)
{
    start("gfe");
    ASSERT_TRUE(send({ { "action", "hdr" }, { "enabled", true } }));
    for (int i = 0; i < 300 && listenerLog().callbacksSnapshot().empty(); i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(listenerLog().callbacksSnapshot(), std::vector<std::string> { "hdr 1" });
    EXPECT_TRUE(SkGetCurrentHostDisplayHdrMode());
    SS_HDR_METADATA meta;
    EXPECT_FALSE(SkGetHdrMetadata(&meta));
}

/* ---- Termination reasons. ---- */

struct TerminationCase
{
    const char* profile;
    // Reasons such as 0x80030023 do not fit a signed 32-bit integer, so the wider type keeps them
    // positive on their way into the JSON command.
    int64_t reason;
    // True sends a 32-bit reason, false a 16-bit one.
    bool wide;
    // Whether a frame was seen before the end, which separates a graceful end from one that came
    // too early.
    bool sawFrame;
    int expectedCode;
};

class TerminationTest : public ::testing::TestWithParam<TerminationCase>
{
};

// Has the host announce a reason and then checks the code passed to the listener, the logged
// reason, that the disconnect after it changes nothing, and that shutting down an ended stream is
// quick.
TEST_P(TerminationTest, ReasonMapsToItsCode)
{
    const TerminationCase& c = GetParam();
    listenerLog().clear();
    StreamHostProcess host;
    ASSERT_TRUE(host.start(hostProfile(c.profile)));
    prepareConnectionState(hostProfile(c.profile), host.controlPort());
    ASSERT_EQ(startStreams(false), 0);
    if (c.sawFrame) connectionSawFrame(1);
    ASSERT_TRUE(host.command({ { "action", "terminate" }, { "reason", qint64(c.reason) }, { "wide", c.wide } }));
    ASSERT_TRUE(listenerLog().waitForTermination(3000));
    EXPECT_EQ(listenerLog().terminationCode, c.expectedCode);
    char text[64];
    // The digits follow the width of the reason: 0x0100 is logged with four and 0x80030023 with
    // eight.
    snprintf(text, sizeof(text), c.wide ? "Server notified termination reason: 0x%08x\n" : "Server notified termination reason: 0x%04x\n",
             unsigned(c.reason));
    EXPECT_TRUE(listenerLog().logContains(text));
    // The reason is handled before the host's disconnect that follows it.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(listenerLog().terminationCode, c.expectedCode);
    EXPECT_FALSE(listenerLog().logContains("Control stream received unexpected disconnect event\n"));
    auto t0 = std::chrono::steady_clock::now();
    stopStreams(false);
    // The host has already ended the connection, so stopping must not hang on it.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2500));
    host.stop();
}

// The first two pairs repeat one reason with and without a frame seen, so only sawFrame decides
// between an early and a graceful end. The last two reasons have no code of their own and pass
// through unchanged; 0x80001234 becomes negative as an int.
INSTANTIATE_TEST_SUITE_P(
    Reasons, TerminationTest,
    ::testing::Values(TerminationCase { "gfe-legacy", 0x0100, false, false, TERMINATION_HOST_ENDED_EARLY },
                      TerminationCase { "gfe-legacy", 0x0100, false, true, TERMINATION_GRACEFUL },
                      TerminationCase { "sunshine", 0x80030023, true, false, TERMINATION_HOST_ENDED_EARLY },
                      TerminationCase { "sunshine", 0x80030023, true, true, TERMINATION_GRACEFUL },
                      TerminationCase { "sunshine", 0x800E9302, true, true, TERMINATION_HOST_START_FAILURE },
                      TerminationCase { "gfe", 0x800E9403, true, true, TERMINATION_HOST_ENCODER_FAILURE },
                      TerminationCase { "gfe", 0x80001234, true, true, int(0x80001234u) },
                      TerminationCase { "gfe6", 0x0042, false, true, 0x42 }));

// Calls the mapping directly with the reason, its width and whether a frame was seen. The codes
// are written as numbers here, so a changed constant would fail this test even though the cases
// above would still agree with it.
TEST(ControlTermination, MappingTable)
{
    EXPECT_EQ(controlTerminationCodeForReason(0x0100, false, false), -102);
    EXPECT_EQ(controlTerminationCodeForReason(0x0100, false, true), 0);
    EXPECT_EQ(controlTerminationCodeForReason(0x800E9403, true, true), -104);
    // The 16-bit graceful value read as a 32-bit reason is no graceful end.
    EXPECT_EQ(controlTerminationCodeForReason(0x0100, true, true), 0x0100);
    EXPECT_LT(controlTerminationCodeForReason(0x80000001, true, true), 0);
}

/* ---- Transport edge cases against a scripted libenet host. ---- */

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a helper program that plays one scripted behaviour, chosen by mode, and prints its port on
// stdout. A constructor cannot report failure, so port() stays 0 when something goes wrong and
// tests must check it first.
class ScriptPeer
{
public:
    explicit ScriptPeer(const char* mode)
    {
        // Set before the early return below, because the destructor tests it and the member has no
        // initial value of its own.
        m_Out = nullptr;
        int out[2];
        if (pipe(out) != 0) return;
        const std::string binary = std::string(getenv("CORVANTIS_BINARY_DIR")) + "/tests/core/control/enet_script_peer";
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            // The argument list is variadic, so the closing null has to be cast to a pointer.
            execl(binary.c_str(), binary.c_str(), mode, (char*)nullptr);
            _exit(127);
        }
        // With the parent's copy of the write end closed, the reads in received() end when the
        // helper exits.
        close(out[1]);
        m_Out = fdopen(out[0], "r");
        unsigned port = 0;
        // Reads only the digits, so the line break after the port is still unread. received()
        // meets it as a first line without two fields and skips it.
        if (m_Out && fscanf(m_Out, "%u", &port) == 1) m_Port = uint16_t(port);
    }
    // The helper is told to end and then reaped, so no process outlives the test. fclose also
    // closes the pipe descriptor that fdopen took over.
    ~ScriptPeer()
    {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_Out) fclose(m_Out);
    }
    uint16_t port() const { return m_Port; }
    // What a "record" peer received: (channel, hex), read once the client has disconnected.
    std::vector<std::pair<int, std::string>> received()
    {
        std::vector<std::pair<int, std::string>> out;
        char line[8192];
        // Blocks until the helper prints "end" or closes its output, so the client has to be
        // stopped before this is called. A line such as "0 05030000" becomes the pair (0,
        // "05030000").
        while (m_Out && fgets(line, sizeof(line), m_Out)) {
            if (strncmp(line, "end", 3) == 0) break;
            int channel = 0;
            char text[8192];
            if (sscanf(line, "%d %8191s", &channel, text) == 2) out.emplace_back(channel, text);
        }
        return out;
    }

private:
    int m_Pid = -1;
    uint16_t m_Port = 0;
    FILE* m_Out;
};

} // namespace

// The host sends a rumble and then disconnects. The client notices the disconnect early but must
// hold it back until the message before it has been handled.
TEST(ControlTransport, DisconnectInterceptorLetsEarlierMessagesThrough)
{
    listenerLog().clear();
    ScriptPeer peer("disconnect");
    ASSERT_NE(peer.port(), 0);
    prepareConnectionState(hostProfile("gfe-legacy"), peer.port());
    ASSERT_EQ(startStreams(false), 0);
    ASSERT_TRUE(listenerLog().waitForLog("ENet disconnect event pending\n", TestDeadline::ms()));
    ASSERT_TRUE(listenerLog().waitForTermination(4000));
    EXPECT_EQ(listenerLog().terminationCode, -1);
    // Which of the two lines appears depends on timing: either the waiting period runs out or the
    // disconnect event itself is delivered. Both end the stream with -1.
    EXPECT_TRUE(listenerLog().logContains("Disconnect event timeout expired\n") ||
                listenerLog().logContains("Control stream received unexpected disconnect event\n"));
    // The message sent before the disconnect still reached its callback.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(listenerLog().callbacksSnapshot(), std::vector<std::string> { "rumble 0 16962 0" });
    stopStreams(false);
}

// Checks that traffic from a host that no longer acknowledges anything cannot keep stopStreams
// waiting.
TEST(ControlTransport, GracefulDisconnectWaitsAtMostTwoSecondsWhileTheHostKeepsSending)
{
    listenerLog().clear();
    ScriptPeer peer("flood");
    ASSERT_NE(peer.port(), 0);
    prepareConnectionState(hostProfile("gfe-legacy"), peer.port());
    ASSERT_EQ(startStreams(false), 0);
    // Let the host turn deaf while it keeps sending; the client's data then stays unacknowledged.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // The clock starts after the pause, so only the shutdown is measured. The limit of 3.5 seconds
    // leaves 1.5 seconds of slack beyond the two-second wait.
    auto t0 = std::chrono::steady_clock::now();
    stopStreams(false);
    auto elapsed = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(elapsed, std::chrono::milliseconds(3500));
    // Shows that the shutdown really ran into the time limit; a quick acknowledgement would also
    // meet the limit above but prove nothing.
    EXPECT_TRUE(listenerLog().logContains("Timed out waiting for ENet peer to acknowledge disconnection\n"));
}

TEST(ControlSealing, NegotiatedControlEncryptionUsesTwelveByteIvs)
{
    listenerLog().clear();
    StreamHostProcess host;
    ASSERT_TRUE(host.start(hostProfile("sunshine")));
    // The handshake enabled control encryption: both ends switch to the sequence-number IVs.
    ASSERT_EQ(host.announce(HOST_ENCRYPTION_CONTROL), 200);
    prepareConnectionState(hostProfile("sunshine"), host.controlPort());
    // Has to follow prepareConnectionState, which clears the flags. The host learnt the same
    // setting from announce(), and both ends must agree or neither can open the other's packets.
    EncryptionFeaturesEnabled = HOST_ENCRYPTION_CONTROL;
    ASSERT_EQ(startStreams(true), 0);
    // Sends sealed data both ways: a key press from the client and, on the next line, a rumble
    // from the host.
    ASSERT_EQ(SkSendKeyboardEvent(0x41, KEYBOARD_ACTION_PRESS, 0), 0);
    ASSERT_TRUE(host.command({ { "action", "rumble" }, { "controller", 2 }, { "low", 7 }, { "high", 8 } }));
    QJsonObject r = host.waitForRecord([](const QJsonObject& r) { return inputEvents(r, "keyboard").size() >= 1; });
    for (int i = 0; i < 300 && listenerLog().callbacksSnapshot().empty(); i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(listenerLog().callbacksSnapshot(), std::vector<std::string> { "rumble 2 7 8" });
    EXPECT_EQ(r.value("announce").toObject().value("encryptionEnabled").toInt(), HOST_ENCRYPTION_CONTROL);
    // Zero means that the host could open every control packet it received.
    EXPECT_EQ(r.value("control").toObject().value("rejectedPackets").toInt(), 0);
    EXPECT_EQ(r.value("errors").toArray().size(), 0) << QJsonDocument(r.value("errors").toArray()).toJson().constData();
    // Sequence numbers start at 0 and rise by one per sealed message.
    const QJsonArray seqs = r.value("control").toObject().value("sealedSequence").toArray();
    ASSERT_GE(seqs.size(), 3);
    // A gap or a repeat breaks the match with the index. Since the IVs are made from these
    // numbers, two messages with the same number would share an IV.
    for (int i = 0; i < seqs.size(); i++) EXPECT_EQ(seqs[i].toObject().value("seq").toInt(), i);
    stopStreams(true);
    host.stop();
}

// Each broken packet must cause one log line and nothing else: no termination and no callback.
TEST(ControlTransport, MalformedSealedPacketsAreDroppedWithoutEndingTheStream)
{
    listenerLog().clear();
    ScriptPeer peer("malformed");
    ASSERT_NE(peer.port(), 0);
    prepareConnectionState(hostProfile("sunshine"), peer.port());
    ASSERT_EQ(startStreams(false), 0);
    const char* lines[] = {
        "Discarding runt control packet: 1 < 2\n",
        "Discarding unencrypted packet on encrypted control stream: 0002\n",
        "Discarding runt encrypted control packet: 6 < 8\n",
        "Length exceeds packet boundary (needed 104, got 30)\n",
        "Received runt packet (23). Unable to decrypt.\n",
        "Failed to decrypt control packet of size 40\n",
    };
    // Not fatal, so one run names every missing line. Each is looked for in the whole log, so
    // their order is not checked.
    for (const char* l : lines) EXPECT_TRUE(listenerLog().waitForLog(l, TestDeadline::ms())) << l;
    // A termination caused by the last packet could come after its log line, so it gets time to
    // show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(listenerLog().terminations, 0);
    EXPECT_TRUE(listenerLog().callbacksSnapshot().empty());
    stopStreams(false);
}

#include <openssl/evp.h>

// Records the raw messages a generation 5 client sends and compares them byte by byte. Control
// messages are in the clear; input messages are decrypted here with the key and IV from
// StreamConfig.
TEST(ControlTransport, GenerationFiveMessagesAndCbcInputOverReliableUdp)
{
    listenerLog().clear();
    ScriptPeer peer("record");
    ASSERT_NE(peer.port(), 0);
    // Written out here because hostProfiles() has no such entry; the scripted peer needs only the
    // version and the flags.
    HostProfile profile { "gen5", "5.0.0.0", 0, false };
    prepareConnectionState(profile, peer.port());
    ASSERT_EQ(startStreams(true), 0);
    connectionSawFrame(40);
    ASSERT_EQ(SkSendMouseMoveEvent(-1, 1), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_X1), 0);
    ASSERT_EQ(SkSendControllerEvent(GAMEPAD_BUTTON_START, 0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(SkSendUtf8TextEvent("\xc3\xa9", 2), 0);
    SkRequestIdrFrame();
    ASSERT_TRUE(listenerLog().waitForLog("IDR frame request sent\n", TestDeadline::ms()));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Disconnecting makes the helper finish its list, which received() waits for.
    stopStreams(true);
    const auto received = peer.received();

    std::vector<std::string> control;
    std::vector<std::string> inputs;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // One context serves all input messages, because each continues the cipher chain of the one
    // before. The IV applies only to the first, and the messages must be decrypted in the order
    // they arrived.
    EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, StreamConfig.remoteInputAesKey, StreamConfig.remoteInputAesIv);
    // With padding on, OpenSSL would hold back the last block of each call, and the end of every
    // message would be missing here.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int lossStats = 0;
    for (const auto& r : received) {
        const std::string type = r.second.substr(0, 4);
        // The number of loss reports depends on timing, so they are counted and kept out of the
        // exact comparison.
        if (type == "0102") {
            lossStats++;
            continue;
        }
        if (type != "0702") {
            control.push_back(r.second);
            continue;
        }
        // Input data: 4-byte big-endian length, then the CBC ciphertext chained over the stream.
        std::vector<uint8_t> bytes;
        // Starts at digit 4 to skip the two type bytes and turns each pair of digits into one
        // byte.
        for (size_t i = 4; i + 1 < r.second.size(); i += 2) bytes.push_back(uint8_t(std::stoi(r.second.substr(i, 2), nullptr, 16)));
        ASSERT_GE(bytes.size(), 4u);
        const size_t len = (size_t(bytes[0]) << 24) | (size_t(bytes[1]) << 16) | (size_t(bytes[2]) << 8) | bytes[3];
        ASSERT_EQ(len + 4, bytes.size());
        // The spare 16 bytes are there because decrypting may write up to one cipher block more
        // than it is given.
        std::vector<uint8_t> plain(len + 16);
        int outLen = 0;
        EVP_DecryptUpdate(ctx, plain.data(), &outLen, bytes.data() + 4, int(len));
        // The plaintext begins with its own length, which does not count those four bytes. For the
        // mouse move it is 8, so 12 bytes are kept and the 4 that fill up the 16-byte block are
        // dropped.
        const size_t size = (size_t(plain[0]) << 24) | (size_t(plain[1]) << 16) | (size_t(plain[2]) << 8) | plain[3];
        std::string text;
        char b[3];
        for (size_t i = 0; i < size + 4 && i < size_t(outLen); i++) {
            snprintf(b, sizeof(b), "%02x", plain[i]);
            text += b;
        }
        inputs.push_back(text);
    }
    EVP_CIPHER_CTX_free(ctx);

    // Generation 5 numbers, unsealed; the key-frame request is an invalidation of the last frames.
    ASSERT_GE(control.size(), 3u);
    EXPECT_EQ(control[0], "05030000");
    EXPECT_EQ(control[1], "070300");
    // Three 64-bit little-endian numbers follow the type: first frame 8, last frame 0x28 = 40, and
    // zero. The last frame seen was 40, and 40 - 32 = 8.
    EXPECT_EQ(control[2], "0103" "0800000000000000" "2800000000000000" "0000000000000000");
    EXPECT_GE(lossStats, 3);
    // In the order sent: mouse move, button press, controller state and text. The move of -1 and 1
    // appears as ffff and 0001, high byte first, and the text ends in the two UTF-8 bytes c3 a9;
    // its length of 6 counts them and the four bytes before them.
    const std::vector<std::string> expected = {
        "0000000807000000ffff0001",
        "000000050800000004",
        "0000001e0c0000001a000000010014001000" "0000" "0000000000000000" "9c00" "0000" "5500",
        "0000000617000000c3a9",
    };
    EXPECT_EQ(inputs, expected);
}
