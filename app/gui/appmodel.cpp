/*
 * Keeps the rows of one host's application grid in step with the host record. A host report is
 * copied under the record's lock and handed to updateAppList, which turns the differences into row
 * signals. m_AllApps holds the last full list, m_VisibleApps the filtered and sorted rows that row
 * indexes refer to. VM results are laid over a copy of m_AllApps and take the same path, while the
 * hidden and direct-launch flags are written to the record and come back as a report. Until
 * initialize has bound a host, the operations do nothing or return empty or fallback values.
 */
#include "gui/appmodel.h"
#include "gui/computermodel.h"

#include "backend/credentials/securestore.h"
#include "service/serviceendpoint.h"
#include "service/vmreadiness.h"
#include "settings/streamingpreferences.h"

#include <QReadLocker>
#include <QWriteLocker>
#include <QtDebug>

#include <algorithm>

namespace {

const QString k_Vm = QStringLiteral("vm");
const QString k_Passthrough = QStringLiteral("passthrough");

bool isVmApp(const NvApp& app)
{
    return app.appType == k_Vm;
}

// The mode alone does not decide: an application that is no VM may carry "passthrough" too, and
// does not count as holding the GPU.
bool ownsGpuInPassthrough(const NvApp& app)
{
    return isVmApp(app) && app.gpuMode == k_Passthrough;
}

}

AppModel::AppModel(QObject* parent)
    : QAbstractListModel(parent),
      m_BoxArtManager(this)
{
    connect(&m_BoxArtManager, &BoxArtManager::boxArtLoadComplete, this, &AppModel::handleBoxArtLoaded);
}

void AppModel::initialize(ComputerManager* computerManager, int computerIndex, bool showHiddenGames)
{
    if (computerManager == nullptr) {
        return;
    }
    m_ComputerManager = computerManager;
    // The unique connection keeps a second initialize with the same manager from running the slot
    // twice for each report.
    connect(m_ComputerManager, &ComputerManager::computerStateChanged, this, &AppModel::handleComputerStateChanged,
            Qt::UniqueConnection);

    const QList<NvComputer*> computers = m_ComputerManager->getComputers();
    if (computerIndex < 0 || computerIndex >= computers.size()) {
        qWarning() << "AppModel: no host at index" << computerIndex;
        return;
    }
    m_Computer = computers.at(computerIndex);
    // Has to be set before updateAppList, because isVisible reads it while filtering.
    m_ShowHiddenGames = showHiddenGames;

    // The list is copied so that the lock is free again before rows change: views answer row
    // signals by calling data(), which takes the same lock.
    QList<NvApp> apps;
    {
        QReadLocker locker(&m_Computer->lock);
        m_CurrentGameId = m_Computer->currentGameId;
        apps = m_Computer->appList;
    }
    updateAppList(apps);
}

Session* AppModel::createSessionForApp(int appIndex)
{
    if (m_Computer == nullptr || appIndex < 0 || appIndex >= m_VisibleApps.size()) {
        return nullptr;
    }
    return new Session(m_Computer, m_VisibleApps.at(appIndex), StreamingPreferences::get());
}

// The first flagged row that can launch wins; a flagged row that cannot is passed over and the
// search goes on. A VM qualifies whatever its status. With a passthrough VM among the rows, a
// flagged host application is skipped, and the result is -1 if no other flagged row follows.
int AppModel::getDirectLaunchAppIndex()
{
    for (int i = 0; i < m_VisibleApps.size(); i++) {
        const NvApp& app = m_VisibleApps.at(i);
        if (!app.directLaunch) {
            continue;
        }
        // While a VM holds the GPU the host's own applications cannot start.
        const bool launchable = isVmApp(app) || (app.gpuMode != k_Passthrough && !m_PassthroughActive);
        if (launchable) {
            return i;
        }
    }
    return -1;
}

int AppModel::getRunningAppId()
{
    return m_CurrentGameId;
}

