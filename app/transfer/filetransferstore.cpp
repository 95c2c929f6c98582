// The job store of FileTransferManager: one JSON record per job in the store folder, folder
// plans that add many jobs at once, the cleared-history log, the lock that keeps a second
// client out, and the recovery that runs at construction.

#include "filetransfermanager.h"

#include "transferdisk.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps the transfer queue on disk so that it survives a restart or a crash. Jobs become JSON
// through jobObject() and come back through jobFromRecord(); saveJob() replaces a file only when
// its text changed. A group of jobs is covered by a plan holding all its records until
// commitPlan() retires it. restoreJobs() takes the lock, which the job and history saves require,
// then reads the cleared log, finishes open plans and loads the job files, in that order, as each
// step relies on the one before. An empty storage path turns persistence off, and saves then
// report success.
constexpr qint64 k_MaxRecordBytes = 65536;
constexpr int k_MaxPlanJobs = 4096;
const char k_LockName[] = "queue.lock";
const char k_ClearedName[] = "cleared.jobs";
const char k_SetAsideName[] = "unusable";
// Replaces a finished plan. It names no jobs, so recovery has nothing to write for it and just
// removes the file.
const QByteArray k_CommittedPlan = QByteArrayLiteral("{\"committed\":true}");

using Job = FileTransferManager::Job;

// Recovery builds this name again from each entry's group id and compares it with the file found,
// so a change here makes existing plans unreadable.
QString planName(const QString& groupId)
{
    return QStringLiteral("group-") + groupId + QStringLiteral(".plan");
}

// Atomic replacement through a temporary file in the same folder.
bool writeAtomically(const QString& path, const QByteArray& bytes, bool privateMode)
{
    QSaveFile file(path);
    // With the fallback on, QSaveFile could write straight into the old file where no temporary
    // one can be made, and a crash would leave half a record.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Restricted while the temporary file is still empty, so the content is at no time readable by
    // other users.
    if (privateMode && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    // A short write is dropped and the previous file stays as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The whole file when it opens and holds at most limit bytes; null otherwise.
QByteArray readBounded(const QString& path, qint64 limit, bool* ok)
{
    QFile file(path);
    *ok = false;
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // One byte more than allowed shows an oversized file without reading all of it: with a limit
    // of 65536, a file of that size passes and one of 65537 yields 65537 bytes and fails.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit || file.error() != QFileDevice::NoError) {
        return {};
    }
    *ok = true;
    return bytes;
}

// Only the JSON number 1 passes; the text "1" and true do not.
bool isOne(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == 1;
}

// The whole text: QUuid::fromString reads the first 36 characters and ignores what follows, and
// an id names a file of the store.
bool isUuid(const QString& text)
{
    const QUuid uuid = QUuid::fromString(text);
    // Accepted with or without braces and in either case. An id followed by ".bak" still parses,
    // but its text no longer equals either form.
    return !uuid.isNull() && (uuid.toString(QUuid::WithoutBraces).compare(text, Qt::CaseInsensitive) == 0 ||
                              uuid.toString(QUuid::WithBraces).compare(text, Qt::CaseInsensitive) == 0);
}

// The record of a job file, when recovery can use it.
bool readRecord(const QString& path, const QString& file, QJsonObject* record)
{
    bool ok = false;
    const QByteArray bytes = readBounded(path, k_MaxRecordBytes, &ok);
    *record = ok ? QJsonDocument::fromJson(bytes).object() : QJsonObject();
    const QString recordId = record->value(QStringLiteral("id")).toString();
    // The id must also match the file name, so a record copied under another name is not loaded as
    // a second job with the same id.
    return ok && isOne(record->value(QStringLiteral("version"))) && isUuid(recordId) &&
           recordId + QStringLiteral(".json") == file && record->value(QStringLiteral("path")).isString();
}

// A job file recovery cannot use goes, as it is, into a folder of the store where nothing reads
// or counts it; false when it stays where it is.
bool setAside(const QString& storagePath, const QString& file)
{
    // Errors of the disk helpers arrive as exceptions; they become false here so that recovery can
    // go on with the other files.
    try {
        transfer_disk::Directory store(storagePath);
        const std::unique_ptr<transfer_disk::Directory> aside = store.child(QLatin1String(k_SetAsideName), true);
        return aside->moveNoReplace(store, file, file);
    }
    catch (const std::exception&) {
        return false;
    }
}

// Missing keys take defaults, so records without "conflict" or "direction" still load, as
// "keep-both" and "upload". Of the target only the UUID and certificate return. The sent count is
// not in the record; restoreJobs() sets it.
Job jobFromRecord(const QJsonObject& o)
{
    const auto text = [&o](const char* key) { return transfer_disk::recordText(o, key); };
    const auto flag = [&o](const char* key) { return o.value(QLatin1String(key)).toBool(false); };
    Job job;
    job.id = text("id");
    job.uuid = text("uuid");
    job.path = text("path");
    job.name = text("name");
    job.remoteName = text("remote_name");
    job.target.insert(QStringLiteral("uuid"), job.uuid);
    job.target.insert(QStringLiteral("certificate"), text("certificate"));
    job.host = text("host");
    job.state = text("state");
    job.message = text("message");
    job.destination = text("destination");
    job.remoteId = text("remote_id");
    job.digest = text("digest").toLatin1();
    job.total = o.value(QStringLiteral("total")).toInteger();
    job.resumable = flag("resumable");
    job.started = flag("started");
    job.durable = flag("durable");
    job.cancelRemote = flag("cancel_requested");
    job.kind = text("kind");
    job.groupId = text("group_id");
    job.groupName = text("group_name");
    job.relativePath = text("relative_path");
    job.conflict = o.contains(QStringLiteral("conflict")) ? text("conflict") : QStringLiteral("keep-both");
    job.reviewRequired = flag("review_required");
    job.approved = flag("approved");
    job.reviewAction = text("review_action");
    // A saved null stands for "no review value", as an invalid variant is written.
    if (!o.value(QStringLiteral("expected")).isNull() && !o.value(QStringLiteral("expected")).isUndefined()) {
        job.expected = o.value(QStringLiteral("expected")).toVariant();
    }
    job.direction = o.contains(QStringLiteral("direction")) ? text("direction") : QStringLiteral("upload");
    job.remotePath = text("remote_path");
    job.remoteVersion = text("remote_version");
    job.localRoot = text("local_root");
    job.destinationRegrant = flag("destination_regrant");
    return job;
}

} // namespace

