// Folder uploads: the entry rules, the walk on the scanner thread and the result applied on
// the queue's thread through a folder plan.

#include "folderscan.h"

#include "filetransfermanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

namespace folder_scan {

// The length limit counts UTF-8 bytes, not characters: a name of 121 "é" letters takes 242 bytes
// and is refused.
bool isAcceptedName(const QString& name)
{
    if (name.isEmpty() || name.toUtf8().size() > k_MaxNameBytes || name.endsWith(QLatin1Char('.')) ||
        name.endsWith(QLatin1Char(' '))) {
        return false;
    }
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("<>:\"/\\|?*").contains(c)) {
            return false;
        }
    }
    // The device word must be the whole name or be followed by a dot, in upper or lower case:
    // "nul" and "COM1.txt" are refused, while "console" and "COM10" pass.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    if (device.match(name).hasMatch()) {
        return false;
    }
    // The two marker names are refused in any mix of case, so a file in the folder cannot pass for
    // one of them where the file system ignores case.
    return name.compare(QLatin1String(".corvantis-transfer-state"), Qt::CaseInsensitive) != 0 &&
           name.compare(QLatin1String(".corvantis-folder-id"), Qt::CaseInsensitive) != 0;
}

// The checks run in a fixed order, name, then type, then limits, and the first that fails supplies
// the text.
QString checkEntry(const QString& name, bool symlink, EntryType type, const QString& displayPath, int collected)
{
    if (!isAcceptedName(name)) {
        return QCoreApplication::translate("FileTransferManager", "Folder contains unsupported or reserved filenames.");
    }
    if (symlink || type == EntryType::Other) {
        return QCoreApplication::translate("FileTransferManager",
                                           "Folders containing links or special files are not supported.");
    }
    // The display path begins with the folder's own name, so 31 separators make 32 levels.
    // collected does not yet include this entry: with 4095 taken one more passes, with 4096 it is
    // refused, and the root folder counts as one of them.
    if (displayPath.toUtf8().size() > k_MaxDisplayPathBytes || displayPath.count(QLatin1Char('/')) > k_MaxSeparators ||
        collected >= k_MaxEntries) {
        return QCoreApplication::translate("FileTransferManager",
                                           "Folder exceeds the 4096-item, 32-level or path-length limit.");
    }
    return {};
}

} // namespace folder_scan

namespace {

using Job = FileTransferManager::Job;

// Walks the placeholder's folder; stops at the first refused entry. Runs on the scanner thread.
void walk(const Job& placeholder, QList<Job>* entries, QString* error)
{
    const QString root = placeholder.path;
    const QString folderName = QFileInfo(root).fileName();

    const auto visit = [&](const QFileInfo& info, const QString& relative) {
        // The link test comes first because isDir() and isFile() follow a link and would report
        // its target.
        const folder_scan::EntryType type = info.isSymLink() ? folder_scan::EntryType::Other
                                            : info.isDir()   ? folder_scan::EntryType::Directory
                                            : info.isFile()  ? folder_scan::EntryType::File
                                                             : folder_scan::EntryType::Other;
        const QString name = relative.isEmpty() ? folderName : info.fileName();
        const QString display = relative.isEmpty() ? folderName : folderName + QLatin1Char('/') + relative;
        *error = folder_scan::checkEntry(name, info.isSymLink(), type, display, int(entries->size()));
        if (!error->isEmpty()) {
            return;
        }
        // Starting from a copy of the placeholder carries over every field not set below, the scan
        // generation included. The root entry keeps the placeholder's id, so it can later take
        // over that row; entries below it get fresh ids and point back through groupId.
        Job entry = placeholder;
        entry.id = relative.isEmpty() ? placeholder.id : QUuid::createUuid().toString(QUuid::WithoutBraces);
        entry.path = info.absoluteFilePath();
        entry.relativePath = relative;
        entry.name = display;
        entry.remoteName = name;
        entry.kind = type == folder_scan::EntryType::Directory ? QStringLiteral("directory") : QStringLiteral("file");
        entry.state = QStringLiteral("queued");
        entry.message.clear();
        entry.total = type == folder_scan::EntryType::Directory ? 0 : info.size();
        entry.groupId = placeholder.id;
        entry.groupName = folderName;
        entry.direction = QStringLiteral("upload");
        entries->append(entry);
    };

    visit(QFileInfo(root), QString());
    // A root that is a plain file has been added by now as the single entry, and there is nothing
    // to iterate.
    if (!error->isEmpty() || !QFileInfo(root).isDir()) {
        return;
    }
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // The error must be tested before each step: visit() overwrites it, so going on after a
    // refusal would let the next accepted entry erase the reason.
    while (error->isEmpty() && it.hasNext()) {
        if (QThread::currentThread()->isInterruptionRequested()) {
            return;
        }
        it.next();
        visit(it.fileInfo(), base.relativeFilePath(it.filePath()));
    }
}

} // namespace

