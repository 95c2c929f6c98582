/*
 * Keeps the list of known hosts through loading, saving, discovery, polling, pairing, changes of
 * id and removal. Polling threads and tasks hold shared records and report back by signal or call,
 * and handlers here look a pointer up in the list before they use its record. m_Lock guards the
 * host and polling maps and each record has a lock of its own; where several are held, the order
 * is m_DelayedFlushMutex, m_Lock, record. A change is saved by setting a flag that wakes a single
 * flush thread, and the destructor first ends the add tasks, then that thread, then polling.
 */
#include "computermanager.h"

#include "boxartmanager.h"
#include "deferredhostdeletiontask.h"
#include "hostdata.h"
#include "mdns/mdnsbrowser.h"
#include "mdns/mdnsserver.h"
#include "mdnspendingcomputer.h"
#include "nvhttp.h"
#include "pcmonitorthread.h"
#include "pendingaddtask.h"
#include "pendingpairingtask.h"
#include "pendingquittask.h"
#include "credentials/securestore.h"
#include "service/corvantisapihelpers.h"
#include "settings/streamingpreferences.h"

#include <QCoreApplication>
#include <QDebug>
#include <QReadLocker>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QWriteLocker>

#include <openssl/rand.h>

#include <algorithm>
#include <random>

const char* const ComputerManager::kMdnsServiceType = "_nvstream._tcp.local.";
const char* const ComputerManager::kFirstPairingNoticeKey = "onboarding/halvenorSessionLimitNoticeShown";

DelayedFlushThread::DelayedFlushThread(ComputerManager* computerManager)
    : m_ComputerManager(computerManager)
{
}

// Sleeps until saveHosts() sets the flag, notes what is about to be written and then writes it.
// The mutex is released before the write, so a thread calling saveHost() or saveHosts() does not
// wait for the disk.
void DelayedFlushThread::run()
{
    for (;;) {
        {
            QMutexLocker locker(&m_ComputerManager->m_DelayedFlushMutex);
            // A condition can wake without a reason, so both conditions are tested again after
            // each wake-up.
            while (!isInterruptionRequested() && !m_ComputerManager->m_NeedsDelayedFlush) {
                m_ComputerManager->m_DelayedFlushCondition.wait(&m_ComputerManager->m_DelayedFlushMutex);
            }
            // An interruption ends the thread only when nothing is left to write: a change saved
            // just before shutdown still gets its round.
            if (!m_ComputerManager->m_NeedsDelayedFlush) {
                return;
            }
            // Reset before the write starts; a saveHosts() that comes in during the write sets it
            // again and causes another round instead of being lost.
            m_ComputerManager->m_NeedsDelayedFlush = false;

            // These copies are what saveHost() compares against. Starting from an empty map also
            // drops hosts that have been removed from the list.
            m_ComputerManager->m_LastSerializedHosts.clear();
            QReadLocker lock(&m_ComputerManager->m_Lock);
            for (const auto& computer : std::as_const(m_ComputerManager->m_KnownHosts)) {
                QReadLocker hostLock(&computer->lock);
                m_ComputerManager->m_LastSerializedHosts.insert(computer->uuid, *computer);
            }
        }

        // An exception leaving run() would end the process. Caught here, it costs one write and
        // the thread stays ready for the next.
        try {
            m_ComputerManager->flushHostList();
        }
        catch (const std::exception& e) {
            qWarning() << "Writing the host list failed:" << e.what();
        }
    }
}

// The caller holds m_Lock, since the map is walked here. The old array is removed first: after a
// shrink from five hosts to three, the keys of the last two would otherwise stay in the settings.
static void writeHostArray(QSettings& settings, const char* array,
                           const QMap<QString, std::shared_ptr<NvComputer>>& hosts)
{
    settings.remove(array);
    settings.beginWriteArray(array);
    int index = 0;
    for (const auto& computer : hosts) {
        settings.setArrayIndex(index++);
        computer->serialize(settings, true);
    }
    settings.endArray();
}

// Writes the list twice, with a sync after each step, so that one complete copy is on disk at any
// moment. The constructor prefers a non-empty "hostsbackup", so a run cut short while "hosts" is
// rewritten is recovered from the copy at the next start.
void ComputerManager::flushHostList()
{
    QSettings settings;

    // The copy goes to disk first, so that a write cut short leaves a complete list behind.
    // It keeps the apps too: their hidden and direct-launch flags exist only here.
    {
        QReadLocker lock(&m_Lock);
        writeHostArray(settings, "hostsbackup", m_KnownHosts);
    }
    settings.sync();
    // Without a stored copy the "hosts" array is left untouched, as the old list may be the last
    // good one.
    if (settings.status() != QSettings::NoError) {
        qWarning() << "Unable to write the host list backup:" << settings.status();
        return;
    }

    // The lock was released in between, so this list may already differ from the copy. The ids are
    // taken under the same lock as the write and match exactly what went into "hosts".
    QStringList written;
    {
        QReadLocker lock(&m_Lock);
        writeHostArray(settings, "hosts", m_KnownHosts);
        written = m_KnownHosts.keys();
    }
    settings.sync();
    // Returning here leaves "hostsbackup" in place for the next start to load.
    if (settings.status() != QSettings::NoError) {
        qWarning() << "Unable to write the host list:" << settings.status();
        return;
    }

    // Reached only after "hosts" was synced without error. With the copy gone, the next start
    // reads "hosts" again.
    settings.remove("hostsbackup");
    HostData::settleMoves(settings, written);
    settings.sync();
    // Counts completed rounds only; the early returns above leave it unchanged.
    m_HostListWrites.fetch_add(1);
}

// The virtual machines whose display choices are kept under a host's id: those of the saved
// application list, read from the settings, so that a restart loses none.
static QStringList storedVmUuids(const NvComputer& record)
{
    // Each virtual machine is listed once even when several of the host's apps name it.
    QStringList vmUuids;
    QReadLocker hostLock(&record.lock);
    for (const NvApp& app : record.appList) {
        if (app.appType == QLatin1String("vm") && !app.vmUuid.isEmpty() && !vmUuids.contains(app.vmUuid)) {
            vmUuids.append(app.vmUuid);
        }
    }
    return vmUuids;
}

