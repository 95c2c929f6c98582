#pragma once

// Small socket helpers shared by the stream side's listeners and senders.

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace tstream {

// Fills `out` with address:port; false when the text is no numeric address.
bool makeSockaddr(const std::string& address, uint16_t port, sockaddr_storage* out, socklen_t* len);
// A bound socket (SOCK_STREAM listening, or SOCK_DGRAM) or -1 with `error` set.
int bindSocket(int type, const std::string& address, uint16_t port, std::string* error);
uint16_t boundPort(int fd);
std::string addressText(const sockaddr_storage& addr);
uint16_t addressPort(const sockaddr_storage& addr);
// Waits up to `timeoutMs` for readability; 1 ready, 0 time-out, -1 error.
int waitReadable(int fd, int timeoutMs);
bool sendAll(int fd, const void* data, size_t length);

} // namespace tstream
