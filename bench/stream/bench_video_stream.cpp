// Video receive path figures over loopback with encryption, FEC and loss: the highest payload
// rate sustained without a lost frame (against the goal rate), the CPU time of the "VideoRecv"
// thread per Mbit/s, and the time from the last datagram of a frame leaving the sender to its
// decode unit being handed over.
//
// The test host (own process) answers the handshake and runs the control stream with its own
// video paused; a sender in this process cuts synthetic H.264 frames with the host's packetizer
// (20 % FEC), drops a fixed share of the datagrams on purpose, seals the rest with AES-GCM
// (OpenSSL, one kept context) and sends them from the host's address in batches cut by the
// kernel (UDP segmentation offload, as hosts do on Linux). Every lost datagram must be rebuilt by the client's FEC.
// Datagrams the kernel dropped are read from the client's own video socket (its drop counter in
// /proc/net/udp), so other traffic on the machine does not count.
//
// bench_video_stream [--load]: with --load, `stress-ng --cpu $(nproc)` runs beside it (bounded by
// timeout) and a shorter ladder of 1-second steps finds the rate where frames start to be lost.
#include "pausedvideostream.h"

#include "fecencoder.h"
#include "streamcrypto.h"
#include "videopacketizer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <netinet/udp.h>
#include <openssl/evp.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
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
constexpr int kFecPercent = 20;
constexpr double kLossShare = 0.01;        // datagrams the sender drops on purpose
constexpr double kGoalMbps = 800;          // payload rate to sustain on an idle machine
constexpr int kConfiguredKbps = 800000;    // the stream's configured bitrate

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

// The client's log goes to standard error with BENCH_VIDEO_LOG set, else nowhere.
void benchLog(const char* format, ...)
{
    static const bool enabled = getenv("BENCH_VIDEO_LOG") != nullptr;
    if (!enabled) return;
    va_list args;
    va_start(args, format);
    vfprintf(stderr, format, args);
    va_end(args);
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
    double mbps = 0;            // payload offered (frame bytes)
    double wireMbps = 0;        // sealed datagrams that left the sender, parity included
    uint32_t firstFrame = 0, frames = 0, delivered = 0;
    uint64_t sent = 0, withheld = 0;
    double sendSeconds = 0;
    uint64_t cpuNs = 0;
    uint64_t drops = 0;         // datagrams the kernel dropped at the client's video socket
};

class Sender
{
public:
    // `batch`: datagrams per send call (1 for latency figures; a segmented send carries at most
    // 64 KB).
    Sender(const sockaddr_in& target, int announcedPacketSize, double lossShare, size_t batch)
        : m_Target(target), m_LossShare(lossShare), m_BatchSize(batch)
    {
        m_Fd = socket(AF_INET, SOCK_DGRAM, 0);
        int sndbuf = 8 << 20;
        setsockopt(m_Fd, SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof(sndbuf));
        tstream::VideoPacketizerSettings s;
        s.packetSize = announcedPacketSize;
        s.fecPercent = kFecPercent;
        s.maxDataShardsPerBlock = 200;
        s.multiFecBlocks = true;
        s.frameHeaderSize = 8;
        s.shortFrameHeader = true;
        m_Packetizer = std::make_unique<tstream::VideoPacketizer>(s);
        for (int a = 0; a < 256; a++) {
            for (int b = 0; b < 256; b++) m_Mul[a][b] = tstream::gfMul(uint8_t(a), uint8_t(b));
        }
        m_Cipher = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(m_Cipher, EVP_aes_128_gcm(), nullptr, nullptr, nullptr);
        EVP_CIPHER_CTX_ctrl(m_Cipher, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr);
        EVP_EncryptInit_ex(m_Cipher, nullptr, nullptr, kStreamKey, nullptr);
    }
    ~Sender()
    {
        EVP_CIPHER_CTX_free(m_Cipher);
        close(m_Fd);
    }

