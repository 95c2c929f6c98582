// Pairing against the simulated host: the PIN handshake per host generation, wrong PINs, the
// host's faults, a pairing already in progress, cancellation, and the credential variant.

#include "backend/identitymanager.h"
#include "backend/nvcomputer.h"
#include "backend/nvhttp.h"
#include "backend/nvpairingmanager.h"
#include "deadline.h"
#include "hosttestsupport.h"
#include "opensslcli.h"
#include "testhostprocess.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

// Runs the client's pairing code against a simulated host process and compares the outcome with
// what both sides recorded. A test configures the host, fetches its server information into an
// NvComputer, then lets PairingRun drive NvPairingManager on a worker thread while the test thread
// plays the user by submitting a PIN or cancelling. It then checks the result code, error text and
// certificate held by the run, and the requests logged by the host. The tests share one host
// process and one settings store, so init() resets both before each test or data row.
static const char* const k_Pin = "4711";

// One pairing attempt on a worker thread, as the pairing task runs it.
class PairingRun
{
public:
    // The thread is created in the body, not in the initializer list, because the lambda writes
    // m_Result, m_Error and m_ServerCert, which are declared after m_Thread and must be
    // constructed before it starts.
    PairingRun(const NvComputer& computer, const QString& appVersion, const QString& pin)
        : m_Computer(computer), m_Cancel(std::make_shared<RequestCancellation>())
    {
        m_Thread.reset(QThread::create([this, appVersion, pin]() {
            // An exception must not leave the thread function, so a failure is turned into text in
            // m_Error. m_Result then keeps its -1, which is how a test tells a thrown error from a
            // result code that pair() returned.
            try {
                NvPairingManager manager(&m_Computer, m_Cancel);
                m_Result = manager.pair(appVersion, pin, m_ServerCert);
            }
            catch (const QtNetworkReplyException& e) {
                m_Error = e.toQString();
            }
            catch (const GfeHttpResponseException& e) {
                m_Error = e.toQString();
            }
            catch (const std::exception& e) {
                m_Error = QString("std: ") + e.what();
            }
        }));
        m_Thread->start();
    }

    // Cancels before waiting, so a test that returns early on a failed check does not hang on a
    // host still holding stage 1. The wait is needed because the lambda uses this object's members
    // through its captured pointer.
    ~PairingRun()
    {
        m_Cancel->cancel();
        m_Thread->wait();
    }

    // Returns false if the thread is still running at the deadline. Read error() and serverCert()
    // only after this has returned true: their fields are plain objects written by the worker, and
    // the finished wait is what makes reading them from the test thread sound.
    bool wait(int timeoutMs = TestDeadline::ms()) { return m_Thread->wait(QDeadlineTimer(timeoutMs)); }
    void cancel() { m_Cancel->cancel(); }

    int result() const { return m_Result; }
    QString error() const { return m_Error; }
    QSslCertificate serverCert() const { return m_ServerCert; }

private:
    // The run works on its own NvComputer, so a test may change its variable afterwards, as the
    // stored-certificate test does, and start another run with the new value.
    NvComputer m_Computer;
    std::shared_ptr<RequestCancellation> m_Cancel;
    std::unique_ptr<QThread> m_Thread;
    // Atomic because pinPairing() reads it while the worker is still running. -1 means that pair()
    // has not returned, either because it is still busy or because it threw.
    std::atomic<int> m_Result { -1 };
    QString m_Error;
    QSslCertificate m_ServerCert;
};

class TestPairing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pinPairing_data();
    void pinPairing();
    void wrongPin();
    void hostFaults_data();
    void hostFaults();
    void alreadyInProgress();
    void cancelDuringStage1();

    void credentialPairing_data();
    void credentialPairing();
    void credentialPairingWrongCredentials();
    void credentialPairingKnownHostKeepsItsCertificate();
    void credentialPairingRejectsAStage1CertificateOtherThanTheProbed();

    void authPhrase();

private:
    NvComputer newHost();
    // Turns the host's request log into short strings that can be compared as one ordered list, so
    // a missing, extra or reordered request fails the test.
    QStringList stagesOf(const QJsonArray& requests);
    QJsonArray unpairs() { return m_Host.requestsFor("unpair"); }
    QByteArray ownCertSha256() const;

    QTemporaryDir m_Settings;
    TestHostProcess m_Host;
};

