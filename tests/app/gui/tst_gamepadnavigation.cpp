// Gamepad navigation of the interface: SDL virtual controllers drive SdlGamepadKeyNavigation,
// whose keys land in a real window on an Xvfb of the test's own.
#include "displayservers.h"
#include "gui/sdlgamepadkeynavigation.h"
#include "portablesettingsfixture.h"
#include "settings/streamingpreferences.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRasterWindow>
#include <QtTest>

#include <SDL.h>

#include <functional>

namespace {

// Upper limit for a wait. qWaitFor() returns as soon as its condition holds, so only a failing
// case takes this long.
constexpr int k_WaitMs = 10000;

// Copies the values out of the event, which is gone once its handler returns.
struct KeyRecord
{
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    // Milliseconds on the window's clock, which initTestCase() starts once for the whole run, so
    // only differences between records mean anything.
    qint64 atMs;
};

// A plain X window that remembers every key event it gets.
class RecordingWindow : public QRasterWindow
{
public:
    QList<KeyRecord> keys;
    QElapsedTimer clock;
    // Optional hook, called with each event after it is recorded. cleanup() empties it again, so a
    // handler set by one case does not reach the next.
    std::function<void(const QKeyEvent&)> onKey;

protected:
    void keyPressEvent(QKeyEvent* e) override { record(e); }
    void keyReleaseEvent(QKeyEvent* e) override { record(e); }

private:
    // Presses and releases share one list, in order of arrival. The record is appended before the
    // hook runs, so a handler that turns navigation off still finds its own key counted.
    void record(QKeyEvent* e)
    {
        keys.append({ e->type(), e->key(), e->modifiers(), clock.elapsed() });
        if (onKey) {
            onKey(*e);
        }
    }
};

// One virtual game controller with every button and axis, opened so the test can move it.
class VirtualPad
{
public:
    // Leaves m_Joystick null if attaching or opening fails, which isValid() reports. Each mask has
    // one bit per button or axis: with six axes, (1u << 6) - 1 is 0x3F, bits 0 to 5.
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc {};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "Corvantis test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index >= 0) {
            m_Joystick = SDL_JoystickOpen(index);
        }
    }
    // Detaching takes a device index, and an index can shift when other devices come or go. The
    // instance id is stable, so it is read while the joystick is still open and then used to find
    // the present index.
    ~VirtualPad()
    {
        if (m_Joystick != nullptr) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(m_Joystick);
            SDL_JoystickClose(m_Joystick);
            for (int i = 0; i < SDL_NumJoysticks(); i++) {
                if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                    SDL_JoystickDetachVirtual(i);
                    break;
                }
            }
        }
    }
    bool isValid() const { return m_Joystick != nullptr; }
    // Only stores the new state. SDL turns a difference from the last state into an event when it
    // next pumps, which is why callers pump or wait for a poll afterwards.
    void setButton(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(m_Joystick, button, down ? 1 : 0);
    }
    void setAxis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(m_Joystick, axis, value); }

private:
    SDL_Joystick* m_Joystick = nullptr;
};

} // namespace

// Lets the SDL enum travel through a test data column, from addColumn() to QFETCH.
Q_DECLARE_METATYPE(SDL_GameControllerButton)

class TestGamepadNavigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    std::unique_ptr<StreamingPreferences> m_Prefs;
    std::unique_ptr<RecordingWindow> m_Window;
    // Receives m_Prefs as a raw pointer, so it must be destroyed before the preferences.
    // cleanupTestCase() does so.
    std::unique_ptr<SdlGamepadKeyNavigation> m_Nav;
    std::unique_ptr<VirtualPad> m_Pad;

    // Shorthand for the window's own list, not a copy: clearing it clears the record.
    QList<KeyRecord>& keys() { return m_Window->keys; }

    // Waits until n keys have arrived in all.
    bool waitForKeys(int n) { return QTest::qWaitFor([&] { return keys().size() >= n; }, k_WaitMs); }

    // Waits until a poll has taken everything queued so far: a poll drains SDL's whole queue,
    // and it runs on this thread, so once the marker is gone that poll has ended and sent its keys.
    bool pollOnce()
    {
        SDL_Event marker {};
        marker.type = SDL_USEREVENT;
        // SDL_PushEvent() returns 1 only if the event was queued; 0 means a filter dropped it.
        // Without a queued marker the wait below would succeed at once and prove nothing.
        if (SDL_PushEvent(&marker) != 1) {
            return false;
        }
        return QTest::qWaitFor(
            [] {
                // Peeking leaves the marker in the queue, so only the navigation's own poll can
                // remove it.
                SDL_Event e;
                return SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) == 0;
            },
            k_WaitMs);
    }

    // Press and release, each turned into SDL events at once: the virtual controller reports
    // states, so a release before the next pump would hide the press.
    void tap(VirtualPad& pad, SDL_GameControllerButton button)
    {
        pad.setButton(button, true);
        SDL_PumpEvents();
        pad.setButton(button, false);
        SDL_PumpEvents();
    }
    void tap(SDL_GameControllerButton button) { tap(*m_Pad, button); }

