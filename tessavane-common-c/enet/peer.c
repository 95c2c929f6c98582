/* Peers: outgoing and incoming command queues, in-order delivery, throttle and disconnection. */
#include <string.h>

#include "enet/enet.h"
#include "enet/time.h"
#include "enet/utility.h"

/* Returned for commands that are dropped on purpose but must still be acknowledged. */
static ENetIncomingCommand s_discardedCommand;

/* Commands this far ahead of the sequence reached (in sequence numbers) are accepted. */
#define ENET_PEER_AHEAD_LIMIT 0x8000

/* A peer waiting to disconnect later still counts as connected, so the host's counters keep
   including it until the disconnect really starts. */
int enet_peer_is_connected(const ENetPeer* peer)
{
    return peer->state == ENET_PEER_STATE_CONNECTED || peer->state == ENET_PEER_STATE_DISCONNECT_LATER;
}

/* Allocates the channel array and zeroes every channel, so all sequence numbers start at 0 and the
   first command on a channel gets number 1. An array already held by the peer is not released
   here; enet_peer_reset_queues does that. On failure channelCount keeps its old value. */
int enet_peer_setup_channels(ENetPeer* peer, size_t channelCount)
{
    peer->channels = (ENetChannel*)enet_malloc(channelCount * sizeof(ENetChannel));
    if (peer->channels == NULL) {
        return -1;
    }
    peer->channelCount = channelCount;
    for (size_t i = 0; i < channelCount; ++i) {
        ENetChannel* channel = &peer->channels[i];
        memset(channel, 0, sizeof(*channel));
        enet_list_clear(&channel->incomingReliableCommands);
        enet_list_clear(&channel->incomingUnreliableCommands);
    }
    return 0;
}

/* Links the peer at the tail of the host's dispatch queue at most once. The flag mirrors whether
   dispatchList is linked, so the two must change together, as they also do in
   enet_peer_reset_queues. */
static void enetPeerQueueForDispatch(ENetPeer* peer)
{
    if (!(peer->flags & ENET_PEER_FLAG_NEEDS_DISPATCH)) {
        enet_list_insert(enet_list_end(&peer->host->dispatchQueue), &peer->dispatchList);
        peer->flags |= ENET_PEER_FLAG_NEEDS_DISPATCH;
    }
}

/* Gives back one reference and destroys the packet when that was the last one. The caller must
   really hold a reference, since the count is lowered before it is tested. */
static void enetReleasePacket(ENetPacket* packet)
{
    if (packet != NULL) {
        --packet->referenceCount;
        if (packet->referenceCount == 0) {
            enet_packet_destroy(packet);
        }
    }
}

static void enetFreeIncomingCommand(ENetPeer* peer, ENetIncomingCommand* command)
{
    /* The length has to be read before the packet is released below. The subtraction is capped so
       the total stops at zero: with 100 waiting and a packet of 300, only 100 is taken off. */
    if (command->packet != NULL) {
        peer->totalWaitingData -= ENET_MIN(peer->totalWaitingData, command->packet->dataLength);
    }
    enetReleasePacket(command->packet);
    if (command->fragments != NULL) {
        enet_free(command->fragments);
    }
    enet_free(command);
}

static void enetFreeIncomingCommands(ENetPeer* peer, ENetList* queue)
{
    while (!enet_list_empty(queue)) {
        /* The list node is cast straight to the command, which works only while the node is the
           first member of the command structure. */
        enetFreeIncomingCommand(peer, (ENetIncomingCommand*)enet_list_remove(enet_list_begin(queue)));
    }
}

static void enetFreeOutgoingCommands(ENetList* queue)
{
    while (!enet_list_empty(queue)) {
        ENetOutgoingCommand* command = (ENetOutgoingCommand*)enet_list_remove(enet_list_begin(queue));
        /* Fragments of one packet each hold a reference, so the packet lives until the last
           command pointing at it is gone. */
        enetReleasePacket(command->packet);
        enet_free(command);
    }
}

/* Applies the throttle settings locally at once and queues the same values, in network byte order,
   as an acknowledged command for the other side. */
void enet_peer_throttle_configure(ENetPeer* peer, enet_uint32 interval, enet_uint32 acceleration, enet_uint32 deceleration)
{
    peer->packetThrottleInterval = interval;
    peer->packetThrottleAcceleration = acceleration;
    peer->packetThrottleDeceleration = deceleration;

    ENetProtocol command;
    memset(&command, 0, sizeof(command));
    command.header.command = ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    /* Channel 0xFF marks a command for the whole peer, which enet_peer_setup_outgoing_command
       numbers from the peer's own reliable counter. */
    command.header.channelID = 0xFF;
    command.throttleConfigure.packetThrottleInterval = ENET_HOST_TO_NET_32(interval);
    command.throttleConfigure.packetThrottleAcceleration = ENET_HOST_TO_NET_32(acceleration);
    command.throttleConfigure.packetThrottleDeceleration = ENET_HOST_TO_NET_32(deceleration);
    enet_peer_queue_outgoing_command(peer, &command, NULL, 0, 0);
}

/* Adjusts the throttle from a new round trip sample and returns 1 when it took the raising path,
   -1 when it took the lowering path and 0 otherwise. With a last round trip of 100 and a variance
   of 10, a sample of 90 raises it, 110 leaves it alone and 121 lowers it, as the upper bound is
   100 + 2 * 10. */
