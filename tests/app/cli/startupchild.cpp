// Runs the program's start-up up to the main screen, exactly as main does, and prints what it
// left behind as one JSON object: environment, SDL hints, identity, paths and the platform.
#include "logrouting.h"
#include "startup.h"

#include <QGuiApplication>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSettings>
#include <QTemporaryFile>

#include <SDL.h>

#include <cstdio>

// Calls the Startup steps in a fixed order around the construction of the QGuiApplication, then
// only reads back the state they set. The environment, the hints and the icon sizes are collected
// first and nested in one object, which goes to stdout as a single compact line. No event loop
// runs. If the first step fails, the process ends with no JSON at all.
int main(int argc, char* argv[])
{
    auto* eglfsOverride = new QTemporaryFile(Startup::eglfsOverrideTemplate());
    if (!Startup::prepareProcess(*eglfsOverride)) {
        return -1;
    }
    // Must precede the QGuiApplication: Qt wants shared OpenGL contexts requested before the
    // application object exists.
    Startup::initializeWebEngine();
    auto* app = new QGuiApplication(argc, argv);
    Startup::prepareApplication();
    const int mode = Startup::parseMode(app->arguments());
    QIcon* icon = Startup::preparePlatform();
    Startup::registerQmlTypes();
    Startup::prepareInterface();

    QJsonObject env;
    for (const char* name : { "QTWEBENGINE_CHROMIUM_FLAGS", "QML_DISK_CACHE_PATH", "QT_QPA_PLATFORM", "QSG_RENDER_LOOP",
                              "QT_QUICK_CONTROLS_MATERIAL_THEME", "QT_QUICK_CONTROLS_MATERIAL_ACCENT",
                              "QT_QUICK_CONTROLS_MATERIAL_VARIANT", "SDL_VIDEODRIVER", "SDL_VIDEO_WAYLAND_WMCLASS",
                              "SDL_VIDEO_X11_WMCLASS", "QT_QPA_EGLFS_ALWAYS_SET_MODE", "QT_QPA_EGLFS_KMS_CONFIG" }) {
        // An unset variable becomes JSON null and one set to nothing becomes "", so a reader can
        // tell them apart.
        env[QLatin1String(name)] = qEnvironmentVariableIsSet(name) ? QJsonValue(qEnvironmentVariable(name)) : QJsonValue();
    }
    QJsonObject hints;
    for (const char* name : { "SDL_RENDER_DRIVER", "SDL_VIDEO_X11_FORCE_EGL", "SDL_VIDEO_ALLOW_SCREENSAVER",
                              "SDL_KMSDRM_REQUIRE_DRM_MASTER", "SDL_WINDOWS_USE_D3D9EX", "SDL_TIMER_RESOLUTION",
                              "SDL_VIDEO_MINIMIZE_ON_FOCUS_LOSS", "SDL_GAMECONTROLLER_USE_BUTTON_LABELS",
                              "SDL_MOUSE_RELATIVE_SCALING", "SDL_AUDIO_DEVICE_APP_NAME", "SDL_APP_NAME",
                              "SDL_MOUSE_AUTO_CAPTURE", "SDL_VIDEO_WAYLAND_EMULATE_MOUSE_WARP" }) {
        const char* value = SDL_GetHint(name);
        // SDL_GetHint can also answer from an environment variable of the same name, so a value
        // here need not come from SDL_SetHint.
        hints[QLatin1String(name)] = value ? QJsonValue(QString::fromUtf8(value)) : QJsonValue();
    }
    QJsonArray iconSizes;
    for (const QSize& size : icon->availableSizes()) {
        iconSizes.append(size.width());
    }

    // The default QSettings constructor takes its location from the organization and application
    // names, so those must be set by now. "identity" tells only that the key exists.
    QJsonObject out {
        { "mode", mode },
        { "env", env },
        { "hints", hints },
        { "platform", QGuiApplication::platformName() },
        { "desktopFileName", QGuiApplication::desktopFileName() },
        { "iconSizes", iconSizes },
        { "settingsFile", QSettings().fileName() },
        { "identity", QSettings().contains("certificate") },
        { "organization", QCoreApplication::organizationName() },
        { "application", QCoreApplication::applicationName() },
        { "version", QCoreApplication::applicationVersion() },
        { "noProxy", QNetworkProxy::applicationProxy().type() == QNetworkProxy::NoProxy },
        { "sdlTimer", SDL_WasInit(SDL_INIT_TIMER) != 0 },
        { "sharedGlContexts", QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) },
    };
    fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    fputc('\n', stdout);
    // Push the line out before the teardown, since stdout is fully buffered on a pipe.
    fflush(stdout);

    LogRouting::uninstall();
    LogRouting::drain();
    // Reverse order of creation: a QIcon's pixmaps need the application object alive.
    delete icon;
    delete app;
    delete eglfsOverride;
    return 0;
}
