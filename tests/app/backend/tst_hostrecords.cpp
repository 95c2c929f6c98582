// Host address and application records: printing, equality and their settings form.

#include "backend/nvaddress.h"
#include "backend/nvapp.h"
#include "backend/nvcomputer.h"

#include <QTemporaryDir>
#include <QVariant>
#include <QtTest>

// Does not compile once NvApp gains or loses a field, so the equality table below must follow.
[[maybe_unused]] static void nvAppHasTwentyFields(NvApp& app)
{
    // A structured binding needs exactly one name per data member, which is what ties this line to
    // the field count. Names bind by declaration order, so reordering fields still compiles.
    auto& [id, name, hdr, collector, hidden, direct, type, vmId, vmStatus, vmUuid, vmError,
           gpuKnown, gpuAttached, hostGpuFree, hostGpuBusy, guest, proxy, gpuMode, proxyHttps,
           proxyHttp] = app;
}

// Each slot builds its own records and settings file, so the tests share no state and can run in
// any order.
class TestHostRecords : public QObject
{
    Q_OBJECT

private slots:
    void addressText_data();
    void addressText();
    void addressEquality();
    void appDefaultsAndEquality();
    void appSettingsRoundTrip();
    void appFromSettingsWithoutVmId();
    void hostRecordCopiesGetTheirOwnLock();
};

void TestHostRecords::addressText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNull");

    // An empty address is null whatever its port: the text drops 47989, yet port() must still
    // return it.
    QTest::newRow("null keeps its port out") << "" << 47989 << "<NULL>" << true;
    QTest::newRow("IPv4") << "192.168.1.20" << 47989 << "192.168.1.20:47989" << false;
    QTest::newRow("IPv4 port 0") << "10.0.0.5" << 0 << "10.0.0.5:0" << false;
    // The address has colons of its own, so brackets set the port apart: "::1" with 47984 gives
    // "[::1]:47984".
    QTest::newRow("IPv6 loopback") << "::1" << 47984 << "[::1]:47984" << false;
    QTest::newRow("IPv6 with scope") << "fe80::1%eth0" << 47989 << "[fe80::1%eth0]:47989" << false;
    QTest::newRow("host name") << "mypc.local" << 47989 << "mypc.local:47989" << false;
}

void TestHostRecords::addressText()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, text);
    QFETCH(bool, isNull);

    // The column is an int, so rows must stay within 0 to 65535; a larger port would wrap here and
    // fail the last comparison.
    NvAddress a(address, quint16(port));
    QCOMPARE(a.toString(), text);
    QCOMPARE(a.isNull(), isNull);
    QCOMPARE(a.address(), address);
    QCOMPARE(int(a.port()), port);
}

void TestHostRecords::addressEquality()
{
    // Equality compares the text case-sensitively, so two spellings of one host name are different
    // addresses.
    QVERIFY(NvAddress("MyPC", 1) != NvAddress("mypc", 1));
    QVERIFY(NvAddress("mypc", 1) != NvAddress("mypc", 2));
    QVERIFY(NvAddress("mypc", 1) == NvAddress("mypc", 1));
    QVERIFY(NvAddress().isNull());
    QCOMPARE(NvAddress().port(), quint16(0));

    // From a QHostAddress the canonical text is kept.
    NvAddress v6(QHostAddress("0:0:0:0:0:0:0:1"), 5);
    QCOMPARE(v6.address(), QString("::1"));
    NvAddress set;
    // QHostAddress lower-cases the text and shortens the run of zeros, so this becomes fe80::1.
    set.setAddress(QHostAddress("FE80:0:0:0:0:0:0:1"));
    set.setPort(9);
    QCOMPARE(set.toString(), QString("[fe80::1]:9"));
}

