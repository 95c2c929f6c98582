/*
 * Adapts the allowed length of the output queue to the bursts in which it drains. Bytes submitted
 * minus bytes still queued give the bytes consumed, and the time between increases in that figure
 * is the burst length. Until the first submitted call, observe does nothing.
 */
#include "streaming/audio/audioqueuelimit.h"

#include <SDL.h>

#include <algorithm>

namespace {
// A longer pause between two looks says nothing about the back-end's bursts.
constexpr uint32_t k_MaxCheckGapMs = 100;
}

AudioQueueLimit::AudioQueueLimit(uint32_t initialLimit, uint32_t bytesPerSecond)
    : m_MaxQueuedAudioSize(initialLimit), m_AudioBytesPerSecond(bytesPerSecond)
{
}

uint32_t AudioQueueLimit::initialLimit(uint32_t deviceBufferBytes, uint32_t frameBytes)
{
    const uint64_t twoBuffers = uint64_t(deviceBufferBytes) * 2;
    // For 1920-byte packets and a 5760-byte device buffer this is 21119 against 11520, so 21119
    // wins.
    const uint64_t elevenFrames = uint64_t(frameBytes) * 11 - 1;
    return uint32_t(std::min<uint64_t>(std::max(twoBuffers, elevenFrames), UINT32_MAX));
}

void AudioQueueLimit::observe(uint32_t queuedBytes, uint32_t now)
{
    if (!m_Started) {
        return;
    }

    // The min keeps the unsigned subtraction from wrapping if the queue reports more than was
    // submitted.
    const uint64_t consumed = m_SubmittedAudioBytes - std::min<uint64_t>(queuedBytes, m_SubmittedAudioBytes);
    if (now - m_LastQueueCheckTime > k_MaxCheckGapMs) {
        m_LastQueueDrainTime = now;
    }
    else if (consumed > m_ConsumedAudioBytes) {
        const uint64_t burstMs = now - m_LastQueueDrainTime;
        // Room for two bursts: at 384000 bytes per second, 30 ms gives 23040 bytes. The
        // quarter-second cap is 96000.
        const uint64_t candidate = std::min<uint64_t>(m_AudioBytesPerSecond / 4, uint64_t(m_AudioBytesPerSecond) * burstMs / 500);
        if (candidate > m_MaxQueuedAudioSize) {
            m_MaxQueuedAudioSize = uint32_t(candidate);
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio backend consumes in %u ms bursts; queue limit increased to %u bytes",
                        unsigned(burstMs), unsigned(m_MaxQueuedAudioSize));
        }
        m_LastQueueDrainTime = now;
    }
    m_LastQueueCheckTime = now;
    m_ConsumedAudioBytes = consumed;
}

void AudioQueueLimit::submitted(uint32_t bytes, uint32_t now)
{
    if (!m_Started) {
        m_Started = true;
        m_LastQueueCheckTime = now;
        m_LastQueueDrainTime = now;
    }
    m_SubmittedAudioBytes += bytes;
}
