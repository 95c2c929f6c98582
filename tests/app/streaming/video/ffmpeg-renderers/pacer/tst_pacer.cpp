// The frame pacer with renderers and V-sync sources of the test's own: drop targets, queue
// limits, the render thread, rendering on the event-loop thread, the V-sync thread, and the
// V-sync wake-up (also run under ThreadSanitizer).

#include "streaming/video/ffmpeg-renderers/ffmpegrenderer.h"
#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "videotestsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

#include <pthread.h>

namespace {

constexpr int k_DeadlineMs = 20000;

std::atomic<int> s_FramesAllocated { 0 };
std::atomic<int> s_FramesFreed { 0 };
uint8_t s_FrameByte;

void countFree(void*, uint8_t*)
{
    s_FramesFreed++;
}

// A frame whose buffer counts its release.
AVFrame* makeFrame(int64_t pts)
{
    AVFrame* frame = av_frame_alloc();
    frame->buf[0] = av_buffer_create(&s_FrameByte, 1, countFree, nullptr, 0);
    frame->pts = pts;
    frame->pkt_dts = SDL_GetTicks();
    s_FramesAllocated++;
    return frame;
}

std::string currentThreadName()
{
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof(name));
    return name;
}

// Records what it renders and where.
class RecordingRenderer : public IFFmpegRenderer
{
public:
    RecordingRenderer(bool renderThread, int attributes = 0)
        : IFFmpegRenderer(RendererType::Unknown)
        , m_RenderThread(renderThread)
        , m_Attributes(attributes)
    {
    }

    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool prepareDecoderContext(AVCodecContext*, AVDictionary**) override { return true; }
    bool isRenderThreadSupported() override { return m_RenderThread; }
    int getRendererAttributes() override { return m_Attributes; }

    void waitToRender() override { m_WaitToRenderCalls++; }

    void renderFrame(AVFrame* frame) override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Rendered.push_back(frame->pts);
        m_Threads.push_back(std::this_thread::get_id());
        m_ThreadNames.push_back(currentThreadName());
        m_LastFailed = frame->pts == m_FailingPts;
    }

    bool hasRenderFailure() const override { return m_LastFailed; }

    void cleanupRenderContext() override
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_CleanupThreadName = currentThreadName();
        m_Cleanups++;
    }

    std::vector<int64_t> rendered() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Rendered;
    }
    size_t renderedCount() const { return rendered().size(); }
    std::vector<std::thread::id> threads() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Threads;
    }
    std::vector<std::string> threadNames() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_ThreadNames;
    }
    std::string cleanupThreadName() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_CleanupThreadName;
    }
    int cleanups() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Cleanups;
    }
    int waitToRenderCalls() const { return m_WaitToRenderCalls.load(); }

    int64_t m_FailingPts = -1;

private:
    const bool m_RenderThread;
    const int m_Attributes;
    mutable std::mutex m_Lock;
    std::vector<int64_t> m_Rendered;
    std::vector<std::thread::id> m_Threads;
    std::vector<std::string> m_ThreadNames;
    std::string m_CleanupThreadName;
    int m_Cleanups = 0;
    std::atomic<bool> m_LastFailed { false };
    std::atomic<int> m_WaitToRenderCalls { 0 };
};

// A synchronous source whose V-syncs the test releases one by one; after stop() it returns at
// once, so the pacer can be destroyed.
class ManualVsyncSource : public IVsyncSource
{
public:
    bool initialize(SDL_Window*, int) override { return true; }
    bool isAsync() override { return false; }

    void waitForVsync() override
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Waiting++;
        m_Changed.notify_all();
        m_Changed.wait(lock, [this] { return m_Released > 0 || m_Stopped; });
        if (m_Released > 0) {
            m_Released--;
        }
        m_Waiting--;
    }

    // Releases one V-sync once the pacer waits for it.
    void release()
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait(lock, [this] { return m_Waiting > 0 && m_Released == 0; });
        m_Released++;
        m_Changed.notify_all();
    }

    // Waits until the V-sync thread is back waiting for the next V-sync.
    void waitUntilWaiting()
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        m_Changed.wait(lock, [this] { return m_Waiting > 0 && m_Released == 0; });
    }

    void stop()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Stopped = true;
        m_Changed.notify_all();
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    int m_Waiting = 0;
    int m_Released = 0;
    bool m_Stopped = false;
};

