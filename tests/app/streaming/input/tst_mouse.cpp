// Mouse input against the stream test host under Xvfb: relative motion coalesced from the
// queue, buttons with capture, the swap and the black bars, the wheel in clicks and fractions,
// and absolute (remote desktop) mode driven by xdotool through the X server: positions in the
// video region, the pointer pinned to the edge while a button drags it out, the cursor, the
// pointer lock and the capture kept while a button is held outside the window.
#include "deadline.h"
#include "inputfixture.h"

#include "streaming/input/input.h"

#include <QProcess>
#include <QtTest>

namespace {

// A 1280x720 stream in a 640x480 window: the video is 640x360 at y = 60.
constexpr int k_StreamWidth = 1280, k_StreamHeight = 720;
constexpr int k_WindowWidth = 640, k_WindowHeight = 480;

SDL_Event motion(int x, int y, int xrel, int yrel, Uint32 which = 0)
{
    SDL_Event e;
    SDL_zero(e);
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.timestamp = SDL_GetTicks();
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
}

SDL_Event button(Uint8 number, bool pressed, int x = 320, int y = 240, Uint32 which = 0)
{
    SDL_Event e;
    SDL_zero(e);
    e.button.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = SDL_GetTicks();
    e.button.which = which;
    e.button.button = number;
    e.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event wheelEvent(float preciseX, float preciseY)
{
    SDL_Event e;
    SDL_zero(e);
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.timestamp = SDL_GetTicks();
    e.wheel.preciseX = preciseX;
    e.wheel.preciseY = preciseY;
    e.wheel.x = int(preciseX);
    e.wheel.y = int(preciseY);
    return e;
}

QStringList buttonPackets(const QJsonArray& events, int from)
{
    QStringList out;
    for (int i = from; i < events.size(); i++) {
        const QJsonObject e = events[i].toObject();
        out << QStringLiteral("%1 %2").arg(e.value("action").toString()).arg(e.value("button").toInt());
    }
    return out;
}

} // namespace

class TestMouse : public QObject
{
    Q_OBJECT

    InputTestEnvironment m_Environment;
    SDL_Window* m_Window = nullptr;
    InputStream m_Stream;

    std::unique_ptr<StreamingPreferences> prefs(bool absolute)
    {
        auto p = std::make_unique<StreamingPreferences>();
        p->absoluteMouseMode = absolute;
        p->swapMouseButtons = false;
        p->reverseScrollDirection = false;
        p->captureSysKeysMode = StreamingPreferences::CSK_OFF;
        return p;
    }

    std::unique_ptr<SdlInputHandler> handler(StreamingPreferences& p)
    {
        auto h = std::make_unique<SdlInputHandler>(p, k_StreamWidth, k_StreamHeight);
        h->setWindow(m_Window);
        return h;
    }

    // Runs xdotool against the test's X server and hands the resulting SDL events to the handler.
    void xdotool(SdlInputHandler& h, const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_Environment.display());
        p.setProcessEnvironment(env);
        p.start("xdotool", args);
        QVERIFY(p.waitForStarted(TestDeadline::ms()));
        QVERIFY(p.waitForFinished(TestDeadline::ms()));
        QCOMPARE(p.exitCode(), 0);
        // The X server has the input; SDL takes it in on the next pumps.
        QVERIFY(pumpUntil([&](SDL_Event& e) { dispatch(h, e); }, [] { return true; }));
        QTest::qWait(100);
        pumpUntil([&](SDL_Event& e) { dispatch(h, e); }, [] { return true; });
    }

