// The camera encoder. The hardware encoders cannot open on a build machine, so the path is
// proven with test-only libx264 candidates: zero-latency (one frame in, one unit out, parameter
// sets in front of each IDR) and one with look-ahead (frames pile up until the bound refuses).

#include "fakecameras.h"

#include "passthrough/camerabitstream.h"
#include "passthrough/cameravideoencoder.h"

#include <QTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

namespace {

const kvt_camera::mode k_Mode0 = kvt_camera::modes[0];

// Describes an encoder to try. The function sets the options on the codec context, and it captures
// the flag by value because it is called long after this function has returned.
CameraVideoEncoder::Candidate x264(bool zeroLatency)
{
    return { "libx264", AV_PIX_FMT_NV12, false, [zeroLatency](AVCodecContext* c) {
                // "medium" looks ahead and holds frames back before the first unit comes out.
                // "ultrafast" with "zerolatency" returns the unit of a frame at once.
                av_opt_set(c->priv_data, "preset", zeroLatency ? "ultrafast" : "medium", 0);
                if (zeroLatency) {
                    av_opt_set(c->priv_data, "tune", "zerolatency", 0);
                }
                // A key frame asked for between the regular ones could otherwise be a plain intra
                // frame, at which a decoder cannot start. With this option it becomes an IDR
                // frame.
                av_opt_set(c->priv_data, "forced-idr", "1", 0);
                // Parameter sets only in the configuration: the normaliser must put them back.
                c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            } };
}

// Lists the NAL unit types in stream order. In H.264, 7 is a sequence parameter set, 8 a picture
// parameter set and 5 a slice of an IDR picture.
QList<int> unitTypes(const QByteArray& unit)
{
    CameraBitstream reader(kvt_camera::codec::h264);
    QList<int> types;
    for (const QByteArray& nal : CameraBitstream::split(unit)) types.append(reader.type(nal));
    return types;
}

// The candidate list is static and shared by all encoders. This guard empties it again at the end
// of the scope, also when a failed check leaves the test early. It has to exist before open() is
// called, and two must not overlap, since the first to go clears the list for both.
struct Candidates
{
    explicit Candidates(const QList<CameraVideoEncoder::Candidate>& list)
    {
        CameraVideoEncoder::setCandidatesForTesting(list);
    }
    ~Candidates() { CameraVideoEncoder::setCandidatesForTesting({}); }
};

} // namespace

class TestCameraVideoEncoder : public QObject
{
    Q_OBJECT

private slots:
    // The names and their order are the same on every machine, while open() depends on the
    // hardware, so both of its outcomes are accepted.
    void hardwareCandidatesInOrder()
    {
        QStringList names;
        for (const auto& c : CameraVideoEncoder::hardwareCandidates()) names << QString::fromLatin1(c.name);
        QCOMPARE(names, QStringList({ "h264_vaapi", "h264_nvenc", "h264_v4l2m2m" }));
        CameraVideoEncoder encoder;
        const bool opened = encoder.open(k_Mode0);
        // None of them opens without the hardware; where one does, it names itself.
        QCOMPARE(!encoder.backend().isEmpty(), opened);
        if (opened) {
            QVERIFY(names.contains(encoder.backend()));
        }
    }

    void unknownModeTouchesNoEncoder()
    {
        Candidates only({ x264(true) });
        CameraVideoEncoder encoder;
        kvt_camera::mode altered = k_Mode0;
        // One byte of difference in the limit is enough to make the mode unknown, although its
        // size and rate are unchanged. The same encoder must then still open with the real mode.
        altered.frame_bytes++;
        QVERIFY(!encoder.open(altered));
        QVERIFY(encoder.backend().isEmpty());
        QVERIFY(encoder.open(k_Mode0));
        QCOMPARE(encoder.backend(), QStringLiteral("libx264"));
        encoder.close();
        QVERIFY(encoder.backend().isEmpty());
    }

    // These are the nearest values outside the accepted range, 1 to 2^53 - 1. Up to 2^53 a double
    // can hold whole numbers without loss.
    void refusedIdentifiers_data()
    {
        QTest::addColumn<quint64>("id");
        QTest::newRow("0") << quint64(0);
        QTest::newRow("2^53") << quint64(9007199254740992ULL);
    }
    void refusedIdentifiers()
    {
        QFETCH(quint64, id);
        Candidates only({ x264(true) });
        CameraVideoEncoder encoder;
        QVERIFY(encoder.open(k_Mode0));
        const QVideoFrame frame = makeFrame(QSize(1280, 720), QVideoFrameFormat::Format_NV12, Qt::green);
        const CameraVideoResult result = encoder.encode(frame, id, false, {});
        QCOMPARE(result.error, QStringLiteral("Hardware camera frame preparation failed."));
        // The refusal comes before the frame is queued, so nothing stays behind waiting for a
        // packet.
        QCOMPARE(encoder.pendingCount(), 0);
    }

    void closedEncoderRefuses()
    {
        CameraVideoEncoder encoder;
        const QVideoFrame frame = makeFrame(QSize(1280, 720), QVideoFrameFormat::Format_NV12, Qt::green);
        // The identifier and the frame are both acceptable, so the missing open() is the one
        // reason to refuse.
        QCOMPARE(encoder.encode(frame, 1, true, {}).error, QStringLiteral("Hardware camera frame preparation failed."));
    }

