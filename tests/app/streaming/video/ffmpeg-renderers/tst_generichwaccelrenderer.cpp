// The generic hardware renderer on real FFmpeg device types: one this machine has (Vulkan on
// Mesa's CPU driver) and one it has not (CUDA).

#include "streaming/video/ffmpeg-renderers/generichwaccelrenderer.h"
#include "videotestsupport.h"

#include <QtTest>

extern "C" {
#include <libavutil/hwcontext.h>
}

// Checks how the generic renderer reads its capability override from the environment, how it fails
// when a device cannot be opened, and what it gives the decoder when one can. Each case builds its
// own renderer, and most of the evidence comes from log lines, so the capture starts before the
// renderer exists. The environment variable is shared by the whole process and has to be set
// before construction. The codec context in the last case is only prepared, never opened.
class TestGenericHwAccelRenderer : public QObject
{
    Q_OBJECT

private slots:
    void capabilities_data()
    {
        QTest::addColumn<QByteArray>("value"); // empty: unset
        QTest::addColumn<int>("capabilities");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("unset") << QByteArray() << 0
                               << "Assuming default decoder capabilities. Set GENHWACCEL_CAPS to override.";
        // The prefix decides the base: 0x44 and 68 are the same number, and 010 is octal for 8.
        // The log prints hexadecimal, so both of the first two show 44.
        QTest::newRow("hexadecimal") << QByteArray("0x44") << 0x44 << "Using GENHWACCEL_CAPS for decoder capabilities: 44";
        QTest::newRow("decimal") << QByteArray("68") << 68 << "Using GENHWACCEL_CAPS for decoder capabilities: 44";
        QTest::newRow("octal") << QByteArray("010") << 8 << "Using GENHWACCEL_CAPS for decoder capabilities: 8";
        // Zero is a valid override. It gives the same capabilities as an unset variable, and only
        // the log line tells the two apart.
        QTest::newRow("zero") << QByteArray("0") << 0 << "Using GENHWACCEL_CAPS for decoder capabilities: 0";
        QTest::newRow("not a number") << QByteArray("all") << 0
                                      << "Assuming default decoder capabilities. Set GENHWACCEL_CAPS to override.";
    }

    void capabilities()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, capabilities);
        QFETCH(QString, logLine);
        if (value.isEmpty()) {
            qunsetenv("GENHWACCEL_CAPS");
        } else {
            qputenv("GENHWACCEL_CAPS", value);
        }
        SdlLogCapture log;
        GenericHwAccelRenderer renderer(AV_HWDEVICE_TYPE_VULKAN);
        QCOMPARE(renderer.getDecoderCapabilities(), capabilities);
        QVERIFY(log.contains(logLine.toStdString()));
        // Leaves the process environment without the override for the cases that follow.
        qunsetenv("GENHWACCEL_CAPS");
    }

    void missingDevice()
    {
        SdlLogCapture log;
        GenericHwAccelRenderer renderer(AV_HWDEVICE_TYPE_CUDA);
        DECODER_PARAMETERS params {};
        QVERIFY(!renderer.initialize(&params));
        QCOMPARE(renderer.getInitFailureReason(), IFFmpegRenderer::InitFailureReason::Unknown);
        // Only the fixed part is compared, because the error text after it depends on the FFmpeg
        // build.
        QVERIFY(log.contains("av_hwdevice_ctx_create(" + std::to_string(unsigned(AV_HWDEVICE_TYPE_CUDA)) + ") failed: "));
    }

    // It opens the device, hands it to the decoder, and presents nothing.
    void backendOnly()
    {
        SdlLogCapture log;
        GenericHwAccelRenderer renderer(AV_HWDEVICE_TYPE_VULKAN);
        DECODER_PARAMETERS params {};
        QVERIFY(renderer.initialize(&params));
        QCOMPARE(renderer.getRendererType(), IFFmpegRenderer::RendererType::Unknown);
        QVERIFY(renderer.needsTestFrame());
        QVERIFY(!renderer.isDirectRenderingSupported());

        AVCodecContext* context = avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264));
        AVDictionary* options = nullptr;
        QVERIFY(renderer.prepareDecoderContext(context, &options));
        QVERIFY(context->hw_device_ctx != nullptr);
        // For a device reference, the buffer's data is the AVHWDeviceContext itself, so the type
        // can be read straight from it.
        QCOMPARE(reinterpret_cast<AVHWDeviceContext*>(context->hw_device_ctx->data)->type, AV_HWDEVICE_TYPE_VULKAN);
        QVERIFY(options == nullptr);
        QVERIFY(log.contains("Using generic FFmpeg hwaccel backend (type: " +
                             std::to_string(unsigned(AV_HWDEVICE_TYPE_VULKAN)) + "). Performance may not be optimal!"));

        FramePtr frame = allocateFrame(AV_PIX_FMT_YUV420P, 16, 16);
        // A plain software frame is enough, as the renderer is expected to do nothing with it.
        renderer.renderFrame(frame.get());
        // Also drops the context's reference to the hardware device.
        avcodec_free_context(&context);
    }
};

QTEST_GUILESS_MAIN(TestGenericHwAccelRenderer)
#include "tst_generichwaccelrenderer.moc"
