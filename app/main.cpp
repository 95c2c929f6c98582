#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QThreadPool>

#include <cstdio>
#include <memory>
#include <optional>

#include "backend/computermanager.h"
#include "backend/credentials/credentialselftest.h"
#include "cli/commandlineparser.h"
#include "cli/listapps.h"
#include "cli/pair.h"
#include "cli/quitstream.h"
#include "cli/startstream.h"
#include "gui/screenindex.h"
#include "logrouting.h"
#include "settings/streamingpreferences.h"
#include "startup.h"

namespace {

// Headless diagnostics go straight to standard error, outside the log.
void pairDebug(const QString &line)
{
    fputs(line.toLocal8Bit().constData(), stderr);
    fflush(stderr);
}

ComputerManager *runHeadlessPairing(CliPair::Launcher *launcher, const QString &host, const QString &pin)
{
    pairDebug(QStringLiteral("[PAIR-DEBUG] Headless pairing: host=%1 pin=%2\n")
                  .arg(host, PairCommandLineParser::displayPin(pin)));

    // Lives until the event loop has ended.
    ComputerManager *manager = new ComputerManager(StreamingPreferences::get());

    QObject::connect(launcher, &CliPair::Launcher::success, [] {
        pairDebug(QStringLiteral("[PAIR-DEBUG] success signal received, quitting\n"));
        QCoreApplication::quit();
    });
    QObject::connect(launcher, &CliPair::Launcher::failed, [](QString message) {
        pairDebug(QStringLiteral("[PAIR-DEBUG] failed signal: %1\n").arg(message));
        QCoreApplication::exit(1);
    });
    QObject::connect(launcher, &CliPair::Launcher::searchingComputer,
                     [] { pairDebug(QStringLiteral("[PAIR-DEBUG] searchingComputer signal\n")); });
    QObject::connect(launcher, &CliPair::Launcher::notice,
                     [](QString text) { pairDebug(QStringLiteral("[PAIR-DEBUG] notice: %1\n").arg(text)); });
    QObject::connect(launcher, &CliPair::Launcher::pairing, [](QString pcName, QString shownPin) {
        pairDebug(QStringLiteral("[PAIR-DEBUG] pairing signal: host=%1 pin=%2\n").arg(pcName, shownPin));
    });

    pairDebug(QStringLiteral("[PAIR-DEBUG] ComputerManager created, calling launcher->execute()\n"));
    launcher->execute(manager);
    pairDebug(QStringLiteral("[PAIR-DEBUG] Signals connected, entering event loop\n"));
    return manager;
}

}

