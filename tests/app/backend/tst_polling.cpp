// Host polling against two simulated hosts on 127.0.0.1 and 127.0.0.2: online and offline
// transitions with the two-pass rule, the app list cadence counted at the host, writes only for
// stored changes, reference-counted start and stop, and a host answering with another identity,
// another certificate, or an unpaired record's id with another MAC or none it can use.
#include "hostlisttestsupport.h"

#include "backend/nvhttp.h"
#include "backend/pcmonitorthread.h"
#include "hosttestsupport.h"
#include "deadline.h"

#include <QElapsedTimer>

#include <memory>

namespace {

const QString k_UuidA = "11111111-aaaa-4000-8000-000000000001";
const QString k_UuidB = "22222222-bbbb-4000-8000-000000000002";
// The MAC Bravo's record keeps, and another PC's.
const QString k_Mac = "02:00:00:00:00:2a";
const QString k_OtherMac = "02:00:00:00:00:99";
// Short pauses between polls keep ten polls within a few seconds.
constexpr int k_PauseSteps = 2;

}

class TestPolling : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HostListEnvironment> m_Env;
    TestHostProcess m_HostA;
    TestHostProcess m_HostB;

    // HTTP serverinfo requests: one per poll (a paired host adds an HTTPS one).
    static QList<qint64> requestTimes(TestHostProcess& host, const QString& command,
                                      const QString& listener = QString())
    {
        QList<qint64> times;
        for (const QJsonValue& value : host.requestsFor(command)) {
            QJsonObject request = value.toObject();
            if (listener.isEmpty() || request.value("listener").toString() == listener) {
                times.append(request.value("timeMs").toInteger());
            }
        }
        return times;
    }

