// The host shutdown offered on quitting after a stream, against the test host's web API over
// real TLS on loopback: how long the host is offered, which stored account is used, what the
// prompt's new credentials change, and that nothing goes to a host whose certificate changed.
#include "backend/credentials/securestore.h"
#include "backend/identitymanager.h"
#include "portablesettingsfixture.h"
#include "service/hostshutdownhelper.h"
#include "testhostprocess.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString k_User = QStringLiteral("sunshine");
const QString k_Password = QStringLiteral("test-password");
const QString k_Accepted = QStringLiteral("Shutdown command accepted.");

struct Outcome
{
    bool attempted = false;
    bool success = false;
    QString message;
};

Outcome shutDown(HostShutdownHelper& helper)
{
    QSignalSpy result(&helper, &HostShutdownHelper::shutdownResult);
    helper.shutdownAndQuit();
    if (result.isEmpty()) {
        return {};
    }
    return { result[0][0].toBool(), result[0][1].toBool(), result[0][2].toString() };
}

} // namespace

class TestHostShutdownHelper : public QObject
{
    Q_OBJECT

    PortableSettingsFixture m_Settings;
    QTemporaryDir m_CredentialDir;
    std::unique_ptr<SecureStore::IsolatedScope> m_Credentials;
    TestHostProcess m_Host;
    QDateTime m_Now = QDateTime(QDate(2026, 12, 18), QTime(20, 0), Qt::UTC);
    int m_HostNumber = 0;

    // A paired, shutdown-capable record of the test host under a UUID of its own.
    NvComputer streamedHost()
    {
        NvComputer computer;
        computer.uuid = QStringLiteral("7a5c0000-0000-4000-8000-%1").arg(++m_HostNumber, 12, 10, QLatin1Char('0'));
        computer.name = QStringLiteral("Den PC");
        computer.activeAddress = NvAddress(m_Host.address(), m_Host.httpPort());
        computer.activeHttpsPort = m_Host.httpsPort();
        computer.serverCert = m_Host.certificate();
        computer.shutdownSupported = true;
        computer.shutdownDistribution = QStringLiteral("linuxmint");
        return computer;
    }

    void remember(HostShutdownHelper& helper, const NvComputer& computer, qint64 agoMs = 1000)
    {
        helper.setClockForTesting([this] { return m_Now; });
        helper.rememberHost(computer, m_Now.addMSecs(-agoMs));
    }

