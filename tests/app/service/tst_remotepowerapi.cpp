// RemotePowerApi against the fake service over real TLS on loopback: what goes on the wire,
// every reply shape and failure the sign-in and the power-on job can meet, the time-out, the
// untrusted certificate and cancellation.
#include "deadline.h"
#include "servicetestsupport.h"

#include "service/remotepowerapi.h"

#include <QSignalSpy>
#include <QtTest>

using Service = FakeCorvantisService;

// Drives RemotePowerApi through its public calls and checks both the signals it emits and the
// requests the fake service recorded. One fake is started for the whole run and shared by the
// tests, so init() puts its settings back before each test and data row. A test then makes its own
// api object, changes the fake's accounts or faults if it needs to, attaches Spies and waits for
// an outcome. Power-on tests that need a valid token sign in first and attach their spies, or
// clear the request log, afterwards, so that the sign-in is not counted.
class TestRemotePowerApi : public QObject
{
    Q_OBJECT

    FakeCorvantisService m_Service;

    // Watches the api's signals from the moment it is built. Where it is built matters: a Spies
    // made before a sign-in counts that sign-in too, which is why the power-on tests create it
    // only once they hold a token.
    struct Spies
    {
        explicit Spies(RemotePowerApi* api)
            : details(api, &RemotePowerApi::authenticatedDetails),
              authenticated(api, &RemotePowerApi::authenticated),
              withInfo(api, &RemotePowerApi::authenticatedWithInfo),
              failed(api, &RemotePowerApi::authFailed),
              accepted(api, &RemotePowerApi::powerOnAccepted),
              powerFailed(api, &RemotePowerApi::powerOnFailed),
              ip(api, &RemotePowerApi::hostIpAvailable)
        {
        }
        // Counts ended requests, not signals. A successful sign-in emits several signals, so only
        // the raw-reply one is added here; authenticated, withInfo and ip are left out because
        // they would count the same sign-in again.
        int outcomes() const { return details.count() + failed.count() + accepted.count() + powerFailed.count(); }
        QSignalSpy details, authenticated, withInfo, failed, accepted, powerFailed, ip;
    };

    // Needs the fake to be running, since the base URL contains the port it listens on. Each
    // caller gets an object of its own, so a shortened time-out or a cancelled request does not
    // carry over to another test.
    std::unique_ptr<RemotePowerApi> makeApi()
    {
        auto api = std::make_unique<RemotePowerApi>();
        api->setBaseUrl(m_Service.baseUrl());
        return api;
    }

    // Signs in through the fake and returns the token it issued.
    QString signIn(RemotePowerApi& api)
    {
        // The spy is attached before the request so that the signal cannot be missed. Only success
        // is watched: a refused sign-in also waits out the full deadline and then gives an empty
        // string, which callers should check where the token matters.
        QSignalSpy authenticated(&api, &RemotePowerApi::authenticated);
        api.authenticate(ServiceTest::user(), ServiceTest::password());
        if (!authenticated.wait(TestDeadline::ms())) {
            return QString();
        }
        return authenticated.first().at(0).toString();
    }

    // Brings the shared fake to a known state with exactly the given accounts. Calling it again
    // within a test replaces the account that init() added instead of adding to it. It also turns
    // trust in the fake's certificate back on, which untrustedCertificateEndsAsTimeOut() switches
    // off.
    void reset(const QList<Service::Account>& accounts)
    {
        m_Service.clearAccounts();
        m_Service.clearFaults();
        m_Service.clearRequests();
        m_Service.setLockoutAfter(0);
        m_Service.setExpiredTokenReply(Service::ET_HTTP_401);
        for (const Service::Account& a : accounts) {
            m_Service.addAccount(a);
        }
        ServiceTest::trustFakeService(true);
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so none of them runs against a
        // service that is not listening.
        QVERIFY(m_Service.start());
    }

    void init()
    {
        // The default is one account with the single machine "42". Tests that change the lockout,
        // faults or trust must do so in their own body, because this runs just before it and would
        // undo earlier settings.
        reset({ ServiceTest::account({ ServiceTest::machine("42") }) });
    }