QString AppModel::getRunningAppName()
{
    if (m_CurrentGameId == 0) {
        return QString();
    }
    // Searches the full list, since the running application may have no row.
    for (const NvApp& app : std::as_const(m_AllApps)) {
        if (app.id == m_CurrentGameId) {
            return app.name;
        }
    }
    return QString();
}

void AppModel::quitRunningApp(int expectedAppId)
{
    if (m_ComputerManager != nullptr && m_Computer != nullptr) {
        m_ComputerManager->quitRunningApp(m_Computer, expectedAppId);
    }
}

void AppModel::setAppHidden(int appIndex, bool hidden)
{
    if (m_Computer == nullptr || appIndex < 0 || appIndex >= m_VisibleApps.size()) {
        return;
    }
    // The row is translated to an application id, because the host's list has its own order and
    // may hold applications without a row.
    const int appId = m_VisibleApps.at(appIndex).id;
    {
        // The inner scope ends the write lock before the manager is told: the report that follows
        // makes handleComputerStateChanged take the read lock on the same record.
        QWriteLocker locker(&m_Computer->lock);
        for (NvApp& app : m_Computer->appList) {
            if (app.id == appId) {
                app.hidden = hidden;
                break;
            }
        }
    }
    m_ComputerManager->clientSideAttributeUpdated(m_Computer);
}

void AppModel::setAppDirectLaunch(int appIndex, bool directLaunch)
{
    if (m_Computer == nullptr || appIndex < 0 || appIndex >= m_VisibleApps.size()) {
        return;
    }
    const int appId = m_VisibleApps.at(appIndex).id;
    {
        QWriteLocker locker(&m_Computer->lock);
        for (NvApp& app : m_Computer->appList) {
            // Setting the flag walks the whole list, so that the previous holder loses it: with 3
            // flagged, choosing 2 leaves 1 and 3 false. Clearing touches the one application and
            // stops there.
            if (directLaunch) {
                app.directLaunch = app.id == appId;
            } else if (app.id == appId) {
                app.directLaunch = false;
                break;
            }
        }
    }
    m_ComputerManager->clientSideAttributeUpdated(m_Computer);
}

QString AppModel::getHostUuid()
{
    if (m_Computer == nullptr) {
        return QString();
    }
    QReadLocker locker(&m_Computer->lock);
    return m_Computer->uuid;
}

QString AppModel::getHostAddress()
{
    if (m_Computer == nullptr) {
        return QString();
    }
    QReadLocker locker(&m_Computer->lock);
    return m_Computer->activeAddress.address();
}

QString AppModel::defaultPowerOnApiBase()
{
    return ServiceEndpoint::defaultBaseUrl().toString();
}

// An unbound model has no UUID to look up settings with, so it answers with the fallback.
QVariant AppModel::powerOnValue(const char* key, const QVariant& fallback)
{
    const QString uuid = getHostUuid();
    if (uuid.isEmpty()) {
        return fallback;
    }
    return ComputerModel::powerOnValue(uuid, key, fallback);
}

QString AppModel::getPowerOnVid()
{
    return powerOnValue("vid", QString()).toString();
}

QString AppModel::getPowerOnApiBase()
{
    return powerOnValue("api_base_url", defaultPowerOnApiBase()).toString();
}

QString AppModel::getPowerOnMode()
{
    return powerOnValue("mode", QStringLiteral("gaming")).toString();
}

bool AppModel::getPowerOnBaremetal()
{
    return powerOnValue("baremetal", true).toBool();
}

// Gives -1 for a row outside the list, an id that both stop target functions refuse.
int AppModel::getVmId(int appIndex)
{
    return appIndex >= 0 && appIndex < m_VisibleApps.size() ? m_VisibleApps.at(appIndex).vmId : -1;
}

QString AppModel::getVmStatus(int appIndex)
{
    return appIndex >= 0 && appIndex < m_VisibleApps.size() ? m_VisibleApps.at(appIndex).vmStatus : QString();
}

QString AppModel::getVmUuid(int appIndex)
{
    return appIndex >= 0 && appIndex < m_VisibleApps.size() ? m_VisibleApps.at(appIndex).vmUuid : QString();
}

