// TCP and UDP sockets of a stream, name resolution with reachability probes, and the
// private-network and NAT64 address tests behind remote-streaming detection.
#include "SkarvaInternal.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

// Slice of the connect wait between checks of the connection's interrupt flag.
#define CONNECT_POLL_SLICE_MS 100

// Linux reports twice the requested receive buffer: the extra half is its bookkeeping.
#define RCVBUF_KERNEL_OVERHEAD_FACTOR 2

// Opens, connects, reads and writes the sockets of a stream, and classifies addresses. Sockets
// start in createSocket, which bindUdpSocket and connectTcpSocket configure further; a failed step
// closes the descriptor and leaves the cause in errno. resolveHostName uses connectTcpSocket as a
// reachability probe, so a lookup can take as long as several connection attempts. The address
// tests work on raw network-order bytes: private ranges come from prefix tables, while NAT64
// detection derives the translator's prefix from a DNS answer. No state is shared between calls
// except the process-wide SIGPIPE setting made by initializePlatformSockets.
SOCKET createSocket(int addressFamily, int socketType, int protocol, bool nonBlocking)
{
    // Setting close-on-exec in the socket call itself leaves no moment in which another thread's
    // fork and exec could inherit the descriptor.
    SOCKET s = socket(addressFamily, socketType | SOCK_CLOEXEC, protocol);
    if (s == INVALID_SOCKET) {
        Sklog("socket() failed: %d\n", (int)LastSocketError());
        return INVALID_SOCKET;
    }

    if (nonBlocking && setSocketNonBlocking(s, true) != 0) {
        // close may overwrite errno, so the cause is saved and put back for the caller's
        // LastSocketError.
        int err = LastSocketError();
        closeSocket(s);
        errno = err;
        return INVALID_SOCKET;
    }

    return s;
}

int setSocketNonBlocking(SOCKET s, bool enabled)
{
    int flags = fcntl(s, F_GETFL);
    if (flags < 0) {
        return -1;
    }
    // F_SETFL replaces the whole set of status flags, hence the change is made on the flags just
    // read and the others survive.
    flags = enabled ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(s, F_SETFL, flags) < 0 ? -1 : 0;
}

// The port sits in a different struct for each family and is stored in network byte order. An
// address of another family is left unchanged.
static void setPort(struct sockaddr_storage* addr, unsigned short port)
{
    if (addr->ss_family == AF_INET) {
        ((struct sockaddr_in*)addr)->sin_port = htons(port);
    }
    else if (addr->ss_family == AF_INET6) {
        ((struct sockaddr_in6*)addr)->sin6_port = htons(port);
    }
}

// Failure here is logged but not returned: the socket still works with whatever buffer it has.
static void setReceiveBufferSize(SOCKET s, int bufferSize)
{
    int size = bufferSize;

    // Steps down until a size is accepted. A request of 100000 would go 83616, 67232, 50848,
    // 34464, and then 18080, which is raised to RCVBUF_MIN_SIZE (32767).
    for (;;) {
        if (setsockopt(s, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size)) == 0) {
            break;
        }
        // The minimum has itself been refused at this point. Together with the clamp below, this
        // check guarantees that the loop ends.
        if (size <= RCVBUF_MIN_SIZE) {
            Sklog("Set rcv buffer size failed: %d\n", (int)LastSocketError());
            return;
        }
        size -= RCVBUF_STEP_SIZE;
        if (size <= RCVBUF_MIN_SIZE) {
            size = RCVBUF_MIN_SIZE;
        }
    }

    // Linux accepts any size but silently caps it at net.core.rmem_max, so only the value read
    // back tells what the video socket really got.
    int obtained = 0;
    socklen_t len = sizeof(obtained);
    if (getsockopt(s, SOL_SOCKET, SO_RCVBUF, &obtained, &len) != 0) {
        Sklog("getsockopt(SO_RCVBUF) failed: %d\n", (int)LastSocketError());
        return;
    }

    // With a request of 500000 and 425984 read back, usable is 212992 and the shortfall is logged.
    // Comparing the raw value would overstate the buffer by a factor of two.
    int usable = obtained / RCVBUF_KERNEL_OVERHEAD_FACTOR;
    if (usable < size) {
        Sklog("Receive buffer limited to %d bytes (requested %d); raise net.core.rmem_max for more\n", usable, size);
    }
    else {
        Sklog("Receive buffer size: %d bytes\n", usable);
    }
}

