// Input stream against the test host's input receiver: byte-exact packets per kind and host
// generation (decoded and decrypted on the host's side), channels, results, merging and
// coalescing.
#include "deadline.h"
#include "streamhostfixture.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <chrono>
#include <thread>

using namespace coretest;

namespace {

// Takes a count of packet bytes, not of digits: zeros(8) gives 16 characters.
std::string zeros(int bytes) { return std::string(size_t(bytes) * 2, '0'); }

// One input call with what each host kind answers and receives.
struct InputCase
{
    // Appended to a failed result check, so the failing row of the table can be told from the
    // others.
    const char* name;
    std::function<int()> send;
    // What send() must return on a Sunshine host; a call may return 0 and still put no packet on
    // the wire, as the zero scroll does.
    int sunshineResult;
    std::vector<std::string> sunshinePackets; // plaintext of each packet, hex
    // Runs parallel to sunshinePackets, one channel per packet, because the test indexes both
    // flattened lists with the same number. The other hosts need no such list: their packets are
    // all expected on channel 0.
    std::vector<int> sunshineChannels;
    int gfeResult;
    // Empty when the call is refused or has nothing to send; the test then does not wait for an
    // arrival.
    std::vector<std::string> gfePackets;
};

// The rows run from top to bottom over one connection, so their order matters: "move as position"
// starts from the point that "absolute mouse" left behind. Each packet opens with a big-endian
// count of the bytes after it. In "relative mouse", 00000008 covers the four bytes 07000000 and
// the two 16-bit deltas, fffe for -2 and 012c for 300. On Sunshine the gamepad rows use channel 16
// plus the gamepad's number, so gamepad 5 is on 21, and the motion row uses 32 plus it, so gamepad
// 3 is on 35.
std::vector<InputCase> inputCases()
{
    // The empty state of gamepad 2 with mask 5, both little-endian (0200, 0500). An arrival call
    // sends it on every host kind: after the arrival packet on Sunshine, and alone on GeForce
    // Experience.
    static const std::string multiArrival =
        "0000001e0c0000001a00020005001400" "0000" "0000" + zeros(8) + "9c00" "0000" "5500";
    // Static, so that the captureless lambda in the table can use it and it still exists when the
    // test calls that lambda after this function has returned.
    static const kvt_gd_frame gd = kvt_gd_make(KVT_GD_ARRIVE, 3, 0x11223344, 5);
    return {
        { "relative mouse", [] { return SkSendMouseMoveEvent(-2, 300); }, 0, { "0000000807000000fffe012c" }, { 3 }, 0,
          { "0000000807000000fffe012c" } },
        { "absolute mouse", [] { return SkSendMousePositionEvent(100, 200, 1920, 1080); }, 0,
          { "0000000e05000000006400c80000077f0437" }, { 3 }, 0, { "0000000e05000000006400c80000077f0437" } },
        // From the last absolute position as fractions: 10 + 1000 * 100 / 1919, -10 + 500 * 200 / 1079.
        { "move as position", [] { return SkSendMouseMoveAsMousePositionEvent(10, -10, 1000, 500); }, 0,
          { "0000000e05000000003e0052000003e701f3" }, { 3 }, 0, { "0000000e05000000003e0052000003e701f3" } },
        { "button press", [] { return SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_LEFT); }, 0,
          { "000000050800000001" }, { 3 }, 0, { "000000050800000001" } },
        { "button release", [] { return SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, MOUSE_BUTTON_RIGHT); }, 0,
          { "000000050900000003" }, { 3 }, 0, { "000000050900000003" } },
        // GeForce Experience: flags forced to 0, right Shift clears the Shift modifier.
        { "right shift", [] { return SkSendKeyboardEvent2(0xA1, KEYBOARD_ACTION_PRESS, KEY_MODIFIER_SHIFT, 1); }, 0,
          { "0000000a0300000001a100010000" }, { 2 }, 0, { "0000000a0300000000a100000000" } },
        { "key release", [] { return SkSendKeyboardEvent(0x41, KEYBOARD_ACTION_RELEASE, KEY_MODIFIER_CONTROL); }, 0,
          { "0000000a04000000004100020000" }, { 2 }, 0, { "0000000a04000000004100020000" } },
        { "text, one packet per code point", [] { return SkSendUtf8TextEvent("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 10); }, 0,
          { "000000051700000061", "0000000617000000c3a9", "0000000717000000e282ac", "0000000817000000f09f9880" },
          { 6, 6, 6, 6 }, 0,
          { "000000051700000061", "0000000617000000c3a9", "0000000717000000e282ac", "0000000817000000f09f9880" } },
        // Sunshine: 16 gamepads and the upper button bits; GeForce Experience: 4 gamepads, 4 mask bits.
        { "gamepad state",
          [] { return SkSendMultiControllerEvent(5, 0x21, GAMEPAD_BUTTON_A | GAMEPAD_BUTTON_PADDLE1, 0x10, 0x20, -1, 2, 3, -4); },
          0, { "0000001e0c0000001a000500210014000010" "1020" "ffff02000300fcff" "9c00" "0100" "5500" }, { 21 }, 0,
          { "0000001e0c0000001a000100010014000010" "1020" "ffff02000300fcff" "9c00" "0000" "5500" } },
        // A sign-extended 16-bit Y is cut to 0x8000, with no upper bits.
        { "sign-extended buttons", [] { return SkSendControllerEvent(int(int16_t(0x8000)), 0, 0, 0, 0, 0, 0); }, 0,
          { "0000001e0c0000001a00000001001400" "0080" "0000" + zeros(8) + "9c00" "0000" "5500" }, { 16 }, 0,
          { "0000001e0c0000001a00000001001400" "0080" "0000" + zeros(8) + "9c00" "0000" "5500" } },
        { "misc button", [] { return SkSendMultiControllerEvent(1, 3, GAMEPAD_BUTTON_MISC, 0, 0, 0, 0, 0, 0); }, 0,
          { "0000001e0c0000001a00010003001400" "0000" "0000" + zeros(8) + "9c00" "2000" "5500" }, { 17 }, 0,
          { "0000001e0c0000001a00010003001400" "0004" "0000" + zeros(8) + "9c00" "0000" "5500" } },
        { "scroll", [] { return SkSendHighResScrollEvent(-120); }, 0, { "0000000a0a000000ff88ff880000" }, { 3 }, 0,
          { "0000000a0a000000ff88ff880000" } },
        { "zero scroll", [] { return SkSendScrollEvent(0); }, 0, {}, {}, 0, {} },
        { "zero move", [] { return SkSendMouseMoveEvent(0, 0); }, 0, {}, {}, 0, {} },
        { "horizontal scroll", [] { return SkSendHScrollEvent(2); }, 0, { "000000060100005500f0" }, { 3 },
          INPUT_ERROR_HOST_UNSUPPORTED, {} },
        { "touch", [] { return SkSendTouchEvent(TOUCH_EVENT_DOWN, 7, 0.5f, 0.25f, 1.0f, 0.0f, 0.0f, 90); }, 0,
          { "0000002002000055" "01005a00" "07000000" "0000003f" "0000803e" "0000803f" "00000000" "00000000" }, { 5 },
          INPUT_ERROR_HOST_UNSUPPORTED, {} },
        { "pen", [] { return SkSendPenEvent(TOUCH_EVENT_DOWN, PEN_TOOL_PEN, 2, 0.5f, 0.5f, 0.25f, 0.0f, 0.0f, 0xFFFF, 45); }, 0,
          { "0000002003000055" "01010200" "0000003f" "0000003f" "0000803e" "ffff2d00" "00000000" "00000000" }, { 4 },
          INPUT_ERROR_HOST_UNSUPPORTED, {} },
        { "gamepad arrival", [] { return SkSendControllerArrivalEvent(2, 5, GAMEPAD_TYPE_PLAYSTATION, 0x000FFFFF, 0x00FF); }, 0,
          { "0000000c04000055" "0202ff00" "ffff0f00", multiArrival }, { 18, 18 }, 0, { multiArrival } },
        { "gamepad touch", [] { return SkSendControllerTouchEvent(1, TOUCH_EVENT_UP, 9, 0.5f, 0.5f, 0.0f); }, 0,
          { "0000001805000055" "01020000" "09000000" "0000003f" "0000003f" "00000000" }, { 17 },
          INPUT_ERROR_HOST_UNSUPPORTED, {} },
        { "gamepad motion", [] { return SkSendControllerMotionEvent(3, GAMEPAD_MOTION_GYROSCOPE, 1.0f, -1.0f, 0.0f); }, 0,
          { "0000001406000055" "03020000" "0000803f" "000080bf" "00000000" }, { 35 }, INPUT_ERROR_HOST_UNSUPPORTED, {} },
        { "motion type 3", [] { return SkSendControllerMotionEvent(0, 3, 0, 0, 0); }, INPUT_ERROR_BAD_ARGUMENT, {}, {},
          INPUT_ERROR_BAD_ARGUMENT, {} },
        { "gamepad battery", [] { return SkSendControllerBatteryEvent(1, GAMEPAD_BATTERY_CHARGING, 80); }, 0,
          { "0000000807000055" "01035000" }, { 17 }, INPUT_ERROR_HOST_UNSUPPORTED, {} },
        { "game device", [] { return KvtSendGameDevice(&gd); }, 0,
          { "000000740154564b" "01010300" "44332211" "05000000" + zeros(100) }, { 11 }, INPUT_ERROR_NOT_STARTED, {} },
        { "bad game device", [] {
              // Differs from gd only in its third argument, 0 in place of 0x11223344. That alone
              // must make a Sunshine session refuse it without sending a packet.
              kvt_gd_frame bad = kvt_gd_make(KVT_GD_ARRIVE, 3, 0, 5);
              return KvtSendGameDevice(&bad);
          },
          INPUT_ERROR_FAILED, {}, {}, INPUT_ERROR_NOT_STARTED, {} },
    };
}

// One host generation to run the whole fixture against.
struct InputProfileCase
{
    // Selects the host profile and, with dashes replaced, also names the test instance.
    const char* profile;
    // The wrapping the host must report for every input packet it unpacked, which shows that the
    // client chose the right encryption for that generation.
    const char* wrapping;
};

// Gives each test its own host process and a running set of streams, so the packets a test reads
// from the record come from that test alone.
class InputPacketsTest : public ::testing::TestWithParam<InputProfileCase>
{
protected:
    // The host starts first because the connection state needs the control port it reports. A
    // failed ASSERT returns from here and skips the test body, but TearDown still runs.
    void SetUp() override
    {
        listenerLog().clear();
        m_Profile = hostProfile(GetParam().profile);
        ASSERT_TRUE(m_Host.start(m_Profile));
        prepareConnectionState(m_Profile, m_Host.controlPort());
        // Outside the stream's lifetime nothing is accepted.
        initializeInputStream();
        // The input stream is initialised here but not started, and initialisation alone must not
        // make it accept events.
        EXPECT_EQ(SkSendKeyboardEvent(0x41, KEYBOARD_ACTION_PRESS, 0), INPUT_ERROR_NOT_STARTED);
        destroyInputStream();
        ASSERT_EQ(startStreams(true), 0);
        // Set only after startStreams succeeded, so TearDown does not stop streams that never ran.
        m_Started = true;
    }
    void TearDown() override
    {
        // The streams stop while the host is still there to talk to; the host goes last.
        if (m_Started) stopStreams(true);
        m_Host.stop();
    }
    HostProfile m_Profile {};
    StreamHostProcess m_Host;
    bool m_Started = false;
};

} // namespace