int AppModel::findAppIndexByAppId(int appId)
{
    return rowWithId(appId);
}

bool AppModel::hasStoredCredentials()
{
    const QString uuid = getHostUuid();
    return !uuid.isEmpty() && SecureStore::vmTransitionCredentials(uuid).has_value();
}

void AppModel::configureVmTransition(VmTransitionManager* vtm)
{
    if (vtm == nullptr) {
        return;
    }
    QString uuid;
    QString address;
    int port = VmTransitionManager::kDefaultGameStreamPort;
    QSslCertificate serverCert;
    // The four values are read under one lock, so they belong to the same state of the record.
    // Unbound, the manager gets empty strings and the default port.
    if (m_Computer != nullptr) {
        QReadLocker locker(&m_Computer->lock);
        uuid = m_Computer->uuid;
        address = m_Computer->activeAddress.address();
        port = m_Computer->activeHttpsPort;
        serverCert = m_Computer->serverCert;
    }
    // No account stored means no Authorization header: the host refuses, and the flow says so.
    const std::optional<SecureStore::Credentials> credentials =
        uuid.isEmpty() ? std::nullopt : SecureStore::vmTransitionCredentials(uuid);
    vtm->setComputer(address, port, credentials ? credentials->username : QString(),
                     credentials ? credentials->password : QString(), uuid, serverCert);
}

bool AppModel::applyVmReadiness(VmTransitionManager* vtm)
{
    // A result is taken over only once the flow has ended and was accepted.
    if (vtm == nullptr || vtm->flowActive() || !vtm->accepted()) {
        return false;
    }
    const QString hostUuid = getHostUuid();
    const NvApp ready = vtm->readyApp();
    // The manager may last have been set up for another host, whose VM ids could equal ids in this
    // list, so the host UUIDs must agree first.
    if (hostUuid.isEmpty() || hostUuid.compare(vtm->hostUuid(), Qt::CaseInsensitive) != 0 || !isVmReady(ready)) {
        return false;
    }

    // Works on a copy, so that the change reaches the rows through updateAppList with its signals.
    QList<NvApp> apps = m_AllApps;
    bool changed = false;
    for (NvApp& app : apps) {
        // Id and UUID must both agree. The empty UUID is excluded by itself, because two empty
        // strings would compare equal.
        if (!isVmApp(app) || app.vmId != ready.vmId || app.vmUuid.isEmpty() ||
            app.vmUuid.compare(ready.vmUuid, Qt::CaseInsensitive) != 0) {
            continue;
        }
        // Takes over just the VM's state fields; name, hidden and direct-launch flags stay as the
        // host list has them.
        NvApp updated = app;
        updated.vmStatus = ready.vmStatus;
        updated.gpuMode = ready.gpuMode;
        updated.vmGpuStateKnown = ready.vmGpuStateKnown;
        updated.vmGpuAttached = ready.vmGpuAttached;
        updated.hostGpuAvailable = ready.hostGpuAvailable;
        updated.hostGpuInUse = ready.hostGpuInUse;
        updated.guestDetected = ready.guestDetected;
        updated.proxyReady = ready.proxyReady;
        updated.proxyHttpsPort = ready.proxyHttpsPort;
        updated.proxyHttpPort = ready.proxyHttpPort;
        if (updated != app) {
            app = updated;
            changed = true;
        }
    }
    if (changed) {
        updateAppList(apps);
    }
    return changed;
}

// The target carries the VM's identity instead of its row, so it still names the same VM if rows
// move before stopVm is called.
QVariantMap AppModel::captureStopTarget(int appIndex)
{
    if (appIndex < 0 || appIndex >= m_VisibleApps.size()) {
        return QVariantMap();
    }
    return captureVmStopTarget(getHostUuid(), m_VisibleApps.at(appIndex));
}

