// The transport where it meets misbehaving peers and a hostile system: a peer reset while it
// waits for dispatch, a flood of oversized datagrams, an allocation failing inside a fragmented
// send, a signal during a TCP connect and the clock's first call from many threads at once.
#include "deadline.h"
#include "EnetTestSupport.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <cerrno>
#include <cstdlib>

using namespace enettest;

namespace {

// A client connected to a one-peer server on IPv4 loopback, four channels each.
bool connectLoopback(Pair& pair)
{
    if (pair.server == nullptr) {
        ENetAddress bind = makeAddress("127.0.0.1", 0);
        pair.server = enet_host_create(AF_INET, &bind, 1, 4, 0, 0);
        pair.client = enet_host_create(AF_INET, nullptr, 1, 4, 0, 0);
    }
    pair.serverLog = {};
    pair.clientLog = {};
    return pair.connect(makeAddress("127.0.0.1", portOf(pair.server->address)), 0, 4);
}

bool inList(ENetList* list, ENetListNode* node)
{
    for (ENetListIterator it = enet_list_begin(list); it != enet_list_end(list); it = enet_list_next(it)) {
        if (it == node) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(EnetRobustness, PeerResetWhileQueuedForDispatchLeavesTheQueue)
{
    // Three packets in one datagram: the first event leaves the peer queued with two more. A
    // reset then must unlink it, or the reused slot is linked twice and the queue loops.
    Pair pair;
    ASSERT_TRUE(connectLoopback(pair));
    for (unsigned i = 0; i < 3; ++i) {
        sendPacket(pair.clientPeer, 0, pattern(20, i), ENET_PACKET_FLAG_RELIABLE);
    }
    enet_host_flush(pair.client);
    ENetEvent event;
    uint64_t deadline = nowMs() + TestDeadline::ms();
    int got = 0;
    while (got == 0 && nowMs() < deadline) {
        got = enet_host_service(pair.server, &event, 10);
    }
    ASSERT_EQ(got, 1);
    ASSERT_EQ(event.type, ENET_EVENT_TYPE_RECEIVE);
    enet_packet_destroy(event.packet);
    ASSERT_TRUE(pair.serverPeer->flags & ENET_PEER_FLAG_NEEDS_DISPATCH);
    ASSERT_TRUE(inList(&pair.server->dispatchQueue, &pair.serverPeer->dispatchList));

    enet_peer_reset(pair.serverPeer);
    EXPECT_FALSE(pair.serverPeer->flags & ENET_PEER_FLAG_NEEDS_DISPATCH);
    EXPECT_TRUE(enet_list_empty(&pair.server->dispatchQueue));

    // The slot serves the next connection normally.
    enet_peer_reset(pair.clientPeer);
    ASSERT_TRUE(connectLoopback(pair));
    sendPacket(pair.clientPeer, 1, pattern(50, 9), ENET_PACKET_FLAG_RELIABLE);
    ASSERT_TRUE(serviceUntil(pair.both(), [&] { return !pair.serverLog.received.empty(); }, TestDeadline::ms()));
    EXPECT_EQ(pair.serverLog.received[0].data, pattern(50, 9));
}

TEST(EnetRobustness, OversizedDatagramFloodIsDroppedAFewPerCall)
{
    // Forty datagrams too large for the buffer, then one that fits: each call drops only a few,
    // so a flood cannot keep one call (and the control lock its caller holds) busy for ever;
    // the datagram that fits still arrives, intact.
    ENetSocket receiver = enet_socket_create(AF_INET, ENET_SOCKET_TYPE_DATAGRAM);
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    ASSERT_EQ(enet_socket_bind(receiver, &bind), 0);
    ENetAddress bound;
    ASSERT_EQ(enet_socket_get_address(receiver, &bound), 0);
    int sender = socket(AF_INET, SOCK_DGRAM, 0);
    const std::vector<uint8_t> oversized = pattern(100, 1);
    const std::vector<uint8_t> fits = pattern(10, 2);
    const int floodCount = 40;
    for (int i = 0; i < floodCount; ++i) {
        ASSERT_EQ(sendto(sender, oversized.data(), oversized.size(), 0, (sockaddr*)&bound.address, bound.addressLength),
                  (ssize_t)oversized.size());
    }
    ASSERT_EQ(sendto(sender, fits.data(), fits.size(), 0, (sockaddr*)&bound.address, bound.addressLength),
              (ssize_t)fits.size());

    uint8_t buffer[16];
    ENetBuffer enetBuffer = {buffer, sizeof(buffer)};
    ENetAddress from;
    int calls = 0;
    int length = 0;
    uint64_t deadline = nowMs() + TestDeadline::ms();
    while (length == 0 && nowMs() < deadline) {
        length = enet_socket_receive(receiver, &from, nullptr, &enetBuffer, 1);
        ++calls;
    }
    ASSERT_EQ(length, (int)fits.size());
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + length), fits);
    EXPECT_GE(calls, 3) << "one call went through the whole flood";
    close(sender);
    enet_socket_destroy(receiver);
}

namespace {

// An allocator that fails one chosen allocation and counts the rest.
std::atomic<int> s_allocationsUntilFailure{-1};

void* failingMalloc(size_t size)
{
    if (s_allocationsUntilFailure.load() >= 0 && s_allocationsUntilFailure.fetch_sub(1) == 0) {
        return nullptr;
    }
    return malloc(size);
}

void ignoreNoMemory() {}

struct FailingAllocator {
    explicit FailingAllocator(int succeedFirst)
    {
        s_allocationsUntilFailure = succeedFirst;
        ENetCallbacks callbacks = {failingMalloc, free, ignoreNoMemory};
        enet_initialize_with_callbacks(ENET_VERSION, &callbacks);
    }
    ~FailingAllocator()
    {
        s_allocationsUntilFailure = -1;
        ENetCallbacks callbacks = {malloc, free, abort};
        enet_initialize_with_callbacks(ENET_VERSION, &callbacks);
    }
};

} // namespace

TEST(EnetRobustness, FragmentAllocationFailingPartWayQueuesNothing)
{
    // A packet of ten fragments whose fourth command cannot be allocated: the send fails as a
    // whole, nothing stays queued that points at the packet the caller destroys, and no sequence
    // number is spent, so the next packet is delivered alone and intact.
    Pair pair;
    ASSERT_TRUE(connectLoopback(pair));
    serviceUntil(pair.both(), [&] { return enet_list_empty(&pair.clientPeer->sentReliableCommands); }, TestDeadline::ms());
    const enet_uint16 sequenceBefore = pair.clientPeer->channels[2].outgoingReliableSequenceNumber;
    const std::vector<uint8_t> big = pattern(8000, 4);
    ENetPacket* packet = enet_packet_create(big.data(), big.size(), ENET_PACKET_FLAG_RELIABLE);
    int result;
    {
        FailingAllocator failing(3);
        result = enet_peer_send(pair.clientPeer, 2, packet);
    }
    ASSERT_EQ(result, -1);
    EXPECT_EQ(packet->referenceCount, 0u);
    EXPECT_TRUE(enet_list_empty(&pair.clientPeer->outgoingReliableCommands));
    EXPECT_EQ(pair.clientPeer->channels[2].outgoingReliableSequenceNumber, sequenceBefore);
    enet_packet_destroy(packet);

    const std::vector<uint8_t> next = pattern(3000, 5);
    sendPacket(pair.clientPeer, 2, next, ENET_PACKET_FLAG_RELIABLE);
    ASSERT_TRUE(serviceUntil(pair.both(), [&] { return !pair.serverLog.received.empty(); }, TestDeadline::ms()));
    // Whatever else is in flight has arrived by the time the sender has nothing unacknowledged.
    ASSERT_TRUE(serviceUntil(pair.both(), [&] {
        return enet_list_empty(&pair.clientPeer->sentReliableCommands) &&
               enet_list_empty(&pair.clientPeer->outgoingReliableCommands);
    }, 10000));
    ASSERT_EQ(pair.serverLog.received.size(), 1u);
    EXPECT_EQ(pair.serverLog.received[0].channel, 2);
    EXPECT_EQ(pair.serverLog.received[0].data, next);
}

namespace {

void onTestSignal(int) {}

} // namespace

TEST(EnetRobustness, ConnectInterruptedBySignalsStillConnects)
{
    // A listener whose accept queue is full drops the SYN, so the blocking connect waits for its
    // retransmission while signals keep arriving; once room is made it must still connect.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, (sockaddr*)&address, sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    socklen_t length = sizeof(address);
    getsockname(listener, (sockaddr*)&address, &length);
    int filler = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(filler, (sockaddr*)&address, sizeof(address)), 0);

