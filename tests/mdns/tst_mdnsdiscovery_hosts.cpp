// Discovery in the host list manager against a real announcer (python3-zeroconf) and the
// simulated host, inside a private network namespace entered before Qt starts: the veth pair
// v0/v1 carries the multicast traffic and the host answers on a loopback address of the
// namespace, which the announcer names as the host's IPv4 address.
#include "mdnstestsupport.h"

#include "backend/computermanager.h"
#include "backend/mdns/dnsmessage.h"
#include "backend/mdnspendingcomputer.h"
#include "backend/networkservices.h"
#include "backend/nvcomputer.h"
#include "deadline.h"
#include "hostlisttestsupport.h"
#include "hosttestsupport.h"
#include "portablesettingsfixture.h"
#include "settings/streamingpreferences.h"
#include "testhostprocess.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using mdnstest::Announcer;
using mdnstest::LinkPeer;

namespace {

// One host process serves the whole run, so the tests look for this same id. A hit proves
// discovery in the current test because createManager() builds a fresh store first, leaving
// nothing over from an earlier one.
const QString k_Uuid = "14141414-dddd-4000-8000-000000000014";
const QString k_HostName = "Station";
const QString k_HostAddress = "127.0.0.30";

// Keeps the order of the texts, which matters because the choosers under test take the first
// suitable entry. A text that does not parse stays in the list as a null address instead of being
// dropped.
QList<QHostAddress> addressList(const QStringList& texts)
{
    QList<QHostAddress> list;
    for (const QString& text : texts) {
        list.append(QHostAddress(text));
    }
    return list;
}

// A responder's records for one instance "<name>._nvstream._tcp.local." on host "<name>.local.":
// the pointer and service record when port is given, the IPv4 address when address is.
QByteArray instanceResponse(const QByteArrayList& names, quint16 port, const QString& address = QString())
{
    DnsMessage response;
    response.flags = DF_RESPONSE | DF_AUTHORITATIVE;
    for (const QByteArray& name : names) {
        const std::string instance = name.toStdString() + "._nvstream._tcp.local.";
        const std::string host = name.toStdString() + ".local.";
        if (port != 0) {
            DnsRecord ptr;
            // The pointer record goes without the cache-flush bit, unlike the service and address
            // records below. In mDNS many responders share the service type's name, and a flush
            // would tell listeners to forget the pointers of the others.
            ptr.name = ComputerManager::kMdnsServiceType;
            ptr.type = DRT_PTR;
            ptr.ttl = 120;
            ptr.target = instance;
            response.answers.push_back(ptr);
            DnsRecord srv;
            srv.name = instance;
            srv.type = DRT_SRV;
            srv.cacheFlush = true;
            srv.ttl = 120;
            srv.port = port;
            srv.target = host;
            response.answers.push_back(srv);
        }
        if (!address.isEmpty()) {
            const quint32 v4 = QHostAddress(address).toIPv4Address();
            DnsRecord a;
            a.name = host;
            a.type = DRT_A;
            a.cacheFlush = true;
            a.ttl = 120;
            a.address = { uint8_t(v4 >> 24), uint8_t(v4 >> 16), uint8_t(v4 >> 8), uint8_t(v4) };
            response.answers.push_back(a);
        }
    }
    std::vector<uint8_t> packet;
    if (!dnsWriteMessage(response, packet)) {
        return QByteArray();
    }
    // This constructor copies the bytes, which it must, as the vector is gone once the function
    // returns.
    return QByteArray(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));
}

// The addresses the log says a name resolved to, in the order they arrived.
QStringList resolvedInOrder(const LogCapture& log, const QString& hostname)
{
    // Matches the way QDebug prints a QHostAddress and captures the text between the quotes,
    // including a scope such as "%v0". A line that does not match adds an empty string, so the
    // result still has one entry per log line.
    static const QRegularExpression address(QStringLiteral("to QHostAddress\\(\"([^\"]+)\"\\)"));
    QStringList addresses;
    // The name is matched with its quotes and must be given with the trailing dot, as in
    // "ulahost.local.", so lines about other hosts do not slip in.
    for (const QString& line : log.linesContaining(QStringLiteral("Resolved \"%1\" to").arg(hostname))) {
        addresses << address.match(line).captured(1);
    }
    return addresses;
}

} // namespace

