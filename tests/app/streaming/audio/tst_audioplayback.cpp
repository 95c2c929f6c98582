// Audio playback through the protocol core's audio callbacks against the stream test host:
// SDL's disk driver output equals a reference libopus decode of the very packets the host sent,
// renderer choice and probes, muting, the buffer clamp, and the loss of the output device in the
// middle of a stream (a private pulseaudio whose null sink is unloaded and loaded again).
#include "childprocess.h"
#include "deadline.h"
#include "streaming/audio/audioplayback.h"
#include "streaming/audio/sdlaudiorenderer.h"
#include "streamingtestsupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <opus/opus_multistream.h>

#include <cstring>
#include <csignal>
#include <vector>

using namespace streamtest;

namespace {

// What the core handed to the callbacks, in order (empty = a lost packet to conceal).
std::mutex s_PacketLock;
std::vector<QByteArray> s_Packets;
std::atomic<int> s_PacketCount { 0 };
AudioRendererDecodeAndPlaySample s_Forward = nullptr;
AudioRendererInit s_ForwardInit = nullptr;
OPUS_MULTISTREAM_CONFIGURATION s_Opus {};

int recordingInit(int audioConfiguration, const POPUS_MULTISTREAM_CONFIGURATION opus, void* context, int flags)
{
    s_Opus = *opus;
    return s_ForwardInit(audioConfiguration, opus, context, flags);
}

void recordingDecodeAndPlay(char* data, int length)
{
    {
        std::lock_guard<std::mutex> g(s_PacketLock);
        s_Packets.push_back(data != nullptr ? QByteArray(data, length) : QByteArray());
    }
    s_Forward(data, length);
    s_PacketCount++;
}

// The playback's callback table with every packet also recorded for the test.
AUDIO_RENDERER_CALLBACKS recordingCallbacks(int audioConfiguration)
{
    AUDIO_RENDERER_CALLBACKS callbacks = AudioPlayback::callbacks(audioConfiguration);
    s_Forward = callbacks.decodeAndPlaySample;
    s_ForwardInit = callbacks.init;
    callbacks.decodeAndPlaySample = recordingDecodeAndPlay;
    callbacks.init = recordingInit;
    {
        std::lock_guard<std::mutex> g(s_PacketLock);
        s_Packets.clear();
    }
    s_PacketCount = 0;
    return callbacks;
}

// Waits for the core to have delivered `count` packets (loss markers included); says what it saw
// when it did not.
bool waitForPackets(int count, int timeoutMs = TestDeadline::ms())
{
    QDeadlineTimer deadline(timeoutMs);
    while (s_PacketCount < count && !deadline.hasExpired()) QTest::qWait(20);
    if (s_PacketCount >= count) return true;
    qWarning("%d of %d packets delivered; core log:\n%s", s_PacketCount.load(), count, capture().logText().c_str());
    return false;
}

// Waits until the core has delivered nothing more for a second: the host sent what it had.
// On a loaded machine the core may drop packets that wait too long, so no count is promised.
void waitForQuiet()
{
    QDeadlineTimer deadline(60000);
    int last = -1;
    while (!deadline.hasExpired() && last != s_PacketCount) {
        last = s_PacketCount;
        QTest::qWait(1000);
    }
}

bool startStream(HostProcess& host, AudioPlayback& playback, int packets, int bitrate = 5000)
{
    if (!host.start("sunshine", { "--audio-packets", std::to_string(packets) })) return false;
    capture().reset();
    capture().keepUnits = 0;
    ClientOptions options = lightVideoOptions(bitrate);
    CONNECTION_LISTENER_CALLBACKS cl = listenerCallbacks();
    AUDIO_RENDERER_CALLBACKS ar = recordingCallbacks(options.audioConfiguration);
    // The playback object is the audio context of the connection.
    return startClient(host, options, &cl, nullptr, &ar, &playback) == 0;
}

using Frame = std::pair<float, float>;

// Decodes the packets as the host's layout (stereo, one coupled stream) with a fresh decoder.
std::vector<std::vector<Frame>> referenceDecode(const std::vector<QByteArray>& packets, int samplesPerFrame)
{
    const unsigned char mapping[2] = { 0, 1 };
    int err = 0;
    OpusMSDecoder* dec = opus_multistream_decoder_create(48000, 2, 1, 1, mapping, &err);
    std::vector<std::vector<Frame>> blocks;
    std::vector<float> pcm(size_t(samplesPerFrame) * 2);
    for (const QByteArray& p : packets) {
        const int n = opus_multistream_decode_float(dec, p.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(p.constData()),
                                                    int(p.size()), pcm.data(), samplesPerFrame, 0);
        std::vector<Frame> block;
        for (int i = 0; i < n; i++) block.emplace_back(pcm[size_t(2 * i)], pcm[size_t(2 * i + 1)]);
        blocks.push_back(std::move(block));
    }
    opus_multistream_decoder_destroy(dec);
    return blocks;
}

std::vector<Frame> readFrames(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    std::vector<Frame> frames(size_t(bytes.size()) / (2 * sizeof(float)));
    memcpy(frames.data(), bytes.constData(), frames.size() * sizeof(Frame));
    return frames;
}

// Walks the device output against the reference blocks: silence may stand only between whole
// blocks (the queue ran dry), and a block may be missing as a whole (the 30 ms rule dropped it);
// everything else must be the reference, sample for sample.
struct Comparison
{
    int matchedBlocks = 0;
    int skippedBlocks = 0;
    QString mismatch;
};

Comparison compare(const std::vector<Frame>& out, const std::vector<std::vector<Frame>>& blocks)
{
    Comparison c;
    const Frame silence { 0.0f, 0.0f };
    size_t block = 0, offset = 0;
    for (size_t i = 0; i < out.size(); i++) {
        if (block >= blocks.size()) {
            if (out[i] != silence) c.mismatch = QStringLiteral("output goes on after the last packet at frame %1").arg(i);
            if (!c.mismatch.isEmpty()) return c;
            continue;
        }
        if (offset == 0) {
            if (out[i] == silence && blocks[block][0] != silence) continue;
            size_t b = block;
            while (b < blocks.size() && !blocks[b].empty() && blocks[b][0] != out[i]) b++;
            if (b == blocks.size()) {
                c.mismatch = QStringLiteral("frame %1 starts no packet at or after packet %2").arg(i).arg(block);
                return c;
            }
            c.skippedBlocks += int(b - block);
            block = b;
        }
        if (out[i] != blocks[block][offset]) {
            c.mismatch = QStringLiteral("frame %1 differs inside packet %2 at %3").arg(i).arg(block).arg(offset);
            return c;
        }
        if (++offset == blocks[block].size()) {
            c.matchedBlocks++;
            block++;
            offset = 0;
        }
    }
    return c;
}

// A private pulseaudio with one null sink. Clients reach it through a socket that the test
// can take away and give back (the server then drops their connections, as when the output
// goes away); pactl talks to it through a second socket of its own.
class PulseServer
{
public:
    ~PulseServer() { stop(); }

