// Touch and pen against the stream test host: native touch and pen on a host that takes them
// (positions in the video region, pointer ids, indirect devices ignored), the mouse emulation of
// a touchscreen on a host that does not (taps, the second tap at the first one's place, long
// press), and the virtual trackpad (taps with one and two fingers, moves, drags). No touchscreen
// exists here, so the touch devices SDL would report are the test's own.
#include "inputfixture.h"

#include "streaming/input/input.h"

#include <QByteArrayView>
#include <QtTest>

#include <algorithm>
#include <map>

namespace {

constexpr SDL_TouchID k_Screen = 11, k_Pen = 12, k_Touchpad = 13;

// The touch devices of the test, with the fingers on them.
class ScriptedTouchDevices : public SdlTouchDevices
{
public:
    std::map<SDL_TouchID, std::vector<SDL_FingerID>> fingers;

    SDL_TouchDeviceType deviceType(SDL_TouchID id) const override
    {
        return id == k_Touchpad ? SDL_TOUCH_DEVICE_INDIRECT_RELATIVE : id == k_Screen || id == k_Pen ? SDL_TOUCH_DEVICE_DIRECT : SDL_TOUCH_DEVICE_INVALID;
    }
    QString deviceName(SDL_TouchID id) const override { return id == k_Pen ? "pen" : "Touchscreen"; }
    int fingerCount(SDL_TouchID id) const override { return int(fingers.count(id) ? fingers.at(id).size() : 0); }
    int fingerIndex(SDL_TouchID id, SDL_FingerID finger) const override
    {
        if (!fingers.count(id)) return -1;
        const auto& list = fingers.at(id);
        const auto it = std::find(list.begin(), list.end(), finger);
        return it == list.end() ? -1 : int(it - list.begin());
    }
};

// A 1280x720 stream in a 640x480 window: the video is 640x360 at y = 60.
constexpr int k_StreamWidth = 1280, k_StreamHeight = 720;

} // namespace

class TestTouch : public QObject
{
    Q_OBJECT

    InputTestEnvironment m_Environment;
    SDL_Window* m_Window = nullptr;
    ScriptedTouchDevices* m_Devices = nullptr;
    Uint32 m_Clock = 100000;

    TestHandler handler(bool absoluteTouch)
    {
        TestHandler t = makeHandler([&](StreamingPreferences& p) { p.absoluteTouchMode = absoluteTouch; }, m_Window, k_StreamWidth,
                                    k_StreamHeight);
        auto devices = std::make_unique<ScriptedTouchDevices>();
        m_Devices = devices.get();
        t.handler->setTouchDevices(std::move(devices));
        return t;
    }

    // A finger event as SDL delivers it: the device's finger list already changed.
    void finger(SdlInputHandler& h, Uint32 type, SDL_TouchID device, SDL_FingerID id, float x, float y, Uint32 atMs,
                float dx = 0, float dy = 0, float pressure = 0.5f)
    {
        auto& list = m_Devices->fingers[device];
        if (type == SDL_FINGERDOWN) list.push_back(id);
        if (type == SDL_FINGERUP) list.erase(std::remove(list.begin(), list.end(), id), list.end());
        SDL_Event e;
        SDL_zero(e);
        e.tfinger.type = type;
        e.tfinger.timestamp = m_Clock + atMs;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.dx = dx;
        e.tfinger.dy = dy;
        e.tfinger.pressure = pressure;
        h.handleTouchFingerEvent(&e.tfinger);
    }

