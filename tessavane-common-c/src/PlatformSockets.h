/* TCP and UDP sockets, name resolution and address classification of the protocol core. */
#ifndef SKARVA_PLATFORM_SOCKETS_H
#define SKARVA_PLATFORM_SOCKETS_H

#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdbool.h>
#include <stddef.h>
#include <sys/socket.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int SOCKET;
#define INVALID_SOCKET (-1)
#define SOCKET_ERROR (-1)

/* The error of the last failed socket call; -1 when the platform left none. */
#define LastSocketError() (errno)
#define LastSocketFail() ((errno != 0) ? errno : -1)

/* Quality-of-service types of bindUdpSocket. */
#define SOCKET_QOS_NONE 0
#define SOCKET_QOS_AUDIO 1 /* SO_PRIORITY 6 */
#define SOCKET_QOS_VIDEO 2 /* SO_PRIORITY 5 */

/* Bit 16 of resolveHostName's probe port: probe even a single address. */
#define RESOLVE_FLAG_ALWAYS_TEST 0x10000

/* Segment sizes below the smallest path MTU the hosts support. */
#define TCP_MSS_IPV4 536
#define TCP_MSS_IPV6 1220
#define MTU_SAFE_SEND_SIZE 536

/* Receive-buffer sizing steps of bindUdpSocket. */
#define RCVBUF_STEP_SIZE 16384
#define RCVBUF_MIN_SIZE 32767

/* Time-out of every TCP probe of resolveHostName, in seconds. */
#define RESOLVE_PROBE_TIMEOUT_SEC 3
/* Poll interval of recvUdpSocket when no receive time-out could be set. */
#define UDP_RECV_POLL_TIMEOUT_MS 100

/* A socket or INVALID_SOCKET (logged "socket() failed: %d\n"). */
SOCKET createSocket(int addressFamily, int socketType, int protocol, bool nonBlocking);
/* 0 or -1 with errno. */
int setSocketNonBlocking(SOCKET s, bool enabled);
/* A bound UDP socket or INVALID_SOCKET. localAddr may be NULL or of family 0 for the wildcard
 * address; a given address is bound with port 0. bufferSize 0 keeps the system's receive
 * buffer; otherwise the largest size the system allows is requested and what it granted is
 * logged. */
SOCKET bindUdpSocket(int addressFamily, struct sockaddr_storage* localAddr, socklen_t addrLen,
                     int bufferSize, int socketQosType);
/* A connected, blocking TCP socket or INVALID_SOCKET (errno ETIMEDOUT after timeoutSec). */
SOCKET connectTcpSocket(struct sockaddr_storage* dstaddr, socklen_t addrlen, unsigned short port, int timeoutSec);
/* 0, the resolver's error code, or -1. tcpTestPort: low 16 bits a probe port (0 = none) plus
 * RESOLVE_FLAG_ALWAYS_TEST. */
int resolveHostName(const char* host, int family, int tcpTestPort, struct sockaddr_storage* addr, socklen_t* addrLen);
/* Datagram length, 0 on time-out or a transient error, or -1. */
int recvUdpSocket(SOCKET s, char* buffer, int size, bool useSelect);
/* Receive time-out (below one second) after which a receive returns would-block. */
int setNonFatalRecvTimeoutMs(SOCKET s, int timeoutMs);
int pollSockets(struct pollfd* pollFds, int pollFdsCount, int timeoutMs);
bool isSocketReadable(SOCKET s);
/* size or -1: sends in pieces of at most MTU_SAFE_SEND_SIZE bytes. */
int sendMtuSafe(SOCKET s, char* buffer, int size);
/* 0 or the error number. */
int enableNoDelay(SOCKET s);
/* Shuts down both directions, waking a thread blocked on the socket. */
void shutdownTcpSocket(SOCKET s);
void closeSocket(SOCKET s);

/* IPv4 10/8, 172.16/12, 192.168/16, 169.254/16; IPv6 fe80::/10, fec0::/10, fc00::/7; an
 * IPv4-mapped IPv6 address by the IPv4 address it embeds. */
bool isPrivateNetworkAddress(struct sockaddr_storage* address);
/* Resolves "ipv4only.arpa." and matches the address against the NAT64 prefixes it reveals. */
bool isNat64SynthesizedAddress(struct sockaddr_storage* address);
/* Whether address was synthesised with the same RFC 6052 prefix as answer, an IPv6 answer for
 * "ipv4only.arpa." that embeds 192.0.0.170 or 192.0.0.171 at exactly one position. */
bool isNat64SynthesizedFrom(const struct in6_addr* address, const struct in6_addr* answer);
/* Numeric address, IPv6 in brackets. */
void addrToUrlSafeString(struct sockaddr_storage* addr, char* string, size_t stringLength);

/* Ignores SIGPIPE for the process; 0 or the error. */
int initializePlatformSockets(void);
void cleanupPlatformSockets(void);
void enterLowLatencyMode(void);
void exitLowLatencyMode(void);

#ifdef __cplusplus
}
#endif

#endif /* SKARVA_PLATFORM_SOCKETS_H */
