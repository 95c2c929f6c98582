// The Vulkan renderer: its pure decisions as tables, and the software-frame role for real on
// Mesa's lavapipe (a CPU Vulkan device) in an X11 window on Xvfb; what the X server shows is read
// back and compared with the colours the stream was encoded from.

#include "streaming/video/ffmpeg-renderers/cudarenderer.h"
#include "streaming/video/ffmpeg-renderers/plvkrenderer.h"
#include "streaming/video/ffmpeg.h"
#include "videotestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#include <atomic>

extern "C" {
#include <libavutil/mastering_display_metadata.h>
}

namespace {

// Set: libplacebo reports every GPU failed, as after a lost device.
std::atomic<bool> s_GpuLost { false };

} // namespace

// The renderer's calls come here before libplacebo (the program's own definition binds first);
// the answer is the library's unless the test lost the device.
extern "C" bool pl_gpu_is_failed(pl_gpu gpu)
{
    using Query = bool (*)(pl_gpu);
    // RTLD_NEXT searches the objects loaded after the one holding this function, so it finds the
    // library's definition instead of this one again; a plain lookup could return this function
    // and recurse without end. The static runs the lookup once, at the first call, and C++ makes
    // that initialisation safe across threads.
    static const auto library = reinterpret_cast<Query>(dlsym(RTLD_NEXT, "pl_gpu_is_failed"));
    // While the flag is set the library is not asked at all. With the flag clear its own answer
    // passes through, so a real device failure would still be seen.
    return s_GpuLost || library(gpu);
}

// Qt Test keeps table cells as QVariants, so addColumn and QFETCH need these types known to the
// meta-type system. The macro specialises a Qt template and therefore has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(VkPresentModeKHR)
Q_DECLARE_METATYPE(std::vector<VkPresentModeKHR>)
Q_DECLARE_METATYPE(std::vector<VkPhysicalDeviceType>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Overlay::OverlayType)

