/*
 * Gives the storage tests real file systems: ordinary mounts, an ext4 image on a loop device that
 * can lose its power, and a FUSE program run as a child process. A test first moves into a private
 * mount namespace, so that nothing it mounts shows up on the host. The constructors do the
 * mounting and, on failure, leave an error text instead of throwing; the destructors undo what was
 * set up. Ext4Image builds on Mount and adds the loop device and a descriptor on the mounted root.
 */
#include "mountfixtures.h"

#include "deadline.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace storagetest {

namespace {

// The ext4 shutdown request and its "drop the log" flag (as in the kernel's ext4.h).
constexpr unsigned long k_Ext4Shutdown = _IOR('X', 125, __u32);
constexpr __u32 k_ShutdownNoLogFlush = 2;
// The type statfs reports for a FUSE mount; FuseFixture waits for it.
constexpr long k_FuseMagic = 0x65735546;

QString lastError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

bool enterPrivateMounts(QString* why)
{
    if (::geteuid() != 0) {
        *why = QStringLiteral("needs root for mounts");
        return false;
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        *why = lastError("unshare(CLONE_NEWNS)");
        return false;
    }
    // A new namespace keeps the propagation settings it was copied with, so under a shared "/" the
    // mounts would still spread to the host.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *why = lastError("making / private");
        return false;
    }
    return true;
}

// Ends the whole process with 77, the status Automake and Meson read as "skipped". std::exit
// doesn't unwind the stack, so destructors of local fixtures would not run: call it before making
// them.
void skipBinary(const QString& why)
{
    std::printf("SKIP: %s\n", why.toLocal8Bit().constData());
    std::fflush(stdout);
    std::exit(77);
}

Mount::Mount(const QString& source, const QString& target, const QString& type, const QString& options)
    : m_Source(source), m_Target(target), m_Type(type), m_Options(options)
{
    QDir().mkpath(target);
    remount();
}

Mount::~Mount()
{
    unmount();
}

// A fresh mount with the stored values, not a change to a live one: call unmount first, or a
// second mount is stacked on top.
bool Mount::remount()
{
    m_Ok = ::mount(QFile::encodeName(m_Source).constData(), QFile::encodeName(m_Target).constData(),
                   m_Type.toLatin1().constData(), 0, m_Options.toLatin1().constData()) == 0;
    if (!m_Ok) {
        m_Error = lastError("mount");
    }
    return m_Ok;
}

bool Mount::unmount()
{
    if (!m_Ok) {
        return true;
    }
    const QByteArray target = QFile::encodeName(m_Target);
    // Cleared before the attempt, so the destructor won't unmount a second time.
    m_Ok = false;
    if (::umount2(target.constData(), 0) == 0) {
        return true;
    }
    // A busy mount is detached lazily so that it doesn't stay in the way, but the result is still
    // false. The error is saved first because the second call may change errno.
    m_Error = lastError("umount");
    ::umount2(target.constData(), MNT_DETACH);
    return false;
}

