// The adaptive limit of the audio output queue, driven with a scripted back-end in virtual time:
// the starting limit, growth to twice the back-end's burst, the quarter-second cap, pauses in
// the observations that must not count as bursts, and a limit that never shrinks.
#include "streaming/audio/audioqueuelimit.h"

#include <QtTest>

namespace {

// A back-end that takes everything queued once every burstMs, looked at every stepMs while a
// producer keeps the queue at the limit. Returns the limit after durationMs.
uint32_t runBackend(uint32_t bytesPerSecond, uint32_t initial, const QList<int>& burstsMs, int stepMs, int durationMs)
{
    AudioQueueLimit limit(initial, bytesPerSecond);
    uint64_t queued = 0;
    uint32_t now = 1000;
    int burstIndex = 0;
    uint32_t nextBurst = now + uint32_t(burstsMs.value(0));
    limit.submitted(1920, now);
    queued = 1920;
    for (int t = 0; t < durationMs; t += stepMs) {
        now += uint32_t(stepMs);
        if (now >= nextBurst) {
            queued = 0;
            burstIndex = std::min(burstIndex + 1, int(burstsMs.size()) - 1);
            nextBurst = now + uint32_t(burstsMs.value(burstIndex));
        }
        limit.observe(uint32_t(queued), now);
        // The producer fills up to the limit, one 5 ms stereo frame at a time.
        while (queued + 1920 <= limit.limit()) {
            limit.submitted(1920, now);
            queued += 1920;
        }
    }
    return limit.limit();
}

} // namespace

class TestAudioQueueLimit : public QObject
{
    Q_OBJECT

private slots:
    void initialLimit_data()
    {
        QTest::addColumn<uint>("deviceBytes");
        QTest::addColumn<uint>("frameBytes");
        QTest::addColumn<uint>("expected");
        // Stereo 48 kHz, 5 ms frames: 720 samples granted are 5760 bytes; eleven frames win.
        QTest::newRow("stereo 5 ms, 720 samples") << 5760u << 1920u << 11u * 1920u - 1u;
        // A large device buffer: two of them.
        QTest::newRow("stereo, 4096 samples") << 32768u << 1920u << 65536u;
        // 7.1 with 10 ms frames.
        QTest::newRow("7.1 10 ms, 1440 samples") << 46080u << 15360u << 11u * 15360u - 1u;
    }

    void initialLimit()
    {
        QFETCH(uint, deviceBytes);
        QFETCH(uint, frameBytes);
        QFETCH(uint, expected);
        QCOMPARE(AudioQueueLimit::initialLimit(deviceBytes, frameBytes), uint32_t(expected));
    }

    void adaptsToBursts_data()
    {
        QTest::addColumn<QList<int>>("bursts");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<uint>("expected");
        const uint initial = 11u * 1920u - 1u;
        // 384000 bytes per second (stereo float at 48 kHz).
        QTest::newRow("steady 5 ms drains keep the start") << QList<int> { 5 } << 1 << initial;
        QTest::newRow("40 ms bursts: twice 40 ms of audio") << QList<int> { 40 } << 1 << 30720u;
        QTest::newRow("200 ms bursts: capped at 250 ms of audio") << QList<int> { 200 } << 1 << 96000u;
        QTest::newRow("bursts seen 150 ms apart are not bursts") << QList<int> { 40 } << 150 << initial;
        QTest::newRow("the limit never shrinks") << QList<int> { 60, 5 } << 1 << 46080u;
    }

    void adaptsToBursts()
    {
        QFETCH(QList<int>, bursts);
        QFETCH(int, stepMs);
        QFETCH(uint, expected);
        QCOMPARE(runBackend(384000, 11u * 1920u - 1u, bursts, stepMs, 3000), uint32_t(expected));
    }

    void nothingBeforeTheFirstPacket()
    {
        AudioQueueLimit limit(21119, 384000);
        for (uint32_t now = 0; now < 1000; now += 40) limit.observe(0, now);
        QCOMPARE(limit.limit(), 21119u);
    }
};

QTEST_GUILESS_MAIN(TestAudioQueueLimit)
#include "tst_audioqueuelimit.moc"
