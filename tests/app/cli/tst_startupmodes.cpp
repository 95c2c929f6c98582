// Start-up under each window system: a child process runs the program's own start-up and
// reports the environment, hints, identity and paths it leaves; the real program shows its
// window, keeps its settings in a portable working folder, and ends with 255 when the main
// screen cannot be built.
#include "clitestsupport.h"

#include "../displayservers.h"
#include "deadline.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace CliTest;

namespace {

// Expected both as the desktop file name and as the window class SDL gets on Wayland and on X11,
// so the three are held to one id.
const QString k_Id = QStringLiteral("org.tessavane.Corvantis");

// The web engine's own library, which only a start that opens a window may map.
const QByteArray k_WebEngineLibrary = "libQt6WebEngineCore.so";

// Where the dynamic loader of a run writes which files it loaded (one file per process).
QProcessEnvironment loaderLog(const QString& prefix)
{
    QProcessEnvironment env;
    // With "files" glibc's loader writes a line for each library it loads, whether linked in or
    // opened later by dlopen().
    env.insert("LD_DEBUG", "files");
    // The loader adds a dot and the process id to this name: the prefix /x/loader gives
    // /x/loader.4711 for process 4711. Child processes that inherit the variables therefore write
    // files of their own.
    env.insert("LD_DEBUG_OUTPUT", prefix);
    return env;
}

// Every line of the loader's logs under the prefix.
QByteArray loaderLines(const QString& prefix)
{
    // The prefix is no file itself. It is split into its folder and base name, so /x/loader looks
    // in /x for loader.* and finds the log of each process of the run.
    const QFileInfo info(prefix);
    QByteArray lines;
    for (const QString& name : QDir(info.absolutePath()).entryList({ info.fileName() + ".*" }, QDir::Files)) {
        QFile file(info.absolutePath() + '/' + name);
        // A log that cannot be opened is passed over without a word, so a caller has to check for
        // a library that must be there before it trusts the absence of another.
        if (file.open(QIODevice::ReadOnly)) {
            lines += file.readAll();
        }
    }
    return lines;
}

// Runs the start-up child in the folder and returns the JSON object it prints on standard output.
// The result is empty when the child fails or prints no valid JSON object, so callers check for
// that or compare a value an empty object cannot give.
QJsonObject runChild(const ProgramFolder& folder, const QProcessEnvironment& env, QByteArray* err = nullptr)
{
    // The environment goes in whole; the empty braces mean the child gets no arguments.
    const ProgramRun run = runIn(folder, QStringLiteral(STARTUPCHILD_PATH), {}, env);
    // Handed over before the exit code is looked at, so the caller has the child's messages for a
    // failed run too.
    if (err) {
        *err = run.err;
    }
    if (run.exitCode != 0) {
        qWarning("child ended with %d: %s", run.exitCode, run.err.constData());
        return {};
    }
    return QJsonDocument::fromJson(run.out).object();
}

}

// The display servers are members, started once in initTestCase() and shared by the tests, since
// starting them is slow. Settings, identity and caches are not shared: each test function, and so
// each data row, makes its own ProgramFolder, and nothing one run stores can change what the next
// one finds.
class TestStartupModes : public QObject
{
    Q_OBJECT

    XvfbServer m_Xvfb;
    WestonServer m_WestonX;
    // Kept from initTestCase() so that the XWayland row can give the reason when it is skipped
    // much later.
    QString m_XWaylandError;

    QProcessEnvironment xvfbEnvironment(const ProgramFolder& folder) const
    {
        QProcessEnvironment env = folder.environment(QString());
        // The number is known only after m_Xvfb has started, because the server takes a free one
        // at each start. The environment is therefore built inside the tests and not in their
        // _data functions.
        env.insert("DISPLAY", m_Xvfb.display());
        return env;
    }

private slots:
    void initTestCase()
    {
        QString error;
        // Xvfb is required: a failure here makes Qt Test skip the test functions of this class.
        QVERIFY2(m_Xvfb.start(&error), qPrintable(error));
        // XWayland is optional. A failed start leaves the X display name empty, and only the row
        // that needs it is skipped.
        if (!m_WestonX.start(true, &m_XWaylandError)) {
            qWarning("no XWayland: %s", qPrintable(m_XWaylandError));
        }
    }

