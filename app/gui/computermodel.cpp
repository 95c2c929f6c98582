/*
 * Presents the manager's hosts as a flat list for the host screens and carries out the actions
 * those screens ask for on a row or UUID. initialize() binds the manager and fills the list; from
 * then on the manager's signals keep the rows current. Row-based calls resolve their index through
 * computerAt(), and record fields are read under the record's read lock, copied out where slow
 * work or another lock follows. Waking a host and testing the connection run as tasks on the
 * global thread pool, while a shutdown request runs in the calling thread.
 */
#include "computermodel.h"

#include "backend/credentials/securestore.h"
#include "backend/displaymatch/displaymatchtarget.h"
#include "backend/hostdata.h"
#include "backend/networkservices.h"
#include "backend/nvhttp.h"
#include "service/corvantisapihelpers.h"
#include "service/serviceendpoint.h"
#include "streaming/session.h"

#include <QReadLocker>
#include <QSettings>
#include <QThreadPool>

#include "Skarva.h"

DeferredWakeHostTask::DeferredWakeHostTask(const NvComputer* computer)
{
    QReadLocker locker(&computer->lock);
    // Copied in the body, not in an initializer list, because the read lock has to be held before
    // the first field is read.
    m_Computer = *computer;
}

// Runs on a pool thread against the copy, so it takes no lock. The result of the wake is dropped;
// nothing is reported back to the model.
void DeferredWakeHostTask::run()
{
    (void)m_Computer.wake();
}

QString DeferredTestConnectionTask::blockedPortsText(unsigned int portFlags)
{
    char text[512];
    SkStringifyPortFlags(portFlags, "\n", text, sizeof(text));
    return QString::fromUtf8(text);
}

void DeferredTestConnectionTask::run()
{
    // Kept in a local so that the pointer from constData() stays valid for the whole of the
    // blocking test.
    const QByteArray server = NetworkServices::connectionTestServer();
    const unsigned int result = SkTestClientConnectivity(server.constData(),
                                                         NetworkServices::kConnectionTestReferencePort,
                                                         PORT_FLAGS_ALL);
    // An inconclusive test has its own constant, which must not reach the screens as if it were a
    // mask of blocked ports. It is turned into -1 with no text; other results pass through as the
    // mask plus its readable list.
    if (result == PORT_TEST_INCONCLUSIVE) {
        emit connectionTestCompleted(-1, QString());
    }
    else {
        emit connectionTestCompleted(int(result), blockedPortsText(result));
    }
}

ComputerModel::ComputerModel(QObject* parent) : QAbstractListModel(parent) {}

// Can be called again to switch managers, or with null to unbind, which also empties the list. The
// model keeps plain pointers and takes no ownership of the manager or its records.
void ComputerModel::initialize(ComputerManager* computerManager)
{
    // Drops every connection from the previous manager to this model. Without it, binding the same
    // manager twice would run each handler twice per signal, and an old manager could still change
    // the rows.
    if (m_ComputerManager != nullptr) {
        disconnect(m_ComputerManager, nullptr, this, nullptr);
    }
    m_ComputerManager = computerManager;
    if (computerManager == nullptr) {
        m_Computers.clear();
        return;
    }
    connect(computerManager, &ComputerManager::computerStateChanged, this,
            &ComputerModel::handleComputerStateChanged);
    connect(computerManager, &ComputerManager::computerRemoved, this, &ComputerModel::handleComputerRemoved);
    connect(computerManager, &ComputerManager::pairingCompleted, this, &ComputerModel::handlePairingCompleted);
    m_Computers = computerManager->getComputers();
}

// The common bounds check: a negative or too large index gives null instead of an out-of-range
// access. Callers can therefore pass the -1 of indexOfUuid() straight in. The pointer is the
// manager's live record, so its fields still need the record's lock.
NvComputer* ComputerModel::computerAt(int computerIndex) const
{
    return computerIndex >= 0 && computerIndex < m_Computers.count() ? m_Computers[computerIndex] : nullptr;
}

int ComputerModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so a valid parent, meaning one of the rows, reports zero.
    return parent.isValid() ? 0 : int(m_Computers.count());
}

QHash<int, QByteArray> ComputerModel::roleNames() const
{
    return {
        { NameRole, "name" },
        { OnlineRole, "online" },
        { PairedRole, "paired" },
        { BusyRole, "busy" },
        { WakeableRole, "wakeable" },
        { StatusUnknownRole, "statusUnknown" },
        { ServerSupportedRole, "serverSupported" },
        { DetailsRole, "details" },
        { UuidRole, "uuid" },
        { IdentityChangedRole, "identityChanged" },
        { IdentityNoteRole, "identityNote" },
    };
}