    // Sends one step at this rate; the first frame of every step is a key frame, so a loss in
    // one step does not spoil the next.
    StepResult runStep(double mbps, double seconds)
    {
        StepResult r;
        r.mbps = mbps;
        r.firstFrame = m_NextFrame;
        const size_t frameBytes = size_t(mbps * 1e6 / 8 / kFps);
        const int frames = int(kFps * seconds);
        const uint64_t interval = 1000000000ull / kFps;
        // Cut once per step; every frame then gets its own numbers patched into the headers.
        m_Packetizer->setNextSequence(0);
        const Template idr = makeTemplate(
            m_Packetizer->packetize(1, 0, tstream::FrameTypeIdr, syntheticFrame(true, frameBytes)));
        m_Packetizer->setNextSequence(0);
        const Template p = makeTemplate(
            m_Packetizer->packetize(1, 0, tstream::FrameTypeP, syntheticFrame(false, frameBytes)));
        const long dropsBefore = udpReceiveDrops(ntohs(m_Target.sin_port));
        const uint64_t cpuBefore = threadCpuNs("VideoRecv");
        uint64_t wireBytes = 0;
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
            const Template& t = i == 0 ? idr : p;
            patchFrame(t, frame);
            m_Batch.clear();
            bool lastDataQueued = false;
            for (size_t k = 0; k < m_Frame.size(); k++) {
                if (m_Loss(m_Rng) < m_LossShare) {
                    r.withheld++;
                    continue;
                }
                if (m_Batch.size() == m_BatchSize) flush(frame, &lastDataQueued);
                wireBytes += seal(m_Frame[k], frame);
                lastDataQueued = lastDataQueued || k == t.lastData;
                r.sent++;
            }
            flush(frame, &lastDataQueued);
            m_Sequence = uint16_t(m_Sequence + m_Frame.size());
        }
        r.sendSeconds = double(nowNs() - start) / 1e9;
        usleep(300 * 1000);
        r.cpuNs = threadCpuNs("VideoRecv") - cpuBefore;
        r.drops = uint64_t(udpReceiveDrops(ntohs(m_Target.sin_port)) - dropsBefore);
        r.wireMbps = double(wireBytes) * 8 / 1e6 / std::max(r.sendSeconds, seconds);
        r.frames = m_NextFrame - r.firstFrame;
        for (uint32_t f = r.firstFrame; f < m_NextFrame; f++) r.delivered += s_DeliveredNs[f] != 0;
        return r;
    }

