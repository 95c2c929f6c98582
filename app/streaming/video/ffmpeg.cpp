/*
 * Turns the units of a video stream into decoded frames and measures how well that goes. A decoder
 * thread takes units from the unit source, joins their pieces into one buffer, sends it to FFmpeg
 * and hands the frames that come out to the pacer. Counts of packets in and frames out tell the
 * thread whether to block for input or ask FFmpeg for output, and a queue of unit records gives
 * the frames their times back. Counters gather in a window that is later added to the totals. The
 * thread must be stopped before anything it uses is freed.
 */
#include "ffmpeg.h"

#include "streaming/video/ffmpeg-renderers/pacer/pacer.h"
#include "streaming/video/fferror.h"
#include "streaming/video/h264sps.h"
#include "streaming/video/overlaymanager.h"
#include "streaming/video/usageoverlay.h"
#include "streaming/video/videosession.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <utility>

extern "C" {
#include <libavutil/mastering_display_metadata.h>
}

namespace {

// Only a starting size: submitDecodeUnit enlarges the buffer when a unit needs more, and it never
// shrinks.
constexpr size_t k_InitialDecodeBufferSize = 1024 * 1024;
constexpr int k_MaxSlicesPerFrame = 4;
constexpr int k_StatsTextLength = 512;

// Appends one piece of text when it fits whole; false (and nothing appended) when it does not.
bool appendPiece(char* output, int length, int& offset, const char* format, ...) __attribute__((format(printf, 4, 5)));
bool appendPiece(char* output, int length, int& offset, const char* format, ...)
{
    // At this point there is no room even for the terminator, so the buffer must not be touched.
    if (offset >= length) {
        return false;
    }
    va_list args;
    va_start(args, format);
    const int written = vsnprintf(output + offset, size_t(length - offset), format, args);
    va_end(args);
    // vsnprintf returns the length the whole text would need, without its terminator. With length
    // 512 and offset 500 there are 12 bytes left: a piece of 11 characters fits, one of 12 is
    // refused.
    if (written < 0 || written >= length - offset) {
        // Cuts off the partial piece, so the output still ends after the last piece that fitted
        // whole.
        output[offset] = '\0';
        return false;
    }
    offset += written;
    return true;
}

// Start code length of an Annex B buffer: its leading zeros and the one.
int startCodeLength(const uint8_t* data, int length)
{
    int i = 0;
    while (i < length && data[i] == 0) {
        i++;
    }
    // At least two zeros must precede the one: 00 00 01 gives 3, 00 00 00 01 gives 4, while 00 01
    // or a buffer of zeros alone gives 0.
    return (i >= 2 && i < length && data[i] == 1) ? i + 1 : 0;
}

} // namespace

// Capability flags by FFmpeg decoder name, for hardware decoders that run without a hwaccel
// configuration. getDecoderCapabilities treats a name that is not listed like an entry of 0.
const std::map<std::string, int> FFmpegVideoDecoder::k_NonHwaccelCodecInfo = {
    { "h264_mmal", 0 },    { "h264_rkmpp", 0 },  { "h264_nvv4l2", 0 }, { "h264_nvmpi", 0 },
    { "h264_v4l2m2m", 0 }, { "h264_omx", 0 },    { "hevc_rkmpp", 0 },  { "hevc_nvv4l2", CAPABILITY_RFI_HEVC },
    { "hevc_nvmpi", 0 },   { "hevc_v4l2m2m", 0 }, { "hevc_omx", 0 },
};

FFmpegVideoDecoder::FFmpegVideoDecoder(bool testOnly)
    : FFmpegVideoDecoder(testOnly, RendererFactories::builtIn())
{
}

// A test-only decoder created during a probe run starts with the renderers that failed earlier in
// that run, and the destructor adds its own failures for the next one. Outside a probe run
// m_ProbeRun is null and nothing is shared.
FFmpegVideoDecoder::FFmpegVideoDecoder(bool testOnly, RendererFactories renderers, IVideoUnitSource& units)
    : m_Renderers(std::move(renderers))
    , m_Units(units)
    , m_TestOnly(testOnly)
    , m_ProbeRun(testOnly ? DecoderProbeRun::active() : nullptr)
    , m_Pkt(av_packet_alloc())
    , m_DecodeBuffer(k_InitialDecodeBufferSize)
    , m_ActiveWndVideoStats {}
    , m_LastWndVideoStats {}
    , m_GlobalVideoStats {}
{
    SDL_AtomicSet(&m_DecoderThreadShouldQuit, 0);
    // SDL reads this hint when a texture is created, so it has to be set before a renderer makes
    // one; "1" selects linear filtering.
    SDL_SetHint("SDL_RENDER_SCALE_QUALITY", "1");
    if (m_ProbeRun != nullptr) {
        m_FailedRenderers = m_ProbeRun->failedRenderers;
    }
}