int enet_peer_throttle(ENetPeer* peer, enet_uint32 rtt)
{
    /* When the variance is as large as the round trip time itself, samples say little, so the
       throttle goes straight to its limit. */
    if (peer->lastRoundTripTime <= peer->lastRoundTripTimeVariance) {
        peer->packetThrottle = peer->packetThrottleLimit;
    } else if (rtt <= peer->lastRoundTripTime) {
        peer->packetThrottle += peer->packetThrottleAcceleration;
        if (peer->packetThrottle > peer->packetThrottleLimit) {
            peer->packetThrottle = peer->packetThrottleLimit;
        }
        return 1;
    } else if (rtt > peer->lastRoundTripTime + 2 * peer->lastRoundTripTimeVariance) {
        /* Comparing before subtracting keeps the unsigned value from wrapping below zero. */
        if (peer->packetThrottle > peer->packetThrottleDeceleration) {
            peer->packetThrottle -= peer->packetThrottleDeceleration;
        } else {
            peer->packetThrottle = 0;
        }
        return -1;
    }
    return 0;
}

/* Queues a packet on a channel, split into fragments when it does not fit in one datagram. On 0
   the queued commands hold the references and the packet is freed with the last of them. On -1 no
   reference was taken and the packet still belongs to the caller. */
int enet_peer_send(ENetPeer* peer, enet_uint8 channelID, ENetPacket* packet)
{
    ENetHost* host = peer->host;
    if (peer->state != ENET_PEER_STATE_CONNECTED || channelID >= peer->channelCount ||
        packet->dataLength > host->maximumPacketSize) {
        return -1;
    }
    ENetChannel* channel = &peer->channels[channelID];
    /* Payload room in one datagram: the MTU less the protocol header and the largest fragment
       header used here. The same limit decides whether a packet is split at all. */
    size_t fragmentLength = peer->mtu - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
    /* A host with a checksum also needs four bytes for it in each datagram. */
    if (host->checksum != NULL) {
        fragmentLength -= sizeof(enet_uint32);
    }

    ENetProtocol command;
    memset(&command, 0, sizeof(command));
    command.header.channelID = channelID;

    if (packet->dataLength > fragmentLength) {
        /* Rounds up: 2500 bytes with a fragment length of 1000 gives 3499 / 1000 = 3 fragments, of
           1000, 1000 and 500 bytes. */
        enet_uint32 fragmentCount = (enet_uint32)((packet->dataLength + fragmentLength - 1) / fragmentLength);
        if (fragmentCount > ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT) {
            return -1;
        }
        enet_uint8 commandNumber;
        enet_uint16 startSequenceNumber;
        /* Unreliable fragments need their flag set, the reliable flag clear and an unreliable
           number left to use. Otherwise the packet goes out as reliable fragments, even if it was
           marked unsequenced. */
        if ((packet->flags & (ENET_PACKET_FLAG_RELIABLE | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT)) ==
                ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT &&
            channel->outgoingUnreliableSequenceNumber < 0xFFFF) {
            commandNumber = ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
            /* This predicts the number that setup will give when the first fragment is queued.
               Nothing else may be queued on the channel in between. */
            startSequenceNumber = (enet_uint16)(channel->outgoingUnreliableSequenceNumber + 1);
        } else {
            commandNumber = ENET_PROTOCOL_COMMAND_SEND_FRAGMENT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
            /* Reliable fragments each take their own number. If the counter is at 5, three
               fragments get 6, 7 and 8, and all of them carry 6 as the start number. */
            startSequenceNumber = (enet_uint16)(channel->outgoingReliableSequenceNumber + 1);
        }

        /* Every fragment is allocated before any is queued: a failure part-way must leave
         * nothing behind that points at the packet the caller then destroys. */
        ENetList fragments;
        enet_list_clear(&fragments);
        enet_uint32 fragmentNumber = 0;
        for (size_t fragmentOffset = 0; fragmentOffset < packet->dataLength; fragmentOffset += fragmentLength, ++fragmentNumber) {
            ENetOutgoingCommand* fragment = (ENetOutgoingCommand*)enet_malloc(sizeof(ENetOutgoingCommand));
            if (fragment == NULL) {
                while (!enet_list_empty(&fragments)) {
                    enet_free(enet_list_remove(enet_list_begin(&fragments)));
                }
                return -1;
            }
            /* The last fragment takes only what remains of the packet. */
            size_t length = ENET_MIN(fragmentLength, packet->dataLength - fragmentOffset);
            memset(fragment, 0, sizeof(*fragment));
            fragment->fragmentOffset = (enet_uint32)fragmentOffset;
            fragment->fragmentLength = (enet_uint16)length;
            fragment->packet = packet;
            /* Copies the zeroed template, which already holds the channel; the fields below differ
               by kind of command or by fragment. */
            fragment->command = command;
            fragment->command.header.command = commandNumber;
            fragment->command.sendFragment.startSequenceNumber = ENET_HOST_TO_NET_16(startSequenceNumber);
            fragment->command.sendFragment.dataLength = ENET_HOST_TO_NET_16((enet_uint16)length);
            fragment->command.sendFragment.fragmentCount = ENET_HOST_TO_NET_32(fragmentCount);
            fragment->command.sendFragment.fragmentNumber = ENET_HOST_TO_NET_32(fragmentNumber);
            fragment->command.sendFragment.totalLength = ENET_HOST_TO_NET_32((enet_uint32)packet->dataLength);
            fragment->command.sendFragment.fragmentOffset = ENET_HOST_TO_NET_32((enet_uint32)fragmentOffset);
            enet_list_insert(enet_list_end(&fragments), fragment);
        }
        /* One reference per fragment, added only now that no allocation can fail any more. After
           the loop fragmentNumber equals the number of fragments built. */
        packet->referenceCount += fragmentNumber;
        while (!enet_list_empty(&fragments)) {
            /* Moves the fragments in offset order, so reliable ones get consecutive numbers and
               the one at offset 0 opens the new number of an unreliable set. */
            enet_peer_setup_outgoing_command(peer, (ENetOutgoingCommand*)enet_list_remove(enet_list_begin(&fragments)));
        }
        return 0;
    }

    /* The reliable flag wins when a packet carries both flags. */
    if ((packet->flags & (ENET_PACKET_FLAG_RELIABLE | ENET_PACKET_FLAG_UNSEQUENCED)) == ENET_PACKET_FLAG_UNSEQUENCED) {
        command.header.command = ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED;
        command.sendUnsequenced.dataLength = ENET_HOST_TO_NET_16((enet_uint16)packet->dataLength);
    } else if ((packet->flags & ENET_PACKET_FLAG_RELIABLE) || channel->outgoingUnreliableSequenceNumber >= 0xFFFF) {
        command.header.command = ENET_PROTOCOL_COMMAND_SEND_RELIABLE | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
        command.sendReliable.dataLength = ENET_HOST_TO_NET_16((enet_uint16)packet->dataLength);
    } else {
        command.header.command = ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE;
        command.sendUnreliable.dataLength = ENET_HOST_TO_NET_16((enet_uint16)packet->dataLength);
    }
    if (enet_peer_queue_outgoing_command(peer, &command, packet, 0, (enet_uint16)packet->dataLength) == NULL) {
        return -1;
    }
    return 0;
}

