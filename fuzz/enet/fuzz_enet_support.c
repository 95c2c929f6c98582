/*
 * Drives an ENet host without real inbound traffic: datagrams are copied into its receive buffer
 * and passed straight to the protocol handler, with the sink's address as their source.
 * fuzzEnetSetUp must run first, since delivery relies on the host and addresses it stores. The
 * delivery loop feeds the input record by record, and what the host sends back gathers at the sink
 * until it is drained.
 */
#include "fuzz_enet_support.h"

#include "fuzz_input.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

ENetAddress fuzzEnetLoopback(uint16_t port)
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

void fuzzEnetSetUp(FuzzEnet* fuzz, ENetHost* host)
{
    fuzz->host = host;
    /* Keep single inputs cheap: no 32 MiB packets. */
    host->maximumPacketSize = 1 << 20;
    /* 4 MiB, room for four packets of the largest size allowed above. */
    host->maximumWaitingData = 4 << 20;

    /* Non-blocking, so fuzzEnetDrainSink ends once the queue is empty instead of waiting. */
    fuzz->sink = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    ENetAddress sinkBind = fuzzEnetLoopback(0);
    (void)!bind(fuzz->sink, (struct sockaddr*)&sinkBind.address, sinkBind.addressLength);
    /* The bind asked for port 0, so the port the kernel picked has to be read back. */
    enet_socket_get_address(fuzz->sink, &fuzz->sinkAddress);
    fuzz->localAddress = fuzzEnetLoopback(0);
}

void fuzzEnetDrainEvents(ENetHost* host)
{
    ENetEvent event;
    while (enet_host_check_events(host, &event) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
    }
}

void fuzzEnetDeliver(FuzzEnet* fuzz, const uint8_t* data, size_t size)
{
    ENetHost* host = fuzz->host;
    /* Longer datagrams are cut to the receive buffer, which bounds the copy below. */
    if (size > sizeof(host->packetData[0])) {
        size = sizeof(host->packetData[0]);
    }
    memcpy(host->packetData[0], data, size);
    host->receivedData = host->packetData[0];
    host->receivedDataLength = size;
    host->receivedPeerAddress = fuzz->sinkAddress;
    host->receivedLocalAddress = fuzz->localAddress;
    /* Refreshed by hand because the handler is called directly; a clock step made after the
       previous datagram thus counts for this one. */
    host->serviceTime = enet_time_get();
    ENetEvent event;
    memset(&event, 0, sizeof(event));
    /* The handler may return one event directly, whose packet must be freed here; queued ones are
       left to the drain below. */
    if (enet_protocol_handle_datagram(host, &event) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
        enet_packet_destroy(event.packet);
    }
    fuzzEnetDrainEvents(host);
}

size_t fuzzEnetDatagram(uint8_t* out, uint16_t peerID, uint16_t sentTime, const void* command, size_t commandSize)
{
    /* The flag shares the 16-bit field with the peer id. The header takes 4 bytes, so out needs 4
       + commandSize. */
    ENetProtocolHeader header = { htons((uint16_t)(peerID | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)), htons(sentTime) };
    memcpy(out, &header, sizeof(header));
    memcpy(out + sizeof(header), command, commandSize);
    return sizeof(header) + commandSize;
}

void fuzzEnetDeliverAll(FuzzEnet* fuzz, uint8_t mode, const uint8_t* data, size_t size)
{
    const uint8_t* datagram;
    size_t length;
    while (fuzzNextRecord(&data, &size, &datagram, &length)) {
        fuzzEnetDeliver(fuzz, datagram, length);
        /* Stepped before the flush and service below, so both run at the new time. */
        if (mode & FUZZ_ENET_MODE_CLOCK) {
            enet_time_set(enet_time_get() + FUZZ_ENET_CLOCK_STEP_MS);
        }
        if (mode & FUZZ_ENET_MODE_FLUSH) {
            enet_host_flush(fuzz->host);
        }
        if (mode & FUZZ_ENET_MODE_SERVICE) {
            ENetEvent event;
            if (enet_host_service(fuzz->host, &event, 0) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
            fuzzEnetDrainEvents(fuzz->host);
        }
    }
}

static void fuzzEnetSend(ENetPeer* peer, uint8_t channel, const uint8_t* data, size_t size, uint32_t flags)
{
    ENetPacket* packet = enet_packet_create(data, size, flags);
    /* A successful send hands the packet over to ENet; after a refusal it still belongs to this
       function. */
    if (packet != NULL && enet_peer_send(peer, channel, packet) < 0) {
        enet_packet_destroy(packet);
    }
}

void fuzzEnetApplicationSends(FuzzEnet* fuzz, ENetPeer* peer, uint8_t reliableChannel, uint8_t unreliableChannel)
{
    /* 2000 bytes exceed the 900-byte MTU the handshakes offer, which forces fragments; the 10-byte
       send fits in one datagram. */
    static const uint8_t payload[2000] = { 1 };
    fuzzEnetSend(peer, reliableChannel, payload, sizeof(payload), ENET_PACKET_FLAG_RELIABLE);
    fuzzEnetSend(peer, unreliableChannel, payload, 10, 0);
    enet_host_flush(fuzz->host);
}

void fuzzEnetDrainSink(FuzzEnet* fuzz)
{
    uint8_t buffer[4096];
    while (recv(fuzz->sink, buffer, sizeof(buffer), 0) > 0) {
    }
}
