#pragma once

#include "streaming/audio/audioqueuelimit.h"
#include "streaming/audio/iaudiorenderer.h"

#include <SDL.h>

// Plays decoded float samples through SDL's audio queue on the default output device, keeping
// the queue under a limit that adapts to how the back-end drains it.
class SdlAudioRenderer : public IAudioRenderer
{
public:
    SdlAudioRenderer();
    ~SdlAudioRenderer() override;
    SdlAudioRenderer(const SdlAudioRenderer&) = delete;
    SdlAudioRenderer& operator=(const SdlAudioRenderer&) = delete;

    bool prepareForPlayback(const OPUS_MULTISTREAM_CONFIGURATION* config) override;
    void* getAudioBuffer(int* size) override;
    bool submitAudio(int bytesWritten) override;
    int getCapabilities() override;
    AudioFormat getAudioBufferFormat() override;

    uint32_t queueLimit() const { return m_QueueLimit.limit(); }

private:
    SDL_AudioDeviceID m_AudioDevice = 0;
    void* m_AudioBuffer = nullptr;
    uint32_t m_FrameSize = 0;
    AudioQueueLimit m_QueueLimit;
};
