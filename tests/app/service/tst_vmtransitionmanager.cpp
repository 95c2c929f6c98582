// The VM transition manager against the test host's web API and VM simulator: host shutdown with
// its cool-down, the identity-checked VM stop, and the VM start with its GPU preflight, the
// user's consent to a restart and readiness polling, including the simulator's faults.
#include "backend/identitymanager.h"
#include "deadline.h"
#include "hosttestsupport.h"
#include "service/vmtransitionmanager.h"
#include "testhostprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// These credentials serve both sides: init() sets them as the host's web API login and attach()
// gives them to the manager by default. A test that needs a mismatch overrides one side, as the
// "wrong password" row does.
const char* const kUser = "sunshine";
const char* const kPassword = "test-password";
// The hexadecimal letters are lower case, so toUpper() gives a string that differs as text but
// names the same UUID. The letter-case checks in stop() and startStoppedVmBecomesReady() depend on
// that.
const char* const kVmUuid = "7a1b2c3d-0000-4000-8000-000000000007";
constexpr int kVmId = 7;
// The readiness limit that attach() hands to the manager. It is generous so that an ordinary start
// ends by becoming ready; deadlineDuringConfirmation() replaces it with 1500 to reach the limit on
// purpose.
constexpr int kWaitMs = 60000;

// Every signal of the manager in the order it came, with its arguments.
class Journal : public QObject
{
public:
    // Signals sent before construction are not recorded, so the tests build the journal after
    // attach() and before the first call they examine. The manager is kept as a plain pointer and
    // must outlive the journal, which holds because each test declares the manager first.
    explicit Journal(VmTransitionManager& manager)
    {
        m_manager = &manager;
        // The lambdas have this object as their context, so the connections end with the journal.
        // Both objects live in one thread, so each lambda runs inside the emit and the recorded
        // order is the emission order. The prefix "errorOccurred:" is 14 characters long, and the
        // failure tests cut it off with mid(14).
        connect(&manager, &VmTransitionManager::errorOccurred, this, [this](const QString& m) { add("errorOccurred:" + m); });
        connect(&manager, &VmTransitionManager::cancelled, this, [this] { add("cancelled"); });
        connect(&manager, &VmTransitionManager::transitionComplete, this,
                [this](const QString& mode) { add("transitionComplete:" + mode); });
        connect(&manager, &VmTransitionManager::powerOnNeeded, this, [this] { add("powerOnNeeded"); });
        connect(&manager, &VmTransitionManager::hostShutdownInitiated, this, [this] { add("hostShutdownInitiated"); });
        connect(&manager, &VmTransitionManager::vmStarted, this, [this](int id) { add(QStringLiteral("vmStarted:%1").arg(id)); });
        connect(&manager, &VmTransitionManager::vmReady, this, [this] { add("vmReady"); });
        connect(&manager, &VmTransitionManager::preparationConfirmationRequired, this,
                [this] { add("preparationConfirmationRequired"); });
        connect(&manager, &VmTransitionManager::vmStopped, this,
                [this](int id, const QString& uuid) { add(QStringLiteral("vmStopped:%1:%2").arg(id).arg(uuid)); });
        // Ticks go into their own list, as status lines do, so they cannot shift the event
        // positions that some tests check, such as the last two events.
        connect(&manager, &VmTransitionManager::countdownTick, this, [this](int s) { m_ticks.append(s); });
        // The status text is read from the manager while the signal is being delivered. That keeps
        // short-lived lines that a test could no longer read from statusLine() after waiting.
        connect(&manager, &VmTransitionManager::statusChanged, this, [this] { m_statuses.append(m_manager->statusLine()); });
    }
    QStringList events() const { return m_order; }
    QList<int> ticks() const { return m_ticks; }
    QStringList statuses() const { return m_statuses; }
    bool has(const QString& event) const { return m_order.contains(event); }
    bool hasPrefix(const QString& prefix) const
    {
        return std::any_of(m_order.begin(), m_order.end(), [&](const QString& e) { return e.startsWith(prefix); });
    }
    // Runs the event loop until the event is in the list, and returns false on timeout. The list
    // is never cleared, so an event that came earlier satisfies the wait at once; waiting for a
    // second occurrence needs a count instead.
    bool waitFor(const QString& event, int timeoutMs = TestDeadline::ms())
    {
        return QTest::qWaitFor([&] { return has(event); }, timeoutMs);
    }
    bool waitForPrefix(const QString& prefix, int timeoutMs = TestDeadline::ms())
    {
        return QTest::qWaitFor([&] { return hasPrefix(prefix); }, timeoutMs);
    }

private:
    void add(const QString& event) { m_order.append(event); }
    VmTransitionManager* m_manager = nullptr;
    QStringList m_order;
    QList<int> m_ticks;
    QStringList m_statuses;
};

// Builds one VM entry for the simulator's configuration. An override replaces a default or adds a
// key: vm({ { "status", "running" } }) keeps the id and UUID and adds the status. Without a
// status, the tests treat the VM as stopped.
QJsonObject vm(const QJsonObject& overrides = {})
{
    // startReadyAtOnce() expects 48989 back from readyProxyHttpPort(), so this port and that check
    // must change together.
    QJsonObject v { { "id", kVmId }, { "uuid", kVmUuid }, { "name", "Gaming VM" }, { "proxyHttpPort", 48989 },
                    { "proxyHttpsPort", 48984 } };
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        v[it.key()] = it.value();
    }
    return v;
}

} // namespace

// All tests share one host process, and init() brings it back to a known state before each of
// them. The managers are local to the tests, so no flow or timer survives from one test to the
// next.
class TestVmTransitionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void webApiPort_data();
    void webApiPort();
    void refusedWithoutAddressOrPin_data();
    void refusedWithoutAddressOrPin();
    void shutdown_data();
    void shutdown();
    void shutdownCooldownThenPowerOn();
    void secondCertificateSendsNothing();
    void noAuthorizationWithoutUser();
    void stop_data();
    void stop();
    void stopStoppedVmSendsNothing();
    void stopWhileCooldownRuns();
    void startReadyAtOnce();
    void startStoppedVmBecomesReady();
    void startConfirmationRecordsRestartFlag();
    void startDeclinedSendsNothing();
    void startAlreadyAssigned();
    void startDroppedConnectionThenReady();
    void startFailures_data();
    void startFailures();
    void deadlineDuringConfirmation();
    void cancelAbortsOnlyOwnReplies();
    void hostileRepliesFail_data();
    void hostileRepliesFail();

