// Video receive path figures over loopback with encryption: the highest bit rate sustained
// without a lost frame, the CPU time of the "VideoRecv" thread per Mbit/s, and the time from
// the last datagram of a frame leaving the sender to its decode unit being handed over.
//
// The test host (own process) answers the handshake and runs the control stream with its own
// video paused; a sender in this process cuts synthetic H.264 frames with the host's packetizer
// (FEC included), seals them with AES-GCM and sends them from the host's address.
#include "streamharness.h"

#include "streamcrypto.h"
#include "videopacketizer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

using namespace streamtest;

namespace {

constexpr int kPacketSize = 1024;          // configured; 992 announced with video encryption
constexpr int kFps = 240;                  // small frames even at high rates
constexpr int kStepSeconds = 2;
constexpr uint32_t kMaxFrames = 1 << 16;

uint64_t nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

// Per frame: when its last datagram left, and when the client handed its unit over.
std::vector<std::atomic<uint64_t>> s_SentNs(kMaxFrames);
std::vector<std::atomic<uint64_t>> s_DeliveredNs(kMaxFrames);

int benchSubmit(PDECODE_UNIT du)
{
    if (du->frameNumber > 0 && uint32_t(du->frameNumber) < kMaxFrames) s_DeliveredNs[size_t(du->frameNumber)] = nowNs();
    return DECODE_STATUS_OK;
}

void quietLog(const char*, ...) {}

// The client's video socket: the datagram socket with the largest receive buffer.
int clientVideoSocket()
{
    int best = -1, bestSize = 0;
    for (int fd = 3; fd < 4096; fd++) {
        int type = 0, size = 0;
        socklen_t len = sizeof(type);
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &len) != 0 || type != SOCK_DGRAM) continue;
        len = sizeof(size);
        getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &len);
        if (size > bestSize) {
            best = fd;
            bestSize = size;
        }
    }
    return best;
}

// CPU nanoseconds of the thread with this name in this process (first field of schedstat).
uint64_t threadCpuNs(const char* name)
{
    DIR* d = opendir("/proc/self/task");
    uint64_t ns = 0;
    while (dirent* e = d != nullptr ? readdir(d) : nullptr) {
        if (e->d_name[0] == '.') continue;
        std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
        std::string n;
        std::getline(comm, n);
        if (n != name) continue;
        std::ifstream stat(std::string("/proc/self/task/") + e->d_name + "/schedstat");
        stat >> ns;
    }
    if (d != nullptr) closedir(d);
    return ns;
}

tstream::Bytes syntheticFrame(bool idr, size_t size)
{
    // Annex B with bytes that never form a start sequence; the IDR carries SPS and PPS first.
    tstream::Bytes b;
    const uint8_t sc[4] = { 0, 0, 0, 1 };
    if (idr) {
        b.insert(b.end(), sc, sc + 4);
        const uint8_t sps[] = { 0x67, 0x64, 0x00, 0x1f, 0xac, 0xd9, 0x40, 0x50, 0x05, 0xbb, 0x01, 0x10 };
        b.insert(b.end(), sps, sps + sizeof(sps));
        b.insert(b.end(), sc, sc + 4);
        const uint8_t pps[] = { 0x68, 0xeb, 0xe3, 0xcb, 0x22, 0xc0 };
        b.insert(b.end(), pps, pps + sizeof(pps));
    }
    b.insert(b.end(), sc, sc + 4);
    b.push_back(idr ? 0x65 : 0x41);
    while (b.size() < size) b.push_back(uint8_t(0x5a + (b.size() & 0x1f)));
    return b;
}

struct StepResult
{
    double mbps = 0;
    uint32_t firstFrame = 0, frames = 0, delivered = 0;
    double sendSeconds = 0;
    uint64_t cpuNs = 0;
    uint64_t drops = 0;     // datagrams the kernel dropped for a full receive buffer
};

