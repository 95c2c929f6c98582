/*
 * Wraps the Linux socket calls behind the enet_ functions and keeps a millisecond clock whose base
 * is shared by all threads. A socket is created with packet information enabled and is then bound.
 * Each receive reports the peer and the local address a datagram was sent to, and handing that
 * local address back to the send call makes the reply leave from it. Temporary send failures and
 * an empty receive queue both come back as 0, so that -1 is left for errors the caller has to
 * handle. The clock base is the only state kept here; everything else lives in the caller's
 * sockets and address records.
 */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE /* struct in6_pktinfo */
#endif
/* POSIX sockets, addresses, clock and random seed of the transport. Sockets are dual-stack and
 * carry packet information so each datagram can leave from the local address its peer used. */
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdatomic.h>
#include <stdint.h>
#include <string.h>
#include <sys/ioctl.h>
#include <time.h>

#include "PlatformCrypto.h"
#include "enet/enet.h"

/* Expedited forwarding (DSCP 46) with ECN bits 01, and the matching socket priority. */
#define ENET_QOS_TRAFFIC_CLASS 0xB9
/* Linux lets an unprivileged process set priorities 0 to 6, so this is the highest one that needs
   no extra capability. */
#define ENET_QOS_SOCKET_PRIORITY 6

/* Must hold the IPv4 and the IPv6 packet information together, since a dual-stack socket can
   attach both to one datagram. */
#define ENET_CONTROL_BUFFER_SIZE 1024
/* Oversized datagrams one receive call drops before it reports nothing received, so that a
 * flood of them cannot hold the caller (and whatever lock it holds) inside one call. */
#define ENET_TRUNCATED_DROP_LIMIT 16

/* The time base with ENET_TIME_BASE_SET in the upper half once established; 0 until the first
 * call. One atomic word, because every control thread reads the clock. */
#define ENET_TIME_BASE_SET ((uint64_t)1 << 32)
/* The flag keeps an established base whose lower half is 0 distinct from "not set": with the clock
   at 1 the first caller stores 0x100000000, not 0. */
static _Atomic uint64_t s_timeBase;

/* There is nothing to prepare, as the clock base is set up by the first enet_time_get or
   enet_time_set; 0 reports success. */
int enet_initialize(void)
{
    return 0;
}

void enet_deinitialize(void)
{
}

/* Monotonic, so a wall-clock jump can neither stall nor time out a connection. */
static enet_uint32 enetMonotonicMillis(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    /* The sum is made in 64 bits and then cut to 32, so the value wraps after 2^32 ms, about 49.7
       days. Differences stay right across the wrap because they are unsigned. */
    return (enet_uint32)((uint64_t)now.tv_sec * 1000u + (uint64_t)now.tv_nsec / 1000000u);
}

/* Returns milliseconds since the base. If the first call finds the monotonic clock at 5000, it
   stores 4999 and returns 1; a call 20 ms later returns 21. */
enet_uint32 enet_time_get(void)
{
    enet_uint32 now = enetMonotonicMillis();
    uint64_t base = atomic_load(&s_timeBase);
    if (base == 0) {
        /* Start near 1 so that 0 keeps meaning "never" in the engine's epochs. The first caller
         * sets the base; a racing one takes the base that won. */
        uint64_t mine = ENET_TIME_BASE_SET | (enet_uint32)(now - 1);
        /* On failure the exchange writes the stored word into base, so the losing thread goes on
           with the winner's base without loading it again. */
        if (atomic_compare_exchange_strong(&s_timeBase, &base, mine)) {
            base = mine;
        }
    }
    /* The cast drops the flag bit and leaves the 32-bit base. */
    return now - (enet_uint32)base;
}

/* Moves the base so that the clock reads newTimeBase now: with the monotonic clock at 5000 and a
   new time of 100 the base becomes 4900, and 5000 - 4900 gives 100. This replaces any earlier base
   for all threads. */
void enet_time_set(enet_uint32 newTimeBase)
{
    atomic_store(&s_timeBase, ENET_TIME_BASE_SET | (enet_uint32)(enetMonotonicMillis() - newTimeBase));
}

