// Host web API shutdown against the simulated host's web API listener (HTTPS port + 6).

#include "backend/identitymanager.h"
#include "backend/nvhttp.h"
#include "hosttestsupport.h"
#include "service/corvantisapihelpers.h"
#include "testhostprocess.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// Calls NvHTTP::postSystemShutdown against a simulated host process and checks three things: the
// returned result, the text meant for the user and the request the host recorded. The host process
// is started once and shared through m_Host. It is reset before every test function and data row,
// so recorded requests and configured replies do not leak from one row to the next. A test
// configures the host first, then makes the client call, then reads back the recorded requests.
// The port test is the exception: it replaces the host with a bare TCP listener on the port it
// expects.
static const char* const k_User = "sunshine";
static const char* const k_Password = "test-password";

class TestWebApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void shutdown_data();
    void shutdown();
    void authorizationHeader_data();
    void authorizationHeader();
    void closedPortMeansOffline();
    void unpinnedCertificateFails();
    void targetPort_data();
    void targetPort();

private:
    QJsonObject webApi(const QJsonObject& overrides);

    QTemporaryDir m_Settings;
    TestHostProcess m_Host;
};

void TestWebApi::initTestCase()
{
    // Keep this ahead of the IdentityManager call, so that the identity is first asked for when
    // the settings already point at the temporary folder.
    useTemporarySettings(m_Settings);
    IdentityManager::get()->getUniqueId();
    QVERIFY2(m_Host.start("sunshine"), qPrintable(m_Host.lastError()));
    // The client is never told the web API port. It gets only the HTTPS port and has to arrive at
    // this one by itself, so the tests can connect only if the host keeps the same distance of 6.
    QCOMPARE(int(m_Host.webApiPort()), m_Host.httpsPort() + 6);
}

void TestWebApi::init()
{
    QVERIFY(m_Host.reset());
    // closedPortMeansOffline() closes this listener, so it is opened again before the next test or
    // row.
    QVERIFY(m_Host.setListenerOpen("webapi", true));
}

QJsonObject TestWebApi::webApi(const QJsonObject& overrides)
{
    QJsonObject web { { "user", k_User }, { "password", k_Password } };
    // An override with the same key replaces the default and other keys are added. For example, {
    // "httpStatus": 403 } keeps the standard user and password and adds the status.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        web[it.key()] = it.value();
    }
    return web;
}

