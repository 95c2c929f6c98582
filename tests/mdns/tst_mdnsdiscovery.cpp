// The multicast DNS server, browser and resolver against a real announcer (python3-zeroconf).
// Everything runs in a private network namespace that the test enters before Qt starts: a veth
// pair v0/v1 is the only multicast-capable link, so no packet reaches the machine's networks.
#include "mdnstestsupport.h"

#include "backend/mdns/dnsmessage.h"
#include "backend/mdns/mdnsbrowser.h"
#include "backend/mdns/mdnsresolver.h"
#include "backend/mdns/mdnsserver.h"
#include "deadline.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

using mdnstest::Announcer;
using mdnstest::LinkPeer;

namespace {

// Names are kept in absolute form, with the final dot, because the tests compare them directly
// with what the browser reports.
const QByteArray k_Type = "_nvstream._tcp.local.";
const QByteArray k_Instance = "Test PC._nvstream._tcp.local.";
const QByteArray k_Host = "testpc.local.";
constexpr quint16 k_ServicePort = 47989;

QList<QHostAddress> addressList(const QStringList& texts)
{
    QList<QHostAddress> list;
    for (const QString& text : texts) {
        list.append(QHostAddress(text));
    }
    return list;
}

// Link-local addresses come back scoped to the test's veth link; the announcer names none.
QString unscopedText(QHostAddress address)
{
    // The address is passed by value, so the caller's copy keeps its scope.
    address.setScopeId(QString());
    return address.toString();
}

// A response that says name has the address 10.1.2.3.
QByteArray addressResponse(const std::string& name)
{
    DnsMessage response;
    response.flags = DF_RESPONSE | DF_AUTHORITATIVE;
    DnsRecord a;
    a.name = name;
    a.type = DRT_A;
    a.ttl = 120;
    a.address = { 10, 1, 2, 3 };
    response.answers.push_back(a);
    std::vector<uint8_t> packet;
    dnsWriteMessage(response, packet);
    // Copies the bytes, since the vector they come from ends with this function.
    return QByteArray(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));
}

QSet<QString> textSet(const QList<QHostAddress>& addresses)
{
    // A set ignores order and folds together link-local addresses that differ only in their scope.
    // It also hides duplicates, so a test that cares about them must count the reports separately.
    QSet<QString> set;
    for (const QHostAddress& address : addresses) {
        set.insert(unscopedText(address));
    }
    return set;
}

