// Generations 3 and 4 (control over TCP 47995, input over TCP 35043 with AES-CBC chained over the
// stream) against a small host written here from the wire format, decrypting with OpenSSL. Runs
// in a network namespace of its own because the ports are fixed.
#include "deadline.h"
#include "streamhostfixture.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <arpa/inet.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <future>
#include <memory>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

using namespace coretest;

namespace {

std::string hex(const uint8_t* p, size_t n)
{
    static const char* d = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; i++) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

bool readAll(int fd, uint8_t* p, size_t n)
{
    while (n > 0) {
        ssize_t r = read(fd, p, n);
        if (r <= 0) return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

int listenOn(uint16_t port, int receiveBuffer = 0)
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    if (receiveBuffer > 0) {
        // Accepted connections inherit it: a host that stops reading fills up quickly.
        setsockopt(s, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    }
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(s, (sockaddr*)&a, sizeof(a)) != 0 || listen(s, 4) != 0) {
        close(s);
        return -1;
    }
    return s;
}

// How the host of generations 3 and 4 misbehaves.
struct TcpHostBehaviour
{
    bool reply = true;          // answer the messages that expect a reply
    int replySplitMs = 0;       // send each reply in three pieces this far apart
    bool readInput = true;      // read the input connection at all
    bool closeControlAfterStart = false; // close the control connection once start B came
};

// The host of generations 3 and 4: records every control message (answering the ones that
// expect a reply) and every input packet, decrypted.
class TcpHost
{
public:
    TcpHost(int generation, const uint8_t key[16], const uint8_t iv[16], TcpHostBehaviour behaviour = {})
        : m_Generation(generation), m_Behaviour(behaviour)
    {
        memcpy(m_Key, key, 16);
        memcpy(m_Iv, iv, 16);
        m_ControlListen = listenOn(47995);
        m_InputListen = listenOn(35043, behaviour.readInput ? 0 : 4096);
        m_Control = std::thread([this] { controlLoop(); });
        m_Input = std::thread([this] { inputLoop(); });
    }
    ~TcpHost()
    {
        m_Stop = true;
        shutdown(m_ControlListen, SHUT_RDWR);
        shutdown(m_InputListen, SHUT_RDWR);
        m_Control.join();
        m_Input.join();
        close(m_ControlListen);
        close(m_InputListen);
    }
    bool listening() const { return m_ControlListen >= 0 && m_InputListen >= 0; }
    std::vector<std::pair<uint16_t, std::string>> messages()
    {
        std::lock_guard<std::mutex> g(m_Lock);
        return m_Messages;
    }
    std::vector<std::string> inputs()
    {
        std::lock_guard<std::mutex> g(m_Lock);
        return m_Inputs;
    }
    int count(uint16_t type)
    {
        int n = 0;
        for (auto& m : messages()) n += m.first == type;
        return n;
    }

private:
    int accepted(int listenFd)
    {
        while (!m_Stop) {
            pollfd p = { listenFd, POLLIN, 0 };
            if (poll(&p, 1, 50) > 0) return accept(listenFd, nullptr, nullptr);
        }
        return -1;
    }
    void controlLoop()
    {
        int c = accepted(m_ControlListen);
        if (c < 0) return;
        // Start A, start B, key-frame and invalidation requests expect a reply.
        const uint16_t replied[] = { uint16_t(m_Generation == 3 ? 0x1407 : 0x0606),
                                     uint16_t(m_Generation == 3 ? 0x1410 : 0x0609),
                                     uint16_t(m_Generation == 3 ? 0x1404 : 0x0604) };
        while (!m_Stop) {
            pollfd p = { c, POLLIN, 0 };
            if (poll(&p, 1, 50) <= 0) continue;
            uint8_t h[4];
            if (!readAll(c, h, 4)) break;
            const uint16_t type = uint16_t(h[0] | (h[1] << 8));
            const uint16_t len = uint16_t(h[2] | (h[3] << 8));
            std::vector<uint8_t> payload(len);
            if (len && !readAll(c, payload.data(), len)) break;
            {
                std::lock_guard<std::mutex> g(m_Lock);
                m_Messages.emplace_back(type, hex(payload.data(), len));
            }
            for (uint16_t r : replied) {
                if (r == type && m_Behaviour.reply) {
                    // A reply of its own type with a 2-byte payload, which the client throws away.
                    uint8_t reply[6] = { h[0], h[1], 2, 0, 0xAB, 0xCD };
                    if (m_Behaviour.replySplitMs > 0) {
                        // Three pieces, the header itself cut in two.
                        bool written = true;
                        for (int piece = 0; piece < 3 && written; piece++) {
                            if (piece > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_Behaviour.replySplitMs));
                            written = write(c, reply + 2 * piece, 2) == 2;
                        }
                        if (!written) break;
                    }
                    else if (write(c, reply, sizeof(reply)) != sizeof(reply)) {
                        break;
                    }
                }
            }
            if (m_Behaviour.closeControlAfterStart && type == (m_Generation == 3 ? 0x1410 : 0x0609)) {
                break;
            }
        }
        close(c);
    }
    void inputLoop()
    {
        int c = accepted(m_InputListen);
        if (c < 0) return;
        if (!m_Behaviour.readInput) {
            while (!m_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            close(c);
            return;
        }
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, m_Key, m_Iv);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        while (!m_Stop) {
            pollfd p = { c, POLLIN, 0 };
            if (poll(&p, 1, 50) <= 0) continue;
            uint8_t h[4];
            if (!readAll(c, h, 4)) break;
            const uint32_t len = (uint32_t(h[0]) << 24) | (uint32_t(h[1]) << 16) | (uint32_t(h[2]) << 8) | h[3];
            std::vector<uint8_t> ct(len), pt(len + 16);
            if (!readAll(c, ct.data(), len)) break;
            int outLen = 0;
            EVP_DecryptUpdate(ctx, pt.data(), &outLen, ct.data(), int(len));
            // The plaintext's own size field says where the padding starts; the padding bytes
            // carry the pad count.
            const uint32_t size = (uint32_t(pt[0]) << 24) | (uint32_t(pt[1]) << 16) | (uint32_t(pt[2]) << 8) | pt[3];
            std::string text = hex(pt.data(), std::min<size_t>(size + 4, size_t(outLen)));
            const size_t pad = size_t(outLen) - (size + 4);
            for (size_t i = size + 4; i < size_t(outLen); i++) {
                if (pt[i] != pad) text += " bad-padding";
            }
            std::lock_guard<std::mutex> g(m_Lock);
            m_Inputs.push_back(text);
        }
        EVP_CIPHER_CTX_free(ctx);
        close(c);
    }

    int m_Generation;
    TcpHostBehaviour m_Behaviour;
    uint8_t m_Key[16], m_Iv[16];
    int m_ControlListen = -1, m_InputListen = -1;
    std::thread m_Control, m_Input;
    std::atomic<bool> m_Stop { false };
    std::mutex m_Lock;
    std::vector<std::pair<uint16_t, std::string>> m_Messages;
    std::vector<std::string> m_Inputs;
};

struct TcpCase
{
    const char* version;
    int generation;
    uint16_t startA, startB, lossStats, invalidate;
    const char* startBPayload;
    std::vector<std::string> input; // plaintext of the input packets below, hex
};

class TcpGenerationTest : public ::testing::TestWithParam<TcpCase>
{
};

} // namespace

