// The crash walk once more without the storage's own call table: strace kills the child at
// the k-th call of each mutating system call, and injects the errors of file systems that lack
// renameat2 flags, hard links or locking, and of a failing disk.
#include "deadline.h"
#include "storagetestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace storagetest;

namespace {

// A bare name, so QProcess finds it through PATH; main() shows that it starts and accepts an
// injection before any test depends on it.
const QString k_Strace = QStringLiteral("strace");

// What is left of one traced run. After a timeout the defaults stay, killed false and exitCode -1,
// so a hung child cannot pass for one that died at its call.
struct Traced
{
    bool killed = false;
    int exitCode = -1;
    QString output;
};

// The child runs the scenario's interruptible part under strace with the given options.
Traced traced(const QStringList& options, const QString& scenarioName, const Workspace& w)
{
    QProcess child;
    // The trace goes to /dev/null and only the child's standard output is read back, which lets
    // callers compare output with the storage's exact text.
    child.start(k_Strace, QStringList{QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null")}
                              << options
                              << QStringList{QStringLiteral(STORAGE_CHILD_PATH), QStringLiteral("run"),
                                             scenarioName, w.dir});
    Traced result;
    if (!child.waitForFinished(TestDeadline::ms())) {
        child.kill();
        child.waitForFinished();
        result.output = QStringLiteral("timed out");
        return result;
    }
    // strace ends itself with the signal that ended its child, which QProcess reports as
    // CrashExit; an ordinary exit with 128 + 9 = 137 is the other way a KILL shows up.
    result.killed = child.exitStatus() == QProcess::CrashExit || child.exitCode() == 128 + 9;
    result.exitCode = child.exitCode();
    result.output = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    return result;
}

// How often the scenario's run makes each of the system calls.
QMap<QString, int> countCalls(const QString& scenarioName, const QString& base, const QStringList& calls)
{
    // Runs the scenario once to its end in a workspace of its own. The counts bound the k of later
    // runs, which holds because those start from the same setup and make the same calls.
    Workspace w;
    w.dir = base + QStringLiteral("/count-") + scenarioName;
    scenario(scenarioName).setup(w);
    const QString log = base + QStringLiteral("/calls.log");
    QProcess child;
    child.start(k_Strace, {QStringLiteral("-qq"), QStringLiteral("-o"), log, QStringLiteral("-e"),
                           QStringLiteral("trace=") + calls.join(QLatin1Char(',')),
                           QStringLiteral(STORAGE_CHILD_PATH), QStringLiteral("run"), scenarioName, w.dir});
    child.waitForFinished(TestDeadline::ms());
    QMap<QString, int> counts;
    // Matches only lines that begin with a call, so "fsync(7) = 0" counts for fsync while signal
    // and exit lines do not. Without -f strace follows the first thread only and puts no pid in
    // front. A call that never happens has no entry in the map.
    static const QRegularExpression call(QStringLiteral("^(\\w+)\\("));
    for (const QByteArray& line : readFile(log).split('\n')) {
        const auto match = call.match(QString::fromUtf8(line));
        if (match.hasMatch()) {
            ++counts[match.captured(1)];
        }
    }
    QDir(w.dir).removeRecursively();
    return counts;
}

QString errorName(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// The walks share one path: countCalls() gives the number of calls, each k becomes an injection
// option, and the child runs under strace in a fresh workspace. The restart then happens in this
// process, out of reach of the injection, and the tree is checked against the snapshot taken
// between setup and run.
class TestStorageFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Temp{scratchBase() + QStringLiteral("/storage-faults-XXXXXX")};

    // Sets up a workspace, lets strace run the scenario, restarts it here and checks it.
    void runAndRestart(const QString& name, const QStringList& options, const QString& what, bool mustDie)
    {
        const Scenario& s = scenario(name);
        Workspace w;
        // Turns the label into a folder name: "download killed at fsync #3" becomes
        // "download-killed-at-fsync-3". The copy is needed because replace() changes the string in
        // place, and what is still used in the messages.
        w.dir = m_Temp.path() + QStringLiteral("/") + QString(what).replace(QRegularExpression("[^a-z0-9]+"), "-");
        s.setup(w);
        const Tree before = snapshot(w.root());
        const Traced run = traced(options, name, w);
        // A k past the last real call would let the child finish, and the checks below would then
        // say nothing about a crash. A failed check returns from this helper only, so the caller's
        // loop goes on with the next k.
        if (mustDie) {
            QVERIFY2(run.killed, qPrintable(what + QStringLiteral(": not killed: ") + run.output));
        }
        const QString refusal = failure([&] { s.restart(w); });
        QVERIFY2(refusal.isEmpty() || refusal.contains(QLatin1String("preserve"), Qt::CaseInsensitive),
                 qPrintable(what + QStringLiteral(": ") + refusal));
        // The last argument tells the check whether the restart completed or refused, since the
        // two may leave different trees.
        const QString broken = checkInvariants(s, w, before, refusal.isEmpty());
        QVERIFY2(broken.isEmpty(), qPrintable(what + QStringLiteral(": ") + broken));
        QDir(w.dir).removeRecursively();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Temp.isValid());
    }

    void killedAtEveryCall_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("calls");
        // The download row also walks the calls that write, sync and open files; the other rows
        // keep to those that add, move or remove names, which keeps the number of child processes
        // down.
        const QStringList all = {"renameat2", "linkat", "renameat", "unlinkat", "mkdirat",
                                 "fsync", "pwrite64", "ftruncate", "fchmod", "openat"};
        const QStringList names = {"renameat2", "linkat", "renameat", "unlinkat", "mkdirat"};
        QTest::newRow("download") << "download" << all;
        QTest::newRow("replace") << "replace" << names;
        QTest::newRow("reserve") << "reserve" << names;
        QTest::newRow("cancel") << "cancel" << names;
    }

