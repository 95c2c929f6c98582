/*
 * Serves RTSP to the client over plain TCP, sealed TCP or ENet, and records what was asked and
 * answered. Each transport has its own thread that collects bytes until parseRtspRequest has a
 * whole request, asks faultFor whether to stay silent, and otherwise sends the reply from handle.
 * Both threads work on the one StreamSession, which holds the ports, the session ID, the announced
 * stream and the playing state. start() must succeed before a client can connect, and stop() ends
 * the threads before it frees what they use.
 */
#include "rtspserver.h"

#include "netutil.h"
#include "streamcrypto.h"

#include <enet/enet.h>

#include <QJsonArray>
#include <QJsonObject>

#include <sys/socket.h>
#include <unistd.h>

#include <map>

namespace tstream {

namespace {
// Builds the 12-byte GCM nonce: the sequence number little-endian in bytes 0 to 3, zeros up to
// byte 9, then the direction and 'R'. The direction byte keeps client and host from sharing a
// nonce when both use the same key and sequence number.
void rtspIv(uint32_t seq, bool fromHost, uint8_t iv[12])
{
    memset(iv, 0, 12);
    putLe32(iv, seq);
    iv[10] = fromHost ? 'H' : 'C';
    iv[11] = 'R';
}

QString q(const std::string& s) { return QString::fromStdString(s); }
}

// Envelope layout: a big-endian word with the top bit set and the text length below it, the
// big-endian sequence number, a 16-byte tag at offset 8 and the ciphertext from offset 24. A
// 100-byte text starts with 0x80000064 and takes 124 bytes. The result is empty when sealing
// fails.
Bytes sealRtsp(const uint8_t key[16], uint32_t seq, bool fromHost, const std::string& text)
{
    Bytes out(24 + text.size());
    putBe32(out.data(), 0x80000000u | uint32_t(text.size()));
    putBe32(out.data() + 4, seq);
    uint8_t iv[12];
    rtspIv(seq, fromHost, iv);
    if (!gcmSeal(key, iv, 12, reinterpret_cast<const uint8_t*>(text.data()), text.size(), out.data() + 24,
                 out.data() + 8)) {
        return {};
    }
    return out;
}

// Returns 1 for an opened envelope, 0 when more bytes are needed and -1 when it is no envelope or
// fails its tag. The text and consumed outputs are written only on 1, but seq is already written
// before the tag is checked, so use it only on 1.
int openRtsp(const uint8_t key[16], bool fromHost, const std::string& data, std::string* text, uint32_t* seq,
             size_t* consumed)
{
    if (data.size() < 24) return 0;
    const auto* p = reinterpret_cast<const uint8_t*>(data.data());
    const uint32_t word = getBe32(p);
    if (!(word & 0x80000000u)) return -1;
    const size_t length = word & 0x7FFFFFFFu;
    // Checked before waiting for the body, so a huge announced length is refused at once instead
    // of being buffered.
    if (length > 1 << 20) return -1;
    if (data.size() < 24 + length) return 0;
    *seq = getBe32(p + 4);
    uint8_t iv[12];
    rtspIv(*seq, fromHost, iv);
    std::string plain(length, '\0');
    if (!gcmOpen(key, iv, 12, p + 24, length, reinterpret_cast<uint8_t*>(plain.data()), p + 8)) return -1;
    *text = std::move(plain);
    *consumed = 24 + length;
    return 1;
}

RtspServer::RtspServer(StreamSession& session) : m_Session(session) {}

RtspServer::~RtspServer()
{
    stop();
}

bool RtspServer::start(std::string* error)
{
    const StreamHostOptions& o = m_Session.options();
    // A free TCP port chosen by the system may be taken for UDP by another process: with no
    // fixed port, choose again until both are free.
    const int attempts = o.rtspPort == 0 && o.profile.rtspOverEnet() ? 50 : 1;
    // Each round binds TCP first and then asks ENet for the same port number on UDP, as the
    // session publishes a single RTSP port.
    for (int attempt = 0; attempt < attempts; attempt++) {
        m_ListenFd = bindSocket(SOCK_STREAM, o.address, o.rtspPort, error);
        if (m_ListenFd < 0) return false;
        // Read back from the socket, because the configured port may be 0.
        m_Session.rtspPort = boundPort(m_ListenFd);
        if (!o.profile.rtspOverEnet()) break;
        ENetAddress addr;
        enet_address_set_host_ip(&addr, o.address.c_str());
        addr.port = m_Session.rtspPort;
        // Up to 4 peers with one channel each and no bandwidth limits.
        m_EnetHost = enet_host_create(&addr, 4, 1, 0, 0);
        if (m_EnetHost) break;
        *error = "cannot create the reliable UDP RTSP host on port " + std::to_string(m_Session.rtspPort);
        // Releases the TCP port so that the next round can be given a different number.
        close(m_ListenFd);
        m_ListenFd = -1;
    }
    // Still -1 here when every round failed; error then holds the message from the last one.
    if (m_ListenFd < 0) return false;
    if (m_EnetHost) {
        // An earlier round may have left its message behind although a later one succeeded.
        error->clear();
        m_EnetThread = std::thread([this] { enetLoop(); });
    }
    m_TcpThread = std::thread([this] { tcpLoop(); });
    return true;
}

void RtspServer::stop()
{
    // Both loops poll this flag. The threads are joined before the socket and the ENet host go
    // away, since they use them without further checks. A TCP connection being served does not
    // look at the flag, so the join can last until that connection ends or times out. Calling this
    // twice is harmless, which the destructor relies on.
    m_Session.stopping = true;
    if (m_TcpThread.joinable()) m_TcpThread.join();
    if (m_EnetThread.joinable()) m_EnetThread.join();
    if (m_ListenFd >= 0) {
        close(m_ListenFd);
        m_ListenFd = -1;
    }
    if (m_EnetHost) {
        enet_host_destroy(static_cast<ENetHost*>(m_EnetHost));
        m_EnetHost = nullptr;
    }
}

void RtspServer::tcpLoop()
{
    while (!m_Session.stopping) {
        // The short wait lets the loop notice stopping about every 100 ms. Connections are served
        // one after another on this thread, so a slow client holds up the next.
        if (waitReadable(m_ListenFd, 100) <= 0) continue;
        int fd = accept4(m_ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        serveTcp(fd);
        close(fd);
    }
}

// Handles one request per connection; the caller closes the descriptor. Every read appends to
// data, and the whole buffer is tried again from the start.
void RtspServer::serveTcp(int fd)
{
    const uint8_t* key = m_Session.options().key;
    std::string data;
    char buf[16384];
    bool sealed = false;
    for (;;) {
        // The 5 seconds apply to each wait and not to the whole request, so a client that keeps
        // sending small pieces stays connected.
        if (waitReadable(fd, 5000) <= 0) {
            m_Session.record().error("RTSP connection timed out before a whole request arrived");
            return;
        }
        ssize_t n = recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) {
            if (!data.empty()) m_Session.record().error("RTSP connection closed inside a request");
            return;
        }
        data.append(buf, size_t(n));
        // The first byte tells the two forms apart: an envelope has its top bit set, while plain
        // RTSP starts with an ASCII letter.
        sealed = (uint8_t(data[0]) & 0x80) != 0;

        std::string text = data;
        uint32_t clientSeq = 0;
        if (sealed) {
            size_t used = 0;
            // Passing false selects the client's nonce direction; with the host's, the tag check
            // would fail.
            const int r = openRtsp(key, false, data, &text, &clientSeq, &used);
            if (r < 0) {
                m_Session.record().error("sealed RTSP request failed to open");
                return;
            }
            if (r == 0) continue;
        }
        RtspRequest request;
        size_t consumed = 0;
        const int r = parseRtspRequest(text, &request, &consumed);
        if (r < 0) {
            m_Session.record().error("malformed RTSP request");
            RtspReply bad;
            bad.status = 400;
            bad.reason = "Bad Request";
            const std::string s = bad.serialize();
            sendAll(fd, s.data(), s.size());
            return;
        }
        if (r == 0) {
            // The envelope was complete, so later bytes cannot finish the request inside it and
            // waiting would be pointless.
            if (sealed) {
                m_Session.record().error("sealed RTSP request incomplete inside its envelope");
                return;
            }
            continue;
        }
        if (faultFor(request) == 0) {
            RtspReply none;
            // Status 0 marks the request in the record as left unanswered.
            none.status = 0;
            recordRequest(request, sealed ? "tcp-sealed" : "tcp", none);
            return;     // closed unanswered
        }
        RtspReply reply = handle(request, sealed ? "tcp-sealed" : "tcp");
        if (sealed) {
            QJsonObject e;
            e["clientSeq"] = qint64(clientSeq);
            m_Session.record().append("rtsp", "sealedSequence", e);
            // Every sealed reply takes a new number because the nonce is derived from it, and GCM
            // must not use a nonce twice with the same key.
            const Bytes out = sealRtsp(key, ++m_ReplySeq, true, reply.serialize());
            sendAll(fd, out.data(), out.size());
        }
        else {
            const std::string s = reply.serialize();
            sendAll(fd, s.data(), s.size());
        }
        // Signals the end of the reply to a client that reads until the connection closes.
        shutdown(fd, SHUT_WR);
        return;
    }
}

// Collects bytes per peer, as a request may arrive in several packets. All ENet calls on the host
// after start() are made on this thread until stop() has joined it.
void RtspServer::enetLoop()
{
    auto* host = static_cast<ENetHost*>(m_EnetHost);
    std::map<ENetPeer*, std::string> pending;
    while (!m_Session.stopping) {
        ENetEvent ev;
        // Waits at most 50 ms, so the stopping flag is seen soon.
        const int r = enet_host_service(host, &ev, 50);
        if (r <= 0) continue;
        if (ev.type == ENET_EVENT_TYPE_CONNECT) {
            QJsonObject e;
            e["connectData"] = qint64(ev.data);
            m_Session.record().append("rtsp", "enetConnections", e);
            // Starts empty, because ENet reuses its peer structures and the same pointer can stand
            // for a new client.
            pending[ev.peer].clear();
        }
        else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
            pending.erase(ev.peer);
        }
        else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
            std::string& data = pending[ev.peer];
            data.append(reinterpret_cast<const char*>(ev.packet->data), ev.packet->dataLength);
            // A received packet belongs to the receiver and must be destroyed; its bytes were
            // copied just before.
            enet_packet_destroy(ev.packet);
            RtspRequest request;
            size_t consumed = 0;
            const int pr = parseRtspRequest(data, &request, &consumed);
            if (pr == 0) continue;
            // Empties the buffer after a whole or a malformed request, so the next one starts
            // fresh. Any bytes beyond the parsed request are discarded too.
            data.clear();
            if (pr > 0 && faultFor(request) == 0) {
                RtspReply none;
                none.status = 0;
                recordRequest(request, "enet", none);
                continue;   // left unanswered
            }
            RtspReply reply;
            if (pr < 0) {
                m_Session.record().error("malformed RTSP request over reliable UDP");
                reply.status = 400;
                reply.reason = "Bad Request";
            }
            else {
                reply = handle(request, "enet");
            }
            // The head goes in one packet and a body, if any, in a second one.
            const std::string head = reply.headText();
            // enet_packet_create copies the bytes, so the local strings need not outlive the call.
            enet_peer_send(ev.peer, 0, enet_packet_create(head.data(), head.size(), ENET_PACKET_FLAG_RELIABLE));
            if (!reply.body.empty()) {
                enet_peer_send(ev.peer, 0,
                               enet_packet_create(reply.body.data(), reply.body.size(), ENET_PACKET_FLAG_RELIABLE));
            }
            // Sends the queued packets now instead of at the next service call.
            enet_host_flush(host);
        }
    }
}

