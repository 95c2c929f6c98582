// Video decoder figures on recorded streams (scripts/bench.sh prints them).
//
// Debian's ffmpeg encodes a moving test pattern the way a streaming host does (one key frame,
// no B-frames, one reference frame and four slices per frame for H.264) at 720p, 1080p and 4K in
// H.264, HEVC and AV1. The
// client's decoder (FFmpegVideoDecoder with its decoder thread, SPS rewrite and pacer) takes the
// units from a source of this benchmark instead of the protocol core, and hands the frames to a
// renderer that only touches them on the pacer's render thread.
//
// Paced: units become available at 60 fps. Per frame, from the moment its unit became
// available: to decoded (when the decoder gave the unit back; FFmpeg's software decoders decode
// while the packet is sent), to render start and to render end; and from decoded to render
// start, the part the client adds after FFmpeg (its copy into the packet comes before). Drops
// are units that never reached the renderer. When decoding runs below the frame rate the units
// wait longer and longer before the decoder takes them: those times are a growing backlog, not a
// latency, and the row says so with the decode rate reached.
//
// Decode only: units are available at once; the time from the first unit to the last frame
// rendered, beside `ffmpeg -benchmark` (its real time) decoding the same file with the same
// decoder, thread count and threading; the best of three runs each.
#include "streaming/video/ffmpeg.h"
#include "streaming/video/videounitsource.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <ctime>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

using Clock = std::chrono::steady_clock;

constexpr int k_Fps = 60;
constexpr int k_DecodeOnlyRuns = 3;
// x264 cuts as many slices as it runs sliced threads, so both are fixed: the slice count decides
// how far slice threading spreads the decode, and must not follow this machine's core count.
constexpr int k_H264Slices = 4;

struct Case
{
    const char* codec;
    int videoFormat;
    int width;
    int height;
    int frames;
    int bitrateKbps;
};

const Case k_Cases[] = {
    { "H.264", VIDEO_FORMAT_H264_8BIT_420, 1280, 720, 300, 10000 },
    { "H.264", VIDEO_FORMAT_H264_8BIT_420, 1920, 1080, 300, 20000 },
    { "H.264", VIDEO_FORMAT_H264_8BIT_420, 3840, 2160, 180, 50000 },
    { "HEVC", VIDEO_FORMAT_HEVC_8BIT_420, 1280, 720, 300, 8000 },
    { "HEVC", VIDEO_FORMAT_HEVC_8BIT_420, 1920, 1080, 300, 15000 },
    { "HEVC", VIDEO_FORMAT_HEVC_8BIT_420, 3840, 2160, 180, 40000 },
    { "AV1", VIDEO_FORMAT_AV1_8BIT_420, 1280, 720, 300, 8000 },
    { "AV1", VIDEO_FORMAT_AV1_8BIT_420, 1920, 1080, 300, 15000 },
    { "AV1", VIDEO_FORMAT_AV1_8BIT_420, 3840, 2160, 180, 40000 },
};

bool isAv1(const Case& c)
{
    return (c.videoFormat & VIDEO_FORMAT_GROUP_AV1) != 0;
}

bool isH264(const Case& c)
{
    return (c.videoFormat & VIDEO_FORMAT_GROUP_H264) != 0;
}

const char* demuxer(const Case& c)
{
    return isAv1(c) ? "ivf" : isH264(c) ? "h264" : "hevc";
}

const char* ffmpegDecoder(const Case& c)
{
    return isAv1(c) ? "libdav1d" : isH264(c) ? "h264" : "hevc";
}

QString dataDirectory()
{
    const QByteArray configured = qgetenv("BENCH_DATA_DIR");
    const QString dir = configured.isEmpty() ? QStringLiteral(CORVANTIS_BENCH_DATA_DIR) : QString::fromLocal8Bit(configured);
    QDir().mkpath(dir);
    return dir;
}

bool runFfmpeg(const QStringList& arguments, QByteArray* errorOutput)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList { "-hide_banner", "-nostdin" } + arguments);
    const bool ok = ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
    *errorOutput = ffmpeg.readAllStandardError();
    return ok;
}