// The counterpart of jobFromRecord(): a field must be added to both under the same key or it is
// lost at the next restart. readRecord() accepts only version 1, so raising the number here alone
// would make recovery set every new record aside.
QJsonObject FileTransferManager::jobObject(const Job& job) const
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), 1);
    o.insert(QStringLiteral("id"), job.id);
    o.insert(QStringLiteral("uuid"), job.uuid);
    o.insert(QStringLiteral("path"), job.path);
    o.insert(QStringLiteral("name"), job.name);
    o.insert(QStringLiteral("remote_name"), job.remoteName);
    o.insert(QStringLiteral("certificate"), job.target.value(QStringLiteral("certificate")).toString());
    o.insert(QStringLiteral("host"), job.host);
    o.insert(QStringLiteral("state"), job.state);
    o.insert(QStringLiteral("message"), job.message);
    o.insert(QStringLiteral("destination"), job.destination);
    o.insert(QStringLiteral("remote_id"), job.remoteId);
    o.insert(QStringLiteral("digest"), QString::fromLatin1(job.digest));
    o.insert(QStringLiteral("total"), job.total);
    o.insert(QStringLiteral("resumable"), job.resumable);
    o.insert(QStringLiteral("started"), job.started);
    o.insert(QStringLiteral("durable"), job.durable);
    o.insert(QStringLiteral("cancel_requested"), job.cancelRemote);
    o.insert(QStringLiteral("kind"), job.kind);
    o.insert(QStringLiteral("group_id"), job.groupId);
    o.insert(QStringLiteral("group_name"), job.groupName);
    o.insert(QStringLiteral("relative_path"), job.relativePath);
    o.insert(QStringLiteral("conflict"), job.conflict);
    o.insert(QStringLiteral("review_required"), job.reviewRequired);
    o.insert(QStringLiteral("approved"), job.approved);
    o.insert(QStringLiteral("review_action"), job.reviewAction);
    o.insert(QStringLiteral("expected"), QJsonValue::fromVariant(job.expected));
    o.insert(QStringLiteral("direction"), job.direction);
    o.insert(QStringLiteral("remote_path"), job.remotePath);
    o.insert(QStringLiteral("remote_version"), job.remoteVersion);
    o.insert(QStringLiteral("local_root"), job.localRoot);
    o.insert(QStringLiteral("destination_regrant"), job.destinationRegrant);
    return o;
}

