#include "displayservers.h"

#include "childprocess.h"
#include "deadline.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int k_StartAttempts = 4;
// Display numbers tried in one reservation before giving up.
constexpr int k_ReserveTries = 500;

std::atomic<int> s_FailingStarts { 0 };

bool takeInjectedFault()
{
    int left = s_FailingStarts.load();
    while (left > 0 && !s_FailingStarts.compare_exchange_weak(left, left - 1)) {
    }
    return left > 0;
}

// Runs attempt until it succeeds, at most k_StartAttempts times; each attempt starts on a fresh
// display. Says in the log when a start failed and when a later attempt mended it.
bool startWithRetries(const char *server, QString *error, const std::function<bool(QString *)> &attempt)
{
    for (int n = 1;; n++) {
        if (attempt(error)) {
            if (n > 1) {
                std::fprintf(stderr, "%s started on attempt %d of %d\n", server, n, k_StartAttempts);
            }
            return true;
        }
        if (n == k_StartAttempts) {
            error->append(QStringLiteral(" (after %1 attempts)").arg(k_StartAttempts));
            return false;
        }
        std::fprintf(stderr, "%s failed to start (attempt %d of %d), trying again on a fresh display: %s\n", server, n,
                     k_StartAttempts, qPrintable(*error));
    }
}

// Xvfb and XWayland put their sockets here; a fresh machine may not have it yet.
void ensureX11SocketDir()
{
    mkdir("/tmp/.X11-unix", 01777);
}

QString lockPath(int number)
{
    return QStringLiteral("/tmp/.X%1-lock").arg(number);
}

// The process a lock file names, as X servers write it ("%10d\n"); 0 when it names none.
pid_t lockOwner(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return pid_t(file.read(32).trimmed().toInt());
}

// Takes the lock file of number for this process: written whole aside, then linked into place,
// so nobody reads a half-written one.
bool takeLock(int number)
{
    char aside[] = "/tmp/.corvantis-xlock.XXXXXX";
    const int fd = mkstemp(aside);
    if (fd < 0) {
        return false;
    }
    const QByteArray text = QByteArray::number(getpid()).rightJustified(10, ' ') + '\n';
    const bool written = write(fd, text.constData(), size_t(text.size())) == text.size();
    close(fd);
    const bool linked = written && link(aside, QFile::encodeName(lockPath(number)).constData()) == 0;
    unlink(aside);
    return linked;
}

// Reads the display number an X server writes to descriptor 1 (-displayfd 1) once it accepts
// clients.
QString readDisplayNumber(QProcess &process, QString *error)
{
    QByteArray out;
    QDeadlineTimer deadline(TestDeadline::ms());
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
    // What a failed start left unread must not mix with the next start's output.
    if (process.isOpen()) {
        process.readAllStandardOutput();
        if (process.processChannelMode() == QProcess::SeparateChannels) {
            process.readAllStandardError();
        }
    }
}

// One start of an X server (Xvfb, Xephyr) on a freshly reserved number; it reports that number
// on descriptor 1 once it accepts clients.
bool startXServer(const QString &program, const QStringList &args, QProcess &process,
                  XDisplayReservation &reservation, QString &display, QString *error)
{
    return startWithRetries(qPrintable(program), error, [&](QString *attemptError) {
        if (!reservation.reserve(attemptError)) {
            return false;
        }
        QStringList attemptArgs { QStringLiteral(":%1").arg(reservation.number()), "-displayfd", "1" };
        attemptArgs << args;
        if (takeInjectedFault()) {
            attemptArgs << "-xkbdir" << "/nonexistent";
        }
        process.setProcessChannelMode(QProcess::SeparateChannels);
        endWithParent(process);
        process.start(program, attemptArgs);
        if (!process.waitForStarted(TestDeadline::ms())) {
            *attemptError = program + QStringLiteral(" did not start: ") + process.errorString();
            reservation.release();
            return false;
        }
        display = readDisplayNumber(process, attemptError);
        if (display != QStringLiteral(":%1").arg(reservation.number())) {
            attemptError->prepend(program + QStringLiteral(" gave "));
            display.clear();
            stopProcess(process);
            reservation.release();
            return false;
        }
        return true;
    });
}

} // namespace

void failNextDisplayServerStarts(int count)
{
    s_FailingStarts = count;
}

bool XDisplayReservation::reserve(QString *error)
{
    release();
    // Each process starts at its own place among numbers desktops do not use.
    static std::atomic<int> s_Next { 100 + int(QRandomGenerator::global()->bounded(900)) };
    for (int i = 0; i < k_ReserveTries; i++) {
        const int number = 100 + (s_Next++ - 100) % 30000;
        if (takeLock(number)) {
            m_Number = number;
            return true;
        }
        // A lock left by a process that is gone (a killed test) is cleared for later starts.
        const pid_t owner = lockOwner(lockPath(number));
        if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) {
            unlink(QFile::encodeName(lockPath(number)).constData());
        }
    }
    *error = QStringLiteral("no free X display number");
    return false;
}

void XDisplayReservation::release()
{
    if (m_Number >= 0 && lockOwner(lockPath(m_Number)) == getpid()) {
        unlink(QFile::encodeName(lockPath(m_Number)).constData());
    }
    m_Number = -1;
}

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
    return startXServer(QStringLiteral("Xvfb"),
                        { "-screen", "0", QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), "-nolisten",
                          "tcp", "-noreset" },
                        m_Process, m_Reservation, m_Display, error);
}

void XvfbServer::stop()
{
    stopProcess(m_Process);
    m_Reservation.release();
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
    return startXServer(QStringLiteral("Xephyr"),
                        { "-screen", QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "-resizeable",
                          "-nolisten", "tcp", "-noreset" },
                        m_Process, m_Reservation, m_Display, error);
}

void XephyrServer::stop()
{
    stopProcess(m_Process);
    m_Reservation.release();
}

// The socket file exists from weston's bind() on, but a client is refused until its listen():
// a start counts once a connection is taken.
static bool unixSocketAccepts(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    if (name.size() >= qsizetype(sizeof(address.sun_path))) {
        return false;
    }
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    close(fd);
    return accepted;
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
    return startWithRetries("weston", error,
                            [&](QString *attemptError) { return startOnce(xwayland, extraArgs, attemptError); });
}

// The socket stays the same in every attempt (the runtime directory is the test's own); weston
// picks XWayland a fresh X display each time.
bool WestonServer::startOnce(bool xwayland, const QStringList &extraArgs, QString *error)
{
    QStringList args { "--backend=headless-backend.so", "--socket=" + m_Socket, "--idle-time=0",
                       "--shell=kiosk-shell.so" };
    if (xwayland) {
        args << "--xwayland";
    }
    args << extraArgs;
    if (takeInjectedFault()) {
        args << "--backend=corvantis-missing-backend.so";
    }
    m_Log.clear();
    endWithParent(m_Process);
    m_Process.start(QStringLiteral("weston"), args);
    if (!m_Process.waitForStarted(TestDeadline::ms())) {
        *error = QStringLiteral("weston did not start: ") + m_Process.errorString();
        return false;
    }

    const QString socketPath = m_RuntimeDir->filePath(m_Socket);
    const QRegularExpression xserverRe(QStringLiteral("xserver listening on display (:\\d+)"));
    QDeadlineTimer deadline(TestDeadline::ms());
    while (!deadline.hasExpired() && m_Process.state() == QProcess::Running) {
        m_Process.waitForReadyRead(100);
        m_Log += m_Process.readAll();
        if (!QFileInfo::exists(socketPath) || !unixSocketAccepts(socketPath)) {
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