void AppModel::stopVm(VmTransitionManager* vtm, const QVariantMap& target, bool force)
{
    // Checked against the full list, so a VM without a row counts as well.
    if (vtm == nullptr || !matchesVmStopTarget(target, getHostUuid(), m_AllApps)) {
        emit vmStopRejected(tr("The selected VM is no longer available or its identity changed. Refresh the VM list "
                               "and select it again."));
        return;
    }
    // Comes before configureVmTransition, so that setComputer is not called on a manager in the
    // middle of a flow.
    if (vtm->flowActive()) {
        emit vmStopRejected(tr("A VM operation is already in progress."));
        return;
    }
    configureVmTransition(vtm);
    // The id needs no check of its conversion here; matchesVmStopTarget has already made sure that
    // it is a number.
    vtm->stopVm(target.value(QStringLiteral("vm_id")).toInt(), target.value(QStringLiteral("vm_uuid")).toString(),
                force);
}

void AppModel::markVmStopped(int vmId, const QString& vmUuid)
{
    // Without this, an empty UUID would equal that of a VM listed without one, and the id alone
    // would decide.
    if (vmUuid.isEmpty()) {
        return;
    }
    QList<NvApp> apps = m_AllApps;
    bool changed = false;
    for (NvApp& app : apps) {
        if (isVmApp(app) && app.vmId == vmId && app.vmUuid.compare(vmUuid, Qt::CaseInsensitive) == 0 &&
            app.vmStatus != QLatin1String("stopped")) {
            app.vmStatus = QStringLiteral("stopped");
            changed = true;
        }
    }
    if (changed) {
        updateAppList(apps);
    }
}

int AppModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has rows only under the invalid root index; a valid parent is a row, which has
    // no children.
    return parent.isValid() ? 0 : int(m_VisibleApps.size());
}

bool AppModel::isVmReady(const NvApp& app)
{
    return isVmReadyToConnect(app);
}

