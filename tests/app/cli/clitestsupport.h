// Shared by the command-line and start-up tests, which run in a private network namespace (the
// program may send wake-on-LAN and multicast packets): runs of the real program in a fresh
// portable working folder with its own HOME.
#pragma once

#include "childprocess.h"
#include "deadline.h"
#include "namespaces.h"
#include "qmlwarnings.h"
#include "testhostprocess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace CliTest {

struct ProgramRun
{
    int exitCode = -1000; // -1000: did not finish or crashed
    QByteArray out;
    QByteArray err;
};

// A working folder with "portable.dat", settings that keep downloads on loopback, and a HOME
// and runtime folder of its own.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        QFile marker(m_Dir.filePath("portable.dat"));
        m_Valid = m_Dir.isValid() && marker.open(QIODevice::WriteOnly) && QDir().mkpath(homePath()) &&
                  QDir().mkpath(runtimePath()) && chmod(runtimePath().toLocal8Bit().constData(), 0700) == 0;
        marker.close();
        m_Valid = m_Valid && writeSettings(QByteArray());
    }

    bool isValid() const { return m_Valid; }
    QString path() const { return m_Dir.path(); }
    QString homePath() const { return m_Dir.filePath("home"); }
    QString runtimePath() const { return m_Dir.filePath("runtime"); }
    // Where the program keeps its settings in portable mode.
    QString iniPath() const { return m_Dir.filePath("Tessavane Game Streaming Project/Corvantis.ini"); }

    QByteArray settings() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The download base URLs point at a loopback port where nothing listens; extra goes after.
    bool writeSettings(const QByteArray& extra) const
    {
        QDir().mkpath(QFileInfo(iniPath()).absolutePath());
        QFile f(iniPath());
        const QByteArray text = "[downloads]\ncompatibilitybase=https://127.0.0.1:9\n"
                                "controllerdbbase=https://127.0.0.1:9\nupdatebase=https://127.0.0.1:9\n" +
                                extra;
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
    }

    // The environment of a run: no window system unless the caller adds one; a session bus and
    // sound server address in the folder's runtime folder, where nothing listens.
    QProcessEnvironment environment(const QString& platform = QStringLiteral("offscreen")) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XAUTHORITY", "QT_QPA_PLATFORM",
                                  "HAS_DESKTOP_ENVIRONMENT", "QTWEBENGINE_CHROMIUM_FLAGS", "QML_DISK_CACHE_PATH",
                                  "SESSION_MANAGER", "SSH_AUTH_SOCK",
                                  "SDL_VIDEODRIVER", "QT_QUICK_CONTROLS_MATERIAL_THEME",
                                  "QT_QUICK_CONTROLS_MATERIAL_ACCENT", "QT_QUICK_CONTROLS_MATERIAL_VARIANT" }) {
            env.remove(QString::fromLatin1(name));
        }
        if (!platform.isEmpty()) {
            env.insert("QT_QPA_PLATFORM", platform);
        }
        env.insert("HOME", homePath());
        env.insert("XDG_RUNTIME_DIR", runtimePath());
        env.insert("XDG_CONFIG_HOME", homePath() + "/.config");
        env.insert("XDG_CACHE_HOME", homePath() + "/.cache");
        env.insert("XDG_DATA_HOME", homePath() + "/.local/share");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtimePath() + "/bus");
        env.insert("PULSE_SERVER", "unix:" + runtimePath() + "/pulse/native");
        return env;
    }

private:
    QTemporaryDir m_Dir;
    bool m_Valid = false;
};

// Whether a run fails its test on a warning from the program's QML; a run that breaks the QML on
// purpose reads the errors itself.
enum class QmlLog { MustBeClean, MayHaveErrors };

