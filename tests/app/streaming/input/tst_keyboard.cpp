// Keys against the stream test host under Xvfb: the full scan-code table, modifiers, repeats,
// the Windows keys with and without system-key capture, the key combinations (both passes, the
// Shift rule), the release-all path on focus loss, clipboard paste typed as text, the controller
// hint handling of construction, and real key input from xdotool reaching the host as the
// expected virtual-key packets.
#include "deadline.h"
#include "inputfixture.h"

#include "streaming/input/input.h"

#include <QProcess>
#include <QtTest>

#include <map>

namespace {

// Windows virtual-key codes of SDL's scan codes; flag 1 = no scan-code conversion at the host.
struct Translation
{
    // Plain Windows code without the 0x8000 bit; press() and release() add that bit when they
    // build a packet.
    int vk;
    int flags;
};

// Maps an SDL scan code to what the host should receive for it. A scan code missing here is one
// that fullScanCodeTable() expects the handler to log as unhandled, so adding or removing an entry
// moves that key from one check to the other. The two Windows keys are absent because that test
// skips them.
std::map<int, Translation> expectedTable()
{
    std::map<int, Translation> t;
    // SDL numbers the letters in alphabetical order from 4, so an offset is enough: S is scan code
    // 22, which gives 0x41 + 22 - 4 = 0x53.
    for (int sc = SDL_SCANCODE_A; sc <= SDL_SCANCODE_Z; sc++) t[sc] = { 0x41 + sc - SDL_SCANCODE_A, 0 };
    // SDL places 0 after 9, while the Windows codes place it before 1. The run therefore stops at
    // 9, and 0 (scan code 39) is in the singles; the keypad's 0 (scan code 98) is split off in the
    // same way.
    for (int sc = SDL_SCANCODE_1; sc <= SDL_SCANCODE_9; sc++) t[sc] = { 0x31 + sc - SDL_SCANCODE_1, 0 };
    for (int sc = SDL_SCANCODE_F1; sc <= SDL_SCANCODE_F12; sc++) t[sc] = { 0x70 + sc - SDL_SCANCODE_F1, 0 };
    for (int sc = SDL_SCANCODE_KP_1; sc <= SDL_SCANCODE_KP_9; sc++) t[sc] = { 0x61 + sc - SDL_SCANCODE_KP_1, 0 };
    // The Windows codes run on from F12 (0x7B) to F13 (0x7C), but SDL's scan codes have a gap
    // there, from 69 to 104, hence a second loop.
    for (int sc = SDL_SCANCODE_F13; sc <= SDL_SCANCODE_F24; sc++) t[sc] = { 0x7C + sc - SDL_SCANCODE_F13, 0 };
    // Pairs of decimal scan code and virtual key. Two scan codes may share a key: Return (40) and
    // keypad Enter (88) both become 0x0D, so the host cannot tell them apart by code.
    const std::pair<int, int> singles[] = {
        { 39, 0x30 }, { 40, 0x0D }, { 88, 0x0D }, { 41, 0x1B }, { 42, 0x08 }, { 43, 0x09 }, { 44, 0x20 },
        { 45, 0xBD }, { 46, 0xBB }, { 47, 0xDB }, { 48, 0xDD }, { 49, 0xDC }, { 51, 0xBA }, { 52, 0xDE },
        { 53, 0xC0 }, { 54, 0xBC }, { 55, 0xBE }, { 56, 0xBF }, { 57, 0x14 }, { 70, 0x2C }, { 71, 0x91 },
        { 72, 0x13 }, { 73, 0x2D }, { 74, 0x24 }, { 75, 0x21 }, { 76, 0x2E }, { 77, 0x23 }, { 78, 0x22 },
        { 79, 0x27 }, { 80, 0x25 }, { 81, 0x28 }, { 82, 0x26 }, { 83, 0x90 }, { 84, 0x6F }, { 85, 0x6A },
        { 86, 0x6D }, { 87, 0x6B }, { 98, 0x60 }, { 99, 0x6E }, { 100, 0xE2 }, { 101, 0x5D }, { 116, 0x2B },
        { 117, 0x2F }, { 119, 0x29 }, { 133, 0x6C }, { 144, 0x1C }, { 145, 0x1D }, { 156, 0x0C },
        { 224, 0xA2 }, { 225, 0xA0 }, { 226, 0xA4 }, { 228, 0xA3 }, { 229, 0xA1 }, { 230, 0xA5 },
        { 268, 0xAA }, { 269, 0xAC }, { 270, 0xA6 }, { 271, 0xA7 }, { 272, 0xA9 }, { 273, 0xA8 }, { 274, 0xAB },
    };
    for (const auto& [sc, vk] : singles) t[sc] = { vk, 0 };
    // These two reuse the virtual keys of scan codes 100 and 49. The flag is the one thing that
    // sets their packets apart, so a comparison that ignored flags would miss a mix-up.
    t[135] = { 0xE2, 1 };
    t[137] = { 0xDC, 1 };
    return t;
}

// One keyboard packet as the host logged it, in a form the tests can compare. The modifiers are a
// bit mask: 0x01 Shift, 0x02 Control, 0x04 Alt, 0x08 Meta, with left and right keys sharing a bit.
struct KeyPacket
{
    QString action;
    int keyCode;
    int modifiers;
    int flags;
    bool operator==(const KeyPacket& o) const
    {
        return action == o.action && keyCode == o.keyCode && modifiers == o.modifiers && flags == o.flags;
    }
};

// Converts the logged events from index from onwards. The host's log grows over the whole run, so
// callers pass the event count they took before acting and get just the packets that came after
// it.
QList<KeyPacket> keyPackets(const QJsonArray& events, int from = 0)
{
    QList<KeyPacket> out;
    for (int i = from; i < events.size(); i++) {
        const QJsonObject e = events[i].toObject();
        // The mask makes a signed and an unsigned 16-bit code equal: 0x8041 and -32703 both come
        // out as 0x8041.
        out.append({ e.value("action").toString(), e.value("keyCode").toInt() & 0xFFFF, e.value("modifiers").toInt(),
                     e.value("flags").toInt() });
    }
    return out;
}

// Packets sent for single key events carry 0x8000 on top of the virtual key, so press(0x41)
// expects 0x8041. The releases sent on focus loss lack that bit, and their test spells the packets
// out instead of using release().
KeyPacket press(int vk, int modifiers = 0, int flags = 0) { return { "press", 0x8000 | vk, modifiers, flags }; }
KeyPacket release(int vk, int modifiers = 0, int flags = 0) { return { "release", 0x8000 | vk, modifiers, flags }; }

// Prints the code in hexadecimal without a prefix: press(0x41, 1) reads "press 8041 m1 f0".
QString describe(const KeyPacket& p)
{
    return QStringLiteral("%1 %2 m%3 f%4").arg(p.action).arg(p.keyCode, 0, 16).arg(p.modifiers).arg(p.flags);
}

QString describe(const QList<KeyPacket>& packets)
{
    QStringList parts;
    for (const KeyPacket& p : packets) parts << describe(p);
    return parts.join(", ");
}

// Where two packet lists part, for the failure message.
QString firstDifference(const QList<KeyPacket>& got, const QList<KeyPacket>& wanted)
{
    // Compares the common length first, so a lost packet in the middle shows up as the first
    // mismatch at its place.
    for (qsizetype i = 0; i < std::min(got.size(), wanted.size()); i++) {
        if (!(got[i] == wanted[i])) {
            return QStringLiteral("packet %1: got %2, wanted %3").arg(i).arg(describe(got[i]), describe(wanted[i]));
        }
    }
    // The shared part is equal, so one list is longer, and its surplus tail is what gets printed.
    // Lists of the same length give an empty tail, which keeps the call valid for equal lists too.
    return QStringLiteral("got %1 packets, wanted %2: %3").arg(got.size()).arg(wanted.size()).arg(describe(got.size() > wanted.size() ? got.mid(wanted.size()) : wanted.mid(got.size())));
}

// Both arguments appear twice in the expansion, so they should be plain values without side
// effects. A braced list needs parentheses around it, or the preprocessor splits it at its commas.
// On failure QVERIFY2 returns from the enclosing function, so the macro belongs directly in a test
// function.
#define COMPARE_PACKETS(actual, expected) QVERIFY2((actual) == (expected), qPrintable(firstDifference(actual, expected)))

int countQuitEvents()
{
    // Pumping first brings waiting system events into SDL's queue. The peek with a null buffer
    // then counts the quit events without removing them, so a test that is done with them has to
    // flush them itself.
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT);
}

} // namespace

