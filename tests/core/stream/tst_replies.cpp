// Host replies a well-behaved host never sends, from the test host with edited RTSP replies:
// missing headers and bodies, surround layouts absent or with bad digits, ping payloads of the
// wrong length, and ports left to their defaults; and encrypted media the client must drop
// without ending the stream (a video datagram failing its tag, audio with broken padding).
// Runs in a network namespace of its own, so the host can hold the default ports.
#include "streamharness.h"

#include <gtest/gtest.h>

extern "C" {
#include "deadline.h"
#include "SkarvaInternal.h"
}

#include <cstring>
#include <functional>
#include <regex>
#include <set>

using namespace streamtest;

namespace {

// Holds the capture lock only while reading the size, so each call is a snapshot. Tests poll it
// and compare the count with one taken earlier.
size_t deliveredAudio()
{
    std::lock_guard<std::mutex> g(capture().lock);
    return capture().audio.size();
}

size_t deliveredUnits()
{
    std::lock_guard<std::mutex> g(capture().lock);
    return capture().units.size();
}

// A plain substring search over the whole log, which is why most callers end their text with "\n":
// "channel count: 6\n" then cannot match a longer number that starts with 6.
bool logHas(const std::string& text)
{
    return capture().logText().find(text) != std::string::npos;
}

// Compares the payload bytes alone; the rest of SS_PING has no say in the result.
bool isZero(const SS_PING& ping)
{
    static const SS_PING zero {};
    return memcmp(ping.payload, zero.payload, sizeof(ping.payload)) == 0;
}

} // namespace