FFmpegVideoDecoder::~FFmpegVideoDecoder()
{
    if (m_ProbeRun != nullptr) {
        m_ProbeRun->failedRenderers.insert(m_FailedRenderers.begin(), m_FailedRenderers.end());
    }
    reset();
    // The FFmpeg log level is global to the process, so a changed level would outlast this object.
    av_log_set_level(AV_LOG_INFO);
    av_packet_free(&m_Pkt);
}

// Tears down in order of use: first the decoder thread, which touches the queue, the pacer and the
// codec context, then the pacer with its threads, then the codec context, and last the renderers.
// Each step copes with a part that was never created.
void FFmpegVideoDecoder::reset()
{
    if (m_DecoderThread != nullptr) {
        // The flag must be set before the wake-up, so that a thread blocked in waitForNextUnit
        // finds it set when it returns to the loop condition.
        SDL_AtomicSet(&m_DecoderThreadShouldQuit, 1);
        m_Units.wake();
        SDL_WaitThread(m_DecoderThread, nullptr);
        m_DecoderThread = nullptr;
        // Cleared again after the join, otherwise a thread started later would leave its loop at
        // once.
        SDL_AtomicSet(&m_DecoderThreadShouldQuit, 0);
    }

    m_FrameInfoQueue.clear();
    // Stops the render and V-sync threads; the renderer cleans up on its rendering thread.
    m_Pacer.reset();
    avcodec_free_context(&m_VideoDecoderCtx);

    // The overlay manager must let go of the renderer before it is destroyed below. A test-only
    // decoder leaves the manager alone, so that it does not unhook a renderer it did not set.
    if (!m_TestOnly) {
        if (IVideoSession* session = IVideoSession::get()) {
            session->getOverlayManager().setOverlayRenderer(nullptr);
        }
    }

    m_FrontendRenderer = nullptr;
    m_SeparateFrontendRenderer.reset();
    m_BackendRenderer.reset();

    if (!m_TestOnly) {
        logVideoStats(m_GlobalVideoStats, "Global video stats");
    }
}

bool FFmpegVideoDecoder::isHardwareAccelerated()
{
    // There are two ways to be accelerated: a hwaccel configuration on an ordinary decoder, or a
    // decoder that is itself hardware and has no such configuration.
    return m_HwDecodeCfg != nullptr || (m_VideoDecoderCtx != nullptr && isHardwareDecoder(m_VideoDecoderCtx->codec));
}

bool FFmpegVideoDecoder::isAlwaysFullScreen()
{
    return m_FrontendRenderer != nullptr && (m_FrontendRenderer->getRendererAttributes() & RENDER_ATTR_FULL_SCREEN_ONLY);
}

bool FFmpegVideoDecoder::isHdrSupported()
{
    return m_FrontendRenderer != nullptr && (m_FrontendRenderer->getRendererAttributes() & RENDER_ATTR_HDR_OUTPUT);
}

int FFmpegVideoDecoder::getDecoderColorspace()
{
    return m_FrontendRenderer != nullptr ? m_FrontendRenderer->getDecoderColorspace() : STREAM_COLOR_SPACE_BT601;
}

int FFmpegVideoDecoder::getDecoderColorRange()
{
    return m_FrontendRenderer != nullptr ? m_FrontendRenderer->getDecoderColorRange() : STREAM_COLOR_RANGE_LIMITED;
}

QSize FFmpegVideoDecoder::getDecoderMaxResolution()
{
    // The limit comes from the backend renderer, unlike the display attributes above, which are
    // asked of the frontend. Without the attribute, or before a backend exists, the answer is 0x0.
    if (m_BackendRenderer != nullptr && (m_BackendRenderer->getRendererAttributes() & RENDER_ATTR_MAX_1080P)) {
        return QSize(1920, 1080);
    }
    return QSize(0, 0);
}

IFFmpegRenderer* FFmpegVideoDecoder::getBackendRenderer()
{
    return m_BackendRenderer.get();
}

