// Wake-on-LAN and reachability. The whole test process moves into network and mount namespaces
// of its own before anything else runs, so every packet it sends (broadcasts and multicast
// included) stays on interfaces it created: a veth pair to a peer namespace (held by a process
// of its own, entered through its pid) where a capture sees exactly what arrived. Name look-ups
// go to a private hosts file and a resolver that points at the test's own loopback. The set-up
// runs ip and sysctl, so without root the test is root in a user namespace of its own.

#include "backend/nvcomputer.h"
#include "childprocess.h"
#include "deadline.h"
#include "hosttestsupport.h"
#include "namespaces.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QUdpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

#include <functional>

// Checks which wake-up packets NvComputer::wake() really puts on the wire and how
// getActiveAddressReachability() classifies the network path to a host. main() isolates the
// process and leaves the outcome in these two variables; initTestCase() fails on it, and Qt Test
// then runs no test function. initTestCase() also builds the link to the peer namespace, which
// exists only as long as m_PeerHolder runs. wake() compares a capture from the peer's end with a
// computed list of destinations and ports. reachability() creates the interface or listener a row
// asks for and removes it afterwards.
static bool s_Isolated = false;
static QString s_IsolationError;

static const char* const k_HostMac = "aabbccddeeff";

class TestWol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void magicPacket();
    void wake_data();
    void wake();

    void reachability_data();
    void reachability();

private:
    bool sh(const QString& command, QString* output = nullptr);
    QProcess* startPeer(const QStringList& args);

    QTemporaryDir m_Dir;
    // Its pid is how nsenter and ip find the peer's namespace, so it has to outlive every command
    // that uses m_InPeer or startPeer().
    QProcess m_PeerHolder;
    // Runs the command after it in the peer's namespace.
    QString m_InPeer;
    QString m_PeerScript;
};

// Going through a shell lets callers chain steps with "&&": the chain stops at the first failing
// step, and that step's exit code makes the whole call return false. The output is handed over
// before the exit code is looked at, so a caller also gets the text of a failed command.
bool TestWol::sh(const QString& command, QString* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("/bin/sh", { "-c", command });
    p.waitForFinished(TestDeadline::ms());
    QString text = QString::fromLocal8Bit(p.readAll());
    if (output != nullptr) {
        *output = text;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << "command failed:" << command << text;
        return false;
    }
    return true;
}

// Returns a running script that has already reported "ready", or null if it ended or stayed silent
// until the deadline. The caller deletes the result. Waiting for that line matters: a capture or
// listener that is still starting would miss what the test sends next.
QProcess* TestWol::startPeer(const QStringList& args)
{
    auto* p = new QProcess(this);
    // Errors of the script go straight to the test's own stderr, so stdout holds only the "ready"
    // line and the results.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithParent(*p);
    const QString holder = QString::number(m_PeerHolder.processId());
    // Only the network namespace is entered, so the script still sees this process's files.
    // nsenter replaces itself with python3, so killing this QProcess ends the script itself.
    p->start("nsenter", QStringList { "-t", holder, "-n", "/usr/bin/python3", m_PeerScript } + args);
    QDeadlineTimer deadline(TestDeadline::ms());
    // The state check ends the wait early for a script that dies at once; waitForReadyRead() would
    // then return immediately, over and over, until the deadline.
    while (!p->canReadLine() && !deadline.hasExpired() && p->state() != QProcess::NotRunning) {
        p->waitForReadyRead(100);
    }
    // This also takes the line out of the buffer, so later reads see only the results.
    if (p->readLine().trimmed() != "ready") {
        p->kill();
        p->waitForFinished();
        delete p;
        return nullptr;
    }
    return p;
}

