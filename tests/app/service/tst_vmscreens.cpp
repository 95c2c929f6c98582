// The VM dialog, the mode transition dialog and the boot progress banner from the client's
// resources, in a real X server (an Xvfb of the test's own). The two dialogs
// follow a real VmTransitionManager against the test host's VM simulator; the banner follows a
// real BootProgressController fed by a stand-in power-on flow of the test's own. Screenshots go to
// build/test-artifacts/vmscreens-*.png.
#include "backend/identitymanager.h"
#include "deadline.h"
#include "displayservers.h"
#include "hosttestsupport.h"
#include "qmlwarnings.h"
#include "service/vmtransitionmanager.h"
#include "startup.h"
#include "testhostprocess.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const kVmUuid = "7a1b2c3d-0000-4000-8000-000000000007";
constexpr int kVmId = 7;
// Goes to the managers as the last of their test timings. The waits on dialogs and signals in the
// tests use TestDeadline::ms() instead.
constexpr int kWaitMs = 60000;

// The aliases are how the C++ side reaches the objects, through eval(). The names vmManager and
// modeManager are not defined here: init() sets them on the engine's root context before the scene
// is created. cancel() emits finished before it returns, so the controller hears it while its own
// call is still running.
const char kScene[] = R"(
import QtQuick
import QtQuick.Controls
import "qrc:/gui"

ApplicationWindow {
    width: 640; height: 480
    visible: true
    property alias vmDialog: vmDialog
    property alias modeDialog: modeDialog
    property alias banner: banner
    property alias controller: controller
    property alias powerFlow: powerFlow
    property int playRequests: 0

    // The power-on flow's signals, as the controller hears them.
    QtObject {
        id: powerFlow
        property int cancels: 0
        signal wakeStarted(string uuid)
        signal statusChanged(string text)
        signal countdownTick(int seconds)
        signal credentialsRequired(string uuid, string name)
        signal onlineDetected()
        signal errorOccurred(string message)
        signal finished()
        function cancel() { cancels++; finished() }
    }

    VmStartingSegue { id: vmDialog; transitionManager: vmManager; hostName: "Gaming VM" }
    ModeTransitionSegue { id: modeDialog; transitionManager: modeManager; hostName: "Den PC" }
    BootProgressController { id: controller; powerManager: powerFlow }

    footer: BootProgressBanner {
        id: banner
        controller: controller
        onPlayRequested: playRequests++
    }
}
)";

// Describes one simulated VM for the host's configuration. An override replaces the default of the
// same key or adds a new one: vm({ { "status", "running" } }) keeps the four defaults and adds a
// status.
QJsonObject vm(const QJsonObject& overrides = {})
{
    QJsonObject v { { "id", kVmId }, { "uuid", kVmUuid }, { "name", "Gaming VM" }, { "proxyHttpPort", 48989 } };
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        v[it.key()] = it.value();
    }
    return v;
}

} // namespace

