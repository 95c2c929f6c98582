// Crash points: every mutating call of the download storage goes through one table, so a
// child process can stop right before any one of them. For each scenario the walk crashes
// before call 1, 2, ... until a run finishes, restarts the way the queue does, and checks that
// the destination is absent or holds exactly the verified content, that every file that was
// there before is byte-identical (a replaced file survives in staging), that only our own
// leftovers remain, and that the restart completes or refuses with its "preserve" text.
#include "storagetestsupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace storagetest;

class TestStorageCrashPoints : public QObject
{
    Q_OBJECT

private slots:
    void everyCrashPointRecovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hardLinks");
        for (const char* name : {"create", "append", "finish", "replace", "reserve", "cancel", "forget"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        }
        // Without renameat2 flags there is no atomic exchange, so no replacement either.
        for (const char* name : {"create", "append", "finish", "reserve", "cancel"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, hard links").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << true;
        }
    }

    void everyCrashPointRecovers()
    {
        QFETCH(QString, name);
        QFETCH(bool, hardLinks);
        QTemporaryDir temp(scratchBase() + QStringLiteral("/storage-crash-XXXXXX"));
        QVERIFY(temp.isValid());
        CrashWalk options;
        options.base = temp.path();
        options.calls = hardLinks ? &withoutRenameFlags() : nullptr;
        const WalkResult result = walk(scenario(name), options);
        qInfo("%s: %d crash points, %d refused with their preserve text", QTest::currentDataTag(),
              result.points, result.refusals);
        for (const QString& text : result.refusalTexts) {
            qInfo("refused: %s", qPrintable(text));
        }
        QVERIFY2(result.failures.isEmpty(), qPrintable(result.failures.join(QLatin1Char('\n'))));
        QVERIFY(result.points > 3);
    }
};

QTEST_GUILESS_MAIN(TestStorageCrashPoints)
#include "tst_storagecrashpoints.moc"