// Builds the DESCRIBE answer from the profile. Most features are announced by the presence of
// their line, so a disabled one is left out instead of being sent as 0.
std::string RtspServer::describeBody() const
{
    const StreamProfile& p = m_Session.profile();
    const std::string addr = m_Session.options().address;
    std::string s = "v=0\r\n";
    // A colon occurs only in IPv6 addresses, so it decides the address type.
    s += std::string("o=- 0 0 IN ") + (addr.find(':') == std::string::npos ? "IP4 " : "IP6 ") + addr + "\r\n";
    s += "s=Corvantis Test Host\r\n";
    if (p.sunshine()) {
        s += "a=x-ss-general.featureFlags:" + std::to_string(p.featureFlags) + "\r\n";
        s += "a=x-ss-general.encryptionSupported:" + std::to_string(p.encryptionSupported) + "\r\n";
        s += "a=x-ss-general.encryptionRequested:" + std::to_string(p.encryptionRequested) + "\r\n";
    }
    if (p.hevc) s += "a=fmtp:96 sprop-parameter-sets=AAAAAU\r\n";
    if (p.av1) s += "a=rtpmap:98 AV1/90000\r\n";
    if (p.refPicInvalidation) s += "a=x-nv-video[0].refPicInvalidation:1\r\n";
    // Normal layout first, then the high-quality one for the same channel count.
    s += "a=fmtp:97 surround-params=642014235\r\n";
    if (p.highQualitySurround) s += "a=fmtp:97 surround-params=660012345\r\n";
    s += "a=fmtp:97 surround-params=85301672345\r\n";
    if (p.highQualitySurround) s += "a=fmtp:97 surround-params=88001234567\r\n";
    s += "t=0 0\r\n";
    return s;
}

