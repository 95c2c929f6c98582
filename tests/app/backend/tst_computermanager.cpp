// The host list manager: loading, the debounced write with its backup, renames, sorting,
// manual address checks, PINs, the first-pairing notice, the credential store it uses and the
// quit pre-check.
#include "deadline.h"
#include "hostlisttestsupport.h"


#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <memory>

// Checks ComputerManager through the settings it loads from and writes to. A test stores host
// records first and then has HostListEnvironment create the manager, since the list is read at
// creation. Changes are written after a short delay, so tests wait on hostListWriteCount or
// destroy the manager, which writes what is pending. A second manager on the same settings then
// shows what was really stored, as opposed to what the first held in memory. Two tests also start
// a simulated host, one for its certificate and one to answer a quit.
class TestComputerManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HostListEnvironment> m_Env;

    // The record carries no certificate and so counts as unpaired; firstPairingNotice adds one for
    // its paired row.
    static NvComputer plainRecord(const QString& uuid, const QString& name)
    {
        NvComputer computer;
        computer.uuid = uuid;
        computer.name = name;
        // Nothing listens here and nobody polls in these tests.
        computer.manualAddress = NvAddress("127.0.0.1", 9);
        return computer;
    }

    static QString iniArrayValue(const QString& key)
    {
        QSettings settings;
        settings.sync();
        return settings.value(key).toString();
    }

