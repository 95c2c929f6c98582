#pragma once

// Drives the protocol core against the test host's stream side in its own process: starts the
// host, runs SkStartConnection with capturing callbacks, and reads back what both sides saw.

#include <QJsonArray>
#include <QJsonObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

extern "C" {
#include "Skarva.h"
}

namespace streamtest {

// The stream key both sides use.
extern const uint8_t kStreamKey[16];
constexpr uint32_t kKeyId = 0x01020304;

class HostProcess
{
public:
    HostProcess() = default;
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // Starts the host with a profile and extra "--option value" arguments; ports are free ones.
    bool start(const std::string& profile, const std::vector<std::string>& extra = {});
    // One JSON command on the host's standard input, e.g. {"action":"pauseVideo"}; returns once the
    // host answered that it carried it out.
    void command(const std::string& json);
    // Ends the host and returns its record.
    QJsonObject stop();
    // The record as the host last wrote it (within half a second of every change).
    QJsonObject record() const;
    // Polls the record until pred holds or timeoutMs passes; returns the last one read.
    QJsonObject waitForRecord(const std::function<bool(const QJsonObject&)>& pred, int timeoutMs) const;

    std::string sessionUrl, sealedSessionUrl, appVersion;
    uint16_t rtspPort = 0, videoPort = 0, audioPort = 0, controlPort = 0;
    bool rtspOverReliableUdp = false;

private:
    // One line of the host's standard output, without its end; what came when timeoutMs passed.
    std::string readLine(int timeoutMs);

    int m_Pid = -1;
    int m_Stdin = -1;
    int m_Stdout = -1;
    std::string m_RecordPath;
};

struct DeliveredUnit
{
    int frameNumber;
    int frameType;
    int fullLength;
    std::vector<uint8_t> bytes;     // all buffers in order
    std::vector<int> bufferTypes;
    uint64_t receiveTimeMs, enqueueTimeMs;
};

// Everything the callbacks saw, reset before every connection.
struct Capture
{
    std::mutex lock;
    std::string log;
    std::vector<std::string> events;   // "starting 1", "complete 1", "failed 4 -1", "started"
    std::vector<DeliveredUnit> units;
    std::vector<std::vector<uint8_t>> audio;  // empty entry = loss marker
    int videoFormat = 0;
    OPUS_MULTISTREAM_CONFIGURATION opus {};
    int audioInit = 0;
    std::atomic<int> terminations { 0 };
    std::atomic<int> terminationCode { 0 };
    std::atomic<int> keepUnits { 1 };

    void reset();
    std::string logText();
};
Capture& capture();

// Callback tables that fill capture().
CONNECTION_LISTENER_CALLBACKS listenerCallbacks();
DECODER_RENDERER_CALLBACKS decoderCallbacks(int capabilities = 0);
AUDIO_RENDERER_CALLBACKS audioCallbacks(int capabilities = 0);

struct ClientOptions
{
    int width = 1280, height = 720, fps = 60, bitrate = 20000, packetSize = 1024;
    int audioConfiguration = AUDIO_CONFIG_STEREO;
    int formats = VIDEO_FORMAT_H264_8BIT_420;
    int codecModes = SERVER_CODEC_MODE_H264_8BIT_420 | SERVER_CODEC_MODE_HEVC_8BIT_420 |
                     SERVER_CODEC_MODE_HEVC_10BIT_420 | SERVER_CODEC_MODE_AV1_8BIT_420;
    int encryption = ENCRYPT_STREAM_NONE;
    int streaming = STREAMING_LOCAL;
    int drCapabilities = 0;
    int arCapabilities = 0;
    bool sealed = false;
    std::string address = "127.0.0.1";
    std::string appVersion;            // empty: the host's
    std::string sessionUrl;            // empty: the host's
};

// SkStartConnection against the host with the options; returns its result.
int startClient(const HostProcess& host, const ClientOptions& options);
// The same with callback tables of the caller's; a null table lets the core fill in no-ops.
// audioContext reaches the audio renderer's init callback.
int startClient(const HostProcess& host, const ClientOptions& options, CONNECTION_LISTENER_CALLBACKS* cl,
                DECODER_RENDERER_CALLBACKS* dr, AUDIO_RENDERER_CALLBACKS* ar, void* audioContext = nullptr);

// A TCP listener on 127.0.0.1 on a port of the system's choice (in *port); -1 on failure.
int listenOnLoopback(uint16_t* port);

// Waits up to timeoutMs for pred() to hold, polling every 10 ms.
template <typename Pred>
bool waitFor(Pred pred, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 10) {
        if (pred()) return true;
        struct timespec ts = { 0, 10 * 1000 * 1000 };
        nanosleep(&ts, nullptr);
    }
    return pred();
}

// Datagrams dropped so far on the UDP socket bound to localPort in this network namespace because
// its receive buffer was full: losses that a loaded machine causes on loopback.
long udpReceiveDrops(uint16_t localPort);

// Decodes the units as one stream with libavcodec; returns the pictures out and the errors seen.
struct DecodeResult
{
    int pictures = 0;
    int errors = 0;
};
DecodeResult decodeUnits(int videoFormat, const std::vector<DeliveredUnit>& units);

// The "video" "frames" list of a host record, by frame number: {bytes, keyFrame}.
struct SentFrame
{
    int bytes = 0;
    bool keyFrame = false;
};
std::vector<std::pair<int, SentFrame>> sentFrames(const QJsonObject& record);

} // namespace streamtest
