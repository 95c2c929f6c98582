// Qt Quick Test of the quit prompt that offers to shut the streamed host down, in a real window
// on an Xvfb of the test's own. No host is remembered, so a shutdown reports that at once.
#include "quicktestmain.h"

class HostShutdownSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { Startup::prepareInterface(); }
    void qmlEngineAvailable(QQmlEngine* engine) { exposeQuickTestArtifacts(engine, QStringLiteral("hostshutdown")); }
};

int main(int argc, char** argv)
{
    HostShutdownSetup setup;
    return runQuickTestOnXvfb(argc, argv, "tst_hostshutdownquitdialog", HOSTSHUTDOWN_QML_DIR, &setup, QSize(1280, 800));
}

#include "tst_hostshutdownquitdialog.moc"
