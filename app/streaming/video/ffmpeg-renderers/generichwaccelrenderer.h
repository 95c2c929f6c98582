#pragma once

#include "ffmpegrenderer.h"

extern "C" {
#include <libavutil/hwcontext.h>
}

// A backend for any FFmpeg hardware device type without a renderer of its own: it only opens
// the device and never presents, so the decoder always puts a reading-back frontend in front of
// it.
class GenericHwAccelRenderer : public IFFmpegRenderer
{
public:
    explicit GenericHwAccelRenderer(enum AVHWDeviceType hwDeviceType);
    ~GenericHwAccelRenderer() override;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool prepareDecoderContext(AVCodecContext* context, AVDictionary** options) override;
    void renderFrame(AVFrame* frame) override;
    bool needsTestFrame() override;
    // "GENHWACCEL_CAPS" when set (decimal, 0x hexadecimal or 0 octal), else 0.
    int getDecoderCapabilities() override;
    bool isDirectRenderingSupported() override;

private:
    enum AVHWDeviceType m_HwDeviceType;
    AVBufferRef* m_HwContext = nullptr;
};
