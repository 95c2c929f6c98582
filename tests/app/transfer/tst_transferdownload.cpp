// Downloads and host browsing end to end: the queue, its browser worker and its transfer worker
// against the simulated host's listing and snapshot API over real TLS, writing through the
// real download storage into a temporary destination. A published file carries the host's
// SHA-256, bad pieces append nothing, a restarted client resumes at the storage offset, a
// released snapshot is unconfirmed, folder manifests are checked before anything is queued,
// and a whole folder downloads.

#include "transfer/filetransferworker.h"
#include "transfertestsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QUrlQuery>

namespace {

// Creates the missing parent folders first, so a nested path such as pack/notes/deep/x.txt needs
// one call. The result of mkpath is not looked at; if it failed, the open fails and the function
// returns false. An existing file is truncated, and a short write counts as failure.
bool writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Sizes of the files under the destination's hidden download state.
QList<qint64> stagedSizes(const QString& destination)
{
    QList<qint64> sizes;
    // QDir::Hidden is needed in the filter for names that start with a dot, and Subdirectories
    // because the iterator would otherwise stay on the top level. If the state folder does not
    // exist the iterator yields nothing, so a missing folder and a folder without staged data both
    // give an empty list.
    QDirIterator it(destination + "/.corvantis-download-state", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Only the .part files hold downloaded bytes for these tests; whatever else lies in the
        // state folder is left out, so the sizes can be compared with storage offsets.
        if (it.fileName().endsWith(".part")) {
            sizes << it.fileInfo().size();
        }
    }
    return sizes;
}

// Builds one-byte file entries pack/f0.txt, pack/f1.txt and so on, with distinct names, so a
// manifest made of them can only be refused for its count or its size. Tests put the result in the
// host's reply with setFault, which saves creating thousands of real files.
QJsonArray manifestEntries(int count)
{
    QJsonArray entries;
    for (int i = 0; i < count; i++) {
        const QString name = QString("f%1.txt").arg(i);
        entries.append(QJsonObject { { "path", "pack/" + name }, { "name", name }, { "kind", "file" },
                                     { "bytes", 1 }, { "version", "1" } });
    }
    return entries;
}

} // namespace

// The tests keep their host, folders and queue as locals and declare the queue last, so it is
// destroyed before the host and the folders it works with. What outlives a test is the settings
// fixture and the state that init() resets. The static helpers take the queue as an argument for
// that reason. A _data function supplies the rows for the test of the same name, which runs once
// for each row.
class TestTransferDownload : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Settings;

    // Lists a host folder and waits for the page.
    static bool list(TransferQueue& queue, const QString& path, qint64 offset = 0)
    {
        // The reply arrives later through the event loop, so neither the entries nor the message
        // may be read straight after this call.
        queue.manager->browse(TransferHost::k_Uuid, path, offset);
        // True means only that browsing ended before the deadline, not that the host agreed: a 403
        // reply also ends it. Callers that care about the outcome look at browseMessage() or at
        // the entries.
        return QTest::qWaitFor([&]() { return !queue.manager->browsing(); }, TestDeadline::ms());
    }

    // Searches only the page that is loaded now, so list() has to come first, and an entry on a
    // later page is not found. The first match wins; an unknown name gives an empty map, which
    // callers can test with isEmpty().
    static QVariantMap entry(TransferQueue& queue, const QString& name)
    {
        for (const QVariant& value : queue.manager->remoteEntries()) {
            if (value.toMap().value("name").toString() == name) {
                return value.toMap();
            }
        }
        return {};
    }

    // Downloads a listed entry of the host's browse root into destination; the new row's id.
    static QString download(TransferQueue& queue, const QString& name, const QString& destination)
    {
        // The root is listed again on each call, because download() takes the entry exactly as the
        // host listed it, with its path, size and version tag.
        if (!list(queue, "")) {
            return {};
        }
        const QVariantMap listed = entry(queue, name);
        // Stopping here keeps an empty entry from reaching download(). The browse message is
        // printed because the usual cause is a listing that failed, which the caller would
        // otherwise only see as an empty id.
        if (listed.isEmpty()) {
            qWarning() << "not listed:" << name << queue.manager->browseMessage();
            return {};
        }
        // For a single file the row exists when download() returns, so last() can be read at once.
        // A folder needs its manifest fetched first and adds its rows later, which is why the
        // folder tests call the manager directly and then wait for browsing() to end.
        queue.manager->download(TransferHost::k_Uuid, listed, destination, "keep-both");
        return queue.last();
    }

