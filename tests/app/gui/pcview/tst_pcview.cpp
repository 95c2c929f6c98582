// Qt Quick Test of the host page in the real main window (qrc:/gui/main.qml) on an Xvfb of the
// test's own, with the program's type registrations and style, in a private network namespace
// of its own. Three stored hosts: a paired simulated host on 127.0.0.1, an unpaired one on
// 127.0.0.2 (both on the standard ports) and one on 127.0.0.3 where nothing answers; a
// connection-test server on 127.0.0.9 with UDP 48010 silent. The unpaired host is marked as a
// virtual machine, so it has no forced-shutdown target. PCVIEW_THEME=modern stores the
// modern theme first. Screenshots go to build/test-artifacts/pcview/.
#include "gui/screenindex.h"
#include "backend/computermanager.h"
#include "backend/nvcomputer.h"
#include "backend/nvpairingmanager.h"
#include "backend/pcmonitorthread.h"
#include "connectiontestserver.h"
#include "displayservers.h"
#include "fakecorvantisservice.h"
#include "service/serviceendpoint.h"
#include "settings/downloadsources.h"
#include "portablesettingsfixture.h"
#include "quicktestmain.h"
#include "startup.h"
#include "testhostprocess.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <cstdio>

namespace {

const char* const k_PairedUuid = "11111111-0000-4000-8000-000000000001";
const char* const k_UnpairedUuid = "22222222-0000-4000-8000-000000000002";
const char* const k_OfflineUuid = "33333333-0000-4000-8000-000000000003";

QJsonObject hostConfig(const QString& uuid, const QString& name, int pairStatus, bool requirePairing)
{
    return {
        { "uuid", uuid },
        { "hostname", name },
        { "mac", "" },
        { "pairStatus", pairStatus },
        { "requirePairing", requirePairing },
        { "credentialPin", AuthPhrase::credentialPin() },
        { "serverInfoExtra", QJsonObject { { "HostShutdownSupported", "1" } } },
        { "webApi", QJsonObject { { "user", "sunshine" }, { "password", "test-password" },
                                  { "reply", QJsonObject { { "status", true } } } } },
    };
}

} // namespace

class PcViewFixture : public QObject
{
    Q_OBJECT

public:
    explicit PcViewFixture(QString iniPath) : m_IniPath(std::move(iniPath)) {}

    Q_INVOKABLE QString pairedUuid() const { return k_PairedUuid; }
    Q_INVOKABLE QString unpairedUuid() const { return k_UnpairedUuid; }
    Q_INVOKABLE QString offlineUuid() const { return k_OfflineUuid; }

    bool startPeers()
    {
        if (!m_Paired.start("sunshine", hostConfig(k_PairedUuid, "Paired Rig", 1, false),
                            { "--address", "127.0.0.1", "--http-port", "47989", "--https-port", "47984" }) ||
            !m_Unpaired.start("sunshine", hostConfig(k_UnpairedUuid, "Unpaired Box", 0, true),
                              { "--address", "127.0.0.2", "--http-port", "47989", "--https-port", "47984" })) {
            qWarning("test host: %s %s", qPrintable(m_Paired.lastError()), qPrintable(m_Unpaired.lastError()));
            return false;
        }
        return true;
    }

    // Its sockets need the application's event loop.
    bool startConnectionTestServer() { return m_ConnectionTest.start(QHostAddress("127.0.0.9"), {}, { 48010 }); }

    // The name the unpaired host reports from now on.
    Q_INVOKABLE bool renameUnpairedHost(const QString& name) { return m_Unpaired.configure(QJsonObject { { "hostname", name } }); }

