#pragma once

// Live video from a moving test pattern through libavcodec: H.264 (libx264), HEVC (libx265) or
// AV1 (libsvtav1, else libaom-av1). Key frames only at the start and on request, so the client's
// key-frame requests have a visible effect.

#include "bytes.h"

#include <string>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace tstream {

struct VideoEncoderSettings
{
    int codec = 0;  // 0 H.264, 1 HEVC, 2 AV1
    int width = 640, height = 360, fps = 30, bitrateKbps = 2000;
    bool tenBit = false, yuv444 = false;
    int slices = 1;
    int maxReferenceFrames = 0;     // 0: the encoder's choice
    int colorSpace = 0;             // 0 BT.601, 1 BT.709, 2 BT.2020
    bool fullRange = false;
};

class VideoEncoder
{
public:
    VideoEncoder() = default;
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    bool open(const VideoEncoderSettings& s, std::string* error);
    // Encodes the next picture; an empty result means the encoder held it back.
    bool encode(bool forceKeyFrame, Bytes* out, bool* keyFrame, std::string* error);
    std::string encoderName() const { return m_Name; }

private:
    void close();
    void drawPattern(int64_t index);

    VideoEncoderSettings m_Settings;
    AVCodecContext* m_Ctx = nullptr;
    AVFrame* m_Frame = nullptr;
    AVPacket* m_Packet = nullptr;
    int64_t m_Pts = 0;
    std::string m_Name;
};

} // namespace tstream
