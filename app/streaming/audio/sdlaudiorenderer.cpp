/*
 * Opens the default SDL device for float samples and feeds it through SDL's queue, one packet at a
 * time. prepareForPlayback must succeed first, as it creates the device, the packet buffer and the
 * queue limit that the other calls use. The caller decodes into the single buffer from
 * getAudioBuffer, then submitAudio waits briefly for room and queues it.
 */
#include "streaming/audio/sdlaudiorenderer.h"

#include <algorithm>

namespace {
// More than this much audio waiting in the protocol core: drop packets to catch up.
constexpr int k_MaxPendingAudioMs = 30;
// Tries (1 ms apart) to wait for room in the queue before a packet is queued anyway.
constexpr int k_QueueWaitTries = 100;
constexpr int k_MinDeviceSamples = 480;
}

SdlAudioRenderer::SdlAudioRenderer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_AUDIO) failed: %s", SDL_GetError());
    }
}

SdlAudioRenderer::~SdlAudioRenderer()
{
    // This also cleans up after a failed prepareForPlayback, where the device may be 0 or the
    // buffer null.
    if (m_AudioDevice != 0) {
        SDL_PauseAudioDevice(m_AudioDevice, 1);
        SDL_CloseAudioDevice(m_AudioDevice);
    }
    SDL_free(m_AudioBuffer);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioRenderer::prepareForPlayback(const OPUS_MULTISTREAM_CONFIGURATION* config)
{
    SDL_AudioSpec want;
    SDL_AudioSpec have;
    SDL_zero(want);
    SDL_zero(have);
    want.freq = config->sampleRate;
    // The format must agree with getAudioBufferFormat, which tells the caller how to decode.
    want.format = AUDIO_F32SYS;
    want.channels = Uint8(config->channelCount);
    // Packets of 240 samples ask for 720; packets of 160 or fewer get the minimum of 480.
    want.samples = Uint16(std::max(k_MinDeviceSamples, 3 * config->samplesPerFrame));

    m_FrameSize = uint32_t(config->samplesPerFrame) * uint32_t(config->channelCount) * sizeof(float);

    // No changes allowed: SDL converts to whatever the device really takes.
    m_AudioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_AudioDevice == 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to open audio device: %s", SDL_GetError());
        return false;
    }

    const uint32_t bytesPerSecond = uint32_t(have.channels) * uint32_t(have.freq) * sizeof(float);
    m_QueueLimit = AudioQueueLimit(AudioQueueLimit::initialLimit(have.size, m_FrameSize), bytesPerSecond);

    m_AudioBuffer = SDL_malloc(m_FrameSize);
    if (m_AudioBuffer == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to allocate audio buffer");
        return false;
    }

    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Desired audio buffer: %u samples (%u bytes)", unsigned(want.samples),
                unsigned(want.samples) * unsigned(want.channels) * unsigned(sizeof(float)));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Obtained audio buffer: %u samples (%u bytes)", unsigned(have.samples),
                unsigned(have.size));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "SDL audio driver: %s", SDL_GetCurrentAudioDriver());
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio queue limit: %u bytes", unsigned(m_QueueLimit.limit()));

    // SDL opens devices paused, so playback starts only here, once the buffer exists.
    SDL_PauseAudioDevice(m_AudioDevice, 0);
    return true;
}

void* SdlAudioRenderer::getAudioBuffer(int* size)
{
    // A caller asking for more than one frame gets the frame it can have, never more.
    *size = std::clamp(*size, 0, int(m_FrameSize));
    return m_AudioBuffer;
}

bool SdlAudioRenderer::submitAudio(int bytesWritten)
{
    // A failed decode or a backlog drops the packet but returns true, because false would make the
    // caller rebuild the renderer.
    if (bytesWritten <= 0 || SkGetPendingAudioDuration() > k_MaxPendingAudioMs) {
        return true;
    }

    // A stopped device ends the wait with false. The queue is observed before the test, so a
    // raised limit helps this same packet. When the tries run out, the packet is queued over the
    // limit.
    for (int tries = 0; tries < k_QueueWaitTries; tries++) {
        if (SDL_GetAudioDeviceStatus(m_AudioDevice) == SDL_AUDIO_STOPPED) {
            return false;
        }
        const uint32_t queued = SDL_GetQueuedAudioSize(m_AudioDevice);
        m_QueueLimit.observe(queued, SDL_GetTicks());
        if (queued <= m_QueueLimit.limit()) {
            break;
        }
        SDL_Delay(1);
    }

    // SDL copies the bytes, so the buffer is free for the next packet. A refused packet is only
    // logged and stays out of the submitted total, which would otherwise count it as consumed.
    if (SDL_QueueAudio(m_AudioDevice, m_AudioBuffer, Uint32(bytesWritten)) < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to queue audio sample: %s", SDL_GetError());
    }
    else {
        m_QueueLimit.submitted(uint32_t(bytesWritten), SDL_GetTicks());
    }
    return true;
}

int SdlAudioRenderer::getCapabilities()
{
    return CAPABILITY_AUDIO_ANY_PACKET_DURATION;
}

IAudioRenderer::AudioFormat SdlAudioRenderer::getAudioBufferFormat()
{
    return AudioFormat::Float32NE;
}
