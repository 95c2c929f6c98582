#pragma once

// The pure decisions of the camera path, callable without a camera: which camera format fits a
// mode, how a camera frame becomes the mode's picture and a JPEG, and when the next capture or
// upload may leave.

#include "camera_wire.h"
#include "camerainput.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QVideoFrame>

#include <cstdint>

// The result of one JPEG job.
struct Encoded
{
    QByteArray jpeg;
    QString error; // empty on success
};

namespace camera_frames {

inline constexpr int k_JpegQuality = 75;

// Index of the camera format to use for the mode, or -1 when none fits.
int chooseFormat(const QList<CameraInputFormat>& formats, const kvt_camera::mode& mode);
// The frame as an upright picture of exactly the mode's size, letterboxed in black when its
// aspect differs; null when the frame does not qualify.
QImage cameraImage(const QVideoFrame& frame, const kvt_camera::mode& mode);
// The frame as a JPEG of quality 75 within the mode's frame_bytes.
Encoded encode(const QVideoFrame& frame, const kvt_camera::mode& mode);

// The deadline after one that was just used: one interval on from it (or from now when there
// was none), but never a burst to catch up after a stall. All in nanoseconds.
std::int64_t nextDeadline(std::int64_t deadline, std::int64_t now, std::int64_t interval);
// Nanoseconds between two captures in the mode.
std::int64_t captureInterval(const kvt_camera::mode& mode);
// Nanoseconds between two uploads: the frame interval, or longer when the payload (video
// header included) at the mode's byte rate needs it.
std::int64_t uploadInterval(const kvt_camera::mode& mode, kvt_camera::codec codec,
                            std::size_t payloadLength);

} // namespace camera_frames
