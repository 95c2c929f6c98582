// The stream and quit actions of the real program on the test's own Xvfb, against the test host
// with its stream side on the standard ports of 127.0.0.1 in the test's private network: a whole
// stream of "Desktop" ended by the quit combination, a key typed with xdotool reaching the host,
// the sound on SDL's disk driver, the question about another running application, the quit
// action, and the failures with their texts and exit statuses. Screenshots go to
// build/test-artifacts/clistream/.
#include "deadline.h"
#include "programscreen.h"
#include "clitestsupport.h"

#include "displayservers.h"
#include "testhostprocess.h"
#include "xdotool.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QUrlQuery>

#include <functional>
#include <memory>

using namespace CliTest;

namespace {

const QString k_Host = QStringLiteral("127.0.0.1");
const QString k_NotPaired = QStringLiteral("Computer TESTHOST has not been paired. Please open Corvantis Client "
                                           "to pair before streaming.");

QJsonArray testApps()
{
    // Two names differ only in case: the first in the host's list is taken.
    return QJsonArray { QJsonObject { { "ID", 1 }, { "AppTitle", "Desktop" } },
                        QJsonObject { { "ID", 2 }, { "AppTitle", "Steam" } },
                        QJsonObject { { "ID", 3 }, { "AppTitle", "DESKTOP" } } };
}

// One run of the program whose standard error is collected while it runs.
class Program
{
public:
    Program(const ProgramFolder& folder, const QStringList& args, const QProcessEnvironment& env)
    {
        m_Process.setWorkingDirectory(folder.path());
        m_Process.setProcessEnvironment(env);
        QObject::connect(&m_Process, &QProcess::readyReadStandardError,
                         [this] { m_Err += m_Process.readAllStandardError(); });
        m_Process.start(QStringLiteral("setsid"), QStringList { "-w", CORVANTIS_PROGRAM_PATH } + args);
        m_Process.closeWriteChannel();
    }

    // Ends inside the test function that ran it, which fails on a warning from any QML, Qt's
    // own included: a stream ends the program, and nothing may fail on its way out.
    ~Program()
    {
        if (m_Process.state() != QProcess::NotRunning) {
            m_Process.kill();
            m_Process.waitForFinished(10000);
        }
        m_Err += m_Process.readAllStandardError();
        QmlWarnings::verifyNoQmlLines(m_Err, __FILE__, __LINE__);
    }

    bool logged(const QString& text)
    {
        return QTest::qWaitFor([&] { return m_Err.contains(text.toUtf8()) || !running(); }, TestDeadline::ms()) &&
               m_Err.contains(text.toUtf8());
    }

    bool running() const { return m_Process.state() != QProcess::NotRunning; }
    // setsid runs the program in its own process when it is no group leader, as here.
    qint64 pid() const { return m_Process.processId(); }

    // The exit status, or -1000 when it did not end in time or crashed.
    int finish(int timeoutMs = TestDeadline::ms())
    {
        const bool ended = m_Process.state() == QProcess::NotRunning || m_Process.waitForFinished(timeoutMs);
        if (!ended || m_Process.exitStatus() != QProcess::NormalExit) {
            return -1000;
        }
        m_Err += m_Process.readAllStandardError();
        return m_Process.exitCode();
    }

    QByteArray err() const { return m_Err; }
    // The end of the log, as much as a failure message shows (QTest cuts it at 1024 bytes).
    QByteArray tail() const { return m_Err.right(700); }

private:
    QProcess m_Process;
    QByteArray m_Err;
};

}

class TestCliStream : public QObject
{
    Q_OBJECT

    TestHostProcess m_Host;
    QTemporaryDir m_Dir;
    std::unique_ptr<ProgramFolder> m_Paired;
    QString m_Artifacts;

    QString recordPath() const { return m_Dir.filePath("stream.json"); }

    bool startHost(const QJsonObject& streamExtra = {})
    {
        QJsonObject stream { { "profile", "sunshine" }, { "rtsp-port", 0 }, { "video-port", 0 }, { "audio-port", 0 },
                             { "control-port", 0 }, { "record", recordPath() } };
        for (auto it = streamExtra.begin(); it != streamExtra.end(); ++it) {
            stream[it.key()] = it.value();
        }
        QFile::remove(recordPath());
        return m_Host.start("sunshine", QJsonObject { { "requirePairing", true }, { "apps", testApps() } },
                            { "--http-port", "47989", "--https-port", "47984", "--stream",
                              QString::fromUtf8(QJsonDocument(stream).toJson(QJsonDocument::Compact)) });
    }

