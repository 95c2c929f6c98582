// The pairing screen of the pair action without a PIN, in the real main window: it shows a
// generated four-digit PIN, the test host "types" it, and the success or refusal dialog ends
// the program when closed; a host whose certificate changed is named as such and paired again.
#include "gui/screenindex.h"
#include "qmlwarnings.h"
#include "clitestsupport.h"

#include "backend/computermanager.h"
#include "cli/pair.h"
#include "portablesettingsfixture.h"
#include "startup.h"
#include "testhostprocess.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace CliTest;

// Takes one test host through unpaired, paired and re-certified states, and checks what the
// pairing screen shows in each. Qt Test runs the slots in the order they are declared, and that
// order matters: the first test leaves a pairing behind that the second expects to find and the
// third invalidates. Each test builds a new Screen through openScreen, which loads the main window
// with a fresh launcher, then reads and operates the page through objects looked up by name. The
// host process and the settings are shared by all three tests.
class TestCliPairScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Settings;
    // Started once in initTestCase, so what the host remembers about pairings carries over from
    // test to test.
    TestHostProcess m_Host;

    struct Screen
    {
        // Owns the other two objects: the launcher is its child and the window is its root object,
        // so both raw pointers below die with it.
        std::unique_ptr<QQmlApplicationEngine> engine;
        CliPair::Launcher* launcher = nullptr;
        QQuickWindow* window = nullptr;
        int quits = 0;
        // A list rather than the last code, so that a second exit would also fail the comparison.
        QList<int> exits;
    };

    // A failed QVERIFY in here returns from this helper only, which is why callers test
    // currentTestFailed() before they use the window. The signal handlers keep a reference to the
    // caller's Screen, so it must stay where it is after this call.
    void openScreen(Screen& screen)
    {
        screen.engine = std::make_unique<QQmlApplicationEngine>();
        // The screens end the program through Qt.quit; count it instead.
        QObject::disconnect(screen.engine.get(), &QQmlEngine::quit, nullptr, nullptr);
        // The engine's constructor connects both signals to the application, so they are cut after
        // construction. They are also cut before the counters are connected, because a disconnect
        // without a receiver would drop those too.
        QObject::disconnect(screen.engine.get(), &QQmlEngine::exit, nullptr, nullptr);
        QObject::connect(screen.engine.get(), &QQmlEngine::quit, [&screen] { screen.quits++; });
        QObject::connect(screen.engine.get(), &QQmlEngine::exit, [&screen](int code) { screen.exits << code; });
        screen.launcher = new CliPair::Launcher("127.0.0.1", QString(), screen.engine.get());
        // Both context properties are set before load(), since the QML reads them while the window
        // is being created.
        screen.engine->rootContext()->setContextProperty("launcher", screen.launcher);
        screen.engine->rootContext()->setContextProperty("initialView", ScreenIndex::screenUrl(QStringLiteral("CliPair")).toString());
        screen.engine->load(QUrl("qrc:/gui/main.qml"));
        QVERIFY(!screen.engine->rootObjects().isEmpty());
        screen.window = qobject_cast<QQuickWindow*>(screen.engine->rootObjects().first());
        QVERIFY(screen.window);
    }

    QObject* find(const Screen& screen, const char* name)
    {
        return screen.window->findChild<QObject*>(QLatin1String(name));
    }

