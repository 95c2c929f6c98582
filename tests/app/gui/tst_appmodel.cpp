// The application list model over real host records of the host list manager: the first fill's
// order, the row diff on host changes (rename in place, insert at the sorted place, removal),
// the hidden and direct-launch flags written to the host record, the running role, the VM rows
// and stop targets, the power-on data, and, against the simulated host while polling runs,
// box art arriving as dataChanged and quitting the running application, and the VM operations
// (credentials, readiness copy-back, identity-checked stop) against the host's VM simulator.
#include "../backend/hostlisttestsupport.h"

#include "backend/credentials/securestore.h"
#include "backend/pcmonitorthread.h"
#include "deadline.h"
#include "gui/appmodel.h"
#include "service/vmtransitionmanager.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>

#include <memory>

namespace {

// The lower-case letters matter: stopTargetMatching upper-cases this UUID and expects it to name
// the same host still. It is also the middle part of the settings keys in powerOnData.
const QString k_Uuid = "30303030-aaaa-4000-8000-000000000030";

// Sets nothing but id and name, so the remaining fields keep the NvApp defaults. Tests lean on
// that: such an entry is no VM, and its VM id role reads -1.
NvApp app(int id, const QString& name)
{
    NvApp a;
    a.id = id;
    a.name = name;
    return a;
}

// The type has to be the lower-case "vm"; vmRowsAndReadiness shows that an entry typed "VM" is not
// treated as one. The status starts as "stopped", and tests that need a running VM overwrite it
// afterwards.
NvApp vm(int id, const QString& name, int vmId, const QString& vmUuid, const QString& gpuMode = QString())
{
    NvApp a = app(id, name);
    a.appType = "vm";
    a.vmId = vmId;
    a.vmUuid = vmUuid;
    a.vmStatus = "stopped";
    a.gpuMode = gpuMode;
    return a;
}

// Reads through data() with a role, as a view would, so the result is the visible order and not
// the order of the host record.
QStringList rowNames(const AppModel& model)
{
    QStringList names;
    for (int i = 0; i < model.rowCount(); i++) {
        names << model.data(model.index(i), AppModel::NameRole).toString();
    }
    return names;
}

// Box art for the simulated host's JSON configuration, which carries the picture as base64 text.
// The test that uses it checks that the delivered file decodes as an image, so size and colour are
// free to change.
QString pngBase64()
{
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// The id travels as a string here, unlike the integer in NvApp, because this is the simulated
// host's list entry and not a client record.
QJsonObject hostApp(int id, const QString& title)
{
    return { { "ID", QString::number(id) }, { "AppTitle", title } };
}

// The VM flow test uses a host UUID of its own, and credentials are stored and cleared under it.
// k_VmUuid contains letters so that toUpper() gives a really different spelling for the
// case-insensitive checks.
const QString k_VmHostUuid = "30303030-cccc-4000-8000-000000000030";
const QString k_VmUuid = "7a1b2c3d-0000-4000-8000-000000000007";
const QString k_WebUser = "sunshine";
const QString k_WebPassword = "test-password";

// A VM entry of the host's control-port list, as the grid sees it before any VM flow.
QJsonObject hostVm(int id, const QString& title, int vmId, const QString& vmUuid)
{
    return { { "ID", QString::number(id) }, { "AppTitle", title }, { "AppType", "vm" }, { "VmId", QString::number(vmId) },
             { "VmUuid", vmUuid }, { "VmStatus", "stopped" }, { "GpuMode", "passthrough" }, { "VmGpuStateKnown", "1" } };
}

// Gives -1 when no row has the name. The comparison is case-sensitive, so "Alpha" and "alpha" are
// two different rows.
int rowOf(const AppModel& model, const QString& name)
{
    return int(rowNames(model).indexOf(name));
}

}

// Most cases follow one path: storedHost() saves a record and creates a manager, the model is
// bound to host 0 with initialize(), and hostReports() plays the part of a poll. The two polling
// cases start m_Host instead and let the manager's own thread fill the record.
class TestAppModel : public QObject
{
    Q_OBJECT

private:
    // Built anew for each test and each data row. The NvComputer pointers come from its current
    // manager, so a test that calls create() again has to look the host up again before using it.
    std::unique_ptr<HostListEnvironment> m_Env;
    // Started just by the two polling tests; cleanup() calls stop() after the other tests too,
    // where it never ran.
    TestHostProcess m_Host;

    // A manager that loads one stored host with these applications; nothing is polled.
    NvComputer* storedHost(const QList<NvApp>& apps)
    {
        NvComputer record;
        record.uuid = k_Uuid;
        record.name = "Station";
        record.manualAddress = NvAddress("127.0.0.1", 9);
        record.appList = apps;
        // The record has to be written before create(), because the manager picks up the stored
        // hosts when it is made.
        writeHostArray("hosts", { record });
        ComputerManager* manager = m_Env->create();
        return findComputer(manager, k_Uuid);
    }