private:
    // One cut frame and, per block, what patching its packet indexes takes.
    struct Block
    {
        std::vector<size_t> data, parity;   // positions in the frame's datagrams
        std::vector<uint8_t> rows;          // Cauchy rows, parity-major
    };
    struct Template
    {
        std::vector<tstream::VideoDatagram> datagrams;
        std::vector<Block> blocks;
        size_t lastData = 0;
    };

    static Template makeTemplate(std::vector<tstream::VideoDatagram> datagrams)
    {
        Template t;
        for (size_t k = 0; k < datagrams.size(); k++) {
            const auto& d = datagrams[k];
            if (size_t(d.block) >= t.blocks.size()) t.blocks.resize(size_t(d.block) + 1);
            (d.parity ? t.blocks[size_t(d.block)].parity : t.blocks[size_t(d.block)].data).push_back(k);
            if (!d.parity) t.lastData = k;
        }
        for (Block& b : t.blocks) {
            if (!b.parity.empty()) b.rows = tstream::cauchyParityRows(int(b.data.size()), int(b.parity.size()));
        }
        t.datagrams = std::move(datagrams);
        return t;
    }

    // Copies the template with this frame's sequence numbers, timestamp, frame number and stream
    // packet indexes. The parity covers the packet index (bytes 16-19 of a data shard) and the
    // client takes it from a rebuilt shard, so the parity's bytes there get the code's change:
    // the rows times the change of the data shards' bytes. Every other patched field is
    // restored by the client after a rebuild.
    void patchFrame(const Template& t, uint32_t frame)
    {
        m_Frame.resize(t.datagrams.size());
        const uint32_t timestamp = frame * (90000 / kFps);
        for (size_t k = 0; k < t.datagrams.size(); k++) {
            m_Frame[k] = t.datagrams[k].data;
            uint8_t* h = m_Frame[k].data();
            const uint16_t seq = uint16_t(m_Sequence + k);
            h[2] = uint8_t(seq >> 8);
            h[3] = uint8_t(seq);
            h[4] = uint8_t(timestamp >> 24);
            h[5] = uint8_t(timestamp >> 16);
            h[6] = uint8_t(timestamp >> 8);
            h[7] = uint8_t(timestamp);
            memcpy(h + 20, &frame, 4);
        }
        for (const Block& b : t.blocks) {
            m_Delta.assign(b.data.size() * 4, 0);
            for (size_t i = 0; i < b.data.size(); i++) {
                uint8_t* h = m_Frame[b.data[i]].data();
                const uint32_t index = (m_StreamPacketIndex++ & 0xFFFFFF) << 8;
                for (int x = 0; x < 4; x++) m_Delta[i * 4 + size_t(x)] = h[16 + x] ^ uint8_t(index >> (8 * x));
                memcpy(h + 16, &index, 4);
            }
            for (size_t j = 0; j < b.parity.size(); j++) {
                uint8_t* h = m_Frame[b.parity[j]].data();
                const uint8_t* row = &b.rows[j * b.data.size()];
                for (size_t i = 0; i < b.data.size(); i++) {
                    const uint8_t* mul = m_Mul[row[i]];
                    for (int x = 0; x < 4; x++) h[16 + x] ^= mul[m_Delta[i * 4 + size_t(x)]];
                }
            }
        }
    }

    // Seals into the next free datagram of the batch; returns its length. One cipher context is
    // kept for the whole run, only the IV changes per datagram.
    size_t seal(const tstream::Bytes& plain, uint32_t frame)
    {
        const size_t slot = m_Batch.size();
        if (m_Sealed.size() <= slot) m_Sealed.resize(slot + 1);
        tstream::Bytes& out = m_Sealed[slot];
        out.resize(32 + plain.size());
        memset(out.data(), 0, 32);
        const uint64_t n = ++m_SealCounter;
        memcpy(out.data(), &n, 8);
        out[12] = uint8_t(frame);
        out[13] = uint8_t(frame >> 8);
        out[14] = uint8_t(frame >> 16);
        out[15] = uint8_t(frame >> 24);
        int len = 0;
        EVP_EncryptInit_ex(m_Cipher, nullptr, nullptr, nullptr, out.data());
        EVP_EncryptUpdate(m_Cipher, out.data() + 32, &len, plain.data(), int(plain.size()));
        EVP_EncryptFinal_ex(m_Cipher, out.data() + 32 + len, &len);
        EVP_CIPHER_CTX_ctrl(m_Cipher, EVP_CTRL_GCM_GET_TAG, 16, out.data() + 16);
        m_Batch.push_back({});
        return out.size();
    }

    // Sends the batch with one system call: as one buffer the kernel cuts into datagrams of
    // equal size (UDP segmentation offload, as hosts send on Linux), else as separate messages.
    // The send time of the frame's last data shard is taken just before its batch goes out: the
    // receiver may finish the frame before the call returns.
    void flush(uint32_t frame, bool* lastDataQueued)
    {
        if (m_Batch.empty()) return;
        if (*lastDataQueued) {
            s_SentNs[frame] = nowNs();
            *lastDataQueued = false;
        }
        const size_t count = m_Batch.size();
        bool sameSize = count > 1;
        for (size_t i = 1; i < count && sameSize; i++) sameSize = m_Sealed[i].size() == m_Sealed[0].size();
        if (sameSize && getenv("BENCH_NO_GSO") == nullptr && sendSegmented(count)) {
            m_Batch.clear();
            return;
        }
        std::vector<iovec> iov(count);
        for (size_t i = 0; i < count; i++) {
            iov[i] = { m_Sealed[i].data(), m_Sealed[i].size() };
            m_Batch[i].msg_hdr = {};
            m_Batch[i].msg_hdr.msg_name = &m_Target;
            m_Batch[i].msg_hdr.msg_namelen = sizeof(m_Target);
            m_Batch[i].msg_hdr.msg_iov = &iov[i];
            m_Batch[i].msg_hdr.msg_iovlen = 1;
        }
        size_t done = 0;
        while (done < count) {
            const int n = sendmmsg(m_Fd, &m_Batch[done], unsigned(count - done), 0);
            if (n > 0) done += size_t(n);
            else if (errno != ENOBUFS && errno != EAGAIN) break;
        }
        m_Batch.clear();
    }

    bool sendSegmented(size_t count)
    {
        const size_t segment = m_Sealed[0].size();
        m_Gso.resize(segment * count);
        for (size_t i = 0; i < count; i++) memcpy(&m_Gso[i * segment], m_Sealed[i].data(), segment);
        iovec iov = { m_Gso.data(), m_Gso.size() };
        char control[CMSG_SPACE(sizeof(uint16_t))] = {};
        msghdr msg = {};
        msg.msg_name = &m_Target;
        msg.msg_namelen = sizeof(m_Target);
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof(control);
        cmsghdr* c = CMSG_FIRSTHDR(&msg);
        c->cmsg_level = SOL_UDP;
        c->cmsg_type = UDP_SEGMENT;
        c->cmsg_len = CMSG_LEN(sizeof(uint16_t));
        const uint16_t size = uint16_t(segment);
        memcpy(CMSG_DATA(c), &size, sizeof(size));
        for (;;) {
            if (sendmsg(m_Fd, &msg, 0) >= 0) return true;
            if (errno != ENOBUFS && errno != EAGAIN) return false;
        }
    }

    int m_Fd;
    sockaddr_in m_Target;
    double m_LossShare;
    size_t m_BatchSize;
    std::mt19937 m_Rng { 1 };
    std::uniform_real_distribution<double> m_Loss { 0, 1 };
    std::unique_ptr<tstream::VideoPacketizer> m_Packetizer;
    uint8_t m_Mul[256][256];
    uint32_t m_NextFrame = 1;
    uint16_t m_Sequence = 0;
    uint32_t m_StreamPacketIndex = 0;
    std::vector<tstream::Bytes> m_Frame;
    std::vector<uint8_t> m_Delta;
    uint64_t m_SealCounter = 0;
    EVP_CIPHER_CTX* m_Cipher = nullptr;
    std::vector<tstream::Bytes> m_Sealed;
    std::vector<mmsghdr> m_Batch;
    std::vector<uint8_t> m_Gso;
};

