// Connectivity test and STUN query against local servers only. The executable runs in a network
// namespace of its own (see CMakeLists.txt), so the fixed ports of the test are free there.
//  - a connection-test server on 127.0.0.2: TCP listeners and UDP echoes on chosen ports;
//  - coturn's turnserver in STUN-only mode on 127.0.0.1;
//  - a scripted STUN responder on 127.0.0.3 for malformed and foreign replies.
#include <gtest/gtest.h>

extern "C" {
#include "SkarvaInternal.h"
}

#include <arpa/inet.h>
#include <atomic>
#include <cstdarg>
#include <fcntl.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char* kTestServer = "127.0.0.2";
// Every parameterised case listens here besides its own ports; without a listener on it the result
// is PORT_TEST_INCONCLUSIVE instead of a set of failed flags.
const unsigned short kReferencePort = 4430;

// Held for every access to s_Log, in the callback as well as in the helpers below.
std::mutex s_LogLock;
std::vector<std::string> s_Log;

// Stores each formatted line whole, trailing newline included, cut to 511 characters by the
// buffer. Expected texts must therefore end in "\n" where the format does.
void logMessage(const char* format, ...)
{
    char line[512];
    va_list ap;
    va_start(ap, format);
    vsnprintf(line, sizeof(line), format, ap);
    va_end(ap);
    std::lock_guard<std::mutex> g(s_LogLock);
    s_Log.push_back(line);
}

// Compares whole lines, not substrings, so a missing newline or a different number in the text
// counts as not logged.
bool logged(const std::string& text)
{
    std::lock_guard<std::mutex> g(s_LogLock);
    for (const std::string& l : s_Log) {
        if (l == text) return true;
    }
    return false;
}

// s_Log outlives a single test, so it is emptied first; otherwise a line from an earlier test
// could satisfy a later logged() check.
void installLog()
{
    std::lock_guard<std::mutex> g(s_LogLock);
    s_Log.clear();
    ListenerCallbacks.logMessage = logMessage;
}

// Takes the port in host byte order. Port 0 leaves the choice to the kernel, which ScriptedStun
// relies on.
sockaddr_in loopback(const char* ip, unsigned short port)
{
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

// TCP listeners that accept and close, and UDP sockets that echo (or stay silent), until stopped.
class TestServer
{
public:
    // Call before start(): run() reads m_Sockets without a lock, so the vector must not change
    // once the thread is running. The return type stays void because ASSERT_EQ can only return
    // from a void function.
    void listenTcp(unsigned short port)
    {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        // run() closes accepted connections itself, which can leave them in TIME_WAIT on this
        // port. The next case binds the same ports right away and would fail without this option.
        // UDP keeps no such state, so bindUdp does without it.
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        sockaddr_in a = loopback(kTestServer, port);
        ASSERT_EQ(bind(s, (sockaddr*)&a, sizeof(a)), 0) << "TCP " << port;
        ASSERT_EQ(listen(s, 16), 0);
        m_Sockets.push_back({ s, false, true, port });
    }
    // With echo false the socket still reads and counts probes but sends nothing. The client then
    // meets silence, which differs from a closed port, where the kernel can report the port as
    // unreachable. Like listenTcp, it must run before start().
    void bindUdp(unsigned short port, bool echo)
    {
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a = loopback(kTestServer, port);
        ASSERT_EQ(bind(s, (sockaddr*)&a, sizeof(a)), 0) << "UDP " << port;
        m_Sockets.push_back({ s, true, echo, port });
    }
    void start()
    {
        m_Thread = std::thread([this] { run(); });
    }
    // The thread is joined before the descriptors are closed, so run() never polls a closed or
    // reused one. The joinable() check covers a server destroyed without start(), for instance
    // when the test ends early.
    ~TestServer()
    {
        m_Stop = true;
        if (m_Thread.joinable()) m_Thread.join();
        for (auto& s : m_Sockets) close(s.fd);
    }
    int probesOn(unsigned short port)
    {
        std::lock_guard<std::mutex> g(m_Lock);
        // operator[] inserts a zero for a port that has had no probe, so even this read can change
        // the map and needs the lock.
        return m_Probes[port];
    }

private:
    struct Sock
    {
        int fd;
        bool udp;
        // Read for UDP sockets only; TCP connections are accepted and closed whatever it holds.
        bool answer;
        unsigned short port;
    };
    void run()
    {
        while (!m_Stop) {
            std::vector<pollfd> p;
            for (auto& s : m_Sockets) p.push_back({ s.fd, POLLIN, 0 });
            // The 50 ms timeout bounds how long the destructor waits for the thread to notice
            // m_Stop.
            if (poll(p.data(), p.size(), 50) <= 0) continue;
            for (size_t i = 0; i < p.size(); i++) {
                if (!(p[i].revents & POLLIN)) continue;
                // p was filled from m_Sockets in order, so index i names the same socket in both.
                Sock& s = m_Sockets[i];
                if (!s.udp) {
                    int c = accept(s.fd, nullptr, nullptr);
                    if (c >= 0) close(c);
                    continue;
                }
                char buf[2048];
                sockaddr_in from {};
                socklen_t len = sizeof(from);
                ssize_t n = recvfrom(s.fd, buf, sizeof(buf), 0, (sockaddr*)&from, &len);
                // The probe: 1040 bytes, "tessavane-ctest" with its terminator, then zeros.
                bool probe = n == 1040 && memcmp(buf, "tessavane-ctest", 16) == 0;
                // Goes on from byte 16, after the text and its terminator, and stops at the first
                // byte that is not zero, which clears probe.
                for (ssize_t k = 16; probe && k < n; k++) probe = buf[k] == 0;
                if (probe) {
                    std::lock_guard<std::mutex> g(m_Lock);
                    m_Probes[s.port]++;
                }
                // Only an exact probe is answered. A client that sent the wrong size or content
                // would see its port reported as failed, so the payload is tested along with the
                // reachability.
                if (s.answer && probe) sendto(s.fd, "ok", 2, 0, (sockaddr*)&from, len);
            }
        }
    }
    std::vector<Sock> m_Sockets;
    std::thread m_Thread;
    std::atomic<bool> m_Stop { false };
    // Guards m_Probes, which run() updates while the test thread reads it through probesOn().
    std::mutex m_Lock;
    std::map<unsigned short, int> m_Probes;
};

} // namespace

