// Gamepads through SDL's virtual joysticks against the stream test host: arrival with type,
// buttons and capabilities, axes and buttons, merging into one pad, several pads, the quit and
// statistics combinations, mouse emulation, the host's rumble, trigger-rumble, LED and
// adaptive-trigger requests seen in the virtual devices' callbacks, and, by pushed events (SDL's
// virtual joysticks have none), motion sensors, touchpads and battery levels.
#include "deadline.h"
#include "inputfixture.h"

#include "streaming/input/input.h"

#include <QtTest>

#include <cstring>

namespace {

// One virtual pad and what SDL asked of it.
struct VirtualPad
{
    // SDL's two ways of naming a device are both kept. Attaching, detaching and "added" events use
    // the device index, which shifts when an earlier device goes away. Sensor, touchpad and
    // battery events use the instance ID, which stays the same while the device is attached.
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
    // Each callback appends under this lock, so calls from different threads cannot disturb the
    // vectors. The mutex also makes the struct neither copyable nor movable, which is why pads
    // live behind unique_ptr.
    std::mutex lock;
    std::vector<std::vector<int>> rumbles, triggerRumbles, leds;
    std::vector<QByteArray> effects;

    // SDL calls this with the desc.userdata that attach() set, so `self` is the pad itself.
    // Returning 0 tells SDL the device took the request; a negative value would make SDL report a
    // failure to the handler.
    static int rumble(void* self, Uint16 low, Uint16 high)
    {
        auto* p = static_cast<VirtualPad*>(self);
        std::lock_guard<std::mutex> g(p->lock);
        p->rumbles.push_back({ low, high });
        return 0;
    }
    static int rumbleTriggers(void* self, Uint16 left, Uint16 right)
    {
        auto* p = static_cast<VirtualPad*>(self);
        std::lock_guard<std::mutex> g(p->lock);
        p->triggerRumbles.push_back({ left, right });
        return 0;
    }
    static int setLed(void* self, Uint8 r, Uint8 g, Uint8 b)
    {
        auto* p = static_cast<VirtualPad*>(self);
        std::lock_guard<std::mutex> guard(p->lock);
        p->leds.push_back({ r, g, b });
        return 0;
    }
    static int sendEffect(void* self, const void* data, int size)
    {
        auto* p = static_cast<VirtualPad*>(self);
        std::lock_guard<std::mutex> g(p->lock);
        // The bytes are copied here because the buffer belongs to the caller and need not outlive
        // the call.
        p->effects.push_back(QByteArray(static_cast<const char*>(data), size));
        return 0;
    }

    // Only stores the new value in the virtual device. The event arises when SDL next updates its
    // joysticks, so a test has to pump before the handler learns of it. The controller enum can
    // serve as the raw axis number because a virtual game controller maps its axes in that order.
    void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick, a, value); }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0); }
};

// SDL derives the controller type from these ID pairs, and the host's arrival record has to show
// the matching type.
constexpr Uint16 k_XboxVendor = 0x045e, k_XboxOneProduct = 0x02ea;
constexpr Uint16 k_SonyVendor = 0x054c, k_DualSenseProduct = 0x0ce6;

// The 15 buttons A..DPAD_RIGHT and the six axes a virtual game controller gets.
constexpr int k_PadButtons = GAMEPAD_BUTTON_A | GAMEPAD_BUTTON_B | GAMEPAD_BUTTON_X | GAMEPAD_BUTTON_Y | GAMEPAD_BUTTON_BACK |
                             GAMEPAD_BUTTON_GUIDE | GAMEPAD_BUTTON_START | GAMEPAD_BUTTON_LEFT_STICK | GAMEPAD_BUTTON_RIGHT_STICK |
                             GAMEPAD_BUTTON_LEFT_SHOULDER | GAMEPAD_BUTTON_RIGHT_SHOULDER | GAMEPAD_BUTTON_DPAD_UP |
                             GAMEPAD_BUTTON_DPAD_DOWN | GAMEPAD_BUTTON_DPAD_LEFT | GAMEPAD_BUTTON_DPAD_RIGHT;

// One "multiController" record of the host, as the predicates of hostState() see it. Triggers run
// from 0 to 255 and sticks over the signed 16-bit range, with Y pointing up.
struct PadState
{
    int controller, mask, buttons, lt, rt, lsX, lsY, rsX, rsY;
};

// Joins the two button fields into one number: buttonFlags 0x1000 and buttonFlags2 0x20 become
// 0x201000. An absent key reads as 0. The initialisers have to follow the order of the fields in
// PadState.
PadState padState(const QJsonValue& v)
{
    const QJsonObject o = v.toObject();
    return { o.value("controllerNumber").toInt(), o.value("activeGamepadMask").toInt(),
             o.value("buttonFlags").toInt() | (o.value("buttonFlags2").toInt() << 16), o.value("leftTrigger").toInt(),
             o.value("rightTrigger").toInt(), o.value("leftStickX").toInt(), o.value("leftStickY").toInt(),
             o.value("rightStickX").toInt(), o.value("rightStickY").toInt() };
}

} // namespace

// All tests share one stream connection, while pads and handler are made anew for each. QtTest
// runs the slots in the order they are declared.
class TestGamepad : public QObject
{
    Q_OBJECT

    InputTestEnvironment m_Environment;
    // The host's record grows over the whole run and is not cleared between tests. Tests therefore
    // note the number of events of a kind first and look only at what comes after it.
    InputStream m_Stream;
    // Owns the pads. SDL keeps the raw address of each as userdata, so a pad has to live until its
    // device is detached; unique_ptr keeps that address fixed when the vector grows.
    std::vector<std::unique_ptr<VirtualPad>> m_Pads;

