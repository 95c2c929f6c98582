// A paired host that comes back reinstalled, on the same address under the same name with a new
// certificate and a new unique id (the test host's "reinstall"): pairing it again with a PIN
// leaves one record, under the new id with the new certificate, online and paired, also after a
// restart; adding its address again makes no second record; a record that was listed under the
// new id meanwhile is folded in; and a record whose pinned certificate the host still holds
// takes the new id from polling, while one without it never does.
#include "hostlisttestsupport.h"

#include "backend/nvhttp.h"
#include "backend/pcmonitorthread.h"

#include <memory>

namespace {

const QString k_OldUuid = "55555555-eeee-4000-8000-000000000005";
const QString k_NewUuid = "66666666-ffff-4000-8000-000000000006";

}

class TestHostReinstall : public QObject, protected PairingTaskFixture
{
    Q_OBJECT

public:
    TestHostReinstall() : PairingTaskFixture(k_OldUuid) {}

private:
    bool pairByPin(NvComputer* computer, NvComputer** reported = nullptr)
    {
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        const QString pin = ComputerManager::generatePinString();
        m_Manager->pairHost(computer, pin);
        if (!m_Host.waitForPinPrompt(15000) || !m_Host.submitPin(pin) || !completed.wait(20000)) {
            return false;
        }
        if (reported) {
            *reported = completed[0][0].value<NvComputer*>();
        }
        return errorOf(completed).isEmpty();
    }

    // The one record of the host, under its new id with its new certificate, online and paired.
    void verifyOneRecordUnderTheNewId(ComputerManager* manager, NvComputer* expected)
    {
        const QList<NvComputer*> computers = manager->getComputers();
        QCOMPARE(computers.size(), 1);
        NvComputer* computer = computers.first();
        if (expected) {
            QCOMPARE(computer, expected);
        }
        QCOMPARE(findComputer(manager, k_OldUuid), nullptr);
        QReadLocker locker(&computer->lock);
        QCOMPARE(computer->uuid, k_NewUuid);
        QCOMPARE(computer->serverCert, m_Host.certificate());
        QCOMPARE(computer->state, NvComputer::CS_ONLINE);
        QCOMPARE(computer->pairState, NvComputer::PS_PAIRED);
        QVERIFY(!computer->identityChanged);
    }

    static bool identityChanged(NvComputer* computer) { return fieldOf(computer, &NvComputer::identityChanged); }

    // What the host list holds in the settings: uuid -> certificate.
    static QMap<QString, QByteArray> storedHosts()
    {
        QSettings settings;
        QMap<QString, QByteArray> hosts;
        const int count = settings.beginReadArray("hosts");
        for (int i = 0; i < count; i++) {
            settings.setArrayIndex(i);
            hosts.insert(settings.value("uuid").toString(), settings.value("srvcert").toByteArray());
        }
        settings.endArray();
        return hosts;
    }

private slots:
    void initTestCase()
    {
        initIdentity();
        PcMonitorThread::setPauseSteps(2);
    }
    void init() { QVERIFY(initEnvironment()); }
    void cleanup() { cleanupHost(); }

