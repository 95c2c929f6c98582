/*
 * Plays the client end of the streaming protocol so tests can drive the host over loopback. The
 * RTSP client performs the handshake with an offer from sdpOffer(), the control client exchanges
 * plain or sealed messages over ENet, and the UDP receiver pings a host port and gathers
 * datagrams. Captured video goes through reassembleFrames(), which repairs losses from parity
 * shards, and access units can then be decoded to count pictures. Sealed RTSP and control traffic
 * share one AES-GCM helper, with IVs built from the sequence number of the message.
 */
#include "streamtestclient.h"

#include <isa-l/erasure_code.h>
#include <openssl/evp.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>

namespace tstest {

using namespace tstream;

namespace {
// Seals or opens n bytes with AES-128-GCM, writing n bytes to out. The 16-byte tag is an output
// when sealing and an input when opening. A false result on opening can mean that the tag did not
// match; out may already hold unverified bytes by then, so callers must drop it.
bool gcm(bool seal, const uint8_t* key, const uint8_t* iv, int ivLen, const uint8_t* in, size_t n, uint8_t* out,
         uint8_t* tag)
{
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    int len = 0;
    // Set up in two steps: the cipher first, then the IV length, and only then key and IV, because
    // the length decides how many IV bytes are read.
    bool ok = EVP_CipherInit_ex(c, EVP_aes_128_gcm(), nullptr, nullptr, nullptr, seal) == 1
              && EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_IVLEN, ivLen, nullptr) == 1
              && EVP_CipherInit_ex(c, nullptr, nullptr, key, iv, seal) == 1
              && (n == 0 || EVP_CipherUpdate(c, out, &len, in, int(n)) == 1);
    // The expected tag has to be in place before the final call, which does the comparison.
    if (ok && !seal) ok = EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, 16, tag) == 1;
    ok = ok && EVP_CipherFinal_ex(c, out + len, &len) == 1;
    if (ok && seal) ok = EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, 16, tag) == 1;
    EVP_CIPHER_CTX_free(c);
    return ok;
}

// Returns a connected TCP socket that the caller must close, or -1 if the connection fails.
int connectLoopback(uint16_t port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) < 0) {
        close(fd);
        return -1;
    }
    return fd;
}
}

// A null key selects plain RTSP; otherwise the 16 key bytes are copied, so the caller's buffer
// need not outlive the call.
TestRtspClient::TestRtspClient(uint16_t port, const uint8_t* sealKey) : m_Port(port), m_Sealed(sealKey != nullptr)
{
    if (sealKey) memcpy(m_Key, sealKey, 16);
}

