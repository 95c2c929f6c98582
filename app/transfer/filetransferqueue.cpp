// The queue operations of FileTransferManager: enqueue uploads, failed selections, host
// browsing and downloads, cancel, pause, resume, retry, relocation, the conflict policy and
// the approval of reviewed jobs.

#include "filetransfermanager.h"

#include "backend/identitymanager.h"
#include "filedownloadstorage.h"
#include "filetransferworker.h"
#include "service/corvantisapihelpers.h"
#include "transferprotocol.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace {

// Turns user actions into rows of m_jobs and moves those rows between states such as queued,
// scanning, paused, review, canceled and failed. Uploads become rows directly, while a Host folder
// download first waits for a manifest: browse or download sends a listing request to the browser
// worker, and onBrowsed either shows the reply or builds the folder's jobs from it. Jobs keep the
// target they were created with, and resuming or retrying compares its certificate with the Host's
// current one. Rows are looked up by id on each call, and startNext is called after work is
// queued. A set m_storageError stops new uploads, downloads and destination changes, and
// m_stopping blocks most operations.
QString freshId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The job record keeps the entry's version tag; a longer one than a record can hold is refused.
bool versionFits(const QVariantMap& entry)
{
    // The tag is wrapped as a JSON value so that the limit applies to its saved form, not to its
    // character count. A missing version becomes an empty string.
    return transfer_protocol::fitsSaved(QJsonValue(entry.value(QStringLiteral("version")).toString()),
                                        transfer_protocol::k_MaxVersionBytes);
}

// A refused host name is kept only to show it; a bounded prefix keeps its record small.
constexpr int k_MaxRefusedName = 1024;

// Why the download storage would refuse a listed entry's path or name; empty when it accepts both.
QString unportableEntry(const QVariantMap& entry)
{
    // offeredParts is called only for its checks, and the parts it returns are dropped. It reports
    // a refusal by throwing, so the exception text becomes the reason shown to the user. The path
    // is checked first, so its reason wins when both are bad.
    try {
        FileDownloadStorage::offeredParts(entry.value(QStringLiteral("path")).toString());
        FileDownloadStorage::offeredParts(entry.value(QStringLiteral("name")).toString());
    }
    catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Whether a listed entry can become a download job: a path and a name the storage accepts, a
// file or folder, a size the storage can hold and a version tag a record can keep.
bool acceptableEntry(const QVariantMap& entry)
{
    const QString kind = entry.value(QStringLiteral("kind")).toString();
    // The size arrives as a floating-point number and is compared as one, before downloadJob
    // converts it to qint64. A missing size reads as 0 and passes.
    const double bytes = entry.value(QStringLiteral("bytes")).toDouble();
    if (!unportableEntry(entry).isEmpty() ||
        (kind != QLatin1String("file") && kind != QLatin1String("directory")) || bytes < 0 ||
        bytes > double(FileDownloadStorage::maximumBytes)) {
        return false;
    }
    return versionFits(entry);
}

} // namespace

QString FileTransferManager::folderTooLarge(int entries)
{
    // The plan limit is kept in bytes, and dividing by 1048576 gives the MiB figure for the
    // message.
    return tr("This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client "
              "can record for one folder. Transfer its subfolders one at a time.")
        .arg(entries)
        .arg(k_MaxPlanBytes / 1048576);
}

QString FileTransferManager::queueFullMessage()
{
    return tr("Transfer queue limit reached. Clear finished entries before adding more.");
}

// Encodes the certificate text as base64, which is plain ASCII, so the Latin-1 conversion loses
// nothing. The result is a string that can be handed out and compared later with a newly captured
// one.
QString FileTransferManager::pinOf(const QVariantMap& target)
{
    return QString::fromLatin1(target.value(QStringLiteral("certificate")).toString().toUtf8().toBase64());
}

// Compares certificate text only, so a renamed Host still matches. An empty certificate never
// matches, otherwise two unpaired targets would count as the same Host.
bool FileTransferManager::pinHolds(const QVariantMap& pinned, const QVariantMap& current)
{
    const QString certificate = pinned.value(QStringLiteral("certificate")).toString();
    return !certificate.isEmpty() && certificate == current.value(QStringLiteral("certificate")).toString();
}

