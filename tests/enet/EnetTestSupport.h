// Shared fixtures of the transport tests: payload patterns, a child test peer on a pipe, a
// dropping/delaying UDP proxy on loopback and host-servicing helpers.
#pragma once

#include "deadline.h"

#include <enet/enet.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace enettest {

// Each byte is the sum cut to 8 bits. The i * 7 part repeats after 256 bytes, so i >> 8 shifts
// each further block and a swapped or repeated block shows up in a comparison: with seed 1, byte 0
// is 131 and byte 256 is 132.
inline std::vector<uint8_t> pattern(size_t size, unsigned seed)
{
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i) {
        data[i] = (uint8_t)(seed * 131u + i * 7u + (i >> 8));
    }
    return data;
}

// Reads the steady clock, so a change of the wall clock can't stretch or cut short a deadline. The
// values are good for differences and comparisons, not as dates.
inline uint64_t nowMs()
{
    return (uint64_t)std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline ENetAddress makeAddress(const char* ip, uint16_t port)
{
    ENetAddress address;
    memset(&address, 0, sizeof(address));
    // A colon occurs in IPv6 text but not in dotted IPv4 text, so it is enough to choose the
    // family.
    if (strchr(ip, ':') != nullptr) {
        sockaddr_in6 sin6{};
        sin6.sin6_family = AF_INET6;
        inet_pton(AF_INET6, ip, &sin6.sin6_addr);
        sin6.sin6_port = htons(port);
        enet_address_set_address(&address, (sockaddr*)&sin6, sizeof(sin6));
    } else {
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        inet_pton(AF_INET, ip, &sin.sin_addr);
        sin.sin_port = htons(port);
        enet_address_set_address(&address, (sockaddr*)&sin, sizeof(sin));
    }
    return address;
}

inline uint16_t portOf(const ENetAddress& address)
{
    if (address.address.ss_family == AF_INET6) {
        return ntohs(((const sockaddr_in6*)&address.address)->sin6_port);
    }
    // A family other than AF_INET6 is read as IPv4 here, unlike ipOf(), which returns an empty
    // string for a family it doesn't know.
    return ntohs(((const sockaddr_in*)&address.address)->sin_port);
}

inline std::string ipOf(const ENetAddress& address)
{
    char text[INET6_ADDRSTRLEN] = {0};
    if (address.address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &((const sockaddr_in6*)&address.address)->sin6_addr, text, sizeof(text));
    } else if (address.address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &((const sockaddr_in*)&address.address)->sin_addr, text, sizeof(text));
    }
    return text;
}

inline void sendPacket(ENetPeer* peer, uint8_t channel, const std::vector<uint8_t>& data, uint32_t flags)
{
    ENetPacket* packet = enet_packet_create(data.data(), data.size(), flags);
    // A successful send hands the packet to ENet, which frees it later. On a negative result it
    // still belongs to the caller and has to be destroyed here, or it would leak.
    if (enet_peer_send(peer, channel, packet) < 0) {
        enet_packet_destroy(packet);
    }
}

inline void sendText(ENetPeer* peer, const std::string& text)
{
    sendPacket(peer, 0, std::vector<uint8_t>(text.begin(), text.end()), ENET_PACKET_FLAG_RELIABLE);
}

// One received packet, copied out of the transport.
struct Received {
    // Points into the receiving host's peer array, so it is valid only as long as that host
    // exists.
    ENetPeer* peer;
    uint8_t channel;
    uint32_t flags;
    std::vector<uint8_t> data;
};

// Services every host in turn, collecting events, until done() or the time-out.
struct EventLog {
    std::vector<ENetEvent> connects;
    std::vector<ENetEvent> disconnects;
    std::vector<Received> received;
};

inline bool serviceUntil(const std::vector<std::pair<ENetHost*, EventLog*>>& hosts, const std::function<bool()>& done,
                         int timeoutMs)
{
    uint64_t deadline = nowMs() + (uint64_t)timeoutMs;
    // The condition is tested before the clock, so a condition that already holds returns true
    // without servicing a host, even with a time-out of 0.
    while (!done()) {
        if (nowMs() > deadline) {
            return false;
        }
        for (auto& [host, log] : hosts) {
            ENetEvent event;
            // Waits up to 1 ms for an event, then drains this host before moving to the next one.
            // Both 0 (nothing) and a negative result (error) end the drain. done() and the
            // deadline are not looked at until each host has had its turn.
            while (enet_host_service(host, &event, 1) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    log->connects.push_back(event);
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    log->disconnects.push_back(event);
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    // The payload is copied before the packet is destroyed, because ENet leaves a
                    // received packet to the application to free.
                    log->received.push_back({event.peer, event.channelID, event.packet->flags,
                                             std::vector<uint8_t>(event.packet->data,
                                                                  event.packet->data + event.packet->dataLength)});
                    enet_packet_destroy(event.packet);
                }
            }
        }
    }
    return true;
}

