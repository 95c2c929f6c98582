// Power cuts: the crash walk on an ext4 image on a loop device, where each crash point shuts
// the file system down without flushing its log (EXT4_IOC_SHUTDOWN), as a power cut would
// leave it, before the child dies. The points are the storage's fsync calls: ext4 commits
// its journal as a whole, so what a cut leaves is what the last fsync (or a commit of its own)
// made durable, and every other call between two fsyncs leaves one of those same states. The file system is then mounted again (the journal
// replays) and the restart must complete or refuse with its "preserve" text, with the same
// invariants as after a process crash. A finished run gets a power cut too: what the storage
// reported done must survive it. With the journal on a second image, the two file systems
// commit in no common order: at each point one of them is taken as having written out all it
// had (it may have committed on its own) while the other loses what was not synced.
#include "mountfixtures.h"
#include "storagetestsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

using namespace storagetest;

class TestStoragePowerCut : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Temp;
    std::unique_ptr<Mount> m_Scratch;
    std::unique_ptr<Ext4Image> m_Image;
    std::unique_ptr<Ext4Image> m_JournalImage;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Temp.isValid());
        // The image lives on a tmpfs of this process's own mount namespace: if the test dies,
        // the kernel drops both mounts and the loop device detaches.
        m_Scratch = std::make_unique<Mount>(QStringLiteral("tmpfs"), m_Temp.path() + QStringLiteral("/scratch"),
                                            QStringLiteral("tmpfs"), QStringLiteral("size=256m,mode=0700"));
        QVERIFY2(m_Scratch->ok(), qPrintable(m_Scratch->error()));
        m_Image = std::make_unique<Ext4Image>(m_Scratch->path() + QStringLiteral("/disk.img"),
                                              m_Temp.path() + QStringLiteral("/disk"), 64);
        QVERIFY2(m_Image->ok(), qPrintable(m_Image->error()));
        m_JournalImage = std::make_unique<Ext4Image>(m_Scratch->path() + QStringLiteral("/journal.img"),
                                                     m_Temp.path() + QStringLiteral("/journal"), 64);
        QVERIFY2(m_JournalImage->ok(), qPrintable(m_JournalImage->error()));
    }

    void cleanupTestCase()
    {
        m_JournalImage.reset();
        m_Image.reset();
        m_Scratch.reset();
    }

    void powerCutDropsWhatWasNotSynced()
    {
        // The fixture itself: unsynced changes are lost, fsynced ones survive.
        const QString kept = m_Image->path() + QStringLiteral("/kept");
        const QString lost = m_Image->path() + QStringLiteral("/lost");
        writeFile(kept, "durable");
        m_Image->sync();
        writeFile(lost, "volatile");
        m_Image->cutPower();
        QVERIFY(m_Image->remount());
        QCOMPARE(readFile(kept), QByteArray("durable"));
        QVERIFY(!QFile::exists(lost));
        QFile::remove(kept);
    }

    void everyPowerCutRecovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hardLinks");
        QTest::addColumn<int>("stride");
        // Every fsync point of the single downloads; every other one where a run is long.
        for (const char* name : {"download", "replace", "cancel", "forget"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << false << 1;
        }
        QTest::newRow("reserve") << QStringLiteral("reserve") << false << 2;
        QTest::newRow("download, hard links") << QStringLiteral("download") << true << 2;
        QTest::newRow("reserve, hard links") << QStringLiteral("reserve") << true << 2;
    }

    void everyPowerCutRecovers()
    {
        QFETCH(QString, name);
        QFETCH(bool, hardLinks);
        QFETCH(int, stride);
        Ext4Image* image = m_Image.get();
        bool remounted = true;
        CrashWalk options;
        options.base = image->path();
        options.calls = hardLinks ? &withoutRenameFlags() : nullptr;
        options.onlyFsync = true;
        options.stride = stride;
        options.beforeRun = [image] { image->sync(); };
        options.crash = [image] {
            image->cutPower();
            ::raise(SIGKILL);
        };
        options.afterRun = [image, &remounted](bool) {
            image->cutPower();
            remounted = remounted && image->remount();
        };
        const WalkResult result = walk(scenario(name), options);
        QVERIFY2(remounted, qPrintable(image->error()));
        qInfo("%s: %d power cuts, %d refused with their preserve text", QTest::currentDataTag(),
              result.points, result.refusals);
        for (const QString& text : result.refusalTexts) {
            qInfo("refused: %s", qPrintable(text));
        }
        QVERIFY2(result.failures.isEmpty(), qPrintable(result.failures.join(QLatin1Char('\n'))));
    }

    void powerCutsAcrossTwoFileSystems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("journalFlushed");
        for (const char* name : {"download", "replace", "cancel", "forget"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, journal written out").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, destination written out").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << false;
        }
    }

    void powerCutsAcrossTwoFileSystems()
    {
        QFETCH(QString, name);
        QFETCH(bool, journalFlushed);
        Ext4Image* destination = m_Image.get();
        Ext4Image* journal = m_JournalImage.get();
        Ext4Image* flushed = journalFlushed ? journal : destination;
        bool remounted = true;
        CrashWalk options;
        options.base = destination->path();
        options.journalBase = journal->path();
        options.onlyFsync = true;
        options.beforeRun = [destination, journal] {
            destination->sync();
            journal->sync();
        };
        options.crash = [destination, journal, flushed] {
            flushed->sync();
            destination->cutPower();
            journal->cutPower();
            ::raise(SIGKILL);
        };
        options.afterRun = [destination, journal, &remounted](bool) {
            destination->cutPower();
            journal->cutPower();
            remounted = remounted && destination->remount() && journal->remount();
        };
        const WalkResult result = walk(scenario(name), options);
        QVERIFY2(remounted, qPrintable(destination->error() + journal->error()));
        qInfo("%s: %d power cuts, %d refused with their preserve text", QTest::currentDataTag(),
              result.points, result.refusals);
        for (const QString& text : result.refusalTexts) {
            qInfo("refused: %s", qPrintable(text));
        }
        QVERIFY2(result.failures.isEmpty(), qPrintable(result.failures.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    QString why;
    if (!enterPrivateMounts(&why)) {
        skipBinary(QStringLiteral("power cuts need loop-mounted ext4 images: ") + why);
    }
    if (QStandardPaths::findExecutable(QStringLiteral("mkfs.ext4")).isEmpty() &&
        !QFile::exists(QStringLiteral("/sbin/mkfs.ext4"))) {
        skipBinary(QStringLiteral("mkfs.ext4 is missing (install e2fsprogs)"));
    }
    if (!QFile::exists(QStringLiteral("/dev/loop-control"))) {
        skipBinary(QStringLiteral("no loop devices (/dev/loop-control is missing)"));
    }
    QCoreApplication app(argc, argv);
    TestStoragePowerCut test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storagepowercut.moc"
