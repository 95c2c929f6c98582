// The screens of the command-line actions in the real main window. The pair action without a
// PIN shows a generated four-digit PIN, the test host "types" it, and the success or refusal
// dialog ends the program when closed; a host whose certificate changed is named as such and
// paired again. What a host names in markup (itself, its applications, why it refused) shows
// as it came on the pairing, stream and quit screens.
#include "deadline.h"
#include "gui/screenindex.h"
#include "qmlwarnings.h"
#include "clitestsupport.h"

#include "backend/computermanager.h"
#include "cli/pair.h"
#include "cli/quitstream.h"
#include "cli/startstream.h"
#include "portablesettingsfixture.h"
#include "recordingwebserver.h"
#include "settings/streamingpreferences.h"
#include "startup.h"
#include "testhostprocess.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace CliTest;

class TestCliScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Settings;
    TestHostProcess m_Host;
    // Where the images of the markup names point: nothing may fetch them.
    RecordingWebServer m_Probe;

    struct Screen
    {
        std::unique_ptr<QQmlApplicationEngine> engine;
        CliPair::Launcher* launcher = nullptr;
        QQuickWindow* window = nullptr;
        int quits = 0;
        QList<int> exits;
    };

    // The main window on a command-line screen with the launcher that makeLauncher makes (owned
    // by the engine); by default the pair action's.
    void openScreen(Screen& screen, const QString& view = QStringLiteral("CliPair"),
                    const std::function<QObject*(QObject*)>& makeLauncher = {})
    {
        screen.engine = std::make_unique<QQmlApplicationEngine>();
        // The screens end the program through Qt.quit; count it instead.
        QObject::disconnect(screen.engine.get(), &QQmlEngine::quit, nullptr, nullptr);
        QObject::disconnect(screen.engine.get(), &QQmlEngine::exit, nullptr, nullptr);
        // Qt's quit closes the windows first, as the program's does: a window that asks before
        // it closes would stop it there.
        QObject::connect(screen.engine.get(), &QQmlEngine::quit, [&screen] {
            screen.quits++;
            if (screen.window) {
                screen.window->close();
            }
        });
        QObject::connect(screen.engine.get(), &QQmlEngine::exit, [&screen](int code) { screen.exits << code; });
        QObject* launcher = makeLauncher ? makeLauncher(screen.engine.get())
                                         : new CliPair::Launcher("127.0.0.1", QString(), screen.engine.get());
        screen.launcher = qobject_cast<CliPair::Launcher*>(launcher);
        screen.engine->rootContext()->setContextProperty("launcher", launcher);
        screen.engine->rootContext()->setContextProperty("initialView", ScreenIndex::screenUrl(view).toString());
        screen.engine->load(QUrl("qrc:/gui/main.qml"));
        QVERIFY(!screen.engine->rootObjects().isEmpty());
        screen.window = qobject_cast<QQuickWindow*>(screen.engine->rootObjects().first());
        QVERIFY(screen.window);
    }

    // The window's start-up warnings (no hardware decoder on the test's display) hold the
    // keyboard first: once closed, they have handed it back to the page.
    void closeStartWarnings(const Screen& screen)
    {
        for (const char* name : { "noHwDecoderDialog", "xWaylandDialog", "unmappedGamepadDialog", "wow64Dialog" }) {
            QObject* warning = find(screen, name);
            if (warning != nullptr && warning->property("visible").toBool()) {
                QSignalSpy closed(warning, SIGNAL(closed()));
                QMetaObject::invokeMethod(warning, "close");
                // Without an exit transition it closes at once, inside close().
                QVERIFY(!closed.isEmpty() || closed.wait(TestDeadline::ms()));
            }
        }
        QVERIFY(QTest::qWaitForWindowActive(screen.window, TestDeadline::ms()));
    }

    // The success closed with the keys a user types: the program ends at once, with no question.
    void closeSuccessWith(Screen& screen, const QList<Qt::Key>& keys)
    {
        QObject* success = find(screen, "successDialog");
        QTRY_VERIFY_WITH_TIMEOUT(success->property("opened").toBool(), TestDeadline::ms());
        // Its message has the keyboard, as the user finds it.
        auto* message = success->findChild<QQuickItem*>("messageLabel");
        QVERIFY(message);
        QTRY_VERIFY_WITH_TIMEOUT(message->hasActiveFocus(), TestDeadline::ms());
        QCOMPARE(screen.quits, 0);
        for (const Qt::Key key : keys) {
            QTest::keyClick(screen.window, key);
        }
        QTRY_COMPARE_WITH_TIMEOUT(screen.quits, 1, TestDeadline::ms());
        QVERIFY(screen.exits.isEmpty());
        QVERIFY(!find(screen, "quitConfirmationDialog")->property("visible").toBool());
        QVERIFY(!screen.window->isVisible());
    }

    QString markupName(const QString& path, const QString& word) const
    {
        return "<img src=\"" + m_Probe.url(path).toString() + "\">Evil <b>" + word + "</b>";
    }

    QObject* find(const Screen& screen, const char* name)
    {
        return screen.window->findChild<QObject*>(QLatin1String(name));
    }

    // MarkupCheck.walk (tests/app/gui/controls/MarkupCheck.js) over the whole window finds the
    // texts that hold `marker` only in plain text, and the probe received nothing but the request
    // of a label that does read markup (so the listener is up, and fetches started before had
    // their turn).
    void expectPlain(const Screen& screen, const QString& marker = QStringLiteral("<img"))
    {
        const QString js = QUrl::fromLocalFile(QStringLiteral(CORVANTIS_SOURCE_DIR "/tests/app/gui/controls/MarkupCheck.js")).toString();
        QQmlComponent component(screen.engine.get());
        component.setData(("import QtQuick\nimport \"" + js + "\" as MarkupCheck\nQtObject { function walk(root) "
                           "{ return JSON.stringify(MarkupCheck.walk(root, marker, Text.PlainText)) } property string marker }").toUtf8(), QUrl());
        std::unique_ptr<QObject> walker(component.create());
        QVERIFY2(walker, qPrintable(component.errorString()));
        walker->setProperty("marker", marker);
        QVariant result;
        QVERIFY(QMetaObject::invokeMethod(walker.get(), "walk", Q_RETURN_ARG(QVariant, result),
                                          Q_ARG(QVariant, QVariant::fromValue<QObject*>(screen.window->contentItem()))));
        const QJsonObject walked = QJsonDocument::fromJson(result.toString().toUtf8()).object();
        QVERIFY(walked.value("shown").toInt() >= 1);
        QCOMPARE(walked.value("styled").toArray(), QJsonArray());

        const QStringList before = m_Probe.paths();
        QQmlComponent reader(screen.engine.get());
        reader.setData("import QtQuick\nText {}", QUrl());
        std::unique_ptr<QObject> text(reader.create());
        QVERIFY(text);
        qobject_cast<QQuickItem*>(text.get())->setParentItem(screen.window->contentItem());
        const QString probe = QStringLiteral("/probe-%1.png").arg(before.size());
        text->setProperty("text", "<img src=\"" + m_Probe.url(probe).toString() + "\">");
        QTRY_VERIFY_WITH_TIMEOUT(m_Probe.paths().contains(probe), TestDeadline::ms());
        QStringList fetched = m_Probe.paths();
        fetched.removeIf([](const QString& path) { return path.startsWith("/probe-"); });
        QCOMPARE(fetched, QStringList());
    }

