// AutoPairManager against the fake service over real TLS and the simulated host, in a private
// network namespace of the test's own (ctest starts it in one): a new host found
// by the sign-in reply's address, powered on, probed and paired for real with the web-interface
// login through the host backend; a refused web-interface login; the time-out after which
// nothing more is sent; the addresses a reply may name; the pairing text and the known-host
// mode. The countdown ticks every few milliseconds instead of every second.
#include "deadline.h"
#include "hostlisttestsupport.h"
#include "powerflowtestsupport.h"
#include "servicetestsupport.h"

#include "backend/credentials/securestore.h"
#include "service/autopairmanager.h"
#include "service/powerflowclock.h"
#include "service/powerflowtexts.h"
#include "service/remotepowerapi.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using Service = FakeCorvantisService;

namespace {

// The machine's address at the service; the host listens there on the standard ports.
const char k_MachineAddress[] = "127.0.0.5";
const char k_HostUuid[] = "3e0c8f2a-51d7-4b6e-9a14-7c2d5f8e0b36";
const char k_WebUser[] = "sunshine";
const char k_WebPassword[] = "web:pa ss&1";
const QString k_InvalidCredentials =
    "Pairing failed: Invalid username or password. Please check your credentials and try again.";

}

class TestAutoPairManager : public QObject
{
    Q_OBJECT

    FakeCorvantisService m_Service;
    TestHostProcess m_Host;
    QTemporaryDir m_CredentialDir;
    std::unique_ptr<SecureStore::IsolatedScope> m_Credentials;
    std::unique_ptr<AutoPairManager> m_Manager;
    FlowRecorder m_Flow;

    void record(AutoPairManager* m)
    {
        m_Flow.on(m, &AutoPairManager::statusChanged, "status");
        m_Flow.on(m, &AutoPairManager::countdownTick, "tick");
        m_Flow.on(m, &AutoPairManager::onlineDetected, "online");
        m_Flow.on(m, &AutoPairManager::errorOccurred, "error");
        m_Flow.on(m, &AutoPairManager::finished, "finished");
        m_Flow.on(m, &AutoPairManager::sunshineCredentialsRequired, "sunshineCredentialsRequired");
        m_Flow.on(m, &AutoPairManager::hostIpResolved, "hostIpResolved");
        m_Flow.on(m, &AutoPairManager::pairWithCredentialsForAddressRequested, "pairAddress");
        m_Flow.on(m, &AutoPairManager::pairWithCredentialsRequested, "pairRow");
    }

    void useAccount(const QString& address, int recentlyShutDownStarts = 0)
    {
        Service::Account account = ServiceTest::account({ ServiceTest::machine("42", address) });
        account.machines[0].recentlyShutDownStarts = recentlyShutDownStarts;
        m_Service.clearAccounts();
        m_Service.addAccount(account);
    }

    void startNew(bool persist = false)
    {
        m_Manager->authenticateAndStartNew(ServiceTest::user(), ServiceTest::password(), persist,
                                           m_Service.baseUrl().toString());
    }

    int startJobs() const { return PowerFlowTest::startJobs(m_Service); }
    static QString status(const QString& text) { return PowerFlowTest::status(text); }

    static QString pairPhrase(const QJsonObject& request)
    {
        for (const QJsonValue& item : request.value("queryItems").toArray()) {
            if (item.toArray()[0].toString() == "phrase") {
                return item.toArray()[1].toString();
            }
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Service.start());
        ServiceTest::trustFakeService(true);
        QJsonObject config { { "uuid", k_HostUuid }, { "hostname", "Cloud Rig" }, { "mac", "" },
                             { "credentialPin", AuthPhrase::credentialPin() },
                             { "webApi", QJsonObject { { "user", k_WebUser }, { "password", k_WebPassword } } } };
        QVERIFY2(m_Host.start("sunshine", config,
                              { "--address", k_MachineAddress, "--http-port", "47989", "--https-port", "47984" }),
                 qPrintable(m_Host.lastError()));
        IdentityManager::get()->getUniqueId();
    }

