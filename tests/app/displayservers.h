#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A real Xvfb on a display number it picks itself (-displayfd), stopped on destruction.
class XvfbServer
{
public:
    ~XvfbServer();
    bool start(QString *error, const QSize &size = QSize(640, 480));
    void stop();
    QString display() const { return m_Display; } // ":N"

private:
    QProcess m_Process;
    QString m_Display;
};

// A real Xephyr nested in another X server (whose display it is given), on a display number it
// picks itself; unlike Xvfb it lets RandR resize its screen (xrandr -s).
class XephyrServer
{
public:
    ~XephyrServer();
    bool start(const QString &hostDisplay, const QSize &size, QString *error);
    void stop();
    QString display() const { return m_Display; } // ":N"

private:
    QProcess m_Process;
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
    QProcess m_Process;
    std::unique_ptr<QTemporaryDir> m_RuntimeDir;
    QString m_Socket;
    QString m_XDisplay;
    QByteArray m_Log;
};

// The test's environment without any way to a window system.
QProcessEnvironment environmentWithoutWindowSystem();

// Starts the Xvfb and points this process's Qt (xcb) and SDL (x11) at it. Call it before the
// application object exists, from a test's own main.
bool useXvfbForThisProcess(XvfbServer &xvfb, const QSize &size, QString *error);
