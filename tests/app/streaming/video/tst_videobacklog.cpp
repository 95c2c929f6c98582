// A stream that the client cannot keep up with must not build a backlog: the project's stream
// test host sends 60 fps video over loopback (a recording that Debian's ffmpeg makes once per
// run, replayed at its frame rate however busy the machine is), the protocol core queues the
// units, and the decoder (FFmpegVideoDecoder with its real pacer) is held back, either before
// decoding (each unit takes longer than a frame interval) or at presentation (each frame takes
// longer to draw). Units that wait for the decoder never exceed the core's queue limit, whose
// overflow drops to the next key frame that the host is asked for; frames that wait for
// presentation never exceed the pacer's limit, and a presentation stall never overflows the
// unit queue. Counts only; the kernel's account of the decoder thread's time only tells a loaded
// machine's stall from the program's.

#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/ffmpeg.h"
#include "corevideodecoder.h"
#include "streamharness.h"
#include "streamrecording.h"
#include "videotestsupport.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace {

constexpr int k_Width = 640;
constexpr int k_Height = 360;
constexpr int k_Fps = 60;
// The core's frame queue holds at most this many units; one more overflows it.
constexpr int k_CoreQueueLimit = 15;
// Six frame intervals at 60 fps: the held-back stage falls behind the host's 60 fps by far.
constexpr int k_HoldMs = 100;
// Two seconds of the recording, replayed in a loop.
constexpr int k_RecordedFrames = 120;
constexpr int k_RecordedKbps = 5000;

// Frame position in the stream from a presentation time: the host stamps frame n (from 1) with
// n / fps seconds and the decoder passes milliseconds on.
int frameFromPts(int64_t pts)
{
    return int((pts * k_Fps + 500) / 1000);
}

// What the decoder took and the renderer drew.
class Progress
{
public:
    void taken(int frameNumber, int pendingBehind)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Taken++;
        m_TakenAs[frameNumber] = m_Taken;
        m_MaxPending = std::max(m_MaxPending, pendingBehind);
    }
    void drawing(int frame)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Drawn.insert(frame);
        // Units the decoder took after this one are still on their way to the screen (counted,
        // not told by frame numbers, which jump past the units an overflow dropped).
        const auto takenAs = m_TakenAs.find(frame);
        if (takenAs != m_TakenAs.end()) {
            m_MaxBehind = std::max(m_MaxBehind, m_Taken - takenAs->second);
        }
    }
    int taken() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Taken;
    }
    int maxPending() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_MaxPending;
    }
    int maxBehind() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_MaxBehind;
    }
    std::set<int> drawn() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Drawn;
    }

private:
    mutable std::mutex m_Lock;
    int m_Taken = 0;
    std::map<int, int> m_TakenAs; // frame number to the count of units taken with it
    int m_MaxPending = 0;
    int m_MaxBehind = 0;
    std::set<int> m_Drawn;
};

// The calling thread's time as the kernel accounts it: on a processor, waiting for one, and
// (the rest of the wall time) asleep.
struct ThreadClock
{
    qint64 wallMs = 0;
    qint64 runMs = 0;
    qint64 queuedMs = 0;

    static ThreadClock now()
    {
        ThreadClock c;
        c.wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        if (FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
            long long run = 0;
            long long queued = 0;
            if (std::fscanf(f, "%lld %lld", &run, &queued) == 2) {
                c.runMs = run / 1000000;
                c.queuedMs = queued / 1000000;
            }
            std::fclose(f);
        }
        return c;
    }
};

// A point in the decoder thread's loop; each closes the stretch since the one before: waiting
// for a unit (to Taken after WaitStart), decoding it (to Completed), or handing the frame over
// to the pacer (to the next WaitStart, or a Taken by polling).
struct DecoderMark
{
    enum Kind { WaitStart, Taken, Completed } kind;
    int frame; // of the unit Taken
    ThreadClock clock;
};

