// The RTSP client: parser and serialiser, the handshake over plain TCP, sealed TCP and the
// reliable UDP transport against the test host, and replies the client must refuse.
#include "streamharness.h"

#include <gtest/gtest.h>

extern "C" {
#include "deadline.h"
#include "Rtsp.h"
}

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace streamtest;

// Exercises the RTSP client at three levels: the parser and serialiser called directly on text,
// whole handshakes against a test host, and single replies from a scripted loopback peer. Live
// cases start the peer or host first, reset the shared capture(), run startClient and then compare
// the result with the captured log and events. For the test host, the client is stopped before
// host.stop() hands back the JSON record of the requests it saw. The scripted peer instead keeps
// the raw bytes of the one request it answered.
TEST(RtspParser, ResponsesAndRequests)
{
    struct Case
    {
        const char* name;
        std::string text;
        // 0 or RTSP_ERROR_MALFORMED; for a malformed text the columns after it are placeholders
        // that the loop does not look at.
        int result;
        int type;
        // Compared for responses only; the request row carries -1 because a request has no status.
        int statusOrMinusOne;
        // The parser reports -1 when the text has no CSeq header, as in the repeated header row.
        int cseq;
        std::vector<std::pair<const char*, const char*>> headers;
        std::string body;
    } cases[] = {
        { "response with body", "RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-length: 5\r\n\r\nv=0\r\n", 0, TYPE_RESPONSE, 200, 2,
          { { "CSeq", "2" }, { "Content-length", "5" } }, "v=0\r\n" },
        { "session with parameters", "RTSP/1.0 200 OK\r\nCSeq: 3\r\nSession: ABC;timeout=90\r\n\r\n", 0, TYPE_RESPONSE,
          200, 3, { { "Session", "ABC;timeout=90" } }, "" },
        { "status without text", "RTSP/1.0 454\r\nCSeq: 4\r\n\r\n", 0, TYPE_RESPONSE, 454, 4, {}, "" },
        { "repeated header keeps the last value", "RTSP/1.0 200 OK\r\nX-A: 1\r\nX-A: 2\r\n\r\n", 0, TYPE_RESPONSE, 200,
          -1, { { "X-A", "2" } }, "" },
        { "headers end at the text end", "RTSP/1.0 200 OK\r\nCSeq: 9\r\n", 0, TYPE_RESPONSE, 200, 9, { { "CSeq", "9" } },
          "" },
        { "request", "OPTIONS rtsp://h:48010 RTSP/1.0\r\nCSeq: 1\r\nX-GS-ClientVersion: 14\r\n\r\n", 0, TYPE_REQUEST, -1, 1,
          { { "X-GS-ClientVersion", "14" } }, "" },
        { "other protocol", "RTSP/2.0 200 OK\r\nCSeq: 1\r\n\r\n", RTSP_ERROR_MALFORMED, 0, 0, 0, {}, "" },
        { "no header", "RTSP/1.0 200 OK\r\n\r\n", RTSP_ERROR_MALFORMED, 0, 0, 0, {}, "" },
        { "header without colon", "RTSP/1.0 200 OK\r\nCSeq 1\r\n\r\n", RTSP_ERROR_MALFORMED, 0, 0, 0, {}, "" },
        { "empty", "", RTSP_ERROR_MALFORMED, 0, 0, 0, {}, "" },
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        RTSP_MESSAGE msg;
        ASSERT_EQ(parseRtspMessage(&msg, c.text.data(), int(c.text.size())), c.result);
        // The message is read and freed only after a successful parse.
        if (c.result != 0) continue;
        EXPECT_EQ(msg.type, c.type);
        if (c.type == TYPE_RESPONSE) EXPECT_EQ(msg.message.response.statusCode, c.statusOrMinusOne);
        EXPECT_EQ(msg.sequenceNumber, c.cseq);
        for (auto& h : c.headers) {
            const char* v = getOptionContent(msg.options, h.first);
            ASSERT_NE(v, nullptr) << h.first;
            EXPECT_STREQ(v, h.second);
        }
        // A message without a body may have a null payload, which std::string must not be given,
        // so an empty literal stands in for it.
        EXPECT_EQ(std::string(msg.payload ? msg.payload : "", size_t(msg.payloadLength)), c.body);
        freeMessage(&msg);
    }
}