private slots:
    // The order matters: the settings store stands before the preferences are built, SDL is
    // initialised before the pad attaches, and the window is active before any key is expected,
    // because keys go to the focused window.
    void initTestCase()
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        m_Store->keepDownloadsOnLoopback();
        // The test's own reference keeps the virtual controllers alive across disable().
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0, SDL_GetError());
        m_Pad = std::make_unique<VirtualPad>();
        QVERIFY2(m_Pad->isValid(), SDL_GetError());

        m_Window = std::make_unique<RecordingWindow>();
        m_Window->resize(320, 240);
        m_Window->show();
        m_Window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
        m_Window->clock.start();

        m_Prefs = std::make_unique<StreamingPreferences>();
        m_Nav = std::make_unique<SdlGamepadKeyNavigation>(m_Prefs.get());
    }

    // Runs before every case and every data row, so each starts with plain mapping, navigation
    // enabled and focus given. The poll takes events left by an earlier case, and only then is the
    // list cleared; the other way round, their keys would count for the new case.
    void init()
    {
        m_Prefs->swapFaceButtons = false;
        m_Nav->setUiNavMode(false);
        m_Nav->enable();
        m_Nav->notifyWindowFocus(true);
        QVERIFY(pollOnce());
        keys().clear();
    }

    // Runs after a failed case too, so a stick still pushed when a check returned early is centred
    // here and does not repeat into the next case.
    void cleanup()
    {
        m_Window->onKey = nullptr;
        m_Pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        m_Pad->setAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        m_Nav->notifyWindowFocus(false);
        m_Nav->disable();
    }

    // The navigation goes first. The pad must go before the subsystem is quit, because its
    // destructor still calls SDL's joystick functions.
    void cleanupTestCase()
    {
        m_Nav.reset();
        m_Pad.reset();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
    }

    // Each table row becomes three cases: plain, UI navigation and swapped face buttons. Fifteen
    // rows give 45, and the combined case at the end makes 46.
    void buttons_data()
    {
        QTest::addColumn<SDL_GameControllerButton>("button");
        QTest::addColumn<bool>("uiNavMode");
        QTest::addColumn<bool>("swapFaceButtons");
        QTest::addColumn<int>("key"); // Qt::Key_unknown: nothing is sent
        QTest::addColumn<int>("modifiers");

        // Only the UI navigation case carries modifiers; the plain and swapped cases expect none.
        struct Row
        {
            const char* name;
            SDL_GameControllerButton button;
            int key;
            int uiKey;
            int uiModifiers;
            int swappedKey;
        };
        const int none = Qt::Key_unknown;
        const int shift = int(Qt::ShiftModifier);
        // UI navigation changes three rows: A becomes Space, and D-pad up and down become Tab with
        // and without Shift. Swapping exchanges A with B and X with Y, and leaves the other rows
        // as they are.
        const Row rows[] = {
            { "A", SDL_CONTROLLER_BUTTON_A, Qt::Key_Return, Qt::Key_Space, 0, Qt::Key_Escape },
            { "B", SDL_CONTROLLER_BUTTON_B, Qt::Key_Escape, Qt::Key_Escape, 0, Qt::Key_Return },
            { "X", SDL_CONTROLLER_BUTTON_X, Qt::Key_Menu, Qt::Key_Menu, 0, Qt::Key_Hangup },
            { "Y", SDL_CONTROLLER_BUTTON_Y, Qt::Key_Hangup, Qt::Key_Hangup, 0, Qt::Key_Menu },
            { "Start", SDL_CONTROLLER_BUTTON_START, Qt::Key_Hangup, Qt::Key_Hangup, 0, Qt::Key_Hangup },
            { "D-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, Qt::Key_Up, Qt::Key_Tab, shift, Qt::Key_Up },
            { "D-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, Qt::Key_Down, Qt::Key_Tab, 0, Qt::Key_Down },
            { "D-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, Qt::Key_Left, Qt::Key_Left, 0, Qt::Key_Left },
            { "D-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Qt::Key_Right, Qt::Key_Right, 0, Qt::Key_Right },
            { "Back", SDL_CONTROLLER_BUTTON_BACK, none, none, 0, none },
            { "Guide", SDL_CONTROLLER_BUTTON_GUIDE, none, none, 0, none },
            { "left stick click", SDL_CONTROLLER_BUTTON_LEFTSTICK, none, none, 0, none },
            { "right stick click", SDL_CONTROLLER_BUTTON_RIGHTSTICK, none, none, 0, none },
            { "left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, none, none, 0, none },
            { "right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, none, none, 0, none },
        };
        // D-pad up, for example, yields Up without modifiers, then Tab with Shift, then Up again.
        for (const Row& r : rows) {
            QTest::addRow("%s", r.name) << r.button << false << false << r.key << 0;
            QTest::addRow("%s, UI navigation", r.name) << r.button << true << false << r.uiKey << r.uiModifiers;
            QTest::addRow("%s, swapped", r.name) << r.button << false << true << r.swappedKey << 0;
        }
        // Both settings at once: the swap gives B the role of A, and in UI navigation that role
        // sends Space, not Return.
        QTest::addRow("A, swapped, UI navigation") << SDL_CONTROLLER_BUTTON_B << true << true << int(Qt::Key_Space) << 0;
    }

    // The tap queues press and release before the marker, so a single pollOnce() covers both.
    // QCOMPARE leaves the function on a mismatch, so the list is indexed only when it holds
    // exactly two records.
    void buttons()
    {
        QFETCH(SDL_GameControllerButton, button);
        QFETCH(bool, uiNavMode);
        QFETCH(bool, swapFaceButtons);
        QFETCH(int, key);
        QFETCH(int, modifiers);

        m_Nav->setUiNavMode(uiNavMode);
        m_Prefs->swapFaceButtons = swapFaceButtons;
        tap(button);
        QVERIFY(pollOnce());
        if (key == Qt::Key_unknown) {
            QCOMPARE(keys().size(), 0);
            return;
        }
        QCOMPARE(keys().size(), 2);
        QCOMPARE(keys()[0].type, QEvent::KeyPress);
        QCOMPARE(keys()[1].type, QEvent::KeyRelease);
        for (const KeyRecord& k : keys()) {
            QCOMPARE(k.key, key);
            QCOMPARE(int(k.modifiers), modifiers);
        }
    }

    // The stick counts as pushed only beyond 30000: 30000 itself sends nothing, 30001 sends a key.
    // Positive y is down. The vertical axis wins when both are beyond the threshold; with x at
    // 32767 and y at 30000 only x is, so Right is sent.
    void stick_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("uiNavMode");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");

        QTest::newRow("centre") << 0 << 0 << false << int(Qt::Key_unknown) << 0;
        QTest::newRow("down at 30000") << 0 << 30000 << false << int(Qt::Key_unknown) << 0;
        QTest::newRow("up at -30000") << 0 << -30000 << false << int(Qt::Key_unknown) << 0;
        QTest::newRow("right at 30000") << 30000 << 0 << false << int(Qt::Key_unknown) << 0;
        QTest::newRow("left at -30000") << -30000 << 0 << false << int(Qt::Key_unknown) << 0;
        QTest::newRow("down at 30001") << 0 << 30001 << false << int(Qt::Key_Down) << 0;
        QTest::newRow("up at -30001") << 0 << -30001 << false << int(Qt::Key_Up) << 0;
        QTest::newRow("right at 30001") << 30001 << 0 << false << int(Qt::Key_Right) << 0;
        // The lowest Sint16 lies one step further from zero than the highest, 32767, so the cases
        // cover both ends of the range.
        QTest::newRow("left at full") << -32768 << 0 << false << int(Qt::Key_Left) << 0;
        QTest::newRow("diagonal down-right: vertical only") << 32767 << 32767 << false << int(Qt::Key_Down) << 0;
        QTest::newRow("diagonal up-left: vertical only") << -32768 << -32768 << false << int(Qt::Key_Up) << 0;
        QTest::newRow("right with vertical at the threshold") << 32767 << 30000 << false << int(Qt::Key_Right) << 0;
        QTest::newRow("down, UI navigation: Tab") << 0 << 32767 << true << int(Qt::Key_Tab) << 0;
        // Expects Key_Tab with the Shift modifier, not Qt's separate Key_Backtab.
        QTest::newRow("up, UI navigation: Backtab") << 0 << -32768 << true << int(Qt::Key_Tab) << int(Qt::ShiftModifier);
        QTest::newRow("left, UI navigation") << -32768 << 0 << true << int(Qt::Key_Left) << 0;
    }

    void stick()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, uiNavMode);
        QFETCH(int, key);
        QFETCH(int, modifiers);

        m_Nav->setUiNavMode(uiNavMode);
        m_Pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
        m_Pad->setAxis(SDL_CONTROLLER_AXIS_LEFTY, Sint16(y));
        if (key == Qt::Key_unknown) {
            // Past the repeat interval of an earlier case's push, one whole poll reads the stick.
            QTest::qWait(int(SdlGamepadKeyNavigation::kAxisRepeatMs));
            QVERIFY(pollOnce());
            QCOMPARE(keys().size(), 0);
            return;
        }
        // Waits for at least one press and release. A held stick may repeat before it is centred
        // below, so the count is not compared exactly; instead every record has to show the
        // expected key.
        QVERIFY(waitForKeys(2));
        m_Pad->setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        m_Pad->setAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        QCOMPARE(keys()[0].type, QEvent::KeyPress);
        QCOMPARE(keys()[1].type, QEvent::KeyRelease);
        for (const KeyRecord& k : keys()) {
            QCOMPARE(k.key, key);
            QCOMPARE(int(k.modifiers), modifiers);
        }
    }

    // Holds the stick and measures the time from press to press. Only a lower limit is checked, so
    // a slow machine that stretches the gaps does not fail the case.
    void heldStickRepeatsNoFasterThanTheInterval()
    {
        m_Nav->setUiNavMode(true);
        m_Pad->setAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
        // Eight records are four presses with their releases, which gives three gaps to measure.
        QVERIFY(waitForKeys(8));
        m_Pad->setAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        QList<qint64> presses;
        for (const KeyRecord& k : keys()) {
            QCOMPARE(k.key, int(Qt::Key_Tab));
            if (k.type == QEvent::KeyPress) {
                presses << k.atMs;
            }
        }
        QVERIFY(presses.size() >= 4);
        for (int i = 1; i < presses.size(); i++) {
            // SDL's tick has millisecond steps; the window's clock may see one less.
            QVERIFY2(presses[i] - presses[i - 1] >= qint64(SdlGamepadKeyNavigation::kAxisRepeatMs) - 1,
                     qPrintable(QStringLiteral("%1 ms between Tabs").arg(presses[i] - presses[i - 1])));
        }
    }

    void buttonHeldBeforeFocusSendsOnlyItsRelease()
    {
        // init() has given the focus; it is taken away so that the press happens while navigation
        // is not listening.
        m_Nav->notifyWindowFocus(false);
        m_Pad->setButton(SDL_CONTROLLER_BUTTON_A, true);
        // Pumped while unfocused, so the press waits in SDL's queue.
        SDL_PumpEvents();
        m_Nav->notifyWindowFocus(true);
        // This poll takes the waiting press and must send nothing for it. The release that follows
        // comes with focus and is passed on alone, as Return.
        QVERIFY(pollOnce());
        QCOMPARE(keys().size(), 0);
        m_Pad->setButton(SDL_CONTROLLER_BUTTON_A, false);
        SDL_PumpEvents();
        QVERIFY(pollOnce());
        QCOMPARE(keys().size(), 1);
        QCOMPARE(keys()[0].type, QEvent::KeyRelease);
        QCOMPARE(keys()[0].key, int(Qt::Key_Return));
    }

    // Taps first without focus, then while disabled, and neither may produce a key, not even later
    // once navigation is back on. Only the last tap counts, giving one press and one release.
    void nothingWithoutFocusOrWhenDisabled()
    {
        m_Nav->notifyWindowFocus(false);
        tap(SDL_CONTROLLER_BUTTON_B);
        // pollOnce() would not do here: with no poll running, its marker would stay queued until
        // the wait ran out. A few poll intervals give a wrongly running timer the chance to fire.
        QTest::qWait(3 * SdlGamepadKeyNavigation::kPollIntervalMs);
        m_Nav->notifyWindowFocus(true);
        m_Nav->disable();
        // The repeated disable() and enable() calls check that a second one changes nothing: one
        // tap afterwards still gives exactly two keys.
        m_Nav->disable();
        tap(SDL_CONTROLLER_BUTTON_B);
        QTest::qWait(3 * SdlGamepadKeyNavigation::kPollIntervalMs);
        QCOMPARE(keys().size(), 0);
        m_Nav->enable();
        m_Nav->enable();
        QVERIFY(pollOnce());
        QCOMPARE(keys().size(), 0);
        tap(SDL_CONTROLLER_BUTTON_B);
        QVERIFY(pollOnce());
        QCOMPARE(keys().size(), 2);
        QCOMPARE(keys()[0].key, int(Qt::Key_Escape));
        QCOMPARE(keys()[1].key, int(Qt::Key_Escape));
    }

    void controllerConnectedWhileFocusedWorksAtOnce()
    {
        const int before = m_Nav->getConnectedGamepads();
        // Lives only for this case: its destructor detaches it on return, so later cases see the
        // earlier count again.
        VirtualPad second;
        QVERIFY2(second.isValid(), SDL_GetError());
        QCOMPARE(m_Nav->getConnectedGamepads(), before + 1);
        SDL_PumpEvents();
        // The poll that takes the added event opens the controller.
        QVERIFY(pollOnce());
        // Comes after the poll above because SDL reports controller buttons only for a controller
        // that has been opened.
        tap(second, SDL_CONTROLLER_BUTTON_X);
        QVERIFY(pollOnce());
        QCOMPARE(keys().size(), 2);
        QCOMPARE(keys()[0].key, int(Qt::Key_Menu));
        QCOMPARE(keys()[1].key, int(Qt::Key_Menu));
        QCOMPARE(keys()[1].type, QEvent::KeyRelease);
    }

    void connectedCountDoesNotDependOnEnabled()
    {
        const int enabledCount = m_Nav->getConnectedGamepads();
        // The test's own pad accounts for one. Others may be attached to the machine, so the exact
        // number is left open.
        QVERIFY(enabledCount >= 1);
        m_Nav->disable();
        QCOMPARE(m_Nav->getConnectedGamepads(), enabledCount);
    }

    // The stream screen disables navigation from the key handler that starts a stream.
    void disableFromAKeyHandlerEndsThePoll()
    {
        // Runs in the middle of a poll, while the navigation is still delivering the press of A.
        m_Window->onKey = [this](const QKeyEvent& e) {
            if (e.key() == Qt::Key_Return) {
                m_Nav->disable();
            }
        };
        // Lets the repeat interval of an earlier push run out, so that the stick is due to send as
        // well. Otherwise its silence would prove nothing.
        QTest::qWait(int(SdlGamepadKeyNavigation::kAxisRepeatMs));
        m_Pad->setAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
        tap(SDL_CONTROLLER_BUTTON_A);
        QVERIFY(waitForKeys(1));
        // Disabled: no timer runs, so nothing more can come; give a stray one time to show.
        QTest::qWait(3 * SdlGamepadKeyNavigation::kPollIntervalMs);
        // The one record is the press of Return. Neither the release of A, already queued by
        // tap(), nor a Down from the stick may follow it.
        QCOMPARE(keys().size(), 1);
        QCOMPARE(keys()[0].key, int(Qt::Key_Return));
    }
};

// The X server must be ready before QGuiApplication, which connects to the display when
// constructed. Being declared first, it also outlives the application. The hint is set before
// initTestCase() initialises SDL; "0" makes SDL name the face buttons by position rather than by
// their printed labels.
int main(int argc, char** argv)
{
    XvfbServer xvfb;
    QString error;
    if (!useXvfbForThisProcess(xvfb, QSize(1280, 720), &error)) {
        qCritical("%s", qPrintable(error));
        return 1;
    }
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    QGuiApplication app(argc, argv);
    TestGamepadNavigation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gamepadnavigation.moc"
