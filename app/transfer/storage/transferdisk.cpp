/*
 * Carries out the storage's disk work relative to open descriptors: component() checks a name, a
 * Directory opens or changes the entry, and File or Directory objects own the resulting
 * descriptors. Small records are written under a private name, fsynced and only then given their
 * real name, so a crash cannot expose half a record. Where a taken name is an expected outcome,
 * the publishing methods return false or null; other failures throw. link(), remove() and
 * removeDirectory() leave the fsync to their caller.
 */
#include "transferdisk.h"

#include "mutatingcalls.h"

#include <QCryptographicHash>
#include <QDir>
#include <QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace transfer_disk {

namespace {

constexpr qint64 k_RecordLimit = 65536;

// The pair singles out a file only while that file exists, since a file system may reuse the inode
// number after deletion. Device 2049 and inode 131 give "2049:131".
QString identityOf(const struct stat& st)
{
    return QStringLiteral("%1:%2").arg(static_cast<qulonglong>(st.st_dev))
        .arg(static_cast<qulonglong>(st.st_ino));
}

// O_NOFOLLOW guards only the last component of a path, so the name must be a single component, as
// component() ensures.
int openDirectory(int at, const QByteArray& name)
{
    return ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QString errorText(int error)
{
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be the buffer.
    const char* text = ::strerror_r(error, buffer, sizeof(buffer));
    return QString::fromLocal8Bit(text);
}

void systemError(const QString& operation, int error)
{
    fail(QStringLiteral("%1: %2 (OS error %3)").arg(operation, errorText(error)).arg(error));
}

QByteArray component(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0))) {
        fail(QStringLiteral("Invalid filesystem component"));
    }
    return QFile::encodeName(name);
}

