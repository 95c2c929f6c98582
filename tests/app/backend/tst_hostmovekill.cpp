// A host that proves its pinned certificate under a new id moves what the client keeps about it
// (stored accounts, power-on values) to that id before its record in the host list takes it,
// and the move is recorded first. The list is written all the time meanwhile, and the process is
// killed while the account's record file moves: at the unlink of its old name (both names left),
// or just after it (only the new name left). The list is then still under the old id, so the
// next start brings the account back to the old id, leaving one copy of it; the run after that
// takes the new id again and finds everything under it, and nothing under the old id. An account
// and a power-on value saved under the old id after the kill (before the next start, or after
// it while the record still has the old id) are the ones that reach the new id.
//
// strace holds the link of the account's record to its new name long enough for the list to be
// written several times; then it kills the process at the unlink, or holds the unlink on its way
// out until the test has seen the old name go and kills the process itself.
#include "deadline.h"
#include "testhostprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

const QString k_OldUuid = "55555555-eeee-4000-8000-000000000005";
const QString k_NewUuid = "66666666-ffff-4000-8000-000000000006";
const QString k_OtherUuid = "88888888-bbbb-4000-8000-000000000008";

struct ChildRun
{
    bool killed = false;
    int exitCode = -1;
    QStringList lines;
    QString log; // the end of the child's log, for a failure to show

    QString described() const
    {
        return "lines " + lines.join('|') + " exit " + QString::number(exitCode) + (killed ? " killed" : "") + "\n" + log;
    }
};

// Gone, or a zombie without a thread left: nothing of the process writes a file any more. The
// leader turns zombie while other threads of a killed process may still end a call.
bool hasEnded(pid_t pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + "/stat"));
        if (stat.open(QIODevice::ReadOnly)) {
            const QString state = QString::fromLatin1(stat.readAll()).section(')', -1).trimmed();
            if (!state.startsWith('Z') && !state.startsWith('X')) {
                return false;
            }
        }
    }
    return true;
}

class MoveChild
{
public:
    explicit MoveChild(const QString& home) : m_Home(home) {}

    // Until the child ends. killWhenGone: a file whose removal the test waits for, then kills
    // the child (whose first line names its process id) and waits until it has gone.
    ChildRun run(const QStringList& args, const QStringList& wrap = {}, const QString& killWhenGone = QString()) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MOVECHILD_PASSWORD", "local password");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Each case keeps its own settings, credential folder and client identity.
        env.insert("HOME", m_Home);
        env.insert("XDG_CONFIG_HOME", m_Home + "/config");
        env.insert("XDG_DATA_HOME", m_Home + "/data");
        env.insert("XDG_CACHE_HOME", m_Home + "/cache");
        process.setProcessEnvironment(env);
        const QStringList command = wrap + QStringList { HOSTMOVECHILD_PATH } + args;
        process.start(command.first(), command.mid(1));
        ChildRun run;
        QByteArray output;
        const QDeadlineTimer deadline(TestDeadline::ms());
        bool signalled = false;
        while (!process.waitForFinished(50) && process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            output += process.readAllStandardOutput();
            if (killWhenGone.isEmpty() || signalled || QFile::exists(killWhenGone)) {
                continue;
            }
            const QString first = QString::fromUtf8(output).section('\n', 0, 0);
            if (first.startsWith("pid ")) {
                // strace keeps the killed tracee's call held until its delay ends; ended too, it
                // lets the tracee go, which dies at once of the signal it has.
                const pid_t pid = static_cast<pid_t>(first.mid(4).toLongLong());
                ::kill(pid, SIGKILL);
                process.kill();
                signalled = true;
                if (!QTest::qWaitFor([pid] { return hasEnded(pid); }, TestDeadline::ms())) {
                    run.log = "the killed child has not ended\n";
                    break;
                }
            }
        }
        output += process.readAllStandardOutput();
        run.lines = QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts);
        if (process.state() != QProcess::NotRunning || !run.log.isEmpty()) {
            process.kill();
            process.waitForFinished();
            run.log += QString::fromUtf8(process.readAllStandardError().right(8192));
            run.log += "(ended by the test after " + QString::number(TestDeadline::ms()) + " ms)";
            return run;
        }
        run.log = QString::fromUtf8(process.readAllStandardError().right(8192));
        run.exitCode = process.exitCode();
        // strace ends with the signal its tracee died of, or reports it as 128 + the signal.
        run.killed = process.exitStatus() == QProcess::CrashExit || run.exitCode == 128 + 9;
        return run;
    }

private:
    QString m_Home;
};

