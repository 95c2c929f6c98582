// Interop with Debian's libenet 1.3.17, which runs in its own process (enet_interop_peer): both
// directions, connect data, many channels, fragmented packets, disconnects and time-outs.
#include "deadline.h"
#include "EnetTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace enettest;

namespace {

// Holds one side of a test: our host, the connection being tested, the events seen and the peer
// process. The host is destroyed in the destructor body, before the members, so the child is still
// there at that moment. The peer pointer belongs to the host and must not be used after it.
struct Session {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    EventLog log;
    std::unique_ptr<ChildPeer> child;
    ~Session() { enet_host_destroy(host); }
    // Makes the callback given to waitFor, so that our host keeps sending and acknowledging while
    // the test waits for a line from the child. Its condition is never true, so each call services
    // for its 2 ms. It captures this, so the session must outlive it.
    std::function<void()> pump()
    {
        return [this] { serviceUntil({{host, &log}}, [] { return false; }, 2); };
    }
    bool service(const std::function<bool()>& done, int timeoutMs) { return serviceUntil({{host, &log}}, done, timeoutMs); }
};

// Our client against their host.
void startAsClient(Session& s, uint32_t connectData)
{
    s.child = std::make_unique<ChildPeer>(std::vector<std::string>{ENET_INTEROP_PEER, "server"});
    // No pump is needed here because our host doesn't exist yet; it can only connect once this
    // line has given the port.
    std::string line = s.child->waitFor("PORT ", TestDeadline::ms(), nullptr);
    ASSERT_FALSE(line.empty());
    unsigned port = 0, unused = 0;
    ASSERT_EQ(sscanf(line.c_str(), "PORT %u %u", &port, &unused), 2);
    s.host = enet_host_create(AF_INET, nullptr, 1, 48, 0, 0);
    ASSERT_NE(s.host, nullptr);
    ENetAddress to = makeAddress("127.0.0.1", (uint16_t)port);
    s.peer = enet_host_connect(s.host, &to, 48, connectData);
    ASSERT_NE(s.peer, nullptr);
    ASSERT_TRUE(s.service([&] { return !s.log.connects.empty(); }, TestDeadline::ms()));
    // Our connect event and their printed line are separate, so the host is pumped until the child
    // has confirmed the connection too. The peer allows 255 channels, so the 48 asked for here are
    // what both sides must settle on.
    line = s.child->waitFor("CONNECT ", TestDeadline::ms(), s.pump());
    unsigned data = 0, channels = 0;
    ASSERT_EQ(sscanf(line.c_str(), "CONNECT %u %u", &data, &channels), 2);
    EXPECT_EQ(data, connectData);
    EXPECT_EQ(channels, 48u);
}

// Their client against our (dual-stack) host.
void startAsServer(Session& s, uint32_t connectData)
{
    ENetAddress any = makeAddress("::", 0);
    s.host = enet_host_create(AF_INET6, &any, 4, 48, 0, 0);
    ASSERT_NE(s.host, nullptr);
    s.child = std::make_unique<ChildPeer>(std::vector<std::string>{
        ENET_INTEROP_PEER, "client", std::to_string(portOf(s.host->address)), "48", std::to_string(connectData)});
    ASSERT_TRUE(s.service([&] { return !s.log.connects.empty(); }, TestDeadline::ms()));
    // The child started this connection, so our peer is known only from the connect event.
    s.peer = s.log.connects[0].peer;
    EXPECT_EQ(s.log.connects[0].data, connectData);
    EXPECT_EQ(s.peer->channelCount, 48u);
    ASSERT_FALSE(s.child->waitFor("CONNECT ", TestDeadline::ms(), s.pump()).empty());
}

// Must agree with the flags used in exchange(): odd channels are sent reliably, channel 2 carries
// the large reliable packet, and 47 is odd but sent unsequenced.
bool isReliableEcho(uint8_t channel)
{
    return channel == 2 || (channel % 2 == 1 && channel != 47);
}

void exchange(Session& s)
{
    // Echoes of reliable and unreliable packets on many channels, one fragmented. Unreliable ones
    // may be lost for real (throttled or dropped on a loaded machine); the reliable ones may not.
    std::map<uint8_t, std::vector<uint8_t>> sent;
    // Visits 1, 4, 7 up to 46, which is 16 channels, and so never touches 2 or 47, which get their
    // own packets below. The size depends on the channel, from 61 bytes on channel 1 to 556 on
    // channel 46.
    for (uint8_t channel = 1; channel < 48; channel += 3) {
        sent[channel] = pattern(50 + channel * 11u, channel);
        sendPacket(s.peer, channel, sent[channel], channel % 2 ? ENET_PACKET_FLAG_RELIABLE : 0);
    }
    sent[2] = pattern(200 * 1024, 2);
    sendPacket(s.peer, 2, sent[2], ENET_PACKET_FLAG_RELIABLE);
    sent[47] = pattern(300, 47);
    sendPacket(s.peer, 47, sent[47], ENET_PACKET_FLAG_UNSEQUENCED);
    // Settings commands the peer must accept without disturbing the stream.
    enet_peer_throttle_configure(s.peer, 4000, 3, 3);
    enet_peer_ping(s.peer);
    size_t reliable = 0;
    // Comes to 9: the odd channels 1, 7, 13, 19, 25, 31, 37 and 43, plus channel 2.
    for (const auto& entry : sent) reliable += isReliableEcho(entry.first);
    auto reliableEchoes = [&] {
        size_t n = 0;
        for (const auto& received : s.log.received) n += isReliableEcho(received.channel);
        return n;
    };
    ASSERT_TRUE(s.service([&] { return reliableEchoes() >= reliable; }, TestDeadline::ms())) << s.log.received.size();
    // Unreliable echoes may be missing, but whatever did arrive must have the right bytes and
    // reliability for its channel.
    for (const auto& received : s.log.received) {
        ASSERT_TRUE(sent.count(received.channel)) << (int)received.channel;
        EXPECT_EQ(received.data, sent[received.channel]) << (int)received.channel;
        EXPECT_EQ((received.flags & ENET_PACKET_FLAG_RELIABLE) != 0, isReliableEcho(received.channel));
    }
    s.log.received.clear();

    // Their large packets, one at a time: reliable fragments, then unreliable fragments (small
    // enough that a burst without flow control fits the socket buffer). An unreliable one that
    // was lost is asked for again; echoes of the first part still on the way are let pass.
    struct Ask {
        // Channels 5, 6 and 9 were not used in the first part, so a late echo from there can't be
        // mistaken for an answer.
        uint8_t channel;
        size_t size;
        uint32_t flags;
    } asks[] = {{5, 400000, ENET_PACKET_FLAG_RELIABLE}, {6, 60000, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT}, {9, 700, 0}};
    for (const Ask& ask : asks) {
        // The channel doubles as the pattern seed. The first request reads "CMD SEND 5 400000 1
        // 5".
        const std::string command = "CMD SEND " + std::to_string(ask.channel) + " " + std::to_string(ask.size) + " " +
                                    std::to_string(ask.flags) + " " + std::to_string(ask.channel);
        // Searches the log afresh on each call, so no pointer into it is kept while servicing may
        // add entries.
        auto answer = [&]() -> const Received* {
            for (const auto& received : s.log.received) {
                if (received.channel == ask.channel) return &received;
            }
            return nullptr;
        };
        const bool reliableAsk = (ask.flags & ENET_PACKET_FLAG_RELIABLE) != 0;
        // A reliable answer is asked for once and given the full deadline; an unreliable one gets
        // up to ten requests of 3 seconds each.
        for (int attempt = 0; attempt < (reliableAsk ? 1 : 10) && answer() == nullptr; ++attempt) {
            sendText(s.peer, command);
            s.service([&] { return answer() != nullptr; }, reliableAsk ? TestDeadline::ms() : 3000);
        }
        ASSERT_NE(answer(), nullptr) << (int)ask.channel;
        EXPECT_EQ(answer()->data, pattern(ask.size, ask.channel)) << (int)ask.channel;
        s.log.received.clear();
    }
    s.log.received.clear();
}

} // namespace

