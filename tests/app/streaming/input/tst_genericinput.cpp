// The generic game-device forwarder: effect translation as a table, and a virtual wheel forwarded
// to the stream test host, which acknowledges, stays silent, refuses, stops the device or sends
// force-feedback commands as the test says: arrival and state frames, edges one by one, pings,
// time-outs and retries with a new generation, the report, and force feedback through a test
// haptics sink (SDL's virtual joysticks have no haptics).
#include "deadline.h"
#include "inputfixture.h"

#include "streaming/input/genericinput.h"
#include "streaming/input/input.h"

#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Builds an upload for slot 0, generation 5 and request 9 with one set of timings, so a table row
// changes just what it tests. The attack level 0x9000 lies above 0x7FFF on purpose: a translation
// that forgets to clamp shows up in each constant row with a force. The fade level 0x2000 is in
// range and must pass unchanged.
kvt_gd_frame upload(uint8_t type, uint8_t axes, uint16_t direction)
{
    // The arguments after the kind are slot, generation and request. Tests that send such a frame
    // to a live device must replace this header, because generation 5 and request 9 are
    // placeholders.
    kvt_gd_frame f = kvt_gd_make(KVT_GD_UPLOAD, 0, 5, 9);
    uint8_t* d = kvt_gd_data(&f);
    // The KVT_GD_..._OFF_ offsets count from the start of the frame, not from the payload. The
    // tests therefore use them with kvt_gd_data(&f) and with f.bytes alike.
    d[KVT_GD_UPLOAD_OFF_TYPE] = type;
    d[KVT_GD_UPLOAD_OFF_AXES] = axes;
    kvt_gd_put16(d + KVT_GD_UPLOAD_OFF_DIRECTION, direction);
    kvt_gd_put16(d + KVT_GD_UPLOAD_OFF_LENGTH, 500);
    kvt_gd_put16(d + KVT_GD_UPLOAD_OFF_DELAY, 20);
    kvt_gd_put16(d + KVT_GD_UPLOAD_OFF_INTERVAL, 30);
    kvt_gd_put16(d + KVT_GD_UPLOAD_OFF_ATTACK_LENGTH, 40);
    kvt_gd_put16(d + KVT_GD_UPLOAD_OFF_ATTACK_LEVEL, 0x9000);
    kvt_gd_put16(d + KVT_GD_UPLOAD_OFF_FADE_LENGTH, 50);
    kvt_gd_put16(d + KVT_GD_UPLOAD_OFF_FADE_LEVEL, 0x2000);
    return f;
}

// Takes an int so that rows can pass signed and unsigned field values through one helper. The cast
// wraps modulo 65536: -12000 is stored as 53536, which reads back as -12000 in a signed 16-bit
// field.
void put16(kvt_gd_frame& f, int offset, int value)
{
    kvt_gd_put16(kvt_gd_data(&f) + offset, uint16_t(value));
}

// The host records each frame as a hex string. A missing "frame" key gives an empty array, so
// check the size before reading at fixed offsets.
QByteArray frameBytes(const QJsonValue& event)
{
    return QByteArray::fromHex(event.toObject().value("frame").toString().toLatin1());
}

// These readers return 0 for a missing key, so an absent field can't be told from a real 0.
int gdKind(const QJsonValue& e) { return e.toObject().value("gdKind").toInt(); }
// Generation and request are unsigned 32-bit values in the frame. They are read as 64-bit integers
// because the upper half of that range doesn't fit an int.
qint64 gdGeneration(const QJsonValue& e) { return e.toObject().value("generation").toInteger(); }
qint64 gdRequest(const QJsonValue& e) { return e.toObject().value("request").toInteger(); }
int gdStatus(const QJsonValue& e) { return e.toObject().value("status").toInt(); }
int hostMs(const QJsonValue& e) { return e.toObject().value("t_ms").toInt(); }

// Filters recorded frames and keeps the order in which the host recorded them, which the tests
// rely on for first, last and edge order. A negative generation matches all generations, so the
// default counts frames across reconnects.
QJsonArray ofKind(const QJsonArray& frames, int kind, qint64 generation = -1)
{
    QJsonArray out;
    for (const QJsonValue& v : frames) {
        if (gdKind(v) == kind && (generation < 0 || gdGeneration(v) == generation)) out.append(v);
    }
    return out;
}

QString hex(const kvt_gd_frame& f)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(f.bytes), KVT_GD_FRAME_SIZE).toHex());
}

} // namespace

// Each test that needs a host starts its own stream, attaches virtual devices and creates a
// handler. The forwarder advances just when the test thread dispatches SDL events and calls
// serviceGenericDevices, so waiting has to go through loopUntil or loopFor; a plain sleep would
// stop pings, retries and replies.
class TestGenericInput : public QObject
{
    Q_OBJECT

    InputTestEnvironment m_Environment;
    // Handles opened by attachWheel, closed in cleanup even when a test fails halfway. A test that
    // closes its handle itself has to clear this list, or the handle is closed twice.
    std::vector<SDL_Joystick*> m_Joysticks;

    // Records what the forwarder hands to its haptics output. The handler keeps a raw pointer to
    // it, so a test declares the Sink before the TestHandler: locals are destroyed in reverse
    // order and the handler goes first.
    struct Sink
    {
        std::vector<kvt_gd_frame> frames;
        std::vector<SDL_HapticEffect> effects;
        int failKind = 0; // a command kind the sink fails
    };

    // Makes a handler with the generic forwarder and its feedback switched on. The defaults suit
    // most tests: background input allowed, because no stream window has the focus here, and no
    // sink, so the device has no test haptics.
    static TestHandler handler(bool background = true, bool sliderPedals = false, Sink* sink = nullptr)
    {
        TestHandler t = makeHandler([&](StreamingPreferences& p) {
            p.genericJoystick = true;
            p.genericJoystickFeedback = true;
            p.genericSliderPedals = sliderPedals;
            p.backgroundGamepad = background;
            p.multiController = true;
        });
        if (sink != nullptr) {
            // The effect pointer is null for commands that carry no effect, and what it points to
            // is copied because the test looks at it after the call. The frame is recorded before
            // the result is chosen, so commands the sink fails are in the list too.
            t.handler->setGenericTestHaptics([sink](const kvt_gd_frame& frame, const SDL_HapticEffect* effect) {
                sink->frames.push_back(frame);
                if (effect != nullptr) sink->effects.push_back(*effect);
                return frame.bytes[KVT_GD_OFF_KIND] == sink->failKind ? -1 : 0;
            });
        }
        return t;
    }

