#include "videosession.h"

std::atomic<IVideoSession*> IVideoSession::s_Active { nullptr };

IVideoSession* IVideoSession::get()
{
    return s_Active.load();
}

void IVideoSession::setActive(IVideoSession* session)
{
    s_Active.store(session);
}
