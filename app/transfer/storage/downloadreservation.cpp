// FileDownloadStorage: the one folder a folder download reserves in the destination root
// (the folder's name or a free " (n)" variant), found again by every later entry of the
// group through the folder record and the folder's ownership marker; folder tokens; folder
// entries.
#include "filedownloadstorage.h"

using transfer_disk::fail;
using transfer_disk::recordText;

namespace {

// The marker's text is what later entries and resumed runs compare to prove a folder is still the
// reserved one. Folders made by createGroupFolder carry the group id in it, while existing folders
// that get adopted carry a fresh UUID, so code that checks it must know which kind to expect.
const QString k_Marker = QStringLiteral(".corvantis-folder-id");
// Bounds the candidate loop: index 0 is the plain name, so the last variant tried ends in "
// (9999)".
constexpr int k_FolderCollisions = 10000;

} // namespace

// An unreadable or foreign marker fails the operation and is left in place, so a folder with
// unknown ownership is not silently taken over.
QString FileDownloadStorage::readToken(Directory& directory)
{
    const QString token = QString::fromUtf8(directory.read(k_Marker));
    if (!validId(token)) {
        fail(QStringLiteral("Unrecognized download directory marker; preserve its contents"));
    }
    return token;
}

// The token is read back from disk, not returned from the new UUID, so two racing downloads end up
// with the same value. A marker that already exists is reused, which lets several downloads share
// one parent folder.
QString FileDownloadStorage::directoryToken(Directory& directory)
{
    if (!directory.exists(k_Marker)) {
        // A concurrent creator wins; its token is read below.
        directory.createRecord(k_Marker, newUuid().toUtf8(), m_linkPublication);
    }
    return readToken(directory);
}

// Each successful path ends with the group folder pushed onto m_chain, so the constructor then
// resolves the entry's relative path beneath it. A stored record is followed strictly; without
// one, the folder is adopted or created according to the policy.
void FileDownloadStorage::reserveGroup(const QString& group, const QString& groupName)
{
    if (!validId(group) || !validName(groupName)) {
        fail(QStringLiteral("Invalid download folder identity"));
    }
    checkName(groupName);

    Directory& root = *m_chain.front();
    const QString recordName = QStringLiteral("group-%1.json").arg(group);
    const QString rootIdentity = root.identity();
    // A renewed grant can present the same folders under new identities, so the identity
    // comparisons below are waived. The ownership token is still compared.
    const bool regranted = !m_legacy && m_regrant;

    if (m_records->exists(recordName)) {
        QJsonObject record = load(recordName);
        // The way the folder was first published is fixed by its record and overrides the default
        // the constructor derived from the filesystem. A record without a format field belongs to
        // the rename method.
        if (!m_legacy) {
            if (record.contains(QLatin1String("format"))) {
                if (record.value(QLatin1String("format")).toDouble() != 4 ||
                    recordText(record, "publication") != QLatin1String("mkdir-v1")) {
                    fail(QStringLiteral("Unsupported download folder transaction format"));
                }
                if (!m_capabilities.linkPublicationSafe) {
                    fail(QStringLiteral("Saved folder requires safe hard-link markers unavailable on "
                                        "this destination"));
                }
                m_linkPublication = true;
            } else {
                if (!m_capabilities.renameNoReplace) {
                    fail(QStringLiteral("Saved folder requires no-replace rename; preserve its "
                                        "existing recovery state"));
                }
                m_linkPublication = false;
            }
        }
        const QString state = recordText(record, "state");
        if (recordText(record, "name") != groupName || recordText(record, "policy") != m_policy ||
            (!regranted && recordText(record, "root") != rootIdentity) ||
            (state != QLatin1String("preparing") && state != QLatin1String("ready")) ||
            (!m_legacy && recordText(record, "scope") != m_scope)) {
            fail(QStringLiteral("Download folder identity changed"));
        }
        // The name comes from a file on disk and is about to be used as a path, so it has to pass
        // as a single valid component first.
        const QString selected = recordText(record, "selected");
        if (!validName(selected)) {
            fail(QStringLiteral("Invalid folder reservation"));
        }

        // A "ready" folder must match the token saved with it. A "preparing" one was interrupted
        // before that token was saved, so its marker is compared with the group id, which
        // createGroupFolder writes there.
        if (root.exists(selected)) {
            auto folder = root.child(selected, false);
            if (state == QLatin1String("ready")) {
                if (!m_legacy && (!folder->exists(k_Marker) ||
                                  readToken(*folder) != recordText(record, "folder_token"))) {
                    fail(QStringLiteral("Download folder ownership changed"));
                }
                if (folder->identity() != recordText(record, "identity") && !regranted) {
                    fail(QStringLiteral("Download folder was replaced"));
                }
            } else if (!folder->exists(k_Marker) || readToken(*folder) != group) {
                fail(QStringLiteral("Interrupted folder creation has no verified ownership marker. "
                                    "Preserve this folder and its journal for explicit recovery; it "
                                    "cannot be automatically adopted or deleted."));
            }
            // Saving again refreshes the stored root and folder identities, which matters after a
            // renewed grant. In existing-only mode the record stays as it was.
            if (!m_existingOnly) {
                adoptGroupFolder(record, selected, recordName, *folder);
            }
            m_chain.push_back(std::move(folder));
            return;
        }
        if (state == QLatin1String("ready")) {
            fail(QStringLiteral("Download folder was moved or removed"));
        }
        // The record was saved but the folder never appeared, so creation resumes. No new stage is
        // needed: in rename mode the stage is built before the first save of the record.
        createGroupFolder(record, recordName, group, groupName, false);
        return;
    }

    if (m_existingOnly) {
        fail(QStringLiteral("No existing folder recovery record"));
    }
    QJsonObject record;
    record.insert(QLatin1String("name"), groupName);
    record.insert(QLatin1String("policy"), m_policy);
    record.insert(QLatin1String("root"), rootIdentity);
    record.insert(QLatin1String("state"), QStringLiteral("preparing"));
    if (!m_legacy) {
        record.insert(QLatin1String("scope"), m_scope);
    }
    if (m_linkPublication) {
        record.insert(QLatin1String("format"), 4);
        record.insert(QLatin1String("publication"), QStringLiteral("mkdir-v1"));
    }
    if (m_policy != QLatin1String("keep-both") && root.exists(groupName)) {
        // Skip and replace put the entries into the existing folder of that name.
        auto folder = root.child(groupName, false);
        // The marker has to exist before adoption, because adoptGroupFolder reads it to fill in
        // folder_token.
        if (!m_legacy) {
            directoryToken(*folder);
        }
        adoptGroupFolder(record, groupName, recordName, *folder);
        m_chain.push_back(std::move(folder));
        return;
    }
    createGroupFolder(record, recordName, group, groupName, true);
}

