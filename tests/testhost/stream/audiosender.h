#pragma once

// Sends Opus audio after PLAY to the address of the first audio ping, one packet per packet
// duration in real time, with two RS(4,2) FEC packets after every block of four and AES-CBC when
// the client negotiated audio encryption.

#include "streamsession.h"
#include "udpstream.h"

#include <thread>

namespace tstream {

// The Opus layout the host announces for a channel count (normal or high quality).
struct OpusLayout
{
    int channels, streams, coupled;
    uint8_t mapping[8];
    int bitrate;
};
OpusLayout opusLayoutFor(int channels, bool highQuality);

class AudioSender
{
public:
    explicit AudioSender(StreamSession& session);
    ~AudioSender();

    bool bind(std::string* error);
    void start();
    void stop();

private:
    void run();
    void streamOnce(int generation);

    StreamSession& m_Session;
    UdpStream m_Udp;
    std::thread m_Thread;
};

} // namespace tstream
