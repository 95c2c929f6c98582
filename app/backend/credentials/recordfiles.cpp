/*
 * Stores small records as private files on POSIX: each operation builds a native path from folder
 * and name, then works through system calls whose errors decide the result. Replacing, removing
 * and moving first take the lock stripe of the paths involved, while reading, testing and listing
 * take none and rely on a record appearing under its name in one step. A change to a name is
 * followed by a sync of the folder, because syncing a file alone does not make its directory entry
 * durable. The locks hold inside one process only, so steps that meet other processes rest on
 * exclusive creation, rename and link.
 */
#include "recordfiles.h"

#include "recordcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecordFiles {

namespace {

// Writers of one path take turns; a few stripes are plenty for a handful of records.
constexpr int kLockStripes = 16;
QMutex s_PathLocks[kLockStripes];

QMutex& lockFor(const QString& path)
{
    // Two different paths may share a stripe, which only makes them wait for each other; code that
    // needs two stripes must go through PairLocker.
    return s_PathLocks[qHash(path) % kLockStripes];
}

QByteArray nativePath(const QString& directory, const QString& name)
{
    return QFile::encodeName(directory + QLatin1Char('/') + name);
}

// The folder exists as a real directory of ours with mode 0700.
bool ensureDirectory(const QString& directory)
{
    const QByteArray path = QFile::encodeName(directory);
    // An existing entry passes for now and is judged below. ENOENT means that a parent is missing,
    // so the parents are made first and the folder itself again by mkdir, which sets its mode at
    // creation.
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (errno != ENOENT || !QDir().mkpath(QFileInfo(directory).absolutePath()) ||
            (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)) {
            return false;
        }
    }
    struct stat st;
    // lstat does not follow a symbolic link, so a link to a directory fails the S_ISDIR test.
    if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        return false;
    }
    return (st.st_mode & 0777) == 0700 || chmod(path.constData(), 0700) == 0;
}

bool syncDirectory(const QString& directory)
{
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

// Both locks of a move, each taken once and in one order, so two moves never wait for each other.
class PairLocker
{
public:
    // With from on stripe 9 and to on stripe 3, both directions lock 3 and then 9. When both names
    // fall on one stripe the pointers are equal and it is locked once, since a second lock of a
    // QMutex by the same thread would deadlock.
    PairLocker(QMutex& a, QMutex& b) : m_First(std::min(&a, &b)), m_Second(std::max(&a, &b))
    {
        m_First->lock();
        if (m_Second != m_First) {
            m_Second->lock();
        }
    }
    ~PairLocker()
    {
        if (m_Second != m_First) {
            m_Second->unlock();
        }
        m_First->unlock();
    }
    PairLocker(const PairLocker&) = delete;
    PairLocker& operator=(const PairLocker&) = delete;

private:
    QMutex* m_First;
    QMutex* m_Second;
};

} // namespace

bool read(const QString& directory, const QString& name, QByteArray& bytes)
{
    bytes.clear();
    const int fd = ::open(nativePath(directory, name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st;
    QFile in;
    // The checks run on the open descriptor, not on the path, so the file that was checked is the
    // file that is read. Once in.open succeeds the QFile closes the descriptor; before that the
    // else branch has to.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= RecordCodec::kMaxRecordBytes &&
              in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (ok) {
        // One byte more than the cap tells a file that grew since fstat.
        bytes = in.read(RecordCodec::kMaxRecordBytes + 1);
        ok = in.error() == QFileDevice::NoError && bytes.size() <= RecordCodec::kMaxRecordBytes;
        if (!ok) {
            bytes.clear();
        }
    } else {
        close(fd);
    }
    return ok;
}

bool replace(const QString& directory, const QString& name, const QByteArray& bytes)
{
    QMutexLocker locker(&lockFor(directory + QLatin1Char('/') + name));
    if (!ensureDirectory(directory)) {
        return false;
    }
    // The random part is padded to 16 hex digits: 255 becomes 00000000000000ff.
    const QString temporaryName = QStringLiteral(".%1.%2.tmp")
                                      .arg(name)
                                      .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    const QByteArray temporary = nativePath(directory, temporaryName);
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    QFile out;
    // flush hands QFile's buffer to the kernel, so it must come before fsync. DontCloseHandle
    // keeps the descriptor here, so that the result of close counts too.
    bool ok = out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
              out.write(bytes) == bytes.size() && out.flush() && fsync(fd) == 0;
    out.close();
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.constData(), nativePath(directory, name).constData()) == 0;
    if (!ok) {
        unlink(temporary.constData());
        return false;
    }
    // A false from here means that the new record is already in place but not known to be durable.
    return syncDirectory(directory);
}

bool exists(const QString& directory, const QString& name)
{
    struct stat st;
    return lstat(nativePath(directory, name).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QList<QStringList> linkedNames(const QString& directory)
{
    QMap<QPair<dev_t, ino_t>, QStringList> files;
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        struct stat st;
        if (lstat(nativePath(directory, name).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1) {
            // Device and inode together identify a file: two names with the same pair land in one
            // list.
            files[qMakePair(st.st_dev, st.st_ino)].append(name);
        }
    }
    QList<QStringList> linked;
    for (const QStringList& names : std::as_const(files)) {
        // The link count also includes names outside this folder, so a single name can get this
        // far.
        if (names.size() > 1) {
            linked.append(names);
        }
    }
    return linked;
}

bool remove(const QString& directory, const QString& name)
{
    QMutexLocker locker(&lockFor(directory + QLatin1Char('/') + name));
    if (unlink(nativePath(directory, name).constData()) == 0) {
        syncDirectory(directory);
        return true;
    }
    return errno == ENOENT;
}

MoveResult move(const QString& directory, const QString& from, const QString& to)
{
    PairLocker locker(lockFor(directory + QLatin1Char('/') + from), lockFor(directory + QLatin1Char('/') + to));
    const QByteArray source = nativePath(directory, from);
    const QByteArray target = nativePath(directory, to);
    struct stat st;
    // Anything under the new name blocks the move, even a symbolic link or a folder; moving a name
    // onto itself ends here too.
    if (lstat(target.constData(), &st) == 0) {
        return MV_TARGET_EXISTS;
    }
    if (errno != ENOENT) {
        return MV_FAILED;
    }
    if (lstat(source.constData(), &st) != 0) {
        return errno == ENOENT ? MV_NO_SOURCE : MV_FAILED;
    }
    // Only a record of ours moves; anything else reads as no record under either name.
    if (!S_ISREG(st.st_mode)) {
        return MV_NO_SOURCE;
    }
    // link fails when the target has appeared since the check above, whereas rename would replace
    // it.
    if (link(source.constData(), target.constData()) != 0) {
        return errno == EEXIST ? MV_TARGET_EXISTS : MV_FAILED;
    }
    // The new name must be durable before the old one goes. If either step fails, the new name is
    // withdrawn and the record stays under the old one.
    if (!syncDirectory(directory) || unlink(source.constData()) != 0) {
        unlink(target.constData());
        syncDirectory(directory);
        return MV_FAILED;
    }
    syncDirectory(directory);
    return MV_MOVED;
}

} // namespace RecordFiles