    static void dispatch(SdlInputHandler& h, SDL_Event& e)
    {
        switch (e.type) {
        case SDL_MOUSEMOTION: h.handleMouseMotionEvent(&e.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: h.handleMouseButtonEvent(&e.button); break;
        case SDL_MOUSEWHEEL: h.handleMouseWheelEvent(&e.wheel); break;
        default: break;
        }
    }

    QJsonObject lastPosition(int atLeast)
    {
        const QJsonArray positions = m_Stream.waitForEvents(atLeast, { "mousePosition" });
        return positions.isEmpty() ? QJsonObject() : positions.last().toObject();
    }

    // Moves the pointer and waits for the host's pointer to stand at (x, y) of the video.
    bool hostPointerAt(SdlInputHandler& h, int screenX, int screenY, int x, int y)
    {
        xdotool(h, { "mousemove", QString::number(screenX), QString::number(screenY) });
        const QJsonObject last = waitForRecord(m_Stream.host(), [&](const QJsonObject&) {
            const QJsonArray p = m_Stream.events({ "mousePosition" });
            if (p.isEmpty()) return false;
            const QJsonObject l = p.last().toObject();
            return l.value("x").toInt() == x && l.value("y").toInt() == y;
        });
        const QJsonArray p = m_Stream.events({ "mousePosition" });
        if (p.isEmpty()) return false;
        const QJsonObject l = p.last().toObject();
        if (l.value("width").toInt() != 640 || l.value("height").toInt() != 360) return false;
        return l.value("x").toInt() == x && l.value("y").toInt() == y;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Environment.start(SDL_INIT_VIDEO | SDL_INIT_TIMER, k_WindowWidth, k_WindowHeight, true));
        m_Window = m_Environment.window();
        QVERIFY(m_Stream.start());
    }

    void cleanupTestCase()
    {
        m_Stream.stop();
        m_Environment.stop();
    }

    void init() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // The capture, the pointer lock and the cursor are SDL's, not the handler's: a case that
    // failed half-way must not leave them to the next.
    void cleanup()
    {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_CaptureMouse(SDL_FALSE);
        SDL_SetWindowMouseRect(m_Window, nullptr);
        SDL_ShowCursor(SDL_ENABLE);
    }

