// The update checker against a loopback HTTPS server: a table of manifests (platform and
// processor match, version format, download-page allow-list, port and user information,
// kernel minimum, newest wins), the size cap, the time-out of a stalled server, and one
// outstanding check at a time.
#include "backend/autoupdatechecker.h"
#include "deadline.h"
#include "portablesettingsfixture.h"
#include "settings/downloadsources.h"
#include "testhttpsserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtTest>

namespace {

// Runs the update checker through real network round trips and judges it by its signals, its
// warnings and the requests the server saw. A network test sets the server's answer, registers the
// warnings it expects, then runs a new checker through check(), which waits for checkFinished and
// returns what was offered. Warnings have to be registered before the check starts. The recorded
// requests are cleared before each test function and data row, so request counts start from zero.
// The version helpers are tested directly, without the network.
const QByteArray k_Path = "/updates/qt.json";
const QString k_Page = QStringLiteral("https://corvantis-client.org/download/linux");
// ignoreMessage compares the whole text, so this must match the checker's warning exactly.
const QString k_Invalid = QStringLiteral("Update manifest entry has an invalid version or download URL");

// Builds an entry that passes the platform and architecture match, so that a row can vary one
// property and leave the rest acceptable.
QJsonObject entry(const QString& version, const QString& url = k_Page)
{
    return QJsonObject{ { "platform", "ubuntu" }, { "arch", QSysInfo::buildCpuArchitecture() },
                        { "version", version }, { "browser_url", url } };
}

// Works on its own copy of the object. An existing key such as "platform" is replaced, and a new
// one such as "kernel_version_at_least" is added.
QJsonObject with(QJsonObject o, const QString& key, const QJsonValue& value)
{
    o.insert(key, value);
    return o;
}

QJsonObject without(QJsonObject o, const QString& key)
{
    o.remove(key);
    return o;
}

QByteArray manifest(const QJsonArray& entries)
{
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
}

} // namespace

// One server and one settings store serve all tests. A response stays set until another replaces
// it, so a network test sets its own before starting a check.
class TestAutoUpdateChecker : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    TestHttpsServer m_Server;

    // Without an offer both strings stay null, which compares equal to the empty strings in the
    // tables.
    struct Outcome
    {
        int offers = 0;
        QString version;
        QString url;
    };

    // One complete check against the server's current response.
    Outcome check(AutoUpdateChecker& checker)
    {
        // Both spies are connected before start(), so no signal of this check can be missed, and
        // they count this check alone.
        QSignalSpy offered(&checker, &AutoUpdateChecker::onUpdateAvailable);
        QSignalSpy finished(&checker, &AutoUpdateChecker::checkFinished);
        checker.start();
        // QVERIFY returns without a value when it fails, which does not compile in a function
        // returning Outcome, hence the void lambda. After a failure only the lambda is left, and
        // the lines below still run.
        [&] { QVERIFY(finished.wait(TestDeadline::ms())); }();
        Outcome outcome;
        outcome.offers = offered.count();
        if (!offered.isEmpty()) {
            outcome.version = offered.first().at(0).toString();
            outcome.url = offered.first().at(1).toString();
        }
        return outcome;
    }