    QJsonObject streamRecord() const
    {
        QFile file(recordPath());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

    // Paired with a PIN, with the manual display setup chosen in its settings for this host.
    bool preparePaired(ProgramFolder& folder)
    {
        return folder.isValid() && pairWithManualDisplay(folder, m_Host, k_Host);
    }

    QProcessEnvironment environment(const ProgramFolder& folder, const QString& audioFile = QString()) const
    {
        QProcessEnvironment env = folder.environment(QStringLiteral("xcb"));
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        env.insert("HAS_DESKTOP_ENVIRONMENT", "1");
        if (audioFile.isEmpty()) {
            env.insert("SDL_AUDIODRIVER", "dummy");
        } else {
            env.insert("SDL_AUDIODRIVER", "disk");
            env.insert("SDL_DISKAUDIOFILE", audioFile);
        }
        return env;
    }

    // "--all": without it xdotool takes a window of the pid or of the name, the stream's too.
    static QString visibleMainWindow(const Program& program)
    {
        return xdotoolOutput({ "search", "--all", "--onlyvisible", "--pid", QString::number(program.pid()), "--name",
                               "^Corvantis Client" })
            .section('\n', 0, 0);
    }

    // While it streams the main window is hidden: the program's one visible window is the
    // stream's. Empty otherwise.
    static QString streamWindowAlone(const Program& program)
    {
        const QStringList windows =
            xdotoolOutput({ "search", "--onlyvisible", "--pid", QString::number(program.pid()) }).split('\n', Qt::SkipEmptyParts);
        return windows.size() == 1 && visibleMainWindow(program).isEmpty() ? windows.first() : QString();
    }

    // Waits for the window `find` names to be mapped, raised and given the keyboard (there is no
    // window manager to do it). One that is unmapped between the search and the focus (the main
    // window when a stream starts) is looked for again.
    static bool focusWhenShown(const Program& program, const std::function<QString()>& find)
    {
        QString window;
        bool focused = false;
        (void)QTest::qWaitFor([&] {
            window = find();
            focused = !window.isEmpty() && focus(window);
            return focused || !program.running();
        }, TestDeadline::ms());
        if (!focused) {
            qWarning("no window took the focus (last found: \"%s\"); the program %s", qPrintable(window),
                     program.running() ? "runs" : "has ended");
        }
        return focused;
    }

    bool waitForWindow(const Program& program)
    {
        return focusWhenShown(program, [&] { return visibleMainWindow(program); });
    }

    bool focusStreamWindow(const Program& program)
    {
        return focusWhenShown(program, [&] { return streamWindowAlone(program); });
    }

    static bool focus(const QString& window) { return ProgramScreen::focusWindow(window); }

    QImage settledScreen() { return ProgramScreen::settledScreen(); }

    bool screenshot(const QString& name, const QImage& image)
    {
        return image.save(m_Artifacts + "/" + name + ".png");
    }

    bool screenshot(const QString& name) { return screenshot(name, settledScreen()); }

    bool key(const QString& keys)
    {
        settledScreen();
        return xdotool({ "key", "--clearmodifiers", keys });
    }

    bool hostSawKey(int virtualKey)
    {
        for (const QJsonValue& e : streamRecord().value("input").toObject().value("events").toArray()) {
            const QJsonObject event = e.toObject();
            if (event.value("kind").toString() == "keyboard" && event.value("action").toString() == "press" &&
                (event.value("keyCode").toInt() & 0xFF) == virtualKey) {
                return true;
            }
        }
        return false;
    }

    int framesSent() { return streamRecord().value("video").toObject().value("framesSent").toInt(); }

    // The stream side numbers the streams it served from 0; -1 before the first.
    int lastSession()
    {
        int last = -1;
        for (const QJsonValue& frame : streamRecord().value("video").toObject().value("frames").toArray()) {
            last = qMax(last, frame.toObject().value("session").toInt());
        }
        return last;
    }

    int framesOfSession(int session)
    {
        int count = 0;
        for (const QJsonValue& frame : streamRecord().value("video").toObject().value("frames").toArray()) {
            count += frame.toObject().value("session").toInt() == session ? 1 : 0;
        }
        return count;
    }

    // A stream window showing the test pattern: many colours, not one.
    static bool showsPicture(const QImage& image)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 37) {
            for (int x = 0; x < image.width(); x += 41) {
                colours.insert(image.pixel(x, y));
            }
        }
        return colours.size() > 50;
    }