// Each row starts a fresh host with its own edits, tries to connect, and compares the return code
// and the log. Rows that connect may look further while the stream is up; rows that fail must end
// on a matching "failed" event.
TEST(RtspReplies, CasesTheHandshakeMustHandle)
{
    // What follows the channel count is one digit for streams, one for coupled streams, then one
    // mapping digit per channel. So "6" + "420x4235" is 4 streams, 2 coupled and the mapping 0, x,
    // 4, 2, 3, 5, which puts the bad digit at mapping index 1.
    const std::string surround6 = "a=fmtp:97 surround-params=6";
    struct Case
    {
        const char* name;
        int audioConfiguration;
        std::string edits;                 // --rtsp-edits of the host
        std::vector<std::string> hostArgs;
        // What startClient must return: 0 for a connection that comes up, otherwise the error
        // code, which the last event must repeat. The codes tell the layout errors apart: -1
        // stream count, -2 coupled count, -3 mapping, -4 no layout found.
        int result;
        std::vector<std::string> logs;     // each must appear in the client's log
        std::function<void()> check;       // more checks while the connection is up
    } cases[] = {
        { "audio SETUP without Session", AUDIO_CONFIG_STEREO, R"({"SETUP audio":{"drop":["Session"]}})", {}, -1,
          { "RTSP SETUP streamid=audio is missing session attribute\n" }, nullptr },
        { "DESCRIBE without a body", AUDIO_CONFIG_STEREO, R"({"DESCRIBE":{"drop_lines":[""]}})", {}, -1,
          { "RTSP DESCRIBE no content in response\n" }, nullptr },
        { "5.1 without surround parameters takes the built-in layout", AUDIO_CONFIG_SURROUND_51,
          R"({"DESCRIBE":{"drop_lines":["surround-params=6"]}})", {}, 0,
          { "No surround parameters found for channel count: 6\n" },
          [] {
              // A failed ASSERT leaves only this lambda, so the loop still goes on to stop the
              // connection and the host.
              ASSERT_TRUE(waitFor([] { return capture().audioInit > 0; }, TestDeadline::ms()));
              const OPUS_MULTISTREAM_CONFIGURATION opus = capture().opus;
              EXPECT_EQ(opus.channelCount, 6);
              EXPECT_EQ(opus.streams, 4);
              EXPECT_EQ(opus.coupledStreams, 2);
              // With 2 coupled streams, mapping values 0 to 3 pick a channel of a coupled pair,
              // and 4 and 5 pick the two mono streams.
              EXPECT_EQ(std::vector<int>(opus.mapping, opus.mapping + 6), (std::vector<int> { 0, 4, 1, 5, 2, 3 }));
          } },
        { "7.1 without surround parameters is refused", AUDIO_CONFIG_SURROUND_71,
          R"({"DESCRIBE":{"drop_lines":["surround-params=8"]}})", {}, -4,
          { "No surround parameters found for channel count: 8\n" }, nullptr },
        { "bad stream count digit", AUDIO_CONFIG_SURROUND_51,
          R"({"DESCRIBE":{"drop_lines":["surround-params=6"],"add_lines":[")" + surround6 + R"(x2014235"]}})", {}, -1,
          { "Invalid stream count: x\n" }, nullptr },
        { "bad coupled stream count digit", AUDIO_CONFIG_SURROUND_51,
          R"({"DESCRIBE":{"drop_lines":["surround-params=6"],"add_lines":[")" + surround6 + R"(4x014235"]}})", {}, -2,
          { "Invalid coupled stream count: x\n" }, nullptr },
        { "bad mapping digit", AUDIO_CONFIG_SURROUND_51,
          R"({"DESCRIBE":{"drop_lines":["surround-params=6"],"add_lines":[")" + surround6 + R"(420x4235"]}})", {}, -3,
          { "Invalid mapping value at 1: x\n" }, nullptr },
        { "bad mapping digit in the high-quality layout", AUDIO_CONFIG_SURROUND_51,
          R"({"DESCRIBE":{"drop_lines":["surround-params=6"],"add_lines":[")" + surround6 + R"(42014235",")" + surround6 +
              R"(6001234y"]}})", {}, -3, { "Invalid mapping value at 5: y\n" }, nullptr },
        { "ping payloads of 15 and 17 characters are ignored", AUDIO_CONFIG_STEREO,
          R"({"SETUP audio":{"set":{"X-SS-Ping-Payload":"0123456789ABCDE"}},)"
          R"("SETUP video":{"set":{"X-SS-Ping-Payload":"0123456789ABCDEFG"}}})", {}, 0, {},
          [] {
              // A payload of the wrong length must leave the field wholly zero: the 15 characters
              // are not padded and the 17 are not cut to 16.
              EXPECT_TRUE(isZero(AudioPingPayload));
              EXPECT_TRUE(isZero(VideoPingPayload));
          } },
        { "a ping payload of 16 characters is taken", AUDIO_CONFIG_STEREO,
          R"({"SETUP video":{"set":{"X-SS-Ping-Payload":"0123456789ABCDEF"}}})", {}, 0, {},
          [] { EXPECT_EQ(std::string(VideoPingPayload.payload, sizeof(VideoPingPayload.payload)), "0123456789ABCDEF"); } },
        { "SETUP replies without server_port stream on the default ports", AUDIO_CONFIG_STEREO,
          R"({"SETUP audio":{"drop":["Transport"]},"SETUP video":{"drop":["Transport"]},)"
          R"("SETUP control":{"drop":["Transport"]}})",
          { "--video-port", "47998", "--audio-port", "48000", "--control-port", "47999" }, 0,
          { "Audio port: 48000 (RTSP parsing failed)\n", "Video port: 47998 (RTSP parsing failed)\n",
            "Control port: 47999 (RTSP parsing failed)\n" },
          [] {
              EXPECT_TRUE(waitFor([] { return deliveredAudio() > 0 && deliveredUnits() > 0; }, TestDeadline::ms()))
                  << "audio " << deliveredAudio() << ", video " << deliveredUnits();
          } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostProcess host;
        std::vector<std::string> args = { "--rtsp-edits", c.edits };
        args.insert(args.end(), c.hostArgs.begin(), c.hostArgs.end());
        ASSERT_TRUE(host.start("sunshine", args));
        // The capture is shared by all cases, so it is cleared before connecting; otherwise log
        // lines or events of an earlier case could satisfy this one.
        capture().reset();
        ClientOptions o;
        o.audioConfiguration = c.audioConfiguration;
        const int result = startClient(host, o);
        EXPECT_EQ(result, c.result) << capture().logText();
        for (const std::string& line : c.logs) {
            EXPECT_TRUE(logHas(line)) << line << "\n" << capture().logText();
        }
        // Branches on the real result, not the expected one, so a connection that came up against
        // expectation is still stopped.
        if (result == 0) {
            if (c.check) c.check();
            SkStopConnection();
        }
        else {
            // Copies the events under the lock and releases it before the checks below run.
            const std::vector<std::string> ev = [] { std::lock_guard<std::mutex> g(capture().lock); return capture().events; }();
            ASSERT_FALSE(ev.empty());
            // The failure must be the very last event. For the bad mapping digit, the text ends in
            // the RTSP handshake stage followed by -3.
            EXPECT_EQ(ev.back(), "failed " + std::to_string(CONNECTION_STAGE_RTSP_HANDSHAKE) + " " + std::to_string(c.result));
        }
        host.stop();
    }
}