/* Takes the oldest delivered packet, or returns null when there is none. Commands reach this list
   only through the two dispatch functions, which have already settled their order. */
ENetPacket* enet_peer_receive(ENetPeer* peer, enet_uint8* channelID)
{
    if (enet_list_empty(&peer->dispatchedCommands)) {
        return NULL;
    }
    ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)enet_list_remove(enet_list_begin(&peer->dispatchedCommands));
    if (channelID != NULL) {
        *channelID = incomingCommand->command.header.channelID;
    }
    ENetPacket* packet = incomingCommand->packet;
    /* Drops the queue's reference without destroying the packet, even when the count reaches zero.
       Ownership passes to the caller, who has to destroy it. */
    --packet->referenceCount;
    peer->totalWaitingData -= ENET_MIN(peer->totalWaitingData, packet->dataLength);
    if (incomingCommand->fragments != NULL) {
        enet_free(incomingCommand->fragments);
    }
    enet_free(incomingCommand);
    return packet;
}

/* Empties every queue of the peer and frees its channels, but leaves its state and its own
   sequence counters alone. Afterwards channelCount is 0, so the peer can't carry channel data
   until enet_peer_setup_channels runs again. */
void enet_peer_reset_queues(ENetPeer* peer)
{
    /* Unlinks the peer from the host only if the flag says it is linked; removing a node that is
       in no list would corrupt pointers. */
    if (peer->flags & ENET_PEER_FLAG_NEEDS_DISPATCH) {
        enet_list_remove(&peer->dispatchList);
        peer->flags &= ~ENET_PEER_FLAG_NEEDS_DISPATCH;
    }
    while (!enet_list_empty(&peer->acknowledgements)) {
        enet_free(enet_list_remove(enet_list_begin(&peer->acknowledgements)));
    }
    enetFreeOutgoingCommands(&peer->sentReliableCommands);
    enetFreeOutgoingCommands(&peer->outgoingReliableCommands);
    /* This counter describes the reliable queue just emptied, so it has to go back to zero with
       it. */
    peer->outgoingReliableControlCount = 0;
    enetFreeOutgoingCommands(&peer->outgoingUnreliableCommands);
    enetFreeOutgoingCommands(&peer->sentUnreliableCommands);
    enetFreeIncomingCommands(peer, &peer->dispatchedCommands);

    if (peer->channels != NULL && peer->channelCount > 0) {
        /* Commands still waiting in a channel must go before the array that holds their list heads
           is freed. */
        for (size_t i = 0; i < peer->channelCount; ++i) {
            enetFreeIncomingCommands(peer, &peer->channels[i].incomingReliableCommands);
            enetFreeIncomingCommands(peer, &peer->channels[i].incomingUnreliableCommands);
        }
        enet_free(peer->channels);
    }
    peer->channels = NULL;
    peer->channelCount = 0;
}

/* Must run before the state is set to connected. The check on the old state is what keeps a peer
   from being counted twice. */
void enet_peer_on_connect(ENetPeer* peer)
{
    if (!enet_peer_is_connected(peer)) {
        if (peer->incomingBandwidth != 0) {
            ++peer->host->bandwidthLimitedPeers;
        }
        ++peer->host->connectedPeers;
    }
}

/* The counterpart of enet_peer_on_connect. It must run while the state still says connected and
   incomingBandwidth still has its value, or the host's counters would stay too high. */
void enet_peer_on_disconnect(ENetPeer* peer)
{
    if (enet_peer_is_connected(peer)) {
        /* The checks against zero keep the host's counters from wrapping if they were already
           cleared. */
        if (peer->incomingBandwidth != 0 && peer->host->bandwidthLimitedPeers > 0) {
            --peer->host->bandwidthLimitedPeers;
        }
        if (peer->host->connectedPeers > 0) {
            --peer->host->connectedPeers;
        }
    }
}

/* Returns the slot to its unused state with default timing, throttle and window values. Nothing is
   sent, so the other side learns of it only if a disconnect was queued and flushed before. */
