// The simulated host seen from a raw HTTP/TLS peer: what it serves, records and breaks on demand.

#include "testhostprocess.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Stays at its defaults when the connection, the TLS handshake or the header block fails, so tests
// look at ok before they rely on status or body.
struct RawReply
{
    bool ok = false;    // a complete HTTP answer arrived
    int status = 0;
    QByteArray body;
};

// One request over plain TCP or TLS; the TLS side trusts nothing and may present a certificate.
// peerCertificate, when given, receives the certificate the host presented.
RawReply rawRequest(const QByteArray& method, const QString& address, quint16 port, bool tls,
                    const QByteArray& target, const QByteArray& body, const QSslCertificate& cert = QSslCertificate(),
                    const QSslKey& key = QSslKey(), QSslCertificate* peerCertificate = nullptr)
{
    QSslSocket socket;
    RawReply reply;
    if (tls) {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        // With checks on, the handshake would fail for a certificate that no known authority has
        // signed or that does not name the address.
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        // A null certificate leaves the client anonymous. A given one needs its private key too,
        // since the client must sign with it during the handshake.
        if (!cert.isNull()) {
            config.setLocalCertificate(cert);
            config.setPrivateKey(key);
        }
        socket.setSslConfiguration(config);
        socket.connectToHostEncrypted(address, port);
        if (!socket.waitForEncrypted(10000)) {
            return reply;
        }
        if (peerCertificate != nullptr) {
            *peerCertificate = socket.peerCertificate();
        }
    }
    else {
        socket.connectToHost(address, port);
        if (!socket.waitForConnected(10000)) {
            return reply;
        }
    }
    // The target goes out byte for byte, which lets a test send escapes such as %20 and find them
    // unchanged in the host's log. X-Test is the header that
    // recordsRequestsAndClientCertificates() looks for. Content-Length is sent whatever the
    // method, as 0 without a body.
    socket.write(method + " " + target + " HTTP/1.1\r\nHost: testhost\r\nX-Test: yes\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray data;
    QElapsedTimer timer;
    timer.start();
    // The answer ends when the host closes the connection; no Content-Length is read. On a
    // connection left open the loop would run for its full 15 seconds. The 100 ms wait only sets
    // how often state and time are checked.
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 15000) {
        if (socket.waitForReadyRead(100)) {
            data += socket.readAll();
        }
    }
    // Bytes that arrived together with the close can still sit in the socket's buffer after the
    // loop has ended.
    data += socket.readAll();

    qsizetype headerEnd = data.indexOf("\r\n\r\n");
    // Without the blank line after the headers the answer is incomplete. A connection dropped by
    // the "close" fault ends up here, with ok still false.
    if (headerEnd < 0) {
        return reply;
    }
    reply.ok = true;
    // In "HTTP/1.1 503 ..." the version and the space take nine characters, so the code is the
    // three digits from index 9. Anything but a number there gives 0.
    reply.status = data.mid(9, 3).toInt();
    reply.body = data.mid(headerEnd + 4);
    return reply;
}

RawReply rawGet(const QString& address, quint16 port, bool tls, const QByteArray& target,
                const QSslCertificate& cert = {}, const QSslKey& key = {})
{
    return rawRequest("GET", address, port, tls, target, QByteArray(), cert, key);
}

// Gives the text of the first element with this name at any depth. A missing element and an empty
// one both give an empty string, so a test that expects no value cannot tell them apart.
QString xmlText(const QByteArray& xml, const QString& tag)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == tag) {
            return reader.readElementText();
        }
    }
    return QString();
}

// Reads the document to its end, because an error shows only once the reader reaches it. A
// document cut off in the middle, or an empty body, counts as an error too.
bool wellFormed(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
    }
    return !reader.hasError();
}

} // namespace