int openEntry(int directory, const QByteArray& name, int flags, mode_t mode)
{
    flags |= O_NOFOLLOW | O_CLOEXEC;
    int handle = (flags & O_CREAT) ? mutatingCalls().createAt(directory, name.constData(), flags, mode)
                                   : ::openat(directory, name.constData(), flags);
    // An exclusive create must make a new entry, so there is no existing file to fall back to and
    // its ELOOP goes straight to the caller.
    if (handle >= 0 || errno != ELOOP || (flags & O_EXCL)) {
        return handle;
    }
    struct stat entry;
    // fstatat may have set another errno, or none, so the ELOOP of the first attempt is put back
    // for the caller.
    if (::fstatat(directory, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(entry.st_mode)) {
        errno = ELOOP;
        return -1;
    }
    // The entry exists, so nothing is created here.
    handle = ::openat(directory, name.constData(), flags & ~(O_NOFOLLOW | O_CREAT));
    if (handle < 0) {
        return -1;
    }
    struct stat opened;
    // The entry could be swapped for a link between fstatat and the open without O_NOFOLLOW.
    // Comparing device and inode proves that the descriptor reached the file inspected before.
    if (::fstat(handle, &opened) != 0 || opened.st_dev != entry.st_dev || opened.st_ino != entry.st_ino) {
        ::close(handle);
        // Set after close, which may change errno itself.
        errno = ELOOP;
        return -1;
    }
    return handle;
}

File::File(int handle, bool writable)
{
    // writeAt() and truncate() work on the descriptor behind QFile's back; without Unbuffered, io
    // could return stale bytes from its own buffer.
    QIODevice::OpenMode mode = (writable ? QIODevice::ReadWrite : QIODevice::ReadOnly) |
                               QIODevice::Unbuffered;
    // AutoCloseHandle hands the descriptor to io only when the open succeeds, so the failure
    // branch closes it by hand.
    if (!io.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        fail(QStringLiteral("Cannot attach transfer file"));
    }
}

void File::sync()
{
    if (!io.flush()) {
        fail(QStringLiteral("Cannot flush transfer file"));
    }
    if (mutatingCalls().fsync(io.handle()) != 0) {
        fail(QStringLiteral("Cannot sync transfer file"));
    }
}

QByteArray File::hash()
{
    // Hashing moves io's read position to the end, so a sequential read afterwards has to seek
    // first.
    if (!io.seek(0)) {
        fail(QStringLiteral("Cannot seek transfer file"));
    }
    QCryptographicHash digest(QCryptographicHash::Sha256);
    addTo(digest, size(), QStringLiteral("Cannot hash transfer file"));
    return digest.result().toHex();
}

void File::addTo(QCryptographicHash& digest, qint64 length, const QString& failure)
{
    qint64 done = 0;
    // A read may return less than asked, so progress counts the bytes received. With full reads, a
    // length of 150000 takes pieces of 65536, 65536 and 18928; a length of 0 reads nothing and
    // succeeds.
    while (done < length) {
        const QByteArray piece = io.read(qMin(k_HashPiece, length - done));
        // An empty piece means the file's end or a read error; both throw, as the digest would
        // cover too few bytes.
        if (piece.isEmpty()) {
            fail(failure);
        }
        digest.addData(piece);
        done += piece.size();
    }
}

QString File::identity() const
{
    struct stat st;
    if (::fstat(io.handle(), &st) != 0 || !S_ISREG(st.st_mode)) {
        fail(QStringLiteral("Not a regular transfer file"));
    }
    return identityOf(st);
}

qint64 File::size() const
{
    struct stat st;
    if (::fstat(io.handle(), &st) != 0) {
        fail(QStringLiteral("Cannot write local download"));
    }
    return st.st_size;
}

bool File::writeAt(qint64 offset, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        // pwrite takes its own offset and leaves io's read position alone. If 10 bytes go to
        // offset 100 and the first call writes 4, the next one writes the remaining 6 at 104.
        ssize_t n = mutatingCalls().pwrite(io.handle(), bytes.constData() + done,
                                           static_cast<size_t>(bytes.size() - done), offset + done);
        // A call interrupted by a signal wrote nothing, so the same range is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, for otherwise a call without progress would repeat forever.
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

bool File::truncate(qint64 size)
{
    return mutatingCalls().ftruncate(io.handle(), size) == 0;
}

Directory::Directory(const QString& path)
    : path(QDir::cleanPath(path))
{
    // this->path is the cleaned member, whereas plain path would name the parameter. verifyPath()
    // later opens the same cleaned text.
    handle = ::open(QFile::encodeName(this->path).constData(),
                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) {
        fail(QStringLiteral("Unsafe download directory"));
    }
}

Directory::Directory(const QString& path, int handle)
    : path(path), handle(handle)
{
}

Directory::~Directory()
{
    if (handle >= 0) {
        ::close(handle);
    }
}

std::unique_ptr<Directory> Directory::duplicate() const
{
    // The copy is closed independently of the original but shares its read position, which is why
    // entries() rewinds.
    int copy = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        fail(QStringLiteral("Cannot retain download directory"));
    }
    return std::make_unique<Directory>(path, copy);
}

std::unique_ptr<Directory> Directory::child(const QString& name, bool create)
{
    const QByteArray n = component(name);
    bool created = false;
    if (create) {
        if (mutatingCalls().mkdirAt(handle, n.constData(), 0700) == 0) {
            created = true;
        } else if (errno != EEXIST) {
            fail(QStringLiteral("Cannot create download folder"));
        }
    }
    // mkdirAt also reports EEXIST for a file or a link of that name; O_DIRECTORY and O_NOFOLLOW
    // turn those away here.
    int opened = openDirectory(handle, n);
    if (opened < 0) {
        fail(QStringLiteral("Unsafe download folder component"));
    }
    auto result = std::make_unique<Directory>(path + QLatin1Char('/') + name, opened);
    if (created) {
        result->sync();
        sync();
    }
    return result;
}

std::unique_ptr<Directory> Directory::createExclusiveDirectory(const QString& name)
{
    const QByteArray n = component(name);
    // One call both tests and creates, so of two processes racing for a name only one gets the
    // directory.
    if (mutatingCalls().mkdirAt(handle, n.constData(), 0700) != 0) {
        if (errno == EEXIST) {
            return nullptr;
        }
        systemError(QStringLiteral("Cannot exclusively create download directory"), errno);
    }
    // child() syncs only what it created itself, so the new directory and its entry are synced
    // here.
    auto result = child(name, false);
    result->sync();
    sync();
    return result;
}

void Directory::removeDirectory(const QString& name)
{
    // Unlike remove(), a missing entry is an error here, and so is a directory that still has
    // entries.
    const QByteArray n = component(name);
    if (mutatingCalls().unlinkAt(handle, n.constData(), AT_REMOVEDIR) != 0) {
        systemError(QStringLiteral("Cannot remove owned capability probe"), errno);
    }
}

std::unique_ptr<File> Directory::open(const QString& name, bool create, bool writable)
{
    const QByteArray n = component(name);
    // create takes precedence over writable and gives read-write access; O_EXCL makes it fail on
    // any existing entry, links included.
    const int access = create ? O_RDWR | O_CREAT | O_EXCL : writable ? O_RDWR : O_RDONLY;
    // O_NONBLOCK keeps the open from waiting on a FIFO of that name, which the regular-file check
    // below then refuses.
    const int opened = openEntry(handle, n, O_NONBLOCK | access, 0600);
    if (opened < 0) {
        fail(QStringLiteral("Cannot open download state %1: %2").arg(name, errorText(errno)));
    }
    struct stat st;
    if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(opened);
        fail(QStringLiteral("Cannot safely open a regular download file"));
    }
    return std::make_unique<File>(opened, create || writable);
}