void FFmpegVideoDecoder::renderFrameOnMainThread()
{
    if (m_Pacer) {
        m_Pacer->renderOnMainThread();
    }
}

void FFmpegVideoDecoder::setHdrMode(bool enabled)
{
    if (m_FrontendRenderer != nullptr) {
        m_FrontendRenderer->setHdrMode(enabled);
    }
}

bool FFmpegVideoDecoder::notifyWindowChanged(PWINDOW_STATE_CHANGE_INFO info)
{
    return m_FrontendRenderer != nullptr && m_FrontendRenderer->notifyWindowChanged(info);
}

// Picks one of four sources, in this order: the environment override, the backend renderer when a
// hwaccel is used or no codec is open, the software decoder flags, and the table by decoder name.
// CAPABILITY_PULL_RENDERER is added on every path because the decoder thread fetches its units
// itself.
int FFmpegVideoDecoder::getDecoderCapabilities()
{
    bool overridden = false;
    // The flag becomes true only if the variable holds a valid integer, so DECODER_CAPS=0 does
    // override while an unset or non-numeric value is ignored.
    const int capsOverride = qEnvironmentVariableIntValue("DECODER_CAPS", &overridden);
    if (overridden) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Using decoder capability override: 0x%x", capsOverride);
        return capsOverride | CAPABILITY_PULL_RENDERER;
    }

    const int capabilities = m_BackendRenderer != nullptr ? m_BackendRenderer->getDecoderCapabilities() : 0;
    if (m_HwDecodeCfg != nullptr || m_VideoDecoderCtx == nullptr) {
        return capabilities | CAPABILITY_PULL_RENDERER;
    }

    const AVCodec* decoder = m_VideoDecoderCtx->codec;
    if (!isHardwareDecoder(decoder)) {
        // Software decoders decode the slices of one frame in parallel.
        const int slices = std::min(SDL_GetCPUCount(), k_MaxSlicesPerFrame);
        // One slice per CPU up to the cap: 2 CPUs give 2 slices, 16 CPUs give 4.
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Encoder configured for %d slices per frame", slices);
        return capabilities | CAPABILITY_SLICES_PER_FRAME(slices) | CAPABILITY_PULL_RENDERER | CAPABILITY_RFI_HEVC |
               CAPABILITY_RFI_AV1;
    }

    // For these decoders the table alone decides; the backend renderer's capabilities are left
    // out.
    const auto entry = k_NonHwaccelCodecInfo.find(decoder->name);
    const int tableCapabilities = entry != k_NonHwaccelCodecInfo.end() ? entry->second : 0;
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using capabilities table for decoder: %s -> %d", decoder->name,
                tableCapabilities);
    return tableCapabilities | CAPABILITY_PULL_RENDERER;
}

int FFmpegVideoDecoder::decoderThreadEntry(void* context)
{
    static_cast<FFmpegVideoDecoder*>(context)->decoderThreadProc();
    return 0;
}

// Every unit fetched must be completed, also when decoding it failed, since the status carries the
// request for a key frame back to the source. The unit's bytes have been copied by the time
// submitDecodeUnit returns.
void FFmpegVideoDecoder::submitAndComplete(VIDEO_FRAME_HANDLE handle, PDECODE_UNIT du)
{
    m_Units.completeUnit(handle, submitDecodeUnit(du));
}

