#pragma once

#include "securestore.h"

#include <QObject>
#include <QVariantMap>

// The credential store for the screens: the singleton "CredentialStore" of the module
// "CredentialStore" 1.0. It holds nothing; every call goes straight to SecureStore.
class CredentialStoreBridge : public QObject
{
    Q_OBJECT

public:
    enum Domain
    {
        APIAuth = 0,
        SunshineAuth = 1,
        ShutdownAuth = 2,
    };
    Q_ENUM(Domain)

    explicit CredentialStoreBridge(QObject* parent = nullptr);

    // 0 to 3 keep their number; any other value is the legacy combined record.
    static SecureStore::CredentialDomain toSecureDomain(int domain);

    // "username", "password" and "isSet"; both texts empty unless both are set.
    Q_INVOKABLE QVariantMap loadCredentials(const QString& hostUuid, int domain) const;
    Q_INVOKABLE bool saveCredentials(const QString& hostUuid, int domain, const QString& username,
                                     const QString& password, bool persist);
    Q_INVOKABLE bool clearCredentials(const QString& hostUuid, int domain);

    Q_INVOKABLE bool needEncryptionPassword() const;
    Q_INVOKABLE bool hasEncryptionPassword() const;
    Q_INVOKABLE bool setEncryptionPassword(const QString& password);
    Q_INVOKABLE bool persistEncryptionPassword(const QString& password);
    Q_INVOKABLE bool tryLoadPersistedEncryptionPassword();
    Q_INVOKABLE bool clearPersistedEncryptionPassword();
};
