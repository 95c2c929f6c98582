// The host request layer against the simulated host on loopback, with real TLS.

#include "backend/identitymanager.h"
#include "backend/nvhttp.h"
#include "hosttestsupport.h"
#include "opensslcli.h"
#include "testhostprocess.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QtTest>

#include <thread>


namespace {

enum PinKind { PinNone, PinHost, PinOther };
// What a request under a pin comes to: an answer, or a certificate failure of that kind.
constexpr int OutcomeOk = -1;

// The host records a query as an array of [name, value] pairs in the order received, so
// items[0][0] is the first name and items[0][1] its value. A missing entry gives an empty array,
// which the size check in the caller catches.
QJsonArray queryItems(const QJsonValue& entry)
{
    return entry.toObject().value("queryItems").toArray();
}

} // namespace

// Both host processes run for the whole class, while the client is rebuilt by each test that uses
// makeHttp(). Several tests compare exact request counts, so they depend on init() having emptied
// the hosts' records.
class TestNvHttpRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void queryPrefixAndIdentity();
    void builtFromHostRecord();
    void pinning_data();
    void pinning();
    void handshakeFailureIsNoIdentityChange();
    void serverInfoFallsBackToHttpOn401();
    void serverInfoTakesNothingAfterACertificateMismatch_data();
    void serverInfoTakesNothingAfterACertificateMismatch();
    void serverInfoLearnsHttpsPortThenUsesHttps();
    void fastFailGivesUpAfterTwoSeconds();
    void cancellationDuringWait();
    void cancellationBeforeSendSendsNothing();
    void verboseLogRedactsSecrets();
    void transportErrors_data();
    void transportErrors();
    void statusCheck_data();
    void statusCheck();
    void statusErrorFromHostReachesCaller();
    void xmlReadersAndQuad();
    void exceptionTexts();

private:
    // The returned pointer belongs to m_Http. It dies with the next makeHttp() call or the next
    // init(), so a test must not keep it longer.
    NvHTTP* makeHttp(TestHostProcess& host, PinKind pin, bool knowHttpsPort = true);

    QTemporaryDir m_SettingsDir;
    QTemporaryDir m_PkiDir;
    TestHostProcess m_Host;
    TestHostProcess m_CaHost; // presents a chain the client trusts
    // A valid certificate that neither host presents, used as the pin that has to be refused.
    QSslCertificate m_OtherCert;
    std::unique_ptr<NvHTTP> m_Http;
};

void TestNvHttpRequests::initTestCase()
{
    useTemporarySettings(m_SettingsDir);
    QVERIFY(IdentityManager::get() != nullptr);

    // A private CA whose host certificate validates without errors once the CA is trusted.
    const QString dir = m_PkiDir.path();
    QFile ext(dir + "/ext.cnf");
    QVERIFY(ext.open(QIODevice::WriteOnly));
    // A client that connects to an IP address looks for it among the certificate's alternative
    // names. Without this entry the chain would be trusted but the host name check would still
    // fail.
    ext.write("subjectAltName=IP:127.0.0.1\n");
    ext.close();
    // The CA flag and the right to sign certificates are needed for the chain to validate. With
    // -nodes the key has no passphrase, so openssl does not stop to ask for one.
    QVERIFY(runOpenssl({ "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key",
                         "-out", "ca.pem", "-subj", "/CN=Corvantis Test CA", "-days", "2",
                         "-addext", "basicConstraints=critical,CA:TRUE",
                         "-addext", "keyUsage=critical,keyCertSign,cRLSign" }, dir));
    QVERIFY(runOpenssl({ "req", "-newkey", "rsa:2048", "-nodes", "-keyout", "host.key",
                         "-out", "host.csr", "-subj", "/CN=127.0.0.1" }, dir));
    // Signs the request made just before with the CA key from the first call, so the three calls
    // cannot change places. The alternative name comes in here, through ext.cnf.
    QVERIFY(runOpenssl({ "x509", "-req", "-in", "host.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                         "-CAcreateserial", "-out", "host.pem", "-days", "2",
                         "-extfile", "ext.cnf" }, dir));
    QVERIFY(makeSelfSignedIdentity(dir, "other", "Someone Else"));

    QList<QSslCertificate> ca = QSslCertificate::fromPath(dir + "/ca.pem");
    QCOMPARE(ca.size(), 1);
    // This is a copy, so adding the CA has no effect until setDefaultConfiguration() stores it.
    // From then on it applies to the whole process, which is why it is done before any client
    // exists.
    QSslConfiguration def = QSslConfiguration::defaultConfiguration();
    def.addCaCertificates(ca);
    QSslConfiguration::setDefaultConfiguration(def);
    // value(0) yields a null certificate when the file could not be read, where indexing an empty
    // list would be invalid. The next check then reports it.
    m_OtherCert = QSslCertificate::fromPath(dir + "/other.pem").value(0);
    QVERIFY(!m_OtherCert.isNull());

    QVERIFY2(m_Host.start("gfe7"), qPrintable(m_Host.lastError()));
    QVERIFY2(m_CaHost.start("gfe7", {}, { "--cert", dir + "/host.pem", "--key", dir + "/host.key" }),
             qPrintable(m_CaHost.lastError()));
}

