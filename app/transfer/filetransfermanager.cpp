// FileTransferManager as a model and an object: rows and roles, counters, progress, the
// transfer preferences and the rate limit, the three threads, dispatch, shutdown and the
// transfer worker's reports.

#include "filetransfermanager.h"

#include "backend/identitymanager.h"
#include "filetransferworker.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

namespace {

// The keys name values in the user's settings; changing one makes the stored choice fall back to
// its default.
const char k_BandwidthKey[] = "fileTransfers/bandwidthKiB";
const char k_StreamingBandwidthKey[] = "fileTransfers/streamingBandwidthKiB";
const char k_ReduceKey[] = "fileTransfers/reduceWhileStreaming";
const char k_PolicyKey[] = "fileTransfers/conflictPolicy";
constexpr int k_MaxKiB = 1048576;
// Must stay above 0, because a rate of 0 means unlimited and would turn the streaming reduction
// into no limit at all.
constexpr int k_MinStreamingKiB = 16;

} // namespace

// Restores the jobs, starts the browser, scanner and transfer threads, then reads the preferences
// and posts the first rate to the worker. The rate can be posted only once m_worker exists.
FileTransferManager::FileTransferManager(TargetResolver resolver, QObject* parent, const QString& storagePath)
    : QAbstractListModel(parent), m_resolver(std::move(resolver)), m_storagePath(storagePath)
{
    m_worker = new FileTransferWorker();
    m_thread.setObjectName(QStringLiteral("Transfer Worker"));
    m_scanThread.setObjectName(QStringLiteral("Transfer Scanner"));
    m_browserThread.setObjectName(QStringLiteral("Transfer Browser"));

    restoreJobs();

    m_browser = new FileTransferWorker();
    // An object with a parent cannot move to another thread, so the workers and the scanner get
    // none. Each is freed through deleteLater when its thread finishes.
    m_browser->moveToThread(&m_browserThread);
    connect(&m_browserThread, &QThread::finished, m_browser, &QObject::deleteLater);
    connect(m_browser, &FileTransferWorker::browsed, this, &FileTransferManager::onBrowsed);
    connect(m_browser, &FileTransferWorker::completed, this, &FileTransferManager::onBrowserCompleted);
    m_browserThread.start();

    m_scanner = new QObject();
    m_scanner->moveToThread(&m_scanThread);
    connect(&m_scanThread, &QThread::finished, m_scanner, &QObject::deleteLater);
    m_scanThread.start();

    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // The worker lives on another thread, so its signals are queued and the handlers run on the
    // manager's thread, where they may change m_jobs without a lock. A report can thus arrive
    // after its row was removed, which is why the handlers look the id up first.
    connect(m_worker, &FileTransferWorker::resumable, this, &FileTransferManager::onResumable);
    connect(m_worker, &FileTransferWorker::reviewed, this, &FileTransferManager::onReviewed);
    connect(m_worker, &FileTransferWorker::checkpoint, this, &FileTransferManager::onCheckpoint);
    connect(m_worker, &FileTransferWorker::state, this, &FileTransferManager::onState);
    connect(m_worker, &FileTransferWorker::progress, this, &FileTransferManager::onProgress);
    connect(m_worker, &FileTransferWorker::completed, this, &FileTransferManager::onCompleted);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // Stops the threads while the application object still exists. The destructor's later call
        // then finds m_stopping set and returns.
        connect(app, &QCoreApplication::aboutToQuit, this, &FileTransferManager::shutdown);
    }
    m_thread.start();

    QSettings settings;
    // Stored values are clamped like those from the setters: -5 becomes 0, which is unlimited, and
    // 2000000 becomes 1048576.
    m_bandwidth = qBound(0, settings.value(k_BandwidthKey, 0).toInt(), k_MaxKiB);
    m_streamBandwidth = qBound(k_MinStreamingKiB, settings.value(k_StreamingBandwidthKey, 1024).toInt(), k_MaxKiB);
    m_reduceStreaming = settings.value(k_ReduceKey, true).toBool();
    const QString policy = settings.value(k_PolicyKey).toString();
    // A missing or unknown policy leaves the member's default, "keep-both".
    if (transfer_job::isConflictPolicy(policy)) {
        m_conflictPolicy = policy;
    }
    updateBandwidth();
}