// Each test that needs a manager gets a new one from createManager(), feeds it through Announcer
// or LinkPeer, and judges the outcome by log lines, the resolution counters and the computer list.
// The simulated host is started once and shared. Log texts are therefore part of what these tests
// depend on: rewording a message in the discovery code means changing it here as well.
class TestMdnsDiscoveryHosts : public QObject
{
    Q_OBJECT

private:
    // A fresh store (downloads, STUN and connection test on loopback) and a manager with the
    // discovery preference as given.
    ComputerManager* createManager(bool enableMdns)
    {
        // The manager was given a raw pointer to the preferences, so it has to go before them, and
        // both go before the fixture that holds their store. Assigning new objects without these
        // resets would destroy the old preferences under a living manager.
        m_Manager.reset();
        m_Prefs.reset();
        m_Fixture = std::make_unique<PortableSettingsFixture>();
        // Callers check the returned pointer with QVERIFY, so an unusable fixture fails the test
        // before any polling starts.
        if (!m_Fixture->isValid()) {
            return nullptr;
        }
        m_Fixture->keepDownloadsOnLoopback();
        // Written once the new fixture is in place and before the preferences and the manager
        // exist, so neither is created while other servers are still configured.
        QSettings().setValue(NetworkServices::kStunServerKey, "127.0.0.1");
        QSettings().setValue(NetworkServices::kConnectionTestServerKey, "127.0.0.1");
        m_Prefs = std::make_unique<StreamingPreferences>();
        m_Prefs->enableMdns = enableMdns;
        m_Prefs->detectNetworkBlocking = false;
        m_Manager = std::make_unique<ComputerManager>(m_Prefs.get());
        return m_Manager.get();
    }

    // Announces a host under its own name so that tests never see each other's records.
    QStringList announcerArguments(const QString& host, const QStringList& addresses, double withhold = 0)
    {
        // Only on v1: answers looped through lo would leave the arrival order to chance.
        QStringList arguments{ "--name", host, "--host", host + ".local.", "--interface", "v1",
                               "--port", QString::number(m_Host.httpPort()) };
        // The order of the addresses is passed on unchanged, since several tests vary it on
        // purpose.
        for (const QString& address : addresses) {
            arguments << "--address" << address;
        }
        // Zero leaves the option out altogether; a call with 5 adds "--withhold 5", which delays
        // the addresses while the service itself is announced at once.
        if (withhold > 0) {
            arguments << "--withhold" << QString::number(withhold);
        }
        return arguments;
    }

    // Members are destroyed in reverse order of declaration, so this sequence gives the same
    // teardown as cleanup(): manager, preferences, fixture. Keep it when adding members.
    std::unique_ptr<PortableSettingsFixture> m_Fixture;
    std::unique_ptr<StreamingPreferences> m_Prefs;
    std::unique_ptr<ComputerManager> m_Manager;
    TestHostProcess m_Host;

private slots:
    void initTestCase()
    {
        mdnstest::setUpPrivateLink();
        // A failed assertion in a helper returns from the helper only, not from its caller.
        // Without this check the host would be started on a network that was not set up, hiding
        // the first error behind a second one.
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(startTestHost(m_Host, k_HostAddress, k_Uuid, k_HostName), qPrintable(m_Host.lastError()));
    }

    // Qt Test calls this after each test and each data row, even when an assertion made the test
    // return early. That is why tests may end without stopping their polling: destroying the
    // manager here does it.
    void cleanup()
    {
        m_Manager.reset();
        m_Prefs.reset();
        m_Fixture.reset();
    }

    void cleanupTestCase() { m_Host.stop(); }

