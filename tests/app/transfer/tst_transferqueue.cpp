// The queue operations and dispatch of FileTransferManager, and the folder-upload scan over a
// temporary tree. The host holds its settings answer, so the first dispatched job stays
// "checking" and every other job stays where the operations put it.

#include "transfertestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <sys/stat.h>

namespace {

// The form without braces serves twice in controlTable: as the id inside a record and as the stem
// of its "<id>.json" file name.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Succeeds only if exactly one byte was written, so the file is never left empty on success. An
// existing file is truncated first, and a missing parent directory makes open() fail, which is why
// layouts must create directories before their files.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first and a "_data" slot
// before the test it feeds. The host, the settings and the source directory are shared by all
// tests, while each test builds its own TransferQueue, so rows never carry over from one test to
// the next.
class TestTransferQueue : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Settings;
    TransferHost m_Host;
    // One flat directory for the whole run: the same name in two tests is the same path, and
    // file() rewrites it.
    QTemporaryDir m_Files;

    QString file(const QString& name)
    {
        const QString path = m_Files.filePath(name);
        touch(path);
        return path;
    }

    // A queue whose first dispatched job hangs in "checking".
    std::unique_ptr<TransferQueue> queue(const QString& storage = QString())
    {
        auto q = std::make_unique<TransferQueue>(storage);
        // Tests change this field later to alter which host the manager finds: a cleared map means
        // no host, an edited entry a changed one.
        q->target = m_Host.target();
        return q;
    }

