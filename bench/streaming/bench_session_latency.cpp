// Latency the client adds to a live stream (scripts/bench.sh prints it): a whole Session against
// the project's test host, which encodes its moving test pattern in H.264 (libx264) in real time,
// on a private Xvfb. The protocol core receives and reassembles the frames over loopback,
// FFmpegVideoDecoder decodes them in software and the SDL renderer draws them in the stream
// window (V-sync and frame pacing off).
//
// Per frame: from the moment its last packet arrived (the unit's enqueue time, the core's
// millisecond clock) to the end of the renderer's renderFrame, at 1080p60 and 1080p120, after a
// two-second warm-up. The target is a p99 below one frame time at 120 fps (8.3 ms). Frames that
// reached the decoder but were never drawn are counted apart.
//
// The drawn frame rate is bounded by what the host sends: its software encoder may not keep up
// with the rate asked for. So the frames the host sent between the first and the last frame drawn
// (from its stream record, by frame number) are counted beside the frames drawn.
#include "backend/identitymanager.h"
#include "backend/networkservices.h"
#include "portablesettingsfixture.h"
#include "sessionbench.h"
#include "sessiontestsupport.h"
#include "streaming/video/ffmpeg-renderers/sdlrenderer.h"
#include "streaming/video/ffmpeg.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRasterWindow>
#include <QSettings>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace {

constexpr int k_WarmUpMs = 2000;
constexpr int k_MeasureMs = 10000;
constexpr double k_TargetMs = 1000.0 / 120;

// Enqueue times of the units the decoder took, by presentation time, and the latencies of the
// frames drawn after the warm-up.
class LatencyLog
{
public:
    void unitTaken(const DECODE_UNIT& unit)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Enqueued[unit.presentationTimeMs] = { unit.enqueueTimeMs, unit.frameNumber };
        if (m_Measuring) {
            m_Taken++;
        }
    }
    // renderMs: how long the renderer's renderFrame took.
    void frameRendered(int64_t pts, double renderMs)
    {
        const uint64_t now = SkGetMillis();
        std::lock_guard<std::mutex> lock(m_Lock);
        const auto it = m_Enqueued.find(unsigned(pts));
        if (it == m_Enqueued.end()) {
            return;
        }
        m_Rendered++;
        if (m_Measuring) {
            m_Samples.push_back(double(now - it->second.enqueueTimeMs));
            m_RenderSamples.push_back(renderMs);
            if (m_FirstDrawn == 0) {
                m_FirstDrawn = it->second.frameNumber;
            }
            m_LastDrawn = it->second.frameNumber;
        }
        m_Enqueued.erase(m_Enqueued.begin(), std::next(it));
    }
    void startMeasuring()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Measuring = true;
        m_Samples.clear();
        m_RenderSamples.clear();
        m_Taken = 0;
        m_FirstDrawn = m_LastDrawn = 0;
    }
    void stopMeasuring()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Measuring = false;
    }
    std::vector<double> samples() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Samples;
    }
    std::vector<double> renderSamples() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_RenderSamples;
    }
    int taken() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Taken;
    }
    int rendered() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Rendered;
    }
    // Frame numbers of the first and last frame drawn while measuring (0: none).
    std::pair<int, int> drawnSpan() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return { m_FirstDrawn, m_LastDrawn };
    }
    void reset()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Enqueued.clear();
        m_Samples.clear();
        m_RenderSamples.clear();
        m_Taken = 0;
        m_Rendered = 0;
        m_Measuring = false;
        m_FirstDrawn = m_LastDrawn = 0;
    }

private:
    struct Unit
    {
        uint64_t enqueueTimeMs;
        int frameNumber;
    };
    mutable std::mutex m_Lock;
    std::map<unsigned, Unit> m_Enqueued;
    std::vector<double> m_Samples;
    std::vector<double> m_RenderSamples;
    int m_Taken = 0;
    int m_Rendered = 0;
    bool m_Measuring = false;
    int m_FirstDrawn = 0, m_LastDrawn = 0;
};

LatencyLog s_Log;

// The protocol core's frame queue, noting every unit the decoder takes.
class TimedUnitSource : public IVideoUnitSource
{
public:
    bool waitForNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        return note(IVideoUnitSource::core().waitForNextUnit(handle, unit), unit);
    }
    bool pollNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        return note(IVideoUnitSource::core().pollNextUnit(handle, unit), unit);
    }
    void completeUnit(VIDEO_FRAME_HANDLE handle, int status) override { IVideoUnitSource::core().completeUnit(handle, status); }
    void wake() override { IVideoUnitSource::core().wake(); }
    void requestIdrFrame() override { IVideoUnitSource::core().requestIdrFrame(); }

private:
    static bool note(bool taken, PDECODE_UNIT* unit)
    {
        if (taken) {
            s_Log.unitTaken(**unit);
        }
        return taken;
    }
};

TimedUnitSource s_Units;

