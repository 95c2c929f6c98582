/* Shared by the transport's fuzz targets: one host under test, a local sink socket standing for
 * the other side, and datagrams handed to the host as if they came from the sink. */
#ifndef FUZZ_ENET_SUPPORT_H
#define FUZZ_ENET_SUPPORT_H

#include <stddef.h>
#include <stdint.h>

#include "enet/enet.h"

/* Mode bits of the first input byte. */
enum {
    FUZZ_ENET_MODE_HANDSHAKE = 1, /* a genuine handshake first, so data reaches a connected peer */
    FUZZ_ENET_MODE_FLUSH = 2,     /* the host's send path runs after every datagram */
    FUZZ_ENET_MODE_SERVICE = 4,   /* a full service call runs after every datagram */
    FUZZ_ENET_MODE_CLOCK = 0x80   /* the clock jumps FUZZ_ENET_CLOCK_STEP_MS after every datagram */
};

/* With the clock mode, twenty datagrams span the peer's minimum time-out: retransmissions,
 * pings and time-outs run as against a host that stops answering. */
#define FUZZ_ENET_CLOCK_STEP_MS 250

typedef struct {
    ENetHost* host;
    int sink;                  /* the other side's socket; what the host sends lands here */
    ENetAddress sinkAddress;   /* source of every delivered datagram */
    ENetAddress localAddress;  /* destination address the datagrams claim */
} FuzzEnet;

/* An IPv4 loopback address with the given port. */
ENetAddress fuzzEnetLoopback(uint16_t port);
/* Keeps single inputs cheap and binds the sink. */
void fuzzEnetSetUp(FuzzEnet* fuzz, ENetHost* host);
/* Hands one datagram to the host and takes every event it produced. */
void fuzzEnetDeliver(FuzzEnet* fuzz, const uint8_t* data, size_t size);
/* Takes every pending event, freeing received packets. */
void fuzzEnetDrainEvents(ENetHost* host);
/* A datagram with the sent-time header for peerID and one command of commandSize bytes. */
size_t fuzzEnetDatagram(uint8_t* out, uint16_t peerID, uint16_t sentTime, const void* command, size_t commandSize);
/* The rest of an input: datagrams each preceded by a 16-bit length, with the mode's clock steps,
 * flushes and service calls between them. */
void fuzzEnetDeliverAll(FuzzEnet* fuzz, uint8_t mode, const uint8_t* data, size_t size);
/* The application sending too: a fragmented reliable and a small unreliable packet on the
 * given channels, each freed here when the peer refuses it. */
void fuzzEnetApplicationSends(FuzzEnet* fuzz, ENetPeer* peer, uint8_t reliableChannel, uint8_t unreliableChannel);
/* Throws away whatever the host sent. */
void fuzzEnetDrainSink(FuzzEnet* fuzz);

#endif
