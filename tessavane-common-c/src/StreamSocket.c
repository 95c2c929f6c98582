// Datagram receive and ping helpers shared by the video and audio streams.
#include "SkarvaInternal.h"

#include <arpa/inet.h>

// Only the host may feed the media streams: an unencrypted stream is otherwise open to anyone
// on the path. The port is not compared, the host sends from ports of its choosing.
static bool isFromHost(const struct sockaddr_storage* source)
{
    if (source->ss_family != RemoteAddr.ss_family) {
        return false;
    }
    if (source->ss_family == AF_INET) {
        const struct sockaddr_in* a = (const struct sockaddr_in*)source;
        const struct sockaddr_in* b = (const struct sockaddr_in*)&RemoteAddr;
        return a->sin_addr.s_addr == b->sin_addr.s_addr;
    }
    if (source->ss_family == AF_INET6) {
        const struct sockaddr_in6* a = (const struct sockaddr_in6*)source;
        const struct sockaddr_in6* b = (const struct sockaddr_in6*)&RemoteAddr;
        return memcmp(&a->sin6_addr, &b->sin6_addr, sizeof(a->sin6_addr)) == 0;
    }
    return false;
}

int recvStreamDatagram(SOCKET s, char* buffer, int size, bool useSelect)
{
    if (useSelect) {
        struct pollfd pfd = { .fd = s, .events = POLLIN };
        int ret = poll(&pfd, 1, UDP_RECV_POLL_TIMEOUT_MS);
        if (ret == 0 || (ret < 0 && errno == EINTR)) {
            return 0;
        }
        if (ret < 0) {
            return -1;
        }
    }

    struct sockaddr_storage source;
    struct iovec iov = { .iov_base = buffer, .iov_len = (size_t)size };
    struct msghdr msg;
    memset(&msg, 0, sizeof(msg));
    msg.msg_name = &source;
    msg.msg_namelen = sizeof(source);
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;

    ssize_t n = recvmsg(s, &msg, useSelect ? MSG_DONTWAIT : 0);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            return 0;
        }
        return -1;
    }
    // A cut datagram would be parsed with a wrong length.
    if (msg.msg_flags & MSG_TRUNC) {
        return STREAM_DATAGRAM_DROPPED;
    }
    if (!isFromHost(&source)) {
        return STREAM_DATAGRAM_DROPPED;
    }
    return (int)n;
}

void sendStreamPing(SOCKET s, const SS_PING* payload, unsigned short port, uint32_t* sequence)
{
    struct sockaddr_storage target = RemoteAddr;
    if (target.ss_family == AF_INET6) {
        ((struct sockaddr_in6*)&target)->sin6_port = htons(port);
    }
    else {
        ((struct sockaddr_in*)&target)->sin_port = htons(port);
    }

    if (payload->payload[0] != 0) {
        SS_PING ping;
        memcpy(ping.payload, payload->payload, sizeof(ping.payload));
        ping.sequenceNumber = htonl(++*sequence);
        sendto(s, (const char*)&ping, sizeof(ping), 0, (struct sockaddr*)&target, AddrLen);
    }
    else {
        sendto(s, "PING", 4, 0, (struct sockaddr*)&target, AddrLen);
    }
}