// Turns the record into a "ready" one and saves it. Outside legacy mode the folder must already
// hold a valid marker, otherwise readToken fails before anything is saved.
void FileDownloadStorage::adoptGroupFolder(QJsonObject& record, const QString& selected,
                                           const QString& recordName, Directory& folder)
{
    record.insert(QLatin1String("selected"), selected);
    record.insert(QLatin1String("state"), QStringLiteral("ready"));
    record.insert(QLatin1String("identity"), folder.identity());
    record.insert(QLatin1String("root"), m_chain.front()->identity());
    if (!m_legacy) {
        record.insert(QLatin1String("folder_token"), readToken(folder));
    }
    save(recordName, record);
}

void FileDownloadStorage::createGroupFolder(QJsonObject& record, const QString& recordName,
                                            const QString& group, const QString& groupName,
                                            bool makeStage)
{
    Directory& root = *m_chain.front();
    const bool hardlink = m_linkPublication;
    const QString stage = QStringLiteral("group-%1.stage").arg(group);
    if (!hardlink && makeStage) {
        auto staged = m_state->child(stage, true);
        // The marker goes into the stage before the move, so the folder appears in the destination
        // with its ownership already provable.
        staged->save(k_Marker, group.toUtf8());
        staged->sync();
    }
    if (m_existingOnly) {
        fail(QStringLiteral("Existing recovery folder is missing; preserve its journal"));
    }
    // With "Photos" and "Photos (1)" taken, indexes 0 and 1 are passed over and index 2 reserves
    // "Photos (2)". A name saved by an interrupted run is tried first.
    for (int index = 0; index < k_FolderCollisions; ++index) {
        const QString candidate = record.contains(QLatin1String("selected"))
            ? recordText(record, "selected")
            : (index == 0 ? groupName : groupName + QStringLiteral(" (%1)").arg(index));
        // The suffix lengthens the name, so each candidate is measured against the filesystem
        // limit again.
        checkName(candidate);
        if (root.exists(candidate)) {
            record.remove(QLatin1String("selected"));
            continue;
        }
        // The chosen name is saved before the folder is made. After a crash, reserveGroup then
        // knows which folder to inspect.
        record.insert(QLatin1String("selected"), candidate);
        save(recordName, record);
        if (hardlink) {
            // The name can be taken between the exists check and this call; a null result means
            // that happened, and the next candidate is tried.
            auto created = root.createExclusiveDirectory(candidate);
            if (!created) {
                record.remove(QLatin1String("selected"));
                continue;
            }
            if (!created->createRecord(k_Marker, group.toUtf8(), true)) {
                fail(QStringLiteral("New folder ownership marker appeared unexpectedly; preserve "
                                    "recovery state"));
            }
            // The folder with its marker, then its entry in the root, are synced before the record
            // says "ready".
            created->sync();
            root.sync();
        } else if (!root.moveDirectory(*m_state, stage, candidate)) {
            record.remove(QLatin1String("selected"));
            continue;
        }
        auto folder = root.child(candidate, false);
        adoptGroupFolder(record, candidate, recordName, *folder);
        m_chain.push_back(std::move(folder));
        return;
    }
    fail(QStringLiteral("Too many local folder collisions"));
}

void FileDownloadStorage::makeDirectory()
{
    // This must come before verifyPaths, which dereferences directories the constructor leaves
    // unopened when nothing was stored.
    requireStored();
    verifyPaths();
    if (!m_directory) {
        fail(QStringLiteral("Not a directory transfer"));
    }
    // An empty name means the transfer is the group folder itself, which reserveGroup has already
    // made, so only the parent needs syncing.
    if (!m_name.isEmpty()) {
        m_parent->child(m_name, true)->sync();
    }
    m_parent->sync();
    // "done" is saved last, so an interrupted run repeats the creation instead of trusting a
    // folder that may not have reached the disk.
    setState("done");
    save(m_record, m_meta);
}