TEST_P(TcpGenerationTest, ControlAndInputOverTcp)
{
    const TcpCase& c = GetParam();
    listenerLog().clear();
    HostProfile profile { "tcp", c.version, 0, false };
    prepareConnectionState(profile, 0);
    TcpHost host(c.generation, StreamConfig.remoteInputAesKey, StreamConfig.remoteInputAesIv);
    ASSERT_TRUE(host.listening());
    ASSERT_EQ(startStreams(true), 0);

    connectionReceivedCompleteFrame(0x1234);
    ASSERT_EQ(SkSendMouseMoveEvent(3, -3), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(SkSendMouseButtonEvent(MOUSE_ACTION_PRESS, MOUSE_BUTTON_LEFT), 0);
    ASSERT_EQ(SkSendHighResScrollEvent(120), 0);
    ASSERT_EQ(SkSendControllerEvent(GAMEPAD_BUTTON_B, 1, 2, 3, 4, 5, 6), 0);
    ASSERT_EQ(SkSendKeyboardEvent(0x20, KEYBOARD_ACTION_PRESS, 0), 0);
    SkRequestIdrFrame();
    ASSERT_TRUE(listenerLog().waitForLog("IDR frame request sent\n", TestDeadline::ms()));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const auto messages = host.messages();
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0].first, c.startA);
    EXPECT_EQ(messages[0].second, "0000");
    EXPECT_EQ(messages[1].first, c.startB);
    EXPECT_EQ(messages[1].second, c.startBPayload);
    // Loss statistics every 50 ms carry the last good frame at offset 12.
    EXPECT_GE(host.count(c.lossStats), 5);
    std::string lastLossStats;
    for (const auto& m : messages) {
        if (m.first == c.lossStats) lastLossStats = m.second;
    }
    EXPECT_EQ(lastLossStats, "00000000" "32000000" "e8030000" "3412000000000000" "00000000" "00000000" "14000000");
    // The key-frame request reuses start A; its reply was read, so the stream kept going.
    EXPECT_EQ(host.count(c.startA), 2);
    EXPECT_FALSE(listenerLog().logContains("Request IDR Frame: Transaction failed"));

    for (int i = 0; i < 100 && host.inputs().size() < c.input.size(); i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(host.inputs(), c.input);
    stopStreams(true);
}

