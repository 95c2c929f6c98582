#pragma once

// Hardware H.264 encoding of decoded camera frames for the camera channel. Opens the first
// hardware encoder that works for a camera mode, converts each frame to the encoder's input,
// feeds it with the frame id as its timestamp and returns the access units, normalised by
// CameraBitstream. Tuned for latency: baseline, no B-frames, constant bit rate, one frame in,
// one unit out. Software encoders are never used in the product. Not thread-safe: every call
// for one encoder comes from one thread (the camera's encoder thread).

#include "camera_wire.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QVideoFrame>

#include <cstdint>
#include <functional>
#include <memory>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVCodecContext;

struct CameraVideoPacket
{
    std::uint64_t id = 0; // the frame that produced it
    QByteArray bytes;     // one Annex-B access unit
};

struct CameraVideoResult
{
    QList<CameraVideoPacket> packets; // in output order
    QString error;                    // empty on success
};

class CameraVideoEncoder
{
public:
    // One encoder that open tries, with what sets it apart from the others.
    struct Candidate
    {
        QByteArray name;                                // FFmpeg encoder name
        AVPixelFormat pixelFormat = AV_PIX_FMT_NV12;    // software input format
        bool vaapi = false;                             // takes VA-API frames uploaded from input
        std::function<void(AVCodecContext*)> options;   // private options; failures ignored
    };

    static constexpr std::uint64_t k_MaxId = 9007199254740991ULL; // 2^53 - 1
    static constexpr int k_MaxPending = 6;

    CameraVideoEncoder();
    ~CameraVideoEncoder();
    CameraVideoEncoder(const CameraVideoEncoder&) = delete;
    CameraVideoEncoder& operator=(const CameraVideoEncoder&) = delete;

    // Opens the first candidate that works for a known mode.
    bool open(const kvt_camera::mode& mode);
    // Encodes one frame with an id of 1 to k_MaxId that grows from call to call; image gives the
    // frame as an upright, unmirrored picture of the mode's size when it is needed.
    CameraVideoResult encode(const QVideoFrame& frame, std::uint64_t id, bool keyframe,
                             const std::function<QImage()>& image);
    // Name of the encoder in use; empty when closed.
    QString backend() const;
    void close();

    // Frames sent to the encoder whose output has not come back.
    int pendingCount() const;

    // The encoders open tries, in order: "h264_vaapi", "h264_nvenc", "h264_v4l2m2m".
    static QList<Candidate> hardwareCandidates();
    // Replaces the candidates (tests prove the path with an encoder that opens everywhere);
    // an empty list restores the hardware ones.
    static void setCandidatesForTesting(const QList<Candidate>& candidates);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