// Connects the client (frames handed over on the receive thread) with the host's video paused.
bool connect(PausedVideoStream& stream, int drCapabilities)
{
    for (auto& v : s_SentNs) v = 0;
    for (auto& v : s_DeliveredNs) v = 0;
    ClientOptions o;
    o.width = 1920;
    o.height = 1080;
    o.fps = kFps;
    o.bitrate = kConfiguredKbps;
    o.packetSize = kPacketSize;
    o.formats = VIDEO_FORMAT_H264_8BIT_420;
    o.codecModes = SERVER_CODEC_MODE_H264_8BIT_420;
    o.encryption = ENCRYPT_STREAM_VIDEO;
    CONNECTION_LISTENER_CALLBACKS cl;
    SkInitializeConnectionCallbacks(&cl);
    cl.logMessage = benchLog;
    DECODER_RENDERER_CALLBACKS dr;
    SkInitializeVideoCallbacks(&dr);
    dr.submitDecodeUnit = benchSubmit;
    dr.capabilities = drCapabilities;
    return stream.start(o, &cl, &dr, nullptr);
}

// `stress-ng --cpu N` beside the benchmark for at most `seconds`; 0 when it could not start.
pid_t startLoad(int seconds)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Its note about being stopped early is no figure of ours.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 1);
        dup2(devNull, 2);
        const std::string cpus = std::to_string(std::thread::hardware_concurrency());
        const std::string limit = std::to_string(seconds) + "s";
        const std::string hardLimit = std::to_string(seconds + 5);
        execlp("timeout", "timeout", hardLimit.c_str(), "stress-ng", "--cpu", cpus.c_str(), "--timeout",
               limit.c_str(), "--quiet", (char*)nullptr);
        _exit(127);
    }
    return pid > 0 ? pid : 0;
}

