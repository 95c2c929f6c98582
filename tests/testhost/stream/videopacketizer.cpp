/*
 * Turns an encoded frame into numbered datagrams with headers and parity. packetize puts the frame
 * header before the bitstream, splits the result into equal shards, spreads these over the blocks
 * and computes each block's parity from its finished data datagrams. The sequence number and
 * stream packet index carry on from call to call, so frames must be packetized in the order in
 * which they are sent.
 */
#include "videopacketizer.h"

#include "fecencoder.h"

#include <algorithm>

namespace tstream {

namespace {
constexpr size_t kRtpHeader = 16;
constexpr size_t kVideoHeader = 16;

// Largest data shard count whose parity still fits the 255-shard code.
int parityFor(int data, int* percent, int minRequired)
{
    // Rounds up: 60 data shards at 20 percent give 12 parity shards. With 10 data shards and a
    // minimum of 4, the 2 computed are too few, so the percentage becomes 40 and parity 4. It is
    // written back because the header carries it and must match the parity count; it has 8 bits
    // there, hence the cap at 255.
    int parity = (data * *percent + 99) / 100;
    if (minRequired > 0 && parity < minRequired) {
        *percent = std::min(255, (minRequired * 100 + data - 1) / data);
        parity = (data * *percent + 99) / 100;
    }
    return parity;
}
}

std::vector<VideoDatagram> VideoPacketizer::packetize(uint32_t frameIndex, uint32_t timestamp, FrameType type,
                                                      const Bytes& bitstream)
{
    // A packet size of 1024 leaves 1008 bytes of payload, and each datagram is 1040 bytes long.
    const size_t payloadPerShard = size_t(m_Settings.packetSize) - kVideoHeader;
    const size_t datagramSize = kRtpHeader + kVideoHeader + payloadPerShard;

    // Frame header, then the bitstream.
    Bytes frame(size_t(m_Settings.frameHeaderSize), 0);
    frame.insert(frame.end(), bitstream.begin(), bitstream.end());
    // A frame of 3008 bytes takes 3 shards, with 992 bytes in the last. An empty frame still gets
    // one shard.
    const size_t totalShards = std::max<size_t>(1, (frame.size() + payloadPerShard - 1) / payloadPerShard);
    const size_t lastPayload = frame.size() - (totalShards - 1) * payloadPerShard;
    if (m_Settings.frameHeaderSize >= 4) {
        frame[0] = m_Settings.shortFrameHeader ? 0x01 : 0x81;
        putLe16(frame.data() + 1, m_Settings.hostLatencyTenthsMs);
        frame[3] = type;
        if (m_Settings.frameHeaderSize >= 6 && m_Settings.lastPayloadLengthInHeader) {
            putLe16(frame.data() + 4, uint16_t(lastPayload));
        }
    }

    // Blocks: as few as the shard limit allows, at most four; without room for parity the
    // frame goes out unprotected rather than not at all.
    int percent = m_Settings.fecPercent;
    int maxPerBlock = std::max(1, m_Settings.maxDataShardsPerBlock);
    while (maxPerBlock > 1) {
        // A copy, so that trying out sizes does not change the percentage used below. Starting
        // from 240 shards at 20 percent, the search stops at 212 data and 43 parity, 255 together.
        int p = percent;
        if (maxPerBlock + parityFor(maxPerBlock, &p, m_Settings.minRequiredFec) <= 255) break;
        maxPerBlock--;
    }
    int blocks = int((totalShards + size_t(maxPerBlock) - 1) / size_t(maxPerBlock));
    if (!m_Settings.multiFecBlocks) blocks = 1;
    if (blocks > 4) blocks = 4;
    // The remainder goes to the first blocks: 130 shards with a limit of 60 make 3 blocks of 44,
    // 43 and 43.
    const size_t basePerBlock = totalShards / size_t(blocks);
    const size_t extra = totalShards % size_t(blocks);

    std::vector<VideoDatagram> out;
    size_t shardCursor = 0;
    for (int b = 0; b < blocks; b++) {
        const int data = int(basePerBlock + (size_t(b) < extra ? 1 : 0));
        int blockPercent = percent;
        int parity = parityFor(data, &blockPercent, m_Settings.minRequiredFec);
        // The cap on blocks can push a block past the limit: 1000 shards in 4 blocks are 250 each,
        // and 50 parity shards do not fit.
        if (data + parity > 255 || data > 1023) {
            blockPercent = 0;
            parity = 0;
        }
        const uint16_t lowSeq = m_Sequence;
        // Block index in bits 4 and 5, last block's index in bits 6 and 7: the second of three
        // blocks gives 0x90.
        const uint8_t fecBlocks = uint8_t((b << 4) | ((blocks - 1) << 6));
        auto writeHeaders = [&](Bytes& d, int shard) {
            d[0] = 0x90;    // version 2 with the (empty) extension
            d[1] = 96;
            putBe16(d.data() + 2, uint16_t(lowSeq + shard));
            putBe32(d.data() + 4, timestamp);
            putBe32(d.data() + 8, kSsrc);
            putLe32(d.data() + 20, frameIndex);
            d[26] = 0x10;
            d[27] = fecBlocks;
            putLe32(d.data() + 28, uint32_t(shard) << 12 | uint32_t(data) << 22 | uint32_t(blockPercent) << 4);
        };

        std::vector<Bytes> shards;
        for (int i = 0; i < data; i++, shardCursor++) {
            // Zero-filled to full size, as parity needs shards of equal length; the last one may
            // be padded.
            Bytes d(datagramSize, 0);
            writeHeaders(d, i);
            // A 24-bit counter above a zero low byte. Parity shards do not advance it.
            putLe32(d.data() + 16, (m_StreamPacketIndex++ & 0xFFFFFF) << 8);
            uint8_t flags = VideoFlagPictureData;
            // Start and end are marked for each block, not once for the frame; a block of one
            // shard carries all three flags, 0x07.
            if (i == 0) flags |= VideoFlagStartOfFrame;
            if (i == data - 1) flags |= VideoFlagEndOfFrame;
            d[24] = flags;
            const size_t from = shardCursor * payloadPerShard;
            const size_t n = std::min(payloadPerShard, frame.size() - from);
            std::copy_n(frame.begin() + long(from), n, d.begin() + long(kRtpHeader + kVideoHeader));
            shards.push_back(std::move(d));
        }
        std::vector<const Bytes*> dataPtrs;
        for (const Bytes& s : shards) dataPtrs.push_back(&s);
        std::vector<Bytes> parityShards;
        // Runs once the headers are in place, since they are covered too, and before the shards
        // are moved out below.
        if (parity > 0) parityShards = encodeParity(cauchyParityRows(data, parity), dataPtrs, datagramSize);
        for (int i = 0; i < data; i++) {
            out.push_back({ std::move(shards[size_t(i)]), frameIndex, b, i, false, uint16_t(lowSeq + i) });
        }
        for (int j = 0; j < parity; j++) {
            // The identifying fields are written over the parity; the client restores them on
            // recovery, every other byte of a recovered shard comes from the code.
            Bytes& d = parityShards[size_t(j)];
            writeHeaders(d, data + j);
            out.push_back({ std::move(d), frameIndex, b, data + j, true, uint16_t(lowSeq + data + j) });
        }
        // Parity shards use sequence numbers as well; the cast wraps after 65535.
        m_Sequence = uint16_t(lowSeq + data + parity);
    }
    return out;
}

} // namespace tstream
