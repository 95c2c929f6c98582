// The host's side of the video stream, written from the wire format: splits frames into data
// packets, groups them into FEC blocks and computes parity with ISA-L over the same Cauchy rows
// the host uses (so the client's coder is checked against an independent encoder).
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <isa-l/erasure_code.h>

extern "C" {
#include "RtpVideoQueue.h"
#include "rs.h"
}

namespace videosim {

struct Packet {
    std::vector<uint8_t> bytes; // RTP header (host order) + video header + payload
    uint16_t seq = 0;
    uint32_t frame = 0;
    int block = 0;
    int shard = 0;
    bool parity = false;
};

// Frame header of hosts from 7.1.415 on with byte 0 = 0x01: 8 bytes.
enum HostFrameType : uint8_t { kFrameP = 1, kFrameIdr = 2, kFrameIntraRefresh = 4, kFramePAfterRfi = 5 };

inline std::vector<uint8_t> frameHeader(uint8_t type, uint16_t lastPayloadLength = 0, uint16_t latency = 0)
{
    return {0x01, (uint8_t)(latency & 0xFF), (uint8_t)(latency >> 8), type,
            (uint8_t)(lastPayloadLength & 0xFF), (uint8_t)(lastPayloadLength >> 8), 0, 0};
}

inline unsigned char gfInv(unsigned char a)
{
    for (int x = 1; x < 256; x++) {
        if (reed_solomon_gf_mul(a, (unsigned char)x) == 1) return (unsigned char)x;
    }
    return 0;
}

class Host {
public:
    int packetSize;          // largest RTP payload (video header included)
    int fecPercentage = 20;
    uint16_t nextSeq = 0;
    uint32_t nextStreamPacket = 0;
    bool av1 = false;        // last payload length goes into the frame header
    // Shard-0 flags override for a block (to make corrupt recoveries); -1 = normal.
    int firstShardFlagsOverride = -1;
    // Every RTP timestamp 0, as hosts that leave presentation times to the client.
    bool zeroTimestamps = false;

    explicit Host(int packetSize_) : packetSize(packetSize_) { reed_solomon_init(); }

    int capacity() const { return packetSize - (int)sizeof(NV_VIDEO_PACKET); }

    // payload: the frame's bytes after the video header of its first packet, frame header
    // included. blocks: 1 to 4.
    std::vector<Packet> frame(uint32_t frameIndex, std::vector<uint8_t> payload, int blocks = 1)
    {
        int cap = capacity();
        int n = std::max<int>(1, (int)((payload.size() + cap - 1) / cap));
        if (av1) {
            // The frame header tells the length of the last packet's payload.
            int lastLen = (int)payload.size() - (n - 1) * cap;
            payload[4] = (uint8_t)(lastLen & 0xFF);
            payload[5] = (uint8_t)(lastLen >> 8);
        }
        blocks = std::min(blocks, n);
        std::vector<Packet> out;
        int done = 0;
        for (int b = 0; b < blocks; b++) {
            int d = (n - done + (blocks - b) - 1) / (blocks - b);
            std::vector<std::vector<uint8_t>> chunks;
            for (int i = 0; i < d; i++) {
                size_t off = (size_t)(done + i) * cap;
                size_t len = std::min<size_t>(cap, payload.size() - off);
                chunks.emplace_back(payload.begin() + off, payload.begin() + off + len);
            }
            auto pk = block(frameIndex, b, blocks - 1, chunks);
            out.insert(out.end(), pk.begin(), pk.end());
            done += d;
        }
        return out;
    }

