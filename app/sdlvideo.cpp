/*
 * Starts and stops SDL's video subsystem under one process-wide recursive mutex, which a Guard can
 * hold across several calls.
 */
#include "sdlvideo.h"

#include <SDL.h>

std::recursive_mutex SdlVideo::s_Lock;

SdlVideo::Guard::Guard()
    : m_Lock(s_Lock)
{
}

int SdlVideo::initSubSystem()
{
    std::lock_guard<std::recursive_mutex> locker(s_Lock);
    return SDL_InitSubSystem(SDL_INIT_VIDEO);
}

void SdlVideo::quitSubSystem()
{
    std::lock_guard<std::recursive_mutex> locker(s_Lock);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
