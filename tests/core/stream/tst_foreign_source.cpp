// Video from any address other than the host's is ignored. A second test host, played by hand,
// streams real video into the client's video socket while the real host stays silent: from the
// host's own address (another port) the frames are taken, from 127.0.0.2 they are not.
#include "deadline.h"
#include "pausedvideostream.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace streamtest;

namespace {

// One plain RTSP request on its own connection; the reply text.
std::string rtspRequest(const std::string& address, uint16_t port, const std::string& request)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, address.c_str(), &a.sin_addr);
    std::string reply;
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0) {
        send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        char buf[4096];
        ssize_t n;
        while ((n = recv(fd, buf, sizeof(buf), 0)) > 0) reply.append(buf, size_t(n));
    }
    close(fd);
    return reply;
}

std::string header(const std::string& reply, const std::string& name)
{
    size_t at = reply.find("\r\n" + name + ": ");
    if (at == std::string::npos) return {};
    at += name.size() + 4;
    return reply.substr(at, reply.find("\r\n", at) - at);
}

// Drives a host through PLAY by hand and returns its video ping payload (empty: "PING").
bool playByHand(const HostProcess& host, const std::string& address, std::string* pingPayload)
{
    int cseq = 1;
    auto req = [&](const std::string& method, const std::string& target, const std::string& extra,
                   const std::string& body = {}) {
        std::string r = method + " " + target + " RTSP/1.0\r\nCSeq: " + std::to_string(cseq++) +
                        "\r\nX-GS-ClientVersion: 14\r\n" + extra + "\r\n" + body;
        return rtspRequest(address, host.rtspPort, r);
    };
    const std::string url = "rtsp://" + address + ":" + std::to_string(host.rtspPort);
    if (req("OPTIONS", url, "").find(" 200 ") == std::string::npos) return false;
    if (req("DESCRIBE", url, "Accept: application/sdp\r\n").find(" 200 ") == std::string::npos) return false;
    const std::string audio = req("SETUP", "streamid=audio/0/0", "Transport: unicast;X-GS-ClientPort=50000-50001\r\n");
    const std::string session = header(audio, "Session").substr(0, header(audio, "Session").find(';'));
    const std::string video = req("SETUP", "streamid=video/0/0", "Session: " + session + "\r\n");
    *pingPayload = header(video, "X-SS-Ping-Payload");
    req("SETUP", "streamid=control/13/0", "Session: " + session + "\r\n");
    const std::string sdp = "v=0\r\na=x-nv-video[0].clientViewportWd:640 \r\na=x-nv-video[0].clientViewportHt:360 \r\n"
                            "a=x-nv-video[0].packetSize:1024 \r\na=x-nv-vqos[0].bitStreamFormat:0 \r\n"
                            "a=x-ss-general.encryptionEnabled:0 \r\n";
    req("ANNOUNCE", "streamid=control/13/0",
        "Session: " + session + "\r\nContent-type: application/sdp\r\nContent-length: " + std::to_string(sdp.size()) + "\r\n",
        sdp);
    return req("PLAY", "/", "Session: " + session + "\r\n").find(" 200 ") != std::string::npos;
}

// The stream the datagrams of a test go to: 1024-byte packets.
ClientOptions plainOptions()
{
    ClientOptions o;
    o.packetSize = 1024;
    return o;
}

size_t unitCount()
{
    std::lock_guard<std::mutex> g(capture().lock);
    return capture().units.size();
}

} // namespace