// The window, the SDL environment and the stream are shared by all tests, while each test builds
// its own handler. Whatever a test leaves behind, such as held keys, queued quit events,
// environment variables or unread packets, is seen by the next one, which is why many tests end
// with a cleanup step.
class TestKeyboard : public QObject
{
    Q_OBJECT

    InputTestEnvironment m_Environment;
    // Borrowed from m_Environment: set in initTestCase() and not to be used after
    // cleanupTestCase() has stopped the environment.
    SDL_Window* m_Window = nullptr;
    InputStream m_Stream;

    // Preferences for one handler. The tests keep the returned pointer in a local declared before
    // the handler, so it is destroyed after the handler that was built from it.
    std::unique_ptr<StreamingPreferences> prefs(StreamingPreferences::CaptureSysKeysMode mode = StreamingPreferences::CSK_OFF)
    {
        auto p = std::make_unique<StreamingPreferences>();
        p->captureSysKeysMode = mode;
        // Starts in relative mouse mode; captureCombinations() depends on this, since its M
        // combination has to switch to remote desktop mode and not away from it.
        p->absoluteMouseMode = false;
        return p;
    }

    // Sends the events straight to the handler and returns what the host received for them.
    QList<KeyPacket> send(SdlInputHandler& handler, std::vector<SDL_Event> events, int expectedPackets)
    {
        // The count taken here marks where the new packets begin. It is exact only if packets of
        // earlier input have already arrived, so a test that does not wait for its own packets
        // would spill them into the next result.
        const int before = m_Stream.events({ "keyboard" }).size();
        for (SDL_Event& e : events) handler.handleKeyEvent(&e.key);
        // With a positive count this waits until that many packets have been added. With zero
        // there is no number to wait for, so the log is read once it has settled.
        const QJsonArray after = expectedPackets > 0 ? m_Stream.waitForEvents(before + expectedPackets, { "keyboard" })
                                                     : m_Stream.settledEvents({ "keyboard" });
        return keyPackets(after, before);
    }

