/*
 * Carries decoded frames from submitFrame to the renderer and drops those that would add delay.
 * With a V-sync source a frame enters m_PacingQueue, handleVsync passes at most one per V-sync to
 * m_RenderQueue, and the render thread or renderOnMainThread takes it from there; without a source
 * it goes straight to m_RenderQueue. m_FrameQueueLock guards both queues and the stop flag. Recent
 * queue lengths decide how many waiting frames survive a V-sync or a render.
 */
#include "pacer.h"

#include "streaming/streamutils.h"
#include "streaming/video/ffmpeg-renderers/ffmpegrenderer.h"
#include "waylandvsyncsource.h"

#include <algorithm>
#include <chrono>

#include <SDL_syswm.h>

namespace {

// How long an asynchronous source may stay silent before the V-sync thread handles a V-sync
// anyway (a hidden window gets no frame callbacks).
constexpr std::chrono::milliseconds k_AsyncVsyncTimeout { 100 };

// The pacing wait ends this much before the expected V-sync, so that a late frame still
// catches the next one.
constexpr int k_VsyncMarginMs = 3;

} // namespace

VsyncSignal::VsyncSignal(std::mutex& lock)
    : m_Lock(lock)
{
}

// Setting the flag under the lock keeps a V-sync from slipping in between the waiter's check of
// the flag and its sleep.
void VsyncSignal::raise()
{
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Pending = true;
    }
    m_Raised.notify_one();
}

bool VsyncSignal::wait(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout, const bool* stopping)
{
    // The predicate absorbs spurious wake-ups and returns at once when raise ran before the wait
    // began.
    m_Raised.wait_for(lock, timeout, [&] { return m_Pending || *stopping; });
    const bool raised = m_Pending && !*stopping;
    m_Pending = false;
    return raised;
}

void VsyncSignal::wakeAll()
{
    m_Raised.notify_all();
}

Pacer::Pacer(IFFmpegRenderer* renderer, PVIDEO_STATS videoStats)
    : m_VsyncSignalled(m_FrameQueueLock)
    , m_VsyncRenderer(renderer)
    , m_VideoStats(videoStats)
{
}

// The V-sync thread is joined first because it feeds the render queue and uses the source, which
// may be released only after that. The stop flag is set under the lock so that a thread about to
// sleep cannot miss it.
Pacer::~Pacer()
{
    {
        std::lock_guard<std::mutex> lock(m_FrameQueueLock);
        m_Stopping = true;
    }

    if (m_VsyncThread != nullptr) {
        m_PacingQueueNotEmpty.notify_all();
        m_VsyncSignalled.wakeAll();
        SDL_WaitThread(m_VsyncThread, nullptr);
    }
    m_VsyncSource.reset();

    if (m_RenderThread != nullptr) {
        m_RenderQueueNotEmpty.notify_all();
        // The render thread runs cleanupRenderContext itself.
        SDL_WaitThread(m_RenderThread, nullptr);
    } else {
        m_VsyncRenderer->cleanupRenderContext();
    }

    // Both threads have ended by now, so the queues are read without the lock.
    for (AVFrame* frame : m_RenderQueue) {
        av_frame_free(&frame);
    }
    for (AVFrame* frame : m_PacingQueue) {
        av_frame_free(&frame);
    }
}

bool Pacer::initialize(SDL_Window* window, int maxVideoFps, bool enablePacing)
{
    const int displayFps = StreamUtils::getDisplayRefreshRate(window);
    std::unique_ptr<IVsyncSource> vsyncSource;

    if (enablePacing) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Frame pacing: target %d Hz with %d FPS stream", displayFps,
                    maxVideoFps);

        SDL_SysWMinfo info;
        // SDL_GetWindowWMInfo requires the version to be filled in by the caller.
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s", SDL_GetError());
            return false;
        }
        // Only Wayland tells us when the display refreshes.
        if (info.subsystem == SDL_SYSWM_WAYLAND) {
            vsyncSource = std::make_unique<WaylandVsyncSource>(this);
        }
        // A source that fails is not an error for the caller: without it, submitFrame skips the
        // pacing queue.
        if (vsyncSource && !vsyncSource->initialize(window, displayFps)) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Vsync source failed to initialize. Frame pacing will not be available!");
            vsyncSource.reset();
        }
    } else {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Frame pacing disabled: target %d Hz with %d FPS stream",
                    displayFps, maxVideoFps);
    }

    return initializeWithVsyncSource(std::move(vsyncSource), displayFps, maxVideoFps);
}