void TestNvHttpRequests::init()
{
    // The previous test's client goes before the hosts are reset, so it cannot add a request to
    // the fresh records.
    m_Http.reset();
    QVERIFY(m_Host.reset());
    QVERIFY(m_CaHost.reset());
}

void TestNvHttpRequests::cleanupTestCase()
{
    m_Http.reset();
    m_Host.stop();
    m_CaHost.stop();
}

// PinNone leaves the certificate null, and knowHttpsPort false passes port 0, which the client
// treats as not yet known. Replacing m_Http destroys the client returned by an earlier call.
NvHTTP* TestNvHttpRequests::makeHttp(TestHostProcess& host, PinKind pin, bool knowHttpsPort)
{
    QSslCertificate cert;
    if (pin == PinHost) {
        cert = host.certificate();
    }
    else if (pin == PinOther) {
        cert = m_OtherCert;
    }
    m_Http = std::make_unique<NvHTTP>(NvAddress(host.address(), host.httpPort()),
                                      knowHttpsPort ? host.httpsPort() : 0, cert);
    return m_Http.get();
}

void TestNvHttpRequests::queryPrefixAndIdentity()
{
    NvHTTP* http = makeHttp(m_Host, PinHost);
    // Needs the matching pin, since without one an HTTPS request is refused before it is sent. The
    // next call sends the same command over plain HTTP for comparison.
    http->openConnectionToString(http->m_BaseUrlHttps, "serverinfo", QString(), 5000);
    http->openConnectionToString(http->m_BaseUrlHttp, "serverinfo", QString(), 5000);

    QJsonArray recorded = m_Host.requests();
    QCOMPARE(recorded.size(), 2);

    QString uniqueId = IdentityManager::get()->getUniqueId();
    // A UUID of 32 lowercase hex digits, without braces or dashes.
    QRegularExpression uuidForm("^[0-9a-f]{32}$");
    QStringList uuids;
    for (const QJsonValue& entry : recorded) {
        QJsonArray items = queryItems(entry);
        // No arguments were passed, so the two identifying items are all there is. The check at
        // the end of the loop makes sure that the empty argument string left no trailing "&"
        // either.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].toArray()[0].toString(), QString("uniqueid"));
        QCOMPARE(items[0].toArray()[1].toString(), uniqueId);
        QCOMPARE(items[1].toArray()[0].toString(), QString("uuid"));
        QString uuid = items[1].toArray()[1].toString();
        QVERIFY2(uuidForm.match(uuid).hasMatch(), qPrintable(uuid));
        uuids << uuid;
        QVERIFY(!entry.toObject().value("query").toString().endsWith("&"));
    }
    // The unique id is the same in both requests, but the uuid has to be new each time.
    QVERIFY(uuids[0] != uuids[1]);

    // The HTTPS request presented the client identity; plain HTTP can carry none.
    QByteArray ownSha = IdentityManager::get()->getSslCertificate().digest(QCryptographicHash::Sha256).toHex();
    QCOMPARE(recorded[0].toObject().value("listener").toString(), QString("https"));
    QCOMPARE(recorded[0].toObject().value("clientCertSha256").toString().toLatin1(), ownSha);
    // A missing field and an empty one both compare equal to QString(), so either form of "no
    // certificate" passes.
    QCOMPARE(recorded[1].toObject().value("clientCertSha256").toString(), QString());
}

