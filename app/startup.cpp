#include "startup.h"

#include "backend/autoupdatechecker.h"
#include "backend/computermanager.h"
#include "backend/displaymatch/displaymatchcontroller.h"
#include "backend/identitymanager.h"
#include "backend/nvapp.h"
#include "backend/credentials/credentialstorebridge.h"
#include "backend/credentials/securestore.h"
#include "backend/systemproperties.h"
#include "gui/appmodel.h"
#include "gui/computermodel.h"
#include "gui/controls/dialogsupport.h"
#include "gui/controls/presskeyguard.h"
#include "gui/hostgridmodel.h"
#include "gui/screenindex.h"
#include "gui/sdlgamepadkeynavigation.h"
#include "gui/webgamescatalog.h"
#include "logrouting.h"
#include "path.h"
#include "service/autopairmanager.h"
#include "service/autopairtrace.h"
#include "service/hardshutdownmanager.h"
#include "service/hostshutdownhelper.h"
#include "service/poweronmanager.h"
#include "service/vmtransitionmanager.h"
#include "settings/streamingpreferences.h"
#include "sonobus/sonobusmanager.h"
#include "streaming/session.h"
#include "transfer/filetransfers.h"
#include "usage/allowancerefresher.h"
#include "usage/usagetracker.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryFile>

#include <SDL.h>
#include <dlfcn.h>
#include <openssl/ssl.h>

#include <cstdio>
#include <cstdlib>

namespace Startup {

const char k_ApplicationId[] = "org.tessavane.Corvantis";

QString applicationVersion()
{
    QString version = QStringLiteral(CORVANTIS_VERSION);
    if (version.size() > 1 && version.startsWith(QLatin1Char('"')) && version.endsWith(QLatin1Char('"'))) {
        version = version.mid(1, version.size() - 2);
    }
    return version;
}

void setApplicationIdentity()
{
    QCoreApplication::setApplicationVersion(applicationVersion());
    QCoreApplication::setOrganizationName(QStringLiteral("Tessavane Game Streaming Project"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tessavane.org"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
    QGuiApplication::setApplicationDisplayName(QString());
}

bool setUpPortableMode()
{
    const bool portable = QFile::exists(QDir::current().filePath(QStringLiteral("portable.dat")));
    if (portable) {
        const QString workDir = QDir::currentPath();
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, workDir);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, workDir);
    }
    Path::initialize(portable);
    return portable;
}

void presetQmlCacheDirectory()
{
    if (qEnvironmentVariableIsEmpty("QML_DISK_CACHE_PATH")) {
        qputenv("QML_DISK_CACHE_PATH", Path::getQmlCacheDir().toUtf8());
    }
}

namespace {

DisplayKind s_Display = DK_WINDOW_SYSTEM;

}

DisplayKind prepareForWindowSystem(QTemporaryFile &eglfsOverride, const WMUtils::DrmCardAccess &drm)
{
    if (WMUtils::isRunningWindowManager()) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        return DK_WINDOW_SYSTEM;
    }

    DisplayKind kind = DK_CONSOLE;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        if (drm.cardPaths().isEmpty()) {
            // Said only when a window is wanted (reportNoDisplay): the list output stays clean.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            kind = DK_NONE;
        } else {
            qInfo() << "Unable to detect Wayland or X11, so EGLFS will be used by default. Set QT_QPA_PLATFORM to override this.";
            qputenv("QT_QPA_PLATFORM", "eglfs");

            if (!qEnvironmentVariableIsSet("QT_QPA_EGLFS_ALWAYS_SET_MODE")) {
                qInfo() << "Setting display mode by default. Set QT_QPA_EGLFS_ALWAYS_SET_MODE=0 to override this.";
                qputenv("QT_QPA_EGLFS_ALWAYS_SET_MODE", "1");
            }

            if (!qEnvironmentVariableIsSet("QT_QPA_EGLFS_KMS_CONFIG")) {
                const QString card = WMUtils::getDrmCardOverride(drm);
                if (!card.isEmpty() && eglfsOverride.open()) {
                    qInfo() << "Overriding default Qt EGLFS card selection to" << card;
                    eglfsOverride.write(QStringLiteral("{ \"device\": \"%1\" }\n").arg(card).toUtf8());
                    eglfsOverride.flush();
                    qputenv("QT_QPA_EGLFS_KMS_CONFIG", QFileInfo(eglfsOverride).absoluteFilePath().toUtf8());
                }
            }
        }
    }

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    return kind;
}

