// Qt Quick Test of the shared screen controls (module Corvantis.Controls) in a real window on
// an Xvfb of the test's own, with the program's own type registrations and Material style.
// The QML cases are under controls/; the screenshot sheets go to build/test-artifacts/.
#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "startup.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdio>

class ControlsSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The program's own style and client identity, as the interface starts.
        Startup::prepareInterface();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        const QString artifacts = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts");
        QDir().mkpath(artifacts);
        engine->rootContext()->setContextProperty(QStringLiteral("artifactsDir"), artifacts);
        // What the run was given: the cases check the dialogs against it.
        engine->rootContext()->setContextProperty(QStringLiteral("desktopGiven"),
                                                  qEnvironmentVariableIntValue("HAS_DESKTOP_ENVIRONMENT") != 0);
        // The theme the behaviour cases start in, so that each runs in both.
        engine->rootContext()->setContextProperty(QStringLiteral("modernRun"),
                                                  qEnvironmentVariableIntValue("CORVANTIS_TEST_MODERN") != 0);
    }
};

int main(int argc, char** argv)
{
    XvfbServer xvfb;
    QString error;
    if (!useXvfbForThisProcess(xvfb, QSize(1600, 1200), &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PortableSettingsFixture store;
    if (!store.isValid()) {
        fprintf(stderr, "no portable settings folder\n");
        return 1;
    }
    store.keepDownloadsOnLoopback();
    Startup::registerQmlTypes();

    ControlsSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_controls", CONTROLS_QML_DIR, &setup);
}

#include "tst_controls.moc"