// Resolves the Host anew on each call, so comparing two captures taken at different times shows
// whether the pairing changed between them. A Host without a certificate gives an empty string.
QString FileTransferManager::captureCertificate(const QString& uuid) const
{
    const QVariantMap target = resolve(uuid);
    if (target.value(QStringLiteral("certificate")).toString().isEmpty()) {
        return {};
    }
    return pinOf(target);
}

// Adds one row for each usable path, then starts the queue once at the end. A bad Host does not
// stop the loop: its paths still get rows, in the failed state, so the user sees what was not
// sent.
void FileTransferManager::enqueue(const QString& hostUuid, const QStringList& paths, const QString& policy, bool review)
{
    if (m_stopping || !m_storageError.isEmpty() || !transfer_job::isConflictPolicy(policy)) {
        return;
    }
    // A new batch begins only when nothing is pending. Otherwise the new jobs join the batch under
    // way. This has to run before the loop, which adds the new ids.
    if (!anyPending()) {
        m_batch.clear();
    }
    const QVariantMap target = resolve(hostUuid);
    const QString hostName = target.value(QStringLiteral("name")).toString();
    // The resolved target must carry the requested uuid and a certificate, so an unknown or
    // unpaired Host is caught here once for all paths.
    const bool validHost = !hostUuid.isEmpty() && target.value(QStringLiteral("uuid")).toString() == hostUuid &&
                           !target.value(QStringLiteral("certificate")).toString().isEmpty();

    for (QString path : paths) {
        // File URLs are accepted beside plain paths. A URL with no local path becomes empty and is
        // skipped below.
        if (path.startsWith(QLatin1String("file:"))) {
            path = QUrl(path).toLocalFile();
        }
        if (path.isEmpty()) {
            continue;
        }
        // Relative paths are taken from the current directory. Cleaning also drops a trailing
        // slash, which fileName() needs: "/home/u/docs/" would give an empty name, while
        // "/home/u/docs" gives "docs".
        path = QDir::cleanPath(QDir::current().absoluteFilePath(path));
        const QFileInfo info(path);

        Job job;
        job.id = freshId();
        job.uuid = hostUuid;
        job.path = path;
        job.name = info.fileName();
        job.remoteName = info.fileName();
        // A missing file still gets a row, with a total of 0.
        job.total = info.exists() ? qMax<qint64>(0, info.size()) : 0;
        job.target = target;
        job.conflict = policy;
        // Any policy other than keep-both forces a review, even when the caller did not ask for
        // one.
        job.reviewRequired = review || policy != QLatin1String("keep-both");
        job.host = hostName.isEmpty() ? hostUuid : hostName;
        // A folder starts as a scan row that leads its own group, so its id doubles as the group
        // id. The size reported for a directory is not the size of its content, so the total goes
        // back to 0.
        if (info.isDir()) {
            job.kind = QStringLiteral("scan");
            job.state = QStringLiteral("scanning");
            job.total = 0;
            job.groupId = job.id;
            job.groupName = info.fileName();
        }
        // This must come after the folder branch: replacing "scanning" with "failed" also keeps
        // scanFolder from being called below.
        if (!validHost) {
            job.state = QStringLiteral("failed");
            job.message = tr("The selected Host is unavailable or no longer paired.");
        }
        // The limit is checked for each path, so a long selection is cut off at the first path
        // that does not fit, and the rows before it stay queued.
        if (m_jobs.size() >= k_MaxJobs) {
            // The refused job is reported without blocking the jobs already queued.
            m_queueMessage = queueFullMessage();
            break;
        }
        // The row is appended before the scan starts because scanFolder receives only the id.
        appendJob(job);
        m_batch.insert(job.id);
        saveJob(job);
        if (job.state == QLatin1String("scanning")) {
            scanFolder(job.id);
        }
    }
    emit changed();
    startNext();
}

// Takes the pin captured when the user picked the Host and queues only if it still matches. The
// empty check matters because captureCertificate returns an empty string for an unpaired Host, and
// two empty pins would compare equal. Uploads queued this way always ask for review and use the
// current conflict policy.
void FileTransferManager::enqueuePinned(const QString& uuid, const QString& certificate, const QStringList& paths)
{
    if (!certificate.isEmpty() && certificate == captureCertificate(uuid)) {
        enqueue(uuid, paths, m_conflictPolicy, true);
    }
    else {
        selectionFailed(uuid, tr("The selected Host changed while file access was being granted. Select it again."));
    }
}

