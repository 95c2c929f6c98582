// Qt Quick Test of the power-flow screens in a real window on an Xvfb of the test's own. The
// automatic pairing manager behind the Add Gaming PC dialog signs in at the fake service, which
// the settings make the service's default address. Screenshots go to
// build/test-artifacts/powerflows/.
#include "fakecorvantisservice.h"
#include "quicktestmain.h"
#include "service/serviceendpoint.h"
#include "settings/downloadsources.h"

#include "backend/credentials/securestore.h"
#include "service/autopairtrace.h"

#include <QFile>
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

// What the cases read of the fake service.
class FakeServiceProbe : public QObject
{
    Q_OBJECT

public:
    explicit FakeServiceProbe(FakeCorvantisService* service) : m_Service(service) {}

    Q_INVOKABLE QStringList loginUsers() const
    {
        QStringList users;
        for (const FakeCorvantisService::Request& r : m_Service->requestsFor(QStringLiteral("/rest_api/login"))) {
            users.append(r.formValue(QStringLiteral("username")));
        }
        return users;
    }
    Q_INVOKABLE void clear() { m_Service->clearRequests(); }
    // An account with one machine whose control port is nowhere.
    Q_INVOKABLE void addAccount(const QString& username, const QString& password)
    {
        FakeCorvantisService::Account account;
        account.username = username;
        account.password = password;
        FakeCorvantisService::Machine machine;
        machine.id = QStringLiteral("42");
        machine.address = QStringLiteral("127.0.0.9");
        account.machines = { machine };
        m_Service->addAccount(account);
    }
    // The machine's control port at 127.0.0.9 accepts connections (the host is up).
    Q_INVOKABLE bool setHostListening(bool listening)
    {
        if (!listening) {
            m_Host.close();
            return true;
        }
        return m_Host.isListening() || m_Host.listen(QHostAddress(QStringLiteral("127.0.0.9")), 47984);
    }
    // A fresh credential store over an empty folder, without a local encryption password.
    Q_INVOKABLE void resetStore()
    {
        m_Scope.reset();
        m_StoreDir = std::make_unique<QTemporaryDir>();
        m_Scope = std::make_unique<SecureStore::IsolatedScope>(m_StoreDir->filePath(QStringLiteral("rpo_creds")),
                                                               QStringLiteral("test"));
    }
    // What the automatic-pairing trace holds so far.
    Q_INVOKABLE QString traceText(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    Q_INVOKABLE int startJobs() const
    {
        int n = 0;
        for (const FakeCorvantisService::Request& r : m_Service->requestsFor(QStringLiteral("/rest_api/job/action"))) {
            n += r.queryValue(QStringLiteral("function")) == QLatin1String("start") ? 1 : 0;
        }
        return n;
    }

private:
    FakeCorvantisService* m_Service;
    QTcpServer m_Host;
    std::unique_ptr<QTemporaryDir> m_StoreDir;
    std::unique_ptr<SecureStore::IsolatedScope> m_Scope;
};

int main(int argc, char** argv)
{
    // The trace goes to the documents folder: one of the test's own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    FakeCorvantisService service;
    FakeServiceProbe probe { &service };
    QuickTestSetup setup(QStringLiteral("powerflows"));
    setup.onApplication = [&service] {
        if (!service.start()) {
            qFatal("fake service did not start");
        }
        QSettings().setValue(ServiceEndpoint::baseUrlKey(), service.baseUrl().toString());
        DownloadSources::setExtraCaCertificates({ FakeCorvantisService::caCertificate() });
    };
    setup.onEngine = [&probe](QQmlContext* context) {
        context->setContextProperty(QStringLiteral("modernRun"), false);
        context->setContextProperty(QStringLiteral("fakeService"), &probe);
    };
    return runQuickTestOnXvfb(argc, argv, "tst_powerdialogs", POWERFLOW_QML_DIR, &setup, QSize(1600, 1200));
}

#include "tst_powerdialogs.moc"