Ext4Image::Ext4Image(const QString& image, const QString& mountPoint, int megabytes)
    : m_MountPoint(mountPoint)
{
    QFile file(image);
    // Megabytes become bytes by the shift: 64 gives 67108864. The cast keeps sizes from 2048 up
    // from overflowing an int.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) << 20)) {
        m_Error = QStringLiteral("cannot make the image");
        return;
    }
    file.close();
    QProcess mkfs;
    mkfs.start(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), image});
    if (!mkfs.waitForFinished(TestDeadline::ms()) || mkfs.exitCode() != 0) {
        m_Error = QStringLiteral("mkfs.ext4 failed: ") + QString::fromLocal8Bit(mkfs.readAllStandardError());
        return;
    }
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    if (control < 0) {
        m_Error = lastError("/dev/loop-control");
        return;
    }
    QString device;
    // Another process may take the free device first; then ask again.
    for (int attempt = 0; attempt < 20 && m_Loop < 0; ++attempt) {
        const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
        if (number < 0) {
            m_Error = lastError("LOOP_CTL_GET_FREE");
            break;
        }
        device = QStringLiteral("/dev/loop%1").arg(number);
        const int loop = ::open(QFile::encodeName(device).constData(), O_RDWR | O_CLOEXEC);
        const int backing = ::open(QFile::encodeName(image).constData(), O_RDWR | O_CLOEXEC);
        loop_config config;
        std::memset(&config, 0, sizeof(config));
        config.fd = static_cast<__u32>(backing);
        // Detached by the kernel once the last descriptor, ours, closes.
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (loop >= 0 && backing >= 0 && ::ioctl(loop, LOOP_CONFIGURE, &config) == 0) {
            // Kept open for the object's whole life: with autoclear, an unmount would otherwise
            // drop the last use of the device, and remount() would find it detached.
            m_Loop = loop;
        } else {
            m_Error = lastError("LOOP_CONFIGURE");
            if (loop >= 0) {
                ::close(loop);
            }
        }
        // The loop device holds its own reference to the image, so this descriptor is no longer
        // needed.
        if (backing >= 0) {
            ::close(backing);
        }
    }
    ::close(control);
    if (m_Loop < 0) {
        return;
    }
    m_Mount = std::make_unique<Mount>(device, mountPoint, QStringLiteral("ext4"), QString());
    if (!m_Mount->ok()) {
        m_Error = m_Mount->error();
        return;
    }
    // cutPower() and sync() reach the file system through this descriptor.
    m_Root = ::open(QFile::encodeName(mountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

Ext4Image::~Ext4Image()
{
    if (m_Root >= 0) {
        ::close(m_Root);
    }
    // The root descriptor is closed before this, since it would keep the mount busy; the loop
    // descriptor goes last, which lets the kernel detach the device.
    m_Mount.reset();
    if (m_Loop >= 0) {
        ::close(m_Loop);
    }
}

// Stops the file system without writing out its journal, so changes not yet synced are lost as in
// a power cut. It takes remount() to use the files again.
void Ext4Image::cutPower()
{
    __u32 flags = k_ShutdownNoLogFlush;
    ::ioctl(m_Root, k_Ext4Shutdown, &flags);
}

void Ext4Image::sync()
{
    ::syncfs(m_Root);
}

bool Ext4Image::remount()
{
    // An open descriptor on the root would make the unmount fail as busy. The new mount then
    // replays the journal, as after a restart.
    if (m_Root >= 0) {
        ::close(m_Root);
        m_Root = -1;
    }
    if (!m_Mount->unmount() || !m_Mount->remount()) {
        m_Error = m_Mount->error();
        return false;
    }
    m_Root = ::open(QFile::encodeName(m_MountPoint).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_Root >= 0;
}

FuseFixture::FuseFixture(const QString& program, const QString& backing, const QString& mountPoint,
                         const QStringList& switches)
    : m_MountPoint(mountPoint)
{
    QDir().mkpath(backing);
    QDir().mkpath(mountPoint);
    // Its messages (a closing "connection abort" among them) go with the error, not the log.
    m_Process.setProcessChannelMode(QProcess::MergedChannels);
    m_Process.start(program, QStringList{backing, mountPoint} << switches);
    const QDeadlineTimer deadline(30000);
    // Ends early if the program exits, for example with status 2 on an unknown switch, instead of
    // waiting out the 30 seconds.
    while (!deadline.hasExpired() && m_Process.state() != QProcess::NotRunning) {
        struct statfs fs;
        // statfs succeeds on the bare folder too, so only the type shows that the mount is in
        // place.
        if (::statfs(QFile::encodeName(mountPoint).constData(), &fs) == 0 && fs.f_type == k_FuseMagic) {
            m_Ok = true;
            return;
        }
        // Serves as a 20 ms pause that is cut short when the program exits.
        m_Process.waitForFinished(20);
    }
    m_Error = QStringLiteral("the FUSE fixture did not mount %1: %2")
                  .arg(mountPoint, QString::fromLocal8Bit(m_Process.readAll()));
}

FuseFixture::~FuseFixture()
{
    stop();
}

// Unmounting makes the program's FUSE loop return, so it normally ends by itself; it is killed
// only if it outlasts the deadline.
bool FuseFixture::stop()
{
    if (m_Process.state() == QProcess::NotRunning) {
        return true;
    }
    const QByteArray target = QFile::encodeName(m_MountPoint);
    if (::umount2(target.constData(), 0) != 0) {
        ::umount2(target.constData(), MNT_DETACH);
    }
    if (!m_Process.waitForFinished(TestDeadline::ms())) {
        m_Process.kill();
        m_Process.waitForFinished();
    }
    m_Ok = false;
    return true;
}

} // namespace storagetest
