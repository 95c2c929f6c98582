/* A connecting client facing a hostile host: the transport host connects to the sink's address
 * and every datagram of the input arrives from there. The first byte holds the mode bits (a
 * genuine verify of the connect first, flushes, service calls, the application sending and a
 * graceful disconnect at the end, clock steps) and, in bits 4 to 6, the channel count of the
 * connect; the rest is a sequence of datagrams, each preceded by a 16-bit length. */
#include <arpa/inet.h>
#include <string.h>

#include "fuzz_enet_support.h"

enum {
    FUZZ_CLIENT_MODE_DISCONNECT = 8, /* enet_peer_disconnect at the end, then the input again */
    FUZZ_CLIENT_CHANNEL_SHIFT = 4,
    FUZZ_CLIENT_CHANNEL_MASK = 7
};

/* The verify's session ids: fixed so that later datagrams of an input can name them. */
#define FUZZ_CLIENT_HOST_SESSION 0
#define FUZZ_CLIENT_CONNECT_SEED 0x5EED0000u

static FuzzEnet s_fuzz;

/* The host's genuine answer to the client's connect, as its first datagram. */
static void fuzzVerifyConnect(ENetPeer* peer)
{
    uint8_t datagram[4 + sizeof(ENetProtocol)];
    ENetProtocolVerifyConnect verify;
    memset(&verify, 0, sizeof(verify));
    verify.header.command = ENET_PROTOCOL_COMMAND_VERIFY_CONNECT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    verify.header.channelID = 0xFF;
    verify.header.reliableSequenceNumber = htons(1);
    verify.outgoingPeerID = htons(0);
    verify.incomingSessionID = FUZZ_CLIENT_HOST_SESSION;
    verify.outgoingSessionID = FUZZ_CLIENT_HOST_SESSION;
    verify.mtu = htonl(900);
    verify.windowSize = htonl(65536);
    verify.channelCount = htonl((uint32_t)peer->channelCount);
    verify.packetThrottleInterval = htonl(peer->packetThrottleInterval);
    verify.packetThrottleAcceleration = htonl(peer->packetThrottleAcceleration);
    verify.packetThrottleDeceleration = htonl(peer->packetThrottleDeceleration);
    verify.connectID = peer->connectID;
    fuzzEnetDeliver(&s_fuzz, datagram, fuzzEnetDatagram(datagram, peer->incomingPeerID, 1, &verify, sizeof(verify)));
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (s_fuzz.host == NULL) {
        fuzzEnetSetUp(&s_fuzz, enet_host_create(AF_INET, NULL, 1, 48, 0, 0));
    }
    ENetHost* host = s_fuzz.host;
    ENetPeer* peer = &host->peers[0];
    enet_peer_reset(peer);
    peer->incomingSessionID = 0xFF;
    peer->outgoingSessionID = 0xFF;
    if (size == 0) {
        return 0;
    }
    uint8_t mode = data[0];
    ++data;
    --size;

    /* The same connect id every input, so a kept input replays the same way. */
    host->randomSeed = FUZZ_CLIENT_CONNECT_SEED;
    size_t channelCount = 1 + (size_t)((mode >> FUZZ_CLIENT_CHANNEL_SHIFT) & FUZZ_CLIENT_CHANNEL_MASK) * 3;
    if (enet_host_connect(host, &s_fuzz.sinkAddress, channelCount, 0x12345678) != peer) {
        return 0;
    }
    enet_host_flush(host);
    if (mode & FUZZ_ENET_MODE_HANDSHAKE) {
        fuzzVerifyConnect(peer);
    }
    fuzzEnetDeliverAll(&s_fuzz, mode, data, size);
    if ((mode & FUZZ_ENET_MODE_FLUSH) && peer->state == ENET_PEER_STATE_CONNECTED) {
        fuzzEnetApplicationSends(&s_fuzz, peer, 0, (uint8_t)(peer->channelCount - 1));
    }
    if (mode & FUZZ_CLIENT_MODE_DISCONNECT) {
        /* The host's datagrams meet a disconnecting peer as well. */
        enet_peer_disconnect(peer, 7);
        fuzzEnetDeliverAll(&s_fuzz, mode, data, size);
    }
    fuzzEnetDrainSink(&s_fuzz);
    return 0;
}
