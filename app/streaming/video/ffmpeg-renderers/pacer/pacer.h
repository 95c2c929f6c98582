#pragma once

#include "streaming/video/videodecoder.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

extern "C" {
#include <libavutil/frame.h>
}

class IFFmpegRenderer;
class Pacer;

// A source of display V-syncs for frame pacing.
class IVsyncSource
{
public:
    virtual ~IVsyncSource() = default;
    // Prepares for the window's display; false leaves the pacer without pacing.
    virtual bool initialize(SDL_Window* window, int displayFps) = 0;
    // An asynchronous source calls Pacer::signalVsync from its own context; a synchronous one
    // blocks in waitForVsync until the next V-sync.
    virtual bool isAsync() = 0;
    // A synchronous source returns at least once per refresh interval: the pacer's destruction
    // waits for it.
    virtual void waitForVsync() {}
};

// The V-sync thread's wake-up by an asynchronous source. raise sets a flag under the pacer's
// lock, so a V-sync that arrives while the thread is busy is not lost; a flag, not a count, so
// V-syncs missed meanwhile are not replayed as stale ones.
class VsyncSignal
{
public:
    // lock is the pacer's queue lock, which wait is entered with.
    explicit VsyncSignal(std::mutex& lock);

    // Any thread, without the lock held.
    void raise();
    // With the lock held: true when a V-sync was raised since the last wait (it is consumed);
    // false after the timeout or once *stopping is set.
    bool wait(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout, const bool* stopping);
    // Wakes a waiter so that it sees *stopping.
    void wakeAll();

private:
    std::mutex& m_Lock;
    std::condition_variable m_Raised;
    bool m_Pending = false;
};

// Every decoded frame passes through the pacer on its way to the frontend renderer. It keeps
// latency low by dropping frames that would only queue up and, with a V-sync source, releases
// frames in step with the display's refresh. Frames are rendered on "PacerRender" when the
// renderer supports a render thread, else on the thread that runs the session's SDL event loop
// (an SDL user event with code 0 asks it to call renderOnMainThread).
//
// Threads: the decoder thread submits; "PacerVsync" (only with a V-sync source) moves frames
// from the pacing queue to the render queue; one rendering thread renders. Every queue
// operation happens under one lock, which is never held while a frame is rendered or freed.
class Pacer
{
public:
    static constexpr int k_MaxQueuedFrames = 4;

    // Neither is owned; videoStats is the decoder's active statistics window.
    Pacer(IFFmpegRenderer* renderer, PVIDEO_STATS videoStats);
    // Stops the threads (the renderer's cleanupRenderContext runs on the rendering thread, or
    // here when there is none) and frees every queued frame.
    ~Pacer();

    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    // Reads the window's refresh rate; with pacing and a Wayland window, paces on Wayland frame
    // callbacks. False only when the window's system information cannot be read.
    bool initialize(SDL_Window* window, int maxVideoFps, bool enablePacing);

    // Starts with a V-sync source that the caller made for this pacer and initialised (or none:
    // no pacing), on a display of displayFps Hz.
    bool initializeWithVsyncSource(std::unique_ptr<IVsyncSource> vsyncSource, int displayFps, int maxVideoFps);

    // Decoder thread; the pacer takes ownership of the frame.
    void submitFrame(AVFrame* frame);

    // Renders one queued frame when there is no render thread.
    void renderOnMainThread();

    // Wakes the V-sync thread; called by an asynchronous source from any thread.
    void signalVsync();

    // How many frames may stay in the render queue after a render: 1 for an unbuffered
    // renderer, else 2 when the renderer recently caught up (a 0 in the history), else 0.
    static int renderDropTarget(int rendererAttributes, const std::deque<int>& renderQueueHistory);
    // How many frames may stay in the pacing queue at a V-sync: 3 when the stream rate is at
    // least the refresh rate and the queue recently ran (nearly) dry, else 1.
    static int pacingDropTarget(int maxVideoFps, int displayFps, const std::deque<int>& pacingQueueHistory);
    // Appends a queue length to a history that keeps at most maxEntries (at least one).
    static void appendHistory(std::deque<int>& history, int maxEntries, int queueLength);

private:
    static int vsyncThreadEntry(void* context);
    static int renderThreadEntry(void* context);
    void vsyncThreadProc();
    void renderThreadProc();
    void handleVsync(int timeUntilNextVsyncMs);

    // Entered with the lock held; releases it.
    void enqueueFrameForRenderingAndUnlock(std::unique_lock<std::mutex>& lock, AVFrame* frame);
    // Adds a frame to a full-at-k_MaxQueuedFrames queue, freeing the oldest (not a pacer drop).
    static AVFrame* pushLimited(std::deque<AVFrame*>& queue, AVFrame* frame);
    // Drops frames beyond the target, each outside the lock.
    void dropFramesBeyond(std::unique_lock<std::mutex>& lock, std::deque<AVFrame*>& queue, int target);
    void renderFrame(AVFrame* frame);

    std::deque<AVFrame*> m_RenderQueue;
    std::deque<AVFrame*> m_PacingQueue;
    std::deque<int> m_PacingQueueHistory;
    std::deque<int> m_RenderQueueHistory;
    std::mutex m_FrameQueueLock;
    std::condition_variable m_RenderQueueNotEmpty;
    std::condition_variable m_PacingQueueNotEmpty;
    VsyncSignal m_VsyncSignalled;
    SDL_Thread* m_RenderThread = nullptr;
    SDL_Thread* m_VsyncThread = nullptr;
    bool m_Stopping = false;

    std::unique_ptr<IVsyncSource> m_VsyncSource;
    IFFmpegRenderer* m_VsyncRenderer;
    int m_MaxVideoFps = 0;
    int m_DisplayFps = 0;
    PVIDEO_STATS m_VideoStats;
    int m_RendererAttributes = 0;
};
