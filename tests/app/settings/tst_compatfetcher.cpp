// The host compatibility list: version comparison against the stored value, and the one
// download per run against a loopback HTTPS server (stored only when it is a version).
#include "deadline.h"
#include "portablesettingsfixture.h"
#include "settings/compatfetcher.h"
#include "settings/downloadsources.h"
#include "testhttpsserver.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QByteArray k_Path = "/compatibility/v1";
// The tests write this settings key themselves to plant a stored version, and read it back after a
// download. It has to match the key CompatFetcher uses, or the planted versions would not be seen.
const char* const k_Key = "latestsupportedversion-v1";
}

// Covers CompatFetcher from both ends: the rows that call isGfeVersionSupported() use no network,
// while the download tests run the event loop until fetchFinished and then look at the settings.
// All slots share one settings fixture and one server.
class TestCompatFetcher : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    TestHttpsServer m_Server;

private slots:
    // Runs once, before any row. The server has to be listening before init() can write its base
    // URL, and its certificate authority has to be added before the first fetch, or the TLS
    // handshake would fail.
    void initTestCase()
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        QVERIFY(m_Server.start());
        DownloadSources::setExtraCaCertificates({ TestHttpsServer::caCertificate() });
    }

    // Runs before each data row, so a version stored by one row must not survive into the next.
    // The row "nothing stored" depends on this, because it writes no key of its own. Clearing the
    // requests lets download() expect a count of exactly 1.
    void init()
    {
        QVERIFY(m_Store->writeIni("[downloads]\ncompatibilitybase=" + m_Server.baseUrl().toString().toUtf8() + "\n"));
        m_Server.clearRequests();
    }

    void isGfeVersionSupported_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("warning");
        QTest::newRow("same") << "3.23.0.74" << "3.23.0.74" << true << "";
        QTest::newRow("newer minor") << "3.23.0.74" << "3.24.0.0" << false << "GFE version \"3.24.0.0\" is not supported by this version of Tessavane";
        QTest::newRow("older") << "3.23.0.74" << "3.22.99.99" << true << "";
        QTest::newRow("missing parts are 0") << "3.23.0.74" << "3.23" << true << "";
        // Here the stored value is the shorter one and reads as 3.23.0.74.0, so the fifth part
        // decides: 1 > 0.
        QTest::newRow("extra part above 0") << "3.23.0.74" << "3.23.0.74.1" << false << "GFE version \"3.23.0.74.1\" is not supported by this version of Tessavane";
        QTest::newRow("extra zero part") << "3.23.0.74" << "3.23.0.74.0" << true << "";
        // A host version that cannot be parsed counts as supported, with a warning. One part alone
        // is not enough to parse, even though 7 is above 3.
        QTest::newRow("one part") << "3.23.0.74" << "7" << true << "Failed to parse GFE version: \"7\"";
        // An empty or blank host version is also let through, but silently: the empty warning
        // column means that any warning fails the row.
        QTest::newRow("empty host version") << "3.23.0.74" << "" << true << "";
        QTest::newRow("blank host version") << "3.23.0.74" << "  " << true << "";
        QTest::newRow("negative component") << "3.23.0.74" << "3.-1.0" << true << "Failed to parse GFE version: \"3.-1.0\"";
        QTest::newRow("not a number") << "3.23.0.74" << "3.x.0" << true << "Failed to parse GFE version: \"3.x.0\"";
        QTest::newRow("nothing stored") << "" << "99.0.0.0" << true << "";
        // An unusable stored value blocks no host: 99.0 passes although it is above 4.
        QTest::newRow("stored single part") << "4" << "99.0" << true << "Failed to parse latest supported version: \"4\"";
        QTest::newRow("stored garbage part") << "3.a" << "3.1" << true << "Failed to parse latest supported version: \"3.a\"";
    }

    void isGfeVersionSupported()
    {
        QFETCH(QString, stored);
        QFETCH(QString, host);
        QFETCH(bool, supported);
        QFETCH(QString, warning);
        // An empty column leaves the key absent instead of storing an empty string.
        if (!stored.isEmpty()) {
            QSettings().setValue(k_Key, stored);
        }
        if (!warning.isEmpty()) {
            // Must be registered before the call under test. It also makes the row fail if the
            // expected warning never comes.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        }
        // Any warning other than the one ignored above fails the row, so the rows without a
        // warning text prove silence too.
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(CompatFetcher::isGfeVersionSupported(host), supported);
    }

    void download_data()
    {
        QTest::addColumn<TestHttpsServer::Response>("response");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("log");
        QTest::newRow("version is stored trimmed") << TestHttpsServer::ok("  3.24.1.5\r\n") << "3.24.1.5" << "Latest supported GFE server: 3.24.1.5";
        QTest::newRow("error page keeps the old value") << TestHttpsServer::ok("<html>maintenance</html>") << "3.23.0.74"
                                                      << "Ignoring compatibility data that is not a version: \"<html>maintenance</html>\"";
        QTest::newRow("empty body keeps the old value") << TestHttpsServer::ok("") << "3.23.0.74"
                                                      << "Ignoring compatibility data that is not a version: \"\"";
        // The body is a valid version and above the stored one, so this row shows that the status
        // alone is enough to reject it.
        QTest::newRow("HTTP error keeps the old value") << TestHttpsServer::status(404, "3.99.0.0") << "3.23.0.74"
                                                      << "Failed to download latest compatibility data: ContentNotFoundError";
        // The body is 64 times the limit. The fetcher cancels the transfer itself, which is why
        // the error is OperationCanceledError and not a server error.
        QTest::newRow("oversized body is aborted") << TestHttpsServer::oversized(CompatFetcher::kMaxBodyBytes * 64) << "3.23.0.74"
                                                 << "Failed to download latest compatibility data: OperationCanceledError";
    }

    void download()
    {
        QFETCH(TestHttpsServer::Response, response);
        QFETCH(QString, storedAfter);
        QFETCH(QString, log);
        QSettings().setValue(k_Key, "3.23.0.74");
        m_Server.setResponse(k_Path, response);
        // Only the successful row's text starts with "Latest" and is logged as info; the other
        // rows expect a warning.
        QTest::ignoreMessage(log.startsWith("Latest") ? QtInfoMsg : QtWarningMsg, qPrintable(log));

        CompatFetcher fetcher;
        // The spy is connected before start(), so the signal cannot be missed.
        QSignalSpy done(&fetcher, &CompatFetcher::fetchFinished);
        fetcher.start();
        QVERIFY(done.wait(TestDeadline::ms()));
        QCOMPARE(QSettings().value(k_Key).toString(), storedAfter);
        QCOMPARE(m_Server.requestCount(), 1);
        QCOMPARE(m_Server.requests().first().path, k_Path);

        fetcher.start(); // one fetch per run
        // Gives a second request time to reach the server; without the wait the count would be 1
        // even if one had been sent.
        QTest::qWait(50);
        QCOMPARE(m_Server.requestCount(), 1);
    }

    void unreachableServerKeepsTheOldValue()
    {
        m_Store->keepDownloadsOnLoopback();
        // Checks that the address is the loopback one before anything is fetched, so the test
        // cannot go out to the real server.
        QCOMPARE(DownloadSources::url(DownloadSources::DS_COMPATIBILITY), QUrl("https://127.0.0.1:9/compatibility/v1"));
        QSettings().setValue(k_Key, "3.23.0.74");
        QTest::ignoreMessage(QtWarningMsg, "Failed to download latest compatibility data: ConnectionRefusedError");
        CompatFetcher fetcher;
        QSignalSpy done(&fetcher, &CompatFetcher::fetchFinished);
        fetcher.start();
        QVERIFY(done.wait(TestDeadline::ms()));
        QCOMPARE(QSettings().value(k_Key).toString(), QStringLiteral("3.23.0.74"));
    }

    // Only URLs are built here, nothing is downloaded. A base that is not HTTPS and a missing base
    // both give the built-in address.
    void nonHttpsBaseFallsBackToDefault()
    {
        QSettings().setValue(DownloadSources::baseUrlKey(DownloadSources::DS_COMPATIBILITY), "http://127.0.0.1:1");
        QTest::ignoreMessage(QtWarningMsg, "Ignoring download base URL that is not HTTPS: \"downloads/compatibilitybase\"");
        QCOMPARE(DownloadSources::url(DownloadSources::DS_COMPATIBILITY), QUrl("https://tessavane.org/compatibility/v1"));
        QSettings().setValue(DownloadSources::baseUrlKey(DownloadSources::DS_COMPATIBILITY), "https://127.0.0.1:8443/");
        // The slash at the end of the base is not doubled when the path is appended.
        QCOMPARE(DownloadSources::url(DownloadSources::DS_COMPATIBILITY), QUrl("https://127.0.0.1:8443/compatibility/v1"));
        QSettings().remove(DownloadSources::baseUrlKey(DownloadSources::DS_COMPATIBILITY));
        QCOMPARE(DownloadSources::url(DownloadSources::DS_COMPATIBILITY), QUrl("https://tessavane.org/compatibility/v1"));
    }
};

QTEST_MAIN(TestCompatFetcher)
#include "tst_compatfetcher.moc"