namespace {
// The entry for a request: by method and stream ("SETUP video"), else by method alone.
template <typename T>
const T* entryFor(const std::map<std::string, T>& entries, const RtspRequest& r)
{
    // A target containing "streamid=video" makes the key "SETUP video". If the map has no such
    // entry, a plain "SETUP" entry applies to all streams.
    std::string key = r.method;
    if (r.method == "SETUP") {
        for (const char* s : { "audio", "video", "control" }) {
            if (r.target.find(std::string("streamid=") + s) != std::string::npos) key += std::string(" ") + s;
        }
    }
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.find(r.method);
    return it == entries.end() ? nullptr : &it->second;
}
}

// Returns -1 for no fault, 0 for a request to leave unanswered and a positive value for the status
// to send. The transport loops act on 0 before they call handle().
int RtspServer::faultFor(const RtspRequest& r) const
{
    const int* fault = entryFor(m_Session.options().rtspFaults, r);
    return fault ? *fault : -1;
}

// Builds the reply, changes the session as the method demands and records the exchange. It runs on
// the thread of the transport that received the request.
RtspReply RtspServer::handle(const RtspRequest& r, const std::string& transport)
{
    RtspReply reply;
    const int fault = faultFor(r);
    // Returns before any session change, so an injected error leaves the session as it was. The
    // scripted edits are skipped as well.
    if (fault > 0) {
        reply.status = fault;
        reply.reason = "Injected Fault";
        // A request without CSeq yields -1, which is sent as 0.
        reply.headers.emplace_back("CSeq", std::to_string(std::max(0, r.cseq())));
        recordRequest(r, transport, reply);
        return reply;
    }
    const StreamProfile& profile = m_Session.profile();
    reply.headers.emplace_back("CSeq", std::to_string(std::max(0, r.cseq())));
    const std::string sessionHeader = m_Session.sessionId + ";timeout = 90";
    // Compares only the part before the first semicolon, so a client may send back "ID;timeout =
    // 90" or just the ID. On failure it also puts the 454 status into the reply, so callers only
    // have to skip their work.
    auto sessionOk = [&] {
        const std::string* s = r.header("Session");
        if (s && s->substr(0, s->find(';')) == m_Session.sessionId) return true;
        reply.status = 454;
        reply.reason = "Session Not Found";
        return false;
    };

    if (r.method == "OPTIONS") {
        reply.headers.emplace_back("Public", "OPTIONS, DESCRIBE, SETUP, ANNOUNCE, PLAY");
    }
    else if (r.method == "DESCRIBE") {
        reply.body = describeBody();
        reply.headers.emplace_back("Content-type", "application/sdp");
        reply.headers.emplace_back("Content-length", std::to_string(reply.body.size()));
    }
    else if (r.method == "SETUP") {
        const std::string& t = r.target;
        const bool audio = t.find("streamid=audio") != std::string::npos;
        const bool video = t.find("streamid=video") != std::string::npos;
        const bool control = t.find("streamid=control") != std::string::npos;
        // An audio SETUP during playback means the client is starting over, so a new session
        // begins before the ports and ping payloads are read for the reply.
        if (audio && m_Session.playing()) {
            m_Session.beginSession();
            m_Session.record().add("host", "sessions");
        }
        // Audio is exempt because its SETUP is where a client first gets the session ID. For other
        // targets this check comes first, so an unknown stream with a wrong session gets 454 and
        // not 404.
        if (!audio && !sessionOk()) {
            // fall through with the error status
        }
        else if (audio || video || control) {
            reply.headers.emplace_back("Session", sessionHeader);
            const uint16_t port = audio ? m_Session.audioPort : video ? m_Session.videoPort : m_Session.controlPort;
            reply.headers.emplace_back("Transport", "server_port=" + std::to_string(port));
            const Bytes& ping = audio ? m_Session.audioPingPayload : m_Session.videoPingPayload;
            // The control stream has no ping payload; without this test it would be given the
            // video one, which the line above picks for anything but audio.
            if ((audio || video) && !ping.empty()) {
                reply.headers.emplace_back("X-SS-Ping-Payload", std::string(ping.begin(), ping.end()));
            }
            if (control && profile.sunshine()) {
                reply.headers.emplace_back("X-SS-Connect-Data", std::to_string(m_Session.options().connectData));
            }
        }
        else {
            reply.status = 404;
            reply.reason = "Not Found";
        }
    }
    else if (r.method == "ANNOUNCE") {
        // The parsed values go to the session for the senders and, field by field, into the
        // record. The raw text and all attributes are recorded too, so values that were not
        // interpreted can still be checked.
        if (sessionOk()) {
            const AnnouncedStream a = parseAnnounce(profile, r.body);
            m_Session.setAnnounced(a);
            QJsonObject o;
            o["text"] = q(r.body);
            o["width"] = a.width;
            o["height"] = a.height;
            o["fps"] = a.fps;
            o["packetSize"] = a.packetSize;
            o["bitrateKbps"] = a.bitrateKbps;
            // Any codec number other than 1 or 2 is recorded as h264.
            o["codec"] = a.codec == 2 ? "av1" : a.codec == 1 ? "hevc" : "h264";
            o["tenBit"] = a.tenBit;
            o["yuv444"] = a.yuv444;
            o["encryptionEnabled"] = qint64(a.ssEncryptionEnabled);
            o["featureFlags"] = qint64(a.nvFeatureFlags);
            o["videoEncrypted"] = a.videoEncrypted;
            o["audioEncrypted"] = a.audioEncrypted;
            o["audioChannels"] = a.audioChannels;
            o["channelMask"] = qint64(a.channelMask);
            o["highQualitySurround"] = a.highQualitySurround;
            o["packetDurationMs"] = a.packetDurationMs;
            o["minRequiredFecPackets"] = a.minRequiredFec;
            o["slices"] = a.slices;
            o["maxReferenceFrames"] = a.maxReferenceFrames;
            o["encoderCscMode"] = a.cscMode;
            QJsonObject attrs;
            for (const auto& kv : a.attributes) attrs[q(kv.first)] = q(kv.second);
            o["attributes"] = attrs;
            for (auto it = o.begin(); it != o.end(); ++it) m_Session.record().set("announce", it.key(), it.value());
        }
    }
    else if (r.method == "PLAY") {
        if (sessionOk()) {
            reply.headers.emplace_back("Session", sessionHeader);
            // Older hosts get two PLAYs (video, then audio); the streams start with the first.
            if (!m_Session.playing()) {
                m_Session.markPlaying();
                // The callback is optional and runs before the reply is sent, so a slow one delays
                // the answer to PLAY.
                if (onPlay) onPlay();
            }
        }
    }
    else {
        reply.status = 501;
        reply.reason = "Not Implemented";
    }
    // Applied last, so an edit sees the finished reply, including error replies such as 454 or
    // 501.
    if (const RtspReplyEdit* edit = entryFor(m_Session.options().rtspEdits, r)) edit->apply(&reply);
    recordRequest(r, transport, reply);
    return reply;
}

// Stores the request with the status it got; the reply's headers and body are not kept.
void RtspServer::recordRequest(const RtspRequest& r, const std::string& transport, const RtspReply& reply)
{
    QJsonObject e;
    e["method"] = q(r.method);
    e["target"] = q(r.target);
    e["transport"] = q(transport);
    e["cseq"] = r.cseq();
    QJsonArray headers;
    // Name and value pairs in an array keep the arrival order and repeated headers, which a JSON
    // object would lose.
    for (const auto& h : r.headers) headers.append(QJsonArray { q(h.first), q(h.second) });
    e["headers"] = headers;
    if (!r.body.empty()) e["body"] = q(r.body);
    e["status"] = reply.status;
    m_Session.record().append("rtsp", "requests", e);
}

} // namespace tstream
