// ProgramScreen: the real program's main window on the test's own Xvfb, as a program test drives
// it with xdotool. There is no window manager, so the test raises and focuses the window itself;
// keys go out once the screen holds still (pages and dialogs animate in), and screenshots are
// grabbed from the X screen into the test's artifacts folder.
//
//   ProgramScreen screen(m_Program, artifacts);
//   QVERIFY(screen.focusMainWindow());
//   QVERIFY(screen.key("Return"));
//   QVERIFY(screen.screenshot("grid"));
//
// Header-only: each program test links it without the client library.
#pragma once

#include "xdotool.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <functional>

class ProgramScreen
{
public:
    ProgramScreen(QProcess& program, const QString& artifacts) : m_Program(program), m_Artifacts(artifacts) {}

    // The main window found by focusMainWindow.
    QString window() const { return m_Window; }

    // Waits for the condition; gives up at once when the program has ended.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 60000)
    {
        return QTest::qWaitFor([&] { return condition() || m_Program.state() == QProcess::NotRunning; }, timeoutMs) &&
               condition();
    }

    // The screen once it holds still for a moment.
    QImage settledScreen()
    {
        QImage last;
        QImage now;
        (void)QTest::qWaitFor([&] {
            QTest::qWait(300);
            now = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            const bool same = now == last;
            last = now;
            return same;
        }, 20000);
        return now;
    }

    bool screenshot(const QString& name) { return settledScreen().save(m_Artifacts + "/" + name + ".png"); }

    bool key(const QString& keys)
    {
        settledScreen();
        return xdotool({ "key", "--clearmodifiers", keys });
    }

    bool focusMainWindow()
    {
        const bool found = QTest::qWaitFor([&] {
            xdotool({ "search", "--onlyvisible", "--pid", QString::number(m_Program.processId()), "--name",
                      "^Corvantis Client" }, &m_Window);
            m_Window = m_Window.section('\n', 0, 0);
            return !m_Window.isEmpty() || m_Program.state() == QProcess::NotRunning;
        }, 60000);
        return found && !m_Window.isEmpty() && xdotool({ "windowraise", m_Window }) &&
               xdotool({ "mousemove", "--window", m_Window, "--sync", "20", "20" }) &&
               xdotool({ "windowfocus", "--sync", m_Window });
    }

private:
    QProcess& m_Program;
    QString m_Artifacts;
    QString m_Window;
};
