#pragma once

// Sends live video after PLAY to the address of the first video ping: encodes, packetizes with
// FEC, seals with AES-GCM when the client negotiated video encryption, and reacts to key-frame
// and reference-frame-invalidation requests.

#include "streamsession.h"
#include "udpstream.h"

#include <atomic>
#include <thread>

namespace tstream {

class VideoSender
{
public:
    explicit VideoSender(StreamSession& session);
    ~VideoSender();

    bool bind(std::string* error);
    void start();
    void stop();

    void requestIdr()
    {
        if (!m_IgnoreRepairs) m_IdrRequested = true;
    }
    void requestRfi(uint64_t first, uint64_t last);
    void pause(bool paused) { m_Paused = paused; }
    // While paused, lets this many more frames go.
    void step(int frames) { m_Steps += frames; }
    // After the next frame, one extra well-formed one-datagram frame numbered this far ahead of
    // it, with the stream's next sequence number plus sequenceAhead and its next packet index (a
    // stray the client must not follow).
    void sendStray(int64_t ahead, uint16_t sequenceAhead = 0)
    {
        m_StraySequenceAhead = sequenceAhead;
        m_StrayAhead = ahead;
    }
    // After the next frame, a run of `count` one-datagram P-frames from another source at the
    // host's address: frame numbers in a row from `ahead` frames past it (behind when negative),
    // sequence numbers in a row from the stream's next one plus sequenceAhead, packet indexes in
    // a row from its next one plus packetIndexAhead. The stream numbers on as if they had not been
    // sent. Sent in the clear whatever the stream negotiated.
    void sendForged(int64_t ahead, int count, uint16_t sequenceAhead, uint32_t packetIndexAhead)
    {
        m_ForgedAhead = ahead;
        m_ForgedSequenceAhead = sequenceAhead;
        m_ForgedPacketIndexAhead = packetIndexAhead;
        m_ForgedCount = count;
    }
    // One datagram of this many bytes that is no video (a fixed pattern), to the client's video
    // port from the host's, at once.
    void sendJunk(size_t bytes);
    // Key-frame requests and invalidations from the client go unanswered while set.
    void ignoreRepairs(bool ignore) { m_IgnoreRepairs = ignore; }
    // A key frame next, whatever ignoreRepairs says.
    void forceIdr() { m_IdrRequested = true; }

private:
    void run();
    void streamOnce(int generation);
    bool sealDatagram(const Bytes& plain, uint32_t frame, Bytes* out);

    StreamSession& m_Session;
    UdpStream m_Udp;
    std::thread m_Thread;
    std::atomic<bool> m_IdrRequested { false };
    std::atomic<bool> m_RfiRequested { false };
    std::atomic<bool> m_Paused { false };
    std::atomic<int> m_Steps { 0 };
    std::atomic<int64_t> m_StrayAhead { 0 };
    std::atomic<uint16_t> m_StraySequenceAhead { 0 };
    std::atomic<int> m_ForgedCount { 0 };
    std::atomic<int64_t> m_ForgedAhead { 0 };
    std::atomic<uint16_t> m_ForgedSequenceAhead { 0 };
    std::atomic<uint32_t> m_ForgedPacketIndexAhead { 0 };
    std::atomic<bool> m_IgnoreRepairs { false };
    uint64_t m_SealCounter = 0;
};

} // namespace tstream
