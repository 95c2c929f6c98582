/*
 * Answers questions about the window, its display and the DRM devices for the code that shows the
 * stream, and does the fitting and coordinate arithmetic for it. No state is kept between calls.
 * The DRM lookups share one opening helper and report failure as -1; getDrmFdForWindow also tells
 * who must close the descriptor. The display queries log SDL's error themselves, then answer 60 Hz
 * or false.
 */
#include "streamutils.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cmath>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

// After the Qt headers: it brings in Xlib, whose macros clash with them.
#include <SDL_syswm.h>

namespace {

// O_CLOEXEC keeps the descriptor from being inherited by programs that this process starts.
int openDrmNode(const char* path)
{
    return open(path, O_RDWR | O_CLOEXEC);
}

// The first entry matching the pattern that opens, or -1.
int openFirstDrmNode(const QDir& directory, const QString& pattern, const char* logFormat)
{
    // Device nodes are not regular files, so QDir::Files alone would leave them out; QDir::System
    // adds them. Name order is textual: card10 comes before card2.
    const QStringList entries = directory.entryList({ pattern }, QDir::Files | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        const QByteArray path = QFile::encodeName(directory.filePath(entry));
        const int fd = openDrmNode(path.constData());
        if (fd >= 0) {
            // logFormat must hold exactly one %s, which takes the path.
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, logFormat, path.constData());
            return fd;
        }
    }
    return -1;
}

} // namespace

Uint32 StreamUtils::getPlatformWindowFlags()
{
    return SDL_WINDOW_VULKAN;
}

void StreamUtils::pushQuitEvent()
{
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_QUIT;
    event.quit.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

bool StreamUtils::isEglfsPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("eglfs");
}

// src needs a non-zero width and height, since both are divisors here.
void StreamUtils::scaleSourceToDestinationSurface(const SDL_Rect* src, SDL_Rect* dst)
{
    const int heightForFullWidth = int(std::ceil(float(dst->w) * float(src->h) / float(src->w)));
    const int widthForFullHeight = int(std::ceil(float(dst->h) * float(src->w) / float(src->h)));

    // Too tall at full width means bars at the sides: 1440x1080 in 1920x1080 would need 1440 rows,
    // so the width becomes 1440 and x moves by 240. Otherwise the bars go above and below:
    // 1920x1080 in 1920x1200 keeps its width and y moves by 60.
    if (heightForFullWidth > dst->h) {
        dst->x += (dst->w - widthForFullHeight) / 2;
        dst->w = widthForFullHeight;
    } else {
        dst->y += (dst->h - heightForFullWidth) / 2;
        dst->h = heightForFullWidth;
    }
}

// Dividing by half the viewport gives 0..2, and subtracting 1 centres that on zero. Sizes are
// scaled but not shifted: in a viewport 1920 wide, x = 960 becomes 0 and w = 480 becomes 0.5.
void StreamUtils::screenSpaceToNormalizedDeviceCoords(SDL_FRect* rect, int viewportWidth, int viewportHeight)
{
    const float halfWidth = float(viewportWidth) / 2.0f;
    const float halfHeight = float(viewportHeight) / 2.0f;
    rect->x = rect->x / halfWidth - 1.0f;
    rect->y = rect->y / halfHeight - 1.0f;
    rect->w = rect->w / halfWidth;
    rect->h = rect->h / halfHeight;
}

void StreamUtils::screenSpaceToNormalizedDeviceCoords(const SDL_Rect* src, SDL_FRect* dst, int viewportWidth,
                                                      int viewportHeight)
{
    *dst = SDL_FRect { float(src->x), float(src->y), float(src->w), float(src->h) };
    screenSpaceToNormalizedDeviceCoords(dst, viewportWidth, viewportHeight);
}

int StreamUtils::getDisplayRefreshRate(SDL_Window* window)
{
    const int displayIndex = SDL_GetWindowDisplayIndex(window);
    if (displayIndex < 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to get current display: %s", SDL_GetError());
        return 60;
    }

    SDL_DisplayMode mode;
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit plus one of its own, so
    // the mask must keep both; equality with the plain flag then means exclusive full screen.
    const Uint32 fullScreenFlags = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (fullScreenFlags == SDL_WINDOW_FULLSCREEN) {
        if (SDL_GetWindowDisplayMode(window, &mode) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowDisplayMode() failed: %s", SDL_GetError());
            return 60;
        }
    } else if (SDL_GetCurrentDisplayMode(displayIndex, &mode) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetCurrentDisplayMode() failed: %s", SDL_GetError());
        return 60;
    }

    if (mode.refresh_rate == 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Refresh rate unknown; assuming 60 Hz");
        return 60;
    }
    return mode.refresh_rate;
}

bool StreamUtils::getNativeDesktopMode(int displayIndex, SDL_DisplayMode* mode, SDL_Rect* safeArea)
{
    // SDL reports a failed count as a negative number, which this test also turns into false.
    if (displayIndex < 0 || displayIndex >= SDL_GetNumVideoDisplays()) {
        return false;
    }

    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && SDL_strcmp(driver, "wayland") == 0) {
        // Wayland's desktop mode is scaled; its first listed mode is the panel's own.
        if (SDL_GetDisplayMode(displayIndex, 0, mode) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDisplayMode() failed: %s", SDL_GetError());
            return false;
        }
    } else if (SDL_GetDesktopDisplayMode(displayIndex, mode) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetDesktopDisplayMode() failed: %s", SDL_GetError());
        return false;
    }

    *safeArea = SDL_Rect { 0, 0, mode->w, mode->h };
    return true;
}

bool StreamUtils::hasFastAes()
{
    return __builtin_cpu_supports("aes");
}

int StreamUtils::getDrmFdForWindow(SDL_Window* window, bool* mustClose)
{
    *mustClose = false;

    SDL_SysWMinfo info;
    // SDL reads the version from the structure to learn its layout, so it must be filled in before
    // the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s", SDL_GetError());
        return -1;
    }
    if (info.subsystem != SDL_SYSWM_KMSDRM) {
        return -1;
    }

    // SDL's own descriptor is preferred; *mustClose stays false for it.
    if (info.info.kmsdrm.drm_fd >= 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Sharing DRM FD with SDL");
        return info.info.kmsdrm.drm_fd;
    }

    char path[64];
    SDL_snprintf(path, sizeof(path), "/dev/dri/card%u", unsigned(info.info.kmsdrm.dev_index));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Opening DRM FD from SDL by path: %s", path);
    const int fd = openDrmNode(path);
    if (fd >= 0) {
        *mustClose = true;
    }
    return fd;
}

int StreamUtils::getDrmFd(bool preferRenderNode)
{
    return getDrmFd(preferRenderNode, "/dev/dri");
}

int StreamUtils::getDrmFd(bool preferRenderNode, const char* deviceDirectory)
{
    // The variable overrides both the node preference and the directory. If that device does not
    // open, the result is -1 and no other is tried.
    if (const char* userDevice = std::getenv("DRM_DEV")) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Opening user-specified DRM device: %s", userDevice);
        return openDrmNode(userDevice);
    }

    const QDir directory(QFile::decodeName(deviceDirectory));
    if (preferRenderNode) {
        const int fd = openFirstDrmNode(directory, QStringLiteral("renderD*"), "Opened DRM render node: %s");
        if (fd >= 0) {
            return fd;
        }
    }
    // Also reached when a render node was wanted but none opened.
    return openFirstDrmNode(directory, QStringLiteral("card*"), "Opened DRM primary node: %s");
}
