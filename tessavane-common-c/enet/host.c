/* Hosts: creation, connection set-up, broadcast and bandwidth throttling. */
#include <string.h>

#include "enet/enet.h"
#include "enet/time.h"
#include "enet/utility.h"

/* Manages one datagram socket and a fixed array of peer slots allocated along with it. A slot is
   free while its state is disconnected; connecting claims one and queues the connect command, and
   a reset follows if queuing fails. Commands are only queued here, not written to the socket.
   Bandwidth figures are stored on the host and take effect in the throttle run, which does nothing
   until its interval has passed and uses its own start time to mark the peers it has already
   settled. */
ENetHost* enet_host_create(int addressFamily, const ENetAddress* address, size_t peerCount, size_t channelLimit,
                           enet_uint32 incomingBandwidth, enet_uint32 outgoingBandwidth)
{
    if (peerCount > ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        return NULL;
    }
    ENetHost* host = (ENetHost*)enet_malloc(sizeof(ENetHost));
    if (host == NULL) {
        return NULL;
    }
    memset(host, 0, sizeof(ENetHost));
    /* The extra byte keeps the request above zero when peerCount is 0; malloc(0) may return NULL,
       which would be taken for a failed allocation. */
    host->peers = (ENetPeer*)enet_malloc(peerCount * sizeof(ENetPeer) + 1);
    if (host->peers == NULL) {
        enet_free(host);
        return NULL;
    }
    memset(host->peers, 0, peerCount * sizeof(ENetPeer));

    host->socket = enet_socket_create(addressFamily, ENET_SOCKET_TYPE_DATAGRAM);
    if (host->socket == ENET_SOCKET_NULL || (address != NULL && enet_socket_bind(host->socket, address) < 0)) {
        enet_socket_destroy(host->socket);
        enet_free(host->peers);
        enet_free(host);
        return NULL;
    }
    enet_socket_set_option(host->socket, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, ENET_HOST_RECEIVE_BUFFER_SIZE);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, ENET_HOST_SEND_BUFFER_SIZE);
    /* Reads back the address really bound, since binding to port 0 lets the system choose the
       port. If that fails, the requested address is kept; with no address given, the field stays
       zeroed. */
    if (address != NULL && enet_socket_get_address(host->socket, &host->address) < 0) {
        host->address = *address;
    }

    if (!channelLimit || channelLimit > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) {
        channelLimit = ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT;
    }
    host->randomSeed = (enet_uint32)(size_t)host;
    host->randomSeed += enet_host_random_seed();
    /* Swaps the two 16-bit halves, so the quickly varying low bits also reach the top: 0x12345678
       becomes 0x56781234. */
    host->randomSeed = (host->randomSeed << 16) | (host->randomSeed >> 16);
    host->channelLimit = channelLimit;
    host->incomingBandwidth = incomingBandwidth;
    host->outgoingBandwidth = outgoingBandwidth;
    host->bandwidthThrottleEpoch = 0;
    host->recalculateBandwidthLimits = 0;
    host->mtu = ENET_HOST_DEFAULT_MTU;
    host->peerCount = peerCount;
    host->commandCount = 0;
    host->bufferCount = 0;
    host->checksum = NULL;
    host->receivedData = NULL;
    host->receivedDataLength = 0;
    host->intercept = NULL;
    host->connectedPeers = 0;
    host->bandwidthLimitedPeers = 0;
    /* Equals the largest peerCount accepted above, so by default duplicates are limited by nothing
       but the number of slots. */
    host->duplicatePeers = ENET_PROTOCOL_MAXIMUM_PEER_ID;
    host->maximumPacketSize = ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE;
    host->maximumWaitingData = ENET_HOST_DEFAULT_MAXIMUM_WAITING_DATA;
    enet_list_clear(&host->dispatchQueue);

    for (size_t i = 0; i < peerCount; ++i) {
        ENetPeer* peer = &host->peers[i];
        peer->host = host;
        peer->incomingPeerID = (enet_uint16)i;
        peer->outgoingSessionID = peer->incomingSessionID = 0xFF;
        peer->data = NULL;
        /* The lists must be valid and empty before enet_peer_reset runs on the peer for the first
           time. */
        enet_list_clear(&peer->acknowledgements);
        enet_list_clear(&peer->sentReliableCommands);
        enet_list_clear(&peer->outgoingReliableCommands);
        enet_list_clear(&peer->outgoingUnreliableCommands);
        enet_list_clear(&peer->sentUnreliableCommands);
        enet_list_clear(&peer->dispatchedCommands);
        enet_peer_reset(peer);
    }
    return host;
}

