#pragma once

#include "backend/computermanager.h"
#include "backend/nvcomputer.h"

#include <QAbstractListModel>
#include <QObject>
#include <QRunnable>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class Session;

// Wakes one host from the global thread pool. It works on a copy of the record taken when it
// is created, so a host deleted meanwhile is never touched.
class DeferredWakeHostTask : public QRunnable
{
public:
    // The caller holds no lock on the record; the task takes the read lock to copy it.
    explicit DeferredWakeHostTask(const NvComputer* computer);

    void run() override;

    const NvComputer& snapshot() const { return m_Computer; }

private:
    NvComputer m_Computer;
};

// Asks the connection-test server which of the streaming ports this network blocks.
class DeferredTestConnectionTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    void run() override;

    // One entry per blocked port, in port-flag order, separated by line feeds.
    static QString blockedPortsText(unsigned int portFlags);

signals:
    // result: the mask of blocked ports, 0 when none is blocked, -1 when the test could not run.
    void connectionTestCompleted(int result, QString blockedPorts);
};

// The host list behind the host screens: one row per host of the manager, in its order, and
// the screens' door to every per-host action. GUI thread only, except the two tasks above.
// Rows hold the manager's record pointers; every read takes the record's read lock, and a
// row is dropped as soon as the manager removes its host.
class ComputerModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The numbers are fixed: the screens read the roles by these names (ComputerModel.OnlineRole)
    // and other readers by number (Qt::UserRole + n).
    enum Roles
    {
        NameRole = Qt::UserRole,
        OnlineRole,
        PairedRole,
        BusyRole,
        WakeableRole,
        StatusUnknownRole,
        ServerSupportedRole,
        DetailsRole,
        UuidRole,
        // The host presents another certificate than the one it was paired with.
        IdentityChangedRole,
        // Why the host keeps its record under its old id though it proved its certificate.
        IdentityNoteRole,
    };
    Q_ENUM(Roles)

    // The host web API's default HTTP port: only a host added on it has a forced-shutdown target.
    static constexpr quint16 kDefaultHttpPort = 47989;
    static constexpr quint16 kDefaultHttpsPort = 47984;

    explicit ComputerModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Binds the model to the manager and takes its rows; no reset is signalled, so call it
    // before a view binds to the model.
    Q_INVOKABLE void initialize(ComputerManager* computerManager);

    Q_INVOKABLE QString getUuid(int computerIndex) const;
    // What the user is told about a host whose identity changed, and what to do.
    Q_INVOKABLE static QString identityChangedText();
    // Exact, case-sensitive match; -1 for an empty UUID or none.
    Q_INVOKABLE int indexOfUuid(const QString& uuid) const;
    // The first address (without port) of manual, remote, active and local.
    Q_INVOKABLE QString getProbeAddress(int computerIndex) const;

    Q_INVOKABLE QString generatePinString();
    // pin: four digits, or "user:password" of the host web interface.
    Q_INVOKABLE void pairComputer(int computerIndex, QString pin);
    Q_INVOKABLE void cancelPairing();
    Q_INVOKABLE void wakeComputer(int computerIndex);
    // name: cut to maxNameLength characters, control characters taken out.
    Q_INVOKABLE void renameComputer(int computerIndex, QString name);
    // The longest name a host keeps, its own or the user's.
    Q_INVOKABLE static int maxNameLength();
    Q_INVOKABLE void deleteComputer(int computerIndex);
    Q_INVOKABLE void testConnectionForComputer(int computerIndex);
    // A session for the application that runs on the host, or null; the caller owns it.
    Q_INVOKABLE Session* createSessionForCurrentGame(int computerIndex);
    Q_INVOKABLE QVariantMap displayMatchTarget(const QString& uuid) const;

    // The host's power-on values from the settings group "poweron/<uuid>", with their defaults.
    Q_INVOKABLE QString getPowerOnVid(int computerIndex) const;
    Q_INVOKABLE bool getPowerOnBaremetal(int computerIndex) const;
    Q_INVOKABLE QString getPowerOnMode(int computerIndex) const;
    Q_INVOKABLE QString getPowerOnApiBase(int computerIndex) const;

    // "uuid", "name", "address", "vid" and "apiBase" of a bare-metal host reached on the default
    // HTTP port; empty otherwise.
    Q_INVOKABLE QVariantMap hardShutdownTarget(const QString& uuid) const;

    // Asks the host's web API to shut the machine down; blocks up to the request's 5 seconds.
    // "success" and "message" as the request layer gives them, and "confirmed": whether the
    // host itself accepted (an unreachable host counts as success but is not confirmed, and
    // then "message" says so instead of promising a close).
    Q_INVOKABLE QVariantMap shutdownComputer(int computerIndex);

    // The row the modern dashboard features: the host of the last stream while it is listed,
    // else the first online, paired and supported host, else the first online and paired one,
    // else the first; -1 without rows.
    Q_INVOKABLE int featuredIndex(const QString& lastConnectedUuid) const;

    struct FeaturedCandidate
    {
        QString uuid;
        bool online = false;
        bool paired = false;
        bool supported = false;
    };
    static int chooseFeatured(const QList<FeaturedCandidate>& rows, const QString& lastConnectedUuid);

    // The twelve lines of the details role; identityConflict: the manager holds an identity
    // note for the host.
    static QString detailsText(const NvComputer& computer, bool identityConflict = false);
    // "poweron/<uuid>": the settings group of a host's power-on values.
    static QString poGroup(const QString& uuid);
    // One value of that group (key "vid", "baremetal", "mode" or "api_base_url"), or fallback.
    static QVariant powerOnValue(const QString& uuid, const char* key, const QVariant& fallback);

signals:
    // error: null on success, else the message; hostUuid empty for an unknown record.
    void pairingCompleted(QVariant error, QString hostUuid);
    void connectionTestCompleted(int result, QString blockedPorts);

private slots:
    void handleComputerStateChanged(NvComputer* computer);
    void handleComputerRemoved(NvComputer* computer);
    void handlePairingCompleted(NvComputer* computer, QString error);

private:
    NvComputer* computerAt(int computerIndex) const;

    QList<NvComputer*> m_Computers;
    ComputerManager* m_ComputerManager = nullptr;
};