void enet_peer_reset(ENetPeer* peer)
{
    /* Has to come before state and incomingBandwidth are cleared below, since both decide which
       host counters go down. */
    enet_peer_on_disconnect(peer);
    /* First, while the flags still tell whether the peer is linked into the dispatch queue: a
     * reset slot left linked would be linked again when reused and make the queue a cycle. */
    enet_peer_reset_queues(peer);

    peer->outgoingPeerID = ENET_PROTOCOL_MAXIMUM_PEER_ID;
    peer->connectID = 0;
    peer->state = ENET_PEER_STATE_DISCONNECTED;
    peer->incomingBandwidth = 0;
    peer->outgoingBandwidth = 0;
    peer->incomingBandwidthThrottleEpoch = 0;
    peer->outgoingBandwidthThrottleEpoch = 0;
    peer->incomingDataTotal = 0;
    peer->outgoingDataTotal = 0;
    peer->lastSendTime = 0;
    peer->lastReceiveTime = 0;
    peer->nextTimeout = 0;
    peer->earliestTimeout = 0;
    peer->packetLossEpoch = 0;
    peer->packetsSent = 0;
    peer->packetsLost = 0;
    peer->packetLoss = 0;
    peer->packetLossVariance = 0;
    peer->packetThrottle = ENET_PEER_DEFAULT_PACKET_THROTTLE;
    peer->packetThrottleLimit = ENET_PEER_PACKET_THROTTLE_SCALE;
    peer->packetThrottleCounter = 0;
    peer->packetThrottleEpoch = 0;
    peer->packetThrottleAcceleration = ENET_PEER_PACKET_THROTTLE_ACCELERATION;
    peer->packetThrottleDeceleration = ENET_PEER_PACKET_THROTTLE_DECELERATION;
    peer->packetThrottleInterval = ENET_PEER_PACKET_THROTTLE_INTERVAL;
    peer->pingInterval = ENET_PEER_PING_INTERVAL;
    peer->timeoutLimit = ENET_PEER_TIMEOUT_LIMIT;
    peer->timeoutMinimum = ENET_PEER_TIMEOUT_MINIMUM;
    peer->timeoutMaximum = ENET_PEER_TIMEOUT_MAXIMUM;
    peer->lastRoundTripTime = ENET_PEER_DEFAULT_ROUND_TRIP_TIME;
    peer->lowestRoundTripTime = ENET_PEER_DEFAULT_ROUND_TRIP_TIME;
    peer->lastRoundTripTimeVariance = 0;
    peer->highestRoundTripTimeVariance = 0;
    peer->roundTripTime = ENET_PEER_DEFAULT_ROUND_TRIP_TIME;
    peer->roundTripTimeVariance = 0;
    peer->roundTripSamples = 0;
    /* The host link is kept through a reset, and the MTU returns to the host's value. */
    peer->mtu = peer->host->mtu;
    peer->reliableDataInTransit = 0;
    peer->outgoingReliableSequenceNumber = 0;
    peer->windowSize = ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE;
    peer->incomingUnsequencedGroup = 0;
    peer->outgoingUnsequencedGroup = 0;
    peer->eventData = 0;
    peer->totalWaitingData = 0;
    peer->flags = 0;
    memset(peer->unsequencedWindow, 0, sizeof(peer->unsequencedWindow));
}

/* Queues an acknowledged ping. Peers in any state but connected are skipped, including those
   waiting to disconnect later. */
void enet_peer_ping(ENetPeer* peer)
{
    if (peer->state != ENET_PEER_STATE_CONNECTED) {
        return;
    }
    ENetProtocol command;
    memset(&command, 0, sizeof(command));
    command.header.command = ENET_PROTOCOL_COMMAND_PING | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    command.header.channelID = 0xFF;
    enet_peer_queue_outgoing_command(peer, &command, NULL, 0, 0);
}

/* Zero selects the default interval. */
void enet_peer_ping_interval(ENetPeer* peer, enet_uint32 pingInterval)
{
    peer->pingInterval = pingInterval ? pingInterval : ENET_PEER_PING_INTERVAL;
}

/* Each zero argument selects its own default, so one value can be changed alone only by passing
   the others again: calling with 0, 0, 9000 sets the maximum and puts the other two back to their
   defaults. */
void enet_peer_timeout(ENetPeer* peer, enet_uint32 timeoutLimit, enet_uint32 timeoutMinimum, enet_uint32 timeoutMaximum)
{
    peer->timeoutLimit = timeoutLimit ? timeoutLimit : ENET_PEER_TIMEOUT_LIMIT;
    peer->timeoutMinimum = timeoutMinimum ? timeoutMinimum : ENET_PEER_TIMEOUT_MINIMUM;
    peer->timeoutMaximum = timeoutMaximum ? timeoutMaximum : ENET_PEER_TIMEOUT_MAXIMUM;
}

/* Queues the disconnect notice on the peer-wide channel, which still works after
   enet_peer_reset_queues has freed the channels. The flag decides whether it goes to the reliable
   queue and is acknowledged, or to the unreliable one. */
static void enetQueueDisconnect(ENetPeer* peer, enet_uint32 data, enet_uint8 flag)
{
    ENetProtocol command;
    memset(&command, 0, sizeof(command));
    command.header.command = ENET_PROTOCOL_COMMAND_DISCONNECT | flag;
    command.header.channelID = 0xFF;
    command.disconnect.data = ENET_HOST_TO_NET_32(data);
    enet_peer_queue_outgoing_command(peer, &command, NULL, 0, 0);
}

/* Sends one unacknowledged notice and resets the slot without waiting for a reply. Pending traffic
   in both directions is thrown away. */
void enet_peer_disconnect_now(ENetPeer* peer, enet_uint32 data)
{
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) {
        return;
    }
    /* A peer already disconnecting has its notice queued or sent, and a zombie needs none, so both
       go straight to the reset. */
    if (peer->state != ENET_PEER_STATE_ZOMBIE && peer->state != ENET_PEER_STATE_DISCONNECTING) {
        enet_peer_reset_queues(peer);
        enetQueueDisconnect(peer, data, ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED);
        /* The notice must leave now, because the reset below would free it from the queue. */
        enet_host_flush(peer->host);
    }
    enet_peer_reset(peer);
}

/* Starts a disconnect and drops everything queued. A connected peer stays in the disconnecting
   state with an acknowledged notice pending, while any other peer is notified once and reset at
   once. */
