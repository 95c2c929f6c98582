// The renderer contract's defaults and the records' bits, as tables.

#include "streaming/video/ffmpeg-renderers/ffmpegrenderer.h"
#include "streaming/video/ffmpeg-renderers/sdlrenderer.h"

#include <QtTest>

namespace {

// Overrides nothing but the three pure operations.
class MinimalRenderer : public IFFmpegRenderer
{
public:
    // The base class is told its type at construction. Unknown is the value
    // minimalRendererDefaults expects back from getRendererType(), and its name comes from the
    // same table that rendererNames checks.
    MinimalRenderer()
        : IFFmpegRenderer(RendererType::Unknown)
    {
    }
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    void renderFrame(AVFrame*) override {}
};

// Asks the host for BT.709.
class Bt709Renderer : public MinimalRenderer
{
public:
    // The base default is BT.601, so MinimalRenderer alone could not tell a fallback to the
    // renderer's own choice from a fixed BT.601. This override makes the two differ in
    // frameColorspaces.
    int getDecoderColorspace() override { return STREAM_COLOR_SPACE_BT709; }
};

} // namespace

using RendererType = IFFmpegRenderer::RendererType;
// Qt Test stores column values by metatype, so the enums used with addColumn and QFETCH are
// declared here. The macro specializes a Qt template and therefore has to stand at global scope,
// outside the anonymous namespace.
Q_DECLARE_METATYPE(RendererType)
Q_DECLARE_METATYPE(AVPixelFormat)
Q_DECLARE_METATYPE(AVColorSpace)

class TestVideoInterfaces : public QObject
{
    Q_OBJECT

private slots:
    // The numbers pin the order of the enum as well as the names: a type inserted in the middle
    // shifts the ones after it and fails their rows. A new type belongs at the end, with a row of
    // its own.
    void rendererNames_data()
    {
        QTest::addColumn<RendererType>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << RendererType::Unknown << 0 << "Unknown";
        QTest::newRow("vulkan") << RendererType::Vulkan << 1 << "Vulkan (libplacebo)";
        QTest::newRow("cuda") << RendererType::CUDA << 2 << "CUDA";
        QTest::newRow("d3d11va") << RendererType::D3D11VA << 3 << "D3D11VA";
        QTest::newRow("drm") << RendererType::DRM << 4 << "DRM";
        QTest::newRow("dxva2") << RendererType::DXVA2 << 5 << "DXVA2 (D3D9)";
        QTest::newRow("egl") << RendererType::EGL << 6 << "EGL/GLES";
        QTest::newRow("mmal") << RendererType::MMAL << 7 << "MMAL";
        QTest::newRow("sdl") << RendererType::SDL << 8 << "SDL";
        QTest::newRow("vaapi") << RendererType::VAAPI << 9 << "VAAPI";
        QTest::newRow("vdpau") << RendererType::VDPAU << 10 << "VDPAU";
        QTest::newRow("vt sample layer") << RendererType::VTSampleLayer << 11
                                         << "VideoToolbox (AVSampleBufferDisplayLayer)";
        QTest::newRow("vt metal") << RendererType::VTMetal << 12 << "VideoToolbox (Metal)";
    }

    void rendererNames()
    {
        QFETCH(RendererType, type);
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(int(type), value);
        QCOMPARE(QString::fromLatin1(IFFmpegRenderer::getRendererName(type)), name);
    }

    // A renderer with only the pure operations is a working direct renderer.
    void minimalRendererDefaults()
    {
        MinimalRenderer renderer;
        QCOMPARE(renderer.getRendererType(), RendererType::Unknown);
        QCOMPARE(QString::fromLatin1(renderer.getRendererName()), QStringLiteral("Unknown"));
        QCOMPARE(renderer.getInitFailureReason(), IFFmpegRenderer::InitFailureReason::Unknown);
        QVERIFY(renderer.isRenderThreadSupported());
        QVERIFY(renderer.isDirectRenderingSupported());
        // Being able to render directly and preferring to do so are separate answers: the default
        // offers it but leaves the choice open.
        QVERIFY(!renderer.prefersDirectRendering());
        QVERIFY(!renderer.hasRenderFailure());
        QVERIFY(!renderer.needsTestFrame());
        // The null arguments here and further down work only while the base defaults ignore them.
        // A default that starts to read its frame or context would crash this test rather than
        // fail a comparison.
        QVERIFY(renderer.testRenderFrame(nullptr));
        QCOMPARE(renderer.getDecoderColorspace(), STREAM_COLOR_SPACE_BT601);
        QCOMPARE(renderer.getDecoderColorRange(), STREAM_COLOR_RANGE_LIMITED);
        QCOMPARE(renderer.getDecoderCapabilities(), 0);
        QCOMPARE(renderer.getRendererAttributes(), 0);
        QVERIFY(renderer.prepareDecoderContextInGetFormat(nullptr, AV_PIX_FMT_YUV420P));
        QVERIFY(!renderer.canExportEGL());
        QCOMPARE(renderer.getEGLImagePixelFormat(), AV_PIX_FMT_NONE);
        EGLImage images[EGL_MAX_PLANES] = {};
        // The default reports that it exported nothing with -1, not with a count of zero planes.
        QCOMPARE(renderer.exportEGLImages(nullptr, EGL_NO_DISPLAY, images), ssize_t(-1));
        QVERIFY(!renderer.canExportDrmPrime());
        QVERIFY(!renderer.mapDrmPrimeFrame(nullptr, nullptr));
    }