FileTransferManager::~FileTransferManager()
{
    // The threads must have ended before the QThread members are destroyed, since destroying a
    // running QThread aborts the program.
    shutdown();
}

// Model ------------------------------------------------------------------------------------

int FileTransferManager::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, which would be a row, has no children.
    return parent.isValid() ? 0 : int(m_jobs.size());
}

QVariant FileTransferManager::data(const QModelIndex& index, int role) const
{
    // Refuses a default index, whose row and column are -1, an index of another model and a row
    // past the end.
    if (index.row() < 0 || index.column() < 0 || (index.model() != nullptr && index.model() != this) ||
        index.row() >= m_jobs.size()) {
        return {};
    }
    return transfer_job::roleValue(m_jobs.at(index.row()), role);
}

QHash<int, QByteArray> FileTransferManager::roleNames() const
{
    return transfer_job::roleNames();
}

int FileTransferManager::activeCount() const
{
    // Counts waiting jobs as well as the running one: one uploading and three queued give 4.
    return int(std::count_if(m_jobs.begin(), m_jobs.end(), [](const Job& j) { return pending(j.state); }));
}

int FileTransferManager::pausedCount() const
{
    return int(std::count_if(m_jobs.begin(), m_jobs.end(),
                             [](const Job& j) { return transfer_job::isSuspended(j.state); }));
}

int FileTransferManager::failedCount() const
{
    return int(std::count_if(m_jobs.begin(), m_jobs.end(),
                             [](const Job& j) { return j.state == QLatin1String("failed"); }));
}

int FileTransferManager::reviewCount() const
{
    return int(std::count_if(m_jobs.begin(), m_jobs.end(),
                             [](const Job& j) { return j.state == QLatin1String("review"); }));
}

bool FileTransferManager::anyPending() const
{
    return activeCount() > 0;
}

// Weighs the jobs in m_batch by bytes, not by number: 100 of 300 and 100 of 100 bytes give 200 /
// 400 = 0.5. Without a known total the result is 0, and the bound holds it at 1 if more was sent
// than the total says.
double FileTransferManager::progress() const
{
    double total = 0;
    double sent = 0;
    for (const Job& job : m_jobs) {
        if (m_batch.contains(job.id)) {
            total += double(job.total);
            sent += double(job.sent);
        }
    }
    return total > 0 ? qBound(0.0, sent / total, 1.0) : 0.0;
}

QString FileTransferManager::reviewSummary() const
{
    QHash<QString, int> counts;
    for (const Job& job : m_jobs) {
        if (job.state == QLatin1String("review")) {
            // An action outside the five named below is counted here but does not show in the
            // sentence, so its numbers can add up to less than reviewCount.
            counts[job.reviewAction]++;
        }
    }
    return tr("Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.")
        .arg(counts.value(QStringLiteral("upload")))
        .arg(counts.value(QStringLiteral("keep-both")))
        .arg(counts.value(QStringLiteral("skip")))
        .arg(counts.value(QStringLiteral("replace")))
        .arg(counts.value(QStringLiteral("directory")));
}

// Linear search by id, with -1 for none. The row holds only until the list changes, so code that
// waits for a worker must keep the id instead.
int FileTransferManager::find(const QString& id) const
{
    for (int row = 0; row < m_jobs.size(); row++) {
        if (m_jobs.at(row).id == id) {
            return row;
        }
    }
    return -1;
}

// The usual end of a change to a job: it saves the job and tells both the view and the properties.
// Once m_stopping is set it still notifies but no longer saves.
void FileTransferManager::update(int row)
{
    if (row < 0 || row >= m_jobs.size()) {
        return;
    }
    if (!m_stopping) {
        saveJob(m_jobs.at(row));
    }
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at);
    emit changed();
}