    void init()
    {
        m_Credentials.reset();
        m_Credentials = std::make_unique<SecureStore::IsolatedScope>(
            m_CredentialDir.filePath(QString("rpo_creds_%1").arg(QTest::currentTestFunction())), "test");
        m_Service.clearFaults();
        m_Service.clearRequests();
        useAccount(k_MachineAddress);
        m_Host.clearRequests();
        m_Flow.clear();
        m_Manager = std::make_unique<AutoPairManager>();
        m_Manager->setIntervals(20, 100);
        record(m_Manager.get());
    }

    void cleanup()
    {
        m_Manager.reset();
        QThreadPool::globalInstance()->waitForDone(10000);
        QCoreApplication::sendPostedEvents();
    }

    void newHostPairedWithoutAPin()
    {
        HostListEnvironment env;
        QVERIFY(env.isValid());
        ComputerManager* computers = env.create();
        QVERIFY(SecureStore::setEncryptionPassword("local secret"));

        // What the host page does with the request: add the host by the address, then pair.
        QString pairedUuid;
        connect(m_Manager.get(), &AutoPairManager::pairWithCredentialsForAddressRequested, this,
                [&](const QString& address, const QString& userpass, bool persist) {
                    connect(computers, &ComputerManager::computerAddCompleted, this, [computers, address, userpass, persist, &pairedUuid](QVariant success, QVariant) {
                        QVERIFY(success.toBool());
                        for (NvComputer* c : computers->getComputers()) {
                            if (fieldOf(c, &NvComputer::manualAddress).address() == address) {
                                pairedUuid = fieldOf(c, &NvComputer::uuid);
                                computers->setCredentialPersistencePreference(pairedUuid, persist);
                                computers->pairHost(c, userpass);
                            }
                        }
                    }, Qt::SingleShotConnection);
                    computers->addNewHostManually(address);
                });
        QSignalSpy paired(computers, &ComputerManager::pairingCompleted);

        m_Manager->setSunshineCredentials(k_WebUser, k_WebPassword);
        startNew(true);
        QVERIFY(paired.wait(TestDeadline::ms()));
        QCOMPARE(paired[0][1].toString(), QString());
        QCOMPARE(pairedUuid, QString(k_HostUuid));

        // The host already listens: its probe and the service's acceptance race, and an acceptance
        // that comes after the flow ended is not shown.
        QStringList flow = m_Flow.withoutTicks();
        QVERIFY(flow.removeAll(status("Power-on accepted. Waiting for host...")) <= 1);
        QCOMPARE(flow, QStringList({
            status("Preparing to wake Gaming PC..."),
            status("Attempting to log in with username and password…"),
            status("Sending power-on command..."),
            "tick:330",
            QString("hostIpResolved:") + k_MachineAddress,
            "online",
            QString("pairAddress:%1,%2:%3,true").arg(k_MachineAddress, k_WebUser, k_WebPassword),
            "finished",
        }));
        // The probe may find the listening host before the start job reaches the service.
        QTRY_COMPARE_WITH_TIMEOUT(startJobs(), 1, TestDeadline::ms());
        QCOMPARE(m_Service.requestsFor("/rest_api/login").value(0).formValue("save_credentials"), QStringLiteral("true"));
        // Credential pairing at the host, and the host now trusts this client.
        const QJsonArray pairs = m_Host.requestsFor("pair");
        QVERIFY(!pairs.isEmpty());
        QCOMPARE(pairPhrase(pairs[0].toObject()),
                 "userpass:" + QString::fromLatin1(QString("%1:%2").arg(k_WebUser, k_WebPassword).toUtf8().toBase64()));
        QVERIFY(!m_Host.pairingStatus().value("paired").toObject().isEmpty());
        // The web-interface login is kept for the host, on disk.
        const SecureStore::EntryResult saved = SecureStore::lookupCredentials(k_HostUuid, SecureStore::SunshineAuth);
        QCOMPARE(saved.state, SecureStore::Valid);
        QCOMPARE(saved.creds.username, QString(k_WebUser));
        QVERIFY(QFile::exists(SecureStore::credentialDirectory() + "/" +
                              SecureStore::recordFileName(k_HostUuid, SecureStore::SunshineAuth)));

    }