// A responder played by the test itself on v1, for records no real announcer sends on cue.
class ScriptedResponder
{
public:
    bool start()
    {
        // The server under test binds the same port in this same process, so both share flags are
        // needed. Binding also has to come before joining the group, which works only on a bound
        // socket.
        if (!m_Socket.bind(QHostAddress::AnyIPv4, MdnsServer::k_Port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
            return false;
        }
        QNetworkInterface v1 = QNetworkInterface::interfaceFromName(QStringLiteral("v1"));
        // Responses leave through v1 and reach the server over v0, the other end of the pair.
        // Joining the group on v1 brings the server's queries back the same way.
        m_Socket.setMulticastInterface(v1);
        return m_Socket.joinMulticastGroup(MdnsServer::groupAddressV4(), v1);
    }

    void respond(const std::vector<DnsRecord>& answers)
    {
        DnsMessage response;
        response.flags = DF_RESPONSE | DF_AUTHORITATIVE;
        response.answers = answers;
        std::vector<uint8_t> packet;
        // On failure QVERIFY returns from this method only. The test is marked as failed, but the
        // calling function carries on.
        QVERIFY(dnsWriteMessage(response, packet));
        m_Socket.writeDatagram(reinterpret_cast<const char*>(packet.data()), qint64(packet.size()),
                               MdnsServer::groupAddressV4(), MdnsServer::k_Port);
    }

    // Waits for a query that asks for `type` of `name`.
    bool waitForQuestion(const std::string& name, uint16_t type, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            // Datagrams queued since start() or the last call count as well, so a query sent
            // shortly before this call is not missed. Those read without a match are gone, and
            // responses, which share the port and group, are skipped.
            while (m_Socket.hasPendingDatagrams()) {
                QNetworkDatagram datagram = m_Socket.receiveDatagram();
                QByteArray data = datagram.data();
                DnsMessage message;
                if (dnsParseMessage(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), message) != DPR_OK ||
                        message.isResponse()) {
                    continue;
                }
                for (const DnsQuestion& question : message.questions) {
                    if (question.type == type && dnsNamesEqual(question.name, name)) {
                        return true;
                    }
                }
            }
            // Turns the event loop, which the server and the browser need in order to send the
            // awaited query from this same thread.
            QTest::qWait(20);
        }
        return false;
    }

    static DnsRecord ptr(uint32_t ttl)
    {
        // No cache-flush bit here, unlike in srv(): many instances share the name of the service
        // type, so one pointer must not push out the others. The flood test relies on that.
        DnsRecord record;
        record.name = k_Type.toStdString();
        record.type = DRT_PTR;
        record.ttl = ttl;
        record.target = "Crafted._nvstream._tcp.local.";
        return record;
    }

    static DnsRecord srv(uint16_t port)
    {
        DnsRecord record;
        record.name = "Crafted._nvstream._tcp.local.";
        record.type = DRT_SRV;
        record.cacheFlush = true;
        record.ttl = 120;
        record.port = port;
        record.target = "crafted.local.";
        return record;
    }

private:
    QUdpSocket m_Socket;
};

} // namespace

// QtTest runs the slots in the order they are declared, with initTestCase() first; if that fails,
// none of the others run. The veth link it makes serves all tests, while each test creates its own
// server.
class TestMdnsDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void browsesAndResolvesAnAnnouncedHost_data();
    void browsesAndResolvesAnAnnouncedHost();
    void resolvesWithheldAddressesWhenTheyAppear();
    void reportsTheGoodbyeOfAService();
    void followsAnInstanceThroughItsRecords();
    void ignoresResponsesFromOtherPortsAndGarbage();
    void acceptsResponsesOnlyFromTheLocalLink_data();
    void acceptsResponsesOnlyFromTheLocalLink();
};

void TestMdnsDiscovery::initTestCase()
{
    mdnstest::setUpPrivateLink();
}

void TestMdnsDiscovery::browsesAndResolvesAnAnnouncedHost_data()
{
    QTest::addColumn<QString>("ipVersion");
    QTest::addColumn<bool>("browserFirst");
    QTest::addColumn<QStringList>("addresses");

    const QStringList mixed{ "192.168.1.30", "fe80::1", "2001:db8::30" };
    // Announcements while the browser listens, and answers to its queries afterwards.
    QTest::newRow("both families, browser listening first") << "all" << true << mixed;
    // Limiting the announcer to one IP version shows that each transport can carry the whole
    // answer: the IPv6 address records must arrive over IPv4, and the IPv4 ones over IPv6.
    QTest::newRow("IPv4 transport, announcer first") << "v4" << false << mixed;
    QTest::newRow("IPv6 transport, announcer first") << "v6" << false << mixed;
    // Every address is reported as announced; choosing among them is the caller's business.
    QTest::newRow("many kinds of address") << "all" << false
        << QStringList{ "192.168.1.30", "192.168.1.31", "fd12::30", "2001:0:4136::1", "2002:c000:204::1", "fe80::1" };
}

