// The session's small rules as tables: termination and connection-quality texts, the stream
// window's size on a small display, the display mode it asks for, and how the protocol core's
// controller callbacks travel to the loop as SDL user events.

#include "streaming/input/input.h"
#include "streaming/session.h"

#include <QtTest>

#include <SDL.h>

#include <limits>

// Calls Session's static functions directly, with no stream and no window. The table tests take
// their rows from the _data function of the same name; the callback tests call the functions in
// the connection table and read back what these put in SDL's event queue. That queue is the state
// the tests share, so init() empties it before each test and row. SDL_Rect is declared as a
// metatype because the window size rows carry one through QFETCH.
Q_DECLARE_METATYPE(SDL_Rect)

namespace {

// The format has a default, so a row names one only where two modes of equal size and rate must be
// told apart. SDL_zero also clears the fields that are not set here.
SDL_DisplayMode mode(int w, int h, int refresh, Uint32 format = SDL_PIXELFORMAT_RGB888)
{
    SDL_DisplayMode m;
    SDL_zero(m);
    m.format = format;
    m.w = w;
    m.h = h;
    m.refresh_rate = refresh;
    return m;
}

// One call of chooseDisplayMode with its expected answer. The order of `modes` is part of the
// case, since some rows decide between equal candidates by position.
struct ModeCase
{
    const char* name;
    SDL_DisplayMode desktop;
    QList<SDL_DisplayMode> modes;
    int videoWidth, videoHeight, fps;
    SDL_DisplayMode expected;
};

// The list is a function-local static, so the row numbers made in displayMode_data() and the
// references taken in displayMode() refer to the same entries for the whole run.
const QList<ModeCase>& modeCases()
{
    // In the first row 144 Hz is the highest rate, but 144 mod 60 leaves 24, so 120 Hz wins. At 50
    // fps the 60 Hz desktop-size mode drops out, as 60 mod 50 leaves 10, and a larger mode at 100
    // Hz is taken. A mode smaller than the video is no substitute: 1280x720 at 50 Hz loses to the
    // desktop mode in the "nothing fits" row.
    static const QList<ModeCase> cases = {
        { "desktop size at the highest multiple of the frame rate", mode(1920, 1080, 60),
          { mode(1920, 1080, 60), mode(1920, 1080, 120), mode(1280, 720, 60), mode(1920, 1080, 144) }, 1920, 1080, 60,
          mode(1920, 1080, 120) },
        { "the first of equal desktop-size modes", mode(1920, 1080, 60),
          { mode(1920, 1080, 60, SDL_PIXELFORMAT_RGB888), mode(1920, 1080, 60, SDL_PIXELFORMAT_RGB565) }, 1920, 1080, 60,
          mode(1920, 1080, 60, SDL_PIXELFORMAT_RGB888) },
        { "50 fps without a desktop-size mode at a multiple of 50 Hz", mode(1920, 1080, 60),
          { mode(1920, 1080, 60), mode(2560, 1440, 100), mode(1920, 1200, 50), mode(1280, 720, 50) }, 1920, 1080, 50,
          mode(2560, 1440, 100) },
        { "among equal video-size candidates the later one wins", mode(1920, 1080, 60),
          { mode(2560, 1440, 100), mode(1920, 1200, 100), mode(3840, 2160, 100) }, 1920, 1080, 50, mode(3840, 2160, 100) },
        { "a closer aspect ratio at the same rate replaces the first candidate", mode(1920, 1080, 60),
          { mode(1920, 1200, 50), mode(2560, 1440, 50) }, 1920, 1080, 50, mode(2560, 1440, 50) },
        { "nothing fits: the desktop mode", mode(1920, 1080, 60), { mode(1920, 1080, 60), mode(1280, 720, 50) }, 1920, 1080, 50,
          mode(1920, 1080, 60) },
        { "an unknown refresh rate counts as a multiple", mode(1920, 1080, 0), { mode(1920, 1080, 0) }, 1920, 1080, 60,
          mode(1920, 1080, 0) },
    };
    return cases;
}

// The format has to be compared too: the two candidates of the "first of equal" row differ in
// nothing else.
bool sameMode(const SDL_DisplayMode& a, const SDL_DisplayMode& b)
{
    return a.w == b.w && a.h == b.h && a.refresh_rate == b.refresh_rate && a.format == b.format;
}

// The next SDL user event in the queue.
bool takeUserEvent(SDL_UserEvent* out)
{
    // SDL_PeepEvents does not gather events itself, hence the pump before it. The range from
    // SDL_USEREVENT to SDL_USEREVENT takes out that one type and leaves other events in the queue.
    // An empty queue gives 0 and an error a negative count, and both end as false.
    SDL_PumpEvents();
    SDL_Event event;
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT) != 1) {
        return false;
    }
    *out = event.user;
    return true;
}

} // namespace

