/*
 * Draws a synthetic picture for each call and runs it through a libavcodec encoder set up for low
 * delay. open picks the encoder and allocates context, frame and packet; encode then draws into
 * that one frame, sends it and collects the packets that are ready. m_Pts is both the timestamp
 * and the animation step. After a failed open the context is null and encode reports an error.
 */
#include "videoencoder.h"

#include <algorithm>
#include <cstdlib>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

namespace tstream {

VideoEncoder::~VideoEncoder()
{
    close();
}

void VideoEncoder::close()
{
    // The null frame starts the flush. When open fails before the packet exists, this step is
    // skipped.
    if (m_Ctx && m_Packet && avcodec_send_frame(m_Ctx, nullptr) == 0) {
        // Drain so that encoders with their own threads end cleanly.
        while (avcodec_receive_packet(m_Ctx, m_Packet) == 0) av_packet_unref(m_Packet);
    }
    // The free functions accept null and reset the pointers, so close can run again from open or
    // the destructor.
    avcodec_free_context(&m_Ctx);
    av_frame_free(&m_Frame);
    av_packet_free(&m_Packet);
}

bool VideoEncoder::open(const VideoEncoderSettings& s, std::string* error)
{
    close();
    m_Settings = s;
    const char* names[3][2] = { { "libx264", nullptr }, { "libx265", nullptr }, { "libsvtav1", "libaom-av1" } };
    const AVCodec* codec = nullptr;
    // The first encoder present in this libavcodec wins, so libaom-av1 is used only without
    // libsvtav1. A codec number outside 0 to 2 is clamped, for example 5 to AV1.
    for (const char* n : names[std::clamp(s.codec, 0, 2)]) {
        if (n && (codec = avcodec_find_encoder_by_name(n))) break;
    }
    if (!codec) {
        *error = "no encoder for this codec in libavcodec";
        return false;
    }
    // Encoder chatter would drown the test output; errors still show.
    av_log_set_level(AV_LOG_ERROR);
    m_Name = codec->name;
    m_Ctx = avcodec_alloc_context3(codec);
    m_Ctx->width = s.width;
    m_Ctx->height = s.height;
    m_Ctx->time_base = AVRational { 1, s.fps };
    m_Ctx->framerate = AVRational { s.fps, 1 };
    m_Ctx->bit_rate = int64_t(s.bitrateKbps) * 1000;
    // An hour of pictures, 108000 at 30 fps, so that periodic key frames do not mix with the
    // requested ones.
    m_Ctx->gop_size = s.fps * 3600;
    // B-frames would make the encoder wait for later pictures before it gives out a packet.
    m_Ctx->max_b_frames = 0;
    m_Ctx->thread_count = 2;
    m_Ctx->slices = std::max(1, s.slices);
    if (s.maxReferenceFrames > 0) m_Ctx->refs = s.maxReferenceFrames;
    // The colour description the client asked for goes into the stream's VUI.
    static const AVColorSpace spaces[] = { AVCOL_SPC_SMPTE170M, AVCOL_SPC_BT709, AVCOL_SPC_BT2020_NCL };
    static const AVColorPrimaries primaries[] = { AVCOL_PRI_SMPTE170M, AVCOL_PRI_BT709, AVCOL_PRI_BT2020 };
    static const AVColorTransferCharacteristic transfers[] = { AVCOL_TRC_SMPTE170M, AVCOL_TRC_BT709, AVCOL_TRC_SMPTE2084 };
    const int cs = std::clamp(s.colorSpace, 0, 2);
    m_Ctx->colorspace = spaces[cs];
    m_Ctx->color_primaries = primaries[cs];
    m_Ctx->color_trc = transfers[cs];
    m_Ctx->color_range = s.fullRange ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    if (s.yuv444) m_Ctx->pix_fmt = s.tenBit ? AV_PIX_FMT_YUV444P10LE : AV_PIX_FMT_YUV444P;
    else m_Ctx->pix_fmt = s.tenBit ? AV_PIX_FMT_YUV420P10LE : AV_PIX_FMT_YUV420P;

    AVDictionary* opts = nullptr;
    if (m_Name == "libx264") {
        av_dict_set(&opts, "preset", "ultrafast", 0);
        av_dict_set(&opts, "tune", "zerolatency", 0);
        av_dict_set(&opts, "forced-idr", "1", 0);
    }
    else if (m_Name == "libx265") {
        av_dict_set(&opts, "preset", "ultrafast", 0);
        av_dict_set(&opts, "tune", "zerolatency", 0);
        av_dict_set(&opts, "forced-idr", "1", 0);
        // Repeated headers put the parameter sets in front of each key frame, so a client can
        // start decoding there.
        av_dict_set(&opts, "x265-params", "repeat-headers=1:log-level=error:info=0", 0);
    }
    else if (m_Name == "libsvtav1") {
        // SVT-AV1 prints its whole configuration unless told to keep to errors.
        setenv("SVT_LOG", "1", 0);
        av_dict_set(&opts, "preset", "12", 0);
        av_dict_set(&opts, "svtav1-params", "pred-struct=1:lp=2", 0);
    }
    else {
        av_dict_set(&opts, "cpu-used", "8", 0);
        av_dict_set(&opts, "usage", "realtime", 0);
        av_dict_set(&opts, "lag-in-frames", "0", 0);
    }
    const int r = avcodec_open2(m_Ctx, codec, &opts);
    // avcodec_open2 leaves the options it did not recognise in the dictionary, so it is freed on
    // success and failure alike.
    av_dict_free(&opts);
    if (r < 0) {
        char buf[128];
        av_strerror(r, buf, sizeof(buf));
        *error = m_Name + " failed to open: " + buf;
        close();
        return false;
    }
    m_Frame = av_frame_alloc();
    m_Frame->format = m_Ctx->pix_fmt;
    m_Frame->width = s.width;
    m_Frame->height = s.height;
    av_frame_get_buffer(m_Frame, 0);
    m_Packet = av_packet_alloc();
    m_Pts = 0;
    return true;
}

void VideoEncoder::drawPattern(int64_t index)
{
    // Moving diagonal bars on a slowly shifting background: cheap and never static.
    av_frame_make_writable(m_Frame);
    const int w = m_Settings.width, h = m_Settings.height;
    const bool wide = m_Settings.tenBit;
    const int chromaW = m_Settings.yuv444 ? w : w / 2, chromaH = m_Settings.yuv444 ? h : h / 2;
    auto put = [&](int plane, int x, int y, int v) {
        // linesize counts bytes, so the row is found before the cast to 16-bit samples.
        uint8_t* row = m_Frame->data[plane] + y * m_Frame->linesize[plane];
        // Scales 8-bit values to 10 bits, for example 200 to 800.
        if (wide) reinterpret_cast<uint16_t*>(row)[x] = uint16_t(v << 2);
        else row[x] = uint8_t(v);
    };
    for (int y = 0; y < h; y++) {
        // Bars are 16 pixels wide along a row and move 4 pixels a frame, repeating after 8 frames;
        // the dark ones run from 40 to 103.
        for (int x = 0; x < w; x++) put(0, x, y, ((x + y + int(index) * 4) / 16 % 2) ? 200 : 40 + (index % 64));
    }
    for (int y = 0; y < chromaH; y++) {
        for (int x = 0; x < chromaW; x++) {
            put(1, x, y, 128 + ((x / 8 + int(index)) % 32));
            put(2, x, y, 128 - ((y / 8 + int(index)) % 32));
        }
    }
}

bool VideoEncoder::encode(bool forceKeyFrame, Bytes* out, bool* keyFrame, std::string* error)
{
    out->clear();
    *keyFrame = false;
    if (!m_Ctx) {
        *error = "encoder not open";
        return false;
    }
    drawPattern(m_Pts);
    m_Frame->pts = m_Pts++;
    // The frame is reused, so the type is set each time; otherwise one forced key frame would
    // force the following ones too.
    m_Frame->pict_type = forceKeyFrame ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    m_Frame->key_frame = forceKeyFrame ? 1 : 0;
    int r = avcodec_send_frame(m_Ctx, m_Frame);
    if (r < 0) {
        *error = "avcodec_send_frame failed";
        return false;
    }
    for (;;) {
        r = avcodec_receive_packet(m_Ctx, m_Packet);
        // The encoder wants more input. If no packet came before this, out stays empty and the
        // call still succeeds.
        if (r == AVERROR(EAGAIN)) break;
        if (r < 0) {
            *error = "avcodec_receive_packet failed";
            return false;
        }
        // Several packets may be ready at once; they are joined, and one key packet marks the
        // whole result as key.
        out->insert(out->end(), m_Packet->data, m_Packet->data + m_Packet->size);
        if (m_Packet->flags & AV_PKT_FLAG_KEY) *keyFrame = true;
        av_packet_unref(m_Packet);
    }
    return true;
}

} // namespace tstream
