// The application grid in the real program on the test's own Xvfb, driven by xdotool, against
// the test host with its stream side and box art on the standard ports of 127.0.0.1 in the
// test's private network: the host tile opens the grid with the host's art, Return on an
// application streams it through the stream screen, the quit combination comes back to the
// grid, quitting the running application from its menu goes through the quit screen to the
// host's cancel, and choosing another application while one runs quits the first and streams the
// second. The keys reach what the user sees: the card the arrows reach starts with Return, Enter
// or Space; Return on the quit prompt quits nothing; a key typed while the host tile's menu loads
// waits for the menu; the modern page marks its focus after the start-up warning. A key goes
// out once what it is meant for holds the focus, as the program reports it.
// Screenshots go to build/test-artifacts/gridscreens/.
#include "clitestsupport.h"
#include "deadline.h"
#include "qmlwarnings.h"

#include "displayservers.h"
#include "programscreen.h"
#include "testhostprocess.h"
#include "xdotool.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace CliTest;

namespace {

const QString k_Host = QStringLiteral("127.0.0.1");

QString boxArt(QColor colour, const QString& letter)
{
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(150);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, letter);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

}

class TestAppViewProgram : public QObject
{
    Q_OBJECT

    TestHostProcess m_Host;
    QTemporaryDir m_Dir;
    ProgramFolder m_Folder;
    QProcess m_Program;
    QProcess m_WindowManager;
    QByteArray m_Err;
    QString m_Window;
    QString m_Artifacts;

    QString recordPath() const { return m_Dir.filePath("stream.json"); }

    int framesSent()
    {
        QFile file(recordPath());
        return file.open(QIODevice::ReadOnly)
                   ? QJsonDocument::fromJson(file.readAll()).object().value("video").toObject().value("framesSent").toInt()
                   : 0;
    }

    int requests(const QString& command) { return int(m_Host.requestsFor(command).size()); }

    bool waitFor(const std::function<bool()>& condition, int timeoutMs = TestDeadline::ms())
    {
        return QTest::qWaitFor([&] { return condition() || m_Program.state() == QProcess::NotRunning; }, timeoutMs) &&
               condition();
    }

    QImage settledScreen() { return ProgramScreen::settledScreen(); }

    bool screenshot(const QString& name) { return settledScreen().save(m_Artifacts + "/" + name + ".png"); }

    bool key(const QString& keys) { return ProgramScreen::pressKeys(keys); }

    // Waits until the item of that object name holds the program's keyboard focus, as the
    // program reports it: a page or a dialog takes it only once it is up, and a key sent before
    // reaches whatever held it until then.
    bool focusOn(const QString& name) { return ProgramScreen::waitForFocus(m_Program, m_Err, name); }

    // Keys for the item of that name, once it holds the focus.
    bool keyOn(const QString& name, const QString& keys) { return focusOn(name) && key(keys); }

    // Waits until an item whose object name (or class, for one without a name) the test
    // accepts holds the focus.
    bool focusWhere(const std::function<bool(const QString&)>& accepted, const char* what)
    {
        return ProgramScreen::waitForFocusWhere(m_Program, m_Err, accepted, what);
    }

    // The grid holds the focus: the current tile (a classic tile has no name of its own) or
    // the current card's button.
    bool focusOnGrid(int theme)
    {
        return theme == 0 ? focusWhere([](const QString& name) { return name.startsWith("ClassicAppTile"); }, "on a tile")
                          : focusOn("cardPrimaryButton");
    }

    // An entry of a menu holds the focus: the menu has opened (the host's menu names its
    // entries "menu...", an application's "...MenuItem").
    bool focusInMenu()
    {
        return focusWhere([](const QString& name) { return name.startsWith("menu") || name.endsWith("MenuItem"); },
                          "in a menu");
    }

    // The host's tile or card by the keyboard once the host page holds the focus: Right, Right
    // past the classic grid's Web Games cell; Down to the modern featured card's "Open PC".
    bool selectHost(int theme)
    {
        if (theme == 0) {
            return focusWhere([](const QString& name) { return name == "pcGrid" || name == "webGamesTile"; }, "on the grid") &&
                   key("Right") && key("Right") &&
                   focusWhere([](const QString& name) { return name.startsWith("pcTile_"); }, "on the host's tile");
        }
        return keyOn("modernPcDashboard", "Down") && focusOn("primaryButton");
    }

    // The host's applications by the keyboard: Return on the classic tile, Space on the card's
    // button; the grid takes the focus once it is up.
    bool openGridByKeys(int theme)
    {
        return selectHost(theme) && key(theme == 0 ? "Return" : "space") && focusOnGrid(theme);
    }

    bool focusMainWindow()
    {
        m_Window = ProgramScreen::focusMainWindowOf(m_Program);
        return !m_Window.isEmpty();
    }

    QStringList visibleWindows()
    {
        QString windows;
        xdotool({ "search", "--onlyvisible", "--pid", QString::number(m_Program.processId()) }, &windows);
        return windows.split('\n', Qt::SkipEmptyParts);
    }

