// Qt Quick Test of the credential screens (ManageHostCredentialsDialog and
// LocalEncryptionPasswordDialog) in a real window on an Xvfb of the test's own, against the
// real credential store working in a temporary folder, with no Secret Service on the bus.
// Screenshots go to build/test-artifacts/credentials-*.png.
#include "backend/credentials/securestore.h"
#include "quicktestmain.h"

#include <QTemporaryDir>

#include <memory>

// What the cases need beyond the screens' own singleton: a fresh store per case.
class CredentialTestStore : public QObject
{
    Q_OBJECT

public:
    // Forgets every entry and the password: a new run over an empty folder.
    Q_INVOKABLE void reset()
    {
        m_Scope.reset();
        m_Dir = std::make_unique<QTemporaryDir>();
        m_Scope = std::make_unique<SecureStore::IsolatedScope>(m_Dir->filePath(QStringLiteral("rpo_creds")),
                                                               QStringLiteral("test"));
    }

    // The record files written so far.
    Q_INVOKABLE QStringList records() const
    {
        return QDir(m_Dir->filePath(QStringLiteral("rpo_creds"))).entryList(QDir::Files);
    }

private:
    std::unique_ptr<QTemporaryDir> m_Dir;
    std::unique_ptr<SecureStore::IsolatedScope> m_Scope;
};

int main(int argc, char** argv)
{
    CredentialTestStore store;
    QuickTestSetup setup;
    setup.onEngine = [&store](QQmlContext* context) {
        context->setContextProperty(QStringLiteral("modernRun"), false);
        context->setContextProperty(QStringLiteral("credentialTestStore"), &store);
    };
    return runQuickTestOnXvfb(argc, argv, "tst_credentialdialogs", CREDENTIAL_QML_DIR, &setup, QSize(1600, 1200));
}

#include "tst_credentialdialogs.moc"