    // The codec makes no difference to the expected format, only bit depth and chroma do: 8-bit
    // 4:2:0 is planar YUV420P, 10-bit 4:2:0 is the semi-planar P010LE, and 4:4:4 is planar at both
    // depths.
    void defaultPixelFormats_data()
    {
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<AVPixelFormat>("preferred");
        QTest::newRow("H.264 4:2:0") << VIDEO_FORMAT_H264_8BIT_420 << AV_PIX_FMT_YUV420P;
        QTest::newRow("H.264 4:4:4") << VIDEO_FORMAT_H264_8BIT_444 << AV_PIX_FMT_YUV444P;
        QTest::newRow("HEVC 8-bit 4:2:0") << VIDEO_FORMAT_HEVC_8BIT_420 << AV_PIX_FMT_YUV420P;
        QTest::newRow("HEVC 10-bit 4:2:0") << VIDEO_FORMAT_HEVC_10BIT_420 << AV_PIX_FMT_P010LE;
        QTest::newRow("HEVC 8-bit 4:4:4") << VIDEO_FORMAT_HEVC_8BIT_444 << AV_PIX_FMT_YUV444P;
        QTest::newRow("HEVC 10-bit 4:4:4") << VIDEO_FORMAT_HEVC_10BIT_444 << AV_PIX_FMT_YUV444P10LE;
        QTest::newRow("AV1 8-bit 4:2:0") << VIDEO_FORMAT_AV1_8BIT_420 << AV_PIX_FMT_YUV420P;
        QTest::newRow("AV1 10-bit 4:2:0") << VIDEO_FORMAT_AV1_10BIT_420 << AV_PIX_FMT_P010LE;
        QTest::newRow("AV1 8-bit 4:4:4") << VIDEO_FORMAT_AV1_8BIT_444 << AV_PIX_FMT_YUV444P;
        QTest::newRow("AV1 10-bit 4:4:4") << VIDEO_FORMAT_AV1_10BIT_444 << AV_PIX_FMT_YUV444P10LE;
    }

    // The default renderer takes exactly the format it prefers.
    void defaultPixelFormats()
    {
        QFETCH(int, videoFormat);
        QFETCH(AVPixelFormat, preferred);
        MinimalRenderer renderer;
        QCOMPARE(renderer.getPreferredPixelFormat(videoFormat), preferred);
        // The list holds the four formats that the table prefers, so each row expects one match.
        // The others are near misses: YUVJ420P is YUV420P in full range, NV12 has the same samples
        // in another layout, and VAAPI is a hardware surface.
        for (AVPixelFormat other : { AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_NV12, AV_PIX_FMT_P010LE,
                                     AV_PIX_FMT_YUV444P, AV_PIX_FMT_YUV444P10LE, AV_PIX_FMT_VAAPI }) {
            QCOMPARE(renderer.isPixelFormatSupported(videoFormat, other), other == preferred);
        }
    }

    // The two result columns agree where the frame's own tag decides and differ where the
    // renderer's request does. A SMPTE 240M frame, for example, counts as BT.601 for
    // MinimalRenderer and as BT.709 for Bt709Renderer.
    void frameColorspaces_data()
    {
        QTest::addColumn<AVColorSpace>("frameColorspace");
        QTest::addColumn<int>("bt601Renderer");
        QTest::addColumn<int>("bt709Renderer");
        QTest::newRow("BT.709") << AVCOL_SPC_BT709 << STREAM_COLOR_SPACE_BT709 << STREAM_COLOR_SPACE_BT709;
        QTest::newRow("BT.470BG") << AVCOL_SPC_BT470BG << STREAM_COLOR_SPACE_BT601 << STREAM_COLOR_SPACE_BT601;
        QTest::newRow("SMPTE 170M") << AVCOL_SPC_SMPTE170M << STREAM_COLOR_SPACE_BT601 << STREAM_COLOR_SPACE_BT601;
        QTest::newRow("BT.2020 NCL") << AVCOL_SPC_BT2020_NCL << STREAM_COLOR_SPACE_BT2020 << STREAM_COLOR_SPACE_BT2020;
        QTest::newRow("BT.2020 CL") << AVCOL_SPC_BT2020_CL << STREAM_COLOR_SPACE_BT2020 << STREAM_COLOR_SPACE_BT2020;
        // Anything else is what the renderer asked the host for.
        QTest::newRow("unspecified") << AVCOL_SPC_UNSPECIFIED << STREAM_COLOR_SPACE_BT601 << STREAM_COLOR_SPACE_BT709;
        QTest::newRow("SMPTE 240M") << AVCOL_SPC_SMPTE240M << STREAM_COLOR_SPACE_BT601 << STREAM_COLOR_SPACE_BT709;
        QTest::newRow("RGB") << AVCOL_SPC_RGB << STREAM_COLOR_SPACE_BT601 << STREAM_COLOR_SPACE_BT709;
    }