    bool shutdownPosted()
    {
        return !m_Host.requestsFor(QStringLiteral("api/system/shutdown")).isEmpty();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Settings.isValid());
        IdentityManager::get()->getUniqueId();
        m_Credentials = std::make_unique<SecureStore::IsolatedScope>(m_CredentialDir.filePath("rpo_creds"), "test");
        QVERIFY2(m_Host.start("sunshine", { { "webApi", QJsonObject { { "user", k_User }, { "password", k_Password },
                                                                      { "reply", QJsonObject { { "status", true } } } } } }),
                 qPrintable(m_Host.lastError()));
    }

    void init()
    {
        QVERIFY(m_Host.setListenerOpen("webapi", true));
        QVERIFY(m_Host.clearRequests());
    }

    // Offered for two minutes after the last capture, and only when the host can be shut down.
    void offeredForTwoMinutes_data()
    {
        QTest::addColumn<qint64>("agoMs");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("message");
        QTest::newRow("just now") << qint64(1000) << true << true << k_Accepted;
        QTest::newRow("two minutes") << qint64(120000) << true << true << k_Accepted;
        QTest::newRow("2 min 1 s") << qint64(121000) << true << false
                                   << "No recently active host available for shutdown";
        QTest::newRow("unsupported") << qint64(1000) << false << false
                                     << "Host shutdown is not supported for the active session";
    }

    void offeredForTwoMinutes()
    {
        QFETCH(qint64, agoMs);
        QFETCH(bool, supported);
        QFETCH(bool, prompt);
        QFETCH(QString, message);
        HostShutdownHelper helper;
        QVERIFY(!helper.shouldPrompt());
        NvComputer computer = streamedHost();
        computer.shutdownSupported = supported;
        QVERIFY(SecureStore::setCredentials(computer.uuid, SecureStore::SunshineAuth, { k_User, k_Password }, false));
        remember(helper, computer, agoMs);
        QCOMPARE(helper.shouldPrompt(), prompt);
        if (prompt) {
            QCOMPARE(helper.hostName(), QStringLiteral("Den PC"));
            QCOMPARE(helper.hostDistribution(), QStringLiteral("linuxmint"));
            QCOMPARE(helper.hostUuid(), computer.uuid);
        }
        const Outcome outcome = shutDown(helper);
        QVERIFY(outcome.attempted);
        QCOMPARE(outcome.success, message == k_Accepted);
        QCOMPARE(outcome.message, message);
        QCOMPARE(shutdownPosted(), message == k_Accepted);
    }

    // The end-of-stream capture comes after the session let go of its host: the two minutes
    // then count from the end of the stream, once.
    void twoMinutesCountFromTheEndOfTheStream()
    {
        HostShutdownHelper helper;
        helper.setClockForTesting([this] { return m_Now; });
        helper.rememberHost(streamedHost(), m_Now.addSecs(-3600), true); // captured at stream start
        helper.captureActiveSessionHost();                            // the stream screen at its end
        QVERIFY(helper.shouldPrompt());
        helper.rememberHost(streamedHost(), m_Now.addSecs(-3600), false);
        helper.captureActiveSessionHost(); // a second end call does not renew it
        QVERIFY(!helper.shouldPrompt());
    }

    void leavingRunningIsNotAnAttempt()
    {
        HostShutdownHelper helper;
        QSignalSpy result(&helper, &HostShutdownHelper::shutdownResult);
        helper.quitWithoutShutdown();
        QCOMPARE(result.count(), 1);
        QCOMPARE(result[0][0].toBool(), false);
        QVERIFY(!shutdownPosted());
    }

    // Which stored account the request carries: shutdown, then web interface, then legacy.
    void storedAccounts()
    {
        HostShutdownHelper helper;
        const NvComputer computer = streamedHost();
        remember(helper, computer);
        Outcome outcome = shutDown(helper);
        QVERIFY(!outcome.success);
        QVERIFY(outcome.message.startsWith("Host shutdown requires saved Sunshine credentials for this PC."));
        QVERIFY(!shutdownPosted());

        QVERIFY(SecureStore::setCredentials(computer.uuid, SecureStore::LegacyCombined, { k_User, k_Password }, false));
        QCOMPARE(shutDown(helper).message, k_Accepted);

        // A refused shutdown account stands before the others; the prompt's answer replaces it.
        QVERIFY(SecureStore::setCredentials(computer.uuid, SecureStore::ShutdownAuth, { k_User, "stale" }, false));
        outcome = shutDown(helper);
        QVERIFY(!outcome.success);
        QCOMPARE(outcome.message, QStringLiteral("Authentication with Sunshine failed. Verify host credentials and permissions."));
        QVERIFY(helper.updateCredentials(QString(), k_User, k_Password, false)); // the remembered host's UUID
        QCOMPARE(shutDown(helper).message, k_Accepted);
        QCOMPARE(SecureStore::lookupCredentials(computer.uuid, SecureStore::SunshineAuth).creds.password, k_Password);
    }

    void credentialsNeedAHostAndBothFields()
    {
        HostShutdownHelper helper;
        QVERIFY(!helper.updateCredentials(QString(), k_User, k_Password, false)); // none remembered
        remember(helper, streamedHost());
        QVERIFY(!helper.updateCredentials(QString(), QString(), k_Password, false));
        QVERIFY(!helper.updateCredentials(QString(), k_User, QString(), false));
    }

    // A host that went away before the request counts as shut down, with the warning text.
    void unreachableHostCountsAsOff()
    {
        HostShutdownHelper helper;
        const NvComputer computer = streamedHost();
        QVERIFY(SecureStore::setCredentials(computer.uuid, SecureStore::SunshineAuth, { k_User, k_Password }, false));
        remember(helper, computer);
        QVERIFY(m_Host.setListenerOpen("webapi", false));
        const Outcome outcome = shutDown(helper);
        QVERIFY(outcome.success);
        QVERIFY(outcome.message.contains("unreachable"));
    }

    // After the host's certificate changed, the account never leaves the client.
    void changedCertificateGetsNoCredentials()
    {
        HostShutdownHelper helper;
        NvComputer computer = streamedHost();
        QVERIFY(SecureStore::setCredentials(computer.uuid, SecureStore::SunshineAuth, { k_User, k_Password }, false));
        TestHostProcess other;
        QVERIFY2(other.start("sunshine"), qPrintable(other.lastError()));
        computer.serverCert = other.certificate();
        remember(helper, computer);
        const Outcome outcome = shutDown(helper);
        QVERIFY(!outcome.success);
        for (const QJsonValue& request : m_Host.requests()) {
            for (const QJsonValue& header : request.toObject().value("headers").toArray()) {
                QVERIFY(header.toArray().at(0).toString().compare("Authorization", Qt::CaseInsensitive) != 0);
            }
        }

        computer.serverCert = QSslCertificate();
        remember(helper, computer);
        QVERIFY(!shutDown(helper).success);
        QVERIFY(!shutdownPosted());
    }
};

QTEST_GUILESS_MAIN(TestHostShutdownHelper)
#include "tst_hostshutdownhelper.moc"