    // The stream's own window: the program's other visible window.
    // Tried again until it holds: a window just mapped may not take the focus yet, and under a
    // window manager the focus is asked of the manager, which gives it back to the window it had
    // when set behind its back.
    bool focusStreamWindow()
    {
        return QTest::qWaitFor([&] {
            QString stream;
            for (const QString& window : visibleWindows()) {
                if (window != m_Window) {
                    stream = window;
                }
            }
            return !stream.isEmpty()
                && (xdotool({ "windowactivate", "--sync", stream }) || xdotool({ "windowfocus", "--sync", stream }));
        }, TestDeadline::ms());
    }

    // Return streams the selected application; once its frames flow, the quit keys end it.
    void streamSelectedThenQuitKeys()
    {
        m_Host.clearRequests();
        // The host writes the record of this stream afresh.
        QVERIFY(QFile::remove(recordPath()));
        QVERIFY(key("Return"));
        QVERIFY2(waitFor([&] { return requests("launch") + requests("resume") == 1; }), m_Err.constData());
        QVERIFY2(waitFor([&] { return framesSent() > 60; }), m_Err.constData());
        quitStreamByKeys();
    }

    // The quit keys typed into the running stream's window.
    void quitStreamByKeys()
    {
        // Keys typed while the window manager still settles the stream window can go to no
        // window: they are typed again until the stream says it took them. The retry comes after
        // a pause of its own; a stream that took them late has no window left to type into, and
        // its word is looked for first.
        const qsizetype taken = m_Err.count("Detected quit key combo");
        const auto tookThem = [&] { return m_Err.count("Detected quit key combo") > taken; };
        int typed = 0;
        QVERIFY2(QTest::qWaitFor([&] {
                     if (tookThem()) {
                         return true;
                     }
                     typed++;
                     return focusStreamWindow() && xdotool({ "key", "ctrl+alt+shift+q" }) && waitFor(tookThem, 10000);
                 }, TestDeadline::ms()),
                 m_Err.constData());
        if (typed > 1) {
            qInfo("The quit keys were typed %d times before the stream took them", typed);
        }
    }

    // The stream uses the host's display as it is (no display-setup question).
    bool pair() { return pairWithManualDisplay(m_Folder, m_Host, k_Host); }

    bool startProgram()
    {
        QProcessEnvironment env = m_Folder.environment(QStringLiteral("xcb"));
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        env.insert("HAS_DESKTOP_ENVIRONMENT", "1");
        env.insert("SDL_AUDIODRIVER", "dummy");
        env.insert("QT_LOGGING_RULES", ProgramScreen::focusLogRules());
        m_Program.setWorkingDirectory(m_Folder.path());
        m_Program.setProcessEnvironment(env);
        endWithParent(m_Program);
        m_Program.start(QStringLiteral("setsid"), QStringList { "-w", CORVANTIS_PROGRAM_PATH });
        return focusMainWindow();
    }

    void stopProgram()
    {
        if (m_Program.state() != QProcess::NotRunning) {
            m_Program.kill();
            m_Program.waitForFinished(TestDeadline::ms());
        }
        m_Err += m_Program.readAllStandardError();
    }

