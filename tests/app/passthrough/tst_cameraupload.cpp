// The camera transport against the fake host: acknowledgements, kept-alive connections, the
// reply parser's limits, six operations on six connections, deadlines, pinning and shutdown.

#include "deadline.h"
#include "passthroughhost.h"

#include "backend/nvhttp.h"
#include "passthrough/cameraupload.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSet>
#include <QTest>

#include <optional>

using camera_upload::Result;
using kvt_camera::status;

namespace {

// The host and the client need the same key and camera identifier: initTestCase gives them to the
// host, and connection() derives the session keys from them.
const QByteArray k_StreamKey = QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100");
const QByteArray k_CameraId = QByteArray::fromHex("c0ffee00c0ffee00c0ffee00c0ffee00");
// The parser and transport failures below end with this message. The next one is for a reply that
// is sound as HTTP but is not a valid answer to the operation sent.
const QString k_Failed = QStringLiteral("Camera upload failed. Check the Linux Host camera setup and connection.");
const QString k_InvalidAck = QStringLiteral("Invalid Host camera acknowledgement.");

// The program's deadline counts connecting and the TLS handshake, which on a loaded machine can
// use it up (six fresh handshakes at once took over 1.5 s beside stress-ng); the cases about
// anything but the deadline give their operations this long.
constexpr int k_GenerousDeadlineMs = 30000;

// Builds a host rule that answers with these chunks as they stand, apart from "{ack}", which the
// host replaces with the 57-byte acknowledgement. The delay is left out of the rule when it is
// zero.
QJsonObject raw(const QStringList& chunks, int chunkDelayMs = 0)
{
    QJsonObject rule{ { "raw", QJsonArray::fromStringList(chunks) } };
    if (chunkDelayMs > 0) {
        rule["chunkDelayMs"] = chunkDelayMs;
    }
    return rule;
}

// The head of a good reply, including the blank line that ends it, so a caller adds just the body.
// Extra headers must each bring their own line end, because they are inserted as they are.
QString ok200(const QString& extraHeaders = QString())
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" + extraHeaders
        + "Content-Length: 57\r\n\r\n";
}

} // namespace

// One host serves all the tests, and init() puts its rules, certificate and records back before
// each. The tests create their own Uploader, so sequence numbers start at 1 and no connection is
// carried over, which the exact counts below depend on.
class TestCameraUpload : public QObject
{
    Q_OBJECT

    PassthroughHost m_Host;
    // The host is started with this identity and the connections present the same one, so both
    // sides have to use the value made in initTestCase.
    QSslConfiguration m_Identity;
    std::shared_ptr<const camera_upload::Connection> m_Connection;

    // Everything but the pinned certificate is the same for all callers, so a test can address the
    // same host with a different pin. Modes, codecs and window are set to their widest values so
    // that they do not limit a test.
    std::shared_ptr<const camera_upload::Connection> connection(const QSslCertificate& pin)
    {
        auto c = std::make_shared<camera_upload::Connection>();
        c->endpoint = m_Host.baseUrl();
        c->endpoint.setPath("/api/camera/v1");
        c->certificate = pin;
        c->identity = m_Identity;
        c->keys = kvt_camera::session_keys(kvt_camera::view(k_StreamKey), kvt_camera::view(k_CameraId));
        c->modes = kvt_camera::supported_modes;
        c->window = kvt_camera::max_in_flight;
        c->codecs = kvt_camera::all_codecs;
        return c;
    }

    // Sends one operation and waits for its completion.
    Result run(camera_upload::Uploader& uploader, int op, const QByteArray& payload = QByteArray(),
               std::shared_ptr<RequestCancellation> shutdown = {},
               std::shared_ptr<const camera_upload::Connection> conn = {})
    {
        std::optional<Result> out;
        // An omitted connection falls back to the shared one, and an omitted flag to a fresh one
        // that nobody cancels.
        uploader.send(conn ? conn : m_Connection, op, payload,
                      shutdown ? shutdown : std::make_shared<RequestCancellation>(),
                      [&out](const Result& r) { out = r; });
        QElapsedTimer timer;
        timer.start();
        // The completion arrives through the event loop, so the wait has to keep it running. It
        // lasts ten seconds longer than the longest deadline in use, so the uploader's own
        // deadline ends an operation first. A completion delivered inside send() skips the loop
        // altogether.
        while (!out && timer.elapsed() < k_GenerousDeadlineMs + 10000) {
            QTest::qWait(2);
        }
        // The stand-alone message tells a completion that never came from a failure the uploader
        // reported.
        return out.value_or(Result{ false, QStringLiteral("no completion") });
    }

