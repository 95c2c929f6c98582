/*
 * Turns camera pictures into H.264 access units through FFmpeg. Opening a mode tries a list of
 * encoder candidates in order and keeps the first that gets through its whole setup. Each encode
 * call then converts the picture into one reused input frame, uploads it to a VA-API surface if
 * the encoder needs that, sends it with its id as timestamp and drains the packets that are ready.
 * A returned timestamp must match an id still pending and be larger than the last one delivered.
 * Parameter sets go to the bitstream object before the unit they belong to. Opening has to succeed
 * before encoding, and closing forgets the ids, so numbering may start again.
 */
#include "cameravideoencoder.h"

#include "camerabitstream.h"

#include <QMutex>
#include <QObject>
#include <QMutexLocker>
#include <QVideoFrameFormat>

#include <set>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Surfaces allocated up front for uploads, the same number as k_MaxPending; encode takes one per
// frame.
constexpr int k_VaapiPoolSize = 6;
// Upper bound in bytes for parameter sets, tested before they are copied into a QByteArray.
constexpr int k_MaxConfiguration = 65536;
constexpr int k_BaselineProfile = 66;
constexpr int k_Alignment = 32;

// H.264 level by mode id.
constexpr int k_Levels[6] = { 31, 32, 40, 42, 51, 52 };

// Guards only the test list. open copies the list under the lock and probes the encoders after
// releasing it, so slow driver setup never blocks the setter.
QMutex s_CandidateLock;
QList<CameraVideoEncoder::Candidate> s_TestCandidates;

// Meant for a candidate's options callback, which runs once the context exists, so priv_data is
// there, and before avcodec_open2, which reads the values.
void setOption(AVCodecContext* context, const char* name, const char* value)
{
    // Drivers differ in the options they know; a missing one is no reason to refuse an encoder.
    av_opt_set(context->priv_data, name, value, 0);
}

// How a camera pixel format maps onto FFmpeg's, for the direct conversion path.
struct DirectFormat
{
    // AV_PIX_FMT_NONE means there is no direct path, and convert then asks for the image instead.
    AVPixelFormat format = AV_PIX_FMT_NONE;
    int planes = 0;
    bool swapChroma = false; // YV12: V before U
};

// FFmpeg has no separate YV12 format, so it is described as YUV420P with its chroma planes
// exchanged.
DirectFormat directFormat(QVideoFrameFormat::PixelFormat format)
{
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P: return { AV_PIX_FMT_YUV420P, 3, false };
    case QVideoFrameFormat::Format_YV12: return { AV_PIX_FMT_YUV420P, 3, true };
    case QVideoFrameFormat::Format_UYVY: return { AV_PIX_FMT_UYVY422, 1, false };
    case QVideoFrameFormat::Format_YUYV: return { AV_PIX_FMT_YUYV422, 1, false };
    case QVideoFrameFormat::Format_NV12: return { AV_PIX_FMT_NV12, 2, false };
    case QVideoFrameFormat::Format_NV21: return { AV_PIX_FMT_NV21, 2, false };
    default: return {};
    }
}

} // namespace

struct CameraVideoEncoder::Impl
{
    QString name;
    kvt_camera::mode mode = kvt_camera::modes[0];
    AVCodecContext* context = nullptr;
    // The device and the surface pool are references of our own. The context holds another one to
    // the pool, and encode needs ours to get upload surfaces.
    AVBufferRef* device = nullptr;
    AVBufferRef* frames = nullptr;
    AVFrame* input = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scale = nullptr;
    bool vaapi = false;
    // Ids sent to the encoder whose unit has not been delivered. Its size is what limits the
    // frames in flight.
    std::set<std::uint64_t> pending;
    // Id of the last delivered unit. 0 means none yet, which is unambiguous because ids start at
    // 1.
    std::uint64_t lastOutput = 0;
    CameraBitstream bitstream{ kvt_camera::codec::h264 };

    ~Impl() { close(); }

