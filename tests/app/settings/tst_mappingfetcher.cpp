// The controller database download against a loopback HTTPS server: what reaches the cache
// for 200, 304, empty, failed, oversized and cut-short replies, and the If-Modified-Since rule.
#include "deadline.h"
#include "path.h"
#include "portablesettingsfixture.h"
#include "settings/downloadsources.h"
#include "settings/mappingfetcher.h"
#include "settings/mappingmanager.h"
#include "testhttpsserver.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QByteArray k_Path = "/SDL_GameControllerDB/gamecontrollerdb.txt";
// The two copies differ in GUID and name, so comparing the cached bytes tells which one is in the
// cache.
const QByteArray k_GoodCopy = "03000000aaaa0000bbbb000000010000,Good Pad,a:b0,platform:Linux,\n";
const QByteArray k_NewCopy = "03000000cccc0000dddd000000010000,New Pad,a:b0,platform:Linux,\n";
}

// Each test plants a cached database or leaves it absent, lets MappingFetcher run against the
// loopback server, then checks both the request that was sent and the file that is left. The base
// URL is set once for the whole run, and only the cache file is reset between rows.
class TestMappingFetcher : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    TestHttpsServer m_Server;

    static QString cachePath() { return Path::getCacheFileInfo(MappingManager::kDatabaseFileName).absoluteFilePath(); }

    // A file that cannot be opened gives a marker text, so a missing copy is not mistaken for an
    // empty one.
    static QByteArray cached()
    {
        QFile f(cachePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    // Plants a copy with a chosen age. The time is set after the content, because writing would
    // move it to now.
    static bool writeCached(const QByteArray& bytes, const QDateTime& modified)
    {
        if (!Path::writeCacheFile(MappingManager::kDatabaseFileName, bytes)) {
            return false;
        }
        QFile f(cachePath());
        // setFileTime needs an open file, and ReadWrite opens it without truncating, where
        // WriteOnly alone would empty the copy just written.
        return f.open(QIODevice::ReadWrite) && f.setFileTime(modified, QFileDevice::FileModificationTime);
    }

    // One fetch, waited for; returns the request the server saw.
    TestHttpsServer::Request fetchOnce(const TestHttpsServer::Response& response)
    {
        m_Server.clearRequests();
        m_Server.setResponse(k_Path, response);
        MappingFetcher fetcher;
        QSignalSpy done(&fetcher, &MappingFetcher::fetchFinished);
        fetcher.start();
        // QVERIFY and QCOMPARE leave the enclosing function with a plain return, which does not
        // compile in one that returns a Request, so they sit in lambdas. A failure is recorded but
        // ends only the lambda, and fetchOnce() carries on.
        [&] { QVERIFY(done.wait(TestDeadline::ms())); }();
        // Qt itself may resend a GET once when the connection drops before any reply.
        const int sent = m_Server.requestCount();
        [&] { QVERIFY(sent >= 1); }();
        // A finished fetcher never sends again.
        fetcher.start();
        // Time for an unwanted second request to arrive before the count is compared with the
        // earlier one.
        QTest::qWait(50);
        [&] { QCOMPARE(m_Server.requestCount(), sent); }();
        // value(0) gives a default Request when the list is empty, which can happen because a
        // failed check above does not stop this function.
        return m_Server.requests().value(0);
    }

private slots:
    void initTestCase()
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        QVERIFY(m_Server.start());
        DownloadSources::setExtraCaCertificates({ TestHttpsServer::caCertificate() });
        QSettings().setValue(DownloadSources::baseUrlKey(DownloadSources::DS_CONTROLLER_DATABASE), m_Server.baseUrl().toString());
    }

    // Every row starts without a cached copy; those that need one call writeCached().
    void init() { Path::deleteCacheFile(MappingManager::kDatabaseFileName); }

    void replies_data()
    {
        QTest::addColumn<TestHttpsServer::Response>("response");
        QTest::addColumn<QByteArray>("cacheAfter");
        QTest::addColumn<QString>("log");
        QTest::newRow("200 replaces the copy") << TestHttpsServer::ok(k_NewCopy) << k_NewCopy << "Downloaded updated gamepad mappings";
        QTest::newRow("304 keeps it") << TestHttpsServer::notModified() << k_GoodCopy << "Gamepad mappings are up to date";
        // An empty body is logged like a successful update, yet the old copy has to stay, so the
        // log text alone does not tell whether the file changed.
        QTest::newRow("empty 200 keeps it") << TestHttpsServer::ok(QByteArray()) << k_GoodCopy << "Downloaded updated gamepad mappings";
        QTest::newRow("server error keeps it") << TestHttpsServer::status(500, "oops") << k_GoodCopy
                                               << "Failed to download updated gamepad mappings: QNetworkReply::InternalServerError";
        QTest::newRow("connection dropped keeps it") << TestHttpsServer::closeWithoutReply() << k_GoodCopy
                                                     << "Failed to download updated gamepad mappings: QNetworkReply::RemoteHostClosedError";
        // What does arrive comes from k_NewCopy, so a partial download that reached the cache
        // would show up in the comparison.
        QTest::newRow("cut short keeps it") << TestHttpsServer::truncated(k_NewCopy, 100000) << k_GoodCopy
                                            << "Failed to download updated gamepad mappings: QNetworkReply::RemoteHostClosedError";
        // One byte over the limit is enough for the fetcher to cancel the transfer.
        QTest::newRow("oversized is aborted") << TestHttpsServer::oversized(MappingFetcher::kMaxDatabaseBytes + 1) << k_GoodCopy
                                              << "Failed to download updated gamepad mappings: QNetworkReply::OperationCanceledError";
    }

    void replies()
    {
        QFETCH(TestHttpsServer::Response, response);
        QFETCH(QByteArray, cacheAfter);
        QFETCH(QString, log);
        // Three days back makes the copy usable: it is not empty and not from the future, so the
        // request has to carry its time.
        const QDateTime modified = QDateTime::currentDateTimeUtc().addDays(-3);
        QVERIFY(writeCached(k_GoodCopy, modified));
        // Only the failures are warnings; the 304 and both 200 replies log as info.
        QTest::ignoreMessage(log.startsWith("Failed") ? QtWarningMsg : QtInfoMsg, qPrintable(log));

        const TestHttpsServer::Request request = fetchOnce(response);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, k_Path);
        // The header carries the file's modification time in the HTTP date form. The C locale
        // keeps day and month names English on any machine, and the time is already UTC, so the
        // literal GMT is right.
        QCOMPARE(request.headers.value("if-modified-since"), QLocale::c().toString(modified, "ddd, dd MMM yyyy hh:mm:ss 'GMT'").toLatin1());
        QCOMPARE(cached(), cacheAfter);
        // Written by rename: no temporary file is left beside the copy.
        QCOMPARE(QDir(QFileInfo(cachePath()).absolutePath()).entryList(QDir::Files), QStringList{ "gamecontrollerdb.txt" });
    }

    // init() has removed the cache file, so there is no time to send and the server has to deliver
    // the whole database.
    void noCopyMeansNoCondition()
    {
        QTest::ignoreMessage(QtInfoMsg, "Downloaded updated gamepad mappings");
        const TestHttpsServer::Request request = fetchOnce(TestHttpsServer::ok(k_NewCopy));
        QVERIFY(!request.headers.contains("if-modified-since"));
        QCOMPARE(cached(), k_NewCopy);
    }

    void unusableCopyIsDroppedBeforeTheRequest_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QDateTime>("modified");
        // The time is a valid past one, so only the missing content makes this copy unusable.
        QTest::newRow("empty copy") << QByteArray() << QDateTime::currentDateTimeUtc().addDays(-1);
        // The content is good, but its time is two days ahead. Sent as a condition, it could bring
        // a 304 for a database that has in fact changed.
        QTest::newRow("copy from the future") << k_GoodCopy << QDateTime::currentDateTimeUtc().addDays(2);
    }

    // fetchOnce() cannot be used here, because it waits for a fetch to finish and this one stays
    // open.
    void unusableCopyIsDroppedBeforeTheRequest()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QDateTime, modified);
        QVERIFY(writeCached(bytes, modified));
        // The server never answers, so whatever is cached afterwards was left by start().
        m_Server.clearRequests();
        m_Server.setResponse(k_Path, TestHttpsServer::stall());
        MappingFetcher fetcher;
        fetcher.start();
        // Runs the event loop until the request has arrived. Only then do the header and the
        // removed file show what start() did.
        QTRY_COMPARE_WITH_TIMEOUT(m_Server.requestCount(), 1, TestDeadline::ms());
        QVERIFY(!m_Server.requests().first().headers.contains("if-modified-since"));
        QVERIFY(!QFile::exists(cachePath()));
    }
};

// Supplies main() with the application object whose event loop the fetcher and the server need.
// The moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMappingFetcher)
#include "tst_mappingfetcher.moc"
