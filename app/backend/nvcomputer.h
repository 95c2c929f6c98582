#pragma once

#include "nvaddress.h"
#include "nvapp.h"
#include "nvxmlreply.h"
#include "service/corvantisapihelpers.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QReadWriteLock>
#include <QSslCertificate>
#include <QSettings>
#include <QString>

class NvHTTP;
class RequestCancellation;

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

// Everything the client knows about one host: how to reach it, its pairing, what its software
// reports and its application list. Built from a serverinfo reply, from one element of the
// settings array "hosts", or by copying.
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
    // From a serverinfo reply fetched through http (its address, ports and pinned certificate).
    NvComputer(NvHTTP& http, const QString& serverInfo);
    NvComputer(NvHTTP& http, const NvXmlReply& serverInfo);
    // From settings positioned on one element of the "hosts" array.
    explicit NvComputer(QSettings& settings);
    NvComputer(const NvComputer&) = default;
    NvComputer& operator=(const NvComputer&) = default;
    ~NvComputer() = default;

    // Takes the read lock.
    void serialize(QSettings& settings, bool serializeApps) const;

    // Merges a fresh record of the same host; true when anything but the app list changed.
    // Takes this record's write lock, then that's read lock.
    bool update(const NvComputer& that);

    // Whether everything serialize writes is equal. Takes no lock.
    bool isEqualSerialized(const NvComputer& that) const;

    // The caller holds the write lock for both.
    bool updateAppList(QList<NvApp> newAppList);
    void sortAppList();

    // Distinct non-null addresses, active address first. Takes the read lock.
    QList<NvAddress> uniqueAddresses() const;

    // Takes the write lock.
    void setRemoteAddress(const QHostAddress& address);

    // Sends wake-on-LAN magic packets; blocks for name resolution. True when the host is
    // already online or at least one packet went out.
    bool wake() const;

    // Classifies the interface a TCP connection to the active address leaves through.
    // Blocks for up to 3 seconds, less when the cancellation flag is set meanwhile.
    ReachabilityType getActiveAddressReachability(const RequestCancellation* cancellation = nullptr) const;

    // Host MAC text ("AA:BB:CC:DD:EE:FF", either case) as bytes; anything but six valid bytes,
    // not all zero, gives empty.
    static QByteArray parseMacAddress(const QString& text);

    // The magic packet for a MAC: six 0xFF bytes and the MAC sixteen times.
    static QByteArray wakePacket(const QByteArray& mac);

    // A host's own name and id travel into the host list, every transfer record and the
    // screens; no real host needs more, and longer ones are cut (a cut name ends in "…").
    static constexpr qsizetype kMaxNameChars = CorvantisApiHelpers::kMaxKeptTextChars;
    static constexpr qsizetype kMaxUuidChars = 256;

    bool pendingQuit = false;
    // The host at the address has this record's UUID but presents another certificate than the
    // pinned one (found by polling, kept for the run only): it needs a new PIN pairing.
    bool identityChanged = false;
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
    // The local address multicast DNS discovery found the host at, unlike localAddress, which
    // the host reports about itself and polls overwrite. Kept for the run only (set by the add
    // task): an address where the client itself reached the host.
    NvAddress discoveredAddress;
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