void enet_peer_disconnect(ENetPeer* peer, enet_uint32 data)
{
    /* In these states a disconnect is already under way or finished, so a repeated call does
       nothing. A peer waiting to disconnect later is not among them and goes on. */
    if (peer->state == ENET_PEER_STATE_DISCONNECTING || peer->state == ENET_PEER_STATE_DISCONNECTED ||
        peer->state == ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT || peer->state == ENET_PEER_STATE_ZOMBIE) {
        return;
    }
    enet_peer_reset_queues(peer);
    int connected = enet_peer_is_connected(peer);
    enetQueueDisconnect(peer, data, connected ? ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE : ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED);
    if (connected) {
        /* Called before the state changes, because it looks at the old state to decide whether to
           lower the host's counters. A later reset then finds the peer not connected and doesn't
           count it again. */
        enet_peer_on_disconnect(peer);
        peer->state = ENET_PEER_STATE_DISCONNECTING;
    } else {
        enet_host_flush(peer->host);
        enet_peer_reset(peer);
    }
}

/* Puts the disconnect off while outgoing commands are queued or reliable ones still await
   acknowledgement. With nothing pending, or when not connected, it falls through to
   enet_peer_disconnect. */
void enet_peer_disconnect_later(ENetPeer* peer, enet_uint32 data)
{
    if (enet_peer_is_connected(peer) &&
        !(enet_list_empty(&peer->outgoingReliableCommands) && enet_list_empty(&peer->outgoingUnreliableCommands) &&
          enet_list_empty(&peer->sentReliableCommands))) {
        /* From here enet_peer_send refuses new packets and incoming data is discarded, so the
           outgoing queues can drain. The disconnect data is kept in eventData until then. */
        peer->state = ENET_PEER_STATE_DISCONNECT_LATER;
        peer->eventData = data;
    } else {
        enet_peer_disconnect(peer, data);
    }
}

/* Window check shared by acknowledgements and incoming commands: a reliable sequence number is
 * usable when it lies in the current window or one of the few free windows ahead of it. */
static int enetReliableWindowAcceptable(const ENetChannel* channel, enet_uint16 reliableSequenceNumber, int allowLastFree)
{
    enet_uint16 reliableWindow = reliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
    enet_uint16 currentWindow = channel->incomingReliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
    /* A number below the current one is read as having wrapped. If there were 16 windows of 4096,
       then with 65000 reached (window 15), number 10 would move from window 0 to 16, just one
       ahead. */
    if (reliableSequenceNumber < channel->incomingReliableSequenceNumber) {
        reliableWindow += ENET_PEER_RELIABLE_WINDOWS;
    }
    /* For acknowledgements only the two windows at the edge of the free range are refused. Numbers
       already passed are accepted, so a resent command whose first acknowledgement was lost can be
       acknowledged again. */
    if (allowLastFree) {
        return !(reliableWindow >= currentWindow + ENET_PEER_FREE_RELIABLE_WINDOWS - 1 &&
                 reliableWindow <= currentWindow + ENET_PEER_FREE_RELIABLE_WINDOWS);
    }
    /* For data, anything at or past the edge is refused. Old numbers land there too, since the
       wrap adjustment above moves them far ahead. */
    return !(reliableWindow < currentWindow || reliableWindow >= currentWindow + ENET_PEER_FREE_RELIABLE_WINDOWS - 1);
}

/* Queues an acknowledgement holding its own copy of the command, so the received datagram need not
   outlive the call. Returns null when the number is outside the accepted windows or memory runs
   out. */
ENetAcknowledgement* enet_peer_queue_acknowledgement(ENetPeer* peer, const ENetProtocol* command, enet_uint16 sentTime)
{
    /* Peer-wide commands have a channel ID beyond the array and skip the window check. */
    if (command->header.channelID < peer->channelCount &&
        !enetReliableWindowAcceptable(&peer->channels[command->header.channelID], command->header.reliableSequenceNumber, 1)) {
        return NULL;
    }
    ENetAcknowledgement* acknowledgement = (ENetAcknowledgement*)enet_malloc(sizeof(ENetAcknowledgement));
    if (acknowledgement == NULL) {
        return NULL;
    }
    peer->outgoingDataTotal += sizeof(ENetProtocolAcknowledge);
    acknowledgement->sentTime = sentTime;
    acknowledgement->command = *command;
    enet_list_insert(enet_list_end(&peer->acknowledgements), acknowledgement);
    return acknowledgement;
}

/* Gives a command its sequence numbers, writes them into the wire header and appends it to the
   matching queue. The order of calls is the order of numbering, so commands must arrive here in
   the order they should be delivered. */
