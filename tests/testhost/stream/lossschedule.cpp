/*
 * Reads loss settings from JSON and turns them into one random decision per datagram. The
 * generator is seeded from the settings, so the same seed and the same number of calls repeat the
 * same decisions. Exact drops by frame, shard or sequence number are only stored here; next() does
 * not look at them.
 */
#include "lossschedule.h"

#include <QJsonArray>

namespace tstream {

LossSettings LossSettings::fromJson(const QJsonObject& o)
{
    LossSettings s;
    s.seed = uint32_t(o.value("seed").toInteger(1));
    s.lossPercent = o.value("loss").toDouble(0);
    // At least 1, because next() stores burstLength - 1 as the drops still to come.
    s.burstLength = std::max(1, o.value("burst").toInt(1));
    s.duplicatePercent = o.value("duplicate").toDouble(0);
    s.reorderPercent = o.value("reorder").toDouble(0);
    s.delayMs = o.value("delay_ms").toInt(0);
    // Giving only delay_ms delays every datagram that reaches the delay test; the percentage is
    // needed only to thin that out.
    s.delayPercent = o.value("delay").toDouble(s.delayMs > 0 ? 100 : 0);
    s.corruptPercent = o.value("corrupt").toDouble(0);
    s.reorderFrameBoundary = std::max(0, o.value("reorder_boundary").toInt(0));
    for (const QJsonValue& v : o.value("drop_frames").toArray()) s.videoFrameDrops.insert(uint32_t(v.toInteger()));
    for (const QJsonValue& v : o.value("drop").toArray()) {
        // One "drop" list serves both streams: an object names video shards by frame and block, a
        // bare number is an audio sequence number.
        if (v.isObject()) {
            const QJsonObject d = v.toObject();
            const uint32_t frame = uint32_t(d.value("frame").toInteger());
            const int block = d.value("block").toInt(0);
            for (const QJsonValue& shard : d.value("shards").toArray()) {
                s.videoDrops.emplace(frame, block, shard.toInt());
            }
        }
        else {
            s.audioDrops.insert(uint16_t(v.toInt()));
        }
    }
    for (const QJsonValue& v : o.value("bad_padding").toArray()) s.audioBadPadding.insert(uint16_t(v.toInt()));
    return s;
}

bool LossSettings::active() const
{
    return lossPercent > 0 || duplicatePercent > 0 || reorderPercent > 0 || (delayMs > 0 && delayPercent > 0)
           || corruptPercent > 0 || reorderFrameBoundary > 0 || !videoDrops.empty() || !videoFrameDrops.empty() || !audioDrops.empty();
}

LossSchedule::LossSchedule(const LossSettings& s) : m_Settings(s), m_Rng(s.seed) {}

LossAction LossSchedule::next()
{
    std::uniform_real_distribution<double> pct(0.0, 100.0);
    // Every draw happens for every datagram so one knob does not shift the others' sequence.
    const double l = pct(m_Rng), d = pct(m_Rng), r = pct(m_Rng), w = pct(m_Rng), x = pct(m_Rng);
    // A running burst overrides the new draws, which have been consumed all the same.
    if (m_BurstLeft > 0) {
        m_BurstLeft--;
        return LossAction::Drop;
    }
    if (l < m_Settings.lossPercent) {
        // This datagram is the first of the burst: a length of 3 leaves 2 more to drop.
        m_BurstLeft = m_Settings.burstLength - 1;
        return LossAction::Drop;
    }
    // The first match wins, so each later percentage applies only to datagrams that the earlier
    // tests let through.
    if (d < m_Settings.duplicatePercent) return LossAction::Duplicate;
    if (r < m_Settings.reorderPercent) return LossAction::Reorder;
    if (m_Settings.delayMs > 0 && w < m_Settings.delayPercent) return LossAction::Delay;
    if (x < m_Settings.corruptPercent) return LossAction::Corrupt;
    return LossAction::Send;
}

} // namespace tstream
