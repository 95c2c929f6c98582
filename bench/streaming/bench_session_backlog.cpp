// Whether a 4K60 stream that software decoding cannot keep up with builds a backlog (scripts/
// bench.sh prints it): a whole Session against the project's test host at 3840x2160@60 in HEVC
// and AV1, on a private Xvfb of that size. The host's live encoder manages only a fraction of 60
// fps at 4K on this machine, so it replays a recording instead: Debian's ffmpeg encodes four
// seconds of a moving test pattern once into bench-data/ (one key frame, no B-frames, like the
// host), which the host sends in a loop at exactly 60 fps and starts over at its key frame on
// every key-frame request. The protocol core receives the frames over loopback,
// FFmpegVideoDecoder decodes them in software (slice threads, low delay) and the SDL renderer
// draws them in the stream window (V-sync and frame pacing off).
//
// Per drawn frame: from its last packet's arrival (the unit's enqueue time, the core's
// millisecond clock) to the end of the renderer's renderFrame, after a three-second warm-up. The
// counts of the measured span: frames the host sent, units the decoder took and accepted
// (decoded), frames drawn and the rest dropped (by the core's queue limit while it waits for a
// key frame, or by the pacer), the deepest the core's queue of undecoded units got, and the
// key-frame requests the host recorded. The per-second medians show whether the latency keeps
// rising ("backlog growing") or stays bounded by the queue limits and key-frame requests.
#include "backend/identitymanager.h"
#include "backend/networkservices.h"
#include "portablesettingsfixture.h"
#include "sessionbench.h"
#include "sessiontestsupport.h"
#include "streamrecording.h"
#include "streaming/video/ffmpeg-renderers/sdlrenderer.h"
#include "streaming/video/ffmpeg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QRasterWindow>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace {

constexpr int k_Width = 3840;
constexpr int k_Height = 2160;
constexpr int k_Fps = 60;
constexpr int k_WarmUpMs = 3000;
constexpr int k_MeasureMs = 15000;
constexpr int k_RecordedFrames = 240;
constexpr int k_BitrateKbps = 40000;
// Latency that rises by more than this from the first seconds to the last counts as a growing
// backlog (a bounded one rises and falls with the queue limit).
constexpr double k_GrowthMs = 250;

struct Sample
{
    qint64 atMs;     // since the measured span began
    double latencyMs;
};

class BacklogLog
{
public:
    void unitTaken(const DECODE_UNIT& unit, int pendingBehind)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Enqueued[unit.presentationTimeMs] = unit.enqueueTimeMs;
        if (m_Measuring) {
            m_Taken++;
            m_MaxPending = std::max(m_MaxPending, pendingBehind);
        }
    }
    // decodeMs: from taking the unit to giving it back (software decoders decode while the unit
    // is submitted).
    void unitCompleted(int status, bool keyFrame, double decodeMs)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (m_Measuring && status == DECODE_STATUS_OK) {
            m_Accepted++;
            (keyFrame ? m_KeyDecodeMs : m_DecodeMs).push_back(decodeMs);
        }
    }
    void frameRendered(int64_t pts)
    {
        const uint64_t now = SkGetMillis();
        std::lock_guard<std::mutex> lock(m_Lock);
        m_AnyRendered = true;
        const auto it = m_Enqueued.find(unsigned(pts));
        if (it == m_Enqueued.end()) {
            return;
        }
        if (m_Measuring) {
            m_Samples.push_back({ m_Clock.elapsed(), double(now - it->second) });
        }
        m_Enqueued.erase(m_Enqueued.begin(), std::next(it));
    }
    void logLine(const char* text)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (!m_Measuring) {
            return;
        }
        if (std::strstr(text, "Video decode unit queue overflow") != nullptr) {
            m_Overflows++;
        }
    }
    void startMeasuring()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Measuring = true;
        m_Clock.start();
        m_Samples.clear();
        m_DecodeMs.clear();
        m_KeyDecodeMs.clear();
        m_Taken = m_Accepted = m_MaxPending = m_Overflows = 0;
    }
    void stopMeasuring()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Measuring = false;
    }
    void reset()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Enqueued.clear();
        m_Samples.clear();
        m_DecodeMs.clear();
        m_KeyDecodeMs.clear();
        m_Taken = m_Accepted = m_MaxPending = m_Overflows = 0;
        m_Measuring = m_AnyRendered = false;
    }
    bool anyRendered() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_AnyRendered;
    }

    struct Totals
    {
        std::vector<Sample> samples;
        std::vector<double> decodeMs, keyDecodeMs;
        int taken, accepted, maxPending, overflows;
    };
    Totals totals() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return { m_Samples, m_DecodeMs, m_KeyDecodeMs, m_Taken, m_Accepted, m_MaxPending, m_Overflows };
    }

