#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

// A one-way cancellation flag shared between whoever cancels and whoever waits.
class RequestCancellation
{
public:
    void cancel();
    bool isCancelled() const;

    // Waits until cancelled or until timeoutMs have passed on the monotonic clock.
    // Returns whether the flag is set.
    bool wait(int timeoutMs);

private:
    std::atomic<bool> m_Cancelled{false};
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
};
