// Clearing the transfer history: clearFinished removes finished entries at once;
// clearHistory writes its intent to "cleared.jobs" first and leaves the removal of job
// files and local download state to pruneClearedHistory, which survives restarts.

#include "filetransfermanager.h"

#include "filedownloadstorage.h"
#include "transferdisk.h"

#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

namespace {

// Counts as finished whatever is neither pending, suspended nor waiting for review, so "done",
// "skipped" and "failed" qualify, and so does a state string that no test here knows.
bool clearsFinished(const QString& state)
{
    return !transfer_job::isPending(state) && !transfer_job::isSuspended(state) && state != QLatin1String("review");
}

// Only a name that is not there is absent; one that cannot be looked at may still hold state.
bool surelyAbsent(const QString& path)
{
    // lstat looks at the name itself, so a dangling symbolic link still counts as present. errno
    // is read only after a failed call, and a failure such as EACCES or ENOTDIR answers false.
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}

} // namespace

// Takes each finished row through three steps: forget the local download state, remove the job
// file, drop the row. A failed step keeps the row and goes on with the next one, so a row never
// disappears while its job file could not be removed.
void FileTransferManager::clearFinished()
{
    // Rows are visited from last to first because removeAt shifts the later ones down. Removing
    // row 3 of 5 moves row 4 to 3, which has been visited already, and the loop goes on at 2.
    for (int row = int(m_jobs.size()) - 1; row >= 0; row--) {
        const Job& job = m_jobs.at(row);
        // The active job is kept whatever its state says: onState may already have given it a
        // final state while m_active is set until onCompleted.
        if (!clearsFinished(job.state) || job.id == m_active) {
            continue;
        }
        // The row of a refused host name never opened any local download state.
        if (job.direction == QLatin1String("download") && job.kind != QLatin1String("selection")) {
            try {
                // A single file is stored under its remote name and a folder member under its
                // relative path. startNext gives the worker the same choice as local_relative, and
                // the two must agree for the storage to find its state.
                FileDownloadStorage storage(job.id, job.localRoot, job.groupId.isEmpty() ? job.remoteName : job.relativePath,
                                            job.conflict, job.groupId, job.groupName,
                                            job.kind == QLatin1String("directory"), recoveryRoot(),
                                            job.destinationRegrant, false);
                storage.forget();
            }
            catch (const std::exception&) {
                m_jobs[row].message = tr("Cannot clear local download state; restore its destination access first.");
                update(row);
                continue;
            }
        }
        const QString file = m_storagePath + QLatin1Char('/') + job.id + QStringLiteral(".json");
        if (!m_storagePath.isEmpty() && QFileInfo::exists(file) && !QFile::remove(file)) {
            // While m_storageError is set, startNext hands out no job, so this failure also holds
            // the queue.
            m_storageError = tr("Cannot clear saved transfer history.");
            continue;
        }
        m_saved.remove(job.id);
        beginRemoveRows(QModelIndex(), row, row);
        m_jobs.removeAt(row);
        endRemoveRows();
    }
    // The limit notices go once there is room again, even if this call removed no row. A storage
    // error with another text, such as the one set above, stays.
    if (m_jobs.size() < k_MaxJobs) {
        m_queueMessage.clear();
        if (m_storageError.startsWith(tr("Transfer queue limit"))) {
            m_storageError.clear();
        }
    }
    emit changed();
}

