#pragma once

#include <SDL.h>

// Stateless helpers of the stream window shared by the renderers, the pacer, the session and
// its input handler, and display identification.
class StreamUtils
{
public:
    // SDL window flags to add when the stream window is created (SDL_WINDOW_VULKAN here).
    static Uint32 getPlatformWindowFlags();

    // Ends the stream: the session's event loop leaves on SDL_QUIT. Any thread.
    static void pushQuitEvent();

    // Whether Qt shows the interface with EGLFS (a bare console: no window manager, no desktop).
    static bool isEglfsPlatform();

    // Fits src's aspect ratio into dst, centred (letterboxed or pillarboxed); dst changes in
    // place.
    static void scaleSourceToDestinationSurface(const SDL_Rect* src, SDL_Rect* dst);

    // Window pixels to normalised device coordinates (-1..1, y not flipped).
    static void screenSpaceToNormalizedDeviceCoords(SDL_FRect* rect, int viewportWidth, int viewportHeight);
    static void screenSpaceToNormalizedDeviceCoords(const SDL_Rect* src, SDL_FRect* dst, int viewportWidth,
                                                    int viewportHeight);

    // The refresh rate in Hz of the window's display (of its own mode in exclusive full
    // screen); 60 when it cannot be read or is unknown.
    static int getDisplayRefreshRate(SDL_Window* window);

    // The native mode of a display (under Wayland its first listed mode, else the desktop
    // mode) and its safe area (the whole mode). False for a display that does not exist or
    // cannot be read; the caller keeps its own fallback.
    static bool getNativeDesktopMode(int displayIndex, SDL_DisplayMode* mode, SDL_Rect* safeArea);

    // Whether the processor has the AES instructions.
    static bool hasFastAes();

    // The DRM descriptor behind a KMSDRM window, or -1 under any other window system.
    // *mustClose tells whether the caller owns (and closes) it; SDL's shared one it must not.
    static int getDrmFdForWindow(SDL_Window* window, bool* mustClose);

    // Any DRM device: the one "DRM_DEV" names, else the first render node (when preferred)
    // or primary node of /dev/dri that opens, in name order; -1 when none does. The caller
    // closes it.
    static int getDrmFd(bool preferRenderNode);
    // The same over another device directory (tests).
    static int getDrmFd(bool preferRenderNode, const char* deviceDirectory);
};