class TestSessionRules : public QObject
{
    Q_OBJECT

private slots:
    // The event subsystem is enough for the callback tests, so no video driver or display is
    // needed.
    void initTestCase() { QCOMPARE(SDL_Init(SDL_INIT_EVENTS), 0); }
    void cleanupTestCase() { SDL_Quit(); }
    void init() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    void terminationMessages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // The port text must stay equal to the literal that terminationMessages() passes in. Of
        // the rows below, the one for -100 expects it in the message; the others fail if the ports
        // turn up there.
        const QString ports = QStringLiteral("UDP 47998, UDP 48000");
        QTest::newRow("graceful") << 0 << QString();
        QTest::newRow("no video") << -100
                                  << QStringLiteral("No video received from host.\n\nCheck your firewall and port forwarding rules for port(s): %1").arg(ports);
        QTest::newRow("no successful frame") << -101
                                             << QStringLiteral("Your network connection isn't performing well. Reduce your video bitrate setting or try a faster connection.");
        const QString hostStart = QStringLiteral("Something went wrong on your host PC when starting the stream.\n\nMake sure you don't have any DRM-protected content open on your host PC. You can also try restarting your host PC.");
        QTest::newRow("host ended early") << -102 << hostStart;
        QTest::newRow("host start failure") << -103 << hostStart;
        QTest::newRow("encoder failure") << -104
                                         << QStringLiteral("The host PC reported a fatal video encoding error.\n\nTry disabling HDR mode, changing the streaming resolution, or changing your host PC's display resolution.");
        // The next rows fix where decimal turns into hex: 1000 and -1000 still print in decimal,
        // while 1001, one step further, prints as 000003e9, padded to eight digits.
        QTest::newRow("small negative code in decimal") << -1 << QStringLiteral("Connection terminated\n\nError code: -1");
        QTest::newRow("1000 in decimal") << 1000 << QStringLiteral("Connection terminated\n\nError code: 1000");
        QTest::newRow("-1000 in decimal") << -1000 << QStringLiteral("Connection terminated\n\nError code: -1000");
        QTest::newRow("1001 in 8 hex digits") << 1001 << QStringLiteral("Connection terminated\n\nError code: 000003e9");
        QTest::newRow("negative status word as its unsigned bits") << int(0x80030023u)
                                                                   << QStringLiteral("Connection terminated\n\nError code: 80030023");
        // The 32 bits are printed without a sign: 4294967296 - 1001 = 4294966295, which is
        // fffffc17.
        QTest::newRow("-1001 as its unsigned bits") << -1001 << QStringLiteral("Connection terminated\n\nError code: fffffc17");
        // This value has no positive counterpart in an int, so a range check that simply negates
        // the code would overflow here.
        QTest::newRow("the most negative code as its unsigned bits")
            << std::numeric_limits<int>::min() << QStringLiteral("Connection terminated\n\nError code: 80000000");
        QTest::newRow("the largest code in hex") << std::numeric_limits<int>::max() << QStringLiteral("Connection terminated\n\nError code: 7fffffff");
    }

    void terminationMessages()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(Session::terminationMessage(code, QStringLiteral("UDP 47998, UDP 48000")), message);
    }

    void poorConnectionText()
    {
        QCOMPARE(Session::poorConnectionText(20000), QStringLiteral("Slow connection to PC\nReduce your bitrate"));
        // 5001 and 5000 sit on both sides of the limit: the advice to lower the bitrate appears
        // only above 5000.
        QCOMPARE(Session::poorConnectionText(5001), QStringLiteral("Slow connection to PC\nReduce your bitrate"));
        QCOMPARE(Session::poorConnectionText(5000), QStringLiteral("Poor connection to PC"));
    }

    void windowSize_data()
    {
        QTest::addColumn<SDL_Rect>("usable");
        QTest::addColumn<QSize>("stream");
        QTest::addColumn<QSize>("window");
        QTest::newRow("room for the stream") << SDL_Rect { 0, 0, 2560, 1400 } << QSize(1920, 1080) << QSize(1920, 1080);
        // A stream that fills the usable area exactly still counts as fitting and is not scaled
        // down to 80%.
        QTest::newRow("exactly the stream") << SDL_Rect { 0, 0, 1280, 720 } << QSize(1280, 720) << QSize(1280, 720);
        // 80% of 1920x1040 is 1536x832; 16:9 inside that is limited by the height.
        QTest::newRow("a panel below the desktop") << SDL_Rect { 0, 0, 1920, 1040 } << QSize(1920, 1080) << QSize(1480, 832);
        // 80% of 1366x728 is 1092x582 in whole pixels. The height limits again: 582 * 16 / 9 is
        // 1034.7, and the expected width is rounded up to 1035, just as 1479.1 becomes 1480 in the
        // row above.
        QTest::newRow("4K on a small laptop") << SDL_Rect { 0, 0, 1366, 728 } << QSize(3840, 2160) << QSize(1035, 582);
        // One short dimension is enough to shrink the window. Here the width limits: 80% of 1000
        // is 800, and 800 * 9 / 16 gives 450.
        QTest::newRow("narrower only") << SDL_Rect { 0, 0, 1000, 2000 } << QSize(1920, 1080) << QSize(800, 450);
    }

    void windowSize()
    {
        QFETCH(SDL_Rect, usable);
        QFETCH(QSize, stream);
        QFETCH(QSize, window);
        QCOMPARE(Session::windowSizeFor(usable, stream.width(), stream.height()), window);
    }

    void displayMode_data()
    {
        // The rows carry an index instead of the case itself, so ModeCase needs no metatype
        // declaration.
        QTest::addColumn<int>("row");
        for (int i = 0; i < modeCases().size(); i++) {
            QTest::newRow(modeCases()[i].name) << i;
        }
    }

    void displayMode()
    {
        QFETCH(int, row);
        const ModeCase& c = modeCases()[row];
        const SDL_DisplayMode chosen = Session::chooseDisplayMode(c.desktop, c.modes, c.videoWidth, c.videoHeight, c.fps);
        // The failure text shows size and rate but not the format, so if it looks like the
        // expected mode, the format is what differs.
        QVERIFY2(sameMode(chosen, c.expected),
                 qPrintable(QStringLiteral("%1x%2x%3").arg(chosen.w).arg(chosen.h).arg(chosen.refresh_rate)));
    }

    // The slots the session leaves to the core: stage completion, and the start, which the
    // session reports itself once SkStartConnection returned.
    void callbackTable()
    {
        // The pointers are only tested for presence here; the two tests below call five of them
        // and check the effect.
        const CONNECTION_LISTENER_CALLBACKS table = Session::connectionCallbacks();
        QVERIFY(table.stageStarting && table.stageFailed && table.connectionTerminated && table.logMessage);
        QVERIFY(table.rumble && table.connectionStatusUpdate && table.setHdrMode && table.rumbleTriggers);
        QVERIFY(table.setMotionEventState && table.setControllerLED && table.setAdaptiveTriggers);
        QVERIFY(table.stageComplete == nullptr);
        QVERIFY(table.connectionStarted == nullptr);
    }

    void controllerFeedbackBecomesUserEvents()
    {
        // The callbacks are called straight from the test, without a connection. Their order must
        // match the `expected` array, because the events are taken out in the order they were
        // queued.
        const CONNECTION_LISTENER_CALLBACKS table = Session::connectionCallbacks();
        table.rumble(3, 0x1234, 0xABCD);
        table.rumbleTriggers(15, 0xFFFF, 0x0001);
        table.setMotionEventState(1, 2, 200);
        table.setControllerLED(0, 0x11, 0x22, 0x33);

        // The numbers travel inside the event's two pointer fields, which are therefore cast back
        // and never dereferenced. Two 16-bit values share one word, the first in the upper half:
        // 0x1234 and 0xABCD give 0x1234ABCD, and 2 with 200 gives 0x000200C8. The three LED bytes
        // are packed in the order they are passed.
        const struct {
            int code;
            uintptr_t controller;
            uintptr_t packed;
        } expected[] = {
            { Session::UE_RUMBLE, 3, 0x1234ABCD },
            { Session::UE_RUMBLE_TRIGGERS, 15, 0xFFFF0001 },
            { Session::UE_SET_MOTION_EVENT_STATE, 1, 0x000200C8 },
            { Session::UE_SET_CONTROLLER_LED, 0, 0x00112233 },
        };
        for (const auto& e : expected) {
            SDL_UserEvent event;
            QVERIFY(takeUserEvent(&event));
            QCOMPARE(event.code, e.code);
            QCOMPARE(reinterpret_cast<uintptr_t>(event.data1), e.controller);
            QCOMPARE(reinterpret_cast<uintptr_t>(event.data2), e.packed);
        }
        // Each call must post exactly one event; a surplus one would still be in the queue here.
        SDL_UserEvent none;
        QVERIFY(!takeUserEvent(&none));
    }

    void adaptiveTriggersReport()
    {
        // The two sides get different byte ranges, so swapped or shifted trigger data shows up in
        // the comparison.
        uint8_t left[10], right[10];
        for (int i = 0; i < 10; i++) {
            left[i] = uint8_t(0xA0 + i);
            right[i] = uint8_t(0xB0 + i);
        }
        Session::connectionCallbacks().setAdaptiveTriggers(2, 0xFF, 0x21, 0x26, left, right);

        SDL_UserEvent event;
        QVERIFY(takeUserEvent(&event));
        QCOMPARE(event.code, int(Session::UE_SET_ADAPTIVE_TRIGGERS));
        QCOMPARE(reinterpret_cast<uintptr_t>(event.data1), uintptr_t(2));
        const auto* bytes = static_cast<const uint8_t*>(event.data2);
        // Bytes that are not set below must be zero in the report. The fourth argument, 0x26,
        // leads the right trigger's block at 10 to 20, and the third, 0x21, the left one's at 21
        // to 31.
        QByteArray expected(sizeof(DualSenseOutputReport), '\0');
        expected[0] = 0x0C; // only the trigger bits of the host's flags
        expected[10] = 0x26;
        expected[21] = 0x21;
        for (int i = 0; i < 10; i++) {
            expected[11 + i] = char(right[i]);
            expected[22 + i] = char(left[i]);
        }
        // The whole report is compared, as spaced hex so that a mismatch can be read byte by byte.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), sizeof(DualSenseOutputReport)).toHex(' '), expected.toHex(' '));
        // Here data2 is a real pointer, unlike in the other controller events: whoever takes this
        // event out of the queue owns the report and has to free it with SDL_free.
        SDL_free(event.data2);
    }
};

QTEST_GUILESS_MAIN(TestSessionRules)
#include "tst_sessionrules.moc"
