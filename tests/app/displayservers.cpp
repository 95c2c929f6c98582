#include "displayservers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int k_StartTimeoutMs = 20000;

// Xvfb and XWayland put their sockets here; a fresh machine may not have it yet.
void ensureX11SocketDir()
{
    mkdir("/tmp/.X11-unix", 01777);
}

void stopProcess(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
}

} // namespace

QProcessEnvironment environmentWithoutWindowSystem()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                              "HAS_DESKTOP_ENVIRONMENT", "XAUTHORITY" }) {
        env.remove(QString::fromLatin1(name));
    }
    return env;
}

XvfbServer::~XvfbServer()
{
    stop();
}

bool XvfbServer::start(QString *error, const QString &screen)
{
    ensureX11SocketDir();
    m_Process.setProcessEnvironment(environmentWithoutWindowSystem());
    m_Process.setProcessChannelMode(QProcess::SeparateChannels);
    // Xvfb writes the display number it took to descriptor 1 once it accepts clients.
    m_Process.start(QStringLiteral("Xvfb"), { "-displayfd", "1", "-screen", "0", screen,
                                              "-nolisten", "tcp", "-noreset" });
    if (!m_Process.waitForStarted(k_StartTimeoutMs)) {
        *error = QStringLiteral("Xvfb did not start: ") + m_Process.errorString();
        return false;
    }
    QByteArray out;
    QDeadlineTimer deadline(k_StartTimeoutMs);
    while (!out.contains('\n') && !deadline.hasExpired()) {
        if (!m_Process.waitForReadyRead(int(deadline.remainingTime()))) {
            break;
        }
        out += m_Process.readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        *error = QStringLiteral("Xvfb gave no display number: ") + QString::fromLocal8Bit(m_Process.readAllStandardError());
        stop();
        return false;
    }
    m_Display = QStringLiteral(":%1").arg(number);
    return true;
}

void XvfbServer::stop()
{
    stopProcess(m_Process);
}

bool useXvfbForThisProcess(XvfbServer &xvfb, const QString &screen, QString *error)
{
    if (!xvfb.start(error, screen)) {
        return false;
    }
    qputenv("DISPLAY", xvfb.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("SDL_VIDEODRIVER", "x11");
    qunsetenv("WAYLAND_DISPLAY");
    return true;
}

WestonServer::~WestonServer()
{
    stop();
}

bool WestonServer::prepare(bool xwayland)
{
    if (m_RuntimeDir) {
        return m_RuntimeDir->isValid();
    }
    m_RuntimeDir = std::make_unique<QTemporaryDir>();
    m_Socket = QStringLiteral("corvantis-test-%1-%2").arg(getpid()).arg(xwayland ? "xw" : "wl");
    return m_RuntimeDir->isValid() && chmod(QFile::encodeName(m_RuntimeDir->path()).constData(), 0700) == 0;
}

bool WestonServer::start(bool xwayland, QString *error, const QStringList &extraArgs)
{
    ensureX11SocketDir();
    if (!prepare(xwayland)) {
        *error = QStringLiteral("cannot create a runtime directory");
        return false;
    }

    QProcessEnvironment env = environmentWithoutWindowSystem();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_RuntimeDir->path());
    m_Process.setProcessEnvironment(env);
    m_Process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args { "--backend=headless-backend.so", "--socket=" + m_Socket, "--idle-time=0",
                       "--shell=kiosk-shell.so" };
    if (xwayland) {
        args << "--xwayland";
    }
    args << extraArgs;
    m_Process.start(QStringLiteral("weston"), args);
    if (!m_Process.waitForStarted(k_StartTimeoutMs)) {
        *error = QStringLiteral("weston did not start: ") + m_Process.errorString();
        return false;
    }

    const QString socketPath = m_RuntimeDir->filePath(m_Socket);
    const QRegularExpression xserverRe(QStringLiteral("xserver listening on display (:\\d+)"));
    QDeadlineTimer deadline(k_StartTimeoutMs);
    while (!deadline.hasExpired() && m_Process.state() == QProcess::Running) {
        m_Process.waitForReadyRead(100);
        m_Log += m_Process.readAll();
        if (!QFileInfo::exists(socketPath)) {
            continue;
        }
        if (!xwayland) {
            return true;
        }
        const QRegularExpressionMatch m = xserverRe.match(QString::fromLocal8Bit(m_Log));
        if (m.hasMatch()) {
            m_XDisplay = m.captured(1);
            return true;
        }
    }
    m_Log += m_Process.readAll();
    *error = QStringLiteral("weston did not come up:\n") + QString::fromLocal8Bit(m_Log);
    stop();
    return false;
}

void WestonServer::stop()
{
    stopProcess(m_Process);
}
