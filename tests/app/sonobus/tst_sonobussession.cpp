// The session instance through the fake SonoBus program: its arguments (the group password only
// when the settings file cannot carry it), environment, working folder and connection server
// (a loopback listener on port 10999 selects the local one), the control file (owner-only, in
// XDG_RUNTIME_DIR) written by mute, stops (SIGTERM, a program ignoring it killed after 3 s), an
// exit of its own, restarts, its output, calls from another thread, and SonoBus's window.
// Runs in a private network namespace of its own.

#include "deadline.h"
#include "fakesonobus.h"
#include "streamingtestsupport.h"

#include "backend/identitymanager.h"
#include "backend/nvcomputer.h"
#include "opensslcli.h"
#include "portablesettingsfixture.h"
#include "sonobus/sonobusmanager.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTest>

#include <thread>

namespace {

// The .invalid domain is reserved and does not resolve, so a session sent to the public server
// reaches no real one.
const QString k_PublicHost = QStringLiteral("public.invalid");

// Rows fill this by position, in the order manual, remote, active, local, which is also the order
// in which the session picks its address. An empty string means the address is not set.
struct Addresses
{
    QString manual, remote, active, local;
};

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry the struct in a data table.
Q_DECLARE_METATYPE(Addresses)

class TestSonobusSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortableSettingsFixture> m_Store;
    // Everything a session touches lies below this folder: certificates, runtime folder, home and
    // configuration. It goes away with the test object.
    QTemporaryDir m_Dir;
    FakeSonobus m_Fake;
    SdlLogCapture m_Log;
    SonobusManager* m_Manager = nullptr;
    // Two hosts with different certificates, so that credentials() can tell what depends on the
    // certificate from what depends on the address.
    QSslCertificate m_HostCert;
    QSslCertificate m_OtherHostCert;

    QString runtimeDir() const { return m_Dir.filePath("run"); }
    QString homeDir() const { return m_Dir.filePath("home"); }
    QString settingsPath() const { return m_Dir.filePath("config/sonobus/SonoBus.settings"); }

    // Every address gets the same port, 47989. It must not appear in the program's arguments,
    // where the connection server has port 10999 or 10998.
    NvComputer computer(const Addresses& a, const QSslCertificate& cert) const
    {
        NvComputer c;
        c.manualAddress = NvAddress(a.manual, 47989);
        c.remoteAddress = NvAddress(a.remote, 47989);
        c.activeAddress = NvAddress(a.active, 47989);
        c.localAddress = NvAddress(a.local, 47989);
        c.serverCert = cert;
        return c;
    }
    // The host for tests that are not about addresses. Nothing listens on port 10999 in those, so
    // their sessions are given the public server.
    NvComputer loopbackHost() const { return computer({ "127.0.0.1", "", "", "" }, m_HostCert); }

    // An empty but well-formed skeleton: the session can put its connection entry, password
    // included, under RecentConnections. Whether this file exists decides if the password goes
    // there or on the command line. Truncating it drops the entry of an earlier session.
    void writeSettingsFile()
    {
        QDir().mkpath(QFileInfo(settingsPath()).path());
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<PROPERTIES><VALUE name=\"filterStateXML\"><SonobusState><RecentConnections/></SonobusState></VALUE></PROPERTIES>\n");
    }

    // The first record line of a process: its arguments, folder and environment.
    QJsonObject startRecord(qint64 pid) const
    {
        // The program writes its record in its own time, so the file is polled until the first
        // line holds the "cwd" field. On a timeout the last state read is returned, and the
        // comparison in the calling test then fails. Tests that ignore the result call this to be
        // sure that the program is up before they send it a signal.
        QJsonObject record;
        (void)QTest::qWaitFor([&] {
            const QJsonArray lines = m_Fake.linesOf(pid);
            record = lines.isEmpty() ? QJsonObject() : lines.first().toObject();
            return record.contains("cwd");
        }, TestDeadline::ms());
        return record;
    }

    // Returns 0 when the start is refused, so one check for a positive id covers both the start
    // and the process.
    qint64 startSession(const NvComputer& host, const QString& input = QString())
    {
        if (!m_Manager->startHeadlessForSession(host, input)) {
            return 0;
        }
        return m_Manager->headlessProcessId();
    }

    // The window instance's process: the run whose environment disables reconnecting.
    QList<QJsonObject> windowRuns() const
    {
        QList<QJsonObject> out;
        for (const QJsonObject& run : m_Fake.runs()) {
            const QJsonObject first = run.value("lines").toArray().first().toObject();
            // This variable tells the two kinds of instance apart: argumentsAndEnvironment()
            // checks that a session does not get it.
            if (first.value("env").toObject().value("SONOBUS_DISABLE_AUTORECONNECT").toString() == "1") {
                out << run;
            }
        }
        return out;
    }

    // Counts the signals recorded since the process started, not since the call, so a second
    // SIGUSR1 is awaited with a count of 2. Polling is needed because the program notes a signal
    // some time after it was sent.
    bool waitForSignal(qint64 pid, const QString& name, int count = 1)
    {
        return QTest::qWaitFor([&] { return m_Fake.valuesOf(pid, "signal").count(name) >= count; }, TestDeadline::ms());
    }

