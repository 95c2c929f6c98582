// The real program as a user meets it: started in a portable folder on the test's own Xvfb,
// typed at with xdotool (X input events), against the simulated host on the standard ports of
// the test's private network. What it shows is grabbed from the X screen into
// build/test-artifacts/mainwindow/.

#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "qmlwarnings.h"
#include "testhostprocess.h"
#include "xdotool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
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

    // The program in a fresh portable folder whose settings file starts as given.
    bool startProgram(const QByteArray& ini, const QString& locale = QString())
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        if (!m_Store->isValid() || !m_Store->writeIni(PortableSettingsFixture::loopbackDownloadsIni() + ini)) {
            return false;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HAS_DESKTOP_ENVIRONMENT", "1");
        env.insert("QT_QPA_PLATFORM", "xcb");
        if (!locale.isEmpty()) {
            env.insert("LANG", locale);
            env.insert("LC_ALL", locale);
        }
        m_Program.setProcessEnvironment(env);
        m_Program.setWorkingDirectory(m_Store->path());
        // Its log still shows in the test's, and is read for warnings from the QML.
        m_Program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        m_Err.clear();
        m_Program.start(QStringLiteral(CORVANTIS_PROGRAM_PATH), QStringList());
        if (!m_Program.waitForStarted(20000)) {
            return false;
        }
        // The main window, once mapped.
        const bool found = QTest::qWaitFor([&]() {
            m_Window = xdotoolOutput({ "search", "--onlyvisible", "--name", "^Corvantis Client" }).section('\n', 0, 0);
            return !m_Window.isEmpty() || m_Program.state() != QProcess::Running;
        }, 60000);
        // Without a window manager the keyboard goes where the pointer is.
        return found && !m_Window.isEmpty() && xdotool({ "mousemove", "--window", m_Window, "--sync", "5", "5" }) &&
               xdotool({ "windowfocus", "--sync", m_Window });
    }

    // The screen once the window has drawn and holds still: two grabs a moment apart agree
    // (dialogs fade, layouts settle) and something other than the bare root shows.
    QImage settledScreen()
    {
        QImage last;
        QImage now;
        // Still changing after the deadline (a spinner): the last grab is what it shows.
        (void)QTest::qWaitFor([&]() {
            QTest::qWait(250);
            now = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            const bool same = now == last && now.pixel(20, 20) != qRgb(0, 0, 0);
            last = now;
            return same;
        }, 30000);
        return now;
    }

    bool screenshot(const QString& name)
    {
        return settledScreen().save(m_Artifacts + "/" + name + ".png");
    }

    bool key(const QString& keys)
    {
        settledScreen();
        return xdotool({ "key", "--clearmodifiers", keys });
    }

    // A click at a point of the window.
    bool click(const QPoint& point)
    {
        return xdotool({ "mousemove", "--window", m_Window, "--sync", QString::number(point.x()),
                         QString::number(point.y()), "click", "1" });
    }

    // A key that changes the screen (a page that takes a while to build): waits for the change.
    bool keyChangingScreen(const QString& keys)
    {
        const QImage before = settledScreen();
        return xdotool({ "key", "--clearmodifiers", keys }) && QTest::qWaitFor([&]() {
            return QGuiApplication::primaryScreen()->grabWindow(0).toImage() != before;
        }, 30000);
    }

    bool waitForExit(int* code)
    {
        if (!m_Program.waitForFinished(30000)) {
            return false;
        }
        *code = m_Program.exitStatus() == QProcess::NormalExit ? m_Program.exitCode() : -1;
        return true;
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
            m_Program.waitForFinished(10000);
        }
        m_Err += m_Program.readAllStandardError();
        m_Store.reset();
        QVERIFY_NO_OWN_QML_WARNINGS(m_Err);
    }

    // The decoder warning, a host added by its address, and Escape, Yes to quit.
    void classicAddHostAndQuit()
    {
        QVERIFY(m_Host.clearRequests());
        QVERIFY(startProgram(QByteArray()));
        QVERIFY(screenshot("classic-start-warning"));
        QVERIFY(key("Return"));
        QVERIFY(screenshot("classic-pc-page"));

        QVERIFY(key("ctrl+n"));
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
        QVERIFY(QTest::qWaitFor([&]() { return !m_Host.requestsFor("serverinfo").isEmpty(); }, 30000));
        // The host manager keeps it: the settings file names it with its address.
        QVERIFY2(QTest::qWaitFor([&]() { return storedText().contains("127.0.0.1") && storedText().contains("TESTHOST"); }, 30000),
                 qPrintable(storedText()));

        QVERIFY(key("Escape"));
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
        QVERIFY(startProgram("[General]\ninterfacetheme=1\n"));
        QVERIFY(key("Return"));
        for (int width : { 1440, 1280, 900 }) {
            QVERIFY(xdotool({ "windowsize", "--sync", m_Window, QString::number(width), "900" }));
            QVERIFY(screenshot(QStringLiteral("modern-%1").arg(width)));
        }
        QVERIFY(xdotool({ "windowsize", "--sync", m_Window, "1440", "900" }));
        // Left from the page reaches the sidebar's first destination; Down past Web Games, Return
        // opens the transfers panel, Escape closes it; Down three times, Return opens the settings.
        QVERIFY(key("Left"));
        QVERIFY(screenshot("modern-sidebar-focus"));
        QVERIFY(key("Down"));
        QVERIFY(key("Down"));
        QVERIFY(key("Return"));
        QVERIFY(screenshot("modern-transfers"));
        QVERIFY(key("Escape"));
        QVERIFY(key("Left"));
        QVERIFY(key("Down"));
        QVERIFY(key("Down"));
        QVERIFY(key("Down"));
        QVERIFY(key("Return"));
        QVERIFY(screenshot("modern-settings"));
        QVERIFY(key("Escape"));
        QVERIFY(key("Escape"));
        QVERIFY(screenshot("modern-quit-confirmation"));
        QVERIFY(key("Return"));
        int code = -1;
        QVERIFY(waitForExit(&code));
        QCOMPARE(code, 0);
    }

    // The keyboard alone, in both themes: Tab to the warning's OK and Return; the add dialog's
    // "Use Host IP instead" by Tab and Return, the address and Return; the new host's pairing
    // dialog, Tab to "Start Pairing with PIN" (its focus shown) and Escape; Escape, Tab to Yes
    // and Return quit. The shots show each focus mark.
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
        QVERIFY(startProgram(ini));
        QVERIFY(key("Tab"));
        QVERIFY(screenshot(theme + "-keys-warning-ok"));
        QVERIFY(key("Return"));

        QVERIFY(key("ctrl+n"));
        // Name, the account site, both account fields and both boxes (Start and Pair is
        // disabled), then "Use Host IP instead".
        for (int i = 0; i < 6; i++) {
            QVERIFY(key("Tab"));
        }
        QVERIFY(screenshot(theme + "-keys-use-host-ip"));
        QVERIFY(key("Return"));
        QVERIFY(xdotool({ "type", "--delay", "50", "127.0.0.1" }));
        QVERIFY(key("Return"));
        QVERIFY2(QTest::qWaitFor([&]() { return storedText().contains("127.0.0.1") && storedText().contains("TESTHOST"); }, 30000),
                 qPrintable(storedText()));

        // Modern: through the sidebar (Left) back into the page (Right), whose first card's
        // "Pair PC" takes the focus. Classic: the grid starts at the Web Games cell.
        QVERIFY(key(modern ? "Left" : "Right"));
        QVERIFY(key("Right"));
        QVERIFY(screenshot(theme + "-keys-host"));
        // A page's button takes Space; Return is the dialogs' (and the classic tile's).
        QVERIFY(key(modern ? "space" : "Return"));
        QVERIFY(key("Tab"));
        QVERIFY(key("Tab"));
        QVERIFY(screenshot(theme + "-keys-pairing-pin"));
        QVERIFY(key("Escape"));

        QVERIFY(key("Escape"));
        QVERIFY(key("Tab"));
        QVERIFY(screenshot(theme + "-keys-quit-yes"));
        QVERIFY(m_Program.state() == QProcess::Running);
        QVERIFY(key("Return"));
        int code = -1;
        QVERIFY(waitForExit(&code));
        QCOMPARE(code, 0);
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
        QVERIFY(startProgram(ini));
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
        QVERIFY2(QTest::qWaitFor(dialogShown, 30000), "the transfers panel opens");
        QVERIFY(screenshot(theme + "-transfers-panel"));
        // One run of xdotool: the click lands while the panel closes, as a quick hand's does.
        QVERIFY(xdotool({ "key", "Escape", "mousemove", "--window", m_Window, "--sync", QString::number(addPc.x()),
                          QString::number(addPc.y()), "click", "1" }));
        QVERIFY2(QTest::qWaitFor(dialogShown, 30000), "the first click opens the add dialog");
        QVERIFY(screenshot(theme + "-add-after-panel"));

        for (int i = 0; i < 6; i++) {
            QVERIFY(key("Tab"));
        }
        QVERIFY(key("Return"));
        QVERIFY(xdotool({ "type", "--delay", "50", "127.0.0.1" }));
        QVERIFY(key("Return"));
        QVERIFY2(QTest::qWaitFor([&]() { return storedText().contains("127.0.0.1") && storedText().contains("TESTHOST"); }, 30000),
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
        QVERIFY(startProgram("[General]\ninterfacetheme=1\n", locale));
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
};

int main(int argc, char** argv)
{
    XvfbServer xvfb;
    QString error;
    if (!useXvfbForThisProcess(xvfb, QSize(1600, 1000), &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QGuiApplication app(argc, argv);
    TestMainWindowProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_program.moc"