private slots:
    void initTestCase()
    {
        PcMonitorThread::setPauseSteps(k_PauseSteps);
    }

    void init()
    {
        m_Env = std::make_unique<HostListEnvironment>();
        QVERIFY(m_Env->isValid());
        QVERIFY2(startTestHost(m_HostA, "127.0.0.1", k_UuidA, "Alpha"), qPrintable(m_HostA.lastError()));
        QVERIFY2(startTestHost(m_HostB, "127.0.0.2", k_UuidB, "Bravo", { { "pairStatus", 0 } }),
                 qPrintable(m_HostB.lastError()));
        QCOMPARE(m_HostB.address(), QString("127.0.0.2"));
        // Alpha is paired (its certificate is pinned); Bravo is not.
        writeHostArray("hosts", { storedRecord(m_HostA, k_UuidA, "Alpha", true),
                                  storedRecord(m_HostB, k_UuidB, "Bravo", false) });
    }

    void cleanup()
    {
        m_Env.reset();
        m_HostA.stop();
        m_HostB.stop();
    }

    void hostsGoOnlineThenOfflineAndAppListCadence()
    {
        ComputerManager* manager = m_Env->create();
        QSignalSpy changed(manager, &ComputerManager::computerStateChanged);
        NvComputer* alpha = findComputer(manager, k_UuidA);
        NvComputer* bravo = findComputer(manager, k_UuidB);
        QVERIFY(alpha && bravo);

        manager->startPolling();
        QTRY_COMPARE(stateOf(alpha), NvComputer::CS_ONLINE);
        QTRY_COMPARE(stateOf(bravo), NvComputer::CS_ONLINE);
        // The polling thread sets the state first; its signal reaches this thread queued.
        QTRY_VERIFY(signalCountFor(changed, alpha) >= 1);
        QTRY_VERIFY(signalCountFor(changed, bravo) >= 1);
        {
            QReadLocker locker(&bravo->lock);
            QCOMPARE(bravo->activeAddress, NvAddress("127.0.0.2", m_HostB.httpPort()));
        }

        // The paired host's apps come with the first successful poll, then every tenth.
        QTRY_COMPARE(requestCount(m_HostA, "applist"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_HostA, "applist") >= 2, 15000);
        QList<qint64> apps = requestTimes(m_HostA, "applist");
        int pollsBetween = 0;
        for (qint64 t : requestTimes(m_HostA, "serverinfo", "http")) {
            if (t > apps[0] && t <= apps[1]) {
                pollsBetween++;
            }
        }
        QCOMPARE(pollsBetween, PcMonitorThread::kPollsBetweenAppListFetches);
        {
            // The host's two applications, sorted by name.
            QReadLocker locker(&alpha->lock);
            QCOMPARE(alpha->appList.size(), 2);
            QCOMPARE(alpha->appList[0].name, QString("Desktop"));
            QCOMPARE(alpha->appList[1].name, QString("Steam Big Picture"));
        }
        // The unpaired host is never asked for its apps.
        QCOMPARE(requestCount(m_HostB, "applist"), 0);

        // Settle, then a state-only change: signalled once, not written.
        QTest::qWait(300);
        const int writes = manager->hostListWriteCount();
        QVERIFY(writes >= 1);
        changed.clear();
        m_HostB.stop();
        QTRY_COMPARE(stateOf(bravo), NvComputer::CS_OFFLINE);
        QTRY_VERIFY(signalCountFor(changed, bravo) >= 1);
        QTest::qWait(600);
        QCOMPARE(signalCountFor(changed, bravo), 1);
        QCOMPARE(stateOf(alpha), NvComputer::CS_ONLINE);
        QCOMPARE(manager->hostListWriteCount(), writes);

        QElapsedTimer stopTimer;
        stopTimer.start();
        manager->stopPollingAsync();
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, 2000);
        qInfo("polling threads ended %lld ms after stop", static_cast<long long>(stopTimer.elapsed()));
        // Each thread checks for the stop at least every 100 ms.
        QVERIFY(stopTimer.elapsed() < 1000);
    }

    void pollingIsReferenceCounted()
    {
        ComputerManager* manager = m_Env->create();
        manager->startPolling();
        manager->startPolling();
        QTRY_COMPARE(manager->runningPollingThreadCount(), 2);

        manager->stopPollingAsync();
        QTest::qWait(400);
        QCOMPARE(manager->runningPollingThreadCount(), 2);
        const int before = requestCount(m_HostA, "serverinfo");
        QTRY_VERIFY(requestCount(m_HostA, "serverinfo") > before);

        manager->stopPollingAsync();
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, 2000);
        QTest::qWait(300);
        const int after = requestCount(m_HostA, "serverinfo");
        QTest::qWait(600);
        QCOMPARE(requestCount(m_HostA, "serverinfo"), after);

        // A new start after a full stop polls again.
        manager->startPolling();
        QTRY_VERIFY(requestCount(m_HostA, "serverinfo") > after);
        manager->stopPollingAsync();
    }

    void anotherHostAtTheAddressKeepsTheRecordOffline()
    {
        LogCapture log;
        QVERIFY(m_HostB.configure({ { "uuid", "99999999-0000-4000-8000-000000000009" },
                                    { "hostname", "Imposter" } }));
        ComputerManager* manager = m_Env->create();
        NvComputer* bravo = findComputer(manager, k_UuidB);
        manager->startPolling();
        QTRY_COMPARE(stateOf(bravo), NvComputer::CS_OFFLINE);
        QTRY_VERIFY(log.linesContaining("Found unexpected PC").size() >= 2);
        QVERIFY(!log.linesContaining("Imposter").isEmpty());
        QCOMPARE(stateOf(bravo), NvComputer::CS_OFFLINE);
        manager->stopPollingAsync();
    }

    void offlineAfterTwoPassesWhenOnlineElseOne()
    {
        // Long pauses between polls, so that the attempts of one poll are apart from the next.
        PcMonitorThread::setPauseSteps(30);
        ComputerManager* manager = m_Env->create();
        NvComputer* bravo = findComputer(manager, k_UuidB);

        // Never seen online: one pass over its one address, then offline.
        QVERIFY(m_HostB.setFault("http:serverinfo", { { "httpStatus", 500 } }));
        manager->startPolling();
        QTRY_COMPARE(stateOf(bravo), NvComputer::CS_OFFLINE);
        QCOMPARE(requestCount(m_HostB, "serverinfo"), 1);

        QVERIFY(m_HostB.setFault("http:serverinfo", {}));
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(bravo), NvComputer::CS_ONLINE, 10000);

        // Online until now: a second pass in the same poll before it counts as offline. The
        // fault is set while nothing polls, so every request counted belongs to that poll.
        manager->stopPollingAsync();
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, 5000);
        QVERIFY(m_HostB.setFault("http:serverinfo", { { "httpStatus", 500 } }));
        QVERIFY(m_HostB.clearRequests());
        manager->startPolling();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(bravo), NvComputer::CS_OFFLINE, 10000);
        QCOMPARE(requestCount(m_HostB, "serverinfo"), 2);
        manager->stopPollingAsync();
        PcMonitorThread::setPauseSteps(k_PauseSteps);
    }

    void changedCertificateTakesNothingFromThePlainAnswer()
    {
        LogCapture log;
        ComputerManager* manager = m_Env->create();
        NvComputer* alpha = findComputer(manager, k_UuidA);
        manager->startPolling();
        QTRY_COMPARE(stateOf(alpha), NvComputer::CS_ONLINE);
        {
            QReadLocker locker(&alpha->lock);
            QCOMPARE(alpha->pairState, NvComputer::PS_PAIRED);
        }

        // Another certificate at the host's address, with a name and pair status of its own.
        QVERIFY(m_HostA.rotateCertificate());
        QVERIFY(m_HostA.configure({ { "hostname", "Imposter" }, { "pairStatus", 0 } }));
        QVERIFY(m_HostA.clearRequests());
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(alpha), NvComputer::CS_OFFLINE, 10000);
        {
            QReadLocker locker(&alpha->lock);
            QCOMPARE(alpha->name, QString("Alpha"));
            QCOMPARE(alpha->pairState, NvComputer::PS_PAIRED);
            QVERIFY(alpha->serverCert != m_HostA.certificate());
        }
        // Only the plain request that tells the HTTPS port; no answer was taken from it.
        for (const QJsonValue& request : m_HostA.requestsFor("serverinfo")) {
            QCOMPARE(request.toObject().value("listener").toString(), QString("http"));
        }
        QTRY_COMPARE(log.linesContaining(HostCertificateException::identityChangedMessage()).size(), 1);
        QVERIFY(log.linesContaining("Imposter").isEmpty());
        manager->stopPollingAsync();
    }

    // A poll with the certificate Alpha pinned before is in flight when a pairing pins the
    // host's new one and finds it online: the stale poll's failure marks nothing offline.
    void aPollOvertakenByAPairingLeavesTheStateToIt()
    {
        LogCapture log;
        ComputerManager* manager = m_Env->create();
        NvComputer* alpha = findComputer(manager, k_UuidA);
        manager->startPolling();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(alpha), NvComputer::CS_ONLINE, TestDeadline::ms());
        QVERIFY(m_HostA.rotateCertificate());
        QTRY_VERIFY_WITH_TIMEOUT(fieldOf(alpha, &NvComputer::identityChanged), TestDeadline::ms());
        // Each poll first asks plainly for the HTTPS port; held, the poll stays in flight.
        QVERIFY(m_HostA.setFault("http:serverinfo", { { "delayMs", 3000 } }));
        QVERIFY(m_HostA.clearRequests());
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_HostA, "serverinfo") >= 1, TestDeadline::ms());
        const int offline = log.linesContaining("\"Alpha\" is now offline").size();
        {
            // What a pairing's end writes.
            QWriteLocker locker(&alpha->lock);
            alpha->serverCert = m_HostA.certificate();
            alpha->identityChanged = false;
            alpha->state = NvComputer::CS_ONLINE;
        }
        // The next poll begins once the stale one has ended.
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_HostA, "serverinfo") >= 2, TestDeadline::ms());
        QCOMPARE(log.linesContaining("\"Alpha\" is now offline").size(), offline);
        QCOMPARE(stateOf(alpha), NvComputer::CS_ONLINE);
        manager->stopPollingAsync();
    }

    // Another PC answers under the unpaired Bravo's id (public in its plain serverinfo) at an
    // address Bravo only reported about itself, where the client never reached it: with another
    // MAC nothing of the answer is taken (Wake-on-LAN would wake the other PC), and it is logged
    // once. The same MAC, or Bravo's typed address, are Bravo's own. Stored bytes that are no
    // MAC (the settings file edited or damaged) are no evidence of another PC either.
    void anAnswerUnderAnUnpairedRecordsId_data()
    {
        const QByteArray mac = NvComputer::parseMacAddress(k_Mac);
        QTest::addColumn<bool>("typedThere");
        QTest::addColumn<QByteArray>("storedMac");
        QTest::addColumn<QString>("hostMac");
        QTest::addColumn<bool>("taken");
        QTest::newRow("an address it reported, another MAC") << false << mac << k_OtherMac << false;
        QTest::newRow("an address it reported, the same MAC") << false << mac << k_Mac << true;
        QTest::newRow("an address it reported, the same MAC in capitals") << false << mac << k_Mac.toUpper() << true;
        QTest::newRow("its typed address, another MAC") << true << mac << k_OtherMac << true;
        QTest::newRow("an address it reported, five bytes stored") << false << mac.left(5) << k_Mac << true;
        QTest::newRow("an address it reported, seven bytes stored") << false << mac + '\x01' << k_Mac << true;
    }

    void anAnswerUnderAnUnpairedRecordsId()
    {
        QFETCH(bool, typedThere);
        QFETCH(QByteArray, storedMac);
        QFETCH(QString, hostMac);
        QFETCH(bool, taken);
        LogCapture log;
        const NvAddress hostAddress(m_HostB.address(), m_HostB.httpPort());
        NvComputer bravo = storedRecord(m_HostB, k_UuidB, "Bravo", false);
        bravo.macAddress = storedMac;
        if (!typedThere) {
            bravo.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
            bravo.localAddress = hostAddress;
        }
        writeHostArray("hosts", { bravo });
        QVERIFY(m_HostB.configure({ { "hostname", "Other" }, { "mac", hostMac } }));

        ComputerManager* manager = m_Env->create();
        NvComputer* record = findComputer(manager, k_UuidB);
        QVERIFY(record);
        manager->startPolling();
        if (taken) {
            QTRY_COMPARE_WITH_TIMEOUT(fieldOf(record, &NvComputer::name), QString("Other"), TestDeadline::ms());
            QCOMPARE(fieldOf(record, &NvComputer::macAddress), NvComputer::parseMacAddress(hostMac));
            QCOMPARE(fieldOf(record, &NvComputer::activeAddress), hostAddress);
            QCOMPARE(stateOf(record), NvComputer::CS_ONLINE);
            manager->stopPollingAsync();
            return;
        }
        const QString said = "another PC answers under its id at " + hostAddress.toString();
        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining(said).isEmpty(), TestDeadline::ms());
        const int polls = requestCount(m_HostB, "serverinfo");
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_HostB, "serverinfo") >= polls + 4, TestDeadline::ms());
        QCOMPARE(log.linesContaining(said).size(), 1);
        QCOMPARE(fieldOf(record, &NvComputer::name), QString("Bravo"));
        QCOMPARE(fieldOf(record, &NvComputer::macAddress), NvComputer::parseMacAddress(k_Mac));
        QVERIFY(fieldOf(record, &NvComputer::activeAddress).isNull());
        QCOMPARE(stateOf(record), NvComputer::CS_OFFLINE);
        manager->stopPollingAsync();
    }

    // The host at an address Bravo only reported answers under its id with no usable MAC: that
    // proves nothing either way, so the answer is taken, but Bravo keeps its own MAC (a zero one
    // would wake nothing and then let any other MAC through). When the host then reports another
    // MAC, nothing is taken.
    void aMacThatIsNoneLeavesTheRecordsOwn_data()
    {
        QTest::addColumn<QString>("noMac");
        QTest::newRow("empty") << "";
        QTest::newRow("all zero") << "00:00:00:00:00:00";
        QTest::newRow("all zero, single digits") << "0:0:0:0:0:0";
        QTest::newRow("dashes") << "02-00-00-00-00-99";
        QTest::newRow("five bytes") << "02:00:00:00:99";
    }

    void aMacThatIsNoneLeavesTheRecordsOwn()
    {
        QFETCH(QString, noMac);
        LogCapture log;
        const NvAddress hostAddress(m_HostB.address(), m_HostB.httpPort());
        NvComputer bravo = storedRecord(m_HostB, k_UuidB, "Bravo", false);
        bravo.macAddress = NvComputer::parseMacAddress(k_Mac);
        bravo.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
        bravo.localAddress = hostAddress;
        writeHostArray("hosts", { bravo });
        QVERIFY(m_HostB.configure({ { "hostname", "Other" }, { "mac", noMac } }));

        ComputerManager* manager = m_Env->create();
        NvComputer* record = findComputer(manager, k_UuidB);
        QVERIFY(record);
        manager->startPolling();
        QTRY_COMPARE_WITH_TIMEOUT(fieldOf(record, &NvComputer::name), QString("Other"), TestDeadline::ms());
        QCOMPARE(fieldOf(record, &NvComputer::macAddress), NvComputer::parseMacAddress(k_Mac));

        QVERIFY(m_HostB.configure({ { "mac", k_OtherMac } }));
        const QString said = "another PC answers under its id at " + hostAddress.toString();
        QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining(said).isEmpty(), TestDeadline::ms());
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(record), NvComputer::CS_OFFLINE, TestDeadline::ms());
        QCOMPARE(fieldOf(record, &NvComputer::macAddress), NvComputer::parseMacAddress(k_Mac));
        manager->stopPollingAsync();
    }

    void aboutToQuitStopsEveryThread()
    {
        ComputerManager* manager = m_Env->create();
        manager->startPolling();
        QTRY_COMPARE(manager->runningPollingThreadCount(), 2);
        manager->handleAboutToQuit();
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, 2000);
    }
};

QTEST_GUILESS_MAIN(TestPolling)
#include "tst_polling.moc"