void TestHostRecords::appDefaultsAndEquality()
{
    NvApp app;
    QCOMPARE(app.id, 0);
    QCOMPARE(app.vmId, -1);
    QCOMPARE(app.proxyHttpsPort, -1);
    QCOMPARE(app.proxyHttpPort, -1);
    QVERIFY(app.name.isEmpty() && app.appType.isEmpty() && !app.hidden && !app.proxyReady);

    // Every field takes part in equality, client-side flags and VM fields included.
    QList<std::function<void(NvApp&)>> changes = {
        [](NvApp& a) { a.id = 1; }, [](NvApp& a) { a.name = "x"; },
        [](NvApp& a) { a.hdrSupported = true; }, [](NvApp& a) { a.isAppCollectorGame = true; },
        [](NvApp& a) { a.hidden = true; }, [](NvApp& a) { a.directLaunch = true; },
        [](NvApp& a) { a.appType = "vm"; }, [](NvApp& a) { a.vmId = 2; },
        [](NvApp& a) { a.vmStatus = "running"; }, [](NvApp& a) { a.vmUuid = "u"; },
        [](NvApp& a) { a.vmStartError = "e"; }, [](NvApp& a) { a.vmGpuStateKnown = true; },
        [](NvApp& a) { a.vmGpuAttached = true; }, [](NvApp& a) { a.hostGpuAvailable = true; },
        [](NvApp& a) { a.hostGpuInUse = true; }, [](NvApp& a) { a.guestDetected = true; },
        [](NvApp& a) { a.proxyReady = true; }, [](NvApp& a) { a.gpuMode = "passthrough"; },
        [](NvApp& a) { a.proxyHttpsPort = 1; }, [](NvApp& a) { a.proxyHttpPort = 1; },
    };
    QList<NvApp> changed;
    for (const auto& change : changes) {
        NvApp other;
        change(other);
        // Every entry must set something other than the field's default, or the record stays equal
        // to app and fails here.
        QVERIFY(other != app);
        QVERIFY(!(QVariant::fromValue(other) == QVariant::fromValue(app)));
        changed.append(other);
    }
    // No two entries change the same field, so the table covers all twenty.
    for (qsizetype i = 0; i < changed.size(); i++) {
        // Starting at i + 1 compares each pair once, 190 pairs for twenty entries. A pasted entry
        // that sets the same field to the same value yields two equal records.
        for (qsizetype j = i + 1; j < changed.size(); j++) {
            QVERIFY2(changed[i] != changed[j], qPrintable(QString("entries %1 and %2").arg(i).arg(j)));
        }
    }
    // QVariant also reports unequal for a type it cannot compare, so the checks in the loop need
    // this positive one beside them.
    QVERIFY(QVariant::fromValue(NvApp()) == QVariant::fromValue(app));
}

void TestHostRecords::appSettingsRoundTrip()
{
    // Declared before the settings, so it is destroyed after them and the folder still exists when
    // they write their last changes.
    QTemporaryDir dir;
    QSettings settings(dir.path() + "/apps.ini", QSettings::IniFormat);

    NvApp app;
    app.id = 77;
    app.name = "Gaming VM";
    app.hdrSupported = true;
    app.isAppCollectorGame = true;
    app.hidden = true;
    app.directLaunch = true;
    app.appType = "vm";
    app.vmId = 4;
    app.vmStatus = "stopped";
    app.gpuMode = "passthrough";
    // Kept: a VM's display choices are found by it after a restart.
    app.vmUuid = "6a1f";

    settings.beginGroup("persisted");
    app.serialize(settings);
    settings.endGroup();
    // The constructor reads keys relative to the current group, so the group must be the one
    // serialize() wrote in.
    settings.beginGroup("persisted");
    NvApp back(settings);
    settings.endGroup();
    QCOMPARE(back, app);

    // Fields that live only in memory come back as defaults.
    NvApp live = app;
    live.proxyReady = true;
    live.proxyHttpsPort = 48984;
    settings.beginGroup("live");
    live.serialize(settings);
    settings.endGroup();
    settings.beginGroup("live");
    NvApp liveBack(settings);
    settings.endGroup();
    // Unequal to live but equal to app: the two proxy fields were lost and nothing else changed.
    QVERIFY(liveBack != live);
    QCOMPARE(liveBack, app);
}

void TestHostRecords::appFromSettingsWithoutVmId()
{
    QTemporaryDir dir;
    QSettings settings(dir.path() + "/apps.ini", QSettings::IniFormat);
    settings.beginGroup("empty");
    NvApp fromEmpty(settings);
    settings.endGroup();
    // A missing key converts to 0, so vmId equals its default only if the constructor falls back
    // to -1 itself.
    QCOMPARE(fromEmpty, NvApp());

    settings.beginGroup("partial");
    // Written by hand, these key names pin the stored format; a rename made in both serialize()
    // and the constructor would still pass the round trip.
    settings.setValue("name", "Desktop");
    settings.setValue("id", 3);
    NvApp partial(settings);
    settings.endGroup();
    QCOMPARE(partial.vmId, -1);
    QCOMPARE(partial.name, QString("Desktop"));
    QCOMPARE(partial.id, 3);
}

void TestHostRecords::hostRecordCopiesGetTheirOwnLock()
{
    NvComputer computer;
    computer.name = "Host";
    computer.activeAddress = NvAddress("127.0.0.1", 47989);
    // Held through both the copy and the assignment, so there is a locked state that either could
    // wrongly carry over.
    computer.lock.lockForWrite();
    NvComputer copy = computer; // the copy's lock is fresh and unlocked
    // Trying instead of waiting makes an inherited lock fail the test rather than hang it.
    QVERIFY(copy.lock.tryLockForWrite());
    copy.lock.unlock();
    NvComputer assigned;
    assigned.lock.lockForRead();
    assigned = computer; // assignment keeps the target's own lock state
    // The read lock taken above must still block a writer; a lock replaced by a fresh one would
    // let this succeed.
    QVERIFY(!assigned.lock.tryLockForWrite());
    assigned.lock.unlock();
    // A QReadWriteLock must not be destroyed while held, so each lock is released before its
    // record goes out of scope.
    computer.lock.unlock();
    QCOMPARE(copy.name, QString("Host"));
    QCOMPARE(assigned.activeAddress, computer.activeAddress);
}

QTEST_GUILESS_MAIN(TestHostRecords)
#include "tst_hostrecords.moc"