private slots:
    // Settings, certificates, folders and environment are all in place before the manager is first
    // used here. The programs it starts inherit this environment, so XDG_RUNTIME_DIR,
    // XDG_CONFIG_HOME and HOME keep the control file, the settings and the working folder inside
    // the test's own folder.
    void initTestCase()
    {
        m_Store = std::make_unique<PortableSettingsFixture>();
        QVERIFY(m_Store->isValid());
        IdentityManager::get();
        // The rows that expect the public server expect this host with port 10998.
        QSettings().setValue("sonobus/publicServerHost", k_PublicHost);
        QVERIFY(m_Fake.install());
        QVERIFY(makeSelfSignedIdentity(m_Dir.path(), "host", "Host PC"));
        QVERIFY(makeSelfSignedIdentity(m_Dir.path(), "other", "Other PC"));
        // fromPath() returns a list. value(0) gives a null certificate when it is empty, and the
        // check below turns that into a failure.
        m_HostCert = QSslCertificate::fromPath(m_Dir.filePath("host.pem")).value(0);
        m_OtherHostCert = QSslCertificate::fromPath(m_Dir.filePath("other.pem")).value(0);
        QVERIFY(!m_HostCert.isNull() && !m_OtherHostCert.isNull());
        QVERIFY(QDir().mkpath(runtimeDir()) && QDir().mkpath(homeDir()));
        // A runtime folder is expected to be open to its owner only, so the test's own one gets
        // the same mode.
        QVERIFY(QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", runtimeDir().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_Dir.filePath("config").toLocal8Bit());
        qputenv("HOME", homeDir().toLocal8Bit());
        m_Manager = SonobusManager::get();
    }

    void init()
    {
        m_Log.clear();
        m_Fake.clearRecords();
        // Written anew for every row, because cleanup() removes it, one row runs without it and a
        // session adds its entry to it.
        writeSettingsFile();
    }

    // Runs after every row, failed ones included, so no program and no variable of one test
    // reaches the next. Stopping is harmless when nothing runs; stopTerminates() checks that case
    // for the session.
    void cleanup()
    {
        m_Manager->stopHeadless();
        m_Manager->stopUi();
        // The fake reads these from its environment. One left behind would make the next session
        // ignore SIGTERM or exit by itself.
        for (const char* name : { "FAKE_SONOBUS_TERM", "FAKE_SONOBUS_EXIT_AFTER", "FAKE_SONOBUS_OUTPUT",
                                  "FAKE_SONOBUS_FLOOD", "FAKE_SONOBUS_OUTPUT_AFTER" }) {
            qunsetenv(name);
        }
        // Put back because noRuntimeFolderNoControlFile() unsets it.
        qputenv("XDG_RUNTIME_DIR", runtimeDir().toLocal8Bit());
        QFile::remove(settingsPath());
        // Only what a running session holds may stand in the runtime folder.
        QVERIFY(QDir(runtimeDir()).entryList(QDir::Files).isEmpty());
    }

    void privateAddresses_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("isPrivate");
        const QList<QPair<const char*, bool>> rows = {
            { "127.0.0.1", true },      { "127.8.9.10", true },      { "::1", true },
            { "10.1.2.3", true },       { "172.16.0.1", true },      { "172.31.255.255", true },
            { "172.32.0.1", false },    { "192.168.4.4", true },     { "192.169.0.1", false },
            { "100.64.0.1", true },     { "100.127.255.255", true }, { "100.128.0.1", false },
            { "169.254.9.9", true },    { "8.8.8.8", false },        { "fc00::1", true },
            { "fdff::1", true },        { "fe80::1", true },         { "fe80:1::1", false },
            { "2001:db8::1", false },   { "localhost", false },      { "host.lan", false },
            { "", false },
        };
        for (const auto& row : rows) {
            QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
        }
    }
    void privateAddresses()
    {
        QFETCH(QString, host);
        QFETCH(bool, isPrivate);
        QCOMPARE(SonobusManager::isPrivateAddress(host), isPrivate);
    }

    // Group and password follow from the certificates and not from the address: another address
    // with the same certificate gives the same pair, and another certificate changes both. The
    // group is "kvt-" with 12 lower-case hex digits, the password 64 of them.
    void credentials()
    {
        QString group, password, again, againPassword, other, otherPassword;
        QVERIFY(SonobusManager::deriveCredentials(loopbackHost(), group, password));
        QVERIFY2(QRegularExpression("^kvt-[0-9a-f]{12}$").match(group).hasMatch(), qPrintable(group));
        QVERIFY(QRegularExpression("^[0-9a-f]{64}$").match(password).hasMatch());
        QVERIFY(SonobusManager::deriveCredentials(computer({ "10.0.0.1", "", "", "" }, m_HostCert), again, againPassword));
        QCOMPARE(again, group);
        QCOMPARE(againPassword, password);
        QVERIFY(SonobusManager::deriveCredentials(computer({ "127.0.0.1", "", "", "" }, m_OtherHostCert), other, otherPassword));
        QVERIFY(other != group && otherPassword != password);

        QString untouched = "unset";
        // The same variable is passed for both results, so one comparison shows that a failed call
        // writes to neither.
        QVERIFY(!SonobusManager::deriveCredentials(computer({ "127.0.0.1", "", "", "" }, QSslCertificate()), untouched, untouched));
        QCOMPARE(untouched, QString("unset"));
        // The session start refuses a host without a certificate too, and gives the reason in the
        // log.
        QVERIFY(!m_Manager->startHeadlessForSession(computer({ "127.0.0.1", "", "", "" }, QSslCertificate()), QString()));
        QVERIFY(m_Log.lines().contains("Sonobus: missing pairing certificates for session"));
    }

    void argumentsAndEnvironment_data()
    {
        QTest::addColumn<Addresses>("addresses");
        QTest::addColumn<QString>("listenOn"); // empty: nothing listens on port 10999
        QTest::addColumn<bool>("settingsFile");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("inputArgument");
        QTest::newRow("a loopback listener selects the local server")
            << Addresses { "127.0.0.1", "", "", "" } << "127.0.0.1" << true << "" << "127.0.0.1:10999" << "";
        // The address is as private as in the first row. With no answer on port 10999 the session
        // takes the public server instead.
        QTest::newRow("no listener: the public server")
            << Addresses { "127.0.0.1", "", "", "" } << "" << true << "" << k_PublicHost + ":10998" << "";
        QTest::newRow("no settings file: the password on the command line")
            << Addresses { "127.0.0.1", "", "", "" } << "127.0.0.1" << false << "" << "127.0.0.1:10999" << "";
        // The argument is host, colon and port joined as they are, so an IPv6 address gives
        // "::1:10999".
        QTest::newRow("::1 is probed, written without brackets")
            << Addresses { "::1", "", "", "" } << "::1" << true << "" << "::1:10999" << "";
        // The listener is there and localhost would lead to it, but a name is not a private
        // address, so the local server is not chosen.
        QTest::newRow("a host name always takes the public server")
            << Addresses { "localhost", "", "", "" } << "127.0.0.1" << true << "" << k_PublicHost + ":10998" << "";
        // The other three addresses would all reach the listener. The public result shows that
        // they are not tried as a fallback once a manual address is set.
        QTest::newRow("the manual address alone counts when set")
            << Addresses { "192.0.2.10", "127.0.0.1", "127.0.0.1", "127.0.0.1" } << "127.0.0.1" << true << ""
            << k_PublicHost + ":10998" << "";
        // With the manual address empty the remote one comes next. The two after it point
        // elsewhere, so choosing either would not give the local server.
        QTest::newRow("remote before active and local")
            << Addresses { "", "127.0.0.1", "192.0.2.1", "192.0.2.2" } << "127.0.0.1" << true << "" << "127.0.0.1:10999" << "";
        QTest::newRow("local address last") << Addresses { "", "", "", "127.0.0.1" } << "127.0.0.1" << true << ""
                                             << "127.0.0.1:10999" << "";
        // The argument carries the name as it was listed, "USB Mic", not the spelling of the
        // preference.
        QTest::newRow("a preferred input matched to the listing")
            << Addresses { "127.0.0.1", "", "", "" } << "127.0.0.1" << true << "  usb mic " << "127.0.0.1:10999" << "--input=USB Mic";
        // A preference that matches no listed input adds no argument, and the session starts all
        // the same.
        QTest::newRow("a preferred input that matches nothing")
            << Addresses { "127.0.0.1", "", "", "" } << "127.0.0.1" << true << "Line In" << "127.0.0.1:10999" << "";
    }
    // Each row starts one session and compares the whole argument list, order included, then the
    // environment, the log and the place where the password ended up. The expected group and
    // password come from deriveCredentials() for the same host.
    void argumentsAndEnvironment()
    {
        QFETCH(Addresses, addresses);
        QFETCH(QString, listenOn);
        QFETCH(bool, settingsFile);
        QFETCH(QString, input);
        QFETCH(QString, server);
        QFETCH(QString, inputArgument);
        QVERIFY(m_Fake.setListing("Input devices (ALSA):\ndefault\nUSB Mic\nUSB Headset Mono\n"));
        QTcpServer listener;
        if (!listenOn.isEmpty()) {
            // The listener stays open for the whole test. No code here answers a connection: an
            // open port is enough to have the local server chosen.
            QVERIFY2(listener.listen(QHostAddress(listenOn), 10999), qPrintable(listener.errorString()));
        }
        if (!settingsFile) {
            QFile::remove(settingsPath());
        }
        const NvComputer host = computer(addresses, m_HostCert);
        QString group, password;
        QVERIFY(SonobusManager::deriveCredentials(host, group, password));

        const qint64 pid = startSession(host, input);
        QVERIFY(pid > 0);
        const QJsonObject record = startRecord(pid);
        QStringList expected = { "--connectionserver=" + server, "--group=" + group };
        // Without a settings file the password goes between the group and the user name. With one
        // it must be missing from the arguments, which the comparison of the full list also
        // proves.
        if (!settingsFile) {
            expected << "--group-password=" + password;
        }
        expected << "--username=" + QHostInfo::localHostName();
        if (!inputArgument.isEmpty()) {
            expected << inputArgument;
        }
        QCOMPARE(record.value("args").toVariant().toStringList(), expected);
        // The folder a process reports has its symbolic links resolved, so the expected one is
        // made canonical before comparing.
        QCOMPARE(record.value("cwd").toString(), QFileInfo(homeDir()).canonicalFilePath());

        const QJsonObject env = record.value("env").toObject();
        QCOMPARE(env.value("SONOBUS_START_MINIMIZED").toString(), QString("1"));
        QCOMPARE(env.value("SONOBUS_START_TRAY").toString(), QString("1"));
        QCOMPARE(env.value("KVT_SONOBUS_MIC_ROLE_V1").toString(), QString("sender"));
        QCOMPARE(env.value("FAKE_SONOBUS_RECORD").toString(), m_Fake.recordDir()); // the client's own environment
        // That variable belongs to the window instance, and windowRuns() relies on sessions not
        // having it.
        QVERIFY(!env.contains("SONOBUS_DISABLE_AUTORECONNECT"));
        const QString control = env.value("KVT_SONOBUS_CONTROL_FILE").toString();
        // The name ends in a UUID, 8-4-4-4-12 hex digits, so sessions do not share a control file.
        // The folder is escaped because its path may hold characters with a meaning in a pattern.
        QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(runtimeDir()) +
                                    "/kvt-sonobus-control-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.txt$")
                     .match(control).hasMatch(), qPrintable(control));
        QCOMPARE(m_Manager->sessionControlFilePath(), control);

        // The password is never logged; the command line carries it only with a warning.
        const QString log = m_Log.lines().join('\n');
        // Checked in every row, also where the password is on the command line: there the log
        // shows the argument with <redacted> in its place.
        QVERIFY(!log.contains(password));
        QCOMPARE(log.contains("--group-password=<redacted>"), !settingsFile);
        QCOMPARE(log.contains("Sonobus: the group password goes on the command line, where other local users can see it"),
                 !settingsFile);
        QCOMPARE(log.contains("Sonobus: unable to update settings; continuing with CLI connection args."), !settingsFile);
        QCOMPARE(log.contains("Sonobus: using public connection server"), server.startsWith(k_PublicHost));
        // This message is expected only where a listener exists and is passed over, as for
        // localhost or 192.0.2.10. A loopback address without a listener also ends at the public
        // server, but without this line.
        QCOMPARE(log.contains("Sonobus: public host detected; forcing public connection server public.invalid:10998"),
                 server.startsWith(k_PublicHost) && !listenOn.isEmpty());
        if (settingsFile) {
            // The owner-only settings file carries it instead.
            QFile file(settingsPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QDomDocument document;
            QVERIFY(document.setContent(&file));
            // The path goes from PROPERTIES through VALUE and SonobusState to RecentConnections,
            // whose first child is the entry the session wrote.
            const QDomElement entry = document.documentElement().firstChildElement().firstChildElement()
                                          .firstChildElement("RecentConnections").firstChildElement();
            QCOMPARE(entry.attribute("groupName"), group);
            QCOMPARE(entry.attribute("groupPassword"), password);
            QCOMPARE(entry.attribute("serverHost") + ":" + entry.attribute("serverPort"), server);
            // writeSettingsFile() sets no mode of its own, so the owner-only mode comes from the
            // session's rewrite of the file.
            QCOMPARE(fileMode(settingsPath()), mode_t(0600));
        }
        else {
            // The missing file is not created by the session either.
            QVERIFY(!QFile::exists(settingsPath()));
        }
    }

    // The address is checked before a running session is replaced, so a refused start leaves the
    // old process alone: same id, no signal.
    void noAddressKeepsTheRunningSession()
    {
        const qint64 pid = startSession(loopbackHost());
        QVERIFY(pid > 0);
        QVERIFY(!m_Manager->startHeadlessForSession(computer({ "", "", "", "" }, m_HostCert), QString()));
        QVERIFY(m_Log.lines().contains("Sonobus: no server host available"));
        QCOMPARE(m_Manager->headlessProcessId(), pid);
        QVERIFY(m_Fake.valuesOf(pid, "signal").isEmpty());
    }

    void muteWritesTheControlFile()
    {
        // Without a session the call fails and must leave no file behind.
        QVERIFY(!m_Manager->setSessionMicMute(true));
        QVERIFY(QDir(runtimeDir()).entryList(QDir::Files).isEmpty());

        const qint64 pid = startSession(loopbackHost());
        QVERIFY(pid > 0);
        const QString control = m_Manager->sessionControlFilePath();
        // With a umask of 0 nothing is masked out, so the mode 0600 checked below can only come
        // from the code that creates the file. The result is stored first and the umask restored
        // before QVERIFY, which returns from the test when it fails.
        const mode_t previous = umask(0);
        const bool muted = m_Manager->setSessionMicMute(true);
        umask(previous);
        QVERIFY(muted);
        // The first value must have been seen before the second is written, or the program might
        // find only the last state of the file.
        QTRY_COMPARE_WITH_TIMEOUT(m_Fake.valuesOf(pid, "control"), QStringList { "mastinmute=1\n" }, TestDeadline::ms());
        QCOMPARE(m_Fake.valuesOf(pid, "mode"), QStringList { "0o600" });
        QVERIFY(m_Manager->setSessionMicMute(false));
        QTRY_COMPARE_WITH_TIMEOUT(m_Fake.valuesOf(pid, "control"), QStringList({ "mastinmute=1\n", "mastinmute=0\n" }), TestDeadline::ms());
        QFile file(control);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds the newest state alone: a write replaces the content and does not add a
        // line.
        QCOMPARE(file.readAll(), QByteArray("mastinmute=0\n"));
        QCOMPARE(fileMode(control), mode_t(0600));

        m_Manager->stopHeadless();
        QVERIFY(!QFile::exists(control));
        QVERIFY(!m_Manager->setSessionMicMute(true));
    }

    // Without a runtime folder the session still starts, but it has no control file, so muting
    // reports failure instead of appearing to work.
    void noRuntimeFolderNoControlFile()
    {
        qunsetenv("XDG_RUNTIME_DIR");
        const qint64 pid = startSession(loopbackHost());
        QVERIFY(pid > 0);
        QVERIFY(!startRecord(pid).value("env").toObject().contains("KVT_SONOBUS_CONTROL_FILE"));
        QVERIFY(m_Manager->sessionControlFilePath().isEmpty());
        QVERIFY(!m_Manager->setSessionMicMute(true));
    }

    void stopTerminates()
    {
        // Stopping with no session running still emits the signal once, so whoever waits for the
        // end gets an answer.
        QSignalSpy ended(m_Manager, &SonobusManager::headlessSessionEnded);
        m_Manager->stopHeadless();
        QCOMPARE(ended.size(), 1);

        const qint64 pid = startSession(loopbackHost());
        QVERIFY(pid > 0);
        startRecord(pid);
        // The signals so far are dropped, so the next count belongs to this stop alone.
        ended.clear();
        m_Manager->stopHeadless();
        QCOMPARE(ended.size(), 1);
        QVERIFY(waitForSignal(pid, "SIGTERM"));
        // Checked right after the stop has returned: stopHeadless() waits until the process is
        // gone.
        QVERIFY(!FakeSonobus::alive(pid));
        QCOMPARE(m_Manager->headlessProcessId(), 0);
        // The exit message is kept for a program that ends by itself; a requested stop must not
        // look like one.
        QVERIFY(m_Log.countStartingWith("Sonobus: session process exited") == 0);
    }

    void termIgnoredIsKilled()
    {
        qputenv("FAKE_SONOBUS_TERM", "ignore");
        const qint64 pid = startSession(loopbackHost());
        QVERIFY(pid > 0);
        startRecord(pid);
        QElapsedTimer timer;
        timer.start();
        m_Manager->stopHeadless();
        // The program gets 3 s after SIGTERM before it is killed; 2900 ms leaves room for timer
        // rounding. The SIGTERM record below shows that the polite request did come first.
        QVERIFY2(timer.elapsed() >= 2900, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(waitForSignal(pid, "SIGTERM"));
        QVERIFY(!FakeSonobus::alive(pid));
    }

    void ownExitEndsTheSession()
    {
        qputenv("FAKE_SONOBUS_EXIT_AFTER", "1");
        QSignalSpy ended(m_Manager, &SonobusManager::headlessSessionEnded);
        const qint64 pid = startSession(loopbackHost());
        QVERIFY(pid > 0);
        const QString control = m_Manager->sessionControlFilePath();
        // Muting writes the control file, so the check below that it is gone really tests its
        // removal.
        QVERIFY(m_Manager->setSessionMicMute(true));
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, TestDeadline::ms());
        QVERIFY(!QFile::exists(control));
        QVERIFY(m_Manager->sessionControlFilePath().isEmpty());
        // 3 is the exit status the fake ends with here, logged together with Qt's name for a
        // normal exit.
        QVERIFY2(m_Log.lines().contains("Sonobus: session process exited 3 NormalExit"), qPrintable(m_Log.lines().join('\n')));
        QVERIFY(!m_Manager->setSessionMicMute(false));
    }

    void secondStartReplacesTheFirst()
    {
        const qint64 first = startSession(loopbackHost());
        QVERIFY(first > 0);
        startRecord(first);
        // Created after the first start, so it counts only the end of the session that is
        // replaced.
        QSignalSpy ended(m_Manager, &SonobusManager::headlessSessionEnded);
        const qint64 second = startSession(loopbackHost());
        QVERIFY(second > 0 && second != first);
        QCOMPARE(ended.size(), 1);
        QVERIFY(waitForSignal(first, "SIGTERM"));
        QVERIFY(!FakeSonobus::alive(first));
        QVERIFY(FakeSonobus::alive(second));
        QVERIFY(m_Log.lines().contains("Sonobus: session already active; restarting to apply settings"));
        // A late exit notice of the first process would arrive in this time. It must neither be
        // logged as an exit of the running session nor end it a second time.
        QTest::qWait(300);
        QVERIFY(m_Log.countStartingWith("Sonobus: session process exited") == 0);
        QCOMPARE(ended.size(), 1);
    }

    // Lines are logged trimmed, so the carriage return and the spaces around "second" are gone,
    // and an empty line is not logged. The last piece has no line feed and is held back while the
    // program runs.
    void outputIsLoggedByLine()
    {
        qputenv("FAKE_SONOBUS_OUTPUT", QByteArray("first line\r\n\n  second \nunfin\0ished", 36));
        const qint64 pid = startSession(loopbackHost());
        QVERIFY(pid > 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_Log.lines().contains("Sonobus: second"), TestDeadline::ms());
        QVERIFY(m_Log.lines().contains("Sonobus: first line"));
        QTest::qWait(300);
        QVERIFY(m_Log.countStartingWith("Sonobus: unfin") == 0);
    }

    // What an instance prints is read as it comes, a line at a time: a line that never ends is
    // logged once, cut, and the rest of it is dropped; the output that follows its line feed is
    // read as before. The window instance's output is read the same way, never left to pile up.
    void longLineIsCut_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("session instance") << false << "Sonobus: ";
        QTest::newRow("window instance") << true << "Sonobus UI: ";
    }
    void longLineIsCut()
    {
        QFETCH(bool, window);
        QFETCH(QString, prefix);
        // The output is "first line", then "long: " followed directly by 8 MiB of filler with no
        // line feed, and last a line feed and "last line". Seeing the last line proves that
        // reading went on after the cut.
        qputenv("FAKE_SONOBUS_OUTPUT", "first line\nlong: ");
        qputenv("FAKE_SONOBUS_FLOOD", QByteArray::number(8 * 1024 * 1024));
        qputenv("FAKE_SONOBUS_OUTPUT_AFTER", "\nlast line\n");
        if (window) {
            QVERIFY(m_Manager->openUi());
        }
        else {
            QVERIFY(startSession(loopbackHost()) > 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_Log.lines().contains(prefix + "last line"), TestDeadline::ms());
        QVERIFY(m_Log.lines().contains(prefix + "first line"));
        QCOMPARE(m_Log.countStartingWith(prefix + "long: "), 1);
        // No later part of the flood may turn up as a line of its own.
        QCOMPARE(m_Log.countStartingWith(prefix + "x"), 0);
        const QStringList cut = m_Log.lines().filter(QRegularExpression("^" + QRegularExpression::escape(prefix) + "long: "));
        // The cut line keeps 2048 characters: the 6 of "long: " and 2042 of the flood. The note
        // about the cut comes on top of them.
        QCOMPARE(cut.first(), prefix + "long: " + QString(2048 - 6, QLatin1Char('x')) + " (line cut)");
    }

    // The session calls from its own threads; the application thread keeps its events going.
    void callsFromAnotherThread()
    {
        const NvComputer host = loopbackHost();
        // Atomic because both threads use it while the caller is still running. The two plain
        // flags below are read only after join().
        std::atomic<bool> done { false };
        bool started = false, muted = false;
        std::thread caller([&] {
            started = SonobusManager::get()->startHeadlessForSession(host, QString());
            muted = SonobusManager::get()->setSessionMicMute(true);
            SonobusManager::get()->stopHeadless();
            done = true;
        });
        // qWaitFor() keeps handling events while it waits. The manager lives in this thread, so
        // joining straight away would stop its events while the other thread is still calling it.
        QVERIFY(QTest::qWaitFor([&] { return done.load(); }, TestDeadline::ms()));
        caller.join();
        QVERIFY(started);
        QVERIFY(muted);
        QCOMPARE(m_Manager->headlessProcessId(), 0);
        QCOMPARE(m_Manager->thread(), QCoreApplication::instance()->thread());
    }

    void windowInstance()
    {
        QVERIFY(m_Manager->openUi());
        QTRY_COMPARE_WITH_TIMEOUT(windowRuns().size(), 1, TestDeadline::ms());
        const QJsonObject run = windowRuns().first();
        const qint64 window = run.value("pid").toInteger();
        const QJsonObject first = run.value("lines").toArray().first().toObject();
        // Opened without an input, the window instance gets no arguments, and it carries no
        // microphone role in its environment.
        QCOMPARE(first.value("args").toArray().size(), 0);
        QCOMPARE(first.value("cwd").toString(), QFileInfo(homeDir()).canonicalFilePath());
        QVERIFY(!first.value("env").toObject().contains("KVT_SONOBUS_MIC_ROLE_V1"));

        // Shown again, never a second one (each signal awaited: two pending ones would merge).
        QVERIFY(m_Manager->openUi());
        QVERIFY(waitForSignal(window, "SIGUSR1", 1));
        QVERIFY(m_Manager->openUiForInput("USB Mic"));
        QVERIFY(waitForSignal(window, "SIGUSR1", 2));
        // Asking for an input while the window is open shows that window again and starts no new
        // one with another argument.
        QCOMPARE(windowRuns().size(), 1);

        // A session closes the window first; then the session's instance is the one shown.
        const qint64 session = startSession(loopbackHost());
        QVERIFY(session > 0);
        QVERIFY(m_Log.lines().contains("Sonobus: closing settings UI before starting session"));
        QVERIFY(waitForSignal(window, "SIGTERM"));
        QVERIFY(!FakeSonobus::alive(window));
        // Waits until the session's program is up, so the signals that follow reach one that has
        // recorded its start.
        startRecord(session);
        QVERIFY(m_Manager->openUi());
        QVERIFY(waitForSignal(session, "SIGUSR1", 1));
        QVERIFY(m_Manager->openUiForInput("USB Mic"));
        QVERIFY(waitForSignal(session, "SIGUSR1", 2));
        // Still the one window from the beginning: with a session running, both calls went to the
        // session's process.
        QCOMPARE(windowRuns().size(), 1);
    }

    void windowForInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("trimmed input") << "  USB Mic " << QStringList { "--input=USB Mic" };
        // A name that contains "default" in any case leaves the choice to the program, just as an
        // empty one does, so no argument is passed.
        QTest::newRow("default in any case") << "My DEFAULT mic" << QStringList {};
        QTest::newRow("empty") << "" << QStringList {};
    }
    void windowForInput()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, args);
        QVERIFY(m_Manager->openUiForInput(input));
        // The window starts in the background and its record appears some time later, so the run
        // is awaited before its arguments are read.
        QTRY_COMPARE_WITH_TIMEOUT(windowRuns().size(), 1, TestDeadline::ms());
        QCOMPARE(windowRuns().first().value("lines").toArray().first().toObject().value("args").toVariant().toStringList(), args);
    }

    // Last: an executable without the marker is refused.
    void markerMissingIsRefused()
    {
        // The path stays the same and earlier tests started sessions from it, so the refusal also
        // shows that the replaced file itself is examined.
        QVERIFY(QFile::remove(m_Fake.executable()));
        QFile file(m_Fake.executable());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script is executable and would run for 30 s, so only the missing marker can keep it
        // from being started.
        file.write("#!/bin/sh\nsleep 30\n");
        file.close();
        QVERIFY(QFile::setPermissions(m_Fake.executable(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(!m_Manager->startHeadlessForSession(loopbackHost(), QString()));
        QVERIFY(m_Log.lines().contains(
            "Sonobus: bundled helper lacks one-way microphone support; install the complete matching Corvantis Client package."));
        QCOMPARE(m_Manager->headlessProcessId(), 0);
    }
};

// The session side needs no window system: this main creates a QCoreApplication, whose events the
// manager and its processes rely on.
QTEST_GUILESS_MAIN(TestSonobusSession)
#include "tst_sonobussession.moc"
