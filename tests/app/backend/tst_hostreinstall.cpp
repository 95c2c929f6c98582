// A paired host that comes back reinstalled, on the same address and reporting the same MAC, with
// a new certificate and a new unique id (the test host's "reinstall"): pairing it again with a
// PIN leaves one record, under the new id with the new certificate, online and paired, also after
// a restart, and what the client keeps about the host under its id (stored credentials, power-on
// values, display setup, service token, last host streamed from) goes along; adding its address
// again makes no second record and says which record it is. The same MAC on both sides is the
// only evidence: another PC that took the address (another MAC, none or an all-zero one on
// either side whatever the names, or the external address a paired PC reported) is added and
// paired as a PC of its own, never folded into the old record with its data. A record that was
// listed under the new id meanwhile (by its typed address or by discovery) is folded in, while
// one of another PC is never taken, pinned or not, nor an unpaired PC's record by adding an
// address where another PC names its id, nor a PC's record listed under that id while the
// address is added (a paired one only by its certificate); a pairing that reaches a PC under a record's own id with another certificate and another
// MAC, at an address the record only reported, pins nothing of it; a pairing that cannot read
// which PC it paired pins nothing, fails and logs where it went; an adoption refused while the
// data moved ends the pairing with its sentence and pins nothing; an id that cannot name stored
// data is refused; and a record whose pinned certificate the host still holds takes the new id
// from polling, while one without it never does; the card's note of another listed PC's id
// ends once the host answers under its own again.
#include "hostlisttestsupport.h"
#include "hosttestsupport.h"

#include "backend/credentials/securestore.h"
#include "backend/displaymatch/displaymatchcontroller.h"
#include "backend/displaymatch/displaymatchtarget.h"
#include "backend/hostdata.h"
#include "backend/networkservices.h"
#include "backend/nvhttp.h"
#include "backend/pcmonitorthread.h"
#include "deadline.h"
#include "hosttestsupport.h"
#include "path.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <unistd.h>

namespace {

const QString k_OldUuid = "55555555-eeee-4000-8000-000000000005";
const QString k_NewUuid = "66666666-ffff-4000-8000-000000000006";
// A virtual machine of the host, whose display setup is kept apart from the host's.
const QString k_VmUuid = "77777777-aaaa-4000-8000-000000000007";
// Another PC of the list.
const QString k_OtherUuid = "88888888-bbbb-4000-8000-000000000008";
// The MAC the host reports before and after its reinstall; another PC's; none at all, as some
// hosts report it.
const QString k_Mac = "02:00:00:00:00:07";
const QString k_OtherMac = "02:00:00:00:00:08";
const QString k_ZeroMac = "00:00:00:00:00:00";

QByteArray macBytes(const QString& text)
{
    return NvComputer::parseMacAddress(text);
}

using StoredData = QMap<QString, QString>;

// One value of every kind the client keeps under a host's id, told apart by a tag: the stored
// accounts (on disk, of this run only, cleared), the power-on values, the display setup of the
// host and of its VM, and the service token of earlier versions.
void storeHostData(const QString& uuid, const QString& tag)
{
    QVERIFY(SecureStore::setCredentials(uuid, SecureStore::APIAuth, { tag + "-service", "pw" }, true));
    QVERIFY(SecureStore::setCredentials(uuid, SecureStore::SunshineAuth, { tag + "-web", "pw" }, false));
    QVERIFY(SecureStore::setCredentials(uuid, SecureStore::LegacyCombined, { tag + "-legacy", "pw" }, true));
    QVERIFY(SecureStore::clearCredentials(uuid, SecureStore::ShutdownAuth));

    QSettings settings;
    settings.setValue(HostData::powerOnGroup(uuid) + "/vid", tag + "-42");
    settings.setValue(HostData::powerOnGroup(uuid) + "/baremetal", false);
    settings.setValue(HostData::powerOnGroup(uuid) + "/api_base_url", "https://" + tag + ".example.org");
    const QString display = DisplayMatchController::settingsGroup(displayMatchScope(uuid, QString(), false));
    settings.setValue(display + "/policy", tag + "-automatic");
    settings.setValue(display + "/fallback/screen/capabilities", tag + "-1920x1080");
    const QString vmDisplay = DisplayMatchController::settingsGroup(displayMatchScope(uuid, k_VmUuid, true));
    settings.setValue(vmDisplay + "/policy", tag + "-manual");
    settings.setValue(uuid + "/bearer_token", tag + "-token");
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

// What the client finds under a host's id, kind by kind (empty where it finds nothing).
StoredData hostDataOf(const QString& uuid)
{
    static const char* const states[] = { "missing", "valid", "cleared", "unavailable" };
    StoredData found;
    auto note = [&found](const QString& kind, const QString& value) {
        if (!value.isEmpty()) {
            found.insert(kind, value);
        }
    };
    const QList<QPair<QString, SecureStore::CredentialDomain>> domains {
        { "api", SecureStore::APIAuth }, { "web", SecureStore::SunshineAuth },
        { "shutdown", SecureStore::ShutdownAuth }, { "legacy", SecureStore::LegacyCombined } };
    for (const auto& [kind, domain] : domains) {
        const SecureStore::EntryResult entry = SecureStore::lookupCredentials(uuid, domain);
        if (entry.state != SecureStore::Missing) {
            note(kind, QString::fromLatin1(states[entry.state]) + " " + entry.creds.username);
        }
    }
    QSettings settings;
    for (const char* key : { "vid", "baremetal", "api_base_url" }) {
        note(QString("poweron ") + key, settings.value(HostData::powerOnGroup(uuid) + "/" + key).toString());
    }
    const QString display = DisplayMatchController::settingsGroup(displayMatchScope(uuid, QString(), false));
    note("display policy", DisplayMatchController::policy(displayMatchScope(uuid, QString(), false)));
    note("display fallback", settings.value(display + "/fallback/screen/capabilities").toString());
    note("vm display policy", DisplayMatchController::policy(displayMatchScope(uuid, k_VmUuid, true)));
    note("token", settings.value(uuid + "/bearer_token").toString());
    return found;
}


QString displayGroup(const QString& uuid, const QString& vmUuid = QString())
{
    return DisplayMatchController::settingsGroup(displayMatchScope(uuid, vmUuid, !vmUuid.isEmpty()));
}

// The record of a move as the last version wrote it: the names of the settings groups in pairs,
// under the old id and under the new one, in place of the kinds.
void asTheLastVersionWroteIt(const QString& from)
{
    QSettings settings;
    settings.beginGroup("hostmoves/" + from);
    const QString to = settings.value("to").toString();
    QStringList groups;
    if (settings.value("poweron").toBool()) {
        groups << HostData::powerOnGroup(from) << HostData::powerOnGroup(to);
    }
    if (settings.value("display").toBool()) {
        groups << displayGroup(from) << displayGroup(to);
    }
    for (const QString& vmUuid : settings.value("vms").toStringList()) {
        groups << displayGroup(from, vmUuid) << displayGroup(to, vmUuid);
    }
    for (const char* key : { "poweron", "display", "vms" }) {
        settings.remove(key);
    }
    if (!groups.isEmpty()) {
        settings.setValue("groups", groups);
    }
    settings.endGroup();
    settings.sync();
}

// Every setting but the records of moves.
QVariantMap settingsBesideTheMoves()
{
    QSettings settings;
    QVariantMap values;
    for (const QString& key : settings.allKeys()) {
        if (!key.startsWith("hostmoves/")) {
            values.insert(key, settings.value(key));
        }
    }
    return values;
}

}

class TestHostReinstall : public QObject, protected PairingTaskFixture
{
    Q_OBJECT

public:
    TestHostReinstall() : PairingTaskFixture(k_OldUuid) {}

private:
    // A PIN pairing run to its end; false when it never ends. The error is empty on success.
    bool pairToTheEnd(NvComputer* computer, QString& error, NvComputer** reported = nullptr)
    {
        QSignalSpy completed(m_Manager, &ComputerManager::pairingCompleted);
        const QString pin = ComputerManager::generatePinString();
        m_Manager->pairHost(computer, pin);
        if (!m_Host.waitForPinPrompt(TestDeadline::ms()) || !m_Host.submitPin(pin) || !completed.wait(TestDeadline::ms())) {
            return false;
        }
        if (reported) {
            *reported = completed[0][0].value<NvComputer*>();
        }
        error = errorOf(completed);
        return true;
    }

    bool pairByPin(NvComputer* computer, NvComputer** reported = nullptr)
    {
        QString error;
        return pairToTheEnd(computer, error, reported) && error.isEmpty();
    }