private:
    mutable std::mutex m_Lock;
    std::map<unsigned, uint64_t> m_Enqueued;
    std::vector<Sample> m_Samples;
    std::vector<double> m_DecodeMs;
    std::vector<double> m_KeyDecodeMs;
    QElapsedTimer m_Clock;
    int m_Taken = 0;
    int m_Accepted = 0;
    int m_MaxPending = 0;
    int m_Overflows = 0;
    bool m_Measuring = false;
    bool m_AnyRendered = false;
};

BacklogLog s_Log;

// The protocol core's frame queue, noting every unit the decoder takes and how many still wait
// behind it.
class CountingUnitSource : public IVideoUnitSource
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
    void completeUnit(VIDEO_FRAME_HANDLE handle, int status) override
    {
        // Only the decoder thread takes and completes units.
        s_Log.unitCompleted(status, m_KeyFrame,
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_TakenAt).count());
        IVideoUnitSource::core().completeUnit(handle, status);
    }
    void wake() override { IVideoUnitSource::core().wake(); }
    void requestIdrFrame() override { IVideoUnitSource::core().requestIdrFrame(); }

private:
    bool note(bool taken, PDECODE_UNIT* unit)
    {
        if (taken) {
            m_TakenAt = std::chrono::steady_clock::now();
            m_KeyFrame = (*unit)->frameType == DECODE_UNIT_IDR_FRAME;
            s_Log.unitTaken(**unit, SkGetPendingVideoFrames());
        }
        return taken;
    }

    std::chrono::steady_clock::time_point m_TakenAt;
    bool m_KeyFrame = false;
};

CountingUnitSource s_Units;

class TimedSdlRenderer : public SdlRenderer
{
public:
    void renderFrame(AVFrame* frame) override
    {
        SdlRenderer::renderFrame(frame);
        s_Log.frameRendered(frame->pts);
    }
};

IVideoDecoder* makeDecoder(bool testOnly)
{
    RendererFactories renderers = RendererFactories::builtIn();
    renderers.set(RendererKind::Sdl, [](const RendererRequest&) { return std::make_unique<TimedSdlRenderer>(); });
    return new FFmpegVideoDecoder(testOnly, renderers, s_Units);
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

// Medians of the latency per second of the measured span.
std::vector<double> perSecondMedians(const std::vector<Sample>& samples)
{
    std::vector<std::vector<double>> seconds(size_t(k_MeasureMs / 1000));
    for (const Sample& s : samples) {
        const size_t second = size_t(s.atMs / 1000);
        if (second < seconds.size()) {
            seconds[second].push_back(s.latencyMs);
        }
    }
    std::vector<double> medians;
    for (const std::vector<double>& values : seconds) {
        medians.push_back(values.empty() ? -1 : percentile(values, 50));
    }
    return medians;
}

// The mean of the valid medians in [from, to).
double meanOf(const std::vector<double>& medians, size_t from, size_t to)
{
    double sum = 0;
    int count = 0;
    for (size_t i = from; i < std::min(to, medians.size()); i++) {
        if (medians[i] >= 0) {
            sum += medians[i];
            count++;
        }
    }
    return count > 0 ? sum / count : -1;
}

// The recording the host replays, encoded once and kept; empty when ffmpeg failed.
QString recordedStream(const char* codecName, bool av1)
{
    const QString dir = QStringLiteral(CORVANTIS_BENCH_DATA_DIR);
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QStringLiteral("session-%1-%2x%3-%4-v3.%5")
                                                .arg(QString::fromLatin1(codecName).toLower())
                                                .arg(k_Width)
                                                .arg(k_Height)
                                                .arg(k_RecordedFrames)
                                                .arg(av1 ? "ivf" : "hevc"));
    if (QFile::exists(path)) {
        return path;
    }
    QString error;
    if (!encodeRecording(path + ".part", av1 ? RecordingCodec::Av1 : RecordingCodec::Hevc, k_Width, k_Height, k_Fps,
                         k_RecordedFrames, k_BitrateKbps, &error) ||
        !QFile::rename(path + ".part", path)) {
        std::fprintf(stderr, "encoding %s failed: %s\n", qPrintable(path), qPrintable(error));
        return QString();
    }
    return path;
}