// Sends one request on a connection of its own and reads until the host closes it. The status is
// filled in only after the reply has been opened and its first line recognised; before that the
// result carries just the raw bytes received.
RtspResult TestRtspClient::request(const std::string& method, const std::string& target,
                                   const std::vector<std::pair<std::string, std::string>>& headers,
                                   const std::string& body)
{
    RtspResult res;
    std::string text = method + " " + target + " RTSP/1.0\r\nCSeq: " + std::to_string(++m_Cseq)
                       + "\r\nX-GS-ClientVersion: 14\r\nHost: 127.0.0.1\r\n";
    if (!session.empty()) text += "Session: " + session + "\r\n";
    for (const auto& h : headers) text += h.first + ": " + h.second + "\r\n";
    if (!body.empty()) text += "Content-type: application/sdp\r\nContent-length: " + std::to_string(body.size()) + "\r\n";
    text += "\r\n" + body;
    Bytes wire(text.begin(), text.end());
    if (m_Sealed) {
        // The sealed message is a big-endian length with the top bit set, a big-endian sequence
        // number, the tag at byte 8 and the ciphertext at byte 24. A text of 100 bytes gives a
        // first word of 0x80000064 and 124 bytes on the wire. In the IV the same sequence number
        // is little-endian.
        const uint32_t seq = ++m_SealSeq;
        uint8_t iv[12] = {};
        putLe32(iv, seq);
        iv[10] = 'C';
        iv[11] = 'R';
        wire.assign(24 + text.size(), 0);
        putBe32(wire.data(), 0x80000000u | uint32_t(text.size()));
        putBe32(wire.data() + 4, seq);
        gcm(true, m_Key, iv, 12, reinterpret_cast<const uint8_t*>(text.data()), text.size(), wire.data() + 24,
            wire.data() + 8);
    }
    int fd = connectLoopback(m_Port);
    if (fd < 0) return res;
    send(fd, wire.data(), wire.size(), MSG_NOSIGNAL);
    uint8_t buf[65536];
    for (;;) {
        pollfd p { fd, POLLIN, 0 };
        // The 5 seconds apply to each wait, not to the whole reply, so a host that keeps the
        // connection open costs one full timeout.
        if (poll(&p, 1, 5000) <= 0) break;
        ssize_t n = recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) break;
        res.raw.insert(res.raw.end(), buf, buf + n);
    }
    close(fd);
    std::string reply(res.raw.begin(), res.raw.end());
    if (m_Sealed) {
        if (res.raw.size() < 24) return res;
        const size_t len = getBe32(res.raw.data()) & 0x7FFFFFFF;
        const uint32_t seq = getBe32(res.raw.data() + 4);
        // The length must account for exactly the bytes received, so a cut-off reply or trailing
        // data is rejected before decryption.
        if (res.raw.size() != 24 + len) return res;
        uint8_t iv[12] = {};
        putLe32(iv, seq);
        // Replies use 'H' where requests use 'C', which keeps the two directions from sharing a
        // GCM nonce under the same key and sequence number.
        iv[10] = 'H';
        iv[11] = 'R';
        reply.assign(len, '\0');
        if (!gcm(false, m_Key, iv, 12, res.raw.data() + 24, len, reinterpret_cast<uint8_t*>(reply.data()),
                 res.raw.data() + 8)) {
            return res;
        }
    }
    const size_t headEnd = reply.find("\r\n\r\n");
    if (reply.rfind("RTSP/1.0 ", 0) != 0 || headEnd == std::string::npos) return res;
    // "RTSP/1.0 " is 9 characters long, so "RTSP/1.0 200 OK" yields 200.
    res.status = atoi(reply.c_str() + 9);
    size_t pos = reply.find("\r\n") + 2;
    // The last header line ends at headEnd, and with no headers pos already lies beyond it. Lines
    // without ": " are skipped, and a repeated header keeps its last value.
    while (pos < headEnd) {
        const size_t end = reply.find("\r\n", pos);
        const std::string line = reply.substr(pos, end - pos);
        const size_t colon = line.find(": ");
        if (colon != std::string::npos) res.headers[line.substr(0, colon)] = line.substr(colon + 2);
        pos = end + 2;
    }
    res.body = reply.substr(headEnd + 4);
    return res;
}

// Runs the requests in protocol order and stops at the first failure that it checks. With
// singlePlay one PLAY for "/" replaces the separate ones for video and audio.
bool TestRtspClient::handshake(const std::string& offer, bool singlePlay)
{
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(m_Port);
    if (request("OPTIONS", url).status != 200) return false;
    if (request("DESCRIBE", url, { { "Accept", "application/sdp" } }).status != 200) return false;
    RtspResult a = request("SETUP", "streamid=audio/0/0", { { "Transport", "unicast;X-GS-ClientPort=50000-50001" } });
    if (a.status != 200) return false;
    // Drops parameters after the id: "abc;timeout=90" becomes "abc". From here on request() sends
    // it as the Session header.
    session = a.headers["Session"].substr(0, a.headers["Session"].find(';'));
    setups["audio"] = a;
    setups["video"] = request("SETUP", "streamid=video/0/0", { { "Transport", "unicast" } });
    setups["control"] = request("SETUP", "streamid=control/13/0", { { "Transport", "unicast" } });
    // Checked only after both replies are stored, so a test can still look at either one when the
    // handshake fails.
    if (setups["video"].status != 200 || setups["control"].status != 200) return false;
    if (request("ANNOUNCE", "streamid=control/13/0", {}, offer).status != 200) return false;
    if (singlePlay) return request("PLAY", "/").status == 200;
    return request("PLAY", "streamid=video").status == 200 && request("PLAY", "streamid=audio").status == 200;
}

