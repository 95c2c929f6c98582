// The host page of the real program as a user meets it on the test's own Xvfb, typed at with
// xdotool, against the test host on the standard ports of 127.0.0.1 and the fake service, in a
// private network and a private view of the system's certificate folder (which trusts the fake
// service's authority only). The ways back from a failure:
//   - a paired host that comes back reinstalled is paired again with "Pair Again with PIN" (the
//     PIN read off the screen, as the user does) and is then one tile, online and paired, also
//     after a restart; in both looks;
//   - and keeps what the client stored for it: its accounts show in Manage Credentials, and
//     "Start Gaming PC" signs in with the stored service account at the host's own service
//     address without asking;
//   - adding the reinstalled host's address names the card it is of;
//   - a host name with a bidi override leaves the delete prompt in the program's own order;
//   - another PC at the paired PC's address (the user's name for the paired PC, the same host
//     name, and the new PC's MAC all zero) pairs as a PC of its own from the old card, which
//     keeps its certificate and power-on values; one that names the id of an unpaired PC of
//     the list is refused in a sentence that names that PC, which keeps its record; both looks;
//   - a typed address where nothing answers shows that it is tried, then names the address;
//   - a host that goes away under its application page is named when the page closes;
//   - a host that answers the pairing with a status line of 200,000 characters is named in one
//     plain sentence, cut;
//   - Help where no browser opens shows the address to open;
//   - the automatic pairing ends on a refused sign-in, and on Escape at its credential prompt;
//   - a refused power-on sign-in cancelled at the repeated sign-in stops the power-on.
// A key goes out once what it is meant for holds the focus, as the program reports it.
// Screenshots go to build/test-artifacts/hostflows/.
#include "backend/credentials/securestore.h"
#include "clitestsupport.h"
#include "deadline.h"
#include "displayservers.h"
#include "fakecorvantisservice.h"
#include "programscreen.h"
#include "testhostprocess.h"
#include "xdotool.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace CliTest;

namespace {

const QString k_Host = QStringLiteral("127.0.0.1");
// Where a listener takes connections and never answers.
const QString k_Silent = QStringLiteral("127.0.0.77");
// Where nothing listens at all.
const QString k_Offline = QStringLiteral("127.0.0.78");
const char k_ServiceUser[] = "player@example.org";
const char k_ServicePassword[] = "Service-Pw-1";
const char k_Mac[] = "02:00:00:00:00:01";
// The test host's web interface takes another account than the service's.
const char k_WebUser[] = "sunshine";
const char k_WebPassword[] = "Web-Pw-2";

}

class TestHostFlowsProgram : public QObject
{
    Q_OBJECT

    TestHostProcess m_Host;
    FakeCorvantisService m_Service;
    std::unique_ptr<ProgramFolder> m_Folder;
    QProcess m_Program;
    QByteArray m_Err;
    QString m_Window;
    QString m_Artifacts;
    // Of this run alone: the two halves of the test run side by side, and other users' runs
    // share the machine's temporary folder.
    QTemporaryDir m_FakeBinDir;
    QString m_FakeBin;

    bool waitFor(const std::function<bool()>& condition, int timeoutMs = TestDeadline::ms())
    {
        return QTest::qWaitFor([&] { return condition() || m_Program.state() == QProcess::NotRunning; }, timeoutMs) &&
               condition();
    }

    QImage settledScreen() { return ProgramScreen::settledScreen(); }

    // A pairing ends on the host's application page (after its display setup, which keeps the
    // host's display as it is here): an Escape before that page showed went to the host page,
    // which asked to quit.
    bool leaveApplicationPage(const QString& name)
    {
        return waitFor([&] {
            // The classic page's one tile reads badly; its title (the host's name) stands alone.
            const QString text = screenText(name, QRectF(0, 0, 1, 1), "3");
            return text.contains("desktop", Qt::CaseInsensitive) ||
                   (text.contains("TESTHOST") && !text.contains("Gaming PCs") && !text.contains("Web Games"));
        }) && key("Escape");
    }

    bool screenshot(const QString& name) { return settledScreen().save(m_Artifacts + "/" + name + ".png"); }

    // The screen as it is now, for one that keeps moving (a spinner never settles).
    bool grab(const QString& name)
    {
        QTest::qWait(500);
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(m_Artifacts + "/" + name + ".png");
    }

    bool key(const QString& keys) { return ProgramScreen::pressKeys(keys); }

    // Waits until the item of that object name holds the program's keyboard focus, as the
    // program reports it: a dialog takes it only once it has opened, and a key sent before
    // reaches whatever held it until then.
    bool focusOn(const QString& name) { return ProgramScreen::waitForFocus(m_Program, m_Err, name); }

    // Keys for the item of that name, once it holds the focus.
    bool keyOn(const QString& name, const QString& keys) { return focusOn(name) && key(keys); }

    // Waits until an item whose object name (or class, for one without a name) the test
    // accepts holds the focus.
    bool focusWhere(const std::function<bool(const QString&)>& accepted, const char* what)
    {
        return ProgramScreen::waitForFocusWhere(m_Program, m_Err, accepted, what);
    }

    // An entry of a menu holds the focus: the menu has opened.
    bool focusInMenu()
    {
        return focusWhere([](const QString& name) { return name.startsWith("menu"); }, "in a menu");
    }

    // The host page holds the focus, no dialog over it: the classic grid or one of its cells, the
    // modern dashboard or a card's button.
    bool focusOnHostPage(bool modern)
    {
        if (modern) {
            return focusWhere([](const QString& name) {
                return name == "modernPcDashboard" || name == "primaryButton" || name == "compactPrimaryButton";
            }, "on the dashboard");
        }
        return focusWhere([](const QString& name) {
            return name == "pcGrid" || name == "webGamesTile" || name.startsWith("pcTile_");
        }, "on the grid");
    }

    bool type(const QString& text)
    {
        settledScreen();
        return xdotool({ "type", "--delay", "40", text });
    }

    // The words of a part of the screen (its middle, where dialogs open, by default).
    QString screenText(const QString& name, const QRectF& part = QRectF(0.2, 0.25, 0.6, 0.5), const QString& layout = "6")
    {
        return ProgramScreen::screenText(m_Artifacts + "/" + name, part, layout);
    }

    static bool reads(const QString& text, const QString& phrase) { return ProgramScreen::readsInOrder(text, phrase); }