TEST(RtspParser, SerialisedRequestParsesBack)
{
    RTSP_MESSAGE req;
    // The flag says that the option items come from the heap. The payload is a literal of 8 bytes
    // ("a=b:1 " is 6, CR and LF make 8), the same number the Content-length header below states.
    createRtspRequest(&req, nullptr, FLAG_ALLOCATED_OPTION_ITEMS, (char*)"ANNOUNCE", (char*)"streamid=control/13/0",
                      (char*)RTSP_PROTOCOL, 0, nullptr, (char*)"a=b:1 \r\n", 8);
    const char* headers[][2] = { { "CSeq", "6" }, { "Session", "S1" }, { "Content-length", "8" } };
    for (auto& h : headers) {
        // calloc leaves the fields not set here, such as the list link, at zero. The two strings
        // are heap copies because the item's flag marks its fields as allocated.
        POPTION_ITEM item = static_cast<POPTION_ITEM>(calloc(1, sizeof(OPTION_ITEM)));
        item->flags = FLAG_ALLOCATED_OPTION_FIELDS;
        item->option = strdup(h[0]);
        item->content = strdup(h[1]);
        // Insertion order matters: the expected wire text lists CSeq, Session and Content-length
        // in just this order.
        insertOption(&req.options, item);
    }
    int length = 0;
    char* wire = serializeRtspMessage(&req, &length);
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(std::string(wire, size_t(length)),
              "ANNOUNCE streamid=control/13/0 RTSP/1.0\r\nCSeq: 6\r\nSession: S1\r\nContent-length: 8\r\n\r\na=b:1 \r\n");
    RTSP_MESSAGE back;
    ASSERT_EQ(parseRtspMessage(&back, wire, length), 0);
    EXPECT_STREQ(back.message.request.command, "ANNOUNCE");
    EXPECT_STREQ(back.message.request.target, "streamid=control/13/0");
    EXPECT_EQ(back.sequenceNumber, 6);
    EXPECT_EQ(std::string(back.payload, size_t(back.payloadLength)), "a=b:1 \r\n");
    freeMessage(&back);
    free(wire);
    // The payload is a string literal, not heap memory, so it is detached before freeMessage sees
    // the request.
    req.payload = nullptr;
    freeMessage(&req);
}

TEST(RtspParser, SdpAttributes)
{
    // The prefix of each value picks its base: 0x10000003 is read as hexadecimal, 7 as decimal.
    // Each value ends at its CR LF.
    const char* body = "a=x-ss-general.featureFlags:0x10000003\r\na=x-ss-general.encryptionSupported:7\r\n"
                       "a=x-ss-general.encryptionRequested:010\r\n";
    unsigned int u = 0;
    EXPECT_TRUE(parseSdpAttributeToUInt(body, "x-ss-general.featureFlags", &u));
    EXPECT_EQ(u, 0x10000003u);
    EXPECT_TRUE(parseSdpAttributeToUInt(body, "x-ss-general.encryptionRequested", &u));
    EXPECT_EQ(u, 8u);   // leading zero: octal
    int i = 0;
    EXPECT_TRUE(parseSdpAttributeToInt(body, "x-ss-general.encryptionSupported", &i));
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(parseSdpAttributeToInt(body, "x-nv-missing", &i));
}

namespace {

// A key that is absent gives an empty array rather than an error, so a record without RTSP data
// shows up as a mismatch in the method list.
QJsonArray rtspRequests(const QJsonObject& record)
{
    return record.value("rtsp").toObject().value("requests").toArray();
}

} // namespace

