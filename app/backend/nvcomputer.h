#pragma once

#include "nvaddress.h"
#include "nvapp.h"

#include <QByteArray>
#include <QList>
#include <QReadWriteLock>
#include <QSslCertificate>
#include <QString>

// One display mode a host offers.
struct NvDisplayMode
{
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

// A non-recursive read-write lock that can live inside a copyable value: a copy gets a fresh,
// unlocked lock and assignment leaves the lock alone.
class CopySafeReadWriteLock : public QReadWriteLock
{
public:
    CopySafeReadWriteLock() = default;
    CopySafeReadWriteLock(const CopySafeReadWriteLock&) : QReadWriteLock() {}
    CopySafeReadWriteLock& operator=(const CopySafeReadWriteLock&) { return *this; }
};

// Everything the client knows about one host. This holds the record's fields; the serverinfo
// parsing, persistence and merge rules are built on top of it by the host list code.
class NvComputer
{
public:
    enum ComputerState
    {
        CS_UNKNOWN,
        CS_ONLINE,
        CS_OFFLINE
    };

    enum PairState
    {
        PS_UNKNOWN,
        PS_PAIRED,
        PS_NOT_PAIRED
    };

    enum ReachabilityType
    {
        RI_UNKNOWN,
        RI_LAN,
        RI_VPN
    };

    NvComputer() = default;
    NvComputer(const NvComputer&) = default;
    NvComputer& operator=(const NvComputer&) = default;
    ~NvComputer() = default;

    bool pendingQuit = false;
    ComputerState state = CS_UNKNOWN;
    PairState pairState = PS_UNKNOWN;
    NvAddress activeAddress;
    quint16 activeHttpsPort = 0;
    int currentGameId = 0;
    QString gfeVersion;
    QString appVersion;
    QList<NvDisplayMode> displayModes;
    int maxLumaPixelsHEVC = 0;
    int serverCodecModeSupport = 0;
    QString gpuModel;
    bool isSupportedServerVersion = false;
    bool shutdownSupported = false;
    QString shutdownDistribution;
    NvAddress localAddress;
    NvAddress remoteAddress;
    NvAddress ipv6Address;
    NvAddress manualAddress;
    QByteArray macAddress;
    QString name;
    bool hasCustomName = false;
    QString uuid;
    QSslCertificate serverCert;
    QList<NvApp> appList;
    bool isNvidiaServerSoftware = false;

    // Guards every other field; copies take no lock, so copy a shared record under its read lock.
    mutable CopySafeReadWriteLock lock;

    quint16 externalPort = 0;
};