// Creating and binding the socket are the steps that can fail the call; priority and buffer size
// are best effort and leave at most a log line. The socket returned is in blocking mode.
SOCKET bindUdpSocket(int addressFamily, struct sockaddr_storage* localAddr, socklen_t addrLen, int bufferSize,
                     int socketQosType)
{
    SOCKET s = createSocket(addressFamily, SOCK_DGRAM, IPPROTO_UDP, false);
    if (s == INVALID_SOCKET) {
        return INVALID_SOCKET;
    }

    struct sockaddr_storage bindAddr;
    socklen_t bindAddrLen;
    memset(&bindAddr, 0, sizeof(bindAddr));
    // The address is copied so that clearing the port does not alter the caller's struct, and the
    // length is capped so the copy cannot run past bindAddr.
    if (localAddr != NULL && localAddr->ss_family != 0) {
        bindAddrLen = addrLen <= sizeof(bindAddr) ? addrLen : (socklen_t)sizeof(bindAddr);
        memcpy(&bindAddr, localAddr, bindAddrLen);
        setPort(&bindAddr, 0);
    }
    else {
        // The zeroed struct already holds the wildcard address and port 0, which lets the kernel
        // pick a free port; the family and the matching length are what remain to be filled in.
        bindAddr.ss_family = (sa_family_t)addressFamily;
        bindAddrLen = addressFamily == AF_INET ? sizeof(struct sockaddr_in) : sizeof(struct sockaddr_in6);
    }

    if (bind(s, (struct sockaddr*)&bindAddr, bindAddrLen) == SOCKET_ERROR) {
        int err = LastSocketError();
        Sklog("bind() failed: %d\n", err);
        closeSocket(s);
        errno = err;
        return INVALID_SOCKET;
    }

    // -1 means that the priority is left alone, which covers both SOCKET_QOS_NONE and an unknown
    // type.
    int priority = -1;
    switch (socketQosType) {
    case SOCKET_QOS_NONE:
        break;
    case SOCKET_QOS_AUDIO:
        priority = 6;
        break;
    case SOCKET_QOS_VIDEO:
        priority = 5;
        break;
    default:
        Sklog("Unknown QoS type: %d\n", socketQosType);
        break;
    }
    if (priority >= 0 && setsockopt(s, SOL_SOCKET, SO_PRIORITY, &priority, sizeof(priority)) != 0) {
        Sklog("setsockopt(SO_PRIORITY, %d) failed: %d\n", priority, (int)LastSocketError());
    }

    if (bufferSize != 0) {
        setReceiveBufferSize(s, bufferSize);
    }

    return s;
}

// Waits for the non-blocking connect to finish: 1 when done, 0 on time-out, -1 on a poll
// error, -2 when the connection start was interrupted.
static int waitForConnect(SOCKET s, int timeoutSec, struct pollfd* pfd)
{
    // Widened before multiplying so that a large number of seconds cannot overflow int. A time-out
    // of zero or less skips the loop and counts as timed out.
    int64_t remainingMs = (int64_t)timeoutSec * 1000;

    while (remainingMs > 0) {
        // Three seconds become 30 slices of 100 ms, so an interrupt is noticed after about one
        // slice instead of at the end of the wait.
        int sliceMs = remainingMs < CONNECT_POLL_SLICE_MS ? (int)remainingMs : CONNECT_POLL_SLICE_MS;
        pfd->fd = s;
        pfd->events = POLLOUT;
        pfd->revents = 0;

        int err = pollSockets(pfd, 1, sliceMs);
        // A result of 1 means that poll reported something, which may equally be a failed connect.
        // The caller has to read the socket's error to tell the two apart.
        if (err != 0) {
            return err < 0 ? -1 : 1;
        }
        if (isConnectionInterrupted()) {
            return -2;
        }
        remainingMs -= sliceMs;
    }
    return 0;
}

