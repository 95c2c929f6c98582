// HardShutdownDialog from the client's resources, in a real X server (the test starts Xvfb and
// runs itself inside it), driven by a real HardShutdownManager against the fake service. The
// screens keep screenshots under build/test-artifacts/.
#include "deadline.h"
#include "qmlwarnings.h"
#include "servicetestsupport.h"

#include "backend/credentials/securestore.h"
#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "service/hardshutdownmanager.h"
#include "startup.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Service = FakeCorvantisService;

namespace {

// main() sets this variable for the child process. Its presence tells the child that the X server
// is already running; without it each child would start another server and another child.
const char k_InXvfb[] = "CORVANTIS_HARDSHUTDOWNDIALOG_IN_XVFB";

// A window holding the dialog, with a host list model that gives one forced-shutdown target.
const char k_Scene[] = R"(
import QtQuick
import QtQuick.Controls
import "qrc:/gui"

ApplicationWindow {
    width: 640; height: 480
    visible: true
    property alias dialog: dialog
    property alias hostModel: hostModel
    QtObject {
        id: hostModel
        property var targets: ({})
        function hardShutdownTarget(uuid) { return targets[uuid] ? targets[uuid] : ({}) }
    }
    HardShutdownDialog { id: dialog; manager: shutdownManager }
}
)";

} // namespace

// Drives the dialog with real mouse and key events and compares its texts and stage with the
// requests the fake service recorded. init() builds a new engine, manager and window for each test
// and sets a default target; the helpers reach into the scene by object name or by evaluating an
// expression. A run moves from the stage "confirm" through "working" to "result", and a refused or
// missing target goes to "result" without a command. The service and the credential store live for
// the whole class, so init() empties them each time.
class TestHardShutdownDialog : public QObject
{
    Q_OBJECT

    FakeCorvantisService m_Service;
    // The shared controls read the program's settings.
    PortableSettingsFixture m_Settings;
    // Stored accounts go to a folder of the test, never to the user's.
    QTemporaryDir m_CredentialDir;
    // Must be declared after the folder, since members are built in this order and it takes its
    // path from there. It is also destroyed first, while the folder still exists.
    SecureStore::IsolatedScope m_Credentials { m_CredentialDir.filePath("rpo_creds"), "test" };
    std::unique_ptr<QQmlEngine> m_Engine;
    std::unique_ptr<HardShutdownManager> m_Manager;
    std::unique_ptr<QObject> m_Window;
    // Not owned: the dialog belongs to the window's object tree, so the pointer is valid only
    // until the window is reset, and init() fetches it anew.
    QObject* m_Dialog = nullptr;

    // The expression runs in the context of the scene's root object, so names such as dialog and
    // hostModel can be used directly. An error is printed with its expression and gives an invalid
    // value.
    QVariant eval(const QString& expression) const
    {
        QQmlExpression e(qmlContext(m_Window.get()), m_Window.get(), expression);
        const QVariant v = e.evaluate();
        if (e.hasError()) {
            qWarning() << expression << e.error().toString();
        }
        return v;
    }

    // Looks up the item by its objectName. The name must exist in the dialog, because the helpers
    // below use the result directly.
    QQuickItem* item(const char* name) const { return m_Dialog->findChild<QQuickItem*>(name); }
    QString stage() const { return m_Dialog->property("stage").toString(); }
    QString status() const { return item("statusText")->property("text").toString(); }
    QString otherText() const { return item("otherButton")->property("text").toString(); }
    // isVisible() is the effective state: an item inside a hidden parent counts as not shown,
    // whatever its own property says.
    bool shown(const char* name) const { return item(name)->isVisible(); }