    bool start()
    {
        if (!m_Dir.isValid()) return false;
        m_ClientSocket = m_Dir.filePath("client");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_RUNTIME_PATH", m_Dir.path());
        env.insert("HOME", m_Dir.path());
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        m_Process.setProcessEnvironment(env);
        m_Process.setProcessChannelMode(QProcess::MergedChannels);
        endWithParent(m_Process);
        m_Process.start("pulseaudio", { "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                        "--use-pid-file=no", "--disable-shm", "-L",
                                        "module-native-protocol-unix socket=" + m_Dir.filePath("control") + " auth-anonymous=1",
                                        "-L", "module-null-sink sink_name=corvantis_test" });
        if (!m_Process.waitForStarted(TestDeadline::ms())) return false;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && !pactl({ "info" })) QTest::qWait(100);
        return openClientSocket();
    }

    void stop()
    {
        if (m_Process.state() != QProcess::NotRunning) {
            m_Process.terminate();
            if (!m_Process.waitForFinished(5000)) m_Process.kill();
            m_Process.waitForFinished(TestDeadline::ms());
        }
    }

    QString clientAddress() const { return "unix:" + m_ClientSocket; }

    bool openClientSocket()
    {
        QString out;
        if (!pactl({ "load-module", "module-native-protocol-unix", "socket=" + m_ClientSocket, "auth-anonymous=1" }, &out)) {
            return false;
        }
        m_ClientModule = out.trimmed();
        return !m_ClientModule.isEmpty();
    }

