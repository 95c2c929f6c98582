#pragma once

// Cuts one encoded frame into the host's video datagrams: 16-byte RTP header (with an empty
// extension), the 16-byte video header, then the frame header and bitstream; up to four FEC
// blocks of data shards followed by parity shards computed over the whole datagram.

#include "bytes.h"
#include "streamprofile.h"

#include <vector>

namespace tstream {

enum VideoFlag : uint8_t {
    VideoFlagPictureData = 0x01,
    VideoFlagEndOfFrame = 0x02,
    VideoFlagStartOfFrame = 0x04,
};

enum FrameType : uint8_t {
    FrameTypeP = 1,
    FrameTypeIdr = 2,
    FrameTypeIntraRefresh = 4,
    FrameTypeAfterInvalidation = 5,
};

struct VideoDatagram
{
    Bytes data;         // plaintext RTP packet
    uint32_t frame;
    int block;
    int shard;          // index within the block; parity shards follow the data shards
    bool parity;
    uint16_t sequence;
};

struct VideoPacketizerSettings
{
    int packetSize = 1024;          // announced; payload per datagram is packetSize - 16
    int fecPercent = 20;
    int minRequiredFec = 0;
    int maxDataShardsPerBlock = 60;
    bool multiFecBlocks = true;
    int frameHeaderSize = 8;
    bool shortFrameHeader = true;
    bool lastPayloadLengthInHeader = false;     // formats that are not Annex B (AV1)
    uint16_t hostLatencyTenthsMs = 12;
};

class VideoPacketizer
{
public:
    explicit VideoPacketizer(const VideoPacketizerSettings& s) : m_Settings(s) {}

    // `frameIndex` starts at 1; `timestamp` is the 90 kHz clock.
    std::vector<VideoDatagram> packetize(uint32_t frameIndex, uint32_t timestamp, FrameType type,
                                         const Bytes& bitstream);

    uint16_t nextSequence() const { return m_Sequence; }
    void setNextSequence(uint16_t s) { m_Sequence = s; }
    uint32_t nextStreamPacketIndex() const { return m_StreamPacketIndex; }
    void setNextStreamPacketIndex(uint32_t i) { m_StreamPacketIndex = i; }

    static constexpr uint32_t kSsrc = 0x43565453;   // "CVTS"

private:
    VideoPacketizerSettings m_Settings;
    uint16_t m_Sequence = 0;
    uint32_t m_StreamPacketIndex = 0;
};

} // namespace tstream
