// The camera client end to end against the fake host, with cameras behind the client's own
// seams (no camera on a build machine): the start and stop exchange, JPEG frames letterboxed to
// the mode, stop after outstanding results, fallbacks between the capture paths, pacing, the
// watchdog, and H.264 from a test-only libx264 candidate and from a scripted V4L2 camera.

#include <algorithm>
#include <map>
#include "deadline.h"
#include "fakecameras.h"
#include "passthroughhost.h"

#include "backend/nvhttp.h"
#include "passthrough/camerabitstream.h"
#include "passthrough/cameraclient.h"
#include "passthrough/cameravideoencoder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

#include <linux/videodev2.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

namespace {

const QByteArray k_StreamKey = QByteArray::fromHex("1111222233334444555566667777aaaa");
const QByteArray k_CameraId = QByteArray::fromHex("abcdefabcdefabcdefabcdefabcdef01");
const QString k_Off = QStringLiteral("Camera off.");
const QString k_Starting = QStringLiteral("Starting camera…");
const QString k_Stalled = QStringLiteral("Camera capture or upload stopped making progress.");

QString onText(int w, int h, int fps, const QString& label)
{
    return QStringLiteral("Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off").arg(w).arg(h).arg(fps).arg(label);
}

struct State
{
    bool active;
    QString message;
    int cameraFrames; // frames the newest camera had delivered by then: a clock the client's thread runs
};

QList<int> ops(const QJsonArray& records)
{
    QList<int> out;
    for (const QJsonValue& r : records) out.append(r["op"].toInt());
    return out;
}

std::uint64_t be64(const QByteArray& data, int offset)
{
    std::uint64_t value = 0;
    for (int i = 0; i < 8; i++) value = (value << 8) | static_cast<unsigned char>(data[offset + i]);
    return value;
}

QList<int> nalTypes(const QByteArray& unit)
{
    CameraBitstream reader(kvt_camera::codec::h264);
    QList<int> types;
    for (const QByteArray& nal : CameraBitstream::split(unit)) types.append(reader.type(nal));
    return types;
}

struct TestEncoder
{
    TestEncoder()
    {
        CameraVideoEncoder::setCandidatesForTesting({ { "libx264", AV_PIX_FMT_NV12, false, [](AVCodecContext* c) {
            av_opt_set(c->priv_data, "preset", "ultrafast", 0);
            av_opt_set(c->priv_data, "tune", "zerolatency", 0);
            av_opt_set(c->priv_data, "forced-idr", "1", 0);
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        } } });
    }
    ~TestEncoder() { CameraVideoEncoder::setCandidatesForTesting({}); }
};

} // namespace

class TestCameraClient : public QObject
{
    Q_OBJECT

    PassthroughHost m_Host;
    QSslConfiguration m_Identity;
    std::unique_ptr<FakeCameraSystem> m_Cameras;
    std::shared_ptr<RequestCancellation> m_Session;
    std::unique_ptr<CameraClient> m_Client;
    QList<State> m_States;

    void makeClient(int mode, const QString& device = QString())
    {
        m_Client = std::make_unique<CameraClient>(device, m_Session, nullptr, mode);
        connect(m_Client.get(), &CameraClient::stateChanged, this, [this](bool active, const QString& message) {
            m_States.append({ active, message, cameraFrames() });
        });
    }

    void configure(int modes, int codecs, const QByteArray& key = k_StreamKey)
    {
        m_Client->configure(m_Host.baseUrl(), m_Host.certificate(), m_Identity, key, k_CameraId, modes, codecs);
    }

    int cameraFrames() const { return m_Cameras && m_Cameras->last ? m_Cameras->last->delivered() : 0; }

    QStringList messages() const
    {
        QStringList out;
        for (const State& s : m_States) out << s.message;
        return out;
    }

