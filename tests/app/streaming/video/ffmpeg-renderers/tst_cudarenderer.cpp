// The CUDA renderer and its OpenGL interop on a machine without NVIDIA's driver: both must
// refuse cleanly, the renderer as a final failure, the interop object as a harmless one.

#include "streaming/video/ffmpeg-renderers/cudarenderer.h"
#include "videotestsupport.h"

#include <QtTest>

extern "C" {
#include <libavutil/hwcontext.h>
}

class TestCudaRenderer : public QObject
{
    Q_OBJECT

private slots:
    void rendererRefusesWithoutDriver()
    {
        SdlLogCapture log;
        CUDARenderer renderer;
        DECODER_PARAMETERS params {};
        params.videoFormat = VIDEO_FORMAT_H264_8BIT_420;
        QVERIFY(!renderer.initialize(&params));
        QCOMPARE(renderer.getInitFailureReason(), IFFmpegRenderer::InitFailureReason::NoSoftwareSupport);
        QVERIFY(log.contains("av_hwdevice_ctx_create(CUDA) failed: "));
        // A backend only: the decoder must put a frontend in front of it.
        QVERIFY(!renderer.isDirectRenderingSupported());
        QVERIFY(renderer.needsTestFrame());
        QCOMPARE(renderer.getDecoderCapabilities(), CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1);
    }

    void interopWithoutLibrary()
    {
        // A CUDA device context that was never initialised: the interop object only reads it.
        AVBufferRef* device = av_hwdevice_ctx_alloc(AV_HWDEVICE_TYPE_CUDA);
        if (device == nullptr) {
            QSKIP("FFmpeg is built without CUDA");
        }
        SdlLogCapture log;
        {
            CUDAGLInteropHelper interop(device);
            QVERIFY(log.contains("Failed to initialize CUDA library"));
            QVERIFY(!interop.registerBoundTextures());
            AVFrame* frame = av_frame_alloc();
            QVERIFY(!interop.copyCudaFrameToTextures(frame));
            av_frame_free(&frame);
            interop.unregisterTextures();
            // Nothing else is tried, so nothing else is logged.
            QCOMPARE(log.count("failed"), 0);
        }
        av_buffer_unref(&device);
    }
};

QTEST_GUILESS_MAIN(TestCudaRenderer)
#include "tst_cudarenderer.moc"
