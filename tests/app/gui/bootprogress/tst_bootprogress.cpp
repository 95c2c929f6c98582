// Qt Quick Test of the boot progress in the real main window (qrc:/gui/main.qml) on an Xvfb of
// the test's own, with the program's type registrations, style and a portable settings file.
// BOOTPROGRESS_THEME=modern stores the modern theme before anything reads the preferences.
#include "gui/screenindex.h"
#include "quicktestmain.h"

#include <QQuickWindow>
#include <QSettings>

class BootProgressFixture : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool screenshot(QQuickWindow* window, const QString& name)
    {
        return window != nullptr && window->grabWindow().save(quickTestArtifactsDir(QStringLiteral("bootprogress")) +
                                                             QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

int main(int argc, char** argv)
{
    BootProgressFixture fixture;
    QuickTestSetup setup(QStringLiteral("bootprogress"));
    setup.onEngine = [&fixture](QQmlContext* context) {
        context->setContextProperty(QStringLiteral("initialView"), ScreenIndex::screenUrl(QStringLiteral("PcView")).toString());
        context->setContextProperty(QStringLiteral("fixture"), &fixture);
        context->setContextProperty(QStringLiteral("themeName"), qEnvironmentVariable("BOOTPROGRESS_THEME"));
    };
    return runQuickTestOnXvfb(argc, argv, "tst_bootprogress", BOOTPROGRESS_QML_DIR, &setup, QSize(1600, 900),
                              [](PortableSettingsFixture&) {
                                  QSettings().setValue("interfacetheme",
                                                       qEnvironmentVariable("BOOTPROGRESS_THEME") == QLatin1String("modern") ? 1 : 0);
                              });
}

#include "tst_bootprogress.moc"