// Records a failed selection as a row of its own. There is no resolved target, so the uuid stands
// in as the Host name, and the kind "selection" makes retry ignore the row.
void FileTransferManager::selectionFailed(const QString& uuid, const QString& message)
{
    if (m_stopping || m_jobs.size() >= k_MaxJobs) {
        return;
    }
    Job job;
    job.id = freshId();
    job.uuid = uuid;
    job.host = uuid;
    job.name = tr("File selection");
    job.kind = QStringLiteral("selection");
    job.state = QStringLiteral("failed");
    job.message = message;
    appendJob(job);
    saveJob(job);
    emit changed();
}

// Starts a listing of one Host folder from the given offset. One request runs at a time:
// m_browsing stays set until onBrowsed receives the matching reply.
void FileTransferManager::browse(const QString& uuid, const QString& path, qint64 offset)
{
    if (m_stopping || m_browsing) {
        return;
    }
    const QVariantMap target = resolve(uuid);
    if (target.value(QStringLiteral("uuid")).toString() != uuid || uuid.isEmpty()) {
        m_browseMessage = tr("Host unavailable or unpaired.");
        emit changed();
        return;
    }
    // A leftover folder request would make onBrowsed treat this listing as a download manifest.
    m_downloadFolder.clear();
    m_browserUuid = uuid;
    // The pin is kept with the listing so that download can refuse entries if the Host's identity
    // has changed since they were read.
    m_browserCertificate = captureCertificate(uuid);
    requestListing(target, path, false, offset);
    m_browseMessage = tr("Reading authorized Host folder…");
    emit changed();
}

void FileTransferManager::requestListing(const QVariantMap& target, const QString& path, bool manifest, qint64 offset)
{
    // Each request gets a new id, and onBrowsed drops a reply whose id is not the latest.
    m_browserId = freshId();
    m_browsing = true;
    const QString id = m_browserId;
    const QSslConfiguration ssl = IdentityManager::get()->getSslConfig();
    FileTransferWorker* browser = m_browser;
    // The call is queued to the worker's thread, so the lambda captures copies of its arguments
    // and of the worker pointer. References would dangle once this method returns.
    QMetaObject::invokeMethod(
        browser, [browser, id, target, ssl, path, manifest, offset]() {
            browser->browse(id, target, ssl, path, manifest, offset);
        },
        Qt::QueuedConnection);
}

// Handles a chosen entry in one of three ways: a folder asks for its manifest and is queued later
// by onBrowsed, an entry the storage refuses becomes a failed row, and anything else becomes one
// job. Running listings block it because a folder needs the same request slot.
void FileTransferManager::download(const QString& uuid, const QVariantMap& entry, const QString& destination,
                                   const QString& policy)
{
    if (m_stopping || m_browsing || !m_storageError.isEmpty()) {
        return;
    }
    // The entry is only valid for the Host and pairing it was listed under.
    if (uuid != m_browserUuid || captureCertificate(uuid) != m_browserCertificate) {
        m_browseMessage = tr("Host identity changed; refresh before downloading.");
        emit changed();
        return;
    }
    if (!transfer_job::isConflictPolicy(policy) || !QFileInfo(destination).isDir()) {
        m_browseMessage = tr("Choose an existing local destination folder.");
        emit changed();
        return;
    }
    const QVariantMap target = resolve(uuid);
    if (entry.value(QStringLiteral("kind")).toString() == QLatin1String("directory")) {
        // The user's choices are held here until the manifest arrives. The pin goes with them so
        // that queueFolderDownload can check the identity again after the wait.
        m_downloadFolder = {
            { QStringLiteral("uuid"), uuid },
            { QStringLiteral("pin"), m_browserCertificate },
            { QStringLiteral("entry"), entry },
            { QStringLiteral("destination"), destination },
            { QStringLiteral("policy"), policy },
        };
        requestListing(target, entry.value(QStringLiteral("path")).toString(), true, 0);
    }
    else if (const QString refusal = unportableEntry(entry); !refusal.isEmpty()) {
        // A silent refusal would leave the transfers list looking as if the download were still
        // to come; the row says why and, like a failed selection, offers nothing to retry.
        if (m_jobs.size() < k_MaxJobs) {
            Job job;
            job.id = freshId();
            job.uuid = uuid;
            job.target = target;
            job.host = target.value(QStringLiteral("name")).toString();
            job.direction = QStringLiteral("download");
            job.name = entry.value(QStringLiteral("name")).toString().left(k_MaxRefusedName);
            job.remoteName = job.name;
            job.kind = QStringLiteral("selection");
            job.localRoot = destination;
            job.path = destination;
            job.state = QStringLiteral("failed");
            job.message = refusal;
            appendJob(job);
            saveJob(job);
        }
    }
    else {
        if (m_jobs.size() < k_MaxJobs) {
            if (const std::optional<Job> job = downloadJob(uuid, target, entry, destination, policy, QString(), QString(), QString())) {
                appendJob(*job);
                m_batch.insert(job->id);
                saveJob(*job);
            }
        }
        startNext();
    }
    emit changed();
}