    void zeroLatencyPutsParameterSetsBeforeEachIdr()
    {
        Candidates only({ x264(true) });
        CameraVideoEncoder encoder;
        QVERIFY(encoder.open(k_Mode0));
        const QVideoFrame frame = makeFrame(QSize(1280, 720), QVideoFrameFormat::Format_NV12, Qt::blue);
        int images = 0;
        QList<QByteArray> units;
        for (std::uint64_t id = 1; id <= 70; id++) {
            // Key frames fall on 1, 25 and 61. The 25 is off the regular step of 60, so it shows
            // that a key frame is made on request and not just by the encoder's own rhythm.
            const bool key = id == 1 || id == 25 || (id - 1) % 60 == 0;
            const CameraVideoResult result = encoder.encode(frame, id, key, [&images] {
                images++;
                return QImage();
            });
            QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
            // One frame in gives exactly one packet out with the same identifier, so a unit can be
            // matched to its camera frame.
            QCOMPARE(int(result.packets.size()), 1);
            QCOMPARE(result.packets[0].id, id);
            QVERIFY(encoder.pendingCount() <= 1);
            const QList<int> types = unitTypes(result.packets[0].bytes);
            // The parameter sets must come first, in this order. The position of the IDR slice is
            // left open, because other units may stand between.
            if (key) {
                QVERIFY2(types.size() >= 3 && types[0] == 7 && types[1] == 8 && types.contains(5),
                         qPrintable(QString("frame %1").arg(id)));
            }
            else {
                QVERIFY(!types.contains(7) && !types.contains(8) && !types.contains(5));
            }
            units.append(result.packets[0].bytes);
        }
        // NV12 of the mode's size converts directly, never through a picture.
        QCOMPARE(images, 0);

        // The units decode as they are, from the first one on.
        const AVCodec* decoder = avcodec_find_decoder(AV_CODEC_ID_H264);
        // The decoder gets no configuration, so the parameter sets inside the units are all it has
        // to start from.
        AVCodecContext* context = avcodec_alloc_context3(decoder);
        QVERIFY(avcodec_open2(context, decoder, nullptr) == 0);
        AVPacket* packet = av_packet_alloc();
        AVFrame* decoded = av_frame_alloc();
        int frames = 0;
        for (const QByteArray& unit : units) {
            av_new_packet(packet, int(unit.size()));
            memcpy(packet->data, unit.constData(), std::size_t(unit.size()));
            QCOMPARE(avcodec_send_packet(context, packet), 0);
            // The decoder keeps what it needs from the packet, so the packet can be emptied and
            // filled again for the next unit.
            av_packet_unref(packet);
            while (avcodec_receive_frame(context, decoded) == 0) {
                QCOMPARE(decoded->width, 1280);
                frames++;
            }
        }
        // A null packet tells the decoder that the stream has ended, and it then hands out the
        // frames it still holds. Without this step the count could fall short of 70.
        avcodec_send_packet(context, nullptr);
        while (avcodec_receive_frame(context, decoded) == 0) frames++;
        QCOMPARE(frames, 70);
        av_frame_free(&decoded);
        av_packet_free(&packet);
        avcodec_free_context(&context);
    }

    void lookAheadIsRefusedAtTheBound()
    {
        Candidates only({ x264(false) });
        CameraVideoEncoder encoder;
        QVERIFY(encoder.open(k_Mode0));
        const QVideoFrame frame = makeFrame(QSize(1280, 720), QVideoFrameFormat::Format_YUV420P, Qt::red);
        QString refusal;
        // The loop ends at the first refusal. Twelve frames are more than the bound lets through,
        // so an encoder that never refuses leaves the text empty and fails the comparison below.
        for (std::uint64_t id = 1; id <= 12 && refusal.isEmpty(); id++) {
            const CameraVideoResult result = encoder.encode(frame, id, id == 1, {});
            refusal = result.error;
            QVERIFY(encoder.pendingCount() <= CameraVideoEncoder::k_MaxPending);
        }
        QCOMPARE(refusal, QStringLiteral("Hardware camera frame preparation failed."));
        // The refused frame was not added to the waiting ones, and those were not thrown away
        // either.
        QCOMPARE(encoder.pendingCount(), CameraVideoEncoder::k_MaxPending);
    }

    // The picture must already have the mode's size, because the encoder refuses a wrong one and
    // does not scale it. The mirrored row has the right size and format, yet needs the picture
    // too, since a direct conversion would keep the mirroring.
    void framesThatNeedAPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("converted");
        QTest::newRow("larger camera, right picture") << QSize(1920, 1080) << false << QSize(1280, 720) << true;
        QTest::newRow("larger camera, wrong picture") << QSize(1920, 1080) << false << QSize(1920, 1080) << false;
        QTest::newRow("mirrored at the mode's size") << QSize(1280, 720) << true << QSize(1280, 720) << true;
    }
    void framesThatNeedAPicture()
    {
        QFETCH(QSize, size);
        QFETCH(bool, mirrored);
        QFETCH(QSize, picture);
        QFETCH(bool, converted);
        Candidates only({ x264(true) });
        CameraVideoEncoder encoder;
        QVERIFY(encoder.open(k_Mode0));
        QVideoFrame frame = makeFrame(size, QVideoFrameFormat::Format_NV12, Qt::yellow);
        frame.setMirrored(mirrored);
        int images = 0;
        const CameraVideoResult result = encoder.encode(frame, 1, true, [&] {
            images++;
            QImage image(picture, QImage::Format_RGB32);
            image.fill(Qt::yellow);
            return image;
        });
        // The function is asked exactly once per frame, also when the picture it returns is then
        // refused.
        QCOMPARE(images, 1);
        if (converted) {
            QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
            QCOMPARE(int(result.packets.size()), 1);
        }
        else {
            QCOMPARE(result.error, QStringLiteral("Hardware camera frame preparation failed."));
        }
    }
};

QTEST_MAIN(TestCameraVideoEncoder)
#include "tst_cameravideoencoder.moc"
