// The decoder end to end: the project's stream test host encodes live video, the protocol core
// receives it over loopback, and the decoder pulls the units, decodes them and renders them
// through the pacer into an SDL window on Xvfb. Every frame the renderer gets must be the frame
// that ffmpeg's own decoder makes of the very bytes the host encoded (its video dump), at the
// same position in the stream: H.264 through the SPS rewrite, HEVC, AV1 through libdav1d and
// 10-bit HEVC, with the SDL renderer and, for H.264 and 10-bit HEVC, the Vulkan renderer on
// Mesa's lavapipe, whose window must show ffmpeg's last frame once the stream has ended.

#include "streaming/video/ffmpeg-renderers/plvkrenderer.h"
#include "streaming/video/ffmpeg-renderers/sdlrenderer.h"
#include "streaming/video/ffmpeg.h"
#include "corevideodecoder.h"
#include "deadline.h"
#include "streamharness.h"
#include "videotestsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

extern "C" {
#include <libavutil/mastering_display_metadata.h>
}

namespace {

constexpr int k_Width = 640;
constexpr int k_Height = 360;
constexpr int k_Fps = 30;
constexpr int k_Frames = 45;

// What a renderer got: frame position in the stream (from its presentation time) -> MD5.
class FrameLog
{
public:
    void add(const AVFrame* frame)
    {
        // The host stamps frame n (from 1) with n / fps seconds; the decoder passes on milliseconds.
        const int index = int((frame->pts * k_Fps + 500) / 1000) - 1;
        const QString md5 = frameMd5(frame);
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Frames[index] = md5;
        m_Formats.insert(frame->format);
        const AVFrameSideData* mastering = av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA);
        m_Mastering = mastering != nullptr ? *reinterpret_cast<const AVMasteringDisplayMetadata*>(mastering->data)
                                           : std::optional<AVMasteringDisplayMetadata>();
        const AVFrameSideData* light = av_frame_get_side_data(frame, AV_FRAME_DATA_CONTENT_LIGHT_LEVEL);
        m_Light = light != nullptr ? *reinterpret_cast<const AVContentLightMetadata*>(light->data)
                                   : std::optional<AVContentLightMetadata>();
    }
    // The HDR side data of the newest frame.
    std::optional<AVMasteringDisplayMetadata> mastering() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Mastering;
    }
    std::optional<AVContentLightMetadata> light() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Light;
    }
    std::map<int, QString> frames() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Frames;
    }
    std::set<int> formats() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Formats;
    }
    bool has(int index) const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Frames.count(index) != 0;
    }
    // Frames the renderer has finished with (noted after its renderFrame returns).
    void finished() { m_Finished++; }
    int finishedCount() const { return m_Finished; }

private:
    mutable std::mutex m_Lock;
    std::map<int, QString> m_Frames;
    std::set<int> m_Formats;
    std::optional<AVMasteringDisplayMetadata> m_Mastering;
    std::optional<AVContentLightMetadata> m_Light;
    std::atomic<int> m_Finished { 0 };
};

// The SDL renderer of this build, noting every frame before it draws it.
class HashingSdlRenderer : public SdlRenderer
{
public:
    explicit HashingSdlRenderer(FrameLog& log)
        : m_Log(log)
    {
    }
    void renderFrame(AVFrame* frame) override
    {
        m_Log.add(frame);
        SdlRenderer::renderFrame(frame);
    }

private:
    FrameLog& m_Log;
};

// The Vulkan renderer of this build, noting every frame on the pacer's render thread before it
// presents it.
class HashingPlVkRenderer : public PlVkRenderer
{
public:
    explicit HashingPlVkRenderer(FrameLog& log)
        : PlVkRenderer(false, nullptr)
        , m_Log(log)
    {
    }
    void renderFrame(AVFrame* frame) override
    {
        m_Log.add(frame);
        PlVkRenderer::renderFrame(frame);
        m_Log.finished();
    }

private:
    FrameLog& m_Log;
};