// One host process serves the whole run, while engine, managers and window are built anew for each
// test. A test sets up the simulated host, starts a flow on a manager or plays the power-on flow's
// signals by hand, then polls QML properties until the screen has followed. Host replies and popup
// animations take time, so most of these changes are waited for rather than compared at once.
class TestVmScreens : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    TestHostProcess m_host;
    // The window is declared after the engine and the managers, so it is also destroyed before
    // them if cleanup() has not done so.
    std::unique_ptr<QQmlEngine> m_engine;
    // Each dialog has a manager of its own, so a flow started for one leaves the other dialog's
    // manager idle.
    std::unique_ptr<VmTransitionManager> m_vmManager;
    std::unique_ptr<VmTransitionManager> m_modeManager;
    std::unique_ptr<QStandardItemModel> m_hosts;
    std::unique_ptr<QObject> m_window;

    // Evaluates in the context and scope of the scene's root, where aliases such as "banner" and
    // properties such as "playRequests" resolve. A failed expression is logged and yields a
    // variant with no usable value, so object() then returns null.
    QVariant eval(const QString& expression) const
    {
        QQmlExpression e(qmlContext(m_window.get()), m_window.get(), expression);
        const QVariant v = e.evaluate();
        if (e.hasError()) {
            qWarning() << expression << e.error().toString();
        }
        return v;
    }
    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_window.get()); }
    QObject* object(const QString& alias) const { return eval(alias).value<QObject*>(); }
    // Searches by objectName through all descendants. The result is null if no item has that name,
    // and text() uses it without a check, so a renamed item in the QML has to be renamed here too.
    QQuickItem* child(const QString& alias, const char* name) const
    {
        return object(alias)->findChild<QQuickItem*>(name);
    }
    QString text(const QString& alias, const char* name) const { return child(alias, name)->property("text").toString(); }

    // Sends a real mouse event to the button's centre, so an item lying over the button would get
    // the click instead. A failed check returns from this helper only: the test is marked failed,
    // but its next line still runs.
    void click(QQuickItem* button)
    {
        QVERIFY(button->isVisible() && button->isEnabled());
        // The button's own coordinates start at its corner, while the event needs window
        // coordinates. A 100 by 40 button with its corner at (200, 300) is clicked at (250, 320).
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Takes at least 400 ms, during which the flow goes on. A passing state should be checked
    // before the call, not after it.
    void screenshot(const QString& name)
    {
        QTest::qWait(400); // let the popup transitions settle
        const QString dir = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts");
        QDir().mkpath(dir);
        const QImage image = window()->grabWindow();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(dir + "/vmscreens-" + name + ".png"));
    }

    // Needs a started host, whose address, port and certificate it passes on. The user and
    // password must be the ones init() configures for the web API.
    void attach(VmTransitionManager& manager)
    {
        manager.setComputer(m_host.address(), m_host.httpsPort(), "sunshine", "test-password",
                            m_host.config().value("uuid").toString(), m_host.certificate());
    }

