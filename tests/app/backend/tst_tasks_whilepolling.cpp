// Quits and add merges while polling rewrites the same host record: one host answering at two
// loopback addresses under one identity, its active address flipping between them.
#include "deadline.h"
#include "hostlisttestsupport.h"

#include "backend/pcmonitorthread.h"
#include "opensslcli.h"

#include <QTimer>

#include <memory>

namespace {

const QString k_Uuid = "77777777-1111-4000-8000-000000000007";
constexpr int k_Rounds = 12;

}

class TestTasksWhilePolling : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_Pki;
    std::unique_ptr<HostListEnvironment> m_Env;
    TestHostProcess m_HostA;
    TestHostProcess m_HostB;
    // Closes one host's plain HTTP listener at a time, so polls find the other address.
    QTimer m_Flipper;
    bool m_AClosed = false;

    NvAddress addressOf(TestHostProcess& host) const { return NvAddress(host.address(), host.httpPort()); }

    static NvAddress activeOf(NvComputer* computer)
    {
        QReadLocker locker(&computer->lock);
        return computer->activeAddress;
    }

    // Polls the stored host until it is online at both addresses in turn.
    ComputerManager* startFlippingHost(NvComputer*& computer)
    {
        m_Env = std::make_unique<HostListEnvironment>();
        NvComputer stored = storedRecord(m_HostA, k_Uuid, "Station", true);
        stored.remoteAddress = addressOf(m_HostB);
        writeHostArray("hosts", { stored });
        ComputerManager* manager = m_Env->create();
        computer = findComputer(manager, k_Uuid);
        manager->startPolling();

        connect(&m_Flipper, &QTimer::timeout, this, [this]() {
            m_AClosed = !m_AClosed;
            m_HostA.setListenerOpen("http", !m_AClosed);
            m_HostB.setListenerOpen("http", m_AClosed);
        });
        m_Flipper.start(250);
        return manager;
    }

private slots:
    void initTestCase()
    {
        PcMonitorThread::setPauseSteps(1);
        QVERIFY(m_Pki.isValid());
        QVERIFY(makeSelfSignedIdentity(m_Pki.path(), "host", "Station"));
        const QStringList identity { "--cert", m_Pki.filePath("host.pem"), "--key", m_Pki.filePath("host.key") };
        // A game runs that a quit never ends, so every quit is a full round trip.
        const QJsonObject config { { "currentGame", 5 }, { "keepGameOnQuit", true } };
        QVERIFY2(startTestHost(m_HostB, "127.0.0.2", k_Uuid, "Station", config, identity),
                 qPrintable(m_HostB.lastError()));
        QVERIFY2(startTestHost(m_HostA, "127.0.0.1", k_Uuid, "Station", config, identity),
                 qPrintable(m_HostA.lastError()));
        QCOMPARE(m_HostA.certificate(), m_HostB.certificate());
        // Both name the second address, so the record keeps it.
        for (TestHostProcess* host : { &m_HostA, &m_HostB }) {
            QVERIFY(host->configure({ { "externalIp", m_HostB.address() },
                                      { "externalPort", QString::number(m_HostB.httpPort()) } }));
        }
    }

    void cleanup()
    {
        m_Flipper.stop();
        disconnect(&m_Flipper, nullptr, this, nullptr);
        m_Env.reset();
        m_AClosed = false;
        for (TestHostProcess* host : { &m_HostA, &m_HostB }) {
            host->setListenerOpen("http", true);
            host->setFault("cancel", {});
            host->setFault("applist", {});
        }
    }

    void cleanupTestCase()
    {
        m_HostA.stop();
        m_HostB.stop();
    }

    void quitWhilePolling()
    {
        // Each quit holds its copy of the record for a while at the host.
        for (TestHostProcess* host : { &m_HostA, &m_HostB }) {
            QVERIFY(host->setFault("cancel", { { "delayMs", 150 } }));
        }
        NvComputer* computer = nullptr;
        ComputerManager* manager = startFlippingHost(computer);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(computer), NvComputer::CS_ONLINE, TestDeadline::ms());
        QTRY_COMPARE_WITH_TIMEOUT(activeOf(computer), addressOf(m_HostB), TestDeadline::ms());
        QTRY_COMPARE_WITH_TIMEOUT(activeOf(computer), addressOf(m_HostA), TestDeadline::ms());

        QSignalSpy quit(manager, &ComputerManager::quitAppCompleted);
        for (int round = 0; round < k_Rounds; round++) {
            manager->quitRunningApp(computer, 0);
            QTRY_COMPARE_WITH_TIMEOUT(quit.size(), round + 1, TestDeadline::ms());
        }
        // The game outlived every quit, and the host said so each time.
        for (const QList<QVariant>& args : quit) {
            QVERIFY(args.at(0).value<QVariant>().toString().contains("wasn't started by this PC"));
        }
        manager->stopPollingAsync();
    }

    void addMergeWhilePolling()
    {
        // Each app-list fetch of the polling thread holds its copy of the record for a while.
        for (TestHostProcess* host : { &m_HostA, &m_HostB }) {
            QVERIFY(host->setFault("applist", { { "delayMs", 300 } }));
        }
        NvComputer* computer = nullptr;
        ComputerManager* manager = startFlippingHost(computer);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(computer), NvComputer::CS_ONLINE, TestDeadline::ms());

        // Adds at either address merge into the record, moving its active and manual address.
        QSignalSpy added(manager, &ComputerManager::computerAddCompleted);
        const int fetchesBefore = requestCount(m_HostA, "applist") + requestCount(m_HostB, "applist");
        for (int round = 0; round < 4 * k_Rounds; round++) {
            TestHostProcess& host = (round % 2) ? m_HostB : m_HostA;
            manager->addNewHostManually(host.address() + ":" + QString::number(host.httpPort()));
            QTRY_COMPARE_WITH_TIMEOUT(added.size(), round + 1, TestDeadline::ms());
        }
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_HostA, "applist") + requestCount(m_HostB, "applist")
                                     > fetchesBefore, TestDeadline::ms());
        QCOMPARE(manager->getComputers().size(), 1);
        int succeeded = 0;
        for (const QList<QVariant>& args : added) {
            succeeded += args.at(0).value<QVariant>().toBool() ? 1 : 0;
        }
        // An add meets the closed listener at times; most reach the host.
        QVERIFY2(succeeded >= k_Rounds, qPrintable(QString::number(succeeded)));
        manager->stopPollingAsync();
    }
};

QTEST_GUILESS_MAIN(TestTasksWhilePolling)
#include "tst_tasks_whilepolling.moc"
