#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Every server's start is tried again on a fresh display when it fails (servers started at the
// same moment can collide), up to a few times; the log says when it was.

// An X display number held with the lock file X servers use (/tmp/.X<N>-lock naming a live
// process). A server started with -displayfd alone takes no lock and picks the lowest number
// free in its own network namespace, so servers in different namespaces can share one and
// break each other's keymap compiling; ours run on a number reserved here.
class XDisplayReservation
{
public:
    ~XDisplayReservation() { release(); }
    bool reserve(QString *error); // A number not tried before by this process.
    void release();
    int number() const { return m_Number; }

private:
    int m_Number = -1;
};

// A real Xvfb on a reserved display number, stopped on destruction.
class XvfbServer
{
public:
    ~XvfbServer();
    bool start(QString *error, const QSize &size = QSize(640, 480));
    void stop();
    QString display() const { return m_Display; } // ":N"

private:
    QProcess m_Process;
    XDisplayReservation m_Reservation;
    QString m_Display;
};

// A real Xephyr nested in another X server (whose display it is given), on a reserved display
// number; unlike Xvfb it lets RandR resize its screen (xrandr -s).
class XephyrServer
{
public:
    ~XephyrServer();
    bool start(const QString &hostDisplay, const QSize &size, QString *error);
    void stop();
    QString display() const { return m_Display; } // ":N"

private:
    QProcess m_Process;
    XDisplayReservation m_Reservation;
    QString m_Display;
};

// A real headless weston on a private runtime directory, optionally with XWayland.
class WestonServer
{
public:
    ~WestonServer();
    // Fixes the runtime directory and socket name before the compositor runs.
    bool prepare(bool xwayland);
    // extraArgs follow the defaults, and weston takes an option's last value.
    bool start(bool xwayland, QString *error, const QStringList &extraArgs = {});
    void stop();
    QString runtimeDir() const { return m_RuntimeDir ? m_RuntimeDir->path() : QString(); }
    QString socketName() const { return m_Socket; }
    QString xDisplay() const { return m_XDisplay; } // ":N" with XWayland, else empty

private:
    bool startOnce(bool xwayland, const QStringList &extraArgs, QString *error);

    QProcess m_Process;
    std::unique_ptr<QTemporaryDir> m_RuntimeDir;
    QString m_Socket;
    QString m_XDisplay;
    QByteArray m_Log;
};

// Test hook: the next count start attempts, of any server, fail as a collided one does (Xvfb and
// Xephyr with a keymap that does not compile, weston with a back-end it cannot load).
void failNextDisplayServerStarts(int count);

// The test's environment without any way to a window system.
QProcessEnvironment environmentWithoutWindowSystem();

// Starts the Xvfb and points this process's Qt (xcb) and SDL (x11) at it. Call it before the
// application object exists, from a test's own main.
bool useXvfbForThisProcess(XvfbServer &xvfb, const QSize &size, QString *error);
