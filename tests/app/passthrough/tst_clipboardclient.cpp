// The clipboard channel against the fake host: the ready gesture, one transfer at a time,
// cancellation, and every way an exchange fails with the text the user sees.

#include "deadline.h"
#include "passthroughhost.h"

#include "backend/nvhttp.h"
#include "passthrough/clipboardclient.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

#include <pthread.h>

namespace {

const QByteArray k_StreamKey = QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
const QByteArray k_Id = QByteArray::fromHex("fedcba98765432100123456789abcdef");

// The three texts mark how far an exchange got: no usable reply came back, a reply came but could
// not be accepted as the answer to this request, or a valid answer said no. The tests compare them
// literally, so new wording in the client has to be repeated here.
const char* const k_Incomplete = "Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.";
const char* const k_InvalidAck = "The Host's clipboard acknowledgement was invalid. No paste was sent.";
const char* const k_Rejected = "The Host rejected this clipboard transfer. No paste was sent.";

// Waits for the client's result; the transfer's own deadline is 8 s.
std::optional<ClipboardClient::Result> waitForResult(ClipboardClient& client, int timeoutMs = TestDeadline::ms())
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (auto result = client.poll()) {
            return result;
        }
        // Waits while still processing this thread's events, which a plain sleep would hold up.
        QTest::qWait(5);
    }
    // Callers check the optional before using it, so a transfer that never reports fails the test
    // instead of being dereferenced.
    return std::nullopt;
}

} // namespace

// One fake host serves all the tests. Its rule, certificate and records would carry over from one
// to the next, so init() puts them back before each test function and each data row; a test needs
// to set only what differs from a willing host.
class TestClipboardClient : public QObject
{
    Q_OBJECT

    PassthroughHost m_Host;
    // The TLS configuration with the client's own certificate. The host is started with it and
    // turns away clients that do not present it.
    QSslConfiguration m_Identity;

    // Gives a client for the shared host. An empty endpoint stands for the host's base URL, and a
    // null token is replaced by a fresh one, so cancelling one client does not affect another
    // unless a test passes the same token to both.
    std::unique_ptr<ClipboardClient> makeClient(std::shared_ptr<RequestCancellation> cancel = {},
                                                QUrl endpoint = QUrl())
    {
        return std::make_unique<ClipboardClient>(
            endpoint.isEmpty() ? m_Host.baseUrl() : endpoint, m_Host.certificate(), m_Identity,
            k_StreamKey, k_Id, cancel ? cancel : std::make_shared<RequestCancellation>());
    }

private slots:
    void initTestCase()
    {
        // The identity has to exist before the host starts, because start() is given it to know
        // which client to accept.
        m_Identity = PassthroughHost::makeIdentity();
        QVERIFY(!m_Identity.localCertificate().isNull());
        QVERIFY(m_Host.start(m_Identity));
        QVERIFY(m_Host.setSession(k_StreamKey, k_Id, QByteArray()));
    }

    void init()
    {
        // The failure rows switch to the impostor certificate, and without this line every later
        // test would fail at the TLS handshake.
        QVERIFY(m_Host.useCertificate("pinned"));
        QVERIFY(m_Host.setClipboardRule({}));
        // Several tests expect an exact number of records, or no connections at all, so what
        // earlier tests left behind has to go first.
        QVERIFY(m_Host.clear());
    }

