// The transport against itself: address handling, dual-stack and IPv4-mapped connections,
// replies from the address the peer wrote to, retransmission back-off, quality-of-service
// fallback and delivery under loss.
#include "../support/namespaces.h"
#include "deadline.h"
#include "EnetTestSupport.h"

#include <gtest/gtest.h>

#include <netinet/ip.h>

#include <map>
#include <random>
#include <set>

using namespace enettest;

namespace {

// Needs a connected pair with at least 46 channels, since the highest one used is 45. Arrivals are
// compared by position, so this suits a direct link that neither drops nor reorders. A failed
// ASSERT leaves only this helper; the calling test carries on with its next step.
void exchangeAndCheck(Pair& pair)
{
    // Reliable packets on many channels, one of them large enough for hundreds of fragments,
    // and an unreliable one; each side checks what arrived.
    std::vector<std::pair<uint8_t, std::vector<uint8_t>>> sent;
    // Channels 0, 5, ... 45 give ten packets whose sizes grow with the channel, from 100 bytes up
    // to 100 + 45 * 37 = 1765, so the later ones already exceed one datagram at the default MTU.
    for (uint8_t channel = 0; channel < 48; channel += 5) {
        sent.push_back({channel, pattern(100 + channel * 37u, channel)});
        sendPacket(pair.clientPeer, channel, sent.back().second, ENET_PACKET_FLAG_RELIABLE);
    }
    // Channel 7 is not a multiple of 5, so this packet shares no sequence with the loop's packets.
    // 307200 bytes at under 900 bytes a fragment make more than 341 fragments.
    sent.push_back({7, pattern(300 * 1024, 99)});
    sendPacket(pair.clientPeer, 7, sent.back().second, ENET_PACKET_FLAG_RELIABLE);
    sendPacket(pair.serverPeer, 3, pattern(500, 3), 0);
    // The wait ends as soon as enough packets are in; the exact comparison after it then fails if
    // the server reported more than were sent.
    ASSERT_TRUE(serviceUntil(pair.both(), [&] {
        return pair.serverLog.received.size() >= sent.size() && pair.clientLog.received.size() >= 1;
    }, 10000));
    ASSERT_EQ(pair.serverLog.received.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(pair.serverLog.received[i].channel, sent[i].first) << i;
        EXPECT_EQ(pair.serverLog.received[i].data, sent[i].second) << i;
    }
    EXPECT_EQ(pair.clientLog.received[0].channel, 3);
    EXPECT_EQ(pair.clientLog.received[0].data, pattern(500, 3));
}

} // namespace

TEST(EnetAddress, SetPortEqualAndLimits)
{
    // A zeroed address has no family, so there is no port field to write and the call has to
    // report failure.
    ENetAddress zero;
    memset(&zero, 0, sizeof(zero));
    EXPECT_EQ(enet_address_set_port(&zero, 5), -1);

    // Two sockaddr_storage are longer than any socket address can be. The length alone must make
    // the call refuse, before anything is copied into the smaller ENetAddress.
    struct sockaddr_storage big[2];
    memset(big, 0, sizeof(big));
    ENetAddress address;
    EXPECT_EQ(enet_address_set_address(&address, (sockaddr*)big, sizeof(big)), -1);

    ENetAddress a = makeAddress("127.0.0.1", 4000);
    ENetAddress b = makeAddress("127.0.0.1", 4000);
    ENetAddress c = makeAddress("127.0.0.1", 4001);
    ENetAddress d = makeAddress("::1", 4000);
    // This differs from the previous address only in flow info and scope id, set below. The table
    // expects the two to be equal, so only IP and port may count in the comparison.
    ENetAddress e = makeAddress("::1", 4000);
    ((sockaddr_in6*)&e.address)->sin6_flowinfo = 77;
    ((sockaddr_in6*)&e.address)->sin6_scope_id = 3;
    ENetAddress f = makeAddress("::ffff:127.0.0.1", 4000);
    struct {
        const ENetAddress* x;
        const ENetAddress* y;
        bool equal;
    } cases[] = {{&a, &b, true}, {&a, &c, false}, {&a, &d, false}, {&d, &e, true}, {&a, &f, false}, {&zero, &zero, false}};
    for (const auto& testCase : cases) {
        EXPECT_EQ(enet_address_equal(testCase.x, testCase.y), testCase.equal);
    }
    // This comes after the table because the table holds pointers: with port 9 set earlier, the
    // pair that differs only in flow info and scope would no longer compare equal.
    EXPECT_EQ(enet_address_set_port(&d, 9), 0);
    EXPECT_EQ(portOf(d), 9);

    ENetAddress resolved;
    memset(&resolved, 0, sizeof(resolved));
    // Setting the host leaves the port alone, so the zero from the memset is still there
    // afterwards.
    ASSERT_EQ(enet_address_set_host(&resolved, "127.0.0.1"), 0);
    EXPECT_EQ(ipOf(resolved), "127.0.0.1");
    EXPECT_EQ(portOf(resolved), 0);

    // ENet peer ids are 12 bits wide and the top value, 4095, stands for "no peer yet". A host for
    // 4096 peers therefore cannot number them all and must not be created.
    EXPECT_EQ(enet_host_create(AF_INET, nullptr, 4096, 1, 0, 0), nullptr);
    EXPECT_EQ(enet_linked_version(), ENET_VERSION_CREATE(1, 3, 17));
}