// Stands in for the SDL renderer, which presents no 10-bit video: takes FFmpeg's 10-bit frames
// on the pacer's render thread and only notes them.
class TenBitFrameSink : public IFFmpegRenderer
{
public:
    explicit TenBitFrameSink(FrameLog& log)
        : IFFmpegRenderer(RendererType::Unknown)
        , m_Log(log)
    {
    }
    bool initialize(PDECODER_PARAMETERS params) override { return (params->videoFormat & VIDEO_FORMAT_GROUP_10BIT) != 0; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    void renderFrame(AVFrame* frame) override { m_Log.add(frame); }
    enum AVPixelFormat getPreferredPixelFormat(int) override { return AV_PIX_FMT_YUV420P10LE; }

private:
    FrameLog& m_Log;
};

struct Codec
{
    const char* name;
    int videoFormat;
    int codecModes;
    QStringList ffmpegInput; // how ffmpeg reads the host's dump
    bool vulkan = false;     // presented by the Vulkan renderer on lavapipe
};

// Sets environment variables for the scope (the Vulkan rows' switches).
class ScopedEnvironment
{
public:
    ~ScopedEnvironment()
    {
        for (const QByteArray& name : m_Names) {
            qunsetenv(name.constData());
        }
    }
    void set(const char* name, const char* value)
    {
        qputenv(name, value);
        m_Names.append(name);
    }

private:
    QList<QByteArray> m_Names;
};

} // namespace

Q_DECLARE_METATYPE(Codec)