    void refusedWebLoginAsksForIt()
    {
        HostListEnvironment env;
        QVERIFY(env.isValid());
        ComputerManager* computers = env.create();
        QSignalSpy added(computers, &ComputerManager::computerAddCompleted);
        QSignalSpy credentialsRequired(computers, &ComputerManager::pairingCredentialsRequired);
        QString creds;
        connect(m_Manager.get(), &AutoPairManager::pairWithCredentialsForAddressRequested, this,
                [&](const QString& address, const QString& userpass, bool) {
                    creds = userpass;
                    computers->addNewHostManually(address);
                });
        // No separate web-interface login: the service account is tried, and the host refuses it.
        startNew();
        QVERIFY(added.wait(TestDeadline::ms()));
        QCOMPARE(creds, ServiceTest::user() + ":" + ServiceTest::password());
        NvComputer* computer = findComputer(computers, k_HostUuid);
        QVERIFY(computer);
        computers->pairHost(computer, creds);
        QVERIFY(credentialsRequired.wait(TestDeadline::ms()));
        QCOMPARE(credentialsRequired[0][0].toString(), QString(k_HostUuid));
        QCOMPARE(credentialsRequired[0][1].toString(), QString(k_MachineAddress));
        QCOMPARE(credentialsRequired[0][2].toString(), k_InvalidCredentials);
        QCOMPARE(SecureStore::lookupCredentials(k_HostUuid, SecureStore::SunshineAuth).state, SecureStore::Missing);

        // The user types the right one: paired.
        QSignalSpy paired(computers, &ComputerManager::pairingCompleted);
        computers->pairHost(computer, QString("%1:%2").arg(k_WebUser, k_WebPassword));
        QVERIFY(paired.wait(TestDeadline::ms()));
        QCOMPARE(paired.last()[1].toString(), QString());
    }

