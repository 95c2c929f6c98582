// Sockets and address tests of the protocol core against real loopback peers.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/namespaces.h"
#include "SkarvaInternal.h"
#include "corelog.h"

namespace {

// Tries the text as IPv4 first and then as IPv6, and stores the port in network byte order. A text
// that is neither records a test failure and comes back all zero, so its family is AF_UNSPEC. With
// the default port 0, a bind lets the kernel choose.
sockaddr_storage makeAddress(const char* text, unsigned short port = 0)
{
    sockaddr_storage addr;
    std::memset(&addr, 0, sizeof(addr));
    auto* sin = reinterpret_cast<sockaddr_in*>(&addr);
    auto* sin6 = reinterpret_cast<sockaddr_in6*>(&addr);
    if (inet_pton(AF_INET, text, &sin->sin_addr) == 1) {
        sin->sin_family = AF_INET;
        sin->sin_port = htons(port);
    }
    else if (inet_pton(AF_INET6, text, &sin6->sin6_addr) == 1) {
        sin6->sin6_family = AF_INET6;
        sin6->sin6_port = htons(port);
    }
    else {
        ADD_FAILURE() << "bad address literal " << text;
    }
    return addr;
}

in6_addr makeIpv6(const char* text)
{
    in6_addr addr;
    EXPECT_EQ(inet_pton(AF_INET6, text, &addr), 1) << text;
    return addr;
}

// The real length of the address inside the larger storage. Any family other than AF_INET is
// treated as IPv6.
socklen_t lengthOf(const sockaddr_storage& addr)
{
    return addr.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

// Asks the kernel for the local port, in host byte order. The tests need this because they bind to
// port 0 and learn the chosen number only afterwards.
unsigned short portOf(SOCKET s)
{
    sockaddr_storage addr;
    socklen_t len = sizeof(addr);
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    return addr.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port)
                                     : ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
}

// A TCP listener on loopback with the given backlog.
SOCKET listenOn(const char* address, int backlog)
{
    sockaddr_storage addr = makeAddress(address);
    SOCKET s = socket(addr.ss_family, SOCK_STREAM, 0);
    if (s < 0) {
        return INVALID_SOCKET;
    }
    // Closes the socket when either step fails, so a caller owns a descriptor only when the result
    // is valid.
    if (bind(s, reinterpret_cast<sockaddr*>(&addr), lengthOf(addr)) != 0 || listen(s, backlog) != 0) {
        close(s);
        return INVALID_SOCKET;
    }
    return s;
}

// Finds out by really binding a listener to ::1, so tests can skip their IPv6 part on a machine
// without it.
bool ipv6LoopbackAvailable()
{
    SOCKET s = listenOn("::1", 1);
    if (s == INVALID_SOCKET) {
        return false;
    }
    close(s);
    return true;
}

// The interrupted flag and the installed logger are shared by the whole process. The flag is
// cleared before and after each test, so a test that sets it cannot abort connects in a later one,
// even if it stops early at a failed assertion.
class Sockets : public ::testing::Test {
protected:
    void SetUp() override
    {
        corelog::install();
        setConnectionInterrupted(false);
    }
    void TearDown() override { setConnectionInterrupted(false); }
};

} // namespace