    // Asks for the input focus and then pumps events, because SDL updates the window's focus flag
    // when it processes the window system's answer, not when the request is made.
    bool focusWindow()
    {
        SDL_RaiseWindow(m_Window);
        SDL_SetWindowInputFocus(m_Window);
        return pumpUntil([](SDL_Event&) {}, [this] { return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_INPUT_FOCUS) != 0; });
    }

private slots:
    void initTestCase()
    {
        // The order matters: the window exists once the environment has started, and the stream is
        // started last, with the window already focused.
        QVERIFY(m_Environment.start(SDL_INIT_VIDEO | SDL_INIT_TIMER, 640, 360, true));
        m_Window = m_Environment.window();
        QVERIFY(focusWindow());
        QVERIFY(m_Stream.start());
    }

    void cleanupTestCase()
    {
        // Takes things down in the reverse order of initTestCase().
        m_Stream.stop();
        m_Environment.stop();
    }

    // Sends a press and a release for the scan codes 1 to 511 and checks two results: the packets
    // of the mapped keys and the log lines of the others. A key that moves between the two groups
    // therefore fails the test whichever way it moves.
    void fullScanCodeTable()
    {
        auto p = prefs();
        SdlInputHandler handler(*p, 1280, 720);
        handler.setWindow(m_Window);
        SdlLogCapture log;
        const std::map<int, Translation> table = expectedTable();
        QList<KeyPacket> expected, got;
        QStringList unhandled;
        // In chunks: the input stream holds at most 150 packets before it drops new ones.
        const int kChunk = 32;
        // A chunk of 32 keys makes at most 64 packets, well below the limit, and send() waits for
        // them before the next chunk goes out. Scan code 0 is SDL's unknown key and is left out.
        for (int first = 1; first < SDL_NUM_SCANCODES; first += kChunk) {
            std::vector<SDL_Event> events;
            QList<KeyPacket> chunk;
            // The bound matters for the last chunk: it starts at 481, and 481 + 32 would run one
            // past the last valid scan code, 511.
            for (int sc = first; sc < std::min(first + kChunk, int(SDL_NUM_SCANCODES)); sc++) {
                // Without system-key capture the Windows keys vanish without a trace.
                if (sc == SDL_SCANCODE_LGUI || sc == SDL_SCANCODE_RGUI) continue;
                events.push_back(keyEvent(SDL_Scancode(sc), 0, true));
                events.push_back(keyEvent(SDL_Scancode(sc), 0, false));
                const auto it = table.find(sc);
                if (it != table.end()) {
                    chunk << press(it->second.vk, 0, it->second.flags) << release(it->second.vk, 0, it->second.flags);
                }
                else {
                    // Added twice because the press and the release are each logged. The list is
                    // compared in order, so it has to be built in the order the events are sent.
                    unhandled << QStringLiteral("Unhandled button event: %1").arg(sc);
                    unhandled << QStringLiteral("Unhandled button event: %1").arg(sc);
                }
            }
            // A chunk without a mapped key, such as 289 to 320, has no packets to wait for, so it
            // goes straight to the handler and just adds log lines.
            if (!chunk.isEmpty()) got += send(handler, events, int(chunk.size()));
            else for (SDL_Event& e : events) handler.handleKeyEvent(&e.key);
            expected += chunk;
        }
        COMPARE_PACKETS(got, expected);
        QCOMPARE(log.lines().filter("Unhandled button event"), unhandled);
        // These two lines check the test's own table: if 118 or 50 were added to expectedTable(),
        // the comparison above might be changed along with the handler, but these would still
        // fail.
        QVERIFY(unhandled.contains("Unhandled button event: 118"));
        QVERIFY(unhandled.contains("Unhandled button event: 50"));
    }

    // Ten events give eight packets, because the two repeats are dropped. The events go in as one
    // batch, so the comparison also covers their order.
    void modifiersRepeatsAndReleases()
    {
        auto p = prefs();
        SdlInputHandler handler(*p, 1280, 720);
        handler.setWindow(m_Window);
        const QList<KeyPacket> got = send(handler,
                                          {
                                              keyEvent(SDL_SCANCODE_A, KMOD_LSHIFT, true),
                                              keyEvent(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, true, 1), // repeats stay local
                                              keyEvent(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, true, 1),
                                              keyEvent(SDL_SCANCODE_A, KMOD_LSHIFT, false),
                                              // Ctrl+Alt+S without Shift is no combination.
                                              keyEvent(SDL_SCANCODE_S, KMOD_LCTRL | KMOD_RALT, true),
                                              keyEvent(SDL_SCANCODE_S, KMOD_LCTRL | KMOD_RALT, false),
                                              // A release whose press the host never saw is still sent.
                                              keyEvent(SDL_SCANCODE_B, 0, false),
                                              // The Meta modifier needs system-key capture.
                                              keyEvent(SDL_SCANCODE_C, KMOD_LGUI, true),
                                              keyEvent(SDL_SCANCODE_KP_ENTER, 0, true),
                                              keyEvent(SDL_SCANCODE_RETURN, 0, true),
                                          },
                                          8);
        // Left Control and right Alt become 0x02 | 0x04 = 0x06. C was pressed with the Windows key
        // held but arrives with modifiers 0, as system-key capture is off. Both Enter keys end up
        // as 0x0D.
        const QList<KeyPacket> expected = { press(0x41, 0x01), release(0x41, 0x01), press(0x53, 0x06), release(0x53, 0x06),
                                            release(0x42), press(0x43), press(0x0D), press(0x0D) };
        COMPARE_PACKETS(got, expected);
        // C and the Enter keys are still held here. Releasing them and letting the log settle
        // keeps their release packets out of the next test's count.
        handler.raiseAllKeys();
        m_Stream.settledEvents({ "keyboard" });
    }

    void windowsKeysWithSystemKeyCapture_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fullScreen");
        // Tells whether system-key capture should be active, and with it whether the Windows keys
        // and the Meta modifier get through to the host.
        QTest::addColumn<bool>("reachesHost");
        QTest::newRow("off") << int(StreamingPreferences::CSK_OFF) << false << false;
        QTest::newRow("always, windowed") << int(StreamingPreferences::CSK_ALWAYS) << false << true;
        // The window stays windowed in this test, so the mode that captures in full screen has to
        // behave like "off".
        QTest::newRow("full screen only, windowed") << int(StreamingPreferences::CSK_FULLSCREEN) << false << false;
    }

    void windowsKeysWithSystemKeyCapture()
    {
        QFETCH(int, mode);
        QFETCH(bool, reachesHost);
        auto p = prefs(StreamingPreferences::CaptureSysKeysMode(mode));
        SdlInputHandler handler(*p, 1280, 720);
        handler.setWindow(m_Window);
        QVERIFY(focusWindow());
        handler.setCaptureActive(true);
        QVERIFY(handler.isCaptureActive());
        QCOMPARE(handler.isSystemKeyCaptureActive(), reachesHost);
        // The keyboard grab is checked apart from the handler's own answer, so a handler that
        // reports capture without grabbing the keyboard fails here.
        QCOMPARE((SDL_GetWindowFlags(m_Window) & SDL_WINDOW_KEYBOARD_GRABBED) != 0,
                 mode == StreamingPreferences::CSK_ALWAYS);
        const std::vector<SDL_Event> events = {
            keyEvent(SDL_SCANCODE_LGUI, KMOD_LGUI, true), keyEvent(SDL_SCANCODE_E, KMOD_LGUI, true),
            keyEvent(SDL_SCANCODE_E, KMOD_LGUI, false),   keyEvent(SDL_SCANCODE_LGUI, 0, false),
            keyEvent(SDL_SCANCODE_RGUI, KMOD_RGUI, true), keyEvent(SDL_SCANCODE_RGUI, 0, false),
        };
        // Without capture the Windows keys themselves vanish and E also loses its Meta bit,
        // leaving a plain E. With capture a Windows key's press carries its own bit 0x08, while
        // its release is sent with the bit already cleared.
        const QList<KeyPacket> expected = reachesHost
            ? QList<KeyPacket> { press(0x5B, 0x08), press(0x45, 0x08), release(0x45, 0x08), release(0x5B), press(0x5C, 0x08), release(0x5C) }
            : QList<KeyPacket> { press(0x45), release(0x45) };
        const QList<KeyPacket> got = send(handler, events, int(expected.size()));
        COMPARE_PACKETS(got, expected);
        // Giving up capture has to drop the keyboard grab as well. The next row uses the same
        // window and would otherwise start with it grabbed.
        handler.setCaptureActive(false);
        QVERIFY((SDL_GetWindowFlags(m_Window) & SDL_WINDOW_KEYBOARD_GRABBED) == 0);
    }

    // Scan code and key code are separate columns because a combination can match by label or by
    // position; the two rows where they disagree test one pass each. An empty logLine skips the
    // log check.
    void keyCombinations_data()
    {
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<bool>("quits");
        // Declared as int, and the enum values below are cast, because Qt Test requires row values
        // to have exactly the type of their column.
        const int all = KMOD_LCTRL | KMOD_LALT | KMOD_LSHIFT;
        QTest::newRow("quit") << int(SDL_SCANCODE_Q) << int(SDLK_q) << all << "Detected quit key combo" << true;
        QTest::newRow("quit and exit") << int(SDL_SCANCODE_E) << int(SDLK_e) << all << "Detected quitAndExit key combo" << true;
        QTest::newRow("right-hand modifiers") << int(SDL_SCANCODE_Q) << int(SDLK_q) << int(KMOD_RCTRL | KMOD_RALT | KMOD_RSHIFT)
                                              << "Detected quit key combo" << true;
        // The key labelled Q elsewhere (AZERTY has it where QWERTY has A) matches by label...
        QTest::newRow("label q at the A position") << int(SDL_SCANCODE_A) << int(SDLK_q) << all << "Detected quit key combo" << true;
        // ...and the key at the Q position matches by position when its label is no combination.
        QTest::newRow("position of Q labelled a") << int(SDL_SCANCODE_Q) << int(SDLK_a) << all << "Detected quit key combo" << true;
        QTest::newRow("stats") << int(SDL_SCANCODE_S) << int(SDLK_s) << all << "Detected stats toggle combo" << false;
        QTest::newRow("usage") << int(SDL_SCANCODE_Y) << int(SDLK_y) << all << "Detected usage overlay toggle combo" << false;
        QTest::newRow("microphone") << int(SDL_SCANCODE_P) << int(SDLK_p) << all << "Detected SonoBus mic mute toggle combo" << false;
        QTest::newRow("camera") << int(SDL_SCANCODE_B) << int(SDLK_b) << all << QString() << false;
        QTest::newRow("full screen") << int(SDL_SCANCODE_X) << int(SDLK_x) << all << "Detected full-screen toggle combo" << false;
        QTest::newRow("cursor") << int(SDL_SCANCODE_C) << int(SDLK_c) << all << "Detected show mouse combo" << false;
        QTest::newRow("pointer lock") << int(SDL_SCANCODE_L) << int(SDLK_l) << all << "Detected pointer region lock toggle combo" << false;
    }

    void keyCombinations()
    {
        QFETCH(int, scanCode);
        QFETCH(int, keyCode);
        QFETCH(int, mod);
        QFETCH(QString, logLine);
        QFETCH(bool, quits);
        auto p = prefs();
        SdlInputHandler handler(*p, 1280, 720);
        handler.setWindow(m_Window);
        // Quit events left in the queue would be counted as this row's, so the count has to start
        // from zero.
        SDL_FlushEvent(SDL_QUIT);
        SdlLogCapture log;
        // The combination's key is consumed; its release still reaches the host.
        const QList<KeyPacket> got = send(handler,
                                          { keyEvent(SDL_Scancode(scanCode), keyCode, Uint16(mod), true),
                                            keyEvent(SDL_Scancode(scanCode), keyCode, Uint16(mod), false) },
                                          1);
        // The released key follows the position, not the label: the row with label Q at the A
        // position expects 0x41, not 0x51.
        const int vk = 0x41 + scanCode - SDL_SCANCODE_A;
        // One value serves all rows, since the right-hand modifiers set the same bits as the
        // left-hand ones.
        const int modifiers = KEY_MODIFIER_SHIFT | KEY_MODIFIER_CONTROL | KEY_MODIFIER_ALT;
        COMPARE_PACKETS(got, (QList<KeyPacket> { release(vk, modifiers) }));
        if (!logLine.isEmpty()) QCOMPARE(log.count(logLine), 1);
        QCOMPARE(countQuitEvents(), quits ? 1 : 0);
        // Removes the quit event this row may have caused, so that it does not reach a later test
        // that watches for one.
        SDL_FlushEvent(SDL_QUIT);
    }

    // Control+Alt+Q is the quit combination less its Shift. Both packets must reach the host,
    // press included, and no quit event may be queued.
    void noCombinationWithoutShift()
    {
        auto p = prefs();
        SdlInputHandler handler(*p, 1280, 720);
        handler.setWindow(m_Window);
        SDL_FlushEvent(SDL_QUIT);
        const QList<KeyPacket> got = send(handler,
                                          { keyEvent(SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_LALT, true),
                                            keyEvent(SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_LALT, false) },
                                          2);
        COMPARE_PACKETS(got, (QList<KeyPacket> { press(0x51, 0x06), release(0x51, 0x06) }));
        QCOMPARE(countQuitEvents(), 0);
    }

    // Walks one handler through a chain of states, so the steps depend on each other: capture on,
    // off and on again with Z, then M for remote desktop mouse mode, then C twice to show and hide
    // the cursor.
    void captureCombinations()
    {
        auto p = prefs();
        SdlInputHandler handler(*p, 1280, 720);
        handler.setWindow(m_Window);
        SdlLogCapture log;
        handler.setCaptureActive(true);
        QVERIFY(handler.isCaptureActive());
        const Uint16 all = KMOD_LCTRL | KMOD_LALT | KMOD_LSHIFT;
        auto combo = [&](SDL_Scancode sc) {
            SDL_Event e = keyEvent(sc, all, true);
            handler.handleKeyEvent(&e.key);
        };
        // The first Z gives up the capture taken above and the second takes it back, which
        // accounts for the two log lines.
        combo(SDL_SCANCODE_Z);
        QVERIFY(!handler.isCaptureActive());
        combo(SDL_SCANCODE_Z);
        QVERIFY(handler.isCaptureActive());
        QCOMPARE(log.count("Detected mouse capture toggle combo"), 2);

        // In relative mode the cursor stays hidden, whatever is asked.
        const bool relative = SDL_GetRelativeMouseMode();
        // Whether relative mode is really on is asked from SDL, not assumed. The refusal is tested
        // just when it is, and the later log count uses the same value.
        if (relative) {
            combo(SDL_SCANCODE_C);
            QCOMPARE(log.count("Cursor can only be shown in remote desktop mouse mode"), 1);
        }
        // Remote desktop mouse mode captures without relative mode.
        combo(SDL_SCANCODE_M);
        QCOMPARE(log.count("Detected mouse mode toggle combo"), 1);
        QVERIFY(handler.isCaptureActive());
        // Switching the mouse mode has to leave capture on while ending relative mode; the cursor
        // checks below rely on both.
        QVERIFY(!SDL_GetRelativeMouseMode());
        combo(SDL_SCANCODE_C);
        // The count must not have grown: this C is accepted, so at most the one refusal from
        // before the mode switch is in the log.
        QCOMPARE(log.count("Cursor can only be shown in remote desktop mouse mode"), relative ? 1 : 0);
        QCOMPARE(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
        combo(SDL_SCANCODE_C);
        QCOMPARE(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
        handler.setCaptureActive(false);
        QVERIFY(!handler.isCaptureActive());
    }

    // Holds three keys, takes the focus away and expects one release for each. Without these
    // releases the host would go on seeing the keys as pressed.
    void focusLossReleasesEveryKey()
    {
        auto p = prefs();
        SdlInputHandler handler(*p, 1280, 720);
        handler.setWindow(m_Window);
        handler.setCaptureActive(true);
        SdlLogCapture log;
        // This result is not compared. The call waits for the three presses, so that the count
        // taken next does not include them among the releases.
        QList<KeyPacket> got = send(handler,
                                    { keyEvent(SDL_SCANCODE_W, 0, true), keyEvent(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, true),
                                      keyEvent(SDL_SCANCODE_D, KMOD_LSHIFT, true) },
                                    3);
        const int before = m_Stream.events({ "keyboard" }).size();
        handler.notifyFocusLost();
        // A window that is not full screen gives the pointer back.
        QVERIFY(!handler.isCaptureActive());
        got = keyPackets(m_Stream.waitForEvents(before + 3, { "keyboard" }), before);
        // The order in which held keys are released is not part of the check, so the packets are
        // sorted by code to get a fixed order: D 0x44, W 0x57, left Shift 0xA0.
        std::sort(got.begin(), got.end(), [](const KeyPacket& a, const KeyPacket& b) { return a.keyCode < b.keyCode; });
        // Bare codes, no modifiers.
        COMPARE_PACKETS(got, (QList<KeyPacket> { { "release", 0x44, 0, 0 }, { "release", 0x57, 0, 0 }, { "release", 0xA0, 0, 0 } }));
        QCOMPARE(log.count("Raising 3 keys"), 1);
        // Nothing held: nothing sent, nothing logged.
        handler.notifyFocusLost();
        // Waits for the log to settle instead of for a count, since the point is that the second
        // focus loss adds nothing to the first three releases.
        QCOMPARE(m_Stream.settledEvents({ "keyboard" }).size(), before + 3);
        QCOMPARE(log.countStartingWith("Raising"), 1);
    }

    void pasteTypesTheClipboard()
    {
        auto p = prefs();
        SdlInputHandler handler(*p, 1280, 720);
        handler.setWindow(m_Window);
        SdlLogCapture log;
        const Uint16 all = KMOD_LCTRL | KMOD_LALT | KMOD_LSHIFT;
        // Sends just the press of the paste combination, which is enough to trigger it.
        auto paste = [&] {
            SDL_Event e = keyEvent(SDL_SCANCODE_V, all, true);
            handler.handleKeyEvent(&e.key);
        };

        // CR LF becomes LF, a lone CR stays; one code point per packet.
        const QString text = QString::fromUtf8("a\r\nb\r\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xae");
        QVERIFY(SDL_SetClipboardText(text.toUtf8().constData()) == 0);
        // Text packets are counted on their own, apart from the keyboard packets, so key events do
        // not shift this index.
        const int before = m_Stream.events({ "text" }).size();
        paste();
        // The text has eight code points, and joining CR LF into one leaves seven packets. The
        // last character takes four bytes in UTF-8 and two units in a QString, yet it has to
        // arrive whole in one packet.
        const QJsonArray typed = m_Stream.waitForEvents(before + 7, { "text" });
        QStringList pieces;
        for (int i = before; i < typed.size(); i++) pieces << typed[i].toObject().value("text").toString();
        QCOMPARE(pieces, QStringList({ "a", "\n", "b", "\r", QString::fromUtf8("\xc3\xa9"), QString::fromUtf8("\xe2\x82\xac"),
                                       QString::fromUtf8("\xf0\x9f\x8e\xae") }));
        QCOMPARE(log.count("Detected clipboard paste combo"), 1);

        // Over 1 MiB is refused whole, as the clipboard channel refuses it.
        QVERIFY(SDL_SetClipboardText(QByteArray(1048577, 'x').constData()) == 0);
        // The clipboard now holds 1048577 bytes, which is 1024 * 1024 + 1, the smallest size over
        // the limit.
        paste();
        QCOMPARE(log.count("Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content."), 1);
        // An empty clipboard is a case of its own, with a different message from the oversized
        // one.
        QVERIFY(SDL_SetClipboardText("") == 0);
        paste();
        QCOMPARE(log.count("No text in clipboard to paste!"), 1);
        // Neither refused paste may have sent anything, not even the beginning of the long text,
        // so the total stays at the first paste's seven.
        QCOMPARE(m_Stream.settledEvents({ "text" }).size(), before + 7);
    }

    // The variable's device list goes in front of the hint that was set before, joined by one
    // comma. A variable already ending in a comma must not lead to two, and with no earlier hint
    // the joining comma is left at the end.
    void controllerHintsDuringTheStream_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<QByteArray>("during");
        QTest::newRow("variable and previous hint") << QByteArray("0x046d/0xc24f") << QByteArray("0x1234/0x5678") << QByteArray("0x046d/0xc24f,0x1234/0x5678");
        QTest::newRow("variable ending in a comma") << QByteArray("0x046d/0xc24f,") << QByteArray("0x1234/0x5678") << QByteArray("0x046d/0xc24f,0x1234/0x5678");
        // A default QByteArray is null, not just empty, and the test reads that as "not set". The
        // same holds for the previous hint in the next row.
        QTest::newRow("variable unset") << QByteArray() << QByteArray("0x1234/0x5678") << QByteArray("0x1234/0x5678");
        QTest::newRow("no previous hint") << QByteArray("0x046d/0xc24f") << QByteArray() << QByteArray("0x046d/0xc24f,");
    }

    // Construction of the handler changes SDL's hints and its destruction puts them back, so the
    // checks come in two groups, inside and after the inner block. Hints and environment variables
    // belong to the whole process, which is why both are set up before the handler is built.
    void controllerHintsDuringTheStream()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, previous);
        QFETCH(QByteArray, during);
        if (variable.isNull()) qunsetenv("STREAM_GAMECONTROLLER_IGNORE_DEVICES");
        else qputenv("STREAM_GAMECONTROLLER_IGNORE_DEVICES", variable);
        qputenv("STREAM_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT", "0xaaaa/0xbbbb");
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES, previous.isNull() ? nullptr : previous.constData());
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0xcccc/0xdddd");
        {
            // The block ends the handler's life before the second group of checks. Without it the
            // old hints would not have been restored yet.
            auto p = prefs();
            p->backgroundGamepad = true;
            SdlInputHandler handler(*p, 1280, 720);
            QCOMPARE(QByteArray(SDL_GetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES)), during);
            // Unlike the ignore list, this hint is replaced and not joined: the earlier
            // 0xcccc/0xdddd is gone while the handler exists.
            QCOMPARE(QByteArray(SDL_GetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT)), QByteArray("0xaaaa/0xbbbb"));
            QCOMPARE(QByteArray(SDL_GetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS)), QByteArray("1"));
        }
        // If there was no hint before, SDL may return null or an empty string; a null QByteArray
        // equals an empty one, so both pass.
        QCOMPARE(QByteArray(SDL_GetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES)), previous.isNull() ? QByteArray("") : previous);
        QCOMPARE(QByteArray(SDL_GetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT)), QByteArray("0xcccc/0xdddd"));
        QCOMPARE(QByteArray(SDL_GetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS)), QByteArray("0"));
        // Handlers built by later tests would pick up these variables, so they are removed here.
        qunsetenv("STREAM_GAMECONTROLLER_IGNORE_DEVICES");
        qunsetenv("STREAM_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT");
    }

    // Real key presses through the X server: xdotool's XTEST events reach SDL, the handler and,
    // as virtual-key packets, the host.
    void realKeyInputFromXdotool()
    {
        auto p = prefs();
        SdlInputHandler handler(*p, 1280, 720);
        handler.setWindow(m_Window);
        QVERIFY(focusWindow());
        // Drops events already queued, so that an old key event is not sent to the host and an old
        // quit event does not end the loop below early.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const int before = m_Stream.events({ "keyboard" }).size();

        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points xdotool at the display this test runs on, whatever DISPLAY the test process
        // itself inherited.
        env.insert("DISPLAY", m_Environment.display());
        xdotool.setProcessEnvironment(env);
        // Presses and releases in an order of the test's own (xdotool's "key" lets modifiers go first).
        xdotool.start("xdotool", { "key", "--delay", "20", "a", "keydown", "shift", "keydown", "b", "keyup", "b", "keyup", "shift",
                                   "key", "KP_Enter", "keydown", "ctrl", "keydown", "alt", "key", "s", "keyup", "alt", "keyup", "ctrl",
                                   "key", "F5", "keydown", "ctrl", "keydown", "alt", "keydown", "shift", "key", "q",
                                   "keyup", "shift", "keyup", "alt", "keyup", "ctrl" });
        QVERIFY(xdotool.waitForStarted(TestDeadline::ms()));
        bool quit = false;
        // Runs for events taken from SDL's queue. The handler does not quit by itself: its
        // combination queues a quit event, which comes back through here and sets the flag.
        auto dispatch = [&](SDL_Event& e) {
            if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) handler.handleKeyEvent(&e.key);
            if (e.type == SDL_QUIT) quit = true;
        };
        // Both conditions are needed. xdotool can exit while its key events are still unread, and
        // the quit event comes from the press of q, before xdotool has let go of the modifiers.
        QVERIFY(pumpUntil(dispatch, [&] { return xdotool.state() == QProcess::NotRunning && quit; }, 20000));
        QCOMPARE(xdotool.exitCode(), 0);

        // A modifier's press already carries its own bit and its release no longer does: Shift
        // goes down with 0x01 and up with 0, and Alt let go while Control is held leaves just the
        // Control bit.
        const int shift = KEY_MODIFIER_SHIFT, ctrl = KEY_MODIFIER_CONTROL, ctrlAlt = KEY_MODIFIER_CONTROL | KEY_MODIFIER_ALT;
        // The quit combination's Q is consumed, its release and the modifiers' are sent.
        const QList<KeyPacket> expected = {
            press(0x41), release(0x41),
            press(0xA0, shift), press(0x42, shift), release(0x42, shift), release(0xA0),
            press(0x0D), release(0x0D),
            press(0xA2, ctrl), press(0xA4, ctrlAlt), press(0x53, ctrlAlt), release(0x53, ctrlAlt), release(0xA4, ctrl), release(0xA2),
            press(0x74), release(0x74),
            press(0xA2, ctrl), press(0xA4, ctrlAlt), press(0xA0, ctrlAlt | shift), release(0x51, ctrlAlt | shift),
            release(0xA0, ctrlAlt), release(0xA4, ctrl), release(0xA2),
        };
        // Waiting for the full expected number also covers the modifier releases that follow the
        // quit combination.
        const QList<KeyPacket> got = keyPackets(m_Stream.waitForEvents(before + int(expected.size()), { "keyboard" }), before);
        COMPARE_PACKETS(got, expected);
        handler.raiseAllKeys();
    }
};

// The guiless main creates a QCoreApplication, which is enough here because the window belongs to
// SDL and not to Qt. The moc include after it is needed since the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
