#pragma once

#include <QString>

// Answers, before any toolkit is initialised, whether an X11 server or a Wayland compositor
// can be reached and which DRM card EGLFS should use on a bare console. Every function is
// safe to call from any thread; the two reachability probes run once per process.
class WMUtils
{
public:
    // What getDrmCardOverride needs of the machine: where the card nodes live and whether a
    // card's descriptor offers KMS mode resources. Tests replace both.
    class DrmCardAccess
    {
    public:
        virtual ~DrmCardAccess() = default;
        virtual QString cardDirectory() const;
        virtual bool hasModeResources(int fd) const;
    };

    static bool isRunningX11();
    static bool isRunningWayland();

    // Wayland first, then X11.
    static bool isRunningWindowManager();

    // HAS_DESKTOP_ENVIRONMENT decides when set (any non-zero integer is true, text is 0);
    // otherwise whether a window system is reachable.
    static bool isRunningDesktopEnvironment();

    // The card EGLFS should take instead of its own choice, or empty when its choice is fine.
    static QString getDrmCardOverride();
    static QString getDrmCardOverride(const DrmCardAccess &access);
};