    // Attaches a virtual joystick and opens it, since the handle is needed to set its axes,
    // buttons and hats. Returns nullptr when SDL can't attach it. The handle belongs to
    // m_Joysticks, so callers may ignore the result.
    SDL_Joystick* attachWheel(int axes = 3, int buttons = 20, int hats = 1, const char* name = "Virtual Wheel",
                              SDL_JoystickType type = SDL_JOYSTICK_TYPE_WHEEL)
    {
        const SDL_VirtualJoystickDesc desc = virtualJoystick(name, 0x046d, 0xc24f, type, axes, buttons, hats);
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return nullptr;
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        m_Joysticks.push_back(joystick);
        return joystick;
    }

    // Feeds one SDL event to both input paths. The forwarder sees all events, the gamepad path
    // just controller arrivals and removals, which is what lets a test check that one device isn't
    // claimed by both.
    static void dispatch(SdlInputHandler& h, SDL_Event& e)
    {
        h.handleGenericDeviceEvent(e);
        if (e.type == SDL_CONTROLLERDEVICEADDED || e.type == SDL_CONTROLLERDEVICEREMOVED) h.handleControllerDeviceEvent(&e.cdevice);
    }

    // Runs the loop (events, then the forwarder's pass) until the host's game-device frames
    // satisfy pred.
    bool loopUntil(SdlInputHandler& h, InputStream& stream, const std::function<bool(const QJsonArray&)>& pred, int timeoutMs = TestDeadline::ms())
    {
        QJsonArray frames;
        qint64 lastRead = 0;
        // The predicate runs on each pass but on a cached copy of the record, up to about 100 ms
        // old. Tests therefore fetch the events again after the wait. With lastRead at 0 the first
        // pass reads at once.
        return pumpUntil([&](SDL_Event& e) { dispatch(h, e); },
                         [&] {
                             h.serviceGenericDevices();
                             // Reading the record costs; a few times a second is enough.
                             if (QDateTime::currentMSecsSinceEpoch() - lastRead > 100) {
                                 lastRead = QDateTime::currentMSecsSinceEpoch();
                                 frames = stream.events({ "gameDevice" });
                             }
                             return pred(frames);
                         },
                         timeoutMs);
    }

    // Runs the loop for a while.
    void loopFor(SdlInputHandler& h, int ms)
    {
        // The deadline ends the loop. The limit given to pumpUntil is 5 s longer, so it doesn't
        // cut the wait short; the result is ignored because running out the time is the purpose.
        QDeadlineTimer deadline(ms);
        pumpUntil([&](SDL_Event& e) { dispatch(h, e); },
                  [&] {
                      h.serviceGenericDevices();
                      return deadline.hasExpired();
                  },
                  ms + 5000);
    }

    static QJsonObject lastArrival(const QJsonArray& frames)
    {
        // An unacknowledged arrival is repeated and a reconnect brings a new generation, so the
        // last one describes the current device. Without an arrival the object is empty and its
        // slot and generation read as 0.
        const QJsonArray arrivals = ofKind(frames, KVT_GD_ARRIVE);
        return arrivals.isEmpty() ? QJsonObject() : arrivals.last().toObject();
    }

    // A host command frame for the current device.
    static kvt_gd_frame command(const QJsonObject& arrival, kvt_gd_kind kind, uint32_t request)
    {
        // Slot and generation come from the recorded arrival because the forwarder ignores
        // commands for another generation. Request numbers must rise from one command to the next,
        // or the command is dropped as a duplicate or as late.
        return kvt_gd_make(kind, uint8_t(arrival.value("slot").toInt()), uint32_t(arrival.value("generation").toInteger()), request);
    }

private slots:
    void initTestCase()
    {
        // The joystick subsystem is left out here. init opens it before each test and cleanup
        // closes it, so devices and their state don't carry over between tests.
        QVERIFY(m_Environment.start(SDL_INIT_TIMER | SDL_INIT_EVENTS));
    }

    void cleanupTestCase() { m_Environment.stop(); }