enet_uint32 enet_host_random_seed(void)
{
    enet_uint32 seed = 0;
    /* Only a return value of 1 counts as success; anything else falls back to the clock. */
    if (PltGenerateRandomData((unsigned char*)&seed, (int)sizeof(seed)) != 1) {
        /* Connect ids only need to differ between attempts; the clock still gives that. */
        seed = enetMonotonicMillis();
    }
    return seed;
}

int enet_address_set_address(ENetAddress* address, const struct sockaddr* addr, socklen_t addrlen)
{
    /* Checked before anything is written, so a rejected address leaves the record as it was. */
    if (addrlen > sizeof(address->address)) {
        return -1;
    }
    /* Clears the whole storage first, so a short IPv4 address leaves no bytes of a longer one
       behind it. */
    memset(&address->address, 0, sizeof(address->address));
    memcpy(&address->address, addr, addrlen);
    address->addressLength = addrlen;
    return 0;
}

/* Takes the port in host byte order. The family decides where the port is stored, so the address
   must be filled in first; with any other family nothing changes and -1 is returned. */
int enet_address_set_port(ENetAddress* address, enet_uint16 port)
{
    if (address->address.ss_family == AF_INET) {
        ((struct sockaddr_in*)&address->address)->sin_port = htons(port);
        return 0;
    }
    if (address->address.ss_family == AF_INET6) {
        ((struct sockaddr_in6*)&address->address)->sin6_port = htons(port);
        return 0;
    }
    return -1;
}

/* Resolves a name or numeric address, blocking while the lookup runs, and keeps only the first
   result. No service is passed to the lookup, so the port has to be set afterwards with
   enet_address_set_port. */
int enet_address_set_host(ENetAddress* address, const char* hostName)
{
    struct addrinfo hints;
    struct addrinfo* result = NULL;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_UNSPEC;
    /* Leaves out address families for which this machine has no configured address. */
    hints.ai_flags = AI_ADDRCONFIG;
    if (getaddrinfo(hostName, NULL, &hints, &result) != 0 || result == NULL) {
        if (result != NULL) {
            freeaddrinfo(result);
        }
        return -1;
    }
    int rc = enet_address_set_address(address, result->ai_addr, result->ai_addrlen);
    freeaddrinfo(result);
    return rc;
}

/* Compares family, port and IP address field by field, so padding, the IPv6 flow label and the
   scope id play no part. An IPv4 address and its IPv6-mapped form differ because their families
   do, and two addresses of an unsupported family are never equal. */
bool enet_address_equal(const ENetAddress* a, const ENetAddress* b)
{
    if (a->address.ss_family != b->address.ss_family) {
        return false;
    }
    if (a->address.ss_family == AF_INET) {
        const struct sockaddr_in* x = (const struct sockaddr_in*)&a->address;
        const struct sockaddr_in* y = (const struct sockaddr_in*)&b->address;
        return x->sin_port == y->sin_port && x->sin_addr.s_addr == y->sin_addr.s_addr;
    }
    if (a->address.ss_family == AF_INET6) {
        const struct sockaddr_in6* x = (const struct sockaddr_in6*)&a->address;
        const struct sockaddr_in6* y = (const struct sockaddr_in6*)&b->address;
        return x->sin6_port == y->sin6_port && memcmp(&x->sin6_addr, &y->sin6_addr, sizeof(x->sin6_addr)) == 0;
    }
    return false;
}

ENetSocket enet_socket_create(int addressFamily, ENetSocketType type)
{
    /* Close-on-exec keeps the descriptor from leaking into programs this process starts. */
    ENetSocket s = socket(addressFamily, (type == ENET_SOCKET_TYPE_DATAGRAM ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0);
    if (s < 0) {
        return ENET_SOCKET_NULL;
    }
    /* These options belong here, before any bind, because IPV6_V6ONLY can't be changed on a bound
       socket. IP_PKTINFO is requested on IPv6 sockets too, since they also carry IPv4 traffic. */
    if (type == ENET_SOCKET_TYPE_DATAGRAM) {
        int on = 1;
        int off = 0;
        /* Failures only cost the feature, not the socket. */
        if (addressFamily == AF_INET6) {
            (void)setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off));
            (void)setsockopt(s, IPPROTO_IPV6, IPV6_RECVPKTINFO, &on, sizeof(on));
        }
        (void)setsockopt(s, IPPROTO_IP, IP_PKTINFO, &on, sizeof(on));
    }
    return s;
}