// Key frames the host sent among frames (from, to], by the reason it gave.
std::map<QString, int> keyFramesByReason(const QJsonObject& record, qint64 from, qint64 to)
{
    std::map<QString, int> out;
    for (const QJsonValue& v : record.value("video").toObject().value("frames").toArray()) {
        const QJsonObject f = v.toObject();
        const qint64 frame = f.value("frame").toInteger();
        if (frame > from && frame <= to && f.value("keyFrame").toBool()) {
            out[f.value("reason").toString()]++;
        }
    }
    return out;
}

qint64 hostCount(const QJsonObject& record, const char* section, const char* key)
{
    return record.value(QLatin1String(section)).toObject().value(QLatin1String(key)).toInteger();
}

bool runCase(QWindow* window, const char* codecName, StreamingPreferences::VideoCodecConfig codec)
{
    const QString recording = recordedStream(codecName, codec == StreamingPreferences::VCC_FORCE_AV1);
    if (recording.isEmpty()) {
        return false;
    }
    SessionHost host;
    if (!host.start(QStringLiteral("sunshine"), {}, QJsonObject { { "video-source", recording } })) {
        std::fprintf(stderr, "test host: %s\n", qPrintable(host.host.lastError()));
        return false;
    }
    std::unique_ptr<NvComputer> computer = host.computer();

    StreamingPreferences prefs;
    prefs.width = k_Width;
    prefs.height = k_Height;
    prefs.fps = k_Fps;
    prefs.bitrateKbps = k_BitrateKbps;
    prefs.videoCodecConfig = codec;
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
    QJsonObject atStart, atEnd;
    execWithSteps(session, window, {
        { [] { return s_Log.anyRendered(); }, [&clock] { clock.start(); } },
        { [&clock] { return clock.elapsed() >= k_WarmUpMs; },
          [&] {
              atStart = host.streamRecord();
              s_Log.startMeasuring();
          } },
        { [&clock] { return clock.elapsed() >= k_WarmUpMs + k_MeasureMs; },
          [&] {
              s_Log.stopMeasuring();
              atEnd = host.streamRecord();
              pushKeyCombo(SDL_SCANCODE_Q);
          } },
    });
    if (!QTest::qWaitFor([&ended] { return ended; }, 60000)) {
        std::fprintf(stderr, "the session did not end\n");
    }
    if (atEnd.isEmpty()) {
        std::printf("%s %dx%d@%d software: the stream never drew a frame\n", codecName, k_Width, k_Height, k_Fps);
        return false;
    }

    const BacklogLog::Totals t = s_Log.totals();
    std::vector<double> latencies;
    for (const Sample& s : t.samples) {
        latencies.push_back(s.latencyMs);
    }
    // The record is rewritten within half a second of a change: the host counts are that exact.
    const qint64 sent = hostCount(atEnd, "video", "framesSent") - hostCount(atStart, "video", "framesSent");
    const qint64 idrRequests = hostCount(atEnd, "control", "idrRequests") - hostCount(atStart, "control", "idrRequests");
    // Key frames the host sent during the span: after a request, and where the recording wrapped.
    const std::map<QString, int> keyFrames =
        keyFramesByReason(atEnd, hostCount(atStart, "video", "framesSent"), hostCount(atEnd, "video", "framesSent"));
    const auto keyCount = [&keyFrames](const char* reason) {
        const auto it = keyFrames.find(QString::fromLatin1(reason));
        return it == keyFrames.end() ? 0 : it->second;
    };
    const int drawn = int(latencies.size());
    const std::vector<double> medians = perSecondMedians(t.samples);
    const double first = meanOf(medians, 0, 3);
    const double last = meanOf(medians, medians.size() - 3, medians.size());
    const bool growing = first >= 0 && last >= 0 && last - first > k_GrowthMs;

    std::printf("%s %dx%d@%d software, %d-frame recording replayed by the host, %d s measured:\n", codecName, k_Width,
                k_Height, k_Fps, k_RecordedFrames, k_MeasureMs / 1000);
    std::printf("  frames sent by host %lld (%.1f fps), taken by the decoder %d, decoded %d, drawn %d (%.1f fps), "
                "dropped %lld\n",
                qlonglong(sent), double(sent) * 1000.0 / k_MeasureMs, t.taken, t.accepted, drawn,
                double(drawn) * 1000.0 / k_MeasureMs, qlonglong(std::max<qint64>(0, sent - drawn)));
    std::printf("    of them before the decoder %lld (core queue limit or waiting for a key frame), refused %d, "
                "after decoding %d (pacer)\n",
                qlonglong(std::max<qint64>(0, sent - t.taken)), std::max(0, t.taken - t.accepted), std::max(0, t.accepted - drawn));
    std::printf("  last packet to draw: min %.1f ms, median %.1f ms, p99 %.1f ms, max %.1f ms\n", percentile(latencies, 0),
                percentile(latencies, 50), percentile(latencies, 99), percentile(latencies, 100));
    std::printf("  decoding a unit: median %.1f ms, p99 %.1f ms; a key frame: median %.1f ms (%zu of them)\n",
                percentile(t.decodeMs, 50), percentile(t.decodeMs, 99), percentile(t.keyDecodeMs, 50), t.keyDecodeMs.size());
    std::printf("  undecoded units queued at most %d (limit %d), queue overflows %d, key-frame requests at the host "
                "%lld, key frames sent %d after a request and %d where the recording wrapped\n",
                t.maxPending, 15, t.overflows, qlonglong(idrRequests), keyCount("request"), keyCount("loop"));
    std::printf("  median per second:");
    for (double m : medians) {
        std::printf(m >= 0 ? " %.0f" : " -", m);
    }
    std::printf(" ms\n  %s (first three seconds %.0f ms, last three %.0f ms)\n",
                growing ? "backlog growing" : "backlog bounded", first, last);
    return ended && drawn > 0;
}