void TestNvHttpRequests::builtFromHostRecord()
{
    NvComputer computer;
    computer.activeAddress = NvAddress(m_Host.address(), m_Host.httpPort());
    computer.activeHttpsPort = m_Host.httpsPort();
    computer.serverCert = m_Host.certificate();
    computer.uuid = "4d3f5a9e-8f3c-4b9a-9a9e-3d1c2b7a6e01";

    NvHTTP http(&computer);
    QCOMPARE(http.address(), computer.activeAddress);
    QCOMPARE(http.httpPort(), m_Host.httpPort());
    QCOMPARE(http.httpsPort(), m_Host.httpsPort());
    QCOMPARE(http.serverCert(), m_Host.certificate());
    QCOMPARE(http.m_BaseUrlHttps.scheme(), QString("https"));
    QCOMPARE(http.m_BaseUrlHttps.host(), m_Host.address());

    // Over HTTPS with the record's pin straight away.
    QString serverInfo = http.getServerInfo(NvHTTP::NVLL_NONE);
    // The simulated host says 1 over HTTPS and 0 over plain HTTP, so this value also tells which
    // listener answered.
    QCOMPARE(NvHTTP::getXmlString(serverInfo, "PairStatus"), QString("1"));
    QCOMPARE(m_Host.requestsFor("serverinfo")[0].toObject().value("listener").toString(), QString("https"));

    // A fresh address moves both base URLs but keeps the HTTPS port.
    http.setAddress(NvAddress("127.0.0.2", 1234));
    QCOMPARE(http.httpPort(), quint16(1234));
    QCOMPARE(http.httpsPort(), m_Host.httpsPort());
    QCOMPARE(http.m_BaseUrlHttps.host(), QString("127.0.0.2"));
}

void TestNvHttpRequests::pinning_data()
{
    QTest::addColumn<bool>("caSigned");
    QTest::addColumn<int>("pin");
    QTest::addColumn<int>("outcome");

    QTest::newRow("self-signed, no pin") << false << int(PinNone) << int(HostCertificateException::HC_NOT_PINNED);
    // OutcomeOk is -1 and shares one column with the HostCertificateException kinds, so a single
    // int says both whether the request passes and how it fails.
    QTest::newRow("self-signed, pin matches") << false << int(PinHost) << OutcomeOk;
    QTest::newRow("self-signed, pin differs") << false << int(PinOther) << int(HostCertificateException::HC_IDENTITY_CHANGED);
    // A publicly trusted chain is no reason to send a request nothing was pinned for.
    QTest::newRow("trusted chain, no pin") << true << int(PinNone) << int(HostCertificateException::HC_NOT_PINNED);
    QTest::newRow("trusted chain, pin matches") << true << int(PinHost) << OutcomeOk;
    // Trust in the chain does not make up for a wrong pin: the result is the same as for the
    // self-signed host.
    QTest::newRow("trusted chain, pin differs") << true << int(PinOther) << int(HostCertificateException::HC_IDENTITY_CHANGED);
}

void TestNvHttpRequests::pinning()
{
    QFETCH(bool, caSigned);
    QFETCH(int, pin);
    QFETCH(int, outcome);

    TestHostProcess& host = caSigned ? m_CaHost : m_Host;
    NvHTTP* http = makeHttp(host, PinKind(pin));

    // Two requests in a row: each one is a fresh connection and is checked again.
    for (int i = 0; i < 2; i++) {
        try {
            QString reply = http->openConnectionToString(http->m_BaseUrlHttps, "applist", QString(), 5000);
            // Reaching this line means the request was answered. In a row that expects a refusal
            // the comparison fails and prints the expected kind next to -1.
            QCOMPARE(outcome, OutcomeOk);
            QVERIFY(reply.contains("<AppTitle>Desktop</AppTitle>"));
        }
        catch (const HostCertificateException& e) {
            QCOMPARE(int(e.kind()), outcome);
            // Every certificate failure carries 401, the number the host itself uses for an
            // unpaired client. Callers have to tell the two apart by exception type, as
            // getServerInfo() must when it decides whether to fall back to HTTP.
            QCOMPARE(e.getStatusCode(), 401);
            if (outcome == HostCertificateException::HC_IDENTITY_CHANGED) {
                QCOMPARE(e.statusMessage(), HostCertificateException::identityChangedMessage());
            }
        }
    }

    // A refused chain never reaches the request handler.
    QCOMPARE(host.requestsFor("applist").size(), outcome == OutcomeOk ? 2 : 0);
}

