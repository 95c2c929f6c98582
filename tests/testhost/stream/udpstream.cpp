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
    stop();
    if (m_Fd >= 0) close(m_Fd);
}

bool UdpStream::bind(uint16_t port, std::string* error)
{
    m_Fd = bindSocket(SOCK_DGRAM, m_Session.options().address, port, error);
    if (m_Fd < 0) return false;
    m_Port = boundPort(m_Fd);
    if (m_Loss.settings().delayMs > 0) m_DelayThread = std::thread([this] { delayLoop(); });
    return true;
}

void UdpStream::startPingListener(const Bytes& expectedPayload)
{
    m_ExpectedPing = expectedPayload;
    m_PingThread = std::thread([this] { pingLoop(); });
}

void UdpStream::stop()
{
    m_StopPings = true;
    if (m_PingThread.joinable()) m_PingThread.join();
    {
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
        const auto due = m_Delayed.front().first;
        if (std::chrono::steady_clock::now() < due) {
            m_DelayCond.wait_until(g, due);
            continue;
        }
        Bytes d = std::move(m_Delayed.front().second);
        m_Delayed.pop_front();
        g.unlock();
        rawSend(d);
        m_Session.record().add(QString::fromStdString(m_Name), "datagrams");
        g.lock();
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
            valid = n == 20 && std::equal(m_ExpectedPing.begin(), m_ExpectedPing.end(), buf);
            if (valid) counter = getBe32(buf + 16);
        }
        else {
            valid = n == 4 && memcmp(buf, "PING", 4) == 0;
        }
        m_Session.record().add(section, "pings");
        if (!valid) m_Session.record().add(section, "invalidPings");
        const int generation = m_Session.generation();
        if (valid && (!m_HaveTarget || m_TargetGeneration != generation)) {
            {
                std::lock_guard<std::mutex> g(m_Lock);
                m_Target = from;
                m_TargetLen = fromLen;
            }
            m_TargetGeneration = generation;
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
    return true;
}

void UdpStream::rawSend(const Bytes& d)
{
    sockaddr_storage to;
    socklen_t len;
    {
        std::lock_guard<std::mutex> g(m_Lock);
        to = m_Target;
        len = m_TargetLen;
    }
    if (sendto(m_Fd, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&to), len) < 0) {
        m_Session.record().add(QString::fromStdString(m_Name), "sendErrors");
    }
}

void UdpStream::send(const Bytes& datagram, bool forceDrop, const char* label)
{
    const QString section = QString::fromStdString(m_Name);
    StreamRecord& rec = m_Session.record();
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
        rec.add(section, "datagrams", 2);
        break;
    case LossAction::Reorder:
        if (m_HaveHeld) rawSend(m_Held), rec.add(section, "datagrams");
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
        Bytes bad = datagram;
        bad.back() ^= 0x5A;
        rawSend(bad);
        rec.add(section, "datagrams");
        break;
    }
    case LossAction::Send:
        rawSend(datagram);
        rec.add(section, "datagrams");
        break;
    }
    flushHeld();
}

void UdpStream::drain()
{
    flushHeld();
    std::unique_lock<std::mutex> g(m_DelayLock);
    m_DelayCond.wait(g, [this] { return m_DelayedUnsent == 0 || m_StopDelays; });
}

void UdpStream::flushHeld()
{
    if (!m_HaveHeld) return;
    rawSend(m_Held);
    m_Session.record().add(QString::fromStdString(m_Name), "datagrams");
    m_HaveHeld = false;
}

} // namespace tstream
