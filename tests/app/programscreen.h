// ProgramScreen: the real program's main window on the test's own Xvfb, as a program test drives
// it with xdotool. There is no window manager, so the test raises and focuses the window itself;
// keys go out once the screen holds still (pages and dialogs animate in), a key for a dialog once
// the dialog holds the keyboard as the program reports it (waitForFocus), and screenshots are
// grabbed from the X screen into the test's artifacts folder. The test process's own Qt
// application runs on the same Xvfb (displayservers.h).
//
//   ProgramScreen screen(m_Program, artifacts);
//   QVERIFY(screen.focusMainWindow());
//   QVERIFY(screen.key("Return"));
//   QVERIFY(ProgramScreen::waitForFocus(m_Program, m_Err, "renameField"));
//   QVERIFY(screen.screenshot("rename"));
//
// The static helpers serve tests that keep their own window handle. Header-only: each program
// test links it without the client library.
#pragma once

#include "deadline.h"
#include "displayservers.h"
#include "xdotool.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QTest>

#include <cstdio>
#include <functional>

class ProgramScreen
{
public:
    ProgramScreen(QProcess& program, const QString& artifacts) : m_Program(program), m_Artifacts(artifacts) {}

    // The main window found by focusMainWindow.
    QString window() const { return m_Window; }

    // Waits for the condition; gives up at once when the program has ended.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = TestDeadline::ms())
    {
        return QTest::qWaitFor([&] { return condition() || m_Program.state() == QProcess::NotRunning; }, timeoutMs) &&
               condition();
    }

    bool screenshot(const QString& name) { return settledScreen().save(m_Artifacts + "/" + name + ".png"); }

    bool key(const QString& keys) { return pressKeys(keys); }

    bool focusMainWindow()
    {
        m_Window = focusMainWindowOf(m_Program);
        return !m_Window.isEmpty();
    }

    // The program's main window, raised and given the keyboard, once it has drawn its page;
    // empty when that fails. A mapped window stays bare (all black without a window manager)
    // until its first frame, which on a busy machine can take seconds: a screen that holds still
    // meanwhile is no sign that the page is there to take keys.
    static QString focusMainWindowOf(const QProcess& program)
    {
        const QString window = mainWindowOf(program);
        const bool drawn = !window.isEmpty() && focusWindow(window) && QTest::qWaitFor([&] {
            return hasDrawn(window) || program.state() == QProcess::NotRunning;
        }, TestDeadline::ms()) && program.state() != QProcess::NotRunning;
        return drawn ? window : QString();
    }

    // The screen once two grabs a moment apart agree; after the deadline (a spinner never holds
    // still) the last grab.
    static QImage settledScreen()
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
    static bool pressKeys(const QString& keys)
    {
        settledScreen();
        return xdotool({ "key", "--clearmodifiers", keys });
    }

    // A key that changes the screen (opens a dialog or a page that takes a while to build): waits
    // until the screen shows the change, so that the next key finds it.
    static bool pressKeysChangingScreen(const QString& keys)
    {
        const QImage before = settledScreen();
        return xdotool({ "key", "--clearmodifiers", keys }) && QTest::qWaitFor([&]() {
            return QGuiApplication::primaryScreen()->grabWindow(0).toImage() != before;
        }, TestDeadline::ms());
    }

    // The words of a part of the screen as tesseract reads them: the dark surfaces inverted and
    // the picture enlarged, so that the light text reads as print. part: the share of the screen
    // read (the middle, where dialogs open, by default); layout: tesseract's page segmentation
    // (6, one block, for a dialog; 3, automatic, for a whole page). The picture read and the
    // text go to path + "-ocr.png" and "-ocr.txt"; empty when tesseract fails.
    static QString screenText(const QString& path, const QRectF& part = QRectF(0.2, 0.25, 0.6, 0.5),
                              const QString& layout = QStringLiteral("6"))
    {
        return screenText(settledScreen(), path, part, layout);
    }

    // The same of a screen grabbed already (one with a spinner never holds still).
    static QString screenText(const QImage& screen, const QString& path, const QRectF& part,
                              const QString& layout = QStringLiteral("6"))
    {
        const QRect middle(int(screen.width() * part.x()), int(screen.height() * part.y()),
                           int(screen.width() * part.width()), int(screen.height() * part.height()));
        QImage image = screen.copy(middle).convertToFormat(QImage::Format_RGB32);
        image.invertPixels();
        image = image.convertToFormat(QImage::Format_Grayscale8)
                    .scaled(middle.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!image.save(path + QStringLiteral("-ocr.png"))) {
            return QString();
        }
        QProcess ocr;
        // One thread: on a machine that is busy already, more only slow it down.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
        ocr.setProcessEnvironment(env);
        ocr.start(QStringLiteral("tesseract"), { path + QStringLiteral("-ocr.png"), QStringLiteral("stdout"),
                                                 QStringLiteral("--psm"), layout });
        if (!ocr.waitForFinished(TestDeadline::ms())) {
            ocr.kill();
            ocr.waitForFinished();
            return QString();
        }
        const QString text = QString::fromUtf8(ocr.readAllStandardOutput());
        QFile record(path + QStringLiteral("-ocr.txt"));
        if (record.open(QIODevice::WriteOnly)) {
            record.write(text.toUtf8() + ocr.readAllStandardError());
        }
        return text;
    }