void enet_host_destroy(ENetHost* host)
{
    if (host == NULL) {
        return;
    }
    /* With the socket closed first, nothing still queued can be sent. Callers who want the far
       side to hear of the shutdown must disconnect the peers and service the host beforehand. */
    enet_socket_destroy(host->socket);
    for (size_t i = 0; i < host->peerCount; ++i) {
        enet_peer_reset(&host->peers[i]);
    }
    if (host->compressor.context != NULL && host->compressor.destroy != NULL) {
        host->compressor.destroy(host->compressor.context);
    }
    enet_free(host->peers);
    enet_free(host);
}

/* Advances randomSeed by a fixed odd step and scrambles a copy, so the state passes through all
   32-bit values before repeating. enet_host_connect increments the same seed, so connecting shifts
   this sequence too. */
enet_uint32 enet_host_random(ENetHost* host)
{
    /* A 32-bit mixing step over the seed (splitmix-style). */
    enet_uint32 n = (host->randomSeed += 0x6D2B79F5u);
    n = (n ^ (n >> 15)) * (n | 1u);
    n ^= n + (n ^ (n >> 7)) * (n | 61u);
    return n ^ (n >> 14);
}

/* Returns a peer that is still connecting, not yet usable for data. NULL means that no slot was
   free, the channels could not be set up or the command could not be queued. A channelCount
   outside the protocol's range is clamped, so 0 becomes the minimum. */
ENetPeer* enet_host_connect(ENetHost* host, const ENetAddress* address, size_t channelCount, enet_uint32 data)
{
    if (channelCount < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT) {
        channelCount = ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT;
    } else if (channelCount > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) {
        channelCount = ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT;
    }

    ENetPeer* peer = NULL;
    for (size_t i = 0; i < host->peerCount; ++i) {
        if (host->peers[i].state == ENET_PEER_STATE_DISCONNECTED) {
            peer = &host->peers[i];
            break;
        }
    }
    if (peer == NULL) {
        return NULL;
    }

    /* Done before the state changes, so a failure here leaves the slot marked as disconnected and
       open to the next attempt. */
    if (enet_peer_setup_channels(peer, channelCount) < 0) {
        return NULL;
    }
    peer->state = ENET_PEER_STATE_CONNECTING;
    peer->address = *address;
    memset(&peer->localAddress, 0, sizeof(peer->localAddress));
    peer->connectID = ++host->randomSeed;

    peer->windowSize = enet_protocol_window_size(host->outgoingBandwidth);

    ENetProtocol command;
    memset(&command, 0, sizeof(command));
    command.header.command = ENET_PROTOCOL_COMMAND_CONNECT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    command.header.channelID = 0xFF;
    /* Our incoming ID is sent as the receiver's outgoing ID: it is the number the far side must
       put on packets meant for this slot. */
    command.connect.outgoingPeerID = ENET_HOST_TO_NET_16(peer->incomingPeerID);
    command.connect.incomingSessionID = peer->incomingSessionID;
    command.connect.outgoingSessionID = peer->outgoingSessionID;
    command.connect.mtu = ENET_HOST_TO_NET_32(peer->mtu);
    command.connect.windowSize = ENET_HOST_TO_NET_32(peer->windowSize);
    command.connect.channelCount = ENET_HOST_TO_NET_32((enet_uint32)channelCount);
    command.connect.incomingBandwidth = ENET_HOST_TO_NET_32(host->incomingBandwidth);
    command.connect.outgoingBandwidth = ENET_HOST_TO_NET_32(host->outgoingBandwidth);
    command.connect.packetThrottleInterval = ENET_HOST_TO_NET_32(peer->packetThrottleInterval);
    command.connect.packetThrottleAcceleration = ENET_HOST_TO_NET_32(peer->packetThrottleAcceleration);
    command.connect.packetThrottleDeceleration = ENET_HOST_TO_NET_32(peer->packetThrottleDeceleration);
    command.connect.connectID = peer->connectID;
    command.connect.data = ENET_HOST_TO_NET_32(data);

    if (enet_peer_queue_outgoing_command(peer, &command, NULL, 0, 0) == NULL) {
        enet_peer_reset(peer);
        return NULL;
    }
    return peer;
}

/* All peers share the one packet, each queued send holding a reference to it. A count of zero
   after the loop means that nobody took it, so it is destroyed here. Either way the caller gives
   up the packet. */