private slots:
    void initTestCase()
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        QVERIFY(m_Server.start());
        DownloadSources::setExtraCaCertificates({ TestHttpsServer::caCertificate() });
        QSettings().setValue(DownloadSources::baseUrlKey(DownloadSources::DS_UPDATE_MANIFEST), m_Server.baseUrl().toString());
        // The tables are written around this version: 1.0.281 counts as newer and 1.0.279 as
        // older. A changed client version fails here at once, before the rows give misleading
        // results.
        QCOMPARE(QStringLiteral(CORVANTIS_VERSION), QStringLiteral("1.0.280"));
    }

    void init() { m_Server.clearRequests(); }

    void manifests_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("version");   // empty: nothing offered
        QTest::addColumn<QString>("url");
        // Tells the two kinds of rejection apart: an entry skipped silently has 0, one with a bad
        // version or page address has 1.
        QTest::addColumn<int>("invalidWarnings");

        const QString arch = QSysInfo::buildCpuArchitecture();
        QTest::newRow("newer patch") << manifest({ entry("1.0.281") }) << "1.0.281" << k_Page << 0;
        QTest::newRow("same version") << manifest({ entry("1.0.280") }) << "" << "" << 0;
        QTest::newRow("older version") << manifest({ entry("1.0.279") }) << "" << "" << 0;
        QTest::newRow("fourth component") << manifest({ entry("1.0.280.1") }) << "1.0.280.1" << k_Page << 0;
        QTest::newRow("equal with trailing zero") << manifest({ entry("1.0.280.0") }) << "" << "" << 0;
        // Together with the five-component row this sets the accepted length: two to four
        // components. The number 2 would be newer, but the format is refused first.
        QTest::newRow("one component") << manifest({ entry("2") }) << "" << "" << 1;
        QTest::newRow("five components") << manifest({ entry("1.0.281.0.1") }) << "" << "" << 1;
        QTest::newRow("leading v") << manifest({ entry("v1.0.281") }) << "" << "" << 1;
        // A regular expression ending in $ also matches before a final line break, so such a
        // pattern alone would let this through.
        QTest::newRow("trailing line break") << manifest({ entry("1.0.281\n") }) << "" << "" << 1;
        // 2147483648 is one more than the largest 32-bit signed integer, and the parsed components
        // are held as int.
        QTest::newRow("component above int32") << manifest({ entry("1.0.2147483648") }) << "" << "" << 1;
        QTest::newRow("other platform") << manifest({ with(entry("1.0.281"), "platform", "windows") }) << "" << "" << 0;
        QTest::newRow("other architecture") << manifest({ with(entry("1.0.281"), "arch", "not-" + arch) }) << "" << "" << 0;
        // A wrong type or a missing field drops the entry without a warning, unlike a string that
        // is present but malformed.
        QTest::newRow("version not a string") << manifest({ with(entry("1.0.281"), "version", 2) }) << "" << "" << 0;
        QTest::newRow("missing page") << manifest({ without(entry("1.0.281"), "browser_url") }) << "" << "" << 0;
        QTest::newRow("not an object") << QByteArray("[1, \"x\", null]") << "" << "" << 0;
        QTest::newRow("www host") << manifest({ entry("1.0.281", "https://www.corvantis-client.org/dl") }) << "1.0.281" << "https://www.corvantis-client.org/dl" << 0;
        // The default port is accepted when written out, and the address is offered exactly as the
        // manifest gave it.
        QTest::newRow("explicit port 443") << manifest({ entry("1.0.281", "https://corvantis-client.org:443/dl") }) << "1.0.281" << "https://corvantis-client.org:443/dl" << 0;
        QTest::newRow("plain http") << manifest({ entry("1.0.281", "http://corvantis-client.org/dl") }) << "" << "" << 1;
        QTest::newRow("user information") << manifest({ entry("1.0.281", "https://user:pw@corvantis-client.org/dl") }) << "" << "" << 1;
        QTest::newRow("other port") << manifest({ entry("1.0.281", "https://corvantis-client.org:8443/dl") }) << "" << "" << 1;
        QTest::newRow("other host") << manifest({ entry("1.0.281", "https://downloads.example.net/dl") }) << "" << "" << 1;
        // The permitted name is only the beginning of this host, so a prefix comparison would
        // wrongly accept it. The sub-domain row below does the same for a suffix comparison.
        QTest::newRow("look-alike host") << manifest({ entry("1.0.281", "https://corvantis-client.org.example.net/dl") }) << "" << "" << 1;
        QTest::newRow("control character in the page")
            << manifest({ entry("1.0.281", k_Page + QChar(0x96) + "x") }) << "" << "" << 1;
        // Shown, an override turns the address round ("/dl/exe.tset" reads ".../test.exe").
        QTest::newRow("bidi override in the page")
            << manifest({ entry("1.0.281", k_Page + QChar(0x202e) + "exe.tset") }) << "" << "" << 1;
        // U+200B takes no visible space, so the address would look the same as one without it.
        QTest::newRow("zero-width space in the page")
            << manifest({ entry("1.0.281", k_Page + QChar(0x200b) + "x") }) << "" << "" << 1;
        // Letters outside ASCII are allowed, and the offered address keeps the letter unescaped.
        QTest::newRow("non-ASCII letter in the page")
            << manifest({ entry("1.0.281", k_Page + QChar(0xe9)) }) << "1.0.281" << k_Page + QChar(0xe9) << 0;
        QTest::newRow("sub-domain") << manifest({ entry("1.0.281", "https://cdn.corvantis-client.org/dl") }) << "" << "" << 1;
        // 2.6 and 999.0 lie far below and far above current kernels, so these rows do not depend
        // on the machine. The unparsable minimum "5" has a single component and drops the entry
        // silently.
        QTest::newRow("kernel minimum met") << manifest({ with(entry("1.0.281"), "kernel_version_at_least", "2.6") }) << "1.0.281" << k_Page << 0;
        QTest::newRow("kernel minimum above") << manifest({ with(entry("1.0.281"), "kernel_version_at_least", "999.0") }) << "" << "" << 0;
        QTest::newRow("kernel minimum unparsable") << manifest({ with(entry("1.0.281"), "kernel_version_at_least", "5") }) << "" << "" << 0;
        // Run in both orders, so that taking simply the first or the last entry would fail one of
        // the two rows.
        QTest::newRow("newest wins, ascending") << manifest({ entry("1.1.0", k_Page + "/a"), entry("1.2.0", k_Page + "/b") }) << "1.2.0" << k_Page + "/b" << 0;
        QTest::newRow("newest wins, descending") << manifest({ entry("1.2.0", k_Page + "/b"), entry("1.1.0", k_Page + "/a") }) << "1.2.0" << k_Page + "/b" << 0;
        QTest::newRow("first of equal newest") << manifest({ entry("1.2.0", k_Page + "/first"), entry("1.2.0.0", k_Page + "/second") }) << "1.2.0" << k_Page + "/first" << 0;
        // 1.9.0 is the higher version but its plain http page is refused with one warning, which
        // leaves 1.1.0 to be offered.
        QTest::newRow("invalid entry does not hide a valid one")
            << manifest({ entry("1.9.0", "http://corvantis-client.org/dl"), entry("1.1.0") }) << "1.1.0" << k_Page << 1;
        QTest::newRow("kernel-gated newer entry falls back")
            << manifest({ with(entry("1.3.0"), "kernel_version_at_least", "999.0"), entry("1.1.0") }) << "1.1.0" << k_Page << 0;
    }

    void manifests()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, version);
        QFETCH(QString, url);
        QFETCH(int, invalidWarnings);
        m_Server.setResponse(k_Path, TestHttpsServer::ok(body, "application/json"));
        // Each call swallows one matching warning and fails the test if that warning never comes,
        // so the number of warnings is checked exactly.
        for (int i = 0; i < invalidWarnings; i++) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(k_Invalid));
        }
        // Ignored messages are taken out first, so this fails the row on any warning beyond the
        // expected ones.
        QTest::failOnWarning(QRegularExpression(".*"));

        AutoUpdateChecker checker;
        const Outcome outcome = check(checker);
        QCOMPARE(outcome.offers, version.isEmpty() ? 0 : 1);
        QCOMPARE(outcome.version, version);
        QCOMPARE(outcome.url, url);

        QCOMPARE(m_Server.requestCount(), 1);
        const TestHttpsServer::Request request = m_Server.requests().first();
        QCOMPARE(request.path, k_Path);
        QCOMPARE(request.headers.value("accept"), QByteArray("application/json"));
    }

    void notAnArrayIsReported_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("warning");
        // An object is valid JSON, so the parser has no error to report, and the manifest is
        // refused only because its root is not an array.
        QTest::newRow("object") << QByteArray("{\"version\":\"9.0.0\"}") << "Invalid update manifest: \"no error occurred\"";
        QTest::newRow("garbage") << QByteArray("<html>") << "Invalid update manifest: \"illegal value\"";
    }

    void notAnArrayIsReported()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, warning);
        m_Server.setResponse(k_Path, TestHttpsServer::ok(body));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        AutoUpdateChecker checker;
        QCOMPARE(check(checker).offers, 0);
    }

    void sizeCap_data()
    {
        // Qt Test checks the type of each streamed value against its column, so this must be the
        // type of kMaxManifestBytes.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("processed");
        QTest::newRow("exactly the cap") << AutoUpdateChecker::kMaxManifestBytes << true;
        QTest::newRow("one byte over") << AutoUpdateChecker::kMaxManifestBytes + 1 << false;
        QTest::newRow("far over") << AutoUpdateChecker::kMaxManifestBytes * 8 << false;
    }

    void sizeCap()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, processed);
        QByteArray body = manifest({ entry("1.0.281") });
        // Spaces after the closing bracket are legal JSON, so the manifest means the same at any
        // length and only its size decides the outcome.
        body.append(QByteArray(bytes - body.size(), ' '));
        QCOMPARE(body.size(), bytes);
        m_Server.setResponse(k_Path, TestHttpsServer::ok(body, "application/json"));
        if (!processed) {
            // An oversized download is cancelled, so it reports the same error as a time-out.
            QTest::ignoreMessage(QtWarningMsg, "Update checking failed with error: QNetworkReply::OperationCanceledError");
        }
        AutoUpdateChecker checker;
        QCOMPARE(check(checker).offers, processed ? 1 : 0);
    }

    void failuresEndTheCheckQuietly_data()
    {
        QTest::addColumn<TestHttpsServer::Response>("response");
        QTest::addColumn<QString>("warning");
        // The error reply carries a valid manifest with a much newer version, so an offer here
        // would show that the body was used despite the status.
        QTest::newRow("server error") << TestHttpsServer::status(503, manifest({ entry("9.0.0") })) << "Update checking failed with error: QNetworkReply::ServiceUnavailableError";
        QTest::newRow("dropped") << TestHttpsServer::closeWithoutReply() << "Update checking failed with error: QNetworkReply::RemoteHostClosedError";
    }

    void failuresEndTheCheckQuietly()
    {
        QFETCH(TestHttpsServer::Response, response);
        QFETCH(QString, warning);
        m_Server.setResponse(k_Path, response);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        AutoUpdateChecker checker;
        // check() waits for checkFinished, so this also proves that a failed request still ends
        // the check.
        QCOMPARE(check(checker).offers, 0);
    }

    void stalledServerHitsTheTimeOut()
    {
        m_Server.setResponse(k_Path, TestHttpsServer::stall());
        AutoUpdateChecker checker;
        // Has to be set before start(), as it applies to the request made there.
        checker.setRequestTimeout(300);
        QSignalSpy finished(&checker, &AutoUpdateChecker::checkFinished);
        QTest::ignoreMessage(QtWarningMsg, "Update checking failed with error: QNetworkReply::OperationCanceledError");
        checker.start();
        // The check counts as running as soon as start() returns, before the event loop has
        // turned.
        QVERIFY(checker.isCheckInProgress());
        checker.start(); // one outstanding check at a time
        QTRY_COMPARE_WITH_TIMEOUT(m_Server.requestCount(), 1, TestDeadline::ms());
        // The 300 ms time-out may end the check while the wait above turns the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, TestDeadline::ms());
        // Checked again after the end, because a second start() that was merely postponed would
        // show up as another request.
        QCOMPARE(m_Server.requestCount(), 1);
        QVERIFY(!checker.isCheckInProgress());

        // A later check gets a new network manager and a new request.
        m_Server.setResponse(k_Path, TestHttpsServer::ok(manifest({ entry("1.0.300") })));
        // The same checker is used again, so this shows that a timed-out check does not block the
        // next one. The total is then 2, as nothing has cleared the count since the test began.
        QCOMPARE(check(checker).version, QStringLiteral("1.0.300"));
        QCOMPARE(m_Server.requestCount(), 2);
    }

    void versionHelpers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The sign of a compared with b. The values are compared exactly, so compareVersion must
        // return -1, 0 or 1 and not just any negative or positive number.
        QTest::addColumn<int>("order");
        QTest::newRow("trailing zeros equal") << "1.0" << "1.0.0.0" << 0;
        QTest::newRow("patch below") << "1.0.280" << "1.0.281" << -1;
        QTest::newRow("above shorter") << "1.0.280" << "1.0" << 1;
        // As numbers 10 is above 9, while as text "1.10" would sort before "1.9".
        QTest::newRow("numeric not textual") << "1.10" << "1.9" << 1;
    }

    void versionHelpers()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QList<int> qa, qb;
        QVERIFY(AutoUpdateChecker::parseStringToVersionQuad(a, qa));
        QVERIFY(AutoUpdateChecker::parseStringToVersionQuad(b, qb));
        QCOMPARE(AutoUpdateChecker::compareVersion(qa, qb), order);
        // Swapping the arguments must flip the sign, which tests each row in both directions.
        QCOMPARE(AutoUpdateChecker::compareVersion(qb, qa), -order);
    }
};

QTEST_MAIN(TestAutoUpdateChecker)
#include "autoupdate_tst_checker.moc"
