/*
 * Gathers facts about the desktop, the displays and video decoding for the interface, and opens
 * web links through external launchers. The constructor fills the fields, running the SDL probe
 * last; the probe also fills the display lists, which refreshDisplays can rebuild later. Both
 * probes go through runProbe, which blocks until the work is done, so the fields they write need
 * no lock. Opening a link first collects the launchers that are installed, then tries them one
 * after another from process signals, so the caller's event loop has to keep running for the
 * fallbacks to work.
 */
#include "backend/systemproperties.h"

#include "backend/displaymatch/localdisplay.h"
#include "passthrough/cameraclient.h"
#include "sdlvideo.h"
#include "startup.h"
#include "streaming/input/input.h"
#include "streaming/session.h"
#include "streaming/streamutils.h"
#include "wmutils.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>
#include <QWindow>

#include <SDL.h>

#include <memory>

namespace {

struct UrlLauncher
{
    QString program;
    QStringList leadingArguments;
};

QList<UrlLauncher> urlLaunchers(const QProcessEnvironment& env)
{
    QList<UrlLauncher> launchers = {
        { QStringLiteral("xdg-open"), {} },
        { QStringLiteral("gio"), { QStringLiteral("open") } },
        { QStringLiteral("kde-open5"), {} },
        { QStringLiteral("kde-open"), {} },
        { QStringLiteral("gnome-open"), {} },
        { QStringLiteral("sensible-browser"), {} },
    };
    // The user's BROWSER comes last, after the desktop's own launchers, and is tried only when
    // they are absent or have failed.
    const QString browser = env.value(QStringLiteral("BROWSER"));
    if (!browser.isEmpty()) {
        launchers.append({ browser, {} });
    }
    return launchers;
}

} // namespace

SystemProperties::SystemProperties(QObject* parent) : QObject(parent)
{
    versionString = Startup::applicationVersion();
    hasDesktopEnvironment = WMUtils::isRunningDesktopEnvironment();
    isRunningWayland = WMUtils::isRunningWayland();
    // The session is Wayland but Qt itself runs on the X11 plug-in, so its windows go through
    // XWayland.
    isRunningXWayland = isRunningWayland && QGuiApplication::platformName() == QLatin1String("xcb");
    // This is the Qt version loaded at run time, not the one compiled against.
    usesMaterial3Theme = QLibraryInfo::version() >= QVersionNumber(6, 5, 0);

    const QString arch = QSysInfo::currentCpuArchitecture();
    if (arch == QLatin1String("i386")) {
        friendlyNativeArchName = QStringLiteral("x86");
    } else if (arch == QLatin1String("x86_64")) {
        friendlyNativeArchName = QStringLiteral("x64");
    } else {
        // Other names are only upper-cased: "arm64" becomes "ARM64".
        friendlyNativeArchName = arch.toUpper();
    }
    isWow64 = false;

    hasDiscordIntegration = false;
    hasBrowser = hasDesktopEnvironment;

    unmappedGamepads = SdlInputHandler::getUnmappedGamepads();

    // Has to finish inside the constructor: the properties it fills are declared CONSTANT, so QML
    // does not look for later changes.
    querySdlVideoInfo();

    shutdownSupported = true;
}

// The work pointer is used only for the direct call; on the thread path ProbeThread::run() names
// its own method. A caller must therefore pass a thread class and a method that do the same work.
// Because of the wait, the probe's writes are visible to the caller on return and the thread
// object can live on the stack.
template <class ProbeThread>
void SystemProperties::runProbe(void (SystemProperties::*work)())
{
    // With a window system, SDL's video set-up talks to it; on a thread of its own it keeps
    // off the GUI thread's connection. A bare console has nothing to keep apart.
    if (WMUtils::isRunningWindowManager()) {
        ProbeThread thread(this);
        thread.start();
        thread.wait();
    } else {
        (this->*work)();
    }
}

void SystemProperties::querySdlVideoInfo()
{
    runProbe<QuerySdlVideoThread>(&SystemProperties::querySdlVideoInfoInternal);
}

