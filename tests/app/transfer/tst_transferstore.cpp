// The transfer job store over real temporary folders: the recovery table (each refusal with its
// text, the refused file left as it was), restored states, folder plans and the cleared-history
// log after a crash, the lock against a second client process, writes of unchanged jobs, the
// preference clamps, and a client killed with SIGKILL after a checkpoint that resumes without
// resending what the host acknowledged.

#include "childprocess.h"
#include "transfertestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QUuid>

#include <csignal>
#include <sys/stat.h>

namespace {

// Gives the lower-case form without braces. The store wants exactly this text: the same UUID in
// braces or in upper case is refused in the recovery table.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Builds the smallest record the store restores. The state is "failed" because such a job comes
// back as it was saved, so tests that only count or look up jobs see no change of state. The total
// of 10 is what a restored "done" job shows as sent.
QJsonObject record(const QString& id, const QJsonObject& overrides = {})
{
    QJsonObject o { { "version", 1 }, { "id", id }, { "uuid", TransferHost::k_Uuid }, { "path", "/tmp/x" },
                    { "name", "x" }, { "state", "failed" }, { "total", 10 } };
    // An override replaces the default of the same key or adds a new one, so a table row names
    // only the fields it is about.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        o[it.key()] = it.value();
    }
    return o;
}

// Replaces what the file held and reports a failed open or a short write as false. The file is
// closed on return, so the bytes are in place before a queue opens the folder.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array. Where that difference matters, the
// tests also check existence or list the folder.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tells whether a file was replaced between two looks: a save that puts a new file in place of the
// old one changes the number. Returns 0 when the path cannot be read, so callers check for that
// first.
ino_t inode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Child modes of this program, run through ChildProcess.
int childMain(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Stands before any queue, because constructing the manager already reads the preferences.
    PortableSettingsFixture settings;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString store = QString::fromLocal8Bit(argv[2]);
    if (mode == "--open-store") {
        TransferQueue queue(store);
        // Compact JSON holds no line break, so the parent gets the whole answer with one readLine.
        // The error travels in this line and not in the exit code, which is 0 either way.
        printf("%s\n", qPrintable(QJsonDocument(QJsonObject { { "error", queue.manager->storageError() } })
                                      .toJson(QJsonDocument::Compact)));
        fflush(stdout);
        return 0;
    }
    // --upload store file targetJson: upload at 256 KiB/s until killed.
    TransferQueue queue(store);
    // Set before enqueue, so that the job is created with the host the parent passed as JSON.
    queue.target = QJsonDocument::fromJson(QByteArray(argv[4])).object().toVariantMap();
    // At this rate the parent's 2 MiB file needs about 8 seconds (2048 / 256), which leaves time
    // to see the first chunks arrive and kill the process in the middle of the upload.
    queue.manager->setBandwidthKiB(256);
    queue.manager->enqueue(TransferHost::k_Uuid, { QString::fromLocal8Bit(argv[3]) }, "keep-both", false);
    // Printed after enqueue, since only then is there a job id to report. The parent uses the pid
    // for its SIGKILL and the id to find the job file.
    printf("%s\n", qPrintable(QJsonDocument(QJsonObject { { "pid", qint64(getpid()) }, { "id", queue.last() } })
                                  .toJson(QJsonDocument::Compact)));
    // Output to a pipe is held back until the buffer fills or the process exits normally. This
    // process is killed, so without the flush the parent would wait for the line in vain.
    fflush(stdout);
    // Nothing here quits the loop; the upload goes on in it until the signal ends the process.
    return app.exec();
}

} // namespace

// Most tests lay out a store folder by hand as a dead client would have left it, then construct a
// TransferQueue over it. Construction runs the recovery, so errors, messages and restored jobs can
// be checked right after it, while the removal of cleared jobs needs the event loop and is waited
// for. Functions ending in _data supply the rows that the test of the same name fetches. The
// settings fixture is shared by all tests, so those that depend on preferences set or remove them
// first.
class TestTransferStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Settings;