// The kernel's count of UDP datagrams dropped for full receive buffers (/proc/net/snmp).
uint64_t udpReceiveBufferErrors()
{
    std::ifstream snmp("/proc/net/snmp");
    std::string line, names;
    while (std::getline(snmp, line)) {
        if (line.rfind("Udp: ", 0) != 0) continue;
        if (names.empty()) {
            names = line;
            continue;
        }
        std::istringstream n(names), v(line);
        std::string name, value;
        while (n >> name && v >> value) {
            if (name == "RcvbufErrors") return std::stoull(value);
        }
    }
    return 0;
}

class Sender
{
public:
    Sender(const sockaddr_in& target, int announcedPacketSize) : m_Target(target)
    {
        m_Fd = socket(AF_INET, SOCK_DGRAM, 0);
        int sndbuf = 8 << 20;
        setsockopt(m_Fd, SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof(sndbuf));
        tstream::VideoPacketizerSettings s;
        s.packetSize = announcedPacketSize;
        s.fecPercent = 20;
        s.maxDataShardsPerBlock = 200;
        s.multiFecBlocks = true;
        s.frameHeaderSize = 8;
        s.shortFrameHeader = true;
        m_Packetizer = std::make_unique<tstream::VideoPacketizer>(s);
    }
    ~Sender() { close(m_Fd); }

    // Sends one step at this rate; the first frame of every step is a key frame, so a loss in
    // one step does not spoil the next.
    StepResult runStep(double mbps, int seconds)
    {
        StepResult r;
        r.mbps = mbps;
        r.firstFrame = m_NextFrame;
        const size_t frameBytes = size_t(mbps * 1e6 / 8 / kFps);
        const int frames = kFps * seconds;
        const uint64_t interval = 1000000000ull / kFps;
        // Cut once per step; every frame then gets its own numbers patched into the headers.
        // A step only counts with no datagram dropped, so the parity is never used.
        m_Packetizer->setNextSequence(0);
        const std::vector<tstream::VideoDatagram> idr =
            m_Packetizer->packetize(1, 0, tstream::FrameTypeIdr, syntheticFrame(true, frameBytes));
        m_Packetizer->setNextSequence(0);
        const std::vector<tstream::VideoDatagram> p =
            m_Packetizer->packetize(1, 0, tstream::FrameTypeP, syntheticFrame(false, frameBytes));
        const uint64_t dropsBefore = udpReceiveBufferErrors();
        const uint64_t cpuBefore = threadCpuNs("VideoRecv");
        const uint64_t start = nowNs();
        uint64_t next = start;
        for (int i = 0; i < frames && m_NextFrame < kMaxFrames; i++) {
            const uint64_t now = nowNs();
            if (now < next) {
                timespec ts = { time_t((next - now) / 1000000000ull), long((next - now) % 1000000000ull) };
                nanosleep(&ts, nullptr);
            }
            next += interval;
            const uint32_t frame = m_NextFrame++;
            const std::vector<tstream::VideoDatagram>& datagrams = i == 0 ? idr : p;
            // The frame is whole with its last data shard; the parity after it is not waited for.
            size_t lastData = 0;
            for (size_t k = 0; k < datagrams.size(); k++) {
                if (!datagrams[k].parity) lastData = k;
            }
            const uint32_t timestamp = frame * (90000 / kFps);
            for (size_t k = 0; k < datagrams.size(); k++) {
                m_Plain = datagrams[k].data;
                uint8_t* h = m_Plain.data();
                const uint16_t seq = uint16_t(m_Sequence + k);
                h[2] = uint8_t(seq >> 8);
                h[3] = uint8_t(seq);
                h[4] = uint8_t(timestamp >> 24);
                h[5] = uint8_t(timestamp >> 16);
                h[6] = uint8_t(timestamp >> 8);
                h[7] = uint8_t(timestamp);
                if (!datagrams[k].parity) {
                    const uint32_t index = (m_StreamPacketIndex++ & 0xFFFFFF) << 8;
                    memcpy(h + 16, &index, 4);
                }
                memcpy(h + 20, &frame, 4);
                // Taken just before the last data shard goes out: the receiver may finish the
                // frame before sendto() returns here.
                if (k == lastData) sealAndSend(m_Plain, frame, &s_SentNs[frame]);
                else sealAndSend(m_Plain, frame, nullptr);
            }
            m_Sequence = uint16_t(m_Sequence + datagrams.size());
        }
        r.sendSeconds = double(nowNs() - start) / 1e9;
        usleep(300 * 1000);
        r.cpuNs = threadCpuNs("VideoRecv") - cpuBefore;
        r.drops = udpReceiveBufferErrors() - dropsBefore;
        r.frames = m_NextFrame - r.firstFrame;
        for (uint32_t f = r.firstFrame; f < m_NextFrame; f++) r.delivered += s_DeliveredNs[f] != 0;
        return r;
    }

private:
    void sealAndSend(const tstream::Bytes& plain, uint32_t frame, std::atomic<uint64_t>* sendTime)
    {
        m_Sealed.assign(32 + plain.size(), 0);
        const uint64_t n = ++m_SealCounter;
        memcpy(m_Sealed.data(), &n, 8);
        m_Sealed[12] = uint8_t(frame);
        m_Sealed[13] = uint8_t(frame >> 8);
        m_Sealed[14] = uint8_t(frame >> 16);
        m_Sealed[15] = uint8_t(frame >> 24);
        tstream::gcmSeal(kStreamKey, m_Sealed.data(), 12, plain.data(), plain.size(), m_Sealed.data() + 32,
                         m_Sealed.data() + 16);
        if (sendTime != nullptr) *sendTime = nowNs();
        while (sendto(m_Fd, m_Sealed.data(), m_Sealed.size(), 0, reinterpret_cast<const sockaddr*>(&m_Target),
                      sizeof(m_Target)) < 0 && errno == ENOBUFS) {
        }
    }

