// SystemProperties on a real Xvfb whose screen size the test run names (CORVANTIS_XVFB_SCREEN,
// "WxHxD"): the first modern window size, the display queries, the facts fixed at construction,
// the URL launchers (recording fake programs on a private PATH) and the game-support installer
// (a fake pkexec).
#include "backend/systemproperties.h"
#include "deadline.h"
#include "displayservers.h"
#include "portablesettingsfixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <SDL.h>

#include <mutex>

namespace {

// A program that records how it was run: its arguments, environment, working directory and
// where its output goes, each run in files of its own (name.pid.*), the ".done" file last.
const char k_RecordingScript[] = "#!/bin/sh\n"
                                 "out=\"$RECORD_DIR/${0##*/}.$$\"\n"
                                 "printf '%s\\n' \"$@\" > \"$out.args\"\n"
                                 "/usr/bin/env > \"$out.env\"\n"
                                 "pwd > \"$out.cwd\"\n"
                                 "fds=$(/usr/bin/readlink /proc/$$/fd/1 /proc/$$/fd/2)\n"
                                 "printf '%s\\n' \"$fds\" > \"$out.output\"\n"
                                 ": > \"$out.done\"\n"
                                 "exit \"${FAKE_EXIT:-0}\"\n";

// Reads the width and height from a value such as "1920x1080x24" and ignores the depth. With the
// variable unset, the default gives 1280 by 720. A part that is missing or not a number becomes 0.
// main() starts the server with this same size, so the expectations below follow whatever screen
// the run asked for.
QSize screenSize()
{
    const QStringList parts = qEnvironmentVariable("CORVANTIS_XVFB_SCREEN", QStringLiteral("1280x720x24")).split('x');
    return QSize(parts.value(0).toInt(), parts.value(1).toInt());
}

// Sets an environment variable for the life of the object.
class ScopedEnv
{
public:
    // The old state is read in the initialiser list, so it is saved before the body overwrites the
    // variable. m_Had is kept apart from m_Old because an unset variable and one set to an empty
    // text both read back as an empty byte array.
    ScopedEnv(const char* name, const QByteArray& value) : m_Name(name), m_Had(qEnvironmentVariableIsSet(name)), m_Old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // A variable that did not exist before is removed again, not left behind empty; a program
        // may treat the two cases differently.
        if (m_Had) {
            qputenv(m_Name, m_Old);
        } else {
            qunsetenv(m_Name);
        }
    }

private:
    const char* m_Name;
    bool m_Had;
    QByteArray m_Old;
};

// Every SDL log line, from any thread, while it exists.
class SdlLines
{
public:
    // The previous output function and its data are fetched before being replaced, since the
    // destructor has to put both back. Two of these objects alive at once must therefore end in
    // the reverse order of their creation.
    SdlLines()
    {
        SDL_LogGetOutputFunction(&m_Previous, &m_PreviousData);
        SDL_LogSetOutputFunction(&SdlLines::output, this);
    }
    ~SdlLines() { SDL_LogSetOutputFunction(m_Previous, m_PreviousData); }

    QStringList lines() const
    {
        // Returns a copy made under the lock, so the caller can go through it while other threads
        // keep logging.
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Lines;
    }

private:
    // SDL takes a plain function pointer, so this is static and receives the object through the
    // data argument. Category and priority are dropped; only the message text is kept.
    static void output(void* data, int, SDL_LogPriority, const char* message)
    {
        auto* self = static_cast<SdlLines*>(data);
        std::lock_guard<std::mutex> guard(self->m_Lock);
        self->m_Lines.append(QString::fromUtf8(message));
    }

    // Mutable so that the const lines() can lock it. It guards m_Lines, which the output function
    // may append to from another thread.
    mutable std::mutex m_Lock;
    QStringList m_Lines;
    SDL_LogOutputFunction m_Previous = nullptr;
    void* m_PreviousData = nullptr;
};

} // namespace

