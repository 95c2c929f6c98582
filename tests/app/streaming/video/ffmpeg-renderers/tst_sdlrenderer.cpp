// The SDL renderer in a real X11 window on Xvfb, fed with frames that libavcodec decodes from
// H.264 streams Debian's ffmpeg encodes; what the X server shows is read back and compared with
// the colours that were encoded.

#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/ffmpeg-renderers/sdlrenderer.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/videosession.h"
#include "fakecuda.h"
#include "videotestsupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#include <thread>

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/pixdesc.h>
}

namespace {

constexpr int k_WindowWidth = 640;
constexpr int k_WindowHeight = 360;
// Encoding at a low quantiser, chroma at quadrant centres and the GPU's conversion stay well
// within this; a wrong matrix or range is off by 15 or more.
constexpr int k_Tolerance = 8;

struct Stream
{
    QuadrantColors colors;
    std::vector<FramePtr> frames;
};

QuadrantColors darkQuadrants()
{
    return QuadrantColors { { { 30, 40, 90, 255 }, { 30, 40, 90, 255 }, { 30, 40, 90, 255 }, { 30, 40, 90, 255 } } };
}

QuadrantColors otherQuadrants()
{
    return QuadrantColors { { { 250, 200, 30, 255 }, { 20, 20, 20, 255 }, { 120, 30, 160, 255 }, { 30, 200, 200, 255 } } };
}

// Pixels of the image's area that are within a few steps of the colour.
int countColor(const QImage& image, const QRect& area, SDL_Color color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y++) {
        for (int x = area.left(); x <= area.right(); x++) {
            if (colorDistance(image.pixel(x, y), color) <= 6) {
                count++;
            }
        }
    }
    return count;
}