// Builds a job from a listed entry without adding or saving it, so a caller can check a whole
// folder before touching the queue. Returns nothing when the entry is not acceptable or its name
// contains a slash.
std::optional<FileTransferManager::Job>
FileTransferManager::downloadJob(const QString& uuid, const QVariantMap& target, const QVariantMap& entry,
                                 const QString& destination, const QString& policy, const QString& groupId,
                                 const QString& groupName, const QString& relativePath) const
{
    const QString path = entry.value(QStringLiteral("path")).toString();
    const QString name = entry.value(QStringLiteral("name")).toString();
    if (!acceptableEntry(entry) || name.contains(QLatin1Char('/'))) {
        return std::nullopt;
    }
    Job job;
    job.id = freshId();
    job.uuid = uuid;
    job.target = target;
    job.host = target.value(QStringLiteral("name")).toString();
    job.direction = QStringLiteral("download");
    job.remoteName = name;
    // The shown name includes the group. With group "Photos", the relative path "2024/a.jpg" shows
    // as "Photos/2024/a.jpg", and the folder itself, whose relative path is empty, shows as
    // "Photos". remoteName keeps the bare name.
    job.name = groupId.isEmpty() ? name
                                 : (relativePath.isEmpty() ? groupName : groupName + QLatin1Char('/') + relativePath);
    job.kind = entry.value(QStringLiteral("kind")).toString();
    // The conversion is in range because acceptableEntry has already limited the size to between 0
    // and maximumBytes.
    job.total = qint64(entry.value(QStringLiteral("bytes")).toDouble());
    job.remotePath = path;
    job.remoteVersion = entry.value(QStringLiteral("version")).toString();
    job.localRoot = destination;
    job.path = destination;
    job.groupId = groupId;
    job.groupName = groupName;
    job.relativePath = relativePath;
    job.conflict = policy;
    // pause forwards to the worker only for resumable jobs, and cancel uses durable together with
    // started to decide whether Host data must be released.
    job.resumable = true;
    job.durable = true;
    return job;
}

// Receives the reply to requestListing. A waiting m_downloadFolder decides whether the result is a
// manifest to queue or a page to show.
void FileTransferManager::onBrowsed(const QString& id, const QVariantMap& result)
{
    if (id != m_browserId || m_stopping) {
        return;
    }
    m_browsing = false;
    if (result.contains(QStringLiteral("error"))) {
        m_browseMessage = result.value(QStringLiteral("error")).toString();
        // The failed folder request is dropped, so the next listing is not mistaken for its
        // manifest. The entries shown before stay in place.
        m_downloadFolder.clear();
        emit changed();
        return;
    }
    if (!m_downloadFolder.isEmpty()) {
        // The request is copied and cleared before use, so one manifest can queue the folder only
        // once.
        const QVariantMap folder = m_downloadFolder;
        m_downloadFolder.clear();
        queueFolderDownload(folder, result);
        return;
    }
    const QVariant next = result.value(QStringLiteral("next"));
    QVariantList entries = result.value(QStringLiteral("entries")).toList();
    // A null "next" marks the last page. Only then does the message give the counts.
    if (next.isNull()) {
        m_browseMessage = tr("%1 entries. %2 unsupported entries omitted.")
                              .arg(entries.size())
                              .arg(result.value(QStringLiteral("omitted")).toInt());
    }
    else {
        m_browseMessage = tr("Showing a page of entries; use Next to continue.");
    }
    // The position of the next page is copied into each entry, so it can be read from any row of
    // the list.
    for (QVariant& entry : entries) {
        QVariantMap map = entry.toMap();
        map.insert(QStringLiteral("next"), next);
        entry = map;
    }
    m_remoteEntries = entries;
    emit changed();
}