private slots:
    void init()
    {
        // Repeated in initTestCase because Qt Test calls that once, ahead of the first init().
        QmlWarnings::failOnOwnWarnings();
    }

    void initTestCase()
    {
        QmlWarnings::failOnOwnWarnings();
        m_Settings = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Settings->isValid());
        m_Settings->keepDownloadsOnLoopback();
        Startup::registerQmlTypes();
        Startup::prepareInterface();
        QVERIFY2(m_Host.start("gfe7", QJsonObject { { "requirePairing", true } },
                              { "--http-port", "47989", "--https-port", "47984" }),
                 qPrintable(m_Host.lastError()));
    }

    void generatedPinPairs()
    {
        Screen screen;
        openScreen(screen);
        if (QTest::currentTestFailed()) {
            return;
        }
        QObject* label = find(screen, "stageLabel");
        QVERIFY(label);
        QTRY_VERIFY(screen.launcher->isExecuted());
        QVERIFY(!screen.window->property("toolBar").value<QQuickItem*>()->isVisible());

        // Anchored at both ends, so the whole label has to match. The PIN is captured as text,
        // which keeps leading zeros.
        static const QRegularExpression prompt("^Pairing\\.\\.\\. Please enter '(\\d{4})' on TESTHOST\\.$");
        QTRY_VERIFY_WITH_TIMEOUT(prompt.match(label->property("text").toString()).hasMatch(), 20000);
        const QString pin = prompt.match(label->property("text").toString()).captured(1);
        // The label can show the PIN before the host has asked for one, so the test waits for the
        // host's prompt before it submits.
        QVERIFY(m_Host.waitForPinPrompt(10000));
        QVERIFY(m_Host.submitPin(pin));

        QObject* success = find(screen, "successDialog");
        QTRY_VERIFY_WITH_TIMEOUT(success->property("visible").toBool(), 20000);
        QVERIFY(!find(screen, "busyRow")->property("visible").toBool());
        QCOMPARE(m_Host.pairingStatus().value("paired").toObject().size(), 1);
        // Showing the dialog must not end the program yet; only closing it may. Success goes
        // through quit, so no exit code is recorded.
        QCOMPARE(screen.quits, 0);
        QMetaObject::invokeMethod(success, "close");
        QTRY_COMPARE(screen.quits, 1);
        QVERIFY(screen.exits.isEmpty());
    }

    // Relies on the pairing made by generatedPinPairs and cannot be run by itself.
    void alreadyPairedShowsError()
    {
        Screen screen;
        openScreen(screen);
        if (QTest::currentTestFailed()) {
            return;
        }
        QObject* error = find(screen, "errorDialog");
        QTRY_VERIFY_WITH_TIMEOUT(error->property("visible").toBool(), 20000);
        QCOMPARE(error->property("text").toString(), QStringLiteral("TESTHOST is already paired"));
        // Escape ends the program with a failure status. The window's start-up warnings (no
        // hardware decoder on the test's display) hold the keyboard first: once closed, they
        // have handed it back to the page.
        for (const char* name : { "noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog", "wow64Dialog" }) {
            QObject* warning = find(screen, name);
            if (warning != nullptr && warning->property("visible").toBool()) {
                QSignalSpy closed(warning, SIGNAL(closed()));
                QMetaObject::invokeMethod(warning, "close");
                QVERIFY(closed.wait(20000));
            }
        }
        QVERIFY(QTest::qWaitForWindowActive(screen.window, 30000));
        // A Qt Quick popup is visible as soon as it starts to open, but opened only when its enter
        // transition is done, so the key waits for the latter.
        QTRY_VERIFY_WITH_TIMEOUT(error->property("opened").toBool(), 20000);
        QTest::keyClick(screen.window, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(screen.exits, QList<int> { 1 }, 20000);
        QCOMPARE(screen.quits, 0);
    }

    // The paired host comes back with a new certificate (a reinstall): the screen says so at
    // once instead of failing to connect, and pairs it again with a PIN.
    void identityChangedPairsAgain()
    {
        // Done before the screen opens, so that its first contact with the host already meets the
        // new certificate.
        QVERIFY2(m_Host.rotateCertificate(), qPrintable(m_Host.lastError()));
        Screen screen;
        openScreen(screen);
        if (QTest::currentTestFailed()) {
            return;
        }
        QObject* notice = find(screen, "noticeLabel");
        QVERIFY(notice);
        QTRY_COMPARE_WITH_TIMEOUT(notice->property("text").toString(),
                                  QStringLiteral("The host's identity has changed: it no longer presents the certificate "
                                                 "it was paired with. Pair it again with a PIN, or delete it."), 20000);
        QObject* label = find(screen, "stageLabel");
        static const QRegularExpression prompt("^Pairing\\.\\.\\. Please enter '(\\d{4})' on TESTHOST\\.$");
        QTRY_VERIFY_WITH_TIMEOUT(prompt.match(label->property("text").toString()).hasMatch(), 20000);
        const QString pin = prompt.match(label->property("text").toString()).captured(1);
        QVERIFY(m_Host.waitForPinPrompt(10000));
        QVERIFY(m_Host.submitPin(pin));
        QObject* success = find(screen, "successDialog");
        QTRY_VERIFY_WITH_TIMEOUT(success->property("visible").toBool(), 20000);
        QMetaObject::invokeMethod(success, "close");
        QTRY_COMPARE(screen.quits, 1);
    }
};

int main(int argc, char** argv)
{
    // Comes first so that the application and the host process started later both run inside the
    // private network. If it cannot be entered, no test runs and the exit status tells why.
    if (!enterPrivateNetwork()) {
        return k_ExitNoNamespace;
    }
    QGuiApplication app(argc, argv);
    TestCliPairScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipairscreen.moc"