    // Also works on a half-built state: the FFmpeg calls accept null, and those given the address
    // of a pointer reset it. sws_freeContext takes the pointer by value, so scale is cleared by
    // hand.
    void close()
    {
        sws_freeContext(scale);
        scale = nullptr;
        av_packet_free(&packet);
        av_frame_free(&input);
        avcodec_free_context(&context);
        av_buffer_unref(&frames);
        av_buffer_unref(&device);
        pending.clear();
        lastOutput = 0;
        name.clear();
        vaapi = false;
        bitstream = CameraBitstream(kvt_camera::codec::h264);
    }

    bool candidate(const Candidate& c, const kvt_camera::mode& m);
    bool convert(const QVideoFrame& frame, const std::function<QImage()>& image);
    bool scaleInto(const uint8_t* const planes[4], const int strides[4], AVPixelFormat format,
                   bool fullRange, int matrix);
};

// Builds one encoder from scratch. A failing step just returns false and leaves its partial state
// behind; the close at the start of the next attempt, or the one at the end of open, frees it.
bool CameraVideoEncoder::Impl::candidate(const Candidate& c, const kvt_camera::mode& m)
{
    close();
    const AVCodec* codec = avcodec_find_encoder_by_name(c.name.constData());
    if (codec == nullptr) {
        return false;
    }
    mode = m;
    context = avcodec_alloc_context3(codec);
    input = av_frame_alloc();
    packet = av_packet_alloc();
    if (context == nullptr || input == nullptr || packet == nullptr) {
        return false;
    }

    context->width = m.width;
    context->height = m.height;
    // Timestamps are frame ids, so one id step counts as one frame period: at 30 fps, ids 1 and 31
    // lie one second apart.
    context->time_base = AVRational{ 1, m.fps };
    context->framerate = AVRational{ m.fps, 1 };
    // A regular keyframe every two seconds, for example every 60 frames at 30 fps.
    context->gop_size = 2 * m.fps;
    context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    context->max_b_frames = 0;
    // Frame threading would hold pictures back and add delay.
    context->thread_count = 1;
    context->profile = k_BaselineProfile;
    // The mode id indexes the table directly, so it must be 0 to 5. Values are ten times the
    // level: 31 is level 3.1.
    context->level = k_Levels[m.id];
    context->bit_rate = kvt_camera::video_bitrate(m);
    context->rc_max_rate = context->bit_rate;
    // A buffer of one second at the target rate.
    context->rc_buffer_size = int(context->bit_rate);
    context->pix_fmt = c.pixelFormat;
    context->color_primaries = AVCOL_PRI_BT709;
    context->color_trc = AVCOL_TRC_BT709;
    context->colorspace = AVCOL_SPC_BT709;
    context->color_range = AVCOL_RANGE_MPEG;

    if (c.vaapi) {
        if (av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) < 0) {
            return false;
        }
        frames = av_hwframe_ctx_alloc(device);
        if (frames == nullptr) {
            return false;
        }
        auto* pool = reinterpret_cast<AVHWFramesContext*>(frames->data);
        pool->format = AV_PIX_FMT_VAAPI;
        // Must agree with the NV12 input frame set up below, because encode uploads that frame
        // into surfaces of this pool.
        pool->sw_format = AV_PIX_FMT_NV12;
        pool->width = m.width;
        pool->height = m.height;
        pool->initial_pool_size = k_VaapiPoolSize;
        if (av_hwframe_ctx_init(frames) < 0) {
            return false;
        }
        context->hw_frames_ctx = av_buffer_ref(frames);
        context->pix_fmt = AV_PIX_FMT_VAAPI;
        vaapi = true;
    }
    // Runs after the common settings, so a candidate can override them, and before the open, after
    // which most of them no longer take effect.
    if (c.options) {
        c.options(context);
    }
    if (avcodec_open2(context, codec, nullptr) < 0) {
        return false;
    }

    // For VA-API, context->pix_fmt now names the surface format, while the picture is still
    // prepared in ordinary memory as NV12.
    input->format = vaapi ? AV_PIX_FMT_NV12 : context->pix_fmt;
    input->width = m.width;
    input->height = m.height;
    input->color_primaries = AVCOL_PRI_BT709;
    input->color_trc = AVCOL_TRC_BT709;
    input->colorspace = AVCOL_SPC_BT709;
    input->color_range = AVCOL_RANGE_MPEG;
    if (av_frame_get_buffer(input, k_Alignment) < 0) {
        return false;
    }
    // Some encoders offer parameter sets at open and others only in the stream, so having none is
    // accepted; unusable ones rule the candidate out.
    if (context->extradata_size > 0
        && (context->extradata_size > k_MaxConfiguration
            || !bitstream.configuration(QByteArray(reinterpret_cast<const char*>(context->extradata),
                                                   context->extradata_size)))) {
        return false;
    }
    // Set last, so backend() names an encoder only once it is completely open.
    name = QString::fromLatin1(c.name);
    return true;
}

