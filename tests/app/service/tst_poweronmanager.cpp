// PowerOnManager against the fake service over real TLS and the simulated host, in a private
// network namespace of the test's own (ctest starts it in one): the statuses of a
// flow in order up to the host opening its port, the retries of a machine that was shut down
// moments ago, the time-out, a missing, refused or cleared login, the deferred save of a login
// (also after its flow ended), and a cancel while a probe is under way. The countdown ticks
// every few milliseconds instead of every second.
#include "deadline.h"
#include "powerflowtestsupport.h"
#include "servicetestsupport.h"

#include "backend/credentials/securestore.h"
#include "service/hardshutdownmanager.h"
#include "service/poweronmanager.h"
#include "usage/usagetracker.h"
#include "testhostprocess.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using Service = FakeCorvantisService;

namespace {

const char k_HostAddress[] = "127.0.0.7";
const char k_OtherUuid[] = "0b9d7a52-17c4-4f0e-8d2b-6a3c5e7f9a11";

// A listening TCP socket with a backlog of one, filled by a connection of its own.
class SlowListener
{
public:
    explicit SlowListener(const char* address)
    {
        m_Listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa {};
        sa.sin_family = AF_INET;
        ::inet_pton(AF_INET, address, &sa.sin_addr);
        socklen_t len = sizeof(sa);
        if (m_Listen < 0 || ::bind(m_Listen, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) != 0 ||
            ::listen(m_Listen, 0) != 0 || ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
            return;
        }
        m_Port = ntohs(sa.sin_port);
        m_Filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_Valid = m_Filler >= 0 && ::connect(m_Filler, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) == 0;
    }
    ~SlowListener()
    {
        for (int fd : { m_Listen, m_Filler, m_Accepted, m_Probe }) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    bool isValid() const { return m_Valid; }
    int port() const { return m_Port; }
    void freeQueue() { m_Accepted = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC); }
    bool waitForProbe(int timeoutMs)
    {
        pollfd p { m_Listen, POLLIN, 0 };
        if (::poll(&p, 1, timeoutMs) != 1) {
            return false;
        }
        m_Probe = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
        return m_Probe >= 0;
    }

private:
    int m_Listen = -1;
    int m_Filler = -1;
    int m_Accepted = -1;
    int m_Probe = -1;
    int m_Port = 0;
    bool m_Valid = false;
};

}

class TestPowerOnManager : public QObject
{
    Q_OBJECT

    FakeCorvantisService m_Service;
    TestHostProcess m_Host;
    QTemporaryDir m_CredentialDir;
    std::unique_ptr<SecureStore::IsolatedScope> m_Credentials;
    std::unique_ptr<PowerOnManager> m_Manager;
    FlowRecorder m_Flow;

    void record(PowerOnManager* m)
    {
        m_Flow.on(m, &PowerOnManager::wakeStarted, "wakeStarted");
        m_Flow.on(m, &PowerOnManager::credentialsRequired, "credentialsRequired");
        m_Flow.on(m, &PowerOnManager::statusChanged, "status");
        m_Flow.on(m, &PowerOnManager::countdownTick, "tick");
        m_Flow.on(m, &PowerOnManager::onlineDetected, "online");
        m_Flow.on(m, &PowerOnManager::errorOccurred, "error");
        m_Flow.on(m, &PowerOnManager::finished, "finished");
        m_Flow.on(m, &PowerOnManager::encryptionPasswordRequired, "encryptionPasswordRequired");
        m_Flow.on(m, &PowerOnManager::credentialsNotSaved, "credentialsNotSaved");
    }