/* A null or empty address binds to the wildcard address with port 0, which lets the system choose
   a free port; enet_socket_get_address then tells which one. */
int enet_socket_bind(ENetSocket socket, const ENetAddress* address)
{
    if (address != NULL && address->addressLength > 0) {
        return bind(socket, (const struct sockaddr*)&address->address, address->addressLength) < 0 ? -1 : 0;
    }
    /* The wildcard must have the socket's own family, so the kernel is asked for it; IPv4 stands
       if the query fails. */
    int family = AF_INET;
    socklen_t len = sizeof(family);
    (void)getsockopt(socket, SOL_SOCKET, SO_DOMAIN, &family, &len);
    struct sockaddr_storage any;
    /* All zero bytes are the wildcard address and port 0 in both families. */
    memset(&any, 0, sizeof(any));
    any.ss_family = (sa_family_t)family;
    socklen_t anyLength = family == AF_INET6 ? sizeof(struct sockaddr_in6) : sizeof(struct sockaddr_in);
    return bind(socket, (struct sockaddr*)&any, anyLength) < 0 ? -1 : 0;
}

int enet_socket_get_address(ENetSocket socket, ENetAddress* address)
{
    struct sockaddr_storage sa;
    socklen_t len = sizeof(sa);
    if (getsockname(socket, (struct sockaddr*)&sa, &len) < 0) {
        return -1;
    }
    return enet_address_set_address(address, (struct sockaddr*)&sa, len);
}

int enet_socket_listen(ENetSocket socket, int backlog)
{
    /* A negative backlog asks for the system's maximum, while 0 is passed on unchanged. */
    return listen(socket, backlog < 0 ? SOMAXCONN : backlog) < 0 ? -1 : 0;
}

ENetSocket enet_socket_accept(ENetSocket socket, ENetAddress* address)
{
    struct sockaddr_storage sa;
    socklen_t len = sizeof(sa);
    int result = accept(socket, address != NULL ? (struct sockaddr*)&sa : NULL, address != NULL ? &len : NULL);
    if (result < 0) {
        return ENET_SOCKET_NULL;
    }
    if (address != NULL) {
        enet_address_set_address(address, (struct sockaddr*)&sa, len);
    }
    return result;
}

/* A return of 0 means connected or still connecting. On a non-blocking socket the caller waits for
   it to become writable and then reads ENET_SOCKOPT_ERROR to learn the outcome. */
int enet_socket_connect(ENetSocket socket, const ENetAddress* address)
{
    int result = connect(socket, (const struct sockaddr*)&address->address, address->addressLength);
    /* A signal does not stop the connection attempt: asking again waits for it (or reports it
     * in progress or already made). */
    int interrupted = 0;
    while (result < 0 && errno == EINTR) {
        interrupted = 1;
        result = connect(socket, (const struct sockaddr*)&address->address, address->addressLength);
    }
    /* "Already in progress" and "already connected" count as success only after an interrupted
       attempt, when they describe the connection begun here. On a first call they remain errors. */
    if (result < 0 && (errno == EINPROGRESS || (interrupted && (errno == EALREADY || errno == EISCONN)))) {
        return 0;
    }
    return result < 0 ? -1 : 0;
}

int enet_socket_shutdown(ENetSocket socket, ENetSocketShutdown how)
{
    /* The enum value goes to the system as it is, so its members must keep the numbers of SHUT_RD,
       SHUT_WR and SHUT_RDWR. */
    return shutdown(socket, (int)how) < 0 ? -1 : 0;
}

void enet_socket_destroy(ENetSocket socket)
{
    if (socket != ENET_SOCKET_NULL) {
        close(socket);
    }
}