    void killedAtEveryCall()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, calls);
        const QMap<QString, int> counts = countCalls(name, m_Temp.path(), calls);
        // An empty trace would give no kill points and a test that passes without doing anything.
        // Only rows that list fsync can be checked this way.
        QVERIFY2(counts.value(QStringLiteral("fsync")) > 0 || !calls.contains(QStringLiteral("fsync")),
                 "strace saw no fsync");
        int points = 0;
        for (auto it = counts.begin(); it != counts.end(); ++it) {
            // Qt opens many files of its own; the storage's opens come last, so walk those.
            const int from = it.key() == QLatin1String("openat") ? qMax(1, it.value() - 40) : 1;
            // strace numbers the calls from 1. With 100 openat calls the walk covers 60 to 100;
            // with 25 the lower bound would be -15 and is raised to 1.
            for (int k = from; k <= it.value(); ++k) {
                runAndRestart(name, {QStringLiteral("-e"), QStringLiteral("inject=%1:signal=KILL:when=%2").arg(it.key()).arg(k)},
                              QStringLiteral("%1 killed at %2 #%3").arg(name, it.key()).arg(k), true);
                ++points;
            }
        }
        qInfo("%s: %d kill points", qPrintable(name), points);
    }

    void injectedErrors_data()
    {
        // These injections carry no "when", so every call of the named kind fails, unlike the
        // single failures of the fsync walk.
        QTest::addColumn<QString>("injection");
        QTest::addColumn<QString>("output");
        QTest::newRow("renameat2 EINVAL: publication by hard link")
            << "renameat2:error=EINVAL" << "done";
        QTest::newRow("linkat EPERM: the probe refuses the destination")
            << "linkat:error=EPERM"
            << QStringLiteral("Cannot atomically publish a download hard link: %1 (OS error %2)")
                   .arg(errorName(EPERM)).arg(EPERM);
        QTest::newRow("flock ENOLCK: no reliable locking")
            << "flock:error=ENOLCK" << "Transfer recovery storage does not support reliable locking";
    }

    void injectedErrors()
    {
        QFETCH(QString, injection);
        QFETCH(QString, output);
        const Scenario& s = scenario(QStringLiteral("download"));
        Workspace w;
        w.dir = m_Temp.path() + QStringLiteral("/inject-") + injection.section(QLatin1Char(':'), 0, 0);
        s.setup(w);
        const Tree before = snapshot(w.root());
        const Traced run = traced({QStringLiteral("-e"), QStringLiteral("inject=") + injection}, s.name, w);
        QCOMPARE(run.output, output);
        if (output == QLatin1String("done")) {
            // The record must agree with the way the file was published: with renameat2 failing,
            // only the hard link way remains.
            const QJsonObject record = QJsonDocument::fromJson(
                readFile(w.recovery() + QLatin1Char('/') + s.downloads[0].id + QStringLiteral(".json"))).object();
            QCOMPARE(record.value(QLatin1String("format")).toInt(), 4);
            QCOMPARE(record.value(QLatin1String("publication")).toString(), QStringLiteral("hardlink-v1"));
            QVERIFY(checkInvariants(s, w, before, true).isEmpty());
        } else {
            // Refused before anything was made in the destination.
            QCOMPARE(snapshot(w.root()).keys(), before.keys());
        }
        // Without the fault the same download goes through.
        s.restart(w);
        // The restart works on whatever the faulty run left in the same workspace, yet is measured
        // against the tree from before that run.
        QCOMPARE(checkInvariants(s, w, before, true), QString());
    }

    // Fails one fsync per run and lets the others succeed, so each sync point has to report its
    // own error. The child must end in order with exit code 1, and the restart must then complete
    // or refuse with its "preserve" text.
    void failingFsyncIsReportedAndRecovered()
    {
        const QMap<QString, int> counts = countCalls(QStringLiteral("download"), m_Temp.path(), {"fsync"});
        const int total = counts.value(QStringLiteral("fsync"));
        // Guards against a trace that saw few or no syncs, which would leave the loop below with
        // little to test.
        QVERIFY(total > 10);
        for (int k = 1; k <= total; ++k) {
            const Scenario& s = scenario(QStringLiteral("download"));
            Workspace w;
            w.dir = m_Temp.path() + QStringLiteral("/eio-%1").arg(k);
            s.setup(w);
            const Tree before = snapshot(w.root());
            const Traced run = traced({QStringLiteral("-e"), QStringLiteral("inject=fsync:error=EIO:when=%1").arg(k)},
                                      s.name, w);
            // Each fsync reports its own text; a journal folder that cannot be made durable
            // counts as inaccessible.
            static const QStringList texts = {QStringLiteral("Cannot sync download directory"),
                                              QStringLiteral("Cannot sync transfer file"),
                                              QStringLiteral("Cannot access native download recovery storage")};
            QVERIFY2(texts.contains(run.output),
                     qPrintable(QStringLiteral("fsync #%1: %2").arg(k).arg(run.output)));
            QCOMPARE(run.exitCode, 1);
            const QString refusal = failure([&] { s.restart(w); });
            QVERIFY2(refusal.isEmpty() || refusal.contains(QLatin1String("preserve"), Qt::CaseInsensitive),
                     qPrintable(refusal));
            const QString broken = checkInvariants(s, w, before, refusal.isEmpty());
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("fsync #%1: %2").arg(k).arg(broken)));
            QDir(w.dir).removeRecursively();
        }
    }
};

// Tries an injection on a trivial program first. A strace that is missing, too old for inject or
// not allowed to trace fails here, and the whole binary is skipped instead of each test failing.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QProcess probe;
    probe.start(k_Strace, {QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                           QStringLiteral("-e"), QStringLiteral("inject=getpid:retval=42"), QStringLiteral("true")});
    if (!probe.waitForFinished(TestDeadline::ms()) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        std::printf("SKIP: strace cannot trace and inject faults here (install strace; ptrace must be "
                    "allowed)\n");
        // Automake and Meson read exit code 77 as a skipped test.
        return 77;
    }
    TestStorageFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storagefaults.moc"
