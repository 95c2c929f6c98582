// HardShutdownManager against the fake service over real TLS on loopback: the requests it
// sends, which accounts identify exactly one bare-metal machine, the provider's answers, the
// remembered sign-in of a power-on, its deadlines (through the interval seam) and cancellation.
#include "deadline.h"
#include "servicetestsupport.h"

#include "backend/credentials/securestore.h"
#include "service/hardshutdownmanager.h"
#include "service/remotepowerapi.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Service = FakeCorvantisService;

namespace {

// The tests compare these texts whole with QCOMPARE, so a wording change in the manager has to be
// repeated here. This one comes straight out of begin() when its arguments are refused.
const QString k_Invalid = QStringLiteral("Invalid PC or secure power-control address. No command was sent.");
// One text covers both no match and several matches, so the machine matching rows cannot tell
// those two apart by message.
const QString k_NotOne = QStringLiteral("This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC's public address and control-panel account.");
const QString k_Accepted = QStringLiteral("Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.");
const QString k_NotConfirmed = QStringLiteral("The provider did not confirm hard shutdown. Check the control panel for the PC's power state before retrying.");
const QString k_NotAccepted = QStringLiteral("Power-control login was not accepted. No command was sent.");
// An oversized sign-in reply and an oversized shutdown reply both end with this text, so it does
// not say whether a command was sent.
const QString k_TooLarge = QStringLiteral("Power-control response was too large. Check the control panel for the PC's power state.");
// Expected for two different deadlines, the one on signing in and the one on waiting for the
// user's confirmation, as both end before a command goes out.
const QString k_AuthTimedOut = QStringLiteral("Power-control authentication timed out. No hard-shutdown command was sent.");
const QString k_NoAck = QStringLiteral("No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.");
const QString k_Cancelled = QStringLiteral("Hard shutdown cancelled. No command was sent. The PC may still be starting.");

// The detail is either the status, such as "HTTP 401", or "network or TLS error". Used for
// failures before the command is sent; notAcknowledged() is its counterpart afterwards.
QString loginFailed(const QString& detail)
{
    return QStringLiteral("Power-control login failed (%1). Check your control-panel credentials. No command was sent.").arg(detail);
}

QString notAcknowledged(const QString& detail)
{
    return QStringLiteral("Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.").arg(detail);
}

// A sign-in reply of exactly `size` bytes naming machine 42 at the test address.
QByteArray paddedLogin(int size)
{
    // The body ends in two quotes and a brace, so size() - 2 is the position between the quotes of
    // "pad". The template is 121 bytes long: for 65536 bytes, 65415 fillers go in and the JSON
    // stays valid. A size below 121 would give the bare template.
    QByteArray body = R"({"status":true,"data":{"token":"fixed-token","vmid":"42","package_server_type":"bare_metal","ip":"203.0.113.7"},"pad":""})";
    body.insert(body.size() - 2, QByteArray(size - body.size(), 'x'));
    return body;
}

} // namespace

// Each test drives a fresh manager through an Attempt, while the fake service, the credential
// store and the clock are shared by the whole run. init() puts the service and the stored account
// back before each test and each data row. A typical path is begin(), submitCredentials(), the
// readyToSend signal, sendConfirmed() and then completed, with the fake's request log showing what
// really went out.
class TestHardShutdownManager : public QObject
{
    Q_OBJECT

    FakeCorvantisService m_Service;
    // Stored accounts go to a folder of the test, never to the user's.
    QTemporaryDir m_CredentialDir;
    // Has to be declared after m_CredentialDir: its initializer uses that folder's path, and
    // members are destroyed in reverse order, so the scope ends before the folder is removed.
    SecureStore::IsolatedScope m_Credentials { m_CredentialDir.filePath("rpo_creds"), "test" };
    // The managers' clock in milliseconds, which stands still unless a test adds to it. init()
    // does not reset it, so tests may rely on differences only, not on the starting value.
    qint64 m_Now = 1000000;

    // One manager with spies on its signals. The spies must stay declared after the manager,
    // because members are built in declaration order and the spies connect to it in their
    // constructors.
    struct Attempt
    {
        explicit Attempt(TestHardShutdownManager* test)
            : completed(&manager, &HardShutdownManager::completed),
              ready(&manager, &HardShutdownManager::readyToSend),
              started(&manager, &HardShutdownManager::started)
        {
            // The clock reads m_Now at each call, so a test can age a remembered sign-in by adding
            // to m_Now after the manager was set up.
            manager.setClock([test] { return test->m_Now; });
        }
        // The emptiness check comes first because completed can be emitted inside begin() or
        // cancelPreparation(). QSignalSpy::wait() only notices signals that arrive while it waits,
        // so without the check it would run into its timeout.
        bool finished() { return !completed.isEmpty() || completed.wait(TestDeadline::ms()); }
        // The signal carries the host UUID, the accepted flag and the message, in that order.
        // Without a signal value(0) is an empty list and this gives false, so check finished() or
        // the count before trusting a false.
        bool accepted() const { return completed.value(0).value(1).toBool(); }
        QString message() const { return completed.value(0).value(2).toString(); }

