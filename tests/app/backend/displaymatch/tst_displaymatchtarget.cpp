// The display-match target of a host record: which address and port it names, its pin and scope.

#include "backend/displaymatch/displaymatchtarget.h"
#include "backend/nvcomputer.h"
#include "deadline.h"

#include <QSslKey>
#include <QtConcurrent>
#include <QtTest>

namespace {

// Shared by the test functions: expected scopes are this text alone, or this text followed by
// "/vm/" and the VM's id.
const char k_Uuid[] = "4d3f5a9e-8f3c-4b9a-9a9e-3d1c2b7a6e01";

// A self-signed certificate made by openssl for the pin.
QSslCertificate makeCertificate(QTemporaryDir& dir)
{
    // The key and certificate names are relative, so the working directory makes both land in the
    // caller's temporary directory. Failures come back as a null certificate, which initTestCase()
    // turns into a test failure.
    QProcess openssl;
    openssl.setWorkingDirectory(dir.path());
    openssl.start("openssl", { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "key.pem", "-out", "cert.pem",
                               "-days", "1", "-subj", "/CN=Target Test Host" });
    // waitForFinished() is also false when openssl could not be started, so the exit code is read
    // only for a process that ended in time.
    if (!openssl.waitForFinished(TestDeadline::ms()) || openssl.exitCode() != 0) {
        return QSslCertificate();
    }
    QFile file(dir.filePath("cert.pem"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QSslCertificate();
    }
    return QSslCertificate(file.readAll(), QSsl::Pem);
}

} // namespace

// The certificate is generated once and shared by the table rows, since making an RSA key is slow;
// m_Dir removes the files when the object is destroyed.
class TestDisplayMatchTarget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    QSslCertificate m_Certificate;

private slots:
    void initTestCase()
    {
        // Checked first because openssl writes into this directory. A failure in initTestCase()
        // keeps Qt Test from running the other functions.
        QVERIFY(m_Dir.isValid());
        m_Certificate = makeCertificate(m_Dir);
        QVERIFY(!m_Certificate.isNull());
    }

    void addressAndPort_data()
    {
        // The first six columns are inputs and the last two are expected results. One address port
        // serves all four addresses of a row.
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("local");
        QTest::addColumn<int>("addressPort");
        QTest::addColumn<int>("httpsPort");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");

        QTest::newRow("active address, known HTTPS port") << "192.168.1.20" << "10.0.0.5" << "" << "" << 47989 << 47984
                                                          << "192.168.1.20" << 47984;
        // Deriving from the address port would give 50000 - 5 = 49995, so 47984 can only come from
        // the known HTTPS port.
        QTest::newRow("the HTTPS port wins over the address port") << "192.168.1.20" << "" << "" << "" << 50000 << 47984
                                                                   << "192.168.1.20" << 47984;
        // An HTTPS port of 0 counts as unknown, and the port is then derived: 47989 - 5 = 47984.
        QTest::newRow("no active address: manual, port 5 below") << "" << "pc.example.lan" << "203.0.113.7" << "192.168.1.20"
                                                                  << 47989 << 0 << "pc.example.lan" << 47984;
        // A port away from the usual one shows a real subtraction and not a constant: 48989 - 5 =
        // 48984.
        QTest::newRow("then remote") << "" << "" << "203.0.113.7" << "192.168.1.20" << 48989 << 0 << "203.0.113.7" << 48984;
        QTest::newRow("then local") << "" << "" << "" << "fe80::1" << 47989 << 0 << "fe80::1" << 47984;
        // The subtraction is done in int: 0 - 5 stays -5 and, in the next row, 3 - 5 stays -2,
        // where 16-bit unsigned arithmetic would wrap to 65531 and 65534.
        QTest::newRow("no address at all") << "" << "" << "" << "" << 0 << 0 << "" << -5;
        QTest::newRow("an address port below 5") << "192.168.1.20" << "" << "" << "" << 3 << 0 << "192.168.1.20" << -2;
    }