void stopLoad(pid_t pid)
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv)
{
    const bool loaded = argc > 1 && strcmp(argv[1], "--load") == 0;
    printf("Video receive over loopback: H.264 packets of %d bytes sealed with AES-128-GCM, %d%% FEC, %.0f%% of "
           "datagrams withheld, %d fps, configured %d kbit/s%s\n",
           kPacketSize - 32, kFecPercent, kLossShare * 100, kFps, kConfiguredKbps,
           loaded ? ", with stress-ng --cpu beside it" : "");

    // Throughput: rising rates; each step must deliver every frame.
    {
        PausedVideoStream stream;
        if (!connect(stream, 0)) {
            fprintf(stderr, "connection failed\n");
            return 1;
        }
        int granted = 0;
        socklen_t grantedLen = sizeof(granted);
        getsockopt(stream.videoSocket, SOL_SOCKET, SO_RCVBUF, &granted, &grantedLen);
        printf("Receive buffer granted to the video socket: %d bytes\n", granted);
        Sender sender(stream.videoAddress, kPacketSize - 32, kLossShare, 48);
        const std::vector<double> idleRates = { 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1500 };
        const std::vector<double> loadedRates = { 50, 100, 200, 300, 400, 500, 600, 700, 800, 1000 };
        const std::vector<double>& rates = loaded ? loadedRates : idleRates;
        const double stepSeconds = loaded ? 1 : kStepSeconds;
        const pid_t load = loaded ? startLoad(int(double(rates.size()) * (stepSeconds + 0.5)) + 5) : 0;
        if (loaded) {
            if (load == 0) {
                fprintf(stderr, "stress-ng could not start\n");
                return 1;
            }
            sleep(1);
        }
        // The sustained rate is the top of the unbroken run of passing steps from the bottom: a
        // step that passes above one that lost frames does not count.
        double best = 0, firstLoss = 0, passedAboveLoss = 0;
        printf("%10s %10s %10s %10s %10s %8s %12s %16s\n", "Mbit/s", "wire Mbit/s", "frames", "delivered", "withheld",
               "drops", "VideoRecv %", "CPU ms/s/Mbit");
        int failures = 0;
        bool senderLimited = false;
        for (double rate : rates) {
            const StepResult r = sender.runStep(rate, stepSeconds);
            const double achieved = rate * stepSeconds / std::max(r.sendSeconds, stepSeconds);
            const double cpuShare = double(r.cpuNs) / 1e9 / r.sendSeconds;
            const bool limited = r.sendSeconds > stepSeconds * 1.05;
            printf("%10.0f %11.0f %10u %10u %10" PRIu64 " %8" PRIu64 " %11.1f%% %16.3f%s\n", achieved, r.wireMbps,
                   r.frames, r.delivered, r.withheld, r.drops, cpuShare * 100, cpuShare * 1000 / achieved,
                   limited ? "  (sender-limited)" : "");
            fflush(stdout);
            senderLimited = senderLimited || limited;
            if (r.delivered == r.frames) {
                if (firstLoss == 0) best = std::max(best, achieved);
                else passedAboveLoss = std::max(passedAboveLoss, achieved);
            } else {
                if (firstLoss == 0) firstLoss = achieved;
                if (++failures >= 2) break;
            }
        }
        stopLoad(load);
        printf("Highest payload rate sustained without frame loss (every step up to it passed): %.0f Mbit/s (goal %.0f, "
               "ratio %.2f)%s\n",
               best, kGoalMbps, best / kGoalMbps,
               senderLimited ? " (some steps limited by the sender in this process, not by the client)" : "");
        if (firstLoss > 0) printf("Frames first lost at: %.0f Mbit/s\n", firstLoss);
        if (passedAboveLoss > 0) {
            printf("A step above that passed again (%.0f Mbit/s): not counted as sustained\n", passedAboveLoss);
        }
        stream.stop();
    }
    if (loaded) return 0;

    // Latency at a moderate rate: last datagram sent -> unit handed to the decoder (direct submit,
    // so the hand-over happens where the unit would be queued). No datagram is withheld here.
    {
        PausedVideoStream stream;
        if (!connect(stream, CAPABILITY_DIRECT_SUBMIT)) {
            fprintf(stderr, "connection failed\n");
            return 1;
        }
        Sender sender(stream.videoAddress, kPacketSize - 32, 0, 1);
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
        stream.stop();
    }
    return 0;
}
