// The shared start of the display servers the GUI tests run on: a failed start is tried again
// on a fresh display and the log says so, a start that keeps failing gives up with the
// server's own words, and many servers started at the same moment all come up, each on a
// display of its own. The servers and other children a test starts end with the test, also
// when it is killed (as ctest does on a time-out).

#include "childprocess.h"
#include "deadline.h"
#include "displayservers.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <wayland-client.h>

#include <memory>
#include <vector>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

enum Kind { KIND_XVFB, KIND_XEPHYR, KIND_WESTON, KIND_XWAYLAND };

// What this process writes to its standard error while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        m_File.open();
        std::fflush(stderr);
        m_Saved = dup(STDERR_FILENO);
        dup2(m_File.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }

    QString text()
    {
        restore();
        m_File.seek(0);
        const QByteArray bytes = m_File.readAll();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        return QString::fromLocal8Bit(bytes);
    }

private:
    void restore()
    {
        if (m_Saved >= 0) {
            std::fflush(stderr);
            dup2(m_Saved, STDERR_FILENO);
            close(m_Saved);
            m_Saved = -1;
        }
    }

    QTemporaryFile m_File;
    int m_Saved = -1;
};

// An X client gets through to the display.
bool xClientConnects(const QString &display)
{
    QProcess xwininfo;
    xwininfo.setProcessEnvironment(environmentWithoutWindowSystem());
    xwininfo.start(QStringLiteral("xwininfo"), { "-root", "-display", display });
    return xwininfo.waitForFinished(TestDeadline::ms()) && xwininfo.exitStatus() == QProcess::NormalExit && xwininfo.exitCode() == 0;
}

bool waylandClientConnects(const WestonServer &weston)
{
    const QByteArray socket = QFile::encodeName(weston.runtimeDir() + "/" + weston.socketName());
    wl_display *display = wl_display_connect(socket.constData());
    if (display == nullptr) {
        return false;
    }
    const bool ok = wl_display_roundtrip(display) >= 0;
    wl_display_disconnect(display);
    return ok;
}

// One server of the given kind (Xephyr nested in an Xvfb of its own), started and checked with
// a client; the error says what failed.
class AnyServer
{
public:
    explicit AnyServer(Kind kind) : m_Kind(kind) {}

    // failures: injected failed attempts before this server's own start.
    bool start(int failures, QString *error)
    {
        if (m_Kind == KIND_XEPHYR && !m_Host.start(error)) {
            return false;
        }
        failNextDisplayServerStarts(failures);
        switch (m_Kind) {
        case KIND_XVFB:
            return m_Xvfb.start(error);
        case KIND_XEPHYR:
            return m_Xephyr.start(m_Host.display(), QSize(640, 480), error);
        case KIND_WESTON:
        case KIND_XWAYLAND:
            return m_Weston.start(m_Kind == KIND_XWAYLAND, error);
        }
        return false;
    }

    bool clientConnects() const
    {
        switch (m_Kind) {
        case KIND_XVFB:
            return xClientConnects(m_Xvfb.display());
        case KIND_XEPHYR:
            return xClientConnects(m_Xephyr.display());
        case KIND_WESTON:
            return waylandClientConnects(m_Weston);
        case KIND_XWAYLAND:
            return waylandClientConnects(m_Weston) && xClientConnects(m_Weston.xDisplay());
        }
        return false;
    }

private:
    Kind m_Kind;
    XvfbServer m_Host;
    XvfbServer m_Xvfb;
    XephyrServer m_Xephyr;
    WestonServer m_Weston;
};

constexpr char k_StartChildrenMode[] = "--start-children-and-wait";

// This program started with k_StartChildrenMode: one child of each way fixtures start them (an
// Xvfb, a weston, a ChildProcess, a plain QProcess), then "ready" and a wait for the kill.
int startChildrenAndWait(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    XvfbServer xvfb;
    WestonServer weston;
    ChildProcess child;
    QProcess process;
    endWithParent(process);
    process.start(QStringLiteral("sleep"), { "600" });
    QString error;
    if (!xvfb.start(&error) || !weston.start(false, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!child.start(QStringLiteral("sleep"), { "600" }) || !process.waitForStarted(TestDeadline::ms())) {
        std::fprintf(stderr, "cannot start sleep\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// The children of process pid, by pid, with the program each runs.
QMap<qint64, QString> childrenOf(qint64 pid)
{
    QMap<qint64, QString> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + "/children"));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray &child : file.readAll().split(' ')) {
            if (const qint64 childPid = child.trimmed().toLongLong(); childPid > 0) {
                QFile comm(QStringLiteral("/proc/%1/comm").arg(childPid));
                comm.open(QIODevice::ReadOnly);
                children.insert(childPid, QString::fromLocal8Bit(comm.readAll().trimmed()));
            }
        }
    }
    return children;
}

// Ended: gone, or a zombie that only waits for its new parent to reap it.
bool hasEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray text = stat.readAll();
    const qsizetype afterName = text.lastIndexOf(')');
    return afterName < 0 || text.mid(afterName + 2, 1) == "Z";
}

} // namespace