void FileTransferManager::appendJob(const Job& job)
{
    // The new row's index is the size before the append, so an empty list announces row 0. Saving
    // the job and emitting changed() are left to the caller.
    beginInsertRows(QModelIndex(), int(m_jobs.size()), int(m_jobs.size()));
    m_jobs.append(job);
    endInsertRows();
}

// Preferences and the rate limit ---------------------------------------------------------

void FileTransferManager::setBandwidthKiB(int value)
{
    m_bandwidth = qBound(0, value, k_MaxKiB);
    // The clamped value is stored, so settings and member agree.
    QSettings().setValue(k_BandwidthKey, m_bandwidth);
    updateBandwidth();
}

void FileTransferManager::setStreamingBandwidthKiB(int value)
{
    m_streamBandwidth = qBound(k_MinStreamingKiB, value, k_MaxKiB);
    QSettings().setValue(k_StreamingBandwidthKey, m_streamBandwidth);
    updateBandwidth();
}

void FileTransferManager::setReduceWhileStreaming(bool value)
{
    m_reduceStreaming = value;
    QSettings().setValue(k_ReduceKey, value);
    updateBandwidth();
}

void FileTransferManager::setStreamingActive(bool active)
{
    // Not written to the settings: it describes the current session and starts as false.
    m_streaming = active;
    updateBandwidth();
}

qint64 FileTransferManager::effectiveRate() const
{
    int limit = m_bandwidth;
    if (m_streaming && m_reduceStreaming) {
        // A plain minimum would be wrong for 0, which means unlimited. With 0 and 1024 the limit
        // is 1024 KiB, or 1048576 bytes per second; with 500 and 1024 it is 500 KiB.
        limit = m_bandwidth == 0 ? m_streamBandwidth : qMin(m_bandwidth, m_streamBandwidth);
    }
    return qint64(limit) * 1024;
}

void FileTransferManager::updateBandwidth()
{
    // After shutdown the worker is deleted with its thread, so nothing may be posted to it any
    // more.
    if (m_stopping) {
        return;
    }
    const qint64 rate = effectiveRate();
    FileTransferWorker* worker = m_worker;
    // The rate is computed here and copied into the call, so the worker's thread never reads the
    // manager's members.
    QMetaObject::invokeMethod(worker, [worker, rate]() { worker->setRate(rate); }, Qt::QueuedConnection);
    emit changed();
}

// Dispatch -------------------------------------------------------------------------------

QVariantMap FileTransferManager::resolve(const QString& uuid) const
{
    // Calling an empty std::function throws, so without a resolver the answer is an empty map,
    // which startNext treats as a changed host.
    return m_resolver ? m_resolver(uuid) : QVariantMap();
}

void FileTransferManager::scheduleNext()
{
    // Runs startNext from the event loop, after the current handler has returned. Several pending
    // calls do no harm, because the first one that starts a job sets m_active and the others
    // return.
    QTimer::singleShot(0, this, &FileTransferManager::startNext);
}

QString FileTransferManager::recoveryRoot() const
{
    // The worker and the history clearing must use the same folder, so both take it from here.
    // Without a storage path it is empty.
    return m_storagePath.isEmpty() ? QString() : m_storagePath + QStringLiteral("/download-recovery");
}