    void choosesAddresses_data()
    {
        // The columns "local" and "global" hold the expected choice of the two functions, an empty
        // text meaning a null address. "ignored" holds parts of the expected log lines, one entry
        // for each line.
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("global");
        QTest::addColumn<QStringList>("ignored");

        QTest::newRow("IPv4, link-local and global IPv6")
            << QStringList{ "192.168.1.30", "fe80::1", "2001:db8::30" } << "192.168.1.30" << "2001:db8::30" << QStringList{};
        // The link-local address comes before the IPv4 one here and still loses, so IPv4 wins as
        // the local address wherever it stands in the list.
        QTest::newRow("same, global first")
            << QStringList{ "2001:db8::30", "fe80::1", "192.168.1.30" } << "192.168.1.30" << "2001:db8::30" << QStringList{};
        // Together with the next row this shows that link-local and unique local addresses rank
        // equally: whichever comes first is chosen. The ULA is still logged as ignored, because it
        // cannot serve as the global address.
        QTest::newRow("link-local and ULA only")
            << QStringList{ "fe80::1", "fd12::30" } << "fe80::1" << "" << QStringList{ "Ignoring ULA: QHostAddress(\"fd12::30\")" };
        QTest::newRow("ULA before link-local")
            << QStringList{ "fd12::30", "fe80::1" } << "fd12::30" << "" << QStringList{ "Ignoring ULA:" };
        QTest::newRow("site-local only")
            << QStringList{ "fec0::5" } << "fec0::5" << "" << QStringList{ "Ignoring site-local address: QHostAddress(\"fec0::5\")" };
        // Teredo is recognised by its first 32 bits, 2001:0000, and 6to4 by its first 16, 2002;
        // the c000:204 after it is the embedded IPv4 address 192.0.2.4. Neither kind may be chosen
        // as local or as global.
        QTest::newRow("Teredo and 6to4 only")
            << QStringList{ "2001:0:4136::1", "2002:c000:204::1" } << "" << ""
            << QStringList{ "Ignoring Teredo address: QHostAddress(\"2001:0:4136::1\")",
                            "Ignoring 6to4 address: QHostAddress(\"2002:c000:204::1\")" };
        // Skipping the tunnelled entries must not end the search: the third address is taken. It
        // also beats the fourth by position alone, although ::30 is the lower number.
        QTest::newRow("tunnelled addresses before a global one")
            << QStringList{ "2002:c000:204::1", "2001:0:4136::1", "2001:db8::31", "2001:db8::30" } << "" << "2001:db8::31"
            << QStringList{ "Ignoring Teredo address:", "Ignoring 6to4 address:" };
        QTest::newRow("two IPv4 addresses")
            << QStringList{ "10.0.0.7", "192.168.1.30" } << "10.0.0.7" << "" << QStringList{};
        QTest::newRow("global IPv6 only")
            << QStringList{ "2001:db8::30" } << "" << "2001:db8::30" << QStringList{};
        // 2001:db8::/32 is neither Teredo (2001::/32) nor beside it.
        QTest::newRow("next to the Teredo prefix")
            << QStringList{ "2001:1::1" } << "" << "2001:1::1" << QStringList{};
    }

