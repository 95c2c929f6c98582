#pragma once

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

class IFFmpegRenderer;

// Gives a renderer that draws from system memory a software copy of a hardware frame: mapped
// in place where the driver allows it, else transferred. The software format is chosen on the
// first frame (by the renderer's isPixelFormatSupported) and kept for the mapper's life.
class SwFrameMapper
{
public:
    explicit SwFrameMapper(IFFmpegRenderer* renderer);

    // The owning renderer calls it from its initialize.
    void setVideoFormat(int videoFormat);

    // A new software frame the caller frees, or null. A mapped frame keeps the hardware frame
    // referenced until it is freed.
    AVFrame* getSwFrameFromHwFrame(AVFrame* hwFrame);

private:
    bool initializeFormat(AVFrame* hwFrame);

    IFFmpegRenderer* m_Renderer;
    int m_VideoFormat = 0;
    enum AVPixelFormat m_SwPixelFormat = AV_PIX_FMT_NONE;
    bool m_MapFrame = false;
};