    bool closeClientSocket() { return pactl({ "unload-module", m_ClientModule }); }

private:
    bool pactl(const QStringList& args, QString* out = nullptr) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", "unix:" + m_Dir.filePath("control"));
        p.setProcessEnvironment(env);
        p.start("pactl", args);
        if (!p.waitForFinished(TestDeadline::ms()) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
        if (out != nullptr) *out = QString::fromLocal8Bit(p.readAllStandardOutput());
        return true;
    }

    QTemporaryDir m_Dir;
    QString m_ClientSocket;
    QString m_ClientModule;
    QProcess m_Process;
};

} // namespace

class TestAudioPlayback : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;

    void useDiskDriver(const QString& file)
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", file.toUtf8());
        qunsetenv("QV_AUDIO");
    }

private slots:
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

    void diskOutputEqualsReferenceDecode_data()
    {
        QTest::addColumn<int>("bitrate");
        QTest::addColumn<int>("samplesPerFrame");
        QTest::addColumn<int>("deviceSamples");
        QTest::newRow("5 ms packets") << 5000 << 240 << 720;
        QTest::newRow("10 ms packets") << 1000 << 480 << 1440;
    }

    void diskOutputEqualsReferenceDecode()
    {
        QFETCH(int, bitrate);
        QFETCH(int, samplesPerFrame);
        QFETCH(int, deviceSamples);
        const QString file = m_Dir.filePath("out.raw");
        useDiskDriver(file);
        SdlLogCapture log;
        AudioPlayback playback;
        HostProcess host;
        QVERIFY(startStream(host, playback, 3000 / (samplesPerFrame / 48), bitrate)); // 3 s of audio
        // The first 500 ms are skipped by the core.
        QVERIFY(waitForPackets(50));
        waitForQuiet();
        SkStopConnection();
        host.stop();
        QVERIFY(!playback.hasRenderer());
        QCOMPARE(s_Opus.samplesPerFrame, samplesPerFrame);

        // The capability probe of the callback table opened a renderer of 5 ms packets before.
        const int frameBytes = samplesPerFrame * 2 * 4;
        QCOMPARE(log.count("Audio stream has 2 channels"), 1);
        QCOMPARE(log.count("SDL audio driver: disk"), 2);
        QCOMPARE(log.lines().filter("Desired audio buffer: ").last(),
                 QStringLiteral("Desired audio buffer: %1 samples (%2 bytes)").arg(deviceSamples).arg(deviceSamples * 8));
        QCOMPARE(log.lines().filter("Audio queue limit: ").last(), QStringLiteral("Audio queue limit: %1 bytes").arg(11 * frameBytes - 1));

        std::vector<QByteArray> packets;
        {
            std::lock_guard<std::mutex> g(s_PacketLock);
            packets = s_Packets;
        }
        const std::vector<std::vector<Frame>> reference = referenceDecode(packets, samplesPerFrame);
        const std::vector<Frame> out = readFrames(file);
        const Comparison c = compare(out, reference);
        QVERIFY2(c.mismatch.isEmpty(), qPrintable(c.mismatch));
        qInfo("%d of %zu packets played, %d dropped by the 30 ms rule", c.matchedBlocks, packets.size(), c.skippedBlocks);
        // Packets the 30 ms rule dropped are gone as a whole; on a quiet machine there are few,
        // on a loaded one many, but what plays is the reference.
        QVERIFY2(c.matchedBlocks >= 50,
                 qPrintable(QStringLiteral("%1 of %2 packets played, %3 dropped").arg(c.matchedBlocks).arg(packets.size()).arg(c.skippedBlocks)));
    }

    void mutedStreamDecodesNothing()
    {
        const QString file = m_Dir.filePath("muted.raw");
        useDiskDriver(file);
        AudioPlayback playback;
        playback.setMuted(true);
        HostProcess host;
        QVERIFY(startStream(host, playback, 300));
        QVERIFY(waitForPackets(150));
        QVERIFY(playback.hasRenderer());
        SkStopConnection();
        host.stop();
        const std::vector<Frame> out = readFrames(file);
        for (const Frame& f : out) QCOMPARE(f, Frame(0.0f, 0.0f));
    }

    void rendererChoiceAndProbes_data()
    {
        QTest::addColumn<QByteArray>("backend");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("error");
        QTest::newRow("unset") << QByteArray() << true << QString();
        QTest::newRow("sdl") << QByteArray("sdl") << true << QString();
        QTest::newRow("SDL in capitals") << QByteArray("SDL") << true << QString();
        QTest::newRow("another word") << QByteArray("PipeWire") << false << QStringLiteral("Unknown audio backend: PipeWire");
    }

    void rendererChoiceAndProbes()
    {
        QFETCH(QByteArray, backend);
        QFETCH(bool, opens);
        QFETCH(QString, error);
        useDiskDriver(m_Dir.filePath("probe.raw"));
        if (!backend.isNull()) qputenv("QV_AUDIO", backend);
        SdlLogCapture log;
        QCOMPARE(AudioPlayback::testAudio(AUDIO_CONFIG_STEREO), opens);
        QCOMPARE(AudioPlayback::getAudioRendererCapabilities(AUDIO_CONFIG_SURROUND_51),
                 opens ? CAPABILITY_AUDIO_ANY_PACKET_DURATION : 0);
        if (!error.isEmpty()) QCOMPARE(log.count(error), 2);
        qunsetenv("QV_AUDIO");
    }

    void bufferIsClampedToItsCapacity()
    {
        useDiskDriver(m_Dir.filePath("clamp.raw"));
        OPUS_MULTISTREAM_CONFIGURATION config {};
        config.sampleRate = 48000;
        config.channelCount = 2;
        config.samplesPerFrame = 240;
        SdlAudioRenderer renderer;
        QVERIFY(renderer.prepareForPlayback(&config));
        struct { int asked, granted; } cases[] = { { 1920, 1920 }, { 960, 960 }, { 1920 * 4, 1920 }, { -5, 0 } };
        for (const auto& c : cases) {
            int size = c.asked;
            QVERIFY(renderer.getAudioBuffer(&size) != nullptr);
            QCOMPARE(size, c.granted);
        }
    }

    // Losing the output: one warning, silence, a retry on the next multiple of 200 packets that
    // fails while the sound server cannot be reached, then a drop window once it can.
    void deviceLossAndReinitialisation()
    {
        PulseServer pulse;
        QVERIFY2(pulse.start(), "pulseaudio did not start");
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
        qputenv("PULSE_SERVER", pulse.clientAddress().toUtf8());
        qunsetenv("QV_AUDIO");

        SdlLogCapture log;
        std::mutex marksLock;
        QMap<QString, int> marks; // first packet count at which a line appeared
        log.onLine = [&](const QString& line) {
            std::lock_guard<std::mutex> g(marksLock);
            const QString key = line.section(' ', 0, 2);
            if (!marks.contains(key)) marks.insert(key, s_PacketCount.load());
        };
        AudioPlayback playback;
        HostProcess host;
        QVERIFY(startStream(host, playback, 4000));
        QVERIFY(waitForPackets(100));
        QVERIFY(playback.hasRenderer());

        QVERIFY(pulse.closeClientSocket());
        QTRY_COMPARE_WITH_TIMEOUT(log.count("Reinitializing audio renderer after failure"), 1, TestDeadline::ms());
        QTRY_VERIFY_WITH_TIMEOUT(log.countStartingWith("Failed to open audio device: ") >= 1, TestDeadline::ms());
        QVERIFY(!playback.hasRenderer());
        QVERIFY(pulse.openClientSocket());
        QTRY_COMPARE_WITH_TIMEOUT(log.countStartingWith("Audio reinitialization took "), 1, TestDeadline::ms());
        QTRY_COMPARE_WITH_TIMEOUT(log.count("Audio drop window has ended"), 1, TestDeadline::ms());
        QVERIFY(playback.hasRenderer());
        const int packetsAfter = s_PacketCount;
        QVERIFY(waitForPackets(packetsAfter + 100));
        SkStopConnection();
        host.stop();
        pulse.stop();
        qunsetenv("PULSE_SERVER");

        for (const QString& line : log.lines().filter(QRegularExpression("^(Reinit|Failed|SDL_Init|Audio (re|drop))"))) {
            qInfo("%s", qPrintable(line));
        }
        QCOMPARE(log.count("Reinitializing audio renderer after failure"), 1);
        QVERIFY(log.lines().filter(QRegularExpression("^Audio reinitialization took \\d+ ms - starting drop window$")).size() == 1);
        std::lock_guard<std::mutex> g(marksLock);
        // Retries only on multiples of 200 counted packets (the mark is taken just before the
        // counter of the packet that logged it moves on).
        const int failedRetry = marks.value("Failed to open");
        QCOMPARE((failedRetry + 1) % 200, 0);
    }
};

QTEST_GUILESS_MAIN(TestAudioPlayback)
#include "tst_audioplayback.moc"
