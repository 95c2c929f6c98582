// The client's public IPv4 address from one STUN binding request (RFC 5389). The server's
// address is the caller's setting.
#include "Stun.h"

#include <netdb.h>

// Sends a binding request over UDP to each resolved IPv4 address of the server, waits in short
// rounds for the first datagram, and takes the mapped address out of it. The request's random
// transaction id links the two halves: the sender creates it and the parser demands it back.
// Sockets must be initialised before name resolution, and from then on each way out passes through
// one cleanup block.
#define STUN_MESSAGE_BINDING_REQUEST 0x0001
#define STUN_MESSAGE_BINDING_SUCCESS 0x0101
#define STUN_MESSAGE_COOKIE 0x2112A442
#define STUN_ATTRIBUTE_XOR_MAPPED_ADDRESS 0x0020
#define STUN_ATTRIBUTE_COMPREHENSION_BIT 0x8000
#define STUN_ADDRESS_FAMILY_IPV4 0x01
// 2 + 2 + 4 + 12 bytes, the packed size of STUN_MESSAGE.
#define STUN_HEADER_LENGTH 20
// With one address, 30 waits of 100 ms give about 3 seconds, with sends in rounds 0, 10 and 20.
// Each further address adds up to three waits.
#define STUN_RECV_ROUNDS 30
#define STUN_RESEND_EVERY 10
#define STUN_RECV_TIMEOUT_MS 100
#define STUN_REPLY_BUFFER 1024

/* Codes of the protocol problems. */
#define STUN_ERROR_NO_REPLY -2
#define STUN_ERROR_MALFORMED -3
#define STUN_ERROR_WRONG_TYPE -4
#define STUN_ERROR_BAD_ATTRIBUTE -5
#define STUN_ERROR_NO_ADDRESS -6

#pragma pack(push, 1)
// Sent as raw bytes, so it must stay packed and its multi-byte fields must be stored in network
// order.
typedef struct _STUN_MESSAGE {
    uint16_t messageType;   /* network byte order */
    uint16_t messageLength; /* network byte order, bytes after the header */
    uint32_t magicCookie;   /* network byte order */
    unsigned char transactionId[STUN_TRANSACTION_ID_LENGTH];
} STUN_MESSAGE;
#pragma pack(pop)

// Builds the value bytewise, so p needs no alignment and the host's byte order doesn't matter.
static inline uint16_t readBe16(const unsigned char* p)
{
    return (uint16_t)((p[0] << 8) | p[1]);
}