// Runs until the quit flag is set. Each round first makes sure that FFmpeg holds at least one
// packet, then allocates a frame and stays in the inner loop until that frame is filled, an error
// occurs or the thread has to stop.
void FFmpegVideoDecoder::decoderThreadProc()
{
    while (!SDL_AtomicGet(&m_DecoderThreadShouldQuit)) {
        if (m_FramesIn == m_FramesOut) {
            // FFmpeg holds nothing: block in the core for the next unit.
            VIDEO_FRAME_HANDLE handle;
            PDECODE_UNIT du;
            // Returns without a unit when woken for shutdown; going round again tests the quit
            // flag.
            if (!m_Units.waitForNextUnit(&handle, &du)) {
                continue;
            }
            submitAndComplete(handle, du);
            // Still equal means that the unit was refused, so there is no output to wait for.
            if (m_FramesIn == m_FramesOut) {
                continue;
            }
        }

        // Owned here until it goes to the pacer; the other ways out of the inner loop must free
        // it.
        AVFrame* frame = av_frame_alloc();
        if (frame == nullptr) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to allocate frame");
            continue;
        }

        while (true) {
            const int err = avcodec_receive_frame(m_VideoDecoderCtx, frame);
            if (err == 0) {
                m_FramesOut++;
                attachHdrMetadata(frame);
                m_ConsecutiveFailedDecodes = 0;
                av_log_set_level(AV_LOG_INFO);
                // The pacer measures the queue delay from here.
                frame->pkt_dts = SDL_GetTicks();
                // Frames are matched to units purely by order: the oldest record belongs to the
                // frame that comes out first. This relies on the decoder returning frames in the
                // order their units were sent.
                if (!m_FrameInfoQueue.empty()) {
                    const DECODE_UNIT info = m_FrameInfoQueue.front();
                    m_FrameInfoQueue.pop_front();
                    m_ActiveWndVideoStats.totalDecodeTime += uint32_t(SkGetMillis() - info.enqueueTimeMs);
                    frame->pts = info.presentationTimeMs;
                }
                m_ActiveWndVideoStats.decodedFrames++;
                // Must come last for this frame: the pacer has it from here on, so it is neither
                // read nor freed afterwards.
                m_Pacer->submitFrame(frame);
                break;
            }
            if (err == AVERROR(EAGAIN)) {
                // FFmpeg wants more input before it releases what it holds.
                VIDEO_FRAME_HANDLE handle;
                PDECODE_UNIT du;
                // Polls instead of blocking, because the missing frame may become ready without
                // further input. The short sleep keeps the loop from spinning when neither input
                // nor output is there.
                if (m_Units.pollNextUnit(&handle, &du)) {
                    submitAndComplete(handle, du);
                } else {
                    SDL_Delay(2);
                }
                // The outer condition is not reached from inside this loop, so without this test a
                // shutdown would hang while FFmpeg keeps asking for input.
                if (SDL_AtomicGet(&m_DecoderThreadShouldQuit)) {
                    av_frame_free(&frame);
                    break;
                }
                continue;
            }

            char errorText[AV_ERROR_MAX_STRING_SIZE];
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "avcodec_receive_frame() failed: %s (frame %d)",
                        ffErrorText(err, errorText), m_FrameInfoQueue.empty() ? -1 : m_FrameInfoQueue.front().frameNumber);
            countFailedDecode();
            m_Units.requestIdrFrame();
            av_frame_free(&frame);
            break;
        }
    }
}

// Adds the host's HDR values as side data for the renderer. Side data already on the frame is
// kept, and a failed allocation merely leaves the frame without it.
void FFmpegVideoDecoder::attachHdrMetadata(AVFrame* frame)
{
    SS_HDR_METADATA metadata;
    if (!SkGetHdrMetadata(&metadata)) {
        return;
    }

    if (av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA) == nullptr) {
        AVMasteringDisplayMetadata* mastering = av_mastering_display_metadata_create_side_data(frame);
        if (mastering != nullptr) {
            for (int i = 0; i < 3; i++) {
                // Chromaticities arrive as integers in units of 1/50000, so 15635 becomes 0.3127.
                // Minimum luminance below uses units of 1/10000, so 50 becomes 0.005, while
                // maximum luminance is a whole number.
                mastering->display_primaries[i][0] = av_make_q(metadata.displayPrimaries[i].x, 50000);
                mastering->display_primaries[i][1] = av_make_q(metadata.displayPrimaries[i].y, 50000);
            }
            mastering->white_point[0] = av_make_q(metadata.whitePoint.x, 50000);
            mastering->white_point[1] = av_make_q(metadata.whitePoint.y, 50000);
            mastering->min_luminance = av_make_q(metadata.minDisplayLuminance, 10000);
            mastering->max_luminance = av_make_q(metadata.maxDisplayLuminance, 1);
            // A zero value counts as not supplied, and the flag then tells readers to ignore the
            // numbers filled in above.
            mastering->has_primaries = metadata.displayPrimaries[0].x != 0;
            mastering->has_luminance = metadata.maxDisplayLuminance != 0;
        }
    }

    if ((metadata.maxContentLightLevel != 0 || metadata.maxFrameAverageLightLevel != 0) &&
        av_frame_get_side_data(frame, AV_FRAME_DATA_CONTENT_LIGHT_LEVEL) == nullptr) {
        AVContentLightMetadata* light = av_content_light_metadata_create_side_data(frame);
        if (light != nullptr) {
            light->MaxCLL = metadata.maxContentLightLevel;
            light->MaxFALL = metadata.maxFrameAverageLightLevel;
        }
    }
}

