// The client identity across real process starts: each start is a child process of this test
// with its own settings folder, as the program itself would see it.

#include "backend/identitymanager.h"
#include "deadline.h"
#include "hosttestsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <barrier>
#include <functional>
#include <sys/stat.h>
#include <thread>

static const char* const k_OrgName = "Tessavane Game Streaming Project";
static const char* const k_AppName = "Corvantis";

// Whether the PEM key belongs to the PEM certificate.
static bool keyMatchesCertificate(const QByteArray& certPem, const QByteArray& keyPem)
{
    BIO* certBio = BIO_new_mem_buf(certPem.constData(), int(certPem.size()));
    BIO* keyBio = BIO_new_mem_buf(keyPem.constData(), int(keyPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    bool match = cert != nullptr && key != nullptr && X509_check_private_key(cert, key) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    BIO_free(certBio);
    BIO_free(keyBio);
    return match;
}

// ---- child side: one program start ----

constexpr int k_ThreadCount = 8;

// Runs work(i) on k_ThreadCount threads released together, so their first calls meet.
static void onThreadsAtOnce(const std::function<void(int)>& work)
{
    std::barrier start(k_ThreadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < k_ThreadCount; i++) {
        threads.emplace_back([&, i]() {
            start.arrive_and_wait();
            work(i);
        });
    }
    for (auto& t : threads) {
        t.join();
    }
}

static int runChild(const QString& action)
{
    QCoreApplication::setOrganizationName(k_OrgName);
    QCoreApplication::setApplicationName(k_AppName);
    QJsonObject out;

    if (action == "rewrite") {
        // Another part of the program rewriting the same settings file.
        QSettings settings;
        settings.setValue("unrelated/value", 42);
        settings.sync();
        out["ok"] = settings.status() == QSettings::NoError;
    }
    else if (action == "identity") {
        IdentityManager* im = IdentityManager::get();
        QSslConfiguration first = im->getSslConfig();
        QSslConfiguration second = im->getSslConfig();
        out["certificate"] = QString::fromLatin1(im->getCertificate());
        out["key"] = QString::fromLatin1(im->getPrivateKey());
        out["uniqueId"] = im->getUniqueId();
        out["configPresentsIdentity"] = first.localCertificate() == im->getSslCertificate() &&
                                        first.privateKey() == im->getSslKey();
        out["configStable"] = first.localCertificate() == second.localCertificate() &&
                              first.privateKey() == second.privateKey();
        out["configKeyMatchesCert"] = keyMatchesCertificate(first.localCertificate().toPem(),
                                                            first.privateKey().toPem());
        out["settingsFile"] = QSettings().fileName();
    }
    else if (action == "concurrent-id") {
        IdentityManager* im = IdentityManager::get();
        std::vector<QString> ids(k_ThreadCount);
        onThreadsAtOnce([&](int i) { ids[i] = im->getUniqueId(); });
        out["ids"] = QJsonArray::fromStringList(QStringList(ids.begin(), ids.end()));
    }
    else if (action == "concurrent-tls") {
        // A loaded identity makes its TLS copies on first use, which every polling thread
        // may reach at the same moment.
        IdentityManager* im = IdentityManager::get();
        std::vector<QString> certificates(k_ThreadCount);
        std::vector<bool> keys(k_ThreadCount);
        onThreadsAtOnce([&](int i) {
            const QSslConfiguration config = im->getSslConfig();
            certificates[i] = QString::fromLatin1(config.localCertificate().toPem());
            keys[i] = !config.privateKey().isNull();
        });
        out["certificates"] = QJsonArray::fromStringList(QStringList(certificates.begin(), certificates.end()));
        out["allKeys"] = std::all_of(keys.begin(), keys.end(), [](bool k) { return k; });
    }
    else {
        return 3;
    }

    fprintf(stdout, "%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    return 0;
}

// ---- test side ----

struct ChildRun
{
    QJsonObject out;
    QString log;
    int exitCode = -1;
};

class TestIdentityManager : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstStartCreatesIdentity();
    void secondStartLoadsSameIdentity();
    void unreadableStoredCredentials_data();
    void unreadableStoredCredentials();
    void concurrentFirstCallsMakeOneId();
    void concurrentFirstTlsUseOfLoadedIdentity();
    void settingsFileStaysOwnerOnly();
    void uniqueIdFormat();

private:
    ChildRun start(const QString& action);
    QString settingsPath() const;
    int settingsMode() const;

    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestIdentityManager::init()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
}

QString TestIdentityManager::settingsPath() const
{
    return m_Dir->path() + "/" + k_OrgName + "/" + k_AppName + ".conf";
}

int TestIdentityManager::settingsMode() const
{
    struct stat st {};
    if (::stat(QFile::encodeName(settingsPath()).constData(), &st) != 0) {
        return -1;
    }
    return st.st_mode & 07777;
}

ChildRun TestIdentityManager::start(const QString& action)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_Dir->path());
    env.insert("HOME", m_Dir->path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { "--child", action });
    child.waitForFinished(TestDeadline::ms());

    ChildRun run;
    run.exitCode = child.exitCode();
    run.log = QString::fromUtf8(child.readAllStandardError());
    run.out = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    return run;
}