private:
    // The time scale is passed on as vmTimeScale. The default of 40 lets the simulated VM become
    // ready within a test, while startAlreadyAssigned() passes 0 and relies on the VM staying
    // unready.
    void configureVms(const QJsonObject& host, const QJsonObject& faults = {}, double timeScale = 40);
    void attach(VmTransitionManager& manager, const QString& user = kUser, const QString& password = kPassword);
    QJsonArray webApiRequests(const QString& path = QString());
    QJsonObject lastBody(const QString& path);

    // Declared before the host, so it is destroyed after it: the settings directory is still there
    // while the host process is being shut down.
    QTemporaryDir m_settings;
    TestHostProcess m_host;
};

void TestVmTransitionManager::initTestCase()
{
    // Settings are redirected before the identity manager is first used here, so an identity it
    // reads or stores through them stays apart from the user's own settings.
    useTemporarySettings(m_settings);
    IdentityManager::get()->getUniqueId();
    // Qt Test runs none of the test functions when initTestCase() fails, so a host that cannot
    // start gives one clear message instead of a failure in each test.
    QVERIFY2(m_host.start("sunshine"), qPrintable(m_host.lastError()));
}

// Qt Test calls this before each test function and before each data row. The order counts: reset
// first, then a web API that accepts the standard login and a host with one stopped VM, and the
// request log last, so that the tests can compare request counts from zero.
void TestVmTransitionManager::init()
{
    QVERIFY(m_host.reset());
    QVERIFY(m_host.configure({ { "webApi", QJsonObject { { "user", kUser }, { "password", kPassword },
                                                         { "reply", QJsonObject { { "status", true } } } } } }));
    configureVms(QJsonObject { { "vms", QJsonArray { vm() } } });
    QVERIFY(m_host.clearRequests());
}

void TestVmTransitionManager::configureVms(const QJsonObject& host, const QJsonObject& faults, double timeScale)
{
    // All three keys are sent each time, so a call that names no faults sends an empty fault
    // object and the default scale. A QVERIFY that fails here leaves this helper and not the
    // calling test, although the test is still reported as failed.
    QVERIFY(m_host.configure({ { "vmHost", host }, { "vmTimeScale", timeScale }, { "vmFaults", faults } }));
}

void TestVmTransitionManager::attach(VmTransitionManager& manager, const QString& user, const QString& password)
{
    // Takes the host UUID and the certificate from the running host, so the manager's identity and
    // pin checks pass unless a test changes the host afterwards.
    manager.setComputer(m_host.address(), m_host.httpsPort(), user, password, m_host.config().value("uuid").toString(),
                        m_host.certificate());
    // A cool-down of 3 seconds, an interval of 50 between readiness polls, and the readiness
    // limit. A test that wants other values calls setTimingsForTesting() again after attach(), as
    // stopWhileCooldownRuns() does with 300.
    manager.setTimingsForTesting(3, 50, kWaitMs);
}

// Filters the host's request log down to its web API listener, keeping the log's order. An empty
// path selects each web API request. The path must match exactly and does not contain the query,
// which the log holds in a field of its own.
QJsonArray TestVmTransitionManager::webApiRequests(const QString& path)
{
    QJsonArray selected;
    for (const QJsonValue& value : m_host.requests()) {
        const QJsonObject request = value.toObject();
        if (request.value("listener").toString() == "webapi"
            && (path.isEmpty() || request.value("path").toString() == path)) {
            selected.append(request);
        }
    }
    return selected;
}

// Returns the JSON body of the latest request to the path. The result is an empty object when
// there was no such request or when its body is not a JSON object, so comparing it with a filled
// object fails in those cases too.
QJsonObject TestVmTransitionManager::lastBody(const QString& path)
{
    const QJsonArray requests = webApiRequests(path);
    if (requests.isEmpty()) {
        return {};
    }
    return QJsonDocument::fromJson(requests.last().toObject().value("body").toString().toUtf8()).object();
}

// Header names are compared without regard to case, as HTTP defines them. The first match wins. An
// absent header and one with an empty value both give an empty string, so isEmpty() alone does not
// tell them apart.
static QString header(const QJsonObject& request, const QString& name)
{
    for (const QJsonValue& h : request.value("headers").toArray()) {
        if (h.toArray()[0].toString().compare(name, Qt::CaseInsensitive) == 0) {
            return h.toArray()[1].toString();
        }
    }
    return QString();
}

// The expected port is the given one plus 6: 47984 gives 47990, and 1 gives 7. The upper edge is
// 65529, which gives 65535, the highest valid port. From 65530 the sum would be 65536, so the
// result falls back to 47990, as it does for zero and negative input.
void TestVmTransitionManager::webApiPort_data()
{
    QTest::addColumn<int>("gameStreamPort");
    QTest::addColumn<int>("expected");
    QTest::newRow("default") << 47984 << 47990;
    QTest::newRow("zero") << 0 << 47990;
    QTest::newRow("negative") << -5 << 47990;
    QTest::newRow("65529") << 65529 << 65535;
    QTest::newRow("65530") << 65530 << 47990;
    QTest::newRow("one") << 1 << 7;
}

void TestVmTransitionManager::webApiPort()
{
    QFETCH(int, gameStreamPort);
    QFETCH(int, expected);
    QCOMPARE(VmTransitionManager::webApiPort(gameStreamPort), expected);
}