TEST(PortFlags, StagesCodesAndText)
{
    // By the port table below, 0xC04 is bits 2, 10 and 11: TCP 48010, UDP 48000 and UDP 48010.
    // Likewise 0x200 is bit 9, UDP 47999, and 0x500 is bits 8 and 10, UDP 47998 and 48000.
    EXPECT_EQ(SkGetPortFlagsFromStage(CONNECTION_STAGE_RTSP_HANDSHAKE), 0xC04u);
    EXPECT_EQ(SkGetPortFlagsFromStage(CONNECTION_STAGE_CONTROL_STREAM_ESTABLISHMENT), 0x200u);
    EXPECT_EQ(SkGetPortFlagsFromStage(CONNECTION_STAGE_NAME_RESOLUTION), 0u);
    EXPECT_EQ(SkGetPortFlagsFromTerminationErrorCode(TERMINATION_NO_VIDEO_TRAFFIC), 0x500u);
    EXPECT_EQ(SkGetPortFlagsFromTerminationErrorCode(TERMINATION_HOST_ENDED_EARLY), 0u);

    // Index is the bit number in the flags. Unassigned indexes give port 0 but still a protocol: 3
    // and 7 report TCP (6), 12 and 31 report UDP (17).
    const struct
    {
        int index;
        int protocol;
        unsigned short port;
    } ports[] = { { 0, 6, 47984 },  { 1, 6, 47989 },  { 2, 6, 48010 },   { 3, 6, 0 },   { 7, 6, 0 },
                  { 8, 17, 47998 }, { 9, 17, 47999 }, { 10, 17, 48000 }, { 11, 17, 48010 }, { 12, 17, 0 },
                  { 31, 17, 0 } };
    for (const auto& p : ports) {
        EXPECT_EQ(SkGetProtocolFromPortFlagIndex(p.index), p.protocol) << p.index;
        EXPECT_EQ(SkGetPortFromPortFlagIndex(p.index), p.port) << p.index;
    }

    const struct
    {
        unsigned flags;
        const char* separator;
        // Counts the terminator, and text is cut to fit. At size 14, "TCP 48010, UD" is 13
        // characters plus the terminator; at size 64, six entries of 10 characters each leave room
        // for just "UDP".
        int size;
        const char* text;
    } texts[] = {
        { 0x104, ", ", 64, "TCP 48010, UDP 47998" },
        { 0x104, nullptr, 64, "TCP 48010UDP 47998" },
        { 0xF07, " ", 128, "TCP 47984 TCP 47989 TCP 48010 UDP 47998 UDP 47999 UDP 48000 UDP 48010" },
        { 0xF07, " ", 64, "TCP 47984 TCP 47989 TCP 48010 UDP 47998 UDP 47999 UDP 48000 UDP" },
        { 0x0, ", ", 64, "" },
        { 0x104, ", ", 14, "TCP 48010, UD" },
        { 0x104, ", ", 10, "TCP 48010" },
    };
    for (const auto& t : texts) {
        char buf[128];
        // Filling the buffer with 'x' makes a missing terminator show up in the comparison, also
        // for flags 0, where the expected text is empty.
        memset(buf, 'x', sizeof(buf));
        SkStringifyPortFlags(t.flags, t.separator, buf, t.size);
        EXPECT_STREQ(buf, t.text);
    }
}

