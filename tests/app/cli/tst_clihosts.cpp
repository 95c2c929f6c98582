// The pair and list actions of the real program against the test host on the default ports of
// 127.0.0.1 inside this test's private network: PIN and credential pairing, refusals, the exact
// listing in plain, CSV and verbose form, and the exit statuses.
#include "clitestsupport.h"

#include "deadline.h"
#include "testhostprocess.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <memory>

using namespace CliTest;

namespace {

const QString k_Host = QStringLiteral("127.0.0.1");
const QByteArray k_NotPaired = "Computer TESTHOST has not been paired. Please open Corvantis Client to pair before "
                               "retrieving games list.\n";

QJsonArray testApps()
{
    auto app = [](int id, const QString& title, bool hdr) {
        QJsonObject o { { "ID", id }, { "AppTitle", title } };
        if (hdr) {
            o["IsHdrSupported"] = 1;
        }
        return o;
    };
    return QJsonArray { app(1, "Desktop", false), app(7, "Steam, \"Big\" Picture", true),
                        app(12, "Two\nLines", false), app(30, "100% %1 Done", false) };
}

// Lines of text must appear in this order.
bool inOrder(const QByteArray& text, const QByteArrayList& lines, QByteArray* missing)
{
    qsizetype from = 0;
    for (const QByteArray& line : lines) {
        const qsizetype at = text.indexOf(line, from);
        if (at < 0) {
            *missing = line;
            return false;
        }
        from = at + line.size();
    }
    return true;
}

}

class TestCliHosts : public QObject
{
    Q_OBJECT

    TestHostProcess m_Host;
    std::unique_ptr<ProgramFolder> m_Paired;   // paired by pairWithPin
    std::unique_ptr<ProgramFolder> m_Unpaired; // a wrong PIN left it unpaired

    std::unique_ptr<QProcess> startCorvantis(const ProgramFolder& folder, const QStringList& args)
    {
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(folder.path());
        process->setProcessEnvironment(folder.environment());
        process->start(QStringLiteral("setsid"), QStringList { "-w", CORVANTIS_PROGRAM_PATH } + args);
        process->closeWriteChannel();
        return process;
    }

    static ProgramRun finish(QProcess& process, const QByteArray& errSoFar = {})
    {
        ProgramRun run;
        // It may have ended already, while a caller's wait turned the event loop.
        const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(TestDeadline::ms());
        if (ended && process.exitStatus() == QProcess::NormalExit) {
            run.exitCode = process.exitCode();
        } else {
            process.kill();
            process.waitForFinished();
        }
        run.out = process.readAllStandardOutput();
        run.err = errSoFar + process.readAllStandardError();
        return run;
    }

    QString recordedCertificate(const ProgramFolder& folder)
    {
        QSettings settings(folder.iniPath(), QSettings::IniFormat);
        const int count = settings.beginReadArray("hosts");
        QString pem;
        for (int i = 0; i < count; i++) {
            settings.setArrayIndex(i);
            if (settings.value("hostname").toString() == "TESTHOST" || count == 1) {
                pem = QString::fromLatin1(settings.value("srvcert").toByteArray());
            }
        }
        settings.endArray();
        return pem;
    }

    struct StoredHost
    {
        QString name;
        QByteArray certificate;
        QByteArray mac;
    };

    // The folder's host list: uuid -> what the record keeps.
    static QMap<QString, StoredHost> storedHosts(const ProgramFolder& folder)
    {
        QSettings settings(folder.iniPath(), QSettings::IniFormat);
        QMap<QString, StoredHost> hosts;
        const int count = settings.beginReadArray("hosts");
        for (int i = 0; i < count; i++) {
            settings.setArrayIndex(i);
            hosts.insert(settings.value("uuid").toString(),
                         { settings.value("hostname").toString(), settings.value("srvcert").toByteArray(),
                           settings.value("mac").toByteArray() });
        }
        settings.endArray();
        return hosts;
    }

    // Pairs the folder with the host at its address, with that PIN typed on the host.
    ProgramRun pairByPin(const ProgramFolder& folder, const QString& host, const QString& pin)
    {
        auto program = startCorvantis(folder, { "pair", host, "--pin", pin });
        // A pairing that fails before the PIN is asked for ends all the same: whichever comes.
        const auto prompted = [this] { return m_Host.pairingStatus().value("waitingForPin").toBool(); };
        QTest::qWaitFor([&] { return prompted() || program->state() == QProcess::NotRunning; }, TestDeadline::ms());
        if (prompted()) {
            m_Host.submitPin(pin);
        }
        return finish(*program);
    }

private slots:
    void initTestCase()
    {
        // The program finds a host typed as a bare address on the default ports.
        QVERIFY2(m_Host.start("gfe7", QJsonObject { { "requirePairing", true }, { "apps", testApps() } },
                              { "--http-port", "47989", "--https-port", "47984" }),
                 qPrintable(m_Host.lastError()));
        QCOMPARE(m_Host.httpPort(), quint16(47989));
        m_Paired = std::make_unique<ProgramFolder>();
        m_Unpaired = std::make_unique<ProgramFolder>();
        QVERIFY(m_Paired->isValid());
        QVERIFY(m_Unpaired->isValid());
    }

