#pragma once

#include <cstdint>

// The limit of audio waiting in the output queue, learned from how the back-end drains it:
// it starts near a handful of packets and grows (never shrinks) when the back-end is seen taking
// the queue in larger bursts, up to a quarter second of audio. Times are SDL ticks in ms.
class AudioQueueLimit
{
public:
    AudioQueueLimit() = default;
    AudioQueueLimit(uint32_t initialLimit, uint32_t bytesPerSecond);

    // The starting limit for a device buffer of `deviceBufferBytes` and packets of `frameBytes`:
    // two device buffers, or eleven packets less one byte when that is more.
    static uint32_t initialLimit(uint32_t deviceBufferBytes, uint32_t frameBytes);

    // One look at the queue while a packet waits to be queued; may raise the limit.
    void observe(uint32_t queuedBytes, uint32_t now);
    // Records bytes handed to the queue.
    void submitted(uint32_t bytes, uint32_t now);

    uint32_t limit() const { return m_MaxQueuedAudioSize; }

private:
    uint32_t m_MaxQueuedAudioSize = 0;
    uint32_t m_AudioBytesPerSecond = 0;
    uint64_t m_SubmittedAudioBytes = 0;
    uint64_t m_ConsumedAudioBytes = 0;
    uint32_t m_LastQueueCheckTime = 0;
    uint32_t m_LastQueueDrainTime = 0;
    bool m_Started = false;
};