int main(int argc, char *argv[])
{
    // Help, version, the list and headless pairing show nothing: they go without the web engine,
    // SDL, a GUI application and QML, which make most of the cost of a start.
    const bool window = GlobalCommandLineParser::opensWindow(Startup::argumentList(argc, argv));

    QTemporaryFile *eglfsOverride = new QTemporaryFile(Startup::eglfsOverrideTemplate());
    if (!Startup::prepareProcess(*eglfsOverride, window)) {
        delete eglfsOverride;
        return -1;
    }

    QCoreApplication *app;
    if (window) {
        // Nothing to show web pages on without a display: the start ends with its notice.
        if (Startup::canOpenWindows()) {
            Startup::initializeWebEngine();
        }
        app = new QGuiApplication(argc, argv);
    } else {
        app = new QCoreApplication(argc, argv);
    }

    Startup::prepareApplication();

    // The credential self-tests replace the program's run.
    if (const std::optional<int> selfTest = CredentialSelfTest::runRequested()) {
        LogRouting::uninstall();
        LogRouting::drain();
        delete app;
        delete eglfsOverride;
        return *selfTest;
    }

    const GlobalCommandLineParser::ParseResult mode = Startup::parseMode(app->arguments());
    QIcon *icon = nullptr;
    QQmlApplicationEngine *engine = nullptr;
    if (window) {
        icon = Startup::preparePlatform();
        Startup::registerQmlTypes();
        Startup::prepareInterface();
        engine = new QQmlApplicationEngine();
    } else {
        Startup::prepareWithoutWindow();
    }
    QString initialView;
    bool loadScreen = true;
    int status = 0;
    bool runLoop = true;
    ComputerManager *headlessManager = nullptr;

    switch (mode) {
    case GlobalCommandLineParser::NormalStartRequested:
        initialView = ScreenIndex::screenUrl(QStringLiteral("PcView")).toString();
        break;

    case GlobalCommandLineParser::StreamRequested: {
        initialView = ScreenIndex::screenUrl(QStringLiteral("CliStartStreamSegue")).toString();
        StreamingPreferences *preferences = StreamingPreferences::get();
        StreamCommandLineParser streamParser;
        streamParser.parse(app->arguments(), preferences);
        auto *launcher = new CliStartStream::Launcher(streamParser.getHost(), streamParser.getAppName(), preferences, app);
        engine->rootContext()->setContextProperty(QStringLiteral("launcher"), launcher);
        break;
    }

    case GlobalCommandLineParser::QuitRequested: {
        initialView = ScreenIndex::screenUrl(QStringLiteral("CliQuitStreamSegue")).toString();
        QuitCommandLineParser quitParser;
        quitParser.parse(app->arguments());
        auto *launcher = new CliQuitStream::Launcher(quitParser.getHost(), app);
        engine->rootContext()->setContextProperty(QStringLiteral("launcher"), launcher);
        break;
    }

    case GlobalCommandLineParser::PairRequested: {
        PairCommandLineParser pairParser;
        pairParser.parse(app->arguments());
        // The password has been read; nobody else needs to see it in the process list.
        maskPasswordArguments(argc, argv);
        auto *launcher = new CliPair::Launcher(pairParser.getHost(), pairParser.getPredefinedPin(), app);
        if (pairParser.getPredefinedPin().isEmpty()) {
            initialView = ScreenIndex::screenUrl(QStringLiteral("CliPair")).toString();
            engine->rootContext()->setContextProperty(QStringLiteral("launcher"), launcher);
        } else {
            headlessManager = runHeadlessPairing(launcher, pairParser.getHost(), pairParser.getPredefinedPin());
            loadScreen = false;
        }
        break;
    }

    case GlobalCommandLineParser::ListRequested: {
        ListCommandLineParser listParser;
        listParser.parse(app->arguments());
        auto *launcher = new CliListApps::Launcher(listParser.getHost(), listParser, app);
        // Lives until the event loop has ended.
        headlessManager = new ComputerManager(StreamingPreferences::get());
        launcher->execute(headlessManager);
        loadScreen = false;
        break;
    }
    }

    // The command line was judged before the application existed; the two judgements agree.
    Q_ASSERT(window || !loadScreen);

    // Nothing to show the screen on; said last, after the log, so that it is what the user sees.
    const bool noWindow = runLoop && loadScreen && !Startup::canOpenWindows();
    if (noWindow) {
        Startup::reportNoDisplay();
        status = 1;
        runLoop = false;
    }

    if (runLoop && loadScreen) {
        engine->rootContext()->setContextProperty(QStringLiteral("initialView"), initialView);
        engine->load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
        if (engine->rootObjects().isEmpty()) {
            status = -1;
            runLoop = false;
        } else if (!icon->isNull()) {
            for (QObject *root : engine->rootObjects()) {
                if (auto *window = qobject_cast<QQuickWindow *>(root)) {
                    window->setIcon(*icon);
                }
            }
        }
    }

    if (runLoop) {
        status = app->exec();
    }

    QThreadPool::globalInstance()->waitForDone(30000);
    // Its destruction writes a host list change still pending (a pairing that just
    // succeeded) and ends the polling threads while their lines still reach the log.
    delete headlessManager;
    LogRouting::uninstall();
    LogRouting::drain();
    if (noWindow) {
        fprintf(stderr, "%s\n", Startup::noDisplayMessage().toLocal8Bit().constData());
    }

    delete engine;
    delete icon;
    delete app;
    delete eglfsOverride;
    return status;
}