void enet_peer_setup_outgoing_command(ENetPeer* peer, ENetOutgoingCommand* outgoingCommand)
{
    ENetChannel* channel = outgoingCommand->command.header.channelID < peer->channelCount
                               ? &peer->channels[outgoingCommand->command.header.channelID]
                               : NULL;
    /* Holds the whole command byte, meaning the command number together with its flag bits. */
    enet_uint8 commandFlags = outgoingCommand->command.header.command;

    peer->outgoingDataTotal += (enet_uint32)(enet_protocol_command_size(commandFlags) + outgoingCommand->fragmentLength);

    /* Tested before the flags, so even an unsequenced disconnect is numbered from the peer's
       counter. */
    if (outgoingCommand->command.header.channelID == 0xFF || channel == NULL) {
        ++peer->outgoingReliableSequenceNumber;
        outgoingCommand->reliableSequenceNumber = peer->outgoingReliableSequenceNumber;
        outgoingCommand->unreliableSequenceNumber = 0;
    } else if (commandFlags & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) {
        ++channel->outgoingReliableSequenceNumber;
        /* Unreliable numbers start over under each reliable one. After reliable 7, two unreliable
           packets become 7/1 and 7/2; after reliable 8, the next one is 8/1. */
        channel->outgoingUnreliableSequenceNumber = 0;
        outgoingCommand->reliableSequenceNumber = channel->outgoingReliableSequenceNumber;
        outgoingCommand->unreliableSequenceNumber = 0;
    } else if (commandFlags & ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED) {
        /* Unsequenced commands only take a new group number and stay outside the channel's
           ordering. */
        ++peer->outgoingUnsequencedGroup;
        outgoingCommand->reliableSequenceNumber = 0;
        outgoingCommand->unreliableSequenceNumber = 0;
    } else {
        /* All fragments of one unreliable packet share its unreliable sequence number. */
        if (outgoingCommand->fragmentOffset == 0) {
            ++channel->outgoingUnreliableSequenceNumber;
        }
        /* Carries the reliable number it follows, so the receiver can hold it back until that
           reliable command has been delivered. */
        outgoingCommand->reliableSequenceNumber = channel->outgoingReliableSequenceNumber;
        outgoingCommand->unreliableSequenceNumber = channel->outgoingUnreliableSequenceNumber;
    }

    outgoingCommand->sendAttempts = 0;
    outgoingCommand->sentTime = 0;
    outgoingCommand->roundTripTimeout = 0;
    /* The structure keeps its numbers in host order for local use; only the header copy is in
       network order. */
    outgoingCommand->command.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(outgoingCommand->reliableSequenceNumber);

    switch (commandFlags & ENET_PROTOCOL_COMMAND_MASK) {
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        outgoingCommand->command.sendUnreliable.unreliableSequenceNumber =
            ENET_HOST_TO_NET_16(outgoingCommand->unreliableSequenceNumber);
        break;
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        outgoingCommand->command.sendUnsequenced.unsequencedGroup = ENET_HOST_TO_NET_16(peer->outgoingUnsequencedGroup);
        break;
    /* Fragments need nothing here, as enet_peer_send has already written their start number. */
    default:
        break;
    }

    if (commandFlags & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) {
        enet_list_insert(enet_list_end(&peer->outgoingReliableCommands), outgoingCommand);
        /* Counts the commands without a packet in the reliable queue, so it has to follow that
           queue whenever commands enter or leave it. */
        if (outgoingCommand->packet == NULL) {
            ++peer->outgoingReliableControlCount;
        }
    } else {
        enet_list_insert(enet_list_end(&peer->outgoingUnreliableCommands), outgoingCommand);
    }
}

/* Copies the command, adds a packet reference if there is a packet, and passes it on for
   numbering. On null nothing was queued and the packet's count is unchanged. The returned command
   belongs to the peer's queue and must not be freed by the caller. */
ENetOutgoingCommand* enet_peer_queue_outgoing_command(ENetPeer* peer, const ENetProtocol* command, ENetPacket* packet,
                                                      enet_uint32 offset, enet_uint16 length)
{
    ENetOutgoingCommand* outgoingCommand = (ENetOutgoingCommand*)enet_malloc(sizeof(ENetOutgoingCommand));
    if (outgoingCommand == NULL) {
        return NULL;
    }
    memset(outgoingCommand, 0, sizeof(*outgoingCommand));
    outgoingCommand->command = *command;
    outgoingCommand->fragmentOffset = offset;
    outgoingCommand->fragmentLength = length;
    outgoingCommand->packet = packet;
    if (packet != NULL) {
        ++packet->referenceCount;
    }
    enet_peer_setup_outgoing_command(peer, outgoingCommand);
    return outgoingCommand;
}

static int enetIsUnsequenced(const ENetIncomingCommand* command)
{
    return (command->command.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED;
}

/* Moves the channel's deliverable unreliable commands to the dispatched list and frees those that
   came too late. One pass delivers in order, and a second clears what the first one left behind. */
void enet_peer_dispatch_incoming_unreliable_commands(ENetPeer* peer, ENetChannel* channel, ENetIncomingCommand* queuedCommand)
{
    int dispatched = 0;
    ENetListIterator current = enet_list_begin(&channel->incomingUnreliableCommands);
    while (current != enet_list_end(&channel->incomingUnreliableCommands)) {
        ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)current;
        /* The iterator moves on first, because the current command may be relinked or freed below. */
        current = enet_list_next(current);

        /* Unsequenced commands are delivered as soon as they are seen, whatever the channel has
           reached. */
        if (enetIsUnsequenced(incomingCommand)) {
            enet_list_remove(&incomingCommand->incomingCommandList);
            enet_list_insert(enet_list_end(&peer->dispatchedCommands), incomingCommand);
            dispatched = 1;
            continue;
        }
        /* The 16-bit subtraction survives wrapping. With 65535 reached, number 1 gives a distance
           of 2 and is ahead, while 65530 gives 65531 and counts as passed. */
        enet_uint16 distance = (enet_uint16)(incomingCommand->reliableSequenceNumber - channel->incomingReliableSequenceNumber);
        if (distance == 0) {
            /* A plain comparison is enough here, since the sender never wraps unreliable numbers
               within one reliable number. */
            if (incomingCommand->unreliableSequenceNumber <= channel->incomingUnreliableSequenceNumber) {
                /* Overtaken by a newer packet of the same sequence (usually an unfinished fragment set). */
                enet_list_remove(&incomingCommand->incomingCommandList);
                enetFreeIncomingCommand(peer, incomingCommand);
                continue;
            }
            /* An incomplete set is skipped but doesn't block the commands after it. */
            if (incomingCommand->fragmentsRemaining > 0) {
                continue;
            }
            /* Raising this mark makes each lower number under the same reliable one stale. */
            channel->incomingUnreliableSequenceNumber = incomingCommand->unreliableSequenceNumber;
            enet_list_remove(&incomingCommand->incomingCommandList);
            enet_list_insert(enet_list_end(&peer->dispatchedCommands), incomingCommand);
            dispatched = 1;
        } else if (distance >= ENET_PEER_AHEAD_LIMIT) {
            /* Belongs to a reliable sequence already passed. */
            enet_list_remove(&incomingCommand->incomingCommandList);
            enetFreeIncomingCommand(peer, incomingCommand);
        }
        /* Otherwise it waits for its reliable predecessor. */
    }
    /* Incomplete fragment sets that a delivered later packet overtook. */
    current = enet_list_begin(&channel->incomingUnreliableCommands);
    /* If set 4 is incomplete and packet 5 is ready, the first pass skips 4 and delivers 5, which
       moves the mark to 5. Set 4 can no longer be delivered in order, so it is freed here. */
    while (current != enet_list_end(&channel->incomingUnreliableCommands)) {
        ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)current;
        current = enet_list_next(current);
        if (!enetIsUnsequenced(incomingCommand) &&
            incomingCommand->reliableSequenceNumber == channel->incomingReliableSequenceNumber &&
            incomingCommand->unreliableSequenceNumber <= channel->incomingUnreliableSequenceNumber) {
            enet_list_remove(&incomingCommand->incomingCommandList);
            enetFreeIncomingCommand(peer, incomingCommand);
        }
    }
    if (dispatched) {
        enetPeerQueueForDispatch(peer);
    }
}