void enet_host_broadcast(ENetHost* host, enet_uint8 channelID, ENetPacket* packet)
{
    for (size_t i = 0; i < host->peerCount; ++i) {
        if (host->peers[i].state == ENET_PEER_STATE_CONNECTED) {
            enet_peer_send(&host->peers[i], channelID, packet);
        }
    }
    if (packet->referenceCount == 0) {
        enet_packet_destroy(packet);
    }
}

/* Takes over the compressor's context: it is destroyed on replacement or with the host. The old
   context goes first, so the new compressor must not reuse it. NULL turns compression off. */
void enet_host_compress(ENetHost* host, const ENetCompressor* compressor)
{
    if (host->compressor.context != NULL && host->compressor.destroy != NULL) {
        host->compressor.destroy(host->compressor.context);
    }
    if (compressor != NULL) {
        host->compressor = *compressor;
    } else {
        memset(&host->compressor, 0, sizeof(host->compressor));
    }
}

void enet_host_channel_limit(ENetHost* host, size_t channelLimit)
{
    if (!channelLimit || channelLimit > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) {
        channelLimit = ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT;
    }
    host->channelLimit = channelLimit;
}

/* Stores the limits and raises a flag; peers are told in the next throttle run that finds someone
   connected. */
void enet_host_bandwidth_limit(ENetHost* host, enet_uint32 incomingBandwidth, enet_uint32 outgoingBandwidth)
{
    host->incomingBandwidth = incomingBandwidth;
    host->outgoingBandwidth = outgoingBandwidth;
    host->recalculateBandwidthLimits = 1;
}

/* Shares the host's upstream bandwidth among peers by lowering their packet throttle limits, then
 * (when the host's or peers' limits changed) tells each peer how much it may send us. */