        HardShutdownManager manager;
        QSignalSpy completed, ready, started;
    };

    QString base() const { return m_Service.baseUrl().toString(); }

    // Clears accounts, faults and the request log together, so a test that calls it again after
    // init() works with its own accounts alone.
    void reset(const QList<Service::Account>& accounts)
    {
        m_Service.clearAccounts();
        m_Service.clearFaults();
        m_Service.clearRequests();
        for (const Service::Account& a : accounts) {
            m_Service.addAccount(a);
        }
        // untrustedCertificate() turns this off, so it is turned on again here for the tests that
        // follow.
        ServiceTest::trustFakeService(true);
    }

    // Begins for the test host and signs in with the typed account; true once the machine is found.
    bool prepare(Attempt& a, const QString& address = QLatin1String(ServiceTest::kAddress), const QString& providerId = "42")
    {
        a.manager.begin(ServiceTest::kHostUuid, address, providerId, base());
        // Fails when begin() refused its arguments, and also when a stored account or a remembered
        // sign-in let it skip the credentials stage. Tests of those cases therefore call begin()
        // themselves.
        if (!a.manager.awaitingCredentials()) {
            return false;
        }
        a.manager.submitCredentials(ServiceTest::user(), ServiceTest::password());
        QDeadlineTimer deadline(20000);
        // Watches both signals, since a refused sign-in emits only completed. Waiting on ready
        // alone would spend the whole timeout in each row that expects a refusal.
        while (a.ready.isEmpty() && a.completed.isEmpty() && !deadline.hasExpired()) {
            QTest::qWait(10);
        }
        // False stands for a refusal as well as for a timeout. Callers that expect a refusal go on
        // to finished() and message() to learn which it was.
        return !a.ready.isEmpty();
    }