// Connects in non-blocking mode to keep the wait bounded and interruptible, then switches the
// socket back to blocking. The port argument replaces whatever port dstaddr carries, in a local
// copy.
SOCKET connectTcpSocket(struct sockaddr_storage* dstaddr, socklen_t addrlen, unsigned short port, int timeoutSec)
{
    SOCKET s = createSocket(dstaddr->ss_family, SOCK_STREAM, IPPROTO_TCP, true);
    if (s == INVALID_SOCKET) {
        return INVALID_SOCKET;
    }

    // Has to precede connect, because the segment size is announced to the peer in the SYN. A
    // refusal is logged and the connection goes ahead with the default.
    int mss = dstaddr->ss_family == AF_INET ? TCP_MSS_IPV4 : TCP_MSS_IPV6;
    if (setsockopt(s, IPPROTO_TCP, TCP_MAXSEG, &mss, sizeof(mss)) != 0) {
        Sklog("setsockopt(TCP_MAXSEG, %d) failed: %d\n", mss, (int)LastSocketError());
    }

    struct sockaddr_storage addr;
    socklen_t addrLen = addrlen <= sizeof(addr) ? addrlen : (socklen_t)sizeof(addr);
    memset(&addr, 0, sizeof(addr));
    memcpy(&addr, dstaddr, addrLen);
    setPort(&addr, port);

    int err = 0;
    // A connect that finishes at once leaves err at 0 and skips the wait below.
    if (connect(s, (struct sockaddr*)&addr, addrLen) < 0) {
        err = LastSocketError();
    }

    if (err == EWOULDBLOCK || err == EAGAIN || err == EINPROGRESS) {
        struct pollfd pfd;
        int ready = waitForConnect(s, timeoutSec, &pfd);
        if (ready == -2) {
            Sklog("Connection attempt interrupted (TCP port %u)\n", (unsigned int)port);
            closeSocket(s);
            // Set after closeSocket, which could otherwise replace the value that tells the caller
            // why the attempt ended.
            errno = EINTR;
            return INVALID_SOCKET;
        }
        if (ready < 0) {
            err = LastSocketError();
            Sklog("pollSockets() failed: %d\n", err);
            closeSocket(s);
            errno = err;
            return INVALID_SOCKET;
        }
        if (ready == 0) {
            Sklog("Connection timed out after %d seconds (TCP port %u)\n", timeoutSec, (unsigned int)port);
            closeSocket(s);
            errno = ETIMEDOUT;
            return INVALID_SOCKET;
        }

        socklen_t len = sizeof(err);
        // A socket also becomes writable when its connect fails, so SO_ERROR supplies the real
        // outcome: 0 for connected, otherwise the error number.
        if (getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len) != 0) {
            err = LastSocketError();
        }
        if (err == 0 && (pfd.revents & (POLLERR | POLLHUP))) {
            err = LastSocketFail();
        }
    }

    if (err == 0) {
        // sendMtuSafe treats a would-block error as a failure, so it relies on getting a blocking
        // socket from here.
        setSocketNonBlocking(s, false);
        return s;
    }

    Sklog("connect() failed: %d\n", err);
    closeSocket(s);
    errno = err;
    return INVALID_SOCKET;
}

