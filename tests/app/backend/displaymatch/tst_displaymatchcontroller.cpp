// DisplayMatchController end to end against the simulated host's display-matching endpoint, over
// real TLS pinned to the host's certificate: the stages from choice to ready, the fall-back order,
// remembered choices and substitutes in the INI file, every fault switch ending in manual setup
// with its sentence, pin mismatches, stale replies and monitor changes.

#include "backend/displaymatch/displaymatchcontroller.h"
#include "backend/identitymanager.h"
#include "deadline.h"
#include "displaymatchtestsupport.h"
#include "portablesettingsfixture.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The host record is built with this uuid and the POST body must repeat it as host_uuid. It is
// also the scope that settingsGroup() digests, so the expected INI keys depend on it.
const char k_HostUuid[] = "4d3f5a9e-8f3c-4b9a-9a9e-3d1c2b7a6e01";
// With the C++ escapes resolved this reads \\?\DISPLAY#CVT0001#VDD-1. The same text must come back
// in the POST body's device_id and as the last argument of ready().
const char k_DeviceId[] = "\\\\?\\DISPLAY#CVT0001#VDD-1";
// Must equal the capability text the simulated host sends, since its SHA-256 is the last part of
// the expected fallback key. The raw text itself must not turn up in the INI file.
const char k_Capabilities[] = "5f0c4e3a9b7d21e8c6a4f2b0d9e7c5a3b1f0e8d6c4a2b0f9e7d5c3a1b0f8e6d4";

// These sentences are compared in full, so rewording one in the controller needs the same change
// here. This one covers a first request that yields no usable answer: a rejected certificate, an
// HTTP error, a redirect, an oversized body or a timeout.
const QString k_VerifiedList = QStringLiteral(
    "This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use "
    "manual setup: choose the streaming display in the Host's Display Settings, then set the same resolution and 60 "
    "FPS in Client Settings.");
// For failures once the POST has been sent. The host may have switched modes before its reply was
// lost or rejected, so the text must not claim that nothing changed.
const QString k_NotConfirmed = QStringLiteral(
    "The display change was not confirmed. It may already have been applied. Check the Host display settings before "
    "retrying, or continue with manual Client settings.");
const QString k_PairFirst = QStringLiteral(
    "A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.");
const QString k_Unidentified = QStringLiteral(
    "The current monitor could not be identified with a native pixel mode. Check the display connection and retry "
    "Automatic, or choose Manual.");
const QString k_ScreenChanged = QStringLiteral(
    "The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported "
    "modes.");
// Kept apart from k_ScreenChanged because a POST was already pending, so the host's mode can no
// longer be assumed to be the old one.
const QString k_ScreenChangedApplying = QStringLiteral(
    "The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it "
    "or retry Automatic for the monitor shown above.");

QJsonObject mode(int width, int height, int refresh = 60)
{
    // Serves both as input for the host's mode list and as the expected "current" object.
    // QJsonObject equality covers the whole key set, so an additional key in the host's object
    // would fail the comparison.
    return { { "width", width }, { "height", height }, { "refresh", refresh } };
}

// A monitor snapshot as LocalDisplay::capture gives it.
QVariantMap monitor(int width, int height, const QString& name = "DELL U2720Q")
{
    // The id depends on the name alone, while the key also digests the size: the same name at
    // 2560x1440 and at 1920x1080 gives one id but two keys. Remembered substitutes are filed under
    // the key, so they belong to a monitor at one size. Being pure hex, the key adds no further
    // level to a settings path.
    const QString id = sha256Hex("x11\n" + name);
    return {
        { "width", width }, { "height", height },
        { "key", sha256Hex("x11\n" + id + "\n" + name + "\nDell Inc.\nU2720Q\nCN0ABC/" + QString::number(width) + "x" +
                           QString::number(height)) },
        { "name", name }, { "id", id }, { "topology", sha256Hex(name + QString::number(width)) },
        { "qtToken", "{\"screen\":\"" + name + "\"}" }, { "backend", "x11" }, { "nativeId", "" },
    };
}

// One controller with the monitor it sees, what it reported, and the dialog's part of confirming
// the target before applying.
struct Run
{
    // Must stay the first member: members are initialised in declaration order, and the spies
    // below take the controller's address.
    DisplayMatchController controller;
    QVariantMap screen;
    QStringList stages;
    QSignalSpy ready { &controller, &DisplayMatchController::ready };
    QSignalSpy cancelled { &controller, &DisplayMatchController::cancelled };
    QSignalSpy applyRequested { &controller, &DisplayMatchController::applyRequested };