    void choosesAddresses()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QString, local);
        QFETCH(QString, global);
        QFETCH(QStringList, ignored);

        LogCapture log;
        const QList<QHostAddress> list = addressList(addresses);
        QCOMPARE(ComputerManager::getMdnsLocalAddress(list), local.isEmpty() ? QHostAddress() : QHostAddress(local));
        QCOMPARE(ComputerManager::getBestGlobalAddressV6(list), global.isEmpty() ? QHostAddress() : QHostAddress(global));
        // Entries may be just the start of a message. Each names a different kind of address, so
        // together with the count below they require exactly one line per ignored address over
        // both calls above.
        for (const QString& line : ignored) {
            QVERIFY2(!log.linesContaining(line).isEmpty(), qPrintable(line));
        }
        // Link-local addresses are skipped silently; nothing else is reported as ignored.
        QCOMPARE(log.linesContaining("Ignoring").size(), int(ignored.size()));
    }

    void addsAnnouncedHost_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("IPv4 first") << QStringList{ k_HostAddress, "fe80::1", "2001:db8::30" };
        // The reverse case: a tunnelled address leads and the usable IPv4 address comes after both
        // IPv6 candidates. The test expects the same two addresses as for the first row.
        QTest::newRow("global IPv6 first, tunnelled ones too")
            << QStringList{ "2002:c000:204::1", "2001:db8::30", "fe80::1", k_HostAddress, "2001:0:4136::1" };
    }

    void addsAnnouncedHost()
    {
        QFETCH(QStringList, addresses);
        LogCapture log;
        ComputerManager* manager = createManager(true);
        QVERIFY(manager);
        // Both spies are attached before polling starts, so a signal sent early cannot be missed.
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
        QSignalSpy changed(manager, &ComputerManager::computerStateChanged);
        manager->startPolling();

        // The first letter of the row's tag picks the name: "IPv4 first" gives addhost1, "global
        // IPv6 first" gives addhost2. The second row thus cannot be satisfied by records left from
        // the first.
        Announcer announcer(announcerArguments(QStringLiteral("addhost%1").arg(QTest::currentDataTag()[0] == 'I' ? 1 : 2), addresses));
        QVERIFY(announcer.waitFor("ready"));
        QTRY_VERIFY_WITH_TIMEOUT(findComputer(manager, k_Uuid), TestDeadline::ms());

        NvComputer* computer = findComputer(manager, k_Uuid);
        {
            // The lock is held for this block only. The waits further down run the event loop, and
            // a thread that needs to write to the computer would be stuck if the lock were kept
            // until then.
            QReadLocker locker(&computer->lock);
            QCOMPARE(computer->localAddress, NvAddress(k_HostAddress, m_Host.httpPort()));
            QCOMPARE(computer->ipv6Address, NvAddress(QStringLiteral("2001:db8::30"), m_Host.httpPort()));
            QVERIFY(computer->manualAddress.isNull());
            // A discovered host keeps the name it reports.
            QCOMPARE(computer->name, k_HostName);
            QVERIFY(!computer->hasCustomName);
        }
        QCOMPARE(log.linesContaining("Processing new PC at \"127.0.0.30:").size(), 1);
        QVERIFY(!log.linesContaining("from mDNS with IPv6 address \"[2001:db8::30]:").isEmpty());
        QVERIFY(!log.linesContaining("Discovered mDNS host: \"addhost").isEmpty());
        QVERIFY(!log.linesContaining("to QHostAddress(\"127.0.0.30\")").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, TestDeadline::ms());
        // Resolved objects leave the pending list; discovery adds are silent.
        QCOMPARE(manager->pendingMdnsResolutionCount(), 0);
        // A signal that should not come cannot be waited for, so the event loop gets 300 ms in
        // which a wrong one would show up.
        QTest::qWait(300);
        QCOMPARE(completed.size(), 0);
    }

    void localScopeIpv6IsTriedWithoutGlobalAddress_data()
    {
        QTest::addColumn<bool>("announcedFirst");
        // Announcements keep the announcer's order; answers from its records come in an order
        // of its own (python3-zeroconf's differs from run to run): only arrival order counts.
        QTest::newRow("announced while browsing") << false;
        QTest::newRow("announced before discovery starts") << true;
    }

    void localScopeIpv6IsTriedWithoutGlobalAddress()
    {
        QFETCH(bool, announcedFirst);
        LogCapture log;
        ComputerManager* manager = createManager(true);
        QVERIFY(manager);
        const QString host = announcedFirst ? "ulafirst" : "ulahost";
        std::unique_ptr<Announcer> announcer;
        if (!announcedFirst) {
            manager->startPolling();
        }
        announcer = std::make_unique<Announcer>(announcerArguments(host, { "fe80::1", "fd12::30" }));
        QVERIFY(announcer->waitFor("ready"));
        if (announcedFirst) {
            // zeroconf announces at once and after 1 s; discovery starts once that is over.
            QTest::qWait(2500);
            manager->startPolling();
        }

        // Nothing answers there; the attempt itself shows the choice.
        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining("Processing new PC at").isEmpty(), TestDeadline::ms());
        QStringList processing = log.linesContaining("Processing new PC at");
        QCOMPARE(processing.size(), 1);
        // Both local-scope addresses came in one window; the first to arrive is tried.
        const QStringList resolved = resolvedInOrder(log, host + ".local.");
        QCOMPARE(resolved.size(), 2);
        // The bracket, the full address and the "]:" after it are matched together, for instance
        // "[fd12::30]:", so an address that merely begins alike does not pass.
        QVERIFY2(processing.first().contains("\"[" + resolved.first() + "]:"),
                 qPrintable(processing.first() + " / " + resolved.join(", ")));
        // Learned on the veth link, the link-local address carries it as its scope.
        const QString linkLocal = resolved.filter("fe80::1").value(0);
        QVERIFY2(linkLocal == "fe80::1%v0" || linkLocal == "fe80::1%v1", qPrintable(resolved.join(", ")));
        QVERIFY2(processing.first().contains("from mDNS with IPv6 address \"<NULL>\""), qPrintable(processing.first()));
        QVERIFY(!log.linesContaining("Ignoring ULA: QHostAddress(\"fd12::30\")").isEmpty());
        // Time for a wrongly added entry to appear. The failed attempt must leave neither a
        // computer nor a pending resolution behind.
        QTest::qWait(500);
        QVERIFY(manager->getComputers().isEmpty());
        QCOMPARE(manager->pendingMdnsResolutionCount(), 0);
    }

    void offLinkAnnouncementPlantsNothing()
    {
        LinkPeer peer;
        peer.start();
        if (QTest::currentTestFailed()) {
            return;
        }
        LogCapture log;
        ComputerManager* manager = createManager(true);
        QVERIFY(manager);
        QSignalSpy changed(manager, &ComputerManager::computerStateChanged);
        manager->startPolling();

        // The same host announced twice: by a stranger beyond the router, then from the link.
        const quint16 port = m_Host.httpPort();
        // The stranger's packet goes first. Once "linked" shows up in the log, "planted" has had
        // its chance, which gives weight to the later check that it was never mentioned.
        peer.send(LinkPeer::k_Beyond4, LinkPeer::k_Ours4, instanceResponse({ "planted" }, port, k_HostAddress));
        peer.send(LinkPeer::k_Peer4, LinkPeer::k_Ours4, instanceResponse({ "linked" }, port, k_HostAddress));
        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining("Discovered mDNS host: \"linked.local.\"").isEmpty(), TestDeadline::ms());
        // Resolution asks anew; both answer again.
        peer.send(LinkPeer::k_Beyond4, LinkPeer::k_Ours4, instanceResponse({ "planted" }, 0, k_HostAddress));
        // Port 0 leaves out the pointer and service records, so this packet carries just the
        // address, as an answer to the query for the name would.
        peer.send(LinkPeer::k_Peer4, LinkPeer::k_Ours4, instanceResponse({ "linked" }, 0, k_HostAddress));

        QTRY_VERIFY_WITH_TIMEOUT(findComputer(manager, k_Uuid), TestDeadline::ms());
        QVERIFY(!log.linesContaining("Resolved \"linked.local.\" to QHostAddress(\"127.0.0.30\")").isEmpty());
        QVERIFY2(log.linesContaining("planted").isEmpty(), qPrintable(log.linesContaining("planted").join('\n')));
        QCOMPARE(log.linesContaining("Processing new PC at").size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, TestDeadline::ms());
        manager->stopPollingAsync();
    }

    void reannouncedHostIsResolvedOnce()
    {
        LogCapture log;
        ComputerManager* manager = createManager(true);
        QVERIFY(manager);
        manager->startPolling();
        QStringList arguments = announcerArguments("againhost", { k_HostAddress });
        // The service is announced but its addresses are held back until the "publish" command
        // below, so the resolution stays pending through the rounds.
        arguments << "--hold-addresses";
        Announcer announcer(arguments);
        QVERIFY(announcer.waitFor("ready"));
        const QString discovered = "Discovered mDNS host: \"againhost.local.\"";
        QTRY_COMPARE_WITH_TIMEOUT(log.linesContaining(discovered).size(), 1, TestDeadline::ms());
        QCOMPARE(manager->pendingMdnsResolutionCount(), 1);

        // Goodbye and back, again and again, while the name cannot be resolved yet.
        for (int round = 2; round <= 4; round++) {
            announcer.send("unregister");
            QVERIFY(announcer.waitFor("unregistered"));
            QTRY_COMPARE_WITH_TIMEOUT(manager->pendingMdnsResolutionCount(), 0, TestDeadline::ms());
            announcer.send("register");
            QVERIFY(announcer.waitFor("registered"));
            QTRY_COMPARE_WITH_TIMEOUT(log.linesContaining(discovered).size(), round, TestDeadline::ms());
            QCOMPARE(manager->pendingMdnsResolutionCount(), 1);
        }

        announcer.send("publish");
        QVERIFY(announcer.waitFor("addresses"));
        QTRY_VERIFY_WITH_TIMEOUT(findComputer(manager, k_Uuid), TestDeadline::ms());
        QTRY_COMPARE_WITH_TIMEOUT(manager->pendingMdnsResolutionCount(), 0, TestDeadline::ms());
        // Four discoveries were logged by now. A resolution that survived its goodbye would also
        // see the published address and add a second line here.
        QCOMPARE(log.linesContaining("Processing new PC at").size(), 1);
    }

    void resolutionsAreCappedAndGivenUpOnesDropped()
    {
        LinkPeer peer;
        peer.start();
        if (QTest::currentTestFailed()) {
            return;
        }
        LogCapture log;
        ComputerManager* manager = createManager(true);
        QVERIFY(manager);
        manager->startPolling();

        // More hosts than may resolve at once, none of which ever answers for its name.
        const int extra = 4;
        const int total = ComputerManager::k_MaxPendingMdnsResolutions + extra;
        // Ten names go into one packet and qMin shortens the last: a total of 24 would give
        // packets of 10, 10 and 4. No address is passed to instanceResponse(), so the hosts can be
        // discovered but not resolved.
        for (int first = 0; first < total; first += 10) {
            QByteArrayList names;
            for (int i = first; i < qMin(first + 10, total); i++) {
                names << "silent" + QByteArray::number(i);
            }
            peer.send(LinkPeer::k_Peer4, "224.0.0.251", instanceResponse(names, m_Host.httpPort()));
        }
        // Discovery is logged for hosts over the limit too. They are not lost but wait, which the
        // two counters below tell apart.
        QTRY_COMPARE_WITH_TIMEOUT(log.linesContaining("Discovered mDNS host: \"silent").size(), total, TestDeadline::ms());
        QCOMPARE(manager->pendingMdnsResolutionCount(), ComputerManager::k_MaxPendingMdnsResolutions);
        QCOMPARE(manager->waitingMdnsResolutionCount(), extra);

        // The given-up ones leave and make room for the rest.
        const int giveUpMs = (MdnsPendingComputer::k_Retries + 1) * MdnsPendingComputer::k_ResolutionWindowMs;
        QTRY_COMPARE_WITH_TIMEOUT(manager->waitingMdnsResolutionCount(), 0, giveUpMs + TestDeadline::ms());
        QTRY_COMPARE_WITH_TIMEOUT(manager->pendingMdnsResolutionCount(), extra, TestDeadline::ms());
        // The extra hosts have just begun their own windows, so the count must still be that of
        // the first batch.
        QCOMPARE(log.linesContaining("Giving up on resolving").size(), ComputerManager::k_MaxPendingMdnsResolutions);
        manager->stopPollingAsync();
        // Checked without waiting: stopping has to empty both the pending and the waiting list
        // before the call returns.
        QCOMPARE(manager->pendingMdnsResolutionCount(), 0);
        QCOMPARE(manager->waitingMdnsResolutionCount(), 0);
    }

    void tunnelledAddressesOnlyAddNothing()
    {
        LogCapture log;
        ComputerManager* manager = createManager(true);
        QVERIFY(manager);
        manager->startPolling();
        Announcer announcer(announcerArguments("tunnelhost", { "2001:0:4136::1", "2002:c000:204::1" }));
        QVERIFY(announcer.waitFor("ready"));

        // Waits for the 6to4 line; the Teredo line must be in the log by then. A resolution that
        // yields no usable address still counts as finished, hence the pending count of 0.
        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining("Ignoring 6to4 address: QHostAddress(\"2002:c000:204::1\")").isEmpty(), TestDeadline::ms());
        QVERIFY(!log.linesContaining("Ignoring Teredo address: QHostAddress(\"2001:0:4136::1\")").isEmpty());
        QCOMPARE(manager->pendingMdnsResolutionCount(), 0);
        QTest::qWait(500);
        QVERIFY(log.linesContaining("Processing new PC at").isEmpty());
        QVERIFY(manager->getComputers().isEmpty());
    }

    void lateAnswerIsAddedInALaterWindow()
    {
        LogCapture log;
        ComputerManager* manager = createManager(true);
        QVERIFY(manager);
        manager->startPolling();
        // With 2 s windows, a delay of 5 s puts the addresses into the third one: 0 to 2 s and 2
        // to 4 s stay empty, 4 to 6 s sees them. Changing the delay or the window length shifts
        // the two retries expected below.
        Announcer announcer(announcerArguments("latehost", { k_HostAddress }, 5));
        QVERIFY(announcer.waitFor("ready"));
        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining("Discovered mDNS host: \"latehost.local.\"").isEmpty(), TestDeadline::ms());
        QElapsedTimer sinceDiscovered;
        sinceDiscovered.start();
        QCOMPARE(manager->pendingMdnsResolutionCount(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(findComputer(manager, k_Uuid), TestDeadline::ms());
        // Two empty windows of 2 s passed before the one that saw the address.
        QVERIFY2(sinceDiscovered.elapsed() >= 3500, qPrintable(QString::number(sinceDiscovered.elapsed())));
        QCOMPARE(log.linesContaining("Resolving \"latehost.local.\" timed out. Retrying...").size(), 2);
        QCOMPARE(manager->pendingMdnsResolutionCount(), 0);
        NvComputer* computer = findComputer(manager, k_Uuid);
        QReadLocker locker(&computer->lock);
        QCOMPARE(computer->localAddress, NvAddress(k_HostAddress, m_Host.httpPort()));
        QVERIFY(computer->ipv6Address.isNull());
    }

    void stoppingPollingDropsPendingHost()
    {
        LogCapture log;
        ComputerManager* manager = createManager(true);
        QVERIFY(manager);
        manager->startPolling();
        Announcer announcer(announcerArguments("stophost", { k_HostAddress }, 3));
        QVERIFY(announcer.waitFor("ready"));
        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining("Discovered mDNS host: \"stophost.local.\"").isEmpty(), TestDeadline::ms());
        QCOMPARE(manager->pendingMdnsResolutionCount(), 1);

        manager->stopPollingAsync();
        QCOMPARE(manager->pendingMdnsResolutionCount(), 0);
        // A window may already have run out before the stop, so retries logged up to here are
        // legitimate. What must not happen is that the number grows afterwards.
        const int retriesAtStop = int(log.linesContaining("timed out. Retrying...").size());
        // Past the moment the addresses appear and the window that would have reported them.
        QVERIFY(announcer.waitFor("addresses"));
        QTest::qWait(MdnsPendingComputer::k_ResolutionWindowMs);
        QVERIFY(log.linesContaining("Processing new PC at").isEmpty());
        QVERIFY(manager->getComputers().isEmpty());
        QCOMPARE(int(log.linesContaining("timed out. Retrying...").size()), retriesAtStop);
    }

    void preferenceOffDiscoversNothing()
    {
        LogCapture log;
        ComputerManager* manager = createManager(false);
        QVERIFY(manager);
        // Announced before polling starts, so there is a host to be found from the outset and the
        // silence that follows is due to the preference.
        Announcer announcer(announcerArguments("offhost", { k_HostAddress }));
        QVERIFY(announcer.waitFor("ready"));
        manager->startPolling();
        QCOMPARE(log.linesContaining("mDNS is disabled by user preference").size(), 1);
        // An active browser finds the announced host within a second.
        QTest::qWait(2000);
        QVERIFY(log.linesContaining("Discovered mDNS host:").isEmpty());
        QVERIFY(manager->getComputers().isEmpty());
        manager->stopPollingAsync();
    }
};

int main(int argc, char** argv)
{
    // On Linux a thread belongs to a network namespace and passes it on to the threads it creates,
    // so entering before Qt starts any puts them all inside. If it fails, the program ends without
    // running tests on the machine's real network.
    if (!mdnstest::enterPrivateNetwork()) {
        return 1;
    }
    QCoreApplication app(argc, argv);
    // Created after the application object and so destroyed before it, which keeps the Qt objects
    // held by the test from outliving it.
    TestMdnsDiscoveryHosts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mdnsdiscovery_hosts.moc"
