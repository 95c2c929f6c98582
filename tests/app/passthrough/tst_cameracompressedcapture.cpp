// Compressed camera capture through a scripted V4L2 device: which paths and devices are taken,
// and the capture loop (delivery, key-frame requests, refused units, a stall, stopping).

#include "deadline.h"
#include "fakecameras.h"

#include "passthrough/camerabitstream.h"
#include "passthrough/cameracompressedcapture.h"

#include <QElapsedTimer>
#include <QTest>

#include <linux/videodev2.h>

#include <mutex>

namespace {

// The tests lean on this mode running at 30 FPS: the frame-rate rows below and the stall timing
// are judged against it.
const kvt_camera::mode k_Mode0 = kvt_camera::modes[0];
// Each unit is a four-byte start code, then a header byte whose low five bits give the H.264 type:
// 0x67 gives 7 (SPS), 0x68 gives 8 (PPS), 0x65 gives 5 (IDR) and 0x41 gives 1 (plain slice).
const QByteArray k_Sps = QByteArray::fromHex("000000016742c01e8c8d40");
const QByteArray k_Pps = QByteArray::fromHex("0000000168ce3c80");
const QByteArray k_Idr = QByteArray::fromHex("0000000165888400aa55");
const QByteArray k_Slice = QByteArray::fromHex("00000001419a2211");
// Compared word for word. A stall, an unanswered key-frame request and an oversized unit must all
// end in this one notice.
const QString k_Stopped = QStringLiteral("Compressed camera capture stopped. Retry uses the decoded capture path.");

// What a capture handed over, collected from its thread.
struct Sink
{
    // Guards the three fields below: the capture's thread writes them through the callbacks while
    // the test thread polls them.
    std::mutex lock;
    QList<QByteArray> packets;
    QStringList failures;
    // With 1, the first packet gets false and is not stored, and the second is stored as
    // packets[0].
    int refuse = 0; // refuse this many packets first

    // The returned callback holds a bare pointer to this sink, so the sink must outlive the
    // capture that calls it. Its result tells the capture whether the unit was taken.
    CameraCompressedCapture::Packet packet()
    {
        return [this](const QByteArray& unit) {
            std::lock_guard<std::mutex> g(lock);
            if (refuse > 0) {
                refuse--;
                return false;
            }
            packets.append(unit);
            return true;
        };
    }
    CameraCompressedCapture::Failure failure()
    {
        return [this](const QString& text) {
            std::lock_guard<std::mutex> g(lock);
            failures.append(text);
        };
    }
    int count()
    {
        std::lock_guard<std::mutex> g(lock);
        return int(packets.size());
    }
    // Gives a copy made under the lock, so a test can inspect it while the capture thread appends.
    QStringList failed()
    {
        std::lock_guard<std::mutex> g(lock);
        return failures;
    }
    // Searches the whole packet, because an IDR may follow its parameter sets in one packet. The
    // index is not checked, so wait for count() to exceed it first.
    bool isKey(int index)
    {
        std::lock_guard<std::mutex> g(lock);
        return packets[index].contains(QByteArray::fromHex("0000000165"));
    }
};

// An H.264 camera at /dev/video0 and what its capture hands over.
struct H264Capture
{
    // Members are destroyed in reverse order, so source must stay last: it goes first, while the
    // device and the sink it uses still exist.
    FakeV4l2 device;
    Sink sink;
    std::unique_ptr<CameraCompressedCapture> source;

    H264Capture() { device.formats = { V4L2_PIX_FMT_H264 }; }
    // False when no source opened as well as when the capture refused to start. The source stays
    // in the struct either way, so a test can go on to stop or destroy it.
    bool start()
    {
        source = CameraCompressedCapture::open("/dev/video0", k_Mode0, kvt_camera::video_codecs);
        return source && source->start(sink.packet(), sink.failure());
    }
};

using Setup = std::function<void(FakeV4l2&)>;

} // namespace