// Checks a manifest as a whole: one bad entry rejects it. Paths are compared case-folded, so
// "Docs/A.txt" and "Docs/a.txt" count as duplicates, since they would collide on a file system
// that ignores case.
bool FileTransferManager::portableManifest(const QVariantList& manifest, const QString& root)
{
    // The slash keeps out siblings with a similar name: for root "Docs", "Docs/a" passes and
    // "Docs2/a" does not.
    const QString prefix = root + QLatin1Char('/');
    QSet<QString> seen;
    for (const QVariant& value : manifest) {
        const QVariantMap item = value.toMap();
        const QString path = item.value(QStringLiteral("path")).toString();
        const QString name = item.value(QStringLiteral("name")).toString();
        const QString folded = path.toCaseFolded();
        // The last part of the path must equal the name, which also means an accepted name has no
        // slash.
        if (!acceptableEntry(item) || !path.startsWith(prefix) || seen.contains(folded) ||
            path.section(QLatin1Char('/'), -1) != name) {
            return false;
        }
        seen.insert(folded);
    }
    return true;
}

// Queues a folder as a unit: identity, limits, entries and plan size are all checked before the
// first row is added.
void FileTransferManager::queueFolderDownload(const QVariantMap& folder, const QVariantMap& result)
{
    const QString uuid = folder.value(QStringLiteral("uuid")).toString();
    if (captureCertificate(uuid) != folder.value(QStringLiteral("pin")).toString()) {
        m_browseMessage = tr("Host identity changed during folder selection.");
        emit changed();
        return;
    }
    const QVariantList manifest = result.value(QStringLiteral("entries")).toList();
    // One row is reserved for the folder itself. With a limit of 100 and 40 rows in use, 59
    // entries fit (59 + 40 + 1 = 100) and 60 are refused. Omitted entries also refuse the folder,
    // since the download would be incomplete.
    if (manifest.size() + m_jobs.size() > k_MaxJobs - 1 || result.value(QStringLiteral("omitted")).toInt() > 0) {
        m_browseMessage = tr("Folder is incomplete or exceeds limits; select supported files individually.");
        emit changed();
        return;
    }
    const QVariantMap entry = folder.value(QStringLiteral("entry")).toMap();
    const QString root = entry.value(QStringLiteral("path")).toString();
    const QString groupName = entry.value(QStringLiteral("name")).toString();
    const QString prefix = root + QLatin1Char('/');

    const QString groupId = freshId();
    const QVariantMap target = resolve(uuid);
    const QString destination = folder.value(QStringLiteral("destination")).toString();
    const QString policy = folder.value(QStringLiteral("policy")).toString();
    // Every entry is checked before anything is added, the folder itself too (an empty folder
    // has no entry whose path would carry its name): a refused one queues nothing.
    const std::optional<Job> folderJob = downloadJob(uuid, target, entry, destination, policy, groupId, groupName, QString());
    if (!folderJob || !portableManifest(manifest, root)) {
        m_browseMessage = tr("Invalid or non-portable Host folder manifest.");
        emit changed();
        return;
    }

    // Every entry was accepted above, so each becomes a job.
    QList<Job> added;
    added.append(*folderJob);
    for (const QVariant& value : manifest) {
        const QVariantMap item = value.toMap();
        // Dereferencing is valid because portableManifest has already applied the same checks,
        // including the one on slashes. The relative path is what follows the prefix: for root
        // "Docs", 5 characters are cut and "Docs/a/b.txt" gives "a/b.txt".
        added.append(*downloadJob(uuid, target, item, destination, policy, groupId, groupName,
                                  item.value(QStringLiteral("path")).toString().mid(prefix.size())));
    }
    // A plan the store cannot take is refused before anything is queued: only this folder is
    // refused, and the queue goes on.
    const QByteArray plan = m_storagePath.isEmpty() ? QByteArray() : planText(added);
    if (plan.size() > k_MaxPlanBytes) {
        m_browseMessage = folderTooLarge(int(manifest.size()));
        emit changed();
        return;
    }
    for (const Job& job : std::as_const(added)) {
        appendJob(job);
        m_batch.insert(job.id);
    }
    // The plan is written first, then the job records, and it is committed only when all of them
    // were saved. A failure sets m_storageError and returns without starting the queue.
    if (!m_storagePath.isEmpty()) {
        bool saved = writePlan(groupId, plan);
        if (saved) {
            for (const Job& job : std::as_const(added)) {
                // saveJob stands first in the expression so that it still runs for the remaining
                // jobs after one has failed.
                saved = saveJob(job) && saved;
            }
        }
        if (!saved || !commitPlan(groupId)) {
            m_storageError = tr("Cannot save complete download plan. Restore storage and restart the Client.");
            emit changed();
            return;
        }
    }
    m_browseMessage = tr("Folder downloads queued.");
    emit changed();
    startNext();
}