    // Makes a virtual device whose callbacks record into a new VirtualPad. The returned pointer
    // belongs to m_Pads and is valid until that is cleared; it is null if SDL refuses the device.
    // The defaults describe a fully mapped game controller, with six axes, 15 buttons and no hat.
    VirtualPad* attach(Uint16 vendor, Uint16 product, const char* name, SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                       int axes = 6, int buttons = 15, int hats = 0)
    {
        auto pad = std::make_unique<VirtualPad>();
        SDL_VirtualJoystickDesc desc = virtualJoystick(name, vendor, product, type, axes, buttons, hats);
        // The userdata and callbacks have to be in place before the attach call, because SDL takes
        // the description over there. SDL also reads from the callbacks which abilities the device
        // has.
        desc.userdata = pad.get();
        desc.Rumble = VirtualPad::rumble;
        desc.RumbleTriggers = VirtualPad::rumbleTriggers;
        desc.SetLED = VirtualPad::setLed;
        desc.SendEffect = VirtualPad::sendEffect;
        pad->deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        if (pad->deviceIndex < 0) return nullptr;
        // This handle is the test's own, apart from the one the handler opens, and axis() and
        // button() set the device's state through it.
        pad->joystick = SDL_JoystickOpen(pad->deviceIndex);
        pad->id = SDL_JoystickInstanceID(pad->joystick);
        m_Pads.push_back(std::move(pad));
        return m_Pads.back().get();
    }

    // Takes the devices down in the order their lifetimes require: handles closed, devices
    // detached, and only then the pads freed, since SDL could still call back into a pad whose
    // device exists. Index 0 is detached repeatedly because the remaining devices move down.
    void detachAll()
    {
        for (auto& pad : m_Pads) {
            SDL_JoystickClose(pad->joystick);
        }
        while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
        m_Pads.clear();
        // Drops the removal events just caused and whatever else is still queued, or the next
        // test's handler would receive events about devices that no longer exist.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Builds a handler with the three preferences the tests vary. The other two are fixed, so the
    // result does not depend on their defaults. These tests open no window, so none can have the
    // input focus; hence backgroundGamepad is on.
    static TestHandler handler(bool multiController, bool gamepadMouse = false, bool swapFace = false)
    {
        return makeHandler([&](StreamingPreferences& p) {
            p.multiController = multiController;
            p.gamepadMouse = gamepadMouse;
            p.swapFaceButtons = swapFace;
            p.genericJoystick = false;
            p.backgroundGamepad = true;
        });
    }

    // Stands in for the session's event loop. Every event goes to handleGenericDeviceEvent() first
    // and then, by type, to at most one more handler method. A new kind of event needs a case
    // here, or the handler's specific method does not see it.
    static void dispatch(SdlInputHandler& h, SDL_Event& e)
    {
        h.handleGenericDeviceEvent(e);
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: h.handleControllerDeviceEvent(&e.cdevice); break;
        case SDL_CONTROLLERAXISMOTION: h.handleControllerAxisEvent(&e.caxis); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: h.handleControllerButtonEvent(&e.cbutton); break;
        case SDL_CONTROLLERSENSORUPDATE: h.handleControllerSensorEvent(&e.csensor); break;
        case SDL_CONTROLLERTOUCHPADDOWN:
        case SDL_CONTROLLERTOUCHPADMOTION:
        case SDL_CONTROLLERTOUCHPADUP: h.handleControllerTouchpadEvent(&e.ctouchpad); break;
        case SDL_JOYDEVICEADDED: h.handleJoystickArrivalEvent(&e.jdevice); break;
        case SDL_JOYBATTERYUPDATED: h.handleJoystickBatteryEvent(&e.jbattery); break;
        default: break;
        }
    }

    // Lets SDL turn the virtual devices' state into events and hands them to the handler.
    void pump(SdlInputHandler& h)
    {
        // The condition holds from the start, so this is one pass over the queue and not a wait.
        pumpUntil([&](SDL_Event& e) { dispatch(h, e); }, [] { return true; });
    }

    // Pumps until the host's last gamepad state satisfies pred.
    bool hostState(SdlInputHandler& h, const std::function<bool(const PadState&)>& pred, int timeoutMs = TestDeadline::ms())
    {
        // Only the newest state is judged. A state that is quickly replaced can be missed between
        // two polls, and a state left over from earlier can satisfy the predicate at once, so a
        // test should ask for something the previous state does not fulfil. The do loop checks at
        // least once, even with a timeout of 0.
        QDeadlineTimer deadline(timeoutMs);
        do {
            pump(h);
            const QJsonArray states = m_Stream.events({ "multiController" });
            if (!states.isEmpty() && pred(padState(states.last()))) return true;
            QTest::qWait(30);
        } while (!deadline.hasExpired());
        // On a timeout the newest state goes to the log, because the failing QVERIFY in the test
        // shows only the expression and not the values.
        const QJsonArray states = m_Stream.events({ "multiController" });
        if (!states.isEmpty()) {
            const PadState p = padState(states.last());
            qWarning("last state: controller %d mask %d buttons %x lt %d rt %d ls %d,%d rs %d,%d", p.controller, p.mask, p.buttons,
                     p.lt, p.rt, p.lsX, p.lsY, p.rsX, p.rsY);
        }
        return false;
    }

    // Takes the event by value because SDL_PushEvent wants a mutable pointer and writes the time
    // of queueing into the event. SDL copies it into its queue, so the local may go away
    // afterwards.
    void pushEvent(SDL_Event e) { SDL_PushEvent(&e); }

private slots:
    void initTestCase()
    {
        // The joystick subsystem is left out here because init() starts it for each test and
        // cleanup() checks that it is down again.
        QVERIFY(m_Environment.start(SDL_INIT_TIMER | SDL_INIT_EVENTS));
        QVERIFY(m_Stream.start());
    }

    void cleanupTestCase()
    {
        m_Stream.stop();
        m_Environment.stop();
    }

