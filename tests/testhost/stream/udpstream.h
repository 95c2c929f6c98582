#pragma once

// The UDP side shared by the video and audio senders: one socket on the host's port that takes
// the client's pings and sends the stream to the address of the first ping, with the loss
// schedule applied to every datagram. The socket outlives the sessions: a datagram goes only to
// the client of the session that made it, so one a session still holds or delays when the next
// client pings is not sent (counted as "staleDatagrams").

#include "bytes.h"
#include "lossschedule.h"
#include "streamsession.h"

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace tstream {

class UdpStream
{
public:
    UdpStream(StreamSession& session, const char* name, const LossSettings& loss);
    ~UdpStream();

    bool bind(uint16_t port, std::string* error);
    uint16_t port() const { return m_Port; }
    void startPingListener(const Bytes& expectedPayload);
    void stop();

    // Blocks until the first ping of session `generation` arrived; false on stop, time-out or a
    // newer session. After true, send makes datagrams of that session.
    bool waitFirstPing(int timeoutMs, int generation);

    // Sends one datagram of the session through the loss schedule; `forceDrop` drops it as an
    // exact drop.
    void send(const Bytes& bytes, bool forceDrop, const char* label);
    // Sends one datagram to the session's client outside the stream: no loss schedule, not held.
    void sendOutside(const Bytes& bytes);
    // Sends what the reorder step still holds.
    void flushHeld();
    // The end of a stream: flushHeld, then waits until every delayed datagram has left too.
    void drain();

private:
    void pingLoop();
    void delayLoop();
    struct Outgoing
    {
        Bytes data;
        int generation = -1;
    };
    // Sends to the client of the datagram's session and counts it; false (counted as stale) when
    // a newer session's client has pinged since.
    bool rawSend(const Outgoing& d);

    StreamSession& m_Session;
    std::string m_Name;
    LossSchedule m_Loss;
    int m_Fd = -1;
    uint16_t m_Port = 0;
    Bytes m_ExpectedPing;
    std::thread m_PingThread;
    // The target and its session change together.
    std::mutex m_Lock;
    sockaddr_storage m_Target {};
    socklen_t m_TargetLen = 0;
    std::atomic<bool> m_HaveTarget { false };
    std::atomic<int> m_TargetGeneration { -1 };
    std::atomic<bool> m_StopPings { false };
    // The session send serves (the sender's thread only).
    int m_SendGeneration = -1;
    Outgoing m_Held;
    bool m_HaveHeld = false;
    // Delayed datagrams leave from their own thread when their time comes, so later ones pass them.
    std::thread m_DelayThread;
    std::mutex m_DelayLock;
    std::condition_variable m_DelayCond;
    std::deque<std::pair<std::chrono::steady_clock::time_point, Outgoing>> m_Delayed;
    int m_DelayedUnsent = 0;        // queued or being sent
    bool m_StopDelays = false;
};

} // namespace tstream