class TestFFmpegStream : public QObject
{
    Q_OBJECT

private:
    XvfbSdlWindow m_Display;
    QTemporaryDir m_Dir;
    SDL_Window* m_Window = nullptr;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_Display.open("FFmpegVideoDecoder test", k_Width, k_Height, &error), qPrintable(error));
        m_Window = m_Display.window();
        QVERIFY(m_Dir.isValid());
    }

    void cleanupTestCase() { m_Display.close(); }

    void decodedFramesMatchFfmpeg_data()
    {
        QTest::addColumn<Codec>("codec");
        QTest::newRow("h264") << Codec { "h264", VIDEO_FORMAT_H264_8BIT_420, SERVER_CODEC_MODE_H264_8BIT_420, { "-f", "h264" } };
        QTest::newRow("hevc") << Codec { "hevc", VIDEO_FORMAT_HEVC_8BIT_420, SERVER_CODEC_MODE_HEVC_8BIT_420, { "-f", "hevc" } };
        QTest::newRow("av1") << Codec { "av1", VIDEO_FORMAT_AV1_8BIT_420, SERVER_CODEC_MODE_AV1_8BIT_420,
                                        { "-f", "ivf", "-c:v", "libdav1d" } };
        QTest::newRow("hevc 10-bit") << Codec { "hevc10", VIDEO_FORMAT_HEVC_10BIT_420,
                                                SERVER_CODEC_MODE_HEVC_8BIT_420 | SERVER_CODEC_MODE_HEVC_10BIT_420,
                                                { "-f", "hevc" } };
        QTest::newRow("h264 vulkan") << Codec { "h264vk", VIDEO_FORMAT_H264_8BIT_420, SERVER_CODEC_MODE_H264_8BIT_420,
                                                { "-f", "h264" }, true };
        QTest::newRow("hevc 10-bit vulkan") << Codec { "hevc10vk", VIDEO_FORMAT_HEVC_10BIT_420,
                                                       SERVER_CODEC_MODE_HEVC_8BIT_420 | SERVER_CODEC_MODE_HEVC_10BIT_420,
                                                       { "-f", "hevc" }, true };
    }

    void decodedFramesMatchFfmpeg()
    {
        QFETCH(Codec, codec);
        const bool tenBit = (codec.videoFormat & VIDEO_FORMAT_GROUP_10BIT) != 0;
        FrameLog frames;
        CoreVideoDecoder stream;
        stream.width = k_Width;
        stream.height = k_Height;
        stream.frameRate = k_Fps;
        stream.window = m_Window;
        stream.renderers = RendererFactories::builtIn();
        ScopedEnvironment environment;
        std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> vulkanWindow(nullptr, SDL_DestroyWindow);
        if (codec.vulkan) {
            // A window of its own: the SDL renderer of the other rows makes theirs an OpenGL one.
            vulkanWindow.reset(SDL_CreateWindow("Vulkan stream", 0, 0, k_Width, k_Height,
                                                SDL_WINDOW_SHOWN | SDL_WINDOW_VULKAN));
            QVERIFY2(vulkanWindow != nullptr, SDL_GetError());
            stream.window = vulkanWindow.get();
            // The automatic search: the V4L2 decoders met first cannot open here, and their
            // attempts leave the window to the software decoder's Vulkan renderer.
            environment.set("PLVK_ALLOW_SOFTWARE", "1");
            stream.renderers.set(RendererKind::Vulkan,
                                 [&](const RendererRequest&) { return std::make_unique<HashingPlVkRenderer>(frames); });
        } else if (tenBit) {
            stream.renderers.set(RendererKind::Sdl, [&](const RendererRequest&) { return std::make_unique<TenBitFrameSink>(frames); });
        } else {
            stream.renderers.set(RendererKind::Sdl, [&](const RendererRequest&) { return std::make_unique<HashingSdlRenderer>(frames); });
        }
        CoreVideoDecoder::current = &stream;
        TestVideoSession session;
        ActiveVideoSession active(&session);
        SdlLogCapture log;

        // What the session announces comes from a probe decoder, as before a real stream.
        int capabilities = 0;
        {
            FFmpegVideoDecoder probe(true, stream.renderers);
            DECODER_PARAMETERS params = stream.parameters(codec.videoFormat, true);
            QVERIFY(probe.initialize(&params));
            capabilities = probe.getDecoderCapabilities();
        }
        QCOMPARE(capabilities & CAPABILITY_PULL_RENDERER, CAPABILITY_PULL_RENDERER);
        QCOMPARE(capabilities & CAPABILITY_RFI_H264, 0);

        const QString dumpPath = m_Dir.filePath(QString::fromLatin1(codec.name) + QStringLiteral(".dump"));
        streamtest::HostProcess host;
        QVERIFY(host.start("sunshine", { "--frames", std::to_string(k_Frames), "--video-dump", dumpPath.toStdString() }));
        // Held until the decoder is up, so that no frame queues before anything renders.
        host.command(R"({"action":"pauseVideo","paused":true})");

        streamtest::capture().reset();
        streamtest::ClientOptions options;
        options.width = k_Width;
        options.height = k_Height;
        options.fps = k_Fps;
        options.formats = codec.videoFormat;
        options.codecModes = codec.codecModes;
        CONNECTION_LISTENER_CALLBACKS listener = streamtest::listenerCallbacks();
        AUDIO_RENDERER_CALLBACKS audio = streamtest::audioCallbacks();
        DECODER_RENDERER_CALLBACKS video;
        SkInitializeVideoCallbacks(&video);
        video.setup = CoreVideoDecoder::setup;
        video.cleanup = CoreVideoDecoder::cleanup;
        video.capabilities = capabilities;
        QCOMPARE(streamtest::startClient(host, options, &listener, &video, &audio), 0);
        QCOMPARE(stream.setups, 1);
        QVERIFY(stream.decoder != nullptr);
        // The thread names itself once it runs.
        QVERIFY(waitFor([] { return processHasThread("FFDecoder"); }));
        if (tenBit) {
            // The host's display goes HDR with mastering metadata (primaries and white point in
            // 1/50000, luminances, light levels); every decoded frame then carries it.
            host.command(R"({"action":"hdr","enabled":true,"metadata":[34000,16000,13250,34500,7500,3000,15635,16450,1000,50,800,400,600]})");
            QVERIFY(waitFor([] { return SkGetCurrentHostDisplayHdrMode(); }));
        }
        // The session's event loop renders the frames queued for the main thread.
        auto runEventLoop = [&](const std::function<bool()>& until, int timeoutMs) {
            QDeadlineTimer deadline(timeoutMs);
            while (!until() && !deadline.hasExpired()) {
                SDL_Event event;
                if (SDL_WaitEventTimeout(&event, 5) && event.type == SDL_USEREVENT && event.user.code == 0) {
                    stream.decoder->renderFrameOnMainThread();
                }
            }
        };
        if (codec.vulkan) {
            // The first frame alone, and rendered, before the rest goes: the first render on
            // lavapipe (libplacebo builds its shaders) took 2 to 4 s on a loaded machine, longer
            // than the whole 1.5 s stream. Every frame then waited behind it, and a renderer that
            // has not once caught up has every waiting frame dropped after a render: the last one
            // went with them and nothing followed.
            host.command(R"({"action":"stepVideo","frames":1})");
            runEventLoop([&] { return frames.finishedCount() > 0; }, TestDeadline::ms());
            QVERIFY2(frames.finishedCount() > 0, "the first frame never reached the renderer");
            // Then a live stream: stepped further, the Vulkan renderer gets no frame after the
            // first. The pacer drops frames that wait while the renderer is behind; one that has
            // caught up within the last half second keeps the newest: the last frame reaches it.
            host.command(R"({"action":"pauseVideo","paused":false})");
            runEventLoop([&] { return frames.has(k_Frames - 1); }, TestDeadline::ms());
        } else {
            // One frame at a time, each let go once the renderer has the one before: the pacer,
            // which drops the frames a renderer falls behind on (on a loaded machine, most of a
            // live stream's), never holds two.
            for (int index = 0; index < k_Frames; index++) {
                host.command(R"({"action":"stepVideo","frames":1})");
                runEventLoop([&] { return frames.has(index); }, TestDeadline::ms());
                if (!frames.has(index)) {
                    qWarning("frame %d never reached the renderer", index);
                    break; // the connection still ends below
                }
            }
        }
        SkStopConnection();
        QVERIFY(stream.decoder == nullptr);
        const QJsonObject record = host.stop();
        CoreVideoDecoder::current = nullptr;

        // The host was asked for one reference frame exactly when the SPS is rewritten.
        const bool h264 = (codec.videoFormat & VIDEO_FORMAT_GROUP_H264) != 0;
        QCOMPARE(record.value("announce").toObject().value("maxReferenceFrames").toInt(), h264 ? 1 : 0);
        QCOMPARE(log.contains("Using H.264 SPS fixup"), h264);
        QVERIFY(!log.contains("H.264 SPS fixup failed"));
        QImage shown;
        if (codec.vulkan) {
            // The last frame stays on screen after the stream.
            shown = grabX11Window(stream.window);
            shown.save(testArtifactPath(QStringLiteral("ffmpegstream-%1.png").arg(QString::fromLatin1(codec.name))));
            QVERIFY(shown.width() == k_Width && shown.height() == k_Height);
            QVERIFY(log.contains("Renderer 'Vulkan (libplacebo)' chosen"));
            QVERIFY(!session.isVulkanDisabled());
            QVERIFY(!log.contains("disabling Vulkan for this stream"));
        } else {
            QVERIFY(log.contains(tenBit ? "Renderer 'Unknown' chosen" : "Renderer 'SDL' chosen"));
        }
        if (h264 && !codec.vulkan) {
            // The automatic selection on this machine: every hardware path is tried and logged
            // before the software decoder with the SDL renderer.
            for (const char* line : { "Vulkan Video unavailable; trying native hardware fallback",
                                      "Failed to initialize VAAPI: ", "Failed to create VDPAU context: ",
                                      "av_hwdevice_ctx_create(CUDA) failed: ",
                                      "'Vulkan (libplacebo)' failed to initialize. It will not be tried again." }) {
                QVERIFY2(log.contains(line), line);
            }
        }

        QString error;
        const QStringList expected = ffmpegFrameMd5s(dumpPath, codec.ffmpegInput, &error);
        QVERIFY2(!expected.isEmpty(), qPrintable(error));
        QCOMPARE(expected.size(), k_Frames);

        // Every frame that reached the renderer is the one ffmpeg decoded at that position; fed
        // one at a time, every frame reaches it. Of a live stream the pacer drops as many as the
        // machine falls behind on (most of them on a loaded one), but the renderer keeps up to
        // the end: the last frame reaches it.
        const std::map<int, QString> rendered = frames.frames();
        if (codec.vulkan) {
            QVERIFY2(rendered.count(k_Frames - 1) != 0,
                     qPrintable(QStringLiteral("%1 frames rendered, from %2 to %3").arg(rendered.size())
                                    .arg(rendered.empty() ? -1 : rendered.begin()->first)
                                    .arg(rendered.empty() ? -1 : rendered.rbegin()->first)));
        } else {
            QCOMPARE(rendered.size(), size_t(k_Frames));
        }
        for (const auto& [index, md5] : rendered) {
            QVERIFY2(index >= 0 && index < expected.size(), qPrintable(QString::number(index)));
            QVERIFY2(md5 == expected[index], qPrintable(QStringLiteral("frame %1: %2, ffmpeg %3").arg(index).arg(md5, expected[index])));
        }
        QCOMPARE(frames.formats(), std::set<int> { tenBit ? AV_PIX_FMT_YUV420P10LE : AV_PIX_FMT_YUV420P });

        if (codec.vulkan) {
            // Frames handed to the renderer are noted before it draws them: what the window shows
            // must be the last frame of ffmpeg's decode, closer to it than to any other frame (the
            // bars move and the colours shift from frame to frame; the nearest other frame, the
            // one whose bars stand where the last one's do, differs by about 15 a channel).
            const std::vector<QImage> decoded = ffmpegRgbFrames(dumpPath, codec.ffmpegInput, k_Width, k_Height, &error);
            QVERIFY2(decoded.size() == size_t(k_Frames), qPrintable(error));
            std::vector<double> differences;
            for (const QImage& frame : decoded) {
                differences.push_back(meanColorDifference(shown, frame));
            }
            const int closest = int(std::min_element(differences.begin(), differences.end()) - differences.begin());
            QVERIFY2(closest == k_Frames - 1 && differences[closest] < 6,
                     qPrintable(QStringLiteral("the window is closest to frame %1 (mean difference %2), the last "
                                               "frame's is %3")
                                    .arg(closest).arg(differences[closest]).arg(differences.back())));
        }

        const std::optional<AVMasteringDisplayMetadata> mastering = frames.mastering();
        const std::optional<AVContentLightMetadata> light = frames.light();
        QCOMPARE(mastering.has_value(), tenBit);
        QCOMPARE(light.has_value(), tenBit);
        if (tenBit) {
            QVERIFY(mastering->has_primaries && mastering->has_luminance);
            QCOMPARE(av_q2d(mastering->display_primaries[0][0]), 0.68);
            QCOMPARE(av_q2d(mastering->display_primaries[1][1]), 0.69);
            QCOMPARE(av_q2d(mastering->display_primaries[2][0]), 0.15);
            QCOMPARE(av_q2d(mastering->white_point[0]), 0.3127);
            QCOMPARE(av_q2d(mastering->white_point[1]), 0.329);
            QCOMPARE(av_q2d(mastering->max_luminance), 1000.0);
            QCOMPARE(av_q2d(mastering->min_luminance), 0.005);
            QCOMPARE(light->MaxCLL, 800u);
            QCOMPARE(light->MaxFALL, 400u);
        }
    }
};

QTEST_GUILESS_MAIN(TestFFmpegStream)
#include "tst_ffmpegstream.moc"