    void pairWithPin()
    {
        auto program = startCorvantis(*m_Paired, { "pair", k_Host, "--pin", "4321" });
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin("4321"));
        const ProgramRun run = finish(*program);

        QCOMPARE(run.exitCode, 0);
        QByteArray missing;
        QVERIFY2(inOrder(run.err,
                         { "[PAIR-DEBUG] Headless pairing: host=127.0.0.1 pin=4321\n",
                           "[PAIR-DEBUG] ComputerManager created, calling launcher->execute()\n",
                           "[PAIR-DEBUG] Executed: seeking computer '127.0.0.1', pin has credentials=0\n",
                           "[PAIR-DEBUG] searchingComputer signal\n",
                           "[PAIR-DEBUG] Signals connected, entering event loop\n",
                           "[PAIR-DEBUG] ComputerFound: name='TESTHOST' pairState=2 state=1\n",
                           "[PAIR-DEBUG] Calling pairHost() with pin\n",
                           "[PAIR-DEBUG] pairing signal: host=TESTHOST pin=4321\n",
                           "[PAIR-DEBUG] PairingCompleted: SUCCESS\n",
                           "[PAIR-DEBUG] success signal received, quitting\n" },
                         &missing),
                 (missing + "\n--- in ---\n" + run.err).constData());

