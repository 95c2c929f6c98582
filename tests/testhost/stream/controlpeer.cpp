/*
 * Runs the host end of the control stream on one thread, which does all ENet work between start()
 * and stop(). The send methods only build a payload and queue it under m_Lock; loop() takes the
 * queue, and transmit() frames each message and seals it where the profile asks for that. Received
 * packets pass through handlePacket(), which opens the seal, to handleMessage(), which records
 * them or calls a callback, and input goes on to handleInput(). The callbacks run on the control
 * thread with m_ServiceLock held and are read without a lock, so they belong in place before
 * start().
 */
#include "controlpeer.h"

#include "inputdecoder.h"
#include "streamcrypto.h"

#include <enet/enet.h>

#include <QJsonArray>
#include <QJsonObject>

#include <chrono>

namespace tstream {

namespace {
// Pads to four lowercase digits: 5 becomes "0x0005".
QString hexType(uint16_t t) { return QString("0x%1").arg(t, 4, 16, QChar('0')); }
ENetHost* asHost(void* p) { return static_cast<ENetHost*>(p); }
ENetPeer* asPeer(void* p) { return static_cast<ENetPeer*>(p); }
}

ControlPeer::ControlPeer(StreamSession& session) : m_Session(session)
{
    resetInputCipher();
}

// Without an explicit IV, key id 1 gives the bytes 00 00 00 01 followed by twelve zeros.
void ControlPeer::resetInputCipher()
{
    // The input cipher starts over with each control connection, from the launch's key id.
    const StreamHostOptions& o = m_Session.options();
    if (o.inputIvSet) {
        memcpy(m_InputIv, o.inputIv, 16);
    }
    else {
        memset(m_InputIv, 0, 16);
        putBe32(m_InputIv, o.keyId);
    }
    // Dropping the decryptor makes handleInput() build a new one from the fresh IV on the next CBC
    // packet; a kept one would continue the old connection's chain.
    m_InputCbc.reset();
}

ControlPeer::~ControlPeer()
{
    stop();
}

bool ControlPeer::start(std::string* error)
{
    const StreamHostOptions& o = m_Session.options();
    ENetAddress addr;
    if (enet_address_set_host_ip(&addr, o.address.c_str()) != 0) {
        *error = "the control peer needs an IPv4 address (Debian's libenet has no IPv6)";
        return false;
    }
    addr.port = o.controlPort;
    // Two peer slots let a second client get as far as loop(), which records and refuses it. The
    // zero bandwidths mean no limit.
    ENetHost* host = enet_host_create(&addr, 2, ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT, 0, 0);
    if (!host) {
        *error = "cannot create the control host on UDP port " + std::to_string(o.controlPort);
        return false;
    }
    m_Host = host;
    m_Session.controlPort = host->address.port;
    if (m_Session.controlPort == 0) {
        // libenet leaves the port 0 when it bound an ephemeral one; ask the socket.
        ENetAddress bound;
        enet_socket_get_address(host->socket, &bound);
        m_Session.controlPort = bound.port;
    }
    // Started last, because loop() reads m_Host without a lock.
    m_Thread = std::thread([this] { loop(); });
    return true;
}

// Sets the session-wide stop flag, so everything else that watches it ends too. A second call,
// such as the destructor's after an explicit stop, finds no thread and no host and does nothing
// more.
void ControlPeer::stop()
{
    m_Session.stopping = true;
    // ENet hosts are not thread-safe: the control thread has to be gone before this one
    // disconnects the peer and destroys the host.
    if (m_Thread.joinable()) m_Thread.join();
    if (m_Host) {
        if (m_Peer) enet_peer_disconnect_now(asPeer(m_Peer), 0);
        enet_host_flush(asHost(m_Host));
        enet_host_destroy(asHost(m_Host));
        m_Host = nullptr;
        m_Peer = nullptr;
    }
}

void ControlPeer::loop()
{
    ENetHost* host = asHost(m_Host);
    auto lastDisconnectCheck = std::chrono::steady_clock::now();
    bool disconnectScheduled = false;
    while (!m_Session.stopping) {
        // Held for the whole pass, including the wait inside enet_host_service(), so that whoever
        // gets the lock knows no service call is running.
        std::unique_lock<std::mutex> serving(m_ServiceLock);
        if (m_Paused) {
            // Released before the sleep so that pause() does not have to wait for it.
            serving.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        std::deque<std::pair<uint16_t, Bytes>> out;
        {
            std::lock_guard<std::mutex> g(m_Lock);
            // Without a peer the messages stay queued until one connects. Swapping keeps the lock
            // short: sealing and sending happen outside it, and senders are not held up.
            if (m_Peer) out.swap(m_Outgoing);
        }
        for (auto& m : out) transmit(m.first, m.second);
        if (!out.empty()) enet_host_flush(host);
        if (m_DisconnectAfterSend && !disconnectScheduled && m_Peer) {
            disconnectScheduled = true;
            // From here on this variable holds the start of the 200 ms wait, not the time of a
            // check.
            lastDisconnectCheck = std::chrono::steady_clock::now();
        }
        if (disconnectScheduled && m_Peer
            && std::chrono::steady_clock::now() - lastDisconnectCheck > std::chrono::milliseconds(200)) {
            // The termination message goes first; the disconnect follows like a real host's.
            enet_peer_disconnect_later(asPeer(m_Peer), 0);
            // Clearing both flags lets a later termination message schedule a disconnect of its
            // own.
            disconnectScheduled = false;
            m_DisconnectAfterSend = false;
        }

        ENetEvent ev;
        // Waits at most 10 ms and delivers at most one event. This bounds how long a queued
        // message, a stop or a pause waits for an idle connection.
        const int r = enet_host_service(host, &ev, 10);
        if (r < 0) {
            m_Session.record().error("control host service failed");
            continue;
        }
        if (r == 0) continue;
        if (ev.type == ENET_EVENT_TYPE_CONNECT) {
            // Only Sunshine profiles expect the configured connect data; for the others the client
            // has to send 0.
            const uint32_t expected = m_Session.profile().sunshine() ? m_Session.options().connectData : 0;
            QJsonObject e;
            e["connectData"] = qint64(ev.data);
            e["expected"] = qint64(expected);
            e["accepted"] = ev.data == expected && !m_Peer;
            e["channels"] = qint64(ev.peer->channelCount);
            // Recorded before the decision is carried out, so refused attempts show up too, with
            // accepted set to false.
            m_Session.record().append("control", "connections", e);
            if (ev.data != expected || m_Peer) {
                m_Session.record().error("control connection refused: wrong connect data or a second peer");
                // ENet raises no disconnect event for a peer dropped this way, so the state of the
                // current connection stays untouched.
                enet_peer_disconnect_now(ev.peer, 0);
                continue;
            }
            std::lock_guard<std::mutex> g(m_Lock);
            m_Peer = ev.peer;
            m_Connected = true;
            // A new connection has to send its start messages again. With m_StartA left set, its
            // first start A could be taken for a key-frame request.
            m_StartA = m_StartB = false;
            resetInputCipher();
            m_Session.record().set("control", "connected", true);
        }
        else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
            if (ev.peer == m_Peer) {
                std::lock_guard<std::mutex> g(m_Lock);
                m_Peer = nullptr;
                m_Connected = false;
                m_Session.record().set("control", "connected", false);
                m_Session.record().add("control", "disconnects");
            }
        }
        else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
            if (ev.peer == m_Peer) handlePacket(ev.packet->data, ev.packet->dataLength, ev.channelID);
            // The receiver of an ENet event owns the packet, so it is freed here even when it came
            // from another peer and was not handled.
            enet_packet_destroy(ev.packet);
        }
    }
}