TEST(Connectivity, UndefinedFlagsNeedNoNetwork)
{
    // No server at all: undefined bits alone return at once.
    auto t0 = std::chrono::steady_clock::now();
    // 0xF0 sets bits 4 to 7 only.
    EXPECT_EQ(SkTestClientConnectivity("127.0.0.9", 1, 0xF0), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(100));
}

struct ConnectivityCase
{
    // Becomes the test name suffix, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<unsigned short> tcp;       // listening TCP ports (the reference port is added)
    std::vector<unsigned short> udpEcho;   // UDP ports that answer
    std::vector<unsigned short> udpSilent; // UDP ports that read but never answer
    unsigned flags;
    // The subset of flags whose ports fail; 0 means that all requested ports passed.
    unsigned expected;
};

class ConnectivityTest : public ::testing::TestWithParam<ConnectivityCase>
{
};

TEST_P(ConnectivityTest, ReportsTheFailedPorts)
{
    const ConnectivityCase& c = GetParam();
    installLog();
    TestServer server;
    server.listenTcp(kReferencePort);
    for (unsigned short p : c.tcp) server.listenTcp(p);
    for (unsigned short p : c.udpEcho) server.bindUdp(p, true);
    for (unsigned short p : c.udpSilent) server.bindUdp(p, false);
    server.start();

    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(SkTestClientConnectivity(kTestServer, kReferencePort, c.flags), c.expected);
    // One 3-second round per port at most.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3 * 7 + 2));
    for (unsigned short p : c.udpEcho) {
        // Maps the UDP port to its flag, with 48010 as the final branch (0x800). Ports that answer
        // but were not requested are left out, as no probes are expected there.
        if (c.flags & (p == 47998 ? 0x100 : p == 47999 ? 0x200 : p == 48000 ? 0x400 : 0x800)) {
            EXPECT_EQ(server.probesOn(p), 3) << "three probes on UDP " << p;
        }
    }
    if (c.expected == 0) {
        for (unsigned short p : c.tcp) {
            char line[64];
            snprintf(line, sizeof(line), "TCP port %u test successful\n", p);
            EXPECT_TRUE(logged(line)) << line;
        }
    }
}

// Expected values follow from the open ports. With only TCP 48010 listening, 0xF07 loses bit 2 and
// gives 0xF03. With UDP 47999 silent and 48000 and 48010 closed, 0x200, 0x400 and 0x800 add up to
// 0xE00. In the last case the mask removes bits 0, 1, 8 and 9; of the assigned bits 2, 10 and 11
// only UDP 48010 is closed, so 0x800 remains and no unassigned bit is reported.
INSTANTIATE_TEST_SUITE_P(
    Servers, ConnectivityTest,
    ::testing::Values(
        ConnectivityCase { "all_open", { 47984, 47989, 48010 }, { 47998, 47999, 48000, 48010 }, {}, 0xF07, 0 },
        ConnectivityCase { "only_tcp_rtsp", { 48010 }, {}, {}, 0xF07, 0xF03 },
        ConnectivityCase { "udp_silent_and_closed", { 47984, 47989, 48010 }, { 47998 }, { 47999 }, 0xF07, 0xE00 },
        ConnectivityCase { "tcp_closed", { 47989 }, {}, {}, PORT_FLAG_TCP_HTTPS | PORT_FLAG_TCP_HTTP, PORT_FLAG_TCP_HTTPS },
        ConnectivityCase { "undefined_bits_ignored", { 48010 }, { 48000 }, {}, 0xFFFFFFFF & ~0x303u, 0x800 }),
    [](const ::testing::TestParamInfo<ConnectivityCase>& info) { return std::string(info.param.name); });

