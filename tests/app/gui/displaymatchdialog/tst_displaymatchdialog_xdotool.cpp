// The display-setup dialog as a user meets it: in a real window on Xvfb, in the application's
// dark Material style, clicked and typed at by xdotool (X input events, not synthetic Qt ones),
// against the simulated host. Screenshots of each stage go to build/test-artifacts/displaymatch/.

#include "deadline.h"
#include "qmlwarnings.h"
#include "dialogfixture.h"
#include "xdotool.h"
#include "startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cstdio>

namespace {

// Points at the fixture local to main, which sets it before running the cases and outlives them.
DialogFixture* s_Fixture = nullptr;

// A window holding the dialog, as the stream and host screens hold it. Loaded from the dialog's
// own folder so that the dialog is found as a type of that folder.
const char k_HostQml[] = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    width: 1280
    height: 800
    visible: true

    property string outcome: ""
    property var reported: []

    function openFor(chooseAgain) {
        outcome = ""
        dialog.showFor(function() { return fixture.target() }, window, chooseAgain)
    }

    DisplayMatchDialog {
        id: dialog
        onConfigured: function(width, height, fps, deviceId, screenSnapshot) {
            window.reported = [width, height, fps, deviceId, screenSnapshot.width]
            window.outcome = "configured"
        }
        onAborted: window.outcome = "aborted"
    }
}
)";

} // namespace

