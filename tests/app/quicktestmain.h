#pragma once

// The start of every Qt Quick Test of the client's screens: a real window on an Xvfb of the
// test's own, a portable settings folder that keeps downloads on loopback, the program's own
// type registrations, and the set-up object that gives the program's style to the application
// and the test's objects to each engine. Only the Quick Test programs build quicktestmain.cpp
// (CORVANTIS_QUICKTEST_SOURCES) and link QtQuickTest.
#include "deadline.h"
#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "qmlwarnings.h"
#include "recordingwebserver.h"
#include "startup.h"

#include <QDir>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>
#include <QtQuickTest>

#include <cstdio>
#include <functional>
#include <memory>

// build/test-artifacts (or a folder under it), made on first use.
inline QString quickTestArtifactsDir(const QString& subfolder = QString())
{
    QString dir = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts");
    if (!subfolder.isEmpty()) {
        dir += QLatin1Char('/') + subfolder;
    }
    QDir().mkpath(dir);
    return dir;
}

// Sets "artifactsDir" for the cases of a setup object's qmlEngineAvailable.
inline QQmlContext* exposeQuickTestArtifacts(QQmlEngine* engine, const QString& subfolder = QString())
{
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("artifactsDir"), quickTestArtifactsDir(subfolder));
    return context;
}

// Sets "testDeadline", the bound in milliseconds of every wait for something that must come
// (tryCompare, tryVerify, SignalSpy.wait, waitForRendering): TestDeadline::ms(), raised on a slow
// machine by CORVANTIS_TEST_DEADLINE_SCALE. A wait ends as soon as its condition holds.
inline void exposeTestDeadline(QQmlContext* context)
{
    context->setContextProperty(QStringLiteral("testDeadline"), TestDeadline::ms());
}

// The listener of the markup checks (gui/controls/MarkupCheck.js): "markupProbe" in the context
// of the screen tests, a web server on 127.0.0.99 that records what is fetched from it. Made once
// the application exists; ends the run when it cannot listen.
class MarkupProbe : public QObject
{
    Q_OBJECT

public:
    MarkupProbe()
    {
        if (!m_Server.start(QHostAddress(QStringLiteral("127.0.0.99")))) {
            qFatal("the markup probe cannot listen on 127.0.0.99");
        }
    }

    Q_INVOKABLE QString urlText(const QString& path) const { return m_Server.url(path).toString(); }
    // The paths requested so far, in order.
    Q_INVOKABLE QStringList paths() const { return m_Server.paths(); }

private:
    RecordingWebServer m_Server;
};

// The set-up object of a run: once the application exists, the program's style and client
// identity (Startup::prepareInterface) and then onApplication; in each engine "artifactsDir"
// (build/test-artifacts/<artifactsSubfolder>), "testDeadline" (exposeTestDeadline), "markupProbe"
// (MarkupProbe) and then whatever onEngine puts into the context.
class QuickTestSetup : public QObject
{
    Q_OBJECT

public:
    explicit QuickTestSetup(QString artifactsSubfolder = QString());

    std::function<void()> onApplication;
    std::function<void(QQmlContext*)> onEngine;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);

private:
    QString m_ArtifactsSubfolder;
    std::unique_ptr<MarkupProbe> m_MarkupProbe;
};

// quick_test_main_with_setup, failing the run on any warning from our QML.
inline int runQuickTest(int argc, char** argv, const char* name, const char* qmlDir, QObject* setup)
{
    // As at the program's windowed start: a screen that opens a web page finds the engine set up
    // before the application object exists; set up later, it crashed on its first page.
    Startup::initializeWebEngine();
    QmlWarnings::QuickTestWatch watch(argc, argv);
    if (!watch.isValid()) {
        fprintf(stderr, "no folder for the test log\n");
        return 1;
    }
    return watch.finish(name, quick_test_main_with_setup(watch.argc(), watch.argv(), name, qmlDir, setup));
}

// beforeTypes runs once the settings folder is in place, before the types are registered.
inline int runQuickTestOnXvfb(int argc, char** argv, const char* name, const char* qmlDir, QObject* setup,
                              const QSize& screen,
                              const std::function<void(PortableSettingsFixture&)>& beforeTypes = {})
{
    XvfbServer xvfb;
    QString error;
    if (!useXvfbForThisProcess(xvfb, screen, &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PortableSettingsFixture store;
    if (!store.isValid()) {
        fprintf(stderr, "no portable settings folder\n");
        return 1;
    }
    store.keepDownloadsOnLoopback();
    if (beforeTypes) {
        beforeTypes(store);
    }
    Startup::registerQmlTypes();
    return runQuickTest(argc, argv, name, qmlDir, setup);
}
