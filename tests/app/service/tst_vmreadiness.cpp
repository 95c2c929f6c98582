// The VM readiness report read from "/applist" replies: which entry is taken, what makes a
// report not valid, how flags and numbers are read, and how long texts are cut.
#include "service/vmreadiness.h"

#include <QTest>
#include <QXmlStreamReader>

namespace {

// Places extra unescaped after the VmId element, so callers pass well-formed XML unless broken
// input is the point. vmEntry(3) gives an App element of type vm with VmId 3 and nothing more.
QByteArray vmEntry(int vmId, const QByteArray& extra = {})
{
    return "<App><AppType>vm</AppType><VmId>" + QByteArray::number(vmId) + "</VmId>" + extra + "</App>";
}

// The status is text rather than a number, so a row can send a value such as "2000" and test how
// exactly the parser compares it.
QByteArray report(const QByteArray& children, const QByteArray& status = "200")
{
    return "<?xml version=\"1.0\"?><root status_code=\"" + status + "\">" + children + "</root>";
}

} // namespace

// Each parser test hands parseVmReadiness a body and the VM id to look for, then reads two
// separate answers: valid tells whether the report as a whole can be used, found whether it lists
// that VM. A valid report without the VM is a normal result. The last test drives the field reader
// directly on an XML stream.
class TestVmReadiness : public QObject
{
    Q_OBJECT

private slots:
    void acceptance_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("found");