// The recorded stream of a case, encoded once and kept.
QString encodedStream(const Case& c)
{
    const QString slices = isH264(c) ? QStringLiteral("-%1slices").arg(k_H264Slices) : QString();
    const QString name = QStringLiteral("%1-%2x%3-%4%5.%6")
                             .arg(QString::fromLatin1(c.codec).remove('.').toLower())
                             .arg(c.width)
                             .arg(c.height)
                             .arg(c.frames)
                             .arg(slices)
                             .arg(QString::fromLatin1(demuxer(c)));
    const QString path = QDir(dataDirectory()).filePath(name);
    if (QFile::exists(path)) {
        return path;
    }
    const QString gop = QString::number(c.frames * 2);
    QStringList args { "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                       QStringLiteral("testsrc2=size=%1x%2:rate=%3").arg(c.width).arg(c.height).arg(k_Fps),
                       "-frames:v", QString::number(c.frames), "-pix_fmt", "yuv420p", "-b:v",
                       QString::number(c.bitrateKbps) + "k" };
    if (isH264(c)) {
        const QString slices = QString::number(k_H264Slices);
        args << "-c:v" << "libx264" << "-threads" << slices << "-preset" << "ultrafast" << "-tune" << "zerolatency"
             << "-x264-params" << "ref=1:bframes=0:threads=" + slices + ":slices=" + slices + ":keyint=" + gop;
    } else if (isAv1(c)) {
        args << "-c:v" << "libsvtav1" << "-preset" << "12" << "-g" << gop << "-svtav1-params" << "pred-struct=1";
    } else {
        args << "-c:v" << "libx265" << "-preset" << "ultrafast" << "-tune" << "zerolatency" << "-x265-params"
             << "keyint=" + gop + ":log-level=error";
    }
    args << "-f" << demuxer(c) << path + ".part";
    QByteArray error;
    if (!runFfmpeg(args, &error) || !QFile::rename(path + ".part", path)) {
        fprintf(stderr, "encoding %s failed: %s\n", qPrintable(name), error.constData());
        return QString();
    }
    return path;
}

// One decode unit as the protocol core hands it over: one buffer per NAL unit (typed), or one
// buffer for AV1.
struct RecordedUnit
{
    std::vector<char> bytes;
    std::vector<LENTRY> entries;
    DECODE_UNIT du {};
};

int nalBufferType(const Case& c, const uint8_t* header)
{
    if (isH264(c)) {
        const int type = header[0] & 0x1f;
        return type == 7 ? LENTRY_SPS : type == 8 ? LENTRY_PPS : LENTRY_PICTURE_DATA;
    }
    const int type = (header[0] >> 1) & 0x3f;
    return type == 32 ? LENTRY_VPS : type == 33 ? LENTRY_SPS : type == 34 ? LENTRY_PPS : LENTRY_PICTURE_DATA;
}

std::vector<std::unique_ptr<RecordedUnit>> readUnits(const Case& c, const QString& path)
{
    std::vector<std::unique_ptr<RecordedUnit>> units;
    AVFormatContext* input = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (avformat_open_input(&input, file.constData(), av_find_input_format(demuxer(c)), nullptr) < 0) {
        return units;
    }
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(input, packet) >= 0) {
        auto unit = std::make_unique<RecordedUnit>();
        unit->bytes.assign(packet->data, packet->data + packet->size);
        const auto* data = reinterpret_cast<const uint8_t*>(unit->bytes.data());
        const size_t size = unit->bytes.size();
        std::vector<size_t> starts { 0 };
        for (size_t i = 3; !isAv1(c) && i + 2 < size; i++) {
            if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
                starts.push_back(data[i - 1] == 0 ? i - 1 : i);
                i += 2;
            }
        }
        for (size_t k = 0; k < starts.size(); k++) {
            LENTRY entry {};
            entry.data = unit->bytes.data() + starts[k];
            entry.length = int((k + 1 < starts.size() ? starts[k + 1] : size) - starts[k]);
            size_t header = starts[k];
            while (header < size && data[header] == 0) {
                header++;
            }
            entry.bufferType = (!isAv1(c) && header + 1 < size) ? nalBufferType(c, data + header + 1) : LENTRY_PICTURE_DATA;
            unit->entries.push_back(entry);
        }
        for (size_t k = 0; k + 1 < unit->entries.size(); k++) {
            unit->entries[k].next = &unit->entries[k + 1];
        }
        unit->du.frameNumber = int(units.size()) + 1;
        unit->du.frameType = (packet->flags & AV_PKT_FLAG_KEY) ? DECODE_UNIT_IDR_FRAME : DECODE_UNIT_P_FRAME;
        unit->du.presentationTimeMs = unsigned(units.size()); // the frame's index, passed through to the renderer
        unit->du.fullLength = int(size);
        unit->du.bufferList = unit->entries.data();
        units.push_back(std::move(unit));
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&input);
    return units;
}

