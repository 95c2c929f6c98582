// The H.264 SPS layer: exp-Golomb codes and emulation prevention against the standard's own
// examples, and sequence parameter sets that Debian's ffmpeg makes with libx264, checked with
// ffmpeg's own bitstream reader (the trace_headers filter) and decoder.

#include "deadline.h"
#include "streaming/video/h264bitstream.h"
#include "streaming/video/h264sps.h"
#include "videotestsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

using Bytes = std::vector<uint8_t>;

// Gives a NAL unit from its hex text, two digits a byte. Empty text gives an empty vector, which
// the "empty" row of rewriteFallsBack needs.
Bytes bytesFromHex(const QByteArray& hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    return Bytes(raw.begin(), raw.end());
}

QByteArray hexFromBytes(const Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())).toHex();
}

// A string of '0' and '1' as bytes, padded with zero bits.
Bytes bytesFromBits(const QByteArray& bits)
{
    // Rounds up to whole bytes: 13 bits make (13 + 7) / 8 = 2 bytes, so a reader sees three more
    // zero bits than the string has. The failure rows have to count them in.
    Bytes bytes((size_t(bits.size()) + 7) / 8, 0);
    for (qsizetype i = 0; i < bits.size(); i++) {
        if (bits[i] == '1') {
            // The first character is the most significant bit, the order in which H.264 reads a
            // byte: i = 9 sets 0x40 in byte 1.
            bytes[size_t(i / 8)] |= uint8_t(0x80 >> (i % 8));
        }
    }
    return bytes;
}

// The reverse of bytesFromBits, but the caller says how many bits count, as the padding cannot be
// told from data. The data must hold at least that many bits.
QByteArray bitsFromBytes(const uint8_t* data, size_t bitCount)
{
    QByteArray bits;
    for (size_t i = 0; i < bitCount; i++) {
        bits.append((data[i / 8] & (0x80 >> (i % 8))) ? '1' : '0');
    }
    return bits;
}

// Where each NAL unit of an Annex B stream starts and ends (start code excluded, the zero
// bytes before the next start code included).
std::vector<std::pair<size_t, size_t>> splitNalUnits(const QByteArray& stream)
{
    std::vector<size_t> starts;
    for (qsizetype i = 0; i + 2 < stream.size(); i++) {
        if (stream[i] == 0 && stream[i + 1] == 0 && stream[i + 2] == 1) {
            starts.push_back(size_t(i) + 3);
            // With the loop's own step this goes on right behind the start code. A stream of fewer
            // than three bytes never enters the loop and has no units.
            i += 2;
        }
    }
    std::vector<std::pair<size_t, size_t>> units;
    for (size_t k = 0; k < starts.size(); k++) {
        // Only three bytes are taken off for the next start code, so the first zero of a four-byte
        // one stays with the unit before it. In 00 00 01 67 aa 00 00 00 01 68 the starts are 3 and
        // 9, and the first unit is bytes 3 to 5: 67 aa 00.
        const size_t end = k + 1 < starts.size() ? starts[k + 1] - 3 : size_t(stream.size());
        units.emplace_back(starts[k], end);
    }
    return units;
}

// Runs ffmpeg to its end and returns what it wrote to standard output. A failure gives a warning
// and an empty array, but so does a good run that prints nothing: callers judge by the file or the
// trace they asked for. errorOutput is set only on success.
QByteArray runFfmpeg(const QStringList& arguments, QByteArray* errorOutput = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList { QStringLiteral("-hide_banner"), QStringLiteral("-nostdin") } + arguments);
    // False from waitForFinished covers both a program that did not start and one that ran out of
    // time, so the exit code is read only from a process that has ended.
    if (!process.waitForFinished(TestDeadline::ms()) || process.exitCode() != 0) {
        qWarning("ffmpeg %s failed: %s", qPrintable(arguments.join(' ')), process.readAllStandardError().constData());
        return {};
    }
    if (errorOutput != nullptr) {
        *errorOutput = process.readAllStandardError();
    }
    return process.readAllStandardOutput();
}