int enet_socket_set_option(ENetSocket socket, ENetSocketOption option, int value)
{
    /* Stays -1 for an option the switch does not handle, so the caller sees a failure. */
    int result = -1;
    switch (option) {
    case ENET_SOCKOPT_NONBLOCK:
        result = ioctl(socket, FIONBIO, &value);
        break;
    case ENET_SOCKOPT_RCVBUF:
        result = setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &value, sizeof(value));
        break;
    case ENET_SOCKOPT_SNDBUF:
        result = setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &value, sizeof(value));
        break;
    case ENET_SOCKOPT_REUSEADDR:
        result = setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &value, sizeof(value));
        break;
    case ENET_SOCKOPT_RCVTIMEO:
    case ENET_SOCKOPT_SNDTIMEO: {
        struct timeval tv;
        /* Splits milliseconds into seconds and microseconds: 2500 becomes 2 s and 500000 us. A
           value of 0 means no timeout, so calls may block without limit. */
        tv.tv_sec = value / 1000;
        tv.tv_usec = (value % 1000) * 1000;
        result = setsockopt(socket, SOL_SOCKET, option == ENET_SOCKOPT_RCVTIMEO ? SO_RCVTIMEO : SO_SNDTIMEO, &tv,
                            sizeof(tv));
        break;
    }
    case ENET_SOCKOPT_NODELAY:
        result = setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &value, sizeof(value));
        break;
    case ENET_SOCKOPT_TTL:
        result = setsockopt(socket, IPPROTO_IP, IP_TTL, &value, sizeof(value));
        break;
    case ENET_SOCKOPT_QOS: {
        int trafficClass = value ? ENET_QOS_TRAFFIC_CLASS : 0;
        int priority = value ? ENET_QOS_SOCKET_PRIORITY : 0;
        /* One of the two marking calls always fails, depending on the socket's family. */
        (void)setsockopt(socket, IPPROTO_IP, IP_TOS, &trafficClass, sizeof(trafficClass));
        (void)setsockopt(socket, IPPROTO_IPV6, IPV6_TCLASS, &trafficClass, sizeof(trafficClass));
        /* Comes after the marking calls because on Linux setting IP_TOS also changes the socket
           priority. Its result alone decides what the caller gets. */
        result = setsockopt(socket, SOL_SOCKET, SO_PRIORITY, &priority, sizeof(priority));
        break;
    }
    default:
        break;
    }
    return result < 0 ? -1 : 0;
}

int enet_socket_get_option(ENetSocket socket, ENetSocketOption option, int* value)
{
    socklen_t len = sizeof(*value);
    int result = -1;
    switch (option) {
    case ENET_SOCKOPT_ERROR:
        /* Reading SO_ERROR also clears it, so a second read no longer shows the same error. */
        result = getsockopt(socket, SOL_SOCKET, SO_ERROR, value, &len);
        break;
    case ENET_SOCKOPT_TTL:
        result = getsockopt(socket, IPPROTO_IP, IP_TTL, value, &len);
        break;
    default:
        break;
    }
    return result < 0 ? -1 : 0;
}

/* Relies on errno values that mean "not now" rather than "broken": a full send buffer or a route,
   address or interface that is missing for the moment. enet_socket_send turns these into 0. */
static int enetIsTransientSendError(int error)
{
    /* A brief network change; reliable commands go out again on their retransmission timer. */
    switch (error) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EADDRNOTAVAIL:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return 1;
    default:
        return 0;
    }
}

/* Sends all buffers as one message and returns the bytes sent, 0 if a temporary condition kept it
   from leaving, or -1 on a lasting error. A null peerAddress needs a connected socket; a null or
   empty localAddress leaves the source address to the kernel. */
