/*
 * Streams generated test tones as Opus audio over UDP, one stream per session generation, and
 * writes what it sent into the session record. The owner binds first, which publishes the port,
 * and then starts a worker thread that waits for a playing session and runs one stream for it.
 * Each packet is encoded, optionally encrypted, given a 12-byte header and sent on a fixed
 * schedule, and with FEC on, four data packets are followed by two parity packets. The session's
 * stopping flag and generation number end a stream between packets.
 */
#include "audiosender.h"

#include "fecencoder.h"
#include "streamcrypto.h"

#include <opus/opus_multistream.h>

#include <QJsonObject>

#include <chrono>
#include <cmath>

namespace tstream {

namespace {
constexpr uint8_t kAudioPayloadData = 97;
constexpr uint8_t kAudioPayloadFec = 127;
constexpr uint32_t kAudioSsrc = 0x43564153;   // "CVAS"
}

// Streams plus coupled streams equals the channel count, since a coupled stream carries two
// channels: 4 + 2 = 6 and 5 + 3 = 8. The mapping numbers coupled channels first, so in { 0, 1, 4,
// 2, 3, 5 } the third input channel goes to index 4, the first mono stream. High quality gives
// each channel its own mono stream. Any count other than 6 or 8 gets stereo.
OpusLayout opusLayoutFor(int channels, bool highQuality)
{
    // These match the surround-params lines of the DESCRIBE reply.
    if (channels == 6) {
        if (highQuality) return { 6, 6, 0, { 0, 1, 2, 3, 4, 5 }, 1536000 / 3 };
        return { 6, 4, 2, { 0, 1, 4, 2, 3, 5 }, 256000 };
    }
    if (channels == 8) {
        if (highQuality) return { 8, 8, 0, { 0, 1, 2, 3, 4, 5, 6, 7 }, 768000 };
        return { 8, 5, 3, { 0, 1, 6, 7, 2, 3, 4, 5 }, 384000 };
    }
    return { 2, 1, 1, { 0, 1 }, 96000 };
}

AudioSender::AudioSender(StreamSession& session)
    : m_Session(session), m_Udp(session, "audio", session.options().audioLoss)
{
}

AudioSender::~AudioSender()
{
    stop();
}

bool AudioSender::bind(std::string* error)
{
    if (!m_Udp.bind(m_Session.options().audioPort, error)) return false;
    m_Session.audioPort = m_Udp.port();
    return true;
}

void AudioSender::start()
{
    m_Udp.startPingListener(m_Session.audioPingPayload);
    m_Thread = std::thread([this] { run(); });
}

// The flag is set on the shared session, not just on this sender. The thread is joined before the
// socket stops because it may still be sending. The joinable check covers a sender that was never
// started and the second call from the destructor.
void AudioSender::stop()
{
    m_Session.stopping = true;
    if (m_Thread.joinable()) m_Thread.join();
    m_Udp.stop();
}

void AudioSender::run()
{
    // Remembers the last generation streamed, so a stream that ended early, for example at the
    // packet limit, is not started again while the same session is still playing.
    int served = -1;
    while (!m_Session.stopping) {
        if (!m_Session.waitPlaying(100)) continue;
        const int generation = m_Session.generation();
        if (generation == served) {
            // This session's stream is over; wait for the next one.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        served = generation;
        streamOnce(generation);
    }
}

void AudioSender::streamOnce(int generation)
{
    StreamRecord& rec = m_Session.record();
    const AnnouncedStream a = m_Session.stream();
    if (!m_Udp.waitFirstPing(20000, generation)) {
        // A wait cut short by shutdown or by a newer session is not a client error, so only a wait
        // that ends within the same live generation is recorded.
        if (!m_Session.stopping && m_Session.generation() == generation) {
            rec.error("no audio ping arrived within 20 s of PLAY");
        }
        return;
    }

    const OpusLayout layout = opusLayoutFor(a.audioChannels, a.highQualitySurround);
    int err = 0;
    OpusMSEncoder* enc = opus_multistream_encoder_create(48000, layout.channels, layout.streams, layout.coupled,
                                                         layout.mapping, OPUS_APPLICATION_RESTRICTED_LOWDELAY, &err);
    if (!enc) {
        rec.error(QString("opus encoder: %1").arg(opus_strerror(err)));
        return;
    }
    opus_multistream_encoder_ctl(enc, OPUS_SET_BITRATE(layout.bitrate));
    opus_multistream_encoder_ctl(enc, OPUS_SET_VBR(0));

    const int durationMs = a.packetDurationMs;
    // 48 samples per millisecond at 48 kHz, so 5 ms gives 240 samples per channel.
    const int samples = 48 * durationMs;
    // Every packet has the same size, which the FEC blocks need: CBR plus padding to the size.
    const int packetBytes = layout.bitrate * durationMs / 8000;
    const bool fec = m_Session.profile().audioFec();
    const uint8_t* key = m_Session.options().key;
    rec.set("audio", "channels", layout.channels);
    rec.set("audio", "streams", layout.streams);
    rec.set("audio", "coupledStreams", layout.coupled);
    rec.set("audio", "packetDurationMs", durationMs);
    rec.set("audio", "opusPacketBytes", packetBytes);
    rec.set("audio", "encrypted", a.audioEncrypted);
    rec.set("audio", "fec", fec);

    std::vector<float> pcm(size_t(samples * layout.channels));
    std::vector<Bytes> block;
    uint16_t seq = 0, fecSeq = 0;
    // Runs on across packets so that each tone keeps its phase at packet boundaries.
    uint64_t sampleClock = 0;
    const auto interval = std::chrono::milliseconds(durationMs);
    auto next = std::chrono::steady_clock::now();
    const auto& drops = m_Session.options().audioLoss.audioDrops;
    const int limit = m_Session.options().audioPackets;
    int sent = 0;
    // A client stops its initial resync at the first pause of 100 ms; a loaded machine can make one.
    std::chrono::steady_clock::time_point lastSend;
    qint64 longestGapMs = 0;
    while (!m_Session.stopping && m_Session.generation() == generation && (limit == 0 || sent < limit)) {
        std::this_thread::sleep_until(next);
        // Advancing from the previous deadline rather than from now keeps the average rate exact;
        // after a late wake-up the next packets go out at once until the schedule is caught up.
        next += interval;
        // One tone per channel, 440 Hz apart, so a decoder can tell the channels apart.
        for (int s = 0; s < samples; s++, sampleClock++) {
            for (int c = 0; c < layout.channels; c++) {
                pcm[size_t(s * layout.channels + c)] =
                    0.2f * float(std::sin(2 * M_PI * 440.0 * (c + 1) * double(sampleClock) / 48000.0));
            }
        }
        Bytes opus(size_t(packetBytes) + 64);
        int n = opus_multistream_encode_float(enc, pcm.data(), samples, opus.data(), packetBytes);
        if (n > 0 && n < packetBytes) {
            if (opus_multistream_packet_pad(opus.data(), n, packetBytes, layout.streams) == OPUS_OK) n = packetBytes;
        }
        if (n <= 0) {
            rec.error("opus encoding failed");
            // Leaves by break, not return, so that the encoder is still destroyed below.
            break;
        }
        opus.resize(size_t(n));

        Bytes payload = opus;
        if (a.audioEncrypted) {
            uint8_t iv[16] = {};
            // The IV changes with every packet: its first four bytes hold the key id plus the
            // sequence number, big-endian, and the other twelve stay zero.
            putBe32(iv, m_Session.options().keyId + seq);
            const bool badPadding = m_Session.options().audioLoss.audioBadPadding.count(seq) > 0;
            if (!(badPadding ? cbcEncryptBadlyPadded : cbcEncryptPadded)(key, iv, opus.data(), opus.size(), &payload)) {
                rec.error("audio encryption failed");
                break;
            }
            if (badPadding) rec.add("audio", "badlyPadded");
        }
        Bytes packet(12 + payload.size());
        packet[0] = 0x80;
        packet[1] = kAudioPayloadData;
        putBe16(packet.data() + 2, seq);
        const uint32_t timestamp = uint32_t(seq) * uint32_t(durationMs);
        putBe32(packet.data() + 4, timestamp);
        putBe32(packet.data() + 8, kAudioSsrc);
        std::copy(payload.begin(), payload.end(), packet.begin() + 12);
        if (sent < 8) {
            QJsonObject p;
            p["seq"] = seq;
            p["opus"] = QString::fromStdString(toHex(opus));
            p["wire"] = QString::fromStdString(toHex(packet));
            rec.append("audio", "firstPackets", p);
        }
        m_Udp.send(packet, drops.count(seq) > 0, "data");
        rec.add("audio", "dataPackets");
        const auto now = std::chrono::steady_clock::now();
        const qint64 gapMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastSend).count();
        // The first packet has no predecessor, and lastSend is still the clock's epoch then, so no
        // gap is taken.
        if (sent > 0 && gapMs > longestGapMs) {
            longestGapMs = gapMs;
            rec.set("audio", "longestSendGapMs", longestGapMs);
        }
        lastSend = now;
        sent++;

        if (fec) {
            // Parity covers the payload as sent, after encryption. A packet listed in drops joins
            // the block too, so the parity still accounts for it.
            block.push_back(Bytes(payload.begin(), payload.end()));
            // Blocks are aligned to sequence numbers divisible by four. The wrap from 65535 to 0
            // keeps this, as 65536 is a multiple of four.
            if ((seq & 3) == 3 && block.size() == 4) {
                std::vector<const Bytes*> ptrs { &block[0], &block[1], &block[2], &block[3] };
                const std::vector<Bytes> parity = encodeParity(audioParityRows(), ptrs, payload.size());
                const uint16_t base = uint16_t(seq - 3);
                for (int j = 0; j < 2; j++) {
                    Bytes f(24 + parity[size_t(j)].size());
                    f[0] = 0x80;
                    f[1] = kAudioPayloadFec;
                    putBe16(f.data() + 2, fecSeq++);
                    putBe32(f.data() + 4, uint32_t(base) * uint32_t(durationMs));
                    putBe32(f.data() + 8, kAudioSsrc);
                    // The second 12 bytes describe the block: parity index, data payload type,
                    // then sequence number, timestamp and SSRC of its first data packet. At 5 ms,
                    // the block ending at seq 7 has base 4 and timestamp 20.
                    f[12] = uint8_t(j);
                    f[13] = kAudioPayloadData;
                    putBe16(f.data() + 14, base);
                    putBe32(f.data() + 16, uint32_t(base) * uint32_t(durationMs));
                    putBe32(f.data() + 20, kAudioSsrc);
                    std::copy(parity[size_t(j)].begin(), parity[size_t(j)].end(), f.begin() + 24);
                    m_Udp.send(f, false, "fec");
                    rec.add("audio", "fecPackets");
                }
            }
            if ((seq & 3) == 3) block.clear();
        }
        seq++;
    }
    m_Udp.drain();
    opus_multistream_encoder_destroy(enc);
    // Every datagram of the stream has left.
    rec.set("audio", "finished", true);
}

} // namespace tstream