// Runs its tests against one host process that initTestCase() starts and init() resets before each
// test. Tests that need another preset or a configuration file start a second process of their
// own. The client certificate and key are made once and presented only by tests that ask for them,
// so a plain rawGet() is an anonymous client.
class TestTestHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void presets_data();
    void presets();
    void refusesNonLoopbackAddress();
    void recordsRequestsAndClientCertificates();
    void faults_data();
    void faults();
    void delayHoldsTheAnswer();
    void wrongUuid();
    void uniqueIdsInTurn();
    void listenerCloseAndReopen();
    void gameStateFollowsLaunchAndCancel();
    void configFileAndBoxArtFile();
    void requirePairingRefusesUnpairedCertificates();
    void pairingStagesOutOfOrderAreRefused();
    void webApiListener();
    void displayMatchingEndpoint();
    void secondCertificate();
    void fileTransferDownloads();

private:
    QTemporaryDir m_Dir;
    TestHostProcess m_Host;
    QSslCertificate m_ClientCert;
    QSslKey m_ClientKey;
};

// Makes a self-signed client certificate with the openssl program, which has to be on the PATH,
// and then starts the shared host. If a check fails here, Qt Test runs none of the test functions.
void TestTestHost::initTestCase()
{
    QProcess gen;
    gen.setWorkingDirectory(m_Dir.path());
    gen.start("openssl", { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "c.key",
                           "-out", "c.pem", "-subj", "/CN=raw client", "-days", "2" });
    QVERIFY(gen.waitForFinished(30000) && gen.exitCode() == 0);
    m_ClientCert = QSslCertificate::fromPath(m_Dir.path() + "/c.pem").value(0);
    QFile keyFile(m_Dir.path() + "/c.key");
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    m_ClientKey = QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    QVERIFY(!m_ClientCert.isNull() && !m_ClientKey.isNull());

    QVERIFY2(m_Host.start(), qPrintable(m_Host.lastError()));
    QVERIFY(m_Host.httpPort() != m_Host.httpsPort());
    QCOMPARE(m_Host.address(), QString("127.0.0.1"));
}

// Runs before each test function and before each data row. Tests may therefore leave faults and
// changed settings behind.
void TestTestHost::init()
{
    QVERIFY(m_Host.reset());
}

void TestTestHost::presets_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("appversion");
    QTest::addColumn<QString>("idleState");

    QTest::newRow("gfe7") << "gfe7" << "7.1.431.0" << "MJOLNIR_STATE_SERVER_AVAILABLE";
    QTest::newRow("gfe6") << "gfe6" << "6.1.0.0" << "MJOLNIR_STATE_SERVER_AVAILABLE";
    QTest::newRow("sunshine") << "sunshine" << "7.1.431.-1" << "SUNSHINE_SERVER_FREE";
}

void TestTestHost::presets()
{
    QFETCH(QString, preset);
    QFETCH(QString, appversion);
    QFETCH(QString, idleState);

    // The preset is chosen when the process starts, so each row gets a host of its own instead of
    // the shared one.
    TestHostProcess host;
    QVERIFY2(host.start(preset), qPrintable(host.lastError()));
    RawReply http = rawGet(host.address(), host.httpPort(), false, "/serverinfo?uniqueid=1&uuid=2");
    QVERIFY(http.ok);
    QCOMPARE(http.status, 200);
    QVERIFY(wellFormed(http.body));
    QCOMPARE(xmlText(http.body, "appversion"), appversion);
    QCOMPARE(xmlText(http.body, "state"), idleState);
    QCOMPARE(xmlText(http.body, "HttpsPort"), QString::number(host.httpsPort()));
    QCOMPARE(xmlText(http.body, "PairStatus"), QString("0"));

    // Nothing has been paired, yet PairStatus is 1 here and 0 over plain HTTP: with requirePairing
    // off, the HTTPS answer does not depend on a pairing.
    RawReply https = rawGet(host.address(), host.httpsPort(), true, "/serverinfo", m_ClientCert, m_ClientKey);
    QVERIFY(https.ok);
    QCOMPARE(xmlText(https.body, "PairStatus"), QString("1"));
    QCOMPARE(xmlText(https.body, "hostname"), QString("TESTHOST"));
}

// Starts the program directly, since it is expected to exit by itself. The exit code and the
// message are both checked, so that a crash or some other failed start does not pass for the
// refusal.
void TestTestHost::refusesNonLoopbackAddress()
{
    QProcess host;
    host.start(TestHostProcess::executablePath(), { "--address", "0.0.0.0", "--http-port", "0",
                                                     "--https-port", "0" });
    QVERIFY(host.waitForFinished(10000));
    QCOMPARE(host.exitCode(), 2);
    QVERIFY(host.readAllStandardError().contains("only loopback"));
}