// What the state of the child reports when everything stands under one id: the host list, the
// power-on value and the account under each id, the credential folder and the recorded moves.
QStringList stateUnder(const QString& uuid, const QString& user, const QString& vid)
{
    const bool old = uuid == k_OldUuid;
    return { "hosts " + uuid + "," + k_OtherUuid,
             "poweron " + k_OldUuid + " " + (old ? vid : QString()),
             "api " + k_OldUuid + (old ? " Valid " + user : QString(" Missing ")),
             "poweron " + k_NewUuid + " " + (old ? QString() : vid),
             "api " + k_NewUuid + (old ? QString(" Missing ") : " Valid " + user),
             "files " + uuid + "_api.bin",
             "moves " };
}

}

class TestHostMoveKill : public QObject
{
    Q_OBJECT

    TestHostProcess m_Host;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_Host.start("sunshine", QJsonObject { { "uuid", k_OldUuid }, { "hostname", "Station" }, { "mac", "" } },
                              { "--address", "127.0.0.1" }),
                 qPrintable(m_Host.lastError()));
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
    }

    void killWhileTheDataMovesLeavesOneCopy_data()
    {
        QTest::addColumn<bool>("afterTheUnlink");
        QTest::addColumn<QString>("saved");
        QTest::newRow("at the unlink") << false << "";
        QTest::newRow("at the unlink, saved before the next start") << false << "before start";
        QTest::newRow("just after the unlink") << true << "";
        QTest::newRow("just after the unlink, saved before the next start") << true << "before start";
        QTest::newRow("just after the unlink, saved after the next start") << true << "after start";
    }

    void killWhileTheDataMovesLeavesOneCopy()
    {
        QFETCH(bool, afterTheUnlink);
        QFETCH(QString, saved);
        QTemporaryDir home;
        const MoveChild child(home.path());
        QFile pem(home.filePath("host.pem"));
        QVERIFY(pem.open(QIODevice::WriteOnly));
        pem.write(m_Host.certificate().toPem());
        pem.close();

        const ChildRun setup = child.run({ "setup", m_Host.address(), QString::number(m_Host.httpPort()), pem.fileName(), k_OldUuid });
        QCOMPARE(setup.lines.value(0), QString("setup 1"));
        const QString record = setup.lines.value(1);
        QVERIFY2(QFile::exists(record), qPrintable(record));

        // Only the calls on the account's record: its link to the new name is held for 1.5 s
        // (the list is written meanwhile); the unlink of the old name is killed, or held on its
        // way out until the test has seen the name go.
        QStringList strace { "strace", "-f", "-qq", "-o", "/dev/null", "-P", record, "-e", "trace=link,unlink",
                             "-e", "inject=link:delay_enter=1500000:when=1" };
        strace << "-e" << (afterTheUnlink ? "inject=unlink:delay_exit=60000000:when=1" : "inject=unlink:signal=SIGKILL:when=1");
        const ChildRun killed = child.run({ "run", k_NewUuid }, strace, afterTheUnlink ? record : QString());
        if (!killed.killed) {
            QFAIL(qPrintable(killed.described() + "\nafter it: " + child.run({ "state", k_OldUuid, k_NewUuid }).lines.join('|')));
        }
        const ChildRun afterKill = child.run({ "state", k_OldUuid, k_NewUuid });
        QCOMPARE(afterKill.lines.value(0), "hosts " + k_OldUuid + "," + k_OtherUuid);
        QCOMPARE(afterKill.lines.value(1), "poweron " + k_OldUuid + " old-42");
        // Where the kill came: beside the old name, or in its place, the record has its new one.
        QCOMPARE(afterKill.lines.value(5), afterTheUnlink ? "files " + k_NewUuid + "_api.bin"
                                                          : "files " + k_OldUuid + "_api.bin," + k_NewUuid + "_api.bin");
        // The move was recorded before anything moved.
        QCOMPARE(afterKill.lines.value(6), "moves " + k_OldUuid);

        QString user = "erin";
        QString vid = "old-42";
        QStringList saveArgs;
        if (!saved.isEmpty()) {
            user = "frank";
            vid = "old-43";
            saveArgs = QStringList { k_OldUuid, user, vid };
        }
        if (saved == "before start") {
            QCOMPARE(child.run(QStringList { "save" } + saveArgs).lines, QStringList { "save 1" });
        }

        // The next start brings everything back to the old id, which the list still names.
        QCOMPARE(child.run({ "start", k_OldUuid, k_NewUuid }).lines,
                 saved == "after start" ? stateUnder(k_OldUuid, "erin", "old-42") : stateUnder(k_OldUuid, user, vid));

        // The run after it takes the new id again, and everything is found under it alone.
        const ChildRun again = child.run(QStringList { "finish", k_NewUuid } + (saved == "after start" ? saveArgs : QStringList()));
        QVERIFY2(again.exitCode == 0 && again.lines.value(again.lines.size() - 1) == "moved", qPrintable(again.described()));
        QCOMPARE(child.run({ "state", k_OldUuid, k_NewUuid }).lines, stateUnder(k_NewUuid, user, vid));
    }
};

QTEST_GUILESS_MAIN(TestHostMoveKill)
#include "tst_hostmovekill.moc"
