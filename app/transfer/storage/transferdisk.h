#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

#include <sys/types.h>

// The file-system operations under the download storage. Every operation works relative to
// an open directory descriptor, so a folder renamed, replaced or turned into a symbolic link
// during a download cannot redirect a write; every name is exactly one path component; every
// durable change is followed by an fsync of the file and of each directory whose entries
// changed. Failures are thrown as std::runtime_error carrying a complete English sentence,
// which the transfer queue shows as the job's message.
namespace transfer_disk {

// statfs f_type of a FUSE mount (the document portal is one).
inline constexpr long k_FuseMagic = 0x65735546;
// renameat2 flags, RENAME_NOREPLACE and RENAME_EXCHANGE in the kernel's headers.
inline constexpr unsigned int k_RenameNoReplace = 1;
inline constexpr unsigned int k_RenameExchange = 2;
// Files are read for hashing in pieces of this many bytes.
inline constexpr qint64 k_HashPiece = 65536;

// A stored record's member as text; empty when it is missing or not a string.
inline QString recordText(const QJsonObject& record, const char* key)
{
    return record.value(QLatin1String(key)).toString();
}

// Throws std::runtime_error with the message.
[[noreturn]] void fail(const QString& message);

// Throws "<operation>: <strerror_r text> (OS error <error>)".
[[noreturn]] void systemError(const QString& operation, int error);

// The C library's text for an error number.
QString errorText(int error);

// The name as bytes for a system call; throws "Invalid filesystem component" unless it is
// exactly one path component (not empty, ".", "..", no '/', '\' or NUL).
QByteArray component(const QString& name);

// Opens a regular file entry of the directory without following a symbolic link, with O_CLOEXEC;
// creates through the mutating-call table when flags hold O_CREAT. Some file systems refuse
// O_NOFOLLOW even for regular files (ELOOP; the document portal of Debian 12 does): then the
// entry must be a regular file by fstatat and the descriptor, opened without the flag, must
// reach that same file. Returns -1 with errno set, as openat does.
int openEntry(int directory, const QByteArray& name, int flags, mode_t mode);

// What a destination file system safely supports (Directory::publicationCapabilities).
struct PublicationCapabilities
{
    bool renameNoReplace = true;     // rename with the no-replace flag works
    bool exchange = true;            // rename with the exchange flag works
    bool linkPublicationSafe = true; // a hard link keeps identity and content when its first name goes
    int nameBytes = 240;             // longest file name in bytes that downloads may use
    QString filesystem = QStringLiteral("destination filesystem"); // label for user messages
};

// One open regular file; io owns the descriptor and closes it.
class File
{
public:
    // Takes ownership of the descriptor (closed on failure too); "Cannot attach transfer file".
    File(int handle, bool writable);

    // Flushes io, then fsyncs the descriptor.
    void sync();

    // Lowercase hexadecimal SHA-256 of the whole content, read from the start.
    QByteArray hash();

    // Adds the next length bytes from the current position to the digest; throws the failure
    // text when the file ends first.
    void addTo(QCryptographicHash& digest, qint64 length, const QString& failure);

    // "<device>:<inode>" of the open file; "Not a regular transfer file" otherwise.
    QString identity() const;

    // Current size in bytes; "Cannot write local download" when fstat fails.
    qint64 size() const;

    // Writes all bytes at the offset through the mutating-call table; false when fewer were
    // written (errno tells why).
    bool writeAt(qint64 offset, const QByteArray& bytes);

    // Cuts the file to the size through the mutating-call table; false on failure.
    bool truncate(qint64 size);

    QFile io;
};

// One open directory, held by unique ownership; a second descriptor comes only from duplicate.
class Directory
{
public:
    // Opens the cleaned path read-only with O_DIRECTORY, O_NOFOLLOW and O_CLOEXEC;
    // "Unsafe download directory" when it is missing, no directory, or a symbolic link.
    explicit Directory(const QString& path);

    // Adopts an open descriptor.
    Directory(const QString& path, int handle);

    ~Directory();
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;

    std::unique_ptr<Directory> duplicate() const;

    // The entry as a directory, made with mode 0700 first when create (an existing entry counts
    // as not created); a created directory is fsynced, then this one.
    std::unique_ptr<Directory> child(const QString& name, bool create);

    // A directory made here and now, or null when the name exists.
    std::unique_ptr<Directory> createExclusiveDirectory(const QString& name);

    // Removes an empty directory entry ("Cannot remove owned capability probe").
    void removeDirectory(const QString& name);

    // Measures this directory's file system with a temporary probe directory inside it.
    PublicationCapabilities publicationCapabilities();

    // A regular file: read-only, read-write (writable) or made exclusively (create), never
    // through a symbolic link.
    std::unique_ptr<File> open(const QString& name, bool create, bool writable);

    // True for an entry of any kind, symbolic links included; never follows a link.
    bool exists(const QString& name);

    // Removes a non-directory entry; a missing one is no error. No fsync.
    void remove(const QString& name);

    // Every entry's name except "." and "..", hidden ones included.
    QStringList entries() const;

    void sync();

    // "<device>:<inode>" of this directory.
    QString identity() const;

    // "<device>:<inode>" of an entry, not following links; empty when the entry is missing.
    QString entryIdentity(const QString& name);

    // Re-opens path and requires the same directory; "Download directory was moved or replaced".
    void verifyPath() const;

    // The whole content of a regular file of at most 65536 bytes.
    QByteArray read(const QString& name);

    // Crash-safe replacement of a small file: "<name>.new", fsync, rename, fsync of this folder.
    void save(const QString& name, const QByteArray& bytes);

    // Creates the name with the bytes only when no entry of that name exists, through a private
    // ".record-<hex>" file published by hard link or no-replace rename; true when created.
    // privateName, when given, is the caller's own "." name for the private file (a folder
    // shared with other installations must tell its leftovers apart); else a random one.
    bool createRecord(const QString& name, const QByteArray& bytes, bool hardlink,
                      const QString& privateName = QString());

    // Hard link of from/source as this/target; false when target exists.
    bool link(Directory& from, const QString& source, const QString& target);

    // renameat2 no-replace of from/source to this/target; false when target exists; fsyncs this
    // directory, then from.
    bool moveNoReplace(Directory& from, const QString& source, const QString& target);
    bool moveDirectory(Directory& from, const QString& source, const QString& target);

    // Swaps from/source and this/target atomically, then fsyncs this directory and from;
    // backup is only checked as a name.
    void exchange(Directory& from, const QString& source, const QString& target,
                  const QString& backup);

    QString path;
    int handle = -1;
};

} // namespace transfer_disk