    void frameColorspaces()
    {
        QFETCH(AVColorSpace, frameColorspace);
        QFETCH(int, bt601Renderer);
        QFETCH(int, bt709Renderer);
        // The frame has no picture buffers, only the tag set below, so the answer has to come from
        // the metadata alone.
        AVFrame* frame = av_frame_alloc();
        frame->colorspace = frameColorspace;
        MinimalRenderer defaultRenderer;
        Bt709Renderer bt709;
        QCOMPARE(defaultRenderer.getFrameColorspace(frame), bt601Renderer);
        QCOMPARE(bt709.getFrameColorspace(frame), bt709Renderer);
        av_frame_free(&frame);
    }

    // A frame without a range tag counts as limited. The range travels as an int because
    // AVColorRange is not among the metatypes declared above; frameRange casts it back.
    void frameRange_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("full");
        QTest::newRow("JPEG") << int(AVCOL_RANGE_JPEG) << true;
        QTest::newRow("MPEG") << int(AVCOL_RANGE_MPEG) << false;
        QTest::newRow("unspecified") << int(AVCOL_RANGE_UNSPECIFIED) << false;
    }

    void frameRange()
    {
        QFETCH(int, range);
        QFETCH(bool, full);
        AVFrame* frame = av_frame_alloc();
        frame->color_range = AVColorRange(range);
        MinimalRenderer renderer;
        QCOMPARE(renderer.isFrameFullRange(frame), full);
        av_frame_free(&frame);
    }

    // A change is absorbed when no bit lies outside size and display, so an empty set passes too.
    // One foreign bit is enough to refuse it: 0x05 is refused although its size bit alone would be
    // taken.
    void windowChangeFlags_data()
    {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<bool>("absorbed");
        QTest::newRow("none") << 0u << true;
        QTest::newRow("size") << uint(WINDOW_CHANGE_SIZE) << true;
        QTest::newRow("display") << uint(WINDOW_CHANGE_DISPLAY) << true;
        QTest::newRow("size and display") << 0x03u << true;
        QTest::newRow("0x04") << 0x04u << false;
        QTest::newRow("size and 0x04") << 0x05u << false;
        QTest::newRow("0x07") << 0x07u << false;
        QTest::newRow("high bit") << 0x80000000u << false;
    }

    // Renderers that adapt in place take size and display changes; the default renderer is
    // rebuilt on every change.
    void windowChangeFlags()
    {
        QFETCH(uint, flags);
        QFETCH(bool, absorbed);
        // Zeroing the struct leaves the flags as the only input that varies between rows.
        WINDOW_STATE_CHANGE_INFO info {};
        info.stateChangeFlags = flags;
        QCOMPARE(IFFmpegRenderer::isAbsorbableWindowChange(flags), absorbed);
        // The renderer is never initialized here, so this answer may depend on nothing but the
        // flags. It has to agree with the static check above, which keeps the shared rule and its
        // use in step.
        SdlRenderer sdl;
        QCOMPARE(sdl.notifyWindowChanged(&info), absorbed);
        MinimalRenderer minimal;
        // The default refuses even the row with no flags set, where the static check says the
        // change could be absorbed.
        QVERIFY(!minimal.notifyWindowChanged(&info));
    }

    // Taking a counter returns the sum and resets it in one step, so a value is reported once: 3
    // and 2 are added, 5 comes out, and 0 stays behind.
    void videoStatCounters()
    {
        VIDEO_STATS stats {};
        addVideoStat(stats.pacerDroppedFrames, 3);
        addVideoStat(stats.pacerDroppedFrames, 2);
        QCOMPARE(takeVideoStat(stats.pacerDroppedFrames), 5u);
        QCOMPARE(stats.pacerDroppedFrames, 0u);
    }
};

// The guiless main creates a QCoreApplication, so these tests need no display. The moc include
// below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestVideoInterfaces)
#include "tst_videointerfaces.moc"