void TestNvHttpRequests::handshakeFailureIsNoIdentityChange()
{
    // Something that answers the HTTPS port with plain text: the handshake fails before any
    // certificate could be judged.
    QTcpServer garbage;
    QVERIFY(garbage.listen(QHostAddress::LocalHost));
    connect(&garbage, &QTcpServer::newConnection, this, [&garbage]() {
        while (QTcpSocket* socket = garbage.nextPendingConnection()) {
            // The client expects a TLS handshake message here, so these bytes end the handshake.
            // The listener lives on the test's own thread and can answer only while the request
            // runs an event loop.
            socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
            socket->disconnectFromHost();
        }
    });
    // The pin is a real one, so the request is not turned down for lack of a pin. Only the HTTPS
    // port leads to the listener above, and HTTP port 1 is not used.
    NvHTTP http(NvAddress("127.0.0.1", 1), garbage.serverPort(), m_Host.certificate());
    try {
        http.openConnectionToString(http.m_BaseUrlHttps, "serverinfo", QString(), 5000);
        QFAIL("expected a handshake failure");
    }
    catch (const HostCertificateException& e) {
        // The kind is what sets this case apart, because the message still speaks of a mismatch.
        QCOMPARE(e.kind(), HostCertificateException::HC_HANDSHAKE_FAILED);
        QCOMPARE(e.statusMessage(), QString("Server certificate mismatch"));
    }
}

void TestNvHttpRequests::serverInfoFallsBackToHttpOn401()
{
    // The pinned host itself says the client is not paired: its state comes over plain HTTP.
    QVERIFY(m_Host.setFault("https:serverinfo", { { "statusCode", 401 },
                                                  { "statusMessage", "The client is not authorized" } }));
    NvHTTP* http = makeHttp(m_Host, PinHost);

    QString serverInfo = http->getServerInfo(NvHTTP::NVLL_VERBOSE);
    QCOMPARE(NvHTTP::getXmlString(serverInfo, "hostname"), QString("TESTHOST"));
    QCOMPARE(NvHTTP::getXmlString(serverInfo, "PairStatus"), QString("0")); // the HTTP answer

    QJsonArray recorded = m_Host.requestsFor("serverinfo");
    // One refused request over HTTPS, then one over HTTP. The order matters: the last one recorded
    // has to be the HTTP one.
    QCOMPARE(recorded.size(), 2);
    QCOMPARE(recorded.last().toObject().value("listener").toString(), QString("http"));

    // A 401 over the fallback itself is the caller's.
    QVERIFY(m_Host.setFault("serverinfo", { { "statusCode", 401 }, { "statusMessage", "no" } }));
    try {
        http->getServerInfo(NvHTTP::NVLL_ERROR);
        QFAIL("expected 401");
    }
    catch (const GfeHttpResponseException& e) {
        QCOMPARE(e.getStatusCode(), 401);
    }
}

void TestNvHttpRequests::serverInfoTakesNothingAfterACertificateMismatch_data()
{
    QTest::addColumn<bool>("knowHttpsPort");
    // With the port known the mismatch shows at the first connection and nothing is recorded. With
    // port 0 one plain HTTP request comes first to learn the port, and the mismatch follows.
    QTest::newRow("HTTPS port known") << true;
    QTest::newRow("HTTPS port learned over HTTP first") << false;
}

void TestNvHttpRequests::serverInfoTakesNothingAfterACertificateMismatch()
{
    QFETCH(bool, knowHttpsPort);
    // Whoever answers plain HTTP could rename the host or make it look unpaired: the answer
    // after a mismatch is not asked for, and the caller hears that the identity changed.
    NvHTTP* http = makeHttp(m_Host, PinOther, knowHttpsPort);
    try {
        http->getServerInfo(NvHTTP::NVLL_VERBOSE);
        QFAIL("expected the identity change");
    }
    catch (const HostCertificateException& e) {
        QCOMPARE(e.kind(), HostCertificateException::HC_IDENTITY_CHANGED);
        // The caller gets the identity text with the shared number 401 added, so the wording alone
        // tells a user this from an unpaired client.
        QCOMPARE(e.toQString(), HostCertificateException::identityChangedMessage() + " (Error 401)");
    }
    // Only the HTTP request that taught the HTTPS port, when it was not known.
    QCOMPARE(m_Host.requestsFor("serverinfo").size(), knowHttpsPort ? 0 : 1);
}

