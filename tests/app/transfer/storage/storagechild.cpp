// The download storage tests' child process. Each command prints one line, the outcome or
// the storage's error text, and ends with 0 when the storage did not throw, else 1.
//   open <root> <recovery> <id>          opens a keep-both download of "x.bin"
//   run <scenario> <workdir>             runs a crash scenario's interruptible part
//   portal <workdir>                     a download into a folder shared through the document
//                                        portal, resumed after the portal restarted and the
//                                        folder was granted again ("key: value" lines; run it
//                                        under dbus-run-session)
#include "storagetestsupport.h"
#include "transferdisk.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

using namespace storagetest;

namespace {

int report(const std::function<QString()>& call)
{
    QString outcome;
    int code = 0;
    try {
        outcome = call();
    } catch (const std::exception& e) {
        outcome = QString::fromStdString(e.what());
        code = 1;
    }
    std::printf("%s\n", outcome.toUtf8().constData());
    std::fflush(stdout);
    return code;
}

void line(const QString& key, const QString& value)
{
    std::printf("%s: %s\n", key.toUtf8().constData(), value.toUtf8().constData());
    std::fflush(stdout);
}

const QString k_Portal = QStringLiteral("org.freedesktop.portal.Documents");

// Shares the folder through the portal: reuse a document the folder already has only when
// asked; returns its path below the portal's mount point, or empty (with "unavailable").
QString share(const QString& folder, bool reuse)
{
    QDBusMessage mountPoint = QDBusMessage::createMethodCall(k_Portal, QStringLiteral("/org/freedesktop/portal/documents"),
                                                             k_Portal, QStringLiteral("GetMountPoint"));
    const QDBusMessage where = QDBusConnection::sessionBus().call(mountPoint, QDBus::Block, 30000);
    if (where.type() != QDBusMessage::ReplyMessage) {
        line(QStringLiteral("unavailable"), where.errorMessage());
        return {};
    }
    const QString mount = QString::fromLocal8Bit(where.arguments().value(0).toByteArray()).remove(QChar(0));
    const int handle = ::open(QFile::encodeName(folder).constData(), O_PATH | O_CLOEXEC);
    QDBusMessage add = QDBusMessage::createMethodCall(k_Portal, QStringLiteral("/org/freedesktop/portal/documents"),
                                                      k_Portal, QStringLiteral("AddFull"));
    // Flags: reuse an existing document (1), persistent (2), export a directory (8).
    add << QVariant::fromValue(QList<QDBusUnixFileDescriptor>{QDBusUnixFileDescriptor(handle)})
        << static_cast<uint>((reuse ? 1 : 0) | 2 | 8) << QString() << QStringList();
    ::close(handle);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(add, QDBus::Block, 30000);
    const QStringList ids = reply.arguments().value(0).toStringList();
    if (reply.type() != QDBusMessage::ReplyMessage || ids.isEmpty()) {
        line(QStringLiteral("unavailable"), reply.errorMessage());
        return {};
    }
    return mount + QLatin1Char('/') + ids.front() + QLatin1Char('/') + QFileInfo(folder).fileName();
}

// Stops the portal process; the bus starts it again on the next call.
bool restartPortal(const QString& mount)
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const uint pid = bus->servicePid(k_Portal).value();
    if (pid == 0 || ::kill(static_cast<pid_t>(pid), SIGTERM) != 0) {
        return false;
    }
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        struct statfs fs;
        const bool mounted = ::statfs(QFile::encodeName(mount).constData(), &fs) == 0 && fs.f_type == 0x65735546;
        if (!bus->isServiceRegistered(k_Portal).value() && !mounted) {
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

int portal(const QString& dir)
{
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    if (!QDBusConnection::sessionBus().isConnected() ||
        !(QDBusConnection::sessionBus().connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing)) {
        line(QStringLiteral("unavailable"), QStringLiteral("no session bus with descriptor passing"));
        return 0;
    }
    const QString folder = dir + QStringLiteral("/real/Downloads");
    makeDirectory(folder);
    writeFile(folder + QStringLiteral("/movie.bin.txt"), "not replaced");
    const QString first = share(folder, true);
    if (first.isEmpty()) {
        return 0;
    }
    line(QStringLiteral("first"), first);
    Download d;
    d.id = QStringLiteral("9a1c3e5a-7b9d-4f1a-8c3e-5a7c9e1a3c5e");
    d.relative = QStringLiteral("movie.bin");
    d.content = pattern(9000, 31);
    d.regrant = true;
    const QString journal = dir + QStringLiteral("/recovery");
    const int code = report([&] {
        const auto caps = transfer_disk::Directory(first).publicationCapabilities();
        line(QStringLiteral("filesystem"), caps.filesystem);
        line(QStringLiteral("capabilities"), QStringLiteral("no-replace rename %1, exchange %2, safe hard links %3, "
                                                            "names of %4 bytes")
                                                 .arg(caps.renameNoReplace).arg(caps.exchange)
                                                 .arg(caps.linkPublicationSafe).arg(caps.nameBytes));
        return runDownload(first, journal, d, 3000, 1);
    });
    if (code != 0 || !restartPortal(first.section(QLatin1Char('/'), 0, -3))) {
        return 1;
    }
    // The folder granted anew: another document, another identity.
    const QString second = share(folder, false);
    line(QStringLiteral("second"), second);
    Download plain = d;
    plain.regrant = false;
    line(QStringLiteral("without regrant"), failure([&] { runDownload(second, journal, plain, 3000); }));
    const QString resumed = failure([&] { runDownload(second, journal, d, 3000); });
    line(QStringLiteral("with regrant"), resumed.isEmpty() ? QStringLiteral("done") : resumed);
    return resumed.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == QLatin1String("open") && args.size() == 4) {
        return report([&] {
            Download d;
            d.id = args[3];
            d.relative = QStringLiteral("x.bin");
            open(args[1], args[2], d);
            return QStringLiteral("opened");
        });
    }
    if (command == QLatin1String("run") && args.size() == 3) {
        return report([&] {
            Workspace w;
            w.dir = args[2];
            scenario(args[1]).run(w);
            return QStringLiteral("done");
        });
    }
    if (command == QLatin1String("portal") && args.size() == 2) {
        return portal(args[1]);
    }
    std::fprintf(stderr, "usage: storagechild open|run|portal ...\n");
    return 2;
}