    void addressAndPort()
    {
        QFETCH(QString, active);
        QFETCH(QString, manual);
        QFETCH(QString, remote);
        QFETCH(QString, local);
        QFETCH(int, addressPort);
        QFETCH(int, httpsPort);
        QFETCH(QString, address);
        QFETCH(int, port);

        NvComputer computer;
        computer.uuid = k_Uuid;
        computer.name = "Gaming PC";
        const quint16 p = quint16(addressPort);
        computer.activeAddress = NvAddress(active, p);
        computer.manualAddress = NvAddress(manual, p);
        computer.remoteAddress = NvAddress(remote, p);
        computer.localAddress = NvAddress(local, p);
        computer.activeHttpsPort = quint16(httpsPort);
        computer.serverCert = m_Certificate;

        const QVariantMap target = displayMatchTargetFor(&computer, QString(), false);
        // QVariantMap returns its keys sorted, so this list must stay alphabetical, and adding or
        // dropping an entry of the target fails here.
        QCOMPARE(QStringList(target.keys()),
                 (QStringList { "address", "certificate", "name", "port", "scope", "uuid", "vmApp" }));
        QCOMPARE(target["address"].toString(), address);
        // The stored type is checked separately because toInt() would also convert another integer
        // type or a numeric string.
        QCOMPARE(target["port"].typeId(), QMetaType::Int);
        QCOMPARE(target["port"].toInt(), port);
        QCOMPARE(target["uuid"].toString(), QString(k_Uuid));
        QCOMPARE(target["name"].toString(), QStringLiteral("Gaming PC"));
        QCOMPARE(target["scope"].toString(), QString(k_Uuid));
        QCOMPARE(target["vmApp"].toBool(), false);
        QCOMPARE(target["certificate"].toString().toUtf8(), m_Certificate.toPem());
    }

    void scopeAndPin()
    {
        NvComputer computer;
        computer.uuid = k_Uuid;
        computer.activeAddress = NvAddress("192.168.1.20", 47989);

        // Never paired: no pin.
        QCOMPARE(displayMatchTargetFor(&computer, QString(), false)["certificate"].toString(), QString());

        // With the flag set, only the scope gains the VM part; the uuid entry still names the
        // host.
        const QVariantMap vm = displayMatchTargetFor(&computer, "9b2f-vm", true);
        QCOMPARE(vm["scope"].toString(), QString(k_Uuid) + "/vm/9b2f-vm");
        QCOMPARE(vm["vmApp"].toBool(), true);
        QCOMPARE(vm["uuid"].toString(), QString(k_Uuid));
        // The VM UUID counts only with the VM flag.
        QCOMPARE(displayMatchTargetFor(&computer, "9b2f-vm", false)["scope"].toString(), QString(k_Uuid));

        // A null record gives an empty map, not a map with empty entries.
        QVERIFY(displayMatchTargetFor(nullptr, QString(), false).isEmpty());
    }

    // Readers share the record's lock: a reader on another thread never stands in the way.
    void readsUnderTheRecordLock()
    {
        NvComputer computer;
        computer.uuid = k_Uuid;
        computer.activeAddress = NvAddress("192.168.1.20", 47989);
        // Held until the function returns, so it is still locked when the worker asks for the
        // lock. If displayMatchTargetFor() took the write lock, result() below would wait forever.
        QReadLocker reader(&computer.lock);
        // Capturing the local record by reference works because result() blocks until the worker
        // is done with it.
        QFuture<QVariantMap> future = QtConcurrent::run([&computer]() { return displayMatchTargetFor(&computer, {}, false); });
        QCOMPARE(future.result()["port"].toInt(), 47984);
    }
};

QTEST_GUILESS_MAIN(TestDisplayMatchTarget)
#include "tst_displaymatchtarget.moc"