void enet_host_bandwidth_throttle(ENetHost* host)
{
    enet_uint32 timeCurrent = enet_time_get();
    /* Unsigned subtraction stays right when the clock wraps: 5 minus 0xFFFFFFFB gives 10. */
    enet_uint32 elapsedTime = timeCurrent - host->bandwidthThrottleEpoch;
    size_t peersRemaining = host->connectedPeers;
    enet_uint32 dataTotal = ~0u;
    enet_uint32 bandwidth = ~0u;
    enet_uint32 throttle;
    enet_uint32 bandwidthLimit = 0;
    int needsAdjustment = host->bandwidthLimitedPeers > 0;

    if (elapsedTime < ENET_HOST_BANDWIDTH_THROTTLE_INTERVAL) {
        return;
    }
    host->bandwidthThrottleEpoch = timeCurrent;
    /* Leaves recalculateBandwidthLimits set, so a changed limit is still announced once a peer
       connects. */
    if (peersRemaining == 0) {
        return;
    }

    /* With no outgoing limit both totals keep their equal maximum values, so the throttle below
       comes out at full scale. */
    if (host->outgoingBandwidth != 0) {
        dataTotal = 0;
        /* Bytes per second times milliseconds, so 20000 over 1500 ms allows 30000 bytes. The
           product needs 64 bits: 10000000 times 1000 already exceeds 32. */
        bandwidth = (enet_uint32)(((uint64_t)host->outgoingBandwidth * elapsedTime) / 1000);
        for (size_t i = 0; i < host->peerCount; ++i) {
            if (enet_peer_is_connected(&host->peers[i])) {
                dataTotal += host->peers[i].outgoingDataTotal;
            }
        }
    }

    /* Settles peers whose own incoming limit is tighter than the common throttle. Each one settled
       changes what is left for the others, so the pass repeats until it settles nobody. */
    while (peersRemaining > 0 && needsAdjustment) {
        needsAdjustment = 0;
        throttle = dataTotal <= bandwidth ? ENET_PEER_PACKET_THROTTLE_SCALE
                                          : (enet_uint32)(((uint64_t)bandwidth * ENET_PEER_PACKET_THROTTLE_SCALE) / dataTotal);
        for (size_t i = 0; i < host->peerCount; ++i) {
            ENetPeer* peer = &host->peers[i];
            if (!enet_peer_is_connected(peer) || peer->incomingBandwidth == 0 ||
                peer->outgoingBandwidthThrottleEpoch == timeCurrent) {
                continue;
            }
            enet_uint32 peerBandwidth = (enet_uint32)(((uint64_t)peer->incomingBandwidth * elapsedTime) / 1000);
            /* Say 30000 bytes are allowed and 60000 were sent, giving half scale. A peer that was
               sent 40000 would still get 20000; if it can take only 10000, its limit becomes a
               quarter of the scale. The next pass then shares 20000 against 50000. A peer with no
               outgoing data always passes this test, which keeps the division below from dividing
               by zero. */
            if (((uint64_t)throttle * peer->outgoingDataTotal) / ENET_PEER_PACKET_THROTTLE_SCALE <= peerBandwidth) {
                continue;
            }
            peer->packetThrottleLimit =
                (enet_uint32)(((uint64_t)peerBandwidth * ENET_PEER_PACKET_THROTTLE_SCALE) / peer->outgoingDataTotal);
            /* Integer division can round a slow peer's limit down to 0, which would force its
               packetThrottle to 0 as well. */
            if (peer->packetThrottleLimit == 0) {
                peer->packetThrottleLimit = 1;
            }
            if (peer->packetThrottle > peer->packetThrottleLimit) {
                peer->packetThrottle = peer->packetThrottleLimit;
            }
            /* Marks the peer as settled for this run; later passes and the common step below skip
               it. */
            peer->outgoingBandwidthThrottleEpoch = timeCurrent;
            peer->incomingDataTotal = 0;
            peer->outgoingDataTotal = 0;
            needsAdjustment = 1;
            --peersRemaining;
            bandwidth = bandwidth > peerBandwidth ? bandwidth - peerBandwidth : 0;
            dataTotal = dataTotal > peerBandwidth ? dataTotal - peerBandwidth : 0;
        }
    }

    /* The peers left over share one throttle. Their limit may rise again here, but packetThrottle
       itself is only ever lowered. */
    if (peersRemaining > 0) {
        throttle = dataTotal <= bandwidth ? ENET_PEER_PACKET_THROTTLE_SCALE
                                          : (enet_uint32)(((uint64_t)bandwidth * ENET_PEER_PACKET_THROTTLE_SCALE) / dataTotal);
        for (size_t i = 0; i < host->peerCount; ++i) {
            ENetPeer* peer = &host->peers[i];
            if (!enet_peer_is_connected(peer) || peer->outgoingBandwidthThrottleEpoch == timeCurrent) {
                continue;
            }
            peer->packetThrottleLimit = throttle;
            if (peer->packetThrottle > peer->packetThrottleLimit) {
                peer->packetThrottle = peer->packetThrottleLimit;
            }
            peer->incomingDataTotal = 0;
            peer->outgoingDataTotal = 0;
        }
    }

    if (host->recalculateBandwidthLimits) {
        host->recalculateBandwidthLimits = 0;
        peersRemaining = host->connectedPeers;
        bandwidth = host->incomingBandwidth;
        needsAdjustment = 1;
        if (bandwidth == 0) {
            bandwidthLimit = 0;
        } else {
            /* Divides the incoming bandwidth evenly, then lets peers that send less than their
               share keep their own rate and hands the rest to the others. With 90000 and peers
               sending 10000, 50000 and 60000, the share is first 30000; the first peer is settled,
               and the other two get 40000 each. */
            while (peersRemaining > 0 && needsAdjustment) {
                needsAdjustment = 0;
                bandwidthLimit = bandwidth / (enet_uint32)peersRemaining;
                for (size_t i = 0; i < host->peerCount; ++i) {
                    ENetPeer* peer = &host->peers[i];
                    if (!enet_peer_is_connected(peer) || peer->incomingBandwidthThrottleEpoch == timeCurrent) {
                        continue;
                    }
                    if (peer->outgoingBandwidth > 0 && peer->outgoingBandwidth >= bandwidthLimit) {
                        continue;
                    }
                    peer->incomingBandwidthThrottleEpoch = timeCurrent;
                    needsAdjustment = 1;
                    --peersRemaining;
                    bandwidth = bandwidth > peer->outgoingBandwidth ? bandwidth - peer->outgoingBandwidth : 0;
                }
            }
        }
        for (size_t i = 0; i < host->peerCount; ++i) {
            ENetPeer* peer = &host->peers[i];
            if (!enet_peer_is_connected(peer)) {
                continue;
            }
            ENetProtocol command;
            memset(&command, 0, sizeof(command));
            command.header.command = ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
            command.header.channelID = 0xFF;
            command.bandwidthLimit.outgoingBandwidth = ENET_HOST_TO_NET_32(host->outgoingBandwidth);
            /* A settled peer is told its own outgoing rate, the others the common share. If the
               host has no incoming limit the loop above is skipped and the share sent is 0,
               meaning unlimited. */
            command.bandwidthLimit.incomingBandwidth = ENET_HOST_TO_NET_32(
                peer->incomingBandwidthThrottleEpoch == timeCurrent ? peer->outgoingBandwidth : bandwidthLimit);
            enet_peer_queue_outgoing_command(peer, &command, NULL, 0, 0);
        }
    }
}
