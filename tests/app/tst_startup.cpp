/*
 * Checks how start-up picks a display platform on a bare console, and what the program answers to
 * its command line. One half calls Startup::prepareForWindowSystem in this process with fake DRM
 * cards, then compares the environment variables, the captured log, the override file and the SDL
 * hint with the row's expectations. The other half starts the real program as a child on the
 * offscreen platform and checks its exit code and output. The window-system probes keep their
 * first answer for the whole process, so initTestCase has to clear the environment before anything
 * asks them.
 */
#include "deadline.h"
#include "qmlwarnings.h"
#include "startup.h"
#include "wmutils.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <SDL.h>

#include <unistd.h>

namespace {

// File content that marks a fake card as able to set a mode. The rows below spell it out as "kms",
// and a card with other content counts as render-only.
const QByteArray k_KmsCard = "kms";

// Stands in for the real DRM query with plain files. The order of paths is the listing order the
// card choice sees, so a test fills it in row order.
class FakeDrm : public WMUtils::DrmCardAccess
{
public:
    QString directory;
    QStringList paths;

    QString cardDirectory() const override { return directory; }
    QStringList cardPaths() const override { return paths; }
    bool hasModeResources(int fd) const override
    {
        // The zeroed buffer is read one byte short, so the text stays terminated; "render" needs 6
        // of the 7 usable bytes. pread leaves the file position alone, so asking twice gives the
        // same answer. An empty file or a failed read counts as no mode resources.
        char buf[8] = {};
        return pread(fd, buf, sizeof(buf) - 1, 0) > 0 && QByteArray(buf) == k_KmsCard;
    }
};

// Filled only while captureMessage is installed, and cleared for each row.
QStringList s_Messages;
QMutex s_MessagesLock;

void captureMessage(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    QMutexLocker lock(&s_MessagesLock);
    // A type other than information or warning becomes "?", so an unexpected debug line fails the
    // comparison of the whole list. Both arguments go into one arg call, so a "%1" inside the
    // message is not expanded.
    s_Messages << QStringLiteral("%1 %2").arg(type == QtInfoMsg ? "I" : type == QtWarningMsg ? "W" : "?", msg);
}

// The index into this array is also the index into the presets and expected lists, so the three
// must keep the same order.
const char *const k_Vars[] = { "QT_QPA_PLATFORM", "QT_QPA_EGLFS_ALWAYS_SET_MODE", "QT_QPA_EGLFS_KMS_CONFIG" };

// Compared as whole lines, including the "I " that captureMessage puts in front.
const QString k_EglfsInfo = QStringLiteral(
    "I Unable to detect Wayland or X11, so EGLFS will be used by default. Set QT_QPA_PLATFORM to override this.");
const QString k_ModeInfo =
    QStringLiteral("I Setting display mode by default. Set QT_QPA_EGLFS_ALWAYS_SET_MODE=0 to override this.");
// Said only once a mode wants a window (Startup::reportNoDisplay), so nothing here.
const QStringList k_NoDeviceMessages {};

// Runs the real program (ctest runs the test in a private network namespace).
struct ProgramRun
{
    // Stays -1 when the program does not start, times out or crashes, which differs from the 0 and
    // 1 the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun runProgram(const QStringList &args, const QProcessEnvironment &env)
{
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CORVANTIS_PROGRAM_PATH), args);
    ProgramRun run;
    // This is also false when the program could not be started. After the kill, the second wait
    // lets the process end before QProcess is destroyed.
    if (!program.waitForFinished(TestDeadline::ms())) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    // An exit code means something only after a normal exit, so a crash is reported as -1.
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QByteArray err = program.readAllStandardError();
    run.err = QString::fromLocal8Bit(err);
    QmlWarnings::verifyNone(err, __FILE__, __LINE__);
    return run;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_WorkDir;
    // An empty runtime folder, so that no default Wayland socket of the developer's session is
    // found when WAYLAND_DISPLAY is unset.
    QTemporaryDir m_RuntimeDir;

