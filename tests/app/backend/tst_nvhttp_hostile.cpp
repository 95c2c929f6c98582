// The host request layer against a hostile host: replies too large or endless, redirects,
// XML that breaks after a good start, chunk framing that breaks halfway, and host texts (reason
// phrases, status messages) of any length or shape.

#include "backend/identitymanager.h"
#include "backend/nvhttp.h"
#include "hosttestsupport.h"
#include "service/corvantisapihelpers.h"
#include "testhostprocess.h"

#include <QBuffer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// What a request comes to.
enum Outcome
{
    Answered,
    TooLarge,      // QtNetworkReplyException ProtocolFailure, the limit's text
    Redirected,    // QtNetworkReplyException ProtocolFailure, the redirect's text
    BrokenXml      // GfeHttpResponseException -1
};

// The 64-bit type carries into products such as 5 * k_MiB (5242880), so the fault objects below
// are filled through QJsonValue's qint64 constructor.
constexpr qint64 k_MiB = 1024 * 1024;

}

// One simulated host process and one redirect listener serve every row. init() runs before each
// test and each data row, so a row can set a fault without clearing the one set by the row before.
class TestNvHttpHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Qt Test calls a slot ending in _data first, then the slot of the same name once for each row
    // that was added.
    void serverInfo_data();
    void serverInfo();
    void appListAndBoxArtAreCappedToo_data();
    void appListAndBoxArtAreCappedToo();
    void hostTextsAreBounded_data();
    void hostTextsAreBounded();

private:
    // Runs the request and returns what it came to; text receives the failure's text.
    Outcome outcomeOf(const std::function<void()>& request, QString& text);

    QTemporaryDir m_SettingsDir;
    TestHostProcess m_Host;
    // Where a redirect points: it must never see a connection.
    QTcpServer m_RedirectTarget;
    // Counted by the lambda in initTestCase() and set back to zero by init(), so the check at the
    // end of serverInfo() speaks for one row only.
    int m_RedirectConnections = 0;
};

void TestNvHttpHostile::initTestCase()
{
    // The temporary settings have to be in place before IdentityManager::get() below, the first
    // use of settings here.
    useTemporarySettings(m_SettingsDir);
    QVERIFY(IdentityManager::get() != nullptr);
    QVERIFY2(m_Host.start("sunshine"), qPrintable(m_Host.lastError()));
    // With no port given the system picks a free one. serverInfo_data() reads it back through
    // serverPort(), which works because initTestCase() runs before the _data slots.
    QVERIFY(m_RedirectTarget.listen(QHostAddress("127.0.0.1")));
    connect(&m_RedirectTarget, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket* socket = m_RedirectTarget.nextPendingConnection()) {
            m_RedirectConnections++;
            socket->abort();
            // A pending socket is a child of the server, which would otherwise keep it until its
            // own destruction. deleteLater() leaves the deletion to the event loop.
            socket->deleteLater();
        }
    });
}

void TestNvHttpHostile::init()
{
    // A failed check in init() makes Qt Test skip the row, so no row runs against a host still in
    // an earlier row's state.
    QVERIFY(m_Host.reset());
    m_RedirectConnections = 0;
}

void TestNvHttpHostile::cleanupTestCase()
{
    m_Host.stop();
}

// Turns the way a request ends into a value that a data row can name. On success text stays
// untouched. It is also filled for failures that fit none of the named outcomes, so that the row's
// failure message can show what was thrown.
Outcome TestNvHttpHostile::outcomeOf(const std::function<void()>& request, QString& text)
{
    try {
        request();
        return Answered;
    }
    catch (const QtNetworkReplyException& e) {
        text = e.toQString();
        // A refused redirect and an oversized reply share ProtocolFailure, so only the wording
        // tells them apart. Rewording either text in the request layer means changing these two
        // tests too.
        if (e.getError() == QNetworkReply::ProtocolFailure && text.contains("redirect")) {
            return Redirected;
        }
        if (e.getError() == QNetworkReply::ProtocolFailure && text.contains("larger than")) {
            return TooLarge;
        }
    }
    catch (const GfeHttpResponseException& e) {
        text = e.toQString();
        if (e.getStatusCode() == -1) {
            return BrokenXml;
        }
    }
    catch (const std::exception& e) {
        text = QString::fromLatin1(e.what());
    }
    return Outcome(-1);
}