    // The sign-in reply a power-on flow would hand over.
    QByteArray powerOnSignIn()
    {
        // Signs in with the real API class, so the bytes have the form a power-on would deliver.
        // This leaves a login in the fake's request log, which a test counting requests must
        // clear. The result is empty if no reply came in time.
        RemotePowerApi api;
        api.setBaseUrl(m_Service.baseUrl());
        QSignalSpy details(&api, &RemotePowerApi::authenticatedDetails);
        api.authenticate(ServiceTest::user(), ServiceTest::password());
        return details.wait(TestDeadline::ms()) ? details.first().at(0).toByteArray() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Service.start());
    }

    void init()
    {
        // The store outlives a single test. An account left by an earlier one would make begin()
        // start signing in at once, and tests that expect the credentials stage would fail.
        SecureStore::clearCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth);
        reset({ ServiceTest::account({ ServiceTest::machine("42") }) });
    }

    void acceptedWithTheTypedAccount()
    {
        Attempt a(this);
        // Connected before begin(), so that the change to the credentials stage is counted too.
        QSignalSpy states(&a.manager, &HardShutdownManager::stateChanged);
        // The blanks around the address and the ID must be dropped before use: the query checked
        // below carries plain "42".
        a.manager.begin(ServiceTest::kHostUuid, QStringLiteral("  203.0.113.7 "), QStringLiteral(" 42 "), base());
        // Checked without running the event loop, so started has to be emitted inside begin()
        // itself.
        QCOMPARE(a.started.count(), 1);
        QCOMPARE(a.started.first().at(0).toString(), QString::fromLatin1(ServiceTest::kHostUuid));
        QVERIFY(a.manager.busy());
        QVERIFY(a.manager.awaitingCredentials());
        // Nothing may go to the provider while the account is still being asked for.
        QCOMPARE(m_Service.requests().size(), 0);

        a.manager.submitCredentials(ServiceTest::user(), ServiceTest::password());
        QCOMPARE(a.manager.stage(), HardShutdownManager::Authenticating);
        QVERIFY(a.ready.wait(TestDeadline::ms()));
        QCOMPARE(a.manager.stage(), HardShutdownManager::Ready);
        QCOMPARE(m_Service.machinePower("42"), Service::MP_OFF);
        // The fake machine starts out off. Turning it on first makes the later check for off
        // meaningful, as only the shutdown command can have changed it back.
        m_Service.setMachinePower("42", Service::MP_ON);

        a.manager.sendConfirmed();
        // True as soon as the command goes out, before there is a reply. From here on the attempt
        // can no longer be cancelled.
        QVERIFY(a.manager.commandSent());
        QVERIFY(a.finished());
        QVERIFY(a.accepted());
        QCOMPARE(a.message(), k_Accepted);
        QCOMPARE(a.completed.first().at(0).toString(), QString::fromLatin1(ServiceTest::kHostUuid));
        QVERIFY(!a.manager.busy());
        QCOMPARE(m_Service.machinePower("42"), Service::MP_OFF);
        // Credentials, Authenticating, Ready, Sending, Idle.
        QCOMPARE(states.count(), 5);

        const QList<Service::Request> requests = m_Service.requests();
        QCOMPARE(requests.size(), 2);
        const Service::Request& login = requests[0];
        QCOMPARE(login.method, QByteArray("POST"));
        QCOMPARE(login.path, QStringLiteral("/rest_api/login"));
        QCOMPARE(login.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // Compared as an ordered list, so an added, missing or reordered field fails the test as
        // much as a wrong value does.
        const QList<QPair<QString, QString>> form = { { "username", ServiceTest::user() },
                                                      { "password", ServiceTest::password() },
                                                      { "save_credentials", "false" } };
        QCOMPARE(login.form, form);
        const Service::Request& job = requests[1];
        QCOMPARE(job.method, QByteArray("GET"));
        QCOMPARE(job.path, QStringLiteral("/rest_api/job/action"));
        const QList<QPair<QString, QString>> query = { { "function", "forceshutdown" }, { "vid", "42" }, { "baremetal", "1" }, { "mode", "gaming" } };
        QCOMPARE(job.query, query);
        // The list equals a single token, which proves both that the flow signed in once and that
        // the command carried the token from that sign-in.
        QCOMPARE(m_Service.issuedTokens(), QStringList { QString::fromUtf8(job.headers.value("token")) });
        for (const Service::Request& r : requests) {
            QCOMPARE(r.headers.value("accept"), QByteArray("application/json"));
            QCOMPARE(r.headers.value("connection").toLower(), QByteArray("close"));
            // The token header is the only proof of identity the command may carry. Cookies or an
            // Authorization header would mean that other sign-in state had slipped into the
            // requests.
            QVERIFY(!r.headers.contains("cookie"));
            QVERIFY(!r.headers.contains("authorization"));
        }
        QVERIFY(!login.headers.contains("token"));
    }

    void storedAccountIsUsedWithoutAsking()
    {
        QVERIFY(SecureStore::setCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth,
                                            { ServiceTest::user(), ServiceTest::password() }, false));
        Attempt a(this);
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        // With a stored account begin() goes past the credentials stage. The login's password,
        // checked below, shows that the stored account was the one sent.
        QCOMPARE(a.manager.stage(), HardShutdownManager::Authenticating);
        QVERIFY(a.ready.wait(TestDeadline::ms()));
        QCOMPARE(m_Service.requestsFor("/rest_api/login").value(0).formValue("password"), ServiceTest::password());
        a.manager.cancelPreparation();
        QCOMPARE(a.message(), k_Cancelled);
    }

    void machineMatching_data()
    {
        // The login shape is stored as an int and cast back in the test, which saves declaring the
        // enum as a meta type for the data table.
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("machines"); // id|address|type
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("providerId");
        QTest::addColumn<QString>("matched"); // empty: not exactly one

        const QString a = ServiceTest::kAddress;
        QTest::newRow("one bare-metal PC") << int(Service::LS_DATA) << QStringList { "42|" + a + "|bare_metal" } << false << a << "42" << "42";
        // The provider ID may be empty; the address then has to single out one machine by itself.
        QTest::newRow("without a provider id") << int(Service::LS_DATA) << QStringList { "42|" + a + "|bare_metal" } << false << a << "" << "42";
        // With two candidates and no ID to choose by, the attempt is refused and the first match
        // is not taken.
        QTest::newRow("two at the address, no provider id") << int(Service::LS_NODES_ARR)
            << QStringList { "42|" + a + "|bare_metal", "43|" + a + "|bare_metal" } << false << a << "" << "";
        QTest::newRow("tie broken by the provider id") << int(Service::LS_NODES_ARR)
            << QStringList { "42|" + a + "|bare_metal", "43|" + a + "|bare_metal" } << false << a << "43" << "43";
        // A given provider ID is a requirement and not a hint. 44 fits neither machine, so the
        // matching address does not help.
        QTest::newRow("provider id not in the account") << int(Service::LS_NODES_ARR)
            << QStringList { "42|" + a + "|bare_metal", "43|" + a + "|bare_metal" } << false << a << "44" << "";
        // The IDs arrive as JSON numbers here, and 43 still has to reach the command as the text
        // "43".
        QTest::newRow("only one at the address") << int(Service::LS_NODES_ARR)
            << QStringList { "42|198.51.100.9|bare_metal", "43|" + a + "|bare_metal" } << true << a << "" << "43";
        QTest::newRow("other address") << int(Service::LS_DATA) << QStringList { "42|198.51.100.9|bare_metal" } << false << a << "42" << "";
        QTest::newRow("a VM is no bare-metal PC") << int(Service::LS_DATA) << QStringList { "42|" + a + "|vm" } << false << a << "42" << "";
        // The type is compared case-sensitively, unlike the host name in a row further down.
        QTest::newRow("type in another case") << int(Service::LS_DATA) << QStringList { "42|" + a + "|BARE_METAL" } << false << a << "42" << "";
        // Addresses are compared by meaning: the full and the compressed spelling of one IPv6
        // address match.
        QTest::newRow("IPv6 full against compressed") << int(Service::LS_ROOT)
            << QStringList { "42|2001:0db8:0000:0000:0000:0000:0000:0001|bare_metal" } << false << "2001:db8::1" << "42" << "42";
        QTest::newRow("host name in another case") << int(Service::LS_NODES)
            << QStringList { "42|PC.Example.NET|bare_metal" } << true << "pc.example.net" << "42" << "42";
        // Machine 42 fits the address and the ID, yet the attempt is refused. The same shape with
        // a single machine passes in the row above, so it is the second ID that makes the reply
        // ambiguous.
        QTest::newRow("nodes without a type of their own, two ids") << int(Service::LS_NODES)
            << QStringList { "42|" + a + "|bare_metal", "43|198.51.100.9|bare_metal" } << false << a << "42" << "";
        QTest::newRow("id list") << int(Service::LS_ID_LIST) << QStringList { "42|" + a + "|bare_metal" } << false << a << "42" << "42";
        // Refused even though 42 is one of the listed IDs: with this shape a provider ID does not
        // settle which of two machines is meant.
        QTest::newRow("id list naming two") << int(Service::LS_ID_LIST)
            << QStringList { "42|" + a + "|bare_metal", "43|" + a + "|bare_metal" } << false << a << "42" << "";
        // Must be refused and not cut to 5 or rounded to 6, which could name somebody else's
        // machine.
        QTest::newRow("fractional machine id") << int(Service::LS_NODES_ARR) << QStringList { "5.5|" + a + "|bare_metal" } << true << a << "" << "";
        QTest::newRow("negative machine id") << int(Service::LS_NODES_ARR) << QStringList { "-3|" + a + "|bare_metal" } << false << a << "" << "";
    }

    void machineMatching()
    {
        QFETCH(int, shape);
        QFETCH(QStringList, machines);
        QFETCH(bool, numbers);
        QFETCH(QString, address);
        QFETCH(QString, providerId);
        QFETCH(QString, matched);
        QList<Service::Machine> list;
        for (const QString& m : machines) {
            const QStringList parts = m.split('|');
            // Splitting on the bar keeps the colons of IPv6 addresses intact. Each entry needs all
            // three parts, since they are read by index.
            list.append(ServiceTest::machine(parts[0], parts[1], parts[2]));
        }
        Service::Account account = ServiceTest::account(list, Service::LoginShape(shape));
        account.idsAsNumbers = numbers;
        reset({ account });

        Attempt a(this);
        const bool ready = prepare(a, address, providerId);
        // Refusal rows also check the request log, because the message alone would not prove that
        // no command went out.
        if (matched.isEmpty()) {
            QVERIFY(!ready);
            QVERIFY(a.finished());
            QCOMPARE(a.message(), k_NotOne);
            QVERIFY(!a.accepted());
            QCOMPARE(m_Service.requestsFor("/rest_api/job/action").size(), 0);
            return;
        }
        QVERIFY(ready);
        a.manager.sendConfirmed();
        QVERIFY(a.finished());
        QCOMPARE(a.message(), k_Accepted);
        // The vid of the command shows which machine was picked; the message is the same for each
        // successful row.
        QCOMPARE(m_Service.requestsFor("/rest_api/job/action").value(0).queryValue("vid"), matched);
    }

    void signInReplies_data()
    {
        QTest::addColumn<QVariant>("fault"); // none: a wrong password
        QTest::addColumn<QString>("message"); // empty: the machine is found

        // Keeps only the fault's response, as that is what fits into the data column. The test
        // wraps it into a fault again, and an invalid QVariant means that no fault is set.
        auto fault = [](const Service::Fault& f) { return QVariant::fromValue(f.response); };
        QTest::newRow("wrong password") << QVariant() << loginFailed("HTTP 401");
        // The body claims success, so this row proves that the HTTP status is judged before the
        // JSON.
        QTest::newRow("server error") << fault(Service::status(500, R"({"status":true})")) << loginFailed("HTTP 500");
        QTest::newRow("connection closed") << fault(Service::close()) << loginFailed("network or TLS error");
        // Token and machine are complete and correct here; the false status alone has to stop the
        // attempt.
        QTest::newRow("status false") << fault(Service::status(200, R"({"status":false,"data":{"token":"t","vmid":"42","package_server_type":"bare_metal","ip":"203.0.113.7"}})")) << k_NotAccepted;
        // Only the JSON value true counts as success. The text "true" does not.
        QTest::newRow("status as text") << fault(Service::status(200, R"({"status":"true","token":"t","vmid":"42","package_server_type":"bare_metal","ip":"203.0.113.7"})")) << k_NotAccepted;
        QTest::newRow("no token") << fault(Service::status(200, R"({"status":true,"data":{"vmid":"42","package_server_type":"bare_metal","ip":"203.0.113.7"}})")) << k_NotAccepted;
        // In the raw string the backslash and n reach the JSON parser, which turns them into a
        // real line break. The token is later sent as an HTTP header, where a line break would end
        // the header line.
        QTest::newRow("token with a line break") << fault(Service::status(200, R"({"status":true,"token":"a\nb","vmid":"42","package_server_type":"bare_metal","ip":"203.0.113.7"})")) << k_NotAccepted;
        QTest::newRow("plain text token") << fault(Service::raw(200, "bare-token", "text/plain")) << k_NotAccepted;
        // A token beside the data object is good enough when the object holding the machine has
        // none.
        QTest::newRow("root token when the account has none") << fault(Service::status(200, R"({"status":true,"token":"t","data":{"vmid":"42","package_server_type":"bare_metal","ip":"203.0.113.7"}})")) << "";
        // The limit is inclusive: 65536 bytes pass, and the next row fails with a single byte
        // more.
        QTest::newRow("exactly 64 KiB") << fault(Service::status(200, paddedLogin(65536))) << "";
        QTest::newRow("one byte over 64 KiB") << fault(Service::status(200, paddedLogin(65537))) << k_TooLarge;
        QTest::newRow("streamed oversized reply") << fault(Service::oversized(1024 * 1024)) << k_TooLarge;
    }

    void signInReplies()
    {
        QFETCH(QVariant, fault);
        QFETCH(QString, message);
        if (fault.isValid()) {
            m_Service.setFault("/rest_api/login", { fault.value<TestHttpsServer::Response>(), -1 });
        }
        Attempt a(this);
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        // The wrong password is used only where no fault is set, so in the other rows the reply
        // alone decides the outcome.
        a.manager.submitCredentials(ServiceTest::user(), fault.isValid() ? ServiceTest::password() : QStringLiteral("wrong"));
        if (message.isEmpty()) {
            QVERIFY(a.ready.wait(TestDeadline::ms()));
            a.manager.cancelPreparation();
            return;
        }
        QVERIFY(a.finished());
        QVERIFY(!a.accepted());
        QCOMPARE(a.message(), message);
        // A failed sign-in must not pass through the ready stage on its way, or the user could be
        // offered a command that cannot be sent.
        QCOMPARE(a.ready.count(), 0);
        QCOMPARE(m_Service.requestsFor("/rest_api/job/action").size(), 0);
    }

    void shutdownReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");   // the provider's body; empty: its acknowledgement
        QTest::addColumn<QVariant>("fault");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");

        auto fault = [](const Service::Fault& f) { return QVariant::fromValue(f.response); };
        QTest::newRow("acknowledged") << QByteArray() << QVariant() << true << k_Accepted;
        // The msg value is a string that itself holds JSON. It has to be parsed as well, because
        // its false status overrules the true one at the root.
        QTest::newRow("msg text holding status false") << QByteArray("{\"status\":true,\"msg\":\"{\\\"status\\\":false}\"}") << QVariant() << false << k_NotConfirmed;
        QTest::newRow("msg object with status false") << QByteArray(R"({"status":true,"msg":{"status":false}})") << QVariant() << false << k_NotConfirmed;
        // The mere presence of an error key counts as a failure, even with a null value.
        QTest::newRow("msg object with an error") << QByteArray(R"({"status":true,"msg":{"error":null}})") << QVariant() << false << k_NotConfirmed;
        QTest::newRow("root error") << QByteArray(R"({"status":true,"error":"busy"})") << QVariant() << false << k_NotConfirmed;
        // A msg that is not JSON carries no verdict, so the true status at the root stands.
        QTest::newRow("msg plain text") << QByteArray(R"({"status":true,"msg":"queued"})") << QVariant() << true << k_Accepted;
        QTest::newRow("msg text holding status true") << QByteArray("{\"status\":true,\"msg\":\"{\\\"status\\\":true}\"}") << QVariant() << true << k_Accepted;
        QTest::newRow("status as text") << QByteArray(R"({"status":"true"})") << QVariant() << false << k_NotConfirmed;
        QTest::newRow("array") << QByteArray("[true]") << QVariant() << false << k_NotConfirmed;
        QTest::newRow("server error") << QByteArray() << fault(Service::status(500)) << false << notAcknowledged("HTTP 500");
        QTest::newRow("connection closed") << QByteArray() << fault(Service::close()) << false << notAcknowledged("network or TLS error");
        // 70000 bytes is past the 65536 that a sign-in reply may have. The attempt ends with the
        // same text as there.
        QTest::newRow("oversized") << QByteArray() << fault(Service::oversized(70000)) << false << k_TooLarge;
    }

    void shutdownReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QVariant, fault);
        Service::Account account = ServiceTest::account({ ServiceTest::machine("42") });
        // An empty reply leaves the fake's own acknowledgement in place, which the rows with a
        // fault rely on too.
        account.forceShutdownReply = reply;
        reset({ account });
        Attempt a(this);
        QVERIFY(prepare(a));
        if (fault.isValid()) {
            m_Service.setFault("/rest_api/job/action", { fault.value<TestHttpsServer::Response>(), -1 });
        }
        a.manager.sendConfirmed();
        QVERIFY(a.finished());
        // QTEST reads the expected value from the data column of that name, which is why accepted
        // and message are not fetched above.
        QTEST(a.accepted(), "accepted");
        QTEST(a.message(), "message");
        QVERIFY(!a.manager.busy());
    }

    void expiredTokenIsNotAnAcknowledgement()
    {
        Attempt a(this);
        QVERIFY(prepare(a));
        // Expires the token between signing in and sending. The resulting 401 must be worded as a
        // missing acknowledgement, not as a failed login, because the command has already gone
        // out.
        m_Service.expireTokens();
        a.manager.sendConfirmed();
        QVERIFY(a.finished());
        QCOMPARE(a.message(), notAcknowledged("HTTP 401"));
    }

    void deadlines_data()
    {
        QTest::addColumn<QString>("stalled"); // the path that stalls, or "confirm"
        QTest::addColumn<QString>("message");
        QTest::newRow("sign-in") << "/rest_api/login" << k_AuthTimedOut;
        QTest::newRow("confirmation") << "confirm" << k_AuthTimedOut;
        QTest::newRow("force shutdown") << "/rest_api/job/action" << k_NoAck;
    }

    void deadlines()
    {
        QFETCH(QString, stalled);
        Attempt a(this);
        // The arguments are the limits for signing in, for confirming and for the shutdown reply,
        // in that order. Only the one under test is 200 ms; the others are 20 seconds, so it is
        // clear which one ended the attempt.
        a.manager.setDeadlines(stalled == "/rest_api/login" ? 200 : 20000, stalled == "confirm" ? 200 : 20000,
                               stalled == "/rest_api/job/action" ? 200 : 20000);
        // "confirm" is no path and needs no fault: the test simply leaves the attempt in the ready
        // stage until its deadline passes.
        if (stalled.startsWith('/')) {
            m_Service.setFault(stalled, Service::stall());
        }
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        a.manager.submitCredentials(ServiceTest::user(), ServiceTest::password());
        if (stalled != "/rest_api/login") {
            QVERIFY(a.ready.wait(TestDeadline::ms()));
        }
        if (stalled == "/rest_api/job/action") {
            a.manager.sendConfirmed();
            // A sent command cannot be taken back.
            a.manager.cancelPreparation();
            QVERIFY(a.manager.commandSent());
            QCOMPARE(a.completed.count(), 0);
        }
        QVERIFY(a.finished());
        QTEST(a.message(), "message");
        QVERIFY(!a.accepted());
    }

    void cancelling_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("awaiting credentials") << int(HardShutdownManager::Credentials);
        QTest::newRow("signing in") << int(HardShutdownManager::Authenticating);
        QTest::newRow("ready") << int(HardShutdownManager::Ready);
    }

    void cancelling()
    {
        QFETCH(int, stage);
        if (stage == HardShutdownManager::Authenticating) {
            m_Service.setFault("/rest_api/login", Service::stall());
        }
        Attempt a(this);
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        // Relies on the enum order Credentials, Authenticating, Ready. Reordering the stages would
        // make this test skip or add a sign-in.
        if (stage >= HardShutdownManager::Authenticating) {
            a.manager.submitCredentials(ServiceTest::user(), ServiceTest::password());
        }
        if (stage == HardShutdownManager::Ready) {
            QVERIFY(a.ready.wait(TestDeadline::ms()));
        }
        QCOMPARE(int(a.manager.stage()), stage);
        a.manager.cancelPreparation();
        // Checked without waiting, so cancelling has to report its end before cancelPreparation()
        // returns.
        QCOMPARE(a.completed.count(), 1);
        QCOMPARE(a.message(), k_Cancelled);
        QVERIFY(!a.manager.busy());
        // After the end both calls must do nothing: no command is sent, and completed is not
        // emitted a second time.
        a.manager.sendConfirmed();
        a.manager.cancelPreparation();
        QCOMPARE(a.completed.count(), 1);
        QCOMPARE(m_Service.requestsFor("/rest_api/job/action").size(), 0);
    }

    void rememberedSignIn_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("apiBase"); // "default" for the attempt's own base
        QTest::addColumn<bool>("used");

        const QString uuid = ServiceTest::kHostUuid;
        QTest::newRow("9 minutes old") << qint64(9 * 60000) << uuid << ServiceTest::kAddress << "default" << true;
        // The age limit is 600000 ms and exclusive: 599999 is still used, while exactly 10 minutes
        // in the next row is not.
        QTest::newRow("just under 10 minutes") << qint64(599999) << uuid << ServiceTest::kAddress << "default" << true;
        QTest::newRow("10 minutes old") << qint64(10 * 60000) << uuid << ServiceTest::kAddress << "default" << false;
        // A UUID that differs only in case counts as another host here.
        QTest::newRow("other host") << qint64(0) << uuid.toUpper() << ServiceTest::kAddress << "default" << false;
        QTest::newRow("other address") << qint64(0) << uuid << "198.51.100.9" << "default" << false;
        // Not used although it denotes the same IPv4 address. In doubt the manager asks again,
        // which costs the user a prompt but cannot reuse a sign-in for the wrong machine.
        QTest::newRow("same address in another form") << qint64(0) << uuid << "::ffff:203.0.113.7" << "default" << false;
        // The placeholder is filled with the fake's port at run time, so only the spelling of the
        // base address tells this row from a usable one.
        QTest::newRow("other base address") << qint64(0) << uuid << ServiceTest::kAddress << "https://localhost:%1" << false;
    }

    void rememberedSignIn()
    {
        QFETCH(qint64, ageMs);
        QFETCH(QString, uuid);
        QFETCH(QString, address);
        QFETCH(QString, apiBase);
        QFETCH(bool, used);
        const QByteArray reply = powerOnSignIn();
        QVERIFY(!reply.isEmpty());
        // Removes the login made by powerOnSignIn(), so the counts below cover the manager's
        // requests alone.
        m_Service.clearRequests();

        Attempt a(this);
        a.manager.rememberLogin(uuid, address,
                                apiBase == "default" ? base() : apiBase.arg(m_Service.port()), reply);
        // Must come after rememberLogin(), which takes its time from the same clock; moving it up
        // would leave every sign-in with an age of zero.
        m_Now += ageMs;
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        if (!used) {
            QVERIFY(a.manager.awaitingCredentials());
            a.manager.cancelPreparation();
            QCOMPARE(m_Service.requests().size(), 0);
            return;
        }
        // With a usable sign-in there is nothing to wait for, so ready is already emitted when
        // begin() returns.
        QCOMPARE(a.ready.count(), 1);
        QCOMPARE(a.manager.stage(), HardShutdownManager::Ready);
        a.manager.sendConfirmed();
        QVERIFY(a.finished());
        QCOMPARE(a.message(), k_Accepted);
        QCOMPARE(m_Service.requestsFor("/rest_api/login").size(), 0);
        QCOMPARE(m_Service.requestsFor("/rest_api/job/action").size(), 1);

        // It served one attempt.
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        QVERIFY(a.manager.awaitingCredentials());
        a.manager.cancelPreparation();
    }

    void rememberedSignInIsForgottenWhenAnyAttemptEnds()
    {
        const QByteArray reply = powerOnSignIn();
        Attempt a(this);
        a.manager.rememberLogin(ServiceTest::kHostUuid, ServiceTest::kAddress, base(), reply);
        // The remembered sign-in does not fit this host and is not used for it. Ending the attempt
        // still drops it, so the right host is asked for its account afterwards.
        a.manager.begin("other-host", ServiceTest::kAddress, "42", base());
        a.manager.cancelPreparation();
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        QVERIFY(a.manager.awaitingCredentials());
        a.manager.cancelPreparation();

        // Too long to remember.
        a.manager.rememberLogin(ServiceTest::kHostUuid, ServiceTest::kAddress, base(), paddedLogin(65537));
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        QVERIFY(a.manager.awaitingCredentials());
        a.manager.cancelPreparation();
    }

    void invalidAttemptSendsNothing_data()
    {
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("providerId");
        QTest::addColumn<QString>("apiBase"); // %1: the fake's port

        const QString uuid = ServiceTest::kHostUuid;
        const QString address = ServiceTest::kAddress;
        QTest::newRow("http") << uuid << address << "42" << "http://127.0.0.1:%1";
        QTest::newRow("user information") << uuid << address << "42" << "https://user:pw@127.0.0.1:%1";
        QTest::newRow("query") << uuid << address << "42" << "https://127.0.0.1:%1/?a=1";
        QTest::newRow("fragment") << uuid << address << "42" << "https://127.0.0.1:%1/#x";
        QTest::newRow("no host") << uuid << address << "42" << "https:///rest_api";
        // IDs are compared and sent as text, so "012" is turned down and not read as 12.
        QTest::newRow("provider id with a leading zero") << uuid << address << "012" << "https://127.0.0.1:%1";
        QTest::newRow("provider id not a number") << uuid << address << "4a" << "https://127.0.0.1:%1";
        // Blanks alone count as no address, since the surrounding blanks are removed first.
        QTest::newRow("no address") << uuid << "  " << "42" << "https://127.0.0.1:%1";
        QTest::newRow("no host UUID") << "" << address << "42" << "https://127.0.0.1:%1";
    }

    void invalidAttemptSendsNothing()
    {
        QFETCH(QString, uuid);
        QFETCH(QString, address);
        QFETCH(QString, providerId);
        QFETCH(QString, apiBase);
        // With an account in the store, an attempt that was wrongly let through would sign in at
        // once and show up in the request log. Without it, the log would stay empty either way.
        QVERIFY(SecureStore::setCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth,
                                            { ServiceTest::user(), ServiceTest::password() }, false));
        Attempt a(this);
        // The row without a placeholder is passed on as it is, because QString::arg() prints a
        // warning when it finds nothing to replace.
        a.manager.begin(uuid, address, providerId, apiBase.contains("%1") ? apiBase.arg(m_Service.port()) : apiBase);
        QCOMPARE(a.completed.count(), 1);
        QCOMPARE(a.message(), k_Invalid);
        QCOMPARE(a.completed.first().at(0).toString(), uuid);
        // A refused attempt reports completed without started, so receivers must not count on the
        // two coming in pairs.
        QCOMPARE(a.started.count(), 0);
        QVERIFY(!a.manager.busy());
        // Long enough for a request that was sent by mistake to arrive.
        QTest::qWait(300);
        QCOMPARE(m_Service.requests().size(), 0);
    }

    void untrustedCertificate()
    {
        ServiceTest::trustFakeService(false);
        Attempt a(this);
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        a.manager.submitCredentials(ServiceTest::user(), ServiceTest::password());
        QVERIFY(a.finished());
        QCOMPARE(a.message(), loginFailed("network or TLS error"));
        // The TLS handshake fails before any HTTP is written, so the typed password does not reach
        // the service.
        QCOMPARE(m_Service.requests().size(), 0);
    }

    void receiverOfStartedEndsTheAttempt()
    {
        QVERIFY(SecureStore::setCredentials(ServiceTest::kHostUuid, SecureStore::APIAuth,
                                            { ServiceTest::user(), ServiceTest::password() }, false));
        Attempt a(this);
        // Both objects live in one thread, so the connection is direct and the cancel runs inside
        // begin(), while started is still being emitted. begin() must notice that its attempt is
        // over and not go on to sign in with the stored account.
        connect(&a.manager, &HardShutdownManager::started, &a.manager, [&a] { a.manager.cancelPreparation(); });
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        QCOMPARE(a.completed.count(), 1);
        QCOMPARE(a.message(), k_Cancelled);
        QVERIFY(!a.manager.busy());
        // A sign-in begun by mistake would arrive only after the event loop has run, so the log is
        // checked after a pause.
        QTest::qWait(300);
        QCOMPARE(m_Service.requests().size(), 0);
    }

    void onlyOneAttemptAtATime()
    {
        Attempt a(this);
        a.manager.begin(ServiceTest::kHostUuid, ServiceTest::kAddress, "42", base());
        // Ignored without any signal while the first attempt is open. The UUID reported at the end
        // confirms that the first attempt's values were not overwritten.
        a.manager.begin("other", "198.51.100.9", "43", base());
        QCOMPARE(a.started.count(), 1);
        // An empty password is not submitted; the attempt stays where it is and can still be given
        // an account.
        a.manager.submitCredentials(ServiceTest::user(), QString());
        QVERIFY(a.manager.awaitingCredentials());
        a.manager.cancelPreparation();
        QCOMPARE(a.completed.first().at(0).toString(), QString::fromLatin1(ServiceTest::kHostUuid));
    }
};

QTEST_MAIN(TestHardShutdownManager)
#include "tst_hardshutdownmanager.moc"