// Waits for the pacer's SDL user events with code 0 and answers each like the session's
// event loop; returns how many arrived before none came for a moment.
int pumpRenderEvents(Pacer& pacer, int expected)
{
    int events = 0;
    QDeadlineTimer deadline(k_DeadlineMs);
    while (events < expected && !deadline.hasExpired()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_USEREVENT && event.user.code == 0) {
            events++;
            pacer.renderOnMainThread();
        }
    }
    return events;
}

std::deque<int> history(std::initializer_list<int> values)
{
    return std::deque<int>(values);
}

} // namespace

Q_DECLARE_METATYPE(std::deque<int>)

class TestPacer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(SDL_Init(SDL_INIT_EVENTS) == 0, SDL_GetError()); }
    void cleanupTestCase() { SDL_Quit(); }

    void init()
    {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        s_FramesAllocated = 0;
        s_FramesFreed = 0;
    }

    // Every frame the pacer took is freed exactly once, rendered or not.
    void cleanup() { QCOMPARE(s_FramesFreed.load(), s_FramesAllocated.load()); }

    // Pacing needs the window's system information; without pacing it is not asked for.
    void initializeFromWindow()
    {
        SdlLogCapture log;
        RecordingRenderer renderer(true);
        VIDEO_STATS stats {};
        {
            Pacer pacer(&renderer, &stats);
            QVERIFY(!pacer.initialize(nullptr, 60, true));
            QVERIFY(log.contains("Frame pacing: target 60 Hz with 60 FPS stream"));
            QVERIFY(log.contains("SDL_GetWindowWMInfo() failed: "));
        }
        {
            Pacer pacer(&renderer, &stats);
            QVERIFY(pacer.initialize(nullptr, 30, false));
            QVERIFY(log.contains("Frame pacing disabled: target 60 Hz with 30 FPS stream"));
            QVERIFY(waitFor([] { return processHasThread("PacerRender"); }));
            QVERIFY(!processHasThread("PacerVsync"));
        }
    }

    void renderDropTarget_data()
    {
        QTest::addColumn<int>("attributes");
        QTest::addColumn<std::deque<int>>("history");
        QTest::addColumn<int>("target");
        QTest::newRow("no history") << 0 << history({}) << 0;
        QTest::newRow("never caught up") << 0 << history({ 1, 2, 3, 1 }) << 0;
        QTest::newRow("one zero") << 0 << history({ 3, 0, 2 }) << 2;
        QTest::newRow("all zero") << 0 << history({ 0, 0 }) << 2;
        QTest::newRow("unbuffered") << int(RENDER_ATTR_UNBUFFERED) << history({ 3, 3 }) << 1;
        QTest::newRow("unbuffered with zero") << int(RENDER_ATTR_UNBUFFERED) << history({ 0 }) << 1;
        QTest::newRow("other attributes") << int(RENDER_ATTR_HDR_OUTPUT | RENDER_ATTR_PACE_ON_VSYNC)
                                          << history({ 0 }) << 2;
    }

    void renderDropTarget()
    {
        QFETCH(int, attributes);
        QFETCH(std::deque<int>, history);
        QFETCH(int, target);
        QCOMPARE(Pacer::renderDropTarget(attributes, history), target);
    }

    void pacingDropTarget_data()
    {
        QTest::addColumn<int>("maxVideoFps");
        QTest::addColumn<int>("displayFps");
        QTest::addColumn<std::deque<int>>("history");
        QTest::addColumn<int>("target");
        QTest::newRow("60 on 60, no history") << 60 << 60 << history({}) << 1;
        QTest::newRow("60 on 60, always queued") << 60 << 60 << history({ 2, 3, 2 }) << 1;
        QTest::newRow("60 on 60, ran dry") << 60 << 60 << history({ 2, 0, 3 }) << 3;
        QTest::newRow("60 on 60, one frame") << 60 << 60 << history({ 2, 1 }) << 3;
        QTest::newRow("120 on 60, ran dry") << 120 << 60 << history({ 1 }) << 3;
        // Below the refresh rate the history does not count.
        QTest::newRow("30 on 60") << 30 << 60 << history({ 0, 1 }) << 1;
        QTest::newRow("59 on 60") << 59 << 60 << history({ 0 }) << 1;
    }

    void pacingDropTarget()
    {
        QFETCH(int, maxVideoFps);
        QFETCH(int, displayFps);
        QFETCH(std::deque<int>, history);
        QFETCH(int, target);
        QCOMPARE(Pacer::pacingDropTarget(maxVideoFps, displayFps, history), target);
    }

    void historyWindow_data()
    {
        QTest::addColumn<int>("maxEntries");
        QTest::addColumn<std::deque<int>>("before");
        QTest::addColumn<std::deque<int>>("after");
        QTest::newRow("room left") << 3 << history({ 1, 2 }) << history({ 1, 2, 9 });
        QTest::newRow("full: oldest goes") << 3 << history({ 1, 2, 3 }) << history({ 2, 3, 9 });
        QTest::newRow("over full after a rate change") << 2 << history({ 1, 2, 3, 4 }) << history({ 4, 9 });
        // A 1 fps stream has half a frame of history: it still keeps the last length.
        QTest::newRow("zero entries") << 0 << history({ 1 }) << history({ 9 });
    }

    void historyWindow()
    {
        QFETCH(int, maxEntries);
        QFETCH(std::deque<int>, before);
        QFETCH(std::deque<int>, after);
        Pacer::appendHistory(before, maxEntries, 9);
        QVERIFY(before == after);
    }

    // Without a render thread every frame arrives as an SDL user event with code 0 and is
    // rendered on the thread that answers it.
    void rendersOnEventLoopThread()
    {
        RecordingRenderer renderer(false);
        VIDEO_STATS stats {};
        {
            Pacer pacer(&renderer, &stats);
            QVERIFY(pacer.initializeWithVsyncSource(nullptr, 60, 60));
            std::thread decoder([&pacer]() {
                for (int i = 0; i < 3; i++) {
                    pacer.submitFrame(makeFrame(i));
                }
            });
            decoder.join();
            QCOMPARE(pumpRenderEvents(pacer, 3), 3);
            QVERIFY(!processHasThread("PacerRender"));
            QVERIFY(!processHasThread("PacerVsync"));
        }
        QVERIFY(renderer.renderedCount() >= 1);
        for (std::thread::id id : renderer.threads()) {
            QVERIFY(id == std::this_thread::get_id());
        }
        // The pacer's destructor is on the rendering thread here.
        QCOMPARE(renderer.cleanups(), 1);
        QCOMPARE(renderer.cleanupThreadName(), currentThreadName());
    }

    // The queue limit and the render-queue drops, step by step on the event-loop thread.
    void renderQueueDrops()
    {
        RecordingRenderer renderer(false);
        VIDEO_STATS stats {};
        Pacer pacer(&renderer, &stats);
        QVERIFY(pacer.initializeWithVsyncSource(nullptr, 60, 4)); // 4 fps: two entries of history

        // Six frames: the queue holds four, the two oldest are freed without counting.
        for (int i = 0; i < 6; i++) {
            pacer.submitFrame(makeFrame(i));
        }
        QCOMPARE(s_FramesFreed.load(), 2);
        QCOMPARE(stats.pacerDroppedFrames, 0u);

        // No history yet: nothing may wait after a render.
        pacer.renderOnMainThread();
        QCOMPARE(stats.pacerDroppedFrames, 3u);
        pacer.renderOnMainThread(); // empty: renders nothing, records nothing

        // A render that leaves the queue empty records a 0: two frames may wait afterwards.
        pacer.submitFrame(makeFrame(6));
        pacer.renderOnMainThread();
        for (int i = 7; i <= 10; i++) {
            pacer.submitFrame(makeFrame(i));
        }
        pacer.renderOnMainThread(); // history (3, 0): 7 rendered, 8 dropped, 9 and 10 wait
        QCOMPARE(stats.pacerDroppedFrames, 4u);
        pacer.renderOnMainThread(); // history (0, 3): 9 rendered, 10 waits

        // The 0 has left the half-second window: the backlog goes.
        pacer.submitFrame(makeFrame(11));
        pacer.submitFrame(makeFrame(12));
        pacer.renderOnMainThread(); // history (3, 1): 10 rendered, 11 and 12 dropped
        QCOMPARE(stats.pacerDroppedFrames, 6u);
        pacer.renderOnMainThread();

        QCOMPARE(renderer.rendered(), (std::vector<int64_t> { 2, 6, 7, 9, 10 }));
        QCOMPARE(stats.renderedFrames, 5u);
    }

    void unbufferedKeepsOneFrame()
    {
        RecordingRenderer renderer(false, RENDER_ATTR_UNBUFFERED);
        VIDEO_STATS stats {};
        Pacer pacer(&renderer, &stats);
        QVERIFY(pacer.initializeWithVsyncSource(nullptr, 60, 60));
        for (int round = 0; round < 3; round++) {
            for (int i = 0; i < 4; i++) {
                pacer.submitFrame(makeFrame(round * 10 + i));
            }
            pacer.renderOnMainThread(); // renders the oldest, drops down to one waiting
            pacer.renderOnMainThread(); // renders the one that waited
            pacer.renderOnMainThread(); // nothing left
        }
        QCOMPARE(renderer.rendered(), (std::vector<int64_t> { 0, 3, 10, 13, 20, 23 }));
        QCOMPARE(stats.pacerDroppedFrames, 6u);
    }

    void renderFailureNotCounted()
    {
        RecordingRenderer renderer(false);
        renderer.m_FailingPts = 1;
        VIDEO_STATS stats {};
        Pacer pacer(&renderer, &stats);
        QVERIFY(pacer.initializeWithVsyncSource(nullptr, 60, 60));
        for (int i = 0; i < 3; i++) {
            pacer.submitFrame(makeFrame(i));
            pacer.renderOnMainThread();
        }
        QCOMPARE(renderer.renderedCount(), size_t(3));
        QCOMPARE(stats.renderedFrames, 2u);
        QCOMPARE(s_FramesFreed.load(), 3);
    }

    void renderThread()
    {
        RecordingRenderer renderer(true);
        VIDEO_STATS stats {};
        {
            Pacer pacer(&renderer, &stats);
            QVERIFY(pacer.initializeWithVsyncSource(nullptr, 60, 60));
            QVERIFY(waitFor([] { return processHasThread("PacerRender"); }));
            std::thread decoder([&]() {
                for (int i = 0; i < 5; i++) {
                    pacer.submitFrame(makeFrame(i));
                    // Back waiting, so the next frame is no backlog (see asynchronousSource).
                    waitFor([&] { return renderer.renderedCount() == size_t(i + 1) && renderer.waitToRenderCalls() >= i + 2; });
                }
            });
            decoder.join();
            QCOMPARE(renderer.renderedCount(), size_t(5));
            // No user events: the render thread needs none.
            SDL_PumpEvents();
            QCOMPARE(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT), 0);
        }
        for (const std::string& name : renderer.threadNames()) {
            QCOMPARE(QString::fromStdString(name), QStringLiteral("PacerRender"));
        }
        QVERIFY(renderer.waitToRenderCalls() >= 5);
        QCOMPARE(renderer.cleanups(), 1);
        QCOMPARE(QString::fromStdString(renderer.cleanupThreadName()), QStringLiteral("PacerRender"));
        QCOMPARE(stats.renderedFrames, 5u);
    }

    // 30 fps on 60 Hz never keeps more than one frame in the pacing queue at a V-sync.
    void vsyncBelowRefreshRate()
    {
        RecordingRenderer renderer(true);
        VIDEO_STATS stats {};
        auto source = std::make_unique<ManualVsyncSource>();
        ManualVsyncSource* vsync = source.get();
        {
            Pacer pacer(&renderer, &stats);
            QVERIFY(pacer.initializeWithVsyncSource(std::move(source), 60, 30));
            QVERIFY(waitFor([] { return processHasThread("PacerVsync"); }));

            for (int i = 0; i < 3; i++) {
                pacer.submitFrame(makeFrame(i));
            }
            vsync->waitUntilWaiting();
            QCOMPARE(renderer.renderedCount(), size_t(0));

            vsync->release();
            QVERIFY(waitFor([&] { return renderer.renderedCount() == 1; }));
            QCOMPARE(stats.pacerDroppedFrames, 2u);

            for (int round = 0; round < 3; round++) {
                pacer.submitFrame(makeFrame(10 + 2 * round));
                pacer.submitFrame(makeFrame(11 + 2 * round));
                vsync->waitUntilWaiting();
                vsync->release();
                QVERIFY(waitFor([&] { return renderer.renderedCount() == size_t(2 + round); }));
            }
            QCOMPARE(stats.pacerDroppedFrames, 5u);
            QCOMPARE(renderer.rendered(), (std::vector<int64_t> { 2, 11, 13, 15 }));
            vsync->stop(); // from here on V-syncs run free until the pacer is gone
        }
    }

    // At the refresh rate, a pacing queue that recently ran dry may hold up to three frames.
    void vsyncAtRefreshRate()
    {
        RecordingRenderer renderer(true);
        VIDEO_STATS stats {};
        auto source = std::make_unique<ManualVsyncSource>();
        ManualVsyncSource* vsync = source.get();
        {
            Pacer pacer(&renderer, &stats);
            QVERIFY(pacer.initializeWithVsyncSource(std::move(source), 60, 60));

            pacer.submitFrame(makeFrame(0));
            vsync->release(); // history () -> target 1; records 1
            QVERIFY(waitFor([&] { return renderer.renderedCount() == 1; }));

            for (int i = 1; i <= 4; i++) {
                pacer.submitFrame(makeFrame(i));
            }
            vsync->waitUntilWaiting();
            vsync->release(); // history (1) -> target 3: one dropped, one moved, two wait
            QVERIFY(waitFor([&] { return renderer.renderedCount() == 2; }));
            QCOMPARE(stats.pacerDroppedFrames, 1u);

            vsync->waitUntilWaiting();
            vsync->release();
            QVERIFY(waitFor([&] { return renderer.renderedCount() == 3; }));
            QCOMPARE(stats.pacerDroppedFrames, 1u);
            QCOMPARE(renderer.rendered(), (std::vector<int64_t> { 0, 2, 3 }));
            vsync->stop();
        }
    }

    // Frames still queued at destruction are freed (checked in cleanup()).
    void destructionFreesQueuedFrames()
    {
        RecordingRenderer renderer(false);
        VIDEO_STATS stats {};
        auto source = std::make_unique<ManualVsyncSource>();
        ManualVsyncSource* vsync = source.get();
        {
            Pacer pacer(&renderer, &stats);
            QVERIFY(pacer.initializeWithVsyncSource(std::move(source), 60, 60));
            for (int i = 0; i < 6; i++) {
                pacer.submitFrame(makeFrame(i));
            }
            vsync->waitUntilWaiting();
            vsync->stop();
        }
        {
            Pacer pacer(&renderer, &stats);
            QVERIFY(pacer.initializeWithVsyncSource(nullptr, 60, 60));
            for (int i = 0; i < 3; i++) {
                pacer.submitFrame(makeFrame(i));
            }
        }
        QCOMPARE(renderer.cleanups(), 2);
    }

    // An asynchronous source's V-sync raised while the V-sync thread is busy is kept, once.
    void vsyncSignalIsNotLost()
    {
        std::mutex lock;
        bool stopping = false;
        VsyncSignal signal(lock);
        const std::chrono::milliseconds shortWait { 10 };

        // Raised before anybody waits, three times: one V-sync, not three.
        signal.raise();
        signal.raise();
        signal.raise();
        {
            std::unique_lock<std::mutex> held(lock);
            QVERIFY(signal.wait(held, shortWait, &stopping));
            QVERIFY(!signal.wait(held, shortWait, &stopping));
        }

        // Raised from another thread while the waiter waits: raise takes the lock, which the
        // waiter gives up only inside wait().
        {
            std::unique_lock<std::mutex> held(lock);
            std::thread raiser([&]() { signal.raise(); });
            QVERIFY(signal.wait(held, std::chrono::milliseconds(k_DeadlineMs), &stopping));
            held.unlock();
            raiser.join();
        }

        // Stopping ends a long wait without a V-sync.
        std::thread stopper([&]() {
            {
                std::lock_guard<std::mutex> held(lock);
                stopping = true;
            }
            signal.wakeAll();
        });
        {
            std::unique_lock<std::mutex> held(lock);
            QVERIFY(!signal.wait(held, std::chrono::milliseconds(k_DeadlineMs), &stopping));
        }
        stopper.join();
    }

    // signalVsync from an asynchronous source moves a waiting frame to the renderer.
    void asynchronousSource()
    {
        class AsyncSource : public IVsyncSource
        {
        public:
            bool initialize(SDL_Window*, int) override { return true; }
            bool isAsync() override { return true; }
        };

        RecordingRenderer renderer(true);
        VIDEO_STATS stats {};
        {
            Pacer pacer(&renderer, &stats);
            QVERIFY(pacer.initializeWithVsyncSource(std::make_unique<AsyncSource>(), 60, 60));
            for (int i = 0; i < 3; i++) {
                pacer.submitFrame(makeFrame(i));
                // The next frame only once the render thread is back waiting: one queued while it
                // still finishes this one counts as a backlog the pacer may drop.
                QVERIFY(waitFor([&] {
                    pacer.signalVsync();
                    return renderer.renderedCount() == size_t(i + 1) && renderer.waitToRenderCalls() >= i + 2;
                }));
            }
        }
        QCOMPARE(renderer.rendered(), (std::vector<int64_t> { 0, 1, 2 }));
    }
};

QTEST_GUILESS_MAIN(TestPacer)
#include "tst_pacer.moc"
