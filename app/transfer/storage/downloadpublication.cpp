// FileDownloadStorage: turning the verified part file into the user's file under its final
// name, by no-replace rename, hard link or atomic exchange, and finishing an interrupted one.
// Each state is saved before the step it announces, so complete() can always tell which step
// was interrupted: the destination name is either free or holds exactly the verified content.
#include "filedownloadstorage.h"

using transfer_disk::fail;

namespace {

// Checks a fully received part file, then either publishes it under a free name or swaps it with
// the file it replaces. finish() starts the work but first lets complete() resume whatever the
// saved record announces, so a fresh run and a restart share the same last step, completed().
// Replacement goes through replace(), which may be entered at any point of an earlier attempt and
// therefore decides by file identities, not by remembered progress. Refusals leave through fail()
// as exceptions.
constexpr int k_PublicationAttempts = 10000;

} // namespace

void FileDownloadStorage::finish()
{
    requireStored();
    if (complete()) {
        return;
    }
    // A record without a checksum, or with fewer or more bytes stored than announced, stays in
    // "receiving" and is refused: with 1000 bytes announced, an offset of 999 is still incomplete.
    if (m_directory || state() != QLatin1String("receiving") ||
        !m_meta.contains(QLatin1String("sha256")) ||
        offset() != m_meta.value(QLatin1String("bytes")).toInteger()) {
        fail(QStringLiteral("Incomplete download"));
    }
    validateDownload();
    if (!m_state->exists(m_part)) {
        // A zero-byte download never appended anything.
        openPart(true)->sync();
    }
    // The hash is taken from the part file as it now lies on disk, so bytes damaged after they
    // were received are caught here too.
    if (QString::fromLatin1(m_state->open(m_part, false, false)->hash()) !=
        m_meta.value(QLatin1String("sha256")).toString()) {
        fail(QStringLiteral("Downloaded checksum does not match"));
    }
    // Under keep-both a changed destination only costs another name. Otherwise the name must look
    // as it did when "original" was stamped, which includes still being free if that stamp is
    // null.
    if (m_policy != QLatin1String("keep-both") &&
        !sameStamp(stamp(*m_parent, m_name), m_meta.value(QLatin1String("original")))) {
        fail(QStringLiteral("Local destination changed; previous files are preserved"));
    }

    // With nothing at the name, the replace policy has no bytes to keep and falls through to
    // ordinary publication below.
    if (m_policy == QLatin1String("replace") && m_parent->exists(m_name)) {
        if (m_state->exists(stagingName(".backup"))) {
            fail(QStringLiteral("Unexpected replacement backup; preserve recovery state"));
        }
        if (linkMode()) {
            // An earlier attempt may already have made this link. The part keeps its own name
            // beside it, so the exchange moves only the second link.
            if (!m_state->exists(stagingName(".swap"))) {
                m_state->link(*m_state, m_part, stagingName(".swap"));
            }
        } else {
            prepareIncoming();
        }
        // The staging entries must be on disk before the record says "replacing", because
        // replace() does not make a missing link again in link mode.
        m_state->sync();
        setState("replacing");
        save(m_record, m_meta);
        replace();
        return;
    }

    const QString requested = m_meta.value(QLatin1String("requested")).toString();
    if (!linkMode()) {
        prepareIncoming();
    }
    // Index 0 tries the name already chosen, index 1 tries variant(requested, 1), and so on up to
    // 9999. Variants start from the requested name, so suffixes do not pile up.
    for (int index = 0; index < k_PublicationAttempts; ++index) {
        const QString name = index == 0 ? m_name : variant(requested, index);
        checkName(name);
        if (m_policy == QLatin1String("keep-both") && m_parent->exists(name)) {
            continue;
        }
        m_name = name;
        m_meta.insert(QLatin1String("name"), name);
        setState("publishing");
        save(m_record, m_meta);
        const bool published = linkMode() ? m_parent->link(*m_state, m_part, name)
                                          : m_parent->moveNoReplace(*m_state, m_part, name);
        if (published) {
            m_parent->sync();
            completed();
            return;
        }
        if (m_policy != QLatin1String("keep-both")) {
            fail(QStringLiteral("Destination appeared before publication; no file was replaced"));
        }
        // Someone took the name between the check and the publication. Left at "publishing", the
        // record would make complete() compare that foreign file with ours and fail.
        setState("receiving");
        save(m_record, m_meta);
    }
    fail(QStringLiteral("Too many destination collisions during publication"));
}

