// The pure parts of file transfer: the protocol module's requests, checks and piece sizes, the
// job record with its roles and state groups, and the folder-upload name and limit rules.

#include "deadline.h"
#include "transfer/filetransferjob.h"
#include "transfer/folderscan.h"
#include "transfer/transferprotocol.h"
#include "transfer/uploadsource.h"

#include <QTemporaryFile>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QtTest>

using namespace transfer_protocol;

// The functions under test are called directly, without a host, a queue or a network, so a failure
// points at the rule itself. Most tests compare fixed inputs with fixed results; only the bucket
// test depends on real time. Limits are tested in pairs, with the last accepted value next to the
// first refused one, so a changed limit shows up as one failing line.
class TestTransferProtocol : public QObject
{
    Q_OBJECT

private slots:
    // An empty action stands for two requests, told apart by the upload flag: the settings query,
    // or the older upload in a single request. Named actions go below /api/transfer/v2, and those
    // that concern a session carry its id in the path.
    void endpoints_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("post");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("contentType");
        const QString s = "0123456789abcdef0123456789abcdef";
        QTest::newRow("settings") << false << "" << false << "/api/transfer/capabilities" << "" << QByteArray();
        // The space becomes %20, the plus sign %2B and the accented letter its two UTF-8 bytes
        // %C3%A9, while the tilde stays as it is. A bare plus could be read as a space by the
        // receiver.
        QTest::newRow("older upload") << true << "" << true << "/api/transfer/upload" << "name=a%20b%2B%C3%A9~.txt"
                                      << QByteArray("application/octet-stream");
        // Only create, plan and download carry a JSON body and say so in their content type. The
        // other named actions are marked as octet-stream, even where they send no body.
        QTest::newRow("create") << false << "create" << true << "/api/transfer/v2/create" << "" << QByteArray("application/json");
        QTest::newRow("plan") << false << "plan" << true << "/api/transfer/v2/plan" << "" << QByteArray("application/json");
        QTest::newRow("lookup") << false << "lookup" << false << "/api/transfer/v2/lookup" << "request_id=job-1"
                                << QByteArray("application/octet-stream");
        QTest::newRow("status") << false << "status" << false << "/api/transfer/v2/" + s << "" << QByteArray("application/octet-stream");
        QTest::newRow("chunk") << true << "chunk" << true << "/api/transfer/v2/" + s + "/chunk" << "offset=42"
                               << QByteArray("application/octet-stream");
        QTest::newRow("complete") << false << "complete" << true << "/api/transfer/v2/" + s + "/complete" << ""
                                  << QByteArray("application/octet-stream");
        QTest::newRow("cancel") << false << "cancel" << true << "/api/transfer/v2/" + s + "/cancel" << ""
                                << QByteArray("application/octet-stream");
        // The slash inside the browsed path is escaped as %2F, so the value stays a single query
        // item.
        QTest::newRow("browse") << false << "browse" << false << "/api/transfer/v2/browse" << "path=Games%2FSaves&offset=42"
                                << QByteArray("application/octet-stream");
        QTest::newRow("manifest") << false << "manifest" << false << "/api/transfer/v2/manifest"
                                  << "path=Games%2FSaves&offset=42" << QByteArray("application/octet-stream");
        QTest::newRow("download") << false << "download" << true << "/api/transfer/v2/download" << ""
                                  << QByteArray("application/json");
        QTest::newRow("read") << false << "read" << false << "/api/transfer/v2/" + s + "/read" << "offset=42&count=7"
                              << QByteArray("application/octet-stream");
        QTest::newRow("release") << false << "release" << true << "/api/transfer/v2/" + s + "/release" << ""
                                 << QByteArray("application/octet-stream");
    }

    void endpoints()
    {
        QFETCH(bool, upload);
        QFETCH(QString, action);
        QFETCH(bool, post);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QByteArray, contentType);
        // The same fully filled parameters serve all the rows. A row therefore also shows that an
        // action takes only the fields it needs: the offset 42, for example, must not turn up in
        // the status request.
        RequestParams p;
        p.name = "a b+é~.txt";
        p.sessionId = "0123456789abcdef0123456789abcdef";
        p.requestId = "job-1";
        p.offset = 42;
        p.count = 7;
        p.browsePath = "Games/Saves";
        const Request r = buildRequest(upload, action, p);
        QCOMPARE(r.method == Method::Post, post);
        QCOMPARE(r.path, path);
        QCOMPARE(r.query, query);
        QCOMPARE(r.contentType, contentType);
        // The settings request uses GET too, but its action is empty, and isGetAction() says yes
        // only to named actions. Hence the extra condition.
        QCOMPARE(isGetAction(action), !post && !action.isEmpty());

        // An IPv6 address is passed without brackets, and the URL built from it must still have a
        // separate port.
        const QUrl url = requestUrl({ { "address", "::1" }, { "port", 47984 } }, r);
        QCOMPARE(url.scheme(), QString("https"));
        QCOMPARE(url.port(), 47984);
        QCOMPARE(url.path(), path);
        // Compared in the fully encoded form, so an escape that was encoded a second time, %2F
        // turned into %252F, would be noticed.
        QCOMPARE(url.query(QUrl::FullyEncoded), query);
    }

    void replyCaps()
    {
        QCOMPARE(replyCap("browse"), 1048576);
        QCOMPARE(replyCap("manifest"), 1048576);
        // A read reply needs the larger cap because its data travels as Base64: 262144 bytes
        // become 349528 characters, far more than the 65536 allowed for short replies.
        QCOMPARE(replyCap("read"), 1048576);
        QCOMPARE(replyCap("chunk"), 65536);
        QCOMPARE(replyCap(""), 65536);
    }

    void sessionBody()
    {
        const QVariantMap file { { "conflict", "skip" } };
        // The bytes can be compared literally because QJsonObject keeps its keys sorted and the
        // body is written in compact form.
        QCOMPARE(sessionRequestBody("id", "a.txt", 3, "ab", file),
                 QByteArray(R"({"bytes":3,"conflict":"skip","name":"a.txt","request_id":"id","sha256":"ab"})"));
        // "expected" travels only once approved; folder keys only with a group.
        const QVariantMap entry { { "approved", true }, { "expected", QVariantMap { { "exists", false } } },
                                  { "group_id", "g" }, { "kind", "directory" }, { "relative_path", "d" },
                                  { "group_name", "F" } };
        const QJsonObject body = QJsonDocument::fromJson(sessionRequestBody("id", "d", 0, emptyDigest(), entry)).object();
        // The entry names no conflict policy, so the body falls back to keep-both.
        QCOMPARE(body.value("conflict").toString(), QString("keep-both"));
        QCOMPARE(body.value("expected").toObject().value("exists"), QJsonValue(false));
        QCOMPARE(body.value("group_name").toString(), QString("F"));
        QCOMPARE(body.value("sha256").toString(),
                 QString("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        QVariantMap unapproved = entry;
        // Taking out the approval alone must drop the expected state from the body, although the
        // entry still holds it.
        unapproved.remove("approved");
        QVERIFY(!QJsonDocument::fromJson(sessionRequestBody("id", "d", 0, "", unapproved)).object().contains("expected"));
        // The first request for a download has no session yet. The key is still sent, with an
        // empty value, and is not left out.
        QCOMPARE(downloadRequestBody("r", "", "a/b", "v1"),
                 QByteArray(R"({"path":"a/b","request_id":"r","session_id":"","version":"v1"})"));
    }

    void checks()
    {
        QVERIFY(isInteger(1, 1, k_MaxChunkBytes));
        // Both ends of the range are accepted, 1 and 1048576, and the values just outside, 0 and
        // 1048577, are refused.
        QVERIFY(isInteger(1048576, 1, k_MaxChunkBytes));
        QVERIFY(!isInteger(0, 1, k_MaxChunkBytes));
        QVERIFY(!isInteger(1048577, 1, k_MaxChunkBytes));
        // Nothing is rounded or converted: a fraction and a number written as a string are both
        // refused, even though 7 would be in range.
        QVERIFY(!isInteger(1.5, 1, k_MaxChunkBytes));
        QVERIFY(!isInteger("7", 1, k_MaxChunkBytes));
        QVERIFY(isSessionId(QString("0123456789abcdef0123456789abcdef")));
        QVERIFY(!isSessionId(QString("0123456789ABCDEF0123456789abcdef")));
        // One character short: 31 where an id has 32.
        QVERIFY(!isSessionId(QString("0123456789abcdef0123456789abcde")));
        QVERIFY(isDigest(QString(emptyDigest())));
        QVERIFY(!isDigest(QString(emptyDigest().toUpper())));
        // A final line feed is not part of an id or digest (a pattern's "$" would allow it).
        QVERIFY(!isSessionId(QString("0123456789abcdef0123456789abcdef\n")));
        QVERIFY(!isDigest(QString(emptyDigest() + '\n')));
    }

    void strictBase64_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("padded") << "aGk=" << true << QByteArray("hi");
        QTest::newRow("full block") << "aGV5" << true << QByteArray("hey");
        QTest::newRow("no padding") << "aGk" << false << QByteArray();
        QTest::newRow("outside the alphabet") << "aG*=" << false << QByteArray();
        // The length is right; the minus sign and the underscore belong to the URL-safe variant of
        // Base64, which is not accepted here.
        QTest::newRow("url alphabet") << "a-_=" << false << QByteArray();
        QTest::newRow("white space") << "aG k=" << false << QByteArray();
        // Eight characters, so the length passes; the text is refused because padding may stand
        // only at the very end.
        QTest::newRow("padding inside") << "aG==aGk=" << false << QByteArray();
        // Empty text counts as invalid and not as zero decoded bytes, so a piece without data
        // cannot pass as a good one.
        QTest::newRow("empty") << "" << false << QByteArray();
        QTest::newRow("not Latin-1") << QString::fromUtf8("aGk\u00e9") << false << QByteArray();
    }

    void strictBase64()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        QCOMPARE(decodeBase64Strict(text, &out), valid);
        // The output is compared only after success. On a refusal the caller should rely on the
        // returned false and not on what the buffer holds.
        if (valid) {
            QCOMPARE(out, bytes);
        }
    }

    void errors()
    {
        QCOMPARE(jsonError(R"({"error":")" + QByteArray(2000, 'e') + R"("})").size(), 1024);
        // A null string means that the body held no usable error text, which lets a caller choose
        // a message of its own. A value that is not a string is not converted.
        QVERIFY(jsonError(R"({"error":5})").isNull());
        QVERIFY(jsonError("not json").isNull());
        QCOMPARE(jsonError(R"({"error":"Disk full"})"), QString("Disk full"));
        // Shown in the job's row: no line breaks, terminal codes, bidi or zero-width controls.
        QCOMPARE(jsonError(R"({"error":"Disk\r\nfull\u202e\u009b2J\u200b!"})"), QString("Disk full2J!"));
        // The status message of an XML reply gets the same cleaning: the line feed turns into one
        // space and the two bidi controls disappear without a trace.
        QCOMPARE(xmlStatus(R"(<root status_code="503" status_message="Host&#xA;busy&#x202E;&#x2066;!"/>)").message,
                 QString("Host busy!"));

        const XmlStatus missing = xmlStatus(R"(<?xml version="1.0"?><root status_code="404" status_message="x"/>)");
        // The API counts as missing if the transport itself says 404, or if a reply with HTTP 200
        // carries the status 404 in its XML. With HTTP 500 the XML is not enough, as the last
        // check shows.
        QVERIFY(isMissingApi(200, missing));
        QVERIFY(isMissingApi(404, XmlStatus()));
        QVERIFY(!isMissingApi(500, missing));
    }

    // What an XML status keeps, and whether it rejects the request: only a short number is a
    // status code, and the reason is cut.
    void xmlStatuses_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("rejection");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("messageLength");
        QTest::newRow("refused") << QByteArray(R"(<root status_code="503" status_message="busy"/>)") << true << "503" << 4;
        QTest::newRow("success") << QByteArray(R"(<root status_code="200"/>)") << false << "200" << 0;
        // A minus sign is allowed in front of the digits, so -1 is kept as a code and, not being
        // 200, counts as a rejection.
        QTest::newRow("negative") << QByteArray(R"(<root status_code="-1"/>)") << true << "-1" << 0;
        // 4294967295 does not fit a signed 32-bit integer. The code is kept as text, so nothing
        // overflows; the limit is ten digits, and the next row with eleven loses its code and is
        // no longer a rejection.
        QTest::newRow("ten digits") << QByteArray(R"(<root status_code="4294967295"/>)") << true << "4294967295" << 0;
        QTest::newRow("eleven digits") << QByteArray(R"(<root status_code="42949672950"/>)") << false << "" << 0;
        QTest::newRow("a word") << QByteArray(R"(<root status_code="nope"/>)") << false << "" << 0;
        // Blanks are not trimmed: a code with spaces around it is no code at all.
        QTest::newRow("blank around") << QByteArray(R"(<root status_code=" 401 "/>)") << false << "" << 0;
        QTest::newRow("a number followed by blanks")
            << "<root status_code=\"1" + QByteArray(60000, ' ') + "\"/>" << false << "" << 0;
        QTest::newRow("long reason")
            << "<root status_code=\"1\" status_message=\"" + QByteArray(3000, 'm') + "\"/>" << true << "1" << 1024;
        QTest::newRow("no XML") << QByteArray(R"({"protocol":1})") << false << "" << 0;
    }

    void xmlStatuses()
    {
        QFETCH(QByteArray, body);
        const XmlStatus status = xmlStatus(body);
        // QTEST compares with the named column of the current row, so only the body has to be
        // fetched by hand.
        QTEST(isXmlRejection(status), "rejection");
        QTEST(status.code, "code");
        QTEST(int(status.message.size()), "messageLength");
    }

    void pieceSizes_data()
    {
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<qint64>("chunk");
        QTest::addColumn<qint64>("read");
        QTest::addColumn<double>("burst");
        // chunk: host limit 1 MiB, 10 MiB left; read: 10 MiB left.
        QTest::newRow("unlimited") << qint64(0) << qint64(1048576) << qint64(262144) << 1.0;
        // Sizes are a quarter of a second's worth of bytes, rounded down: 5 / 4 gives 1. The burst
        // is 1 as well, so even a very low rate can still send something.
        QTest::newRow("5 B/s") << qint64(5) << qint64(1) << qint64(1) << 1.0;
        QTest::newRow("8 B/s") << qint64(8) << qint64(2) << qint64(2) << 2.0;
        // A quarter of 4000000 is 1000000, just under the host's limit of 1048576 for a chunk. The
        // read is cut to 262144 and the burst to 65536.
        QTest::newRow("4 MB/s") << qint64(4000000) << qint64(1000000) << qint64(262144) << 65536.0;
        QTest::newRow("3906 KiB/s") << qint64(3906 * 1024) << qint64(999936) << qint64(262144) << 65536.0;
        // 1048579 / 4 is 262144.75, so rounding down lands exactly on the largest read. The next
        // row does the same for the burst with 262147 / 4 = 65536.75.
        QTest::newRow("read edge") << qint64(1048579) << qint64(262144) << qint64(262144) << 65536.0;
        QTest::newRow("burst edge") << qint64(262147) << qint64(65536) << qint64(65536) << 65536.0;
    }

    void pieceSizes()
    {
        QFETCH(qint64, rate);
        QFETCH(qint64, chunk);
        QFETCH(qint64, read);
        QFETCH(double, burst);
        QCOMPARE(uploadChunkSize(rate, 1048576, 10 << 20), chunk);
        // With only 3 bytes left the chunk shrinks to 3, unless the rate already made it smaller,
        // as 5 bytes a second does with 1.
        QCOMPARE(uploadChunkSize(rate, 1048576, 3), qMin<qint64>(chunk, 3));
        QCOMPARE(downloadPieceSize(rate, 10 << 20), read);
        // Without a rate there is no bucket to fill, so the burst column means nothing in the
        // unlimited row.
        if (rate > 0) {
            QCOMPARE(uploadBurst(rate), burst);
        }
    }

    void finalizationTimeout()
    {
        QCOMPARE(finalizationTimeoutMs(0), 120000);
        // Two minutes are the base, and each full 4 MiB adds one second: 4194303 bytes add nothing
        // yet, 4194304 add the first 1000 ms.
        QCOMPARE(finalizationTimeoutMs(4194303), 120000);
        QCOMPARE(finalizationTimeoutMs(4194304), 121000);
        // For the largest size the sum would not fit an int, so the result stops at 2147483647 and
        // does not wrap to a negative timeout.
        QCOMPARE(finalizationTimeoutMs(k_MaxExactBytes), 2147483647);
    }

    // The older upload's body: a token bucket of at most a quarter second at the shared rate,
    // emptied when the rate changes, and no limit at all without a rate.
    void olderUploadBucket()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(QByteArray(100000, 'x'));
        QVERIFY(file.seek(0));
        // The rate is shared and atomic so that it can be changed while the source is open, as the
        // steps below do.
        auto rate = std::make_shared<std::atomic<qint64>>(1000);
        UploadSource source(&file, rate);
        // Unbuffered matters: with its own buffer QIODevice could read ahead and take more from
        // the bucket than the caller asked for, and the byte counts below would no longer hold.
        QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QVERIFY(source.isSequential());
        QVERIFY(!source.seek(5));
        QCOMPARE(source.read(0).size(), 0);
        QVERIFY(QTest::qWaitFor([&]() { return source.bytesAvailable() >= 250; }, TestDeadline::ms()));
        // 300 ms at 1000 bytes a second would bring 300 more bytes. The amount stays at 250, a
        // quarter of the rate, so waiting does not save up a larger burst.
        QTest::qWait(300);
        QCOMPARE(source.bytesAvailable(), 250);
        // Emptied by the read: what comes back is only the refill of the time since, at 1 byte a
        // millisecond, however long a loaded machine keeps the test from looking.
        QElapsedTimer sinceRead;
        sinceRead.start();
        QCOMPARE(source.read(1000).size(), 250);
        const qint64 refilled = source.bytesAvailable();
        // The extra byte covers the part of a millisecond that elapsed() rounds away.
        QVERIFY2(refilled <= 1 + sinceRead.elapsed(), qPrintable(QString::number(refilled)));

        QVERIFY(QTest::qWaitFor([&]() { return source.bytesAvailable() >= 100; }, TestDeadline::ms()));
        rate->store(4000);
        // At the new rate, 100 bytes take 25 ms to gather. Seeing fewer right after the change
        // shows that the old amount was dropped and not carried over.
        QVERIFY(source.bytesAvailable() < 100);

        rate->store(5);
        QVERIFY(QTest::qWaitFor([&]() { return source.bytesAvailable() == 1; }, TestDeadline::ms()));
        // In half a second 2.5 bytes would come in at this rate, yet the bucket stays at one whole
        // byte, the smallest amount that still lets the upload move.
        QTest::qWait(500);
        QCOMPARE(source.bytesAvailable(), 1);

        rate->store(0);
        // With no rate the source offers the whole remainder at once. Only the 250 bytes read
        // earlier are gone; the waiting and the rate changes consumed nothing.
        QCOMPARE(source.bytesAvailable(), 100000 - 250);
        QCOMPARE(source.read(200000).size(), 100000 - 250);
        QVERIFY(source.atEnd());
    }

    void jobRecord()
    {
        const FileTransferJob job;
        QCOMPARE(job.state, QString("queued"));
        QCOMPARE(job.kind, QString("file"));
        QCOMPARE(job.conflict, QString("keep-both"));
        QCOMPARE(job.direction, QString("upload"));
        // Invalid and not an empty map, so a job without an expected state can be told from one
        // that has it.
        QVERIFY(!job.expected.isValid());
        QVERIFY(job.sent == 0 && job.total == 0 && job.speed == 0 && job.scanGeneration == 0);
        QVERIFY(!job.resumable && !job.cancelRemote && !job.started && !job.durable && !job.reviewRequired &&
                !job.approved && !job.destinationRegrant);

        FileTransferJob running;
        running.total = 10000;
        running.sent = 2500;
        // At speed 0 the remaining time is unknown. The role gives -1 and does not divide by zero.
        QCOMPARE(transfer_job::roleValue(running, transfer_job::R_SecondsRemaining).toDouble(), -1.0);
        running.speed = 1000;
        // 10000 - 2500 = 7500 bytes left at 1000 a second make 7.5 seconds.
        QCOMPARE(transfer_job::roleValue(running, transfer_job::R_SecondsRemaining).toDouble(), 7.5);
        // The roles end at 270, so 271 must give an invalid value. The numbers are written out to
        // pin them: they begin at 257, one above Qt::UserRole.
        QVERIFY(!transfer_job::roleValue(running, 271).isValid());
        QCOMPARE(transfer_job::roleNames().value(257), QByteArray("transferId"));
        QCOMPARE(transfer_job::roleNames().value(270), QByteArray("direction"));

        QVERIFY(transfer_job::isPending("canceling"));
        // A job in review belongs to neither group, so code that handles only pending and
        // suspended jobs passes it by.
        QVERIFY(!transfer_job::isPending("review") && !transfer_job::isSuspended("review"));
        QVERIFY(transfer_job::isSuspended("interrupted"));
        QVERIFY(transfer_job::isConflictPolicy("keep-both"));
        // Policy names are compared with their case, so the spelling has to be exact.
        QVERIFY(!transfer_job::isConflictPolicy("Keep-Both"));
        QVERIFY(!transfer_job::isConflictPolicy("merge"));
    }

    void scanNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "notes.txt" << true;
        QTest::newRow("con") << "con" << false;
        // Device names are refused in upper or lower case and with an extension. Only a single
        // digit makes one, so lpt10 and COM10 in the next rows are ordinary names.
        QTest::newRow("Com7.log") << "Com7.log" << false;
        QTest::newRow("lpt10") << "lpt10" << true;
        QTest::newRow("COM10") << "COM10" << true;
        QTest::newRow("trailing dot") << "a." << false;
        QTest::newRow("trailing space") << "a " << false;
        // The marker names are reserved whatever their case, since on a file system that ignores
        // case this one would be the marker itself.
        QTest::newRow("marker upper case") << ".CORVANTIS-FOLDER-ID" << false;
        QTest::newRow("state marker") << ".corvantis-transfer-state" << false;
        QTest::newRow("colon") << "a:b" << false;
        QTest::newRow("control") << QString("a") + QChar(0x1f) << false;
        QTest::newRow("delete") << QString("a") + QChar(0x7f) << false;
        QTest::newRow("empty") << "" << false;
        // The length is counted in UTF-8 bytes and not in characters: the euro sign takes three,
        // so 80 of them make 240 bytes and pass, while 81 make 243 and do not.
        QTest::newRow("80 three-byte") << QString(80, QChar(0x20ac)) << true;
        QTest::newRow("81 three-byte") << QString(81, QChar(0x20ac)) << false;
        QTest::newRow("hidden") << ".profile" << true;
    }

    void scanNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(folder_scan::isAcceptedName(name), accepted);
    }

    void scanLimits()
    {
        using folder_scan::EntryType;
        // An empty result means accepted; otherwise the text says why not. The last argument is
        // the number of entries already taken: with 4095 there is room for one more, with 4096
        // there is none.
        QVERIFY(folder_scan::checkEntry("a", false, EntryType::File, "F/a", 4095).isEmpty());
        QVERIFY(!folder_scan::checkEntry("a", false, EntryType::File, "F/a", 4096).isEmpty());
        QVERIFY(!folder_scan::checkEntry("a", true, EntryType::File, "F/a", 0).isEmpty());
        QVERIFY(!folder_scan::checkEntry("a", false, EntryType::Other, "F/a", 0).isEmpty());
        QString deep = "F";
        // F and 31 further levels make 32 parts, the deepest path accepted. One more level, 33, is
        // refused.
        for (int i = 0; i < 31; i++) {
            deep += "/d";
        }
        QVERIFY(folder_scan::checkEntry("d", false, EntryType::Directory, deep, 0).isEmpty());
        QVERIFY(!folder_scan::checkEntry("d", false, EntryType::Directory, deep + "/d", 0).isEmpty());
        // The path limit is 1024 characters with the folder's name included: F and the slash take
        // two, which leaves 1022 for the rest.
        QVERIFY(folder_scan::checkEntry("a", false, EntryType::File, "F/" + QString(1022, 'a'), 0).isEmpty());
        QVERIFY(!folder_scan::checkEntry("a", false, EntryType::File, "F/" + QString(1023, 'a'), 0).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTransferProtocol)
#include "tst_transferprotocol.moc"