/* Delivers reliable commands from the front of the channel's sorted queue for as long as they
   follow each other without a gap, then lets the unreliable commands that waited for them through. */
void enet_peer_dispatch_incoming_reliable_commands(ENetPeer* peer, ENetChannel* channel, ENetIncomingCommand* queuedCommand)
{
    int dispatched = 0;
    while (!enet_list_empty(&channel->incomingReliableCommands)) {
        ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)enet_list_front(&channel->incomingReliableCommands);
        /* Stops at an unfinished fragment set or a missing number, as anything later must wait for
           it. The cast makes 0 the number after 65535. */
        if (incomingCommand->fragmentsRemaining > 0 ||
            incomingCommand->reliableSequenceNumber != (enet_uint16)(channel->incomingReliableSequenceNumber + 1)) {
            break;
        }
        channel->incomingReliableSequenceNumber = incomingCommand->reliableSequenceNumber;
        if (incomingCommand->fragmentCount > 0) {
            /* A fragment set uses one number per fragment. A set of 3 that starts at 6 moves the
               channel to 8, so 9 is expected next. */
            channel->incomingReliableSequenceNumber += (enet_uint16)(incomingCommand->fragmentCount - 1);
        }
        enet_list_remove(&incomingCommand->incomingCommandList);
        enet_list_insert(enet_list_end(&peer->dispatchedCommands), incomingCommand);
        dispatched = 1;
    }
    if (dispatched) {
        /* A fragment set may have jumped over commands a misbehaving peer queued inside it. */
        while (!enet_list_empty(&channel->incomingReliableCommands)) {
            ENetIncomingCommand* front = (ENetIncomingCommand*)enet_list_front(&channel->incomingReliableCommands);
            enet_uint16 distance = (enet_uint16)(front->reliableSequenceNumber - channel->incomingReliableSequenceNumber);
            /* The queue is sorted by distance, so the first command that is truly ahead ends the
               cleanup. */
            if (distance != 0 && distance < ENET_PEER_AHEAD_LIMIT) {
                break;
            }
            enet_list_remove(&front->incomingCommandList);
            enetFreeIncomingCommand(peer, front);
        }
        /* Matches the sender, which restarts its unreliable numbers with each reliable command.
           Without this, the first packets after it would look stale. */
        channel->incomingUnreliableSequenceNumber = 0;
        enetPeerQueueForDispatch(peer);
    }
    /* Has to follow the update of the reliable number, which decides which unreliable commands are
       now due. */
    if (!enet_list_empty(&channel->incomingUnreliableCommands)) {
        enet_peer_dispatch_incoming_unreliable_commands(peer, channel, queuedCommand);
    }
}

static ENetIncomingCommand* enetDiscardIncoming(enet_uint32 fragmentCount)
{
    /* Dropped fragments are errors (the datagram stops); other drops are still acknowledged. */
    return fragmentCount > 0 ? NULL : &s_discardedCommand;
}

/* Checks an incoming command, stores it in its sorted place and delivers whatever has become
   ready. A null result means an error, a failed allocation or a dropped fragment; other deliberate
   drops return the shared discarded command, which must not be freed or filled in. */
