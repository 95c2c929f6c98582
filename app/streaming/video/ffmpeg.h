#pragma once

#include "streaming/video/ffmpeg-renderers/ffmpegrenderer.h"
#include "streaming/video/decoderproberun.h"
#include "streaming/video/rendererfactories.h"
#include "streaming/video/videodecoder.h"
#include "streaming/video/videounitsource.h"

#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

class Pacer;

// The one video decoder of a stream: FFmpeg decodes the units it pulls from the protocol core
// on its thread "FFDecoder" and hands every frame, through the pacer, to a frontend renderer.
//
// initialize walks the selection passes (hardware configurations, hardware decoders without
// them, software decoders) and builds one renderer pair after another from the renderer table
// until one opens and, where needed, decodes a built-in test frame. Failed renderer types and
// decoders without hardware support are remembered, so that combinations they rule out are not
// tried again.
//
// Threads: construction, initialize, the queries, reset and destruction run on the session's
// thread (the one that runs its SDL event loop); reset joins the decoder thread before it touches
// anything. submitDecodeUnit and FFmpeg's send and receive run only on the decoder thread. The
// active statistics window is shared with the pacer's render path, which adds its four counters
// atomically (addVideoStat); the decoder thread rolls the window by taking those counters
// (takeVideoStat) and owns every other field.
class FFmpegVideoDecoder : public IVideoDecoder
{
public:
    // Uses the renderers of this build and pulls from the protocol core.
    explicit FFmpegVideoDecoder(bool testOnly);
    // Builds its renderers from the given table and pulls units from the given source (not
    // owned; it outlives the decoder).
    FFmpegVideoDecoder(bool testOnly, RendererFactories renderers, IVideoUnitSource& units = IVideoUnitSource::core());
    ~FFmpegVideoDecoder() override;

    FFmpegVideoDecoder(const FFmpegVideoDecoder&) = delete;
    FFmpegVideoDecoder& operator=(const FFmpegVideoDecoder&) = delete;

    bool initialize(PDECODER_PARAMETERS params) override;
    bool isHardwareAccelerated() override;
    bool isAlwaysFullScreen() override;
    bool isHdrSupported() override;
    int getDecoderCapabilities() override;
    int getDecoderColorspace() override;
    int getDecoderColorRange() override;
    QSize getDecoderMaxResolution() override;
    int submitDecodeUnit(PDECODE_UNIT du) override;
    void renderFrameOnMainThread() override;
    void setHdrMode(bool enabled) override;
    bool notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info) override;

    virtual IFFmpegRenderer* getBackendRenderer();

    // The statistics windows: the one being filled, the last completed one, and the sum of all
    // completed ones. Read them only while the decoder thread does not run.
    const VIDEO_STATS& activeVideoStats() const { return m_ActiveWndVideoStats; }
    const VIDEO_STATS& lastVideoStats() const { return m_LastWndVideoStats; }
    const VIDEO_STATS& globalVideoStats() const { return m_GlobalVideoStats; }

    // Prints one statistics window as the performance overlay shows it; stops at the last
    // piece that fits into length bytes (always terminated).
    void stringifyVideoStats(const VIDEO_STATS& stats, char* output, int length) const;
    // Adds src into dst and recomputes dst's rates up to now.
    static void addVideoStats(const VIDEO_STATS& src, VIDEO_STATS& dst);
    // The codec name of a video format in the statistics ("HEVC 10-bit HDR", "UNKNOWN").
    static const char* codecName(int videoFormat);

    // Whether an FFmpeg decoder is a hardware decoder in its own right (FFmpeg's hardware flag,
    // or a name ending in "_omx").
    static bool isHardwareDecoder(const AVCodec* decoder);
    // Whether a CUVID decoder can be used: true for other decoders, with TESSAVANE_ALLOW_CUVID
    // exactly "1", or when "libnvcuvid.so.1" loads (logs the skip otherwise).
    static bool passesCuvidProbe(const AVCodec* decoder);

    // Built-in key frames of 1280x720 (with their parameter sets) for test decodes.
    static const uint8_t k_H264TestFrame[];
    static const uint8_t k_h264High_444TestFrame[];
    static const uint8_t k_HEVCMainTestFrame[];
    static const uint8_t k_HEVCMain10TestFrame[];
    static const uint8_t k_HEVCRExt8_444TestFrame[];
    static const uint8_t k_HEVCRExt10_444TestFrame[];
    static const uint8_t k_AV1Main8TestFrame[];
    static const uint8_t k_AV1Main10TestFrame[];
    static const uint8_t k_AV1High8_444TestFrame[];
    static const uint8_t k_AV1High10_444TestFrame[];
    // The test frame of a video format, or false when it has none.
    static bool getTestFrame(int videoFormat, const uint8_t** data, size_t* size);

    static constexpr int k_TestFrameWidth = 1280;
    static constexpr int k_TestFrameHeight = 720;
    static constexpr int k_MaxConsecutiveFailedDecodes = 20;
    static constexpr int k_StatsWindowMs = 1000;

