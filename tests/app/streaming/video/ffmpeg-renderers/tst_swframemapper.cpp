// The software frame mapper on real hardware frames: FFmpeg's Vulkan device on Mesa's CPU
// driver, whose frames cannot be mapped (optimal tiling) or map without a format (linear
// tiling), and transfer to NV12.

#include "streaming/video/ffmpeg-renderers/ffmpegrenderer.h"
#include "streaming/video/ffmpeg-renderers/swframemapper.h"
#include "videotestsupport.h"

#include <QtTest>

#include <set>

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/hwcontext_vulkan.h>
}

namespace {

// Accepts the formats it is given.
class FormatRenderer : public IFFmpegRenderer
{
public:
    explicit FormatRenderer(std::set<int> accepted)
        : IFFmpegRenderer(RendererType::SDL)
        , m_Accepted(std::move(accepted))
    {
    }
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    void renderFrame(AVFrame*) override {}
    // The video format argument is ignored, so the accepted set alone decides which software
    // formats the mapper may choose.
    bool isPixelFormatSupported(int, enum AVPixelFormat format) override { return m_Accepted.count(format) > 0; }

private:
    std::set<int> m_Accepted;
};

// Both sizes are even, as NV12 needs: its chroma plane has 48 / 2 = 24 rows of 64 / 2 = 32
// two-byte pairs. A row is therefore 64 bytes in either plane, and the loops below can use k_Width
// for both.
constexpr int k_Width = 64;
constexpr int k_Height = 48;

} // namespace

class TestSwFrameMapper : public QObject
{
    Q_OBJECT

private:
    // This reference is owned by the class, made once in initTestCase and released in
    // cleanupTestCase. Every frames context takes a reference of its own.
    AVBufferRef* m_Device = nullptr;
    FramePtr m_Source;

    // An NV12 hardware frame holding m_Source, with BT.709 full-range properties.
    FramePtr makeHwFrame(VkImageTiling tiling)
    {
        // The fields below must be set before av_hwframe_ctx_init, which checks them and builds
        // the frame pool from them.
        AVBufferRef* framesRef = av_hwframe_ctx_alloc(m_Device);
        auto framesContext = reinterpret_cast<AVHWFramesContext*>(framesRef->data);
        framesContext->format = AV_PIX_FMT_VULKAN;
        framesContext->sw_format = AV_PIX_FMT_NV12;
        framesContext->width = k_Width;
        framesContext->height = k_Height;
        static_cast<AVVulkanFramesContext*>(framesContext->hwctx)->tiling = tiling;
        FramePtr frame(av_frame_alloc());
        // The three steps depend on each other, and || stops at the first failure. The caller then
        // gets a null frame, which the tests check before using it.
        if (av_hwframe_ctx_init(framesRef) < 0 || av_hwframe_get_buffer(framesRef, frame.get(), 0) < 0 ||
            av_hwframe_transfer_data(frame.get(), m_Source.get(), 0) < 0) {
            frame.reset();
        } else {
            // These go on the hardware frame only; initTestCase sets none of them on m_Source.
            // Finding them on the mapper's result shows that it copied the frame properties as
            // well as the samples.
            frame->colorspace = AVCOL_SPC_BT709;
            frame->color_range = AVCOL_RANGE_JPEG;
            frame->pts = 1234;
        }
        // A frame from the pool keeps its own reference to the context, so dropping this one is
        // right on success and on failure alike.
        av_buffer_unref(&framesRef);
        return frame;
    }

