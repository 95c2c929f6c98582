#pragma once

#include "Skarva.h"
#include "settings/streamingpreferences.h"

#include <SDL.h>

#include <QSize>

#include <atomic>
#include <cstdint>

// What the session fills before it creates a decoder; read by the decoder and by every
// renderer's initialize.
typedef struct _DECODER_PARAMETERS {
    SDL_Window* window;                                // the stream window
    StreamingPreferences::VideoDecoderSelection vds;   // VDS_AUTO, VDS_FORCE_HARDWARE or VDS_FORCE_SOFTWARE
    int videoFormat;                                   // exactly one VIDEO_FORMAT_* bit, the negotiated one
    int width;                                         // stream size in pixels
    int height;
    int frameRate;                                     // stream frames per second
    bool enableVsync;
    bool enableFramePacing;
    bool testOnly;                                     // a capability probe: initialised, never renders
} DECODER_PARAMETERS, *PDECODER_PARAMETERS;

#define WINDOW_CHANGE_SIZE 0x01
#define WINDOW_CHANGE_DISPLAY 0x02

// A change of the stream window that the session offers the renderer before rebuilding it.
typedef struct _WINDOW_STATE_CHANGE_INFO {
    SDL_Window* window;
    uint32_t stateChangeFlags; // WINDOW_CHANGE_* bits
    int width;                 // new size in window coordinates, with WINDOW_CHANGE_SIZE
    int height;
    int displayIndex;          // new display, with WINDOW_CHANGE_DISPLAY
} WINDOW_STATE_CHANGE_INFO, *PWINDOW_STATE_CHANGE_INFO;

// One statistics window of the video pipeline.
//
// The pacer adds to renderedFrames, pacerDroppedFrames, totalPacerTime and totalRenderTime of
// the decoder's active window from its render and V-sync threads while the decoder thread fills
// the other fields and rolls the window: those four counters are only touched through
// addVideoStat and takeVideoStat (std::atomic_ref) on every side.
typedef struct _VIDEO_STATS {
    uint32_t receivedFrames;              // decode units that reached the decoder
    uint32_t decodedFrames;               // frames that came out of the decoder
    uint32_t renderedFrames;              // frames whose renderFrame ended without a render failure
    uint32_t totalFrames;                 // frames the host sent, including those lost on the network
    uint32_t networkDroppedFrames;        // gaps in frame numbers
    uint32_t pacerDroppedFrames;          // frames the pacer dropped
    uint16_t minHostProcessingLatency;    // tenths of a millisecond; 0 means none yet
    uint16_t maxHostProcessingLatency;
    uint32_t totalHostProcessingLatency;  // tenths of a millisecond
    uint32_t framesWithHostProcessingLatency;
    uint32_t totalReassemblyTime;         // milliseconds: first packet to complete frame
    uint32_t totalDecodeTime;             // frame queued to frame decoded
    uint32_t totalPacerTime;              // frame decoded to rendering started
    uint32_t totalRenderTime;             // inside renderFrame
    uint32_t lastRtt;                     // milliseconds, when the window was summed
    uint32_t lastRttVariance;
    float totalFps;
    float receivedFps;
    float decodedFps;
    float renderedFps;
    uint32_t measurementStartTimestamp;   // SDL milliseconds, start of the window
} VIDEO_STATS, *PVIDEO_STATS;

inline void addVideoStat(uint32_t& counter, uint32_t amount)
{
    std::atomic_ref<uint32_t>(counter).fetch_add(amount, std::memory_order_relaxed);
}

// Reads a pacer counter and zeroes it in one step (the decoder's window roll).
inline uint32_t takeVideoStat(uint32_t& counter)
{
    return std::atomic_ref<uint32_t>(counter).exchange(0, std::memory_order_relaxed);
}

// The session's view of its one video decoder.
//
// Threads: the session calls everything but submitDecodeUnit and setHdrMode on the thread that
// runs its SDL event loop, and replaces or destroys the decoder only under its decoder lock.
// setHdrMode comes from the protocol core's callback thread while it holds that lock;
// submitDecodeUnit runs on the decoder's own thread.
class IVideoDecoder
{
public:
    // Stops the decoder thread and frees everything.
    virtual ~IVideoDecoder() = default;
    // Chooses and opens a decoder and renderer pair; false when none works.
    virtual bool initialize(PDECODER_PARAMETERS params) = 0;
    virtual bool isHardwareAccelerated() = 0;
    // The frontend works only full screen (RENDER_ATTR_FULL_SCREEN_ONLY).
    virtual bool isAlwaysFullScreen() = 0;
    // The frontend can present HDR (RENDER_ATTR_HDR_OUTPUT).
    virtual bool isHdrSupported() = 0;
    // CAPABILITY_* bits announced to the protocol core.
    virtual int getDecoderCapabilities() = 0;
    // STREAM_COLOR_SPACE_* and STREAM_COLOR_RANGE_* the frontend asks the host for.
    virtual int getDecoderColorspace() = 0;
    virtual int getDecoderColorRange() = 0;
    // 1920x1080 for a backend limited to 1080p, else 0x0 (no limit).
    virtual QSize getDecoderMaxResolution() = 0;
    // DECODE_STATUS_OK or DECODE_STATUS_NEED_IDR.
    virtual int submitDecodeUnit(PDECODE_UNIT du) = 0;
    // Renders one queued frame when the pacer has no render thread; the session calls it on
    // its SDL user event with code 0.
    virtual void renderFrameOnMainThread() = 0;
    virtual void setHdrMode(bool enabled) = 0;
    // False makes the session recreate the decoder.
    virtual bool notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info) = 0;
};