// Loads the saved hosts, lets HostData settle interrupted moves against that list, and starts the
// flush thread only then, so no write can begin from a half-read list.
ComputerManager::ComputerManager(StreamingPreferences* prefs)
    : m_Prefs(prefs),
      m_ShutdownCancellation(std::make_shared<RequestCancellation>())
{
    qRegisterMetaType<NvComputer*>();

    QSettings settings;
    int hosts = settings.beginReadArray("hostsbackup");
    // Settings arrays nest, so this one has to be closed before "hosts" is opened; otherwise
    // "hosts" would be looked for inside "hostsbackup".
    if (hosts == 0) {
        settings.endArray();
        hosts = settings.beginReadArray("hosts");
    }
    else {
        qInfo() << "Loading the host list from its backup";
    }
    for (int i = 0; i < hosts; i++) {
        settings.setArrayIndex(i);
        auto computer = std::make_shared<NvComputer>(settings);
        // The uuid is the key of the map and of what is stored about a host, so an entry without
        // one cannot be kept.
        if (computer->uuid.isEmpty()) {
            continue;
        }
        // Noted as already written, so that a first state change which alters nothing saved causes
        // no write.
        m_LastSerializedHosts.insert(computer->uuid, *computer);
        m_KnownHosts.insert(computer->uuid, std::move(computer));
    }
    settings.endArray();
    // A move of a host's data that the last run did not end is ended by the list just read.
    QMap<QString, QStringList> listed;
    for (const auto& computer : std::as_const(m_KnownHosts)) {
        listed.insert(computer->uuid, storedVmUuids(*computer));
    }
    HostData::recoverMoves(listed, m_Prefs);

    m_CompatFetcher.start();

    m_DelayedFlushThread = new DelayedFlushThread(this);
    m_DelayedFlushThread->setObjectName("CM Delayed Flush Thread");
    m_DelayedFlushThread->start(QThread::InheritPriority);

    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                this, &ComputerManager::handleAboutToQuit);
    }
}

// The order matters: pairing and add tasks are stopped while the maps still exist, the flush
// thread is ended while it can still take m_Lock, and the polling entries and records go last.
ComputerManager::~ComputerManager()
{
    cancelPairing();

    // Add tasks use the maps and locks directly. Told to quit, they end every wait they are in
    // within a few tens of milliseconds and start nothing new.
    m_ShutdownCancellation->cancel();
    {
        std::unique_lock<std::mutex> lock(m_AddTaskMutex);
        m_AddTasksDone.wait(lock, [this] { return m_RunningAddTasks == 0; });
    }

    // Before m_Lock is taken for writing: a pending write takes it for reading.
    {
        // The mutex is held while the interruption is requested. Otherwise the thread could test
        // its condition just before the request and fall asleep just after the wake-up, and the
        // wait() below would not return.
        QMutexLocker locker(&m_DelayedFlushMutex);
        m_DelayedFlushThread->requestInterruption();
        m_DelayedFlushCondition.wakeAll();
    }
    m_DelayedFlushThread->wait();
    delete m_DelayedFlushThread;
    m_DelayedFlushThread = nullptr;

    QWriteLocker lock(&m_Lock);
    // Deletes the pending resolvers directly, since deleteLater() relies on an event loop that may
    // have ended by now.
    stopMdnsDiscovery(true);
    // All entries are told to stop before the first is deleted, so their threads wind down side by
    // side and not one after another.
    for (ComputerPollingEntry* entry : std::as_const(m_PollEntries)) {
        entry->interrupt();
    }
    for (ComputerPollingEntry* entry : std::as_const(m_PollEntries)) {
        delete entry;
    }
    m_PollEntries.clear();
    m_KnownHosts.clear();
}

// The caller holds m_Lock. The pointer is compared and not followed, so one left over from a
// queued signal is fine to pass even after its host was deleted. The shared pointer returned keeps
// the record alive once the lock is released.
std::shared_ptr<NvComputer> ComputerManager::sharedRecordLocked(NvComputer* computer) const
{
    if (!computer) {
        return nullptr;
    }
    for (const auto& known : m_KnownHosts) {
        if (known.get() == computer) {
            return known;
        }
    }
    return nullptr;
}

// Takes m_Lock itself, so code that already holds it for writing has to call sharedRecordLocked()
// or it would block on its own lock.
std::shared_ptr<NvComputer> ComputerManager::sharedRecord(NvComputer* computer)
{
    QReadLocker lock(&m_Lock);
    return sharedRecordLocked(computer);
}

int ComputerManager::hostListWriteCount() const
{
    return m_HostListWrites.load();
}

int ComputerManager::runningPollingThreadCount()
{
    QReadLocker lock(&m_Lock);
    int count = 0;
    for (const ComputerPollingEntry* entry : std::as_const(m_PollEntries)) {
        count += entry->runningThreadCount();
    }
    return count;
}

// Asks for a write only when something that is saved has changed, which lets it be called on each
// state change that polling reports.
void ComputerManager::saveHost(NvComputer* computer)
{
    {
        // The scope ends before saveHosts(), which locks the same mutex again; holding it across
        // the call would deadlock.
        QMutexLocker locker(&m_DelayedFlushMutex);
        QReadLocker hostLock(&computer->lock);
        auto it = m_LastSerializedHosts.constFind(computer->uuid);
        // A host that is not in the last written set is compared with a blank record.
        const NvComputer& last = it != m_LastSerializedHosts.constEnd() ? *it : NvComputer();
        if (computer->isEqualSerialized(last)) {
            return;
        }
    }
    saveHosts();
}

// Returns at once. Several calls before the flush thread wakes up set the same flag and are
// covered by one write.
void ComputerManager::saveHosts()
{
    QMutexLocker locker(&m_DelayedFlushMutex);
    m_NeedsDelayedFlush = true;
    m_DelayedFlushCondition.wakeOne();
}

void ComputerManager::addTaskStarted()
{
    std::lock_guard<std::mutex> lock(m_AddTaskMutex);
    m_RunningAddTasks++;
}

// Notified while the mutex is held, so the waiting destructor cannot go on to destroy the
// condition before this call is done with it.
void ComputerManager::addTaskFinished()
{
    std::lock_guard<std::mutex> lock(m_AddTaskMutex);
    m_RunningAddTasks--;
    m_AddTasksDone.notify_all();
}

// Gives the signal to stop without waiting, which keeps quitting quick; the waits are in the
// destructor.
void ComputerManager::handleAboutToQuit()
{
    m_ShutdownCancellation->cancel();
    cancelPairing();

    QReadLocker lock(&m_Lock);
    for (ComputerPollingEntry* entry : std::as_const(m_PollEntries)) {
        entry->interrupt();
    }
}