void TestTestHost::recordsRequestsAndClientCertificates()
{
    // The three requests cover TLS with a certificate, TLS without one and plain HTTP. The fixed
    // indexes below rely on init() having emptied the log and on the harness's own control calls
    // staying out of it.
    QVERIFY(rawGet(m_Host.address(), m_Host.httpsPort(), true, "/applist?uniqueid=ab&x=%20y%3A",
                   m_ClientCert, m_ClientKey).ok);
    QVERIFY(rawGet(m_Host.address(), m_Host.httpsPort(), true, "/applist?uniqueid=cd").ok);
    QVERIFY(rawGet(m_Host.address(), m_Host.httpPort(), false, "/serverinfo").ok);

    QJsonArray recorded = m_Host.requests();
    QCOMPARE(recorded.size(), 3);
    QJsonObject first = recorded[0].toObject();
    QCOMPARE(first.value("listener").toString(), QString("https"));
    QCOMPARE(first.value("path").toString(), QString("/applist"));
    QCOMPARE(first.value("query").toString(), QString("uniqueid=ab&x=%20y%3A"));
    // Index 1 picks the second pair, x, and the next index 1 its value: %20y%3A decodes to a
    // space, y and a colon.
    QCOMPARE(first.value("queryItems").toArray()[1].toArray()[1].toString(), QString(" y:"));
    // digest() hashes the DER form, so the host has to hash the same form, not the PEM text it
    // also records.
    QCOMPARE(first.value("clientCertSha256").toString().toLatin1(),
             m_ClientCert.digest(QCryptographicHash::Sha256).toHex());
    QCOMPARE(QSslCertificate(first.value("clientCertPem").toString().toLatin1()), m_ClientCert);
    bool sawHeader = false;
    for (const QJsonValue& h : first.value("headers").toArray()) {
        sawHeader |= h.toArray()[0].toString() == "X-Test" && h.toArray()[1].toString() == "yes";
    }
    QVERIFY(sawHeader);

    // No certificate presented: still served, recorded as such.
    QCOMPARE(recorded[1].toObject().value("clientCertSha256").toString(), QString());
    QCOMPARE(recorded[2].toObject().value("listener").toString(), QString("http"));

    QVERIFY(m_Host.clearRequests());
    QCOMPARE(m_Host.requests().size(), 0);
}

// A false answered column means that the request must fail, and the columns after it are then not
// looked at. An empty statusCode skips the search for the status attribute, as for the transport
// errors, whose body is not expected to be XML.
void TestTestHost::faults_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("statusCode");
    QTest::addColumn<bool>("wellFormedXml");

    QTest::newRow("transport 503") << "serverinfo" << QJsonObject { { "httpStatus", 503 } } << true << 503 << "" << false;
    QTest::newRow("transport 500") << "applist" << QJsonObject { { "httpStatus", 500 } } << true << 500 << "" << false;
    QTest::newRow("XML status error") << "applist"
        << QJsonObject { { "statusCode", 401 }, { "statusMessage", "not paired" } } << true << 200 << "401" << true;
    // 4294967295 is 2^32 - 1, the unsigned 32-bit form of -1. It is given as a string and must
    // appear in the answer digit for digit.
    QTest::newRow("XML status -1 as unsigned") << "launch"
        << QJsonObject { { "statusCode", "4294967295" }, { "statusMessage", "Invalid" } } << true << 200 << "4294967295" << true;
    // Status 200 is still expected in a malformed or truncated answer, because faults() searches
    // the raw bytes for it and does not parse them.
    QTest::newRow("malformed") << "applist" << QJsonObject { { "malformed", true } } << true << 200 << "200" << false;
    QTest::newRow("truncated") << "serverinfo" << QJsonObject { { "truncate", 90 } } << true << 200 << "200" << false;
    QTest::newRow("dropped connection") << "serverinfo" << QJsonObject { { "close", true } } << false << 0 << "" << false;
    QTest::newRow("scheme-specific fault leaves the other alone") << "http:applist"
        << QJsonObject { { "httpStatus", 503 } } << true << 200 << "200" << true;
}

