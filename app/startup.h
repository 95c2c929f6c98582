#pragma once

#include <QString>
#include <QStringList>

#include "cli/commandlineparser.h"
#include "wmutils.h"

class QIcon;
class QTemporaryFile;

// The steps of start-up that prepare the process before any application object exists.
namespace Startup {

// Reverse-domain id of the program: the desktop file's name and the stream window's class.
extern const char k_ApplicationId[];

// The version with any surrounding double quotes of the build definition removed.
QString applicationVersion();

// Version, organisation name and domain, application name and an empty display name.
void setApplicationIdentity();

// A "portable.dat" in the working directory keeps the settings as an INI file and the
// caches there; otherwise they go to the user's locations. Fixes the paths either way.
// Returns whether portable mode is on.
bool setUpPortableMode();

// Points Qt's QML disk cache at our cache directory unless the user chose one.
void presetQmlCacheDirectory();

// What the process can show windows on.
enum DisplayKind {
    DK_WINDOW_SYSTEM, // X11 or Wayland
    DK_CONSOLE,       // a bare console with a DRM device, or the platform the user chose
    DK_NONE,          // none of them (an ssh session, a server): the offscreen platform
};

// The window-system check: with X11 or Wayland reachable, pass-through high-DPI scaling;
// on a bare console, EGLFS with mode setting on the right DRM card (written into
// eglfsOverride when Qt's own choice would be a render-only device) and GLES2 for SDL's
// renderer. Without any DRM device EGLFS would abort the process as soon as the application
// object exists, so the offscreen platform stands in: the command-line actions that open no
// window still run. A platform the user set is left alone.
DisplayKind prepareForWindowSystem(QTemporaryFile &eglfsOverride,
                                   const WMUtils::DrmCardAccess &drm = WMUtils::DrmCardAccess());

// False once start-up found nothing to show a window on (DK_NONE).
bool canOpenWindows();

// Logs, when a mode needs a window that cannot be had, what is missing and the hint for a
// Raspberry Pi; then the mode ends with noDisplayMessage on standard error.
void reportNoDisplay();
QString noDisplayMessage();

// Where the EGLFS override file is made: the temporary folder, never the working directory.
QString eglfsOverrideTemplate();

// The process's arguments as the application object will list them, before it exists.
QStringList argumentList(int argc, char *argv[]);

// Everything before the application object, in order: SDL's entry point, the WebEngine flags,
// identity, portable mode, QML cache, log hooks, OpenSSL, the window-system check, SDL hints,
// no proxy, the NvApp meta type and, when a window may open, SDL's timer. False (after
// logging) when the timer cannot start; the process must then end with -1.
bool prepareProcess(QTemporaryFile &eglfsOverride, bool window = true);

// The web engine's integration for Qt Quick, which must come before the GUI application. The
// engine is a module of its own that only this loads, so that a start that opens no window does
// not map its libraries; without the module (logged) only the web pages are missing.
void initializeWebEngine();

// Right after the GUI application exists: the remembered credential password (before anything
// reads credentials or a credential self-test runs), then the SDL video driver for the EGLFS
// and linuxfb platforms.
void prepareApplication();

// The mode of the command line; the list mode silences the verbose log from here on.
GlobalCommandLineParser::ParseResult parseMode(const QStringList &arguments);

// SDL version lines, the translation, SDL's video driver for Wayland and XWayland, the
// application icon (returned, owned by the caller), the desktop file name and window class.
QIcon *preparePlatform();

// QML types and singletons, in the order the screens expect them.
void registerQmlTypes();

// The client identity and the Material style.
void prepareInterface();

// In place of preparePlatform, registerQmlTypes and prepareInterface for a command line that
// opens no window: the SDL version lines, the translation and the client identity.
void prepareWithoutWindow();

}
