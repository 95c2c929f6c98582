// FileDownloadStorage: opening or adopting a download transaction, its path rules, the host
// snapshot and the checkpointed part file.
#include "filedownloadstorage.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>

using transfer_disk::fail;
using transfer_disk::k_FuseMagic;
using transfer_disk::recordText;

namespace {

// Sizes are counted in UTF-8 bytes, not characters: a name of 100 three-byte characters takes 300
// bytes and is refused by the 240 limit.
constexpr int k_PathBytes = 1024;
constexpr int k_PathDepth = 32;
constexpr int k_NameBytes = 240;
constexpr int k_NameCollisions = 10000;

const QString k_StateDirectory = QStringLiteral(".corvantis-download-state");
const QString k_UnsafeName = QStringLiteral("Unsafe download filename");

const QStringList k_Policies = {QStringLiteral("keep-both"), QStringLiteral("skip"),
                                QStringLiteral("replace")};
// checkRecord refuses a record whose state is not listed here, so a new state has to be added
// before it is first saved.
const QStringList k_States = {QStringLiteral("receiving"), QStringLiteral("publishing"),
                              QStringLiteral("replacing"), QStringLiteral("done"),
                              QStringLiteral("canceled"), QStringLiteral("conflict")};

// Returns true for a name that must be refused. Windows' rules are applied along with the POSIX
// ones, including its ban on trailing dots and spaces.
bool unsafeName(const QString& name)
{
    // Device names are matched with or without an extension and in any case: "nul.txt" is refused,
    // while "com10" and "console.txt" pass.
    static const QRegularExpression device(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(?:\\..*)?\\z"),
        QRegularExpression::CaseInsensitiveOption);
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')) ||
        name.toUtf8().size() > k_NameBytes) {
        return true;
    }
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c)) {
            return true;
        }
    }
    // These names belong to the download bookkeeping. The comparison ignores case, so a different
    // spelling cannot reach them on a case-insensitive destination either.
    for (const char* reserved : {".corvantis-download-state", ".corvantis-transfer-state",
                                 ".corvantis-folder-id"}) {
        if (name.compare(QLatin1String(reserved), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return device.match(name).hasMatch() ||
           name.startsWith(QLatin1String(".corvantis-dir-pin-"), Qt::CaseInsensitive);
}

} // namespace

// The order matters: the root is opened first, then the journal and state directory, then the
// group folder is reserved, and only then is the relative path walked and the record checked or
// created. Each step uses directories opened by the one before it.
FileDownloadStorage::FileDownloadStorage(const QString& id, const QString& root,
                                         const QString& relative, const QString& policy,
                                         const QString& group, const QString& groupName,
                                         bool directory, const QString& recoveryRoot,
                                         bool regrant, bool existingOnly)
    : m_id(id), m_policy(policy), m_directory(directory), m_existingOnly(existingOnly)
{
    const bool mayRegrant = regrant && !existingOnly;
    if (!validId(id) || !k_Policies.contains(policy)) {
        fail(QStringLiteral("Invalid download identity or policy"));
    }

    // isDir follows symbolic links, so a link given as the root needs its own test.
    const QFileInfo rootInfo(root);
    if (root.isEmpty() || !rootInfo.isDir() || rootInfo.isSymLink()) {
        fail(QStringLiteral("Choose an accessible local destination folder"));
    }
    m_chain.push_back(std::make_unique<Directory>(rootInfo.canonicalFilePath()));
    // This reference stays valid while m_chain grows, because it refers to the Directory owned by
    // the pointer and not to the vector slot.
    Directory& rootDirectory = *m_chain.front();
    m_parent = &rootDirectory;

    if (!existingOnly) {
        m_capabilities = rootDirectory.publicationCapabilities();
        // Probes of earlier runs that were killed midway would otherwise pile up here.
        removeProbeLeftovers(rootDirectory);
    }
    // This is only the default for new records; checkRecord and reserveGroup replace it with the
    // method a saved record was started with.
    m_linkPublication = !m_capabilities.renameNoReplace;

    // A changed identity is tolerated only on the user's document portal mount, recognised by both
    // its FUSE type and its path, such as /run/user/1000/doc/ for user 1000.
    struct statfs fs;
    m_regrant = mayRegrant && ::fstatfs(rootDirectory.handle, &fs) == 0 &&
                fs.f_type == k_FuseMagic &&
                rootDirectory.path.startsWith(QStringLiteral("/run/user/%1/doc/").arg(::geteuid()));

    const QString journalPath = recoveryRoot.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
              QStringLiteral("/transfers/download-recovery")
        : recoveryRoot;
    m_part = id + QStringLiteral(".part");
    m_record = id + QStringLiteral(".json");

    if (existingOnly && nothingStored(rootDirectory, journalPath)) {
        // History clearing of a download that left nothing behind: nothing to open or create.
        m_absent = true;
        return;
    }
    openJournal(journalPath);

    // This is decided before the state directory is opened below. That call may create the
    // directory, and an empty new one would hide that the original staging is missing.
    const bool recovering = m_journal->exists(m_record);
    if (recovering && !rootDirectory.exists(k_StateDirectory)) {
        fail(QStringLiteral("Original destination staging is missing; choose the original "
                            "destination again"));
    }
    m_shared = rootDirectory.child(k_StateDirectory, !existingOnly);
    privateDirectory(*m_shared);

    // Legacy records sit directly in the shared directory. They are considered only when the
    // journal has no record for this id, and only format 2 is accepted.
    const bool legacyGroup = validId(group) &&
                             m_shared->exists(QStringLiteral("group-%1.json").arg(group));
    if (!recovering && (m_shared->exists(m_record) || legacyGroup)) {
        m_legacy = true;
        const QString formatName = QStringLiteral("format");
        if (!m_shared->exists(formatName) ||
            readObject(*m_shared, formatName).value(QLatin1String("format")).toDouble() != 2) {
            fail(QStringLiteral("Unsupported development download journal; preserve it for recovery"));
        }
        m_legacyLock = lock(*m_shared, QStringLiteral("Another download is using this legacy destination"),
                            QStringLiteral("This older download requires native destination locking; "
                                           "preserve its recovery data and use the matching native Client"),
                            !existingOnly);
        // In legacy mode staging and records share one directory. m_records is a plain pointer
        // into m_state, so m_state must outlive its use.
        m_state = m_shared->duplicate();
        m_records = m_state.get();
    } else {
        openDestinationState(recovering);
    }

    // This has to precede the path walk, since it appends the group folder that the walk starts
    // from.
    if (!group.isEmpty()) {
        reserveGroup(group, groupName);
    }

    // A directory entry with a group and no relative path stands for the group folder itself and
    // leaves m_name empty. In other cases parts refuses an empty path.
    QStringList names;
    if (!(directory && !group.isEmpty() && relative.isEmpty())) {
        names = parts(relative);
    }
    // All components are measured before the next loop creates folders, so an overlong last name
    // leaves no new subfolders behind.
    for (const QString& name : names) {
        checkName(name);
    }
    // For "a/b/c.txt" this opens or creates "a" and "b"; "c.txt" becomes m_name.
    for (int i = 0; i + 1 < names.size(); ++i) {
        m_chain.push_back(m_chain.back()->child(names[i], !existingOnly));
    }
    m_parent = m_chain.back().get();
    m_name = names.isEmpty() ? QString() : names.last();

    const QString parentIdentity = m_parent->identity();
    if (m_records->exists(m_record)) {
        checkRecord(parentIdentity);
    } else {
        createRecord(parentIdentity);
    }
}

FileDownloadStorage::~FileDownloadStorage() = default;

// Looks in both places a record can live, the journal and the destination's state directory,
// without creating either.
bool FileDownloadStorage::nothingStored(Directory& root, const QString& journalPath)
{
    struct stat st;
    const QString journalRecord = journalPath + QLatin1Char('/') + m_record;
    // lstat does not follow links, so even a dangling link at this path counts as something
    // stored.
    if (::lstat(QFile::encodeName(journalRecord).constData(), &st) == 0) {
        return false;
    }
    if (errno != ENOENT) {
        // Only a missing record is absent; one we cannot see may still be there.
        fail(QStringLiteral("Cannot access native download recovery storage"));
    }
    return !root.exists(k_StateDirectory) || !root.child(k_StateDirectory, false)->exists(m_record);
}

// Splits a relative path and fails on the first bad component, so callers receive a complete list
// of accepted names or an exception.
QStringList FileDownloadStorage::parts(const QString& path)
{
    if (path.isEmpty() || path.toUtf8().size() > k_PathBytes || path.startsWith(QLatin1Char('/'))) {
        fail(QStringLiteral("Invalid relative download path"));
    }
    // Empty parts are kept so that "a//b" and "a/" yield an empty name, which unsafeName refuses,
    // instead of being quietly normalised.
    const QStringList names = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (names.size() > k_PathDepth) {
        fail(QStringLiteral("Download path is too deep"));
    }
    for (const QString& name : names) {
        if (unsafeName(name)) {
            fail(k_UnsafeName);
        }
    }
    return names;
}

// Applies parts and then refuses direction controls as well. Names in saved records go through
// validName, which uses parts alone, so this extra rule does not affect resuming.
QStringList FileDownloadStorage::offeredParts(const QString& path)
{
    // "photo<U+202E>gpj.exe" reads "photoexe.jpg" in a file manager, and ls prints it as it is.
    // Marks and joiners stay: right-to-left and joined scripts need them.
    const QStringList names = parts(path);
    for (QChar c : path) {
        if ((c.unicode() >= 0x202a && c.unicode() <= 0x202e) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069)) {
            fail(k_UnsafeName);
        }
    }
    return names;
}