// Takes the resolver's first address, or with probing the first one in its order that accepts a
// TCP connection. addr and addrLen are written on success alone.
int resolveHostName(const char* host, int family, int tcpTestPort, struct sockaddr_storage* addr, socklen_t* addrLen)
{
    struct addrinfo hints;
    struct addrinfo* res = NULL;

    memset(&hints, 0, sizeof(hints));
    hints.ai_family = family;
    // Naming one socket type keeps the resolver from listing an address again for datagram and raw
    // sockets, which would repeat its probe.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_ADDRCONFIG;

    int err = getaddrinfo(host, NULL, &hints, &res);
    if (err != 0) {
        Sklog("getaddrinfo(%s) failed: %d\n", host, err);
        return err;
    }
    if (res == NULL) {
        Sklog("getaddrinfo(%s) returned success without addresses\n", host);
        return -1;
    }

    struct addrinfo* chosen = res;
    // A single address is normally taken untested since there is nothing to choose from;
    // RESOLVE_FLAG_ALWAYS_TEST forces the probe so that an unreachable host is reported.
    if (tcpTestPort != 0 && (res->ai_next != NULL || (tcpTestPort & RESOLVE_FLAG_ALWAYS_TEST))) {
        chosen = NULL;
        for (struct addrinfo* cur = res; cur != NULL; cur = cur->ai_next) {
            struct sockaddr_storage candidate;
            memset(&candidate, 0, sizeof(candidate));
            memcpy(&candidate, cur->ai_addr, cur->ai_addrlen);

            // The mask strips the flag bit: 0x11F90 probes port 0x1F90, which is 8080.
            // Unresponsive addresses add up, so four of them can hold the caller for about 12
            // seconds.
            SOCKET s = connectTcpSocket(&candidate, cur->ai_addrlen, (unsigned short)(tcpTestPort & 0xFFFF),
                                        RESOLVE_PROBE_TIMEOUT_SEC);
            if (s != INVALID_SOCKET) {
                closeSocket(s);
                chosen = cur;
                break;
            }
        }
        if (chosen == NULL) {
            Sklog("No working addresses found for host: %s\n", host);
            freeaddrinfo(res);
            return -1;
        }
    }

    memset(addr, 0, sizeof(*addr));
    // chosen points into the resolver's list, so it must be copied out before freeaddrinfo.
    memcpy(addr, chosen->ai_addr, chosen->ai_addrlen);
    *addrLen = chosen->ai_addrlen;
    freeaddrinfo(res);
    return 0;
}

// useSelect is for sockets without a receive time-out: poll then bounds the wait. Otherwise recv
// itself must return by way of the time-out from setNonFatalRecvTimeoutMs. An empty datagram
// yields 0, the same value as a time-out.
int recvUdpSocket(SOCKET s, char* buffer, int size, bool useSelect)
{
    for (;;) {
        if (useSelect) {
            struct pollfd pfd = { .fd = s, .events = POLLIN };
            int err = pollSockets(&pfd, 1, UDP_RECV_POLL_TIMEOUT_MS);
            if (err <= 0) {
                return err;
            }
        }

        ssize_t len = recv(s, buffer, (size_t)size, 0);
        if (len >= 0) {
            return (int)len;
        }

        int err = LastSocketError();
        // An ICMP port-unreachable for an earlier send; the socket itself is fine.
        if (err == ECONNREFUSED) {
            // Reporting the error clears it on the socket, so the retry waits for the next
            // datagram instead of spinning.
            continue;
        }
        // An expired SO_RCVTIMEO shows up as EAGAIN or EWOULDBLOCK. Returning 0 gives the caller a
        // chance to look at its stop condition and call again.
        if (!useSelect && (err == EWOULDBLOCK || err == EAGAIN || err == EINTR || err == ETIMEDOUT)) {
            return 0;
        }
        return -1;
    }
}

// 1500 ms splits into 1 s and 500000 us. Zero does not mean "return at once": it turns the
// time-out off and recv blocks indefinitely.
int setNonFatalRecvTimeoutMs(SOCKET s, int timeoutMs)
{
    struct timeval val;
    val.tv_sec = timeoutMs / 1000;
    val.tv_usec = (timeoutMs % 1000) * 1000;
    return setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &val, sizeof(val));
}