int enet_socket_send(ENetSocket socket, const ENetAddress* peerAddress, const ENetAddress* localAddress,
                     const ENetBuffer* buffers, size_t bufferCount)
{
    struct msghdr msg;
    /* The union gives the bytes the alignment of a control message header. It is sized for
       in6_pktinfo, the larger of the two structures. */
    union {
        char buffer[CMSG_SPACE(sizeof(struct in6_pktinfo))];
        struct cmsghdr align;
    } control;
    memset(&msg, 0, sizeof(msg));
    if (peerAddress != NULL) {
        msg.msg_name = (void*)&peerAddress->address;
        msg.msg_namelen = peerAddress->addressLength;
    }
    /* The cast requires ENetBuffer to have the same layout as struct iovec. */
    msg.msg_iov = (struct iovec*)buffers;
    msg.msg_iovlen = bufferCount;

    if (localAddress != NULL && localAddress->addressLength > 0) {
        memset(&control, 0, sizeof(control));
        struct cmsghdr* cmsg = &control.align;
        if (localAddress->address.ss_family == AF_INET) {
            struct in_pktinfo info;
            memset(&info, 0, sizeof(info));
            /* On sending, ipi_spec_dst is the source address. The interface index stays 0, so
               routing still picks the interface. */
            info.ipi_spec_dst = ((const struct sockaddr_in*)&localAddress->address)->sin_addr;
            cmsg->cmsg_level = IPPROTO_IP;
            cmsg->cmsg_type = IP_PKTINFO;
            cmsg->cmsg_len = CMSG_LEN(sizeof(info));
            memcpy(CMSG_DATA(cmsg), &info, sizeof(info));
            msg.msg_control = control.buffer;
            msg.msg_controllen = CMSG_SPACE(sizeof(info));
        } else if (localAddress->address.ss_family == AF_INET6) {
            struct in6_pktinfo info;
            memset(&info, 0, sizeof(info));
            info.ipi6_addr = ((const struct sockaddr_in6*)&localAddress->address)->sin6_addr;
            cmsg->cmsg_level = IPPROTO_IPV6;
            cmsg->cmsg_type = IPV6_PKTINFO;
            cmsg->cmsg_len = CMSG_LEN(sizeof(info));
            memcpy(CMSG_DATA(cmsg), &info, sizeof(info));
            msg.msg_control = control.buffer;
            msg.msg_controllen = CMSG_SPACE(sizeof(info));
        }
    }

    /* Without MSG_NOSIGNAL, writing to a stream the peer has closed would raise SIGPIPE and by
       default end the process. */
    ssize_t sent = sendmsg(socket, &msg, MSG_NOSIGNAL);
    if (sent < 0) {
        /* An IPv6 source address that just left the interface is refused with EINVAL: the same
         * brief network change as an unreachable network, not a broken host. */
        if (enetIsTransientSendError(errno) || (errno == EINVAL && msg.msg_controllen > 0)) {
            return 0;
        }
        return -1;
    }
    return (int)sent;
}

/* Reads one datagram and returns its size, 0 if none is waiting, or -1 on an error. A datagram
   with no payload gives 0 as well. Both address pointers may be null when the caller does not need
   them. */