void TestWebApi::shutdown_data()
{
    QTest::addColumn<QJsonObject>("web");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("expected");
    // A text ending in a full stop is compared whole in shutdown(); without one it only has to
    // occur somewhere in the result.
    QTest::addColumn<QString>("message");

    auto reply = [](const QJsonValue& v) { return QJsonObject { { "reply", v } }; };
    const QString unexpected = "Unexpected response from Sunshine while requesting shutdown.";

    QTest::newRow("status true with message")
        << reply(QJsonObject { { "status", true }, { "message", "Shutting down now" } }) << k_Password << true << "Shutting down now";
    QTest::newRow("status true without message")
        << reply(QJsonObject { { "status", true } }) << k_Password << true << "Shutdown command accepted.";
    // A "message" of the wrong type counts as missing, so the number 5 leads to the default text
    // and not to "5".
    QTest::newRow("status true, message not text")
        << reply(QJsonObject { { "status", true }, { "message", 5 } }) << k_Password << true << "Shutdown command accepted.";
    QTest::newRow("status false with error and message")
        << reply(QJsonObject { { "status", false }, { "error", "Busy" }, { "message", "ignored" } }) << k_Password << false << "Busy";
    QTest::newRow("status false with message only")
        << reply(QJsonObject { { "status", false }, { "message", "Not allowed now" } }) << k_Password << false << "Not allowed now";
    // The fallback goes step by step: a non-text "error" is passed over for "message", and the
    // fixed text comes only when neither is usable.
    QTest::newRow("status false, error not text")
        << reply(QJsonObject { { "status", false }, { "error", 3 }, { "message", "m" } }) << k_Password << false << "m";
    QTest::newRow("status false with neither")
        << reply(QJsonObject { { "status", false } }) << k_Password << false << "Failed to initiate system shutdown.";
    // A missing status counts as failure, yet the host's message is still shown.
    QTest::newRow("no status") << reply(QJsonObject { { "message", "hi" } }) << k_Password << false << "hi";
    // Only a real JSON boolean means success; the string "true" does not.
    QTest::newRow("status not a boolean")
        << reply(QJsonObject { { "status", "true" } }) << k_Password << false << "Failed to initiate system shutdown.";
    QTest::newRow("JSON array") << reply(QJsonArray { true }) << k_Password << false << unexpected;
    QTest::newRow("not JSON") << QJsonObject { { "rawBody", "<html>ok</html>" } } << k_Password << false << unexpected;
    // The host keeps its standard password and only the client gets "nope", so the refusal comes
    // from the host's own credential check and not from a configured status.
    QTest::newRow("wrong password (401)")
        << QJsonObject {} << "nope" << false << "Authentication with Sunshine failed. Verify host credentials and permissions.";
    // The body still holds the default success reply added in shutdown(), so this also shows that
    // an HTTP error wins over a body saying status true.
    QTest::newRow("forbidden (403) gives the network text")
        << QJsonObject { { "httpStatus", 403 } } << k_Password << false << "Forbidden";
    QTest::newRow("server error (500) gives the network text")
        << QJsonObject { { "httpStatus", 500 } } << k_Password << false << "HTTP 500 Internal Server Error";
    // What the host writes goes into the dialog: its words on one line, cut.
    const QString words = QString("the host says ").repeated(200000 / 14);
    // 200000 / 14 gives 14285 repeats of a 14-character phrase, 199990 characters in all. Only the
    // start is compared here; the length limit is checked in shutdown().
    QTest::newRow("status true with a long message")
        << reply(QJsonObject { { "status", true }, { "message", words } }) << k_Password << true << "the host says the host";
    QTest::newRow("status false with a long error")
        << reply(QJsonObject { { "status", false }, { "error", words } }) << k_Password << false << "the host says the host";
    // Tags are dropped and the line break must turn into a space: "<b>Busy</b>", a newline and
    // "now" become "Busy now".
    QTest::newRow("status false with markup and lines")
        << reply(QJsonObject { { "status", false }, { "error", "<b>Busy</b>\n<img src=\"http://127.0.0.9/x.png\">now" } })
        << k_Password << false << "Busy now";
    // Once the tag is removed nothing is left, and an empty error must give the default text, not
    // an empty dialog.
    QTest::newRow("status false with only markup")
        << reply(QJsonObject { { "status", false }, { "error", "<img src=\"http://127.0.0.9/x.png\">" } }) << k_Password
        << false << "Failed to initiate system shutdown.";
    QTest::newRow("server error with a long reason phrase")
        << QJsonObject { { "httpStatus", 500 }, { "reasonBytes", 200000 } } << k_Password << false << "HTTP 500 reason reason";
    QTest::newRow("answer within the limit")
        << QJsonObject { { "delayMs", 1000 } } << k_Password << true << "System shutdown initiated";
    // A host that is shutting down may never answer, so running into the time limit is reported as
    // success, with a text that says so.
    QTest::newRow("no answer within 5 s")
        << QJsonObject { { "delayMs", 8000 } } << k_Password << true
        << "Shutdown request timed out. The host may already be offline. Closing in 3 seconds...";
}