private slots:
    void initTestCase()
    {
        m_Artifacts = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts/clistream");
        QVERIFY(QDir().mkpath(m_Artifacts));
        QVERIFY(m_Dir.isValid());
        QVERIFY2(startHost(), qPrintable(m_Host.lastError()));
        m_Paired = std::make_unique<ProgramFolder>();
        QVERIFY(preparePaired(*m_Paired));
    }

    void init()
    {
        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", 0 }, { "faults", QJsonObject() } }));
        QVERIFY(m_Host.clearRequests());
    }

    // "desktop" finds "Desktop"; the stream runs for 10 s with sound, a typed key reaches the
    // host, and the quit combination ends it: with quit-after the host sees the cancel.
    void streamsUntilTheQuitCombination()
    {
        const QString audio = m_Dir.filePath("audio.raw");
        Program program(*m_Paired, { "stream", k_Host, "desktop", "--quit-after", "--720" },
                        environment(*m_Paired, audio));
        QVERIFY(waitForWindow(program));
        QVERIFY2(QTest::qWaitFor([&] { return !m_Host.requestsFor("launch").isEmpty() || !program.running(); }, TestDeadline::ms()),
                 program.err().constData());
        const QUrlQuery launch(m_Host.requestsFor("launch").first().toObject().value("query").toString());
        QCOMPARE(launch.queryItemValue("appid"), QStringLiteral("1"));
        QVERIFY2(QTest::qWaitFor([&] { return framesSent() > 30; }, TestDeadline::ms()), program.err().constData());

        // Ten seconds of stream and a hundred frames more (the host encodes live, slower on a
        // loaded machine); the window shows the host's picture throughout.
        const int framesBefore = framesSent();
        QElapsedTimer streaming;
        streaming.start();
        QVERIFY(QTest::qWaitFor([&] {
            return (streaming.elapsed() >= 10000 && framesSent() > framesBefore + 100) || !program.running();
        }, TestDeadline::ms()));
        QVERIFY(program.running());
        const QImage stream = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY(screenshot("stream-desktop", stream));
        QVERIFY(showsPicture(stream));

        QVERIFY(focusStreamWindow(program));
        QVERIFY(xdotool({ "key", "a" }));
        QVERIFY2(QTest::qWaitFor([&] { return hostSawKey(0x41); }, TestDeadline::ms()),
                 QJsonDocument(streamRecord().value("input").toObject()).toJson().constData());

        QVERIFY(xdotool({ "key", "ctrl+alt+shift+q" }));
        QCOMPARE(program.finish(), 0);
        QVERIFY(!m_Host.requestsFor("cancel").isEmpty());

        // The sound went to SDL's disk driver: seconds of samples, and not silence.
        QFile sound(audio);
        QVERIFY(sound.open(QIODevice::ReadOnly));
        const QByteArray samples = sound.readAll();
        QVERIFY2(samples.size() > 48000 * 2 * 4 * 5, qPrintable(QString::number(samples.size())));
        QVERIFY(samples.count('\0') < samples.size() * 9 / 10);
    }

    // A machine whose GPU cannot decode the stream (a CUDA device on the driver double, whose
    // decoding FFmpeg cannot load) and Mesa's CPU Vulkan device allowed: the failed CUDA attempt
    // leaves the stream window a Vulkan one, and the software decoder's frames are shown by the
    // Vulkan renderer.
    void streamsOnVulkanPastAGpuThatCannotDecode()
    {
        QProcessEnvironment env = environment(*m_Paired);
        env.insert("PLVK_ALLOW_SOFTWARE", "1");
        // FFmpeg's loader opens "libcuda.so.1": the double's folder comes first.
        env.insert("LD_LIBRARY_PATH", QStringLiteral(CORVANTIS_FAKECUDA_DIR));
        const int session = lastSession() + 1;
        Program program(*m_Paired, { "stream", k_Host, "Desktop", "--quit-after", "--720" }, env);
        QVERIFY(waitForWindow(program));
        QVERIFY2(QTest::qWaitFor([&] { return framesOfSession(session) > 30 || !program.running(); }, TestDeadline::ms()),
                 program.tail().constData());
        QVERIFY2(QTest::qWaitFor([&] { return program.err().contains("Renderer '") || !program.running(); }, TestDeadline::ms()),
                 program.tail().constData());
        QVERIFY2(program.err().contains("Using CUDA accelerated decoder"), program.err().constData());
        QVERIFY2(program.err().contains("Renderer 'Vulkan (libplacebo)' chosen"), program.err().constData());
        QVERIFY2(!program.err().contains("isn't a Vulkan window"), program.err().constData());
        // The first frames follow the window's own rebuild of the decoder.
        QImage stream;
        QVERIFY2(QTest::qWaitFor([&] {
            stream = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return showsPicture(stream) || !program.running();
        }, TestDeadline::ms()), program.tail().constData());
        QVERIFY(screenshot("stream-vulkan-past-cuda", stream));
        QVERIFY2(program.running(), program.tail().constData());

        QVERIFY(focusStreamWindow(program));
        QVERIFY(xdotool({ "key", "ctrl+alt+shift+q" }));
        QCOMPARE(program.finish(), 0);
    }

    // Another application runs: Yes quits it and streams, No ends the program with status 1. An
    // id the list does not hold is named "<UNKNOWN>".
    void otherRunningAppIsQuitFirst_data()
    {
        QTest::addColumn<int>("running");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << 2 << "Steam" << true;
        QTest::newRow("no") << 2 << "Steam" << false;
        QTest::newRow("unknown id, no") << 99 << "<UNKNOWN>" << false;
    }

    void otherRunningAppIsQuitFirst()
    {
        QFETCH(int, running);
        QFETCH(QString, name);
        QFETCH(bool, yes);
        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", running } }));
        const int session = lastSession() + 1;
        Program program(*m_Paired, { "stream", k_Host, "Desktop" }, environment(*m_Paired));
        QVERIFY(waitForWindow(program));
        QVERIFY2(program.logged(QStringLiteral("Another application is running: \"%1\"").arg(name)),
                 program.err().constData());
        QVERIFY(screenshot(QStringLiteral("quit-question-%1").arg(QString::fromLatin1(QTest::currentDataTag())).replace(' ', '-')));
        if (!yes) {
            QVERIFY(key("Escape"));
            QCOMPARE(program.finish(), 1);
            QVERIFY(m_Host.requestsFor("cancel").isEmpty());
            QVERIFY(m_Host.requestsFor("launch").isEmpty());
            return;
        }
        QVERIFY(key("Return"));
        QVERIFY2(QTest::qWaitFor([&] { return !m_Host.requestsFor("launch").isEmpty() || !program.running(); }, TestDeadline::ms()),
                 program.err().constData());
        QVERIFY(!m_Host.requestsFor("cancel").isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return framesOfSession(session) > 30; }, TestDeadline::ms()));
        QVERIFY(focusStreamWindow(program));
        QVERIFY(xdotool({ "key", "ctrl+alt+shift+q" }));
        QCOMPARE(program.finish(), 0);
        // Without quit-after the stream's end leaves the application running: one cancel, Steam's.
        QCOMPARE(m_Host.requestsFor("cancel").size(), 1);
    }

    // Failures of the search show their sentence; closing it ends the program with status 1.
    void searchFailures()
    {
        ProgramFolder unpaired;
        QVERIFY(unpaired.isValid());

        QElapsedTimer clock;
        clock.start();
        Program unknownApp(*m_Paired, { "stream", k_Host, "Nothing" }, environment(*m_Paired));
        QVERIFY(waitForWindow(unknownApp));
        QVERIFY2(unknownApp.logged("Failed to find application Nothing"), unknownApp.err().constData());
        QVERIFY2(clock.elapsed() >= 10000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(screenshot("unknown-app"));
        QVERIFY(key("Return"));
        QCOMPARE(unknownApp.finish(), 1);

        for (const QString& action : { QStringLiteral("stream"), QStringLiteral("quit") }) {
            QStringList args { action, k_Host };
            if (action == "stream") {
                args << "Desktop";
            }
            Program program(unpaired, args, environment(unpaired));
            QVERIFY(waitForWindow(program));
            QVERIFY2(program.logged(k_NotPaired), program.err().constData());
            QVERIFY(screenshot("not-paired-" + action));
            QVERIFY(key("Return"));
            QCOMPARE(program.finish(), 1);
        }
    }

    // Nothing answers at 127.0.0.2: the quit gives up after 10 s, the stream after 30 s.
    void noHostAnswers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("seekMs");
        QTest::newRow("quit") << QStringList { "quit", "127.0.0.2" } << 10000;
        QTest::newRow("stream") << QStringList { "stream", "127.0.0.2", "Desktop" } << 30000;
    }

    void noHostAnswers()
    {
        QFETCH(QStringList, args);
        QFETCH(int, seekMs);
        ProgramFolder folder;
        QElapsedTimer clock;
        clock.start();
        Program program(folder, args, environment(folder));
        QVERIFY(waitForWindow(program));
        QVERIFY2(program.logged("Failed to connect to 127.0.0.2"), program.err().constData());
        QVERIFY2(clock.elapsed() >= seekMs - 500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(screenshot("no-host-" + args.first()));
        QVERIFY(key("Return"));
        QCOMPARE(program.finish(), 1);
    }

    // `quit` ends what runs (the host sees the cancel, exit 0); a host refusing it gives the
    // quit-failed sentence and status 1.
    void quitAction()
    {
        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", 1 } }));
        {
            Program program(*m_Paired, { "quit", k_Host }, environment(*m_Paired));
            QCOMPARE(program.finish(), 0);
            QCOMPARE(m_Host.requestsFor("cancel").size(), 1);
        }

        QVERIFY(m_Host.configure(QJsonObject { { "currentGame", 1 } }));
        QVERIFY(m_Host.setFault("cancel", QJsonObject { { "statusCode", 500 }, { "statusMessage", "Not now" } }));
        Program program(*m_Paired, { "quit", k_Host }, environment(*m_Paired));
        QVERIFY(waitForWindow(program));
        QVERIFY2(program.logged("Quitting app failed, reason: "), program.err().constData());
        QVERIFY2(program.err().contains("Not now"), program.err().constData());
        QVERIFY(screenshot("quit-refused"));
        QVERIFY(key("Return"));
        QCOMPARE(program.finish(), 1);
    }

    // The host ends a running stream with an error: the main window, hidden while it streamed,
    // comes back with the error, and closing it ends the program with status 1.
    void streamEndedByHostError()
    {
        const int session = lastSession() + 1;
        Program program(*m_Paired, { "stream", k_Host, "Desktop" }, environment(*m_Paired));
        QVERIFY2(QTest::qWaitFor([&] { return framesOfSession(session) > 30 || !program.running(); }, TestDeadline::ms()),
                 program.err().constData());
        // The program has taken the stream up (a loaded machine gets there after the host): the
        // main window found below is the one shown again, not the one still up from the start.
        QVERIFY2(QTest::qWaitFor([&] { return !streamWindowAlone(program).isEmpty() || !program.running(); }, TestDeadline::ms()),
                 program.err().constData());
        QVERIFY(!m_Host.control("POST", "/stream", R"({"action":"terminate","reason":2147488308})").isNull());
        QVERIFY2(program.logged("Connection terminated"), program.err().constData());
        QVERIFY2(waitForWindow(program), "the error was left in a hidden window");
        QVERIFY(screenshot("host-ended-with-error"));
        QVERIFY(key("Return"));
        QCOMPARE(program.finish(), 1);
    }

    // The host fails the RTSP handshake: the stage-failed text with the firewall sentence and,
    // with no conclusive port test here, no blocked-network sentence; status 1 once closed.
    void rtspFailure()
    {
        m_Host.stop();
        QVERIFY2(startHost(QJsonObject { { "rtsp-faults", QJsonObject { { "DESCRIBE", 503 } } } }),
                 qPrintable(m_Host.lastError()));
        ProgramFolder folder;
        QVERIFY(preparePaired(folder));
        Program program(folder, { "stream", k_Host, "Desktop" }, environment(folder));
        QVERIFY(waitForWindow(program));
        QVERIFY2(program.logged("Starting RTSP handshake failed: Error "), program.err().constData());
        QVERIFY2(program.logged("Check your firewall and port forwarding rules for port(s): "), program.err().constData());
        QVERIFY(!program.err().contains("blocking Corvantis Client"));
        QVERIFY(screenshot("rtsp-failure"));
        QVERIFY(key("Return"));
        QCOMPARE(program.finish(), 1);
    }

    // Last, as it changes the host's identity. stream and quit act on the record of the PC that
    // answers at the address: another PC there, with nothing to show it is the paired one (an
    // all-zero MAC), is a PC of its own and not paired; the paired PC proving its certificate
    // under the id of another PC of the list is named as such, not taken for a host that never
    // answered; another PC under the id of an unpaired PC of the list is refused, naming that PC.
    void actsOnThePcAtTheAddress_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("change");
        QTest::newRow("under another PC's id") << "stream" << "uuid";
        QTest::newRow("another PC") << "stream" << "reinstall";
        QTest::newRow("another PC under an unpaired PC's id") << "stream" << "unpaired";
        QTest::newRow("quit, under another PC's id") << "quit" << "uuid";
    }

    void actsOnThePcAtTheAddress()
    {
        QFETCH(QString, action);
        QFETCH(QString, change);
        const QString denUuid = QStringLiteral("9d9d9d9d-0000-4000-8000-00000000009d");
        const QSslCertificate earlier = m_Host.certificate();
        const QString oldUuid = m_Host.reinstall();
        QVERIFY2(!oldUuid.isEmpty(), qPrintable(m_Host.lastError()));
        ProgramFolder folder;
        QVERIFY(preparePaired(folder));
        {
            // Another PC of the list, elsewhere: paired with a certificate of its own, or not paired.
            QSettings settings(folder.iniPath(), QSettings::IniFormat);
            settings.beginWriteArray("hosts");
            settings.setArrayIndex(1);
            settings.setValue("hostname", "Den");
            settings.setValue("uuid", denUuid);
            settings.setValue("manualaddress", "127.0.0.98");
            settings.setValue("manualport", 47989);
            if (change != "unpaired") {
                settings.setValue("srvcert", earlier.toPem());
            }
            settings.endArray();
        }
        QString expected;
        if (change == "uuid") {
            QVERIFY(m_Host.configure(QJsonObject { { "uuid", denUuid } }));
            expected = "TESTHOST now answers with the identity of Den, another PC of your list";
        } else if (change == "unpaired") {
            QCOMPARE(m_Host.reinstall(denUuid), denUuid);
            QVERIFY(m_Host.configure(QJsonObject { { "mac", "00:00:00:00:00:00" } }));
            expected = "The PC at 127.0.0.1 answers with the identity of Den, another PC of your list";
        } else {
            QVERIFY(!m_Host.reinstall().isEmpty());
            QVERIFY(m_Host.configure(QJsonObject { { "mac", "00:00:00:00:00:00" } }));
            expected = k_NotPaired;
        }
        QVERIFY(m_Host.clearRequests());
        Program program(folder, action == "stream" ? QStringList { "stream", k_Host, "Desktop" } : QStringList { "quit", k_Host },
                        environment(folder));
        QVERIFY(waitForWindow(program));
        // What the page shows is logged as an error; the host list's own warning is not it.
        const bool named = program.logged("Qt Critical: " + expected);
        m_Host.configure(QJsonObject { { "uuid", oldUuid } });
        QVERIFY2(named, program.tail().constData());
        QVERIFY2(!program.err().contains("Failed to connect") && !program.err().contains("The identity of"),
                 program.tail().constData());
        // Nothing was asked of the PC that answers.
        QVERIFY(m_Host.requestsFor("cancel").isEmpty() && m_Host.requestsFor("launch").isEmpty());
        QVERIFY(screenshot(action + "-" + change));
        QVERIFY(key("Return"));
        QCOMPARE(program.finish(), 1);
    }
};

int main(int argc, char** argv)
{
    return execOnOwnXvfb<TestCliStream>(argc, argv);
}

#include "tst_clistream.moc"