    // The pointer's story at the host. A position equal to the last one is left out: the input
    // stream may merge a position into one still queued.
    static QStringList buttons(const QJsonArray& events, int from)
    {
        QStringList out;
        QString lastPosition;
        for (int i = from; i < events.size(); i++) {
            const QJsonObject e = events[i].toObject();
            if (e.value("kind") == "mouseButton") out << QStringLiteral("%1 %2").arg(e.value("action").toString()).arg(e.value("button").toInt());
            else if (e.value("kind") == "mousePosition") {
                const QString position = QStringLiteral("at %1,%2").arg(e.value("x").toInt()).arg(e.value("y").toInt());
                if (position != lastPosition) out << position;
                lastPosition = position;
            }
            else if (e.value("kind") == "mouseMove") out << QStringLiteral("move %1,%2").arg(e.value("deltaX").toInt()).arg(e.value("deltaY").toInt());
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Environment.start(SDL_INIT_VIDEO | SDL_INIT_TIMER, 640, 480));
        m_Window = m_Environment.window();
    }

    void cleanupTestCase() { m_Environment.stop(); }

    void init() { m_Clock += 10000; }

    void nativeTouchAndPen()
    {
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        TestHandler s = handler(true);
        SdlInputHandler& h = *s.handler;
        const SDL_FingerID wide = SDL_FingerID(0x1234567890LL);
        finger(h, SDL_FINGERDOWN, k_Screen, 7, 0.5f, 0.5f, 0, 0, 0, 0.75f);
        finger(h, SDL_FINGERMOTION, k_Screen, 7, 0.25f, 0.05f, 10); // into the black bar: the video's edge
        finger(h, SDL_FINGERUP, k_Screen, 7, 0.25f, 0.05f, 20);
        finger(h, SDL_FINGERDOWN, k_Screen, wide, 1.0f, 0.875f, 30);
        finger(h, SDL_FINGERUP, k_Screen, wide, 1.0f, 0.875f, 40);
        finger(h, SDL_FINGERDOWN, k_Touchpad, 3, 0.5f, 0.5f, 50); // a touchpad is the local pointer's
        finger(h, SDL_FINGERDOWN, k_Pen, 1, 0.75f, 0.5f, 60, 0, 0, 0.25f);
        finger(h, SDL_FINGERUP, k_Pen, 1, 0.75f, 0.5f, 70, 0, 0, 0.0f);

        // Moves travel unreliably and may be merged or dropped; downs and ups may not.
        QJsonArray touches;
        for (const QJsonValue& v : stream.waitForEvents(4, { "touch" })) {
            if (v.toObject().value("eventType").toInt() != TOUCH_EVENT_MOVE) touches.append(v);
        }
        QCOMPARE(touches.size(), 4);
        const quint16 crc = qChecksum(QByteArrayView(reinterpret_cast<const char*>(&wide), sizeof(wide)));
        // The lift in the black bar lands on the video's edge.
        struct Expected { int type; qint64 pointer; double x, y, pressure; } expected[] = {
            { TOUCH_EVENT_DOWN, 7, 0.5, 0.5, 0.75 }, { TOUCH_EVENT_UP, 7, 0.25, 0.0, 0.5 },
            { TOUCH_EVENT_DOWN, qint64(crc), 1.0, 1.0, 0.5 }, { TOUCH_EVENT_UP, qint64(crc), 1.0, 1.0, 0.5 },
        };
        for (int i = 0; i < 4; i++) {
            const QJsonObject t = touches[i].toObject();
            QCOMPARE(t.value("eventType").toInt(), expected[i].type);
            QCOMPARE(t.value("pointerId").toInteger(), expected[i].pointer);
            QCOMPARE(t.value("x").toDouble(), expected[i].x);
            QCOMPARE(t.value("y").toDouble(), expected[i].y);
            QCOMPARE(t.value("pressureOrDistance").toDouble(), expected[i].pressure);
            QCOMPARE(t.value("rotation").toInt(), int(TOUCH_ROTATION_UNKNOWN));
            QCOMPARE(t.value("contactAreaMajor").toDouble(), 0.0);
        }
        const QJsonArray pens = stream.waitForEvents(2, { "pen" });
        QCOMPARE(pens.size(), 2);
        QCOMPARE(pens[0].toObject().value("eventType").toInt(), int(TOUCH_EVENT_DOWN));
        QCOMPARE(pens[0].toObject().value("toolType").toInt(), int(PEN_TOOL_PEN));
        QCOMPARE(pens[0].toObject().value("x").toDouble(), 0.75);
        QCOMPARE(pens[0].toObject().value("y").toDouble(), 0.5);
        QCOMPARE(pens[0].toObject().value("pressureOrDistance").toDouble(), 0.25);
        QCOMPARE(pens[0].toObject().value("tilt").toInt(), int(PEN_TILT_UNKNOWN));
        QCOMPARE(pens[1].toObject().value("eventType").toInt(), int(TOUCH_EVENT_UP));
        // Nothing of the touchpad, and no mouse.
        for (const QJsonValue& v : stream.settledEvents({ "touch", "mouseButton", "mousePosition" })) {
            QCOMPARE(v.toObject().value("kind").toString(), QString("touch"));
            QVERIFY(v.toObject().value("pointerId").toInteger() != 3);
        }
    }

