/*
 * Runs one of two credential store checks when an environment variable asks for it, and turns the
 * outcome into a log line and an exit status. runRequested picks the check, creates a temporary
 * folder and opens an isolated scope on it before any credential call is made. The entry check
 * goes through CredentialStoreBridge, the password check calls SecureStore directly.
 */
#include "credentialselftest.h"

#include "credentialstorebridge.h"
#include "securestore.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace CredentialSelfTest {

namespace {

const QString kHostId = QStringLiteral("xnjpruks-dwum");
const QString kUser = QStringLiteral("user");
const QString kEntryPassword = QStringLiteral("mbrq");
const QString kForcedLocalPassword = QStringLiteral("vombar");
const QString kPersistPassword = QStringLiteral("gulankero");

QString isolatedSecretScope()
{
    // The padding keeps the name at a fixed length: 255 gives "selftest-00000000000000ff".
    return QStringLiteral("selftest-%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

bool roundTrip(const QString& directory)
{
    // A password that is already set is kept; the fixed one only fills the gap, and does so before
    // the first save.
    if (qEnvironmentVariableIntValue("TESSAVANE_FORCE_LOCAL_SECURESTORE") == 1 && !SecureStore::hasEncryptionPassword()) {
        SecureStore::setEncryptionPassword(kForcedLocalPassword);
    }
    for (int domain : { CredentialStoreBridge::APIAuth, CredentialStoreBridge::SunshineAuth,
                        CredentialStoreBridge::ShutdownAuth }) {
        CredentialStoreBridge writer;
        if (!writer.saveCredentials(kHostId, domain, kUser, kEntryPassword, true)) {
            return false;
        }
        // Read back by a fresh run over the same folder, so the record on disk is what counts.
        SecureStore::IsolatedScope reread(directory, QString());
        CredentialStoreBridge reader;
        const QVariantMap loaded = reader.loadCredentials(kHostId, domain);
        if (!loaded.value(QStringLiteral("isSet")).toBool() ||
            loaded.value(QStringLiteral("username")).toString() != kUser ||
            loaded.value(QStringLiteral("password")).toString() != kEntryPassword) {
            return false;
        }
    }
    return true;
}

bool rememberPassword()
{
    // The password is set first; if that fails, && skips the persisting.
    const bool ok = SecureStore::setEncryptionPassword(kPersistPassword) &&
                    SecureStore::persistEncryptionPassword(kPersistPassword);
    // Runs after a failure too, and its own result does not change the verdict.
    SecureStore::clearPersistedEncryptionPassword();
    return ok;
}

} // namespace

std::optional<int> runRequested()
{
    const bool credentials = qEnvironmentVariableIntValue("TESSAVANE_CRED_SELFTEST") == 1;
    // With both variables set to 1, the entry check wins and the password check does not run.
    const bool persistence = !credentials && qEnvironmentVariableIntValue("TESSAVANE_CRED_PW_PERSIST_TEST") == 1;
    if (!credentials && !persistence) {
        return std::nullopt;
    }
    QTemporaryDir folder;
    bool ok = false;
    // Without a usable folder neither check runs, and ok stays false, so the result is FAIL and 1.
    // The scope is declared inside this block so that it ends before the folder is deleted.
    if (folder.isValid()) {
        const QString directory = folder.filePath(QStringLiteral("rpo_creds"));
        SecureStore::IsolatedScope scope(directory, isolatedSecretScope());
        ok = credentials ? roundTrip(directory) : rememberPassword();
    }
    const char* tag = credentials ? "CRED_SELFTEST_RESULT" : "CRED_PW_PERSIST_WRITE";
    qInfo().noquote() << tag << (ok ? "OK" : "FAIL");
    return ok ? 0 : 1;
}

} // namespace CredentialSelfTest
