/*
 * Wraps the socket calls the stream host needs, for IPv4 and IPv6 alike. Addresses must be
 * numeric, as nothing here resolves names. makeSockaddr builds the address that bindSocket binds,
 * and boundPort reads back the port the system chose when 0 was asked for. The caller owns the
 * returned descriptor and must close it.
 */
#include "netutil.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace tstream {

bool makeSockaddr(const std::string& address, uint16_t port, sockaddr_storage* out, socklen_t* len)
{
    // Clears the whole storage so that fields not set below, such as the IPv6 scope and flow
    // label, are zero.
    memset(out, 0, sizeof(*out));
    auto* v4 = reinterpret_cast<sockaddr_in*>(out);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(out);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        *len = sizeof(sockaddr_in);
        return true;
    }
    if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        *len = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

int bindSocket(int type, const std::string& address, uint16_t port, std::string* error)
{
    sockaddr_storage ss;
    socklen_t len;
    if (!makeSockaddr(address, port, &ss, &len)) {
        *error = "not a numeric address: " + address;
        return -1;
    }
    int fd = socket(ss.ss_family, type | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = std::string("socket: ") + strerror(errno);
        return -1;
    }
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    // Only stream sockets listen; a datagram socket is ready once bound.
    if (bind(fd, reinterpret_cast<sockaddr*>(&ss), len) < 0 || (type == SOCK_STREAM && listen(fd, 16) < 0)) {
        *error = "bind " + address + ":" + std::to_string(port) + ": " + strerror(errno);
        // Closed after the message is built, since close() could overwrite errno.
        close(fd);
        return -1;
    }
    if (type == SOCK_DGRAM) {
        // A large send buffer lets bursts of datagrams queue up. The result is not checked, as the
        // system may grant less and the socket still works.
        int buf = 4 * 1024 * 1024;
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buf, sizeof(buf));
    }
    return fd;
}

uint16_t boundPort(int fd)
{
    sockaddr_storage ss;
    socklen_t len = sizeof(ss);
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) < 0) return 0;
    return addressPort(ss);
}

// Gives an empty string for any family other than IPv4 and IPv6.
std::string addressText(const sockaddr_storage& addr)
{
    char buf[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&addr)->sin_addr, buf, sizeof(buf));
    }
    else if (addr.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&addr)->sin6_addr, buf, sizeof(buf));
    }
    return buf;
}

uint16_t addressPort(const sockaddr_storage& addr)
{
    if (addr.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&addr)->sin_port);
    if (addr.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&addr)->sin6_port);
    return 0;
}

int waitReadable(int fd, int timeoutMs)
{
    pollfd p { fd, POLLIN, 0 };
    int r = poll(&p, 1, timeoutMs);
    // An interrupted wait counts as a time-out, so callers that loop simply try again.
    if (r < 0) return errno == EINTR ? 0 : -1;
    // A hang-up or socket error also counts as ready; the read that follows then reports it.
    return r > 0 ? 1 : 0;
}

bool sendAll(int fd, const void* data, size_t length)
{
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        // MSG_NOSIGNAL makes a closed peer an ordinary error instead of a SIGPIPE that would end
        // the process. One call may take only part of the data, hence the loop.
        ssize_t n = send(fd, p, length, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        length -= size_t(n);
    }
    return true;
}

} // namespace tstream
