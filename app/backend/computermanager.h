#pragma once

#include "mdns/mdnsservice.h"
#include "nvaddress.h"
#include "nvcomputer.h"
#include "settings/compatfetcher.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class ComputerManager;
class ComputerPollingEntry;
class MdnsBrowser;
class MdnsPendingComputer;
class MdnsServer;
class RequestCancellation;
class StreamingPreferences;

// Writes the host list whenever the manager asks for it, off the main thread.
class DelayedFlushThread : public QThread
{
    Q_OBJECT

public:
    explicit DelayedFlushThread(ComputerManager* computerManager);

private:
    void run() override;

    ComputerManager* m_ComputerManager;
};

// Owns every known host record, keeps the host list in the settings, polls hosts and runs the
// add, quit, delete and pairing tasks. Lives on the main thread; every change of a host ends in
// computerStateChanged there.
//
// Records are shared with the threads and tasks that work on them, so a deleted host stays
// valid until the last of them has finished. Pointers arriving from other threads are checked
// against the host list before use.
class ComputerManager : public QObject
{
    Q_OBJECT

    friend class DelayedFlushThread;
    friend class PendingAddTask;
    friend class PendingPairingTask;

public:
    explicit ComputerManager(StreamingPreferences* prefs);
    ~ComputerManager() override;

    Q_INVOKABLE void startPolling();
    Q_INVOKABLE void stopPollingAsync();
    // Return the address as the completion names it (the text as typed when it is no address).
    Q_INVOKABLE QString addNewHostManually(QString address);
    Q_INVOKABLE QString addNewHostManually(QString address, QString customName);
    // How an address is named to the user: without the port when it is the default one.
    static QString addressText(const NvAddress& address);
    // The addresses at which the client itself found a record's host: typed by the user or
    // given by discovery. Not those a host reports about itself, which other hosts can report
    // too (every host behind one NAT has the same external address).
    static QList<NvAddress> reachedAddresses(const NvComputer& record);
    // Whether the host that answers under another id and certificate can be the record's PC,
    // reinstalled: only when both report the same MAC (six bytes, not all zero). Names, the
    // user's or the host's, and addresses prove nothing. Takes both records' read locks.
    static bool mayBeReinstallOf(const NvComputer& record, const NvComputer& answering);
    // Whether the host that answered under a record's own id at an address is another PC: the
    // client never reached the record's PC there (reachedAddresses), and both report a MAC, not
    // the same one. The id is public; a MAC missing on either side proves nothing. Takes both
    // records' read locks.
    static bool isAnotherPcUnderItsId(const NvComputer& record, const NvComputer& answering, const NvAddress& at);
    // Whether a record already listed under a host's new id can be that host listed twice: it
    // pins the certificate the host proved, or pins none and was found at reachedAt, one of
    // its reachedAddresses. Takes the listed record's read lock.
    static bool mayBeListedTwice(const QSslCertificate& proven, const NvComputer& listed, const NvAddress& reachedAt);
    // Why the PC at the address, which names the id of a listed PC it cannot be, was not added.
    // Takes the listed record's read lock.
    static QString listedIdRefusal(const QString& address, const NvComputer& listed);
    Q_INVOKABLE void setCredentialPersistencePreference(QString hostUuid, bool persist);
    Q_INVOKABLE bool takeFirstPairingSessionNotice();
    Q_INVOKABLE void cancelPairing();

    // Sorted by lower-case name; equal names keep their UUID order.
    QList<NvComputer*> getComputers();
    // pin: four digits, or "user:password" of the host web interface.
    void pairHost(NvComputer* computer, QString pin);
    // expectedAppId 0 quits whatever runs.
    void quitRunningApp(NvComputer* computer, int expectedAppId);
    void renameHost(NvComputer* computer, QString name);
    void deleteHost(NvComputer* computer);
    void clientSideAttributeUpdated(NvComputer* computer);

    static QString generatePinString();

    // Also the entry point of multicast DNS discovery.
    void addNewHost(NvAddress address, bool mdns, NvAddress mdnsIpv6Address, QString customName);

    // Why a record's host, which proved its pinned certificate under a new id, keeps its record
    // under the old one: said once, on its card; empty when there is nothing to say. Main thread.
    QString identityNote(NvComputer* computer) const;