void TestPairing::initTestCase()
{
    // Done before the first identity access and before init() touches QSettings, so that the
    // settings these tests write and remove are the temporary ones.
    useTemporarySettings(m_Settings);
    IdentityManager::get()->getUniqueId(); // first use on the main thread, as at start-up
    QVERIFY2(m_Host.start("gfe7"), qPrintable(m_Host.lastError()));
}

// Qt Test calls this before each test function and again before each data row. Removing the PIN
// setting matters because credentialPairing() stores one: without this, "2468" from one row would
// still be in force for a later test that expects the default.
void TestPairing::init()
{
    QVERIFY(m_Host.reset());
    QVERIFY(m_Host.configure({ { "requirePairing", true } }));
    QSettings().remove(AuthPhrase::kCredentialPinKey);
}

QByteArray TestPairing::ownCertSha256() const
{
    return IdentityManager::get()->getSslCertificate().digest(QCryptographicHash::Sha256).toHex();
}

// A host as the add-host task sees it: fetched over HTTP, nothing pinned yet.
NvComputer TestPairing::newHost()
{
    // Configure the host before calling newHost(): the server information read here is what the
    // NvComputer is built from.
    NvHTTP http(NvAddress(m_Host.address(), m_Host.httpPort()), 0, QSslCertificate());
    QString serverInfo = http.getServerInfo(NvHTTP::NVLL_NONE);
    NvComputer computer(http, serverInfo);
    // Drops the fetch above from the host's log, so that a later "http:serverinfo" entry can only
    // come from the code under test.
    m_Host.clearRequests();
    return computer;
}

// "listener:stage" for each pairing request, the stage named by its distinguishing argument.
QStringList TestPairing::stagesOf(const QJsonArray& requests)
{
    QStringList stages;
    for (const QJsonValue& v : requests) {
        QJsonObject r = v.toObject();
        QString path = r.value("path").toString();
        QString query = r.value("query").toString();
        // Requests other than pairing keep their path without the slash: "/unpair" received over
        // HTTP becomes "http:unpair".
        QString stage = path.mid(1);
        if (path == "/pair") {
            // The first match wins, and "?" marks a pairing request with none of the known
            // arguments, so it cannot pass for a stage.
            stage = query.contains("phrase=pairchallenge") ? "5"
                    : query.contains("clientcert=")        ? "1"
                    : query.contains("clientchallenge=")   ? "2"
                    : query.contains("serverchallengeresp=") ? "3"
                    : query.contains("clientpairingsecret=") ? "4" : "?";
            // A missing prefix is made part of the stage name, for example "http:2(no device
            // prefix)", so each test that compares stage lists also checks the prefix.
            if (!query.contains("devicename=roth&updateState=1&")) {
                stage += "(no device prefix)";
            }
        }
        stages << r.value("listener").toString() + ":" + stage;
    }
    return stages;
}

void TestPairing::pinPairing_data()
{
    QTest::addColumn<QString>("hostVersion");
    QTest::addColumn<QString>("clientVersion");

    QTest::newRow("generation 7, SHA-256") << "7.1.431.0" << "7.1.431.0";
    QTest::newRow("generation 6, SHA-1") << "6.1.0.0" << "6.1.0.0";
    // The host still reports a version, but the client is handed an empty one. The log check in
    // pinPairing() expects generation 7 for it.
    QTest::newRow("empty version counts as 7") << "7.1.431.-1" << "";
}