void TestTestHost::faults()
{
    QFETCH(QString, endpoint);
    QFETCH(QJsonObject, fault);
    QFETCH(bool, answered);
    QFETCH(int, httpStatus);
    QFETCH(QString, statusCode);
    QFETCH(bool, wellFormedXml);

    QVERIFY(m_Host.setFault(endpoint, fault));
    // Takes the part after the last colon: "http:applist" gives "applist", and a name without a
    // colon stays whole.
    QString command = endpoint.section(':', -1);
    RawReply reply = rawGet(m_Host.address(), m_Host.httpsPort(), true, "/" + command.toLatin1() + "?appid=1");
    QCOMPARE(reply.ok, answered);
    if (!answered) {
        return;
    }
    QCOMPARE(reply.status, httpStatus);
    QCOMPARE(wellFormed(reply.body), wellFormedXml);
    if (!statusCode.isEmpty()) {
        QVERIFY2(reply.body.contains("status_code=\"" + statusCode.toLatin1() + "\""), reply.body.constData());
    }
}

void TestTestHost::delayHoldsTheAnswer()
{
    QVERIFY(m_Host.setFault("serverinfo", { { "delayMs", 700 } }));
    QElapsedTimer timer;
    timer.start();
    RawReply reply = rawGet(m_Host.address(), m_Host.httpPort(), false, "/serverinfo");
    QVERIFY(reply.ok);
    // The lower bound leaves 50 ms for timer differences between the two processes. Connecting
    // counts too, so there is no upper bound to check.
    QVERIFY(timer.elapsed() >= 650);
    // The request is on record before the answer leaves.
    QCOMPARE(m_Host.requestsFor("serverinfo").size(), 1);
}

void TestTestHost::wrongUuid()
{
    QString configured = m_Host.config().value("uuid").toString();
    QCOMPARE(xmlText(rawGet(m_Host.address(), m_Host.httpPort(), false, "/serverinfo").body, "uniqueid"), configured);
    QVERIFY(m_Host.configure({ { "wrongUuid", true } }));
    QString reported = xmlText(rawGet(m_Host.address(), m_Host.httpPort(), false, "/serverinfo").body, "uniqueid");
    QVERIFY(!reported.isEmpty());
    QVERIFY(reported != configured);
}

void TestTestHost::uniqueIdsInTurn()
{
    const QString configured = m_Host.config().value("uuid").toString();
    auto reported = [this](bool tls) {
        const quint16 port = tls ? m_Host.httpsPort() : m_Host.httpPort();
        return xmlText(rawGet(m_Host.address(), port, tls, "/serverinfo").body, "uniqueid");
    };
    QVERIFY(m_Host.setFault("https:serverinfo", { { "uniqueIds", QJsonArray { "first", "second" } } }));
    // Counted on the fault's listener only, and again from the start once the faults are set.
    QCOMPARE(reported(false), configured);
    QCOMPARE(reported(true), QString("first"));
    QCOMPARE(reported(false), configured);
    QCOMPARE(reported(true), QString("second"));
    // Both ids are used up, so the third HTTPS answer falls back to the configured uuid instead of
    // repeating the last id.
    QCOMPARE(reported(true), configured);
    QVERIFY(m_Host.setFault("https:serverinfo", { { "uniqueIds", QJsonArray { "again" } } }));
    QCOMPARE(reported(true), QString("again"));
    QCOMPARE(reported(true), configured);
}

void TestTestHost::listenerCloseAndReopen()
{
    QVERIFY(m_Host.setListenerOpen("https", false));
    QVERIFY(!m_Host.status().value("httpsListening").toBool());
    QVERIFY(!rawGet(m_Host.address(), m_Host.httpsPort(), true, "/serverinfo").ok);
    QVERIFY(rawGet(m_Host.address(), m_Host.httpPort(), false, "/serverinfo").ok);
    QVERIFY(m_Host.setListenerOpen("https", true));
    QVERIFY(rawGet(m_Host.address(), m_Host.httpsPort(), true, "/serverinfo").ok);
}

