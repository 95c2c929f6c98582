// Connection quality windows: 3-second windows after a 3-second grace period, with the
// good-to-poor and poor-to-good thresholds. Runs on the real clock (about 36 s).
#include "streamhostfixture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace coretest;

TEST(ConnectionQuality, WindowsReportPoorAndGoodAtTheirThresholds)
{
    listenerLog().clear();
    prepareConnectionState(hostProfile("sunshine"), 1);
    initializeControlStream();

    uint32_t frame = 1;
    connectionSawFrame(frame);
    std::this_thread::sleep_for(std::chrono::milliseconds(3050));

    struct Window
    {
        int good;                       // of 100 frames
        std::vector<std::string> after; // status reports once this window closed
        bool back = false;              // the video queue goes back 50 frames to a repair
        // The queue followed a run 100000 frames ahead that was no stream, and started over
        // behind it, at the stream's frames.
        bool restart = false;
    };
    const std::vector<Window> windows = {
        { 80, {} },                                     // 20 %: not yet
        { 80, { "status 1" } },                         // 20 % twice: poor
        { 94, { "status 1" } },                         // 6 %: stays poor
        { 95, { "status 1", "status 0" } },             // 5 %: good again
        { 80, { "status 1", "status 0" } },             // 20 % after 5 %: nothing
        { 90, { "status 1", "status 0" } },             // 10 %: nothing
        { 65, { "status 1", "status 0", "status 1" } }, // 35 %: poor at once
        // Frames seen again after going back count once: neither window loses any.
        { 95, { "status 1", "status 0", "status 1", "status 0" }, true },
        { 95, { "status 1", "status 0", "status 1", "status 0" } },
        // The run's indexes count as lost in its window; the stream's frames count again after it.
        { 95, { "status 1", "status 0", "status 1", "status 0", "status 1" }, false, true },
        { 95, { "status 1", "status 0", "status 1", "status 0", "status 1", "status 0" } },
    };
    // The first frame after the grace closes an empty window and opens the first counted one.
    frame += 100;
    connectionSawFrame(frame);
    for (const Window& w : windows) {
        for (int i = 0; i < w.good; i++) connectionReceivedCompleteFrame(frame);
        if (w.back) connectionSawFrame(frame - 50);
        if (w.restart) {
            connectionSawFrame(frame + 100000);
            connectionStreamRestarted(frame);
            connectionSawFrame(frame);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3050));
        frame += 100; // 99 skipped indexes count as seen-but-lost frames
        connectionSawFrame(frame);
        EXPECT_EQ(listenerLog().callbacksSnapshot(), w.after) << "after a window with " << w.good << " good frames";
    }
    destroyControlStream();
    cleanupPlatform();
}