// In each row exactly one requirement is missing, so the error shows which check refused the call.
// The texts are compared as beginnings.
void TestVmTransitionManager::refusedWithoutAddressOrPin_data()
{
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("pin");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty address") << false << true << "The host address is unknown. Refresh the host and try again.";
    QTest::newRow("no pinned certificate") << true << false << "The host has no pinned certificate";
}

// Makes three calls in a row without running the event loop between them, so the refusals have to
// come synchronously. Had one call started a flow, the next would report a transition in progress
// instead of the expected text.
void TestVmTransitionManager::refusedWithoutAddressOrPin()
{
    QFETCH(bool, address);
    QFETCH(bool, pin);
    QFETCH(QString, error);

    VmTransitionManager manager;
    manager.setComputer(address ? m_host.address() : QString(), m_host.httpsPort(), kUser, kPassword,
                        m_host.config().value("uuid").toString(), pin ? m_host.certificate() : QSslCertificate());
    Journal journal(manager);
    manager.shutdownHost();
    manager.stopVm(kVmId, kVmUuid);
    manager.startVm(kVmId, kVmUuid);
    const QStringList events = journal.events();
    QCOMPARE(events.size(), 3);
    for (const QString& event : events) {
        QVERIFY2(event.startsWith("errorOccurred:" + error), qPrintable(event));
    }
    QVERIFY(!manager.flowActive());
    // Nothing reached any host (in particular not 127.0.0.1's web API).
    QTest::qWait(200);
    // The wait before this check runs the event loop, so a request sent by mistake would have had
    // time to arrive and be counted.
    QCOMPARE(webApiRequests().size(), 0);
}

// The rows settle which outcomes count as an accepted shutdown. A refusal with a text, a rejected
// login and an HTTP error status fail; a lost connection, an empty or unreadable body, and a
// refusal without any text start the cool-down.
void TestVmTransitionManager::shutdown_data()
{
    QTest::addColumn<QJsonObject>("web");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("error");

    auto reply = [](const QJsonValue& v) { return QJsonObject { { "reply", v } }; };
    QTest::newRow("status true") << reply(QJsonObject { { "status", true } }) << kPassword << true << "";
    QTest::newRow("refused with error text")
        << reply(QJsonObject { { "status", false }, { "error", "busy" } }) << kPassword << false << "busy";
    QTest::newRow("refused with message text")
        << reply(QJsonObject { { "status", false }, { "message", "not now" } }) << kPassword << false << "not now";
    // The same status as in the two rows above, but with neither "error" nor "message". The text
    // decides between failure and cool-down here, not the status alone.
    QTest::newRow("refused without text starts the cool-down")
        << reply(QJsonObject { { "status", false } }) << kPassword << true << "";
    QTest::newRow("empty body") << QJsonObject { { "rawBody", "" } } << kPassword << true << "";
    QTest::newRow("body not JSON") << QJsonObject { { "rawBody", "<html/>" } } << kPassword << true << "";
    // "close" is not a web API setting: shutdown() recognises the key and turns it into a fault on
    // the endpoint.
    QTest::newRow("connection dropped") << QJsonObject { { "close", true } } << kPassword << true << "";
    // The empty object keeps the standard host configuration, so the password given to the manager
    // is the sole difference from the accepted case.
    QTest::newRow("wrong password")
        << QJsonObject {} << "nope" << false << "Unable to connect. Check your host credentials and try again.";
    QTest::newRow("HTTP 500 fails") << QJsonObject { { "httpStatus", 500 } } << kPassword << false
                                    << "Host shutdown failed: ";
    QTest::newRow("HTTP 403 fails") << QJsonObject { { "httpStatus", 403 } } << kPassword << false
                                    << "Host shutdown failed: ";
}

void TestVmTransitionManager::shutdown()
{
    QFETCH(QJsonObject, web);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(QString, error);

    // Starts from the working configuration and lays the row's keys over it, so a row states just
    // what differs from a normal reply.
    QJsonObject config { { "user", kUser }, { "password", kPassword }, { "reply", QJsonObject { { "status", true } } } };
    for (auto it = web.begin(); it != web.end(); ++it) {
        if (it.key() != "close") {
            config[it.key()] = it.value();
        }
    }
    QVERIFY(m_host.configure({ { "webApi", config } }));
    if (web.contains("close")) {
        // The fault closes the connection on the shutdown request itself, so the manager sees a
        // request without an answer rather than an unreachable host.
        QVERIFY(m_host.setFault("webapi:shutdown", QJsonObject { { "close", true } }));
    }

    VmTransitionManager manager;
    attach(manager, kUser, password);
    Journal journal(manager);
    manager.shutdownHost();
    // Checked before the event loop runs: the flow and its status line must be in place as soon as
    // shutdownHost() returns, not when the reply comes.
    QVERIFY(manager.flowActive());
    QCOMPARE(manager.statusLine(), QString("Requesting host shutdown..."));

    if (accepted) {
        QVERIFY(journal.waitFor("hostShutdownInitiated"));
        QVERIFY(manager.accepted());
        QVERIFY(manager.flowActive());
        // Read right after the acceptance and before the first tick one second later, so the full
        // 3 seconds are still left.
        QCOMPARE(manager.remainingSeconds(), 3);
        QCOMPARE(manager.statusLine(), QString("Computer shutting down — please wait 0m 3s"));
        // Ends the cool-down at once, so the row does not have to sit through it. The request
        // checks below need just what the host has already logged.
        manager.cancel();
    }
    else {
        QVERIFY(journal.waitForPrefix("errorOccurred:"));
        QVERIFY2(journal.hasPrefix("errorOccurred:" + error), qPrintable(journal.events().join('|')));
        QVERIFY(!manager.flowActive());
        QVERIFY(!manager.accepted());
        QVERIFY(!journal.has("hostShutdownInitiated"));
        // A failed shutdown reports its error alone. A failed stop differs: there "cancelled"
        // comes right before the error, as stop() checks.
        QVERIFY(!journal.has("cancelled"));
    }

    const QJsonArray posts = webApiRequests("/api/system/shutdown");
    // Qt's HTTP layer sends a request again when the connection closes before any answer.
    QVERIFY(web.contains("close") ? posts.size() >= 1 : posts.size() == 1);
    const QJsonObject post = posts[0].toObject();
    QCOMPARE(post.value("method").toString(), QString("POST"));
    QCOMPARE(post.value("body").toString(), QString("{}"));
    QCOMPARE(header(post, "Content-Type"), QString("application/json"));
    QCOMPARE(header(post, "Accept"), QString("application/json"));
    // The expected value is built from the row's password, so the "wrong password" row expects the
    // encoding of "sunshine:nope". This shows that the manager sends what it was given, also when
    // the host rejects it.
    QCOMPARE(header(post, "Authorization"),
             QString("Basic " + QByteArray(QString("%1:%2").arg(kUser, password).toUtf8()).toBase64()));
}