    int m_Fd;
    sockaddr_in m_Target;
    std::unique_ptr<tstream::VideoPacketizer> m_Packetizer;
    uint32_t m_NextFrame = 1;
    uint16_t m_Sequence = 0;
    uint32_t m_StreamPacketIndex = 0;
    tstream::Bytes m_Plain;
    uint64_t m_SealCounter = 0;
    tstream::Bytes m_Sealed;
};

// Connects the client (frames handed over on the receive thread) with the host's video paused.
bool connect(HostProcess& host, int drCapabilities, sockaddr_in* videoTarget)
{
    if (!host.start("sunshine")) return false;
    host.command(R"({"action":"pauseVideo","paused":true})");
    for (auto& v : s_SentNs) v = 0;
    for (auto& v : s_DeliveredNs) v = 0;

    STREAM_CONFIGURATION config;
    SkInitializeStreamConfiguration(&config);
    config.width = 1920;
    config.height = 1080;
    config.fps = kFps;
    config.bitrate = 500000;
    config.packetSize = kPacketSize;
    config.streamingRemotely = STREAMING_LOCAL;
    config.audioConfiguration = AUDIO_CONFIG_STEREO;
    config.supportedVideoFormats = VIDEO_FORMAT_H264_8BIT_420;
    config.encryptionFlags = ENCRYPT_STREAM_VIDEO;
    memcpy(config.remoteInputAesKey, kStreamKey, 16);
    config.remoteInputAesIv[0] = uint8_t(kKeyId >> 24);
    config.remoteInputAesIv[1] = uint8_t(kKeyId >> 16);
    config.remoteInputAesIv[2] = uint8_t(kKeyId >> 8);
    config.remoteInputAesIv[3] = uint8_t(kKeyId);
    SERVER_INFORMATION server;
    SkInitializeServerInformation(&server);
    server.address = "127.0.0.1";
    server.serverInfoAppVersion = host.appVersion.c_str();
    server.rtspSessionUrl = host.sessionUrl.c_str();
    server.serverCodecModeSupport = SERVER_CODEC_MODE_H264_8BIT_420;
    CONNECTION_LISTENER_CALLBACKS cl;
    SkInitializeConnectionCallbacks(&cl);
    cl.logMessage = quietLog;
    DECODER_RENDERER_CALLBACKS dr;
    SkInitializeVideoCallbacks(&dr);
    dr.submitDecodeUnit = benchSubmit;
    dr.capabilities = drCapabilities;
    if (SkStartConnection(&server, &config, &cl, &dr, nullptr, nullptr, 0, nullptr, 0) != 0) return false;

    const int fd = clientVideoSocket();
    socklen_t len = sizeof(*videoTarget);
    return fd >= 0 && getsockname(fd, reinterpret_cast<sockaddr*>(videoTarget), &len) == 0;
}

} // namespace

