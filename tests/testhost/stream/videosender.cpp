/*
 * A background thread waits for the session to play, streams that generation once, then waits for
 * another one. Frames come from the live encoder or from a looped recording and pass through the
 * packetizer, optional sealing and the loss rules on their way to the UDP socket. Callers steer
 * the thread through atomics: repair requests, pause and step, strays and forged runs are posted
 * there and picked up between frames. Bind comes before start so that the session knows its video
 * port, and stop ends the thread through the session's own stopping flag.
 */
#include "videosender.h"

#include "streamcrypto.h"
#include "videodump.h"
#include "videoencoder.h"
#include "videopacketizer.h"
#include "videoreplay.h"

#include <QJsonObject>

#include <chrono>

namespace tstream {

VideoSender::VideoSender(StreamSession& session)
    : m_Session(session), m_Udp(session, "video", session.options().videoLoss)
{
}

VideoSender::~VideoSender()
{
    stop();
}

bool VideoSender::bind(std::string* error)
{
    if (!m_Udp.bind(m_Session.options().videoPort, error)) return false;
    // Read back from the socket after binding, so the session holds the port really in use.
    m_Session.videoPort = m_Udp.port();
    return true;
}

void VideoSender::start()
{
    m_Udp.startPingListener(m_Session.videoPingPayload);
    m_Thread = std::thread([this] { run(); });
}

void VideoSender::stop()
{
    // This must be set before the join, because run loops until it sees the flag. The destructor
    // may come here again after an explicit stop; the thread is then no longer joinable and the
    // join is skipped.
    m_Session.stopping = true;
    if (m_Thread.joinable()) m_Thread.join();
    m_Udp.stop();
}

void VideoSender::requestRfi(uint64_t first, uint64_t last)
{
    if (m_IgnoreRepairs) return;
    // Without invalidation support in this host, the only repair is a key frame.
    if (m_Session.profile().refPicInvalidation) m_RfiRequested = true;
    else m_IdrRequested = true;
}

void VideoSender::sendJunk(size_t bytes)
{
    Bytes junk(bytes);
    // Byte i is 0xA5 xor i * 29, cut to eight bits: 0xA5, then 0xB8, and 0xA0 at index 9. The
    // pattern depends on the index alone, so equal sizes give equal datagrams.
    for (size_t i = 0; i < bytes; i++) junk[i] = uint8_t(0xA5 ^ (i * 29));
    m_Udp.sendOutside(junk);
    m_Session.record().add("video", "junk");
}

bool VideoSender::sealDatagram(const Bytes& plain, uint32_t frame, Bytes* out)
{
    // IV, frame number, tag, ciphertext; the IV only has to be unique per key.
    out->assign(32 + plain.size(), 0);
    // The counter is a member and is not reset between streams, because they all seal with the key
    // from the options and GCM breaks down when an IV repeats under one key. The 12-byte IV is
    // this counter in bytes 0 to 7, two fixed letters and two zero bytes. Sealing adds 32 bytes to
    // a datagram.
    const uint64_t n = ++m_SealCounter;
    putLe64(out->data(), n);
    (*out)[8] = 'V';
    (*out)[9] = 'H';
    putLe32(out->data() + 12, frame);
    return gcmSeal(m_Session.options().key, out->data(), 12, plain.data(), plain.size(), out->data() + 32,
                   out->data() + 16);
}

void VideoSender::run()
{
    int served = -1;
    while (!m_Session.stopping) {
        // The wait gives up after a while so that the loop can look at the stopping flag again.
        if (!m_Session.waitPlaying(100)) continue;
        const int generation = m_Session.generation();
        if (generation == served) {
            // This session's stream is over; wait for the next one.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        // Marked before streaming, so a stream that fails or reaches its frame limit is not tried
        // again until the generation changes.
        served = generation;
        streamOnce(generation);
    }
}

void VideoSender::streamOnce(int generation)
{
    StreamRecord& rec = m_Session.record();
    const AnnouncedStream a = m_Session.stream();
    // The encoder opens while the client still starts its streams: on a loaded machine opening
    // it can take a good part of the time the client waits for its first video packet.
    VideoEncoderSettings es;
    es.codec = a.codec;
    es.width = a.width;
    es.height = a.height;
    // At least 1, since the frame interval and the timestamps below divide by it.
    es.fps = std::max(1, a.fps);
    es.bitrateKbps = std::min(a.bitrateKbps, 20000);
    es.tenBit = a.tenBit;
    es.yuv444 = a.yuv444;
    es.slices = a.slices;
    es.maxReferenceFrames = a.maxReferenceFrames;
    // The lowest bit of cscMode is the range and the rest the color space: 3 gives color space 1
    // with full range.
    es.colorSpace = a.cscMode / 2;
    es.fullRange = (a.cscMode & 1) != 0;
    VideoEncoder encoder;
    VideoReplay replay;
    const bool replaying = !m_Session.options().videoSourcePath.empty();
    std::string error;
    if (replaying ? !replay.open(m_Session.options().videoSourcePath, es.codec, &error) : !encoder.open(es, &error)) {
        rec.error(QString::fromStdString("video encoder: " + error));
        return;
    }
    rec.set("video", "encoder", QString::fromStdString(replaying ? "replay" : encoder.encoderName()));
    rec.set("video", "encrypted", a.videoEncrypted);
    if (!m_Udp.waitFirstPing(20000, generation)) {
        // Only a real timeout is an error; the wait also ends without a ping when the host stops
        // or a new session replaces this one.
        if (!m_Session.stopping && m_Session.generation() == generation) {
            rec.error("no video ping arrived within 20 s of PLAY");
        }
        return;
    }
    VideoDump dump;
    const std::string& dumpPath = m_Session.options().videoDumpPath;
    if (!dumpPath.empty() && !dump.open(dumpPath, es.codec, es.width, es.height, es.fps)) {
        rec.error(QString::fromStdString("cannot write the video dump " + dumpPath));
    }

    const StreamProfile& profile = m_Session.profile();
    VideoPacketizerSettings ps;
    ps.packetSize = a.packetSize;
    ps.fecPercent = m_Session.options().fecPercent;
    ps.minRequiredFec = a.minRequiredFec;
    ps.maxDataShardsPerBlock = m_Session.options().maxDataShardsPerBlock;
    ps.multiFecBlocks = profile.multiFecBlocks();
    ps.frameHeaderSize = profile.frameHeaderSize();
    ps.shortFrameHeader = profile.shortFrameHeader();
    ps.lastPayloadLengthInHeader = a.codec == 2;
    rec.set("video", "packetSize", ps.packetSize);
    rec.set("video", "frameHeaderSize", ps.frameHeaderSize);
    VideoPacketizer packetizer(ps);

    const auto& drops = m_Session.options().videoLoss.videoDrops;
    const int reorderBoundary = m_Session.options().videoLoss.reorderFrameBoundary;
    // The last datagram of a frame, held back until the next frame's first has gone.
    Bytes heldLast;
    bool haveHeldLast = false;
    const auto interval = std::chrono::microseconds(1000000 / es.fps);
    auto next = std::chrono::steady_clock::now();
    uint32_t frameIndex = 1;
    size_t replayNext = 0;
    bool first = true;
    // Requests from before the first frame are dropped, as that frame is asked for as a key frame
    // anyway.
    m_IdrRequested = false;
    m_RfiRequested = false;
    const int limit = m_Session.options().videoFrames;
    while (!m_Session.stopping && m_Session.generation() == generation && (limit == 0 || int(frameIndex) <= limit)) {
        std::this_thread::sleep_until(next);
        // Counted from the previous due time rather than from now, so a late frame is followed by
        // quicker ones until the rate is met again. It also moves on while paused, which keeps a
        // resume from sending a burst.
        next += interval;
        // A step is used by a frame sent (an encoder may take frames in before giving any out);
        // only this thread uses steps, so one seen here is still there below.
        const bool stepping = m_Paused;
        if (stepping && m_Steps <= 0) continue;
        // Requests are taken only after the pause check, so one made while paused waits for the
        // next step. When a key frame is due, a pending invalidation is left for the following
        // frame.
        const bool idr = first || m_IdrRequested.exchange(false);
        const bool rfi = !idr && m_RfiRequested.exchange(false);
        Bytes bitstream;
        bool key = false;
        bool looped = false;
        if (replaying) {
            // A repair starts over at the recording's key frame.
            looped = replayNext == replay.size() && !idr && !rfi;
            // With three recorded frames the indexes run 0, 1, 2; the next pass finds replayNext
            // at 3 and starts again at 0.
            if (idr || rfi || looped) replayNext = 0;
            bitstream = replay.frame(replayNext);
            key = replay.keyFrame(replayNext);
            replayNext++;
        }
        else if (!encoder.encode(idr || rfi, &bitstream, &key, &error)) {
            rec.error(QString::fromStdString("video encoder: " + error));
            return;
        }
        // Nothing came out yet: no frame number or step is used up, and first stays set.
        if (bitstream.empty()) continue;
        if (stepping) m_Steps--;
        first = false;
        dump.write(bitstream);
        // An invalidation goes first here: its frame is requested from the source just like a key
        // frame, and only this type tells the client which repair it is.
        const FrameType type = rfi ? FrameTypeAfterInvalidation : key ? FrameTypeIdr : FrameTypeP;
        // A 90 kHz clock: frame 1 at 60 fps gets 1500. The product needs 64 bits, as it passes 32
        // bits from frame 47722 on.
        const uint32_t timestamp =
            m_Session.options().videoZeroTimestamps ? 0 : uint32_t(uint64_t(frameIndex) * 90000 / uint64_t(es.fps));
        std::vector<VideoDatagram> datagrams = packetizer.packetize(frameIndex, timestamp, type, bitstream);

        QJsonObject f;
        f["frame"] = qint64(frameIndex);
        f["session"] = generation;
        f["type"] = type;
        f["keyFrame"] = key;
        f["bytes"] = qint64(bitstream.size());
        f["datagrams"] = qint64(datagrams.size());
        f["blocks"] = datagrams.back().block + 1;
        f["firstSequence"] = datagrams.front().sequence;
        if (idr) f["reason"] = frameIndex == 1 ? "start" : "request";
        if (rfi) f["reason"] = "invalidation";
        if (looped) f["reason"] = "loop";
        rec.append("video", "frames", f);
        if (key) rec.add("video", "keyFrames");

        for (size_t i = 0; i < datagrams.size(); i++) {
            const VideoDatagram& d = datagrams[i];
            const bool drop = drops.count({ frameIndex, d.block, d.shard }) > 0
                              || m_Session.options().videoLoss.videoFrameDrops.count(frameIndex) > 0;
            Bytes wire;
            // Sealing comes before the loss rules, so a dropped datagram uses up an IV as well.
            if (a.videoEncrypted) {
                if (!sealDatagram(d.data, frameIndex, &wire)) {
                    rec.error("sealing a video datagram failed");
                    return;
                }
            }
            else {
                wire = d.data;
            }
            // With a boundary of 10, the last datagram of frames 9, 19 and so on is held. It is
            // kept as sealed, under its own frame number, and one marked as dropped is not held.
            if (!drop && reorderBoundary > 0 && i + 1 == datagrams.size() && (frameIndex + 1) % reorderBoundary == 0) {
                heldLast = wire;
                haveHeldLast = true;
                continue;
            }
            m_Udp.send(wire, drop, d.parity ? "parity" : "data");
            if (i == 0 && haveHeldLast) {
                m_Udp.send(heldLast, false, "late");
                haveHeldLast = false;
                rec.add("video", "boundaryReorders");
            }
        }
        // Taking the value also clears it, so each request yields one stray. sendStray stores this
        // field last, so the sequence offset is already in place when it is seen.
        if (const int64_t ahead = m_StrayAhead.exchange(0)) {
            // A P-frame of a few bytes: one data shard; its parity is not sent.
            const uint32_t strayFrame = uint32_t(int64_t(frameIndex) + ahead);
            const Bytes strayBits = a.codec == 2 ? Bytes { 0x12, 0x00, 0x32, 0x02, 0x10, 0x00 }
                                                 : Bytes { 0, 0, 0, 1, 0x41, 0x9a, 0x02, 0x0c, 0x10 };
            VideoDatagram d = packetizer.packetize(strayFrame, timestamp, FrameTypeP, strayBits).front();
            d.sequence = uint16_t(d.sequence + m_StraySequenceAhead.load());
            // The sequence number is stored big-endian at offset 2 of the datagram. It has to be
            // rewritten before sealing, since the ciphertext is made from these bytes. The
            // addition wraps at 16 bits: 65530 plus 10 gives 4.
            putBe16(d.data.data() + 2, d.sequence);
            Bytes sealed;
            if (a.videoEncrypted && !sealDatagram(d.data, strayFrame, &sealed)) {
                rec.error("sealing a video datagram failed");
                return;
            }
            m_Udp.send(a.videoEncrypted ? sealed : d.data, false, "data");
            QJsonObject stray;
            stray["frame"] = qint64(strayFrame);
            stray["after"] = qint64(frameIndex);
            stray["sequence"] = d.sequence;
            rec.append("video", "strays", stray);
        }
        if (const int count = m_ForgedCount.exchange(0)) {
            // Numbered by a packetizer of its own, from where the stream's is.
            VideoPacketizer forger = packetizer;
            // The forger is a copy, so packetizing with it leaves the stream's own counters alone.
            const uint16_t sequence = uint16_t(packetizer.nextSequence() + m_ForgedSequenceAhead.load());
            forger.setNextStreamPacketIndex(packetizer.nextStreamPacketIndex() + m_ForgedPacketIndexAhead.load());
            const uint32_t firstFrame = uint32_t(int64_t(frameIndex) + m_ForgedAhead.load());
            const Bytes bits = a.codec == 2 ? Bytes { 0x12, 0x00, 0x32, 0x02, 0x10, 0x00 }
                                            : Bytes { 0, 0, 0, 1, 0x41, 0x9a, 0x02, 0x0c, 0x10 };
            for (int k = 0; k < count; k++) {
                VideoDatagram d = forger.packetize(firstFrame + uint32_t(k), timestamp, FrameTypeP, bits).front();
                // Set from the base and k instead of taken from the forger, whose numbering may
                // also count parity that is not sent; this keeps the run without gaps.
                d.sequence = uint16_t(sequence + k);
                putBe16(d.data.data() + 2, d.sequence);
                m_Udp.send(d.data, false, "data");
                QJsonObject forged;
                forged["frame"] = qint64(d.frame);
                forged["after"] = qint64(frameIndex);
                forged["sequence"] = d.sequence;
                rec.append("video", "forged", forged);
            }
        }
        m_Udp.flushHeld();
        rec.set("video", "framesSent", qint64(frameIndex));
        frameIndex++;
    }
    // The stream ended right after a held datagram, so no later frame is there to release it.
    if (haveHeldLast) m_Udp.send(heldLast, false, "late");
    m_Udp.drain();
    // Every datagram of the stream has left.
    rec.set("video", "finished", true);
}

} // namespace tstream
