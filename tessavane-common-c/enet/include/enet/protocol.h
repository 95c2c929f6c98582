/* Wire format of the ENet 1.3 protocol. Every multi-byte field travels in network byte order;
 * the records are packed so they can be laid directly over a datagram. */
#ifndef ENET_PROTOCOL_H
#define ENET_PROTOCOL_H

#include "enet/types.h"

/* Describes the bytes of a datagram: a header, then a run of commands that each begin with the
   same four-byte command header. The low four bits of its command byte tell which record of the
   ENetProtocol union applies, so a reader looks at header.command before touching any other
   member. The limits below also size the arrays in ENetHost and bound values carried in the
   records. */
enum {
    ENET_PROTOCOL_MINIMUM_MTU = 576,
    ENET_PROTOCOL_MAXIMUM_MTU = 4096,
    /* Sizes the host's commands array and, through 1 + 2 * 32 = 65, its buffers array. */
    ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS = 32,
    ENET_PROTOCOL_MINIMUM_WINDOW_SIZE = 4096,
    ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE = 65536,
    ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT = 1,
    /* 255 channels take ids 0 to 254, which leaves 0xFF free for the connection channel. */
    ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT = 255,
    /* Fills the 12 bits below the session and flag bits. The value itself marks an id that is not
       yet known, so usable ids end at 0xFFE. */
    ENET_PROTOCOL_MAXIMUM_PEER_ID = 0xFFF,
    /* Bounds the bitmap of received fragments: 1048576 bits are 32768 words, or 128 KiB, for one
       packet. */
    ENET_PROTOCOL_MAXIMUM_FRAGMENT_COUNT = 1024 * 1024
};

/** Command numbers (low four bits of the command byte). */
typedef enum _ENetProtocolCommand {
    ENET_PROTOCOL_COMMAND_NONE = 0,
    ENET_PROTOCOL_COMMAND_ACKNOWLEDGE = 1,
    ENET_PROTOCOL_COMMAND_CONNECT = 2,
    ENET_PROTOCOL_COMMAND_VERIFY_CONNECT = 3,
    ENET_PROTOCOL_COMMAND_DISCONNECT = 4,
    ENET_PROTOCOL_COMMAND_PING = 5,
    ENET_PROTOCOL_COMMAND_SEND_RELIABLE = 6,
    ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE = 7,
    ENET_PROTOCOL_COMMAND_SEND_FRAGMENT = 8,
    ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED = 9,
    ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT = 10,
    ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE = 11,
    ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT = 12,
    /* One past the highest command number. The mask still lets 13 to 15 through, so a received
       number has to be compared with this before it indexes a table. */
    ENET_PROTOCOL_COMMAND_COUNT = 13,

    /* Strips the command flags: 0x86 is SEND_RELIABLE (6) with the acknowledge flag 0x80. */
    ENET_PROTOCOL_COMMAND_MASK = 0x0F
} ENetProtocolCommand;

typedef enum _ENetProtocolFlag {
    ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE = (1 << 7), /**< the receiver must acknowledge */
    ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED = (1 << 6),

    /* Bits of the header's peer id field. */
    ENET_PROTOCOL_HEADER_FLAG_COMPRESSED = (1 << 14),
    ENET_PROTOCOL_HEADER_FLAG_SENT_TIME = (1 << 15), /**< the sentTime field is present */
    ENET_PROTOCOL_HEADER_FLAG_MASK = ENET_PROTOCOL_HEADER_FLAG_COMPRESSED | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME,

    /* Example in host byte order: 0x9005 has the sent time flag, session (0x9005 & 0x3000) >> 12 =
       1 and peer id 0x9005 & 0xFFF = 5. */
    ENET_PROTOCOL_HEADER_SESSION_MASK = (3 << 12),
    ENET_PROTOCOL_HEADER_SESSION_SHIFT = 12
} ENetProtocolFlag;

/* Drops the alignment to one byte. A 6-byte reliable send with 3 bytes of payload puts the next
   command 9 bytes further on, at an address that an unpacked record could not use. */
#define ENET_PACKED __attribute__((packed))

/** Datagram header: peer id with flags and session, then (only with the flag) the sent time. */
typedef struct _ENetProtocolHeader {
    enet_uint16 peerID;
    /* Without the flag the header is 2 bytes long, not sizeof (4), and the commands start right
       after peerID. Sixteen bits of milliseconds wrap after about 65 seconds. */
    enet_uint16 sentTime;
} ENET_PACKED ENetProtocolHeader;

typedef struct _ENetProtocolCommandHeader {
    enet_uint8 command;   /**< command number and command flags */
    enet_uint8 channelID; /**< 0xFF for the peer's own (connection) channel */
    enet_uint16 reliableSequenceNumber;
} ENET_PACKED ENetProtocolCommandHeader;

