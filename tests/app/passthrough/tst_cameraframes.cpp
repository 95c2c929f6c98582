// The camera path's pure decisions: the camera format for a mode, the mode's picture from a
// camera frame, the JPEG size limit and the pacing intervals.

#include "fakecameras.h"

#include "passthrough/cameraframes.h"

#include <QTest>

using camera_frames::chooseFormat;

namespace {

// The pixel format is fixed at NV12, so the choice cases below differ in size and rate range
// alone.
CameraInputFormat format(int w, int h, float minFps, float maxFps)
{
    return { QSize(w, h), minFps, maxFps, QVideoFrameFormat::Format_NV12 };
}

} // namespace

// The tests call the camera_frames and kvt_camera functions directly on formats, frames and
// numbers made on the spot. No test keeps state for another, so they can run singly and in any
// order.
class TestCameraFrames : public QObject
{
    Q_OBJECT

private slots:
    // "mode" is an index into kvt_camera::modes, and "choice" is the index expected back from the
    // list of formats, with -1 when none of them fits.
    void formatChoice_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<CameraInputFormat>>("formats");
        QTest::addColumn<int>("choice");
        QTest::newRow("mode 0 takes a 640x480 camera") << 0 << QList<CameraInputFormat>{ format(640, 480, 5, 30) } << 0;
        QTest::newRow("mode 2 does not") << 2 << QList<CameraInputFormat>{ format(640, 480, 5, 30) } << -1;
        // The size is an exact match and the top rate falls 0.06 short of 60, so the comparison of
        // rates has to allow a small shortfall. The next row bounds it: 50 is too low, and a
        // larger picture at the full 60 is taken instead.
        QTest::newRow("59.94 for 60") << 3 << QList<CameraInputFormat>{ format(1920, 1080, 5, 59.94f) } << 0;
        QTest::newRow("50 skipped for 60") << 3 << QList<CameraInputFormat>{ format(1920, 1080, 5, 50), format(3840, 2160, 5, 60) } << 1;
        // Both entries have the same size and both can deliver the mode's 30 frames per second.
        // The one whose maximum is 30 wins over the faster one, although it comes later in the
        // list.
        QTest::newRow("30 fps format for mode 2") << 2 << QList<CameraInputFormat>{ format(1920, 1080, 5, 60), format(1920, 1080, 5, 30) } << 1;
        // The exact size stands in the middle of the list, so a choice that simply took the first,
        // the last, the largest or the smallest entry would fail here.
        QTest::newRow("closest size wins") << 0 << QList<CameraInputFormat>{ format(1920, 1080, 5, 30), format(1280, 720, 5, 30), format(640, 480, 5, 30) } << 1;
        QTest::newRow("ties keep the earlier") << 0 << QList<CameraInputFormat>{ format(1280, 720, 5, 30), format(1280, 720, 1, 30) } << 0;
        // The height of 2160 is still within the limit, so the width alone rules this format out.
        QTest::newRow("wider than 4096 skipped") << 0 << QList<CameraInputFormat>{ format(4608, 2160, 5, 30) } << -1;
        // The size matches mode 0 exactly, but a camera that cannot go below 60 frames per second
        // cannot deliver the mode's 30.
        QTest::newRow("minimum rate above the mode") << 0 << QList<CameraInputFormat>{ format(1280, 720, 60, 60) } << -1;
        QTest::newRow("no formats") << 0 << QList<CameraInputFormat>{} << -1;
    }
    void formatChoice()
    {
        QFETCH(int, mode);
        QFETCH(QList<CameraInputFormat>, formats);
        QFETCH(int, choice);
        QCOMPARE(chooseFormat(formats, kvt_camera::modes[std::size_t(mode)]), choice);
    }

    void letterboxedIntoTheMode()
    {
        const QImage image = camera_frames::cameraImage(
            makeFrame(QSize(640, 480), QVideoFrameFormat::Format_BGRA8888, Qt::red), kvt_camera::modes[0]);
        QCOMPARE(image.size(), QSize(1280, 720));
        // 640x480 scales to 960x720, centred: black bars of 160 pixels left and right.
        QCOMPARE(QColor(image.pixel(80, 360)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(1200, 360)), QColor(Qt::black));
        // Red alone is compared here, which leaves the other channels free to shift a little in
        // conversion or scaling.
        QCOMPARE(QColor(image.pixel(640, 360)).red(), 255);
        // Ten pixels inside the left bar's edge and ten below the top: the picture has to begin at
        // x = 160 and reach up to the top without a bar there.
        QCOMPARE(QColor(image.pixel(170, 10)).red(), 255);
    }

    void rightSizeIsUnscaledAndMirroringIsUndone()
    {
        QVideoFrame frame = makeFrame(QSize(1280, 720), QVideoFrameFormat::Format_BGRA8888, Qt::green);
        // The pixel pointers are valid only while the frame is mapped, so the column is painted
        // between map and unmap, before cameraImage reads the frame.
        frame.map(QVideoFrame::WriteOnly);
        // A blue left column shows which way the picture faces.
        for (int y = 0; y < 720; y++) {
            // A row may be padded beyond 1280 * 4 bytes, so its start comes from the frame's own
            // stride. The bytes of a pixel lie in the order blue, green, red, alpha, which makes
            // 255, 0, 0 blue.
            uchar* p = frame.bits(0) + y * frame.bytesPerLine(0);
            p[0] = 255; p[1] = 0; p[2] = 0;
        }
        frame.unmap();
        const QImage upright = camera_frames::cameraImage(frame, kvt_camera::modes[0]);
        QCOMPARE(upright.size(), QSize(1280, 720));
        QCOMPARE(QColor(upright.pixel(0, 100)), QColor(Qt::blue));
        // The flag leaves the stored pixels as they are. The column stored at x = 0 has to come
        // out at x = 1279, so cameraImage itself must apply the flag.
        frame.setMirrored(true);
        const QImage flipped = camera_frames::cameraImage(frame, kvt_camera::modes[0]);
        QCOMPARE(QColor(flipped.pixel(1279, 100)), QColor(Qt::blue));
        QCOMPARE(QColor(flipped.pixel(0, 100)), QColor(Qt::green));
    }

    // The first two sizes exceed one limit by a single pixel while the other side stays allowed.
    // The third is within the limits but too small for its mode, since frames below the mode's
    // size are accepted for mode 0 alone in these cases.
    void framesThatDoNotQualify_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        QTest::newRow("wider than 4096") << QSize(4097, 720) << 0;
        QTest::newRow("taller than 2160") << QSize(1280, 2161) << 0;
        QTest::newRow("smaller than mode 2") << QSize(1280, 720) << 2;
    }
    void framesThatDoNotQualify()
    {
        QFETCH(QSize, size);
        QFETCH(int, mode);
        const QVideoFrame frame = makeFrame(size, QVideoFrameFormat::Format_BGRA8888, Qt::white);
        // The two functions refuse the same frames: cameraImage answers with a null picture,
        // encode with a message.
        QVERIFY(camera_frames::cameraImage(frame, kvt_camera::modes[std::size_t(mode)]).isNull());
        QCOMPARE(camera_frames::encode(frame, kvt_camera::modes[std::size_t(mode)]).error,
                 QStringLiteral("Camera capture does not meet the selected resolution or format."));
        QVERIFY(camera_frames::cameraImage(QVideoFrame(), kvt_camera::modes[0]).isNull());
    }

    void jpegWithinTheModeLimit()
    {
        const QVideoFrame frame = makeFrame(QSize(1280, 720), QVideoFrameFormat::Format_BGRA8888, Qt::cyan);
        const Encoded jpeg = camera_frames::encode(frame, kvt_camera::modes[0]);
        QVERIFY(jpeg.error.isEmpty());
        // FF D8 is the marker that opens a JPEG stream.
        QVERIFY(jpeg.jpeg.startsWith("\xFF\xD8"));
        QCOMPARE(QImage::fromData(jpeg.jpeg, "JPEG").size(), QSize(1280, 720));

        // Exactly the limit passes, one byte less of room fails.
        kvt_camera::mode exact = kvt_camera::modes[0];
        exact.frame_bytes = std::size_t(jpeg.jpeg.size());
        QVERIFY(camera_frames::encode(frame, exact).error.isEmpty());
        exact.frame_bytes--;
        const Encoded over = camera_frames::encode(frame, exact);
        QCOMPARE(over.error, QStringLiteral("Camera frame exceeds the selected mode limit."));
        // A refused frame hands back no bytes, so a caller cannot send the oversized picture by
        // mistake.
        QVERIFY(over.jpeg.isEmpty());
    }

    // The interval is in nanoseconds and is the longer of two times: the mode's frame period, and
    // the payload plus 57 bytes at the codec's byte rate. For HEVC, 100057 bytes at 1000000 bytes
    // per second take 100057000 ns, longer than the 33333333 ns of a frame. For H.264 in mode 5,
    // 50073 bytes at 10000000 per second take about 5 ms, so the frame period of 16666666 ns
    // holds.
    void pacing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("codec");
        QTest::addColumn<qint64>("payload");
        QTest::addColumn<qint64>("interval");
        QTest::newRow("mode 0 JPEG 100000 bytes: byte rate") << 0 << 0 << qint64(100000) << qint64(66704666);
        QTest::newRow("mode 0 JPEG 1000 bytes: frame rate") << 0 << 0 << qint64(1000) << qint64(33333333);
        QTest::newRow("mode 5 H.264 50016 bytes: frame rate") << 5 << 1 << qint64(50016) << qint64(16666666);
        QTest::newRow("mode 0 HEVC 100000 bytes at 1 MB/s") << 0 << 2 << qint64(100000) << qint64(100057000);
    }
    void pacing()
    {
        QFETCH(int, mode);
        QFETCH(int, codec);
        QFETCH(qint64, payload);
        QFETCH(qint64, interval);
        QCOMPARE(camera_frames::uploadInterval(kvt_camera::modes[std::size_t(mode)],
                                               static_cast<kvt_camera::codec>(codec), std::size_t(payload)),
                 interval);
    }

    // The arguments are the previous deadline, the present time and the interval. A previous
    // deadline of 0 means there is none yet, so the first one counts from now; after that it
    // counts from the previous deadline, so that small delays do not add up.
    void deadlinesNeverBurst()
    {
        const std::int64_t i = 33333333;
        QCOMPARE(camera_frames::nextDeadline(0, 1000, i), 1000 + i);
        QCOMPARE(camera_frames::nextDeadline(5000, 6000, i), 5000 + i);
        // A timer that fired late keeps the schedule...
        QCOMPARE(camera_frames::nextDeadline(100, 100 + i + 10, i), 100 + i);
        // ...but after a stall of more than one interval it restarts from now.
        QCOMPARE(camera_frames::nextDeadline(100, 100 + 3 * i, i), 100 + 4 * i);
    }

    void rates()
    {
        // Both tables are indexed by mode. The first holds bytes per second and the second the
        // encoder's target in bits per second, so mode 0 may send 8000000 bits against a target of
        // 2000000, which leaves room for large key frames.
        const std::uint32_t video[] = { 1000000, 1500000, 2000000, 3000000, 6000000, 10000000 };
        const std::uint32_t bitrate[] = { 2000000, 4000000, 4000000, 8000000, 12000000, 24000000 };
        for (std::size_t id = 0; id < 6; id++) {
            const kvt_camera::mode& m = kvt_camera::modes[id];
            QCOMPARE(kvt_camera::rate_bytes(m, kvt_camera::codec::h264), video[id]);
            QCOMPARE(kvt_camera::rate_bytes(m, kvt_camera::codec::jpeg), m.rate_bytes);
            QCOMPARE(kvt_camera::video_bitrate(m), bitrate[id]);
            QVERIFY(kvt_camera::known_mode(m));
        }
        // The start operation depends on mode and codec: mode 0 with JPEG uses the legacy form
        // without a payload, mode 3 with JPEG the mode form, and a video codec the form whose
        // payload is the mode followed by the codec, here 4 and 2.
        QCOMPARE(kvt_camera::start_request(kvt_camera::modes[0], kvt_camera::codec::jpeg).first, kvt_camera::op_start_legacy);
        QVERIFY(kvt_camera::start_request(kvt_camera::modes[0], kvt_camera::codec::jpeg).second.empty());
        QCOMPARE(kvt_camera::start_request(kvt_camera::modes[3], kvt_camera::codec::jpeg).first, kvt_camera::op_start_mode);
        const auto codecStart = kvt_camera::start_request(kvt_camera::modes[4], kvt_camera::codec::hevc);
        QCOMPARE(codecStart.first, kvt_camera::op_start_codec);
        QVERIFY((codecStart.second == kvt_camera::bytes{ 4, 2 }));
    }
};

QTEST_MAIN(TestCameraFrames)
#include "tst_cameraframes.moc"