TEST(Addresses, PrivateNetworkClassification)
{
    const struct {
        const char* address;
        bool isPrivate;
    } cases[] = {
        { "10.0.0.1", true },          { "10.255.255.255", true },  { "11.0.0.1", false },
        { "172.16.0.1", true },        { "172.31.255.255", true },  { "172.15.255.255", false },
        { "172.32.0.1", false },       { "192.168.1.1", true },     { "192.169.0.1", false },
        { "169.254.10.20", true },     { "100.64.0.1", false },     { "8.8.8.8", false },
        { "127.0.0.1", false },        { "fd12::1", true },         { "fc00::1", true },
        { "fe80::1", true },           { "febf:ffff::1", true },    { "fec0::1", true },
        { "feff::1", true },           { "fe7f::1", false },        { "2001:db8::1", false },
        { "::1", false },              { "64:ff9b::c0a8:101", false },
        // IPv4-mapped addresses stand for the IPv4 host they embed.
        { "::ffff:192.168.1.1", true }, { "::ffff:10.1.2.3", true }, { "::ffff:8.8.8.8", false },
        { "::ffff:172.32.0.1", false },
    };
    for (const auto& c : cases) {
        sockaddr_storage addr = makeAddress(c.address);
        EXPECT_EQ(isPrivateNetworkAddress(&addr), c.isPrivate) << c.address;
    }

    // Family 0 is neither IPv4 nor IPv6 and must give false.
    sockaddr_storage unspecified;
    std::memset(&unspecified, 0, sizeof(unspecified));
    EXPECT_FALSE(isPrivateNetworkAddress(&unspecified));
}

TEST(Addresses, Nat64PrefixesOfEveryLength)
{
    // Hosts carry 192.0.2.33 (the examples of RFC 6052), answers 192.0.0.170 or .171 with the
    // same prefix.
    const struct {
        const char* host;
        const char* answer;
        // True when both addresses agree in all bytes outside the embedded IPv4 address. Bits 64
        // to 71 are reserved and stay zero, so a shorter prefix can split the address around that
        // byte: in the /48 row, c000 stands before it and 2:21 after it. If the well-known address
        // fits at two prefix lengths, the position is ambiguous and the result is false.
        bool synthesized;
    } cases[] = {
        { "64:ff9b::c0a8:101", "64:ff9b::c000:aa", true },
        { "64:ff9b::c0a8:101", "64:ff9b::c000:ab", true },
        { "2001:db8:c000:221::", "2001:db8:c000:aa::", true },           // /32
        { "2001:db8:1c0:2:21::", "2001:db8:1c0:0:aa::", true },          // /40
        { "2001:db8:122:c000:2:2100::", "2001:db8:122:c000:0:aa00::", true }, // /48
        { "2001:db8:122:3c0:0:221::", "2001:db8:122:3c0:0:aa::", true }, // /56
        { "2001:db8:122:344:c0:2:2100:0", "2001:db8:122:344:c0:0:aa00:0", true }, // /64
        { "2001:db8:122:344::c000:221", "2001:db8:122:344::c000:aa", true },      // /96
        // Other prefix, or different bytes behind the embedded address.
        { "64:ff9b:1::c0a8:101", "64:ff9b::c000:aa", false },
        { "2001:db9:c000:221::", "2001:db8:c000:aa::", false },
        { "2001:db8:c000:221::1", "2001:db8:c000:aa::", false },
        { "2001:db8:122:344:c0:2:2100:1", "2001:db8:122:344:c0:0:aa00:0", false },
        // The answer embeds no well-known address, or embeds it in two places.
        { "64:ff9b::c0a8:101", "64:ff9b::c000:ac", false },
        { "2001:db8:c000:aa::c000:221", "2001:db8:c000:aa::c000:aa", false },
        // An IPv4-mapped address is local notation, never a NAT64 result.
        { "::ffff:192.168.1.1", "::ffff:192.0.0.170", false },
    };
    for (const auto& c : cases) {
        in6_addr host = makeIpv6(c.host);
        in6_addr answer = makeIpv6(c.answer);
        EXPECT_EQ(isNat64SynthesizedFrom(&host, &answer), c.synthesized) << c.host << " from " << c.answer;
    }
}