// Lets the whole cool-down run in real time, with an explicit limit of 20 seconds for the wait.
// From 3 seconds the ticks are 2, 1 and 0; the starting value is not reported as a tick.
void TestVmTransitionManager::shutdownCooldownThenPowerOn()
{
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.startTransition("PASSTHROUGH");
    QVERIFY(journal.waitFor("powerOnNeeded", 20000));

    QCOMPARE(journal.ticks(), (QList<int> { 2, 1, 0 }));
    QVERIFY(journal.statuses().contains("Switching graphics mode — 0m 2s remaining"));
    QCOMPARE(manager.statusLine(), QString("Computer ready — starting up now"));
    // At the end the flow is over, yet accepted() stays true and the manager waits for the host to
    // come online. flowActive() and accepted() therefore answer different questions and cannot
    // stand in for each other.
    QVERIFY(manager.waitingForOnline());
    QVERIFY(manager.accepted());
    QVERIFY(!manager.flowActive());
    const QStringList events = journal.events();
    // Order matters to a listener: completion is reported first, and the request to power on is
    // the last event.
    QCOMPARE(events.mid(events.size() - 2), (QStringList { "transitionComplete:baremetal", "powerOnNeeded" }));

    // An unknown mode starts nothing.
    manager.startTransition("gaming");
    // Checked without waiting, because an unknown mode is refused inside the call itself.
    QVERIFY(journal.has("errorOccurred:Invalid mode selected. Please try again."));
}

// The manager pins one certificate and the host is switched to another, so the connection has to
// fail before the request goes out. Both checks on the log are needed: no shutdown request
// arrived, and nothing that did arrive carried the login.
void TestVmTransitionManager::secondCertificateSendsNothing()
{
    QVERIFY(m_host.configure({ { "secondCertificate", true } }));
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.shutdownHost();
    QVERIFY(journal.waitForPrefix("errorOccurred:"));
    QVERIFY2(journal.hasPrefix("errorOccurred:Host shutdown failed: "), qPrintable(journal.events().join('|')));
    QVERIFY(!journal.has("hostShutdownInitiated"));
    QVERIFY(!manager.flowActive());
    for (const QJsonValue& request : webApiRequests()) {
        QVERIFY(header(request.toObject(), "Authorization").isEmpty());
    }
    QCOMPARE(webApiRequests("/api/system/shutdown").size(), 0);
}

// A password without a user name must not lead to an Authorization header. The host is given empty
// credentials as well, and the test waits for the request to appear in the log rather than for a
// signal, because the header is what matters here.
void TestVmTransitionManager::noAuthorizationWithoutUser()
{
    QVERIFY(m_host.configure({ { "webApi", QJsonObject { { "user", "" }, { "password", "" },
                                                         { "reply", QJsonObject { { "status", true } } } } } }));
    VmTransitionManager manager;
    attach(manager, QString(), "a password");
    Journal journal(manager);
    manager.shutdownHost();
    QVERIFY(QTest::qWaitFor([&] { return webApiRequests("/api/system/shutdown").size() == 1; }, TestDeadline::ms()));
    QVERIFY(header(webApiRequests("/api/system/shutdown")[0].toObject(), "Authorization").isEmpty());
    manager.cancel();
}

// A row gives the UUID the user picked, the host's state and faults, and the expected result. A
// count of 0 means the flow ended before a stop request was sent; 1 means the host received the
// request and its answer decided.
void TestVmTransitionManager::stop_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("askedUuid");
    QTest::addColumn<QJsonObject>("host");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("error");     // empty: the VM stops
    QTest::addColumn<int>("stopRequests"); // -1: at least one (Qt resends after a dropped connection)

    const QJsonObject running { { "vms", QJsonArray { vm({ { "status", "running" } }) } } };
    QTest::newRow("graceful") << false << kVmUuid << running << QJsonObject() << "" << 1;
    QTest::newRow("forced") << true << kVmUuid << running << QJsonObject() << "" << 1;
    // UUIDs are the same in any letter case; requests and vmStopped carry the host's writing.
    QTest::newRow("other letter case is the same VM")
        << false << QString(kVmUuid).toUpper() << running << QJsonObject() << "" << 1;
    // The host still has a VM with the asked id, but its UUID differs. The id alone must not be
    // enough, or a VM created later under the same number would be stopped.
    QTest::newRow("replaced VM")
        << false << "00000000-0000-4000-8000-000000000000" << running << QJsonObject()
        << "The selected VM disappeared, was replaced, or could not be verified." << 0;
    // A copy of the running host with one capability switched off. The UUID matches here, so the
    // refusal comes from the missing support alone.
    QJsonObject noIdentity = running;
    noIdentity["stopIdentitySupported"] = false;
    QTest::newRow("host without identity-checked stop")
        << false << kVmUuid << noIdentity << QJsonObject()
        << "Update Corvantis Host to support identity-checked VM stopping." << 0;
    QTest::newRow("refused")
        << false << kVmUuid << running
        << QJsonObject { { "*", QJsonObject { { "stopRefused", QJsonObject { { "error", "VM is locked" } } } } } }
        << "VM is locked" << 1;
    // An empty object still makes the host refuse, but without a reason, so the manager's own
    // fallback text is expected.
    QTest::newRow("refused without text")
        << false << kVmUuid << running
        << QJsonObject { { "*", QJsonObject { { "stopRefused", QJsonObject {} } } } }
        << "VM stop failed for unknown reason" << 1;
    // The answer is lost although the VM does stop. The manager has to find that out from the
    // host's state and report vmStopped, not an error.
    QTest::newRow("dropped connection, then stopped")
        << false << kVmUuid << running
        << QJsonObject { { "*", QJsonObject { { "dropConnectionOnStop", true } } } } << "" << -1;
}