// H.264: the frames whose count of slice NAL units (coded slice, IDR slice) is not k_H264Slices;
// empty when every frame has them.
QString sliceCountProblem(const Case& c, const std::vector<std::unique_ptr<RecordedUnit>>& units)
{
    if (!isH264(c)) {
        return QString();
    }
    int wrong = 0, firstWrongCount = 0;
    size_t firstWrong = 0;
    for (size_t i = 0; i < units.size(); i++) {
        int slices = 0;
        for (const LENTRY& entry : units[i]->entries) {
            const auto* data = reinterpret_cast<const uint8_t*>(entry.data);
            int header = 0;
            while (header < entry.length && data[header] == 0) {
                header++;
            }
            // Past the start code's 1.
            const int type = header + 1 < entry.length ? data[header + 1] & 0x1f : -1;
            slices += type == 1 || type == 5;
        }
        if (slices != k_H264Slices && wrong++ == 0) {
            firstWrong = i;
            firstWrongCount = slices;
        }
    }
    if (wrong == 0) {
        return QString();
    }
    return QStringLiteral("%1 of %2 frames do not carry %3 slices (frame %4 has %5)")
        .arg(wrong)
        .arg(units.size())
        .arg(k_H264Slices)
        .arg(firstWrong)
        .arg(firstWrongCount);
}

int64_t nanosecondsSince(Clock::time_point start, Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t - start).count();
}

// Per frame: when its unit became available, was taken by the decoder, was given back, and when
// its rendering started and ended (0: never).
struct Timeline
{
    explicit Timeline(size_t frames)
        : available(frames), taken(frames), decoded(frames), renderStart(frames), renderEnd(frames)
    {
    }
    std::vector<int64_t> available, taken, decoded;
    std::vector<std::atomic<int64_t>> renderStart, renderEnd;
};

// Releases the recorded units at 60 fps (paced) or as soon as they are asked for.
class RecordedUnitSource : public IVideoUnitSource
{
public:
    RecordedUnitSource(std::vector<std::unique_ptr<RecordedUnit>>& units, Timeline& timeline, bool paced)
        : m_Units(units)
        , m_Timeline(timeline)
        , m_Paced(paced)
    {
    }

    void start(Clock::time_point origin)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Origin = origin;
        m_Started = true;
        m_Changed.notify_all();
    }

    bool waitForNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait(lock, [this] { return m_Woken || (m_Started && m_Next < m_Units.size()); });
        if (!m_Woken && m_Paced) {
            m_Changed.wait_until(lock, availableAt(m_Next), [this] { return m_Woken; });
        }
        if (m_Woken) {
            m_Woken = false;
            return false;
        }
        return takeLocked(handle, unit);
    }

    bool pollNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (!m_Started || m_Next >= m_Units.size() || (m_Paced && Clock::now() < availableAt(m_Next))) {
            return false;
        }
        return takeLocked(handle, unit);
    }

    void completeUnit(VIDEO_FRAME_HANDLE handle, int status) override
    {
        const auto* unit = static_cast<const RecordedUnit*>(handle);
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Timeline.decoded[size_t(unit->du.presentationTimeMs)] = nanosecondsSince(m_Origin, Clock::now());
        m_Completed++;
        m_Refused += status != DECODE_STATUS_OK;
        m_Changed.notify_all();
    }

    void wake() override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Woken = true;
        m_Changed.notify_all();
    }

    void requestIdrFrame() override {}

    // Waits until every unit was given back.
    void waitUntilCompleted()
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait(lock, [this] { return m_Completed == m_Units.size(); });
    }

    int refused() const { return m_Refused; }