    void powerOnFailureClassification_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("web login refused, any case") << "Host said: INVALID Credentials (401)" << "sunshineCredentialsRequired:Host said: INVALID Credentials (401)";
        QTest::newRow("invalid credentials without 401") << "Invalid credentials" << "error:Invalid credentials";
        QTest::newRow("result 3 marker") << "CODE=3" << "status:Host already running. Continuing with pairing…";
        QTest::newRow("other") << "Invalid VM ID" << "error:Invalid VM ID";
    }

    void powerOnFailureClassification()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        startNew();
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has(status("Power-on accepted. Waiting for host...")) || m_Flow.has("online"), TestDeadline::ms());
        m_Flow.clear();
        // The service client's answer, as it reports it.
        emit m_Manager->findChild<RemotePowerApi*>()->powerOnFailed(message);
        QCOMPARE(m_Flow.events().value(0), expected);
        QVERIFY(m_Manager->isActive());
    }

    void alreadyRunningGoesOnToPairing()
    {
        Service::Account account = ServiceTest::account({ ServiceTest::machine("42", k_MachineAddress) });
        account.machines[0].power = Service::MP_ON;
        m_Service.clearAccounts();
        m_Service.addAccount(account);
        // A countdown too slow to probe again before the answer: the answer's probe finds it.
        m_Manager->setIntervals(60000, 100);
        startNew();
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        QCOMPARE(m_Flow.withoutTicks().mid(4), QStringList({
            QString("hostIpResolved:") + k_MachineAddress,
            status("Host already running. Continuing with pairing…"),
            "online",
            QString("pairAddress:%1,%2:%3,false").arg(k_MachineAddress, ServiceTest::user(), ServiceTest::password()),
            "finished",
        }));
        QCOMPARE(m_Flow.count("error"), 0);
    }

    void afterTheTimeOutNothingMoreIsSent()
    {
        // Nothing listens at this address; every start answers "shut down moments ago".
        useAccount("127.0.0.6", 100);
        // The countdown (330 ticks of 10 ms) ends 3.3 s in, before the first retry is due at 5 s.
        // A loaded machine's ticks come late while the retries keep to the clock: one or two may
        // go out before the end there, but not all of them.
        m_Manager->setIntervals(10, 5000);
        startNew(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        // The first start and each retry announced before the end; a retry sent just before it
        // may still be on its way to the service.
        int sent = 1;
        while (m_Flow.has(status(PowerFlowText::retrying(sent + 1, PowerFlowClock::kMaxPowerOnAttempts)))) {
            sent++;
        }
        QTRY_COMPARE_WITH_TIMEOUT(startJobs(), sent, TestDeadline::ms());
        QCOMPARE(m_Flow.events().mid(m_Flow.events().size() - 2), QStringList({
            "error:The remote PC did not respond within 5m30s. Please check power state, network connectivity, or try again.",
            "finished" }));
        QVERIFY(!m_Manager->holdsLogin());
        // Well past the retry that was due: still nothing new at the service.
        QTest::qWait(6000);
        QCOMPARE(startJobs(), sent);
        QCOMPARE(m_Flow.count("pairAddress"), 0);
    }

    // A probe still waiting for a pool thread when the countdown ends finds the host up: the
    // flow has ended by then, so nothing reports it online without pairing and finishing.
    void probeUnderWayAtTheTimeOutReportsNothing()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        QSemaphore release;
        QSemaphore busy;
        pool->setMaxThreadCount(1);
        pool->start([&] {
            busy.release();
            release.acquire();
        });
        QVERIFY(busy.tryAcquire(1, 10000));
        const QMetaObject::Connection atTimeOut =
            connect(m_Manager.get(), &AutoPairManager::errorOccurred, this, [&] { release.release(); });
        m_Manager->setIntervals(5, 100);
        startNew();
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        disconnect(atTimeOut);
        release.release();
        pool->waitForDone(10000);
        pool->setMaxThreadCount(threads);
        QCoreApplication::sendPostedEvents();
        QVERIFY(m_Flow.has(QString("hostIpResolved:") + k_MachineAddress));
        QCOMPARE(m_Flow.events().mid(m_Flow.events().size() - 2), QStringList({
            "error:The remote PC did not respond within 5m30s. Please check power state, network connectivity, or try again.",
            "finished" }));
        QCOMPARE(m_Flow.count("online"), 0);
        QCOMPARE(m_Flow.count("pairAddress"), 0);
        QVERIFY(!m_Manager->isActive());
    }

    void replyAddressesThatAreNotUsed_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("none") << "";
        QTest::newRow("with a port") << "127.0.0.5:47984";
        QTest::newRow("a URL") << "https://127.0.0.5/";
        QTest::newRow("user information") << "admin@127.0.0.5";
        QTest::newRow("blank inside") << "127.0.0.5 evil";
    }

    void replyAddressesThatAreNotUsed()
    {
        QFETCH(QString, address);
        useAccount(address);
        m_Manager->setIntervals(5, 100);
        startNew();
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        QCOMPARE(m_Flow.count("hostIpResolved"), 0);
        QCOMPARE(m_Flow.count("online"), 0);
        QVERIFY(m_Flow.has("error:The remote PC did not respond within 5m30s. Please check power state, network connectivity, or try again."));
        QCOMPARE(m_Manager->hostAddress(), QString());
    }

    void usableHostAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("usable");
        QTest::newRow("IPv4") << "203.0.113.7" << true;
        QTest::newRow("IPv6") << "2001:db8::7" << true;
        QTest::newRow("name") << "rig-7.example.com" << true;
        QTest::newRow("single label") << "rig7" << true;
        QTest::newRow("trailing dot") << "rig.example." << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("port") << "rig.example.com:47989" << false;
        QTest::newRow("bad IPv4") << "999.1.1.1" << false;
        QTest::newRow("path") << "rig/../x" << false;
        QTest::newRow("leading hyphen") << "-rig.example" << false;
        QTest::newRow("empty label") << "rig..example" << false;
        QTest::newRow("label too long") << QString(64, 'a') + ".example" << false;
        QTest::newRow("control character") << "rig\n.example" << false;
        QTest::newRow("final line feed") << "rig.example\n" << false;
        QTest::newRow("zero inside a literal") << QString::fromLatin1("203\0\x01" "13.9", 9) << false;
        QTest::newRow("blank around a literal") << " 203.0.113.9" << false;
    }

    void usableHostAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, usable);
        QCOMPARE(AutoPairManager::isUsableHostAddress(address), usable);
    }

    void pairingTextFallsBackPerPart_data()
    {
        QTest::addColumn<QString>("webUser");
        QTest::addColumn<QString>("webPassword");
        QTest::addColumn<QString>("expected");
        const QString user = ServiceTest::user();
        const QString pass = ServiceTest::password();
        QTest::newRow("no web login") << "" << "" << user + ":" + pass;
        QTest::newRow("web user only") << "sunshine" << "" << "sunshine:" + pass;
        QTest::newRow("both") << "sunshine" << "pw" << "sunshine:pw";
    }

    void pairingTextFallsBackPerPart()
    {
        QFETCH(QString, webUser);
        QFETCH(QString, webPassword);
        QFETCH(QString, expected);
        m_Manager->setSunshineCredentials(webUser, webPassword);
        startNew();
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        QCOMPARE(m_Flow.named("pairAddress"), QStringList({ QString("pairAddress:%1,%2,false").arg(k_MachineAddress, expected) }));
    }

    void cancelOnOnlinePreventsThePairingRequest()
    {
        connect(m_Manager.get(), &AutoPairManager::onlineDetected, m_Manager.get(), &AutoPairManager::cancel);
        startNew();
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("online"), TestDeadline::ms());
        QCOMPARE(m_Flow.count("pairAddress"), 0);
        QCOMPARE(m_Flow.events().mid(m_Flow.events().indexOf("online")), QStringList({ "online", "finished" }));
        QVERIFY(!m_Manager->holdsLogin());
    }

    void knownHostPairsItsRow()
    {
        m_Manager->authenticateAndStart(ServiceTest::user(), ServiceTest::password(), k_HostUuid, "Cloud Rig",
                                        k_MachineAddress, 0, m_Service.baseUrl().toString(), "42", true, "", 3, true);
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        QCOMPARE(m_Flow.events().value(0), status("Preparing to wake Cloud Rig..."));
        QCOMPARE(m_Flow.named("pairRow"), QStringList({ QString("pairRow:3,%1:%2,true").arg(ServiceTest::user(), ServiceTest::password()) }));
        // A known machine id: one start job for the one sign-in. The host already listens, so
        // its probe can end the flow before the start job reaches the service.
        QTRY_COMPARE_WITH_TIMEOUT(startJobs(), 1, TestDeadline::ms());
        QCOMPARE(m_Flow.count("tick:330"), 1);
    }

    void emptyBaseAddressKeepsTheLastOne()
    {
        startNew();
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        m_Manager->cancel();
        m_Flow.clear();
        m_Manager->authenticateAndStartNew(ServiceTest::user(), ServiceTest::password(), false, QString());
        QTRY_VERIFY_WITH_TIMEOUT(m_Flow.has("finished"), TestDeadline::ms());
        QCOMPARE(m_Service.requestsFor("/rest_api/login").size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestAutoPairManager)
#include "tst_autopairmanager.moc"