// Must not be called from the callbacks: they run on the control thread, which already holds
// m_ServiceLock, and the call would deadlock.
void ControlPeer::pause(bool paused)
{
    // The flag is set before the lock is taken. In the opposite order loop() could begin another
    // service call after this method had returned.
    m_Paused = paused;
    // A service call under way may still take in and acknowledge a packet: wait for its end.
    std::lock_guard<std::mutex> g(m_ServiceLock);
}

// Fills in the IV for one sealed message; iv needs room for 16 bytes in either case. With the
// negotiated form, sequence number 0x01020304 from the host gives 04 03 02 01, six zeros, 'H',
// 'C'. The direction letter keeps the two sides' IVs apart although they share a key and may use
// equal sequence numbers.
void ControlPeer::controlIv(uint32_t seq, bool fromHost, uint8_t iv[16], int* ivLen) const
{
    memset(iv, 0, 16);
    if (m_Session.stream().controlIvNegotiated) {
        putLe32(iv, seq);
        iv[10] = fromHost ? 'H' : 'C';
        iv[11] = 'C';
        *ivLen = 12;
    }
    else {
        iv[0] = uint8_t(seq);
        *ivLen = 16;
    }
}

// Bytes of a sealed packet: 0-1 the marker 0x0001, 2-3 the length, 4-7 the sequence number, 8-23
// the tag, and ciphertext from 24 on. The 28-byte minimum leaves four bytes of plaintext, enough
// for the inner type and length. An unsealed packet is just a type followed by its payload.
void ControlPeer::handlePacket(const uint8_t* data, size_t length, uint8_t channel)
{
    if (length < 2) {
        m_Session.record().error("runt control packet");
        return;
    }
    if (!m_Session.profile().sealedControl()) {
        handleMessage(getLe16(data), data + 2, length - 2, channel);
        return;
    }
    // Sealed: 0x0001, length, sequence number, tag, then {type, payload length, payload}.
    if (getLe16(data) != 0x0001 || length < 28) {
        m_Session.record().error("unsealed or runt packet on the sealed control stream");
        m_Session.record().add("control", "rejectedPackets");
        return;
    }
    // Counts everything after the first four bytes: a 40-byte packet carries 36 here and has 16
    // bytes of ciphertext.
    const size_t sealedLength = getLe16(data + 2);
    const uint32_t seq = getLe32(data + 4);
    if (sealedLength + 4 != length || sealedLength < 24) {
        m_Session.record().error("sealed control packet length field does not match");
        m_Session.record().add("control", "rejectedPackets");
        return;
    }
    uint8_t iv[16];
    int ivLen;
    controlIv(seq, false, iv, &ivLen);
    Bytes plain(length - 24);
    if (!gcmOpen(m_Session.options().key, iv, ivLen, data + 24, length - 24, plain.data(), data + 8)) {
        m_Session.record().error("sealed control packet failed to open");
        m_Session.record().add("control", "rejectedPackets");
        return;
    }
    // Noted only once the packet has opened, so rejected packets leave no entry in this list.
    QJsonObject s;
    s["seq"] = qint64(seq);
    m_Session.record().append("control", "sealedSequence", s);
    const uint16_t type = getLe16(plain.data());
    const uint16_t payloadLength = getLe16(plain.data() + 2);
    // The inner length has to match exactly. A mismatch is logged as an error but not counted as
    // rejected, because the packet did open.
    if (size_t(payloadLength) + 4 != plain.size()) {
        m_Session.record().error("sealed control message payload length does not match");
        return;
    }
    handleMessage(type, plain.data() + 4, payloadLength, channel);
}