TEST(EnetInterop, OurClientTheirHost)
{
    Session s;
    startAsClient(s, 0x12345678);
    exchange(s);
    enet_peer_disconnect(s.peer, 77);
    ASSERT_TRUE(s.service([&] { return !s.log.disconnects.empty(); }, TestDeadline::ms()));
    // The child is waited for without a pump, since our own side has already seen the disconnect
    // complete.
    EXPECT_EQ(s.child->waitFor("DISCONNECT ", TestDeadline::ms(), nullptr), "DISCONNECT 77 0");
}

TEST(EnetInterop, TheirClientOurHost)
{
    Session s;
    startAsServer(s, 0xABCDEF);
    exchange(s);
    sendText(s.peer, "CMD DISCONNECT 55");
    ASSERT_TRUE(s.service([&] { return !s.log.disconnects.empty(); }, TestDeadline::ms()));
    EXPECT_EQ(s.log.disconnects[0].data, 55u);
}

// One row of the disconnect table. The how text serves twice: it picks the local ENet call when we
// initiate, and is pasted into the CMD line when the child does.
struct DisconnectCase {
    const char* name;
    bool weAreClient;
    bool weInitiate;
    const char* how; // DISCONNECT, DISCONNECT_NOW or DISCONNECT_LATER
};

class EnetInteropDisconnect : public ::testing::TestWithParam<DisconnectCase> {};