void logOutput(void*, int category, SDL_LogPriority priority, const char* message)
{
    s_Log.logLine(message);
    static const bool verbose = qEnvironmentVariableIsSet("BENCH_VERBOSE");
    if (verbose || priority >= SDL_LOG_PRIORITY_WARN) {
        std::fprintf(stderr, "%s\n", message);
    }
    (void)category;
}

} // namespace

int main(int argc, char** argv)
{
    XvfbServer xvfb;
    if (!startSessionDisplay(xvfb, QSize(k_Width, k_Height))) {
        return 1;
    }
    QGuiApplication app(argc, argv);
    PortableSettingsFixture store;
    QRasterWindow window;
    if (!prepareSessionBench(store, window)) {
        return 1;
    }
    // The core's lines come at info priority; only warnings are printed.
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
    SDL_LogSetOutputFunction(logOutput, nullptr);
    SDL_InitSubSystem(SDL_INIT_TIMER);
    Session::setDecoderFactory(makeDecoder);

    // "hevc" or "av1" runs that case alone; anything else (scripts/bench.sh passes its own
    // arguments to every benchmark) runs both.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLower() : QString();
    const bool hevc = only != QLatin1String("av1");
    const bool av1 = only != QLatin1String("hevc");
    bool ok = true;
    if (hevc) {
        ok = runCase(&window, "HEVC", StreamingPreferences::VCC_FORCE_HEVC) && ok;
    }
    if (av1) {
        ok = runCase(&window, "AV1", StreamingPreferences::VCC_FORCE_AV1) && ok;
    }
    Session::setDecoderFactory(nullptr);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
    return ok ? 0 : 1;
}