void TestPairing::pinPairing()
{
    QFETCH(QString, hostVersion);
    QFETCH(QString, clientVersion);
    QVERIFY(m_Host.configure({ { "appversion", hostVersion } }));

    NvComputer computer = newHost();
    QCOMPARE(computer.pairState, NvComputer::PS_NOT_PAIRED);

    // Unpaired, the HTTPS side refuses us even with the host certificate pinned.
    {
        NvHTTP https(computer.activeAddress, computer.activeHttpsPort, m_Host.certificate());
        try {
            https.getAppList();
            QFAIL("applist answered an unpaired client");
        }
        catch (const GfeHttpResponseException& e) {
            QCOMPARE(e.getStatusCode(), 401);
        }
        // The refused app list request must not count, since the stage list below has to hold
        // exactly the five pairing requests.
        m_Host.clearRequests();
    }

    // Started after newHost() and the refused request, so the captured "Executing request:" lines
    // belong to the pairing alone and line up by index with the host's requests.
    LogCapture log;
    PairingRun run(computer, clientVersion, k_Pin);

    // The host holds stage 1 until the user types the PIN.
    QVERIFY2(m_Host.waitForPinPrompt(), qPrintable(m_Host.lastError()));
    // Gives a client that does not wait for the PIN time to finish wrongly. A result still at -1
    // shows that pair() is blocked on the held stage 1.
    QThread::msleep(100);
    QCOMPARE(run.result(), -1);
    QVERIFY(m_Host.submitPin(k_Pin));
    QVERIFY(run.wait());

    QCOMPARE(run.error(), QString());
    QCOMPARE(run.result(), int(NvPairingManager::PAIRED));
    QCOMPARE(run.serverCert(), m_Host.certificate());

    QJsonArray requests = m_Host.requests();
    QCOMPARE(stagesOf(requests), QStringList({ "http:1", "http:2", "http:3", "http:4", "https:5" }));
    // Entry 4 is the "https:5" request. The digest the host saw must be that of our own
    // certificate, which shows that the client identified itself over TLS in the last stage.
    QCOMPARE(requests[4].toObject().value("clientCertSha256").toString().toLatin1(), ownCertSha256());
    QVERIFY(m_Host.pairingStatus().value("paired").toObject().contains(QString::fromLatin1(ownCertSha256())));

    // The salt and challenges that were sent never reach the log.
    const QStringList executed = log.linesContaining("Executing request:");
    QCOMPARE(executed.size(), 5);
    // Covers the four HTTP stages. The values come from what the host received, so the check uses
    // the real secrets of this run. Both halves are needed: the value must be absent, and the
    // "=redacted" mark must show that the argument was masked and not just left out of the line.
    for (int i = 0; i < 4; i++) {
        const QJsonArray items = requests[i].toObject().value("queryItems").toArray();
        for (const QJsonValue& item : items) {
            QString key = item.toArray()[0].toString();
            QString value = item.toArray()[1].toString();
            if (key == "salt" || key == "clientchallenge" || key == "serverchallengeresp" ||
                key == "clientpairingsecret" || key == "phrase") {
                QVERIFY2(!executed[i].contains(value), qPrintable(key + " logged: " + executed[i]));
                QVERIFY2(executed[i].contains(key + "=redacted"), qPrintable(executed[i]));
            }
        }
    }
    QVERIFY(log.linesContaining("Pairing with server generation: " + QString(clientVersion.isEmpty() ? "7" : clientVersion.left(1))).size() == 1);

    // Paired: the host now reports PairStatus 1 to us over HTTPS, and the app list works.
    NvHTTP https(computer.activeAddress, computer.activeHttpsPort, run.serverCert());
    QString serverInfo = https.getServerInfo(NvHTTP::NVLL_NONE);
    NvComputer polled(https, serverInfo);
    QCOMPARE(polled.pairState, NvComputer::PS_PAIRED);
    // Makes sure the paired state above was read over HTTPS and not from an HTTP answer.
    QCOMPARE(m_Host.requestsFor("serverinfo").last().toObject().value("listener").toString(), QString("https"));
    QList<NvApp> apps = https.getAppList();
    QCOMPARE(apps.size(), 2);
    QCOMPARE(unpairs().size(), 0);
}

// The two PINs differ, 4711 on the client and 0000 on the host. The client notices after stage 3,
// so stage 4 is never sent, the attempt is undone with an unpair, and no certificate is handed
// out.
void TestPairing::wrongPin()
{
    NvComputer computer = newHost();
    LogCapture log;
    PairingRun run(computer, "7.1.431.0", k_Pin);
    QVERIFY(m_Host.waitForPinPrompt());
    QVERIFY(m_Host.submitPin("0000"));
    QVERIFY(run.wait());

    QCOMPARE(run.error(), QString());
    QCOMPARE(run.result(), int(NvPairingManager::PIN_WRONG));
    QVERIFY(run.serverCert().isNull());
    QCOMPARE(log.linesContaining("Incorrect PIN").size(), 1);
    QCOMPARE(stagesOf(m_Host.requests()), QStringList({ "http:1", "http:2", "http:3", "http:unpair" }));
    QVERIFY(m_Host.pairingStatus().value("paired").toObject().isEmpty());
}