TEST(Connectivity, ServerNotAnsweringOnTheReferencePortIsInconclusive)
{
    installLog();
    TestServer server;
    // A requested port is open here, yet the result must still be inconclusive because nothing
    // listens on the reference port.
    server.listenTcp(48010);
    server.start();
    EXPECT_EQ(SkTestClientConnectivity(kTestServer, kReferencePort, 0xF07), PORT_TEST_INCONCLUSIVE);
}

/* ---- STUN ---- */

namespace {

// The STUN magic cookie in network byte order, used both to recognise requests and to XOR
// addresses.
const unsigned char kCookie[4] = { 0x21, 0x12, 0xA4, 0x42 };

// Answers each binding request once with what `reply` makes of it (empty: stays silent).
class ScriptedStun
{
public:
    // The reply function runs on the responder's thread, so whatever it captures must be usable
    // from there and outlive this object.
    explicit ScriptedStun(std::function<std::vector<unsigned char>(const unsigned char* request)> reply)
        : m_Reply(std::move(reply))
    {
        m_Fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a = loopback("127.0.0.3", 0);
        bind(m_Fd, (sockaddr*)&a, sizeof(a));
        // The kernel picked the port in bind(), so it is read back here for port().
        socklen_t len = sizeof(a);
        getsockname(m_Fd, (sockaddr*)&a, &len);
        m_Port = ntohs(a.sin_port);
        // Started last, in the body rather than the initialiser list: run() uses the descriptor as
        // well as m_Stop and m_Requests, which are declared after m_Thread and would not be
        // initialised yet.
        m_Thread = std::thread([this] { run(); });
    }
    ~ScriptedStun()
    {
        m_Stop = true;
        m_Thread.join();
        close(m_Fd);
    }
    unsigned short port() const { return m_Port; }
    int requests() const { return m_Requests; }

private:
    void run()
    {
        while (!m_Stop) {
            pollfd p = { m_Fd, POLLIN, 0 };
            if (poll(&p, 1, 50) <= 0) continue;
            unsigned char buf[512];
            sockaddr_in from {};
            socklen_t len = sizeof(from);
            ssize_t n = recvfrom(m_Fd, buf, sizeof(buf), 0, (sockaddr*)&from, &len);
            // Accepts only a bare 20-byte header of type 0x0001 with the cookie in bytes 4 to 7.
            // Anything else is neither counted nor answered, so a wrongly built request ends as
            // silence.
            if (n != 20 || buf[0] != 0 || buf[1] != 1 || memcmp(buf + 4, kCookie, 4) != 0) continue;
            // Counted before the reply goes out, so silent scripts count their requests too.
            m_Requests++;
            std::vector<unsigned char> r = m_Reply(buf);
            if (!r.empty()) sendto(m_Fd, r.data(), r.size(), 0, (sockaddr*)&from, len);
        }
    }
    std::function<std::vector<unsigned char>(const unsigned char*)> m_Reply;
    int m_Fd = -1;
    unsigned short m_Port = 0;
    std::thread m_Thread;
    std::atomic<bool> m_Stop { false };
    std::atomic<int> m_Requests { 0 };
};

// A binding response for the request with the given attributes (type, value); lengths are the
// values' own, padding added.
std::vector<unsigned char> response(const unsigned char* request, uint16_t type,
                                    const std::vector<std::pair<uint16_t, std::vector<unsigned char>>>& attributes,
                                    int statedLengthDelta = 0)
{
    std::vector<unsigned char> m = { uint8_t(type >> 8), uint8_t(type), 0, 0 };
    // Copies the cookie and the 12-byte transaction ID from the request, so a reply matches until
    // a case alters it.
    m.insert(m.end(), request + 4, request + 20);
    for (const auto& a : attributes) {
        // The delta falsifies only the stated attribute length; the value and the message length
        // stay true. An 8-byte address with delta 5 claims 13 bytes, which runs past the end of
        // the message.
        int len = int(a.second.size()) + statedLengthDelta;
        m.push_back(uint8_t(a.first >> 8));
        m.push_back(uint8_t(a.first));
        m.push_back(uint8_t(len >> 8));
        m.push_back(uint8_t(len));
        m.insert(m.end(), a.second.begin(), a.second.end());
        while (m.size() % 4) m.push_back(0);
    }
    // The message length leaves out the 20-byte header but includes attribute headers and padding:
    // one 8-byte address gives 4 + 8 = 12.
    size_t body = m.size() - 20;
    m[2] = uint8_t(body >> 8);
    m[3] = uint8_t(body);
    return m;
}

std::vector<unsigned char> xorAddress(uint8_t family, const char* ip)
{
    in_addr a;
    inet_pton(AF_INET, ip, &a);
    unsigned char raw[4];
    memcpy(raw, &a, 4);
    std::vector<unsigned char> v = { 0, family, 0x12 ^ 0x21, 0x34 ^ 0x12 };
    for (int i = 0; i < 4; i++) v.push_back(raw[i] ^ kCookie[i]);
    return v;
}

// Gives the address in network byte order, the form in which the tests compare the reported one.
unsigned int ip(const char* text)
{
    in_addr a;
    inet_pton(AF_INET, text, &a);
    return a.s_addr;
}

struct StunCase
{
    const char* name;
    std::function<std::vector<unsigned char>(const unsigned char*)> reply;
    int expected;
    const char* log;  // the line the core logs, or nullptr
};

class StunTest : public ::testing::TestWithParam<StunCase>
{
};

} // namespace