    // The three stored hosts as a user who added them earlier would have them.
    void storeHosts()
    {
        QList<NvComputer> hosts;
        auto add = [&](const QString& uuid, const QString& name, const QString& address, const QSslCertificate& cert) {
            NvComputer computer;
            computer.uuid = uuid;
            computer.name = name;
            computer.manualAddress = NvAddress(address, 47989);
            computer.serverCert = cert;
            hosts.append(computer);
        };
        add(k_PairedUuid, "Paired Rig", "127.0.0.1", m_Paired.certificate());
        add(k_UnpairedUuid, "Unpaired Box", "127.0.0.2", QSslCertificate());
        add(k_OfflineUuid, "Offline Tower", "127.0.0.3", QSslCertificate());
        QSettings settings;
        settings.beginWriteArray("hosts");
        for (int i = 0; i < hosts.size(); i++) {
            settings.setArrayIndex(i);
            hosts[i].serialize(settings, false);
        }
        settings.endArray();
        // A host that runs in a VM: the provider cannot cut its power.
        settings.setValue(QStringLiteral("poweron/%1/baremetal").arg(k_UnpairedUuid), false);
        settings.setValue("network/connectiontestserver", "127.0.0.9");
        settings.sync();
    }

    Q_INVOKABLE QString storedText() const
    {
        QFile file(m_IniPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    Q_INVOKABLE bool screenshot(QQuickWindow* window, const QString& path)
    {
        return window != nullptr && window->grabWindow().save(path);
    }

    // The PIN the user types on the unpaired host, once it waits for one.
    Q_INVOKABLE bool typePinOnHost(const QString& pin) { return m_Unpaired.waitForPinPrompt() && m_Unpaired.submitPin(pin); }
    // The paired host's applications: count of them, or its two usual ones for 0.
    Q_INVOKABLE bool setPairedHostApps(int count)
    {
        QJsonArray apps;
        const QStringList usual { QStringLiteral("Desktop"), QStringLiteral("Steam Big Picture") };
        for (int i = 0; i < (count > 0 ? count : usual.size()); i++) {
            apps.append(QJsonObject { { "ID", i + 1 }, { "IsHdrSupported", "0" },
                                      { "AppTitle", count > 0 ? QStringLiteral("Game %1").arg(i + 1, 2, 10, QLatin1Char('0')) : usual.at(i) } });
        }
        return m_Paired.configure(QJsonObject { { "apps", apps } });
    }
    // Whether a PIN pairing of the unpaired host still waits for its PIN.
    Q_INVOKABLE bool unpairedHostWaitsForPin() { return m_Unpaired.pairingStatus().value("waitingForPin").toBool(); }
    // A reinstall of the paired host: same UUID, new certificate.
    Q_INVOKABLE bool rotatePairedHostCertificate() { return m_Paired.rotateCertificate(); }
    // The paired host answers under another unique id, with its certificate.
    Q_INVOKABLE bool setPairedHostUuid(const QString& uuid) { return m_Paired.configure(QJsonObject { { "uuid", uuid } }); }
    // What the manager hears when a poll reaches the host's certificate under another id: the
    // note it keeps for the record, whether the record is online or not.
    Q_INVOKABLE bool noteIdentityOf(QObject* manager, const QString& uuid, const QString& otherUuid)
    {
        auto* computers = qobject_cast<ComputerManager*>(manager);
        if (computers == nullptr) {
            return false;
        }
        for (NvComputer* computer : computers->getComputers()) {
            NvAddress at;
            {
                QReadLocker lock(&computer->lock);
                if (computer->uuid != uuid) {
                    continue;
                }
                at = computer->activeAddress;
            }
            computers->handleHostIdentityMoved(computer, otherUuid, at);
            return !computers->identityNote(computer).isEmpty();
        }
        return false;
    }
    Q_INVOKABLE bool setUnpairedHostUuid(const QString& uuid) { return m_Unpaired.configure(QJsonObject { { "uuid", uuid } }); }
    Q_INVOKABLE bool typePinOnPairedHost(const QString& pin) { return m_Paired.waitForPinPrompt() && m_Paired.submitPin(pin); }
    // Forgets every pairing of the unpaired host, so that it reports unpaired again.
    Q_INVOKABLE bool unpairHost() { return !m_Unpaired.control("POST", "/pairing/reset").isNull(); }
    Q_INVOKABLE int pairedCertificates() { return m_Unpaired.pairingStatus().value("paired").toObject().size(); }
    Q_INVOKABLE int credentialPairRequests()
    {
        int count = 0;
        for (const QJsonValue& request : m_Unpaired.requestsFor("pair")) {
            if (request.toObject().value("query").toString().contains("phrase=userpass")) {
                count++;
            }
        }
        return count;
    }
    // The shutdown requests the paired host received, with the user of their Basic login.
    Q_INVOKABLE QStringList shutdownLogins()
    {
        QStringList logins;
        for (const QJsonValue& request : m_Paired.requestsFor("api/system/shutdown")) {
            QString auth;
            for (const QJsonValue& header : request.toObject().value("headers").toArray()) {
                if (header.toArray().at(0).toString().compare("authorization", Qt::CaseInsensitive) == 0) {
                    auth = header.toArray().at(1).toString();
                }
            }
            logins.append(QString::fromUtf8(QByteArray::fromBase64(auth.section(' ', 1).toLatin1())).section(':', 0, 0));
        }
        return logins;
    }

    // The cloud service the automatic pairing signs in at, made the service's default address.
    bool startService()
    {
        if (!m_Service.start()) {
            return false;
        }
        QSettings().setValue(ServiceEndpoint::baseUrlKey(), m_Service.baseUrl().toString());
        DownloadSources::setExtraCaCertificates({ FakeCorvantisService::caCertificate() });
        return true;
    }
    // An account whose one machine is at the given address.
    Q_INVOKABLE void addServiceAccount(const QString& username, const QString& password, const QString& address)
    {
        FakeCorvantisService::Account account;
        account.username = username;
        account.password = password;
        FakeCorvantisService::Machine machine;
        machine.id = QStringLiteral("42");
        machine.address = address;
        account.machines = { machine };
        m_Service.addAccount(account);
    }
    Q_INVOKABLE QString textOf(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString m_IniPath;
    FakeCorvantisService m_Service;
    TestHostProcess m_Paired;
    TestHostProcess m_Unpaired;
    ConnectionTestServer m_ConnectionTest;
};

int main(int argc, char** argv)
{
    // The automatic-pairing trace goes to the documents folder: one of the test's own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    XvfbServer xvfb;
    QString error;
    if (!useXvfbForThisProcess(xvfb, QSize(1600, 1000), &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PortableSettingsFixture store;
    if (!store.isValid()) {
        fprintf(stderr, "no portable settings folder\n");
        return 1;
    }
    store.keepDownloadsOnLoopback();
    // The transfer queue keeps its store under the data folder: one of its own, so that two
    // runs side by side never meet on its lock.
    const QString data = QFileInfo(store.iniPath()).absolutePath() + QStringLiteral("/data");
    QDir().mkpath(data);
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    PcViewFixture fixture(store.iniPath());
    if (!fixture.startPeers()) {
        fprintf(stderr, "the simulated hosts did not start\n");
        return 1;
    }
    fixture.storeHosts();
    {
        QSettings settings;
        settings.setValue("interfacetheme", qEnvironmentVariable("PCVIEW_THEME") == QLatin1String("modern") ? 1 : 0);
        settings.setValue("mdns", false);
    }
    Startup::registerQmlTypes();
    PcMonitorThread::setPauseSteps(5);

    QuickTestSetup setup(QStringLiteral("pcview"));
    setup.onApplication = [&fixture] {
        if (!fixture.startConnectionTestServer()) {
            qFatal("the connection-test server did not start");
        }
        if (!fixture.startService()) {
            qFatal("the fake service did not start");
        }
    };
    setup.onEngine = [&fixture](QQmlContext* context) {
        context->setContextProperty(QStringLiteral("initialView"), ScreenIndex::screenUrl(QStringLiteral("PcView")).toString());
        context->setContextProperty(QStringLiteral("fixture"), &fixture);
        context->setContextProperty(QStringLiteral("themeName"), qEnvironmentVariable("PCVIEW_THEME"));
    };
    return runQuickTest(argc, argv, "tst_pcview", PCVIEW_QML_DIR, &setup);
}

#include "tst_pcview.moc"
