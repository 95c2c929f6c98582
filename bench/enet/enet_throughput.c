/* Reliable-message throughput over loopback, one sender and one receiver process of the same
 * transport. Built twice from this file: against the core's transport (bench_enet, which also
 * drives the runs) and against Debian's libenet (enet_throughput_ref); their symbols carry the
 * same names, so each lives in its own program.
 *
 *   PROGRAM recv MTU                          prints "PORT n", then at the end
 *                                             "RECV bytes cpu_seconds"
 *   PROGRAM send PORT SIZE MTU SECONDS BACKLOG
 *                                             keeps BACKLOG bytes of SIZE-byte reliable messages
 *                                             queued, prints "SEND acked_bytes seconds
 *                                             cpu_seconds datagrams wire_bytes"
 * The sender's clock and CPU count from the first acknowledgement to the end of SECONDS. */
#include <enet/enet.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

#ifdef ENET_THROUGHPUT_OURS
static ENetAddress loopback(unsigned port)
{
    ENetAddress address;
    struct sockaddr_in sin;
    memset(&address, 0, sizeof(address));
    memset(&sin, 0, sizeof(sin));
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sin.sin_port = htons((uint16_t)port);
    enet_address_set_address(&address, (struct sockaddr*)&sin, sizeof(sin));
    return address;
}

static ENetHost* createHost(int listen)
{
    ENetAddress address = loopback(0);
    return enet_host_create(AF_INET, listen ? &address : NULL, 1, 1, 0, 0);
}

static unsigned boundPort(ENetHost* host)
{
    ENetAddress bound;
    enet_socket_get_address(host->socket, &bound);
    return ntohs(((struct sockaddr_in*)&bound.address)->sin_port);
}

static ENetPeer* connectTo(ENetHost* host, unsigned port)
{
    ENetAddress address = loopback(port);
    return enet_host_connect(host, &address, 1, 0);
}
#else
static ENetHost* createHost(int listen)
{
    ENetAddress address;
    enet_address_set_host(&address, "127.0.0.1");
    address.port = 0;
    return enet_host_create(listen ? &address : NULL, 1, 1, 0, 0);
}

static unsigned boundPort(ENetHost* host)
{
    ENetAddress bound;
    enet_socket_get_address(host->socket, &bound);
    return bound.port;
}

static ENetPeer* connectTo(ENetHost* host, unsigned port)
{
    ENetAddress address;
    enet_address_set_host(&address, "127.0.0.1");
    address.port = (enet_uint16)port;
    return enet_host_connect(host, &address, 1, 0);
}
#endif

/* Peers take the host's MTU when they are reset, which host creation already did. */
static void setMtu(ENetHost* host, unsigned mtu)
{
    host->mtu = mtu;
    for (size_t i = 0; i < host->peerCount; i++) {
        host->peers[i].mtu = mtu;
    }
}

static double nowSeconds(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

static double cpuSeconds(void)
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (double)usage.ru_utime.tv_sec + (double)usage.ru_utime.tv_usec / 1e6 + (double)usage.ru_stime.tv_sec +
           (double)usage.ru_stime.tv_usec / 1e6;
}

static uint64_t s_AckedBytes;

/* A reliable packet is destroyed once the peer acknowledged all of it. */
static void onPacketFreed(ENetPacket* packet)
{
    s_AckedBytes += packet->dataLength;
}

static int receiveMessages(unsigned mtu)
{
    ENetHost* host = createHost(1);
    if (host == NULL) {
        return 3;
    }
    setMtu(host, mtu);
    printf("PORT %u\n", boundPort(host));
    fflush(stdout);
    uint64_t bytes = 0;
    int connected = 0;
    double cpuStart = 0;
    for (;;) {
        ENetEvent event;
        int rc = enet_host_service(host, &event, connected ? 1000 : 10000);
        if (rc < 0) {
            return 4;
        }
        if (rc == 0) {
            if (!connected) {
                return 5;
            }
            continue;
        }
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            connected = 1;
            cpuStart = cpuSeconds();
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            bytes += event.packet->dataLength;
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            break;
        }
    }
    printf("RECV %llu %.6f\n", (unsigned long long)bytes, cpuSeconds() - cpuStart);
    enet_host_destroy(host);
    return 0;
}

static int sendMessages(unsigned port, size_t size, unsigned mtu, double seconds, uint64_t backlog)
{
    ENetHost* host = createHost(0);
    if (host == NULL) {
        return 3;
    }
    setMtu(host, mtu);
    ENetPeer* peer = connectTo(host, port);
    ENetEvent event;
    /* libenet 1.3.17 connects with its default MTU whatever the host's says; the peer's own
     * value is kept when the other side answers with a larger one. */
    if (peer != NULL) {
        peer->mtu = mtu;
    }
    if (peer == NULL || enet_host_service(host, &event, 5000) <= 0 || event.type != ENET_EVENT_TYPE_CONNECT) {
        return 4;
    }
    unsigned char* data = malloc(size);
    for (size_t i = 0; i < size; i++) {
        data[i] = (unsigned char)(i * 7 + (i >> 8));
    }

    uint64_t queued = 0, ackedAtStart = 0, datagramsAtStart = 0, wireAtStart = 0;
    double start = 0, cpuStart = 0, end = 0;
    for (;;) {
        while (queued - s_AckedBytes < backlog) {
            ENetPacket* packet = enet_packet_create(data, size, ENET_PACKET_FLAG_RELIABLE);
            packet->freeCallback = onPacketFreed;
            if (enet_peer_send(peer, 0, packet) != 0) {
                return 5;
            }
            queued += size;
        }
        if (enet_host_service(host, &event, 1) < 0) {
            return 6;
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            return 7;
        }
        const double now = nowSeconds();
        if (start == 0 && s_AckedBytes > 0) {
            start = now;
            end = now + seconds;
            cpuStart = cpuSeconds();
            ackedAtStart = s_AckedBytes;
            datagramsAtStart = host->totalSentPackets;
            wireAtStart = host->totalSentData;
        }
        if (start != 0 && now >= end) {
            break;
        }
    }
    const double cpu = cpuSeconds() - cpuStart;
    printf("SEND %llu %.6f %.6f %llu %llu\n", (unsigned long long)(s_AckedBytes - ackedAtStart),
           nowSeconds() - start, cpu, (unsigned long long)(host->totalSentPackets - datagramsAtStart),
           (unsigned long long)(uint32_t)(host->totalSentData - (uint32_t)wireAtStart));
    fflush(stdout);
    /* Whatever is still queued is dropped with the peer. */
    enet_peer_disconnect_now(peer, 0);
    enet_host_flush(host);
    enet_host_destroy(host);
    free(data);
    return 0;
}

int enetThroughputPeer(int argc, char** argv)
{
    if (enet_initialize() != 0) {
        return 2;
    }
    if (argc == 3 && strcmp(argv[1], "recv") == 0) {
        return receiveMessages((unsigned)atoi(argv[2]));
    }
    if (argc == 7 && strcmp(argv[1], "send") == 0) {
        return sendMessages((unsigned)atoi(argv[2]), (size_t)atol(argv[3]), (unsigned)atoi(argv[4]), atof(argv[5]),
                    (uint64_t)atoll(argv[6]));
    }
    return 2;
}

#ifndef ENET_THROUGHPUT_OURS
int main(int argc, char** argv)
{
    return enetThroughputPeer(argc, argv);
}
#endif