// Lets a test table store a Setup in its column and QFETCH read it back. The macro specializes a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class TestCameraCompressedCapture : public QObject
{
    Q_OBJECT

private slots:
    void devicePaths_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("opened");
        QTest::newRow("/dev/video0") << QByteArray("/dev/video0") << true;
        QTest::newRow("/dev/video12") << QByteArray("/dev/video12") << true;
        QTest::newRow("the bare prefix") << QByteArray("/dev/video") << false;
        QTest::newRow("a letter after the digits") << QByteArray("/dev/video0a") << false;
        QTest::newRow("a by-id link") << QByteArray("/dev/v4l/by-id/usb-cam-video-index0") << false;
        QTest::newRow("relative") << QByteArray("video0") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void devicePaths()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, opened);
        FakeV4l2 device;
        device.formats = { V4L2_PIX_FMT_H264 };
        const auto source = CameraCompressedCapture::open(path, k_Mode0, kvt_camera::all_codecs);
        QCOMPARE(source != nullptr, opened);
        // A refused path must be turned down by its text alone, before the device is touched,
        // hence 0 opens.
        QCOMPARE(device.opens(), opened ? 1 : 0);
        if (source) {
            QCOMPARE(source->backend(), QStringLiteral("camera passthrough (V4L2)"));
        }
    }

    void noneWithoutAKnownModeOrVideoCodec()
    {
        FakeV4l2 device;
        device.formats = { V4L2_PIX_FMT_H264 };
        kvt_camera::mode odd = k_Mode0;
        // One changed field is enough to make the mode unknown, even though its size still matches
        // mode 0.
        odd.fps = 25;
        QVERIFY(!CameraCompressedCapture::open("/dev/video0", odd, kvt_camera::all_codecs));
        QVERIFY(!CameraCompressedCapture::open("/dev/video0", k_Mode0, kvt_camera::jpeg_codec));
        QCOMPARE(device.opens(), 0);
    }

    void deviceChecks_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<unsigned>("mask");
        QTest::addColumn<int>("codec"); // -1: no source
        const unsigned all = kvt_camera::all_codecs;
        const int h264 = int(kvt_camera::codec::h264), hevc = int(kvt_camera::codec::hevc);
        // Turns each lambda into a Setup. Streamed directly, a lambda would have its own closure
        // type and not fit the column.
        auto with = [](Setup s) { return s; };
        QTest::newRow("H.264 camera") << with([](FakeV4l2&) {}) << all << h264;
        QTest::newRow("not a character device") << with([](FakeV4l2& d) { d.characterDevice = false; }) << all << -1;
        QTest::newRow("major 80") << with([](FakeV4l2& d) { d.major = 80; }) << all << -1;
        QTest::newRow("no capture") << with([](FakeV4l2& d) { d.deviceCaps = 0x04000000; }) << all << -1;
        QTest::newRow("device caps without streaming") << with([](FakeV4l2& d) { d.deviceCaps = 0x00000001; }) << all << -1;
        // The flag that makes device_caps valid (0x80000000) is not set here, so the capture and
        // streaming bits have to be found in capabilities itself.
        QTest::newRow("capabilities alone") << with([](FakeV4l2& d) {
            d.capabilities = 0x04000001;
            d.deviceCaps = 0;
        }) << all << h264;
        QTest::newRow("HEVC only, mask with HEVC") << with([](FakeV4l2& d) { d.formats = { V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_HEVC }; }) << all << hevc;
        QTest::newRow("HEVC only, mask H.264") << with([](FakeV4l2& d) { d.formats = { V4L2_PIX_FMT_HEVC }; }) << 2u << -1;
        // A wrong size rules out only that format, so the search goes on to HEVC. The next row has
        // no HEVC in its mask and ends with no source.
        QTest::newRow("H.264 at another size, then HEVC") << with([](FakeV4l2& d) {
            d.formats = { V4L2_PIX_FMT_H264, V4L2_PIX_FMT_HEVC };
            d.answeredSize[V4L2_PIX_FMT_H264] = QSize(640, 480);
        }) << all << hevc;
        QTest::newRow("H.264 at another size, mask H.264") << with([](FakeV4l2& d) {
            d.answeredSize[V4L2_PIX_FMT_H264] = QSize(640, 480);
        }) << 2u << -1;
        QTest::newRow("interlaced") << with([](FakeV4l2& d) { d.answeredField = V4L2_FIELD_INTERLACED; }) << all << -1;
        // V4L2 states the time per frame, so the rate is the denominator over the numerator: 30000
        // / 1001 = 29.97, close enough to 30. The 25 in the next row is not.
        QTest::newRow("29.97 fps for 30") << with([](FakeV4l2& d) {
            d.fpsNumerator = 1001;
            d.fpsDenominator = 30000;
        }) << all << h264;
        QTest::newRow("25 fps for 30") << with([](FakeV4l2& d) { d.fpsDenominator = 25; }) << all << -1;
        // The rate is a division by this numerator, so zero has to be refused and not computed
        // with.
        QTest::newRow("zero numerator") << with([](FakeV4l2& d) { d.fpsNumerator = 0; }) << all << -1;
        // This row and the next three pin both ends of the accepted range: 2 and 8 buffers pass, 1
        // and 9 do not.
        QTest::newRow("1 buffer") << with([](FakeV4l2& d) { d.granted = 1; }) << all << -1;
        QTest::newRow("2 buffers") << with([](FakeV4l2& d) { d.granted = 2; }) << all << h264;
        QTest::newRow("8 buffers") << with([](FakeV4l2& d) { d.granted = 8; }) << all << h264;
        QTest::newRow("9 buffers") << with([](FakeV4l2& d) { d.granted = 9; }) << all << -1;
        // 16 MiB is 16777216 bytes, so this is one byte over.
        QTest::newRow("buffer over 16 MiB") << with([](FakeV4l2& d) { d.bufferLength = 16777217; }) << all << -1;
        QTest::newRow("device does not open") << with([](FakeV4l2& d) { d.openFails = true; }) << all << -1;
    }
    void deviceChecks()
    {
        QFETCH(Setup, setup);
        QFETCH(unsigned, mask);
        QFETCH(int, codec);
        FakeV4l2 device;
        device.formats = { V4L2_PIX_FMT_H264 };
        // Runs after the default format is set, so a row can replace the H.264 list or leave it as
        // it is.
        setup(device);
        {
            // The inner block destroys the source before the counts below are compared; a source
            // still alive would hold its descriptor open.
            const auto source = CameraCompressedCapture::open("/dev/video3", k_Mode0, mask);
            QCOMPARE(source ? int(source->codec()) : -1, codec);
        }
        // Every try released what it took: each open descriptor closed, each mapping undone.
        QCOMPARE(device.closes(), device.opens());
        // Opening only negotiates. Streaming must not begin before start().
        QCOMPARE(device.streamOns(), 0);
    }

    void deliversAndHonoursKeyFrameRequests()
    {
        H264Capture capture;
        QVERIFY(capture.start());
        auto& [device, sink, source] = capture;
        // A second start on a running capture is refused and must not switch streaming on again.
        QVERIFY(!source->start(sink.packet(), sink.failure()));
        QCOMPARE(device.streamOns(), 1);

        device.deliver(k_Sps + k_Pps); // configuration only: not handed over
        device.deliver(k_Idr);
        device.deliver(k_Slice);
        QTRY_COMPARE_WITH_TIMEOUT(sink.count(), 2, TestDeadline::ms());
        QVERIFY(sink.isKey(0));
        {
            std::lock_guard<std::mutex> g(sink.lock);
            // The parameter sets came in a unit of their own, yet the packet holds them ahead of
            // the IDR: the capture remembers them and puts them in front.
            QCOMPARE(sink.packets[0], k_Sps + k_Pps + k_Idr);
        }

        source->keyframe();
        QTRY_COMPARE_WITH_TIMEOUT(device.keyFrameControls(), 1, TestDeadline::ms());
        device.deliver(k_Slice);
        device.deliver(k_Slice);
        // Both slices are consumed but dropped, as a key frame is pending. The count stays at 2,
        // so the next IDR becomes packet 2 and the slice after it packet 3.
        QTRY_VERIFY_WITH_TIMEOUT(device.allUnitsTaken(), TestDeadline::ms());
        device.deliver(k_Idr);
        device.deliver(k_Slice);
        QTRY_COMPARE_WITH_TIMEOUT(sink.count(), 4, TestDeadline::ms());
        QVERIFY(sink.isKey(2));
        QVERIFY(!sink.isKey(3));
        QCOMPARE(device.keyFrameControls(), 1);

        source->stop();
        // Stopping twice is allowed and switches streaming off once. A stopped capture cannot be
        // started again.
        source->stop();
        QCOMPARE(device.streamOffs(), 1);
        QVERIFY(!source->start(sink.packet(), sink.failure()));
        // Destroying the source gives back its four buffer mappings and its descriptor, so those
        // counts are read only after this.
        source.reset();
        QCOMPARE(device.unmaps(), 4);
        QCOMPARE(device.closes(), 1);
        QVERIFY(sink.failed().isEmpty());
    }

    void refusedUnitAsksForAKeyFrame()
    {
        H264Capture capture;
        // Set before the start, so that the very first packet meets it.
        capture.sink.refuse = 1;
        QVERIFY(capture.start());
        auto& [device, sink, source] = capture;
        device.deliver(k_Sps + k_Pps + k_Idr);
        // Nobody called keyframe() here; the sink's refusal alone makes the capture ask the
        // camera.
        QTRY_COMPARE_WITH_TIMEOUT(device.keyFrameControls(), 1, TestDeadline::ms());
        device.deliver(k_Slice); // dropped: the host needs a key frame first
        QTRY_VERIFY_WITH_TIMEOUT(device.allUnitsTaken(), TestDeadline::ms());
        device.deliver(k_Idr);
        // A count of 1 with a key frame at index 0 proves that neither the refused unit nor the
        // slice was stored.
        QTRY_COMPARE_WITH_TIMEOUT(sink.count(), 1, TestDeadline::ms());
        QVERIFY(sink.isKey(0));
    }

    void stallStopsAfterThreeSeconds()
    {
        H264Capture capture;
        QVERIFY(capture.start());
        auto& [device, sink, source] = capture;
        device.deliver(k_Sps + k_Pps + k_Idr);
        QTRY_COMPARE_WITH_TIMEOUT(sink.count(), 1, TestDeadline::ms());
        QElapsedTimer timer;
        timer.start();
        QTRY_COMPARE_WITH_TIMEOUT(sink.failed().size(), 1, TestDeadline::ms());
        // The timer starts a little after the capture took its last unit, so up to 100 ms of the
        // three seconds may already be gone.
        QVERIFY2(timer.elapsed() >= 2900, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(sink.failed().first(), k_Stopped);
        source->stop();
        // Stopping after a failure neither reports it again nor switches streaming off a second
        // time.
        QCOMPARE(sink.failed().size(), 1);
        QCOMPARE(device.streamOffs(), 1);
    }

    void ignoredKeyFrameRequestStallsToo()
    {
        H264Capture capture;
        QVERIFY(capture.start());
        auto& [device, sink, source] = capture;
        device.deliver(k_Sps + k_Pps + k_Idr);
        QTRY_COMPARE_WITH_TIMEOUT(sink.count(), 1, TestDeadline::ms());
        source->keyframe();
        QTRY_COMPARE_WITH_TIMEOUT(device.keyFrameControls(), 1, TestDeadline::ms());
        // The camera keeps sending slices and never the key frame.
        QElapsedTimer timer;
        timer.start();
        // A slice every 30 ms rules out a stall for lack of data, so only the missing key frame
        // can end the capture. The 20 s limit keeps a capture that never gives up from hanging the
        // test.
        while (sink.failed().isEmpty() && timer.elapsed() < 20000) {
            device.deliver(k_Slice);
            QTest::qWait(30);
        }
        QCOMPARE(sink.failed(), QStringList{ k_Stopped });
        QCOMPARE(sink.count(), 1);
    }

    void oversizedUnitIsAFailure()
    {
        H264Capture capture;
        QVERIFY(capture.start());
        auto& [device, sink, source] = capture;
        // The slice and its padding add up to frame_bytes - 16 + 1, one byte past what fits beside
        // the 16 bytes that precede each unit in an upload. The filler has no zero bytes, so it
        // cannot form another start code.
        device.deliver(k_Slice + QByteArray(int(k_Mode0.frame_bytes) - 16 - int(k_Slice.size()) + 1, '\x33'));
        QTRY_COMPARE_WITH_TIMEOUT(sink.failed(), QStringList{ k_Stopped }, TestDeadline::ms());
    }

    void stopDuringTheWaitReportsNothing()
    {
        H264Capture capture;
        QVERIFY(capture.start());
        auto& [device, sink, source] = capture;
        // Gives the capture thread time to start waiting for a first unit. Being stopped there is
        // a normal end, not a failure.
        QTest::qWait(50);
        source->stop();
        QCOMPARE(device.streamOffs(), 1);
        QVERIFY(sink.failed().isEmpty());
    }
};

// No window system is needed, but the QTRY macros and qWait still get an application object to
// process events with.
QTEST_GUILESS_MAIN(TestCameraCompressedCapture)
#include "tst_cameracompressedcapture.moc"
