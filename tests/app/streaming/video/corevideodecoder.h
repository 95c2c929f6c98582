/*
 * Builds an FFmpegVideoDecoder on request from static callbacks, which reach their settings
 * through the shared `current` pointer; it must point to a live object before either callback
 * runs. The stream's size and frame rate come from the callback's arguments, the window, decoder
 * selection, renderers and unit source from the object.
 */
#pragma once

// The decoder that the core's video callbacks build and destroy, as the session does: a test
// makes one `current` and hands the core `setup` and `cleanup`.

#include "settings/streamingpreferences.h"
#include "streaming/video/ffmpeg.h"

#include <memory>

struct CoreVideoDecoder
{
    RendererFactories renderers;
    IVideoUnitSource* units = nullptr; // none: the core's own queue
    SDL_Window* window = nullptr;
    StreamingPreferences::VideoDecoderSelection vds = StreamingPreferences::VDS_AUTO;
    int width = 0;
    int height = 0;
    int frameRate = 0;
    std::unique_ptr<FFmpegVideoDecoder> decoder;
    // Counts attempts, including those whose initialization fails.
    int setups = 0;

    static inline CoreVideoDecoder* current = nullptr;

    DECODER_PARAMETERS parameters(int videoFormat, bool testOnly) const
    {
        DECODER_PARAMETERS params {};
        params.window = window;
        params.vds = vds;
        params.videoFormat = videoFormat;
        params.width = width;
        params.height = height;
        params.frameRate = frameRate;
        params.testOnly = testOnly;
        return params;
    }

    static int setup(int videoFormat, int width, int height, int frameRate, void*, int)
    {
        current->setups++;
        DECODER_PARAMETERS params = current->parameters(videoFormat, false);
        params.width = width;
        params.height = height;
        params.frameRate = frameRate;
        current->decoder =
            current->units != nullptr
                ? std::make_unique<FFmpegVideoDecoder>(false, current->renderers, *current->units)
                : std::make_unique<FFmpegVideoDecoder>(false, current->renderers);
        // A decoder that fails to initialize is dropped at once, so after setup() a non-null
        // `decoder` is an initialized one.
        if (!current->decoder->initialize(&params)) {
            current->decoder.reset();
            return -1;
        }
        return 0;
    }

    static void cleanup() { current->decoder.reset(); }
};