bool Directory::exists(const QString& name)
{
    return !entryIdentity(name).isEmpty();
}

QString Directory::entryIdentity(const QString& name)
{
    const QByteArray n = component(name);
    struct stat st;
    if (::fstatat(handle, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // Only ENOENT means missing. Other errors throw, so exists() cannot report a name as free
        // when it could not be inspected.
        if (errno == ENOENT) {
            return {};
        }
        fail(QStringLiteral("Cannot inspect download destination"));
    }
    return identityOf(st);
}

void Directory::remove(const QString& name)
{
    const QByteArray n = component(name);
    if (mutatingCalls().unlinkAt(handle, n.constData(), 0) != 0 && errno != ENOENT) {
        fail(QStringLiteral("Cannot remove download state"));
    }
}

QStringList Directory::entries() const
{
    // closedir also closes the descriptor it was given, so the listing works on a duplicate and
    // handle stays open.
    int copy = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    DIR* listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0) {
            ::close(copy);
        }
        fail(QStringLiteral("Cannot inspect download destination"));
    }
    // The duplicate shares the read position with handle.
    ::rewinddir(listing);
    QStringList names;
    // readdir returns null both at the end and on an error; only an errno cleared beforehand tells
    // them apart.
    errno = 0;
    while (struct dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.append(QFile::decodeName(entry->d_name));
        }
    }
    // Read before closedir, which could overwrite errno.
    bool failed = errno != 0;
    ::closedir(listing);
    if (failed) {
        fail(QStringLiteral("Cannot inspect download destination"));
    }
    return names;
}

void Directory::sync()
{
    if (mutatingCalls().fsync(handle) != 0) {
        fail(QStringLiteral("Cannot sync download directory"));
    }
}

QString Directory::identity() const
{
    struct stat st;
    if (::fstat(handle, &st) != 0) {
        fail(QStringLiteral("Cannot identify download directory"));
    }
    return identityOf(st);
}

// The open descriptor keeps following the directory after a rename, so only a fresh open shows
// whether the path still leads to it. A path that is missing or now a link already throws in the
// constructor.
void Directory::verifyPath() const
{
    Directory fresh(path);
    if (fresh.identity() != identity()) {
        fail(QStringLiteral("Download directory was moved or replaced"));
    }
}

QByteArray Directory::read(const QString& name)
{
    auto file = open(name, false, false);
    const qint64 size = file->size();
    // The limit is inclusive: 65536 bytes pass, 65537 are refused before anything is read into
    // memory.
    if (size > k_RecordLimit) {
        fail(QStringLiteral("Download record is too large"));
    }
    QByteArray bytes = file->io.read(size);
    if (bytes.size() < size) {
        fail(QStringLiteral("Incomplete download record"));
    }
    return bytes;
}