    // A queue holding one hanging job, so later jobs stay queued.
    std::unique_ptr<TransferQueue> busyQueue(const QString& storage = QString())
    {
        // Returns null when the job does not reach "checking" in time, because QVERIFY expands to
        // a plain return and cannot be used in a function with a result. Callers therefore have to
        // QVERIFY the pointer before using it.
        auto q = queue(storage);
        q->manager->enqueue(TransferHost::k_Uuid, { file("busy.bin") }, "keep-both", false);
        if (!q->waitForState(q->last(), "checking")) {
            return nullptr;
        }
        return q;
    }

private slots:
    void initTestCase()
    {
        m_Settings = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Settings->isValid());
        QVERIFY(m_Host.start());
        // 600000 ms is ten minutes. Without this delay the first job would move on from
        // "checking", free its place, and let jobs start that the tests expect to find "queued".
        QVERIFY(m_Host.setFault("capabilities", { { "delayMs", 600000 } }));
    }

    void enqueueRules()
    {
        auto q = busyQueue();
        QVERIFY(q);
        // "merge" is not an accepted policy, so the call adds no row and the count stays at the
        // one busy job.
        q->manager->enqueue(TransferHost::k_Uuid, { file("a.bin") }, "merge", false);
        QCOMPARE(q->manager->count(), 1);

        const QString spaced = file("with space.bin");
        // Two sources go in but the count rises only from 1 to 2: the empty string is dropped
        // without a failed row.
        q->manager->enqueue(TransferHost::k_Uuid, { QUrl::fromLocalFile(spaced).toString(QUrl::FullyEncoded), "" },
                            "keep-both", false);
        QCOMPARE(q->manager->count(), 2);
        // Guards the test's own input: only if the URL really holds an escaped space does the path
        // comparison below prove that it was decoded.
        QVERIFY(QUrl::fromLocalFile(spaced).toString(QUrl::FullyEncoded).contains("%20"));
        QCOMPARE(q->job(q->last())->path, spaced);
        QCOMPARE(q->state(q->last()), QString("queued"));
        QVERIFY(!q->job(q->last())->reviewRequired);

        // The policy decides the flag: "skip" marks the job for review, whereas "keep-both" above
        // left it unmarked.
        q->manager->enqueue(TransferHost::k_Uuid, { file("skip.bin") }, "skip", false);
        QVERIFY(q->job(q->last())->reviewRequired);

        const QVariantMap online = q->target;
        // With no host to find, the sources are not dropped but become failed rows, so the user
        // can see them. The busy, spaced and skip jobs fill rows 0 to 2, which puts these two at 3
        // and 4.
        q->target.clear();
        q->manager->enqueue(TransferHost::k_Uuid, { file("b.bin"), file("c.bin") }, "keep-both", false);
        QCOMPARE(q->manager->count(), 5);
        for (int row : { 3, 4 }) {
            QCOMPARE(q->manager->jobs().at(row).state, QString("failed"));
            QCOMPARE(q->manager->jobs().at(row).message, QString("The selected Host is unavailable or no longer paired."));
        }
        q->target = online;
    }

    void fullQueueRefusesOnlyNewJobs()
    {
        auto q = queue();
        // Each call adds one finished row without needing a file. 4095 of them leave exactly one
        // free place below the limit of 4096.
        for (int i = 0; i < 4095; i++) {
            q->manager->selectionFailed(TransferHost::k_Uuid, "no");
        }
        // Three files compete for one place: the first is taken and the other two are refused,
        // giving 4095 + 1 = 4096.
        q->manager->enqueue(TransferHost::k_Uuid, { file("1.bin"), file("2.bin"), file("3.bin") }, "keep-both", false);
        QCOMPARE(q->manager->count(), 4096);
        QCOMPARE(q->manager->queueMessage(), QString("Transfer queue limit reached. Clear finished entries before adding more."));
        // A full queue is reported through queueMessage only; it must not appear as a storage
        // error.
        QCOMPARE(q->manager->storageError(), QString());
        // The accepted job still runs.
        QVERIFY(q->waitForState(q->last(), "checking"));
        // At the limit even a failure notice adds no row.
        q->manager->selectionFailed(TransferHost::k_Uuid, "no");
        QCOMPARE(q->manager->count(), 4096);
        // Removes the 4095 failed rows and keeps the job in "checking". The limit message goes
        // with them, since there is room again.
        q->manager->clearFinished();
        QCOMPARE(q->manager->count(), 1);
        QCOMPARE(q->manager->queueMessage(), QString());
    }

    void controlTable()
    {
        QTemporaryDir store;
        const QString held = newId();
        const QString download = newId();
        // Writes one stored record: a set of defaults, then the entries of o laid over them, so a
        // caller can replace a default such as the certificate. Records have to be on disk before
        // the queue is built over the directory, as the queue picks them up from there.
        const auto save = [&](const QString& id, const QJsonObject& o) {
            QJsonObject r { { "version", 1 }, { "id", id }, { "uuid", TransferHost::k_Uuid }, { "path", file(id) },
                            { "name", id }, { "certificate", m_Host.target().value("certificate").toString() } };
            for (auto it = o.begin(); it != o.end(); ++it) {
                r[it.key()] = it.value();
            }
            QFile f(store.filePath(id + ".json"));
            return f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(r).toJson()) > 0;
        };
        // The remote id and the started flag make this a job with data on the host, which changes
        // what cancel does to it below.
        QVERIFY(save(held, { { "state", "paused" }, { "remote_id", "0123456789abcdef0123456789abcdef" },
                             { "resumable", true }, { "started", true } }));
        QVERIFY(save(download, { { "state", "failed" }, { "direction", "download" }, { "certificate", "OLD PEM" },
                                 { "remote_path", "a.bin" }, { "remote_name", "a.bin" } }));
        auto q = busyQueue(store.path());
        QVERIFY(q);
        const QString busy = q->last();

        q->manager->enqueue(TransferHost::k_Uuid, { file("queued.bin"), file("cancel.bin") }, "keep-both", false);
        // Both files were appended in order, so they are the last two rows. Counting from the end
        // keeps this independent of where the loaded records sit.
        const QString queued = q->manager->jobs().at(q->manager->count() - 2).id;
        const QString canceled = q->last();

        q->manager->pause(queued);
        QCOMPARE(q->state(queued), QString("paused"));
        QCOMPARE(q->job(queued)->message, QString("Paused before upload."));

        q->manager->cancel(canceled);
        QCOMPARE(q->state(canceled), QString("canceled"));
        QCOMPARE(q->job(canceled)->message, QString("Canceled locally. Any unacknowledged Host session expires automatically."));
        // Canceling twice is harmless: the finished state stays as it is.
        q->manager->cancel(canceled);
        QCOMPARE(q->state(canceled), QString("canceled"));

        // Unlike the job above, this one cannot end locally. It returns to "queued" with
        // cancelRemote set and waits for its turn behind the busy job, and a pause must not stop
        // that pending cancel.
        q->manager->cancel(held);
        QCOMPARE(q->state(held), QString("queued"));
        QCOMPARE(q->job(held)->message, QString("Waiting to cancel retained Host data…"));
        QVERIFY(q->job(held)->cancelRemote);
        q->manager->pause(held);
        QCOMPARE(q->state(held), QString("queued"));

        const QVariantMap online = q->target;
        q->target.clear();
        // Without a host the job stays "paused" and only its message changes, so the same resume
        // works once the target is back.
        q->manager->resume(queued);
        QCOMPARE(q->state(queued), QString("paused"));
        QCOMPARE(q->job(queued)->message, QString("Cannot resume: Host is unavailable or pairing changed."));
        q->target = online;
        q->manager->resume(queued);
        QCOMPARE(q->state(queued), QString("queued"));
        QCOMPARE(q->job(queued)->message, QString("Waiting to resume…"));

        const int rows = q->manager->count();
        // The record's certificate differs from the host's, so the retry is refused on the
        // existing row and no new one is added.
        q->manager->retry(download);
        QCOMPARE(q->manager->count(), rows);
        QCOMPARE(q->job(download)->message, QString("Host identity changed; refresh Host files."));

        // Retrying a canceled upload appends a new row with the same path and leaves the old one
        // as a record of the cancel.
        q->manager->retry(canceled);
        QCOMPARE(q->manager->count(), rows + 1);
        QCOMPARE(q->job(q->last())->path, q->job(canceled)->path);
        QCOMPARE(q->state(q->last()), QString("queued"));
        QCOMPARE(q->state(canceled), QString("canceled"));

        // A relative path is stored as absolute, resolved against the current directory.
        q->manager->relocateSource(canceled, "moved.bin");
        QCOMPARE(q->job(canceled)->path, QDir::current().absoluteFilePath("moved.bin"));
        QCOMPARE(q->job(canceled)->message, QString("Source location updated. Resume will verify original content."));
        // A job that is already running keeps its source.
        q->manager->relocateSource(busy, "/elsewhere");
        QVERIFY(q->job(busy)->path != "/elsewhere");

        // While a job is pending the policy is stored but nothing is reviewed again.
        q->manager->setConflictPolicy("replace");
        QCOMPARE(q->manager->conflictPolicy(), QString("replace"));
        QCOMPARE(QSettings().value("fileTransfers/conflictPolicy").toString(), QString("replace"));
        // Policy names are case-sensitive; an unknown one leaves the previous value in force.
        q->manager->setConflictPolicy("Replace");
        QCOMPARE(q->manager->conflictPolicy(), QString("replace"));
        // Puts the value back because the setting is stored through QSettings and outlives this
        // queue.
        q->manager->setConflictPolicy("keep-both");
    }

    void dispatchChecksTheHost_data()
    {
        QTest::addColumn<QVariantMap>("change");
        QTest::addColumn<QString>("state");
        // 0 and 65536 lie just outside the valid range 1 to 65535; 65536 would also wrap to 0 if
        // cut to 16 bits.
        QTest::newRow("port 0") << QVariantMap { { "port", 0 } } << "failed";
        QTest::newRow("port 65536") << QVariantMap { { "port", 65536 } } << "failed";
        QTest::newRow("empty address") << QVariantMap { { "address", "" } } << "failed";
        QTest::newRow("re-paired") << QVariantMap { { "certificate", "RE-PAIRED" } } << "failed";
        QTest::newRow("offline") << QVariantMap { { "uuid", "" } } << "failed";
        QTest::newRow("unchanged") << QVariantMap() << "checking";
    }

    // Two queued jobs when the running one ends: the first for a host whose resolution changed
    // meanwhile, the second for another host. One dispatch settles the first and starts the
    // second, unless the first may run itself.
    void dispatchChecksTheHost()
    {
        QFETCH(QVariantMap, change);
        QFETCH(QString, state);
        auto q = busyQueue();
        QVERIFY(q);
        const QString busy = q->last();
        q->secondTarget = m_Host.target();
        // Only the uuid differs, so the second job still reaches the same running host and can get
        // to "checking".
        q->secondTarget["uuid"] = QString("9a1e6b57-0c59-4b8e-9f2d-2f6c2c1d8e11");
        q->manager->enqueue(TransferHost::k_Uuid, { file("first.bin") }, "keep-both", false);
        const QString first = q->last();
        q->manager->enqueue(q->secondTarget.value("uuid").toString(), { file("second.bin") }, "keep-both", false);
        const QString second = q->last();
        QCOMPARE(q->state(first), QString("queued"));
        QCOMPARE(q->state(second), QString("queued"));
        // Applied after both jobs were accepted, so enqueue saw a valid host and only the check at
        // dispatch can notice the change.
        for (auto it = change.begin(); it != change.end(); ++it) {
            q->target[it.key()] = it.value();
        }
        q->manager->cancel(busy);
        QVERIFY(q->waitForState(busy, "canceled"));
        QVERIFY(q->waitForState(first, state));
        if (state == "failed") {
            QCOMPARE(q->job(first)->message, QString("Host identity or pairing changed. Select the intended Host again."));
            QVERIFY(q->waitForState(second, "checking"));
        }
        else {
            // The first job took the freed place, so the second has to keep waiting.
            QCOMPARE(q->state(second), QString("queued"));
        }
    }

    // A layout is a list of items split by "|", each a kind letter, a colon and a path below the
    // root: d directory, f file, l link, p fifo. The expected entries include the root's own row,
    // so "plain" with three items gives 4; 0 goes with a failing scan, where the count is not
    // compared.
    void folderScan_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("entries");
        const QString names = "Folder contains unsupported or reserved filenames.";
        const QString links = "Folders containing links or special files are not supported.";
        const QString limits = "Folder exceeds the 4096-item, 32-level or path-length limit.";
        QTest::newRow("plain") << "f:a.txt|d:sub|f:sub/b.txt" << "" << 4;
        QTest::newRow("empty") << "" << "" << 1;
        // Device names are refused in any case, with an extension and at any depth. "lpt10" below
        // passes because the reserved names end in a single digit.
        QTest::newRow("Com7.log") << "d:x|f:x/Com7.log" << names << 0;
        QTest::newRow("lpt10") << "f:lpt10" << "" << 2;
        QTest::newRow("trailing dot") << "f:a." << names << 0;
        QTest::newRow("trailing space") << "d:s|f:s/a " << names << 0;
        QTest::newRow("marker") << "f:.CORVANTIS-FOLDER-ID" << names << 0;
        QTest::newRow("link inside") << "f:a.txt|l:b.txt" << links << 0;
        QTest::newRow("fifo") << "p:pipe" << links << 0;
        // U+20AC takes three bytes in UTF-8, so 80 characters are 240 bytes and pass, while 81 are
        // 243 and fail. The limit is on bytes: both names are far shorter when counted in
        // characters.
        QTest::newRow("80 three-byte") << "f:" + QString(80, QChar(0x20ac)) << "" << 2;
        QTest::newRow("81 three-byte") << "f:" + QString(81, QChar(0x20ac)) << names << 0;
        QString deep;
        for (int i = 0; i < 31; i++) {
            // Each round takes the last item, drops its "d:" and adds one level: "d:n", then
            // "d:n|d:n/n", then "d:n|d:n/n|d:n/n/n". After 31 rounds there are 31 directories,
            // which with the root make 32 rows.
            deep += (deep.isEmpty() ? "d:n" : "|d:" + deep.split('|').last().mid(2) + "/n");
        }
        QTest::newRow("31 levels") << deep << "" << 32;
        QTest::newRow("32 levels") << deep + "|d:" + deep.split('|').last().mid(2) + "/n" << limits << 0;
    }

    void folderScan()
    {
        QFETCH(QString, layout);
        QFETCH(QString, message);
        QFETCH(int, entries);
        QTemporaryDir tree;
        const QString root = tree.filePath("Upload");
        QVERIFY(QDir().mkpath(root));
        for (const QString& item : layout.split('|', Qt::SkipEmptyParts)) {
            const QString path = root + "/" + item.mid(2);
            switch (item.at(0).toLatin1()) {
            case 'd': QVERIFY(QDir().mkpath(path)); break;
            case 'f': QVERIFY(touch(path)); break;
            case 'l': QVERIFY(QFile::link(root + "/a.txt", path)); break;
            case 'p': QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
            }
        }
        // Declared before the queue so that it is destroyed after it, and the queue never loses
        // its directory while alive.
        QTemporaryDir store;
        auto q = queue(store.path());
        q->manager->enqueue(TransferHost::k_Uuid, { root }, "keep-both", false);
        const QString id = q->last();
        // A folder first gets a single "scan" row. On success that same row turns into the
        // "directory" row and the entries join it; on failure it stays as the only row and carries
        // the reason.
        QCOMPARE(q->job(id)->kind, QString("scan"));
        if (!message.isEmpty()) {
            QVERIFY(q->waitForState(id, "failed"));
            QCOMPARE(q->job(id)->message, message);
            QCOMPARE(q->manager->count(), 1);
            return;
        }
        QVERIFY(QTest::qWaitFor([&]() { return q->job(id)->kind == "directory"; }, TestDeadline::ms()));
        QCOMPARE(q->manager->count(), entries);
        // The root row's id is the group id of the whole folder, the root included.
        QCOMPARE(q->job(id)->groupId, id);
        QCOMPARE(q->job(id)->name, QString("Upload"));
        for (const FileTransferJob& entry : q->manager->jobs()) {
            QCOMPARE(entry.groupId, id);
            QVERIFY(QFileInfo::exists(store.filePath(entry.id + ".json")));
        }
        // The plan file is only a stage on the way: once the rows and their records exist, none
        // may be left behind.
        QVERIFY(QDir(store.path()).entryList({ "group-*.plan" }).isEmpty());
    }

    void folderScanRefusesRootAndFullQueue()
    {
        auto q = queue();
        q->manager->enqueue(TransferHost::k_Uuid, { "/" }, "keep-both", false);
        QVERIFY(q->waitForState(q->last(), "failed"));
        QCOMPARE(q->job(q->last())->message, QString("Folder contains unsupported or reserved filenames."));

        QTemporaryDir tree;
        const QString root = tree.filePath("Many");
        QVERIFY(QDir().mkpath(root));
        // 4095 files and the folder's own row make exactly 4096, the queue limit.
        for (int i = 0; i < 4095; i++) {
            QVERIFY(touch(root + "/" + QString::number(i)));
        }
        auto full = queue();
        // This one extra row brings the total to 4097. The folder is then refused as a whole
        // instead of being queued in part.
        full->manager->selectionFailed(TransferHost::k_Uuid, "one more row");
        full->manager->enqueue(TransferHost::k_Uuid, { root }, "keep-both", false);
        QVERIFY(full->waitForState(full->last(), "failed"));
        QCOMPARE(full->job(full->last())->message, QString("Transfer queue limit reached."));

        // The same tree fits an empty queue exactly, which works only because the scan row is
        // reused for the directory.
        auto fits = queue();
        fits->manager->enqueue(TransferHost::k_Uuid, { root }, "keep-both", false);
        const QString id = fits->last();
        QVERIFY(QTest::qWaitFor([&]() { return fits->manager->count() == 4096; }, TestDeadline::ms()));
        QCOMPARE(fits->job(id)->kind, QString("directory"));
    }

    // A folder whose records pass what one folder plan may hold fails alone, in a sentence; the
    // store is fine, so nothing blocks and the next upload is queued.
    void folderTooLargeForItsPlan()
    {
        QTemporaryDir tree;
        // Deep: every record carries the path of its file.
        QString root = tree.path();
        // Six names of 250 characters, each with a slash, add 1506 characters to every path. Each
        // name stays below the usual 255-byte limit for one component.
        for (int i = 0; i < 6; i++) {
            root += "/" + QString(250, QChar('d'));
        }
        root += "/Upload";
        QVERIFY(QDir().mkpath(root));
        // 2500 files stay well below the 4096-item limit, so the size of the records is the only
        // limit this folder can hit.
        for (int i = 0; i < 2500; i++) {
            QVERIFY(touch(root + "/" + QString::number(i)));
        }
        QTemporaryDir store;
        auto q = queue(store.path());
        q->manager->enqueue(TransferHost::k_Uuid, { root }, "keep-both", false);
        const QString id = q->last();
        QVERIFY(q->waitForState(id, "failed"));
        QCOMPARE(q->job(id)->message, QString("This folder is too large to transfer at once: its 2500 entries take more "
                                              "than the 8 MiB the Client can record for one folder. Transfer its "
                                              "subfolders one at a time."));
        QCOMPARE(q->manager->storageError(), QString());
        QCOMPARE(q->manager->count(), 1);
        QVERIFY(QDir(store.path()).entryList({ "group-*.plan" }).isEmpty());
        q->manager->enqueue(TransferHost::k_Uuid, { file("after.bin") }, "keep-both", false);
        QVERIFY(q->waitForState(q->last(), "checking"));
    }

    void relocateFolderWhileQueued()
    {
        QTemporaryDir tree;
        const QString root = tree.filePath("Moved");
        QVERIFY(QDir().mkpath(root));
        QVERIFY(touch(root + "/a"));
        auto q = busyQueue();
        QVERIFY(q);
        q->manager->enqueue(TransferHost::k_Uuid, { root }, "keep-both", false);
        const QString id = q->last();
        // The three rows are the busy job, the folder and its one file, so last() is now the file.
        QVERIFY(QTest::qWaitFor([&]() { return q->manager->count() == 3; }, TestDeadline::ms()));
        // Ignored while the folder is still queued: the path must not change under a job that may
        // be dispatched.
        q->manager->relocateFolder(id, tree.path());
        QCOMPARE(q->job(id)->path, root);
        // Both rows are paused before the second attempt. The move then reaches the entries too,
        // swapping the old root for the new one and keeping the rest, so "<root>/a" becomes
        // "<tree>/a".
        q->manager->pause(id);
        q->manager->pause(q->last());
        q->manager->relocateFolder(id, tree.path());
        QCOMPARE(q->job(id)->path, tree.path());
        QCOMPARE(q->job(q->last())->path, tree.path() + "/a");
        QCOMPARE(q->job(q->last())->message, QString("Folder access updated. Resume verifies previously started files."));
    }
};

// The moc output has to be included here because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestTransferQueue)
#include "tst_transferqueue.moc"
