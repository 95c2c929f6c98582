// Directory::publicationCapabilities: what a destination file system safely supports, measured
// with a temporary probe directory of our own inside the destination.
#include "transferdisk.h"

#include "mutatingcalls.h"

#include <QUuid>

#include <sys/file.h>
#include <sys/statfs.h>

#include <cerrno>

namespace transfer_disk {

namespace {

constexpr long k_EcryptfsMagic = 0xF15F;
constexpr long k_SmallestNameLimit = 64;
constexpr int k_LargestDownloadName = 240;

// Errors that mean "this rename flag is not supported here".
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Flags of the raw rename between two entries of one directory; false when the file system
// does not support them, throws the probe's text for any other failure.
bool probeRename(Directory& probe, const char* from, const char* to, unsigned int flags,
                 const QString& failure)
{
    if (mutatingCalls().renameAt2(probe.handle, from, probe.handle, to, flags) == 0) {
        return true;
    }
    if (unsupported(errno)) {
        return false;
    }
    systemError(failure, errno);
}

void writeProbeFile(Directory& probe, const QString& name, const QByteArray& bytes)
{
    auto file = probe.open(name, true, true);
    if (!file->writeAt(0, bytes)) {
        fail(QStringLiteral("Cannot write filesystem capability probe"));
    }
    file->sync();
}

// A surviving hard link must keep the first name's identity and content.
bool survivingLinkSafe(Directory& probe, const QString& name, const QString& identity)
{
    try {
        auto file = probe.open(name, false, false);
        return file->identity() == identity && file->io.readAll() == "probe";
    } catch (const std::exception&) {
        return false;
    }
}

void removeProbe(Directory& root, std::unique_ptr<Directory>& probe, const QString& name)
{
    for (const char* entry : {"a", "b", "link", "moved"}) {
        probe->remove(QString::fromLatin1(entry));
    }
    probe->sync();
    probe.reset();
    root.removeDirectory(name);
    root.sync();
}

} // namespace

PublicationCapabilities Directory::publicationCapabilities()
{
    PublicationCapabilities capabilities;
    struct statfs fs;
    if (::fstatfs(handle, &fs) != 0) {
        systemError(QStringLiteral("Cannot inspect destination filesystem"), errno);
    }
    if (fs.f_namelen < k_SmallestNameLimit) {
        fail(QStringLiteral("Destination filesystem filename limit cannot support owned download "
                            "recovery state"));
    }
    capabilities.nameBytes = static_cast<int>(qMin<long>(fs.f_namelen, k_LargestDownloadName));
    if (fs.f_type == k_EcryptfsMagic) {
        capabilities.filesystem = QStringLiteral("eCryptfs");
    } else if (fs.f_type == k_FuseMagic) {
        capabilities.filesystem = QStringLiteral("document/FUSE filesystem");
    }

    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    const QString name = QStringLiteral(".corvantis-dir-pin-probe-") + id;
    // Made under a name that clean-up takes only once it is a minute old and unlocked, and
    // locked before it takes the probe's name: another process's clean-up removes an unlocked
    // probe folder, and would otherwise catch this one between its creation and its lock.
    const QString making = QStringLiteral(".corvantis-dir-pin-making-") + id;
    std::unique_ptr<Directory> probe = createExclusiveDirectory(making);
    if (!probe) {
        fail(QStringLiteral("Cannot reserve filesystem capability probe"));
    }
    // Held while the probe runs, so that clean-up elsewhere can tell a live probe from one a
    // killed process left (where the file system has no such lock, leftovers simply stay).
    ::flock(probe->handle, LOCK_EX | LOCK_NB);
    const QByteArray from = component(making);
    const QByteArray to = component(name);
    if (mutatingCalls().renameAt(handle, from.constData(), handle, to.constData()) != 0) {
        const int error = errno;
        try {
            probe.reset();
            removeDirectory(making);
        } catch (...) {
            // The first failure is the one to report.
        }
        systemError(QStringLiteral("Cannot reserve filesystem capability probe"), error);
    }
    try {
        sync();
        if (mutatingCalls().mkdirAt(handle, to.constData(), 0700) == 0) {
            probe->sync();
            fail(QStringLiteral("Destination does not enforce exclusive directory creation"));
        } else if (errno != EEXIST) {
            systemError(QStringLiteral("Cannot exclusively create download directory"), errno);
        }

        writeProbeFile(*probe, QStringLiteral("a"), "probe");
        if (!probe->link(*probe, QStringLiteral("a"), QStringLiteral("link")) ||
            probe->link(*probe, QStringLiteral("a"), QStringLiteral("link"))) {
            fail(QStringLiteral("Destination does not enforce exclusive hard links"));
        }

        const QString first = probe->open(QStringLiteral("a"), false, false)->identity();
        capabilities.renameNoReplace = probeRename(*probe, "a", "moved", k_RenameNoReplace,
                                                   QStringLiteral("Cannot probe no-replace rename"));
        writeProbeFile(*probe, QStringLiteral("b"), "other");
        capabilities.exchange = probeRename(*probe, "b", "link", k_RenameExchange,
                                            QStringLiteral("Cannot probe atomic exchange"));

        probe->remove(capabilities.renameNoReplace ? QStringLiteral("moved") : QStringLiteral("a"));
        probe->sync();
        capabilities.linkPublicationSafe =
            survivingLinkSafe(*probe, capabilities.exchange ? QStringLiteral("b") : QStringLiteral("link"),
                              first);
        if (!capabilities.renameNoReplace && !capabilities.linkPublicationSafe) {
            fail(QStringLiteral("Destination cannot safely publish by hard link; preserve recovery data"));
        }
    } catch (...) {
        try {
            removeProbe(*this, probe, name);
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
    removeProbe(*this, probe, name);
    return capabilities;
}

} // namespace transfer_disk
