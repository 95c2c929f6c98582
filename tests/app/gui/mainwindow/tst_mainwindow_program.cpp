// The real program as a user meets it: started in a portable folder on the test's own Xvfb,
// typed at with xdotool (X input events), against the simulated host on the standard ports of
// the test's private network. What it shows is grabbed from the X screen into
// build/test-artifacts/mainwindow/. A key goes out once what it is meant for holds the focus, as
// the program reports it (ProgramScreen::waitForFocus): a dialog takes the focus only once it has
// opened.

#include "deadline.h"
#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "programscreen.h"
#include "qmlwarnings.h"
#include "recordingwebserver.h"
#include "testhostprocess.h"
#include "xdotool.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

class TestMainWindowProgram : public QObject
{
    Q_OBJECT

    TestHostProcess m_Host;
    std::unique_ptr<PortableSettingsFixture> m_Store;
    QProcess m_Program;
    QByteArray m_Err;
    QString m_Window;
    QString m_Artifacts;
    // Where the program finds its web browser: a script that writes down each page it is given.
    QTemporaryDir m_FakeBin;

    // The program in a fresh portable folder whose settings file starts as given, with a HOME
    // and XDG folders inside it.
    bool startProgram(const QByteArray& ini, const QString& locale = QString(), const QStringList& arguments = {})
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        if (!m_Store->isValid() || !m_Store->writeIni(PortableSettingsFixture::loopbackDownloadsIni() + ini)) {
            return false;
        }
        return runProgram(arguments, locale);
    }

    // The program again, with arguments, in the portable folder of the last start.
    bool runProgram(const QStringList& arguments, const QString& locale = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HAS_DESKTOP_ENVIRONMENT", "1");
        env.insert("QT_QPA_PLATFORM", "xcb");
        const QString home = m_Store->path() + QStringLiteral("/home");
        QDir().mkpath(home);
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_CACHE_HOME", home + "/.cache");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("PATH", m_FakeBin.path() + ":" + env.value("PATH"));
        env.insert("QT_LOGGING_RULES", ProgramScreen::focusLogRules());
        if (!locale.isEmpty()) {
            env.insert("LANG", locale);
            env.insert("LC_ALL", locale);
        }
        m_Program.setProcessEnvironment(env);
        m_Program.setWorkingDirectory(m_Store->path());
        // Its log still shows in the test's, and is read for warnings from the QML.
        m_Program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        m_Err.clear();
        endWithParent(m_Program);
        m_Program.start(QStringLiteral(CORVANTIS_PROGRAM_PATH), arguments);
        if (!m_Program.waitForStarted(TestDeadline::ms())) {
            return false;
        }
        return focusMainWindow();
    }

    bool focusMainWindow()
    {
        m_Window = ProgramScreen::focusMainWindowOf(m_Program);
        return !m_Window.isEmpty();
    }

    // The program started as startProgram starts it, once its decoder warning has opened and
    // holds the keyboard: keys sent before would reach the page beneath.
    bool startProgramAtWarning(const QByteArray& ini, const QString& locale = QString())
    {
        return startProgram(ini, locale) && focusOn("messageLabel");
    }

    // Waits until the item of that object name holds the program's keyboard focus.
    bool focusOn(const QString& name) { return ProgramScreen::waitForFocus(m_Program, m_Err, name); }

    QImage settledScreen() { return ProgramScreen::settledScreen(); }

    bool screenshot(const QString& name) { return settledScreen().save(m_Artifacts + "/" + name + ".png"); }

    bool key(const QString& keys) { return ProgramScreen::pressKeys(keys); }

    bool keyChangingScreen(const QString& keys) { return ProgramScreen::pressKeysChangingScreen(keys); }

    // A click at a point of the window.
    bool click(const QPoint& point)
    {
        return xdotool({ "mousemove", "--window", m_Window, "--sync", QString::number(point.x()),
                         QString::number(point.y()), "click", "1" });
    }

    // Where the screen shows this colour: the centre of its pixels, or (-1, -1).
    QPoint findColour(QRgb colour)
    {
        const QImage screen = settledScreen();
        qint64 sumX = 0;
        qint64 sumY = 0;
        qint64 count = 0;
        for (int y = 0; y < screen.height(); y++) {
            for (int x = 0; x < screen.width(); x++) {
                if ((screen.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) {
                    sumX += x;
                    sumY += y;
                    count++;
                }
            }
        }
        return count > 0 ? QPoint(int(sumX / count), int(sumY / count)) : QPoint(-1, -1);
    }

    bool waitForExit(int* code)
    {
        // waitForFinished fails on a program that has already ended.
        if (m_Program.state() != QProcess::NotRunning && !m_Program.waitForFinished(TestDeadline::ms())) {
            return false;
        }
        *code = m_Program.exitStatus() == QProcess::NormalExit ? m_Program.exitCode() : -1;
        return true;
    }

    // The pages the program asked the browser to open.
    QStringList openedPages() const
    {
        QFile file(m_FakeBin.filePath("opened"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts) : QStringList();
    }

    QString storedText() const
    {
        QFile file(m_Store->iniPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        m_Artifacts = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts/mainwindow");
        QVERIFY(QDir().mkpath(m_Artifacts));
        QVERIFY(m_FakeBin.isValid());
        QFile opener(m_FakeBin.filePath("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\necho \"$1\" >> '" + m_FakeBin.filePath("opened").toUtf8() + "'\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        connect(&m_Program, &QProcess::readyReadStandardError, this, [this] {
            const QByteArray chunk = m_Program.readAllStandardError();
            m_Err += chunk;
            fwrite(chunk.constData(), 1, size_t(chunk.size()), stderr);
        });
        QVERIFY2(m_Host.start("gfe7", {}, { "--http-port", "47989", "--https-port", "47984" }),
                 qPrintable(m_Host.lastError()));
    }

    void cleanup()
    {
        if (m_Program.state() != QProcess::NotRunning) {
            m_Program.kill();
            m_Program.waitForFinished(TestDeadline::ms());
        }
        m_Err += m_Program.readAllStandardError();
        m_Store.reset();
        QFile::remove(m_FakeBin.filePath("opened"));
        QVERIFY_NO_OWN_QML_WARNINGS(m_Err);
    }

    // The decoder warning, a host added by its address, and Escape, Yes to quit.
    void classicAddHostAndQuit()
    {
        QVERIFY(m_Host.clearRequests());
        QVERIFY(startProgramAtWarning(QByteArray()));
        QVERIFY(screenshot("classic-start-warning"));
        QVERIFY(key("Return"));
        QVERIFY(screenshot("classic-pc-page"));

        QVERIFY(key("ctrl+n"));
        QVERIFY(focusOn("addPcNameField"));
        QVERIFY(screenshot("classic-add-pc-automatic"));
        // No name; through the empty account fields and past both boxes (Start and Pair is
        // disabled) to "Use Host IP instead", which leads to the address.
        QVERIFY(key("Return"));
        QVERIFY(key("Return"));
        for (int i = 0; i < 3; i++) {
            QVERIFY(key("Tab"));
        }
        QVERIFY(key("space"));
        QVERIFY(xdotool({ "type", "--delay", "50", "127.0.0.1" }));
        QVERIFY(screenshot("classic-add-pc"));
        QVERIFY(key("Return"));
        QVERIFY(QTest::qWaitFor([&]() { return !m_Host.requestsFor("serverinfo").isEmpty(); }, TestDeadline::ms()));
        // The host manager keeps it: the settings file names it with its address.
        QVERIFY2(QTest::qWaitFor([&]() { return storedText().contains("127.0.0.1") && storedText().contains("TESTHOST"); }, TestDeadline::ms()),
                 qPrintable(storedText()));

        QVERIFY(key("Escape"));
        QVERIFY(focusOn("messageLabel"));
        QVERIFY(screenshot("classic-quit-confirmation"));
        QVERIFY(m_Program.state() == QProcess::Running);
        QVERIFY(key("Return"));
        int code = -1;
        QVERIFY(waitForExit(&code));
        QCOMPARE(code, 0);
    }

    // The modern theme from the settings file at three widths, the settings page by sidebar
    // keys, then Escape back and Escape, Yes to quit.
    void modernWidthsAndSidebarKeys()
    {
        QVERIFY(startProgramAtWarning("[General]\ninterfacetheme=1\n"));
        QVERIFY(key("Return"));
        for (int width : { 1440, 1280, 900 }) {
            QVERIFY(xdotool({ "windowsize", "--sync", m_Window, QString::number(width), "900" }));
            QVERIFY(screenshot(QStringLiteral("modern-%1").arg(width)));
        }
        QVERIFY(xdotool({ "windowsize", "--sync", m_Window, "1440", "900" }));
        // Left from the page reaches the sidebar's first destination; Down past Web Games, Return
        // opens the transfers panel, Escape closes it and gives the focus back to its entry; Down
        // once more, Return opens the settings.
        QVERIFY(key("Left"));
        QVERIFY(screenshot("modern-sidebar-focus"));
        // The panel takes the keyboard once it has opened: the next key waits for that, or it
        // lands on the page beneath.
        QVERIFY(key("Down"));
        QVERIFY(key("Down"));
        QVERIFY(key("Return"));
        QVERIFY(focusOn("transfersContent"));
        QVERIFY(screenshot("modern-transfers"));
        QVERIFY(key("Escape"));
        QVERIFY(focusOn("sidebar_transfers"));
        QVERIFY(screenshot("modern-transfers-closed"));
        QVERIFY(key("Down"));
        QVERIFY(keyChangingScreen("Return"));
        QVERIFY(screenshot("modern-settings"));
        QVERIFY(keyChangingScreen("Escape"));
        QVERIFY(key("Escape"));
        QVERIFY(focusOn("messageLabel"));
        QVERIFY(screenshot("modern-quit-confirmation"));
        QVERIFY(key("Return"));
        int code = -1;
        QVERIFY(waitForExit(&code));
        QCOMPARE(code, 0);
    }

    // The keyboard alone, in both themes: Tab past Help (drawn first) to the warning's OK and
    // Return, which opens no page; the add dialog's "Use Host IP instead" by Tab and Return, the
    // address and Return; the new host's pairing dialog, Tab to "Start Pairing with PIN" (its
    // focus shown) and Escape; Escape, Tab past No to Yes and Return quit. The shots show each
    // focus mark.
    void keyboardOnly_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("classic") << QByteArray();
        QTest::newRow("modern") << QByteArray("[General]\ninterfacetheme=1\n");
    }

    void keyboardOnly()
    {
        QFETCH(QByteArray, ini);
        const QString theme = QString::fromLatin1(QTest::currentDataTag());
        const bool modern = theme == QLatin1String("modern");
        QVERIFY(m_Host.clearRequests());
        QVERIFY(startProgramAtWarning(ini));
        QVERIFY(key("Tab"));
        QVERIFY(screenshot(theme + "-keys-warning-help"));
        QVERIFY(key("Tab"));
        QVERIFY(screenshot(theme + "-keys-warning-ok"));
        QVERIFY(key("Return"));

        QVERIFY(key("ctrl+n"));
        QVERIFY(focusOn("addPcNameField"));
        // Name, the account site, both account fields and both boxes (Start and Pair is
        // disabled), then "Use Host IP instead".
        for (int i = 0; i < 6; i++) {
            QVERIFY(key("Tab"));
        }
        QVERIFY(screenshot(theme + "-keys-use-host-ip"));
        QVERIFY(key("Return"));
        QVERIFY(xdotool({ "type", "--delay", "50", "127.0.0.1" }));
        QVERIFY(key("Return"));
        QVERIFY2(QTest::qWaitFor([&]() { return storedText().contains("127.0.0.1") && storedText().contains("TESTHOST"); }, TestDeadline::ms()),
                 qPrintable(storedText()));

        // Modern: through the sidebar (Left) back into the page (Right), whose first card's
        // "Pair PC" takes the focus. Classic: the grid starts at the Web Games cell.
        QVERIFY(key(modern ? "Left" : "Right"));
        QVERIFY(key("Right"));
        QVERIFY(screenshot(theme + "-keys-host"));
        // A page's button takes Space; Return is the dialogs' (and the classic tile's).
        QVERIFY(key(modern ? "space" : "Return"));
        QVERIFY(focusOn("pairUserField"));
        QVERIFY(key("Tab"));
        QVERIFY(key("Tab"));
        QVERIFY(screenshot(theme + "-keys-pairing-pin"));
        QVERIFY(key("Escape"));

        QVERIFY(key("Escape"));
        QVERIFY(focusOn("messageLabel"));
        QVERIFY(key("Tab"));
        QVERIFY(screenshot(theme + "-keys-quit-no"));
        QVERIFY(key("Tab"));
        QVERIFY(screenshot(theme + "-keys-quit-yes"));
        QVERIFY(m_Program.state() == QProcess::Running);
        QVERIFY(key("Return"));
        int code = -1;
        QVERIFY(waitForExit(&code));
        QCOMPARE(code, 0);
        // Return pressed OK, not Help.
        QCOMPARE(openedPages(), QStringList());
    }

    // Tab to the warning's Help, drawn first, and Return: the help page opens in the browser.
    void warningHelpByKeys()
    {
        QVERIFY(startProgramAtWarning(QByteArray()));
        QVERIFY(key("Tab"));
        QVERIFY(key("Return"));
        QVERIFY2(QTest::qWaitFor([&]() { return !openedPages().isEmpty(); }, TestDeadline::ms()), "Help opens a page");
        QCOMPARE(openedPages().size(), 1);
        QVERIFY2(openedPages().first().startsWith("http"), qPrintable(openedPages().first()));
    }

    // The transfers panel opened with a click ("⇅" in the classic tool bar, the sidebar's
    // Transfers in the modern theme), closed with Escape and at once a click on "+" / "Add PC":
    // that click opens the add dialog, whose "Use Host IP instead" then adds the test host. The
    // points are the buttons' in a window of the size given.
    void clickRightAfterClosingPanel_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("opener");
        QTest::addColumn<QPoint>("addPc");
        QTest::newRow("classic") << QByteArray() << QSize(1280, 600) << QPoint(1032, 30) << QPoint(978, 30);
        QTest::newRow("modern") << QByteArray("[General]\ninterfacetheme=1\n") << QSize(1440, 900)
                                << QPoint(122, 243) << QPoint(1274, 72);
    }

    void clickRightAfterClosingPanel()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QSize, size);
        QFETCH(QPoint, opener);
        QFETCH(QPoint, addPc);
        const QString theme = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(m_Host.clearRequests());
        QVERIFY(startProgramAtWarning(ini));
        QVERIFY(key("Return"));
        QVERIFY(xdotool({ "windowsize", "--sync", m_Window, QString::number(size.width()), QString::number(size.height()) }));
        // Both dialogs cover the window's middle (which sits at the screen's corner: no window
        // manager), changing most of it; the page's text there may come back a shade apart. A
        // dialog that fades in or out is no answer yet.
        const QRect middle(size.width() / 2 - 100, size.height() / 2 - 50, 200, 100);
        const QImage page = settledScreen().copy(middle);
        const auto dialogShown = [&] {
            const QImage now = settledScreen().copy(middle);
            int changed = 0;
            for (int y = 0; y < now.height(); y++) {
                for (int x = 0; x < now.width(); x++) {
                    changed += now.pixel(x, y) != page.pixel(x, y);
                }
            }
            return changed > now.width() * now.height() / 2;
        };

        QVERIFY(click(opener));
        QVERIFY2(QTest::qWaitFor(dialogShown, TestDeadline::ms()), "the transfers panel opens");
        QVERIFY(screenshot(theme + "-transfers-panel"));
        // One run of xdotool: the click lands while the panel closes, as a quick hand's does.
        QVERIFY(xdotool({ "key", "Escape", "mousemove", "--window", m_Window, "--sync", QString::number(addPc.x()),
                          QString::number(addPc.y()), "click", "1" }));
        QVERIFY2(QTest::qWaitFor(dialogShown, TestDeadline::ms()), "the first click opens the add dialog");
        QVERIFY(focusOn("addPcNameField"));
        QVERIFY(screenshot(theme + "-add-after-panel"));

        for (int i = 0; i < 6; i++) {
            QVERIFY(key("Tab"));
        }
        QVERIFY(key("Return"));
        QVERIFY(xdotool({ "type", "--delay", "50", "127.0.0.1" }));
        QVERIFY(key("Return"));
        QVERIFY2(QTest::qWaitFor([&]() { return storedText().contains("127.0.0.1") && storedText().contains("TESTHOST"); }, TestDeadline::ms()),
                 qPrintable(storedText()));
    }

    // The host page and the settings screen in three scripts, one of them written right to
    // left, each chosen automatically from the system's locale. The shots are looked at for
    // texts left in English or cut off.
    void languages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("de") << "de_DE.UTF-8";
        QTest::newRow("ja") << "ja_JP.UTF-8";
        QTest::newRow("he") << "he_IL.UTF-8";
    }

    void languages()
    {
        QFETCH(QString, locale);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(startProgramAtWarning("[General]\ninterfacetheme=1\n", locale));
        QVERIFY(screenshot(name + "-start-warning"));
        QVERIFY(key("Return"));
        QVERIFY(screenshot(name + "-pc-page"));
        QVERIFY(key("Left"));
        QVERIFY(key("Down"));
        QVERIFY(key("Down"));
        QVERIFY(key("Down"));
        QVERIFY(keyChangingScreen("Return"));
        QVERIFY(screenshot(name + "-settings"));
    }

    // A host that names itself in markup, as a user meets it: the pairing screen of `corvantis
    // pair`, the host page with the rename dialog open and the pairing dialog its tile opens,
    // each read off the screen. Nothing fetches the image it names.
    void markupNamesStayPlain()
    {
        // The program's window: its default size at the corner of the screen.
        const QRectF windowPart(0, 0, 0.8, 0.6);
        // The name the host was met with; the test's namespace has the address to itself.
        RecordingWebServer probe;
        QVERIFY(probe.start(QHostAddress(QStringLiteral("127.0.0.9")), 8099));
        const QString name = QStringLiteral("<img src=\"http://127.0.0.9:8099/host.png\">Evil <b>Host</b>");
        QVERIFY(m_Host.configure(QJsonObject { { "hostname", name } }));

        // Software decoding chosen: no decoder warning over the screens.
        QVERIFY(startProgram("[General]\nvideodec=2\n", QString(), { "pair", "127.0.0.1" }));
        QVERIFY(QTest::qWaitFor([&]() { return !m_Host.requestsFor("pair").isEmpty(); }, TestDeadline::ms()));
        QVERIFY(screenshot("markup-pair"));
        QVERIFY(key("Escape"));
        int code = -1;
        QVERIFY(waitForExit(&code));
        QCOMPARE(code, 1);

        QVERIFY(runProgram({}));
        QVERIFY(screenshot("markup-pc-page"));
        // The host's tile is where its status dot (online, pairing required) shows; its menu
        // opens on a right click on the tile's disc, beside the dot.
        const QPoint dot = findColour(qRgb(0xf9, 0xa8, 0x25));
        QVERIFY(dot.x() >= 0);
        QVERIFY(xdotool({ "mousemove", "--sync", QString::number(dot.x() - 60), QString::number(dot.y() - 60) }));
        const QImage hovered = settledScreen();
        QVERIFY(xdotool({ "click", "3" }));
        QVERIFY(QTest::qWaitFor([&]() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage() != hovered; }, TestDeadline::ms()));
        // The menu opens on its first available entry; past it and the network test to Rename.
        QVERIFY(focusOn("menuHardShutdown"));
        QVERIFY(key("Down"));
        QVERIFY(key("Down"));
        QVERIFY(focusOn("menuRename"));
        QVERIFY(key("Return"));
        // The rename dialog shows (the placeholder, the name as it came, is too faint to read:
        // the screen tests walk it).
        QString shown;
        QVERIFY2(QTest::qWaitFor([&] {
            shown = ProgramScreen::screenText(m_Artifacts + "/markup-rename", windowPart).simplified();
            return ProgramScreen::readsInOrder(shown, "Enter the new name for this PC:");
        }, TestDeadline::ms()), qPrintable(shown));
        QVERIFY2(ProgramScreen::readsInOrder(shown, "Enter the new name for this PC: Cancel"), qPrintable(shown));
        QVERIFY(screenshot("markup-rename"));
        QVERIFY(focusOn("renameField"));
        QVERIFY(key("Escape"));

        // A click on the tile of the unpaired host opens its pairing dialog, the first one a
        // hostile host meets the user with: its title names the host as it came.
        QVERIFY(xdotool({ "mousemove", "--sync", QString::number(dot.x() - 60), QString::number(dot.y() - 60), "click", "1" }));
        QVERIFY2(QTest::qWaitFor([&] {
            shown = ProgramScreen::screenText(m_Artifacts + "/markup-pairing-options", windowPart).simplified();
            return ProgramScreen::readsInOrder(shown, "Start Pairing with PIN");
        }, TestDeadline::ms()), qPrintable(shown));
        QVERIFY2(ProgramScreen::readsInOrder(shown, "Pair with <img src= Pair using PIN"), qPrintable(shown));
        QVERIFY(screenshot("markup-pairing-options"));
        QVERIFY(key("Escape"));
        // The listener is up: it hears a request of the test's own, and had nothing else.
        QTcpSocket reach;
        reach.connectToHost(QHostAddress(QStringLiteral("127.0.0.9")), 8099);
        QVERIFY(reach.waitForConnected(TestDeadline::ms()));
        reach.write("GET /reach HTTP/1.1\r\nHost: probe\r\n\r\n");
        QVERIFY(QTest::qWaitFor([&]() { return !probe.paths().isEmpty(); }, TestDeadline::ms()));
        QCOMPARE(probe.paths(), QStringList { "/reach" });
        QVERIFY(key("Escape"));
        QVERIFY(focusOn("messageLabel"));
        QVERIFY(key("Return"));
        QVERIFY(waitForExit(&code));
        QCOMPARE(code, 0);
    }
};

int main(int argc, char** argv)
{
    return execOnOwnXvfb<TestMainWindowProgram>(argc, argv, QSize(1600, 1000));
}

#include "tst_mainwindow_program.moc"