// A server and a client host, destroyed with the pair, and the peers of their connection.
struct Pair {
    ENetHost* server = nullptr;
    ENetHost* client = nullptr;
    // Both peer pointers refer to memory owned by the two hosts, so they are not freed separately
    // and dangle once the Pair is gone.
    ENetPeer* clientPeer = nullptr;
    ENetPeer* serverPeer = nullptr;
    EventLog serverLog;
    EventLog clientLog;
    ~Pair()
    {
        enet_host_destroy(client);
        enet_host_destroy(server);
    }
    // The result points at the logs inside this Pair, so it must not outlive it.
    std::vector<std::pair<ENetHost*, EventLog*>> both() { return {{server, &serverLog}, {client, &clientLog}}; }
    // Needs server and client to be set first. Both ends are serviced in the same loop because the
    // handshake needs replies from each side.
    bool connect(const ENetAddress& to, uint32_t data, size_t channels = 48)
    {
        clientPeer = enet_host_connect(client, &to, channels, data);
        if (clientPeer == nullptr) {
            return false;
        }
        bool ok = serviceUntil(both(), [&] { return !serverLog.connects.empty() && !clientLog.connects.empty(); }, TestDeadline::ms());
        if (ok) {
            // The server learns of its peer only through the connect event. The first entry is
            // taken, so this fits the first connection logged by the Pair.
            serverPeer = serverLog.connects[0].peer;
        }
        return ok;
    }
};

// A child process whose stdout lines are read without blocking.
class ChildPeer {
public:
    // args[0] must be the path of the program, since execv() does not search PATH, and it also
    // becomes the child's argv[0].
    explicit ChildPeer(const std::vector<std::string>& args)
    {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            // Descriptor 1 now refers to the pipe, so both original descriptors can be closed
            // without losing the child's output.
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            for (const auto& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            // execv() finds the end of the argument list by this null pointer.
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if execv() failed. _exit() skips the exit handlers and stdio buffers
            // copied from the parent, which would otherwise run or be flushed twice.
            _exit(127);
        }
        // While the parent held a write end, the pipe would not report end of file after the
        // child's exit.
        close(fds[1]);
        m_fd = fds[0];
        // Makes read() fail at once on an empty pipe, which is what ends the loop in takeLine().
        fcntl(m_fd, F_SETFL, O_NONBLOCK);
    }
    ~ChildPeer()
    {
        // Guards against the -1 of a failed pipe() or fork(): kill() with -1 would signal all
        // processes the user may signal. SIGKILL can't be caught, so the waitpid() that reaps the
        // child follows it directly.
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    // A copy would kill the same process and close the same descriptor a second time.
    ChildPeer(const ChildPeer&) = delete;
    ChildPeer& operator=(const ChildPeer&) = delete;

    // Takes the next complete line if one has arrived.
    bool takeLine(std::string* line)
    {
        char buffer[4096];
        ssize_t n;
        // Empties the pipe first, then hands out one line per call. With "a\nb\nc" arrived, the
        // calls give "a", then "b", then false, and "c" stays in m_pending until its newline
        // comes.
        while ((n = read(m_fd, buffer, sizeof(buffer))) > 0) {
            m_pending.append(buffer, (size_t)n);
        }
        size_t eol = m_pending.find('\n');
        if (eol == std::string::npos) {
            return false;
        }
        *line = m_pending.substr(0, eol);
        m_pending.erase(0, eol + 1);
        m_lines.push_back(*line);
        return true;
    }
    // Waits for a line starting with prefix while pump() runs; returns it or "".
    std::string waitFor(const std::string& prefix, int timeoutMs, const std::function<void()>& pump)
    {
        uint64_t deadline = nowMs() + (uint64_t)timeoutMs;
        std::string line;
        while (nowMs() < deadline) {
            while (takeLine(&line)) {
                // With a start position of 0, rfind() can match only at the beginning of the line.
                // Lines that don't match are consumed, but remain available through lines().
                if (line.rfind(prefix, 0) == 0) {
                    return line;
                }
            }
            // The deadline is checked between calls of pump(), so a pump that blocks for long
            // delays the time-out.
            if (pump) {
                pump();
            } else {
                usleep(2000);
            }
        }
        return "";
    }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    pid_t m_pid = -1;
    int m_fd = -1;
    std::string m_pending;
    std::vector<std::string> m_lines;
};

// A UDP relay between one client and a server on loopback, with per-datagram decisions and an
// optional fixed delay. It records every datagram it sees with its arrival time and IPv4 TOS.
class UdpProxy {
public:
    enum Direction { FromClient, FromServer };
    struct Record {
        Direction direction;
        uint64_t timeMs;
        // Stays -1 when no TOS control message came along, as for datagrams from the server, whose
        // socket doesn't ask for it.
        int tos;
        std::vector<uint8_t> data;
        // Holds the decision, not the delivery: a delayed datagram is already marked true while it
        // waits.
        bool forwarded;
    };
    using Decide = std::function<bool(Direction, const std::vector<uint8_t>&, size_t index)>;