    // How many host-list writes have completed; lets tests see debouncing and change tests.
    int hostListWriteCount() const;
    // Called on the main thread after a host's data moved to its new id and before its record
    // takes that id, with no lock held: tests change the host list there.
    void setDataMovedHookForTesting(std::function<void()> hook) { m_DataMovedHook = std::move(hook); }
    // Called by add tasks on their pool thread, with no lock held, after they checked the record
    // listed under the reached host's id and before they list that host: tests change the host
    // list there. Set while no add task runs.
    void setAddTaskListingHookForTesting(std::function<void()> hook) { m_AddTaskListingHook = std::move(hook); }
    // Polling threads that have not ended yet, stopped ones included.
    int runningPollingThreadCount();

    static const char* const kFirstPairingNoticeKey;
    // The service type that hosts announce on the local network.
    static const char* const kMdnsServiceType;

    // Address choice for discovered hosts, in list order. The best global IPv6 address skips
    // link-local, site-local, unique local, 6to4 and Teredo addresses; null when none is left.
    static QHostAddress getBestGlobalAddressV6(const QList<QHostAddress>& addresses);
    // The first IPv4 address, else the first link-local, site-local or unique local IPv6
    // address; null when there is none (such a host is not added).
    static QHostAddress getMdnsLocalAddress(const QList<QHostAddress>& addresses);

    // Host names resolved at the same time; further announced hosts wait for a free place.
    static constexpr int k_MaxPendingMdnsResolutions = 16;

    // Announced hosts whose names are being resolved, and those waiting for a place; for tests.
    int pendingMdnsResolutionCount() const { return int(m_PendingResolution.size()); }
    int waitingMdnsResolutionCount() const { return int(m_WaitingResolution.size()); }

signals:
    void computerStateChanged(NvComputer* computer);
    // Emitted by deleteHost while the record is still valid, after it left the host list:
    // holders of its pointer drop it here.
    void computerRemoved(NvComputer* computer);
    void pairingCompleted(NvComputer* computer, QString error);
    void credentialsNotSaved(QString hostUuid);
    void pairingCredentialsRequired(QString hostUuid, QString probeAddress, QString message);
    // address: the address that was tried (as typed when it could not be read).
    void computerAddCompleted(QVariant success, QVariant detectedPortBlocking, QString address);
    // An added address is that of a known PC whose identity has changed: the host there can
    // be it reinstalled; pairing it again on its card takes it, or the user deletes the card.
    void addedHostIdentityChanged(QString address, QString name);
    // The address added answers under the id of another PC of the list: nothing was added or
    // taken, for the reason given.
    void addedHostRefused(QString address, QString reason);
    void quitAppCompleted(QVariant error);

public slots:
    void handleAboutToQuit();
    void handleComputerStateChanged(NvComputer* computer);
    // Polling and add tasks report a record's host under its new unique id here; reachedAt:
    // where the host proved it.
    void handleHostIdentityMoved(NvComputer* computer, const QString& newUuid, const NvAddress& reachedAt);

private slots:
    void handleMdnsServiceAdded(const MdnsService& service);
    void handleMdnsServiceRemoved(const MdnsService& service);
    void handleMdnsServiceResolved(MdnsPendingComputer* computer, QList<QHostAddress>& addresses);
    void handleMdnsResolutionGivenUp(MdnsPendingComputer* computer);

private:
    void saveHost(NvComputer* computer);
    void saveHosts();
    void rememberCredentialsIfNeeded(const QString& hostUuid, const QString& pin);
    // The caller holds m_Lock for writing.
    void startPollingComputer(NvComputer* computer);
    // Multicast DNS discovery is started and stopped here, with m_Lock held for writing.
    void startMdnsDiscovery();
    // immediately: delete the pending resolutions now rather than on a later event-loop pass.
    void stopMdnsDiscovery(bool immediately = false);
    // Starts resolving waiting hosts while there is room.
    void startWaitingMdnsResolutions();
    void dropMdnsResolution(MdnsPendingComputer* computer);

    // The caller holds m_Lock.
    std::shared_ptr<NvComputer> sharedRecordLocked(NvComputer* computer) const;
    std::shared_ptr<NvComputer> sharedRecord(NvComputer* computer);