    bool waitForMessage(const QString& message, int count = 1, int timeoutMs = TestDeadline::ms())
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (messages().count(message) >= count) return true;
            QTest::qWait(10);
        }
        qWarning() << "messages so far:" << messages();
        return false;
    }

    // Waits until the host has recorded at least count requests of the operation.
    QJsonArray waitForOps(int op, int count, int timeoutMs = TestDeadline::ms())
    {
        QElapsedTimer timer;
        timer.start();
        QJsonArray matching;
        while (timer.elapsed() < timeoutMs) {
            matching = QJsonArray();
            for (const QJsonValue& r : m_Host.records(0, op == kvt_camera::op_frame || op == kvt_camera::op_video_unit)) {
                if (r["op"].toInt() == op) matching.append(r);
            }
            if (matching.size() >= count) break;
            QTest::qWait(20);
        }
        return matching;
    }

    // The video units the host recorded so far, by unit index. Units travel on parallel
    // connections, so the host may record them in any order, but each index leaves once: false,
    // with the reason, when one came twice.
    bool recordedUnits(std::map<std::uint64_t, QByteArray>* byIndex, QString* why)
    {
        byIndex->clear();
        for (const QJsonValue& r : m_Host.records(0, true)) {
            if (r["op"].toInt() != kvt_camera::op_video_unit) continue;
            const QByteArray payload = QByteArray::fromBase64(r["payload"].toString().toLatin1());
            if (payload.size() < 16) {
                *why = QStringLiteral("a unit of %1 bytes").arg(payload.size());
                return false;
            }
            if (!byIndex->emplace(be64(payload, 8), payload).second) {
                *why = QStringLiteral("unit %1 arrived twice").arg(be64(payload, 8));
                return false;
            }
        }
        return true;
    }

    // Waits until the host has recorded video units 1..count and gives them in unit order.
    bool waitForUnits(int count, QList<QByteArray>* units, QString* why, int timeoutMs = TestDeadline::ms())
    {
        QElapsedTimer timer;
        timer.start();
        std::map<std::uint64_t, QByteArray> byIndex;
        for (;;) {
            if (!recordedUnits(&byIndex, why)) return false;
            bool complete = true;
            for (int i = 1; i <= count && complete; i++) complete = byIndex.count(std::uint64_t(i)) != 0;
            if (complete) break;
            if (timer.elapsed() > timeoutMs) {
                QStringList missing;
                for (int i = 1; i <= count; i++) {
                    if (byIndex.count(std::uint64_t(i)) == 0) missing << QString::number(i);
                }
                *why = QStringLiteral("units missing: %1 of %2 recorded").arg(missing.join(' ')).arg(byIndex.size());
                return false;
            }
            QTest::qWait(20);
        }
        units->clear();
        for (int i = 1; i <= count; i++) units->append(byIndex[std::uint64_t(i)]);
        return true;
    }

    // Once the host answered a stop, every unit sent before it was answered too: the host
    // holds units 1..n, none lost between them and none twice.
    bool unitsCompleteAfterStop(int* count, QString* why)
    {
        std::map<std::uint64_t, QByteArray> byIndex;
        if (!recordedUnits(&byIndex, why)) return false;
        *count = int(byIndex.size());
        if (!byIndex.empty() && byIndex.rbegin()->first != byIndex.size()) {
            *why = QStringLiteral("%1 units recorded, the last %2").arg(byIndex.size()).arg(byIndex.rbegin()->first);
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        m_Identity = PassthroughHost::makeIdentity();
        QVERIFY(m_Host.start(m_Identity));
        QVERIFY(m_Host.setSession(k_StreamKey, QByteArray(), k_CameraId));
    }

    void init()
    {
        m_Cameras = std::make_unique<FakeCameraSystem>();
        m_Cameras->devices = { FakeCameraSystem::camera("cam0", QSize(640, 480)) };
        m_Session = std::make_shared<RequestCancellation>();
        m_States.clear();
        QVERIFY(m_Host.useCertificate("pinned"));
        QVERIFY(m_Host.setCameraRules(-1, {}));
        for (int op = 0; op <= 5; op++) QVERIFY(m_Host.setCameraRules(op, {}));
        QVERIFY(m_Host.clear());
    }

    void cleanup()
    {
        m_Client.reset();
        m_Cameras.reset();
    }

    void toggleBeforeConfigure()
    {
        makeClient(0);
        m_Client->toggle();
        QCOMPARE(messages(), QStringList{ "Camera unavailable. Enable camera passthrough on the Linux Host and reconnect." });
        QCOMPARE(m_States.first().active, false);
        QCOMPARE(m_Host.records().size(), 0);
    }

    void configureIgnoresBadChannelsAndSecondCalls()
    {
        makeClient(2);
        configure(63, 6);                           // no JPEG bit
        configure(63, 1, k_StreamKey.left(15));     // short key
        m_Client->toggle();
        QCOMPARE(messages().last(), QStringLiteral("Camera unavailable. Enable camera passthrough on the Linux Host and reconnect."));
        configure(-1, 1); // a host without modes offers mode 0 only
        configure(63, 1); // ignored: one channel per client
        m_Client->toggle();
        QCOMPARE(messages().last(), QStringLiteral("This Host does not offer the selected camera mode."));
        QCOMPARE(m_Host.records().size(), 0);
    }

    void cameraChoices()
    {
        m_Cameras->devices.append(FakeCameraSystem::camera("/dev/video2", QSize(1280, 720)));
        const QVariantList choices = CameraClient::devices();
        QCOMPARE(choices.size(), 3);
        QCOMPARE(choices[0].toMap()["label"].toString(), QStringLiteral("Default camera"));
        QCOMPARE(choices[0].toMap()["value"].toString(), QString());
        QCOMPARE(choices[2].toMap()["label"].toString(), QStringLiteral("Test camera /dev/video2"));
        QCOMPARE(choices[2].toMap()["value"].toString(), QStringLiteral("L2Rldi92aWRlbzI="));
    }

    void missingCameras_data()
    {
        QTest::addColumn<bool>("anyCamera");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("unplugged choice") << true << QString::fromLatin1(QByteArray("gone").toBase64()) << 0 << "Selected camera is unavailable. Choose a camera in Settings.";
        QTest::newRow("no camera at all") << false << QString() << 0 << "No local camera was found.";
        QTest::newRow("no format for mode 2") << true << QString() << 2 << "This camera does not expose the selected resolution/frame rate. Choose a supported mode.";
    }
    void missingCameras()
    {
        QFETCH(bool, anyCamera);
        QFETCH(QString, device);
        QFETCH(int, mode);
        QFETCH(QString, message);
        if (!anyCamera) {
            m_Cameras->devices.clear();
        }
        makeClient(mode, device);
        configure(63, 1);
        m_Client->toggle();
        QVERIFY(waitForMessage(message));
        // A missing camera never reaches the host; a missing format ends the started exchange,
        // and the notice comes again once the host answered the stop.
        const bool started = messages().contains(k_Starting);
        if (started) {
            QVERIFY(waitForMessage(message, 2));
        }
        else {
            QTest::qWait(200); // room for a stray request to show
        }
        QCOMPARE(ops(m_Host.records()), started ? QList<int>{ 2 } : QList<int>{});
        // The camera is off: the next toggle starts again.
        m_States.clear();
        m_Client->toggle();
        QVERIFY(waitForMessage(message));
    }

    void jpegFramesLetterboxedThenStop()
    {
        makeClient(0);
        configure(63, 1);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG")));
        QCOMPARE(messages().first(), k_Starting);
        QCOMPARE(m_States.last().active, true);
        const QJsonArray frames = waitForOps(kvt_camera::op_frame, 5);
        QVERIFY(frames.size() >= 5);
        const QJsonArray all = m_Host.records();
        QCOMPARE(all[0]["op"].toInt(), int(kvt_camera::op_start_legacy));
        QCOMPARE(all[0]["seq"].toInt(), 1);
        QCOMPARE(all[0]["length"].toInt(), 0);

        const QImage picture = QImage::fromData(QByteArray::fromBase64(frames[2]["payload"].toString().toLatin1()), "JPEG");
        QCOMPARE(picture.size(), QSize(1280, 720));
        QVERIFY(qGray(picture.pixel(60, 360)) < 16);    // bar
        QVERIFY(qGray(picture.pixel(1220, 360)) < 16);  // bar
        QVERIFY(QColor(picture.pixel(640, 360)).red() > 200);

        m_States.clear();
        m_Client->toggle();
        QCOMPARE(messages(), QStringList{ k_Off });
        QVERIFY(waitForMessage(k_Off, 2));
        QCOMPARE(m_States.last().active, false);
        const QJsonArray after = m_Host.records();
        QCOMPARE(after.last()["op"].toInt(), int(kvt_camera::op_stop));
        // Sequences grow by one per request, whatever the operation; requests on parallel
        // connections may reach the host in another order.
        QList<int> seqs;
        for (const QJsonValue& record : after) seqs.append(record["seq"].toInt());
        std::sort(seqs.begin(), seqs.end());
        for (int i = 0; i < seqs.size(); i++) QCOMPARE(seqs[i], i + 1);
    }

    void stopWaitsForOutstandingResults()
    {
        QVERIFY(m_Host.setCameraRules(1, { QJsonObject{ { "delayMs", 700 } } }));
        makeClient(0);
        configure(63, 1);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG")));
        const QJsonArray frames = waitForOps(kvt_camera::op_frame, 3);
        QVERIFY(frames.size() >= 3);
        m_Client->toggle();
        QVERIFY(waitForMessage(k_Off, 2));
        const QJsonArray records = m_Host.records();
        double lastFrame = 0;
        for (const QJsonValue& r : records) {
            if (r["op"].toInt() == kvt_camera::op_frame) lastFrame = std::max(lastFrame, r["t"].toDouble());
        }
        const QJsonValue stop = records.last();
        QCOMPARE(stop["op"].toInt(), int(kvt_camera::op_stop));
        // The stop leaves only once the last frame's answer (700 ms after it arrived) is in.
        QVERIFY2(stop["t"].toDouble() - lastFrame >= 650, qPrintable(QString::number(stop["t"].toDouble() - lastFrame)));
    }

    void stopDuringTheStartWaitsForItsReply()
    {
        QVERIFY(m_Host.setCameraRules(0, { QJsonObject{ { "delayMs", 500 }, { "times", 1 } } }));
        makeClient(0);
        configure(63, 1);
        m_Client->toggle();
        QTRY_COMPARE_WITH_TIMEOUT(m_Host.records().size(), 1, TestDeadline::ms());
        m_Client->toggle();
        QVERIFY(waitForMessage(k_Off, 2));
        QCOMPARE(ops(m_Host.records()), (QList<int>{ 0, 2 }));
        QVERIFY(!messages().contains(onText(1280, 720, 30, "JPEG")));
    }

    void hostWithoutModesKeepsOneInFlight()
    {
        QVERIFY(m_Host.setCameraRules(1, { QJsonObject{ { "delayMs", 150 } } }));
        makeClient(0);
        configure(-1, 1);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG")));
        QVERIFY(waitForOps(kvt_camera::op_frame, 6).size() >= 6);
        QCOMPARE(m_Host.stats()["mostOpen"].toInt(), 1);
    }

    void framesArePacedAtTheHost()
    {
        m_Cameras->devices = { FakeCameraSystem::camera("cam0", QSize(1280, 720), 60) };
        m_Cameras->devices[0].info.formats[0].maxFrameRate = 30; // listed for 30, delivers faster
        makeClient(0);
        configure(63, 1);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG")));
        QTest::qWait(2500);
        QList<double> arrivals;
        for (const QJsonValue& r : m_Host.records()) {
            if (r["op"].toInt() == kvt_camera::op_frame) arrivals.append(r["t"].toDouble());
        }
        QVERIFY2(arrivals.size() >= 10, qPrintable(QString::number(arrivals.size())));
        // Uploads leave at most once per 33.3 ms. A starved host may take a few at once, so the
        // rate is judged over the whole run rather than per second.
        const double spanMs = arrivals.last() - arrivals.first();
        QVERIFY2(arrivals.size() - 1 <= spanMs / 33.3 * 1.15 + 4,
                 qPrintable(QStringLiteral("%1 frames in %2 ms").arg(arrivals.size()).arg(spanMs)));
        QVERIFY(m_Cameras->last->delivered() > arrivals.size());
    }

    void stalledCameraFallsBackAtThreeSeconds()
    {
        makeClient(0);
        configure(63, 1);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG")));
        QVERIFY(waitForOps(kvt_camera::op_frame, 2).size() >= 2);
        m_Cameras->last->stall();
        // Counted from the last frame the client was handed, not from the stall: the test
        // thread, busy asking the host, may have held the next frame back for a while already.
        QElapsedTimer quiet;
        quiet.start();
        const qint64 before = m_Cameras->last->msSinceLastFrame();
        QVERIFY(waitForMessage(k_Stalled));
        QVERIFY2(before + quiet.elapsed() >= 2900, qPrintable(QStringLiteral("%1 + %2 ms").arg(before).arg(quiet.elapsed())));
        // On JPEG there is no other path: the camera stops, and says so again once the host
        // answered the stop.
        QVERIFY(waitForMessage(k_Stalled, 2));
        QCOMPARE(ops(m_Host.records()).last(), int(kvt_camera::op_stop));
    }

    void sessionEndTurnsTheCameraOff()
    {
        makeClient(0);
        configure(63, 1);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG")));
        const int framesAtCancel = cameraFrames();
        m_Session->cancel();
        QVERIFY(waitForMessage(k_Off));
        // The watchdog's next tick (34 ms) turns it off, not one of the client's time-outs (3 s
        // and more): counted in the camera's frames (30 per second), which run on the client's
        // thread too, so that a starved machine cannot stretch the bound.
        const State off = m_States[messages().indexOf(k_Off)];
        QVERIFY2(off.cameraFrames - framesAtCancel <= 5,
                 qPrintable(QStringLiteral("%1 camera frames").arg(off.cameraFrames - framesAtCancel)));
        QVERIFY(waitForMessage(k_Off, 2));
        QCOMPARE(ops(m_Host.records()).last(), int(kvt_camera::op_stop));
        m_Client->toggle(); // nothing more after the session ended
        QTest::qWait(100);
        QCOMPARE(messages().count(k_Starting), 1);
    }

    void encoderThatCannotOpenLeavesJpeg()
    {
        makeClient(0);
        configure(63, 3);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG")));
        QCOMPARE(ops(m_Host.records()).first(), int(kvt_camera::op_start_legacy));
    }

    void hardwareH264CarriesParameterSetsBeforeEachIdr()
    {
        TestEncoder encoder;
        m_Cameras->devices = { FakeCameraSystem::camera("cam0", QSize(1280, 720)) };
        m_Cameras->devices[0].pixelFormat = QVideoFrameFormat::Format_NV12;
        // The fifth unit is answered "keyframe": the next encoded frame must be an IDR.
        QVERIFY(m_Host.setCameraRules(5, { QJsonObject{ { "times", 4 } }, QJsonObject{ { "status", 7 }, { "times", 1 } } }));
        makeClient(0);
        configure(63, 3);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "H.264 · libx264")));
        QList<QByteArray> units;
        QString why;
        QVERIFY2(waitForUnits(20, &units, &why), qPrintable(why));
        const QJsonArray all = m_Host.records();
        QCOMPARE(all[0]["op"].toInt(), int(kvt_camera::op_start_codec));
        const std::uint64_t epoch = std::uint64_t(all[0]["seq"].toInt());
        int idrs = 0;
        bool idrAfterRequest = false;
        for (int i = 0; i < units.size(); i++) {
            const QByteArray& payload = units[i];
            QCOMPARE(be64(payload, 0), epoch);
            const QList<int> types = nalTypes(payload.mid(16));
            if (types.contains(5)) {
                idrs++;
                QVERIFY2(types.size() >= 3 && types[0] == 7 && types[1] == 8, qPrintable(QString("unit %1").arg(i + 1)));
                idrAfterRequest = idrAfterRequest || (i >= 5 && i < 15);
            }
            else {
                QVERIFY(!types.contains(7) && !types.contains(8));
            }
        }
        QVERIFY(units[0].mid(16).contains(QByteArray::fromHex("0000000165")));
        QVERIFY(idrAfterRequest);
        QVERIFY(idrs >= 2);

        m_Client->toggle();
        QVERIFY(waitForMessage(k_Off, 2));
        int sent = 0;
        QVERIFY2(unitsCompleteAfterStop(&sent, &why), qPrintable(why));
        QVERIFY(sent >= 20);
    }

    void unsupportedVideoStartSwitchesToJpeg()
    {
        TestEncoder encoder;
        QVERIFY(m_Host.setCameraRules(4, { QJsonObject{ { "status", 2 } } }));
        makeClient(0);
        configure(63, 3);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG")));
        const QString refused = QStringLiteral("Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format. Switching camera transport…");
        QCOMPARE(messages(), (QStringList{ k_Starting, refused, k_Starting, onText(1280, 720, 30, "JPEG") }));
        QVERIFY(waitForOps(kvt_camera::op_frame, 2).size() >= 2);
        QCOMPARE(ops(m_Host.records()).mid(0, 3), (QList<int>{ 4, 2, 0 }));

        // The failed path is not tried again during this stream.
        m_Client->toggle();
        QVERIFY(waitForMessage(k_Off, 2));
        QVERIFY(m_Host.clear());
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG"), 2));
        QCOMPARE(ops(m_Host.records()).first(), int(kvt_camera::op_start_legacy));
    }

    void compressedCameraThenDecodedPath()
    {
        FakeV4l2 v4l2;
        v4l2.formats = { V4L2_PIX_FMT_H264 };
        m_Cameras->devices = { FakeCameraSystem::camera("/dev/video5", QSize(1280, 720)) };
        QVERIFY(m_Host.setCameraRules(5, { QJsonObject{ { "times", 1 } }, QJsonObject{ { "status", 6 }, { "times", 1 } } }));
        makeClient(0, QString::fromLatin1(QByteArray("/dev/video5").toBase64()));
        configure(63, 3);
        m_Client->toggle();
        QVERIFY(waitForMessage(onText(1280, 720, 30, "H.264 · camera passthrough (V4L2)")));
        QCOMPARE(ops(m_Host.records()).first(), int(kvt_camera::op_start_codec));
        QCOMPARE(m_Cameras->opened, 0); // the decoded camera is not used on this path

        const QByteArray idr = QByteArray::fromHex("000000016742c01e8c8d400000000168ce3c800000000165888400aa55");
        const QByteArray slice = QByteArray::fromHex("00000001419a2211");
        v4l2.deliver(idr);
        v4l2.deliver(slice);
        QList<QByteArray> units;
        QString why;
        QVERIFY2(waitForUnits(2, &units, &why), qPrintable(why));
        QCOMPARE(units[0].mid(16), idr);
        QCOMPARE(units[1].mid(16), slice);
        // One unit was answered "throttled": the camera is asked for a key frame.
        QTRY_COMPARE_WITH_TIMEOUT(v4l2.keyFrameControls(), 1, TestDeadline::ms());

        // The camera stops delivering: after 3 s its capture gives up, and the restart takes
        // the decoded path (no hardware encoder here, so JPEG).
        // The capture's own stall check and the 3 s progress watchdog end at the same time, so
        // a loaded machine may show either notice; both restart on the decoded path.
        QVERIFY(waitForMessage(onText(1280, 720, 30, "JPEG")));
        const QStringList notices = messages();
        QVERIFY2(notices.contains(QStringLiteral("Compressed camera capture stopped. Retry uses the decoded capture path. Switching camera transport…")) ||
                     notices.contains(QStringLiteral("Camera capture or upload stopped making progress. Switching camera transport…")),
                 qPrintable(notices.join(" | ")));
        QCOMPARE(m_Cameras->opened, 1);
        QVERIFY(waitForOps(kvt_camera::op_frame, 1).size() >= 1);
        // The compressed path's stop was answered before the restart: its two units, once each.
        int sent = 0;
        QVERIFY2(unitsCompleteAfterStop(&sent, &why), qPrintable(why));
        QCOMPARE(sent, 2);
    }
};

QTEST_MAIN(TestCameraClient)
#include "tst_cameraclient.moc"