// Source and destination have the same size, so only pixel layout and colour change. The cached
// context is reused until the source format differs, and is then replaced.
bool CameraVideoEncoder::Impl::scaleInto(const uint8_t* const planes[4], const int strides[4],
                                         AVPixelFormat format, bool fullRange, int matrix)
{
    scale = sws_getCachedContext(scale, mode.width, mode.height, format, mode.width, mode.height,
                                 AVPixelFormat(input->format), SWS_BILINEAR, nullptr, nullptr,
                                 nullptr);
    if (scale == nullptr) {
        return false;
    }
    // The output is limited-range BT.709, matching what the context and input frame declare.
    // Brightness 0 and 1 << 16, which is 1.0 in 16.16 fixed point, leave contrast and saturation
    // unchanged.
    sws_setColorspaceDetails(scale, sws_getCoefficients(matrix), fullRange ? 1 : 0,
                             sws_getCoefficients(SWS_CS_ITU709), 0, 0, 1 << 16, 1 << 16);
    return sws_scale(scale, planes, strides, 0, mode.height, input->data, input->linesize)
        == mode.height;
}

// Fills the input frame in one of two ways: straight from the mapped camera planes, or from the
// image callback. A frame that cannot be mapped falls through to the callback, but one that maps
// with unusable planes fails.
bool CameraVideoEncoder::Impl::convert(const QVideoFrame& frame,
                                       const std::function<QImage()>& image)
{
    // The encoder may still hold a reference to the buffer of the previous frame; this gives us a
    // new one in that case instead of overwriting it.
    if (av_frame_make_writable(input) < 0) {
        return false;
    }
    const QVideoFrameFormat surface = frame.surfaceFormat();
    const DirectFormat direct = directFormat(frame.pixelFormat());
    // The direct path neither flips nor rotates, so any such transform sends the frame to the
    // image callback.
    const bool upright = !frame.mirrored() && !surface.isMirrored()
        && surface.scanLineDirection() == QVideoFrameFormat::TopToBottom
        && frame.rotationAngle() == QVideoFrame::Rotation0;
    if (upright && direct.format != AV_PIX_FMT_NONE
        && frame.size() == QSize(mode.width, mode.height)) {
        QVideoFrame mapped = frame;
        if (mapped.map(QVideoFrame::ReadOnly)) {
            int lineSizes[4] = {};
            av_image_fill_linesizes(lineSizes, direct.format, mode.width);
            const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(direct.format);
            const uint8_t* planes[4] = {};
            int strides[4] = {};
            bool ok = mapped.planeCount() >= direct.planes;
            for (int i = 0; ok && i < direct.planes; i++) {
                // Chroma rows are halved rounding up: with a shift of 1, 1080 gives 540 and 1081
                // would give 541. Negating around the shift does the rounding.
                const int rows = i == 0 ? mode.height
                                        : -((-mode.height) >> descriptor->log2_chroma_h);
                // For YV12, plane 1 reads source 2 and plane 2 reads source 1.
                const int source = direct.swapChroma && i > 0 ? 3 - i : i;
                planes[i] = mapped.bits(source);
                strides[i] = mapped.bytesPerLine(source);
                // The scaler reads rows times stride bytes unchecked, so each plane must prove it
                // has them. A 1280x720 YUYV frame with a stride of 2560 needs 1843200 bytes.
                ok = planes[i] != nullptr && strides[i] >= lineSizes[i]
                    && qint64(mapped.mappedBytes(source)) >= qint64(rows) * strides[i];
            }
            // An unspecified range counts as limited, and any colour space other than BT.601 as
            // BT.709.
            const bool full = surface.colorRange() == QVideoFrameFormat::ColorRange_Full;
            const int matrix = surface.colorSpace() == QVideoFrameFormat::ColorSpace_BT601
                ? SWS_CS_ITU601 : SWS_CS_ITU709;
            ok = ok && scaleInto(planes, strides, direct.format, full, matrix);
            mapped.unmap();
            return ok;
        }
    }

    // Without a callback the picture is empty, so the size test below rejects it.
    const QImage picture = image ? image().convertToFormat(QImage::Format_RGBA8888) : QImage();
    if (picture.size() != QSize(mode.width, mode.height)) {
        return false;
    }
    const uint8_t* planes[4] = { picture.constBits(), nullptr, nullptr, nullptr };
    const int strides[4] = { int(picture.bytesPerLine()), 0, 0, 0 };
    return scaleInto(planes, strides, AV_PIX_FMT_RGBA, true, SWS_CS_ITU709);
}