private slots:
    // Settings are redirected before the identity manager is first used, and the QML types are
    // registered before init() loads a scene that needs them.
    void initTestCase()
    {
        useTemporarySettings(m_settings);
        IdentityManager::get()->getUniqueId();
        Startup::registerQmlTypes();
        QVERIFY2(m_host.start("sunshine"), qPrintable(m_host.lastError()));
    }

    // Runs before each test. The host is reset before it is configured, so nothing a former test
    // set up there is carried over.
    void init()
    {
        QmlWarnings::failOnOwnWarnings();
        QVERIFY(m_host.reset());
        QVERIFY(m_host.configure({ { "webApi", QJsonObject { { "user", "sunshine" }, { "password", "test-password" },
                                                             { "reply", QJsonObject { { "status", true } } } } } }));
        m_engine = std::make_unique<QQmlEngine>();
        m_vmManager = std::make_unique<VmTransitionManager>();
        m_modeManager = std::make_unique<VmTransitionManager>();
        attach(*m_vmManager);
        attach(*m_modeManager);
        // Only the VM manager gets its timings here. The tests of the mode dialog set their own,
        // because one needs a long cool-down and the other a short one.
        m_vmManager->setTimingsForTesting(3, 50, kWaitMs);
        // Has to come before create(), since the dialogs bind to these names as they are built.
        // The context does not take ownership; the managers stay with their unique pointers.
        m_engine->rootContext()->setContextProperty("vmManager", m_vmManager.get());
        m_engine->rootContext()->setContextProperty("modeManager", m_modeManager.get());
        QQmlComponent component(m_engine.get());
        component.setData(kScene, QUrl("qrc:/test/scene.qml"));
        m_window.reset(component.create());
        QVERIFY2(m_window, qPrintable(component.errorString()));
        // Screenshots and clicks need a window that is on screen, so nothing goes on until it has
        // been exposed.
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // Keys go to the focus item of the active window only.
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window(), 30000));
    }

    // The window goes first because its dialogs still refer to the managers, and the engine last
    // because the QML objects live on it.
    void cleanup()
    {
        m_window.reset();
        m_vmManager.reset();
        m_modeManager.reset();
        m_engine.reset();
    }

    // Takes a VM from start to ready. The VM dialog is opened by the test before the manager
    // starts, unlike the mode dialog, which opens itself.
    void vmStartBecomesReady()
    {
        QVERIFY(m_host.configure({ { "vmHost", QJsonObject { { "vms", QJsonArray { vm() } } } }, { "vmTimeScale", 8 } }));
        QMetaObject::invokeMethod(object("vmDialog"), "open");
        m_vmManager->startVm(kVmId, kVmUuid);
        // A popup's opened property turns true only once its opening transition has ended, so it
        // is polled after open().
        QTRY_VERIFY_WITH_TIMEOUT(object("vmDialog")->property("opened").toBool(), TestDeadline::ms());
        QCOMPARE(object("vmDialog")->property("title").toString(), QString("Preparing Virtual Machine"));
        QVERIFY(text("vmDialog", "bodyText").startsWith("Checking GPU assignment and waiting for Corvantis Host"));
        QVERIFY(child("vmDialog", "noStreamNote")->isVisible());
        QCOMPARE(text("vmDialog", "actionButton"), QString("Stop Waiting"));
        // This is a passing text, so it has to last long enough for the polling to see it.
        QTRY_COMPARE_WITH_TIMEOUT(text("vmDialog", "statusText"), QString("Starting VM..."), TestDeadline::ms());
        screenshot("vm-preparing");

        // One property marks the end of the preparation. Title, button, status text and progress
        // bar are then compared at once, so they must have changed together with it.
        QTRY_COMPARE_WITH_TIMEOUT(object("vmDialog")->property("preparationReady").toBool(), true, TestDeadline::ms());
        QCOMPARE(object("vmDialog")->property("title").toString(), QString("VM Ready to Connect"));
        QCOMPARE(text("vmDialog", "actionButton"), QString("Done"));
        QCOMPARE(text("vmDialog", "statusText"), QString("Ready to connect — GPU passthrough active"));
        QVERIFY(!child("vmDialog", "progressBar")->isVisible());
        screenshot("vm-ready");
        click(child("vmDialog", "actionButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!object("vmDialog")->property("visible").toBool(), TestDeadline::ms());
    }

    // With no host GPU available the start fails. The dialog has to close by itself on the error,
    // without a click.
    void vmStartErrorClosesDialog()
    {
        QVERIFY(m_host.configure({ { "vmHost", QJsonObject { { "hostGpuAvailable", false }, { "vms", QJsonArray { vm() } } } } }));
        QMetaObject::invokeMethod(object("vmDialog"), "open");
        // The spy is made before the start so that an early error is not missed.
        QSignalSpy errors(m_vmManager.get(), &VmTransitionManager::errorOccurred);
        m_vmManager->startVm(kVmId, kVmUuid);
        QVERIFY(errors.wait(TestDeadline::ms()));
        QTRY_VERIFY_WITH_TIMEOUT(!object("vmDialog")->property("visible").toBool(), TestDeadline::ms());
    }

    // Starting a VM that is already running makes the manager ask for a confirmation. The test
    // leaves it unanswered and presses Escape instead.
    void vmEscapeCancelsPreparation()
    {
        QVERIFY(m_host.configure({ { "vmHost", QJsonObject { { "vms", QJsonArray { vm({ { "status", "running" } }) } } } } }));
        QMetaObject::invokeMethod(object("vmDialog"), "open");
        QSignalSpy confirm(m_vmManager.get(), &VmTransitionManager::preparationConfirmationRequired);
        m_vmManager->startVm(kVmId, kVmUuid);
        QVERIFY(confirm.wait(TestDeadline::ms()));
        // The dialog must be fully open before the key is sent, or Escape might not reach it.
        QTRY_VERIFY_WITH_TIMEOUT(object("vmDialog")->property("opened").toBool(), TestDeadline::ms());
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!object("vmDialog")->property("visible").toBool(), TestDeadline::ms());
        // Hiding the dialog is not enough: Escape must also have ended the manager's flow.
        QVERIFY(!m_vmManager->flowActive());
    }

    void vmStopDialog()
    {
        QVERIFY(m_host.configure({ { "vmHost", QJsonObject { { "vms", QJsonArray { vm({ { "status", "running" } }) } } } },
                                   { "vmTimeScale", 5 } }));
        // Set before opening, because the same dialog serves both directions and this property
        // chooses the shutdown texts.
        object("vmDialog")->setProperty("stopping", true);
        QMetaObject::invokeMethod(object("vmDialog"), "open");
        m_vmManager->stopVm(kVmId, kVmUuid, false);
        QTRY_VERIFY_WITH_TIMEOUT(object("vmDialog")->property("opened").toBool(), TestDeadline::ms());
        QCOMPARE(object("vmDialog")->property("title").toString(), QString("Shutting Down Virtual Machine"));
        QCOMPARE(text("vmDialog", "bodyText"),
                 QString("Requesting a clean shutdown of Gaming VM and waiting for its OS to power off."));
        QVERIFY(!child("vmDialog", "noStreamNote")->isVisible());
        screenshot("vm-stopping");
        // The stop has its own end marker, stopComplete, where a start uses preparationReady.
        QTRY_COMPARE_WITH_TIMEOUT(object("vmDialog")->property("stopComplete").toBool(), true, TestDeadline::ms());
        QCOMPARE(object("vmDialog")->property("title").toString(), QString("Virtual Machine Stopped"));
        QVERIFY(text("vmDialog", "bodyText").startsWith("Gaming VM has stopped."));
        screenshot("vm-stopped");
    }

    // Follows one transition through its cool-down and tries both answers to the cancel question.
    // The dialog keeps its default target mode, which suits the passthrough title checked here.
    void modeTransitionCooldown()
    {
        // A cool-down of 125 seconds begins at 2m 5s, which leaves a few seconds in which the
        // countdown still reads "2m" for the check below.
        m_modeManager->setTimingsForTesting(125, 50, kWaitMs);
        m_modeManager->startTransition("passthrough");
        QTRY_VERIFY_WITH_TIMEOUT(object("modeDialog")->property("opened").toBool(), TestDeadline::ms());
        QCOMPARE(object("modeDialog")->property("title").toString(), QString("Preparing Your Virtual Machine"));
        QTRY_VERIFY_WITH_TIMEOUT(object("modeDialog")->property("accepted").toBool(), TestDeadline::ms());
        QVERIFY(child("modeDialog", "acceptedRow")->isVisible());
        QVERIFY(text("modeDialog", "introText").contains("The computer will restart — this takes about 2 minutes."));
        // Only the start of the line is compared, since the seconds after it keep changing.
        QTRY_VERIFY_WITH_TIMEOUT(text("modeDialog", "centreLine").startsWith("Graphics mode switching — 2m "), TestDeadline::ms());
        QVERIFY(child("modeDialog", "noteText")->isVisible());
        // Web games to play while the host is off.
        QTRY_VERIFY_WITH_TIMEOUT(child("modeDialog", "gamesLoader")->property("item").value<QObject*>() != nullptr, TestDeadline::ms());
        // A 480-pixel window leaves them less than their 320 pixels, but the dialog fits.
        QVERIFY(child("modeDialog", "gamesLoader")->height() <= 320);
        // 480 is the height of the scene's window, so the dialog may take up to 456 pixels and
        // leaves 24 free.
        QVERIFY(object("modeDialog")->property("height").toDouble() <= 480 - 24);
        screenshot("mode-cooldown");

        // Cancelling during the cool-down asks first; No returns.
        click(child("modeDialog", "cancelButton"));
        QTRY_VERIFY_WITH_TIMEOUT(child("modeDialog", "cancelConfirm")->isVisible(), TestDeadline::ms());
        screenshot("mode-cancel-question");
        click(child("modeDialog", "confirmNoButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!child("modeDialog", "cancelConfirm")->isVisible(), TestDeadline::ms());
        // No has to leave the transition running; only the question goes away.
        QVERIFY(m_modeManager->flowActive());
        click(child("modeDialog", "cancelButton"));
        QTRY_VERIFY_WITH_TIMEOUT(child("modeDialog", "confirmYesButton")->isVisible(), TestDeadline::ms());
        click(child("modeDialog", "confirmYesButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!object("modeDialog")->property("visible").toBool(), TestDeadline::ms());
        // Yes ends the flow itself as well as closing the dialog.
        QVERIFY(!m_modeManager->flowActive());
    }

    void modeTransitionWaitsForPowerOn()
    {
        // The short cool-down lets the test get past it quickly, to the stage where the manager
        // waits for the host to come online.
        m_modeManager->setTimingsForTesting(2, 50, kWaitMs);
        // The dialog takes its texts from its own targetMode, not from the mode given to
        // startTransition(), so both are set to the same value.
        object("modeDialog")->setProperty("targetMode", "baremetal");
        m_modeManager->startTransition("baremetal");
        QTRY_VERIFY_WITH_TIMEOUT(object("modeDialog")->property("opened").toBool(), TestDeadline::ms());
        QCOMPARE(object("modeDialog")->property("title").toString(), QString("Restoring Desktop Graphics"));
        QTRY_VERIFY_WITH_TIMEOUT(m_modeManager->waitingForOnline(), TestDeadline::ms());
        // The dialog stays while the host is powered on again.
        QTest::qWait(300);
        QVERIFY(object("modeDialog")->property("visible").toBool());
        QCOMPARE(text("modeDialog", "centreLine"), QString("Computer ready — starting up now"));
        screenshot("mode-waiting-for-power-on");
        // Past the cool-down there is no question to answer: one click closes the dialog.
        click(child("modeDialog", "cancelButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!object("modeDialog")->property("visible").toBool(), TestDeadline::ms());
    }

    // Walks the banner through starting, ready and error. No host takes part: the test emits the
    // flow's signals and changes the host row itself.
    void bannerFollowsPowerOn()
    {
        m_hosts = std::make_unique<QStandardItemModel>();
        auto* row = new QStandardItem("Den PC");
        // The role numbers must match the ones the controller reads. UserRole + 8 holds the uuid,
        // and UserRole + 1 starts false and is turned true further down to let the controller
        // reach "ready".
        row->setData("den-uuid", Qt::UserRole + 8);
        row->setData(false, Qt::UserRole + 1);
        row->setData(true, Qt::UserRole + 6);
        m_hosts->appendRow(row);
        // The controller finds the host by uuid through the model's indexOfUuid.
        QQmlComponent wrapper(m_engine.get());
        // A plain item model has no indexOfUuid, so this object adds one and passes the reads on.
        // It returns row 0 for any uuid, which fits the single row. Its dataChanged is a separate
        // signal that the model does not trigger, so the test has to emit it.
        wrapper.setData(R"(
            import QtQuick
            QtObject {
                property var model
                function indexOfUuid(uuid) { return 0 }
                function index(r, c) { return model.index(r, c) }
                function data(i, role) { return model.data(i, role) }
                signal dataChanged()
            }
        )", QUrl("qrc:/test/hosts.qml"));
        std::unique_ptr<QObject> hosts(wrapper.create());
        QVERIFY2(hosts, qPrintable(wrapper.errorString()));
        hosts->setProperty("model", QVariant::fromValue<QObject*>(m_hosts.get()));

        QObject* controller = object("controller");
        // begin() comes before wakeStarted, so the controller already knows which host the signal
        // should name. Its arguments go as QVariant because untyped QML function parameters have
        // that type, while the flow's typed signals take QString and int.
        QMetaObject::invokeMethod(controller, "begin", Q_ARG(QVariant, "den-uuid"), Q_ARG(QVariant, "Den PC"),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject*>(hosts.get())));
        QObject* flow = object("powerFlow");
        QMetaObject::invokeMethod(flow, "wakeStarted", Q_ARG(QString, "den-uuid"));
        // 301 seconds are 5 times 60 plus 1, shown as "5m 1s remaining".
        QMetaObject::invokeMethod(flow, "countdownTick", Q_ARG(int, 301));
        QTRY_VERIFY_WITH_TIMEOUT(object("banner")->property("shown").toBool(), TestDeadline::ms());
        QCOMPARE(text("banner", "statusText"), QString("Den PC is starting — play a Web Game while you wait."));
        QCOMPARE(text("banner", "remainingText"), QString("5m 1s remaining"));
        QCOMPARE(text("banner", "stopButton"), QString("Stop"));
        QVERIFY(child("banner", "playButton")->isVisible());
        QVERIFY(!child("banner", "connectButton")->isVisible());
        screenshot("banner-starting");
        click(child("banner", "playButton"));
        QTRY_COMPARE_WITH_TIMEOUT(eval("playRequests").toInt(), 1, TestDeadline::ms());

        QMetaObject::invokeMethod(flow, "onlineDetected");
        // Being detected online is not yet ready: the controller first waits for the host's row to
        // agree. The phase is compared at once because the signal's handlers run inside the call
        // above.
        QCOMPARE(controller->property("phase").toString(), QString("verifying"));
        m_hosts->item(0)->setData(true, Qt::UserRole + 1);
        // Changing the row alone tells the controller nothing; this signal makes it read the row
        // again.
        QMetaObject::invokeMethod(hosts.get(), "dataChanged");
        QTRY_COMPARE_WITH_TIMEOUT(controller->property("phase").toString(), QString("ready"), TestDeadline::ms());
        QCOMPARE(text("banner", "statusText"), QString("Den PC is ready to connect. Finish your game whenever you like."));
        QVERIFY(child("banner", "connectButton")->isVisible());
        QCOMPARE(text("banner", "stopButton"), QString("Dismiss"));
        screenshot("banner-ready");

        // The signal is declared in QML and has no C++ member to point to, so the spy names it by
        // its text signature.
        QSignalSpy connect(controller, SIGNAL(connectRequested(QString)));
        click(child("banner", "connectButton"));
        QTRY_COMPARE_WITH_TIMEOUT(connect.count(), 1, TestDeadline::ms());
        QCOMPARE(connect.at(0).at(0).toString(), QString("den-uuid"));

        // A power-on error stays in the banner until dismissed; dismissing hides it.
        QMetaObject::invokeMethod(controller, "fail", Q_ARG(QVariant, "The service refused the power-on."),
                                  Q_ARG(QVariant, false));
        QCOMPARE(text("banner", "statusText"), QString("The service refused the power-on."));
        screenshot("banner-error");
        click(child("banner", "stopButton"));
        // The banner is the window's footer, so it must shrink to no height or it would keep
        // taking room from the page. Its height is polled until it gets there.
        QTRY_COMPARE_WITH_TIMEOUT(object("banner")->property("height").toInt(), 0, TestDeadline::ms());
        QVERIFY(!object("banner")->property("shown").toBool());
        // The banner never took the keyboard focus.
        QVERIFY(!child("banner", "stopButton")->hasActiveFocus());
        // Runs while hosts still exists. That object is destroyed when this function returns, but
        // the controller lives on until cleanup().
        QMetaObject::invokeMethod(controller, "clear");
    }

    // Covers who owns the power-on flow. No host model is passed, as neither the error nor the
    // change of owner needs a host row.
    void bannerDismissCancelsOwnedFlow()
    {
        QObject* controller = object("controller");
        QObject* flow = object("powerFlow");
        QMetaObject::invokeMethod(controller, "begin", Q_ARG(QVariant, "den-uuid"), Q_ARG(QVariant, "Den PC"),
                                  Q_ARG(QVariant, QVariant()));
        QMetaObject::invokeMethod(flow, "wakeStarted", Q_ARG(QString, "den-uuid"));
        QMetaObject::invokeMethod(flow, "errorOccurred", Q_ARG(QString, "Sign-in failed."));
        QCOMPARE(controller->property("phase").toString(), QString("error"));
        // Still the owner: dismissing cancels the flow, whose finished finds the controller idle.
        click(child("banner", "stopButton"));
        QTRY_COMPARE_WITH_TIMEOUT(controller->property("phase").toString(), QString("idle"), TestDeadline::ms());
        // Exactly one cancel: the finished signal that cancel() emits must not lead the controller
        // to cancel again.
        QCOMPARE(flow->property("cancels").toInt(), 1);

        // Another flow's start while this one is owned clears the banner.
        QMetaObject::invokeMethod(controller, "begin", Q_ARG(QVariant, "den-uuid"), Q_ARG(QVariant, "Den PC"),
                                  Q_ARG(QVariant, QVariant()));
        QMetaObject::invokeMethod(flow, "wakeStarted", Q_ARG(QString, "den-uuid"));
        // The uuid differs from the one given to begin(), which is how the controller can tell
        // that the flow now serves another host.
        QMetaObject::invokeMethod(flow, "wakeStarted", Q_ARG(QString, "other-uuid"));
        QCOMPARE(controller->property("phase").toString(), QString("idle"));
    }
};

// Written out instead of using a Qt Test macro, because the display server, the environment and
// the web engine have to be ready before the application object exists. The X server is declared
// first and so outlives the application that draws on it.
int main(int argc, char** argv)
{
    XvfbServer xvfb;
    QString error;
    // The screen has the same size as the scene's window. Without a display no test can run, so
    // the process prints the reason and returns 1.
    if (!useXvfbForThisProcess(xvfb, QSize(640, 480), &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Dark");
    // The mode dialog's web games need the web engine, which comes before the application.
    Startup::initializeWebEngine();
    QGuiApplication app(argc, argv);
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded, which
    // first happens in init().
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TestVmScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vmscreens.moc"
