#include "quicktestmain.h"

QuickTestSetup::QuickTestSetup(QString artifactsSubfolder) : m_ArtifactsSubfolder(std::move(artifactsSubfolder)) {}

void QuickTestSetup::applicationAvailable()
{
    Startup::prepareInterface();
    if (onApplication) {
        onApplication();
    }
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    QQmlContext* context = exposeQuickTestArtifacts(engine, m_ArtifactsSubfolder);
    if (onEngine) {
        onEngine(context);
    }
}
