// The host list model over a real host list manager: stored host records in a portable
// settings file, simulated hosts on loopback for the shutdown and a loopback connection-test
// server for the network test. It runs in a private network namespace of its own (the wake
// task sends its packets, the connection test needs the fixed streaming ports).

#include "backend/credentials/securestore.h"
#include "backend/identitymanager.h"
#include "connectiontestserver.h"
#include "deadline.h"
#include "gui/computermodel.h"
#include "gui/hostgridmodel.h"
#include "settings/streamingpreferences.h"
#include "hostlisttestsupport.h"
#include "service/serviceendpoint.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {

// The simulated host in shutdown() accepts exactly this pair on its web API. The "accepted" row
// stores the same password on the client side and the "wrong password" row stores another, so a
// change here carries through to both ends.
const char* const k_User = "sunshine";
const char* const k_Password = "test-password";

// Sets only what a stored host needs and leaves the rest of the record at its defaults.
// rolesByNumber() depends on that: a null manual address shows as "<NULL>" in the details, an
// empty MAC as "Unknown", and the state as unknown until something polls the host.
NvComputer record(const QString& uuid, const QString& name, const NvAddress& manual = NvAddress(),
                  const QByteArray& mac = QByteArray())
{
    NvComputer computer;
    computer.uuid = uuid;
    computer.name = name;
    computer.manualAddress = manual;
    computer.macAddress = mac;
    return computer;
}

// Goes through model.index(), so a row outside the model gives an invalid index and with it an
// invalid QVariant. Conversions such as toBool() turn that into false, so a check for a missing
// value has to use isValid().
QVariant roleOf(const ComputerModel& model, int row, int role)
{
    return model.data(model.index(row, 0), role);
}

} // namespace

// featuredHost_data() has a column of QList<FeaturedCandidate>, and Qt Test keeps column values by
// metatype, so the element type is declared to that system. The macro specializes a Qt template
// and therefore has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(ComputerModel::FeaturedCandidate)

class TestComputerModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<HostListEnvironment> m_Env;
    // Declared after m_Env so that it is destroyed before it: the model is bound to a manager that
    // comes from the environment. modelOver() and cleanup() keep the same order by hand.
    std::unique_ptr<ComputerModel> m_Model;

    // A fresh manager over the given stored hosts and a model bound to it.
    ComputerModel* modelOver(const QList<NvComputer>& hosts)
    {
        // The old model goes first because it is still bound to the old environment's manager. The
        // assignment below builds the new environment before it destroys a previous one; normally
        // there is none left, since cleanup() has run after the preceding test function or data
        // row.
        m_Model.reset();
        m_Env = std::make_unique<HostListEnvironment>();
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // pointer. The failure is passed on as null instead, and each caller has to check the
        // model before using it.
        if (!m_Env->isValid()) {
            return nullptr;
        }
        // The hosts have to be in the settings before create() makes the manager over them, and
        // the manager has to exist before the model can be bound to it. Swapping these steps would
        // give a model without the stored rows.
        writeHostArray("hosts", hosts);
        ComputerManager* manager = m_Env->create();
        m_Model = std::make_unique<ComputerModel>();
        m_Model->initialize(manager);
        return m_Model.get();
    }