QString FileTransferManager::shownName(const QString& name) const
{
    return CorvantisApiHelpers::shownFileName(name);
}

QString FileTransferManager::defaultDownloadDirectory() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty()) {
        return {};
    }
    // The folder is created if needed because download accepts only an existing directory.
    QDir().mkpath(folder);
    return folder;
}

// Ends a job in one of three ways: the active one is stopped through the worker, one that may have
// left data on the Host is queued again to release it, and any other is canceled at once.
void FileTransferManager::cancel(const QString& id)
{
    const int row = find(id);
    if (row < 0 || m_stopping) {
        return;
    }
    Job& job = m_jobs[row];
    if (!pending(job.state) && !transfer_job::isSuspended(job.state) && job.state != QLatin1String("review")) {
        return;
    }
    if (id == m_active) {
        // The row only becomes "canceling" here, because the worker is told through a queued call
        // and has not stopped yet.
        job.cancelRemote = true;
        job.state = QStringLiteral("canceling");
        update(row);
        FileTransferWorker* worker = m_worker;
        QMetaObject::invokeMethod(worker, [worker, id]() { worker->cancel(id); }, Qt::QueuedConnection);
        return;
    }
    // A remote id, or a durable job that has started, means the Host may hold data for it. The row
    // returns to the queue with cancelRemote set, which also keeps pause from holding it back.
    if (!job.remoteId.isEmpty() || (job.started && job.durable)) {
        job.cancelRemote = true;
        job.state = QStringLiteral("queued");
        job.message = tr("Waiting to cancel retained Host data…");
        update(row);
        startNext();
        return;
    }
    job.state = QStringLiteral("canceled");
    job.message = tr("Canceled locally. Any unacknowledged Host session expires automatically.");
    update(row);
}

void FileTransferManager::cancelAll()
{
    // Ids are collected first because cancel changes rows and may start the queue, so the list is
    // not walked while that happens.
    QStringList ids;
    for (const Job& job : std::as_const(m_jobs)) {
        ids << job.id;
    }
    for (const QString& id : ids) {
        cancel(id);
    }
}

// A waiting or scanning row is paused here directly. The active one is left to the worker, and
// only if it is resumable, so its state does not change in this method.
void FileTransferManager::pause(const QString& id)
{
    const int row = find(id);
    if (row < 0 || m_stopping || m_jobs.at(row).cancelRemote) {
        return;
    }
    Job& job = m_jobs[row];
    if (id != m_active && (job.state == QLatin1String("queued") || job.state == QLatin1String("scanning"))) {
        // Moving the generation on sets the row apart from any scan begun under the old number.
        job.scanGeneration++;
        job.state = QStringLiteral("paused");
        job.message = tr("Paused before upload.");
        update(row);
        return;
    }
    if (id == m_active && job.resumable) {
        FileTransferWorker* worker = m_worker;
        QMetaObject::invokeMethod(worker, [worker, id]() { worker->pause(id); }, Qt::QueuedConnection);
    }
}

void FileTransferManager::pauseAll()
{
    QStringList ids;
    for (const Job& job : std::as_const(m_jobs)) {
        if (pending(job.state)) {
            ids << job.id;
        }
    }
    for (const QString& id : ids) {
        pause(id);
    }
}

void FileTransferManager::resume(const QString& id)
{
    const int row = find(id);
    if (row < 0 || m_stopping || !transfer_job::isSuspended(m_jobs.at(row).state)) {
        return;
    }
    Job& job = m_jobs[row];
    // A suspended scan runs again through scanFolder and needs no pin check here.
    if (job.kind == QLatin1String("scan")) {
        job.state = QStringLiteral("scanning");
        update(row);
        scanFolder(id);
        return;
    }
    // The certificate stored with the job must still be the Host's. On a mismatch the row stays
    // suspended, so resume can be tried again once the pairing is back.
    if (pinHolds(job.target, resolve(job.uuid))) {
        job.state = QStringLiteral("queued");
        job.message = job.cancelRemote ? tr("Retrying pending cancellation…") : tr("Waiting to resume…");
        // The batch may have been cleared while the job was suspended, so the id is added again.
        m_batch.insert(id);
        update(row);
        startNext();
    }
    else {
        job.message = tr("Cannot resume: Host is unavailable or pairing changed.");
        update(row);
    }
}