void TestVmTransitionManager::stop()
{
    QFETCH(bool, force);
    QFETCH(QString, askedUuid);
    QFETCH(QJsonObject, host);
    QFETCH(QJsonObject, faults);
    QFETCH(QString, error);
    QFETCH(int, stopRequests);

    configureVms(host, faults);
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.stopVm(kVmId, askedUuid, force);
    QVERIFY(manager.flowActive());

    // Forced and graceful stops go to different endpoints, so the request count below also shows
    // that the right one was used.
    const QString path = QStringLiteral("/api/vms/%1/%2").arg(kVmId).arg(force ? "force-stop" : "stop");
    if (error.isEmpty()) {
        QVERIFY(journal.waitForPrefix("vmStopped:"));
        // Compared with kVmUuid and not with askedUuid: in the upper-case row the signal must
        // still carry the lower-case spelling that the host uses.
        QCOMPARE(journal.events().last(), QStringLiteral("vmStopped:%1:%2").arg(kVmId).arg(kVmUuid));
        QVERIFY(!manager.flowActive());
        QVERIFY(manager.statusLine().startsWith("VM stopped."));
        // The whole object is compared, so a missing or additional field fails. Both UUIDs have to
        // be in the request for the host to check the identity itself at the moment of the stop.
        QCOMPARE(lastBody(path), (QJsonObject { { "host_uuid", m_host.config().value("uuid").toString() },
                                                { "vm_uuid", kVmUuid } }));
    }
    else {
        QVERIFY(journal.waitForPrefix("errorOccurred:"));
        QVERIFY2(journal.hasPrefix("errorOccurred:" + error), qPrintable(journal.events().join('|')));
        const QStringList events = journal.events();
        // The position counted from the end fixes the order: "cancelled" first, then the error as
        // the last event. A listener that clears its display on "cancelled" thus still shows the
        // error.
        QCOMPARE(events.at(events.size() - 2), QString("cancelled"));
        QVERIFY(!manager.flowActive());
    }
    if (stopRequests < 0) {
        QVERIFY(webApiRequests(path).size() >= 1);
    }
    else {
        QCOMPARE(webApiRequests(path).size(), stopRequests);
    }
    // The first request is always the identity check.
    QCOMPARE(webApiRequests()[0].toObject().value("path").toString(), QString("/applist"));
}

// The VM is already stopped, so the identity check settles the matter: vmStopped is reported after
// that single request and no stop request follows.
void TestVmTransitionManager::stopStoppedVmSendsNothing()
{
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.stopVm(kVmId, kVmUuid);
    QVERIFY(journal.waitForPrefix("vmStopped:"));
    QCOMPARE(webApiRequests().size(), 1);

    // Missing identity: nothing starts.
    manager.stopVm(-1, kVmUuid);
    // An empty UUID is refused in the same way as the id -1 above. Both errors must be there when
    // the calls return, since they are counted without waiting.
    manager.stopVm(kVmId, QString());
    QCOMPARE(journal.events().filter("VM identity is unavailable.").size(), 2);
}

void TestVmTransitionManager::stopWhileCooldownRuns()
{
    VmTransitionManager manager;
    attach(manager);
    // A cool-down of 300 seconds cannot run out during the test, so both calls below are sure to
    // meet a running one.
    manager.setTimingsForTesting(300, 50, kWaitMs);
    Journal journal(manager);
    manager.shutdownHost();
    QVERIFY(journal.waitFor("hostShutdownInitiated"));
    manager.stopVm(kVmId, kVmUuid);
    manager.startVm(kVmId, kVmUuid);
    QCOMPARE(journal.events().filter("errorOccurred:A transition is already in progress").size(), 2);
    manager.cancel();
    // Cancelling has to clear the acceptance and the remaining time, or the manager would still
    // look as if a shutdown were under way.
    QVERIFY(!manager.accepted());
    QCOMPARE(manager.remainingSeconds(), 0);
}

// The VM runs, has the GPU, and its guest and proxy both report ready. The first poll is then
// enough: one request in total, so neither a preflight nor a start is sent.
void TestVmTransitionManager::startReadyAtOnce()
{
    configureVms(QJsonObject { { "vms", QJsonArray { vm({ { "status", "running" }, { "gpuAttached", true },
                                                          { "guestDetected", true }, { "proxyReady", true } }) } } });
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.startVm(kVmId, kVmUuid);
    QVERIFY(journal.waitFor("vmReady"));
    QCOMPARE(manager.readyProxyHttpPort(), 48989);
    QCOMPARE(manager.readyApp().vmUuid, QString(kVmUuid));
    QCOMPARE(manager.statusLine(), QString("Ready to connect — GPU passthrough active"));
    QVERIFY(manager.accepted());
    QVERIFY(!manager.vmStarting());
    QVERIFY(!manager.flowActive());
    QCOMPARE(webApiRequests().size(), 1);
}

