// Uploads end to end: the queue and its transfer worker against the simulated host's transfer
// API over real TLS pinned to the host certificate. A whole upload with the digest checked at
// the host, both older-host paths, plan and review, a host killed mid-upload and resumed at its
// offset, paced chunks at a rate limit, a source changed between chunks, cancel and pause of a
// running upload, and the request layer's failures (time-outs, pin, oversized replies).

#include "backend/identitymanager.h"
#include "transfer/filetransferworker.h"
#include "transfertestsupport.h"

#include <QFileInfo>
#include <QTcpServer>

namespace {

// The value of one header of a recorded request; null when it was not sent.
QString header(const QJsonValue& request, const QString& name)
{
    // Each recorded header is a two-element array of name and value, and names are compared
    // without regard to case, as HTTP requires. The first match wins. A missing header gives a
    // null string, so toLongLong() on it gives 0 and a comparison with real text fails.
    for (const QJsonValue& h : request.toObject().value("headers").toArray()) {
        if (h.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0) {
            return h.toArray().at(1).toString();
        }
    }
    return {};
}

// Expected at the end of both an uninterrupted upload and one resumed after the host died, so a
// resumed job must reach the same checksum and receipt confirmation. An older host that verifies
// without sessions ends with a shorter text, see olderHosts_data().
const QString k_Verified = "Uploaded and checksum verified. Host completion receipt confirmed.";

} // namespace

// Each test function starts its own host, then creates its queue. With that order of declaration
// the queue is destroyed first, while the host object still exists. What the tests share is the
// settings fixture, the source directory and the worker's static time scale; init() resets the
// time scale and the stored transfers before each run.
class TestTransferUpload : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Settings;
    // Lives as long as the test object, so source files outlast the test that made them. Rows of
    // one data-driven test ask for the same file name again, while different tests use different
    // names.
    QTemporaryDir m_Sources;

    // Returns the full path of a fresh random file, or a null string when it could not be written.
    // Several tests pass the result straight to enqueue(), so a failed write shows up there as a
    // job that misses its expected state.
    QString source(const QString& name, qint64 size)
    {
        const QString path = m_Sources.filePath(name);
        return writeRandomFile(path, size) ? path : QString();
    }

