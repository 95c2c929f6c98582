// The simulated host's VM endpoints seen from a raw HTTPS peer on its web API port: the
// readiness report, GPU preflight, start, stop and force-stop over the VM simulator, its
// simulated clock and its fault switches.

#include "testhostprocess.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const char k_HostUuid[] = "4d3f5a9e-8f3c-4b9a-9a9e-3d1c2b7a6e01"; // the preset's uuid
// seed() gives these to VMs 7 and 8. They are written in lower case, which the "uuid in capitals"
// row of startRefusals_data() relies on.
const char k_Vm7[] = "7a1b2c3d-0000-4000-8000-000000000007";
const char k_Vm8[] = "7a1b2c3d-0000-4000-8000-000000000008";

// json() gives an empty object for a body that is not a JSON object, so a failed request shows up
// as a mismatch in the comparison that follows.
struct Reply
{
    bool answered = false; // a complete HTTP answer arrived
    int status = 0;
    QByteArray headers;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// One entry of the readiness report, element name -> text.
using Entry = QMap<QString, QString>;

// Holds the report as text, as it came. vm() looks for an App entry that has both the type vm and
// the id, and gives an empty Entry if there is none; each value read from that is an empty string.
struct Report
{
    bool valid = false;
    QString hostUuid;
    QString stopIdentity;
    QList<Entry> apps;
    Entry vm(int id) const
    {
        for (const Entry& e : apps) {
            if (e.value("AppType") == "vm" && e.value("VmId") == QString::number(id)) {
                return e;
            }
        }
        return {};
    }
};

// Walks the children of the root element. A different root, or a status_code other than 200, gives
// an invalid report at once. An XML error further in also leaves valid false, but the fields read
// up to then stay filled, so check valid before using them as complete.
Report parseReport(const QByteArray& xml)
{
    Report report;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("root") ||
        reader.attributes().value("status_code") != QLatin1String("200")) {
        return report;
    }
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("HostUuid")) {
            report.hostUuid = reader.readElementText();
        }
        else if (reader.name() == QLatin1String("VmStopIdentitySupported")) {
            report.stopIdentity = reader.readElementText();
        }
        else if (reader.name() == QLatin1String("App")) {
            Entry entry;
            // Each pass enters one child of App and readElementText() leaves it at its end tag, so
            // the loop stops at the end tag of App. An element that occurs twice keeps the later
            // text.
            while (reader.readNextStartElement()) {
                const QString name = reader.name().toString();
                entry.insert(name, reader.readElementText());
            }
            report.apps.append(entry);
        }
        else {
            // Steps over an unknown element with all its children; otherwise the loop would go
            // into them and take them for children of the root.
            reader.skipCurrentElement();
        }
    }
    // The loop ends both at the closing root tag and on an error. Reading one token more also
    // checks what follows the root, and an earlier error stays set, as for the cut-off body in
    // transportFaults().
    reader.readNext();
    report.valid = !reader.hasError();
    return report;
}

} // namespace

// Tests the VM endpoints against one host process shared by all tests. seed() describes the VMs,
// setVmFaults() switches on misbehaviour, request() acts and report() reads the result. The
// simulated clock is frozen by default, so intermediate states such as starting and stopping stay
// put until a test speeds the clock up and polls with waitForVm().
class TestTestHostVms : public QObject
{
    Q_OBJECT

    TestHostProcess m_Host;

    QByteArray basic(const QString& user = "sunshine", const QString& password = "test-password") const
    {
        return "Basic " + (user + ":" + password).toUtf8().toBase64();
    }