// Follows a start from a stopped VM to readiness. The UUID is given in upper case, while the start
// request must carry the host's lower-case spelling.
void TestVmTransitionManager::startStoppedVmBecomesReady()
{
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.startVm(kVmId, QString(kVmUuid).toUpper());
    QVERIFY2(journal.waitFor("vmReady"), qPrintable(journal.events().join('|') + " / " + manager.statusLine()));
    QVERIFY(journal.has(QStringLiteral("vmStarted:%1").arg(kVmId)));
    QCOMPARE(webApiRequests(QStringLiteral("/api/vms/%1/preflight").arg(kVmId)).size(), 1);
    const QJsonObject preflight = webApiRequests(QStringLiteral("/api/vms/%1/preflight").arg(kVmId))[0].toObject();
    QCOMPARE(preflight.value("method").toString(), QString("GET"));
    // The path comparison above does not see the query, so the host identity in the preflight is
    // checked separately here.
    QVERIFY(preflight.value("query").toString().contains("host_uuid="));
    const QJsonObject start = lastBody(QStringLiteral("/api/vms/%1/start").arg(kVmId));
    // The VM is stopped, so no restart and no consent are involved and allow_vm_restart must be
    // false. Comparing the whole object also catches additional fields.
    QCOMPARE(start, (QJsonObject { { "allow_vm_restart", false }, { "gpu", true },
                                   { "host_uuid", m_host.config().value("uuid").toString() },
                                   { "vm_uuid", kVmUuid } }));
    // Progress went through the simulator's phases.
    const QStringList statuses = journal.statuses();
    QVERIFY(statuses.contains("Starting VM..."));
    QVERIFY(statuses.contains("GPU assigned — waiting for Corvantis Host inside the VM..."));
}

// The VM runs without the GPU, so attaching it means a restart. The flow has to stop after the
// preflight and wait for confirmGpuPreparation(), and the start request must then record the
// consent.
void TestVmTransitionManager::startConfirmationRecordsRestartFlag()
{
    configureVms(QJsonObject { { "vms", QJsonArray { vm({ { "status", "running" } }) } } });
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.startVm(kVmId, kVmUuid);
    QVERIFY(journal.waitFor("preparationConfirmationRequired"));
    QCOMPARE(manager.statusLine(), QString("GPU preflight passed. This running VM needs a restart to attach the GPU."));
    // Polls pause while the user decides.
    const int before = webApiRequests().size();
    // Several times the poll interval of 50, so polling that had not paused would add requests to
    // the count.
    QTest::qWait(300);
    QCOMPARE(webApiRequests().size(), before);
    QCOMPARE(webApiRequests(QStringLiteral("/api/vms/%1/start").arg(kVmId)).size(), 0);

    manager.confirmGpuPreparation();
    QVERIFY(journal.waitFor("vmReady"));
    // One preflight before the question and another after the consent: the user may take a while
    // to answer, and the first result is not reused for the start.
    QCOMPARE(webApiRequests(QStringLiteral("/api/vms/%1/preflight").arg(kVmId)).size(), 2);
    QCOMPARE(lastBody(QStringLiteral("/api/vms/%1/start").arg(kVmId)).value("allow_vm_restart"), QJsonValue(true));
}

// Cancelling at the question must also void a later confirmation. The wait after it gives a
// wrongly sent start request time to reach the log.
void TestVmTransitionManager::startDeclinedSendsNothing()
{
    configureVms(QJsonObject { { "vms", QJsonArray { vm({ { "status", "running" } }) } } });
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.startVm(kVmId, kVmUuid);
    QVERIFY(journal.waitFor("preparationConfirmationRequired"));
    manager.cancel();
    manager.confirmGpuPreparation(); // too late: nothing waits for it
    QTest::qWait(300);
    QCOMPARE(webApiRequests(QStringLiteral("/api/vms/%1/start").arg(kVmId)).size(), 0);
    QVERIFY(!manager.flowActive());
}

// The GPU already belongs to this VM, so the preflight leads to no start request and the manager
// just goes on polling. With a time scale of 0 the VM does not become ready, which leaves the flow
// active for the checks.
void TestVmTransitionManager::startAlreadyAssigned()
{
    configureVms(QJsonObject { { "gpuOwner", kVmId }, { "vms", QJsonArray { vm() } } }, {}, 0);
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.startVm(kVmId, kVmUuid);
    // At least three readiness requests show that polling continues. Waiting for the count is
    // needed because no signal marks this state.
    QVERIFY(QTest::qWaitFor([&] { return webApiRequests("/applist").size() >= 3; }, TestDeadline::ms()));
    QCOMPARE(webApiRequests(QStringLiteral("/api/vms/%1/preflight").arg(kVmId)).size(), 1);
    QCOMPARE(webApiRequests(QStringLiteral("/api/vms/%1/start").arg(kVmId)).size(), 0);
    QCOMPARE(manager.statusLine(), QString("Starting VM..."));
    QVERIFY(manager.flowActive());
    manager.cancel();
}

// The host drops the connection on the start request but starts the VM all the same. The manager
// has to treat the outcome as unknown and keep polling until the VM is ready, without reporting an
// error. vmStarted stays out, because no answer confirmed the start.
void TestVmTransitionManager::startDroppedConnectionThenReady()
{
    configureVms(QJsonObject { { "vms", QJsonArray { vm() } } },
                 QJsonObject { { QString::number(kVmId), QJsonObject { { "dropConnectionOnStart", true } } } });
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.startVm(kVmId, kVmUuid);
    QVERIFY(journal.waitFor("vmReady"));
    QVERIFY(journal.statuses().contains("Host disconnected during preparation — waiting for VM readiness..."));
    QVERIFY(!journal.hasPrefix("vmStarted:"));
    QVERIFY(!journal.hasPrefix("errorOccurred:"));
}