// Starts the first queued job in list order, one at a time, and none while a storage error stands.
// A job whose host fails the check is marked and passed over, so it does not hold up those behind
// it.
void FileTransferManager::startNext()
{
    if (m_stopping || !m_storageError.isEmpty() || !m_active.isEmpty()) {
        return;
    }
    for (int row = 0; row < m_jobs.size(); row++) {
        Job& job = m_jobs[row];
        if (job.state != QLatin1String("queued")) {
            continue;
        }
        // The host is looked up afresh at each start, and the worker gets this target with its
        // current address. The target saved in the job serves only to compare the pin.
        const QVariantMap target = resolve(job.uuid);
        // A missing or unreadable port becomes 0 and fails the range test below.
        const int port = target.value(QStringLiteral("port")).toInt();
        const bool sameHost =
            target.value(QStringLiteral("uuid")).toString() == job.uuid && pinHolds(job.target, target) &&
            !target.value(QStringLiteral("address")).toString().isEmpty() && port > 0 && port <= 65535;
        if (!sameHost) {
            // With a digest already known the job becomes "interrupted", which counts as suspended
            // and is kept by clearFinished; without one it ends as "failed".
            job.state = job.digest.isEmpty() ? QStringLiteral("failed") : QStringLiteral("interrupted");
            job.message = tr("Host identity or pairing changed. Select the intended Host again.");
            update(row);
            continue;
        }

        // Claims the single slot before the job is posted. onCompleted releases it.
        m_active = job.id;
        job.state = QStringLiteral("checking");
        const QVariantMap details {
            { QStringLiteral("name"), job.remoteName },
            { QStringLiteral("kind"), job.kind },
            { QStringLiteral("group_id"), job.groupId },
            { QStringLiteral("group_name"), job.groupName },
            { QStringLiteral("relative_path"), job.relativePath },
            { QStringLiteral("started"), job.started },
            { QStringLiteral("durable"), job.durable },
            { QStringLiteral("conflict"), job.conflict },
            { QStringLiteral("review_required"), job.reviewRequired },
            { QStringLiteral("approved"), job.approved },
            { QStringLiteral("expected"), job.expected },
            { QStringLiteral("direction"), job.direction },
            { QStringLiteral("remote_path"), job.remotePath },
            { QStringLiteral("remote_version"), job.remoteVersion },
            { QStringLiteral("local_root"), job.localRoot },
            { QStringLiteral("local_relative"), job.groupId.isEmpty() ? job.remoteName : job.relativePath },
            { QStringLiteral("recovery_root"), recoveryRoot() },
            { QStringLiteral("destination_regrant"), job.destinationRegrant },
        };
        const QSslConfiguration ssl = IdentityManager::get()->getSslConfig();
        FileTransferWorker* worker = m_worker;
        // The call runs later on the worker's thread, when the row may have moved or changed, so
        // it carries copies instead of a reference into m_jobs.
        const Job copy = job;
        QMetaObject::invokeMethod(
            worker,
            [worker, copy, target, ssl, details]() {
                worker->start(copy.id, copy.path, target, ssl, copy.remoteId, copy.digest, copy.total,
                              copy.resumable, copy.cancelRemote, details);
            },
            Qt::QueuedConnection);
        update(row);
        // One job per call; the next start comes from onCompleted through scheduleNext.
        return;
    }
}

// Saves the jobs, then stops the browser, the scanner and the transfer worker, waiting for each
// thread to end. A second call returns at once.
void FileTransferManager::shutdown()
{
    if (m_stopping) {
        return;
    }
    for (const Job& job : std::as_const(m_jobs)) {
        saveJob(job);
    }
    // Set after the saving and before the workers are told to finish. From here update does not
    // save and onCompleted returns, so the "canceled" passed below cannot replace the states just
    // saved.
    m_stopping = true;

    const QString closed = tr("Client closed. Retained Host sessions expire automatically.");
    const auto finishOn = [&closed](FileTransferWorker* worker, QThread& thread) {
        // A blocking call waits until finish has run on the worker's thread, and on a thread that
        // is not running it would wait forever. For the same reason shutdown must not be called
        // from one of these threads.
        if (thread.isRunning()) {
            QMetaObject::invokeMethod(
                worker, [worker, closed]() { worker->finish(QStringLiteral("canceled"), closed); },
                Qt::BlockingQueuedConnection);
        }
        thread.quit();
        thread.wait();
    };
    finishOn(m_browser, m_browserThread);
    // This only sets a flag that a running scan has to look at. quit takes effect once the scan
    // returns to the event loop, and wait blocks until then.
    m_scanThread.requestInterruption();
    m_scanThread.quit();
    m_scanThread.wait();
    finishOn(m_worker, m_thread);
}