    struct sigaction action{};
    struct sigaction previous{};
    action.sa_handler = onTestSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: the connect returns EINTR
    sigaction(SIGUSR1, &action, &previous);

    std::atomic<bool> done{false};
    std::atomic<int> signalsSent{0};
    pthread_t connecting = pthread_self();
    std::thread interrupter([&] {
        uint64_t freeRoomAt = nowMs() + 300;
        bool roomMade = false;
        while (!done) {
            pthread_kill(connecting, SIGUSR1);
            ++signalsSent;
            if (!roomMade && nowMs() >= freeRoomAt) {
                close(accept(listener, nullptr, nullptr));
                roomMade = true;
            }
            usleep(20000);
        }
    });

    ENetSocket s = enet_socket_create(AF_INET, ENET_SOCKET_TYPE_STREAM);
    ENetAddress to;
    enet_address_set_address(&to, (sockaddr*)&address, sizeof(address));
    uint64_t started = nowMs();
    int result = enet_socket_connect(s, &to);
    int error = errno;
    uint64_t tookMs = nowMs() - started;
    done = true;
    interrupter.join();
    sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_EQ(result, 0) << "errno " << error;
    sockaddr_in peer{};
    socklen_t peerLength = sizeof(peer);
    EXPECT_EQ(getpeername(s, (sockaddr*)&peer, &peerLength), 0) << "the socket is connected";
    EXPECT_GT(signalsSent.load(), 1);
    EXPECT_GE(tookMs, 250u) << "the connect was blocked while the signals arrived";
    enet_socket_destroy(s);
    close(filler);
    close(listener);
}

TEST(EnetRobustness, FirstClockReadFromManyThreadsAgreesOnOneBase)
{
    // In a fresh process the base is not yet set: many threads reading the clock at once must
    // agree on one base (ThreadSanitizer sees the race otherwise), so no thread's reading is
    // ahead of a later one on another thread.
    pid_t child = fork();
    if (child == 0) {
        constexpr int threadCount = 8;
        std::atomic<int> ready{0};
        enet_uint32 first[threadCount];
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([&, i] {
                ++ready;
                while (ready.load() < threadCount) {
                }
                first[i] = enet_time_get();
            });
        }
        for (auto& t : threads) {
            t.join();
        }
        enet_uint32 after = enet_time_get();
        for (int i = 0; i < threadCount; ++i) {
            if (first[i] == 0 || first[i] > after || after - first[i] > 5000) {
                _exit(1);
            }
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
