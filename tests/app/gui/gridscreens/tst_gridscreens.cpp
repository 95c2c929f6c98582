// The application grid and the web games screens in Qt Quick Test (cases in quick/), on Xvfb,
// their types registered by the start-up code: the grid against the simulated host with box
// art, the picker against a loopback HTTPS catalogue and a loopback game page in the web engine.

#include "screensfixture.h"
#include "quicktestmain.h"
#include "startup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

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
        if (!m_Fixture.prepareServers(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        QQuickStyle::setStyle("Material");
        m_MarkupProbe = std::make_unique<MarkupProbe>();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Startup::registerQmlTypes();
        exposeTestDeadline(engine->rootContext());
        engine->rootContext()->setContextProperty("fixture", &m_Fixture);
        engine->rootContext()->setContextProperty("markupProbe", m_MarkupProbe.get());
    }

private:
    ScreensFixture m_Fixture;
    std::unique_ptr<MarkupProbe> m_MarkupProbe;
};

int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return runQuickTest(argc, argv, "tst_gridscreens", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_gridscreens.moc"
