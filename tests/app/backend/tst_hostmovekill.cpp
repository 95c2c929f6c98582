// A host that proves its pinned certificate under a new id moves what the client keeps about it
// (stored accounts, power-on values) to that id before its record in the host list takes it:
// the list is written all the time meanwhile, and a process killed while the data moves leaves
// the list under the old id, so that the next run takes the new id again and finds everything
// under it. strace holds the link of the stored account's record to its new name long enough
// for the list to be written several times, then kills the process when the old name goes.
#include "testhostprocess.h"

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString k_OldUuid = "55555555-eeee-4000-8000-000000000005";
const QString k_NewUuid = "66666666-ffff-4000-8000-000000000006";

struct ChildRun
{
    bool killed = false;
    int exitCode = -1;
    QStringList lines;
};

ChildRun runChild(const QStringList& args, const QStringList& wrap = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MOVECHILD_PASSWORD", "local password");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    const QStringList command = wrap + QStringList { HOSTMOVECHILD_PATH } + args;
    process.start(command.first(), command.mid(1));
    ChildRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    // strace ends with the signal its tracee died of, or reports it as 128 + the signal.
    run.killed = process.exitStatus() == QProcess::CrashExit || run.exitCode == 128 + 9;
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return run;
}

}

class TestHostMoveKill : public QObject
{
    Q_OBJECT

    TestHostProcess m_Host;

private slots:
    void killWhileTheDataMovesLeavesTheListUnderTheOldId()
    {
        QVERIFY2(m_Host.start("sunshine", QJsonObject { { "uuid", k_OldUuid }, { "hostname", "Station" }, { "mac", "" } },
                              { "--address", "127.0.0.1" }),
                 qPrintable(m_Host.lastError()));
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        QTemporaryDir dir;
        QFile pem(dir.filePath("host.pem"));
        QVERIFY(pem.open(QIODevice::WriteOnly));
        pem.write(m_Host.certificate().toPem());
        pem.close();

        const ChildRun setup = runChild({ "setup", m_Host.address(), QString::number(m_Host.httpPort()), pem.fileName(), k_OldUuid });
        QCOMPARE(setup.lines.value(0), QString("setup 1"));
        const QString record = setup.lines.value(1);
        QVERIFY2(QFile::exists(record), qPrintable(record));

        // Only the calls on the account's record: its link to the new name is held for 1.5 s
        // (the list is written meanwhile), and the process is killed when the old name goes.
        const ChildRun killed = runChild({ "run", k_NewUuid },
                                         { "strace", "-f", "-qq", "-o", "/dev/null", "-P", record, "-e", "trace=link,unlink",
                                           "-e", "inject=link:delay_enter=1500000:when=1",
                                           "-e", "inject=unlink:signal=SIGKILL:when=1" });
        QVERIFY2(killed.killed, qPrintable(killed.lines.join('|') + " exit " + QString::number(killed.exitCode) + " " +
                                           runChild({ "state", k_OldUuid, k_NewUuid }).lines.join('|')));
        const ChildRun afterKill = runChild({ "state", k_OldUuid, k_NewUuid });
        QVERIFY2(!afterKill.lines.isEmpty() && afterKill.lines.first().contains(k_OldUuid) &&
                     !afterKill.lines.first().contains(k_NewUuid),
                 qPrintable(afterKill.lines.join('|')));
        QVERIFY2(afterKill.lines.contains("poweron " + k_OldUuid + " old-42"), qPrintable(afterKill.lines.join('|')));

        // The next run takes the new id again, and everything is found under it.
        const ChildRun again = runChild({ "run", k_NewUuid });
        QCOMPARE(again.lines, QStringList { "moved" });
        const ChildRun moved = runChild({ "state", k_OldUuid, k_NewUuid });
        // The account was linked under the new id before the kill; its old name may stay beside it.
        QCOMPARE(moved.lines.value(0), "hosts " + k_NewUuid + ",88888888-bbbb-4000-8000-000000000008");
        QCOMPARE(moved.lines.value(1), "poweron " + k_OldUuid + " ");
        QCOMPARE(moved.lines.value(3), "poweron " + k_NewUuid + " old-42");
        QCOMPARE(moved.lines.value(4), "api " + k_NewUuid + " Valid erin");
    }
};

QTEST_GUILESS_MAIN(TestHostMoveKill)
#include "tst_hostmovekill.moc"