    // The software frame holds the source's samples and the hardware frame's properties.
    bool sameAsSource(const AVFrame* frame)
    {
        // Format and size come first because the loops below read fixed row counts and widths.
        if (frame->format != AV_PIX_FMT_NV12 || frame->width != k_Width || frame->height != k_Height) {
            return false;
        }
        for (int plane = 0; plane < 2; plane++) {
            const int rows = plane == 0 ? k_Height : k_Height / 2;
            for (int y = 0; y < rows; y++) {
                // Rows are compared one by one, each frame with its own linesize, since the
                // padding after the 64 sample bytes may differ.
                if (memcmp(frame->data[plane] + y * frame->linesize[plane],
                           m_Source->data[plane] + y * m_Source->linesize[plane], k_Width) != 0) {
                    return false;
                }
            }
        }
        return frame->colorspace == AVCOL_SPC_BT709 && frame->color_range == AVCOL_RANGE_JPEG && frame->pts == 1234;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(av_hwdevice_ctx_create(&m_Device, AV_HWDEVICE_TYPE_VULKAN, nullptr, nullptr, 0), 0);
        m_Source = allocateFrame(AV_PIX_FMT_NV12, k_Width, k_Height);
        for (int plane = 0; plane < 2; plane++) {
            const int rows = plane == 0 ? k_Height : k_Height / 2;
            for (int y = 0; y < rows; y++) {
                for (int x = 0; x < k_Width; x++) {
                    // Neighbours differ by 3 across and 1 down, so shifted rows or swapped planes
                    // show up. In plane 1, x = 10 and y = 5 give 100 + 30 + 5 = 135; the largest
                    // sum, 312, wraps to 56.
                    m_Source->data[plane][y * m_Source->linesize[plane] + x] = uint8_t(plane * 100 + x * 3 + y);
                }
            }
        }
    }

    void cleanupTestCase() { av_buffer_unref(&m_Device); }

    void mapUnsupportedFallsBackToTransfer_data()
    {
        QTest::addColumn<int>("tiling");
        QTest::addColumn<QString>("probeLine");
        QTest::newRow("optimal tiling: no mapping") << int(VK_IMAGE_TILING_OPTIMAL)
                                                   << "av_hwframe_map() is unsupported (error: ";
        QTest::newRow("linear tiling: mapping without a format") << int(VK_IMAGE_TILING_LINEAR)
                                                                << "Skipping unsupported hwframe mapping format: -1";
    }

    // The decision is made on the first frame and kept for the later ones.
    void mapUnsupportedFallsBackToTransfer()
    {
        QFETCH(int, tiling);
        QFETCH(QString, probeLine);
        FramePtr hwFrame = makeHwFrame(VkImageTiling(tiling));
        QVERIFY(hwFrame != nullptr);

        // Capture starts before the mapper exists and spans all three calls, so the counts below
        // cover its whole life.
        SdlLogCapture log;
        FormatRenderer renderer({ AV_PIX_FMT_NV12 });
        SwFrameMapper mapper(&renderer);
        mapper.setVideoFormat(VIDEO_FORMAT_H264_8BIT_420);
        for (int i = 0; i < 3; i++) {
            FramePtr swFrame(mapper.getSwFrameFromHwFrame(hwFrame.get()));
            QVERIFY(swFrame != nullptr);
            // No frames context means that the result is an ordinary memory frame.
            QVERIFY(swFrame->hw_frames_ctx == nullptr);
            QVERIFY(sameAsSource(swFrame.get()));
        }
        // One line for three frames shows that the probe ran once; probing per frame would give 3.
        QCOMPARE(log.count(probeLine.toStdString()), 1);
        QCOMPARE(log.count("Selected hwframe->swframe format: " + std::to_string(int(AV_PIX_FMT_NV12)) + " (mapping: no)"), 1);
    }

    // Nothing the renderer takes: every frame fails and says so again.
    void noCompatibleFormat()
    {
        FramePtr hwFrame = makeHwFrame(VK_IMAGE_TILING_OPTIMAL);
        QVERIFY(hwFrame != nullptr);
        SdlLogCapture log;
        FormatRenderer renderer({ AV_PIX_FMT_YUV420P });
        SwFrameMapper mapper(&renderer);
        mapper.setVideoFormat(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(mapper.getSwFrameFromHwFrame(hwFrame.get()) == nullptr);
        QVERIFY(mapper.getSwFrameFromHwFrame(hwFrame.get()) == nullptr);
        const std::string nv12 = std::to_string(int(AV_PIX_FMT_NV12));
        // Two calls give two lines each, so a failed search is not remembered and the next frame
        // searches again.
        QCOMPARE(log.count("Skipping unsupported hwframe transfer format " + nv12), 2);
        QCOMPARE(log.count("Unable to find compatible hwframe transfer format (sw_format = " + nv12 + ")"), 2);
        QVERIFY(!log.contains("Selected hwframe->swframe format"));
    }
};

QTEST_GUILESS_MAIN(TestSwFrameMapper)
#include "tst_swframemapper.moc"