int main()
{
    printf("Video receive over loopback: H.264 packets of %d bytes sealed with AES-128-GCM, 20%% FEC, %d fps\n",
           kPacketSize - 32, kFps);

    // Throughput: rising rates; each step must deliver every frame.
    {
        HostProcess host;
        sockaddr_in target;
        if (!connect(host, 0, &target)) {
            fprintf(stderr, "connection failed\n");
            return 1;
        }
        Sender sender(target, kPacketSize - 32);
        double best = 0;
        printf("%10s %10s %10s %10s %12s %16s\n", "Mbit/s", "frames", "delivered", "drops", "VideoRecv %",
               "CPU ms/s/Mbit");
        const double rates[] = { 50, 100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500 };
        int failures = 0;
        bool senderLimited = false;
        for (double rate : rates) {
            const StepResult r = sender.runStep(rate, kStepSeconds);
            const double achieved = rate * kStepSeconds / std::max(r.sendSeconds, double(kStepSeconds));
            const double cpuShare = double(r.cpuNs) / 1e9 / r.sendSeconds;
            printf("%10.0f %10u %10u %10" PRIu64 " %11.1f%% %16.3f%s\n", achieved, r.frames, r.delivered, r.drops,
                   cpuShare * 100,
                   cpuShare * 1000 / achieved, r.sendSeconds > kStepSeconds * 1.05 ? "  (sender-limited)" : "");
            fflush(stdout);
            if (r.sendSeconds > kStepSeconds * 1.05) senderLimited = true;
            if (r.delivered == r.frames && r.drops == 0) best = std::max(best, achieved);
            else if (++failures >= 2) break;
        }
        printf("Highest rate sustained without frame loss: %.0f Mbit/s%s\n", best,
               senderLimited ? " (limited by the sender in this process, not by the client)" : "");
        SkStopConnection();
        host.stop();
    }

    // Latency at a moderate rate: last datagram sent -> unit handed to the decoder (direct submit,
    // so the hand-over happens where the unit would be queued).
    {
        HostProcess host;
        sockaddr_in target;
        if (!connect(host, CAPABILITY_DIRECT_SUBMIT, &target)) {
            fprintf(stderr, "connection failed\n");
            return 1;
        }
        Sender sender(target, kPacketSize - 32);
        const StepResult r = sender.runStep(200, 3);
        std::vector<double> us;
        for (uint32_t f = r.firstFrame; f < r.firstFrame + r.frames; f++) {
            if (s_DeliveredNs[f] != 0 && s_SentNs[f] != 0 && s_DeliveredNs[f] >= s_SentNs[f]) {
                us.push_back(double(s_DeliveredNs[f] - s_SentNs[f]) / 1000.0);
            }
        }
        std::sort(us.begin(), us.end());
        if (!us.empty()) {
            printf("Last packet sent to decode unit at 200 Mbit/s (%zu frames): p50 %.0f us, p99 %.0f us\n", us.size(),
                   us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)]);
        }
        SkStopConnection();
        host.stop();
    }
    return 0;
}
