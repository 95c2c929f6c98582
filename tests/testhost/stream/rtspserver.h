#pragma once

// The host's RTSP side: plain TCP (one request per connection), the sealed "rtspenc" form on the
// same port, and RTSP over the reliable UDP transport for the hosts that use it.

#include "rtspmessage.h"
#include "streamsession.h"

#include <functional>
#include <string>
#include <thread>

namespace tstream {

class RtspServer
{
public:
    explicit RtspServer(StreamSession& session);
    ~RtspServer();

    bool start(std::string* error);
    void stop();

    // Answers one request; also the entry for tests that skip the transport.
    RtspReply handle(const RtspRequest& request, const std::string& transport);
    // The configured fault for a request: -1 none, 0 close unanswered, else a status code.
    int faultFor(const RtspRequest& request) const;

    // The SDP of the DESCRIBE reply.
    std::string describeBody() const;

    std::function<void()> onPlay;

private:
    void tcpLoop();
    void serveTcp(int fd);
    void enetLoop();
    void recordRequest(const RtspRequest& r, const std::string& transport, const RtspReply& reply);

    StreamSession& m_Session;
    int m_ListenFd = -1;
    void* m_EnetHost = nullptr;     // ENetHost*, kept opaque so the header needs no enet.h
    std::thread m_TcpThread, m_EnetThread;
    uint32_t m_ReplySeq = 0;
};

// The sealed RTSP envelope: big-endian (0x80000000 | length), sequence number, GCM tag, then the
// ciphertext; the IV is the sequence number little-endian, six zero bytes and "CR" or "HR".
Bytes sealRtsp(const uint8_t key[16], uint32_t seq, bool fromHost, const std::string& text);
// 1 opened into `text` (`consumed` bytes used), 0 incomplete, -1 invalid.
int openRtsp(const uint8_t key[16], bool fromHost, const std::string& data, std::string* text,
             uint32_t* seq, size_t* consumed);

} // namespace tstream