TEST_P(EnetInteropDisconnect, OtherSideSeesTheData)
{
    const DisconnectCase& c = GetParam();
    Session s;
    if (c.weAreClient) {
        startAsClient(s, 1);
    } else {
        startAsServer(s, 1);
    }
    // A fatal assertion in a helper only returns from that helper, so the test has to stop here
    // itself or go on with a peer that was never connected.
    if (HasFatalFailure()) {
        return;
    }
    // Gives each kind its own value: 910 for DISCONNECT, 914 for DISCONNECT_NOW and 916 for
    // DISCONNECT_LATER.
    const uint32_t data = 900 + (uint32_t)strlen(c.how);
    if (c.weInitiate) {
        // Data still queued must arrive before a later disconnect.
        sendPacket(s.peer, 4, pattern(5000, 4), ENET_PACKET_FLAG_RELIABLE);
        std::string how = c.how;
        if (how == "DISCONNECT_NOW") {
            enet_peer_disconnect_now(s.peer, data);
        } else if (how == "DISCONNECT_LATER") {
            enet_peer_disconnect_later(s.peer, data);
        } else {
            enet_peer_disconnect(s.peer, data);
        }
        // The result is read from the child's output because disconnect_now raises no event on our
        // side.
        std::string line = s.child->waitFor("DISCONNECT ", TestDeadline::ms(), s.pump());
        EXPECT_EQ(line, "DISCONNECT " + std::to_string(data) + " 0");
    } else {
        sendText(s.peer, std::string("CMD ") + c.how + " " + std::to_string(data));
        ASSERT_TRUE(s.service([&] { return !s.log.disconnects.empty(); }, TestDeadline::ms()));
        EXPECT_EQ(s.log.disconnects[0].data, data);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnetInteropDisconnect,
                         ::testing::Values(DisconnectCase{"client_graceful", true, true, "DISCONNECT"},
                                           DisconnectCase{"client_now", true, true, "DISCONNECT_NOW"},
                                           DisconnectCase{"client_later", true, true, "DISCONNECT_LATER"},
                                           DisconnectCase{"host_now", false, true, "DISCONNECT_NOW"},
                                           DisconnectCase{"their_host_graceful", true, false, "DISCONNECT"},
                                           DisconnectCase{"their_host_now", true, false, "DISCONNECT_NOW"},
                                           DisconnectCase{"their_client_now", false, false, "DISCONNECT_NOW"},
                                           DisconnectCase{"their_client_later", false, false, "DISCONNECT_LATER"}),
                         [](const ::testing::TestParamInfo<DisconnectCase>& info) { return std::string(info.param.name); });

TEST(EnetInterop, WeTimeOutTheirSilentHost)
{
    Session s;
    startAsClient(s, 2);
    // Shortens the time-out to between 500 and 1500 ms, so that the 6000 ms freeze below outlasts
    // it by far.
    enet_peer_timeout(s.peer, 4, 500, 1500);
    sendText(s.peer, "CMD FREEZE 6000");
    ASSERT_FALSE(s.child->waitFor("FROZEN", TestDeadline::ms(), s.pump()).empty());
    uint64_t frozenAt = nowMs();
    ASSERT_TRUE(s.service([&] { return !s.log.disconnects.empty(); }, TestDeadline::ms()));
    EXPECT_EQ(s.log.disconnects[0].data, 0u);
    // The bound is below the 500 ms minimum because the clock starts when the FROZEN line is read,
    // which can be later than the send that went unanswered.
    EXPECT_GE(nowMs() - frozenAt, 400u);
}

TEST(EnetInterop, TheyTimeOutOurSilentHost)
{
    Session s;
    startAsServer(s, 3);
    sendText(s.peer, "CMD TIMEOUT 4 500 1500");
    // Gives the TIMEOUT command time to reach the child before our side goes silent.
    s.service([] { return false; }, 300);
    // Stop servicing: nothing acknowledges their pings any more.
    EXPECT_EQ(s.child->waitFor("DISCONNECT ", TestDeadline::ms(), nullptr), "DISCONNECT 0 0");
}

class EnetInteropLoss : public ::testing::TestWithParam<bool> {};

TEST_P(EnetInteropLoss, EchoesArriveOnceAndInOrderUnderTenPercentLoss)
{
    const bool weAreClient = GetParam();
    Session s;
    // The fixed seed repeats the same series of random numbers in each run, and the lock keeps the
    // generator consistent if the filter is called from several threads.
    std::mt19937 random(777);
    std::mutex randomMutex;
    auto lossy = [&](UdpProxy::Direction, const std::vector<uint8_t>&, size_t) {
        std::lock_guard<std::mutex> lock(randomMutex);
        return random() % 10 != 0;
    };
    // Declared after the generator and mutex that its filter refers to, so it is destroyed before
    // them.
    std::unique_ptr<UdpProxy> proxy;
    if (weAreClient) {
        s.child = std::make_unique<ChildPeer>(std::vector<std::string>{ENET_INTEROP_PEER, "server"});
        std::string line = s.child->waitFor("PORT ", TestDeadline::ms(), nullptr);
        unsigned port = 0, unused = 0;
        ASSERT_EQ(sscanf(line.c_str(), "PORT %u %u", &port, &unused), 2);
        proxy = std::make_unique<UdpProxy>((uint16_t)port, lossy, 1);
        s.host = enet_host_create(AF_INET, nullptr, 1, 8, 0, 0);
        ENetAddress to = makeAddress("127.0.0.1", proxy->port());
        s.peer = enet_host_connect(s.host, &to, 8, 5);
        ASSERT_TRUE(s.service([&] { return !s.log.connects.empty(); }, TestDeadline::ms()));
    } else {
        ENetAddress any = makeAddress("127.0.0.1", 0);
        s.host = enet_host_create(AF_INET, &any, 2, 8, 0, 0);
        // The order matters: the proxy needs the port of our host, and the child needs the port of
        // the proxy.
        proxy = std::make_unique<UdpProxy>(portOf(s.host->address), lossy, 1);
        s.child = std::make_unique<ChildPeer>(std::vector<std::string>{ENET_INTEROP_PEER, "client",
                                                                       std::to_string(proxy->port()), "8", "5"});
        ASSERT_TRUE(s.service([&] { return !s.log.connects.empty(); }, TestDeadline::ms()));
        s.peer = s.log.connects[0].peer;
    }

    const int perChannel = 40;
    auto makePayload = [](uint8_t channel, int index) {
        // Sizes vary so that some packets are fragmented: index 11 gives 2337 bytes, while index
        // 12 wraps round to 48. The minimum of 16 leaves room for the channel and index bytes.
        std::vector<uint8_t> data = pattern((size_t)(16 + (index * 211) % 2500), (unsigned)(index + channel));
        data[0] = channel;
        data[1] = (uint8_t)index;
        return data;
    };
    for (int index = 0; index < perChannel; ++index) {
        for (uint8_t channel = 1; channel < 5; ++channel) {
            sendPacket(s.peer, channel, makePayload(channel, index), ENET_PACKET_FLAG_RELIABLE);
        }
    }
    ASSERT_TRUE(s.service([&] { return s.log.received.size() >= 4u * perChannel; }, TestDeadline::ms())) << s.log.received.size();
    // Keeps servicing after the 160th echo so that a duplicate still on its way would show up in
    // the exact count below.
    s.service([] { return false; }, 300);
    ASSERT_EQ(s.log.received.size(), 4u * perChannel);
    // Order is only promised within a channel, so each has its own counter; slot 0 stays unused.
    int next[5] = {0};
    for (const auto& received : s.log.received) {
        ASSERT_TRUE(received.channel >= 1 && received.channel < 5);
        int index = next[received.channel]++;
        EXPECT_EQ(received.data, makePayload(received.channel, index)) << (int)received.channel << " " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, EnetInteropLoss, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "our_client" : "their_client");
                         });

