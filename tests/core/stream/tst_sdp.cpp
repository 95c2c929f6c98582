// The ANNOUNCE body per host generation and configuration, as the test host received it, against
// reviewed golden texts; generations without a host profile are built directly.
#include "streamharness.h"

#include <gtest/gtest.h>

#include <QFile>

extern "C" {
#include "Rtsp.h"
}

#include <arpa/inet.h>

using namespace streamtest;

namespace {

// Checks the SDP text the client offers against golden files, one per case name. The first test
// runs a full connection for each host profile and takes the text from the host's record; the
// second fills the client's global connection state by hand and calls the SDP builder directly.
// Both end in expectGolden, which compares whole texts byte for byte, so values that change from
// run to run must be replaced or fixed beforehand.
std::string goldenPath(const std::string& name)
{
    return std::string(CORE_STREAM_GOLDEN_DIR) + "/" + name + ".sdp";
}

// Compares with the golden text; CORE_STREAM_UPDATE_GOLDEN=1 writes missing ones for review.
void expectGolden(const std::string& name, const std::string& text)
{
    QFile f(QString::fromStdString(goldenPath(name)));
    // An existing file is never overwritten, so an intended change of the text needs the old file
    // deleted first. Only the variable's presence counts, not its value.
    if (!f.exists() && getenv("CORE_STREAM_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
        // A newly written text is not compared with anything, so the case passes in the run that
        // creates it.
        return;
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing golden text " << goldenPath(name);
    const QByteArray golden = f.readAll();
    // The file is opened without text mode, so the CR LF line ends take part in the comparison.
    EXPECT_EQ(std::string(golden.constData(), size_t(golden.size())), text) << name;
}

// Replaces every occurrence and resumes the search behind the inserted text, so a replacement that
// contains the pattern is not replaced again. The pattern must not be empty, as an empty one
// matches at every position.
std::string replaceAll(std::string s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

struct HostCase
{
    // Used both as the trace label and as the golden file name, so renaming a case means renaming
    // its file.
    const char* name;
    const char* profile;
    ClientOptions options;
    std::vector<std::string> expectedLog;   // lines the offer must have logged
};

// Bit rates are in kbit/s: 20000 is 20 Mbit/s. The defaults describe a local stream with 1024-byte
// packets and no renderer capabilities; options not listed here, such as the frame rate, keep the
// ClientOptions defaults.
ClientOptions opts(int w, int h, int bitrate, int formats, int audio, int encryption, int streaming = STREAMING_LOCAL,
                   int packetSize = 1024, int arCaps = 0, int drCaps = 0)
{
    ClientOptions o;
    o.width = w;
    o.height = h;
    o.bitrate = bitrate;
    o.formats = formats;
    o.audioConfiguration = audio;
    o.encryption = encryption;
    o.streaming = streaming;
    o.packetSize = packetSize;
    o.arCapabilities = arCaps;
    o.drCapabilities = drCaps;
    return o;
}

// Formats are bit flags. Both sets include H.264 next to the newer codec, so the client offers a
// choice rather than a single format.
const int kHevcFormats = VIDEO_FORMAT_H264_8BIT_420 | VIDEO_FORMAT_HEVC_8BIT_420 | VIDEO_FORMAT_HEVC_10BIT_420;
const int kAv1Formats = VIDEO_FORMAT_H264_8BIT_420 | VIDEO_FORMAT_AV1_8BIT_420;

} // namespace

TEST(StreamSdp, AnnounceTextsPerHostProfile)
{
    const HostCase cases[] = {
        { "sunshine_h264_stereo_local", "sunshine",
          opts(1280, 720, 20000, VIDEO_FORMAT_H264_8BIT_420, AUDIO_CONFIG_STEREO, ENCRYPT_STREAM_NONE), {} },
        // Video encryption lowers 1392 to 1360; 5.1 at 30 Mbit/s takes the high-quality layout.
        { "sunshine_hevc10_51_encrypted", "sunshine",
          opts(1920, 1080, 30000, kHevcFormats, AUDIO_CONFIG_SURROUND_51, ENCRYPT_STREAM_ALL, STREAMING_LOCAL, 1392, 0,
               CAPABILITY_RFI_HEVC | (4 << CAPABILITY_ENCODER_SLICES_SHIFT)),
          {} },
        // Remote 640x480 at 4 Mbit/s: dynamic resolution control, 10 ms packets, reduced bit rate.
        { "sunshine_av1_remote_small", "sunshine",
          opts(640, 480, 4000, kAv1Formats, AUDIO_CONFIG_STEREO, ENCRYPT_STREAM_NONE, STREAMING_REMOTE, 1024,
               CAPABILITY_AUDIO_ANY_PACKET_DURATION),
          {} },
        { "sunshine-strict_h264_optout", "sunshine-strict",
          opts(1280, 720, 20000, VIDEO_FORMAT_H264_8BIT_420, AUDIO_CONFIG_STEREO, ENCRYPT_STREAM_NONE),
          { "Enabling video encryption by host request despite client opt-out. Performance may suffer!",
            "Enabling audio encryption by host request despite client opt-out. Audio quality may suffer!" } },
        // GeForce Experience with audio encryption wished: feature flags 167, no x-ss attributes.
        { "gfe_h264_audio_encrypted", "gfe",
          opts(1920, 1080, 20000, VIDEO_FORMAT_H264_8BIT_420, AUDIO_CONFIG_STEREO, ENCRYPT_STREAM_AUDIO), {} },
        // 7.1.402: reliable-UDP RTSP, older FEC attributes, HEVC without split encode.
        { "gfe-legacy_hevc_71", "gfe-legacy",
          opts(3840, 2160, 80000, kHevcFormats, AUDIO_CONFIG_SURROUND_71, ENCRYPT_STREAM_NONE), 
          { "Disabling split encode for HEVC on older GFE version" } },
        { "gfe6_h264_stereo", "gfe6",
          opts(1280, 720, 15000, VIDEO_FORMAT_H264_8BIT_420, AUDIO_CONFIG_STEREO, ENCRYPT_STREAM_NONE), {} },
        { "gfe5_h264_remote", "gfe5",
          opts(1280, 720, 20000, VIDEO_FORMAT_H264_8BIT_420, AUDIO_CONFIG_STEREO, ENCRYPT_STREAM_NONE, STREAMING_REMOTE),
          {} },
    };
    for (const HostCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostProcess host;
        ASSERT_TRUE(host.start(c.profile));
        capture().reset();
        capture().keepUnits = 0;
        ASSERT_EQ(startClient(host, c.options), 0) << capture().logText();
        // The connection can be stopped at once: ANNOUNCE is part of the handshake, so the host
        // has its text when startClient returns 0.
        SkStopConnection();
        const QJsonObject record = host.stop();
        const std::string text = record.value("announce").toObject().value("text").toString().toStdString();
        // Stops here so that an empty text is neither compared nor written out as a new golden
        // file.
        ASSERT_FALSE(text.empty());
        // The video port can differ between runs, so a placeholder takes its place: with port
        // 5000, "m=video 5000 " becomes "m=video @VIDEO_PORT@ ". The space after the number keeps
        // 5000 from matching the start of 50001.
        expectGolden(c.name, replaceAll(text, "m=video " + std::to_string(host.videoPort) + " ", "m=video @VIDEO_PORT@ "));
        for (const std::string& line : c.expectedLog) {
            // Looks for the line anywhere in the log. A case with an empty list makes no demand on
            // the log, so an unexpected message does not fail it.
            EXPECT_NE(capture().logText().find(line), std::string::npos) << line;
        }
    }
}

// Versions without a host profile (generations 3 and 4, 7.1.446): the offer is built from the
// connection state.
TEST(StreamSdp, TextsWithoutHostProfile)
{
    struct Case
    {
        const char* name;
        const char* version;
        int format;
        int streaming;
        // The size is all that differs between the two 7.1.446 rows, so a difference between their
        // texts comes from the resolution.
        int width, height;
    } cases[] = {
        { "gen3_h264_local", "3.0.0.0", VIDEO_FORMAT_H264_8BIT_420, STREAMING_LOCAL, 1280, 720 },
        { "gen4_hevc_remote", "4.0.0.0", VIDEO_FORMAT_HEVC_8BIT_420, STREAMING_REMOTE, 1280, 720 },
        // Small pictures on 7.1.446 and later let the host control the resolution.
        { "gfe_446_small_drc", "7.1.446.0", VIDEO_FORMAT_H264_8BIT_420, STREAMING_LOCAL, 640, 480 },
        { "gfe_446_720p_nodrc", "7.1.446.0", VIDEO_FORMAT_H264_8BIT_420, STREAMING_LOCAL, 1280, 720 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These globals outlive each case. The defaults are loaded first and then overwritten; in
        // the other order they would wipe the values set here.
        SkInitializeStreamConfiguration(&StreamConfig);
        StreamConfig.width = c.width;
        StreamConfig.height = c.height;
        StreamConfig.fps = 60;
        StreamConfig.bitrate = 20000;
        StreamConfig.packetSize = 1024;
        StreamConfig.streamingRemotely = c.streaming;
        StreamConfig.audioConfiguration = AUDIO_CONFIG_STEREO;
        SkInitializeVideoCallbacks(&VideoCallbacks);
        SkInitializeAudioCallbacks(&AudioCallbacks);
        // Must come before the SDP call, which derives the RTSP client version from this array.
        extractVersionQuadFromString(c.version, AppVersionQuad);
        // No negotiation takes place here, so the codec is set directly to the one format of the
        // case.
        NegotiatedVideoFormat = c.format;
        EncryptionFeaturesEnabled = 0;
        // Fixed port numbers keep the text the same in every run, so these golden files need no
        // placeholder.
        RtspPortNumber = 48010;
        VideoPortNumber = 47998;
        struct sockaddr_in* sin = reinterpret_cast<struct sockaddr_in*>(&RemoteAddr);
        // Clears the whole address before the IPv4 fields go in, so nothing from an earlier
        // connection remains.
        memset(&RemoteAddr, 0, sizeof(RemoteAddr));
        sin->sin_family = AF_INET;
        inet_pton(AF_INET, "192.168.1.20", &sin->sin_addr);
        // The length of the IPv4 structure actually filled in, matching the address family set
        // above.
        AddrLen = sizeof(*sin);

        int length = 0;
        char* text = getSdpPayloadForStreamConfig(SkVersionRtspClientVersion(AppVersionQuad), &length);
        ASSERT_NE(text, nullptr);
        expectGolden(c.name, std::string(text, size_t(length)));
        // The builder hands over a heap buffer that the caller frees. This line is reached even
        // after a golden mismatch, since that failure does not leave the test.
        free(text);
    }
}
