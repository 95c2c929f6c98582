/*
 * Sets a flag once and wakes the threads blocked on it.
 */
#include "requestcancellation.h"

#include <chrono>

void RequestCancellation::cancel()
{
    {
        // Storing under the mutex keeps a waiter from testing the flag, missing the notify and
        // sleeping on to its deadline.
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Cancelled.store(true);
    }
    m_Changed.notify_all();
}

bool RequestCancellation::isCancelled() const
{
    return m_Cancelled.load();
}

bool RequestCancellation::wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    return m_Changed.wait_until(lock, deadline, [this] { return m_Cancelled.load(); });
}