TEST(EncryptedMedia, DamagedPacketsAreDroppedAndTheStreamGoesOn)
{
    // Video datagrams with a flipped byte fail their tag; audio packets with broken padding fail
    // to open. Each is logged and dropped, and frames and audio keep arriving afterwards. Many
    // packets are damaged, so some arrive even when the kernel drops others under load.
    std::string badPadding;
    std::set<unsigned> badSequences;
    // Sixteen sequence numbers, 300, 320 and so on up to 600, kept both as a comma-separated list
    // for the host's JSON argument and as a set to check the client's log against.
    for (unsigned seq = 300; seq <= 600; seq += 20) {
        badPadding += (badPadding.empty() ? "" : ",") + std::to_string(seq);
        badSequences.insert(seq);
    }
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine", { "--video-loss", R"({"seed":3,"corrupt":3})", "--audio-loss",
                                         R"({"bad_padding":[)" + badPadding + "]}" }));
    capture().reset();
    ClientOptions o;
    o.encryption = ENCRYPT_STREAM_VIDEO | ENCRYPT_STREAM_AUDIO;
    ASSERT_EQ(startClient(host, o), 0) << capture().logText();

    ASSERT_TRUE(waitFor([] { return logHas("Failed to decrypt video packet!\n"); }, TestDeadline::ms())) << capture().logText();
    // The baseline is taken only after a decryption failure was logged, so the further units
    // counted next arrived after a damaged datagram.
    const size_t unitsThen = deliveredUnits();
    EXPECT_TRUE(waitFor([&] { return deliveredUnits() > unitsThen + 10; }, TestDeadline::ms()));

    const std::regex audioFailure("Failed to decrypt audio packet \\(sequence number: (\\d+)\\)\n");
    std::string log;
    std::smatch match;
    // The log is kept outside the lambda because the match holds iterators into that string; it
    // must stay alive and unchanged until the last use of the match.
    ASSERT_TRUE(waitFor([&] {
        log = capture().logText();
        return std::regex_search(log, match, audioFailure);
    }, TestDeadline::ms())) << log;
    // The logged number must be one the host was told to damage: 320 passes, 321 would mean a good
    // packet failed to decrypt.
    EXPECT_EQ(badSequences.count(unsigned(std::stoul(match[1].str()))), 1u) << match[0];
    const size_t audioThen = deliveredAudio();
    EXPECT_TRUE(waitFor([&] { return deliveredAudio() > audioThen + 20; }, TestDeadline::ms()));

    // Read before the connection is stopped, so it covers just the time the stream had to survive
    // the damage.
    EXPECT_EQ(capture().terminations.load(), 0) << capture().terminationCode.load();
    SkStopConnection();
    const QJsonObject record = host.stop();
    // The host's own record confirms that it did send badly padded audio.
    EXPECT_GT(record.value("audio").toObject().value("badlyPadded").toInt(), 0);
}