class TestDisplayServers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { failNextDisplayServerStarts(0); }

    void failedStartsAreRetried_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("fault"); // the server's own words about the injected fault

        const QString keymap = QStringLiteral("Failed to compile keymap");
        const QString backend = QStringLiteral("corvantis-missing-backend.so");
        QTest::newRow("Xvfb, one failure") << int(KIND_XVFB) << 1 << "Xvfb" << keymap;
        QTest::newRow("Xvfb, three failures") << int(KIND_XVFB) << 3 << "Xvfb" << keymap;
        QTest::newRow("Xephyr, one failure") << int(KIND_XEPHYR) << 1 << "Xephyr" << keymap;
        QTest::newRow("weston, one failure") << int(KIND_WESTON) << 1 << "weston" << backend;
        QTest::newRow("weston with XWayland, two failures") << int(KIND_XWAYLAND) << 2 << "weston" << backend;
    }

    void failedStartsAreRetried()
    {
        QFETCH(int, kind);
        QFETCH(int, failures);
        QFETCH(QString, server);
        QFETCH(QString, fault);

        AnyServer any { Kind(kind) };
        StderrCapture log;
        QString error;
        const bool started = any.start(failures, &error);
        const QString text = log.text();
        QVERIFY2(started, qPrintable(error));
        QVERIFY(any.clientConnects());
        for (int n = 1; n <= failures; n++) {
            const QString line = QStringLiteral("%1 failed to start (attempt %2 of 4), trying again on a fresh display: ").arg(server).arg(n);
            QVERIFY2(text.contains(line), qPrintable(text));
        }
        QVERIFY2(text.contains(fault), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("%1 started on attempt %2 of 4").arg(server).arg(failures + 1)), qPrintable(text));
    }

    void startThatKeepsFailingGivesUp_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fault");
        QTest::newRow("Xvfb") << int(KIND_XVFB) << "Xvfb gave no display number: ";
        QTest::newRow("weston") << int(KIND_WESTON) << "weston did not come up:";
    }

    void startThatKeepsFailingGivesUp()
    {
        QFETCH(int, kind);
        QFETCH(QString, fault);

        AnyServer any { Kind(kind) };
        StderrCapture log;
        QString error;
        QVERIFY(!any.start(4, &error));
        log.text();
        QVERIFY2(error.startsWith(fault), qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral(" (after 4 attempts)")), qPrintable(error));
    }

    // Servers started at the same moment from many threads: each comes up on a display of its
    // own and takes clients.
    void manyAtOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::newRow("Xvfb") << int(KIND_XVFB) << 12;
        QTest::newRow("weston with XWayland") << int(KIND_XWAYLAND) << 6;
    }

    void manyAtOnce()
    {
        QFETCH(int, kind);
        QFETCH(int, count);

        // Each server lives in the thread that starts it (its process belongs to that thread),
        // until the checks here are done.
        const size_t servers = size_t(count);
        std::vector<QString> displays(servers);
        std::vector<QString> errors(servers);
        QSemaphore started;
        QSemaphore done;
        std::vector<std::unique_ptr<QThread>> threads;
        for (size_t i = 0; i < servers; i++) {
            threads.emplace_back(QThread::create([&, i] {
                XvfbServer xvfb;
                WestonServer weston;
                if (kind == KIND_XVFB ? xvfb.start(&errors[i]) : weston.start(true, &errors[i])) {
                    displays[i] = kind == KIND_XVFB ? xvfb.display() : weston.xDisplay();
                }
                started.release();
                done.acquire();
            }));
        }
        for (auto &thread : threads) {
            thread->start();
        }
        const auto finish = qScopeGuard([&] {
            done.release(count);
            for (auto &thread : threads) {
                thread->wait();
            }
        });
        QVERIFY(started.tryAcquire(count, 120000));

        for (size_t i = 0; i < servers; i++) {
            QVERIFY2(errors[i].isEmpty(), qPrintable(errors[i]));
            QVERIFY2(xClientConnects(displays[i]), qPrintable(displays[i]));
        }
        QCOMPARE(QSet<QString>(displays.begin(), displays.end()).size(), count);
    }

    // A test killed outright (SIGKILL, as ctest ends one that ran out of time) takes its
    // servers and other children along instead of leaving them to init.
    void childrenEndWithAKilledTest()
    {
        QTemporaryDir tmp; // for weston's runtime folder, which the kill leaves behind
        QVERIFY(tmp.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        QProcess test;
        test.setProcessEnvironment(env);
        test.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithParent(test);
        test.start(QCoreApplication::applicationFilePath(), { k_StartChildrenMode });
        QVERIFY(test.waitForStarted(TestDeadline::ms()));
        QMap<qint64, QString> children;
        // What a failure leaves running is ended here.
        const auto stopAll = qScopeGuard([&] {
            test.kill();
            test.waitForFinished(20000);
            for (auto child = children.cbegin(); child != children.cend(); ++child) {
                if (!hasEnded(child.key())) {
                    kill(pid_t(child.key()), SIGKILL);
                }
            }
        });
        QVERIFY(QTest::qWaitFor([&] { return test.canReadLine() || test.state() == QProcess::NotRunning; }, TestDeadline::ms()));
        QCOMPARE(test.readLine().trimmed(), QByteArray("ready"));

        children = childrenOf(test.processId());
        QStringList programs = children.values();
        programs.sort();
        QCOMPARE(programs, QStringList({ "Xvfb", "sleep", "sleep", "weston" }));

        kill(pid_t(test.processId()), SIGKILL);
        QVERIFY(test.waitForFinished(TestDeadline::ms()));
        const auto survivors = [&] {
            QStringList alive;
            for (auto child = children.cbegin(); child != children.cend(); ++child) {
                if (!hasEnded(child.key())) {
                    alive << QStringLiteral("%1 (%2)").arg(child.value()).arg(child.key());
                }
            }
            return alive;
        };
        QTest::qWaitFor([&] { return survivors().isEmpty(); }, TestDeadline::ms());
        QVERIFY2(survivors().isEmpty(), qPrintable("outlived the killed test: " + survivors().join(", ")));
    }
};

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], k_StartChildrenMode) == 0) {
        return startChildrenAndWait(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestDisplayServers test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_displayservers.moc"