    // Each test holds SDL's joystick subsystem around one handler, so that its virtual pads exist
    // before the handler starts the controller subsystem (which then announces them). Held
    // across handlers, SDL 2.26 would deliver every controller event once more per handler.
    void init()
    {
        // Both variables are set by single tests further down and could also come from the
        // caller's shell. Removing them before each test keeps one test's setting out of the next.
        qunsetenv("NO_GAMEPAD_QUIT");
        qunsetenv("STREAM_IGNORE_DEVICE_GUIDS");
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0, SDL_GetError());
    }

    void cleanup()
    {
        detachAll();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        // SDL counts how often a subsystem was started. If a handler went away without giving back
        // its own start, the count would still be above zero here and this test would fail, not
        // some later one.
        QVERIFY(SDL_WasInit(SDL_INIT_JOYSTICK) == 0);
    }

    void arrival_data()
    {
        // The columns are int because QFETCH has to name exactly the type of the column. The last
        // row is an ID pair without a known type, which has to arrive as unknown.
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("type");
        QTest::newRow("Xbox One") << int(k_XboxVendor) << int(k_XboxOneProduct) << int(GAMEPAD_TYPE_XBOX);
        QTest::newRow("DualSense") << int(k_SonyVendor) << int(k_DualSenseProduct) << int(GAMEPAD_TYPE_PLAYSTATION);
        QTest::newRow("unknown maker") << 0x1234 << 0x5678 << int(GAMEPAD_TYPE_UNKNOWN);
    }

    void arrival()
    {
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(int, type);
        VirtualPad* pad = attach(Uint16(vendor), Uint16(product), "Virtual pad");
        QVERIFY(pad != nullptr);
        // The capture starts before the handler is made, so lines logged during construction count
        // as well as those from the pump.
        SdlLogCapture log;
        const int before = m_Stream.events({ "controllerArrival" }).size();
        TestHandler s = handler(true);
        // The mask is right before the first pump: a pad attached earlier counts as soon as the
        // handler exists. Bit 0 stands for controller 0.
        QCOMPARE(s.handler->getAttachedGamepadMask(), 1);
        pump(*s.handler);
        const QJsonArray arrivals = m_Stream.waitForEvents(before + 1, { "controllerArrival" });
        QCOMPARE(arrivals.size(), before + 1);
        const QJsonObject a = arrivals.last().toObject();
        QCOMPARE(a.value("controllerNumber").toInt(), 0);
        QCOMPARE(a.value("type").toInt(), type);
        QCOMPARE(a.value("supportedButtonFlags").toInt(), k_PadButtons);
        // The rumble, trigger rumble and LED bits go back to the callbacks attach() sets. Motion
        // and touchpad bits are absent because SDL's virtual joysticks have neither.
        QCOMPARE(a.value("capabilities").toInt(), GAMEPAD_CAP_ANALOG_TRIGGERS | GAMEPAD_CAP_RUMBLE | GAMEPAD_CAP_TRIGGER_RUMBLE |
                                                       GAMEPAD_CAP_BATTERY_STATE | GAMEPAD_CAP_RGB_LED);
        // The IDs are padded to four lower-case hex digits, so 0x45e is looked for as 0x045e.
        // filter() matches parts of lines, and exactly one line may match.
        QCOMPARE(log.lines().filter(QStringLiteral("Gamepad 0 (player 0) is: Virtual pad (VID/PID: 0x%1/0x%2) (haptic capabilities: 0x50000)")
                                        .arg(vendor, 4, 16, QChar('0')).arg(product, 4, 16, QChar('0'))).size(), 1);
        QCOMPARE(SDL_GameControllerGetPlayerIndex(SDL_GameControllerFromInstanceID(pad->id)), 0);
    }

    void axesButtonsAndRemoval()
    {
        VirtualPad* pad = attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad");
        TestHandler s = handler(false);
        SdlInputHandler& h = *s.handler;
        pump(h);
        // Each axis gets its own value, so an exchanged pair would show. The left Y axis is at the
        // one value whose negation does not fit 16 bits.
        pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 1000);
        pad->axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
        pad->axis(SDL_CONTROLLER_AXIS_RIGHTX, -20000);
        pad->axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
        pad->axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
        // SDL spreads a pad's full axis range over the trigger's 0..32767: the middle is half pressed.
        pad->axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
        pad->button(SDL_CONTROLLER_BUTTON_A, true);
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        // Y axes point up at the host; -32768 has no positive twin and becomes 32767.
        QVERIFY(hostState(h, [](const PadState& p) {
            // The trigger values follow from two scalings. Raw 32767 is fully pressed and gives
            // 255. Raw 0 is the middle of -32768..32767, so about 16384 of 32767, which is about
            // 127.5 of 255 and is cut to 127. Right Y goes from 32767 to -32767.
            return p.controller == 0 && p.mask == 1 && p.buttons == (GAMEPAD_BUTTON_A | GAMEPAD_BUTTON_DPAD_LEFT) && p.lsX == 1000 &&
                   p.lsY == 32767 && p.rsX == -20000 && p.rsY == -32767 && p.lt == 255 && p.rt == 127;
        }));

        SdlLogCapture log;
        SDL_JoystickClose(pad->joystick);
        SDL_JoystickDetachVirtual(pad->deviceIndex);
        // The handle is already closed, so the pad has to leave the list here, or detachAll()
        // would close it a second time. `pad` dangles from this point on.
        m_Pads.clear();
        QVERIFY(hostState(h, [](const PadState& p) {
            // Buttons and axes were still held when the device vanished, so SDL's removal alone
            // has to bring a neutral state to the host. Otherwise the game there would go on
            // seeing them pressed.
            return p.buttons == 0 && p.lsX == 0 && p.lsY == 0 && p.rsX == 0 && p.rsY == 0 && p.lt == 0 && p.rt == 0;
        }));
        QCOMPARE(log.count("Gamepad 0 is gone"), 1);
    }

    void faceButtonSwap()
    {
        VirtualPad* pad = attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad");
        TestHandler s = handler(false, false, true);
        pump(*s.handler);
        // One button from each pair is enough to see both exchanges: A has to arrive as B, and Y
        // as X.
        pad->button(SDL_CONTROLLER_BUTTON_A, true);
        pad->button(SDL_CONTROLLER_BUTTON_Y, true);
        QVERIFY(hostState(*s.handler, [](const PadState& p) { return p.buttons == (GAMEPAD_BUTTON_B | GAMEPAD_BUTTON_X); }));
    }

    // Without multiController every pad is controller 0: buttons add up, the stick pushed further wins.
    void padsMergeIntoOne()
    {
        VirtualPad* first = attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad one");
        VirtualPad* second = attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad two");
        TestHandler s = handler(false);
        SdlInputHandler& h = *s.handler;
        // Two pads are attached, yet only bit 0 is set, since both share controller 0.
        QCOMPARE(h.getAttachedGamepadMask(), 1);
        pump(h);
        first->button(SDL_CONTROLLER_BUTTON_A, true);
        second->button(SDL_CONTROLLER_BUTTON_B, true);
        first->axis(SDL_CONTROLLER_AXIS_LEFTX, 10000);
        second->axis(SDL_CONTROLLER_AXIS_LEFTX, -20000);
        second->axis(SDL_CONTROLLER_AXIS_RIGHTY, -5000);
        first->axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
        QVERIFY(hostState(h, [](const PadState& p) {
            // Left X is 10000 on one pad and -20000 on the other; the larger magnitude wins, sign
            // included. Right Y is -5000 and arrives as 5000 because the Y axes are turned round.
            // The full left trigger comes from the first pad alone.
            return p.controller == 0 && p.mask == 1 && p.buttons == (GAMEPAD_BUTTON_A | GAMEPAD_BUTTON_B) && p.lsX == -20000 &&
                   p.rsY == 5000 && p.lt == 255;
        }));
        // This looks at every arrival since the stream started, not only at those of this test. It
        // therefore has to run before severalPads(), which makes controller 1 arrive.
        for (const QJsonValue& v : m_Stream.events({ "controllerArrival" })) QCOMPARE(v.toObject().value("controllerNumber").toInt(), 0);
    }

    void severalPads()
    {
        // The order of attaching decides the slots: this pad becomes controller 0 and the next one
        // controller 1, which gives the mask 3.
        attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad one");
        VirtualPad* second = attach(k_SonyVendor, k_DualSenseProduct, "Virtual pad two");
        const int before = m_Stream.events({ "controllerArrival" }).size();
        TestHandler s = handler(true);
        SdlInputHandler& h = *s.handler;
        QCOMPARE(h.getAttachedGamepadMask(), 3);
        pump(h);
        const QJsonArray arrivals = m_Stream.waitForEvents(before + 2, { "controllerArrival" });
        QCOMPARE(arrivals.size(), before + 2);
        QCOMPARE(arrivals[before + 1].toObject().value("controllerNumber").toInt(), 1);
        QCOMPARE(SDL_GameControllerGetPlayerIndex(SDL_GameControllerFromInstanceID(second->id)), 1);
        second->button(SDL_CONTROLLER_BUTTON_X, true);
        QVERIFY(hostState(h, [](const PadState& p) { return p.controller == 1 && p.mask == 3 && p.buttons == GAMEPAD_BUTTON_X; }));

        // A PlayStation pad without a touchpad button clicks it with Back + Guide, and only then.
        second->button(SDL_CONTROLLER_BUTTON_X, false);
        second->button(SDL_CONTROLLER_BUTTON_BACK, true);
        second->button(SDL_CONTROLLER_BUTTON_GUIDE, true);
        // The combination replaces its parts: neither Back nor Guide may remain in the flags.
        // Letting Guide go then has to bring plain Back back, since that button is still held.
        QVERIFY(hostState(h, [](const PadState& p) { return p.controller == 1 && p.buttons == GAMEPAD_BUTTON_MISC; }));
        second->button(SDL_CONTROLLER_BUTTON_GUIDE, false);
        QVERIFY(hostState(h, [](const PadState& p) { return p.controller == 1 && p.buttons == GAMEPAD_BUTTON_BACK; }));

        // A device added twice keeps one slot.
        SdlLogCapture log;
        SDL_Event again;
        SDL_zero(again);
        again.cdevice.type = SDL_CONTROLLERDEVICEADDED;
        // For an "added" event SDL puts the device index into `which`, not the instance ID. The
        // first pump has already handled the real announcements, and the capture began after it,
        // so the one expected line stems from this event.
        again.cdevice.which = second->deviceIndex;
        pushEvent(again);
        pump(h);
        QCOMPARE(log.count(QStringLiteral("Received duplicate add event for controller index: %1").arg(second->deviceIndex)), 1);
    }

    void quitAndStatsCombinations_data()
    {
        QTest::addColumn<bool>("noGamepadQuit");
        QTest::newRow("quit") << false;
        QTest::newRow("NO_GAMEPAD_QUIT=1") << true;
    }

    void quitAndStatsCombinations()
    {
        QFETCH(bool, noGamepadQuit);
        // Set before the handler is made, so it exists whenever the handler reads it; init()
        // removes it again before the next test.
        if (noGamepadQuit) qputenv("NO_GAMEPAD_QUIT", "1");
        VirtualPad* pad = attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad");
        TestHandler s = handler(false);
        SdlInputHandler& h = *s.handler;
        pump(h);
        SdlLogCapture log;
        // A quit event left in the queue would otherwise be taken for the one the combination
        // causes.
        SDL_FlushEvent(SDL_QUIT);
        for (auto b : { SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER }) {
            pad->button(b, true);
        }
        // The three buttons have to be seen at the host before the fourth is pressed. That makes
        // the fourth the one completing the combination, and it keeps an older neutral state from
        // satisfying the next check at once.
        QVERIFY(hostState(h, [](const PadState& p) {
            return p.buttons == (GAMEPAD_BUTTON_START | GAMEPAD_BUTTON_BACK | GAMEPAD_BUTTON_LEFT_SHOULDER);
        }));
        pad->button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
        SDL_Event quit;
        bool quitSeen = false;
        // The host sees every button let go, or with NO_GAMEPAD_QUIT the four buttons.
        QVERIFY(hostState(h, [&](const PadState& p) {
            // Fetching the event removes it from the queue, and the predicate runs once per poll,
            // so a hit has to be remembered.
            quitSeen = quitSeen || SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) == 1;
            // 0x0330 is Back 0x0020, Start 0x0010, left shoulder 0x0100 and right shoulder 0x0200
            // added up. Without Start, 0x0320 remains, which is what the next step waits for.
            return noGamepadQuit ? p.buttons == 0x0330 : p.buttons == 0;
        }));
        QCOMPARE(quitSeen, !noGamepadQuit);
        QCOMPARE(log.count("Detected quit gamepad button combo"), noGamepadQuit ? 0 : 1);

        // Back + LB + RB + X (Start let go) toggles the statistics and sends a neutral state.
        pad->button(SDL_CONTROLLER_BUTTON_START, false);
        // In the "quit" row the host was last told that nothing is pressed, while the pad still
        // holds the buttons. Letting Start go has to report the other three again, so the neutral
        // state may not have erased what the handler knows of the pad.
        QVERIFY(hostState(h, [](const PadState& p) { return p.buttons == 0x0320; }));
        pad->button(SDL_CONTROLLER_BUTTON_X, true);
        QVERIFY(hostState(h, [&](const PadState& p) { return p.buttons == 0 && log.count("Detected stats toggle gamepad combo") == 1; }));
    }

    void mouseEmulation()
    {
        VirtualPad* pad = attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad");
        TestHandler s = handler(false, true);
        SdlInputHandler& h = *s.handler;
        pump(h);
        SdlLogCapture log;

        // Start tapped quickly is an ordinary button. The release follows at once: waiting for
        // the host in between may outlast the hold time on a loaded machine.
        const int tapFrom = m_Stream.events({ "multiController" }).size();
        pad->button(SDL_CONTROLLER_BUTTON_START, true);
        // Without a pump between press and release SDL would find the button up again at its next
        // update, and no event at all would arise.
        pump(h);
        pad->button(SDL_CONTROLLER_BUTTON_START, false);
        QVERIFY(hostState(h, [&](const PadState& p) {
            const QJsonArray states = m_Stream.events({ "multiController" });
            bool pressed = false;
            // The release follows so quickly that the pressed state may already have been replaced
            // when the host is polled. Hence the search through every state since tapFrom.
            for (int i = tapFrom; i < states.size(); i++) pressed |= padState(states[i]).buttons == GAMEPAD_BUTTON_START;
            return pressed && p.buttons == 0;
        }));
        QCOMPARE(log.count("Mouse emulation active"), 0);

        // Held 800 ms: the host sees Start pressed and, at the switch, released.
        pad->button(SDL_CONTROLLER_BUTTON_START, true);
        // Waiting for the host here makes sure the handler has received the press before the 800
        // ms begin.
        QVERIFY(hostState(h, [](const PadState& p) { return p.buttons == GAMEPAD_BUTTON_START; }));
        QTest::qWait(800);
        pad->button(SDL_CONTROLLER_BUTTON_START, false);
        QVERIFY(hostState(h, [](const PadState& p) { return p.buttons == 0; }));
        QCOMPARE(log.count("Mouse emulation active"), 1);
        // Taken once the switch has settled at the host. The count has to be the same after all
        // the stick and button input below.
        const int statesBefore = m_Stream.events({ "multiController" }).size();

        // The stick pushed fully right moves 62 per tick, fully left 66 (the dead zone is subtracted).
        auto movesAfter = [&](int from) {
            QList<int> dx;
            const QJsonArray moves = m_Stream.events({ "mouseMove" });
            for (int i = from; i < moves.size(); i++) {
                // A vertical part turns the whole result into a single 0. That fails the sign
                // checks, and with fewer than three entries it also keeps pumpUntil from
                // succeeding.
                if (moves[i].toObject().value("deltaY").toInt() != 0) return QList<int> { 0 };
                dx << moves[i].toObject().value("deltaX").toInt();
            }
            return dx;
        };
        int from = m_Stream.events({ "mouseMove" }).size();
        pad->axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
        QVERIFY(pumpUntil([&](SDL_Event& e) { dispatch(h, e); }, [&] { return movesAfter(from).size() >= 3; }));
        // A multiple is accepted because the moves of several ticks may travel added up in one
        // packet: two ticks arrive as 124.
        for (int dx : movesAfter(from)) QVERIFY2(dx > 0 && dx % 62 == 0, qPrintable(QString::number(dx)));
        pad->axis(SDL_CONTROLLER_AXIS_RIGHTX, -32768);
        pump(h);
        QTest::qWait(200);
        // The starting point is taken again only after the stick's new position has had time to
        // take effect. Moves to the right arriving later would otherwise fall into a range where
        // every move has to be negative.
        from = m_Stream.settledEvents({ "mouseMove" }).size();
        QVERIFY(pumpUntil([&](SDL_Event& e) { dispatch(h, e); }, [&] { return movesAfter(from).size() >= 3; }));
        for (int dx : movesAfter(from)) QVERIFY2(dx < 0 && dx % 66 == 0, qPrintable(QString::number(dx)));
        // The stick goes back to the centre so that pointer movement ends before the buttons are
        // tried.
        pad->axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
        pump(h);

        // The buttons are the mouse's now.
        const int buttonsBefore = m_Stream.events({ "mouseButton" }).size();
        const int scrollsBefore = m_Stream.events({ "scroll" }).size();
        for (auto b : { SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_LEFTSHOULDER }) {
            pad->button(b, true);
            // A pump after each change makes every press and release an event of its own and keeps
            // them in order, which the comparison below relies on.
            pump(h);
            pad->button(b, false);
            pump(h);
        }
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
        pump(h);
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
        pump(h);
        QStringList buttons;
        const QJsonArray pressed = m_Stream.waitForEvents(buttonsBefore + 6, { "mouseButton" });
        for (int i = buttonsBefore; i < pressed.size(); i++) {
            const QJsonObject b = pressed[i].toObject();
            buttons << QStringLiteral("%1 %2").arg(b.value("action").toString()).arg(b.value("button").toInt());
        }
        // A arrives as mouse button 1, B as 3 and the left shoulder as 4, each pressed and
        // released, which makes the six events waited for.
        QCOMPARE(buttons, QStringList({ "press 1", "release 1", "press 3", "release 3", "press 4", "release 4" }));
        const QJsonArray scrolls = m_Stream.waitForEvents(scrollsBefore + 1, { "scroll" });
        // D-pad up gives a single wheel notch, 120 in the usual wheel unit.
        QCOMPARE(scrolls.last().toObject().value("amount").toInt(), 120);
        // Nothing of it reached the host as gamepad state.
        QCOMPARE(m_Stream.events({ "multiController" }).size(), statesBefore);

        // The next long hold switches back.
        pad->button(SDL_CONTROLLER_BUTTON_START, true);
        pump(h);
        QTest::qWait(800);
        pad->button(SDL_CONTROLLER_BUTTON_START, false);
        // Y is an ordinary button that has done nothing in this test so far. Its arrival as
        // gamepad state, without Start, shows that the pad is a gamepad again.
        pad->button(SDL_CONTROLLER_BUTTON_Y, true);
        QVERIFY(hostState(h, [](const PadState& p) { return p.buttons == GAMEPAD_BUTTON_Y; }));
        QCOMPARE(log.count("Mouse emulation deactivated"), 1);
    }

    // The mouse-emulation timer fires every 50 ms on SDL's timer thread; the handler goes away at
    // some point of a period, the timer with it (run under ThreadSanitizer, a callback still at
    // work on the handler's pad would show).
    void mouseEmulationEndsWithTheHandler_data()
    {
        // All delays are shorter than the 50 ms period, so the handler is destroyed at different
        // distances from the next tick.
        QTest::addColumn<int>("delayMs");
        QTest::newRow("early in a period") << 0;
        QTest::newRow("mid period") << 17;
        QTest::newRow("late in a period") << 41;
    }

    void mouseEmulationEndsWithTheHandler()
    {
        QFETCH(int, delayMs);
        VirtualPad* pad = attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad");
        TestHandler s = handler(false, true);
        SdlInputHandler& h = *s.handler;
        pump(h);
        SdlLogCapture log;
        pad->button(SDL_CONTROLLER_BUTTON_START, true);
        pump(h);
        QTest::qWait(800);
        pad->button(SDL_CONTROLLER_BUTTON_START, false);
        // A stick held at its end gives every tick a move to send, so a timer outliving the
        // handler would show up as further moves.
        pad->axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
        QVERIFY(pumpUntil([&](SDL_Event& e) { dispatch(h, e); }, [&] { return log.count("Mouse emulation active") == 1; }));
        const int from = m_Stream.events({ "mouseMove" }).size();
        // Two moves prove that the timer is really running. Without this the test could pass
        // although the emulation had not yet begun to move the pointer.
        QVERIFY(pumpUntil([&](SDL_Event& e) { dispatch(h, e); }, [&] { return m_Stream.events({ "mouseMove" }).size() >= from + 2; }));
        QTest::qWait(delayMs);
        // Destroys the handler alone; its preferences stay in `s`. The reference `h` is invalid
        // from here on, so nothing below may pump or dispatch through it.
        s.handler.reset();
        // The pointer stops with the handler: after every move sent until then has arrived (a
        // marker behind them on the ordered mouse channel), six more periods bring none.
        const int atEnd = m_Stream.mouseEventsBeforeMarker({ "mouseMove" }).size();
        QTest::qWait(300);
        QCOMPARE(m_Stream.mouseEventsBeforeMarker({ "mouseMove" }).size(), atEnd);
    }

    // The host's requests, from the test host through the protocol core's callbacks to the pad.
    void hostRequestsReachThePad()
    {
        VirtualPad* xbox = attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad one");
        VirtualPad* dualSense = attach(k_SonyVendor, k_DualSenseProduct, "Virtual pad two");
        TestHandler s = handler(true);
        SdlInputHandler& h = *s.handler;
        pump(h);
        // The list of requests is static and outlives single tests, so older entries would spoil
        // the count of seven.
        InputStream::clearHostRequests();
        streamtest::HostProcess& host = m_Stream.host();
        host.command(R"({"action":"rumble","controller":0,"low":1000,"high":2000})");
        host.command(R"({"action":"triggerRumble","controller":1,"left":300,"right":400})");
        host.command(R"({"action":"led","controller":1,"r":10,"g":20,"b":30})");
        host.command(R"({"action":"adaptiveTriggers","controller":1,"flags":255,"typeLeft":33,"typeRight":38,"left":"0102030405060708090a","right":"a1a2a3a4a5a6a7a8a9aa"})");
        host.command(R"({"action":"adaptiveTriggers","controller":0,"flags":4,"typeLeft":1,"typeRight":2,"left":"00","right":"00"})");
        // This request and the next have no pad to go to: slots run from 0 to 15, and slot 5 is
        // empty. They still have to come through the core, which is why seven requests are
        // awaited.
        host.command(R"({"action":"rumble","controller":16,"low":1,"high":1})");
        host.command(R"({"action":"rumble","controller":5,"low":1,"high":1})");
        QTRY_COMPARE_WITH_TIMEOUT(int(InputStream::hostRequests().size()), 7, TestDeadline::ms());

        // What the session does with them: each to the handler on the loop thread.
        for (const HostRequest& r : InputStream::hostRequests()) {
            if (r.kind == "rumble") h.rumble(uint16_t(r.controller), uint16_t(r.values[0]), uint16_t(r.values[1]));
            else if (r.kind == "triggerRumble") h.rumbleTriggers(uint16_t(r.controller), uint16_t(r.values[0]), uint16_t(r.values[1]));
            else if (r.kind == "led") h.setControllerLED(uint16_t(r.controller), uint8_t(r.values[0]), uint8_t(r.values[1]), uint8_t(r.values[2]));
            else if (r.kind == "adaptiveTriggers") {
                // Zeroed memory matters, because the check at the end expects every byte not
                // filled in here to be 0. The handler takes the report over and frees it, so it
                // comes from SDL's allocator and may not be touched after the call.
                auto* report = static_cast<DualSenseOutputReport*>(SDL_calloc(1, sizeof(DualSenseOutputReport)));
                // Only bits 2 and 3 are kept, so the flags 255 become 0x0C, and 4 stays 4.
                report->validFlag0 = uint8_t(r.values[0] & 0x0C);
                report->leftTriggerEffectType = uint8_t(r.values[1]);
                report->rightTriggerEffectType = uint8_t(r.values[2]);
                for (int i = 0; i < 10; i++) {
                    // The values are laid out as flags, left type, right type, ten left bytes from
                    // index 3 and ten right bytes from index 13. The loop therefore needs 23
                    // entries.
                    report->leftTriggerEffect[i] = uint8_t(r.values[size_t(3 + i)]);
                    report->rightTriggerEffect[i] = uint8_t(r.values[size_t(13 + i)]);
                }
                h.setAdaptiveTriggers(uint16_t(r.controller), report);
            }
        }
        // Requests for controller 16 and for an empty slot are ignored (and the report freed).
        h.setAdaptiveTriggers(16, static_cast<DualSenseOutputReport*>(SDL_calloc(1, sizeof(DualSenseOutputReport))));
        h.rumble(3, 5, 5);

        // Comparing the whole list also proves that the rumble requests for controllers 16, 5 and
        // 3 did not end up at this pad.
        QCOMPARE(xbox->rumbles, (std::vector<std::vector<int>> { { 1000, 2000 } }));
        QCOMPARE(dualSense->rumbles.size(), size_t(0));
        QCOMPARE(dualSense->triggerRumbles, (std::vector<std::vector<int>> { { 300, 400 } }));
        // The colour may stand anywhere in the list, so other LED settings the pad receives do not
        // upset the test.
        QVERIFY(std::find(dualSense->leds.begin(), dualSense->leds.end(), std::vector<int> { 10, 20, 30 }) != dualSense->leds.end());
        // Only the DualSense takes the trigger effects: the 47-byte report as SDL passes it on.
        QCOMPARE(xbox->effects.size(), size_t(0));
        QCOMPARE(dualSense->effects.size(), size_t(1));
        const QByteArray effect = dualSense->effects[0];
        QCOMPARE(effect.size(), 47);
        QCOMPARE(uint8_t(effect[0]), uint8_t(0x0C));
        // In the report the right trigger comes before the left: its type is at byte 10 with its
        // data at 11 to 20, then the left type at 21 with its data at 22 to 31. The remaining 15
        // bytes make up the 47.
        QCOMPARE(uint8_t(effect[10]), uint8_t(38));
        QCOMPARE(effect.mid(11, 10), QByteArray::fromHex("a1a2a3a4a5a6a7a8a9aa"));
        QCOMPARE(uint8_t(effect[21]), uint8_t(33));
        QCOMPARE(effect.mid(22, 10), QByteArray::fromHex("0102030405060708090a"));
        QCOMPARE(effect.mid(32), QByteArray(15, '\0'));
    }

    // Motion samples go out at most once per report period, and only when they change.
    void motionSensors_data()
    {
        QTest::addColumn<int>("sensor");
        QTest::addColumn<int>("rateHz");
        QTest::addColumn<QList<int>>("timesMs");
        QTest::addColumn<QList<int>>("sent"); // indexes of the samples the host gets
        // Sample 2 repeats the values of sample 0.
        QTest::newRow("accelerometer at 100 Hz") << int(SDL_SENSOR_ACCEL) << 100 << QList<int> { 0, 5, 10, 20, 30 } << QList<int> { 0, 3, 4 };
        // At 100 Hz the period is 10 ms. Sample 0 goes out, sample 1 at 5 ms is too early, sample
        // 2 at 10 ms is due but unchanged, and samples 3 and 4 at 20 and 30 ms are due and new.
        QTest::newRow("gyroscope at 100 Hz") << int(SDL_SENSOR_GYRO) << 100 << QList<int> { 0, 5, 10, 20, 30 } << QList<int> { 0, 3, 4 };
        // A rate of 0 means that the host wants no samples, however far apart they are.
        QTest::newRow("off") << int(SDL_SENSOR_ACCEL) << 0 << QList<int> { 0, 50, 100 } << QList<int> {};
        // 1000 ms does not fit a byte.
        QTest::newRow("1 Hz") << int(SDL_SENSOR_GYRO) << 1 << QList<int> { 0, 999, 1000, 1500, 2100 } << QList<int> { 0, 3 };
        // Above 1000 Hz: once per millisecond, not never.
        QTest::newRow("2000 Hz") << int(SDL_SENSOR_ACCEL) << 2000 << QList<int> { 0, 1, 1, 3, 5 } << QList<int> { 0, 1, 3, 4 };
    }

    void motionSensors()
    {
        QFETCH(int, sensor);
        QFETCH(int, rateHz);
        QFETCH(QList<int>, timesMs);
        QFETCH(QList<int>, sent);
        VirtualPad* pad = attach(k_SonyVendor, k_DualSenseProduct, "Virtual pad");
        TestHandler s = handler(true);
        SdlInputHandler& h = *s.handler;
        pump(h);
        const uint8_t motionType = sensor == SDL_SENSOR_ACCEL ? GAMEPAD_MOTION_ACCELEROMETER : GAMEPAD_MOTION_GYROSCOPE;
        // Called directly, in place of the host's request, for controller 0, the only pad.
        h.setMotionEventState(0, motionType, uint16_t(rateHz));
        // SDL measures rotation in radians per second and the host expects degrees, so the factor
        // is 180/pi. Acceleration passes unchanged.
        const double scale = sensor == SDL_SENSOR_GYRO ? 57.29578 : 1.0;
        // Sample times are counted from one base value and not from the clock, so waiting for the
        // host between samples does not change their spacing.
        const Uint32 base = SDL_GetTicks() + 100000;
        const int before = m_Stream.events({ "controllerMotion" }).size();
        int expectedSoFar = 0;
        // In the 1 Hz row, sample 1 at 999 ms is too early, sample 2 at 1000 ms is due but repeats
        // sample 0, sample 3 at 1500 ms goes out, and sample 4 follows it by only 600 ms. In the
        // 2000 Hz row, sample 2 differs from the last one sent but falls in the same millisecond.
        for (int i = 0; i < timesMs.size(); i++) {
            SDL_Event e;
            SDL_zero(e);
            e.csensor.type = SDL_CONTROLLERSENSORUPDATE;
            e.csensor.timestamp = base + Uint32(timesMs[i]);
            e.csensor.which = pad->id;
            e.csensor.sensor = sensor;
            const float v = i == 2 ? 1.0f : float(i + 1);
            // The axes get v, -v and half of v, so an exchanged axis or a lost sign would show.
            e.csensor.data[0] = v;
            e.csensor.data[1] = -v;
            e.csensor.data[2] = 0.5f * v;
            // Straight to the handler: SDL would stamp a queued event with the time of queueing.
            h.handleControllerSensorEvent(&e.csensor);
            // One at a time: the core keeps only the newest sample of a sensor queued.
            if (sent.contains(i)) {
                expectedSoFar++;
                const QJsonArray got = m_Stream.waitForEvents(before + expectedSoFar, { "controllerMotion" });
                QCOMPARE(got.size(), before + expectedSoFar);
                const QJsonObject m = got.last().toObject();
                QCOMPARE(m.value("motionType").toInt(), int(motionType));
                // The value travels as a 32-bit float. The expected one is narrowed the same way,
                // or the comparison would fail on the digits lost.
                QCOMPARE(m.value("x").toDouble(), double(float(v * scale)));
                QCOMPARE(m.value("y").toDouble(), double(float(-v * scale)));
                QCOMPARE(m.value("z").toDouble(), double(float(0.5f * v * scale)));
            }
        }
        // Samples that should have been held back might arrive late, so the final count is taken
        // only after the record has been quiet.
        QCOMPARE(m_Stream.settledEvents({ "controllerMotion" }).size(), before + int(sent.size()));
    }

    void touchpadAndBattery()
    {
        VirtualPad* pad = attach(k_SonyVendor, k_DualSenseProduct, "Virtual pad");
        TestHandler s = handler(true);
        SdlInputHandler& h = *s.handler;
        pump(h);
        const int touchesBefore = m_Stream.events({ "controllerTouch" }).size();
        for (Uint32 type : { SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADUP }) {
            SDL_Event e;
            SDL_zero(e);
            e.ctouchpad.type = type;
            e.ctouchpad.which = pad->id;
            e.ctouchpad.finger = 1;
            // 0.25, 0.75 and 0.5 are exact in binary, so they survive the way as floats and
            // compare equal to the double literals.
            e.ctouchpad.x = 0.25f;
            e.ctouchpad.y = 0.75f;
            e.ctouchpad.pressure = type == SDL_CONTROLLERTOUCHPADDOWN ? 0.5f : 0.0f;
            pushEvent(e);
        }
        pump(h);
        const QJsonArray touches = m_Stream.waitForEvents(touchesBefore + 2, { "controllerTouch" });
        QCOMPARE(touches.size(), touchesBefore + 2);
        QCOMPARE(touches[touchesBefore].toObject().value("eventType").toInt(), int(TOUCH_EVENT_DOWN));
        QCOMPARE(touches[touchesBefore].toObject().value("pointerId").toInt(), 1);
        QCOMPARE(touches[touchesBefore].toObject().value("x").toDouble(), 0.25);
        QCOMPARE(touches[touchesBefore].toObject().value("y").toDouble(), 0.75);
        QCOMPARE(touches[touchesBefore].toObject().value("pressure").toDouble(), 0.5);
        QCOMPARE(touches[touchesBefore + 1].toObject().value("eventType").toInt(), int(TOUCH_EVENT_UP));

        // The expected state and percentage for each SDL level. The row that sends nothing has to
        // stay last, because the check below walks only the first six.
        const struct { SDL_JoystickPowerLevel level; int state, percent; } levels[] = {
            { SDL_JOYSTICK_POWER_UNKNOWN, GAMEPAD_BATTERY_UNKNOWN, GAMEPAD_BATTERY_PERCENT_UNKNOWN },
            { SDL_JOYSTICK_POWER_EMPTY, GAMEPAD_BATTERY_DISCHARGING, 5 },
            { SDL_JOYSTICK_POWER_LOW, GAMEPAD_BATTERY_DISCHARGING, 20 },
            { SDL_JOYSTICK_POWER_MEDIUM, GAMEPAD_BATTERY_DISCHARGING, 50 },
            { SDL_JOYSTICK_POWER_FULL, GAMEPAD_BATTERY_DISCHARGING, 90 },
            { SDL_JOYSTICK_POWER_WIRED, GAMEPAD_BATTERY_CHARGING, GAMEPAD_BATTERY_PERCENT_UNKNOWN },
            { SDL_JOYSTICK_POWER_MAX, -1, -1 }, // no such level: nothing sent
        };
        const int batteriesBefore = m_Stream.events({ "controllerBattery" }).size();
        for (const auto& l : levels) {
            SDL_Event e;
            SDL_zero(e);
            e.jbattery.type = SDL_JOYBATTERYUPDATED;
            e.jbattery.which = pad->id;
            e.jbattery.level = l.level;
            pushEvent(e);
        }
        pump(h);
        // All six reach the host before its record settles: a quiet spell alone may come first.
        m_Stream.waitForEvents(batteriesBefore + 6, { "controllerBattery" });
        const QJsonArray batteries = m_Stream.settledEvents({ "controllerBattery" });
        // A seventh event would mean that the level outside the known ones was sent too.
        QCOMPARE(batteries.size(), batteriesBefore + 6);
        for (int i = 0; i < 6; i++) {
            QCOMPARE(batteries[batteriesBefore + i].toObject().value("batteryState").toInt(), levels[i].state);
            QCOMPARE(batteries[batteriesBefore + i].toObject().value("batteryPercentage").toInt(), levels[i].percent);
        }
    }

    void ignoredAndUnmappedDevices()
    {
        VirtualPad* pad = attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad");
        // Two devices without a mapping: this one has as many controls as a gamepad, while the
        // next has only two axes and four buttons. Only this one may be listed as an unmapped
        // gamepad.
        attach(0x1111, 0x2222, "Unmapped pad", SDL_JOYSTICK_TYPE_UNKNOWN, 6, 10, 1);
        attach(0x1111, 0x3333, "Unmapped box", SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
        // 32 hex digits and the terminating zero.
        char guid[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(pad->joystick), guid, sizeof(guid));
        // Upper case and the empty entries around the commas check that the list is compared
        // without regard to case and that empty entries do no harm. The log line is still expected
        // with the GUID as SDL writes it.
        qputenv("STREAM_IGNORE_DEVICE_GUIDS", QByteArray(",") + QByteArray(guid).toUpper() + ",");
        SdlLogCapture log;
        const int before = m_Stream.events({ "controllerArrival" }).size();
        TestHandler s = handler(true);
        // The ignored pad takes no slot, and neither do the two devices without a mapping.
        QCOMPARE(s.handler->getAttachedGamepadMask(), 0);
        pump(*s.handler);
        QCOMPARE(log.count(QStringLiteral("Skipping ignored device with GUID: %1").arg(guid)), 1);
        QCOMPARE(log.lines().filter("Joystick discovered with no mapping: Unmapped pad").size(), 1);
        QCOMPARE(log.count("Number of axes: 6 | Number of buttons: 10 | Number of hats: 1"), 1);
        // An arrival sent by mistake could come late, so the count is compared only after a quiet
        // spell.
        QCOMPARE(m_Stream.settledEvents({ "controllerArrival" }).size(), before);
        QCOMPARE(SdlInputHandler::getUnmappedGamepads(), QString("Unmapped pad"));
        QCOMPARE(log.count("Joystick likely to be an unmapped game controller"), 1);
    }

    void seventeenthPadFindsNoSlot()
    {
        for (int i = 0; i < 17; i++) QVERIFY(attach(k_XboxVendor, k_XboxOneProduct, "Virtual pad") != nullptr);
        SdlLogCapture log;
        TestHandler s = handler(true);
        // Sixteen slots give sixteen set bits, and the seventeenth pad adds none.
        QCOMPARE(s.handler->getAttachedGamepadMask(), 0xFFFF);
        pump(*s.handler);
        QCOMPARE(log.count("No open gamepad slots found!"), 1);
        // Only the waiting matters here, not the result: the arrivals get time to reach the host
        // while the handler still exists.
        m_Stream.settledEvents({ "controllerArrival" });
    }
};

// Supplies a main() with a QCoreApplication, as nothing here needs Qt's GUI. The .moc file has to
// be included because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestGamepad)
#include "tst_gamepad.moc"