QVariant ComputerModel::data(const QModelIndex& index, int role) const
{
    // Accepts just the top-level, single-column indexes this model hands out; an index from
    // another model, such as a proxy, would otherwise be read as a row number here.
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.parent().isValid()) {
        return QVariant();
    }
    NvComputer* computer = computerAt(index.row());
    if (computer == nullptr) {
        return QVariant();
    }

    // Answered by the manager and not from the record, so it returns before the lock below is
    // taken. Keep calls into the manager above that lock.
    if (role == IdentityNoteRole) {
        return m_ComputerManager ? m_ComputerManager->identityNote(computer) : QString();
    }
    // Read before the record's lock, as the role above.
    const bool identityConflict =
        role == DetailsRole && m_ComputerManager && !m_ComputerManager->identityNote(computer).isEmpty();

    QReadLocker locker(&computer->lock);
    switch (role) {
    case NameRole:
        return computer->name;
    case OnlineRole:
        return computer->state == NvComputer::CS_ONLINE;
    case PairedRole:
        return computer->pairState == NvComputer::PS_PAIRED;
    case BusyRole:
        return computer->currentGameId != 0;
    case WakeableRole:
        return !computer->macAddress.isEmpty();
    case StatusUnknownRole:
        return computer->state == NvComputer::CS_UNKNOWN;
    case ServerSupportedRole:
        return computer->isSupportedServerVersion;
    case DetailsRole:
        // detailsText() takes no lock of its own. It gets the live record by reference, so it has
        // to finish while the lock above is held.
        return detailsText(*computer, identityConflict);
    case UuidRole:
        return computer->uuid;
    case IdentityChangedRole:
        return computer->identityChanged;
    default:
        return QVariant();
    }
}

// The caller must hold the record's lock or pass a private copy. The first matching status wins:
// an online host reads "Online" even with identityChanged set, while an offline host with
// identityChanged set reads "Identity changed" and not "Offline".
QString ComputerModel::detailsText(const NvComputer& computer, bool identityConflict)
{
    const bool online = computer.state == NvComputer::CS_ONLINE;
    const QString unknown = tr("Unknown");
    // Answering with another certificate, or under another PC's id, is not "offline".
    const QString status = online ? tr("Online")
                           : computer.identityChanged ? tr("Identity changed")
                           : identityConflict ? tr("Identity conflict")
                           : computer.state == NvComputer::CS_OFFLINE ? tr("Offline") : unknown;
    const QString pairState = computer.pairState == NvComputer::PS_PAIRED       ? tr("Paired")
                              : computer.pairState == NvComputer::PS_NOT_PAIRED ? tr("Unpaired")
                                                                                : unknown;
    // The raw bytes become colon-separated lower-case hex: the three bytes 00 1A 2B would read
    // "00:1a:2b".
    const QString mac = computer.macAddress.isEmpty() ? unknown : QString::fromLatin1(computer.macAddress.toHex(':'));

    // Each line fills its own single placeholder before the lines are joined, so a host name that
    // contains "%1" is shown as it is and swallows no later value. The game ID and HTTPS port are
    // shown for an online host only, since they describe a running connection.
    const QStringList lines {
        tr("Name: %1").arg(computer.name),
        tr("Status: %1").arg(status),
        tr("Active Address: %1").arg(computer.activeAddress.toString()),
        tr("UUID: %1").arg(computer.uuid),
        tr("Local Address: %1").arg(computer.localAddress.toString()),
        tr("Remote Address: %1").arg(computer.remoteAddress.toString()),
        tr("IPv6 Address: %1").arg(computer.ipv6Address.toString()),
        tr("Manual Address: %1").arg(computer.manualAddress.toString()),
        tr("MAC Address: %1").arg(mac),
        tr("Pair State: %1").arg(pairState),
        tr("Running Game ID: %1").arg(online ? QString::number(computer.currentGameId) : unknown),
        tr("HTTPS Port: %1").arg(online ? QString::number(computer.activeHttpsPort) : unknown),
    };
    return lines.join(QLatin1Char('\n'));
}

QString ComputerModel::identityChangedText()
{
    return HostCertificateException::identityChangedMessage();
}

QString ComputerModel::getUuid(int computerIndex) const
{
    NvComputer* computer = computerAt(computerIndex);
    if (computer == nullptr) {
        return QString();
    }
    QReadLocker locker(&computer->lock);
    return computer->uuid;
}