// Common end of the paths that change a record: it drops an outdated identity note, announces the
// state, completes a pending quit and saves if needed. A record that is no longer listed is
// ignored.
void ComputerManager::handleComputerStateChanged(NvComputer* computer)
{
    // Queued from a polling thread or task; the host may have been deleted since.
    std::shared_ptr<NvComputer> record = sharedRecord(computer);
    if (!record) {
        return;
    }

    {
        QReadLocker hostLock(&record->lock);
        // Answering under its own id again: nothing is left to say about another one.
        if (record->state == NvComputer::CS_ONLINE) {
            m_IdentityNotes.remove(computer);
        }
    }
    emit computerStateChanged(computer);

    bool quitCompleted = false;
    {
        // quitRunningApp() set pendingQuit, and a host that reports no running game has carried
        // the quit out. The flag is cleared under the write lock, so the completion is announced
        // once.
        QWriteLocker hostLock(&record->lock);
        if (record->pendingQuit && record->currentGameId == 0) {
            record->pendingQuit = false;
            quitCompleted = true;
        }
    }
    if (quitCompleted) {
        // An empty value stands for success; a failed quit carries its error text here.
        emit quitAppCompleted(QVariant());
    }

    saveHost(computer);
}

QList<NvComputer*> ComputerManager::getComputers()
{
    // Names are copied under their locks first, so the sort takes no lock while comparing. Upper
    // and lower case count as equal, and the stable sort leaves hosts of the same name in the
    // order of their ids.
    QList<std::pair<QString, NvComputer*>> named;
    {
        QReadLocker lock(&m_Lock);
        for (const auto& computer : std::as_const(m_KnownHosts)) {
            QReadLocker hostLock(&computer->lock);
            named.append({ computer->name.toLower(), computer.get() });
        }
    }
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    QList<NvComputer*> computers;
    for (const auto& entry : std::as_const(named)) {
        computers.append(entry.second);
    }
    return computers;
}

void ComputerManager::renameHost(NvComputer* computer, QString name)
{
    if (!sharedRecord(computer)) {
        return;
    }
    // Bounded as a host's own name is: every transfer record copies it, and a saved one is
    // read back only that long.
    name = CorvantisApiHelpers::keptText(name).trimmed();
    // A name of nothing but blanks is ignored and the old one stays.
    if (name.isEmpty()) {
        return;
    }
    {
        QWriteLocker hostLock(&computer->lock);
        computer->name = name;
        computer->hasCustomName = true;
    }
    handleComputerStateChanged(computer);
}

void ComputerManager::clientSideAttributeUpdated(NvComputer* computer)
{
    handleComputerStateChanged(computer);
}

// Without a name of the user's own, an empty one is passed on.
QString ComputerManager::addNewHostManually(QString address)
{
    return addNewHostManually(address, QString());
}

QString ComputerManager::addNewHostManually(QString address, QString customName)
{
    // The made-up scheme makes QUrl split the text into host and port: "mypc:48000" gives "mypc"
    // and 48000, plain "mypc" gets the default port. fromUserInput() may also read odd text as
    // something else, and the scheme test drops such results.
    QUrl url = QUrl::fromUserInput("tessavane://" + address);
    if (url.isValid() && !url.host().isEmpty() && url.scheme() == QLatin1String("tessavane")) {
        quint16 port = static_cast<quint16>(url.port(NvAddress::kDefaultHttpPort));
        const NvAddress target(url.host(), port);
        addNewHost(target, false, NvAddress(), CorvantisApiHelpers::keptText(customName).trimmed());
        // Tells what is being tried, in its normal form; the task has only been queued at this
        // point.
        return addressText(target);
    }
    emit computerAddCompleted(false, false, address.trimmed());
    return address.trimmed();
}

// The port is shown only when it differs from the default, so a plain address stays as short as it
// was typed.
QString ComputerManager::addressText(const NvAddress& address)
{
    return address.port() == NvAddress::kDefaultHttpPort ? address.address() : address.toString();
}

void ComputerManager::addNewHost(NvAddress address, bool mdns, NvAddress mdnsIpv6Address,
                                 QString customName)
{
    // The task gets a bare pointer to the manager. That holds because the destructor waits until
    // no add task is running.
    auto* task = new PendingAddTask(this, address, mdnsIpv6Address, mdns, customName);
    QThreadPool::globalInstance()->start(task);
}

QString ComputerManager::generatePinString()
{
    // The PIN guards the pairing, so it comes from the cryptographic generator. Values at the
    // top of the 32-bit range are drawn again so that every PIN is equally likely.
    constexpr quint32 k_Limit = (0xFFFFFFFFu / 10000u) * 10000u;
    // 4294967295 / 10000 is 429496, so the limit is 4294960000. The 7296 values from there up are
    // redrawn; kept, they would make the remainders 0 to 7295 slightly more likely than the
    // others.
    quint32 value;
    do {
        unsigned char bytes[4];
        // One is the success value of RAND_bytes(); with any other result the number comes from
        // the system's random device.
        if (RAND_bytes(bytes, sizeof(bytes)) == 1) {
            value = quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
        }
        else {
            std::random_device device("/dev/urandom");
            value = device();
        }
    } while (value >= k_Limit);
    // Padded to four digits, so a remainder of 42 becomes "0042".
    return QString::asprintf("%04u", value % 10000u);
}

// One pairing is current at a time, so an earlier one is cancelled first, even if the new host
// turns out not to be listed. The task holds the shared record, which keeps it alive if the host
// is deleted meanwhile.
void ComputerManager::pairHost(NvComputer* computer, QString pin)
{
    cancelPairing();

    std::shared_ptr<NvComputer> record = sharedRecord(computer);
    if (!record) {
        return;
    }

    // A new object for each pairing. Besides carrying the cancellation, its address tells the
    // result of this pairing from a late one of a pairing before.
    m_PairingCancellation = std::make_shared<RequestCancellation>();
    {
        QReadLocker hostLock(&computer->lock);
        m_PairingUuid = computer->uuid;
    }

    auto* task = new PendingPairingTask(this, record, pin, m_PairingCancellation);
    QThreadPool::globalInstance()->start(task);
}

// Letting go of the object is part of the cancellation: a result or a credentials request still on
// its way no longer matches and is dropped.
void ComputerManager::cancelPairing()
{
    if (m_PairingCancellation) {
        m_PairingCancellation->cancel();
        m_PairingCancellation.reset();
    }
    m_PairingUuid.clear();
}