void TestNvHttpHostile::serverInfo_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<QJsonObject>("fault");
    // The outcome travels as an int, since QFETCH must name exactly the type given to addColumn.
    // The rows cast to int and serverInfo() casts back.
    QTest::addColumn<int>("outcome");

    const QString target = "http://127.0.0.1:" + QString::number(m_RedirectTarget.serverPort()) + "/serverinfo";

    // The control row: chunked framing alone must pass, so the failures of the other chunked rows
    // come from their size or their broken framing.
    QTest::newRow("chunked, whole") << false << QJsonObject { { "chunked", true } } << int(Answered);
    QTest::newRow("body past the limit") << false << QJsonObject { { "padBytes", 5 * k_MiB } } << int(TooLarge);
    // A chunked reply carries no Content-Length, so the limit can be noticed only by counting the
    // bytes that arrive.
    QTest::newRow("body past the limit, chunked")
        << false << QJsonObject { { "padBytes", 5 * k_MiB }, { "chunked", true } } << int(TooLarge);
    // This body has no end to wait for. The row passes only if the client gives up at the limit,
    // as a time-out would bring another error code.
    QTest::newRow("endless body") << false << QJsonObject { { "endless", true } } << int(TooLarge);
    QTest::newRow("endless body over TLS") << true << QJsonObject { { "endless", true } } << int(TooLarge);
    // Refused on the header alone, long before the host could send that much.
    QTest::newRow("announced length past the limit")
        << false << QJsonObject { { "contentLength", 100 * k_MiB } } << int(TooLarge);
    QTest::newRow("redirect") << false << QJsonObject { { "redirect", target } } << int(Redirected);
    QTest::newRow("redirect over TLS") << true << QJsonObject { { "redirect", target } } << int(Redirected);
    QTest::newRow("mismatched end tag") << false << QJsonObject { { "malformed", true } } << int(BrokenXml);
    QTest::newRow("mismatched end tag over TLS") << true << QJsonObject { { "malformed", true } } << int(BrokenXml);
    QTest::newRow("cut short") << false << QJsonObject { { "truncate", true } } << int(BrokenXml);
    // The broken framing surfaces as an XML failure and not as a network error, because what
    // arrived before the break is no complete document.
    QTest::newRow("chunk framing broken halfway") << false << QJsonObject { { "brokenChunks", true } } << int(BrokenXml);
}

void TestNvHttpHostile::serverInfo()
{
    QFETCH(bool, https);
    QFETCH(QJsonObject, fault);
    QFETCH(int, outcome);

    // The prefix limits the fault to one listener. In the TLS rows plain HTTP stays healthy, so a
    // silent fallback from HTTPS to HTTP would show up as Answered and fail the row.
    QVERIFY(m_Host.setFault(https ? "https:serverinfo" : "http:serverinfo", fault));
    // Without a pin getServerInfo() stays on plain HTTP. With the HTTPS port and the certificate
    // it goes to HTTPS straight away.
    NvHTTP http(NvAddress(m_Host.address(), m_Host.httpPort()), https ? m_Host.httpsPort() : 0,
                https ? m_Host.certificate() : QSslCertificate());

    QString text;
    QString reply;
    Outcome got = outcomeOf([&]() { reply = http.getServerInfo(NvHTTP::NVLL_ERROR); }, text);
    QVERIFY2(got == Outcome(outcome), qPrintable(QString("outcome %1: %2").arg(int(got)).arg(text)));
    // reply is assigned only when getServerInfo() returns, so in the other rows it is still empty
    // and there is nothing to read.
    if (got == Answered) {
        QCOMPARE(NvHTTP::getXmlString(reply, "hostname"), QString("TESTHOST"));
    }
    if (got == TooLarge) {
        // The whole text is fixed here, the 4 MiB figure included. ProtocolFailure is 399 in Qt,
        // so the text ends in "(Error 399)".
        QCOMPARE(text, QString("The host's reply is larger than 4 MiB. (Error %1)")
                           .arg(int(QNetworkReply::ProtocolFailure)));
    }
    // Holds for every row, not just the redirect ones. In those it shows that the target was not
    // contacted, beyond the error text being right.
    QCOMPARE(m_RedirectConnections, 0);
}