void TestTestHost::gameStateFollowsLaunchAndCancel()
{
    // Joins both values so that one comparison covers them: an ending of "/2" means that app 2 is
    // running, and "/0" that none is.
    auto state = [this]() {
        QByteArray body = rawGet(m_Host.address(), m_Host.httpsPort(), true, "/serverinfo").body;
        return xmlText(body, "state") + "/" + xmlText(body, "currentgame");
    };
    QCOMPARE(state(), QString("MJOLNIR_STATE_SERVER_AVAILABLE/0"));
    RawReply resume = rawGet(m_Host.address(), m_Host.httpsPort(), true, "/resume?appid=2");
    QVERIFY(resume.body.contains("status_code=\"400\""));

    // The members of the "launch" setting come back as elements of the launch answer, which lets a
    // test add its own.
    QVERIFY(m_Host.configure({ { "launch", QJsonObject { { "ClipboardProtocol", "1" }, { "sessionUrl0", "rtsp://x:1" } } } }));
    RawReply launch = rawGet(m_Host.address(), m_Host.httpsPort(), true, "/launch?appid=2&rikey=00");
    QCOMPARE(xmlText(launch.body, "sessionUrl0"), QString("rtsp://x:1"));
    QCOMPARE(xmlText(launch.body, "ClipboardProtocol"), QString("1"));
    QCOMPARE(state(), QString("MJOLNIR_STATE_SERVER_BUSY/2"));
    QVERIFY(rawGet(m_Host.address(), m_Host.httpsPort(), true, "/resume?appid=2").body.contains("<resume>1</resume>"));

    // The same /cancel is sent twice: with keepGameOnQuit on, app 2 stays current, and with it off
    // the state goes back to available.
    QVERIFY(m_Host.configure({ { "keepGameOnQuit", true } }));
    rawGet(m_Host.address(), m_Host.httpsPort(), true, "/cancel");
    QCOMPARE(state(), QString("MJOLNIR_STATE_SERVER_BUSY/2"));
    QVERIFY(m_Host.configure({ { "keepGameOnQuit", false } }));
    rawGet(m_Host.address(), m_Host.httpsPort(), true, "/cancel");
    QCOMPARE(state(), QString("MJOLNIR_STATE_SERVER_AVAILABLE/0"));
}