private:
    using RendererFactory = std::function<std::unique_ptr<IFFmpegRenderer>()>;
    using FailedDecoders = std::set<const AVCodec*>;

    // Decode loop and statistics (ffmpeg.cpp).
    void reset();
    static int decoderThreadEntry(void* context);
    void decoderThreadProc();
    // Submits a pulled unit and completes it with the result.
    void submitAndComplete(VIDEO_FRAME_HANDLE handle, PDECODE_UNIT du);
    void writeBuffer(PLENTRY entry, int& offset);
    void countFailedDecode();
    void endStatsWindow(Uint32 now);
    void logVideoStats(const VIDEO_STATS& stats, const char* title) const;
    static void attachHdrMetadata(AVFrame* frame);

    // Decoder selection (ffmpegselection.cpp).
    bool tryHwaccelPass(const AVCodec* decoder, PDECODER_PARAMETERS params, int pass, FailedDecoders& failed);
    bool tryHwaccelDecoders(PDECODER_PARAMETERS params, int pass, FailedDecoders& failed);
    bool tryNonHwaccelDecoders(PDECODER_PARAMETERS params, bool requireZeroCopy, FailedDecoders& failed);
    bool trySoftwareDecoders(PDECODER_PARAMETERS params, FailedDecoders& failed);
    bool tryInitializeRendererForUnknownDecoder(const AVCodec* decoder, PDECODER_PARAMETERS params,
                                                bool tryHwAccel, FailedDecoders& failed);
    bool tryPixelFormatPass(const AVCodec* decoder, PDECODER_PARAMETERS params, bool preferred);
    RendererFactory hwaccelFactory(const AVCodecHWConfig* config, int pass);
    void disableFailedVulkanDecoder();

    // Renderer pairing and decoder opening (ffmpegpairing.cpp).
    bool tryInitializeRenderer(const AVCodec* decoder, enum AVPixelFormat requiredFormat,
                               PDECODER_PARAMETERS params, const AVCodecHWConfig* hwConfig,
                               IFFmpegRenderer::InitFailureReason* failureReason,
                               const RendererFactory& createRendererFunc);
    bool initializeRendererInternal(IFFmpegRenderer* renderer, PDECODER_PARAMETERS params);
    // Asked before a separate frontend of the family is built; false: not built (a failure).
    using FrontendGate = std::function<bool(RendererKind)>;
    bool createFrontendRenderer(PDECODER_PARAMETERS params, bool useAlternateFrontend, const FrontendGate& mayBuild);
    // Builds a frontend of the family over the backend; kept when it initialises (and, when
    // asked, presents HDR).
    bool tryFrontend(RendererKind kind, PDECODER_PARAMETERS params, bool needsHdr, const FrontendGate& mayBuild);
    bool completeInitialization(const AVCodec* decoder, enum AVPixelFormat requiredFormat,
                                PDECODER_PARAMETERS params, bool testFrame, bool useAlternateFrontend);
    // Allocates, configures and opens the codec context for the current candidate.
    bool openDecoder(const AVCodec* decoder, PDECODER_PARAMETERS params);
    // The test frame of m_VideoFormat through the open codec context: the decoded frame (the
    // caller frees it), or null after logging why not.
    AVFrame* decodeTestFrame();
    enum AVPixelFormat wantedPixelFormat() const;
    static enum AVPixelFormat ffGetFormat(AVCodecContext* context, const enum AVPixelFormat* pixFmts);

    RendererFactories m_Renderers;
    IVideoUnitSource& m_Units;
    const bool m_TestOnly;
    // The probe run this test decoder shares its device failures with, or null.
    DecoderProbeRun* const m_ProbeRun;

    AVPacket* m_Pkt;
    AVCodecContext* m_VideoDecoderCtx = nullptr;
    const AVCodecHWConfig* m_HwDecodeCfg = nullptr;
    enum AVPixelFormat m_RequiredPixelFormat = AV_PIX_FMT_NONE;
    std::unique_ptr<IFFmpegRenderer> m_BackendRenderer;
    // Only when the frontend is a separate object; m_FrontendRenderer points at it or at the
    // backend.
    std::unique_ptr<IFFmpegRenderer> m_SeparateFrontendRenderer;
    IFFmpegRenderer* m_FrontendRenderer = nullptr;
    std::unique_ptr<Pacer> m_Pacer;
    std::set<IFFmpegRenderer::RendererType> m_FailedRenderers;
    int m_VideoFormat = 0;
    int m_StreamFps = 0;
    bool m_NeedsSpsFixup = false;
    // How much longer the rewritten SPS of the current unit may still make it.
    int m_SpsGrowthBudget = 0;

    std::vector<uint8_t> m_DecodeBuffer;
    std::deque<DECODE_UNIT> m_FrameInfoQueue;
    int m_FramesIn = 0;
    int m_FramesOut = 0;
    int m_LastFrameNumber = 0;
    int m_ConsecutiveFailedDecodes = 0;
    VIDEO_STATS m_ActiveWndVideoStats;
    VIDEO_STATS m_LastWndVideoStats;
    VIDEO_STATS m_GlobalVideoStats;

    SDL_Thread* m_DecoderThread = nullptr;
    SDL_atomic_t m_DecoderThreadShouldQuit;

    // Hardware decoders driven without hardware configurations: their capability bits.
    static const std::map<std::string, int> k_NonHwaccelCodecInfo;
};