void TestNvHttpHostile::appListAndBoxArtAreCappedToo_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<int>("outcome");

    QTest::newRow("endless applist") << "applist" << QJsonObject { { "endless", true } } << int(TooLarge);
    // The target is port 1, not m_RedirectTarget. If the redirect were followed, the error would
    // be one of connecting, which outcomeOf() does not take for Redirected.
    QTest::newRow("applist redirect")
        << "applist" << QJsonObject { { "redirect", "https://127.0.0.1:1/applist" } } << int(Redirected);
    QTest::newRow("endless box art") << "appasset" << QJsonObject { { "endless", true } } << int(TooLarge);
    QTest::newRow("box art announced past the limit")
        << "appasset" << QJsonObject { { "contentLength", 9 * k_MiB } } << int(TooLarge);
    QTest::newRow("box art redirect")
        << "appasset" << QJsonObject { { "redirect", "http://127.0.0.1:1/art.png" } } << int(Redirected);
}

void TestNvHttpHostile::appListAndBoxArtAreCappedToo()
{
    QFETCH(QString, endpoint);
    QFETCH(QJsonObject, fault);
    QFETCH(int, outcome);

    // A real PNG is served for app 1, the id passed to getBoxArt() below, so a failure comes from
    // the fault and not from missing or unreadable art.
    QImage art(16, 16, QImage::Format_RGB32);
    art.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    art.save(&buffer, "PNG");
    QVERIFY(m_Host.configure({ { "boxArt", QJsonObject { { "1", QString::fromLatin1(png.toBase64()) } } } }));
    QVERIFY(m_Host.setFault(endpoint, fault));

    NvHTTP http(NvAddress(m_Host.address(), m_Host.httpPort()), m_Host.httpsPort(), m_Host.certificate());
    QString text;
    Outcome got = outcomeOf([&]() {
        if (endpoint == "applist") {
            http.getAppList();
        }
        else {
            http.getBoxArt(1);
        }
    }, text);
    QVERIFY2(got == Outcome(outcome), qPrintable(QString("outcome %1: %2").arg(int(got)).arg(text)));
}

// What a failed request throws reaches the pairing, launch and add-PC dialogs, the command line
// and the log: the host's words on one line, a few hundred characters at most, and never the
// request's address (its query holds the launch key and the pairing salt).
void TestNvHttpHostile::hostTextsAreBounded_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("endpoint"); // where the fault is set
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<QString>("text");     // what the exception says, or how it begins
    QTest::addColumn<bool>("whole");

    const QJsonObject longReason { { "httpStatus", 503 }, { "reasonBytes", 200000 } };
    // The phrase is 14 characters long with its trailing space, so it is repeated 200000 / 14 =
    // 14285 times, giving 199990 characters.
    const QString words = QString("the host says ").repeated(200000 / 14);
    // Builds a fault that puts the error in the reply's XML and not on the HTTP status line. Such
    // rows end in a GfeHttpResponseException, the httpStatus rows in a QtNetworkReplyException.
    const auto status = [](const QString& message) {
        return QJsonObject { { "statusCode", 503 }, { "statusMessage", message } };
    };

    QTest::newRow("serverinfo: a short reason phrase") << "serverinfo" << "http:serverinfo"
        << QJsonObject { { "httpStatus", 503 } } << "HTTP 503 Service Unavailable" << true;
    QTest::newRow("serverinfo: a long reason phrase") << "serverinfo" << "http:serverinfo" << longReason
        << "HTTP 503 reason reason" << false;
    QTest::newRow("serverinfo over TLS: a long reason phrase") << "https serverinfo" << "https:serverinfo" << longReason
        << "HTTP 503 reason reason" << false;
    QTest::newRow("serverinfo: a short status message as written") << "serverinfo" << "http:serverinfo"
        << status("Busy, try again in 5 s") << "Busy, try again in 5 s" << true;
    // The tags go and the line break becomes a space: "<b>Busy</b>", newline, image tag, "now"
    // turns into "Busy now".
    QTest::newRow("serverinfo: a status message with markup and lines") << "serverinfo" << "http:serverinfo"
        << status("<b>Busy</b>\n<img src=\"http://127.0.0.9/x.png\">now") << "Busy now" << true;
    QTest::newRow("serverinfo: a long status message") << "serverinfo" << "http:serverinfo" << status(words)
        << "the host says the host says" << false;
    QTest::newRow("applist: a long status message") << "applist" << "applist" << status(words)
        << "the host says the host says" << false;
    QTest::newRow("applist: a long reason phrase") << "applist" << "applist" << longReason
        << "HTTP 503 reason reason" << false;
    QTest::newRow("launch: a short reason phrase") << "launch" << "launch"
        << QJsonObject { { "httpStatus", 500 } } << "HTTP 500 Internal Server Error" << true;
    QTest::newRow("launch: a long reason phrase") << "launch" << "launch" << longReason
        << "HTTP 503 reason reason" << false;
    QTest::newRow("launch: a long status message") << "launch" << "launch" << status(words)
        << "the host says the host says" << false;
}