void TestTestHost::configFileAndBoxArtFile()
{
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a") + QByteArray("not really a png");
    QFile art(m_Dir.path() + "/art.png");
    QVERIFY(art.open(QIODevice::WriteOnly));
    art.write(png);
    // Closing flushes the data; the host is a separate process and could otherwise read a file
    // that is still incomplete.
    art.close();

    QJsonObject config {
        { "hostname", "FROMFILE" },
        { "codecMask", 0x30F03 },
        { "apps", QJsonArray { QJsonObject { { "ID", 9 }, { "AppTitle", "VM" }, { "AppType", "vm" }, { "VmId", 4 } } } },
        { "boxArt", QJsonObject { { "9", QJsonObject { { "file", art.fileName() } } } } },
    };
    QFile file(m_Dir.path() + "/host.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(config).toJson());
    file.close();

    TestHostProcess host;
    // The file is passed on the command line, so the shared host cannot be used. It is given
    // together with the preset, and the checks below show its values in effect.
    QVERIFY2(host.start("sunshine", {}, { "--config", file.fileName() }), qPrintable(host.lastError()));
    QByteArray info = rawGet(host.address(), host.httpPort(), false, "/serverinfo").body;
    QCOMPARE(xmlText(info, "hostname"), QString("FROMFILE"));
    // The mask 0x30F03 is reported in decimal, as 200451.
    QCOMPARE(xmlText(info, "ServerCodecModeSupport"), QString::number(0x30F03));
    QByteArray apps = rawGet(host.address(), host.httpsPort(), true, "/applist").body;
    QCOMPARE(xmlText(apps, "AppType"), QString("vm"));
    QCOMPARE(xmlText(apps, "VmId"), QString("4"));
    RawReply asset = rawGet(host.address(), host.httpPort(), false, "/appasset?appid=9&AssetType=2&AssetIdx=0");
    QCOMPARE(asset.status, 200);
    QCOMPARE(asset.body, png);
    QCOMPARE(rawGet(host.address(), host.httpPort(), false, "/appasset?appid=10").status, 404);
}

void TestTestHost::requirePairingRefusesUnpairedCertificates()
{
    // Off (the default): any certificate is served and PairStatus follows "pairStatus".
    RawReply open = rawGet(m_Host.address(), m_Host.httpsPort(), true, "/applist?uniqueid=ab", m_ClientCert, m_ClientKey);
    QVERIFY(open.ok && open.body.contains("status_code=\"200\""));

    QVERIFY(m_Host.configure({ { "requirePairing", true } }));
    // Each request gets through TLS and is answered; only the XML status says 401. A client
    // therefore has to read the body to notice the refusal.
    for (const QByteArray& target : { QByteArray("/applist?uniqueid=ab"), QByteArray("/serverinfo?uniqueid=ab"),
                                      QByteArray("/launch?uniqueid=ab&appid=1") }) {
        RawReply refused = rawGet(m_Host.address(), m_Host.httpsPort(), true, target, m_ClientCert, m_ClientKey);
        QVERIFY(refused.ok);
        QVERIFY2(refused.body.contains("status_code=\"401\""), refused.body.constData());
    }
    // Plain HTTP still answers, and never claims a pairing.
    RawReply info = rawGet(m_Host.address(), m_Host.httpPort(), false, "/serverinfo?uniqueid=ab");
    QCOMPARE(xmlText(info.body, "PairStatus"), QString("0"));
    QCOMPARE(m_Host.pairingStatus().value("paired").toObject().size(), 0);
}

void TestTestHost::pairingStagesOutOfOrderAreRefused()
{
    // Each of these belongs to a later stage of the handshake. init() has just reset the host, so
    // no stage 1 came before them, and each must be answered with paired 0 instead of a dropped or
    // silent connection.
    for (const QByteArray& args : { QByteArray("clientchallenge=00112233445566778899aabbccddeeff"),
                                    QByteArray("serverchallengeresp=00"), QByteArray("clientpairingsecret=00"),
                                    QByteArray("phrase=pairchallenge") }) {
        RawReply r = rawGet(m_Host.address(), m_Host.httpPort(), false,
                            "/pair?uniqueid=ab&devicename=roth&updateState=1&" + args);
        QVERIFY(r.ok);
        QCOMPARE(xmlText(r.body, "paired"), QString("0"));
    }
    // A stage 1 without a usable certificate is a bad request, not a held one.
    RawReply bad = rawGet(m_Host.address(), m_Host.httpPort(), false,
                          "/pair?uniqueid=ab&devicename=roth&updateState=1&phrase=getservercert&salt=00&clientcert=00");
    QVERIFY(bad.body.contains("status_code=\"400\""));
    // A held stage 1 would get no answer and keep rawRequest() waiting for 15 seconds; the status
    // confirms that none is pending.
    QVERIFY(!m_Host.pairingStatus().value("waitingForPin").toBool());
    RawReply unpair = rawGet(m_Host.address(), m_Host.httpPort(), false, "/unpair?uniqueid=ab");
    QVERIFY(unpair.body.contains("status_code=\"200\""));
}

void TestTestHost::webApiListener()
{
    // The web API port follows from the HTTPS port: 50000 would give 50006. The cast makes both
    // sides int, as QCOMPARE wants equal types.
    QCOMPARE(int(m_Host.webApiPort()), m_Host.httpsPort() + 6);
    RawReply get = rawGet(m_Host.address(), m_Host.webApiPort(), true, "/api/system/shutdown");
    QVERIFY(get.ok);
    QCOMPARE(get.status, 405);
    RawReply other = rawGet(m_Host.address(), m_Host.webApiPort(), true, "/api/other");
    QCOMPARE(other.status, 404);
    QCOMPARE(m_Host.requests()[0].toObject().value("listener").toString(), QString("webapi"));

    QVERIFY(m_Host.setListenerOpen("webapi", false));
    QVERIFY(!rawGet(m_Host.address(), m_Host.webApiPort(), true, "/api/system/shutdown").ok);
    QVERIFY(m_Host.setListenerOpen("webapi", true));
    QVERIFY(rawGet(m_Host.address(), m_Host.webApiPort(), true, "/api/system/shutdown").ok);
}

// The host side of display matching: the mode list, a switch to a listed mode, refusals of a
// stale revision or a mode the display cannot take; HTTPS only.
void TestTestHost::displayMatchingEndpoint()
{
    const QByteArray path = "/api/display-matching?uniqueid=ab";
    RawReply list = rawGet(m_Host.address(), m_Host.httpsPort(), true, path);
    QCOMPARE(list.status, 200);
    const QJsonObject caps = QJsonDocument::fromJson(list.body).object();
    QCOMPARE(caps["protocol"].toInt(), 1);
    QCOMPARE(caps["status"].toBool(), true);
    QCOMPARE(caps["available"].toBool(), true);
    QCOMPARE(caps["host_uuid"].toString(), m_Host.config()["uuid"].toString());
    QCOMPARE(caps["revision"].toString().size(), 64);
    QCOMPARE(caps["capabilities"].toString().size(), 64);
    QVERIFY(caps["modes"].toArray().contains(QJsonObject { { "width", 2560 }, { "height", 1440 }, { "refresh", 60 } }));

    // Only revision, width and height vary between the calls; the ids come from the list and the
    // refresh rate stays at 60.
    auto apply = [&](const QString& revision, int width, int height) {
        const QJsonObject body { { "protocol", 1 }, { "host_uuid", caps["host_uuid"] }, { "device_id", caps["device_id"] },
                                 { "revision", revision }, { "width", width }, { "height", height }, { "refresh", 60 } };
        RawReply reply = rawRequest("POST", m_Host.address(), m_Host.httpsPort(), true, path,
                                    QJsonDocument(body).toJson(QJsonDocument::Compact));
        return QJsonDocument::fromJson(reply.body).object();
    };
    const QJsonObject applied = apply(caps["revision"].toString(), 2560, 1440);
    QCOMPARE(applied["matched"].toBool(), true);
    QCOMPARE(applied["current"].toObject(), (QJsonObject { { "width", 2560 }, { "height", 1440 }, { "refresh", 60 } }));
    QCOMPARE(m_Host.config()["displayMatching"].toObject()["current"].toObject()["width"].toInt(), 2560);

    // Sixty-four characters, the same length as a real revision, so the value is wrong without
    // being misshapen.
    const QJsonObject stale = apply(QString(64, 'f'), 1280, 720);
    QCOMPARE(stale["status"].toBool(), false);
    QVERIFY(!stale["message"].toString().isEmpty());
    const QJsonObject unsupported = apply(caps["revision"].toString(), 1366, 768);
    QCOMPARE(unsupported["status"].toBool(), false);
    // Still the width from the accepted switch: neither 1280 nor 1366 took effect.
    QCOMPARE(m_Host.config()["displayMatching"].toObject()["current"].toObject()["width"].toInt(), 2560);

    QCOMPARE(rawGet(m_Host.address(), m_Host.httpPort(), false, path).status, 404);
}

void TestTestHost::secondCertificate()
{
    QSslCertificate presented;
    QVERIFY(rawRequest("GET", m_Host.address(), m_Host.httpsPort(), true, "/serverinfo", {}, QSslCertificate(), QSslKey(), &presented).ok);
    QCOMPARE(presented, m_Host.certificate());

    QVERIFY(m_Host.configure({ { "secondCertificate", true } }));
    QVERIFY(rawRequest("GET", m_Host.address(), m_Host.httpsPort(), true, "/serverinfo", {}, QSslCertificate(), QSslKey(), &presented).ok);
    QVERIFY(!presented.isNull());
    QVERIFY(presented != m_Host.certificate());

    // A reset gives the host its own certificate back.
    QVERIFY(m_Host.reset());
    QVERIFY(rawRequest("GET", m_Host.address(), m_Host.httpsPort(), true, "/serverinfo", {}, QSslCertificate(), QSslKey(), &presented).ok);
    QCOMPARE(presented, m_Host.certificate());
}

// Runs without a GUI application, so no display is needed. The moc output is included because the
// class with Q_OBJECT is declared in this .cpp; the member function below can still follow, as it
// belongs to the same translation unit.
QTEST_GUILESS_MAIN(TestTestHost)
#include "tst_testhost.moc"

// The download side of the file-transfer API, which no client code speaks yet: listings in
// pages, the recursive manifest, a snapshot read in pieces, a corrupt piece and a release.
void TestTestHost::fileTransferDownloads()
{
    QTemporaryDir shared;
    QVERIFY(QDir().mkpath(shared.filePath("Saves/deep")));
    const QByteArray content = "0123456789abcdefghij";
    for (const char* name : { "Saves/a.sav", "Saves/deep/b.sav", "top.txt" }) {
        QFile file(shared.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The current settings are read and sent back with two keys changed, so the others keep their
    // values. The page size of 1 forces paging even for this small tree.
    QJsonObject settings = m_Host.config()["fileTransfer"].toObject();
    settings["browseRoot"] = shared.path();
    settings["pageSize"] = 1;
    QVERIFY(m_Host.configure({ { "fileTransfer", settings } }));
    const auto get = [&](const QByteArray& target) {
        return QJsonDocument::fromJson(rawGet(m_Host.address(), m_Host.httpsPort(), true, target).body).object();
    };
    const auto post = [&](const QByteArray& target, const QJsonObject& body) {
        return QJsonDocument::fromJson(rawRequest("POST", m_Host.address(), m_Host.httpsPort(), true, target,
                                                  QJsonDocument(body).toJson(QJsonDocument::Compact))
                                           .body)
            .object();
    };

    // Saves has two entries, a.sav and deep. With one per page, offset 0 returns one and points to
    // 1, and offset 1 ends the list with a null next.
    const QJsonObject page = get("/api/transfer/v2/browse?path=Saves&offset=0");
    QCOMPARE(page["entries"].toArray().size(), 1);
    QCOMPARE(page["next"].toInt(), 1);
    QVERIFY(get("/api/transfer/v2/browse?path=Saves&offset=1")["next"].isNull());
    // The manifest goes down into subdirectories and returns three entries in one answer, so the
    // page size of 1 does not cut it here.
    const QJsonArray manifest = get("/api/transfer/v2/manifest?path=Saves&offset=0")["entries"].toArray();
    QCOMPARE(manifest.size(), 3);
    const QJsonObject file = manifest.at(0).toObject();
    QCOMPARE(file["path"].toString(), QString("Saves/a.sav"));

    const QJsonObject snapshot = post("/api/transfer/v2/download", { { "request_id", "r1" }, { "session_id", "" },
                                                                     { "path", "Saves/a.sav" }, { "version", file["version"] } });
    QCOMPARE(snapshot["bytes"].toInt(), content.size());
    const QByteArray id = snapshot["id"].toString().toLatin1();
    QCOMPARE(id.size(), 32);
    // Offset 5 and count 5 select "56789". The data comes as base64, and the checksum covers the
    // decoded bytes of this piece, not the whole file.
    const QJsonObject piece = get("/api/transfer/v2/" + id + "/read?offset=5&count=5");
    QCOMPARE(QByteArray::fromBase64(piece["data"].toString().toLatin1()), content.mid(5, 5));
    QCOMPARE(piece["chunk_sha256"].toString().toLatin1(),
             QCryptographicHash::hash(content.mid(5, 5), QCryptographicHash::Sha256).toHex());

    // settings still holds the browse root, so only the fault is new. The snapshot outlives the
    // change, as the next read uses the same id.
    settings["faults"] = QJsonObject { { "read", QJsonObject { { "corruptPiece", true } } } };
    QVERIFY(m_Host.configure({ { "fileTransfer", settings } }));
    const QJsonObject corrupt = get("/api/transfer/v2/" + id + "/read?offset=5&count=5");
    QVERIFY(QByteArray::fromBase64(corrupt["data"].toString().toLatin1()) != content.mid(5, 5));
    // The checksum stays that of the correct bytes, which is how a reader can notice the damaged
    // piece.
    QCOMPARE(corrupt["chunk_sha256"], piece["chunk_sha256"]);

    QCOMPARE(post("/api/transfer/v2/" + id + "/release", {})["state"].toString(), QString("released"));
    // After the release the id is still recognised, but a read reports the state.
    QCOMPARE(get("/api/transfer/v2/" + id + "/read?offset=0&count=5")["state"].toString(), QString("released"));
}