void TestPairing::hostFaults_data()
{
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("logText");
    QTest::addColumn<QStringList>("stages");

    const QStringList all { "http:1", "http:2", "http:3", "http:4", "https:5" };
    // Builds the expected request list for a failure at stage n: upTo(3, true) gives http:1,
    // http:2, http:3, http:unpair. Only the row for paired=0 at stage 1 expects no unpair.
    auto upTo = [&all](int n, bool unpair) {
        QStringList s = all.mid(0, n);
        if (unpair) {
            s << "http:unpair";
        }
        return s;
    };

    QTest::newRow("secret signed by another key")
        << QJsonObject { { "otherKey", true } } << int(NvPairingManager::FAILED) << "MITM detected" << upTo(3, true);
    QTest::newRow("empty plaincert")
        << QJsonObject { { "emptyPlaincert", true } } << int(NvPairingManager::ALREADY_IN_PROGRESS)
        << "Server likely already pairing" << upTo(1, true);
    QTest::newRow("plaincert not PEM")
        << QJsonObject { { "badPem", true } } << int(NvPairingManager::FAILED) << "Failed to parse plaincert" << upTo(1, true);
    // A real certificate, but one that a host record and every transfer record would have to carry.
    const QString large = m_Settings.filePath("large");
    QVERIFY(QDir().mkpath(large));
    // The 20000-character extension alone takes up over 26000 characters once Base64-encoded in
    // the PEM text.
    QVERIFY(runOpenssl({ "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "large.key", "-out", "large.pem",
                         "-subj", "/CN=Large", "-days", "2", "-addext",
                         "1.3.6.1.4.1.55555.1=ASN1:UTF8String:" + QString(20000, 'x') }, large));
    QFile largePem(large + "/large.pem");
    QVERIFY(largePem.open(QIODevice::ReadOnly));
    const QByteArray largeCertificate = largePem.readAll();
    // These two checks keep the row honest: the certificate must exceed the limit and still parse,
    // otherwise the row could fail for the same reason as "plaincert not PEM".
    QVERIFY(largeCertificate.size() > NvPairingManager::kMaxCertificatePemBytes);
    QVERIFY(!QSslCertificate(largeCertificate).isNull());
    QTest::newRow("plaincert over the limit")
        << QJsonObject { { "plaincert", QString::fromLatin1(largeCertificate) } } << int(NvPairingManager::FAILED)
        << "Host certificate exceeds" << upTo(1, true);
    QTest::newRow("stage-2 response too short")
        << QJsonObject { { "shortChallengeResponse", true } } << int(NvPairingManager::FAILED)
        << "Failed pairing at stage #2" << upTo(2, true);
    QTest::newRow("paired=0 at stage 1")
        << QJsonObject { { "pairedZeroAtStage", 1 } } << int(NvPairingManager::FAILED) << "Failed pairing at stage #1" << upTo(1, false);
    for (int stage = 2; stage <= 5; stage++) {
        QTest::newRow(qPrintable(QString("paired=0 at stage %1").arg(stage)))
            << QJsonObject { { "pairedZeroAtStage", stage } } << int(NvPairingManager::FAILED)
            << QString("Failed pairing at stage #%1").arg(stage) << upTo(stage, true);
    }
}

void TestPairing::hostFaults()
{
    QFETCH(QJsonObject, fault);
    QFETCH(int, expected);
    QFETCH(QString, logText);
    QFETCH(QStringList, stages);

    QVERIFY(m_Host.configure({ { "pairing", fault } }));
    NvComputer computer = newHost();
    QVERIFY(m_Host.submitPin(k_Pin)); // typed ahead: the host answers stage 1 at once

    LogCapture log;
    PairingRun run(computer, "7.1.431.0", k_Pin);
    QVERIFY(run.wait());
    QCOMPARE(run.error(), QString());
    QCOMPARE(run.result(), expected);
    QVERIFY(run.serverCert().isNull());
    // Several faults share the result FAILED, so the log text is what shows that the intended
    // check rejected the host.
    QCOMPARE(log.linesContaining(logText).size(), 1);
    QCOMPARE(stagesOf(m_Host.requests()), stages);
}

void TestPairing::alreadyInProgress()
{
    NvComputer computer = newHost();
    PairingRun first(computer, "7.1.431.0", k_Pin);
    QVERIFY(m_Host.waitForPinPrompt());

    // A second client while the first waits for its PIN: the host answers without a certificate.
    PairingRun second(computer, "7.1.431.0", "1111");
    QVERIFY(second.wait());
    QCOMPARE(second.error(), QString());
    QCOMPARE(second.result(), int(NvPairingManager::ALREADY_IN_PROGRESS));
    // The rejected attempt sends one unpair while the first is still held. The rest of the test
    // shows that this does not disturb the first one.
    QCOMPARE(unpairs().size(), 1);

    // The first pairing still completes.
    QVERIFY(m_Host.submitPin(k_Pin));
    QVERIFY(first.wait());
    QCOMPARE(first.result(), int(NvPairingManager::PAIRED));
}