QByteArray FileTransferManager::jobRecord(const Job& job) const
{
    // QJsonObject keeps its keys sorted, so the compact text is canonical.
    return QJsonDocument(jobObject(job)).toJson(QJsonDocument::Compact);
}

// True means the job is on disk as given, or that no store is in use. Without the lock nothing is
// written, since another client may own the folder.
bool FileTransferManager::saveJob(const Job& job)
{
    if (m_storagePath.isEmpty()) {
        return true;
    }
    if (!m_storeLocked) {
        return false;
    }
    const QByteArray record = jobRecord(job);
    if (record.size() > k_MaxRecordBytes) {
        // Recovery reads no larger record, so none is written.
        m_queueMessage = tr("A transfer is too large to save and will not be restored after a restart.");
        emit changed();
        return false;
    }
    // m_saved holds the bytes last written for each job, so an unchanged job costs no disk write.
    // It is updated only after a successful write, and a failed one is therefore tried again at
    // the next save.
    const auto saved = m_saved.constFind(job.id);
    if (saved != m_saved.constEnd() && *saved == record) {
        return true;
    }
    if (!writeAtomically(m_storagePath + QLatin1Char('/') + job.id + QStringLiteral(".json"), record, true)) {
        m_storageError =
            tr("Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.");
        emit changed();
        return false;
    }
    m_saved.insert(job.id, record);
    return true;
}

// Holds complete job records, not just ids, because recovery writes an entry out as the job's own
// file when that file is missing.
QByteArray FileTransferManager::planText(const QList<Job>& jobs) const
{
    QJsonArray records;
    for (const Job& job : jobs) {
        records.append(jobObject(job));
    }
    const QJsonObject plan { { QStringLiteral("jobs"), records }, { QStringLiteral("committed"), false } };
    return QJsonDocument(plan).toJson(QJsonDocument::Compact);
}

// Recovery stops at a plan over this limit, so a larger one is refused before it reaches the disk.
bool FileTransferManager::writePlan(const QString& groupId, const QByteArray& plan)
{
    if (plan.size() > k_MaxPlanBytes) {
        return false;
    }
    return writeAtomically(m_storagePath + QLatin1Char('/') + planName(groupId), plan, false);
}

// The marker goes in first, so a crash before the removal, or a failed removal, leaves a plan that
// does nothing. If an open plan were left behind, the next start would write its missing jobs
// again.
bool FileTransferManager::commitPlan(const QString& groupId)
{
    const QString path = m_storagePath + QLatin1Char('/') + planName(groupId);
    if (!writeAtomically(path, k_CommittedPlan, false)) {
        return false;
    }
    QFile::remove(path);
    return true;
}

// Writes the whole log from memory each time. The ids in it keep cleared jobs from coming back
// while their files still exist.
bool FileTransferManager::saveClearedHistory()
{
    if (m_storagePath.isEmpty()) {
        return true;
    }
    if (!m_storeLocked) {
        return false;
    }
    QJsonArray records;
    for (const QVariantMap& record : std::as_const(m_clearedHistory)) {
        records.append(QJsonObject::fromVariantMap(record));
    }
    const QJsonObject log { { QStringLiteral("format"), 1 }, { QStringLiteral("records"), records } };
    const QByteArray text = QJsonDocument(log).toJson(QJsonDocument::Compact);
    try {
        transfer_disk::Directory folder(m_storagePath);
        // Recovery reads no larger log and would stop there, so the earlier one is kept and the
        // failure reported.
        if (text.size() > k_MaxPlanBytes) {
            return false;
        }
        folder.save(QLatin1String(k_ClearedName), text);
        return true;
    }
    catch (const std::exception&) {
        return false;
    }
}