// The bounding box of the pixels within a few steps of the colour.
QRect colorBounds(const QImage& image, SDL_Color color)
{
    QRect box;
    for (int y = 0; y < image.height(); y++) {
        for (int x = 0; x < image.width(); x++) {
            if (colorDistance(image.pixel(x, y), color) <= 6) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The frame uploaded into a hardware frame of the device, NV12 underneath; null on failure.
// FFmpeg 5.1's Vulkan upload copies straight out of the software frame's memory (imported as
// the staging buffer) after the call returned, without a reference of its own: the hardware
// frame keeps its source alive, or the copy may read freed memory.
FramePtr uploadToHardware(AVBufferRef* device, enum AVPixelFormat hwFormat, const AVFrame* source)
{
    FramePtr nv12 = convertFrame(source, AV_PIX_FMT_NV12);
    AVBufferRef* framesRef = av_hwframe_ctx_alloc(device);
    auto framesContext = reinterpret_cast<AVHWFramesContext*>(framesRef->data);
    framesContext->format = hwFormat;
    framesContext->sw_format = AV_PIX_FMT_NV12;
    framesContext->width = nv12->width;
    framesContext->height = nv12->height;
    FramePtr hwFrame(av_frame_alloc());
    if (av_hwframe_ctx_init(framesRef) != 0 || av_hwframe_get_buffer(framesRef, hwFrame.get(), 0) != 0 ||
        av_hwframe_transfer_data(hwFrame.get(), nv12.get(), 0) != 0) {
        hwFrame.reset();
    } else {
        av_frame_copy_props(hwFrame.get(), nv12.get());
        AVFrame* kept = nv12.release();
        hwFrame->opaque_ref = av_buffer_create(reinterpret_cast<uint8_t*>(kept), sizeof(*kept),
                                               [](void*, uint8_t* data) {
                                                   AVFrame* frame = reinterpret_cast<AVFrame*>(data);
                                                   av_frame_free(&frame);
                                               },
                                               nullptr, 0);
        if (hwFrame->opaque_ref == nullptr) {
            av_frame_free(&kept);
            hwFrame.reset();
        }
    }
    av_buffer_unref(&framesRef);
    return hwFrame;
}

} // namespace

class TestSdlRenderer : public QObject
{
    Q_OBJECT

private:
    XvfbSdlWindow m_Display;
    QTemporaryDir m_Streams;
    SDL_Window* m_Window = nullptr;
    AVBufferRef* m_VulkanDevice = nullptr;

    Stream makeStream(const QString& name, const QuadrantColors& colors, const EncodeOptions& options)
    {
        Stream stream { colors, {} };
        QString error;
        const QString path = encodeH264(m_Streams.path(), name, colors, options, &error);
        if (path.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return stream;
        }
        stream.frames = decodeH264(path, &error);
        if (stream.frames.empty()) {
            qWarning("%s", qPrintable(error));
        }
        return stream;
    }

    std::unique_ptr<SdlRenderer> makeRenderer(int videoFormat)
    {
        DECODER_PARAMETERS params {};
        params.window = m_Window;
        params.vds = StreamingPreferences::VDS_AUTO;
        params.videoFormat = videoFormat;
        params.width = 320;
        params.height = 180;
        params.frameRate = 60;
        auto renderer = std::make_unique<SdlRenderer>();
        if (!renderer->initialize(&params)) {
            return nullptr;
        }
        renderer->prepareToRender();
        return renderer;
    }

    // The window as the X server shows it once the output has the size.
    QImage grab(int width = k_WindowWidth, int height = k_WindowHeight)
    {
        return grabX11Window(m_Window, width, height);
    }

    QString renderAndCheck(SdlRenderer& renderer, const Stream& stream, QRect area = QRect())
    {
        if (stream.frames.empty()) {
            return QStringLiteral("no frames");
        }
        for (const FramePtr& frame : stream.frames) {
            renderer.renderFrame(frame.get());
        }
        const QImage image = grab();
        if (image.isNull()) {
            return QStringLiteral("nothing to read back");
        }
        if (area.isNull()) {
            area = image.rect();
        }
        return checkQuadrants(image, area, stream.colors, k_Tolerance);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_Display.open("SdlRenderer test", k_WindowWidth, k_WindowHeight, &error), qPrintable(error));
        m_Window = m_Display.window();
        QVERIFY(m_Streams.isValid());
    }

    void cleanupTestCase()
    {
        av_buffer_unref(&m_VulkanDevice);
        m_Display.close();
    }

    void init() { IVideoSession::setActive(nullptr); }

    void tenBitRefusedSilently()
    {
        SdlLogCapture log;
        QVERIFY(makeRenderer(VIDEO_FORMAT_HEVC_10BIT_420) == nullptr);
        QVERIFY(makeRenderer(VIDEO_FORMAT_AV1_10BIT_444) == nullptr);
        QVERIFY(log.lines().empty());
    }

    // The renderer flushes the window events its creation caused: through the running session
    // when there is one, by itself otherwise.
    void initializeFlushesWindowEvents()
    {
        TestVideoSession session;
        {
            ActiveVideoSession active(&session);
            SdlLogCapture log;
            auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_420);
            QVERIFY(renderer != nullptr);
            QCOMPARE(session.m_Flushes, 1);
            QVERIFY(renderer->prepareDecoderContext(nullptr, nullptr));
            QVERIFY(log.contains("Using SDL renderer"));
            QVERIFY(!renderer->isRenderThreadSupported());
            QVERIFY(log.contains("SDL renderer backend: opengl"));
            QVERIFY(log.contains("SDL renderer backend requires main thread rendering"));
            QCOMPARE(renderer->getRendererType(), IFFmpegRenderer::RendererType::SDL);
        }
        auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer != nullptr);
        QCOMPARE(session.m_Flushes, 1);
        SDL_PumpEvents();
        QCOMPARE(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 0);
    }

    void pixelFormatSupport_data()
    {
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<int>("pixelFormat");
        QTest::addColumn<bool>("supported");
        QTest::newRow("4:2:0 YUV420P") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_YUV420P) << true;
        QTest::newRow("4:2:0 YUVJ420P") << VIDEO_FORMAT_HEVC_8BIT_420 << int(AV_PIX_FMT_YUVJ420P) << true;
        QTest::newRow("4:2:0 NV12") << VIDEO_FORMAT_AV1_8BIT_420 << int(AV_PIX_FMT_NV12) << true;
        QTest::newRow("4:2:0 NV21") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_NV21) << true;
        QTest::newRow("4:2:0 YUV444P") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_YUV444P) << false;
        QTest::newRow("4:2:0 P010") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_P010LE) << false;
        QTest::newRow("4:2:0 VAAPI") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_VAAPI) << false;
        QTest::newRow("4:4:4 YUV444P") << VIDEO_FORMAT_H264_8BIT_444 << int(AV_PIX_FMT_YUV444P) << true;
        QTest::newRow("4:4:4 YUVJ444P") << VIDEO_FORMAT_HEVC_8BIT_444 << int(AV_PIX_FMT_YUVJ444P) << true;
        QTest::newRow("4:4:4 YUV420P") << VIDEO_FORMAT_H264_8BIT_444 << int(AV_PIX_FMT_YUV420P) << false;
        QTest::newRow("4:4:4 NV12") << VIDEO_FORMAT_AV1_8BIT_444 << int(AV_PIX_FMT_NV12) << false;
        QTest::newRow("4:4:4 YUV444P10") << VIDEO_FORMAT_H264_8BIT_444 << int(AV_PIX_FMT_YUV444P10LE) << false;
        QTest::newRow("10-bit P010") << VIDEO_FORMAT_HEVC_10BIT_420 << int(AV_PIX_FMT_P010LE) << true;
        QTest::newRow("10-bit YUV420P") << VIDEO_FORMAT_HEVC_10BIT_420 << int(AV_PIX_FMT_YUV420P) << false;
        QTest::newRow("10-bit 4:4:4") << VIDEO_FORMAT_HEVC_10BIT_444 << int(AV_PIX_FMT_YUV444P10LE) << true;
        QTest::newRow("no descriptor") << VIDEO_FORMAT_H264_8BIT_444 << int(AV_PIX_FMT_NONE) << false;
    }

    void pixelFormatSupport()
    {
        QFETCH(int, videoFormat);
        QFETCH(int, pixelFormat);
        QFETCH(bool, supported);
        SdlRenderer renderer;
        QCOMPARE(renderer.isPixelFormatSupported(videoFormat, AVPixelFormat(pixelFormat)), supported);
    }

    void testRenderFrame()
    {
        auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer != nullptr);
        SdlLogCapture log;
        FramePtr yuv420 = allocateFrame(AV_PIX_FMT_YUV420P, 64, 64);
        FramePtr yuv444 = allocateFrame(AV_PIX_FMT_YUV444P, 64, 64);
        QVERIFY(renderer->testRenderFrame(yuv420.get()));
        QVERIFY(!renderer->testRenderFrame(yuv444.get()));
        QVERIFY(log.contains("Swframe pixel format unsupported: " + std::to_string(int(AV_PIX_FMT_YUV444P))));
    }

    void readBack_data()
    {
        QTest::addColumn<QString>("pixelFormat");
        QTest::addColumn<QString>("matrix");
        QTest::addColumn<bool>("fullRange");
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<int>("yuvMode"); // -1: converted on the CPU
        QTest::newRow("BT.601 limited 4:2:0") << "yuv420p" << "bt601" << false << VIDEO_FORMAT_H264_8BIT_420
                                              << int(SDL_YUV_CONVERSION_BT601);
        QTest::newRow("BT.601 full 4:2:0") << "yuv420p" << "bt601" << true << VIDEO_FORMAT_H264_8BIT_420
                                           << int(SDL_YUV_CONVERSION_JPEG);
        QTest::newRow("BT.709 limited 4:2:0") << "yuv420p" << "bt709" << false << VIDEO_FORMAT_H264_8BIT_420
                                              << int(SDL_YUV_CONVERSION_BT709);
        QTest::newRow("BT.601 limited 4:4:4") << "yuv444p" << "bt601" << false << VIDEO_FORMAT_H264_8BIT_444 << -1;
        QTest::newRow("BT.601 full 4:4:4") << "yuv444p" << "bt601" << true << VIDEO_FORMAT_H264_8BIT_444 << -1;
        QTest::newRow("BT.709 limited 4:4:4") << "yuv444p" << "bt709" << false << VIDEO_FORMAT_H264_8BIT_444 << -1;
        QTest::newRow("BT.709 full 4:4:4") << "yuv444p" << "bt709" << true << VIDEO_FORMAT_H264_8BIT_444 << -1;
    }

    // What the window shows matches the encoded colours, for each range and matrix, through
    // SDL's YUV textures (4:2:0) and through swscale into an RGB texture (4:4:4).
    void readBack()
    {
        QFETCH(QString, pixelFormat);
        QFETCH(QString, matrix);
        QFETCH(bool, fullRange);
        QFETCH(int, videoFormat);
        QFETCH(int, yuvMode);

        EncodeOptions options;
        options.pixelFormat = pixelFormat;
        options.matrix = matrix;
        options.fullRange = fullRange;
        const Stream stream = makeStream(QTest::currentDataTag(), defaultQuadrants(), options);
        QVERIFY(!stream.frames.empty());
        const AVFrame* first = stream.frames.front().get();
        QCOMPARE(first->color_range == AVCOL_RANGE_JPEG, fullRange);

        auto renderer = makeRenderer(videoFormat);
        QVERIFY(renderer != nullptr);
        QVERIFY(renderer->testRenderFrame(stream.frames.front().get()));
        SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_AUTOMATIC);
        SdlLogCapture log;
        const QString mismatch = renderAndCheck(*renderer, stream);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        if (yuvMode >= 0) {
            QCOMPARE(int(SDL_GetYUVConversionMode()), yuvMode);
            QVERIFY(!log.contains("Performing color conversion on CPU"));
        } else {
            QCOMPARE(int(SDL_GetYUVConversionMode()), int(SDL_YUV_CONVERSION_AUTOMATIC));
            const std::string line = std::string("Performing color conversion on CPU due to lack of SDL support for format: ") +
                                     av_get_pix_fmt_name(AVPixelFormat(first->format));
            // One texture and one conversion context for the whole stream.
            QCOMPARE(log.count(line), 1);
        }
    }

    // Every change of pixel format, size or colour gets a texture and conversion of its own.
    void textureFollowsFrames()
    {
        EncodeOptions limited601;
        EncodeOptions yuv444709;
        yuv444709.pixelFormat = QStringLiteral("yuv444p");
        yuv444709.matrix = QStringLiteral("bt709");
        EncodeOptions full601;
        full601.fullRange = true;
        EncodeOptions small;
        small.width = 160;
        small.height = 90;
        EncodeOptions yuv444full;
        yuv444full.pixelFormat = QStringLiteral("yuv444p");
        yuv444full.fullRange = true;

        const Stream streams[] = {
            makeStream(QStringLiteral("seq-a"), defaultQuadrants(), limited601),
            makeStream(QStringLiteral("seq-b"), otherQuadrants(), yuv444709),
            makeStream(QStringLiteral("seq-c"), defaultQuadrants(), full601),
            makeStream(QStringLiteral("seq-d"), otherQuadrants(), small),
            makeStream(QStringLiteral("seq-e"), defaultQuadrants(), yuv444full),
            makeStream(QStringLiteral("seq-f"), otherQuadrants(), limited601),
        };

        // A 4:4:4 stream format: the SDL renderer takes 4:2:0 frames only under 4:2:0 formats,
        // but renders whatever it is given.
        auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_444);
        QVERIFY(renderer != nullptr);
        int index = 0;
        for (const Stream& stream : streams) {
            const QString mismatch = renderAndCheck(*renderer, stream);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("stream %1: ").arg(index) + mismatch));
            index++;
        }
    }

    // SDL has no BT.2020 conversion: the texture is remade and the mode stays.
    void bt2020KeepsConversionMode()
    {
        EncodeOptions options;
        options.matrix = QStringLiteral("bt709");
        Stream stream = makeStream(QStringLiteral("bt2020"), defaultQuadrants(), options);
        QVERIFY(!stream.frames.empty());
        auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer != nullptr);
        QVERIFY(renderAndCheck(*renderer, stream).isEmpty());
        QCOMPARE(SDL_GetYUVConversionMode(), SDL_YUV_CONVERSION_BT709);

        for (FramePtr& frame : stream.frames) {
            frame->colorspace = AVCOL_SPC_BT2020_NCL;
        }
        SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT709);
        const QString mismatch = renderAndCheck(*renderer, stream);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(SDL_GetYUVConversionMode(), SDL_YUV_CONVERSION_BT709);
    }

    // Hardware frames (FFmpeg's Vulkan device on Mesa's CPU driver) are read back through the
    // frame mapper into an NV12 texture.
    void hardwareFramesReadBack()
    {
        QCOMPARE(av_hwdevice_ctx_create(&m_VulkanDevice, AV_HWDEVICE_TYPE_VULKAN, nullptr, nullptr, 0), 0);
        const Stream stream = makeStream(QStringLiteral("hw"), otherQuadrants(), EncodeOptions());
        QVERIFY(!stream.frames.empty());
        FramePtr hwFrame = uploadToHardware(m_VulkanDevice, AV_PIX_FMT_VULKAN, stream.frames.front().get());
        QVERIFY(hwFrame != nullptr);

        auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer != nullptr);
        QVERIFY(renderer->testRenderFrame(hwFrame.get()));
        renderer->renderFrame(hwFrame.get());
        renderer->renderFrame(hwFrame.get());
        const QString mismatch = checkQuadrants(grab(), QRect(0, 0, k_WindowWidth, k_WindowHeight), stream.colors,
                                                k_Tolerance);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // CUDA frames of FFmpeg's CUDA contexts on the driver double: copied into the SDL texture
    // on the GPU when the OpenGL interop registers its textures, read back through the frame
    // mapper when it refuses; the picture is the frame's either way, and a refused interop is
    // not asked again for every frame.
    void cudaFrames_data()
    {
        QTest::addColumn<bool>("glInterop");
        QTest::newRow("interop copies") << true;
        QTest::newRow("interop refused: read back") << false;
    }

    void cudaFrames()
    {
        QFETCH(bool, glInterop);
        // Loaded under its soname, so that the loaders' dlopen("libcuda.so.1") finds it.
        void* driver = dlopen(CORVANTIS_FAKECUDA_PATH, RTLD_NOW | RTLD_GLOBAL);
        QVERIFY2(driver != nullptr, dlerror());
        auto setGlInterop = reinterpret_cast<decltype(&fakecuda_set_gl_interop)>(dlsym(driver, "fakecuda_set_gl_interop"));
        auto getCounts = reinterpret_cast<decltype(&fakecuda_get_counts)>(dlsym(driver, "fakecuda_get_counts"));
        auto resetCounts = reinterpret_cast<decltype(&fakecuda_reset_counts)>(dlsym(driver, "fakecuda_reset_counts"));
        QVERIFY(setGlInterop && getCounts && resetCounts);
        setGlInterop(glInterop ? 1 : 0);

        AVBufferRef* device = nullptr;
        QCOMPARE(av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_CUDA, nullptr, nullptr, 0), 0);
        const Stream stream = makeStream(QStringLiteral("cuda"), otherQuadrants(), EncodeOptions());
        EncodeOptions small;
        small.width = 160;
        small.height = 90;
        const Stream smaller = makeStream(QStringLiteral("cuda-small"), defaultQuadrants(), small);
        QVERIFY(!stream.frames.empty() && !smaller.frames.empty());
        FramePtr frame = uploadToHardware(device, AV_PIX_FMT_CUDA, stream.frames.front().get());
        FramePtr smallFrame = uploadToHardware(device, AV_PIX_FMT_CUDA, smaller.frames.front().get());
        QVERIFY(frame != nullptr && smallFrame != nullptr);
        av_buffer_unref(&device);

        // Each frame leaves the context stack as it found it and maps each texture once (for
        // the interop's copy) or not at all (for the read-back), unmapping what it mapped.
        // An empty answer when the frame did so.
        auto renderCounted = [&](SdlRenderer& renderer, AVFrame* hwFrame) {
            FakeCudaCounts before {};
            FakeCudaCounts after {};
            getCounts(&before);
            renderer.renderFrame(hwFrame);
            getCounts(&after);
            const int pushes = after.pushes - before.pushes;
            const int pops = after.pops - before.pops;
            const int maps = after.maps - before.maps;
            const int unmaps = after.unmaps - before.unmaps;
            if (pushes > 0 && pops == pushes && maps == (glInterop ? 2 : 0) && unmaps == maps) {
                return QString();
            }
            return QStringLiteral("a frame pushed %1 and popped %2 contexts, mapped %3 and unmapped %4 resources")
                .arg(pushes).arg(pops).arg(maps).arg(unmaps);
        };

        SdlLogCapture log;
        resetCounts();
        {
            auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_420);
            QVERIFY(renderer != nullptr);
            for (int i = 0; i < 2; i++) {
                const QString unbalanced = renderCounted(*renderer, frame.get());
                QVERIFY2(unbalanced.isEmpty(), qPrintable(unbalanced));
            }
            QString mismatch = checkQuadrants(grab(), QRect(0, 0, k_WindowWidth, k_WindowHeight), stream.colors,
                                              k_Tolerance);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

            FakeCudaCounts counts {};
            getCounts(&counts);
            if (glInterop) {
                // Luma and chroma registered once, two planes copied per frame, nothing read back.
                QCOMPARE(counts.registrations, 2);
                QCOMPARE(counts.liveResources, 2);
                QCOMPARE(counts.textureUploads, 4);
                QCOMPARE(counts.readBacks, 0);
            } else {
                QCOMPARE(counts.registrations, 0);
                QCOMPARE(counts.textureUploads, 0);
                QCOMPARE(counts.readBacks, 4);
                QCOMPARE(log.count("cuGraphicsGLRegisterImage() failed: 801"), 1);
            }

            // Another frame size replaces the texture, and with it the registration.
            const QString unbalanced = renderCounted(*renderer, smallFrame.get());
            QVERIFY2(unbalanced.isEmpty(), qPrintable(unbalanced));
            mismatch = checkQuadrants(grab(), QRect(0, 0, k_WindowWidth, k_WindowHeight), smaller.colors, k_Tolerance);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
            getCounts(&counts);
            QCOMPARE(counts.registrations, glInterop ? 4 : 0);
            QCOMPARE(counts.liveResources, glInterop ? 2 : 0);
            QCOMPARE(counts.readBacks, glInterop ? 0 : 6);
            QCOMPARE(log.count("cuGraphicsGLRegisterImage() failed"), glInterop ? 0 : 2);
        }
        FakeCudaCounts counts {};
        getCounts(&counts);
        QCOMPARE(counts.liveResources, 0);
        QCOMPARE(counts.pops, counts.pushes);
        QCOMPARE(log.count("Failed to initialize CUDA library"), 0);
    }

    // A resize keeps the renderer; the next frame is fitted (letterboxed) to the new size.
    void windowResize()
    {
        const Stream stream = makeStream(QStringLiteral("resize"), defaultQuadrants(), EncodeOptions());
        auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer != nullptr);

        WINDOW_STATE_CHANGE_INFO change { m_Window, WINDOW_CHANGE_SIZE, 480, 360, 0 };
        SDL_SetWindowSize(m_Window, 480, 360);
        QVERIFY(renderer->notifyWindowChanged(&change));
        for (const FramePtr& frame : stream.frames) {
            renderer->renderFrame(frame.get());
        }
        const QImage image = grab(480, 360);
        SDL_SetWindowSize(m_Window, k_WindowWidth, k_WindowHeight);
        QCOMPARE(image.size(), QSize(480, 360));
        // 16:9 in 480x360: 480x270 at y 45, black above and below.
        const QString mismatch = checkQuadrants(image, QRect(0, 45, 480, 270), stream.colors, k_Tolerance);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(colorDistance(image.pixel(240, 20), SDL_Color { 0, 0, 0, 255 }), 0);
        QCOMPARE(colorDistance(image.pixel(240, 340), SDL_Color { 0, 0, 0, 255 }), 0);
        grab(); // back to the full size for the next cases
    }

    // The five overlays in their corners over the video; a screenshot is kept.
    void overlaysInCorners()
    {
        const Stream stream = makeStream(QStringLiteral("overlays"), darkQuadrants(), EncodeOptions());
        QVERIFY(!stream.frames.empty());
        TestVideoSession session;
        ActiveVideoSession active(&session);
        auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer != nullptr);

        Overlay::OverlayManager& overlays = session.m_Overlays;
        overlays.setOverlayRenderer(renderer.get());
        const struct {
            Overlay::OverlayType type;
            const char* text;
        } texts[] = {
            { Overlay::OverlayDebug, "Video stream: 320x180 60.00 FPS (Codec: H.264)\nDecoding frame rate: 59.94 FPS" },
            { Overlay::OverlayUsage, "Plan: Gold\n\n[dim]Remaining today: 2h 15m" },
            { Overlay::OverlayStatusUpdate, "Poor connection to host" },
            { Overlay::OverlayMicMute, "Microphone muted" },
            { Overlay::OverlayCamera, "Camera on" },
        };
        for (const auto& t : texts) {
            overlays.setOverlayState(t.type, true);
            overlays.updateOverlayText(t.type, t.text);
        }

        renderer->renderFrame(stream.frames.front().get());
        const QImage image = grab();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(testArtifactPath(QStringLiteral("sdlrenderer-overlays.png"))));

        // Each overlay's text, found by its colour, sits against its corner (the usage canvas
        // keeps 48 pixels to its right and 16 above, the indicators 16 to their right and 64 or
        // 104 below).
        const int w = k_WindowWidth;
        const int h = k_WindowHeight;
        const QRect all = image.rect();
        const QRect bottomLeft(0, h / 2, w / 2, h / 2);
        struct Expectation {
            const char* name;
            Overlay::OverlayType type;
            QRect within;      // where the text's bounding box must lie
            QPoint corner;     // the corner it must reach to within a few pixels
        } expectations[] = {
            { "debug", Overlay::OverlayDebug, QRect(0, 0, w, h / 2), QPoint(0, 0) },
            { "usage", Overlay::OverlayUsage, QRect(w / 2, 16, w / 2 - 48, h / 2), QPoint(w - 48, 16) },
            { "status", Overlay::OverlayStatusUpdate, QRect(0, h / 2, w, h / 2), QPoint(0, h) },
            { "mic mute", Overlay::OverlayMicMute, QRect(w / 2, h / 2, w / 2 - 16, h / 2 - 64), QPoint(w - 16, h - 64) },
            { "camera", Overlay::OverlayCamera, QRect(w / 2, h / 2, w / 2 - 16, h / 2 - 104), QPoint(w - 16, h - 104) },
        };
        for (const Expectation& e : expectations) {
            const QRect box = colorBounds(image, overlays.getOverlayColor(e.type));
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5").arg(e.name).arg(box.x()).arg(box.y())
                                      .arg(box.width()).arg(box.height());
            QVERIFY2(!box.isEmpty() && e.within.contains(box), qPrintable(where));
            const int dx = std::min(std::abs(box.left() - e.corner.x()), std::abs(box.right() + 1 - e.corner.x()));
            const int dy = std::min(std::abs(box.top() - e.corner.y()), std::abs(box.bottom() + 1 - e.corner.y()));
            QVERIFY2(dx <= 12 && dy <= 12, qPrintable(where));
        }
        // The camera indicator stands above the microphone one, both visible.
        QVERIFY(colorBounds(image, overlays.getOverlayColor(Overlay::OverlayCamera)).bottom() <
                colorBounds(image, overlays.getOverlayColor(Overlay::OverlayMicMute)).top());
        // The video between the overlays is untouched.
        QVERIFY(colorDistance(image.pixel(w / 2, h / 2), darkQuadrants().quadrants[0]) <= k_Tolerance);

        // Hidden: not drawn. Shown again without new text: its old texture is drawn again.
        overlays.setOverlayState(Overlay::OverlayStatusUpdate, false);
        renderer->renderFrame(stream.frames.front().get());
        QCOMPARE(countColor(grab(), all, overlays.getOverlayColor(Overlay::OverlayStatusUpdate)), 0);
        overlays.setOverlayState(Overlay::OverlayStatusUpdate, true);
        renderer->renderFrame(stream.frames.front().get());
        QVERIFY(countColor(grab(), bottomLeft, overlays.getOverlayColor(Overlay::OverlayStatusUpdate)) > 20);

        // Without a running session the video is drawn and no overlay.
        IVideoSession::setActive(nullptr);
        renderer->renderFrame(stream.frames.front().get());
        const QImage withoutSession = grab();
        QCOMPARE(countColor(withoutSession, all, overlays.getOverlayColor(Overlay::OverlayDebug)), 0);
        QVERIFY(checkQuadrants(withoutSession, all, stream.colors, k_Tolerance).isEmpty());
        overlays.setOverlayRenderer(nullptr);
    }

    // With the pacer and no render thread, frames from the decoder thread are drawn on the
    // thread that answers the SDL user events; pacing under X11 has no V-sync thread.
    void pacedOnEventLoop()
    {
        const Stream stream = makeStream(QStringLiteral("paced"), otherQuadrants(), EncodeOptions());
        QVERIFY(!stream.frames.empty());
        auto renderer = makeRenderer(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer != nullptr);
        VIDEO_STATS stats {};
        SdlLogCapture log;
        {
            Pacer pacer(renderer.get(), &stats);
            QVERIFY(pacer.initialize(m_Window, 60, true));
            QVERIFY(log.contains("Frame pacing: target 60 Hz with 60 FPS stream"));
            QVERIFY(!processHasThread("PacerVsync"));
            QVERIFY(!processHasThread("PacerRender"));

            std::thread decoder([&]() {
                for (const FramePtr& frame : stream.frames) {
                    AVFrame* copy = av_frame_clone(frame.get());
                    copy->pkt_dts = SDL_GetTicks();
                    pacer.submitFrame(copy);
                }
            });
            decoder.join();

            QDeadlineTimer deadline(20000);
            while (stats.renderedFrames == 0 && !deadline.hasExpired()) {
                SDL_Event event;
                if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_USEREVENT && event.user.code == 0) {
                    pacer.renderOnMainThread();
                }
            }
        }
        QVERIFY(stats.renderedFrames >= 1);
        const QString mismatch = checkQuadrants(grab(), QRect(0, 0, k_WindowWidth, k_WindowHeight), stream.colors,
                                                k_Tolerance);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void copyNvPlanes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("lumaLinesize");
        QTest::addColumn<int>("chromaLinesize");
        QTest::newRow("even, pitches match") << 6 << 4 << 6 << 6 << 6;
        QTest::newRow("even, wider source") << 6 << 4 << 6 << 32 << 32;
        QTest::newRow("odd width and height") << 5 << 3 << 5 << 32 << 32;
        QTest::newRow("odd, padded texture") << 7 << 5 << 8 << 8 << 8;
        QTest::newRow("odd height, tight source") << 4 << 3 << 4 << 4 << 4;
    }

    // The last chroma row and column of odd sizes arrive where SDL reads them.
    void copyNvPlanes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pitch);
        QFETCH(int, lumaLinesize);
        QFETCH(int, chromaLinesize);

        const int chromaRows = (height + 1) / 2;
        const int chromaBytes = 2 * ((width + 1) / 2);
        const int chromaPitch = 2 * ((pitch + 1) / 2);
        std::vector<uint8_t> luma(size_t(lumaLinesize) * size_t(height));
        std::vector<uint8_t> chroma(size_t(chromaLinesize) * size_t(chromaRows));
        for (size_t i = 0; i < luma.size(); i++) {
            luma[i] = uint8_t(i * 7 + 1);
        }
        for (size_t i = 0; i < chroma.size(); i++) {
            chroma[i] = uint8_t(i * 13 + 2);
        }
        AVFrame frame {};
        frame.format = AV_PIX_FMT_NV12;
        frame.width = width;
        frame.height = height;
        frame.data[0] = luma.data();
        frame.data[1] = chroma.data();
        frame.linesize[0] = lumaLinesize;
        frame.linesize[1] = chromaLinesize;

        std::vector<uint8_t> texture(size_t(pitch) * size_t(height) + size_t(chromaPitch) * size_t(chromaRows), 0);
        SdlRenderer::copyNvFrameToLockedTexture(&frame, texture.data(), pitch);

        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                QCOMPARE(texture[size_t(y) * pitch + x], luma[size_t(y) * lumaLinesize + x]);
            }
        }
        const uint8_t* uv = texture.data() + size_t(pitch) * height;
        for (int y = 0; y < chromaRows; y++) {
            for (int x = 0; x < chromaBytes; x++) {
                QCOMPARE(uv[size_t(y) * chromaPitch + x], chroma[size_t(y) * chromaLinesize + x]);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSdlRenderer)
#include "tst_sdlrenderer.moc"