    // With confirmTarget false nobody answers applyRequested, so the controller rests in
    // "confirming" until the test calls applyConfirmedTarget() itself. The connections capture
    // this, so a Run has to stay where it was built.
    explicit Run(const QVariantMap& monitorSnapshot, bool confirmTarget = true)
        : screen(monitorSnapshot)
    {
        // The reader ignores the window, which is why tests can pass nullptr to begin(). It
        // returns whatever screen holds at the moment of the call, so assigning run.screen swaps
        // the monitor without any Qt signal.
        controller.setScreenReader([this](QWindow*) { return screen; });
        // changed also fires when the stage stays the same, so repeats in a row are collapsed:
        // checking, checking, confirming is recorded as checking, confirming. The expected lists
        // start with "idle" because begin() emits changed before it leaves that stage.
        QObject::connect(&controller, &DisplayMatchController::changed, &controller, [this]() {
            if (stages.isEmpty() || stages.last() != controller.stage()) {
                stages.append(controller.stage());
            }
        });
        if (confirmTarget) {
            // Sender and receiver live in one thread, so this runs directly inside the emission.
            // "confirming" still appears in stages because changed is emitted for it before
            // applyRequested.
            QObject::connect(&controller, &DisplayMatchController::applyRequested, &controller,
                             [this]() { controller.applyConfirmedTarget(); });
        }
    }

    // Runs the event loop while polling, and returns true at once if the stage is already reached.
    // It can miss a stage that is entered and left within one event, as "confirming" is when the
    // target is confirmed automatically; wait for that one only with confirmTarget false.
    bool waitForStage(const QString& stage) { return QTest::qWaitFor([&]() { return controller.stage() == stage; }, TestDeadline::ms()); }
};

QStringList labels(const QVariantList& modes)
{
    // Keeps the order of modes(), so a position in the result is also the index that selectMode()
    // takes.
    QStringList out;
    for (const QVariant& m : modes) {
        out << m.toMap().value("label").toString();
    }
    return out;
}

} // namespace

// Drives the controller through begin() and the user's choices against one simulated host process
// that serves the whole run. A test first sets up the host's modes or faults, then creates a Run,
// begins with a target, picks automatic or manual, and waits for the stage it expects. Results are
// checked on three sides: the signals and message of the controller, the requests the host logged,
// and the stored settings. Host and settings are shared, so init() puts both back before each test
// and each data row.
class TestDisplayMatchController : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    TestHostProcess m_Host;
    NvComputer m_Record;
    QTemporaryDir m_Dir;

    // Builds a new map on each call, so a test can damage its copy without touching m_Record or
    // later tests. The empty application id and false address the host itself; the VM row passes
    // "guest-1" and true instead.
    QVariantMap target() const { return displayMatchTargetFor(&m_Record, QString(), false); }

    // K of the scope: one digest of the client's id and the scope.
    static QString settingsGroup(const QString& scope)
    {
        // Computed here rather than asked of the controller, so a change of the stored layout
        // shows up as a failure instead of silently orphaning saved choices. Callers append
        // "/policy" or "/fallback/" followed by the monitor key and the capability digest.
        return "displayMatch/v1/" + sha256Hex(IdentityManager::get()->getUniqueId() + "/" + scope);
    }

    // Whether the INI file holds the line of a key below "displayMatch/" (its section).
    bool iniHas(const QString& key, const QString& value)
    {
        // Reads the file's text, not QSettings, to check the layout on disk. QSettings writes the
        // first path part as the section and later slashes as backslashes, so
        // "displayMatch/v1/ab/policy" set to manual becomes the line v1\ab\policy=manual under
        // [displayMatch]. The newlines around the searched line force a whole match: 1920x1080
        // does not match 1920x10800.
        const QByteArray ini = m_Store->iniText();
        const qsizetype section = ini.indexOf("\n[displayMatch]\n");
        const QString relative = key.mid(QStringLiteral("displayMatch/").size()).replace('/', '\\');
        return section >= 0 && ini.indexOf("\n" + relative.toUtf8() + "=" + value.toUtf8() + "\n", section) > section;
    }

    // GET and POST both count, so a complete automatic run gives 2, and a run that ends before
    // applying gives 1. The exact counts rely on init() having reset the host.
    QJsonArray endpointRequests() { return m_Host.requestsFor("api/display-matching"); }

    // Replaces the whole "faults" object, so a second call drops the switches of the first. Other
    // keys of "displayMatching", such as modes and revision, are kept.
    bool setFaults(const QJsonObject& faults) { return setDisplayMatching(m_Host, { { "faults", faults } }); }

    // Makes a self-signed certificate with the openssl program, which must be on the PATH. The
    // relative file names land in m_Dir through the working directory, and -nodes avoids a
    // passphrase prompt. If anything fails there is no readable file and the result is a null
    // certificate, which the caller has to check.
    QSslCertificate otherCertificate()
    {
        QProcess openssl;
        openssl.setWorkingDirectory(m_Dir.path());
        openssl.start("openssl", { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "other.key", "-out",
                                   "other.pem", "-days", "1", "-subj", "/CN=Someone else" });
        openssl.waitForFinished(TestDeadline::ms());
        QFile file(m_Dir.filePath("other.pem"));
        return file.open(QIODevice::ReadOnly) ? QSslCertificate(file.readAll()) : QSslCertificate();
    }