    void init()
    {
        // A value inherited from the shell could otherwise change which devices the handler takes.
        qunsetenv("STREAM_IGNORE_DEVICE_GUIDS");
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0, SDL_GetError());
    }

    void cleanup()
    {
        // The handles are closed before the devices are detached and the subsystem shuts down. The
        // tests' handlers are locals and are already gone at this point.
        for (SDL_Joystick* j : m_Joysticks) SDL_JoystickClose(j);
        m_Joysticks.clear();
        while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        // Detaching leaves device events in the queue, and the event subsystem stays up between
        // tests. Without the flush the next test would dispatch removals for devices it never had.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // One row per rule of the translation. With one force-feedback axis the direction becomes a
    // factor c, the sine of the angle, where 65536 is a full turn: 16384 gives 1, 0 gives 0, 49152
    // gives -1. With two axes the direction is kept as a polar angle in hundredths of a degree:
    // 16384 * 36000 / 65536 = 9000.
    void translateEffect_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("sdlType");
        QTest::addColumn<int>("directionType");
        QTest::addColumn<int>("direction0");
        QTest::addColumn<QList<int>>("values"); // per type: the fields checked below
        // Takes the frame by value and stores its bytes, so f can be edited for the next row
        // without changing the rows already added.
        auto row = [](const char* name, kvt_gd_frame f, bool ok, int type, int dirType, int dir0, QList<int> values) {
            QTest::newRow(name) << QByteArray(reinterpret_cast<const char*>(f.bytes), KVT_GD_FRAME_SIZE) << ok << type << dirType << dir0 << values;
        };
        // Constant: level, attack level, fade level, length.
        kvt_gd_frame f = upload(KVT_GD_CONSTANT, 1, 16384);
        put16(f, KVT_GD_UPLOAD_OFF_LEVEL, -12000);
        row("constant, one axis, a quarter turn: c = 1", f, true, SDL_HAPTIC_CONSTANT, SDL_HAPTIC_STEERING_AXIS, 0, { -12000, 0x7FFF, 0x2000, 500 });
        // At direction 0 the factor is 0, so the level and both envelope levels vanish. The upload
        // still counts as valid and keeps its length of 500, so the row expects success rather
        // than a refusal.
        put16(f, KVT_GD_UPLOAD_OFF_DIRECTION, 0);
        row("constant, one axis, direction 0: no force", f, true, SDL_HAPTIC_CONSTANT, SDL_HAPTIC_STEERING_AXIS, 0, { 0, 0, 0, 500 });
        put16(f, KVT_GD_UPLOAD_OFF_DIRECTION, 49152); // three quarters: c = -1, envelopes take |c|
        row("constant, one axis, three quarters: c = -1", f, true, SDL_HAPTIC_CONSTANT, SDL_HAPTIC_STEERING_AXIS, 0, { 12000, 0x7FFF, 0x2000, 500 });
        f = upload(KVT_GD_CONSTANT, 2, 16384);
        put16(f, KVT_GD_UPLOAD_OFF_LEVEL, -12000);
        // Length 0 means endless and has to become SDL_HAPTIC_INFINITY. That constant doesn't fit
        // a signed int, so the table and the check both convert it with the same cast and compare
        // equal.
        put16(f, KVT_GD_UPLOAD_OFF_LENGTH, 0);
        row("constant, two axes: polar, level as it is, endless", f, true, SDL_HAPTIC_CONSTANT, SDL_HAPTIC_POLAR, 9000, { -12000, 0x7FFF, 0x2000, int(SDL_HAPTIC_INFINITY) });
        // Ramp: start, end.
        f = upload(KVT_GD_RAMP, 1, 16384);
        // -32768 has no positive counterpart in 16 bits, so the translation limits it to -32767.
        // The end value 20000 is within range and passes unchanged, since the factor at 16384 is
        // 1.
        put16(f, KVT_GD_UPLOAD_OFF_LEVEL, -32768);
        put16(f, KVT_GD_UPLOAD_OFF_RAMP_END, 20000);
        row("ramp, one axis: clamped to 0x7FFF", f, true, SDL_HAPTIC_RAMP, SDL_HAPTIC_STEERING_AXIS, 0, { -0x7FFF, 20000 });
        // Periodic: magnitude, offset, phase, period.
        f = upload(KVT_GD_PERIODIC, 2, 0);
        kvt_gd_data(&f)[KVT_GD_UPLOAD_OFF_WAVEFORM] = KVT_GD_WAVE_SINE;
        put16(f, KVT_GD_UPLOAD_OFF_PERIOD, 100);
        // SDL gets a positive magnitude, so the sign moves into the phase. The phase 49152 is
        // 27000 hundredths of a degree; half a cycle more is 45000, which wraps at 36000 to the
        // expected 9000.
        put16(f, KVT_GD_UPLOAD_OFF_MAGNITUDE, -10000);
        put16(f, KVT_GD_UPLOAD_OFF_OFFSET, 500);
        put16(f, KVT_GD_UPLOAD_OFF_PHASE, 49152); // three quarters: 27000
        row("sine with negative magnitude: half a cycle on", f, true, SDL_HAPTIC_SINE, SDL_HAPTIC_POLAR, 0, { 10000, 500, 9000, 100 });
        // Shifting a sawtooth by half a cycle doesn't invert it, so the sign turns the waveform
        // round instead. The phase stays at 27000, and the magnitude 32768 is limited to 0x7FFF.
        kvt_gd_data(&f)[KVT_GD_UPLOAD_OFF_WAVEFORM] = KVT_GD_WAVE_SAW_UP;
        put16(f, KVT_GD_UPLOAD_OFF_MAGNITUDE, -32768);
        row("sawtooth up with negative magnitude: sawtooth down", f, true, SDL_HAPTIC_SAWTOOTHDOWN, SDL_HAPTIC_POLAR, 0, { 0x7FFF, 500, 27000, 100 });
        kvt_gd_data(&f)[KVT_GD_UPLOAD_OFF_WAVEFORM] = KVT_GD_WAVE_TRIANGLE;
        // A positive magnitude leaves waveform and phase alone, the counterpart to the two
        // negative rows above.
        put16(f, KVT_GD_UPLOAD_OFF_MAGNITUDE, 10000);
        row("triangle", f, true, SDL_HAPTIC_TRIANGLE, SDL_HAPTIC_POLAR, 0, { 10000, 500, 27000, 100 });
        // Spring: right and left saturation, coefficients, dead band and centre of both axes.
        f = upload(KVT_GD_SPRING, 2, 0);
        // Six 16-bit values per axis, so an axis block is 12 bytes. The values differ between axes
        // and sides, so a swap of left and right or of the axes is caught. For example axis 1, i =
        // 2 writes cond[8] = -310 at byte 16 of the conditions.
        const int cond[12] = { 1000, 2000, -300, 400, 50, -60, 1100, 2100, -310, 410, 51, -61 };
        for (int axis = 0; axis < 2; axis++) {
            for (int i = 0; i < 6; i++) put16(f, KVT_GD_UPLOAD_OFF_CONDITION0 + 12 * axis + 2 * i, cond[6 * axis + i]);
        }
        row("spring: conditions copied", f, true, SDL_HAPTIC_SPRING, SDL_HAPTIC_POLAR, 0, QList<int>(cond, cond + 12));
        // Refused.
        f = upload(KVT_GD_CONSTANT, 1, 16384);
        // From here each row breaks one rule in an otherwise valid frame, so a refusal can be
        // traced to that rule.
        put16(f, KVT_GD_UPLOAD_OFF_TRIGGER, 1);
        row("trigger button", f, false, 0, 0, 0, {});
        f = upload(KVT_GD_CONSTANT, 1, 16384);
        // The first id past the table: the 16 effect slots are numbered 0 to 15.
        put16(f, KVT_GD_UPLOAD_OFF_EFFECT_ID, 16);
        row("effect id 16", f, false, 0, 0, 0, {});
        row("three axes", upload(KVT_GD_CONSTANT, 3, 0), false, 0, 0, 0, {});
        row("effect type 8", upload(8, 1, 0), false, 0, 0, 0, {});
        f = upload(KVT_GD_PERIODIC, 1, 0);
        // A valid waveform is set first, so the zero period is the reason for the refusal. The
        // next row then sets a period, which leaves waveform 5 as its one invalid field.
        kvt_gd_data(&f)[KVT_GD_UPLOAD_OFF_WAVEFORM] = KVT_GD_WAVE_SINE;
        row("periodic without a period", f, false, 0, 0, 0, {});
        put16(f, KVT_GD_UPLOAD_OFF_PERIOD, 10);
        kvt_gd_data(&f)[KVT_GD_UPLOAD_OFF_WAVEFORM] = 5;
        row("waveform 5", f, false, 0, 0, 0, {});
        f = upload(KVT_GD_CONSTANT, 1, 0);
        // The rest of the frame is still a well-formed upload, so the kind itself has to be
        // checked.
        kvt_gd_data(&f)[KVT_GD_OFF_KIND] = KVT_GD_PLAY;
        row("not an upload", f, false, 0, 0, 0, {});
        f = upload(KVT_GD_CONSTANT, 1, 0);
        kvt_gd_put32(kvt_gd_data(&f) + KVT_GD_OFF_GENERATION, 0);
        row("generation 0", f, false, 0, 0, 0, {});
    }

    void translateEffect()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, ok);
        QFETCH(int, sdlType);
        QFETCH(int, directionType);
        QFETCH(int, direction0);
        QFETCH(QList<int>, values);
        kvt_gd_frame f;
        memcpy(f.bytes, frame.constData(), KVT_GD_FRAME_SIZE);
        SDL_HapticEffect e;
        // Filling the output with 0xAB shows that the translation clears it. A refused frame must
        // leave zero bytes, not what was there before, so a caller can't play a half-filled
        // effect.
        memset(&e, 0xAB, sizeof(e));
        QCOMPARE(GenericInput::translateEffect(f, &e), ok);
        if (!ok) {
            const SDL_HapticEffect zero {};
            QVERIFY(memcmp(&e, &zero, sizeof(e)) == 0);
            return;
        }
        QCOMPARE(int(e.type), sdlType);
        // SDL_HapticEffect is a union whose constant, periodic, condition and ramp structs begin
        // with the same fields. Direction, delay and interval can therefore be read through the
        // constant member for all the types in the table.
        QCOMPARE(int(e.constant.direction.type), directionType);
        QCOMPARE(int(e.constant.direction.dir[0]), direction0);
        QCOMPARE(int(e.constant.delay), 20);
        QCOMPARE(int(e.constant.interval), 30);
        switch (sdlType) {
        case SDL_HAPTIC_CONSTANT:
            QCOMPARE((QList<int> { e.constant.level, e.constant.attack_level, e.constant.fade_level, int(e.constant.length) }), values);
            QCOMPARE(int(e.constant.attack_length), 40);
            QCOMPARE(int(e.constant.fade_length), 50);
            break;
        case SDL_HAPTIC_RAMP:
            QCOMPARE((QList<int> { e.ramp.start, e.ramp.end }), values);
            break;
        case SDL_HAPTIC_SPRING: {
            QList<int> got;
            for (int axis = 0; axis < 2; axis++) {
                // Read in the order in which the spring row wrote its values: saturation and
                // coefficient right before left, then dead band and centre.
                got << e.condition.right_sat[axis] << e.condition.left_sat[axis] << e.condition.right_coeff[axis]
                    << e.condition.left_coeff[axis] << e.condition.deadband[axis] << e.condition.center[axis];
            }
            QCOMPARE(got, values);
            break;
        }
        // Sine, triangle and both sawtooths share the periodic struct; the check of e.type above
        // has already told them apart.
        default:
            QCOMPARE((QList<int> { e.periodic.magnitude, e.periodic.offset, e.periodic.phase, e.periodic.period }), values);
            break;
        }
    }

    void wheelAtAnAcknowledgingHost()
    {
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        SDL_Joystick* wheel = attachWheel();
        QVERIFY(wheel != nullptr);
        // Moved before the handler exists, so the arrival has to carry the axis position.
        // Otherwise the host would start with a centred axis until the wheel is next moved.
        SDL_JoystickSetVirtualAxis(wheel, 0, -1234);
        Sink sink;
        TestHandler s = handler(true, true, &sink);
        SdlInputHandler& h = *s.handler;

        // Arrival, acknowledged, then the state.
        QVERIFY(loopUntil(h, stream, [](const QJsonArray& f) { return ofKind(f, KVT_GD_STATE).size() >= 1; }));
        const QJsonArray frames = stream.events({ "gameDevice" });
        const QJsonObject arrival = lastArrival(frames);
        const QByteArray a = frameBytes(arrival);
        QCOMPARE(a.size(), 112);
        const auto* d = reinterpret_cast<const uint8_t*>(a.constData());
        QCOMPARE(int(d[KVT_GD_OFF_SLOT]), 0);
        // The request counter starts at 1 with the arrival; states and pings continue from there.
        QCOMPARE(kvt_gd_u32(d + KVT_GD_OFF_REQUEST), 1u);
        QCOMPARE(int(d[KVT_GD_ARRIVE_OFF_AXES]), 3);
        QCOMPARE(int(d[KVT_GD_ARRIVE_OFF_BUTTONS]), 20);
        QCOMPARE(int(d[KVT_GD_ARRIVE_OFF_HATS]), 1);
        QCOMPARE(int(d[KVT_GD_ARRIVE_OFF_DEVICE_TYPE]), KVT_GD_DEVICE_WHEEL);
        QCOMPARE(kvt_gd_u16(d + KVT_GD_ARRIVE_OFF_VENDOR), uint16_t(0x046d));
        QCOMPARE(kvt_gd_u16(d + KVT_GD_ARRIVE_OFF_PRODUCT), uint16_t(0xc24f));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(d + KVT_GD_ARRIVE_OFF_NAME)), QByteArray("Virtual Wheel"));
        QCOMPARE(int(d[KVT_GD_ARRIVE_OFF_SLIDER_PEDALS]), 1);
        QCOMPARE(kvt_gd_i16(d + KVT_GD_ARRIVE_OFF_AXIS_VALUES), int16_t(-1234));
        // The sink offers every effect: all seven types, four waveforms, 16 slots, one axis, both flags.
        QCOMPARE(kvt_gd_u32(d + KVT_GD_ARRIVE_OFF_EFFECTS), 0xFEu);
        // Bit n stands for waveform n, so 0x1E is bits 1 to 4. The effect mask 0xFE above likewise
        // is bits 1 to 7.
        QCOMPARE(kvt_gd_u32(d + KVT_GD_ARRIVE_OFF_WAVEFORMS), 0x1Eu);
        QCOMPARE(kvt_gd_u16(d + KVT_GD_ARRIVE_OFF_EFFECT_SLOTS), uint16_t(16));
        QCOMPARE(int(d[KVT_GD_ARRIVE_OFF_FF_AXES]), 1);
        QCOMPARE(int(d[KVT_GD_ARRIVE_OFF_FF_FLAGS]), 3);
        const qint64 generation = gdGeneration(arrival);

        // Three presses within one pass reach the host as three states, in order.
        const int statesBefore = ofKind(stream.events({ "gameDevice" }), KVT_GD_STATE, generation).size();
        for (int b : { 0, 5, 19 }) SDL_JoystickSetVirtualButton(wheel, b, 1);
        // Axis moves needn't be kept one by one as button edges are; just the final 4000 is
        // checked. The wait below asks for four more states, one for each press and one for the
        // hat.
        SDL_JoystickSetVirtualAxis(wheel, 1, 3000);
        SDL_JoystickSetVirtualAxis(wheel, 1, 4000);
        SDL_JoystickSetVirtualHat(wheel, 0, SDL_HAT_LEFTUP);
        QVERIFY(loopUntil(h, stream, [&](const QJsonArray& f) { return ofKind(f, KVT_GD_STATE, generation).size() >= statesBefore + 4; }));
        const QJsonArray states = ofKind(stream.events({ "gameDevice" }), KVT_GD_STATE, generation);
        QList<QByteArray> buttons;
        qint64 lastRequest = 0;
        for (int i = statesBefore; i < states.size(); i++) {
            const QByteArray st = frameBytes(states[i]);
            // A keep-alive state sent just before the presses may be recorded after the count.
            if (buttons.isEmpty() && st.mid(KVT_GD_STATE_OFF_BUTTONS, 3) == QByteArray(3, '\0')) continue;
            buttons << st.mid(KVT_GD_STATE_OFF_BUTTONS, 3);
            // The host can order the states by their request numbers, so each must be higher than
            // the one before. The numbers may have gaps, since pings draw on the same counter.
            QVERIFY(gdRequest(states[i]) > lastRequest);
            lastRequest = gdRequest(states[i]);
        }
        QVERIFY(buttons.size() >= 4);
        // Button n is bit n % 8 of byte n / 8, and each state holds all buttons pressed so far.
        // Button 0 gives 01, button 5 adds 0x20 for 21, and button 19 sets bit 3 of the third
        // byte, 08. Had the presses been merged, the first state would already be 210008.
        QCOMPARE(buttons.mid(0, 3), (QList<QByteArray> { QByteArray::fromHex("010000"), QByteArray::fromHex("210000"), QByteArray::fromHex("210008") }));
        const QByteArray last = frameBytes(states.last());
        const auto* l = reinterpret_cast<const uint8_t*>(last.constData());
        QCOMPARE(kvt_gd_i16(l + KVT_GD_STATE_OFF_AXES), int16_t(-1234));
        QCOMPARE(kvt_gd_i16(l + KVT_GD_STATE_OFF_AXES + 2), int16_t(4000));
        QCOMPARE(int(l[KVT_GD_STATE_OFF_HATS]), KVT_GD_HAT_UP | KVT_GD_HAT_LEFT);

        // Pings about every 250 ms keep it alive; the one counter runs on through them.
        loopFor(h, 3000);
        const QJsonArray later = stream.events({ "gameDevice" });
        QCOMPARE(ofKind(later, KVT_GD_REMOVE).size(), 0);
        const QJsonArray pings = ofKind(later, KVT_GD_PING, generation);
        // Three seconds at one ping per 250 ms make about twelve. Asking for eight leaves room for
        // a slow machine.
        QVERIFY2(pings.size() >= 8, qPrintable(QString::number(pings.size())));
        for (int i = 1; i < pings.size(); i++) QVERIFY(gdRequest(pings[i]) > gdRequest(pings[i - 1]));

        // The report reaches the preferences on their own thread.
        QTRY_VERIFY_WITH_TIMEOUT(s.prefs->joystickDiagnosticReport.contains("Device 1: Virtual Wheel [Host device ready]"), TestDeadline::ms());
        const QString report = s.prefs->joystickDiagnosticReport;
        QVERIFY2(report.startsWith("Generic joystick/wheel preview v1\nConnected; bind the virtual device controls in the game\n"
                                   "Slider pedals: DirectInput Slider 0 -> Linux ABS_BRAKE, Slider 1 -> Linux ABS_GAS\n"),
                 qPrintable(report));
        // The ids are printed in hex without leading zeros, so 0x046d appears as 46d, and the mask
        // 254 is 0xFE in decimal. The text stops at "reports=" because that count varies from run
        // to run.
        QVERIFY(report.contains("VID/PID: 46d/c24f; axes=3, buttons=20, hats=1\nFF effect mask=254; reports="));
        QVERIFY(report.contains("\nAxes: 0=-1234 1=4000 2=0\nPressed buttons: 0 5 19\nHats: 9\nHaptics: Standard force feedback available\n"));

        // Unplugged: one removal frame, and the sink is told to stop.
        SDL_JoystickClose(wheel);
        // The handle is closed already, so cleanup must not close it again.
        m_Joysticks.clear();
        SDL_JoystickDetachVirtual(0);
        QVERIFY(loopUntil(h, stream, [&](const QJsonArray& f) { return ofKind(f, KVT_GD_REMOVE, generation).size() == 1; }));
        // Guards back(), which must not be called on an empty vector.
        QVERIFY(!sink.frames.empty());
        QCOMPARE(int(sink.frames.back().bytes[KVT_GD_OFF_KIND]), int(KVT_GD_STOP));
    }

    // No acknowledgement: the arrival goes out about every 250 ms, after 1.5 s the device is
    // removed and 1 s later opened again with a new generation.
    void hostThatNeverAcknowledges()
    {
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        stream.host().command(R"({"action":"gameDeviceReplies","arrival":"none"})");
        attachWheel();
        TestHandler s = handler();
        SdlInputHandler& h = *s.handler;
        // Waits for an arrival whose generation differs from the first one, which shows the whole
        // cycle of time-out, removal and reopening. The limit of 60 s is far above the roughly 2.5
        // s the cycle takes.
        QVERIFY(loopUntil(h, stream, [](const QJsonArray& f) {
            return ofKind(f, KVT_GD_ARRIVE).size() >= 2 && gdGeneration(ofKind(f, KVT_GD_ARRIVE).last()) != gdGeneration(ofKind(f, KVT_GD_ARRIVE)[0]);
        }, 60000));
        const QJsonArray frames = stream.events({ "gameDevice" });
        const qint64 first = gdGeneration(ofKind(frames, KVT_GD_ARRIVE)[0]);
        const QJsonArray arrivals = ofKind(frames, KVT_GD_ARRIVE, first);
        const QJsonArray removals = ofKind(frames, KVT_GD_REMOVE, first);
        QCOMPARE(removals.size(), 1);
        // About six arrivals in 1.5 s; a loaded machine may run fewer passes.
        QVERIFY2(arrivals.size() >= 3 && arrivals.size() <= 8, qPrintable(QString::number(arrivals.size())));
        const int openedMs = hostMs(arrivals[0]);
        // Both times are the host's own stamps, so the clocks of two sides aren't mixed. The 50 ms
        // below the 1.5 s time-out allow for delivery that isn't equally quick for both frames.
        QVERIFY2(hostMs(removals[0]) - openedMs >= 1450, qPrintable(QString::number(hostMs(removals[0]) - openedMs)));
        const QJsonObject next = ofKind(frames, KVT_GD_ARRIVE).last().toObject();
        // A reconnect raises the generation by exactly one, so late frames for the old device can
        // be told from those for the new one.
        QCOMPARE(gdGeneration(next), first + 1);
        QVERIFY(hostMs(next) - hostMs(removals[0]) >= 950);
        QTRY_VERIFY_WITH_TIMEOUT(s.prefs->joystickDiagnosticReport.contains("\nDevice/Host feedback timed out\n"), TestDeadline::ms());
    }

    // The replies are host settings as JSON, and an empty status means the report isn't checked.
    // The bounds tell the causes apart: a refusal or a failed pong must take effect quickly,
    // within 1000 or 1200 ms, while missing pongs must run into the time-out, so not before 1450
    // ms. A refused creation waits 3 s before the retry, the others 1 s.
    void hostFailures_data()
    {
        QTest::addColumn<QString>("replies");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("removedAfterMin"); // ms from the arrival to the removal
        QTest::addColumn<int>("removedAfterMax");
        QTest::addColumn<int>("retryMs");
        QTest::newRow("the host cannot create the device") << R"({"action":"gameDeviceReplies","arrival":3})"
                                                           << "Linux Host could not create the virtual device (check /dev/uinput permissions)"
                                                           << 0 << 1000 << 3000;
        QTest::newRow("a failed pong") << R"({"action":"gameDeviceReplies","arrival":0,"pong":1})" << QString() << 0 << 1200 << 1000;
        QTest::newRow("no pongs") << R"({"action":"gameDeviceReplies","arrival":0,"pong":"none"})" << QString() << 1450 << 4000 << 1000;
    }

    void hostFailures()
    {
        QFETCH(QString, replies);
        QFETCH(QString, status);
        QFETCH(int, removedAfterMin);
        QFETCH(int, removedAfterMax);
        QFETCH(int, retryMs);
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        stream.host().command(replies.toStdString());
        attachWheel();
        TestHandler s = handler();
        SdlInputHandler& h = *s.handler;
        QVERIFY(loopUntil(h, stream, [](const QJsonArray& f) {
            const QJsonArray a = ofKind(f, KVT_GD_ARRIVE);
            return a.size() >= 2 && gdGeneration(a.last()) != gdGeneration(a[0]);
        }, 60000));
        const QJsonArray frames = stream.events({ "gameDevice" });
        const qint64 first = gdGeneration(ofKind(frames, KVT_GD_ARRIVE)[0]);
        // Restricted to the first generation, because the retried device meets the same replies
        // and may have been removed as well by now.
        const QJsonArray removals = ofKind(frames, KVT_GD_REMOVE, first);
        QCOMPARE(removals.size(), 1);
        const int removedAfter = hostMs(removals[0]) - hostMs(ofKind(frames, KVT_GD_ARRIVE, first)[0]);
        QVERIFY2(removedAfter >= removedAfterMin && removedAfter <= removedAfterMax, qPrintable(QString::number(removedAfter)));
        const int gap = hostMs(ofKind(frames, KVT_GD_ARRIVE, first + 1)[0]) - hostMs(removals[0]);
        // Only the lower bound: a loaded machine may retry late, never early.
        QVERIFY2(gap >= retryMs - 50, qPrintable(QString::number(gap)));
        if (!status.isEmpty()) QTRY_VERIFY_WITH_TIMEOUT(s.prefs->joystickDiagnosticReport.contains("\n" + status + "\n"), TestDeadline::ms());
    }

    void hostStopsTheDevice()
    {
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        attachWheel();
        TestHandler s = handler();
        SdlInputHandler& h = *s.handler;
        QVERIFY(loopUntil(h, stream, [](const QJsonArray& f) { return ofKind(f, KVT_GD_STATE).size() >= 1; }));
        const QJsonObject arrival = lastArrival(stream.events({ "gameDevice" }));
        // Built from the live arrival, so slot and generation match. The status set next is what
        // the report must show at the end, as "status 2".
        kvt_gd_frame stop = command(arrival, KVT_GD_STOP, 77);
        stop.bytes[KVT_GD_OFF_STATUS] = KVT_GD_UNSUPPORTED;
        // A stop of another generation is stale and ignored.
        kvt_gd_frame stale = stop;
        kvt_gd_put32(stale.bytes + KVT_GD_OFF_GENERATION, uint32_t(arrival.value("generation").toInteger() + 100));
        stream.host().command(QStringLiteral(R"({"action":"gameDevice","frame":"%1"})").arg(hex(stale)).toStdString());
        // Nothing is expected to happen, so the loop has to run long enough for the stale stop to
        // arrive and be handled before the absence of a removal means anything.
        loopFor(h, 600);
        QCOMPARE(ofKind(stream.events({ "gameDevice" }), KVT_GD_REMOVE).size(), 0);
        stream.host().command(QStringLiteral(R"({"action":"gameDevice","frame":"%1"})").arg(hex(stop)).toStdString());
        QVERIFY(loopUntil(h, stream, [](const QJsonArray& f) { return ofKind(f, KVT_GD_REMOVE).size() == 1; }));
        QTRY_VERIFY_WITH_TIMEOUT(s.prefs->joystickDiagnosticReport.contains("\nHost stopped virtual device (status 2)\n"), TestDeadline::ms());
    }

    // Force-feedback commands from the host, played through the test haptics sink, each answered.
    void forceFeedback()
    {
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        attachWheel();
        Sink sink;
        TestHandler s = handler(true, false, &sink);
        SdlInputHandler& h = *s.handler;
        QVERIFY(loopUntil(h, stream, [](const QJsonArray& f) { return ofKind(f, KVT_GD_STATE).size() >= 1; }));
        const QJsonObject arrival = lastArrival(stream.events({ "gameDevice" }));
        const qint64 generation = arrival.value("generation").toInteger();

        struct Step
        {
            kvt_gd_frame frame;
            int reply; // status of the answer, -1: none
        };
        // Makes a command header for the live device and sets the effect id, which the play and
        // erase steps use to pick a slot.
        auto cmd = [&](kvt_gd_kind kind, uint32_t request, int effectId = 0) {
            kvt_gd_frame f = command(arrival, kind, request);
            kvt_gd_put16(f.bytes + KVT_GD_CMD_OFF_EFFECT_ID, uint16_t(effectId));
            return f;
        };
        kvt_gd_frame constant = upload(KVT_GD_CONSTANT, 1, 16384);
        // upload() fills in a fixed generation and request that the live device would not accept.
        // Copying the bytes before the payload replaces kind, slot, generation and request and
        // leaves the effect itself as it was.
        memcpy(constant.bytes, cmd(KVT_GD_UPLOAD, 10).bytes, KVT_GD_PAYLOAD_OFFSET);
        put16(constant, KVT_GD_UPLOAD_OFF_LEVEL, 8000);
        kvt_gd_frame play = cmd(KVT_GD_PLAY, 11, 0);
        kvt_gd_put32(play.bytes + KVT_GD_PLAY_OFF_ITERATIONS, 1);
        kvt_gd_frame gain = cmd(KVT_GD_GAIN, 15);
        kvt_gd_put16(gain.bytes + KVT_GD_GAIN_OFF_VALUE, 65535);
        kvt_gd_frame badStatus = cmd(KVT_GD_AUTOCENTER, 17);
        // A command that carries a status other than OK is malformed and must be answered with
        // KVT_GD_INVALID, without reaching the sink.
        badStatus.bytes[KVT_GD_OFF_STATUS] = KVT_GD_IO;
        kvt_gd_frame twoAxes = upload(KVT_GD_CONSTANT, 2, 0);
        memcpy(twoAxes.bytes, cmd(KVT_GD_UPLOAD, 18, 1).bytes, KVT_GD_PAYLOAD_OFFSET);
        kvt_gd_put16(twoAxes.bytes + KVT_GD_UPLOAD_OFF_EFFECT_ID, 1);
        // The order matters. Effect 0 is uploaded before it is played and erased after that, and
        // request numbers rise from 10 to 19 apart from two steps that break the rule on purpose:
        // the repeated 11 and the late 9. Refused commands use up their number too, so 12 and 13
        // are followed by 14.
        const std::vector<Step> steps = {
            { constant, KVT_GD_OK },
            { play, KVT_GD_OK },
            { play, -1 },                                 // the same request again: a duplicate
            { cmd(KVT_GD_PLAY, 9, 0), -1 },               // an older request: late
            { cmd(KVT_GD_PLAY, 12, 20), KVT_GD_UNSUPPORTED }, // beyond the effect table
            { cmd(KVT_GD_PLAY, 13, 5), KVT_GD_UNSUPPORTED },  // an empty effect slot
            { cmd(KVT_GD_AUTOCENTER, 14), KVT_GD_OK },
            { gain, KVT_GD_OK },
            { cmd(KVT_GD_ERASE, 16, 0), KVT_GD_OK },
            { badStatus, KVT_GD_INVALID },
            { twoAxes, KVT_GD_UNSUPPORTED },              // the wheel has one force-feedback axis
            { cmd(KVT_GD_ERASE, 19, 3), KVT_GD_OK },      // erasing an empty slot succeeds
        };
        std::vector<int> expectedReplies;
        for (const Step& step : steps) {
            stream.host().command(QStringLiteral(R"({"action":"gameDevice","frame":"%1"})").arg(hex(step.frame)).toStdString());
            if (step.reply >= 0) expectedReplies.push_back(step.reply);
            const size_t want = expectedReplies.size();
            // Waits for the total number of answers so far. For a step without an answer this
            // holds at once, so the 100 ms run after it is what gives an unwanted answer time to
            // appear.
            QVERIFY(loopUntil(h, stream, [&](const QJsonArray& f) { return size_t(ofKind(f, KVT_GD_REPLY, generation).size()) >= want; }));
            loopFor(h, 100);
        }
        loopFor(h, 500);
        const QJsonArray replies = ofKind(stream.events({ "gameDevice" }), KVT_GD_REPLY, generation);
        std::vector<int> got;
        for (const QJsonValue& r : replies) got.push_back(gdStatus(r));
        // Comparing the full list also proves that the duplicate and the late command got no
        // answer; one extra reply would shift the rest.
        QCOMPARE(got, expectedReplies);
        const std::vector<qint64> requests = { 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 };
        // Each answer repeats the request number of its command, which is how the host matches the
        // two.
        for (size_t i = 0; i < requests.size(); i++) QCOMPARE(gdRequest(replies[int(i)]), requests[i]);

        // What the sink played: the upload with its translated effect, play, autocentre, gain, erase.
        std::vector<int> kinds;
        for (const kvt_gd_frame& f : sink.frames) kinds.push_back(f.bytes[KVT_GD_OFF_KIND]);
        // The refused requests 12, 13, 17 and 18 are missing because they are turned down before
        // the sink. Both erases are there, since erasing the empty slot 3 is passed on as well.
        QCOMPARE(kinds, (std::vector<int> { KVT_GD_UPLOAD, KVT_GD_PLAY, KVT_GD_AUTOCENTER, KVT_GD_GAIN, KVT_GD_ERASE, KVT_GD_ERASE }));
        // Just the upload carries an effect, and the two-axis upload was refused before it could
        // be played.
        QCOMPARE(sink.effects.size(), size_t(1));
        QCOMPARE(int(sink.effects[0].type), int(SDL_HAPTIC_CONSTANT));
        QCOMPARE(int(sink.effects[0].constant.level), 8000);

        // A device failure on an effect it holds reconnects the device; on a new effect it only fails.
        sink.failKind = KVT_GD_UPLOAD;
        // Effect 2 has not been uploaded before, so its failure loses nothing the host believes to
        // be loaded. Request 30 lies above the 19 used last, or the command would be dropped as
        // late.
        kvt_gd_frame fresh = constant;
        kvt_gd_put32(fresh.bytes + KVT_GD_OFF_REQUEST, 30);
        kvt_gd_put16(fresh.bytes + KVT_GD_UPLOAD_OFF_EFFECT_ID, 2);
        stream.host().command(QStringLiteral(R"({"action":"gameDevice","frame":"%1"})").arg(hex(fresh)).toStdString());
        QVERIFY(loopUntil(h, stream, [&](const QJsonArray& f) { return ofKind(f, KVT_GD_REPLY, generation).size() == replies.size() + 1; }));
        QCOMPARE(gdStatus(ofKind(stream.events({ "gameDevice" }), KVT_GD_REPLY, generation).last()), int(KVT_GD_IO));
        QCOMPARE(ofKind(stream.events({ "gameDevice" }), KVT_GD_REMOVE).size(), 0);
        sink.failKind = 0;
        // Step 16 erased effect 0, so it is uploaded again with the sink working. The failing play
        // below then hits an effect the device holds.
        kvt_gd_put32(constant.bytes + KVT_GD_OFF_REQUEST, 31);
        stream.host().command(QStringLiteral(R"({"action":"gameDevice","frame":"%1"})").arg(hex(constant)).toStdString());
        QVERIFY(loopUntil(h, stream, [&](const QJsonArray& f) { return ofKind(f, KVT_GD_REPLY, generation).size() == replies.size() + 2; }));
        sink.failKind = KVT_GD_PLAY;
        kvt_gd_put32(play.bytes + KVT_GD_OFF_REQUEST, 32);
        stream.host().command(QStringLiteral(R"({"action":"gameDevice","frame":"%1"})").arg(hex(play)).toStdString());
        QVERIFY(loopUntil(h, stream, [&](const QJsonArray& f) { return ofKind(f, KVT_GD_REMOVE, generation).size() == 1; }));
        // The failed play is still answered, with KVT_GD_IO, although the device is being
        // reconnected. The host isn't left waiting for a reply.
        QCOMPARE(gdStatus(ofKind(stream.events({ "gameDevice" }), KVT_GD_REPLY, generation).last()), int(KVT_GD_IO));
        QTRY_VERIFY_WITH_TIMEOUT(s.prefs->joystickDiagnosticReport.contains("\nForce-feedback output failed; reconnecting device\n"), TestDeadline::ms());
    }

    // Devices that stay home: nothing reaches the host, the report says why.
    void notForwarded_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("axes");
        QTest::addColumn<QString>("status");
        QTest::newRow("host without game devices") << "gfe" << 3 << "Host does not support generic devices; update the Linux Host";
        // One axis above the limit of 16; buttons and hats stay within theirs, so the axes alone
        // cause the refusal.
        QTest::newRow("17 axes") << "sunshine" << 17 << "Device exceeds preview limits (16 axes / 128 buttons / 4 hats)";
    }

    void notForwarded()
    {
        QFETCH(QString, profile);
        QFETCH(int, axes);
        QFETCH(QString, status);
        InputStream stream;
        QVERIFY(stream.start(profile.toStdString()));
        QVERIFY(attachWheel(axes, 4, 0, "Big Stick", SDL_JOYSTICK_TYPE_FLIGHT_STICK) != nullptr);
        TestHandler s = handler();
        loopFor(*s.handler, 1200);
        // No frame of any kind may reach the host, not even an arrival that is withdrawn later.
        QCOMPARE(stream.settledEvents({ "gameDevice" }).size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(s.prefs->joystickDiagnosticReport.contains("\n" + status + "\n"), TestDeadline::ms());
    }

    // A wheel SDL also knows as a game controller belongs to the forwarder, a gamepad does not.
    void wheelsAndGamepadsTakeTheirOwnPaths()
    {
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        attachWheel(3, 4, 0, "Mapped Wheel", SDL_JOYSTICK_TYPE_WHEEL);
        attachWheel(6, 15, 0, "Plain Pad", SDL_JOYSTICK_TYPE_GAMECONTROLLER);
        char guid[33];
        // The wheel was attached first and so has index 0. The buffer holds 32 hex digits and the
        // terminator.
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(0), guid, sizeof(guid));
        TestHandler s = handler();
        SdlInputHandler& h = *s.handler;
        // Added after the handler was made, so SDL begins to treat the wheel as a controller while
        // the handler is running. A negative result means SDL rejected the mapping.
        QVERIFY(SDL_GameControllerAddMapping(qPrintable(QStringLiteral("%1,Mapped Wheel,a:b0,b:b1,leftx:a0,lefty:a1,").arg(guid))) >= 0);
        QVERIFY(SDL_IsGameController(0));
        QVERIFY(loopUntil(h, stream, [](const QJsonArray& f) { return ofKind(f, KVT_GD_STATE).size() >= 1; }));
        // The mapping made the wheel a controller too: the gamepad path leaves it alone.
        SDL_Event added;
        // The event is pushed by hand, so the gamepad path is sure to be offered the wheel. For an
        // added event, which is a device index, not an instance id.
        SDL_zero(added);
        added.cdevice.type = SDL_CONTROLLERDEVICEADDED;
        added.cdevice.which = 0;
        SDL_PushEvent(&added);
        loopFor(h, 500);
        stream.waitForEvents(1, { "controllerArrival" });
        const QJsonArray arrivals = stream.settledEvents({ "controllerArrival" });
        // One arrival for two devices: the pad. A second one would mean that the wheel was sent to
        // the host twice, once by each path.
        QCOMPARE(arrivals.size(), 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(frameBytes(lastArrival(stream.events({ "gameDevice" }))).constData() + KVT_GD_ARRIVE_OFF_NAME)),
                 QByteArray("Mapped Wheel"));
    }

    // Transitions pile up while the host has not acknowledged; the 65th reconnects the device.
    void transitionQueueOverflow()
    {
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        stream.host().command(R"({"action":"gameDeviceReplies","arrival":"none"})");
        SDL_Joystick* wheel = attachWheel();
        TestHandler s = handler();
        SdlInputHandler& h = *s.handler;
        QVERIFY(loopUntil(h, stream, [](const QJsonArray& f) { return ofKind(f, KVT_GD_ARRIVE).size() >= 1; }));
        // Even steps press and odd steps release, so each of the 65 updates is a real edge;
        // setting the same value again would produce no event. The loop dispatches events without
        // calling serviceGenericDevices, so no pass runs while the 64 places fill up.
        for (int i = 0; i < 65; i++) {
            SDL_JoystickSetVirtualButton(wheel, 0, Uint8(i % 2 == 0));
            // Updating after each change turns it into an event of its own. Several changes of one
            // button between two updates would collapse into the last.
            SDL_JoystickUpdate();
            SDL_Event e;
            while (SDL_PollEvent(&e)) dispatch(h, e);
        }
        // The unacknowledged device is also removed by its time-out, so more than one removal
        // may be seen on a slow machine; the report names the overflow either way.
        QVERIFY(loopUntil(h, stream, [](const QJsonArray& f) { return ofKind(f, KVT_GD_REMOVE).size() >= 1; }, 60000));
        // States must wait for the acknowledgement, which this host withholds, so none of the
        // queued edges may have been sent.
        QCOMPARE(ofKind(stream.events({ "gameDevice" }), KVT_GD_STATE).size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(s.prefs->joystickDiagnosticReport.contains("\nInput transition queue overflow; reconnecting device\n"), TestDeadline::ms());
    }

    void focusAndActivity()
    {
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        attachWheel();
        // Without background input and without a focused stream window the forwarder waits.
        TestHandler s = handler(false);
        SdlInputHandler& h = *s.handler;
        loopFor(h, 1200);
        // Pausing holds back the arrival too, so the host doesn't learn of the wheel at all.
        QCOMPARE(stream.events({ "gameDevice" }).size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(s.prefs->joystickDiagnosticReport.contains("\nPaused while Client is inactive\n"), TestDeadline::ms());

        // With background input it forwards, and focus loss leaves the device alone.
        s.handler.reset();
        // The first handler is released before this one is made, so the two don't compete for the
        // wheel. It sent no arrival, and so the removal counted at the end belongs to this
        // handler.
        TestHandler b = handler(true);
        QVERIFY(loopUntil(*b.handler, stream, [](const QJsonArray& f) { return ofKind(f, KVT_GD_STATE).size() >= 1; }));
        // Focus loss may pause a handler without background input. With it the device must stay
        // connected, so 600 ms pass without a removal.
        b.handler->notifyFocusLost();
        loopFor(*b.handler, 600);
        QCOMPARE(ofKind(stream.events({ "gameDevice" }), KVT_GD_REMOVE).size(), 0);
        // The handler going away releases it at the host.
        b.handler.reset();
        // No loop runs after the reset, so the removal has to be sent while the handler is being
        // destroyed. Exactly one is expected; without it the host would keep the virtual device
        // until it notices the silence.
        QCOMPARE(ofKind(stream.settledEvents({ "gameDevice" }), KVT_GD_REMOVE).size(), 1);
    }
};

// Runs on a QCoreApplication without a GUI. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestGenericInput)
#include "tst_genericinput.moc"