int ComputerModel::indexOfUuid(const QString& uuid) const
{
    // Without this check an empty argument would match a record whose UUID is empty.
    if (uuid.isEmpty()) {
        return -1;
    }
    for (int i = 0; i < m_Computers.count(); i++) {
        // Locks one record at a time, released at the end of each pass, so no two record locks are
        // held together here.
        QReadLocker locker(&m_Computers[i]->lock);
        if (m_Computers[i]->uuid == uuid) {
            return i;
        }
    }
    return -1;
}

QString ComputerModel::getProbeAddress(int computerIndex) const
{
    NvComputer* computer = computerAt(computerIndex);
    if (computer == nullptr) {
        return QString();
    }
    QReadLocker locker(&computer->lock);
    // The order is the priority. Entries with an empty address string are skipped, and an empty
    // result means none of the four is set.
    for (const NvAddress* address : { &computer->manualAddress, &computer->remoteAddress,
                                      &computer->activeAddress, &computer->localAddress }) {
        if (!address->address().isEmpty()) {
            return address->address();
        }
    }
    return QString();
}

QString ComputerModel::generatePinString()
{
    return ComputerManager::generatePinString();
}

// Returns without a result; the outcome arrives later through handlePairingCompleted(), which
// passes it on as this model's pairingCompleted signal. An invalid row or an unbound model does
// nothing and sends no signal.
void ComputerModel::pairComputer(int computerIndex, QString pin)
{
    NvComputer* computer = computerAt(computerIndex);
    if (computer != nullptr && m_ComputerManager != nullptr) {
        m_ComputerManager->pairHost(computer, pin);
    }
}

void ComputerModel::cancelPairing()
{
    if (m_ComputerManager != nullptr) {
        m_ComputerManager->cancelPairing();
    }
}

void ComputerModel::wakeComputer(int computerIndex)
{
    NvComputer* computer = computerAt(computerIndex);
    if (computer != nullptr) {
        // The pool deletes the task after run(), as QRunnable's auto-delete is on by default, so
        // no pointer is kept. The record is copied here, in the calling thread, before the task is
        // queued.
        QThreadPool::globalInstance()->start(new DeferredWakeHostTask(computer));
    }
}

void ComputerModel::renameComputer(int computerIndex, QString name)
{
    NvComputer* computer = computerAt(computerIndex);
    if (computer != nullptr && m_ComputerManager != nullptr) {
        m_ComputerManager->renameHost(computer, name);
    }
}

int ComputerModel::maxNameLength()
{
    return CorvantisApiHelpers::kMaxKeptTextChars;
}

void ComputerModel::deleteComputer(int computerIndex)
{
    NvComputer* computer = computerAt(computerIndex);
    if (computer == nullptr || m_ComputerManager == nullptr) {
        return;
    }
    // Views must hear of the removal before the list changes. Both bounds are inclusive, so the
    // same index twice means one row. The record pointer was fetched earlier because afterwards
    // this index names the next host.
    beginRemoveRows(QModelIndex(), computerIndex, computerIndex);
    // Out of the list first: the manager's removal notice then finds nothing left to drop.
    m_Computers.removeAt(computerIndex);
    m_ComputerManager->deleteHost(computer);
    endRemoveRows();
}