private slots:
    void initTestCase()
    {
        // Comes before the host and any controller, so that settings touched from here on land in
        // the fixture's store.
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        QVERIFY(m_Dir.isValid());
        QVERIFY2(m_Host.start("sunshine"), qPrintable(m_Host.lastError()));
        // Only possible after start(): the address, both ports and the pinned certificate are read
        // from the running host.
        m_Record = hostRecord(m_Host, k_HostUuid, "Living Room PC");
    }

    void init()
    {
        // Qt Test calls init() before each data row too, so no fault or logged request carries
        // over from one row to the next.
        QVERIFY(m_Host.reset());
        // Removing the group takes all keys below it. A policy left by an earlier test would make
        // begin() skip "choice" and change the course of the next one.
        QSettings().remove("displayMatch");
    }

    void automaticAtTheNativeMode()
    {
        Run run(monitor(2560, 1440));
        run.controller.begin(target(), nullptr);
        // No waiting here: without a remembered policy begin() reaches "choice" before it returns,
        // and the monitor's details can be read at once.
        QCOMPARE(run.controller.stage(), QStringLiteral("choice"));
        QCOMPARE(run.controller.hostName(), QStringLiteral("Living Room PC"));
        QCOMPARE(run.controller.requestedWidth(), 2560);
        QCOMPARE(run.controller.screenName(), QStringLiteral("DELL U2720Q"));

        run.controller.automatic();
        QVERIFY(run.waitForStage("ready"));
        // "checking" spans the GET, "confirming" waits for the target to be confirmed, and
        // "applying" spans the POST. There is no "fallback" because the host lists the native
        // mode.
        QCOMPARE(run.stages, (QStringList { "idle", "choice", "checking", "confirming", "applying", "ready" }));
        QCOMPARE(run.controller.message(), QStringLiteral("Client and Host matched to 2560 × 1440 at 60 Hz / 60 FPS."));
        QCOMPARE(run.ready.size(), 1);
        // The arguments are width, height, refresh and the host's device id. Manual setup emits
        // zeros and an empty id in their place.
        QCOMPARE(run.ready.first(), (QVariantList { 2560, 1440, 60, QString(k_DeviceId) }));
        QCOMPARE(run.controller.screenSnapshot(), run.screen);

        // What went over the wire.
        const QJsonArray requests = endpointRequests();
        QCOMPARE(requests.size(), 2);
        const QJsonObject get = requests[0].toObject();
        const QJsonObject post = requests[1].toObject();
        QCOMPARE(get["method"].toString(), QStringLiteral("GET"));
        QCOMPARE(post["method"].toString(), QStringLiteral("POST"));
        QCOMPARE(get["listener"].toString(), QStringLiteral("https"));
        for (const QJsonObject& request : { get, post }) {
            // The whole array is compared, so any query item besides uniqueid would fail, as would
            // a repeated one.
            QCOMPARE(request["queryItems"].toArray(),
                     (QJsonArray { QJsonArray { "uniqueid", IdentityManager::get()->getUniqueId() } }));
            QCOMPARE(request["clientCertPem"].toString().toLatin1(), IdentityManager::get()->getCertificate());
            QMap<QString, QString> headers;
            for (const QJsonValue& h : request["headers"].toArray()) {
                // Header names are case-insensitive in HTTP, so they are lowered before the
                // lookups below.
                headers[h.toArray()[0].toString().toLower()] = h.toArray()[1].toString();
            }
            QCOMPARE(headers.value("connection"), QStringLiteral("close"));
            QCOMPARE(headers.value("accept"), QStringLiteral("application/json"));
            QCOMPARE(headers.value("content-type"), QStringLiteral("application/json"));
            QVERIFY(!headers.contains("cookie"));
        }
        const QJsonObject body = QJsonDocument::fromJson(post["body"].toString().toUtf8()).object();
        // Equality covers the full key set, so a field added to the request must be added here.
        // The revision is read from the host because the POST has to name the state that the GET
        // reported.
        QCOMPARE(body, (QJsonObject { { "protocol", 1 }, { "host_uuid", k_HostUuid }, { "device_id", k_DeviceId },
                                      { "revision", m_Host.config()["displayMatching"].toObject()["revision"] },
                                      { "width", 2560 }, { "height", 1440 }, { "refresh", 60 } }));
        QCOMPARE(m_Host.config()["displayMatching"].toObject()["current"].toObject(), mode(2560, 1440));

        // The policy is kept per client and host scope; nothing else.
        QVERIFY(iniHas(settingsGroup(k_HostUuid) + "/policy", "automatic"));
        // The native mode was available, so no substitute may be recorded.
        QVERIFY(!m_Store->iniText().contains("fallback"));
    }

    // 2560 x 1440 against 1920 x 1200, 3840 x 2160 and 1920 x 1080: both 16:9 modes first, the
    // closer area before the other; a chosen substitute is remembered once the host confirms it.
    void fallbackOrderAndRememberedSubstitute()
    {
        // Skipped entries: not 60 Hz, 59.94 Hz, a refresh as text, too narrow, too low, a fraction.
        const QJsonArray modes { mode(1920, 1200), mode(2560, 1440, 144), mode(3840, 2160),
                                 QJsonObject { { "width", 2560 }, { "height", 1440 }, { "refresh", 59.94 } },
                                 QJsonObject { { "width", 2560 }, { "height", 1440 }, { "refresh", "60" } },
                                 mode(319, 240), mode(640, 199),
                                 QJsonObject { { "width", 1920.5 }, { "height", 1080 }, { "refresh", 60 } },
                                 mode(1920, 1080) };
        // Three of the skipped entries have the native 2560 x 1440 size. If any of them were
        // accepted as 60 Hz, the run would go on to apply it and "fallback" would not be reached.
        QVERIFY(setDisplayMatching(m_Host, { { "modes", modes } }));
        // Shared by all four runs below, because the remembered substitute is filed under this
        // snapshot's key.
        const QVariantMap screen = monitor(2560, 1440);
        {
            Run run(screen);
            run.controller.begin(target(), nullptr);
            run.controller.automatic();
            QVERIFY(run.waitForStage("fallback"));
            // The screen has 3,686,400 pixels. 1920 x 1080 is 1,612,800 away and 3840 x 2160 is
            // 4,608,000 away, which orders the two 16:9 modes. 1920 x 1200 is nearest of all at
            // 1,382,400, yet comes last because the aspect ratio outranks the area.
            QCOMPARE(labels(run.controller.modes()),
                     (QStringList { "1920 × 1080 at 60 Hz", "3840 × 2160 at 60 Hz", "1920 × 1200 at 60 Hz" }));
            QCOMPARE(run.controller.message(),
                     QStringLiteral("The Host does not support your screen's 2560 × 1440 resolution at 60 Hz. Choose a supported "
                                    "resolution below (closest aspect ratio first), or set both sides manually in Display "
                                    "Settings and Client Settings."));
            // Out of range: nothing happens.
            run.controller.selectMode(3, true);
            // Three modes make 0 to 2 the valid indexes, so 3 and -1 are the nearest values
            // outside on either side.
            run.controller.selectMode(-1, true);
            QCOMPARE(run.controller.stage(), QStringLiteral("fallback"));

            run.controller.selectMode(0, true);
            QVERIFY(run.waitForStage("ready"));
            QCOMPARE(run.ready.first(), (QVariantList { 1920, 1080, 60, QString(k_DeviceId) }));
        }

        // The host's capability text is hashed before it becomes part of the key.
        const QString fallbackKey = settingsGroup(k_HostUuid) + "/fallback/" + screen["key"].toString() + "/" +
                                    sha256Hex(k_Capabilities);
        // The monitor key and the capability digest are both in the path, so a different monitor,
        // size or capability text leads to another key and the host's modes are offered afresh.
        // The value holds just the size, without the refresh rate.
        QVERIFY(iniHas(fallbackKey, "1920x1080"));
        QVERIFY(!m_Store->iniText().contains(k_Capabilities));

        // The next stream: automatic is remembered, the substitute is offered without asking.
        {
            Run run(screen);
            run.controller.begin(target(), nullptr);
            QVERIFY(run.waitForStage("ready"));
            // Neither "choice" nor "fallback" appears: begin() alone carries the run through,
            // using the policy and the substitute stored by the block above.
            QCOMPARE(run.stages, (QStringList { "idle", "checking", "confirming", "applying", "ready" }));
            QCOMPARE(run.ready.first(), (QVariantList { 1920, 1080, 60, QString(k_DeviceId) }));
        }

        // Choosing again forgets this monitor's substitutes.
        {
            Run run(screen);
            // The third argument asks again even though a policy is stored.
            run.controller.begin(target(), nullptr, true);
            QCOMPARE(run.controller.stage(), QStringLiteral("choice"));
            run.controller.automatic();
            // Checked before the event loop runs, so it is the call to automatic() that removes
            // the entry, not the host's reply. This run ends in "fallback" without a selection,
            // which leaves no substitute for the next block.
            QVERIFY(!QSettings().contains(fallbackKey));
            QVERIFY(run.waitForStage("fallback"));
        }

        // Without "remember" the choice is not kept.
        {
            Run run(screen);
            run.controller.begin(target(), nullptr);
            QVERIFY(run.waitForStage("fallback"));
            // Index 1 is 3840 x 2160 in the order checked above. The policy is still automatic,
            // which is why begin() was enough to get here.
            run.controller.selectMode(1, false);
            QVERIFY(run.waitForStage("ready"));
            QCOMPARE(run.ready.first(), (QVariantList { 3840, 2160, 60, QString(k_DeviceId) }));
            QVERIFY(!QSettings().contains(fallbackKey));
        }
    }

    // The blocks build on each other and must keep their order: the first stores nothing, the
    // second stores manual, the third relies on that, and the fourth asks again in spite of it.
    void manualAndCurrentSettings()
    {
        {
            Run run(monitor(1920, 1080));
            run.controller.begin(target(), nullptr);
            run.controller.useCurrentSettings();
            QCOMPARE(run.controller.stage(), QStringLiteral("ready"));
            QCOMPARE(run.controller.message(), QStringLiteral("Using your manual streaming settings."));
            QCOMPARE(run.ready.first(), (QVariantList { 0, 0, 0, QString() }));
            // Using the current settings is a choice for this one stream, so the policy stays
            // empty and the next begin() still offers "choice".
            QCOMPARE(DisplayMatchController::policy(k_HostUuid), QString());
        }
        {
            Run run(monitor(1920, 1080));
            run.controller.begin(target(), nullptr);
            run.controller.manual();
            QCOMPARE(run.controller.stage(), QStringLiteral("manual"));
            QVERIFY(run.controller.message().startsWith("Manual setup keeps your Client Settings resolution and FPS."));
            QCOMPARE(DisplayMatchController::policy(k_HostUuid), QStringLiteral("manual"));
        }
        QVERIFY(iniHas(settingsGroup(k_HostUuid) + "/policy", "manual"));
        {
            // Remembered manual: ready with zeros at once, the host is never asked.
            Run run(monitor(1920, 1080));
            run.controller.begin(target(), nullptr);
            QCOMPARE(run.controller.stage(), QStringLiteral("ready"));
            QCOMPARE(run.ready.first(), (QVariantList { 0, 0, 0, QString() }));
        }
        {
            Run run(monitor(1920, 1080));
            run.controller.begin(target(), nullptr, true);
            QCOMPARE(run.controller.stage(), QStringLiteral("choice"));
        }
        // Covers all four runs above: neither manual setup nor the opening choice needs the host.
        QCOMPARE(endpointRequests().size(), 0);

        // A VM application has its own scope.
        QCOMPARE(DisplayMatchController::policy(QString(k_HostUuid) + "/vm/guest-1"), QString());
    }

    void faults_data()
    {
        // Switches inside a "GET" or "POST" object affect that request alone; the others apply
        // from the first reply on. The requests column tells how far a run got: 1 means it stopped
        // at the GET, 2 that the POST was sent as well.
        QTest::addColumn<QJsonObject>("faults");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("requests");

        const QString incomplete = "The Host returned incomplete display identity information. Use manual setup.";
        QTest::newRow("oversized body") << QJsonObject { { "GET", QJsonObject { { "oversizedBody", true } } } } << k_VerifiedList << 1;
        // One above the limit; exactlyTheMostModes() checks that 4096 is still accepted.
        QTest::newRow("4097 modes") << QJsonObject { { "GET", QJsonObject { { "modeCount", 4097 } } } }
                                    << "The Host returned an invalid mode list." << 1;
        QTest::newRow("wrong host uuid") << QJsonObject { { "wrongHostUuid", true } }
                                         << "The display response did not match the selected Host. No stream will start automatically." << 1;
        // A string as the switch's value becomes the host's own message and is shown to the user.
        // With true there is no such text, and the controller's sentence takes its place.
        QTest::newRow("unavailable with a message") << QJsonObject { { "unavailable", "The virtual display driver is not installed." } }
                                                    << "The virtual display driver is not installed." << 1;
        QTest::newRow("unavailable") << QJsonObject { { "unavailable", true } }
                                     << "Automatic display control is unavailable. Configure the Host display and Client resolution manually." << 1;
        QTest::newRow("refused with a message") << QJsonObject { { "refused", "A game is running." } } << "A game is running." << 1;
        QTest::newRow("refused") << QJsonObject { { "refused", true } }
                                 << "The Host could not match this display. Use manual setup or try again when it is idle." << 1;
        // A host's text is shown cut to 1024 characters, and a blank one is no text.
        QTest::newRow("refused with a long message") << QJsonObject { { "refused", QString(5000, QChar('w')) } }
                                                     << QString(1024, QChar('w')) << 1;
        // The line break collapses to a single space, while the right-to-left override (U+202E)
        // and the zero-width space (U+200B) are dropped, so host text cannot reorder or hide parts
        // of what the user reads.
        QTest::newRow("refused with control characters")
            << QJsonObject { { "refused", QString("A game\r\nis running") + QChar(0x202e) + QChar(0x200b) + "." } }
            << "A game is running." << 1;
        QTest::newRow("refused with a blank message") << QJsonObject { { "refused", " \n " } }
                                                      << "The Host could not match this display. Use manual setup or try again when it is idle." << 1;
        QTest::newRow("short revision") << QJsonObject { { "shortRevision", true } } << incomplete << 1;
        // The reply itself is valid but reports 59 Hz where 60 was requested, so the controller
        // can say that the mode was not confirmed instead of using the vaguer k_NotConfirmed.
        QTest::newRow("current mode off by 1 Hz") << QJsonObject { { "POST", QJsonObject { { "currentRefreshOffset", -1 } } } }
                                                  << "The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually." << 2;
        QTest::newRow("HTTP 500") << QJsonObject { { "GET", QJsonObject { { "httpStatus", 500 } } } } << k_VerifiedList << 1;
        // The same status on the GET gives k_VerifiedList, because at that point no change has
        // been requested yet.
        QTest::newRow("HTTP 500 on apply") << QJsonObject { { "POST", QJsonObject { { "httpStatus", 500 } } } } << k_NotConfirmed << 2;
        QTest::newRow("oversized apply reply") << QJsonObject { { "POST", QJsonObject { { "oversizedBody", true } } } } << k_NotConfirmed << 2;
        QTest::newRow("short revision on apply") << QJsonObject { { "POST", QJsonObject { { "shortRevision", true } } } } << incomplete << 2;
        // Not followed: the redirect's target is never asked.
        QTest::newRow("a redirect") << QJsonObject { { "redirect", "https://127.0.0.1:9/api/display-matching" } } << k_VerifiedList << 1;
    }

    void faults()
    {
        QFETCH(QJsonObject, faults);
        QFETCH(QString, message);
        QFETCH(int, requests);

        QVERIFY(setFaults(faults));
        Run run(monitor(1920, 1080));
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        QVERIFY(run.waitForStage("manual"));
        QCOMPARE(run.controller.message(), message);
        // ready is what hands a mode on for streaming, so a failed match must not emit it.
        QCOMPARE(run.ready.size(), 0);
        QCOMPARE(endpointRequests().size(), requests);
        // Choosing automatic is remembered even though it failed.
        QCOMPARE(DisplayMatchController::policy(k_HostUuid), QStringLiteral("automatic"));
    }

    void exactlyTheMostModes()
    {
        // The generated modes do not include 1920 x 1080 at 60 Hz, hence "fallback". All 4096 are
        // offered, so the limit does not shorten the list.
        QVERIFY(setFaults({ { "GET", QJsonObject { { "modeCount", 4096 } } } }));
        Run run(monitor(1920, 1080));
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        QVERIFY(run.waitForStage("fallback"));
        QCOMPARE(run.controller.modes().size(), 4096);
    }

    // The host presents another certificate than the one pinned at pairing: the handshake is
    // aborted before any request leaves.
    void secondCertificateIsRefused()
    {
        // The pin in m_Record was taken in initTestCase(), so it still names the first certificate
        // when the host switches to the second.
        QVERIFY(m_Host.configure({ { "secondCertificate", true } }));
        Run run(monitor(1920, 1080));
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        QVERIFY(run.waitForStage("manual"));
        QCOMPARE(run.controller.message(), k_VerifiedList);
        QCOMPARE(endpointRequests().size(), 0);
    }

    // The reverse of the test above: the host presents its usual certificate and the target
    // carries a foreign pin.
    void pinOfAnotherHostIsRefused()
    {
        const QSslCertificate other = otherCertificate();
        // A null certificate would give an empty pin, and the run would end with k_PairFirst
        // before any handshake, without testing the mismatch.
        QVERIFY(!other.isNull());
        QVariantMap wrongPin = target();
        wrongPin["certificate"] = QString::fromUtf8(other.toPem());
        Run run(monitor(1920, 1080));
        run.controller.begin(wrongPin, nullptr);
        run.controller.automatic();
        QVERIFY(run.waitForStage("manual"));
        QCOMPARE(run.controller.message(), k_VerifiedList);
        QCOMPARE(endpointRequests().size(), 0);
    }

    void stallPastTheDeadline()
    {
        // The stall has to outlast the client's deadline. If the host's answer were awaited, this
        // monitor's mode would be found and the run would end in "ready", not "manual".
        QVERIFY(setFaults({ { "GET", QJsonObject { { "stallMs", 25000 } } } }));
        Run run(monitor(1920, 1080));
        run.controller.begin(target(), nullptr);
        QElapsedTimer clock;
        // Started before automatic(), so the measured time includes the whole request. The message
        // is the same as for an immediate failure, and only the elapsed time tells the two apart.
        clock.start();
        run.controller.automatic();
        QVERIFY(QTest::qWaitFor([&]() { return run.controller.stage() == "manual"; }, TestDeadline::ms()));
        QCOMPARE(run.controller.message(), k_VerifiedList);
        // The client's own deadline ended it, not the host's answer.
        QVERIFY(clock.elapsed() >= 14000);
    }

    void neverContactedWithout_data()
    {
        QTest::addColumn<QVariantMap>("target");
        QTest::addColumn<QVariantMap>("screen");
        QTest::addColumn<QString>("message");

        // Each altered target differs from this one in a single respect, so a row can fail only
        // for the reason it names.
        const QVariantMap good = target();
        QVariantMap noPin = good;
        noPin["certificate"] = "";
        QVariantMap portZero = good;
        portZero["port"] = 0;
        QVariantMap portNegative = good;
        portNegative["port"] = -2;
        QVariantMap noAddress = good;
        noAddress["address"] = "";
        QVariantMap vm = displayMatchTargetFor(&m_Record, "guest-1", true);
        QVariantMap noUuid = good;
        noUuid["uuid"] = "";

        QTest::newRow("no pinned certificate") << noPin << monitor(1920, 1080) << k_PairFirst;
        QTest::newRow("port 0") << portZero << monitor(1920, 1080) << k_PairFirst;
        QTest::newRow("a port below 1") << portNegative << monitor(1920, 1080) << k_PairFirst;
        QTest::newRow("no address") << noAddress << monitor(1920, 1080) << k_PairFirst;
        QTest::newRow("a VM application")
            << vm << monitor(1920, 1080)
            << "This is a proxied VM application. To match its display automatically, pair with the VM's own Host entry "
               "and use Display Setup there. The physical Gaming PC's display will not be changed. For this connection, "
               "set the guest display and Client resolution manually.";
        // Together with edgeSizesAreAsked() these rows fix the bounds: widths start at 320 and end
        // at 16384, and heights start at 200. Each value here is one step outside.
        QTest::newRow("width 319") << good << monitor(319, 1080) << k_Unidentified;
        QTest::newRow("height 199") << good << monitor(1920, 199) << k_Unidentified;
        QTest::newRow("width 16385") << good << monitor(16385, 2160) << k_Unidentified;
        QTest::newRow("no snapshot") << good << QVariantMap() << k_Unidentified;
        QTest::newRow("a target without uuid") << noUuid << monitor(1920, 1080)
                                               << "This PC is no longer available. Cancel and select it again.";
    }

    void neverContactedWithout()
    {
        // This local hides the member function target() for the rest of the test.
        QFETCH(QVariantMap, target);
        QFETCH(QVariantMap, screen);
        QFETCH(QString, message);

        Run run(screen);
        // Some rows already end in "manual" inside begin(), others only once automatic is chosen,
        // hence the condition below. Nothing is awaited, because the refusal has to happen within
        // these calls, before any request.
        run.controller.begin(target, nullptr, true);
        if (run.controller.stage() == "choice") {
            run.controller.automatic();
        }
        QCOMPARE(run.controller.stage(), QStringLiteral("manual"));
        QCOMPARE(run.controller.message(), message);
        QCOMPARE(endpointRequests().size(), 0);
    }

    void edgeSizesAreAsked_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("320 x 200") << 320 << 200;
        QTest::newRow("16384 x 16384") << 16384 << 16384;
    }

    void edgeSizesAreAsked()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        Run run(monitor(width, height));
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        // Reached before automatic() returns, which shows that the size was accepted and the host
        // is being asked.
        QCOMPARE(run.controller.stage(), QStringLiteral("checking"));
        // The size is valid but not in the host's list, so the run stops at the offer of
        // substitutes after its single GET.
        QVERIFY(run.waitForStage("fallback"));
        QCOMPARE(endpointRequests().size(), 1);
    }

    // The monitor the reply was asked for is no longer the window's: the reply is not used.
    void monitorChangedWhileAsking()
    {
        QVERIFY(setFaults({ { "GET", QJsonObject { { "stallMs", 1500 } } } }));
        Run run(monitor(2560, 1440));
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        // Swapped during the stall and without a Qt signal, so the controller can notice only by
        // reading the monitor again when the reply arrives. The name and width checked below must
        // then belong to the new monitor.
        run.screen = monitor(1920, 1080, "LG TV");
        QVERIFY(run.waitForStage("manual"));
        QCOMPARE(run.controller.message(), k_ScreenChanged);
        QCOMPARE(run.controller.screenName(), QStringLiteral("LG TV"));
        QCOMPARE(run.controller.requestedWidth(), 1920);
        QVERIFY(run.controller.modes().isEmpty());
    }

    void monitorChangedWhileApplying()
    {
        QVERIFY(setFaults({ { "POST", QJsonObject { { "stallMs", 1500 } } } }));
        Run run(monitor(2560, 1440));
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        // The swap has to wait for this stage. Made earlier, it would be noticed before the POST
        // and end with k_ScreenChanged instead.
        QVERIFY(run.waitForStage("applying"));
        run.screen = monitor(1920, 1080, "LG TV");
        QVERIFY(run.waitForStage("manual"));
        QCOMPARE(run.controller.message(), k_ScreenChangedApplying);
        QCOMPARE(run.ready.size(), 0);
    }

    void monitorChangedBeforeApplying()
    {
        // Without automatic confirmation the run pauses between the two requests, which is the
        // moment this test needs.
        Run run(monitor(2560, 1440), false);
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        QVERIFY(run.waitForStage("confirming"));
        QCOMPARE(run.applyRequested.size(), 1);
        QCOMPARE(run.controller.message(), QStringLiteral("Checking the selected PC before applying 2560 × 1440 at 60 Hz…"));
        run.screen = monitor(1920, 1080, "LG TV");
        run.controller.applyConfirmedTarget();
        QCOMPARE(run.controller.stage(), QStringLiteral("manual"));
        QCOMPARE(run.controller.message(), k_ScreenChanged);
        // Only the GET was sent: applyConfirmedTarget() reads the monitor again before it posts,
        // so the host's mode is left alone.
        QCOMPARE(endpointRequests().size(), 1);
    }

    // Qt reports a screen change: a burst of them ends the request in flight once; in "ready"
    // and "idle" nothing happens.
    void screenEventsWhileChecking()
    {
        // Long enough for the reply to be still outstanding when the signals arrive.
        QVERIFY(setFaults({ { "GET", QJsonObject { { "stallMs", 4000 } } } }));
        QScreen* screen = QGuiApplication::primaryScreen();
        Run run(monitor(2560, 1440));
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        QCOMPARE(run.controller.stage(), QStringLiteral("checking"));
        for (int i = 0; i < 5; i++) {
            // Emitted by hand, as no real screen changes. run.screen stays the same, so it is the
            // signal itself, not a differing snapshot, that ends the request.
            emit screen->geometryChanged(screen->geometry());
        }
        QVERIFY(run.waitForStage("manual"));
        QCOMPARE(run.controller.message(), k_ScreenChanged);
        // Run collapses repeats in a row, so this proves that "manual" was entered once and not
        // left again; it does not count the emissions of changed.
        QCOMPARE(run.stages.count("manual"), 1);

        run.controller.useCurrentSettings();
        emit screen->geometryChanged(screen->geometry());
        // Gives a delayed reaction time to run. Without the wait the check below would pass before
        // any handler had a chance to act.
        QTest::qWait(300);
        QCOMPARE(run.controller.stage(), QStringLiteral("ready"));
    }

    void choiceSurvivesAScreenChange()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        Run run(monitor(2560, 1440));
        run.controller.begin(target(), nullptr);
        run.screen = monitor(1920, 1080, "LG TV");
        emit screen->logicalDotsPerInchChanged(96);
        // The stage stays "choice" throughout, so the new screen name is what shows that the
        // signal has been handled.
        QVERIFY(QTest::qWaitFor([&]() { return run.controller.screenName() == "LG TV"; }, TestDeadline::ms()));
        QCOMPARE(run.controller.stage(), QStringLiteral("choice"));
        QCOMPARE(run.controller.message(), k_ScreenChanged);
    }

    // Cancelling while applying drops the reply; the mode the host accepted stays.
    void cancelWhileApplying()
    {
        QVERIFY(setFaults({ { "POST", QJsonObject { { "stallMs", 2000 } } } }));
        Run run(monitor(2560, 1440));
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        QVERIFY(run.waitForStage("applying"));
        // Ignored while applying: a request must not be left half-way.
        run.controller.manual();
        run.controller.automatic();
        QCOMPARE(run.controller.stage(), QStringLiteral("applying"));
        // The POST must have reached the host before the cancel, otherwise the check of the host's
        // mode at the end would depend on timing.
        QVERIFY(QTest::qWaitFor([&]() { return endpointRequests().size() == 2; }, TestDeadline::ms()));

        run.controller.cancel();
        QCOMPARE(run.controller.stage(), QStringLiteral("idle"));
        QCOMPARE(run.controller.message(), QString());
        QCOMPARE(run.cancelled.size(), 1);
        // cancel() ends only the client's side; no request is sent to restore the earlier mode.
        QCOMPARE(m_Host.config()["displayMatching"].toObject()["current"].toObject(), mode(2560, 1440));
    }

    void automaticIgnoredWhileChecking()
    {
        QVERIFY(setFaults({ { "GET", QJsonObject { { "stallMs", 1000 } } } }));
        Run run(monitor(2560, 1440));
        run.controller.begin(target(), nullptr);
        run.controller.automatic();
        run.controller.automatic();
        QVERIFY(run.waitForStage("ready"));
        // One GET and one POST. Had the second automatic() started over, there would be a further
        // GET.
        QCOMPARE(endpointRequests().size(), 2);
    }

    void destroyedWhileAsking()
    {
        QVERIFY(setFaults({ { "GET", QJsonObject { { "stallMs", 1000 } } } }));
        // Held by pointer so that it can be destroyed while the request is still open.
        auto run = std::make_unique<Run>(monitor(2560, 1440));
        run->controller.begin(target(), nullptr);
        run->controller.automatic();
        QVERIFY(QTest::qWaitFor([&]() { return endpointRequests().size() == 1; }, TestDeadline::ms()));
        run.reset();
        // Objects released with deleteLater() normally wait for the event loop, so their deletion
        // is forced here, and remaining events are then delivered with the controller gone. The
        // test has no comparison for this part: it passes if nothing touches the destroyed
        // objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// Supplies the application object that the event loop, the network requests and
// QGuiApplication::primaryScreen() depend on. The moc output is included below because the
// Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestDisplayMatchController)
#include "tst_displaymatchcontroller.moc"
