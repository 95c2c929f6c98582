#pragma once

// A seeded, repeatable schedule of what happens to each datagram a sender emits. This kernel has
// no netem, so the sender makes the loss itself.

#include <QJsonObject>

#include <cstdint>
#include <random>
#include <set>
#include <tuple>

namespace tstream {

struct LossSettings
{
    uint32_t seed = 1;
    double lossPercent = 0;      // chance that a burst of drops starts at a datagram
    int burstLength = 1;         // datagrams per burst
    double duplicatePercent = 0;
    double reorderPercent = 0;   // datagram held back and sent after the next one
    int delayMs = 0;             // extra wait before each delayed datagram
    double delayPercent = 0;
    double corruptPercent = 0;   // one byte of the datagram flipped (a sealed one then fails its tag)
    // Every this many frames (0: never), the video frame's first datagram goes out before the
    // last datagram of the frame before it: one late packet at the frame boundary.
    int reorderFrameBoundary = 0;
    // Exact drops: video (frame, block, shard index within the block), audio (sequence number).
    std::set<std::tuple<uint32_t, int, int>> videoDrops;
    std::set<uint32_t> videoFrameDrops;     // every datagram of these frames
    std::set<uint16_t> audioDrops;
    // Audio packets (sequence numbers) sent encrypted with broken padding, which no receiver
    // can remove.
    std::set<uint16_t> audioBadPadding;

    static LossSettings fromJson(const QJsonObject& o);
    bool active() const;
};

enum class LossAction { Send, Drop, Duplicate, Reorder, Delay, Corrupt };

class LossSchedule
{
public:
    explicit LossSchedule(const LossSettings& s);
    // The decision for the next datagram of the stream.
    LossAction next();
    const LossSettings& settings() const { return m_Settings; }

private:
    LossSettings m_Settings;
    std::mt19937 m_Rng;
    int m_BurstLeft = 0;
};

} // namespace tstream