// Numeric types differ between generations, so they are looked up before comparing. Input, pings,
// loss statistics and FEC status return early and stay out of the "messages" list. The order of
// the tests matters: start A means a start the first time and, in some generations, a key-frame
// request after that. A message that is too short for its type falls through to "unknown" where
// the branch tests the length.
void ControlPeer::handleMessage(uint16_t type, const uint8_t* p, size_t n, uint8_t channel)
{
    const int gen = m_Session.profile().controlGeneration();
    const ControlTypes t = ControlTypes::forGeneration(gen);
    StreamRecord& rec = m_Session.record();
    QJsonObject e;
    e["type"] = hexType(type);
    e["channel"] = channel;
    e["length"] = qint64(n);

    if (type == t.inputData) {
        handleInput(p, n, channel);
        return;
    }
    if (type == kControlPeriodicPing) {
        rec.add("control", "pings");
        return;
    }
    if (type == t.lossStats) {
        rec.add("control", "lossStats");
        // The 8-byte frame number sits at offset 12, hence the minimum of 20 bytes.
        if (n >= 20) rec.set("control", "lastGoodFrame", qint64(getLe64(p + 12)));
        return;
    }
    if (type == t.startA && !m_StartA) {
        m_StartA = true;
        e["name"] = "startA";
        e["payload"] = QString::fromStdString(toHex(p, n));
        rec.set("control", "startA", true);
    }
    else if (type == t.startB) {
        m_StartB = true;
        e["name"] = "startB";
        e["payload"] = QString::fromStdString(toHex(p, n));
        rec.set("control", "startB", true);
    }
    else if (type == t.startA && (gen == 3 || gen == 4 || gen == 8)) {
        // Generations 3, 4 and 7 sealed reuse start A as the key-frame request.
        e["name"] = "idrRequest";
        rec.add("control", "idrRequests");
        // The callback is optional; the request is counted and recorded without one.
        if (onIdrRequest) onIdrRequest();
    }
    else if (type == t.invalidateRefFrames && n >= 16) {
        // Two little-endian 64-bit frame numbers, which is why the branch needs 16 bytes.
        const uint64_t first = getLe64(p), last = getLe64(p + 8);
        e["name"] = "invalidateRefFrames";
        e["startFrame"] = qint64(first);
        e["endFrame"] = qint64(last);
        rec.add("control", "rfiRequests");
        if (onRfiRequest) onRfiRequest(first, last);
    }
    else if (type == kControlFrameFecStatus && m_Session.profile().sunshine() && n == 21) {
        // The 21 bytes are a 32-bit frame index, seven 16-bit counters and three single bytes, and
        // the multi-byte fields are big-endian, unlike the frame numbers above.
        e["name"] = "frameFecStatus";
        e["frameIndex"] = qint64(getBe32(p));
        e["highestReceivedSequenceNumber"] = getBe16(p + 4);
        e["nextContiguousSequenceNumber"] = getBe16(p + 6);
        e["missingPacketsBeforeHighestReceived"] = getBe16(p + 8);
        e["totalDataPackets"] = getBe16(p + 10);
        e["totalParityPackets"] = getBe16(p + 12);
        e["receivedDataPackets"] = getBe16(p + 14);
        e["receivedParityPackets"] = getBe16(p + 16);
        e["fecPercentage"] = p[18];
        e["multiFecBlockIndex"] = p[19];
        e["multiFecBlockCount"] = p[20];
        rec.append("control", "fecStatus", e);
        return;
    }
    else {
        e["name"] = "unknown";
        // At most 64 bytes, or 128 hex digits, are kept; "length" still holds the full size.
        e["payload"] = QString::fromStdString(toHex(p, std::min<size_t>(n, 64)));
    }
    rec.append("control", "messages", e);
}