void FileTransferManager::resumeAll()
{
    QStringList ids;
    for (const Job& job : std::as_const(m_jobs)) {
        if (transfer_job::isSuspended(job.state)) {
            ids << job.id;
        }
    }
    for (const QString& id : ids) {
        resume(id);
    }
}

// Gives the copy a new id and clears the remote id, digest and progress, so it starts from the
// beginning. Path, target, group and conflict policy are kept, and the original row is not
// changed.
FileTransferManager::Job FileTransferManager::retryCopy(const Job& job) const
{
    Job copy = job;
    copy.id = freshId();
    copy.remoteId.clear();
    copy.digest.clear();
    copy.started = false;
    copy.cancelRemote = false;
    copy.sent = 0;
    copy.speed = 0;
    copy.state = QStringLiteral("queued");
    copy.message.clear();
    return copy;
}

// Chooses how to run a finished job again: a suspended one is resumed, a single upload or a folder
// scan is enqueued from its path, and a download or a file within an uploaded folder is copied as
// a new row.
void FileTransferManager::retry(const QString& id)
{
    const int row = find(id);
    if (row < 0 || m_stopping || pending(m_jobs.at(row).state)) {
        return;
    }
    if (transfer_job::isSuspended(m_jobs.at(row).state)) {
        resume(id);
        return;
    }
    // This is a copy rather than a reference because enqueue and appendJob add to m_jobs, which
    // can move its elements.
    const Job job = m_jobs.at(row);
    const bool download = job.direction == QLatin1String("download");
    if ((!download && job.path.isEmpty()) || job.kind == QLatin1String("selection")) {
        return;
    }
    if (!pinHolds(job.target, resolve(job.uuid))) {
        m_jobs[row].message = download ? tr("Host identity changed; refresh Host files.")
                                       : tr("Cannot retry: Host is unavailable or pairing changed. Select the "
                                            "intended Host again.");
        update(row);
        return;
    }
    // Going through enqueue reads the file's size and type again, and a folder is scanned afresh.
    if (!download && (job.groupId.isEmpty() || job.kind == QLatin1String("scan"))) {
        enqueue(job.uuid, { job.path }, job.conflict, job.reviewRequired);
        return;
    }
    // Copies count against the row limit too, so a restart never meets an oversized queue.
    if (m_jobs.size() >= k_MaxJobs) {
        m_queueMessage = queueFullMessage();
        emit changed();
        return;
    }
    Job copy = retryCopy(job);
    // An upload's earlier approval and expected state belong to the previous attempt, so the copy
    // starts without them.
    if (!download) {
        copy.approved = false;
        copy.expected = QVariant();
    }
    appendJob(copy);
    saveJob(copy);
    emit changed();
    startNext();
}

void FileTransferManager::retryFailed()
{
    // The ids are fixed before the first retry, so copies appended along the way are not retried
    // in the same pass.
    QStringList ids;
    for (const Job& job : std::as_const(m_jobs)) {
        if (job.state == QLatin1String("failed") || job.state == QLatin1String("interrupted")) {
            ids << job.id;
        }
    }
    for (const QString& id : ids) {
        retry(id);
    }
}

// Changes only the path and message of an upload that is not pending. The state stays as it is, so
// the user still has to resume or retry.
void FileTransferManager::relocateSource(const QString& id, const QString& path)
{
    const int row = find(id);
    if (row < 0 || path.isEmpty() || m_jobs.at(row).direction != QLatin1String("upload") ||
        pending(m_jobs.at(row).state)) {
        return;
    }
    m_jobs[row].path = QFileInfo(path).absoluteFilePath();
    m_jobs[row].message = tr("Source location updated. Resume will verify original content.");
    update(row);
}

