/*
 * Forwards the decoder's unit calls one to one to the protocol core's Sk functions, holding no
 * state of its own.
 */
#include "videounitsource.h"

namespace {

class CoreVideoUnitSource : public IVideoUnitSource
{
public:
    bool waitForNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        return SkWaitForNextVideoFrame(handle, unit);
    }
    bool pollNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) override
    {
        return SkPollNextVideoFrame(handle, unit);
    }
    void completeUnit(VIDEO_FRAME_HANDLE handle, int status) override { SkCompleteVideoFrame(handle, status); }
    void wake() override { SkWakeWaitForVideoFrame(); }
    void requestIdrFrame() override { SkRequestIdrFrame(); }
};

} // namespace

IVideoUnitSource& IVideoUnitSource::core()
{
    // Built once on the first call, even if threads race for it, and kept until program exit.
    static CoreVideoUnitSource source;
    return source;
}