// Counts the unit, joins its buffers into one padded packet and sends that to FFmpeg.
// DECODE_STATUS_NEED_IDR is returned when a key frame is needed before decoding can go on, either
// at the start or after a refused packet.
int FFmpegVideoDecoder::submitDecodeUnit(PDECODE_UNIT du)
{
    // Nothing can be decoded before a key frame.
    if (m_FramesIn == 0 && du->frameType != DECODE_UNIT_IDR_FRAME) {
        return DECODE_STATUS_NEED_IDR;
    }

    const Uint32 now = SDL_GetTicks();
    // Zero means that no unit has been accepted yet, so there is no gap to measure and the first
    // window starts now.
    if (m_LastFrameNumber == 0) {
        m_ActiveWndVideoStats.measurementStartTimestamp = now;
    } else {
        // A gap in the numbering counts as frames lost on the network: 13 after 10 means that 11
        // and 12 are missing, so 2 are lost. They also go into totalFrames, the base of the loss
        // percentage.
        const uint32_t lost = uint32_t(du->frameNumber - m_LastFrameNumber - 1);
        m_ActiveWndVideoStats.totalFrames += lost;
        m_ActiveWndVideoStats.networkDroppedFrames += lost;
    }
    m_LastFrameNumber = du->frameNumber;

    // The window is closed before this unit is counted, so the unit falls into the new one.
    // SDL_TICKS_PASSED also holds when the tick counter wraps.
    if (SDL_TICKS_PASSED(now, m_ActiveWndVideoStats.measurementStartTimestamp + k_StatsWindowMs)) {
        endStatsWindow(now);
    }

    VIDEO_STATS& window = m_ActiveWndVideoStats;
    if (du->frameHostProcessingLatency != 0) {
        // A minimum of 0 means none recorded yet. Units that report 0 are skipped here and in the
        // frame count, so they do not pull the average down.
        if (window.minHostProcessingLatency == 0 || du->frameHostProcessingLatency < window.minHostProcessingLatency) {
            window.minHostProcessingLatency = du->frameHostProcessingLatency;
        }
        window.framesWithHostProcessingLatency++;
    }
    window.maxHostProcessingLatency = std::max(window.maxHostProcessingLatency, du->frameHostProcessingLatency);
    window.totalHostProcessingLatency += du->frameHostProcessingLatency;
    window.receivedFrames++;
    window.totalFrames++;

    const bool idr = du->frameType == DECODE_UNIT_IDR_FRAME;
    // FFmpeg may read past the end of a packet, hence the padding. A key frame also gets spare
    // room because a rewritten SPS can be longer than the original. The sizes rely on fullLength
    // covering all entries of the list.
    const size_t required = size_t(du->fullLength) + AV_INPUT_BUFFER_PADDING_SIZE + (idr ? H264::k_MaxSpsGrowth : 0);
    if (m_DecodeBuffer.size() < required) {
        m_DecodeBuffer.resize(required);
    }
    // The spare room is reserved once per unit, so all SPS entries in that unit draw on the same
    // budget.
    m_SpsGrowthBudget = idr ? int(H264::k_MaxSpsGrowth) : 0;
    int offset = 0;
    for (PLENTRY entry = du->bufferList; entry != nullptr; entry = entry->next) {
        writeBuffer(entry, offset);
    }
    // The padding must be zero, as the buffer still holds bytes of earlier, longer units.
    std::memset(m_DecodeBuffer.data() + offset, 0, AV_INPUT_BUFFER_PADDING_SIZE);

    // Set anew for each unit because a resize can move the buffer. The packet carries no
    // reference-counted buffer, so FFmpeg copies what it keeps and the memory can be reused for
    // the next unit.
    m_Pkt->data = m_DecodeBuffer.data();
    m_Pkt->size = offset;
    m_Pkt->flags = idr ? AV_PKT_FLAG_KEY : 0;
    window.totalReassemblyTime += uint32_t(du->enqueueTimeMs - du->receiveTimeMs);

    const int err = avcodec_send_packet(m_VideoDecoderCtx, m_Pkt);
    if (err < 0) {
        char errorText[AV_ERROR_MAX_STRING_SIZE];
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "avcodec_send_packet() failed: %s (frame %d)",
                    ffErrorText(err, errorText), du->frameNumber);
        countFailedDecode();
        return DECODE_STATUS_NEED_IDR;
    }

    // Recorded only after FFmpeg took the packet, so the queue and m_FramesIn grow together. The
    // unit itself is handed back soon after; later code may use the plain values of this copy, but
    // must not follow its buffer pointers.
    m_FrameInfoQueue.push_back(*du);
    m_FramesIn++;
    return DECODE_STATUS_OK;
}