        // Both sides keep the pairing: the host knows our certificate, we pinned the host's.
        QCOMPARE(m_Host.pairingStatus().value("paired").toObject().size(), 1);
        QCOMPARE(recordedCertificate(*m_Paired), QString::fromLatin1(m_Host.certificate().toPem()));
    }

    void pairAgainIsRefused()
    {
        QVERIFY(m_Host.clearRequests());
        const ProgramRun run = runCorvantis(*m_Paired, { "pair", k_Host, "--pin", "1234" }, m_Paired->environment());
        if (!run.err.contains("Already paired")) {
            qWarning("%s", run.err.constData());
        }
        QCOMPARE(run.exitCode, 1);
        // Log lines of other threads are written from a queue and may land between these.
        QByteArray missing;
        QVERIFY2(inOrder(run.err,
                         { "[PAIR-DEBUG] ComputerFound: name='TESTHOST' pairState=1 state=1\n",
                           "[PAIR-DEBUG] Already paired, emitting failed\n",
                           "[PAIR-DEBUG] failed signal: TESTHOST is already paired\n" },
                         &missing),
                 (missing + "\n--- in ---\n" + run.err).constData());
        QCOMPARE(m_Host.requestsFor("pair").size(), 0);
    }

    void wrongPinFails()
    {
        auto program = startCorvantis(*m_Unpaired, { "pair", k_Host, "--pin", "1111" });
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin("2222"));
        const ProgramRun run = finish(*program);

        QCOMPARE(run.exitCode, 1);
        QByteArray missing;
        QVERIFY2(inOrder(run.err,
                         { "[PAIR-DEBUG] PairingCompleted: FAILED - The PIN from the PC didn't match. Please try again.\n",
                           "[PAIR-DEBUG] failed signal: The PIN from the PC didn't match. Please try again.\n" },
                         &missing),
                 (missing + "\n--- in ---\n" + run.err).constData());
        QVERIFY(recordedCertificate(*m_Unpaired).isEmpty());
    }

    void listApps_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("out");

        // A line feed in a name cannot forge a line of its own.
        const QByteArray plain = "Desktop\nSteam, \"Big\" Picture\nTwo Lines\n100% %1 Done\n";
        const QByteArray csv = "Name, ID, HDR Support, App Collection Game, Hidden, Direct Launch, Boxart URL\n"
                               "\"Desktop\",1,false,false,false,false,\"qrc:/res/no_app_image.png\"\n"
                               "\"Steam, \"\"Big\"\" Picture\",7,true,false,false,false,\"qrc:/res/no_app_image.png\"\n"
                               "\"Two Lines\",12,false,false,false,false,\"qrc:/res/no_app_image.png\"\n"
                               "\"100% %1 Done\",30,false,false,false,false,\"qrc:/res/no_app_image.png\"\n";
        const QByteArray verbose = "Establishing connection to PC...\nLoading app list...\n";
        QTest::newRow("plain") << QStringList {} << plain;
        QTest::newRow("csv") << QStringList { "--csv" } << csv;
        QTest::newRow("verbose") << QStringList { "--verbose" } << verbose + plain;
        QTest::newRow("csv verbose") << QStringList { "-verbose", "-csv" } << verbose + csv;
    }

    void listApps()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, out);
        const ProgramRun run = runCorvantis(*m_Paired, QStringList { "list", k_Host } + options, m_Paired->environment());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, out);
        // None of the Qt, SDL or FFmpeg chatter of the other modes.
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    }

    void listWithoutAnyDisplay()
    {
        // As from an ssh session or on a server.
        const ProgramRun run = runCorvantisWithoutDisplay(*m_Paired, { "list", k_Host });
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, QByteArray("Desktop\nSteam, \"Big\" Picture\nTwo Lines\n100% %1 Done\n"));
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    }

    void listUnpaired_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("plain") << QStringList {};
        QTest::newRow("csv") << QStringList { "--csv" };
    }

    void listUnpaired()
    {
        QFETCH(QStringList, options);
        const ProgramRun run = runCorvantis(*m_Unpaired, QStringList { "list", k_Host } + options, m_Unpaired->environment());
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.err, k_NotPaired);
        QVERIFY(run.out.isEmpty());
    }

    void brokenAppListExitsOne()
    {
        QVERIFY(m_Host.setFault("https:applist", QJsonObject { { "statusCode", 503 }, { "statusMessage", "Service busy" } }));
        const ProgramRun run = runCorvantis(*m_Paired, { "list", k_Host, "--csv" }, m_Paired->environment());
        QVERIFY(m_Host.setFault("https:applist", QJsonObject {}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.endsWith("\n") && run.err.contains("Service busy") && run.err.count('\n') == 1,
                 run.err.constData());
    }

    void truncatedAppListExitsOne()
    {
        QVERIFY(m_Host.setFault("https:applist", QJsonObject { { "malformed", true } }));
        const ProgramRun run = runCorvantis(*m_Paired, { "list", k_Host }, m_Paired->environment());
        QVERIFY(m_Host.setFault("https:applist", QJsonObject {}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }

    void credentialPairing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input"); // standard input, when the password is asked for
        QTest::newRow("password on the command line") << QStringList { "--pin", "gamer:S3cret!pw" } << QByteArray();
        QTest::newRow("user name only") << QStringList { "--pin", "gamer" } << QByteArray("S3cret!pw\n");
        QTest::newRow("user name and colon") << QStringList { "-pin=gamer:" } << QByteArray("S3cret!pw\n");
    }

    void credentialPairing()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QVERIFY(m_Host.configure(QJsonObject { { "webApi", QJsonObject { { "user", "gamer" }, { "password", "S3cret!pw" } } },
                                               { "faults", QJsonObject { { "serverinfo", QJsonObject { { "delayMs", 1000 } } } } } }));
        ProgramFolder folder;
        QVERIFY(folder.isValid());

        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.setProcessEnvironment(folder.environment());
        program.start(QStringLiteral("setsid"), QStringList { "-w", CORVANTIS_PROGRAM_PATH, "pair", k_Host } + args);
        QVERIFY(program.waitForStarted());
        program.write(input);
        program.closeWriteChannel();

        // Once the command line is read, and while the program waits for the slow host, nobody
        // can read the password from the process list.
        QByteArray err;
        program.setReadChannel(QProcess::StandardError);
        while (!err.contains("[PAIR-DEBUG] Headless pairing") && program.waitForReadyRead(TestDeadline::ms())) {
            err += program.readAllStandardError();
        }
        QFile proc(QStringLiteral("/proc/%1/cmdline").arg(program.processId()));
        QVERIFY(proc.open(QIODevice::ReadOnly));
        const QByteArray cmdline = proc.readAll();
        QVERIFY2(cmdline.contains("gamer"), cmdline.constData());

        const ProgramRun run = finish(program, err);
        QVERIFY(m_Host.configure(QJsonObject { { "faults", QJsonObject {} } }));

        QCOMPARE(run.exitCode, 0);
        QVERIFY2(!cmdline.contains("S3cret"), cmdline.constData());
        QVERIFY2(!run.out.contains("S3cret") && !run.err.contains("S3cret"), run.err.constData());
        QByteArray missing;
        QVERIFY2(inOrder(run.err,
                         { "[PAIR-DEBUG] Headless pairing: host=127.0.0.1 pin=****\n",
                           "[PAIR-DEBUG] Executed: seeking computer '127.0.0.1', pin has credentials=1\n",
                           "[PAIR-DEBUG] pairing signal: host=TESTHOST pin=****\n",
                           "[PAIR-DEBUG] PairingCompleted: SUCCESS\n" },
                         &missing),
                 (missing + "\n--- in ---\n" + run.err).constData());
        QCOMPARE(recordedCertificate(folder), QString::fromLatin1(m_Host.certificate().toPem()));
        QVERIFY(m_Host.control("POST", "/pairing/reset").isNull() == false);
    }

    void passwordPromptDoesNotEcho()
    {
        // A real terminal: the program is the session leader of a pseudo-terminal, as under a shell.
        QVERIFY(m_Host.configure(QJsonObject { { "webApi", QJsonObject { { "user", "gamer" }, { "password", "S3cret!pw" } } } }));
        ProgramFolder folder;
        QVERIFY(folder.isValid());
        const QString script = QStringLiteral(R"PY(
import os, pty, sys
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])
seen = b''
answered = False
while True:
    try:
        chunk = os.read(fd, 4096)
    except OSError:
        break
    if not chunk:
        break
    seen += chunk
    if not answered and b'Password for gamer: ' in seen:
        os.write(fd, b'S3cret!pw\n')
        answered = True
status = os.waitpid(pid, 0)[1]
sys.stdout.buffer.write(seen)
sys.exit(os.waitstatus_to_exitcode(status))
)PY");
        const ProgramRun run = runIn(folder, QStringLiteral("/usr/bin/python3"),
                                     { "-c", script, CORVANTIS_PROGRAM_PATH, "pair", k_Host, "--pin", "gamer" },
                                     folder.environment());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("Password for gamer: "), run.out.constData());
        QVERIFY2(!run.out.contains("S3cret"), run.out.constData());
        QVERIFY2(run.out.contains("[PAIR-DEBUG] PairingCompleted: SUCCESS"), run.out.constData());
        m_Host.control("POST", "/pairing/reset");
    }

    void signalAtPasswordPromptRestoresEcho_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl-C") << "ctrl-c";
        QTest::newRow("SIGTERM") << "sigterm";
        QTest::newRow("SIGHUP") << "sighup";
    }

    void signalAtPasswordPromptRestoresEcho()
    {
        QFETCH(QString, how);
        ProgramFolder folder;
        QVERIFY(folder.isValid());
        // The program is the session leader of a pseudo-terminal; the script reports the
        // terminal's echo flag at the prompt and after the program has gone, and how it ended.
        const QString script = QStringLiteral(R"PY(
import os, pty, signal, sys, termios
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[2], sys.argv[2:])
def echo():
    return 'on' if termios.tcgetattr(fd)[3] & termios.ECHO else 'off'
seen = b''
while b'Password for gamer: ' not in seen:
    chunk = os.read(fd, 4096)
    if not chunk:
        sys.exit('no prompt: %r' % seen)
    seen += chunk
at_prompt = echo()
if sys.argv[1] == 'ctrl-c':
    os.write(fd, b'\x03')
else:
    os.kill(pid, signal.SIGTERM if sys.argv[1] == 'sigterm' else signal.SIGHUP)
status = os.waitpid(pid, 0)[1]
ended = 'signal %d' % os.WTERMSIG(status) if os.WIFSIGNALED(status) else 'exit %d' % os.WEXITSTATUS(status)
print('prompt=%s after=%s %s' % (at_prompt, echo(), ended))
)PY");
        const ProgramRun run = runIn(folder, QStringLiteral("/usr/bin/python3"),
                                     { "-c", script, how, CORVANTIS_PROGRAM_PATH, "pair", k_Host, "--pin", "gamer" },
                                     folder.environment());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const int signal = how == "ctrl-c" ? SIGINT : how == "sigterm" ? SIGTERM : SIGHUP;
        // Ended by the signal as before, but with the terminal given back.
        QCOMPARE(run.out.trimmed(), QStringLiteral("prompt=off after=on signal %1").arg(signal).toLatin1());
    }

    // A host's name and application names reach the terminal with no character that moves it,
    // starts a line or turns it round: the XML reply carries CR, LF, the 8-bit CSI and OSC, an
    // unterminated bidi override, an isolate, a zero-width space and a byte order mark, and what
    // the program prints of them is the words with one space for each line break.
    void hostTextsPrintPlain()
    {
        const QString evilName = QString("Evil\r\nPC") + QChar(0x9b) + "2J" + QChar(0x9d) + "0;title" + QChar(0x202e) +
                                 "desrever" + QChar(0x200b) + QChar(0xfeff);
        const QByteArray keptName = "Evil PC2J0;titledesrever";
        const QJsonArray evilApps {
            QJsonObject { { "ID", 3 }, { "AppTitle", QString("Game\r\n") + QChar(0x9b) + "31mRed" + QChar(0x202e) } },
            QJsonObject { { "ID", 4 }, { "AppTitle", QString("Tab\tand") + QChar(0x85) + "next" + QChar(0x2066) + QChar(0x200b) } }
        };
        QVERIFY(m_Host.configure({ { "hostname", evilName }, { "apps", evilApps } }));
        const auto restore = qScopeGuard([this] { m_Host.configure({ { "hostname", "TESTHOST" }, { "apps", testApps() } }); });
        const auto plain = [](const ProgramRun& run) {
            for (const QByteArray& stream : { run.out, run.err }) {
                for (const char32_t c : QString::fromUtf8(stream).toUcs4()) {
                    const QChar::Category category = QChar::category(c);
                    if (c != U'\n' && (category == QChar::Other_Control || category == QChar::Other_Format)) {
                        return false;
                    }
                }
            }
            return true;
        };

        ProgramFolder folder;
        QVERIFY(folder.isValid());
        auto program = startCorvantis(folder, { "pair", k_Host, "--pin", "2468" });
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin("2468"));
        const ProgramRun paired = finish(*program);
        QVERIFY2(paired.exitCode == 0, paired.err.constData());
        QVERIFY2(plain(paired), paired.err.toPercentEncoding(" \n[]:='").constData());
        QByteArray missing;
        QVERIFY2(inOrder(paired.err,
                         { "[PAIR-DEBUG] ComputerFound: name='" + keptName + "' pairState=2 state=1\n",
                           "[PAIR-DEBUG] pairing signal: host=" + keptName + " pin=2468\n" },
                         &missing),
                 (missing + "\n--- in ---\n" + paired.err).constData());

        const ProgramRun listed = runCorvantis(folder, { "list", k_Host }, folder.environment());
        QVERIFY2(listed.exitCode == 0, listed.err.constData());
        QCOMPARE(listed.out, QByteArray("Game 31mRed\nTab and next\n"));
        const ProgramRun csv = runCorvantis(folder, { "list", k_Host, "--csv" }, folder.environment());
        QVERIFY2(csv.exitCode == 0, csv.err.constData());
        QVERIFY2(plain(csv), csv.out.toPercentEncoding(" \n\",").constData());
        QVERIFY2(csv.out.contains("\n\"Game 31mRed\",3,") && csv.out.contains("\n\"Tab and next\",4,"),
                 csv.out.constData());

        // The record keeps the name as it was printed.
        QSettings settings(folder.iniPath(), QSettings::IniFormat);
        QCOMPARE(settings.beginReadArray("hosts"), 1);
        settings.setArrayIndex(0);
        QCOMPARE(settings.value("hostname").toString().toUtf8(), keptName);
        settings.endArray();

        ProgramFolder unpaired;
        QVERIFY(unpaired.isValid());
        const ProgramRun refused = runCorvantis(unpaired, { "list", k_Host }, unpaired.environment());
        QCOMPARE(refused.exitCode, 255);
        QVERIFY2(plain(refused), refused.err.toPercentEncoding(" \n").constData());
        QVERIFY2(refused.err.contains(keptName), refused.err.constData());
    }

    // Last, as it changes the host: it comes back reinstalled (a new certificate and unique id,
    // the same name and address). The list says its identity changed and how to pair it again;
    // pairing it again leaves one record under the new id, which the list then finds paired.
    void reinstalledHostPairsAgainAndLists()
    {
        const QString newUuid = m_Host.reinstall();
        QVERIFY2(!newUuid.isEmpty(), qPrintable(m_Host.lastError()));
        const ProgramRun changed = runCorvantis(*m_Paired, { "list", k_Host }, m_Paired->environment());
        QVERIFY(changed.exitCode != 0);
        QVERIFY2(changed.err.contains("The identity of TESTHOST has changed") &&
                     changed.err.contains("\"corvantis pair --pin <4-digit PIN> 127.0.0.1\""),
                 changed.err.constData());
        QVERIFY2(!changed.err.contains("has not been paired"), changed.err.constData());

        auto program = startCorvantis(*m_Paired, { "pair", k_Host, "--pin", "5678" });
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin("5678"));
        const ProgramRun paired = finish(*program);
        QVERIFY2(paired.exitCode == 0, paired.err.constData());

        QSettings settings(m_Paired->iniPath(), QSettings::IniFormat);
        QCOMPARE(settings.beginReadArray("hosts"), 1);
        settings.setArrayIndex(0);
        QCOMPARE(settings.value("uuid").toString(), newUuid);
        QCOMPARE(settings.value("srvcert").toByteArray(), m_Host.certificate().toPem());
        settings.endArray();

        const ProgramRun listed = runCorvantis(*m_Paired, { "list", k_Host }, m_Paired->environment());
        QVERIFY2(listed.exitCode == 0, listed.err.constData());
        QCOMPARE(listed.out, QByteArray("Desktop\nSteam, \"Big\" Picture\nTwo Lines\n100% %1 Done\n"));
    }

    // After that: another PC (another name and MAC) takes the paired PC's address. Pairing the
    // address pairs that PC as a record of its own; the paired PC's record stays as it was.
    void anotherPcOnThePairedAddressPairsAsItself()
    {
        QSettings before(m_Paired->iniPath(), QSettings::IniFormat);
        QCOMPARE(before.beginReadArray("hosts"), 1);
        before.setArrayIndex(0);
        const QString pairedUuid = before.value("uuid").toString();
        const QByteArray pairedCert = before.value("srvcert").toByteArray();
        before.endArray();

        const QString otherUuid = m_Host.reinstall();
        QVERIFY2(!otherUuid.isEmpty(), qPrintable(m_Host.lastError()));
        QVERIFY(m_Host.configure({ { "hostname", "OTHERPC" }, { "mac", "02:00:00:00:00:03" } }));
        auto program = startCorvantis(*m_Paired, { "pair", k_Host, "--pin", "4321" });
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin("4321"));
        const ProgramRun paired = finish(*program);
        QVERIFY2(paired.exitCode == 0, paired.err.constData());
        QVERIFY2(paired.err.contains("ComputerFound: name='OTHERPC'"), paired.err.constData());

        QMap<QString, QPair<QString, QByteArray>> records;
        QSettings settings(m_Paired->iniPath(), QSettings::IniFormat);
        const int count = settings.beginReadArray("hosts");
        for (int i = 0; i < count; i++) {
            settings.setArrayIndex(i);
            records.insert(settings.value("uuid").toString(),
                           { settings.value("hostname").toString(), settings.value("srvcert").toByteArray() });
        }
        settings.endArray();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.value(pairedUuid), qMakePair(QString("TESTHOST"), pairedCert));
        QCOMPARE(records.value(otherUuid), qMakePair(QString("OTHERPC"), m_Host.certificate().toPem()));
    }

    // Another PC at a paired PC's address, or the paired PC reinstalled there: list and pair act
    // on the record of the PC that answers. Only the same MAC on both sides makes it the paired
    // PC, which then pairs again with its data. Otherwise it is a PC of its own: listed as not
    // paired, paired as itself, then listed by its address and by its name; the paired PC's
    // record, certificate, MAC and power-on values stay as they were. Sought by the old record's
    // name, the pairing says which PC it paired, and the list then names that PC instead of
    // advising the same pairing again. A host that claims the id of another PC of the list is
    // named or refused, and that PC's record is not taken.
    void anotherPcAtAPairedAddress_data()
    {
        QTest::addColumn<QString>("customName"); // the user's name for the paired PC, or none
        QTest::addColumn<QString>("oldMac");     // what the paired PC reported
        // "reinstall"; "uuid": the same PC under another PC's id; "zulu": reinstalled under the id
        // of an unpaired PC of the list.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("newMac");     // what the PC at the address reports now
        // "same" PC; another PC "apart", or the same sought by the old record's name ("apart by
        // name"); a "conflict"; "refused" (the old record paired again), "refused at the
        // address", or the same where Zulu is the only record, paired ("refused, Zulu alone")
        QTest::addColumn<QString>("outcome");
        const QString mac = "02:00:00:00:00:01";
        const QString zero = "00:00:00:00:00:00";
        QTest::newRow("reinstalled: the same MAC, a name of the user's") << "Living room" << mac << "reinstall" << mac << "same";
        QTest::newRow("a name of the user's, the new PC's MAC all zero") << "Living room" << mac << "reinstall" << zero << "apart";
        QTest::newRow("the same, sought by the user's name") << "Living room" << mac << "reinstall" << zero << "apart by name";
        QTest::newRow("the same name, the new PC's MAC all zero") << "" << mac << "reinstall" << zero << "apart";
        QTest::newRow("the same name, the paired PC reported no MAC") << "" << "" << "reinstall" << "02:00:00:00:00:02" << "apart";
        QTest::newRow("the paired PC's certificate under another PC's id") << "" << mac << "uuid" << mac << "conflict";
        QTest::newRow("another PC under the id of an unpaired PC of the list") << "" << "" << "zulu" << "" << "refused";
        QTest::newRow("the same, sought by its address") << "" << "" << "zulu" << "" << "refused at the address";
        QTest::newRow("another PC under the id of a paired PC elsewhere") << "" << "" << "zulu" << "" << "refused, Zulu alone";
    }

    void anotherPcAtAPairedAddress()
    {
        QFETCH(QString, customName);
        QFETCH(QString, oldMac);
        QFETCH(QString, change);
        QFETCH(QString, newMac);
        QFETCH(QString, outcome);
        const bool zuluAlone = outcome == "refused, Zulu alone";
        const bool refusedAtAddress = outcome == "refused at the address" || zuluAlone;
        const bool refused = outcome == "refused" || refusedAtAddress;
        const bool byName = outcome == "apart by name";
        const QString denUuid = "9d9d9d9d-0000-4000-8000-00000000009d";
        const QString zuluUuid = "2a2a2a2a-0000-4000-8000-00000000002a";
        const QSslCertificate earlier = m_Host.certificate();
        const QString oldUuid = m_Host.reinstall();
        QVERIFY2(!oldUuid.isEmpty(), qPrintable(m_Host.lastError()));
        QVERIFY(m_Host.configure({ { "hostname", "TESTHOST" }, { "mac", oldMac } }));
        const auto restore = qScopeGuard([this] { m_Host.configure({ { "mac", "02:00:00:00:00:01" } }); });
        ProgramFolder folder;
        QVERIFY(folder.isValid());
        const ProgramRun first = pairByPin(folder, k_Host, "1357");
        QVERIFY2(first.exitCode == 0, first.err.constData());
        const StoredHost paired = storedHosts(folder).value(oldUuid);
        QVERIFY(!paired.certificate.isEmpty());
        {
            QSettings settings(folder.iniPath(), QSettings::IniFormat);
            settings.beginWriteArray("hosts");
            settings.setArrayIndex(0);
            if (!customName.isEmpty()) {
                settings.setValue("hostname", customName);
                settings.setValue("customname", true);
            }
            if (outcome == "conflict") {
                // Another PC of the list, paired elsewhere with a certificate of its own.
                settings.setArrayIndex(1);
                settings.setValue("hostname", "Den");
                settings.setValue("customname", true);
                settings.setValue("uuid", denUuid);
                settings.setValue("manualaddress", "127.0.0.98");
                settings.setValue("manualport", 47989);
                settings.setValue("srvcert", earlier.toPem());
            } else if (zuluAlone) {
                // The only PC of the list, elsewhere, paired with the certificate the host had.
                settings.endArray();
                settings.remove("hosts");
                settings.beginWriteArray("hosts");
                settings.setArrayIndex(0);
                settings.setValue("hostname", "Zulu");
                settings.setValue("uuid", zuluUuid);
                settings.setValue("manualaddress", "127.0.0.97");
                settings.setValue("manualport", 47989);
                settings.setValue("srvcert", paired.certificate);
            } else if (refused) {
                // An unpaired PC of the list, elsewhere, with power-on values of its own.
                settings.setArrayIndex(1);
                settings.setValue("hostname", "Zulu");
                settings.setValue("uuid", zuluUuid);
                settings.setValue("manualaddress", "127.0.0.97");
                settings.setValue("manualport", 47989);
            }
            settings.endArray();
            settings.setValue("poweron/" + oldUuid + "/vid", "42");
            if (refused) {
                settings.setValue("poweron/" + zuluUuid + "/vid", "77");
            }
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
        }
        const QMap<QString, StoredHost> before = storedHosts(folder);
        const QString oldName = customName.isEmpty() ? QString("TESTHOST") : customName;

        QString newUuid;
        if (change == "reinstall") {
            newUuid = m_Host.reinstall();
            QVERIFY2(!newUuid.isEmpty(), qPrintable(m_Host.lastError()));
            QVERIFY(m_Host.configure({ { "mac", newMac } }));
        } else if (change == "zulu") {
            QCOMPARE(m_Host.reinstall(zuluUuid), zuluUuid);
            QVERIFY(m_Host.configure({ { "hostname", "Other" }, { "mac", newMac } }));
        } else {
            QVERIFY(m_Host.configure({ { "uuid", denUuid } }));
        }
        const auto restoreUuid = qScopeGuard([&] {
            if (change == "uuid") {
                m_Host.configure({ { "uuid", oldUuid } });
            } else if (change == "zulu") {
                m_Host.configure({ { "hostname", "TESTHOST" } });
            }
        });

        // The paired PC's record by its name, where another PC names another record's id; or that
        // PC by its address, which names Zulu's id: Zulu's record is not taken, and the PC is
        // named at once, not sought until the seek gives up.
        const QString target = outcome == "refused" || byName ? oldName : k_Host;
        QElapsedTimer clock;
        clock.start();
        const ProgramRun listed = runCorvantis(folder, { "list", target }, folder.environment());
        QVERIFY(listed.out.isEmpty());
        const QByteArray zuluRefusal = "The PC at 127.0.0.1 answers with the identity of Zulu, another PC of your list";
        if (refusedAtAddress) {
            QCOMPARE(listed.exitCode, 255);
            QVERIFY2(listed.err.startsWith(zuluRefusal) && listed.err.count('\n') == 1, listed.err.constData());
            QVERIFY2(clock.elapsed() < 25000, qPrintable(QString::number(clock.elapsed())));
        } else if (outcome == "same" || outcome == "refused") {
            QVERIFY(listed.exitCode != 0);
            QVERIFY2(listed.err.contains("The identity of " + oldName.toUtf8() + " has changed"), listed.err.constData());
        } else if (outcome == "apart") {
            QCOMPARE(listed.exitCode, 255);
            QCOMPARE(listed.err, k_NotPaired);
        } else if (byName) {
            // The name quoted as a shell needs it.
            QCOMPARE(listed.exitCode, 255);
            QCOMPARE(listed.err, QByteArray("The identity of Living room has changed: it no longer presents the "
                                            "certificate it was paired with. If it was reinstalled, pair it again "
                                            "with \"corvantis pair --pin <4-digit PIN> 'Living room'\" and enter "
                                            "that PIN on the host; otherwise delete it in Corvantis Client.\n"));
        } else {
            QCOMPARE(listed.exitCode, 255);
            QVERIFY2(listed.err.startsWith(oldName.toUtf8() + " now answers with the identity of Den") &&
                         listed.err.endsWith(".\n") && listed.err.count('\n') == 1,
                     listed.err.constData());
            QCOMPARE(storedHosts(folder).keys(), before.keys());
            QCOMPARE(storedHosts(folder).value(oldUuid).certificate, paired.certificate);
            QCOMPARE(storedHosts(folder).value(denUuid).certificate, earlier.toPem());
            return;
        }

        const ProgramRun again = pairByPin(folder, target, "2468");
        if (refused) {
            QCOMPARE(again.exitCode, 1);
            QVERIFY2(again.err.contains((outcome == "refused" ? "PairingCompleted: FAILED - " : "failed signal: ") + zuluRefusal),
                     again.err.constData());
            QCOMPARE(storedHosts(folder).keys(), before.keys());
            QCOMPARE(storedHosts(folder).value(oldUuid).certificate, before.value(oldUuid).certificate);
            QCOMPARE(storedHosts(folder).value(zuluUuid).name, QString("Zulu"));
            QCOMPARE(storedHosts(folder).value(zuluUuid).certificate, before.value(zuluUuid).certificate);
            QCOMPARE(QSettings(folder.iniPath(), QSettings::IniFormat).value("poweron/" + zuluUuid + "/vid").toString(),
                     QString("77"));
            return;
        }
        const QByteArray answered = "Living room does not answer at 127.0.0.1: the PC there is TESTHOST, another PC "
                                    "of your list. If Living room is gone, delete it in Corvantis Client.";
        if (byName) {
            // The PC named is not the one paired.
            QCOMPARE(again.exitCode, 1);
            QVERIFY2(again.err.contains("[PAIR-DEBUG] failed signal: Paired TESTHOST, the PC at 127.0.0.1, as a PC of "
                                        "its own: it is another PC than Living room, which was left as it was. If "
                                        "Living room is gone, delete it in Corvantis Client.\n"),
                     again.err.constData());
        } else {
            QVERIFY2(again.exitCode == 0, again.err.constData());
        }
        const QByteArray found = outcome == "same" || byName ? oldName.toUtf8() : QByteArray("TESTHOST");
        QVERIFY2(again.err.contains("ComputerFound: name='" + found + "'"), again.err.constData());
        const QMap<QString, StoredHost> after = storedHosts(folder);
        const QString oldVid = QSettings(folder.iniPath(), QSettings::IniFormat).value("poweron/" + oldUuid + "/vid").toString();
        const QString newVid = QSettings(folder.iniPath(), QSettings::IniFormat).value("poweron/" + newUuid + "/vid").toString();
        if (outcome == "same") {
            QCOMPARE(after.keys(), QStringList { newUuid });
            QCOMPARE(after.value(newUuid).name, oldName);
            QCOMPARE(after.value(newUuid).certificate, m_Host.certificate().toPem());
            QCOMPARE(newVid, QString("42"));
            QVERIFY(oldVid.isEmpty());
        } else {
            QCOMPARE(after.size(), 2);
            QCOMPARE(after.value(oldUuid).name, oldName);
            QCOMPARE(after.value(oldUuid).certificate, paired.certificate);
            QCOMPARE(after.value(oldUuid).mac, paired.mac);
            QCOMPARE(after.value(newUuid).name, QString("TESTHOST"));
            QCOMPARE(after.value(newUuid).certificate, m_Host.certificate().toPem());
            QCOMPARE(oldVid, QString("42"));
            QVERIFY(newVid.isEmpty());
            if (byName) {
                // The old record now names the PC that answers at its address, and a pairing
                // under its name is refused before any PIN is asked for.
                const ProgramRun named = runCorvantis(folder, { "list", oldName }, folder.environment(), TestDeadline::ms());
                QCOMPARE(named.exitCode, 255);
                QCOMPARE(named.err, answered + "\n");
                QVERIFY(m_Host.clearRequests());
                const ProgramRun pairedAgain =
                    runCorvantis(folder, { "pair", oldName, "--pin", "1357" }, folder.environment(), TestDeadline::ms());
                QCOMPARE(pairedAgain.exitCode, 1);
                QVERIFY2(pairedAgain.err.contains("[PAIR-DEBUG] failed signal: " + answered + "\n"),
                         pairedAgain.err.constData());
                QCOMPARE(m_Host.requestsFor("pair").size(), 0);
                QCOMPARE(storedHosts(folder).value(oldUuid).certificate, paired.certificate);
            }
            // The PC paired is usable at once by its address and by its name, which the old
            // record may share: the one that answers is listed, not the one that no longer does.
            for (const QString& sought : { k_Host, QString("TESTHOST") }) {
                const ProgramRun apps = runCorvantis(folder, { "list", sought }, folder.environment());
                QVERIFY2(apps.exitCode == 0, qPrintable(sought + ": " + apps.err));
                QCOMPARE(apps.out, QByteArray("Desktop\nSteam, \"Big\" Picture\nTwo Lines\n100% %1 Done\n"));
            }
        }
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestCliHosts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clihosts.moc"