void TestNvHttpRequests::serverInfoLearnsHttpsPortThenUsesHttps()
{
    // Passing false leaves the HTTPS port at 0, as for a host of which only the HTTP address is
    // known.
    NvHTTP* http = makeHttp(m_Host, PinHost, false);
    QCOMPARE(http->httpsPort(), quint16(0));

    QString serverInfo = http->getServerInfo(NvHTTP::NVLL_ERROR);
    QCOMPARE(http->httpsPort(), m_Host.httpsPort());
    QCOMPARE(NvHTTP::getXmlString(serverInfo, "PairStatus"), QString("1")); // the HTTPS answer

    QJsonArray recorded = m_Host.requestsFor("serverinfo");
    // The HTTP answer serves to learn the port. The reply handed back is the second one, as its
    // PairStatus of 1 shows.
    QCOMPARE(recorded.size(), 2);
    QCOMPARE(recorded[0].toObject().value("listener").toString(), QString("http"));
    QCOMPARE(recorded[1].toObject().value("listener").toString(), QString("https"));
}

void TestNvHttpRequests::fastFailGivesUpAfterTwoSeconds()
{
    // The delay lies between the two limits. With the normal 5 s limit the answer would arrive
    // after 4.5 s and the call would succeed, so a fast-fail flag that is ignored cannot go
    // unnoticed.
    QVERIFY(m_Host.setFault("serverinfo", { { "delayMs", 4500 } }));
    NvHTTP* http = makeHttp(m_Host, PinNone);
    LogCapture log;

    QElapsedTimer timer;
    timer.start();
    try {
        http->getServerInfo(NvHTTP::NVLL_ERROR, true);
        QFAIL("expected a time-out");
    }
    catch (const QtNetworkReplyException& e) {
        QCOMPARE(e.getError(), QNetworkReply::TimeoutError);
        QCOMPARE(QString(e.getErrorText()), QString("Request timed out"));
    }
    // Read before anything else is done, so the figure covers the request alone. The bounds below
    // leave 100 ms for timer inaccuracy at the low end and stay under the host's 4500 ms at the
    // high end.
    qint64 elapsed = timer.elapsed();
    qInfo() << "fast-fail serverinfo gave up after" << elapsed << "ms";
    // The 2 s limit, not the normal 5 s one and not the host's 4.5 s delay.
    QVERIFY2(elapsed >= 1900 && elapsed < 4000, qPrintable(QString::number(elapsed)));
    // Exactly one line also shows that the request was not quietly repeated after the time-out.
    QCOMPARE(log.linesContaining("Aborting timed out request for").size(), 1);
}

void TestNvHttpRequests::cancellationDuringWait()
{
    QVERIFY(m_Host.setFault("applist", { { "delayMs", 8000 } }));
    NvHTTP* http = makeHttp(m_Host, PinHost);
    // Shared by the client, which waits on it, and the thread below, which triggers it.
    auto cancellation = std::make_shared<RequestCancellation>();
    http->setCancellation(cancellation);

    QElapsedTimer sinceCancel;
    std::atomic<bool> cancelled { false };
    std::thread canceller([&]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // The timer starts before cancel(), so it is already running when the woken request
        // reaches the handler and reads it.
        sinceCancel.start();
        cancelled = true;
        cancellation->cancel();
    });

    try {
        // No time limit: only the cancellation can end this wait.
        http->openConnectionToString(http->m_BaseUrlHttps, "applist", QString(), 0);
        // QFAIL leaves the function, and destroying a std::thread that has not been joined ends
        // the process, so the join has to come first.
        canceller.join();
        QFAIL("expected cancellation");
    }
    catch (const QtNetworkReplyException& e) {
        // Taken before the join, so waiting for the other thread does not count towards the
        // latency.
        qint64 latency = sinceCancel.elapsed();
        canceller.join();
        QVERIFY(cancelled);
        QCOMPARE(e.getError(), QNetworkReply::OperationCanceledError);
        QCOMPARE(e.toQString(), QString("Pairing cancelled (Error 5)"));
        qInfo() << "cancellation seen after" << latency << "ms";
        QVERIFY2(latency < 1000, qPrintable(QString::number(latency)));
    }
    // A cancellation stays set after it has ended a request: wait(0) reports it at once.
    QVERIFY(cancellation->wait(0));
}

