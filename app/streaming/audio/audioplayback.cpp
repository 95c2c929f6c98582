/*
 * Decodes the protocol core's Opus packets into a renderer's buffer and submits them for playback.
 * Only the init callback receives a context, so arInit stores the object in s_Active, where the
 * later callbacks find it. When submitAudio reports failure, renderer and decoder are torn down
 * together, and a later packet rebuilds both from the configuration saved by init. A rebuild is
 * followed by a drop window as long as the rebuild took.
 */
#include "streaming/audio/audioplayback.h"

#include "streaming/audio/sdlaudiorenderer.h"

#include <QByteArray>

#include <SDL.h>
#include <opus/opus_multistream.h>

namespace {
// Without a renderer, every this-many packets try to open one again.
constexpr uint32_t k_RendererRetryPackets = 200;
// With 240 samples per channel at 48000 Hz, a probe packet lasts 5 ms.
constexpr int k_ProbeSampleRate = 48000;
constexpr int k_ProbeSamplesPerFrame = 240;

// Stream counts and mapping stay zero, so the result can open an output but does not describe a
// decoder.
OPUS_MULTISTREAM_CONFIGURATION probeConfig(int audioConfiguration)
{
    OPUS_MULTISTREAM_CONFIGURATION config {};
    config.sampleRate = k_ProbeSampleRate;
    config.channelCount = CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(audioConfiguration);
    config.samplesPerFrame = k_ProbeSamplesPerFrame;
    return config;
}
} // namespace

std::atomic<AudioPlayback*> AudioPlayback::s_Active { nullptr };

AudioPlayback::~AudioPlayback()
{
    // The exchange needs a modifiable copy of the pointer. It clears s_Active only while that
    // still names this object, so another active instance stays registered.
    AudioPlayback* self = this;
    s_Active.compare_exchange_strong(self, nullptr);
    cleanup();
}

AUDIO_RENDERER_CALLBACKS AudioPlayback::callbacks(int audioConfiguration)
{
    AUDIO_RENDERER_CALLBACKS callbacks;
    SkInitializeAudioCallbacks(&callbacks);
    callbacks.init = arInit;
    callbacks.cleanup = arCleanup;
    callbacks.decodeAndPlaySample = arDecodeAndPlaySample;
    // This opens a renderer and closes it again, so building the table touches the audio device.
    callbacks.capabilities = getAudioRendererCapabilities(audioConfiguration);
    return callbacks;
}

std::unique_ptr<IAudioRenderer> AudioPlayback::createAudioRenderer(const OPUS_MULTISTREAM_CONFIGURATION* config)
{
    const QByteArray backend = qgetenv("QV_AUDIO");
    std::unique_ptr<IAudioRenderer> renderer;
    const QByteArray name = backend.toLower();
    // An unset or empty QV_AUDIO selects SDL, as does "sdl" in any letter case.
    if (name.isEmpty() || name == "sdl") {
        renderer = std::make_unique<SdlAudioRenderer>();
    }
    else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unknown audio backend: %s", backend.constData());
        return nullptr;
    }
    if (!renderer->prepareForPlayback(config)) {
        return nullptr;
    }
    return renderer;
}

bool AudioPlayback::testAudio(int audioConfiguration)
{
    const OPUS_MULTISTREAM_CONFIGURATION config = probeConfig(audioConfiguration);
    return createAudioRenderer(&config) != nullptr;
}

int AudioPlayback::getAudioRendererCapabilities(int audioConfiguration)
{
    const OPUS_MULTISTREAM_CONFIGURATION config = probeConfig(audioConfiguration);
    const std::unique_ptr<IAudioRenderer> renderer = createAudioRenderer(&config);
    return renderer ? renderer->getCapabilities() : 0;
}

int AudioPlayback::init(const OPUS_MULTISTREAM_CONFIGURATION* opusConfig)
{
    // The layout is copied because rebuilds need it long after this call.
    m_OriginalAudioConfig = *opusConfig;
    m_AudioSampleCount = 0;
    m_DropAudioEndTime = 0;
    // A stream without a working device still starts; later packets retry.
    initializeAudioRenderer();
    return 0;
}

void AudioPlayback::cleanup()
{
    destroyRenderer();
}

void AudioPlayback::destroyRenderer()
{
    m_AudioRenderer.reset();
    // Cleanup may run from arCleanup and again from the destructor; the null test and reset make
    // the second pass do nothing.
    if (m_OpusDecoder != nullptr) {
        opus_multistream_decoder_destroy(m_OpusDecoder);
        m_OpusDecoder = nullptr;
    }
}