    // Starts from this process's own environment, so PATH and the like survive. The Qt variables
    // must be removed because bareConsole leaves the values of its last row behind, among them
    // QT_QPA_PLATFORM=eglfs.
    QProcessEnvironment consoleEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_EGLFS_ALWAYS_SET_MODE",
                                  "QT_QPA_EGLFS_KMS_CONFIG" }) {
            env.remove(name);
        }
        env.insert("XDG_RUNTIME_DIR", m_RuntimeDir.path());
        return env;
    }

    // The application object exists before the command line is read, so a bare console without
    // a DRM device cannot run the program; these runs use the offscreen platform.
    QProcessEnvironment offscreenEnvironment() const
    {
        QProcessEnvironment env = consoleEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_WorkDir.isValid());
        QVERIFY(m_RuntimeDir.isValid());
        // A bare console for this process: the probes answer once and keep it.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("XDG_RUNTIME_DIR", m_RuntimeDir.path().toUtf8());
        // This is the call that fixes the cached answer, so it has to follow the changes to the
        // environment above.
        QVERIFY(!WMUtils::isRunningWindowManager());
        QVERIFY(QDir::setCurrent(m_WorkDir.path()));
    }

    void bareConsole_data()
    {
        QTest::addColumn<QByteArrayList>("presets"); // platform, always-set-mode, KMS config; null = unset
        QTest::addColumn<QStringList>("cards");      // "missing" for no card directory, else kms/render
        QTest::addColumn<QByteArrayList>("expected"); // the three variables afterwards; "OVERRIDE" = our file
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("overrideCard");
        QTest::addColumn<int>("kind");

        // A null byte array means "not set" in the presets and expected columns, as distinct from
        // a value such as "0".
        const QByteArray unset;
        // Without any DRM device EGLFS would abort the process: offscreen keeps it alive.
        QTest::newRow("no card directory")
            << QByteArrayList { unset, unset, unset } << QStringList { "missing" }
            << QByteArrayList { "offscreen", unset, unset } << k_NoDeviceMessages << -1 << int(Startup::DK_NONE);
        // An existing but empty folder has to end the same way as a missing one.
        QTest::newRow("card directory without cards")
            << QByteArrayList { unset, unset, unset } << QStringList {}
            << QByteArrayList { "offscreen", unset, unset } << k_NoDeviceMessages << -1 << int(Startup::DK_NONE);
        QTest::newRow("no card, user's mode setting kept")
            << QByteArrayList { unset, "0", unset } << QStringList { "missing" }
            << QByteArrayList { "offscreen", "0", unset } << k_NoDeviceMessages << -1 << int(Startup::DK_NONE);
        // Card 0 cannot set a mode and card 1 can, so overrideCard is 1 and the override file
        // names card1. CARD in the message is replaced by that path when the row runs.
        QTest::newRow("render-only card before the KMS card")
            << QByteArrayList { unset, unset, unset } << QStringList { "render", "kms" }
            << QByteArrayList { "eglfs", "1", "OVERRIDE" }
            << QStringList { k_EglfsInfo, k_ModeInfo, "I Overriding default Qt EGLFS card selection to \"CARD\"" } << 1
            << int(Startup::DK_CONSOLE);
        QTest::newRow("KMS card first needs no override")
            << QByteArrayList { unset, unset, unset } << QStringList { "kms", "render" }
            << QByteArrayList { "eglfs", "1", unset } << QStringList { k_EglfsInfo, k_ModeInfo } << -1
            << int(Startup::DK_CONSOLE);
        // The user's "0" is kept, and the line about setting the mode is not logged either.
        QTest::newRow("user keeps mode setting off")
            << QByteArrayList { unset, "0", unset } << QStringList { "kms" }
            << QByteArrayList { "eglfs", "0", unset } << QStringList { k_EglfsInfo } << -1 << int(Startup::DK_CONSOLE);
        // Card 0 is render-only here too, but a configuration named by the user wins, so no
        // override is written.
        QTest::newRow("user's own KMS config")
            << QByteArrayList { unset, unset, "/etc/corvantis-kms.json" } << QStringList { "render", "kms" }
            << QByteArrayList { "eglfs", "1", "/etc/corvantis-kms.json" } << QStringList { k_EglfsInfo, k_ModeInfo }
            << -1 << int(Startup::DK_CONSOLE);
        QTest::newRow("user's own platform skips EGLFS set-up")
            << QByteArrayList { "offscreen", unset, unset } << QStringList { "render", "kms" }
            << QByteArrayList { "offscreen", unset, unset } << QStringList {} << -1 << int(Startup::DK_CONSOLE);
        // With a platform chosen by the user the kind stays DK_CONSOLE even without a card, unlike
        // the rows that fall back to offscreen.
        QTest::newRow("user's own platform without a card")
            << QByteArrayList { "eglfs", unset, unset } << QStringList { "missing" }
            << QByteArrayList { "eglfs", unset, unset } << QStringList {} << -1 << int(Startup::DK_CONSOLE);
    }

    void bareConsole()
    {
        QFETCH(QByteArrayList, presets);
        QFETCH(QStringList, cards);
        QFETCH(QByteArrayList, expected);
        QFETCH(QStringList, messages);
        QFETCH(int, overrideCard);
        QFETCH(int, kind);

        for (int i = 0; i < 3; i++) {
            if (presets[i].isNull()) {
                qunsetenv(k_Vars[i]);
            } else {
                qputenv(k_Vars[i], presets[i]);
            }
        }
        // Without this the hint left by the previous row would satisfy the last check.
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);

        QTemporaryDir cardDir;
        FakeDrm drm;
        // The path "absent" is never created, which gives the case of a missing card directory.
        drm.directory = cards == QStringList { "missing" } ? cardDir.filePath("absent") : cardDir.path();
        if (cards != QStringList { "missing" }) {
            for (int i = 0; i < cards.size(); i++) {
                QFile card(cardDir.filePath(QStringLiteral("card%1").arg(i)));
                QVERIFY(card.open(QIODevice::WriteOnly));
                card.write(cards[i].toLatin1());
                drm.paths << card.fileName();
            }
        }
        const QString cardPath = overrideCard >= 0 ? drm.paths[overrideCard] : QString();
        for (QString &message : messages) {
            message.replace("CARD", cardPath);
        }

        s_Messages.clear();
        Startup::DisplayKind found;
        QString overrideName;
        {
            QTemporaryFile eglfsOverride(Startup::eglfsOverrideTemplate());
            // The capture covers just this one call, and the old handler is back before any check
            // can leave the function.
            const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
            found = Startup::prepareForWindowSystem(eglfsOverride, drm);
            qInstallMessageHandler(previous);

            if (overrideCard >= 0) {
                overrideName = QFileInfo(eglfsOverride).absoluteFilePath();
                // The temporary folder, not the working directory, holds it.
                QCOMPARE(QFileInfo(overrideName).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
                QFile written(overrideName);
                QVERIFY(written.open(QIODevice::ReadOnly));
                // For a card at /tmp/x/card1 the file holds { "device": "/tmp/x/card1" } and a
                // line break.
                QCOMPARE(written.readAll(), QStringLiteral("{ \"device\": \"%1\" }\n").arg(cardPath).toUtf8());
            }
        }
        // The override lives only as long as its owner.
        QVERIFY(QDir::current().entryList({ "eglfs_override_*" }).isEmpty());
        QVERIFY(overrideName.isEmpty() || !QFileInfo::exists(overrideName));

        QCOMPARE(int(found), kind);
        QCOMPARE(s_Messages, messages);
        for (int i = 0; i < 3; i++) {
            const QByteArray want = expected[i] == "OVERRIDE" ? overrideName.toUtf8() : expected[i];
            // Qt treats a null and an empty byte array as equal, so only this check tells an unset
            // variable from an empty one.
            QCOMPARE(qEnvironmentVariableIsSet(k_Vars[i]), !want.isNull());
            QCOMPARE(qgetenv(k_Vars[i]), want.isNull() ? QByteArray() : want);
        }
        // Expected in every row, also when the user chose the platform. A missing hint becomes an
        // empty array and fails the comparison without a crash.
        QCOMPARE(QByteArray(SDL_GetHint(SDL_HINT_RENDER_DRIVER)), QByteArray("opengles2"));
    }

    void programVersion()
    {
        const ProgramRun run = runProgram({ "--version" }, offscreenEnvironment());
        QCOMPARE(run.exitCode, 0);
        // The whole output is compared, so a new version number has to be changed here as well.
        QCOMPARE(run.out, QStringLiteral("Corvantis 1.0.280\n"));
    }

    void programHelp_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList { "--help" };
        QTest::newRow("-h") << QStringList { "-h" };
        // Must be read as the long option, not as -h followed by the letters e, l and p.
        QTest::newRow("single-dash long") << QStringList { "-help" };
    }

    void programHelp()
    {
        QFETCH(QStringList, args);
        const ProgramRun run = runProgram(args, offscreenEnvironment());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(QLatin1String("Usage: ")), qPrintable(run.out));
        QVERIFY(run.out.contains(QLatin1String("Starts Corvantis Client normally if no arguments are given.")));
        QVERIFY(run.out.contains(QLatin1String("-h, --help")));
        QVERIFY(run.out.contains(QLatin1String("-v, --version")));
    }

    void programRejectsUnknownOption()
    {
        const ProgramRun run = runProgram({ "--no-such-option" }, offscreenEnvironment());
        QCOMPARE(run.exitCode, 1);
        // The option is named without its dashes, and a blank line separates it from the usage
        // text.
        QVERIFY2(run.err.contains(QLatin1String("Unknown options: no-such-option\n\n")), qPrintable(run.err));
        QVERIFY(run.err.contains(QLatin1String("Usage: ")));
    }

    void programRoutesStartupLogThroughHooks()
    {
        // The SDL version lines come after the command line's first pass; they reach standard
        // error in the log format and are written out before a refused PIN ends the process.
        const ProgramRun run = runProgram({ "pair", "myhost", "--pin", "123" }, offscreenEnvironment());
        QCOMPARE(run.exitCode, 1);
        const qsizetype sdlLine = run.err.indexOf(QLatin1String("00:00:00 - SDL Info (0): Compiled with SDL "));
        QVERIFY2(sdlLine >= 0, qPrintable(run.err));
        // A missing PIN message gives -1, which also fails here, so this checks both presence and
        // order.
        QVERIFY(run.err.indexOf(QLatin1String("PIN must be 4 digits")) > sdlLine);
    }
};

// Makes a core application only, so the test itself needs no display platform.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