void TestNvHttpRequests::cancellationBeforeSendSendsNothing()
{
    NvHTTP* http = makeHttp(m_Host, PinHost);
    auto cancellation = std::make_shared<RequestCancellation>();
    // wait() returns false when its time runs out without a cancellation. This shows that a new
    // object does not start out cancelled.
    QVERIFY(!cancellation->wait(30));
    cancellation->cancel();
    http->setCancellation(cancellation);

    // Covers two separate ways to the network, an ordinary request and the certificate probe. Both
    // must look at the cancellation before sending.
    for (int attempt = 0; attempt < 2; attempt++) {
        try {
            if (attempt == 0) {
                http->getServerInfo(NvHTTP::NVLL_ERROR);
            }
            else {
                http->probeHttpsServerCert(2000);
            }
            QFAIL("expected cancellation");
        }
        catch (const QtNetworkReplyException& e) {
            QCOMPARE(e.getError(), QNetworkReply::OperationCanceledError);
            QCOMPARE(QString(e.getErrorText()), QString("Pairing cancelled"));
        }
    }
    // requests() covers all endpoints, so a stray request of another kind would be noticed too.
    QCOMPARE(m_Host.requests().size(), 0);
}

void TestNvHttpRequests::verboseLogRedactsSecrets()
{
    NvHTTP* http = makeHttp(m_Host, PinHost);
    LogCapture log;

    // The names are chosen to test the matching: rikeyid begins with rikey but is no secret and
    // must stay readable, while salt stands before clientpairingsecret.
    const QString args = "rikey=00112233445566778899aabbccddeeff&rikeyid=-12&phrase=getservercert"
                         "&salt=abcdef&clientpairingsecret=0badc0de";
    http->openConnectionToString(http->m_BaseUrlHttps, "launch", args, 5000, NvHTTP::NVLL_VERBOSE);

    QStringList lines = log.linesContaining("Executing request:");
    QCOMPARE(lines.size(), 1);
    const QString line = lines[0];
    QVERIFY2(!line.contains("00112233445566778899aabbccddeeff"), qPrintable(line));
    QVERIFY2(!line.contains("getservercert") && !line.contains("0badc0de"), qPrintable(line));
    // The pairing salt would let a logged PIN be brute-forced, so it is hidden too.
    QVERIFY2(line.contains("rikeyid=-12") && !line.contains("abcdef"), qPrintable(line));
    // The secrets are taken out of the query and added again at its end in a fixed order, so salt
    // comes last here although the caller put it before clientpairingsecret. rikeyid keeps its
    // value.
    QVERIFY2(line.endsWith("&rikey=redacted&phrase=redacted&clientpairingsecret=redacted&salt=redacted"),
             qPrintable(line));

    // The host still received the real values, in the caller's order.
    QString sent = m_Host.requestsFor("launch")[0].toObject().value("query").toString();
    // Redaction works on a copy made for the log. If it changed the real query, the host would
    // receive "redacted" in place of the key.
    QVERIFY(sent.endsWith("&" + args));

    // Lower log levels stay quiet about the request itself.
    log.clear();
    // The log was cleared just before, so a count of zero refers to this request and not to the
    // verbose one above.
    http->openConnectionToString(http->m_BaseUrlHttps, "applist", QString(), 5000, NvHTTP::NVLL_ERROR);
    QCOMPARE(log.linesContaining("Executing request:").size(), 0);
}