// Appends one entry at offset and moves offset past it. An SPS that needs the fixup is copied as
// start code plus rewritten unit, since the rewriter works on the unit without its start code.
void FFmpegVideoDecoder::writeBuffer(PLENTRY entry, int& offset)
{
    uint8_t* out = m_DecodeBuffer.data() + offset;
    const auto* data = reinterpret_cast<const uint8_t*>(entry->data);
    if (m_NeedsSpsFixup && entry->bufferType == LENTRY_SPS) {
        const int startCode = startCodeLength(data, entry->length);
        if (startCode > 0) {
            const size_t unitLength = size_t(entry->length - startCode);
            std::memcpy(out, data, size_t(startCode));
            const size_t rewritten = H264::rewriteSpsForOneReferenceFrame(
                data + startCode, unitLength, out + startCode, unitLength + size_t(m_SpsGrowthBudget));
            if (rewritten > 0) {
                // Only growth is charged: from 20 to 26 bytes costs 6, while a shorter result
                // costs nothing and gives nothing back.
                m_SpsGrowthBudget -= std::max(0, int(rewritten) - int(unitLength));
                offset += startCode + int(rewritten);
                return;
            }
        }
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "H.264 SPS fixup failed; passing the SPS unchanged");
    }
    // Also reached after a failed fixup. offset has not moved then, so the original entry
    // overwrites whatever the attempt left in the buffer.
    std::memcpy(out, data, size_t(entry->length));
    offset += entry->length;
}

void FFmpegVideoDecoder::countFailedDecode()
{
    // Acts only when the count hits the limit exactly, so further failures do not push a second
    // reset event. A decoded frame sets the count back to zero.
    if (++m_ConsecutiveFailedDecodes != k_MaxConsecutiveFailedDecodes) {
        return;
    }
    disableFailedVulkanDecoder();
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Resetting decoder due to consistent failure");
    // The session answers by building a new decoder.
    SDL_Event event = {};
    event.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&event);
    // Makes the decoder thread leave its loop; reset() still has to join it.
    SDL_AtomicSet(&m_DecoderThreadShouldQuit, 1);
}

void FFmpegVideoDecoder::endStatsWindow(Uint32 now)
{
    // The window moves out field by field and starts again at now. The pacer's counters leave
    // it atomically, so every frame they count lands in exactly one window; the decoder thread
    // owns the rest.
    VIDEO_STATS& active = m_ActiveWndVideoStats;
    VIDEO_STATS window = {};
    window.receivedFrames = std::exchange(active.receivedFrames, 0);
    window.decodedFrames = std::exchange(active.decodedFrames, 0);
    window.renderedFrames = takeVideoStat(active.renderedFrames);
    window.totalFrames = std::exchange(active.totalFrames, 0);
    window.networkDroppedFrames = std::exchange(active.networkDroppedFrames, 0);
    window.pacerDroppedFrames = takeVideoStat(active.pacerDroppedFrames);
    window.minHostProcessingLatency = std::exchange(active.minHostProcessingLatency, 0);
    window.maxHostProcessingLatency = std::exchange(active.maxHostProcessingLatency, 0);
    window.totalHostProcessingLatency = std::exchange(active.totalHostProcessingLatency, 0);
    window.framesWithHostProcessingLatency = std::exchange(active.framesWithHostProcessingLatency, 0);
    window.totalReassemblyTime = std::exchange(active.totalReassemblyTime, 0);
    window.totalDecodeTime = std::exchange(active.totalDecodeTime, 0);
    window.totalPacerTime = takeVideoStat(active.totalPacerTime);
    window.totalRenderTime = takeVideoStat(active.totalRenderTime);
    window.lastRtt = std::exchange(active.lastRtt, 0);
    window.lastRttVariance = std::exchange(active.lastRttVariance, 0);
    window.totalFps = std::exchange(active.totalFps, 0.0f);
    window.receivedFps = std::exchange(active.receivedFps, 0.0f);
    window.decodedFps = std::exchange(active.decodedFps, 0.0f);
    window.renderedFps = std::exchange(active.renderedFps, 0.0f);
    window.measurementStartTimestamp = std::exchange(active.measurementStartTimestamp, now);

    // There may be no session, in which case the window only goes into the totals.
    IVideoSession* session = IVideoSession::get();
    if (session != nullptr && session->getOverlayManager().isOverlayEnabled(Overlay::OverlayDebug)) {
        // The overlay shows the previous window and this one together, which steadies the figures.
        // The sum is separate, so neither window is changed by it.
        VIDEO_STATS sum = {};
        addVideoStats(m_LastWndVideoStats, sum);
        addVideoStats(window, sum);
        char text[k_StatsTextLength];
        stringifyVideoStats(sum, text, sizeof(text));
        session->getOverlayManager().updateOverlayText(Overlay::OverlayDebug, text);
    }
    if (session != nullptr) {
        UsageOverlay::update(*session, UsageTracker::instance());
    }

    addVideoStats(window, m_GlobalVideoStats);
    m_LastWndVideoStats = window;
}

