/* The ENet 1.3 protocol engine: datagram parsing, command handlers, acknowledgements,
 * retransmission with linear back-off, round-trip estimation and datagram assembly. */
#include <stddef.h>
#include <string.h>

#include "enet/enet.h"
#include "enet/time.h"
#include "enet/utility.h"

/* Round-trip estimates move in steps rounded up, so small differences still count. */
#define ENET_DIV_CEIL(value, divisor) (((value) + (divisor) - 1) / (divisor))

/* Reliable sends may run this many windows ahead of the oldest unacknowledged one; the receiver
 * accepts its current window and the six after it. */
#define ENET_SEND_WINDOW_SPAN (ENET_PEER_FREE_RELIABLE_WINDOWS - 2)

/* Shortest wait before a reliable command counts as lost, in milliseconds. */
#define ENET_RETRANSMIT_TIMEOUT_MINIMUM 10

/* Indexed by the command number from the low bits of the command byte, so the order has to follow
   the numbering of ENetProtocolCommand. Each entry is the fixed part only; payload bytes of the
   data commands follow it and are counted by the command's own dataLength. Entry 0 has size 0,
   which the parser takes as a reason to stop, and the last entry reuses the fragment struct
   because unreliable fragments share that layout. */
static const size_t s_commandSizes[ENET_PROTOCOL_COMMAND_COUNT] = {
    0,
    sizeof(ENetProtocolAcknowledge),
    sizeof(ENetProtocolConnect),
    sizeof(ENetProtocolVerifyConnect),
    sizeof(ENetProtocolDisconnect),
    sizeof(ENetProtocolPing),
    sizeof(ENetProtocolSendReliable),
    sizeof(ENetProtocolSendUnreliable),
    sizeof(ENetProtocolSendFragment),
    sizeof(ENetProtocolSendUnsequenced),
    sizeof(ENetProtocolBandwidthLimit),
    sizeof(ENetProtocolThrottleConfigure),
    sizeof(ENetProtocolSendFragment),
};

/* Masks off the flag bits first, so a full command byte such as SEND_RELIABLE with the acknowledge
   flag can be passed in. A number outside the table gives 0 instead of reading past it. */
size_t enet_protocol_command_size(enet_uint8 commandNumber)
{
    enet_uint8 index = commandNumber & ENET_PROTOCOL_COMMAND_MASK;
    return index < ENET_PROTOCOL_COMMAND_COUNT ? s_commandSizes[index] : 0;
}

static ENetEvent* enetFreeEvent(ENetEvent* event)
{
    /* Only one event per call: later notifications go through the dispatch queue. */
    return (event != NULL && event->type == ENET_EVENT_TYPE_NONE) ? event : NULL;
}

/* Runs the connect or disconnect hook while peer->state still holds the state being left, so a
   hook that reads it sees the old one; the new state is stored last. DISCONNECT_LATER counts as
   connected here, because such a peer still exchanges data until its queues are empty. */
static void enetChangeState(ENetHost* host, ENetPeer* peer, ENetPeerState state)
{
    if (state == ENET_PEER_STATE_CONNECTED || state == ENET_PEER_STATE_DISCONNECT_LATER) {
        enet_peer_on_connect(peer);
    } else {
        enet_peer_on_disconnect(peer);
    }
    peer->state = state;
}

/* Changes the state and leaves the notification for enetDispatchIncomingCommands to hand out
   later. A peer has a single dispatchList node, so the flag must match its presence in the queue:
   inserting a node that is already linked would corrupt the list. A peer already queued keeps its
   place and is reported by the state it has when its turn comes. */
static void enetDispatchState(ENetHost* host, ENetPeer* peer, ENetPeerState state)
{
    enetChangeState(host, peer, state);
    if (!(peer->flags & ENET_PEER_FLAG_NEEDS_DISPATCH)) {
        enet_list_insert(enet_list_end(&host->dispatchQueue), &peer->dispatchList);
        peer->flags |= ENET_PEER_FLAG_NEEDS_DISPATCH;
    }
}

/* Takes peers from the front of the dispatch queue until one yields an event, and returns 1 for
   that or 0 once the queue is empty. What is reported follows from the peer's state now, not from
   its state when it was queued. The event must not be NULL. */
static int enetDispatchIncomingCommands(ENetHost* host, ENetEvent* event)
{
    while (!enet_list_empty(&host->dispatchQueue)) {
        /* The list node is cast straight to the peer, which works only while dispatchList is the
           first member of ENetPeer. The outgoing and incoming command structs are cast from their
           nodes in the same way. */
        ENetPeer* peer = (ENetPeer*)enet_list_remove(enet_list_begin(&host->dispatchQueue));
        peer->flags &= ~ENET_PEER_FLAG_NEEDS_DISPATCH;

        switch (peer->state) {
        case ENET_PEER_STATE_CONNECTION_PENDING:
        /* Both outcomes of a handshake that finished without a free event end here. The move to
           CONNECTED is put off until the application is told, so it sees the connect event before
           packets from this peer. */
        case ENET_PEER_STATE_CONNECTION_SUCCEEDED:
            enetChangeState(host, peer, ENET_PEER_STATE_CONNECTED);
            event->type = ENET_EVENT_TYPE_CONNECT;
            event->peer = peer;
            event->data = peer->eventData;
            return 1;

        case ENET_PEER_STATE_ZOMBIE:
            host->recalculateBandwidthLimits = 1;
            event->type = ENET_EVENT_TYPE_DISCONNECT;
            event->peer = peer;
            /* The data is copied before the reset wipes the peer. After the reset the slot can be
               given to a new connection, so the application must drop what it keeps for this peer
               when it handles the event. */
            event->data = peer->eventData;
            enet_peer_reset(peer);
            return 1;

        case ENET_PEER_STATE_CONNECTED:
        case ENET_PEER_STATE_DISCONNECT_LATER:
            if (enet_list_empty(&peer->dispatchedCommands)) {
                continue;
            }
            event->packet = enet_peer_receive(peer, &event->channelID);
            if (event->packet == NULL) {
                continue;
            }
            event->type = ENET_EVENT_TYPE_RECEIVE;
            event->peer = peer;
            /* One packet is handed out per event. If more wait, the peer goes to the back of the
               queue, so several busy peers take turns instead of one of them holding up the
               others. */
            if (!enet_list_empty(&peer->dispatchedCommands)) {
                peer->flags |= ENET_PEER_FLAG_NEEDS_DISPATCH;
                enet_list_insert(enet_list_end(&host->dispatchQueue), &peer->dispatchList);
            }
            return 1;

        default:
            break;
        }
    }
    return 0;
}

/* Called at the end of the handshake on both sides. With a free event the connect is reported at
   once; without one the peer is parked in a state that remembers which side it was: a peer that
   was CONNECTING becomes CONNECTION_SUCCEEDED, one that answered a connect becomes
   CONNECTION_PENDING. */
static void enetNotifyConnect(ENetHost* host, ENetPeer* peer, ENetEvent* event)
{
    host->recalculateBandwidthLimits = 1;
    if (event != NULL) {
        enetChangeState(host, peer, ENET_PEER_STATE_CONNECTED);
        event->type = ENET_EVENT_TYPE_CONNECT;
        event->peer = peer;
        event->data = peer->eventData;
    } else {
        enetDispatchState(host, peer,
                          peer->state == ENET_PEER_STATE_CONNECTING ? ENET_PEER_STATE_CONNECTION_SUCCEEDED
                                                                    : ENET_PEER_STATE_CONNECTION_PENDING);
    }
}

/* Ends a connection after a time-out or an acknowledged disconnect, and relies on the numeric
   order of the peer states. The event carries data 0, since no value came from the other side. */
static void enetNotifyDisconnect(ENetHost* host, ENetPeer* peer, ENetEvent* event)
{
    if (peer->state >= ENET_PEER_STATE_CONNECTION_PENDING) {
        host->recalculateBandwidthLimits = 1;
    }
    /* States below CONNECTION_SUCCEEDED, except CONNECTING, belong to incoming connections the
       application has not been told about, so the slot is freed silently. A failed outgoing
       attempt is still CONNECTING and must be reported, because the application is waiting for its
       outcome. */
    if (peer->state != ENET_PEER_STATE_CONNECTING && peer->state < ENET_PEER_STATE_CONNECTION_SUCCEEDED) {
        enet_peer_reset(peer);
    } else if (event != NULL) {
        event->type = ENET_EVENT_TYPE_DISCONNECT;
        event->peer = peer;
        event->data = 0;
        enet_peer_reset(peer);
    } else {
        peer->eventData = 0;
        enetDispatchState(host, peer, ENET_PEER_STATE_ZOMBIE);
    }
}

/* Drops the command's hold on its packet, then frees the command. The fragments of a large packet
   share one ENetPacket, so it is destroyed only with its last reference. The SENT flag is set
   before the destroy so that the packet's free callback can read it. The command must already be
   unlinked from its list. */
static void enetReleaseOutgoingCommand(ENetOutgoingCommand* outgoingCommand)
{
    if (outgoingCommand->packet != NULL) {
        --outgoingCommand->packet->referenceCount;
        if (outgoingCommand->packet->referenceCount == 0) {
            outgoingCommand->packet->flags |= ENET_PACKET_FLAG_SENT;
            enet_packet_destroy(outgoingCommand->packet);
        }
    }
    enet_free(outgoingCommand);
}

/* Run after each send attempt. Unreliable commands are not kept for resending, so they are freed
   whether or not the datagram went out. */
static void enetRemoveSentUnreliableCommands(ENetPeer* peer)
{
    while (!enet_list_empty(&peer->sentUnreliableCommands)) {
        enetReleaseOutgoingCommand((ENetOutgoingCommand*)enet_list_remove(enet_list_begin(&peer->sentUnreliableCommands)));
    }
}

/* Finds the earliest due time among the sent commands. The whole list is walked because each
   command has its own wait: one sent at 1000 with a wait of 270 is due at 1270, after one sent at
   1100 with a wait of 90, due at 1190. An empty list leaves the old value, which the sender
   overwrites when it adds the first command. */
static void enetUpdateNextTimeout(ENetPeer* peer)
{
    if (enet_list_empty(&peer->sentReliableCommands)) {
        return;
    }
    ENetOutgoingCommand* first = (ENetOutgoingCommand*)enet_list_front(&peer->sentReliableCommands);
    enet_uint32 next = first->sentTime + first->roundTripTimeout;
    for (ENetListIterator it = enet_list_begin(&peer->sentReliableCommands); it != enet_list_end(&peer->sentReliableCommands);
         it = enet_list_next(it)) {
        ENetOutgoingCommand* command = (ENetOutgoingCommand*)it;
        enet_uint32 due = command->sentTime + command->roundTripTimeout;
        if (ENET_TIME_LESS(due, next)) {
            next = due;
        }
    }
    peer->nextTimeout = next;
}

/* Finds the command that an acknowledgement names by sequence number and channel, undoes its
   bookkeeping, frees it and returns its command number so the caller can tell which handshake step
   was confirmed. Returns ENET_PROTOCOL_COMMAND_NONE when nothing matches, as with a second
   acknowledgement of the same command. */
