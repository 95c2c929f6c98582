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

// Reads the display number an X server writes to descriptor 1 (-displayfd 1) once it accepts
// clients.
QString readDisplayNumber(QProcess &process, QString *error)
{
    QByteArray out;
    QDeadlineTimer deadline(k_StartTimeoutMs);
    while (!out.contains('\n') && !deadline.hasExpired()) {
        if (!process.waitForReadyRead(int(deadline.remainingTime()))) {
            break;
        }
        out += process.readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        *error = QStringLiteral("no display number: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return QString();
    }
    return QStringLiteral(":%1").arg(number);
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

bool XvfbServer::start(QString *error, const QSize &size)
{
    ensureX11SocketDir();
    m_Process.setProcessEnvironment(environmentWithoutWindowSystem());
    m_Process.setProcessChannelMode(QProcess::SeparateChannels);
    // Xvfb writes the display number it took to descriptor 1 once it accepts clients.
    m_Process.start(QStringLiteral("Xvfb"), { "-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                                              "-nolisten", "tcp", "-noreset" });
    if (!m_Process.waitForStarted(k_StartTimeoutMs)) {
        *error = QStringLiteral("Xvfb did not start: ") + m_Process.errorString();
        return false;
    }
    m_Display = readDisplayNumber(m_Process, error);
    if (m_Display.isEmpty()) {
        error->prepend(QStringLiteral("Xvfb gave "));
        stop();
        return false;
    }
    return true;
}

void XvfbServer::stop()
{
    stopProcess(m_Process);
}

bool useXvfbForThisProcess(XvfbServer &xvfb, const QSize &size, QString *error)
{
    if (!xvfb.start(error, size)) {
        return false;
    }
    qputenv("DISPLAY", xvfb.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("SDL_VIDEODRIVER", "x11");
    qunsetenv("WAYLAND_DISPLAY");
    // The program draws with Qt Quick's basic render loop (start-up sets it); test windows do
    // the same, so they run what users run.
    qputenv("QSG_RENDER_LOOP", "basic");
    return true;
}

XephyrServer::~XephyrServer()
{
    stop();
}

bool XephyrServer::start(const QString &hostDisplay, const QSize &size, QString *error)
{
    ensureX11SocketDir();
    QProcessEnvironment env = environmentWithoutWindowSystem();
    env.insert(QStringLiteral("DISPLAY"), hostDisplay);
    m_Process.setProcessEnvironment(env);
    m_Process.setProcessChannelMode(QProcess::SeparateChannels);
    m_Process.start(QStringLiteral("Xephyr"), { "-displayfd", "1", "-screen",
                                                QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                                                "-resizeable", "-nolisten", "tcp", "-noreset" });
    if (!m_Process.waitForStarted(k_StartTimeoutMs)) {
        *error = QStringLiteral("Xephyr did not start: ") + m_Process.errorString();
        return false;
    }
    m_Display = readDisplayNumber(m_Process, error);
    if (m_Display.isEmpty()) {
        error->prepend(QStringLiteral("Xephyr gave "));
        stop();
        return false;
    }
    return true;
}

void XephyrServer::stop()
{
    stopProcess(m_Process);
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