// Adds counters and totals, but works out the rates afresh from the merged counts and the time
// since dst began. Adding the rates of two windows would give about twice the true value.
void FFmpegVideoDecoder::addVideoStats(const VIDEO_STATS& src, VIDEO_STATS& dst)
{
    dst.receivedFrames += src.receivedFrames;
    dst.decodedFrames += src.decodedFrames;
    dst.renderedFrames += src.renderedFrames;
    dst.totalFrames += src.totalFrames;
    dst.networkDroppedFrames += src.networkDroppedFrames;
    dst.pacerDroppedFrames += src.pacerDroppedFrames;
    dst.totalHostProcessingLatency += src.totalHostProcessingLatency;
    dst.framesWithHostProcessingLatency += src.framesWithHostProcessingLatency;
    dst.totalReassemblyTime += src.totalReassemblyTime;
    dst.totalDecodeTime += src.totalDecodeTime;
    dst.totalPacerTime += src.totalPacerTime;
    dst.totalRenderTime += src.totalRenderTime;

    // Zero means no minimum on either side, so an empty src must not replace a real value and an
    // empty dst takes whatever src has.
    if (src.minHostProcessingLatency != 0 &&
        (dst.minHostProcessingLatency == 0 || src.minHostProcessingLatency < dst.minHostProcessingLatency)) {
        dst.minHostProcessingLatency = src.minHostProcessingLatency;
    }
    dst.maxHostProcessingLatency = std::max(dst.maxHostProcessingLatency, src.maxHostProcessingLatency);

    // Round-trip figures cannot be summed, so the current estimate is fetched instead of using
    // src; zero marks it as unavailable.
    if (!SkGetEstimatedRttInfo(&dst.lastRtt, &dst.lastRttVariance)) {
        dst.lastRtt = 0;
        dst.lastRttVariance = 0;
    }

    // An empty dst takes over the start of the first window added, so the span runs from the
    // oldest window until now.
    if (dst.measurementStartTimestamp == 0) {
        dst.measurementStartTimestamp = src.measurementStartTimestamp;
    }
    // No rates over an empty span (they would be infinite).
    const Uint32 elapsedMs = SDL_GetTicks() - dst.measurementStartTimestamp;
    const float seconds = float(elapsedMs) / 1000.0f;
    // For example, 120 frames over 2000 ms give 60 per second.
    dst.totalFps = elapsedMs != 0 ? float(dst.totalFrames) / seconds : 0;
    dst.receivedFps = elapsedMs != 0 ? float(dst.receivedFrames) / seconds : 0;
    dst.decodedFps = elapsedMs != 0 ? float(dst.decodedFrames) / seconds : 0;
    dst.renderedFps = elapsedMs != 0 ? float(dst.renderedFrames) / seconds : 0;
}

