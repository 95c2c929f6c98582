// Qt Quick Test of the credential screens (ManageHostCredentialsDialog and
// LocalEncryptionPasswordDialog) in a real window on an Xvfb of the test's own, against the
// real credential store working in a temporary folder, with no Secret Service on the bus.
// Screenshots go to build/test-artifacts/credentials-*.png.
#include "backend/credentials/securestore.h"
#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "startup.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <cstdio>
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

class CredentialDialogsSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { Startup::prepareInterface(); }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        const QString artifacts = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts");
        QDir().mkpath(artifacts);
        engine->rootContext()->setContextProperty(QStringLiteral("artifactsDir"), artifacts);
        engine->rootContext()->setContextProperty(QStringLiteral("modernRun"), false);
        engine->rootContext()->setContextProperty(QStringLiteral("credentialTestStore"), &m_Store);
    }

private:
    CredentialTestStore m_Store;
};

int main(int argc, char** argv)
{
    XvfbServer xvfb;
    QString error;
    if (!useXvfbForThisProcess(xvfb, QSize(1600, 1200), &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PortableSettingsFixture settings;
    if (!settings.isValid()) {
        fprintf(stderr, "no portable settings folder\n");
        return 1;
    }
    settings.keepDownloadsOnLoopback();
    Startup::registerQmlTypes();

    CredentialDialogsSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_credentialdialogs", CREDENTIAL_QML_DIR, &setup);
}

#include "tst_credentialdialogs.moc"
