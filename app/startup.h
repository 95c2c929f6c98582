#pragma once

#include <QString>
#include <QStringList>

#include "wmutils.h"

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

// The window-system check: with X11 or Wayland reachable, pass-through high-DPI scaling;
// on a bare console, EGLFS with mode setting on the right DRM card (written into
// eglfsOverride when Qt's own choice would be a render-only device) and GLES2 for SDL's
// renderer. Returns whether a window system is reachable.
bool prepareForWindowSystem(QTemporaryFile &eglfsOverride,
                            const WMUtils::DrmCardAccess &drm = WMUtils::DrmCardAccess());

// Handles --help and --version for now. Returns the exit status.
int runCommandLine(const QStringList &arguments);

}
