#pragma once

#include "Skarva.h"

// One audio output behind the stream's audio callbacks. Every operation runs on the protocol
// core's audio thread.
class IAudioRenderer
{
public:
    enum class AudioFormat { Sint16NE = 0, Float32NE = 1 };

    virtual ~IAudioRenderer() = default;

    // Opens the output for the layout; false when no device can play it.
    virtual bool prepareForPlayback(const OPUS_MULTISTREAM_CONFIGURATION* config) = 0;

    // The buffer to decode one packet into. *size is the number of bytes wanted on entry and the
    // number the buffer holds on return (never more than its capacity); null means no buffer.
    virtual void* getAudioBuffer(int* size) = 0;

    // Plays the bytes decoded into the buffer; false when the device failed and the renderer
    // must be rebuilt.
    virtual bool submitAudio(int bytesWritten) = 0;

    // CAPABILITY_* bits of the audio callbacks.
    virtual int getCapabilities() = 0;

    // Adjusts the layout to the renderer's channel order before the decoder is made from it.
    virtual void remapChannels(OPUS_MULTISTREAM_CONFIGURATION* config) { (void)config; }

    virtual AudioFormat getAudioBufferFormat() = 0;
};
