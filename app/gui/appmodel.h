#pragma once

#include "backend/boxartmanager.h"
#include "backend/computermanager.h"
#include "backend/nvapp.h"
#include "backend/nvcomputer.h"
#include "service/vmtransitionmanager.h"
#include "streaming/session.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// The rows of one paired host's application grid: its applications and virtual machines with
// box art and running state, and the page's door to that host (sessions, quitting, the
// client-side hidden and direct-launch flags, the stored power-on data). The rows are copies of
// the host's list; only the two flag operations write the host record. GUI thread only.
class AppModel : public QAbstractListModel
{
    Q_OBJECT
    // A VM row holds the host's GPU in passthrough mode: the host's own applications cannot run.
    Q_PROPERTY(bool passthroughActive READ passthroughActive NOTIFY passthroughActiveChanged)

public:
    // The screens read some roles by number: the values are fixed.
    enum Roles
    {
        NameRole = Qt::UserRole,   // 256
        RunningRole,               // 257
        BoxArtRole,                // 258
        HiddenRole,                // 259
        AppIdRole,                 // 260
        DirectLaunchRole,          // 261
        AppCollectorGameRole,      // 262
        AppTypeRole,               // 263
        VmIdRole,                  // 264
        VmStatusRole,              // 265
        GpuModeRole,               // 266
        ProxyHttpsPortRole,        // 267
        ProxyHttpPortRole,         // 268
        VmUuidRole,                // 269
        VmGpuStateKnownRole,       // 270
        VmGpuAttachedRole,         // 271
        VmReadyRole,               // 272
    };
    Q_ENUM(Roles)

    explicit AppModel(QObject* parent = nullptr);

    // Binds the model to row computerIndex of the manager's host list. An index outside the
    // list leaves the model unbound and empty.
    Q_INVOKABLE void initialize(ComputerManager* computerManager, int computerIndex, bool showHiddenGames);

    // A new session for the row's application with the global preferences; the caller owns it.
    // Null for a row outside the list or an unbound model.
    Q_INVOKABLE Session* createSessionForApp(int appIndex);

    // The row to launch at once when the page opens, -1 when none.
    Q_INVOKABLE int getDirectLaunchAppIndex();
    Q_INVOKABLE int getRunningAppId();
    // Hidden applications count too; empty when nothing runs or the id is unknown.
    Q_INVOKABLE QString getRunningAppName();
    // expectedAppId 0 quits whatever runs; the outcome is ComputerManager::quitAppCompleted.
    Q_INVOKABLE void quitRunningApp(int expectedAppId = 0);

    // Change the host record's flags (and so, through computerStateChanged, the rows). A row
    // outside the list is ignored.
    Q_INVOKABLE void setAppHidden(int appIndex, bool hidden);
    // true makes this the only application of the host that launches directly.
    Q_INVOKABLE void setAppDirectLaunch(int appIndex, bool directLaunch);

    // Read under the host record's read lock; empty when unbound.
    Q_INVOKABLE QString getHostUuid();
    Q_INVOKABLE QString getHostAddress();

    // The host's stored power-on data (settings group "poweron/<uuid>").
    Q_INVOKABLE QString getPowerOnVid();
    Q_INVOKABLE QString getPowerOnApiBase();
    Q_INVOKABLE QString getPowerOnMode();
    Q_INVOKABLE bool getPowerOnBaremetal();

    Q_INVOKABLE int getVmId(int appIndex);
    Q_INVOKABLE QString getVmStatus(int appIndex);
    Q_INVOKABLE QString getVmUuid(int appIndex);
    Q_INVOKABLE int findAppIndexByAppId(int appId);

    // Whether the credential store holds a web-interface account for the host (the domains the
    // VM transitions use). Without one no VM flow starts: there is no built-in account.
    Q_INVOKABLE bool hasStoredCredentials();

    // Hands the manager this host: its address (empty stays empty, so the manager refuses),
    // its HTTPS control port, its stored web-interface account and its pinned certificate.
    Q_INVOKABLE void configureVmTransition(VmTransitionManager* vtm);
    // Copies the VM the manager last reported ready into the matching row; true when a row
    // changed. The host record keeps what the host reported.
    Q_INVOKABLE bool applyVmReadiness(VmTransitionManager* vtm);

    // The identity of the row's VM as the stop request will carry it; empty when the row is
    // no VM that can be stopped.
    Q_INVOKABLE QVariantMap captureStopTarget(int appIndex);
    // Stops the target's VM through the manager when it still names exactly one VM of this
    // host's list; otherwise, or while a flow runs, vmStopRejected.
    Q_INVOKABLE void stopVm(VmTransitionManager* vtm, const QVariantMap& target, bool force = false);
    // The rows of that VM show it stopped until the host's next report.
    Q_INVOKABLE void markVmStopped(int vmId, const QString& vmUuid);

    bool passthroughActive() const { return m_PassthroughActive; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Whether a VM row may be connected to now (role 272).
    static bool isVmReady(const NvApp& app);

    // The fallback of an absent "api_base_url" power-on entry.
    static QString defaultPowerOnApiBase();

signals:
    // The host went offline or is no longer paired; the model stays bound.
    void computerLost();
    void passthroughActiveChanged();
    // A VM stop refused before anything was sent; the message is a complete sentence.
    void vmStopRejected(const QString& message);

private slots:
    void handleComputerStateChanged(NvComputer* computer);
    void handleBoxArtLoaded(NvComputer* computer, NvApp app, QUrl image);

private:
    // The only way rows change: removes vanished rows, refreshes changed ones in place and
    // inserts new ones at their sorted place.
    void updateAppList(const QList<NvApp>& newList);
    bool isVisible(const NvApp& app) const;
    int rowWithId(int appId) const;
    QVariant powerOnValue(const char* key, const QVariant& fallback);

    NvComputer* m_Computer = nullptr;
    BoxArtManager m_BoxArtManager;
    ComputerManager* m_ComputerManager = nullptr;
    QList<NvApp> m_VisibleApps;
    QList<NvApp> m_AllApps;
    int m_CurrentGameId = 0;
    bool m_ShowHiddenGames = false;
    bool m_PassthroughActive = false;
};

// The stop target of a VM application of the host: the keys "host_uuid", "vm_uuid", "vm_id"
// and "name", or an empty map when the application is no stoppable VM.
QVariantMap captureVmStopTarget(const QString& hostUuid, const NvApp& app);

// Whether the target still names exactly one VM of the list, on the same host and with the same
// identity (UUIDs compared without regard to case).
bool matchesVmStopTarget(const QVariantMap& target, const QString& hostUuid, const QList<NvApp>& apps);