private:
    Clock::time_point availableAt(size_t index) const
    {
        return m_Origin + std::chrono::nanoseconds(int64_t(index) * 1000000000 / k_Fps);
    }

    bool takeLocked(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit)
    {
        RecordedUnit* next = m_Units[m_Next].get();
        const Clock::time_point now = Clock::now();
        m_Timeline.available[m_Next] = nanosecondsSince(m_Origin, m_Paced ? availableAt(m_Next) : now);
        m_Timeline.taken[m_Next] = nanosecondsSince(m_Origin, now);
        next->du.receiveTimeMs = next->du.enqueueTimeMs = SkGetMillis();
        m_Next++;
        *handle = next;
        *unit = &next->du;
        return true;
    }

    std::vector<std::unique_ptr<RecordedUnit>>& m_Units;
    Timeline& m_Timeline;
    const bool m_Paced;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    Clock::time_point m_Origin;
    bool m_Started = false;
    bool m_Woken = false;
    size_t m_Next = 0;
    size_t m_Completed = 0;
    int m_Refused = 0;
};

// Takes the frames on the pacer's render thread and reads a byte of each plane row, the least
// a renderer does with a frame.
class TouchingRenderer : public IFFmpegRenderer
{
public:
    TouchingRenderer(Timeline& timeline, Clock::time_point& origin)
        : IFFmpegRenderer(RendererType::Unknown)
        , m_Timeline(timeline)
        , m_Origin(origin)
    {
    }
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    void renderFrame(AVFrame* frame) override
    {
        const size_t index = size_t(frame->pts);
        m_Timeline.renderStart[index] = nanosecondsSince(m_Origin, Clock::now());
        unsigned sum = 0;
        for (int plane = 0; plane < AV_NUM_DATA_POINTERS && frame->data[plane] != nullptr; plane++) {
            const int rows = plane == 0 ? frame->height : (frame->height + 1) / 2;
            for (int row = 0; row < rows; row++) {
                sum += frame->data[plane][size_t(row) * size_t(frame->linesize[plane])];
            }
        }
        m_Sink = sum;
        m_Timeline.renderEnd[index] = nanosecondsSince(m_Origin, Clock::now());
    }

private:
    Timeline& m_Timeline;
    Clock::time_point& m_Origin;
    volatile unsigned m_Sink = 0;
};

struct RunResult
{
    bool ok = false;
    std::vector<double> toDecoded, toRenderStart, toRenderEnd, handoff; // milliseconds
    int drops = 0;
    int refused = 0;
    double seconds = 0;    // first unit available to last frame rendered
    double cpuSeconds = 0; // the process's processor time over the same span
    // Paced runs: units given back per second from the first unit available to the last given
    // back, and whether the wait before the decoder took a unit kept growing.
    double decodeFps = 0;
    bool backlogGrowing = false;
};

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double processCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

