#pragma once

// Shared set-up of the multicast DNS tests: the private network namespace the test process
// moves into before Qt starts, a veth pair v0/v1 as its only multicast-capable link, the
// python3-zeroconf announcer (tests/mdns/announcer.py), and another machine on a second link
// that sends what a test tells it to (tests/mdns/linkpeer.py).

#include "childprocess.h"
#include "deadline.h"
#include "namespaces.h"

#include <QDir>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QProcess>
#include <QtTest>

#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace mdnstest {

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

// A namespace belongs to a thread; only a single-threaded process moves whole into it. The
// set-up runs ip and writes the network's settings, so without root the test is root in a user
// namespace of its own.
inline bool enterPrivateNetwork()
{
    if (threadCount() != 1) {
        fprintf(stderr, "cannot enter a private network: the process already has threads\n");
        return false;
    }
    if (corvantis_unshare(CLONE_NEWNET, CORVANTIS_AS_ROOT) != 0) {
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
    QVERIFY2(process.waitForFinished(TestDeadline::ms()), qPrintable(program));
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
    QVERIFY2(corvantis_skip_duplicate_address_detection() == 0, strerror(errno));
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
    QTRY_COMPARE_WITH_TIMEOUT(linkLocalCount(), 2, TestDeadline::ms());
}

// Waits for a line a helper prints, keeping our own event loop turning meanwhile: the
// discovery objects live on it.
inline bool waitForLine(QProcess& process, const QByteArray& line, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == line) {
                return true;
            }
        }
        if (process.state() == QProcess::NotRunning) {
            return false;
        }
        QTest::qWait(20);
    }
    return false;
}

// Closing a helper's input ends it; one that does not go is killed.
inline void endHelper(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(2000);
        }
    }
}

// One python3-zeroconf announcer; closing its input makes it say goodbye and exit.
class Announcer
{
public:
    explicit Announcer(const QStringList& arguments)
    {
        QString script = QDir(QStringLiteral(CORVANTIS_SOURCE_DIR)).filePath(QStringLiteral("tests/mdns/announcer.py"));
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithParent(m_Process);
        m_Process.start(QStringLiteral("/usr/bin/python3"), QStringList{ script } + arguments);
    }

    ~Announcer() { endHelper(m_Process); }

    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Waits for a line the announcer prints ("ready", "addresses", "unregistered", "registered").
    bool waitFor(const QByteArray& line, int timeoutMs = TestDeadline::ms()) { return waitForLine(m_Process, line, timeoutMs); }

    void send(const QByteArray& command) { m_Process.write(command + '\n'); }

private:
    QProcess m_Process;
};

// Another machine on a second link w0 (ours: 10.78.0.1, 2001:db8:78::1, fe80::78:1) / w1 (the
// peer's: 10.78.0.2, 2001:db8:78::2, fe80::78:2) inside a network namespace of its own. Behind
// it, as if it were a router, lie 10.99.0.5 and 2001:db8:99::5: it can send from there too.
// Make the discovery objects after start(), since the server reads the interfaces when it
// starts; the link goes away with the peer.
class LinkPeer
{
public:
    static constexpr const char* k_Ours4 = "10.78.0.1";
    static constexpr const char* k_Ours6 = "2001:db8:78::1";
    static constexpr const char* k_OursLinkLocal = "fe80::78:1";
    static constexpr const char* k_Peer4 = "10.78.0.2";
    static constexpr const char* k_Peer6 = "2001:db8:78::2";
    static constexpr const char* k_PeerLinkLocal = "fe80::78:2";
    static constexpr const char* k_Beyond4 = "10.99.0.5";
    static constexpr const char* k_Beyond6 = "2001:db8:99::5";

    ~LinkPeer()
    {
        endHelper(m_Process);
        // Gone with the peer's namespace as a rule; a peer that never took its end leaves it here.
        QProcess remove;
        remove.start(QStringLiteral("ip"), { "link", "del", "w0" });
        remove.waitForFinished(5000);
    }

    // Fails the calling test when the link cannot be made.
    void start()
    {
        QString script = QDir(QStringLiteral(CORVANTIS_SOURCE_DIR)).filePath(QStringLiteral("tests/mdns/linkpeer.py"));
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithParent(m_Process);
        m_Process.start(QStringLiteral("unshare"),
                        { "-n", "/usr/bin/python3", script, "w1",
                          QStringLiteral("%1/24,%2/64,%3/64").arg(k_Peer4, k_Peer6, k_PeerLinkLocal),
                          QStringLiteral("%1/32,%2/128").arg(k_Beyond4, k_Beyond6) });
        // Only once the peer runs is its process in the namespace that receives its end.
        QVERIFY2(waitForLine(m_Process, "started", TestDeadline::ms()), "the link peer did not start");
        const QString pid = QString::number(m_Process.processId());

        const QString ip = QStringLiteral("ip");
        runCommand(ip, { "link", "add", "w0", "type", "veth", "peer", "name", "w1", "netns", pid });
        runCommand(ip, { "addr", "add", QStringLiteral("%1/24").arg(k_Ours4), "dev", "w0" });
        runCommand(ip, { "-6", "addr", "add", QStringLiteral("%1/64").arg(k_Ours6), "dev", "w0", "nodad" });
        runCommand(ip, { "-6", "addr", "add", QStringLiteral("%1/64").arg(k_OursLinkLocal), "dev", "w0", "nodad" });
        runCommand(ip, { "link", "set", "w0", "up" });
        // The far networks are reached through the peer, as through a router.
        runCommand(ip, { "route", "add", "10.99.0.0/24", "via", k_Peer4 });
        runCommand(ip, { "-6", "route", "add", "2001:db8:99::/64", "via", k_Peer6 });
        QVERIFY2(waitForLine(m_Process, "ready", TestDeadline::ms()), "the link peer did not come up");
    }

    // One datagram from source port 5353 to destination port 5353, sent by the peer.
    void send(const QString& source, const QString& destination, const QByteArray& payload)
    {
        m_Process.write("send " + source.toLatin1() + ' ' + destination.toLatin1() + ' ' + payload.toHex() + '\n');
        QVERIFY2(waitForLine(m_Process, "sent", TestDeadline::ms()), qPrintable("the link peer did not send from " + source));
    }

private:
    QProcess m_Process;
};

} // namespace mdnstest