// Covers failures before and after the start request. A count of 0 means the preflight or the
// identity check ended the flow; 1 means the start was sent and the failure came from its answer
// or from later polls.
void TestVmTransitionManager::startFailures_data()
{
    QTest::addColumn<QJsonObject>("host");
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("startRequests");

    const QJsonObject stopped { { "vms", QJsonArray { vm() } } };
    auto fault = [](const QJsonObject& f) { return QJsonObject { { "*", f } }; };
    QTest::newRow("start error shown exactly")
        << stopped << fault({ { "startError", "GPU reset failed: device 0000:03:00.0 is busy" } }) << kVmUuid
        << "GPU reset failed: device 0000:03:00.0 is busy" << 1;
    // 12 characters repeated 20000 times make 240000. The expected text keeps the first 299 and
    // adds an ellipsis, 300 characters in all. It does not end in a full stop, so startFailures()
    // compares it exactly.
    const QString words = QString("the VM says ").repeated(20000);
    QTest::newRow("a long start error cut")
        << stopped << fault({ { "startError", words } }) << kVmUuid << words.left(299) + QChar(0x2026) << 1;
    // The start goes out under the right UUID and the VM changes its identity afterwards. The
    // polls must therefore compare the identity again and not rely on the first check.
    QTest::newRow("VM replaced after the start")
        << stopped << fault({ { "replaceUuidOnStart", true } }) << kVmUuid
        << "The selected VM was replaced. Select it again from the refreshed app list." << 1;
    QTest::newRow("host uuid changed after the start")
        << stopped << fault({ { "hostUuidChangeOnStart", true } }) << kVmUuid
        << "Host identity changed or readiness reporting is unsupported." << 1;
    // The host's reason and its next step are joined by a blank line. The line break in the
    // expected text also makes startFailures() compare it exactly.
    QTest::newRow("start refused with next action")
        << stopped << fault({ { "startRefused", QJsonObject { { "error", "No"}, { "next_action", "Reboot." } } } })
        << kVmUuid << "No\n\nReboot." << 1;
    QTest::newRow("preflight protocol 2")
        << stopped << fault({ { "preflightProtocol", 2 } }) << kVmUuid
        << "VM/host identity changed during GPU preflight. Refresh the VM list." << 0;
    QTest::newRow("preflight refused")
        << stopped << fault({ { "preflightRefused", QJsonObject { { "message", "ROM missing" }, { "next_action", "Dump it." } } } })
        << kVmUuid << "ROM missing\n\nDump it." << 0;
    QTest::newRow("GPU state unknown before the start")
        << stopped << fault({ { "gpuStateUnknownUntilStart", true } }) << kVmUuid
        << "GPU readiness cannot be verified for this VM." << 0;
    QTest::newRow("asked for another uuid")
        << stopped << QJsonObject() << "00000000-0000-4000-8000-000000000000"
        << "The selected VM was replaced." << 0;
    QJsonObject noGpu = stopped;
    noGpu["hostGpuAvailable"] = false;
    QTest::newRow("no host GPU") << noGpu << QJsonObject() << kVmUuid
                                 << "No physical GPU is available on this host." << 0;
    // VM 9 runs and holds the GPU, while VM 7 is the one asked for. The start must fail without a
    // start request, so the GPU is not taken from its present owner.
    QJsonObject otherOwner { { "gpuOwner", 9 }, { "vms", QJsonArray { vm(), vm({ { "id", 9 }, { "uuid", "9a1b2c3d-0000-4000-8000-000000000009" },
                                                                            { "status", "running" }, { "gpuAttached", true } }) } } };
    QTest::newRow("GPU held by another VM") << otherOwner << QJsonObject() << kVmUuid
                                            << "The GPU is not assigned to this VM." << 0;
}

void TestVmTransitionManager::startFailures()
{
    QFETCH(QJsonObject, host);
    QFETCH(QJsonObject, faults);
    QFETCH(QString, uuid);
    QFETCH(QString, error);
    QFETCH(int, startRequests);

    configureVms(host, faults);
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    manager.startVm(kVmId, uuid);
    QVERIFY(journal.waitForPrefix("errorOccurred:"));
    // Takes the first error and drops the 14 characters of "errorOccurred:". Other events may
    // precede the error, so its position in the list is not assumed.
    const QString got = journal.events().filter(QRegularExpression("^errorOccurred:")).first().mid(14);
    // A single-line text that ends in a full stop is compared as a beginning, since the manager
    // may add further advice. The rest must match exactly: "No\n\nReboot." ends in a full stop but
    // has line breaks, so it falls in the second group.
    if (error.endsWith('.') && !error.contains("\n")) {
        QVERIFY2(got.startsWith(error), qPrintable(got));
    }
    else {
        QCOMPARE(got, error);
    }
    QVERIFY(!manager.flowActive());
    QVERIFY(!manager.vmStarting());
    // The status line must repeat the reported error word for word, so that it stays readable
    // after the signal has passed.
    QCOMPARE(manager.statusLine(), got);
    QCOMPARE(webApiRequests(QStringLiteral("/api/vms/%1/start").arg(kVmId)).size(), startRequests);
    QVERIFY(!journal.has("vmReady"));
}

// Polling pauses while the user decides, but the readiness limit keeps running. With a limit of
// 1500 the flow ends during the question, and a confirmation that comes afterwards must not start
// the VM. The error names 240 seconds whatever limit was set for the test.
void TestVmTransitionManager::deadlineDuringConfirmation()
{
    configureVms(QJsonObject { { "vms", QJsonArray { vm({ { "status", "running" } }) } } });
    VmTransitionManager manager;
    attach(manager);
    manager.setTimingsForTesting(3, 50, 1500);
    Journal journal(manager);
    manager.startVm(kVmId, kVmUuid);
    QVERIFY(journal.waitFor("preparationConfirmationRequired"));
    QVERIFY(journal.waitForPrefix("errorOccurred:"));
    QVERIFY(journal.hasPrefix("errorOccurred:VM was not ready within 240 seconds."));
    manager.confirmGpuPreparation();
    QTest::qWait(300);
    QCOMPARE(webApiRequests(QStringLiteral("/api/vms/%1/start").arg(kVmId)).size(), 0);
}

