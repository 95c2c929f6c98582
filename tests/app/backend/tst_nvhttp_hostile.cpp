// The host request layer against a hostile host: replies too large or endless, redirects,
// XML that breaks after a good start and chunk framing that breaks halfway.

#include "backend/identitymanager.h"
#include "backend/nvhttp.h"
#include "hosttestsupport.h"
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

constexpr qint64 k_MiB = 1024 * 1024;

}

class TestNvHttpHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void serverInfo_data();
    void serverInfo();
    void appListAndBoxArtAreCappedToo_data();
    void appListAndBoxArtAreCappedToo();

private:
    // Runs the request and returns what it came to; text receives the failure's text.
    Outcome outcomeOf(const std::function<void()>& request, QString& text);

    QTemporaryDir m_SettingsDir;
    TestHostProcess m_Host;
    // Where a redirect points: it must never see a connection.
    QTcpServer m_RedirectTarget;
    int m_RedirectConnections = 0;
};

void TestNvHttpHostile::initTestCase()
{
    useTemporarySettings(m_SettingsDir);
    QVERIFY(IdentityManager::get() != nullptr);
    QVERIFY2(m_Host.start("sunshine"), qPrintable(m_Host.lastError()));
    QVERIFY(m_RedirectTarget.listen(QHostAddress("127.0.0.1")));
    connect(&m_RedirectTarget, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket* socket = m_RedirectTarget.nextPendingConnection()) {
            m_RedirectConnections++;
            socket->abort();
            socket->deleteLater();
        }
    });
}

void TestNvHttpHostile::init()
{
    QVERIFY(m_Host.reset());
    m_RedirectConnections = 0;
}

void TestNvHttpHostile::cleanupTestCase()
{
    m_Host.stop();
}

Outcome TestNvHttpHostile::outcomeOf(const std::function<void()>& request, QString& text)
{
    try {
        request();
        return Answered;
    }
    catch (const QtNetworkReplyException& e) {
        text = e.toQString();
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
    QTest::addColumn<int>("outcome");

    const QString target = "http://127.0.0.1:" + QString::number(m_RedirectTarget.serverPort()) + "/serverinfo";

    QTest::newRow("chunked, whole") << false << QJsonObject { { "chunked", true } } << int(Answered);
    QTest::newRow("body past the limit") << false << QJsonObject { { "padBytes", 5 * k_MiB } } << int(TooLarge);
    QTest::newRow("body past the limit, chunked")
        << false << QJsonObject { { "padBytes", 5 * k_MiB }, { "chunked", true } } << int(TooLarge);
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
    QTest::newRow("chunk framing broken halfway") << false << QJsonObject { { "brokenChunks", true } } << int(BrokenXml);
}

void TestNvHttpHostile::serverInfo()
{
    QFETCH(bool, https);
    QFETCH(QJsonObject, fault);
    QFETCH(int, outcome);

    QVERIFY(m_Host.setFault(https ? "https:serverinfo" : "http:serverinfo", fault));
    NvHTTP http(NvAddress(m_Host.address(), m_Host.httpPort()), https ? m_Host.httpsPort() : 0,
                https ? m_Host.certificate() : QSslCertificate());

    QString text;
    QString reply;
    Outcome got = outcomeOf([&]() { reply = http.getServerInfo(NvHTTP::NVLL_ERROR); }, text);
    QVERIFY2(got == Outcome(outcome), qPrintable(QString("outcome %1: %2").arg(int(got)).arg(text)));
    if (got == Answered) {
        QCOMPARE(NvHTTP::getXmlString(reply, "hostname"), QString("TESTHOST"));
    }
    if (got == TooLarge) {
        QCOMPARE(text, QString("The host's reply is larger than 4 MiB. (Error %1)")
                           .arg(int(QNetworkReply::ProtocolFailure)));
    }
    QCOMPARE(m_RedirectConnections, 0);
}

void TestNvHttpHostile::appListAndBoxArtAreCappedToo_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<int>("outcome");

    QTest::newRow("endless applist") << "applist" << QJsonObject { { "endless", true } } << int(TooLarge);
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

QTEST_GUILESS_MAIN(TestNvHttpHostile)
#include "tst_nvhttp_hostile.moc"