    // The one record listed, with stored data under its id; that data as stored.
    static StoredData listWithData(const NvComputer& record, const QString& uuid, const QString& tag)
    {
        writeHostArray("hosts", { record });
        storeHostData(uuid, tag);
        return hostDataOf(uuid);
    }

    // A few of the host's polls go by.
    bool severalPollsLater()
    {
        const int polls = requestCount(m_Host, "serverinfo");
        return QTest::qWaitFor([&] { return requestCount(m_Host, "serverinfo") >= polls + 4; }, TestDeadline::ms());
    }

    // The one record of the host, under its new id with its new certificate, online and paired.
    void verifyOneRecordUnderTheNewId(ComputerManager* manager, NvComputer* expected)
    {
        const QList<NvComputer*> computers = manager->getComputers();
        QCOMPARE(computers.size(), 1);
        NvComputer* computer = computers.first();
        if (expected) {
            QCOMPARE(computer, expected);
        }
        QCOMPARE(findComputer(manager, k_OldUuid), nullptr);
        QReadLocker locker(&computer->lock);
        QCOMPARE(computer->uuid, k_NewUuid);
        QCOMPARE(computer->serverCert, m_Host.certificate());
        QCOMPARE(computer->state, NvComputer::CS_ONLINE);
        QCOMPARE(computer->pairState, NvComputer::PS_PAIRED);
        QVERIFY(!computer->identityChanged);
    }

    static bool identityChanged(NvComputer* computer) { return fieldOf(computer, &NvComputer::identityChanged); }

    // What the host list holds in the settings: uuid -> certificate.
    static QMap<QString, QByteArray> storedHosts()
    {
        QSettings settings;
        QMap<QString, QByteArray> hosts;
        const int count = settings.beginReadArray("hosts");
        for (int i = 0; i < count; i++) {
            settings.setArrayIndex(i);
            hosts.insert(settings.value("uuid").toString(), settings.value("srvcert").toByteArray());
        }
        settings.endArray();
        return hosts;
    }

    // The host's record as the settings keep it, listed with a VM application.
    static NvComputer withVm(NvComputer record)
    {
        NvApp vm;
        vm.id = 9;
        vm.name = "Work VM";
        vm.appType = "vm";
        vm.vmUuid = k_VmUuid;
        record.appList = { vm };
        return record;
    }

    // The host, paired before its reinstall, listed with a VM application and known as the last
    // host streamed from; it has been reinstalled when this returns, and the manager that reads
    // the list is a fresh one, as after a restart.
    NvComputer* pairedHostReinstalled()
    {
        if (!startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station", { { "requirePairing", true }, { "mac", k_Mac } })) {
            return nullptr;
        }
        NvComputer record = withVm(storedRecord(m_Host, k_OldUuid, "Station", true));
        record.macAddress = macBytes(k_Mac);
        if (m_Host.reinstall(k_NewUuid) != k_NewUuid) {
            return nullptr;
        }
        writeHostArray("hosts", { record });
        QSettings().setValue("ui/lastConnectedHost", k_OldUuid);
        m_Manager = m_Env->create();
        return findComputer(m_Manager, k_OldUuid);
    }

    std::unique_ptr<QTemporaryDir> m_CredentialDir;
    std::unique_ptr<SecureStore::IsolatedScope> m_Credentials;
    // A second PC, for the cases that need one.
    TestHostProcess m_Other;

private slots:
    void initTestCase()
    {
        initIdentity();
        PcMonitorThread::setPauseSteps(2);
        // No Secret Service: nothing here may reach the user's keyring.
        // The launcher's bus names the test's runtime folder, where nothing listens.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QCOMPARE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + runtime + "/bus");
        QVERIFY(!runtime.isEmpty() && !QFileInfo::exists(runtime + "/bus"));
    }
    void init()
    {
        QVERIFY(initEnvironment());
        // A discovered host's external address is asked of a STUN server: one on loopback, where
        // nothing answers, and never one on the Internet.
        QSettings().setValue(NetworkServices::kStunServerKey, "127.0.0.1");
        m_CredentialDir = std::make_unique<QTemporaryDir>();
        m_Credentials = std::make_unique<SecureStore::IsolatedScope>(m_CredentialDir->filePath("rpo_creds"), "test");
        QVERIFY(SecureStore::setEncryptionPassword("local password"));
    }
    void cleanup()
    {
        cleanupHost();
        m_Other.stop();
        m_Credentials.reset();
        m_CredentialDir.reset();
    }

    void pinPairingAfterReinstallKeepsOneRecordUnderTheNewId()
    {
        NvComputer* computer = addHost({ { "requirePairing", true }, { "mac", k_Mac } });
        QVERIFY(computer);
        QVERIFY(pairByPin(computer));
        m_Manager->startPolling();
        QTRY_COMPARE_WITH_TIMEOUT(fieldOf(computer, &NvComputer::pairState), NvComputer::PS_PAIRED, TestDeadline::ms());

        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), TestDeadline::ms());