// Runs a program in the folder; stdin gets input and is then closed. inChild runs in the child
// before its exec.
inline ProgramRun runIn(const ProgramFolder& folder, const QString& program, const QStringList& args,
                        const QProcessEnvironment& env, int timeoutMs = TestDeadline::ms(), const QByteArray& input = {},
                        QmlLog qmlLog = QmlLog::MustBeClean, void (*inChild)() = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(env);
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent, inChild] {
        endWithParentInChild(parent);
        if (inChild != nullptr) {
            inChild();
        }
    });
    process.start(program, args);
    ProgramRun run;
    if (!process.waitForStarted(TestDeadline::ms())) {
        return run;
    }
    if (!input.isEmpty()) {
        process.write(input);
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (qmlLog == QmlLog::MustBeClean) {
        QmlWarnings::verifyNone(run.err, __FILE__, __LINE__);
    }
    return run;
}

// The real program; setsid leaves it without a controlling terminal, so nothing it asks for
// can reach the terminal of whoever runs the tests.
inline ProgramRun runCorvantis(const ProgramFolder& folder, const QStringList& args,
                               const QProcessEnvironment& env, int timeoutMs = TestDeadline::ms(), const QByteArray& input = {})
{
    return runIn(folder, QStringLiteral("setsid"), QStringList { "-w", CORVANTIS_PROGRAM_PATH } + args, env,
                 timeoutMs, input);
}

// In a child before its exec: an empty /dev/dri in a mount namespace of its own.
inline void hideDrmDevices()
{
    if (corvantis_unshare(CLONE_NEWNS, CORVANTIS_KEEP_UID) != 0 ||
        mount("tmpfs", "/dev/dri", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=0755") != 0) {
        static const char message[] = "cannot hide /dev/dri from the program\n";
        (void)!write(STDERR_FILENO, message, sizeof message - 1);
        _exit(126);
    }
}

// The real program as on a server or in an ssh session: no X11, no Wayland, no platform chosen
// and no DRM device. A DRM device of this machine is hidden from the run.
inline ProgramRun runCorvantisWithoutDisplay(const ProgramFolder& folder, const QStringList& args,
                                             int timeoutMs = TestDeadline::ms(),
                                             const QProcessEnvironment& extraEnv = QProcessEnvironment())
{
    QProcessEnvironment env = folder.environment(QString());
    env.insert(extraEnv);
    return runIn(folder, QStringLiteral("setsid"), QStringList { "-w", CORVANTIS_PROGRAM_PATH } + args, env,
                 timeoutMs, {}, QmlLog::MustBeClean,
                 QFileInfo::exists(QStringLiteral("/dev/dri")) ? hideDrmDevices : nullptr);
}

// Pairs the program (another build of it when given) in the folder with the test host at the
// address, answering the host's PIN prompt, and chooses the manual display setup for that host,
// so that a stream uses the host's display as it is and asks nothing.
inline bool pairWithManualDisplay(const ProgramFolder& folder, TestHostProcess& host, const QString& address,
                                  const QString& program = QStringLiteral(CORVANTIS_PROGRAM_PATH))
{
    QProcess pair;
    pair.setWorkingDirectory(folder.path());
    pair.setProcessEnvironment(folder.environment());
    endWithParent(pair);
    pair.start(QStringLiteral("setsid"), { "-w", program, "pair", address, "--pin", "4321" });
    if (!host.waitForPinPrompt() || !host.submitPin("4321") || !pair.waitForFinished(TestDeadline::ms()) ||
        pair.exitCode() != 0) {
        return false;
    }

    QSettings settings(folder.iniPath(), QSettings::IniFormat);
    const QString uniqueId = settings.value("uniqueid").toString();
    settings.beginReadArray("hosts");
    settings.setArrayIndex(0);
    const QString hostUuid = settings.value("uuid").toString();
    settings.endArray();
    if (uniqueId.isEmpty() || hostUuid.isEmpty()) {
        return false;
    }
    const QByteArray digest =
        QCryptographicHash::hash((uniqueId + '/' + hostUuid).toUtf8(), QCryptographicHash::Sha256).toHex();
    settings.setValue("displayMatch/v1/" + QString::fromLatin1(digest) + "/policy", "manual");
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace CliTest