std::string sdpOffer(int width, int height, int fps, int packetSize, uint32_t encryption, uint32_t featureFlags,
                     int channels, int durationMs, int codec, bool highQuality,
                     const std::vector<std::pair<std::string, std::string>>& extra)
{
    // One bit per channel: 0x63F has eight set, 0x3F six and 0x3 two. Other channel counts get the
    // stereo mask. It is written to the offer in decimal, so 0x3F goes out as 63.
    const uint32_t mask = channels == 8 ? 0x63F : channels == 6 ? 0x3F : 0x3;
    std::vector<std::pair<std::string, std::string>> attrs = {
        { "x-ss-general.encryptionEnabled", std::to_string(encryption) },
        { "x-nv-video[0].clientViewportWd", std::to_string(width) },
        { "x-nv-video[0].clientViewportHt", std::to_string(height) },
        { "x-nv-video[0].maxFPS", std::to_string(fps) },
        { "x-nv-video[0].packetSize", std::to_string(packetSize) },
        { "x-nv-video[0].initialBitrateKbps", "1500" },
        { "x-nv-general.featureFlags", std::to_string(featureFlags) },
        { "x-nv-vqos[0].fec.minRequiredFecPackets", "2" },
        { "x-nv-vqos[0].bitStreamFormat", std::to_string(codec) },
        { "x-nv-audio.surround.numChannels", std::to_string(channels) },
        { "x-nv-audio.surround.channelMask", std::to_string(mask) },
        { "x-nv-audio.surround.AudioQuality", highQuality ? "1" : "0" },
        { "x-nv-aqos.packetDuration", std::to_string(durationMs) },
    };
    // Extras follow the defaults and do not replace them, so a name given again appears twice in
    // the offer.
    attrs.insert(attrs.end(), extra.begin(), extra.end());
    std::string s = "v=0\r\no=android 0 14 IN IPv4 127.0.0.1\r\ns=NVIDIA Streaming Client\r\n";
    for (const auto& a : attrs) s += "a=" + a.first + ":" + a.second + " \r\n";
    return s + "t=0 0\r\nm=video 47998  \r\n";
}

TestControlClient::TestControlClient(const uint8_t key[16], bool sealed, bool negotiatedIv)
    : m_Sealed(sealed), m_NegotiatedIv(negotiatedIv)
{
    memcpy(m_Key, key, 16);
}

TestControlClient::~TestControlClient()
{
    // The peer lives inside the host and must be reset before the host is destroyed. A reset sends
    // no notice, so the other side sees the client vanish.
    if (m_Peer) enet_peer_reset(m_Peer);
    if (m_Host) enet_host_destroy(m_Host);
}

bool TestControlClient::connect(uint16_t port, uint32_t connectData, int timeoutMs)
{
    m_Host = enet_host_create(nullptr, 1, 48, 0, 0);
    ENetAddress a;
    enet_address_set_host_ip(&a, "127.0.0.1");
    a.port = port;
    m_Peer = enet_host_connect(m_Host, &a, 48, connectData);
    ENetEvent ev;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // ENet makes progress only while it is serviced, so the handshake is driven here in slices of
    // up to 50 ms until the deadline.
    while (std::chrono::steady_clock::now() < end) {
        if (enet_host_service(m_Host, &ev, 50) > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) return true;
            if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                m_Disconnected = true;
                // ENet has already reset the peer at this event; clearing the pointer keeps the
                // destructor from resetting it again.
                m_Peer = nullptr;
                return false;
            }
        }
    }
    return false;
}