void TestWebApi::shutdown()
{
    QFETCH(QJsonObject, web);
    QFETCH(QString, password);
    QFETCH(bool, expected);
    QFETCH(QString, message);

    QJsonObject config = webApi(web);
    // Rows without a "reply" of their own get a success answer. The row with a 1000 ms delay
    // expects exactly this message, and the error rows show that it is ignored.
    if (!web.contains("reply")) {
        config["reply"] = QJsonObject { { "status", true }, { "message", "System shutdown initiated" } };
    }
    QVERIFY(m_Host.configure({ { "webApi", config } }));

    NvHTTP http(NvAddress(m_Host.address(), m_Host.httpPort()), m_Host.httpsPort(), m_Host.certificate());
    LogCapture log;
    // No row expects this word, so a call that returns without setting the text fails the checks
    // below.
    QString out = "untouched";
    QCOMPARE(http.postSystemShutdown(k_User, password, &out), expected);
    if (message.endsWith('.') || message.endsWith("...")) {
        QCOMPARE(out, message);
    }
    else {
        QVERIFY2(out.contains(message), qPrintable(out.left(400)));
    }
    QVERIFY2(out.size() <= CorvantisApiHelpers::kMaxShownMessageChars && !out.contains('\n'),
             qPrintable(out.left(400)));
    // Qt's own error string for a failed HTTP request quotes the request URL, which must not reach
    // the user.
    QVERIFY2(!out.contains("https://"), qPrintable(out));

    QJsonArray recorded = m_Host.requests();
    // Exactly one request, also after a 401 or a timeout: the client must not repeat a shutdown,
    // and the credentials have to go with the first attempt instead of following a challenge.
    QCOMPARE(recorded.size(), 1);
    QJsonObject request = recorded[0].toObject();
    QCOMPARE(request.value("listener").toString(), QString("webapi"));
    QCOMPARE(request.value("method").toString(), QString("POST"));
    QCOMPARE(request.value("path").toString(), QString("/api/system/shutdown"));
    QCOMPARE(request.value("body").toString(), QString("{}"));
    QString contentType, accept;
    for (const QJsonValue& h : request.value("headers").toArray()) {
        // HTTP header names are case-insensitive, so the name is lowered before comparing. Each
        // recorded header is a pair of name and value.
        QString name = h.toArray()[0].toString().toLower();
        if (name == "content-type") contentType = h.toArray()[1].toString();
        if (name == "accept") accept = h.toArray()[1].toString();
    }
    QCOMPARE(contentType, QString("application/json"));
    QCOMPARE(accept, QString("application/json"));
    // The client identity is presented here too.
    QCOMPARE(request.value("clientCertSha256").toString().toLatin1(),
             IdentityManager::get()->getSslCertificate().digest(QCryptographicHash::Sha256).toHex());
    QCOMPARE(log.linesContaining("Aborting timed out shutdown request for").size(),
             message.startsWith("Shutdown request timed out") ? 1 : 0);
}

void TestWebApi::authorizationHeader_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("header");

    // With nothing to send the header must be absent altogether, not "Basic Og==", the encoding of
    // a lone colon.
    QTest::newRow("both empty: no header") << "" << "" << "";
    QTest::newRow("user, empty password") << "admin" << "" << "Basic " + QString::fromLatin1(QByteArray("admin:").toBase64());
    // The non-ASCII letters take two bytes each in UTF-8, so 11 characters become 13 bytes before
    // Base64; Latin-1 would give another header. The colon inside the password is allowed, because
    // the user name ends at the first one.
    QTest::newRow("UTF-8 credentials") << "ådmin" << "pä:ss" << "Basic " + QString::fromLatin1(QString("ådmin:pä:ss").toUtf8().toBase64());
}

