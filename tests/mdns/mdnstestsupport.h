#pragma once

// Shared set-up of the multicast DNS tests: the private network namespace the test process
// moves into before Qt starts, a veth pair v0/v1 as its only multicast-capable link, and the
// python3-zeroconf announcer (tests/mdns/announcer.py).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QtTest>

#include <dirent.h>
#include <sched.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace mdnstest {

// ctest reports this exit code as a skip: without a private namespace nothing may be sent.
constexpr int k_ExitNoNamespace = 77;

inline int threadCount()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') {
                count++;
            }
        }
        closedir(dir);
    }
    return count;
}

// A namespace belongs to a thread; only a single-threaded process moves whole into it.
inline bool enterPrivateNetwork()
{
    if (threadCount() != 1) {
        fprintf(stderr, "cannot enter a private network: the process already has threads\n");
        return false;
    }
    if (unshare(CLONE_NEWNET) != 0) {
        fprintf(stderr, "cannot enter a private network: %s\n", strerror(errno));
        return false;
    }
    return true;
}

// Runs a set-up command; fails the calling test when it does not succeed.
inline void runCommand(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    QVERIFY2(process.waitForFinished(10000), qPrintable(program));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(program + ' ' + arguments.join(' ') + ": " + process.readAll()));
}

// Brings up lo and the veth pair v0 (10.77.0.1) / v1 (10.77.0.2), after proving that the
// namespace holds nothing else, and waits for both link-local IPv6 addresses.
inline void setUpPrivateLink()
{
    // The namespace starts with nothing but a downed loopback: prove it before sending anything.
    const QList<QNetworkInterface> before = QNetworkInterface::allInterfaces();
    QCOMPARE(before.size(), 1);
    QCOMPARE(before.first().name(), QStringLiteral("lo"));

    // Link-local IPv6 addresses are usable at once without duplicate detection.
    for (const char* path : { "/proc/sys/net/ipv6/conf/all/accept_dad", "/proc/sys/net/ipv6/conf/default/accept_dad" }) {
        QFile file(QString::fromLatin1(path));
        QVERIFY2(file.open(QIODevice::WriteOnly), path);
        file.write("0\n");
    }
    const QString ip = QStringLiteral("ip");
    runCommand(ip, { "link", "set", "lo", "up" });
    runCommand(ip, { "link", "add", "v0", "type", "veth", "peer", "name", "v1" });
    runCommand(ip, { "addr", "add", "10.77.0.1/24", "dev", "v0" });
    runCommand(ip, { "addr", "add", "10.77.0.2/24", "dev", "v1" });
    runCommand(ip, { "link", "set", "v0", "up" });
    runCommand(ip, { "link", "set", "v1", "up" });

    auto linkLocalCount = [] {
        int count = 0;
        for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
            for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
                if (entry.ip().protocol() == QAbstractSocket::IPv6Protocol && entry.ip().isLinkLocal()) {
                    count++;
                }
            }
        }
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(linkLocalCount(), 2, 5000);
}

// One python3-zeroconf announcer; closing its input makes it say goodbye and exit.
class Announcer
{
public:
    explicit Announcer(const QStringList& arguments)
    {
        QString script = QDir(QStringLiteral(CORVANTIS_SOURCE_DIR)).filePath(QStringLiteral("tests/mdns/announcer.py"));
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Process.start(QStringLiteral("/usr/bin/python3"), QStringList{ script } + arguments);
    }

    ~Announcer()
    {
        if (m_Process.state() != QProcess::NotRunning) {
            m_Process.closeWriteChannel();
            if (!m_Process.waitForFinished(5000)) {
                m_Process.kill();
                m_Process.waitForFinished(2000);
            }
        }
    }

    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Waits for a line the announcer prints ("ready", "addresses", "unregistered").
    bool waitFor(const QByteArray& line, int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (m_Process.canReadLine()) {
                if (m_Process.readLine().trimmed() == line) {
                    return true;
                }
            }
            if (m_Process.state() == QProcess::NotRunning) {
                return false;
            }
            // Keep our own event loop turning: the discovery objects live on it.
            QTest::qWait(20);
        }
        return false;
    }

    void send(const QByteArray& command) { m_Process.write(command + '\n'); }

private:
    QProcess m_Process;
};

} // namespace mdnstest
