#pragma once

#include <mutex>

// SDL keeps its video device and the subsystem reference counts in plain globals, so two
// threads that start or stop SDL's video subsystem at once corrupt them. Every caller in the
// process (display enumeration, system properties, the session) goes through this one lock.
class SdlVideo
{
public:
    // Holds the lock for its lifetime, for work that must not overlap another thread's start
    // or stop of the video subsystem (enumerating displays on a thread of its own). The lock
    // is recursive, so initSubSystem and quitSubSystem may be called while it is held.
    class Guard
    {
    public:
        Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        std::unique_lock<std::recursive_mutex> m_Lock;
    };

    // SDL_InitSubSystem(SDL_INIT_VIDEO) under the lock; SDL's result (0 on success, SDL's
    // error text set otherwise).
    static int initSubSystem();

    // SDL_QuitSubSystem(SDL_INIT_VIDEO) under the lock.
    static void quitSubSystem();

private:
    static std::recursive_mutex s_Lock;
};