void TestMdnsDiscovery::browsesAndResolvesAnAnnouncedHost()
{
    QFETCH(QString, ipVersion);
    QFETCH(bool, browserFirst);
    QFETCH(QStringList, addresses);

    QStringList arguments{ "--ip-version", ipVersion, "--also-type", "_http._tcp.local." };
    for (const QString& address : addresses) {
        arguments << "--address" << address;
    }

    // Declared before the browser and the resolver, which hold a plain pointer to it, so that it
    // is destroyed after them.
    auto server = QSharedPointer<MdnsServer>::create();
    QVERIFY(server->isListening());
    std::unique_ptr<MdnsBrowser> browser;
    std::unique_ptr<QSignalSpy> added;
    auto startBrowser = [&] {
        browser = std::make_unique<MdnsBrowser>(server.data(), k_Type);
        // The spy is attached before the event loop turns again, so no report that arrives through
        // the loop can slip past it.
        added = std::make_unique<QSignalSpy>(browser.get(), &MdnsBrowser::serviceAdded);
    };
    if (browserFirst) {
        startBrowser();
    }
    Announcer announcer(arguments);
    QVERIFY(announcer.waitFor("ready"));
    if (!browserFirst) {
        // Let the announcements pass so that only an answer to our query can find the host.
        QTest::qWait(1500);
        startBrowser();
    }

    QTRY_VERIFY_WITH_TIMEOUT(added->count() >= 1, TestDeadline::ms());
    // Only the browsed type is reported, and only once however many copies arrive.
    QTest::qWait(500);
    QCOMPARE(added->count(), 1);
    MdnsService service = added->first().first().value<MdnsService>();
    QCOMPARE(service.name(), k_Instance);
    QCOMPARE(service.type(), k_Type);
    QCOMPARE(service.hostname(), k_Host);
    QCOMPARE(service.port(), k_ServicePort);
    QCOMPARE(service.attributes().value("source"), QByteArray("test"));
    QCOMPARE(browser->services().size(), 1);

    MdnsResolver resolver(server.data(), service.hostname());
    QSignalSpy resolved(&resolver, &MdnsResolver::resolved);
    QSet<QString> expected = textSet(addressList(addresses));
    QTRY_COMPARE_WITH_TIMEOUT(textSet(resolver.addresses()), expected, TestDeadline::ms());
    // The comparison above succeeds as soon as the set is complete. This pause gives late copies
    // time to arrive, so that the count below would reveal a second report of the same address.
    QTest::qWait(300);
    // Each address is reported once, though it arrives on several interfaces and families.
    QCOMPARE(resolved.count(), addresses.size());
    for (const QList<QVariant>& arguments : resolved) {
        const QHostAddress address = arguments.first().value<QHostAddress>();
        QVERIFY(expected.contains(unscopedText(address)));
        if (address.isLinkLocal()) {
            // The announcer gives no scope, so it has to come from the interface the packet
            // arrived on. Either end of the pair may hear it first, which is why both names are
            // accepted.
            QVERIFY2(address.scopeId() == "v0" || address.scopeId() == "v1", qPrintable(address.toString()));
        }
    }
}

void TestMdnsDiscovery::resolvesWithheldAddressesWhenTheyAppear()
{
    auto server = QSharedPointer<MdnsServer>::create();
    MdnsBrowser browser(server.data(), k_Type);
    QSignalSpy added(&browser, &MdnsBrowser::serviceAdded);
    Announcer announcer({ "--withhold", "5", "--address", "192.168.1.30", "--address", "2001:db8::30" });
    QVERIFY(announcer.waitFor("ready"));
    QTRY_VERIFY_WITH_TIMEOUT(added.count() == 1, TestDeadline::ms());
    QElapsedTimer sinceSeen;
    sinceSeen.start();

    // Created while the host's addresses are still withheld. The same resolver must stay empty
    // during the wait and then fill up without being restarted, so the wait has to end before the
    // announcer releases the records.
    MdnsResolver resolver(server.data(), added.first().first().value<MdnsService>().hostname());
    // While the announcer holds its address records back, queries go unanswered.
    QTest::qWait(2500);
    QVERIFY2(resolver.addresses().isEmpty(), "addresses arrived while they were withheld");
    QVERIFY(announcer.waitFor("addresses"));
    QTRY_COMPARE_WITH_TIMEOUT(textSet(resolver.addresses()), (QSet<QString>{ "192.168.1.30", "2001:db8::30" }), TestDeadline::ms());

    // A resolver started afterwards is answered from the announcer's records.
    MdnsResolver later(server.data(), k_Host);
    QTRY_COMPARE_WITH_TIMEOUT(later.addresses().size(), 2, TestDeadline::ms());
}