// Settles which record a finished pairing belongs to. "live" is the listed record, "snapshot"
// carries the certificate obtained and "pairedHost" what the PC said about itself. With the same
// id, or none, the certificate goes to the live record; another id with the same MAC moves the
// record to that id; another id without that match gets a record of its own.
void ComputerManager::handlePairingResult(const std::shared_ptr<RequestCancellation>& cancellation,
                                          const std::shared_ptr<NvComputer>& live,
                                          const std::shared_ptr<NvComputer>& snapshot,
                                          const std::shared_ptr<NvComputer>& pairedHost,
                                          const QString& pin, const QString& error)
{
    // The result of a cancelled or replaced pairing is dropped without a signal.
    if (cancellation != m_PairingCancellation || cancellation->isCancelled()) {
        return;
    }
    m_PairingCancellation.reset();
    m_PairingUuid.clear();

    // Gone from the list meanwhile: deleted, or folded into another record.
    if (!live || !sharedRecord(live.get())) {
        return;
    }

    if (!error.isEmpty()) {
        emit pairingCompleted(live.get(), error);
        return;
    }

    // The values are copied out one record at a time, so no two record locks are held together and
    // no order between them has to be kept.
    QSslCertificate serverCert;
    {
        QReadLocker snapshotLock(&snapshot->lock);
        serverCert = snapshot->serverCert;
    }
    QString reportedUuid;
    NvAddress reachedAt;
    {
        QReadLocker reportedLock(&pairedHost->lock);
        reportedUuid = pairedHost->uuid;
        reachedAt = pairedHost->activeAddress;
    }
    QString liveUuid;
    {
        QReadLocker hostLock(&live->lock);
        liveUuid = live->uuid;
    }

    std::shared_ptr<NvComputer> paired = live;
    if (reportedUuid.isEmpty() || reportedUuid == liveUuid) {
        // A certificate that is pinned already changes nothing, so the two checks below apply only
        // to a new one.
        bool newCertificate;
        {
            QReadLocker hostLock(&live->lock);
            newCertificate = live->serverCert != serverCert;
        }
        // The host's own answer could not be read: nothing tells which PC was paired, and the
        // certificate of another PC pinned under the record, paired before or not, would give it
        // the record's id, and then its data, at the next poll.
        if (reportedUuid.isEmpty() && newCertificate) {
            NvAddress pairedAt;
            {
                QReadLocker snapshotLock(&snapshot->lock);
                pairedAt = snapshot->activeAddress;
            }
            qWarning().noquote() << "The PC paired at" << CorvantisApiHelpers::keptText(pairedAt.toString())
                                 << "did not say which PC it is -" << CorvantisApiHelpers::keptText(liveUuid)
                                 << "pins nothing new";
            emit pairingCompleted(live.get(), QCoreApplication::translate("PendingPairingTask", "Pairing failed. Please try again."));
            return;
        }
        // Its id is public: another PC by its MAC, where the client never reached the record's
        // own, is kept out of the record as the add task keeps it out of the list.
        if (newCertificate && isAnotherPcUnderItsId(*live, *pairedHost, reachedAt)) {
            QString name;
            {
                QReadLocker hostLock(&live->lock);
                name = live->name;
            }
            const QString refusal = tr("The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.")
                                        .arg(addressText(reachedAt), name);
            qWarning().noquote() << "The PC paired at" << CorvantisApiHelpers::keptText(reachedAt.toString())
                                 << "answers as" << CorvantisApiHelpers::keptText(liveUuid)
                                 << "with another MAC - nothing of it is pinned";
            emit pairingCompleted(live.get(), refusal);
            return;
        }
        // Reached with the certificate already pinned, or with a new one from a PC that named this
        // id and was not told apart by its MAC.
        QWriteLocker hostLock(&live->lock);
        live->serverCert = serverCert;
        live->identityChanged = false;
    }
    else if (!mayBeReinstallOf(*snapshot, *pairedHost)) {
        // Nothing shows it is the record's PC: it is paired as itself, and the record, its
        // stored accounts and power-on values stay with the PC they belong to.
        qInfo() << "The PC paired at" << reachedAt.toString() << "is another PC than"
                << liveUuid << "- it gets a record of its own";
        QString refusal;
        // From here on "paired" may be another record than "live", and the steps after the
        // branches work on it.
        paired = keepPairedHostApart(pairedHost, serverCert, reachedAt, &refusal);
        if (!paired) {
            qWarning() << "The PC paired at" << reachedAt.toString() << "answers as" << reportedUuid << "-" << refusal;
            emit pairingCompleted(live.get(), refusal);
            return;
        }
    }
    else {
        // The certificate is pinned only with the id it belongs to: taking it under the old id
        // would leave the record answering under an id no record has.
        QString refusal;
        // It can also fail without a reason in words, for instance when the record has left the
        // list meanwhile; the general message is used then.
        if (!adoptHostIdentity(live, reportedUuid, reachedAt, serverCert, &refusal)) {
            emit pairingCompleted(live.get(), !refusal.isEmpty() ? refusal
                                                                 : QCoreApplication::translate("PendingPairingTask", "Pairing failed. Please try again."));
            return;
        }
        // Known by its new id now; the host's own answer makes it online and paired at once.
        live->update(*pairedHost);
    }

    // Read again, because the id may have changed above and the credentials have to be stored
    // under the one now in use.
    QString uuid;
    {
        QReadLocker hostLock(&paired->lock);
        uuid = paired->uuid;
    }
    // A generated PIN is digits only; a colon means that a user name and a password were given
    // instead.
    if (pin.contains(QLatin1Char(':'))) {
        rememberCredentialsIfNeeded(uuid, pin);
    }
    // State first, result second: whoever hears of the completed pairing has already been told of
    // the record's new state.
    handleComputerStateChanged(paired.get());
    emit pairingCompleted(paired.get(), error);
}

// Returns the record the PC is now kept under, either a new one or one already listed under its
// id. A null result means it was turned down, with the reason in *refusal.
std::shared_ptr<NvComputer> ComputerManager::keepPairedHostApart(const std::shared_ptr<NvComputer>& pairedHost,
                                                                 const QSslCertificate& serverCert,
                                                                 const NvAddress& reachedAt, QString* refusal)
{
    std::shared_ptr<NvComputer> fresh;
    {
        QReadLocker reportedLock(&pairedHost->lock);
        // A copy of its own, so the list shares no object with the finished task.
        fresh = std::make_shared<NvComputer>(*pairedHost);
    }
    std::shared_ptr<NvComputer> record;
    {
        // Lookup and insertion happen under one write lock, so no add task can list the same id in
        // between.
        QWriteLocker lock(&m_Lock);
        record = m_KnownHosts.value(fresh->uuid);
        if (!record) {
            // The record is not in the list yet, so no other thread can see it and its own lock is
            // not needed.
            fresh->serverCert = serverCert;
            // Where the user reached it.
            fresh->manualAddress = fresh->activeAddress;
            // Inserted before polling starts, as startPollingComputer() looks the record up in the
            // map and ignores one it does not find.
            m_KnownHosts.insert(fresh->uuid, fresh);
            startPollingComputer(fresh.get());
            return fresh;
        }
        // Listed already: only as itself, never another PC's record by naming its id.
        if (!mayBeListedTwice(serverCert, *record, reachedAt)) {
            *refusal = listedIdRefusal(addressText(reachedAt), *record);
            return nullptr;
        }
        // Still inside the hold on m_Lock, which keeps the order of the two locks.
        QWriteLocker hostLock(&record->lock);
        record->serverCert = serverCert;
        record->identityChanged = false;
    }
    record->update(*fresh);
    return record;
}