// Removes the input wrapping that the host version uses and passes the plain packet to the
// decoder. From 7.1.431 on there is no separate input layer; older 7.x versions use GCM and the
// rest CBC. Both older forms carry state from packet to packet, so packets have to be handled in
// order of arrival.
void ControlPeer::handleInput(const uint8_t* p, size_t n, uint8_t channel)
{
    const StreamProfile& profile = m_Session.profile();
    StreamRecord& rec = m_Session.record();
    Bytes plain;
    QString wrapping;
    if (profile.atLeast(7, 1, 431)) {
        plain.assign(p, p + n);
        wrapping = "sealed-control";
    }
    else if (profile.major == 7) {
        // Length (16 + packet), tag, ciphertext; the IV chains on the ciphertext's last block.
        if (n < 20 || getBe32(p) + 4 != n) {
            rec.error("GCM input packet with a bad length field");
            return;
        }
        // Four length bytes and a 16-byte tag come first: 32 bytes of ciphertext make a 52-byte
        // packet whose length field says 48.
        const size_t ctLen = n - 20;
        plain.resize(ctLen);
        if (!gcmOpen(m_Session.options().key, m_InputIv, 16, p + 20, ctLen, plain.data(), p + 4)) {
            rec.error("GCM input packet failed to open");
            rec.add("input", "rejected");
            return;
        }
        // The last 16 ciphertext bytes become the next IV; a shorter ciphertext leaves the IV as
        // it is. This happens only after a successful open, so a rejected packet does not move the
        // chain.
        if (16 + ctLen >= 32) memcpy(m_InputIv, p + 20 + ctLen - 16, 16);
        wrapping = "gcm";
    }
    else {
        if (n < 4 || getBe32(p) + 4 != n) {
            rec.error("CBC input packet with a bad length field");
            return;
        }
        // Created on the first packet and then kept, because the CBC chain runs on across packets.
        if (!m_InputCbc) m_InputCbc = std::make_unique<CbcChainDecryptor>(m_Session.options().key, m_InputIv);
        if (!m_InputCbc->decrypt(p + 4, n - 4, &plain) || plain.size() < 4) {
            rec.error("CBC input packet failed to decrypt");
            return;
        }
        // The plaintext starts with its own length, which tells where the padding begins: a value
        // of 10 in 16 decrypted bytes keeps 14. A value beyond the decrypted size leaves the
        // buffer whole.
        const size_t real = size_t(getBe32(plain.data())) + 4;
        if (real <= plain.size()) plain.resize(real);
        wrapping = "cbc";
    }
    QJsonObject o = decodeInputPacket(profile, plain.data(), plain.size());
    o["channel"] = channel;
    o["wrapping"] = wrapping;
    rec.append("input", "events", o);
    rec.add("input", "count");
    // The 120 bytes are 8 bytes of header and the 112-byte frame, whose size the handler relies on
    // without being told it.
    if (o.value("kind").toString() == "gameDevice" && plain.size() == 120) handleGameDeviceFromClient(plain.data() + 8);
}