static ENetProtocolCommand enetRemoveSentReliableCommand(ENetPeer* peer, enet_uint16 reliableSequenceNumber, enet_uint8 channelID)
{
    ENetOutgoingCommand* found = NULL;
    int inTransit = 1;

    for (ENetListIterator it = enet_list_begin(&peer->sentReliableCommands); it != enet_list_end(&peer->sentReliableCommands);
         it = enet_list_next(it)) {
        ENetOutgoingCommand* command = (ENetOutgoingCommand*)it;
        if (command->reliableSequenceNumber == reliableSequenceNumber && command->command.header.channelID == channelID) {
            found = command;
            break;
        }
    }
    if (found == NULL) {
        /* A command that timed out and waits for resending may be acknowledged late. */
        for (ENetListIterator it = enet_list_begin(&peer->outgoingReliableCommands);
             it != enet_list_end(&peer->outgoingReliableCommands); it = enet_list_next(it)) {
            ENetOutgoingCommand* command = (ENetOutgoingCommand*)it;
            /* Timed-out commands are put back in front of those not sent yet, so the first command
               with no attempts ends the part of the queue that could have been acknowledged. */
            if (command->sendAttempts < 1) {
                break;
            }
            if (command->reliableSequenceNumber == reliableSequenceNumber && command->command.header.channelID == channelID) {
                found = command;
                inTransit = 0;
                break;
            }
        }
    }
    if (found == NULL) {
        return ENET_PROTOCOL_COMMAND_NONE;
    }

    /* The window was counted once, at the first send, and is released once here, also for a
       command waiting to be resent. The bit in usedReliableWindows has to be cleared with the last
       command of the window, or enetReliableWindowBlocked would hold the channel back for good.
       Control commands on channel 0xFF lie beyond channelCount and have no window. */
    if (channelID < peer->channelCount) {
        ENetChannel* channel = &peer->channels[channelID];
        enet_uint16 reliableWindow = reliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
        if (channel->reliableWindows[reliableWindow] > 0) {
            --channel->reliableWindows[reliableWindow];
            if (channel->reliableWindows[reliableWindow] == 0) {
                channel->usedReliableWindows &= ~(1u << reliableWindow);
            }
        }
    }
    /* Read before the command is freed at the end. */
    ENetProtocolCommand commandNumber = (ENetProtocolCommand)(found->command.header.command & ENET_PROTOCOL_COMMAND_MASK);
    enet_list_remove(&found->outgoingCommandList);
    /* Bytes count as in transit only while the command is in the sent list; a time-out has already
       subtracted them. Likewise outgoingReliableControlCount covers only packetless commands in
       the outgoing queue, so it drops only when the command was found there. */
    if (found->packet != NULL && inTransit) {
        peer->reliableDataInTransit -= ENET_MIN(peer->reliableDataInTransit, found->fragmentLength);
    }
    if (found->packet == NULL && !inTransit) {
        --peer->outgoingReliableControlCount;
    }
    enetReleaseOutgoingCommand(found);
    /* nextTimeout stays as it is: removing a command can only make the earliest due time later,
     * so it is still a lower bound, and the time-out check that it triggers walks the list once
     * and sets the exact value. Walking it here cost a pass over the window per acknowledgement. */
    return commandNumber;
}

/* Compares the IP addresses and leaves the ports out, so several clients on one machine count as
   the same host for the duplicate limit. Different address families, or a family other than IPv4
   and IPv6, never match. */
static int enetSameHost(const ENetAddress* a, const ENetAddress* b)
{
    if (a->address.ss_family != b->address.ss_family) {
        return 0;
    }
    if (a->address.ss_family == AF_INET) {
        return ((const struct sockaddr_in*)&a->address)->sin_addr.s_addr ==
               ((const struct sockaddr_in*)&b->address)->sin_addr.s_addr;
    }
    if (a->address.ss_family == AF_INET6) {
        return memcmp(&((const struct sockaddr_in6*)&a->address)->sin6_addr,
                      &((const struct sockaddr_in6*)&b->address)->sin6_addr, sizeof(struct in6_addr)) == 0;
    }
    return 0;
}

/* Turns a bandwidth into the number of reliable bytes allowed in flight; 0 stands for no limit and
   gives the largest window. The division comes first and drops the remainder: with ENet's usual
   scale of 65536 and minimum window of 4096, a bandwidth of 200000 gives 3 * 4096 = 12288. One of
   50000 gives 0 and is raised to the minimum. */
enet_uint32 enet_protocol_window_size(enet_uint32 bandwidth)
{
    enet_uint32 windowSize = bandwidth == 0 ? ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE
                                            : (bandwidth / ENET_PEER_WINDOW_SIZE_SCALE) * ENET_PROTOCOL_MINIMUM_WINDOW_SIZE;
    return ENET_MAX(ENET_PROTOCOL_MINIMUM_WINDOW_SIZE, ENET_MIN(windowSize, ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE));
}

/* Sizes the send window for the slower of our upload and the peer's download. Zero means
   unlimited, so when just one of them is zero the larger value is the one real limit, while with
   two limits the smaller one decides. */
static void enetUpdatePeerWindowSize(ENetHost* host, ENetPeer* peer)
{
    if (host->outgoingBandwidth == 0 && peer->incomingBandwidth == 0) {
        peer->windowSize = ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE;
    } else if (host->outgoingBandwidth == 0 || peer->incomingBandwidth == 0) {
        peer->windowSize = enet_protocol_window_size(ENET_MAX(host->outgoingBandwidth, peer->incomingBandwidth));
    } else {
        peer->windowSize = enet_protocol_window_size(ENET_MIN(host->outgoingBandwidth, peer->incomingBandwidth));
    }
}

/* Brings an MTU announced by the other side into the protocol's range. Both handshake handlers
   then use the result only to lower peer->mtu, so neither side can raise the other's datagram
   size. */
static enet_uint32 enetClampMtu(enet_uint32 mtu)
{
    return ENET_MAX((enet_uint32)ENET_PROTOCOL_MINIMUM_MTU, ENET_MIN(mtu, (enet_uint32)ENET_PROTOCOL_MAXIMUM_MTU));
}

/* Picks the session number for a new connection on a reused peer slot. It differs from the
   previous one, so late datagrams of the old connection fail the session check in
   enet_protocol_handle_datagram. A proposal of 0xFF means the sender has no number and falls back
   on the current one. With ENet's two-bit mask of 3, proposal 1 and avoid 2 give 2, which
   collides, and so 3. */
static enet_uint8 enetNextSessionID(enet_uint8 proposed, enet_uint8 current, enet_uint8 avoid)
{
    enet_uint8 mask = ENET_PROTOCOL_HEADER_SESSION_MASK >> ENET_PROTOCOL_HEADER_SESSION_SHIFT;
    enet_uint8 sessionID = (enet_uint8)(((proposed == 0xFF ? current : proposed) + 1) & mask);
    if (sessionID == avoid) {
        sessionID = (enet_uint8)((sessionID + 1) & mask);
    }
    return sessionID;
}

/* Answers a connect request: picks a free slot, negotiates the limits and queues VERIFY_CONNECT.
   The peer stays in ACKNOWLEDGING_CONNECT until that reply is acknowledged, and only then is the
   application told. Returns NULL, with no slot taken, when the request is malformed, repeated,
   over the per-host limit, or when no slot or channel memory is left. */
static ENetPeer* enetHandleConnect(ENetHost* host, const ENetProtocol* command)
{
    size_t channelCount = ENET_NET_TO_HOST_32(command->connect.channelCount);
    size_t duplicatePeers = 0;
    ENetPeer* peer = NULL;

    if (channelCount < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT || channelCount > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) {
        return NULL;
    }
    /* A peer id beyond the limit would spill into the header's flag bits. */
    if (ENET_NET_TO_HOST_16(command->connect.outgoingPeerID) >= ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        return NULL;
    }
    /* One pass finds the first free slot and counts the connections from the same host. The loop
       cannot stop at the free slot, because a repeat of this request may sit in a later one. Peers
       we are connecting to ourselves are left out, as they are not incoming connections. */
    for (size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer* current = &host->peers[i];
        if (current->state == ENET_PEER_STATE_DISCONNECTED) {
            if (peer == NULL) {
                peer = current;
            }
        } else if (current->state != ENET_PEER_STATE_CONNECTING && enetSameHost(&current->address, &host->receivedPeerAddress)) {
            if (enet_address_equal(&current->address, &host->receivedPeerAddress) &&
                current->connectID == command->connect.connectID) {
                return NULL; /* a repeated connect of a peer we already answered */
            }
            ++duplicatePeers;
        }
    }
    if (peer == NULL || duplicatePeers >= host->duplicatePeers) {
        return NULL;
    }
    if (channelCount > host->channelLimit) {
        channelCount = host->channelLimit;
    }
    if (enet_peer_setup_channels(peer, channelCount) < 0) {
        return NULL;
    }
    /* Set directly rather than through enetChangeState, since neither the connect nor the
       disconnect hook applies to a handshake that has just begun. */
    peer->state = ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
    /* connectID is kept in the byte order it arrived in and is sent back the same way. It is only
       compared and used as checksum seed, so it needs no conversion as long as each place leaves
       it alone. */
    peer->connectID = command->connect.connectID;
    peer->address = host->receivedPeerAddress;
    peer->localAddress = host->receivedLocalAddress;
    peer->outgoingPeerID = ENET_NET_TO_HOST_16(command->connect.outgoingPeerID);
    peer->incomingBandwidth = ENET_NET_TO_HOST_32(command->connect.incomingBandwidth);
    peer->outgoingBandwidth = ENET_NET_TO_HOST_32(command->connect.outgoingBandwidth);
    peer->packetThrottleInterval = ENET_NET_TO_HOST_32(command->connect.packetThrottleInterval);
    peer->packetThrottleAcceleration = ENET_NET_TO_HOST_32(command->connect.packetThrottleAcceleration);
    peer->packetThrottleDeceleration = ENET_NET_TO_HOST_32(command->connect.packetThrottleDeceleration);
    peer->eventData = ENET_NET_TO_HOST_32(command->connect.data);

    /* The names cross over between the two ends: what the sender calls its incoming session is the
       number we put in datagrams to it, so it is stored as our outgoing one, and the other way
       round. The reply carries both under the sender's names. */
    enet_uint8 incomingSessionID = enetNextSessionID(command->connect.incomingSessionID, peer->outgoingSessionID, peer->outgoingSessionID);
    peer->outgoingSessionID = incomingSessionID;
    enet_uint8 outgoingSessionID = enetNextSessionID(command->connect.outgoingSessionID, peer->incomingSessionID, peer->incomingSessionID);
    peer->incomingSessionID = outgoingSessionID;

    enet_uint32 mtu = enetClampMtu(ENET_NET_TO_HOST_32(command->connect.mtu));
    if (mtu < peer->mtu) {
        peer->mtu = mtu;
    }
    enetUpdatePeerWindowSize(host, peer);

    /* This is the window the other side may use towards us: the smaller of what our download limit
       allows and what it asked for. It only goes into the reply; our own send window was set just
       above. */
    enet_uint32 windowSize = enet_protocol_window_size(host->incomingBandwidth);
    if (windowSize > ENET_NET_TO_HOST_32(command->connect.windowSize)) {
        windowSize = ENET_NET_TO_HOST_32(command->connect.windowSize);
    }
    windowSize = ENET_MAX(ENET_PROTOCOL_MINIMUM_WINDOW_SIZE, ENET_MIN(windowSize, ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE));

    ENetProtocol verify;
    memset(&verify, 0, sizeof(verify));
    /* Marked for acknowledgement, because that acknowledgement is what completes the handshake on
       this side. Channel 0xFF is used for commands that belong to no data channel. */
    verify.header.command = ENET_PROTOCOL_COMMAND_VERIFY_CONNECT | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    verify.header.channelID = 0xFF;
    verify.verifyConnect.outgoingPeerID = ENET_HOST_TO_NET_16(peer->incomingPeerID);
    verify.verifyConnect.incomingSessionID = incomingSessionID;
    verify.verifyConnect.outgoingSessionID = outgoingSessionID;
    verify.verifyConnect.mtu = ENET_HOST_TO_NET_32(peer->mtu);
    verify.verifyConnect.windowSize = ENET_HOST_TO_NET_32(windowSize);
    verify.verifyConnect.channelCount = ENET_HOST_TO_NET_32((enet_uint32)channelCount);
    verify.verifyConnect.incomingBandwidth = ENET_HOST_TO_NET_32(host->incomingBandwidth);
    verify.verifyConnect.outgoingBandwidth = ENET_HOST_TO_NET_32(host->outgoingBandwidth);
    verify.verifyConnect.packetThrottleInterval = ENET_HOST_TO_NET_32(peer->packetThrottleInterval);
    verify.verifyConnect.packetThrottleAcceleration = ENET_HOST_TO_NET_32(peer->packetThrottleAcceleration);
    verify.verifyConnect.packetThrottleDeceleration = ENET_HOST_TO_NET_32(peer->packetThrottleDeceleration);
    verify.verifyConnect.connectID = peer->connectID;
    enet_peer_queue_outgoing_command(peer, &verify, NULL, 0, 0);
    return peer;
}