void SystemProperties::querySdlVideoInfoInternal()
{
    hasHardwareAcceleration = false;

    SdlVideo::Guard guard;
    if (SdlVideo::initSubSystem() != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_VIDEO) failed: %s", SDL_GetError());
        return;
    }

    // This takes the guard and initialises the video subsystem a second time while both are
    // already held here, so both have to nest. Running it before the test window is created means
    // the display lists are filled even if the decoder test cannot run.
    refreshDisplaysInternal();

    SDL_Window* testWindow =
        SDL_CreateWindow("", 0, 0, 1280, 720, StreamUtils::getPlatformWindowFlags() | SDL_WINDOW_HIDDEN);
    if (testWindow == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to create test window with platform flags: %s", SDL_GetError());
        // Second attempt without the platform flags, so that a driver refusing them does not rule
        // out the decoder test altogether. If this fails too, the decoder fields keep their
        // defaults: no acceleration, no HDR and a maximum resolution of (-1, -1).
        testWindow = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        if (testWindow == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to create window for hardware decode test: %s",
                         SDL_GetError());
            SdlVideo::quitSubSystem();
            return;
        }
    }

    Session::getDecoderInfo(testWindow, hasHardwareAcceleration, rendererAlwaysFullScreen, supportsHdr, maximumResolution);

    // The window belongs to the video subsystem and has to go before the subsystem is released.
    SDL_DestroyWindow(testWindow);
    SdlVideo::quitSubSystem();
}

void SystemProperties::refreshDisplays()
{
    runProbe<RefreshDisplaysThread>(&SystemProperties::refreshDisplaysInternal);
}

int SystemProperties::normalizeRefreshRate(int hz)
{
    if (hz == 59) {
        return 60;
    }
    if (hz == 29) {
        return 30;
    }
    return hz;
}

void SystemProperties::refreshDisplaysInternal()
{
    SdlVideo::Guard guard;
    if (SdlVideo::initSubSystem() != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_InitSubSystem(SDL_INIT_VIDEO) failed: %s", SDL_GetError());
        // Clearing the four lists together makes the display count 0 rather than leaving displays
        // that may no longer exist.
        monitorNativeResolutions.clear();
        monitorSafeAreaResolutions.clear();
        monitorRefreshRates.clear();
        monitorNames.clear();
        return;
    }

    // The four lists are parallel: one index means the same display in each. They are built aside
    // and assigned together at the end.
    QList<QRect> nativeResolutions;
    QList<QRect> safeAreaResolutions;
    QList<int> refreshRates;
    QStringList names;
    const QList<LocalDisplay::Output> outputs = LocalDisplay::outputs();
    for (int i = 0; i < outputs.size(); i++) {
        const LocalDisplay::Output& output = outputs[i];
        // The position in outputs() is passed on as the SDL display index, so the two orders have
        // to agree; otherwise modes would be read from the wrong display.
        const DisplayEntry entry = describeDisplay(i, output.pixels, output.safeArea, output.refresh, output.name);
        nativeResolutions.append(entry.nativeResolution);
        safeAreaResolutions.append(entry.safeAreaResolution);
        refreshRates.append(entry.refreshRate);
        names.append(entry.name);
    }
    monitorNativeResolutions = nativeResolutions;
    monitorSafeAreaResolutions = safeAreaResolutions;
    monitorRefreshRates = refreshRates;
    monitorNames = names;

    SdlVideo::quitSubSystem();
}

SystemProperties::DisplayEntry SystemProperties::describeDisplay(int index, const QSize& pixels, const QSize& safeArea,
                                                                 int refresh, const QString& name)
{
    DisplayEntry entry;
    // A width of 8192 passes, 0 or 8193 does not. A display that fails keeps null rectangles but
    // still gets an entry, so the indexes of the displays after it do not shift.
    const auto believable = [](int dimension) { return dimension >= 1 && dimension <= kMaxDisplayDimension; };
    if (believable(pixels.width()) && believable(pixels.height())) {
        entry.nativeResolution = QRect(0, 0, pixels.width(), pixels.height());
        entry.safeAreaResolution = QRect(0, 0, safeArea.width(), safeArea.height());
    }

    int hz = refresh;
    if (pixels.width() > 0 && pixels.height() > 0) {
        // SDL returns a negative count on error; the loop then does not run and the reported rate
        // stands.
        const int modes = SDL_GetNumDisplayModes(index);
        for (int i = 0; i < modes; i++) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(index, i, &mode) == 0 && mode.w == pixels.width() && mode.h == pixels.height()) {
                // For a 3840x2160 output reporting 30 Hz, with SDL modes 3840x2160 at 59 and
                // 1920x1080 at 120, the second is skipped for its size, hz becomes 59 and the
                // entry says 60.
                hz = qMax(hz, mode.refresh_rate);
            }
        }
    }
    entry.refreshRate = normalizeRefreshRate(hz);
    entry.name = name.isEmpty() ? tr("Display %1").arg(index + 1) : name;
    return entry;
}