// Clears more than clearFinished: every job that is not pending goes, including paused,
// interrupted, failed and review rows. With a storage path the store must be locked by this
// instance; without one the method works on the rows in memory.
void FileTransferManager::clearHistory()
{
    if (m_stopping || (!m_storagePath.isEmpty() && !m_storeLocked)) {
        return;
    }
    // Kept to undo the inserts below if the intent cannot be saved. QHash shares its data, so the
    // copy costs little until the first insert.
    const QHash<QString, QVariantMap> previous = m_clearedHistory;
    QSet<QString> cleared;
    for (Job& job : m_jobs) {
        if (pending(job.state) || job.id == m_active) {
            continue;
        }
        job.scanGeneration++;
        cleared.insert(job.id);
        // The record must hold all that pruneClearedHistory needs to open the download storage,
        // because the job itself is gone by then. An upload needs only its id and group.
        QVariantMap record { { QStringLiteral("id"), job.id },
                             { QStringLiteral("direction"), job.direction },
                             { QStringLiteral("group_id"), job.groupId } };
        if (job.direction == QLatin1String("download")) {
            record.insert(QStringLiteral("local_root"), job.localRoot);
            record.insert(QStringLiteral("relative"), job.groupId.isEmpty() ? job.remoteName : job.relativePath);
            record.insert(QStringLiteral("conflict"), job.conflict);
            record.insert(QStringLiteral("group_name"), job.groupName);
            record.insert(QStringLiteral("directory"), job.kind == QLatin1String("directory"));
            // Stays true until the local download state is gone. Uploads lack the key, which reads
            // back as false, so they have no local step to wait for.
            record.insert(QStringLiteral("local_pending"), true);
        }
        m_clearedHistory.insert(job.id, record);
    }
    if (cleared.isEmpty()) {
        m_historyMessage = tr("No inactive history to clear. Running and queued transfers are kept.");
        emit changed();
        return;
    }
    // The intent has to be saved before any row goes. If that fails, the map returns to its former
    // content and the rows stay in the list.
    if (!saveClearedHistory()) {
        m_clearedHistory = previous;
        m_historyMessage = tr("Cannot save history-clearing intent. Restore Client storage access before clearing.");
        emit changed();
        return;
    }
    // One model reset covers any number of removals. Rows are matched by the ids collected above,
    // so exactly those with a saved record go.
    beginResetModel();
    for (int row = int(m_jobs.size()) - 1; row >= 0; row--) {
        if (cleared.contains(m_jobs.at(row).id)) {
            m_saved.remove(m_jobs.at(row).id);
            m_jobs.removeAt(row);
        }
    }
    endResetModel();
    if (m_jobs.size() < k_MaxJobs) {
        m_queueMessage.clear();
    }
    m_historyMessage = tr("Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.")
                           .arg(cleared.size());
    // Does nothing while a transfer is active; onCompleted calls it again after clearing m_active.
    pruneClearedHistory();
    emit changed();
}

// Works through the saved records and drops one only when its job file is removed, its local
// download state is gone and no plan file of its group is left. A record that fails one of these
// stays for a later pass.
void FileTransferManager::pruneClearedHistory()
{
    if (m_stopping || m_storagePath.isEmpty() || !m_storeLocked || m_clearedHistory.isEmpty() || !m_active.isEmpty()) {
        return;
    }
    bool dirty = false;
    try {
        transfer_disk::Directory folder(m_storagePath);
        // The ids are copied first because the loop inserts into and removes from
        // m_clearedHistory.
        const QStringList ids = m_clearedHistory.keys();
        for (const QString& id : ids) {
            // The job file goes first, and the folder is synced before any path below can drop the
            // record that stands for the removal.
            folder.remove(id + QStringLiteral(".json"));
            folder.sync();
            QVariantMap record = m_clearedHistory.value(id);
            bool localDone = !record.value(QStringLiteral("local_pending")).toBool();
            if (!localDone) {
                const QString localRoot = record.value(QStringLiteral("local_root")).toString();
                // An absent root, such as an unmounted drive, would make the staged file look
                // absent too. The shortcut below therefore counts only when the root is there.
                const bool rootExists = !localRoot.isEmpty() && QFileInfo(localRoot).isDir();
                const bool journal = !surelyAbsent(recoveryRoot() + QLatin1Char('/') + id + QStringLiteral(".json"));
                const bool staged =
                    !surelyAbsent(localRoot + QStringLiteral("/.corvantis-download-state/") + id + QStringLiteral(".json"));
                // With neither file present there is nothing to forget and the storage need not be
                // opened. Otherwise forgetHistoryState decides.
                if (rootExists && !journal && !staged) {
                    localDone = true;
                }
                else {
                    try {
                        FileDownloadStorage storage(id, localRoot, record.value(QStringLiteral("relative")).toString(),
                                                    record.value(QStringLiteral("conflict")).toString(),
                                                    record.value(QStringLiteral("group_id")).toString(),
                                                    record.value(QStringLiteral("group_name")).toString(),
                                                    record.value(QStringLiteral("directory")).toBool(), recoveryRoot(),
                                                    false, true);
                        localDone = storage.forgetHistoryState();
                    }
                    catch (const std::exception&) {
                        // Costs this record only; an exception outside this inner try ends the
                        // whole pass.
                        localDone = false;
                    }
                }
            }
            if (!localDone) {
                continue;
            }
            const QString group = record.value(QStringLiteral("group_id")).toString();
            // While the group's plan file exists the record is kept, but local_pending turns false
            // so that later passes skip the local step. Only that first change marks the map
            // dirty.
            if (!group.isEmpty() && folder.exists(QStringLiteral("group-") + group + QStringLiteral(".plan"))) {
                if (record.value(QStringLiteral("local_pending")).toBool()) {
                    record.insert(QStringLiteral("local_pending"), false);
                    m_clearedHistory.insert(id, record);
                    dirty = true;
                }
                continue;
            }
            m_clearedHistory.remove(id);
            dirty = true;
        }
    }
    catch (const std::exception&) {
        // Whatever was done stays done; the rest is tried again at the next run.
    }
    // One write covers all changed records. It is also reached after an exception, so progress
    // made before it is saved.
    if (dirty) {
        saveClearedHistory();
    }
}