bool AudioPlayback::initializeAudioRenderer()
{
    m_AudioRenderer = createAudioRenderer(&m_OriginalAudioConfig);
    if (!m_AudioRenderer) {
        return false;
    }

    // Each rebuild starts from the untouched original, so remapChannels is not applied on top of
    // an earlier remap.
    m_ActiveAudioConfig = m_OriginalAudioConfig;
    m_AudioRenderer->remapChannels(&m_ActiveAudioConfig);

    int error = OPUS_OK;
    m_OpusDecoder = opus_multistream_decoder_create(m_ActiveAudioConfig.sampleRate, m_ActiveAudioConfig.channelCount,
                                                    m_ActiveAudioConfig.streams, m_ActiveAudioConfig.coupledStreams,
                                                    m_ActiveAudioConfig.mapping, &error);
    if (m_OpusDecoder == nullptr) {
        // Without a decoder the renderer must go too: decodeAndPlaySample takes a present renderer
        // as proof that m_OpusDecoder exists.
        m_AudioRenderer.reset();
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to create decoder: %d", error);
        return false;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio stream has %d channels", m_ActiveAudioConfig.channelCount);
    return true;
}

void AudioPlayback::decodeAndPlaySample(const char* sampleData, int sampleLength)
{
    // The priority applies to the calling thread, so it is set from the first packet rather than
    // from init.
    if (m_AudioSampleCount == 0 && SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH) < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to set audio thread to high priority: %s", SDL_GetError());
    }

    // Zero means no window. Packets dropped here are not counted, so they do not advance the retry
    // count either.
    if (m_DropAudioEndTime != 0) {
        if (!SDL_TICKS_PASSED(SDL_GetTicks(), m_DropAudioEndTime)) {
            return;
        }
        m_DropAudioEndTime = 0;
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio drop window has ended");
    }

    m_AudioSampleCount++;
    // Returning here also skips the retry below, so a lost device is not reopened while muted.
    if (m_AudioMuted.load(std::memory_order_relaxed)) {
        return;
    }

    if (m_AudioRenderer) {
        const bool isFloat = m_AudioRenderer->getAudioBufferFormat() == IAudioRenderer::AudioFormat::Float32NE;
        const int bytesPerFrame = (isFloat ? int(sizeof(float)) : int(sizeof(opus_int16))) * m_ActiveAudioConfig.channelCount;
        // Stereo float with 240 samples gives 4 * 2 = 8 bytes per frame and 1920 bytes in total.
        int size = bytesPerFrame * m_ActiveAudioConfig.samplesPerFrame;
        void* buffer = m_AudioRenderer->getAudioBuffer(&size);
        if (buffer == nullptr) {
            return;
        }

        const auto* packet = reinterpret_cast<const unsigned char*>(sampleData);
        // The renderer may have lowered size, so the decoder's limit comes from what the buffer
        // really holds.
        const int maxSamples = size / bytesPerFrame;
        const int samples = isFloat
            ? opus_multistream_decode_float(m_OpusDecoder, packet, sampleLength, static_cast<float*>(buffer), maxSamples, 0)
            : opus_multistream_decode(m_OpusDecoder, packet, sampleLength, static_cast<opus_int16*>(buffer), maxSamples, 0);
        // A decode error is negative and becomes 0 bytes, so a bad packet is not mistaken for a
        // device failure.
        const int bytes = samples > 0 ? samples * bytesPerFrame : 0;
        if (m_AudioRenderer->submitAudio(bytes)) {
            return;
        }

        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Reinitializing audio renderer after failure");
        destroyRenderer();
    }

    // After a failure at packet 450 the next attempt comes at packet 600, which spares the thread
    // an open attempt on every packet.
    if (m_AudioSampleCount % k_RendererRetryPackets == 0) {
        const Uint32 start = SDL_GetTicks();
        if (initializeAudioRenderer()) {
            // A rebuild from tick 10000 to 10300 took 300 ms, so packets are dropped until tick
            // 10600.
            const Uint32 end = SDL_GetTicks();
            // The reopened device must not receive the backlog that built up meanwhile.
            m_DropAudioEndTime = end + (end - start);
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio reinitialization took %d ms - starting drop window",
                        int(end - start));
        }
    }
}

int AudioPlayback::arInit(int audioConfiguration, const POPUS_MULTISTREAM_CONFIGURATION opusConfig, void* context, int flags)
{
    (void)audioConfiguration;
    (void)flags;
    auto* self = static_cast<AudioPlayback*>(context);
    s_Active.store(self);
    return self != nullptr ? self->init(opusConfig) : 0;
}

void AudioPlayback::arCleanup()
{
    // Taking the pointer out before cleanup makes a repeated call, or a late packet, find null and
    // do nothing.
    AudioPlayback* self = s_Active.exchange(nullptr);
    if (self != nullptr) {
        self->cleanup();
    }
}

void AudioPlayback::arDecodeAndPlaySample(char* sampleData, int sampleLength)
{
    AudioPlayback* self = s_Active.load();
    if (self != nullptr) {
        self->decodeAndPlaySample(sampleData, sampleLength);
    }
}
