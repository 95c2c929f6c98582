#pragma once

#include "streaming/video/ffmpeg-renderers/ffmpegrenderer.h"

#include <optional>
#include <set>
#include <string>

// One run of capability probes on one thread (the start-up probe asks up to six formats in a
// row): what a probe decoder learns about the machine's devices serves the next one, so that a
// device that cannot be made is made, and its failure logged, once per run instead of once per
// codec. Only test-only decoders made on the run's thread while it lives take part.
class DecoderProbeRun
{
public:
    DecoderProbeRun();
    ~DecoderProbeRun();
    DecoderProbeRun(const DecoderProbeRun&) = delete;
    DecoderProbeRun& operator=(const DecoderProbeRun&) = delete;

    // The run of the calling thread, or null.
    static DecoderProbeRun* active();

    // Renderer types whose device or software stack failed for good in this run.
    std::set<IFFmpegRenderer::RendererType> failedRenderers;

    // Whether NVIDIA's CUVID library loaded; unknown until a CUVID decoder first asks.
    std::optional<bool> cuvidLibraryPresent;
    // CUVID decoders already reported as skipped.
    std::set<std::string> skippedCuvidDecoders;

private:
    DecoderProbeRun* m_Outer;
};
