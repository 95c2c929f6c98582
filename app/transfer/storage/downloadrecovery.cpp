// The recovery store of FileDownloadStorage: record values, store locks, private
// directories, stamps of destination files, and the checks of stores not set up yet.
#include "filedownloadstorage.h"

#include "mutatingcalls.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <ctime>

using transfer_disk::fail;

namespace {

// Opens and checks the two places a download's recovery data lives in: the journal folder with the
// records, and a staging folder inside the shared state folder at the destination. openJournal()
// comes first, as it takes the lock and yields the owner id from which openDestinationState()
// derives the staging folder's name. Both let prepareFresh() inspect a folder without a format or
// owner record before they write one, so that unknown contents are refused rather than adopted.
// The validators and stamps judge values read back from records and files at the destination.
// Failures are thrown through fail().
const QString k_LockName = QStringLiteral("store.lock");
// Both probe patterns below start with this. The prefix alone never makes an entry removable; it
// only keeps prepareFresh() from refusing a folder in which a probe may be running.
const QString k_PinPrefix = QStringLiteral(".corvantis-dir-pin-");

// Our own leftovers from an interrupted step: the private file of Directory::createRecord and
// the capability probe's directory.
const QRegularExpression k_RecordLeftover(QStringLiteral("^\\.record-[0-9a-f]{32}\\z"));
// The patterns end in \z because $ would also match before a final newline, which a file name may
// contain.
const QRegularExpression k_ProbeLeftover(QStringLiteral("^\\.corvantis-dir-pin-probe-[0-9a-f]{32}\\z"));
// The probe's directory before it took its name: it is locked only an instant after it was
// made, so an unlocked one is taken for a leftover only once it is this old.
const QRegularExpression k_MakingLeftover(QStringLiteral("^\\.corvantis-dir-pin-making-[0-9a-f]{32}\\z"));
constexpr time_t k_StaleMakingSeconds = 60;

// The entry is of that type (S_IFREG, S_IFDIR), seen without following a link.
bool isEntryOfType(transfer_disk::Directory& directory, const QString& name, mode_t type)
{
    struct stat st;
    return ::fstatat(directory.handle, transfer_disk::component(name).constData(), &st,
                     AT_SYMLINK_NOFOLLOW) == 0 &&
           (st.st_mode & S_IFMT) == type;
}

// A probe directory in the making, unchanged for long enough that no probe is on its way to
// locking it.
bool staleMaking(transfer_disk::Directory& directory, const QString& name)
{
    struct stat st;
    if (!k_MakingLeftover.match(name).hasMatch() ||
        ::fstatat(directory.handle, transfer_disk::component(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        (st.st_mode & S_IFMT) != S_IFDIR) {
        return false;
    }
    const time_t now = ::time(nullptr);
    // A folder modified at second 1000 is stale from 1060 on, not at 1059. A modification time in
    // the future, as after a clock change, never counts as stale.
    return st.st_mtim.tv_sec <= now && now - st.st_mtim.tv_sec >= k_StaleMakingSeconds;
}

// A probe directory holding nothing but the probe's own regular files, whose probe is over:
// a running one holds its lock (a probe we cannot lock is left alone). One still in the
// making holds nothing at all.
bool probeLeftover(transfer_disk::Directory& directory, const QString& name)
{
    const bool making = staleMaking(directory, name);
    if (!making && (!k_ProbeLeftover.match(name).hasMatch() || !isEntryOfType(directory, name, S_IFDIR))) {
        return false;
    }
    auto probe = directory.child(name, false);
    if (::flock(probe->handle, LOCK_EX | LOCK_NB) != 0) {
        return false;
    }
    const QStringList inside = probe->entries();
    if (making) {
        // The probe takes its final name before it writes its first file, so anything inside a
        // folder still in the making did not come from a probe.
        return inside.isEmpty();
    }
    for (const QString& entry : inside) {
        static const QStringList probeFiles = {QStringLiteral("a"), QStringLiteral("b"),
                                               QStringLiteral("link"), QStringLiteral("moved")};
        // The name alone is not enough: a folder or symbolic link called "a" makes the whole
        // directory foreign, and it is kept.
        if (!probeFiles.contains(entry) || !isEntryOfType(*probe, entry, S_IFREG)) {
            return false;
        }
    }
    return true;
}

// Call this only for a name that probeLeftover() accepted, since whatever is found inside is
// deleted without another test. The folder is emptied first because only an empty one can be
// removed.
void removeProbeLeftover(transfer_disk::Directory& directory, const QString& name)
{
    auto probe = directory.child(name, false);
    for (const QString& entry : probe->entries()) {
        probe->remove(entry);
    }
    probe->sync();
    probe.reset();
    directory.removeDirectory(name);
}

// Makes the missing folders of the journal's path, each followed by an fsync of its parent
// so that a power cut cannot take the journal away with the records that rely on it. Links
// on the way are followed, as the user's data folder may be one.
bool createDurably(const QString& path)
{
    QString existing = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QStringList missing;
    // Walks up to the nearest existing folder. For /home/u/x/y with only /home/u present, existing
    // ends as /home/u and missing as x, y, in the order they must be made.
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        missing.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const auto& calls = transfer_disk::mutatingCalls();
    for (const QString& name : missing) {
        const int parent = ::open(QFile::encodeName(existing).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (parent < 0) {
            return false;
        }
        // EEXIST is accepted because another process may make the same folder meanwhile. The
        // parent is synced in that case too, as the other process may not have done so yet.
        const bool made = (calls.mkdirAt(parent, QFile::encodeName(name).constData(), 0777) == 0 ||
                           errno == EEXIST) &&
                          calls.fsync(parent) == 0;
        ::close(parent);
        if (!made) {
            return false;
        }
        existing += QLatin1Char('/') + name;
    }
    // EEXIST is also what a plain file or a dangling link at the name gives, so the result is
    // checked to be a folder.
    return QFileInfo(existing).isDir();
}

} // namespace

// QUuid also parses other spellings, such as one in braces. Writing the value back and comparing
// it admits only the plain 36-character form, in either letter case; the null UUID is refused.
bool FileDownloadStorage::validId(const QString& text)
{
    const QUuid uuid = QUuid::fromString(text);
    return !uuid.isNull() &&
           uuid.toString(QUuid::WithoutBraces).compare(text, Qt::CaseInsensitive) == 0;
}

// Only lower-case digits pass, so hashes can be compared as plain strings.
bool FileDownloadStorage::validHash(const QByteArray& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}\\z"));
    return hex.match(QString::fromLatin1(text)).hasMatch();
}

bool FileDownloadStorage::validHash(const QJsonValue& value)
{
    return value.isString() && validHash(value.toString().toUtf8());
}

// JSON numbers arrive as doubles: 1.5 is refused because its floor is 1, and negative numbers or
// those above maximumBytes are refused before they are used as sizes.
bool FileDownloadStorage::validSize(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return false;
    }
    const double number = value.toDouble();
    return std::floor(number) == number && number >= 0 &&
           number <= static_cast<double>(maximumBytes);
}

// Only the stamp of an existing file passes. The null that stamp() gives for a missing file must
// be handled by the caller, as sameStamp() does.
bool FileDownloadStorage::validStamp(const QJsonValue& value)
{
    if (!value.isObject()) {
        return false;
    }
    const QJsonObject stamp = value.toObject();
    return stamp.value(QLatin1String("identity")).isString() &&
           !stamp.value(QLatin1String("identity")).toString().isEmpty() &&
           validSize(stamp.value(QLatin1String("bytes"))) &&
           validHash(stamp.value(QLatin1String("sha256")));
}

// Two nulls are equal, meaning the file was absent both times; one null means it appeared or
// vanished. A malformed stamp equals nothing, not even itself, so a damaged record reads as a
// changed file.
bool FileDownloadStorage::sameStamp(const QJsonValue& a, const QJsonValue& b)
{
    if (a.isNull() || b.isNull()) {
        return a.isNull() && b.isNull();
    }
    if (!validStamp(a) || !validStamp(b)) {
        return false;
    }
    const QJsonObject x = a.toObject();
    const QJsonObject y = b.toObject();
    // Identity catches a file swapped for another with the same bytes, while size and hash catch
    // one rewritten in place.
    return x.value(QLatin1String("identity")).toString() == y.value(QLatin1String("identity")).toString() &&
           x.value(QLatin1String("bytes")).toInteger() == y.value(QLatin1String("bytes")).toInteger() &&
           x.value(QLatin1String("sha256")).toString() == y.value(QLatin1String("sha256")).toString();
}

QString FileDownloadStorage::newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Valid JSON whose top level is not an object, such as an array, counts as corrupt too, so callers
// can look up keys directly.
QJsonObject FileDownloadStorage::readObject(Directory& directory, const QString& name)
{
    const QByteArray bytes = directory.read(name);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        fail(QStringLiteral("Corrupt download recovery record"));
    }
    return document.object();
}