void TestMdnsDiscovery::reportsTheGoodbyeOfAService()
{
    auto server = QSharedPointer<MdnsServer>::create();
    MdnsBrowser browser(server.data(), k_Type);
    QSignalSpy added(&browser, &MdnsBrowser::serviceAdded);
    QSignalSpy removed(&browser, &MdnsBrowser::serviceRemoved);
    Announcer announcer({ "--address", "192.168.1.30" });
    QVERIFY(announcer.waitFor("ready"));
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, TestDeadline::ms());
    QCOMPARE(removed.count(), 0);

    announcer.send("unregister");
    QVERIFY(announcer.waitFor("unregistered"));
    // The announcer is still running at this point, so the removal must come from its goodbye and
    // not from its exit.
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, TestDeadline::ms());
    QCOMPARE(removed.first().first().value<MdnsService>().name(), k_Instance);
    QVERIFY(browser.services().isEmpty());
}

void TestMdnsDiscovery::followsAnInstanceThroughItsRecords()
{
    // Has to listen before the browser exists, or the browser's first query would be sent with
    // nobody on v1 to catch it.
    ScriptedResponder responder;
    QVERIFY(responder.start());
    auto server = QSharedPointer<MdnsServer>::create();
    MdnsBrowser browser(server.data(), k_Type);
    QSignalSpy added(&browser, &MdnsBrowser::serviceAdded);
    QSignalSpy updated(&browser, &MdnsBrowser::serviceUpdated);
    QSignalSpy removed(&browser, &MdnsBrowser::serviceRemoved);
    QVERIFY(responder.waitForQuestion(k_Type.toStdString(), DRT_PTR, 3000));

    // A pointer alone is not reported; the browser asks for the details itself.
    responder.respond({ ScriptedResponder::ptr(120) });
    QVERIFY(responder.waitForQuestion("Crafted._nvstream._tcp.local.", DRT_SRV, 3000));
    QCOMPARE(added.count(), 0);

    DnsRecord txt;
    txt.name = "Crafted._nvstream._tcp.local.";
    txt.type = DRT_TXT;
    txt.ttl = 120;
    // Covers the rules for attributes: a string without "=" is a key with an empty value, only the
    // first "=" separates, so key=a=b gives "a=b", the first of two equal keys wins, and a string
    // with no key is left out.
    txt.texts = { "flag", "key=a=b", "key=second", "=novalue" };
    responder.respond({ ScriptedResponder::srv(1000), txt });
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, TestDeadline::ms());
    MdnsService service = added.first().first().value<MdnsService>();
    QCOMPARE(service.hostname(), QByteArray("crafted.local."));
    QCOMPARE(service.port(), quint16(1000));
    QMap<QByteArray, QByteArray> attributes{ { "flag", "" }, { "key", "a=b" } };
    QCOMPARE(service.attributes(), attributes);

    // The same records again change nothing; a new port is an update.
    responder.respond({ ScriptedResponder::ptr(120), ScriptedResponder::srv(1000) });
    // Nothing signals that a packet was ignored, so the test can only wait a while and then check
    // that no update came.
    QTest::qWait(300);
    QCOMPARE(updated.count(), 0);
    responder.respond({ ScriptedResponder::srv(2000) });
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, TestDeadline::ms());
    QCOMPARE(updated.first().first().value<MdnsService>().port(), quint16(2000));
    QCOMPARE(added.count(), 1);

    // A flood of pointers to made-up instances is capped and leaves the known one alone.
    const int floodSize = MdnsBrowser::k_MaxInstances / 2 + 10;
    // The 1 is the Crafted instance, already known. If the limit were 100, each batch would have
    // 60 pointers: the first brings the total to 61, the second finds room for 39 and 21 are
    // refused, and 1 + 120 - 100 = 21.
    const int overflow = 1 + 2 * floodSize - MdnsBrowser::k_MaxInstances;
    // Has to be set before the flood is sent. QtTest also fails the test if this warning never
    // comes, so the line checks the number refused as well as keeping the log quiet.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ignoring %1 instances").arg(overflow)));
    for (int batch = 0; batch < 2; batch++) {
        std::vector<DnsRecord> flood;
        for (int i = 0; i < floodSize; i++) {
            DnsRecord record = ScriptedResponder::ptr(120);
            record.target = "f" + std::to_string(batch) + "-" + std::to_string(i) + "._nvstream._tcp.local.";
            flood.push_back(record);
        }
        responder.respond(flood);
    }
    QTest::qWait(500);
    // The invented instances have pointers but no SRV record, so they are never reported and do
    // not show up among the services.
    QCOMPARE(browser.services().size(), 1);
    QCOMPARE(added.count(), 1);

    // A pointer renewed with a short lifetime is asked for again near its end, then expires.
    responder.respond({ ScriptedResponder::ptr(3) });
    // The responder deliberately leaves this query unanswered. Nothing renews the pointer, so its
    // three seconds run out and the removal follows.
    QVERIFY(responder.waitForQuestion(k_Type.toStdString(), DRT_PTR, 4000));
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, TestDeadline::ms());
    QCOMPARE(removed.first().first().value<MdnsService>().port(), quint16(2000));
    QVERIFY(browser.services().isEmpty());
}

