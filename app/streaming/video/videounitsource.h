#pragma once

#include "Skarva.h"

// Where the decoder thread takes its decode units from: the protocol core's pull API for a
// stream (core()), or a recorded stream that a benchmark releases at its own pace.
//
// Threads: wake comes from the thread that resets the decoder; everything else from the decoder
// thread. Every unit taken by waitForNextUnit or pollNextUnit is completed exactly once.
class IVideoUnitSource
{
public:
    virtual ~IVideoUnitSource() = default;

    // Blocks for the next unit; false when woken (wake) or shut down.
    virtual bool waitForNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) = 0;
    // The next unit without blocking; false when none is queued.
    virtual bool pollNextUnit(VIDEO_FRAME_HANDLE* handle, PDECODE_UNIT* unit) = 0;
    // Gives a unit back with its DECODE_STATUS_*; the unit is gone afterwards.
    virtual void completeUnit(VIDEO_FRAME_HANDLE handle, int status) = 0;
    // Makes one current or future waitForNextUnit return false.
    virtual void wake() = 0;
    // Asks the host for a key frame.
    virtual void requestIdrFrame() = 0;

    // The protocol core's frame queue (SkWaitForNextVideoFrame and its siblings).
    static IVideoUnitSource& core();
};
