// LocalDisplay on a real X server: Qt (xcb) and SDL (x11) both on a Xephyr nested in Xvfb, so
// that RandR can resize the screen. The snapshot of a real window, the arrangement token, a resize
// that invalidates the snapshot, an SDL window checked against it, and enumerations on several
// threads at once, serialised by the SDL video lock.

#include "backend/displaymatch/localdisplay.h"
#include "deadline.h"
#include "displaymatchtestsupport.h"
#include "displayservers.h"
#include "sdlvideo.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRasterWindow>
#include <QScreen>
#include <QtTest>

#include <SDL.h>

#include <cstdio>
#include <memory>

namespace {

const QSize k_ScreenSize(1280, 800);

XvfbServer* s_Xvfb = nullptr;
XephyrServer* s_Xephyr = nullptr;

// A fresh enumeration as capture makes it: SDL's video started on a thread of its own.
QList<LocalDisplay::Output> enumerate()
{
    LocalDisplay::EnumerateThread thread;
    thread.start();
    thread.wait();
    return thread.result;
}

} // namespace

class TestLocalDisplayX11 : public QObject
{
    Q_OBJECT

    std::unique_ptr<QRasterWindow> m_Window;

    bool resizeScreen(const QSize& size)
    {
        const int rc = QProcess::execute("xrandr", { "-display", s_Xephyr->display(), "-s",
                                                     QStringLiteral("%1x%2").arg(size.width()).arg(size.height()) });
        if (rc != 0) {
            return false;
        }
        // Qt hears of it through RandR events.
        return QTest::qWaitFor([&]() { return m_Window->screen()->geometry().size() == size; }, TestDeadline::ms());
    }

private slots:
    void initTestCase()
    {
        m_Window = std::make_unique<QRasterWindow>();
        m_Window->resize(400, 300);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get(), TestDeadline::ms()));
    }

    void cleanup()
    {
        if (m_Window->screen()->geometry().size() != k_ScreenSize) {
            QVERIFY(resizeScreen(k_ScreenSize));
        }
    }

    void captureOfARealWindow()
    {
        const QVariantMap snapshot = LocalDisplay::capture(m_Window.get());
        QCOMPARE(QStringList(snapshot.keys()), snapshotKeys());
        QCOMPARE(snapshot["width"].toInt(), k_ScreenSize.width());
        QCOMPARE(snapshot["height"].toInt(), k_ScreenSize.height());
        QCOMPARE(snapshot["backend"].toString(), QStringLiteral("x11"));
        QCOMPARE(snapshot["nativeId"].toString(), QString());
        const QString screenName = m_Window->screen()->name();
        QVERIFY(!screenName.isEmpty());
        QCOMPARE(snapshot["name"].toString(), screenName);
        // SDL names the RandR output as Qt does; one monitor of that name keeps a name-only id.
        QCOMPARE(snapshot["id"].toString(), sha256Hex("x11\n" + screenName));
        QCOMPARE(snapshot["key"].toString().size(), 64);
        QCOMPARE(snapshot["topology"].toString(), LocalDisplay::topology(enumerate()));
        QCOMPARE(snapshot["qtToken"].toString(), LocalDisplay::qtToken(m_Window.get()));

        // The same monitor gives the same snapshot again.
        QCOMPARE(LocalDisplay::capture(m_Window.get()), snapshot);
    }

    void qtTokenDescribesTheArrangement()
    {
        const QString token = LocalDisplay::qtToken(m_Window.get());
        const QJsonDocument document = QJsonDocument::fromJson(token.toUtf8());
        QVERIFY(document.isObject());
        // Canonical: compact, keys sorted.
        QCOMPARE(QString::fromUtf8(document.toJson(QJsonDocument::Compact)), token);
        const QJsonObject object = document.object();
        QCOMPARE(object.keys(), (QStringList { "screen", "screenX", "screenY", "screens", "windowDpr" }));
        QCOMPARE(object["screen"].toString(), m_Window->screen()->name());
        const QJsonArray screens = object["screens"].toArray();
        QCOMPARE(screens.size(), QGuiApplication::screens().size());
        const QJsonObject first = screens.first().toObject();
        QCOMPARE(first.keys(), (QStringList { "dpr", "h", "name", "serial", "w", "x", "y" }));
        QCOMPARE(first["w"].toInt(), k_ScreenSize.width());
        QCOMPARE(first["h"].toInt(), k_ScreenSize.height());

        QCOMPARE(LocalDisplay::qtToken(nullptr), QString());
        QVERIFY(LocalDisplay::capture(nullptr).isEmpty());
    }

    void resizeInvalidatesTheSnapshot()
    {
        const QVariantMap before = LocalDisplay::capture(m_Window.get());
        QCOMPARE(LocalDisplay::resolve(before, enumerate()), 0);

        QVERIFY(resizeScreen(QSize(1024, 768)));
        const QList<LocalDisplay::Output> now = enumerate();
        QCOMPARE(now.size(), 1);
        QCOMPARE(now.first().pixels, QSize(1024, 768));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Local display topology/mode changed before launch:"));
        QCOMPARE(LocalDisplay::resolve(before, now), -1);

        // The monitor itself is the same: same id, new mode, new key and topology.
        const QVariantMap after = LocalDisplay::capture(m_Window.get());
        QCOMPARE(after["id"], before["id"]);
        QCOMPARE(after["width"].toInt(), 1024);
        QVERIFY(after["key"] != before["key"]);
        QVERIFY(after["topology"] != before["topology"]);
        QVERIFY(after["qtToken"] != before["qtToken"]);
        QCOMPARE(LocalDisplay::resolve(after, now), 0);

        // The session's form, on a freshly started SDL video subsystem.
        QCOMPARE(SdlVideo::initSubSystem(), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Local display topology/mode changed before launch:"));
        QCOMPARE(LocalDisplay::resolve(before), -1);
        QCOMPARE(LocalDisplay::resolve(after), 0);
        SdlVideo::quitSubSystem();
    }

    void sdlWindowOnTheSnapshotsMonitor()
    {
        const QVariantMap snapshot = LocalDisplay::capture(m_Window.get());
        QVERIFY(!snapshot.isEmpty());

        QCOMPARE(SdlVideo::initSubSystem(), 0);
        SDL_Window* window = SDL_CreateWindow("stream", 10, 10, 320, 240, 0);
        QVERIFY2(window != nullptr, SDL_GetError());
        QCOMPARE(LocalDisplay::resolve(snapshot), 0);
        QVERIFY(LocalDisplay::windowMatches(window, snapshot));

        QVariantMap otherMonitor = snapshot;
        otherMonitor["id"] = sha256Hex("x11\nanother monitor");
        QVERIFY(!LocalDisplay::windowMatches(window, otherMonitor));
        QVariantMap noId = snapshot;
        noId["id"] = "";
        QVERIFY(!LocalDisplay::windowMatches(window, noId));
        QVERIFY(!LocalDisplay::windowMatches(nullptr, snapshot));

        SDL_DestroyWindow(window);
        SdlVideo::quitSubSystem();
    }

    // SDL's video start and stop are not thread-safe: every enumeration thread and every other
    // starter goes through one lock, so concurrent ones all see the same monitor.
    void concurrentEnumerationsAreSerialised()
    {
        const QList<LocalDisplay::Output> reference = enumerate();
        QCOMPARE(reference.size(), 1);

        std::vector<std::unique_ptr<LocalDisplay::EnumerateThread>> threads;
        for (int i = 0; i < 6; i++) {
            threads.push_back(std::make_unique<LocalDisplay::EnumerateThread>());
        }
        for (auto& thread : threads) {
            thread->start();
        }
        // Meanwhile the interface thread starts and stops SDL's video as the session would.
        for (int i = 0; i < 10; i++) {
            QCOMPARE(SdlVideo::initSubSystem(), 0);
            SdlVideo::quitSubSystem();
        }
        for (auto& thread : threads) {
            QVERIFY(thread->wait(TestDeadline::ms()));
            QCOMPARE(thread->result.size(), 1);
            QCOMPARE(thread->result.first().id, reference.first().id);
            QCOMPARE(thread->result.first().pixels, reference.first().pixels);
        }
        QCOMPARE(SDL_WasInit(SDL_INIT_VIDEO), Uint32(0));
    }
};

int main(int argc, char** argv)
{
    // The X servers come first: the GUI application connects when it is made.
    XvfbServer xvfb;
    XephyrServer xephyr;
    QString error;
    if (!xvfb.start(&error) || !xephyr.start(xvfb.display(), k_ScreenSize, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    s_Xvfb = &xvfb;
    s_Xephyr = &xephyr;
    qputenv("DISPLAY", xephyr.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("SDL_VIDEODRIVER", "x11");
    qunsetenv("WAYLAND_DISPLAY");

    QGuiApplication app(argc, argv);
    TestLocalDisplayX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_localdisplay_x11.moc"