private slots:
    void init()
    {
        // A new environment for each test and data row, so no stored list or notice flag carries
        // over.
        m_Env = std::make_unique<HostListEnvironment>();
        QVERIFY(m_Env->isValid());
    }

    void cleanup() { m_Env.reset(); }

    void emptyStoreGivesEmptyList()
    {
        ComputerManager* manager = m_Env->create();
        QVERIFY(manager->getComputers().isEmpty());
        // Loading alone must not cause a write, not even of an empty list.
        QCOMPARE(manager->hostListWriteCount(), 0);
    }

    void backupIsLoadedInsteadOfHostsAndRemovedByTheNextWrite()
    {
        NvComputer withApps = plainRecord("AAAA-0001", "Old");
        NvApp app;
        app.id = 7;
        app.name = "Game";
        withApps.appList = { app };
        writeHostArray("hosts", { withApps });
        // The two arrays hold different hosts, so the uuid tells which one was loaded. Only the
        // old record has an app, so an empty app list shows that nothing was merged in from it.
        writeHostArray("hostsbackup", { plainRecord("BBBB-0002", "Fresh") });

        ComputerManager* manager = m_Env->create();
        QList<NvComputer*> computers = manager->getComputers();
        QCOMPARE(computers.size(), 1);
        QCOMPARE(computers[0]->uuid, QString("BBBB-0002"));
        QVERIFY(computers[0]->appList.isEmpty());

        // The loaded list is only in memory until something changes; the rename is what triggers
        // the write that puts it under "hosts" and drops the backup.
        manager->renameHost(computers[0], "Renamed");
        QTRY_COMPARE_WITH_TIMEOUT(manager->hostListWriteCount(), 1, TestDeadline::ms());

        QSettings settings;
        settings.sync();
        // beginReadArray returns the stored size, which is 0 once the array is gone. Each array
        // has to be closed with endArray before the next is opened, or its keys would be looked up
        // inside the first.
        QCOMPARE(settings.beginReadArray("hostsbackup"), 0);
        settings.endArray();
        QCOMPARE(settings.beginReadArray("hosts"), 1);
        settings.setArrayIndex(0);
        QCOMPARE(settings.value("uuid").toString(), QString("BBBB-0002"));
        QCOMPARE(settings.value("hostname").toString(), QString("Renamed"));
        settings.endArray();
    }

    void backupWithAppListsKeepsThem()
    {
        // A write cut short leaves the backup, and the user's app flags exist only there.
        NvComputer fresh = plainRecord("BBBB-0002", "Fresh");
        NvApp hiddenGame;
        hiddenGame.id = 7;
        hiddenGame.name = "Game";
        hiddenGame.hidden = true;
        NvApp direct;
        direct.id = 8;
        direct.name = "Desktop";
        direct.directLaunch = true;
        // Stored with "Game" first, while the loaded list is expected to begin with "Desktop", so
        // the order is seen to come from sorting and not from the file.
        fresh.appList = { hiddenGame, direct };
        writeHostArray("hosts", { plainRecord("AAAA-0001", "Old") });
        writeHostArray("hostsbackup", { fresh });

        ComputerManager* manager = m_Env->create();
        QList<NvComputer*> computers = manager->getComputers();
        QCOMPARE(computers.size(), 1);
        const QList<NvApp> expected { direct, hiddenGame }; // sorted by name
        QCOMPARE(computers[0]->appList, expected);

        // The next write keeps them.
        manager->renameHost(computers[0], "Renamed");
        QTRY_COMPARE_WITH_TIMEOUT(manager->hostListWriteCount(), 1, TestDeadline::ms());
        // Starting over makes the last comparison read the flags from the settings rather than
        // from the first manager's memory.
        m_Env->destroyManager();
        manager = m_Env->create();
        computers = manager->getComputers();
        QCOMPARE(computers.size(), 1);
        QCOMPARE(computers[0]->name, QString("Renamed"));
        QCOMPARE(computers[0]->appList, expected);
    }

    void renameEmitsOnceAndWritesOnce()
    {
        writeHostArray("hosts", { plainRecord("AAAA-0001", "Den") });
        ComputerManager* manager = m_Env->create();
        QSignalSpy changed(manager, &ComputerManager::computerStateChanged);
        NvComputer* computer = manager->getComputers().value(0);
        QVERIFY(computer);

        manager->renameHost(computer, "Living Room");
        // No event loop has turned since the rename, so the signal must have been sent within the
        // call itself. The write comes later and has to be waited for.
        QCOMPARE(changed.size(), 1);
        QVERIFY(computer->hasCustomName);
        QTRY_COMPARE_WITH_TIMEOUT(manager->hostListWriteCount(), 1, TestDeadline::ms());
        // Gives a second, unwanted write time to happen before the count is checked again.
        QTest::qWait(300);
        QCOMPARE(manager->hostListWriteCount(), 1);

        // Unchanged since the write: no further one.
        manager->clientSideAttributeUpdated(computer);
        QTest::qWait(300);
        QCOMPARE(manager->hostListWriteCount(), 1);

        m_Env->destroyManager();
        ComputerManager* restarted = m_Env->create();
        // The record is fetched anew from the second manager; the earlier pointer belongs to the
        // list of the one just destroyed.
        NvComputer* reloaded = restarted->getComputers().value(0);
        QVERIFY(reloaded);
        QCOMPARE(reloaded->name, QString("Living Room"));
        QVERIFY(reloaded->hasCustomName);
    }

    // The user's name gets the bound a host's own name gets: every transfer record copies it,
    // and a saved name is read back only that long. A name of nothing but blanks and control
    // characters changes nothing.
    void renamesAreBounded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The bound is 256 characters with the ellipsis included: 60000 letters become 255 and the
        // mark. The next row, at exactly 256, must pass without being cut.
        QTest::newRow("pasted page") << QString(60000, 'n') << QString(255, 'n') + QChar(0x2026);
        QTest::newRow("exactly the limit") << QString(256, 'n') << QString(256, 'n');
        // Traced through: the leading blanks go, the carriage return and line feed become one
        // space, the control character 0x9b vanishes without leaving a space, and the final line
        // feed is trimmed, which gives "Den PC2J".
        QTest::newRow("pasted lines") << QString("  Den\r\nPC") + QChar(0x9b) + "2J\n" << "Den PC2J";
        // The order of cleaning matters here. Trimming before the control character is removed
        // would leave the blank made from the line feed at the end of the name.
        QTest::newRow("a code at the end") << QString("Den\n") + QChar(0x9b) << "Den";
        // After cleaning nothing is left, so the expected name is the one already stored.
        QTest::newRow("nothing left") << QString("\n") + QChar(0x9d) + " " << "Den";
    }

    void renamesAreBounded()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        writeHostArray("hosts", { plainRecord("AAAA-0001", "Den") });
        ComputerManager* manager = m_Env->create();
        NvComputer* computer = manager->getComputers().value(0);
        QVERIFY(computer);
        manager->renameHost(computer, typed);
        // Checked in memory first and after a restart below, so that the name shown and the name
        // saved cannot differ.
        QCOMPARE(computer->name, kept);
        m_Env->destroyManager();
        ComputerManager* restarted = m_Env->create();
        QCOMPARE(restarted->getComputers().value(0)->name, kept);
    }

    void pendingWriteHappensBeforeDestruction()
    {
        writeHostArray("hosts", { plainRecord("AAAA-0001", "Den") });
        ComputerManager* manager = m_Env->create();
        manager->renameHost(manager->getComputers().value(0), "Attic");
        // The manager goes right after the rename, with no turn of the event loop, so the delayed
        // write cannot have run yet. The new name can reach the settings only through the
        // destruction.
        m_Env->destroyManager();

        QSettings settings;
        settings.sync();
        settings.beginReadArray("hosts");
        settings.setArrayIndex(0);
        QCOMPARE(settings.value("hostname").toString(), QString("Attic"));
        settings.endArray();
        // An absent backup shows that the write ran to its end, including the removal of its
        // safety copy.
        QCOMPARE(settings.beginReadArray("hostsbackup"), 0);
        settings.endArray();
    }

    void getComputersSortsByLowerCaseNameThenUuid()
    {
        // Stored in the reverse of the expected order. In lower case "alpha" and "Alpha" are
        // equal, so the uuid decides and puts A-1 before B-2; "beta" comes last.
        writeHostArray("hosts", { plainRecord("C-3", "beta"), plainRecord("B-2", "alpha"),
                                  plainRecord("A-1", "Alpha") });
        ComputerManager* manager = m_Env->create();
        QStringList uuids;
        for (NvComputer* computer : manager->getComputers()) {
            uuids.append(computer->uuid);
        }
        QCOMPARE(uuids, QStringList({ "A-1", "B-2", "C-3" }));
    }

    void unusableAddressFailsAtOnce_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "   ";
        QTest::newRow("port only") << ":47989";
        QTest::newRow("broken bracket") << "[::1";
    }

    void unusableAddressFailsAtOnce()
    {
        QFETCH(QString, address);
        ComputerManager* manager = m_Env->create();
        QSignalSpy completed(manager, &ComputerManager::computerAddCompleted);
        manager->addNewHostManually(address);
        // Checked without waiting: the failure has to be reported from within the call, with no
        // network attempt first.
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed[0][0].value<QVariant>().toBool(), false);
        QCOMPARE(completed[0][1].value<QVariant>().toBool(), false);
    }

    // Distinct values are counted because the format alone would accept a constant. An even
    // generator gives about 2590 different PINs in 3000 draws, so the bound of 2000 leaves wide
    // room for chance.
    void pinsAreFourDigits()
    {
        QRegularExpression fourDigits("^[0-9]{4}$");
        QSet<QString> seen;
        bool leadingZero = false;
        for (int i = 0; i < 3000; i++) {
            QString pin = ComputerManager::generatePinString();
            QVERIFY2(fourDigits.match(pin).hasMatch(), qPrintable(pin));
            // A number such as 42 has to come out as "0042". About one PIN in ten starts with a
            // zero, so 3000 draws without any would mean the low values are missing.
            leadingZero = leadingZero || pin.startsWith('0');
            seen.insert(pin);
        }
        QVERIFY(leadingZero);
        // 3000 draws from 10000 values: a broken generator repeats far more.
        QVERIFY(seen.size() > 2000);
    }

    void firstPairingNotice_data()
    {
        QTest::addColumn<bool>("pairedHost");
        QTest::addColumn<bool>("firstAnswer");
        QTest::newRow("nothing paired yet") << false << true;
        QTest::newRow("a host is paired") << true << false;
    }

    void firstPairingNotice()
    {
        QFETCH(bool, pairedHost);
        QFETCH(bool, firstAnswer);
        NvComputer computer = plainRecord("AAAA-0001", "Den");
        if (pairedHost) {
            // The host is started just to obtain a real certificate and is gone again before the
            // manager exists; a stored certificate is enough to count as paired.
            TestHostProcess host;
            QVERIFY2(host.start(), qPrintable(host.lastError()));
            computer.serverCert = host.certificate();
        }
        writeHostArray("hosts", { computer });
        ComputerManager* manager = m_Env->create();

        // The first call gives the answer and uses it up. The key is set in both rows, so a user
        // who already had a paired host is not shown the notice later either.
        QCOMPARE(manager->takeFirstPairingSessionNotice(), firstAnswer);
        QCOMPARE(manager->takeFirstPairingSessionNotice(), false);
        QCOMPARE(QSettings().value(ComputerManager::kFirstPairingNoticeKey).toBool(), true);

        m_Env->destroyManager();
        // A new manager on the same settings still says no, so the answer rests on the stored key
        // and not on a member.
        QCOMPARE(m_Env->create()->takeFirstPairingSessionNotice(), false);
    }

    void quitOfAnAppThatNoLongerRunsAnswersOnTheNextPass()
    {
        TestHostProcess host;
        QVERIFY2(startTestHost(host, "127.0.0.1", "AAAA-0001", "Den"), qPrintable(host.lastError()));
        writeHostArray("hosts", { storedRecord(host, "AAAA-0001", "Den", true) });
        ComputerManager* manager = m_Env->create();
        NvComputer* computer = manager->getComputers().value(0);
        QSignalSpy quit(manager, &ComputerManager::quitAppCompleted);

        manager->quitRunningApp(computer, 5);
        // The answer must not arrive inside the call, even though the quit is refused; it comes
        // with a later pass of the event loop.
        QCOMPARE(quit.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(quit.size(), 1, TestDeadline::ms());
        QCOMPARE(quit[0][0].value<QVariant>().toString(),
                 QString("The running app has changed. Review the app list before trying again."));
        // The refusal has to clear the pending mark too, or the host would look as if a quit were
        // still under way.
        QVERIFY(!computer->pendingQuit);
        QTest::qWait(200);
        // The check came before the command: the host was never asked to cancel whatever it may be
        // running.
        QCOMPARE(requestCount(host, "cancel"), 0);
    }
};

QTEST_GUILESS_MAIN(TestComputerManager)
#include "tst_computermanager.moc"