    UdpProxy(uint16_t serverPort, Decide decide, int delayMs = 0) : m_decide(std::move(decide)), m_delayMs(delayMs)
    {
        m_front = socket(AF_INET, SOCK_DGRAM, 0);
        m_back = socket(AF_INET, SOCK_DGRAM, 0);
        int on = 1;
        setsockopt(m_front, IPPROTO_IP, IP_RECVTOS, &on, sizeof(on));
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_front, (sockaddr*)&local, sizeof(local));
        // Both binds use port 0, so the kernel picks a free port for each socket. This has to come
        // before getsockname(), which overwrites local with the front socket's actual port.
        bind(m_back, (sockaddr*)&local, sizeof(local));
        socklen_t len = sizeof(local);
        getsockname(m_front, (sockaddr*)&local, &len);
        m_port = ntohs(local.sin_port);
        m_server.sin_family = AF_INET;
        m_server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_server.sin_port = htons(serverPort);
        // Started last, because run() uses the sockets and the server address at once.
        m_thread = std::thread([this] { run(); });
    }
    ~UdpProxy()
    {
        m_stop = true;
        // The thread must have ended before the sockets are closed and the members it uses are
        // destroyed. Datagrams still waiting in m_pending are discarded.
        m_thread.join();
        close(m_front);
        close(m_back);
    }
    uint16_t port() const { return m_port; }
    std::vector<Record> records()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_records;
    }
    void setDecide(Decide decide)
    {
        // Waits for a decision in progress; the new function applies from the next datagram on.
        // The index goes on counting and does not restart at 0.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_decide = std::move(decide);
    }
    // Affects only datagrams received from now on, since queued ones keep their due time. Going
    // from 100 ms to 0 therefore lets new datagrams overtake queued ones.
    void setDelay(int delayMs) { m_delayMs = delayMs; }

