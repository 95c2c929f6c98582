// The microphone test: block levels of each sample format, the displayed level's decay, and
// real ALSA captures through the file plugin on an ALSA configuration of the test's own (no
// sound card needed): a tone gives its RMS, silence lets the meter fall and settle, names with
// "default" open the default device, a restart keeps the new test active; an input ALSA cannot
// open falls back to Qt Multimedia, here on a private pulseaudio whose null sink plays a tone.

#include "childprocess.h"
#include "deadline.h"
#include "streamingtestsupport.h"

#include "sonobus/sonobusmanager.h"

#include <QAudioFormat>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

#include <cmath>

namespace {

constexpr double k_Pi = 3.14159265358979323846;

// Mono 16-bit samples: a sine of the given amplitude (1500 Hz at 48 kHz: 32 samples a cycle, so
// every 256-frame block holds whole cycles), then silence.
QByteArray tone(double amplitude, int toneFrames, int silenceFrames)
{
    QByteArray out;
    for (int i = 0; i < toneFrames; i++) {
        const qint16 s = qint16(std::lround(amplitude * 32767 * std::sin(2 * k_Pi * 1500 * i / 48000.0)));
        out.append(reinterpret_cast<const char*>(&s), 2);
    }
    out.append(QByteArray(silenceFrames * 2, '\0'));
    return out;
}

QByteArray samples16(std::initializer_list<qint16> values)
{
    QByteArray out;
    for (qint16 v : values) {
        out.append(reinterpret_cast<const char*>(&v), 2);
    }
    return out;
}

QAudioFormat format(QAudioFormat::SampleFormat sampleFormat, int channels = 1)
{
    QAudioFormat f;
    f.setSampleRate(48000);
    f.setChannelCount(channels);
    f.setSampleFormat(sampleFormat);
    return f;
}

} // namespace

class TestSonobusMicTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    SdlLogCapture m_Log;
    SonobusManager* m_Manager = nullptr;
    QList<double> m_Levels;

    bool writeFile(const QString& name, const QByteArray& data)
    {
        QFile file(m_Dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    }

    QByteArray pcm(const QString& name, const QString& infile)
    {
        return QStringLiteral("pcm.%1 {\n type file\n slave.pcm { type null }\n file \"/dev/null\"\n infile \"%2\"\n format \"raw\"\n}\n")
            .arg(name, m_Dir.filePath(infile)).toUtf8();
    }

    // Until the capture has gone through its input and the meter settled.
    bool waitForSettledLevel()
    {
        int stable = 0;
        double last = -1;
        return QTest::qWaitFor([&] {
            const double now = m_Manager->testMicLevel();
            stable = now == last ? stable + 1 : 0;
            last = now;
            return !m_Levels.isEmpty() && stable >= 20;
        }, TestDeadline::ms());
    }

    QProcess m_Pulse;

    // A private pulseaudio with one null sink; Qt Multimedia and pacat reach it through its
    // socket.
    bool startPulse()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_RUNTIME_PATH", m_Dir.filePath("pulse"));
        env.insert("HOME", m_Dir.path());
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        m_Pulse.setProcessEnvironment(env);
        m_Pulse.setProcessChannelMode(QProcess::MergedChannels);
        endWithParent(m_Pulse);
        m_Pulse.start("pulseaudio", { "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                                      "--disable-shm", "-L",
                                      "module-native-protocol-unix socket=" + m_Dir.filePath("pulse.socket") + " auth-anonymous=1",
                                      "-L", "module-null-sink sink_name=mictest",
                                      // Qt Multimedia lists no monitor sources: a source of
                                      // its own that hears the sink.
                                      "-L", "module-remap-source source_name=testmic master=mictest.monitor "
                                            "source_properties=device.description=CorvantisTestMic" });
        if (!m_Pulse.waitForStarted(TestDeadline::ms())) {
            return false;
        }
        qputenv("PULSE_SERVER", ("unix:" + m_Dir.filePath("pulse.socket")).toLocal8Bit());
        return QTest::qWaitFor([] { return QProcess::execute("pactl", { "info" }) == 0; }, TestDeadline::ms()) &&
            QProcess::execute("pactl", { "set-default-source", "testmic" }) == 0;
    }

    double maxLevel() const { return m_Levels.isEmpty() ? -1 : *std::max_element(m_Levels.begin(), m_Levels.end()); }