void TestIdentityManager::firstStartCreatesIdentity()
{
    ChildRun run = start("identity");
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.log.contains("No existing credentials found"), qPrintable(run.log));
    QVERIFY(run.log.contains("Wrote new identity credentials to settings"));
    QVERIFY(run.log.contains("Generated new unique ID:"));
    QCOMPARE(run.out.value("settingsFile").toString(), settingsPath());

    // The key is a secret: owner-only file, never in the log.
    QCOMPARE(settingsMode(), 0600);
    const QString keyPem = run.out.value("key").toString();
    QVERIFY(keyPem.startsWith("-----BEGIN PRIVATE KEY-----"));
    QString keyBody = keyPem.section('\n', 1, 1);
    QVERIFY(!keyBody.isEmpty());
    QVERIFY(!run.log.contains(keyBody));

    QSettings stored(settingsPath(), QSettings::IniFormat);
    QCOMPARE(stored.value("certificate").toByteArray(), run.out.value("certificate").toString().toLatin1());
    QCOMPARE(stored.value("key").toByteArray(), keyPem.toLatin1());
    QCOMPARE(stored.value("uniqueid").toString(), run.out.value("uniqueId").toString());

    QVERIFY(run.out.value("configPresentsIdentity").toBool());
    QVERIFY(run.out.value("configStable").toBool());
    QVERIFY(run.out.value("configKeyMatchesCert").toBool());
    QVERIFY(keyMatchesCertificate(stored.value("certificate").toByteArray(), stored.value("key").toByteArray()));

    // What an independent tool reads from the stored certificate.
    QFile certFile(m_Dir->path() + "/client.pem");
    QVERIFY(certFile.open(QIODevice::WriteOnly));
    certFile.write(stored.value("certificate").toByteArray());
    certFile.close();
    QProcess openssl;
    openssl.start("openssl", { "x509", "-in", certFile.fileName(), "-noout", "-text" });
    QVERIFY(openssl.waitForFinished(TestDeadline::ms()));
    QCOMPARE(openssl.exitCode(), 0);
    const QString text = QString::fromLatin1(openssl.readAllStandardOutput());
    QVERIFY2(text.contains("Version: 3 (0x2)"), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression("Serial Number: 0 \\(0x0\\)")), qPrintable(text));
    QVERIFY(text.contains("Issuer: CN = NVIDIA GameStream Client"));
    QVERIFY(text.contains("Subject: CN = NVIDIA GameStream Client"));
    QVERIFY(text.contains("Signature Algorithm: sha256WithRSAEncryption"));
    QVERIFY(text.contains("Public-Key: (2048 bit)"));
    QVERIFY(text.contains("Not Before:") && text.contains("Not After :"));
    QVERIFY2(!text.contains("X509v3 extensions"), qPrintable(text));

    QSslCertificate cert(stored.value("certificate").toByteArray());
    QCOMPARE(cert.effectiveDate().secsTo(cert.expiryDate()), qint64(630720000));
    QVERIFY(qAbs(cert.effectiveDate().secsTo(QDateTime::currentDateTimeUtc())) < 300);
}

void TestIdentityManager::secondStartLoadsSameIdentity()
{
    ChildRun first = start("identity");
    QCOMPARE(first.exitCode, 0);
    ChildRun second = start("identity");
    QCOMPARE(second.exitCode, 0);

    QCOMPARE(second.out.value("certificate"), first.out.value("certificate"));
    QCOMPARE(second.out.value("key"), first.out.value("key"));
    QCOMPARE(second.out.value("uniqueId"), first.out.value("uniqueId"));
    QVERIFY(second.log.contains("Loaded unique ID from settings: \"" + first.out.value("uniqueId").toString()));
    QVERIFY(!second.log.contains("Wrote new identity credentials"));
    QVERIFY(!second.log.contains("No existing credentials found"));
}