        NvComputer* reported = nullptr;
        QVERIFY(pairByPin(computer, &reported));
        QCOMPARE(reported, computer);
        verifyOneRecordUnderTheNewId(m_Manager, computer);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Still so after polls, and in the list that a restart reads.
        const int polls = requestCount(m_Host, "serverinfo");
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_Host, "serverinfo") >= polls + 2, TestDeadline::ms());
        verifyOneRecordUnderTheNewId(m_Manager, computer);
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(storedHosts().keys(), QStringList { k_NewUuid }, TestDeadline::ms());
        QCOMPARE(storedHosts().value(k_NewUuid), m_Host.certificate().toPem());

        m_Manager = m_Env->create();
        m_Manager->startPolling();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(m_Manager->getComputers().value(0)), NvComputer::CS_ONLINE, TestDeadline::ms());
        verifyOneRecordUnderTheNewId(m_Manager, nullptr);
        m_Manager->stopPollingAsync();
    }

    // What the client keeps about the host goes with its record to the new id, kind by kind; a
    // kind that the new id already has stays as it is, and the old id keeps its own beside it.
    void pairingAgainMovesTheHostsData_data()
    {
        QTest::addColumn<bool>("newIdHasItsOwn");
        QTest::newRow("nothing under the new id") << false;
        QTest::newRow("the new id has its own") << true;
    }

    void pairingAgainMovesTheHostsData()
    {
        QFETCH(bool, newIdHasItsOwn);
        NvComputer* computer = pairedHostReinstalled();
        QVERIFY(computer);
        storeHostData(k_OldUuid, "old");
        const StoredData oldData = hostDataOf(k_OldUuid);
        QCOMPARE(oldData.size(), 11);
        StoredData newData;
        if (newIdHasItsOwn) {
            storeHostData(k_NewUuid, "new");
            newData = hostDataOf(k_NewUuid);
        }
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), TestDeadline::ms());

        QVERIFY(pairByPin(computer));
        verifyOneRecordUnderTheNewId(m_Manager, computer);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(hostDataOf(k_NewUuid), newIdHasItsOwn ? newData : oldData);
        QCOMPARE(hostDataOf(k_OldUuid), newIdHasItsOwn ? oldData : StoredData());
        QCOMPARE(QSettings().value("ui/lastConnectedHost").toString(), k_NewUuid);
        QCOMPARE(m_Env->prefs()->getLastConnectedHost(), k_NewUuid);

        // The next run finds the records on disk under the new id.
        m_Manager->stopPollingAsync();
        m_Credentials.reset();
        m_Credentials = std::make_unique<SecureStore::IsolatedScope>(m_CredentialDir->filePath("rpo_creds"), "test");
        QVERIFY(SecureStore::setEncryptionPassword("local password"));
        const QString tag = newIdHasItsOwn ? "new" : "old";
        QCOMPARE(SecureStore::lookupCredentials(k_NewUuid, SecureStore::APIAuth).creds.username, tag + "-service");
        QCOMPARE(SecureStore::lookupCredentials(k_NewUuid, SecureStore::ShutdownAuth).state, SecureStore::Cleared);
        QCOMPARE(SecureStore::lookupCredentials(k_OldUuid, SecureStore::APIAuth).state,
                 newIdHasItsOwn ? SecureStore::Valid : SecureStore::Missing);
    }

    // A move of the host's data whose record never took the new id in the saved list (the
    // process ended in between) is ended at the next start by that list: the id it names keeps
    // every kind, one copy of each, with what was saved under it meanwhile; what the new id had
    // of its own before the move stays its own.
    // The record as the last version wrote it is ended the same way.
    void aMoveCutShortIsEndedByTheHostList_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("lastVersion");
        QTest::newRow("listed under the old id") << k_OldUuid << "" << false;
        QTest::newRow("listed under the old id, saved under it meanwhile") << k_OldUuid << "saved" << false;
        QTest::newRow("listed under the old id, the new id had its own") << k_OldUuid << "own" << false;
        QTest::newRow("listed under the new id") << k_NewUuid << "" << false;
        QTest::newRow("listed under the new id, left under the old id too") << k_NewUuid << "left" << false;
        QTest::newRow("listed under the old id, recorded by the last version") << k_OldUuid << "" << true;
        QTest::newRow("listed under the new id, left under the old id too, recorded by the last version")
            << k_NewUuid << "left" << true;
    }

    void aMoveCutShortIsEndedByTheHostList()
    {
        QFETCH(QString, listed);
        QFETCH(QString, meanwhile);
        QFETCH(bool, lastVersion);
        NvComputer record;
        record.uuid = listed;
        record.name = "Station";
        record.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
        StoredData expected = listWithData(withVm(record), k_OldUuid, "old");
        StoredData newOwn;
        if (meanwhile == "own") {
            storeHostData(k_NewUuid, "new");
            newOwn = hostDataOf(k_NewUuid);
        }
        {
            StreamingPreferences prefs;
            prefs.recordConnectedHost(k_OldUuid, "Desktop");
            QVERIFY(HostData::move(k_OldUuid, k_NewUuid, { k_VmUuid }, &prefs));
        }
        if (lastVersion) {
            asTheLastVersionWroteIt(k_OldUuid);
        }
        if (meanwhile == "saved") {
            storeHostData(k_OldUuid, "later");
            expected = hostDataOf(k_OldUuid);
        }
        if (meanwhile == "left") {
            // Every kind reached the new id, and the process ended before the old copies went.
            storeHostData(k_OldUuid, "old");
        }

        m_Manager = m_Env->create();
        QVERIFY(findComputer(m_Manager, listed));
        const QString other = listed == k_OldUuid ? k_NewUuid : k_OldUuid;
        QCOMPARE(hostDataOf(listed), expected);
        QCOMPARE(hostDataOf(other), newOwn);
        QCOMPARE(m_Env->prefs()->getLastConnectedHost(), listed);
        QSettings settings;
        settings.beginGroup("hostmoves");
        QCOMPARE(settings.childGroups(), QStringList());
    }

    // A record of a move that cannot be used is dropped with one line in the log, and nothing
    // else is touched: every other setting (the host list among them) and every id's stored data
    // stay as they were. One that names a listed PC's id in other letters is another id: it is
    // ended, and nothing of that PC, its being the last host streamed from included, changes.
    void aMoveRecordThatCannotBeUsedTouchesNothing_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("lastHost");
        QTest::addColumn<bool>("dropped");
        const QString other = k_OtherUuid;
        const QStringList accounts { "api", "sunshine", "shutdown", "legacy" };
        const QVariantMap everything { { "credentials", accounts }, { "token", true }, { "poweron", true },
                                       { "display", true }, { "vms", QStringList { k_VmUuid } } };
        auto to = [](QVariantMap record, const QString& uuid) {
            record.insert("to", uuid);
            return record;
        };
        auto named = [](const QString& uuid, const QStringList& groups) {
            return QVariantMap { { "to", uuid }, { "credentials", QStringList { "api" } }, { "groups", groups } };
        };
        auto row = [](const char* name, const QStringList& listed, const QVariantMap& record,
                      const QString& from = k_OldUuid, const QString& lastHost = k_OldUuid, bool dropped = true) {
            QTest::newRow(name) << listed << from << record << lastHost << dropped;
        };
        row("groups naming the host list", { k_OldUuid }, named(k_NewUuid, { HostData::powerOnGroup(k_OldUuid), "hosts" }));
        row("an empty group name", { k_OldUuid }, named(k_NewUuid, { HostData::powerOnGroup(k_OldUuid), "" }));
        row("groups naming another PC's power-on values", { k_OldUuid, other },
            named(k_NewUuid, { HostData::powerOnGroup(k_OldUuid), HostData::powerOnGroup(other) }));
        row("groups naming another PC's display setup", { k_OldUuid, other },
            named(k_NewUuid, { displayGroup(k_OldUuid), displayGroup(other) }));
        row("an odd count of group names", { k_OldUuid }, named(k_NewUuid, { HostData::powerOnGroup(k_OldUuid) }));
        row("to naming another listed PC", { k_OldUuid, other }, to(everything, other));
        row("both ids listed, as two records", { k_OldUuid, k_NewUuid }, to(everything, k_NewUuid));
        row("neither id listed", { other }, to(everything, k_NewUuid));
        row("to not an id", { k_OldUuid }, to(everything, "../" + k_NewUuid));
        row("to the same id", { k_OldUuid }, to(everything, k_OldUuid));
        row("from a listed PC's id in capitals, to another listed PC", { k_OldUuid, other }, to(everything, other),
            k_OldUuid.toUpper(), k_OldUuid, false);
        row("to the last host's id in capitals, from another listed PC", { k_OldUuid, other },
            to(everything, other.toUpper()), k_OldUuid, other, false);
    }

    void aMoveRecordThatCannotBeUsedTouchesNothing()
    {
        QFETCH(QStringList, listed);
        QFETCH(QString, from);
        QFETCH(QVariantMap, record);
        QFETCH(QString, lastHost);
        QFETCH(bool, dropped);
        QList<NvComputer> records;
        for (const QString& uuid : listed) {
            NvComputer host;
            host.uuid = uuid;
            host.name = uuid.left(8);
            host.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
            records.append(withVm(host));
        }
        writeHostArray("hosts", records);
        QMap<QString, StoredData> stored;
        for (const QString& uuid : { k_OldUuid, k_NewUuid, k_OtherUuid }) {
            storeHostData(uuid, uuid.left(8));
            stored.insert(uuid, hostDataOf(uuid));
        }
        {
            StreamingPreferences prefs;
            prefs.recordConnectedHost(lastHost, "Desktop");
        }
        const QVariantMap before = settingsBesideTheMoves();
        QVERIFY(before.contains("hosts/size"));
        {
            QSettings settings;
            settings.beginGroup("hostmoves/" + from);
            for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
                settings.setValue(it.key(), it.value());
            }
            settings.endGroup();
        }

        LogCapture log;
        m_Manager = m_Env->create();
        QCOMPARE(settingsBesideTheMoves(), before);
        for (const QString& uuid : { k_OldUuid, k_NewUuid, k_OtherUuid }) {
            QCOMPARE(hostDataOf(uuid), stored.value(uuid));
        }
        QCOMPARE(m_Manager->getComputers().size(), listed.size());
        QSettings settings;
        settings.beginGroup("hostmoves");
        QCOMPARE(settings.childGroups(), QStringList());
        QCOMPARE(log.linesContaining("Dropped the record of a move of a host's data").size(), dropped ? 1 : 0);
    }

    // A move of an earlier version, cut short between the link of a record to its new name and
    // the unlink of the old one, left the record under both: the next start removes the name of
    // the id the list no longer has. A record linked under two ids that are both listed, or none,
    // and one that is only alike, stay.
    void aRecordLeftUnderBothIdsByAnEarlierVersionKeepsOneName()
    {
        const QString unlisted = "99999999-cccc-4000-8000-000000000009";
        const QString unlistedToo = "aaaaaaaa-dddd-4000-8000-00000000000a";
        NvComputer record;
        record.uuid = k_NewUuid;
        record.name = "Station";
        record.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
        NvComputer other = record;
        other.uuid = k_VmUuid;
        writeHostArray("hosts", { record, other });
        QVERIFY(SecureStore::setCredentials(k_NewUuid, SecureStore::APIAuth, { "erin", "pw" }, true));
        QVERIFY(SecureStore::setCredentials(k_NewUuid, SecureStore::SunshineAuth, { "web", "pw" }, true));
        QVERIFY(SecureStore::setCredentials(k_VmUuid, SecureStore::ShutdownAuth, { "down", "pw" }, true));
        QVERIFY(SecureStore::setCredentials(unlisted, SecureStore::LegacyCombined, { "old", "pw" }, true));
        QVERIFY(SecureStore::setCredentials(k_OldUuid, SecureStore::SunshineAuth, { "web", "pw" }, true));
        const QDir folder(SecureStore::credentialDirectory());
        auto link = [&folder](const QString& from, SecureStore::CredentialDomain domain, const QString& to) {
            return ::link(QFile::encodeName(folder.filePath(SecureStore::recordFileName(from, domain))).constData(),
                          QFile::encodeName(folder.filePath(SecureStore::recordFileName(to, domain))).constData()) == 0;
        };
        QVERIFY(link(k_NewUuid, SecureStore::APIAuth, k_OldUuid));
        QVERIFY(link(k_VmUuid, SecureStore::ShutdownAuth, k_NewUuid));
        QVERIFY(link(unlisted, SecureStore::LegacyCombined, unlistedToo));
        QStringList expected = folder.entryList(QDir::Files, QDir::Name);
        expected.removeOne(SecureStore::recordFileName(k_OldUuid, SecureStore::APIAuth));
        m_Credentials.reset();
        m_Credentials = std::make_unique<SecureStore::IsolatedScope>(m_CredentialDir->filePath("rpo_creds"), "test");
        QVERIFY(SecureStore::setEncryptionPassword("local password"));

        m_Manager = m_Env->create();
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);
        QCOMPARE(SecureStore::lookupCredentials(k_NewUuid, SecureStore::APIAuth).creds.username, QString("erin"));
        QCOMPARE(SecureStore::lookupCredentials(k_OldUuid, SecureStore::APIAuth).state, SecureStore::Missing);
        QCOMPARE(SecureStore::lookupCredentials(k_OldUuid, SecureStore::SunshineAuth).creds.username, QString("web"));
    }

    void addingTheAddressAgainMakesNoSecondRecord()
    {
        NvComputer* computer = addHost({ { "requirePairing", true }, { "mac", k_Mac } });
        QVERIFY(computer);
        QVERIFY(pairByPin(computer));
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);

        QSignalSpy added(m_Manager, &ComputerManager::computerAddCompleted);
        const QString address = m_Host.address() + ":" + QString::number(m_Host.httpPort());
        QCOMPARE(m_Manager->addNewHostManually(address), address);
        QVERIFY(added.wait(TestDeadline::ms()));
        QVERIFY(added[0][0].value<QVariant>().toBool());
        QCOMPARE(added[0][2].toString(), address);
        QCOMPARE(m_Manager->getComputers().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), TestDeadline::ms());
        QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);

        QVERIFY(pairByPin(computer));
        verifyOneRecordUnderTheNewId(m_Manager, computer);
    }

    // An address of a paired PC is added while another id and certificate answer there: the
    // paired PC reinstalled (the same MAC on both sides, at an address it was found at) keeps its
    // one record and the user is told which, whatever either name is; any other PC gets a record
    // of its own and pairs as itself, and the paired PC's record, data and MAC stay as they were.
    // No MAC, an all-zero one and a name the user gave prove nothing.
    void addingAnAddressWhereAnotherIdAnswers_data()
    {
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<QString>("hostMac");
        QTest::addColumn<QString>("customName");
        QTest::addColumn<QByteArray>("recordMac");
        QTest::addColumn<bool>("onlyReported");
        QTest::addColumn<bool>("sameRecord");
        const QByteArray mac = macBytes(k_Mac);
        const QByteArray zeros(6, '\0');
        QTest::newRow("reinstalled: the same MAC") << "Station" << k_Mac << "" << mac << false << true;
        QTest::newRow("reinstalled under another name: the same MAC") << "Den" << k_Mac << "" << mac << false << true;
        QTest::newRow("reinstalled, a name of the user's: the same MAC") << "Station" << k_Mac << "Living room" << mac << false << true;
        QTest::newRow("a name of the user's, the host's MAC all zero") << "Station" << k_ZeroMac << "Living room" << mac << false << false;
        QTest::newRow("a name of the user's, no MAC on either side") << "Station" << "" << "Living room" << QByteArray() << false << false;
        QTest::newRow("the same name, no MAC on either side") << "Station" << "" << "" << QByteArray() << false << false;
        QTest::newRow("the same name, the host's MAC all zero") << "Station" << k_ZeroMac << "" << mac << false << false;
        QTest::newRow("the same name, the record's MAC all zero") << "Station" << k_OtherMac << "" << zeros << false << false;
        QTest::newRow("the same name, the record without MAC") << "Station" << k_OtherMac << "" << QByteArray() << false << false;
        QTest::newRow("the same name, another MAC") << "Station" << k_OtherMac << "" << mac << false << false;
        QTest::newRow("another name, no MAC") << "Den" << "" << "" << QByteArray() << false << false;
        QTest::newRow("the external address the paired PC reported, the same MAC") << "Station" << k_Mac << "" << mac << true << false;
    }

    void addingAnAddressWhereAnotherIdAnswers()
    {
        QFETCH(QString, hostName);
        QFETCH(QString, hostMac);
        QFETCH(QString, customName);
        QFETCH(QByteArray, recordMac);
        QFETCH(bool, onlyReported);
        QFETCH(bool, sameRecord);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station", { { "requirePairing", true } }));
        const QSslCertificate oldCertificate = m_Host.certificate();
        NvComputer record = withVm(storedRecord(m_Host, k_OldUuid, "Station", true));
        record.macAddress = recordMac;
        if (!customName.isEmpty()) {
            record.name = customName;
            record.hasCustomName = true;
        }
        const QString recordName = record.name;
        const NvAddress address(m_Host.address(), m_Host.httpPort());
        if (onlyReported) {
            record.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
            record.remoteAddress = address;
        }
        const StoredData oldData = listWithData(record, k_OldUuid, "old");
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        QVERIFY(m_Host.configure({ { "hostname", hostName }, { "mac", hostMac } }));

        m_Manager = m_Env->create();
        NvComputer* old = findComputer(m_Manager, k_OldUuid);
        QVERIFY(old);
        QSignalSpy added(m_Manager, &ComputerManager::computerAddCompleted);
        QSignalSpy told(m_Manager, &ComputerManager::addedHostIdentityChanged);
        const QString typed = address.toString();
        QCOMPARE(m_Manager->addNewHostManually(typed), typed);
        QVERIFY(added.wait(TestDeadline::ms()));
        QVERIFY(added[0][0].value<QVariant>().toBool());
        QCOMPARE(told.size(), sameRecord ? 1 : 0);
        if (sameRecord) {
            QCOMPARE(told[0][0].toString(), typed);
            QCOMPARE(told[0][1].toString(), recordName);
        }
        QCOMPARE(m_Manager->getComputers().size(), sameRecord ? 1 : 2);
        QCOMPARE(identityChanged(old), sameRecord);
        QCOMPARE(fieldOf(old, &NvComputer::uuid), k_OldUuid);
        QCOMPARE(fieldOf(old, &NvComputer::serverCert), oldCertificate);

        NvComputer* toPair = sameRecord ? old : findComputer(m_Manager, k_NewUuid);
        QVERIFY(toPair);
        if (!sameRecord) {
            QCOMPARE(fieldOf(toPair, &NvComputer::name), hostName);
            QVERIFY(fieldOf(toPair, &NvComputer::serverCert).isNull());
        }
        NvComputer* reported = nullptr;
        QVERIFY(pairByPin(toPair, &reported));
        QCOMPARE(reported, toPair);
        NvComputer* paired = findComputer(m_Manager, k_NewUuid);
        QCOMPARE(paired, toPair);
        QCOMPARE(fieldOf(paired, &NvComputer::serverCert), m_Host.certificate());
        QCOMPARE(m_Manager->getComputers().size(), sameRecord ? 1 : 2);
        if (sameRecord) {
            QCOMPARE(hostDataOf(k_NewUuid), oldData);
            QCOMPARE(fieldOf(paired, &NvComputer::name), recordName == "Station" ? hostName : recordName);
        } else {
            // The paired PC's record, accounts, power-on values and MAC stay its own.
            QCOMPARE(findComputer(m_Manager, k_OldUuid), old);
            QCOMPARE(fieldOf(old, &NvComputer::serverCert), oldCertificate);
            QCOMPARE(fieldOf(old, &NvComputer::name), recordName);
            QCOMPARE(fieldOf(old, &NvComputer::macAddress), recordMac);
            QCOMPARE(hostDataOf(k_OldUuid), oldData);
            QCOMPARE(hostDataOf(k_NewUuid), StoredData());
        }
    }

    // Another PC answers at a paired PC's address and the user pairs the old card again: without
    // the same MAC on both sides the PC paired is another one, so it gets a record of its own, and
    // the old card, its certificate, MAC and data stay as they were.
    void pairingTheOldCardWithAnotherPcKeepsThemApart_data()
    {
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<QString>("hostMac");
        QTest::addColumn<QString>("customName");
        QTest::addColumn<QByteArray>("recordMac");
        const QByteArray mac = macBytes(k_Mac);
        QTest::newRow("another name") << "Den" << "" << "" << QByteArray();
        QTest::newRow("a name of the user's, the host's MAC all zero") << "Station" << k_ZeroMac << "Living room" << mac;
        QTest::newRow("the same name, no MAC on either side") << "Station" << "" << "" << QByteArray();
        QTest::newRow("the same name, the host's MAC all zero") << "Station" << k_ZeroMac << "" << mac;
        QTest::newRow("the same name, the record's MAC all zero") << "Station" << k_OtherMac << "" << QByteArray(6, '\0');
    }

    void pairingTheOldCardWithAnotherPcKeepsThemApart()
    {
        QFETCH(QString, hostName);
        QFETCH(QString, hostMac);
        QFETCH(QString, customName);
        QFETCH(QByteArray, recordMac);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station", { { "requirePairing", true } }));
        const QSslCertificate oldCertificate = m_Host.certificate();
        NvComputer record = storedRecord(m_Host, k_OldUuid, "Station", true);
        record.macAddress = recordMac;
        if (!customName.isEmpty()) {
            record.name = customName;
            record.hasCustomName = true;
        }
        const StoredData oldData = listWithData(record, k_OldUuid, "old");
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        QVERIFY(m_Host.configure({ { "hostname", hostName }, { "mac", hostMac } }));

        m_Manager = m_Env->create();
        NvComputer* old = findComputer(m_Manager, k_OldUuid);
        QVERIFY(old);
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(old), TestDeadline::ms());
        NvComputer* reported = nullptr;
        QVERIFY(pairByPin(old, &reported));
        QVERIFY(reported && reported != old);
        QCOMPARE(findComputer(m_Manager, k_NewUuid), reported);
        QCOMPARE(fieldOf(reported, &NvComputer::name), hostName);
        QCOMPARE(fieldOf(reported, &NvComputer::serverCert), m_Host.certificate());
        QTRY_COMPARE_WITH_TIMEOUT(fieldOf(reported, &NvComputer::pairState), NvComputer::PS_PAIRED, TestDeadline::ms());

        QCOMPARE(m_Manager->getComputers().size(), 2);
        QCOMPARE(findComputer(m_Manager, k_OldUuid), old);
        QCOMPARE(fieldOf(old, &NvComputer::serverCert), oldCertificate);
        QCOMPARE(fieldOf(old, &NvComputer::name), record.name);
        QCOMPARE(fieldOf(old, &NvComputer::macAddress), recordMac);
        QVERIFY(identityChanged(old));
        QCOMPARE(hostDataOf(k_OldUuid), oldData);
        QCOMPARE(hostDataOf(k_NewUuid), StoredData());
        QTRY_COMPARE_WITH_TIMEOUT(storedHosts().size(), 2, TestDeadline::ms());
        QCOMPARE(storedHosts().value(k_OldUuid), oldCertificate.toPem());
        m_Manager->stopPollingAsync();
    }

    // A PC answers under the paired record's own id (public in plain serverinfo) with another
    // certificate, and the user pairs the card with a PIN: at an address the record only
    // reported, where the client never reached its PC, another MAC shows another PC, so the
    // pairing is refused naming the record, and nothing of it is pinned or taken (certificate,
    // name, MAC, data). The same MAC, or the record's typed address, are its PC's own.
    void pairingUnderTheRecordsOwnId_data()
    {
        QTest::addColumn<bool>("typedThere");
        QTest::addColumn<QString>("hostMac");
        QTest::addColumn<bool>("pinned");
        QTest::newRow("an address it reported, another MAC") << false << k_OtherMac << false;
        QTest::newRow("an address it reported, the same MAC") << false << k_Mac << true;
        QTest::newRow("its typed address, another MAC") << true << k_OtherMac << true;
    }

    void pairingUnderTheRecordsOwnId()
    {
        QFETCH(bool, typedThere);
        QFETCH(QString, hostMac);
        QFETCH(bool, pinned);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station", { { "requirePairing", true }, { "mac", k_Mac } }));
        const QSslCertificate oldCertificate = m_Host.certificate();
        const NvAddress address(m_Host.address(), m_Host.httpPort());
        NvComputer record = storedRecord(m_Host, k_OldUuid, "Station", true);
        record.macAddress = macBytes(k_Mac);
        if (!typedThere) {
            record.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
            record.localAddress = address;
        }
        const StoredData oldData = listWithData(record, k_OldUuid, "old");
        QVERIFY(m_Host.rotateCertificate());
        QVERIFY(m_Host.configure({ { "hostname", "Other" }, { "mac", hostMac } }));

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), TestDeadline::ms());
        QString error;
        NvComputer* reported = nullptr;
        QVERIFY(pairToTheEnd(computer, error, &reported));
        QCOMPARE(reported, computer);
        QCOMPARE(m_Manager->getComputers().size(), 1);
        QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);
        QCOMPARE(hostDataOf(k_OldUuid), oldData);
        if (pinned) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(fieldOf(computer, &NvComputer::serverCert), m_Host.certificate());
            m_Manager->stopPollingAsync();
            return;
        }
        // Nothing was being added: the sentence is the pairing's own.
        QVERIFY2(error.contains("Station") && error.contains(address.toString()) && error.contains("paired") &&
                     !error.contains("added") && !error.contains("Delete"),
                 qPrintable(error));
        QVERIFY(severalPollsLater());
        QCOMPARE(fieldOf(computer, &NvComputer::serverCert), oldCertificate);
        QCOMPARE(fieldOf(computer, &NvComputer::name), QString("Station"));
        QCOMPARE(fieldOf(computer, &NvComputer::macAddress), macBytes(k_Mac));
        QVERIFY(identityChanged(computer));
        QCOMPARE(hostDataOf(k_OldUuid), oldData);
        QTRY_COMPARE_WITH_TIMEOUT(storedHosts().value(k_OldUuid), oldCertificate.toPem(), TestDeadline::ms());
        m_Manager->stopPollingAsync();
    }

    // The host's own description cannot be read once the PIN pairing of the old card has ended
    // (its serverinfo over TLS drops the connection): nothing tells which PC was paired, so the
    // record pins nothing, whether it pinned another certificate or none, and the pairing says
    // it failed; polls then find nothing to take, and its data stays under its id.
    void aPairingThatCannotReadTheHostsIdPinsNothingOfAnotherPc_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("otherPc");
        QTest::addColumn<QString>("hostMac");
        QTest::newRow("pins another certificate, no MAC") << true << true << "";
        QTest::newRow("pins another certificate, the same MAC") << true << true << k_Mac;
        QTest::newRow("pins none") << false << false << "";
        QTest::newRow("pins none, another PC with another MAC at its address") << false << true << k_OtherMac;
    }

    void aPairingThatCannotReadTheHostsIdPinsNothingOfAnotherPc()
    {
        QFETCH(bool, pinned);
        QFETCH(bool, otherPc);
        QFETCH(QString, hostMac);
        LogCapture log;
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station", { { "requirePairing", true }, { "mac", k_Mac } }));
        const QSslCertificate oldCertificate = m_Host.certificate();
        NvComputer record = storedRecord(m_Host, k_OldUuid, "Station", pinned);
        record.macAddress = macBytes(k_Mac);
        const StoredData oldData = listWithData(record, k_OldUuid, "old");

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        m_Manager->startPolling();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(computer), NvComputer::CS_ONLINE, TestDeadline::ms());
        if (otherPc) {
            QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        }
        QVERIFY(m_Host.configure({ { "mac", hostMac } }));
        if (pinned) {
            QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), TestDeadline::ms());
        }
        QVERIFY(m_Host.setFault("https:serverinfo", { { "close", true } }));
        QString error;
        NvComputer* reported = nullptr;
        const bool ended = pairToTheEnd(computer, error, &reported);
        QVERIFY(m_Host.setFault("https:serverinfo", {}));
        QVERIFY(ended);
        QCOMPARE(reported, computer);
        QVERIFY2(!error.isEmpty(), "the pairing was reported as a success");
        // The log names where the pairing went.
        const QString paired = "The PC paired at " + NvAddress(m_Host.address(), m_Host.httpPort()).toString() + " did not say";
        QVERIFY2(!log.linesContaining(paired).isEmpty(), qPrintable(log.linesContaining("The PC paired at").join('\n')));
        const QSslCertificate kept = pinned ? oldCertificate : QSslCertificate();
        QCOMPARE(fieldOf(computer, &NvComputer::serverCert), kept);
        QVERIFY(severalPollsLater());
        QCOMPARE(m_Manager->getComputers().size(), 1);
        QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);
        QCOMPARE(fieldOf(computer, &NvComputer::serverCert), kept);
        QCOMPARE(identityChanged(computer), pinned);
        QCOMPARE(hostDataOf(k_OldUuid), oldData);
        QCOMPARE(hostDataOf(k_NewUuid), StoredData());
        QTRY_COMPARE_WITH_TIMEOUT(storedHosts().keys(), QStringList { k_OldUuid }, TestDeadline::ms());
        QCOMPARE(storedHosts().value(k_OldUuid), kept.toPem());
        m_Manager->stopPollingAsync();
    }

    // The host's new id cannot name stored data: the record is not re-keyed, so nothing of what
    // is kept under its id is orphaned, and the pairing says why.
    void aNewIdThatCannotNameStoredDataIsRefused()
    {
        const QString unsafe = "66666666_ffff";
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station", { { "requirePairing", true }, { "mac", k_Mac } }));
        const QSslCertificate oldCertificate = m_Host.certificate();
        NvComputer record = storedRecord(m_Host, k_OldUuid, "Station", true);
        record.macAddress = macBytes(k_Mac);
        const StoredData oldData = listWithData(record, k_OldUuid, "old");
        QCOMPARE(m_Host.reinstall(unsafe), unsafe);

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), TestDeadline::ms());
        QString error;
        QVERIFY(pairToTheEnd(computer, error));
        QVERIFY2(error.contains("Station"), qPrintable(error));
        QVERIFY(severalPollsLater());
        QCOMPARE(m_Manager->getComputers().size(), 1);
        QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);
        QCOMPARE(fieldOf(computer, &NvComputer::serverCert), oldCertificate);
        QCOMPARE(hostDataOf(k_OldUuid), oldData);
        QTRY_COMPARE_WITH_TIMEOUT(storedHosts().keys(), QStringList { k_OldUuid }, TestDeadline::ms());
        m_Manager->stopPollingAsync();
    }

    // Listed twice already (a second record under the new id, found where the pairing reaches
    // the host: by its typed address, as adding the address again made before, or by discovery
    // while the host reported no MAC): pairing the old one again, the host now reporting the
    // old record's MAC, folds the other into it.
    void aRecordListedUnderTheNewIdIsFoldedIn_data()
    {
        QTest::addColumn<bool>("discovered");
        QTest::newRow("listed by its typed address") << false;
        QTest::newRow("listed by discovery") << true;
    }

    void aRecordListedUnderTheNewIdIsFoldedIn()
    {
        QFETCH(bool, discovered);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station", { { "requirePairing", true }, { "mac", k_Mac } }));
        const QSslCertificate oldCertificate = m_Host.certificate();
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        NvComputer old = storedRecord(m_Host, k_OldUuid, "Station", false);
        old.serverCert = oldCertificate;
        old.hasCustomName = true;
        old.name = "Living Room";
        old.macAddress = macBytes(k_Mac);
        QList<NvComputer> records { old };
        if (!discovered) {
            records.append(storedRecord(m_Host, k_NewUuid, "Station", false));
        }
        writeHostArray("hosts", records);

        // Art cached for each record; the one that stays shows the new id's.
        const QDir art(Path::getBoxArtCacheDir());
        for (const QString& uuid : { k_OldUuid, k_NewUuid }) {
            QVERIFY(art.mkpath(uuid));
            QFile image(art.filePath(uuid + "/1.png"));
            QVERIFY(image.open(QIODevice::WriteOnly));
        }
        storeHostData(k_OldUuid, "old");
        storeHostData(k_NewUuid, "listed");
        const StoredData listedData = hostDataOf(k_NewUuid);

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        QSignalSpy removed(m_Manager, &ComputerManager::computerRemoved);
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), TestDeadline::ms());
        if (discovered) {
            // Found on the network while it named itself otherwise and reported no MAC: nothing
            // tells it is the paired PC, so it is listed as a PC of its own.
            QVERIFY(m_Host.configure({ { "hostname", "Den" }, { "mac", "" } }));
            m_Manager->addNewHost(NvAddress(m_Host.address(), m_Host.httpPort()), true, NvAddress(), QString());
            QTRY_VERIFY_WITH_TIMEOUT(findComputer(m_Manager, k_NewUuid) != nullptr, TestDeadline::ms());
            QVERIFY(m_Host.configure({ { "hostname", "Station" }, { "mac", k_Mac } }));
        }
        NvComputer* duplicate = findComputer(m_Manager, k_NewUuid);
        QVERIFY(duplicate);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(duplicate), NvComputer::CS_ONLINE, TestDeadline::ms());

        QString error;
        QVERIFY(pairToTheEnd(computer, error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0][0].value<NvComputer*>(), duplicate);
        verifyOneRecordUnderTheNewId(m_Manager, computer);
        // The user's own name for it stays, and what was kept under the new id stays its own;
        // the old id's data stays beside it.
        QCOMPARE(fieldOf(computer, &NvComputer::name), QString("Living Room"));
        QCOMPARE(hostDataOf(k_NewUuid), listedData);
        QCOMPARE(hostDataOf(k_OldUuid).value("api"), QString("valid old-service"));
        QVERIFY(QThreadPool::globalInstance()->waitForDone(TestDeadline::ms()));
        QVERIFY(QFileInfo::exists(art.filePath(k_NewUuid + "/1.png")));
        QVERIFY(!QFileInfo::exists(art.filePath(k_OldUuid)));
        m_Manager->stopPollingAsync();
    }

    // A record listed under the host's new id that cannot be the same PC (it pins another
    // certificate, or pins none and was found elsewhere than where the client reached the host,
    // sharing at most an address a host reported) belongs to another PC. Whether the host that
    // names its id can be the paired PC reinstalled (the same MAC) or is another PC (no MAC),
    // the pairing says so, naming it, nothing of it is taken (not its certificate, name or data),
    // and after the polls that follow both records stand, each with its own data.
    void aRecordOfAnotherPcIsNeverTaken_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("sameMac");
        for (const bool sameMac : { true, false }) {
            const char* const evidence = sameMac ? "the same MAC" : "no MAC";
            QTest::addRow("pins another certificate, %s", evidence) << "pinned" << sameMac;
            QTest::addRow("pins none, at another address, %s", evidence) << "elsewhere" << sameMac;
            QTest::addRow("pins none, reports the host's address as its own, %s", evidence) << "local" << sameMac;
            QTest::addRow("pins none, reports the host's address as its external one, %s", evidence) << "external" << sameMac;
        }
    }

    void aRecordOfAnotherPcIsNeverTaken()
    {
        QFETCH(QString, other);
        QFETCH(bool, sameMac);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station",
                              { { "requirePairing", true }, { "mac", sameMac ? k_Mac : QString() } }));
        const QSslCertificate oldCertificate = m_Host.certificate();
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        if (!sameMac) {
            // As the impostor of a user's report named itself.
            QVERIFY(m_Host.configure({ { "hostname", "Other" } }));
        }
        NvComputer old = storedRecord(m_Host, k_OldUuid, "Station", false);
        old.serverCert = oldCertificate;
        old.macAddress = sameMac ? macBytes(k_Mac) : QByteArray();
        NvComputer listed = storedRecord(m_Host, k_NewUuid, "Den", false);
        // The user's name for it: polls of the host at an address it shares leave it.
        listed.hasCustomName = true;
        const NvAddress hostAddress = listed.manualAddress;
        if (other == "pinned") {
            listed.serverCert = oldCertificate;
        } else {
            listed.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
        }
        if (other == "local") {
            listed.localAddress = hostAddress;
        } else if (other == "external") {
            listed.remoteAddress = hostAddress;
        }
        writeHostArray("hosts", { old, listed });
        storeHostData(k_OldUuid, "old");
        storeHostData(k_NewUuid, "other");
        const StoredData oldData = hostDataOf(k_OldUuid);
        const StoredData otherData = hostDataOf(k_NewUuid);

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        QSignalSpy removed(m_Manager, &ComputerManager::computerRemoved);
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), TestDeadline::ms());
        QString error;
        NvComputer* reported = nullptr;
        QVERIFY(pairToTheEnd(computer, error, &reported));
        QVERIFY2(error.contains("Den"), qPrintable(error));
        // Never the advice to delete a PC that may still prove its own certificate.
        QVERIFY2(!error.contains("Delete"), qPrintable(error));
        QCOMPARE(reported, computer);
        QVERIFY(severalPollsLater());

        QCOMPARE(removed.size(), 0);
        QCOMPARE(m_Manager->getComputers().size(), 2);
        QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);
        QCOMPARE(fieldOf(computer, &NvComputer::serverCert), oldCertificate);
        NvComputer* listedRecord = findComputer(m_Manager, k_NewUuid);
        QVERIFY(listedRecord);
        QCOMPARE(fieldOf(listedRecord, &NvComputer::name), QString("Den"));
        QCOMPARE(fieldOf(listedRecord, &NvComputer::serverCert), listed.serverCert);
        QCOMPARE(hostDataOf(k_OldUuid), oldData);
        QCOMPARE(hostDataOf(k_NewUuid), otherData);
        QTRY_COMPARE_WITH_TIMEOUT(storedHosts().value(k_NewUuid), listed.serverCert.toPem(), TestDeadline::ms());
        m_Manager->stopPollingAsync();
    }

    // An address is added, typed or discovered, where a PC answers under the id of an unpaired PC
    // of the list (Zulu, with data of its own). Unless the client reached Zulu there itself (its
    // typed address) or both report the same MAC, it is another PC: nothing of Zulu's record is
    // taken (name, MAC, addresses, certificate, data), and a typed address is refused in a
    // sentence that names Zulu and advises deleting nothing.
    void anAddressWhereAnUnpairedPcsIdAnswers_data()
    {
        QTest::addColumn<QString>("listedAt"); // "elsewhere"; "external": elsewhere, reporting the host's address as its external one; "here"
        QTest::addColumn<QString>("hostMac");
        QTest::addColumn<bool>("discovered");
        QTest::addColumn<bool>("taken");
        QTest::newRow("typed, Zulu elsewhere, no MAC") << "elsewhere" << "" << false << false;
        QTest::newRow("typed, Zulu elsewhere, an all-zero MAC") << "elsewhere" << k_ZeroMac << false << false;
        QTest::newRow("typed, Zulu elsewhere, another MAC") << "elsewhere" << k_OtherMac << false << false;
        QTest::newRow("typed, Zulu's external address") << "external" << "" << false << false;
        QTest::newRow("discovered, Zulu elsewhere") << "elsewhere" << "" << true << false;
        QTest::newRow("typed, Zulu elsewhere, the same MAC") << "elsewhere" << k_Mac << false << true;
        QTest::newRow("typed, Zulu's own address") << "here" << "" << false << true;
    }

    void anAddressWhereAnUnpairedPcsIdAnswers()
    {
        QFETCH(QString, listedAt);
        QFETCH(QString, hostMac);
        QFETCH(bool, discovered);
        QFETCH(bool, taken);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_NewUuid, "Other", { { "mac", hostMac } }));
        const NvAddress address(m_Host.address(), m_Host.httpPort());
        NvComputer zulu = storedRecord(m_Host, k_NewUuid, "Zulu", false);
        zulu.macAddress = macBytes(k_Mac);
        if (listedAt != "here") {
            zulu.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
        }
        if (listedAt == "external") {
            zulu.remoteAddress = address;
        }
        const StoredData zuluData = listWithData(zulu, k_NewUuid, "zulu");

        m_Manager = m_Env->create();
        NvComputer* record = findComputer(m_Manager, k_NewUuid);
        QVERIFY(record);
        QSignalSpy added(m_Manager, &ComputerManager::computerAddCompleted);
        QSignalSpy refused(m_Manager, SIGNAL(addedHostRefused(QString,QString)));
        QVERIFY(refused.isValid());
        if (discovered) {
            m_Manager->addNewHost(address, true, NvAddress(), QString());
            QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_Host, "serverinfo") > 0, TestDeadline::ms());
            QVERIFY(QThreadPool::globalInstance()->waitForDone(TestDeadline::ms()));
            QCoreApplication::processEvents();
        } else {
            QCOMPARE(m_Manager->addNewHostManually(address.toString()), address.toString());
            QVERIFY(added.wait(TestDeadline::ms()));
            QVERIFY(added[0][0].value<QVariant>().toBool());
        }

        QCOMPARE(m_Manager->getComputers().size(), 1);
        QCOMPARE(findComputer(m_Manager, k_NewUuid), record);
        QCOMPARE(hostDataOf(k_NewUuid), zuluData);
        if (taken) {
            QCOMPARE(refused.size(), 0);
            QCOMPARE(fieldOf(record, &NvComputer::name), QString("Other"));
            QCOMPARE(fieldOf(record, &NvComputer::manualAddress), address);
            return;
        }
        QCOMPARE(refused.size(), discovered ? 0 : 1);
        if (!discovered) {
            QCOMPARE(refused[0][0].toString(), address.toString());
            const QString reason = refused[0][1].toString();
            QVERIFY2(reason.contains("Zulu") && reason.contains(address.toString()) && !reason.contains("Delete"),
                     qPrintable(reason));
        }
        QCOMPARE(fieldOf(record, &NvComputer::name), QString("Zulu"));
        QCOMPARE(fieldOf(record, &NvComputer::macAddress), macBytes(k_Mac));
        QCOMPARE(fieldOf(record, &NvComputer::manualAddress), zulu.manualAddress);
        QVERIFY(fieldOf(record, &NvComputer::localAddress).isNull());
        QVERIFY(fieldOf(record, &NvComputer::activeAddress).isNull());
        QVERIFY(fieldOf(record, &NvComputer::serverCert).isNull());
    }

    // While an address where another PC answers under Zulu's id is added, Zulu gets listed under
    // that id: unpaired, by its own address (another add, finished in between), or paired, as
    // polling takes its PC's new id from its pinned certificate. The add of the first takes
    // nothing of Zulu's record either, and is refused in the same sentence: another MAC shows
    // another PC, and for a paired Zulu only its certificate, never proved at that address,
    // would show Zulu's PC, whatever MAC the other PC reports.
    void aPcListedWhileItsIdIsAddedElsewhereIsNotTaken_data()
    {
        QTest::addColumn<bool>("paired");
        QTest::addColumn<QString>("hostMac");
        QTest::newRow("unpaired, listed by its own address, another MAC") << false << k_OtherMac;
        QTest::newRow("paired, listed by its new id, the same MAC") << true << k_Mac;
    }

    void aPcListedWhileItsIdIsAddedElsewhereIsNotTaken()
    {
        QFETCH(bool, paired);
        QFETCH(QString, hostMac);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_NewUuid, "Other", { { "mac", hostMac } }));
        QVERIFY(startTestHost(m_Other, "127.0.0.2", paired ? k_OldUuid : k_NewUuid, "Zulu", { { "mac", k_Mac } }));
        const QString elsewhere = NvAddress(m_Host.address(), m_Host.httpPort()).toString();
        const QString zuluAt = NvAddress(m_Other.address(), m_Other.httpPort()).toString();
        if (paired) {
            NvComputer zulu = storedRecord(m_Other, k_OldUuid, "Zulu", true);
            zulu.macAddress = macBytes(k_Mac);
            writeHostArray("hosts", { zulu });
            // Its PC now names the new id; its certificate stays.
            QVERIFY(m_Other.configure({ { "uuid", k_NewUuid } }));
        }
        m_Manager = m_Env->create();
        QSignalSpy added(m_Manager, &ComputerManager::computerAddCompleted);
        QSignalSpy refused(m_Manager, SIGNAL(addedHostRefused(QString,QString)));
        std::atomic<bool> listing { false };
        std::atomic<bool> listedMeanwhile { false };
        m_Manager->setAddTaskListingHookForTesting([this, paired, zuluAt, &listing, &listedMeanwhile] {
            if (listing.exchange(true)) {
                return;
            }
            QMetaObject::invokeMethod(m_Manager, [this, paired, zuluAt] {
                if (paired) {
                    m_Manager->startPolling();
                } else {
                    m_Manager->addNewHostManually(zuluAt);
                }
            });
            listedMeanwhile = QTest::qWaitFor([this] { return findComputer(m_Manager, k_NewUuid) != nullptr; },
                                              TestDeadline::ms());
        });
        QCOMPARE(m_Manager->addNewHostManually(elsewhere), elsewhere);
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), paired ? 1 : 2, TestDeadline::ms());
        QVERIFY(QThreadPool::globalInstance()->waitForDone(TestDeadline::ms()));
        m_Manager->setAddTaskListingHookForTesting({});
        QVERIFY(listedMeanwhile);

        QCOMPARE(m_Manager->getComputers().size(), 1);
        NvComputer* zulu = findComputer(m_Manager, k_NewUuid);
        QVERIFY(zulu);
        QCOMPARE(fieldOf(zulu, &NvComputer::name), QString("Zulu"));
        QCOMPARE(fieldOf(zulu, &NvComputer::macAddress), macBytes(k_Mac));
        QCOMPARE(fieldOf(zulu, &NvComputer::manualAddress).toString(), zuluAt);
        QCOMPARE(fieldOf(zulu, &NvComputer::serverCert), paired ? m_Other.certificate() : QSslCertificate());
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused[0][0].toString(), elsewhere);
        QVERIFY2(refused[0][1].toString().contains("Zulu"), qPrintable(refused[0][1].toString()));
        if (paired) {
            m_Manager->stopPollingAsync();
        }
    }

    // The reinstalled PC's adoption of its new id is refused after its data moved, as another
    // PC was listed under that id meanwhile: the pairing ends with the refusal, the record keeps
    // its id and certificate (none of the new id's is pinned under the old one), its data is back
    // under its id, and nothing of it is left under the other PC's.
    void anAdoptionRefusedWhileTheDataMovesEndsThePairing()
    {
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station", { { "requirePairing", true }, { "mac", k_Mac } }));
        const QSslCertificate oldCertificate = m_Host.certificate();
        NvComputer record = storedRecord(m_Host, k_OldUuid, "Station", true);
        record.macAddress = macBytes(k_Mac);
        const StoredData oldData = listWithData(record, k_OldUuid, "old");
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        // Another PC that names the same id, at an address of its own.
        QVERIFY(startTestHost(m_Other, "127.0.0.2", k_NewUuid, "Den"));

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(identityChanged(computer), TestDeadline::ms());
        bool listedMeanwhile = false;
        m_Manager->setDataMovedHookForTesting([this, &listedMeanwhile] {
            QSignalSpy added(m_Manager, &ComputerManager::computerAddCompleted);
            m_Manager->addNewHostManually(m_Other.address() + ":" + QString::number(m_Other.httpPort()));
            listedMeanwhile = added.wait(TestDeadline::ms()) && findComputer(m_Manager, k_NewUuid) != nullptr;
        });
        QString error;
        NvComputer* reported = nullptr;
        QVERIFY(pairToTheEnd(computer, error, &reported));
        m_Manager->setDataMovedHookForTesting({});
        QVERIFY(listedMeanwhile);
        QVERIFY2(error.contains("Station") && error.contains("Den"), qPrintable(error));
        QCOMPARE(reported, computer);
        QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);
        QCOMPARE(fieldOf(computer, &NvComputer::serverCert), oldCertificate);
        NvComputer* den = findComputer(m_Manager, k_NewUuid);
        QVERIFY(den && den != computer);
        QVERIFY(fieldOf(den, &NvComputer::serverCert).isNull());
        QCOMPARE(hostDataOf(k_OldUuid), oldData);
        QCOMPARE(hostDataOf(k_NewUuid), StoredData());
        QTRY_COMPARE_WITH_TIMEOUT(storedHosts().value(k_OldUuid), oldCertificate.toPem(), TestDeadline::ms());
        m_Manager->stopPollingAsync();
    }

    // A host that proves the record's certificate under the id of another PC of the list keeps
    // its record under the old id: its card says why, once, and the polls that follow neither
    // ask the host to prove it again nor warn again.
    void aNewIdOfAnotherPcIsToldOnceOnItsCard()
    {
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station"));
        const QSslCertificate oldCertificate = m_Host.certificate();
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        NvComputer listed = storedRecord(m_Host, k_NewUuid, "Den", false);
        listed.serverCert = oldCertificate;
        listed.hasCustomName = true;
        listed.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
        writeHostArray("hosts", { storedRecord(m_Host, k_OldUuid, "Station", true), listed });

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        // Proofs asked over TLS beyond the one serverinfo request of each poll there.
        auto extraProofs = [this] {
            int https = 0;
            int http = 0;
            for (const QJsonValue& request : m_Host.requestsFor("serverinfo")) {
                (request.toObject().value("listener").toString() == "https" ? https : http)++;
            }
            return https - http;
        };
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(m_Manager->identityNote(computer).contains("Den"), TestDeadline::ms());
        const QString note = m_Manager->identityNote(computer);
        const int proofs = extraProofs();
        const int polls = requestCount(m_Host, "serverinfo");
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_Host, "serverinfo") >= polls + 8, TestDeadline::ms());
        // One poll may be between its two requests.
        QVERIFY2(qAbs(extraProofs() - proofs) <= 1, qPrintable(QString::number(extraProofs() - proofs)));
        QCOMPARE(m_Manager->identityNote(computer), note);
        QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);
        QCOMPARE(m_Manager->getComputers().size(), 2);
        m_Manager->stopPollingAsync();
    }

    // The host proves the online record's certificate under the id of another PC of the list,
    // then answers under its own id again: at the next pass of the same poll, where the record's
    // state never changes, or at the next poll, once it went offline. Its card no longer says it
    // answers as the other PC.
    void aNoteOfAnotherPcsIdEndsWhenTheHostAnswersAsItself_data()
    {
        // The answers over TLS under the other id: the poll's own and the proof, then the second
        // pass's own, after which an answer already told is not proved again.
        QTest::addColumn<int>("otherAnswers");
        QTest::newRow("at the next pass") << 2;
        QTest::newRow("at the next poll") << 3;
    }

    void aNoteOfAnotherPcsIdEndsWhenTheHostAnswersAsItself()
    {
        QFETCH(int, otherAnswers);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station"));
        NvComputer listed = storedRecord(m_Host, k_NewUuid, "Den", false);
        listed.manualAddress = NvAddress("127.0.0.99", NvAddress::kDefaultHttpPort);
        writeHostArray("hosts", { storedRecord(m_Host, k_OldUuid, "Station", true), listed });

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        m_Manager->startPolling();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(computer), NvComputer::CS_ONLINE, TestDeadline::ms());
        // Set while nothing polls, so the first poll after it meets every answer in turn.
        m_Manager->stopPollingAsync();
        QTRY_COMPARE_WITH_TIMEOUT(m_Manager->runningPollingThreadCount(), 0, TestDeadline::ms());
        QJsonArray others;
        for (int i = 0; i < otherAnswers; i++) {
            others.append(k_NewUuid);
        }
        QVERIFY(m_Host.setFault("https:serverinfo", { { "uniqueIds", others } }));
        QStringList notes;
        QObject listening;
        connect(m_Manager, &ComputerManager::computerStateChanged, &listening, [this, computer, &notes](NvComputer* changed) {
            if (changed == computer) {
                notes.append(m_Manager->identityNote(computer));
            }
        });
        m_Manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(notes.filter("Den").size() >= 1, TestDeadline::ms());
        QTRY_VERIFY2_WITH_TIMEOUT(m_Manager->identityNote(computer).isEmpty(), qPrintable(m_Manager->identityNote(computer)),
                                  TestDeadline::ms());
        QCOMPARE(stateOf(computer), NvComputer::CS_ONLINE);
        QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);
        QCOMPARE(m_Manager->getComputers().size(), 2);
        m_Manager->stopPollingAsync();
    }

    // A host found at a record's address under another id: only the host that proves the
    // record's pinned certificate is taken for that record's host.
    void pollingTakesANewIdOnlyWithThePinnedCertificate_data()
    {
        QTest::addColumn<QString>("pinned");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<bool>("changed");
        // As a pairing that did not learn the new id left it.
        QTest::newRow("the host's own certificate") << "host" << true << false;
        QTest::newRow("another certificate") << "other" << false << true;
        QTest::newRow("none") << "none" << false << false;
    }

    void pollingTakesANewIdOnlyWithThePinnedCertificate()
    {
        QFETCH(QString, pinned);
        QFETCH(bool, renamed);
        QFETCH(bool, changed);
        QVERIFY(startTestHost(m_Host, "127.0.0.1", k_OldUuid, "Station"));
        const QSslCertificate before = m_Host.certificate();
        QCOMPARE(m_Host.reinstall(k_NewUuid), k_NewUuid);
        NvComputer record = withVm(storedRecord(m_Host, k_OldUuid, "Station", pinned == "host"));
        if (pinned == "other") {
            record.serverCert = before;
        }
        const StoredData oldData = listWithData(record, k_OldUuid, "old");

        m_Manager = m_Env->create();
        NvComputer* computer = findComputer(m_Manager, k_OldUuid);
        QVERIFY(computer);
        m_Manager->startPolling();
        if (renamed) {
            QTRY_COMPARE_WITH_TIMEOUT(fieldOf(computer, &NvComputer::uuid), k_NewUuid, TestDeadline::ms());
            QTRY_COMPARE_WITH_TIMEOUT(stateOf(computer), NvComputer::CS_ONLINE, TestDeadline::ms());
            QCOMPARE(m_Manager->getComputers().size(), 1);
            QCOMPARE(hostDataOf(k_NewUuid), oldData);
            QCOMPARE(hostDataOf(k_OldUuid), StoredData());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(stateOf(computer), NvComputer::CS_OFFLINE, TestDeadline::ms());
            // Several polls later it still keeps its id.
            QVERIFY(severalPollsLater());
            QCOMPARE(fieldOf(computer, &NvComputer::uuid), k_OldUuid);
            QCOMPARE(hostDataOf(k_OldUuid), oldData);
            QCOMPARE(hostDataOf(k_NewUuid), StoredData());
        }
        QCOMPARE(identityChanged(computer), changed);
        m_Manager->stopPollingAsync();
    }
};

QTEST_GUILESS_MAIN(TestHostReinstall)
#include "tst_hostreinstall.moc"
