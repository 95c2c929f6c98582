/* Reliable UDP transport of the protocol core: the ENet 1.3 protocol (wire-compatible with ENet
 * 1.3.17) with full IPv4/IPv6 socket addresses, dual-stack sockets that answer from the local
 * address the peer wrote to, a quality-of-service option, a 900-byte MTU and linear
 * retransmission back-off. Fields are read-only unless their comment says otherwise. A host and
 * its peers must be used by one thread at a time. */
#ifndef ENET_ENET_H
#define ENET_ENET_H

#ifdef __cplusplus
extern "C" {
#endif

#include <stdbool.h>
#include <stdlib.h>

#include "enet/unix.h"
#include "enet/types.h"
#include "enet/protocol.h"
#include "enet/list.h"
#include "enet/callbacks.h"

#define ENET_VERSION_MAJOR 1
#define ENET_VERSION_MINOR 3
#define ENET_VERSION_PATCH 17
#define ENET_VERSION_CREATE(major, minor, patch) (((major) << 16) | ((minor) << 8) | (patch))
#define ENET_VERSION_GET_MAJOR(version) (((version) >> 16) & 0xFF)
#define ENET_VERSION_GET_MINOR(version) (((version) >> 8) & 0xFF)
#define ENET_VERSION_GET_PATCH(version) ((version) & 0xFF)
#define ENET_VERSION ENET_VERSION_CREATE(ENET_VERSION_MAJOR, ENET_VERSION_MINOR, ENET_VERSION_PATCH)

typedef enet_uint32 ENetVersion;

struct _ENetHost;
struct _ENetEvent;
struct _ENetPacket;

typedef enum _ENetSocketType {
    ENET_SOCKET_TYPE_STREAM = 1,
    ENET_SOCKET_TYPE_DATAGRAM = 2
} ENetSocketType;

typedef enum _ENetSocketWait {
    ENET_SOCKET_WAIT_NONE = 0,
    ENET_SOCKET_WAIT_SEND = (1 << 0),
    ENET_SOCKET_WAIT_RECEIVE = (1 << 1),
    ENET_SOCKET_WAIT_INTERRUPT = (1 << 2)
} ENetSocketWait;

typedef enum _ENetSocketOption {
    ENET_SOCKOPT_NONBLOCK = 1,
    ENET_SOCKOPT_BROADCAST = 2,
    ENET_SOCKOPT_RCVBUF = 3,
    ENET_SOCKOPT_SNDBUF = 4,
    ENET_SOCKOPT_REUSEADDR = 5,
    ENET_SOCKOPT_RCVTIMEO = 6,
    ENET_SOCKOPT_SNDTIMEO = 7,
    ENET_SOCKOPT_ERROR = 8,
    ENET_SOCKOPT_NODELAY = 9,
    ENET_SOCKOPT_TTL = 10,
    ENET_SOCKOPT_QOS = 11 /**< non-zero: expedited-forwarding marking and socket priority 6 */
} ENetSocketOption;

typedef enum _ENetSocketShutdown {
    ENET_SOCKET_SHUTDOWN_READ = 0,
    ENET_SOCKET_SHUTDOWN_WRITE = 1,
    ENET_SOCKET_SHUTDOWN_READ_WRITE = 2
} ENetSocketShutdown;

/** An IPv4 or IPv6 socket address; address and port in network byte order. */
typedef struct _ENetAddress {
    socklen_t addressLength;         /**< length of the socket address in address, 0 when empty */
    struct sockaddr_storage address; /**< sockaddr_in or sockaddr_in6 */
} ENetAddress;

typedef enum _ENetPacketFlag {
    ENET_PACKET_FLAG_RELIABLE = (1 << 0),            /**< delivered once, in order, retransmitted */
    ENET_PACKET_FLAG_UNSEQUENCED = (1 << 1),         /**< unreliable and not ordered */
    ENET_PACKET_FLAG_NO_ALLOCATE = (1 << 2),         /**< the packet refers to the caller's data */
    ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT = (1 << 3), /**< large unreliable packets stay unreliable */
    ENET_PACKET_FLAG_SENT = (1 << 8)                 /**< set once the packet has been sent */
} ENetPacketFlag;

typedef void(ENET_CALLBACK* ENetPacketFreeCallback)(struct _ENetPacket*);

/** A packet of application data, shared by reference count between queues. */
typedef struct _ENetPacket {
    size_t referenceCount;               /**< queues holding the packet; destroyed when 0 after use */
    enet_uint32 flags;                   /**< ENetPacketFlag bits */
    enet_uint8* data;                    /**< allocated data for packet */
    size_t dataLength;                   /**< length of data */
    ENetPacketFreeCallback freeCallback; /**< called when the packet is destroyed */
    void* userData;                      /**< application private data, may be freely modified */
} ENetPacket;

typedef struct _ENetAcknowledgement {
    ENetListNode acknowledgementList;
    enet_uint32 sentTime;
    ENetProtocol command;
} ENetAcknowledgement;

typedef struct _ENetOutgoingCommand {
    ENetListNode outgoingCommandList;
    enet_uint16 reliableSequenceNumber;
    enet_uint16 unreliableSequenceNumber;
    enet_uint32 sentTime;
    enet_uint32 roundTripTimeout; /**< wait before the next resend; 0 until first sent */
    enet_uint32 fragmentOffset;
    enet_uint16 fragmentLength;
    enet_uint16 sendAttempts;
    ENetProtocol command; /**< in wire byte order, ready to send */
    ENetPacket* packet;
} ENetOutgoingCommand;

typedef struct _ENetIncomingCommand {
    ENetListNode incomingCommandList;
    enet_uint16 reliableSequenceNumber;
    enet_uint16 unreliableSequenceNumber;
    ENetProtocol command;
    enet_uint32 fragmentCount;
    enet_uint32 fragmentsRemaining;
    enet_uint32* fragments; /**< bitmap of received fragments */
    ENetPacket* packet;
} ENetIncomingCommand;

typedef enum _ENetPeerState {
    ENET_PEER_STATE_DISCONNECTED = 0,
    ENET_PEER_STATE_CONNECTING = 1,
    ENET_PEER_STATE_ACKNOWLEDGING_CONNECT = 2,
    ENET_PEER_STATE_CONNECTION_PENDING = 3,
    ENET_PEER_STATE_CONNECTION_SUCCEEDED = 4,
    ENET_PEER_STATE_CONNECTED = 5,
    ENET_PEER_STATE_DISCONNECT_LATER = 6,
    ENET_PEER_STATE_DISCONNECTING = 7,
    ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT = 8,
    ENET_PEER_STATE_ZOMBIE = 9
} ENetPeerState;

#define ENET_BUFFER_MAXIMUM (1 + 2 * ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS)

enum {
    ENET_HOST_RECEIVE_BUFFER_SIZE = 256 * 1024,
    ENET_HOST_SEND_BUFFER_SIZE = 256 * 1024,
    ENET_HOST_BANDWIDTH_THROTTLE_INTERVAL = 1000,
    ENET_HOST_DEFAULT_MTU = 900,
    ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE = 32 * 1024 * 1024,
    ENET_HOST_DEFAULT_MAXIMUM_WAITING_DATA = 32 * 1024 * 1024,

    ENET_PEER_DEFAULT_ROUND_TRIP_TIME = 500,
    ENET_PEER_DEFAULT_PACKET_THROTTLE = 32,
    ENET_PEER_PACKET_THROTTLE_SCALE = 32,
    ENET_PEER_PACKET_THROTTLE_COUNTER = 7,
    ENET_PEER_PACKET_THROTTLE_ACCELERATION = 2,
    ENET_PEER_PACKET_THROTTLE_DECELERATION = 2,
    ENET_PEER_PACKET_THROTTLE_INTERVAL = 5000,
    ENET_PEER_PACKET_LOSS_SCALE = (1 << 16),
    ENET_PEER_PACKET_LOSS_INTERVAL = 10000,
    ENET_PEER_WINDOW_SIZE_SCALE = 64 * 1024,
    ENET_PEER_TIMEOUT_LIMIT = 32,
    ENET_PEER_TIMEOUT_MINIMUM = 5000,
    ENET_PEER_TIMEOUT_MAXIMUM = 30000,
    ENET_PEER_PING_INTERVAL = 500,
    ENET_PEER_UNSEQUENCED_WINDOWS = 64,
    ENET_PEER_UNSEQUENCED_WINDOW_SIZE = 1024,
    ENET_PEER_FREE_UNSEQUENCED_WINDOWS = 32,
    ENET_PEER_RELIABLE_WINDOWS = 16,
    ENET_PEER_RELIABLE_WINDOW_SIZE = 0x1000,
    ENET_PEER_FREE_RELIABLE_WINDOWS = 8
};

typedef struct _ENetChannel {
    enet_uint16 outgoingReliableSequenceNumber;
    enet_uint16 outgoingUnreliableSequenceNumber;
    enet_uint16 usedReliableWindows;                       /**< windows with unacknowledged commands */
    enet_uint16 reliableWindows[ENET_PEER_RELIABLE_WINDOWS]; /**< unacknowledged commands per window */
    enet_uint16 incomingReliableSequenceNumber;
    enet_uint16 incomingUnreliableSequenceNumber;
    ENetList incomingReliableCommands;
    ENetList incomingUnreliableCommands;
} ENetChannel;

typedef enum _ENetPeerFlag {
    ENET_PEER_FLAG_NEEDS_DISPATCH = (1 << 0)
} ENetPeerFlag;

/** A remote end of a host. */
typedef struct _ENetPeer {
    ENetListNode dispatchList;
    struct _ENetHost* host;
    enet_uint16 outgoingPeerID; /**< the peer's id for us, ENET_PROTOCOL_MAXIMUM_PEER_ID until known */
    enet_uint16 incomingPeerID; /**< our id for the peer: its index in host->peers */
    enet_uint32 connectID;
    enet_uint8 outgoingSessionID;
    enet_uint8 incomingSessionID;
    ENetAddress address;      /**< remote address, follows the peer's last datagram */
    ENetAddress localAddress; /**< local address replies leave from; empty until the peer's first datagram */
    void* data;               /**< application private data, may be freely modified */
    ENetPeerState state;
    ENetChannel* channels;
    size_t channelCount;
    enet_uint32 incomingBandwidth; /**< downstream bandwidth of the client in bytes/second */
    enet_uint32 outgoingBandwidth; /**< upstream bandwidth of the client in bytes/second */
    enet_uint32 incomingBandwidthThrottleEpoch;
    enet_uint32 outgoingBandwidthThrottleEpoch;
    enet_uint32 incomingDataTotal;
    enet_uint32 outgoingDataTotal;
    enet_uint32 lastSendTime;
    enet_uint32 lastReceiveTime;
    enet_uint32 nextTimeout;
    enet_uint32 earliestTimeout;
    enet_uint32 packetLossEpoch;
    enet_uint32 packetsSent;
    enet_uint32 packetsLost;
    enet_uint32 packetLoss; /**< mean packet loss of reliable packets as a ratio with ENET_PEER_PACKET_LOSS_SCALE */
    enet_uint32 packetLossVariance;
    enet_uint32 packetThrottle;
    enet_uint32 packetThrottleLimit;
    enet_uint32 packetThrottleCounter;
    enet_uint32 packetThrottleEpoch;
    enet_uint32 packetThrottleAcceleration;
    enet_uint32 packetThrottleDeceleration;
    enet_uint32 packetThrottleInterval;
    enet_uint32 pingInterval;
    enet_uint32 timeoutLimit;
    enet_uint32 timeoutMinimum;
    enet_uint32 timeoutMaximum;
    enet_uint32 lastRoundTripTime;
    enet_uint32 lowestRoundTripTime;
    enet_uint32 lastRoundTripTimeVariance;
    enet_uint32 highestRoundTripTimeVariance;
    enet_uint32 roundTripTime; /**< mean round trip time (RTT), in milliseconds */
    enet_uint32 roundTripTimeVariance;
    enet_uint32 mtu;
    enet_uint32 windowSize;
    enet_uint32 reliableDataInTransit;
    enet_uint16 outgoingReliableSequenceNumber;
    ENetList acknowledgements;
    ENetList sentReliableCommands;
    ENetList outgoingReliableCommands;
    size_t outgoingReliableControlCount; /**< commands without a packet in outgoingReliableCommands */
    ENetList outgoingUnreliableCommands;
    ENetList sentUnreliableCommands; /**< unreliable commands of the datagram being sent */
    ENetList dispatchedCommands;
    enet_uint16 flags; /**< ENetPeerFlag bits */
    enet_uint16 roundTripSamples; /**< acknowledgements measured so far (saturating) */
    enet_uint16 incomingUnsequencedGroup;
    enet_uint16 outgoingUnsequencedGroup;
    enet_uint32 unsequencedWindow[ENET_PEER_UNSEQUENCED_WINDOW_SIZE / 32];
    enet_uint32 eventData;
    size_t totalWaitingData;
} ENetPeer;

/** Optional packet compressor; the core installs none. */
typedef struct _ENetCompressor {
    void* context;
    size_t(ENET_CALLBACK* compress)(void* context, const ENetBuffer* inBuffers, size_t inBufferCount,
                                    size_t inLimit, enet_uint8* outData, size_t outLimit);
    size_t(ENET_CALLBACK* decompress)(void* context, const enet_uint8* inData, size_t inLimit,
                                      enet_uint8* outData, size_t outLimit);
    void(ENET_CALLBACK* destroy)(void* context);
} ENetCompressor;

/** Optional datagram checksum; the core installs none. */
typedef enet_uint32(ENET_CALLBACK* ENetChecksumCallback)(const ENetBuffer* buffers, size_t bufferCount);

/** Sees every received datagram first: 1 an event was produced, -1 error, 0 continue normally. */
typedef int(ENET_CALLBACK* ENetInterceptCallback)(struct _ENetHost* host, struct _ENetEvent* event);

/** A local end: one socket, a fixed array of peers. */
typedef struct _ENetHost {
    ENetSocket socket;
    ENetAddress address; /**< bound address, empty for an unbound client */
    enet_uint32 incomingBandwidth;
    enet_uint32 outgoingBandwidth;
    enet_uint32 bandwidthThrottleEpoch;
    enet_uint32 mtu;
    enet_uint32 randomSeed;
    int recalculateBandwidthLimits;
    ENetPeer* peers;
    size_t peerCount;
    size_t channelLimit;
    enet_uint32 serviceTime;
    ENetList dispatchQueue;
    int continueSending;
    size_t packetSize;
    enet_uint16 headerFlags;
    ENetProtocol commands[ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS];
    size_t commandCount;
    ENetBuffer buffers[ENET_BUFFER_MAXIMUM];
    size_t bufferCount;
    ENetChecksumCallback checksum; /**< may be set; both ends must agree */
    ENetCompressor compressor;
    enet_uint8 packetData[2][ENET_PROTOCOL_MAXIMUM_MTU];
    ENetAddress receivedPeerAddress;  /**< source of the datagram being processed */
    ENetAddress receivedLocalAddress; /**< local address that datagram was sent to */
    enet_uint8* receivedData;
    size_t receivedDataLength;
    enet_uint32 totalSentData;
    enet_uint32 totalSentPackets;
    enet_uint32 totalReceivedData;
    enet_uint32 totalReceivedPackets;
    ENetInterceptCallback intercept; /**< may be set */
    size_t connectedPeers;
    size_t bandwidthLimitedPeers;
    size_t duplicatePeers;      /**< peers allowed from one address; may be lowered */
    size_t maximumPacketSize;   /**< largest packet accepted or sent; may be changed */
    size_t maximumWaitingData;  /**< limit of undelivered received data per peer; may be changed */
} ENetHost;

typedef enum _ENetEventType {
    ENET_EVENT_TYPE_NONE = 0,
    ENET_EVENT_TYPE_CONNECT = 1,    /**< peer connected; data holds the connect data */
    ENET_EVENT_TYPE_DISCONNECT = 2, /**< peer gone; data holds the disconnect data (0 on time-out) */
    ENET_EVENT_TYPE_RECEIVE = 3     /**< packet received on channelID; the receiver destroys it */
} ENetEventType;

typedef struct _ENetEvent {
    ENetEventType type;
    ENetPeer* peer;
    enet_uint8 channelID;
    enet_uint32 data;
    ENetPacket* packet;
} ENetEvent;

/* Library. */
ENET_API int enet_initialize(void);
ENET_API int enet_initialize_with_callbacks(ENetVersion version, const ENetCallbacks* inits);
ENET_API void enet_deinitialize(void);
ENET_API ENetVersion enet_linked_version(void);

/* Time: milliseconds of a monotonic clock since the base enet_time_set (or the first call)
 * establishes; safe from any thread. */
ENET_API enet_uint32 enet_time_get(void);
ENET_API void enet_time_set(enet_uint32 newTimeBase);

/* Sockets. */
ENET_API ENetSocket enet_socket_create(int addressFamily, ENetSocketType type);
ENET_API int enet_socket_bind(ENetSocket socket, const ENetAddress* address);
ENET_API int enet_socket_get_address(ENetSocket socket, ENetAddress* address);
ENET_API int enet_socket_listen(ENetSocket socket, int backlog);
ENET_API ENetSocket enet_socket_accept(ENetSocket socket, ENetAddress* address);
/** 0 when connected or in progress (also after a signal interrupted the call), else -1. */
ENET_API int enet_socket_connect(ENetSocket socket, const ENetAddress* address);
/** Sends one datagram from localAddress (when not empty); returns bytes sent, 0 when the
 *  network is briefly unusable, -1 on other errors. */
ENET_API int enet_socket_send(ENetSocket socket, const ENetAddress* peerAddress, const ENetAddress* localAddress,
                              const ENetBuffer* buffers, size_t bufferCount);
/** Receives one datagram; returns its length, 0 when nothing is waiting, -1 on errors. The
 *  destination address of the datagram goes to localAddress (without port) when given.
 *  Datagrams larger than the buffers are dropped, a few per call at most (then 0). */
ENET_API int enet_socket_receive(ENetSocket socket, ENetAddress* peerAddress, ENetAddress* localAddress,
                                 ENetBuffer* buffers, size_t bufferCount);
ENET_API int enet_socket_wait(ENetSocket socket, enet_uint32* condition, enet_uint32 timeout);
ENET_API int enet_socket_set_option(ENetSocket socket, ENetSocketOption option, int value);
ENET_API int enet_socket_get_option(ENetSocket socket, ENetSocketOption option, int* value);
ENET_API int enet_socket_shutdown(ENetSocket socket, ENetSocketShutdown how);
ENET_API void enet_socket_destroy(ENetSocket socket);
ENET_API int enet_socketset_select(ENetSocket maxSocket, ENetSocketSet* readSet, ENetSocketSet* writeSet,
                                   enet_uint32 timeout);

/* Addresses. */
/** Copies a socket address; -1 when addrlen exceeds the storage. */
ENET_API int enet_address_set_address(ENetAddress* address, const struct sockaddr* addr, socklen_t addrlen);
/** Sets the port (host byte order); -1 when the address is neither IPv4 nor IPv6. */
ENET_API int enet_address_set_port(ENetAddress* address, enet_uint16 port);
/** Resolves a name to its first address (port 0); -1 on failure. */
ENET_API int enet_address_set_host(ENetAddress* address, const char* hostName);
/** Same family, port and address; IPv6 flow information and scope are ignored. */
ENET_API bool enet_address_equal(const ENetAddress* a, const ENetAddress* b);

/* Packets. */
ENET_API ENetPacket* enet_packet_create(const void* data, size_t dataLength, enet_uint32 flags);
ENET_API void enet_packet_destroy(ENetPacket* packet);
ENET_API int enet_packet_resize(ENetPacket* packet, size_t dataLength);
ENET_API enet_uint32 enet_crc32(const ENetBuffer* buffers, size_t bufferCount);

/* Hosts. */
ENET_API ENetHost* enet_host_create(int addressFamily, const ENetAddress* address, size_t peerCount,
                                    size_t channelLimit, enet_uint32 incomingBandwidth,
                                    enet_uint32 outgoingBandwidth);
ENET_API void enet_host_destroy(ENetHost* host);
ENET_API ENetPeer* enet_host_connect(ENetHost* host, const ENetAddress* address, size_t channelCount,
                                     enet_uint32 data);
ENET_API int enet_host_check_events(ENetHost* host, ENetEvent* event);
ENET_API int enet_host_service(ENetHost* host, ENetEvent* event, enet_uint32 timeout);
ENET_API void enet_host_flush(ENetHost* host);
ENET_API void enet_host_broadcast(ENetHost* host, enet_uint8 channelID, ENetPacket* packet);
ENET_API void enet_host_compress(ENetHost* host, const ENetCompressor* compressor);
ENET_API void enet_host_channel_limit(ENetHost* host, size_t channelLimit);
ENET_API void enet_host_bandwidth_limit(ENetHost* host, enet_uint32 incomingBandwidth, enet_uint32 outgoingBandwidth);
ENET_API void enet_host_bandwidth_throttle(ENetHost* host);
ENET_API enet_uint32 enet_host_random_seed(void);
ENET_API enet_uint32 enet_host_random(ENetHost* host);

/* Peers. */
ENET_API int enet_peer_send(ENetPeer* peer, enet_uint8 channelID, ENetPacket* packet);
ENET_API ENetPacket* enet_peer_receive(ENetPeer* peer, enet_uint8* channelID);
ENET_API void enet_peer_ping(ENetPeer* peer);
ENET_API void enet_peer_ping_interval(ENetPeer* peer, enet_uint32 pingInterval);
ENET_API void enet_peer_timeout(ENetPeer* peer, enet_uint32 timeoutLimit, enet_uint32 timeoutMinimum,
                                enet_uint32 timeoutMaximum);
ENET_API void enet_peer_reset(ENetPeer* peer);
ENET_API void enet_peer_disconnect(ENetPeer* peer, enet_uint32 data);
ENET_API void enet_peer_disconnect_now(ENetPeer* peer, enet_uint32 data);
ENET_API void enet_peer_disconnect_later(ENetPeer* peer, enet_uint32 data);
ENET_API void enet_peer_throttle_configure(ENetPeer* peer, enet_uint32 interval, enet_uint32 acceleration,
                                           enet_uint32 deceleration);

/* Engine internals shared between the transport's files. */
extern int enet_peer_throttle(ENetPeer* peer, enet_uint32 rtt);
extern void enet_peer_reset_queues(ENetPeer* peer);
extern void enet_peer_setup_outgoing_command(ENetPeer* peer, ENetOutgoingCommand* outgoingCommand);
extern ENetOutgoingCommand* enet_peer_queue_outgoing_command(ENetPeer* peer, const ENetProtocol* command,
                                                             ENetPacket* packet, enet_uint32 offset,
                                                             enet_uint16 length);
extern ENetIncomingCommand* enet_peer_queue_incoming_command(ENetPeer* peer, const ENetProtocol* command,
                                                             const void* data, size_t dataLength,
                                                             enet_uint32 flags, enet_uint32 fragmentCount);
extern ENetAcknowledgement* enet_peer_queue_acknowledgement(ENetPeer* peer, const ENetProtocol* command,
                                                            enet_uint16 sentTime);
extern void enet_peer_dispatch_incoming_unreliable_commands(ENetPeer* peer, ENetChannel* channel,
                                                            ENetIncomingCommand* queuedCommand);
extern void enet_peer_dispatch_incoming_reliable_commands(ENetPeer* peer, ENetChannel* channel,
                                                          ENetIncomingCommand* queuedCommand);
/** Connected or disconnecting later: the states in which a peer exchanges data. */
extern int enet_peer_is_connected(const ENetPeer* peer);
/** Allocates and clears the peer's channels; -1 when out of memory. */
extern int enet_peer_setup_channels(ENetPeer* peer, size_t channelCount);
/** The window size a link of that bandwidth (bytes per second, 0 unlimited) may keep in flight. */
extern enet_uint32 enet_protocol_window_size(enet_uint32 bandwidth);
extern void enet_peer_on_connect(ENetPeer* peer);
extern void enet_peer_on_disconnect(ENetPeer* peer);
extern size_t enet_protocol_command_size(enet_uint8 commandNumber);
/** Processes host->receivedData as one datagram from host->receivedPeerAddress. */
extern int enet_protocol_handle_datagram(ENetHost* host, ENetEvent* event);

#ifdef __cplusplus
}
#endif

#endif /* ENET_ENET_H */