RunResult runClient(const Case& c, std::vector<std::unique_ptr<RecordedUnit>>& units, bool paced)
{
    RunResult result;
    Timeline timeline(units.size());
    Clock::time_point origin = Clock::now();
    RecordedUnitSource source(units, timeline, paced);
    RendererFactories renderers;
    renderers.set(RendererKind::Sdl, [&](const RendererRequest&) { return std::make_unique<TouchingRenderer>(timeline, origin); });
    {
        FFmpegVideoDecoder decoder(false, renderers, source);
        DECODER_PARAMETERS params {};
        params.vds = StreamingPreferences::VDS_FORCE_SOFTWARE;
        params.videoFormat = c.videoFormat;
        params.width = c.width;
        params.height = c.height;
        params.frameRate = k_Fps;
        if (!decoder.initialize(&params)) {
            return result;
        }
        const double cpuStart = processCpuSeconds();
        origin = Clock::now();
        source.start(origin);
        source.waitUntilCompleted();
        // The last frames are on their way to the render thread.
        const size_t last = units.size() - 1;
        for (int i = 0; i < 1000 && timeline.renderEnd[last] == 0; i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        result.cpuSeconds = processCpuSeconds() - cpuStart;
    }
    int64_t lastEnd = 0;
    for (size_t i = 0; i < units.size(); i++) {
        if (timeline.renderEnd[i] == 0) {
            result.drops++;
            continue;
        }
        const double available = double(timeline.available[i]);
        result.toDecoded.push_back((double(timeline.decoded[i]) - available) / 1e6);
        result.toRenderStart.push_back((double(timeline.renderStart[i]) - available) / 1e6);
        result.toRenderEnd.push_back((double(timeline.renderEnd[i]) - available) / 1e6);
        result.handoff.push_back((double(timeline.renderStart[i]) - double(timeline.decoded[i])) / 1e6);
        lastEnd = std::max<int64_t>(lastEnd, timeline.renderEnd[i]);
    }
    result.refused = source.refused();
    result.seconds = double(lastEnd - timeline.available[0]) / 1e9;
    const int64_t lastDecoded = *std::max_element(timeline.decoded.begin(), timeline.decoded.end());
    if (lastDecoded > timeline.available[0]) {
        result.decodeFps = double(units.size()) * 1e9 / double(lastDecoded - timeline.available[0]);
    }
    // The wait of the last quarter of the units against the first: a decoder that keeps up
    // takes each unit about when it becomes available, one that does not falls further behind
    // with every frame. Two frame times of growth is more than scheduling jitter.
    if (paced && units.size() >= 8) {
        const size_t quarter = units.size() / 4;
        std::vector<double> early, late;
        for (size_t i = 0; i < quarter; i++) {
            early.push_back(double(timeline.taken[i] - timeline.available[i]) / 1e6);
            late.push_back(double(timeline.taken[units.size() - 1 - i] - timeline.available[units.size() - 1 - i]) / 1e6);
        }
        result.backlogGrowing = median(late) - median(early) > 2 * 1000.0 / k_Fps;
    }
    result.ok = true;
    return result;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// ffmpeg's own times for decoding the file with the client's decoder settings: real and
// processor (user + system) seconds, 0 when it failed.
struct FfmpegTimes
{
    double seconds = 0;
    double cpuSeconds = 0;
};

FfmpegTimes ffmpegTimes(const Case& c, const QString& path, int threads)
{
    QByteArray output;
    const QStringList args { "-benchmark", "-threads", QString::number(threads), "-thread_type", "slice", "-flags",
                             "low_delay", "-c:v", ffmpegDecoder(c), "-f", demuxer(c), "-i", path, "-f", "null", "-" };
    if (!runFfmpeg(args, &output)) {
        return {};
    }
    static const QRegularExpression bench(QStringLiteral("bench: utime=([0-9.]+)s stime=([0-9.]+)s rtime=([0-9.]+)s"));
    const QRegularExpressionMatch match = bench.match(QString::fromLatin1(output));
    if (!match.hasMatch()) {
        return {};
    }
    return FfmpegTimes { match.captured(3).toDouble(), match.captured(1).toDouble() + match.captured(2).toDouble() };
}

void quietFfmpegLog(void*, int, const char*, va_list) {}
void quietSdlLog(void*, int, SDL_LogPriority, const char*) {}

} // namespace

int main()
{
    av_log_set_callback(quietFfmpegLog);
    SDL_LogSetOutputFunction(quietSdlLog, nullptr);
    const int threads = std::min(SDL_GetCPUCount(), 4);

    struct Row
    {
        const Case* c;
        RunResult paced;
        // Best decode-only runs.
        double clientSeconds = 0, clientCpuSeconds = 0;
        double ffmpegSeconds = 0, ffmpegCpuSeconds = 0;
        QString setupProblem;
    };
    std::vector<Row> rows;
    bool setupFailed = false;
    // BENCH_VIDEO_CASES: a comma-separated choice such as "HEVC-1920x1080,H.264" (all by default).
    const QStringList wanted = QString::fromLocal8Bit(qgetenv("BENCH_VIDEO_CASES")).split(',', Qt::SkipEmptyParts);
    for (const Case& c : k_Cases) {
        const QString name = QStringLiteral("%1-%2x%3").arg(QString::fromLatin1(c.codec)).arg(c.width).arg(c.height);
        if (!wanted.isEmpty() && std::none_of(wanted.begin(), wanted.end(), [&](const QString& w) { return name.startsWith(w); })) {
            continue;
        }
        const QString path = encodedStream(c);
        std::vector<std::unique_ptr<RecordedUnit>> units = path.isEmpty() ? decltype(units)() : readUnits(c, path);
        Row row { &c, {} };
        if (units.empty()) {
            rows.push_back(row);
            continue;
        }
        row.setupProblem = sliceCountProblem(c, units);
        if (!row.setupProblem.isEmpty()) {
            // Made by another encoder setting: encoded afresh next time.
            QFile::remove(path);
            setupFailed = true;
            rows.push_back(row);
            continue;
        }
        row.paced = runClient(c, units, true);
        auto keepBest = [](double& best, double value) {
            if (value > 0 && (best == 0 || value < best)) {
                best = value;
            }
        };
        for (int run = 0; run < k_DecodeOnlyRuns; run++) {
            const RunResult fast = runClient(c, units, false);
            if (fast.ok) {
                keepBest(row.clientSeconds, fast.seconds);
                keepBest(row.clientCpuSeconds, fast.cpuSeconds);
            }
            const FfmpegTimes reference = ffmpegTimes(c, path, threads);
            keepBest(row.ffmpegSeconds, reference.seconds);
            keepBest(row.ffmpegCpuSeconds, reference.cpuSeconds);
        }
        rows.push_back(row);
    }

    printf("Video decoder on recorded streams: software decoding with %d threads (slice threading), frames touched "
           "on the pacer's render thread\n\n",
           threads);
    printf("Paced at %d fps, ms from the unit becoming available (p50/p95/p99); handoff = decoded to render start\n", k_Fps);
    printf("%-6s %-10s %6s %5s %20s %20s %20s %20s\n", "codec", "size", "frames", "drops", "to decoded", "to render start",
           "to render end", "handoff");
    for (const Row& row : rows) {
        const RunResult& r = row.paced;
        if (!row.setupProblem.isEmpty()) {
            printf("%-6s %4dx%-5d  set-up failed: %s\n", row.c->codec, row.c->width, row.c->height,
                   qPrintable(row.setupProblem));
            continue;
        }
        if (!r.ok) {
            printf("%-6s %4dx%-5d  not run (no stream or no decoder)\n", row.c->codec, row.c->width, row.c->height);
            continue;
        }
        if (r.backlogGrowing) {
            char text[96];
            snprintf(text, sizeof(text), "backlog growing (decode %.1f fps < %d fps)", r.decodeFps, k_Fps);
            printf("%-6s %4dx%-5d %6zu %5d   %s\n", row.c->codec, row.c->width, row.c->height,
                   r.toDecoded.size() + size_t(r.drops), r.drops, text);
            continue;
        }
        auto triple = [](const std::vector<double>& v) {
            char text[64];
            snprintf(text, sizeof(text), "%.2f/%.2f/%.2f", percentile(v, 0.50), percentile(v, 0.95), percentile(v, 0.99));
            return std::string(text);
        };
        printf("%-6s %4dx%-5d %6zu %5d %20s %20s %20s %20s\n", row.c->codec, row.c->width, row.c->height,
               r.toDecoded.size() + size_t(r.drops), r.drops, triple(r.toDecoded).c_str(), triple(r.toRenderStart).c_str(),
               triple(r.toRenderEnd).c_str(), triple(r.handoff).c_str());
    }

    printf("\nDecode only (best of %d), beside ffmpeg -benchmark -threads %d -thread_type slice -flags low_delay; "
           "ratios client/ffmpeg of real and of processor time\n",
           k_DecodeOnlyRuns, threads);
    printf("%-6s %-10s %12s %12s %10s %10s\n", "codec", "size", "client fps", "ffmpeg fps", "real", "processor");
    bool decodeTargetMet = true;
    for (const Row& row : rows) {
        if (row.clientSeconds <= 0 || row.ffmpegSeconds <= 0 || row.ffmpegCpuSeconds <= 0) {
            continue;
        }
        const double frames = double(row.c->frames);
        const double ratio = row.clientSeconds / row.ffmpegSeconds;
        const double cpuRatio = row.clientCpuSeconds / row.ffmpegCpuSeconds;
        decodeTargetMet &= ratio < 1.05;
        printf("%-6s %4dx%-5d %12.1f %12.1f %10.3f %10.3f\n", row.c->codec, row.c->width, row.c->height,
               frames / row.clientSeconds, frames / row.ffmpegSeconds, ratio, cpuRatio);
    }

    bool handoffTargetMet = true;
    for (const Row& row : rows) {
        if (row.paced.ok && row.c->height == 1080) {
            handoffTargetMet &= percentile(row.paced.handoff, 0.50) < 0.5;
        }
    }
    printf("\nTargets (a loaded machine misses them): the client adds under 5%% to ffmpeg's decode time (real): %s; "
           "under 0.5 ms from decoded to render start at 1080p60 (p50): %s\n",
           decodeTargetMet ? "met" : "NOT met", handoffTargetMet ? "met" : "NOT met");
    return setupFailed ? 1 : 0;
}