    int connections() { return m_Host.stats()["connections"].toInt(); }

private slots:
    // The order matters: the host needs the identity to start, and connection() reads the host's
    // address and certificate, so it comes last.
    void initTestCase()
    {
        m_Identity = PassthroughHost::makeIdentity();
        QVERIFY(m_Host.start(m_Identity));
        QVERIFY(m_Host.setSession(k_StreamKey, QByteArray(), k_CameraId));
        m_Connection = connection(m_Host.certificate());
    }

    // A test that stops at a failed check leaves its rules and certificate behind, so the reset
    // happens before a test and not after it. The records are cleared last.
    void init()
    {
        QVERIFY(m_Host.useCertificate("pinned"));
        QVERIFY(m_Host.setCameraRules(-1, {}));
        for (int op = 0; op <= 5; op++) QVERIFY(m_Host.setCameraRules(op, {}));
        QVERIFY(m_Host.clear());
    }

    void acknowledgedOperationsShareAConnection()
    {
        camera_upload::Uploader uploader(nullptr, k_GenerousDeadlineMs);
        const Result start = run(uploader, kvt_camera::op_start_mode, QByteArray(1, '\x02'));
        QVERIFY2(start.ok, qPrintable(start.message));
        QCOMPARE(start.status, status::ready);
        QCOMPARE(start.sequence, quint64(1));
        QVERIFY(start.authenticated);
        const Result frame = run(uploader, kvt_camera::op_frame, QByteArray(1000, 'j'));
        QVERIFY(frame.ok);
        QCOMPARE(frame.sequence, quint64(2));

        const QJsonArray records = m_Host.records(0, true);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0]["seq"].toInt(), 1);
        QCOMPARE(records[0]["op"].toInt(), 3);
        QCOMPARE(QByteArray::fromBase64(records[0]["payload"].toString().toLatin1()), QByteArray(1, '\x02'));
        QCOMPARE(records[1]["op"].toInt(), 1);
        QCOMPARE(records[1]["length"].toInt(), 1000);
        // The matching connection numbers show that both operations travelled together, and the
        // count of 1 shows that no spare connection was opened besides.
        QCOMPARE(records[0]["conn"], records[1]["conn"]);
        QCOMPARE(connections(), 1);
    }

    // The same status can be a success or a failure depending on the operation. Status 8 is fine
    // for a video unit (5) but not for a frame (1), and status 6 is fine for a frame but not for a
    // stop (2). A skipped frame does no harm, while a start or stop has to take effect.
    void statuses_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        const QString unavailable = QStringLiteral("Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.");
        QTest::newRow("start ready") << 0 << 0 << true << QString();
        QTest::newRow("frame stale") << 1 << 4 << true << QString();
        QTest::newRow("frame throttled") << 1 << 6 << true << QString();
        QTest::newRow("frame buffered") << 1 << 8 << false << unavailable;
        QTest::newRow("unit keyframe") << 5 << 7 << true << QString();
        QTest::newRow("unit buffered") << 5 << 8 << true << QString();
        QTest::newRow("start stale") << 4 << 4 << false << unavailable;
        QTest::newRow("stop throttled") << 2 << 6 << false << unavailable;
        QTest::newRow("start busy") << 3 << 3 << false << QStringLiteral("The Host camera is in use by another session.");
        QTest::newRow("start unsupported") << 4 << 2 << false << unavailable;
        QTest::newRow("status 9") << 1 << 9 << false << k_Failed;
    }
    void statuses()
    {
        QFETCH(int, op);
        QFETCH(int, value);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        const Result pure = camera_upload::classify(op, 77, static_cast<unsigned char>(value));
        QCOMPARE(pure.ok, ok);
        QCOMPARE(pure.message, message);
        // Being authenticated is separate from success: a refusal such as "busy" is still a
        // genuine answer from the host. Status 9 lies outside the known range and does not count
        // as one.
        QCOMPARE(pure.authenticated, value <= 8);

        // The same through the host: the connection stays unless the reply failed the parser.
        QVERIFY(m_Host.setCameraRules(op, { QJsonObject{ { "status", value } } }));
        camera_upload::Uploader uploader(nullptr, k_GenerousDeadlineMs);
        // Operation 4 carries two bytes, mode and codec, while the others are sent with an empty
        // payload here.
        const Result first = run(uploader, op, op == 4 ? QByteArray("\x02\x01", 2) : QByteArray());
        QCOMPARE(first.ok, ok);
        QCOMPARE(first.message, message);
        if (value <= 8) {
            QCOMPARE(int(first.status), value);
        }
        // The second operation is there for the connection count alone: it either reuses the first
        // connection or has to open another.
        run(uploader, op, op == 4 ? QByteArray("\x02\x01", 2) : QByteArray());
        QCOMPARE(connections(), value <= 8 ? 1 : 2);
    }

    // "kept" says whether the connection may serve the next operation. It is separate from "ok",
    // since a good reply can still end the connection.
    void replyParser_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("kept");
        QStringList pieces;
        const QString head = ok200();
        // The head has 79 characters and so goes out as 16 pieces, 3 ms apart. The parser has to
        // collect them across reads before it can judge the head.
        for (int i = 0; i < head.size(); i += 5) pieces << head.mid(i, 5);
        pieces << "{ack}";
        QTest::newRow("head in small pieces") << 0 << raw(pieces, 3) << true << QString() << true;
        // The chunk is 17 + 7 + 8200 = 8224 bytes long and has no blank line, so the parser must
        // give up at its size limit instead of waiting for an end.
        QTest::newRow("8193 bytes without a head end") << 0 << raw({ "HTTP/1.1 200 OK\r\nX-Pad: " + QString(8200, 'a') }) << false << k_Failed << false;
        QTest::newRow("HTTP/1.0") << 0 << raw({ "HTTP/1.0 200 OK\r\nContent-Length: 57\r\n\r\n{ack}" }) << false << k_Failed << false;
        QTest::newRow("status 204") << 0 << raw({ "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n" }) << false << k_Failed << false;
        QTest::newRow("429, no body, on a frame") << 1 << raw({ "HTTP/1.1 429 Too Many\r\nContent-Length: 0\r\n\r\n" }) << true << QString() << true;
        // A frame may be dropped when the host is busy, but a start may not, so the same reply
        // that passes for operation 1 is no acknowledgement here and also costs the connection.
        QTest::newRow("429 on a start") << 0 << raw({ "HTTP/1.1 429 Too Many\r\nContent-Length: 0\r\n\r\n" }) << false << k_InvalidAck << false;
        // A lenient number parser would read +57 as 57; the length must consist of digits alone.
        QTest::newRow("Content-Length +57") << 0 << raw({ "HTTP/1.1 200 OK\r\nContent-Length: +57\r\n\r\n{ack}" }) << false << k_Failed << false;
        // The two values agree and the reply is refused all the same: a repeated length is not
        // accepted in any form.
        QTest::newRow("doubled Content-Length") << 0 << raw({ "HTTP/1.1 200 OK\r\nContent-Length: 57\r\nContent-Length: 57\r\n\r\n{ack}" }) << false << k_Failed << false;
        QTest::newRow("Transfer-Encoding") << 0 << raw({ "HTTP/1.1 200 OK\r\nTransfer-Encoding: identity\r\nContent-Length: 57\r\n\r\n{ack}" }) << false << k_Failed << false;
        // No body follows, so the refusal has to come from the head: a 200 reply must announce
        // exactly 57 bytes.
        QTest::newRow("Content-Length 56, body held") << 0 << raw({ "HTTP/1.1 200 OK\r\nContent-Length: 56\r\n\r\n" }) << false << k_Failed << false;
        QTest::newRow("Content-Length 258 on 429") << 1 << raw({ "HTTP/1.1 429 Slow\r\nContent-Length: 258\r\n\r\n" }) << false << k_Failed << false;
        QTest::newRow("no Content-Length") << 0 << raw({ "HTTP/1.1 200 OK\r\n\r\n{ack}" }) << false << k_Failed << false;
        QTest::newRow("header line without a name") << 0 << raw({ "HTTP/1.1 200 OK\r\n: x\r\nContent-Length: 57\r\n\r\n{ack}" }) << false << k_Failed << false;
        // The header is a list and its words are compared without regard to case. The
        // acknowledgement still counts, but the connection is not used again.
        QTest::newRow("keep-alive, CLOSE") << 0 << raw({ ok200("Connection: keep-alive, CLOSE\r\n") + "{ack}" }) << true << QString() << false;
        // Unlike the other refusals in this table, this one carries no message.
        QTest::newRow("bytes after the body") << 0 << raw({ ok200() + "{ack}X" }) << false << QString() << false;
        // The reply is well formed but answers the sequence number one higher than the one sent,
        // so it cannot acknowledge this operation.
        QTest::newRow("answer to another sequence") << 0 << QJsonObject{ { "seqDelta", 1 } } << false << k_InvalidAck << false;
        QJsonObject cut = raw({ "HTTP/1.1 200 OK\r\n" });
        cut["close"] = true;
        QTest::newRow("connection closed mid-head") << 0 << cut << false << k_Failed << false;
    }
    void replyParser()
    {
        QFETCH(int, op);
        QFETCH(QJsonObject, rule);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(bool, kept);
        QVERIFY(m_Host.setCameraRules(op, { rule }));
        camera_upload::Uploader uploader(nullptr, k_GenerousDeadlineMs);
        const Result first = run(uploader, op);
        QCOMPARE(first.ok, ok);
        QCOMPARE(first.message, message);
        // This applies to the bare 429 on a frame. Its status is derived from the HTTP code, and
        // without an acknowledgement in the body nothing proves who answered.
        if (ok && op == 1 && rule.contains("raw")) {
            QCOMPARE(first.status, status::throttled);
            QVERIFY(!first.authenticated);
        }
        // With the rules gone the host answers normally, so the second operation must succeed
        // whatever happened to the first, on the old connection or on a new one.
        QVERIFY(m_Host.setCameraRules(op, {}));
        QVERIFY(run(uploader, op).ok);
        QCOMPARE(connections(), kept ? 1 : 2);
    }

    void sixOperationsOnSixConnections()
    {
        // The delay keeps the first six operations open while the seventh is sent.
        QVERIFY(m_Host.setCameraRules(1, { QJsonObject{ { "delayMs", 300 } } }));
        camera_upload::Uploader uploader(nullptr, k_GenerousDeadlineMs);
        // The list gets its full size beforehand because the completions write to it by index, in
        // whatever order they arrive.
        QList<std::optional<Result>> results(7);
        for (int i = 0; i < 7; i++) {
            uploader.send(m_Connection, kvt_camera::op_frame, QByteArray(100, char('a' + i)),
                          std::make_shared<RequestCancellation>(),
                          [&results, i](const Result& r) { results[i] = r; });
        }
        // The seventh finds every socket busy and fails at once, touching none of them.
        QVERIFY(results[6].has_value());
        QCOMPARE(results[6]->message, QStringLiteral("Camera upload capacity exceeded."));
        for (int i = 0; i < 6; i++) {
            QTRY_VERIFY_WITH_TIMEOUT(results[i].has_value(), k_GenerousDeadlineMs + 10000);
            QVERIFY2(results[i]->ok, qPrintable(results[i]->message));
        }
        const QJsonArray records = m_Host.records();
        QCOMPARE(records.size(), 6);
        QSet<int> conns;
        for (const QJsonValue& r : records) conns.insert(r["conn"].toInt());
        QCOMPARE(conns.size(), 6);
        // The seventh used its sequence number up.
        QCOMPARE(run(uploader, kvt_camera::op_frame).sequence, quint64(8));
        // Still six: the eighth operation found an idle connection to reuse.
        QCOMPARE(connections(), 6);
    }

    void slowReplyFails()
    {
        // The reply comes 100 ms after the program's deadline of 1500 ms.
        QVERIFY(m_Host.setCameraRules(1, { QJsonObject{ { "delayMs", 1600 } } }));
        camera_upload::Uploader uploader; // the program's deadline
        QElapsedTimer timer;
        timer.start();
        const Result result = run(uploader, kvt_camera::op_frame, "frame");
        QCOMPARE(result.ok, false);
        QCOMPARE(result.message, k_Failed);
        // Just the lower bound is checked, since a loaded machine may take longer to report the
        // failure.
        QVERIFY2(timer.elapsed() >= 1500, qPrintable(QString::number(timer.elapsed())));
    }

    void throttled429()
    {
        QVERIFY(m_Host.setCameraRules(5, { QJsonObject{ { "http", 429 } } }));
        camera_upload::Uploader uploader(nullptr, k_GenerousDeadlineMs);
        const Result result = run(uploader, kvt_camera::op_video_unit, QByteArray(40, 'v'));
        QVERIFY(result.ok);
        QCOMPARE(result.status, status::throttled);
        // The reply has no acknowledgement to read a number from, so the sequence is the one the
        // request was sent with.
        QCOMPARE(result.sequence, quint64(1));
        QVERIFY(!result.authenticated);
    }

    void pinIsCheckedOnEveryOperation()
    {
        camera_upload::Uploader uploader(nullptr, k_GenerousDeadlineMs);
        QVERIFY(m_Host.useCertificate("impostor"));
        QCOMPARE(run(uploader, kvt_camera::op_stop).message, k_Failed);
        // No record means the certificate was refused before the request went out, so the host
        // never saw the operation.
        QCOMPARE(m_Host.records().size(), 0);

        QVERIFY(m_Host.useCertificate("pinned"));
        QVERIFY(run(uploader, kvt_camera::op_stop).ok);
        // The kept-alive connection is to the pinned host; a channel pinned to another
        // certificate may not use it.
        const Result reused = run(uploader, kvt_camera::op_stop, QByteArray(), {}, connection(m_Host.impostor()));
        QCOMPARE(reused.message, k_Failed);
        // The count is still the one from the accepted stop: the refused operation sent nothing
        // over the open connection.
        QCOMPARE(m_Host.records().size(), 1);
    }

    void shutdown()
    {
        camera_upload::Uploader uploader(nullptr, k_GenerousDeadlineMs);
        auto flag = std::make_shared<RequestCancellation>();
        flag->cancel();
        const Result before = run(uploader, kvt_camera::op_stop, QByteArray(), flag);
        // A shutdown ends the operation without success but also without a message, so there is
        // nothing to show to the user.
        QVERIFY(!before.ok);
        QCOMPARE(before.status, status::invalid);
        QVERIFY(before.message.isEmpty());
        // Nothing was built: the next request still carries sequence 1.
        QCOMPARE(run(uploader, kvt_camera::op_stop).sequence, quint64(1));

        // The host holds the reply and the deadline is far: only the flag can end the operation.
        QVERIFY(m_Host.setCameraRules(1, { QJsonObject{ { "hold", true } } }));
        auto during = std::make_shared<RequestCancellation>();
        std::optional<Result> held;
        uploader.send(m_Connection, kvt_camera::op_frame, "frame", during, [&held](const Result& r) { held = r; });
        // The stop above is the first record and this frame the second. Waiting for it makes sure
        // that the request has reached the host before it is cancelled.
        QTRY_COMPARE_WITH_TIMEOUT(m_Host.records().size(), 2, TestDeadline::ms());
        QVERIFY(!held.has_value());
        during->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(held.has_value(), TestDeadline::ms());
        QVERIFY(!held->ok);
        QVERIFY(held->message.isEmpty());
        // Lets the host finish the reply it is holding, so that it does not carry over into the
        // next test.
        QVERIFY(m_Host.release());
    }

    void oversizedUnitUsesUpItsSequence()
    {
        camera_upload::Uploader uploader(nullptr, k_GenerousDeadlineMs);
        // One byte over the largest payload. The message is the short one, not k_Failed, because
        // the size is refused and not the connection. The number is taken before the refusal, so
        // the next operation carries 2.
        const Result big = run(uploader, kvt_camera::op_video_unit, QByteArray(int(kvt_camera::max_frame) + 1, 'x'));
        QVERIFY(!big.ok);
        QCOMPARE(big.message, QStringLiteral("Camera upload failed."));
        QCOMPARE(run(uploader, kvt_camera::op_stop).sequence, quint64(2));
    }
};

QTEST_GUILESS_MAIN(TestCameraUpload)
#include "tst_cameraupload.moc"
