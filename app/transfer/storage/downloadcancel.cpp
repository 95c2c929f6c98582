// FileDownloadStorage: the end of a download's state. The record is always saved in its new
// state before any staging file goes, and removed only after the staging files are gone and
// the directory is synced, so an interruption leaves a "canceled" record that the next prune
// or forget completes.
#include "filedownloadstorage.h"

using transfer_disk::fail;

void FileDownloadStorage::cancel()
{
    if (m_absent) {
        return;
    }
    if (state() == QLatin1String("conflict")) {
        fail(QStringLiteral("Replacement conflict must be recovered before canceling"));
    }
    if (complete()) {
        return;
    }
    setState("canceled");
    save(m_record, m_meta);
    if (m_legacy) {
        removeStaging({".part"});
    } else {
        removeStaging({".part", ".incoming"});
    }
    m_state->sync();
}

void FileDownloadStorage::forget()
{
    if (m_absent) {
        return;
    }
    if (state() == QLatin1String("conflict")) {
        fail(QStringLiteral("Replacement conflict must be recovered before clearing history"));
    }
    cancel();
    removeStaging({".part", ".swap", ".backup", ".failed", ".incoming"});
    // The record goes only once the removals are durable: the staging and record folders may
    // lie on different file systems, whose writes reach the disk in no common order.
    m_state->sync();
    m_records->remove(m_record);
    m_records->sync();
}

bool FileDownloadStorage::forgetHistoryState()
{
    if (m_absent) {
        return true;
    }
    verifyPaths();
    const QString current = state();
    if (current != QLatin1String("receiving") && current != QLatin1String("done") &&
        current != QLatin1String("canceled")) {
        return false;
    }
    if (current != QLatin1String("done")) {
        for (const char* kept : {".swap", ".backup", ".failed"}) {
            if (m_state->exists(stagingName(kept))) {
                // A replacement left previous bytes that must not be discarded silently.
                return false;
            }
        }
    }
    if (current == QLatin1String("receiving")) {
        setState("canceled");
        save(m_record, m_meta);
    }
    removeStaging({".part", ".incoming", ".swap", ".backup", ".failed"});
    m_state->sync();
    m_records->remove(m_record);
    m_records->sync();
    return true;
}

void FileDownloadStorage::removeStaging(std::initializer_list<const char*> suffixes)
{
    for (const char* suffix : suffixes) {
        m_state->remove(stagingName(suffix));
    }
}