    std::vector<Packet> block(uint32_t frameIndex, int b, int lastBlock, const std::vector<std::vector<uint8_t>>& chunks)
    {
        const int d = (int)chunks.size();
        const int p = (d * fecPercentage + 99) / 100;
        const int blockSize = packetSize + MAX_RTP_HEADER_SIZE;
        std::vector<std::vector<uint8_t>> shards(d + p, std::vector<uint8_t>(blockSize, 0));
        std::vector<Packet> out;
        uint16_t lowest = nextSeq;
        for (int i = 0; i < d + p; i++) {
            Packet pk;
            pk.seq = (uint16_t)(lowest + i);
            pk.frame = frameIndex;
            pk.block = b;
            pk.shard = i;
            pk.parity = i >= d;
            out.push_back(pk);
        }
        for (int i = 0; i < d; i++) {
            auto& s = shards[i];
            writeRtp(s.data(), out[i].seq, frameIndex);
            NV_VIDEO_PACKET nv{};
            nv.streamPacketIndex = htole32(nextStreamPacket++ << 8);
            nv.frameIndex = htole32(frameIndex);
            uint8_t flags = VIDEO_FLAG_PICTURE_DATA;
            if (i == 0) flags |= VIDEO_FLAG_START_OF_FRAME;
            if (i == d - 1) flags |= VIDEO_FLAG_END_OF_FRAME;
            if (i == 0 && firstShardFlagsOverride >= 0) flags = (uint8_t)firstShardFlagsOverride;
            nv.flags = flags;
            nv.multiFecFlags = 0x10;
            nv.multiFecBlocks = (uint8_t)(((lastBlock << 2) | b) << 4);
            nv.fecInfo = htole32(fecInfo(d, i));
            memcpy(s.data() + RTP_HEADER_SIZE, &nv, sizeof(nv));
            memcpy(s.data() + RTP_HEADER_SIZE + sizeof(nv), chunks[i].data(), chunks[i].size());
            out[i].bytes.assign(s.begin(), s.begin() + RTP_HEADER_SIZE + sizeof(nv) + chunks[i].size());
        }
        if (p > 0) {
            std::vector<unsigned char> rows((size_t)d * p);
            for (int j = 0; j < p; j++)
                for (int i = 0; i < d; i++) rows[(size_t)j * d + i] = gfInv((unsigned char)((p + i) ^ j));
            std::vector<unsigned char> tables(32 * (size_t)d * p);
            ec_init_tables(d, p, rows.data(), tables.data());
            std::vector<unsigned char*> ptrs;
            for (auto& s : shards) ptrs.push_back(s.data());
            ec_encode_data(blockSize, d, p, tables.data(), ptrs.data(), ptrs.data() + d);
        }
        for (int j = 0; j < p; j++) {
            auto& s = shards[d + j];
            // The host writes the fields the receiver reads over the parity bytes.
            writeRtp(s.data(), out[d + j].seq, frameIndex);
            NV_VIDEO_PACKET nv;
            memcpy(&nv, s.data() + RTP_HEADER_SIZE, sizeof(nv));
            nv.frameIndex = htole32(frameIndex);
            nv.multiFecFlags = 0x10;
            nv.multiFecBlocks = (uint8_t)(((lastBlock << 2) | b) << 4);
            nv.fecInfo = htole32(fecInfo(d, d + j));
            memcpy(s.data() + RTP_HEADER_SIZE, &nv, sizeof(nv));
            out[d + j].bytes.assign(s.begin(), s.begin() + RTP_HEADER_SIZE + packetSize);
        }
        nextSeq = (uint16_t)(lowest + d + p);
        return out;
    }

    uint32_t fecInfo(int d, int shard) const
    {
        return ((uint32_t)d << 22) | ((uint32_t)shard << 12) | ((uint32_t)fecPercentage << 4);
    }

private:
    void writeRtp(uint8_t* at, uint16_t seq, uint32_t frameIndex) const
    {
        RTP_PACKET rtp{};
        rtp.header = 0x80;
        rtp.packetType = 0x61;
        rtp.sequenceNumber = seq;
        rtp.timestamp = zeroTimestamps ? 0 : frameIndex * 1500u; // 60 fps at 90 kHz
        rtp.ssrc = 0x1234;
        memcpy(at, &rtp, sizeof(rtp));
    }
};

// Feeds one packet the way the receive thread does: a fresh receive buffer with the entry
// behind the packet area. Returns RTPV_ADD_QUEUED or RTPV_ADD_REJECTED (buffer freed then).
inline int feed(PRTP_VIDEO_QUEUE queue, const Packet& p, int packetSize)
{
    uint8_t* buffer = (uint8_t*)malloc(RtpvReceiveBufferSize(packetSize));
    memcpy(buffer, p.bytes.data(), p.bytes.size());
    int rc = RtpvAddPacket(queue, (PRTP_PACKET)buffer, (int)p.bytes.size(),
                           (PRTPV_QUEUE_ENTRY)(buffer + RtpvEntryOffset(packetSize)));
    if (rc != RTPV_ADD_QUEUED) free(buffer);
    return rc;
}

} // namespace videosim