// Gathers the addresses by which this client got to the host. Null ones are left out, so a null
// address is not found in the result, and duplicates appear once.
QList<NvAddress> ComputerManager::reachedAddresses(const NvComputer& record)
{
    QReadLocker hostLock(&record.lock);
    QList<NvAddress> reached;
    for (const NvAddress& address : { record.manualAddress, record.discoveredAddress, record.ipv6Address }) {
        if (!address.isNull() && !reached.contains(address)) {
            reached.append(address);
        }
    }
    return reached;
}

// Whether a MAC names a network card: six bytes, and not the zero bytes some hosts report when
// they have none (a reply's all-zero text reads as no MAC already; a record saved by an earlier
// version, or a settings file edited by hand, may hold other bytes).
static bool isKnownMac(const QByteArray& mac)
{
    return mac.size() == 6 && std::any_of(mac.cbegin(), mac.cend(), [](char byte) { return byte != 0; });
}

// A changed id is taken for the same PC only when both MACs are known and equal. With either one
// missing the answer is no, and the record stays with its old id.
bool ComputerManager::mayBeReinstallOf(const NvComputer& record, const NvComputer& answering)
{
    QByteArray mac;
    {
        // Copied first, so the lock of one record is released before that of the other is taken.
        QReadLocker hostLock(&record.lock);
        mac = record.macAddress;
    }
    QReadLocker answeringLock(&answering.lock);
    return isKnownMac(mac) && mac == answering.macAddress;
}

// True only on clear evidence: an address this client has not reached the record at, and two known
// MACs that differ. A missing MAC leaves the answer at false.
bool ComputerManager::isAnotherPcUnderItsId(const NvComputer& record, const NvComputer& answering, const NvAddress& at)
{
    if (reachedAddresses(record).contains(at)) {
        return false;
    }
    QByteArray mac;
    {
        QReadLocker hostLock(&record.lock);
        mac = record.macAddress;
    }
    QReadLocker answeringLock(&answering.lock);
    return isKnownMac(mac) && isKnownMac(answering.macAddress) && mac != answering.macAddress;
}

// An address typed or discovered, not one a host reported: anything else is another PC, whose
// record and data a host must not take by naming its id.
bool ComputerManager::mayBeListedTwice(const QSslCertificate& proven, const NvComputer& listed, const NvAddress& reachedAt)
{
    QSslCertificate pinned;
    {
        QReadLocker hostLock(&listed.lock);
        pinned = listed.serverCert;
    }
    // A pinned certificate decides alone, and a matching address does not help against a different
    // one. The address counts only for a record that has nothing pinned.
    if (!pinned.isNull()) {
        return pinned == proven;
    }
    return !reachedAt.isNull() && ComputerManager::reachedAddresses(listed).contains(reachedAt);
}

// Takes the record's lock itself, so the caller must not hold that lock for writing.
QString ComputerManager::listedIdRefusal(const QString& address, const NvComputer& listed)
{
    QString listedName;
    {
        QReadLocker hostLock(&listed.lock);
        listedName = listed.name;
    }
    return tr("The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.")
        .arg(address, listedName);
}

// Says why the record may not take the new id, or returns empty text when nothing stands against
// it. The caller holds m_Lock. adoptHostIdentity() asks twice, before the data is moved and again
// if the list changed during the move.
QString ComputerManager::identityRefusalLocked(const NvComputer& record, const QString& newUuid,
                                               const NvAddress& reachedAt, QSslCertificate proven) const
{
    QString oldUuid;
    QString name;
    {
        QReadLocker hostLock(&record.lock);
        oldUuid = record.uuid;
        name = record.name;
        // Without a certificate from a fresh pairing, the one already pinned to the record serves
        // as proof.
        if (proven.isNull()) {
            proven = record.serverCert;
        }
    }
    // Both ids name stored data, so one that is unfit as a name rules the move out.
    if (!SecureStore::isSafeHostUuid(oldUuid) || !SecureStore::isSafeHostUuid(newUuid)) {
        return tr("%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.")
            .arg(name);
    }
    const std::shared_ptr<NvComputer> listed = m_KnownHosts.value(newUuid);
    // Another record under the new id is acceptable only if it is this same PC listed twice.
    if (listed && listed.get() != &record && !mayBeListedTwice(proven, *listed, reachedAt)) {
        QString listedName;
        {
            QReadLocker hostLock(&listed->lock);
            listedName = listed->name;
        }
        return tr("%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.")
            .arg(name, listedName);
    }
    return QString();
}