// Returns true once the download is done, including when this call finished it, and false when
// there is nothing to resume, as in "receiving". It throws when an announced step can no longer be
// carried out.
bool FileDownloadStorage::complete()
{
    if (m_absent) {
        return false;
    }
    verifyPaths();
    const QString current = state();
    if (current == QLatin1String("done")) {
        return true;
    }
    if (current == QLatin1String("replacing")) {
        replace();
        return true;
    }
    if (current != QLatin1String("publishing")) {
        return false;
    }
    const QString incoming = verifiedIncoming();
    const QString existing = m_parent->entryIdentity(m_name);
    // An entry with our identity means the publication happened and only the record is behind.
    // With any other identity the name belongs to someone else and is left untouched.
    if (!existing.isEmpty()) {
        if (existing != incoming) {
            fail(QStringLiteral("Publication destination changed; preserve recovery state"));
        }
    } else {
        const bool published = m_state->exists(m_part) &&
                               (linkMode() ? m_parent->link(*m_state, m_part, m_name)
                                           : m_parent->moveNoReplace(*m_state, m_part, m_name));
        if (!published) {
            fail(QStringLiteral("Publication destination changed"));
        }
    }
    m_parent->sync();
    completed();
    return true;
}

// Needs a record already saved as "replacing". Afterwards the destination holds the new file and
// the swap name the previous one, or the state is "conflict" or an exception tells why the
// exchange was not made.
void FileDownloadStorage::replace()
{
    const QString incoming = verifiedIncoming();
    const QString swap = stagingName(".swap");
    const QJsonValue original = m_meta.value(QLatin1String("original"));

    // An exchange that already happened left the verified file at the destination.
    if (m_parent->entryIdentity(m_name) != incoming) {
        // Without links the part itself has to become the swap file. If the swap name exists, an
        // earlier run already moved it.
        if (!linkMode() && !m_state->exists(swap) &&
            (!m_state->exists(m_part) || !m_state->moveNoReplace(*m_state, m_part, swap))) {
            fail(QStringLiteral("Replacement incoming file was lost"));
        }
        if (!sameStamp(stamp(*m_parent, m_name), original) || m_state->entryIdentity(swap) != incoming) {
            fail(QStringLiteral("Replacement target or staging changed"));
        }
        m_parent->exchange(*m_state, swap, m_name, stagingName(".backup"));
    }

    // The target could change between the stamp check and the exchange, so the bytes that came out
    // are stamped again. If they differ, they are exchanged back, provided our file is still at
    // the destination.
    if (!sameStamp(stamp(*m_state, swap), original)) {
        if (m_parent->entryIdentity(m_name) == incoming) {
            m_parent->exchange(*m_state, swap, m_name, stagingName(".failed"));
        }
        setState("conflict");
        save(m_record, m_meta);
        fail(QStringLiteral("Destination changed during replacement; previous bytes retained"));
    }
    try {
        verifiedIncoming();
    } catch (...) {
        setState("conflict");
        save(m_record, m_meta);
        throw;
    }
    // The previous file stays under the swap name until the history is cleared.
    completed();
}

// "done" is saved before the part is removed: an interruption in between leaves only spare staging
// files, whereas the other order could leave a record announcing a step whose source is gone.
void FileDownloadStorage::completed()
{
    setState("done");
    save(m_record, m_meta);
    m_state->remove(m_part);
    if (!m_legacy) {
        m_state->remove(stagingName(".incoming"));
    }
    m_state->sync();
}