    // As a poll result would: the host's list changes and the manager tells everyone.
    void hostReports(NvComputer* computer, const QList<NvApp>& apps, int currentGameId = 0)
    {
        {
            // The inner block releases the write lock before the signal goes out. Slots in the
            // same thread run inside the emit and read the record under its lock, so emitting with
            // the lock held would deadlock. Leaving out currentGameId reports 0, that is, no
            // running application.
            QWriteLocker locker(&computer->lock);
            computer->appList = apps;
            computer->currentGameId = currentGameId;
        }
        emit m_Env->manager()->computerStateChanged(computer);
    }

    // Returns a list by value, so a test has to call it again after each change to see the new
    // flags. Its order is that of the record, which can differ from the sorted rows of the model.
    static QList<NvApp> recordApps(NvComputer* computer)
    {
        return fieldOf(computer, &NvComputer::appList);
    }

private slots:
    void init()
    {
        // Runs before each test function and each data row. A failed QVERIFY here keeps Qt Test
        // from running the test body, which would otherwise work on an invalid environment.
        m_Env = std::make_unique<HostListEnvironment>();
        QVERIFY(m_Env->isValid());
    }

    void cleanup()
    {
        // The environment goes first, so the simulated host is still up while the environment is
        // torn down.
        m_Env.reset();
        m_Host.stop();
    }

    void firstFillOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        // Equal lower-case names keep their arrival order.
        QTest::newRow("case-insensitive, stable") << QStringList { "beta", "Alpha", "alpha" }
                                                  << QStringList { "Alpha", "alpha", "beta" };
        // Pins down the comparison. "_" (0x5F) sorts before "z" (0x7A) but after "Z" (0x5A), so
        // "_under" comes before "Zed" only if names are lower-cased and not upper-cased. "10
        // Games" precedes "2 Games" because "1" is less than "2": digits are compared as
        // characters, not as numbers.
        QTest::newRow("ordinal after lower-casing") << QStringList { "Zed", "_under", "10 Games", "2 Games" }
                                                    << QStringList { "10 Games", "2 Games", "_under", "Zed" };
        // With no rows, model.index(0) in the test body is itself an invalid index, so this case
        // also covers reads through one.
        QTest::newRow("empty") << QStringList {} << QStringList {};
    }

    void firstFillOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QList<NvApp> apps;
        for (int i = 0; i < names.size(); i++) {
            // Ids follow the arrival position, starting at 1, so equal names still belong to
            // distinct applications.
            apps << app(i + 1, names[i]);
        }
        NvComputer* computer = storedHost(apps);
        QVERIFY(computer);