void TestWol::initTestCase()
{
    // Nothing may be sent outside a private network.
    QVERIFY2(s_Isolated, qPrintable("no private network namespace: " + s_IsolationError));
    useTemporarySettings(m_Dir);
    m_PeerScript = qEnvironmentVariable("CORVANTIS_SOURCE_DIR", CORVANTIS_SOURCE_DIR) +
                   "/tests/app/backend/netns_peer.py";

    // Resolver and hosts file of our own, visible only in this mount namespace.
    QFile resolv(m_Dir.filePath("resolv.conf"));
    QVERIFY(resolv.open(QIODevice::WriteOnly));
    // One attempt of one second keeps the look-up of nowhere.invalid short; the resolver's usual
    // limits are longer.
    resolv.write("nameserver 127.0.0.1\noptions attempts:1 timeout:1\n");
    resolv.close();
    QFile hosts(m_Dir.filePath("hosts"));
    QVERIFY(hosts.open(QIODevice::WriteOnly));
    // wolhost.test leads to the peer's second address, so the row that resolves a name can be told
    // from those that use 10.77.0.2.
    hosts.write("127.0.0.1 localhost\n10.77.0.3 wolhost.test\n");
    hosts.close();
    // The file is closed before this, so its content is on disk and not still in QFile's buffer
    // when the resolver reads it through the mount.
    QVERIFY(mount(qPrintable(resolv.fileName()), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0);
    QVERIFY(mount(qPrintable(hosts.fileName()), "/etc/hosts", nullptr, MS_BIND, nullptr) == 0);

    // During duplicate address detection a new IPv6 address is tentative and cannot serve as a
    // source, which would hold up the packets to ff02::1. This therefore comes before the veth
    // pair is made.
    QVERIFY(corvantis_skip_duplicate_address_detection() == 0);
    // In a new network namespace even the loopback interface starts out down.
    QVERIFY(sh("ip link set lo up"));
    // Once the holder has said so, it is in the peer's namespace.
    endWithParent(m_PeerHolder);
    // "exec" makes sleep take over the shell's pid, so the pid QProcess knows stays valid for the
    // namespace. Reading "started" first rules out using that pid while the process is still in
    // the test's own namespace.
    m_PeerHolder.start("unshare", { "-n", "sh", "-c", "echo started && exec sleep infinity" });
    QVERIFY2(m_PeerHolder.waitForReadyRead(TestDeadline::ms()) && m_PeerHolder.readLine().trimmed() == "started",
             "the peer's namespace was not made");
    const QString peer = QString::number(m_PeerHolder.processId());
    m_InPeer = "nsenter -t " + peer + " -n ";
    QVERIFY(sh("ip link add veth0 type veth peer name veth1 netns " + peer));
    QVERIFY(sh("ip addr add 10.77.0.1/24 dev veth0 && ip link set veth0 up"));
    QVERIFY(sh(m_InPeer + "ip link set lo up && " + m_InPeer + "ip addr add 10.77.0.2/24 dev veth1 && " + m_InPeer +
               "ip addr add 10.77.0.3/24 dev veth1 && " + m_InPeer + "ip link set veth1 up"));
    // The limited broadcast needs a route; the peer is the only way out.
    QVERIFY(sh("ip route add default via 10.77.0.2"));
    // A host beyond the local subnet, behind the peer.
    QVERIFY(sh(m_InPeer + "ip addr add 172.31.9.9/32 dev lo"));

    QString links;
    QDeadlineTimer deadline(TestDeadline::ms());
    // The link comes up asynchronously. LOWER_UP shows that both ends have a carrier, and an
    // fe80:: address is needed as the source for ff02::1; packets sent earlier could be lost.
    while (!deadline.hasExpired()) {
        sh("ip -6 addr show dev veth0 scope link && ip link show veth0", &links);
        if (links.contains("LOWER_UP") && links.contains("fe80::")) {
            break;
        }
        QThread::msleep(50);
    }
    // Checked again because the loop also ends when the deadline passes.
    QVERIFY2(links.contains("LOWER_UP") && links.contains("fe80::"), qPrintable(links));
}

void TestWol::cleanupTestCase()
{
    // With its last process gone the peer's namespace goes too, and takes the veth pair with it.
    m_PeerHolder.kill();
    m_PeerHolder.waitForFinished();
}

void TestWol::magicPacket()
{
    QByteArray mac = QByteArray::fromHex(k_HostMac);
    QByteArray packet = NvComputer::wakePacket(mac);
    // 6 bytes of 0xFF and 16 copies of the 6-byte MAC: 6 + 16 * 6 = 102. The last copy starts at
    // offset 96.
    QCOMPARE(packet.size(), 102);
    QCOMPARE(packet.left(6), QByteArray(6, char(0xFF)));
    for (int i = 0; i < 16; i++) {
        QCOMPARE(packet.mid(6 + i * 6, 6), mac);
    }
}

using Pairs = QStringList; // "destination:port", sorted
Q_DECLARE_METATYPE(Pairs)

static Pairs pairs(const QStringList& destinations, const QList<int>& ports)
{
    Pairs p;
    // Every destination is combined with every port: 3 broadcast addresses and 7 ports give 21
    // entries.
    for (const QString& d : destinations) {
        for (int port : ports) {
            p << d + ":" + QString::number(port);
        }
    }
    return p;
}

struct WakeCase
{
    std::function<void(NvComputer&)> setup;
    bool expected;
    Pairs packets;
    QString logText;
};
Q_DECLARE_METATYPE(WakeCase)

void TestWol::wake_data()
{
    QTest::addColumn<WakeCase>("c");

    const QStringList broadcasts { "10.77.0.255", "255.255.255.255", "ff02::1" };
    // 9 and 47009 are fixed. The other five move with the distance of the host's HTTP port from
    // 47989.
    const QList<int> base { 9, 47009, 47998, 47999, 48000, 48002, 48010 };
    // An HTTP port of 48089 is 100 above the default, so 47998 becomes 48098, while 9 and 47009
    // stay.
    const QList<int> shifted { 9, 47009, 48098, 48099, 48100, 48102, 48110 };
    // Broadcasts reach any host, so they use the ports of both bases, with the two fixed ports
    // only once.
    const QList<int> bothBases { 9, 47009, 47998, 47999, 48000, 48002, 48010, 48098, 48099, 48100, 48102, 48110 };

    // The common fields are set first, so a row's own function can add to them or override them.
    auto offline = [](std::function<void(NvComputer&)> more) {
        return [more](NvComputer& c) {
            c.name = "Den PC";
            c.state = NvComputer::CS_OFFLINE;
            c.macAddress = QByteArray::fromHex(k_HostMac);
            more(c);
        };
    };

    QTest::newRow("host on the default port")
        << WakeCase { offline([](NvComputer& c) { c.localAddress = NvAddress("10.77.0.2", 47989); }), true,
                      pairs({ "10.77.0.2" }, base) + pairs(broadcasts, base), "Sent WoL packet to Den PC via 10.77.0.2:47009" };
    QTest::newRow("HTTP port 100 above the default")
        << WakeCase { offline([](NvComputer& c) { c.localAddress = NvAddress("10.77.0.2", 48089); }), true,
                      pairs({ "10.77.0.2" }, shifted) + pairs(broadcasts, shifted), "via ff02::1%veth0:48110" };
    // Each address gets only the ports of its own base, while the broadcasts get both sets: 7 + 7
    // + 3 * 12 = 50 packets.
    QTest::newRow("two addresses, two base ports")
        << WakeCase { offline([](NvComputer& c) {
                          c.localAddress = NvAddress("10.77.0.2", 47989);
                          c.manualAddress = NvAddress("10.77.0.3", 48089);
                      }), true,
                      pairs({ "10.77.0.2" }, base) + pairs({ "10.77.0.3" }, shifted) + pairs(broadcasts, bothBases),
                      "via 255.255.255.255:48098" };
    // 65530 - 47989 = 17541, and 47998 + 17541 = 65539, which is 3 modulo 65536. The others become
    // 4, 5, 7 and 15 in the same way.
    QTest::newRow("shift wraps modulo 65536")
        << WakeCase { offline([](NvComputer& c) { c.localAddress = NvAddress("10.77.0.2", 65530); }), true,
                      pairs({ "10.77.0.2" }, { 9, 47009, 3, 4, 5, 7, 15 }) + pairs(broadcasts, { 9, 47009, 3, 4, 5, 7, 15 }),
                      "via 10.77.0.2:15" };
    QTest::newRow("host name resolved")
        << WakeCase { offline([](NvComputer& c) { c.manualAddress = NvAddress("wolhost.test", 47989); }), true,
                      pairs({ "10.77.0.3" }, base) + pairs(broadcasts, base), "via 10.77.0.3:48010" };
    // The failed look-up is logged but neither stops the remaining packets nor turns the result
    // into false.
    QTest::newRow("unresolvable host name is skipped")
        << WakeCase { offline([](NvComputer& c) {
                          c.localAddress = NvAddress("10.77.0.2", 47989);
                          c.manualAddress = NvAddress("nowhere.invalid", 47989);
                      }), true,
                      pairs({ "10.77.0.2" }, base) + pairs(broadcasts, base), "Error resolving nowhere.invalid :" };
    // Nothing needs waking, so the result is true even though no packet leaves.
    QTest::newRow("already online: nothing sent")
        << WakeCase { [](NvComputer& c) {
                          c.name = "Den PC";
                          c.state = NvComputer::CS_ONLINE;
                          c.macAddress = QByteArray::fromHex(k_HostMac);
                          c.localAddress = NvAddress("10.77.0.2", 47989);
                      }, true, {}, "Den PC is already online" };
    QTest::newRow("no MAC: nothing sent")
        << WakeCase { [](NvComputer& c) {
                          c.name = "Den PC";
                          c.state = NvComputer::CS_OFFLINE;
                          c.localAddress = NvAddress("10.77.0.2", 47989);
                      }, false, {}, "Den PC has no MAC address stored" };
}

void TestWol::wake()
{
    QFETCH(WakeCase, c);

    NvComputer computer;
    c.setup(computer);

    // The capture has to be running before wake() is called; startPeer() returns only once it is.
    QProcess* capture = startPeer({ "capture", "veth1" });
    QVERIFY(capture != nullptr);

    LogCapture log;
    QCOMPARE(computer.wake(), c.expected);
    QVERIFY2(!log.linesContaining(c.logText).isEmpty(), qPrintable(log.lines().join('\n')));

    QUdpSocket stop;
    // Sent last and over the same link, so the wake-up packets are already through when this tells
    // the capture to end. It must not show up in the captured list, which is compared exactly.
    stop.writeDatagram("stop", QHostAddress("10.77.0.2"), 9999);
    QVERIFY(capture->waitForFinished(TestDeadline::ms()));
    QJsonArray seen = QJsonDocument::fromJson(capture->readAll().trimmed().split('\n').last()).array();
    delete capture;

    Pairs got;
    QByteArray expectedPayload = NvComputer::wakePacket(QByteArray::fromHex(k_HostMac)).toHex();
    for (const QJsonValue& v : seen) {
        QJsonObject o = v.toObject();
        got << o.value("dst").toString() + ":" + QString::number(o.value("port").toInt());
        QCOMPARE(o.value("payload").toString().size(), 204); // 102 bytes
        QCOMPARE(o.value("payload").toString().toLatin1(), expectedPayload);
    }
    // The order of sending is not part of the check, but duplicates are: a packet sent twice
    // appears twice in the list and fails the comparison.
    got.sort();
    Pairs expected = c.packets;
    expected.sort();
    QCOMPARE(got, expected);
    // One log line per packet, and none in the rows where nothing may be sent.
    QCOMPARE(log.linesContaining("Sent WoL packet to ").size(), int(expected.size()));
}

struct ReachCase
{
    QString setup;      // shell commands in the test namespace ("" for none)
    QString teardown;
    QString address;    // empty: no active address
    int listen;         // 0: nobody listens; 1: a listener in this namespace; 2: in the peer
    NvComputer::ReachabilityType expected;
    QString logText;
};
Q_DECLARE_METATYPE(ReachCase)

static QString vethUp(const QString& name, const QString& cidr, const QString& extra = QString())
{
    // The extra command runs before the links go up, so a changed MTU or hardware address is in
    // force from the start. The other end gets the name with a "p" added, lan0 and lan0p for
    // example; as Linux allows 15 characters, the name itself may have at most 14.
    return QString("ip link add %1 type veth peer name %1p && ip addr add %2 dev %1 && %3 "
                   "ip link set %1p up && ip link set %1 up")
        .arg(name, cidr, extra.isEmpty() ? QString() : extra + " &&");
}

void TestWol::reachability_data()
{
    QTest::addColumn<ReachCase>("c");
    using R = NvComputer::ReachabilityType;

    QTest::newRow("peer in the local subnet")
        << ReachCase { "", "", "10.77.0.2", 2, R::RI_LAN, "Found matching interface: \"veth0\"" };
    // A listener answers at this address, but it lies in no subnet of the test's own interfaces,
    // so the result is neither LAN nor VPN.
    QTest::newRow("host behind a router")
        << ReachCase { "ip route add 172.31.9.0/24 via 10.77.0.2", "ip route del 172.31.9.0/24", "172.31.9.9", 2, R::RI_UNKNOWN, "Interface MTU: 1500" };
    // In this and the following rows the host's address belongs to the new interface itself. A
    // connection to an own address also starts from that address, so the interface under test is
    // the one found for it.
    QTest::newRow("ethernet, MTU 1500")
        << ReachCase { vethUp("lan0", "10.81.0.1/24"), "ip link del lan0", "10.81.0.1", 1, R::RI_LAN, "Interface Type: QNetworkInterface::Ethernet" };
    // The name gives no hint of a VPN and the device is still Ethernet, so the MTU below 1500 has
    // to decide.
    QTest::newRow("tunnel with MTU 1400")
        << ReachCase { vethUp("eth9", "10.82.0.1/24", "ip link set eth9 mtu 1400"), "ip link del eth9", "10.82.0.1", 1, R::RI_VPN, "Interface MTU: 1400" };
    QTest::newRow("hardware address 00:ff")
        << ReachCase { vethUp("eth8", "10.83.0.1/24", "ip link set eth8 address 00:ff:12:34:56:78"), "ip link del eth8", "10.83.0.1", 1, R::RI_VPN, "00:FF:12:34:56:78" };
    QTest::newRow("ZeroTier name")
        << ReachCase { vethUp("ZeroTierOne", "10.84.0.1/24"), "ip link del ZeroTierOne", "10.84.0.1", 1, R::RI_VPN, "ZeroTierOne" };
    QTest::newRow("name contains VPN")
        << ReachCase { vethUp("MyVPN", "10.85.0.1/24"), "ip link del MyVPN", "10.85.0.1", 1, R::RI_VPN, "MyVPN" };
    // The counterpart to the row before: the search for "VPN" in the name is case-sensitive.
    QTest::newRow("lower-case vpn is no VPN")
        << ReachCase { vethUp("myvpn", "10.86.0.1/24"), "ip link del myvpn", "10.86.0.1", 1, R::RI_LAN, "myvpn" };
    QTest::newRow("tun device")
        << ReachCase { "ip tuntap add dev tun0 mode tun && ip addr add 10.87.0.1/24 dev tun0 && ip link set tun0 up",
                       "ip link del tun0", "10.87.0.1", 1, R::RI_VPN, "tun0" };
    QTest::newRow("nobody listening")
        << ReachCase { "", "", "10.77.0.2", 0, R::RI_UNKNOWN, "Unable to check for reachability within 3 seconds" };
    // The empty log text switches off the log check in reachability().
    QTest::newRow("no active address") << ReachCase { "", "", "", 0, R::RI_UNKNOWN, "" };
}

void TestWol::reachability()
{
    QFETCH(ReachCase, c);

    // Making a tun device opens /dev/net/tun, which a machine may keep for root (it was 0600 on
    // a Debian 12 machine): then none can be made without root.
    if (c.setup.contains("tuntap") && access("/dev/net/tun", R_OK | W_OK) != 0) {
        QSKIP(qPrintable(QString("/dev/net/tun is closed to this user: ") + strerror(errno)));
    }
    if (!c.setup.isEmpty()) {
        QVERIFY(sh(c.setup));
    }
    // QVERIFY and QCOMPARE return from the function on failure, so clean-up sits in scope guards.
    // They run in reverse order: the peer is stopped first, then the interface or route is
    // removed.
    auto teardown = qScopeGuard([&]() {
        if (!c.teardown.isEmpty()) {
            sh(c.teardown);
        }
    });

    QTcpServer local;
    QProcess* peer = nullptr;
    quint16 port = 47989;
    if (c.listen == 1) {
        // Port 0 lets the system choose a free port, which is read back below. Listening on any
        // IPv4 address includes the interface the setup has just made.
        QVERIFY(local.listen(QHostAddress::AnyIPv4, 0));
        port = local.serverPort();
    }
    else if (c.listen == 2) {
        // A fixed port will do here, because the peer's namespace has its own port space.
        port = 47111;
        peer = startPeer({ "listen", c.address, QString::number(port) });
        QVERIFY(peer != nullptr);
    }
    auto stopPeer = qScopeGuard([&]() {
        if (peer != nullptr) {
            peer->kill();
            peer->waitForFinished();
            delete peer;
        }
    });

    NvComputer computer;
    // Without an address activeAddress stays as constructed, which is the case with no active
    // address.
    if (!c.address.isEmpty()) {
        computer.activeAddress = NvAddress(c.address, port);
    }
    LogCapture log;
    QCOMPARE(computer.getActiveAddressReachability(), c.expected);
    if (!c.logText.isEmpty()) {
        QVERIFY2(!log.linesContaining(c.logText).isEmpty(), qPrintable(log.lines().join('\n')));
    }
}

int main(int argc, char** argv)
{
    // Before any thread exists: the namespaces then cover the whole process.
    if (corvantis_unshare(CLONE_NEWNET | CLONE_NEWNS, CORVANTIS_AS_ROOT) == 0) {
        s_Isolated = true;
    }
    else {
        // Not fatal here: errno is turned into text before another call can change it, and
        // initTestCase() reports it as an ordinary test failure.
        s_IsolationError = QString::fromLocal8Bit(strerror(errno));
    }

    // The application object comes only after the isolation, which is why main() is written out
    // and not generated by a Qt Test macro.
    QCoreApplication app(argc, argv);
    TestWol test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wol.moc"
