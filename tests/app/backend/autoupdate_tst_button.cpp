// UpdateNotificationButton loaded from the client's resources on the offscreen platform,
// driven by a real AutoUpdateChecker that reads its manifest from a loopback HTTPS server.
#include "deadline.h"
#include "gui/screenindex.h"
#include "qmlwarnings.h"
#include "backend/autoupdatechecker.h"
#include "portablesettingsfixture.h"
#include "settings/downloadsources.h"
#include "testhttpsserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtTest>

// Follows one update offer from the served manifest to the button's signal, then checks that a
// button with no checker does nothing. initTestCase points the settings at the loopback server and
// publishes one entry, which the first test's checker fetches. Both tests share that server, so
// the first expects exactly one request and the second clears the count before it expects none.
class TestAutoUpdateButton : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    TestHttpsServer m_Server;

    // Evaluates in the object's own QML context, which reaches nested and attached properties such
    // as toolTip.text and Accessible.name. A failing expression gives an invalid QVariant, which
    // reads as an empty string, 0 or false.
    static QVariant evaluate(QObject* scope, const QString& expression)
    {
        QQmlExpression e(qmlContext(scope), scope, expression);
        return e.evaluate();
    }

private slots:
    // Qt Test does not run init before initTestCase, so the same call is made there too.
    void init()
    {
        QmlWarnings::failOnOwnWarnings();
    }

    void initTestCase()
    {
        QmlWarnings::failOnOwnWarnings();
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        QVERIFY(m_Server.start());
        DownloadSources::setExtraCaCertificates({ TestHttpsServer::caCertificate() });
        // Must be stored before a checker starts, so that its request goes to the loopback server.
        QSettings().setValue(DownloadSources::baseUrlKey(DownloadSources::DS_UPDATE_MANIFEST), m_Server.baseUrl().toString());
        // The architecture comes from the running build, so the entry matches on whichever
        // processor the test is built for.
        const QJsonArray manifest = { QJsonObject{ { "platform", "ubuntu" }, { "arch", QSysInfo::buildCpuArchitecture() },
                                                   { "version", "1.0.281" },
                                                   { "browser_url", "https://corvantis-client.org/download" } } };
        m_Server.setResponse("/updates/qt.json", TestHttpsServer::ok(QJsonDocument(manifest).toJson(), "application/json"));
    }

    void appearsOnOfferAndOpensThePage()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine, ScreenIndex::screenUrl(QStringLiteral("UpdateNotificationButton")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));

        AutoUpdateChecker checker;
        // Connected before the button exists, because the button starts the check and an earlier
        // signal would be missed.
        QSignalSpy offered(&checker, &AutoUpdateChecker::onUpdateAvailable);
        // The checker is declared before the button and so outlives it.
        std::unique_ptr<QObject> button(component.createWithInitialProperties(
            { { "checker", QVariant::fromValue<QObject*>(&checker) } }));
        QVERIFY2(button, qPrintable(component.errorString()));
        // In a window, as in the tool bar, so that its tool tip can open.
        QQuickWindow window;
        // This sets only the visual parent. The unique_ptr keeps ownership, so the window, which
        // is destroyed first, does not delete the button.
        qobject_cast<QQuickItem*>(button.get())->setParentItem(window.contentItem());
        window.show();

        // Hidden until the checker (started by the button itself) reports a release.
        QCOMPARE(button->property("visible").toBool(), false);
        QVERIFY(offered.wait(TestDeadline::ms()));
        QCOMPARE(m_Server.requestCount(), 1);
        QCOMPARE(button->property("availableVersion").toString(), QStringLiteral("1.0.281"));
        QCOMPARE(button->property("browserUrl").toString(), QStringLiteral("https://corvantis-client.org/download"));
        QCOMPARE(button->property("visible").toBool(), true);
        QCOMPARE(evaluate(button.get(), "toolTip.text").toString(),
                 QStringLiteral("Update available for Corvantis Client: Version 1.0.281"));
        // The tool tip opens only after its 1000 ms delay, so its visibility is polled.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(button.get(), "toolTip.visible").toBool(), true, TestDeadline::ms());
        QCOMPARE(evaluate(button.get(), "toolTip.delay").toInt(), 1000);
        QCOMPARE(evaluate(button.get(), "toolTip.timeout").toInt(), 3000);
        QCOMPARE(evaluate(button.get(), "Accessible.name").toString(),
                 QStringLiteral("Update available for Corvantis Client: Version 1.0.281"));

        // The signal is looked up by its text signature, as a signal declared in QML has no C++
        // member to point to.
        QSignalSpy open(button.get(), SIGNAL(openRequested(QString)));
        QVERIFY(QMetaObject::invokeMethod(button.get(), "clicked"));
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.first().at(0).toString(), QStringLiteral("https://corvantis-client.org/download"));

        // With canOpenBrowser off, a click must not send a second request, so the count stays at
        // 1.
        button->setProperty("canOpenBrowser", false);
        QVERIFY(QMetaObject::invokeMethod(button.get(), "clicked"));
        QCOMPARE(open.count(), 1);
    }

    void withoutCheckerStaysHidden()
    {
        m_Server.clearRequests();
        QQmlEngine engine;
        QQmlComponent component(&engine, ScreenIndex::screenUrl(QStringLiteral("UpdateNotificationButton")));
        std::unique_ptr<QObject> button(component.create());
        QVERIFY2(button, qPrintable(component.errorString()));
        QSignalSpy open(button.get(), SIGNAL(openRequested(QString)));
        QVERIFY(QMetaObject::invokeMethod(button.get(), "clicked"));
        // Turns the event loop for a while, so that a stray request or a late change of visibility
        // would show up.
        QTest::qWait(100);
        QCOMPARE(open.count(), 0);
        QCOMPARE(button->property("visible").toBool(), false);
        QCOMPARE(m_Server.requestCount(), 0);
    }
};

QTEST_MAIN(TestAutoUpdateButton)
#include "autoupdate_tst_button.moc"