TEST_F(Sockets, Nat64TestNeedsAnIpv6AddressAndAResolvableWellKnownName)
{
    sockaddr_storage ipv4 = makeAddress("192.0.0.170");
    // An IPv4 address is answered without a lookup, which the empty log confirms.
    EXPECT_FALSE(isNat64SynthesizedAddress(&ipv4));
    EXPECT_EQ(corelog::text(), "");

    // In a private network namespace "ipv4only.arpa." cannot resolve and nothing leaves the box.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves this process's network untouched when it changes namespace. It reports
    // through its exit code: 0 for the expected result, 1 for a wrong one and 2 when the namespace
    // could not be created. _exit keeps it from running the test program's own exit handlers.
    if (child == 0) {
        if (corvantis_unshare(CLONE_NEWNET, CORVANTIS_KEEP_UID) != 0) {
            _exit(2);
        }
        corelog::install();
        sockaddr_storage ipv6 = makeAddress("64:ff9b::c0a8:101");
        bool synthesized = isNat64SynthesizedAddress(&ipv6);
        // Comparing with 0 requires the message to be at the very start of the log. Two messages
        // are accepted because a lookup may either fail or succeed without addresses.
        bool logged = corelog::text().find("Client is not running in NAT64 environment (") == 0 ||
                      corelog::text().find("getaddrinfo(ipv4only.arpa.) returned success without addresses") == 0;
        _exit(!synthesized && logged ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code is only meaningful if the child ended normally; a crash is caught here.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "cannot create a network namespace";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// IPv6 text goes into brackets because its colons would otherwise run into the colon before a
// port. The port stored in the address must not appear in the result.
TEST(Addresses, UrlSafeStrings)
{
    const struct {
        const char* address;
        const char* text;
    } cases[] = {
        { "192.168.1.1", "192.168.1.1" },
        { "::1", "[::1]" },
        { "fe80::1:2", "[fe80::1:2]" },
    };
    for (const auto& c : cases) {
        sockaddr_storage addr = makeAddress(c.address, 47989);
        char text[64];
        addrToUrlSafeString(&addr, text, sizeof(text));
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(Sockets, BindUsesTheWildcardOfTheFamilyOrTheGivenAddressWithAnyPort)
{
    // Without a local address the socket is bound to the wildcard address, and the kernel picks
    // the port.
    SOCKET s = bindUdpSocket(AF_INET, nullptr, 0, 0, SOCKET_QOS_NONE);
    ASSERT_NE(s, INVALID_SOCKET);
    sockaddr_in bound;
    socklen_t len = sizeof(bound);
    ASSERT_EQ(getsockname(s, reinterpret_cast<sockaddr*>(&bound), &len), 0);
    EXPECT_EQ(bound.sin_family, AF_INET);
    EXPECT_EQ(bound.sin_addr.s_addr, htonl(INADDR_ANY));
    EXPECT_NE(bound.sin_port, 0);
    closeSocket(s);

    sockaddr_storage zeroFamily;
    std::memset(&zeroFamily, 0, sizeof(zeroFamily));
    if (ipv6LoopbackAvailable()) {
        // An address whose family is 0 counts as not given, so the requested family's wildcard is
        // used here too.
        s = bindUdpSocket(AF_INET6, &zeroFamily, sizeof(zeroFamily), 0, SOCKET_QOS_NONE);
        ASSERT_NE(s, INVALID_SOCKET);
        sockaddr_in6 bound6;
        len = sizeof(bound6);
        ASSERT_EQ(getsockname(s, reinterpret_cast<sockaddr*>(&bound6), &len), 0);
        EXPECT_EQ(bound6.sin6_family, AF_INET6);
        EXPECT_TRUE(IN6_IS_ADDR_UNSPECIFIED(&bound6.sin6_addr));
        closeSocket(s);
    }

    // A given address keeps its host part; its port is replaced by a free one.
    SOCKET taken = bindUdpSocket(AF_INET, nullptr, 0, 0, SOCKET_QOS_NONE);
    // The address deliberately carries a port already in use. If bindUdpSocket kept it, the bind
    // below would fail.
    sockaddr_storage local = makeAddress("127.0.0.1", portOf(taken));
    s = bindUdpSocket(AF_INET, &local, sizeof(sockaddr_in), 0, SOCKET_QOS_NONE);
    ASSERT_NE(s, INVALID_SOCKET);
    len = sizeof(bound);
    ASSERT_EQ(getsockname(s, reinterpret_cast<sockaddr*>(&bound), &len), 0);
    EXPECT_EQ(bound.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    EXPECT_NE(ntohs(bound.sin_port), portOf(taken));
    closeSocket(s);
    closeSocket(taken);

    // A bind that cannot work closes its socket and reports why.
    sockaddr_storage foreign = makeAddress("192.0.2.1");
    corelog::clear();
    errno = 0;
    EXPECT_EQ(bindUdpSocket(AF_INET, &foreign, sizeof(sockaddr_in), 0, SOCKET_QOS_NONE), INVALID_SOCKET);
    EXPECT_EQ(errno, EADDRNOTAVAIL);
    EXPECT_EQ(corelog::text(), "bind() failed: " + std::to_string(EADDRNOTAVAIL) + "\n");
}

// An unknown type is not an error: the socket is still returned with the default priority 0, and
// only the log mentions it. Linux lets ordinary processes set priorities from 0 to 6, so audio
// gets the highest of these.
TEST_F(Sockets, QualityOfServiceSetsTheSocketPriority)
{
    const struct {
        int qos;
        int priority;
        const char* log;
    } cases[] = {
        { SOCKET_QOS_NONE, 0, "" },
        { SOCKET_QOS_AUDIO, 6, "" },
        { SOCKET_QOS_VIDEO, 5, "" },
        { 7, 0, "Unknown QoS type: 7\n" },
    };
    for (const auto& c : cases) {
        corelog::clear();
        SOCKET s = bindUdpSocket(AF_INET, nullptr, 0, 0, c.qos);
        ASSERT_NE(s, INVALID_SOCKET);
        // Starts at -1, a value no row expects, so a result that was not filled in cannot pass.
        int priority = -1;
        socklen_t len = sizeof(priority);
        ASSERT_EQ(getsockopt(s, SOL_SOCKET, SO_PRIORITY, &priority, &len), 0);
        EXPECT_EQ(priority, c.priority) << "qos " << c.qos;
        EXPECT_EQ(corelog::text(), c.log);
        closeSocket(s);
    }
}

TEST_F(Sockets, ReceiveBufferSizeIsReadBackAndLogged)
{
    int rmemMax = 0;
    // The limit differs between machines, so it is read at run time. If the file cannot be read,
    // the value stays 0 and the assertion below stops the test.
    std::ifstream("/proc/sys/net/core/rmem_max") >> rmemMax;
    ASSERT_GT(rmemMax, 0);

    // Beyond the system maximum Linux quietly caps the size: the log must say so.
    int tooLarge = rmemMax + 4 * RCVBUF_STEP_SIZE;
    SOCKET s = bindUdpSocket(AF_INET, nullptr, 0, tooLarge, SOCKET_QOS_VIDEO);
    ASSERT_NE(s, INVALID_SOCKET);
    int obtained = 0;
    socklen_t len = sizeof(obtained);
    ASSERT_EQ(getsockopt(s, SOL_SOCKET, SO_RCVBUF, &obtained, &len), 0);
    // Linux doubles the size that is set and reports the doubled value, so the log halves it
    // again. With a limit of 212992, getsockopt returns 425984 and the message names 212992.
    EXPECT_EQ(obtained, 2 * rmemMax);
    EXPECT_EQ(corelog::text(), "Receive buffer limited to " + std::to_string(obtained / 2) + " bytes (requested " +
                                   std::to_string(tooLarge) + "); raise net.core.rmem_max for more\n");
    closeSocket(s);

    // A size the system grants is reported as obtained.
    int modest = rmemMax < 65536 ? rmemMax : 65536;
    corelog::clear();
    s = bindUdpSocket(AF_INET, nullptr, 0, modest, SOCKET_QOS_NONE);
    ASSERT_NE(s, INVALID_SOCKET);
    ASSERT_EQ(getsockopt(s, SOL_SOCKET, SO_RCVBUF, &obtained, &len), 0);
    // The request is at most 65536 and never above the limit, so it is granted in full: 65536 is
    // reported back as 131072.
    EXPECT_EQ(obtained, 2 * modest);
    EXPECT_EQ(corelog::text(), "Receive buffer size: " + std::to_string(modest) + " bytes\n");
    closeSocket(s);

    // Size 0 leaves the system default alone and logs nothing.
    corelog::clear();
    s = bindUdpSocket(AF_INET, nullptr, 0, 0, SOCKET_QOS_NONE);
    EXPECT_EQ(corelog::text(), "");
    closeSocket(s);
}

TEST_F(Sockets, ConnectGivesABlockingSocketWithASmallSegmentSize)
{
    const struct {
        const char* address;
        int maxSegment;
    } cases[] = {
        { "127.0.0.1", TCP_MSS_IPV4 },
        { "::1", TCP_MSS_IPV6 },
    };
    for (const auto& c : cases) {
        SOCKET listener = listenOn(c.address, 4);
        if (listener == INVALID_SOCKET) {
            continue; // no IPv6 loopback on this machine
        }
        sockaddr_storage target = makeAddress(c.address);
        // The port is passed separately; the one stored in target is 0.
        SOCKET s = connectTcpSocket(&target, lengthOf(target), portOf(listener), 5);
        ASSERT_NE(s, INVALID_SOCKET) << c.address << ": " << corelog::text();
        // Callers get a blocking socket, so no non-blocking mode may be left over from a connect
        // with a time limit.
        EXPECT_EQ(fcntl(s, F_GETFL) & O_NONBLOCK, 0);
        int mss = 0;
        socklen_t len = sizeof(mss);
        ASSERT_EQ(getsockopt(s, IPPROTO_TCP, TCP_MAXSEG, &mss, &len), 0);
        EXPECT_GT(mss, 0);
        // Only an upper bound is checked, because the kernel may settle on a smaller segment than
        // the one requested.
        EXPECT_LE(mss, c.maxSegment) << c.address;

        EXPECT_EQ(enableNoDelay(s), 0);
        int noDelay = 0;
        len = sizeof(noDelay);
        getsockopt(s, IPPROTO_TCP, TCP_NODELAY, &noDelay, &len);
        EXPECT_EQ(noDelay, 1);
        closeSocket(s);
        closeSocket(listener);
    }
    // A successful connect writes nothing to the log.
    EXPECT_EQ(corelog::text(), "");
}

namespace {
// A logger that changes errno, as a caller's logger may (it writes files, formats text).
void errnoChangingLog(const char*, ...)
{
    // Must differ from the error expected in the test below, or a lost errno would go unnoticed.
    errno = ENOTTY;
}
} // namespace

// A failure's errno is still there after its log line ran through such a logger.
TEST_F(Sockets, ErrnoSurvivesTheLogger)
{
    // Replaces the logger in the process-wide callback table, so the capturing one has to be
    // installed again before the test ends.
    ListenerCallbacks.logMessage = errnoChangingLog;
    errno = 0;
    // A stream socket cannot use UDP, so socket() itself fails and no network is needed to produce
    // the error.
    EXPECT_EQ(createSocket(AF_INET, SOCK_STREAM, IPPROTO_UDP, false), INVALID_SOCKET);
    EXPECT_EQ(errno, EPROTONOSUPPORT);
    corelog::install();
}

TEST_F(Sockets, ConnectToAClosedPortIsRefused)
{
    // Opening and closing a listener yields a port number that was free a moment ago and has
    // nobody listening on it.
    SOCKET listener = listenOn("127.0.0.1", 1);
    unsigned short port = portOf(listener);
    closeSocket(listener);

    sockaddr_storage target = makeAddress("127.0.0.1");
    errno = 0;
    EXPECT_EQ(connectTcpSocket(&target, lengthOf(target), port, 5), INVALID_SOCKET);
    EXPECT_EQ(errno, ECONNREFUSED);
    EXPECT_EQ(corelog::text(), "connect() failed: " + std::to_string(ECONNREFUSED) + "\n");
}

namespace {

// Fills the accept queue of a backlog-0 listener, so further handshakes are dropped.
struct FullListener {
    SOCKET listener = INVALID_SOCKET;
    // Keeps all client sockets, including the one whose handshake got no answer, so that they stay
    // open while the queue has to remain full.
    std::vector<SOCKET> fillers;

    // Returns true once a connect attempt gets no answer for 300 ms. Call it once and check the
    // result: false means that the listener failed or that all eight attempts were answered.
    bool open()
    {
        listener = listenOn("127.0.0.1", 0);
        if (listener == INVALID_SOCKET) {
            return false;
        }
        sockaddr_storage target = makeAddress("127.0.0.1", portOf(listener));
        // Completed handshakes wait in the queue; once it is full the next SYN gets no answer.
        for (int i = 0; i < 8; i++) {
            // Non-blocking, so connect returns at once and poll decides how long to wait for the
            // handshake.
            SOCKET s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(s, reinterpret_cast<sockaddr*>(&target), sizeof(sockaddr_in));
            fillers.push_back(s);
            pollfd pfd = { s, POLLOUT, 0 };
            // A finished handshake makes the socket writable and poll returns 1; a result of 0
            // means the SYN was dropped and the queue is full.
            if (poll(&pfd, 1, 300) == 0) {
                return true;
            }
        }
        return false;
    }

    // Releases the queue as well: the target port is only full while this object lives, so it must
    // outlast the connect under test.
    ~FullListener()
    {
        for (SOCKET s : fillers) {
            close(s);
        }
        if (listener != INVALID_SOCKET) {
            close(listener);
        }
    }
};

} // namespace

TEST_F(Sockets, ConnectToAFullAcceptQueueTimesOut)
{
    FullListener full;
    ASSERT_TRUE(full.open()) << "could not fill the accept queue";
    unsigned short port = portOf(full.listener);

    sockaddr_storage target = makeAddress("127.0.0.1");
    errno = 0;
    // The last argument is the limit in seconds, which the log message repeats.
    EXPECT_EQ(connectTcpSocket(&target, lengthOf(target), port, 1), INVALID_SOCKET);
    EXPECT_EQ(errno, ETIMEDOUT);
    EXPECT_EQ(corelog::text(), "Connection timed out after 1 seconds (TCP port " + std::to_string(port) + ")\n");
}

TEST_F(Sockets, InterruptedConnectionStartAbandonsTheConnect)
{
    FullListener full;
    ASSERT_TRUE(full.open()) << "could not fill the accept queue";

    // Set before the connect starts. The call must notice the flag while it waits, and must report
    // EINTR rather than a time-out.
    setConnectionInterrupted(true);
    sockaddr_storage target = makeAddress("127.0.0.1");
    errno = 0;
    // Far beyond the test time-out unless the interrupt is noticed.
    EXPECT_EQ(connectTcpSocket(&target, lengthOf(target), portOf(full.listener), 3600), INVALID_SOCKET);
    EXPECT_EQ(errno, EINTR);
    EXPECT_EQ(corelog::text(),
              "Connection attempt interrupted (TCP port " + std::to_string(portOf(full.listener)) + ")\n");
}

// The flag is OR-ed into the port number. Without it, a single address is returned untested, so
// even the closed port gives 0; with it, the same port gives -1 because the probe fails.
TEST_F(Sockets, ResolveProbesOnlyWhenAskedForASingleAddress)
{
    SOCKET listener = listenOn("127.0.0.1", 4);
    ASSERT_NE(listener, INVALID_SOCKET);
    unsigned short openPort = portOf(listener);
    SOCKET closed = listenOn("127.0.0.1", 1);
    unsigned short closedPort = portOf(closed);
    closeSocket(closed);

    const struct {
        int testPort;
        int result;
        const char* log;
    } cases[] = {
        { 0, 0, "" },
        { closedPort, 0, "" }, // one address: no probe
        { RESOLVE_FLAG_ALWAYS_TEST | openPort, 0, "" },
        { RESOLVE_FLAG_ALWAYS_TEST | closedPort, -1, "No working addresses found for host: 127.0.0.1\n" },
    };
    for (const auto& c : cases) {
        corelog::clear();
        sockaddr_storage addr;
        socklen_t len = 0;
        EXPECT_EQ(resolveHostName("127.0.0.1", AF_UNSPEC, c.testPort, &addr, &len), c.result) << c.testPort;
        std::string log = corelog::text();
        if (c.result == 0) {
            EXPECT_EQ(log, c.log);
            EXPECT_EQ(len, sizeof(sockaddr_in));
            EXPECT_EQ(reinterpret_cast<sockaddr_in*>(&addr)->sin_addr.s_addr, htonl(INADDR_LOOPBACK));
        }
        else {
            // The failed probe's own connect line comes first.
            EXPECT_NE(log.find("connect() failed: "), std::string::npos) << log;
            // Compares only the end of the log. The connect line before it contains an error
            // number, so it is just searched for its fixed beginning.
            EXPECT_EQ(log.substr(log.size() - std::strlen(c.log)), c.log);
        }
    }
    closeSocket(listener);
}

// Runs once for each way of limiting the wait: a poll before the receive, or a time-out set on the
// socket. A result of 0 means that nothing arrived.
TEST_F(Sockets, UdpReceiveTimesOutReceivesAndIgnoresPortUnreachable)
{
    for (bool useSelect : { false, true }) {
        SCOPED_TRACE(useSelect ? "poll before receive" : "receive time-out");
        SOCKET rx = bindUdpSocket(AF_INET, nullptr, 0, 0, SOCKET_QOS_NONE);
        ASSERT_NE(rx, INVALID_SOCKET);
        if (!useSelect) {
            // Needed only without the poll; a plain receive on an empty blocking socket would
            // otherwise wait forever.
            ASSERT_EQ(setNonFatalRecvTimeoutMs(rx, 100), 0);
        }

        char buffer[64];
        EXPECT_EQ(recvUdpSocket(rx, buffer, sizeof(buffer), useSelect), 0);
        EXPECT_FALSE(isSocketReadable(rx));

        SOCKET tx = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_storage target = makeAddress("127.0.0.1", portOf(rx));
        ASSERT_EQ(sendto(tx, "datagram", 8, 0, reinterpret_cast<sockaddr*>(&target), sizeof(sockaddr_in)), 8);
        pollfd pfd = { rx, POLLIN, 0 };
        // Waits up to a second for the datagram, so the check below does not depend on timing.
        poll(&pfd, 1, 1000);
        EXPECT_TRUE(isSocketReadable(rx));
        ASSERT_EQ(recvUdpSocket(rx, buffer, sizeof(buffer), useSelect), 8);
        EXPECT_EQ(std::memcmp(buffer, "datagram", 8), 0);
        close(tx);

        // A connected socket whose peer port is closed gets ECONNREFUSED on the next receive;
        // that is not a receive failure.
        SOCKET gone = bindUdpSocket(AF_INET, nullptr, 0, 0, SOCKET_QOS_NONE);
        sockaddr_storage goneAddr = makeAddress("127.0.0.1", portOf(gone));
        closeSocket(gone);
        // Linux reports a port-unreachable error on a UDP socket only when it is connected, so rx
        // is tied to the closed port first.
        ASSERT_EQ(connect(rx, reinterpret_cast<sockaddr*>(&goneAddr), sizeof(sockaddr_in)), 0);
        ASSERT_EQ(send(rx, "x", 1, 0), 1);
        // Gives the unreachable message time to come back, so that the error is already pending
        // when the receive starts.
        PltSleepMs(50);
        EXPECT_EQ(recvUdpSocket(rx, buffer, sizeof(buffer), useSelect), 0);
        closeSocket(rx);
    }
}

namespace {
// Shared between the test and its reader thread, hence the atomics. The result starts at -2, which
// recv cannot return: -1 is an error, 0 the end of the stream, and a positive number a byte count.
struct BlockedReader {
    SOCKET s;
    std::atomic<bool> reading{ false };
    std::atomic<long> result{ -2 };
};

void readUntilShutdown(void* context)
{
    BlockedReader* reader = static_cast<BlockedReader*>(context);
    char c;
    // Set before recv because that call blocks. It tells the test that the thread is about to
    // wait, not that it is waiting already.
    reader->reading = true;
    reader->result = recv(reader->s, &c, 1, 0);
}
} // namespace

TEST_F(Sockets, MtuSafeSendDeliversEverythingAndShutdownWakesAReader)
{
    SOCKET listener = listenOn("127.0.0.1", 1);
    ASSERT_NE(listener, INVALID_SOCKET);
    sockaddr_storage target = makeAddress("127.0.0.1");
    SOCKET client = connectTcpSocket(&target, lengthOf(target), portOf(listener), 5);
    ASSERT_NE(client, INVALID_SOCKET);
    SOCKET server = accept(listener, nullptr, nullptr);
    ASSERT_GE(server, 0);

    // 5000 bytes are more than one small segment holds, so the data has to travel in several
    // pieces.
    std::vector<char> payload(5000);
    for (size_t i = 0; i < payload.size(); i++) {
        // The cast keeps the low byte, so index 37 gives 259 and stores 3. The pattern repeats
        // only after 256 bytes, which makes most lost or swapped pieces visible.
        payload[i] = (char)(i * 7);
    }
    EXPECT_EQ(sendMtuSafe(client, payload.data(), (int)payload.size()), (int)payload.size());
    std::vector<char> received;
    char chunk[2048];
    while (received.size() < payload.size()) {
        // TCP keeps no message boundaries, so the reads are collected until the full length is
        // there. The assertion below ends the loop if the connection closes or fails early.
        ssize_t n = recv(server, chunk, sizeof(chunk), 0);
        ASSERT_GT(n, 0);
        received.insert(received.end(), chunk, chunk + n);
    }
    EXPECT_EQ(received, payload);

    // Lives on this stack frame while the thread uses it, so the thread must be joined before the
    // test returns.
    BlockedReader reader;
    reader.s = client;
    PLT_THREAD thread;
    ASSERT_EQ(PltCreateThread("Reader", readUntilShutdown, &reader, &thread), 0);
    while (!reader.reading) {
        sched_yield();
    }
    // The flag was raised just before recv; this pause lets the thread actually block in it, so
    // that the shutdown has a sleeping reader to wake.
    PltSleepMs(50);
    // Shutting down ends the stream but keeps the descriptor open, and the blocked recv returns 0.
    // On Linux, closing the descriptor alone would not reliably wake the thread.
    shutdownTcpSocket(client);
    PltJoinThread(&thread);
    EXPECT_EQ(reader.result.load(), 0);

    closeSocket(client);
    closeSocket(server);
    closeSocket(listener);
}

// Writing to a TCP connection the peer has closed raises SIGPIPE, which ends the process by
// default. When it is ignored, the write fails with EPIPE and can be handled as an ordinary error.
TEST(PlatformSetUp, InitializeIgnoresSigpipe)
{
    ASSERT_EQ(initializePlatform(), 0);
    struct sigaction current;
    // Passing null as the new action only reads the current one, so the check does not alter what
    // it inspects.
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
    cleanupPlatform();
}