    // Whether read text holds the words of a phrase in their order, in any letter case: a
    // dialog's lines read across the page beside it come back with the page's words between
    // them, and styles write button labels in capitals.
    static bool readsInOrder(const QString& text, const QString& phrase)
    {
        qsizetype from = 0;
        for (const QString& word : phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype at = text.indexOf(word, from, Qt::CaseInsensitive);
            if (at < 0) {
                return false;
            }
            from = at + word.size();
        }
        return true;
    }

    // The QT_LOGGING_RULES under which the program reports each move of its keyboard focus
    // (Qt Quick's own debug lines), read by activeFocus and waitForFocus.
    static QString focusLogRules() { return QStringLiteral("qt.quick.focus.debug=true"); }

    // The item that holds the program's keyboard focus by the latest report in its log: its
    // object name, else its class; empty before any report.
    static QString activeFocus(const QByteArray& log)
    {
        // "activeFocusItem <before> -> <Class>(0x..., name="<name>", ...) in QQuickDeliveryAgent(...)"
        static const QRegularExpression item(
            QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\((?:0x[0-9a-f]+(?:, name=\"([^\"]*)\")?|nullptr)"));
        const QByteArray marker("activeFocusItem ");
        for (qsizetype at = log.lastIndexOf(marker); at >= 0; at = at > 0 ? log.lastIndexOf(marker, at - 1) : -1) {
            qsizetype end = log.indexOf('\n', at);
            const QString line = QString::fromUtf8(log.mid(at, end < 0 ? -1 : end - at));
            const qsizetype arrow = line.indexOf(QLatin1String(" -> "));
            if (arrow < 0) {
                // "activeFocusItem remains ...": no move.
                continue;
            }
            const QRegularExpressionMatch match = item.match(line.mid(arrow + 4));
            if (match.hasMatch()) {
                return match.captured(2).isEmpty() ? match.captured(1) : match.captured(2);
            }
        }
        return QString();
    }

    // Waits until the item of that object name holds the program's keyboard focus. A dialog
    // takes it only once it has opened, a while after it shows on a loaded machine: a key sent
    // before reaches whatever held the focus until then. The program runs under focusLogRules()
    // and the test collects its standard error in `log`.
    static bool waitForFocus(const QProcess& program, const QByteArray& log, const QString& name)
    {
        return waitForFocusWhere(program, log, [&](const QString& focused) { return focused == name; },
                                 qPrintable(QStringLiteral("on ") + name));
    }

    // The same for any item whose object name (or class, for one without a name) `accepted`
    // takes; `what` says which in the failure's line.
    static bool waitForFocusWhere(const QProcess& program, const QByteArray& log,
                                  const std::function<bool(const QString&)>& accepted, const char* what)
    {
        const bool reached = QTest::qWaitFor([&] {
            return accepted(activeFocus(log)) || program.state() == QProcess::NotRunning;
        }, TestDeadline::ms()) && accepted(activeFocus(log));
        if (!reached) {
            std::fprintf(stderr, "the focus is on %s, not %s\n", qPrintable(activeFocus(log)), what);
        }
        return reached;
    }

    // Raises the window and gives it the pointer and the keyboard.
    static bool focusWindow(const QString& window)
    {
        return xdotool({ "windowraise", window }) && movePointerInto(window, 20, 20) &&
               xdotool({ "windowfocus", "--sync", window });
    }

    // The program's visible main window, or empty when none shows before the deadline (or it ended).
    static QString mainWindowOf(const QProcess& program)
    {
        QString window;
        (void)QTest::qWaitFor([&] {
            // "--all": without it xdotool takes a window of the pid or of the name.
            xdotool({ "search", "--all", "--onlyvisible", "--pid", QString::number(program.processId()), "--name",
                      "^Corvantis Client" }, &window);
            window = window.section('\n', 0, 0);
            return !window.isEmpty() || program.state() == QProcess::NotRunning;
        }, TestDeadline::ms());
        return window;
    }

    // Whether the window shows more than one colour: a page has text on its background.
    static bool hasDrawn(const QString& window)
    {
        const QImage image =
            QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage().convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) {
            return false;
        }
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y++) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); x++) {
                if (line[x] != first) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    QProcess& m_Program;
    QString m_Artifacts;
    QString m_Window;
};

// The main of a program test: its own Qt application runs on an Xvfb of its own, where the
// program it starts shows its windows.
template <typename Test>
int execOnOwnXvfb(int argc, char** argv, const QSize& screen = QSize(1280, 800))
{
    XvfbServer xvfb;
    QString error;
    if (!useXvfbForThisProcess(xvfb, screen, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QGuiApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
