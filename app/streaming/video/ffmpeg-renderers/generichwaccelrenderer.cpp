/*
 * Opens an FFmpeg hardware device of the type given at construction and lends it to the decoder.
 * initialize must succeed before prepareDecoderContext, which takes a new reference to the device
 * created there.
 */
#include "generichwaccelrenderer.h"

#include <QtGlobal>

GenericHwAccelRenderer::GenericHwAccelRenderer(enum AVHWDeviceType hwDeviceType)
    : IFFmpegRenderer(RendererType::Unknown)
    , m_HwDeviceType(hwDeviceType)
{
}

GenericHwAccelRenderer::~GenericHwAccelRenderer()
{
    // Drops only this object's reference. It also works when initialize failed or never ran, as
    // FFmpeg accepts a null buffer here.
    av_buffer_unref(&m_HwContext);
}

bool GenericHwAccelRenderer::initialize(PDECODER_PARAMETERS)
{
    const int err = av_hwdevice_ctx_create(&m_HwContext, m_HwDeviceType, nullptr, nullptr, 0);
    if (err < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwdevice_ctx_create(%u) failed: %d", unsigned(m_HwDeviceType),
                     err);
        return false;
    }
    return true;
}

bool GenericHwAccelRenderer::prepareDecoderContext(AVCodecContext* context, AVDictionary**)
{
    // The codec context owns this extra reference and releases it when freed, so the device lives
    // until both holders are gone.
    context->hw_device_ctx = av_buffer_ref(m_HwContext);
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "Using generic FFmpeg hwaccel backend (type: %u). Performance may not be optimal!",
                unsigned(m_HwDeviceType));
    return true;
}

void GenericHwAccelRenderer::renderFrame(AVFrame*)
{
}

bool GenericHwAccelRenderer::needsTestFrame()
{
    return true;
}

int GenericHwAccelRenderer::getDecoderCapabilities()
{
    bool ok = false;
    const int capabilities = qEnvironmentVariableIntValue("GENHWACCEL_CAPS", &ok);
    // An explicit 0 still counts as an override; an unset or unparsable variable leaves ok false.
    if (ok) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using GENHWACCEL_CAPS for decoder capabilities: %x", capabilities);
        return capabilities;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "Assuming default decoder capabilities. Set GENHWACCEL_CAPS to override.");
    return 0;
}

bool GenericHwAccelRenderer::isDirectRenderingSupported()
{
    return false;
}
