/*
 * Links each run to the thread's enclosing one, so runs must end innermost first.
 */
#include "decoderproberun.h"

namespace {
thread_local DecoderProbeRun* t_Active = nullptr;
}

DecoderProbeRun::DecoderProbeRun() : m_Outer(t_Active)
{
    t_Active = this;
}

DecoderProbeRun::~DecoderProbeRun()
{
    t_Active = m_Outer;
}

DecoderProbeRun* DecoderProbeRun::active()
{
    return t_Active;
}