private:
    struct Pending {
        uint64_t due;
        Direction direction;
        std::vector<uint8_t> data;
    };

    // Client datagrams leave through m_back, so the server sees that socket as its client and
    // answers to it. Replies leave through m_front, the address the client knows.
    void deliver(const Pending& p)
    {
        if (p.direction == FromClient) {
            sendto(m_back, p.data.data(), p.data.size(), 0, (sockaddr*)&m_server, sizeof(m_server));
        } else if (m_haveClient) {
            sendto(m_front, p.data.data(), p.data.size(), 0, (sockaddr*)&m_client, sizeof(m_client));
        }
    }

    void receive(int fd, Direction direction)
    {
        uint8_t buffer[8192];
        char control[256];
        sockaddr_in from{};
        iovec iov{buffer, sizeof(buffer)};
        msghdr msg{};
        msg.msg_name = &from;
        msg.msg_namelen = sizeof(from);
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof(control);
        // Takes one datagram without blocking, so a readiness report that proves false can't stall
        // the relay. Further datagrams wait for the next round of run().
        ssize_t n = recvmsg(fd, &msg, MSG_DONTWAIT);
        // A result of 0 is an empty datagram and is relayed like the others.
        if (n < 0) {
            return;
        }
        int tos = -1;
        for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TOS) {
                tos = *(uint8_t*)CMSG_DATA(c);
            }
        }
        if (direction == FromClient) {
            // The latest sender becomes the client, so replies follow a client that changes its
            // port.
            m_client = from;
            m_haveClient = true;
        }
        std::vector<uint8_t> data(buffer, buffer + n);
        bool forward;
        {
            // Index, decision and record are made under one lock, so the records of a direction
            // stand in the order of their indexes. Dropped datagrams are recorded as well.
            std::lock_guard<std::mutex> lock(m_mutex);
            size_t index = m_counts[direction]++;
            forward = m_decide ? m_decide(direction, data, index) : true;
            m_records.push_back({direction, nowMs(), tos, data, forward});
        }
        if (forward) {
            m_pending.push_back({nowMs() + (uint64_t)m_delayMs.load(), direction, std::move(data)});
        }
    }

    void run()
    {
        while (!m_stop) {
            pollfd fds[2] = {{m_front, POLLIN, 0}, {m_back, POLLIN, 0}};
            // The 1 ms limit bounds how long a due datagram or a stop request goes unnoticed when
            // no traffic arrives.
            poll(fds, 2, 1);
            if (fds[0].revents & POLLIN) {
                receive(m_front, FromClient);
            }
            if (fds[1].revents & POLLIN) {
                receive(m_back, FromServer);
            }
            uint64_t now = nowMs();
            for (size_t i = 0; i < m_pending.size();) {
                if (m_pending[i].due <= now) {
                    deliver(m_pending[i]);
                    // The next entry slides into position i, so i is not advanced. Entries that
                    // fall due in the same round go out in order of arrival.
                    m_pending.erase(m_pending.begin() + (long)i);
                } else {
                    ++i;
                }
            }
        }
    }

    int m_front = -1;
    int m_back = -1;
    uint16_t m_port = 0;
    sockaddr_in m_server{};
    // Used by the relay thread alone, as are m_haveClient and m_pending, so they need no lock.
    // m_decide, m_records and m_counts are guarded by m_mutex.
    sockaddr_in m_client{};
    bool m_haveClient = false;
    Decide m_decide;
    // Atomic because setDelay() may write it while the relay thread reads it.
    std::atomic<int> m_delayMs;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Record> m_records;
    std::map<int, size_t> m_counts;
    std::vector<Pending> m_pending;
};

// The sender's clock (low 16 bits) stamped into a datagram header, or -1 when absent.
inline int sentTimeOf(const std::vector<uint8_t>& datagram)
{
    // 0x80 in the first byte is the sent-time flag, the top bit of the big-endian 16-bit field
    // that opens the header.
    if (datagram.size() < 4 || !(datagram[0] & 0x80)) {
        return -1;
    }
    // Bytes 80 01 12 34 give 0x1234, or 4660. The result lies between 0 and 65535, so it can't be
    // confused with -1.
    return (datagram[2] << 8) | datagram[3];
}

// Command numbers carried by one datagram (no checksum, no compression).
inline std::vector<ENetProtocol> commandsOf(const std::vector<uint8_t>& datagram)
{
    std::vector<ENetProtocol> commands;
    if (datagram.size() < 2) {
        return commands;
    }
    uint16_t peerID = (uint16_t)((datagram[0] << 8) | datagram[1]);
    size_t offset = (peerID & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
    // Size in bytes of the fixed part of a command, indexed by its number. The table needs an
    // entry for each number below ENET_PROTOCOL_COMMAND_COUNT.
    static const size_t sizes[] = {0, 8, 48, 44, 8, 4, 6, 8, 24, 8, 12, 16, 24};
    while (offset + 4 <= datagram.size()) {
        uint8_t number = datagram[offset] & ENET_PROTOCOL_COMMAND_MASK;
        // The number is checked before it indexes sizes. An unknown or truncated command ends the
        // walk, and the commands found before it are still returned.
        if (number == 0 || number >= ENET_PROTOCOL_COMMAND_COUNT || offset + sizes[number] > datagram.size()) {
            break;
        }
        ENetProtocol command;
        // Most commands are shorter than the ENetProtocol union, so the rest is zeroed. The copied
        // fields stay in network byte order and callers must convert them.
        memset(&command, 0, sizeof(command));
        memcpy(&command, &datagram[offset], sizes[number]);
        commands.push_back(command);
        offset += sizes[number];
        size_t payload = 0;
        switch (number) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
            payload = ntohs(command.sendReliable.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
            payload = ntohs(command.sendUnreliable.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            payload = ntohs(command.sendUnsequenced.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        // Both kinds of fragment share one layout, so sendFragment serves for either.
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
            payload = ntohs(command.sendFragment.dataLength);
            break;
        default:
            break;
        }
        // Steps over the data that follows the command. With a 4-byte header and a reliable send
        // of 10 bytes, the command is at 4, its data at 10 and the next command at 20. A length
        // running past the end stops the loop, with that command already listed.
        offset += payload;
    }
    return commands;
}

} // namespace enettest