// m_jobs is assigned only at the very end, so a recovery that stops early leaves the queue empty
// with m_storageError set, not partly filled. Single job files that cannot be used do not stop it;
// a bad cleared log or plan does.
void FileTransferManager::restoreJobs()
{
    if (m_storagePath.isEmpty()) {
        return;
    }
    QDir folder(m_storagePath);
    if (!QDir().mkpath(m_storagePath)) {
        m_storageError = tr("Cannot create transfer history directory.");
        return;
    }
    ::chmod(QFile::encodeName(m_storagePath).constData(), 0700);

    const QByteArray lockPath = QFile::encodeName(folder.filePath(QLatin1String(k_LockName)));
    // O_NOFOLLOW refuses a link in place of the lock file, O_NONBLOCK avoids waiting on a special
    // file, which the S_ISREG test then rejects, and O_CLOEXEC keeps child processes from
    // inheriting the descriptor and with it the lock.
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info {};
    // LOCK_NB makes a second client fail at once instead of hanging at startup.
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        m_storageError = tr("Cannot lock transfer history; another Client may be using it.");
        return;
    }
    // The lock lasts as long as the descriptor is open, so it is handed to a member that closes it
    // on destruction. If QFile does not take it over, it has to be closed by hand.
    m_storeFile = std::make_unique<QFile>();
    if (!m_storeFile->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_storeFile.reset();
        m_storageError = tr("Cannot open transfer history lock.");
        return;
    }
    m_storeLocked = true;

    bool ok = false;
    // Read before plans and job files, because both passes skip the ids found here. A missing log
    // is normal; an unreadable one ends recovery, as cleared jobs could otherwise reappear.
    if (folder.exists(QLatin1String(k_ClearedName))) {
        const QByteArray bytes = readBounded(folder.filePath(QLatin1String(k_ClearedName)), k_MaxPlanBytes, &ok);
        if (!ok) {
            m_storageError = tr("Cannot read pending history cleanup.");
            return;
        }
        const QJsonObject log = QJsonDocument::fromJson(bytes).object();
        if (!isOne(log.value(QStringLiteral("format"))) ||
            !log.value(QStringLiteral("records")).isArray()) {
            m_storageError = tr("Invalid pending history cleanup; preserve its recovery data.");
            return;
        }
        for (const QJsonValue& value : log.value(QStringLiteral("records")).toArray()) {
            const QString id = value.toObject().value(QStringLiteral("id")).toString();
            const QUuid parsed = QUuid::fromString(id);
            // Stricter than isUuid(): only the lower-case form without braces passes, since these
            // ids are compared as text with file names. A repeated id is refused too.
            if (parsed.isNull() || parsed.toString(QUuid::WithoutBraces) != id || m_clearedHistory.contains(id)) {
                m_storageError = tr("Invalid cleared transfer identity.");
                return;
            }
            m_clearedHistory.insert(id, value.toObject().toVariantMap());
        }
    }

    // Plans are finished before the job files are listed, so the files they write are part of that
    // listing.
    const QStringList plans = folder.entryList({ QStringLiteral("group-*.plan") },
                                               QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted);
    for (const QString& planFile : plans) {
        bool settled = true;
        const QByteArray bytes = readBounded(folder.filePath(planFile), k_MaxPlanBytes, &ok);
        if (!ok) {
            m_storageError = tr("Cannot recover folder plan.");
            return;
        }
        const QJsonObject plan = QJsonDocument::fromJson(bytes).object();
        // Anything but a plain true counts as open. Text that is not valid JSON gives an empty
        // object, and so fails the check for an empty job list just below.
        if (plan.value(QStringLiteral("committed")) != QJsonValue(true)) {
            const QJsonArray jobs = plan.value(QStringLiteral("jobs")).toArray();
            if (jobs.isEmpty() || jobs.size() > k_MaxPlanJobs) {
                m_storageError = tr("Invalid saved folder plan.");
                return;
            }
            // All entries are checked before the second loop writes the first one, so an invalid
            // plan changes no job file.
            for (const QJsonValue& value : jobs) {
                const QJsonObject entry = value.toObject();
                const QString id = entry.value(QStringLiteral("id")).toString();
                if (!isUuid(id) || planName(entry.value(QStringLiteral("group_id")).toString()) != planFile) {
                    m_storageError = tr("Invalid folder plan identity.");
                    return;
                }
            }
            for (const QJsonValue& value : jobs) {
                const QJsonObject entry = value.toObject();
                const QString id = entry.value(QStringLiteral("id")).toString();
                if (m_clearedHistory.contains(id)) {
                    continue;
                }
                const QString jobFile = id + QStringLiteral(".json");
                const QString jobPath = folder.filePath(jobFile);
                bool keep = false;
                // A link is read and written through by neither: it is set aside as it is.
                const QFileInfo found(jobPath);
                if (found.isSymLink() || found.exists()) {
                    QJsonObject existing;
                    if (!found.isSymLink() && found.isFile() && readRecord(jobPath, jobFile, &existing)) {
                        // A usable record already on disk may be newer than the plan's copy and is
                        // kept, unless its kind is "scan", which the plan's entry replaces. After
                        // an unusable file is set aside, its name is free and the plan's entry is
                        // written there.
                        keep = existing.value(QStringLiteral("kind")).toString() != QLatin1String("scan");
                    }
                    else if (!setAside(m_storagePath, jobFile)) {
                        // Neither written over nor lost: the plan stays for the next start.
                        m_queueMessage = tr("Some saved transfers could not be read and are not shown.");
                        settled = false;
                        continue;
                    }
                }
                if (!keep && !writeAtomically(jobPath, QJsonDocument(entry).toJson(QJsonDocument::Compact), true)) {
                    m_storageError = tr("Cannot restore folder plan.");
                    return;
                }
            }
        }
        // An unsettled plan is left uncommitted, so its remaining job is tried again at the next
        // start.
        if (!settled) {
            continue;
        }
        // Same two steps as commitPlan(): marker first, then removal.
        if (!writeAtomically(folder.filePath(planFile), k_CommittedPlan, false)) {
            m_storageError = tr("Cannot commit recovered folder plan.");
            return;
        }
        QFile::remove(folder.filePath(planFile));
    }

    // Sorted by name, so the restored queue is ordered by job id, not by the time jobs were added.
    const QStringList files =
        folder.entryList({ QStringLiteral("*.json") }, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    QList<Job> restored;
    for (const QString& file : files) {
        // Cleared jobs wait only for their removal, so they count toward nothing, and a queue
        // over its limit still removes them: that is how it gets back under.
        if (m_clearedHistory.contains(file.chopped(5))) {
            continue;
        }
        QJsonObject record;
        if (!readRecord(folder.filePath(file), file, &record)) {
            // Kept, out of the queue and of its count: one record that cannot be read or used
            // does not keep the others, or new transfers, from the user.
            setAside(m_storagePath, file);
            m_queueMessage = tr("Some saved transfers could not be read and are not shown.");
            continue;
        }
        // Tested before adding, so exactly k_MaxJobs usable records load and one more stops
        // recovery. The cleanup is still scheduled on this path.
        if (restored.size() == k_MaxJobs) {
            m_storageError = tr("Saved transfer queue exceeds its limit.");
            QTimer::singleShot(0, this, &FileTransferManager::pruneClearedHistory);
            return;
        }
        Job job = jobFromRecord(record);
        // Nothing runs after a restart, so active states are replaced. A job that had not started,
        // or can resume, becomes "paused"; one that started and cannot resume becomes
        // "unconfirmed", because the host may already have the file.
        if (pending(job.state)) {
            job.state = job.started ? (job.resumable ? QStringLiteral("paused") : QStringLiteral("unconfirmed"))
                                    : QStringLiteral("paused");
            // Comes first because an interrupted cancel matters more to the user than the state
            // chosen above.
            if (job.cancelRemote) {
                job.message = tr("Cancellation was interrupted. Resume retries cancellation, not the upload.");
            }
            else if (job.state == QLatin1String("unconfirmed")) {
                job.message = tr("Previous upload completion is unknown. Check the destination before retrying.");
            }
            else {
                job.message = tr("Restored transfer. Resume to check Host and source access.");
            }
        }
        // Progress is not stored: a done job shows its full size, others begin at 0.
        job.sent = job.state == QLatin1String("done") ? job.total : 0;
        restored.append(job);
    }
    m_jobs = restored;
    // Runs from the event loop, after the constructor that calls this recovery has returned.
    QTimer::singleShot(0, this, &FileTransferManager::pruneClearedHistory);
}
