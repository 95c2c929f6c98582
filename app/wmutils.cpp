/*
 * Probes for a reachable window system and picks a DRM card for a bare console. The X11 and
 * Wayland checks open a throwaway connection and keep the answer in a per-probe atomic, so a
 * display server that starts or stops later goes unnoticed. The card search walks the nodes
 * through a DrmCardAccess and caches nothing.
 */
#include "wmutils.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <SDL_atomic.h>

#include <wayland-client.h>
#include <xf86drmMode.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Declared early because its body must follow the Xlib include at the end.
bool probeX11Display();

// Bit 0: the probe has run; bit 1: its answer.
enum ProbeState {
    PROBE_NOT_RUN = 0,
    PROBE_RAN = 1,
    PROBE_ANSWER_TRUE = 2,
};

SDL_atomic_t s_X11Probe;
SDL_atomic_t s_WaylandProbe;

template <typename Probe>
bool cachedProbe(SDL_atomic_t &cache, Probe probe)
{
    const int state = SDL_AtomicGet(&cache);
    if (state & PROBE_RAN) {
        return (state & PROBE_ANSWER_TRUE) != 0;
    }

    // Two threads may both get here; they store the same answer.
    const bool answer = probe();
    // Stores 3 for true and 1 for false, so a cached false differs from the initial 0.
    SDL_AtomicSet(&cache, PROBE_RAN | (answer ? PROBE_ANSWER_TRUE : 0));
    return answer;
}

} // namespace

QString WMUtils::DrmCardAccess::cardDirectory() const
{
    return QStringLiteral("/dev/dri");
}

QStringList WMUtils::DrmCardAccess::cardPaths() const
{
    return listDrmCards(cardDirectory());
}

bool WMUtils::DrmCardAccess::hasModeResources(int fd) const
{
    drmModeRes *resources = drmModeGetResources(fd);
    if (resources == nullptr) {
        return false;
    }
    drmModeFreeResources(resources);
    return true;
}

bool WMUtils::isRunningX11()
{
    return cachedProbe(s_X11Probe, probeX11Display);
}

bool WMUtils::isRunningWayland()
{
    return cachedProbe(s_WaylandProbe, [] {
        wl_display *display = wl_display_connect(nullptr);
        if (display == nullptr) {
            return false;
        }
        wl_display_disconnect(display);
        return true;
    });
}

bool WMUtils::isRunningWindowManager()
{
    return isRunningWayland() || isRunningX11();
}

bool WMUtils::isRunningDesktopEnvironment()
{
    // A variable that is set but empty reads as 0, so it answers false without probing.
    if (qEnvironmentVariableIsSet("HAS_DESKTOP_ENVIRONMENT")) {
        return qEnvironmentVariableIntValue("HAS_DESKTOP_ENVIRONMENT") != 0;
    }
    return isRunningWindowManager();
}

QStringList WMUtils::listDrmCards(const QString &directory)
{
    const QDir dir(directory);
    QStringList paths;
    // Device nodes are not regular files, so QDir::Files alone would miss them; QDir::System lets
    // them in.
    const QStringList names =
        dir.entryList(QStringList { QStringLiteral("card*") }, QDir::Files | QDir::System, QDir::Unsorted);
    for (const QString &name : names) {
        paths << dir.filePath(name);
    }
    return paths;
}

QString WMUtils::getDrmCardOverride()
{
    return getDrmCardOverride(DrmCardAccess());
}

QString WMUtils::getDrmCardOverride(const DrmCardAccess &access)
{
    // Only a render-only first card followed by one that can drive displays needs an override.
    bool earlierCardLacksModes = false;
    for (const QString &path : access.cardPaths()) {
        const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // A card that cannot be opened is passed over and does not count as lacking modes.
            continue;
        }

        const bool hasModes = access.hasModeResources(fd);
        close(fd);
        if (hasModes) {
            // If card0 lacks modes and card1 has them, the result is card1's path; if the first
            // card opened has them, it is empty.
            return earlierCardLacksModes ? path : QString();
        }
        earlierCardLacksModes = true;
    }
    return QString();
}

// Last in the file: Xlib's macros (None, Unsorted, Bool...) clash with Qt's names.
#include <X11/Xlib.h>

namespace {

bool probeX11Display()
{
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}

} // namespace