        AppModel model;
        // Attached before initialize(), so the tester also checks the signals of the first fill
        // and fails the test if the model breaks the item model rules.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.initialize(m_Env->manager(), 0, false);
        QCOMPARE(rowNames(model), expected);
        // The model is a flat list: a row has no children, plain display data is not offered, and
        // an index one past the end yields an invalid value instead of a crash.
        QCOMPARE(model.rowCount(model.index(0)), 0);
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(names.size()), AppModel::NameRole).isValid());
    }

    // Rename keeps the row and signals it once; a vanished row goes; a new one is inserted at
    // its sorted place among the rows that stay where they are.
    void hostChangesAreDiffedIntoRows()
    {
        NvComputer* computer = storedHost({ app(1, "Alpha"), app(2, "Beta"), app(3, "Delta") });
        AppModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.initialize(m_Env->manager(), 0, false);
        QCOMPARE(rowNames(model), QStringList({ "Alpha", "Beta", "Delta" }));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // Rows are matched by id, not by name or position: 1 stays in row 0 and becomes Zulu, 2 is
        // missing and goes, 3 keeps its place although it is reported first, and 4 is new.
        hostReports(computer, { app(3, "Delta"), app(1, "Zulu"), app(4, "Charlie") });

        // Charlie goes before the first row whose name is greater: Zulu keeps its row.
        QCOMPARE(rowNames(model), QStringList({ "Charlie", "Zulu", "Delta" }));
        // The spy keeps the row numbers as they were when each signal was sent. Rename at row 0
        // and removal at row 1 therefore show that both come before the insertion at row 0, which
        // would have shifted them to 1 and 2. The empty role list means that any role of the row
        // may have changed.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 0);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>());
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0][1].toInt(), 1);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted[0][1].toInt(), 0);

        // The same list again changes nothing.
        changed.clear();
        hostReports(computer, { app(3, "Delta"), app(1, "Zulu"), app(4, "Charlie") });
        QCOMPARE(changed.size(), 0);
    }

    void hiddenRowStaysUntilThePageIsOpenedAgain()
    {
        NvComputer* computer = storedHost({ app(1, "Alpha"), app(2, "Beta") });
        AppModel model;
        model.initialize(m_Env->manager(), 0, false);

        // The first argument is a row, not an application id: row 1 is Beta, whose id is 2. The
        // flag goes into the host record at once, while the open model keeps the row and just
        // reports it as hidden.
        model.setAppHidden(1, true);
        QVERIFY(recordApps(computer)[1].hidden);
        QVERIFY(!recordApps(computer)[0].hidden);
        QCOMPARE(rowNames(model), QStringList({ "Alpha", "Beta" }));
        QVERIFY(model.data(model.index(1), AppModel::HiddenRole).toBool());

        AppModel reopened;
        reopened.initialize(m_Env->manager(), 0, false);
        QCOMPARE(rowNames(reopened), QStringList({ "Alpha" }));
        // The third argument of initialize() decides whether hidden applications get rows: false
        // gave Alpha alone, true gives both.
        AppModel allApps;
        allApps.initialize(m_Env->manager(), 0, true);
        QCOMPARE(rowNames(allApps), QStringList({ "Alpha", "Beta" }));

        // The flag was saved with the host.
        m_Env->create();
        // create() has just made a new manager from the stored hosts, so this model can know of
        // the hidden flag only through what was saved.
        AppModel afterRestart;
        afterRestart.initialize(m_Env->manager(), 0, false);
        QCOMPARE(rowNames(afterRestart), QStringList({ "Alpha" }));
    }

    // At most one application of a host carries the flag. Setting it on row 2 clears it on row 0,
    // and clearing it on its holder leaves none, which the getter reports as -1.
    void directLaunchIsExclusive()
    {
        NvComputer* computer = storedHost({ app(1, "Alpha"), app(2, "Beta"), app(3, "Gamma") });
        AppModel model;
        model.initialize(m_Env->manager(), 0, false);
        QCOMPARE(model.getDirectLaunchAppIndex(), -1);

        // Rereads the record at each call. Record order and row order agree here because the three
        // names are stored already sorted, so flag position and row number can be compared
        // directly.
        auto flags = [computer] {
            QList<bool> result;
            for (const NvApp& a : recordApps(computer)) {
                result << a.directLaunch;
            }
            return result;
        };
        model.setAppDirectLaunch(0, true);
        QCOMPARE(flags(), QList<bool>({ true, false, false }));
        model.setAppDirectLaunch(2, true);
        QCOMPARE(flags(), QList<bool>({ false, false, true }));
        QCOMPARE(model.getDirectLaunchAppIndex(), 2);
        QVERIFY(model.data(model.index(2), AppModel::DirectLaunchRole).toBool());
        QVERIFY(!model.data(model.index(0), AppModel::DirectLaunchRole).toBool());
        model.setAppDirectLaunch(2, false);
        QCOMPARE(flags(), QList<bool>({ false, false, false }));
        QCOMPARE(model.getDirectLaunchAppIndex(), -1);
    }

    // The expected value is the row to launch directly, or -1 for none. A flagged game is held
    // back when its own GPU mode is passthrough or when a VM in the list has that mode; a flagged
    // VM is exempt, so "the VM itself" gives row 1, after "Game". The lists pass through
    // storedHost(), so type, GPU mode and flag also have to survive saving and loading.
    void directLaunchUnderPassthrough_data()
    {
        QTest::addColumn<QList<NvApp>>("apps");
        QTest::addColumn<int>("expected");
        NvApp game = app(1, "Game");
        game.directLaunch = true;
        NvApp passthroughGame = game;
        passthroughGame.gpuMode = "passthrough";
        NvApp directVm = vm(2, "Windows VM", 7, "7a1b", "passthrough");
        directVm.directLaunch = true;
        QTest::newRow("plain host") << QList<NvApp> { game } << 0;
        QTest::newRow("own gpu mode passthrough") << QList<NvApp> { passthroughGame } << -1;
        QTest::newRow("a VM holds the GPU") << QList<NvApp> { game, vm(2, "Windows VM", 7, "7a1b", "passthrough") } << -1;
        QTest::newRow("VM without passthrough") << QList<NvApp> { game, vm(2, "Windows VM", 7, "7a1b", "shared") } << 0;
        QTest::newRow("the VM itself") << QList<NvApp> { app(1, "Game"), directVm } << 1;
    }

    void directLaunchUnderPassthrough()
    {
        QFETCH(QList<NvApp>, apps);
        QFETCH(int, expected);
        storedHost(apps);
        AppModel model;
        model.initialize(m_Env->manager(), 0, false);
        QCOMPARE(model.getDirectLaunchAppIndex(), expected);
    }

    void runningRoleFollowsTheHost()
    {
        NvComputer* computer = storedHost({ app(1, "Alpha"), app(2, "Beta") });
        AppModel model;
        model.initialize(m_Env->manager(), 0, false);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // The list stays the same and just the running id goes from 0 to 2. No row was running
        // before, so one signal is expected, for row 1, and it names the running role alone.
        hostReports(computer, recordApps(computer), 2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>({ AppModel::RunningRole }));
        QVERIFY(model.data(model.index(1), AppModel::RunningRole).toBool());
        QCOMPARE(model.getRunningAppId(), 2);
        QCOMPARE(model.getRunningAppName(), QString("Beta"));

        changed.clear();
        hostReports(computer, recordApps(computer), 1);
        // Moving from id 2 to id 1 touches two rows: row 0 starts running and row 1 stops. The
        // signals come in row order, not in the order old, then new.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[0][0].toModelIndex().row(), 0);
        QCOMPARE(changed[1][0].toModelIndex().row(), 1);
        QVERIFY(!model.data(model.index(1), AppModel::RunningRole).toBool());
    }

    // The name is looked up in the host's full list and not in the rows: "Secret" has no row but
    // is still named. Id 9 is in neither, which gives an empty name.
    void runningNameIncludesHiddenApps()
    {
        NvApp hidden = app(5, "Secret");
        hidden.hidden = true;
        NvComputer* computer = storedHost({ app(1, "Alpha"), hidden });
        AppModel model;
        model.initialize(m_Env->manager(), 0, false);
        QCOMPARE(model.rowCount(), 1);
        hostReports(computer, recordApps(computer), 5);
        QCOMPARE(model.getRunningAppName(), QString("Secret"));
        hostReports(computer, recordApps(computer), 9);
        QCOMPARE(model.getRunningAppName(), QString());
    }

    // Being offline or being unpaired is enough on its own to lose the host. The enum values
    // travel as int columns and are cast back in the test body.
    void hostLost_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("pairState");
        QTest::addColumn<bool>("lost");
        QTest::newRow("offline") << int(NvComputer::CS_OFFLINE) << int(NvComputer::PS_PAIRED) << true;
        QTest::newRow("unpaired") << int(NvComputer::CS_ONLINE) << int(NvComputer::PS_NOT_PAIRED) << true;
        QTest::newRow("online and paired") << int(NvComputer::CS_ONLINE) << int(NvComputer::PS_PAIRED) << false;
    }

    void hostLost()
    {
        QFETCH(int, state);
        QFETCH(int, pairState);
        QFETCH(bool, lost);
        NvComputer* computer = storedHost({ app(1, "Alpha") });
        AppModel model;
        model.initialize(m_Env->manager(), 0, false);
        QSignalSpy lostSpy(&model, &AppModel::computerLost);
        {
            // State and list change under one lock and are announced by one signal. The second
            // application makes the outcome visible: the row count stays 1 if the host counts as
            // lost and becomes 2 if the list was taken.
            QWriteLocker locker(&computer->lock);
            computer->state = NvComputer::ComputerState(state);
            computer->pairState = NvComputer::PairState(pairState);
            computer->appList = { app(1, "Alpha"), app(2, "Beta") };
        }
        emit m_Env->manager()->computerStateChanged(computer);
        QCOMPARE(lostSpy.size(), lost ? 1 : 0);
        // A lost host's list is not taken.
        QCOMPARE(model.rowCount(), lost ? 1 : 2);
    }

    void vmRowsAndReadiness()
    {
        // "Ready VM" meets each readiness condition, and the two copies below differ from it in
        // one condition each besides id and name: the missing guest, and the type "VM". A false
        // readiness on them can therefore be put down to that one field.
        NvApp ready = vm(2, "Ready VM", 7, "7A1B2C3D-0000-4000-8000-000000000007");
        ready.vmStatus = "running";
        ready.vmGpuStateKnown = ready.vmGpuAttached = ready.hostGpuAvailable = ready.guestDetected = ready.proxyReady = true;
        ready.proxyHttpsPort = 48100;
        NvApp noGuest = ready;
        noGuest.id = 3;
        noGuest.name = "Waiting VM";
        noGuest.guestDetected = false;
        NvApp notVm = ready;
        notVm.id = 4;
        notVm.name = "Typed app";
        notVm.appType = "VM";
        NvComputer* computer = storedHost({});
        // The host's own report, with every VM field.
        hostReports(computer, { app(1, "Desktop"), ready, noGuest, notVm });
        AppModel model;
        model.initialize(m_Env->manager(), 0, false);
        QCOMPARE(rowNames(model), QStringList({ "Desktop", "Ready VM", "Typed app", "Waiting VM" }));

        // Rows are sorted by name, so Ready VM, with id 2, is row 1. The HTTP proxy port was never
        // set on it and reads -1, the same value that the Desktop row gives for its VM id.
        const QModelIndex row = model.index(1);
        QCOMPARE(model.data(row, AppModel::AppTypeRole).toString(), QString("vm"));
        QCOMPARE(model.data(row, AppModel::VmIdRole).toInt(), 7);
        QCOMPARE(model.data(row, AppModel::VmStatusRole).toString(), QString("running"));
        QCOMPARE(model.data(row, AppModel::ProxyHttpsPortRole).toInt(), 48100);
        QCOMPARE(model.data(row, AppModel::ProxyHttpPortRole).toInt(), -1);
        QCOMPARE(model.data(model.index(0), AppModel::VmIdRole).toInt(), -1);
        QCOMPARE(model.data(model.index(0), AppModel::VmReadyRole).toBool(), false);
        QCOMPARE(model.data(model.index(1), AppModel::VmReadyRole).toBool(), true);
        QCOMPARE(model.data(model.index(2), AppModel::VmReadyRole).toBool(), false); // "VM" is no "vm"
        QCOMPARE(model.data(model.index(3), AppModel::VmReadyRole).toBool(), false);
        QCOMPARE(model.getVmId(1), 7);
        // The getters take a row, and one outside the list gives -1 or an empty string.
        // findAppIndexByAppId goes from id to row; that id 3 is found in row 3 is a coincidence of
        // the sorting.
        QCOMPARE(model.getVmId(9), -1);
        QCOMPARE(model.getVmUuid(-1), QString());
        QCOMPARE(model.findAppIndexByAppId(3), 3);
        QCOMPARE(model.findAppIndexByAppId(99), -1);

        // The target holds values, not a row number, so it can be checked later against a list
        // that has changed since. QVariantMap keeps its keys sorted, which is why they can be
        // compared with a fixed list.
        const QVariantMap target = model.captureStopTarget(1);
        QCOMPARE(target.keys(), QStringList({ "host_uuid", "name", "vm_id", "vm_uuid" }));
        QCOMPARE(target["host_uuid"].toString(), k_Uuid);
        QCOMPARE(target["vm_id"].toInt(), 7);
        QCOMPARE(target["name"].toString(), QString("Ready VM"));
        // An empty map means that there is nothing to stop: row 0 is a plain application, row 2
        // has the type "VM", and row 4 is past the end.
        QVERIFY(model.captureStopTarget(0).isEmpty());
        QVERIFY(model.captureStopTarget(2).isEmpty());
        QVERIFY(model.captureStopTarget(4).isEmpty());
    }

    void stopTargetMatching_data()
    {
        QTest::addColumn<QVariantMap>("target");
        QTest::addColumn<QList<NvApp>>("apps");
        QTest::addColumn<bool>("matches");
        const QString uuid = "7a1b2c3d-0000-4000-8000-000000000007";
        const QList<NvApp> one { app(1, "Desktop"), vm(2, "VM", 7, uuid) };
        // Written out by hand instead of captured from a model, so the key names are pinned here
        // too. The variants below each start from this map and spoil one thing.
        const QVariantMap good { { "host_uuid", k_Uuid }, { "vm_uuid", uuid }, { "vm_id", 7 }, { "name", "VM" } };
        QVariantMap upper = good;
        upper["host_uuid"] = k_Uuid.toUpper();
        upper["vm_uuid"] = uuid.toUpper();
        QVariantMap otherHost = good;
        otherHost["host_uuid"] = "30303030-aaaa-4000-8000-000000000031";
        QVariantMap noUuid = good;
        noUuid.remove("vm_uuid");
        QVariantMap negative = good;
        negative["vm_id"] = -1;
        QVariantMap textId = good;
        textId["vm_id"] = "seven";

        QTest::newRow("same") << good << one << true;
        QTest::newRow("letter case of both UUIDs") << upper << one << true;
        QTest::newRow("other host") << otherHost << one << false;
        QTest::newRow("no VM UUID") << noUuid << one << false;
        QTest::newRow("negative id") << negative << one << false;
        QTest::newRow("id not a number") << textId << one << false;
        QTest::newRow("VM gone") << good << QList<NvApp> { app(1, "Desktop") } << false;
        QTest::newRow("identity replaced") << good << QList<NvApp> { vm(2, "VM", 7, "8b2c") } << false;
        // The id alone has to single out one VM. Two VMs with id 7 are refused even though both
        // also carry the right UUID, while the next case shows that an entry which is no VM does
        // not count towards this.
        QTest::newRow("id now on two VMs") << good << QList<NvApp> { vm(2, "VM", 7, uuid), vm(3, "VM copy", 7, uuid) } << false;
        NvApp sameIdNoVm = app(3, "Not a VM");
        sameIdNoVm.vmId = 7;
        QTest::newRow("same id on a non-VM") << good << QList<NvApp> { vm(2, "VM", 7, uuid), sameIdNoVm } << true;
    }

    void stopTargetMatching()
    {
        QFETCH(QVariantMap, target);
        QFETCH(QList<NvApp>, apps);
        QFETCH(bool, matches);
        // The check is a free function of target, host UUID and list, so it runs here without a
        // manager or a model.
        QCOMPARE(matchesVmStopTarget(target, k_Uuid, apps), matches);
    }

    void powerOnData()
    {
        storedHost({ app(1, "Alpha") });
        AppModel model;
        // Before initialize() there is no host: the UUID is empty, and power-on falls back to bare
        // metal. Once bound, but with nothing stored, the VM id stays empty and the mode is
        // "gaming".
        QCOMPARE(model.getHostUuid(), QString());
        QCOMPARE(model.getPowerOnBaremetal(), true);
        model.initialize(m_Env->manager(), 0, false);
        QCOMPARE(model.getHostUuid(), k_Uuid);
        QCOMPARE(model.getPowerOnVid(), QString());
        QCOMPARE(model.getPowerOnMode(), QString("gaming"));
        QCOMPARE(model.getPowerOnBaremetal(), true);
        QVERIFY(model.getPowerOnApiBase().startsWith("https://"));

        // The values are stored after the model was bound, and the getters still return them, so
        // they read the settings at each call. The keys contain the host's UUID, which keeps the
        // choices of different hosts apart.
        QSettings settings;
        settings.setValue("poweron/" + k_Uuid + "/vid", "vm-42");
        settings.setValue("poweron/" + k_Uuid + "/baremetal", false);
        settings.setValue("poweron/" + k_Uuid + "/mode", "work");
        settings.setValue("poweron/" + k_Uuid + "/api_base_url", "https://api.example.test");
        QCOMPARE(model.getPowerOnVid(), QString("vm-42"));
        QCOMPARE(model.getPowerOnBaremetal(), false);
        QCOMPARE(model.getPowerOnMode(), QString("work"));
        QCOMPARE(model.getPowerOnApiBase(), QString("https://api.example.test"));
    }

    void unboundAndOutOfRange()
    {
        storedHost({ app(1, "Alpha") });
        AppModel model;
        // Just one host is stored, so index 3 binds the model to nothing. The calls below must
        // then be harmless: empty results, a null session, and no effect from hiding or quitting.
        model.initialize(m_Env->manager(), 3, false);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.getHostAddress(), QString());
        QVERIFY(model.createSessionForApp(0) == nullptr);
        model.setAppHidden(0, true);
        model.quitRunningApp();

        AppModel bound;
        bound.initialize(m_Env->manager(), 0, false);
        QVERIFY(bound.createSessionForApp(1) == nullptr);
        QVERIFY(bound.createSessionForApp(-1) == nullptr);
        // Row 5 does not exist, so the call must be ignored and not end up on some other
        // application; the record's one entry stays unflagged.
        bound.setAppDirectLaunch(5, true);
        QVERIFY(!recordApps(findComputer(m_Env->manager(), k_Uuid))[0].directLaunch);
        // The caller owns the returned session, hence the unique_ptr.
        std::unique_ptr<Session> session(bound.createSessionForApp(0));
        QVERIFY(session != nullptr);
    }

    // Against the simulated host while its polling thread writes the record: the rows follow
    // the host's list, the art arrives as a boxart change, and a quit reaches the host.
    void vmOperationsWithoutHostOrManager()
    {
        AppModel model;
        QVERIFY(!model.hasStoredCredentials());
        QVERIFY(!model.applyVmReadiness(nullptr));
        QSignalSpy rejected(&model, &AppModel::vmStopRejected);
        // The target itself is complete; with neither a bound host nor a transition manager the
        // stop still ends in a rejection signal, so the page always has a text to show.
        model.stopVm(nullptr, captureVmStopTarget(k_Uuid, vm(1, "VM", 3, "u-3")));
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(rejected[0][0].toString(), QString("The selected VM is no longer available or its identity changed. "
                                                     "Refresh the VM list and select it again."));

        // Unbound: no address, so the manager refuses instead of calling any other machine.
        VmTransitionManager manager;
        QSignalSpy errors(&manager, &VmTransitionManager::errorOccurred);
        // An unbound model leaves the manager's host UUID empty. The error count is checked
        // without waiting, so shutdownHost() has to refuse before it returns, and no flow may be
        // left open.
        model.configureVmTransition(&manager);
        QCOMPARE(manager.hostUuid(), QString());
        manager.shutdownHost();
        QCOMPARE(errors.size(), 1);
        QVERIFY(!manager.flowActive());
    }

    void markVmStoppedChangesOnlyThatVm()
    {
        NvApp running = vm(1, "Gaming VM", 7, k_VmUuid);
        running.vmStatus = "running";
        NvApp other = vm(2, "Work VM", 8, "8a1b2c3d-0000-4000-8000-000000000008");
        other.vmStatus = "running";
        // The VM state comes with the host's reports, not from the stored record.
        NvComputer* computer = storedHost({});
        hostReports(computer, { running, other, app(3, "Desktop") });
        AppModel model;
        model.initialize(m_Env->manager(), 0, false);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // Id and UUID have to match together: an empty UUID, an unknown UUID, and id 8 paired with
        // the UUID of VM 7 each leave the rows untouched and send no signal.
        model.markVmStopped(7, QString());
        model.markVmStopped(7, "00000000-0000-4000-8000-000000000000");
        model.markVmStopped(8, k_VmUuid);
        QCOMPARE(changed.size(), 0);

        model.markVmStopped(7, k_VmUuid.toUpper());
        QCOMPARE(model.getVmStatus(rowOf(model, "Gaming VM")), QString("stopped"));
        QCOMPARE(model.getVmStatus(rowOf(model, "Work VM")), QString("running"));
        QCOMPARE(changed.size(), 1);
        // The host record keeps what the host reported.
        QCOMPARE(recordApps(computer).at(0).vmStatus, QString("running"));
        // The VM is already marked as stopped, so repeating the call must not signal a change
        // again.
        model.markVmStopped(7, k_VmUuid);
        QCOMPARE(changed.size(), 1);
    }

    // The page's VM flows end to end against the simulated host: the stored account, the
    // readiness copied back once, and the stop with its identity re-checked against the list.
    void vmFlowsAgainstTheSimulatedHost()
    {
        // A static setting, made before startPolling() so that it is in place when the polling
        // thread begins.
        PcMonitorThread::setPauseSteps(1);
        // The VM simulator's own view: the VM runs with guest and proxy ready. The application
        // list below says "stopped" for the same VM, and this difference is what makes the
        // readiness copy visible later.
        const QJsonObject vmEntry { { "id", 7 }, { "uuid", k_VmUuid }, { "name", "Gaming VM" }, { "status", "running" },
                                    { "gpuAttached", true }, { "guestDetected", true }, { "proxyReady", true },
                                    { "proxyHttpPort", 48989 }, { "proxyHttpsPort", 48984 } };
        const QJsonObject config {
            { "pairStatus", 1 },
            { "apps", QJsonArray { hostApp(1, "Desktop"), hostVm(4, "Gaming VM", 7, k_VmUuid) } },
            { "webApi", QJsonObject { { "user", k_WebUser }, { "password", k_WebPassword } } },
            { "vmHost", QJsonObject { { "vms", QJsonArray { vmEntry } } } },
            { "vmTimeScale", 50 },
        };
        QVERIFY2(startTestHost(m_Host, "127.0.0.1", k_VmHostUuid, "Station", config), qPrintable(m_Host.lastError()));
        // The host is started first because the stored record is built from the running m_Host.
        writeHostArray("hosts", { storedRecord(m_Host, k_VmHostUuid, "Station", true) });
        ComputerManager* manager = m_Env->create();
        NvComputer* computer = findComputer(manager, k_VmHostUuid);
        QVERIFY(computer);
        manager->startPolling();
        // Both values are filled in by polling. Waiting for them lets the model's first fill
        // already contain the VM row and gives the VM calls an HTTPS port to work with.
        QTRY_VERIFY_WITH_TIMEOUT(fieldOf(computer, &NvComputer::appList).size() == 2 &&
                                 fieldOf(computer, &NvComputer::activeHttpsPort) != 0, TestDeadline::ms());

        AppModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.initialize(manager, 0, false);
        // The row stays valid to the end of the test, since the host's list is not changed any
        // more.
        const int vmRow = rowOf(model, "Gaming VM");
        QVERIFY(vmRow >= 0);
        QCOMPARE(model.data(model.index(vmRow), AppModel::VmReadyRole).toBool(), false);

        // No built-in account: without a stored one the screens stop before any flow.
        QVERIFY(!model.hasStoredCredentials());
        // The account is stored under the host's UUID and matches the one in the host's
        // configuration. The bound model sees it at once, without another initialize().
        QVERIFY(SecureStore::setCredentials(k_VmHostUuid, SecureStore::ShutdownAuth, { k_WebUser, k_WebPassword }, false));
        QVERIFY(model.hasStoredCredentials());

        VmTransitionManager vtm;
        vtm.setTimingsForTesting(3, 50, 60000);
        QSignalSpy ready(&vtm, &VmTransitionManager::vmReady);
        QSignalSpy errors(&vtm, &VmTransitionManager::errorOccurred);
        // This hands the host over to the transition manager, so it has to come before startVm().
        // The spies are set up earlier still, so that no signal is missed.
        model.configureVmTransition(&vtm);
        QCOMPARE(vtm.hostUuid(), k_VmHostUuid);
        vtm.startVm(model.getVmId(vmRow), model.getVmUuid(vmRow));
        QVERIFY2(ready.wait(TestDeadline::ms()), qPrintable(vtm.statusLine()));
        QCOMPARE(errors.size(), 0);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The first call moves the row from "stopped" to "running", takes over port 48989 and
        // signals once. The second finds nothing new and returns false. The host record still says
        // "stopped" after that, so the copy lives in the model alone.
        QVERIFY(model.applyVmReadiness(&vtm));
        QCOMPARE(model.data(model.index(vmRow), AppModel::VmReadyRole).toBool(), true);
        QCOMPARE(model.data(model.index(vmRow), AppModel::VmStatusRole).toString(), QString("running"));
        QCOMPARE(model.data(model.index(vmRow), AppModel::ProxyHttpPortRole).toInt(), 48989);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!model.applyVmReadiness(&vtm));
        QCOMPARE(fieldOf(computer, &NvComputer::appList).at(1).vmStatus, QString("stopped"));

        // A stop target whose VM id now belongs to two VMs of the list is refused unsent.
        QSignalSpy rejected(&model, &AppModel::vmStopRejected);
        QSignalSpy stopped(&vtm, &VmTransitionManager::vmStopped);
        QVariantMap target = model.captureStopTarget(vmRow);
        QCOMPARE(target.value("vm_id").toInt(), 7);
        // Just the UUID differs: id 7 is still in the list, but under k_VmUuid, so the pair no
        // longer names a known VM and no flow starts.
        QVariantMap stale = target;
        stale["vm_uuid"] = "00000000-0000-4000-8000-000000000000";
        m_Host.clearRequests();
        model.stopVm(&vtm, stale);
        QCOMPARE(rejected.size(), 1);
        QVERIFY(!vtm.flowActive());

        // Letter case of the UUIDs does not matter; the stop reaches the host and ends stopped.
        target["vm_uuid"] = k_VmUuid.toUpper();
        target["host_uuid"] = k_VmHostUuid.toUpper();
        // With true as the last argument the stop goes out as the force-stop request counted
        // below; the count must be 1 although stopVm() is called three times.
        model.stopVm(&vtm, target, true);
        QVERIFY(vtm.flowActive());
        // While it runs a second stop is refused with the other text.
        model.stopVm(&vtm, target);
        QCOMPARE(rejected.size(), 2);
        QCOMPARE(rejected[1][0].toString(), QString("A VM operation is already in progress."));
        QVERIFY2(stopped.wait(TestDeadline::ms()), qPrintable(vtm.statusLine()));
        QCOMPARE(requestCount(m_Host, "api/vms/7/force-stop"), 1);
        // The id and UUID from the signal go straight back into the model. This undoes the copied
        // readiness: the row is stopped and no longer ready, without waiting for a new list from
        // the host.
        model.markVmStopped(stopped[0][0].toInt(), stopped[0][1].toString());
        QCOMPARE(model.getVmStatus(vmRow), QString("stopped"));
        QCOMPARE(model.data(model.index(vmRow), AppModel::VmReadyRole).toBool(), false);
        manager->stopPollingAsync();
        // Removes the stored account again so that it does not outlive the test.
        QVERIFY(SecureStore::clearCredentials(k_VmHostUuid, SecureStore::ShutdownAuth));
    }

    void livePollingBoxArtAndQuit()
    {
        PcMonitorThread::setPauseSteps(1);
        const QJsonObject config {
            { "pairStatus", 1 },
            { "apps", QJsonArray { hostApp(11, "beta"), hostApp(12, "Alpha"), hostApp(13, "alpha") } },
            { "boxArt", QJsonObject { { "12", pngBase64() } } },
            { "currentGame", 13 },
        };
        QVERIFY2(startTestHost(m_Host, "127.0.0.1", k_Uuid, "Station", config), qPrintable(m_Host.lastError()));
        writeHostArray("hosts", { storedRecord(m_Host, k_Uuid, "Station", true) });
        ComputerManager* manager = m_Env->create();
        NvComputer* computer = findComputer(manager, k_Uuid);
        QVERIFY(computer);
        manager->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(fieldOf(computer, &NvComputer::appList).size() == 3, TestDeadline::ms());

        AppModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Set up before initialize() so that box art arriving early is not missed.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.initialize(manager, 0, false);
        // "Alpha" (12) and "alpha" (13) are equal when lower-cased and keep the order in which the
        // host lists them, while "beta", listed first, goes last.
        QCOMPARE(rowNames(model), QStringList({ "Alpha", "alpha", "beta" }));
        QCOMPARE(model.getRunningAppName(), QString("alpha"));

        // Row 0 is application 12, the one entry with art on the host. Until the art arrives the
        // role gives the placeholder picture.
        QCOMPARE(model.data(model.index(0), AppModel::BoxArtRole).toUrl(), QUrl("qrc:/res/no_app_image.png"));
        // Other changes may be signalled while waiting, so the list is searched for a signal on
        // row 0 that names the box art role and nothing else.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(changed.begin(), changed.end(), [](const QList<QVariant>& args) {
            return args[0].toModelIndex().row() == 0 && args[2].value<QList<int>>() == QList<int>({ AppModel::BoxArtRole });
        }), TestDeadline::ms());
        const QUrl art = model.data(model.index(0), AppModel::BoxArtRole).toUrl();
        QVERIFY2(art.isLocalFile() && !QImage(art.toLocalFile()).isNull(), qPrintable(art.toString()));

        // A rename on the host arrives with a later app list fetch, in place.
        QVERIFY(m_Host.configure({ { "apps", QJsonArray { hostApp(11, "Omega"), hostApp(12, "Alpha"), hostApp(13, "alpha") } } }));
        QTRY_COMPARE_WITH_TIMEOUT(rowNames(model), QStringList({ "Alpha", "alpha", "Omega" }), TestDeadline::ms());

        // Reading rows while the polling thread merges: the role reads take the record's lock.
        for (int i = 0; i < 200; i++) {
            // The values do not matter here. The loop visits the three rows in turn and lets
            // pending events in, so that reads, merges and row updates overlap; a lock taken in
            // the wrong way would show up as a hang.
            model.data(model.index(i % 3), AppModel::RunningRole);
            model.getHostAddress();
            QCoreApplication::processEvents();
        }

        QSignalSpy quitDone(manager, &ComputerManager::quitAppCompleted);
        // The argument is the id the caller believes to be running. It matches the host's current
        // game, 13, so one cancel request goes out.
        model.quitRunningApp(13);
        QTRY_VERIFY_WITH_TIMEOUT(requestCount(m_Host, "cancel") == 1, TestDeadline::ms());
        // The completion can arrive while the wait above still turns the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(quitDone.size(), 1, TestDeadline::ms());
        // The signal's argument is itself a QVariant, so it is unwrapped first; an empty text
        // means that the quit succeeded.
        QVERIFY(quitDone[0][0].value<QVariant>().toString().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(model.getRunningAppId(), 0, TestDeadline::ms());

        // A quit for an application that no longer runs is refused without a request.
        quitDone.clear();
        m_Host.clearRequests();
        // Nothing runs any more, so 12 cannot match. The refusal arrives through the same
        // completion signal, this time with a text, and the request count proves that the host was
        // not asked.
        model.quitRunningApp(12);
        QTRY_COMPARE_WITH_TIMEOUT(quitDone.size(), 1, TestDeadline::ms());
        QCOMPARE(quitDone[0][0].value<QVariant>().toString(),
                 QString("The running app has changed. Review the app list before trying again."));
        QCOMPARE(requestCount(m_Host, "cancel"), 0);
        manager->stopPollingAsync();
    }
};

// Provides main() with an application object and runs the private slots as tests. The .moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAppModel)

#include "tst_appmodel.moc"