    void readyGivesTheHostsGesture()
    {
        QVERIFY(m_Host.setClipboardRule({ { "status", 0 }, { "gesture", 2 } }));
        // Path, query and fragment of the base URL are replaced by the endpoint's own path.
        QUrl base = m_Host.baseUrl();
        base.setPath("/somewhere/else");
        base.setQuery("q=1");
        base.setFragment("f");
        auto client = makeClient({}, base);
        QCOMPARE(client->endpoint().path(), QStringLiteral("/api/clipboard/v1"));
        // A true result says only that the transfer was accepted. Whether the paste may go ahead
        // is known once poll() hands over a Result.
        QVERIFY(client->send("line one\nline two"));
        QVERIFY(client->pending());
        auto result = waitForResult(*client);
        QVERIFY(result);
        QVERIFY2(result->ready, qPrintable(result->message));
        QCOMPARE(result->gesture, kvt_clipboard::gesture::control_shift_v);
        QVERIFY(result->message.isEmpty());
        QVERIFY(!client->pending());

        const QJsonArray records = m_Host.records();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0]["seq"].toInt(), 1);
        QCOMPARE(QByteArray::fromBase64(records[0]["text"].toString().toLatin1()),
                 QByteArray("line one\nline two"));
        QCOMPARE(records[0]["contentType"].toString(), QStringLiteral("application/octet-stream"));
        // Tells caches on the way not to keep the request, which carries the user's clipboard.
        QCOMPARE(records[0]["cacheControl"].toString(), QStringLiteral("no-store"));
    }

    // A transfer whose thread cannot start (no room for its stack) is a failed paste reported like
    // any other, and the client can send again afterwards.
    void threadThatCannotStartFailsThePaste()
    {
        // Made before the default stack size is changed, so the change affects nothing but the
        // transfer's own thread.
        auto client = makeClient();
        // A default stack larger than any address space: no thread of the process can start while
        // it holds, however much memory other threads free meanwhile, and no cached stack fits.
        pthread_attr_t saved;
        QCOMPARE(pthread_getattr_default_np(&saved), 0);
        pthread_attr_t huge;
        QCOMPARE(pthread_attr_init(&huge), 0);
        QCOMPARE(pthread_attr_setstacksize(&huge, size_t(1) << 50), 0);
        QCOMPARE(pthread_setattr_default_np(&huge), 0);
        // The outcome is kept in a variable and checked after the old default is back. A failing
        // QVERIFY returns from the function at once, and here that would leave the whole process
        // unable to start threads.
        const bool sent = client->send("no room");
        QCOMPARE(pthread_setattr_default_np(&saved), 0);
        pthread_attr_destroy(&huge);
        pthread_attr_destroy(&saved);
        QVERIFY(sent);

        auto result = waitForResult(*client);
        QVERIFY(result);
        QVERIFY(!result->ready);
        QCOMPARE(result->message,
                 QStringLiteral("Clipboard transfer could not start. No paste was sent; try again."));
        QVERIFY(!client->pending());
        // No request reached the host, so the message's promise that no paste was sent holds.
        QVERIFY(m_Host.records().isEmpty());

        QVERIFY(m_Host.setClipboardRule({ { "status", 0 }, { "gesture", 1 } }));
        QVERIFY(client->send("room again"));
        result = waitForResult(*client);
        QVERIFY(result);
        QVERIFY2(result->ready, qPrintable(result->message));
    }

    void oneTransferAtATimeWithGrowingSequence()
    {
        // The delay keeps the first transfer in flight long enough for the second send and the
        // early poll to meet it. With an immediate answer, both checks would depend on timing.
        QVERIFY(m_Host.setClipboardRule({ { "delayMs", 300 } }));
        auto client = makeClient();
        QVERIFY(client->send("first"));
        QVERIFY(!client->send("second"));
        QVERIFY(!client->poll()); // still in flight
        auto first = waitForResult(*client);
        QVERIFY(first && first->ready);
        QVERIFY(client->send(""));
        auto second = waitForResult(*client);
        QVERIFY(second && second->ready);

        const QJsonArray records = m_Host.records();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0]["seq"].toInt(), 1);
        // The refused "second" used up no number: the accepted sends are 1 and 2. Numbers are
        // counted per client, and each new client begins at 1.
        QCOMPARE(records[1]["seq"].toInt(), 2);
        // An empty text is a request of only the sequence number.
        QCOMPARE(records[1]["size"].toInt(), 48 + 8);
    }

    // After cancel() the client refuses to send, and since nothing was started there is no Result
    // to wait for. The static transfer behaves differently and reports a cancelled token with a
    // message.
    void cancelledClientSendsNothing()
    {
        auto client = makeClient();
        client->cancel();
        QVERIFY(!client->send("text"));
        QVERIFY(!client->pending());
        QCOMPARE(m_Host.records().size(), 0);
    }

    void destructionWaitsForTheCancelledTransfer()
    {
        QVERIFY(m_Host.setClipboardRule({ { "silent", true } }));
        auto cancel = std::make_shared<RequestCancellation>();
        auto client = makeClient(cancel);
        QVERIFY(client->send("never answered"));
        // Destroying the client before the request arrived would test a transfer that had hardly
        // begun. The host's record proves that it is now waiting for an answer that will not come.
        QTRY_COMPARE_WITH_TIMEOUT(m_Host.records().size(), 1, TestDeadline::ms());
        QElapsedTimer timer;
        timer.start();
        client.reset();
        // Far less than the 8 s deadline: the transfer saw the flag and aborted.
        QVERIFY2(timer.elapsed() < 6000, qPrintable(QString::number(timer.elapsed())));
        // The destructor cancels through the token the caller passed in, so anything else sharing
        // that token is cancelled as well.
        QVERIFY(cancel->isCancelled());
    }

    // The rows follow the stages of an exchange. Trouble with the connection or the HTTP reply
    // gives the incomplete text, a reply that fails its checks gives the invalid one, and a
    // genuine reply is judged by its status and gesture. The last two rows fail on the text
    // itself.
    void failures_data()
    {
        QTest::addColumn<QJsonObject>("rule");
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray text("hello host");
        QTest::newRow("impostor certificate") << QJsonObject() << "impostor" << text << k_Incomplete;
        QTest::newRow("redirect") << QJsonObject{ { "redirect", true } } << "pinned" << text << k_Incomplete;
        QTest::newRow("257-byte reply") << QJsonObject{ { "oversize", true } } << "pinned" << text << k_Incomplete;
        QTest::newRow("HTTP 500") << QJsonObject{ { "http", 500 } } << "pinned" << text << k_Incomplete;
        // The reply has to repeat the request's sequence number. A new client sends 1, so a delta
        // of -1 makes the host answer with 0, as a late reply to an earlier request would.
        QTest::newRow("stale sequence") << QJsonObject{ { "seqDelta", -1 } } << "pinned" << text << k_InvalidAck;
        // A proper reply holds 10 bytes: 8 of sequence, then one each for status and gesture. One
        // byte more is refused although the envelope itself is correctly sealed.
        QTest::newRow("11-byte plaintext") << QJsonObject{ { "extra", 1 } } << "pinned" << text << k_InvalidAck;
        QTest::newRow("forged tag") << QJsonObject{ { "badSeal", true } } << "pinned" << text << k_InvalidAck;
        // Status 0 alone is not enough. The accepted gestures are 1 to 3, so this row and the next
        // try the values just outside that range.
        QTest::newRow("ready, gesture 4") << QJsonObject{ { "gesture", 4 } } << "pinned" << text << k_Rejected;
        QTest::newRow("ready, gesture 0") << QJsonObject{ { "gesture", 0 } } << "pinned" << text << k_Rejected;
        QTest::newRow("unavailable") << QJsonObject{ { "status", 1 } } << "pinned" << text
                                     << "The Host desktop clipboard is unavailable. Check the desktop session and try again.";
        QTest::newRow("unsupported") << QJsonObject{ { "status", 2 } } << "pinned" << text
                                     << "Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.";
        QTest::newRow("busy") << QJsonObject{ { "status", 3 } } << "pinned" << text << k_Rejected;
        QTest::newRow("stale status") << QJsonObject{ { "status", 4 } } << "pinned" << text << k_Rejected;
        QTest::newRow("unknown status") << QJsonObject{ { "status", 9 } } << "pinned" << text << k_Rejected;
        QTest::newRow("text with a zero byte") << QJsonObject() << "pinned" << QByteArray("a\0b", 3)
                                               << "Clipboard text is invalid or exceeds 1 MiB.";
        QTest::newRow("malformed UTF-8") << QJsonObject() << "pinned" << QByteArray("\xC0\x80")
                                         << "Clipboard text is invalid or exceeds 1 MiB.";
    }
    void failures()
    {
        QFETCH(QJsonObject, rule);
        QFETCH(QString, certificate);
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QVERIFY(m_Host.setClipboardRule(rule));
        QVERIFY(m_Host.useCertificate(certificate));
        auto client = makeClient();
        // Accepted even in the rows with invalid text: send() returns true, and the refusal
        // arrives through poll() like any other failure.
        QVERIFY(client->send(text));
        auto result = waitForResult(*client);
        QVERIFY(result);
        QVERIFY(!result->ready);
        // A failed result still holds control_v, which is a real gesture and not a marker for
        // none. Callers must look at ready before they act on the gesture.
        QCOMPARE(result->gesture, kvt_clipboard::gesture::control_v);
        QCOMPARE(result->message, message);
    }

    void refusedBeforeAnyNetwork_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("message");
        QTest::newRow("http endpoint") << "http" << true << false << "Clipboard transfer requires a paired, secure Host connection.";
        QTest::newRow("no pinned certificate") << "https" << false << false << "Clipboard transfer requires a paired, secure Host connection.";
        QTest::newRow("cancelled") << "https" << true << true << "Clipboard transfer cancelled.";
    }
    // Uses the static transfer because its checks run before any connection is made. Each row
    // breaks one precondition and leaves the others intact, so the message shows which check
    // refused.
    void refusedBeforeAnyNetwork()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, pinned);
        QFETCH(bool, cancelled);
        QFETCH(QString, message);
        QUrl endpoint = m_Host.baseUrl();
        endpoint.setScheme(scheme);
        endpoint.setPath("/api/clipboard/v1");
        auto cancel = std::make_shared<RequestCancellation>();
        if (cancelled) {
            cancel->cancel();
        }
        const ClipboardClient::Result result = ClipboardClient::transfer(
            endpoint, pinned ? m_Host.certificate() : QSslCertificate(), m_Identity,
            kvt_clipboard::session_keys(kvt_clipboard::view(k_StreamKey), kvt_clipboard::view(k_Id)),
            "text", 1, cancel);
        QVERIFY(!result.ready);
        QCOMPARE(result.message, message);
        // The host counts connections, not just requests, so this also rules out a handshake that
        // was started and then dropped.
        QCOMPARE(m_Host.stats()["connections"].toInt(), 0);
    }

    // Here the host refuses the client, where the impostor row has the client refusing the host.
    // The user sees the same text, and the request never gets as far as the host's records.
    void clientWithoutIdentityIsTurnedAway()
    {
        auto client = std::make_unique<ClipboardClient>(
            m_Host.baseUrl(), m_Host.certificate(), QSslConfiguration::defaultConfiguration(),
            k_StreamKey, k_Id, std::make_shared<RequestCancellation>());
        QVERIFY(client->send("text"));
        auto result = waitForResult(*client);
        QVERIFY(result);
        QCOMPARE(result->message, QString(k_Incomplete));
        QCOMPARE(m_Host.records().size(), 0);
    }

    // Keys are derived in the constructor, so a 15-byte stream key or an 8-byte id throws there
    // and no half-made client is left to send with.
    void invalidKeysMakeNoClient()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 ClipboardClient(m_Host.baseUrl(), m_Host.certificate(), m_Identity,
                                                 k_StreamKey.left(15), k_Id,
                                                 std::make_shared<RequestCancellation>()));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 ClipboardClient(m_Host.baseUrl(), m_Host.certificate(), m_Identity,
                                                 k_StreamKey, k_Id.left(8),
                                                 std::make_shared<RequestCancellation>()));
    }

    void silentHostEndsAtTheDeadline()
    {
        QVERIFY(m_Host.setClipboardRule({ { "silent", true } }));
        auto client = makeClient();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(client->send("anyone there?"));
        // The wait is far longer than the transfer's 8 s deadline, so it is the transfer that
        // gives up and not this helper.
        auto result = waitForResult(*client, 60000);
        QVERIFY(result);
        QCOMPARE(result->message, QString(k_Incomplete));
        // Shows that the client waited out its deadline and did not fail early for another reason.
        // The bound is 100 ms under 8 s to allow for timers that fire slightly early.
        QVERIFY2(timer.elapsed() >= 7900, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestClipboardClient)
#include "tst_clipboardclient.moc"