private slots:
    // Qt Test runs this once before the other slots and runs none of them if it fails. The fixture
    // lives as long as the test object.
    void initTestCase()
    {
        m_Settings = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Settings->isValid());
    }

    // An empty error marks a file that is accepted. The other rows must stop recovery with exactly
    // the given text.
    void recoveryRefusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        const QString id = newId();
        const QString name = id + ".json";
        const QByteArray good = QJsonDocument(record(id)).toJson(QJsonDocument::Compact);
        // Spaces after the object are still valid JSON, so this is a good record of exactly the
        // largest size that is read. The table for unusable records holds the case one byte
        // longer.
        QTest::newRow("65536 bytes") << name << good + QByteArray(65536 - good.size(), ' ') << "";
        // QUuid itself would parse an id in braces, so this row shows that the text is compared in
        // its exact form and not merely parsed.
        QTest::newRow("cleared id in braces")
            << "cleared.jobs" << QByteArray(R"({"format":1,"records":[{"id":"{)" + id.toLatin1() + R"(}"}]})")
            << "Invalid cleared transfer identity.";
        QTest::newRow("cleared id upper case")
            << "cleared.jobs" << QByteArray(R"({"format":1,"records":[{"id":")" + id.toUpper().toLatin1() + R"("}]})")
            << "Invalid cleared transfer identity.";
        // The list of records is empty, so the format number alone can be the reason for the
        // refusal.
        QTest::newRow("cleared format 2") << "cleared.jobs" << QByteArray(R"({"format":2,"records":[]})")
                                          << "Invalid pending history cleanup; preserve its recovery data.";
        // Only an uncommitted plan needs jobs: folderPlanAfterCrash has a committed one without
        // any, and it is simply removed.
        QTest::newRow("plan without jobs") << "group-" + id + ".plan" << QByteArray(R"({"committed":false,"jobs":[]})")
                                           << "Invalid saved folder plan.";
        // The entry is a good record with a valid id of its own, but its group_id differs from the
        // id in the plan's file name.
        QTest::newRow("plan entry of another group")
            << "group-" + id + ".plan"
            << QJsonDocument(QJsonObject { { "committed", false },
                                           { "jobs", QJsonArray { record(newId(), { { "group_id", newId() } }) } } })
                   .toJson(QJsonDocument::Compact)
            << "Invalid folder plan identity.";
    }

    // The store holds nothing but the file under test, so the count is 1 for the accepted record
    // and 0 for each refusal.
    void recoveryRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QTemporaryDir store;
        QVERIFY(writeFile(store.filePath(file), content));
        TransferQueue queue(store.path());
        QCOMPARE(queue.manager->storageError(), error);
        // This holds for the accepted record too: restoring a failed job does not save it again,
        // which would drop the padding.
        QCOMPARE(readFile(store.filePath(file)), content);
        QCOMPARE(queue.manager->count(), error.isEmpty() ? 1 : 0);
    }

    // A record that cannot be used is set aside as it is, into a folder of the store, and stays
    // out of the queue: the records beside it come back, new transfers are taken, and the next
    // start reads it no more.
    void unusableRecordIsLeftOut_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        const QString id = newId();
        const QString name = id + ".json";
        const QByteArray start = QJsonDocument(record(id)).toJson(QJsonDocument::Compact);
        // One byte over the limit; without the padding the same record would be restored.
        QTest::newRow("over 64 KiB") << name << start + QByteArray(65537 - start.size(), ' ');
        // The text breaks off after a comma, as a half-written file would, although the id in it
        // is the right one.
        QTest::newRow("not JSON") << name << QByteArray("{\"version\":1,\"id\":\"") + id.toLatin1() + "\",";
        QTest::newRow("not an object") << name << QByteArray("[1,2]");
        // The record is good in itself, but its id belongs to another file name, so taking it
        // would give a job whose file is not its own.
        QTest::newRow("id not the file name") << name << QJsonDocument(record(newId())).toJson(QJsonDocument::Compact);
        QTest::newRow("path a number")
            << name << QJsonDocument(record(id, { { "path", 5 } })).toJson(QJsonDocument::Compact);
        QTest::newRow("version 2") << name << QJsonDocument(record(id, { { "version", 2 } })).toJson(QJsonDocument::Compact);
        // The id and the file name agree here, so only the form of the id can be what is rejected.
        QTest::newRow("not a UUID") << "nonsense.json" << QJsonDocument(record("nonsense")).toJson();
    }

    void unusableRecordIsLeftOut()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QTemporaryDir store;
        // One on either side of the bad one in the order records are read.
        const QStringList goodIds { "00000000-0000-4000-8000-000000000001", "ffffffff-ffff-4fff-bfff-ffffffffffff" };
        for (const QString& goodId : goodIds) {
            QVERIFY(writeFile(store.filePath(goodId + ".json"), QJsonDocument(record(goodId)).toJson(QJsonDocument::Compact)));
        }
        QVERIFY(writeFile(store.filePath(file), content));
        TransferQueue queue(store.path());
        // Unusable records are no storage error: that text is for a store that could not be
        // recovered, while this case only leaves a message for the user.
        QCOMPARE(queue.manager->storageError(), QString());
        QCOMPARE(queue.manager->queueMessage(), QString("Some saved transfers could not be read and are not shown."));
        QCOMPARE(queue.manager->count(), 2);
        for (const QString& goodId : goodIds) {
            QVERIFY(queue.job(goodId) != nullptr);
        }
        QCOMPARE(readFile(store.filePath("unusable/" + file)), content);
        QVERIFY(!QFileInfo::exists(store.filePath(file)));
        // The source does not exist, yet the transfer still becomes a job and is saved. That makes
        // it a simple way to add one without a host, and it is the third job after the restart.
        queue.manager->enqueue(TransferHost::k_Uuid, { store.filePath("absent.bin") }, "keep-both", false);
        QCOMPARE(queue.manager->count(), 3);
        // The first manager has to go before the second one opens the same folder, because a store
        // in use is locked.
        queue.manager.reset();

        TransferQueue again(store.path());
        QCOMPARE(again.manager->storageError(), QString());
        // The bad file was moved away by the first start, so the second finds nothing to complain
        // about.
        QCOMPARE(again.manager->queueMessage(), QString());
        QCOMPARE(again.manager->count(), 3);
        QCOMPARE(readFile(store.filePath("unusable/" + file)), content);
    }

    // A job whose record would be larger than recovery reads is never written, so the next
    // start reads all there is (a host name of any length, as a caller may pass it).
    void oversizedRecordIsNeverWritten()
    {
        QTemporaryDir store;
        QString id;
        {
            TransferQueue queue(store.path());
            // The name becomes part of the saved job, and 70000 characters alone exceed the 65536
            // bytes that recovery reads.
            queue.target = { { "uuid", TransferHost::k_Uuid }, { "name", QString(70000, 'n') } };
            queue.manager->enqueue(TransferHost::k_Uuid, { store.filePath("absent.bin") }, "keep-both", false);
            id = queue.last();
            // The job stays in the queue for this run; only its file is missing.
            QCOMPARE(queue.manager->count(), 1);
            QCOMPARE(queue.manager->queueMessage(),
                     QString("A transfer is too large to save and will not be restored after a restart."));
            QVERIFY(!QFile::exists(store.filePath(id + ".json")));
        }
        // The first queue ended with the block above, which frees the store. No unreadable file
        // was left behind, so recovery is clean and the folder still takes new jobs.
        TransferQueue again(store.path());
        QCOMPARE(again.manager->storageError(), QString());
        QCOMPARE(again.manager->count(), 0);
        again.manager->enqueue(TransferHost::k_Uuid, { store.filePath("absent.bin") }, "keep-both", false);
        QCOMPARE(again.manager->count(), 1);
    }

    // 4096 records are the most that are restored. One more refuses the whole queue and restores
    // none of them, rather than the first 4096.
    void tooManyJobFiles()
    {
        QTemporaryDir store;
        for (int i = 0; i < 4096; i++) {
            const QString id = newId();
            QVERIFY(writeFile(store.filePath(id + ".json"), QJsonDocument(record(id)).toJson(QJsonDocument::Compact)));
        }
        {
            TransferQueue queue(store.path());
            QCOMPARE(queue.manager->storageError(), QString());
            QCOMPARE(queue.manager->count(), 4096);
        }
        // Written after the first queue has left its block, so the next start is the one that
        // meets file number 4097.
        const QString id = newId();
        QVERIFY(writeFile(store.filePath(id + ".json"), QJsonDocument(record(id)).toJson(QJsonDocument::Compact)));
        TransferQueue queue(store.path());
        QCOMPARE(queue.manager->storageError(), QString("Saved transfer queue exceeds its limit."));
        QCOMPARE(queue.manager->count(), 0);
    }

    // Cleared jobs still on disk and unusable records count toward nothing, and a start that
    // finds too many live ones still removes the cleared ones (and says the queue is over its
    // limit).
    void clearedAndUnusableJobsAreNotCounted_data()
    {
        QTest::addColumn<int>("live");
        QTest::addColumn<int>("unusable");
        QTest::addColumn<QString>("error");
        // There are 4101 job files on disk here, but the five named in the cleared log do not
        // count, so the queue is still within its limit.
        QTest::newRow("4096 live, 5 cleared") << 4096 << 0 << "";
        // The smallest excess. No job is restored, yet the test still waits for the cleared files
        // to go, so their removal must not depend on a successful restore.
        QTest::newRow("4097 live, 5 cleared") << 4097 << 0 << "Saved transfer queue exceeds its limit.";
        QTest::newRow("4096 live, 5 cleared, 1 unusable") << 4096 << 1 << "";
        QTest::newRow("4096 live, 5 cleared, 3 unusable") << 4096 << 3 << "";
    }

    void clearedAndUnusableJobsAreNotCounted()
    {
        QFETCH(int, live);
        QFETCH(int, unusable);
        QFETCH(QString, error);
        QTemporaryDir store;
        for (int i = 0; i < live; i++) {
            const QString id = newId();
            QVERIFY(writeFile(store.filePath(id + ".json"), QJsonDocument(record(id)).toJson(QJsonDocument::Compact)));
        }
        QStringList unusableIds;
        for (int i = 0; i < unusable; i++) {
            unusableIds << newId();
            // Not JSON at all, so these files are set aside before they could add to the number of
            // live jobs.
            QVERIFY(writeFile(store.filePath(unusableIds.last() + ".json"), "not a record"));
        }
        // Builds the state between the two steps of clearing: the log already names the five jobs,
        // but their files are still there.
        QJsonArray log;
        QStringList cleared;
        for (int i = 0; i < 5; i++) {
            const QString id = newId();
            cleared << id;
            QVERIFY(writeFile(store.filePath(id + ".json"), QJsonDocument(record(id)).toJson(QJsonDocument::Compact)));
            log.append(QJsonObject { { "id", id }, { "direction", "upload" }, { "group_id", "" } });
        }
        QVERIFY(writeFile(store.filePath("cleared.jobs"),
                          QJsonDocument(QJsonObject { { "format", 1 }, { "records", log } }).toJson(QJsonDocument::Compact)));
        TransferQueue queue(store.path());
        QCOMPARE(queue.manager->storageError(), error);
        // Over the limit the count is 0, not 4096: the queue is restored whole or not at all.
        QCOMPARE(queue.manager->count(), error.isEmpty() ? live : 0);
        for (const QString& id : unusableIds) {
            QCOMPARE(readFile(store.filePath("unusable/" + id + ".json")), QByteArray("not a record"));
        }
        // Cleared files are not removed by the constructor but later from the event loop, which
        // qWaitFor keeps running.
        for (const QString& id : cleared) {
            QVERIFY(QTest::qWaitFor([&]() { return !QFileInfo::exists(store.filePath(id + ".json")); }, TestDeadline::ms()));
        }
        // The log may stay as a file; what matters is that it no longer names a job whose removal
        // is finished.
        QVERIFY(QTest::qWaitFor([&]() { return !readFile(store.filePath("cleared.jobs")).contains(cleared.first().toLatin1()); },
                                TestDeadline::ms()));
    }

    // Pruning forgets a cleared download's local state only when its record is surely gone: a
    // journal it cannot look into keeps the cleared entry for a later start.
    void prunedDownloadNeedsItsRecordSurelyGone_data()
    {
        QTest::addColumn<bool>("journalReadable");
        QTest::newRow("no journal record") << true;
        QTest::newRow("journal cannot be looked into") << false;
    }

    void prunedDownloadNeedsItsRecordSurelyGone()
    {
        QFETCH(bool, journalReadable);
        QTemporaryDir store;
        // An existing but empty folder, so the download named in the cleared entry has left
        // nothing at its destination.
        QTemporaryDir destination;
        if (!journalReadable) {
            // Below a file every look-up fails with ENOTDIR, never ENOENT.
            QVERIFY(writeFile(store.filePath("download-recovery"), "not a folder"));
        }
        const QString id = newId();
        QVERIFY(writeFile(store.filePath(id + ".json"), QJsonDocument(record(id)).toJson(QJsonDocument::Compact)));
        // The fields from local_pending on tell pruning that this download may still have local
        // state, and where. The upload entries of the other tests have none of them and are
        // dropped once their job file is gone.
        const QJsonObject cleared { { "id", id }, { "direction", "download" }, { "group_id", "" },
                                    { "local_pending", true }, { "local_root", destination.path() },
                                    { "relative", "x.bin" }, { "conflict", "keep-both" }, { "directory", false } };
        QVERIFY(writeFile(store.filePath("cleared.jobs"),
                          QJsonDocument(QJsonObject { { "format", 1 }, { "records", QJsonArray { cleared } } })
                              .toJson(QJsonDocument::Compact)));
        TransferQueue queue(store.path());
        QCOMPARE(queue.manager->storageError(), QString());
        // The job file goes first, the rest of the pruning in the same step.
        QVERIFY(QTest::qWaitFor([&]() { return !QFileInfo::exists(store.filePath(id + ".json")); }, TestDeadline::ms()));
        if (journalReadable) {
            QVERIFY(QTest::qWaitFor([&]() { return !readFile(store.filePath("cleared.jobs")).contains(id.toLatin1()); },
                                    TestDeadline::ms()));
        }
        else {
            // No wait is needed: the job file is already gone, and since the whole pruning is one
            // step, the entry would have been gone by now if it were to go.
            QVERIFY(readFile(store.filePath("cleared.jobs")).contains(id.toLatin1()));
        }
    }

    // Nothing that was still active comes back running: it is either paused or unconfirmed.
    // Finished states keep their own message.
    void restoredStates_data()
    {
        QTest::addColumn<QJsonObject>("saved");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("sent");
        // Once an upload has started and cannot be resumed, the host may or may not hold the
        // complete file, so it is not offered as a plain paused job.
        QTest::newRow("started, not resumable") << QJsonObject { { "state", "uploading" }, { "started", true } }
                                                << "unconfirmed"
                                                << "Previous upload completion is unknown. Check the destination before retrying."
                                                << qint64(0);
        // The same record with cancel_requested added: the state stays the same, but the message
        // must say that resuming repeats the cancellation.
        QTest::newRow("cancel interrupted")
            << QJsonObject { { "state", "uploading" }, { "started", true }, { "cancel_requested", true } } << "unconfirmed"
            << "Cancellation was interrupted. Resume retries cancellation, not the upload." << qint64(0);
        // Being resumable is the only difference from the first row, and it turns the unknown
        // outcome into a paused job.
        QTest::newRow("started, resumable")
            << QJsonObject { { "state", "uploading" }, { "started", true }, { "resumable", true } } << "paused"
            << "Restored transfer. Resume to check Host and source access." << qint64(0);
        QTest::newRow("queued") << QJsonObject { { "state", "queued" } } << "paused"
                                << "Restored transfer. Resume to check Host and source access." << qint64(0);
        // The record has no field for the bytes sent. A done job shows its total, which is the 10
        // from record(), and the other rows show 0.
        QTest::newRow("done") << QJsonObject { { "state", "done" }, { "message", "ok" } } << "done" << "ok" << qint64(10);
        QTest::newRow("failed") << QJsonObject { { "state", "failed" }, { "message", "no" } } << "failed" << "no" << qint64(0);
    }

    void restoredStates()
    {
        QFETCH(QJsonObject, saved);
        QFETCH(QString, state);
        QFETCH(QString, message);
        QFETCH(qint64, sent);
        QTemporaryDir store;
        const QString id = newId();
        QVERIFY(writeFile(store.filePath(id + ".json"), QJsonDocument(record(id, saved)).toJson(QJsonDocument::Compact)));
        TransferQueue queue(store.path());
        QCOMPARE(queue.state(id), state);
        QCOMPARE(queue.job(id)->message, message);
        QCOMPARE(queue.job(id)->sent, sent);
        QCOMPARE(queue.job(id)->target.value("uuid").toString(), QString(TransferHost::k_Uuid));
    }

    // Replays a crash while a folder plan was being turned into job files. The plan names four
    // jobs: one whose file is still the scan placeholder, one without a file, one with a finished
    // file and one that was cleared. Recovery has to complete the first two, leave the third alone
    // and not bring back the fourth.
    void folderPlanAfterCrash()
    {
        QTemporaryDir store;
        const QString group = newId();
        const QString missing = newId();
        const QString existing = newId();
        const QString cleared = newId();
        // The placeholder for the scan uses the group's own id, and so does the plan's first
        // entry, which has to take over that file.
        const QString placeholder = group;
        const auto entry = [&](const QString& id, const QString& kind) {
            return record(id, { { "group_id", group }, { "kind", kind }, { "state", "queued" } });
        };
        // The file says "done" while the plan still says "queued". The file is the newer truth;
        // letting the plan win would upload it again.
        const QByteArray kept = QJsonDocument(record(existing, { { "group_id", group }, { "kind", "file" },
                                                                 { "state", "done" } }))
                                    .toJson(QJsonDocument::Compact);
        QVERIFY(writeFile(store.filePath(existing + ".json"), kept));
        QVERIFY(writeFile(store.filePath(placeholder + ".json"),
                          QJsonDocument(record(placeholder, { { "kind", "scan" }, { "state", "scanning" } })).toJson()));
        // This id appears both in the cleared log and in the plan, and the log must win.
        QVERIFY(writeFile(store.filePath("cleared.jobs"),
                          R"({"format":1,"records":[{"id":")" + cleared.toLatin1() + R"(","direction":"upload"}]})"));
        const QJsonArray jobs { entry(placeholder, "directory"), entry(missing, "file"), entry(existing, "file"),
                                entry(cleared, "file") };
        QVERIFY(writeFile(store.filePath("group-" + group + ".plan"),
                          QJsonDocument(QJsonObject { { "committed", false }, { "jobs", jobs } }).toJson(QJsonDocument::Compact)));
        // A committed plan has nothing left to do, so it carries no jobs and only its file has to
        // be removed.
        const QString committedGroup = newId();
        QVERIFY(writeFile(store.filePath("group-" + committedGroup + ".plan"), R"({"committed":true})"));

        TransferQueue queue(store.path());
        QCOMPARE(queue.manager->storageError(), QString());
        QVERIFY(!QFileInfo::exists(store.filePath("group-" + group + ".plan")));
        QVERIFY(!QFileInfo::exists(store.filePath("group-" + committedGroup + ".plan")));
        // Compared byte for byte: a usable job file is not rewritten from the plan.
        QCOMPARE(readFile(store.filePath(existing + ".json")), kept);
        QCOMPARE(queue.state(missing), QString("paused"));
        // Unlike the finished file, the placeholder is replaced: its kind changes from "scan" to
        // the "directory" of the plan.
        QCOMPARE(queue.job(placeholder)->kind, QString("directory"));
        QCOMPARE(queue.state(existing), QString("done"));
        QVERIFY(queue.job(cleared) == nullptr);
        QVERIFY(!QFileInfo::exists(store.filePath(cleared + ".json")));
        // The placeholder, the missing one and the existing one; the cleared entry adds nothing.
        QCOMPARE(queue.manager->count(), 3);
    }

    // A pending plan whose entry has a job file that cannot be used: the file is set aside as it
    // is and the plan's entry takes its place, beside the plan's other entries and the jobs
    // outside it. When it cannot be set aside (its name is taken there), nothing of it is
    // written over and the plan stays for the next start.
    void folderPlanEntryThatCannotBeUsed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("asideTaken");
        // One byte over the size that is read. It is all spaces, so it could not be parsed either.
        const QByteArray big(65537, ' ');
        QTest::newRow("over 64 KiB") << big << false;
        QTest::newRow("not JSON") << QByteArray("{\"version\":1,") << false;
        // A good record under a foreign id: it must be neither restored under that id nor taken
        // for the plan's entry.
        QTest::newRow("another id") << QJsonDocument(record(newId())).toJson(QJsonDocument::Compact) << false;
        QTest::newRow("over 64 KiB, its name taken where it would go") << big << true;
    }

    // Four jobs are involved: a bad file and a missing file from the plan, a good one outside it,
    // and in the last row an older file that occupies the place in the set-aside folder.
    void folderPlanEntryThatCannotBeUsed()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, asideTaken);
        QTemporaryDir store;
        const QString group = newId();
        const QString bad = newId();
        const QString missing = newId();
        const QString outside = newId();
        QVERIFY(writeFile(store.filePath(bad + ".json"), content));
        QVERIFY(writeFile(store.filePath(outside + ".json"), QJsonDocument(record(outside)).toJson(QJsonDocument::Compact)));
        if (asideTaken) {
            // An earlier file of the same name blocks the move, and it must not be replaced
            // either.
            QVERIFY(QDir(store.path()).mkdir("unusable"));
            QVERIFY(writeFile(store.filePath("unusable/" + bad + ".json"), "earlier"));
        }
        const auto entry = [&](const QString& id) {
            return record(id, { { "group_id", group }, { "kind", "file" }, { "state", "queued" } });
        };
        const QByteArray plan = QJsonDocument(QJsonObject { { "committed", false },
                                                            { "jobs", QJsonArray { entry(bad), entry(missing) } } })
                                    .toJson(QJsonDocument::Compact);
        const QString planFile = store.filePath("group-" + group + ".plan");
        QVERIFY(writeFile(planFile, plan));

        TransferQueue queue(store.path());
        QCOMPARE(queue.manager->storageError(), QString());
        // Checked in both cases: one entry that cannot be written holds up neither the rest of its
        // plan nor the jobs outside it.
        QCOMPARE(queue.state(missing), QString("paused"));
        QCOMPARE(queue.state(outside), QString("failed"));
        // Neither copy may be lost, so the entry is left out for now. The plan keeps its exact
        // bytes, since it is the only place that still describes this job. The count of 2 is the
        // missing entry and the job outside the plan.
        if (asideTaken) {
            QCOMPARE(readFile(store.filePath(bad + ".json")), content);
            QCOMPARE(readFile(store.filePath("unusable/" + bad + ".json")), QByteArray("earlier"));
            QCOMPARE(readFile(planFile), plan);
            QVERIFY(queue.job(bad) == nullptr);
            QCOMPARE(queue.manager->count(), 2);
            QCOMPARE(queue.manager->queueMessage(), QString("Some saved transfers could not be read and are not shown."));
            return;
        }
        QCOMPARE(readFile(store.filePath("unusable/" + bad + ".json")), content);
        QVERIFY(!QFileInfo::exists(planFile));
        // The job now comes from the plan, where it was "queued", and a queued job is restored as
        // paused.
        QCOMPARE(queue.state(bad), QString("paused"));
        QCOMPARE(queue.job(bad)->groupId, group);
        QCOMPARE(queue.manager->count(), 3);
    }

    // A pending plan reads and writes its entries' job files in the store alone: an entry id
    // that climbs out of it is refused, and a job file that is a link, or a folder, is set aside
    // as it is, whatever it points to or holds, and the plan's entry takes its place.
    void folderPlanReachesNothingOutsideTheStore_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("error");
        QTest::newRow("an entry id that climbs out") << "climbs" << "Invalid folder plan identity.";
        QTest::newRow("a job file linked to nothing outside") << "dangling link" << "";
        QTest::newRow("a job file linked to a record outside") << "linked record" << "";
        QTest::newRow("a folder where the job file should be") << "folder" << "";
    }

    void folderPlanReachesNothingOutsideTheStore()
    {
        QFETCH(QString, damage);
        QFETCH(QString, error);
        // The store is a subfolder here, so that the test can also see whatever is created beside
        // it.
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkdir("transfers"));
        const QString store = home.filePath("transfers");
        const QString group = newId();
        const QString folder = newId();
        // From the store this id leads into the folder, up twice and so to "outside.json" in the
        // parent: transfers/<folder>/../../outside.json is home/outside.json.
        const QString id = damage == "climbs" ? folder + "/../../outside" : newId();
        const QString outside = home.filePath("outside.json");
        // It has the right id and group but the state "done". If it were read through the link,
        // the job would come back as done instead of paused.
        const QByteArray outsideRecord =
            QJsonDocument(record(id, { { "group_id", group }, { "kind", "file" }, { "state", "done" } }))
                .toJson(QJsonDocument::Compact);
        if (damage == "climbs") {
            // The folder has to exist, or the path with ".." in it could not be resolved and the
            // climb would fail for that reason alone.
            QVERIFY(QDir(store).mkdir(folder));
        }
        else if (damage == "folder") {
            QVERIFY(QDir(store).mkdir(id + ".json"));
            // With a file inside, the test can tell a folder that was moved whole from one that
            // was emptied or made anew.
            QVERIFY(writeFile(store + "/" + id + ".json/mine", "kept"));
        }
        else {
            // The link is made whether or not its target exists. Only the "linked record" row then
            // writes the target; in the other it stays dangling, and a write through it would
            // create the file outside.
            QVERIFY(QFile::link(outside, store + "/" + id + ".json"));
        }
        if (damage == "linked record") {
            QVERIFY(writeFile(outside, outsideRecord));
        }
        const QByteArray plan =
            QJsonDocument(QJsonObject { { "committed", false },
                                        { "jobs", QJsonArray { record(id, { { "group_id", group }, { "kind", "file" },
                                                                            { "state", "queued" } }) } } })
                .toJson(QJsonDocument::Compact);
        const QString planFile = store + "/group-" + group + ".plan";
        QVERIFY(writeFile(planFile, plan));

        TransferQueue queue(store);
        QCOMPARE(queue.manager->storageError(), error);
        // An absent file also reads as empty, so the listing that follows is what proves that
        // nothing was created there.
        QCOMPARE(readFile(outside), damage == "linked record" ? outsideRecord : QByteArray());
        const QStringList beside = damage == "linked record" ? QStringList { "outside.json", "transfers" }
                                                             : QStringList { "transfers" };
        // Hidden entries are included so that temporary files would show up too. The listing is
        // sorted by name, which is why "outside.json" comes first.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), beside);
        // A bad identity refuses the plan as a whole: its file stays as it was and no job is
        // restored.
        if (!error.isEmpty()) {
            QCOMPARE(readFile(planFile), plan);
            QCOMPARE(queue.manager->count(), 0);
            return;
        }
        if (damage == "folder") {
            QCOMPARE(readFile(store + "/unusable/" + id + ".json/mine"), QByteArray("kept"));
        }
        else {
            // The link itself was moved, not what it points to, so it still names the same target.
            QCOMPARE(QFileInfo(store + "/unusable/" + id + ".json").symLinkTarget(), outside);
        }
        QVERIFY(QFileInfo(store + "/" + id + ".json").isFile());
        // Needed besides isFile, which follows links and would also be true for a link to a
        // regular file.
        QVERIFY(!QFileInfo(store + "/" + id + ".json").isSymLink());
        QVERIFY(!QFileInfo::exists(planFile));
        QCOMPARE(queue.state(id), QString("paused"));
        QCOMPARE(queue.manager->count(), 1);
    }

    // Where the set-aside folder is not a folder of the store (a file, or a link to a folder
    // elsewhere), an unusable record stays where it is and nothing goes elsewhere; the usable
    // records come back.
    void setAsideFolderThatIsNotOne_data()
    {
        QTest::addColumn<QString>("unusable");
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to a folder outside") << "link";
    }

    // One good and one bad record lie in a store whose "unusable" entry cannot take files. The bad
    // one has to stay in place and the good one must still be restored.
    void setAsideFolderThatIsNotOne()
    {
        QFETCH(QString, unusable);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkdir("transfers"));
        QVERIFY(QDir(home.path()).mkdir("elsewhere"));
        const QString store = home.filePath("transfers");
        if (unusable == "file") {
            QVERIFY(writeFile(store + "/unusable", "mine"));
        }
        else {
            // The folder behind the link could be written to, so a move that followed the link
            // would succeed and take the record out of the store.
            QVERIFY(QFile::link(home.filePath("elsewhere"), store + "/unusable"));
        }
        const QString good = newId();
        const QString bad = newId();
        QVERIFY(writeFile(store + "/" + good + ".json", QJsonDocument(record(good)).toJson(QJsonDocument::Compact)));
        QVERIFY(writeFile(store + "/" + bad + ".json", "not a record"));

        TransferQueue queue(store);
        QCOMPARE(queue.manager->storageError(), QString());
        QCOMPARE(queue.manager->queueMessage(), QString("Some saved transfers could not be read and are not shown."));
        QCOMPARE(queue.manager->count(), 1);
        QVERIFY(queue.job(good) != nullptr);
        QCOMPARE(readFile(store + "/" + bad + ".json"), QByteArray("not a record"));
        // Stays empty in both rows; only in the link row could something have arrived here.
        QCOMPARE(QDir(home.filePath("elsewhere")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        if (unusable == "file") {
            QCOMPARE(readFile(store + "/unusable"), QByteArray("mine"));
        }
    }

    void clearLogAfterCrash()
    {
        QTemporaryDir store;
        const QString gone = newId();
        const QString stays = newId();
        QVERIFY(writeFile(store.filePath(gone + ".json"), QJsonDocument(record(gone)).toJson(QJsonDocument::Compact)));
        QVERIFY(writeFile(store.filePath(stays + ".json"), QJsonDocument(record(stays)).toJson(QJsonDocument::Compact)));
        // The client died right after writing its intent, before anything was removed.
        QVERIFY(writeFile(store.filePath("cleared.jobs"),
                          R"({"format":1,"records":[{"id":")" + gone.toLatin1() + R"(","direction":"upload","group_id":""}]})"));
        TransferQueue queue(store.path());
        // The log is applied before jobs are shown, so the cleared job is absent at once, even
        // though its file goes later.
        QVERIFY(queue.job(gone) == nullptr);
        QVERIFY(queue.job(stays) != nullptr);
        QVERIFY(QTest::qWaitFor([&]() { return !QFileInfo::exists(store.filePath(gone + ".json")); }, TestDeadline::ms()));
        QVERIFY(QTest::qWaitFor([&]() { return !readFile(store.filePath("cleared.jobs")).contains(gone.toLatin1()); },
                                TestDeadline::ms()));
        // Checked after the waits, when pruning is done, to show that it removed only the job
        // named in the log.
        QVERIFY(QFileInfo::exists(store.filePath(stays + ".json")));
    }

    void clearHistoryKeepsRunning()
    {
        QTemporaryDir store;
        TransferQueue queue(store.path());
        // Neither source exists, so no job runs and both count as inactive for the clearing below.
        queue.manager->enqueue(TransferHost::k_Uuid, { "/nonexistent/a", "/nonexistent/b" }, "keep-both", false);
        QCOMPARE(queue.manager->count(), 2);
        queue.manager->clearHistory();
        QCOMPARE(queue.manager->historyMessage(),
                 QString("Cleared 2 inactive entries. Running and queued transfers continue; completed files are kept."));
        QCOMPARE(queue.manager->count(), 0);
        // Clearing an empty history is no error; it only gives the other message.
        queue.manager->clearHistory();
        QCOMPARE(queue.manager->historyMessage(),
                 QString("No inactive history to clear. Running and queued transfers are kept."));
        QVERIFY(QDir(store.path()).entryList({ "*.json" }, QDir::Files).isEmpty());
    }

    // The first queue holds the lock during the whole test while a child, this same program with
    // --open-store, tries the same folder. The refused client must leave the folder just as it
    // found it.
    void secondProcessRefused()
    {
        QTemporaryDir store;
        TransferQueue first(store.path());
        first.manager->enqueue(TransferHost::k_Uuid, { "/nonexistent/a" }, "keep-both", false);
        // Taken after enqueue, so that the saved job is part of the state the child must not
        // touch.
        const QStringList before = QDir(store.path()).entryList(QDir::Files);
        const QByteArray saved = readFile(store.filePath(first.last() + ".json"));

        ChildProcess child;
        QVERIFY(child.start(QCoreApplication::applicationFilePath(), { "--open-store", store.path() }));
        QByteArray line;
        QVERIFY(child.readLine(line, TestDeadline::ms()));
        QCOMPARE(QJsonDocument::fromJson(line).object().value("error").toString(),
                 QString("Cannot lock transfer history; another Client may be using it."));
        QCOMPARE(child.waitForExit(TestDeadline::ms()), 0);
        // The names show that nothing was added or removed, and the saved bytes below that the job
        // was not rewritten.
        QCOMPARE(QDir(store.path()).entryList(QDir::Files), before);
        QCOMPARE(readFile(store.filePath(first.last() + ".json")), saved);
    }

    void unchangedJobWrittenOnce()
    {
        QTemporaryDir store;
        TransferQueue queue(store.path());
        queue.manager->enqueue(TransferHost::k_Uuid, { "/nonexistent/a" }, "keep-both", false);
        const QString file = store.filePath(queue.last() + ".json");
        // The first call really changes the path and so has to save. The second passes the same
        // path and must not.
        queue.manager->relocateSource(queue.last(), "/elsewhere/a");
        const ino_t written = inode(file);
        QVERIFY(written != 0);
        queue.manager->relocateSource(queue.last(), "/elsewhere/a");
        // A second save through a new file would give another inode, even with the same content,
        // which comparing bytes could not show.
        QCOMPARE(inode(file), written);
        QCOMPARE(readFile(file), queue.manager->jobRecord(*queue.job(queue.last())));
        // Only the owner may read and write the file. Qt reports the rights of the current user
        // separately, and since that user owns the file, both pairs are set.
        QVERIFY(QFileInfo(file).permissions() == (QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadUser | QFileDevice::WriteUser));
    }

    void preferences_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("global");
        QTest::addColumn<int>("streaming");
        QTest::addColumn<QString>("policy");
        QTest::newRow("defaults") << "" << 0 << 1024 << "keep-both";
        // Each value is out of range: 2000000 falls to the upper limit of 1048576, 3 rises to the
        // lower limit of 16, and a policy that is not known becomes "keep-both".
        QTest::newRow("clamped") << "[fileTransfers]\nbandwidthKiB=2000000\nstreamingBandwidthKiB=3\nconflictPolicy=merge\n"
                                 << 1048576 << 16 << "keep-both";
        // A negative limit becomes 0, which means unlimited. The streaming limit is absent and
        // takes its default of 1024, and "skip" is a known policy and is kept.
        QTest::newRow("negative") << "[fileTransfers]\nbandwidthKiB=-5\nconflictPolicy=skip\n" << 0 << 1024 << "skip";
    }

    void preferences()
    {
        QFETCH(QString, ini);
        QFETCH(int, global);
        QFETCH(int, streaming);
        QFETCH(QString, policy);
        // Written before the queue is constructed, because that is when the preferences are read.
        QVERIFY(m_Settings->writeIni(ini.toUtf8()));
        TransferQueue queue;
        QCOMPARE(queue.manager->bandwidthKiB(), global);
        QCOMPARE(queue.manager->streamingBandwidthKiB(), streaming);
        QCOMPARE(queue.manager->conflictPolicy(), policy);
        // The constructor reads; it writes nothing.
        QCOMPARE(m_Settings->iniText().trimmed(), ini.toUtf8().trimmed());
    }

    // Limits are set in KiB per second and the resulting rate is in bytes per second, with 0 for
    // unlimited. While a stream is active and reducing is on, the smaller of the two limits
    // applies, here with the streaming limit at its default of 1024.
    void rateLimit_data()
    {
        QTest::addColumn<int>("global");
        QTest::addColumn<bool>("reduce");
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<qint64>("rate");
        // Unlimited must not win as the smaller number: 0 gives way to the streaming limit, 1024 *
        // 1024 = 1048576.
        QTest::newRow("unlimited, streaming") << 0 << true << true << qint64(1048576);
        // The general limit is already below the streaming one and stays in force: 500 * 1024 =
        // 512000.
        QTest::newRow("500, streaming") << 500 << true << true << qint64(512000);
        QTest::newRow("2048, streaming") << 2048 << true << true << qint64(1048576);
        // With reducing off the stream has no effect: 2048 * 1024 = 2097152.
        QTest::newRow("reduce off") << 2048 << false << true << qint64(2097152);
        QTest::newRow("no stream") << 0 << true << false << qint64(0);
    }

    void rateLimit()
    {
        QFETCH(int, global);
        QFETCH(bool, reduce);
        QFETCH(bool, streaming);
        QFETCH(qint64, rate);
        // The settings are shared with the other tests and rows, so what they stored has to go, or
        // the streaming limit would not be its default.
        QSettings().remove("fileTransfers");
        TransferQueue queue;
        queue.manager->setBandwidthKiB(global);
        queue.manager->setReduceWhileStreaming(reduce);
        queue.manager->setStreamingActive(streaming);
        QCOMPARE(queue.manager->effectiveRate(), rate);
        // The setters clamp as the constructor does, and it is the clamped value that is stored: 0
        // here, and 16 for the streaming limit below.
        queue.manager->setBandwidthKiB(-5);
        QCOMPARE(QSettings().value("fileTransfers/bandwidthKiB").toInt(), 0);
        queue.manager->setStreamingBandwidthKiB(0);
        QCOMPARE(QSettings().value("fileTransfers/streamingBandwidthKiB").toInt(), 16);
        // After shutdown a change is still stored but emits nothing.
        queue.manager->shutdown();
        // Created after shutdown, so a signal from the shutdown itself would not be counted.
        QSignalSpy changed(queue.manager.get(), &FileTransferManager::changed);
        queue.manager->setBandwidthKiB(77);
        QCOMPARE(QSettings().value("fileTransfers/bandwidthKiB").toInt(), 77);
        QCOMPARE(changed.count(), 0);
    }

    // A child uploads to a test host and is killed midway; a new queue over the same store then
    // finishes the job. The host lives through both and logs their requests together, so its
    // totals show whether anything was sent twice.
    void killedAfterCheckpoint()
    {
        TransferHost host;
        QVERIFY(host.start());
        QTemporaryDir store;
        QTemporaryDir sources;
        const QString path = sources.filePath("crash.bin");
        QVERIFY(writeRandomFile(path, 2 * 1024 * 1024));
        // The child is another process and gets the host's address and keys as JSON on its command
        // line.
        const QByteArray target = QJsonDocument(QJsonObject::fromVariantMap(host.target())).toJson(QJsonDocument::Compact);

        ChildProcess child;
        QVERIFY(child.start(QCoreApplication::applicationFilePath(), { "--upload", store.path(), path, QString(target) }));
        QByteArray line;
        QVERIFY(child.readLine(line, TestDeadline::ms()));
        const QJsonObject started = QJsonDocument::fromJson(line).object();
        const QString id = started.value("id").toString();
        // Wait for the checkpoint of the host session and some acknowledged chunks.
        QVERIFY(QTest::qWaitFor([&]() {
            // Both are needed: without "started" in the saved record the new queue would not know
            // of the host session, and without chunks at the host there would be nothing that
            // could be wrongly sent again.
            return QJsonDocument::fromJson(readFile(store.filePath(id + ".json"))).object().value("started").toBool() &&
                   host.requests("/chunk").size() >= 2;
        }, TestDeadline::ms()));
        ::kill(pid_t(started.value("pid").toInteger()), SIGKILL);
        // The value expected for a child that was ended by a signal and did not exit by itself.
        QCOMPARE(child.waitForExit(TestDeadline::ms()), -1);

        TransferQueue queue(store.path());
        queue.target = host.target();
        // Paused and not "unconfirmed", so the checkpoint on disk must have marked the upload as
        // resumable.
        QCOMPARE(queue.state(id), QString("paused"));
        queue.manager->resume(id);
        QVERIFY(queue.waitForState(id, "done"));
        QCOMPARE(fileSha256(host.uploads() + "/crash.bin"), fileSha256(path));
        qint64 received = 0;
        // Adds up the chunk bodies of both processes. Had the resumed upload repeated an
        // acknowledged chunk, the sum would exceed the file's 2097152 bytes.
        for (const QJsonValue& chunk : host.requests("/chunk")) {
            received += chunk.toObject().value("bodyBytes").toInteger();
        }
        QCOMPARE(received, 2 * 1024 * 1024);
        // The only /create came from the killed child, so the new queue went on with that session
        // instead of opening another.
        QCOMPARE(host.requests("/create").size(), 1);
    }
};

int main(int argc, char** argv)
{
    // Decided before Qt Test sees the arguments, as it would reject these options, and before the
    // application object below, since childMain creates its own and a process may have only one.
    if (argc >= 3 && (qstrcmp(argv[1], "--open-store") == 0 || qstrcmp(argv[1], "--upload") == 0)) {
        return childMain(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestTransferStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_transferstore.moc"