void TestWebApi::authorizationHeader()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, header);

    QVERIFY(m_Host.configure({ { "webApi", webApi({ { "user", user }, { "password", password },
        { "reply", QJsonObject { { "status", true } } } }) } }));
    NvHTTP http(NvAddress(m_Host.address(), m_Host.httpPort()), m_Host.httpsPort(), m_Host.certificate());
    QString out;
    bool ok = http.postSystemShutdown(user, password, &out);

    QString sent;
    // Tracked apart from the value, since a header with an empty value would otherwise look the
    // same as no header.
    bool present = false;
    for (const QJsonValue& h : m_Host.requests()[0].toObject().value("headers").toArray()) {
        if (h.toArray()[0].toString().compare("Authorization", Qt::CaseInsensitive) == 0) {
            sent = h.toArray()[1].toString();
            present = true;
        }
    }
    QCOMPARE(present, !header.isEmpty());
    QCOMPARE(sent, header);
    // Without a header the host refuses; with the matching one it accepts.
    QCOMPARE(ok, !header.isEmpty());
    // The text pointer is optional: passing null must not change the result.
    QVERIFY(http.postSystemShutdown(user, password, nullptr) == ok);
}

void TestWebApi::closedPortMeansOffline()
{
    QVERIFY(m_Host.setListenerOpen("webapi", false));
    NvHTTP http(NvAddress(m_Host.address(), m_Host.httpPort()), m_Host.httpsPort(), m_Host.certificate());
    QString out;
    QVERIFY(http.postSystemShutdown(k_User, k_Password, &out));
    // A refused connection counts as success, because a host that is already off needs no
    // shutdown.
    QCOMPARE(out, QString("Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds..."));
}

void TestWebApi::unpinnedCertificateFails()
{
    // No pinned certificate, and one that is not the host's: the TLS failure's own text.
    for (const QSslCertificate& pin : { QSslCertificate(), IdentityManager::get()->getSslCertificate() }) {
        NvHTTP http(NvAddress(m_Host.address(), m_Host.httpPort()), m_Host.httpsPort(), pin);
        QString out;
        QVERIFY(!http.postSystemShutdown(k_User, k_Password, &out));
        QVERIFY2(out.contains("SSL", Qt::CaseInsensitive) || out.contains("certificate", Qt::CaseInsensitive),
                 qPrintable(out));
        // No recorded request means the connection ended during the TLS handshake, before the
        // password could be sent.
        QCOMPARE(m_Host.requests().size(), 0);
    }
}

void TestWebApi::targetPort_data()
{
    QTest::addColumn<int>("httpsPort");
    QTest::addColumn<int>("expectedPort");

    QTest::newRow("default 47984 -> 47990") << 47984 << 47990;
    // An HTTPS port of 0 stands for an unknown one and gives the default web API port, not 0 + 6.
    QTest::newRow("0 -> 47990") << 0 << 47990;
    QTest::newRow("6 below the top -> 65535") << 65529 << 65535;
    // 65530 + 6 = 65536 does not fit in a port number, so the port is used unchanged instead of
    // wrapping to 0.
    QTest::newRow("5 below the top stays") << 65530 << 65530;
    QTest::newRow("top stays") << 65535 << 65535;
}

void TestWebApi::targetPort()
{
    QFETCH(int, httpsPort);
    QFETCH(int, expectedPort);

    // A bare listener that hangs up: the client reports an unreachable host, and we see where
    // it knocked.
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost, static_cast<quint16>(expectedPort))) {
        QSKIP(qPrintable(QString("port %1 is in use on this machine").arg(expectedPort)));
    }
    int connections = 0;
    // The listener lives in the client's thread, so this runs only while postSystemShutdown()
    // processes events as it waits.
    connect(&listener, &QTcpServer::newConnection, this, [&]() {
        while (QTcpSocket* s = listener.nextPendingConnection()) {
            connections++;
            s->abort();
            s->deleteLater();
        }
    });

    // Any pinned certificate: the listener hangs up before a handshake could judge it.
    NvHTTP http(NvAddress("127.0.0.1", 47989), static_cast<quint16>(httpsPort),
                IdentityManager::get()->getSslCertificate());
    QString out;
    QVERIFY(http.postSystemShutdown(k_User, k_Password, &out));
    QCOMPARE(out, QString("Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds..."));
    // Only a lower bound, as the network layer may try to connect more than once.
    QVERIFY(connections >= 1);
}

QTEST_GUILESS_MAIN(TestWebApi)
#include "tst_webapi.moc"
