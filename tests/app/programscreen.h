// What the tests that drive the real program under Xvfb with xdotool share: the screen once it
// holds still, keys typed at what has the keyboard, and the program's main window found and given
// the keyboard. The test process's own Qt application runs on the same Xvfb (displayservers.h).
#pragma once

#include "xdotool.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QTest>

namespace ProgramScreen {

// The screen once two grabs a moment apart agree (pages and dialogs animate in); after the
// deadline (a spinner never holds still) the last grab.
inline QImage settledScreen()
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

// Keys as xdotool names them, once the screen holds still.
inline bool pressKeys(const QString& keys)
{
    settledScreen();
    return xdotool({ "key", "--clearmodifiers", keys });
}

// There is no window manager: the test raises the window and gives it the pointer and the
// keyboard itself.
inline bool focusWindow(const QString& window)
{
    return xdotool({ "windowraise", window }) && xdotool({ "mousemove", "--window", window, "--sync", "20", "20" }) &&
           xdotool({ "windowfocus", "--sync", window });
}

// The program's visible main window, or empty when none shows within a minute (or it ended).
inline QString mainWindowOf(const QProcess& program)
{
    QString window;
    (void)QTest::qWaitFor([&] {
        xdotool({ "search", "--onlyvisible", "--pid", QString::number(program.processId()), "--name",
                  "^Corvantis Client" }, &window);
        window = window.section('\n', 0, 0);
        return !window.isEmpty() || program.state() == QProcess::NotRunning;
    }, 60000);
    return window;
}

} // namespace ProgramScreen