void TestNvHttpRequests::transportErrors_data()
{
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<bool>("closeListener");
    QTest::addColumn<QNetworkReply::NetworkError>("expected");

    QTest::newRow("HTTP 503") << QJsonObject { { "httpStatus", 503 } } << false
                              << QNetworkReply::ServiceUnavailableError;
    QTest::newRow("HTTP 500") << QJsonObject { { "httpStatus", 500 } } << false
                              << QNetworkReply::InternalServerError;
    QTest::newRow("connection dropped") << QJsonObject { { "close", true } } << false
                                        << QNetworkReply::RemoteHostClosedError;
    // The fault is left empty, which makes the test skip setFault(). The error comes from the
    // closed port instead.
    QTest::newRow("listener closed") << QJsonObject() << true << QNetworkReply::ConnectionRefusedError;
}

void TestNvHttpRequests::transportErrors()
{
    QFETCH(QJsonObject, fault);
    QFETCH(bool, closeListener);
    QFETCH(QNetworkReply::NetworkError, expected);

    if (!fault.isEmpty()) {
        QVERIFY(m_Host.setFault("serverinfo", fault));
    }
    if (closeListener) {
        QVERIFY(m_Host.setListenerOpen("http", false));
    }
    // With no pin getServerInfo() uses plain HTTP, which is the listener that the last row closes.
    NvHTTP* http = makeHttp(m_Host, PinNone);
    LogCapture log;

    try {
        http->getServerInfo(NvHTTP::NVLL_ERROR);
        QFAIL("expected a network error");
    }
    catch (const QtNetworkReplyException& e) {
        QCOMPARE(e.getError(), expected);
        QVERIFY(!QString(e.getErrorText()).isEmpty());
    }
    // One failure gives one log line, so a retry or a second report on the way up would break
    // this.
    QCOMPARE(log.linesContaining("request failed with error:").size(), 1);

    if (closeListener) {
        QVERIFY(m_Host.setListenerOpen("http", true));
        // The same client has to recover once the listener is back, so a failed request may leave
        // nothing behind that blocks the next one.
        QVERIFY(!http->getServerInfo(NvHTTP::NVLL_ERROR).isEmpty());
    }
}

void TestNvHttpRequests::statusCheck_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    const QString audio = "Missing audio capture device. Reinstalling GeForce Experience should resolve this error.";
    // In passing rows the code and message columns are fillers, as they are compared only after an
    // exception.
    QTest::newRow("success") << "<root status_code=\"200\"/>" << true << 0 << QString();
    QTest::newRow("success inside declaration")
        << "<?xml version=\"1.0\"?><root status_code=\"200\"><x/></root>" << true << 0 << QString();
    // 4294967295 is 2^32 - 1, which turns into -1 when stored in a signed 32-bit int. Together
    // with the message "Invalid" it is replaced by code 418 and the audio text.
    QTest::newRow("unsigned -1 with Invalid")
        << "<root status_code=\"4294967295\" status_message=\"Invalid\"/>" << false << 418 << audio;
    QTest::newRow("unsigned -1 other message")
        << "<root status_code=\"4294967295\" status_message=\"Boom\"/>" << false << -1 << "Boom";
    // The code is read as an unsigned number, so "-1" does not parse and becomes 0. The special
    // case for -1 therefore does not apply, and "Invalid" is passed on as it is.
    QTest::newRow("signed -1 reads as 0")
        << "<root status_code=\"-1\" status_message=\"Invalid\"/>" << false << 0 << "Invalid";
    // A missing code also reads as 0 and counts as an error, since only 200 passes. The host's
    // message is kept.
    QTest::newRow("no status code") << "<root status_message=\"What\"/>" << false << 0 << "What";
    QTest::newRow("host error") << "<root status_code=\"503\" status_message=\"Busy\"/>" << false << 503 << "Busy";
    QTest::newRow("not XML") << "HTTP/1.1 garbage" << false << -1 << "Malformed XML (missing root element)";
    // The element must be called root. A status of 200 on any other element is not accepted.
    QTest::newRow("no root") << "<other status_code=\"200\"/>" << false << -1
                             << "Malformed XML (missing root element)";
}

void TestNvHttpRequests::statusCheck()
{
    QFETCH(QString, xml);
    QFETCH(bool, passes);
    QFETCH(int, code);
    QFETCH(QString, message);

    try {
        NvHTTP::verifyResponseStatus(xml);
        QVERIFY(passes);
    }
    catch (const GfeHttpResponseException& e) {
        QVERIFY(!passes);
        QCOMPARE(e.getStatusCode(), code);
        QCOMPARE(e.statusMessage(), message);
        QCOMPARE(QString(e.what()), message);
    }
}