private slots:
    // Qt Test runs this once, before the first init(). The fixture has to exist before init()
    // touches QSettings, and a failed check here keeps all the test functions from running.
    void initTestCase()
    {
        m_Settings = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Settings->isValid());
        QVERIFY(m_Sources.isValid());
    }

    // Qt Test calls this before every test function and again before every data row. The time
    // scale is static, so the 0.02 set by handshakeNeverCompletes() would otherwise shorten the
    // limits of whatever runs next. Removing the key also removes everything stored beneath it.
    void init()
    {
        FileTransferWorker::setTimeScale(1.0);
        QSettings().remove("fileTransfers");
    }

    void wholeUpload()
    {
        TransferHost host;
        QVERIFY2(host.start(), qPrintable(host.process().lastError()));
        TransferQueue queue;
        queue.target = host.target();
        // 5 MiB is 5,242,880 bytes. The five chunk requests expected below therefore average
        // 1,048,576 bytes, or 1 MiB, each.
        const QString path = source("five.bin", 5 * 1024 * 1024);
        queue.manager->enqueue(TransferHost::k_Uuid, { path }, "keep-both", false);
        const QString id = queue.last();
        QVERIFY(queue.waitForState(id, "done"));
        QCOMPARE(queue.job(id)->message, k_Verified);
        QCOMPARE(fileSha256(host.uploads() + "/five.bin"), fileSha256(path));
        QCOMPARE(queue.job(id)->sent, 5 * 1024 * 1024);
        QCOMPARE(queue.job(id)->destination, host.uploads() + "/five.bin");
        QVERIFY(queue.job(id)->resumable);
        QVERIFY(queue.job(id)->started);
        // Every request carried the pinned connection's headers; chunks the whole file's digest.
        const QJsonArray chunks = host.requests("/chunk");
        // The count must be checked before the loop: with no recorded chunks the loop body would
        // never run and its comparisons would pass unnoticed.
        QCOMPARE(chunks.size(), 5);
        for (const QJsonValue& chunk : chunks) {
            QCOMPARE(header(chunk, "X-File-SHA256").toLatin1(), fileSha256(path));
            QCOMPARE(header(chunk, "Content-Type"), QString("application/octet-stream"));
            // Compares what the client announced with the body size the host recorded. An absent
            // header converts to 0 and so cannot match a chunk that carried data.
            QCOMPARE(header(chunk, "Content-Length").toLongLong(), chunk.toObject().value("bodyBytes").toInteger());
        }
        // Qt computes this digest over the certificate's DER form, and toHex() gives lower-case
        // digits. The host's record must use the same form for the comparison to hold.
        const QString clientCert = QString::fromLatin1(
            QSslCertificate(IdentityManager::get()->getCertificate()).digest(QCryptographicHash::Sha256).toHex());
        for (const QJsonValue& request : host.requests("")) {
            QCOMPARE(header(request, "Accept"), QString("application/json"));
            // "close" ends the connection after the reply, so each request makes its own TLS
            // connection. That is why the client certificate is checked for every request and not
            // just for the first.
            QCOMPARE(header(request, "Connection").toLower(), QString("close"));
            QCOMPARE(request.toObject().value("clientCertSha256").toString(), clientCert);
        }
        QCOMPARE(header(host.requests("/create").at(0), "Content-Type"), QString("application/json"));
        // Completing the session sends no body, yet the length must be stated. Leaving the header
        // out would give a null string here, which differs from "0".
        QCOMPARE(header(host.requests("/complete").at(0), "Content-Length"), QString("0"));
    }

    // Three kinds of older host share one fallback, a single upload request, but differ in the
    // final message. A host that answers the settings request without a protocol still confirms
    // the checksum; one that answers 404, whether as an HTTP status or as XML, confirms nothing
    // about the stored content.
    void olderHosts_data()
    {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QJsonObject>("capabilitiesFault");
        QTest::addColumn<QString>("message");
        // QJsonValue() is JSON null, so the host has no usable protocol number. This differs from
        // an unknown number such as 3, which rejectingHost_data() expects to fail instead of
        // falling back.
        QTest::newRow("settings without sessions")
            << QJsonObject { { "protocol", QJsonValue() } } << QJsonObject() << "Uploaded and checksum verified.";
        QTest::newRow("settings 404") << QJsonObject() << QJsonObject { { "httpStatus", 404 } }
                                      << "Uploaded. Older Host does not verify stored content; update Host for verification.";
        QTest::newRow("settings XML 404") << QJsonObject { { "xml404", true } } << QJsonObject()
                                          << "Uploaded. Older Host does not verify stored content; update Host for verification.";
    }

    void olderHosts()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(QJsonObject, capabilitiesFault);
        QFETCH(QString, message);
        TransferHost host;
        QVERIFY(host.start(settings));
        // An empty object marks a row that needs no fault, because its host is already set up
        // through the start settings.
        if (!capabilitiesFault.isEmpty()) {
            QVERIFY(host.setFault("capabilities", capabilitiesFault));
        }
        TransferQueue queue;
        queue.target = host.target();
        const QString path = source("older.bin", 300000);
        queue.manager->enqueue(TransferHost::k_Uuid, { path }, "keep-both", false);
        const QString id = queue.last();
        QVERIFY(queue.waitForState(id, "done"));
        QCOMPARE(queue.job(id)->message, message);
        // The single upload opens no session, so there is no received offset to ask for and
        // nothing to resume from. The request counts below confirm it: one upload request and no
        // chunks.
        QVERIFY(!queue.job(id)->resumable);
        // The test compares the digests itself, so the content is proven intact even in the rows
        // where the client can only report that the host did not verify it.
        QCOMPARE(fileSha256(host.uploads() + "/older.bin"), fileSha256(path));
        QCOMPARE(host.requests("/api/transfer/upload").size(), 1);
        QCOMPARE(host.requests("/chunk").size(), 0);
    }

    // Each row spoils one reply, and the expected state follows from how far the upload had come.
    // Faults in the settings reply end as "failed", before any session exists. Bad replies from
    // create, chunk or complete end as "interrupted", as the session may still be there. A session
    // the host no longer knows ends as "unconfirmed".
    void rejectingHost_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("XML rejection") << "capabilities"
                                       << QJsonObject { { "xmlStatus", QJsonObject { { "code", 401 }, { "message", "Not paired" } } } }
                                       << "failed" << "Host rejected the request (401): Not paired";
        QTest::newRow("disabled") << "capabilities" << QJsonObject { { "set", QJsonObject { { "enabled", false } } } }
                                  << "failed" << "File transfer is disabled on the Host. Enable it in the Web UI and restart.";
        // The source in rejectingHost() has 1,048,577 bytes, one more than this limit of
        // 1,048,576. The row thus pins the exact boundary, and the message shows the limit as 1
        // MiB.
        QTest::newRow("size limit") << "capabilities" << QJsonObject { { "set", QJsonObject { { "max_bytes", 1048576 } } } }
                                    << "failed" << "File exceeds the Host's upload size limit (1 MiB).";
        QTest::newRow("wrong protocol") << "capabilities" << QJsonObject { { "set", QJsonObject { { "protocol", 3 } } } }
                                        << "failed" << "Host did not return valid upload settings. Check pairing and update the Host.";
        // A fractional number is refused outright; it is not rounded to a usable chunk size.
        QTest::newRow("chunk size") << "capabilities" << QJsonObject { { "set", QJsonObject { { "chunk_bytes", 1.5 } } } }
                                    << "failed" << "Invalid Host chunk size.";
        QTest::newRow("429") << "capabilities" << QJsonObject { { "httpStatus", 429 }, { "error", "Slow down." } }
                             << "failed" << "Slow down.";
        // 65,537 bytes is 64 KiB plus one, the smallest reply that goes over the limit.
        QTest::newRow("oversized settings") << "capabilities" << QJsonObject { { "oversizedBody", 65537 } }
                                            << "failed" << "Host response is too large.";
        QTest::newRow("wrong name") << "create" << QJsonObject { { "set", QJsonObject { { "name", "other.bin" } } } }
                                    << "interrupted" << "Host transfer metadata did not match the source. No more data was sent.";
        // The id has 32 hexadecimal digits, half of them upper-case. The client later puts the
        // session id into request paths, so it accepts only the exact form and does not convert
        // the case.
        QTest::newRow("upper-case id") << "create" << QJsonObject { { "set", QJsonObject { { "id", "0123456789ABCDEF0123456789abcdef" } } } }
                                       << "interrupted" << "Invalid transfer session response. Resume to check Host status.";
        QTest::newRow("chunk kept nothing") << "chunk" << QJsonObject { { "keepNothing", true } }
                                            << "interrupted" << "Host did not acknowledge the complete chunk. Resume to check status.";
        // The same 404 means different things by endpoint. On the settings request it marks an
        // older host and starts the single upload; on a chunk it means the session is gone, so the
        // client can no longer tell what the host kept.
        QTest::newRow("session 404") << "chunk" << QJsonObject { { "httpStatus", 404 } } << "unconfirmed"
                                     << "Transfer session expired or Host restarted. Check the destination before retrying as a new upload.";
        // All data has arrived by this point, but without the saved name the client cannot tell
        // where the file ended up, so the job must not count as done.
        QTest::newRow("no saved name") << "complete" << QJsonObject { { "remove", QJsonArray { "saved_as" } } }
                                       << "interrupted" << "Host did not return a saved filename.";
    }

    void rejectingHost()
    {
        QFETCH(QString, endpoint);
        QFETCH(QJsonObject, fault);
        QFETCH(QString, state);
        QFETCH(QString, message);
        TransferHost host;
        QVERIFY(host.start());
        QVERIFY(host.setFault(endpoint, fault));
        TransferQueue queue;
        queue.target = host.target();
        queue.manager->enqueue(TransferHost::k_Uuid, { source("reject.bin", 1048577) }, "keep-both", false);
        const QString id = queue.last();
        QVERIFY(queue.waitForState(id, state));
        QCOMPARE(queue.job(id)->message, message);
    }

    // A reviewed upload stops after the plan and waits. The test checks that nothing was created
    // or sent before approveReviewed(), then that the approved job carries out the planned
    // keep-both copy.
    void planAndReview()
    {
        TransferHost host;
        QVERIFY(host.start());
        TransferQueue queue;
        queue.target = host.target();
        const QString path = source("review.bin", 200000);
        // The same name already stands at the host.
        QVERIFY(QDir().mkpath(host.uploads()));
        // QFile::copy() creates no directories, which is why mkpath() comes first. The copy has
        // the same content as the source, so the keep-both result rests on the name alone: an
        // identical file still counts as a conflict.
        QVERIFY(QFile::copy(path, host.uploads() + "/review.bin"));
        queue.manager->enqueue(TransferHost::k_Uuid, { path }, "keep-both", true);
        const QString id = queue.last();
        QVERIFY(queue.waitForState(id, "review"));
        QCOMPARE(queue.job(id)->message, QString("Review: keep-both. Awaiting your approval."));
        QCOMPARE(queue.manager->reviewSummary(),
                 QString("Review: 0 new files, 1 keep-both copies, 0 skips, 0 replacements, 0 folders."));
        QCOMPARE(host.requests("/create").size(), 0);
        QCOMPARE(host.requests("/chunk").size(), 0);

        queue.manager->approveReviewed();
        QVERIFY(queue.waitForState(id, "done"));
        QCOMPARE(queue.job(id)->destination, host.uploads() + "/review (1).bin");
        // The host records the request body as text, so the JSON inside the JSON record has to be
        // parsed separately.
        const QJsonObject create =
            QJsonDocument::fromJson(host.requests("/create").at(0).toObject().value("body").toString().toUtf8()).object();
        // The create request repeats what the plan found at the destination, here that the name
        // exists. Comparing with QJsonValue(true) also fails when the key is missing, since an
        // undefined value is not equal to false or true.
        QCOMPARE(create.value("expected").toObject().value("exists"), QJsonValue(true));
        QCOMPARE(fileSha256(host.uploads() + "/review (1).bin"), fileSha256(path));
    }

    // The test runs in two phases: a paced upload loses its host after at least 1 MiB has arrived,
    // then a restarted host must be asked for its offset and get only the rest. The job keeps its
    // id and its host session throughout.
    void hostKilledMidUpload()
    {
        TransferHost host;
        QVERIFY(host.start());
        TransferQueue queue;
        queue.target = host.target();
        // Paced so that the upload runs on for seconds after the host holds 1 MiB.
        queue.manager->setBandwidthKiB(1024);
        // At 1 MiB per second, 5 MiB takes about five seconds. Once the first MiB is in, about
        // four seconds remain in which to stop the host mid-upload.
        const QString path = source("killed.bin", 5 * 1024 * 1024);
        queue.manager->enqueue(TransferHost::k_Uuid, { path }, "keep-both", false);
        const QString id = queue.last();
        // What the host has taken, not what the client has written: a chunk the client counts as
        // sent may not have reached the host when it dies.
        const auto held = [&] {
            qint64 bytes = 0;
            for (const QJsonValue& chunk : host.requests("/chunk")) {
                bytes += chunk.toObject().value("bodyBytes").toInteger();
            }
            return bytes;
        };
        // qWaitFor() processes events between checks, so the queue keeps working while the
        // condition is polled. Each check adds up the host's records afresh.
        QVERIFY(QTest::qWaitFor([&]() { return held() >= 1024 * 1024; }, TestDeadline::ms()));
        host.stop();
        QVERIFY(queue.waitForState(id, "interrupted"));
        // The session id has to survive the interruption, because resume() needs it to ask the
        // host how much it holds.
        QVERIFY(!queue.job(id)->remoteId.isEmpty());

        // The checks below see only what this second start records. The first run did create a
        // session, yet they expect no create request.
        QVERIFY(host.start());
        // The target is a value taken before the host was stopped and it includes the port, so it
        // is read again for the restarted host.
        queue.target = host.target();
        queue.manager->setBandwidthKiB(0);
        queue.manager->resume(id);
        QVERIFY(queue.waitForState(id, "done"));
        QCOMPARE(queue.job(id)->message, k_Verified);
        QCOMPARE(fileSha256(host.uploads() + "/killed.bin"), fileSha256(path));
        // The resumed run asked for the session first and sent only what the host lacked.
        QCOMPARE(host.requests("/create").size(), 0);
        // The status request ends in the session id, which serves as the search suffix. If none
        // was recorded, at(0) gives an undefined value and the method comparison fails.
        const QJsonValue status = host.requests("/" + queue.job(id)->remoteId).at(0);
        QCOMPARE(status.toObject().value("method").toString(), QString("GET"));
        QCOMPARE(header(status, "Content-Type"), QString("application/octet-stream"));
        QCOMPARE(header(status, "Content-Length"), QString("0"));
        const QJsonArray chunks = host.requests("/chunk");
        QVERIFY(!chunks.isEmpty());
        // Query items are recorded as name and value pairs in the order sent. This reads the value
        // of the first item of the first chunk, so it depends on the offset leading the query.
        const qint64 first = chunks.at(0).toObject().value("queryItems").toArray().at(0).toArray().at(1).toString().toLongLong();
        qint64 resent = 0;
        for (const QJsonValue& chunk : chunks) {
            resent += chunk.toObject().value("bodyBytes").toInteger();
        }
        QVERIFY2(first >= 1024 * 1024, qPrintable(QString::number(first)));
        // Offset and resent bytes must add up to the file exactly. With a first offset of
        // 1,310,720, for example, 3,932,160 bytes must follow to make 5,242,880. Data sent twice
        // would raise the sum and a gap would lower it.
        QCOMPARE(first + resent, 5 * 1024 * 1024);
    }

    void pacedChunks()
    {
        TransferHost host;
        QVERIFY(host.start());
        TransferQueue queue;
        queue.target = host.target();
        // 13 KiB/s: chunks of a quarter second's worth, 3328 bytes, which an unpaced upload
        // sends in a few milliseconds each.
        queue.manager->setBandwidthKiB(13);
        // 13 KiB is 13,312 bytes and a quarter of that is exactly 3,328, with no remainder. Eight
        // such chunks make a file of 26,624 bytes, so the last chunk is full too and one size
        // check fits them all.
        const int chunkBytes = 13 * 1024 / 4;
        const int chunkCount = 8;
        const QString path = source("paced.bin", chunkCount * chunkBytes);
        queue.manager->enqueue(TransferHost::k_Uuid, { path }, "keep-both", false);
        const QString id = queue.last();
        QVERIFY(queue.waitForState(id, "done"));
        const QJsonArray chunks = host.requests("/chunk");
        QCOMPARE(chunks.size(), chunkCount);
        // The client starts chunk k no earlier than k quarter seconds after its first, which it
        // sends once the host has answered the session's create request: the last one 1.75 s
        // after the host saw that request. The host sees a start only when the request's first
        // byte arrives, later still; only lower bounds hold, a loaded machine may stretch any span.
        const qint64 createdMs = host.requests("/create").at(0).toObject().value("startedMs").toInteger();
        for (int k = 0; k < chunks.size(); k++) {
            const QJsonObject chunk = chunks.at(k).toObject();
            QCOMPARE(chunk.value("bodyBytes").toInteger(), chunkBytes);
            // Both times come from the host's record, so no difference between client and host
            // clocks enters the span.
            const qint64 started = chunk.value("startedMs").toInteger() - createdMs;
            // Allows 5 ms of slack. Chunk 0 needs at least -5 ms, chunk 1 at least 245 ms and
            // chunk 7 at least 1745 ms.
            QVERIFY2(started >= k * 250 - 5,
                     qPrintable(QString("chunk %1 started %2 ms after the session was created").arg(k).arg(started)));
        }
    }

    void sourceChangedBetweenChunks()
    {
        TransferHost host;
        QVERIFY(host.start());
        TransferQueue queue;
        queue.target = host.target();
        queue.manager->setBandwidthKiB(64);
        const QString path = source("changing.bin", 256 * 1024);
        queue.manager->enqueue(TransferHost::k_Uuid, { path }, "keep-both", false);
        const QString id = queue.last();
        // At 64 KiB per second the 256 KiB file takes about four seconds. Waiting for the first
        // sent bytes puts the change after the start of the upload and well before its end.
        QVERIFY(QTest::qWaitFor([&]() { return queue.job(id)->sent > 0; }, TestDeadline::ms()));
        QFile file(path);
        // setFileTime() needs an open file. ReadWrite does not truncate, so size and content stay
        // as they were and the modification time is the only sign of change the client gets.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(queue.waitForState(id, "paused"));
        QCOMPARE(queue.job(id)->message,
                 QString("Source changed or is no longer readable. Restore the original file before resuming."));
        // The part already received must not appear under the final name.
        QVERIFY(!QFileInfo::exists(host.uploads() + "/changing.bin"));
    }

    void cancelAndPauseRunning()
    {
        TransferHost host;
        QVERIFY(host.start());
        TransferQueue queue;
        queue.target = host.target();
        queue.manager->setBandwidthKiB(64);
        queue.manager->enqueue(TransferHost::k_Uuid, { source("cancel.bin", 512 * 1024), source("pause.bin", 512 * 1024) },
                               "keep-both", false);
        // Both paths go in with one call, and the jobs stand in the order of the paths: the first
        // is canceled, the second paused.
        const QString canceled = queue.manager->jobs().at(0).id;
        const QString paused = queue.manager->jobs().at(1).id;
        QVERIFY(QTest::qWaitFor([&]() { return queue.job(canceled)->sent > 0; }, TestDeadline::ms()));
        queue.manager->cancel(canceled);
        // Checked directly after cancel() with no wait in between: the call only marks the job,
        // and "canceled" follows once the host has answered.
        QCOMPARE(queue.state(canceled), QString("canceling"));
        QVERIFY(queue.waitForState(canceled, "canceled"));
        QCOMPARE(queue.job(canceled)->message, QString("Canceled; Host removed the unfinished upload."));
        QCOMPARE(host.requests("/cancel").size(), 1);

        // Waits until the second job has sent data, so that pause() meets a running upload and not
        // one still in the queue.
        QVERIFY(QTest::qWaitFor([&]() { return queue.job(paused)->sent > 0; }, TestDeadline::ms()));
        queue.manager->pause(paused);
        QVERIFY(queue.waitForState(paused, "paused"));
        QCOMPARE(queue.job(paused)->message, QString("Paused. Resume checks the Host's received offset."));
        queue.manager->setBandwidthKiB(0);
        queue.manager->resume(paused);
        QVERIFY(queue.waitForState(paused, "done"));
        QCOMPARE(fileSha256(host.uploads() + "/pause.bin"), fileSha256(m_Sources.filePath("pause.bin")));
    }

    void folderUpload()
    {
        TransferHost host;
        QVERIFY(host.start());
        TransferQueue queue;
        queue.target = host.target();
        // mkpath() makes Album, inner and empty in one go. With the two files added below, that
        // gives the five jobs expected: three folders and two files.
        QVERIFY(QDir().mkpath(m_Sources.filePath("Album/inner/empty")));
        const QString a = m_Sources.filePath("Album/a.bin");
        const QString b = m_Sources.filePath("Album/inner/b.bin");
        QVERIFY(writeRandomFile(a, 70000) && writeRandomFile(b, 1));
        queue.manager->enqueue(TransferHost::k_Uuid, { m_Sources.filePath("Album") }, "keep-both", false);
        // Taken right after enqueue(), when the folder itself is the last job. The jobs for its
        // contents are waited for afterwards, and from then on last() would name another one.
        const QString root = queue.last();
        QVERIFY(QTest::qWaitFor([&]() { return queue.manager->count() == 5; }, TestDeadline::ms()));
        for (const FileTransferJob& job : queue.manager->jobs()) {
            QVERIFY(queue.waitForState(job.id, "done"));
        }
        QCOMPARE(queue.job(root)->message, QString("Folder created and recorded on the Host."));
        QCOMPARE(fileSha256(host.uploads() + "/Album/a.bin"), fileSha256(a));
        QCOMPARE(fileSha256(host.uploads() + "/Album/inner/b.bin"), fileSha256(b));
        QVERIFY(QFileInfo(host.uploads() + "/Album/inner/empty").isDir());
        const QJsonObject create =
            QJsonDocument::fromJson(host.requests("/create").at(0).toObject().value("body").toString().toUtf8()).object();
        // The group id is the id of the folder's own job, which ties the uploads inside to the
        // folder they came from.
        QCOMPARE(create.value("group_id").toString(), root);
        QCOMPARE(create.value("group_name").toString(), QString("Album"));
    }

    void cancelRetainedSession()
    {
        TransferHost host;
        QVERIFY(host.start());
        TransferQueue queue;
        queue.target = host.target();
        queue.manager->setBandwidthKiB(64);
        queue.manager->enqueue(TransferHost::k_Uuid, { source("retained.bin", 512 * 1024) }, "keep-both", false);
        const QString id = queue.last();
        QVERIFY(QTest::qWaitFor([&]() { return queue.job(id)->sent > 0; }, TestDeadline::ms()));
        queue.manager->pause(id);
        QVERIFY(queue.waitForState(id, "paused"));
        // The paused job holds a host session: cancel carries it to the host.
        queue.manager->cancel(id);
        QVERIFY(queue.waitForState(id, "canceled"));
        QCOMPARE(queue.job(id)->message, QString("Canceled; Host removed the unfinished upload."));
        const QJsonArray cancels = host.requests("/cancel");
        QCOMPARE(cancels.size(), 1);
        // Counting the cancel request is not enough: its path must carry this job's session id, or
        // the host would be told to drop something else.
        QVERIFY(cancels.at(0).toObject().value("path").toString().contains(queue.job(id)->remoteId));
    }

    // A cancel answered with anything but "canceled" confirms nothing: the job ends canceled
    // at once and no more data goes out, whether it was running or only held a host session
    // (a job queued just to cancel, which has no source open).
    void cancelNotConfirmedByTheHost_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("hostState");
        QTest::newRow("running, host still uploading") << true << "uploading";
        QTest::newRow("retained session, host still uploading") << false << "uploading";
        // Even a host that says the upload is complete does not turn the cancel into a success.
        // The job ends with the same state and message as in the other rows.
        QTest::newRow("retained session, host claims complete") << false << "complete";
    }

    void cancelNotConfirmedByTheHost()
    {
        QFETCH(bool, running);
        QFETCH(QString, hostState);
        TransferHost host;
        QVERIFY(host.start());
        QVERIFY(host.setFault("cancel", QJsonObject { { "set", QJsonObject { { "state", hostState } } } }));
        TransferQueue queue;
        queue.target = host.target();
        queue.manager->setBandwidthKiB(64);
        queue.manager->enqueue(TransferHost::k_Uuid, { source("unconfirmed.bin", 512 * 1024) }, "keep-both", false);
        const QString id = queue.last();
        QVERIFY(QTest::qWaitFor([&]() { return queue.job(id)->sent > 0; }, TestDeadline::ms()));
        if (!running) {
            queue.manager->pause(id);
            QVERIFY(queue.waitForState(id, "paused"));
        }
        // A session must exist before the cancel, and its id is what separates this job's requests
        // from those of the later job.
        const QString session = queue.job(id)->remoteId;
        QVERIFY(!session.isEmpty());
        queue.manager->cancel(id);
        QVERIFY(queue.waitForState(id, "canceled"));
        QCOMPARE(queue.job(id)->message,
                 QString("Stopped locally; Host cancellation was not confirmed. Its retained session will expire."));
        // Counts only requests whose path contains this session. The job for after.bin sends
        // chunks of its own, so a plain count by suffix would grow even if the canceled job stayed
        // quiet.
        const auto sessionRequests = [&](const QString& suffix) {
            int n = 0;
            for (const QJsonValue& r : host.requests(suffix)) {
                n += r.toObject().value("path").toString().contains(session) ? 1 : 0;
            }
            return n;
        };
        // The baseline is taken after the job reached "canceled". Any chunk recorded for the
        // session later means that data still went out.
        const int chunks = sessionRequests("/chunk");
        // A later job runs to its end; by then the canceled one would have sent again.
        queue.manager->setBandwidthKiB(0);
        queue.manager->enqueue(TransferHost::k_Uuid, { source("after.bin", 4096) }, "keep-both", false);
        QVERIFY(queue.waitForState(queue.last(), "done"));
        QCOMPARE(sessionRequests("/chunk"), chunks);
        // One cancel request and no more: an unconfirmed answer is not followed by a second try,
        // and the session is never completed.
        QCOMPARE(sessionRequests("/cancel"), 1);
        QCOMPARE(sessionRequests("/complete"), 0);
        QCOMPARE(queue.state(id), QString("canceled"));
    }

    // Host texts the job record keeps are bounded: a reply with one too long is refused, a
    // status line of any length reaches the row cut (Qt keeps the host's whole reason phrase),
    // and the saved job reads back at the next start.
    void oversizedHostTexts_data()
    {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("review");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("whole");   // the message is exactly that, else it begins with it
        // Just within the 64 KiB a reply may take, beyond what a saved job may.
        const auto longValue = [](const char* key) {
            // 65,000 characters of one byte each leave 536 bytes of the 65,536 for the rest of the
            // reply. The reply as a whole is thus accepted for reading, and it is the single value
            // that gets refused.
            return QJsonObject { { "set", QJsonObject { { key, QString(65000, QChar('x')) } } } };
        };
        const QJsonObject reason { { "httpStatus", 500 }, { "reasonBytes", 200000 } };
        const QString invalidSession = "Invalid transfer session response. Resume to check Host status.";
        QTest::newRow("settings directory")
            << QJsonObject() << "capabilities" << longValue("directory") << false << "failed"
            << "Host did not return valid upload settings. Check pairing and update the Host." << true;
        QTest::newRow("session dir") << QJsonObject() << "complete" << longValue("dir") << false << "interrupted"
                                     << invalidSession << true;
        QTest::newRow("session saved_as") << QJsonObject() << "complete" << longValue("saved_as") << false << "interrupted"
                                          << invalidSession << true;
        // The plan request is made only for reviewed uploads, so the two plan rows are the ones
        // that set the review column.
        QTest::newRow("plan expected") << QJsonObject() << "plan" << longValue("expected") << true << "failed"
                                       << "Cannot review upload: the Host's reply was not valid" << true;
        // Without a session there is nothing to ask the host about afterwards. A bad reply to the
        // single upload therefore ends as "unconfirmed", where the same fault in a session ends as
        // "interrupted".
        QTest::newRow("older upload dir")
            << QJsonObject { { "protocol", QJsonValue() } } << "upload" << longValue("dir") << false << "unconfirmed"
            << "Host did not confirm a complete upload. Check its destination before retrying." << true;
        QTest::newRow("settings status line") << QJsonObject() << "capabilities" << reason << false << "failed"
                                              << "Upload failed (HTTP 500): reason reason" << false;
        QTest::newRow("plan status line") << QJsonObject() << "plan" << reason << true << "failed"
                                          << "Cannot review upload: HTTP 500 reason reason" << false;
        QTest::newRow("chunk status line") << QJsonObject() << "chunk" << reason << false << "interrupted"
                                           << "Transfer interrupted: HTTP 500 reason reason" << false;
    }

    void oversizedHostTexts()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(QString, endpoint);
        QFETCH(QJsonObject, fault);
        QFETCH(bool, review);
        QFETCH(QString, state);
        QFETCH(QString, message);
        QFETCH(bool, whole);
        TransferHost host;
        QVERIFY(host.start(settings));
        QVERIFY(host.setFault(endpoint, fault));
        // Declared outside the block so that it outlives the first queue and can be opened by the
        // second.
        QTemporaryDir store;
        QString id;
        {
            // The block ends this queue before another one opens the same store, as at a restart
            // of the program.
            TransferQueue queue(store.path());
            queue.target = host.target();
            queue.manager->enqueue(TransferHost::k_Uuid, { source("long.bin", 5000) }, "keep-both", review);
            id = queue.last();
            QVERIFY(queue.waitForState(id, state));
            const QString shown = queue.job(id)->message;
            if (whole) {
                QCOMPARE(shown, message);
            }
            else {
                QVERIFY2(shown.startsWith(message), qPrintable(shown.left(200)));
                // The reason phrase has 200,000 bytes, so a message under 600 characters shows
                // that it was cut. The check above it makes sure that the beginning survived.
                QVERIFY2(shown.size() < 600, qPrintable(QString::number(shown.size())));
            }
        }
        TransferQueue again(store.path());
        QCOMPARE(again.manager->storageError(), QString());
        // The absence of a storage error would also fit an empty store, so the job must be found
        // again under its old id.
        QVERIFY(again.job(id) != nullptr);
    }

    // A status line that ends after its code ("HTTP/1.1 500 ") still leaves the user a reason,
    // on both paths that report the bare status.
    void statusLineWithoutReason_data()
    {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        const QString failed = "Upload failed (HTTP 500): the Host gave no reason";
        QTest::newRow("upload settings") << QJsonObject() << "capabilities" << "failed" << failed;
        QTest::newRow("older single upload")
            << QJsonObject { { "protocol", QJsonValue() } } << "upload" << "failed" << failed;
    }

    void statusLineWithoutReason()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(QString, endpoint);
        QFETCH(QString, state);
        QFETCH(QString, message);
        TransferHost host;
        QVERIFY(host.start(settings));
        // The same fault goes to two endpoints: the settings request, and the single upload that
        // follows when the host has no protocol. Both must fill the missing reason with the same
        // words.
        QVERIFY(host.setFault(endpoint, QJsonObject { { "httpStatus", 500 }, { "noReason", true } }));
        QTemporaryDir store;
        TransferQueue queue(store.path());
        queue.target = host.target();
        queue.manager->enqueue(TransferHost::k_Uuid, { source("bare.bin", 5000) }, "keep-both", false);
        const QString id = queue.last();
        QVERIFY(queue.waitForState(id, state));
        QCOMPARE(queue.job(id)->message, message);
    }

    // A host that does not offer file transfer at all (every request answers 404) is named as
    // such, reviewed or not, and Retry says the same.
    void hostWithoutTransfer_data()
    {
        QTest::addColumn<bool>("review");
        QTest::newRow("reviewed, as every upload the screens start") << true;
        // A 404 on the settings request alone leads to the single upload, as olderHosts() shows.
        // Here that upload gets 404 as well, and only then is the host known to offer no transfer.
        QTest::newRow("not reviewed: the older single upload is tried") << false;
    }

    void hostWithoutTransfer()
    {
        QFETCH(bool, review);
        const QString message = "This Host does not offer file transfer. It needs Corvantis Host with file transfer "
                                "enabled in its Web UI.";
        TransferHost host;
        QVERIFY(host.start({ { "api", false } }));
        TransferQueue queue;
        queue.target = host.target();
        queue.manager->enqueue(TransferHost::k_Uuid, { source("nowhere.bin", 5000) }, "keep-both", review);
        const QString id = queue.last();
        QVERIFY(queue.waitForState(id, "failed"));
        QCOMPARE(queue.job(id)->message, message);
        QCOMPARE(queue.manager->failedCount(), 1);
        queue.manager->retry(id);
        // retry() adds a new job and leaves the failed one in place, which is why the last id
        // changes and the failed count goes from 1 to 2.
        QVERIFY(queue.last() != id);
        QVERIFY(queue.waitForState(queue.last(), "failed"));
        QCOMPARE(queue.job(queue.last())->message, message);
        QCOMPARE(queue.manager->failedCount(), 2);
    }

    // A peer that accepts the connection and never starts TLS.
    void handshakeNeverCompletes()
    {
        // Set before the job is queued, so that its connection already runs under the shortened
        // limit.
        FileTransferWorker::setTimeScale(0.02);
        TransferHost host;
        QVERIFY(host.start());
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        TransferQueue queue;
        queue.target = host.target();
        // Only the port is replaced. The other target values still come from a real host, so the
        // job gets as far as connecting and then meets a server that never writes a byte.
        queue.target["port"] = int(silent.serverPort());
        QElapsedTimer clock;
        // Started before enqueue(), so the measured span includes the whole wait. The lower bound
        // of 285 ms is 300 ms less 5 %.
        clock.start();
        queue.manager->enqueue(TransferHost::k_Uuid, { source("silent.bin", 1000) }, "keep-both", false);
        const QString id = queue.last();
        QVERIFY(queue.waitForState(id, "failed"));
        QCOMPARE(queue.job(id)->message, QString("Transfer timed out without network progress."));
        // The connection limit (15 s, scaled to 300 ms) ended it, after the peer had the connection.
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY(silent.hasPendingConnections());
        QVERIFY2(clock.elapsed() >= 285, qPrintable(QString::number(clock.elapsed())));
    }

    void requestFailures_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("foreignPin");
        QTest::addColumn<QString>("message");
        // Here the connection is made and the settings reply is held back for 10 s, unlike in
        // handshakeNeverCompletes(), where TLS never starts. Both end with the same message.
        QTest::newRow("no answer") << QJsonObject { { "delayMs", 10000 } } << false
                                   << "Transfer timed out without network progress.";
        QTest::newRow("other certificate") << QJsonObject() << true
                                           << "Host certificate changed. Check the Host and pair again.";
    }

    void requestFailures()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, foreignPin);
        QFETCH(QString, message);
        // Only the silent host needs shorter limits; a slow handshake must not end the other row.
        FileTransferWorker::setTimeScale(foreignPin ? 1.0 : 0.05);
        TransferHost host;
        QVERIFY(host.start());
        QVERIFY(host.setFault("capabilities", fault));
        TransferQueue queue;
        queue.target = host.target();
        if (foreignPin) {
            TransferHost other;
            QVERIFY(other.start());
            // Only the pinned certificate is swapped; address and port still lead to the first
            // host, which then presents a certificate other than the pinned one. The second host
            // is needed just for this value and ends with the block.
            queue.target["certificate"] = other.target().value("certificate");
            queue.manager->enqueue(TransferHost::k_Uuid, { source("fail.bin", 1000) }, "keep-both", false);
            // Dispatch compares the stored pin with a fresh resolution: both say the other host.
        }
        else {
            queue.manager->enqueue(TransferHost::k_Uuid, { source("fail.bin", 1000) }, "keep-both", false);
        }
        const QString id = queue.last();
        QVERIFY(queue.waitForState(id, "failed"));
        QCOMPARE(queue.job(id)->message, message);
    }
};

// Supplies main() with an application object and its event loop, which the waits depend on. The
// generated file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestTransferUpload)
#include "tst_transferupload.moc"