bool canOpenWindows()
{
    return s_Display != DK_NONE;
}

void reportNoDisplay()
{
    qWarning() << "Unable to find a KMSDRM display device!";
    qWarning() << "On the Raspberry Pi, you must enable the 'fake KMS' driver in raspi-config to use Tessavane outside of the GUI environment.";
}

QString noDisplayMessage()
{
    return QCoreApplication::translate("Startup",
                                       "Corvantis Client cannot open its window: no X11 or Wayland session and no DRM "
                                       "display device was found. Start it in a desktop session, or use one of the "
                                       "command-line actions that need no window (see --help).");
}

QString eglfsOverrideTemplate()
{
    // The working directory may be read-only or shared; the override only has to outlive main.
    return QDir::temp().filePath(QStringLiteral("eglfs_override_XXXXXX.conf"));
}

namespace {

// One instance for the whole process, kept by C++ whichever engine asks first.
template <typename T>
void registerProcessSingleton(const char *module, const char *name)
{
    qmlRegisterSingletonType<T>(module, 1, 0, name, [](QQmlEngine *, QJSEngine *) -> QObject * {
        static T *s_Instance = new T();
        QQmlEngine::setObjectOwnership(s_Instance, QQmlEngine::CppOwnership);
        return s_Instance;
    });
}

// Chromium's Vulkan needs a GPU. Without one it fails to start and composites with GL, but that
// half-started state left a later page without a single frame now and then on a busy machine:
// the page never drew and took no keys. So the feature is asked for only where a GPU is.
bool hasGpuRenderNode()
{
    const QString folder = qEnvironmentVariable("CORVANTIS_DRI_FOLDER", QStringLiteral("/dev/dri"));
    return !QDir(folder).entryList({ QStringLiteral("renderD*") }, QDir::Files | QDir::System).isEmpty();
}

void presetWebEngineFlags()
{
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                hasGpuRenderNode() ? "--enable-unsafe-webgpu --enable-features=Vulkan" : "--enable-unsafe-webgpu");
    }
}

void extendWebEngineFlags()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("enable-features=")) {
        return;
    }
    const QByteArray added = hasGpuRenderNode()
                                 ? QByteArrayLiteral("--enable-features=Vulkan,VulkanFromANGLE,DefaultANGLEVulkan --enable-unsafe-webgpu")
                                 : QByteArrayLiteral("--enable-unsafe-webgpu");
    if (flags.contains(added)) {
        return;
    }
    if (!flags.isEmpty()) {
        flags += ' ';
    }
    flags += added;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

}

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; i++) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

bool prepareProcess(QTemporaryFile &eglfsOverride, bool window)
{
    SDL_SetMainReady();
    if (window) {
        presetWebEngineFlags();
    }

    setApplicationIdentity();
    setUpPortableMode();
    presetQmlCacheDirectory();
    LogRouting::install();

    // Loads and initialises libssl before any thread may race to do it.
    SSL_free(nullptr);

    // An action that opens no window needs no platform, nor its notes on the console.
    s_Display = window ? prepareForWindowSystem(eglfsOverride) : DK_NONE;

    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    qputenv("QSG_RENDER_LOOP", "basic");
    // Hosts are on the local network or a VPN; a system proxy would only get in the way.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    qRegisterMetaType<NvApp>("NvApp");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_KMSDRM_REQUIRE_DRM_MASTER, "0");
    SDL_SetHint("SDL_WINDOWS_USE_D3D9EX", "1");
    // SDL would turn SIGTERM and SIGINT into a quit event that only the gamepad navigation of a
    // focused window reads: a program in the background could then not be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    if (!window) {
        // Nothing of SDL runs: no window, no stream, no web page.
        return true;
    }

    if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_TIMER) failed: %s", SDL_GetError());
        return false;
    }
    atexit(SDL_Quit);

    SDL_SetHint(SDL_HINT_TIMER_RESOLUTION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Positional names: A is the bottom face button whatever the controller prints on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_SCALING, "0");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Corvantis Client");
    SDL_SetHint(SDL_HINT_APP_NAME, "Corvantis Client");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint("SDL_VIDEO_WAYLAND_EMULATE_MOUSE_WARP", "0");

    extendWebEngineFlags();
    return true;
}