// The three transports, each ending in a running stream; the host saw every request in order.
TEST(RtspHandshake, PlainSealedAndReliableUdp)
{
    struct Case
    {
        const char* profile;
        bool sealed;
        // The transport name the host must record for every request; it also selects the bit rate
        // below.
        const char* transport;
        std::vector<std::string> methods;
    } cases[] = {
        { "sunshine", false, "tcp", { "OPTIONS", "DESCRIBE", "SETUP", "SETUP", "SETUP", "ANNOUNCE", "PLAY" } },
        { "sunshine", true, "tcp-sealed", { "OPTIONS", "DESCRIBE", "SETUP", "SETUP", "SETUP", "ANNOUNCE", "PLAY" } },
        { "gfe-legacy", false, "enet", { "OPTIONS", "DESCRIBE", "SETUP", "SETUP", "SETUP", "ANNOUNCE", "PLAY", "PLAY" } },
        { "gfe6", false, "enet", { "OPTIONS", "DESCRIBE", "SETUP", "SETUP", "SETUP", "ANNOUNCE", "PLAY", "PLAY" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + (c.sealed ? " sealed" : ""));
        HostProcess host;
        ASSERT_TRUE(host.start(c.profile));
        capture().reset();
        capture().keepUnits = 0;
        ClientOptions o;
        o.sealed = c.sealed;
        // Puts the enet rows below the 15000 limit and the TCP rows above it, so both forms of the
        // target are checked at the end of the loop.
        o.bitrate = std::string(c.transport) == "enet" ? 10000 : 20000;
        ASSERT_EQ(startClient(host, o), 0) << capture().logText();
        // Audio that has arrived proves that the handshake led to a running stream. The lock is
        // needed because the capture is filled while the test waits.
        ASSERT_TRUE(waitFor([] { std::lock_guard<std::mutex> g(capture().lock); return !capture().audio.empty(); }, TestDeadline::ms()));
        SkStopConnection();
        const QJsonObject record = host.stop();
        const QJsonArray requests = rtspRequests(record);
        std::vector<std::string> methods;
        for (const QJsonValue& v : requests) {
            const QJsonObject r = v.toObject();
            methods.push_back(r.value("method").toString().toStdString());
            EXPECT_EQ(r.value("transport").toString().toStdString(), c.transport);
            EXPECT_EQ(r.value("status").toInt(), 200);
            // The method was pushed first, so the size is the request's position counted from 1:
            // the third request must carry CSeq 3.
            EXPECT_EQ(r.value("cseq").toInt(), int(methods.size()));
        }
        EXPECT_EQ(methods, c.methods);
        if (c.sealed) {
            // One process-wide counter: rising by one per sealed request.
            const QJsonArray seq = record.value("rtsp").toObject().value("sealedSequence").toArray();
            // One entry for each of the seven requests in the sealed row's method list.
            ASSERT_EQ(seq.size(), 7);
            for (int i = 1; i < seq.size(); i++) {
                // Only the step between neighbours is checked; the first value is left open, since
                // earlier sealed connections in the same process may have advanced the counter.
                EXPECT_EQ(seq[i].toObject().value("clientSeq").toInteger(), seq[i - 1].toObject().value("clientSeq").toInteger() + 1);
            }
        }
        // At 20 Mbit/s the session URL is the target as it is; below 15 Mbit/s the target is built
        // with the unspecified address (and "rtspru" over the reliable UDP transport).
        const std::string target = requests.first().toObject().value("target").toString().toStdString();
        if (o.bitrate >= 15000) EXPECT_EQ(target, c.sealed ? host.sealedSessionUrl : host.sessionUrl);
        else EXPECT_EQ(target, "rtspru://0.0.0.0:" + std::to_string(host.rtspPort));
    }
}

namespace {

// A one-shot RTSP peer on loopback that answers the first request with a fixed reply.
class ScriptedRtspPeer
{
public:
    // Port 0 in the zeroed address lets the kernel pick a free port, which getsockname reads back.
    // The socket listens before the constructor returns, so a client can connect at once even if
    // the thread has not reached accept yet.
    explicit ScriptedRtspPeer(std::string reply) : m_Reply(std::move(reply))
    {
        m_Fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_Fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t len = sizeof(a);
        getsockname(m_Fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_Port = ntohs(a.sin_port);
        listen(m_Fd, 4);
        m_Thread = std::thread([this] {
            int c = accept(m_Fd, nullptr, nullptr);
            // Reached when the destructor shuts the listener down before any client came.
            if (c < 0) return;
            char buf[4096];
            std::string got;
            // A plain request ends with its empty line, a sealed one with the length it states.
            auto complete = [&] {
                // The top bit of the first byte marks a sealed message; plain RTSP starts with an
                // ASCII letter, where that bit is clear.
                if (!got.empty() && (uint8_t(got[0]) & 0x80)) {
                    if (got.size() < 24) return false;
                    // The length is big-endian with the mark masked off: bytes 80 00 00 10 state
                    // 16, so the message is whole at 24 + 16 = 40 bytes. The uint8_t casts keep a
                    // negative char from spreading its sign into the upper bits.
                    const uint32_t stated = (uint32_t(uint8_t(got[0]) & 0x7F) << 24) | (uint32_t(uint8_t(got[1])) << 16) |
                                            (uint32_t(uint8_t(got[2])) << 8) | uint32_t(uint8_t(got[3]));
                    return got.size() >= 24 + size_t(stated);
                }
                return got.find("\r\n\r\n") != std::string::npos;
            };
            // TCP may deliver the request in pieces, so the test for completeness runs again after
            // each read.
            while (!complete()) {
                ssize_t n = recv(c, buf, sizeof(buf), 0);
                if (n <= 0) break;
                got.append(buf, size_t(n));
            }
            // Stored before the first reply byte goes out, so the request is in place by the time
            // a client has acted on the reply.
            m_Request = got;
            size_t off = 0;
            while (off < m_Reply.size()) {
                // send may take only part of a large reply, hence the offset. MSG_NOSIGNAL turns a
                // client that hangs up early, as on the oversized reply, into an error return
                // instead of a SIGPIPE that would end the test process.
                ssize_t n = send(c, m_Reply.data() + off, m_Reply.size() - off, MSG_NOSIGNAL);
                if (n <= 0) break;
                off += size_t(n);
            }
            close(c);
        });
    }
    ~ScriptedRtspPeer()
    {
        // Wakes a thread still blocked in accept; without it the join below could wait forever.
        // The join must finish before the members go, because the thread uses them.
        shutdown(m_Fd, SHUT_RDWR);
        close(m_Fd);
        if (m_Thread.joinable()) m_Thread.join();
    }
    uint16_t port() const { return m_Port; }
    std::string request() const { return m_Request; }

private:
    std::string m_Reply;
    int m_Fd = -1;
    uint16_t m_Port = 0;
    std::thread m_Thread;
    std::string m_Request;
};

} // namespace

TEST(RtspHandshake, RefusedMalformedAndForgedReplies)
{
    struct Case
    {
        const char* name;
        // Sealed rows are a 4-byte length word, 20 more header bytes and the content. "Partial"
        // states 0x40 = 64 bytes but brings 16, "excess" states 4 but brings 8, and "forged tag"
        // states 16 and brings 16, so it passes the length checks and fails only at decryption.
        // The explicit length of 4 keeps the zero bytes in the string.
        std::string reply;
        // What startClient returns: the RTSP status when the host refused, -1 when the reply
        // itself was unusable.
        int result;
        const char* log;
        bool sealed = false;
    } cases[] = {
        { "503", "RTSP/1.0 503 Service Unavailable\r\nCSeq: 1\r\n\r\n", 503, "RTSP OPTIONS request failed: 503\n" },
        { "404", "RTSP/1.0 404 Not Found\r\nCSeq: 1\r\n\r\n", 404, "RTSP OPTIONS request failed: 404\n" },
        { "garbage", "HTTP/1.1 200 OK\r\n\r\n", -1, "Failed to parse RTSP response\n" },
        // Far larger than any host reply: refused instead of growing without bound.
        // Sealed session URL: the reply must be sealed, whole and authentic.
        { "sealed: plain reply", "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n", -1, "Rejecting unencrypted RTSP message\n", true },
        { "sealed: header only", std::string("\x80\x00\x00\x10", 4) + std::string(20, '\0'), -1,
          "RTSP encrypted header too small\n", true },
        { "sealed: partial", std::string("\x80\x00\x00\x40", 4) + std::string(20 + 16, '\x11'), -1,
          "Rejecting partial encrypted RTSP message\n", true },
        { "sealed: excess", std::string("\x80\x00\x00\x04", 4) + std::string(20 + 8, '\x11'), -1,
          "Rejecting encrypted RTSP message with excess data\n", true },
        { "sealed: forged tag", std::string("\x80\x00\x00\x10", 4) + std::string(20 + 16, '\x11'), -1,
          "Failed to decrypt RTSP response\n", true },
        { "oversized", "RTSP/1.0 200 OK\r\nCSeq: 1\r\nX-Pad: " + std::string(3 * 1024 * 1024, 'x') + "\r\n\r\n", -1,
          "RTSP response too large\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new peer for each case, since one accepts a single connection; it must exist before
        // the URL because it supplies the port.
        ScriptedRtspPeer peer(c.reply);
        capture().reset();
        // Never started: the version and session URL that a host would supply are set by hand
        // below.
        HostProcess none;
        ClientOptions o;
        o.appVersion = "7.1.431.-1";
        // The scheme alone decides whether the client seals its request and demands a sealed
        // reply.
        o.sessionUrl = std::string(c.sealed ? "rtspenc" : "rtsp") + "://127.0.0.1:" + std::to_string(peer.port());
        EXPECT_EQ(startClient(none, o), c.result);
        const std::vector<std::string> ev = [] { std::lock_guard<std::mutex> g(capture().lock); return capture().events; }();
        ASSERT_FALSE(ev.empty());
        // The failure must be the last event and carry the same code that startClient returned,
        // for example "failed 4 503".
        EXPECT_EQ(ev.back(), "failed 4 " + std::to_string(c.result));
        EXPECT_NE(capture().logText().find(c.log), std::string::npos) << capture().logText();
        if (c.sealed) {
            EXPECT_EQ(uint8_t(peer.request()[0]) & 0x80, 0x80) << "the request went out sealed";
            // A sealed request cannot be compared as text, so only its mark is checked.
            continue;
        }
        // rfind from position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(peer.request().rfind("OPTIONS rtsp://127.0.0.1:" + std::to_string(peer.port()) + " RTSP/1.0\r\nCSeq: 1\r\n"
                                       "X-GS-ClientVersion: 14\r\nHost: 127.0.0.1\r\n\r\n", 0), 0u) << peer.request();
    }
}
