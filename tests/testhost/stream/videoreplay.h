#pragma once

// Recorded video sent in place of the live encoder: a file as the video dump writes it (Annex B
// for H.264 and HEVC, IVF for AV1) whose first frame is a key frame, replayed in a loop. Costs
// the host nearly nothing per frame, so a stream can run at a size and rate that encoding live
// on this machine could not keep up with. A key-frame request starts over at the first frame.

#include "bytes.h"

#include <string>
#include <vector>

namespace tstream {

class VideoReplay
{
public:
    // Splits the file into access units (temporal units for AV1); codec 0 H.264, 1 HEVC, 2 AV1.
    bool open(const std::string& path, int codec, std::string* error);

    size_t size() const { return m_Frames.size(); }
    const Bytes& frame(size_t index) const { return m_Frames[index]; }
    bool keyFrame(size_t index) const { return m_Key[index]; }

private:
    bool splitAnnexB(const Bytes& data, bool hevc);
    bool splitIvf(const Bytes& data);

    std::vector<Bytes> m_Frames;
    std::vector<bool> m_Key;
};

} // namespace tstream