int pollSockets(struct pollfd* pollFds, int pollFdsCount, int timeoutMs)
{
    return poll(pollFds, (nfds_t)pollFdsCount, timeoutMs);
}

// The zero time-out makes this a pure check. Hang-ups and socket errors count as readable too,
// since poll reports them unasked; the following receive then reveals them.
bool isSocketReadable(SOCKET s)
{
    struct pollfd pfd = { .fd = s, .events = POLLIN };
    return pollSockets(&pfd, 1, 0) > 0;
}

// 1200 bytes leave as 536, 536 and 128. After -1 some pieces may already be on their way, so
// sending the buffer again could duplicate data.
int sendMtuSafe(SOCKET s, char* buffer, int size)
{
    int offset = 0;
    while (offset < size) {
        int piece = size - offset < MTU_SAFE_SEND_SIZE ? size - offset : MTU_SAFE_SEND_SIZE;
        // MSG_NOSIGNAL makes a closed peer show up as EPIPE even if SIGPIPE is not ignored in this
        // process.
        ssize_t sent = send(s, buffer + offset, (size_t)piece, MSG_NOSIGNAL);
        if (sent < 0) {
            if (LastSocketError() == EINTR) {
                continue;
            }
            return -1;
        }
        // send may accept less than the piece, so the next one starts after the bytes really
        // taken.
        offset += (int)sent;
    }
    return size;
}

int enableNoDelay(SOCKET s)
{
    int val = 1;
    if (setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &val, sizeof(val)) != 0) {
        return LastSocketError();
    }
    return 0;
}

// The descriptor stays open until closeSocket, so its number cannot be reused while another thread
// is still returning from a call on it.
void shutdownTcpSocket(SOCKET s)
{
    shutdown(s, SHUT_RDWR);
}

void closeSocket(SOCKET s)
{
    close(s);
}

// Compares the leading bits of two addresses, most significant bit of each byte first.
static bool prefixMatches(const unsigned char* address, const unsigned char* prefix, int bits)
{
    int fullBytes = bits / 8;
    if (memcmp(address, prefix, (size_t)fullBytes) != 0) {
        return false;
    }
    int restBits = bits % 8;
    // Besides saving work, this return keeps a prefix that covers the whole address from reading
    // one byte past its end.
    if (restBits == 0) {
        return true;
    }
    // For 172.16/12 one full byte is compared and 4 bits remain, giving mask 0xF0: 172.31 matches
    // because 0x1F becomes 0x10, while 172.32 yields 0x20 and does not.
    unsigned char mask = (unsigned char)(0xFF << (8 - restBits));
    return (address[fullBytes] & mask) == (prefix[fullBytes] & mask);
}

// Sixteen bytes hold a prefix of either family in network order; the bytes left out of an
// initialiser are zero and lie beyond the compared bits.
typedef struct _ADDRESS_PREFIX {
    unsigned char bytes[16];
    int bits;
} ADDRESS_PREFIX;

static const ADDRESS_PREFIX s_PrivateIpv4Prefixes[] = {
    { { 10 }, 8 },
    { { 172, 16 }, 12 },
    { { 192, 168 }, 16 },
    { { 169, 254 }, 16 },
};

// The 7-bit entry ignores the lowest bit of the first byte, so fd00 addresses match along with
// fc00 ones.
static const ADDRESS_PREFIX s_PrivateIpv6Prefixes[] = {
    { { 0xfe, 0x80 }, 10 }, // link-local
    { { 0xfe, 0xc0 }, 10 }, // site-local
    { { 0xfc, 0x00 }, 7 },  // unique local
};

static bool matchesAnyPrefix(const unsigned char* address, const ADDRESS_PREFIX* prefixes, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        if (prefixMatches(address, prefixes[i].bytes, prefixes[i].bits)) {
            return true;
        }
    }
    return false;
}