// Sends one reliable control message and needs a connected peer. A plain message is the
// little-endian type followed by the payload; a sealed one encrypts type, length and payload
// together. With flush false the message stays queued until ENet is next serviced or flushed, so
// several can leave together.
bool TestControlClient::send(uint16_t type, const Bytes& payload, uint8_t channel, bool flush)
{
    Bytes packet;
    if (m_Sealed) {
        Bytes plain(4 + payload.size());
        putLe16(plain.data(), type);
        putLe16(plain.data() + 2, uint16_t(payload.size()));
        std::copy(payload.begin(), payload.end(), plain.begin() + 4);
        packet.assign(24 + plain.size(), 0);
        const uint32_t seq = m_Seq++;
        putLe16(packet.data(), 1);
        // Counts what follows the first 4 bytes: a 10-byte payload makes 14 bytes of plaintext, a
        // packet of 38 and a length of 34.
        putLe16(packet.data() + 2, uint16_t(packet.size() - 4));
        putLe32(packet.data() + 4, seq);
        uint8_t iv[16] = {};
        int ivLen = 16;
        // Both ends must agree on the IV form. The negotiated one has 12 bytes with the whole
        // sequence number and a direction mark; the other has 16 bytes, zero except for the
        // number's low byte, so 0x0102 puts 0x02 in iv[0].
        if (m_NegotiatedIv) {
            putLe32(iv, seq);
            iv[10] = 'C';
            iv[11] = 'C';
            ivLen = 12;
        }
        else {
            iv[0] = uint8_t(seq);
        }
        if (!gcm(true, m_Key, iv, ivLen, plain.data(), plain.size(), packet.data() + 24, packet.data() + 8)) return false;
    }
    else {
        packet.resize(2 + payload.size());
        putLe16(packet.data(), type);
        std::copy(payload.begin(), payload.end(), packet.begin() + 2);
    }
    // ENet copies the bytes into its own packet, so the local buffer may go out of scope before
    // transmission.
    if (enet_peer_send(m_Peer, channel, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE)) < 0) {
        return false;
    }
    if (flush) enet_host_flush(m_Host);
    return true;
}

// Drives ENet for about ms milliseconds and queues decoded messages in the inbox. The body runs at
// least once, even for 0, and a steady flow of events can hold it past the deadline. Packets that
// are too short or fail authentication are dropped without a report.
void TestControlClient::service(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    ENetEvent ev;
    do {
        while (enet_host_service(m_Host, &ev, 5) > 0) {
            if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                m_Disconnected = true;
                m_Peer = nullptr;
            }
            if (ev.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const uint8_t* d = ev.packet->data;
            const size_t n = ev.packet->dataLength;
            if (!m_Sealed && n >= 2) {
                m_Inbox.emplace_back(getLe16(d), Bytes(d + 2, d + n));
            }
            else if (m_Sealed && n >= 28 && getLe16(d) == 1) {
                const uint32_t seq = getLe32(d + 4);
                uint8_t iv[16] = {};
                int ivLen = 16;
                if (m_NegotiatedIv) {
                    putLe32(iv, seq);
                    // The host marks its own messages with 'H', so the IV differs from the one
                    // send() builds for the same number.
                    iv[10] = 'H';
                    iv[11] = 'C';
                    ivLen = 12;
                }
                else {
                    iv[0] = uint8_t(seq);
                }
                Bytes plain(n - 24);
                // The cast is needed because gcm() also writes tags; when opening it only reads
                // this one.
                if (gcm(false, m_Key, iv, ivLen, d + 24, n - 24, plain.data(), const_cast<uint8_t*>(d + 8))) {
                    m_Inbox.emplace_back(getLe16(plain.data()), Bytes(plain.begin() + 4, plain.end()));
                }
            }
            // A received packet belongs to the receiver, and d points into it, so it is freed only
            // after its bytes are copied.
            enet_packet_destroy(ev.packet);
        }
    } while (std::chrono::steady_clock::now() < end);
}

// Hands out the oldest queued message. One that an earlier service() call already queued is
// returned at once, even with a timeout of 0; false means the inbox stayed empty.
bool TestControlClient::receive(uint16_t* type, Bytes* payload, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_Inbox.empty() && std::chrono::steady_clock::now() < end) service(10);
    if (m_Inbox.empty()) return false;
    *type = m_Inbox.front().first;
    *payload = m_Inbox.front().second;
    m_Inbox.erase(m_Inbox.begin());
    return true;
}