// One SystemProperties, built in initTestCase(), serves nearly all tests. The launcher and
// installer tests write fake programs into m_Bin, point PATH there, call the object and then read
// what the programs left in m_Records. Both folders are emptied after each test and each data row,
// so run counts start at zero.
class TestSystemProperties : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    // Declared after m_Store, so it is destroyed before the settings fixture it was built on.
    std::unique_ptr<SystemProperties> m_Props;
    QTemporaryDir m_Bin;
    QTemporaryDir m_Records;
    // What the construction of m_Props logged.
    QStringList m_ProbeLog;

    // Writes an executable script into the private PATH folder, replacing one of the same name. A
    // failed QVERIFY in here leaves only this helper: the test is marked as failed but its next
    // line still runs.
    void addProgram(const QString& name, const QByteArray& script = k_RecordingScript)
    {
        QFile f(m_Bin.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(script);
        // Closing writes out the buffered script and gives up the write handle. Linux refuses to
        // execute a file that is still open for writing.
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    // Removes the programs and the records together. A leftover program could be picked by the
    // next row's launcher search, and a leftover ".done" file would count as a run and satisfy
    // waitForRun(0) at once.
    void clearPrograms()
    {
        for (const QString& name : QDir(m_Bin.path()).entryList(QDir::Files)) {
            QFile::remove(m_Bin.filePath(name));
        }
        for (const QString& name : QDir(m_Records.path()).entryList(QDir::Files)) {
            QFile::remove(m_Records.filePath(name));
        }
    }

    // The runs recorded so far, as "name.pid" stems.
    QStringList runs() const
    {
        // Only ".done" files are counted, and the script creates that file last, so the other
        // files of a listed run are complete. Cutting the five characters of ".done" turns
        // "gio.1234.done" into the stem "gio.1234".
        QStringList stems;
        for (const QString& done : QDir(m_Records.path()).entryList({ QStringLiteral("*.done") }, QDir::Files)) {
            stems << done.chopped(5);
        }
        return stems;
    }

    // Reads one file of a run, for example "args" or "env". A file that cannot be opened gives an
    // empty string, the same as an empty file.
    QString record(const QString& stem, const char* kind) const
    {
        QFile f(m_Records.filePath(stem + '.' + kind));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Waits for exactly one more run and returns it.
    QString waitForRun(int before)
    {
        // qWaitFor keeps the event loop running between checks. On a timeout the caller gets an
        // empty string, which no real stem equals, so callers test for it or for the expected
        // prefix.
        if (!QTest::qWaitFor([&] { return runs().size() > before; }, TestDeadline::ms())) {
            return QString();
        }
        // The folder listing is sorted by name and not by time, so the last entry is certain to be
        // the new run only when there were none before. The callers pass 0 for that reason.
        return runs().constLast();
    }

private slots:
    void initTestCase()
    {
        // The settings fixture has to be in place before SystemProperties is constructed further
        // down.
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        m_Store->keepDownloadsOnLoopback();
        QVERIFY(m_Bin.isValid());
        QVERIFY(m_Records.isValid());
        // Set for the whole process because the fake programs inherit it; the recording script
        // builds its file names from it.
        qputenv("RECORD_DIR", m_Records.path().toLocal8Bit());
        // Installed just before the construction, so that the decoder probe's messages are caught.
        // They are copied into m_ProbeLog before this object goes out of scope and restores the
        // old output.
        SdlLines log;
        m_Props = std::make_unique<SystemProperties>();
        m_ProbeLog = log.lines();
    }

    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // an early return from a check still leaves clean folders.
    void cleanup() { clearPrograms(); }

    void factsFixedAtConstruction()
    {
        QCOMPARE(m_Props->property("versionString").toString(), QStringLiteral("1.0.280"));
        QCOMPARE(m_Props->property("isWow64").toBool(), false);
        QCOMPARE(m_Props->property("hasDiscordIntegration").toBool(), false);
        // The expectation is taken from the Qt library loaded at run time, so the test holds on
        // both sides of 6.5.
        QCOMPARE(m_Props->property("usesMaterial3Theme").toBool(), QLibraryInfo::version() >= QVersionNumber(6, 5));
        QCOMPARE(m_Props->property("shutdownSupported").toBool(), true);
        // Whether there is a desktop environment depends on the machine, so the two properties are
        // compared with each other and not with a fixed value.
        QCOMPARE(m_Props->property("hasBrowser").toBool(), m_Props->property("hasDesktopEnvironment").toBool());
        QCOMPARE(m_Props->property("isRunningXWayland").toBool(), false);
        // The decoder query finds only software decoding here, which knows no size limit.
        QCOMPARE(m_Props->property("maximumResolution").toSize(), QSize(0, 0));
        QCOMPARE(m_Props->property("hasHardwareAcceleration").toBool(), false);
        QCOMPARE(m_Props->property("rendererAlwaysFullScreen").toBool(), false);
        QCOMPARE(m_Props->isGameSupportBuiltIn(), true);
        QCOMPARE(m_Props->downloadGameSupport(),
                 QStringLiteral("Automatic download is not available. Use 'Install via Package Manager' instead."));
        const QString arch = QSysInfo::currentCpuArchitecture();
        // Two names are translated and the rest are only upper-cased: "x86_64" becomes "x64",
        // "i386" becomes "x86" and "arm64" becomes "ARM64".
        const QString expected = arch == QLatin1String("x86_64") ? QStringLiteral("x64")
                                 : arch == QLatin1String("i386") ? QStringLiteral("x86")
                                                                 : arch.toUpper();
        QCOMPARE(m_Props->property("friendlyNativeArchName").toString(), expected);
    }

    // The decoder probe asks for six formats; a device that cannot be made (Xvfb has no VA-API,
    // VDPAU or CUDA, and only a software Vulkan device) is tried and reported once for all.
    void probeReportsEachDeviceFailureOnce_data()
    {
        QTest::addColumn<QString>("line");
        // Each row holds a fragment of a log line, not the whole line, because device names and
        // error details around it vary.
        QTest::newRow("vulkan software device") << QStringLiteral("is a (probably slow) software renderer");
        QTest::newRow("vulkan hdr") << QStringLiteral("does not support HDR10");
        QTest::newRow("vaapi") << QStringLiteral("'VAAPI' failed to initialize");
        QTest::newRow("vdpau") << QStringLiteral("'VDPAU' failed to initialize");
        QTest::newRow("cuda") << QStringLiteral("'CUDA' failed to initialize");
        QTest::newRow("cuda device") << QStringLiteral("av_hwdevice_ctx_create(CUDA) failed");
        QTest::newRow("hevc cuvid") << QStringLiteral("Skipping hevc_cuvid due to missing libnvcuvid.so.1");
        QTest::newRow("av1 cuvid") << QStringLiteral("Skipping av1_cuvid due to missing libnvcuvid.so.1");
    }

    // Checks the log saved in initTestCase() and does not probe again. The limit is "at most one":
    // a message that never appeared also passes, since which failures occur depends on the
    // machine's libraries. The check for the chosen decoder keeps an empty log from passing.
    void probeReportsEachDeviceFailureOnce()
    {
        QFETCH(QString, line);
        // The probe itself ran: it chose a decoder in the end.
        QVERIFY(m_ProbeLog.contains(QStringLiteral("FFmpeg-based video decoder chosen")));
        const QStringList matching = m_ProbeLog.filter(line);
        QVERIFY2(matching.size() <= 1, qPrintable(matching.join('\n')));
    }

    // Writes the current value, then a new one, then the new one again, and expects the signal
    // count to go 0, 1, 1. setProperty() returns false for a property that is missing or cannot be
    // written, hence the QVERIFY around each call.
    void unmappedGamepadsChangesOnlyWhenDifferent()
    {
        QSignalSpy changed(m_Props.get(), &SystemProperties::unmappedGamepadsChanged);
        const QString before = m_Props->property("unmappedGamepads").toString();
        QVERIFY(m_Props->setProperty("unmappedGamepads", before));
        QCOMPARE(changed.count(), 0);
        QVERIFY(m_Props->setProperty("unmappedGamepads", QStringLiteral("Pad A, Pad B")));
        QCOMPARE(changed.count(), 1);
        QVERIFY(m_Props->setProperty("unmappedGamepads", QStringLiteral("Pad A, Pad B")));
        QCOMPARE(changed.count(), 1);
    }

    // A joystick that looks like a gamepad but has no mapping is named at construction.
    void unmappedGamepadFoundAtConstruction()
    {
        // SDL counts the starts of a subsystem, so this one keeps the virtual device attached
        // until the matching quit below, whatever the constructor does with the subsystem in
        // between.
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0, SDL_GetError());
        SDL_VirtualJoystickDesc desc {};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // The type says nothing about the device, so only the numbers of axes, buttons and hats
        // make it resemble a gamepad.
        desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = 6;
        desc.nbuttons = 14;
        desc.nhats = 1;
        desc.name = "Corvantis unmapped pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        QVERIFY2(index >= 0, SDL_GetError());
        // A separate object is needed: m_Props was constructed before this joystick existed.
        SystemProperties props;
        // The device is removed before the check, because a failing QVERIFY2 returns at once and
        // would leave the joystick attached for later tests. The text being checked was gathered
        // during construction.
        SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        QVERIFY2(props.property("unmappedGamepads").toString().contains(QStringLiteral("Corvantis unmapped pad")),
                 qPrintable(props.property("unmappedGamepads").toString()));
    }

    void initialModernWindowSize()
    {
        const QSize screen = screenSize();
        // Makes sure that no panel or window manager takes part of the screen; the expectation
        // below is computed from the full size.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), screen);
        // The margins are 32 in width and 64 in height, the upper limits 1600 and 960, and the
        // lower limit 1. A screen of 1920 by 1080 leaves 1888 by 1016, which is cut to 1600 by
        // 960; one of 800 by 600 gives 768 by 536.
        const QSize expected(qMax(1, qMin(screen.width() - 32, 1600)), qMax(1, qMin(screen.height() - 64, 960)));
        // Written-out results for two common screens guard the formula above against a mistake of
        // its own. Other sizes rely on the formula alone.
        if (screen == QSize(1280, 720)) {
            QCOMPARE(expected, QSize(1248, 656));
        } else if (screen == QSize(1920, 1080)) {
            QCOMPARE(expected, QSize(1600, 960));
        }

        QWindow window;
        // Much smaller than the expected result, which shows that the answer comes from the
        // window's screen and not from the window's own size.
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestDeadline::ms()));
        QCOMPARE(m_Props->getInitialModernWindowSize(&window), expected);
        // Not a window, or nothing at all: the primary screen.
        QObject notAWindow;
        QCOMPARE(m_Props->getInitialModernWindowSize(&notAWindow), expected);
        QCOMPARE(m_Props->getInitialModernWindowSize(nullptr), expected);
    }

    // Xvfb has one screen of the size it was given, whose modes all report 0 Hz.
    void displaysOnXvfb()
    {
        m_Props->refreshDisplays();
        QCOMPARE(m_Props->getDisplayCount(), 1);
        const QRect whole(QPoint(0, 0), screenSize());
        QCOMPARE(m_Props->getNativeResolution(0), whole);
        QCOMPARE(m_Props->getSafeAreaResolution(0), whole);
        QCOMPARE(m_Props->getRefreshRate(0), 0);
        // The text of the name is up to the display system, so it is only required to exist and is
        // logged for the reader.
        QVERIFY(!m_Props->getDisplayName(0).isEmpty());
        qInfo("display 0: %s", qPrintable(m_Props->getDisplayName(0)));
    }

    void displayQueriesOutOfRange()
    {
        m_Props->refreshDisplays();
        const int count = m_Props->getDisplayCount();
        QCOMPARE(count, 1);
        // With one display these are -1, 1, 6 and 1073741824: just below the range, the first
        // index past its end, a little further and very far out. Each must give an empty answer
        // rather than an access outside the list.
        for (int index : { -1, count, count + 5, 1 << 30 }) {
            QVERIFY(m_Props->getNativeResolution(index).isNull());
            QVERIFY(m_Props->getSafeAreaResolution(index).isNull());
            QCOMPARE(m_Props->getRefreshRate(index), 0);
            QCOMPARE(m_Props->getDisplayName(index), QString());
        }
    }

    // The first four columns are the arguments of describeDisplay(), the last four the entry
    // expected from it. Most rows use the size of the running screen, so the table fits any size
    // the test run names.
    void describeDisplay_data()
    {
        const QSize screen = screenSize();
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSize>("safeArea");
        QTest::addColumn<int>("refresh");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("native");
        QTest::addColumn<QRect>("safe");
        QTest::addColumn<int>("listedRefresh");
        QTest::addColumn<QString>("listedName");

        const QRect whole(QPoint(0, 0), screen);
        // Xvfb's modes all report 0 Hz, so nothing raises the output's own rate.
        QTest::newRow("0 Hz screen, no name") << screen << screen << 0 << QString() << whole << whole << 0 << "Display 1";
        // Rates of 59 and 29 are listed one higher, as 60 and 30, while the next rows show that
        // 144 and 60 pass through unchanged.
        QTest::newRow("59 Hz listed as 60") << screen << screen << 59 << "Xvfb" << whole << whole << 60 << "Xvfb";
        QTest::newRow("29 Hz listed as 30") << screen << screen << 29 << "Xvfb" << whole << whole << 30 << "Xvfb";
        QTest::newRow("144 Hz stays") << screen << screen << 144 << "Xvfb" << whole << whole << 144 << "Xvfb";
        QTest::newRow("safe area smaller") << screen << QSize(screen.width(), screen.height() - 40) << 60 << "Xvfb"
                                           << whole << QRect(0, 0, screen.width(), screen.height() - 40) << 60 << "Xvfb";
        // This row and the next mark the limit from both sides: a width of 8193 drops both
        // rectangles, 8192 keeps them. The refresh rate and the name survive either way.
        QTest::newRow("wider than 8192: null rectangles") << QSize(8193, 1080) << QSize(8193, 1080) << 60 << "Wall"
                                                         << QRect() << QRect() << 60 << "Wall";
        QTest::newRow("8192 wide is believed") << QSize(8192, 1080) << QSize(8192, 1080) << 30 << "Wall"
                                               << QRect(0, 0, 8192, 1080) << QRect(0, 0, 8192, 1080) << 30 << "Wall";
        // A size of zero also ends in null rectangles, yet the rate of 75 and the substitute name
        // are still filled in.
        QTest::newRow("no size") << QSize(0, 0) << QSize(0, 0) << 75 << QString() << QRect() << QRect() << 75 << "Display 1";
    }

    void describeDisplay()
    {
        QFETCH(QSize, pixels);
        QFETCH(QSize, safeArea);
        QFETCH(int, refresh);
        QFETCH(QString, name);
        // The video subsystem is up during the call because the modes of the real display can
        // raise the listed rate. It is shut down before the comparisons, since a failing QTEST
        // would return and skip the quit.
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, SDL_GetError());
        const SystemProperties::DisplayEntry entry = SystemProperties::describeDisplay(0, pixels, safeArea, refresh, name);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        QTEST(entry.nativeResolution, "native");
        QTEST(entry.safeAreaResolution, "safe");
        QTEST(entry.refreshRate, "listedRefresh");
        QTEST(entry.name, "listedName");
    }

    // The substitute name counts from one, so index 2 gives "Display 3". The index need not belong
    // to a real display; this server has just one.
    void describeDisplayNamesByIndex()
    {
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, SDL_GetError());
        const auto entry = SystemProperties::describeDisplay(2, QSize(800, 600), QSize(800, 600), 60, QString());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        QCOMPARE(entry.name, QStringLiteral("Display 3"));
    }

    void openUrl_data()
    {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("usedProgram"); // empty: nothing runs
        QTest::addColumn<QStringList>("arguments");

        // The names stand in the order in which launchers are preferred, with the program from
        // BROWSER at the end. The refused rows install all of them, so a refusal cannot come from
        // a missing launcher.
        const QStringList all = { "xdg-open", "gio", "kde-open5", "kde-open", "gnome-open", "sensible-browser", "fakebrowser" };
        const QString url = QStringLiteral("https://corvantis-client.org/docs?q=1");
        QTest::newRow("xdg-open first") << all << "fakebrowser" << url << true << "xdg-open" << QStringList { url };
        // gio is the one launcher here that needs a subcommand, so its argument list is "open"
        // followed by the URL.
        QTest::newRow("gio with open") << QStringList { "gio", "kde-open" } << QString() << url << true << "gio"
                                       << QStringList { "open", url };
        QTest::newRow("kde-open5 before kde-open")
            << QStringList { "kde-open", "kde-open5" } << QString() << url << true << "kde-open5" << QStringList { url };
        QTest::newRow("sensible-browser last of the fixed ones")
            << QStringList { "sensible-browser", "fakebrowser" } << "fakebrowser" << url << true << "sensible-browser"
            << QStringList { url };
        QTest::newRow("only BROWSER") << QStringList { "fakebrowser" } << "fakebrowser" << url << true << "fakebrowser"
                                      << QStringList { url };
        QTest::newRow("http typed without a scheme")
            << QStringList { "xdg-open" } << QString() << "corvantis-client.org/help" << true << "xdg-open"
            << QStringList { "http://corvantis-client.org/help" };
        // From here on the rows cover text that must not reach a launcher at all: the call returns
        // false and no program may run.
        QTest::newRow("file: URL refused") << all << "fakebrowser" << "file:///etc/passwd" << false << QString() << QStringList();
        QTest::newRow("local path refused") << all << "fakebrowser" << "/etc/passwd" << false << QString() << QStringList();
        QTest::newRow("other scheme refused") << all << "fakebrowser" << "ftp://corvantis-client.org/x" << false << QString()
                                              << QStringList();
        QTest::newRow("script scheme refused") << all << "fakebrowser" << "javascript:alert(1)" << false << QString()
                                               << QStringList();
        QTest::newRow("empty text refused") << all << "fakebrowser" << QString() << false << QString() << QStringList();
    }

    void openUrl()
    {
        QFETCH(QStringList, programs);
        QFETCH(QString, browser);
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QFETCH(QString, usedProgram);
        QFETCH(QStringList, arguments);

        for (const QString& name : programs) {
            addProgram(name);
        }
        // PATH holds nothing but the fake programs, so a real browser on the machine cannot be
        // started. That is why the recording script uses shell builtins and full paths such as
        // /usr/bin/env. Both variables are restored on any return, including that of a failed
        // check.
        ScopedEnv path("PATH", m_Bin.path().toLocal8Bit());
        ScopedEnv browserVar("BROWSER", browser.toLocal8Bit());

        QCOMPARE(m_Props->openUrlExternally(url), opened);
        if (!opened) {
            // A run would have been started by now; nothing was.
            QTest::qWait(200);
            QCOMPARE(runs(), QStringList());
            return;
        }
        // A true result does not say that the program has finished, so the test waits for its
        // ".done" file before reading the records.
        const QString run = waitForRun(0);
        QVERIFY(!run.isEmpty());
        // The dot belongs to the comparison: a run of kde-open5 also starts with "kde-open", but
        // not with "kde-open.".
        QVERIFY2(run.startsWith(usedProgram + '.'), qPrintable(run));
        // The script writes one argument per line; skipping empty parts drops the piece after the
        // last newline.
        QCOMPARE(record(run, "args").split('\n', Qt::SkipEmptyParts), arguments);
        QCOMPARE(record(run, "cwd").trimmed(), QDir::homePath());
        // A launcher that waits on its browser would fill our memory with what the browser says.
        QCOMPARE(record(run, "output").split('\n', Qt::SkipEmptyParts), QStringList({ "/dev/null", "/dev/null" }));
        // One URL means one launcher: after the first that starts, the others must not be tried as
        // well.
        QCOMPARE(runs().size(), 1);
    }

    void launcherThatFailsToStartIsSkipped()
    {
        // The file exists and is executable, so the search finds it, but starting it fails because
        // its interpreter does not exist. This separates "found but cannot start" from "not
        // found".
        addProgram(QStringLiteral("xdg-open"), "#!/nonexistent/interpreter\n");
        addProgram(QStringLiteral("gio"));
        ScopedEnv path("PATH", m_Bin.path().toLocal8Bit());
        // Announced before the call, because an expected message that never arrives fails the
        // test. The warning is thus required, with the full path of the program.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Failed to start URL launcher: %1").arg(m_Bin.filePath("xdg-open"))));
        QVERIFY(m_Props->openUrlExternally(QStringLiteral("https://corvantis-client.org/")));
        const QString run = waitForRun(0);
        QVERIFY2(run.startsWith(QStringLiteral("gio.")), qPrintable(run));
    }

    void noLauncherLeavesItToQt()
    {
        // No program was added, so this PATH leads to an empty folder and each lookup fails.
        ScopedEnv path("PATH", m_Bin.path().toLocal8Bit());
        ScopedEnv browserVar("BROWSER", "");
        // Each fixed launcher must be reported as missing. An expected message that does not
        // appear is a failure, so this also proves that the search tries all six names.
        for (const char* name : { "xdg-open", "gio", "kde-open5", "kde-open", "gnome-open", "sensible-browser" }) {
            QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("URL launcher not found in PATH: %1").arg(name)));
        }
        // Qt's opener finds nothing on this PATH either.
        QTest::ignoreMessage(QtWarningMsg, "All URL launch attempts failed for: https://corvantis-client.org/");
        QCOMPARE(m_Props->openUrlExternally(QStringLiteral("https://corvantis-client.org/")), false);
    }

    // The stripped variables reach no launcher, and the process keeps them.
    void launcherEnvironmentIsStrippedForTheLauncherAlone()
    {
        addProgram(QStringLiteral("xdg-open"));
        ScopedEnv path("PATH", m_Bin.path().toLocal8Bit());
        std::vector<std::unique_ptr<ScopedEnv>> bundle;
        for (const QString& name : SystemProperties::strippedLauncherVariables()) {
            bundle.push_back(std::make_unique<ScopedEnv>(qPrintable(name), QByteArray("/opt/bundle/") + name.toLatin1()));
        }
        // A variable outside the stripped list, to show that the launcher's environment is
        // filtered and not simply emptied.
        ScopedEnv kept("CORVANTIS_KEPT", "kept");

        QVERIFY(m_Props->openUrlExternally(QStringLiteral("https://corvantis-client.org/")));
        const QString run = waitForRun(0);
        QVERIFY(!run.isEmpty());
        const QStringList env = record(run, "env").split('\n');
        QVERIFY(env.contains(QStringLiteral("CORVANTIS_KEPT=kept")));
        QVERIFY(env.contains(QStringLiteral("RECORD_DIR=") + m_Records.path()));
        for (const QString& name : SystemProperties::strippedLauncherVariables()) {
            // The equals sign limits the match to the exact name: "LD_LIBRARY_PATH=" does not
            // match a longer name that merely begins the same way.
            for (const QString& line : env) {
                QVERIFY2(!line.startsWith(name + '='), qPrintable(line));
            }
            QCOMPARE(qgetenv(qPrintable(name)), QByteArray("/opt/bundle/") + name.toLatin1());
        }
        // Names one variable that has to be in the list; with an empty list the loops above would
        // check nothing and pass.
        QVERIFY(SystemProperties::strippedLauncherVariables().contains(QStringLiteral("LD_LIBRARY_PATH")));
    }

    void installGameSupport_data()
    {
        QTest::addColumn<bool>("withPkexec");
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<QString>("result");
        QTest::newRow("installed") << true << QByteArray("0") << "Installed! Restart Corvantis Client to enable games.";
        // Code 3 stands for any failure here; the result text does not mention it.
        QTest::newRow("failed") << true << QByteArray("3")
                                << "Install failed. Try your distro's package manager manually.";
        // Shares its text with a real timeout, so only the elapsed time checked in the test tells
        // the two apart.
        QTest::newRow("no pkexec: at once") << false << QByteArray("0")
                                            << "Install timed out. Try your distro's package manager manually.";
    }

    void installGameSupport()
    {
        QFETCH(bool, withPkexec);
        QFETCH(QByteArray, exitCode);
        if (withPkexec) {
            addProgram(QStringLiteral("pkexec"));
        }
        ScopedEnv path("PATH", m_Bin.path().toLocal8Bit());
        // The recording script ends with this value as its exit code, which it inherits through
        // the environment.
        ScopedEnv exit("FAKE_EXIT", exitCode);
        QElapsedTimer timer;
        timer.start();
        QTEST(m_Props->installGameSupport(), "result");
        if (!withPkexec) {
            // Without pkexec there is nothing to wait for, so the answer must come well before the
            // default time limit.
            QVERIFY(timer.elapsed() < SystemProperties::kInstallTimeoutMs / 2);
            return;
        }
        // No waitForRun() is needed: the result depends on the exit code, so the program has ended
        // and its records are complete once the call returns.
        QCOMPARE(runs().size(), 1);
        QCOMPARE(record(runs().constFirst(), "args").split('\n', Qt::SkipEmptyParts),
                 QStringList({ "apt-get", "install", "-y", "qml6-module-qtwebengine" }));
    }

    void installerThatHangsTimesOut()
    {
        // exec lets the sleep take over the shell's process, so there is one process to deal with
        // and no child left behind a stopped shell. The full path is needed because PATH holds
        // only the fake programs.
        addProgram(QStringLiteral("pkexec"), "#!/bin/sh\nexec /bin/sleep 60\n");
        ScopedEnv path("PATH", m_Bin.path().toLocal8Bit());
        // A limit of 300 ms replaces the default one, so the timeout is reached quickly and long
        // before the 60 second sleep ends.
        QCOMPARE(m_Props->installGameSupport(300), QStringLiteral("Install timed out. Try your distro's package manager manually."));
    }
};

// The order matters: the X server must be up and chosen for this process before QGuiApplication is
// constructed, because that is when Qt connects to the display. The server object is declared
// first, so it is destroyed last, after the application has closed its connection. If the server
// cannot be started, the program ends with 1 and runs no test.
int main(int argc, char** argv)
{
    XvfbServer xvfb;
    QString error;
    const QSize screen = screenSize();
    if (!useXvfbForThisProcess(xvfb, screen, &error)) {
        qCritical("%s", qPrintable(error));
        return 1;
    }
    QGuiApplication app(argc, argv);
    TestSystemProperties test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemproperties.moc"
