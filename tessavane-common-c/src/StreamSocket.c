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

// With a poll, 1 when a datagram is waiting, 0 on time-out (or a signal), -1 on error.
static int waitForDatagram(SOCKET s)
{
    struct pollfd pfd = { .fd = s, .events = POLLIN };
    int ret = poll(&pfd, 1, UDP_RECV_POLL_TIMEOUT_MS);
    if (ret == 0 || (ret < 0 && errno == EINTR)) {
        return 0;
    }
    return ret < 0 ? -1 : 1;
}

// The received length, or STREAM_DATAGRAM_DROPPED for a datagram not to be used.
static int acceptDatagram(const struct msghdr* msg, ssize_t n)
{
    // A cut datagram would be parsed with a wrong length.
    if (msg->msg_flags & MSG_TRUNC) {
        return STREAM_DATAGRAM_DROPPED;
    }
    if (!isFromHost((const struct sockaddr_storage*)msg->msg_name)) {
        return STREAM_DATAGRAM_DROPPED;
    }
    return (int)n;
}

int recvStreamDatagram(SOCKET s, char* buffer, int size, bool useSelect)
{
    if (useSelect) {
        int ready = waitForDatagram(s);
        if (ready <= 0) {
            return ready;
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
    return acceptDatagram(&msg, n);
}

int recvStreamDatagrams(SOCKET s, STREAM_DATAGRAM* slots, int count, bool useSelect)
{
    if (count > STREAM_DATAGRAM_BATCH_MAX) {
        count = STREAM_DATAGRAM_BATCH_MAX;
    }
    if (useSelect) {
        int ready = waitForDatagram(s);
        if (ready <= 0) {
            return ready;
        }
    }

    struct sockaddr_storage sources[STREAM_DATAGRAM_BATCH_MAX];
    struct iovec iov[STREAM_DATAGRAM_BATCH_MAX];
    struct mmsghdr msgs[STREAM_DATAGRAM_BATCH_MAX];
    memset(msgs, 0, sizeof(msgs[0]) * (size_t)count);
    for (int i = 0; i < count; i++) {
        iov[i].iov_base = slots[i].buffer;
        iov[i].iov_len = (size_t)slots[i].size;
        msgs[i].msg_hdr.msg_name = &sources[i];
        msgs[i].msg_hdr.msg_namelen = sizeof(sources[i]);
        msgs[i].msg_hdr.msg_iov = &iov[i];
        msgs[i].msg_hdr.msg_iovlen = 1;
    }

    // Waits (up to the socket's time-out) for the first datagram only, then takes what is queued.
    int n = recvmmsg(s, msgs, (unsigned int)count, MSG_WAITFORONE | (useSelect ? MSG_DONTWAIT : 0), NULL);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            return 0;
        }
        return -1;
    }
    for (int i = 0; i < n; i++) {
        slots[i].length = acceptDatagram(&msgs[i].msg_hdr, (ssize_t)msgs[i].msg_len);
    }
    return n;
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