        QTest::newRow("entry found") << report(vmEntry(3)) << true << true;
        QTest::newRow("other VM only") << report(vmEntry(4)) << true << false;
        // "2000" starts with the accepted "200", so this row fails if the status is compared by
        // prefix.
        QTest::newRow("status 2000") << report(vmEntry(3), "2000") << false << false;
        QTest::newRow("no status") << QByteArray("<root>" + vmEntry(3) + "</root>") << false << false;
        // Status and entry are both good here; the root element's name alone makes the report not
        // valid.
        QTest::newRow("other root") << QByteArray("<applist status_code=\"200\">" + vmEntry(3) + "</applist>")
                                    << false << false;
        QTest::newRow("not xml") << QByteArray("HTTP 500 something broke") << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
        // Two entries for the requested id spoil the report even when their uuids agree, so the
        // parser may not settle for the first or the last.
        QTest::newRow("same VM twice, same uuid")
            << report(vmEntry(3, "<VmUuid>u</VmUuid>") + vmEntry(3, "<VmUuid>u</VmUuid>")) << false << false;
        // The game entry carries the requested id but is neither a match nor a duplicate. If it
        // counted, the report would fail like the row above.
        QTest::newRow("same id on a game does not count")
            << report("<App><AppType>game</AppType><VmId>3</VmId></App>" + vmEntry(3)) << true << true;
        // The entry is complete but the root is never closed. What was read before the break must
        // not make the report valid.
        QTest::newRow("truncated after a complete entry")
            << QByteArray("<root status_code=\"200\">" + vmEntry(3)) << false << true;
        QTest::newRow("child element in a text field")
            << report(vmEntry(3, "<VmStatus><b>running</b></VmStatus>")) << false << true;
        // The App inside Extra must be skipped with its parent. Counted, it would be a second
        // entry for VM 3 and make the report not valid.
        QTest::newRow("unknown elements skipped with content")
            << report("<Extra><App><AppType>vm</AppType><VmId>3</VmId></App></Extra>" +
                      vmEntry(3, "<Unknown><Deep>1</Deep></Unknown>"))
            << true << true;
    }

    void acceptance()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        QFETCH(bool, found);
        const VmReadinessReply reply = parseVmReadiness(body, 3);
        QCOMPARE(reply.valid, valid);
        // For a report that is not valid, found is left open, so the found column of those rows is
        // not compared.
        if (valid) {
            QCOMPARE(reply.found, found);
        }
        // Without an entry the app must be untouched, valid report or not. Its unset port is -1,
        // which differs from the 0 that a port text such as "none" gives.
        if (!reply.found) {
            QVERIFY(reply.app == NvApp());
            QCOMPARE(reply.app.vmId, -1);
            QCOMPARE(reply.app.proxyHttpPort, -1);
        }
    }

    void fieldsOfTheEntry()
    {
        // HostUuid and the stop identity flag are children of the root, placed after the entry, so
        // the parser has to read on once it has its match.
        const QByteArray body =
            report(vmEntry(7, "<AppTitle>Windows VM</AppTitle><ID>55</ID><GpuMode>passthrough</GpuMode>"
                              "<VmStatus>running</VmStatus><ProxyHttpPort>47989</ProxyHttpPort>"
                              "<ProxyHttpsPort>none</ProxyHttpsPort><VmUuid>9c1e</VmUuid>"
                              "<VmStartError>GPU busy &amp; locked</VmStartError>"
                              "<HostGpuInUse>1</HostGpuInUse><VmGpuAttached>true</VmGpuAttached>"
                              "<GuestDetected>1</GuestDetected><VmGpuStateKnown> 1</VmGpuStateKnown>"
                              "<ProxyReady>1</ProxyReady><HostGpuAvailable>0</HostGpuAvailable>") +
                   "<VmStopIdentitySupported>1</VmStopIdentitySupported><HostUuid>host-uuid</HostUuid>");
        const VmReadinessReply reply = parseVmReadiness(body, 7);
        QVERIFY(reply.valid);
        QVERIFY(reply.found);
        QVERIFY(reply.stopIdentitySupported);
        QCOMPARE(reply.hostUuid, QStringLiteral("host-uuid")); // after the entries, still read
        const NvApp& app = reply.app;
        QCOMPARE(app.id, 0); // id and title are not read from readiness replies
        QVERIFY(app.name.isEmpty());
        QCOMPARE(app.vmId, 7);
        QCOMPARE(app.gpuMode, QStringLiteral("passthrough"));
        QCOMPARE(app.vmStatus, QStringLiteral("running"));
        QCOMPARE(app.proxyHttpPort, 47989);
        QCOMPARE(app.proxyHttpsPort, 0); // not a number
        QCOMPARE(app.vmUuid, QStringLiteral("9c1e"));
        QCOMPARE(app.vmStartError, QStringLiteral("GPU busy & locked"));
        QVERIFY(app.hostGpuInUse);
        QVERIFY(!app.vmGpuAttached);   // "true" is not "1"
        QVERIFY(!app.vmGpuStateKnown); // no trimming
        QVERIFY(app.guestDetected);
        QVERIFY(app.proxyReady);
        QVERIFY(!app.hostGpuAvailable);
    }

    // Each text replaces the application page's own or is shown: kept ones are cut, the start
    // error is a message on one line.
    void longFieldsAreCut()
    {
        const QByteArray longText(200000, 'x');
        const QByteArray body = report(vmEntry(7, "<GpuMode>" + longText + "</GpuMode><VmStatus>" + longText +
                                                      "</VmStatus><VmUuid>" + longText + "</VmUuid><VmStartError>GPU\n" +
                                                      longText + "</VmStartError>") +
                                       "<HostUuid>" + longText + "</HostUuid>");
        const VmReadinessReply reply = parseVmReadiness(body, 7);
        QVERIFY(reply.valid);
        QVERIFY(reply.found);
        // 255 characters are kept and the ellipsis is added, which makes 256 in all.
        const QString cut = QString(255, 'x') + QChar(0x2026);
        for (const QString& text : { reply.hostUuid, reply.app.gpuMode, reply.app.vmStatus, reply.app.vmUuid }) {
            QCOMPARE(text, cut);
        }
        // The line break turns into a space. "GPU " takes 4 characters and 295 x follow, so 299
        // are kept and the ellipsis makes 300.
        QCOMPARE(reply.app.vmStartError, "GPU " + QString(295, 'x') + QChar(0x2026));
    }

    void entryWithoutVmIdNeverMatches()
    {
        const QByteArray body = report("<App><AppType>vm</AppType><VmId>x</VmId></App><App><AppType>vm</AppType></App>");
        // 0 is what Qt's number conversion returns for a text such as "x", so asking for VM 0
        // shows that a failed conversion is not taken for an id.
        for (int vmId : { 0, 1 }) {
            const VmReadinessReply reply = parseVmReadiness(body, vmId);
            QVERIFY(reply.valid);
            QVERIFY(!reply.found);
        }
    }

    void fieldReaderLeavesOthersToTheCaller()
    {
        QXmlStreamReader reader(QByteArray("<App><VmStatus>off</VmStatus><ProxyReady>1</ProxyReady></App>"));
        QVERIFY(reader.readNextStartElement()); // App
        NvApp entry;
        QVERIFY(reader.readNextStartElement());
        // False means the element is not one of this reader's fields. The stream must not have
        // moved, because the caller then reads or skips the element itself.
        QVERIFY(!readVmReadinessField(entry, reader));
        QCOMPARE(reader.name(), QLatin1String("VmStatus")); // still on the element it left
        // Without this skip the next call would meet the end tag of VmStatus and return false
        // before reaching ProxyReady.
        reader.skipCurrentElement();
        QVERIFY(reader.readNextStartElement());
        QVERIFY(readVmReadinessField(entry, reader));
        QVERIFY(entry.proxyReady);
    }
};

QTEST_GUILESS_MAIN(TestVmReadiness)
#include "tst_vmreadiness.moc"
