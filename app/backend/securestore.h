#pragma once

#include <QString>

// Host credentials kept for the client (host web interface, service API, shutdown). The
// in-memory table lives for the process; persisted records are encrypted with the local
// encryption password, so nothing is written while no such password is set.
class SecureStore
{
public:
    enum CredentialDomain
    {
        APIAuth = 0,
        SunshineAuth = 1,
        ShutdownAuth = 2
    };

    struct Credentials
    {
        QString username;
        QString password;
    };

    // False, storing nothing, when the UUID, user name or password is empty. With persist the
    // encrypted record is written first and its success is the result; the in-memory entry is
    // replaced in every case.
    static bool setCredentials(const QString& hostUuid, CredentialDomain domain,
                               const Credentials& credentials, bool persist);

    // The in-memory entry for the host and domain; false when there is none.
    static bool getCredentials(const QString& hostUuid, CredentialDomain domain,
                               Credentials& credentials);

    // Forgets the in-memory entry and remembers that it was cleared.
    static void clearCredentials(const QString& hostUuid, CredentialDomain domain);

    // Loads the encryption password remembered on this device, when there is one.
    static void tryLoadPersistedEncryptionPassword();

    static bool setEncryptionPassword(const QString& password);
    static bool hasEncryptionPassword();

    // Remembering the password needs the device keyring; without one this refuses.
    static bool persistEncryptionPassword(const QString& password);

    // Folder of the encrypted records ("rpo_creds" in the application data location).
    static QString credentialDirectory();
};