TEST_P(StunTest, RepliesAreCheckedBeforeTheAddressIsTaken)
{
    installLog();
    ScriptedStun server(GetParam().reply);
    // A recognisable start value, so that any write to the output on a failed query is noticed.
    unsigned int wan = 0xDEADBEEF;
    EXPECT_EQ(SkFindExternalAddressIP4("127.0.0.3", server.port(), &wan), GetParam().expected);
    if (GetParam().expected == 0) {
        EXPECT_EQ(wan, ip("198.51.100.7"));
    }
    else {
        EXPECT_EQ(wan, 0xDEADBEEFu) << "no address on failure";
    }
    if (GetParam().log) EXPECT_TRUE(logged(GetParam().log)) << GetParam().log;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, StunTest,
    ::testing::Values(
        StunCase { "plain", [](const unsigned char* r) { return response(r, 0x0101, { { 0x0020, xorAddress(1, "198.51.100.7") } }); }, 0, nullptr },
        StunCase { "older_attribute_form", [](const unsigned char* r) { return response(r, 0x0101, { { 0x8020, xorAddress(1, "198.51.100.7") } }); }, 0, nullptr },
        StunCase { "odd_software_first",
                   [](const unsigned char* r) {
                       // Seven bytes, padded to eight while the stated length stays 7. The address
                       // is found only if the reader skips the padding byte as well.
                       return response(r, 0x0101, { { 0x8022, { 'c', 'o', 't', 'u', 'r', 'n' , '!' } },
                                                    { 0x0020, xorAddress(1, "198.51.100.7") } });
                   },
                   0, nullptr },
        StunCase { "wrong_cookie",
                   [](const unsigned char* r) {
                       auto m = response(r, 0x0101, { { 0x0020, xorAddress(1, "198.51.100.7") } });
                       // Turns the first cookie byte 0x21 into 0xDE, hence de12a442 in the
                       // expected log line.
                       m[4] ^= 0xFF;
                       return m;
                   },
                   -3, "Bad STUN cookie value: de12a442\n" },
        StunCase { "wrong_transaction",
                   [](const unsigned char* r) {
                       auto m = response(r, 0x0101, { { 0x0020, xorAddress(1, "198.51.100.7") } });
                       // Byte 19 is the last of the transaction ID, so a comparison that stops
                       // short of the full 12 bytes would miss the change.
                       m[19] ^= 0x01;
                       return m;
                   },
                   -3, "STUN transaction ID mismatch\n" },
        StunCase { "truncated",
                   [](const unsigned char* r) {
                       auto m = response(r, 0x0101, {});
                       // Cuts into the 20-byte header itself, so not even the transaction ID is
                       // complete.
                       m.resize(12);
                       return m;
                   },
                   -3, "STUN message truncated: 12\n" },
        StunCase { "error_response", [](const unsigned char* r) { return response(r, 0x0111, {}); }, -4,
                   "STUN message type mismatch: 111\n" },
        StunCase { "attribute_past_end",
                   [](const unsigned char* r) { return response(r, 0x0101, { { 0x0020, xorAddress(1, "198.51.100.7") } }, 5); },
                   -5, "STUN attribute out of bounds: 13\n" },
        StunCase { "address_length",
                   [](const unsigned char* r) {
                       auto v = xorAddress(1, "198.51.100.7");
                       // The family and address stay valid and the attribute lies within the
                       // message; only its length of 12 instead of 8 is wrong.
                       v.resize(12, 0);
                       return response(r, 0x0101, { { 0x0020, v } });
                   },
                   -5, "STUN address length mismatch: 12\n" },
        StunCase { "ipv6_family",
                   [](const unsigned char* r) { return response(r, 0x0101, { { 0x0020, xorAddress(2, "198.51.100.7") } }); },
                   -5, "STUN address family mismatch: 2\n" },
        StunCase { "no_mapped_address",
                   [](const unsigned char* r) { return response(r, 0x0101, { { 0x8022, { 'x', 'y', 'z', 'w' } } }); }, -6,
                   "No XOR mapped address found in STUN response!\n" },
        StunCase { "silence", [](const unsigned char*) { return std::vector<unsigned char>(); }, -2,
                   "No response from STUN server\n" }),
    [](const ::testing::TestParamInfo<StunCase>& info) { return std::string(info.param.name); });

