// The shared start of the display servers the GUI tests run on: a failed start is tried again
// on a fresh display and the log says so, a start that keeps failing gives up with the
// server's own words, and many servers started at the same moment all come up, each on a
// display of its own.

#include "displayservers.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

#include <wayland-client.h>

#include <memory>
#include <vector>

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
    return xwininfo.waitForFinished(20000) && xwininfo.exitStatus() == QProcess::NormalExit && xwininfo.exitCode() == 0;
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
};

QTEST_GUILESS_MAIN(TestDisplayServers)
#include "tst_displayservers.moc"