// Turns the exception from parts into false. "a/b" is also false, because it splits into two
// components.
bool FileDownloadStorage::validName(const QString& name)
{
    try {
        const QStringList names = parts(name);
        return names.size() == 1 && names.front() == name;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The destination's own limit can be lower than the general one in unsafeName, so a name that
// passes parts may still fail here.
void FileDownloadStorage::checkName(const QString& name) const
{
    if (name.toUtf8().size() > m_capabilities.nameBytes) {
        fail(QStringLiteral("Filename exceeds the %1-byte limit of %2, including encrypted filenames "
                            "and copy suffixes. Select a shorter filename before downloading.")
                 .arg(m_capabilities.nameBytes)
                 .arg(m_capabilities.filesystem));
    }
}

// On entry m_name is the requested name; on return it is the name saved in the record. The record
// is loaded into m_meta first because state and offset read from there.
void FileDownloadStorage::checkRecord(const QString& parentIdentity)
{
    m_meta = load(m_record);
    const QJsonObject& r = m_meta;

    if (!m_legacy) {
        // Format 4 publishes by hard link and format 3 by no-replace rename. A download continues
        // with the method it started with, so it fails if the destination no longer offers that
        // method.
        const double format = r.value(QLatin1String("format")).toDouble();
        if (format == 4) {
            if (recordText(r, "publication") != QLatin1String("hardlink-v1") ||
                !m_capabilities.linkPublicationSafe) {
                fail(QStringLiteral("Saved download requires safe hard-link publication unavailable "
                                    "on this destination"));
            }
            m_linkPublication = true;
        } else {
            if (format != 3 || !r.contains(QLatin1String("format"))) {
                fail(QStringLiteral("Unsupported local download transaction format; preserve "
                                    "recovery state"));
            }
            if (!m_capabilities.renameNoReplace) {
                fail(QStringLiteral("Saved download requires no-replace rename; preserve its "
                                    "existing recovery state"));
            }
            m_linkPublication = false;
        }
    }

    // Comparing parsed UUIDs ignores differences in letter case. validId comes first because
    // unreadable text parses to the null UUID.
    const bool sameId = validId(recordText(r, "id")) && QUuid::fromString(recordText(r, "id")) == QUuid::fromString(m_id);
    if (!sameId || recordText(r, "requested") != m_name || recordText(r, "policy") != m_policy ||
        r.value(QLatin1String("directory")).toBool() != m_directory ||
        !k_States.contains(recordText(r, "state")) ||
        (!m_legacy && (recordText(r, "scope") != m_scope || recordText(r, "owner") != m_owner))) {
        fail(QStringLiteral("Invalid or moved download journal"));
    }

    const QString saved = recordText(r, "name");
    if (!saved.isEmpty()) {
        if (!validName(saved)) {
            fail(QStringLiteral("Invalid saved filename"));
        }
        // An empty saved name is accepted only for a directory transfer that is the group folder
        // itself.
        checkName(saved);
    } else if (!(m_directory && m_name.isEmpty())) {
        fail(QStringLiteral("Missing saved filename"));
    }

    // The comparison above reads a missing or non-boolean field as false, which would match a file
    // transfer, so the type is checked separately.
    if (!r.value(QLatin1String("directory")).isBool() || !validSize(r.value(QLatin1String("offset")))) {
        fail(QStringLiteral("Invalid download checkpoint"));
    }
    const QJsonValue original = r.value(QLatin1String("original"));
    // Null is a legal value here, but a missing key is treated as a damaged record.
    if (!r.contains(QLatin1String("original")) || !(original.isNull() || validStamp(original))) {
        fail(QStringLiteral("Invalid original destination record"));
    }
    if (r.contains(QLatin1String("sha256")) && !validHash(r.value(QLatin1String("sha256")))) {
        fail(QStringLiteral("Invalid download checksum record"));
    }
    // The checkpoint cannot lie beyond the end: an offset of 4096 with a length of 4000 is
    // refused.
    if (r.contains(QLatin1String("bytes")) &&
        (!validSize(r.value(QLatin1String("bytes"))) ||
         r.value(QLatin1String("bytes")).toInteger() < offset())) {
        fail(QStringLiteral("Invalid snapshot length record"));
    }
    const QString current = state();
    // From publishing onwards a file must be complete, with its checksum known and its offset
    // equal to its length. The explicit check for "bytes" matters for an offset of 0, since a
    // missing number also reads as 0.
    if (!m_directory && (current == QLatin1String("publishing") || current == QLatin1String("replacing") ||
                         current == QLatin1String("done")) &&
        (!r.contains(QLatin1String("sha256")) || r.value(QLatin1String("bytes")).toInteger() != offset() ||
         !r.contains(QLatin1String("bytes")))) {
        fail(QStringLiteral("Incomplete publication receipt"));
    }
    // If "photo.jpg" was saved as "photo (1).jpg", the resumed download keeps that name instead of
    // choosing another.
    m_name = saved;

    if (!m_legacy) {
        // The token is compared before the identity, so a renewed grant below is accepted only for
        // a folder that still carries the recorded marker.
        const QString token = recordText(r, "parent_token");
        if (!validId(token) || !m_parent->exists(QStringLiteral(".corvantis-folder-id")) ||
            readToken(*m_parent) != token) {
            fail(QStringLiteral("Download parent ownership changed; preserve recovery state"));
        }
    }

    if (recordText(r, "parent") != parentIdentity) {
        if (m_legacy || !m_regrant) {
            fail(QStringLiteral("Download directory identity changed; choose the original "
                                "destination again"));
        }
        // The contents are checked while the record still holds the old parent; the new identity
        // is saved only if that passes.
        revalidateGrant();
        m_meta.insert(QLatin1String("parent"), parentIdentity);
        save(m_record, m_meta);
    }
}

// Fixes the final name and the state of the target at the start, then saves both with offset 0.
// Later runs follow this record and do not choose again.
void FileDownloadStorage::createRecord(const QString& parentIdentity)
{
    if (m_existingOnly) {
        fail(QStringLiteral("No existing download transaction record"));
    }
    const QString requested = m_name;
    if (!m_directory && m_policy == QLatin1String("keep-both")) {
        for (int counter = 1; m_parent->exists(m_name); ++counter) {
            if (counter >= k_NameCollisions) {
                fail(QStringLiteral("Too many local name collisions"));
            }
            // Each variant is built from the requested name, giving "a (2).txt" and not "a (1)
            // (2).txt".
            m_name = variant(requested, counter);
            checkName(m_name);
        }
    }

    QJsonObject record;
    record.insert(QLatin1String("id"), m_id);
    record.insert(QLatin1String("parent"), parentIdentity);
    record.insert(QLatin1String("requested"), requested);
    record.insert(QLatin1String("name"), m_name);
    record.insert(QLatin1String("policy"), m_policy);
    record.insert(QLatin1String("directory"), m_directory);
    record.insert(QLatin1String("offset"), 0);
    record.insert(QLatin1String("state"), QStringLiteral("receiving"));
    // The stamp records what stood at the target before the download; skipped, validateDownload
    // and revalidateGrant rely on it later.
    record.insert(QLatin1String("original"),
                  m_directory ? QJsonValue(QJsonValue::Null) : stamp(*m_parent, m_name));
    if (!m_legacy) {
        record.insert(QLatin1String("format"), m_linkPublication ? 4 : 3);
        if (m_linkPublication) {
            record.insert(QLatin1String("publication"), QStringLiteral("hardlink-v1"));
        }
        record.insert(QLatin1String("scope"), m_scope);
        record.insert(QLatin1String("owner"), m_owner);
        record.insert(QLatin1String("parent_token"), directoryToken(*m_parent));
    }
    m_meta = record;
    save(m_record, m_meta);
}

// The number goes before the last extension only: "archive.tar.gz" becomes "archive.tar (1).gz",
// and "README" becomes "README (1)". Group folders do not use this; their suffix goes at the very
// end.
QString FileDownloadStorage::variant(const QString& requested, int index) const
{
    const QFileInfo info(requested);
    QString name = info.completeBaseName() + QStringLiteral(" (%1)").arg(index);
    if (!info.suffix().isEmpty()) {
        name += QLatin1Char('.') + info.suffix();
    }
    return name;
}

// m_absent needs its own test: with no record, "original" is undefined and not null, so the last
// condition alone would report a skip.
bool FileDownloadStorage::skipped() const
{
    return !m_absent && m_policy == QLatin1String("skip") &&
           !m_meta.value(QLatin1String("original")).isNull();
}

QString FileDownloadStorage::target() const
{
    return m_name.isEmpty() ? m_parent->path : m_parent->path + QLatin1Char('/') + m_name;
}

qint64 FileDownloadStorage::offset() const
{
    return m_meta.value(QLatin1String("offset")).toInteger();
}

// Replacing needs atomic exchange only when a file stood at the target when the record was
// created; with a null original the download may go ahead.
void FileDownloadStorage::validateDownload() const
{
    requireStored();
    if (!m_directory && m_policy == QLatin1String("replace") &&
        !m_meta.value(QLatin1String("original")).isNull() && !m_capabilities.exchange) {
        fail(QStringLiteral("%1 cannot safely replace an existing file because atomic exchange is "
                            "unsupported. Select this file again with Keep both or Skip; Resume "
                            "cannot change this policy.")
                 .arg(m_capabilities.filesystem));
    }
}

// Ties the download to one length and checksum and must run before append, which requires the
// checksum. Binding the same values again on resume is accepted; different ones fail.
void FileDownloadStorage::bind(qint64 size, const QByteArray& sha256)
{
    requireStored();
    if (size < 0 || size > maximumBytes || !validHash(sha256) || size < offset()) {
        fail(QStringLiteral("Invalid snapshot metadata"));
    }
    const QString digest = QString::fromLatin1(sha256);
    if (m_meta.contains(QLatin1String("sha256")) &&
        (recordText(m_meta, "sha256") != digest || m_meta.value(QLatin1String("bytes")).toInteger() != size)) {
        fail(QStringLiteral("Download snapshot changed"));
    }
    m_meta.insert(QLatin1String("bytes"), size);
    m_meta.insert(QLatin1String("sha256"), digest);
    save(m_record, m_meta);
}

// Adds one block at exactly the saved offset. The bytes are written and synced before the record
// advances, so the offset does not count data that may be missing from the disk.
void FileDownloadStorage::append(qint64 at, const QByteArray& bytes)
{
    requireStored();
    verifyPaths();
    // Subtracting the offset from the length, and not adding the block size to the offset, keeps
    // the bounds check from overflowing.
    if (state() != QLatin1String("receiving") || !m_meta.contains(QLatin1String("sha256")) ||
        at != offset() || at < 0 ||
        m_meta.value(QLatin1String("bytes")).toInteger() - at < bytes.size()) {
        fail(QStringLiteral("Invalid download checkpoint"));
    }
    auto part = openPart(true);
    try {
        // The first append on this object hashes the part already on disk and compares it with the
        // checkpoint. Later ones extend the running hash, so only new bytes are read.
        if (!m_prefix) {
            auto prefix = prefixHash(*part, at);
            if (at != 0 && !m_legacy &&
                (!validHash(m_meta.value(QLatin1String("prefix_sha256"))) ||
                 prefix->result().toHex() != recordText(m_meta, "prefix_sha256").toLatin1())) {
                fail(QStringLiteral("Interrupted download prefix changed; preserve recovery state"));
            }
            m_prefix = std::move(prefix);
        }
        // Truncating drops a tail that was written but never recorded. With a saved offset of 100
        // and 150 bytes on disk, the file is cut back to 100 before the block is written again.
        if (part->size() < at || !part->truncate(at) || !part->writeAt(at, bytes)) {
            fail(QStringLiteral("Cannot write local download"));
        }
        part->sync();
        m_prefix->addData(bytes);
        // The changes go into a copy, so a failed save leaves m_meta at the last offset known to
        // be recorded.
        QJsonObject next = m_meta;
        next.insert(QLatin1String("prefix_sha256"), QString::fromLatin1(m_prefix->result().toHex()));
        next.insert(QLatin1String("offset"), at + bytes.size());
        save(m_record, next);
        m_meta = next;
    } catch (...) {
        // The next append verifies the prefix on disk again instead of trusting this hash.
        m_prefix.reset();
        throw;
    }
}

// With createIfMissing false, a missing part is not created, and the outcome is whatever the plain
// open gives.
std::unique_ptr<transfer_disk::File> FileDownloadStorage::openPart(bool createIfMissing)
{
    if (m_state->exists(m_part) || !createIfMissing) {
        return m_state->open(m_part, false, true);
    }
    auto part = m_state->open(m_part, true, true);
    // The new name must be durable before a record that relies on it is committed.
    m_state->sync();
    return part;
}

// Hashes only the first length bytes, so an unrecorded tail does not matter. The hash is returned
// unfinished in the sense that append can go on adding data to it.
std::unique_ptr<QCryptographicHash> FileDownloadStorage::prefixHash(File& part, qint64 length)
{
    if (part.size() < length || !part.io.seek(0)) {
        fail(QStringLiteral("Interrupted download prefix is missing"));
    }
    auto hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    part.addTo(*hash, length, QStringLiteral("Cannot verify interrupted download prefix"));
    return hash;
}

// Call requireStored first: when nothing was stored, the constructor returns before opening the
// state, journal and shared directories used here.
void FileDownloadStorage::verifyPaths()
{
    for (const auto& directory : m_chain) {
        directory->verifyPath();
    }
    for (Directory* directory : {m_state.get(), m_journal.get(), m_shared.get()}) {
        directory->verifyPath();
    }
}

// Gives the finished part a second name, so the content stays reachable under .incoming. It can be
// repeated: a link left by an interrupted attempt is kept, provided it still names the same file.
void FileDownloadStorage::prepareIncoming()
{
    const QString incoming = stagingName(".incoming");
    if (!m_state->exists(incoming)) {
        m_state->link(*m_state, m_part, incoming);
    }
    const QString partIdentity = m_state->entryIdentity(m_part);
    // The empty test is needed because two missing entries would otherwise compare as equal.
    if (partIdentity.isEmpty() || partIdentity != m_state->entryIdentity(incoming)) {
        fail(QStringLiteral("Incoming publication anchor changed; preserve recovery state"));
    }
    m_state->sync();
}

// Returns the identity of the staged file after checking its length and checksum. The cheap length
// test comes first, so a wrong size avoids hashing the file.
QString FileDownloadStorage::verifiedIncoming()
{
    const QString current = state();
    // In rename mode the content is looked up under its .incoming name once publishing has begun;
    // in the other cases it is still read from the part.
    const bool anchored = !m_legacy && !m_linkPublication &&
                          (current == QLatin1String("publishing") || current == QLatin1String("replacing"));
    auto file = m_state->open(anchored ? stagingName(".incoming") : m_part, false, false);
    if (file->size() != m_meta.value(QLatin1String("bytes")).toInteger() ||
        QString::fromLatin1(file->hash()) != recordText(m_meta, "sha256")) {
        fail(QStringLiteral("Interrupted download content changed; preserve recovery state"));
    }
    return file->identity();
}

// After a renewed grant, identities no longer prove anything, so contents are compared instead. It
// updates m_meta but does not save it; checkRecord does that afterwards.
void FileDownloadStorage::revalidateGrant()
{
    const QString current = state();
    if (current == QLatin1String("conflict")) {
        fail(QStringLiteral("Recover the replacement conflict before changing destination access"));
    }
    // At offset 0 there is no prefix to compare, so the part may be missing.
    if (!m_directory && current == QLatin1String("receiving") && offset() != 0) {
        if (!m_state->exists(m_part)) {
            fail(QStringLiteral("Interrupted download prefix is missing"));
        }
        auto part = m_state->open(m_part, false, false);
        auto prefix = prefixHash(*part, offset());
        if (!validHash(m_meta.value(QLatin1String("prefix_sha256"))) ||
            prefix->result().toHex() != recordText(m_meta, "prefix_sha256").toLatin1()) {
            fail(QStringLiteral("Re-granted download prefix changed; preserve recovery state"));
        }
    }
    const QJsonValue original = m_meta.value(QLatin1String("original"));
    if (!original.isNull() && current != QLatin1String("done") && current != QLatin1String("canceled")) {
        const QString swap = stagingName(".swap");
        QJsonValue now;
        // While replacing, the old file may already sit in the .swap entry. If that entry is not
        // the incoming file it is taken as the old one; otherwise the old file is looked for at
        // the target name.
        if (current == QLatin1String("replacing") && m_state->exists(swap) &&
            m_state->entryIdentity(swap) != verifiedIncoming()) {
            now = stamp(*m_state, swap);
        } else {
            now = stamp(*m_parent, m_name);
        }
        const QJsonObject was = original.toObject();
        const QJsonObject is = now.toObject();
        // Only length and checksum are compared, because the identity is expected to differ. The
        // fresh stamp then replaces the saved one.
        if (now.isNull() ||
            is.value(QLatin1String("bytes")).toInteger() != was.value(QLatin1String("bytes")).toInteger() ||
            recordText(is, "sha256") != recordText(was, "sha256")) {
            fail(QStringLiteral("Re-granted replacement target changed; previous bytes are preserved"));
        }
        m_meta.insert(QLatin1String("original"), now);
    }
    if (!m_directory && (current == QLatin1String("publishing") || current == QLatin1String("replacing"))) {
        // Called for its checks only; the returned identity is not needed here.
        verifiedIncoming();
    }
}

// Guards methods that need a record, since an object with m_absent set has neither a record nor
// open state directories.
void FileDownloadStorage::requireStored() const
{
    if (m_absent) {
        fail(QStringLiteral("No existing download transaction record"));
    }
}

bool FileDownloadStorage::linkMode() const
{
    return m_legacy || m_linkPublication;
}

// The download id comes first, so transfers staged in the same directory do not collide.
QString FileDownloadStorage::stagingName(const char* suffix) const
{
    return m_id + QLatin1String(suffix);
}

QString FileDownloadStorage::state() const
{
    return recordText(m_meta, "state");
}

// Changes only the copy in memory; the caller has to save the record, as makeDirectory does.
void FileDownloadStorage::setState(const char* state)
{
    m_meta.insert(QLatin1String("state"), QLatin1String(state));
}