    void click(const char* name)
    {
        QQuickItem* button = item(name);
        QVERIFY(button->isVisible() && button->isEnabled());
        // The event needs window coordinates, so the button's middle is mapped from its own
        // system: a button of 100 by 40 is hit at 50, 20 from its corner. A real click also passes
        // through the normal event delivery, unlike calling a handler.
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(qobject_cast<QQuickWindow*>(m_Window.get()), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    void type(const char* name, const QString& text)
    {
        QQuickItem* field = item(name);
        field->forceActiveFocus();
        // Keys go to whichever item has the focus, so typing must not begin before the field
        // really has it.
        QTRY_VERIFY_WITH_TIMEOUT(field->hasActiveFocus(), TestDeadline::ms());
        for (const QChar c : text) {
            // One key click per character, converted to Latin-1; a character outside that set has
            // no such form, so texts typed here must stay within it.
            QTest::keyClick(qobject_cast<QQuickWindow*>(m_Window.get()), c.toLatin1());
        }
    }

    void screenshot(const QString& name)
    {
        auto* window = qobject_cast<QQuickWindow*>(m_Window.get());
        // Let the popup's transitions settle before the picture.
        QTest::qWait(400);
        const QString dir = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts");
        QDir().mkpath(dir);
        // The picture is taken from the rendered window, and a null image means that grabbing
        // failed. The name "confirm" ends up as hardshutdowndialog-confirm.png.
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(dir + "/hardshutdowndialog-" + name + ".png"));
    }

    void setTarget(const QString& address, const QString& vid)
    {
        QVariantMap target { { "uuid", ServiceTest::kHostUuid }, { "name", "Living Room PC" }, { "address", address },
                             { "vid", vid }, { "apiBase", m_Service.baseUrl().toString() } };
        // The whole map is replaced, so the next hardShutdownTarget() call sees the new details,
        // and any other uuid gets an empty object. Tests call this again after opening the dialog
        // to make the target change under it.
        QVariantMap targets { { ServiceTest::kHostUuid, target } };
        eval("hostModel").value<QObject*>()->setProperty("targets", targets);
    }

    void open(bool fromStartup = false, const QString& uuid = ServiceTest::kHostUuid)
    {
        // A QML function with untyped parameters takes them as QVariant, so each argument has to
        // be wrapped that way or the call finds no match.
        QMetaObject::invokeMethod(m_Dialog, "showFor", Q_ARG(QVariant, eval("hostModel")), Q_ARG(QVariant, uuid),
                                  Q_ARG(QVariant, fromStartup));
        // "opened" turns true only after the popup's enter transition, later than "visible", so
        // clicks after this call meet a dialog that is in place.
        QTRY_VERIFY_WITH_TIMEOUT(m_Dialog->property("opened").toBool(), TestDeadline::ms());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Settings.isValid());
        // The dialog is built on the shared controls, which read the program's own types.
        Startup::registerQmlTypes();
        QVERIFY(m_Service.start());
        ServiceTest::trustFakeService(true);
    }

    void init()
    {
        QmlWarnings::failOnOwnWarnings();
        // An account left by an earlier test would let the manager sign in at once, and the
        // account fields that other tests wait for would not appear.
        SecureStore::clearCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth);
        m_Service.clearAccounts();
        m_Service.clearFaults();
        // With an empty log, value(0) and the size checks speak only of requests made by the
        // current test.
        m_Service.clearRequests();
        m_Service.addAccount(ServiceTest::account({ ServiceTest::machine("42") }));