// The address fields are in network order, so their first byte is the leading octet on any host.
// Loopback is in neither table and gives false, as does an unknown family.
bool isPrivateNetworkAddress(struct sockaddr_storage* address)
{
    if (address->ss_family == AF_INET) {
        const struct sockaddr_in* sin = (const struct sockaddr_in*)address;
        return matchesAnyPrefix((const unsigned char*)&sin->sin_addr, s_PrivateIpv4Prefixes,
                                sizeof(s_PrivateIpv4Prefixes) / sizeof(s_PrivateIpv4Prefixes[0]));
    }
    if (address->ss_family == AF_INET6) {
        const struct sockaddr_in6* sin6 = (const struct sockaddr_in6*)address;
        // An IPv4-mapped address is the IPv4 host itself, written for an IPv6 socket.
        if (IN6_IS_ADDR_V4MAPPED(&sin6->sin6_addr)) {
            return matchesAnyPrefix((const unsigned char*)&sin6->sin6_addr + 12, s_PrivateIpv4Prefixes,
                                    sizeof(s_PrivateIpv4Prefixes) / sizeof(s_PrivateIpv4Prefixes[0]));
        }
        return matchesAnyPrefix((const unsigned char*)&sin6->sin6_addr, s_PrivateIpv6Prefixes,
                                sizeof(s_PrivateIpv6Prefixes) / sizeof(s_PrivateIpv6Prefixes[0]));
    }
    return false;
}

// RFC 6052 address layouts: where the four IPv4 bytes sit for each prefix length. Byte 8
// (bits 64-71, the "u" octet) never carries address bits.
typedef struct _NAT64_LAYOUT {
    // Length of the network prefix in bytes. For /64 the IPv4 bytes start at 9 and not at 8,
    // because byte 8 is skipped.
    int prefixBytes;
    int ipv4Bytes[4];
} NAT64_LAYOUT;

static const NAT64_LAYOUT s_Nat64Layouts[] = {
    { 4, { 4, 5, 6, 7 } },     // /32
    { 5, { 5, 6, 7, 9 } },     // /40
    { 6, { 6, 7, 9, 10 } },    // /48
    { 7, { 7, 9, 10, 11 } },   // /56
    { 8, { 9, 10, 11, 12 } },  // /64
    { 12, { 12, 13, 14, 15 } } // /96
};
#define NAT64_LAYOUT_COUNT (sizeof(s_Nat64Layouts) / sizeof(s_Nat64Layouts[0]))

// The two addresses "ipv4only.arpa." stands for.
static const unsigned char s_WellKnownIpv4[][4] = {
    { 192, 0, 0, 170 },
    { 192, 0, 0, 171 },
};

static bool layoutEmbeds(const NAT64_LAYOUT* layout, const unsigned char* address, const unsigned char* ipv4)
{
    for (int i = 0; i < 4; i++) {
        if (address[layout->ipv4Bytes[i]] != ipv4[i]) {
            return false;
        }
    }
    return true;
}

// Finds where the answer embeds a well-known address, which reveals the prefix length, then
// requires the same bytes around that position in the host. With the answer 64:ff9b::c000:aa the
// match is at bytes 12 to 15, so 64:ff9b::808:808 passes on its first 12 bytes.
bool isNat64SynthesizedFrom(const struct in6_addr* address, const struct in6_addr* answer)
{
    const unsigned char* host = (const unsigned char*)address;
    const unsigned char* known = (const unsigned char*)answer;

    // Mapped addresses are local notation for IPv4 hosts, never a translator's output.
    if (IN6_IS_ADDR_V4MAPPED(address)) {
        return false;
    }

    for (size_t w = 0; w < sizeof(s_WellKnownIpv4) / sizeof(s_WellKnownIpv4[0]); w++) {
        const NAT64_LAYOUT* found = NULL;
        int positions = 0;
        for (size_t l = 0; l < NAT64_LAYOUT_COUNT; l++) {
            if (layoutEmbeds(&s_Nat64Layouts[l], known, s_WellKnownIpv4[w])) {
                found = &s_Nat64Layouts[l];
                positions++;
            }
        }
        // An answer that embeds the address in several places does not reveal its prefix.
        if (positions != 1) {
            continue;
        }

        if (memcmp(host, known, (size_t)found->prefixBytes) != 0) {
            continue;
        }
        // The bytes after the IPv4 part must agree as well: 13 to 15 for /64. For /96 the suffix
        // would start at 16, so there is nothing left to compare.
        int suffixStart = found->ipv4Bytes[3] + 1;
        if (suffixStart < 16 && memcmp(host + suffixStart, known + suffixStart, (size_t)(16 - suffixStart)) != 0) {
            continue;
        }
        return true;
    }
    return false;
}