// The first SPS as ffmpeg's bitstream reader sees it: field name -> value.
std::map<QString, qint64> traceSps(const QString& path)
{
    QByteArray trace;
    // The trace is log output: it comes at level info and on standard error, hence the second
    // argument. Copying the stream into the null muxer runs the filter over the headers without
    // decoding a picture or writing a file.
    runFfmpeg({ "-loglevel", "info", "-f", "h264", "-i", path, "-c:v", "copy", "-bsf:v", "trace_headers", "-f", "null", "-" },
              &trace);
    // Matches a line with bit position, name, bits and value: "35 max_num_ref_frames 010 = 1"
    // behind the filter's prefix gives max_num_ref_frames and 1. A heading has a letter where this
    // has the position, and that is how the two are told apart.
    static const QRegularExpression field(QStringLiteral(R"(^\[trace_headers @ [^\]]+\] \d+\s+(\S+)\s+[01]+ = (-?\d+)$)"));
    static const QRegularExpression title(QStringLiteral(R"(^\[trace_headers @ [^\]]+\] ([A-Za-z].*)$)"));
    std::map<QString, qint64> fields;
    bool inSps = false;
    for (const QByteArray& line : trace.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        const QRegularExpressionMatch header = title.match(text);
        if (header.hasMatch() && !field.match(text).hasMatch()) {
            // The next heading after the SPS ends the search, so a repeated SPS or the fields of a
            // later unit never overwrite what was read. Headings before it only leave inSps false.
            if (inSps) {
                break;
            }
            inSps = header.captured(1) == QLatin1String("Sequence Parameter Set");
            continue;
        }
        const QRegularExpressionMatch match = field.match(text);
        if (inSps && match.hasMatch()) {
            // 64 bits hold the unsigned 32-bit fields as well as the negative ones.
            fields[match.captured(1)] = match.captured(2).toLongLong();
        }
    }
    return fields;
}

// The frame MD5s ffmpeg's decoder gives for a stream.
QStringList frameMd5s(const QString& path)
{
    // Reading raw H.264 needs the format named, and an empty list means that ffmpeg failed, with
    // the reason in the warning.
    QString error;
    const QStringList md5s = ffmpegFrameMd5s(path, { "-f", "h264" }, &error);
    if (md5s.isEmpty()) {
        qWarning("%s", qPrintable(error));
    }
    return md5s;
}