bool Pacer::initializeWithVsyncSource(std::unique_ptr<IVsyncSource> vsyncSource, int displayFps, int maxVideoFps)
{
    // These members are set before the V-sync thread starts, since it reads them without further
    // synchronisation. displayFps must not be 0 when there is a source, because that thread
    // divides by it.
    m_MaxVideoFps = maxVideoFps;
    m_DisplayFps = displayFps;
    m_RendererAttributes = m_VsyncRenderer->getRendererAttributes();
    m_VsyncSource = std::move(vsyncSource);

    if (m_VsyncSource) {
        m_VsyncThread = SDL_CreateThread(&Pacer::vsyncThreadEntry, "PacerVsync", this);
        if (m_VsyncThread == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_CreateThread() failed: %s", SDL_GetError());
            return false;
        }
    }

    if (m_VsyncRenderer->isRenderThreadSupported()) {
        // Written under the lock: the V-sync thread may already be moving frames.
        std::lock_guard<std::mutex> lock(m_FrameQueueLock);
        m_RenderThread = SDL_CreateThread(&Pacer::renderThreadEntry, "PacerRender", this);
        if (m_RenderThread == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_CreateThread() failed: %s", SDL_GetError());
            return false;
        }
    }
    return true;
}

// A history of {2, 1, 0, 1} lets two frames stay, {2, 1, 1} none. An empty history also gives 0.
int Pacer::renderDropTarget(int rendererAttributes, const std::deque<int>& renderQueueHistory)
{
    if (rendererAttributes & RENDER_ATTR_UNBUFFERED) {
        return 1;
    }
    // A renderer that recently emptied its queue may keep a little buffer; one that never
    // catches up gets its backlog dropped.
    const bool caughtUp = std::find(renderQueueHistory.begin(), renderQueueHistory.end(), 0) != renderQueueHistory.end();
    return caughtUp ? 2 : 0;
}

// A 60 FPS stream on a 60 Hz display with history {3, 1, 2} may keep 3 frames. On a 120 Hz display
// the answer is 1 whatever the history, as the display outpaces the stream.
int Pacer::pacingDropTarget(int maxVideoFps, int displayFps, const std::deque<int>& pacingQueueHistory)
{
    if (maxVideoFps >= displayFps) {
        for (int queueLength : pacingQueueHistory) {
            if (queueLength <= 1) {
                return 3;
            }
        }
    }
    return 1;
}

void Pacer::appendHistory(std::deque<int>& history, int maxEntries, int queueLength)
{
    // Trimming comes before the append, so a full history of 30 loses its oldest entry to take the
    // new one. A limit of 0, as from halving a rate of 1, is treated as 1.
    while (!history.empty() && int(history.size()) >= std::max(maxEntries, 1)) {
        history.pop_front();
    }
    history.push_back(queueLength);
}

// The evicted frame is returned instead of freed so that the caller can free it after releasing
// the lock. It is null when there was room, which av_frame_free accepts.
AVFrame* Pacer::pushLimited(std::deque<AVFrame*>& queue, AVFrame* frame)
{
    AVFrame* evicted = nullptr;
    if (queue.size() >= size_t(k_MaxQueuedFrames)) {
        evicted = queue.front();
        queue.pop_front();
    }
    queue.push_back(frame);
    return evicted;
}

// The lock is given up around each free so that other threads are not held up, and the size is
// read afresh each turn because the queue may have changed meanwhile. Four queued frames and a
// target of 1 drop the three oldest.
void Pacer::dropFramesBeyond(std::unique_lock<std::mutex>& lock, std::deque<AVFrame*>& queue, int target)
{
    while (int(queue.size()) > target) {
        AVFrame* frame = queue.front();
        queue.pop_front();
        lock.unlock();
        addVideoStat(m_VideoStats->pacerDroppedFrames, 1);
        av_frame_free(&frame);
        lock.lock();
    }
}

void Pacer::submitFrame(AVFrame* frame)
{
    std::unique_lock<std::mutex> lock(m_FrameQueueLock);
    if (!m_VsyncSource) {
        enqueueFrameForRenderingAndUnlock(lock, frame);
        return;
    }
    AVFrame* evicted = pushLimited(m_PacingQueue, frame);
    lock.unlock();
    av_frame_free(&evicted);
    m_PacingQueueNotEmpty.notify_one();
}

void Pacer::enqueueFrameForRenderingAndUnlock(std::unique_lock<std::mutex>& lock, AVFrame* frame)
{
    AVFrame* evicted = pushLimited(m_RenderQueue, frame);
    // Read before unlocking, because initializeWithVsyncSource writes the thread pointer under the
    // same lock.
    const bool renderThread = m_RenderThread != nullptr;
    lock.unlock();
    av_frame_free(&evicted);

    if (renderThread) {
        m_RenderQueueNotEmpty.notify_one();
    } else {
        // The session's event loop answers with renderFrameOnMainThread.
        SDL_Event event = {};
        event.type = SDL_USEREVENT;
        event.user.code = 0;
        SDL_PushEvent(&event);
    }
}

void Pacer::signalVsync()
{
    m_VsyncSignalled.raise();
}

int Pacer::vsyncThreadEntry(void* context)
{
    static_cast<Pacer*>(context)->vsyncThreadProc();
    return 0;
}