// Performs a DNS lookup and may block for as long as the resolver takes; addresses that cannot
// qualify are turned away before that.
bool isNat64SynthesizedAddress(struct sockaddr_storage* address)
{
    if (address->ss_family != AF_INET6 ||
        IN6_IS_ADDR_V4MAPPED(&((const struct sockaddr_in6*)address)->sin6_addr)) {
        return false;
    }

    struct addrinfo hints;
    struct addrinfo* res = NULL;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET6;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG;

    // The name has IPv4 records only, so an IPv6 answer comes from a DNS64 resolver. The trailing
    // dot marks it as complete and keeps search domains from being appended.
    int err = getaddrinfo("ipv4only.arpa.", NULL, &hints, &res);
    if (err != 0) {
        Sklog("Client is not running in NAT64 environment (%d)\n", err);
        return false;
    }
    if (res == NULL) {
        Sklog("getaddrinfo(ipv4only.arpa.) returned success without addresses\n");
        return false;
    }

    const struct sockaddr_in6* host = (const struct sockaddr_in6*)address;
    bool synthesized = false;
    for (struct addrinfo* cur = res; cur != NULL && !synthesized; cur = cur->ai_next) {
        if (cur->ai_family != AF_INET6) {
            continue;
        }
        const struct sockaddr_in6* answer = (const struct sockaddr_in6*)cur->ai_addr;
        synthesized = isNat64SynthesizedFrom(&host->sin6_addr, &answer->sin6_addr);
    }

    freeaddrinfo(res);
    return synthesized;
}

void addrToUrlSafeString(struct sockaddr_storage* addr, char* string, size_t stringLength)
{
    char addrstr[INET6_ADDRSTRLEN];

    // Without room for even the terminator nothing may be written, and the last branch below would
    // store one.
    if (stringLength == 0) {
        return;
    }

    // Brackets keep the colons of the address from being read as a port separator in a URL. The
    // scope id is not printed, and a short buffer gets a truncated, terminated string.
    if (addr->ss_family == AF_INET6) {
        struct sockaddr_in6* sin6 = (struct sockaddr_in6*)addr;
        inet_ntop(AF_INET6, &sin6->sin6_addr, addrstr, sizeof(addrstr));
        snprintf(string, stringLength, "[%s]", addrstr);
    }
    else if (addr->ss_family == AF_INET) {
        struct sockaddr_in* sin = (struct sockaddr_in*)addr;
        inet_ntop(AF_INET, &sin->sin_addr, addrstr, sizeof(addrstr));
        snprintf(string, stringLength, "%s", addrstr);
    }
    else {
        string[0] = '\0';
    }
}

int initializePlatformSockets(void)
{
    // Broken connections then surface as EPIPE from send instead of killing the process.
    struct sigaction sa;
    memset(&sa, 0, sizeof(sa));
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    if (sigaction(SIGPIPE, &sa, NULL) != 0) {
        // Saved first because perror may change errno.
        int err = errno;
        perror("sigaction");
        return err;
    }
    return 0;
}

// Nothing is undone: SIGPIPE stays ignored after this call.
void cleanupPlatformSockets(void)
{
}

void enterLowLatencyMode(void)
{
}

void exitLowLatencyMode(void)
{
}