// Moves a record and what is stored for it to a new id in three steps: check under the read lock,
// move the data with m_Lock released, then check again and change the maps under the write lock.
// False means the record keeps its old id; *refusal is filled when there is a reason to show and
// stays empty when the record is gone or the id is not new.
bool ComputerManager::adoptHostIdentity(const std::shared_ptr<NvComputer>& record, const QString& newUuid,
                                        const NvAddress& reachedAt, const QSslCertificate& proven, QString* refusal)
{
    QString oldUuid;
    std::shared_ptr<NvComputer> listed;
    {
        QReadLocker lock(&m_Lock);
        if (!sharedRecordLocked(record.get())) {
            return false;
        }
        {
            QReadLocker hostLock(&record->lock);
            oldUuid = record->uuid;
        }
        if (newUuid.isEmpty() || newUuid == oldUuid) {
            return false;
        }
        *refusal = identityRefusalLocked(*record, newUuid, reachedAt, proven);
        if (!refusal->isEmpty()) {
            qWarning() << "Host" << oldUuid << "answers as" << newUuid << "-" << *refusal;
            return false;
        }
        // Remembered so that the second check can tell whether the entry under the new id has
        // changed.
        listed = m_KnownHosts.value(newUuid);
    }

    // The data first, then the list: the flush thread writes the list whenever it runs, so
    // should the process end in between, the next start finds the list under the old id and
    // brings the data back to it (HostData::recoverMoves).
    HostData::move(oldUuid, newUuid, storedVmUuids(*record), m_Prefs);
    // Called in the gap where the data is already under the new id and the list still under the
    // old one.
    if (m_DataMovedHook) {
        m_DataMovedHook();
    }

    std::shared_ptr<NvComputer> duplicate;
    ComputerPollingEntry* duplicateEntry = nullptr;
    {
        QWriteLocker lock(&m_Lock);
        QString uuid;
        // A record deleted during the move leaves uuid empty. That differs from oldUuid, so it
        // ends in the branch that undoes the move.
        if (sharedRecordLocked(record.get())) {
            QReadLocker hostLock(&record->lock);
            uuid = record->uuid;
        }
        // Add tasks may have listed a record under the new id while the data moved.
        if (uuid == oldUuid && m_KnownHosts.value(newUuid) != listed) {
            *refusal = identityRefusalLocked(*record, newUuid, reachedAt, proven);
        }
        if (uuid != oldUuid || !refusal->isEmpty()) {
            // The undo works on stored data like the move itself and, like it, runs without
            // m_Lock.
            lock.unlock();
            qWarning() << "Host" << oldUuid << "changed while its data moved to" << newUuid
                       << "- its record and its data keep the old id:" << *refusal;
            // Nothing of it may stay under an id another record may have.
            HostData::undoMove(oldUuid, newUuid, m_Prefs);
            return false;
        }
        // Taken out before the insert below, which would otherwise replace the other record and
        // lose track of it and its polling entry.
        duplicate = m_KnownHosts.take(newUuid);
        duplicateEntry = m_PollEntries.take(newUuid);
        m_KnownHosts.remove(oldUuid);
        // The running polling entry is kept and filed under the new id, so polling goes on without
        // a restart.
        if (ComputerPollingEntry* entry = m_PollEntries.take(oldUuid)) {
            m_PollEntries.insert(newUuid, entry);
        }
        {
            // The id changes inside the same hold on m_Lock as the maps, so a reader of the list
            // does not see a key that differs from its record's uuid.
            QWriteLocker hostLock(&record->lock);
            record->uuid = newUuid;
            if (!proven.isNull()) {
                record->serverCert = proven;
            }
            record->identityChanged = false;
        }
        m_KnownHosts.insert(newUuid, record);
    }
    qInfo() << "Host" << oldUuid << "now answers as" << newUuid;
    m_IdentityNotes.remove(record.get());

    {
        // A choice about saving credentials made under the old id follows the record, ready for
        // rememberCredentialsIfNeeded().
        QWriteLocker locker(&m_CredentialPrefLock);
        if (m_CredentialPersistenceOverrides.contains(oldUuid)) {
            m_CredentialPersistenceOverrides.insert(newUuid, m_CredentialPersistenceOverrides.take(oldUuid));
        }
    }
    // A pairing of this record goes on under its new id. One that was running for the duplicate is
    // cancelled, because that record leaves the list.
    if (m_PairingUuid == oldUuid) {
        m_PairingUuid = newUuid;
    }
    else if (duplicate && m_PairingUuid == newUuid) {
        cancelPairing();
    }

    // The art cached under the old id would never be used again.
    auto stale = std::make_shared<NvComputer>();
    // deleteBoxArt() needs only the uuid, so a blank record stands in for the old id. It runs on
    // the pool to keep file work off this thread.
    stale->uuid = oldUuid;
    QThreadPool::globalInstance()->start([stale] { BoxArtManager::deleteBoxArt(stale.get()); });

    if (duplicate) {
        // Listed twice (added again meanwhile): one record stays, with what the other knew. What
        // is stored under the new id stayed that record's.
        record->update(*duplicate);
        // Notes are keyed by address, so the entry has to go before the record does; a later
        // record at the same address would inherit it.
        m_IdentityNotes.remove(duplicate.get());
        // Announced while the record still exists, so that listeners can drop their pointer before
        // the task receives it. The art is kept because it lies under the id the remaining record
        // now has.
        emit computerRemoved(duplicate.get());
        QThreadPool::globalInstance()->start(new DeferredHostDeletionTask(std::move(duplicate), duplicateEntry,
                                                                          DeferredHostDeletionTask::BA_KEEP));
    }
    saveHosts();
    return true;
}

// Polling brings no new certificate, so an empty one is passed and the check falls back on the
// pinned one.
void ComputerManager::handleHostIdentityMoved(NvComputer* computer, const QString& newUuid, const NvAddress& reachedAt)
{
    std::shared_ptr<NvComputer> record = sharedRecord(computer);
    if (!record) {
        return;
    }
    QString refusal;
    if (adoptHostIdentity(record, newUuid, reachedAt, QSslCertificate(), &refusal)) {
        handleComputerStateChanged(computer);
    }
    else if (!refusal.isEmpty() && m_IdentityNotes.value(computer) != refusal) {
        // Polling says it once per id; the card keeps saying it while the host sits offline.
        m_IdentityNotes.insert(computer, refusal);
        // Emitted directly: handleComputerStateChanged() would remove the note just stored if the
        // record is online.
        emit computerStateChanged(computer);
    }
}

QString ComputerManager::identityNote(NvComputer* computer) const
{
    return m_IdentityNotes.value(computer);
}

// The same test as for results: a cancelled or replaced pairing must not ask the user for
// anything.
void ComputerManager::handlePairingCredentialsRequired(const std::shared_ptr<RequestCancellation>& cancellation,
                                                       const QString& hostUuid,
                                                       const QString& probeAddress,
                                                       const QString& message)
{
    if (cancellation == m_PairingCancellation && !cancellation->isCancelled()) {
        emit pairingCredentialsRequired(hostUuid, probeAddress, message);
    }
}

// Holds for the next pairing of this host that brings credentials; rememberCredentialsIfNeeded()
// removes it when it reads it.
void ComputerManager::setCredentialPersistencePreference(QString hostUuid, bool persist)
{
    if (hostUuid.isEmpty()) {
        return;
    }
    QWriteLocker locker(&m_CredentialPrefLock);
    m_CredentialPersistenceOverrides.insert(hostUuid, persist);
}

// Saves the credentials unless the user chose otherwise for this host. The choice is used up here
// either way, so a refusal does not carry over to a later pairing.
void ComputerManager::rememberCredentialsIfNeeded(const QString& hostUuid, const QString& pin)
{
    if (hostUuid.isEmpty()) {
        return;
    }
    {
        QWriteLocker locker(&m_CredentialPrefLock);
        auto it = m_CredentialPersistenceOverrides.find(hostUuid);
        // No entry means no choice was made, and the credentials are saved.
        if (it != m_CredentialPersistenceOverrides.end()) {
            bool persist = *it;
            m_CredentialPersistenceOverrides.erase(it);
            if (!persist) {
                return;
            }
        }
    }

    // The first colon separates, so "user:a:b" gives the name "user" and the password "a:b". The
    // index is -1 without a colon and 0 with an empty name, and neither is stored.
    int colon = pin.indexOf(QLatin1Char(':'));
    if (colon < 1) {
        return;
    }
    SecureStore::Credentials credentials { pin.left(colon), pin.mid(colon + 1) };
    if (credentials.username.isEmpty() || credentials.password.isEmpty()) {
        return;
    }
    // A failed save is reported by a signal of its own and does not undo the pairing.
    if (!SecureStore::setCredentials(hostUuid, SecureStore::SunshineAuth, credentials, true)) {
        emit credentialsNotSaved(hostUuid);
    }
}

