/*
 * Prepares the application first, then each QML engine, whose context borrows the probe made in
 * that first step.
 */
#include "quicktestmain.h"

QuickTestSetup::QuickTestSetup(QString artifactsSubfolder) : m_ArtifactsSubfolder(std::move(artifactsSubfolder)) {}

void QuickTestSetup::applicationAvailable()
{
    m_MarkupProbe = std::make_unique<MarkupProbe>();
    Startup::prepareInterface();
    if (onApplication) {
        onApplication();
    }
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    QQmlContext* context = exposeQuickTestArtifacts(engine, m_ArtifactsSubfolder);
    exposeTestDeadline(context);
    context->setContextProperty(QStringLiteral("markupProbe"), m_MarkupProbe.get());
    // Runs last, so the callback can replace the properties set above; an empty one is skipped.
    if (onEngine) {
        onEngine(context);
    }
}
