/* Feeds arbitrary datagrams to a transport host. The first byte selects whether a peer is first
 * connected by a genuine handshake (so data commands reach a connected peer), whether the host's
 * send path runs between datagrams and whether the clock jumps between them; the rest is a
 * sequence of datagrams, each preceded by a 16-bit length. Replies go to a local sink socket
 * that is drained after every input. */
#include <arpa/inet.h>
#include <string.h>

#include "fuzz_enet_support.h"

static FuzzEnet s_fuzz;

/* A genuine connect from the sink's address, then the acknowledgement of the host's verify. */
static void fuzzHandshake(void)
{
    ENetHost* host = s_fuzz.host;
    uint8_t datagram[4 + sizeof(ENetProtocol)];
    ENetProtocolConnect connect;
    memset(&connect, 0, sizeof(connect));
    connect.header.command = ENET_PROTOCOL_COMMAND_CONNECT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    connect.header.channelID = 0xFF;
    connect.header.reliableSequenceNumber = htons(1);
    connect.outgoingPeerID = htons(0);
    connect.incomingSessionID = 0xFF;
    connect.outgoingSessionID = 0xFF;
    connect.mtu = htonl(900);
    connect.windowSize = htonl(65536);
    connect.channelCount = htonl(8);
    connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
    connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
    connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
    connect.connectID = 0x01020304;
    fuzzEnetDeliver(&s_fuzz, datagram, fuzzEnetDatagram(datagram, ENET_PROTOCOL_MAXIMUM_PEER_ID, 1, &connect, sizeof(connect)));
    enet_host_flush(host);

    ENetPeer* peer = &host->peers[0];
    if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || enet_list_empty(&peer->sentReliableCommands)) {
        return;
    }
    ENetOutgoingCommand* verify = (ENetOutgoingCommand*)enet_list_front(&peer->sentReliableCommands);
    ENetProtocolAcknowledge acknowledge;
    memset(&acknowledge, 0, sizeof(acknowledge));
    acknowledge.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
    acknowledge.header.channelID = 0xFF;
    acknowledge.header.reliableSequenceNumber = htons(verify->reliableSequenceNumber);
    acknowledge.receivedReliableSequenceNumber = htons(verify->reliableSequenceNumber);
    acknowledge.receivedSentTime = htons((uint16_t)verify->sentTime);
    uint16_t peerID = (uint16_t)(peer->incomingPeerID | (peer->incomingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
    fuzzEnetDeliver(&s_fuzz, datagram, fuzzEnetDatagram(datagram, peerID, 2, &acknowledge, sizeof(acknowledge)));
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (s_fuzz.host == NULL) {
        ENetAddress hostAddress = fuzzEnetLoopback(0);
        fuzzEnetSetUp(&s_fuzz, enet_host_create(AF_INET, &hostAddress, 4, 8, 0, 0));
    }
    ENetHost* host = s_fuzz.host;
    /* Fresh peers with fixed session ids, so every input replays the same way. */
    for (size_t i = 0; i < host->peerCount; ++i) {
        enet_peer_reset(&host->peers[i]);
        host->peers[i].incomingSessionID = 0xFF;
        host->peers[i].outgoingSessionID = 0xFF;
    }
    if (size == 0) {
        return 0;
    }
    uint8_t mode = data[0];
    if (mode & FUZZ_ENET_MODE_HANDSHAKE) {
        fuzzHandshake();
    }
    fuzzEnetDeliverAll(&s_fuzz, mode, data + 1, size - 1);
    /* The application sending too: queued data meets whatever state the input left (the peer
     * may have reconnected with fewer channels, so a send can be refused). */
    if ((mode & FUZZ_ENET_MODE_FLUSH) && host->peers[0].state == ENET_PEER_STATE_CONNECTED) {
        fuzzEnetApplicationSends(&s_fuzz, &host->peers[0], 1, 2);
    }
    fuzzEnetDrainSink(&s_fuzz);
    return 0;
}