void TestPairing::cancelDuringStage1()
{
    NvComputer computer = newHost();
    PairingRun run(computer, "7.1.431.0", k_Pin);
    QVERIFY(m_Host.waitForPinPrompt());

    QElapsedTimer sinceCancel;
    sinceCancel.start();
    run.cancel();
    QVERIFY(run.wait());
    qint64 elapsed = sinceCancel.elapsed();
    qInfo() << "stage-1 wait ended" << elapsed << "ms after the cancel";

    QCOMPARE(run.error(), QString("Pairing cancelled (Error 5)"));
    // The wait is unlimited, so only the 25 ms cancel poll can have ended it; the bound is
    // loose so a loaded machine does not fail the test.
    QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
    // Leaves time for a stray stage 2 or unpair to reach the host before the log is checked. A
    // cancelled attempt must send neither.
    QThread::msleep(200);
    QCOMPARE(stagesOf(m_Host.requests()), QStringList({ "http:1" }));
    QCOMPARE(unpairs().size(), 0);
    // The host dropped the abandoned attempt: a new pairing is not "already in progress".
    QVERIFY(!m_Host.pairingStatus().value("waitingForPin").toBool());
}

void TestPairing::credentialPairing_data()
{
    QTest::addColumn<QString>("clientPinSetting");
    QTest::addColumn<QString>("hostPin");
    QTest::addColumn<int>("expected");

    // An empty client setting means that credentialPairing() stores no key at all, so this row
    // tests the built-in default and not an empty stored value.
    QTest::newRow("default credential PIN") << QString() << QString(AuthPhrase::kDefaultCredentialPin) << int(NvPairingManager::PAIRED);
    QTest::newRow("configured credential PIN") << "2468" << "2468" << int(NvPairingManager::PAIRED);
    QTest::newRow("credential PINs differ") << "2468" << "1357" << int(NvPairingManager::PIN_WRONG);
    // "12a4" contains a letter. The host is given the default PIN, so the pairing can succeed only
    // if the client ignores the stored value.
    QTest::newRow("unusable setting falls back") << "12a4" << QString(AuthPhrase::kDefaultCredentialPin) << int(NvPairingManager::PAIRED);
}

void TestPairing::credentialPairing()
{
    QFETCH(QString, clientPinSetting);
    QFETCH(QString, hostPin);
    QFETCH(int, expected);

    if (!clientPinSetting.isEmpty()) {
        QSettings().setValue(AuthPhrase::kCredentialPinKey, clientPinSetting);
    }
    QVERIFY(m_Host.configure({ { "credentialPin", hostPin } }));
    const QJsonObject web = m_Host.config().value("webApi").toObject();
    // The colon in "user:password" is what selects the credential variant. The same string goes in
    // through the parameter that otherwise carries the PIN.
    const QString creds = web.value("user").toString() + ":" + web.value("password").toString();

    NvComputer computer = newHost();
    QVERIFY(computer.serverCert.isNull());
    PairingRun run(computer, "7.1.431.-1", creds);
    QVERIFY(run.wait());
    QCOMPARE(run.error(), QString());
    QCOMPARE(run.result(), expected);

    // No PIN prompt; serverinfo first, then every stage over HTTPS; unpair over HTTP.
    QCOMPARE(m_Host.pairingStatus().value("heldCount").toInt(), 0);
    QStringList stages = stagesOf(m_Host.requests());
    if (expected == int(NvPairingManager::PAIRED)) {
        QCOMPARE(stages, QStringList({ "http:serverinfo", "https:1", "https:2", "https:3", "https:4", "https:5" }));
        QCOMPARE(run.serverCert(), m_Host.certificate());
    }
    else {
        QCOMPARE(stages, QStringList({ "http:serverinfo", "https:1", "https:2", "https:3", "http:unpair" }));
    }
    // The first pair request is stage 1, the one that carries the phrase. The expected text is
    // unescaped Base64, so a match also shows that characters such as "+" and "=" survived the
    // query encoding.
    QJsonArray stage1 = m_Host.requestsFor("pair");
    QString phrase;
    for (const QJsonValue& item : stage1[0].toObject().value("queryItems").toArray()) {
        if (item.toArray()[0].toString() == "phrase") {
            phrase = item.toArray()[1].toString();
        }
    }
    QCOMPARE(phrase, "userpass:" + QString::fromLatin1(creds.toUtf8().toBase64()));
}