private slots:
    // The fixture is made here and not in a constructor, because a failed QVERIFY in
    // initTestCase() makes Qt Test skip the whole class. No test then runs with settings that are
    // not valid.
    void initTestCase()
    {
        m_Settings = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Settings->isValid());
    }

    // Qt Test calls this before each test function and again for each data row. The time scale is
    // static and therefore shared by the process, and settings persist between queues, so both are
    // put back here to keep rows independent of their order.
    void init()
    {
        FileTransferWorker::setTimeScale(1.0);
        QSettings().remove("fileTransfers");
    }

    void publishedFileHasHostDigest()
    {
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        QVERIFY(writeRandomFile(root.filePath("movie.bin"), 1000000));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        // A store of its own: its download journal is then the store's, never a shared one.
        QTemporaryDir store;
        TransferQueue queue(store.path());
        queue.target = host.target();
        const QString id = download(queue, "movie.bin", destination.path());
        QVERIFY(!id.isEmpty());
        QVERIFY(queue.waitForState(id, "done"));
        QCOMPARE(queue.job(id)->message, QString("Downloaded and checksum verified."));
        QCOMPARE(fileSha256(destination.filePath("movie.bin")), fileSha256(root.filePath("movie.bin")));
        // The job was given only the folder. Once published, its destination names the file
        // itself, and because the folder was empty the keep-both policy had no reason to change
        // the name.
        QCOMPARE(queue.job(id)->destination, destination.filePath("movie.bin"));
        QCOMPARE(queue.job(id)->sent, 1000000);
        // The snapshot id stays in the record after the job is done, although the snapshot has
        // been released by then.
        QVERIFY(!queue.job(id)->remoteId.isEmpty());
        // 262144-byte pieces, read in order from the stored offset, then one release.
        const QJsonArray reads = host.requests("/read");
        QCOMPARE(reads.size(), 4);
        for (int i = 0; i < reads.size(); i++) {
            const QUrlQuery query(reads.at(i).toObject().value("query").toString());
            QCOMPARE(query.queryItemValue("offset").toLongLong(), i * 262144LL);
            // 1000000 bytes make reads at 0, 262144, 524288 and 786432. The first three ask for
            // 262144 bytes and the last only for the remaining 1000000 - 786432 = 213568, so the
            // client never asks past the end.
            QCOMPARE(query.queryItemValue("count").toLongLong(), qMin<qint64>(262144, 1000000 - i * 262144LL));
        }
        QCOMPARE(host.requests("/release").size(), 1);
        // An empty list here means that no .part file is left behind once the file has been
        // published.
        QCOMPARE(stagedSizes(destination.path()), QList<qint64>());
    }

    // Host file names with markup or odd characters: a portable one downloads under its own
    // name; one the local download storage refuses ends as a failed row that says why, never
    // as a job that waits, and the next download still runs.
    void hostFileNames_data()
    {
        // The portable column decides more than the final state: for a refused name the test also
        // expects that the host is never asked for a snapshot.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("portable");
        QTest::newRow("markup with angle brackets") << "<b>Evil<b> <u>clip.txt" << false;
        QTest::newRow("question mark") << "what?.txt" << false;
        QTest::newRow("device name") << "CON.txt" << false;
        QTest::newRow("trailing dot") << "ends with dot." << false;
        QTest::newRow("escaped markup") << "&lt;b&gt;Evil&lt;b&gt; &amp; clip.txt" << true;
        // A hash would start a fragment and a percent sign an escape in a URL, and %1 is a
        // placeholder for QString::arg, so this name shows that none of these is interpreted on
        // the way.
        QTest::newRow("brackets, hash and percent") << "[b]clip[b] #1 100%.txt" << true;
        QTest::newRow("non-ASCII") << QString::fromUtf8("\u00fcn\u00efcode \u2713 clip.txt") << true;
        // An override would read "photoexe.jpg" on the user's disk as it would in the list.
        QTest::newRow("right-to-left override") << QString("photo") + QChar(0x202e) + "gpj.exe" << false;
        // U+2067 opens a right-to-left isolate. Like the override above, it changes the order in
        // which the characters after it are shown.
        QTest::newRow("isolate") << QString("clip") + QChar(0x2067) + ".txt" << false;
        // Shown with a visible escape in the screens, and kept as it is on the disk.
        QTest::newRow("zero-width space") << QString("clip") + QChar(0x200b) + ".txt" << true;
        QTest::newRow("right-to-left letters") << QString::fromUtf8("\u05d3\u05d5\u05d7.txt") << true;
    }

    void hostFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, portable);
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        QTemporaryDir store;
        // The file is really created under this name in the host's folder, so the file system the
        // test runs on has to accept even the names the client refuses.
        QVERIFY(writeRandomFile(root.filePath(name), 4000));
        QVERIFY(writeRandomFile(root.filePath("after.bin"), 4000));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        QString id;
        {
            // The inner scope destroys this queue before a second one opens the same store. Only
            // the id is kept outside, since both queues are asked about it.
            TransferQueue queue(store.path());
            queue.target = host.target();
            id = download(queue, name, destination.path());
            QVERIFY(!id.isEmpty());
            QCOMPARE(queue.job(id)->name, name);
            if (portable) {
                QVERIFY(queue.waitForState(id, "done"));
                QCOMPARE(fileSha256(destination.filePath(name)), fileSha256(root.filePath(name)));
            }
            else {
                // There is no wait here: the name is judged inside download(), so the row must
                // already have failed when the call returns.
                QCOMPARE(queue.state(id), QString("failed"));
                QCOMPARE(queue.job(id)->message, QString("Unsafe download filename"));
                QCOMPARE(host.requests("/download").size(), 0);
                QVERIFY(QDir(destination.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
                // Nothing to retry: the name stays what the host offers.
                queue.manager->retry(id);
                QCOMPARE(queue.manager->count(), 1);
            }
            const QString after = download(queue, "after.bin", destination.path());
            // download() returns the id of the last row. Had the second call added none, it would
            // return the refused row's id again, and this comparison would catch it.
            QVERIFY(after != id);
            QVERIFY(queue.waitForState(after, "done"));
            QCOMPARE(fileSha256(destination.filePath("after.bin")), fileSha256(root.filePath("after.bin")));
        }
        // The row reads back the same at the next start.
        TransferQueue again(store.path());
        // An empty storage error shows that the record with this name could be read back, which
        // matters because the name is stored exactly as the host sent it, odd characters included.
        QCOMPARE(again.manager->storageError(), QString());
        QCOMPARE(again.state(id), portable ? QString("done") : QString("failed"));
        // Clearing the finished rows takes a refused one as well.
        again.manager->clearFinished();
        QCOMPARE(again.manager->count(), 0);
    }

    void badPiecesAppendNothing_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("corrupt piece") << QJsonObject { { "corruptPiece", true } };
        // The first read asks for offset 0, so a reply that claims offset 1 does not answer the
        // request even if its data is intact.
        QTest::newRow("offset one byte off") << QJsonObject { { "set", QJsonObject { { "offset", 1 } } } };
        // Eight characters are a valid Base64 length, so the asterisk is the only thing wrong with
        // the text.
        QTest::newRow("not base64") << QJsonObject { { "set", QJsonObject { { "data", "AAAA*AAA" } } } };
        // AAAA is valid Base64 but decodes to three bytes, where the first read asked for 262144.
        QTest::newRow("short piece") << QJsonObject { { "set", QJsonObject { { "data", "AAAA" } } } };
        QTest::newRow("piece digest not lowercase hex")
            << QJsonObject { { "set", QJsonObject { { "chunk_sha256", QString(64, 'A') } } } };
    }

    void badPiecesAppendNothing()
    {
        QFETCH(QJsonObject, fault);
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        // 300000 bytes need two reads, 262144 and then 37856. The fault already meets the first
        // one, so the expected offset stays at 0 and not at a piece boundary.
        QVERIFY(writeRandomFile(root.filePath("piece.bin"), 300000));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        QVERIFY(host.setFault("read", fault));
        QTemporaryDir store;
        TransferQueue queue(store.path());
        queue.target = host.target();
        const QString id = download(queue, "piece.bin", destination.path());
        QVERIFY(queue.waitForState(id, "interrupted"));
        QCOMPARE(queue.job(id)->message, QString("Invalid download chunk."));
        QCOMPARE(queue.job(id)->sent, 0);
        QVERIFY(!QFileInfo::exists(destination.filePath("piece.bin")));
        // Either outcome is accepted: no staged file at all, or one that was created but is still
        // empty. A single byte from the bad piece would fail the comparison.
        for (qint64 size : stagedSizes(destination.path())) {
            QCOMPARE(size, 0);
        }
        // Resumed against a healthy host, the same snapshot completes with the true bytes.
        QVERIFY(host.setFault("read", {}));
        queue.manager->resume(id);
        QVERIFY(queue.waitForState(id, "done"));
        QCOMPARE(fileSha256(destination.filePath("piece.bin")), fileSha256(root.filePath("piece.bin")));
        // Resuming asks for the snapshot a second time before it reads on, so there are two
        // /download requests for one job.
        QCOMPARE(host.requests("/download").size(), 2);
    }

    // The state separates two kinds of failure. A snapshot that is gone ends unconfirmed, and its
    // message sends the user back to the listing; a reply that does not match or a host error
    // leaves the job interrupted.
    void snapshotIdentity_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        const QString released = "Download snapshot expired or was released. Refresh Host files and select a new download.";
        // The fault sits on read, so the snapshot request before it succeeds and the loss shows
        // only once data is asked for. The next row loses the snapshot already at the /download
        // request and must end in the same way.
        QTest::newRow("released at read") << "read" << QJsonObject { { "released", true } } << "unconfirmed" << released;
        QTest::newRow("snapshot gone") << "download" << QJsonObject { { "httpStatus", 404 } } << "unconfirmed" << released;
        // The listed file has 4000 bytes, so a snapshot of 5 bytes cannot be the file the user
        // selected, and nothing may be read from it.
        QTest::newRow("other size") << "download" << QJsonObject { { "set", QJsonObject { { "bytes", 5 } } } }
                                    << "interrupted" << "Download snapshot identity changed.";
        QTest::newRow("other version") << "download" << QJsonObject { { "set", QJsonObject { { "version", "7" } } } }
                                       << "interrupted" << "Download snapshot identity changed.";
        // Thirty-two letters A have the right length and are hex digits; only the case is wrong,
        // since session ids are accepted in lower case only.
        QTest::newRow("upper-case id")
            << "download" << QJsonObject { { "set", QJsonObject { { "id", QString(32, 'A') } } } } << "interrupted"
            << "Download snapshot identity changed.";
        // The host's own error text becomes the job's message, so the user reads the reason and
        // not just a status number.
        QTest::newRow("host error") << "download" << QJsonObject { { "httpStatus", 500 }, { "error", "Disk busy." } }
                                    << "interrupted" << "Disk busy.";
    }

    void snapshotIdentity()
    {
        QFETCH(QString, endpoint);
        QFETCH(QJsonObject, fault);
        QFETCH(QString, state);
        QFETCH(QString, message);
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        QVERIFY(writeRandomFile(root.filePath("a.bin"), 4000));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        QVERIFY(host.setFault(endpoint, fault));
        QTemporaryDir store;
        TransferQueue queue(store.path());
        queue.target = host.target();
        const QString id = download(queue, "a.bin", destination.path());
        QVERIFY(queue.waitForState(id, state));
        QCOMPARE(queue.job(id)->message, message);
        QVERIFY(!QFileInfo::exists(destination.filePath("a.bin")));
    }

    void restartResumesAtStorageOffset()
    {
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        QTemporaryDir store;
        // At 64 KiB a second, 600 KiB would take more than nine seconds, so after the first 64 KiB
        // there is still plenty left when the queue is shut down.
        const qint64 size = 600 * 1024;
        QVERIFY(writeRandomFile(root.filePath("slow.bin"), size));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        QString id;
        qint64 stored = 0;
        {
            TransferQueue queue(store.path());
            queue.target = host.target();
            queue.manager->setBandwidthKiB(64);
            id = download(queue, "slow.bin", destination.path());
            QVERIFY(QTest::qWaitFor([&]() { return queue.job(id)->sent >= 64 * 1024; }, TestDeadline::ms()));
            queue.manager->shutdown();
            // Read after shutdown(), when the staged file no longer grows. The size on disk is
            // what the next client must continue from, so it is taken here instead of the job's
            // sent count. value(0) gives 0 if there is no staged file, and the next check refuses
            // that.
            stored = stagedSizes(destination.path()).value(0);
            QVERIFY(stored > 0 && stored < size);
        }
        // The host keeps counting across both clients. The number of reads so far is therefore the
        // index of the first read that the restarted client will make.
        const int readsBefore = int(host.requests("/read").size());
        TransferQueue queue(store.path());
        queue.target = host.target();
        // A job that was running at shutdown comes back paused and does not start by itself, so
        // the test has to call resume().
        QCOMPARE(queue.state(id), QString("paused"));
        // The limit is lifted, as 0 means no limit, so the rest of the file does not take several
        // more seconds.
        queue.manager->setBandwidthKiB(0);
        queue.manager->resume(id);
        QVERIFY(queue.waitForState(id, "done"));
        QCOMPARE(fileSha256(destination.filePath("slow.bin")), fileSha256(root.filePath("slow.bin")));
        // The restarted client named the snapshot it had bound and read on from what it stored.
        const QJsonArray downloads = host.requests("/download");
        QCOMPARE(downloads.size(), 2);
        const QJsonObject resumed = QJsonDocument::fromJson(downloads.at(1).toObject().value("body").toString().toUtf8()).object();
        QCOMPARE(resumed.value("session_id").toString(), queue.job(id)->remoteId);
        const QJsonArray reads = host.requests("/read");
        QVERIFY(reads.size() > readsBefore);
        const QUrlQuery first(reads.at(readsBefore).toObject().value("query").toString());
        QCOMPARE(first.queryItemValue("offset").toLongLong(), stored);
    }

    void cancelAndPause()
    {
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        QVERIFY(writeRandomFile(root.filePath("big.bin"), 512 * 1024));
        QVERIFY(writeRandomFile(root.filePath("other.bin"), 512 * 1024));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        QTemporaryDir store;
        TransferQueue queue(store.path());
        queue.target = host.target();
        // 512 KiB at 32 KiB a second takes 16 seconds, which leaves time to pause one job and
        // cancel the other while they are still in transfer.
        queue.manager->setBandwidthKiB(32);
        const QString paused = download(queue, "big.bin", destination.path());
        // Waiting for the first stored bytes gives the pause an offset to keep; a pause before
        // that would leave nothing to resume from.
        QVERIFY(QTest::qWaitFor([&]() { return queue.job(paused)->sent > 0; }, TestDeadline::ms()));
        queue.manager->pause(paused);
        QVERIFY(queue.waitForState(paused, "paused"));
        const qint64 kept = queue.job(paused)->sent;

        // The second download must make progress while the first stays paused, so a paused job may
        // not hold up the queue.
        const QString canceled = download(queue, "other.bin", destination.path());
        QVERIFY(QTest::qWaitFor([&]() { return queue.job(canceled)->sent > 0; }, TestDeadline::ms()));
        queue.manager->cancel(canceled);
        QVERIFY(queue.waitForState(canceled, "canceled"));
        QCOMPARE(queue.job(canceled)->message, QString("Download canceled."));
        QVERIFY(!QFileInfo::exists(destination.filePath("other.bin")));
        // Exactly one release: the canceled job gave its snapshot back, while the paused one kept
        // its own because it still needs it to resume.
        QCOMPARE(host.requests("/release").size(), 1);

        queue.manager->setBandwidthKiB(0);
        queue.manager->resume(paused);
        QVERIFY(queue.waitForState(paused, "done"));
        QCOMPARE(fileSha256(destination.filePath("big.bin")), fileSha256(root.filePath("big.bin")));
        const QJsonArray reads = host.requests("/read");
        bool resumedAtKept = false;
        for (const QJsonValue& read : reads) {
            resumedAtKept |= QUrlQuery(read.toObject().value("query").toString()).queryItemValue("offset").toLongLong() == kept;
        }
        QVERIFY(resumedAtKept);
    }

    void listingPages()
    {
        TransferHost host;
        QTemporaryDir root;
        for (const char* name : { "a.txt", "b.txt", "c.txt", "d.txt", "e.txt" }) {
            QVERIFY(writeText(root.filePath(name), "x"));
        }
        QVERIFY(host.start({ { "browseRoot", root.path() }, { "pageSize", 3 } }));
        QTemporaryDir store;
        TransferQueue queue(store.path());
        queue.target = host.target();
        QVERIFY(list(queue, ""));
        QCOMPARE(queue.manager->browseMessage(), QString("Showing a page of entries; use Next to continue."));
        QCOMPARE(queue.manager->remoteEntries().size(), 3);
        // The offset of the next page travels in the entries themselves. With five files and a
        // page size of 3, the first page's entries carry 3, and that is the offset passed to the
        // next call.
        for (const QVariant& e : queue.manager->remoteEntries()) {
            QCOMPARE(e.toMap().value("next").toInt(), 3);
        }
        QVERIFY(list(queue, "", 3));
        QCOMPARE(queue.manager->remoteEntries().size(), 2);
        // The count covers this page only, so it says 2 although the folder holds five files.
        QCOMPARE(queue.manager->browseMessage(), QString("2 entries. 0 unsupported entries omitted."));
        // No next value marks the last page. It has to be null and not 0, because 0 would be a
        // valid offset that leads back to the first page.
        QVERIFY(queue.manager->remoteEntries().first().toMap().value("next").isNull());

        QVERIFY(host.setFault("browse", { { "httpStatus", 403 }, { "error", "Folder is not shared." } }));
        QVERIFY(list(queue, "private"));
        QCOMPARE(queue.manager->browseMessage(), QString("Folder is not shared."));

        // The host's status line, however long, is cut before it is shown.
        QVERIFY(host.setFault("browse", { { "httpStatus", 500 }, { "reasonBytes", 200000 } }));
        QVERIFY(list(queue, ""));
        QVERIFY2(queue.manager->browseMessage().startsWith("HTTP 500 reason reason"),
                 qPrintable(queue.manager->browseMessage().left(200)));
        // 200000 bytes of reason text must shrink to a short line. The bound of 600 leaves room
        // for the HTTP 500 prefix and does not pin the exact length of the cut.
        QVERIFY(queue.manager->browseMessage().size() < 600);

        // A host without the transfer API is named as such, not by its transport's words.
        QVERIFY(host.configure({ { "api", false } }));
        QVERIFY(list(queue, ""));
        QCOMPARE(queue.manager->browseMessage(), QString("This Host does not offer file transfer. It needs Corvantis "
                                                         "Host with file transfer enabled in its Web UI."));

        queue.target.clear();
        // browse() is called directly and not through list(), because a missing host is answered
        // within the call. The message is there at once and browsing() never has to be waited for.
        queue.manager->browse(TransferHost::k_Uuid, "", 0);
        QCOMPARE(queue.manager->browseMessage(), QString("Host unavailable or unpaired."));
        QVERIFY(!queue.manager->browsing());
    }

    void manifestRefusals_data()
    {
        // The queued column is the number of rows put in beforehand. The same number must be there
        // afterwards, which shows that a refused folder adds no row, not even for the entries
        // before the bad one.
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<int>("queued");
        QTest::addColumn<QString>("message");
        const QString invalid = "Invalid or non-portable Host folder manifest.";
        const QString limits = "Folder is incomplete or exceeds limits; select supported files individually.";
        // Replaces only the entries of the manifest reply, so the rest of the reply stays as the
        // host made it and the list under test is the only reason for a refusal.
        const auto entries = [](const QJsonArray& list) { return QJsonObject { { "set", QJsonObject { { "entries", list } } } }; };
        const auto file = [](const QString& path, const QString& name, double bytes = 1) {
            return QJsonObject { { "path", path }, { "name", name }, { "kind", "file" }, { "bytes", bytes }, { "version", "1" } };
        };
        // An empty fault leaves the host's real manifest in place. The collision comes from the
        // two files A.txt and a.txt that the test writes into pack.
        QTest::newRow("case collision") << QJsonObject() << 0 << invalid;
        QTest::newRow("outside the folder") << entries({ file("pack/a.txt", "a.txt"), file("other/b.txt", "b.txt") }) << 0 << invalid;
        // The path packed/a.txt starts with the letters of pack but lies in another folder, so the
        // prefix has to be compared together with its separator.
        QTest::newRow("root prefix without separator") << entries({ file("packed/a.txt", "a.txt") }) << 0 << invalid;
        QTest::newRow("escaping path") << entries({ file("pack/../etc/passwd", "passwd") }) << 0 << invalid;
        QTest::newRow("name not the last part") << entries({ file("pack/a.txt", "b.txt") }) << 0 << invalid;
        // 9007199254740992 is 2^53, one more than the largest accepted size. Above 2^53 - 1 a JSON
        // number held as a double can no longer tell neighbouring integers apart.
        QTest::newRow("bytes above 2^53-1") << entries({ file("pack/a.txt", "a.txt", 9007199254740992.0) }) << 0 << invalid;
        QTest::newRow("unknown kind")
            << entries({ QJsonObject { { "path", "pack/l" }, { "name", "l" }, { "kind", "link" }, { "bytes", 0 } } }) << 0 << invalid;
        QJsonObject longVersion = file("pack/a.txt", "a.txt");
        longVersion["version"] = QString(1025, QChar('v'));
        QTest::newRow("version longer than a record keeps") << entries({ longVersion }) << 0 << invalid;
        QTest::newRow("omitted entries") << QJsonObject { { "set", QJsonObject { { "omitted", 1 } } } } << 0 << limits;
        // The folder gets a row of its own, so 4095 entries need 4096 rows, and the earlier job
        // makes 4097. The limit therefore covers the rows already in the queue and not the folder
        // alone.
        QTest::newRow("4095 entries beside one job") << entries(manifestEntries(4095)) << 1 << limits;
    }

    // The job record keeps the listed version tag: one longer than it may hold queues nothing,
    // and a queued download always reads back at the next start.
    void versionTagIsBounded_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("queued");
        QTest::newRow("1024 bytes") << 1024 << 1;
        QTest::newRow("1025 bytes") << 1025 << 0;
        QTest::newRow("60000 bytes") << 60000 << 0;
    }

    void versionTagIsBounded()
    {
        QFETCH(int, length);
        QFETCH(int, queued);
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        QTemporaryDir store;
        QVERIFY(writeText(root.filePath("tag.txt"), "tagged"));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        QVERIFY(host.setFault("browse", QJsonObject { { "set", QJsonObject { { "entries", QJsonArray { QJsonObject {
            { "path", "tag.txt" }, { "name", "tag.txt" }, { "kind", "file" }, { "bytes", 6 },
            { "version", QString(length, QChar('v')) } } } } } } }));
        {
            TransferQueue queue(store.path());
            queue.target = host.target();
            queue.manager->setBandwidthKiB(1);
            QVERIFY(list(queue, ""));
            // The entry is listed whatever the length of its tag; the limit takes effect in
            // download(), not in the listing.
            QVERIFY(!entry(queue, "tag.txt").isEmpty());
            // Called directly and not through the download() helper, since the helper returns the
            // last row's id and some rows of this test expect that there is none.
            queue.manager->download(TransferHost::k_Uuid, entry(queue, "tag.txt"), destination.path(), "keep-both");
            QCOMPARE(queue.manager->count(), queued);
        }
        TransferQueue again(store.path());
        QCOMPARE(again.manager->storageError(), QString());
        QCOMPARE(again.manager->count(), queued);
    }

    void manifestRefusals()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(int, queued);
        QFETCH(QString, message);
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        // The two names differ only in case. This needs a file system that tells them apart; on
        // one that does not, the second write would replace the first and the manifest would hold
        // no collision.
        QVERIFY(writeText(root.filePath("pack/A.txt"), "upper"));
        QVERIFY(writeText(root.filePath("pack/a.txt"), "lower"));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        if (!fault.isEmpty()) {
            QVERIFY(host.setFault("manifest", fault));
        }
        QTemporaryDir store;
        TransferQueue queue(store.path());
        queue.target = host.target();
        for (int i = 0; i < queued; i++) {
            // Adds a row without any transfer, which is enough to take up a place in the queue.
            queue.manager->selectionFailed(TransferHost::k_Uuid, "earlier");
        }
        QVERIFY(list(queue, ""));
        queue.manager->download(TransferHost::k_Uuid, entry(queue, "pack"), destination.path(), "keep-both");
        // Fetching the manifest must already count as browsing when download() returns. Otherwise
        // the wait below would end at once and the old message would be compared.
        QVERIFY(queue.manager->browsing());
        QVERIFY(QTest::qWaitFor([&]() { return !queue.manager->browsing(); }, TestDeadline::ms()));
        QCOMPARE(queue.manager->browseMessage(), message);
        QCOMPARE(queue.manager->count(), queued);
    }

    // A host folder whose own name the local storage refuses queues nothing, whether or not
    // it holds anything; its files are never asked for.
    void unportableFolderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("empty");
        QTest::newRow("question mark, empty") << "what?" << true;
        QTest::newRow("question mark, with a file") << "what?" << false;
        QTest::newRow("isolate, empty") << QString("Ab") + QChar(0x2067) + "cd" << true;
        QTest::newRow("override, with a file") << QString("Ab") + QChar(0x202e) + "cd" << false;
    }

    void unportableFolderNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, empty);
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        QTemporaryDir store;
        QVERIFY(QDir().mkpath(root.filePath(name)));
        // An empty folder has no entries whose paths could show the bad name, so this case passes
        // only if the folder's own name is checked.
        if (!empty) {
            QVERIFY(writeText(root.filePath(name + "/inside.txt"), "inside"));
        }
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        TransferQueue queue(store.path());
        queue.target = host.target();
        QVERIFY(list(queue, ""));
        QVERIFY(!entry(queue, name).isEmpty());
        queue.manager->download(TransferHost::k_Uuid, entry(queue, name), destination.path(), "keep-both");
        QVERIFY(QTest::qWaitFor([&]() { return !queue.manager->browsing(); }, TestDeadline::ms()));
        QCOMPARE(queue.manager->browseMessage(), QString("Invalid or non-portable Host folder manifest."));
        QCOMPARE(queue.manager->count(), 0);
        QCOMPARE(host.requests("/download").size(), 0);
        // Hidden entries are included, so even a .corvantis-download-state folder would be
        // noticed: the refusal comes before the destination is touched.
        QVERIFY(QDir(destination.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    // A folder whose records pass what one folder plan may hold is refused before anything is
    // queued, in a sentence; the store is fine, so nothing blocks and the next download runs.
    void folderTooLargeForItsPlan()
    {
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        QTemporaryDir store;
        QVERIFY(writeText(root.filePath("pack/a.txt"), "a"));
        QVERIFY(writeText(root.filePath("single.txt"), "single"));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        QVERIFY(host.setFault("manifest", { { "set", QJsonObject { { "entries", manifestEntries(2000) } } } }));
        // Deep: every record carries the destination's path, twice.
        QString deep = destination.path();
        // Six levels of 251 characters add 1506 to the path. Carried twice by 2000 records, that
        // is about six million characters before any other field. A component of 250 still fits
        // the usual limit of 255 for one name.
        for (int i = 0; i < 6; i++) {
            deep += "/" + QString(250, QChar('d'));
        }
        QVERIFY(QDir().mkpath(deep));
        TransferQueue queue(store.path());
        queue.target = host.target();
        QVERIFY(list(queue, ""));
        queue.manager->download(TransferHost::k_Uuid, entry(queue, "pack"), deep, "keep-both");
        QVERIFY(QTest::qWaitFor([&]() { return !queue.manager->browsing(); }, TestDeadline::ms()));
        QCOMPARE(queue.manager->browseMessage(),
                 QString("This folder is too large to transfer at once: its 2000 entries take more than the 8 MiB the "
                         "Client can record for one folder. Transfer its subfolders one at a time."));
        QCOMPARE(queue.manager->count(), 0);
        QCOMPARE(queue.manager->storageError(), QString());
        // Neither a plan nor a job record may remain, so a restart on this store would find
        // nothing of the refused folder.
        QCOMPARE(QDir(store.path()).entryList({ "*.plan", "*.json" }, QDir::Files).size(), 0);
        // The same deep destination is used again on purpose. A single file downloads there, so
        // the length of the path alone was not what refused the folder.
        queue.manager->download(TransferHost::k_Uuid, entry(queue, "single.txt"), deep, "keep-both");
        QVERIFY(queue.waitForState(queue.last(), "done"));
    }

    void wholeFolderDownloads()
    {
        TransferHost host;
        QTemporaryDir root;
        QTemporaryDir destination;
        QTemporaryDir store;
        QVERIFY(QDir().mkpath(root.filePath("pack")));
        QVERIFY(writeRandomFile(root.filePath("pack/big.bin"), 400000));
        QVERIFY(writeText(root.filePath("pack/notes/read me.txt"), "hello"));
        QVERIFY(writeText(root.filePath("pack/notes/deep/x.txt"), "x"));
        // An empty folder is known only from its own manifest entry. No file path implies it, so
        // it is lost if folders are made only as parents of files.
        QVERIFY(QDir().mkpath(root.filePath("pack/empty")));
        QVERIFY(host.start({ { "browseRoot", root.path() } }));
        TransferQueue queue(store.path());
        queue.target = host.target();
        QVERIFY(list(queue, ""));
        queue.manager->download(TransferHost::k_Uuid, entry(queue, "pack"), destination.path(), "keep-both");
        QVERIFY(QTest::qWaitFor([&]() { return !queue.manager->browsing(); }, TestDeadline::ms()));
        QCOMPARE(queue.manager->browseMessage(), QString("Folder downloads queued."));
        // The folder itself, three folders and three files, one group.
        QCOMPARE(queue.manager->count(), 7);
        const QString group = queue.manager->jobs().first().groupId;
        QVERIFY(!group.isEmpty());
        for (const FileTransferJob& job : queue.manager->jobs()) {
            QCOMPARE(job.groupId, group);
            QVERIFY(queue.waitForState(job.id, "done"));
        }
        // The row for the folder itself comes first, ahead of the rows for what it holds.
        QCOMPARE(queue.manager->jobs().first().name, QString("pack"));
        QVERIFY(QFileInfo(destination.filePath("pack/empty")).isDir());
        for (const char* file : { "pack/big.bin", "pack/notes/read me.txt", "pack/notes/deep/x.txt" }) {
            QCOMPARE(fileSha256(destination.filePath(file)), fileSha256(root.filePath(file)));
        }
        // The plan was committed and removed; every row has its own record.
        QCOMPARE(QDir(store.path()).entryList({ "*.plan" }, QDir::Files).size(), 0);
        QCOMPARE(QDir(store.path()).entryList({ "*.json" }, QDir::Files).size(), 7);
    }
};

// Runs the tests under a QCoreApplication, which gives the queue an event loop without needing a
// display. The .moc file has to be included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestTransferDownload)
#include "tst_transferdownload.moc"
