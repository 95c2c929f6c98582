/*
 * Carries one UDP stream between the host and the pinging client. pingLoop, on its own thread,
 * stores the address of a session's first valid ping together with the session generation;
 * waitFirstPing waits for it and sets the generation that send puts on its datagrams. send asks
 * the loss schedule what happens to each datagram, and what does go out passes through rawSend,
 * which compares generations again. Call bind before startPingListener, since the ping thread
 * reads the socket. Held datagrams have no lock, so send, flushHeld and drain belong on one
 * thread.
 */
#include "udpstream.h"

#include "netutil.h"

#include <QJsonObject>

#include <chrono>
#include <sys/socket.h>
#include <unistd.h>

namespace tstream {

UdpStream::UdpStream(StreamSession& session, const char* name, const LossSettings& loss)
    : m_Session(session), m_Name(name), m_Loss(loss)
{
}

UdpStream::~UdpStream()
{
    // Both threads use the descriptor, so they must have ended before it is closed.
    stop();
    if (m_Fd >= 0) close(m_Fd);
}

bool UdpStream::bind(uint16_t port, std::string* error)
{
    m_Fd = bindSocket(SOCK_DGRAM, m_Session.options().address, port, error);
    if (m_Fd < 0) return false;
    m_Port = boundPort(m_Fd);
    // Only this thread empties the delay queue; without a configured delay it is not started.
    if (m_Loss.settings().delayMs > 0) m_DelayThread = std::thread([this] { delayLoop(); });
    return true;
}

void UdpStream::startPingListener(const Bytes& expectedPayload)
{
    // Set before the thread starts, because pingLoop reads it without a lock.
    m_ExpectedPing = expectedPayload;
    m_PingThread = std::thread([this] { pingLoop(); });
}

void UdpStream::stop()
{
    m_StopPings = true;
    if (m_PingThread.joinable()) m_PingThread.join();
    {
        // The flag changes under the lock so that delayLoop cannot test it, miss the notify and
        // then sleep on. Datagrams still queued at this point stay unsent.
        std::lock_guard<std::mutex> g(m_DelayLock);
        m_StopDelays = true;
    }
    m_DelayCond.notify_all();
    if (m_DelayThread.joinable()) m_DelayThread.join();
}

void UdpStream::delayLoop()
{
    std::unique_lock<std::mutex> g(m_DelayLock);
    while (!m_StopDelays) {
        if (m_Delayed.empty()) {
            m_DelayCond.wait(g);
            continue;
        }
        // The wait is the same for each entry, so the front is the earliest due. Both waits return
        // to the loop head, where stop and the queue are looked at again.
        const auto due = m_Delayed.front().first;
        if (std::chrono::steady_clock::now() < due) {
            m_DelayCond.wait_until(g, due);
            continue;
        }
        Outgoing d = std::move(m_Delayed.front().second);
        m_Delayed.pop_front();
        // Unlocked while sending, so that send can queue more in the meantime.
        g.unlock();
        rawSend(d);
        g.lock();
        // Counted down after the send, not at the pop; otherwise drain could return while the last
        // datagram is still on its way out.
        m_DelayedUnsent--;
        m_DelayCond.notify_all();
    }
}

void UdpStream::pingLoop()
{
    const QString section = QString::fromStdString(m_Name);
    uint8_t buf[2048];
    while (!m_StopPings && !m_Session.stopping) {
        if (waitReadable(m_Fd, 100) <= 0) continue;
        sockaddr_storage from;
        socklen_t fromLen = sizeof(from);
        const ssize_t n = recvfrom(m_Fd, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n < 0) continue;
        // With a negotiated payload a ping is the payload and a big-endian counter, else "PING".
        bool valid;
        uint32_t counter = 0;
        if (!m_ExpectedPing.empty()) {
            // 16 payload bytes and the counter at offset 16 make 20.
            valid = n == 20 && std::equal(m_ExpectedPing.begin(), m_ExpectedPing.end(), buf);
            if (valid) counter = getBe32(buf + 16);
        }
        else {
            valid = n == 4 && memcmp(buf, "PING", 4) == 0;
        }
        m_Session.record().add(section, "pings");
        if (!valid) m_Session.record().add(section, "invalidPings");
        // Read once, so the test and the stored value agree. Later pings of the same generation do
        // not move the target.
        const int generation = m_Session.generation();
        if (valid && (!m_HaveTarget || m_TargetGeneration != generation)) {
            {
                std::lock_guard<std::mutex> g(m_Lock);
                m_Target = from;
                m_TargetLen = fromLen;
                m_TargetGeneration = generation;
            }
            m_HaveTarget = true;
            QJsonObject e;
            e["address"] = QString::fromStdString(addressText(from));
            e["port"] = addressPort(from);
            e["length"] = qint64(n);
            e["counter"] = qint64(counter);
            m_Session.record().set(section, "firstPing", e);
        }
        if (valid) m_Session.record().set(section, "lastPingCounter", qint64(counter));
    }
}

bool UdpStream::waitFirstPing(int timeoutMs, int generation)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_HaveTarget || m_TargetGeneration != generation) {
        if (m_Session.stopping || m_Session.generation() != generation || std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Set on success only; after a failure send keeps the earlier generation.
    m_SendGeneration = generation;
    return true;
}

bool UdpStream::rawSend(const Outgoing& d)
{
    const QString section = QString::fromStdString(m_Name);
    sockaddr_storage to;
    socklen_t len;
    bool current;
    {
        // Address and generation are copied together under the lock, and sendto runs outside it so
        // that it does not hold up pingLoop. A datagram of generation 3 sent after the client of
        // generation 4 has pinged is stale.
        std::lock_guard<std::mutex> g(m_Lock);
        current = m_TargetGeneration == d.generation;
        to = m_Target;
        len = m_TargetLen;
    }
    if (!current) {
        m_Session.record().add(section, "staleDatagrams");
        return false;
    }
    if (sendto(m_Fd, d.data.data(), d.data.size(), 0, reinterpret_cast<sockaddr*>(&to), len) < 0) {
        m_Session.record().add(section, "sendErrors");
    }
    m_Session.record().add(section, "datagrams");
    return true;
}

void UdpStream::send(const Bytes& bytes, bool forceDrop, const char* label)
{
    const QString section = QString::fromStdString(m_Name);
    StreamRecord& rec = m_Session.record();
    const Outgoing datagram { bytes, m_SendGeneration };
    // A forced drop does not call next(), so it uses up no step of the schedule.
    const LossAction action = forceDrop ? LossAction::Drop : m_Loss.next();
    if (action != LossAction::Send) {
        QJsonObject e;
        e["what"] = label;
        e["action"] = action == LossAction::Drop        ? "drop"
                      : action == LossAction::Duplicate ? "duplicate"
                      : action == LossAction::Reorder   ? "reorder"
                      : action == LossAction::Corrupt   ? "corrupt"
                                                        : "delay";
        e["exact"] = forceDrop;
        rec.append(section, "schedule", e);
    }
    switch (action) {
    case LossAction::Drop:
        rec.add(section, "dropped");
        return;
    case LossAction::Duplicate:
        rawSend(datagram);
        rawSend(datagram);
        break;
    case LossAction::Reorder:
        // With A reordered and B sent normally, B leaves first and flushHeld then sends A. If B is
        // reordered too, A leaves now and B waits for the next datagram. A drop returns early and
        // leaves the held one waiting.
        if (m_HaveHeld) rawSend(m_Held);
        m_Held = datagram;
        m_HaveHeld = true;
        return;
    case LossAction::Delay: {
        // Every delayed datagram waits the same time, so they keep their order among themselves.
        std::lock_guard<std::mutex> g(m_DelayLock);
        m_Delayed.emplace_back(std::chrono::steady_clock::now() + std::chrono::milliseconds(m_Loss.settings().delayMs),
                               datagram);
        m_DelayedUnsent++;
        m_DelayCond.notify_all();
        break;
    }
    case LossAction::Corrupt: {
        Outgoing bad = datagram;
        // The mask is not zero, so the last byte is sure to change, for example 0x00 to 0x5A. The
        // datagram must hold at least one byte.
        bad.data.back() ^= 0x5A;
        rawSend(bad);
        break;
    }
    case LossAction::Send:
        rawSend(datagram);
        break;
    }
    flushHeld();
}

void UdpStream::sendOutside(const Bytes& bytes)
{
    // Takes the target's own generation, so it is stale only if a newer client pings before
    // rawSend compares.
    rawSend(Outgoing { bytes, m_TargetGeneration });
}

void UdpStream::drain()
{
    flushHeld();
    std::unique_lock<std::mutex> g(m_DelayLock);
    // m_StopDelays ends the wait as well, since the delay thread then leaves its queue unsent.
    m_DelayCond.wait(g, [this] { return m_DelayedUnsent == 0 || m_StopDelays; });
}

void UdpStream::flushHeld()
{
    if (!m_HaveHeld) return;
    rawSend(m_Held);
    m_HaveHeld = false;
}

} // namespace tstream