INSTANTIATE_TEST_SUITE_P(
    Generations, TcpGenerationTest,
    ::testing::Values(
        TcpCase { "3.0.0.0", 3, 0x1407, 0x1410, 0x140C, 0x1404, "000000000000000000000000" "0a000000",
                  { "0000000806000000" "0003fffd", "000000050700000001", "0000000a09000000" "00780078" "0000",
                    // Generation 3 gamepad packet.
                    "000000180a000000" "0014" "0020" "0102" "0300" "0400" "0500" "0600" "9c000000" "5500",
                    "0000000a03000000" "00" "2000" "00" "0000" } },
        TcpCase { "4.0.0.0", 4, 0x0606, 0x0609, 0x060A, 0x0604, "00",
                  { "0000000806000000" "0003fffd", "000000050700000001", "0000000a09000000" "00780078" "0000",
                    "0000001e0d000000" "1a00" "0000" "0100" "1400" "0020" "0102" "0300" "0400" "0500" "0600" "9c00"
                    "0000" "5500",
                    "0000000a03000000" "00" "2000" "00" "0000" } }),
    [](const ::testing::TestParamInfo<TcpCase>& info) { return "generation" + std::to_string(info.param.generation); });

namespace {

// The client's TCP socket connected to this host port.
int clientSocketTo(uint16_t port)
{
    for (int fd = 3; fd < 4096; fd++) {
        int type = 0;
        socklen_t len = sizeof(type);
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &len) != 0 || type != SOCK_STREAM) continue;
        sockaddr_in peer {};
        len = sizeof(peer);
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) == 0 && ntohs(peer.sin_port) == port) return fd;
    }
    return -1;
}

// A logger that changes errno on the way, as a caller's logger may.
ConnListenerLogMessage s_CapturingLog;
void errnoChangingLog(const char* format, ...)
{
    char line[1024];
    va_list ap;
    va_start(ap, format);
    vsnprintf(line, sizeof(line), format, ap);
    va_end(ap);
    s_CapturingLog("%s", line);
    errno = ENOTTY;
}

int countLog(const std::string& text)
{
    std::lock_guard<std::mutex> g(listenerLog().lock);
    return int(std::count(listenerLog().lines.begin(), listenerLog().lines.end(), text));
}

} // namespace