private slots:
    void initTestCase()
    {
        // Half a second of a sine at half scale, then two seconds of silence; the default device
        // gives full-scale negative samples.
        QVERIFY(writeFile("tone.raw", tone(0.5, 24000, 96000)));
        QByteArray full;
        for (int i = 0; i < 24000; i++) {
            full += samples16({ -32768 });
        }
        QVERIFY(writeFile("full.raw", full + QByteArray(96000 * 2, '\0')));
        QVERIFY(writeFile("asoundrc", pcm("tone", "tone.raw") + pcm("!default", "full.raw")));
        // Only this configuration: no system default (a running pulseaudio would take it over).
        qputenv("ALSA_CONFIG_PATH", m_Dir.filePath("asoundrc").toLocal8Bit());
        // Before anything asks Qt Multimedia for its devices.
        QVERIFY2(startPulse(), qPrintable(QString::fromLocal8Bit(m_Pulse.readAll())));
        m_Manager = SonobusManager::get();
        connect(m_Manager, &SonobusManager::testMicLevelChanged, this, [this] { m_Levels << m_Manager->testMicLevel(); });
    }

    void init()
    {
        m_Log.clear();
        m_Levels.clear();
    }

    void cleanupTestCase()
    {
        m_Pulse.terminate();
        if (!m_Pulse.waitForFinished(5000)) {
            m_Pulse.kill();
            m_Pulse.waitForFinished(TestDeadline::ms());
        }
    }

    void cleanup()
    {
        m_Manager->stopTestMic();
        QCOMPARE(m_Manager->testMicLevel(), 0.0);
        QVERIFY(!m_Manager->testMicActive());
    }

    void blockLevels_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QAudioFormat>("format");
        QTest::addColumn<double>("level");
        QTest::newRow("16-bit -32768 is exactly 1") << samples16({ -32768, -32768 }) << format(QAudioFormat::Int16) << 1.0;
        QTest::newRow("16-bit half scale") << samples16({ 16384, -16384 }) << format(QAudioFormat::Int16) << 0.5;
        QTest::newRow("16-bit stereo, both channels") << samples16({ 16384, 0 }) << format(QAudioFormat::Int16, 2)
                                                      << std::sqrt(0.125);
        QTest::newRow("unsigned 8-bit") << QByteArray("\x00\x80", 2) << format(QAudioFormat::UInt8) << std::sqrt(0.5);
        const qint32 half32 = 1073741824;
        QTest::newRow("signed 32-bit") << QByteArray(reinterpret_cast<const char*>(&half32), 4) << format(QAudioFormat::Int32) << 0.5;
        const float big[] = { 2.0f, -2.0f };
        QTest::newRow("float above 1 is limited") << QByteArray(reinterpret_cast<const char*>(big), 8) << format(QAudioFormat::Float) << 1.0;
        QTest::newRow("empty") << QByteArray() << format(QAudioFormat::Int16) << 0.0;
        QTest::newRow("no channels") << samples16({ 16384 }) << format(QAudioFormat::Int16, 0) << 0.0;
        QTest::newRow("unknown format") << samples16({ 16384 }) << format(QAudioFormat::Unknown) << 0.0;
    }
    void blockLevels()
    {
        QFETCH(QByteArray, data);
        QFETCH(QAudioFormat, format);
        QFETCH(double, level);
        QVERIFY(qAbs(SonobusManager::computeTestMicLevel(data, format) - level) < 1e-9);
        if (format.sampleFormat() == QAudioFormat::Int16 && format.channelCount() > 0) {
            QVERIFY(qAbs(SonobusManager::computeTestMicRmsS16(reinterpret_cast<const qint16*>(data.constData()), data.size() / 2) -
                         level) < 1e-9);
        }
    }

    void decay()
    {
        QCOMPARE(SonobusManager::smoothedLevel(0.5, 0.1), 0.4);
        QCOMPARE(SonobusManager::smoothedLevel(0.1, 0.7), 0.7);
        QCOMPARE(SonobusManager::smoothedLevel(0.0, 0.0), 0.0);
    }

    void toneThroughAlsa()
    {
        QVERIFY(m_Manager->startTestMic("tone"));
        QVERIFY(m_Manager->testMicActive());
        QVERIFY(waitForSettledLevel());
        // The sine's RMS: amplitude over the square root of 2.
        const double expected = 0.5 * 32767 / 32768 / std::sqrt(2.0);
        QVERIFY2(qAbs(maxLevel() - expected) < 1e-3, qPrintable(QString::number(maxLevel())));
        // Silence: falls by 0.8 a block and stops once a step would move it by 0.001 or less.
        const double settled = m_Manager->testMicLevel();
        QVERIFY2(settled > 0 && settled <= 0.005, qPrintable(QString::number(settled)));
        for (int i = 1; i < m_Levels.size(); i++) {
            QVERIFY(m_Levels[i] >= m_Levels[i - 1] * 0.8 - 1e-12);
        }
        QVERIFY(m_Manager->testMicActive());
    }

    void defaultNamesOpenTheDefaultDevice_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("default") << "default";
        QTest::newRow("Default in a longer name") << "  My DeFault Microphone ";
    }
    void defaultNamesOpenTheDefaultDevice()
    {
        QFETCH(QString, input);
        QVERIFY(m_Manager->startTestMic(input));
        QVERIFY(waitForSettledLevel());
        QCOMPARE(maxLevel(), 1.0);
    }

    // The first capture's late results (its final reset among them) never reach the second.
    void restartStaysActive()
    {
        QVERIFY(m_Manager->startTestMic("tone"));
        QVERIFY(m_Manager->startTestMic("default"));
        QVERIFY(waitForSettledLevel());
        QVERIFY(m_Manager->testMicActive());
        QCOMPARE(maxLevel(), 1.0);
        m_Manager->stopTestMic();
        QVERIFY(m_Manager->startTestMic("tone"));
        QTest::qWait(500);
        QVERIFY(m_Manager->testMicActive());
    }

    // An input ALSA does not know, named as Qt Multimedia describes it (any case, spaces around):
    // the source that hears the null sink, while pacat plays the tone into the sink.
    void qtMultimediaFallBack()
    {
        const QString monitor = QStringLiteral("  CORVANTISTESTMIC ");
        QVERIFY(m_Manager->startTestMic(monitor));
        QVERIFY(m_Manager->testMicActive());
        QVERIFY(m_Log.countStartingWith("Sonobus: ALSA open failed for " + monitor.trimmed()) > 0);
        QProcess pacat;
        pacat.start("pacat", { "--playback", "--raw", "--format=s16le", "--rate=48000", "--channels=1", "--device=mictest",
                               m_Dir.filePath("tone.raw") });
        QVERIFY(pacat.waitForStarted(TestDeadline::ms()));
        const double expected = 0.5 * 32767 / 32768 / std::sqrt(2.0);
        QVERIFY2(QTest::qWaitFor([&] { return maxLevel() > expected - 0.02; }, TestDeadline::ms()), qPrintable(QString::number(maxLevel())));
        // Pulse hands the capture reads of any length on a busy machine: a short one at the tone's
        // crests reads above its RMS, but no read of the tone goes past its amplitude.
        QVERIFY2(maxLevel() < 0.5 + 0.02, qPrintable(QString::number(maxLevel())));
        QVERIFY(pacat.waitForFinished(TestDeadline::ms()));
        QVERIFY(m_Manager->testMicActive());
    }

    void unknownDeviceFallsBack()
    {
        const bool qtDefault = !QMediaDevices::defaultAudioInput().isNull();
        QVERIFY(qtDefault);
        const bool started = m_Manager->startTestMic("nosuchdevice");
        QCOMPARE(started, qtDefault);
        QCOMPARE(m_Manager->testMicActive(), started);
        QVERIFY2(m_Log.countStartingWith("Sonobus: ALSA open failed for nosuchdevice :") > 0, qPrintable(m_Log.lines().join('\n')));
        QVERIFY(m_Log.lines().contains("Sonobus: test mic device not found; using system default: nosuchdevice"));
    }
};

QTEST_MAIN(TestSonobusMicTest)
#include "tst_sonobusmictest.moc"