private slots:
    void init()
    {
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
        QVERIFY(m_Probe.start(QHostAddress(QStringLiteral("127.0.0.99"))));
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
        closeStartWarnings(screen);
        QObject* label = find(screen, "stageLabel");
        QVERIFY(label);
        QTRY_VERIFY_WITH_TIMEOUT(screen.launcher->isExecuted(), TestDeadline::ms());
        QVERIFY(!screen.window->property("toolBar").value<QQuickItem*>()->isVisible());

        static const QRegularExpression prompt("^Pairing\\.\\.\\. Please enter '(\\d{4})' on TESTHOST\\.$");
        QTRY_VERIFY_WITH_TIMEOUT(prompt.match(label->property("text").toString()).hasMatch(), TestDeadline::ms());
        const QString pin = prompt.match(label->property("text").toString()).captured(1);
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin(pin));

        QObject* success = find(screen, "successDialog");
        QTRY_VERIFY_WITH_TIMEOUT(success->property("visible").toBool(), TestDeadline::ms());
        QVERIFY(!find(screen, "busyRow")->property("visible").toBool());
        QCOMPARE(m_Host.pairingStatus().value("paired").toObject().size(), 1);
        closeSuccessWith(screen, { Qt::Key_Return });
    }

    void alreadyPairedShowsError()
    {
        Screen screen;
        openScreen(screen);
        if (QTest::currentTestFailed()) {
            return;
        }
        closeStartWarnings(screen);
        QObject* error = find(screen, "errorDialog");
        QTRY_VERIFY_WITH_TIMEOUT(error->property("visible").toBool(), TestDeadline::ms());
        QCOMPARE(error->property("text").toString(), QStringLiteral("TESTHOST is already paired"));
        // Escape ends the program with a failure status.
        QTRY_VERIFY_WITH_TIMEOUT(error->property("opened").toBool(), TestDeadline::ms());
        QTest::keyClick(screen.window, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(screen.exits, QList<int> { 1 }, TestDeadline::ms());
        QCOMPARE(screen.quits, 0);
    }

    // The paired host comes back with a new certificate (a reinstall): the screen says so at
    // once instead of failing to connect, and pairs it again with a PIN.
    void identityChangedPairsAgain()
    {
        QVERIFY2(m_Host.rotateCertificate(), qPrintable(m_Host.lastError()));
        Screen screen;
        openScreen(screen);
        if (QTest::currentTestFailed()) {
            return;
        }
        closeStartWarnings(screen);
        QObject* notice = find(screen, "noticeLabel");
        QVERIFY(notice);
        QTRY_COMPARE_WITH_TIMEOUT(notice->property("text").toString(),
                                  QStringLiteral("The host's identity has changed: it no longer presents the certificate "
                                                 "it was paired with. Pair it again with a PIN, or delete it."), TestDeadline::ms());
        QObject* label = find(screen, "stageLabel");
        static const QRegularExpression prompt("^Pairing\\.\\.\\. Please enter '(\\d{4})' on TESTHOST\\.$");
        QTRY_VERIFY_WITH_TIMEOUT(prompt.match(label->property("text").toString()).hasMatch(), TestDeadline::ms());
        const QString pin = prompt.match(label->property("text").toString()).captured(1);
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin(pin));
        QObject* success = find(screen, "successDialog");
        QTRY_VERIFY_WITH_TIMEOUT(success->property("visible").toBool(), TestDeadline::ms());
        // The notice of the way there goes once it paired.
        QVERIFY(!notice->property("visible").toBool());
        closeSuccessWith(screen, { Qt::Key_Escape });
    }

    // A host whose name is markup: the waiting screen names it as it came, fetches none of the
    // images it names and draws none of it bold.
    void markupHostNameShowsPlain()
    {
        const QString name = markupName("/host.png", "Host");
        QVERIFY(m_Host.configure(QJsonObject { { "hostname", name } }));
        QVERIFY(!m_Host.control("POST", "/pairing/reset").isNull());
        Screen screen;
        openScreen(screen);
        if (QTest::currentTestFailed()) {
            return;
        }
        closeStartWarnings(screen);
        QObject* label = find(screen, "stageLabel");
        static const QRegularExpression prompt("^Pairing\\.\\.\\. Please enter '(\\d{4})' on (.*)\\.$");
        QTRY_VERIFY_WITH_TIMEOUT(prompt.match(label->property("text").toString()).hasMatch(), TestDeadline::ms());
        QCOMPARE(prompt.match(label->property("text").toString()).captured(2), name);
        expectPlain(screen);
        if (QTest::currentTestFailed()) {
            return;
        }

        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin(prompt.match(label->property("text").toString()).captured(1)));
        // Tab to OK and Space.
        closeSuccessWith(screen, { Qt::Key_Tab, Qt::Key_Space });
    }

    // The paired host of the case before, named in markup, with another application in markup
    // running: the stream action asks before quitting it, the quit action shows why the host
    // refused; each names them as they came.
    void markupNamesOnTheStreamAndQuitScreens_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QJsonObject>("host");
        QTest::addColumn<QString>("dialog");
        // The wanted application is new to the client: it asks only once the host's list, and
        // with it the running application, is read.
        const QJsonArray apps { QJsonObject { { "ID", 1 }, { "AppTitle", markupName("/app.png", "Game") } },
                                QJsonObject { { "ID", 3 }, { "AppTitle", "Second Desktop" } } };
        QTest::newRow("stream another application")
            << "CliStartStreamSegue" << QJsonObject { { "apps", apps }, { "currentGame", 1 }, { "faults", QJsonObject() } }
            << "quitAppDialog";
        const QJsonObject refusal { { "statusCode", 500 }, { "statusMessage", markupName("/refusal.png", "busy") } };
        QTest::newRow("quit refused")
            << "CliQuitStreamSegue"
            << QJsonObject { { "apps", apps }, { "currentGame", 1 }, { "faults", QJsonObject { { "cancel", refusal } } } }
            << "errorDialog";
    }

    void markupNamesOnTheStreamAndQuitScreens()
    {
        QFETCH(QString, view);
        QFETCH(QJsonObject, host);
        QFETCH(QString, dialog);
        QVERIFY(m_Host.configure(host));
        Screen screen;
        openScreen(screen, view, [&view](QObject* parent) -> QObject* {
            if (view == QLatin1String("CliStartStreamSegue")) {
                return new CliStartStream::Launcher("127.0.0.1", "Second Desktop", StreamingPreferences::get(), parent);
            }
            return new CliQuitStream::Launcher("127.0.0.1", parent);
        });
        if (QTest::currentTestFailed()) {
            return;
        }
        QObject* shown = find(screen, qPrintable(dialog));
        QVERIFY(shown);
        QTRY_VERIFY_WITH_TIMEOUT(shown->property("opened").toBool(), TestDeadline::ms());
        // The host's words show (a refusal's message comes with its tags taken out).
        QVERIFY2(shown->property("text").toString().contains("Evil "), qPrintable(shown->property("text").toString()));
        expectPlain(screen, QStringLiteral("Evil "));
        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", 0 }, { "faults", QJsonObject() } }));
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    TestCliScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cliscreens.moc"
