/*
 * Keeps host credentials in a process-wide table and, on request, also writes them to disk as
 * encrypted files. A store with persist goes through writeRecord, which builds a JSON record, has
 * sealRecord encrypt it and saves it under a hashed name; the table is updated afterwards whatever
 * the outcome. Reads are answered from the table alone. The encryption password has to be set
 * before a persisting store can succeed.
 */
#include "securestore.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// A sealed record is 44 bytes longer than its plaintext: 16 of salt, 12 of IV and 16 of tag.
// Neither these sizes nor the iteration count is written to the file, so changing one makes
// existing records undecryptable.
constexpr int k_SaltBytes = 16;
constexpr int k_IvBytes = 12;
constexpr int k_TagBytes = 16;
constexpr int k_KeyBytes = 32;
constexpr int k_Pbkdf2Iterations = 200000;

// Guards the table, the cleared set and the encryption password below; the public methods that
// touch them take it first.
QMutex s_Mutex;
QHash<QString, SecureStore::Credentials> s_Table;
QSet<QString> s_Cleared;
QString s_EncryptionPassword;

QString entryKey(const QString& hostUuid, SecureStore::CredentialDomain domain)
{
    // Host "abc" in domain 1 gives "abc/1". The same key, hashed, names the file on disk, so
    // renumbering the enum would detach existing records from their entries.
    return hostUuid + QLatin1Char('/') + QString::number(static_cast<int>(domain));
}

// AES-256-GCM under a PBKDF2-SHA256 key: salt | iv | ciphertext | tag.
QByteArray sealRecord(const QByteArray& plaintext, const QString& password)
{
    // Salt and IV are drawn afresh for each record, so sealing the same credentials twice gives
    // different bytes and no key and IV pair is reused, which GCM depends on.
    unsigned char salt[k_SaltBytes];
    unsigned char iv[k_IvBytes];
    unsigned char key[k_KeyBytes];
    if (RAND_bytes(salt, sizeof(salt)) != 1 || RAND_bytes(iv, sizeof(iv)) != 1) {
        return {};
    }
    QByteArray pw = password.toUtf8();
    if (PKCS5_PBKDF2_HMAC(pw.constData(), pw.size(), salt, sizeof(salt), k_Pbkdf2Iterations,
                          EVP_sha256(), sizeof(key), key) != 1) {
        return {};
    }

    QByteArray out;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QByteArray cipher(plaintext.size() + k_TagBytes, '\0');
    int len = 0;
    int total = 0;
    bool ok = ctx &&
              EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key, iv) == 1 &&
              EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &len,
                                reinterpret_cast<const unsigned char*>(plaintext.constData()),
                                plaintext.size()) == 1;
    // GCM is a stream mode: the ciphertext is as long as the plaintext and the final call adds
    // nothing, so total ends at plaintext.size(). The tag can be fetched only after that final
    // call.
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(cipher.data()) + total, &len) == 1;
    total += len;
    unsigned char tag[k_TagBytes];
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, sizeof(tag), tag) == 1;
    if (ctx) {
        EVP_CIPHER_CTX_free(ctx);
    }
    // Reached on failure as well as success, so the derived key does not stay on the stack.
    OPENSSL_cleanse(key, sizeof(key));
    if (!ok) {
        return {};
    }
    out.append(reinterpret_cast<const char*>(salt), sizeof(salt));
    out.append(reinterpret_cast<const char*>(iv), sizeof(iv));
    out.append(cipher.constData(), total);
    out.append(reinterpret_cast<const char*>(tag), sizeof(tag));
    return out;
}

bool writeRecord(const QString& hostUuid, SecureStore::CredentialDomain domain,
                 const SecureStore::Credentials& credentials, const QString& password)
{
    // The file name is a one-way hash, so the record itself has to say which host and domain it
    // belongs to.
    QJsonObject record;
    record["uuid"] = hostUuid;
    record["domain"] = static_cast<int>(domain);
    record["username"] = credentials.username;
    record["password"] = credentials.password;
    QByteArray plaintext = QJsonDocument(record).toJson(QJsonDocument::Compact);
    QByteArray sealed = sealRecord(plaintext, password);
    plaintext.fill('\0');
    if (sealed.isEmpty()) {
        return false;
    }

    QDir dir(SecureStore::credentialDirectory());
    if (!dir.mkpath(QStringLiteral("."))) {
        return false;
    }
    // The file name must not reveal the host either.
    QString name = QString::fromLatin1(
        QCryptographicHash::hash(entryKey(hostUuid, domain).toUtf8(), QCryptographicHash::Sha256).toHex());
    // QSaveFile writes to a temporary file and renames it in commit(), so a failed write leaves an
    // earlier record intact.
    QSaveFile file(dir.filePath(name + QStringLiteral(".cred")));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Set before the contents are written, so other users cannot read the record at any point.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(sealed) == sealed.size() && file.commit();
}

} // namespace

bool SecureStore::setCredentials(const QString& hostUuid, CredentialDomain domain,
                                 const Credentials& credentials, bool persist)
{
    if (hostUuid.isEmpty() || credentials.username.isEmpty() || credentials.password.isEmpty()) {
        return false;
    }

    // Held through key derivation and the disk write, so other callers wait while a record is
    // being persisted.
    QMutexLocker locker(&s_Mutex);
    bool result = true;
    if (persist) {
        result = !s_EncryptionPassword.isEmpty() &&
                 writeRecord(hostUuid, domain, credentials, s_EncryptionPassword);
    }
    const QString key = entryKey(hostUuid, domain);
    s_Table.insert(key, credentials);
    s_Cleared.remove(key);
    return result;
}

bool SecureStore::getCredentials(const QString& hostUuid, CredentialDomain domain,
                                 Credentials& credentials)
{
    QMutexLocker locker(&s_Mutex);
    auto it = s_Table.constFind(entryKey(hostUuid, domain));
    if (it == s_Table.constEnd()) {
        return false;
    }
    credentials = *it;
    return true;
}

void SecureStore::clearCredentials(const QString& hostUuid, CredentialDomain domain)
{
    QMutexLocker locker(&s_Mutex);
    const QString key = entryKey(hostUuid, domain);
    s_Table.remove(key);
    s_Cleared.insert(key);
}

void SecureStore::tryLoadPersistedEncryptionPassword()
{
    // Nothing is remembered on the device without a keyring.
}

bool SecureStore::setEncryptionPassword(const QString& password)
{
    if (password.isEmpty()) {
        return false;
    }
    QMutexLocker locker(&s_Mutex);
    // Applies to later writes only; records already on disk stay encrypted under the password they
    // were written with.
    s_EncryptionPassword = password;
    return true;
}

bool SecureStore::hasEncryptionPassword()
{
    QMutexLocker locker(&s_Mutex);
    return !s_EncryptionPassword.isEmpty();
}

bool SecureStore::persistEncryptionPassword(const QString&)
{
    // Keeping the password in a plain file would defeat the encryption.
    return false;
}

QString SecureStore::credentialDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/rpo_creds");
}
