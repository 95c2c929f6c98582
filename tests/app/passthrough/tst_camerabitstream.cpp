// The camera bitstream normaliser: NAL header rules, Annex-B splitting, configuration records
// and parameter-set caching on hand-made units, then on H.264 and HEVC streams made by the
// ffmpeg program (Annex-B and avcC/hvcC in MP4): the normalised stream decodes from every IDR.

#include "deadline.h"
#include "passthrough/camerabitstream.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using kvt_camera::codec;

namespace {

// The low five bits of the first byte are the H.264 unit type: 0x67 gives 7 (SPS), 0x68 gives 8
// (PPS), 0x65 gives 5 (IDR), 0x41 gives 1 (other slice) and 0x06 gives 6 (SEI).
const QByteArray k_Sps = QByteArray::fromHex("6742c01e8c8d40");
const QByteArray k_Pps = QByteArray::fromHex("68ce3c80");
// Differs from k_Pps in one byte, so a comparison shows which of the two is in the cache.
const QByteArray k_OtherPps = QByteArray::fromHex("68ce3880");
const QByteArray k_Idr = QByteArray::fromHex("65888400aa55");
const QByteArray k_Slice = QByteArray::fromHex("419a2211");
const QByteArray k_Sei = QByteArray::fromHex("06050180");
// HEVC keeps the type in bits 1 to 6 of the first byte: 0x40 >> 1 is 32 (VPS), 0x42 gives 33 (SPS)
// and 0x44 gives 34 (PPS). The second byte, 0x01, means base layer and lowest temporal sub-layer.
const QByteArray k_HevcVps = QByteArray::fromHex("40010c01ffff");
const QByteArray k_HevcSps = QByteArray::fromHex("420101016000");
const QByteArray k_HevcPps = QByteArray::fromHex("4401c172b462");
const QByteArray k_HevcIdr = QByteArray::fromHex("2601af0910");  // type 19
const QByteArray k_HevcCra = QByteArray::fromHex("2a01af0910");  // type 21
const QByteArray k_HevcTrail = QByteArray::fromHex("0201d00910"); // type 1

QByteArray annexB(const QList<QByteArray>& units, int startCode = 4)
{
    QByteArray out;
    for (const QByteArray& unit : units) {
        // The explicit lengths are needed because the literals begin with zero bytes, at which a
        // plain C string would end.
        out += startCode == 4 ? QByteArray("\x00\x00\x00\x01", 4) : QByteArray("\x00\x00\x01", 3);
        out += unit;
    }
    return out;
}

QByteArray lengthPrefixed(const QList<QByteArray>& units, int size)
{
    QByteArray out;
    for (const QByteArray& unit : units) {
        // Writes the length big-endian, highest byte first: a 4-byte unit with size 2 gets 00 04
        // in front.
        for (int i = size - 1; i >= 0; i--) out.append(char(unit.size() >> (8 * i)));
        out += unit;
    }
    return out;
}

QByteArray be16(int value)
{
    return QByteArray(1, char(value >> 8)) + QByteArray(1, char(value));
}

// An avcC record with the given length-size byte and parameter-set lists.
QByteArray avcC(int lengthByte, const QList<QByteArray>& sps, const QList<QByteArray>& pps)
{
    // Version 1, then the three profile and level bytes that follow the header byte in k_Sps.
    QByteArray out = QByteArray::fromHex("0142c01e");
    // The low two bits hold the length size minus one, so 0xFF means 4 bytes and 0xFD means 2.
    out.append(char(lengthByte));
    // The count has the low five bits and the reserved bits above are set: one SPS gives 0xE1.
    out.append(char(0xE0 | sps.size()));
    for (const QByteArray& unit : sps) out += be16(int(unit.size())) + unit;
    out.append(char(pps.size()));
    for (const QByteArray& unit : pps) out += be16(int(unit.size())) + unit;
    return out;
}

QByteArray hvcC(const QList<QPair<int, QList<QByteArray>>>& arrays)
{
    // Only the version is filled in here; the other general fields stay zero. With the length-size
    // byte and the array count, the fixed part is 23 bytes, which the cut-off row in
    // configurationRecords_data() relies on.
    QByteArray out(21, '\0');
    out[0] = 1;
    out.append(char(0xFF)); // byte 21: length size 4
    out.append(char(arrays.size()));
    for (const auto& array : arrays) {
        // The top bit marks the array as complete and the low six bits name its unit type: 32
        // gives 0xA0.
        out.append(char(0x80 | array.first));
        out += be16(int(array.second.size()));
        for (const QByteArray& unit : array.second) out += be16(int(unit.size())) + unit;
    }
    return out;
}

// The normalised units of one ffmpeg-made stream and where its key frames are.
struct Normalised
{
    QList<QByteArray> units;
    // Indexes into units, not frame times.
    QList<int> keys;
    QString error;
};

// Feeds the packets of a file through one CameraBitstream, in order. A raw stream brings its
// parameter sets in band; an MP4 has them in the container's record, which must be handed over
// before the first packet. The first refusal ends the reading and is described in error, which
// stays empty on success.
Normalised normaliseFile(const QString& path, codec kind)
{
    Normalised out;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr) < 0) {
        out.error = "cannot open " + path;
        return out;
    }
    avformat_find_stream_info(format, nullptr);
    CameraBitstream bitstream(kind);
    const AVCodecParameters* parameters = format->streams[0]->codecpar;
    const QByteArray extradata(reinterpret_cast<const char*>(parameters->extradata), parameters->extradata_size);
    // The demuxer for MP4 has a comma-separated list of names, hence the search for a part of it
    // and not a comparison.
    const bool container = QString::fromLatin1(format->iformat->name).contains("mp4");
    if (container && !bitstream.configuration(extradata)) {
        out.error = "configuration refused";
    }
    AVPacket* packet = av_packet_alloc();
    // Testing error first means that a refused configuration reads no packets but still reaches
    // the release calls below.
    while (out.error.isEmpty() && av_read_frame(format, packet) >= 0) {
        const CameraBitstream::Unit unit = bitstream.accessUnit(
            QByteArray(reinterpret_cast<const char*>(packet->data), packet->size));
        av_packet_unref(packet);
        // Such a unit has no bytes by design, so it must be skipped before the next check, which
        // takes empty bytes for a refusal.
        if (unit.configurationOnly) {
            continue;
        }
        if (unit.bytes.isEmpty()) {
            out.error = QStringLiteral("unit %1 refused").arg(out.units.size());
            break;
        }
        if (unit.keyframe) {
            // Taken before the append, so the size is the index this unit is about to get.
            out.keys.append(int(out.units.size()));
        }
        out.units.append(unit.bytes);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return out;
}