    // One request on the web API port; the TLS side checks nothing (the client's checks are not
    // what is tested here).
    Reply request(const QByteArray& method, const QByteArray& target, const QJsonObject& body = {},
                  const QByteArray& authorization = QByteArray("default"))
    {
        QSslSocket socket;
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.setSslConfiguration(config);
        socket.connectToHostEncrypted(m_Host.address(), m_Host.webApiPort());
        Reply reply;
        if (!socket.waitForEncrypted(10000)) {
            return reply;
        }
        const QByteArray payload = method == "POST" ? QJsonDocument(body).toJson(QJsonDocument::Compact) : QByteArray();
        QByteArray head = method + ' ' + target + " HTTP/1.1\r\nHost: testhost\r\nAccept: application/json\r\n";
        // The word "default" stands for the right credentials. An empty value sends no
        // Authorization header at all, and anything else goes out as given.
        const QByteArray auth = authorization == "default" ? basic() : authorization;
        if (!auth.isEmpty()) {
            head += "Authorization: " + auth + "\r\n";
        }
        if (method == "POST") {
            head += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(payload.size()) + "\r\n";
        }
        socket.write(head + "\r\n" + payload);
        QByteArray data;
        QDeadlineTimer deadline(15000);
        // Reads until the host closes the connection, for at most 15 seconds; Content-Length in
        // the answer is not used.
        while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
            if (socket.waitForReadyRead(100)) {
                data += socket.readAll();
            }
        }
        data += socket.readAll();
        const qsizetype headerEnd = data.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return reply;
        }
        reply.answered = true;
        reply.status = data.mid(9, 3).toInt();
        reply.headers = data.left(headerEnd);
        reply.body = data.mid(headerEnd + 4);
        return reply;
    }

    // Any status but 200 gives an empty, invalid report. The host records this request too, so
    // afterwards the last log entry is this GET and not the request under test.
    Report report()
    {
        const Reply reply = request("GET", "/applist");
        return reply.status == 200 ? parseReport(reply.body) : Report();
    }

    QJsonObject identity(const QString& vmUuid, const QString& hostUuid = k_HostUuid) const
    {
        return { { "host_uuid", hostUuid }, { "vm_uuid", vmUuid } };
    }

    // Asks for a start with the GPU. allow_vm_restart matters for a VM that already runs without
    // it, as preflightOfARunningVmWithoutGpu() shows.
    QJsonObject startBody(const QString& vmUuid, bool allowRestart = false) const
    {
        QJsonObject body = identity(vmUuid);
        body["gpu"] = true;
        body["allow_vm_restart"] = allowRestart;
        return body;
    }

    // VM 7 stopped, VM 8 as given; a frozen clock unless the test says otherwise.
    bool seed(const QJsonObject& vm8 = {}, const QJsonObject& hostExtra = {}, double timeScale = 0)
    {
        // vm8 replaces the whole description of VM 8, so it must bring its own id and uuid. An
        // empty one stands for a VM with the host's defaults.
        QJsonObject host {
            { "timings", QJsonObject { { "bootMs", 4000 }, { "gpuAttachMs", 2000 }, { "guestMs", 3000 },
                                       { "proxyMs", 1000 }, { "stopMs", 3000 }, { "forceStopMs", 500 } } },
            { "vms", QJsonArray {
                  QJsonObject { { "id", 7 }, { "uuid", k_Vm7 }, { "name", "Gaming VM" }, { "proxyHttpPort", 48080 },
                                { "proxyHttpsPort", 48443 } },
                  vm8.isEmpty() ? QJsonObject { { "id", 8 }, { "uuid", k_Vm8 } } : vm8,
              } },
        };
        // Each extra key replaces the key of the same name as a whole: passing "timings" would
        // drop all six values above, not merge with them.
        for (auto it = hostExtra.begin(); it != hostExtra.end(); ++it) {
            host[it.key()] = it.value();
        }
        // Clears the VM faults as well, so setVmFaults() has to come after seed().
        return m_Host.configure({ { "vmHost", host }, { "vmFaults", QJsonObject() }, { "vmTimeScale", timeScale } });
    }

    // 0 stops the simulated clock and 20 runs it twenty times as fast. VM states are left as they
    // are, because no VM description is sent along.
    bool setTimeScale(double scale) { return m_Host.configure({ { "vmTimeScale", scale } }); }

    // The keys are VM ids as strings, or "*" as in preflight_data(). A call replaces the faults
    // set before.
    bool setVmFaults(const QJsonObject& faults) { return m_Host.configure({ { "vmFaults", faults } }); }

    // Polls the report until the VM's entry satisfies the check.
    bool waitForVm(int id, const std::function<bool(const Entry&)>& check)
    {
        // The limit is real time, whatever the simulated scale. The check also gets an empty Entry
        // when the report fails or the VM is missing, so it must not accept empty values.
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (check(report().vm(id))) {
                return true;
            }
            QTest::qWait(20);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_Host.start("sunshine"), qPrintable(m_Host.lastError()));
    }

    void init()
    {
        // The order matters: a reset removes the VMs, as reseedAndReset() shows, so seeding comes
        // after it.
        QVERIFY(m_Host.reset());
        QVERIFY(seed());
    }

    void reportShowsTheSeededVms()
    {
        // VM 8 holds the GPU here. HostGpuInUse is therefore 1 for VM 7 and 0 for VM 8 itself: the
        // value is given from the view of each VM.
        QVERIFY(seed(QJsonObject { { "id", 8 }, { "uuid", k_Vm8 }, { "status", "running" }, { "gpuAttached", true },
                                   { "guestDetected", true }, { "proxyReady", true }, { "gpuMode", "shared" } }));
        const Reply reply = request("GET", "/applist");
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.headers.contains("Content-Type: application/xml"));
        const Report r = parseReport(reply.body);
        QVERIFY(r.valid);
        QCOMPARE(r.hostUuid, QString(k_HostUuid));
        QCOMPARE(r.stopIdentity, QStringLiteral("1"));
        // The preset's two applications come first, without a VM type.
        QCOMPARE(r.apps.size(), 4);
        QCOMPARE(r.apps[0].value("AppTitle"), QStringLiteral("Desktop"));
        QVERIFY(!r.apps[0].contains("AppType"));

        const Entry vm7 = r.vm(7);
        // Comparing the whole map also fails on an element too many. The VM's ID in the app list
        // is 1007 for VmId 7, so the two must not be confused.
        const Entry expected7 { { "AppTitle", "Gaming VM" }, { "ID", "1007" }, { "AppType", "vm" }, { "VmId", "7" },
                                { "VmUuid", k_Vm7 }, { "VmStatus", "stopped" }, { "GpuMode", "passthrough" },
                                { "ProxyHttpPort", "48080" }, { "ProxyHttpsPort", "48443" }, { "VmStartError", "" },
                                { "HostGpuInUse", "1" }, { "VmGpuAttached", "0" }, { "GuestDetected", "0" },
                                { "VmGpuStateKnown", "1" }, { "ProxyReady", "0" }, { "HostGpuAvailable", "1" } };
        QCOMPARE(vm7, expected7);
        const Entry vm8 = r.vm(8);
        QCOMPARE(vm8.value("VmStatus"), QStringLiteral("running"));
        QCOMPARE(vm8.value("HostGpuInUse"), QStringLiteral("0"));
        QCOMPARE(vm8.value("VmGpuAttached"), QStringLiteral("1"));
        QCOMPARE(vm8.value("ProxyReady"), QStringLiteral("1"));
        QCOMPARE(vm8.value("GpuMode"), QStringLiteral("shared"));

        QVERIFY(seed({}, { { "stopIdentitySupported", false }, { "hostGpuAvailable", false }, { "hostUuid", "other-host" } }));
        const Report changed = report();
        QCOMPARE(changed.stopIdentity, QStringLiteral("0"));
        QCOMPARE(changed.hostUuid, QStringLiteral("other-host"));
        QCOMPARE(changed.vm(7).value("HostGpuAvailable"), QStringLiteral("0"));

        const QJsonArray recorded = m_Host.requests();
        QCOMPARE(recorded.last().toObject().value("listener").toString(), QStringLiteral("webapi"));
        QCOMPARE(recorded.last().toObject().value("path").toString(), QStringLiteral("/applist"));
    }

    void basicAuthentication_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<bool>("required");
        QTest::addColumn<int>("status");
        QTest::newRow("right credentials") << basic() << true << 200;
        QTest::newRow("none") << QByteArray() << true << 401;
        QTest::newRow("wrong password") << basic("sunshine", "nope") << true << 401;
        QTest::newRow("none, not required") << QByteArray() << false << 200;
    }

    void basicAuthentication()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(bool, required);
        QVERIFY(seed({}, { { "requireAuth", required } }));
        // The report answers in XML and the preflight in JSON; both have to be covered by the same
        // check of the credentials.
        for (const QByteArray& target : { QByteArray("/applist"), QByteArray("/api/vms/7/preflight") }) {
            const Reply reply = request("GET", target, {}, authorization);
            QTEST(reply.status, "status");
            if (reply.status == 401) {
                QVERIFY(reply.headers.contains("WWW-Authenticate: Basic"));
            }
        }
    }

    void startRunsOnTheSimulatedClock()
    {
        const Reply start = request("POST", "/api/vms/7/start", startBody(k_Vm7));
        QCOMPARE(start.status, 200);
        const QJsonObject expected { { "status", true }, { "vm_id", 7 }, { "vm_uuid", k_Vm7 }, { "message", "VM start requested" } };
        QCOMPARE(start.json(), expected);
        // Read before the first report(), which would become the last entry. The host logs the
        // body as text, so it is parsed again.
        const QJsonObject recorded = QJsonDocument::fromJson(
            m_Host.requests().last().toObject().value("body").toString().toUtf8()).object();
        QCOMPARE(recorded, startBody(k_Vm7));

        // The clock stands still: the VM is starting and holds the GPU for itself.
        Entry vm = report().vm(7);
        QCOMPARE(vm.value("VmStatus"), QStringLiteral("starting"));
        QCOMPARE(vm.value("VmGpuAttached"), QStringLiteral("0"));
        QCOMPARE(vm.value("HostGpuInUse"), QStringLiteral("0"));
        QCOMPARE(report().vm(8).value("HostGpuInUse"), QStringLiteral("1"));

        // Even one after another, boot, GPU attach, guest and proxy take 4000 + 2000 + 3000 + 1000
        // = 10000 simulated ms. At scale 20 that is half a second, far below the limit of
        // waitForVm().
        QVERIFY(setTimeScale(20));
        QVERIFY(waitForVm(7, [](const Entry& e) { return e.value("ProxyReady") == "1"; }));
        vm = report().vm(7);
        QCOMPARE(vm.value("VmStatus"), QStringLiteral("running"));
        QCOMPARE(vm.value("VmGpuAttached"), QStringLiteral("1"));
        QCOMPARE(vm.value("GuestDetected"), QStringLiteral("1"));

        // Running with the GPU: a second start changes nothing, the preflight says it is there.
        QCOMPARE(request("POST", "/api/vms/7/start", startBody(k_Vm7)).json().value("status"), QJsonValue(true));
        const QJsonObject preflight = request("GET", "/api/vms/7/preflight?host_uuid=" + QByteArray(k_HostUuid) + "&vm_uuid=" + k_Vm7).json();
        QCOMPARE(preflight.value("already_assigned"), QJsonValue(true));
        QCOMPARE(preflight.value("requires_vm_restart"), QJsonValue(false));
    }

    void preflight_data()
    {
        QTest::addColumn<QJsonObject>("vm8");
        QTest::addColumn<QJsonObject>("hostExtra");
        QTest::addColumn<QJsonObject>("faults");
        QTest::addColumn<QJsonObject>("expected");

        // The full answer of a preflight without objections. The host must return exactly these
        // members, since the whole object is compared.
        const QJsonObject ok { { "status", true }, { "protocol", 1 }, { "vm_id", 7 }, { "vm_uuid", k_Vm7 },
                               { "host_uuid", k_HostUuid }, { "already_assigned", false }, { "requires_vm_restart", false } };
        QTest::newRow("stopped, GPU free") << QJsonObject() << QJsonObject() << QJsonObject() << ok;
        QJsonObject protocol2 = ok;
        protocol2["protocol"] = 2;
        QTest::newRow("other protocol") << QJsonObject() << QJsonObject()
                                        << QJsonObject { { "7", QJsonObject { { "preflightProtocol", 2 } } } } << protocol2;
        // The refusal names the VM that holds the GPU, so the texts depend on the id 8 given in
        // this row.
        QTest::newRow("GPU held by another VM")
            << QJsonObject { { "id", 8 }, { "uuid", k_Vm8 }, { "status", "running" }, { "gpuAttached", true } } << QJsonObject() << QJsonObject()
            << QJsonObject { { "status", false }, { "message", "The GPU is assigned to VM 8." },
                             { "next_action", "Stop VM 8, then prepare this VM again." } };
        QTest::newRow("no physical GPU") << QJsonObject() << QJsonObject { { "hostGpuAvailable", false } } << QJsonObject()
            << QJsonObject { { "status", false }, { "message", "No physical GPU is available on this host." },
                             { "next_action", "Start Gaming/Bare Metal mode." } };
        // This refusal carries its text in "error", the two above in "message"; a reader of the
        // answer has to accept both.
        QTest::newRow("GPU in use by host applications") << QJsonObject() << QJsonObject { { "gpuInUseByHost", true } } << QJsonObject()
            << QJsonObject { { "status", false }, { "error", "The GPU is in use by host applications." },
                             { "next_action", "Close the host's GPU applications." } };
        QTest::newRow("refused by a fault switch") << QJsonObject() << QJsonObject()
            << QJsonObject { { "*", QJsonObject { { "preflightRefused", QJsonObject { { "message", "ROM check failed" }, { "next_action", "Update the VBIOS" } } } } } }
            << QJsonObject { { "status", false }, { "message", "ROM check failed" }, { "next_action", "Update the VBIOS" } };
    }

    void preflight()
    {
        QFETCH(QJsonObject, vm8);
        QFETCH(QJsonObject, hostExtra);
        QFETCH(QJsonObject, faults);
        QVERIFY(seed(vm8, hostExtra));
        QVERIFY(setVmFaults(faults));
        const Reply reply = request("GET", "/api/vms/7/preflight?host_uuid=" + QByteArray(k_HostUuid) + "&vm_uuid=" + k_Vm7);
        // A refusal is still HTTP 200; only "status" in the body tells it from a consent.
        QCOMPARE(reply.status, 200);
        QTEST(reply.json(), "expected");
    }

    void preflightOfARunningVmWithoutGpu()
    {
        // VM 8 runs without the GPU, and a running VM can get it only through a restart.
        QVERIFY(seed(QJsonObject { { "id", 8 }, { "uuid", k_Vm8 }, { "status", "running" }, { "guestDetected", true } }));
        // The uuids are left out of the query here, and the preflight still answers for the id in
        // the path.
        const QJsonObject reply = request("GET", "/api/vms/8/preflight").json();
        QCOMPARE(reply.value("requires_vm_restart"), QJsonValue(true));
        QCOMPARE(reply.value("vm_uuid").toString(), QString(k_Vm8));

        const QJsonObject refused = request("POST", "/api/vms/8/start", startBody(k_Vm8, false)).json();
        QCOMPARE(refused.value("status"), QJsonValue(false));
        QCOMPARE(refused.value("error").toString(), QStringLiteral("The running VM must restart to attach the GPU."));
        QCOMPARE(refused.value("next_action").toString(), QStringLiteral("Allow the VM restart and try again."));
        QCOMPARE(report().vm(8).value("VmStatus"), QStringLiteral("running"));

        QCOMPARE(request("POST", "/api/vms/8/start", startBody(k_Vm8, true)).json().value("status"), QJsonValue(true));
        // With the clock stopped the restart is caught in its first phase: the VM is starting
        // again and its guest is gone.
        const Entry restarted = report().vm(8);
        QCOMPARE(restarted.value("VmStatus"), QStringLiteral("starting"));
        QCOMPARE(restarted.value("GuestDetected"), QStringLiteral("0"));
    }

    void startRefusals_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QJsonObject>("faults");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("expected");

        // A body with VM 8's uuid sent to the path of VM 7. The host and VM uuids in the body are
        // both checked, so an outdated list cannot start the wrong VM.
        QJsonObject otherVm = startBody(k_Vm8);
        QJsonObject otherHost = startBody(k_Vm7);
        otherHost["host_uuid"] = "another-host";
        const QJsonObject mismatch { { "status", false }, { "error", "VM identity mismatch" }, { "next_action", "Refresh the VM list." } };
        QTest::newRow("other VM's uuid") << QByteArray("POST") << QByteArray("/api/vms/7/start") << otherVm << QJsonObject() << 200 << mismatch;
        QTest::newRow("other host's uuid") << QByteArray("POST") << QByteArray("/api/vms/7/start") << otherHost << QJsonObject() << 200 << mismatch;
        // The uuid is compared without regard to case, and the answer gives it in the seeded lower
        // case.
        QJsonObject upperCase = startBody(QString(k_Vm7).toUpper());
        QTest::newRow("uuid in capitals") << QByteArray("POST") << QByteArray("/api/vms/7/start") << upperCase << QJsonObject() << 200
                                          << QJsonObject { { "status", true }, { "vm_id", 7 }, { "vm_uuid", k_Vm7 }, { "message", "VM start requested" } };
        QTest::newRow("refused by a fault switch") << QByteArray("POST") << QByteArray("/api/vms/7/start") << startBody(k_Vm7)
            << QJsonObject { { "7", QJsonObject { { "startRefused", QJsonObject { { "error", "IOMMU group busy" }, { "next_action", "Reboot the host" } } } } } }
            << 200 << QJsonObject { { "status", false }, { "error", "IOMMU group busy" }, { "next_action", "Reboot the host" } };
        // 99 is a valid number without a VM, so the error speaks of the VM; x is no number, and
        // the path itself is not found. Both are 404.
        QTest::newRow("unknown VM") << QByteArray("POST") << QByteArray("/api/vms/99/start") << startBody(k_Vm7) << QJsonObject() << 404
                                    << QJsonObject { { "status", false }, { "error", "Unknown VM" } };
        QTest::newRow("not a VM path") << QByteArray("POST") << QByteArray("/api/vms/x/start") << startBody(k_Vm7) << QJsonObject() << 404
                                       << QJsonObject { { "status", false }, { "error", "Not Found" } };
        QTest::newRow("GET on start") << QByteArray("GET") << QByteArray("/api/vms/7/start") << QJsonObject() << QJsonObject() << 405
                                      << QJsonObject { { "status", false }, { "error", "Method Not Allowed" } };
        QTest::newRow("POST on preflight") << QByteArray("POST") << QByteArray("/api/vms/7/preflight") << startBody(k_Vm7) << QJsonObject() << 405
                                           << QJsonObject { { "status", false }, { "error", "Method Not Allowed" } };
    }

    void startRefusals()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QJsonObject, body);
        QFETCH(QJsonObject, faults);
        QVERIFY(setVmFaults(faults));
        const Reply reply = request(method, target, body);
        QTEST(reply.status, "status");
        QTEST(reply.json(), "expected");
    }

    // The check column picks the branch in startFaults(). "dropped" and "gpu state" share the last
    // one.
    void startFaults_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("check");

        QTest::newRow("start error") << QJsonObject { { "startError", "Failed to bind vfio-pci" } } << "error";
        QTest::newRow("VM replaced by a new uuid") << QJsonObject { { "replaceUuidOnStart", true } } << "vm uuid";
        QTest::newRow("host uuid change") << QJsonObject { { "hostUuidChangeOnStart", true } } << "host uuid";
        QTest::newRow("connection dropped on start") << QJsonObject { { "dropConnectionOnStart", true } } << "dropped";
        QTest::newRow("GPU state unknown until a start") << QJsonObject { { "gpuStateUnknownUntilStart", true } } << "gpu state";
    }

    void startFaults()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, check);
        QVERIFY(setVmFaults({ { "7", fault } }));
        // Looked at before the start, because the start is what makes the GPU state known.
        QCOMPARE(report().vm(7).value("VmGpuStateKnown"), check == "gpu state" ? QStringLiteral("0") : QStringLiteral("1"));

        const Reply start = request("POST", "/api/vms/7/start", startBody(k_Vm7));
        // A dropped connection hides the answer, but the start still takes effect: the last branch
        // finds the VM starting. A client cannot conclude from the silence that nothing happened.
        QCOMPARE(start.answered, check != "dropped");
        const Report after = report();
        const Entry vm = after.vm(7);
        if (check == "error") {
            QCOMPARE(vm.value("VmStatus"), QStringLiteral("error"));
            QCOMPARE(vm.value("VmStartError"), QStringLiteral("Failed to bind vfio-pci"));
            // A failed start must not keep the GPU, so VM 8 sees it as free.
            QCOMPARE(after.vm(8).value("HostGpuInUse"), QStringLiteral("0"));
        }
        else if (check == "vm uuid") {
            QVERIFY(vm.value("VmUuid") != QLatin1String(k_Vm7));
            // An empty uuid would pass the line above, for instance when the entry is missing.
            QVERIFY(!vm.value("VmUuid").isEmpty());
            QCOMPARE(after.hostUuid, QString(k_HostUuid));
        }
        else if (check == "host uuid") {
            QVERIFY(after.hostUuid != QLatin1String(k_HostUuid));
            QCOMPARE(vm.value("VmUuid"), QString(k_Vm7));
        }
        else {
            QCOMPARE(vm.value("VmStatus"), QStringLiteral("starting"));
            QCOMPARE(vm.value("VmGpuStateKnown"), QStringLiteral("1"));
        }
    }

    void stopAndForceStop_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("stop") << QByteArray("stop") << "Stop requested";
        QTest::newRow("force-stop") << QByteArray("force-stop") << "Force stop requested";
    }

    void stopAndForceStop()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, message);
        QVERIFY(seed(QJsonObject { { "id", 8 }, { "uuid", k_Vm8 }, { "status", "running" }, { "gpuAttached", true },
                                   { "guestDetected", true }, { "proxyReady", true } }));
        const Reply reply = request("POST", "/api/vms/8/" + action, identity(k_Vm8));
        const QJsonObject expected { { "status", true }, { "vm_id", 8 }, { "vm_uuid", k_Vm8 }, { "message", message } };
        QCOMPARE(reply.json(), expected);
        // The clock stands still, so the VM stays in stopping. The guest is gone at once, while
        // the GPU is still held and VM 7 sees it in use.
        Entry vm = report().vm(8);
        QCOMPARE(vm.value("VmStatus"), QStringLiteral("stopping"));
        QCOMPARE(vm.value("GuestDetected"), QStringLiteral("0"));
        QCOMPARE(report().vm(7).value("HostGpuInUse"), QStringLiteral("1"));

        // At scale 10 a stop of 3000 simulated ms takes 300 ms and a forced one of 500 takes 50
        // ms.
        QVERIFY(setTimeScale(10));
        QVERIFY(waitForVm(8, [](const Entry& e) { return e.value("VmStatus") == "stopped"; }));
        QCOMPARE(report().vm(8).value("VmGpuAttached"), QStringLiteral("0"));
        QCOMPARE(report().vm(7).value("HostGpuInUse"), QStringLiteral("0"));
        // Stopping a stopped VM is confirmed at once.
        QCOMPARE(request("POST", "/api/vms/8/stop", identity(k_Vm8)).json().value("status"), QJsonValue(true));
    }

    void stopFaultsAndRefusals()
    {
        // At scale 1000 the 3000 ms of a stop pass in 3 ms, so a VM that is still stopping later
        // is really stuck.
        QVERIFY(seed(QJsonObject { { "id", 8 }, { "uuid", k_Vm8 }, { "status", "running" } }, {}, 1000));
        // VM 7's uuid on the path of VM 8. Unlike the mismatch on start, this answer has no
        // next_action.
        const QJsonObject mismatch = request("POST", "/api/vms/8/stop", identity(k_Vm7)).json();
        QCOMPARE(mismatch, (QJsonObject { { "status", false }, { "error", "VM identity mismatch" } }));
        QCOMPARE(report().vm(8).value("VmStatus"), QStringLiteral("running"));

        QVERIFY(setVmFaults({ { "8", QJsonObject { { "stopRefused", QJsonObject { { "message", "Guest refused" } } } } } }));
        QCOMPARE(request("POST", "/api/vms/8/stop", identity(k_Vm8)).json(),
                 (QJsonObject { { "status", false }, { "message", "Guest refused" } }));

        // Dropped answer, and a VM that never finishes stopping: still stopping long after its time.
        QVERIFY(setVmFaults({ { "8", QJsonObject { { "dropConnectionOnStop", true }, { "stuckStopping", true } } } }));
        QVERIFY(!request("POST", "/api/vms/8/stop", identity(k_Vm8)).answered);
        // 100 ms of real time are 100000 simulated ms, more than thirty times the stop time.
        QTest::qWait(100);
        QCOMPARE(report().vm(8).value("VmStatus"), QStringLiteral("stopping"));
        // Clearing the faults lets the held stop finish without a new request.
        QVERIFY(setVmFaults({}));
        QVERIFY(waitForVm(8, [](const Entry& e) { return e.value("VmStatus") == "stopped"; }));
    }

    void transportFaults()
    {
        // These faults belong to the HTTP layer and are keyed by listener and endpoint, unlike the
        // VM faults, which are keyed by VM id.
        QVERIFY(m_Host.setFault("webapi:applist", { { "httpStatus", 503 } }));
        QCOMPARE(request("GET", "/applist").status, 503);
        QVERIFY(m_Host.setFault("webapi:applist", { { "close", true } }));
        QVERIFY(!request("GET", "/applist").answered);
        QVERIFY(m_Host.setFault("webapi:applist", { { "rawBody", "<root status_code=\"200\"><App>" } }));
        QVERIFY(!parseReport(request("GET", "/applist").body).valid);
        // An empty object removes the fault. Without this, report() at the end would still get the
        // broken body.
        QVERIFY(m_Host.setFault("webapi:applist", {}));
        QVERIFY(m_Host.setFault("webapi:vms/start", { { "httpStatus", 500 } }));
        QCOMPARE(request("POST", "/api/vms/7/start", startBody(k_Vm7)).status, 500);
        // The 500 came instead of the start, so VM 7 must be untouched.
        QCOMPARE(report().vm(7).value("VmStatus"), QStringLiteral("stopped"));
    }

    void reseedAndReset()
    {
        QCOMPARE(request("POST", "/api/vms/7/start", startBody(k_Vm7)).json().value("status"), QJsonValue(true));
        QCOMPARE(report().vm(7).value("VmStatus"), QStringLiteral("starting"));
        // Only the time scale changed: the flow goes on.
        QVERIFY(setTimeScale(0));
        QCOMPARE(report().vm(7).value("VmStatus"), QStringLiteral("starting"));
        // A new VM description starts over.
        QVERIFY(seed());
        QCOMPARE(report().vm(7).value("VmStatus"), QStringLiteral("stopped"));
        QVERIFY(m_Host.reset());
        // After the reset the report is still complete and names the preset's host uuid, but VM 7
        // has no entry.
        const Report empty = report();
        QVERIFY(empty.valid);
        QCOMPARE(empty.vm(7), Entry());
        QCOMPARE(empty.hostUuid, QString(k_HostUuid));
    }

    void shutdownStillServed()
    {
        // The shutdown shares this port with the VM endpoints and asks for the same credentials.
        const Reply reply = request("POST", "/api/system/shutdown", {});
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json().value("status"), QJsonValue(true));
        QCOMPARE(request("POST", "/api/system/shutdown", {}, basic("sunshine", "nope")).status, 401);
    }
};

QTEST_GUILESS_MAIN(TestTestHostVms)
#include "tst_testhost_vms.moc"