// The row is ignored: the test asks about this client's network, not about one host.
void ComputerModel::testConnectionForComputer(int)
{
    auto* task = new DeferredTestConnectionTask();
    // The signal is emitted on a pool thread, so the queued connection carries copied arguments
    // over to the model's thread. Connect before start(), since the pool may run and delete the
    // task at once.
    connect(task, &DeferredTestConnectionTask::connectionTestCompleted, this,
            &ComputerModel::connectionTestCompleted, Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(task);
}

Session* ComputerModel::createSessionForCurrentGame(int computerIndex)
{
    NvComputer* computer = computerAt(computerIndex);
    if (computer == nullptr) {
        return nullptr;
    }
    NvApp running;
    bool found = false;
    {
        // The matching app is copied inside this block, so the lock is already released when the
        // Session is built from the live record.
        QReadLocker locker(&computer->lock);
        for (const NvApp& app : std::as_const(computer->appList)) {
            if (app.id == computer->currentGameId) {
                running = app;
                found = true;
                break;
            }
        }
    }
    return found ? new Session(computer, running, nullptr) : nullptr;
}

// An unknown UUID flows through as -1 from indexOfUuid() and null from computerAt(), and ends as
// an empty map.
QVariantMap ComputerModel::displayMatchTarget(const QString& uuid) const
{
    NvComputer* computer = computerAt(indexOfUuid(uuid));
    return computer != nullptr ? displayMatchTargetFor(computer, QString(), false) : QVariantMap();
}

QString ComputerModel::poGroup(const QString& uuid)
{
    return HostData::powerOnGroup(uuid);
}

// Joins group, slash and key into one settings path: UUID "abc" with key "vid" reads
// "poweron/abc/vid". The fallback is returned when nothing is stored there.
QVariant ComputerModel::powerOnValue(const QString& uuid, const char* key, const QVariant& fallback)
{
    return QSettings().value(poGroup(uuid) + QLatin1Char('/') + QLatin1String(key), fallback);
}

QString ComputerModel::getPowerOnVid(int computerIndex) const
{
    return computerAt(computerIndex) != nullptr ? powerOnValue(getUuid(computerIndex), "vid", QString()).toString() : QString();
}

// A listed host with no stored value counts as bare metal, whereas an invalid row gives false.
// hardShutdownTarget() depends on this default.
bool ComputerModel::getPowerOnBaremetal(int computerIndex) const
{
    return computerAt(computerIndex) != nullptr && powerOnValue(getUuid(computerIndex), "baremetal", true).toBool();
}

QString ComputerModel::getPowerOnMode(int computerIndex) const
{
    return computerAt(computerIndex) != nullptr
               ? powerOnValue(getUuid(computerIndex), "mode", QStringLiteral("gaming")).toString()
               : QString();
}

QString ComputerModel::getPowerOnApiBase(int computerIndex) const
{
    return computerAt(computerIndex) != nullptr
               ? powerOnValue(getUuid(computerIndex), "api_base_url", ServiceEndpoint::defaultBaseUrl().toString()).toString()
               : QString();
}

// Picks the first address that is set and then checks the port of that one alone. With a manual
// address on port 48000 and a local one on 47989, the manual one is chosen, its port fails the
// check and the map is empty; the local address is not tried.
QVariantMap ComputerModel::hardShutdownTarget(const QString& uuid) const
{
    const int row = indexOfUuid(uuid);
    if (row < 0 || !getPowerOnBaremetal(row)) {
        return QVariantMap();
    }
    NvComputer* computer = m_Computers[row];
    NvAddress chosen;
    QString name;
    {
        // The lock ends with this block because getPowerOnVid() and getPowerOnApiBase() below lock
        // the same record again through getUuid().
        QReadLocker locker(&computer->lock);
        for (const NvAddress* address : { &computer->manualAddress, &computer->remoteAddress,
                                          &computer->activeAddress, &computer->localAddress }) {
            if (!address->isNull()) {
                chosen = *address;
                break;
            }
        }
        name = computer->name;
    }
    if (chosen.isNull() || chosen.port() != kDefaultHttpPort) {
        return QVariantMap();
    }
    return {
        { QStringLiteral("uuid"), uuid },
        { QStringLiteral("name"), name },
        { QStringLiteral("address"), chosen.address() },
        { QStringLiteral("vid"), getPowerOnVid(row) },
        { QStringLiteral("apiBase"), getPowerOnApiBase(row) },
    };
}

QVariantMap ComputerModel::shutdownComputer(int computerIndex)
{
    QVariantMap result {
        { QStringLiteral("success"), false },
        { QStringLiteral("confirmed"), false },
        { QStringLiteral("message"), tr("Unable to initiate system shutdown.") },
    };
    // Changes just the message, so every early return leaves "success" and "confirmed" at false.
    // The map is returned by copy.
    auto fail = [&result](const QString& message) {
        result[QStringLiteral("message")] = message;
        return result;
    };

    NvComputer* live = computerAt(computerIndex);
    if (live == nullptr) {
        return fail(tr("Invalid PC selection."));
    }
    // Works on a copy so that the lock is not held during the network request, and so that the
    // address and port filled in below stay out of the live record.
    NvComputer computer;
    {
        QReadLocker locker(&live->lock);
        computer = *live;
    }

    if (computer.state != NvComputer::CS_ONLINE) {
        return fail(tr("This PC is currently offline."));
    }
    if (!computer.shutdownSupported) {
        return fail(tr("Host shutdown is not supported for this PC."));
    }
    // An online record can lack an active address; the first of the other four that is set stands
    // in for it, here including IPv6.
    if (computer.activeAddress.isNull()) {
        for (const NvAddress* address : { &computer.manualAddress, &computer.remoteAddress,
                                          &computer.localAddress, &computer.ipv6Address }) {
            if (!address->isNull()) {
                computer.activeAddress = *address;
                break;
            }
        }
        if (computer.activeAddress.isNull()) {
            return fail(tr("No reachable address is available for this PC."));
        }
    }
    // Zero means the port is not known yet, so the default 47984 is used.
    if (computer.activeHttpsPort == 0) {
        computer.activeHttpsPort = kDefaultHttpsPort;
    }
    // The certificate is handed to the request layer below, so the call stops here, before
    // credentials are looked up, if the host has none.
    if (computer.serverCert.isNull()) {
        return fail(tr("Missing host certificate. Pair with this PC first, then try again."));
    }

    const std::optional<SecureStore::Credentials> credentials = SecureStore::hostShutdownCredentials(computer.uuid);
    if (!credentials) {
        return fail(tr("Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials "
                       "to store credentials and try again."));
    }

    NvHTTP http(computer.activeAddress, computer.activeHttpsPort, computer.serverCert);
    QString message;
    bool confirmed = false;
    const bool success = http.postSystemShutdown(credentials->username, credentials->password, &message, &confirmed);
    // Three outcomes leave this point: failure, success confirmed by the host, and success without
    // an answer. Only the last has its message replaced.
    if (success && !confirmed) {
        // The request layer counts a silent host as shut down; nothing here closes on it.
        message = tr("The shutdown was not confirmed: %1 did not answer. It may already be off, or it may "
                     "not be reachable from this network.").arg(computer.name);
    }
    result[QStringLiteral("success")] = success;
    result[QStringLiteral("confirmed")] = confirmed;
    result[QStringLiteral("message")] = message;
    return result;
}

// Goes through the rows once per rule, so a stronger rule beats an earlier row. With no last host
// and the rows offline, online and paired but unsupported, online and paired and supported, the
// result is 2; without the third row it is 1. The last host wins even when offline, and its UUID
// is compared without regard to case, unlike in indexOfUuid().
int ComputerModel::chooseFeatured(const QList<FeaturedCandidate>& rows, const QString& lastConnectedUuid)
{
    if (!lastConnectedUuid.isEmpty()) {
        for (int i = 0; i < rows.count(); i++) {
            if (rows[i].uuid.compare(lastConnectedUuid, Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
    }
    for (int i = 0; i < rows.count(); i++) {
        if (rows[i].online && rows[i].paired && rows[i].supported) {
            return i;
        }
    }
    for (int i = 0; i < rows.count(); i++) {
        if (rows[i].online && rows[i].paired) {
            return i;
        }
    }
    return rows.isEmpty() ? -1 : 0;
}

int ComputerModel::featuredIndex(const QString& lastConnectedUuid) const
{
    QList<FeaturedCandidate> rows;
    for (NvComputer* computer : m_Computers) {
        QReadLocker locker(&computer->lock);
        // Filled by position, so the order must follow FeaturedCandidate's fields; swapped flags
        // would still compile. One entry is added per host, which lets the index chosen from these
        // rows serve as the model's row.
        rows.append({ computer->uuid, computer->state == NvComputer::CS_ONLINE,
                      computer->pairState == NvComputer::PS_PAIRED, computer->isSupportedServerVersion });
    }
    return chooseFeatured(rows, lastConnectedUuid);
}

// Also how new hosts appear: the list of pointers is compared with the manager's, and any
// difference in members or order resets the model. If the lists are equal, only the changed host's
// row is refreshed.
void ComputerModel::handleComputerStateChanged(NvComputer* computer)
{
    if (m_ComputerManager == nullptr) {
        return;
    }
    const QList<NvComputer*> fresh = m_ComputerManager->getComputers();
    if (fresh != m_Computers) {
        beginResetModel();
        m_Computers = fresh;
        endResetModel();
        return;
    }
    const int row = int(m_Computers.indexOf(computer));
    if (row >= 0) {
        const QModelIndex changed = index(row, 0);
        // An empty role list tells views that all roles may have changed.
        emit dataChanged(changed, changed, {});
    }
}

// The pointer is compared and not dereferenced. A host already taken out by deleteComputer() or by
// a reset is not found, and no second removal is signalled.
void ComputerModel::handleComputerRemoved(NvComputer* computer)
{
    const int row = int(m_Computers.indexOf(computer));
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_Computers.removeAt(row);
        endRemoveRows();
    }
}

void ComputerModel::handlePairingCompleted(NvComputer* computer, QString error)
{
    QString uuid;
    // The record may be null, in which case the UUID stays empty. The lock is released before the
    // signal goes out, so a receiver can call back into methods that lock the record.
    if (computer != nullptr) {
        QReadLocker locker(&computer->lock);
        uuid = computer->uuid;
    }
    emit pairingCompleted(error.isEmpty() ? QVariant() : QVariant(error), uuid);
}