void Directory::save(const QString& name, const QByteArray& bytes)
{
    const QByteArray target = component(name);
    const QString temporary = name + QStringLiteral(".new");
    const QByteArray staged = component(temporary);
    // An interrupted save can leave its ".new" file behind, and the exclusive open below would
    // fail on it.
    if (exists(temporary)) {
        remove(temporary);
    }
    {
        auto file = open(temporary, true, true);
        if (!file->writeAt(0, bytes)) {
            fail(QStringLiteral("Cannot write download record"));
        }
        // The content must be on disk before the rename; otherwise a crash could leave the final
        // name on an incomplete record.
        file->sync();
    }
    // The rename replaces the target in one step, so a reader finds either the old record or the
    // new one.
    if (mutatingCalls().renameAt(handle, staged.constData(), handle, target.constData()) != 0) {
        fail(QStringLiteral("Cannot commit download record"));
    }
    sync();
}

bool Directory::createRecord(const QString& name, const QByteArray& bytes, bool hardlink,
                             const QString& ownName)
{
    // Called only for its check, so a bad name throws before a private file is made.
    component(name);
    const QString privateName = !ownName.isEmpty()
        ? ownName
        : QStringLiteral(".record-") + QUuid::createUuid().toString(QUuid::Id128);
    try {
        {
            auto file = open(privateName, true, true);
            if (!file->writeAt(0, bytes)) {
                fail(QStringLiteral("Cannot write download marker"));
            }
            file->sync();
        }
        // Both ways refuse a taken name in the same call that publishes, so an existing record is
        // never overwritten.
        bool created = hardlink ? link(*this, privateName, name)
                                : moveNoReplace(*this, privateName, name);
        // The published name is made durable before the private one is removed. After a hard link
        // or a refusal the private file is still there; after a successful rename it is already
        // gone, which remove() accepts.
        sync();
        remove(privateName);
        sync();
        return created;
    } catch (...) {
        ::unlinkat(handle, QFile::encodeName(privateName).constData(), 0);
        throw;
    }
}

bool Directory::link(Directory& from, const QString& source, const QString& target)
{
    const QByteArray s = component(source);
    const QByteArray t = component(target);
    // With flags 0 a symbolic link as source is linked itself, not the file it points to.
    if (mutatingCalls().linkAt(from.handle, s.constData(), handle, t.constData(), 0) != 0) {
        if (errno == EEXIST) {
            return false;
        }
        systemError(QStringLiteral("Cannot atomically publish a download hard link"), errno);
    }
    return true;
}

bool Directory::moveNoReplace(Directory& from, const QString& source, const QString& target)
{
    const QByteArray s = component(source);
    const QByteArray t = component(target);
    if (mutatingCalls().renameAt2(from.handle, s.constData(), handle, t.constData(),
                                  k_RenameNoReplace) != 0) {
        // The kernel tests and renames in one step, so a name taken at the last moment still gives
        // false and leaves the source in place.
        if (errno == EEXIST) {
            return false;
        }
        systemError(QStringLiteral("Atomic no-replace publication unavailable"), errno);
    }
    sync();
    from.sync();
    return true;
}

bool Directory::moveDirectory(Directory& from, const QString& source, const QString& target)
{
    return moveNoReplace(from, source, target);
}

void Directory::exchange(Directory& from, const QString& source, const QString& target,
                         const QString& backup)
{
    const QByteArray s = component(source);
    const QByteArray t = component(target);
    component(backup);
    // Both entries must exist. Afterwards the previous target's bytes sit under from/source, where
    // the caller still has to deal with them.
    if (mutatingCalls().renameAt2(from.handle, s.constData(), handle, t.constData(),
                                  k_RenameExchange) != 0) {
        systemError(QStringLiteral("Atomic local replacement unavailable"), errno);
    }
    sync();
    from.sync();
}

} // namespace transfer_disk
