// The pairing task through the host list manager against the simulated host: the outcome table,
// PIN and credential success with the pinned certificate and the stored credentials, rejected
// credentials, credentials after the host's certificate changed, a superseded pairing and a
// deleted host.
#include "deadline.h"
#include "hostlisttestsupport.h"

#include "backend/identitymanager.h"
#include "backend/nvhttp.h"
#include "backend/nvpairingmanager.h"
#include "backend/credentials/securestore.h"
#include "hosttestsupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

namespace {

// Drives ComputerManager::pairHost against a simulated host and judges each pairing by the
// pairingCompleted signal, the host's count of pair requests and the certificate kept in the host
// record. A plain number passed to pairHost pairs by PIN, while a user:password string pairs by
// credentials. Each test adds its host first, sets up its signal spies, starts the pairing and
// then waits for the signal, whose error text is empty on success. Hosts that must fail get their
// fault through the configuration given to addHost.
const QString k_Uuid = "44444444-dddd-4000-8000-000000000004";
const QString k_GoodCredentials = "sunshine:test-password";

// Expected texts are spelled out here instead of being taken from the application, so a changed
// wording there fails the comparison.
const QString k_Unsupported = "This Sunshine host does not support username/password authentication. Please enable 'AuthMethod = SQLITE' in the host's Sunshine configuration, or use manual pairing.";
const QString k_NetworkMessage = "Pairing failed: Could not reach the host. Please check the network connection and try again.";
const QString k_InvalidCredentials = "Pairing failed: Invalid username or password. Please check your credentials and try again.";

}

// QObject has to stay the first base class, as moc requires it. The host, the manager and the
// helpers used by the tests come from the fixture.
class TestPairingTask : public QObject, protected PairingTaskFixture
{
    Q_OBJECT

    // Stored credentials go to a folder of the test, never to the user's.
    QTemporaryDir m_CredentialDir;
    // Has to be declared after m_CredentialDir: members are initialised in declaration order, and
    // this one needs the folder's path. Destruction runs in reverse, so the scope ends before the
    // folder is removed.
    SecureStore::IsolatedScope m_Credentials { m_CredentialDir.filePath("rpo_creds"), "test" };

public:
    TestPairingTask() : PairingTaskFixture(k_Uuid) {}

private slots:
    void initTestCase() { initIdentity(); }
    // A failed check in init() makes Qt Test skip the test function, so no test runs on a
    // half-built environment.
    void init() { QVERIFY(initEnvironment()); }
    void cleanup() { cleanupHost(); }

    // Each row is an answer that must end the pairing after one pair request. Whether a status is
    // final depends on the mode: 503 is final here with a PIN, but is retried with credentials.
    void outcomes_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QJsonObject>("config");
        QTest::addColumn<QString>("expected");