TEST(EnetSocket, TransientSendErrorsReportNothingSent)
{
    // In a fresh network namespace: with lo down every send fails with ENETUNREACH; with lo up,
    // a source address that is not (or no longer) local is refused. Both count as nothing sent;
    // a broken descriptor is a real failure.
    pid_t child = fork();
    // Unsharing changes the network namespace of the calling process, so it happens in a child and
    // the other tests keep their network. The child leaves with _exit so that it runs none of the
    // test program's exit handlers. Its exit code tells the parent what happened: 10 for no
    // namespace, 11 for no loopback, 1 for an unexpected send result, 0 for success.
    if (child == 0) {
        if (corvantis_unshare(CLONE_NEWNET, CORVANTIS_KEEP_UID) != 0) {
            _exit(10);
        }
        char byte = 0;
        ENetBuffer buffer = {&byte, 1};
        ENetSocket s4 = enet_socket_create(AF_INET, ENET_SOCKET_TYPE_DATAGRAM);
        ENetAddress to4 = makeAddress("127.0.0.1", 9);
        int unreachable = enet_socket_send(s4, &to4, nullptr, &buffer, 1);
        int fatal = enet_socket_send(-1, &to4, nullptr, &buffer, 1);

        if (corvantis_bring_lo_up() != 0) {
            _exit(11);
        }
        ENetSocket s6 = enet_socket_create(AF_INET6, ENET_SOCKET_TYPE_DATAGRAM);
        ENetAddress to6 = makeAddress("::1", 9);
        ENetAddress gone6 = makeAddress("fd00::1", 0);
        ENetAddress gone4 = makeAddress("10.1.1.1", 0);
        int goneSource6 = enet_socket_send(s6, &to6, &gone6, &buffer, 1);
        int goneSource4 = enet_socket_send(s4, &to4, &gone4, &buffer, 1);
        // The counter-check: the same socket and destination without a forced source send their
        // one byte, so the zero for the IPv6 source came from that source and not from a dead
        // socket. UDP needs no listener on port 9 for this.
        int delivered = enet_socket_send(s6, &to6, nullptr, &buffer, 1);
        _exit(unreachable == 0 && fatal == -1 && goneSource6 == 0 && goneSource4 == 0 && delivered == 1 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no meaningful exit status, so this is checked before the
    // status is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// One route between two hosts. connectTo serves twice: as the address the client writes to and as
// the text its peer address must still show after the handshake.
struct SelfCase {
    const char* name;
    int serverFamily;
    const char* serverBind;
    int clientFamily;
    const char* connectTo;
    const char* serverSeesLocal; // the local address the server answers from
};

class EnetSelf : public ::testing::TestWithParam<SelfCase> {};

TEST_P(EnetSelf, ConnectExchangeDisconnect)
{
    const SelfCase& c = GetParam();
    Pair pair;
    // Port 0 lets the system pick a free port, which is read back from the host's address below.
    // Tests can then run side by side without clashing.
    ENetAddress bind = makeAddress(c.serverBind, 0);
    pair.server = enet_host_create(c.serverFamily, &bind, 4, 48, 0, 0);
    ASSERT_NE(pair.server, nullptr);
    pair.client = enet_host_create(c.clientFamily, nullptr, 1, 48, 0, 0);
    ASSERT_NE(pair.client, nullptr);

    ENetAddress to = makeAddress(c.connectTo, portOf(pair.server->address));
    ASSERT_TRUE(pair.connect(to, 0xC0FFEE));
    EXPECT_EQ(pair.serverLog.connects[0].data, 0xC0FFEEu);
    EXPECT_EQ(pair.serverPeer->channelCount, 48u);
    EXPECT_EQ(pair.clientPeer->mtu, (uint32_t)ENET_HOST_DEFAULT_MTU);
    // A server bound to a wildcard address cannot learn this from its own binding; it has to take
    // it from the destination of the datagram that arrived.
    EXPECT_EQ(ipOf(pair.serverPeer->localAddress), c.serverSeesLocal);
    // Replies from another source would have been ignored, so the client still talks to the
    // address it wrote to.
    EXPECT_EQ(ipOf(pair.clientPeer->address), c.connectTo);

    exchangeAndCheck(pair);

    // The disconnect is itself a handshake, so both hosts must keep being serviced until each has
    // reported it. The number travels along and shows up in the server's event.
    enet_peer_disconnect(pair.clientPeer, 4242);
    ASSERT_TRUE(serviceUntil(pair.both(), [&] {
        return !pair.serverLog.disconnects.empty() && !pair.clientLog.disconnects.empty();
    }, 5000));
    EXPECT_EQ(pair.serverLog.disconnects[0].data, 4242u);
}

INSTANTIATE_TEST_SUITE_P(Addresses, EnetSelf,
                         ::testing::Values(SelfCase{"ipv6_loopback", AF_INET6, "::1", AF_INET6, "::1", "::1"},
                                           SelfCase{"ipv4_to_dual_stack", AF_INET6, "::", AF_INET, "127.0.0.1", "127.0.0.1"},
                                           SelfCase{"mapped_client", AF_INET, "127.0.0.1", AF_INET6, "::ffff:127.0.0.1",
                                                    "127.0.0.1"},
                                           SelfCase{"second_address_v4", AF_INET, "0.0.0.0", AF_INET, "127.0.0.2", "127.0.0.2"},
                                           SelfCase{"second_address_dual", AF_INET6, "::", AF_INET, "127.0.0.2", "127.0.0.2"}),
                         [](const ::testing::TestParamInfo<SelfCase>& info) { return std::string(info.param.name); });

TEST(EnetWire, ConnectAnsweredFromTheAddressWrittenTo)
{
    // A hand-built connect datagram from a plain socket: the verify comes back from 127.0.0.2
    // (not the system's choice, 127.0.0.1) and echoes the connect id.
    ENetAddress any = makeAddress("0.0.0.0", 0);
    ENetHost* server = enet_host_create(AF_INET, &any, 2, 8, 0, 0);
    ASSERT_NE(server, nullptr);
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(s, (sockaddr*)&local, sizeof(local)), 0);

    // Four bytes of header, the peer id with its flags and then the sent time, come before the
    // command. Both parts are copied in as bytes, so the command's alignment within the array does
    // not matter.
    uint8_t datagram[4 + sizeof(ENetProtocolConnect)] = {0};
    // The maximum peer id says that the sender has no slot at the server yet. The sent-time flag
    // announces the second field; ENet does not acknowledge a reliable command that arrives
    // without it.
    ENetProtocolHeader header = {htons((int)ENET_PROTOCOL_MAXIMUM_PEER_ID | (int)ENET_PROTOCOL_HEADER_FLAG_SENT_TIME), htons(1234)};
    ENetProtocolConnect connect{};
    connect.header.command = (int)ENET_PROTOCOL_COMMAND_CONNECT | (int)ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    // Channel 0xFF marks a command that concerns the connection and not one of its channels.
    connect.header.channelID = 0xFF;
    connect.header.reliableSequenceNumber = htons(1);
    connect.outgoingPeerID = htons(0);
    // 0xFF in the session ids means that no earlier session exists, which leaves the choice to the
    // server.
    connect.incomingSessionID = 0xFF;
    connect.outgoingSessionID = 0xFF;
    connect.mtu = htonl(1400);
    connect.windowSize = htonl(65536);
    connect.channelCount = htonl(4);
    connect.packetThrottleInterval = htonl(5000);
    connect.packetThrottleAcceleration = htonl(2);
    connect.packetThrottleDeceleration = htonl(2);
    // Not converted to network order, unlike its neighbours: the id is opaque to the server and
    // comes back byte for byte, so the check below compares it unconverted too.
    connect.connectID = 0xA1B2C3D4;
    connect.data = htonl(7);
    memcpy(datagram, &header, 4);
    memcpy(datagram + 4, &connect, sizeof(connect));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.2", &to.sin_addr);
    to.sin_port = htons(portOf(server->address));
    ASSERT_EQ(sendto(s, datagram, sizeof(datagram), 0, (sockaddr*)&to, sizeof(to)), (ssize_t)sizeof(datagram));

    uint8_t reply[1500];
    sockaddr_in from{};
    ssize_t n = -1;
    uint64_t deadline = nowMs() + TestDeadline::ms();
    // One thread plays both ends. The server has to be serviced for the reply to be sent at all,
    // and the plain socket is read without blocking so that the loop gets back to the server.
    while (nowMs() < deadline) {
        ENetEvent event;
        enet_host_service(server, &event, 5);
        // recvfrom overwrites the length, so it is set again in every round.
        socklen_t fromLength = sizeof(from);
        n = recvfrom(s, reply, sizeof(reply), MSG_DONTWAIT, (sockaddr*)&from, &fromLength);
        if (n > 0) {
            break;
        }
    }
    ASSERT_GT(n, 0);
    char text[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &from.sin_addr, text, sizeof(text));
    EXPECT_STREQ(text, "127.0.0.2");
    EXPECT_EQ(ntohs(from.sin_port), portOf(server->address));
    auto commands = commandsOf(std::vector<uint8_t>(reply, reply + n));
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].header.command & ENET_PROTOCOL_COMMAND_MASK, ENET_PROTOCOL_COMMAND_VERIFY_CONNECT);
    EXPECT_EQ(commands[0].verifyConnect.connectID, 0xA1B2C3D4u);
    // The datagram offered an MTU of 1400 and 4 channels. The server answers with the smaller
    // value each time: its own default MTU, and 4 of the 8 channels it could serve.
    EXPECT_EQ(ntohl(commands[0].verifyConnect.mtu), (uint32_t)ENET_HOST_DEFAULT_MTU);
    EXPECT_EQ(ntohl(commands[0].verifyConnect.channelCount), 4u);
    close(s);
    enet_host_destroy(server);
}