    void pinPairingAfterReinstallKeepsOneRecordUnderTheNewId()
    {
        NvComputer* computer = addHost({ { "requirePairing", true } });
        QVERIFY(computer);
        QVERIFY(pairByPin(computer));
        m_Manager->startPolling();
        QTRY_COMPARE_WITH_TIMEOUT(fieldOf(computer, &NvComputer::pairState), NvComputer::PS_PAIRED, 10000);

        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), 10000);

        NvComputer* reported = nullptr;
        QVERIFY(pairByPin(computer, &reported));
        QCOMPARE(reported, computer);
        verifyOneRecordUnderTheNewId(m_Manager, computer);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Still so after polls, and in the list that a restart reads.
        const int polls = requestCount(m_Host, "serverinfo");
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_Host, "serverinfo") >= polls + 2, 10000);
        verifyOneRecordUnderTheNewId(m_Manager, computer);
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(storedHosts().keys(), QStringList { k_NewUuid }, 10000);
        QCOMPARE(storedHosts().value(k_NewUuid), m_Host.certificate().toPem());

        m_Manager = m_Env->create();
        m_Manager->startPolling();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(m_Manager->getComputers().value(0)), NvComputer::CS_ONLINE, 10000);
        verifyOneRecordUnderTheNewId(m_Manager, nullptr);
        m_Manager->stopPollingAsync();
    }

    void addingTheAddressAgainMakesNoSecondRecord()
    {
        NvComputer* computer = addHost({ { "requirePairing", true } });
        QVERIFY(computer);
        QVERIFY(pairByPin(computer));
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);

        QSignalSpy added(m_Manager, &ComputerManager::computerAddCompleted);
        const QString address = m_Host.address() + ":" + QString::number(m_Host.httpPort());
        QCOMPARE(m_Manager->addNewHostManually(address), address);
        QVERIFY(added.wait(15000));
        QVERIFY(added[0][0].value<QVariant>().toBool());
        QCOMPARE(added[0][2].toString(), address);
        QCOMPARE(m_Manager->getComputers().size(), 1);
        QTRY_VERIFY(identityChanged(computer));
        QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);

        QVERIFY(pairByPin(computer));
        verifyOneRecordUnderTheNewId(m_Manager, computer);
    }

    // Listed twice already (a second record under the new id, as adding the address again made
    // before): pairing the old one again folds the other into it.
    void aRecordListedUnderTheNewIdIsFoldedIn()
    {
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station", { { "requirePairing", true } }));
        const QSslCertificate oldCertificate = m_Host.certificate();
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        NvComputer old = storedRecord(m_Host, k_OldUuid, "Station", false);
        old.serverCert = oldCertificate;
        old.hasCustomName = true;
        old.name = "Living Room";
        writeHostArray("hosts", { old, storedRecord(m_Host, k_NewUuid, "Station", false) });

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        NvComputer* duplicate = findComputer(m_Manager, k_NewUuid);
        QVERIFY(computer && duplicate);
        QSignalSpy removed(m_Manager, &ComputerManager::computerRemoved);
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(duplicate), NvComputer::CS_ONLINE, 10000);

        QVERIFY(pairByPin(computer));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0][0].value<NvComputer*>(), duplicate);
        verifyOneRecordUnderTheNewId(m_Manager, computer);
        // The user's own name for it stays.
        QCOMPARE(fieldOf(computer, &NvComputer::name), QString("Living Room"));
        m_Manager->stopPollingAsync();
    }

    // A host found at a record's address under another id: only the host that proves the
    // record's pinned certificate is taken for that record's host.
    void pollingTakesANewIdOnlyWithThePinnedCertificate_data()
    {
        QTest::addColumn<QString>("pinned");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<bool>("changed");
        // As a pairing that did not learn the new id left it.
        QTest::newRow("the host's own certificate") << "host" << true << false;
        QTest::newRow("another certificate") << "other" << false << true;
        QTest::newRow("none") << "none" << false << false;
    }

    void pollingTakesANewIdOnlyWithThePinnedCertificate()
    {
        QFETCH(QString, pinned);
        QFETCH(bool, renamed);
        QFETCH(bool, changed);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station"));
        const QSslCertificate before = m_Host.certificate();
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        NvComputer record = storedRecord(m_Host, k_OldUuid, "Station", pinned == "host");
        if (pinned == "other") {
            record.serverCert = before;
        }
        writeHostArray("hosts", { record });

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        m_Manager->startPolling();
        if (renamed) {
            QTRY_COMPARE_WITH_TIMEOUT(fieldOf(computer, &NvComputer::uuid), k_NewUuid, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(stateOf(computer), NvComputer::CS_ONLINE, 10000);
            QCOMPARE(m_Manager->getComputers().size(), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(stateOf(computer), NvComputer::CS_OFFLINE, 10000);
            // Several polls later it still keeps its id.
            const int polls = requestCount(m_Host, "serverinfo");
            QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_Host, "serverinfo") >= polls + 4, 10000);
            QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);
        }
        QCOMPARE(identityChanged(computer), changed);
        m_Manager->stopPollingAsync();
    }
};

QTEST_GUILESS_MAIN(TestHostReinstall)
#include "tst_hostreinstall.moc"
