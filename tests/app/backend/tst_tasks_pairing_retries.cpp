// The pairing task's retries in credentials mode against the simulated host: a host that
// refuses connections for a while, a host that keeps answering a retryable status, and
// cancellation during the pause between attempts.
#include "hostlisttestsupport.h"

#include "backend/identitymanager.h"
#include "backend/nvpairingmanager.h"
#include "backend/pendingpairingtask.h"
#include "hosttestsupport.h"

#include <QElapsedTimer>

#include <memory>

namespace {

const QString k_Uuid = "45454545-dddd-4000-8000-000000000045";
const QString k_GoodCredentials = "sunshine:test-password";

QJsonObject pairFault(const QJsonObject& fault)
{
    return QJsonObject { { "faults", QJsonObject { { "pair", fault } } } };
}

}

class TestPairingRetries : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HostListEnvironment> m_Env;
    TestHostProcess m_Host;
    ComputerManager* m_Manager = nullptr;

    NvComputer* addHost(QJsonObject config = {})
    {
        config["credentialPin"] = AuthPhrase::credentialPin();
        return addHostByAddress(*m_Env, m_Host, m_Manager, k_Uuid, config);
    }

    static QString errorOf(const QSignalSpy& spy, int index = 0)
    {
        return spy.at(index).at(1).toString();
    }

private slots:
    void initTestCase()
    {
        m_Env = std::make_unique<HostListEnvironment>();
        IdentityManager::get()->getUniqueId();
    }

    void init()
    {
        m_Env = std::make_unique<HostListEnvironment>();
        QVERIFY(m_Env->isValid());
    }

    void cleanup()
    {
        m_Env.reset();
        m_Manager = nullptr;
        m_Host.stop();
    }

    void credentialRetryWhileTheHostRefusesConnections()
    {
        NvComputer* computer = addHost();
        QVERIFY(computer);
        QVERIFY(m_Host.setListenerOpen("http", false));
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        LogCapture log;

        m_Manager->pairHost(computer, k_GoodCredentials);
        QTest::qWait(4000);
        QCOMPARE(completed.size(), 0);
        QVERIFY(m_Host.setListenerOpen("http", true));

        QVERIFY(completed.wait(15000));
        QCOMPARE(errorOf(completed), QString());
        QCOMPARE(computer->serverCert, m_Host.certificate());
        // One attempt a second while the host refused, then the one that paired.
        const int attempts = log.linesContaining("Pairing with server generation").size();
        qInfo("paired after %d attempts", attempts);
        QVERIFY(attempts >= 4 && attempts < PendingPairingTask::kCredentialAttempts);
    }

    void credentialRetriesEndWithTheFallbackText()
    {
        NvComputer* computer = addHost(pairFault({ { "statusCode", 404 }, { "statusMessage", "Not Found" } }));
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        m_Manager->pairHost(computer, k_GoodCredentials);
        QVERIFY(completed.wait(40000));
        QCOMPARE(errorOf(completed), QString("Pairing failed (HTTP 404). Please try again."));
        QCOMPARE(requestCount(m_Host, "pair"), PendingPairingTask::kCredentialAttempts);
    }

    void cancelDuringThePause()
    {
        NvComputer* computer = addHost(pairFault({ { "statusCode", 503 }, { "statusMessage", "starting" } }));
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        m_Manager->pairHost(computer, k_GoodCredentials);
        QTRY_COMPARE(requestCount(m_Host, "pair"), 1);
        m_Manager->cancelPairing();
        QTest::qWait(2500);
        QCOMPARE(completed.size(), 0);
        QCOMPARE(requestCount(m_Host, "pair"), 1);
    }

};

QTEST_GUILESS_MAIN(TestPairingRetries)
#include "tst_tasks_pairing_retries.moc"