QJsonObject FileDownloadStorage::load(const QString& name)
{
    return readObject(*m_records, name);
}

QByteArray FileDownloadStorage::compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Writes to m_records, which openDestinationState() points at the journal, not at the
// destination's staging folder.
void FileDownloadStorage::save(const QString& name, const QJsonObject& object)
{
    m_records->save(name, compact(object));
}

// The lock lasts as long as the returned file stays open, so the caller must keep it. The attempt
// does not wait: a lock held elsewhere gives the busy text, and any other locking error the
// unsupported one.
std::unique_ptr<transfer_disk::File> FileDownloadStorage::lock(Directory& directory,
                                                               const QString& busy,
                                                               const QString& unsupported,
                                                               bool create)
{
    const QByteArray name = transfer_disk::component(k_LockName);
    const int handle = transfer_disk::openEntry(directory.handle, name,
                                                O_RDWR | O_NONBLOCK | (create ? O_CREAT : 0), 0600);
    if (handle < 0) {
        fail(QStringLiteral("Unsafe download recovery lock"));
    }
    // The file must be regular, our own and known by a single name; a second hard link would let
    // the same lock be reached from another folder.
    struct stat st;
    if (::fstat(handle, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_nlink != 1) {
        ::close(handle);
        fail(QStringLiteral("Unsafe download recovery lock"));
    }
    auto file = std::make_unique<File>(handle, true);
    if (::flock(file->io.handle(), LOCK_EX | LOCK_NB) != 0) {
        fail(errno == EWOULDBLOCK ? busy : unsupported);
    }
    // The name may have been given to a new file between the open and the lock. Two processes
    // could then each hold a lock on a different file, so the name is opened again and must lead
    // to the locked one.
    if (directory.open(k_LockName, false, false)->identity() != file->identity()) {
        fail(QStringLiteral("Download recovery lock was replaced"));
    }
    return file;
}

// A folder of another user is refused, while wrong permissions on our own are corrected. The mask
// covers the set-id and sticky bits as well, so 0755 and 02700 are both brought to 0700. Working
// on the open handle keeps the check and the change on the same folder.
void FileDownloadStorage::privateDirectory(Directory& directory)
{
    struct stat st;
    if (::fstat(directory.handle, &st) != 0 || st.st_uid != ::geteuid()) {
        fail(QStringLiteral("Unsafe download recovery ownership"));
    }
    if ((st.st_mode & 07777) != 0700 &&
        transfer_disk::mutatingCalls().fchmod(directory.handle, 0700) != 0) {
        fail(QStringLiteral("Unsafe download recovery ownership"));
    }
}

// Describes the file now at the name, or gives null if there is none. The whole content is hashed,
// so the cost grows with the file's size.
QJsonValue FileDownloadStorage::stamp(Directory& directory, const QString& name)
{
    if (!directory.exists(name)) {
        return QJsonValue(QJsonValue::Null);
    }
    auto file = directory.open(name, false, false);
    QJsonObject result;
    result.insert(QLatin1String("identity"), file->identity());
    result.insert(QLatin1String("bytes"), file->size());
    result.insert(QLatin1String("sha256"), QString::fromLatin1(file->hash()));
    return result;
}

// Each entry has its own try block, so one that cannot be examined or removed does not keep the
// rest from being tidied.
void FileDownloadStorage::removeProbeLeftovers(Directory& directory)
{
    bool removed = false;
    for (const QString& name : directory.entries()) {
        try {
            if (probeLeftover(directory, name)) {
                removeProbeLeftover(directory, name);
                removed = true;
            }
        } catch (const std::runtime_error&) {
            // Tidying the user's folder never stands in the way of a download.
        }
    }
    if (removed) {
        directory.sync();
    }
}

QString FileDownloadStorage::ownRecordName() const
{
    // Derived from the owner, so that a leftover in a folder other installations share is
    // known as ours; the journal lock keeps two of ours from being made at once.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayLiteral("corvantis-record:") + m_owner.toLatin1(), QCryptographicHash::Sha256);
    // The first 32 hex digits, 16 of the digest's 32 bytes, give a name that k_RecordLeftover
    // matches. m_owner must be set by then, so the journal has to be open.
    return QStringLiteral(".record-") + QString::fromLatin1(digest.toHex().left(32));
}

// Clears our own leftovers from a folder about to get its first record, and throws the refusal if
// anything unknown is inside. Allowed names are tolerated but not removed. An empty ownRecord
// means the folder is not shared, so any record leftover in it may go.
void FileDownloadStorage::prepareFresh(Directory& directory, const QStringList& allowed,
                                       const QString& refusal, const QString& ownRecord)
{
    // Names are only collected at first and deleted after the whole folder has passed, so a
    // refusal leaves its contents as they were.
    QStringList leftovers;
    for (const QString& name : directory.entries()) {
        if (k_RecordLeftover.match(name).hasMatch() && isEntryOfType(directory, name, S_IFREG)) {
            if (ownRecord.isEmpty() || name == ownRecord) {
                leftovers.append(name);
            }
            // Otherwise another installation's record in the making: neither ours to delete
            // nor a reason to refuse.
        } else if (probeLeftover(directory, name)) {
            leftovers.append(name);
        } else if (!allowed.contains(name) && !name.startsWith(k_PinPrefix)) {
            fail(refusal);
        }
    }
    if (leftovers.isEmpty()) {
        return;
    }
    for (const QString& name : leftovers) {
        // The list holds only record files and probe folders, so the prefix is enough to tell
        // which kind of removal is needed.
        if (name.startsWith(k_PinPrefix)) {
            removeProbeLeftover(directory, name);
        } else {
            directory.remove(name);
        }
    }
    directory.sync();
}

// Sets m_journal, m_lock and m_owner. With m_existingOnly a missing folder or format record is an
// error and neither is created.
void FileDownloadStorage::openJournal(const QString& path)
{
    if (m_existingOnly) {
        if (!QFileInfo(path).isDir()) {
            fail(QStringLiteral("Cannot access native download recovery storage"));
        }
    } else if (!createDurably(path)) {
        fail(QStringLiteral("Cannot access native download recovery storage"));
    }
    m_journal = std::make_unique<Directory>(path);
    privateDirectory(*m_journal);
    // Locked before the format is looked at, so two processes cannot both find it missing and
    // write different owners.
    m_lock = lock(*m_journal, QStringLiteral("Transfer recovery storage is in use"),
                  QStringLiteral("Transfer recovery storage does not support reliable locking"),
                  true);

    const QString formatName = QStringLiteral("format");
    if (!m_journal->exists(formatName)) {
        if (m_existingOnly) {
            fail(QStringLiteral("No existing native download recovery format"));
        }
        // lock() has just created its file in this folder, so that name has to be allowed even in
        // a brand-new journal.
        prepareFresh(*m_journal, {k_LockName, QStringLiteral("format.new")},
                     QStringLiteral("Unrecognized native download recovery directory"));
        QJsonObject format;
        format.insert(QLatin1String("format"), 3);
        format.insert(QLatin1String("owner"), newUuid());
        format.insert(QLatin1String("identity"), m_journal->identity());
        m_journal->save(formatName, compact(format));
    }
    // A format written just now is read back and passes the same checks as an old one. A missing
    // number reads as 0 and is refused.
    const QJsonObject format = readObject(*m_journal, formatName);
    const QString owner = format.value(QLatin1String("owner")).toString();
    // The record holds the identity of the folder it was written in. A copied folder has another
    // identity, and using it would let two journals claim the same owner and staging folder.
    if (format.value(QLatin1String("format")).toDouble() != 3 || !validId(owner) ||
        format.value(QLatin1String("identity")).toString() != m_journal->identity()) {
        fail(QStringLiteral("Download recovery directory was copied or replaced; preserve the "
                            "original recovery state"));
    }
    m_owner = owner;
}

// Needs m_shared open and m_owner set. Installations share the outer folder and its format record,
// but each keeps its files in a "client-" folder named after its owner id.
void FileDownloadStorage::openDestinationState(bool recovering)
{
    const QString formatName = QStringLiteral("format");
    if (!m_shared->exists(formatName)) {
        if (m_existingOnly) {
            fail(QStringLiteral("No existing destination state format"));
        }
        // Passing our own record name limits the clean-up to our leftover, since another
        // installation may be creating its record here at this moment.
        prepareFresh(*m_shared, {k_LockName, QStringLiteral("format.new")},
                     QStringLiteral("Unrecognized destination state directory; preserve its contents"),
                     ownRecordName());
        QJsonObject format;
        format.insert(QLatin1String("format"), 3);
        m_shared->createRecord(formatName, compact(format), m_linkPublication, ownRecordName());
    }
    const double version = readObject(*m_shared, formatName).value(QLatin1String("format")).toDouble();
    // New folders are written as 3, but an existing 2 is used as it stands.
    if (version != 2 && version != 3) {
        fail(QStringLiteral("Unsupported destination state; preserve it for recovery"));
    }

    const QString staging = QStringLiteral("client-") + m_owner;
    // Creating an empty folder here would hide that the received bytes are elsewhere, for instance
    // when another disk is mounted at the path.
    if (recovering && !m_shared->exists(staging)) {
        fail(QStringLiteral("Original destination staging is missing; choose the original "
                            "destination again"));
    }
    m_state = m_shared->child(staging, !m_existingOnly);
    privateDirectory(*m_state);

    const QString ownerName = QStringLiteral("owner");
    if (!m_state->exists(ownerName)) {
        if (m_existingOnly) {
            fail(QStringLiteral("No existing destination staging ownership"));
        }
        // No name is allowed and no own record is given: the folder is ours alone, so anything but
        // a leftover is a reason to stop.
        prepareFresh(*m_state, {},
                     QStringLiteral("Unrecognized destination staging namespace; preserve its contents"));
        QJsonObject owner;
        owner.insert(QLatin1String("format"), 3);
        owner.insert(QLatin1String("owner"), m_owner);
        owner.insert(QLatin1String("scope"), newUuid());
        m_state->createRecord(ownerName, compact(owner), m_linkPublication);
    }
    const QJsonObject owner = readObject(*m_state, ownerName);
    const QString scope = owner.value(QLatin1String("scope")).toString();
    // The folder's name already carries the owner id, but the record inside must agree, so a
    // folder renamed to our name is not taken over.
    if (owner.value(QLatin1String("format")).toDouble() != 3 ||
        owner.value(QLatin1String("owner")).toString() != m_owner || !validId(scope)) {
        fail(QStringLiteral("Destination staging ownership changed; preserve recovery state"));
    }
    m_scope = scope;
    // A plain pointer into m_journal, which must stay open as long as records are read or saved.
    // Records thus stay in the journal while the staging files lie in m_state.
    m_records = m_journal.get();
}
