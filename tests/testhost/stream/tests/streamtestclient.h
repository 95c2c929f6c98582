#pragma once

// Hand-written client pieces that drive the stream host in tests: RTSP over TCP (plain and
// sealed), the control stream through Debian's libenet, and UDP receivers for video and audio.
// They follow the wire format only and share no code with the host's senders.

#include "bytes.h"

#include <enet/enet.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace tstest {

using tstream::Bytes;

struct RtspResult
{
    int status = -1;
    std::map<std::string, std::string> headers;
    std::string body;
    Bytes raw;
};

class TestRtspClient
{
public:
    TestRtspClient(uint16_t port, const uint8_t* sealKey = nullptr);
    RtspResult request(const std::string& method, const std::string& target,
                       const std::vector<std::pair<std::string, std::string>>& headers = {},
                       const std::string& body = {});
    // OPTIONS to PLAY; fills the ports and ping payloads and returns false on any non-200.
    bool handshake(const std::string& offer, bool singlePlay = true);

    std::string session;
    std::map<std::string, RtspResult> setups;   // "audio", "video", "control"

private:
    uint16_t m_Port;
    bool m_Sealed;
    uint8_t m_Key[16];
    int m_Cseq = 0;
    uint32_t m_SealSeq = 0;
};

std::string sdpOffer(int width, int height, int fps, int packetSize, uint32_t encryption, uint32_t featureFlags,
                     int channels, int durationMs, int codec = 0, bool highQuality = false,
                     const std::vector<std::pair<std::string, std::string>>& extra = {});

// The client end of the control stream.
class TestControlClient
{
public:
    TestControlClient(const uint8_t key[16], bool sealed, bool negotiatedIv);
    ~TestControlClient();
    bool connect(uint16_t port, uint32_t connectData, int timeoutMs = 30000);
    bool send(uint16_t type, const Bytes& payload, uint8_t channel = 0, bool flush = true);
    // Waits for one host message; false on time-out. `type` and `payload` are the opened message.
    bool receive(uint16_t* type, Bytes* payload, int timeoutMs);
    void service(int ms);
    bool disconnected() const { return m_Disconnected; }

private:
    uint8_t m_Key[16];
    bool m_Sealed, m_NegotiatedIv;
    ENetHost* m_Host = nullptr;
    ENetPeer* m_Peer = nullptr;
    uint32_t m_Seq = 0;
    std::vector<std::pair<uint16_t, Bytes>> m_Inbox;
    bool m_Disconnected = false;
};

class TestUdpReceiver
{
public:
    TestUdpReceiver(uint16_t hostPort, const std::string& pingPayload);
    ~TestUdpReceiver();
    // Pings every 500 ms while collecting (across calls); stops after `count` datagrams or the
    // time-out.
    std::vector<Bytes> collect(size_t count, int timeoutMs);

private:
    void ping();
    int m_Fd = -1;
    uint16_t m_HostPort;
    std::string m_Payload;
    uint32_t m_Counter = 0;
    std::chrono::steady_clock::time_point m_LastPing {};
};

// Splits a plaintext video datagram: {frame, block, lastBlock, shard, data shards, percent, flags}.
struct VideoShard
{
    uint16_t seq;
    uint32_t frame;
    int block, lastBlock, shard, dataShards, percent;
    uint8_t flags;
    Bytes datagram;
};
VideoShard parseVideoDatagram(const Bytes& d);

// Reassembles frames from plaintext datagrams, rebuilding missing data shards with ISA-L.
// Returns frame number -> payload bytes (video headers stripped, frame header kept).
std::map<uint32_t, Bytes> reassembleFrames(const std::vector<Bytes>& datagrams, int packetSize,
                                           std::map<uint32_t, int>* recoveredShards = nullptr);

// Decodes an Annex B H.264 or HEVC stream (or AV1 temporal units) with libavcodec and returns the
// number of pictures; `keyFrames` counts decoded key frames.
int decodeFrames(int codec, const std::vector<Bytes>& accessUnits, int* keyFrames = nullptr,
                 int* colorSpace = nullptr, int* colorRange = nullptr);

} // namespace tstest
