/*
 * Turns a hardware frame into a software frame, either by mapping it or by transferring its
 * contents. The first call to getSwFrameFromHwFrame runs initializeFormat, which tries a mapping,
 * then the driver's transfer list, then the frame context's own software format. The chosen format
 * and method stay in the object and serve the later frames, so setVideoFormat has to come before
 * the first frame.
 */
#include "swframemapper.h"

#include "ffmpegrenderer.h"

extern "C" {
#include <libavutil/hwcontext.h>
}

SwFrameMapper::SwFrameMapper(IFFmpegRenderer* renderer)
    : m_Renderer(renderer)
{
}

void SwFrameMapper::setVideoFormat(int videoFormat)
{
    m_VideoFormat = videoFormat;
}

// AV_PIX_FMT_NONE in m_SwPixelFormat means that nothing is chosen yet, and each later step runs
// only while that holds. On failure it stays so, and the next frame tries again.
bool SwFrameMapper::initializeFormat(AVFrame* hwFrame)
{
    auto framesContext = reinterpret_cast<AVHWFramesContext*>(hwFrame->hw_frames_ctx->data);

    // Mapping in place is cheaper than a copy, when the driver offers a format we can draw.
    AVFrame* probe = av_frame_alloc();
    if (probe != nullptr) {
        // The probe has no format set, so the mapping picks one. Only that format is wanted here;
        // av_frame_free ends the mapping.
        const int err = av_hwframe_map(probe, hwFrame, AV_HWFRAME_MAP_READ);
        if (err == 0) {
            const auto format = AVPixelFormat(probe->format);
            if (m_Renderer->isPixelFormatSupported(m_VideoFormat, format)) {
                m_SwPixelFormat = format;
                m_MapFrame = true;
            } else {
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Skipping unsupported hwframe mapping format: %d", probe->format);
            }
        } else {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "av_hwframe_map() is unsupported (error: %d)", err);
        }
    }

    if (m_SwPixelFormat == AV_PIX_FMT_NONE) {
        enum AVPixelFormat* formats = nullptr;
        const int err = av_hwframe_transfer_get_formats(hwFrame->hw_frames_ctx, AV_HWFRAME_TRANSFER_DIRECTION_FROM,
                                                        &formats, 0);
        if (err < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwframe_transfer_get_formats() failed: %d", err);
        } else {
            // The driver's list ends at AV_PIX_FMT_NONE, and the first format the renderer accepts
            // wins.
            for (int i = 0; formats[i] != AV_PIX_FMT_NONE; i++) {
                if (m_Renderer->isPixelFormatSupported(m_VideoFormat, formats[i])) {
                    m_SwPixelFormat = formats[i];
                    break;
                }
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Skipping unsupported hwframe transfer format %d", formats[i]);
            }
            av_freep(&formats);
        }
    }

    if (m_SwPixelFormat == AV_PIX_FMT_NONE) {
        if (m_Renderer->isPixelFormatSupported(m_VideoFormat, framesContext->sw_format)) {
            m_SwPixelFormat = framesContext->sw_format;
        } else {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to find compatible hwframe transfer format (sw_format = %d)",
                         framesContext->sw_format);
            av_frame_free(&probe);
            return false;
        }
    }

    av_frame_free(&probe);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Selected hwframe->swframe format: %d (mapping: %s)", m_SwPixelFormat,
                m_MapFrame ? "yes" : "no");
    return true;
}

AVFrame* SwFrameMapper::getSwFrameFromHwFrame(AVFrame* hwFrame)
{
    if (m_SwPixelFormat == AV_PIX_FMT_NONE && !initializeFormat(hwFrame)) {
        return nullptr;
    }

    AVFrame* swFrame = av_frame_alloc();
    if (swFrame == nullptr) {
        return nullptr;
    }
    swFrame->format = m_SwPixelFormat;

    // Not every driver's mapping carries the colour properties over: copy them either way.
    int err;
    if (m_MapFrame) {
        err = av_hwframe_map(swFrame, hwFrame, AV_HWFRAME_MAP_READ);
        if (err < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwframe_map() failed: %d", err);
        }
    } else {
        // swFrame has no buffers yet, so the transfer allocates them in the format set above.
        err = av_hwframe_transfer_data(swFrame, hwFrame, 0);
        if (err < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwframe_transfer_data() failed: %d", err);
        }
    }
    if (err >= 0) {
        err = av_frame_copy_props(swFrame, hwFrame);
    }
    // This also releases a good mapping when copying the properties failed.
    if (err < 0) {
        av_frame_free(&swFrame);
        return nullptr;
    }
    return swFrame;
}