TEST(ForeignSource, VideoFromAnotherAddressIsIgnored)
{
    struct Case
    {
        const char* injectorAddress;
        bool accepted;
    } cases[] = {
        { "127.0.0.1", true },   // the host's address: taken, whatever the port
        { "127.0.0.2", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.injectorAddress);
        PausedVideoStream stream;
        ClientOptions o;
        o.width = 640;
        o.height = 360;
        ASSERT_TRUE(stream.start(o)) << capture().logText();

        HostProcess injector;
        ASSERT_TRUE(injector.start("sunshine", { "--address", c.injectorAddress }));
        std::string payload;
        ASSERT_TRUE(playByHand(injector, c.injectorAddress, &payload));
        // The injector sends where its first ping came from: the client's own video socket.
        const int fd = stream.videoSocket;
        sockaddr_in to = {};
        to.sin_family = AF_INET;
        to.sin_port = htons(injector.videoPort);
        inet_pton(AF_INET, c.injectorAddress, &to.sin_addr);
        uint8_t ping[20] = {};
        memcpy(ping, payload.data(), std::min<size_t>(payload.size(), 16));
        ping[19] = 1;
        ASSERT_EQ(sendto(fd, ping, payload.empty() ? 0 : 20, 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)), 20);

        // Refused video has 3 s to show itself; accepted video must come.
        const bool gotUnits = waitFor([] { return unitCount() >= 10; }, c.accepted ? TestDeadline::ms() : 3000);
        const QJsonObject injected = injector.stop();
        stream.stop();
        // The injector really sent video in both cases.
        EXPECT_GT(injected.value("video").toObject().value("datagrams").toInteger(), 20);
        EXPECT_EQ(gotUnits, c.accepted);
        EXPECT_EQ(capture().logText().find("Received first video packet") != std::string::npos, c.accepted)
            << capture().logText();
    }
}

// A datagram longer than the receive buffer is dropped whole, never parsed cut short; one that
// fits counts as video traffic.
TEST(ForeignSource, TruncatedDatagramsAreDropped)
{
    PausedVideoStream stream;
    ASSERT_TRUE(stream.start(plainOptions())) << capture().logText();
    sockaddr_in local = stream.videoAddress;
    int sender = socket(AF_INET, SOCK_DGRAM, 0);
    std::vector<uint8_t> datagram(1024 + 16 + 1, 0x80);
    for (int i = 0; i < 5; i++) {
        sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&local), sizeof(local));
    }
    usleep(500 * 1000);
    EXPECT_EQ(capture().logText().find("Received first video packet"), std::string::npos);

    datagram.resize(1024 + 16);
    sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&local), sizeof(local));
    EXPECT_TRUE(waitFor([] { return capture().logText().find("Received first video packet") != std::string::npos; }, TestDeadline::ms()));
    close(sender);
    stream.stop();
}

// Only packets the stream accepts are video traffic: a steady stream of dropped datagrams (from
// another address, cut short, too short for RTP) does not hold off the no-video watchdog.
TEST(ForeignSource, DroppedDatagramsAreNoVideoTraffic)
{
    const struct {
        const char* name;
        const char* from;
        size_t size;
    } cases[] = {
        { "another address", "127.0.0.2", 200 },
        { "cut short", "127.0.0.1", 1024 + 16 + 1 },
        { "shorter than an RTP header", "127.0.0.1", 8 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PausedVideoStream stream;
        ASSERT_TRUE(stream.start(plainOptions())) << capture().logText();
        sockaddr_in local = stream.videoAddress;
        int sender = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from = {};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, c.from, &from.sin_addr);
        ASSERT_EQ(bind(sender, reinterpret_cast<sockaddr*>(&from), sizeof(from)), 0);
        std::vector<uint8_t> datagram(c.size, 0x80);
        // More often than the receive time-out, for longer than the watchdog's 10 seconds.
        const bool ended = waitFor(
            [&] {
                sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&local), sizeof(local));
                return capture().terminations > 0;
            }, TestDeadline::ms());
        close(sender);
        EXPECT_TRUE(ended) << capture().logText();
        EXPECT_EQ(capture().terminationCode, TERMINATION_NO_VIDEO_TRAFFIC);
        EXPECT_EQ(capture().logText().find("Received first video packet"), std::string::npos);
        stream.stop();
    }
}
