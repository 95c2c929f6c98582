// The pairing task's retries in credentials mode against the simulated host: a host that
// refuses connections for a while, a host that keeps answering a retryable status, and
// cancellation during the pause between attempts.
#include "deadline.h"
#include "hostlisttestsupport.h"

#include "backend/identitymanager.h"
#include "backend/nvpairingmanager.h"
#include "backend/pendingpairingtask.h"
#include "hosttestsupport.h"

#include <QElapsedTimer>

#include <memory>

namespace {

// Checks the retry loop of credential pairing from outside, by counting attempts and completion
// signals. A host that comes back must end in success, one that keeps failing must use up all
// attempts, and a cancelled pairing must stay silent.
const QString k_Uuid = "45454545-dddd-4000-8000-000000000045";
const QString k_GoodCredentials = "sunshine:test-password";

}

class TestPairingRetries : public QObject, protected PairingTaskFixture
{
    Q_OBJECT

public:
    TestPairingRetries() : PairingTaskFixture(k_Uuid) {}

private slots:
    void initTestCase() { initIdentity(); }
    void init() { QVERIFY(initEnvironment()); }
    void cleanup() { cleanupHost(); }

    void credentialRetryWhileTheHostRefusesConnections()
    {
        NvComputer* computer = addHost();
        QVERIFY(computer);
        // Closed only after addHost, which needs a host that answers.
        QVERIFY(m_Host.setListenerOpen("http", false));
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        LogCapture log;

        m_Manager->pairHost(computer, k_GoodCredentials);
        QTest::qWait(4000);
        // Failed attempts must not be reported while retries remain.
        QCOMPARE(completed.size(), 0);
        QVERIFY(m_Host.setListenerOpen("http", true));

        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed), QString());
        QCOMPARE(computer->serverCert, m_Host.certificate());
        // One attempt a second while the host refused, then the one that paired.
        const int attempts = log.linesContaining("Pairing with server generation").size();
        qInfo("paired after %d attempts", attempts);
        // About four attempts fit into the 4000 ms of refusal, which gives the lower bound.
        // Staying below kCredentialAttempts shows that the pairing succeeded before the retries
        // ran out.
        QVERIFY(attempts >= 4 && attempts < PendingPairingTask::kCredentialAttempts);
    }

    void credentialRetriesEndWithTheFallbackText()
    {
        NvComputer* computer = addHost(pairFault({ { "statusCode", 404 }, { "statusMessage", "Not Found" } }));
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        m_Manager->pairHost(computer, k_GoodCredentials);
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed), QString("Pairing failed (HTTP 404). Please try again."));
        // Each attempt reaches the host here, so its counter must equal the limit exactly.
        QCOMPARE(requestCount(m_Host, "pair"), PendingPairingTask::kCredentialAttempts);
    }

    void cancelDuringThePause()
    {
        NvComputer* computer = addHost(pairFault({ { "statusCode", 503 }, { "statusMessage", "starting" } }));
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        m_Manager->pairHost(computer, k_GoodCredentials);
        // Once the first request is counted, its 503 leads into the pause, which is where the
        // cancel should land.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(m_Host, "pair"), 1, TestDeadline::ms());
        m_Manager->cancelPairing();
        QTest::qWait(2500);
        QCOMPARE(completed.size(), 0);
        // The 2500 ms wait covers more than two pauses, so a retry that survived the cancel would
        // raise the count to at least 2.
        QCOMPARE(requestCount(m_Host, "pair"), 1);
    }

};

QTEST_GUILESS_MAIN(TestPairingRetries)
#include "tst_tasks_pairing_retries.moc"