QVariant AppModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_VisibleApps.size()) {
        return QVariant();
    }
    const NvApp& app = m_VisibleApps.at(index.row());

    switch (role) {
    case NameRole:
        return app.name;
    case RunningRole: {
        if (m_Computer == nullptr) {
            return false;
        }
        // Reads the record instead of m_CurrentGameId, so the answer is already right while
        // handleComputerStateChanged is still sending its signals.
        QReadLocker locker(&m_Computer->lock);
        return app.id == m_Computer->currentGameId;
    }
    case BoxArtRole: {
        if (m_Computer == nullptr) {
            return QUrl(QString::fromLatin1(BoxArtManager::kPlaceholderUrl));
        }
        NvApp copy = app;
        // loadBoxArt only starts a download on its own pool; the model's state is untouched.
        return const_cast<BoxArtManager&>(m_BoxArtManager).loadBoxArt(m_Computer, copy);
    }
    case HiddenRole:
        return app.hidden;
    case AppIdRole:
        return app.id;
    case DirectLaunchRole:
        return app.directLaunch;
    case AppCollectorGameRole:
        return app.isAppCollectorGame;
    case AppTypeRole:
        return app.appType;
    case VmIdRole:
        return app.vmId;
    case VmStatusRole:
        return app.vmStatus;
    case GpuModeRole:
        return app.gpuMode;
    case ProxyHttpsPortRole:
        return app.proxyHttpsPort;
    case ProxyHttpPortRole:
        return app.proxyHttpPort;
    case VmUuidRole:
        return app.vmUuid;
    case VmGpuStateKnownRole:
        return app.vmGpuStateKnown;
    case VmGpuAttachedRole:
        return app.vmGpuAttached;
    case VmReadyRole:
        return isVmReady(app);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> AppModel::roleNames() const
{
    // QML delegates refer to these names as text, so renaming one breaks them without a compile
    // error.
    return {
        { NameRole, "name" },
        { RunningRole, "running" },
        { BoxArtRole, "boxart" },
        { HiddenRole, "hidden" },
        { AppIdRole, "appid" },
        { DirectLaunchRole, "directLaunch" },
        { AppCollectorGameRole, "appCollectorGame" },
        { AppTypeRole, "appType" },
        { VmIdRole, "vmId" },
        { VmStatusRole, "vmStatus" },
        { GpuModeRole, "gpuMode" },
        { ProxyHttpsPortRole, "proxyHttpsPort" },
        { ProxyHttpPortRole, "proxyHttpPort" },
        { VmUuidRole, "vmUuid" },
        { VmGpuStateKnownRole, "vmGpuStateKnown" },
        { VmGpuAttachedRole, "vmGpuAttached" },
        { VmReadyRole, "vmReady" },
    };
}

void AppModel::handleComputerStateChanged(NvComputer* computer)
{
    // The manager reports on its other hosts through the same signal.
    if (computer == nullptr || computer != m_Computer) {
        return;
    }

    // The polling threads write the record; copy what the rows need under its lock.
    QList<NvApp> apps;
    int currentGameId;
    {
        QReadLocker locker(&m_Computer->lock);
        // Leaves before the rows are touched, so the grid keeps its last content when the host is
        // lost.
        if (m_Computer->state == NvComputer::CS_OFFLINE || m_Computer->pairState == NvComputer::PS_NOT_PAIRED) {
            // Released before the signal, because a receiver may call getters that lock the record
            // themselves.
            locker.unlock();
            emit computerLost();
            return;
        }
        apps = m_Computer->appList;
        currentGameId = m_Computer->currentGameId;
    }

    // After applyVmReadiness or markVmStopped, m_AllApps differs from the record, so the next
    // report replaces those local changes even if the host's list has not changed.
    if (apps != m_AllApps) {
        updateAppList(apps);
    }

    // Both the new and the old row need a refresh: going from 5 to 9 announces the row of 9, then
    // that of 5, each if it exists.
    if (currentGameId != m_CurrentGameId) {
        if (!m_VisibleApps.isEmpty()) {
            const QList<int> runningRole { RunningRole };
            const int newRow = rowWithId(currentGameId);
            if (newRow >= 0) {
                emit dataChanged(index(newRow), index(newRow), runningRole);
            }
            if (m_CurrentGameId != 0) {
                const int oldRow = rowWithId(m_CurrentGameId);
                if (oldRow >= 0) {
                    emit dataChanged(index(oldRow), index(oldRow), runningRole);
                }
            }
        }
        m_CurrentGameId = currentGameId;
    }
}

void AppModel::handleBoxArtLoaded(NvComputer* computer, NvApp app, QUrl image)
{
    // The image itself is not needed: the signal makes the view ask for BoxArtRole again, and
    // data() goes back to loadBoxArt.
    Q_UNUSED(computer)
    Q_UNUSED(image)
    for (int i = 0; i < m_VisibleApps.size(); i++) {
        if (m_VisibleApps.at(i) == app) {
            emit dataChanged(index(i), index(i), { BoxArtRole });
            return;
        }
    }
    qWarning() << "App not found for box art callback:" << app.name;
}

// The last condition looks at the rows as they were before the update, so updateAppList has to
// filter before it removes anything. On the first fill there are no rows yet, and hidden
// applications stay out unless they are to be shown.
bool AppModel::isVisible(const NvApp& app) const
{
    // A row hidden while the page is open stays (dimmed) until the page is opened again.
    return m_ShowHiddenGames || !app.hidden || rowWithId(app.id) >= 0;
}

int AppModel::rowWithId(int appId) const
{
    for (int i = 0; i < m_VisibleApps.size(); i++) {
        if (m_VisibleApps.at(i).id == appId) {
            return i;
        }
    }
    return -1;
}

// Works in three passes: filter the new list, remove or refresh existing rows, then insert what is
// missing. Each change is announced for its own row, so a view keeps its position and selection
// where a model reset would lose them.
void AppModel::updateAppList(const QList<NvApp>& newList)
{
    m_AllApps = newList;

    QList<NvApp> newVisible;
    for (const NvApp& app : newList) {
        if (isVisible(app)) {
            newVisible.append(app);
        }
    }

    // The returned pointer goes into newVisible, which must not change while it is in use.
    auto findNew = [&newVisible](int appId) -> const NvApp* {
        for (const NvApp& app : std::as_const(newVisible)) {
            if (app.id == appId) {
                return &app;
            }
        }
        return nullptr;
    };

    // The index moves on only when a row stays. With rows A, B, C and B gone, removing row 1
    // brings C to 1, and that place is looked at again.
    for (int i = 0; i < m_VisibleApps.size();) {
        const NvApp* fresh = findNew(m_VisibleApps.at(i).id);
        if (fresh == nullptr) {
            beginRemoveRows(QModelIndex(), i, i);
            m_VisibleApps.removeAt(i);
            endRemoveRows();
            continue;
        }
        // A refreshed row keeps its place, even if its name has changed.
        if (*fresh != m_VisibleApps.at(i)) {
            m_VisibleApps[i] = *fresh;
            // An empty role list tells views that all roles may have changed.
            emit dataChanged(index(i), index(i), {});
        }
        i++;
    }

    for (const NvApp& app : std::as_const(newVisible)) {
        // Also drops repeated ids: a second entry finds the row that the first has just received.
        if (rowWithId(app.id) >= 0) {
            continue;
        }
        // Ordinal comparison of the lower-cased names: equal names go after those present.
        const QString key = app.name.toLower();
        // Starts at the end, for a name that no present row sorts after. With rows "Alpha" and
        // "Chess", "beta" stops at "chess" and is inserted at 1.
        int position = int(m_VisibleApps.size());
        for (int i = 0; i < m_VisibleApps.size(); i++) {
            if (m_VisibleApps.at(i).name.toLower() > key) {
                position = i;
                break;
            }
        }
        beginInsertRows(QModelIndex(), position, position);
        m_VisibleApps.insert(position, app);
        endInsertRows();
    }

    // Worked out once the rows are final, so a passthrough VM that is filtered out does not count.
    const bool passthrough = std::any_of(m_VisibleApps.cbegin(), m_VisibleApps.cend(), ownsGpuInPassthrough);
    if (passthrough != m_PassthroughActive) {
        m_PassthroughActive = passthrough;
        emit passthroughActiveChanged();
    }
}

// An id of 0 is accepted and only negative ones are refused. The empty map returned on refusal
// fails matchesVmStopTarget too.
QVariantMap captureVmStopTarget(const QString& hostUuid, const NvApp& app)
{
    if (hostUuid.isEmpty() || !isVmApp(app) || app.vmId < 0 || app.vmUuid.isEmpty()) {
        return QVariantMap();
    }
    return {
        { QStringLiteral("host_uuid"), hostUuid },
        { QStringLiteral("vm_uuid"), app.vmUuid },
        { QStringLiteral("vm_id"), app.vmId },
        { QStringLiteral("name"), app.name },
    };
}

bool matchesVmStopTarget(const QVariantMap& target, const QString& hostUuid, const QList<NvApp>& apps)
{
    bool idOk = false;
    // A missing id converts to 0, which would pass as a real id, so idOk has to tell them apart.
    const int vmId = target.value(QStringLiteral("vm_id")).toInt(&idOk);
    const QString vmUuid = target.value(QStringLiteral("vm_uuid")).toString();
    const QString targetHost = target.value(QStringLiteral("host_uuid")).toString();
    // An empty host is refused by itself, as it would otherwise equal the empty UUID of an unbound
    // model.
    if (!idOk || vmId < 0 || vmUuid.isEmpty() || targetHost.isEmpty() ||
        targetHost.compare(hostUuid, Qt::CaseInsensitive) != 0) {
        return false;
    }

    int matches = 0;
    for (const NvApp& app : apps) {
        if (!isVmApp(app) || app.vmId != vmId) {
            continue;
        }
        // The same id with another UUID means that the id now belongs to a different VM: a target
        // of id 3 with UUID A is refused once the list has 3 with UUID B.
        if (app.vmUuid.compare(vmUuid, Qt::CaseInsensitive) != 0) {
            return false;
        }
        matches++;
    }
    // Zero matches means that the VM is gone, and two or more leave open which entry is meant.
    return matches == 1;
}