int enet_socket_receive(ENetSocket socket, ENetAddress* peerAddress, ENetAddress* localAddress,
                        ENetBuffer* buffers, size_t bufferCount)
{
    union {
        char buffer[ENET_CONTROL_BUFFER_SIZE];
        struct cmsghdr align;
    } control;

    for (int dropped = 0; dropped < ENET_TRUNCATED_DROP_LIMIT; ++dropped) {
        /* Built anew for each attempt because recvmsg overwrites the name length, control length
           and flags. */
        struct msghdr msg;
        memset(&msg, 0, sizeof(msg));
        if (peerAddress != NULL) {
            msg.msg_name = &peerAddress->address;
            msg.msg_namelen = sizeof(peerAddress->address);
        }
        msg.msg_iov = (struct iovec*)buffers;
        msg.msg_iovlen = bufferCount;
        msg.msg_control = control.buffer;
        msg.msg_controllen = sizeof(control.buffer);

        /* Returns at once even if the socket itself is in blocking mode. */
        ssize_t received = recvmsg(socket, &msg, MSG_DONTWAIT);
        if (received < 0) {
            return (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : -1;
        }
        if (msg.msg_flags & MSG_TRUNC) {
            /* Larger than any valid datagram: drop it rather than fail the whole host. */
            continue;
        }
        if (peerAddress != NULL) {
            peerAddress->addressLength = msg.msg_namelen;
        }
        if (localAddress != NULL) {
            struct in6_pktinfo info6;
            int haveInfo6 = 0;
            /* A length of 0 after the loop marks that no packet information came, and
               enet_socket_send reads it as "no fixed source". The port also stays 0. */
            memset(localAddress, 0, sizeof(*localAddress));
            for (struct cmsghdr* cmsg = CMSG_FIRSTHDR(&msg); cmsg != NULL; cmsg = CMSG_NXTHDR(&msg, cmsg)) {
                if (cmsg->cmsg_level == IPPROTO_IP && cmsg->cmsg_type == IP_PKTINFO) {
                    struct in_pktinfo info;
                    memcpy(&info, CMSG_DATA(cmsg), sizeof(info));
                    struct sockaddr_in* sin = (struct sockaddr_in*)&localAddress->address;
                    sin->sin_family = AF_INET;
                    sin->sin_addr = info.ipi_addr;
                    localAddress->addressLength = sizeof(struct sockaddr_in);
                    /* IPv4 information wins and ends the search. The IPv6 information is only held
                       aside in the loop, since an IPv4 datagram on a dual-stack socket may carry
                       both, in either order. */
                    break;
                }
                if (cmsg->cmsg_level == IPPROTO_IPV6 && cmsg->cmsg_type == IPV6_PKTINFO && !haveInfo6) {
                    memcpy(&info6, CMSG_DATA(cmsg), sizeof(info6));
                    haveInfo6 = 1;
                }
            }
            if (localAddress->addressLength == 0 && haveInfo6) {
                struct sockaddr_in6* sin6 = (struct sockaddr_in6*)&localAddress->address;
                sin6->sin6_family = AF_INET6;
                sin6->sin6_addr = info6.ipi6_addr;
                localAddress->addressLength = sizeof(struct sockaddr_in6);
            }
        }
        return (int)received;
    }
    /* The drop limit was reached; datagrams still queued wait for the next call. */
    return 0;
}

/* Passes on select's own result: the number of ready sockets, 0 on timeout or -1 on error. The
   sets are overwritten with the ready sockets, so they must be refilled before each call. */
int enet_socketset_select(ENetSocket maxSocket, ENetSocketSet* readSet, ENetSocketSet* writeSet, enet_uint32 timeout)
{
    struct timeval tv;
    tv.tv_sec = timeout / 1000;
    tv.tv_usec = (timeout % 1000) * 1000;
    return select(maxSocket + 1, readSet, writeSet, NULL, &tv);
}

/* On entry condition holds the events to wait for, on success those that occurred. A timeout also
   returns 0, with ENET_SOCKET_WAIT_NONE, so callers must look at condition and not just the
   result. */
int enet_socket_wait(ENetSocket socket, enet_uint32* condition, enet_uint32 timeout)
{
    struct pollfd pfd;
    pfd.fd = socket;
    pfd.events = 0;
    pfd.revents = 0;
    if (*condition & ENET_SOCKET_WAIT_SEND) {
        pfd.events |= POLLOUT;
    }
    if (*condition & ENET_SOCKET_WAIT_RECEIVE) {
        pfd.events |= POLLIN;
    }
    int result = poll(&pfd, 1, (int)timeout);
    if (result < 0) {
        /* A signal is reported as an event only if the caller asked for it; otherwise it is an
           error and condition keeps its input value. */
        if (errno == EINTR && (*condition & ENET_SOCKET_WAIT_INTERRUPT)) {
            *condition = ENET_SOCKET_WAIT_INTERRUPT;
            return 0;
        }
        return -1;
    }
    *condition = ENET_SOCKET_WAIT_NONE;
    if (result == 0) {
        return 0;
    }
    /* Errors and hang-ups, which poll reports unasked, count as readable below, so that the
       caller's next receive picks up the failure. */
    if (pfd.revents & POLLOUT) {
        *condition |= ENET_SOCKET_WAIT_SEND;
    }
    if (pfd.revents & (POLLIN | POLLERR | POLLHUP)) {
        *condition |= ENET_SOCKET_WAIT_RECEIVE;
    }
    return 0;
}