/* The channel test has to pass before a handler indexes peer->channels with the number from the
   datagram. */
static int enetCanReceiveData(const ENetPeer* peer, const ENetProtocol* command)
{
    return command->header.channelID < peer->channelCount &&
           enet_peer_is_connected(peer);
}

/* Claims dataLength payload bytes after the command; fails when they run past the datagram. */
static int enetTakePayload(ENetHost* host, enet_uint8** currentData, size_t dataLength, const enet_uint8** payload)
{
    /* The length is compared with the bytes left instead of adding it to the pointer first, so an
       oversized value cannot move the pointer past the buffer. For example, with 100 bytes left a
       length of 101 fails and *currentData stays where it was. */
    size_t remaining = (size_t)(&host->receivedData[host->receivedDataLength] - *currentData);
    if (dataLength > host->maximumPacketSize || dataLength > remaining) {
        return -1;
    }
    *payload = *currentData;
    *currentData += dataLength;
    return 0;
}

/* A data command's checks and payload: its peer and channel take data and the payload fits. */
static int enetReceiveData(ENetHost* host, ENetPeer* peer, const ENetProtocol* command, enet_uint8** currentData,
                           size_t dataLength, const enet_uint8** payload)
{
    if (!enetCanReceiveData(peer, command)) {
        return -1;
    }
    return enetTakePayload(host, currentData, dataLength, payload);
}

/* Reliable and unreliable sends: the whole packet, queued as it is. */
static int enetQueueData(ENetHost* host, ENetPeer* peer, const ENetProtocol* command, enet_uint8** currentData,
                         size_t dataLength, enet_uint32 flags)
{
    const enet_uint8* payload;
    if (enetReceiveData(host, peer, command, currentData, dataLength, &payload) < 0 ||
        enet_peer_queue_incoming_command(peer, command, payload, dataLength, flags, 0) == NULL) {
        return -1;
    }
    return 0;
}

static int enetHandleSendReliable(ENetHost* host, ENetPeer* peer, const ENetProtocol* command, enet_uint8** currentData)
{
    return enetQueueData(host, peer, command, currentData, ENET_NET_TO_HOST_16(command->sendReliable.dataLength),
                         ENET_PACKET_FLAG_RELIABLE);
}

static int enetHandleSendUnreliable(ENetHost* host, ENetPeer* peer, const ENetProtocol* command, enet_uint8** currentData)
{
    return enetQueueData(host, peer, command, currentData, ENET_NET_TO_HOST_16(command->sendUnreliable.dataLength), 0);
}

/* Queues a packet that ignores order but must not be delivered twice. Duplicates are caught by a
   bitmap covering one window of group numbers that starts at incomingUnsequencedGroup. The payload
   is claimed before those checks, so a dropped packet still leaves the parser at the next command. */
static int enetHandleSendUnsequenced(ENetHost* host, ENetPeer* peer, const ENetProtocol* command, enet_uint8** currentData)
{
    const enet_uint8* payload;
    size_t dataLength = ENET_NET_TO_HOST_16(command->sendUnsequenced.dataLength);
    if (enetReceiveData(host, peer, command, currentData, dataLength, &payload) < 0) {
        return -1;
    }

    enet_uint32 unsequencedGroup = ENET_NET_TO_HOST_16(command->sendUnsequenced.unsequencedGroup);
    enet_uint32 index = unsequencedGroup % ENET_PEER_UNSEQUENCED_WINDOW_SIZE;
    /* Group numbers wrap at 16 bits, so one below the window start is taken as lying ahead in the
       next round. With ENet's usual 32 free windows of 1024 and a start of 1024, group 500 becomes
       66036, which is beyond 1024 + 32768, so it is ignored as too old. */
    if (unsequencedGroup < peer->incomingUnsequencedGroup) {
        unsequencedGroup += 0x10000;
    }
    if (unsequencedGroup >= (enet_uint32)peer->incomingUnsequencedGroup +
                                ENET_PEER_FREE_UNSEQUENCED_WINDOWS * ENET_PEER_UNSEQUENCED_WINDOW_SIZE) {
        return 0;
    }
    unsequencedGroup &= 0xFFFF;
    /* A group from a later window moves the start there and clears the bitmap. With windows of
       1024 and a start of 1024, group 3000 has index 952, so the start moves to 2048; group 1030
       has index 6 and stays in the current window, where bit 6 decides whether it was seen. */
    if (unsequencedGroup - index != peer->incomingUnsequencedGroup) {
        peer->incomingUnsequencedGroup = (enet_uint16)(unsequencedGroup - index);
        memset(peer->unsequencedWindow, 0, sizeof(peer->unsequencedWindow));
    } else if (peer->unsequencedWindow[index / 32] & (1u << (index % 32))) {
        return 0; /* a duplicate */
    }
    if (enet_peer_queue_incoming_command(peer, command, payload, dataLength, ENET_PACKET_FLAG_UNSEQUENCED, 0) == NULL) {
        return -1;
    }
    /* Marked only after queuing succeeded, so a packet that could not be stored is not taken for a
       duplicate if another copy arrives. */
    peer->unsequencedWindow[index / 32] |= 1u << (index % 32);
    return 0;
}

/* One fragment command in host byte order, filled by enetReadFragment. The payload points into the
   received datagram, so it has to be used before the next receive overwrites that buffer. */
typedef struct {
    enet_uint16 startSequenceNumber;
    enet_uint32 fragmentNumber;
    enet_uint32 fragmentCount;
    enet_uint32 fragmentOffset;
    enet_uint32 totalLength;
    size_t fragmentLength;
    const enet_uint8* payload;
} EnetFragmentInfo;

/* Shared by reliable and unreliable fragments. After it succeeds, the fragment number is a valid
   bit index for the given count, and offset plus length stays within totalLength. Handlers depend
   on these bounds and test nothing of the kind again. */
static int enetReadFragment(ENetHost* host, ENetPeer* peer, const ENetProtocol* command, enet_uint8** currentData,
                            EnetFragmentInfo* info)
{
    info->fragmentLength = ENET_NET_TO_HOST_16(command->sendFragment.dataLength);
    if (info->fragmentLength == 0 ||
        enetReceiveData(host, peer, command, currentData, info->fragmentLength, &info->payload) < 0) {
        return -1;
    }
    info->startSequenceNumber = ENET_NET_TO_HOST_16(command->sendFragment.startSequenceNumber);
    info->fragmentNumber = ENET_NET_TO_HOST_32(command->sendFragment.fragmentNumber);
    info->fragmentCount = ENET_NET_TO_HOST_32(command->sendFragment.fragmentCount);
    info->fragmentOffset = ENET_NET_TO_HOST_32(command->sendFragment.fragmentOffset);
    info->totalLength = ENET_NET_TO_HOST_32(command->sendFragment.totalLength);
    /* A count of 0 fails because no fragment number is below it, and a total length of 0 fails
       because no offset is. The total must be at least the count, since each fragment carries a
       byte or more. The offset is tested before the subtraction, which therefore cannot wrap:
       total 1000 and offset 900 leave room for 100 bytes. */
    if (info->fragmentCount > ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT || info->fragmentNumber >= info->fragmentCount ||
        info->totalLength > host->maximumPacketSize || info->totalLength < info->fragmentCount ||
        info->fragmentOffset >= info->totalLength || info->fragmentLength > info->totalLength - info->fragmentOffset) {
        return -1;
    }
    return 0;
}

/* Copies one fragment into its packet; returns 1 when that completed the packet. */
static int enetStoreFragment(ENetIncomingCommand* startCommand, const EnetFragmentInfo* info)
{
    /* One bit per fragment, 32 to a word: fragment 37 is bit 5 of word 1. A repeated fragment
       stops at this test, so fragmentsRemaining drops once per distinct fragment and reaches 0
       exactly when the packet is whole. */
    enet_uint32 bit = 1u << (info->fragmentNumber % 32);
    if (startCommand->fragments[info->fragmentNumber / 32] & bit) {
        return 0;
    }
    --startCommand->fragmentsRemaining;
    startCommand->fragments[info->fragmentNumber / 32] |= bit;
    size_t length = info->fragmentLength;
    if (info->fragmentOffset + length > startCommand->packet->dataLength) {
        length = startCommand->packet->dataLength - info->fragmentOffset;
    }
    memcpy(startCommand->packet->data + info->fragmentOffset, info->payload, length);
    return startCommand->fragmentsRemaining == 0;
}

/* Tells whether a reliable number lies outside the windows accepted now. A number below the
   current one is taken as wrapped and moved a full round ahead. With ENet's 16 windows of 4096 and
   current number 65000 in window 15, number 100 counts as window 16 and is accepted. Number 64990
   counts as window 31, past the limit of 22, so old repeats are refused by the same test. */
static int enetWindowTooFar(const ENetChannel* channel, enet_uint16 sequenceNumber)
{
    enet_uint16 window = sequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
    enet_uint16 currentWindow = channel->incomingReliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
    if (sequenceNumber < channel->incomingReliableSequenceNumber) {
        window += ENET_PEER_RELIABLE_WINDOWS;
    }
    return window < currentWindow || window >= currentWindow + ENET_PEER_FREE_RELIABLE_WINDOWS - 1;
}