void TestNvHttpHostile::hostTextsAreBounded()
{
    QFETCH(QString, command);
    QFETCH(QString, endpoint);
    QFETCH(QJsonObject, fault);
    QFETCH(QString, text);
    QFETCH(bool, whole);

    QVERIFY(m_Host.setFault(endpoint, fault));
    // The command "https serverinfo" matches neither named branch below, so it also ends in
    // getServerInfo(). It differs from "serverinfo" only in having the port and the pin.
    const bool pinned = command != "serverinfo";
    NvHTTP http(NvAddress(m_Host.address(), m_Host.httpPort()), pinned ? m_Host.httpsPort() : 0,
                pinned ? m_Host.certificate() : QSslCertificate());

    STREAM_CONFIGURATION config;
    memset(&config, 0, sizeof(config));
    config.width = 1280;
    config.height = 720;
    config.fps = 60;
    // In hex this key reads abababab and so on, which is what the checks at the end search for in
    // the exception text and in the log.
    memset(config.remoteInputAesKey, 0xab, sizeof(config.remoteInputAesKey));

    LogCapture log;
    QString message;
    QString shown;
    try {
        if (command == "applist") {
            http.getAppList();
        }
        else if (command == "launch") {
            QString rtspUrl;
            http.startApp("launch", false, 1, &config, true, false, 1, false, rtspUrl, QString(), nullptr, nullptr,
                          nullptr, nullptr);
        }
        else {
            http.getServerInfo(NvHTTP::NVLL_VERBOSE);
        }
        QFAIL("the request succeeded");
    }
    catch (const QtNetworkReplyException& e) {
        shown = e.toQString();
        // Removes the suffix that toQString() adds, such as the 12 characters of " (Error 403)"
        // for HTTP 503, so the length limit is applied to the message alone.
        message = shown.chopped(QString(" (Error %1)").arg(int(e.getError())).size());
        // The ellipsis of a shortened text has no Latin-1 form, so the char pointer version is
        // compared with the converted message, not with the QString.
        QCOMPARE(QByteArray(e.getErrorText()), message.toLatin1());
    }
    catch (const GfeHttpResponseException& e) {
        QCOMPARE(e.getStatusCode(), 503);
        message = e.statusMessage();
        QCOMPARE(QByteArray(e.getStatusMessage()), message.toLatin1());
        shown = e.toQString();
    }

    if (whole) {
        QCOMPARE(message, text);
    }
    else {
        QVERIFY2(message.startsWith(text) && message.endsWith(QChar(0x2026)), qPrintable(message.left(400)));
    }
    QVERIFY2(message.size() <= CorvantisApiHelpers::kMaxShownMessageChars, qPrintable(QString::number(message.size())));
    QVERIFY(!shown.contains('\n'));
    // Every request's query starts with uniqueid, so finding it in the text would mean that the
    // address had leaked into it.
    QVERIFY2(!shown.contains("uniqueid=") && !shown.contains("abababab"), qPrintable(shown));
    for (const QString& line : log.lines()) {
        // The extra 200 characters leave room for whatever the line holds besides the host's own
        // text.
        QVERIFY2(line.size() <= CorvantisApiHelpers::kMaxLoggedMessageChars + 200, qPrintable(line.left(400)));
        QVERIFY2(!line.contains("abababab"), qPrintable(line.left(400)));
    }
}

// A QCoreApplication is enough: the sockets need its event loop, while QImage can draw and save a
// PNG without a GUI application.
QTEST_GUILESS_MAIN(TestNvHttpHostile)
#include "tst_nvhttp_hostile.moc"