// Returns true at most once, for a user who had no paired host before. It has to be asked before
// the new pairing is entered in a record, or that host would count as an earlier one.
bool ComputerManager::takeFirstPairingSessionNotice()
{
    bool previouslyPaired = false;
    {
        QReadLocker lock(&m_Lock);
        for (const auto& computer : std::as_const(m_KnownHosts)) {
            QReadLocker hostLock(&computer->lock);
            // A pinned certificate counts too, since the pairing state of a host that has not
            // answered yet may not be known.
            if (computer->pairState == NvComputer::PS_PAIRED || !computer->serverCert.isNull()) {
                previouslyPaired = true;
                break;
            }
        }
    }

    QSettings settings;
    if (settings.value(kFirstPairingNoticeKey, false).toBool()) {
        return false;
    }
    // Stored even when the notice is not due, so that someone who had paired before does not get
    // it after removing the hosts.
    settings.setValue(kFirstPairingNoticeKey, true);
    settings.sync();
    // If the mark could not be written the notice is left out, as it would otherwise come back on
    // later runs.
    return !previouslyPaired && settings.status() == QSettings::NoError;
}

// Asks the host to end the running app. With expectedAppId 0 any app will do; otherwise a
// different app is left running and the changed-app message is reported. Success is announced
// later, when handleComputerStateChanged() sees that no game runs.
void ComputerManager::quitRunningApp(NvComputer* computer, int expectedAppId)
{
    std::shared_ptr<NvComputer> record = sharedRecord(computer);
    if (!record) {
        return;
    }

    QWriteLocker hostLock(&record->lock);
    if (expectedAppId != 0 && expectedAppId != record->currentGameId) {
        QString text = PendingQuitTask::appChangedMessage();
        // Put off to the event loop because the record's write lock is held here; a slot that
        // reads the record would block on it.
        QTimer::singleShot(0, this, [this, text] { emit quitAppCompleted(QVariant(text)); });
        return;
    }

    // Set before the task starts, so that a state report arriving right after the quit finds the
    // flag.
    record->pendingQuit = true;
    auto* task = new PendingQuitTask(record, expectedAppId);
    // Connected before start(), since the pool may run and delete the task straight away.
    connect(task, &PendingQuitTask::quitAppFailed, this,
            [this](QString error) { emit quitAppCompleted(QVariant(error)); });
    hostLock.unlock();
    QThreadPool::globalInstance()->start(task);
}

// Takes the host out of the list at once and leaves the slower clean-up to a pool task. The
// pointer is only looked up, so one that is stale does nothing.
void ComputerManager::deleteHost(NvComputer* computer)
{
    QString uuid;
    {
        std::shared_ptr<NvComputer> record = sharedRecord(computer);
        if (!record) {
            return;
        }
        QReadLocker hostLock(&record->lock);
        uuid = record->uuid;
    }

    // Done while the id is still known to belong to this host; the pairing's result would have no
    // record to go to.
    if (m_PairingUuid == uuid) {
        cancelPairing();
    }

    std::shared_ptr<NvComputer> record;
    ComputerPollingEntry* entry = nullptr;
    {
        // Both maps change under one write lock, so no polling can be started for the host between
        // the two steps.
        QWriteLocker lock(&m_Lock);
        entry = m_PollEntries.take(uuid);
        record = m_KnownHosts.take(uuid);
    }

    saveHosts();

    if (record) {
        m_IdentityNotes.remove(record.get());
        // Sent while the record is still held here, giving listeners the chance to let go of it.
        emit computerRemoved(record.get());
    }

    // The task takes over the last reference held here and the polling entry, so this thread does
    // not wait for a poll in progress.
    QThreadPool::globalInstance()->start(new DeferredHostDeletionTask(std::move(record), entry));
}

void ComputerManager::startMdnsDiscovery()
{
    // A second call leaves the running browser alone.
    if (m_MdnsServer) {
        return;
    }
    m_MdnsServer = QSharedPointer<MdnsServer>::create();
    m_MdnsBrowser = new MdnsBrowser(m_MdnsServer.data(), kMdnsServiceType);
    connect(m_MdnsBrowser, &MdnsBrowser::serviceAdded, this, &ComputerManager::handleMdnsServiceAdded);
    connect(m_MdnsBrowser, &MdnsBrowser::serviceRemoved, this, &ComputerManager::handleMdnsServiceRemoved);
}

// Called with m_Lock held. Waiting services are forgotten as well, so a later start begins from
// what the browser reports then.
void ComputerManager::stopMdnsDiscovery(bool immediately)
{
    for (MdnsPendingComputer* pending : std::as_const(m_PendingResolution)) {
        // Disconnected first, so a resolver that finishes before its deletion can add no host any
        // more.
        disconnect(pending, nullptr, this, nullptr);
        if (immediately) {
            delete pending;
        }
        else {
            pending->deleteLater();
        }
    }
    m_PendingResolution.clear();
    m_WaitingResolution.clear();

    delete m_MdnsBrowser;
    m_MdnsBrowser = nullptr;

    // The server ends once no running resolver holds it; later attempts find it gone.
    m_MdnsServer.reset();
}

namespace {

QByteArray mdnsInstanceKey(const MdnsService& service)
{
    // DNS names ignore case, so "MyPC" and "mypc" have to give the same key.
    return service.name().toLower();
}

}

void ComputerManager::handleMdnsServiceAdded(const MdnsService& service)
{
    qInfo() << "Discovered mDNS host:" << service.hostname();

    // The browser reports an instance again after its goodbye; one resolution of it is enough.
    const QByteArray key = mdnsInstanceKey(service);
    // An instance is either being resolved or waiting for its turn, and both places are searched
    // before it is queued.
    if (m_PendingResolution.contains(key)) {
        return;
    }
    for (const MdnsService& waiting : std::as_const(m_WaitingResolution)) {
        if (mdnsInstanceKey(waiting) == key) {
            return;
        }
    }
    m_WaitingResolution.append(service);
    startWaitingMdnsResolutions();
}

void ComputerManager::handleMdnsServiceRemoved(const MdnsService& service)
{
    // A host that said goodbye is not worth resolving any more.
    const QByteArray key = mdnsInstanceKey(service);
    m_WaitingResolution.removeIf([&key](const MdnsService& waiting) { return mdnsInstanceKey(waiting) == key; });
    // Dropping a running resolution frees its place for the next service in the queue.
    if (MdnsPendingComputer* pending = m_PendingResolution.value(key)) {
        dropMdnsResolution(pending);
    }
}

