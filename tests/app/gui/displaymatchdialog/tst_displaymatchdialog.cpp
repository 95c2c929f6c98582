// The display-setup dialog in Qt Quick Test (the cases are in quick/tst_displaymatchdialog.qml):
// the dialog from the client's resources on Xvfb, its controller registered by the start-up
// code, talking to the simulated host.

#include "dialogfixture.h"
#include "quicktestmain.h"
#include "startup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup()
    {
        QString error;
        if (!m_Fixture.prepareDisplay(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
    }

public slots:
    void applicationAvailable()
    {
        QString error;
        if (!m_Fixture.prepareHost(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        QQuickStyle::setStyle("Material");
        m_MarkupProbe = std::make_unique<MarkupProbe>();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Startup::registerQmlTypes();
        engine->rootContext()->setContextProperty("fixture", &m_Fixture);
        engine->rootContext()->setContextProperty("markupProbe", m_MarkupProbe.get());
        exposeTestDeadline(engine->rootContext());
    }

private:
    DialogFixture m_Fixture;
    std::unique_ptr<MarkupProbe> m_MarkupProbe;
};

int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return runQuickTest(argc, argv, "tst_displaymatchdialog", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_displaymatchdialog.moc"