ENetIncomingCommand* enet_peer_queue_incoming_command(ENetPeer* peer, const ENetProtocol* command, const void* data,
                                                      size_t dataLength, enet_uint32 flags, enet_uint32 fragmentCount)
{
    /* The channel ID indexes the array directly, so the caller must have checked it against
       channelCount. */
    ENetChannel* channel = &peer->channels[command->header.channelID];
    enet_uint8 commandNumber = command->header.command & ENET_PROTOCOL_COMMAND_MASK;
    enet_uint16 reliableSequenceNumber = 0;
    enet_uint16 unreliableSequenceNumber = 0;
    ENetListIterator position;

    /* Once a delayed disconnect is pending, no more data is delivered to the application. */
    if (peer->state == ENET_PEER_STATE_DISCONNECT_LATER) {
        return enetDiscardIncoming(fragmentCount);
    }
    if (commandNumber != ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
        /* Used without conversion, so the caller must already have put the header's number in host
           order. The unreliable number is converted in this function instead. */
        reliableSequenceNumber = command->header.reliableSequenceNumber;
        if (!enetReliableWindowAcceptable(channel, reliableSequenceNumber, 0)) {
            return enetDiscardIncoming(fragmentCount);
        }
    }

    switch (commandNumber) {
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: {
        /* This is the last number already delivered, so the command is a repeat. */
        if (reliableSequenceNumber == channel->incomingReliableSequenceNumber) {
            return enetDiscardIncoming(fragmentCount);
        }
        /* Sorting by distance from the number reached, not by the number itself, keeps the order
           right across a wrap: with 65534 reached, 65535 is at distance 1 and 0 at distance 2. */
        enet_uint16 distance = (enet_uint16)(reliableSequenceNumber - channel->incomingReliableSequenceNumber);
        position = enet_list_end(&channel->incomingReliableCommands);
        /* Walks back from the tail to find the command to insert before. With 100 reached and 102
           and 105 queued, number 103 passes 105, stops at 102 and goes between them. An equal
           distance is a duplicate. */
        for (ENetListIterator it = enet_list_previous(position); it != enet_list_end(&channel->incomingReliableCommands);
             it = enet_list_previous(it)) {
            ENetIncomingCommand* other = (ENetIncomingCommand*)it;
            enet_uint16 otherDistance = (enet_uint16)(other->reliableSequenceNumber - channel->incomingReliableSequenceNumber);
            if (otherDistance == distance) {
                return enetDiscardIncoming(fragmentCount);
            }
            if (otherDistance < distance) {
                break;
            }
            position = it;
        }
        break;
    }
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: {
        /* Both kinds are read through sendUnreliable, which relies on a fragment's start number
           lying at the same place in the command. */
        unreliableSequenceNumber = ENET_NET_TO_HOST_16(command->sendUnreliable.unreliableSequenceNumber);
        /* At or below the mark, a newer packet of the same reliable number has already been
           delivered. */
        if (reliableSequenceNumber == channel->incomingReliableSequenceNumber &&
            unreliableSequenceNumber <= channel->incomingUnreliableSequenceNumber) {
            return enetDiscardIncoming(fragmentCount);
        }
        enet_uint16 distance = (enet_uint16)(reliableSequenceNumber - channel->incomingReliableSequenceNumber);
        position = enet_list_end(&channel->incomingUnreliableCommands);
        for (ENetListIterator it = enet_list_previous(position); it != enet_list_end(&channel->incomingUnreliableCommands);
             it = enet_list_previous(it)) {
            ENetIncomingCommand* other = (ENetIncomingCommand*)it;
            /* Unsequenced entries have no place in the order, so the search steps over them. */
            if (enetIsUnsequenced(other)) {
                position = it;
                continue;
            }
            enet_uint16 otherDistance = (enet_uint16)(other->reliableSequenceNumber - channel->incomingReliableSequenceNumber);
            /* The order is by reliable distance first and by unreliable number second, which is
               what the dispatch pass relies on to deliver in sequence. */
            if (otherDistance < distance ||
                (otherDistance == distance && other->unreliableSequenceNumber < unreliableSequenceNumber)) {
                break;
            }
            if (otherDistance == distance && other->unreliableSequenceNumber == unreliableSequenceNumber) {
                return enetDiscardIncoming(fragmentCount);
            }
            position = it;
        }
        break;
    }
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        /* No number to sort by or to check for duplicates, so it simply goes to the tail. */
        position = enet_list_end(&channel->incomingUnreliableCommands);
        break;
    default:
        return enetDiscardIncoming(fragmentCount);
    }

    /* Tested before the new packet is added, so the total may pass the limit by one packet: with a
       limit of 1000 and 900 waiting, 300 more bytes are still accepted. */
    if (peer->totalWaitingData >= peer->host->maximumWaitingData) {
        return NULL;
    }
    ENetPacket* packet = enet_packet_create(data, dataLength, flags);
    if (packet == NULL) {
        return NULL;
    }
    ENetIncomingCommand* incomingCommand = (ENetIncomingCommand*)enet_malloc(sizeof(ENetIncomingCommand));
    if (incomingCommand == NULL) {
        /* The packet has no references yet, so it is destroyed directly. */
        enet_packet_destroy(packet);
        return NULL;
    }
    incomingCommand->reliableSequenceNumber = command->header.reliableSequenceNumber;
    incomingCommand->unreliableSequenceNumber = unreliableSequenceNumber;
    incomingCommand->command = *command;
    incomingCommand->fragmentCount = fragmentCount;
    /* Starts at the full count, and the dispatch functions hold the command back until it reaches
       zero. For an unfragmented command it is zero from the start. */
    incomingCommand->fragmentsRemaining = fragmentCount;
    incomingCommand->packet = packet;
    incomingCommand->fragments = NULL;
    if (fragmentCount > 0) {
        /* A count above the maximum leaves fragments null and so takes the same exit as a failed
           allocation. */
        if (fragmentCount <= ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT) {
            /* One bit per fragment in 32-bit words, rounded up: 32 fragments need one word and 33
               need two. */
            size_t words = (fragmentCount + 31) / 32;
            incomingCommand->fragments = (enet_uint32*)enet_malloc(words * sizeof(enet_uint32));
        }
        if (incomingCommand->fragments == NULL) {
            enet_free(incomingCommand);
            enet_packet_destroy(packet);
            return NULL;
        }
        memset(incomingCommand->fragments, 0, ((fragmentCount + 31) / 32) * sizeof(enet_uint32));
    }
    /* The reference and the byte count are taken together and given back together, either in
       enet_peer_receive or when the command is freed. */
    ++packet->referenceCount;
    peer->totalWaitingData += packet->dataLength;

    /* The command must be in the list before dispatching, since the dispatch functions look only
       at the queues. */
    enet_list_insert(position, incomingCommand);

    switch (commandNumber) {
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        /* May deliver the new command along with later ones that had been waiting for it. */
        enet_peer_dispatch_incoming_reliable_commands(peer, channel, incomingCommand);
        break;
    default:
        enet_peer_dispatch_incoming_unreliable_commands(peer, channel, incomingCommand);
        break;
    }
    return incomingCommand;
}