    void signInOnTheWire()
    {
        auto api = makeApi();
        Spies spies(api.get());
        api->authenticate(ServiceTest::user(), ServiceTest::password(), true);
        QVERIFY(spies.withInfo.wait(TestDeadline::ms()));

        const QList<Service::Request> requests = m_Service.requests();
        QCOMPARE(requests.size(), 1);
        const Service::Request& r = requests.first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QStringLiteral("/rest_api/login"));
        QVERIFY(r.query.isEmpty());
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY(!r.headers.contains("token"));
        QVERIFY(!r.headers.contains("authorization"));
        // A list of pairs instead of a map, so the comparison also fixes the order of the fields
        // and would notice a repeated one.
        const QList<QPair<QString, QString>> form = { { "username", ServiceTest::user() },
                                                      { "password", ServiceTest::password() },
                                                      { "save_credentials", "true" } };
        QCOMPARE(r.form, form);
        // The raw body is compared as well, because the decoded form alone would not show how
        // characters were escaped. In form data a bare "+" reads as a space, so the plus in the
        // user name must travel as %2B, and the password "a&b=c+d %" becomes a%26b%3Dc%2Bd%20%25.
        // An unescaped "&" or "=" would split the password into further fields.
        QCOMPARE(r.body, QByteArray("username=player%2B1%40example.com&password=a%26b%3Dc%2Bd%20%25&save_credentials=true"));
    }

    // Every sign-in is logged with the machine it names, never with the machine's whole id.
    void machineIdStaysOutOfTheLog()
    {
        reset({ ServiceTest::account({ ServiceTest::machine("4815162342") }) });
        // Besides hiding the line, ignoreMessage() fails the test if exactly this message never
        // comes. The ten-character id 4815162342 must show as eight asterisks and its last two
        // characters, 42.
        QTest::ignoreMessage(QtInfoMsg, "Service sign-in accepted; machine id ********42");
        auto api = makeApi();
        QVERIFY(!signIn(*api).isEmpty());
    }

    void powerOnOnTheWire()
    {
        auto api = makeApi();
        const QString token = signIn(*api);
        QVERIFY(token.startsWith(QLatin1String(Service::kTokenPrefix)));
        // Drops the recorded sign-in, so that the first request read below is the power-on.
        m_Service.clearRequests();

        Spies spies(api.get());
        // The flag and the mode do not change the request.
        api->powerOn(token, "42", false, "desktop");
        QVERIFY(spies.accepted.wait(TestDeadline::ms()));
        QCOMPARE(spies.accepted.first().at(0).toString(), QStringLiteral("job-1"));
        QCOMPARE(m_Service.machinePower("42"), Service::MP_ON);

        // value(0) yields an empty request if nothing was recorded, so the comparisons below fail
        // in the normal way where first() would assert.
        const Service::Request r = m_Service.requests().value(0);
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.path, QStringLiteral("/rest_api/job/action"));
        // The call passed false and "desktop", yet the query must say baremetal=1 and mode=gaming.
        // The order of the parameters is checked too.
        const QList<QPair<QString, QString>> query = { { "vid", "42" }, { "function", "start" }, { "baremetal", "1" }, { "mode", "gaming" } };
        QCOMPARE(r.query, query);
        QCOMPARE(r.headers.value("token"), token.toUtf8());
        QVERIFY(r.body.isEmpty());
    }

    // The rows give the same login in different reply layouts, with the values that must be read
    // from each. Ids sent as numbers must still arrive as the string "42". The nodes_arr row
    // expects the bare-metal flag to be false, and a plain-text reply carries nothing but the
    // token, so its id and address stay empty.
    void signInShapes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<QString>("vmid");
        QTest::addColumn<bool>("baremetal");
        QTest::addColumn<QString>("ip");

        QTest::newRow("root") << int(Service::LS_ROOT) << false << "42" << true << ServiceTest::kAddress;
        QTest::newRow("data") << int(Service::LS_DATA) << false << "42" << true << ServiceTest::kAddress;
        QTest::newRow("data, numeric id") << int(Service::LS_DATA) << true << "42" << true << ServiceTest::kAddress;
        QTest::newRow("nodes_arr") << int(Service::LS_NODES_ARR) << false << "42" << false << ServiceTest::kAddress;
        QTest::newRow("nodes, numeric vid") << int(Service::LS_NODES) << true << "42" << true << ServiceTest::kAddress;
        QTest::newRow("id list") << int(Service::LS_ID_LIST) << false << "42" << true << ServiceTest::kAddress;
        QTest::newRow("plain text") << int(Service::LS_PLAIN_TEXT) << false << "" << false << "";
    }

    void signInShapes()
    {
        QFETCH(int, shape);
        QFETCH(bool, numbers);
        QFETCH(QString, ip);
        Service::Account account = ServiceTest::account({ ServiceTest::machine("42"), ServiceTest::machine("43", "198.51.100.2") },
                                                        Service::LoginShape(shape));
        account.idsAsNumbers = numbers;
        reset({ account });

        auto api = makeApi();
        Spies spies(api.get());
        api->authenticate(ServiceTest::user(), ServiceTest::password());
        QVERIFY(spies.withInfo.wait(TestDeadline::ms()));
        QCOMPARE(spies.details.count(), 1);
        QCOMPARE(spies.authenticated.count(), 1);
        QCOMPARE(spies.failed.count(), 0);
        const QString token = spies.authenticated.first().at(0).toString();
        QVERIFY(token.startsWith(QLatin1String(Service::kTokenPrefix)));
        QCOMPARE(spies.withInfo.first().at(0).toString(), token);
        QTEST(spies.withInfo.first().at(1).toString(), "vmid");
        QTEST(spies.withInfo.first().at(2).toBool(), "baremetal");
        // The mode is expected to be "gaming" for every layout, including the plain-text one that
        // has no field to read it from.
        QCOMPARE(spies.withInfo.first().at(3).toString(), QStringLiteral("gaming"));
        // Without an address in the reply the signal must not be emitted at all, not emitted with
        // an empty string.
        QCOMPARE(spies.ip.count(), ip.isEmpty() ? 0 : 1);
        if (!ip.isEmpty()) {
            QCOMPARE(spies.ip.first().at(0).toString(), ip);
        }
        // The raw reply goes out first, for the forced shutdown's own reading.
        QVERIFY(spies.details.first().at(0).toByteArray().contains(token.toUtf8()));
    }

    // The rows fall into three groups: error statuses with or without usable text, success
    // statuses that bring no usable token, and replies whose text must be shortened or stripped of
    // markup. Where the service sends its own words they are shown; otherwise a fixed sentence or
    // the status number takes their place.
    void signInFailures_data()
    {
        QTest::addColumn<QVariant>("fault"); // Service::Fault, or none for a real wrong password
        QTest::addColumn<QString>("message");

        // Keeps only the response part of a fault, since that is what goes into the QVariant
        // column; signInFailures() builds the complete fault from it again.
        auto fault = [](const Service::Fault& f) { return QVariant::fromValue(f.response); };
        QTest::newRow("wrong password") << QVariant() << "Invalid username or password";
        QTest::newRow("401 without text") << fault(Service::status(401)) << "Invalid credentials";
        QTest::newRow("403 without text") << fault(Service::status(403)) << "Invalid credentials";
        QTest::newRow("429 without text") << fault(Service::status(429)) << "Rate limited. Please try again later.";
        // The same 429 as the row above, but its text speaks of too many failed attempts. That
        // text selects the fixed 24-hour sentence, whatever its capitals and the words after it,
        // and is not shown itself.
        QTest::newRow("lockout text") << fault(Service::status(429, R"({"message":"Too Many Failed Attempts, locked"})"))
                                      << "Too many failed login attempts. Please wait 24 hours before trying again.";
        QTest::newRow("500 without text") << fault(Service::status(500)) << "Authentication failed (HTTP 500)";
        QTest::newRow("500 with plain text") << fault(Service::raw(500, "  upstream down \n", "text/plain")) << "upstream down";
        // An object in "detail" is shown as compact JSON, not dropped; the next row shows that
        // "error" wins when both fields are present.
        QTest::newRow("detail object") << fault(Service::status(400, R"({"detail":{"code":7,"why":"x"}})")) << R"({"code":7,"why":"x"})";
        QTest::newRow("error before detail") << fault(Service::status(400, R"({"error":"bad form","detail":"d"})")) << "bad form";
        QTest::newRow("202 without body") << fault(Service::status(202)) << "No token returned by server";
        QTest::newRow("200 blank") << fault(Service::raw(200, "  \n", "text/plain")) << "No token returned by server";
        QTest::newRow("200 JSON without token") << fault(Service::status(200, R"({"status":true,"vmid":"42"})")) << "No token returned by server";
        QTest::newRow("200 numeric token") << fault(Service::status(200, R"({"token":12345})")) << "No token returned by server";
        // A plain-text body can be a token, as the "plain text" row of signInShapes shows, but
        // only if it is a single line.
        QTest::newRow("200 two lines") << fault(Service::raw(200, "abc\r\ndef", "text/plain")) << "No token returned by server";
        // One byte over the limit is enough to fail. The message still names HTTP 200, because the
        // status was fine and only the size was not.
        QTest::newRow("200 oversized") << fault(Service::oversized(RemotePowerApi::kMaxReplyBytes + 1)) << "Authentication failed (HTTP 200)";
        // No reply means no status, so the message ends without the "(HTTP n)" part.
        QTest::newRow("connection closed") << fault(Service::close()) << "Authentication failed";
        // What goes into dialogs, logs and the usage overlay: the words of a page, one short line.
        QTest::newRow("502 HTML page")
            << fault(Service::raw(502, "<html>\r\n<head><title>502 Bad Gateway</title><style>body { color: red }</style></head>\n"
                                       "<body><img src=\"http://127.0.0.9:8099/page.png\"><h1>502 Bad Gateway</h1>\n"
                                       "<hr><center>nginx</center>\n</body>\n</html>\n", "text/html"))
            << "502 Bad Gateway 502 Bad Gateway nginx";
        // Nothing is left once the tags are removed, so the page is treated like an empty body and
        // the status number is shown.
        QTest::newRow("500 page of tags only") << fault(Service::raw(500, "<html><body><br/></body></html>", "text/html"))
                                               << "Authentication failed (HTTP 500)";
        // 20000 times five characters gives a message of 100000. The line breaks are written as \n
        // escapes below because a JSON string may not hold raw ones. Sixty times "word " is 300
        // characters; the first 299 end in the "d" of the last word, and the ellipsis makes 300
        // again.
        QByteArray lines = QByteArray("word\n").repeated(20000);
        QTest::newRow("long message of many lines")
            << fault(Service::status(400, R"({"message":")" + lines.replace("\n", "\\n") + R"("})"))
            << QString("word ").repeated(60).left(299) + QChar(0x2026);
        // The same limit for text outside JSON: tabs become single spaces, and 299 characters plus
        // the ellipsis remain of 200000.
        QTest::newRow("long plain text")
            << fault(Service::raw(503, QByteArray("x\t").repeated(100000), "text/plain"))
            << QString("x ").repeated(150).left(299) + QChar(0x2026);
    }

    void signInFailures()
    {
        QFETCH(QVariant, fault);
        if (fault.isValid()) {
            // Set after init(), whose reset() clears faults, and before the request that is to
            // meet it.
            m_Service.setFault("/rest_api/login", { fault.value<TestHttpsServer::Response>(), -1 });
        }
        auto api = makeApi();
        Spies spies(api.get());
        // With a fault in place the password is the right one, so only the fault can cause the
        // failure. Without one the fake itself must refuse a wrong password.
        api->authenticate(ServiceTest::user(), fault.isValid() ? ServiceTest::password() : QStringLiteral("wrong"));
        QVERIFY(spies.failed.wait(TestDeadline::ms()));
        QTEST(spies.failed.first().at(0).toString(), "message");
        // No success signal may escape on failure, not even the raw reply. This matters most for
        // the rows with status 200, where a body did arrive but held no usable token.
        QCOMPARE(spies.details.count() + spies.authenticated.count() + spies.withInfo.count() + spies.ip.count(), 0);
    }

    // With the limit at two, the first wrong password gets the ordinary refusal and the third gets
    // the lockout sentence. Each attempt waits for its answer before the next is sent, so the
    // spy's entries are in the order of the attempts.
    void lockedOutAccount()
    {
        m_Service.setLockoutAfter(2);
        auto api = makeApi();
        QSignalSpy failed(api.get(), &RemotePowerApi::authFailed);
        for (int i = 0; i < 3; i++) {
            api->authenticate(ServiceTest::user(), QStringLiteral("wrong"));
            QVERIFY(failed.wait(TestDeadline::ms()));
        }
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Invalid username or password"));
        QCOMPARE(failed.at(2).at(0).toString(), QStringLiteral("Too many failed login attempts. Please wait 24 hours before trying again."));
    }

    void missingInputSendsNothing()
    {
        auto api = makeApi();
        Spies spies(api.get());
        api->authenticate(QString(), ServiceTest::password());
        api->authenticate(ServiceTest::user(), QString());
        api->powerOn(QString(), "42", true, "gaming");
        api->powerOn("token", QString(), true, "gaming");
        // The counts are read without waiting, so these failures must be emitted inside the calls
        // themselves. A receiver therefore has to be connected before authenticate() or powerOn()
        // is called.
        QCOMPARE(spies.failed.count(), 2);
        QCOMPARE(spies.failed.at(1).at(0).toString(), QStringLiteral("Missing username or password"));
        QCOMPARE(spies.powerFailed.count(), 2);
        QCOMPARE(spies.powerFailed.at(0).at(0).toString(), QStringLiteral("Missing auth token"));
        QCOMPARE(spies.powerFailed.at(1).at(0).toString(), QStringLiteral("Missing VMID"));
        QCOMPARE(m_Service.requests().size(), 0);
    }

    // The "setup" column puts the fake's machine or tokens into a state and lets it answer by
    // itself, while "fault" replaces the answer. A result of 6 becomes the failure "CODE=6", a
    // marker for the caller and not a sentence for the user.
    void powerOnReplies_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QVariant>("fault");
        QTest::addColumn<QString>("failure"); // empty: accepted
        QTest::addColumn<QString>("requestId");

        auto fault = [](const Service::Fault& f) { return QVariant::fromValue(f.response); };
        QTest::newRow("accepted") << "" << QVariant() << "" << "job-1";
        QTest::newRow("already on") << "on" << QVariant() << "Gaming PC '42' is already powered on." << "";
        QTest::newRow("no capacity") << "noCapacity" << QVariant()
                                     << "We’re sorry — all systems are currently in use. Please try again in 5–10 minutes." << "";
        QTest::newRow("needs reset") << "needsReset" << QVariant()
                                     << "This system has been inactive for over 60 days and requires a reset before it can start. Please contact support." << "";
        QTest::newRow("shut down moments ago") << "recent" << QVariant() << "CODE=6" << "";
        QTest::newRow("result as text 6") << "recent text" << QVariant() << "CODE=6" << "";
        // 6.5 must not be cut down to 6, so it counts as accepted. The rows after it keep the same
        // rule: a successful status whose result cannot be read as a known refusal is an
        // acceptance, and a request id that is missing or not a string comes out empty.
        QTest::newRow("result 6.5") << "" << fault(Service::status(200, R"({"result":6.5,"requestId":"r"})")) << "" << "r";
        QTest::newRow("result text that is no number") << "" << fault(Service::status(200, R"({"result":"six"})")) << "" << "";
        QTest::newRow("request id not a string") << "" << fault(Service::status(200, R"({"result":0,"requestId":7})")) << "" << "";
        QTest::newRow("top-level array") << "" << fault(Service::status(200, "[6]")) << "" << "";
        QTest::newRow("not JSON") << "" << fault(Service::raw(200, "queued", "text/plain")) << "" << "";
        // Unlike a refused sign-in, which has its own sentences for 401 and 429, a failed power-on
        // names only the status.
        QTest::newRow("expired token") << "expire" << QVariant() << "Power-on failed (HTTP 401)" << "";
        QTest::newRow("unknown machine") << "otherVid" << QVariant() << "Power-on failed (HTTP 404)" << "";
        QTest::newRow("rate limited") << "" << fault(Service::status(429)) << "Power-on failed (HTTP 429)" << "";
        QTest::newRow("server error") << "" << fault(Service::status(500)) << "Power-on failed (HTTP 500)" << "";
        QTest::newRow("connection closed") << "" << fault(Service::close()) << "Power-on failed" << "";
        QTest::newRow("oversized") << "" << fault(Service::oversized(RemotePowerApi::kMaxReplyBytes + 1)) << "Power-on failed (HTTP 200)" << "";
    }

    void powerOnReplies()
    {
        QFETCH(QString, setup);
        QFETCH(QVariant, fault);
        Service::Machine m = ServiceTest::machine("42");
        m.power = setup == "on" ? Service::MP_ON : Service::MP_OFF;
        m.noCapacity = setup == "noCapacity";
        m.needsReset = setup == "needsReset";
        // Covers both "recent" and "recent text"; the two rows differ only in whether the result
        // is sent as a number or as text.
        m.recentlyShutDownStarts = setup.startsWith("recent") ? 1 : 0;
        Service::Account account = ServiceTest::account({ m });
        account.resultAsText = setup == "recent text";
        reset({ account });

        auto api = makeApi();
        const QString token = signIn(*api);
        QVERIFY(!token.isEmpty());
        // The token is expired only after the sign-in, so the service refuses one that it had
        // really issued.
        if (setup == "expire") {
            m_Service.expireTokens();
        }
        if (fault.isValid()) {
            m_Service.setFault("/rest_api/job/action", { fault.value<TestHttpsServer::Response>(), -1 });
        }
        Spies spies(api.get());
        api->powerOn(token, setup == "otherVid" ? "99" : "42", true, "gaming");
        // Waits for either kind of outcome, so a row that ends the wrong way fails at once in the
        // checks below instead of running into the deadline.
        QTRY_COMPARE_WITH_TIMEOUT(spies.outcomes(), 1, TestDeadline::ms());
        QFETCH(QString, failure);
        if (failure.isEmpty()) {
            QCOMPARE(spies.accepted.count(), 1);
            QTEST(spies.accepted.first().at(0).toString(), "requestId");
        }
        else {
            QCOMPARE(spies.powerFailed.count(), 1);
            QCOMPARE(spies.powerFailed.first().at(0).toString(), failure);
        }
    }

    // The api does not retry by itself. With two refusals set, calls one and two end in "CODE=6"
    // and the third is accepted, each call giving exactly one outcome.
    void recentlyShutDownIsRetriedByTheCaller()
    {
        Service::Machine m = ServiceTest::machine("42");
        m.recentlyShutDownStarts = 2;
        reset({ ServiceTest::account({ m }) });
        auto api = makeApi();
        const QString token = signIn(*api);
        Spies spies(api.get());
        for (int attempt = 1; attempt <= 3; attempt++) {
            api->powerOn(token, "42", true, "gaming");
            QTRY_COMPARE_WITH_TIMEOUT(spies.outcomes(), attempt, TestDeadline::ms());
        }
        QCOMPARE(spies.powerFailed.count(), 2);
        QCOMPARE(spies.powerFailed.at(1).at(0).toString(), QStringLiteral("CODE=6"));
        QCOMPARE(spies.accepted.count(), 1);
    }

    void stallEndsAsTimeOut_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("sign-in") << "/rest_api/login";
        QTest::newRow("power-on") << "/rest_api/job/action";
    }

    void stallEndsAsTimeOut()
    {
        QFETCH(QString, path);
        auto api = makeApi();
        // The sign-in comes before the stall and the short time-out. In the login row the stall
        // would otherwise hit this request too, and 300 ms might be too short for an ordinary one.
        const QString token = signIn(*api);
        m_Service.setFault(path, Service::stall());
        api->setRequestTimeout(300);
        Spies spies(api.get());
        if (path.endsWith("login")) {
            api->authenticate(ServiceTest::user(), ServiceTest::password());
            QVERIFY(spies.failed.wait(TestDeadline::ms()));
            QCOMPARE(spies.failed.first().at(0).toString(), QStringLiteral("Request timed out"));
        }
        else {
            api->powerOn(token, "42", true, "gaming");
            QVERIFY(spies.powerFailed.wait(TestDeadline::ms()));
            QCOMPARE(spies.powerFailed.first().at(0).toString(), QStringLiteral("Request timed out"));
        }
        // The abandoned request must report once, not as a time-out and again as a general
        // failure.
        QCOMPARE(spies.outcomes(), 1);
    }

    void untrustedCertificateEndsAsTimeOut()
    {
        ServiceTest::trustFakeService(false);
        auto api = makeApi();
        Spies spies(api.get());
        api->authenticate(ServiceTest::user(), ServiceTest::password());
        // Long before the request's own time-out.
        QVERIFY(spies.failed.wait(TestDeadline::ms()));
        // A failed certificate check is reported in the same words as a time-out, so the text
        // alone does not tell them apart. The empty request log does: the handshake ended before
        // the password or the token was sent.
        QCOMPARE(spies.failed.first().at(0).toString(), QStringLiteral("Request timed out"));
        QCOMPARE(m_Service.requests().size(), 0);

        api->powerOn("some-token", "42", true, "gaming");
        QVERIFY(spies.powerFailed.wait(TestDeadline::ms()));
        QCOMPARE(spies.powerFailed.first().at(0).toString(), QStringLiteral("Request timed out"));
        QCOMPARE(m_Service.requests().size(), 0);
    }

    void cancelSilencesOutstandingRequests()
    {
        auto api = makeApi();
        Spies spies(api.get());
        // Both requests are cancelled before control returns to the event loop, so neither can
        // have been answered yet.
        api->authenticate(ServiceTest::user(), ServiceTest::password());
        api->powerOn("some-token", "42", true, "gaming");
        api->cancelPending();
        // A later request is answered; the cancelled ones stay silent.
        api->authenticate(ServiceTest::user(), QStringLiteral("wrong"));
        QVERIFY(spies.failed.wait(TestDeadline::ms()));
        // The message identifies the last request: the cancelled sign-in had the right password
        // and would have counted as a success. It also shows that cancelPending() leaves the
        // object usable.
        QCOMPARE(spies.failed.first().at(0).toString(), QStringLiteral("Invalid username or password"));
        QCOMPARE(spies.outcomes(), 1);
    }

    // One sign-in reply leads to several signals in a row, and a receiver may cancel between them.
    // The api must notice this after each step: details has gone out by then, but withInfo and ip
    // must not follow. The root layout is used because it normally does report an address, so a
    // count of zero is due to the cancel.
    void cancelFromAReceiverStopsTheRestOfTheReply()
    {
        reset({ ServiceTest::account({ ServiceTest::machine("42") }, Service::LS_ROOT) });
        auto api = makeApi();
        Spies spies(api.get());
        // Connected after the spies, so the authenticated spy has recorded the signal before this
        // receiver cancels.
        connect(api.get(), &RemotePowerApi::authenticated, api.get(), [&api] { api->cancelPending(); });
        api->authenticate(ServiceTest::user(), ServiceTest::password());
        QVERIFY(spies.authenticated.wait(TestDeadline::ms()));
        QCOMPARE(spies.details.count(), 1);
        QCOMPARE(spies.withInfo.count(), 0);
        QCOMPARE(spies.ip.count(), 0);
    }

    // %1 stands for the fake's port, so most rows point at a service that is really there and are
    // refused only for the part they name.
    void baseUrlCheck_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("http") << "http://127.0.0.1:%1";
        QTest::newRow("user information") << "https://user:pw@127.0.0.1:%1";
        QTest::newRow("query") << "https://127.0.0.1:%1/?x=1";
        QTest::newRow("fragment") << "https://127.0.0.1:%1/#f";
        QTest::newRow("no host") << "https:///";
        QTest::newRow("not a URL") << "https://exa mple.com:%1";
    }

    void baseUrlCheck()
    {
        QFETCH(QString, url);
        auto api = makeApi();
        const QUrl before = api->baseUrl();
        // The row without a host has no %1, and calling arg() on it would only print a warning.
        api->setBaseUrl(QUrl(url.contains("%1") ? url.arg(m_Service.port()) : url));
        // A refused URL leaves the earlier one in place; it does not clear it.
        QCOMPARE(api->baseUrl(), before);

        // Requests still go to the address that passed the check, with its path replaced.
        api->setBaseUrl(m_Service.url("/some/base/path"));
        QSignalSpy authenticated(api.get(), &RemotePowerApi::authenticated);
        api->authenticate(ServiceTest::user(), ServiceTest::password());
        QVERIFY(authenticated.wait(TestDeadline::ms()));
        QCOMPARE(m_Service.requests().value(0).path, QStringLiteral("/rest_api/login"));
    }
};

QTEST_MAIN(TestRemotePowerApi)
#include "tst_remotepowerapi.moc"