// A host that never answers start A: the wait ends on interrupt at once, or after its time-out.
TEST(TcpControl, StartReplyWaitEndsOnInterruptOrTimeOut)
{
    const struct {
        const char* name;
        bool interrupt;
        int error;
        uint64_t atLeastMs, belowMs;
    } cases[] = {
        { "interrupted", true, EINTR, 0, 3000 },
        { "timed out", false, ETIMEDOUT, 9500, 20000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listenerLog().clear();
        HostProfile profile { "tcp", "4.0.0.0", 0, false };
        prepareConnectionState(profile, 0);
        TcpHostBehaviour silent;
        silent.reply = false;
        TcpHost host(4, StreamConfig.remoteInputAesKey, StreamConfig.remoteInputAesIv, silent);
        ASSERT_TRUE(host.listening());
        std::thread interrupter([&] {
            if (!c.interrupt) return;
            for (int i = 0; i < 300 && host.count(0x0606) == 0; i++) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            SkInterruptConnection();
        });
        const uint64_t started = SkGetMillis();
        EXPECT_EQ(startStreams(false), c.error);
        const uint64_t elapsed = SkGetMillis() - started;
        interrupter.join();
        EXPECT_GE(elapsed, c.atLeastMs);
        EXPECT_LT(elapsed, c.belowMs);
        EXPECT_TRUE(listenerLog().logContains("Start A failed: " + std::to_string(c.error) + "\n"));
        cleanupPlatform();
    }
}

// Key-frame and invalidation requests from two threads at once, each answered in two pieces:
// every reply is read by the thread that sent its request, so the stream keeps its framing.
TEST(TcpControl, ConcurrentRequestsKeepTheirReplies)
{
    listenerLog().clear();
    HostProfile profile { "tcp", "4.0.0.0", 0, false };
    prepareConnectionState(profile, 0);
    ReferenceFrameInvalidationSupported = true;
    VideoCallbacks.capabilities |= CAPABILITY_RFI_H264;
    TcpHostBehaviour split;
    split.replySplitMs = 100;
    TcpHost host(4, StreamConfig.remoteInputAesKey, StreamConfig.remoteInputAesIv, split);
    ASSERT_TRUE(host.listening());
    ASSERT_EQ(startStreams(false), 0);

    const int rounds = 6;
    for (int i = 1; i <= rounds; i++) {
        SCOPED_TRACE(i);
        SkRequestIdrFrame();
        // Queued once the key-frame request is under way, so it is not flushed by it.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        connectionDetectedFrameLoss(uint32_t(10 * i), uint32_t(10 * i + 1));
        for (int w = 0; w < 500 && (countLog("IDR frame request sent\n") < i ||
                                    countLog("Invalidate reference frame request sent (" + std::to_string(10 * i) +
                                             " to " + std::to_string(10 * i + 1) + ")\n") < 1);
             w++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(countLog("IDR frame request sent\n"), i);
        ASSERT_EQ(countLog("Invalidate reference frame request sent (" + std::to_string(10 * i) + " to " +
                           std::to_string(10 * i + 1) + ")\n"),
                  1);
    }
    EXPECT_FALSE(listenerLog().logContains("Transaction failed"));
    // Start A and one key-frame request per round, one invalidation per round.
    EXPECT_EQ(host.count(0x0606), 1 + rounds);
    EXPECT_EQ(host.count(0x0604), rounds);
    stopStreams(false);
    ReferenceFrameInvalidationSupported = false;
    VideoCallbacks.capabilities &= ~CAPABILITY_RFI_H264;
}

// A host that stops reading input leaves the sender blocked in send(): the stop still ends.
TEST(TcpControl, InputStopEndsWhileTheSenderIsBlocked)
{
    listenerLog().clear();
    HostProfile profile { "tcp", "4.0.0.0", 0, false };
    prepareConnectionState(profile, 0);
    TcpHostBehaviour deaf;
    deaf.readInput = false;
    auto host = std::make_unique<TcpHost>(4, StreamConfig.remoteInputAesKey, StreamConfig.remoteInputAesIv, deaf);
    ASSERT_TRUE(host->listening());
    ASSERT_EQ(startStreams(true), 0);
    const int fd = clientSocketTo(35043);
    ASSERT_GE(fd, 0);
    int small = 4096;
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));

    // Until the queue stays full: the sender no longer gets its packets out.
    int fullInARow = 0;
    for (int i = 0; i < 200000 && fullInARow < 200; i++) {
        int r = SkSendKeyboardEvent(0x41, (i & 1) ? KEYBOARD_ACTION_RELEASE : KEYBOARD_ACTION_PRESS, 0);
        fullInARow = r == INPUT_QUEUE_FULL ? fullInARow + 1 : 0;
        if (r == INPUT_QUEUE_FULL) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(fullInARow, 200);

    auto stopped = std::async(std::launch::async, [] { stopStreams(true); });
    const bool inTime = stopped.wait_for(TestDeadline::duration()) == std::future_status::ready;
    host.reset(); // releases a sender that is still blocked
    stopped.get();
    EXPECT_TRUE(inTime);
}

// The code a failed send ends the stream with is its own, whatever the logger did to errno.
TEST(TcpControl, TerminationCodeIsTheFailedSendsError)
{
    listenerLog().clear();
    HostProfile profile { "tcp", "4.0.0.0", 0, false };
    prepareConnectionState(profile, 0);
    s_CapturingLog = ListenerCallbacks.logMessage;
    ListenerCallbacks.logMessage = errnoChangingLog;
    TcpHostBehaviour closing;
    closing.closeControlAfterStart = true;
    TcpHost host(4, StreamConfig.remoteInputAesKey, StreamConfig.remoteInputAesIv, closing);
    ASSERT_TRUE(host.listening());
    ASSERT_EQ(startStreams(false), 0);
    ASSERT_TRUE(listenerLog().waitForTermination(5000)) << "no termination";
    const int code = listenerLog().terminationCode;
    EXPECT_TRUE(code == EPIPE || code == ECONNRESET) << code;
    stopStreams(false);
}