    void environmentPerWindowSystem_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("platform");
        // A JSON null stands for a variable or hint that start-up must leave unset; a string is
        // the exact value it must have.
        QTest::addColumn<QJsonValue>("videoDriver");
        QTest::addColumn<QJsonValue>("renderDriver");
        QTest::addColumn<QByteArray>("logLine");

        // Without a window system SDL is expected to draw with OpenGL ES 2, while the video driver
        // stays unset.
        QTest::newRow("offscreen on a console") << "console" << "offscreen" << QJsonValue() << QJsonValue("opengles2")
                                                << QByteArray();
        QTest::newRow("X11") << "x11" << "xcb" << QJsonValue() << QJsonValue() << QByteArray();
        // Qt runs on xcb here as in the X11 row, but with a Wayland session beside it. Start-up
        // must notice that, hold SDL to x11 and log the warning.
        QTest::newRow("XWayland") << "xwayland" << "xcb" << QJsonValue("x11") << QJsonValue()
                                  << QByteArray("SDL Warn (0): Detected XWayland. This will probably break hardware "
                                                "decoding! Try running with QT_QPA_PLATFORM=wayland or switch to X11.");
    }

    void environmentPerWindowSystem()
    {
        QFETCH(QString, system);
        QFETCH(QString, platform);
        QFETCH(QJsonValue, videoDriver);
        QFETCH(QJsonValue, renderDriver);
        QFETCH(QByteArray, logLine);

        ProgramFolder folder;
        QVERIFY(folder.isValid());
        QProcessEnvironment env = folder.environment(system == "console" ? "offscreen" : "");
        if (system == "x11") {
            env = xvfbEnvironment(folder);
        } else if (system == "xwayland") {
            // Must come before the environment is filled in: without an X display the child would
            // fail for a reason that has nothing to do with start-up.
            if (m_WestonX.xDisplay().isEmpty()) {
                QSKIP(qPrintable("weston's XWayland is not available: " + m_XWaylandError));
            }
            // The Wayland client library looks for the socket by its name inside this folder, so
            // the two variables have to come from the same weston.
            env.insert("XDG_RUNTIME_DIR", m_WestonX.runtimeDir());
            env.insert("WAYLAND_DISPLAY", m_WestonX.socketName());
            env.insert("DISPLAY", m_WestonX.xDisplay());
            // Both a Wayland socket and an X display are on offer, so Qt is told outright to take
            // the X one.
            env.insert("QT_QPA_PLATFORM", "xcb");
        }
        // The user's theme gives way to Dark; accent and variant are the user's.
        env.insert("QT_QUICK_CONTROLS_MATERIAL_THEME", "Light");
        env.insert("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "Teal");

        QByteArray err;
        const QJsonObject out = runChild(folder, env, &err);
        QVERIFY(!out.isEmpty());
        const QJsonObject e = out["env"].toObject();
        const QJsonObject h = out["hints"].toObject();

        QCOMPARE(out["platform"].toString(), platform);
        // Compared as JSON values and not as strings: toString() turns null and an empty string
        // into the same text. A key the child does not report at all is "undefined" in Qt, which
        // differs from null, so the child must list unset variables as null.
        QCOMPARE(e["SDL_VIDEODRIVER"], videoDriver);
        QCOMPARE(h["SDL_RENDER_DRIVER"], renderDriver);
        if (!logLine.isEmpty()) {
            QVERIFY2(err.contains(logLine), err.constData());
        }
        QCOMPARE(e["QSG_RENDER_LOOP"].toString(), QStringLiteral("basic"));
        QCOMPARE(e["QT_QUICK_CONTROLS_MATERIAL_THEME"].toString(), QStringLiteral("Dark"));
        QCOMPARE(e["QT_QUICK_CONTROLS_MATERIAL_ACCENT"].toString(), QStringLiteral("Teal"));
        QCOMPARE(e["QT_QUICK_CONTROLS_MATERIAL_VARIANT"].toString(), QStringLiteral("Dense"));
        QCOMPARE(e["SDL_VIDEO_WAYLAND_WMCLASS"].toString(), k_Id);
        QCOMPARE(e["SDL_VIDEO_X11_WMCLASS"].toString(), k_Id);
        // The two EGLFS variables have to be reported as null in each row, the console one
        // included.
        QCOMPARE(e["QT_QPA_EGLFS_ALWAYS_SET_MODE"], QJsonValue());
        QCOMPARE(e["QT_QPA_EGLFS_KMS_CONFIG"], QJsonValue());

        const QStringList hintValues { "SDL_VIDEO_X11_FORCE_EGL=1", "SDL_VIDEO_ALLOW_SCREENSAVER=1",
                                       "SDL_KMSDRM_REQUIRE_DRM_MASTER=0", "SDL_WINDOWS_USE_D3D9EX=1",
                                       "SDL_TIMER_RESOLUTION=0", "SDL_VIDEO_MINIMIZE_ON_FOCUS_LOSS=0",
                                       "SDL_GAMECONTROLLER_USE_BUTTON_LABELS=0", "SDL_MOUSE_RELATIVE_SCALING=0",
                                       "SDL_AUDIO_DEVICE_APP_NAME=Corvantis Client", "SDL_APP_NAME=Corvantis Client",
                                       "SDL_MOUSE_AUTO_CAPTURE=0", "SDL_VIDEO_WAYLAND_EMULATE_MOUSE_WARP=0" };
        for (const QString& hint : hintValues) {
            // Name and value are joined again before the comparison, so a failure shows which hint
            // is wrong. "SDL_TIMER_RESOLUTION=0" looks up SDL_TIMER_RESOLUTION and, if the child
            // reports 1, fails with "SDL_TIMER_RESOLUTION=1" against the expected text.
            QCOMPARE(hint.section('=', 0, 0) + '=' + h[hint.section('=', 0, 0)].toString(), hint);
        }

        QCOMPARE(out["desktopFileName"].toString(), k_Id);
        // JSON arrays compare element by element, so a missing size, an extra one or another order
        // fails.
        QCOMPARE(out["iconSizes"].toArray(), (QJsonArray { 16, 20, 24, 32, 40, 48, 64, 96, 128, 256 }));
        QCOMPARE(out["organization"].toString(), QStringLiteral("Tessavane Game Streaming Project"));
        QCOMPARE(out["application"].toString(), QStringLiteral("Corvantis"));
        // The version is written out here and again in the version row of
        // withoutAnyDisplay_data(); a new version has to change both.
        QCOMPARE(out["version"].toString(), QStringLiteral("1.0.280"));
        QVERIFY(out["noProxy"].toBool());
        QVERIFY(out["sdlTimer"].toBool());
        QVERIFY(out["sharedGlContexts"].toBool()); // the WebEngine came before the application

        // Portable: settings (with the identity made at start-up) and caches in the working folder.
        QCOMPARE(out["settingsFile"].toString(), folder.iniPath());
        // The child's word alone is not enough: the next line looks for the certificate in the
        // settings file itself.
        QVERIFY(out["identity"].toBool());
        QVERIFY(folder.settings().contains("certificate="));
        QCOMPARE(e["QML_DISK_CACHE_PATH"].toString(), folder.path() + "/qmlcache");
    }

    void settingsWithoutPortableMarker()
    {
        ProgramFolder folder;
        // The marker must have been there to be removed, so this also shows that a fresh folder is
        // portable by default.
        QVERIFY(QFile::remove(folder.path() + "/portable.dat"));
        // The folder of the portable settings file goes as well, so the later check that the file
        // does not exist proves this run did not write it.
        QVERIFY(QDir(QFileInfo(folder.iniPath()).absolutePath()).removeRecursively());
        const QJsonObject out = runChild(folder, folder.environment());
        QVERIFY(!out.isEmpty());
        // Without the marker settings and cache go below the home folder, under the organization
        // and application names that start-up sets.
        QCOMPARE(out["settingsFile"].toString(),
                 folder.homePath() + "/.config/Tessavane Game Streaming Project/Corvantis.conf");
        QVERIFY(!QFile::exists(folder.iniPath()));
        QCOMPARE(out["env"].toObject()["QML_DISK_CACHE_PATH"].toString(),
                 folder.homePath() + "/.cache/Tessavane Game Streaming Project/Corvantis/qmlcache");
    }

    // With a GPU (a render node) Chromium is asked for Vulkan; without one only for WebGPU.
    void webEngineFlags_data()
    {
        QTest::addColumn<bool>("gpu");
        QTest::addColumn<QJsonValue>("given"); // null: unset
        QTest::addColumn<QString>("result");
        // What is appended to flags the user has set when there is a GPU. The "unset" row expects
        // a shorter text in another order, so it cannot be built from this one.
        const QString added = QStringLiteral("--enable-features=Vulkan,VulkanFromANGLE,DefaultANGLEVulkan --enable-unsafe-webgpu");
        QTest::newRow("unset") << true << QJsonValue() << "--enable-unsafe-webgpu --enable-features=Vulkan";
        QTest::newRow("user flags") << true << QJsonValue("--disable-gpu") << "--disable-gpu " + added;
        QTest::newRow("set but empty") << true << QJsonValue("") << added;
        // A feature list from the user stops the additions altogether: neither Vulkan nor the
        // WebGPU flag is appended, with or without a GPU.
        QTest::newRow("user features kept") << true << QJsonValue("--enable-features=Foo") << "--enable-features=Foo";
        QTest::newRow("no GPU, unset") << false << QJsonValue() << "--enable-unsafe-webgpu";
        QTest::newRow("no GPU, user flags") << false << QJsonValue("--disable-gpu") << "--disable-gpu --enable-unsafe-webgpu";
        QTest::newRow("no GPU, user features kept") << false << QJsonValue("--enable-features=Foo") << "--enable-features=Foo";
    }

    void webEngineFlags()
    {
        QFETCH(bool, gpu);
        QFETCH(QJsonValue, given);
        QFETCH(QString, result);
        ProgramFolder folder;
        QProcessEnvironment env = folder.environment();
        QTemporaryDir dri;
        QFile node(dri.filePath(QStringLiteral("renderD128")));
        // Opening for writing creates the file, and the || skips that when gpu is false. The
        // folder then holds renderD128 or nothing.
        QVERIFY(!gpu || node.open(QIODevice::WriteOnly));
        // Start-up looks for render nodes in this folder, so the rows give the same result on
        // machines with and without a GPU.
        env.insert("CORVANTIS_DRI_FOLDER", dri.path());
        // toString() on null gives an empty string, so without this test the "unset" row would set
        // the variable and turn into "set but empty", which expects another result.
        if (!given.isNull()) {
            env.insert("QTWEBENGINE_CHROMIUM_FLAGS", given.toString());
        }
        const QJsonObject out = runChild(folder, env);
        QVERIFY(!out.isEmpty());
        QCOMPARE(out["env"].toObject()["QTWEBENGINE_CHROMIUM_FLAGS"].toString(), result);
        // The user's own cache folder wins.
        QCOMPARE(out["env"].toObject()["QML_DISK_CACHE_PATH"].toString(), folder.path() + "/qmlcache");
    }

    void userQmlCacheKept()
    {
        ProgramFolder folder;
        QProcessEnvironment env = folder.environment();
        env.insert("QML_DISK_CACHE_PATH", "/tmp/my-qml-cache");
        const QJsonObject out = runChild(folder, env);
        // Also fails when the child did: an empty object gives an empty string here.
        QCOMPARE(out["env"].toObject()["QML_DISK_CACHE_PATH"].toString(), QStringLiteral("/tmp/my-qml-cache"));
    }

    void graphicalStart_data()
    {
        QTest::addColumn<QString>("system");
        QTest::newRow("X11") << "x11";
        QTest::newRow("offscreen") << "offscreen";
    }

    // Starts the real program, waits until it is up and has stored its files, looks at it while it
    // runs, then ends it and reads its log. On X11 the window itself is the sign that it is up;
    // offscreen there is none to ask for.
    void graphicalStart()
    {
        QFETCH(QString, system);
        ProgramFolder folder;
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.setProcessEnvironment(system == "x11" ? xvfbEnvironment(folder) : folder.environment());
        program.start(CORVANTIS_PROGRAM_PATH, {});
        QVERIFY(program.waitForStarted());

        if (system == "x11") {
            // The main window appears on the X server under its title: 35 to 50 s after the start
            // on a machine loaded 4 times over (a first start makes the identity, probes the
            // decoders and compiles the screens).
            bool shown = false;
            (void)QTest::qWaitFor([&] {
                // A new xwininfo for each poll. It ends with an error as long as no window has the
                // title, which simply counts as not shown yet.
                QProcess info;
                QProcessEnvironment infoEnv = QProcessEnvironment::systemEnvironment();
                infoEnv.insert("DISPLAY", m_Xvfb.display());
                info.setProcessEnvironment(infoEnv);
                // The name has to match the whole window title, version included.
                info.start("xwininfo", { "-name", QStringLiteral("Corvantis Client " CORVANTIS_VERSION) });
                info.waitForFinished(TestDeadline::ms());
                // The window must be mapped, not merely created: IsViewable means that it and its
                // parents are mapped.
                shown = info.exitCode() == 0 && info.readAllStandardOutput().contains("Map State: IsViewable");
                // Also stops when the program has ended, so a crash fails at once and not after
                // the full deadline. The result of the wait is therefore dropped, and "shown"
                // tells the two cases apart.
                return shown || program.state() != QProcess::Running;
            }, TestDeadline::ms());
            // Only the last 4000 bytes of the log, where the reason for a failed start is likely
            // to stand.
            QVERIFY2(shown, program.readAllStandardError().right(4000).constData());
        } else {
            // No window to wait for: the screens get this long to report errors.
            QTest::qWait(3000);
        }
        // The client identity and the compiled screens are stored during start-up, late on a
        // loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT((folder.settings().contains("certificate=") && QFileInfo(folder.path() + "/qmlcache").isDir()) ||
                                     program.state() != QProcess::Running,
                                 TestDeadline::ms());

        // The wait above also ends when the program exits; this line tells that apart from
        // success.
        QCOMPARE(program.state(), QProcess::Running);
        // The web games page has its engine: the module and the engine's libraries are mapped.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        // The kernel drops this file with the process, so the mappings must be read before
        // terminate().
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("/libcorvantis-webengine.so"));
        QVERIFY(mapped.contains(k_WebEngineLibrary));
        program.terminate();
        QVERIFY(program.waitForFinished(TestDeadline::ms()));
        // Read after the end, so that errors logged during shutdown are included.
        const QByteArray err = program.readAllStandardError();
        QVERIFY2(!err.contains("qrc:/gui/"), err.constData()); // no QML errors
        // Settings and cache are looked at once more, because they must outlast the shutdown.
        QVERIFY(folder.settings().contains("certificate="));
        QVERIFY(QFileInfo(folder.path() + "/qmlcache").isDir());
    }

    void withoutAnyDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // Standard output must begin with this; an empty value means that nothing at all may be
        // printed there.
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err"); // a line standard error must hold

        const QByteArray noWindow = "Corvantis Client cannot open its window: no X11 or Wayland session and no DRM "
                                    "display device was found. Start it in a desktop session, or use one of the "
                                    "command-line actions that need no window (see --help).\n";
        QTest::newRow("version") << QStringList { "--version" } << 0 << QByteArray("Corvantis 1.0.280\n") << QByteArray();
        QTest::newRow("help") << QStringList { "--help" } << 0 << QByteArray("Usage: ") << QByteArray();
        QTest::newRow("list help") << QStringList { "list", "--help" } << 0 << QByteArray("Usage: ") << QByteArray();
        QTest::newRow("graphical interface") << QStringList {} << 1 << QByteArray() << noWindow;
        // Pairing without a PIN needs a window to show its screen, so it ends like the graphical
        // start. With --pin, in the next row, the same action runs without one.
        QTest::newRow("pairing screen") << QStringList { "pair", "127.0.0.1" } << 1 << QByteArray() << noWindow;
        // Headless pairing runs: nothing answers in this namespace, so the seek times out.
        QTest::newRow("headless pairing") << QStringList { "pair", "127.0.0.1", "--pin", "1234" } << 1 << QByteArray()
                                          << QByteArray("[PAIR-DEBUG] failed signal: Failed to connect to 127.0.0.1\n");
    }

    void withoutAnyDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);

        ProgramFolder folder;
        QVERIFY(folder.isValid());
        // Inside the row's own folder, so the logs of other rows are not picked up.
        const QString loaderPrefix = folder.path() + "/loader";
        const ProgramRun run = runCorvantisWithoutDisplay(folder, args, TestDeadline::ms(), loaderLog(loaderPrefix));
        // Nothing here shows a web page: the engine's libraries are never mapped.
        const QByteArray loaded = loaderLines(loaderPrefix);
        // Proves that the log was written and read. With an empty log the next check would pass
        // without testing anything.
        QVERIFY2(loaded.contains("file=libQt6Core.so"), "no loader log");
        QVERIFY2(!loaded.contains(k_WebEngineLibrary), loaded.constData());
        // No abort: "Could not find DRM device!" used to end every mode with SIGABRT.
        QVERIFY2(!run.err.contains("Could not find DRM device"), run.err.constData());
        QVERIFY2(run.exitCode == exitCode, run.err.constData());
        // "Usage: " is compared with the start of a much longer help text, while a row without
        // expected output fails on a single stray byte.
        QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), run.out.constData());
        QVERIFY2(run.err.contains(err), run.err.constData());
        // Picks the two rows that are refused a window by how their message begins; the pairing
        // line starts with [PAIR-DEBUG] and is left out.
        if (err.startsWith("Corvantis Client cannot")) {
            // The sentence is the program's last word, after the log with the hint for a Pi.
            QVERIFY2(run.err.endsWith(err), run.err.constData());
            QVERIFY2(run.err.contains("Qt Warning: Unable to find a KMSDRM display device!\n"), run.err.constData());
        }
    }

    void missingRootObjectExits255()
    {
        // A copy of the program whose Qt finds no QML modules: main.qml cannot be built.
        ProgramFolder folder;
        // Qt reads qt.conf from the folder of the executable, so the program is copied into a
        // folder of its own and the real one keeps its setup.
        QVERIFY(QDir(folder.path()).mkdir("bin"));
        const QString copy = folder.path() + "/bin/corvantis";
        // QFile::copy() takes over the permissions too, so the copy can be run.
        QVERIFY(QFile::copy(CORVANTIS_PROGRAM_PATH, copy));
        QFile conf(folder.path() + "/bin/qt.conf");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // Plugins, helper programs and data still point at the real Qt, so the application itself
        // starts. Only the QML path leads to a folder that is never made, which narrows the
        // failure to the main screen.
        conf.write("[Paths]\nPrefix = " + QLibraryInfo::path(QLibraryInfo::PrefixPath).toUtf8() +
                   "\nPlugins = " + QLibraryInfo::path(QLibraryInfo::PluginsPath).toUtf8() +
                   "\nLibraryExecutables = " + QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath).toUtf8() +
                   "\nData = " + QLibraryInfo::path(QLibraryInfo::DataPath).toUtf8() +
                   "\nQml2Imports = " + folder.path().toUtf8() + "/no-qml\n");
        // Closing writes out what QFile still buffers; the program started next has to find the
        // file complete.
        conf.close();

        // QML errors are the point of this run, so the helper is told that the log may have them.
        const ProgramRun run = runIn(folder, copy, {}, folder.environment(), TestDeadline::ms(), {}, QmlLog::MayHaveErrors);
        QCOMPARE(run.exitCode, 255);
        // Ties the 255 to the main screen: another failure with the same code would not name this
        // file.
        QVERIFY2(run.err.contains("qrc:/gui/main.qml"), run.err.constData());
    }
};

int main(int argc, char** argv)
{
    // The test opens no window itself, so it needs no GUI application and runs without a display;
    // the windows belong to its child processes.
    QCoreApplication app(argc, argv);
    TestStartupModes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startupmodes.moc"