        m_Engine = std::make_unique<QQmlEngine>();
        m_Manager = std::make_unique<HardShutdownManager>();
        // The scene binds the dialog's manager to this name, so it must be set before the
        // component is created.
        m_Engine->rootContext()->setContextProperty("shutdownManager", m_Manager.get());
        QQmlComponent component(m_Engine.get());
        // The scene is text in memory; the URL serves as the base for relative paths and as the
        // name in error messages.
        component.setData(k_Scene, QUrl("qrc:/test/scene.qml"));
        m_Window.reset(component.create());
        QVERIFY2(m_Window, qPrintable(component.errorString()));
        m_Dialog = eval("dialog").value<QObject*>();
        QVERIFY(m_Dialog);
        // Clicks and screenshots need a window that is really on the screen, so the test waits
        // until the X server has exposed it.
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow*>(m_Window.get())));
        setTarget(ServiceTest::kAddress, "42");
    }

    void cleanup()
    {
        // The order matters: the window's dialog refers to the manager, and both the window and
        // its context need the engine, so the engine goes last.
        m_Window.reset();
        m_Manager.reset();
        m_Engine.reset();
    }

    void confirmTypeAndSend()
    {
        open();
        QCOMPARE(stage(), QStringLiteral("confirm"));
        QCOMPARE(m_Dialog->property("title").toString(), QStringLiteral("Hard shut down this Gaming PC?"));
        QCOMPARE(item("targetText")->property("text").toString(), QStringLiteral("PC: Living Room PC\nAddress: 203.0.113.7"));
        QVERIFY(status().startsWith("Hard Shutdown immediately cuts power"));
        QVERIFY(status().contains("\n\nUse normal Shut Down PC when possible."));
        QCOMPARE(otherText(), QStringLiteral("Cancel"));
        // Neither button has the keyboard before the user moves to one.
        QVERIFY(!item("otherButton")->hasActiveFocus());
        QVERIFY(!item("hardShutdownButton")->hasActiveFocus());
        QVERIFY(!shown("usernameField"));
        screenshot("confirm");

        click("hardShutdownButton");
        QTRY_VERIFY_WITH_TIMEOUT(shown("usernameField"), TestDeadline::ms());
        QCOMPARE(stage(), QStringLiteral("working"));
        QCOMPARE(m_Dialog->property("title").toString(), QStringLiteral("Hard Shutdown PC"));
        QVERIFY(status().startsWith("Enter the control-panel account for this PC"));
        // Nothing has been typed yet, so the command cannot go on. After both fields are filled,
        // click() requires the same button to be enabled.
        QVERIFY(!item("hardShutdownButton")->isEnabled());
        // Escape does not close the dialog while it works.
        QTest::keyClick(qobject_cast<QQuickWindow*>(m_Window.get()), Qt::Key_Escape);
        QVERIFY(m_Dialog->property("visible").toBool());

        type("usernameField", ServiceTest::user());
        type("passwordField", ServiceTest::password());
        QCOMPARE(item("passwordField")->property("text").toString(), ServiceTest::password());
        // displayText is what the field draws; it must differ from the text it holds, which shows
        // that the password is masked.
        QVERIFY(item("passwordField")->property("displayText").toString() != ServiceTest::password());
        screenshot("credentials");
        // The spy is connected before the click, so the signal cannot come before anyone listens.
        QSignalSpy completed(m_Manager.get(), &HardShutdownManager::completed);
        click("hardShutdownButton");
        // Checked without waiting: the field must be emptied while the click is handled, not when
        // the answer comes.
        QCOMPARE(item("passwordField")->property("text").toString(), QString());

        QVERIFY(completed.wait(TestDeadline::ms()));
        QTRY_COMPARE_WITH_TIMEOUT(stage(), QStringLiteral("result"), TestDeadline::ms());
        QCOMPARE(status(), QStringLiteral("Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again."));
        QCOMPARE(otherText(), QStringLiteral("Close"));
        QTRY_VERIFY_WITH_TIMEOUT(item("otherButton")->hasActiveFocus(), TestDeadline::ms());
        QCOMPARE(m_Service.requestsFor("/rest_api/job/action").value(0).queryValue("vid"), QStringLiteral("42"));
        QCOMPARE(m_Service.requestsFor("/rest_api/login").value(0).formValue("password"), ServiceTest::password());
        screenshot("result");

        click("otherButton");
        QTRY_VERIFY_WITH_TIMEOUT(!m_Dialog->property("visible").toBool(), TestDeadline::ms());
        // The password field was cleared on sending, but the username stays until the dialog
        // closes.
        QCOMPARE(item("usernameField")->property("text").toString(), QString());
    }

    void withoutTargetOpensInResult()
    {
        // The model has no entry for this uuid and returns an empty object, so the dialog skips
        // the question and opens with the reason.
        open(false, "unknown-host");
        QCOMPARE(stage(), QStringLiteral("result"));
        QCOMPARE(status(), QStringLiteral("This entry is not a direct Bare Metal PC with provider power control. No command was sent."));
        QVERIFY(!shown("targetText"));
        QVERIFY(!shown("hardShutdownButton"));
        QCOMPARE(otherText(), QStringLiteral("Close"));
        screenshot("no-target");
    }

    void changedTargetSendsNothing()
    {
        open(true);
        QCOMPARE(otherText(), QStringLiteral("Keep Starting"));
        // The address changes between opening and confirming, while the machine number stays 42.
        // One differing detail is enough for the dialog to refuse.
        setTarget("198.51.100.9", "42");
        click("hardShutdownButton");
        QCOMPARE(stage(), QStringLiteral("result"));
        QCOMPARE(status(), QStringLiteral("The selected PC was removed or its power-control details changed. No command was sent."));
        QVERIFY(!m_Manager->busy());
        // Not even a sign-in went out, so the target is compared before the manager is started.
        QCOMPARE(m_Service.requests().size(), 0);
    }

    void targetChangedWhileSigningInCancels()
    {
        // With a stored account the manager starts signing in at once and the account fields are
        // not needed, so the test reaches the phase it wants to disturb.
        QVERIFY(SecureStore::setCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth,
                                            { ServiceTest::user(), ServiceTest::password() }, false));
        open();
        QSignalSpy completed(m_Manager.get(), &HardShutdownManager::completed);
        click("hardShutdownButton");
        QVERIFY(shown("busyIndicator"));
        QVERIFY(status().startsWith("Authenticating and checking"));
        // Now the machine number changes after the work has begun. The target has to be checked
        // again before the command, or the shutdown would go to the machine chosen earlier.
        setTarget(ServiceTest::kAddress, "43");
        QVERIFY(completed.wait(TestDeadline::ms()));
        QTRY_COMPARE_WITH_TIMEOUT(stage(), QStringLiteral("result"), TestDeadline::ms());
        QCOMPARE(status(), QStringLiteral("Hard shutdown cancelled. No command was sent. The PC may still be starting."));
        // Only the action requests are counted, because a sign-in may already have taken place.
        QCOMPARE(m_Service.requestsFor("/rest_api/job/action").size(), 0);
    }

    void cancelWhileAskingForTheAccount()
    {
        open();
        click("hardShutdownButton");
        QTRY_VERIFY_WITH_TIMEOUT(shown("usernameField"), TestDeadline::ms());
        click("otherButton");
        // Cancelling during the work does not close the dialog; it moves to the result, which
        // states that nothing was sent.
        QTRY_COMPARE_WITH_TIMEOUT(stage(), QStringLiteral("result"), TestDeadline::ms());
        QCOMPARE(status(), QStringLiteral("Hard shutdown cancelled. No command was sent. The PC may still be starting."));
        QVERIFY(!m_Manager->busy());
    }

    void sentCommandCannotBeCancelled()
    {
        QVERIFY(SecureStore::setCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth,
                                            { ServiceTest::user(), ServiceTest::password() }, false));
        m_Service.setFault("/rest_api/job/action", Service::stall());
        // Only the third limit is short, so the stalled command runs into it soon while the steps
        // before it have ample time. It still has to outlast the checks below and the 400 ms pause
        // in screenshot().
        m_Manager->setDeadlines(20000, 20000, 1500);
        open();
        click("hardShutdownButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_Manager->commandSent(), TestDeadline::ms());
        QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Sending hard shutdown… Waiting for the provider's acknowledgement."), TestDeadline::ms());
        // Once the command is out, cancelling could not take it back, so the button must be
        // disabled until the outcome is known.
        QVERIFY(!item("otherButton")->isEnabled());
        QVERIFY(shown("busyIndicator"));
        screenshot("sending");
        QTRY_COMPARE_WITH_TIMEOUT(stage(), QStringLiteral("result"), TestDeadline::ms());
        // Silence proves neither success nor failure, so this text differs from the cancelled one
        // and does not claim that no command was sent.
        QCOMPARE(status(), QStringLiteral("No acknowledgement was received. The PC may still shut down. Check the control panel before trying again."));
    }

    void notOpenedWhileTheManagerIsBusy()
    {
        // The manager is started directly, for another host, so it is busy without the dialog
        // having taken part.
        m_Manager->begin("other-host", "198.51.100.9", "7", m_Service.baseUrl().toString());
        QVERIFY(m_Manager->busy());
        // showFor is called here and not through open(), because open() waits for the dialog to
        // appear and would fail when it rightly stays closed.
        QMetaObject::invokeMethod(m_Dialog, "showFor", Q_ARG(QVariant, eval("hostModel")),
                                  Q_ARG(QVariant, QString::fromLatin1(ServiceTest::kHostUuid)), Q_ARG(QVariant, false));
        QVERIFY(!m_Dialog->property("visible").toBool());
        // Ends the preparation started above, so it does not go on into cleanup().
        m_Manager->cancelPreparation();
    }
};

// Runs twice. The first process starts the X server, launches the same program again with the
// marker set and passes on its result; the second finds the marker and runs the tests.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet(k_InXvfb)) {
        // QProcess and the application path need an application object, but a core one is enough,
        // so this process works without any display.
        QCoreApplication app(argc, argv);
        XvfbServer xvfb;
        QString error;
        if (!xvfb.start(&error)) {
            fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", xvfb.display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert(k_InXvfb, "1");
        QProcess child;
        child.setProcessEnvironment(env);
        // The child's output goes straight to this process's own streams, so test results appear
        // as if no second process existed.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // mid(1) drops the program name and keeps the rest, so test names and options given on the
        // command line reach the child.
        child.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
        // -1 waits without a limit. A crash is handled here as well, because the exit code below
        // has a meaning only after a normal exit.
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) {
            return 1;
        }
        return child.exitCode();
    }
    // The look of the program's own interface.
    qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Dark");
    // Both variables are set before the Material style is loaded, since it reads them then.
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "Purple");
    QGuiApplication app(argc, argv);
    // The style has to be chosen before any QML that imports the controls is loaded; a later call
    // has no effect.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TestHardShutdownDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hardshutdowndialog.moc"