namespace {

// Twice the 320x180 that parameters() asks for, in both directions: the video fills the window
// without bars, and the quadrants can be looked for in the whole window.
constexpr int k_WindowWidth = 640;
constexpr int k_WindowHeight = 360;
// lavapipe's conversion and the encoder stay within this at the quadrant centres; a wrong
// matrix or range is off by 15 or more.
constexpr int k_Tolerance = 8;

// Sets an environment variable for the scope and restores the old state after.
class ScopedEnv
{
public:
    // The old state is read in the initialisers, before the body changes anything. Two members are
    // needed because qgetenv gives an empty array both for an unset variable and for one set to
    // nothing; m_Had tells them apart.
    ScopedEnv(const char* name, const char* value)
        : m_Name(name)
        , m_Had(qEnvironmentVariableIsSet(name))
        , m_Old(qgetenv(name))
    {
        // A null value means "absent in this scope", for a case that must not inherit a setting
        // from the shell that started the tests.
        if (value != nullptr) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedEnv()
    {
        // A variable that existed with an empty value is put back as empty, while one that did not
        // exist is removed. As this runs in the destructor, it also happens when a failed QVERIFY
        // returns early from a case.
        if (m_Had) {
            qputenv(m_Name, m_Old);
        } else {
            qunsetenv(m_Name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the cases here pass string
    // literals.
    const char* m_Name;
    bool m_Had;
    QByteArray m_Old;
};

// Three of the quadrants have unequal red and blue, so an exchange of channels cannot pass: { 250,
// 200, 30 } would come back as { 30, 200, 250 }, far beyond k_Tolerance. The near-black one shows
// a wrong range: there lifted or crushed blacks stand out.
QuadrantColors brightQuadrants()
{
    return QuadrantColors { { { 250, 200, 30, 255 }, { 20, 20, 20, 255 }, { 120, 30, 160, 255 }, { 30, 200, 200, 255 } } };
}

// Removes the SDL events of a type still queued; the count.
int drainEvents(Uint32 type)
{
    // SDL_PeepEvents looks only at what is already queued, so pending system events are gathered
    // first.
    SDL_PumpEvents();
    SDL_Event events[16];
    int total = 0;
    int count;
    // The type is both the lower and the upper bound, so other events stay in the queue. Up to 16
    // are taken per call: with 20 queued the calls give 16, 4 and 0, and the total is 20. An error
    // gives a negative count and ends the loop too.
    while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, type, type)) > 0) {
        total += count;
    }
    return total;
}

// The CUDA backend of a GPU whose driver also exports EGL images, as VA-API's does: EGL is its
// alternate frontend. Counts the decoder's questions.
class EglExportingCuda : public CUDARenderer
{
public:
    // The counter belongs to the test case, since the renderer itself is created by a factory and
    // handed to the decoder. It must outlive the decoder.
    explicit EglExportingCuda(int* questions)
        : m_Questions(questions)
    {
    }
    // Says yes each time and counts the question, so that the case can prove that the EGL path was
    // really considered.
    bool canExportEGL() override
    {
        (*m_Questions)++;
        return true;
    }
    // Accepts whatever display it is given without using it; no EGL image is made by this class.
    bool initializeEGL(EGLDisplay, const EGLExtensions&) override { return true; }

private:
    int* m_Questions;
};

// The captured lines, for failure messages.
QByteArray logText(const SdlLogCapture& log)
{
    QByteArray text;
    for (const std::string& line : log.lines()) {
        text += QByteArray::fromStdString(line) + '\n';
    }
    return text;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls the _data function
// first to fill the table of the slot with the matching name. The order matters here because the
// cases share one SDL window: the last one falls back to the SDL renderer, and after that the
// window may no longer be a Vulkan one. New cases that need Vulkan belong before it.
class TestPlVkRenderer : public QObject
{
    Q_OBJECT

private:
    // Owns the X server and the window for the whole run. m_Window is a borrowed pointer into it,
    // valid from initTestCase until cleanupTestCase closes the display.
    XvfbSdlWindow m_Display;
    // Holds the encoded streams; the directory is deleted with the test object.
    QTemporaryDir m_Streams;
    SDL_Window* m_Window = nullptr;

    DECODER_PARAMETERS parameters(int videoFormat, bool vsync = true)
    {
        // The braces zero the fields not set below, so a case starts from the same defaults
        // whatever was on the stack.
        DECODER_PARAMETERS params {};
        params.window = m_Window;
        params.vds = StreamingPreferences::VDS_AUTO;
        params.videoFormat = videoFormat;
        params.width = 320;
        params.height = 180;
        params.frameRate = 60;
        params.enableVsync = vsync;
        return params;
    }

    // Encodes a still picture of the colours to a file and decodes it again, so the renderer gets
    // real decoder output with its colour tags. A failure is logged as a warning and gives an
    // empty vector; callers check for that before they use front() or back().
    std::vector<FramePtr> makeFrames(const QString& name, const QuadrantColors& colors, const EncodeOptions& options)
    {
        QString error;
        const QString path = encodeH264(m_Streams.path(), name, colors, options, &error);
        if (path.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return {};
        }
        std::vector<FramePtr> frames = decodeH264(path, &error);
        if (frames.empty()) {
            qWarning("%s", qPrintable(error));
        }
        return frames;
    }

    // Renders the frames as the pacer does (wait, render) and once more, so that the swapchain
    // has presented the last one; then what the X server shows.
    QImage renderAndGrab(PlVkRenderer& renderer, const std::vector<FramePtr>& frames)
    {
        // Both calls are needed for each frame and in this order: waitToRender prepares for the
        // next frame and also notices a lost device, as gpuFailedStateDisablesVulkan shows.
        for (const FramePtr& frame : frames) {
            renderer.waitToRender();
            renderer.renderFrame(frame.get());
        }
        renderer.waitToRender();
        // Needs at least one frame, as back() on an empty vector is undefined. Repeating the last
        // frame leaves the displayed picture unchanged, whichever of the two the X server shows.
        renderer.renderFrame(frames.back().get());
        // Done on the rendering thread, before the window is read. The renderer must remain usable
        // afterwards: drawsOverlays comes through here twice with the same one.
        renderer.cleanupRenderContext();
        return grabX11Window(m_Window, k_WindowWidth, k_WindowHeight);
    }

private slots:
    void initTestCase()
    {
        QString error;
        // SDL creates Vulkan surfaces only for windows made with SDL_WINDOW_VULKAN, so the flag
        // has to be given at creation. If this check fails, Qt Test runs none of the cases.
        QVERIFY2(m_Display.open("Vulkan renderer test", k_WindowWidth, k_WindowHeight, &error, SDL_WINDOW_VULKAN),
                 qPrintable(error));
        m_Window = m_Display.window();
        QVERIFY(m_Streams.isValid());
    }

    void cleanupTestCase() { m_Display.close(); }

    void presentModes_data()
    {
        QTest::addColumn<bool>("vsync");
        QTest::addColumn<std::vector<VkPresentModeKHR>>("offered");
        QTest::addColumn<VkPresentModeKHR>("expected");
        QTest::addColumn<bool>("warns");
        // Immediate is last in this list and is still expected without v-sync, so the choice has
        // to follow the renderer's preference and not the order in which the driver offers the
        // modes.
        const std::vector<VkPresentModeKHR> all { VK_PRESENT_MODE_FIFO_KHR, VK_PRESENT_MODE_MAILBOX_KHR,
                                                  VK_PRESENT_MODE_FIFO_RELAXED_KHR, VK_PRESENT_MODE_IMMEDIATE_KHR };
        // V-sync takes FIFO even though faster modes are offered, and without a warning, because
        // nothing that was wanted is missing.
        QTest::newRow("v-sync: fifo") << true << all << VK_PRESENT_MODE_FIFO_KHR << false;
        QTest::newRow("immediate first") << false << all << VK_PRESENT_MODE_IMMEDIATE_KHR << false;
        // Mailbox is listed first, yet relaxed FIFO wins. The warning is about immediate mode
        // being absent, so it is expected in this row and the two after it.
        QTest::newRow("then fifo relaxed")
            << false
            << std::vector<VkPresentModeKHR> { VK_PRESENT_MODE_MAILBOX_KHR, VK_PRESENT_MODE_FIFO_RELAXED_KHR }
            << VK_PRESENT_MODE_FIFO_RELAXED_KHR << true;
        QTest::newRow("then mailbox") << false
                                      << std::vector<VkPresentModeKHR> { VK_PRESENT_MODE_FIFO_KHR, VK_PRESENT_MODE_MAILBOX_KHR }
                                      << VK_PRESENT_MODE_MAILBOX_KHR << true;
        // FIFO is the one mode Vulkan requires of every surface that can present, which makes it a
        // fallback that can be relied on.
        QTest::newRow("else fifo") << false << std::vector<VkPresentModeKHR> { VK_PRESENT_MODE_FIFO_KHR }
                                   << VK_PRESENT_MODE_FIFO_KHR << true;
    }

    void presentModes()
    {
        QFETCH(bool, vsync);
        QFETCH(std::vector<VkPresentModeKHR>, offered);
        QFETCH(VkPresentModeKHR, expected);
        QFETCH(bool, warns);
        // Must exist before the call so that it catches the warning. Being local, it starts empty
        // for each row, and no line from an earlier row can satisfy the check.
        SdlLogCapture log;
        QCOMPARE(PlVkRenderer::choosePresentMode(vsync, offered), expected);
        QCOMPARE(log.contains("Immediate present mode is not supported by the Vulkan driver"), warns);
    }

    void deviceOrder_data()
    {
        QTest::addColumn<std::vector<VkPhysicalDeviceType>>("types");
        QTest::addColumn<std::vector<int>>("order");
        constexpr auto integrated = VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU;
        constexpr auto discrete = VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU;
        constexpr auto cpu = VK_PHYSICAL_DEVICE_TYPE_CPU;
        // No devices is a valid input and gives an empty order, not an index to a device that does
        // not exist.
        QTest::newRow("none") << std::vector<VkPhysicalDeviceType> {} << std::vector<int> {};
        QTest::newRow("one cpu") << std::vector<VkPhysicalDeviceType> { cpu } << std::vector<int> { 0 };
        // The result holds indexes into the types. Device 0 keeps its place as the system's first
        // choice; of the rest the integrated ones at 3 and 4 come next in their given order, then
        // the discrete one at 2, and the CPU at 1 last.
        QTest::newRow("discrete first, then integrated before other discrete")
            << std::vector<VkPhysicalDeviceType> { discrete, cpu, discrete, integrated, integrated }
            << std::vector<int> { 0, 3, 4, 2, 1 };
        // The first place does not depend on the type: the CPU at 0 stays, then the integrated
        // device at 2 goes ahead of the discrete one at 1.
        QTest::newRow("cpu first stays first") << std::vector<VkPhysicalDeviceType> { cpu, discrete, integrated }
                                               << std::vector<int> { 0, 2, 1 };
    }

    void deviceOrder()
    {
        QFETCH(std::vector<VkPhysicalDeviceType>, types);
        QFETCH(std::vector<int>, order);
        QCOMPARE(PlVkRenderer::deviceTryOrder(types), order);
    }

    void deviceRefusals_data()
    {
        QTest::addColumn<uint32_t>("apiVersion");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("canPresent");
        QTest::addColumn<bool>("hdr10");
        QTest::addColumn<bool>("requireHdr");
        QTest::addColumn<bool>("allowSoftware");
        QTest::addColumn<QString>("refusal");
        const uint32_t v12 = VK_API_VERSION_1_2;
        const int gpu = VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU;
        const int cpu = VK_PHYSICAL_DEVICE_TYPE_CPU;
        // An empty text stands for "accepted". This device has no HDR10 either, which is no reason
        // to refuse it as long as HDR is not required; the "hdr wanted" row changes just that one
        // input.
        QTest::newRow("fine") << v12 << gpu << true << false << false << false << QString();
        QTest::newRow("old api") << uint32_t(VK_API_VERSION_1_1) << gpu << true << true << false << false
                                 << "Vulkan device 'dev' does not meet minimum Vulkan version";
        QTest::newRow("no present") << v12 << gpu << false << true << false << false
                                    << "Vulkan device 'dev' does not support presenting on window surface";
        QTest::newRow("hdr wanted") << v12 << gpu << true << false << true << false
                                    << "Vulkan device 'dev' does not support HDR10 (ST.2084 PQ)";
        QTest::newRow("hdr present") << v12 << gpu << true << true << true << false << QString();
        // Differs from the row "cpu allowed" only in the switch, so the two together show that the
        // device type alone is not what refuses it.
        QTest::newRow("cpu refused")
            << v12 << cpu << true << false << false << false
            << "Vulkan device 'dev' is a (probably slow) software renderer. Set PLVK_ALLOW_SOFTWARE=1 to allow "
               "using this device.";
        QTest::newRow("cpu allowed") << v12 << cpu << true << false << false << true << QString();
    }

    void deviceRefusals()
    {
        QFETCH(uint32_t, apiVersion);
        QFETCH(int, type);
        QFETCH(bool, canPresent);
        QFETCH(bool, hdr10);
        QFETCH(bool, requireHdr);
        QFETCH(bool, allowSoftware);
        QFETCH(QString, refusal);
        PlVkRenderer::DeviceFacts facts { "dev", apiVersion, VkPhysicalDeviceType(type), canPresent, hdr10 };
        const std::optional<std::string> result = PlVkRenderer::deviceRefusal(facts, requireHdr, allowSoftware);
        // No value means the device is accepted. QString treats null and empty as equal, so the
        // comparison works for both forms of "no refusal".
        QCOMPARE(result ? QString::fromStdString(*result) : QString(), refusal);
    }

    void overlayPositions_data()
    {
        QTest::addColumn<Overlay::OverlayType>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("debug") << Overlay::OverlayDebug << 100 << 50 << QPoint(0, 0);
        // Aligned to the right edge of the 640x360 target: 640 - 100 = 540. The bottom rows follow
        // in the same way, with 360 - 50 = 310.
        QTest::newRow("usage") << Overlay::OverlayUsage << 100 << 50 << QPoint(540, 0);
        QTest::newRow("status") << Overlay::OverlayStatusUpdate << 100 << 50 << QPoint(0, 310);
        QTest::newRow("mic") << Overlay::OverlayMicMute << 100 << 50 << QPoint(540, 310);
        QTest::newRow("camera") << Overlay::OverlayCamera << 100 << 50 << QPoint(540, 310);
        // The plain subtraction would give 640 - 700 = -60 and 360 - 400 = -40. The position is
        // held at zero, so an oversized overlay keeps its top left part visible.
        QTest::newRow("wider than target") << Overlay::OverlayCamera << 700 << 400 << QPoint(0, 0);
    }

    void overlayPositions()
    {
        QFETCH(Overlay::OverlayType, type);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QPoint, corner);
        const SDL_Point point = PlVkRenderer::overlayPosition(type, width, height, 640, 360);
        QCOMPARE(QPoint(point.x, point.y), corner);
    }

    void softwareFormats_data()
    {
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<int>("pixelFormat");
        QTest::addColumn<bool>("supported");
        QTest::newRow("h264 yuv420p") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_YUV420P) << true;
        QTest::newRow("h264 nv21") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_NV21) << true;
        // The bit depth has to match the stream: a 10-bit layout is refused for 8-bit video, and
        // the row "hevc10 yuv420p" has the reverse. The 4:4:4 rows do the same for the chroma
        // layout.
        QTest::newRow("h264 p010") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_P010LE) << false;
        // Vulkan frames are accepted in software mode too, next to the formats held in main
        // memory.
        QTest::newRow("h264 vulkan") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_VULKAN) << true;
        QTest::newRow("hevc10 p010") << VIDEO_FORMAT_HEVC_10BIT_420 << int(AV_PIX_FMT_P010LE) << true;
        QTest::newRow("hevc10 yuv420p") << VIDEO_FORMAT_HEVC_10BIT_420 << int(AV_PIX_FMT_YUV420P) << false;
        QTest::newRow("444 nv24") << VIDEO_FORMAT_H264_8BIT_444 << int(AV_PIX_FMT_NV24) << true;
        QTest::newRow("444 yuv420p") << VIDEO_FORMAT_H264_8BIT_444 << int(AV_PIX_FMT_YUV420P) << false;
        QTest::newRow("av1 444 10 p410") << VIDEO_FORMAT_AV1_10BIT_444 << int(AV_PIX_FMT_P410LE) << true;
        QTest::newRow("av1 444 10 yuv444p") << VIDEO_FORMAT_AV1_10BIT_444 << int(AV_PIX_FMT_YUV444P) << false;
        QTest::newRow("rgb") << VIDEO_FORMAT_H264_8BIT_420 << int(AV_PIX_FMT_RGB24) << false;
    }

    void softwareFormats()
    {
        QFETCH(int, videoFormat);
        QFETCH(int, pixelFormat);
        QFETCH(bool, supported);
        QCOMPARE(PlVkRenderer::isSoftwareFormatSupported(videoFormat, AVPixelFormat(pixelFormat)), supported);
        // Never initialised, so these answers must come without a Vulkan device; the first
        // argument false selects the mode for software frames.
        PlVkRenderer renderer(false, nullptr);
        QCOMPARE(renderer.isPixelFormatSupported(videoFormat, AVPixelFormat(pixelFormat)), supported);
        QCOMPARE(renderer.getPreferredPixelFormat(videoFormat), AV_PIX_FMT_VULKAN);
    }

    void colourDecisions()
    {
        QCOMPARE(PlVkRenderer::mappedColorLevels(AVCOL_RANGE_MPEG), PL_COLOR_LEVELS_LIMITED);
        QCOMPARE(PlVkRenderer::mappedColorLevels(AVCOL_RANGE_JPEG), PL_COLOR_LEVELS_FULL);
        // A range that is not stated counts as full, not as the limited range common in video.
        QCOMPARE(PlVkRenderer::mappedColorLevels(AVCOL_RANGE_UNSPECIFIED), PL_COLOR_LEVELS_FULL);
        // Zero is raised to a small positive value, while 0.05 passes unchanged. QCOMPARE on
        // floats allows a relative error only, so a returned zero would still fail against
        // 0.000001.
        QCOMPARE(PlVkRenderer::adjustedMinLuminance(0.0f), 0.000001f);
        QCOMPARE(PlVkRenderer::adjustedMinLuminance(0.05f), 0.05f);
    }

    // Hardware mode hands FFmpeg only a device context it built: never a reference to none.
    void hardwareModeRefusesCleanly()
    {
        SdlLogCapture log;
        // True if the renderer either reports success or leaves a device reference in the codec
        // context; a refusal has to avoid both. The pointer is read before avcodec_free_context,
        // which releases the context and clears it.
        auto prepares = [](PlVkRenderer& renderer) {
            AVCodecContext* context = avcodec_alloc_context3(nullptr);
            AVDictionary* options = nullptr;
            const bool prepared = renderer.prepareDecoderContext(context, &options);
            const bool hasDevice = context->hw_device_ctx != nullptr;
            av_dict_free(&options);
            avcodec_free_context(&context);
            return prepared || hasDevice;
        };
        {
            PlVkRenderer uninitialized(true, nullptr);
            QVERIFY(!prepares(uninitialized));
            QVERIFY(log.contains("Vulkan video decoding has no device context"));
        }
        // The checks after this describe a build that cannot decode with Vulkan. In other builds
        // the outcome would depend on the device, so the case ends here with the uninitialised
        // renderer already checked.
        if (PLVK_HAS_VULKAN_DECODING) {
            QSKIP("this build has Vulkan video decoding");
        }
        PlVkRenderer renderer(true, nullptr);
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_HEVC_8BIT_420);
        QVERIFY(!renderer.initialize(&params));
        QVERIFY(log.contains("Vulkan video decoding is not available in this build"));
        // Only the decoding is missing: the decoder keeps the Vulkan type for software frames.
        QCOMPARE(renderer.getInitFailureReason(), IFFmpegRenderer::InitFailureReason::Unknown);
        // The failed initialisation must leave the renderer in the same state as one that was
        // never initialised: still no device to hand over.
        QVERIFY(!prepares(renderer));
        QVERIFY(renderer.isPixelFormatSupported(VIDEO_FORMAT_HEVC_8BIT_420, AV_PIX_FMT_VULKAN));
        // Hardware mode takes no frames from main memory, while softwareFormats accepts this same
        // pixel format for 8-bit 4:2:0 video.
        QVERIFY(!renderer.isPixelFormatSupported(VIDEO_FORMAT_HEVC_8BIT_420, AV_PIX_FMT_YUV420P));
    }

    // The Vulkan video profile asked of the device for each stream format.
    void videoProfiles_data()
    {
        // The Vulkan enums travel as int, a type Qt already knows, so they need no meta-type
        // declarations; videoProfiles casts the results the same way.
        QTest::addColumn<int>("videoFormat");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("subsampling");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("profile");
        const int h264 = VK_VIDEO_CODEC_OPERATION_DECODE_H264_BIT_KHR;
        const int h265 = VK_VIDEO_CODEC_OPERATION_DECODE_H265_BIT_KHR;
        const int s420 = VK_VIDEO_CHROMA_SUBSAMPLING_420_BIT_KHR;
        const int s444 = VK_VIDEO_CHROMA_SUBSAMPLING_444_BIT_KHR;
        const int d8 = VK_VIDEO_COMPONENT_BIT_DEPTH_8_BIT_KHR;
        const int d10 = VK_VIDEO_COMPONENT_BIT_DEPTH_10_BIT_KHR;
        QTest::newRow("h264 high") << VIDEO_FORMAT_H264_8BIT_420 << "VK_KHR_video_decode_h264" << h264 << s420 << d8 << 100;
        QTest::newRow("h264 high 444") << VIDEO_FORMAT_H264_8BIT_444 << "VK_KHR_video_decode_h264" << h264 << s444 << d8 << 244;
        QTest::newRow("hevc main") << VIDEO_FORMAT_HEVC_8BIT_420 << "VK_KHR_video_decode_h265" << h265 << s420 << d8 << 1;
        QTest::newRow("hevc main 10") << VIDEO_FORMAT_HEVC_10BIT_420 << "VK_KHR_video_decode_h265" << h265 << s420 << d10 << 2;
        // Both range extension rows expect profile 4, so here the component depth is what
        // separates 8-bit from 10-bit.
        QTest::newRow("hevc rext 8") << VIDEO_FORMAT_HEVC_8BIT_444 << "VK_KHR_video_decode_h265" << h265 << s444 << d8 << 4;
        QTest::newRow("hevc rext 10") << VIDEO_FORMAT_HEVC_10BIT_444 << "VK_KHR_video_decode_h265" << h265 << s444 << d10 << 4;
#ifdef VK_KHR_video_decode_av1
        // Vulkan headers without AV1 decoding do not define these names, so the rows exist only
        // where the headers do; the matching branch in videoProfiles has the same guard.
        const int av1 = VK_VIDEO_CODEC_OPERATION_DECODE_AV1_BIT_KHR;
        // Profile 0 is a valid value here, which is why videoProfiles recognises "no codec" by the
        // operation and not by the profile.
        QTest::newRow("av1 main") << VIDEO_FORMAT_AV1_10BIT_420 << "VK_KHR_video_decode_av1" << av1 << s420 << d10 << 0;
        QTest::newRow("av1 high") << VIDEO_FORMAT_AV1_8BIT_444 << "VK_KHR_video_decode_av1" << av1 << s444 << d8 << 1;
#endif
        // A format without a codec bit has no extension and no profile: describeVideoProfile must
        // return false.
        QTest::newRow("no codec") << 0 << QString() << 0 << 0 << 0 << 0;
    }

    void videoProfiles()
    {
        QFETCH(int, videoFormat);
        QFETCH(QString, extension);
        QFETCH(int, operation);
        QFETCH(int, subsampling);
        QFETCH(int, depth);
        QFETCH(int, profile);
        QCOMPARE(QString::fromLatin1(PlVkRenderer::decodeExtension(videoFormat)), extension);
        PlVkRenderer::VideoProfile described;
        QCOMPARE(PlVkRenderer::describeVideoProfile(videoFormat, &described), operation != 0);
        // After a refusal the structure's contents mean nothing, so none of them is checked.
        if (operation == 0) {
            return;
        }
        QCOMPARE(described.info.sType, VK_STRUCTURE_TYPE_VIDEO_PROFILE_INFO_KHR);
        QCOMPARE(int(described.info.videoCodecOperation), operation);
        QCOMPARE(int(described.info.chromaSubsampling), subsampling);
        QCOMPARE(int(described.info.lumaBitDepth), depth);
        // One expected depth serves for both, as luma and chroma have the same depth in these
        // formats.
        QCOMPARE(int(described.info.chromaBitDepth), depth);
        // The codec's record is chained and says the profile.
        const auto* chained = static_cast<const VkBaseInStructure*>(described.info.pNext);
        // A failed QVERIFY returns at once, which protects the reads through the pointer below.
        QVERIFY(chained != nullptr);
        // The codec record is the end of the chain. Anything hung behind it would be passed on to
        // the driver as well.
        QVERIFY(chained->pNext == nullptr);
        if (operation == VK_VIDEO_CODEC_OPERATION_DECODE_H264_BIT_KHR) {
            // The chain must point into the same VideoProfile object and not at a temporary. It
            // also means that a plain copy of the structure would still point at the original's
            // record.
            QCOMPARE(chained, reinterpret_cast<const VkBaseInStructure*>(&described.h264));
            QCOMPARE(described.h264.sType, VK_STRUCTURE_TYPE_VIDEO_DECODE_H264_PROFILE_INFO_KHR);
            QCOMPARE(int(described.h264.stdProfileIdc), profile);
            QCOMPARE(described.h264.pictureLayout, VK_VIDEO_DECODE_H264_PICTURE_LAYOUT_PROGRESSIVE_KHR);
        } else if (operation == VK_VIDEO_CODEC_OPERATION_DECODE_H265_BIT_KHR) {
            QCOMPARE(chained, reinterpret_cast<const VkBaseInStructure*>(&described.h265));
            QCOMPARE(described.h265.sType, VK_STRUCTURE_TYPE_VIDEO_DECODE_H265_PROFILE_INFO_KHR);
            QCOMPARE(int(described.h265.stdProfileIdc), profile);
        }
#ifdef VK_KHR_video_decode_av1
        else {
            QCOMPARE(chained, reinterpret_cast<const VkBaseInStructure*>(&described.av1));
            QCOMPARE(int(described.av1.stdProfile), profile);
        }
#endif
    }

    void codedExtents_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("supported");
        QTest::newRow("720p") << QSize(1280, 720) << true;
        // Both limits are inclusive: 64x48 and 4096x2304 pass, while one pixel beyond, 63 wide or
        // 2305 high, is refused.
        QTest::newRow("at the minimum") << QSize(64, 48) << true;
        QTest::newRow("at the maximum") << QSize(4096, 2304) << true;
        QTest::newRow("too narrow") << QSize(63, 720) << false;
        QTest::newRow("too tall") << QSize(1280, 2305) << false;
        QTest::newRow("zero") << QSize(0, 0) << false;
        // The capability limits are unsigned, so the sign has to be dealt with: 1280 without it
        // would be inside the limits, and -1280 converted to 32 bits would be 4294966016.
        QTest::newRow("negative") << QSize(-1280, 720) << false;
    }

    void codedExtents()
    {
        QFETCH(QSize, size);
        QFETCH(bool, supported);
        VkVideoCapabilitiesKHR capabilities {};
        capabilities.minCodedExtent = { 64, 48 };
        capabilities.maxCodedExtent = { 4096, 2304 };
        QCOMPARE(PlVkRenderer::codedExtentSupported(capabilities, size.width(), size.height()), supported);
    }

    void cpuDeviceNeedsSwitch()
    {
        // Removes the switch even if the caller's environment has it, since otherwise the CPU
        // device would be accepted and the refusal never seen.
        ScopedEnv env("PLVK_ALLOW_SOFTWARE", nullptr);
        SdlLogCapture log;
        PlVkRenderer renderer(false, nullptr);
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(!renderer.initialize(&params));
        QVERIFY(log.contains("is a (probably slow) software renderer. Set PLVK_ALLOW_SOFTWARE=1"));
        QVERIFY(log.contains("No suitable Vulkan devices found!"));
        // No codec changes that: the decoder does not ask this renderer again.
        QCOMPARE(renderer.getInitFailureReason(), IFFmpegRenderer::InitFailureReason::NoSoftwareSupport);
    }

    void rendersSoftwareFrames_data()
    {
        QTest::addColumn<QString>("matrix");
        QTest::addColumn<bool>("fullRange");
        QTest::addColumn<int>("pixelFormat");
        QTest::addColumn<int>("videoFormat");
        QTest::newRow("8-bit bt601 limited") << "bt601" << false << int(AV_PIX_FMT_YUV420P) << VIDEO_FORMAT_H264_8BIT_420;
        QTest::newRow("8-bit bt709 full") << "bt709" << true << int(AV_PIX_FMT_YUV420P) << VIDEO_FORMAT_H264_8BIT_420;
        QTest::newRow("8-bit nv12 bt709 limited") << "bt709" << false << int(AV_PIX_FMT_NV12) << VIDEO_FORMAT_H264_8BIT_420;
        // The frames still come from the 8-bit H.264 stream and are converted afterwards. The
        // video format only tells the renderer what kind of stream to prepare for, so 10-bit
        // output needs no 10-bit encoder.
        QTest::newRow("10-bit bt709 limited") << "bt709" << false << int(AV_PIX_FMT_YUV420P10LE)
                                              << VIDEO_FORMAT_HEVC_10BIT_420;
        QTest::newRow("10-bit p010 bt601 full") << "bt601" << true << int(AV_PIX_FMT_P010LE) << VIDEO_FORMAT_HEVC_10BIT_420;
    }

    void rendersSoftwareFrames()
    {
        QFETCH(QString, matrix);
        QFETCH(bool, fullRange);
        QFETCH(int, pixelFormat);
        QFETCH(int, videoFormat);
        ScopedEnv env("PLVK_ALLOW_SOFTWARE", "1");
        TestVideoSession session;
        // Declared before the renderer, so it is destroyed after it: the session stays current for
        // the renderer's whole life, including its destructor.
        ActiveVideoSession active(&session);

        EncodeOptions options;
        options.matrix = matrix;
        options.fullRange = fullRange;
        const QuadrantColors colors = brightQuadrants();
        // The name is built from the matrix and the range only. Rows that differ just in pixel
        // format encode the same picture with the same options, so sharing a name does no harm.
        std::vector<FramePtr> decoded = makeFrames(QStringLiteral("q%1%2").arg(matrix).arg(fullRange), colors, options);
        QVERIFY(!decoded.empty());
        std::vector<FramePtr> frames;
        for (const FramePtr& frame : decoded) {
            // A matching format only gets a new reference to the same picture data; otherwise the
            // picture is converted, for example from planar YUV420P to NV12.
            frames.push_back(pixelFormat == frame->format ? FramePtr(av_frame_clone(frame.get()))
                                                          : convertFrame(frame.get(), pixelFormat));
            // The range tag must survive the conversion, as the renderer derives the colour levels
            // from it. A lost tag would show up later as a colour mismatch that is hard to trace.
            QCOMPARE(frames.back()->color_range, fullRange ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG);
        }

        SdlLogCapture log;
        PlVkRenderer renderer(false, nullptr);
        DECODER_PARAMETERS params = parameters(videoFormat);
        QVERIFY(renderer.initialize(&params));
        QVERIFY(log.contains("Vulkan rendering device chosen: "));
        // The retry is specific to 10-bit streams. An 8-bit stream must not ask for an HDR device
        // at all, which the other branch checks through the missing log line.
        if (videoFormat & VIDEO_FORMAT_GROUP_10BIT) {
            // Xvfb's surface has no HDR10 colour space: the HDR-capable choice fails, the retry
            // without HDR output succeeds.
            QVERIFY(log.contains("does not support HDR10 (ST.2084 PQ)"));
            QVERIFY(log.contains("No suitable HDR-capable Vulkan devices found!"));
        } else {
            QVERIFY(!log.contains("HDR-capable"));
        }
        QVERIFY(renderer.testRenderFrame(frames.front().get()));

        const QImage image = renderAndGrab(renderer, frames);
        // Checked before the colours, so that a renderer that gave up is reported as such and not
        // as a wrong picture.
        QVERIFY(!renderer.hasRenderFailure());
        // Saved before the comparison, because a failed check returns from the case and the
        // picture is then most useful. The row's name goes into the file name so that rows do not
        // overwrite each other.
        image.save(testArtifactPath(QStringLiteral("plvkrenderer-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))));
        // 320x180 fills the 640x360 window exactly.
        const QString mismatch = checkQuadrants(image, QRect(0, 0, k_WindowWidth, k_WindowHeight), colors, k_Tolerance);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QVERIFY(!session.isVulkanDisabled());
    }

    void drawsOverlays()
    {
        ScopedEnv env("PLVK_ALLOW_SOFTWARE", "1");
        TestVideoSession session;
        ActiveVideoSession active(&session);
        // One dark colour everywhere, so that bright pixels can come from the overlay alone: qGray
        // gives (30 * 11 + 40 * 16 + 90 * 5) / 32 = 44, far below the 200 that brightPixels looks
        // for.
        QuadrantColors dark { { { 30, 40, 90, 255 }, { 30, 40, 90, 255 }, { 30, 40, 90, 255 }, { 30, 40, 90, 255 } } };
        std::vector<FramePtr> frames = makeFrames(QStringLiteral("dark"), dark, EncodeOptions());
        QVERIFY(!frames.empty());

        PlVkRenderer renderer(false, nullptr);
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer.initialize(&params));
        // The overlay manager belongs to the session, which outlives the renderer because it is
        // declared first. The pointer is therefore taken back at the end of the case.
        session.m_Overlays.setOverlayRenderer(&renderer);
        session.m_Overlays.setOverlayColor(Overlay::OverlayStatusUpdate, SDL_Color { 255, 255, 255, 255 });
        session.m_Overlays.updateOverlayText(Overlay::OverlayStatusUpdate, "WWWWWWWW");
        session.m_Overlays.setOverlayState(Overlay::OverlayStatusUpdate, true);

        QImage image = renderAndGrab(renderer, frames);
        image.save(testArtifactPath(QStringLiteral("plvkrenderer-overlay.png")));
        // Captures the image by reference, so after the second grab the same lambda counts in the
        // new picture. QRect's bottom() and right() are the last coordinates inside the area,
        // hence the "<=" in the loops.
        auto brightPixels = [&image](QRect area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); y++) {
                for (int x = area.left(); x <= area.right(); x++) {
                    count += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
                }
            }
            return count;
        };
        // The status overlay sits at the bottom left; the rest stays the video.
        QVERIFY(brightPixels(QRect(0, k_WindowHeight - 60, 200, 60)) > 50);
        // The upper half, rows 0 to 179, must have no bright pixel at all; an overlay drawn in a
        // wrong corner at the top would be caught here.
        QCOMPARE(brightPixels(QRect(0, 0, k_WindowWidth, k_WindowHeight / 2)), 0);

        // Hidden again: gone at the next frame without a new surface.
        session.m_Overlays.setOverlayState(Overlay::OverlayStatusUpdate, false);
        // The same renderer draws the same frames again, so the hidden overlay is the one thing
        // that changed, and the whole window must be dark.
        image = renderAndGrab(renderer, frames);
        QCOMPARE(brightPixels(QRect(0, 0, k_WindowWidth, k_WindowHeight)), 0);
        session.m_Overlays.setOverlayRenderer(nullptr);
    }

    // The automatic search, before the fallback below (whose SDL renderer turns the window into
    // an OpenGL one). On this machine the V4L2 decoders met first cannot open: their failed
    // attempts must leave the window a Vulkan window for the software decoder after them, and
    // for every decoder the session builds later.
    void decoderChoosesVulkanForSoftwareFrames()
    {
        ScopedEnv env("PLVK_ALLOW_SOFTWARE", "1");
        TestVideoSession session;
        ActiveVideoSession active(&session);
        // The second pass starts with the window as the first decoder left it, after that decoder
        // was destroyed at the end of its pass. A change to the window that shows only at the next
        // build is caught this way.
        for (int build = 0; build < 2; build++) {
            SdlLogCapture log;
            FFmpegVideoDecoder decoder(true, RendererFactories::builtIn());
            DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
            QVERIFY(decoder.initialize(&params));
            // Proves that a decoder was tried and failed before the working one. Without such an
            // attempt the window checks below would pass without testing anything.
            QVERIFY2(log.contains("Unable to open decoder for format: 1"), logText(log).constData());
            QVERIFY2(!log.contains("isn't a Vulkan window"), logText(log).constData());
            QVERIFY2(log.contains("Using Vulkan renderer"), logText(log).constData());
            QVERIFY(decoder.getBackendRenderer() != nullptr);
            QVERIFY2(decoder.getBackendRenderer()->getRendererType() == IFFmpegRenderer::RendererType::Vulkan,
                     logText(log).constData());
            QVERIFY(!decoder.isHardwareAccelerated());
            QCOMPARE(decoder.getDecoderColorRange(), STREAM_COLOR_RANGE_FULL);
            QCOMPARE(decoder.getDecoderColorspace(), STREAM_COLOR_SPACE_BT709);
            QVERIFY(decoder.isHdrSupported());
            QVERIFY(SDL_GetWindowFlags(m_Window) & SDL_WINDOW_VULKAN);
        }
    }

    // A hardware backend whose GPU cannot decode the stream (CUDA on the driver double, whose
    // decoding FFmpeg cannot load) with a frontend that would recreate the window as an OpenGL
    // one: SDL's read-back, or EGL over a backend that exports EGL images. The failed attempt
    // must leave a Vulkan window to the software decoder after it.
    void failedHardwareAttemptKeepsVulkanWindow_data()
    {
        QTest::addColumn<bool>("exportsEgl");
        QTest::newRow("SDL read-back frontend") << false;
        QTest::newRow("EGL frontend") << true;
    }

    void failedHardwareAttemptKeepsVulkanWindow()
    {
        QFETCH(bool, exportsEgl);
        // A precondition, stated so that a window spoiled by an earlier case is reported as that
        // and not as a fault of the attempt tested here.
        QVERIFY2(SDL_GetWindowFlags(m_Window) & SDL_WINDOW_VULKAN, "an earlier case left an OpenGL window");
        // Loaded under its soname, so that FFmpeg's loader takes it for the CUDA device.
        void* driver = dlopen(CORVANTIS_FAKECUDA_PATH, RTLD_NOW | RTLD_GLOBAL);
        QVERIFY2(driver != nullptr, dlerror());
        ScopedEnv env("PLVK_ALLOW_SOFTWARE", "1");
        TestVideoSession session;
        ActiveVideoSession active(&session);
        int eglQuestions = 0;
        RendererFactories renderers = RendererFactories::builtIn();
        if (exportsEgl) {
            // Replaces only the CUDA entry of the built-in table; the others stay, so the search
            // still reaches Vulkan. The lambda holds a reference to the counter, which is declared
            // before the table and the decoder and so outlives both.
            renderers.set(RendererKind::Cuda, [&eglQuestions](const RendererRequest&) {
                return std::make_unique<EglExportingCuda>(&eglQuestions);
            });
        }
        {
            SdlLogCapture log;
            // The inner block destroys the decoder before the window is checked again and before
            // dlclose, so no renderer is left that could call into the unloaded driver.
            FFmpegVideoDecoder decoder(true, renderers);
            DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
            QVERIFY(decoder.initialize(&params));
            QVERIFY2(log.contains("Using CUDA accelerated decoder"), logText(log).constData());
            // With the line before it this shows that CUDA was chosen and failed only at the test
            // decode, after its frontend had been considered: the point at which the window could
            // have been recreated.
            QVERIFY2(log.contains("Test decode failed"), logText(log).constData());
            // Makes sure that each row took its own path: the double must have been asked about
            // EGL in the EGL row, while in the other row it is not installed and the counter stays
            // at zero.
            QCOMPARE(eglQuestions > 0, exportsEgl);
            QVERIFY2(!log.contains("isn't a Vulkan window"), logText(log).constData());
            QVERIFY(decoder.getBackendRenderer() != nullptr);
            QVERIFY2(decoder.getBackendRenderer()->getRendererType() == IFFmpegRenderer::RendererType::Vulkan,
                     logText(log).constData());
        }
        QVERIFY(SDL_GetWindowFlags(m_Window) & SDL_WINDOW_VULKAN);
        dlclose(driver);
    }

    // A lost device is noticed before the next frame starts: Vulkan is given up for the stream
    // and the session rebuilds the decoder.
    void gpuFailedStateDisablesVulkan()
    {
        ScopedEnv env("PLVK_ALLOW_SOFTWARE", "1");
        TestVideoSession session;
        ActiveVideoSession active(&session);
        std::vector<FramePtr> frames = makeFrames(QStringLiteral("lost"), defaultQuadrants(), EncodeOptions());
        QVERIFY(!frames.empty());
        // Throws away resets left by earlier cases, so that the counts below belong to this one.
        drainEvents(SDL_RENDER_DEVICE_RESET);

        SdlLogCapture log;
        PlVkRenderer renderer(false, nullptr);
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(renderer.initialize(&params));
        renderer.waitToRender();
        renderer.renderFrame(frames.front().get());
        // A good frame first shows that the failure found below comes from the lost device and not
        // from the setup.
        QVERIFY(!renderer.hasRenderFailure());

        // The flag covers just the one waitToRender call and is cleared before the next check: a
        // failed QVERIFY returns from the case, and a flag still set would fail the renderers of
        // the cases after it.
        s_GpuLost = true;
        renderer.waitToRender();
        s_GpuLost = false;
        QVERIFY(renderer.hasRenderFailure());
        QVERIFY2(log.contains("Vulkan GPU entered failed state; disabling Vulkan for this stream"), logText(log).constData());
        QVERIFY(session.isVulkanDisabled());
        QCOMPARE(drainEvents(SDL_RENDER_DEVICE_RESET), 1);
        // The device answers as healthy again, yet the renderer must stay failed. Drawing and
        // waiting once more may neither log a second line nor queue a second reset, which would
        // make the session rebuild its decoder twice.
        renderer.renderFrame(frames.front().get());
        renderer.waitToRender();
        QCOMPARE(log.count("disabling Vulkan for this stream"), 1);
        QCOMPARE(drainEvents(SDL_RENDER_DEVICE_RESET), 0);
    }

    void mappingFailureDisablesVulkan()
    {
        ScopedEnv env("PLVK_ALLOW_SOFTWARE", "1");
        TestVideoSession session;
        ActiveVideoSession active(&session);
        std::vector<FramePtr> frames = makeFrames(QStringLiteral("fail"), defaultQuadrants(), EncodeOptions());
        QVERIFY(!frames.empty());
        drainEvents(SDL_RENDER_DEVICE_RESET);

        SdlLogCapture log;
        {
            PlVkRenderer renderer(false, nullptr);
            DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
            QVERIFY(renderer.initialize(&params));
            // The switch is static and so acts on the renderers of the whole program, not on this
            // one alone. It is turned off again before the first check that could leave the case
            // early.
            PlVkRenderer::setMappingFailureForTests(true);
            renderer.waitToRender();
            renderer.renderFrame(frames.front().get());
            PlVkRenderer::setMappingFailureForTests(false);
            QVERIFY(renderer.hasRenderFailure());
            QVERIFY(log.contains("Vulkan frame mapping failed; disabling Vulkan for this stream"));
            QVERIFY(session.isVulkanDisabled());
            // Exactly one reset: none would leave the stream on a dead renderer, and more than one
            // would ask for needless rebuilds.
            QCOMPARE(drainEvents(SDL_RENDER_DEVICE_RESET), 1);

            // One-way: later frames do nothing and ask for nothing more.
            renderer.waitToRender();
            renderer.renderFrame(frames.front().get());
            QCOMPARE(drainEvents(SDL_RENDER_DEVICE_RESET), 0);
            QCOMPARE(log.count("disabling Vulkan for this stream"), 1);
        }

        // A new renderer without a failure of its own, in the same session: it must refuse because
        // the session remembers that Vulkan was given up. The failed renderer is already destroyed
        // by the end of the block above.
        PlVkRenderer later(false, nullptr);
        DECODER_PARAMETERS params = parameters(VIDEO_FORMAT_H264_8BIT_420);
        QVERIFY(!later.initialize(&params));
        // The same reason as for a refused CPU device, so the decoder does not come back to this
        // renderer with another codec.
        QCOMPARE(later.getInitFailureReason(), IFFmpegRenderer::InitFailureReason::NoSoftwareSupport);
        QVERIFY(log.contains("Skipping Vulkan after a failure in this stream"));

        // The rebuilt decoder of the stream takes the SDL renderer.
        log.clear();
        FFmpegVideoDecoder decoder(true, RendererFactories::builtIn());
        QVERIFY(decoder.initialize(&params));
        QVERIFY(log.contains("Skipping Vulkan after a failure in this stream"));
        QVERIFY(decoder.getBackendRenderer() != nullptr);
        // The software switch is still set and a Vulkan device is present, so it is the session's
        // memory of the failure that leads to SDL.
        QVERIFY2(decoder.getBackendRenderer()->getRendererType() == IFFmpegRenderer::RendererType::SDL,
                 logText(log).constData());
    }

};

// Creates a QCoreApplication without Qt's own GUI, as the window comes from SDL. The .moc file has
// to be included after the class because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestPlVkRenderer)
#include "tst_plvkrenderer.moc"