void ControlPeer::handleGameDeviceFromClient(const uint8_t* f)
{
    // A host re-creates the device on arrival and answers pings; both replies go back at once.
    if (!(m_Session.profile().featureFlags & HostFeatureGameDevice)) return;
    // Byte 2 and bytes 4 to 7 are echoed from the client's frame; whatever is not set below stays
    // zero.
    Bytes reply(112, 0);
    reply[0] = 1;
    reply[2] = f[2];
    memcpy(reply.data() + 4, f + 4, 4);
    int status;
    if (f[1] == 1) {
        reply[1] = 4;   // reply to the arrival
        putLe32(reply.data() + 8, 1);
        reply[12] = 1;
        status = m_ArrivalReplyStatus;
    }
    else if (f[1] == 10) {
        reply[1] = 11;  // pong
        // A pong also returns bytes 8 to 11 of the ping.
        memcpy(reply.data() + 8, f + 8, 4);
        status = m_PongReplyStatus;
    }
    else {
        return;
    }
    // A negative status suppresses the reply, which lets a test play a host that does not answer.
    if (status < 0) return;
    reply[3] = uint8_t(status);
    // Only queued here; loop() sends it on its next pass.
    sendGameDeviceFeedback(reply);
}

void ControlPeer::setGameDeviceReplies(int arrivalStatus, int pongStatus)
{
    // Two separate atomics, read when a frame arrives, so a change applies to later frames and not
    // to replies already queued.
    m_ArrivalReplyStatus = arrivalStatus;
    m_PongReplyStatus = pongStatus;
}

// Callable from any thread. The message is recorded when it is queued, so an entry does not show
// that it was sent, and a type the generation lacks is recorded with an error instead.
bool ControlPeer::queue(uint16_t type, const Bytes& payload, const char* name)
{
    QJsonObject e;
    e["name"] = name;
    e["type"] = hexType(type);
    e["payload"] = QString::fromStdString(toHex(payload));
    if (type == kControlNone) {
        e["error"] = "this host generation has no such message";
        m_Session.record().append("control", "hostMessages", e);
        return false;
    }
    m_Session.record().append("control", "hostMessages", e);
    std::lock_guard<std::mutex> g(m_Lock);
    m_Outgoing.emplace_back(type, payload);
    return true;
}

