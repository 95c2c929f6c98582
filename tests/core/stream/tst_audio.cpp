// Opus audio from the test host: packets arrive in order, the first 500 ms are skipped, losses
// are repaired by FEC or become loss markers, and encrypted audio decrypts to the same packets.
#include "deadline.h"
#include "streamharness.h"

#include <gtest/gtest.h>

#include <opus/opus_multistream.h>

#include <cmath>

using namespace streamtest;

namespace {

// The host's stereo packets, rebuilt with the same encoder settings: 5 ms CBR at 96 kbit/s padded
// to a fixed size, one 440 Hz tone per channel.
std::vector<std::vector<uint8_t>> referencePackets(int count)
{
    const int durationMs = 5, samples = 48 * durationMs, channels = 2, bitrate = 96000;
    const unsigned char mapping[2] = { 0, 1 };
    int err = 0;
    OpusMSEncoder* enc =
        opus_multistream_encoder_create(48000, channels, 1, 1, mapping, OPUS_APPLICATION_RESTRICTED_LOWDELAY, &err);
    opus_multistream_encoder_ctl(enc, OPUS_SET_BITRATE(bitrate));
    opus_multistream_encoder_ctl(enc, OPUS_SET_VBR(0));
    const int packetBytes = bitrate * durationMs / 8000;
    std::vector<std::vector<uint8_t>> out;
    std::vector<float> pcm(size_t(samples * channels));
    uint64_t clock = 0;
    for (int i = 0; i < count; i++) {
        for (int s = 0; s < samples; s++, clock++) {
            for (int c = 0; c < channels; c++) {
                pcm[size_t(s * channels + c)] = 0.2f * float(std::sin(2 * M_PI * 440.0 * (c + 1) * double(clock) / 48000.0));
            }
        }
        std::vector<uint8_t> packet(size_t(packetBytes) + 64);
        int n = opus_multistream_encode_float(enc, pcm.data(), samples, packet.data(), packetBytes);
        if (n > 0 && n < packetBytes && opus_multistream_packet_pad(packet.data(), n, packetBytes, 1) == OPUS_OK) {
            n = packetBytes;
        }
        packet.resize(size_t(std::max(n, 0)));
        out.push_back(std::move(packet));
    }
    opus_multistream_encoder_destroy(enc);
    return out;
}

std::vector<uint8_t> fromHex(const QString& text)
{
    const QByteArray b = QByteArray::fromHex(text.toLatin1());
    return std::vector<uint8_t>(b.begin(), b.end());
}

std::vector<std::vector<uint8_t>> delivered()
{
    std::lock_guard<std::mutex> g(capture().lock);
    return capture().audio;
}

} // namespace

TEST(AudioStream, PacketsInOrderWithFecRepairAndLossMarkers)
{
    const int kPackets = 400;
    const std::vector<std::vector<uint8_t>> reference = referencePackets(kPackets);
    struct Case
    {
        const char* name;
        int encryption;
        int capabilities;
    } cases[] = {
        { "plain", ENCRYPT_STREAM_NONE, 0 },
        { "encrypted", ENCRYPT_STREAM_AUDIO, 0 },
        { "direct submit", ENCRYPT_STREAM_NONE, CAPABILITY_DIRECT_SUBMIT },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostProcess host;
        // One loss in each of three blocks (repairable), three in one block (not repairable).
        ASSERT_TRUE(host.start("sunshine", { "--audio-packets", std::to_string(kPackets), "--audio-loss",
                                             R"({"drop":[200,205,210,300,301,302]})" }));
        capture().reset();
        capture().keepUnits = 0;
        ClientOptions o;
        o.encryption = c.encryption;
        o.arCapabilities = c.capabilities;
        ASSERT_EQ(startClient(host, o), 0) << capture().logText();
        // The host sends in real time, or later on a loaded machine; its last packet is no loss.
        const QJsonObject sending = host.waitForRecord(
            [](const QJsonObject& r) { return r.value("audio").toObject().value("finished").toBool(); }, TestDeadline::ms());
        waitFor([&] {
            const std::vector<std::vector<uint8_t>> got = delivered();
            return !got.empty() && got.back() == reference.back();
        }, TestDeadline::ms());
        // Packets may go missing on a loaded machine: a connection start that takes long leaves
        // the host's packets waiting on the client's socket, which the kernel drops once its buffer
        // is full, and a decode thread that falls behind has its queued backlog dropped.
        const uint16_t clientPort =
            uint16_t(sending.value("audio").toObject().value("firstPing").toObject().value("port").toInt());
        const bool mayMiss = udpReceiveDrops(clientPort) > 0 ||
                             capture().logText().find("Audio packet queue overflow\n") != std::string::npos;
        SkStopConnection();
        const QJsonObject record = host.stop();
        const QJsonObject audio = record.value("audio").toObject();
        EXPECT_EQ(audio.value("encrypted").toBool(), c.encryption != 0);
        EXPECT_EQ(audio.value("dropped").toInt(), 6);
        ASSERT_EQ(audio.value("opusPacketBytes").toInt(), int(reference[0].size()));
        // The reference encoder produces the host's packets.
        for (const QJsonValue& v : audio.value("firstPackets").toArray()) {
            const QJsonObject p = v.toObject();
            ASSERT_EQ(fromHex(p.value("opus").toString()), reference[size_t(p.value("seq").toInt())]);
        }

        EXPECT_EQ(capture().opus.channelCount, 2);
        EXPECT_EQ(capture().opus.samplesPerFrame, 240);
        EXPECT_NE(capture().logText().find("Initial audio resync period: 500 milliseconds\n"), std::string::npos);

        const std::vector<std::vector<uint8_t>> got = delivered();
        ASSERT_FALSE(got.empty());
        size_t first = 0;
        while (first < reference.size() && reference[first] != got[0]) first++;
        ASSERT_LT(first, reference.size()) << "first packet is none of the host's";
        // The first 100 packets (500 ms) are skipped, unless a pause of the host of 100 ms ended the
        // skipping early.
        if (audio.value("longestSendGapMs").toInteger() < 100) EXPECT_GE(first, 100u);
        if (mayMiss) {
            // Dropped packets are repaired or missing: what arrives is in order.
            size_t seq = first;
            for (const std::vector<uint8_t>& packet : got) {
                if (packet.empty()) {
                    seq++;
                    continue;
                }
                while (seq < reference.size() && reference[seq] != packet) seq++;
                ASSERT_LT(seq, reference.size()) << "a packet out of order or none of the host's";
                seq++;
            }
            continue;
        }
        // The queue starts at a block boundary.
        EXPECT_LE(first, 104u);
        ASSERT_GT(got.size(), 200u);
        int markers = 0;
        for (size_t i = 0; i < got.size(); i++) {
            const size_t seq = first + i;
            ASSERT_LT(seq, reference.size());
            if (seq >= 300 && seq <= 302) {
                EXPECT_TRUE(got[i].empty()) << "sequence " << seq << " cannot be repaired";
                markers += got[i].empty();
            }
            else {
                EXPECT_EQ(got[i], reference[seq]) << "sequence " << seq;
            }
        }
        EXPECT_EQ(markers, 3);
        EXPECT_EQ(first + got.size(), size_t(kPackets));
    }
}