// The unit queue overflows that the presentation caused, described. An overflow shows as a jump
// of more than the queue's limit between two units taken in a row (one at the very end as the
// stretch after the last unit taken). The presentation can hold the decoder thread only while it
// hands a frame over; a loaded machine overflows the queue otherwise: it keeps the decoder's
// threads from a processor, or lets frames arrive in a late burst.
QStringList overflowsFromThePresentation(const std::vector<DecoderMark>& marks, int overflows)
{
    std::vector<std::pair<size_t, size_t>> stretches;
    size_t lastTaken = marks.size();
    for (size_t i = 0; i < marks.size(); i++) {
        if (marks[i].kind != DecoderMark::Taken) {
            continue;
        }
        if (lastTaken < marks.size() && marks[i].frame - marks[lastTaken].frame > k_CoreQueueLimit) {
            stretches.emplace_back(lastTaken, i);
        }
        lastTaken = i;
    }
    if (int(stretches.size()) < overflows && lastTaken + 1 < marks.size()) {
        stretches.emplace_back(lastTaken, marks.size() - 1);
    }
    QStringList out;
    if (stretches.empty()) {
        out << QStringLiteral("%1 overflow(s) that no stretch of the decoder shows").arg(overflows);
    }
    for (const auto& [from, to] : stretches) {
        qint64 held = 0;              // waiting for a processor, or asleep while FFmpeg decodes
        qint64 handingOverAsleep = 0;
        for (size_t j = from + 1; j <= to; j++) {
            const ThreadClock& a = marks[j - 1].clock;
            const ThreadClock& b = marks[j].clock;
            const qint64 queued = b.queuedMs - a.queuedMs;
            const qint64 asleep = (b.wallMs - a.wallMs) - (b.runMs - a.runMs) - queued;
            held += queued + (marks[j].kind == DecoderMark::Completed ? asleep : 0);
            handingOverAsleep += marks[j - 1].kind == DecoderMark::Completed ? asleep : 0;
        }
        const qint64 span = marks[to].clock.wallMs - marks[from].clock.wallMs;
        const QString stretch = QStringLiteral("after frame %1, %2 ms: the decoder slept %3 ms handing frames over, the machine held it %4 ms")
                                    .arg(marks[from].frame).arg(span).arg(handingOverAsleep).arg(held);
        if (4 * handingOverAsleep >= span) {
            out << stretch;
        } else {
            qInfo("Queue overflow not from the presentation: %s", qPrintable(stretch));
        }
    }
    return out;
}

// The core's frame queue, noting how many units wait behind each one the decoder takes and
// marking the decoder thread's loop; with slowDecode every unit holds the decoder thread past a
// frame interval.
class HeldUnitSource : public IVideoUnitSource
{
public:
    HeldUnitSource(Progress& progress, bool slowDecode)
        : m_Progress(progress)
        , m_SlowDecode(slowDecode)
    {
    }
    bool waitForNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        mark(DecoderMark::WaitStart);
        return note(core().waitForNextUnit(handle, unit), unit);
    }
    bool pollNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        return note(core().pollNextUnit(handle, unit), unit);
    }
    void completeUnit(VIDEO_FRAME_HANDLE handle, int status) override
    {
        if (m_SlowDecode) {
            std::this_thread::sleep_for(std::chrono::milliseconds(k_HoldMs));
        }
        core().completeUnit(handle, status);
        mark(DecoderMark::Completed);
    }
    void wake() override { core().wake(); }
    void requestIdrFrame() override { core().requestIdrFrame(); }

    // Read once the decoder thread has ended.
    const std::vector<DecoderMark>& marks() const { return m_Marks; }

private:
    bool note(bool taken, PDECODE_UNIT* unit)
    {
        if (taken) {
            m_Progress.taken((*unit)->frameNumber, SkGetPendingVideoFrames());
            mark(DecoderMark::Taken, (*unit)->frameNumber);
        }
        return taken;
    }
    void mark(DecoderMark::Kind kind, int frame = 0) { m_Marks.push_back({ kind, frame, ThreadClock::now() }); }

    Progress& m_Progress;
    const bool m_SlowDecode;
    std::vector<DecoderMark> m_Marks; // the decoder thread's only
};