        QTest::newRow("PIN, host status 503")
            << "1234" << pairFault({ { "statusCode", 503 }, { "statusMessage", "Service busy" } })
            << "GeForce Experience returned error: " + GfeHttpResponseException(503, "Service busy").toQString();
        // The mixed capitals and the extra word show that the outcome does not hang on one exact
        // spelling of the status message.
        QTest::newRow("credentials, 405 not allowed")
            << k_GoodCredentials << pairFault({ { "statusCode", 405 }, { "statusMessage", "Method NOT Allowed here" } })
            << k_Unsupported;
        // The meaningless message shows that status 415 is enough by itself to select this text.
        QTest::newRow("credentials, 415")
            << k_GoodCredentials << pairFault({ { "statusCode", 415 }, { "statusMessage", "x" } }) << k_Unsupported;
        QTest::newRow("credentials, 400 pin required")
            << k_GoodCredentials << pairFault({ { "statusCode", 400 }, { "statusMessage", "PIN required" } })
            << k_Unsupported;
        QTest::newRow("credentials, 418")
            << k_GoodCredentials << pairFault({ { "statusCode", 418 }, { "statusMessage", "teapot" } })
            << "Pairing failed (HTTP 418). Please try again.";
        // Here httpStatus fails the HTTP request itself, so the result is a network error with
        // Qt's error number appended. A statusCode of 404 is a different case: with credentials it
        // is retried.
        QTest::newRow("credentials, network error outside the retry groups")
            << k_GoodCredentials << pairFault({ { "httpStatus", 404 } })
            << k_NetworkMessage + QString(" (Error %1)").arg(int(QNetworkReply::ContentNotFoundError));
        // The refusal is the same as in the last row; the running game, currentGame 5, is what
        // changes the text.
        QTest::newRow("PIN, host runs a game and refuses")
            << "1234" << QJsonObject { { "currentGame", 5 }, { "pairing", QJsonObject { { "pairedZeroAtStage", 1 } } } }
            << "You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.";
        QTest::newRow("credentials, host runs a game and refuses")
            << k_GoodCredentials << QJsonObject { { "currentGame", 5 }, { "pairing", QJsonObject { { "pairedZeroAtStage", 1 } } } }
            << "You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.";
        QTest::newRow("PIN, paired=0 at stage 1")
            << "1234" << QJsonObject { { "pairing", QJsonObject { { "pairedZeroAtStage", 1 } } } }
            << "Pairing failed. Please try again.";
    }

    void outcomes()
    {
        QFETCH(QString, pin);
        QFETCH(QJsonObject, config);
        QFETCH(QString, expected);
        NvComputer* computer = addHost(config);
        QVERIFY(computer);
        // Given to the host ahead of the pairing, without waiting for a prompt as the tests below
        // do. Credential rows hand over their whole user:password string here too.
        QVERIFY(m_Host.submitPin(pin));
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        QSignalSpy credentials(m_Manager, &ComputerManager::pairingCredentialsRequired);

        m_Manager->pairHost(computer, pin);
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed), expected);
        QCOMPARE(completed[0][0].value<NvComputer*>(), computer);
        // No retry for any of these.
        QTest::qWait(1300);
        // The wait above is longer than the pause of about one second between credential attempts,
        // so a retry would already show as a second request.
        QCOMPARE(requestCount(m_Host, "pair"), 1);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(credentials.size(), 0);
        QVERIFY(computer->serverCert.isNull());
    }

    void pinSuccessPinsTheCertificateAndWrites()
    {
        NvComputer* computer = addHost();
        QVERIFY(computer);
        // Adding the host causes a list write of its own. Waiting for it before taking the
        // baseline keeps it from being counted as the pairing's write.
        QTRY_VERIFY_WITH_TIMEOUT(m_Manager->hostListWriteCount() >= 1, TestDeadline::ms());
        const int writes = m_Manager->hostListWriteCount();
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);

        const QString pin = ComputerManager::generatePinString();
        m_Manager->pairHost(computer, pin);
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin(pin));
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed), QString());
        QCOMPARE(computer->serverCert, m_Host.certificate());
        // The write may follow the completion signal, so the count is polled instead of being read
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(m_Manager->hostListWriteCount(), writes + 1, TestDeadline::ms());
    }

    // The two sides get different PINs, 4711 in the application and 0000 at the host. The mismatch
    // must be reported as such and leave no certificate in the record.
    void wrongPin()
    {
        NvComputer* computer = addHost();
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        m_Manager->pairHost(computer, "4711");
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin("0000"));
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed), QString("The PIN from the PC didn't match. Please try again."));
        QVERIFY(computer->serverCert.isNull());
    }

    void credentialSuccessAndStorageChoice()
    {
        NvComputer* computer = addHost();
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        QSignalSpy notSaved(m_Manager, &ComputerManager::credentialsNotSaved);
        // The one-shot choice not to store them.
        m_Manager->setCredentialPersistencePreference(k_Uuid, false);
        m_Manager->pairHost(computer, k_GoodCredentials);
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed), QString());
        QCOMPARE(computer->serverCert, m_Host.certificate());
        QVERIFY(!SecureStore::getCredentials(k_Uuid, SecureStore::SunshineAuth));
        QCOMPARE(notSaved.size(), 0);

        // Choice used up: stored now, in memory; no local encryption password, so not on disk.
        m_Manager->pairHost(computer, k_GoodCredentials);
        QVERIFY(completed.wait(TestDeadline::ms()));
        // The spy keeps the results of both pairings; index 1 picks the second.
        QCOMPARE(errorOf(completed, 1), QString());
        const auto stored = SecureStore::getCredentials(k_Uuid, SecureStore::SunshineAuth);
        QVERIFY(stored);
        QCOMPARE(stored->username, QString("sunshine"));
        QCOMPARE(stored->password, QString("test-password"));
        QCOMPARE(notSaved.size(), 1);
        QCOMPARE(notSaved[0][0].toString(), k_Uuid);
    }

    // "solo:" gives the user solo with an empty password, which this host is configured to accept.
    // The pairing succeeds, but nothing is stored, and no notice about unsaved credentials is sent
    // either.
    void credentialsWithAnEmptyPasswordAreNotStored()
    {
        const QString uuid = k_Uuid;
        NvComputer* computer = addHost({ { "webApi", QJsonObject { { "user", "solo" }, { "password", "" } } } });
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        QSignalSpy notSaved(m_Manager, &ComputerManager::credentialsNotSaved);
        // The credential scope lives as long as the test object, so an entry left under the same
        // identifier by an earlier test could otherwise be found below.
        QVERIFY(SecureStore::clearCredentials(uuid, SecureStore::SunshineAuth));
        m_Manager->pairHost(computer, "solo:");
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed), QString());
        QVERIFY(!SecureStore::getCredentials(uuid, SecureStore::SunshineAuth));
        QCOMPARE(notSaved.size(), 0);
    }

    void rejectedCredentialsAskForNewOnes()
    {
        NvComputer* computer = addHost();
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        QSignalSpy credentials(m_Manager, &ComputerManager::pairingCredentialsRequired);
        m_Manager->pairHost(computer, "sunshine:wrong");
        QVERIFY(completed.wait(TestDeadline::ms()));
        // Checked without a wait of its own: the request for new credentials has to be emitted no
        // later than pairingCompleted.
        QCOMPARE(credentials.size(), 1);
        QCOMPARE(credentials[0][0].toString(), k_Uuid);
        QCOMPARE(credentials[0][1].toString(), QString("127.0.0.1"));
        QCOMPARE(credentials[0][2].toString(), k_InvalidCredentials);
        QCOMPARE(errorOf(completed), k_InvalidCredentials);
    }

    void credentialRepairingAfterTheHostsCertificateChanged()
    {
        NvComputer* computer = addHost();
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        m_Manager->pairHost(computer, k_GoodCredentials);
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed), QString());

        // Reinstalled, or another machine at its address: the credentials go nowhere, and no
        // retry pretends that waiting would help.
        const QSslCertificate before = m_Host.certificate();
        QVERIFY(m_Host.rotateCertificate());
        // The first pairing has already sent pair requests, so the count is taken again here. If
        // it stays the same, the second attempt was refused before any pair request reached the
        // host.
        const int pairRequests = requestCount(m_Host, "pair");
        m_Manager->pairHost(computer, k_GoodCredentials);
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed, 1), HostCertificateException::identityChangedMessage());
        QCOMPARE(requestCount(m_Host, "pair"), pairRequests);
        {
            // The refused attempt must leave the old certificate pinned. The record is shared with
            // the manager's threads, hence the read lock.
            QReadLocker locker(&computer->lock);
            QCOMPARE(computer->serverCert, before);
        }

        // A PIN proves the new certificate; credentials work with it afterwards.
        const QString pin = ComputerManager::generatePinString();
        m_Manager->pairHost(computer, pin);
        QVERIFY(m_Host.waitForPinPrompt());
        QVERIFY(m_Host.submitPin(pin));
        QVERIFY(completed.wait(TestDeadline::ms()));
        // One spy collects all four pairings of this test, so the index follows the order of the
        // pairHost calls: 0 and 1 for credentials, 2 for the PIN, 3 for credentials again.
        QCOMPARE(errorOf(completed, 2), QString());
        {
            QReadLocker locker(&computer->lock);
            QCOMPARE(computer->serverCert, m_Host.certificate());
        }
        m_Manager->pairHost(computer, k_GoodCredentials);
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(errorOf(completed, 3), QString());
    }

    void onlyTheLaterOfTwoPairingsReports()
    {
        NvComputer* computer = addHost({ { "faults", QJsonObject { { "pair", QJsonObject {
            { "statusCode", 418 }, { "statusMessage", "teapot" }, { "delayMs", 800 } } } } } });
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        // The first (PIN mode) would report the GeForce Experience text.
        m_Manager->pairHost(computer, "1234");
        // The first request must have reached the host before the second pairing starts. The host
        // then holds its answer for 800 ms, which leaves time to supersede it.
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(m_Host, "pair"), 1, TestDeadline::ms());
        m_Manager->pairHost(computer, k_GoodCredentials);
        QVERIFY(completed.wait(TestDeadline::ms()));
        QTest::qWait(1500);
        // The 1500 ms wait outlasts the 800 ms delay, so a late report from the first pairing
        // would be counted here.
        QCOMPARE(completed.size(), 1);
        QCOMPARE(errorOf(completed), QString("Pairing failed (HTTP 418). Please try again."));
    }

    void deletingThePairedHostDropsTheResult()
    {
        NvComputer* computer = addHost({ { "faults", QJsonObject { { "pair", QJsonObject {
            { "statusCode", 418 }, { "statusMessage", "teapot" }, { "delayMs", 800 } } } } } });
        QVERIFY(computer);
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        m_Manager->pairHost(computer, k_GoodCredentials);
        QTRY_COMPARE_WITH_TIMEOUT(requestCount(m_Host, "pair"), 1, TestDeadline::ms());
        // Deleted while the host still holds its answer. The test does not touch computer after
        // this call.
        m_Manager->deleteHost(computer);
        QTest::qWait(1500);
        QCOMPARE(completed.size(), 0);
    }

};

// Creates a QCoreApplication without a GUI; its event loop is what the spies and timed waits run
// on.
QTEST_GUILESS_MAIN(TestPairingTask)
#include "tst_tasks_pairing.moc"