// Round-trip estimate, variance and maximum time-out go in; base is the wait in milliseconds
// expected after the first send.
struct BackoffCase {
    uint32_t roundTripTime;
    uint32_t variance;
    uint32_t timeoutMaximum;
    uint32_t base;
};

class EnetBackoff : public ::testing::TestWithParam<BackoffCase> {};

TEST_P(EnetBackoff, RetransmissionWaitsGrowLinearly)
{
    const BackoffCase& c = GetParam();
    Pair pair;
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    pair.server = enet_host_create(AF_INET, &bind, 1, 4, 0, 0);
    pair.client = enet_host_create(AF_INET, nullptr, 1, 4, 0, 0);
    // The proxy sits between the hosts to record every datagram. The client connects to the
    // proxy's port and never to the server's.
    UdpProxy proxy(portOf(pair.server->address), nullptr);
    ASSERT_TRUE(pair.connect(makeAddress("127.0.0.1", proxy.port()), 0, 4));
    // Let the handshake's last acknowledgements settle, then silence the server.
    serviceUntil(pair.both(), [] { return false; }, 100);
    // The rule returns true for what should be forwarded, so from here on the client's datagrams
    // pass and the server's answers vanish. No acknowledgement can then stop the resends.
    proxy.setDecide([](UdpProxy::Direction d, const std::vector<uint8_t>&, size_t) { return d == UdpProxy::FromClient; });

    enet_peer_timeout(pair.clientPeer, 32, 5000, c.timeoutMaximum);
    // Set only now, because an acknowledgement from the handshake would have changed the estimate
    // again. With the server silenced, the values stay put for the whole test.
    pair.clientPeer->roundTripTime = c.roundTripTime;
    pair.clientPeer->roundTripTimeVariance = c.variance;
    sendPacket(pair.clientPeer, 1, pattern(10, 1), ENET_PACKET_FLAG_RELIABLE);
    const int resends = 4;
    auto sendTimes = [&] {
        // The sender's own time stamps, so the proxy's scheduling does not blur the waits.
        std::vector<int> times;
        for (const auto& record : proxy.records()) {
            if (record.direction != UdpProxy::FromClient) {
                continue;
            }
            // Other commands, such as pings, may share the traffic, so only reliable sends on
            // channel 1 count as sends of the test packet.
            for (const auto& command : commandsOf(record.data)) {
                if ((command.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_SEND_RELIABLE &&
                    command.header.channelID == 1) {
                    times.push_back(sentTimeOf(record.data));
                }
            }
        }
        return times;
    };
    // The wait the transport set after each send of the packet, by the sends so far: a loaded
    // machine may run this thread late, which delays a resend on the wire but not its schedule.
    std::map<int, uint32_t> scheduled;
    // Walks the commands that await an acknowledgement. The list node is the first member of an
    // outgoing command, which is what makes the cast from iterator to command valid. Repeated
    // samples of the same attempt just store the same wait again.
    auto sample = [&] {
        ENetList* sent = &pair.clientPeer->sentReliableCommands;
        for (ENetListIterator it = enet_list_begin(sent); it != enet_list_end(sent); it = enet_list_next(it)) {
            const auto* command = reinterpret_cast<const ENetOutgoingCommand*>(it);
            if (command->command.header.channelID == 1) {
                scheduled[command->sendAttempts] = command->roundTripTimeout;
            }
        }
    };
    // Only the client is serviced. Sampling comes before the count is read, so the wait set after
    // the fourth send is already stored when the loop ends.
    serviceUntil({{pair.client, &pair.clientLog}}, [&] {
        sample();
        return sendTimes().size() >= (size_t)resends;
    }, 10000);
    const std::vector<int> times = sendTimes();
    ASSERT_GE(times.size(), (size_t)resends);
    // The wait after each of the four sends, in units of base. With a base of 28 that is 28, 28,
    // 56 and 84 ms, so the first resend does not lengthen the wait yet.
    const uint32_t factors[] = {1, 1, 2, 3};
    for (int i = 0; i < resends; ++i) {
        // An attempt that was never sampled reads as 0 from the map, which no base matches, so a
        // gap fails here too.
        EXPECT_EQ(scheduled[i + 1], c.base * factors[i]) << "wait after send " << i + 1;
    }
    // On the wire no resend comes early.
    for (int i = 0; i + 1 < resends; ++i) {
        // The stamps are 16 bits wide and may wrap between two sends: from 65530 to 22 the
        // difference is -65508, and the mask turns it into 28.
        int wait = (times[i + 1] - times[i]) & 0xFFFF;
        EXPECT_GE(wait, (int)(c.base * factors[i])) << "resend " << i + 1;
    }
}

// The base is the estimate plus four times the variance, the variance counting as at least 1: 20 +
// 4 * 2 = 28 and 30 + 4 * 1 = 34. In the third case the maximum of 500 brings it down to 100; the
// sends then fall at 0, 100, 200 and 400 ms, all before the maximum at which ENet gives up on the
// peer. The last two would come to 5 and 7 and are raised to 10.
INSTANTIATE_TEST_SUITE_P(Estimates, EnetBackoff,
                         ::testing::Values(BackoffCase{20, 2, 30000, 28}, BackoffCase{30, 0, 30000, 34},
                                           BackoffCase{5000, 0, 500, 100},
                                           // a loopback estimate: the wait does not shrink to 2 ms
                                           BackoffCase{1, 0, 30000, 10}, BackoffCase{3, 1, 30000, 10}));

TEST(EnetFragments, AcknowledgedFragmentsAreNotResentOnACleanLink)
{
    // A 1 KB message at the default MTU of 900 leaves as two fragments. With the estimate a
    // loopback link settles at (1 ms, no variance) each fragment still waits the shortest
    // resend time-out, and fragments whose acknowledgements already wait in the socket when
    // that time-out has passed (the sender did not run in between) count as delivered, not lost.
    Pair pair;
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    pair.server = enet_host_create(AF_INET, &bind, 1, 2, 0, 0);
    pair.client = enet_host_create(AF_INET, nullptr, 1, 2, 0, 0);
    ASSERT_TRUE(pair.connect(makeAddress("127.0.0.1", portOf(pair.server->address)), 0, 2));
    // Leftovers of the handshake must be acknowledged first, since a late acknowledgement would
    // overwrite the estimate set next.
    ASSERT_TRUE(serviceUntil(pair.both(), [&] { return enet_list_empty(&pair.clientPeer->sentReliableCommands); }, TestDeadline::ms()));
    pair.clientPeer->roundTripTime = 1;
    pair.clientPeer->roundTripTimeVariance = 0;

    const std::vector<uint8_t> message = pattern(1024, 4);
    sendPacket(pair.clientPeer, 1, message, ENET_PACKET_FLAG_RELIABLE);
    // Flushing sends without receiving, so both fragments stay in the sent list with their
    // time-outs for the loop below to read.
    enet_host_flush(pair.client);
    uint32_t due = 0;
    int fragments = 0;
    ENetList* sent = &pair.clientPeer->sentReliableCommands;
    for (ENetListIterator it = enet_list_begin(sent); it != enet_list_end(sent); it = enet_list_next(it)) {
        const auto* command = reinterpret_cast<const ENetOutgoingCommand*>(it);
        if ((command->command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) {
            continue;
        }
        EXPECT_EQ(command->roundTripTimeout, 10u) << "fragment " << fragments;
        // Keeps the latest deadline of all fragments. The signed difference stays right when the
        // millisecond clock wraps. Sent at 100 and 101 with a wait of 10, the fragments give 110
        // and then 111.
        if (fragments++ == 0 || (int32_t)(command->sentTime + command->roundTripTimeout - due) > 0) {
            due = command->sentTime + command->roundTripTimeout;
        }
    }
    ASSERT_EQ(fragments, 2);

    // The server takes the message; its acknowledgements are sent before it reports it.
    ASSERT_TRUE(serviceUntil({{pair.server, &pair.serverLog}}, [&] { return !pair.serverLog.received.empty(); }, TestDeadline::ms()));
    EXPECT_EQ(pair.serverLog.received[0].data, message);
    // Goes in as what to wait for and comes out as what happened. A time-out also returns 0, so
    // the value has to be checked as well as the result.
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    ASSERT_EQ(enet_socket_wait(pair.client->socket, &condition, 30000), 0);
    ASSERT_EQ(condition, (enet_uint32)ENET_SOCKET_WAIT_RECEIVE);
    // Waits until the clock is a full millisecond past the last deadline. The client is not
    // serviced meanwhile, so both fragments are overdue while their acknowledgements sit unread in
    // the socket.
    while ((int32_t)(enet_time_get() - due) < 1) {
        usleep(500);
    }

    // No loss interval may close inside this call and clear the count.
    pair.clientPeer->packetLossEpoch = 0;
    pair.clientPeer->packetsLost = 0;
    ENetEvent event;
    ASSERT_GE(enet_host_service(pair.client, &event, 0), 0);
    EXPECT_EQ(pair.clientPeer->packetsLost, 0u);
    EXPECT_TRUE(enet_list_empty(&pair.clientPeer->sentReliableCommands));
    // An empty outgoing queue shows that no fragment was put back for another send.
    EXPECT_TRUE(enet_list_empty(&pair.clientPeer->outgoingReliableCommands));
}

TEST(EnetQos, MarkingSwitchedOffAfterThreeLostConnects)
{
    Pair pair;
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    pair.server = enet_host_create(AF_INET, &bind, 1, 4, 0, 0);
    pair.client = enet_host_create(AF_INET, nullptr, 1, 4, 0, 0);
    ASSERT_EQ(enet_socket_set_option(pair.client->socket, ENET_SOCKOPT_QOS, 1), 0);
    UdpProxy proxy(portOf(pair.server->address),
                   [](UdpProxy::Direction d, const std::vector<uint8_t>&, size_t index) {
                       // Drops the client's datagrams 0, 1 and 2, the first three connect
                       // attempts. The server hears nothing until the fourth and so has sent
                       // nothing before it.
                       return !(d == UdpProxy::FromClient && index < 3);
                   });
    ASSERT_TRUE(pair.connect(makeAddress("127.0.0.1", proxy.port()), 0, 4));

    std::vector<int> tos;
    for (const auto& record : proxy.records()) {
        if (record.direction == UdpProxy::FromClient) {
            tos.push_back(record.tos);
        }
    }
    // More than four is normal, as the client goes on sending once the connect got through; only
    // the first four matter here.
    ASSERT_GE(tos.size(), 4u);
    EXPECT_EQ(tos[0], 0xB9);
    EXPECT_EQ(tos[1], 0xB9);
    EXPECT_EQ(tos[2], 0xB9);
    EXPECT_EQ(tos[3], 0);
    int value = -1;
    socklen_t length = sizeof(value);
    getsockopt(pair.client->socket, IPPROTO_IP, IP_TOS, &value, &length);
    EXPECT_EQ(value, 0);
    getsockopt(pair.client->socket, SOL_SOCKET, SO_PRIORITY, &value, &length);
    EXPECT_EQ(value, 0);
}

TEST(EnetLoss, NothingLostOrDuplicatedUnderTenPercentLoss)
{
    Pair pair;
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    pair.server = enet_host_create(AF_INET, &bind, 1, 8, 0, 0);
    pair.client = enet_host_create(AF_INET, nullptr, 1, 8, 0, 0);
    // Generator and lock are captured by reference and declared before the proxy, so they are
    // destroyed after it. The seed fixes the series of draws, but which datagram meets which draw
    // still depends on timing.
    std::mt19937 random(12345);
    std::mutex randomMutex;
    UdpProxy proxy(portOf(pair.server->address), [&](UdpProxy::Direction, const std::vector<uint8_t>&, size_t) {
        std::lock_guard<std::mutex> lock(randomMutex);
        // True forwards the datagram, so one draw in ten on average loses it, in either direction.
        return random() % 10 != 0;
    }, 2);
    ASSERT_TRUE(pair.connect(makeAddress("127.0.0.1", proxy.port()), 0, 8));

    // Each packet carries its channel and index in front of its pattern; some need fragments.
    const int perChannel = 60;
    auto makePayload = [](uint8_t channel, int index) {
        // Sizes run from 20 to under 3020 bytes and jump about: index 7 gives 2799, index 8 gives
        // 196. The minimum of 20 leaves room for the two bytes written below, and indexes under 60
        // fit in one byte.
        std::vector<uint8_t> data = pattern((size_t)(20 + (index * 397) % 3000), (unsigned)index);
        data[0] = channel;
        data[1] = (uint8_t)index;
        return data;
    };
    for (int index = 0; index < perChannel; ++index) {
        for (uint8_t channel = 0; channel < 8; ++channel) {
            sendPacket(pair.clientPeer, channel, makePayload(channel, index), ENET_PACKET_FLAG_RELIABLE);
            sendPacket(pair.serverPeer, channel, makePayload(channel, index), ENET_PACKET_FLAG_RELIABLE);
        }
    }
    ASSERT_TRUE(serviceUntil(pair.both(), [&] {
        return pair.serverLog.received.size() >= 8u * perChannel && pair.clientLog.received.size() >= 8u * perChannel;
    }, 30000)) << pair.serverLog.received.size() << " " << pair.clientLog.received.size();
    // The wait above stops at the last expected packet. Another 200 ms lets a late duplicate
    // surface before the exact count is checked.
    serviceUntil(pair.both(), [] { return false; }, 200);

    for (EventLog* log : {&pair.serverLog, &pair.clientLog}) {
        ASSERT_EQ(log->received.size(), 8u * perChannel);
        // Order is promised within a channel only, so each channel has its own counter. A lost
        // packet on one channel may let the others run ahead.
        int next[8] = {0};
        for (const auto& received : log->received) {
            ASSERT_LT(received.channel, 8);
            int index = next[received.channel]++;
            EXPECT_EQ(received.data, makePayload(received.channel, index)) << (int)received.channel << " " << index;
        }
    }
    int dropped = 0;
    for (const auto& record : proxy.records()) {
        dropped += record.forwarded ? 0 : 1;
    }
    // Guards the test itself: without real losses it would pass on a link that never put
    // retransmission to work.
    EXPECT_GT(dropped, 20);
}

TEST(EnetLoss, UnreliableStaysOrderedAndUnsequencedUniqueUnderLoss)
{
    Pair pair;
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    pair.server = enet_host_create(AF_INET, &bind, 1, 4, 0, 0);
    pair.client = enet_host_create(AF_INET, nullptr, 1, 4, 0, 0);
    std::mt19937 random(4711);
    std::mutex randomMutex;
    UdpProxy proxy(portOf(pair.server->address), [&](UdpProxy::Direction, const std::vector<uint8_t>&, size_t) {
        std::lock_guard<std::mutex> lock(randomMutex);
        return random() % 10 != 0;
    }, 1);
    ASSERT_TRUE(pair.connect(makeAddress("127.0.0.1", proxy.port()), 0, 4));

    // Channel 1 mixes unreliable packets with a reliable one now and then (which the unreliable
    // ones that follow must wait for); channel 2 is unsequenced; some unreliable ones fragment.
    const int count = 300;
    int reliableSent = 0;
    for (int index = 0; index < count; ++index) {
        // Indexes 7, 57, ... 257 are large. None of them is a multiple of 25, so the reliable
        // packets on channel 1 are all small and the large ones there are unreliable.
        std::vector<uint8_t> data = pattern(index % 50 == 7 ? 2500 : 40, (unsigned)index);
        data[0] = (uint8_t)(index >> 8);
        data[1] = (uint8_t)index;
        bool reliable = index % 25 == 0;
        reliableSent += reliable ? 1 : 0;
        // Without the fragment flag ENet would turn an oversized unreliable packet into reliable
        // fragments, and channel 1 would no longer test unreliable ones.
        sendPacket(pair.clientPeer, 1, data, reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
        sendPacket(pair.clientPeer, 2, data, ENET_PACKET_FLAG_UNSEQUENCED);
        if (index % 20 == 0) {
            serviceUntil(pair.both(), [] { return false; }, 3);
        }
    }
    // The reliable ones arrive, late as retransmissions may come on a loaded machine.
    serviceUntil(pair.both(), [&] {
        int reliable = 0;
        for (const auto& received : pair.serverLog.received) {
            // The index in the first two bytes tells the kinds apart: on channel 1 a multiple of
            // 25 was sent reliably. The twelve of them, 0 to 275, end the wait.
            reliable += received.channel == 1 && ((received.data[0] << 8) | received.data[1]) % 25 == 0 ? 1 : 0;
        }
        return reliable == reliableSent;
    }, 30000);

    // Starts below index 0 so that the first packet passes. Gaps are allowed, but a repeat or a
    // step back fails.
    int lastSequenced = -1;
    int reliableReceived = 0;
    std::set<int> unsequenced;
    for (const auto& received : pair.serverLog.received) {
        int index = (received.data[0] << 8) | received.data[1];
        // The content is rebuilt from the index the packet carries. Its first two bytes replaced
        // part of the pattern, so they are taken over from the packet.
        std::vector<uint8_t> expected = pattern(index % 50 == 7 ? 2500 : 40, (unsigned)index);
        expected[0] = received.data[0];
        expected[1] = received.data[1];
        EXPECT_EQ(received.data, expected) << index;
        if (received.channel == 1) {
            EXPECT_GT(index, lastSequenced);
            lastSequenced = index;
            reliableReceived += index % 25 == 0 ? 1 : 0;
        } else {
            EXPECT_TRUE(unsequenced.insert(index).second) << "duplicate " << index;
        }
    }
    EXPECT_EQ(reliableReceived, reliableSent);
    // Unsequenced packets come through the lossy path, measured against those the sender put on
    // the wire: its throttle may hold back any number of them when round trips vary under load.
    // The large ones go as reliable fragments and are not counted.
    size_t onWire = 0;
    for (const auto& record : proxy.records()) {
        if (record.direction != UdpProxy::FromClient) {
            continue;
        }
        for (const auto& command : commandsOf(record.data)) {
            onWire += (command.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED &&
                      command.header.channelID == 2;
        }
    }
    size_t small = 0;
    for (int index : unsequenced) small += index % 50 != 7;
    // With nothing on the wire the next check would compare against zero, so this has to hold
    // first. Half leaves ample room above the loss of about one in ten.
    EXPECT_GT(onWire, 0u);
    EXPECT_GT(small, onWire / 2);
}

// State of the estimate before one acknowledgement, the round trip it measures, and the state
// expected afterwards. With samplesSoFar at 0 the old estimate is discarded.
struct SmoothingCase {
    uint16_t samplesSoFar;
    uint32_t roundTripTime;
    uint32_t variance;
    uint32_t sample;
    uint32_t expectedRoundTripTime;
    uint32_t expectedVariance;
};

class EnetSmoothing : public ::testing::TestWithParam<SmoothingCase> {};

TEST_P(EnetSmoothing, AcknowledgementUpdatesEstimateRoundingUp)
{
    // An acknowledgement for a command sent at S, handled at S + sample.
    const SmoothingCase& c = GetParam();
    Pair pair;
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    pair.server = enet_host_create(AF_INET, &bind, 1, 4, 0, 0);
    pair.client = enet_host_create(AF_INET, nullptr, 1, 4, 0, 0);
    ASSERT_TRUE(pair.connect(makeAddress("127.0.0.1", portOf(pair.server->address)), 0, 4));
    // Lets the handshake's own reliable commands be acknowledged, so that the front of the sent
    // list below is the test packet.
    serviceUntil(pair.both(), [] { return false; }, 50);

    sendPacket(pair.clientPeer, 1, pattern(10, 1), ENET_PACKET_FLAG_RELIABLE);
    enet_host_flush(pair.client);
    ASSERT_FALSE(enet_list_empty(&pair.clientPeer->sentReliableCommands));
    // Valid only until the acknowledgement is handled, which removes the command from the list;
    // everything needed from it is read before that.
    auto* sent = (ENetOutgoingCommand*)enet_list_front(&pair.clientPeer->sentReliableCommands);

    pair.clientPeer->roundTripSamples = c.samplesSoFar;
    pair.clientPeer->roundTripTime = c.roundTripTime;
    pair.clientPeer->roundTripTimeVariance = c.variance;

    uint8_t datagram[4 + sizeof(ENetProtocolAcknowledge)];
    // Addressed as the server would do it: the client's own slot number plus the session bits.
    // ENet ignores a datagram whose session does not match the peer's.
    uint16_t peerID = (uint16_t)(pair.clientPeer->incomingPeerID | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME |
                                 (pair.clientPeer->incomingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
    ENetProtocolHeader header = {htons(peerID), htons(1)};
    ENetProtocolAcknowledge ack{};
    ack.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
    ack.header.channelID = 1;
    ack.header.reliableSequenceNumber = htons(sent->reliableSequenceNumber);
    ack.receivedReliableSequenceNumber = htons(sent->reliableSequenceNumber);
    // The wire carries only the low 16 bits of the sent time; the receiver fills in the upper ones
    // from its service time.
    ack.receivedSentTime = htons((uint16_t)sent->sentTime);
    memcpy(datagram, &header, 4);
    memcpy(datagram + 4, &ack, sizeof(ack));
    // Puts the host in the state it has right after reading a datagram from its socket. The sender
    // address has to be the peer's, or the datagram would count as a stranger's.
    memcpy(pair.client->packetData[0], datagram, sizeof(datagram));
    pair.client->receivedData = pair.client->packetData[0];
    pair.client->receivedDataLength = sizeof(datagram);
    pair.client->receivedPeerAddress = pair.clientPeer->address;
    pair.client->receivedLocalAddress = pair.clientPeer->localAddress;
    // Fixing the service time makes the sample exact, however long the test really took: sent at
    // 1000 with a sample of 29, the acknowledgement is handled at 1029.
    pair.client->serviceTime = sent->sentTime + c.sample;
    ENetEvent event{};
    ASSERT_EQ(enet_protocol_handle_datagram(pair.client, &event), 0);

    EXPECT_TRUE(enet_list_empty(&pair.clientPeer->sentReliableCommands));
    EXPECT_EQ(pair.clientPeer->roundTripTime, c.expectedRoundTripTime);
    EXPECT_EQ(pair.clientPeer->roundTripTimeVariance, c.expectedVariance);
}

// A first sample becomes the estimate, and half of it, rounded up, the variance: 7 gives 7 and 4.
// Later the variance first loses a quarter and then gains a quarter of the deviation, while the
// estimate moves by an eighth, each rounded up. For 20, 2 and a sample of 29: variance 2 - 1 + 3 =
// 4, estimate 20 + 2 = 22. Rounding up is what lets a deviation of 1 ms still move the estimate.
INSTANTIATE_TEST_SUITE_P(Samples, EnetSmoothing,
                         ::testing::Values(SmoothingCase{0, 500, 0, 7, 7, 4},        // first sample
                                           SmoothingCase{0, 500, 0, 0, 1, 1},        // at least 1 ms
                                           SmoothingCase{3, 20, 2, 29, 22, 4},       // slower: up by ceil(9/8)
                                           SmoothingCase{3, 20, 2, 19, 19, 2},       // faster by 1 still moves
                                           SmoothingCase{3, 20, 0, 20, 20, 0},       // steady
                                           SmoothingCase{3, 100, 40, 20, 90, 50}));  // 40-10+20, 100-10

TEST(EnetSequence, WindowsAndSequenceNumbersWrapAround)
{
    // More reliable commands than the 16-bit sequence space, and a packet whose fragments span
    // several reliable windows, all delivered once and in order.
    Pair pair;
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    pair.server = enet_host_create(AF_INET, &bind, 1, 4, 0, 0);
    pair.client = enet_host_create(AF_INET, nullptr, 1, 4, 0, 0);
    ASSERT_TRUE(pair.connect(makeAddress("127.0.0.1", portOf(pair.server->address)), 0, 4));

    // Above 65536, so channel 3 passes the end of its 16-bit sequence numbers once.
    const uint32_t count = 70000;
    uint32_t queued = 0;
    std::vector<uint8_t> big = pattern(6 * 1024 * 1024, 5);
    sendPacket(pair.clientPeer, 2, big, ENET_PACKET_FLAG_RELIABLE);
    uint32_t next = 0;
    bool inOrder = true;
    ASSERT_TRUE(serviceUntil(pair.both(), [&] {
        // Keep a bounded backlog queued so memory stays small.
        while (queued < count && queued < next + 2000) {
            // The running number is the whole payload, high byte first, and is put together the
            // same way on arrival.
            uint8_t bytes[4] = {(uint8_t)(queued >> 24), (uint8_t)(queued >> 16), (uint8_t)(queued >> 8), (uint8_t)queued};
            sendPacket(pair.clientPeer, 3, std::vector<uint8_t>(bytes, bytes + 4), ENET_PACKET_FLAG_RELIABLE);
            ++queued;
        }
        for (auto& received : pair.serverLog.received) {
            if (received.channel == 3) {
                uint32_t value = ((uint32_t)received.data[0] << 24) | ((uint32_t)received.data[1] << 16) |
                                 ((uint32_t)received.data[2] << 8) | received.data[3];
                inOrder = inOrder && value == next;
                ++next;
            } else {
                inOrder = inOrder && received.channel == 2 && received.data == big;
                // Emptying it marks the large packet as arrived. A second delivery would be
                // compared with an empty vector and clear inOrder.
                big.clear();
            }
        }
        // Each packet is examined once and then dropped, which keeps the log short over 70000
        // packets.
        pair.serverLog.received.clear();
        return next >= count && big.empty();
    }, 40000)) << next;
    EXPECT_TRUE(inOrder);
}

TEST(EnetBandwidth, LimitedHostsNegotiateWindowsAndStillDeliver)
{
    // With bandwidth limits both ends size their windows from them and exchange bandwidth
    // limit commands once connected; a large reliable packet still arrives intact.
    Pair pair;
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    // The last two arguments are incoming and outgoing bytes per second, so the server takes 128
    // KiB/s and sends 256, while the client takes 512 and sends 128.
    pair.server = enet_host_create(AF_INET, &bind, 2, 4, 128 * 1024, 256 * 1024);
    pair.client = enet_host_create(AF_INET, nullptr, 1, 4, 512 * 1024, 128 * 1024);
    ASSERT_TRUE(pair.connect(makeAddress("127.0.0.1", portOf(pair.server->address)), 0, 4));
    // One minimum window for each 64 KiB/s of bandwidth: 128 KiB/s makes two.
    EXPECT_EQ(pair.clientPeer->windowSize, 2u * ENET_PROTOCOL_MINIMUM_WINDOW_SIZE);
    // Seen from the server's peer these are the client's limits, as carried in its connect
    // command.
    EXPECT_EQ(pair.serverPeer->incomingBandwidth, 512u * 1024);
    EXPECT_EQ(pair.serverPeer->outgoingBandwidth, 128u * 1024);

    std::vector<uint8_t> data = pattern(300 * 1024, 8);
    sendPacket(pair.clientPeer, 1, data, ENET_PACKET_FLAG_RELIABLE);
    ASSERT_TRUE(serviceUntil(pair.both(), [&] { return !pair.serverLog.received.empty(); }, TestDeadline::ms()));
    EXPECT_EQ(pair.serverLog.received[0].data, data);
    // Once a throttle interval has passed, the client shares its 512 KiB/s downstream and
    // grants the server only what the server can send (256 KiB/s).
    serviceUntil(pair.both(), [] { return false; }, 1200);
    EXPECT_EQ(pair.client->recalculateBandwidthLimits, 0);
    EXPECT_EQ(pair.serverPeer->incomingBandwidth, 256u * 1024);
    EXPECT_EQ(pair.server->bandwidthLimitedPeers, 1u);
}

TEST(EnetWindow, CommandWithoutPacketPassesAFullWindow)
{
    // Megabytes of fragments queued behind a full reliable window (acknowledgements held back by
    // a delaying proxy): a ping queued after them still leaves at once, the data all arrives
    // intact afterwards, and the queue's count of packet-less commands ends at zero.
    Pair pair;
    ENetAddress bind = makeAddress("127.0.0.1", 0);
    pair.server = enet_host_create(AF_INET, &bind, 1, 2, 0, 0);
    pair.client = enet_host_create(AF_INET, nullptr, 1, 2, 0, 0);
    UdpProxy proxy(portOf(pair.server->address), [](UdpProxy::Direction, const std::vector<uint8_t>&, size_t) {
        return true;
    }, 40);
    ASSERT_TRUE(pair.connect(makeAddress("127.0.0.1", proxy.port()), 0, 2));

    const std::vector<uint8_t> big = pattern(3 * 1024 * 1024, 8);
    sendPacket(pair.clientPeer, 1, big, ENET_PACKET_FLAG_RELIABLE);
    ASSERT_TRUE(serviceUntil(pair.both(), [&] { return pair.clientPeer->reliableDataInTransit > 0; }, TestDeadline::ms()));
    // Only datagrams recorded from here on are searched, so a periodic ping sent earlier cannot be
    // taken for this one.
    const size_t recordsBefore = proxy.records().size();
    enet_peer_ping(pair.clientPeer);
    // No host is serviced between queueing the ping and this check, so it must still be waiting in
    // the queue.
    EXPECT_EQ(pair.clientPeer->outgoingReliableControlCount, 1u);

    auto pingSent = [&] {
        // Works on a snapshot, so the list keeps its size and content during the search while the
        // proxy goes on recording.
        auto records = proxy.records();
        for (size_t i = recordsBefore; i < records.size(); ++i) {
            if (records[i].direction != UdpProxy::FromClient) continue;
            for (const ENetProtocol& c : commandsOf(records[i].data)) {
                if ((c.header.command & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_PING) return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(serviceUntil(pair.both(), pingSent, TestDeadline::ms()));
    // Most of the data is still queued: the ping went past it.
    EXPECT_FALSE(enet_list_empty(&pair.clientPeer->outgoingReliableCommands));
    EXPECT_TRUE(pair.serverLog.received.empty());

    ASSERT_TRUE(serviceUntil(pair.both(), [&] { return !pair.serverLog.received.empty(); }, TestDeadline::ms()));
    EXPECT_EQ(pair.serverLog.received[0].data, big);
    // Sending the ping has to bring the count back down; a count left above zero would claim a
    // waiting command that no longer exists.
    EXPECT_EQ(pair.clientPeer->outgoingReliableControlCount, 0u);
}