TestUdpReceiver::TestUdpReceiver(uint16_t hostPort, const std::string& pingPayload)
    : m_HostPort(hostPort), m_Payload(pingPayload)
{
    m_Fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; the host can learn it from the source address of
    // a ping.
    bind(m_Fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    // Tests read in bursts; a large buffer keeps the kernel from dropping what the host sent.
    int buf = 8 * 1024 * 1024;
    // The forced variant may exceed the system limit but needs privileges; without them the
    // ordinary option is used, which the kernel caps.
    if (setsockopt(m_Fd, SOL_SOCKET, SO_RCVBUFFORCE, &buf, sizeof(buf)) < 0) {
        setsockopt(m_Fd, SOL_SOCKET, SO_RCVBUF, &buf, sizeof(buf));
    }
}

TestUdpReceiver::~TestUdpReceiver()
{
    close(m_Fd);
}

// Sends the bare word PING, or, when a payload was given, 20 bytes: 16 of payload and a big-endian
// counter that starts at 1.
void TestUdpReceiver::ping()
{
    Bytes d;
    if (m_Payload.empty()) {
        d = { 'P', 'I', 'N', 'G' };
    }
    else {
        d.assign(m_Payload.begin(), m_Payload.end());
        d.resize(20);
        putBe32(d.data() + 16, ++m_Counter);
    }
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(m_HostPort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sendto(m_Fd, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof(a));
}

// Gathers datagrams in arrival order, duplicates included, and may return fewer than count when
// time runs out.
std::vector<Bytes> TestUdpReceiver::collect(size_t count, int timeoutMs)
{
    std::vector<Bytes> out;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    uint8_t buf[65536];
    while (out.size() < count && std::chrono::steady_clock::now() < end) {
        // The time of the last ping is kept between calls, so back-to-back calls hold the 500 ms
        // spacing.
        if (std::chrono::steady_clock::now() - m_LastPing > std::chrono::milliseconds(500)) {
            ping();
            m_LastPing = std::chrono::steady_clock::now();
        }
        pollfd p { m_Fd, POLLIN, 0 };
        // The short wait lets the loop get back to the ping and the deadline while nothing
        // arrives.
        if (poll(&p, 1, 50) <= 0) continue;
        ssize_t n = recv(m_Fd, buf, sizeof(buf), 0);
        if (n > 0) out.emplace_back(buf, buf + n);
    }
    return out;
}

// Reads the header fields of one video datagram, which must have at least the 32 header bytes
// since no size is checked here.
VideoShard parseVideoDatagram(const Bytes& d)
{
    VideoShard s {};
    s.seq = getBe16(d.data() + 2);
    s.frame = getLe32(d.data() + 20);
    s.flags = d[24];
    // Two bits each, so a frame has at most four blocks, numbered 0 to 3. A byte of 0x50 means
    // block 1 with last block 1.
    s.block = (d[27] >> 4) & 3;
    s.lastBlock = (d[27] >> 6) & 3;
    // Packs data shard count, shard index and parity percentage from the top down: 10 data shards,
    // index 3 and 20 percent give 0x02803140.
    const uint32_t fec = getLe32(d.data() + 28);
    s.shard = int((fec >> 12) & 0x3FF);
    s.dataShards = int(fec >> 22);
    s.percent = int((fec >> 4) & 0xFF);
    s.datagram = d;
    return s;
}

// Groups datagrams by frame and block, rebuilds lost data shards where enough others arrived, and
// joins the payloads in shard order. Frames with a missing or unrecoverable block are left out of
// the result. Arrival order does not matter.
std::map<uint32_t, Bytes> reassembleFrames(const std::vector<Bytes>& datagrams, int packetSize,
                                           std::map<uint32_t, int>* recoveredShards)
{
    // With a packet size of 1024 a datagram has 1040 bytes, of which 1008 follow the 32-byte
    // header. Other sizes are skipped, because the erasure code needs shards of equal length.
    const size_t blockSize = size_t(packetSize) + 16;
    std::map<std::pair<uint32_t, int>, std::map<int, VideoShard>> blocks;
    std::map<uint32_t, int> lastBlock;
    for (const Bytes& d : datagrams) {
        if (d.size() != blockSize) continue;
        VideoShard s = parseVideoDatagram(d);
        lastBlock[s.frame] = s.lastBlock;
        // emplace keeps the first copy, so a duplicate cannot count as an extra shard.
        blocks[{ s.frame, s.block }].emplace(s.shard, s);
    }
    std::map<uint32_t, Bytes> frames;
    for (const auto& lf : lastBlock) {
        Bytes frame;
        bool complete = true;
        for (int b = 0; b <= lf.second && complete; b++) {
            auto it = blocks.find({ lf.first, b });
            if (it == blocks.end()) {
                complete = false;
                break;
            }
            auto& shards = it->second;
            const VideoShard& any = shards.begin()->second;
            const int D = any.dataShards;
            // Rounds up: 12 data shards at 20 percent give 2.4, hence 3 parity shards. The value
            // has to match the sender's, since the matrix below depends on it.
            const int P = (D * any.percent + 99) / 100;
            std::vector<int> missing;
            for (int i = 0; i < D; i++) {
                if (!shards.count(i)) missing.push_back(i);
            }
            if (!missing.empty()) {
                // Any D distinct shards of a block, data or parity, are enough to solve for the
                // lost ones; fewer are not.
                if (int(shards.size()) < D) {
                    complete = false;
                    break;
                }
                // The code's matrix: identity, then the Cauchy rows 1 / ((P + i) ^ j).
                std::vector<uint8_t> rows, inv(size_t(D * D));
                std::vector<uint8_t*> srcs;
                int taken = 0;
                // The map is ordered by index, so surviving data shards are taken first and parity
                // fills the gap. Row order must match the order of srcs.
                for (auto& kv : shards) {
                    if (taken == D) break;
                    const int idx = kv.first;
                    for (int i = 0; i < D; i++) {
                        rows.push_back(idx < D ? uint8_t(idx == i) : gf_inv(uint8_t((P + i) ^ (idx - D))));
                    }
                    srcs.push_back(kv.second.datagram.data());
                    taken++;
                }
                if (gf_invert_matrix(rows.data(), inv.data(), D) != 0) {
                    complete = false;
                    break;
                }
                // Row e of the inverse expresses data shard e through the D shards taken. Adding
                // the result to the map moves no existing entry, so the pointers in srcs stay
                // valid for the next round.
                for (int e : missing) {
                    std::vector<uint8_t> tables(size_t(32 * D));
                    ec_init_tables(D, 1, inv.data() + e * D, tables.data());
                    Bytes out(blockSize);
                    uint8_t* outp = out.data();
                    ec_encode_data(int(blockSize), D, 1, tables.data(), srcs.data(), &outp);
                    VideoShard r = parseVideoDatagram(out);
                    // The index comes from the position solved for, not from the rebuilt header.
                    r.shard = e;
                    shards.emplace(e, r);
                    // Counts repairs even if a later block leaves the frame incomplete.
                    if (recoveredShards) (*recoveredShards)[lf.first]++;
                }
            }
            for (int i = 0; i < D; i++) {
                // Payloads are joined whole, without trimming, so a frame's length is a multiple
                // of packetSize - 16.
                const Bytes& d = shards.at(i).datagram;
                frame.insert(frame.end(), d.begin() + 32, d.end());
            }
        }
        if (complete) frames[lf.first] = frame;
    }
    return frames;
}

// Decodes the units in order and returns the number of pictures, or -1 if no decoder is found or
// it does not open. The output pointers may be null; colour space and range are those of the last
// picture and stay untouched if there was none.
int decodeFrames(int codec, const std::vector<Bytes>& accessUnits, int* keyFrames, int* colorSpace, int* colorRange)
{
    const AVCodecID id = codec == 2 ? AV_CODEC_ID_AV1 : codec == 1 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264;
    const AVCodec* dec = avcodec_find_decoder(id);
    if (!dec) return -1;
    AVCodecContext* ctx = avcodec_alloc_context3(dec);
    if (avcodec_open2(ctx, dec, nullptr) < 0) return -1;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int pictures = 0, keys = 0;
    auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            pictures++;
            if (frame->key_frame) keys++;
            if (colorSpace) *colorSpace = frame->colorspace;
            if (colorRange) *colorRange = frame->color_range;
            av_frame_unref(frame);
        }
    };
    for (const Bytes& au : accessUnits) {
        // Allocated through libavcodec because decoders may read past the end of the data, and
        // this call adds the padding they need.
        av_new_packet(pkt, int(au.size()));
        memcpy(pkt->data, au.data(), au.size());
        // A unit the decoder refuses is passed over, so damage shows up as a lower picture count.
        if (avcodec_send_packet(ctx, pkt) == 0) drain();
        av_packet_unref(pkt);
    }
    // A null packet starts the flush; without it, pictures the decoder still holds back would not
    // be counted.
    avcodec_send_packet(ctx, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    if (keyFrames) *keyFrames = keys;
    return pictures;
}

} // namespace tstest