const char* FFmpegVideoDecoder::codecName(int videoFormat)
{
    // The stream format only tells the bit depth; whether a 10-bit stream is HDR depends on the
    // host's current display mode.
    const bool hdr = (videoFormat & VIDEO_FORMAT_GROUP_10BIT) && SkGetCurrentHostDisplayHdrMode();
    switch (videoFormat) {
    case VIDEO_FORMAT_H264_8BIT_420: return "H.264";
    case VIDEO_FORMAT_H264_8BIT_444: return "H.264 4:4:4";
    case VIDEO_FORMAT_HEVC_8BIT_420: return "HEVC";
    case VIDEO_FORMAT_HEVC_8BIT_444: return "HEVC 4:4:4";
    case VIDEO_FORMAT_HEVC_10BIT_420: return hdr ? "HEVC 10-bit HDR" : "HEVC 10-bit SDR";
    case VIDEO_FORMAT_HEVC_10BIT_444: return hdr ? "HEVC 10-bit HDR 4:4:4" : "HEVC 10-bit SDR 4:4:4";
    case VIDEO_FORMAT_AV1_8BIT_420: return "AV1";
    case VIDEO_FORMAT_AV1_8BIT_444: return "AV1 4:4:4";
    case VIDEO_FORMAT_AV1_10BIT_420: return hdr ? "AV1 10-bit HDR" : "AV1 10-bit SDR";
    case VIDEO_FORMAT_AV1_10BIT_444: return hdr ? "AV1 10-bit HDR 4:4:4" : "AV1 10-bit SDR 4:4:4";
    default: return "UNKNOWN";
    }
}

// Writes the text in pieces and stops at the first that does not fit, so the output is terminated
// and ends on a whole piece. The rates must already have been worked out by addVideoStats.
void FFmpegVideoDecoder::stringifyVideoStats(const VIDEO_STATS& stats, char* output, int length) const
{
    if (length <= 0) {
        return;
    }
    output[0] = '\0';
    int offset = 0;

    if (stats.receivedFps > 0) {
        if (m_VideoDecoderCtx != nullptr &&
            !appendPiece(output, length, offset, "Video stream: %dx%d %.2f FPS (Codec: %s)\n", m_VideoDecoderCtx->width,
                         m_VideoDecoderCtx->height, double(stats.totalFps), codecName(m_VideoFormat))) {
            return;
        }
        if (!appendPiece(output, length, offset,
                         "Incoming frame rate from network: %.2f FPS\n"
                         "Decoding frame rate: %.2f FPS\n"
                         "Rendering frame rate: %.2f FPS\n",
                         double(stats.receivedFps), double(stats.decodedFps), double(stats.renderedFps))) {
            return;
        }
    }

    if (stats.framesWithHostProcessingLatency > 0 &&
        !appendPiece(output, length, offset, "Host processing latency min/max/average: %.1f/%.1f/%.1f ms\n",
                     double(stats.minHostProcessingLatency) / 10, double(stats.maxHostProcessingLatency) / 10,
                     double(stats.totalHostProcessingLatency) / 10 / stats.framesWithHostProcessingLatency)) {
        return;
    }

    // Queue delay and rendering time are averaged over rendered frames, so without one there is
    // nothing to divide by.
    if (stats.renderedFrames != 0) {
        char rttText[64];
        if (stats.lastRtt != 0) {
            snprintf(rttText, sizeof(rttText), "%u ms (variance: %u ms)", stats.lastRtt, stats.lastRttVariance);
        } else {
            snprintf(rttText, sizeof(rttText), "N/A");
        }
        // The result can be ignored because nothing follows; if this piece does not fit, the
        // earlier ones remain.
        appendPiece(output, length, offset,
                    "Frames dropped by your network connection: %.2f%%\n"
                    "Frames dropped due to network jitter: %.2f%%\n"
                    "Average network latency: %s\n"
                    "Average decoding time: %.2f ms\n"
                    "Average frame queue delay: %.2f ms\n"
                    "Average rendering time (including monitor V-sync latency): %.2f ms\n",
                    double(stats.networkDroppedFrames) / stats.totalFrames * 100,
                    double(stats.pacerDroppedFrames) / stats.decodedFrames * 100, rttText,
                    double(stats.totalDecodeTime) / stats.decodedFrames,
                    double(stats.totalPacerTime) / stats.renderedFrames,
                    double(stats.totalRenderTime) / stats.renderedFrames);
    }
}

void FFmpegVideoDecoder::logVideoStats(const VIDEO_STATS& stats, const char* title) const
{
    // A decoder that never rendered a frame leaves no statistics in the log.
    if (stats.renderedFps <= 0 && stats.renderedFrames == 0) {
        return;
    }
    char text[k_StatsTextLength];
    stringifyVideoStats(stats, text, sizeof(text));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", title);
    // The text contains percent signs of its own, so it is passed as an argument and not as the
    // format.
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "----------------------------------------------------------\n%s", text);
}