void Pacer::vsyncThreadProc()
{
    // Failure only costs some precision.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);

    const bool async = m_VsyncSource->isAsync();
    while (true) {
        if (async) {
            // A silent source still gets a V-sync handled at the timeout.
            std::unique_lock<std::mutex> lock(m_FrameQueueLock);
            m_VsyncSignalled.wait(lock, k_AsyncVsyncTimeout, &m_Stopping);
            if (m_Stopping) {
                return;
            }
        } else {
            m_VsyncSource->waitForVsync();
            std::lock_guard<std::mutex> lock(m_FrameQueueLock);
            if (m_Stopping) {
                return;
            }
        }
        // The period is rounded down: 1000 / 60 gives 16 ms.
        handleVsync(1000 / m_DisplayFps);
    }
}

void Pacer::handleVsync(int timeUntilNextVsyncMs)
{
    std::unique_lock<std::mutex> lock(m_FrameQueueLock);

    // The target comes from earlier V-syncs only; the present length is recorded afterwards and
    // counts from the next one on.
    const int target = pacingDropTarget(m_MaxVideoFps, m_DisplayFps, m_PacingQueueHistory);
    if (m_MaxVideoFps >= m_DisplayFps) {
        appendHistory(m_PacingQueueHistory, m_DisplayFps / 2, int(m_PacingQueue.size()));
    }
    dropFramesBeyond(lock, m_PacingQueue, target);

    if (m_PacingQueue.empty()) {
        // At 60 Hz the wait is at most 16 - 3 = 13 ms. At 360 Hz the period is 2 ms, and the
        // negative difference becomes 0.
        const std::chrono::milliseconds wait { std::max(timeUntilNextVsyncMs - k_VsyncMarginMs, 0) };
        const bool gotFrame = m_PacingQueueNotEmpty.wait_for(lock, wait, [this] {
            return !m_PacingQueue.empty() || m_Stopping;
        });
        // With no frame in time this V-sync passes without a render, and the next call starts
        // over.
        if (!gotFrame || m_Stopping) {
            return;
        }
    }

    AVFrame* frame = m_PacingQueue.front();
    m_PacingQueue.pop_front();
    enqueueFrameForRenderingAndUnlock(lock, frame);
}

int Pacer::renderThreadEntry(void* context)
{
    static_cast<Pacer*>(context)->renderThreadProc();
    return 0;
}

void Pacer::renderThreadProc()
{
    if (SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH) < 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to set render thread to high priority: %s", SDL_GetError());
    }

    while (true) {
        // The renderer's wait comes before a frame is taken, and without the lock, so frames keep
        // arriving and being evicted meanwhile.
        m_VsyncRenderer->waitToRender();

        std::unique_lock<std::mutex> lock(m_FrameQueueLock);
        m_RenderQueueNotEmpty.wait(lock, [this] { return !m_RenderQueue.empty() || m_Stopping; });
        // Frames still queued at this point are left for the destructor to free.
        if (m_Stopping) {
            break;
        }
        AVFrame* frame = m_RenderQueue.front();
        m_RenderQueue.pop_front();
        lock.unlock();

        renderFrame(frame);
    }

    m_VsyncRenderer->cleanupRenderContext();
}

void Pacer::renderOnMainThread()
{
    if (m_RenderThread != nullptr) {
        return;
    }

    std::unique_lock<std::mutex> lock(m_FrameQueueLock);
    // Each queued frame pushes one event, but eviction and dropping remove frames without removing
    // events, so an empty queue is normal here.
    if (m_RenderQueue.empty()) {
        return;
    }
    AVFrame* frame = m_RenderQueue.front();
    m_RenderQueue.pop_front();
    lock.unlock();

    renderFrame(frame);
}

void Pacer::renderFrame(AVFrame* frame)
{
    // pkt_dts holds the SDL tick at which the decoder produced the frame.
    const Uint32 renderStart = SDL_GetTicks();
    // Unsigned subtraction stays right even when the tick counter wraps between decoding and
    // rendering.
    addVideoStat(m_VideoStats->totalPacerTime, renderStart - Uint32(frame->pkt_dts));

    m_VsyncRenderer->renderFrame(frame);
    if (!m_VsyncRenderer->hasRenderFailure()) {
        addVideoStat(m_VideoStats->renderedFrames, 1);
        addVideoStat(m_VideoStats->totalRenderTime, SDL_GetTicks() - renderStart);
    }
    av_frame_free(&frame);

    // The backlog is trimmed after the render because frames pile up while the renderer is busy.
    std::unique_lock<std::mutex> lock(m_FrameQueueLock);
    const int target = renderDropTarget(m_RendererAttributes, m_RenderQueueHistory);
    if (!(m_RendererAttributes & RENDER_ATTR_UNBUFFERED)) {
        appendHistory(m_RenderQueueHistory, m_MaxVideoFps / 2, int(m_RenderQueue.size()));
    }
    dropFramesBeyond(lock, m_RenderQueue, target);
}
