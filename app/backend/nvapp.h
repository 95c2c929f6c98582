#pragma once

#include <QMetaType>
#include <QSettings>
#include <QString>

// One application (game, desktop or virtual machine) that a host offers.
class NvApp
{
public:
    NvApp() = default;
    explicit NvApp(QSettings& settings);

    bool operator==(const NvApp& other) const;
    bool operator!=(const NvApp& other) const;

    void serialize(QSettings& settings) const;

    int id = 0;
    QString name;
    bool hdrSupported = false;
    bool isAppCollectorGame = false;
    bool hidden = false;
    bool directLaunch = false;

    // Virtual-machine extension of Corvantis hosts; plain hosts leave the defaults.
    QString appType;
    int vmId = -1;
    QString vmStatus;
    QString vmUuid;
    QString vmStartError;
    bool vmGpuStateKnown = false;
    bool vmGpuAttached = false;
    bool hostGpuAvailable = false;
    bool hostGpuInUse = false;
    bool guestDetected = false;
    bool proxyReady = false;
    QString gpuMode;
    int proxyHttpsPort = -1;
    int proxyHttpPort = -1;
};

Q_DECLARE_METATYPE(NvApp)
