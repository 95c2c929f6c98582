#pragma once

// What the handshake settled and every part of the stream side reads: the host's options, the
// ports it listens on and the parameters the client announced.

#include "bytes.h"
#include "lossschedule.h"
#include "rtspmessage.h"
#include "streamprofile.h"
#include "streamrecord.h"

#include <netinet/in.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace tstream {

struct StreamHostOptions
{
    std::string address = "127.0.0.1";
    StreamProfile profile;
    uint16_t rtspPort = 48010;      // 0: any free port
    uint16_t videoPort = 47998;
    uint16_t audioPort = 48000;
    uint16_t controlPort = 47999;
    uint8_t key[16] = {};           // rikey of the launch
    uint32_t keyId = 0;             // rikeyid of the launch
    uint8_t inputIv[16] = {};       // input IV; by default keyId big-endian then zeros
    bool inputIvSet = false;
    int fecPercent = 20;
    int maxDataShardsPerBlock = 60;
    int videoFrames = 0;            // frames to send, 0: until stopped
    int audioPackets = 0;           // packets to send, 0: until stopped
    bool videoZeroTimestamps = false;   // every video RTP timestamp 0, as hosts that leave them to the client
    LossSettings videoLoss, audioLoss;
    std::string recordPath;
    std::string videoDumpPath;      // the encoded video of the last stream (videodump.h), or none
    std::string videoSourcePath;    // recorded video replayed instead of encoding (videoreplay.h), or none
    uint32_t connectData = 0x12345678;
    bool sealedRtsp = false;        // the launch hands out "rtspenc://"
    // RTSP faults by method (or "SETUP audio", "SETUP video", "SETUP control"): a status code to
    // answer with, or 0 to close the connection without an answer.
    std::map<std::string, int> rtspFaults;
    // Changes to the replies, keyed the same way.
    std::map<std::string, RtspReplyEdit> rtspEdits;
};

struct AnnouncedStream
{
    int width = 1280, height = 720, fps = 60, packetSize = 1024, bitrateKbps = 10000;
    int codec = 0;                  // 0 H.264, 1 HEVC, 2 AV1
    bool tenBit = false, yuv444 = false;
    uint32_t ssEncryptionEnabled = 0, nvFeatureFlags = 0;
    bool videoEncrypted = false, audioEncrypted = false, controlIvNegotiated = false;
    int audioChannels = 2;
    uint32_t channelMask = 0x3;
    bool highQualitySurround = false;
    int packetDurationMs = 5;
    int minRequiredFec = 0;
    int slices = 1;
    int maxReferenceFrames = 0;     // 0: the encoder's choice
    int cscMode = 0;                // colour space * 2 + range
    std::map<std::string, std::string> attributes;
};

// The negotiated state, filled by the RTSP side and read by the senders and the control peer.
class StreamSession
{
public:
    explicit StreamSession(const StreamHostOptions& options) : m_Options(options) {}

    const StreamHostOptions& options() const { return m_Options; }
    // The key and key id of a launch; called before the RTSP handshake of that launch.
    void setStreamKey(const uint8_t key[16], uint32_t keyId);
    const StreamProfile& profile() const { return m_Options.profile; }
    StreamRecord& record() { return m_Record; }

    void setAnnounced(const AnnouncedStream& a);
    bool announced() const;
    AnnouncedStream stream() const;

    // PLAY arrived (the streams may start) and the wait for it.
    void markPlaying();
    bool waitPlaying(int timeoutMs);
    bool playing() const { return m_Playing; }
    // A new handshake after a played one starts the next session: the senders end the old
    // stream and wait for PLAY and a fresh first ping.
    void beginSession();
    int generation() const { return m_Generation; }

    std::atomic<uint16_t> rtspPort { 0 }, videoPort { 0 }, audioPort { 0 }, controlPort { 0 };
    std::atomic<bool> stopping { false };
    Bytes videoPingPayload, audioPingPayload;   // 16 ASCII bytes, empty when not offered
    std::string sessionId = "CorvantisTestSession";

private:
    StreamHostOptions m_Options;
    StreamRecord m_Record;
    mutable std::mutex m_Lock;
    std::condition_variable m_Cond;
    AnnouncedStream m_Stream;
    bool m_Announced = false;
    std::atomic<bool> m_Playing { false };
    std::atomic<int> m_Generation { 0 };
};

AnnouncedStream parseAnnounce(const StreamProfile& profile, const std::string& body);

} // namespace tstream