    void touchscreenAsMouse()
    {
        InputStream stream;
        QVERIFY(stream.start("gfe")); // no pen and touch at this host
        TestHandler s = handler(true);
        SdlInputHandler& h = *s.handler;
        const QStringList kinds = { "mouseButton", "mousePosition" };

        // A tap clicks where it lands.
        finger(h, SDL_FINGERDOWN, k_Screen, 1, 0.5f, 0.5f, 0);
        finger(h, SDL_FINGERUP, k_Screen, 1, 0.5f, 0.5f, 60);
        stream.waitForEvents(3, { "mouseButton" });
        QCOMPARE(buttons(stream.settledEvents(kinds), 0), QStringList({ "at 320,180", "press 1", "release 1", "release 3" }));

        // A second tap soon and close clicks at the first one's place: no new position.
        const int before = stream.settledEvents(kinds).size();
        finger(h, SDL_FINGERDOWN, k_Screen, 2, 0.51f, 0.505f, 200);
        finger(h, SDL_FINGERUP, k_Screen, 2, 0.51f, 0.505f, 260);
        stream.waitForEvents(before + 4, kinds);
        QCOMPARE(buttons(stream.settledEvents(kinds), before), QStringList({ "press 1", "at 326,182", "release 1", "release 3" }));

        // A second finger while one is down does not click.
        const int before2 = stream.settledEvents(kinds).size();
        finger(h, SDL_FINGERDOWN, k_Screen, 3, 0.25f, 0.5f, 2000);
        finger(h, SDL_FINGERDOWN, k_Screen, 4, 0.75f, 0.5f, 2010);
        finger(h, SDL_FINGERUP, k_Screen, 4, 0.75f, 0.5f, 2020);
        // Holding still for 650 ms turns the click into a right press, released at the lift.
        QVERIFY(pumpUntil([](SDL_Event&) {}, [&] { return buttons(stream.events(kinds), before2).size() >= 4; }));
        QCOMPARE(buttons(stream.events(kinds), before2), QStringList({ "at 160,180", "press 1", "release 1", "press 3" }));
        finger(h, SDL_FINGERUP, k_Screen, 3, 0.25f, 0.5f, 3000);
        QVERIFY(pumpUntil([](SDL_Event&) {}, [&] { return buttons(stream.events(kinds), before2).size() >= 6; }));
        QCOMPARE(buttons(stream.settledEvents(kinds), before2),
                 QStringList({ "at 160,180", "press 1", "release 1", "press 3", "release 1", "release 3" }));
    }

