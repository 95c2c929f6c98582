// Multicast DNS against a hostile network, in a private network namespace entered before Qt
// starts: a response from a source that is not on the link (RFC 6762, section 11), and a
// service that says goodbye and announces itself again and again without ever resolving.
#include "mdnstestsupport.h"

#include "backend/computermanager.h"
#include "backend/mdns/dnsmessage.h"
#include "backend/mdns/mdnsresolver.h"
#include "backend/mdns/mdnsserver.h"
#include "backend/mdnspendingcomputer.h"
#include "backend/networkservices.h"
#include "hostlisttestsupport.h"
#include "hosttestsupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

// Not on v0's or v1's subnet (10.77.0.0/24): a datagram from here crossed a router, or
// pretends to have.
const QString k_OffLinkSource = QStringLiteral("198.51.100.7");
const QString k_OnLinkSource = QStringLiteral("10.77.0.2");

const std::string k_Type = "_nvstream._tcp.local.";
const std::string k_Instance = "Crafted._nvstream._tcp.local.";
const std::string k_Host = "crafted.local.";

// Sends one response from the responder port of `source` onto the link through v1.
void sendResponse(const QString& source, const std::vector<DnsRecord>& answers)
{
    DnsMessage response;
    response.flags = DF_RESPONSE | DF_AUTHORITATIVE;
    response.answers = answers;
    std::vector<uint8_t> packet;
    QVERIFY(dnsWriteMessage(response, packet));
    QUdpSocket socket;
    QVERIFY(socket.bind(QHostAddress(source), MdnsServer::k_Port,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    socket.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("v1")));
    QCOMPARE(socket.writeDatagram(reinterpret_cast<const char*>(packet.data()), qint64(packet.size()),
                                  MdnsServer::groupAddressV4(), MdnsServer::k_Port),
             qint64(packet.size()));
}

DnsRecord addressRecord(const std::string& name, uint8_t last)
{
    DnsRecord record;
    record.name = name;
    record.type = DRT_A;
    record.ttl = 120;
    record.address = { 10, 77, 0, last };
    return record;
}

// The service's pointer (a ttl of 0 is its goodbye) and where it runs; no address ever follows.
std::vector<DnsRecord> announcement(uint32_t ttl)
{
    DnsRecord ptr;
    ptr.name = k_Type;
    ptr.type = DRT_PTR;
    ptr.ttl = ttl;
    ptr.target = k_Instance;
    DnsRecord srv;
    srv.name = k_Instance;
    srv.type = DRT_SRV;
    srv.cacheFlush = true;
    srv.ttl = ttl;
    srv.port = 47989;
    srv.target = k_Host;
    return { ptr, srv };
}

}

class TestMdnsHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mdnstest::setUpPrivateLink();
        if (QTest::currentTestFailed()) {
            return;
        }
        mdnstest::runCommand(QStringLiteral("ip"), { "addr", "add", k_OffLinkSource + "/32", "dev", "v1" });
    }

    void offLinkResponsesAreIgnored()
    {
        auto server = QSharedPointer<MdnsServer>::create();
        MdnsResolver resolver(server.data(), "rogue.local.");
        QList<QHostAddress> seen;
        connect(&resolver, &MdnsResolver::resolved, this, [&seen](const QHostAddress& address) { seen.append(address); });

        sendResponse(k_OffLinkSource, { addressRecord("rogue.local.", 66) });
        QTest::qWait(500);
        QEXPECT_FAIL("", "responses from off-link sources are taken until the on-link check lands", Continue);
        QVERIFY(seen.isEmpty());

        // The same answer from the link itself counts.
        seen.clear();
        sendResponse(k_OnLinkSource, { addressRecord("rogue.local.", 7) });
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 1, 3000);
        QCOMPARE(seen.first(), QHostAddress(QStringLiteral("10.77.0.7")));
    }

    void offLinkAnnouncementAddsNoHost()
    {
        PortableSettingsFixture fixture;
        QVERIFY(fixture.isValid());
        fixture.keepDownloadsOnLoopback();
        QSettings().setValue(NetworkServices::kStunServerKey, "127.0.0.1");
        StreamingPreferences prefs;
        prefs.enableMdns = true;
        prefs.detectNetworkBlocking = false;
        LogCapture log;
        ComputerManager manager(&prefs);
        manager.startPolling();

        sendResponse(k_OffLinkSource, announcement(120));
        QTest::qWait(1000);
        QEXPECT_FAIL("", "announcements from off-link sources are taken until the on-link check lands", Continue);
        QVERIFY(log.linesContaining("Discovered mDNS host:").isEmpty());
        manager.stopPollingAsync();
    }

    void repeatedGoodbyeAndReannounceKeepOnePendingHost()
    {
        PortableSettingsFixture fixture;
        QVERIFY(fixture.isValid());
        fixture.keepDownloadsOnLoopback();
        StreamingPreferences prefs;
        prefs.enableMdns = true;
        prefs.detectNetworkBlocking = false;
        LogCapture log;
        ComputerManager manager(&prefs);
        manager.startPolling();

        sendResponse(k_OnLinkSource, announcement(120));
        QTRY_COMPARE_WITH_TIMEOUT(log.linesContaining("Discovered mDNS host:").size(), 1, 5000);
        QCOMPARE(manager.pendingMdnsResolutionCount(), 1);

        // The same instance over and over: still one host being resolved.
        for (int round = 2; round <= 10; round++) {
            sendResponse(k_OnLinkSource, announcement(0));
            sendResponse(k_OnLinkSource, announcement(120));
            QTRY_COMPARE_WITH_TIMEOUT(log.linesContaining("Discovered mDNS host:").size(), round, 5000);
        }
        QEXPECT_FAIL("", "each announcement starts a resolution of its own until they are de-duplicated", Continue);
        QCOMPARE(manager.pendingMdnsResolutionCount(), 1);

        // A host whose name never resolves is given up, and then no longer held.
        const int giveUpMs = (MdnsPendingComputer::k_Retries + 2) * MdnsPendingComputer::k_ResolutionWindowMs;
        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining("timed out. Retrying...").isEmpty(), 5000);
        QTest::qWait(giveUpMs);
        QEXPECT_FAIL("", "given-up resolutions stay until discovery stops", Continue);
        QCOMPARE(manager.pendingMdnsResolutionCount(), 0);
        QVERIFY(manager.getComputers().isEmpty());
        manager.stopPollingAsync();
        QCOMPARE(manager.pendingMdnsResolutionCount(), 0);
    }
};

int main(int argc, char** argv)
{
    if (!mdnstest::enterPrivateNetwork()) {
        return mdnstest::k_ExitNoNamespace;
    }
    QCoreApplication app(argc, argv);
    TestMdnsHostile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mdnshostile.moc"