/* Puts a reliable packet together from fragments that may arrive in any order. The first one to
   arrive queues an incoming command sized for the whole packet, and later ones find it by the
   start sequence number they share. Returning 0 for a fragment outside the window drops it but
   lets the parser go on, as its payload is already consumed. */
static int enetHandleSendFragment(ENetHost* host, ENetPeer* peer, const ENetProtocol* command, enet_uint8** currentData)
{
    EnetFragmentInfo info;
    if (enetReadFragment(host, peer, command, currentData, &info) < 0) {
        return -1;
    }
    ENetChannel* channel = &peer->channels[command->header.channelID];
    if (enetWindowTooFar(channel, info.startSequenceNumber)) {
        return 0;
    }

    ENetIncomingCommand* startCommand = NULL;
    for (ENetListIterator it = enet_list_begin(&channel->incomingReliableCommands);
         it != enet_list_end(&channel->incomingReliableCommands); it = enet_list_next(it)) {
        ENetIncomingCommand* incoming = (ENetIncomingCommand*)it;
        if (incoming->reliableSequenceNumber == info.startSequenceNumber) {
            /* The fragments of a packet must agree on kind, total length and count. A mismatch is
               refused, because the packet buffer and the fragment bitmap were sized from the first
               one to arrive. */
            if ((incoming->command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
                info.totalLength != incoming->packet->dataLength || info.fragmentCount != incoming->fragmentCount) {
                return -1;
            }
            startCommand = incoming;
            break;
        }
    }
    if (startCommand == NULL) {
        /* Each fragment has a sequence number of its own, so the copy gets the number of the first
           fragment. Otherwise the packet would be filed under whichever fragment came first, and
           the search above would miss it. */
        ENetProtocol hostCommand = *command;
        hostCommand.header.reliableSequenceNumber = info.startSequenceNumber;
        startCommand = enet_peer_queue_incoming_command(peer, &hostCommand, NULL, info.totalLength,
                                                        ENET_PACKET_FLAG_RELIABLE, info.fragmentCount);
        if (startCommand == NULL) {
            return -1;
        }
    }
    /* Only a completed packet can change what is deliverable, so the channel is not dispatched for
       the earlier fragments. */
    if (enetStoreFragment(startCommand, &info)) {
        enet_peer_dispatch_incoming_reliable_commands(peer, channel, NULL);
    }
    return 0;
}

/* The unreliable counterpart of enetHandleSendFragment. The command's own reliable number says
   which reliable packet it follows and is the same for the whole packet, so the command is queued
   unchanged, and a packet is identified by that number together with the unreliable start number. */
static int enetHandleSendUnreliableFragment(ENetHost* host, ENetPeer* peer, const ENetProtocol* command,
                                            enet_uint8** currentData)
{
    EnetFragmentInfo info;
    if (enetReadFragment(host, peer, command, currentData, &info) < 0) {
        return -1;
    }
    ENetChannel* channel = &peer->channels[command->header.channelID];
    enet_uint16 reliableSequenceNumber = command->header.reliableSequenceNumber;
    if (enetWindowTooFar(channel, reliableSequenceNumber)) {
        return 0;
    }
    /* With the same reliable number, a start number at or below the last one delivered means the
       packet is late or already handled. It is dropped here, since unreliable packets are not
       delivered out of order. */
    if (reliableSequenceNumber == channel->incomingReliableSequenceNumber &&
        info.startSequenceNumber <= channel->incomingUnreliableSequenceNumber) {
        return 0;
    }

    ENetIncomingCommand* startCommand = NULL;
    for (ENetListIterator it = enet_list_begin(&channel->incomingUnreliableCommands);
         it != enet_list_end(&channel->incomingUnreliableCommands); it = enet_list_next(it)) {
        ENetIncomingCommand* incoming = (ENetIncomingCommand*)it;
        if (incoming->reliableSequenceNumber == reliableSequenceNumber &&
            incoming->unreliableSequenceNumber == info.startSequenceNumber &&
            (incoming->command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
            if ((incoming->command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT ||
                info.totalLength != incoming->packet->dataLength || info.fragmentCount != incoming->fragmentCount) {
                return -1;
            }
            startCommand = incoming;
            break;
        }
    }
    if (startCommand == NULL) {
        startCommand = enet_peer_queue_incoming_command(peer, command, NULL, info.totalLength,
                                                        ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT, info.fragmentCount);
        if (startCommand == NULL) {
            return -1;
        }
    }
    if (enetStoreFragment(startCommand, &info)) {
        enet_peer_dispatch_incoming_unreliable_commands(peer, channel, NULL);
    }
    return 0;
}

/* A ping has no effect of its own. Its use lies in the acknowledgement that the parser queues
   after this returns 0, which gives the sender a round-trip sample and shows that we are alive. */
static int enetHandlePing(ENetPeer* peer)
{
    if (!enet_peer_is_connected(peer)) {
        return -1;
    }
    return 0;
}

/* Takes over the peer's new limits. bandwidthLimitedPeers counts peers with a nonzero incoming
   limit, so the old value is taken out before the new one is counted: a change from 0 to 50000
   adds one, from 50000 to 80000 leaves the count as it was. */
static int enetHandleBandwidthLimit(ENetHost* host, ENetPeer* peer, const ENetProtocol* command)
{
    if (!enet_peer_is_connected(peer)) {
        return -1;
    }
    if (peer->incomingBandwidth != 0 && host->bandwidthLimitedPeers > 0) {
        --host->bandwidthLimitedPeers;
    }
    peer->incomingBandwidth = ENET_NET_TO_HOST_32(command->bandwidthLimit.incomingBandwidth);
    peer->outgoingBandwidth = ENET_NET_TO_HOST_32(command->bandwidthLimit.outgoingBandwidth);
    if (peer->incomingBandwidth != 0) {
        ++host->bandwidthLimitedPeers;
    }
    enetUpdatePeerWindowSize(host, peer);
    return 0;
}

static int enetHandleThrottleConfigure(ENetPeer* peer, const ENetProtocol* command)
{
    if (!enet_peer_is_connected(peer)) {
        return -1;
    }
    peer->packetThrottleInterval = ENET_NET_TO_HOST_32(command->throttleConfigure.packetThrottleInterval);
    peer->packetThrottleAcceleration = ENET_NET_TO_HOST_32(command->throttleConfigure.packetThrottleAcceleration);
    peer->packetThrottleDeceleration = ENET_NET_TO_HOST_32(command->throttleConfigure.packetThrottleDeceleration);
    return 0;
}

/* Handles a disconnect sent by the other side. Pending traffic is dropped first, before the parser
   queues the acknowledgement for this command. What follows depends on the state: peers the
   application should hear about become zombies, an unfinished incoming connection is reset
   silently, and a connected peer whose command wants an acknowledgement waits for that to be sent. */
static int enetHandleDisconnect(ENetHost* host, ENetPeer* peer, const ENetProtocol* command)
{
    if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE ||
        peer->state == ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT) {
        return 0;
    }
    enet_peer_reset_queues(peer);
    if (peer->state == ENET_PEER_STATE_CONNECTION_SUCCEEDED || peer->state == ENET_PEER_STATE_DISCONNECTING ||
        peer->state == ENET_PEER_STATE_CONNECTING) {
        enetDispatchState(host, peer, ENET_PEER_STATE_ZOMBIE);
    } else if (!enet_peer_is_connected(peer)) {
        if (peer->state == ENET_PEER_STATE_CONNECTION_PENDING) {
            host->recalculateBandwidthLimits = 1;
        }
        enet_peer_reset(peer);
    } else if (command->header.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) {
        /* The peer does not become a zombie yet, because zombies are skipped when sending and the
           acknowledgement would stay behind. enetSendAcknowledgements makes the change once it is
           in a datagram. */
        enetChangeState(host, peer, ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT);
    } else {
        enetDispatchState(host, peer, ENET_PEER_STATE_ZOMBIE);
    }
    /* A reset peer is a free slot and takes no data. Otherwise the value is kept for the
       disconnect event, which is built later from peer->eventData. */
    if (peer->state != ENET_PEER_STATE_DISCONNECTED) {
        peer->eventData = ENET_NET_TO_HOST_32(command->disconnect.data);
    }
    return 0;
}

/* Smooths the round trip with weight 1/8 and its variance with weight 1/4, much like TCP. With an
   estimate of 100, variance 20 and a sample of 117, the variance falls by 5 to 15 and rises by
   17/4 rounded up, back to 20, and the estimate rises by 17/8 rounded up to 103. */
static void enetUpdateRoundTripTime(ENetPeer* peer, enet_uint32 sample)
{
    /* The first sample replaces the initial estimate outright, with half of it as variance, so a
       new connection does not have to drift away from a default value. */
    if (peer->roundTripSamples == 0) {
        peer->roundTripTime = sample;
        peer->roundTripTimeVariance = (sample + 1) / 2;
    } else {
        /* The throttle has to see the sample before the estimate absorbs it, as it compares the
           sample with earlier round trips. */
        enet_peer_throttle(peer, sample);
        peer->roundTripTimeVariance -= ENET_DIV_CEIL(peer->roundTripTimeVariance, 4);
        if (sample >= peer->roundTripTime) {
            enet_uint32 difference = sample - peer->roundTripTime;
            peer->roundTripTimeVariance += ENET_DIV_CEIL(difference, 4);
            peer->roundTripTime += ENET_DIV_CEIL(difference, 8);
        } else {
            enet_uint32 difference = peer->roundTripTime - sample;
            peer->roundTripTimeVariance += ENET_DIV_CEIL(difference, 4);
            peer->roundTripTime -= ENET_DIV_CEIL(difference, 8);
        }
    }
    /* Stops at 0xFFFF instead of wrapping to 0, which would make the next sample count as the
       first one again. */
    if (peer->roundTripSamples < 0xFFFF) {
        ++peer->roundTripSamples;
    }
}

/* Turns an acknowledgement into a round-trip sample, removes the command it confirms and advances
   the handshake or the disconnect that waited for it. The event is NULL or still free, as
   enetFreeEvent ensures, so the notify calls may fill it. */
static int enetHandleAcknowledge(ENetHost* host, ENetEvent* event, ENetPeer* peer, const ENetProtocol* command)
{
    if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE) {
        return 0;
    }
    enet_uint32 receivedSentTime = ENET_NET_TO_HOST_16(command->acknowledge.receivedSentTime);
    /* Only the low 16 bits of the send time travel, so the high half is taken from the current
       time. If the low half wrapped since sending, that lands one round too late: at 0x20010 a
       sent time of 0xFFF0 first gives 0x2FFF0, bit 0x8000 shows the wrap, and subtracting 0x10000
       gives 0x1FFF0, a round trip of 32 ms. */
    receivedSentTime |= host->serviceTime & 0xFFFF0000u;
    if ((receivedSentTime & 0x8000u) > (host->serviceTime & 0x8000u)) {
        receivedSentTime -= 0x10000u;
    }
    /* A time that still lies in the future cannot be a real send time, so the acknowledgement is
       ignored before it touches the estimate or the queues. */
    if (ENET_TIME_LESS(host->serviceTime, receivedSentTime)) {
        return 0;
    }
    enet_uint32 sample = ENET_MAX(ENET_TIME_DIFFERENCE(host->serviceTime, receivedSentTime), 1u);
    enetUpdateRoundTripTime(peer, sample);

    if (peer->roundTripTime < peer->lowestRoundTripTime) {
        peer->lowestRoundTripTime = peer->roundTripTime;
    }
    if (peer->roundTripTimeVariance > peer->highestRoundTripTimeVariance) {
        peer->highestRoundTripTimeVariance = peer->roundTripTimeVariance;
    }
    /* Once per throttle interval the best round trip and the worst variance of the interval just
       ended become the reference for throttling, and collecting starts over from the present
       estimate. The variance is kept at 1 or more. An epoch of 0 means no interval has begun, so
       the first acknowledgement sets the reference at once. */
    if (peer->packetThrottleEpoch == 0 ||
        ENET_TIME_DIFFERENCE(host->serviceTime, peer->packetThrottleEpoch) >= peer->packetThrottleInterval) {
        peer->lastRoundTripTime = peer->lowestRoundTripTime;
        peer->lastRoundTripTimeVariance = ENET_MAX(peer->highestRoundTripTimeVariance, 1u);
        peer->lowestRoundTripTime = peer->roundTripTime;
        peer->highestRoundTripTimeVariance = peer->roundTripTimeVariance;
        peer->packetThrottleEpoch = host->serviceTime;
    }
    peer->lastReceiveTime = ENET_MAX(host->serviceTime, 1u);
    /* An acknowledgement shows that the peer is alive, so the clock that enetCheckTimeouts uses to
       give up on it starts afresh. */
    peer->earliestTimeout = 0;

    enet_uint16 receivedReliableSequenceNumber = ENET_NET_TO_HOST_16(command->acknowledge.receivedReliableSequenceNumber);
    ENetProtocolCommand commandNumber = enetRemoveSentReliableCommand(peer, receivedReliableSequenceNumber, command->header.channelID);

    switch (peer->state) {
    case ENET_PEER_STATE_ACKNOWLEDGING_CONNECT:
        /* While a handshake or a disconnect is under way, only the acknowledgement of that very
           command counts. Others, and those that matched nothing, return -1 and end the parsing of
           this datagram. */
        if (commandNumber != ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
            return -1;
        }
        enetNotifyConnect(host, peer, event);
        break;
    case ENET_PEER_STATE_DISCONNECTING:
        if (commandNumber != ENET_PROTOCOL_COMMAND_DISCONNECT) {
            return -1;
        }
        enetNotifyDisconnect(host, peer, event);
        break;
    case ENET_PEER_STATE_DISCONNECT_LATER:
        /* A delayed disconnect starts when the last reliable command is confirmed and nothing is
           left to send. The case where the last unreliable command goes out after that is covered
           in enetSendUnreliableOutgoingCommands. */
        if (enet_list_empty(&peer->outgoingReliableCommands) && enet_list_empty(&peer->outgoingUnreliableCommands) &&
            enet_list_empty(&peer->sentReliableCommands)) {
            enet_peer_disconnect(peer, peer->eventData);
        }
        break;
    default:
        break;
    }
    return 0;
}

/* The connecting side's half of the handshake. In other states the reply is a repeat and is
   accepted without effect, so the parser acknowledges it again in case our first acknowledgement
   was lost. The agreed limits can only lower the channel count, MTU and window that we asked for. */
static int enetHandleVerifyConnect(ENetHost* host, ENetEvent* event, ENetPeer* peer, const ENetProtocol* command)
{
    if (peer->state != ENET_PEER_STATE_CONNECTING) {
        return 0;
    }
    size_t channelCount = ENET_NET_TO_HOST_32(command->verifyConnect.channelCount);
    enet_uint16 outgoingPeerID = ENET_NET_TO_HOST_16(command->verifyConnect.outgoingPeerID);
    /* The reply must echo the throttle settings and the connectID that we sent, or it does not
       belong to this attempt. On a mismatch the attempt ends as a zombie with data 0, which the
       application sees as a disconnect event. */
    if (channelCount < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT || channelCount > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT ||
        outgoingPeerID >= ENET_PROTOCOL_MAXIMUM_PEER_ID ||
        ENET_NET_TO_HOST_32(command->verifyConnect.packetThrottleInterval) != peer->packetThrottleInterval ||
        ENET_NET_TO_HOST_32(command->verifyConnect.packetThrottleAcceleration) != peer->packetThrottleAcceleration ||
        ENET_NET_TO_HOST_32(command->verifyConnect.packetThrottleDeceleration) != peer->packetThrottleDeceleration ||
        command->verifyConnect.connectID != peer->connectID) {
        peer->eventData = 0;
        enetDispatchState(host, peer, ENET_PEER_STATE_ZOMBIE);
        return -1;
    }
    /* The connect request was the first command on channel 0xFF, so its number is 1. The parser on
       the other side does not acknowledge a connect separately; this reply stands in for it and
       stops the resending. */
    enetRemoveSentReliableCommand(peer, 1, 0xFF);
    if (channelCount < peer->channelCount) {
        peer->channelCount = channelCount;
    }
    peer->outgoingPeerID = outgoingPeerID;
    peer->incomingSessionID = command->verifyConnect.incomingSessionID;
    peer->outgoingSessionID = command->verifyConnect.outgoingSessionID;

    enet_uint32 mtu = enetClampMtu(ENET_NET_TO_HOST_32(command->verifyConnect.mtu));
    if (mtu < peer->mtu) {
        peer->mtu = mtu;
    }
    enet_uint32 windowSize = ENET_NET_TO_HOST_32(command->verifyConnect.windowSize);
    windowSize = ENET_MAX(ENET_PROTOCOL_MINIMUM_WINDOW_SIZE, ENET_MIN(windowSize, ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE));
    if (windowSize < peer->windowSize) {
        peer->windowSize = windowSize;
    }
    peer->incomingBandwidth = ENET_NET_TO_HOST_32(command->verifyConnect.incomingBandwidth);
    peer->outgoingBandwidth = ENET_NET_TO_HOST_32(command->verifyConnect.outgoingBandwidth);
    enetNotifyConnect(host, peer, event);
    return 0;
}

/* Parses host->receivedData: checks the header, finds the peer, undoes compression, verifies the
   checksum and runs the commands in turn. A datagram that fails a check before the command loop is
   dropped with 0. Returns 1 when the event is filled. host->serviceTime must be current, since the
   handlers measure against it. */
int enet_protocol_handle_datagram(ENetHost* host, ENetEvent* event)
{
    const size_t shortHeaderSize = offsetof(ENetProtocolHeader, sentTime);
    if (host->receivedDataLength < shortHeaderSize) {
        return 0;
    }
    ENetProtocolHeader header;
    /* A datagram may be shorter than the full header, so only the part that is there is copied.
       sentTime may then be unset, which is fine because it is read only with the SENT_TIME flag,
       and that flag makes headerSize cover the whole struct and fails the length test below. */
    memcpy(&header, host->receivedData, sizeof(header) <= host->receivedDataLength ? sizeof(header) : shortHeaderSize);
    enet_uint16 peerID = ENET_NET_TO_HOST_16(header.peerID);
    enet_uint8 sessionID = (enet_uint8)((peerID & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    enet_uint16 flags = peerID & ENET_PROTOCOL_HEADER_FLAG_MASK;
    peerID &= ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);

    size_t headerSize = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : shortHeaderSize;
    if (host->checksum != NULL) {
        headerSize += sizeof(enet_uint32);
    }
    if (headerSize > host->receivedDataLength) {
        return 0;
    }

    ENetPeer* peer = NULL;
    /* The maximum peer ID stands for a sender that has no slot here yet. Its peer stays NULL, and
       the command loop then accepts nothing but a connect as the first command. */
    if (peerID != ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        if (peerID >= host->peerCount) {
            return 0;
        }
        peer = &host->peers[peerID];
        /* The slot number alone proves nothing, so the sender's address must match as well. The
           session number is compared only once we know the other side's peer ID, since it is
           agreed in the same handshake step. */
        if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE ||
            !enet_address_equal(&host->receivedPeerAddress, &peer->address) ||
            (peer->outgoingPeerID < ENET_PROTOCOL_MAXIMUM_PEER_ID && sessionID != peer->incomingSessionID)) {
            return 0;
        }
    }

    if (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) {
        if (host->compressor.context == NULL || host->compressor.decompress == NULL) {
            return 0;
        }
        /* Only the part after the header is compressed. It is unpacked behind a gap of headerSize
           bytes in the second buffer, the header is copied into the gap, and from then on the
           datagram looks as if it had arrived uncompressed. A size of 0 means that unpacking
           failed. */
        size_t originalSize = host->compressor.decompress(host->compressor.context, host->receivedData + headerSize,
                                                          host->receivedDataLength - headerSize,
                                                          host->packetData[1] + headerSize,
                                                          sizeof(host->packetData[1]) - headerSize);
        if (originalSize <= 0 || originalSize > sizeof(host->packetData[1]) - headerSize) {
            return 0;
        }
        memcpy(host->packetData[1], host->receivedData, headerSize);
        host->receivedData = host->packetData[1];
        host->receivedDataLength = headerSize + originalSize;
    }

    /* The sender computed the checksum with the connectID in the checksum field, or 0 while the
       peer is unknown, so the same value has to be put there before computing it again. It covers
       the uncompressed data, which is why this comes after unpacking. */
    if (host->checksum != NULL) {
        enet_uint8* checksumField = host->receivedData + headerSize - sizeof(enet_uint32);
        enet_uint32 desiredChecksum;
        memcpy(&desiredChecksum, checksumField, sizeof(desiredChecksum));
        enet_uint32 seed = peer != NULL ? peer->connectID : 0;
        memcpy(checksumField, &seed, sizeof(seed));
        ENetBuffer buffer = { host->receivedData, host->receivedDataLength };
        if (host->checksum(&buffer, 1) != desiredChecksum) {
            return 0;
        }
    }

    if (peer != NULL) {
        /* Updated only after the checks above have passed. Replies leave from the local address
           this datagram was sent to, which matters on a machine with several addresses. */
        peer->address = host->receivedPeerAddress;
        peer->localAddress = host->receivedLocalAddress;
        peer->incomingDataTotal += (enet_uint32)host->receivedDataLength;
    }

    enet_uint8* currentData = host->receivedData + headerSize;
    enet_uint8* end = host->receivedData + host->receivedDataLength;
    while (currentData < end) {
        if ((size_t)(end - currentData) < sizeof(ENetProtocolCommandHeader)) {
            break;
        }
        enet_uint8 commandNumber = currentData[0] & ENET_PROTOCOL_COMMAND_MASK;
        if (commandNumber >= ENET_PROTOCOL_COMMAND_COUNT) {
            break;
        }
        size_t commandSize = s_commandSizes[commandNumber];
        /* Stops at command 0, whose table size is 0, and at a command cut off by the end of the
           datagram. The test has to come before the copy, which reads commandSize bytes. */
        if (commandSize == 0 || (size_t)(end - currentData) < commandSize) {
            break;
        }
        ENetProtocol command;
        /* Commands lie unaligned in the datagram and differ in length, so each is copied into a
           zeroed, aligned union. The pointer moves past the fixed part here, and the data handlers
           move it on past their payload. */
        memset(&command, 0, sizeof(command));
        memcpy(&command, currentData, commandSize);
        currentData += commandSize;

        if (peer == NULL && commandNumber != ENET_PROTOCOL_COMMAND_CONNECT) {
            break;
        }
        /* Converted once here. Handlers read this number in host order, stored acknowledgements
           keep it that way, and enetSendAcknowledgements converts it back. The other fields stay
           in network order until a handler reads them. */
        command.header.reliableSequenceNumber = ENET_NET_TO_HOST_16(command.header.reliableSequenceNumber);

        int result = 0;
        switch (commandNumber) {
        case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE:
            result = enetHandleAcknowledge(host, enetFreeEvent(event), peer, &command);
            break;
        case ENET_PROTOCOL_COMMAND_CONNECT:
            if (peer != NULL) {
                result = -1;
                break;
            }
            /* A successful connect sets peer for the rest of the loop, so commands after it in the
               same datagram apply to the new connection. */
            peer = enetHandleConnect(host, &command);
            result = peer == NULL ? -1 : 0;
            break;
        case ENET_PROTOCOL_COMMAND_VERIFY_CONNECT:
            result = enetHandleVerifyConnect(host, enetFreeEvent(event), peer, &command);
            break;
        case ENET_PROTOCOL_COMMAND_DISCONNECT:
            result = enetHandleDisconnect(host, peer, &command);
            break;
        case ENET_PROTOCOL_COMMAND_PING:
            result = enetHandlePing(peer);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
            result = enetHandleSendReliable(host, peer, &command, &currentData);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
            result = enetHandleSendUnreliable(host, peer, &command, &currentData);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            result = enetHandleSendUnsequenced(host, peer, &command, &currentData);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            result = enetHandleSendFragment(host, peer, &command, &currentData);
            break;
        case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT:
            result = enetHandleBandwidthLimit(host, peer, &command);
            break;
        case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE:
            result = enetHandleThrottleConfigure(peer, &command);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
            result = enetHandleSendUnreliableFragment(host, peer, &command, &currentData);
            break;
        default:
            result = -1;
            break;
        }
        /* A failed command ends the datagram, since the start of the next one may not be known. It
           is also left unacknowledged, so a reliable command will be sent again by the other side.
           Commands handled before it keep their effect. */
        if (result < 0) {
            break;
        }

        if (peer != NULL && (command.header.command & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) != 0) {
            /* An acknowledgement echoes the send time, so without one it cannot be built, and
               parsing stops. */
            if (!(flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)) {
                break;
            }
            enet_uint16 sentTime = ENET_NET_TO_HOST_16(header.sentTime);
            /* The state is read after the handler ran, as the handler may have changed it. A peer
               in ACKNOWLEDGING_CONNECT sends VERIFY_CONNECT as its answer, and closed or closing
               peers get nothing. The exception is a peer waiting to confirm a disconnect, where
               only that command is acknowledged. */
            switch (peer->state) {
            case ENET_PEER_STATE_DISCONNECTING:
            case ENET_PEER_STATE_ACKNOWLEDGING_CONNECT:
            case ENET_PEER_STATE_DISCONNECTED:
            case ENET_PEER_STATE_ZOMBIE:
                break;
            case ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT:
                if (commandNumber == ENET_PROTOCOL_COMMAND_DISCONNECT) {
                    enet_peer_queue_acknowledgement(peer, &command, sentTime);
                }
                break;
            default:
                enet_peer_queue_acknowledgement(peer, &command, sentTime);
                break;
            }
        }
    }
    return (event != NULL && event->type != ENET_EVENT_TYPE_NONE) ? 1 : 0;
}

/* Reads datagrams until the socket is empty, an event is filled or 256 have been handled. The cap
   lets enet_host_service get back to sending and time-outs under steady incoming traffic; what is
   left stays in the socket buffer. */
static int enetReceiveIncomingCommands(ENetHost* host, ENetEvent* event)
{
    for (int packets = 0; packets < 256; ++packets) {
        ENetBuffer buffer;
        buffer.data = host->packetData[0];
        buffer.dataLength = sizeof(host->packetData[0]);
        int receivedLength = enet_socket_receive(host->socket, &host->receivedPeerAddress, &host->receivedLocalAddress, &buffer, 1);
        if (receivedLength < 0) {
            return -1;
        }
        if (receivedLength == 0) {
            return 0;
        }
        host->receivedData = host->packetData[0];
        host->receivedDataLength = (size_t)receivedLength;
        host->totalReceivedData += (enet_uint32)receivedLength;
        host->totalReceivedPackets++;

        /* The hook sees the raw datagram before the parser. With 1 it has used the datagram up,
           with -1 it reports an error that ends the service call, and with other values the
           datagram is parsed as usual. */
        if (host->intercept != NULL) {
            switch (host->intercept(host, event)) {
            case 1:
                if (event != NULL && event->type != ENET_EVENT_TYPE_NONE) {
                    return 1;
                }
                continue;
            case -1:
                return -1;
            default:
                break;
            }
        }
        switch (enet_protocol_handle_datagram(host, event)) {
        case 1:
            return 1;
        case -1:
            return -1;
        default:
            break;
        }
    }
    return 0;
}

/* Tells whether one more command and its payload would exceed the datagram. Two buffer slots must
   be free, one for the command and one for the payload. The mtu is compared with packetSize before
   the subtraction, as an unsigned result would wrap: with mtu 1400 and 1380 used, 20 bytes remain
   and a command of 24 does not fit. */
static int enetDatagramFull(ENetHost* host, ENetPeer* peer, size_t commandSize, size_t payloadLength)
{
    return host->commandCount >= ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS || host->bufferCount + 1 >= ENET_BUFFER_MAXIMUM ||
           peer->mtu < host->packetSize || peer->mtu - host->packetSize < commandSize + payloadLength;
}

/* Adds a command to the datagram being built; the caller must have asked enetDatagramFull first,
   as nothing is checked here. The command is copied into host->commands, but the payload is only
   pointed to, so its packet has to live until enet_socket_send returns. */
static void enetAppendCommand(ENetHost* host, const ENetProtocol* command, size_t commandSize, ENetPacket* packet,
                              enet_uint32 offset, size_t length)
{
    ENetProtocol* slot = &host->commands[host->commandCount++];
    *slot = *command;
    ENetBuffer* buffer = &host->buffers[host->bufferCount++];
    buffer->data = slot;
    buffer->dataLength = commandSize;
    host->packetSize += commandSize;
    if (packet != NULL) {
        buffer = &host->buffers[host->bufferCount++];
        buffer->data = packet->data + offset;
        buffer->dataLength = length;
        host->packetSize += length;
    }
}

/* Packs waiting acknowledgements into the datagram, before the outgoing commands take the room.
   They carry no acknowledge flag and are not kept: if one is lost, the other side resends its
   command and gets a new one. */
static void enetSendAcknowledgements(ENetHost* host, ENetPeer* peer)
{
    while (!enet_list_empty(&peer->acknowledgements)) {
        if (enetDatagramFull(host, peer, sizeof(ENetProtocolAcknowledge), 0)) {
            /* Asks enetSendOutgoingCommands for another round, which builds the next datagram for
               what did not fit. The reliable and unreliable senders use the flag in the same way. */
            host->continueSending = 1;
            break;
        }
        ENetAcknowledgement* acknowledgement = (ENetAcknowledgement*)enet_list_remove(enet_list_begin(&peer->acknowledgements));
        ENetProtocol command;
        memset(&command, 0, sizeof(command));
        enet_uint16 reliableSequenceNumber = ENET_HOST_TO_NET_16(acknowledgement->command.header.reliableSequenceNumber);
        command.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
        command.header.channelID = acknowledgement->command.header.channelID;
        command.header.reliableSequenceNumber = reliableSequenceNumber;
        command.acknowledge.receivedReliableSequenceNumber = reliableSequenceNumber;
        command.acknowledge.receivedSentTime = ENET_HOST_TO_NET_16((enet_uint16)acknowledgement->sentTime);
        enetAppendCommand(host, &command, sizeof(ENetProtocolAcknowledge), NULL, 0, 0);

        /* Confirming a disconnect was the last thing this peer had to do. The datagram under
           construction still goes out, because the state is tested only at the start of the peer's
           turn; from the next round on the zombie is skipped. */
        if ((acknowledgement->command.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_DISCONNECT) {
            enetDispatchState(host, peer, ENET_PEER_STATE_ZOMBIE);
        }
        enet_free(acknowledgement);
    }
}

/* First retransmission wait: the smoothed round trip plus four variances (at most one more round
 * trip), bounded so that even slow links resend well inside the peer's time-out. Never below
 * ENET_RETRANSMIT_TIMEOUT_MINIMUM: on loopback or a LAN the estimate settles at 1 ms with no
 * variance, which would give 2 ms, while the clock counts whole milliseconds and a busy machine
 * holds a peer's acknowledgements back for a scheduler slice or more; every fragment of a
 * window would then go out twice on a clean link. */
static enet_uint32 enetRetransmitBase(const ENetPeer* peer)
{
    /* With a round trip of 50 and variance 10 the wait is 50 + 40 = 90; with variance 20 the extra
       is capped at 50, giving 100. The upper bound is applied after the minimum, so a short
       timeoutMaximum wins. The final 1 keeps the result from being 0, which the sender reads as no
       wait set. */
    enet_uint32 variance = peer->roundTripTimeVariance ? 4 * peer->roundTripTimeVariance : 4;
    enet_uint32 base = peer->roundTripTime + ENET_MIN(variance, peer->roundTripTime);
    base = ENET_MAX(base, (enet_uint32)ENET_RETRANSMIT_TIMEOUT_MINIMUM);
    base = ENET_MIN(base, peer->timeoutMaximum / 5);
    return ENET_MAX(base, 1u);
}

/* Moves overdue commands back to the outgoing queue for resending, or gives the peer up and
   returns 1. After that the lists may have been reset, so neither the loop nor the caller may go
   on with this peer. */
static int enetCheckTimeouts(ENetHost* host, ENetPeer* peer, ENetEvent* event)
{
    /* Each overdue command is inserted before what was the first queued command at the start. That
       puts them ahead of unsent ones while they keep their order, which the search for late
       acknowledgements relies on. */
    ENetListIterator insertPosition = enet_list_begin(&peer->outgoingReliableCommands);
    ENetListIterator current = enet_list_begin(&peer->sentReliableCommands);
    while (current != enet_list_end(&peer->sentReliableCommands)) {
        ENetOutgoingCommand* outgoingCommand = (ENetOutgoingCommand*)current;
        current = enet_list_next(current);

        if (ENET_TIME_DIFFERENCE(host->serviceTime, outgoingCommand->sentTime) < outgoingCommand->roundTripTimeout) {
            continue;
        }
        /* Holds the earliest send time among commands that timed out since the last
           acknowledgement. The wait before giving up is measured from there, not from the latest
           resend, which would keep pushing it back. */
        if (peer->earliestTimeout == 0 || ENET_TIME_LESS(outgoingCommand->sentTime, peer->earliestTimeout)) {
            peer->earliestTimeout = outgoingCommand->sentTime;
        }
        enet_uint32 waited = ENET_TIME_DIFFERENCE(host->serviceTime, peer->earliestTimeout);
        /* Sent commands have at least one attempt, so the shift starts at 0. With a limit of 32
           the sixth attempt gives 1 << 5 = 32 and counts as exhausted. The test for 33 comes first
           and keeps the shift count within the type. Exhausted attempts end the connection only
           after timeoutMinimum; timeoutMaximum ends it in either case. */
        int attemptsExhausted = outgoingCommand->sendAttempts >= 33 ||
                                (1ull << (outgoingCommand->sendAttempts - 1)) >= peer->timeoutLimit;
        if (peer->earliestTimeout != 0 &&
            (waited >= peer->timeoutMaximum || (attemptsExhausted && waited >= peer->timeoutMinimum))) {
            enetNotifyDisconnect(host, peer, enetFreeEvent(event));
            return 1;
        }

        ++peer->packetsLost;
        /* Linear back-off from the current estimate instead of doubling the previous wait. */
        outgoingCommand->roundTripTimeout =
            enetRetransmitBase(peer) * ENET_MIN((enet_uint32)outgoingCommand->sendAttempts, peer->timeoutLimit);
        /* The lost bytes leave the in-transit total and are added again when the command is
           resent; without this the window would slowly close. */
        if (outgoingCommand->packet != NULL) {
            peer->reliableDataInTransit -= ENET_MIN(peer->reliableDataInTransit, outgoingCommand->fragmentLength);
        }
        enet_list_remove(&outgoingCommand->outgoingCommandList);
        enet_list_insert(insertPosition, outgoingCommand);
        if (outgoingCommand->packet == NULL) {
            ++peer->outgoingReliableControlCount;
        }
    }
    enetUpdateNextTimeout(peer);
    return 0;
}

/* Tells whether a number is too far ahead of a window that still holds unacknowledged commands.
   The mask makes the distance wrap and needs a power of two as window count. With 16 windows, a
   command in window 2 is 3 ahead of window 15 and may go; one in window 8 is 7 ahead of window 1
   and must wait, since the receiver would refuse it. */
static int enetReliableWindowBlocked(const ENetChannel* channel, enet_uint16 reliableSequenceNumber)
{
    unsigned window = reliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;
    for (unsigned used = 0; used < ENET_PEER_RELIABLE_WINDOWS; ++used) {
        if ((channel->usedReliableWindows & (1u << used)) &&
            ((window - used) & (ENET_PEER_RELIABLE_WINDOWS - 1)) > ENET_SEND_WINDOW_SPAN) {
            return 1;
        }
    }
    return 0;
}

/* Moves reliable commands from the queue into the datagram as far as the channel windows, the
   bytes in flight and the datagram's room allow. Returns 1 when none of them was ready to go,
   which tells the caller that a ping may be needed. */
static int enetSendReliableOutgoingCommands(ENetHost* host, ENetPeer* peer)
{
    int canPing = 1;
    int windowExceeded = 0;
    /* Commands without a packet not yet passed: once the window is full, only those can still
     * go, so the walk ends when none is left instead of visiting every queued fragment. */
    size_t controlAhead = peer->outgoingReliableControlCount;
    ENetListIterator current = enet_list_begin(&peer->outgoingReliableCommands);
    while (current != enet_list_end(&peer->outgoingReliableCommands)) {
        ENetOutgoingCommand* outgoingCommand = (ENetOutgoingCommand*)current;
        if (outgoingCommand->packet == NULL) {
            --controlAhead;
        } else if (windowExceeded && controlAhead == 0) {
            break;
        }
        ENetChannel* channel = outgoingCommand->command.header.channelID < peer->channelCount
                                   ? &peer->channels[outgoingCommand->command.header.channelID]
                                   : NULL;
        enet_uint16 reliableWindow = outgoingCommand->reliableSequenceNumber / ENET_PEER_RELIABLE_WINDOW_SIZE;

        /* Only a first send is held back; a resend already has its place in a window. The walk
           goes on because commands of other channels may still be sendable. */
        if (channel != NULL && outgoingCommand->sendAttempts < 1 &&
            enetReliableWindowBlocked(channel, outgoingCommand->reliableSequenceNumber)) {
            current = enet_list_next(current);
            continue;
        }
        if (outgoingCommand->packet != NULL) {
            if (!windowExceeded) {
                /* The throttle scales the window: at 16 of ENet's 32 steps, 32768 bytes become
                   16384. The result is raised to at least one MTU, so a fully throttled peer still
                   makes progress. Once exceeded, the flag holds for the rest of the walk, so a
                   smaller later packet does not overtake a larger one. */
                enet_uint32 windowSize = (peer->packetThrottle * peer->windowSize) / ENET_PEER_PACKET_THROTTLE_SCALE;
                if (peer->reliableDataInTransit + outgoingCommand->fragmentLength > ENET_MAX(windowSize, peer->mtu)) {
                    windowExceeded = 1;
                }
            }
            if (windowExceeded) {
                current = enet_list_next(current);
                continue;
            }
        }
        canPing = 0;
        size_t commandSize = enet_protocol_command_size(outgoingCommand->command.header.command);
        if (enetDatagramFull(host, peer, commandSize, outgoingCommand->packet != NULL ? outgoingCommand->fragmentLength : 0)) {
            host->continueSending = 1;
            break;
        }
        /* Advanced before the command is unlinked, because its node moves to the sent list below. */
        current = enet_list_next(current);

        /* Counted at the first send only, to balance the single release in
           enetRemoveSentReliableCommand. */
        if (channel != NULL && outgoingCommand->sendAttempts < 1) {
            channel->usedReliableWindows |= 1u << reliableWindow;
            ++channel->reliableWindows[reliableWindow];
        }
        if (outgoingCommand->sendAttempts < 0xFFFF) {
            ++outgoingCommand->sendAttempts;
        }
        /* Zero means not sent before. A resend keeps the longer wait that enetCheckTimeouts worked
           out. */
        if (outgoingCommand->roundTripTimeout == 0) {
            outgoingCommand->roundTripTimeout = enetRetransmitBase(peer);
        }
        /* With nothing in flight, nextTimeout is left over from earlier commands and may lie in
           the past, so it is replaced outright. The comparison below then only has to lower it. */
        if (enet_list_empty(&peer->sentReliableCommands)) {
            peer->nextTimeout = host->serviceTime + outgoingCommand->roundTripTimeout;
        }
        enet_list_remove(&outgoingCommand->outgoingCommandList);
        enet_list_insert(enet_list_end(&peer->sentReliableCommands), outgoingCommand);
        outgoingCommand->sentTime = host->serviceTime;
        if (ENET_TIME_LESS(host->serviceTime + outgoingCommand->roundTripTimeout, peer->nextTimeout)) {
            peer->nextTimeout = host->serviceTime + outgoingCommand->roundTripTimeout;
        }

        /* The receiver stops parsing at a command that wants an acknowledgement if the header has
           no send time, so a reliable command in the datagram makes it mandatory. */
        host->headerFlags |= ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
        enetAppendCommand(host, &outgoingCommand->command, commandSize, outgoingCommand->packet,
                          outgoingCommand->fragmentOffset, outgoingCommand->fragmentLength);
        if (outgoingCommand->packet != NULL) {
            peer->reliableDataInTransit += outgoingCommand->fragmentLength;
        } else {
            --peer->outgoingReliableControlCount;
        }
        ++peer->packetsSent;
    }
    return canPing;
}

/* Sends queued unreliable commands, thinning them out by packet when the throttle is down. Nothing
   here is sent twice. */
static void enetSendUnreliableOutgoingCommands(ENetHost* host, ENetPeer* peer)
{
    ENetListIterator current = enet_list_begin(&peer->outgoingUnreliableCommands);
    while (current != enet_list_end(&peer->outgoingUnreliableCommands)) {
        ENetOutgoingCommand* outgoingCommand = (ENetOutgoingCommand*)current;
        size_t commandSize = enet_protocol_command_size(outgoingCommand->command.header.command);
        /* Tested before the throttle counter moves, so a packet that has to wait for the next
           datagram is not counted twice. */
        if (enetDatagramFull(host, peer, commandSize, outgoingCommand->packet != NULL ? outgoingCommand->fragmentLength : 0)) {
            host->continueSending = 1;
            break;
        }
        current = enet_list_next(current);

        /* Decided once per packet, at its first fragment, as a packet with a missing fragment
           would be useless. With ENet's counter step of 7 and scale of 32 the counter passes
           through each value from 0 to 31: throttle 32 lets every packet through, 16 lets 17 of 32
           through and 0 just one. */
        if (outgoingCommand->packet != NULL && outgoingCommand->fragmentOffset == 0) {
            peer->packetThrottleCounter += ENET_PEER_PACKET_THROTTLE_COUNTER;
            peer->packetThrottleCounter %= ENET_PEER_PACKET_THROTTLE_SCALE;
            if (peer->packetThrottleCounter > peer->packetThrottle) {
                /* Throttled: drop the packet together with its remaining fragments. */
                enet_uint16 reliableSequenceNumber = outgoingCommand->reliableSequenceNumber;
                enet_uint16 unreliableSequenceNumber = outgoingCommand->unreliableSequenceNumber;
                for (;;) {
                    enet_list_remove(&outgoingCommand->outgoingCommandList);
                    enetReleaseOutgoingCommand(outgoingCommand);
                    if (current == enet_list_end(&peer->outgoingUnreliableCommands)) {
                        break;
                    }
                    outgoingCommand = (ENetOutgoingCommand*)current;
                    /* Fragments of one packet share both sequence numbers and have offsets above
                       0. An offset of 0 starts another packet, which gets a decision of its own.
                       On leaving the loop, current is at the first command that was not dropped. */
                    if (outgoingCommand->reliableSequenceNumber != reliableSequenceNumber ||
                        outgoingCommand->unreliableSequenceNumber != unreliableSequenceNumber ||
                        outgoingCommand->fragmentOffset == 0) {
                        break;
                    }
                    current = enet_list_next(current);
                }
                continue;
            }
        }
        enetAppendCommand(host, &outgoingCommand->command, commandSize, outgoingCommand->packet,
                          outgoingCommand->fragmentOffset, outgoingCommand->fragmentLength);
        enet_list_remove(&outgoingCommand->outgoingCommandList);
        /* Kept until the datagram is out: its buffers point into the packet. */
        enet_list_insert(enet_list_end(&peer->sentUnreliableCommands), outgoingCommand);
    }

    if (peer->state == ENET_PEER_STATE_DISCONNECT_LATER && enet_list_empty(&peer->outgoingReliableCommands) &&
        enet_list_empty(&peer->outgoingUnreliableCommands) && enet_list_empty(&peer->sentReliableCommands)) {
        enet_peer_disconnect(peer, peer->eventData);
    }
}

/* Updates the smoothed packet loss once per interval, measured over the commands sent and lost in
   it. With ENet's scale of 65536, 2 lost of 100 give 1310; from a loss of 0 the average moves to
   1310 / 8 = 163. An interval without sends is extended instead of dividing by zero. */
static void enetUpdatePacketLoss(ENetHost* host, ENetPeer* peer)
{
    if (peer->packetLossEpoch == 0) {
        peer->packetLossEpoch = host->serviceTime;
    } else if (ENET_TIME_DIFFERENCE(host->serviceTime, peer->packetLossEpoch) >= ENET_PEER_PACKET_LOSS_INTERVAL &&
               peer->packetsSent > 0) {
        enet_uint32 packetLoss = (enet_uint32)(((uint64_t)peer->packetsLost * ENET_PEER_PACKET_LOSS_SCALE) / peer->packetsSent);
        /* Has to come before the average is updated, as it measures the distance from the previous
           one. */
        peer->packetLossVariance = (peer->packetLossVariance * 3 + ENET_DIFFERENCE(packetLoss, peer->packetLoss)) / 4;
        peer->packetLoss = (peer->packetLoss * 7 + packetLoss) / 8;
        peer->packetLossEpoch = host->serviceTime;
        peer->packetsSent = 0;
        peer->packetsLost = 0;
    }
}

/* Builds and sends one datagram per peer and round, and repeats the rounds while one of the
   senders ran out of room. A peer with much to send thus shares the rounds with the others.
   Returns 1 when a time-out filled the event, and -1 when the socket fails. */
static int enetSendOutgoingCommands(ENetHost* host, ENetEvent* event, int checkForTimeouts)
{
    enet_uint8 headerData[sizeof(ENetProtocolHeader) + sizeof(enet_uint32)];

    host->continueSending = 1;
    while (host->continueSending) {
        host->continueSending = 0;
        for (size_t i = 0; i < host->peerCount; ++i) {
            ENetPeer* peer = &host->peers[i];
            if (peer->state == ENET_PEER_STATE_DISCONNECTED || peer->state == ENET_PEER_STATE_ZOMBIE) {
                continue;
            }
            host->headerFlags = 0;
            host->commandCount = 0;
            /* Buffer 0 is kept for the header, which can be written only when the flags are known.
               packetSize starts with the full header, so leaving out the send time later cannot
               make the datagram too large. */
            host->bufferCount = 1;
            host->packetSize = sizeof(ENetProtocolHeader) + (host->checksum != NULL ? sizeof(enet_uint32) : 0);

            if (!enet_list_empty(&peer->acknowledgements)) {
                enetSendAcknowledgements(host, peer);
            }
            /* nextTimeout may be too early but not too late, so this cheap test spares the walk
               through the sent list in most rounds. A return of 1 means the peer is gone, so its
               turn ends here. */
            if (checkForTimeouts && !enet_list_empty(&peer->sentReliableCommands) &&
                ENET_TIME_GREATER_EQUAL(host->serviceTime, peer->nextTimeout) && enetCheckTimeouts(host, peer, event) == 1) {
                if (event != NULL && event->type != ENET_EVENT_TYPE_NONE) {
                    return 1;
                }
                continue;
            }
            /* A ping goes out only if no reliable command is ready or in flight and nothing has
               been heard for pingInterval. Commands in flight already test the connection and
               bring round-trip samples. The room is checked first so that the second call can add
               the ping to this same datagram. */
            if ((enet_list_empty(&peer->outgoingReliableCommands) || enetSendReliableOutgoingCommands(host, peer)) &&
                enet_list_empty(&peer->sentReliableCommands) &&
                ENET_TIME_DIFFERENCE(host->serviceTime, peer->lastReceiveTime) >= peer->pingInterval &&
                peer->mtu >= host->packetSize && peer->mtu - host->packetSize >= sizeof(ENetProtocolPing)) {
                enet_peer_ping(peer);
                enetSendReliableOutgoingCommands(host, peer);
            }
            if (!enet_list_empty(&peer->outgoingUnreliableCommands)) {
                enetSendUnreliableOutgoingCommands(host, peer);
            }
            if (host->commandCount == 0) {
                continue;
            }
            enetUpdatePacketLoss(host, peer);

            ENetProtocolHeader header;
            size_t headerLength;
            if (host->headerFlags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) {
                header.sentTime = ENET_HOST_TO_NET_16((enet_uint16)(host->serviceTime & 0xFFFF));
                headerLength = sizeof(ENetProtocolHeader);
            } else {
                headerLength = offsetof(ENetProtocolHeader, sentTime);
            }

            size_t compressedLength = 0;
            /* Compresses the part after the header and uses the result only if it is smaller than
               the original. The limit passed as output size is the original size as well, so
               larger output has no use. */
            if (host->compressor.context != NULL && host->compressor.compress != NULL) {
                size_t originalSize = 0;
                for (size_t b = 1; b < host->bufferCount; ++b) {
                    originalSize += host->buffers[b].dataLength;
                }
                size_t result = host->compressor.compress(host->compressor.context, &host->buffers[1], host->bufferCount - 1,
                                                          originalSize, host->packetData[1], originalSize);
                if (result > 0 && result < originalSize) {
                    host->headerFlags |= ENET_PROTOCOL_HEADER_FLAG_COMPRESSED;
                    compressedLength = result;
                }
            }
            /* Session bits are added once the other side's peer ID is known. Before that the
               maximum ID fills the field, and the receiver does not compare sessions. */
            if (peer->outgoingPeerID < ENET_PROTOCOL_MAXIMUM_PEER_ID) {
                host->headerFlags |= peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT;
            }
            header.peerID = ENET_HOST_TO_NET_16(peer->outgoingPeerID | host->headerFlags);
            memcpy(headerData, &header, headerLength);
            host->buffers[0].data = headerData;
            host->buffers[0].dataLength = headerLength;
            /* The checksum covers the header, with its final flags, and the uncompressed commands,
               computed while the seed sits in its field. The receiver sets the same seed: the
               connectID for a known peer, 0 for a connect request. */
            if (host->checksum != NULL) {
                enet_uint32 seed = peer->outgoingPeerID < ENET_PROTOCOL_MAXIMUM_PEER_ID ? peer->connectID : 0;
                memcpy(headerData + headerLength, &seed, sizeof(seed));
                host->buffers[0].dataLength += sizeof(enet_uint32);
                enet_uint32 checksum = host->checksum(host->buffers, host->bufferCount);
                memcpy(headerData + headerLength, &checksum, sizeof(checksum));
            }
            /* Swapped in only now, as the checksum had to run over the original buffers. One
               compressed buffer then replaces the command and payload buffers. */
            if (compressedLength > 0) {
                host->buffers[1].data = host->packetData[1];
                host->buffers[1].dataLength = compressedLength;
                host->bufferCount = 2;
            }

            /* Networks that drop marked datagrams would otherwise never let the connection through. */
            if ((peer->state == ENET_PEER_STATE_CONNECTING || peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) &&
                peer->packetsLost == 3) {
                enet_socket_set_option(host->socket, ENET_SOCKOPT_QOS, 0);
            }

            peer->lastSendTime = host->serviceTime;
            int sentLength = enet_socket_send(host->socket, &peer->address, &peer->localAddress, host->buffers, host->bufferCount);
            /* Done before the error check, so the packets are released on failure too. Reliable
               commands stay in the sent list, and a datagram that did not get out is made good by
               their time-outs. */
            enetRemoveSentUnreliableCommands(peer);
            if (sentLength < 0) {
                return -1;
            }
            host->totalSentData += (enet_uint32)sentLength;
            host->totalSentPackets++;
        }
    }
    return 0;
}

/* Sends what is queued without waiting for the next service call. Time-outs are not checked and
   nothing is received, so it reports no events and gives up no peer. The clock is read first
   because the send times are taken from it. */
void enet_host_flush(ENetHost* host)
{
    host->serviceTime = enet_time_get();
    enetSendOutgoingCommands(host, NULL, 0);
}

/* Hands out an event that is already queued and does not touch the socket. Returns 1 for an event,
   0 for none and -1 without an event to fill. */
int enet_host_check_events(ENetHost* host, ENetEvent* event)
{
    if (event == NULL) {
        return -1;
    }
    event->type = ENET_EVENT_TYPE_NONE;
    event->peer = NULL;
    event->packet = NULL;
    return enetDispatchIncomingCommands(host, event);
}

/* Runs the host: sends, receives, checks time-outs and then waits for traffic until an event
   occurs or the timeout ends. Returns 1 with an event, 0 without and -1 on a socket error. During
   the wait nothing is resent or pinged, so long timeouts on a quiet socket delay that work until a
   datagram arrives or the next call. */
int enet_host_service(ENetHost* host, ENetEvent* event, enet_uint32 timeout)
{
    enet_uint32 waitCondition;

    if (event != NULL) {
        event->type = ENET_EVENT_TYPE_NONE;
        event->peer = NULL;
        event->packet = NULL;
        /* Notifications left from earlier calls come first, before the socket is used. Callers
           that repeat the call until it returns 0 get them one by one. */
        switch (enetDispatchIncomingCommands(host, event)) {
        case 1:
            return 1;
        case -1:
            return -1;
        default:
            break;
        }
    }

    host->serviceTime = enet_time_get();
    /* From here on timeout is a point in time. It may wrap, so it is compared only through the
       ENET_TIME macros. A timeout of 0 still gives one full pass through the loop, since the first
       test comes after sending and receiving. */
    timeout += host->serviceTime;
    do {
        if (ENET_TIME_DIFFERENCE(host->serviceTime, host->bandwidthThrottleEpoch) >= ENET_HOST_BANDWIDTH_THROTTLE_INTERVAL) {
            enet_host_bandwidth_throttle(host);
        }
        /* Time-outs wait for the receive below: acknowledgements that already arrived (say while
         * this thread was not running) must count before a command is declared lost. */
        switch (enetSendOutgoingCommands(host, event, 0)) {
        case 1:
            return 1;
        case -1:
            return -1;
        default:
            break;
        }
        switch (enetReceiveIncomingCommands(host, event)) {
        case 1:
            return 1;
        case -1:
            return -1;
        default:
            break;
        }
        /* This second pass sends the acknowledgements for what was just received and checks the
           time-outs. */
        switch (enetSendOutgoingCommands(host, event, 1)) {
        case 1:
            return 1;
        case -1:
            return -1;
        default:
            break;
        }
        /* Without an event the notifications stay queued for a later call that can take them. */
        if (event != NULL) {
            switch (enetDispatchIncomingCommands(host, event)) {
            case 1:
                return 1;
            case -1:
                return -1;
            default:
                break;
            }
        }
        if (ENET_TIME_GREATER_EQUAL(host->serviceTime, timeout)) {
            return 0;
        }
        do {
            host->serviceTime = enet_time_get();
            if (ENET_TIME_GREATER_EQUAL(host->serviceTime, timeout)) {
                return 0;
            }
            /* Goes in as the conditions to wait for and comes back as what happened. After an
               interruption the wait starts again with the time that remains. If neither bit is set
               the time ran out, and both loops end with 0. */
            waitCondition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
            if (enet_socket_wait(host->socket, &waitCondition, ENET_TIME_DIFFERENCE(timeout, host->serviceTime)) != 0) {
                return -1;
            }
        } while (waitCondition & ENET_SOCKET_WAIT_INTERRUPT);
        /* Read again after the wait, so that the round-trip samples and send times of the next
           pass do not use the time from before it. */
        host->serviceTime = enet_time_get();
    } while (waitCondition & ENET_SOCKET_WAIT_RECEIVE);
    return 0;
}
