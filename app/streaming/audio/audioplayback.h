#pragma once

#include "streaming/audio/iaudiorenderer.h"

#include "Skarva.h"

#include <atomic>
#include <cstdint>
#include <memory>

struct OpusMSDecoder;

// The stream's audio: the protocol core's audio callbacks, the Opus multistream decoder and the
// renderer, rebuilt on later packets when its device fails in the middle of a stream.
//
// One object serves one stream. Its callback table goes to SkStartConnection together with the
// object itself as the audio context; the core then calls init, every packet and cleanup on its
// audio thread. setMuted is the only operation of another thread.
class AudioPlayback
{
public:
    AudioPlayback() = default;
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    // The callback table for SkStartConnection (audio context: an AudioPlayback).
    static AUDIO_RENDERER_CALLBACKS callbacks(int audioConfiguration);

    // Launch probes: whether a renderer opens for the layout, and its capability bits (0 when
    // none opens).
    static bool testAudio(int audioConfiguration);
    static int getAudioRendererCapabilities(int audioConfiguration);

    // The renderer QV_AUDIO selects, prepared for the layout, or null.
    static std::unique_ptr<IAudioRenderer> createAudioRenderer(const OPUS_MULTISTREAM_CONFIGURATION* config);

    // While muted, packets are counted but not decoded (window without focus).
    void setMuted(bool muted) { m_AudioMuted.store(muted, std::memory_order_relaxed); }

    // The bodies of the three callbacks.
    int init(const OPUS_MULTISTREAM_CONFIGURATION* opusConfig);
    void cleanup();
    void decodeAndPlaySample(const char* sampleData, int sampleLength);

    bool hasRenderer() const { return m_AudioRenderer != nullptr; }

private:
    bool initializeAudioRenderer();
    void destroyRenderer();

    static int arInit(int audioConfiguration, const POPUS_MULTISTREAM_CONFIGURATION opusConfig, void* context, int flags);
    static void arCleanup();
    static void arDecodeAndPlaySample(char* sampleData, int sampleLength);

    static std::atomic<AudioPlayback*> s_Active;

    OpusMSDecoder* m_OpusDecoder = nullptr;
    std::unique_ptr<IAudioRenderer> m_AudioRenderer;
    OPUS_MULTISTREAM_CONFIGURATION m_OriginalAudioConfig {};
    OPUS_MULTISTREAM_CONFIGURATION m_ActiveAudioConfig {};
    uint32_t m_AudioSampleCount = 0;
    uint32_t m_DropAudioEndTime = 0;
    std::atomic<bool> m_AudioMuted { false };
};
