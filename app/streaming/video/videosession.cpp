/*
 * Keeps the running session in one atomic pointer, which threads can read without a lock.
 */
#include "videosession.h"

#include <SDL.h>

std::atomic<IVideoSession*> IVideoSession::s_Active { nullptr };

IVideoSession* IVideoSession::get()
{
    return s_Active.load();
}

void IVideoSession::setActive(IVideoSession* session)
{
    s_Active.store(session);
}

void IVideoSession::flushActiveWindowEvents()
{
    // Loaded once, so the test and the call use the same session.
    if (IVideoSession* session = get()) {
        session->flushWindowEvents();
    } else {
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_WINDOWEVENT);
    }
}