    // live: the record the pairing was started for, null once it was deleted; pairedHost: the
    // host's own answer after pairing (empty uuid when none came).
    void handlePairingResult(const std::shared_ptr<RequestCancellation>& cancellation,
                             const std::shared_ptr<NvComputer>& live,
                             const std::shared_ptr<NvComputer>& snapshot,
                             const std::shared_ptr<NvComputer>& pairedHost, const QString& pin,
                             const QString& error);
    // The host of a record proved, at reachedAt, that it now has another unique id: over TLS
    // with the record's pinned certificate, or (a reinstall) the certificate proven by a
    // pairing, which is pinned with the id. The record is known by that id from now on, with
    // the host's data (HostData::move, before the list is re-keyed), and a record already
    // listed under it that can be the same PC is folded into this one. False when nothing
    // changed, with the reason in refusal when there is one to tell: the id names another PC of
    // the list or cannot name stored data. Nothing is left under the new id then.
    bool adoptHostIdentity(const std::shared_ptr<NvComputer>& record, const QString& newUuid,
                           const NvAddress& reachedAt, const QSslCertificate& proven, QString* refusal);
    // Why a record may not take newUuid (empty when it may), its host having proved the
    // certificate proven (the record's own when null) at reachedAt; the caller holds m_Lock.
    QString identityRefusalLocked(const NvComputer& record, const QString& newUuid, const NvAddress& reachedAt,
                                  QSslCertificate proven = QSslCertificate()) const;
    // A PIN pairing reached, at reachedAt, a PC that nothing shows to be the record's: that PC
    // gets a record of its own, pinned with the certificate just proved, and the record is
    // left as it was. A record listed under its id is taken only when it can be the same PC
    // (mayBeListedTwice). Returns the paired PC's record, null with the reason in refusal when
    // it names another PC's id.
    std::shared_ptr<NvComputer> keepPairedHostApart(const std::shared_ptr<NvComputer>& pairedHost,
                                                    const QSslCertificate& serverCert, const NvAddress& reachedAt,
                                                    QString* refusal);
    void handlePairingCredentialsRequired(const std::shared_ptr<RequestCancellation>& cancellation,
                                          const QString& hostUuid, const QString& probeAddress,
                                          const QString& message);

    void flushHostList();

    // Add tasks use the maps and locks directly; destruction waits until none is left.
    void addTaskStarted();
    void addTaskFinished();

    StreamingPreferences* m_Prefs;
    int m_PollingRef = 0;
    QReadWriteLock m_Lock;
    QMap<QString, std::shared_ptr<NvComputer>> m_KnownHosts;
    QMap<QString, ComputerPollingEntry*> m_PollEntries;
    QHash<QString, NvComputer> m_LastSerializedHosts;
    CompatFetcher m_CompatFetcher;
    DelayedFlushThread* m_DelayedFlushThread = nullptr;
    QMutex m_DelayedFlushMutex;
    QWaitCondition m_DelayedFlushCondition;
    bool m_NeedsDelayedFlush = false;
    QHash<QString, bool> m_CredentialPersistenceOverrides;
    // identityNote's texts; main thread only.
    QHash<NvComputer*, QString> m_IdentityNotes;
    QReadWriteLock m_CredentialPrefLock;
    std::shared_ptr<RequestCancellation> m_PairingCancellation;
    QString m_PairingUuid;
    // Set on the application's about-to-quit notice and at destruction: add tasks end their
    // request in flight, their retry pause and their reachability check, and start no other.
    std::shared_ptr<RequestCancellation> m_ShutdownCancellation;
    std::atomic<int> m_HostListWrites{0};
    std::function<void()> m_DataMovedHook;
    std::function<void()> m_AddTaskListingHook;
    std::mutex m_AddTaskMutex;
    std::condition_variable m_AddTasksDone;
    int m_RunningAddTasks = 0;
    // Multicast DNS discovery while polling runs; main thread only, empty while it is off.
    // One resolution per announced instance (by its lower-cased name), at most
    // k_MaxPendingMdnsResolutions at a time; the rest wait in announcement order.
    QSharedPointer<MdnsServer> m_MdnsServer;
    MdnsBrowser* m_MdnsBrowser = nullptr;
    QHash<QByteArray, MdnsPendingComputer*> m_PendingResolution;
    QList<MdnsService> m_WaitingResolution;
};
