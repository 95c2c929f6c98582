// The host seeker against simulated hosts on 127.0.0.1 and 127.0.0.2: found by name, uuid and
// address, known offline hosts woken first, reported once, and the time-out. The seeker sends
// wake-on-LAN packets, so the whole test runs in a private network namespace with only lo.
#include "hostlisttestsupport.h"

#include "backend/computerseeker.h"
#include "backend/pcmonitorthread.h"
#include "deadline.h"
#include "hosttestsupport.h"

#include <QTcpServer>

#include <memory>
#include <vector>

namespace {

const QString k_UuidA = "77777777-aaaa-4000-8000-000000000007";
const QString k_UuidB = "88888888-bbbb-4000-8000-000000000008";
const QString k_UuidC = "99999999-cccc-4000-8000-000000000009";
// The command line's time-outs: 30 s for list and stream, 10 s for pair and quit. Polls and the
// test hosts' start are slow on a loaded machine; the waits add slack beyond them.
constexpr int k_SeekMs = 30000;
constexpr int k_OfflineSeekMs = 10000;

}

class TestSeeker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HostListEnvironment> m_Env;
    TestHostProcess m_HostA;
    TestHostProcess m_HostB;

private slots:
    void initTestCase()
    {
        PcMonitorThread::setPauseSteps(2);
    }

    void init()
    {
        m_Env = std::make_unique<HostListEnvironment>();
        QVERIFY(m_Env->isValid());
        QVERIFY2(startTestHost(m_HostA, "127.0.0.1", k_UuidA, "MyPC"), qPrintable(m_HostA.lastError()));
        QVERIFY2(startTestHost(m_HostB, "127.0.0.2", k_UuidB, "Other"), qPrintable(m_HostB.lastError()));
    }

    void cleanup()
    {
        m_Env.reset();
        m_HostA.stop();
        m_HostB.stop();
    }

    void knownHostFoundBy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("secondHost");
        QTest::newRow("name in other case") << "mypc" << false;
        QTest::newRow("uuid in upper case") << k_UuidA.toUpper() << false;
        QTest::newRow("address alone") << "127.0.0.2" << true;
        QTest::newRow("address with port") << "127.0.0.2:%1" << true;
    }

    void knownHostFoundBy()
    {
        QFETCH(QString, text);
        QFETCH(bool, secondHost);
        if (text.contains("%1")) {
            text = text.arg(m_HostB.httpPort());
        }
        NvComputer a = storedRecord(m_HostA, k_UuidA, "MyPC", false);
        NvComputer b = storedRecord(m_HostB, k_UuidB, "Other", false);
        // A MAC so that the seeker has something to wake.
        a.macAddress = NvComputer::parseMacAddress("02:00:00:00:00:07");
        b.macAddress = NvComputer::parseMacAddress("02:00:00:00:00:08");
        writeHostArray("hosts", { a, b });

        LogCapture log;
        ComputerManager* manager = m_Env->create();
        ComputerSeeker seeker(manager, text);
        // The matching known host, not yet seen online, was woken in the constructor.
        const QString wakeTarget = secondHost ? "127.0.0.2" : "127.0.0.1";
        QVERIFY(!log.linesContaining("Sent WoL packet to " + QString(secondHost ? "Other" : "MyPC")).isEmpty());
        QVERIFY(log.linesContaining("Sent WoL packet to " + QString(secondHost ? "MyPC" : "Other")).isEmpty());
        QVERIFY(!log.linesContaining("via " + wakeTarget).isEmpty());

        QSignalSpy found(&seeker, &ComputerSeeker::computerFound);
        QSignalSpy timeout(&seeker, &ComputerSeeker::errorTimeout);
        seeker.start(k_SeekMs);
        QVERIFY(found.wait(k_SeekMs + TestDeadline::ms()));
        NvComputer* computer = found[0][0].value<NvComputer*>();
        QCOMPARE(computer->uuid, secondHost ? k_UuidB : k_UuidA);
        QCOMPARE(stateOf(computer), NvComputer::CS_ONLINE);

        // Polling was stopped and later updates report nothing: the rename's at once, and those of
        // a poll once its thread has ended and what it queued was delivered.
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, TestDeadline::ms());
        manager->renameHost(computer, "Still Matching");
        TestHostProcess& host = secondHost ? m_HostB : m_HostA;
        QVERIFY(host.clearRequests());
        manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(!host.requestsFor("serverinfo").isEmpty(), TestDeadline::ms());
        manager->stopPollingAsync();
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, TestDeadline::ms());
        QCoreApplication::processEvents();
        QCOMPARE(found.size(), 1);
        QCOMPARE(timeout.size(), 0);
    }

    void unknownAddressIsAddedAndFound()
    {
        ComputerManager* manager = m_Env->create();
        ComputerSeeker seeker(manager, "127.0.0.2:" + QString::number(m_HostB.httpPort()));
        QSignalSpy found(&seeker, &ComputerSeeker::computerFound);
        seeker.start(k_SeekMs);
        QVERIFY(found.wait(k_SeekMs + TestDeadline::ms()));
        QCOMPARE(found[0][0].value<NvComputer*>()->uuid, k_UuidB);
        QCOMPARE(manager->getComputers().size(), 1);
    }

    // A record that still holds the address its PC left while it answers at another: the address
    // finds the PC that answers there, though the moved one comes first in the list and is online
    // already; the moved one only when nothing answers at the address.
    void movedPcYieldsItsOldAddress_data()
    {
        QTest::addColumn<bool>("answersThere");
        QTest::newRow("both online") << true;
        QTest::newRow("nothing at the address") << false;
    }

    void movedPcYieldsItsOldAddress()
    {
        QFETCH(bool, answersThere);
        NvComputer a = storedRecord(m_HostA, k_UuidA, "MyPC", true);
        // Named by the user so that it stays first in the list.
        NvComputer moved = storedRecord(m_HostB, k_UuidB, "Alpha", true);
        moved.hasCustomName = true;
        moved.localAddress = moved.manualAddress;
        moved.manualAddress = a.manualAddress;
        writeHostArray("hosts", { a, moved });
        const QString typed = a.manualAddress.toString();
        if (!answersThere) {
            m_HostA.stop();
        }
        ComputerManager* manager = m_Env->create();
        NvComputer* myPc = findComputer(manager, k_UuidA);
        NvComputer* alpha = findComputer(manager, k_UuidB);
        QVERIFY(myPc && alpha);
        manager->startPolling();
        const NvComputer::ComputerState there = answersThere ? NvComputer::CS_ONLINE : NvComputer::CS_OFFLINE;
        QTRY_VERIFY_WITH_TIMEOUT(stateOf(alpha) == NvComputer::CS_ONLINE && stateOf(myPc) == there, TestDeadline::ms());
        QCOMPARE(fieldOf(alpha, &NvComputer::activeAddress), moved.localAddress);
        QCOMPARE(manager->getComputers().first(), alpha);

        ComputerSeeker seeker(manager, typed);
        QSignalSpy found(&seeker, &ComputerSeeker::computerFound);
        seeker.start(k_SeekMs);
        QVERIFY(found.wait(k_SeekMs + TestDeadline::ms()));
        QCOMPARE(found[0][0].value<NvComputer*>(), answersThere ? myPc : alpha);
    }

    // A record whose host presents another certificate is reported only once the other records
    // at its address have been polled: the PC there may be one of them, and the action names it.
    void identityChangedWaitsForTheRecordsAtItsAddress()
    {
        NvComputer answering = storedRecord(m_HostA, k_UuidA, "MyPC", true);
        NvComputer changed = storedRecord(m_HostA, k_UuidB, "Living room", true);
        changed.hasCustomName = true;
        // Pinned to another PC's certificate: the host at the address presents its own.
        changed.serverCert = m_HostB.certificate();
        writeHostArray("hosts", { changed, answering });
        // The other record's pinned request waits at the host; the changed one's ends in the
        // handshake, long before.
        QVERIFY(m_HostA.configure(
            QJsonObject { { "faults", QJsonObject { { "https:serverinfo", QJsonObject { { "delayMs", 1500 } } } } } }));
        ComputerManager* manager = m_Env->create();
        NvComputer* myPc = findComputer(manager, k_UuidA);
        NvComputer* livingRoom = findComputer(manager, k_UuidB);
        QVERIFY(myPc && livingRoom);

        ComputerSeeker seeker(manager, "Living room");
        QSignalSpy found(&seeker, &ComputerSeeker::computerFound);
        seeker.start(k_SeekMs);
        QVERIFY(found.wait(TestDeadline::ms()));
        QCOMPARE(found[0][0].value<NvComputer*>(), livingRoom);
        QVERIFY(fieldOf(livingRoom, &NvComputer::identityChanged));
        QVERIFY(stateOf(myPc) != NvComputer::CS_UNKNOWN);
    }

    // Another record at its address has not answered yet, as its first addresses accept
    // connections and never answer: the record whose host presented another certificate is
    // reported at once when that record pins no certificate (a paired PC of the list named there
    // must have proved its own), and at the time-out when it does, not as a host that never
    // answered.
    void identityChangedBesideAnUnpolledRecord_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<int>("seekMs");
        QTest::newRow("it pins none") << false << k_SeekMs;
        QTest::newRow("it pins one, at the time-out") << true << 1;
    }

    void identityChangedBesideAnUnpolledRecord()
    {
        QFETCH(bool, pinned);
        QFETCH(int, seekMs);
        std::vector<std::unique_ptr<QTcpServer>> silent;
        for (int i = 0; i < 3; i++) {
            silent.push_back(std::make_unique<QTcpServer>());
            QVERIFY(silent.back()->listen(QHostAddress("127.0.0.3")));
        }
        NvComputer changed = storedRecord(m_HostA, k_UuidB, "Living room", true);
        changed.hasCustomName = true;
        changed.serverCert = m_HostB.certificate();
        NvComputer waiting = storedRecord(m_HostA, k_UuidC, "Den", pinned);
        waiting.localAddress = NvAddress("127.0.0.3", silent[0]->serverPort());
        waiting.remoteAddress = NvAddress("127.0.0.3", silent[1]->serverPort());
        waiting.ipv6Address = NvAddress("127.0.0.3", silent[2]->serverPort());
        writeHostArray("hosts", { changed, waiting });
        ComputerManager* manager = m_Env->create();
        NvComputer* livingRoom = findComputer(manager, k_UuidB);
        NvComputer* den = findComputer(manager, k_UuidC);
        QVERIFY(livingRoom && den);
        manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(fieldOf(livingRoom, &NvComputer::identityChanged) &&
                                     stateOf(livingRoom) == NvComputer::CS_OFFLINE,
                                 TestDeadline::ms());

        ComputerSeeker seeker(manager, "Living room");
        QSignalSpy found(&seeker, &ComputerSeeker::computerFound);
        QSignalSpy timeout(&seeker, &ComputerSeeker::errorTimeout);
        // Den's first poll takes at least the three requests that time out.
        NvComputer::ComputerState denWhenFound = NvComputer::CS_ONLINE;
        connect(&seeker, &ComputerSeeker::computerFound, this, [&] { denWhenFound = stateOf(den); });
        seeker.start(seekMs);
        QTRY_VERIFY_WITH_TIMEOUT(!found.isEmpty() || !timeout.isEmpty(), TestDeadline::ms());
        QCOMPARE(timeout.size(), 0);
        QCOMPARE(found[0][0].value<NvComputer*>(), livingRoom);
        QCOMPARE(denWhenFound, NvComputer::CS_UNKNOWN);
        manager->stopPollingAsync();
    }

    void offlineOrUnknownStateReportsNothingUntilTimeout()
    {
        NvComputer a = storedRecord(m_HostA, k_UuidA, "MyPC", false);
        writeHostArray("hosts", { a });
        m_HostA.stop();
        ComputerManager* manager = m_Env->create();
        ComputerSeeker seeker(manager, "MyPC");
        QSignalSpy found(&seeker, &ComputerSeeker::computerFound);
        QSignalSpy timeout(&seeker, &ComputerSeeker::errorTimeout);
        // Long enough for the first poll, however loaded the machine: it sees the host offline,
        // an update for a matching host, but not online.
        seeker.start(k_OfflineSeekMs);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(findComputer(manager, k_UuidA)), NvComputer::CS_OFFLINE, TestDeadline::ms());
        // Counted: the time-out may already have come while the wait above turned the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(timeout.size(), 1, k_OfflineSeekMs + TestDeadline::ms());
        QCOMPARE(found.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(manager->runningPollingThreadCount(), 0, TestDeadline::ms());

        // Coming online after the time-out is not reported.
        QVERIFY(startTestHost(m_HostA, "127.0.0.1", k_UuidA, "MyPC"));
        a = storedRecord(m_HostA, k_UuidA, "MyPC", false);
        NvComputer* live = findComputer(manager, k_UuidA);
        {
            QWriteLocker locker(&live->lock);
            live->manualAddress = a.manualAddress;
        }
        // The manager tells the seeker of an update before any later receiver, so once the update
        // of the online state reached this spy it reached the seeker.
        QSignalSpy updates(manager, &ComputerManager::computerStateChanged);
        manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(!updates.isEmpty() && stateOf(live) == NvComputer::CS_ONLINE, TestDeadline::ms());
        manager->stopPollingAsync();
        QCOMPARE(found.size(), 0);
        QCOMPARE(timeout.size(), 1);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestSeeker test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_seeker.moc"
