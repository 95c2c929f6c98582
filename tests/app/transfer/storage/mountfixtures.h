#pragma once

// Mounted file systems for the download storage tests (root only): a private mount namespace
// so that every mount of the test vanishes with its process, tmpfs, an ext4 image on a loop
// device that can be shut down like a power cut, and the FUSE passthrough fixture.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace storagetest {

// Moves this process into a mount namespace of its own whose mounts never propagate back.
// Call before any thread starts. False, with the reason, where that needs missing rights.
bool enterPrivateMounts(QString* why);

// Ends the test binary as skipped (ctest SKIP_RETURN_CODE 77) with a clear message.
[[noreturn]] void skipBinary(const QString& why);

// A mount that is unmounted (lazily when busy) when the object goes.
class Mount
{
public:
    Mount(const QString& source, const QString& target, const QString& type, const QString& options);
    ~Mount();
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    bool ok() const { return m_Ok; }
    QString error() const { return m_Error; }
    QString path() const { return m_Target; }
    bool unmount();
    bool remount();

private:
    QString m_Source, m_Target, m_Type, m_Options, m_Error;
    bool m_Ok = false;
};

// An ext4 file system in an image file, attached to a loop device that detaches itself when
// the test's descriptor closes (the process's end included), and mounted at mountPoint.
class Ext4Image
{
public:
    Ext4Image(const QString& image, const QString& mountPoint, int megabytes);
    ~Ext4Image();

    bool ok() const { return m_Mount && m_Mount->ok(); }
    QString error() const { return m_Error; }
    QString path() const { return m_MountPoint; }

    // Everything not yet on disk is dropped and the file system refuses all further work, as
    // after a power cut (EXT4_IOC_SHUTDOWN without flushing the log). Safe in a forked child.
    void cutPower();
    // Makes what is in memory durable (syncfs).
    void sync();
    // Unmounts and mounts again, replaying the journal; false on failure.
    bool remount();

private:
    QString m_MountPoint, m_Error;
    int m_Loop = -1;
    int m_Root = -1;
    std::unique_ptr<Mount> m_Mount;
};

// The FUSE passthrough fixture of backing at mountPoint, with its switches.
class FuseFixture
{
public:
    FuseFixture(const QString& program, const QString& backing, const QString& mountPoint,
                const QStringList& switches);
    ~FuseFixture();

    bool ok() const { return m_Ok; }
    QString error() const { return m_Error; }
    bool stop();

private:
    QString m_MountPoint, m_Error;
    QProcess m_Process;
    bool m_Ok = false;
};

} // namespace storagetest