private slots:
    // Qt Test runs this once before the first test function, so the identity singleton is first
    // asked for its ID while no HostListEnvironment exists yet. The returned ID itself is not
    // needed.
    void initTestCase() { IdentityManager::get()->getUniqueId(); }

    void cleanup()
    {
        // Qt Test calls cleanup() after every test function and every data row, also when a check
        // failed and returned early. Pointers obtained from modelOver() or the manager are dead
        // after this and must not be kept from one test to the next.
        m_Model.reset();
        m_Env.reset();
    }

    // The screens read roles by number: the numbers, the names and what never yields a value.
    void rolesByNumber()
    {
        // Both the stored order and plain character order would put Bravo first ('B' is 66, 'a' is
        // 97), so finding alpha in row 0 below shows that case is ignored when sorting.
        ComputerModel* model = modelOver({ record("uuid-b", "Bravo", NvAddress("127.0.0.2", 47989),
                                                  QByteArray::fromHex("a1b2c3d4e5f6")),
                                           record("uuid-a", "alpha") });
        QVERIFY(model);
        // The tester listens to the model for the rest of the function and checks the general
        // rules of item models at each change. In QtTest mode a broken rule counts as a failure of
        // this test.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 2);
        // The model is a flat list, so a row that is asked for its own children must report none.
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);

        const QHash<int, QByteArray> names = model->roleNames();
        // The numbers are written out instead of using the enum, so that inserting or reordering
        // roles fails here. 256 is Qt::UserRole, the first value free for a model's own roles. The
        // size is compared first, because looking up the expected names alone would not notice an
        // additional role.
        const QList<QPair<int, QByteArray>> expected {
            { 256, "name" }, { 257, "online" }, { 258, "paired" }, { 259, "busy" }, { 260, "wakeable" },
            { 261, "statusUnknown" }, { 262, "serverSupported" }, { 263, "details" }, { 264, "uuid" },
            { 265, "identityChanged" }, { 266, "identityNote" },
        };
        QCOMPARE(names.size(), expected.size());
        for (const auto& [role, name] : expected) {
            QCOMPARE(names.value(role), name);
        }

        // Sorted by lower-cased name; a record that was never polled.
        QCOMPARE(roleOf(*model, 0, 256).toString(), QString("alpha"));
        QCOMPARE(roleOf(*model, 1, 264).toString(), QString("uuid-b"));
        QCOMPARE(roleOf(*model, 1, 257).toBool(), false);
        QCOMPARE(roleOf(*model, 1, 258).toBool(), false);
        QCOMPARE(roleOf(*model, 1, 259).toBool(), false);
        // Neither host is online, so the MAC address makes the difference: Bravo has one and can
        // be woken, alpha has none and cannot.
        QCOMPARE(roleOf(*model, 1, 260).toBool(), true);
        QCOMPARE(roleOf(*model, 0, 260).toBool(), false);
        QCOMPARE(roleOf(*model, 1, 261).toBool(), true);

        const QStringList details = roleOf(*model, 1, 263).toString().split('\n');
        QCOMPARE(details, (QStringList {
            "Name: Bravo", "Status: Unknown", "Active Address: <NULL>", "UUID: uuid-b",
            "Local Address: <NULL>", "Remote Address: <NULL>", "IPv6 Address: <NULL>",
            "Manual Address: 127.0.0.2:47989", "MAC Address: a1:b2:c3:d4:e5:f6", "Pair State: Unknown",
            "Running Game ID: Unknown", "HTTPS Port: Unknown" }));
        QVERIFY(roleOf(*model, 0, 263).toString().contains("MAC Address: Unknown"));

        // Nothing for what is not a row of this model, another column or another role.
        ComputerModel other;
        QVERIFY(!model->data(QModelIndex(), 256).isValid());
        QVERIFY(!model->data(model->index(2, 0), 256).isValid());
        QVERIFY(!model->data(model->index(0, 1), 256).isValid());
        // A host that is not marked reads as false with an empty note. 267 is one past the last
        // role, 266, and a display role is not offered either, so both give an invalid value.
        QCOMPARE(roleOf(*model, 0, 265).toBool(), false);
        QCOMPARE(roleOf(*model, 0, 266).toString(), QString());
        QVERIFY(!roleOf(*model, 0, 267).isValid());
        QVERIFY(!roleOf(*model, 0, Qt::DisplayRole).isValid());

        // The lookup is case-sensitive and gives -1 for no match, an empty UUID included. In the
        // other direction a row out of range gives an empty string. The probe address is the bare
        // host without its port, and it is empty for a host that has no address.
        QCOMPARE(model->indexOfUuid("uuid-b"), 1);
        QCOMPARE(model->indexOfUuid("UUID-B"), -1);
        QCOMPARE(model->indexOfUuid(""), -1);
        QCOMPARE(model->getUuid(5), QString());
        QCOMPARE(model->getProbeAddress(1), QString("127.0.0.2"));
        QCOMPARE(model->getProbeAddress(0), QString());
        QCOMPARE(model->getProbeAddress(-1), QString());
    }

    // The details of a host that is online, in the order the dialog shows them.
    void detailsOfOnlineHost_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("pairState");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("port");
        QTest::newRow("online, paired, running 42") << int(NvComputer::CS_ONLINE) << int(NvComputer::PS_PAIRED)
                                                    << "Online" << "Paired" << "42" << "47984";
        // detailsOfOnlineHost() sets game 42 and port 47984 for both rows, so "Unknown" in this
        // one shows that the offline state hides values the record does have.
        QTest::newRow("offline keeps game and port unknown") << int(NvComputer::CS_OFFLINE) << int(NvComputer::PS_NOT_PAIRED)
                                                             << "Offline" << "Unpaired" << "Unknown" << "Unknown";
    }

    // detailsText() is static and works on a record built by hand, so no manager or environment is
    // needed. The lines are picked by position: 1 is the status, 2 the active address, and 9 to 11
    // are pair state, game and port.
    void detailsOfOnlineHost()
    {
        QFETCH(int, state);
        QFETCH(int, pairState);
        QFETCH(QString, status);
        QFETCH(QString, pair);
        QFETCH(QString, game);
        QFETCH(QString, port);
        NvComputer computer = record("u", "Desk");
        computer.state = NvComputer::ComputerState(state);
        computer.pairState = NvComputer::PairState(pairState);
        computer.currentGameId = 42;
        computer.activeHttpsPort = 47984;
        computer.activeAddress = NvAddress("fe80::1", 47989);
        const QString text = ComputerModel::detailsText(computer);
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[1], "Status: " + status);
        // An IPv6 address is put in brackets, because its own colons would otherwise run into the
        // one before the port: "fe80::1" with 47989 becomes "[fe80::1]:47989".
        QCOMPARE(lines[2], QString("Active Address: [fe80::1]:47989"));
        QCOMPARE(lines[9], "Pair State: " + pair);
        QCOMPARE(lines[10], "Running Game ID: " + game);
        QCOMPARE(lines[11], "HTTPS Port: " + port);
        QVERIFY(!text.endsWith('\n'));
    }

    // A rename that keeps the order changes one row; one that moves the host resets the model.
    void renameChangesOneRowOrResets()
    {
        ComputerModel* model = modelOver({ record("u1", "Alpha"), record("u2", "Bravo"), record("u3", "Charlie") });
        QVERIFY(model);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);

        // "Bravo 2" still sorts between Alpha and Charlie, so row 1 stays where it is and a single
        // dataChanged covers it. The empty role list checked below is Qt's way of saying that any
        // role may have changed.
        model->renameComputer(1, "Bravo 2");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QCOMPARE(changed[0][1].toModelIndex().row(), 1);
        QVERIFY(changed[0][2].value<QList<int>>().isEmpty());
        QCOMPARE(roleOf(*model, 1, 256).toString(), QString("Bravo 2"));

        // "Zulu" sorts behind Charlie, so the host moves from row 0 to row 2. The count of
        // dataChanged stays at 1 from the first rename: a move is announced by the reset alone,
        // and views have to fetch their rows again.
        model->renameComputer(0, "Zulu");
        QCOMPARE(reset.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(roleOf(*model, 2, 256).toString(), QString("Zulu"));
        QCOMPARE(model->indexOfUuid("u1"), 2);
        // The host list keeps the new name.
        QVERIFY2(QTest::qWaitFor([&]() { return m_Env->fixture().iniText().contains("hostname=Zulu"); }, TestDeadline::ms()),
                 qPrintable(m_Env->fixture().iniText()));
    }

    // Deleting drops the row here at once and, through the manager, in every other model.
    // A wake task made just before keeps its own copy and runs after the record is gone.
    void deleteDropsRowEverywhere()
    {
        const QByteArray mac = QByteArray::fromHex("0a0b0c0d0e0f");
        ComputerModel* model = modelOver({ record("u1", "Alpha", NvAddress("127.0.0.5", 47989), mac),
                                           record("u2", "Bravo") });
        QVERIFY(model);
        // A second model on the same manager, which takes no part in the deletion itself. The row
        // can disappear from it only because the manager passes the news on.
        ComputerModel second;
        second.initialize(m_Env->manager());
        QSignalSpy removedHere(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy removedThere(&second, &QAbstractItemModel::rowsRemoved);

        NvComputer* target = findComputer(m_Env->manager(), "u1");
        QVERIFY(target);
        // The task has to be built while target is still valid; after deleteComputer() that
        // pointer must not be followed any more. Auto-deletion is turned off because the
        // unique_ptr owns the task, and a QRunnable is otherwise deleted by the pool that runs it.
        auto wake = std::make_unique<DeferredWakeHostTask>(target);
        wake->setAutoDelete(false);
        QCOMPARE(wake->snapshot().macAddress, mac);
        QCOMPARE(wake->snapshot().manualAddress, NvAddress("127.0.0.5", 47989));

        model->deleteComputer(0);
        // Exactly one removal in each model. The first one drops its row itself and is bound to
        // the same manager as the second, so the manager's notice must not make it drop another
        // row.
        QCOMPARE(removedHere.size(), 1);
        QCOMPARE(removedThere.size(), 1);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(second.rowCount(), 1);
        QCOMPARE(second.getUuid(0), QString("u2"));
        QCOMPARE(model->indexOfUuid("u1"), -1);

        // The record is freed in the background; the wake runs on its copy afterwards.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!findComputer(m_Env->manager(), "u1"));
        // Runs on this thread, with the record already gone from the manager. The task can work
        // only from the copy whose MAC and address were compared above.
        wake->run();

        // Out of range: nothing happens.
        model->deleteComputer(4);
        QCOMPARE(model->rowCount(), 1);
        // The host list is written in the background.
        QVERIFY2(QTest::qWaitFor([&]() { return !m_Env->fixture().iniText().contains("uuid=u1"); }, TestDeadline::ms()),
                 qPrintable(m_Env->fixture().iniText()));
    }

    // The classic grid: the web games' cell first, then the hosts in their order, following
    // the host model through a reset and a removal.
    void classicGridPutsWebGamesFirst()
    {
        ComputerModel* model = modelOver({ record("u1", "Alpha"), record("u2", "Bravo"), record("u3", "Charlie") });
        QVERIFY(model);
        HostGridModel grid;
        QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QHash<int, QByteArray> names = grid.roleNames();
        QCOMPARE(names.value(HostGridModel::WebGamesRole), QByteArray("webGames"));
        QCOMPARE(names.value(ComputerModel::UuidRole), QByteArray("uuid"));
        // Only the web games' cell until the hosts are set.
        QCOMPARE(grid.rowCount(), 1);
        grid.setHosts(model);

        // Reads the UUID of every grid row through the grid's own data(). The web games' cell
        // answers with an empty string, so it shows as the leading "" and host row n stands at
        // grid row n + 1.
        auto uuids = [&grid]() {
            QStringList list;
            for (int row = 0; row < grid.rowCount(); row++) {
                list.append(grid.data(grid.index(row, 0), ComputerModel::UuidRole).toString());
            }
            return list;
        };
        QCOMPARE(uuids(), QStringList({ "", "u1", "u2", "u3" }));
        const QModelIndex web = grid.index(0, 0);
        QCOMPARE(grid.data(web, HostGridModel::WebGamesRole).toBool(), true);
        QCOMPARE(grid.data(web, ComputerModel::NameRole).toString(), QString("Web Games"));
        // Every host role answers for the cell, so bindings to it never see undefined.
        for (int role : { ComputerModel::OnlineRole, ComputerModel::PairedRole, ComputerModel::StatusUnknownRole,
                          ComputerModel::ServerSupportedRole }) {
            // Compared as a QVariant and not through toBool(), which would also turn a missing
            // value into false and so hide the very case this loop looks for.
            QCOMPARE(grid.data(web, role), QVariant(false));
        }
        QVERIFY(!grid.data(grid.index(1, 0), HostGridModel::WebGamesRole).toBool());
        QCOMPARE(grid.data(grid.index(2, 0), ComputerModel::NameRole).toString(), QString("Bravo"));

        // The rename moves u1 from first to last, which the host model reports as a reset. The
        // deletion then takes host row 0, now u2, which is grid row 1: the grid has to shift the
        // removed row by one or it would drop the web games' cell.
        model->renameComputer(0, "Zulu");
        QCOMPARE(uuids(), QStringList({ "", "u2", "u3", "u1" }));
        model->deleteComputer(0);
        QCOMPARE(uuids(), QStringList({ "", "u3", "u1" }));
        grid.setHosts(nullptr);
        QCOMPARE(grid.rowCount(), 1);
    }

    // A live language switch renames the Web Games cell at once: the grid hears of it.
    void webGamesCellFollowsTheLanguage()
    {
        HostGridModel grid;
        const QModelIndex web = grid.index(0, 0);
        QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);
        StreamingPreferences prefs;
        prefs.language = StreamingPreferences::LANG_DE;
        QVERIFY(prefs.retranslate());
        QVERIFY(!changed.isEmpty());
        // A language switch may announce more than one change, so only the last one is looked at.
        // The index taken before the switch can still be compared, because the cell stays in row
        // 0.
        QCOMPARE(changed.last().at(0).toModelIndex(), web);
        QVERIFY(changed.last().at(2).value<QList<int>>().contains(ComputerModel::NameRole));
        QCOMPARE(grid.data(web, ComputerModel::NameRole).toString(), QString("Web-Spiele"));

        changed.clear();
        // The way back is checked too, and it leaves the process in English for the later test
        // functions, which compare English texts.
        prefs.language = StreamingPreferences::LANG_EN;
        QVERIFY(prefs.retranslate());
        QVERIFY(!changed.isEmpty());
        QCOMPARE(grid.data(web, ComputerModel::NameRole).toString(), QString("Web Games"));
    }

    // Emits the manager's signal directly, without a real pairing. The model has to turn the host
    // pointer into its UUID, and a null pointer into an empty one. An empty error must arrive as a
    // null variant. The count is checked right after the emits, so the model has to forward them
    // without waiting for the event loop.
    void pairingCompletedCarriesUuid()
    {
        ComputerModel* model = modelOver({ record("u1", "Alpha") });
        QVERIFY(model);
        QSignalSpy completed(model, &ComputerModel::pairingCompleted);
        NvComputer* computer = findComputer(m_Env->manager(), "u1");
        emit m_Env->manager()->pairingCompleted(computer, QString());
        emit m_Env->manager()->pairingCompleted(nullptr, QString("The PIN from the PC didn't match. Please try again."));
        QCOMPARE(completed.size(), 2);
        QVERIFY(completed[0][0].value<QVariant>().isNull());
        QCOMPARE(completed[0][1].toString(), QString("u1"));
        QCOMPARE(completed[1][0].value<QVariant>().toString(), QString("The PIN from the PC didn't match. Please try again."));
        QCOMPARE(completed[1][1].toString(), QString());
    }

    // Row 0 has nothing stored and shows the defaults: no vid, bare metal, mode "gaming" and the
    // default service address. Row 1 shows that each of them gives way to a stored value.
    void powerOnValues()
    {
        ComputerModel* model = modelOver({ record("u1", "Alpha"), record("u2", "Bravo") });
        QVERIFY(model);
        {
            QSettings settings;
            settings.setValue("poweron/u2/vid", "812");
            settings.setValue("poweron/u2/baremetal", false);
            settings.setValue("poweron/u2/mode", "desktop");
            settings.setValue("poweron/u2/api_base_url", "https://api.example.test/");
        }
        QCOMPARE(ComputerModel::poGroup("u2"), QString("poweron/u2"));
        QCOMPARE(model->getPowerOnVid(0), QString());
        QCOMPARE(model->getPowerOnBaremetal(0), true);
        QCOMPARE(model->getPowerOnMode(0), QString("gaming"));
        QCOMPARE(model->getPowerOnApiBase(0), ServiceEndpoint::defaultBaseUrl().toString());
        QCOMPARE(model->getPowerOnVid(1), QString("812"));
        QCOMPARE(model->getPowerOnBaremetal(1), false);
        QCOMPARE(model->getPowerOnMode(1), QString("desktop"));
        QCOMPARE(model->getPowerOnApiBase(1), QString("https://api.example.test/"));
        QCOMPARE(model->getPowerOnVid(2), QString());
        // A row that does not exist gives false here, while an existing host without a stored
        // value gives true. The default applies only to real hosts.
        QCOMPARE(model->getPowerOnBaremetal(2), false);
        QCOMPARE(model->getPowerOnMode(-1), QString());
        QCOMPARE(model->getPowerOnApiBase(2), QString());
    }

    // Each refusal departs from the first, accepted row in what its name says. An invalid QVariant
    // means that the bare metal setting is not stored at all, which counts as true. The UUID has
    // to match in case as well.
    void hardShutdownTarget_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QVariant>("baremetal");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("manual on 47989, no power-on values") << "10.1.2.3" << 47989 << QVariant() << "u1" << true;
        QTest::newRow("manual on another port") << "10.1.2.3" << 47990 << QVariant() << "u1" << false;
        QTest::newRow("not bare metal") << "10.1.2.3" << 47989 << QVariant(false) << "u1" << false;
        QTest::newRow("no address at all") << "" << 0 << QVariant(true) << "u1" << false;
        QTest::newRow("unknown UUID") << "10.1.2.3" << 47989 << QVariant() << "u9" << false;
        QTest::newRow("UUID in another case") << "10.1.2.3" << 47989 << QVariant() << "U1" << false;
    }

    void hardShutdownTarget()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(QVariant, baremetal);
        QFETCH(QString, asked);
        QFETCH(bool, expected);
        ComputerModel* model = modelOver({ record("u1", "Alpha", address.isEmpty() ? NvAddress() : NvAddress(address, quint16(port))) });
        QVERIFY(model);
        QSettings settings;
        // The vid is stored for every row, so a refusal never comes from a missing one. The model
        // sees these values without a sync, because QSettings objects in one process share their
        // changes on the same file at once.
        settings.setValue("poweron/u1/vid", "77");
        if (baremetal.isValid()) {
            settings.setValue("poweron/u1/baremetal", baremetal);
        }
        // An empty map is the refusal. Otherwise the map holds all that the request needs, with
        // the service address filled in from the default, since none is stored here.
        const QVariantMap target = model->hardShutdownTarget(asked);
        if (!expected) {
            QVERIFY(target.isEmpty());
            return;
        }
        QCOMPARE(target, (QVariantMap { { "uuid", asked }, { "name", "Alpha" }, { "address", address },
                                        { "vid", "77" }, { "apiBase", ServiceEndpoint::defaultBaseUrl().toString() } }));
    }

    void featuredHost_data()
    {
        using C = ComputerModel::FeaturedCandidate;
        QTest::addColumn<QList<C>>("rows");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("expected");
        // The values are, in order, the UUID, online, paired and supported. Each constant except
        // ready fails exactly one of the three conditions, so every row below shows which
        // condition was decisive.
        const C offline { "a", false, true, true };
        const C pairedUnsupported { "b", true, true, false };
        const C ready { "c", true, true, true };
        const C unpaired { "d", true, false, true };
        QTest::newRow("no hosts") << QList<C> {} << "" << -1;
        // "A" finds the host "a", so this match ignores case, unlike indexOfUuid(). It picks index
        // 1 although the host at index 0 meets all the other conditions.
        QTest::newRow("last streamed host, even offline") << QList<C> { ready, offline } << "A" << 1;
        QTest::newRow("last host gone: online, paired, supported") << QList<C> { offline, pairedUnsupported, ready } << "z" << 2;
        // No host meets all three conditions, so support is given up first: "a" is offline, "d" is
        // not paired, and "b" at index 2 is online and paired.
        QTest::newRow("then online and paired") << QList<C> { offline, unpaired, pairedUnsupported } << "" << 2;
        QTest::newRow("else the first") << QList<C> { unpaired, offline } << "" << 0;
    }

    void featuredHost()
    {
        QFETCH(QList<ComputerModel::FeaturedCandidate>, rows);
        QFETCH(QString, last);
        QFETCH(int, expected);
        QCOMPARE(ComputerModel::chooseFeatured(rows, last), expected);
    }

    // The network test against a loopback connection-test server with one UDP port silent, and
    // against a server name that does not resolve.
    void networkTest_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("ports");
        // The result is a bit mask of blocked ports, in which bit 11 (2048) stands for UDP 48010.
        // A test that could not be carried out gives -1 and no port text; names under "invalid"
        // are reserved and do not resolve.
        QTest::newRow("UDP 48010 blocked") << "127.0.0.9" << int(1u << 11) << "UDP 48010";
        QTest::newRow("unresolvable server") << "ctest.invalid" << -1 << "";
    }

    void networkTest()
    {
        QFETCH(QString, server);
        QFETCH(int, result);
        QFETCH(QString, ports);
        ComputerModel* model = modelOver({});
        QVERIFY(model);
        QSettings().setValue("network/connectiontestserver", server);
        ConnectionTestServer peer;
        QVERIFY(peer.start(QHostAddress("127.0.0.9"), {}, { 48010 }));
        QSignalSpy completed(model, &ComputerModel::connectionTestCompleted);
        // There are no hosts in this model and the row is out of range, yet the test runs: it
        // concerns this network and the configured server, not a particular host.
        model->testConnectionForComputer(-7);
        QVERIFY(completed.wait(TestDeadline::ms()));
        QCOMPARE(completed[0][0].toInt(), result);
        QCOMPARE(completed[0][1].toString(), ports);
        // Bits 0 and 1 are set in 0x3, which gives two ports, one per line in bit order.
        QCOMPARE(DeferredTestConnectionTask::blockedPortsText(0x3), QString("TCP 47984\nTCP 47989"));
    }

    // A paired host that comes back with a new certificate (a reinstall) is marked, so that the
    // screens can say why it is not online and offer a new pairing.
    void identityChangedHostIsMarked()
    {
        TestHostProcess host;
        const QString uuid = QStringLiteral("1dc4a9e0-0000-4000-8000-00000000000a");
        QVERIFY2(startTestHost(host, "127.0.0.1", uuid, "Station", { { "pairStatus", 1 } }), qPrintable(host.lastError()));
        NvComputer stored = storedRecord(host, uuid, "Station", true);
        // Pinned to a certificate the host does not present: its own one stands for the old host.
        stored.serverCert = IdentityManager::get()->getSslCertificate();
        ComputerModel* model = modelOver({ stored });
        QVERIFY(model);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        m_Env->manager()->startPolling();
        QVERIFY(QTest::qWaitFor([&]() { return roleOf(*model, 0, 265).toBool(); }, TestDeadline::ms()));
        // The record changes on the polling thread before the model hears of it.
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), TestDeadline::ms());
        // The host is running and answers, but it must not count as online while its certificate
        // differs from the pinned one. The status line says why.
        QCOMPARE(roleOf(*model, 0, 257).toBool(), false);
        QCOMPARE(roleOf(*model, 0, 263).toString().split('\n').value(1), QString("Status: Identity changed"));
        QCOMPARE(ComputerModel::identityChangedText(),
                 QString("The host's identity has changed: it no longer presents the certificate it was paired "
                         "with. Pair it again with a PIN, or delete it."));
        m_Env->manager()->stopPollingAsync();
    }

    // Host shutdown through the web API of a simulated host that is online and pinned.
    void shutdown_data()
    {
        QTest::addColumn<QString>("password");  // empty: no stored credentials
        QTest::addColumn<bool>("webApiOpen");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("message");
        QTest::newRow("no stored credentials") << "" << true << false << false
                                               << "Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.";
        QTest::newRow("accepted") << k_Password << true << true << true << "Shutdown command accepted.";
        QTest::newRow("wrong password") << "wrong" << true << false << false
                                        << "Authentication with Sunshine failed. Verify host credentials and permissions.";
        // Success and confirmation are separate results: without an answer the call still counts
        // as successful, but confirmed stays false and the message says that the host may or may
        // not be off.
        QTest::newRow("host does not answer") << k_Password << false << true << false
                                              << "The shutdown was not confirmed: Station did not answer. It may already be off, or it may not be reachable from this network.";
    }

    void shutdown()
    {
        QFETCH(QString, password);
        QFETCH(bool, webApiOpen);
        QFETCH(bool, success);
        QFETCH(bool, confirmed);
        QFETCH(QString, message);

        TestHostProcess host;
        // A host of its own per row: stored credentials stay for the run.
        static int s_Row = 0;
        // The counter fills the last group, padded with zeros to 12 digits: the first row gets a
        // UUID that ends in 000000000001.
        const QString uuid = QStringLiteral("5d1e0000-0000-4000-8000-%1").arg(++s_Row, 12, 10, QLatin1Char('0'));
        QVERIFY2(startTestHost(host, "127.0.0.1", uuid, "Station",
                               { { "pairStatus", 1 },
                                 { "serverInfoExtra", QJsonObject { { "HostShutdownSupported", "1" } } },
                                 { "webApi", QJsonObject { { "user", k_User }, { "password", k_Password },
                                                           { "reply", QJsonObject { { "status", true } } } } } }),
                 qPrintable(host.lastError()));
        ComputerModel* model = modelOver({ storedRecord(host, uuid, "Station", true) });
        QVERIFY(model);
        // These two checks have to come before polling starts, while the stored host has not been
        // seen online yet.
        QCOMPARE(model->shutdownComputer(0).value("message").toString(), QString("This PC is currently offline."));
        QCOMPARE(model->shutdownComputer(3).value("message").toString(), QString("Invalid PC selection."));

        m_Env->manager()->startPolling();
        QVERIFY(QTest::qWaitFor([&]() { return roleOf(*model, 0, 257).toBool(); }, TestDeadline::ms()));
        if (!password.isEmpty()) {
            QVERIFY(SecureStore::setCredentials(uuid, SecureStore::ShutdownAuth, { k_User, password }, false));
        }
        // The web API is closed only after the host was seen online. Otherwise the call could end
        // at the offline check tested above instead of reaching the silent web API. Clearing the
        // requests next makes the later look at them cover this shutdown call alone.
        QVERIFY(host.setListenerOpen("webapi", webApiOpen));
        QVERIFY(host.clearRequests());

        const QVariantMap result = model->shutdownComputer(0);
        QCOMPARE(result.value("success").toBool(), success);
        QCOMPARE(result.value("confirmed").toBool(), confirmed);
        QCOMPARE(result.value("message").toString(), message);
        QVERIFY(!result.value("message").toString().contains("Closing in"));
        const bool posted = !host.requestsFor("api/system/shutdown").isEmpty();
        // Without stored credentials nothing may be sent. A wrong password is still posted,
        // because it is the host that refuses it, so that row expects a request too.
        QCOMPARE(posted, !password.isEmpty() && webApiOpen);
        m_Env->manager()->stopPollingAsync();
    }
};

// Runs the tests under a QCoreApplication: there is an event loop for the signals and waits above,
// but no window system is needed.
QTEST_GUILESS_MAIN(TestComputerModel)

#include "tst_computermodel.moc"
