/* Feeds arbitrary datagrams to a transport host. The first byte selects whether a peer is first
 * connected by a genuine handshake (so data commands reach a connected peer) and whether the
 * host's send path runs between datagrams; the rest is a sequence of datagrams, each preceded by
 * a 16-bit length. Replies go to a local sink socket that is drained after every input. */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdint.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "enet/enet.h"

enum {
    FUZZ_MODE_HANDSHAKE = 1,
    FUZZ_MODE_FLUSH = 2,
    FUZZ_MODE_SERVICE = 4
};

static ENetHost* s_host;
static int s_sink = -1;
static ENetAddress s_sinkAddress;
static ENetAddress s_localAddress;

static ENetAddress fuzzLoopback(uint16_t port)
{
    struct sockaddr_in sin;
    memset(&sin, 0, sizeof(sin));
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sin.sin_port = htons(port);
    ENetAddress address;
    enet_address_set_address(&address, (struct sockaddr*)&sin, sizeof(sin));
    return address;
}

static void fuzzSetUp(void)
{
    ENetAddress hostAddress = fuzzLoopback(0);
    s_host = enet_host_create(AF_INET, &hostAddress, 4, 8, 0, 0);
    /* Keep single inputs cheap: no 32 MiB packets. */
    s_host->maximumPacketSize = 1 << 20;
    s_host->maximumWaitingData = 4 << 20;

    s_sink = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    ENetAddress sinkBind = fuzzLoopback(0);
    (void)!bind(s_sink, (struct sockaddr*)&sinkBind.address, sinkBind.addressLength);
    enet_socket_get_address(s_sink, &s_sinkAddress);
    s_localAddress = fuzzLoopback(0);
}

static void fuzzDrain(void)
{
    ENetEvent event;
    while (enet_host_check_events(s_host, &event) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
    }
}

static void fuzzDeliver(const uint8_t* data, size_t size)
{
    if (size > sizeof(s_host->packetData[0])) {
        size = sizeof(s_host->packetData[0]);
    }
    memcpy(s_host->packetData[0], data, size);
    s_host->receivedData = s_host->packetData[0];
    s_host->receivedDataLength = size;
    s_host->receivedPeerAddress = s_sinkAddress;
    s_host->receivedLocalAddress = s_localAddress;
    s_host->serviceTime = enet_time_get();
    ENetEvent event;
    memset(&event, 0, sizeof(event));
    if (enet_protocol_handle_datagram(s_host, &event) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
        enet_packet_destroy(event.packet);
    }
    fuzzDrain();
}

/* A genuine connect from the sink's address, then the acknowledgement of the host's verify. */
static void fuzzHandshake(void)
{
    uint8_t datagram[4 + sizeof(ENetProtocolConnect)];
    ENetProtocolHeader header = { htons(ENET_PROTOCOL_MAXIMUM_PEER_ID | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME), htons(1) };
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
    memcpy(datagram, &header, sizeof(header));
    memcpy(datagram + sizeof(header), &connect, sizeof(connect));
    fuzzDeliver(datagram, sizeof(datagram));
    enet_host_flush(s_host);

    ENetPeer* peer = &s_host->peers[0];
    if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || enet_list_empty(&peer->sentReliableCommands)) {
        return;
    }
    ENetOutgoingCommand* verify = (ENetOutgoingCommand*)enet_list_front(&peer->sentReliableCommands);
    uint8_t ack[4 + sizeof(ENetProtocolAcknowledge)];
    ENetProtocolHeader ackHeader = {
        htons((uint16_t)(peer->incomingPeerID | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME |
                         (peer->incomingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT))),
        htons(2)
    };
    ENetProtocolAcknowledge acknowledge;
    memset(&acknowledge, 0, sizeof(acknowledge));
    acknowledge.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
    acknowledge.header.channelID = 0xFF;
    acknowledge.header.reliableSequenceNumber = htons(verify->reliableSequenceNumber);
    acknowledge.receivedReliableSequenceNumber = htons(verify->reliableSequenceNumber);
    acknowledge.receivedSentTime = htons((uint16_t)verify->sentTime);
    memcpy(ack, &ackHeader, sizeof(ackHeader));
    memcpy(ack + sizeof(ackHeader), &acknowledge, sizeof(acknowledge));
    fuzzDeliver(ack, sizeof(ack));
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (s_host == NULL) {
        fuzzSetUp();
    }
    /* Fresh peers with fixed session ids, so every input replays the same way. */
    for (size_t i = 0; i < s_host->peerCount; ++i) {
        enet_peer_reset(&s_host->peers[i]);
        s_host->peers[i].incomingSessionID = 0xFF;
        s_host->peers[i].outgoingSessionID = 0xFF;
    }
    if (size == 0) {
        return 0;
    }
    uint8_t mode = data[0];
    ++data;
    --size;
    if (mode & FUZZ_MODE_HANDSHAKE) {
        fuzzHandshake();
    }
    while (size >= 2) {
        size_t length = (size_t)((data[0] << 8) | data[1]);
        data += 2;
        size -= 2;
        if (length > size) {
            length = size;
        }
        fuzzDeliver(data, length);
        data += length;
        size -= length;
        if (mode & FUZZ_MODE_FLUSH) {
            enet_host_flush(s_host);
        }
        if (mode & FUZZ_MODE_SERVICE) {
            ENetEvent event;
            if (enet_host_service(s_host, &event, 0) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
            fuzzDrain();
        }
    }
    /* The application sending too: queued data meets whatever state the input left. */
    if ((mode & FUZZ_MODE_FLUSH) && s_host->peers[0].state == ENET_PEER_STATE_CONNECTED) {
        static const uint8_t payload[2000] = { 1 };
        enet_peer_send(&s_host->peers[0], 1, enet_packet_create(payload, sizeof(payload), ENET_PACKET_FLAG_RELIABLE));
        enet_peer_send(&s_host->peers[0], 2, enet_packet_create(payload, 10, 0));
        enet_host_flush(s_host);
    }
    uint8_t buffer[4096];
    while (recv(s_sink, buffer, sizeof(buffer), 0) > 0) {
    }
    return 0;
}
