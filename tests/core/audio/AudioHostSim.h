// The host's side of the audio stream: Opus-sized data packets in blocks of four, and two FEC
// packets per block whose parity ISA-L computes with the host's fixed coefficients.
#pragma once

#include <cstdint>
#include <cstring>
#include <endian.h>
#include <vector>

#include <isa-l/erasure_code.h>

extern "C" {
#include "RtpAudioQueue.h"
}

namespace audiosim {

struct Packet {
    std::vector<uint8_t> bytes; // RTP header in host order
    uint16_t seq = 0;           // data: its sequence number; FEC: the block base
    bool fec = false;
    int fecIndex = 0;
};

inline std::vector<uint8_t> payloadFor(uint16_t seq, size_t size)
{
    std::vector<uint8_t> v(size);
    for (size_t i = 0; i < size; i++) v[i] = (uint8_t)(seq * 31 + i * 7 + 1);
    return v;
}

class Host {
public:
    size_t payloadSize = 80;
    uint32_t ssrc = 0xA1B2C3D4;
    uint32_t timestampBase = 1000;
    int duration = 5; // ms, the queue's AudioPacketDuration

    uint32_t timestampOf(uint16_t seq) const { return timestampBase + (uint32_t)seq * duration; }

    Packet data(uint16_t seq) const
    {
        Packet p;
        p.seq = seq;
        RTP_PACKET rtp{};
        rtp.header = 0x80;
        rtp.packetType = AUDIO_PAYLOAD_TYPE_DATA;
        rtp.sequenceNumber = seq;
        rtp.timestamp = timestampOf(seq);
        rtp.ssrc = ssrc;
        p.bytes.resize(sizeof(rtp));
        memcpy(p.bytes.data(), &rtp, sizeof(rtp));
        auto pl = payloadFor(seq, payloadSize);
        p.bytes.insert(p.bytes.end(), pl.begin(), pl.end());
        return p;
    }

    // Both FEC packets of the block starting at base.
    std::vector<Packet> fec(uint16_t base) const
    {
        static const unsigned char rows[8] = {0x77, 0x40, 0x38, 0x0E, 0xC7, 0xA7, 0x0D, 0x6C};
        std::vector<std::vector<uint8_t>> d, f(2, std::vector<uint8_t>(payloadSize));
        std::vector<unsigned char*> ptrs;
        for (int i = 0; i < 4; i++) d.push_back(payloadFor((uint16_t)(base + i), payloadSize));
        for (auto& x : d) ptrs.push_back(x.data());
        for (auto& x : f) ptrs.push_back(x.data());
        unsigned char tables[32 * 8];
        ec_init_tables(4, 2, const_cast<unsigned char*>(rows), tables);
        ec_encode_data((int)payloadSize, 4, 2, tables, ptrs.data(), ptrs.data() + 4);
        std::vector<Packet> out;
        for (int j = 0; j < 2; j++) {
            Packet p;
            p.seq = base;
            p.fec = true;
            p.fecIndex = j;
            RTP_PACKET rtp{};
            rtp.header = 0x80;
            rtp.packetType = AUDIO_PAYLOAD_TYPE_FEC;
            rtp.sequenceNumber = (uint16_t)(base + j);
            rtp.ssrc = ssrc;
            AUDIO_FEC_HEADER h{};
            h.fecShardIndex = (uint8_t)j;
            h.payloadType = AUDIO_PAYLOAD_TYPE_DATA;
            h.baseSequenceNumber = htobe16(base);
            h.baseTimestamp = htobe32(timestampOf(base));
            h.ssrc = htobe32(ssrc);
            p.bytes.resize(sizeof(rtp) + sizeof(h));
            memcpy(p.bytes.data(), &rtp, sizeof(rtp));
            memcpy(p.bytes.data() + sizeof(rtp), &h, sizeof(h));
            p.bytes.insert(p.bytes.end(), f[j].begin(), f[j].end());
            out.push_back(p);
        }
        return out;
    }

    // Blocks first..last (by base / 4) in the host's order: four data, then the two FEC.
    std::vector<Packet> blocks(int first, int last) const
    {
        std::vector<Packet> out;
        for (int b = first; b <= last; b++) {
            uint16_t base = (uint16_t)(b * 4);
            for (int i = 0; i < 4; i++) out.push_back(data((uint16_t)(base + i)));
            auto f = fec(base);
            out.insert(out.end(), f.begin(), f.end());
        }
        return out;
    }
};

} // namespace audiosim