// Starts resolutions in the order of discovery up to the limit and leaves the rest queued. It runs
// when a service is added and when a resolution ends, so a free place is filled without a timer.
void ComputerManager::startWaitingMdnsResolutions()
{
    while (!m_WaitingResolution.isEmpty() && m_PendingResolution.size() < k_MaxPendingMdnsResolutions) {
        const MdnsService service = m_WaitingResolution.takeFirst();
        auto* pending = new MdnsPendingComputer(m_MdnsServer, service.hostname(), service.port());
        connect(pending, &MdnsPendingComputer::resolvedHost,
                this, &ComputerManager::handleMdnsServiceResolved);
        connect(pending, &MdnsPendingComputer::gaveUp, this, &ComputerManager::handleMdnsResolutionGivenUp);
        m_PendingResolution.insert(mdnsInstanceKey(service), pending);
    }
}

void ComputerManager::dropMdnsResolution(MdnsPendingComputer* computer)
{
    // Without this a result sent before the deferred deletion would still reach the handlers.
    disconnect(computer, nullptr, this, nullptr);
    // The signal brings only the pointer, so the key is found by searching the values.
    m_PendingResolution.remove(m_PendingResolution.key(computer));
    // It may be reporting right now; it goes once control is back in the event loop.
    computer->deleteLater();
    startWaitingMdnsResolutions();
}

void ComputerManager::handleMdnsServiceResolved(MdnsPendingComputer* computer,
                                                QList<QHostAddress>& addresses)
{
    QHostAddress v6Global = getBestGlobalAddressV6(addresses);
    QHostAddress local = getMdnsLocalAddress(addresses);
    // Without a local address nothing is added, even if a global one was found. The global IPv6
    // address travels as an extra and may be null.
    if (!local.isNull()) {
        addNewHost(NvAddress(local, computer->port()), true,
                   NvAddress(v6Global, computer->port()), QString());
    }

    dropMdnsResolution(computer);
}

// A host that could not be resolved is not added; only its place is released.
void ComputerManager::handleMdnsResolutionGivenUp(MdnsPendingComputer* computer)
{
    dropMdnsResolution(computer);
}

// Returns the first address usable from anywhere, in the order given, or a null address.
// Link-local, site-local and unique local ones are passed over because they do not work beyond the
// local network.
QHostAddress ComputerManager::getBestGlobalAddressV6(const QList<QHostAddress>& addresses)
{
    for (const QHostAddress& address : addresses) {
        if (address.protocol() != QAbstractSocket::IPv6Protocol) {
            continue;
        }
        if (address.isInSubnet(QHostAddress(QStringLiteral("fe80::")), 10)) {
            continue;
        }
        if (address.isInSubnet(QHostAddress(QStringLiteral("fec0::")), 10)) {
            qInfo() << "Ignoring site-local address:" << address;
            continue;
        }
        if (address.isInSubnet(QHostAddress(QStringLiteral("fc00::")), 7)) {
            qInfo() << "Ignoring ULA:" << address;
            continue;
        }
        // Tunnelled addresses reach the host only through a relay, if at all.
        if (address.isInSubnet(QHostAddress(QStringLiteral("2002::")), 16)) {
            qInfo() << "Ignoring 6to4 address:" << address;
            continue;
        }
        if (address.isInSubnet(QHostAddress(QStringLiteral("2001::")), 32)) {
            qInfo() << "Ignoring Teredo address:" << address;
            continue;
        }
        return address;
    }
    return QHostAddress();
}

// IPv4 is preferred wherever it stands in the list, which takes a pass of its own. After it only
// IPv6 addresses of local scope count, so a host with nothing but a global address gives null.
QHostAddress ComputerManager::getMdnsLocalAddress(const QList<QHostAddress>& addresses)
{
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            return address;
        }
    }
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv6Protocol &&
                (address.isInSubnet(QHostAddress(QStringLiteral("fe80::")), 10) ||
                 address.isInSubnet(QHostAddress(QStringLiteral("fec0::")), 10) ||
                 address.isInSubnet(QHostAddress(QStringLiteral("fc00::")), 7))) {
            return address;
        }
    }
    return QHostAddress();
}

// Counted: the step from 0 to 1 starts discovery and polling, and further calls only raise the
// count. The lock is taken for writing because startPollingComputer() adds entries to the map.
void ComputerManager::startPolling()
{
    QWriteLocker lock(&m_Lock);
    if (++m_PollingRef > 1) {
        return;
    }

    if (m_Prefs && m_Prefs->enableMdns) {
        startMdnsDiscovery();
    }
    else {
        qWarning() << "mDNS is disabled by user preference";
    }

    for (const auto& computer : std::as_const(m_KnownHosts)) {
        startPollingComputer(computer.get());
    }
}

// Undoes one startPolling(), and the last one stops the work. Threads are told to end but not
// waited for; their entries stay in the map and are used again by the next start.
void ComputerManager::stopPollingAsync()
{
    QWriteLocker lock(&m_Lock);
    Q_ASSERT(m_PollingRef > 0);
    if (--m_PollingRef > 0) {
        return;
    }
    // A count left at -1 would make the next start reach 0, where startPollingComputer() refuses
    // to run.
    if (m_PollingRef < 0) {
        m_PollingRef = 0;
    }

    stopMdnsDiscovery();

    for (ComputerPollingEntry* entry : std::as_const(m_PollEntries)) {
        entry->interrupt();
    }
}

// The caller holds m_Lock for writing, since an entry may be inserted. Hosts listed while polling
// is off are skipped here and picked up by the next startPolling().
void ComputerManager::startPollingComputer(NvComputer* computer)
{
    if (m_PollingRef == 0) {
        return;
    }

    std::shared_ptr<NvComputer> record = sharedRecordLocked(computer);
    if (!record) {
        return;
    }

    // A reference into the map: operator[] inserts a null pointer for a new id, and the assignment
    // below fills that same place.
    ComputerPollingEntry*& entry = m_PollEntries[record->uuid];
    if (!entry) {
        entry = new ComputerPollingEntry();
    }

    // Threads that have ended are cleared away before a new one is added.
    entry->cleanInactiveList();
    // At most one active thread polls a host, so a repeated call changes nothing.
    if (entry->isActive()) {
        return;
    }

    auto* thread = new PcMonitorThread(record);
    // Emitted on the polling thread and handled on the manager's, where m_IdentityNotes and the
    // pairing fields are used without a lock. The connections come before start(), so the first
    // report is not missed.
    connect(thread, &PcMonitorThread::computerStateChanged,
            this, &ComputerManager::handleComputerStateChanged, Qt::QueuedConnection);
    connect(thread, &PcMonitorThread::hostIdentityMoved,
            this, &ComputerManager::handleHostIdentityMoved, Qt::QueuedConnection);
    entry->setActiveThread(thread);
    thread->start();
}