void TestMdnsDiscovery::ignoresResponsesFromOtherPortsAndGarbage()
{
    auto server = QSharedPointer<MdnsServer>::create();
    auto* resolver = new MdnsResolver(server.data(), "rogue.local.");
    QPointer<MdnsResolver> watch(resolver);
    QList<QHostAddress> seen;
    // Deleting the resolver from its own report must be safe, even with more addresses pending.
    QObject::connect(resolver, &MdnsResolver::resolved, resolver, [&](const QHostAddress& address) {
        // The address is copied before the delete, because the reference may belong to the
        // resolver. After the delete nothing of the resolver may be touched.
        seen.append(address);
        delete resolver;
    });

    DnsMessage response;
    response.flags = DF_RESPONSE | DF_AUTHORITATIVE;
    // Two addresses in one message, so that the second is still waiting when the report of the
    // first deletes the resolver.
    for (uint8_t last : { uint8_t(7), uint8_t(8) }) {
        DnsRecord a;
        a.name = "rogue.local.";
        a.type = DRT_A;
        a.ttl = 120;
        a.address = { 10, 9, 8, last };
        response.answers.push_back(a);
    }
    std::vector<uint8_t> packet;
    QVERIFY(dnsWriteMessage(response, packet));
    QByteArray valid(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));

    auto sendFrom = [](quint16 port, const QByteArray& datagram) {
        // A fresh socket for each datagram, bound to v1's address. Port 0 lets the system choose a
        // free port, which gives the sender that is not a responder.
        QUdpSocket socket;
        QVERIFY(socket.bind(QHostAddress(QStringLiteral("10.77.0.2")), port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
        socket.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("v1")));
        QVERIFY(socket.writeDatagram(datagram, MdnsServer::groupAddressV4(), MdnsServer::k_Port) == datagram.size());
    };

    // Not a responder: ignored.
    sendFrom(0, valid);
    // Garbage, a cut-off copy and a loop from the responder port: dropped without harm.
    sendFrom(MdnsServer::k_Port, QByteArray::fromHex("0000840000010000c00c"));
    // The cut falls inside the last address, so the first record is still complete. It must not be
    // reported either: a message that fails to parse is dropped as a whole.
    sendFrom(MdnsServer::k_Port, valid.left(valid.size() - 3));
    sendFrom(MdnsServer::k_Port, QByteArray::fromHex("000084000000000100000000c00c0001000100000078000401020304"));
    QTest::qWait(500);
    QVERIFY(seen.isEmpty());
    QVERIFY(watch);

    // The same bytes as in the first datagram, now from the right port. Since they are accepted,
    // only the port can have caused the earlier refusal.
    sendFrom(MdnsServer::k_Port, valid);
    // The size stays at 1 although the message has two addresses, because the resolver and its
    // connection are gone after the first.
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 1, TestDeadline::ms());
    QCOMPARE(seen.first(), QHostAddress(QStringLiteral("10.9.8.7")));
    QVERIFY(!watch);
}