// The casts come before the shifts: a first byte of 0x80 or more would overflow a signed int when
// shifted by 24.
static inline uint32_t readBe32(const unsigned char* p)
{
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

// Waits up to STUN_RECV_TIMEOUT_MS for a datagram: 1 with its length (even 0), 0 on time-out,
// -1 on error.
static int waitForReply(SOCKET s, unsigned char* buffer, int size, int* length)
{
    struct pollfd pfd = { .fd = s, .events = POLLIN };
    int err = pollSockets(&pfd, 1, STUN_RECV_TIMEOUT_MS);
    if (err <= 0) {
        return err;
    }
    ssize_t n = recv(s, buffer, (size_t)size, 0);
    if (n < 0) {
        // A datagram can be gone again after poll reported it; that counts as a time-out, so the
        // caller keeps waiting.
        return (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : -1;
    }
    *length = (int)n;
    return 1;
}

// Checks the header first, then walks the attributes up to the first mapped address. Bounds come
// from the received length, not from the header's own length field, and *wanAddr is written only
// on success.
int parseStunBindingResponse(const unsigned char* reply, int length,
                             const unsigned char transactionId[STUN_TRANSACTION_ID_LENGTH], unsigned int* wanAddr)
{
    // Must come first: the reads below use fixed offsets within the 20 header bytes.
    if (length < STUN_HEADER_LENGTH) {
        Sklog("STUN message truncated: %d\n", length);
        return STUN_ERROR_MALFORMED;
    }
    uint32_t cookie = readBe32(reply + 4);
    if (cookie != STUN_MESSAGE_COOKIE) {
        Sklog("Bad STUN cookie value: %x\n", cookie);
        return STUN_ERROR_MALFORMED;
    }
    // Ties the reply to this query; a datagram answering some other request is refused.
    if (memcmp(reply + 8, transactionId, STUN_TRANSACTION_ID_LENGTH) != 0) {
        Sklog("STUN transaction ID mismatch\n");
        return STUN_ERROR_MALFORMED;
    }
    uint16_t type = readBe16(reply);
    if (type != STUN_MESSAGE_BINDING_SUCCESS) {
        Sklog("STUN message type mismatch: %x\n", type);
        return STUN_ERROR_WRONG_TYPE;
    }

    int offset = STUN_HEADER_LENGTH;
    // Needs the 4-byte attribute head and at least one byte of value. An attribute of length 5
    // advances offset by 4 + 8 = 12; padding may carry offset past the end, which makes the
    // difference negative and ends the loop.
    while (length - offset > 4) {
        uint16_t attributeType = readBe16(reply + offset);
        int attributeLength = readBe16(reply + offset + 2);
        const unsigned char* value = reply + offset + 4;
        // Keeps the value reads below inside the datagram.
        if (attributeLength > length - offset - 4) {
            Sklog("STUN attribute out of bounds: %d\n", attributeLength);
            return STUN_ERROR_BAD_ATTRIBUTE;
        }
        // Masking the top bit accepts the attribute as 0x0020 and as 0x8020.
        if ((attributeType & ~STUN_ATTRIBUTE_COMPREHENSION_BIT) == STUN_ATTRIBUTE_XOR_MAPPED_ADDRESS) {
            // One unused byte, the family, two bytes of port and four of address.
            if (attributeLength != 8) {
                Sklog("STUN address length mismatch: %d\n", attributeLength);
                return STUN_ERROR_BAD_ATTRIBUTE;
            }
            if (value[1] != STUN_ADDRESS_FAMILY_IPV4) {
                Sklog("STUN address family mismatch: %x\n", value[1]);
                return STUN_ERROR_BAD_ATTRIBUTE;
            }
            uint32_t xored;
            // Copied because the value may be unaligned. Bytes E1 12 A6 43 XOR the cookie 21 12 A4
            // 42 give C0 00 02 01, which is 192.0.2.1.
            memcpy(&xored, value + 4, sizeof(xored));
            // Both are in network byte order, so the result is too.
            *wanAddr = xored ^ htonl(STUN_MESSAGE_COOKIE);
            return 0;
        }
        // Values are padded to whole 32-bit words.
        offset += 4 + ((attributeLength + 3) & ~3);
    }

    Sklog("No XOR mapped address found in STUN response!\n");
    return STUN_ERROR_NO_ADDRESS;
}

int SkFindExternalAddressIP4(const char* stunServer, unsigned short stunPort, unsigned int* wanAddr)
{
    struct addrinfo hints;
    struct addrinfo* result = NULL;
    SOCKET sock = INVALID_SOCKET;
    STUN_MESSAGE request;
    unsigned char reply[STUN_REPLY_BUFFER];
    int replyLength = 0;
    int got = 0;
    char portText[8];
    int err;

    err = initializePlatformSockets();
    if (err != 0) {
        Sklog("Failed to initialize sockets: %d\n", err);
        // Returns directly, since there is nothing to release yet.
        return err;
    }

    memset(&hints, 0, sizeof(hints));
    // IPv4 only, matching the socket below and the one family the parser accepts.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    snprintf(portText, sizeof(portText), "%u", stunPort);
    err = getaddrinfo(stunServer, portText, &hints, &result);
    if (err != 0 || result == NULL) {
        Sklog("Failed to resolve STUN server: %d\n", err);
        // An empty result without an error code must still not be returned as 0, which means
        // success.
        err = err != 0 ? err : -1;
        goto Exit;
    }

    sock = bindUdpSocket(AF_INET, NULL, 0, 0, SOCKET_QOS_NONE);
    if (sock == INVALID_SOCKET) {
        err = LastSocketFail();
        Sklog("Failed to connect to STUN server: %d\n", err);
        goto Exit;
    }

    request.messageType = htons(STUN_MESSAGE_BINDING_REQUEST);
    // No attributes follow the header.
    request.messageLength = 0;
    request.magicCookie = htonl(STUN_MESSAGE_COOKIE);
    // Generated once for all sends, so a late answer to an earlier send still matches.
    PltGenerateRandomData(request.transactionId, sizeof(request.transactionId));

    for (int round = 0; round < STUN_RECV_ROUNDS && got == 0; round++) {
        if (round % STUN_RESEND_EVERY == 0) {
            for (struct addrinfo* cur = result; cur != NULL && got == 0; cur = cur->ai_next) {
                // A failed send moves on to the next address without waiting.
                if (sendto(sock, &request, sizeof(request), 0, cur->ai_addr, cur->ai_addrlen) < 0) {
                    Sklog("Failed to send STUN binding request: %d\n", LastSocketFail());
                    continue;
                }
                got = waitForReply(sock, reply, sizeof(reply), &replyLength);
            }
        }
        else {
            got = waitForReply(sock, reply, sizeof(reply), &replyLength);
        }
    }

    if (got == 0) {
        Sklog("No response from STUN server\n");
        err = STUN_ERROR_NO_REPLY;
        goto Exit;
    }
    if (got < 0) {
        err = LastSocketFail();
        Sklog("Failed to read STUN binding response: %d\n", err);
        goto Exit;
    }

    err = parseStunBindingResponse(reply, replyLength, request.transactionId, wanAddr);

// Reached on success too. The initial INVALID_SOCKET and NULL tell which resources were actually
// obtained.
Exit:
    if (sock != INVALID_SOCKET) {
        closeSocket(sock);
    }
    if (result != NULL) {
        freeaddrinfo(result);
    }
    cleanupPlatformSockets();
    return err;
}