// Clicks through the dialog in one window shared by all cases. A case opens the dialog with
// openDialog, acts by xdotool, waits for the stage or outcome it expects and then checks what was
// reported. The host and the settings are reset before each case, but the window's "reported"
// keeps its last value, so it may be read only after waitForOutcome("configured"): the handler
// writes "reported" first and "outcome" last.
class TestDisplayMatchDialogXdotool : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine* m_Engine = nullptr;
    // Owned by the engine as its root object; the helpers below use it without a null check, so
    // they work only after initTestCase has set it.
    QQuickWindow* m_Window = nullptr;

    // Null when no object has that name or the object is no item; clickButton takes that as "not
    // there yet" and goes on waiting.
    QQuickItem* item(const QString& name) { return qobject_cast<QQuickItem*>(object(name)); }

    // The dialog is a popup, no item: look it up as an object.
    QObject* object(const QString& name) { return m_Window->findChild<QObject*>(name); }

    QObject* dialog()
    {
        QObject* found = object("displayMatchDialog");
        Q_ASSERT(found != nullptr);
        return found;
    }

    QString stage() { return dialog()->property("stage").toString(); }

    bool waitForStage(const QString& wanted)
    {
        // The wait keeps processing events between its checks. The dialog lives in this same
        // process, so a plain blocking wait would stop it from ever changing stage.
        return QTest::qWaitFor([&]() { return stage() == wanted; }, TestDeadline::ms());
    }

    // Moves the real pointer onto the control's centre and clicks, once it is shown and stands
    // still (popups fade and layouts settle after a stage change).
    bool clickButton(const QString& name)
    {
        QPoint centre;
        // Ready means the same centre in two checks running. The first sighting normally only
        // stores the position: with centres of (600, 400), (600, 410), (600, 410) the third check
        // succeeds. The coordinates are global because xdotool moves the pointer over the whole
        // screen, not within the window.
        const bool ready = QTest::qWaitFor([&]() {
            QQuickItem* control = item(name);
            if (control == nullptr || !control->isVisible() || control->width() <= 0 ||
                !dialog()->property("opened").toBool()) {
                return false;
            }
            const QPoint now = control->mapToGlobal(QPointF(control->width() / 2, control->height() / 2)).toPoint();
            const bool settled = now == centre;
            centre = now;
            return settled;
        }, TestDeadline::ms());
        // With --sync the click waits until the pointer has moved; otherwise it could land where
        // the pointer was before.
        return ready && xdotool({ "mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y()), "click", "1" });
    }

    bool waitForOutcome(const QString& wanted)
    {
        return QTest::qWaitFor([&]() { return m_Window->property("outcome").toString() == wanted; }, TestDeadline::ms());
    }

    void openDialog(bool chooseAgain)
    {
        // While the last outcome's fade-out runs the dialog still counts as open.
        QVERIFY(QTest::qWaitFor([&]() { return !dialog()->property("visible").toBool(); }, TestDeadline::ms()));
        // The untyped parameter of a QML function is a QVariant to the meta-object system, so the
        // argument has to be passed as one for the call to be found.
        QVERIFY(QMetaObject::invokeMethod(m_Window, "openFor", Q_ARG(QVariant, chooseAgain)));
        // "opened" turns true only when the popup's enter transition has ended, while "visible" is
        // true from its start.
        QVERIFY(QTest::qWaitFor([&]() { return dialog()->property("opened").toBool(); }, TestDeadline::ms()));
    }

private slots:
    void initTestCase()
    {
        QmlWarnings::failOnOwnWarnings();
        m_Engine = new QQmlApplicationEngine(this);
        m_Engine->rootContext()->setContextProperty("fixture", s_Fixture);
        m_Engine->loadData(k_HostQml, QUrl("qrc:/gui/DisplayMatchDialogTestWindow.qml"));
        // A QML error leaves the list of root objects empty, so this check has to come before
        // first().
        QCOMPARE(m_Engine->rootObjects().size(), 1);
        m_Window = qobject_cast<QQuickWindow*>(m_Engine->rootObjects().first());
        QVERIFY(m_Window);
        QVERIFY(QTest::qWaitForWindowExposed(m_Window, TestDeadline::ms()));
    }

    void init()
    {
        QmlWarnings::failOnOwnWarnings();
        QVERIFY(s_Fixture->resetHost());
        s_Fixture->clearSettings();
    }

    void automaticByClicks()
    {
        // The one mode offered equals the screen, 1280x800, so the automatic choice can finish
        // without the fallback stage.
        QVERIFY(s_Fixture->configureHost({ { "modes", QVariantList { QVariantMap { { "width", 1280 }, { "height", 800 }, { "refresh", 60 } } } } }));
        openDialog(false);
        QVERIFY(s_Fixture->screenshot(m_Window, "xdotool-choice"));
        QVERIFY(clickButton("displayMatchAuto"));
        QVERIFY(waitForOutcome("configured"));
        // The first 1280 is the width of the mode, the last one the width of the screen snapshot.
        // The device id is \\?\DISPLAY#CVT0001#VDD-1 once the escapes are resolved.
        QCOMPARE(m_Window->property("reported").toList(),
                 (QVariantList { 1280, 800, 60, QStringLiteral("\\\\?\\DISPLAY#CVT0001#VDD-1"), 1280 }));
        // Asks the host as well: the mode must have been set there, not just reported by the
        // dialog.
        QCOMPARE(s_Fixture->hostMode().value("width").toInt(), 1280);
    }

    void fallbackChosenWithTheKeyboard()
    {
        // No modes are configured here, so the host offers the list it has after its reset, and
        // the automatic choice ends in the fallback stage.
        openDialog(false);
        QVERIFY(clickButton("displayMatchAuto"));
        QVERIFY(waitForStage("fallback"));
        QVERIFY(s_Fixture->screenshot(m_Window, "xdotool-fallback"));
        // Open the list, one down, take it.
        QVERIFY(clickButton("displayMatchModes"));
        // Down and Return are meant for the open list, so its popup must be up before they are
        // sent.
        QVERIFY(QTest::qWaitFor([&]() { return item("displayMatchModes")->property("popup").value<QObject*>()->property("opened").toBool(); }, TestDeadline::ms()));
        QVERIFY(s_Fixture->screenshot(m_Window, "xdotool-fallback-list"));
        QVERIFY(xdotool({ "key", "--delay", "100", "Down", "Return" }));
        // Down moves from entry 0 to entry 1 and Return takes it. The button is clicked only after
        // the index has changed, or it would use the old mode.
        QVERIFY(QTest::qWaitFor([&]() { return item("displayMatchModes")->property("currentIndex").toInt() == 1; }, TestDeadline::ms()));
        QVERIFY(clickButton("displayMatchUseMode"));
        QVERIFY(waitForOutcome("configured"));
        const QVariantList reported = m_Window->property("reported").toList();
        // Entry 1 of the host's list is 1280x720 at 60; device id and snapshot are left out of the
        // comparison.
        QCOMPARE(reported.mid(0, 3), (QVariantList { 1280, 720, 60 }));
    }

    void manualByClicks()
    {
        openDialog(true);
        QVERIFY(clickButton("displayMatchManual"));
        QVERIFY(waitForStage("manual"));
        QVERIFY(s_Fixture->screenshot(m_Window, "xdotool-manual"));
        QVERIFY(clickButton("displayMatchUseManual"));
        QVERIFY(waitForOutcome("configured"));
        // Manual set-up reports no mode and no device, hence the zeros and the empty id, but the
        // snapshot of the screen is still passed on.
        QCOMPARE(m_Window->property("reported").toList(), (QVariantList { 0, 0, 0, QString(), 1280 }));
        QCOMPARE(s_Fixture->policy(), QStringLiteral("manual"));
        // The manual way must not ask the host's display-matching endpoint at all.
        QCOMPARE(s_Fixture->endpointRequests(), 0);
    }

    void escapeAborts()
    {
        openDialog(false);
        // This case clicks nothing, so it brings the pointer into the window itself: X may send
        // keys to the window under the pointer.
        const QPoint inside = m_Window->mapToGlobal(QPoint(20, 20));
        QVERIFY(xdotool({ "mousemove", "--sync", QString::number(inside.x()), QString::number(inside.y()) }));
        QVERIFY(xdotool({ "key", "Escape" }));
        QVERIFY(waitForOutcome("aborted"));
        // The outcome is set while the dialog may still be fading out; this checks that it really
        // closes.
        QVERIFY(QTest::qWaitFor([&]() { return !dialog()->property("visible").toBool(); }, TestDeadline::ms()));
    }

    void cancelWhileChecking()
    {
        // The host holds back its answer for 4000 ms, which keeps the dialog in "checking" long
        // enough to photograph it and click Cancel.
        QVERIFY(s_Fixture->configureHost({ { "faults", QVariantMap { { "GET", QVariantMap { { "stallMs", 4000 } } } } } }));
        openDialog(false);
        QVERIFY(clickButton("displayMatchAuto"));
        QVERIFY(waitForStage("checking"));
        QVERIFY(s_Fixture->screenshot(m_Window, "xdotool-checking"));
        QVERIFY(clickButton("displayMatchCancel"));
        QVERIFY(waitForOutcome("aborted"));
    }
};

int main(int argc, char** argv)
{
    // Declared before the application, so it is destroyed after it, and Xvfb stays up until the
    // last window is gone.
    DialogFixture fixture;
    QString error;
    if (!fixture.prepareDisplay(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QGuiApplication app(argc, argv);
    if (!fixture.prepareHost(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    s_Fixture = &fixture;
    // Has to run before initTestCase loads the window, whose dialog needs the registered types.
    Startup::registerQmlTypes();
    Startup::prepareInterface();

    TestDisplayMatchDialogXdotool test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_displaymatchdialog_xdotool.moc"