// Frames decoded from the units starting at one index, with a fresh decoder that knows nothing
// else; -1 when the decoder reports an error.
int decodeFrom(const QList<QByteArray>& units, int first, codec kind)
{
    const AVCodec* decoder = avcodec_find_decoder(kind == codec::h264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_HEVC);
    AVCodecContext* context = avcodec_alloc_context3(decoder);
    // Without these flags the decoder may conceal damage and carry on, and a stream that lacks
    // something would still seem to decode.
    context->err_recognition = AV_EF_EXPLODE | AV_EF_CRCCHECK | AV_EF_BITSTREAM;
    context->thread_count = 1;
    if (avcodec_open2(context, decoder, nullptr) < 0) {
        avcodec_free_context(&context);
        return -1;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int frames = 0;
    bool failed = false;
    // Takes frames until the decoder asks for more input or has ended, which are both normal. It
    // has to run after every packet: a decoder with output waiting may refuse the next one, and
    // that would count as a failure. A frame with error flags is counted, but the result is still
    // -1.
    auto drain = [&] {
        for (;;) {
            const int r = avcodec_receive_frame(context, frame);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
            if (r < 0) { failed = true; return; }
            if (frame->decode_error_flags != 0) failed = true;
            frames++;
        }
    };
    for (int i = first; i < units.size() && !failed; i++) {
        // Copying into a packet from av_new_packet() gives the data the zeroed padding that
        // decoders may read past the end; the QByteArray does not promise it.
        av_new_packet(packet, int(units[i].size()));
        memcpy(packet->data, units[i].constData(), std::size_t(units[i].size()));
        if (avcodec_send_packet(context, packet) < 0) failed = true;
        av_packet_unref(packet);
        drain();
    }
    // A null packet starts the flush, so frames the decoder still holds come out and are counted.
    avcodec_send_packet(context, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return failed ? -1 : frames;
}

} // namespace

// initTestCase() makes four files once, and ffmpegStreamsDecodeFromEveryIdr() reads them; the
// other tests work on hand-made units. A CameraBitstream remembers parameter sets and the length
// size between calls, so the order of calls within a test matters, and a test that needs a clean
// state makes its own object.
class TestCameraBitstream : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;

    bool makeStream(const QString& name, const QStringList& encoder)
    {
        QProcess ffmpeg;
        QStringList args{ "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                          "testsrc2=size=320x240:rate=30", "-frames:v", "50", "-pix_fmt", "yuv420p" };
        // The encoder options follow the input, so they apply to the output, and the file's
        // extension picks the container: .h264 and .hevc give Annex-B, .mp4 gives length-prefixed
        // units.
        args << encoder << m_Dir.filePath(name);
        ffmpeg.start("ffmpeg", args);
        // The wait also returns false when ffmpeg could not be started, so an absent program ends
        // here too.
        if (!ffmpeg.waitForFinished(TestDeadline::ms()) || ffmpeg.exitCode() != 0) {
            qWarning("ffmpeg failed: %s", ffmpeg.readAllStandardError().constData());
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        // A fixed key interval without scene cuts puts an IDR at frames 0, 12, 24, 36 and 48 of
        // the 50. Without B-frames no picture refers to a later one, so each unit gives one frame.
        const QStringList x264{ "-c:v", "libx264", "-bf", "0", "-x264-params",
                                "keyint=12:min-keyint=12:scenecut=0:log-level=error" };
        // Closed groups matter for HEVC: with open ones, later key pictures could be clean random
        // access pictures, which the normaliser does not report as key frames.
        const QStringList x265{ "-c:v", "libx265", "-x265-params",
                                "keyint=12:min-keyint=12:scenecut=0:bframes=0:open-gop=0:log-level=error" };
        QVERIFY(makeStream("h264.h264", x264));
        QVERIFY(makeStream("h264.mp4", x264));
        QVERIFY(makeStream("hevc.hevc", x265));
        // The hvc1 tag stands for parameter sets kept in the container's record and not among the
        // samples, so decoding depends on configuration().
        QVERIFY(makeStream("hevc.mp4", x265 + QStringList{ "-tag:v", "hvc1" }));
    }

    void prefix_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        QTest::newRow("three bytes") << QByteArray::fromHex("000001") << 0 << 3;
        QTest::newRow("four bytes") << QByteArray::fromHex("00000001") << 0 << 4;
        // Three zeros could begin a four-byte code, but without the 01 there is no match.
        QTest::newRow("four bytes cut short") << QByteArray::fromHex("000000") << 0 << 0;
        // Skips the 65 and finds 00 00 01 at index 1.
        QTest::newRow("at an offset") << QByteArray::fromHex("6500000165") << 1 << 3;
        QTest::newRow("no start code") << QByteArray::fromHex("000002") << 0 << 0;
        // Only 00 01 is left from index 1, one byte less than the shortest start code.
        QTest::newRow("past the end") << QByteArray::fromHex("000001") << 1 << 0;
    }
    void prefix()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, offset);
        QFETCH(int, length);
        QCOMPARE(CameraBitstream::prefix(data, offset), length);
    }

    void split_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("units");
        QTest::newRow("mixed start codes") << annexB({ k_Sps }, 4) + annexB({ k_Pps, k_Idr }, 3) << 3;
        // The two zeros after the SPS are padding and neither part of it nor a unit of their own.
        QTest::newRow("trailing zeros trimmed") << annexB({ k_Sps }) + QByteArray(2, '\0') << 1;
        // A count of 0 means the whole buffer is refused: the IDR in front is intact, yet the
        // empty unit after the last start code spoils it.
        QTest::newRow("ends with a start code") << annexB({ k_Idr }, 3) + QByteArray::fromHex("000001") << 0;
        // Nothing lies between the two start codes, which makes an empty unit in the middle.
        QTest::newRow("two start codes in a row") << annexB({ k_Sps }) + QByteArray::fromHex("0000000100000001") + k_Pps << 0;
        QTest::newRow("no leading start code") << k_Idr << 0;
        QTest::newRow("256 units") << annexB(QList<QByteArray>(256, k_Slice)) << 256;
        QTest::newRow("257 units") << annexB(QList<QByteArray>(257, k_Slice)) << 0;
    }
    void split()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, units);
        const QList<QByteArray> result = CameraBitstream::split(data);
        QCOMPARE(int(result.size()), units);
        if (units > 0) {
            QVERIFY(!result.last().endsWith('\0'));
        }
    }

    void idrGetsCachedParameterSets()
    {
        CameraBitstream before(codec::h264);
        // With no parameter sets cached, an IDR is refused, because a decoder could not start from
        // it.
        QVERIFY(before.accessUnit(annexB({ k_Idr })).bytes.isEmpty());

        CameraBitstream b(codec::h264);
        QVERIFY(b.configuration(avcC(0xFF, { k_Sps }, { k_Pps })));
        // Three-byte start codes go in and four-byte ones come out: the output is built anew, not
        // copied.
        const CameraBitstream::Unit unit = b.accessUnit(annexB({ k_Idr }, 3));
        QVERIFY(unit.keyframe);
        QCOMPARE(unit.bytes, annexB({ k_Sps, k_Pps, k_Idr }));
        const CameraBitstream::Unit next = b.accessUnit(annexB({ k_Slice }));
        QVERIFY(!next.keyframe);
        QCOMPARE(next.bytes, annexB({ k_Slice }));
    }

    void parameterSetsAloneAreConfiguration()
    {
        CameraBitstream b(codec::h264);
        // An SEI beside the parameter sets does not make this a picture. It is dropped and not
        // kept for the IDR that follows, as the last check shows.
        const CameraBitstream::Unit config = b.accessUnit(annexB({ k_Sps, k_Pps, k_Sei }));
        QVERIFY(config.configurationOnly);
        QVERIFY(config.bytes.isEmpty());
        QCOMPARE(b.accessUnit(annexB({ k_Idr })).bytes, annexB({ k_Sps, k_Pps, k_Idr }));
    }

    void inBandParameterSetsReplaceTheCacheButAreNotCopied()
    {
        CameraBitstream b(codec::h264);
        QVERIFY(b.accessUnit(annexB({ k_Sps, k_Pps })).configurationOnly);
        // k_OtherPps takes the place of k_Pps in the cache. The next check gets k_Pps back
        // although it stands behind the IDR in its buffer, so the whole buffer is searched for
        // parameter sets before the output is put together.
        QCOMPARE(b.accessUnit(annexB({ k_OtherPps, k_Slice })).bytes, annexB({ k_Slice }));
        // Parameter sets always come first and in canonical order, from the cache.
        QCOMPARE(b.accessUnit(annexB({ k_Idr, k_Pps, k_Sps })).bytes, annexB({ k_Sps, k_Pps, k_Idr }));
        // The cached sets go in front of the SEI too, not just before the IDR; the remaining units
        // keep their order.
        QCOMPARE(b.accessUnit(annexB({ k_Sei, k_Idr })).bytes, annexB({ k_Sps, k_Pps, k_Sei, k_Idr }));
    }

    void lengthPrefixedNeedsARecord()
    {
        CameraBitstream b(codec::h264);
        // The prefix 00 00 00 04 is no start code, and without a record the size of the length
        // field is unknown, so the buffer is refused.
        QVERIFY(b.accessUnit(lengthPrefixed({ k_Slice }, 4)).bytes.isEmpty());
        QVERIFY(b.configuration(avcC(0xFF, { k_Sps }, { k_Pps })));
        QCOMPARE(b.lengthSize(), 4);
        QCOMPARE(b.accessUnit(lengthPrefixed({ k_Slice }, 4)).bytes, annexB({ k_Slice }));

        CameraBitstream two(codec::h264);
        QVERIFY(two.configuration(avcC(0xFD, { k_Sps }, { k_Pps })));
        QCOMPARE(two.lengthSize(), 2);
        QCOMPARE(two.accessUnit(lengthPrefixed({ k_Idr }, 2)).bytes, annexB({ k_Sps, k_Pps, k_Idr }));
        // A length running past the end, and a zero length.
        QVERIFY(two.accessUnit(lengthPrefixed({ k_Slice }, 2).chopped(1)).bytes.isEmpty());
        // A whole, valid unit follows the zero length, and the buffer is refused all the same.
        QVERIFY(two.accessUnit(QByteArray::fromHex("0000") + lengthPrefixed({ k_Slice }, 2)).bytes.isEmpty());
    }

    void configurationRecords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("accepted");
        const int h264 = int(codec::h264), hevc = int(codec::hevc);
        // An empty record is no error, so a caller that has none can pass it on as it is.
        QTest::newRow("empty") << h264 << QByteArray() << true;
        QTest::newRow("Annex-B parameter sets") << h264 << annexB({ k_Sps, k_Pps }) << true;
        QTest::newRow("avcC") << h264 << avcC(0xFF, { k_Sps }, { k_Pps }) << true;
        // Bytes after the PPS list are accepted in avcC, where some profiles add fields, while one
        // extra byte after the hvcC arrays is refused below.
        QTest::newRow("avcC with trailing extension") << h264 << avcC(0xFF, { k_Sps }, { k_Pps }) + QByteArray::fromHex("fcf8f800") << true;
        QTest::newRow("avcC version 0") << h264 << QByteArray(1, '\0') + avcC(0xFF, { k_Sps }, { k_Pps }).mid(1) << false;
        QTest::newRow("avcC PPS in the SPS list") << h264 << avcC(0xFF, { k_Pps }, { k_Pps }) << false;
        // The empty PPS list leaves a count of 0 as the last byte; cutting it off ends the record
        // right after the SPS.
        QTest::newRow("avcC without PPS count") << h264 << avcC(0xFF, { k_Sps }, {}).chopped(1) << false;
        QTest::newRow("avcC zero-length unit") << h264 << avcC(0xFF, { QByteArray() }, { k_Pps }) << false;
        // The PPS length still says 4, but only three bytes remain.
        QTest::newRow("avcC unit past the end") << h264 << avcC(0xFF, { k_Sps }, { k_Pps }).chopped(1) << false;
        QTest::newRow("too short") << h264 << QByteArray::fromHex("0142") << false;
        QTest::newRow("over 64 KiB") << h264 << QByteArray(65537, '\x01') << false;
        QTest::newRow("hvcC") << hevc << hvcC({ { 32, { k_HevcVps } }, { 33, { k_HevcSps } }, { 34, { k_HevcPps } } }) << true;
        QTest::newRow("hvcC bytes after the arrays") << hevc << hvcC({ { 32, { k_HevcVps } } }) + QByteArray(1, '\0') << false;
        // The array announces type 33, but the unit in it has type 32.
        QTest::newRow("hvcC wrong unit type") << hevc << hvcC({ { 33, { k_HevcVps } } }) << false;
        QTest::newRow("hvcC 65 units in a list") << hevc << hvcC({ { 32, QList<QByteArray>(65, k_HevcVps) } }) << false;
        // left(22) drops the array count, which is put back as 1. Two bytes follow, where an array
        // header needs three: the type and a 16-bit unit count.
        QTest::newRow("hvcC array header cut") << hevc << hvcC({}).left(22) + QByteArray(1, '\x01') + QByteArray(2, '\x20') << false;
    }
    void configurationRecords()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, record);
        QFETCH(bool, accepted);
        CameraBitstream b(static_cast<codec>(kind));
        QCOMPARE(b.configuration(record), accepted);
    }

    void hevcRules()
    {
        CameraBitstream b(codec::hevc);
        QVERIFY(b.configuration(hvcC({ { 32, { k_HevcVps } }, { 33, { k_HevcSps } }, { 34, { k_HevcPps } } })));
        const CameraBitstream::Unit idr = b.accessUnit(annexB({ k_HevcIdr }));
        QVERIFY(idr.keyframe);
        QCOMPARE(idr.bytes, annexB({ k_HevcVps, k_HevcSps, k_HevcPps, k_HevcIdr }));
        // A clean random access picture is no IDR: no parameter sets in front.
        const CameraBitstream::Unit cra = b.accessUnit(annexB({ k_HevcCra }));
        QVERIFY(!cra.keyframe);
        QCOMPARE(cra.bytes, annexB({ k_HevcCra }));
        // A temporal sub-layer (second header byte 0x02) fails the whole buffer.
        QByteArray sublayer = k_HevcTrail;
        sublayer[1] = 0x02;
        QVERIFY(b.accessUnit(annexB({ k_HevcTrail, sublayer })).bytes.isEmpty());
        // The first byte 0x02 >> 1 is 1. In the next check 0x82 has the same type bits, but the
        // forbidden top bit is set, so the result is -1 and not 1.
        QCOMPARE(b.type(k_HevcTrail), 1);
        QCOMPARE(b.type(QByteArray::fromHex("8201")), -1);
    }

    void limits()
    {
        CameraBitstream b(codec::h264);
        QVERIFY(b.accessUnit(annexB({ k_Sps, k_Pps })).configurationOnly);
        // Exactly 256 units pass and 257 fail, the same bound that split() keeps.
        QVERIFY(!b.accessUnit(annexB(QList<QByteArray>(256, k_Slice))).bytes.isEmpty());
        QVERIFY(b.accessUnit(annexB(QList<QByteArray>(257, k_Slice))).bytes.isEmpty());
        // One byte over 16 KiB in total. It starts as a real SPS, so its size is what gets it
        // refused.
        QByteArray bigSps = k_Sps + QByteArray(16385 - int(k_Sps.size()), '\x11');
        QVERIFY(!b.remember({ bigSps }));
        QVERIFY(b.accessUnit(QByteArray()).bytes.isEmpty());
        // The unit alone is over the limit by the four bytes of k_Slice. The filler has no zeros,
        // so no start code turns up inside it.
        QByteArray huge = annexB({ k_Slice + QByteArray(CameraBitstream::k_MaxAccessUnit, '\x22') });
        QVERIFY(b.accessUnit(huge).bytes.isEmpty());
        // A forbidden zero bit makes the unit invalid.
        QVERIFY(b.accessUnit(annexB({ QByteArray::fromHex("e5") })).bytes.isEmpty());
    }

    void ffmpegStreamsDecodeFromEveryIdr_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::newRow("H.264 Annex-B") << "h264.h264" << int(codec::h264);
        QTest::newRow("H.264 avcC") << "h264.mp4" << int(codec::h264);
        QTest::newRow("HEVC Annex-B") << "hevc.hevc" << int(codec::hevc);
        QTest::newRow("HEVC hvcC") << "hevc.mp4" << int(codec::hevc);
    }
    void ffmpegStreamsDecodeFromEveryIdr()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        const codec c = static_cast<codec>(kind);
        const Normalised stream = normaliseFile(m_Dir.filePath(file), c);
        QVERIFY2(stream.error.isEmpty(), qPrintable(stream.error));
        // One unit per encoded frame: nothing was lost and no picture was taken for configuration.
        QCOMPARE(int(stream.units.size()), 50);
        QVERIFY2(stream.keys.size() >= 4, qPrintable(QString::number(stream.keys.size())));
        // Serves only to read unit types, which depend on the codec and not on any cached state.
        CameraBitstream reader(c);
        for (const QByteArray& unit : stream.units) {
            QVERIFY(unit.startsWith(QByteArray("\x00\x00\x00\x01", 4)));
        }
        for (int key : stream.keys) {
            // The key unit opens with the parameter sets, in canonical order.
            const QList<QByteArray> units = CameraBitstream::split(stream.units[key]);
            // SPS and PPS for H.264; VPS, SPS and PPS for HEVC.
            const QList<int> expected = c == codec::h264 ? QList<int>{ 7, 8 } : QList<int>{ 32, 33, 34 };
            for (int i = 0; i < expected.size(); i++) {
                QCOMPARE(reader.type(units[i]), expected[i]);
            }
            // Every unit from the key on must give one frame: starting at 12 of 50 units gives 38,
            // starting at 48 gives 2. A parameter set left out would make the fresh decoder fail.
            QCOMPARE(decodeFrom(stream.units, key, c), int(stream.units.size()) - key);
        }
    }
};

// QProcess needs an application object but no display, so the variant without a GUI is enough.
QTEST_GUILESS_MAIN(TestCameraBitstream)
#include "tst_camerabitstream.moc"