QRect SystemProperties::getNativeResolution(int displayIndex)
{
    return monitorNativeResolutions.value(displayIndex);
}

QRect SystemProperties::getSafeAreaResolution(int displayIndex)
{
    return monitorSafeAreaResolutions.value(displayIndex);
}

int SystemProperties::getRefreshRate(int displayIndex)
{
    return monitorRefreshRates.value(displayIndex, 0);
}

int SystemProperties::getDisplayCount()
{
    return int(monitorNames.size());
}

QString SystemProperties::getDisplayName(int displayIndex)
{
    // An unknown index, negative ones included, gives an empty string; a listed display always has
    // a name.
    return monitorNames.value(displayIndex);
}

QSize SystemProperties::getInitialModernWindowSize(QObject* window)
{
    QScreen* screen = nullptr;
    // A null pointer or an object that is not a QWindow gives no screen here and falls through to
    // the primary one.
    if (QWindow* w = qobject_cast<QWindow*>(window)) {
        screen = w->screen();
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return QSize(-1, -1);
    }
    const QRect available = screen->availableGeometry();
    // An available area of 1920x1080 gives 1600x960, both capped; 1366x768 gives 1334x704, the
    // area less the margins. The lower bound of 1 keeps a tiny area from producing a zero or
    // negative size.
    return QSize(qMax(1, qMin(available.width() - 32, 1600)), qMax(1, qMin(available.height() - 64, 960)));
}

const QStringList& SystemProperties::strippedLauncherVariables()
{
    static const QStringList s_Variables = {
        QStringLiteral("APPIMAGE"),         QStringLiteral("APPDIR"),
        QStringLiteral("LD_LIBRARY_PATH"),  QStringLiteral("QT_PLUGIN_PATH"),
        QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"),
        QStringLiteral("QML2_IMPORT_PATH"), QStringLiteral("QML_IMPORT_PATH"),
        QStringLiteral("GTK_MODULES"),      QStringLiteral("GIO_MODULE_DIR"),
        QStringLiteral("GTK_PATH"),         QStringLiteral("MOZ_ENABLE_WAYLAND"),
    };
    return s_Variables;
}

QProcessEnvironment SystemProperties::launcherEnvironment()
{
    // A copy: removing variables here leaves this process's own environment alone. Without the
    // removal, a system browser could load the bundled libraries and plug-ins instead of its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : strippedLauncherVariables()) {
        env.remove(name);
    }
    return env;
}

bool SystemProperties::openUrlExternally(const QString& text)
{
    // Fills in what a user leaves out: "example.com" becomes an http link, while an absolute path
    // becomes a file link and is refused by the scheme check below.
    const QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid()) {
        qWarning("Invalid URL: %s", qPrintable(text));
        return false;
    }
    // Only web links: a launcher would as happily run a local file or another scheme's handler.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning("Refusing to open a URL that is not http or https: %s", qPrintable(text));
        return false;
    }

    const QProcessEnvironment env = launcherEnvironment();
    // Programs are looked up in the PATH the launcher will be given.
    const QStringList searchPath = env.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString urlText = url.toString(QUrl::FullyEncoded);

    QList<QStringList> launchers;
    for (const UrlLauncher& launcher : urlLaunchers(env)) {
        const QString program = QStandardPaths::findExecutable(launcher.program, searchPath);
        if (program.isEmpty()) {
            qInfo("URL launcher not found in PATH: %s", qPrintable(launcher.program));
            continue;
        }
        // Each entry is a complete command line: the resolved program, its leading arguments, then
        // the link as one argument. No shell is involved, so characters such as & in the link need
        // no quoting.
        launchers.append(QStringList(program) << launcher.leadingArguments << urlText);
    }
    if (!launchers.isEmpty()) {
        startUrlLauncher(launchers, urlText, env);
        // True means only that a launcher was found. Whether it works is known later, and if all
        // of them fail the caller hears of it through urlOpenFailed.
        return true;
    }

    // Qt's own opener sees this process's environment unchanged: the process-wide variables are
    // shared with every other thread and must not be rewritten around the call.
    if (QDesktopServices::openUrl(url)) {
        qInfo("Opened URL via QDesktopServices: %s", qPrintable(urlText));
        return true;
    }
    qWarning("All URL launch attempts failed for: %s", qPrintable(urlText));
    return false;
}