// Transfer worker reports ----------------------------------------------------------------

void FileTransferManager::onState(const QString& id, const QString& state, const QString& message,
                                  const QString& destination)
{
    const int row = find(id);
    if (row < 0) {
        return;
    }
    Job& job = m_jobs[row];
    // Even a final state leaves m_active set; the slot is released in onCompleted.
    job.state = state;
    job.message = message;
    job.destination = destination;
    update(row);
}

void FileTransferManager::onProgress(const QString& id, qint64 sent, qint64 total, double speed)
{
    const int row = find(id);
    if (row < 0) {
        return;
    }
    Job& job = m_jobs[row];
    job.sent = sent;
    job.total = total;
    job.speed = speed;
    // Each progress report passes through update and so also calls saveJob.
    update(row);
}

void FileTransferManager::onResumable(const QString& id, bool supported)
{
    const int row = find(id);
    if (row < 0) {
        return;
    }
    m_jobs[row].resumable = supported;
    update(row);
}

// Stores what the review found without touching the state or notifying the view; the row is
// redrawn with the next update.
void FileTransferManager::onReviewed(const QString& id, const QString& action, const QVariant& expected,
                                     const QByteArray& digest, qint64 size)
{
    const int row = find(id);
    if (row < 0) {
        return;
    }
    Job& job = m_jobs[row];
    job.reviewAction = action;
    job.expected = expected;
    job.digest = digest;
    job.total = size;
    if (!m_stopping) {
        saveJob(job);
    }
}

// Saves the host session's data and tells the worker whether that succeeded. The worker gets an
// answer even if the row is gone, then with false, and the generation goes back unchanged so that
// it can match the answer to its request.
void FileTransferManager::onCheckpoint(const QString& id, const QString& remoteId, const QByteArray& digest,
                                       quint64 generation, bool durable, qint64 size)
{
    if (m_stopping) {
        return;
    }
    bool saved = false;
    const int row = find(id);
    if (row >= 0) {
        Job& job = m_jobs[row];
        job.remoteId = remoteId;
        job.digest = digest;
        job.started = true;
        job.durable = durable;
        job.total = size;
        job.destinationRegrant = false;
        saved = saveJob(job);
    }
    FileTransferWorker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, id, generation, saved]() { worker->checkpointSaved(id, generation, saved); },
        Qt::QueuedConnection);
}

void FileTransferManager::onCompleted(const QString& id, const QString& state, const QString& message,
                                      const QString& destination)
{
    if (m_stopping) {
        return;
    }
    const int row = find(id);
    if (row >= 0) {
        Job& job = m_jobs[row];
        job.state = state;
        job.message = message;
        job.destination = destination;
        // With speed 0 the remaining time shows as unknown (-1).
        job.speed = 0;
        // Any other outcome keeps the flag, so the next start passes it to the worker again.
        if (state == QLatin1String("done") || state == QLatin1String("skipped")) {
            job.destinationRegrant = false;
        }
        update(row);
    }
    // Must come before the two calls below, since neither pruning nor starting does anything while
    // m_active is set. It also runs when the row is gone, and a report for another id leaves the
    // slot alone.
    if (m_active == id) {
        m_active.clear();
    }
    // Uses the gap between two jobs: scheduleNext defers the start to the event loop, so pruning
    // is over before m_active is set again.
    pruneClearedHistory();
    scheduleNext();
}

void FileTransferManager::onBrowserCompleted(const QString& id, const QString&, const QString& message,
                                             const QString&)
{
    // Drops the end of an older request, whose id no longer matches, and one that arrives when no
    // browsing is under way.
    if (id != m_browserId || !m_browsing) {
        return;
    }
    m_browsing = false;
    m_browseMessage = message;
    emit changed();
}
