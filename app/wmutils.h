#pragma once

#include <QString>
#include <QStringList>

// Answers, before any toolkit is initialised, whether an X11 server or a Wayland compositor
// can be reached and which DRM card EGLFS should use on a bare console. Every function is
// safe to call from any thread; the two reachability probes run once per process.
class WMUtils
{
public:
    // What getDrmCardOverride needs of the machine: the card nodes, in the directory's own
    // order, and whether a card's descriptor offers KMS mode resources. Tests replace both.
    class DrmCardAccess
    {
    public:
        virtual ~DrmCardAccess() = default;
        virtual QString cardDirectory() const;
        virtual QStringList cardPaths() const;
        virtual bool hasModeResources(int fd) const;
    };

    // Full paths of the "card*" files and device nodes in the directory, unsorted.
    static QStringList listDrmCards(const QString &directory);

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
