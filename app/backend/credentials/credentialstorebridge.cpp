/*
 * Converts between the plain types the screens pass and those of SecureStore: a domain number
 * becomes a CredentialDomain, and a stored entry becomes a map. The entry calls convert the domain
 * first, while the password calls pass their arguments and results through unchanged. As the
 * object has no state, separate instances work on the same store.
 */
#include "credentialstorebridge.h"

CredentialStoreBridge::CredentialStoreBridge(QObject* parent) : QObject(parent) {}

SecureStore::CredentialDomain CredentialStoreBridge::toSecureDomain(int domain)
{
    // The range is tested before the cast, so no number outside the enum reaches SecureStore: 2
    // stays 2, while -1 or 9 becomes LegacyCombined.
    return domain >= SecureStore::APIAuth && domain <= SecureStore::LegacyCombined
               ? SecureStore::CredentialDomain(domain)
               : SecureStore::LegacyCombined;
}

QVariantMap CredentialStoreBridge::loadCredentials(const QString& hostUuid, int domain) const
{
    const auto creds = SecureStore::getCredentials(hostUuid, toSecureDomain(domain));
    // creds may hold nothing, so it is tested before it is dereferenced. An entry that is there
    // but not valid is reported like a missing one, with all three keys still in the map.
    const bool isSet = creds && creds->isValid();
    return { { QStringLiteral("username"), isSet ? creds->username : QString() },
             { QStringLiteral("password"), isSet ? creds->password : QString() },
             { QStringLiteral("isSet"), isSet } };
}

bool CredentialStoreBridge::saveCredentials(const QString& hostUuid, int domain, const QString& username,
                                            const QString& password, bool persist)
{
    return SecureStore::setCredentials(hostUuid, toSecureDomain(domain), { username, password }, persist);
}

bool CredentialStoreBridge::clearCredentials(const QString& hostUuid, int domain)
{
    return SecureStore::clearCredentials(hostUuid, toSecureDomain(domain));
}

bool CredentialStoreBridge::needEncryptionPassword() const
{
    return SecureStore::needEncryptionPasswordForPersistence();
}

bool CredentialStoreBridge::hasEncryptionPassword() const
{
    return SecureStore::hasEncryptionPassword();
}

bool CredentialStoreBridge::setEncryptionPassword(const QString& password)
{
    return SecureStore::setEncryptionPassword(password);
}

bool CredentialStoreBridge::persistEncryptionPassword(const QString& password)
{
    return SecureStore::persistEncryptionPassword(password);
}

bool CredentialStoreBridge::tryLoadPersistedEncryptionPassword()
{
    return SecureStore::tryLoadPersistedEncryptionPassword();
}

bool CredentialStoreBridge::clearPersistedEncryptionPassword()
{
    return SecureStore::clearPersistedEncryptionPassword();
}