TEST(EnetInterop, EchoAcrossSequenceWrap)
{
    // More reliable packets than the 16-bit sequence space, both ways through their echo.
    Session s;
    startAsClient(s, 4);
    // Sequence numbers wrap after 65536 packets, so 70000 on a single channel passes that point in
    // both directions.
    const uint32_t count = 70000;
    uint32_t queued = 0;
    uint32_t next = 0;
    bool inOrder = true;
    ASSERT_TRUE(s.service([&] {
        // Keeps at most 2000 packets without an echo; the condition runs repeatedly while
        // servicing, so the queue is topped up as echoes return.
        while (queued < count && queued < next + 2000) {
            // Stores the counter with the high byte first: 70000 becomes 0, 1, 17, 112.
            uint8_t bytes[4] = {(uint8_t)(queued >> 24), (uint8_t)(queued >> 16), (uint8_t)(queued >> 8), (uint8_t)queued};
            sendPacket(s.peer, 3, std::vector<uint8_t>(bytes, bytes + 4), ENET_PACKET_FLAG_RELIABLE);
            ++queued;
        }
        for (auto& received : s.log.received) {
            uint32_t value = ((uint32_t)received.data[0] << 24) | ((uint32_t)received.data[1] << 16) |
                             ((uint32_t)received.data[2] << 8) | received.data[3];
            // Once false it stays false, so a single lost, repeated or swapped echo fails the
            // check after the loop.
            inOrder = inOrder && received.channel == 3 && value == next;
            ++next;
        }
        // Without clearing, the next call would count the same echoes again.
        s.log.received.clear();
        return next >= count;
    }, 40000)) << next;
    EXPECT_TRUE(inOrder);
}