// Surround layouts as the renderer gets them: the host's normal 5.1 layout with the last mapping
// entry moved to position 3, or its high-quality layout as it is.
TEST(AudioStream, SurroundLayoutsReachTheRenderer)
{
    struct Case
    {
        const char* name;
        int bitrate;
        int streams, coupled;
        std::vector<uint8_t> mapping;
    } cases[] = {
        { "normal", 10000, 4, 2, { 0, 1, 4, 5, 2, 3 } },
        { "high quality", 20000, 6, 0, { 0, 1, 2, 3, 4, 5 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostProcess host;
        ASSERT_TRUE(host.start("sunshine", { "--audio-packets", "50" }));
        capture().reset();
        capture().keepUnits = 0;
        ClientOptions o;
        o.audioConfiguration = AUDIO_CONFIG_SURROUND_51;
        o.bitrate = c.bitrate;
        ASSERT_EQ(startClient(host, o), 0) << capture().logText();
        SkStopConnection();
        host.stop();
        const OPUS_MULTISTREAM_CONFIGURATION& opus = capture().opus;
        EXPECT_EQ(opus.sampleRate, 48000);
        EXPECT_EQ(opus.channelCount, 6);
        EXPECT_EQ(opus.streams, c.streams);
        EXPECT_EQ(opus.coupledStreams, c.coupled);
        EXPECT_EQ(std::vector<uint8_t>(opus.mapping, opus.mapping + 6), c.mapping);
    }
}

namespace {
std::atomic<bool> s_HoldRenderer { false };
void holdingSample(char*, int)
{
    while (s_HoldRenderer) usleep(1000);
}
}

// A renderer that stops taking packets: the decode queue fills to its bound, its backlog is
// dropped rather than delayed, and the pending queries count what waits.
TEST(AudioStream, QueueBoundAndPendingQueries)
{
    HostProcess host;
    ASSERT_TRUE(host.start("sunshine"));
    capture().reset();
    capture().keepUnits = 0;

    ClientOptions options;
    options.width = 640;
    options.height = 360;
    options.fps = 30;
    options.codecModes = SERVER_CODEC_MODE_H264_8BIT_420;
    CONNECTION_LISTENER_CALLBACKS cl = listenerCallbacks();
    AUDIO_RENDERER_CALLBACKS ar = audioCallbacks();
    ar.decodeAndPlaySample = holdingSample;
    s_HoldRenderer = true;
    ASSERT_EQ(startClient(host, options, &cl, nullptr, &ar), 0);

    ASSERT_TRUE(waitFor([] { return SkGetPendingAudioFrames() >= 10; }, TestDeadline::ms()));
    // Counts move while packets arrive: take a pair that belongs together.
    bool consistent = false;
    for (int i = 0; i < 100 && !consistent; i++) {
        const int frames = SkGetPendingAudioFrames();
        const int duration = SkGetPendingAudioDuration();
        consistent = duration == frames * 5;
    }
    EXPECT_TRUE(consistent);
    EXPECT_TRUE(waitFor([] { return capture().logText().find("Audio packet queue overflow\n") != std::string::npos; }, TestDeadline::ms()));
    for (int i = 0; i < 50; i++) {
        EXPECT_LE(SkGetPendingAudioFrames(), 30);
        usleep(2000);
    }
    s_HoldRenderer = false;
    SkStopConnection();
    host.stop();
}
