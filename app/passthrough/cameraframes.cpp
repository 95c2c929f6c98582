/*
 * Picks the camera format nearest to a mode, turns a camera frame into a picture of the mode's
 * size, compresses it as JPEG, and works out when the next capture or upload may go. The functions
 * keep no state: the caller passes in the previous deadline and the clock and stores what comes
 * back. encode builds on cameraImage, so a frame that cameraImage refuses turns into an error
 * text. uploadInterval builds on captureInterval and never goes below it.
 */
#include "cameraframes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace camera_frames {

namespace {

// Slightly under 60, so that a camera reporting 59.94 frames per second still counts as a 60 one.
constexpr float k_SixtyMinimum = 59.0f;
constexpr std::int64_t k_Second = 1000000000;

// Shares the catalogue context of the class that shows these texts.
struct CameraText {
    Q_DECLARE_TR_FUNCTIONS(CameraClient)
};

} // namespace

int chooseFormat(const QList<CameraInputFormat>& formats, const kvt_camera::mode& mode)
{
    int choice = -1;
    std::int32_t best = 0;
    const std::int32_t area = mode.width * mode.height;
    for (int i = 0; i < formats.size(); i++) {
        const CameraInputFormat& f = formats[i];
        const int w = f.resolution.width();
        const int h = f.resolution.height();
        if (w > kvt_camera::max_source_width || h > kvt_camera::max_source_height) {
            continue;
        }
        if (f.minFrameRate > float(mode.fps)) {
            continue;
        }
        // Mode 0 takes smaller cameras and scales them up; the others need the full size.
        if (mode.id != 0 && (w < mode.width || h < mode.height)) {
            continue;
        }
        if (mode.fps == 60 && f.maxFrameRate < k_SixtyMinimum) {
            continue;
        }
        // Lower is better, and the pixel difference usually outweighs the rate difference. For a
        // mode of 1280x720 at 30, a 1280x720 format at 60 scores 0 + 30, while 1920x1080 at 30
        // scores 1152000 + 0. On equal scores the earlier format stays.
        const std::int32_t score = std::abs(w * h - area)
            + std::int32_t(std::fabs(f.maxFrameRate - float(mode.fps)));
        if (choice < 0 || score < best) {
            choice = i;
            best = score;
        }
    }
    return choice;
}

QImage cameraImage(const QVideoFrame& frame, const kvt_camera::mode& mode)
{
    const int w = frame.width();
    const int h = frame.height();
    if (!frame.isValid() || w > kvt_camera::max_source_width || h > kvt_camera::max_source_height
        || (mode.id != 0 && (w < mode.width || h < mode.height))) {
        return {};
    }
    QImage image = frame.toImage();
    if (image.isNull()) {
        return {};
    }
    const int angle = int(frame.rotationAngle());
    if (angle != 0) {
        image = image.transformed(QTransform().rotate(angle), Qt::FastTransformation);
    }
    if (frame.mirrored()) {
        image = image.transformed(QTransform().scale(-1, 1), Qt::FastTransformation);
    }
    const QSize target(mode.width, mode.height);
    // A picture that already has the right size keeps its own pixel format; only the path below
    // yields RGB32.
    if (image.size() == target) {
        return image;
    }
    QImage canvas(target, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    // A 640x480 picture in a 1280x720 mode becomes 960x720 and is drawn at x 160, y 0, which
    // leaves a black bar of 160 pixels on either side.
    const QSize fitted = image.size().scaled(target, Qt::KeepAspectRatio);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect((target.width() - fitted.width()) / 2,
                            (target.height() - fitted.height()) / 2, fitted.width(),
                            fitted.height()),
                      image);
    painter.end();
    return canvas;
}

Encoded encode(const QVideoFrame& frame, const kvt_camera::mode& mode)
{
    Encoded out;
    // The pipeline runs this inside a thread pool job, which no exception may leave.
    try {
        const QImage image = cameraImage(frame, mode);
        if (image.isNull()) {
            out.error = CameraText::tr("Camera capture does not meet the selected resolution or format.");
            return out;
        }
        QBuffer buffer(&out.jpeg);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG", k_JpegQuality)
            || std::size_t(out.jpeg.size()) > mode.frame_bytes) {
            // Drops a partly written or oversized JPEG, so that a result with an error carries no
            // bytes.
            out.jpeg.clear();
            out.error = CameraText::tr("Camera frame exceeds the selected mode limit.");
        }
    }
    catch (...) {
        out.jpeg.clear();
        out.error = CameraText::tr("Camera encoding failed.");
    }
    return out;
}

std::int64_t nextDeadline(std::int64_t deadline, std::int64_t now, std::int64_t interval)
{
    // A deadline of 0 means none yet. With an interval of 33, deadline 100 and now 110 give 133,
    // so small delays do not add up. After a stall, with now at 200, 133 lies before 167, so the
    // result is 233.
    const std::int64_t next = (deadline != 0 ? deadline : now) + interval;
    return next < now - interval ? now + interval : next;
}

std::int64_t captureInterval(const kvt_camera::mode& mode)
{
    // Whole nanoseconds, rounded down: 30 frames per second give 33333333. The mode's fps must not
    // be zero.
    return k_Second / mode.fps;
}

std::int64_t uploadInterval(const kvt_camera::mode& mode, kvt_camera::codec codec,
                            std::size_t payloadLength)
{
    const std::int64_t rate = kvt_camera::rate_bytes(mode, codec);
    const std::int64_t bytes = std::int64_t(payloadLength + kvt_camera::request_overhead);
    // At 1000000 bytes per second, 50000 bytes including the overhead take 50 ms, which replaces
    // the 33 ms of a mode at 30 frames per second.
    return std::max(captureInterval(mode), bytes * k_Second / rate);
}

} // namespace camera_frames