    void storeLogin()
    {
        QVERIFY(SecureStore::setCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth,
                                            { ServiceTest::user(), ServiceTest::password() }, false));
    }

    // A flow for the test host's machine "42" at the given port; vid empty: from the reply.
    void start(int port, const QString& vid = QString(), const QString& uuid = ServiceTest::kHostUuid)
    {
        m_Manager->startWake(uuid, "Den PC", k_HostAddress, port, m_Service.baseUrl().toString(), vid, false, QString());
    }

    int startJobs() const { return PowerFlowTest::startJobs(m_Service); }
    static QString status(const QString& text) { return PowerFlowTest::status(text); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Service.start());
        ServiceTest::trustFakeService(true);
        // The host listens at the machine's address; its control port starts closed.
        QVERIFY2(m_Host.start("sunshine", { { "mac", "" } }, { "--address", k_HostAddress }), qPrintable(m_Host.lastError()));
    }

    void init()
    {
        m_Credentials.reset();
        m_Credentials = std::make_unique<SecureStore::IsolatedScope>(
            m_CredentialDir.filePath(QString("rpo_creds_%1").arg(QTest::currentTestFunction())), "test");
        m_Service.clearAccounts();
        m_Service.clearFaults();
        m_Service.clearRequests();
        m_Service.addAccount(ServiceTest::account({ ServiceTest::machine("42", k_HostAddress) }));
        QVERIFY(m_Host.setListenerOpen("https", false));
        m_Flow.clear();
        m_Manager = std::make_unique<PowerOnManager>();
        m_Manager->setIntervals(20, 100);
        record(m_Manager.get());
    }

    void cleanup()
    {
        m_Manager.reset();
        // Late probe reports of a destroyed manager must go nowhere.
        QThreadPool::globalInstance()->waitForDone(10000);
        QCoreApplication::sendPostedEvents();
    }

    void statusesInOrderThenOnlineWhenTheHostOpens()
    {
        storeLogin();
        start(m_Host.httpsPort());
        QTRY_COMPARE_WITH_TIMEOUT(startJobs(), 1, TestDeadline::ms());
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has(status("Power-on accepted. Waiting for host...")), TestDeadline::ms());
        // Probing goes on while the port stays closed.
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.count("tick") > 5, TestDeadline::ms());
        QVERIFY(!m_Flow.has("online"));
        QVERIFY(m_Manager->flowActive());

        QVERIFY(m_Host.setListenerOpen("https", true));
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        QCOMPARE(m_Flow.withoutTicks(), QStringList({
            QString("wakeStarted:") + ServiceTest::kHostUuid,
            status("Preparing to wake Den PC..."),
            status("Attempting to log in with username and password…"),
            status("Sending power-on command..."),
            "tick:330",
            status("Power-on accepted. Waiting for host..."),
            "online",
            "finished",
        }));
        QVERIFY(!m_Manager->flowActive());
        QCOMPARE(startJobs(), 1);
        const Service::Request login = m_Service.requestsFor("/rest_api/login").value(0);
        QCOMPARE(login.formValue("password"), ServiceTest::password());
        QCOMPARE(login.formValue("save_credentials"), QStringLiteral("false"));
        QCOMPARE(m_Service.requestsFor("/rest_api/job/action").value(0).queryValue("vid"), QStringLiteral("42"));
        m_Host.setListenerOpen("https", false);
    }

    void oneStartJobPerSignInWithAKnownMachine()
    {
        storeLogin();
        start(m_Host.httpsPort(), "42");
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has(status("Power-on accepted. Waiting for host...")), TestDeadline::ms());
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.count("tick") > 20, TestDeadline::ms());
        QCOMPARE(startJobs(), 1);
        QCOMPARE(m_Flow.count("tick:330"), 1);
        QCOMPARE(m_Flow.events().count(status("Sending power-on command...")), 1);
    }

    void recentlyShutDownFourTimesGivesFourStartJobs()
    {
        Service::Account account = ServiceTest::account({ ServiceTest::machine("42", k_HostAddress) });
        account.machines[0].recentlyShutDownStarts = 100;
        m_Service.clearAccounts();
        m_Service.addAccount(account);
        storeLogin();
        // Ticks slow enough that the four attempts come well inside the countdown.
        m_Manager->setIntervals(40, 100);
        start(m_Host.httpsPort());

        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("error:Unable to power on after 4 attempts. Please try again later."), TestDeadline::ms());
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        QCOMPARE(startJobs(), 4);
        const QString recently = status(
            "The system was recently shut down and may take up to 4 minutes for the file system to fully unmount. "
            "We’re automatically retrying — no action needed.");
        QStringList expected {
            status("Sending power-on command..."), "tick:330", recently,
            status("Retrying power-on (attempt 2 of 4)..."), recently,
            status("Retrying power-on (attempt 3 of 4)..."), recently,
            status("Retrying power-on (attempt 4 of 4)..."),
            "error:Unable to power on after 4 attempts. Please try again later.",
            "error:The remote PC did not respond within 5m30s. Please check power state, network connectivity, or try again.",
            "finished",
        };
        QCOMPARE(m_Flow.withoutTicks().mid(3), expected);
        // The countdown ran through to its end, retries or not.
        QCOMPARE(m_Flow.count("tick"), 330);
        QCOMPARE(m_Flow.events().at(m_Flow.events().size() - 3), QStringLiteral("tick:1"));
    }

    void timeOutEndsTheFlow()
    {
        storeLogin();
        start(m_Host.httpsPort());
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        QCOMPARE(m_Flow.events().mid(m_Flow.events().size() - 2), QStringList({
            "error:The remote PC did not respond within 5m30s. Please check power state, network connectivity, or try again.",
            "finished" }));
        QCOMPARE(m_Flow.count("tick"), 330);
        QVERIFY(!m_Manager->flowActive());
        // Nothing runs afterwards: opening the port now is seen by no one.
        QVERIFY(m_Host.setListenerOpen("https", true));
        m_Manager->forceCheckNow();
        QThreadPool::globalInstance()->waitForDone(10000);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!m_Flow.has("online"));
        QVERIFY(m_Host.setListenerOpen("https", false));
    }

    void defaultPortIsTheControlPort()
    {
        // A second host on its own address with the standard HTTPS port.
        TestHostProcess standard;
        QVERIFY2(standard.start("sunshine", { { "mac", "" } }, { "--address", "127.0.0.8", "--https-port", "47984" }),
                 qPrintable(standard.lastError()));
        storeLogin();
        m_Manager->startWake(ServiceTest::kHostUuid, "Den PC", "127.0.0.8", 0, m_Service.baseUrl().toString(), "42",
                             false, "");
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("online"), TestDeadline::ms());
        QVERIFY(m_Flow.has("finished"));
    }

    void missingLoginWaitsForTheUser()
    {
        start(m_Host.httpsPort());
        QCOMPARE(m_Flow.events(), QStringList({
            QString("wakeStarted:") + ServiceTest::kHostUuid,
            status("Preparing to wake Den PC..."),
            QString("credentialsRequired:%1,Den PC").arg(ServiceTest::kHostUuid),
        }));
        QTest::qWait(300);
        QCOMPARE(m_Flow.events().size(), 3);
        QVERIFY(m_Service.requests().isEmpty());

        // A refused login: its sentence, then the prompt again; the flow waits on.
        m_Manager->submitCredentials(ServiceTest::user(), "wrong", false);
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.count("credentialsRequired") == 2, TestDeadline::ms());
        QCOMPARE(m_Flow.count("error"), 1);
        QVERIFY(m_Manager->flowActive());
        QCOMPARE(startJobs(), 0);

        m_Manager->submitCredentials(ServiceTest::user(), ServiceTest::password(), false);
        QTRY_COMPARE_WITH_TIMEOUT(startJobs(), 1, TestDeadline::ms());
        // Not saved: nothing asked for it.
        QCOMPARE(SecureStore::lookupCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth).state, SecureStore::Missing);
    }

    void savingWaitsForTheEncryptionPassword()
    {
        start(m_Host.httpsPort());
        QVERIFY(!SecureStore::hasEncryptionPassword());
        m_Manager->submitCredentials(ServiceTest::user(), ServiceTest::password(), true);
        QCOMPARE(m_Flow.events().at(3), QString("encryptionPasswordRequired:") + ServiceTest::kHostUuid);
        // The sign-in goes on meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(startJobs(), 1, TestDeadline::ms());
        QCOMPARE(SecureStore::lookupCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth).state, SecureStore::Missing);

        QVERIFY(m_Manager->setLocalEncryptionPassword("local secret"));
        const SecureStore::EntryResult stored = SecureStore::lookupCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth);
        QCOMPARE(stored.state, SecureStore::Valid);
        QCOMPARE(stored.creds.password, ServiceTest::password());
        QVERIFY(QFile::exists(SecureStore::credentialDirectory() + "/" +
                              SecureStore::recordFileName(ServiceTest::kHostUuid, SecureStore::APIAuth)));
        QCOMPARE(m_Flow.count("credentialsNotSaved"), 0);
    }

    void pendingLoginOutlivesItsFlow_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("another start") << "start";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("time-out") << "timeout";
    }

    // The user may finish typing the encryption password after the flow ended: the login
    // still goes to the host it was typed for, and to no other.
    void pendingLoginOutlivesItsFlow()
    {
        QFETCH(QString, between);
        start(m_Host.httpsPort());
        m_Manager->submitCredentials(ServiceTest::user(), ServiceTest::password(), true);
        QVERIFY(m_Flow.has(QString("encryptionPasswordRequired:") + ServiceTest::kHostUuid));
        if (between == "start") {
            start(m_Host.httpsPort(), QString(), k_OtherUuid);
        }
        else if (between == "cancel") {
            m_Manager->cancel();
        }
        else {
            QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        }
        QVERIFY(m_Manager->setLocalEncryptionPassword("local secret"));
        const SecureStore::EntryResult stored = SecureStore::lookupCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth);
        QCOMPARE(stored.state, SecureStore::Valid);
        QCOMPARE(stored.creds.username, ServiceTest::user());
        QCOMPARE(stored.creds.password, ServiceTest::password());
        QVERIFY(QFile::exists(SecureStore::credentialDirectory() + "/" +
                              SecureStore::recordFileName(ServiceTest::kHostUuid, SecureStore::APIAuth)));
        QCOMPARE(SecureStore::lookupCredentials(k_OtherUuid, SecureStore::APIAuth).state, SecureStore::Missing);
        QCOMPARE(m_Flow.count("credentialsNotSaved"), 0);
        // Stored once: a second password changes nothing more.
        QVERIFY(m_Manager->setLocalEncryptionPassword("local secret"));
    }

    void combinedRecordStandsInOnlyForAMissingLogin_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::newRow("service login never stored") << false;
        QTest::newRow("service login cleared") << true;
    }

    // "Clear Saved Credentials" hides the combined record of earlier versions too.
    void combinedRecordStandsInOnlyForAMissingLogin()
    {
        QFETCH(bool, cleared);
        QVERIFY(SecureStore::setCredentials(ServiceTest::kHostUuid, SecureStore::LegacyCombined,
                                            { ServiceTest::user(), ServiceTest::password() }, false));
        if (cleared) {
            QVERIFY(m_Manager->clearSavedCredentials(ServiceTest::kHostUuid));
        }
        start(m_Host.httpsPort());
        if (cleared) {
            QCOMPARE(m_Flow.events().value(2), QString("credentialsRequired:%1,Den PC").arg(ServiceTest::kHostUuid));
            QTest::qWait(300);
            QVERIFY(m_Service.requestsFor("/rest_api/login").isEmpty());
        }
        else {
            QTRY_COMPARE_WITH_TIMEOUT(m_Service.requestsFor("/rest_api/login").size(), 1, TestDeadline::ms());
            QCOMPARE(m_Service.requestsFor("/rest_api/login").value(0).formValue("password"), ServiceTest::password());
            QVERIFY(!m_Flow.has(QString("credentialsRequired:%1,Den PC").arg(ServiceTest::kHostUuid)));
        }
    }

    void cancelDuringAProbeDropsItsResult()
    {
        // A port whose accept queue is full: the probe's first SYN is dropped, and its retry a
        // second later connects once the queue has room. That second is the probe "under way".
        SlowListener listener(k_HostAddress);
        QVERIFY(listener.isValid());
        storeLogin();
        connect(m_Manager.get(), &PowerOnManager::countdownTick, this, [&](int seconds) {
            if (seconds != 330) {
                return;
            }
            // After the probe has started: cancel, start a flow that finds nothing, free the queue.
            QTimer::singleShot(0, this, [&] {
                m_Manager->cancel();
                start(m_Host.httpsPort());
                listener.freeQueue();
            });
        }, Qt::SingleShotConnection);
        start(listener.port());
        // The first flow's probe did connect...
        QVERIFY(listener.waitForProbe(10000));
        QThreadPool::globalInstance()->waitForDone(10000);
        QCoreApplication::sendPostedEvents();
        // ...and its report belonged to the cancelled flow.
        QTRY_COMPARE_WITH_TIMEOUT(startJobs(), 1, TestDeadline::ms());
        QVERIFY(!m_Flow.has("online"));
        QVERIFY(m_Manager->flowActive());
        QCOMPARE(m_Flow.count("finished"), 1);
    }

    void hardShutdownInPreparationBlocksAStart()
    {
        m_Manager->hardShutdown()->begin(ServiceTest::kHostUuid, k_HostAddress, "42", m_Service.baseUrl().toString());
        QVERIFY(m_Manager->hardShutdown()->busy());
        start(m_Host.httpsPort());
        QCOMPARE(m_Flow.events(), QStringList({ "error:Wait for the hard-shutdown request to finish before starting a PC." }));
        QVERIFY(!m_Manager->flowActive());
        m_Manager->hardShutdown()->cancelPreparation();
    }

    // Last: the tracker stays on for the rest of the process. A sign-in asks for the usage plan
    // once per flow and hands the host's service session to the tracker.
    void signInReachesTheUsageTracker()
    {
        UsageTracker::instance()->initialize();
        QVERIFY(!UsageTracker::instance()->hasHostSessionContext(ServiceTest::kHostUuid, -1));
        storeLogin();
        start(m_Host.httpsPort(), "42");
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has(status("Power-on accepted. Waiting for host...")), TestDeadline::ms());
        QTRY_VERIFY_WITH_TIMEOUT(UsageTracker::instance()->hasHostSessionContext(ServiceTest::kHostUuid, -1), TestDeadline::ms());
        QTRY_COMPARE_WITH_TIMEOUT(m_Service.requestsFor("/rest_api/account/plan").size(), 1, TestDeadline::ms());
    }
};

QTEST_GUILESS_MAIN(TestPowerOnManager)
#include "tst_poweronmanager.moc"