void TestNvHttpRequests::statusErrorFromHostReachesCaller()
{
    // These values lead to 418 only if getAppList() runs the status check and its special case for
    // -1, so the test covers the whole way from the host to the caller.
    QVERIFY(m_Host.setFault("applist", { { "statusCode", "4294967295" }, { "statusMessage", "Invalid" } }));
    NvHTTP* http = makeHttp(m_Host, PinHost);
    try {
        http->getAppList();
        QFAIL("expected a status error");
    }
    catch (const GfeHttpResponseException& e) {
        QCOMPARE(e.getStatusCode(), 418);
    }
}

void TestNvHttpRequests::xmlReadersAndQuad()
{
    const QString xml = "<root><a>first</a><b>00ff1A</b><a>second</a><c>x<d/>y</c><e/></root>";
    // The first matching element wins, and names are case-sensitive, as the next line shows with
    // "A". A missing element gives a null string, not just an empty one.
    QCOMPARE(NvHTTP::getXmlString(xml, "a"), QString("first"));
    QCOMPARE(NvHTTP::getXmlString(xml, "A"), QString());
    QVERIFY(NvHTTP::getXmlString(xml, "missing").isNull());
    // Reading stops at the first child element: of "x", d, "y" only the "x" is returned.
    QCOMPARE(NvHTTP::getXmlString(xml, "c"), QString("x"));
    // The length has to be given because the first byte is zero, where a plain C string would
    // already end.
    QCOMPARE(NvHTTP::getXmlStringFromHex(xml, "b"), QByteArray("\x00\xff\x1a", 3));
    QCOMPARE(NvHTTP::getXmlStringFromHex(xml, "missing"), QByteArray());
    QCOMPARE(NvHTTP::getXmlStringFromHex(xml, "e"), QByteArray());

    // An empty version gives an empty list, not a single 0, so callers have to check the size
    // before indexing.
    QCOMPARE(NvHTTP::parseQuad(""), QList<int>());
    QCOMPARE(NvHTTP::parseQuad("7.1.431.0"), (QList<int> { 7, 1, 431, 0 }));
    QCOMPARE(NvHTTP::parseQuad("7.1.431.-1"), (QList<int> { 7, 1, 431, -1 }));
    // A part that is empty or not a number becomes 0 and keeps its place: "1..2" gives 1, 0, 2, so
    // the later parts do not move up.
    QCOMPARE(NvHTTP::parseQuad("1..2"), (QList<int> { 1, 0, 2 }));
    QCOMPARE(NvHTTP::parseQuad("x.3"), (QList<int> { 0, 3 }));
}

void TestNvHttpRequests::exceptionTexts()
{
    QtNetworkReplyException timeout(QNetworkReply::TimeoutError, "Request timed out");
    // TimeoutError has the value 4 in Qt, and toQString() puts that number after the text.
    QCOMPARE(timeout.toQString(), QString("Request timed out (Error 4)"));
    GfeHttpResponseException gfe(-1, QString::fromUtf8("caf\u00e9"));
    QCOMPARE(gfe.toQString(), QString::fromUtf8("caf\u00e9 (Error -1)"));
    // The char pointer text is Latin-1, so the accented letter is the single byte 0xE9.
    // toQString() keeps the full Unicode text.
    QCOMPARE(QByteArray(gfe.getStatusMessage()), QByteArray("caf\xe9"));

    // Copies keep their own text alive.
    const char* text = nullptr;
    {
        // The copy ends with this block. If it shared a buffer with gfe and freed it, the last
        // comparison below would read released memory. text is used only while the copy is alive.
        GfeHttpResponseException copy = gfe;
        text = copy.what();
        QCOMPARE(QByteArray(text), QByteArray("caf\xe9"));
    }
    QCOMPARE(QByteArray(gfe.what()), QByteArray("caf\xe9"));
}

// Provides a QCoreApplication, whose event loop support the requests and the local listener depend
// on. No window system is needed, so the tests also run on a machine without a display.
QTEST_GUILESS_MAIN(TestNvHttpRequests)
#include "tst_nvhttp_requests.moc"