void initializeWebEngine()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Found through the program's run path: beside it in the build, under lib/corvantis installed.
    void *module = dlopen("libcorvantis-webengine.so", RTLD_NOW | RTLD_LOCAL);
    auto initialize = module != nullptr
                          ? reinterpret_cast<void (*)()>(dlsym(module, "corvantis_webengine_initialize"))
                          : nullptr;
    if (initialize == nullptr) {
        qWarning("The web engine could not be loaded (%s); web pages will not open.", dlerror());
        return;
    }
    // Stays loaded: the engine lives until the process ends.
    initialize();
}

void prepareApplication()
{
    SecureStore::tryLoadPersistedEncryptionPassword();
    UsageTracker::instance()->initialize();
    AllowanceRefresher::instance();

    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("eglfs") || platform == QLatin1String("linuxfb")) {
        qputenv("SDL_VIDEODRIVER", "kmsdrm");
    }
}

GlobalCommandLineParser::ParseResult parseMode(const QStringList &arguments)
{
    const GlobalCommandLineParser::ParseResult mode = GlobalCommandLineParser().parse(arguments);
    if (mode == GlobalCommandLineParser::ListRequested) {
        // Standard output carries only the listing.
        LogRouting::suppressVerboseOutput();
    }
    return mode;
}

namespace {

void logSdlVersions()
{
    SDL_version compiled;
    SDL_VERSION(&compiled);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Compiled with SDL %d.%d.%d", compiled.major, compiled.minor,
                compiled.patch);
    SDL_version linked;
    SDL_GetVersion(&linked);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Running with SDL %d.%d.%d", linked.major, linked.minor, linked.patch);
}

}

void prepareWithoutWindow()
{
    logSdlVersions();
    StreamingPreferences::get()->retranslate();
    // Hosts are asked over HTTPS with it; made before any worker asks for it.
    IdentityManager::get();
}

QIcon *preparePlatform()
{
    logSdlVersions();
    StreamingPreferences::get()->retranslate();

    const QString platform = QGuiApplication::platformName();
    if (WMUtils::isRunningWayland() && platform == QLatin1String("xcb")) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Detected XWayland. This will probably break hardware decoding! Try running with "
                    "QT_QPA_PLATFORM=wayland or switch to X11.");
        qputenv("SDL_VIDEODRIVER", "x11");
    } else if (platform.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive)) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Detected Wayland");
        qputenv("SDL_VIDEODRIVER", "wayland");
    }

    QIcon *icon = new QIcon();
    for (int size : { 16, 20, 24, 32, 40, 48, 64, 96, 128, 256 }) {
        icon->addFile(QStringLiteral(":/res/kvtlogo_hd_%1.png").arg(size), QSize(size, size));
    }
    QGuiApplication::setWindowIcon(*icon);
    QGuiApplication::setDesktopFileName(QLatin1String(k_ApplicationId));
    qputenv("SDL_VIDEO_WAYLAND_WMCLASS", k_ApplicationId);
    qputenv("SDL_VIDEO_X11_WMCLASS", k_ApplicationId);
    return icon;
}