// The stream with every SPS replaced by the given unit.
QByteArray replaceSps(const QByteArray& stream, const Bytes& sps)
{
    // Rebuilds the stream unit by unit with three-byte start codes. The extra zero of a four-byte
    // code is not lost between units, since splitNalUnits leaves it at the end of the unit before.
    // Zeros ahead of the first start code belong to no unit and are dropped.
    QByteArray out;
    for (const auto& [begin, end] : splitNalUnits(stream)) {
        // The length has to be given: the literal starts with a zero byte, at which a plain C
        // string would end.
        out.append("\x00\x00\x01", 3);
        // The low five bits of a unit's first byte are its type, and the upper ones say how much
        // it matters as a reference: 0x67 & 0x1f = 7. Comparing the whole byte would miss an SPS
        // sent with another priority.
        if ((uint8_t(stream[qsizetype(begin)]) & 0x1f) == H264::k_NalTypeSps) {
            out.append(reinterpret_cast<const char*>(sps.data()), qsizetype(sps.size()));
        } else {
            out.append(stream.mid(qsizetype(begin), qsizetype(end - begin)));
        }
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // A short write counts as a failure. The file is closed when it goes out of scope, so ffmpeg
    // finds all the data once this has returned.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The fields the rewrite may change, given the SPS it started from.
bool rewriteMayChange(const QString& name)
{
    // The names are anchored at both ends, so only whole names match. The values behind the flags,
    // such as num_units_in_tick, are not listed: if the rewrite dropped the timing information,
    // the flag itself could change but the missing value would fail the comparison in
    // x264ParameterSets.
    static const QRegularExpression vuiField(QStringLiteral(
        "^(vui_parameters_present_flag|aspect_ratio_info_present_flag|overscan_info_present_flag|"
        "video_signal_type_present_flag|chroma_loc_info_present_flag|timing_info_present_flag|"
        "nal_hrd_parameters_present_flag|vcl_hrd_parameters_present_flag|pic_struct_present_flag|"
        "bitstream_restriction_flag|motion_vectors_over_pic_boundaries_flag|max_bytes_per_pic_denom|"
        "max_bits_per_mb_denom|log2_max_mv_length_horizontal|log2_max_mv_length_vertical|"
        "max_num_reorder_frames|max_dec_frame_buffering|max_num_ref_frames)$"));
    return vuiField.match(name).hasMatch();
}

} // namespace

// The tests build on each other: first the single codes, then the escaping, then whole parameter
// sets that are parsed, written and rewritten. A failure in an early one usually explains those
// after it.
class TestH264Sps : public QObject
{
    Q_OBJECT

private:
    // Holds every stream a test makes, under a name of its own, as ffmpeg works on paths and the
    // tests open the files again after encoding. It goes away with the test object.
    QTemporaryDir m_Dir;

    // Encodes eight frames of a generated picture to <name>.h264 in m_Dir and returns the bytes.
    // The file stays there: both x264ParameterSets and spsWithoutVui read it again as the
    // original. If it cannot be opened the result is empty.
    QByteArray encode(const QString& name, const QStringList& encoderArguments, const QString& size = QStringLiteral("320x180"))
    {
        const QString path = m_Dir.filePath(name + QStringLiteral(".h264"));
        // The order matters to ffmpeg, which applies options to the file named next: the encoder's
        // have to stand between the input and the output path.
        runFfmpeg(QStringList { "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=30", "-frames:v",
                                "8" } +
                  encoderArguments + QStringList { "-f", "h264", path });
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The unit from its type byte up to the next start code, with any zeros that come before that
    // code, or empty if the stream has no SPS.
    static Bytes firstSps(const QByteArray& stream)
    {
        for (const auto& [begin, end] : splitNalUnits(stream)) {
            if ((uint8_t(stream[qsizetype(begin)]) & 0x1f) == H264::k_NalTypeSps) {
                return Bytes(stream.begin() + qsizetype(begin), stream.begin() + qsizetype(end));
            }
        }
        return {};
    }

    // Cuts off the zeros that belong to the byte stream and not to the unit. Nothing of an SPS can
    // be lost, because its last byte holds the stop bit and so is never zero.
    static Bytes withoutTrailingZeros(Bytes unit)
    {
        while (!unit.empty() && unit.back() == 0) {
            unit.pop_back();
        }
        return unit;
    }

    // Gives the rewrite the room it may need and shrinks the result to the length it reports. That
    // is 0 when it refuses, so an empty result means failure.
    static Bytes rewrite(const Bytes& unit)
    {
        Bytes out(unit.size() + H264::k_MaxSpsGrowth);
        out.resize(H264::rewriteSpsForOneReferenceFrame(unit.data(), unit.size(), out.data(), out.size()));
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

    // The code for v is v + 1 in binary behind one zero fewer than it has digits: 6 becomes 7,
    // which is 111, and so 00111. The rows at 2 and 3, and at 6 and 7, sit where the length grows
    // or is about to.
    void unsignedExpGolomb_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QByteArray>("bits");
        QTest::newRow("0") << 0u << QByteArray("1");
        QTest::newRow("1") << 1u << QByteArray("010");
        QTest::newRow("2") << 2u << QByteArray("011");
        QTest::newRow("3") << 3u << QByteArray("00100");
        QTest::newRow("6") << 6u << QByteArray("00111");
        QTest::newRow("7") << 7u << QByteArray("0001000");
        QTest::newRow("254") << 254u << QByteArray("000000011111111");
        // The largest value with 31 leading zeros: v + 1 is 32 ones. One more would need 32 zeros,
        // which readerFailures expects to be refused.
        QTest::newRow("2^32-2") << 0xfffffffeu << QByteArray(31, '0') + '1' + QByteArray(31, '1');
    }

    void unsignedExpGolomb()
    {
        QFETCH(quint32, value);
        QFETCH(QByteArray, bits);
        const Bytes coded = bytesFromBits(bits);
        H264::BitReader reader(coded.data(), coded.size());
        QCOMPARE(reader.readUe(), value);
        QVERIFY(!reader.failed());
        // The padding still counts as unread: 3 is coded in five bits of one byte, which leaves
        // three. Reading a bit too many or too few shows here even if the value came out right.
        QCOMPARE(reader.bitsLeft(), coded.size() * 8 - size_t(bits.size()));

        uint8_t out[16] = {};
        H264::BitWriter writer(out, sizeof(out));
        writer.writeUe(value);
        QVERIFY(!writer.failed());
        // The bits are looked at without any call to finish the writer, so it must have put even a
        // part of a byte into the buffer by now.
        QCOMPARE(bitsFromBytes(out, size_t(bits.size())), bits);
    }

    // Signed values are numbered 0, 1, -1, 2, -2 and so on, then coded as unsigned ones: v above
    // zero becomes 2v - 1, the others -2v. So 3 is number 5, coded 00110, and -2 is number 4,
    // coded 00101.
    void signedExpGolomb_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QByteArray>("bits");
        QTest::newRow("0") << 0 << QByteArray("1");
        QTest::newRow("1") << 1 << QByteArray("010");
        QTest::newRow("-1") << -1 << QByteArray("011");
        QTest::newRow("2") << 2 << QByteArray("00100");
        QTest::newRow("-2") << -2 << QByteArray("00101");
        QTest::newRow("3") << 3 << QByteArray("00110");
        QTest::newRow("largest") << 2147483647 << QByteArray(31, '0') + '1' + QByteArray(30, '1') + '0';
        // This is number 2^32 - 2, the last that fits 31 leading zeros. The most negative 32-bit
        // integer would be number 2^32 and has no code here.
        QTest::newRow("smallest") << -2147483647 << QByteArray(31, '0') + '1' + QByteArray(31, '1');
    }

    void signedExpGolomb()
    {
        QFETCH(qint32, value);
        QFETCH(QByteArray, bits);
        const Bytes coded = bytesFromBits(bits);
        H264::BitReader reader(coded.data(), coded.size());
        QCOMPARE(reader.readSe(), value);
        QVERIFY(!reader.failed());

        uint8_t out[16] = {};
        H264::BitWriter writer(out, sizeof(out));
        writer.writeSe(value);
        QCOMPARE(bitsFromBytes(out, size_t(bits.size())), bits);
    }

    void readerFailures_data()
    {
        QTest::addColumn<QByteArray>("bits");
        // All 32 suffix bits are present, so it is the length of the prefix that must make this
        // fail and not the end of the data.
        QTest::newRow("32 leading zeros") << QByteArray(32, '0') + '1' + QByteArray(32, '0');
        QTest::newRow("suffix past the end") << QByteArray("0000000000001"); // 12 suffix bits, 3 left
        // The search for the one bit has to stop at the end of the data.
        QTest::newRow("no one bit") << QByteArray("00000000");
        QTest::newRow("empty") << QByteArray();
    }

    void readerFailures()
    {
        QFETCH(QByteArray, bits);
        const Bytes coded = bytesFromBits(bits);
        H264::BitReader reader(coded.data(), coded.size());
        reader.readUe();
        QVERIFY(reader.failed());
        // A failed reader stays failed and reads nothing more.
        QCOMPARE(reader.readBits(1), 0u);
        // Holds for the first row too, where more than half of the 72 bits lie behind the prefix:
        // a caller that loops on bitsLeft ends after a failure.
        QCOMPARE(reader.bitsLeft(), size_t(0));
    }

    void writerRunsOutOfRoom()
    {
        uint8_t out[2] = {};
        H264::BitWriter writer(out, sizeof(out));
        // Takes 12 of the 16 bits, which leaves four. The code for 30 is 31 in binary, 11111,
        // behind four zeros, and those nine bits do not fit.
        writer.writeBits(0xabc, 12);
        QVERIFY(!writer.failed());
        writer.writeUe(30); // 9 bits: one too many
        QVERIFY(writer.failed());
        // One bit would fit by its size, but a failure is final, so callers can write a whole
        // structure and ask once at the end.
        writer.writeBits(1, 1);
        QVERIFY(writer.failed());
        QCOMPARE(out[0], uint8_t(0xab));
    }

    // True is expected only where the rest of the data is a single one bit and then zeros to the
    // end of the last byte. The position is how many bits are read before asking.
    void trailingBits_data()
    {
        QTest::addColumn<QByteArray>("bits");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("atTrailingBits");
        QTest::newRow("stop bit at the byte start") << QByteArray("1010101010000000") << 8 << true;
        QTest::newRow("stop bit mid byte") << QByteArray("10110000") << 3 << true;
        QTest::newRow("stop bit last") << QByteArray("00000001") << 7 << true;
        QTest::newRow("a one after the stop bit") << QByteArray("10110100") << 3 << false;
        QTest::newRow("no stop bit") << QByteArray("10100000") << 3 << false;
        // The first byte alone would pass. The one bit in the second shows that the check must
        // look through to the end of the data.
        QTest::newRow("a byte after it") << QByteArray("1000000000000001") << 0 << false;
        QTest::newRow("at the end") << QByteArray("10000000") << 8 << false;
    }

    void trailingBits()
    {
        QFETCH(QByteArray, bits);
        QFETCH(int, position);
        QFETCH(bool, atTrailingBits);
        const Bytes coded = bytesFromBits(bits);
        H264::BitReader reader(coded.data(), coded.size());
        // In the row that starts at position 0 this reads no bits and must neither move the reader
        // nor make it fail.
        reader.readBits(position);
        QCOMPARE(reader.atTrailingBits(), atTrailingBits);
    }

    // Two zeros followed by a byte of 3 or less get a 03 in between, so that no start code can
    // appear inside a unit. From 4 on nothing is inserted.
    void emulationPrevention_data()
    {
        QTest::addColumn<QByteArray>("rbsp");
        QTest::addColumn<QByteArray>("nal");
        QTest::newRow("nothing to escape") << QByteArray("6400aa00ff") << QByteArray("6400aa00ff");
        QTest::newRow("00 00 00") << QByteArray("11000000") << QByteArray("1100000300");
        QTest::newRow("00 00 01") << QByteArray("000001") << QByteArray("00000301");
        QTest::newRow("00 00 02") << QByteArray("000002") << QByteArray("00000302");
        QTest::newRow("00 00 03") << QByteArray("000003") << QByteArray("00000303");
        QTest::newRow("00 00 04 stays") << QByteArray("000004") << QByteArray("000004");
        // The inserted 03 starts the count of zeros afresh: five zeros become 00 00 03 00 00 03
        // 00, with an escape after each second zero and not after every one that follows.
        QTest::newRow("a run of zeros") << QByteArray("0000000000ff") << QByteArray("00000300000300ff");
        QTest::newRow("zeros around a byte") << QByteArray("00000100000180") << QByteArray("0000030100000301" "80");
    }

    void emulationPrevention()
    {
        QFETCH(QByteArray, rbsp);
        QFETCH(QByteArray, nal);
        const Bytes raw = bytesFromHex(rbsp);
        // More room than any input needs, as there is at most one inserted byte for every two of
        // input. The length returned then cuts it to size.
        Bytes escaped(raw.size() * 2 + 1);
        escaped.resize(H264::escapeRbsp(raw.data(), raw.size(), escaped.data(), escaped.size()));
        QCOMPARE(hexFromBytes(escaped), nal);

        Bytes back;
        QVERIFY(H264::unescapeRbsp(escaped.data(), escaped.size(), &back));
        QCOMPARE(hexFromBytes(back), rbsp);

        // One byte short of room writes nothing.
        Bytes tooSmall(escaped.size() - 1);
        QCOMPARE(H264::escapeRbsp(raw.data(), raw.size(), tooSmall.data(), tooSmall.size()), size_t(0));
    }

    void unescapeRefuses_data()
    {
        QTest::addColumn<QByteArray>("nal");
        QTest::newRow("start code inside") << QByteArray("6400000100");
        QTest::newRow("00 00 00 inside") << QByteArray("64000000");
        QTest::newRow("00 00 02 inside") << QByteArray("6400000280");
        // The 03 stands before a byte that needs no escape. Read leniently, the unit would not
        // write back as it came, since escapeRbsp leaves 00 00 04 alone.
        QTest::newRow("needless escape") << QByteArray("640000030480");
        QTest::newRow("escape at the end") << QByteArray("64000003");
    }

    void unescapeRefuses()
    {
        QFETCH(QByteArray, nal);
        const Bytes bytes = bytesFromHex(nal);
        Bytes rbsp;
        QVERIFY(!H264::unescapeRbsp(bytes.data(), bytes.size(), &rbsp));
    }

    // SPSs of many encoder settings read and write back bit for bit, and their rewrite is what
    // ffmpeg reads as the same SPS with one reference frame and a one-frame buffer.
    void x264ParameterSets_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("size");
        // True only for rows encoded with ref=1 and no B-frames. The others may refer to more
        // pictures than the rewritten SPS lets a decoder keep, so only their fields are compared.
        QTest::addColumn<bool>("oneReference"); // the pictures need only one reference frame
        const QString qvga = QStringLiteral("320x180");
        QTest::newRow("stream settings") << QStringList { "-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency",
                                                          "-pix_fmt", "yuv420p", "-x264-params", "ref=1:bframes=0" }
                                         << qvga << true;
        QTest::newRow("defaults") << QStringList { "-c:v", "libx264", "-pix_fmt", "yuv420p" } << qvga << false;
        QTest::newRow("baseline") << QStringList { "-c:v", "libx264", "-profile:v", "baseline", "-pix_fmt", "yuv420p" } << qvga
                                  << false;
        QTest::newRow("high 4:4:4") << QStringList { "-c:v", "libx264", "-pix_fmt", "yuv444p", "-x264-params", "ref=1:bframes=0" }
                                    << qvga << true;
        QTest::newRow("high 10") << QStringList { "-c:v", "libx264", "-pix_fmt", "yuv420p10le", "-x264-params", "ref=1:bframes=0" }
                                 << qvga << true;
        QTest::newRow("high 4:2:2") << QStringList { "-c:v", "libx264", "-pix_fmt", "yuv422p" } << qvga << false;
        QTest::newRow("interlaced") << QStringList { "-c:v", "libx264", "-pix_fmt", "yuv420p", "-flags", "+ildct+ilme", "-x264-params",
                                                     "tff=1" }
                                    << qvga << false;
        // The rate and buffer limits are there for nal-hrd, which puts HRD parameters into the
        // VUI: a nested structure the parser must carry through bit for bit.
        QTest::newRow("hrd") << QStringList { "-c:v", "libx264", "-pix_fmt", "yuv420p", "-b:v", "1M", "-maxrate", "1M", "-bufsize",
                                              "2M", "-x264-params", "nal-hrd=cbr:ref=1:bframes=0" }
                             << qvga << true;
        QTest::newRow("colour description and sar") << QStringList { "-c:v", "libx264", "-pix_fmt", "yuv420p", "-x264-params",
                                                                     "sar=7:5:colorprim=bt709:transfer=bt709:colormatrix=bt709:"
                                                                     "fullrange=on:chromaloc=2:ref=1:bframes=0" }
                                                     << qvga << true;
        // Pictures are coded in blocks of 16, so 318 is coded as 320 and 178 as 192, and the SPS
        // crops the rest. This is the one size here that needs cropping at the right edge.
        QTest::newRow("cropped") << QStringList { "-c:v", "libx264", "-pix_fmt", "yuv420p", "-x264-params", "ref=1:bframes=0" }
                                 << QStringLiteral("318x178") << true;
        // Large sizes make longer codes: the width is sent as 3840 / 16 - 1 = 239 in 15 bits,
        // against 19 in 9 bits for 320.
        QTest::newRow("4k") << QStringList { "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-x264-params",
                                             "ref=1:bframes=0" }
                            << QStringLiteral("3840x2160") << true;
    }

    void x264ParameterSets()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, size);
        QFETCH(bool, oneReference);
        // The row's tag names the files, so two rows must not share one: encode would overwrite
        // the first row's stream.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        const QByteArray stream = encode(name, arguments, size);
        QVERIFY(!stream.isEmpty());
        const Bytes received = firstSps(stream);
        QVERIFY(!received.empty());

        // Bit-exact: what was read writes back as the same unit.
        const Bytes unit = withoutTrailingZeros(received);
        H264::Sps sps;
        QVERIFY(H264::parseSps(unit.data(), unit.size(), &sps));
        // The buffer is exactly as large as the unit, so writing must also manage without spare
        // room.
        Bytes same(unit.size());
        QCOMPARE(H264::writeSps(sps, same.data(), same.size()), unit.size());
        QCOMPARE(hexFromBytes(same), hexFromBytes(unit));

        // The rewrite is given the unit with its trailing zeros, just as it was cut from the
        // stream.
        const Bytes rewritten = rewrite(received);
        QVERIFY(!rewritten.empty());
        QVERIFY(rewritten.size() <= received.size() + H264::k_MaxSpsGrowth);
        // The zero bytes that came after the unit still do.
        QCOMPARE(received.size() - unit.size(), rewritten.size() - withoutTrailingZeros(rewritten).size());

        const QString originalPath = m_Dir.filePath(name + QStringLiteral(".h264"));
        const QString rewrittenPath = m_Dir.filePath(name + QStringLiteral("-rewritten.h264"));
        QVERIFY(writeFile(rewrittenPath, replaceSps(stream, rewritten)));
        const std::map<QString, qint64> before = traceSps(originalPath);
        const std::map<QString, qint64> after = traceSps(rewrittenPath);
        QVERIFY(!before.empty());
        // Goes through the fields of the original only: what the rewrite adds is not an error
        // here, but a field that disappeared is.
        for (const auto& [field, value] : before) {
            if (!rewriteMayChange(field)) {
                QVERIFY2(after.count(field) && after.at(field) == value, qPrintable(field));
            }
        }
        QCOMPARE(after.at(QStringLiteral("max_num_ref_frames")), 1);
        QCOMPARE(after.at(QStringLiteral("bitstream_restriction_flag")), 1);
        QCOMPARE(after.at(QStringLiteral("max_dec_frame_buffering")), 1);
        // A decoder cannot hold back more frames for reordering than its buffer has, and that is
        // now one.
        QVERIFY(after.at(QStringLiteral("max_num_reorder_frames")) <= 1);
        if (before.count(QStringLiteral("max_dec_frame_buffering"))) {
            // Fields that were there already keep their values.
            for (const char* kept : { "max_bytes_per_pic_denom", "max_bits_per_mb_denom", "log2_max_mv_length_horizontal",
                                      "log2_max_mv_length_vertical", "motion_vectors_over_pic_boundaries_flag" }) {
                QCOMPARE(after.at(QString::fromLatin1(kept)), before.at(QString::fromLatin1(kept)));
            }
        }

        if (oneReference) {
            // The pictures do not change.
            const QStringList expected = frameMd5s(originalPath);
            // Checked first, so that two failed decodes, both giving an empty list, cannot pass as
            // equal.
            QCOMPARE(expected.size(), 8);
            QCOMPARE(frameMd5s(rewrittenPath), expected);
        }
    }

    // An SPS without a VUI gets one that carries only the bitstream restriction.
    void spsWithoutVui()
    {
        const QByteArray stream = encode(QStringLiteral("novui-source"), { "-c:v", "libx264", "-pix_fmt", "yuv420p", "-x264-params",
                                                                           "ref=1:bframes=0" });
        const Bytes unit = withoutTrailingZeros(firstSps(stream));
        H264::Sps sps;
        QVERIFY(H264::parseSps(unit.data(), unit.size(), &sps));
        // The flag decides whether a VUI is written, and the structure is reset with it so that no
        // old values are left in sps.
        sps.vuiParametersPresentFlag = false;
        sps.vui = H264::VuiParameters();
        Bytes bare(unit.size());
        bare.resize(H264::writeSps(sps, bare.data(), bare.size()));
        QVERIFY(!bare.empty());

        const QString barePath = m_Dir.filePath(QStringLiteral("novui.h264"));
        QVERIFY(writeFile(barePath, replaceSps(stream, bare)));
        // Makes sure that the starting point really has no VUI, as ffmpeg sees it. Otherwise the
        // checks below would only repeat x264ParameterSets.
        QCOMPARE(traceSps(barePath).at(QStringLiteral("vui_parameters_present_flag")), 0);

        const Bytes rewritten = rewrite(bare);
        QVERIFY(!rewritten.empty());
        const QString rewrittenPath = m_Dir.filePath(QStringLiteral("novui-rewritten.h264"));
        QVERIFY(writeFile(rewrittenPath, replaceSps(stream, rewritten)));
        const std::map<QString, qint64> after = traceSps(rewrittenPath);
        // With no old values to keep, the rewrite has to fill in its own. The denominators 2 and 1
        // are those the standard assumes when the fields are absent, so stating them adds no new
        // limit.
        const std::map<QString, qint64> expected {
            { "vui_parameters_present_flag", 1 }, { "aspect_ratio_info_present_flag", 0 }, { "video_signal_type_present_flag", 0 },
            { "timing_info_present_flag", 0 },    { "bitstream_restriction_flag", 1 },     { "max_bytes_per_pic_denom", 2 },
            { "max_bits_per_mb_denom", 1 },       { "log2_max_mv_length_horizontal", 15 }, { "log2_max_mv_length_vertical", 15 },
            { "max_num_reorder_frames", 0 },      { "max_dec_frame_buffering", 1 },        { "max_num_ref_frames", 1 },
        };
        for (const auto& [field, value] : expected) {
            QVERIFY2(after.count(field) && after.at(field) == value, qPrintable(field));
        }
        // The new VUI must not change the pictures, measured against the stream as encode left it.
        QCOMPARE(frameMd5s(rewrittenPath), frameMd5s(m_Dir.filePath(QStringLiteral("novui-source.h264"))));
    }

    // Whatever cannot be read or would not fit is left to the caller, who passes it unchanged.
    void rewriteFallsBack_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<int>("capacity"); // -1: the unit's size plus the growth allowance
        // The SPS of the "stream settings" row above.
        const QByteArray sps = "6742c00dda05067e7c0440000003004000000f23c50aa8";
        QTest::newRow("picture parameter set") << QByteArray("68ce3c80") << -1;
        // Ten of the 23 bytes: the type is still right, so the parser has to notice by itself that
        // the fields run out.
        QTest::newRow("truncated") << sps.left(20) << -1;
        // Only zero bytes may follow a unit's trailing bits, and this one is not zero.
        QTest::newRow("bytes after the trailing bits") << sps + "80" << -1;
        QTest::newRow("start code inside") << QByteArray("6742c00d000001") << -1;
        // The unit itself is good, so the refusal can come only from the buffer of 10 bytes for an
        // SPS of 23.
        QTest::newRow("no room") << sps << 10;
        QTest::newRow("empty") << QByteArray() << -1;
    }

    void rewriteFallsBack()
    {
        QFETCH(QByteArray, unit);
        QFETCH(int, capacity);
        const Bytes bytes = bytesFromHex(unit);
        const size_t room = capacity < 0 ? bytes.size() + H264::k_MaxSpsGrowth : size_t(capacity);
        // Eight bytes more than the rewrite is told about, filled with a pattern: a write past the
        // room changes one of them.
        Bytes out(room + 8, 0xee);
        QCOMPARE(H264::rewriteSpsForOneReferenceFrame(bytes.data(), bytes.size(), out.data(), room), size_t(0));
        // Nothing was written beyond the room it had.
        for (size_t i = room; i < out.size(); i++) {
            QCOMPARE(out[i], uint8_t(0xee));
        }
    }
};

// Needs no display, as the main function creates a QCoreApplication. The include after it brings
// in the meta-object code for a Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(TestH264Sps)
#include "tst_h264sps.moc"