    void videoRegionEdges_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top left corner") << 0 << 60 << true;
        QTest::newRow("bottom right corner") << 640 << 420 << true;
        QTest::newRow("upper black bar") << 320 << 59 << false;
        QTest::newRow("lower black bar") << 320 << 421 << false;
        QTest::newRow("centre") << 320 << 240 << true;
    }

    void videoRegionEdges()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, inside);
        auto p = prefs(true);
        auto h = handler(*p);
        QCOMPARE(h->isMouseInVideoRegion(x, y), inside);
        // A window of the stream's own shape has no bars.
        QVERIFY(h->isMouseInVideoRegion(x, 0, 1280, 720));
    }

    void relativeMotionIsCoalesced()
    {
        auto p = prefs(false);
        auto h = handler(*p);
        // Not captured: the pointer is the desktop's.
        SDL_Event e = motion(10, 10, 50, 50);
        h->handleMouseMotionEvent(&e.motion);

        h->setCaptureActive(true);
        QVERIFY(h->isCaptureActive());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const int before = m_Stream.events({ "mouseMove" }).size();
        for (int i = 0; i < 10; i++) {
            SDL_Event queued = motion(100 + i, 100, 3, -2);
            SDL_PushEvent(&queued);
        }
        // Motion SDL made from touch is not the mouse's.
        SDL_Event fromTouch = motion(0, 0, 1000, 1000, SDL_TOUCH_MOUSEID);
        SDL_PushEvent(&fromTouch);
        SDL_Event first;
        QCOMPARE(SDL_PeepEvents(&first, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION), 1);
        h->handleMouseMotionEvent(&first.motion);
        // The whole queue went into that one call.
        QCOMPARE(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION), 0);

        const QJsonArray moves = m_Stream.mouseEventsBeforeMarker({ "mouseMove" });
        int dx = 0, dy = 0;
        for (int i = before; i < moves.size(); i++) {
            dx += moves[i].toObject().value("deltaX").toInt();
            dy += moves[i].toObject().value("deltaY").toInt();
        }
        QCOMPARE(dx, 30);
        QCOMPARE(dy, -20);
        h->setCaptureActive(false);
    }

    void buttons()
    {
        auto p = prefs(false);
        auto h = handler(*p);
        SdlLogCapture log;
        const int before = m_Stream.events({ "mouseButton" }).size();
        auto send = [&](SDL_Event e) { h->handleMouseButtonEvent(&e.button); };

        // Not captured: only a left release inside the video captures, and is not sent.
        send(button(SDL_BUTTON_RIGHT, true));
        send(button(SDL_BUTTON_LEFT, false, 320, 20));
        QVERIFY(!h->isCaptureActive());
        send(button(SDL_BUTTON_LEFT, false, 320, 240));
        QVERIFY(h->isCaptureActive());

        for (Uint8 b = SDL_BUTTON_LEFT; b <= SDL_BUTTON_X2; b++) {
            send(button(b, true));
            send(button(b, false));
        }
        send(button(6, true));
        send(button(SDL_BUTTON_LEFT, true, 320, 240, SDL_TOUCH_MOUSEID));
        QCOMPARE(log.count("Unhandled button event: 6"), 1);

        auto swapped = prefs(false);
        swapped->swapMouseButtons = true;
        auto hs = handler(*swapped);
        hs->setCaptureActive(true);
        for (Uint8 b : { SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE }) {
            SDL_Event e = button(b, true);
            hs->handleMouseButtonEvent(&e.button);
        }
        const QStringList got = buttonPackets(m_Stream.mouseEventsBeforeMarker({ "mouseButton" }), before);
        QCOMPARE(got, QStringList({ "press 1", "release 1", "press 2", "release 2", "press 3", "release 3", "press 4", "release 4",
                                    "press 5", "release 5", "press 3", "press 1", "press 2" }));
        for (Uint8 b : { SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE }) {
            SDL_Event e = button(b, false);
            hs->handleMouseButtonEvent(&e.button);
        }
        m_Stream.mouseEventsBeforeMarker();
        hs->setCaptureActive(false);
        h->setCaptureActive(false);
    }

    void wheel_data()
    {
        QTest::addColumn<float>("preciseX");
        QTest::addColumn<float>("preciseY");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QList<int>>("vertical");
        QTest::addColumn<QList<int>>("horizontal");
        QTest::newRow("one click up") << 0.0f << 1.0f << false << QList<int> { 120 } << QList<int> {};
        QTest::newRow("one click up, reversed") << 0.0f << 1.0f << true << QList<int> { -120 } << QList<int> {};
        QTest::newRow("tilt right, reversed") << 1.0f << 0.0f << true << QList<int> {} << QList<int> { -120 };
        QTest::newRow("a third of a click") << 0.0f << 0.3f << false << QList<int> { 36 } << QList<int> {};
        QTest::newRow("two clicks down and left") << -2.0f << -2.0f << false << QList<int> { -240 } << QList<int> { -240 };
    }

    void wheel()
    {
        QFETCH(float, preciseX);
        QFETCH(float, preciseY);
        QFETCH(bool, reverse);
        QFETCH(QList<int>, vertical);
        QFETCH(QList<int>, horizontal);
        auto p = prefs(false);
        p->reverseScrollDirection = reverse;
        auto h = handler(*p);
        const int before = m_Stream.events({ "scroll", "hscroll" }).size();
        SDL_Event e = wheelEvent(preciseX, preciseY);
        h->handleMouseWheelEvent(&e.wheel); // not captured: nothing
        h->setCaptureActive(true);
        h->handleMouseWheelEvent(&e.wheel);
        const QJsonArray scrolls = m_Stream.mouseEventsBeforeMarker({ "scroll", "hscroll" });
        QList<int> gotV, gotH;
        for (int i = before; i < scrolls.size(); i++) {
            const QJsonObject scroll = scrolls[i].toObject();
            (scroll.value("kind").toString() == "scroll" ? gotV : gotH) << scroll.value("amount").toInt();
        }
        QCOMPARE(gotV, vertical);
        QCOMPARE(gotH, horizontal);
        h->setCaptureActive(false);
    }

    void absoluteModeThroughTheXServer()
    {
        auto p = prefs(true);
        auto h = handler(*p);
        xdotool(*h, { "mousemove", "320", "240" });
        const int buttonsBefore = m_Stream.events({ "mouseButton" }).size();
        const int positionsBefore = m_Stream.events({ "mousePosition" }).size();

        // Capture brings the host's pointer to the local one at once.
        h->setCaptureActive(true);
        QVERIFY(h->isCaptureActive());
        QVERIFY(!SDL_GetRelativeMouseMode());
        QJsonObject last = lastPosition(positionsBefore + 1);
        QCOMPARE(last.value("x").toInt(), 320);
        QCOMPARE(last.value("y").toInt(), 180);

        QVERIFY(hostPointerAt(*h, 100, 100, 100, 40));
        QCOMPARE(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
        // Into the black bar: the host's pointer stops at the edge, the local cursor shows.
        QVERIFY(hostPointerAt(*h, 100, 20, 100, 0));
        QCOMPARE(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
        // A press in the bar stays local, its release is sent.
        xdotool(*h, { "mousedown", "1" });
        xdotool(*h, { "mouseup", "1" });
        QVERIFY(hostPointerAt(*h, 200, 200, 200, 140));
        QCOMPARE(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

        // Dragging out with the button held pins the pointer to the edge and keeps the capture
        // until the buttons are up.
        xdotool(*h, { "mousedown", "1" });
        QVERIFY(hostPointerAt(*h, 200, 470, 200, 360));
        xdotool(*h, { "mouseup", "1" });
        xdotool(*h, { "mousemove", "210", "470" });
        QVERIFY(hostPointerAt(*h, 300, 300, 300, 240));

        const QStringList got = buttonPackets(m_Stream.mouseEventsBeforeMarker({ "mouseButton" }), buttonsBefore);
        QCOMPARE(got, QStringList({ "release 1", "press 1", "release 1" }));

        // The wheel works only over the video.
        const int scrollsBefore = m_Stream.events({ "scroll" }).size();
        xdotool(*h, { "click", "4" });
        xdotool(*h, { "mousemove", "300", "30" });
        xdotool(*h, { "click", "4" });
        const QJsonArray scrolls = m_Stream.mouseEventsBeforeMarker({ "scroll" });
        QCOMPARE(scrolls.size(), scrollsBefore + 1);
        QCOMPARE(scrolls.last().toObject().value("amount").toInt(), 120);
        h->setCaptureActive(false);
    }

    void buttonHeldWhenThePointerLeaves()
    {
        auto p = prefs(true);
        auto h = handler(*p);
        xdotool(*h, { "mousemove", "320", "240" });
        h->setCaptureActive(true);
        h->notifyMouseLeave();
        QVERIFY((SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MOUSE_CAPTURE) == 0);
        xdotool(*h, { "mousedown", "1" });
        h->notifyMouseLeave();
        QVERIFY((SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MOUSE_CAPTURE) != 0);
        xdotool(*h, { "mouseup", "1" });
        SDL_CaptureMouse(SDL_FALSE);
        h->setCaptureActive(false);
        m_Stream.mouseEventsBeforeMarker();
    }

    void pointerRegionLock()
    {
        auto p = prefs(true);
        auto h = handler(*p);
        SdlLogCapture log;
        h->setCaptureActive(true);
        // A window that is not in exclusive full screen leaves the pointer free.
        QVERIFY(SDL_GetWindowMouseRect(m_Window) == nullptr);
        SDL_Event lock = keyEvent(SDL_SCANCODE_L, KMOD_LCTRL | KMOD_LALT | KMOD_LSHIFT, true);
        h->handleKeyEvent(&lock.key);
        QCOMPARE(log.count("Detected pointer region lock toggle combo"), 1);
        const SDL_Rect* rect = SDL_GetWindowMouseRect(m_Window);
        QVERIFY(rect != nullptr);
        QCOMPARE(rect->x, 0);
        QCOMPARE(rect->y, 60);
        QCOMPARE(rect->w, 640);
        QCOMPARE(rect->h, 360);
        // The user's choice holds across capture changes.
        h->setCaptureActive(false);
        QVERIFY(SDL_GetWindowMouseRect(m_Window) == nullptr);
        h->setCaptureActive(true);
        QVERIFY(SDL_GetWindowMouseRect(m_Window) != nullptr);
        h->handleKeyEvent(&lock.key);
        QVERIFY(SDL_GetWindowMouseRect(m_Window) == nullptr);
        h->setCaptureActive(false);
    }
};

QTEST_GUILESS_MAIN(TestMouse)
#include "tst_mouse.moc"