// Tries the first command and calls itself with the rest when that one fails, so each round has a
// shorter list and the empty list ends it with urlOpenFailed. The list is taken by value because
// the callbacks need their own copy after this call has returned.
void SystemProperties::startUrlLauncher(QList<QStringList> launchers, const QString& url,
                                        const QProcessEnvironment& env)
{
    if (launchers.isEmpty()) {
        qWarning("All URL launch attempts failed for: %s", qPrintable(url));
        emit urlOpenFailed(url);
        return;
    }
    const QStringList command = launchers.takeFirst();

    // No parent: a launcher that still waits on its browser when the program quits is left
    // running rather than killed with it.
    auto* process = new QProcess();
    process->setProgram(command.first());
    process->setArguments(command.mid(1));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(QDir::homePath());
    // Never read: a launcher may wait on its browser, whose output would be kept for its life.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Decided once: by its exit, its failure to start, or the grace time.
    auto decided = std::make_shared<bool>(false);
    auto next = [this, process, decided, launchers, url, env](const QString& failure) {
        if (*decided) {
            return;
        }
        *decided = true;
        qWarning("%s", qPrintable(failure));
        process->deleteLater();
        startUrlLauncher(launchers, url, env);
    };
    // A program that failed to start emits no finished signal, so this is the only place to move
    // on from it. Other errors are ignored here: a crash also arrives as finished, and handling
    // both would be redundant.
    connect(process, &QProcess::errorOccurred, this, [process, next](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            next(QStringLiteral("Failed to start URL launcher: %1").arg(process->program()));
        }
    });
    connect(process, &QProcess::finished, this, [process, decided, next](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0) {
            if (!*decided) {
                *decided = true;
                qInfo("Opened URL via launcher: %s (%s)", qPrintable(process->program()),
                      qPrintable(process->arguments().join(QLatin1Char(' '))));
            }
            process->deleteLater();
            return;
        }
        // A failure after the grace time only cleans up. Moving on to the next launcher then could
        // open the link a second time.
        if (*decided) {
            process->deleteLater();
            return;
        }
        next(QStringLiteral("URL launcher %1 failed with exit status %2").arg(process->program()).arg(code));
    });
    // With the process as its context, the timer is dropped if the process object is deleted
    // first.
    QTimer::singleShot(kLauncherGraceMs, process, [decided] { *decided = true; });
    // Started only after the signals are connected, so that an immediate failure to start is not
    // missed.
    process->start();
}

QString SystemProperties::installGameSupport()
{
    return installGameSupport(kInstallTimeoutMs);
}

QString SystemProperties::installGameSupport(int timeoutMs)
{
    QProcess installer;
    installer.start(QStringLiteral("pkexec"), { QStringLiteral("apt-get"), QStringLiteral("install"), QStringLiteral("-y"),
                                                QStringLiteral("qml6-module-qtwebengine") });
    // A program that never started counts as one that never ended.
    if (!installer.waitForFinished(timeoutMs)) {
        // If pkexec could not be started there is nothing to kill. Otherwise the kill is followed
        // by up to one second of waiting for the process to end before the object is destroyed.
        if (installer.state() != QProcess::NotRunning) {
            installer.kill();
            installer.waitForFinished(1000);
        }
        return QStringLiteral("Install timed out. Try your distro's package manager manually.");
    }
    // The exit code means something only after a normal exit, so that is tested first. Declining
    // the authorisation prompt also ends here, as a non-zero code.
    if (installer.exitStatus() != QProcess::NormalExit || installer.exitCode() != 0) {
        return QStringLiteral("Install failed. Try your distro's package manager manually.");
    }
    return QStringLiteral("Installed! Restart Corvantis Client to enable games.");
}

QString SystemProperties::downloadGameSupport()
{
    return QStringLiteral("Automatic download is not available. Use 'Install via Package Manager' instead.");
}

bool SystemProperties::isGameSupportBuiltIn()
{
    return true;
}

QVariantList SystemProperties::getCameraDevices()
{
    return CameraClient::devices();
}

void SystemProperties::setUnmappedGamepads(const QString& text)
{
    // Writing the same text again emits nothing, so bindings on the property are not re-evaluated
    // needlessly.
    if (text != unmappedGamepads) {
        unmappedGamepads = text;
        emit unmappedGamepadsChanged();
    }
}