void TestMdnsDiscovery::acceptsResponsesOnlyFromTheLocalLink_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("to us from the link, IPv4") << LinkPeer::k_Peer4 << LinkPeer::k_Ours4 << true;
    QTest::newRow("to us from beyond a router, IPv4") << LinkPeer::k_Beyond4 << LinkPeer::k_Ours4 << false;
    QTest::newRow("to us from the link's prefix, IPv6") << LinkPeer::k_Peer6 << LinkPeer::k_Ours6 << true;
    QTest::newRow("to us from beyond a router, IPv6") << LinkPeer::k_Beyond6 << LinkPeer::k_Ours6 << false;
    QTest::newRow("to us from a link-local address") << LinkPeer::k_PeerLinkLocal << LinkPeer::k_OursLinkLocal << true;
    // Link-local multicast never crosses a router, whatever subnet its sender claims.
    QTest::newRow("to the IPv4 group from a foreign subnet") << LinkPeer::k_Beyond4 << "224.0.0.251" << true;
    QTest::newRow("to the IPv6 group from a foreign prefix") << LinkPeer::k_Beyond6 << "ff02::fb" << true;
}

void TestMdnsDiscovery::acceptsResponsesOnlyFromTheLocalLink()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(bool, accepted);

    // Declared first so that it is destroyed last: the link stays up until the server and both
    // resolvers are gone.
    LinkPeer peer;
    peer.start();
    // A failed check inside start() only leaves start(). Without this test the function would go
    // on with no link and fail later for a misleading reason.
    if (QTest::currentTestFailed()) {
        return;
    }
    auto server = QSharedPointer<MdnsServer>::create();
    MdnsResolver probe(server.data(), "probe.local.");
    MdnsResolver control(server.data(), "control.local.");

    peer.send(source, destination, addressResponse("probe.local."));
    // Sent after the probe over the same link, from the link itself: once it is in, the probe
    // has had its turn.
    const bool v6 = source.contains(':');
    // The control uses the same IP version as the probe and a source and destination that other
    // rows expect to be accepted. It therefore arrives whatever the row under test expects.
    peer.send(v6 ? LinkPeer::k_PeerLinkLocal : LinkPeer::k_Peer4, v6 ? LinkPeer::k_OursLinkLocal : LinkPeer::k_Ours4,
              addressResponse("control.local."));
    QTRY_COMPARE_WITH_TIMEOUT(control.addresses().size(), 1, TestDeadline::ms());
    // For a refused row, this is what gives the 0 its meaning: the control has arrived, so the
    // probe was turned away and is not merely late.
    QCOMPARE(probe.addresses().size(), accepted ? 1 : 0);
}

int main(int argc, char** argv)
{
    // Must come before QCoreApplication, since Qt may start threads and the move is refused once
    // there is more than one. If it fails, no test runs, so nothing is sent on the machine's own
    // networks.
    if (!mdnstest::enterPrivateNetwork()) {
        return 1;
    }
    QCoreApplication app(argc, argv);
    TestMdnsDiscovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mdnsdiscovery.moc"