void TestVmTransitionManager::cancelAbortsOnlyOwnReplies()
{
    // Two managers share one access manager; cancelling one leaves the other's request alone. The
    // host refuses the shutdown: an aborted request would instead count as accepted.
    QVERIFY(m_host.configure({ { "webApi", QJsonObject { { "user", kUser }, { "password", kPassword }, { "delayMs", 1500 },
                                                         { "reply", QJsonObject { { "status", false }, { "error", "busy" } } } } } }));
    // Declared before both managers so that it outlives them, since each is handed a pointer to
    // it.
    QNetworkAccessManager shared;
    VmTransitionManager first(nullptr, &shared);
    VmTransitionManager second(nullptr, &shared);
    attach(first);
    attach(second);
    Journal firstJournal(first);
    Journal secondJournal(second);
    first.shutdownHost();
    second.shutdownHost();
    // Both requests must have reached the host before one is cancelled. The reply delay of 1500
    // then leaves both unanswered, so the cancel meets a request that is really in flight.
    QVERIFY(QTest::qWaitFor([&] { return webApiRequests("/api/system/shutdown").size() == 2; }, TestDeadline::ms()));
    first.cancel();
    QVERIFY(secondJournal.waitFor("errorOccurred:busy"));
    QVERIFY(!secondJournal.has("hostShutdownInitiated"));
    QTest::qWait(200);
    // The list must hold "cancelled" and nothing else. The wait before it gives the aborted reply
    // time to finish, which could otherwise add a late error or hostShutdownInitiated.
    QCOMPARE(firstJournal.events(), QStringList { "cancelled" });
    QVERIFY(!first.flowActive());
}

// A reply too large, or a host text (in a reply or in the status line) of any length: the flow
// ends with its error, and what reaches the error and the status line is cut to what may be
// shown.
void TestVmTransitionManager::hostileRepliesFail_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<QJsonObject>("host");
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("whole");   // the error is exactly that, else it begins with it

    const QJsonObject running { { "vms", QJsonArray { vm({ { "status", "running" } }) } } };
    const QJsonObject stopped { { "vms", QJsonArray { vm() } } };
    const QString tooLarge = "The host's reply was too large.";
    // Each answer is the real one, valid but for the white space after it.
    const auto padded = [](int bytes) { return QJsonObject { { "oversizedBody", bytes } }; };
    // The sizes are chosen per endpoint: 6 MiB for the app list and 2 MiB for the stop, preflight
    // and start replies. The JSON itself is valid, so the size alone makes these rows fail.
    QTest::newRow("stop: identity check too large") << false << running << "webapi:applist" << padded(6 * 1024 * 1024)
                                                    << tooLarge << true;
    QTest::newRow("stop: stop reply too large") << false << running << "webapi:vms/stop" << padded(2 * 1024 * 1024)
                                                << "Failed to stop VM: " + tooLarge << true;
    QTest::newRow("start: readiness too large") << true << stopped << "webapi:applist" << padded(6 * 1024 * 1024)
                                                << tooLarge << true;
    QTest::newRow("start: preflight too large") << true << stopped << "webapi:vms/preflight" << padded(2 * 1024 * 1024)
                                                << "GPU-start preflight could not be completed: " + tooLarge << true;
    QTest::newRow("start: start reply too large") << true << stopped << "webapi:vms/start" << padded(2 * 1024 * 1024)
                                                  << "Failed to start VM: " + tooLarge << true;

    // Twice in one reply, still within the reply's limit.
    const QString words = QString("the host says ").repeated(30000);
    // Turns an object into a fault that replaces the endpoint's body. The long text has 14 times
    // 30000, or 420000, characters; even twice in one reply that is about 840000 bytes, well under
    // the 2 MiB that count as too large above. These rows thus test the cutting of the text, not
    // the size limit.
    const auto body = [](const QJsonObject& object) {
        return QJsonObject { { "rawBody", QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) } };
    };
    // Here the long text is in the HTTP status line and not in the body, so the body limit does
    // not catch it and the error text has to be cut.
    const QJsonObject reason { { "httpStatus", 500 }, { "reasonBytes", 200000 } };
    QTest::newRow("stop: the host's long error") << false << running << "webapi:vms/stop"
                                                 << body({ { "status", false }, { "error", words } }) << "the host says"
                                                 << false;
    QTest::newRow("stop: a long status line") << false << running << "webapi:vms/stop" << reason << "Failed to stop VM: "
                                              << false;
    // Both texts are far too long and end up in one message, so each must be cut; the limit of
    // 1000 in the test covers the two together.
    QTest::newRow("start: the preflight's long message and next step")
        << true << stopped << "webapi:vms/preflight"
        << body({ { "status", false }, { "message", words }, { "next_action", words } }) << "the host says" << false;
    QTest::newRow("start: a long status line") << true << stopped << "webapi:vms/start" << reason << "Failed to start VM: "
                                               << false;
}

void TestVmTransitionManager::hostileRepliesFail()
{
    QFETCH(bool, start);
    QFETCH(QJsonObject, host);
    QFETCH(QString, endpoint);
    QFETCH(QJsonObject, fault);
    QFETCH(QString, error);
    QFETCH(bool, whole);

    configureVms(host);
    QVERIFY(m_host.setFault(endpoint, fault));
    VmTransitionManager manager;
    attach(manager);
    Journal journal(manager);
    if (start) {
        manager.startVm(kVmId, kVmUuid);
    }
    else {
        manager.stopVm(kVmId, kVmUuid, false);
    }
    QVERIFY(journal.waitForPrefix("errorOccurred:"));
    const QString reported = journal.events().filter(QRegularExpression("^errorOccurred:")).first().mid(14);
    if (whole) {
        QCOMPARE(reported, error);
    }
    else {
        // The failure message is cut to 200 characters, because the text under test could be
        // hundreds of thousands long if the cutting did not work.
        QVERIFY2(reported.startsWith(error), qPrintable(reported.left(200)));
    }
    // A few hundred characters, with a line between a message and its next step.
    QVERIFY2(reported.size() <= 1000, qPrintable(QString::number(reported.size())));
    // Checks each recorded line and not just the final one, so an uncut text that showed for a
    // moment is noticed too.
    for (const QString& status : journal.statuses()) {
        QVERIFY2(status.size() <= 1000, qPrintable(QString::number(status.size())));
    }
    QVERIFY(!manager.flowActive());
    QVERIFY(!journal.has("vmReady"));
    QVERIFY(!journal.hasPrefix("vmStopped:"));
}

// The guiless main creates a QCoreApplication, which gives the network code and timers an event
// loop without needing a display. The .moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestVmTransitionManager)
#include "tst_vmtransitionmanager.moc"