typedef struct _ENetProtocolAcknowledge {
    ENetProtocolCommandHeader header;
    enet_uint16 receivedReliableSequenceNumber;
    enet_uint16 receivedSentTime; /**< the acknowledged datagram's sentTime, echoed */
} ENET_PACKED ENetProtocolAcknowledge;

/* At 48 bytes this is the largest record and so sets the size of the union. */
typedef struct _ENetProtocolConnect {
    ENetProtocolCommandHeader header;
    enet_uint16 outgoingPeerID;
    enet_uint8 incomingSessionID;
    enet_uint8 outgoingSessionID;
    enet_uint32 mtu;
    enet_uint32 windowSize;
    enet_uint32 channelCount;
    enet_uint32 incomingBandwidth;
    enet_uint32 outgoingBandwidth;
    enet_uint32 packetThrottleInterval;
    enet_uint32 packetThrottleAcceleration;
    enet_uint32 packetThrottleDeceleration;
    enet_uint32 connectID;
    enet_uint32 data;
} ENET_PACKED ENetProtocolConnect;

/* Same layout as the connect record up to connectID, but without data, hence 44 bytes. */
typedef struct _ENetProtocolVerifyConnect {
    ENetProtocolCommandHeader header;
    enet_uint16 outgoingPeerID;
    enet_uint8 incomingSessionID;
    enet_uint8 outgoingSessionID;
    enet_uint32 mtu;
    enet_uint32 windowSize;
    enet_uint32 channelCount;
    enet_uint32 incomingBandwidth;
    enet_uint32 outgoingBandwidth;
    enet_uint32 packetThrottleInterval;
    enet_uint32 packetThrottleAcceleration;
    enet_uint32 packetThrottleDeceleration;
    enet_uint32 connectID;
} ENET_PACKED ENetProtocolVerifyConnect;

typedef struct _ENetProtocolBandwidthLimit {
    ENetProtocolCommandHeader header;
    enet_uint32 incomingBandwidth;
    enet_uint32 outgoingBandwidth;
} ENET_PACKED ENetProtocolBandwidthLimit;

typedef struct _ENetProtocolThrottleConfigure {
    ENetProtocolCommandHeader header;
    enet_uint32 packetThrottleInterval;
    enet_uint32 packetThrottleAcceleration;
    enet_uint32 packetThrottleDeceleration;
} ENET_PACKED ENetProtocolThrottleConfigure;

typedef struct _ENetProtocolDisconnect {
    ENetProtocolCommandHeader header;
    enet_uint32 data;
} ENET_PACKED ENetProtocolDisconnect;

typedef struct _ENetProtocolPing {
    ENetProtocolCommandHeader header;
} ENET_PACKED ENetProtocolPing;

/* The send commands are followed by dataLength bytes of payload. */
typedef struct _ENetProtocolSendReliable {
    ENetProtocolCommandHeader header;
    enet_uint16 dataLength;
} ENET_PACKED ENetProtocolSendReliable;

typedef struct _ENetProtocolSendUnreliable {
    ENetProtocolCommandHeader header;
    enet_uint16 unreliableSequenceNumber;
    enet_uint16 dataLength;
} ENET_PACKED ENetProtocolSendUnreliable;

typedef struct _ENetProtocolSendUnsequenced {
    ENetProtocolCommandHeader header;
    enet_uint16 unsequencedGroup;
    enet_uint16 dataLength;
} ENET_PACKED ENetProtocolSendUnsequenced;

/* Each fragment repeats fragmentCount and totalLength, so whichever arrives first describes the
   whole packet. With 800-byte pieces a 2000-byte packet has 3 fragments, and number 2 has offset
   1600 and dataLength 400. */
typedef struct _ENetProtocolSendFragment {
    ENetProtocolCommandHeader header;
    enet_uint16 startSequenceNumber; /**< sequence number of the packet's first fragment */
    enet_uint16 dataLength;
    enet_uint32 fragmentCount;
    enet_uint32 fragmentNumber;
    enet_uint32 totalLength;
    enet_uint32 fragmentOffset;
} ENET_PACKED ENetProtocolSendFragment;

/* sizeof gives the largest record, not the one in use: a ping fills only 4 of the 48 bytes.
   Stepping through a datagram needs the size of the actual command. */
typedef union _ENetProtocol {
    ENetProtocolCommandHeader header;
    ENetProtocolAcknowledge acknowledge;
    ENetProtocolConnect connect;
    ENetProtocolVerifyConnect verifyConnect;
    ENetProtocolDisconnect disconnect;
    ENetProtocolPing ping;
    ENetProtocolSendReliable sendReliable;
    ENetProtocolSendUnreliable sendUnreliable;
    ENetProtocolSendUnsequenced sendUnsequenced;
    ENetProtocolSendFragment sendFragment;
    ENetProtocolBandwidthLimit bandwidthLimit;
    ENetProtocolThrottleConfigure throttleConfigure;
} ENET_PACKED ENetProtocol;

#endif /* ENET_PROTOCOL_H */