    // openbox, as on a desktop: it places every window it maps that chose no place, and
    // maximises one that asks. Started once; later cases run under it too.
    bool startWindowManager(const QString& openbox)
    {
        QProcess& manager = m_WindowManager;
        if (manager.state() != QProcess::NotRunning) {
            return true;
        }
        QProcessEnvironment env = m_Folder.environment(QStringLiteral("xcb"));
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        manager.setProcessEnvironment(env);
        manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithParent(manager);
        manager.start(openbox, {});
        const auto managed = [] {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), { "-root", "_NET_SUPPORTING_WM_CHECK" });
            return xprop.waitForFinished(TestDeadline::ms()) && xprop.readAllStandardOutput().contains("window id");
        };
        // A first start in a fresh home builds its font cache: slow on a loaded machine.
        if (!QTest::qWaitFor(managed, TestDeadline::ms())) {
            qWarning("openbox did not take the screen: state %d, %s, %s", int(manager.state()),
                     qPrintable(manager.errorString()), manager.readAll().constData());
            return false;
        }
        return true;
    }

    // Whether the screen shows the three applications' box art: the grid is drawn (its art is
    // asked for before the page is up).
    static bool showsAllBoxArt(const QImage& screen)
    {
        QList<QRgb> wanted { QColor("#1565c0").rgb(), QColor("#6a1b9a").rgb(), QColor("#c62828").rgb() };
        const QImage image = screen.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height() && !wanted.isEmpty(); y += 4) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width() && !wanted.isEmpty(); x += 4) {
                wanted.removeAll(line[x] | 0xff000000u);
            }
        }
        return wanted.isEmpty();
    }

    // Where the first card of the modern grid begins, on a line through the middle of the first
    // row: the first pixel right of the sidebar that differs from the page behind the cards.
    static int firstCardEdge(const QImage& screen)
    {
        const int y = 450;
        const int from = 262;
        const int background = qGray(screen.pixel(from, y));
        for (int x = from; x < screen.width(); x++) {
            if (qAbs(qGray(screen.pixel(x, y)) - background) > 12) {
                return x;
            }
        }
        return -1;
    }

    // The program started afresh in the look (0 classic, 1 modern) and language given, nothing
    // running on the host, and its grid opened by the keyboard: Right, Right and Return on the
    // classic host tile, Down and Space on the modern featured card.
    void openGridAfresh(int theme, int language = 0, int runningApp = 0)
    {
        stopProgram();
        {
            QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
            settings.setValue("interfacetheme", theme);
            settings.setValue("language", language);
            settings.setValue("hdr", false);
            settings.setValue("videocfg", 0);
            settings.sync();
        }
        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", runningApp } }));
        // Its box art is asked for again: the sign that the grid is up.
        QVERIFY(QDir(m_Folder.path() + "/boxart").removeRecursively());
        QVERIFY(m_Host.clearRequests());
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("is now online"); }, TestDeadline::ms()), m_Err.constData());
        QVERIFY(openGridByKeys(theme));
        QVERIFY2(waitFor([&] { return requests("appasset") >= 3; }, TestDeadline::ms()), m_Err.constData());
    }

    // The host's answer to the launch the grid asked for: the application's id.
    QString launchedAppId()
    {
        const QJsonArray launches = m_Host.requestsFor("launch");
        return launches.isEmpty() ? QString()
                                  : QUrlQuery(launches.first().toObject().value("query").toString()).queryItemValue("appid");
    }

