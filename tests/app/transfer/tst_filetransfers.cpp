// The host resolver of the FileTransfers singleton over a real host list polling a simulated
// host: a target only for a known, online and paired host, nothing once the host list is gone.

#include "deadline.h"
#include "hostlisttestsupport.h"
#include "transfer/filetransfers.h"

// Runs a paired and an unpaired host process side by side, stores a record for each, and queries
// the resolver by UUID while a ComputerManager polls them. The single test moves through a
// sequence of states: both hosts online, the paired host stopped, then the manager destroyed. Each
// stage builds on the one before, so the checks cannot be reordered.
class TestFileTransfers : public QObject
{
    Q_OBJECT

    const QString k_Paired = "6a6c1b0e-5f0e-4c52-9a43-0b9c1d2e3f41";
    const QString k_Unpaired = "7b7d2c1f-6a1f-4d63-8b54-1cad2e3f4a52";

private slots:
    void resolver()
    {
        HostListEnvironment env;
        QVERIFY(env.isValid());
        TestHostProcess paired;
        TestHostProcess unpaired;
        QVERIFY(startTestHost(paired, "127.0.0.1", k_Paired, "PAIRED"));
        QVERIFY(startTestHost(unpaired, "127.0.0.1", k_Unpaired, "UNPAIRED", { { "pairStatus", 0 } }));
        writeHostArray("hosts", { storedRecord(paired, k_Paired, "PAIRED", true),
                                  storedRecord(unpaired, k_Unpaired, "UNPAIRED", false) });
        ComputerManager* manager = env.create();
        const FileTransferManager::TargetResolver resolve = fileTransferTargetResolver(manager);
        manager->startPolling();
        // Polling runs in the background, so the answer stays empty until the paired host has been
        // seen online.
        QVERIFY(QTest::qWaitFor([&]() { return !resolve(k_Paired).isEmpty(); }, TestDeadline::ms()));
        const QVariantMap target = resolve(k_Paired);
        QCOMPARE(target.value("uuid").toString(), k_Paired);
        QCOMPARE(target.value("name").toString(), QString("PAIRED"));
        QCOMPARE(target.value("port").toInt(), int(paired.httpsPort()));
        QCOMPARE(target.value("certificate").toString().toUtf8(), paired.certificate().toPem());
        QCOMPARE(target.value("vmApp").toBool(), false);

        NvComputer* other = findComputer(manager, k_Unpaired);
        QVERIFY(other);
        // Waiting for online first ties the empty answer below to the missing pairing, not to a
        // host that has yet to be polled.
        QVERIFY(QTest::qWaitFor([&]() { return stateOf(other) == NvComputer::CS_ONLINE; }, TestDeadline::ms()));
        QVERIFY(resolve(k_Unpaired).isEmpty());
        QVERIFY(resolve("").isEmpty());
        QVERIFY(resolve("8c8e3d2a-7b2a-4e74-9c65-2dbe3f4a5b63").isEmpty());

        paired.stop();
        QVERIFY(QTest::qWaitFor([&]() { return resolve(k_Paired).isEmpty(); }, TestDeadline::ms()));

        env.destroyManager();
        // The resolver outlives the manager it was made from and must then answer empty.
        QVERIFY(resolve(k_Paired).isEmpty());
    }
};

QTEST_MAIN(TestFileTransfers)
#include "tst_filetransfers.moc"