    // The PIN that the pairing dialog asks the user to enter on the host.
    QString pinOnScreen(const QString& name)
    {
        static const QRegularExpression pin(QStringLiteral("enter\\s+(\\d{4})\\s+on"));
        QString found;
        (void)QTest::qWaitFor([&] {
            found = pin.match(screenText(name)).captured(1);
            return !found.isEmpty();
        }, TestDeadline::ms());
        return found;
    }

    bool focusMainWindow()
    {
        m_Window = ProgramScreen::focusMainWindowOf(m_Program);
        return !m_Window.isEmpty();
    }

    // Settings every run shares: software decoding (no warning about hardware decoding), the
    // fake service as the service, and the interface look.
    bool configure(bool modern, const QVariantMap& extra = {})
    {
        QSettings settings(m_Folder->iniPath(), QSettings::IniFormat);
        settings.setValue("videodec", 2);
        settings.setValue("interfacetheme", modern ? 1 : 0);
        settings.setValue("service/apibase", m_Service.baseUrl().toString());
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) {
            settings.setValue(it.key(), it.value());
        }
        settings.sync();
        return settings.status() == QSettings::NoError;
    }

    // The folder's credential records: the local encryption password in the plain file of
    // earlier versions (no Secret Service is reached), and the host's service and host
    // web-interface accounts sealed with it.
    QString credentialFolder() const
    {
        return m_Folder->homePath() + "/.local/share/Tessavane Game Streaming Project/Corvantis/rpo_creds";
    }

    bool storeCredentials(const QString& hostUuid)
    {
        const QByteArray password = "local-password";
        SecureStore::IsolatedScope scope(credentialFolder(), QStringLiteral("hostflows"));
        QFile plain(credentialFolder() + "/enc_pw.txt");
        return SecureStore::setEncryptionPassword(QString::fromUtf8(password)) &&
               SecureStore::setCredentials(hostUuid, SecureStore::APIAuth, { k_ServiceUser, k_ServicePassword }, true) &&
               SecureStore::setCredentials(hostUuid, SecureStore::SunshineAuth, { k_WebUser, k_WebPassword }, true) &&
               plain.open(QIODevice::WriteOnly) && plain.write(password) == password.size();
    }

    QStringList credentialFiles() const
    {
        return QDir(credentialFolder()).entryList({ "*.bin" }, QDir::Files, QDir::Name);
    }

    QString storedValue(const QString& key) const
    {
        return QSettings(m_Folder->iniPath(), QSettings::IniFormat).value(key).toString();
    }

    // A host record, not paired, at an address of its own.
    bool addHostRecord(const QString& name, const QString& uuid, const QString& address)
    {
        QSettings settings(m_Folder->iniPath(), QSettings::IniFormat);
        const int count = settings.beginReadArray("hosts");
        settings.endArray();
        settings.beginWriteArray("hosts");
        settings.setArrayIndex(count);
        settings.setValue("hostname", name);
        settings.setValue("uuid", uuid);
        settings.setValue("manualaddress", address);
        settings.setValue("manualport", 47989);
        settings.endArray();
        settings.sync();
        return settings.status() == QSettings::NoError;
    }

    // The host's display kept as it is when the program pairs with it, as pairWithManualDisplay
    // does, for a host id the folder does not know yet.
    bool keepDisplayOf(const QString& hostUuid)
    {
        QSettings settings(m_Folder->iniPath(), QSettings::IniFormat);
        const QString uniqueId = settings.value("uniqueid").toString();
        const QByteArray digest =
            QCryptographicHash::hash((uniqueId + '/' + hostUuid).toUtf8(), QCryptographicHash::Sha256).toHex();
        settings.setValue("displayMatch/v1/" + QString::fromLatin1(digest) + "/policy", "manual");
        settings.sync();
        return !uniqueId.isEmpty() && settings.status() == QSettings::NoError;
    }

    // A host that is off: its record points where nothing answers.
    bool addOfflineHost() { return addHostRecord("Den PC", "0f5e2c1a-7b3d-4e8f-9a6b-1c2d3e4f5a60", k_Offline); }

    bool startProgram(const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment env = m_Folder->environment(QStringLiteral("xcb"));
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        env.insert("HAS_DESKTOP_ENVIRONMENT", "1");
        env.insert("SDL_AUDIODRIVER", "dummy");
        // As root, the web engine (loaded with the page) cannot start its sandbox.
        env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
        env.insert("QT_LOGGING_RULES", ProgramScreen::focusLogRules());
        for (const QString& name : extra.keys()) {
            env.insert(name, extra.value(name));
        }
        m_Err.clear();
        m_Program.setWorkingDirectory(m_Folder->path());
        m_Program.setProcessEnvironment(env);
        m_Program.start(QStringLiteral("setsid"), QStringList { "-w", CORVANTIS_PROGRAM_PATH });
        return m_Program.waitForStarted(TestDeadline::ms()) && focusMainWindow();
    }

    void stopProgram()
    {
        if (m_Program.state() != QProcess::NotRunning) {
            m_Program.kill();
            m_Program.waitForFinished(TestDeadline::ms());
        }
        m_Err += m_Program.readAllStandardError();
    }

    // A fresh folder, paired with the test host as it is now when asked.
    bool prepareFolder(bool modern, bool paired, const QVariantMap& extra = {})
    {
        m_Folder = std::make_unique<ProgramFolder>();
        return m_Folder->isValid() && (!paired || pairWithManualDisplay(*m_Folder, m_Host, k_Host)) &&
               configure(modern, extra);
    }

    QStringList storedHostUuids() const
    {
        QSettings settings(m_Folder->iniPath(), QSettings::IniFormat);
        QStringList uuids;
        const int count = settings.beginReadArray("hosts");
        for (int i = 0; i < count; i++) {
            settings.setArrayIndex(i);
            uuids.append(settings.value("uuid").toString());
        }
        settings.endArray();
        return uuids;
    }

    // A value of the stored record of that host; empty when it has none.
    QString storedHostValue(const QString& uuid, const QString& key) const
    {
        QSettings settings(m_Folder->iniPath(), QSettings::IniFormat);
        const int count = settings.beginReadArray("hosts");
        for (int i = 0; i < count; i++) {
            settings.setArrayIndex(i);
            if (settings.value("uuid").toString() == uuid) {
                return settings.value(key).toString();
            }
        }
        return QString();
    }

    QString trace() const
    {
        QFile file(m_Folder->homePath() + "/Documents/AutoPairTrace.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    int requests(const QString& command) { return int(m_Host.requestsFor(command).size()); }

    // The service account, with one machine at the address.
    void addServiceAccount(const QString& address)
    {
        FakeCorvantisService::Account account;
        account.username = k_ServiceUser;
        account.password = k_ServicePassword;
        FakeCorvantisService::Machine machine;
        machine.id = "42";
        machine.address = address;
        account.machines = { machine };
        m_Service.addAccount(account);
    }

    // Add PC, no name, and the service account's sign-in with this password.
    bool startAutomaticPairing(const QString& password)
    {
        return key("ctrl+n") && keyOn("addPcNameField", "Return") && focusOn("apiUserField") && type(k_ServiceUser) &&
               key("Return") && focusOn("apiPasswordField") && type(password) && key("Return");
    }

    // The sign-in dialog a power-on opens, filled in and sent.
    bool signIn(const QString& password)
    {
        return focusOn("usernameField") && type(k_ServiceUser) && key("Tab") && focusOn("passwordField") &&
               type(password) && key("Return");
    }

    // Add PC by its address: no name, through the empty account fields and past both boxes to
    // "Use Host IP instead", then the address and Return.
    bool addByAddress(const QString& address)
    {
        return key("ctrl+n") && keyOn("addPcNameField", "Return") && keyOn("apiUserField", "Return") &&
               keyOn("apiPasswordField", "Tab") && key("Tab") && key("Tab") && keyOn("useHostIpButton", "space") &&
               focusOn("addPcAddressField") && type(address) && key("Return");
    }

    // The first host's tile by the keyboard: in the classic grid from whatever cell is current
    // (none yet, or the Web Games cell it marks once a dialog gives it the focus back) Right and
    // Left go to the Web Games cell, and Right on to the first host's; on the modern dashboard
    // Down reaches the featured card and Up comes back to it from below.
    bool selectHost(bool modern)
    {
        if (!focusOnHostPage(modern)) {
            return false;
        }
        if (modern) {
            return key("Down") && key("Up") && focusOn("primaryButton");
        }
        if (!key("Right")) {
            return false;
        }
        for (int i = 0; i < 4; i++) {
            if (!key("Left")) {
                return false;
            }
        }
        return focusOn("webGamesTile") && key("Right") &&
               focusWhere([](const QString& name) { return name.startsWith("pcTile_"); }, "on a host's tile");
    }

    bool openHostMenu(bool modern) { return selectHost(modern) && key("Menu") && focusInMenu(); }

    // The selected tile's primary action: Return on a classic tile, Space on the card's button.
    bool pressSelected(bool modern) { return key(modern ? "space" : "Return"); }

    // "Delete PC" in the menu of an online, paired host, which opens with nothing chosen.
    bool chooseDeleteInMenu()
    {
        for (int i = 0; i < 9; i++) {
            if (!key("Down")) {
                return false;
            }
        }
        return key("Up") && focusOn("menuDelete");
    }

    // A row for each look.
    static void bothLooks()
    {
        QTest::addColumn<bool>("modern");
        QTest::newRow("classic") << false;
        QTest::newRow("modern") << true;
    }

private slots:
    void initTestCase()
    {
        m_Artifacts = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts/hostflows");
        // Only this run's pictures: one left from an earlier run would show what no longer is.
        QDir(m_Artifacts).removeRecursively();
        QVERIFY(QDir().mkpath(m_Artifacts));
        connect(&m_Program, &QProcess::readyReadStandardError, this, [this] {
            const QByteArray chunk = m_Program.readAllStandardError();
            m_Err += chunk;
        });
        // The MAC stays through a reinstall: the one sign that the host is the PC paired before.
        QVERIFY2(m_Host.start("gfe7",
                              QJsonObject { { "requirePairing", true }, { "mac", k_Mac },
                                            { "apps", QJsonArray { QJsonObject { { "ID", 1 }, { "AppTitle", "Desktop" } } } },
                                            { "webApi", QJsonObject { { "user", k_WebUser }, { "password", k_WebPassword } } } },
                              { "--http-port", "47989", "--https-port", "47984" }),
                 qPrintable(m_Host.lastError()));
        QVERIFY(m_Service.start());
        // This test's view of the system's certificate folder holds the fake service's
        // authority only; the program trusts the service as it trusts any web site.
        QFile ca(QStringLiteral("/etc/ssl/certs/corvantis-test-ca.pem"));
        QVERIFY2(ca.open(QIODevice::WriteOnly), "the test needs a private, writable /etc/ssl/certs");
        ca.write(FakeCorvantisService::caCertificate().toPem());
        ca.close();
        QCOMPARE(QProcess::execute(QStringLiteral("openssl"), { "rehash", "/etc/ssl/certs" }), 0);

        // Openers that fail as on a desktop without a browser: xdg-open finds no method, gio
        // has no handler.
        QVERIFY(m_FakeBinDir.isValid());
        m_FakeBin = m_FakeBinDir.path();
        for (const auto& [name, body] : { std::pair { "xdg-open", "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n" },
                                          std::pair { "gio", "echo \"gio: $2: Operation not supported\" >&2\nexit 2\n" } }) {
            QFile script(m_FakeBin + "/" + name);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QByteArray("#!/bin/sh\n") + body);
            script.close();
            QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
    }

    void cleanup()
    {
        stopProgram();
        // A case that gave the host another name or MAC leaves it as the next one expects it.
        QVERIFY(m_Host.configure({ { "hostname", "TESTHOST" }, { "mac", k_Mac } }));
        // A case that failed half-way leaves the host as the next one expects it.
        QVERIFY(m_Host.setListenerOpen("http", true));
        QVERIFY(m_Host.setListenerOpen("https", true));
        QVERIFY(m_Host.setFault("pair", {}));
        QFile log(m_Artifacts + "/" + QTest::currentTestFunction() + "-" +
                  QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".log");
        if (log.open(QIODevice::WriteOnly)) {
            log.write(m_Err);
        }
        QVERIFY_NO_OWN_QML_WARNINGS(m_Err);
        m_Service.clearAccounts();
        m_Service.clearFaults();
    }

    void reinstalledHostPairsAgain_data() { bothLooks(); }

    void reinstalledHostPairsAgain()
    {
        QFETCH(bool, modern);
        const QString look = modern ? "modern" : "classic";
        QVERIFY(prepareFolder(modern, true));
        const QString newUuid = m_Host.reinstall();
        QVERIFY(!newUuid.isEmpty());

        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("presents another certificate"); }), m_Err.constData());
        QVERIFY(screenshot(look + "-reinstall-identity-changed"));

        // Its menu opens on "Pair Again with PIN".
        QVERIFY(openHostMenu(modern));
        QVERIFY(screenshot(look + "-reinstall-menu"));
        QVERIFY(keyOn("menuPairAgain", "Return"));
        QVERIFY(m_Host.waitForPinPrompt(TestDeadline::ms()));
        QVERIFY(screenshot(look + "-reinstall-pin"));
        const QString pin = pinOnScreen(look + "-reinstall-pin");
        QVERIFY2(!pin.isEmpty(), "no PIN on the screen");
        QVERIFY(m_Host.submitPin(pin));

        QVERIFY2(waitFor([&] { return requests("serverinfo") > 0 && storedHostUuids() == QStringList { newUuid }; }, TestDeadline::ms()),
                 qPrintable(storedHostUuids().join(',')));
        QVERIFY(screenshot(look + "-reinstall-paired"));
        QVERIFY(leaveApplicationPage(look + "-reinstall-apps"));
        QVERIFY(screenshot(look + "-reinstall-online"));
        QVERIFY(!m_Err.contains("Found unexpected PC"));

        // After a restart: the same one host, online and paired (its applications are asked for).
        stopProgram();
        QVERIFY(m_Host.clearRequests());
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return requests("applist") > 0; }), m_Err.constData());
        QVERIFY(screenshot(look + "-reinstall-after-restart"));
        QCOMPARE(storedHostUuids(), QStringList { newUuid });
        QVERIFY(!m_Err.contains("Found unexpected PC"));

        // Its delete prompt says where it is and how it stands; No keeps it.
        QVERIFY(openHostMenu(modern));
        QVERIFY(chooseDeleteInMenu());
        QVERIFY(screenshot(look + "-reinstall-menu-delete"));
        QVERIFY(key("Return"));
        QVERIFY(focusOn("messageLabel"));
        QVERIFY(screenshot(look + "-reinstall-delete-prompt"));
        QVERIFY(key("Escape"));
        QCOMPARE(storedHostUuids(), QStringList { newUuid });
    }

    // A host whose name ends in an unterminated right-to-left override and a zero-width space:
    // its delete prompt reads in the program's own order, the name without them (the override
    // turned the rest of the sentence round: "...remove 'Evil?'tsoH").
    void bidiNameLeavesTheSentenceInOrder_data() { bothLooks(); }

    void bidiNameLeavesTheSentenceInOrder()
    {
        QFETCH(bool, modern);
        const QString look = modern ? "modern" : "classic";
        QVERIFY(m_Host.configure({ { "hostname", QString("Evil") + QChar(0x202e) + "Host" + QChar(0x200b) } }));
        const auto restore = qScopeGuard([this] { m_Host.configure({ { "hostname", "TESTHOST" } }); });
        QVERIFY(prepareFolder(modern, true));
        QVERIFY(m_Host.clearRequests());
        QVERIFY(startProgram());
        // Online and paired: its applications are asked for.
        QVERIFY2(waitFor([&] { return requests("applist") > 0; }), m_Err.constData());
        QVERIFY(screenshot(look + "-bidi-page"));

        QVERIFY(openHostMenu(modern));
        QVERIFY(chooseDeleteInMenu());
        QVERIFY(key("Return"));
        QString shown;
        QVERIFY2(waitFor([&] {
                     shown = screenText(look + "-bidi-delete-prompt").simplified();
                     return reads(shown, "Are you sure you want to remove");
                 }),
                 qPrintable(shown));
        QVERIFY2(reads(shown, "Are you sure you want to remove EvilHost This PC is at 127.0.0.1"), qPrintable(shown));
        QVERIFY(screenshot(look + "-bidi-delete-prompt"));
        QVERIFY(keyOn("messageLabel", "Escape"));
        // The record holds the name as it was shown.
        QCOMPARE(storedValue("hosts/1/hostname"), QString("EvilHost"));
    }

    // Add PC with the address of the reinstalled host: no second card, and the page says which
    // card the address is of and what the user can do (before, the dialog closed silently).
    void reinstalledHostsAddressNamesItsCard_data() { bothLooks(); }

    void reinstalledHostsAddressNamesItsCard()
    {
        QFETCH(bool, modern);
        const QString look = modern ? "modern" : "classic";
        QVERIFY(prepareFolder(modern, true));
        const QStringList before = storedHostUuids();
        QVERIFY(!m_Host.reinstall().isEmpty());
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("presents another certificate"); }), m_Err.constData());

        QVERIFY(addByAddress(k_Host));
        QString text;
        QVERIFY2(QTest::qWaitFor([&] {
                     text = screenText(look + "-add-reinstalled-address").simplified();
                     return text.contains("address of") && text.contains("reinstalled");
                 }, TestDeadline::ms()),
                 qPrintable(text));
        QVERIFY(screenshot(look + "-add-reinstalled-address"));
        QCOMPARE(storedHostUuids(), before);
        QVERIFY(key("Escape"));
    }

    // Another PC answers at the paired PC's address with nothing to show it is that PC (no MAC of
    // its own, all zero): "Pair Again with PIN" on the old card pairs it as a PC of its own, with
    // its own card, and the old card keeps its certificate, its name and its power-on values. One
    // that names the id of an unpaired PC of the list (Zulu, elsewhere) is refused in a sentence
    // that names Zulu, and Zulu keeps its record. The old card is marked on the page meanwhile.
    void anotherPcAtAPairedAddress_data()
    {
        QTest::addColumn<bool>("modern");
        QTest::addColumn<QString>("kind");
        for (const bool modern : { false, true }) {
            const char* const look = modern ? "modern" : "classic";
            QTest::addRow("%s, a name of the user's", look) << modern << "renamed";
            QTest::addRow("%s, the same name", look) << modern << "same name";
            QTest::addRow("%s, the id of an unpaired PC", look) << modern << "zulu";
        }
    }

    void anotherPcAtAPairedAddress()
    {
        QFETCH(bool, modern);
        QFETCH(QString, kind);
        const QString shot = QString(modern ? "modern" : "classic") + "-another-" + QString(kind).replace(' ', '-');
        const QString zuluUuid = "2a2a2a2a-0000-4000-8000-00000000002a";
        QVERIFY(prepareFolder(modern, true));
        const QString oldUuid = storedHostUuids().value(0);
        QVERIFY(!oldUuid.isEmpty());
        const QString oldCert = storedHostValue(oldUuid, "srvcert");
        QVERIFY(!oldCert.isEmpty());
        const QString oldName = kind == "renamed" ? "Living room" : "TESTHOST";
        {
            QSettings settings(m_Folder->iniPath(), QSettings::IniFormat);
            settings.setValue("hosts/1/hostname", oldName);
            settings.setValue("hosts/1/customname", kind == "renamed");
            settings.setValue("poweron/" + oldUuid + "/vid", "42");
        }
        if (kind == "zulu") {
            QVERIFY(addHostRecord("Zulu", zuluUuid, "127.0.0.79"));
            QVERIFY(configure(modern, { { "poweron/" + zuluUuid + "/vid", "77" } }));
        }
        const QStringList before = storedHostUuids();
        const QString newUuid = m_Host.reinstall(kind == "zulu" ? zuluUuid : QString());
        QVERIFY(!newUuid.isEmpty());
        QVERIFY(m_Host.configure({ { "hostname", kind == "zulu" ? "Other" : "TESTHOST" },
                                   { "mac", kind == "zulu" ? "" : "00:00:00:00:00:00" } }));
        QVERIFY(keepDisplayOf(newUuid));

        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("presents another certificate"); }), m_Err.constData());
        QVERIFY(screenshot(shot + "-marked"));
        QVERIFY(openHostMenu(modern));
        QVERIFY(screenshot(shot + "-menu"));
        QVERIFY(keyOn("menuPairAgain", "Return"));
        QVERIFY(m_Host.waitForPinPrompt(TestDeadline::ms()));
        const QString pin = pinOnScreen(shot + "-pin");
        QVERIFY2(!pin.isEmpty(), "no PIN on the screen");
        QVERIFY(m_Host.submitPin(pin));

        if (kind == "zulu") {
            QString text;
            QVERIFY2(QTest::qWaitFor([&] {
                         text = screenText(shot + "-refused").simplified();
                         return reads(text, "answers with the identity of Zulu, another PC of your list");
                     }, TestDeadline::ms()),
                     qPrintable(text));
            QVERIFY(screenshot(shot + "-refused"));
            QVERIFY2(!text.contains("Delete"), qPrintable(text));
            QVERIFY(key("Escape"));
            QCOMPARE(QSet<QString>(before.begin(), before.end()), QSet<QString>({ oldUuid, zuluUuid }));
            const QStringList after = storedHostUuids();
            QCOMPARE(QSet<QString>(after.begin(), after.end()), QSet<QString>({ oldUuid, zuluUuid }));
            QCOMPARE(storedValue("poweron/" + zuluUuid + "/vid"), QString("77"));
            QCOMPARE(storedHostValue(zuluUuid, "hostname"), QString("Zulu"));
            QVERIFY(storedHostValue(zuluUuid, "srvcert").isEmpty());
            QCOMPARE(storedHostValue(oldUuid, "srvcert"), oldCert);
        } else {
            QVERIFY2(waitFor([&] { return storedHostUuids().size() == 2; }, TestDeadline::ms()), qPrintable(storedHostUuids().join(',')));
            QVERIFY(leaveApplicationPage(shot + "-apps"));
            QVERIFY(screenshot(shot + "-two-cards"));
            const QStringList after = storedHostUuids();
            QCOMPARE(QSet<QString>(after.begin(), after.end()), QSet<QString>({ oldUuid, newUuid }));
            QCOMPARE(storedHostValue(oldUuid, "srvcert"), oldCert);
            QCOMPARE(storedHostValue(oldUuid, "hostname"), oldName);
            QVERIFY(!storedHostValue(newUuid, "srvcert").isEmpty());
            QCOMPARE(storedValue("poweron/" + oldUuid + "/vid"), QString("42"));
            QVERIFY(storedValue("poweron/" + newUuid + "/vid").isEmpty());
        }
        QVERIFY(!m_Err.contains("now answers as"));
    }

    // The reinstalled host, paired again, keeps what the client stored for it under its old id:
    // its two accounts (shown in Manage Credentials without asking for anything) and its power-on
    // values; "Start Gaming PC" signs in at the host's own service address (the default one
    // points nowhere) with the stored account and powers it on without a sign-in dialog.
    void reinstalledHostKeepsItsStoredData()
    {
        addServiceAccount(k_Host);
        QVERIFY(prepareFolder(false, true, { { "service/apibase", "https://127.0.0.1:9" } }));
        const QString oldUuid = storedHostUuids().value(0);
        QVERIFY(!oldUuid.isEmpty());
        QVERIFY(storeCredentials(oldUuid));
        QVERIFY(configure(false, { { "service/apibase", "https://127.0.0.1:9" },
                                   { "poweron/" + oldUuid + "/vid", "42" },
                                   { "poweron/" + oldUuid + "/api_base_url", m_Service.baseUrl().toString() } }));
        const QString newUuid = m_Host.reinstall();
        QVERIFY(!newUuid.isEmpty());

        QProcessEnvironment env;
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        QVERIFY(startProgram(env));
        QVERIFY2(waitFor([&] { return m_Err.contains("presents another certificate"); }), m_Err.constData());
        QVERIFY(openHostMenu(false));
        QVERIFY(keyOn("menuPairAgain", "Return"));
        QVERIFY(m_Host.waitForPinPrompt(TestDeadline::ms()));
        const QString pin = pinOnScreen("classic-kept-pin");
        QVERIFY2(!pin.isEmpty(), "no PIN on the screen");
        QVERIFY(m_Host.submitPin(pin));
        QVERIFY2(waitFor([&] { return storedHostUuids() == QStringList { newUuid }; }, TestDeadline::ms()),
                 qPrintable(storedHostUuids().join(',')));
        QVERIFY(screenshot("classic-kept-paired"));
        QVERIFY(leaveApplicationPage("classic-kept-apps"));

        // Stored under the new id only.
        QCOMPARE(credentialFiles(), QStringList({ newUuid + "_api.bin", newUuid + "_sunshine.bin" }));
        QCOMPARE(storedValue("poweron/" + newUuid + "/vid"), QString("42"));
        QCOMPARE(storedValue("poweron/" + newUuid + "/api_base_url"), m_Service.baseUrl().toString());
        QVERIFY(storedValue("poweron/" + oldUuid + "/vid").isEmpty());

        // Manage Credentials shows both accounts at once.
        QVERIFY(openHostMenu(false));
        QVERIFY(chooseDeleteInMenu());
        for (int i = 0; i < 3; i++) {
            QVERIFY(key("Down"));
        }
        QVERIFY(screenshot("classic-kept-menu-credentials"));
        QVERIFY(keyOn("menuCredentials", "Return"));
        QString shown;
        QVERIFY2(waitFor([&] {
                     shown = screenText("classic-kept-credentials", QRectF(0.2, 0.1, 0.6, 0.4));
                     return shown.contains(k_ServiceUser) && shown.contains(k_WebUser);
                 }),
                 qPrintable(shown));
        QVERIFY(screenshot("classic-kept-credentials"));
        // The dialog keeps the focus on itself (a popup of no name) until a field is chosen.
        QVERIFY(keyOn("QQuickPopupItem", "Escape"));

        // Off, then started from its menu: no sign-in is asked for.
        qsizetype mark = m_Err.size();
        QVERIFY(m_Host.setListenerOpen("http", false));
        QVERIFY(m_Host.setListenerOpen("https", false));
        QVERIFY2(waitFor([&] { return m_Err.indexOf("is now offline", mark) >= 0; }, TestDeadline::ms()), m_Err.constData());
        QVERIFY(openHostMenu(false));
        QVERIFY(screenshot("classic-kept-start-menu"));
        QVERIFY(keyOn("menuStart", "Return"));
        QVERIFY2(waitFor([&] { return !m_Service.requestsFor("/rest_api/job/action").isEmpty(); }, TestDeadline::ms()),
                 m_Err.constData());
        const QList<FakeCorvantisService::Request> logins = m_Service.requestsFor("/rest_api/login");
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins[0].formValue("username"), QString(k_ServiceUser));
        QCOMPARE(m_Service.requestsFor("/rest_api/job/action")[0].queryValue("vid"), QString("42"));
        QVERIFY(grab("classic-kept-starting"));
        mark = m_Err.size();
        QVERIFY(m_Host.setListenerOpen("http", true));
        QVERIFY(m_Host.setListenerOpen("https", true));
        QVERIFY2(waitFor([&] { return m_Err.indexOf("is now online", mark) >= 0; }, TestDeadline::ms()), m_Err.constData());
        QVERIFY(screenshot("classic-kept-started"));
        QCOMPARE(storedHostUuids(), QStringList { newUuid });
    }

    // An address where something takes the connection and never answers: the page shows that
    // it tries, then says that nothing answered there; Help, where no browser opens, gives the
    // address of the help page instead. Each is read off the screen.
    void silentAddressIsNamed_data() { bothLooks(); }

    void silentAddressIsNamed()
    {
        QFETCH(bool, modern);
        const QString look = modern ? "modern" : "classic";
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress(k_Silent), 47989));
        QVERIFY(prepareFolder(modern, false));
        QProcessEnvironment env;
        env.insert("PATH", m_FakeBin);
        QVERIFY(startProgram(env));

        QVERIFY(addByAddress(k_Silent));
        // While nothing answers, the banner at the top of the page names the address it tries,
        // until the client's own time-out ends the attempt a few seconds later: sooner than a
        // loaded machine reads a screen. The screen is grabbed meanwhile and the grabs are read
        // once the attempt has ended, the latest first.
        const QRectF top(0.15, 0, 0.7, 0.3);
        QList<QImage> grabs;
        QVERIFY2(waitFor([&] {
            QTest::qWait(200);
            const QImage now = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            grabs.append(now.copy(int(now.width() * top.x()), int(now.height() * top.y()), int(now.width() * top.width()),
                                  int(now.height() * top.height())));
            if (grabs.size() > 100) {
                grabs.removeFirst();
            }
            return m_Err.contains("Failed to get serverinfo from");
        }), m_Err.constData());
        QVERIFY(silent.hasPendingConnections());
        QString shown;
        bool named = false;
        for (qsizetype i = grabs.size() - 1; i >= 0 && !named; i--) {
            shown = ProgramScreen::screenText(grabs[i], m_Artifacts + "/" + look + "-add-trying", QRectF(0, 0, 1, 1))
                        .simplified();
            named = reads(shown, "Connecting to 127.0.0.77");
            if (named) {
                QVERIFY(grabs[i].save(m_Artifacts + "/" + look + "-add-trying.png"));
            }
        }
        QVERIFY2(named, qPrintable(shown));

        // Then the failure names it, and says where help is.
        QVERIFY2(waitFor([&] {
            shown = screenText(look + "-add-failed").simplified();
            return reads(shown, "No Gaming PC answered at 127.0.0.77.");
        }, TestDeadline::ms()), qPrintable(shown));
        QVERIFY2(reads(shown, "Unable to connect to the specified PC. No Gaming PC answered at 127.0.0.77. "
                                 "Click the Help button for possible solutions."),
                 qPrintable(shown));
        QVERIFY(screenshot(look + "-add-failed"));

        // Help, drawn first: no browser opens, so a dialog gives the help page's address.
        QVERIFY(keyOn("messageLabel", "Tab"));
        QVERIFY(screenshot(look + "-add-failed-help-focus"));
        QVERIFY(key("space"));
        const QRectF wide(0.05, 0.15, 0.9, 0.7);
        QVERIFY2(waitFor([&] {
            shown = screenText(look + "-help-address", wide).simplified();
            return reads(shown, "Open in Your Browser");
        }, TestDeadline::ms()), qPrintable(shown));
        QVERIFY2(reads(shown, "Open in Your Browser Corvantis Client could not open a web browser on this computer. "
                              "Open this address in a browser yourself:"),
                 qPrintable(shown));
        // The address, selected for copying, reads once the selection is gone.
        QVERIFY(keyOn("urlFallbackAddress", "End"));
        shown = screenText(look + "-help-address-field", wide).simplified();
        QVERIFY2(reads(shown, "yourself: https://corvantis-client.org/docs/setup-guide"), qPrintable(shown));
        QVERIFY(screenshot(look + "-help-address"));
    }

    // The host goes away while its applications are shown: the page closes and the host page
    // says which host and why, read off the screen.
    void lostHostIsNamed_data() { bothLooks(); }

    void lostHostIsNamed()
    {
        QFETCH(bool, modern);
        const QString look = modern ? "modern" : "classic";
        QVERIFY(prepareFolder(modern, true));
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return requests("applist") > 0; }), m_Err.constData());
        QVERIFY(m_Host.clearRequests());
        QVERIFY(selectHost(modern));
        QVERIFY(pressSelected(modern));
        QVERIFY2(waitFor([&] { return requests("appasset") > 0; }), m_Err.constData());
        QVERIFY(screenshot(look + "-lost-apps"));
        QVERIFY(m_Host.setListenerOpen("http", false));
        QVERIFY(m_Host.setListenerOpen("https", false));
        // The application page closes and the host page says which host went and what to do.
        QString shown;
        QVERIFY2(waitFor([&] {
            shown = screenText(look + "-lost-host-named").simplified();
            return reads(shown, "The connection to TESTHOST was lost.");
        }, TestDeadline::ms()), qPrintable(shown));
        QVERIFY2(reads(shown, "The connection to TESTHOST was lost. Check that it is turned on and connected to the network, "
                               "then open it again."),
                 qPrintable(shown));
        QVERIFY(screenshot(look + "-lost-host-named"));
        QVERIFY(m_Host.setListenerOpen("http", true));
        QVERIFY(m_Host.setListenerOpen("https", true));
    }

    // A host that answers the PIN pairing with a status line of 200,000 characters: the error
    // dialog names it in one plain sentence, cut, and never shows the request's address (its
    // query holds the pairing salt).
    void longPairingFailureIsCut()
    {
        QVERIFY(prepareFolder(false, false));
        QVERIFY(addHostRecord("Study PC", m_Host.config().value("uuid").toString(), k_Host));
        QVERIFY(m_Host.setFault("pair", { { "httpStatus", 503 }, { "reasonBytes", 200000 } }));
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return requests("serverinfo") > 0; }), m_Err.constData());
        QVERIFY(selectHost(false));
        QVERIFY(key("Return"));
        QVERIFY(focusOn("pairUserField"));
        QVERIFY(screenshot("classic-pair-options"));
        // Past the account fields to "Start Pairing with PIN".
        QVERIFY(key("Tab"));
        QVERIFY(key("Tab"));
        QVERIFY(focusOn("startPinPairingButton"));
        QVERIFY(screenshot("classic-pair-options-pin"));
        QVERIFY(key("space"));
        QVERIFY2(waitFor([&] { return requests("pair") > 0; }, TestDeadline::ms()), m_Err.constData());
        QVERIFY2(waitFor([&] { return m_Err.contains("pair\" request failed with error"); }, TestDeadline::ms()), m_Err.constData());
        // The error dialog shows a moment after the log line.
        QString text;
        QVERIFY2(waitFor([&] {
                     text = screenText("classic-pair-long-reason");
                     return text.contains("HTTP 503 reason reason");
                 }),
                 qPrintable(text));
        QVERIFY(screenshot("classic-pair-long-reason"));
        QVERIFY2(!text.contains("Error transferring") && !text.contains("uniqueid"), qPrintable(text));
        QVERIFY(key("Escape"));
    }

    // A refused service sign-in ends the automatic pairing: afterwards an offline host can be
    // started again, whose sign-in, refused too and then cancelled, ends that power-on.
    void refusedSignInsEndTheFlows()
    {
        addServiceAccount(k_Offline);
        QVERIFY(prepareFolder(false, false));
        QVERIFY(addOfflineHost());
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return m_Err.contains("is now offline"); }), m_Err.constData());

        QVERIFY(startAutomaticPairing("wrong-password"));
        QVERIFY(waitFor([&] { return m_Service.requestsFor("/rest_api/login").size() == 1; }, TestDeadline::ms()));
        // The refusal is named in a dialog of its own, which Return closes.
        QVERIFY(focusOn("messageLabel"));
        QVERIFY(screenshot("classic-autopair-refused"));
        QVERIFY(key("Return"));
        QVERIFY(screenshot("classic-autopair-refused-closed"));

        // The offline host's menu offers "Start Gaming PC" and it starts: the sign-in asks.
        QVERIFY(openHostMenu(false));
        QVERIFY(screenshot("classic-start-menu"));
        QVERIFY(keyOn("menuStart", "Return"));
        QVERIFY(screenshot("classic-start-sign-in"));
        QVERIFY(signIn("still-wrong"));
        QVERIFY(waitFor([&] { return m_Service.requestsFor("/rest_api/login").size() == 2; }, TestDeadline::ms()));
        QVERIFY(screenshot("classic-start-refused"));
        QVERIFY(key("Escape"));
        QVERIFY(screenshot("classic-start-cancelled"));
    }

    // Escape at the host web-interface prompt of an automatic pairing ends it.
    void credentialPromptEscapeEndsThePairing()
    {
        addServiceAccount(k_Host);
        QVERIFY(prepareFolder(false, false));
        QVERIFY(addOfflineHost());
        QVERIFY(startProgram());

        QVERIFY(startAutomaticPairing(k_ServicePassword));
        // The host refuses the service account at its web interface.
        QVERIFY2(waitFor([&] { return trace().contains("prompt_sunshine_override"); }, TestDeadline::ms()), qPrintable(trace()));
        QVERIFY(screenshot("classic-autopair-credential-prompt"));
        QVERIFY(key("Escape"));
        QVERIFY2(waitFor([&] { return trace().contains("cancel_sunshine_override"); }, TestDeadline::ms()), qPrintable(trace()));
        QVERIFY(screenshot("classic-autopair-credential-prompt-escaped"));
        // Nothing of the pairing holds the page: the offline host starts, and signs in.
        QVERIFY(openHostMenu(false));
        QVERIFY(screenshot("classic-autopair-after-escape-menu"));
        const qsizetype logins = m_Service.requestsFor("/rest_api/login").size();
        QVERIFY(keyOn("menuStart", "Return"));
        QVERIFY(signIn("not-this-one"));
        QVERIFY(waitFor([&] { return m_Service.requestsFor("/rest_api/login").size() == logins + 1; }, TestDeadline::ms()));
    }

    // The pairing requests the host received with this in their query (a stage's phrase).
    int pairingRequests(const QString& part)
    {
        int count = 0;
        for (const QJsonValue& request : m_Host.requestsFor("pair")) {
            count += request.toObject().value("query").toString().contains(part) ? 1 : 0;
        }
        return count;
    }

    // "Start Pairing with PIN" pressed twice in quick succession (a double press, a gamepad's
    // A): the second key lands in the PIN dialog that is opening, not on the host's tile or card
    // behind it, which would open the pairing options again over the running pairing. The PIN
    // shown pairs.
    void doublePressStartsOnePairing_data()
    {
        QTest::addColumn<bool>("modern");
        QTest::addColumn<QString>("second");
        QTest::newRow("classic Return") << false << "Return";
        QTest::newRow("classic Space") << false << "space";
        QTest::newRow("classic Enter") << false << "KP_Enter";
        QTest::newRow("modern Return") << true << "Return";
    }

    void doublePressStartsOnePairing()
    {
        QFETCH(bool, modern);
        QFETCH(QString, second);
        const QString shot = QString(modern ? "modern" : "classic") + "-double-press-" + second;
        QVERIFY(prepareFolder(modern, false));
        QVERIFY(addHostRecord("Study PC", m_Host.config().value("uuid").toString(), k_Host));
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return requests("serverinfo") > 0; }, TestDeadline::ms()), m_Err.constData());
        QVERIFY(selectHost(modern));
        QVERIFY(key(modern ? "space" : "Return"));
        // Past the account fields to "Start Pairing with PIN", its focus shown.
        QVERIFY(keyOn("pairUserField", "Tab"));
        QVERIFY(key("Tab"));
        QVERIFY(focusOn("startPinPairingButton"));
        QVERIFY(screenshot(shot + "-options"));
        QVERIFY(m_Host.clearRequests());
        settledScreen();
        QVERIFY(xdotool({ "key", "--clearmodifiers", "--delay", "50", "Return", second }));
        QVERIFY(m_Host.waitForPinPrompt(TestDeadline::ms()));
        const QString pin = pinOnScreen(shot);
        const QString shown = screenText(shot);
        QVERIFY2(!pin.isEmpty(), qPrintable(shown));
        QVERIFY2(!reads(shown, "Login and Connect") && !reads(shown, "Pair using PIN"), qPrintable(shown));
        QVERIFY(m_Host.submitPin(pin));
        // To its last stage, which closes the host's pairing session for the next row.
        QVERIFY2(waitFor([&] {
                     return pairingRequests("phrase=pairchallenge") == 1
                         && !m_Host.pairingStatus().value("paired").toObject().isEmpty();
                 }, TestDeadline::ms()),
                 m_Err.constData());
        QCOMPARE(pairingRequests("phrase=getservercert"), 1);
    }

    // Manage Credentials opened again starts afresh: Escape on its local encryption password
    // prompt leaves no focus on the Clear button that had it at the last opening, and Space
    // then clears nothing.
    void reopenedCredentialsStartAfresh()
    {
        QVERIFY(prepareFolder(false, false));
        const QString uuid = m_Host.config().value("uuid").toString();
        QVERIFY(addHostRecord("Study PC", uuid, k_Host));
        QVERIFY(storeCredentials(uuid));
        // Sealed, with no password to open them: each opening asks for it.
        QVERIFY(QFile::remove(credentialFolder() + "/enc_pw.txt"));
        // What the records hold: a cleared one is sealed over with a mark of its own.
        const auto records = [&] {
            QStringList contents;
            for (const QString& name : credentialFiles()) {
                QFile file(credentialFolder() + "/" + name);
                contents.append(name + ":" + QString::fromLatin1(file.open(QIODevice::ReadOnly) ? file.readAll().toHex() : QByteArray()));
            }
            return contents;
        };
        const QStringList stored = records();
        QCOMPARE(stored.size(), 2);
        QVERIFY(startProgram());
        QVERIFY2(waitFor([&] { return requests("serverinfo") > 0; }, TestDeadline::ms()), m_Err.constData());
        for (int opening = 1; opening <= 2; opening++) {
            const QString shot = QStringLiteral("classic-credentials-opening-%1").arg(opening);
            QVERIFY(openHostMenu(false));
            // "Manage Credentials": the menu opens on "Hard Shutdown PC…", and an unpaired
            // host's menu offers five entries between them.
            for (int i = 0; i < 6; i++) {
                QVERIFY(key("Down"));
            }
            QVERIFY(focusOn("menuCredentials"));
            QVERIFY(screenshot(shot + "-menu"));
            QVERIFY(key("Return"));
            QString prompt;
            QVERIFY2(QTest::qWaitFor([&] {
                         prompt = screenText(shot + "-prompt");
                         return reads(prompt, "Local Encryption Password");
                     }, TestDeadline::ms()),
                     qPrintable(prompt));
            QVERIFY(ProgramScreen::pressKeysChangingScreen("Escape"));
            if (opening == 1) {
                // The first account's fields and Save, then its Clear; Escape closes the dialog.
                for (int i = 0; i < 4; i++) {
                    QVERIFY(key("Tab"));
                }
                QVERIFY(screenshot(shot + "-clear"));
            } else {
                QVERIFY(screenshot(shot + "-after-prompt"));
                QVERIFY(key("space"));
            }
            QVERIFY(ProgramScreen::pressKeysChangingScreen("Escape"));
        }
        QVERIFY2(!m_Err.contains("credentials explicitly cleared"), m_Err.constData());
        QCOMPARE(records(), stored);
    }
};

int main(int argc, char** argv)
{
    // The private view of the certificate folder: an empty tmpfs over it, in a mount namespace
    // of the test's own, made while the process has its one thread.
    if (corvantis_unshare(CLONE_NEWNS, CORVANTIS_KEEP_UID) != 0 ||
        mount("tmpfs", "/etc/ssl/certs", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0) {
        std::fprintf(stderr, "cannot make a private /etc/ssl/certs: %s\n", std::strerror(errno));
        return 1;
    }
    return execOnOwnXvfb<TestHostFlowsProgram>(argc, argv);
}

#include "tst_hostflows_program.moc"