private slots:
    void initTestCase()
    {
        connect(&m_Program, &QProcess::readyReadStandardError, this, [this] { m_Err += m_Program.readAllStandardError(); });
        m_Artifacts = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts/gridscreens");
        QVERIFY(QDir().mkpath(m_Artifacts));
        QVERIFY(m_Dir.isValid() && m_Folder.isValid());
        const QJsonObject stream { { "profile", "sunshine" }, { "rtsp-port", 0 }, { "video-port", 0 },
                                   { "audio-port", 0 }, { "control-port", 0 }, { "record", recordPath() } };
        const QJsonObject config {
            { "requirePairing", true },
            { "hostname", "Living Room" },
            { "mac", "" },
            { "apps", QJsonArray { QJsonObject { { "ID", 1 }, { "AppTitle", "Desktop" } },
                                   QJsonObject { { "ID", 2 }, { "AppTitle", "Steam" } },
                                   QJsonObject { { "ID", 3 }, { "AppTitle", "Racing" } } } },
            { "boxArt", QJsonObject { { "1", boxArt(QColor("#1565c0"), "D") }, { "2", boxArt(QColor("#6a1b9a"), "S") },
                                      { "3", boxArt(QColor("#c62828"), "R") } } },
        };
        QVERIFY2(m_Host.start("sunshine", config,
                              { "--http-port", "47989", "--https-port", "47984", "--stream",
                                QString::fromUtf8(QJsonDocument(stream).toJson(QJsonDocument::Compact)) }),
                 qPrintable(m_Host.lastError()));
        QVERIFY(pair());
        // Software decoding chosen: no start-up warning about hardware decoding stands in front.
        QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
        settings.setValue("videodec", 2);
        settings.sync();
    }

    void cleanupTestCase()
    {
        stopProgram();
        if (m_WindowManager.state() != QProcess::NotRunning) {
            m_WindowManager.terminate();
            m_WindowManager.waitForFinished(TestDeadline::ms());
        }
        QFile log(m_Artifacts + "/program-log.txt");
        if (log.open(QIODevice::WriteOnly)) {
            log.write(m_Err);
        }
        QVERIFY_NO_OWN_QML_WARNINGS(m_Err);
    }

    void gridStreamAndQuit()
    {
        QVERIFY(startProgram());

        // The host page: Right selects the Web Games cell, Right again the paired host's tile,
        // and Return opens its applications.
        QVERIFY2(waitFor([&] { return m_Err.contains("is now online"); }), m_Err.constData());
        QVERIFY(openGridByKeys(0));
        QVERIFY2(waitFor([&] { return requests("appasset") >= 3; }), m_Err.constData());
        QVERIFY(screenshot("program-grid"));

        // Desktop, the first tile, has the keyboard: Return streams it.
        m_Host.clearRequests();
        QVERIFY(key("Return"));
        QVERIFY2(waitFor([&] { return requests("launch") == 1; }), m_Err.constData());
        const QUrlQuery launch(m_Host.requestsFor("launch").first().toObject().value("query").toString());
        QCOMPARE(launch.queryItemValue("appid"), QStringLiteral("1"));
        QVERIFY2(waitFor([&] { return framesSent() > 60; }), m_Err.constData());
        QVERIFY(screenshot("program-stream"));

        // The quit combination ends the stream and the grid comes back, Desktop still running.
        QVERIFY(focusStreamWindow());
        QVERIFY(xdotool({ "key", "ctrl+alt+shift+q" }));
        // The stream window goes; the main window with the grid is the program's only one again
        // (while the stream runs, the stream's window is the only one).
        QVERIFY2(waitFor([&] { return visibleWindows() == QStringList { m_Window }; }), m_Err.constData());
        QVERIFY2(waitFor([&] { return m_Err.contains("Cleaning up platform"); }), m_Err.constData());
        QVERIFY(focusMainWindow());
        // Polls after the stream bring the running application to the grid.
        m_Host.clearRequests();
        QVERIFY2(waitFor([&] { return requests("serverinfo") >= 4; }), m_Err.constData());
        QVERIFY(screenshot("program-grid-after-stream"));
        QVERIFY(m_Program.state() == QProcess::Running);
        QCOMPARE(requests("cancel"), 0);

        // Return on the running tile opens its menu; Down to "Quit Game", Return, Tab past No to
        // Yes and Return.
        QVERIFY(focusOnGrid(0));
        QVERIFY(key("Return"));
        QVERIFY(focusInMenu());
        QVERIFY(screenshot("program-running-menu"));
        QVERIFY(key("Down"));
        QVERIFY(keyOn("quitMenuItem", "Return"));
        QVERIFY(focusOn("messageLabel"));
        QVERIFY(screenshot("program-quit-dialog"));
        QVERIFY(key("Tab"));
        QVERIFY(key("Tab"));
        QVERIFY(key("Return"));
        QVERIFY2(waitFor([&] { return requests("cancel") == 1; }), m_Err.constData());
        QVERIFY(screenshot("program-after-quit"));
        QVERIFY(m_Program.state() == QProcess::Running);
    }

    // The modern grid after a stream ended by the quit keys stands where it stood before: the
    // window grows to the stream's size and back meanwhile, which once left the cards 120 pixels
    // to the right with the last one cut off.
    void modernGridKeepsItsPlaceAfterAStream()
    {
        stopProgram();
        {
            QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
            settings.setValue("interfacetheme", 1);
            settings.sync();
        }
        // Its box art is asked for again: the sign that the grid is up.
        QVERIFY(QDir(m_Folder.path() + "/boxart").removeRecursively());
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("is now online"); }), m_Err.constData());
        // Down reaches the featured card's "Open PC", Space presses it.
        QVERIFY(openGridByKeys(1));
        QVERIFY2(waitFor([&] { return requests("appasset") >= 3; }), m_Err.constData());
        const QImage before = settledScreen();
        QVERIFY(before.save(m_Artifacts + "/program-modern-grid.png"));
        const int edge = firstCardEdge(before);
        QVERIFY2(edge > 0, "no card on the screen");

        streamSelectedThenQuitKeys();
        if (QTest::currentTestFailed()) {
            return;
        }
        // The main window alone: while the stream runs, its window is the only one too.
        QVERIFY2(waitFor([&] { return visibleWindows() == QStringList { m_Window }; }), m_Err.constData());
        // Polling comes back with the keyboard; a focus given while the window is still being
        // shown again can go unnoticed, so it is given again until polls arrive.
        m_Host.clearRequests();
        bool polled = false;
        for (int attempt = 0; attempt < 6 && !polled; attempt++) {
            QVERIFY(ProgramScreen::focusWindow(ProgramScreen::mainWindowOf(m_Program)));
            polled = waitFor([&] { return requests("serverinfo") >= 4; }, TestDeadline::ms() / 6);
        }
        const QImage after = settledScreen();
        QVERIFY(after.save(m_Artifacts + "/program-modern-grid-after-stream.png"));
        QVERIFY2(polled, m_Err.constData());
        QCOMPARE(firstCardEdge(after), edge);
    }

    // A main window that is not maximised comes back after a stream where the user put it, under
    // a window manager that places every window it maps that chose no place (openbox, as on a
    // desktop): the stream hides the window, and shown again it was put elsewhere.
    void windowedMainWindowComesBackWhereItWas()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty()) {
            QSKIP("openbox is not installed (scripts/install-deps.sh --tests)");
        }
        stopProgram();
        {
            QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
            settings.setValue("interfacetheme", 0);
            settings.setValue("uidisplaymode", 0);
            settings.sync();
        }
        QVERIFY(startWindowManager(openbox));

        // Nothing running on the host: Return on the first tile starts it.
        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", 0 } }));
        QVERIFY(QDir(m_Folder.path() + "/boxart").removeRecursively());
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("is now online"); }), m_Err.constData());
        // Where the user drags it: a place of their own.
        const auto place = [&] {
            const QString geometry = xdotoolOutput({ "getwindowgeometry", m_Window });
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(geometry);
            return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
        };
        const QPoint placed = place();
        QVERIFY(xdotool({ "windowmove", "--sync", m_Window, "40", "60" }));
        QVERIFY2(QTest::qWaitFor([&] { return place() != placed; }, TestDeadline::ms()),
                 qPrintable(xdotoolOutput({ "getwindowgeometry", m_Window })));
        const QPoint wanted = place();
        QVERIFY(focusMainWindow());
        QVERIFY(screenshot("program-windowed-before-stream"));

        QVERIFY(openGridByKeys(0));
        QVERIFY2(waitFor([&] { return requests("appasset") >= 3; }), m_Err.constData());
        streamSelectedThenQuitKeys();
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(waitFor([&] { return visibleWindows() == QStringList { m_Window }; }), m_Err.constData());
        // The window manager may settle its frame a moment after mapping: the place is waited for.
        (void)QTest::qWaitFor([&] { return place() == wanted; }, TestDeadline::ms());
        QVERIFY(screenshot("program-windowed-after-stream"));
        QCOMPARE(place(), wanted);

        stopProgram();
    }

    // The program quit after a stream, as a user quits it: Escape back to the host page, Escape
    // again, and Yes, in both looks, after a stream whose page showed a launch warning in its tip.
    // Nothing of any QML logs an error meanwhile, Qt's own style included (stream logs have ended
    // with a TypeError from the stock Material tool tip).
    void quitAfterStreamLogsNoQmlError_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("classic") << 0;
        QTest::newRow("modern") << 1;
    }

    void quitAfterStreamLogsNoQmlError()
    {
        QFETCH(int, theme);
        stopProgram();
        {
            // HDR over H.264: the stream's page shows the launch warning that HDR needs another
            // codec in its tool tip, as a stream without a hardware decoder does.
            QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
            settings.setValue("interfacetheme", theme);
            settings.setValue("hdr", true);
            settings.setValue("videocfg", 1);
            settings.sync();
        }
        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", 0 } }));
        QVERIFY(QDir(m_Folder.path() + "/boxart").removeRecursively());
        const qsizetype from = m_Err.size();
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("is now online"); }), m_Err.constData());
        QVERIFY(openGridByKeys(theme));
        QVERIFY2(waitFor([&] { return requests("appasset") >= 3; }), m_Err.constData());
        streamSelectedThenQuitKeys();
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(m_Err.mid(from).contains("HDR is not supported using the H.264 codec."), "the stream gave no warning");
        // The stream has ended and the main window is back, alone.
        QVERIFY2(waitFor([&] { return m_Err.mid(from).contains("Cleaning up platform") && visibleWindows() == QStringList { m_Window }; }),
                 m_Err.constData());
        QVERIFY(focusMainWindow());

        // Escape until the quit question shows, then Yes: the program ends by itself.
        const QString shot = m_Artifacts + "/program-quit-question-after-stream-" + QTest::currentDataTag();
        QString read;
        for (int escapes = 0; escapes < 4 && m_Program.state() == QProcess::Running; escapes++) {
            // Read once the key has shown its effect: a slow machine may not have drawn it yet.
            QVERIFY(ProgramScreen::pressKeysChangingScreen("Escape"));
            read = ProgramScreen::screenText(shot);
            if (read.contains(QStringLiteral("want to quit"), Qt::CaseInsensitive)) {
                break;
            }
        }
        QVERIFY2(read.contains(QStringLiteral("want to quit"), Qt::CaseInsensitive), qPrintable(read));
        QVERIFY(keyOn("messageLabel", "Return"));
        QVERIFY2(m_Program.waitForFinished(TestDeadline::ms()), "the program did not end after Yes");
        m_Err += m_Program.readAllStandardError();
        QCOMPARE(m_Program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_Program.exitCode(), 0);
        QmlWarnings::verifyNoQmlLines(m_Err.mid(from), __FILE__, __LINE__);
    }

    // With Desktop running, the user chooses Racing and answers Yes: the host gets the quit, then
    // the launch of Racing, and Racing's stream screen runs its stream (it records the app it
    // connected). Back on the grid after that stream, and on the host page after Escape, the
    // classic tool bar or the modern sidebar shows. Once the stream screen was made in the quit
    // screen's QML context, which ended with the quit screen: its launch was dropped ("Object or
    // context destroyed during incubation"), the window stayed on "Starting Racing...", and after
    // Escape the tool bar stayed hidden.
    void quitOneAppToStreamAnother_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QStringList>("chooseRacing");
        // Where the tool bar or the sidebar shows: a share of the screen, and what it reads there
        // on the grid and on the host page.
        QTest::addColumn<QRectF>("chrome");
        QTest::addColumn<QString>("gridChrome");
        QTest::addColumn<QString>("hostsChrome");
        // The classic tool bar names the page; the modern sidebar lists the destinations.
        QTest::newRow("classic") << 0 << QStringList { "Right", "Return" }
                                 << QRectF(0, 0, 1, 0.15) << "Living Room" << "Gaming PCs";
        // Racing's menu, then its first entry, "Launch Game".
        QTest::newRow("modern") << 1 << QStringList { "Right", "Menu", "Return" }
                                << QRectF(0, 0, 0.22, 0.85) << "Web Games Settings" << "Web Games Settings";
    }

    void quitOneAppToStreamAnother()
    {
        QFETCH(int, theme);
        QFETCH(QStringList, chooseRacing);
        QFETCH(QRectF, chrome);
        QFETCH(QString, gridChrome);
        QFETCH(QString, hostsChrome);
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty()) {
            QSKIP("openbox is not installed (scripts/install-deps.sh --tests)");
        }
        stopProgram();
        QVERIFY(startWindowManager(openbox));
        {
            QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
            settings.setValue("interfacetheme", theme);
            settings.setValue("uidisplaymode", 1);
            settings.remove("hdr");
            settings.remove("videocfg");
            settings.remove("ui/lastConnectedApp");
            settings.sync();
        }
        const auto lastConnectedApp = [&] {
            return QSettings(m_Folder.iniPath(), QSettings::IniFormat).value("ui/lastConnectedApp").toString();
        };
        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", 1 } }));
        // Its box art is asked for again: the sign that the grid is up.
        QVERIFY(QDir(m_Folder.path() + "/boxart").removeRecursively());
        const QString shot = m_Artifacts + "/program-switch-" + QTest::currentDataTag();
        const qsizetype from = m_Err.size();
        const int deadline = TestDeadline::ms();
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("is now online"); }, deadline), m_Err.constData());
        QVERIFY(openGridByKeys(theme));
        QImage grid;
        QVERIFY2(waitFor([&] { return requests("appasset") >= 3 && showsAllBoxArt(grid = settledScreen()); }, deadline),
                 m_Err.constData());
        QVERIFY(grid.save(shot + "-grid.png"));

        // Each key shows its effect (a highlight, the menu, the question) before the next.
        for (const QString& name : chooseRacing) {
            QVERIFY(ProgramScreen::pressKeysChangingScreen(name));
        }
        QVERIFY(focusOn("messageLabel"));
        const QString question = ProgramScreen::screenText(shot + "-question");
        QVERIFY2(ProgramScreen::readsInOrder(question, "want to quit Desktop"), qPrintable(question));

        // Yes, the second button as drawn, reached by Tab from the text.
        m_Host.clearRequests();
        QVERIFY(!QFile::exists(recordPath()) || QFile::remove(recordPath()));
        QVERIFY(key("Tab"));
        QVERIFY(key("Tab"));
        QVERIFY(key("Return"));
        QVERIFY2(waitFor([&] { return requests("launch") == 1; }, deadline),
                 qPrintable(QStringLiteral("cancel %1, launch %2; %3").arg(requests("cancel")).arg(requests("launch"))
                                .arg(QString::fromLocal8Bit(m_Err.mid(from)))));
        QStringList commands;
        for (const QJsonValue& request : m_Host.requests()) {
            const QString path = request.toObject().value("path").toString();
            if (path == "/cancel" || path == "/launch") {
                commands.append(path);
            }
        }
        QCOMPARE(commands, (QStringList { "/cancel", "/launch" }));
        const QUrlQuery launch(m_Host.requestsFor("launch").first().toObject().value("query").toString());
        QCOMPARE(launch.queryItemValue("appid"), QStringLiteral("3"));
        QVERIFY2(waitFor([&] { return framesSent() > 60; }, deadline), m_Err.constData());
        QVERIFY(settledScreen().save(shot + "-stream.png"));
        QVERIFY2(waitFor([&] { return lastConnectedApp() == "Racing"; }, deadline), qPrintable(lastConnectedApp()));

        quitStreamByKeys();
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(waitFor([&] { return visibleWindows() == QStringList { m_Window }; }, deadline), m_Err.constData());
        QVERIFY(focusMainWindow());
        // What the tool bar or the sidebar reads on the screen shown.
        const auto chromeText = [&](const QString& name) {
            const QImage screen = settledScreen();
            screen.save(shot + "-" + name + ".png");
            return ProgramScreen::screenText(screen, shot + "-" + name, chrome);
        };
        const QString onGrid = chromeText("grid-after");
        QVERIFY2(ProgramScreen::readsInOrder(onGrid, gridChrome), qPrintable(onGrid));

        QVERIFY(ProgramScreen::pressKeysChangingScreen("Escape"));
        const QString onHosts = chromeText("hosts-after");
        QVERIFY2(ProgramScreen::readsInOrder(onHosts, hostsChrome), qPrintable(onHosts));

        stopProgram();
        const QByteArray log = m_Err.mid(from);
        QVERIFY2(!log.contains("during incubation"), log.constData());
        QmlWarnings::verifyNoQmlLines(log, __FILE__, __LINE__);
    }

    // The arrows move the current card (a gamepad's D-pad sends them) and the card reached
    // starts with each key that presses: Return (which the gamepad's A sends), Enter and Space.
    // The classic tiles, and a right-to-left language, the same.
    void arrowsThenPressStartTheCard_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("press");
        QTest::newRow("modern Return") << 1 << 0 << "Return";
        QTest::newRow("modern Enter") << 1 << 0 << "KP_Enter";
        QTest::newRow("modern Space") << 1 << 0 << "space";
        QTest::newRow("modern Hebrew Return") << 1 << 25 << "Return";
        QTest::newRow("classic Return") << 0 << 0 << "Return";
    }

    void arrowsThenPressStartTheCard()
    {
        QFETCH(int, theme);
        QFETCH(int, language);
        QFETCH(QString, press);
        openGridAfresh(theme, language);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        m_Host.clearRequests();
        QVERIFY(key("Right"));
        QVERIFY(key("Right"));
        QVERIFY(screenshot("program-third-card-" + tag));
        QVERIFY(key(press));
        QVERIFY2(waitFor([&] { return requests("launch") == 1; }, TestDeadline::ms()), m_Err.constData());
        // The grid sorts by name: Desktop, Racing, Steam.
        QCOMPARE(launchedAppId(), QStringLiteral("2"));
        stopProgram();
    }

    // Return on the prompt to quit the running application presses nothing (its unsaved
    // progress would be lost): the prompt stays, and only Yes, reached with Tab past No, quits.
    void quitPromptTakesNoReturn_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("classic") << 0;
        QTest::newRow("modern") << 1;
    }

    void quitPromptTakesNoReturn()
    {
        QFETCH(int, theme);
        openGridAfresh(theme, 0, 1);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // Desktop, the first card, runs: the polls over HTTPS after the grid opened say so.
        m_Host.clearRequests();
        QVERIFY2(waitFor([&] { return requests("serverinfo") >= 4; }, TestDeadline::ms()), m_Err.constData());
        // Classic: its tile's menu, Down to "Quit Game". Modern: Right and back to its card, and
        // its Quit after Resume.
        if (theme == 0) {
            QVERIFY(key("Return"));
            QVERIFY(focusInMenu());
            QVERIFY(key("Down"));
            QVERIFY(keyOn("quitMenuItem", "Return"));
        } else {
            QVERIFY(key("Right"));
            QVERIFY(key("Left"));
            QVERIFY(key("Tab"));
            QVERIFY(keyOn("cardQuitButton", "space"));
        }
        QVERIFY(focusOn("messageLabel"));
        const QString shot = m_Artifacts + "/program-quit-prompt-" + tag;
        QVERIFY2(ProgramScreen::readsInOrder(ProgramScreen::screenText(shot), "Are you sure you want to quit Desktop"),
                 qPrintable(ProgramScreen::screenText(shot)));
        m_Host.clearRequests();
        QVERIFY(key("Return"));
        const QString after = ProgramScreen::screenText(shot + "-after-return");
        QVERIFY2(ProgramScreen::readsInOrder(after, "Are you sure you want to quit Desktop"), qPrintable(after));
        QCOMPARE(requests("cancel"), 0);
        QVERIFY(key("Tab"));
        QVERIFY(key("Tab"));
        QVERIFY(screenshot("program-quit-prompt-yes-" + tag));
        QVERIFY(key("Return"));
        QVERIFY2(waitFor([&] { return requests("cancel") == 1; }, TestDeadline::ms()), m_Err.constData());
        stopProgram();
    }

    // The modern host page after the start-up warning (hardware decoding is asked for, and Xvfb
    // has none): OK gives the focus, in sight, to the featured card's "Open PC", which Space
    // presses, as the classic grid marks its first cell.
    void focusShownAfterTheStartUpWarning()
    {
        stopProgram();
        {
            QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
            settings.setValue("interfacetheme", 1);
            settings.setValue("language", 0);
            settings.setValue("videodec", 0);
            settings.sync();
        }
        const auto softwareAgain = qScopeGuard([&] {
            QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
            settings.setValue("videodec", 2);
        });
        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", 0 } }));
        QVERIFY(QDir(m_Folder.path() + "/boxart").removeRecursively());
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("is now online"); }, TestDeadline::ms()), m_Err.constData());
        QVERIFY(focusOn("messageLabel"));
        const QString shot = m_Artifacts + "/program-modern-start-up-warning";
        const QString warning = ProgramScreen::screenText(shot);
        QVERIFY2(ProgramScreen::readsInOrder(warning, "No functioning hardware accelerated video decoder"), qPrintable(warning));
        m_Host.clearRequests();
        QVERIFY(key("Return"));
        QVERIFY(focusOn("primaryButton"));
        QVERIFY(screenshot("program-modern-after-start-up-warning"));
        QVERIFY(key("space"));
        QVERIFY2(waitFor([&] { return requests("appasset") >= 3; }, TestDeadline::ms()), m_Err.constData());
        stopProgram();
    }

    // On the classic grid, Tab to the tool bar's Back and Down: the focus goes back into the
    // grid, on its current tile, whose application Return starts (not onto the page itself,
    // where nothing shows it and no key acts).
    void backThenDownReachesTheGrid()
    {
        openGridAfresh(0);
        if (QTest::currentTestFailed()) {
            return;
        }
        m_Host.clearRequests();
        QVERIFY(key("Tab"));
        QVERIFY(screenshot("program-classic-back-focused"));
        QVERIFY(key("Down"));
        QVERIFY(focusOnGrid(0));
        QVERIFY(screenshot("program-classic-down-from-back"));
        QVERIFY(key("Return"));
        QVERIFY2(waitFor([&] { return requests("launch") == 1; }, TestDeadline::ms()), m_Err.constData());
        QCOMPARE(launchedAppId(), QStringLiteral("1"));
        stopProgram();
    }

    // A launch the host refuses ends in the stream's error dialog over the grid; OK gives the
    // focus back, in sight, to the card or tile that was started, and Return starts it again.
    void focusShownAfterTheStreamError_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("classic") << 0;
        QTest::newRow("modern") << 1;
    }

    void focusShownAfterTheStreamError()
    {
        QFETCH(int, theme);
        openGridAfresh(theme);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(m_Host.setFault("launch", QJsonObject { { "httpStatus", 503 } }));
        const auto faultGone = qScopeGuard([&] { m_Host.setFault("launch", QJsonObject()); });
        m_Host.clearRequests();
        QVERIFY(key("Return"));
        QVERIFY2(waitFor([&] { return requests("launch") == 1; }, TestDeadline::ms()), m_Err.constData());
        const QString shot = m_Artifacts + "/program-stream-error-" + tag;
        QString shown;
        QVERIFY2(QTest::qWaitFor([&] {
                     shown = ProgramScreen::screenText(shot);
                     return ProgramScreen::readsInOrder(shown, "503 Service Unavailable");
                 }, TestDeadline::ms()),
                 qPrintable(shown));
        QVERIFY(m_Host.setFault("launch", QJsonObject()));
        m_Host.clearRequests();
        QVERIFY(keyOn("messageLabel", "Return"));
        QVERIFY(focusOnGrid(theme));
        QVERIFY(screenshot("program-after-stream-error-" + tag));
        QVERIFY(key("Return"));
        QVERIFY2(waitFor([&] { return requests("launch") == 1; }, TestDeadline::ms()), m_Err.constData());
        QCOMPARE(launchedAppId(), QStringLiteral("1"));
        stopProgram();
    }

    // Menu and at once Space on the host's tile or card: the menu, loaded a moment later, takes
    // the Space; the host's applications do not open under it.
    void menuThenSpaceOnTheHostTile_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("classic") << 0;
        QTest::newRow("modern") << 1;
    }

    void menuThenSpaceOnTheHostTile()
    {
        QFETCH(int, theme);
        stopProgram();
        {
            QSettings settings(m_Folder.iniPath(), QSettings::IniFormat);
            settings.setValue("interfacetheme", theme);
            settings.setValue("language", 0);
            settings.sync();
        }
        QVERIFY(QDir(m_Folder.path() + "/boxart").removeRecursively());
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("is now online"); }, TestDeadline::ms()), m_Err.constData());
        // The classic host tile, past the Web Games cell; the featured card's "Open PC".
        QVERIFY(selectHost(theme));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        m_Host.clearRequests();
        // One xdotool call: the keys go out a few milliseconds apart.
        const QImage before = settledScreen();
        QVERIFY(xdotool({ "key", "--clearmodifiers", "Menu", "space" }));
        // The menu shows, over the host page still titled so.
        QVERIFY(QTest::qWaitFor([&] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage() != before; },
                                TestDeadline::ms()));
        QVERIFY(screenshot("program-host-menu-then-space-" + tag));
        const QString title = ProgramScreen::screenText(m_Artifacts + "/program-host-menu-then-space-title-" + tag,
                                                        QRectF(0.2, 0, 0.6, 0.15));
        QVERIFY2(ProgramScreen::readsInOrder(title, "Gaming PCs"), qPrintable(title));
        const int assetsUnderMenu = requests("appasset");
        // The menu closed, Return on the tile (Space on the card's button) opens the
        // applications, whose art is asked for now.
        QVERIFY(focusInMenu());
        QVERIFY(key("Escape"));
        QVERIFY(theme == 0 ? focusWhere([](const QString& name) { return name.startsWith("pcTile_"); }, "on the host's tile")
                           : focusOn("primaryButton"));
        QVERIFY(key(theme == 0 ? "Return" : "space"));
        QVERIFY2(waitFor([&] { return requests("appasset") >= 3; }, TestDeadline::ms()), m_Err.constData());
        QCOMPARE(assetsUnderMenu, 0);
        stopProgram();
    }
};

int main(int argc, char** argv)
{
    return execOnOwnXvfb<TestAppViewProgram>(argc, argv);
}

#include "tst_appview_program.moc"