// The build's SDL renderer, noting when each frame has been drawn.
class TimedSdlRenderer : public SdlRenderer
{
public:
    void renderFrame(AVFrame* frame) override
    {
        const auto start = std::chrono::steady_clock::now();
        SdlRenderer::renderFrame(frame);
        s_Log.frameRendered(frame->pts, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
};

IVideoDecoder* makeDecoder(bool testOnly)
{
    RendererFactories renderers = RendererFactories::builtIn();
    renderers.set(RendererKind::Sdl, [](const RendererRequest&) { return std::make_unique<TimedSdlRenderer>(); });
    return new FFmpegVideoDecoder(testOnly, renderers, s_Units);
}

// Frames of the host's stream record numbered first to last; -1 when the record does not reach
// the last one within 30 s (it is rewritten within half a second of every change).
int framesSentBetween(const SessionHost& host, int first, int last)
{
    int count = -1;
    const bool reached = QTest::qWaitFor(
        [&] {
            const QJsonArray frames = host.streamRecord().value("video").toObject().value("frames").toArray();
            int inSpan = 0;
            bool atLast = false;
            for (const QJsonValue& v : frames) {
                const int frame = v.toObject().value("frame").toInt();
                inSpan += frame >= first && frame <= last;
                atLast = atLast || frame >= last;
            }
            count = inSpan;
            return atLast;
        },
        30000);
    return reached ? count : -1;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p / 100.0 * double(values.size())));
    return values[index];
}

bool runCase(QWindow* window, int width, int height, int fps)
{
    SessionHost host;
    if (!host.start()) {
        std::fprintf(stderr, "test host: %s\n", qPrintable(host.host.lastError()));
        return false;
    }
    std::unique_ptr<NvComputer> computer = host.computer();

    StreamingPreferences prefs;
    prefs.width = width;
    prefs.height = height;
    prefs.fps = fps;
    prefs.bitrateKbps = 20000;
    prefs.videoCodecConfig = StreamingPreferences::VCC_FORCE_H264;
    prefs.videoDecoderSelection = StreamingPreferences::VDS_FORCE_SOFTWARE;
    prefs.windowMode = StreamingPreferences::WM_WINDOWED;
    prefs.enableVsync = false;
    prefs.framePacing = false;
    prefs.showPerformanceOverlay = false;
    prefs.configurationWarnings = false;
    prefs.quitAppAfter = false;

    NvApp app;
    app.id = 1;
    app.name = QStringLiteral("Desktop");
    auto* session = new Session(computer.get(), app, &prefs);
    s_Log.reset();
    bool ended = false;
    QObject::connect(session, &Session::readyForDeletion, [&ended] { ended = true; });

    QElapsedTimer clock;
    execWithSteps(session, window, {
        { [] { return s_Log.rendered() > 0; }, [&clock] { clock.start(); } },
        { [&clock] { return clock.elapsed() >= k_WarmUpMs; }, [] { s_Log.startMeasuring(); } },
        { [&clock] { return clock.elapsed() >= k_WarmUpMs + k_MeasureMs; },
          [] {
              s_Log.stopMeasuring();
              pushKeyCombo(SDL_SCANCODE_Q);
          } },
    });
    // ended is checked below; a run that never ends reports as failed.
    (void)QTest::qWaitFor([&ended] { return ended; }, 60000);

    const std::vector<double> samples = s_Log.samples();
    const std::vector<double> render = s_Log.renderSamples();
    const int taken = s_Log.taken();
    const auto [firstDrawn, lastDrawn] = s_Log.drawnSpan();
    const int sent = firstDrawn > 0 ? framesSentBetween(host, firstDrawn, lastDrawn) : -1;
    const double seconds = k_MeasureMs / 1000.0;
    if (sent >= 0) {
        std::printf("H.264 %dx%d@%d software, %d s: host sent %d frames (%.1f fps), client drew %zu (%.1f fps), "
                    "frames %d to %d\n",
                    width, height, fps, k_MeasureMs / 1000, sent, double(sent) / seconds, samples.size(),
                    double(samples.size()) / seconds, firstDrawn, lastDrawn);
    } else {
        std::printf("H.264 %dx%d@%d software, %d s: host's frame count not read, client drew %zu (%.1f fps)\n", width,
                    height, fps, k_MeasureMs / 1000, samples.size(), double(samples.size()) / seconds);
    }
    std::printf("  %d taken by the decoder but not drawn\n"
                "  last packet to render end: p50 %.1f ms, p99 %.1f ms, max %.1f ms (target p99 < %.1f ms)\n"
                "  of which inside the renderer's renderFrame: p50 %.2f ms, p99 %.2f ms\n",
                std::max(0, taken - int(samples.size())), percentile(samples, 50), percentile(samples, 99),
                percentile(samples, 100), k_TargetMs, percentile(render, 50), percentile(render, 99));
    return ended && !samples.empty();
}

} // namespace

int main(int argc, char** argv)
{
    XvfbServer xvfb;
    if (!startSessionDisplay(xvfb, QSize(2048, 1280))) {
        return 1;
    }
    QGuiApplication app(argc, argv);
    PortableSettingsFixture store;
    QRasterWindow window;
    if (!prepareSessionBench(store, window)) {
        return 1;
    }
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    SDL_InitSubSystem(SDL_INIT_TIMER);
    Session::setDecoderFactory(makeDecoder);

    bool ok = true;
    for (int fps : { 60, 120 }) {
        ok = runCase(&window, 1920, 1080, fps) && ok;
    }
    Session::setDecoderFactory(nullptr);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
    return ok ? 0 : 1;
}