TEST(Stun, SilentServerGetsThreeRequests)
{
    installLog();
    ScriptedStun server([](const unsigned char*) { return std::vector<unsigned char>(); });
    unsigned int wan = 0;
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(SkFindExternalAddressIP4("127.0.0.3", server.port(), &wan), -2);
    auto elapsed = std::chrono::steady_clock::now() - t0;
    EXPECT_EQ(server.requests(), 3);
    // The lower bound shows that the requests are spread out and the last one is waited for,
    // rather than all three being sent in a burst.
    EXPECT_GE(elapsed, std::chrono::milliseconds(2500));
    EXPECT_LT(elapsed, std::chrono::milliseconds(5000));
}

TEST(Stun, CoturnReportsTheLoopbackAddress)
{
    installLog();
    const char* turnserver = "/usr/bin/turnserver";
    if (access(turnserver, X_OK) != 0) GTEST_SKIP() << "coturn is not installed";
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execl(turnserver, turnserver, "-n", "--stun-only", "--no-cli", "--no-tls", "--no-dtls", "-L", "127.0.0.1",
              "-p", "34780", "--log-file", "stdout", (char*)nullptr);
        // Reached only if execl fails. _exit skips the exit handlers and stdio buffers that the
        // child inherited from the test process, so no test output is printed twice.
        _exit(127);
    }
    // Must come before kill(): with a pid of -1 from a failed fork, kill would signal every
    // process it is permitted to.
    ASSERT_GT(pid, 0);
    unsigned int wan = 0;
    int err = -2;
    // The server needs a moment to bind; each query already retries for about 3 seconds.
    for (int attempt = 0; attempt < 3 && err != 0; attempt++) {
        err = SkFindExternalAddressIP4("127.0.0.1", 34780, &wan);
    }
    // The server is stopped and reaped before the result is asserted, since a failing ASSERT_EQ
    // returns at once and would leave it running.
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    ASSERT_EQ(err, 0);
    // The query goes over loopback, so the source address the server sees and reports back is
    // 127.0.0.1.
    EXPECT_EQ(wan, ip("127.0.0.1"));
}

TEST(Stun, UnresolvableServer)
{
    installLog();
    unsigned int wan = 0;
    // 256 does not fit an address octet, so the text is no valid IPv4 address. Only failure is
    // required, not a particular error code.
    EXPECT_NE(SkFindExternalAddressIP4("256.1.1.1", 3478, &wan), 0);
}