// Draws nothing on the pacer's render thread; with slowDraw each frame takes longer than a frame
// interval.
class HeldFrameSink : public IFFmpegRenderer
{
public:
    HeldFrameSink(Progress& progress, bool slowDraw)
        : IFFmpegRenderer(RendererType::Unknown)
        , m_Progress(progress)
        , m_SlowDraw(slowDraw)
    {
    }
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    void renderFrame(AVFrame* frame) override
    {
        m_Progress.drawing(frameFromPts(frame->pts));
        if (m_SlowDraw) {
            std::this_thread::sleep_for(std::chrono::milliseconds(k_HoldMs));
        }
    }

private:
    Progress& m_Progress;
    const bool m_SlowDraw;
};

// The key frames the host sent because the client asked for one: the first at or after each
// frame that the host marked as requested (an encoder may need a frame or two to obey).
std::vector<int> requestedKeyFrames(const QJsonObject& record)
{
    std::vector<int> out;
    bool requested = false;
    for (const QJsonValue& v : record.value("video").toObject().value("frames").toArray()) {
        const QJsonObject f = v.toObject();
        requested = requested || f.value("reason").toString() == QLatin1String("request");
        if (requested && f.value("keyFrame").toBool()) {
            out.push_back(f.value("frame").toInt());
            requested = false;
        }
    }
    return out;
}

enum class Held { Decoding, Drawing };

} // namespace

Q_DECLARE_METATYPE(Held)