void TestPairing::credentialPairingWrongCredentials()
{
    NvComputer computer = newHost();
    PairingRun run(computer, "7.1.431.-1", "sunshine:wrong");
    QVERIFY(run.wait());
    // The refusal arrives as an exception, so the result stays at -1 and the reason is in error().
    // No unpair follows.
    QCOMPARE(run.result(), -1);
    QVERIFY2(run.error().endsWith("(Error 401)"), qPrintable(run.error()));
    QCOMPARE(unpairs().size(), 0);
}

void TestPairing::credentialPairingKnownHostKeepsItsCertificate()
{
    // The stored certificate is not the host's: the credentials must not go to this TLS peer.
    NvComputer computer = newHost();
    // Our own client certificate serves as a valid certificate that is certain not to match the
    // host's.
    computer.serverCert = IdentityManager::get()->getSslCertificate();
    PairingRun run(computer, "7.1.431.-1", "sunshine:test-password");
    QVERIFY(run.wait());
    QCOMPARE(run.error(), HostCertificateException::identityChangedMessage() + " (Error 401)");
    // The credentials travel in the phrase of the first pair request, so zero pair requests means
    // that they were not sent.
    QCOMPARE(m_Host.requestsFor("pair").size(), 0);

    // With the right stored certificate it pairs.
    m_Host.clearRequests();
    computer.serverCert = m_Host.certificate();
    PairingRun again(computer, "7.1.431.-1", "sunshine:test-password");
    QVERIFY(again.wait());
    QCOMPARE(again.error(), QString());
    QCOMPARE(again.result(), int(NvPairingManager::PAIRED));
}

void TestPairing::credentialPairingRejectsAStage1CertificateOtherThanTheProbed()
{
    // The host presents its usual certificate on the TLS connection but names a different,
    // well-formed one in its stage 1 answer. The client must stop there and unpair, before any
    // challenge is exchanged.
    QVERIFY(m_Host.configure({ { "pairing", QJsonObject { { "plaincert",
        QString::fromLatin1(IdentityManager::get()->getCertificate()) } } } }));
    NvComputer computer = newHost();
    LogCapture log;
    PairingRun run(computer, "7.1.431.-1", "sunshine:test-password");
    QVERIFY(run.wait());
    QCOMPARE(run.error(), QString());
    QCOMPARE(run.result(), int(NvPairingManager::FAILED));
    QCOMPARE(stagesOf(m_Host.requests()), QStringList({ "http:serverinfo", "https:1", "http:unpair" }));
}

void TestPairing::authPhrase()
{
    QCOMPARE(AuthPhrase::buildPhrase("1234"), QString("getservercert"));
    // The colon alone decides, even with an empty user name in front of it. A string without one,
    // such as "1234", is treated as a PIN and gives the plain "getservercert" phrase.
    QCOMPARE(AuthPhrase::buildPhrase(":pw"), "userpass:" + QString::fromLatin1(QByteArray(":pw").toBase64()));
    // Checks that the text is converted to UTF-8 before Base64: "é" must count as two bytes.
    QCOMPARE(AuthPhrase::buildPhrase("usér:p"), "userpass:" + QString::fromLatin1(QString("usér:p").toUtf8().toBase64()));
    QCOMPARE(AuthPhrase::effectivePin("1234"), QString("1234"));
    QCOMPARE(AuthPhrase::effectivePin(""), QString(""));
    // Expects the default because init() has removed any configured credential PIN.
    QCOMPARE(AuthPhrase::effectivePin("a:b"), QString(AuthPhrase::kDefaultCredentialPin));
    // ":", "+", "/" and "=" must be escaped, since a bare "+" may be decoded as a space and would
    // corrupt the Base64 text. The next check covers the characters that must pass unchanged.
    QCOMPARE(AuthPhrase::encodePhraseForQuery("userpass:a+b/c="), QString("userpass%3Aa%2Bb%2Fc%3D"));
    QCOMPARE(AuthPhrase::encodePhraseForQuery("A-z0.9_~"), QString("A-z0.9_~"));
}

// The tests need an event loop but no display, so the GUI-less main is enough. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPairing)
#include "tst_pairing.moc"