// Sends the table's rows one at a time, collects the packets the current host kind should have
// received, and then compares that list with the host's record by position. Results are checked at
// once, packets only at the end.
TEST_P(InputPacketsTest, EveryPacketKindReachesTheHostByteForByte)
{
    // Hosts of 7.1.0 and later get haptics enabled first.
    const size_t haptics = SkVersionIsAtLeast(AppVersionQuad, 7, 1, 0) ? 1 : 0;
    // Each call's packets reach the host before the next call: queued together, two positions
    // merge, and packets of different channels may pass each other.
    auto arrived = [&](size_t count) {
        // Waits for at least this many input events in total, not for new ones. Its result is not
        // checked here: a packet that never comes shows up in the count assertion after the loop.
        return m_Host.waitForRecord([&](const QJsonObject& r) { return size_t(inputEvents(r).size()) >= count; });
    };
    // Lets the haptics packet arrive before the first row is sent, so it is surely event 0. With
    // no haptics the count is 0 and the wait is met by any record.
    arrived(haptics);
    std::vector<std::string> expected;
    std::vector<int> channels;
    for (const InputCase& c : inputCases()) {
        const int result = c.send();
        EXPECT_EQ(result, m_Profile.sunshine ? c.sunshineResult : c.gfeResult) << c.name;
        const auto& packets = m_Profile.sunshine ? c.sunshinePackets : c.gfePackets;
        expected.insert(expected.end(), packets.begin(), packets.end());
        // Kept in step with expected, so channels[i] belongs to expected[i]; it stays empty for
        // the other hosts, where it is not read.
        if (m_Profile.sunshine) channels.insert(channels.end(), c.sunshineChannels.begin(), c.sunshineChannels.end());
        // The target is cumulative. After the first two rows on a host with haptics it is 2 + 1 =
        // 3 events.
        if (!packets.empty()) arrived(expected.size() + haptics);
    }
    QJsonObject r = m_Host.record();
    const QJsonArray events = inputEvents(r);
    // The waits above accept more events than asked for, so this exact count is what catches a
    // packet from a row that should send none. It also keeps the indexing below in range.
    ASSERT_EQ(size_t(events.size()), expected.size() + haptics) << QJsonDocument(events).toJson().constData();
    if (haptics) {
        EXPECT_EQ(events[0].toObject().value("kind").toString(), "hapticsEnable");
        // Length 6, then the four bytes 0d000000 and the little-endian 16-bit value 1.
        EXPECT_EQ(events[0].toObject().value("raw").toString(), "000000060d0000000100");
    }
    for (size_t i = 0; i < expected.size(); i++) {
        // Skips the haptics packet where there is one: packet 0 of the table is then event 1.
        const QJsonObject e = events[int(i + haptics)].toObject();
        EXPECT_EQ(e.value("raw").toString().toStdString(), expected[i]) << "packet " << i << " " << e.value("kind").toString().toStdString();
        EXPECT_EQ(e.value("wrapping").toString(), GetParam().wrapping);
        // Channels are honoured by Sunshine only; GeForce Experience gets channel 0.
        EXPECT_EQ(e.value("channel").toInt(), m_Profile.sunshine ? channels[i] : 0) << "packet " << i;
        EXPECT_FALSE(e.contains("error")) << "packet " << i;
    }
    EXPECT_EQ(r.value("errors").toArray().size(), 0) << QJsonDocument(r.value("errors").toArray()).toJson().constData();

    if (m_Profile.sunshine) {
        // The host answers a game-device arrival on the control stream.
        kvt_gd_frame reply;
        int polled = 0;
        const auto deadline = std::chrono::steady_clock::now() + TestDeadline::duration();
        // Zero means that no frame is waiting yet. Any other result ends the loop, and the
        // assertion after it accepts only 1, so an error code fails the test instead of being
        // polled over.
        while (!(polled = KvtPollGameDevice(&reply)) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(polled, 1);
        EXPECT_EQ(reply.bytes[KVT_GD_OFF_KIND], KVT_GD_REPLY);
        // Slot 3 and generation 0x11223344 are those of the "game device" row, so the reply is
        // matched to that arrival.
        EXPECT_EQ(reply.bytes[KVT_GD_OFF_SLOT], 3);
        EXPECT_EQ(kvt_gd_u32(&reply.bytes[KVT_GD_OFF_GENERATION]), 0x11223344u);
    }
}

// Text waits until earlier reliable data is acknowledged. With the host paused, the first text
// stays unacknowledged, so the second holds the sender while the events after it pile up in the
// queue, however slowly this thread queues them.
static void holdSender(StreamHostProcess& host)
{
    // The pause has to come before the first text. Otherwise its acknowledgement could arrive and
    // let the sender run on, and the events that follow would go out singly instead of merging in
    // the queue.
    ASSERT_TRUE(host.command(QJsonObject { { "action", "pauseControl" }, { "paused", true } }));
    for (const char* t : { "w", "x", "y", "z" }) ASSERT_EQ(SkSendUtf8TextEvent(t, 1), 0);
}

// Queues several events of each kind behind a held sender, releases it, and checks how few packets
// come out and which values they carry. Mouse deltas are added up, while gamepad states and motion
// samples are replaced by the newest.
TEST_P(InputPacketsTest, QueuedMovesGamepadStatesAndMotionSamplesMerge)
{
    holdSender(m_Host);
    // Together the two moves make 60000, more than a signed 16-bit delta holds, so they must leave
    // as 32767 and 27233. The whole vertical movement of 5 goes with the first packet.
    ASSERT_EQ(SkSendMouseMoveEvent(30000, 0), 0);
    ASSERT_EQ(SkSendMouseMoveEvent(30000, 5), 0);
    // Gamepad 0: analogue changes merge, a button change does not.
    ASSERT_EQ(SkSendMultiControllerEvent(0, 1, GAMEPAD_BUTTON_A, 0, 0, 100, 0, 0, 0), 0);
    ASSERT_EQ(SkSendMultiControllerEvent(0, 1, GAMEPAD_BUTTON_A, 0, 0, 200, 0, 0, 0), 0);
    // Still the same buttons, so this state replaces the two before it: the packet must carry
    // stick 300, not the sum 600.
    ASSERT_EQ(SkSendMultiControllerEvent(0, 1, GAMEPAD_BUTTON_A, 9, 0, 300, -300, 0, 0), 0);
    // The release must not be folded into the state before it, or the host would never see button
    // A held.
    ASSERT_EQ(SkSendMultiControllerEvent(0, 1, 0, 9, 0, 300, -300, 0, 0), 0);
    // Hosts other than Sunshine refuse motion samples, but the calls are still made to show that
    // the refusal does not disturb the other events.
    int motion = m_Profile.sunshine ? 0 : INPUT_ERROR_HOST_UNSUPPORTED;
    EXPECT_EQ(SkSendControllerMotionEvent(1, GAMEPAD_MOTION_ACCELEROMETER, 1, 1, 1), motion);
    EXPECT_EQ(SkSendControllerMotionEvent(1, GAMEPAD_MOTION_ACCELEROMETER, 2, 2, 2), motion);
    EXPECT_EQ(SkSendControllerMotionEvent(1, GAMEPAD_MOTION_ACCELEROMETER, 3, 4, 5), motion);
    // Gyroscope samples merge the same way; the newest, zero on all axes, makes their one packet
    // reliable, and it goes after the accelerometer's on their channel.
    EXPECT_EQ(SkSendControllerMotionEvent(1, GAMEPAD_MOTION_GYROSCOPE, 7, 8, 9), motion);
    EXPECT_EQ(SkSendControllerMotionEvent(1, GAMEPAD_MOTION_GYROSCOPE, 0, 0, 0), motion);
    ASSERT_TRUE(m_Host.command(QJsonObject { { "action", "pauseControl" }, { "paused", false } }));

    // Each kind is complete when its last packet is in: the moves sum up, the button release of
    // the gamepad and the gyroscope sample come last on their channels.
    QJsonObject r = m_Host.waitForRecord([&](const QJsonObject& r) {
        // Sums the deltas instead of counting packets, so that a wrong split reaches the
        // assertions below with its packets listed rather than ending as a timeout.
        long sumX = 0;
        for (const QJsonValue& v : inputEvents(r, "mouseMove")) sumX += v.toObject().value("deltaX").toInt();
        const QJsonArray pads = inputEvents(r, "multiController");
        const QJsonArray samples = inputEvents(r, "controllerMotion");
        // Waits for the gyroscope sample and not the accelerometer's, which may be dropped on the
        // way and would then hold the wait until its timeout.
        return sumX == 60000 && !pads.isEmpty() && pads.last().toObject().value("buttonFlags").toInt() == 0 &&
               (!m_Profile.sunshine ||
                (!samples.isEmpty() && samples.last().toObject().value("motionType").toInt() == GAMEPAD_MOTION_GYROSCOPE));
    }, 10000);
    const QJsonArray moves = inputEvents(r, "mouseMove");
    ASSERT_EQ(moves.size(), 2) << QJsonDocument(moves).toJson().constData();
    EXPECT_EQ(moves[0].toObject().value("deltaX").toInt(), 32767);
    EXPECT_EQ(moves[0].toObject().value("deltaY").toInt(), 5);
    EXPECT_EQ(moves[1].toObject().value("deltaX").toInt(), 60000 - 32767);
    EXPECT_EQ(moves[1].toObject().value("deltaY").toInt(), 0);

    const QJsonArray pads = inputEvents(r, "multiController");
    ASSERT_EQ(pads.size(), 2) << QJsonDocument(pads).toJson().constData();
    EXPECT_EQ(pads[0].toObject().value("buttonFlags").toInt(), GAMEPAD_BUTTON_A);
    EXPECT_EQ(pads[0].toObject().value("leftStickX").toInt(), 300);
    EXPECT_EQ(pads[0].toObject().value("leftStickY").toInt(), -300);
    EXPECT_EQ(pads[0].toObject().value("leftTrigger").toInt(), 9);
    EXPECT_EQ(pads[1].toObject().value("buttonFlags").toInt(), 0);

    if (m_Profile.sunshine) {
        // Picks one motion type out of the record, since both types arrive as the same kind of
        // event.
        auto samplesOf = [&](int type) {
            QJsonArray out;
            for (const QJsonValue& v : inputEvents(r, "controllerMotion")) {
                if (v.toObject().value("motionType").toInt() == type) out.append(v);
            }
            return out;
        };
        // Non-zero samples travel unreliably, and the transport's throttle may drop them: at most
        // the one packet, with the newest values.
        const QJsonArray accelerometer = samplesOf(GAMEPAD_MOTION_ACCELEROMETER);
        ASSERT_LE(accelerometer.size(), 1);
        if (!accelerometer.isEmpty()) {
            EXPECT_EQ(accelerometer[0].toObject().value("x").toDouble(), 3.0);
            EXPECT_EQ(accelerometer[0].toObject().value("z").toDouble(), 5.0);
        }
        const QJsonArray gyroscope = samplesOf(GAMEPAD_MOTION_GYROSCOPE);
        // Exactly one, unlike the accelerometer: the zero sample makes this packet reliable, and
        // it must have replaced the 7, 8, 9 queued before it.
        ASSERT_EQ(gyroscope.size(), 1);
        EXPECT_EQ(gyroscope[0].toObject().value("x").toDouble(), 0.0);
        EXPECT_EQ(gyroscope[0].toObject().value("y").toDouble(), 0.0);
    }
}

// Checks both sides of coalescing under load: the motion must shrink to far fewer packets without
// losing distance, and the discrete events in between must all survive in their order.
TEST_P(InputPacketsTest, MouseFloodIsCoalescedWithoutLosingKeysOrButtons)
{
    // About 8 kHz of motion for 600 ms, with key and button presses in between.
    const auto start = std::chrono::steady_clock::now();
    // Every move is +1 and -1, so the number of calls is also the expected horizontal sum and,
    // negated, the vertical one.
    long sent = 0;
    int keys = 0;
    for (int i = 0; i < 4800; i++) {
        ASSERT_GE(SkSendMouseMoveEvent(1, -1), 0);
        sent++;
        // Every 240 moves are 30 ms apart, so the 4800 moves include 20 such groups, at i = 0, 240
        // and so on up to 4560.
        if (i % 240 == 0) {
            // The key code changes with each group, from 0x41 up to 0x54, so a lost or swapped
            // group is visible in the record.
            ASSERT_EQ(SkSendKeyboardEvent(0x41 + (keys % 26), KEYBOARD_ACTION_PRESS, 0), 0);
            ASSERT_EQ(SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_LEFT), 0);
            ASSERT_EQ(SkSendMouseButtonEvent(MOUSE_ACTION_RELEASE, MOUSE_BUTTON_LEFT), 0);
            ASSERT_EQ(SkSendKeyboardEvent(0x41 + (keys % 26), KEYBOARD_ACTION_RELEASE, 0), 0);
            keys++;
        }
        // Sleeps to a fixed schedule counted from the start, so a late wake-up is caught up
        // instead of adding to the total: move 4800 is due at 600 ms.
        std::this_thread::sleep_until(start + std::chrono::microseconds(125 * (i + 1)));
    }
    // Measured rather than assumed to be 600 ms, because a slow machine takes longer and may then
    // rightly send more packets.
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    QJsonObject r = m_Host.waitForRecord([&](const QJsonObject& r) {
        long sum = 0;
        for (const QJsonValue& v : inputEvents(r, "mouseMove")) sum += v.toObject().value("deltaX").toInt();
        return sum == sent;
    }, 8000);
    const QJsonArray moves = inputEvents(r, "mouseMove");
    long sumX = 0, sumY = 0;
    for (const QJsonValue& v : moves) {
        sumX += v.toObject().value("deltaX").toInt();
        sumY += v.toObject().value("deltaY").toInt();
    }
    EXPECT_EQ(sumX, sent);
    EXPECT_EQ(sumY, -sent);
    // At most one mouse packet per millisecond (plus the one in flight at each end).
    EXPECT_LE(moves.size(), int(elapsedMs) + 50);
    // The whole flood of 4800 would fit into one 16-bit delta, so the sums alone would also pass
    // if the motion were held back to the end. This shows that it kept flowing.
    EXPECT_GE(moves.size(), 10);

    // Every key and button event arrived, in order.
    const QJsonArray keyEvents = inputEvents(r, "keyboard");
    const QJsonArray buttons = inputEvents(r, "mouseButton");
    // Two events per group, 40 for 20 groups. These are assertions because the loop below indexes
    // by that count.
    ASSERT_EQ(keyEvents.size(), 2 * keys);
    ASSERT_EQ(buttons.size(), 2 * keys);
    // Group k occupies entries 2k and 2k + 1: group 3 is entries 6 and 7, with key code 0x44.
    for (int k = 0; k < keys; k++) {
        EXPECT_EQ(keyEvents[2 * k].toObject().value("action").toString(), "press");
        EXPECT_EQ(keyEvents[2 * k + 1].toObject().value("action").toString(), "release");
        EXPECT_EQ(keyEvents[2 * k].toObject().value("keyCode").toInt(), 0x41 + (k % 26));
        EXPECT_EQ(buttons[2 * k].toObject().value("action").toString(), "press");
        EXPECT_EQ(buttons[2 * k + 1].toObject().value("action").toString(), "release");
    }
}