// Runs on the control thread only, since it uses the ENet peer and the unguarded m_HostSeq. A
// sealed 10-byte payload becomes 14 bytes of plaintext and a 38-byte packet with 34 in its length
// field. The 16-bit length fields limit a sealed payload to 65511 bytes.
void ControlPeer::transmit(uint16_t type, const Bytes& payload)
{
    ENetPeer* peer = asPeer(m_Peer);
    Bytes packet;
    if (m_Session.profile().sealedControl()) {
        Bytes plain(4 + payload.size());
        putLe16(plain.data(), type);
        putLe16(plain.data() + 2, uint16_t(payload.size()));
        std::copy(payload.begin(), payload.end(), plain.begin() + 4);
        packet.resize(24 + plain.size());
        // Counts on across connections; the client needs the number from the header to rebuild the
        // IV.
        const uint32_t seq = m_HostSeq++;
        putLe16(packet.data(), 0x0001);
        putLe16(packet.data() + 2, uint16_t(packet.size() - 4));
        putLe32(packet.data() + 4, seq);
        uint8_t iv[16];
        int ivLen;
        controlIv(seq, true, iv, &ivLen);
        if (!gcmSeal(m_Session.options().key, iv, ivLen, plain.data(), plain.size(), packet.data() + 24,
                     packet.data() + 8)) {
            m_Session.record().error("sealing a host message failed");
            return;
        }
    }
    else {
        packet.resize(2 + payload.size());
        putLe16(packet.data(), type);
        std::copy(payload.begin(), payload.end(), packet.begin() + 2);
    }
    // ENet copies the data into its own packet, so the local buffer may go out of scope.
    enet_peer_send(peer, 0, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
}

bool ControlPeer::sendHdrMode(bool enabled, const std::vector<uint16_t>& metadata)
{
    Bytes p(1, enabled ? 1 : 0);
    if (m_Session.profile().sunshine()) {
        // One enable byte and 13 16-bit values make 27 bytes. Missing metadata is sent as zeros
        // and surplus values are ignored.
        p.resize(27, 0);
        for (size_t i = 0; i < 13 && i < metadata.size(); i++) putLe16(p.data() + 1 + 2 * i, metadata[i]);
    }
    return queue(ControlTypes::forGeneration(m_Session.profile().controlGeneration()).hdrMode, p, "hdrMode");
}

bool ControlPeer::sendRumble(uint16_t controller, uint16_t lowFreq, uint16_t highFreq)
{
    // The first four bytes stay zero; the three values follow at offsets 4, 6 and 8.
    Bytes p(10, 0);
    putLe16(p.data() + 4, controller);
    putLe16(p.data() + 6, lowFreq);
    putLe16(p.data() + 8, highFreq);
    return queue(ControlTypes::forGeneration(m_Session.profile().controlGeneration()).rumble, p, "rumble");
}

bool ControlPeer::sendTriggerRumble(uint16_t controller, uint16_t left, uint16_t right)
{
    Bytes p(6, 0);
    putLe16(p.data(), controller);
    putLe16(p.data() + 2, left);
    putLe16(p.data() + 4, right);
    return queue(ControlTypes::forGeneration(m_Session.profile().controlGeneration()).triggerRumble, p,
                 "triggerRumble");
}

bool ControlPeer::sendLed(uint16_t controller, uint8_t r, uint8_t g, uint8_t b)
{
    Bytes p(5, 0);
    putLe16(p.data(), controller);
    p[2] = r;
    p[3] = g;
    p[4] = b;
    return queue(ControlTypes::forGeneration(m_Session.profile().controlGeneration()).rgbLed, p, "rgbLed");
}

bool ControlPeer::sendMotionEventState(uint16_t controller, uint16_t rateHz, uint8_t motionType)
{
    Bytes p(5, 0);
    putLe16(p.data(), controller);
    putLe16(p.data() + 2, rateHz);
    p[4] = motionType;
    return queue(ControlTypes::forGeneration(m_Session.profile().controlGeneration()).motionEvent, p,
                 "motionEventState");
}

bool ControlPeer::sendAdaptiveTriggers(uint16_t controller, uint8_t flags, uint8_t typeLeft, uint8_t typeRight,
                                       const Bytes& left, const Bytes& right)
{
    // Five header bytes and two blocks of ten. A shorter block is padded with zeros and a longer
    // one cut: three bytes for the left side leave p[8] to p[14] zero.
    Bytes p(25, 0);
    putLe16(p.data(), controller);
    p[2] = flags;
    p[3] = typeLeft;
    p[4] = typeRight;
    for (size_t i = 0; i < 10; i++) {
        p[5 + i] = i < left.size() ? left[i] : 0;
        p[15 + i] = i < right.size() ? right[i] : 0;
    }
    return queue(ControlTypes::forGeneration(m_Session.profile().controlGeneration()).adaptiveTriggers, p,
                 "adaptiveTriggers");
}

bool ControlPeer::sendGameDeviceFeedback(const Bytes& frame)
{
    // A wrong size is refused before queue(), so it leaves no entry in the record.
    if (frame.size() != 112) return false;
    return queue(kControlGameDeviceFeedback, frame, "gameDeviceFeedback");
}

// The narrow form keeps only the low 16 bits: reason 0x12345 goes out as 45 23, while the wide
// form sends 00 01 23 45.
bool ControlPeer::sendTermination(uint32_t reason, bool wide)
{
    Bytes p;
    if (wide) {
        p.resize(4);
        putBe32(p.data(), reason);
    }
    else {
        p.resize(2);
        putLe16(p.data(), uint16_t(reason));
    }
    const bool ok = queue(ControlTypes::forGeneration(m_Session.profile().controlGeneration()).termination, p,
                          "termination");
    // Set after the message is queued and only if that worked, so a generation without a
    // termination message keeps its connection.
    if (ok) m_DisconnectAfterSend = true;
    return ok;
}

bool ControlPeer::sendRaw(uint16_t type, const Bytes& payload)
{
    // The type is not looked up by generation, but the message is still sealed where the profile
    // asks for it.
    return queue(type, payload, "raw");
}

} // namespace tstream