void FileTransferManager::scanFolder(const QString& id)
{
    const int row = find(id);
    if (row < 0) {
        return;
    }
    // The new serial is stored in the row before the copy is taken, so both carry the same number
    // and applyScan() can tell this scan from an earlier one of the same job.
    m_jobs[row].scanGeneration = ++m_scanSerial;
    const Job placeholder = m_jobs.at(row);
    // The walk works on copies alone and touches no member of the manager; its result is queued
    // back to the manager's thread, where the rows may be changed.
    QMetaObject::invokeMethod(
        m_scanner,
        [this, placeholder]() {
            QList<Job> entries;
            QString error;
            walk(placeholder, &entries, &error);
            QMetaObject::invokeMethod(
                this, [this, placeholder, entries, error]() { applyScan(placeholder, entries, error); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void FileTransferManager::applyScan(const Job& placeholder, const QList<Job>& entries, const QString& error)
{
    // The row is looked up again because the queue may have changed during the walk. A result is
    // dropped when the job is gone, has left "scanning" or has since been scanned anew.
    const int row = find(placeholder.id);
    if (m_stopping || row < 0 || m_jobs.at(row).state != QLatin1String("scanning") ||
        m_jobs.at(row).scanGeneration != placeholder.scanGeneration) {
        return;
    }
    // The extra one allows for the placeholder, already counted in m_jobs and replaced by the
    // first entry: 5 jobs and 10 entries end as 14 rows, not 15.
    if (!error.isEmpty() || entries.isEmpty() || entries.size() + m_jobs.size() > k_MaxJobs + 1) {
        m_jobs[row].state = QStringLiteral("failed");
        m_jobs[row].message = !error.isEmpty() ? error : tr("Transfer queue limit reached.");
        update(row);
        return;
    }
    // A plan the store cannot take fails this folder alone; the queue goes on.
    const QByteArray plan = m_storagePath.isEmpty() ? QByteArray() : planText(entries);
    if (plan.size() > k_MaxPlanBytes) {
        m_jobs[row].state = QStringLiteral("failed");
        m_jobs[row].message = folderTooLarge(int(entries.size()) - 1);
        update(row);
        return;
    }
    // The plan is written before any row changes, so a failed write leaves the model's rows as
    // they were.
    if (!m_storagePath.isEmpty() && !writePlan(placeholder.id, plan)) {
        m_storageError = tr("Cannot save complete folder plan. No folder data was sent.");
        emit changed();
        return;
    }

    // The root entry has the placeholder's id and takes its row; the remaining entries go to the
    // end of the list.
    m_jobs[row] = entries.first();
    update(row);
    if (entries.size() > 1) {
        // The last index is inclusive: with 5 jobs and 4 entries, the three new rows are 5 to 7. A
        // single entry would give a last row before the first, hence the size check.
        beginInsertRows(QModelIndex(), int(m_jobs.size()), int(m_jobs.size() + entries.size() - 2));
        for (qsizetype i = 1; i < entries.size(); i++) {
            m_jobs.append(entries.at(i));
            m_batch.insert(entries.at(i).id);
        }
        endInsertRows();
    }
    bool saved = true;
    for (const Job& entry : entries) {
        // saveJob() stands on the left so that it runs for every entry, even after one has failed.
        saved = saveJob(entry) && saved;
    }
    if (!saved) {
        emit changed();
        return;
    }
    // The commit follows only when every job record was saved, and startNext() only after the
    // commit, so no transfer is started from here on a half-saved folder.
    if (!m_storagePath.isEmpty() && !commitPlan(placeholder.id)) {
        m_storageError = tr("Cannot finish saving folder plan.");
        emit changed();
        return;
    }
    emit changed();
    startNext();
}