// Runs each test of the fixture once per host generation, so a new profile needs only a line here
// with the wrapping it is expected to use.
INSTANTIATE_TEST_SUITE_P(Generations, InputPacketsTest,
                         ::testing::Values(InputProfileCase { "sunshine", "sealed-control" },
                                           InputProfileCase { "gfe", "sealed-control" },
                                           InputProfileCase { "gfe-legacy", "gcm" },
                                           InputProfileCase { "gfe6", "cbc" }),
                         [](const ::testing::TestParamInfo<InputProfileCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "gfe-legacy" becomes "gfe_legacy".
                             std::string n = info.param.profile;
                             for (char& c : n) {
                                 if (c == '-') c = '_';
                             }
                             return n;
                         });

// Small scroll amounts must add up to whole steps of 120 before anything is sent, with the
// remainder kept between calls and dropped when the direction changes.
TEST(InputScroll, GeForceExperienceGetsWholeClicksOnly)
{
    listenerLog().clear();
    StreamHostProcess host;
    ASSERT_TRUE(host.start(hostProfile("gfe")));
    prepareConnectionState(hostProfile("gfe"), host.controlPort());
    ASSERT_EQ(startStreams(true), 0);
    // The call succeeds although nothing is sent yet: 40 and then 80 are only remembered, and the
    // third call completes 120.
    EXPECT_EQ(SkSendHighResScrollEvent(40), 0);
    EXPECT_EQ(SkSendHighResScrollEvent(40), 0);
    EXPECT_EQ(SkSendHighResScrollEvent(40), 0);   // one click
    EXPECT_EQ(SkSendHighResScrollEvent(100), 0);
    EXPECT_EQ(SkSendHighResScrollEvent(-30), 0);  // restarts the remainder at -30
    // Had the 100 from before the turn been kept, the remainder would now be 100 - 30 - 90 = -20
    // and this click would be missing.
    EXPECT_EQ(SkSendHighResScrollEvent(-90), 0);  // -120: one click down
    EXPECT_EQ(SkSendHighResScrollEvent(300), 0);  // two clicks up, 60 kept
    // Marks the end of the scrolls. This host kind gets all input on channel 0, so once the press
    // is recorded the scrolls sent before it are too.
    EXPECT_EQ(SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_LEFT), 0);
    QJsonObject r = host.waitForRecord([](const QJsonObject& r) { return inputEvents(r, "mouseButton").size() >= 1; });
    std::vector<int> amounts;
    for (const QJsonValue& v : inputEvents(r, "scroll")) amounts.push_back(v.toObject().value("amount").toInt());
    // The two clicks of the last scroll arrive as two packets of 120, not as one of 240; the 60
    // left over is never sent.
    EXPECT_EQ(amounts, (std::vector<int> { 120, -120, 120, 120 }));
    stopStreams(true);
    // After the stop nothing is accepted.
    EXPECT_EQ(SkSendMouseMoveEvent(1, 1), INPUT_ERROR_NOT_STARTED);
    host.stop();
}
