// PausedVideoStream: the protocol core connected to the test host's stream side with the host's
// own video paused, for tests and benchmarks that send video into the client's video socket
// themselves (from another address, cut short, at a chosen rate).
//
//   PausedVideoStream stream;
//   ClientOptions o;                 // the stream's settings
//   ASSERT_TRUE(stream.start(o));    // capture()'s callbacks, reset first
//   sendto(fd, ..., &stream.videoAddress, ...);
//   stream.stop();
//
// Header-only over the stream harness (tests/core/stream/streamharness.h), which its users link.
#pragma once

#include "streamharness.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace streamtest {

// The client's video socket: the datagram socket of this process with the largest receive
// buffer (the core asks for a large one for video only); -1 when there is none.
inline int clientVideoSocket()
{
    int best = -1, bestSize = 0;
    for (int fd = 3; fd < 4096; fd++) {
        int type = 0, size = 0;
        socklen_t len = sizeof(type);
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &len) != 0 || type != SOCK_DGRAM) continue;
        len = sizeof(size);
        getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &len);
        if (size > bestSize) {
            best = fd;
            bestSize = size;
        }
    }
    return best;
}

class PausedVideoStream
{
public:
    ~PausedVideoStream() { stop(); }

    // Starts the host ("sunshine" profile, plus hostArgs) with its video paused, then the client
    // with these options and capture()'s callbacks (reset before the connection). False when the
    // host or the connection did not start or no video socket was found.
    bool start(const ClientOptions& options, const std::vector<std::string>& hostArgs = {})
    {
        CONNECTION_LISTENER_CALLBACKS cl = listenerCallbacks();
        DECODER_RENDERER_CALLBACKS dr = decoderCallbacks(options.drCapabilities);
        AUDIO_RENDERER_CALLBACKS ar = audioCallbacks(options.arCapabilities);
        return start(options, &cl, &dr, &ar, hostArgs);
    }

    // The same with the caller's callback tables; a null table lets the core fill in no-ops.
    bool start(const ClientOptions& options, CONNECTION_LISTENER_CALLBACKS* cl, DECODER_RENDERER_CALLBACKS* dr,
               AUDIO_RENDERER_CALLBACKS* ar, const std::vector<std::string>& hostArgs = {})
    {
        if (!host.start("sunshine", hostArgs)) return false;
        host.command(R"({"action":"pauseVideo","paused":true})");
        capture().reset();
        if (startClient(host, options, cl, dr, ar) != 0) return false;
        m_Connected = true;
        videoSocket = clientVideoSocket();
        socklen_t len = sizeof(videoAddress);
        return videoSocket >= 0 && getsockname(videoSocket, reinterpret_cast<sockaddr*>(&videoAddress), &len) == 0;
    }

    // Ends the connection and the host; the host's record.
    QJsonObject stop()
    {
        if (m_Connected) SkStopConnection();
        m_Connected = false;
        videoSocket = -1;
        return host.stop();
    }

    HostProcess host;
    int videoSocket = -1;
    sockaddr_in videoAddress {};

private:
    bool m_Connected = false;
};

} // namespace streamtest