void registerQmlTypes()
{
    qmlRegisterSingletonType<ComputerManager>("ComputerManager", 1, 0, "ComputerManager",
                                              [](QQmlEngine *qmlEngine, QJSEngine *) -> QObject * {
                                                  return new ComputerManager(StreamingPreferences::get(qmlEngine));
                                              });
    qmlRegisterSingletonType<SystemProperties>("SystemProperties", 1, 0, "SystemProperties",
                                               [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                   return new SystemProperties();
                                               });
    qmlRegisterSingletonType<SonobusManager>("SonobusManager", 1, 0, "SonobusManager",
                                             [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                 SonobusManager *manager = SonobusManager::get();
                                                 // The process-wide manager outlives every engine.
                                                 QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
                                                 return manager;
                                             });
    // Made now, on the application thread, before any screen or session asks for it.
    SonobusManager::get();
    qmlRegisterSingletonType<SdlGamepadKeyNavigation>("SdlGamepadKeyNavigation", 1, 0, "SdlGamepadKeyNavigation",
                                                      [](QQmlEngine *qmlEngine, QJSEngine *) -> QObject * {
                                                          return new SdlGamepadKeyNavigation(StreamingPreferences::get(qmlEngine));
                                                      });
    qmlRegisterSingletonType<AutoUpdateChecker>("AutoUpdateChecker", 1, 0, "AutoUpdateChecker",
                                                [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                    return new AutoUpdateChecker();
                                                });
    qmlRegisterSingletonType<StreamingPreferences>("StreamingPreferences", 1, 0, "StreamingPreferences",
                                                   [](QQmlEngine *qmlEngine, QJSEngine *) -> QObject * {
                                                       StreamingPreferences *prefs = StreamingPreferences::get(qmlEngine);
                                                       // The instance outlives every engine.
                                                       QQmlEngine::setObjectOwnership(prefs, QQmlEngine::CppOwnership);
                                                       return prefs;
                                                   });
    qmlRegisterType<DisplayMatchController>("DisplayMatching", 1, 0, "DisplayMatchController");
    // The shared Dialog control's keys, button names and tool tips.
    qmlRegisterType<DialogSupport>("DialogSupport", 1, 0, "DialogSupport");
    // Return, Enter and Space press only a control whose focus shows, on every screen.
    PressKeyGuard::install();
    qmlRegisterType<ComputerModel>("ComputerModel", 1, 0, "ComputerModel");
    qmlRegisterType<HostGridModel>("ComputerModel", 1, 0, "HostGridModel");
    // The power flows and the trace are one per process, whatever engine asks for them.
    registerProcessSingleton<PowerOnManager>("RemotePowerOn", "PowerOnManager");
    registerProcessSingleton<AutoPairManager>("AutoPair", "AutoPairManager");
    registerProcessSingleton<AutoPairTrace>("AutoPair", "AutoPairTraceLogger");
    qmlRegisterType<AppModel>("AppModel", 1, 0, "AppModel");
    qmlRegisterType<WebGamesCatalog>("WebGames", 1, 0, "WebGamesCatalog");
    // Owned by the power-on manager, which hands it to the screens.
    qmlRegisterUncreatableType<HardShutdownManager>("RemotePowerOn", 1, 0, "HardShutdownManager",
                                                    QStringLiteral("HardShutdownManager belongs to PowerOnManager"));
    // The application model and the command-line launcher make sessions; the stream screen runs them.
    qmlRegisterUncreatableType<Session>("Session", 1, 0, "Session", QStringLiteral("Session cannot be created from QML"));
    qmlRegisterSingletonType<CredentialStoreBridge>("CredentialStore", 1, 0, "CredentialStore",
                                                    [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                        return new CredentialStoreBridge();
                                                    });
    qmlRegisterSingletonType<HostShutdownHelper>("HostShutdown", 1, 0, "HostShutdownHelper",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     return new HostShutdownHelper();
                                                 });
    // Each application page makes its own, for the host it shows.
    qmlRegisterType<VmTransitionManager>("VmTransitionManager", 1, 0, "VmTransitionManager");
    qmlRegisterSingletonType<ScreenIndex>("ScreenIndex", 1, 0, "ScreenIndex",
                                          [](QQmlEngine *, QJSEngine *) -> QObject * {
                                              return new ScreenIndex();
                                          });
    registerFileTransfers();
}

void prepareInterface()
{
    // The first call makes the identity; it must happen here, before any worker asks for it.
    IdentityManager::get();

    QQuickStyle::setStyle(QStringLiteral("Material"));
    qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Dark");
    if (!qEnvironmentVariableIsSet("QT_QUICK_CONTROLS_MATERIAL_ACCENT")) {
        qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "Purple");
    }
    if (!qEnvironmentVariableIsSet("QT_QUICK_CONTROLS_MATERIAL_VARIANT")) {
        qputenv("QT_QUICK_CONTROLS_MATERIAL_VARIANT", "Dense");
    }
}

}