class TestVideoBacklog : public QObject
{
    Q_OBJECT

private:
    XvfbSdlWindow m_Display;
    QTemporaryDir m_Recordings;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_Display.open("Backlog test", k_Width, k_Height, &error), qPrintable(error));
        QVERIFY(m_Recordings.isValid());
        for (const auto& [name, codec] : { std::pair { "h264", RecordingCodec::H264 }, std::pair { "hevc", RecordingCodec::Hevc } }) {
            QVERIFY2(encodeRecording(m_Recordings.filePath(QLatin1String(name)), codec, k_Width, k_Height, k_Fps,
                                     k_RecordedFrames, k_RecordedKbps, &error),
                     qPrintable(error));
        }
    }

    void cleanupTestCase() { m_Display.close(); }

    void backlogStaysBounded_data()
    {
        QTest::addColumn<Held>("held");
        QTest::addColumn<int>("videoFormat");
        QTest::newRow("slow decoder, h264") << Held::Decoding << int(VIDEO_FORMAT_H264_8BIT_420);
        QTest::newRow("slow decoder, hevc") << Held::Decoding << int(VIDEO_FORMAT_HEVC_8BIT_420);
        QTest::newRow("slow presentation, h264") << Held::Drawing << int(VIDEO_FORMAT_H264_8BIT_420);
    }

    void backlogStaysBounded()
    {
        QFETCH(Held, held);
        QFETCH(int, videoFormat);
        Progress progress;
        HeldUnitSource units(progress, held == Held::Decoding);
        CoreVideoDecoder stream;
        stream.vds = StreamingPreferences::VDS_FORCE_SOFTWARE;
        stream.width = k_Width;
        stream.height = k_Height;
        stream.frameRate = k_Fps;
        stream.window = m_Display.window();
        stream.units = &units;
        stream.renderers = RendererFactories::builtIn();
        stream.renderers.set(RendererKind::Sdl, [&](const RendererRequest&) {
            return std::make_unique<HeldFrameSink>(progress, held == Held::Drawing);
        });
        CoreVideoDecoder::current = &stream;
        TestVideoSession session;
        ActiveVideoSession active(&session);

        int capabilities = 0;
        {
            FFmpegVideoDecoder probe(true, stream.renderers);
            DECODER_PARAMETERS params = stream.parameters(videoFormat, true);
            QVERIFY(probe.initialize(&params));
            capabilities = probe.getDecoderCapabilities();
        }

        streamtest::HostProcess host;
        const QString recording = m_Recordings.filePath(videoFormat == VIDEO_FORMAT_HEVC_8BIT_420 ? "hevc" : "h264");
        QVERIFY(host.start("sunshine", { "--video-source", recording.toStdString() }));
        streamtest::capture().reset();
        streamtest::ClientOptions options;
        options.width = k_Width;
        options.height = k_Height;
        options.fps = k_Fps;
        options.formats = videoFormat;
        CONNECTION_LISTENER_CALLBACKS listener = streamtest::listenerCallbacks();
        AUDIO_RENDERER_CALLBACKS audio = streamtest::audioCallbacks();
        DECODER_RENDERER_CALLBACKS video;
        SkInitializeVideoCallbacks(&video);
        video.setup = CoreVideoDecoder::setup;
        video.cleanup = CoreVideoDecoder::cleanup;
        video.capabilities = capabilities;
        QCOMPARE(streamtest::startClient(host, options, &listener, &video, &audio), 0);
        QVERIFY(stream.decoder != nullptr);

        QJsonObject record;
        if (held == Held::Decoding) {
            // The queue overflows again and again; each time the host is asked for a key frame,
            // and the stream goes on from it.
            record = host.waitForRecord(
                [&](const QJsonObject& r) {
                    const std::vector<int> keys = requestedKeyFrames(r);
                    const std::set<int> drawn = progress.drawn();
                    return keys.size() >= 2 && std::any_of(keys.begin(), keys.end(), [&](int f) { return drawn.count(f); });
                },
                60000);
        } else {
            // Several hundred frames: far more than any queue holds.
            record = host.waitForRecord([&](const QJsonObject&) { return progress.taken() >= 300; }, 60000);
        }
        SkStopConnection();
        QVERIFY(stream.decoder == nullptr);
        record = host.stop();
        CoreVideoDecoder::current = nullptr;
        const std::string log = streamtest::capture().logText();

        const std::vector<int> keys = requestedKeyFrames(record);
        const std::set<int> drawn = progress.drawn();
        const qint64 idrRequests = record.value("control").toObject().value("idrRequests").toInteger();
        QVERIFY2(progress.maxPending() <= k_CoreQueueLimit, qPrintable(QString::number(progress.maxPending())));
        if (held == Held::Decoding) {
            QVERIFY2(keys.size() >= 2, qPrintable(QString::number(keys.size())));
            QVERIFY(idrRequests >= 2);
            QVERIFY(log.find("Video decode unit queue overflow") != std::string::npos);
            QVERIFY(std::any_of(keys.begin(), keys.end(), [&](int f) { return drawn.count(f) != 0; }));
        } else {
            QVERIFY2(progress.taken() >= 300, qPrintable(QString::number(progress.taken())));
            // Frames the decoder is ahead of the screen: those the pacer holds, the one it draws
            // and the one in the decoder (one more for the moment between taking and drawing).
            QVERIFY2(progress.maxBehind() <= Pacer::k_MaxQueuedFrames + 3, qPrintable(QString::number(progress.maxBehind())));
            // A presentation stall stays with the pacer: no unit queue overflow comes from it.
            int overflows = 0;
            for (size_t at = log.find("Video decode unit queue overflow"); at != std::string::npos;
                 at = log.find("Video decode unit queue overflow", at + 1)) {
                overflows++;
            }
            if (overflows > 0) {
                const QStringList fromPresentation = overflowsFromThePresentation(units.marks(), overflows);
                QVERIFY2(fromPresentation.isEmpty(), qPrintable(fromPresentation.mid(0, 3).join("; ")));
            }
            QVERIFY(drawn.size() < size_t(progress.taken()));
        }
    }
};

QTEST_GUILESS_MAIN(TestVideoBacklog)
#include "tst_videobacklog.moc"