void TestIdentityManager::unreadableStoredCredentials_data()
{
    QTest::addColumn<QString>("damagedKey");
    QTest::addColumn<QString>("warning");

    QTest::newRow("truncated certificate") << "certificate" << "Certificate is unreadable";
    QTest::newRow("key that is no key") << "key" << "Private key is unreadable";
}

void TestIdentityManager::unreadableStoredCredentials()
{
    QFETCH(QString, damagedKey);
    QFETCH(QString, warning);

    ChildRun first = start("identity");
    QCOMPARE(first.exitCode, 0);
    {
        QSettings stored(settingsPath(), QSettings::IniFormat);
        QByteArray value = stored.value(damagedKey).toByteArray();
        stored.setValue(damagedKey, damagedKey == "certificate" ? value.left(120) : QByteArray("not a key"));
        stored.sync();
    }

    ChildRun second = start("identity");
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(second.log.contains(warning), qPrintable(second.log));
    QVERIFY(second.log.contains("Wrote new identity credentials to settings"));

    // New credentials, same unique id, and what is presented is what is stored.
    QVERIFY(second.out.value("certificate") != first.out.value("certificate"));
    QVERIFY(second.out.value("key") != first.out.value("key"));
    QCOMPARE(second.out.value("uniqueId"), first.out.value("uniqueId"));
    QVERIFY(second.out.value("configPresentsIdentity").toBool());
    QVERIFY(second.out.value("configKeyMatchesCert").toBool());

    QSettings stored(settingsPath(), QSettings::IniFormat);
    QCOMPARE(stored.value("certificate").toByteArray(), second.out.value("certificate").toString().toLatin1());
    QCOMPARE(stored.value("key").toByteArray(), second.out.value("key").toString().toLatin1());
    QCOMPARE(settingsMode(), 0600);
}

void TestIdentityManager::concurrentFirstCallsMakeOneId()
{
    ChildRun run = start("concurrent-id");
    QCOMPARE(run.exitCode, 0);
    QJsonArray ids = run.out.value("ids").toArray();
    QCOMPARE(ids.size(), 8);
    for (const QJsonValue& id : ids) {
        QCOMPARE(id.toString(), ids[0].toString());
    }
    QCOMPARE(run.log.count("Generated new unique ID:"), 1);
    QSettings stored(settingsPath(), QSettings::IniFormat);
    QCOMPARE(stored.value("uniqueid").toString(), ids[0].toString());
}

void TestIdentityManager::concurrentFirstTlsUseOfLoadedIdentity()
{
    ChildRun first = start("identity");
    QCOMPARE(first.exitCode, 0);
    ChildRun run = start("concurrent-tls");
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.value("allKeys").toBool());
    QJsonArray certificates = run.out.value("certificates").toArray();
    QCOMPARE(certificates.size(), 8);
    for (const QJsonValue& pem : certificates) {
        QCOMPARE(pem.toString(), first.out.value("certificate").toString());
    }
}

void TestIdentityManager::settingsFileStaysOwnerOnly()
{
    // A settings file left world-readable by an older start.
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    {
        QSettings early(settingsPath(), QSettings::IniFormat);
        early.setValue("earlier/value", "kept");
    }
    QVERIFY(::chmod(QFile::encodeName(settingsPath()).constData(), 0644) == 0);

    QCOMPARE(start("identity").exitCode, 0);
    QCOMPARE(settingsMode(), 0600);

    // Later rewrites by other parts of the program keep the mode.
    for (int i = 0; i < 2; i++) {
        ChildRun rewrite = start("rewrite");
        QCOMPARE(rewrite.exitCode, 0);
        QVERIFY(rewrite.out.value("ok").toBool());
        QCOMPARE(settingsMode(), 0600);
    }
    QSettings stored(settingsPath(), QSettings::IniFormat);
    QCOMPARE(stored.value("earlier/value").toString(), QString("kept"));
    QCOMPARE(stored.value("unrelated/value").toInt(), 42);
    QVERIFY(!stored.value("key").toByteArray().isEmpty());
}

void TestIdentityManager::uniqueIdFormat()
{
    QStringList ids;
    for (int i = 0; i < 3; i++) {
        init();
        ChildRun run = start("identity");
        QCOMPARE(run.exitCode, 0);
        QString id = run.out.value("uniqueId").toString();
        QVERIFY2(QRegularExpression("^[0-9a-f]{1,16}$").match(id).hasMatch(), qPrintable(id));
        QVERIFY(!id.startsWith('0'));
        ids << id;
    }
    QVERIFY(ids[0] != ids[1] && ids[1] != ids[2]);
}

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return runChild(QString::fromLatin1(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestIdentityManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_identitymanager.moc"
