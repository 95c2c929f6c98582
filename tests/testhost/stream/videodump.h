#pragma once

// The encoded video of one stream as it left the encoder, in a file that ffmpeg reads: an
// Annex B elementary stream for H.264 and HEVC, IVF for AV1. Tests decode it as the reference
// for what the client decoded from the same bytes.

#include "bytes.h"

#include <cstdio>
#include <string>

namespace tstream {

class VideoDump
{
public:
    VideoDump() = default;
    ~VideoDump();
    VideoDump(const VideoDump&) = delete;
    VideoDump& operator=(const VideoDump&) = delete;

    // Starts the file anew; codec 0 H.264, 1 HEVC, 2 AV1.
    bool open(const std::string& path, int codec, int width, int height, int fps);
    // One access unit (temporal unit for AV1), written through at once.
    void write(const Bytes& frame);
    void close();

private:
    FILE* m_File = nullptr;
    bool m_Ivf = false;
    uint64_t m_Frames = 0;
};

} // namespace tstream