// Points all uploads of a group at a new root folder. A symbolic link is refused as the root.
void FileTransferManager::relocateFolder(const QString& id, const QString& path)
{
    const int row = find(id);
    if (row < 0) {
        return;
    }
    const Job& job = m_jobs.at(row);
    const QFileInfo info(path);
    if (job.direction != QLatin1String("upload") || job.groupId.isEmpty() || !info.isDir() || info.isSymLink()) {
        return;
    }
    const QString group = job.groupId;
    // One pending member blocks the whole move, so no path changes while a job in the group may be
    // using it.
    for (const Job& other : std::as_const(m_jobs)) {
        if (other.groupId == group && pending(other.state)) {
            return;
        }
    }
    const QString root = info.absoluteFilePath();
    for (int i = 0; i < m_jobs.size(); i++) {
        Job& entry = m_jobs[i];
        if (entry.groupId != group || entry.direction != QLatin1String("upload")) {
            continue;
        }
        // With root "/mnt/new", a relative path of "a/b.txt" gives "/mnt/new/a/b.txt". The row for
        // the folder itself has no relative path and gets the root.
        entry.path = entry.relativePath.isEmpty() ? root : root + QLatin1Char('/') + entry.relativePath;
        entry.message = tr("Folder access updated. Resume verifies previously started files.");
        update(i);
    }
}

// Moves a download, or all downloads of its group, to another local folder. The affected rows are
// gathered first, so a pending one ends the call before any row has changed.
void FileTransferManager::relocateDestination(const QString& id, const QString& path)
{
    const int row = find(id);
    if (row < 0 || m_stopping || !m_storageError.isEmpty()) {
        return;
    }
    const QFileInfo info(path);
    if (m_jobs.at(row).direction != QLatin1String("download") || !info.isDir() || info.isSymLink()) {
        return;
    }
    const QString group = m_jobs.at(row).groupId;
    QList<int> rows;
    for (int i = 0; i < m_jobs.size(); i++) {
        const Job& job = m_jobs.at(i);
        // A job without a group affects only its own row. Comparing empty group ids would pull in
        // all other ungrouped downloads.
        const bool affected = group.isEmpty() ? i == row
                                              : job.groupId == group && job.direction == QLatin1String("download");
        if (affected) {
            if (pending(job.state)) {
                return;
            }
            rows << i;
        }
    }
    // The canonical path has links in its parent folders resolved, so the jobs store the real
    // location.
    const QString canonical = info.canonicalFilePath();
    for (int i : rows) {
        Job& job = m_jobs[i];
        job.localRoot = canonical;
        job.path = canonical;
        job.destinationRegrant = true;
        job.message = tr("Destination access updated. Resume validates the original staging, directory ownership "
                         "and content before continuing.");
        update(i);
    }
}

// Saves the policy for later uploads and, when nothing is pending, applies it to rows waiting for
// review, which go back to the queue.
void FileTransferManager::setConflictPolicy(const QString& policy)
{
    if (!transfer_job::isConflictPolicy(policy)) {
        return;
    }
    m_conflictPolicy = policy;
    QSettings().setValue(QStringLiteral("fileTransfers/conflictPolicy"), policy);
    if (anyPending()) {
        emit changed();
        return;
    }
    // A group with a started member keeps its old policy, so one folder is not transferred partly
    // under one policy and partly under another.
    QSet<QString> startedGroups;
    for (const Job& job : std::as_const(m_jobs)) {
        if (job.started && !job.groupId.isEmpty()) {
            startedGroups.insert(job.groupId);
        }
    }
    for (int row = 0; row < m_jobs.size(); row++) {
        Job& job = m_jobs[row];
        if (job.state != QLatin1String("review") || job.started ||
            (!job.groupId.isEmpty() && startedGroups.contains(job.groupId))) {
            continue;
        }
        // The expected state and approval were given under the old policy, so both are cleared
        // before the row is queued again.
        job.conflict = policy;
        job.expected = QVariant();
        job.approved = false;
        job.state = QStringLiteral("queued");
        update(row);
    }
    startNext();
    emit changed();
}

// Approves all rows in review together, but only when nothing is pending. Unlike a policy change,
// it keeps each row's conflict policy and expected state.
void FileTransferManager::approveReviewed()
{
    if (anyPending() || m_stopping) {
        return;
    }
    for (int row = 0; row < m_jobs.size(); row++) {
        if (m_jobs.at(row).state == QLatin1String("review")) {
            m_jobs[row].approved = true;
            m_jobs[row].state = QStringLiteral("queued");
            update(row);
        }
    }
    startNext();
}