    void virtualTrackpad()
    {
        InputStream stream;
        QVERIFY(stream.start("sunshine"));
        TestHandler s = handler(false);
        SdlInputHandler& h = *s.handler;
        const QStringList kinds = { "mouseButton", "mouseMove", "touch" };

        // One finger tapped: a left click of 100 ms.
        finger(h, SDL_FINGERDOWN, k_Screen, 1, 0.5f, 0.5f, 0);
        finger(h, SDL_FINGERUP, k_Screen, 1, 0.5f, 0.5f, 80);
        QCOMPARE(buttons(stream.waitForEvents(2, kinds), 0), QStringList({ "press 1", "release 1" }));

        // Two fingers tapped together: a right click.
        int before = stream.settledEvents(kinds).size();
        finger(h, SDL_FINGERDOWN, k_Screen, 2, 0.4f, 0.5f, 1000);
        finger(h, SDL_FINGERDOWN, k_Screen, 3, 0.6f, 0.5f, 1010);
        finger(h, SDL_FINGERUP, k_Screen, 3, 0.6f, 0.5f, 1090);
        finger(h, SDL_FINGERUP, k_Screen, 2, 0.4f, 0.5f, 1100);
        stream.waitForEvents(before + 2, kinds);
        QCOMPARE(buttons(stream.settledEvents(kinds), before), QStringList({ "press 3", "release 3" }));

        // The first finger moves the pointer by the stream's size times its motion.
        before = stream.settledEvents(kinds).size();
        finger(h, SDL_FINGERDOWN, k_Screen, 4, 0.5f, 0.5f, 3000);
        finger(h, SDL_FINGERMOTION, k_Screen, 4, 0.52f, 0.51f, 3010, 0.02f, 0.01f);
        finger(h, SDL_FINGERUP, k_Screen, 4, 0.52f, 0.51f, 3020);
        // A moved finger taps no more.
        stream.waitForEvents(before + 1, kinds);
        QCOMPARE(buttons(stream.settledEvents(kinds), before), QStringList({ "move 25,7" }));

        // Held still for 650 ms, then moved: a left-button drag, let go at the lift.
        before = stream.events(kinds).size();
        finger(h, SDL_FINGERDOWN, k_Screen, 5, 0.5f, 0.5f, 5000);
        QCOMPARE(buttons(stream.waitForEvents(before + 1, kinds), before), QStringList({ "press 1" }));
        finger(h, SDL_FINGERMOTION, k_Screen, 5, 0.6f, 0.5f, 6000, 0.1f, 0.0f);
        finger(h, SDL_FINGERUP, k_Screen, 5, 0.6f, 0.5f, 6100);
        QCOMPARE(buttons(stream.waitForEvents(before + 3, kinds), before), QStringList({ "press 1", "move 128,0", "release 1" }));

        // Two fingers held: a right-button drag.
        before = stream.settledEvents(kinds).size();
        finger(h, SDL_FINGERDOWN, k_Screen, 6, 0.5f, 0.5f, 8000);
        finger(h, SDL_FINGERDOWN, k_Screen, 7, 0.6f, 0.5f, 8010);
        QCOMPARE(buttons(stream.waitForEvents(before + 1, kinds), before), QStringList({ "press 3" }));
        finger(h, SDL_FINGERUP, k_Screen, 7, 0.6f, 0.5f, 9000);
        finger(h, SDL_FINGERUP, k_Screen, 6, 0.5f, 0.5f, 9010);
        stream.waitForEvents(before + 2, kinds);
        QCOMPARE(buttons(stream.settledEvents(kinds), before), QStringList({ "press 3", "release 3" }));
        QCOMPARE(stream.events({ "touch" }).size(), 0);
    }

    // Handlers that go away just as their long-press timer fires: the timer's work is done
    // before the handler is gone, or not at all.
    void timersEndWithTheHandler()
    {
        InputStream stream;
        QVERIFY(stream.start("gfe"));
        const int kRounds = 6;
        for (int i = 0; i < kRounds; i++) {
            TestHandler s = handler(true);
            finger(*s.handler, SDL_FINGERDOWN, k_Screen, 1, 0.5f, 0.5f, Uint32(i * 1000));
            QTest::qWait(640 + (i % 3) * 10);
        }
        const QStringList got = buttons(stream.settledEvents({ "mouseButton" }), 0);
        QCOMPARE(got.count("press 1"), kRounds);
        // Each long press released the left button before it pressed the right one.
        QCOMPARE(got.count("release 1"), got.count("press 3"));
    }
};

QTEST_GUILESS_MAIN(TestTouch)
#include "tst_touch.moc"