CameraVideoEncoder::CameraVideoEncoder() : d(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
CameraVideoEncoder::~CameraVideoEncoder() = default;

QList<CameraVideoEncoder::Candidate> CameraVideoEncoder::hardwareCandidates()
{
    Candidate vaapi{ "h264_vaapi", AV_PIX_FMT_NV12, true,
                     [](AVCodecContext* c) { setOption(c, "rc_mode", "CBR"); } };
    Candidate nvenc{ "h264_nvenc", AV_PIX_FMT_NV12, false, [](AVCodecContext* c) {
                        setOption(c, "preset", "p1");
                        setOption(c, "tune", "ull");
                        setOption(c, "zerolatency", "1");
                        setOption(c, "rc", "cbr");
                        setOption(c, "forced-idr", "1");
                    } };
    Candidate m2m{ "h264_v4l2m2m", AV_PIX_FMT_YUV420P, false, {} };
    return { vaapi, nvenc, m2m };
}

// Affects later open calls only; an encoder already open keeps running.
void CameraVideoEncoder::setCandidatesForTesting(const QList<Candidate>& candidates)
{
    QMutexLocker lock(&s_CandidateLock);
    s_TestCandidates = candidates;
}

// An unknown mode is refused before anything is touched, so an encoder already open stays open.
// Otherwise the first attempt closes it.
bool CameraVideoEncoder::open(const kvt_camera::mode& mode)
{
    if (!kvt_camera::known_mode(mode)) {
        return false;
    }
    QList<Candidate> candidates;
    {
        QMutexLocker lock(&s_CandidateLock);
        candidates = s_TestCandidates;
    }
    if (candidates.isEmpty()) {
        candidates = hardwareCandidates();
    }
    for (const Candidate& c : candidates) {
        if (d->candidate(c, mode)) {
            return true;
        }
    }
    // Clears what the last failed attempt left, so that encode sees a null context and refuses
    // frames.
    d->close();
    return false;
}

// May return no packet, when the encoder is still holding the frame, or several. An error can
// arrive together with packets collected before it, and it does not close the encoder.
CameraVideoResult CameraVideoEncoder::encode(const QVideoFrame& frame, std::uint64_t id,
                                             bool keyframe, const std::function<QImage()>& image)
{
    CameraVideoResult result;
    // The cheap tests come first, so a frame refused because six are already pending is never
    // converted.
    if (d->context == nullptr || id < 1 || id > k_MaxId
        || int(d->pending.size()) >= k_MaxPending || !d->convert(frame, image)) {
        result.error = QObject::tr("Hardware camera frame preparation failed.");
        return result;
    }

    AVFrame* target = d->input;
    AVFrame* uploaded = nullptr;
    if (d->vaapi) {
        uploaded = av_frame_alloc();
        // Transferring copies only the pixels; the colour properties have to be copied separately.
        if (uploaded == nullptr || av_hwframe_get_buffer(d->frames, uploaded, 0) < 0
            || av_hwframe_transfer_data(uploaded, d->input, 0) < 0
            || av_frame_copy_props(uploaded, d->input) < 0) {
            av_frame_free(&uploaded);
            result.error = QObject::tr("Hardware camera upload failed.");
            return result;
        }
        target = uploaded;
    }
    target->pts = qint64(id);
    // Written on every call because the software input frame is reused; otherwise one keyframe
    // request would stick to the frames after it.
    target->pict_type = keyframe ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    d->pending.insert(id);
    const int sent = avcodec_send_frame(d->context, target);
    // The encoder keeps its own reference, so ours is dropped whether or not sending worked. It is
    // null when nothing was uploaded.
    av_frame_free(&uploaded);
    if (sent < 0) {
        d->pending.erase(id);
        result.error = QObject::tr("Hardware camera encoding failed.");
        return result;
    }

    // Room for the unit once the header is taken off the mode's frame size.
    const qint64 limit = qint64(d->mode.frame_bytes) - qint64(kvt_camera::video_header);
    const QString invalid = QObject::tr("Invalid hardware camera output.");
    for (;;) {
        const int received = avcodec_receive_packet(d->context, d->packet);
        // The encoder wants more input before it gives more output, which is the normal end of a
        // call.
        if (received == AVERROR(EAGAIN)) {
            return result;
        }
        if (received < 0) {
            result.error = invalid;
            return result;
        }
        AVPacket* p = d->packet;
        // A missing timestamp is a negative value in FFmpeg, so it becomes 0 and is rejected
        // below.
        const std::uint64_t stamp = p->pts >= 1 ? std::uint64_t(p->pts) : 0;
        // Ids must come back in rising order: once 7 is delivered, 5 is refused even if it is
        // still pending.
        if (stamp < 1 || d->pending.count(stamp) == 0 || stamp <= d->lastOutput || p->size > limit) {
            av_packet_unref(p);
            result.error = invalid;
            return result;
        }
        size_t sideSize = 0;
        const uint8_t* side = av_packet_get_side_data(p, AV_PKT_DATA_NEW_EXTRADATA, &sideSize);
        if (side != nullptr) {
            if (sideSize > size_t(k_MaxConfiguration)
                || !d->bitstream.configuration(QByteArray(reinterpret_cast<const char*>(side),
                                                          qsizetype(sideSize)))) {
                av_packet_unref(p);
                result.error = QObject::tr("Invalid hardware camera configuration.");
                return result;
            }
        }
        else if ((d->lastOutput == 0 || (p->flags & AV_PKT_FLAG_KEY) != 0)
                 && d->context->extradata_size > 0) {
            // Without new parameter sets in the packet, those of the context are handed over again
            // before the first unit and before each keyframe.
            if (d->context->extradata_size > k_MaxConfiguration
                || !d->bitstream.configuration(QByteArray(reinterpret_cast<const char*>(d->context->extradata),
                                                          d->context->extradata_size))) {
                av_packet_unref(p);
                result.error = QObject::tr("Invalid hardware camera parameter sets.");
                return result;
            }
        }
        const CameraBitstream::Unit unit = d->bitstream.accessUnit(
            QByteArray(reinterpret_cast<const char*>(p->data), p->size));
        av_packet_unref(p);
        // Checked again because the size of the normalised unit can differ from that of the
        // packet.
        if (unit.bytes.isEmpty() || unit.bytes.size() > limit) {
            result.error = QObject::tr("Hardware encoder did not provide a supported Annex-B camera stream.");
            return result;
        }
        d->pending.erase(stamp);
        d->lastOutput = stamp;
        result.packets.append({ stamp, unit.bytes });
        if (result.packets.size() >= k_MaxPending) {
            result.error = QObject::tr("Hardware camera output exceeded its bounded queue.");
            return result;
        }
    }
}

QString CameraVideoEncoder::backend() const
{
    return d->name;
}

// encode refuses frames afterwards until open succeeds again.
void CameraVideoEncoder::close()
{
    d->close();
}

// An id whose packet encode refused still counts until the encoder is closed or reopened.
int CameraVideoEncoder::pendingCount() const
{
    return int(d->pending.size());
}
